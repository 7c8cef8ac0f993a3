#pragma once
// The compiled second-pass checks of runs, decades and units, the comparison set, the forecast
// windows, the remainders and the consecutive totals (entries 38..64, remainders as 51..58) and
// of the archive conditions 78, 79, 141, 142, for one run. Values that one number or the pattern
// of consecutive gaps fixes are tabulated once; marks become actions per value. Part of
// PianoSviluppo, which must agree with ValutaColonnaRiferimento together with it.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/Numeri.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/AzioniCondizione.h"

namespace zef {

class PianoSviluppo;
struct StatoPrefisso;
struct TallyPiano;

// What positions 1..5 give these checks, taken once per five-number prefix (Base).
struct BaseSecondoPasso {
  // The key slots of the tables: the tens and units digits present (as bits), the comparison and
  // neighbour counts, the sum and the ambata delay sum.
  enum Chiave : int {
    kChiaveDecine,
    kChiaveUnita,
    kChiaveUguali,
    kChiaveVicini,
    kChiaveSomma,
    kChiaveAmbata,
    kChiavi
  };
  std::array<Valuta, 6> vari{};
  std::array<int64_t, 16> ambi{};  // delays of the pairs within positions 1..5, in pair order
  int64_t ambiTotale = 0;
  bool ambiFuori = false;    // one of those pairs lies outside the table
  bool ambiSicuri4 = false;  // the rows of positions 1..4 hold every number 0..90, none negative
  // The delays of the pairs of position i (1..5) with a number x above it: rigaAmbi[i][x] for
  // x < limiteAmbi[i], outside the table from there.
  std::array<const int32_t*, 6> rigaAmbi{};
  std::array<uint64_t, 6> limiteAmbi{};
  // The same of positions 1..3, taken once for every fourth number above them (tre: those
  // numbers, -1 when not taken); the pairs within them stay in ambi and rigaAmbi.
  std::array<int32_t, 3> tre{-1, -1, -1};
  int32_t somma3 = 0, uguali3 = 0, vicino3 = 0;
  unsigned corse3 = 0, vicini3 = 0;
  uint32_t decine3 = 0, unita3 = 0;
  int64_t ambata3 = 0, ambiTotale3 = 0;
  bool ambiFuori3 = false, ambiSicuri3 = false;
  std::array<Valuta, 6> vari3{};
  std::array<uint64_t, 2> conDecine3{}, conUnita3{};  // the numbers of a digit they hold
  // The same of positions 1..4 (Quattro), which every fifth number below them adds to.
  int32_t somma4 = 0, uguali4 = 0, vicino4 = 0;
  unsigned corse4 = 0, vicini4 = 0;
  uint32_t decine4 = 0, unita4 = 0;
  int32_t cifre4 = 0;  // the tens and units digits present
  // The keys of positions 1..4 by slot: a fifth number adds its step (or'ed for the digits).
  std::array<int64_t, kChiavi> chiavi4{};
  // The tables at those keys, when every key a fifth number reaches is inside.
  TabelleSesti::Fissate fissate;
  bool fissateValide = false;
  const std::array<uint64_t, 2>* successori4 = nullptr;   // the forecast neighbours after n[4]
  std::array<uint64_t, 2> nuoveDecine4{}, nuoveUnita4{};  // sixth numbers of a digit not held
  int64_t ambata4 = 0, ambiTotale4 = 0;
  bool ambiFuori4 = false;
  std::array<Valuta, 6> vari4{};
  // Every row of 78 and 142 admits the column outright whatever its sixth number.
  bool ritardiDecisi = false;
  // The same whatever its fifth and sixth numbers (Quattro): Base then leaves the rows alone.
  bool ritardiDecisi4 = false;
  // The rows decided so, no pattern entry to look at and the tables fixed: Base's short way.
  bool corto4 = false;
  // Bits 0, 1, 2: the runs, the forecast windows, condition 79 may reject or record something
  // under this four-number prefix (Quattro); Base looks at those only.
  unsigned schemi4 = 0;
  // Bit x: a sixth number x makes a tabulated entry reject the column; needs every entry's full
  // step (the others pass the tabulated entries).
  std::array<uint64_t, 2> rifiutoSesto{}, completoSesto{};
  TabelleSesti::Recuperi recuperiSesto;   // the tables' recoveries of the other sixth numbers
  uint64_t tabelleAttive = ~uint64_t{0};  // the tables a fifth number may find something in
  // Bit x: Accetta passes a sixth number x with nothing to look at or record.
  std::array<uint64_t, 2> sempliciSesto{};
  // Accetta has only the tables' recoveries to count for a sixth number outside completoSesto.
  bool soloTabelle = false;
};

class PianoSecondoPasso {
 public:
  void Compila(const ContestoControlli& ctx, const PianoSviluppo& piano);
  bool Attivo() const { return attivo_; }
  // Some entry may count link errors or points.
  bool ContaLink() const;
  // The share of positions 1..4 of n (ascending numbers 1..90).
  void Quattro(const ColonnaInEsame& n, BaseSecondoPasso& b) const;
  // The share of positions 1..5 of n, after Quattro on its positions 1..4.
  // W: the words of sixth numbers in play; with 1, the second words of the results are stale.
  // Most prefixes have only the fixed tables to step into: that way is taken in place, which
  // saves the call and its register saves for every five-number prefix.
  template <size_t W = 2>
  void Base(const ColonnaInEsame& n, BaseSecondoPasso& b) const {
    if (!b.corto4) return BaseTutta<W>(n, b);
    TabelleSesti::Bits91 rifiuto{}, completo{};
    tabelle_.Applica<W>(b.fissate, passi_[static_cast<size_t>(n[5])].data(), rifiuto, completo,
                        b.recuperiSesto);
    b.ritardiDecisi = true;
    b.soloTabelle = restantiVuoti_;
    const uint64_t solo = restantiVuoti_ ? ~uint64_t{0} : 0;
    for (size_t w = 0; w < W; ++w) {
      b.rifiutoSesto[w] = rifiuto[w];
      b.completoSesto[w] = completo[w];
      b.sempliciSesto[w] = solo & ~completo[w] & ~b.recuperiSesto.qualcuno[w];
    }
  }
  // A sixth number x (word w, bit) for which these checks only count their tables' recoveries:
  // the plan adds them in place (Tabelle), since a call per sixth number cost as much.
  static bool SoloTabelle(const BaseSecondoPasso& b, size_t w, uint64_t bit) {
    return b.soloTabelle && (b.completoSesto[w] & bit) == 0;
  }
  const TabelleSesti& Tabelle() const { return tabelle_; }
  // The verdict of these checks on the complete column, past SoloTabelle; tallies go to t.
  [[gnu::noinline]] bool Accetta(const StatoPrefisso& s, TallyPiano& t,
                                 const PianoSviluppo& piano) const;

 private:
  // Base past its short way.
  template <size_t W>
  void BaseTutta(const ColonnaInEsame& n, BaseSecondoPasso& b) const;
  // Marks turned into actions for the values 0..n - 1 (a value outside: not allowed).
  using Azioni = AzioniCondizione;
  enum class Valore : uint8_t {
    Sequenza,            // parametro 1..4
    Decine,              // 45
    Uguali,              // 46
    Vicini,              // 47
    FinestrePronostico,  // parametro w = 4, 3, 2
    Resto,               // parametro d = 2..9
    Unita,               // 62
    ConsecutiviTotali,   // 63
    ConsecutiviMassimo,  // 64
    DecinePiuUnita,      // 79
    Ambata,              // 141: skipped from 301 up
  };
  struct Voce {
    Valore tipo;
    int parametro = 0;
    Azioni a;
    int fonte = 0;          // where Valori holds its value
    bool tabulata = false;  // judged per prefix
  };
  // The values of the entries by source: runs 1..4 at 0..3, the forecast windows of w at 11 + w,
  // the remainders of d at 20 + d. A width or divisor that counts nothing becomes 0.
  static int Larghezza(int w) { return w >= 2 && w <= 6 ? w : 0; }
  static int Divisore(int d) { return d >= 2 && d <= 9 ? d : 0; }
  enum : int {
    kTotali = 4,
    kMassimo,
    kDecine,
    kUnita,
    kDecinePiuUnita,
    kUguali,
    kVicini,
    kAmbata = 19,
    kFonti = 30
  };
  using Valori = std::array<int64_t, kFonti>;
  static int Fonte(Valore tipo, int parametro);
  // The groups of values Calcola works out beyond the runs.
  struct Servono {
    bool cifre = false, uguali = false, vicini = false, finestre = false, resti = false,
         ambata = false;
  };
  void Calcola(const StatoPrefisso& s, Valori& v, const Servono& f) const;
  // Tabulates entry v by what its prefix fixes; false when its value is not of that kind.
  bool Tabula(const Voce& v);
  // The key slots of the tables.
  using enum BaseSecondoPasso::Chiave;
  TabelleSesti tabelle_;
  bool restantiVuoti_ = false;  // vociRestanti_ is empty
  // Per fifth number x (0..90), its step of each slot's key, and the least and most of those
  // (for the digits, or'ed: their bits).
  std::array<std::array<int64_t, kChiavi>, 91> passi_{};
  std::array<int64_t, kChiavi> passiDa_{}, passiA_{};
  // The key of slot posto for positions 1..5 of n.
  static int64_t Chiave(const BaseSecondoPasso& b, int posto, const int64_t* passo) {
    const auto i = static_cast<size_t>(posto);
    return posto == kChiaveDecine || posto == kChiaveUnita ? b.chiavi4[i] | passo[i]
                                                           : b.chiavi4[i] + passo[i];
  }
  // The patterns of positions 1..5 of n: bit k - 2 when positions k - 1, k are consecutive, and
  // bit k - 1 when positions k, k + 1 are forecast neighbours.
  static unsigned CorseCinque(const BaseSecondoPasso& b, const ColonnaInEsame& n) {
    return b.corse4 | (n[5] - n[4] == 1 ? 1u : 0u) << 3;
  }
  static unsigned ViciniCinque(const BaseSecondoPasso& b, const ColonnaInEsame& n) {
    // A fifth number outside 0..90 is no forecast neighbour of the fourth.
    const auto x5 = static_cast<size_t>(n[5]);
    return b.vicini4 |
           (x5 <= 90 ? static_cast<unsigned>(((*b.successori4)[x5 >> 6] >> (x5 & 63)) & 1) : 0u)
               << 3;
  }
  // The tables whose key is a sum of positions 1..4 and what a fifth number in play adds to it
  // (da..da + larghezza), and the bits of the other tables. At most 64 tables, else none is left
  // out.
  struct TabellaSomma {
    size_t tabella;
    int posto;
    TabelleSesti::Righe righe;
    int64_t da, larghezza;  // the least step, and how far the others reach above it
  };
  std::vector<TabellaSomma> tabelleSomma_;
  // The tables keyed by the tens or units digits present: per digits m of positions 1..4 (0..1023),
  // whether every key m plus one digit has nothing to do.
  struct TabellaCifre {
    size_t tabella;
    int posto;
    std::vector<uint8_t> inerti;
  };
  std::vector<TabellaCifre> tabelleCifre_;
  uint64_t tabelleSempre_ = ~uint64_t{0};
  // The entries read from the runs and from the forecast neighbours, by pattern (bit 4: of the
  // sixth number): bit 0 some entry rejects, bit 1 some entry needs the full step.
  std::array<uint8_t, 32> esitoCorse_{}, esitoFinestre_{};
  bool corseTabulate_ = false, finestreTabulate_ = false;
  std::array<std::array<uint64_t, 2>, 91> successori_{};  // the forecast neighbours after n
  // Condition 79, judged per prefix: the sixth numbers of each tens and units digit.
  std::vector<Azioni> decinePiuUnita_;
  // Per count v of the prefix's tens and units digits (two 32-bit masks: at most 64), for a sixth
  // number that adds q = 0..2: bit q some entry of 79 rejects, bit 3 + q some needs the full step.
  std::array<uint8_t, 65> esitoDecinePiuUnita_{};
  std::array<std::array<uint64_t, 2>, 10> conDecina_{}, conUnita_{};
  EsameRapido vociRestanti_;  // the entries not in chiavi_, at a first look
  Servono tutti_, restanti_;
  // A row of ranges of condition 78 or 142, with the recovery level as the plan records it
  // (-1: a level no table holds).
  struct RigaIntervalli {
    int indice = 0;  // statistic 0..5 (78) or pair 0..15 (142)
    std::array<int64_t, 9> celle{};
    int livello = 0;
  };
  // Per pattern of consecutive gaps (bit k - 2 set when positions k - 1, k are consecutive).
  struct Corse {
    std::array<uint8_t, 5> sequenze{};
    uint8_t totali = 0, massimo = 0;
  };

  bool Intervallo(const RigaIntervalli& R, int64_t v, TallyPiano& t, bool conTally) const;
  // The share of positions 1..3 of n (BaseSecondoPasso::tre).
  void Tre(const ColonnaInEsame& n, BaseSecondoPasso& b) const;

  // The forecast neighbour of a number: its place, 0 outside the forecast.
  int Posto(int x) const { return x >= 1 && x <= 90 ? posto_[static_cast<size_t>(x)] : 0; }

  // The sum modulo d of a column of numbers 1..90, by sum.
  static constexpr int kSommeResti = 6 * 90 + 1;
  std::array<std::array<uint8_t, kSommeResti>, 10> resti_{};
  int Resto(int32_t somma, int d) const {
    return somma >= 0 && somma < kSommeResti && d >= 2 && d <= 9
               ? resti_[static_cast<size_t>(d)][static_cast<size_t>(somma)]
               : RestoDiviso(int64_t{somma}, d);
  }
  // The delays of the pairs of a and a larger number, as the table holds them (RitardoCoppia).
  void RigaAmbi(int32_t a, const int32_t*& riga, uint64_t& limite) const {
    const int64_t inizio = int64_t{100} * a;
    const auto n = static_cast<int64_t>(ritardoAmbo_->size());
    riga = ritardoAmbo_->data() + (a >= 0 && inizio < n ? inizio : 0);
    limite = a >= 0 && inizio < n ? static_cast<uint64_t>(n - inizio) : 0;
  }
  // The index in the pair order of the pair of position i (1..4) with position 5.
  static constexpr std::array<size_t, 5> kCoppiaConQuinto = [] {
    std::array<size_t, 5> p{};
    for (size_t k = 1; k < kCoppiePosizioni.size(); ++k)
      if (kCoppiePosizioni[k].j == 5) p[static_cast<size_t>(kCoppiePosizioni[k].i)] = k;
    return p;
  }();
  static constexpr std::array<uint64_t, 2> nessuno_{};
  // The pairs within positions 1..4 (positions i, j) with their index p in the pair order.
  struct CoppiaQuattro {
    size_t i, j, p;
  };
  static constexpr std::array<CoppiaQuattro, 6> kCoppieQuattro = [] {
    std::array<CoppiaQuattro, 6> c{};
    size_t quante = 0;
    for (size_t k = 1; k < kCoppiePosizioni.size(); ++k)
      if (kCoppiePosizioni[k].j <= 4)
        c[quante++] = {static_cast<size_t>(kCoppiePosizioni[k].i),
                       static_cast<size_t>(kCoppiePosizioni[k].j), k};
    return c;
  }();
  // The pair delays of the pairs whose second number is at positions Da..A, into b.ambi, with
  // their sum and whether one falls outside its table.
  template <size_t Da, size_t A>
  static void AmbiFino(const ColonnaInEsame& n, BaseSecondoPasso& b, int64_t& totale, bool& fuori);
  bool attivo_ = false;
  std::vector<int> finestre_w_, resti_d_;  // the widths and divisors in use
  bool servonoCifre_ = false, servonoUguali_ = false, servonoVicini_ = false,
       servonoFinestre_ = false, servonoSomma_ = false, servonoAmbata_ = false;
  // Per window width and pattern of forecast neighbours (bit k - 1 for positions k, k + 1).
  std::array<std::array<uint8_t, 32>, 7> finestre_{};
  std::vector<Voce> voci_;
  EsameRapido vociRapide_;  // voci_ at a first look
  std::array<Corse, 32> corse_{};
  std::array<uint8_t, 91> bitDecina_{}, bitUnita_{}, uguale_{}, vicino_{};
  std::array<int32_t, 91> posto_{};
  std::array<int32_t, 91> ambata_{};
  std::vector<RigaIntervalli> ritardiVari_;                 // 78
  std::array<std::array<Valuta, 91>, 6> contributoVari_{};  // 78: per statistic and number
  std::vector<RigaIntervalli> ritardiAmbi_;                 // 142
  // What a sixth number in play can add, for deciding the rows per prefix: per statistic of 78,
  // and per pair of numbers in play (none when some pair lies outside the delay table).
  std::array<Valuta, 6> variMin_{}, variMax_{};
  bool ambiLimitati_ = false;
  int64_t ambiMin_ = 0, ambiMax_ = 0;
  // The values of the prefix that decide a row of 78 or 142: da..a, or one of
  // altriCampi_[inizio..fine).
  struct Campi {
    int64_t da = 1, a = 0;
    uint32_t inizio = 0, fine = 0;
  };
  bool Dentro(const Campi& c, int64_t v) const {
    if (c.da <= v && v <= c.a) return true;
    for (uint32_t k = c.inizio; k < c.fine; ++k)
      if (altriCampi_[k][0] <= v && v <= altriCampi_[k][1]) return true;
    return false;
  }
  // Every value lo..hi inside one of them.
  bool DentroTutti(const Campi& c, int64_t lo, int64_t hi) const {
    if (c.da <= lo && hi <= c.a) return true;
    for (uint32_t k = c.inizio; k < c.fine; ++k)
      if (altriCampi_[k][0] <= lo && hi <= altriCampi_[k][1]) return true;
    return false;
  }
  // Whether the rows decide every column of the four-number prefix of b, its fifth number being
  // one in play like its sixth.
  bool DecisiQuattro(const BaseSecondoPasso& b) const;
  // The same for the fifth number n5 (x5 as an index), with the values Accetta reads when not.
  bool DecisiCinque(int n5, size_t x5, BaseSecondoPasso& b) const;
  void CompilaDecisioni();
  std::vector<Campi> campiVari_;                     // by row of ritardiVari_
  bool totaleAmbi_ = false;                          // 142 has its row of the sum
  Campi campiTotale_;                                // of the sum of the pair delays
  std::vector<std::pair<size_t, Campi>> campiAmbi_;  // by pair within positions 1..5
  std::vector<std::array<int64_t, 2>> altriCampi_;
  bool decidibili_ = false;  // some prefix can decide every row
  const std::array<int32_t, 4849>* ritardoAmbo_ = nullptr;
  // Per number a: its row of pair delays holds every number 0..90 and no negative delay.
  std::array<uint8_t, 91> rigaSicura_{};
};

}  // namespace zef
