#pragma once
// The compiled checks of the measure families for one run: sums, distances, positions,
// barycentres, distances between positions, digits, pair-sum differences, the shape conditions
// (ValoreForma), the digits by position and the picchetto sum. Marks become actions per value;
// the checks that look only at parities become tables over the 64 parity patterns; the checks
// whose value one position fixes reject whole subtrees. Part of PianoSviluppo, which it must
// agree with ValutaColonnaRiferimento together with.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/engines/AzioniCondizione.h"

namespace zef {

class PianoSviluppo;
struct StatoPrefisso;

// The per-column tallies of the plan. Left uninitialised: cleared only for runs that weigh
// levels or links.
struct TallyPiano {
  std::array<int32_t, 48> recuperi;  // levels 0..40, then room for whole-block loads
  std::array<int32_t, 16> errori;
  std::array<int64_t, 16> punti;
};

// What positions 1..5 give the measures, taken once per five-number prefix (Base, then Decidi)
// so that a complete column only adds its sixth number; the sums, delays, digits and gap
// extremes it takes from positions 1..4 (Calcola).
struct BaseMisure {
  std::vector<int64_t> picchetto;  // per row
  // Every picchetto row admits the column outright whatever its sixth number (Decidi).
  bool picchettoDeciso = false;
  // The same of positions 1..4 (Quattro), which every fifth number below them adds to.
  int32_t somma4 = 0, sommaPari4 = 0;
  int64_t ritardi4 = 0;
  uint64_t cifre4 = 0;
  int32_t distanzaMin4 = 0, distanzaMax4 = 0, distanzePari4 = 0, distanzeDiverse4 = 0;
  std::array<uint64_t, 2> valoriDistanze4{};
  unsigned maschera4 = 0;
  bool distanzeInerti4 = true;  // no gap of the fifth or sixth number rejects or records
  std::vector<int64_t> picchetto4;
  bool picchettoDeciso4 = false;     // the same whatever the fifth number in play too
  std::vector<int64_t> chiavi4;      // what they give the keys of the per-prefix tables
  std::array<int64_t, 32> fonti4{};  // the values those keys are made of (PianoMisure::Fonte)
  // Bit x: a sixth number x makes some check reject the column outright.
  std::array<uint64_t, 2> rifiutoSesto{};
  // Bit x: a sixth number x needs every check's full step; the others pass the tabulated checks,
  // with the recoveries of recuperiSesto and recuperiQuattro.
  std::array<uint64_t, 2> completoSesto{};
  TabelleSesti::Recuperi recuperiSesto;
  // Bit x: Accetta passes a sixth number x with nothing to look at or record (Decidi).
  std::array<uint64_t, 2> sempliciSesto{};
  // The same of the tables whose key positions 1..4 fix, taken once for every fifth number.
  std::array<uint64_t, 2> rifiutoQuattro{}, completoQuattro{};
  TabelleSesti::Recuperi recuperiQuattro;
  std::array<uint64_t, 2> recuperiQualcuno{};  // some recovery in either
  uint64_t tabelleAttive = ~uint64_t{0};  // the tables of Base some fifth number may need (Quattro)
  // Those tables at the share of positions 1..4, when every key a fifth number reaches is inside.
  TabelleSesti::Fissate fissate;
  bool fissateValide = false;
  const int64_t* passi4 = nullptr;  // the steps of the fifth numbers after this fourth number
  // The tables fixed and no gap table to look at: Base's short way.
  bool corto4 = false;
};

class PianoMisure {
 public:
  // Compiles the measure checks in play; the plan gives the encoding of the marks (its links,
  // point links and the levels it records).
  void Compila(const ContestoControlli& ctx, const PianoSviluppo& piano);
  bool Attivo() const { return attivo_; }
  bool HaPrefissi() const { return haPrefissi_; }
  // False when no column that begins with positions 1..k (k = 1..5) of n can pass these checks.
  // Columns are ascending numbers 1..90; anything else is never admitted.
  bool PrefissoAmmesso(int k, const ColonnaInEsame& n) const {
    const auto& numeri = rifiutoNumero_[static_cast<size_t>(k)];
    const auto x = static_cast<unsigned>(n[k]);
    if (x > 90 || ((numeri[x >> 6] >> (x & 63)) & 1)) return false;
    for (const RifiutoDistanza& r : rifiutoDistanza_[static_cast<size_t>(k)]) {
      const unsigned d = x - static_cast<unsigned>(n[r.i]);
      if (d > 90 || ((r.bits[d >> 6] >> (d & 63)) & 1)) return false;
    }
    return !potaSomma_ || SommaRaggiungibile(k, n);
  }
  // The numbers x of candidati for which PrefissoAmmesso(5, n with x at position 5) holds, for
  // positions 1..4 of n: the checks of one fifth number taken for all of them at once.
  std::array<uint64_t, 2> QuintiAmmessi(const ColonnaInEsame& n,
                                        const std::array<uint64_t, 2>& candidati) const;
  // The verdict of these checks on the complete column whose prefixes 1..5 PrefissoAmmesso has
  // admitted and whose sixth number Base's rifiutoSesto does not reject (as the plan asks it);
  // tallies go to t.
  bool Accetta(const StatoPrefisso& s, TallyPiano& t, const PianoSviluppo& piano) const;
  // The verdict of the checks that read only the parities (bit p - 1 of bits: position p holds an
  // even number); tallies go to t. Accetta leaves them to the plan, which tabulates them.
  bool Parita(uint8_t bits, TallyPiano& t, const PianoSviluppo& piano) const;
  // Some check outside the parity tables may count link errors or points.
  bool ContaLink() const;
  void Prepara(BaseMisure& b) const {
    b.picchetto.assign(picchetto_.size(), 0);
    b.picchetto4.assign(picchetto_.size(), 0);
    b.chiavi4.assign(posti_.size(), 0);
  }
  // The share of positions 1..4 of n (ascending numbers 1..90).
  void Quattro(const ColonnaInEsame& n, BaseMisure& b) const;
  // The share of positions 1..5 of n that rejects sixth numbers, after Quattro on its positions
  // 1..4. The sixth numbers of a rejected parity pattern are left to the plan, which takes them
  // out before this.
  // W: the words of sixth numbers in play; with 1, the second words of the results are stale.
  // Most prefixes have only the fixed tables and the twin check to look at: that way is taken in
  // place, which saves the call and its register saves for every five-number prefix.
  template <size_t W = 2>
  void Base(const ColonnaInEsame& n, BaseMisure& b) const {
    if (!b.corto4) return BaseTutta<W>(n, b);
    const int n5 = n[5];
    Bits91 r = b.rifiutoQuattro, completo = b.completoQuattro;
    tabelle_.Applica<W>(b.fissate, b.passi4 + static_cast<size_t>(n5) * rigaPassi_, r, completo,
                        b.recuperiSesto);
    Gemelli<W>(b, n5, n5 - n[4], r, completo);
    for (size_t w = 0; w < W; ++w) {
      b.completoSesto[w] = completo[w];
      b.rifiutoSesto[w] = r[w];
      b.recuperiQualcuno[w] = b.recuperiQuattro.qualcuno[w] | b.recuperiSesto.qualcuno[w];
    }
  }
  // After Base: the rest of the share, and what the prefix n decides for all its sixth numbers at
  // once. Decidi<1> leaves the second word of the sixth numbers' masks stale: for callers whose
  // sixth numbers are all below 64.
  // Taken in place: out of line it cost more in register saves than most of its body.
  template <size_t W = 2>
  [[gnu::always_inline]] inline void Decidi(const ColonnaInEsame& n, BaseMisure& b) const;

 private:
  // The gaps before positions 2..5, the fifth number's being g5 (0..90): their set as bits, and
  // how many different values.
  static std::array<uint64_t, 2> ConQuinto(const BaseMisure& b, int g5) {
    std::array<uint64_t, 2> v = b.valoriDistanze4;
    v[static_cast<size_t>(g5) >> 6] |= uint64_t{1} << (g5 & 63);
    return v;
  }
  static int32_t DiverseConQuinto(const BaseMisure& b, int g5) {
    return b.distanzeDiverse4 +
           (((b.valoriDistanze4[static_cast<size_t>(g5) >> 6] >> (g5 & 63)) & 1) == 0);
  }
  // Base past its short way.
  template <size_t W>
  void BaseTutta(const ColonnaInEsame& n, BaseMisure& b) const;
  // The twin check's share for a fifth number n5 after a gap g5: its rejections go to r, the
  // sixth numbers it sends to the full step to completo.
  template <size_t W>
  [[gnu::always_inline]] void Gemelli(const BaseMisure& b, int n5, int g5,
                                      std::array<uint64_t, 2>& r,
                                      std::array<uint64_t, 2>& completo) const {
    // Taken for every count of different gaps: where the twin checks do nothing its words are
    // empty, and a branch on the count mispredicts.
    if (gemelliAttivi_ == 0) return;
    const std::array<uint64_t, 2> valori = ConQuinto(b, g5);
    // With one word the sixth numbers, and so n5, are below 64.
    const std::array<uint64_t, 2> dentro = W == 1
                                               ? std::array<uint64_t, 2>{valori[0] << (n5 & 63), 0}
                                               : Spostati(valori, static_cast<unsigned>(n5));
    const auto& e = esitoGemelli_[static_cast<size_t>(DiverseConQuinto(b, g5))];
    // The outcome of a new gap, flipped where the gap is one of the prefix's.
    for (size_t w = 0; w < W; ++w) {
      r[w] |= e[0] ^ (dentro[w] & e[1]);
      completo[w] |= e[2] ^ (dentro[w] & e[3]);
    }
  }
  // Decidi's picchetto rows for a fifth number x5: whether every row admits every sixth number.
  bool Picchetto(size_t x5, BaseMisure& b) const;
  using Bits91 = std::array<uint64_t, 2>;
  // Bits x = 0..90 of b from bit da + x (bits outside b read as 0).
  template <size_t N, size_t W = 2>
  [[gnu::always_inline]] static Bits91 Finestra(const std::array<uint64_t, N>& b, int da) {
    if (da >= 0 && static_cast<size_t>(da) / 64 + 2 < N) {
      // Inside the table: three words, no bounds. Each read is one double shift by s (0 too).
      // Written out: as a lambda gcc kept the read out of line, a call per prefix.
      const size_t q = static_cast<size_t>(da) / 64;
      const unsigned s = static_cast<unsigned>(da) & 63;
      using U128 = unsigned __int128;
      const auto primo = static_cast<uint64_t>(((static_cast<U128>(b[q + 1]) << 64) | b[q]) >> s);
      if constexpr (W == 1) return {primo, 0};
      const auto secondo =
          static_cast<uint64_t>(((static_cast<U128>(b[q + 2]) << 64) | b[q + 1]) >> s);
      return {primo, secondo & ((uint64_t{1} << 27) - 1)};
    }
    auto parola = [&](int q) {
      return q >= 0 && q < static_cast<int>(N) ? b[static_cast<size_t>(q)] : 0;
    };
    auto leggi = [&](int u) -> uint64_t {
      const int q = u >= 0 ? u / 64 : -((63 - u) / 64);
      const int s = u - 64 * q;
      return s == 0 ? parola(q) : (parola(q) >> s) | (parola(q + 1) << (64 - s));
    };
    return {leggi(da), leggi(da + 64) & ((uint64_t{1} << 27) - 1)};
  }
  // Bits x = 0..90 of b shifted up by s (0..90): bit x is bit x - s of b.
  // Built in registers with selects: an array filled word by word on the stack and read back as
  // one vector stalls the load.
  static Bits91 Spostati(const Bits91& b, unsigned s) {
    const unsigned q = s & 63;
    const uint64_t basso = b[0] << q;
    // b[0] >> (64 - q) without a shift by 64 when q is 0.
    const uint64_t riporto = (b[0] >> (63 - q)) >> 1;
    const uint64_t alto = s < 64 ? (b[1] << q) | riporto : basso;
    return {s < 64 ? basso : 0, alto & ((uint64_t{1} << 27) - 1)};
  }
  struct RifiutoDistanza {
    int i;
    Bits91 bits;
  };
  // Marks turned into actions for the values 0..n - 1, with what the full mark step needs.
  using Azioni = AzioniCondizione;
  // A check whose value is a function of one number (positions, position digits) or of the
  // distance between two positions.
  struct ControlloPosizione {
    int i = 0, j = 0;  // i = 0: the number at position j itself
    std::array<uint8_t, 91> valore{};
    Azioni a;
  };
  struct ControlloValore {
    int condizione = 0;
    Azioni a;
    int fonte = -1;         // where Valori holds its value; -1: worked out alone
    bool tabulato = false;  // judged per prefix
  };
  // The values of the checks at their PostoPianoDi: the first-pass values, then the shape values
  // read from the gaps.
  enum : int { kFonti = kPostiPiano };
  using Valori = std::array<int64_t, kFonti>;
  // The groups of values Calcola works out beyond the sums.
  struct Servono {
    bool ritardi = false, distanze = false, baricentri = false, cifre = false, simmetrie = false;
    bool somme = true;  // the sums, the extreme and mean distances
  };
  // The values of the groups f asks for, for the complete column of s.
  void Calcola(const StatoPrefisso& s, uint8_t bits, Valori& v, const Servono& f) const;
  // What the five-number prefix fixes of a tabulated check's value: the slot of its key.
  enum Chiave : int {
    kChiaveSomma,
    kChiaveSommaPari,
    kChiaveSommaDispari,
    kChiaveRitardi,
    kChiavePrimo,
    kChiaveDecine,
    kChiaveUnita,
    kChiaveDecineUnita,
    kChiavePresenti,
    kChiaveBaricentroPari,
    kChiaveBaricentroDispari,
    kChiaveDistanzePari,
    kChiaveCifra,  // + d: the count of digit d
    kChiavePosizione =
        kChiaveCifra + 10,  // + 8i + j: the number at position j, or the distance of i and j
    kChiavi = kChiavePosizione + 48
  };
  // Tabulates check k by the key of its prefix; false when its value is not of that kind.
  bool Tabula(const ControlloValore& k);
  void TabulaPosizione(const ControlloPosizione& p);
  // The key of slot posto for positions 1..5 of n is the share of positions 1..4 plus, or for
  // the digits present or'ed with, Passo(posto, n[4], n[5]). That share is a * fonti4[p] +
  // c * fonti4[q] of Quattro's values: every slot the same arithmetic, with no switch per prefix.
  enum Fonte : uint32_t {
    kFonteZero,
    kFonteSomma,
    kFonteSommaPari,
    kFonteSommaDispari,
    kFonteRitardi,
    kFontePari,     // how many of positions 1..4 hold an even number
    kFonteDispari,  // and an odd one
    kFonteDecine,
    kFonteUnita,
    kFontePresenti,
    kFonteDistanzePari,
    kFonteCifre,   // the packed digits (cifre4): a digit's count is shifted out of it
    kFonteNumero,  // + k: the number at position k = 1..4
    kFontiQuattro = kFonteNumero + 5,
  };
  static_assert(kFontiQuattro <= std::tuple_size_v<decltype(BaseMisure::fonti4)>);
  // a * ((fonti4[p] >> s) & m) + c * fonti4[q]
  struct ChiaveLineare {
    uint32_t p = kFonteZero, q = kFonteZero;
    int64_t a = 0, c = 0;
    uint32_t s = 0;
    uint64_t m = ~uint64_t{0};
  };
  static ChiaveLineare Lineare(int posto);
  std::vector<ChiaveLineare> lineari_, lineari4_;  // of posti_, posti4_
  bool fontiPresenti_ = false;                     // some slot reads the digits present
  int32_t Passo(int posto, int n4, int n5) const;
  std::vector<Azioni> gemelli_;  // the different gaps (Gemelli), judged per prefix
  // Per count d of different gaps in the prefix, all bits or none: a sixth number with a new gap
  // (d + 1) is rejected, and that flips for a gap that is one of them (d stays); then the same for
  // the full step, rejections aside.
  std::array<std::array<uint64_t, 4>, 6> esitoGemelli_{};
  unsigned gemelliAttivi_ = 0;  // bit d: esitoGemelli_[d] is not all empty
  // The checks judged per prefix: those whose key positions 1..4 fix (tabelle4_, set up once for
  // every fifth number below them) and the others.
  TabelleSesti tabelle4_, tabelle_;
  // The key slots they read; a table reads its key at the slot's index here.
  std::vector<int> posti4_, posti_;
  // Passo of each slot of posti_ for a fifth number n5, row n5 + 91 * (n4 odd); per n4 odd, the
  // least and most of each slot's steps over n5 = 0..90 (for the digits present, or'ed, their
  // bits).
  std::vector<int64_t> passi_;
  size_t rigaPassi_ = 0;  // posti_.size()
  std::array<std::vector<int64_t>, 2> passiDa_, passiA_;
  int presenti_ = -1;  // where posti_ holds the digits present (their share is or'ed)
  // The tables of tabelle_ a four-number prefix may leave out: the slot of each one's key and, per
  // fourth number, the least a fifth number in play before the last adds to that key and how far
  // the others reach above it (past every table when there is none); and the bits of the tables
  // always in. At most 64 tables, else none is left out.
  struct TabellaQuattro {
    size_t tabella, posto;
    TabelleSesti::Righe righe;
    std::array<std::array<int64_t, 2>, 91> passi;
  };
  std::vector<TabellaQuattro> tabelleQuattro_;
  // The table of the digits present (-1: none left out) and per key, whether it and every key
  // with more digits have nothing to do.
  int tabellaPresenti_ = -1;
  std::vector<uint8_t> presentiInerti_;
  uint64_t tabelleSempre_ = ~uint64_t{0};
  // Positions 1..4 fix the key of slot posto.
  static bool ChiaveDiQuattro(int posto);
  // Adds a table of slot posto through aggiungi(group, index) when it keeps one.
  template <class Aggiungi>
  bool TabulaIn(int posto, Aggiungi aggiungi);
  EsameRapido valoriRestanti_;  // the checks no table holds, at a first look
  Servono tutti_, restanti_;
  struct ControlloParita {
    std::array<uint8_t, 64> valore{};
    Azioni a;
  };
  // A shape condition read from the gaps of 1 and of 2 only: the table holds its value for the
  // masks of those gaps (bit k - 2 for the gap before position k).
  struct ControlloDistanze {
    std::array<uint8_t, 1024> valore{};
    Azioni a;
  };
  struct RigaPicchetto {
    std::array<int64_t, 91> contributo{};
    // The five ranges as cells 1..10 (a range with Max not above 0 takes no part), and what a
    // sixth number in play can add, for deciding the row per prefix.
    std::array<int64_t, 11> celle{};
    std::array<int64_t, 2> sesto{};
    std::array<std::array<int64_t, 2>, 5> intervalli{};
    std::array<std::array<int64_t, 2>, 5> recuperi{};
    std::array<int32_t, 5> livelli{};
    // The values v the row rejects outright, as disjoint ranges; the distinct contributions of
    // the numbers 1..90 ascending, and per index k the numbers whose contribution is below the
    // k-th (the last: all of them), so that a prefix can turn its rejected values into sixth
    // numbers without a loop over them.
    std::vector<std::array<int64_t, 2>> rifiutati;
    std::vector<int64_t> valori;
    std::vector<Bits91> sotto;
  };
  // Fills rifiutati, valori and sotto of R from its contributions and ranges.
  static void PreparaRifiuti(RigaPicchetto& R);

  void Posizione(ControlloPosizione&& c, const PianoSviluppo& piano);
  void PotaSomma(const ContestoControlli& ctx, const Azioni& a);

  const ImpostazioneCondizioni* imp_ = nullptr;
  // Some sum of the column that completes positions 1..k is not rejected by the total sum.
  bool SommaRaggiungibile(int k, const ColonnaInEsame& n) const {
    int32_t S = 0;
    for (int i = 1; i <= k; ++i) S += n[i];
    return SommaRaggiungibileDa(k, S, n[k]);
  }
  // The same for positions 1..k summing to S, with x at position k (0..90).
  bool SommaRaggiungibileDa(int k, int32_t S, int x) const {
    const int32_t resto = minimoResto_[static_cast<size_t>(6 - k)][static_cast<size_t>(x)];
    if (resto < 0) return true;  // no completion in play: nothing to decide here
    const int32_t a = std::max(S + resto, 0);
    const int32_t b = std::min(S + massimoResto_[static_cast<size_t>(6 - k)], 280);
    return a <= b &&
           sommeAmmesse_[static_cast<size_t>(b) + 1] != sommeAmmesse_[static_cast<size_t>(a)];
  }

  bool attivo_ = false, haPrefissi_ = false;
  std::array<Bits91, 7> rifiutoNumero_{};
  // The total sum on prefixes: the sums 0..v - 1 that it does not reject, counted; the r smallest
  // numbers in play above x (-1 when there are fewer) and the r largest, summed.
  bool potaSomma_ = false;
  bool unaBanda_ = false;  // the sums admitted are one run
  std::array<int32_t, 282> sommeAmmesse_{};
  std::array<std::array<int32_t, 91>, 7> minimoResto_{};
  std::array<int32_t, 7> massimoResto_{};
  std::array<std::vector<RifiutoDistanza>, 7> rifiutoDistanza_;
  std::vector<ControlloPosizione> posizioni_;  // the ones the leaf must still look at
  std::vector<ControlloValore> valori_;
  EsameRapido valoriRapidi_;       // valori_ at a first look
  bool valoriSenzaFonte_ = false;  // some check of valori_ is not in valoriRapidi_
  bool tuttiTabulati_ = true;      // every check of valori_ is judged per prefix
  // All bits when that holds and no picchetto row rejects everything: the mask of sempliciSesto.
  uint64_t soloSemplici_ = 0;
  bool servonoCifre_ = false, servonoSimmetrie_ = false, servonoSomme_ = false,
       servonoRitardi_ = false, servonoDistanze_ = false, servonoBaricentri_ = false;
  // Per number, its digits packed for a sum over the column: the count of each digit d in bits
  // 4d..4d + 3, the tens digit from bit 40, the units digit from bit 48.
  std::array<uint64_t, 91> cifre_{};
  std::array<uint64_t, 16> rifiutoDistanze_{};  // bit m: the gap masks m are rejected
  // Per gap mask: bit 0 rejected, bit 1 some check of distanze_ does not simply pass.
  std::array<uint8_t, 1024> esitoDistanze_{};
  // The same for the gaps of a five-number prefix (gaps of 1 in bits 0..3, of 2 in bits 4..7) and
  // a sixth number after a gap of 1 (bits 2, 3), of 2 (bits 4, 5) or of another size (bits 0, 1).
  std::array<uint8_t, 256> esitoSesti_{};
  // Per outcome e of esitoSesti_, all bits or none: the outcome of the other gaps (0, rejected;
  // 3, the full step) and how a gap of 1 (1, 4) or of 2 (2, 5) differs from it.
  std::array<std::array<uint64_t, 6>, 64> maschereSesti_{};
  std::array<std::array<uint64_t, 4>, 91> vicini_{};  // per n5: n5 + 1 (words 0, 1), n5 + 2 (2, 3)
  bool controllaDistanze_ = false;
  std::vector<ControlloDistanze> distanze_;  // the ones that record something
  std::array<int32_t, 91> ritardo_{};
  uint64_t rifiutoParita_ = 0;           // bit b: parity pattern b is rejected
  std::vector<ControlloParita> parita_;  // the ones that record something
  std::vector<RigaPicchetto> picchetto_;
  bool picchettoRifiutaTutto_ = false;
  // The pair-sum differences, judged per prefix. With lo <= hi the sums of positions 2, 5 and of
  // 3, 4, and t = position 1 + sixth number - lo, their value depends on D = hi - lo and t only:
  // per D, bit t + kSpostamento of the first words rejects, of the second needs the full step
  // (a rejection aside).
  static constexpr int kSpostamento = 180;
  using BitsDifferenze = std::array<uint64_t, 8>;  // room for Finestra's quick read
  std::vector<std::array<BitsDifferenze, 2>> differenze_;
  bool differenzeComplete_ = false;  // some second word is not empty
};

template <size_t W>
inline void PianoMisure::Decidi(const ColonnaInEsame& n, BaseMisure& b) const {
  b.picchettoDeciso = b.picchettoDeciso4 || Picchetto(static_cast<size_t>(n[5]), b);
  if (!differenze_.empty()) {
    const int B = n[2] + n[5], C = n[3] + n[4];
    const int D = std::abs(B - C), da = n[1] - std::min(B, C) + kSpostamento;
    if (D <= kSpostamento && da >= 0 && da + 90 <= 2 * kSpostamento) {
      const auto& m = differenze_[static_cast<size_t>(D)];
      const Bits91 r = Finestra<std::tuple_size_v<BitsDifferenze>, W>(m[0], da);
      for (size_t w = 0; w < W; ++w) b.rifiutoSesto[w] |= r[w];
      if (differenzeComplete_) {
        const Bits91 c = Finestra<std::tuple_size_v<BitsDifferenze>, W>(m[1], da);
        for (size_t w = 0; w < W; ++w) b.completoSesto[w] |= c[w];
      }
    } else {
      b.completoSesto = {~uint64_t{0}, ~uint64_t{0}};
    }
  }
  const uint64_t solo = b.picchettoDeciso ? soloSemplici_ : 0;
  for (size_t w = 0; w < W; ++w)
    b.sempliciSesto[w] = solo & ~(b.completoSesto[w] | b.recuperiQualcuno[w]);
}

}  // namespace zef
