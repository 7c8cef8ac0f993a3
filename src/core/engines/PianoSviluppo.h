#pragma once
// The compiled form of the conditions in play for one run. Built once from the run's context, it
// answers two questions while the engine enumerates: can any column below this prefix still pass
// (so the whole subtree is skipped and only counted), and does this complete column pass. It
// must agree with ValutaColonnaRiferimento on every column; the tests compare the two.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"
#include "core/engines/PianoMisure.h"
#include "core/engines/PianoQuadri.h"
#include "core/engines/PianoSecondoPasso.h"

namespace zef {

// The points and the consecutive run of one filter column over positions 1..k.
struct StatoFiltro {
  int8_t P = 0;        // common numbers so far
  int8_t R = 0;        // longest run so far
  int8_t corsa = 0;    // current run
  int8_t ultimo = -2;  // rank in the filter column of the last common number
};

// What one filter column tells every sixth number of a prefix: the numbers it does not reject
// (words 0, 1) and those that pass it with nothing to record (2, 3); and, when the plan counts
// the filter columns' recoveries per prefix, the sixth numbers that record one at a level slot.
struct SestiFiltro {
  std::array<uint64_t, 4> m{};
  struct Recupero {
    uint8_t posto;
    std::array<uint64_t, 2> bits;
  };
  uint8_t quanti = 0;
  std::array<Recupero, 6> recuperi;  // per class of sixth number and kind of check (quanti set)
  // The same as d, with only the recoveries in use copied.
  void Copia(const SestiFiltro& d) {
    m = d.m;
    quanti = d.quanti;
    for (size_t i = 0; i < quanti; ++i) recuperi[i] = d.recuperi[i];
  }
};

// What the enumeration keeps per position (the entries of position k are rewritten when k moves).
struct StatoPrefisso {
  // contiFiltri points into the object itself.
  StatoPrefisso() = default;
  StatoPrefisso(const StatoPrefisso&) = delete;
  StatoPrefisso& operator=(const StatoPrefisso&) = delete;
  ColonnaInEsame n{};  // numbers of positions 1..6
  std::array<uint8_t, 7>
      pari{};  // pari[k]: bit p - 1 set when position p <= k holds an even number
  std::array<uint8_t, 7> fisse{};                  // fixed numbers among positions 1..k
  std::array<std::vector<StatoFiltro>, 7> filtri;  // per depth, per filter column
  // Bit n: a sixth number n is rejected by no filter column, and passes every one of them with
  // nothing to record (set by Basi).
  std::array<uint64_t, 2> sestiAmmessi{}, sestiSemplici{};
  // Per filter column, the same for a fifth number outside it, which leaves it as positions 1..4
  // have it (set at depth 4), and for a fourth and fifth number outside it (set at depth 3).
  std::vector<SestiFiltro> sestiQuattro, sestiTre;
  // The filter columns whose sestiQuattro the last fourth number rewrote (every one after depth
  // 3): only those need sestiTre back.
  std::vector<uint32_t> riscritti;
  size_t quantiRiscritti = 0;
  // The masks of sestiQuattro taken together, and per filter column without it (set at depth 4):
  // a fifth number in one filter column takes the others as they are.
  std::array<uint64_t, 4> tuttiQuattro{};
  std::vector<std::array<uint64_t, 4>> eccettoQuattro;
  // The filter columns' recoveries of each sixth number, per level slot, as bit-sliced counters:
  // bit x of plane b holds bit b of the count of x.
  using PianiFiltri = std::array<std::array<std::array<uint64_t, 2>, 4>, 4>;
  // The counts of the prefix (set by Basi, when the plan counts them): recuperiFiltri, or the
  // counts of depth 4 when the fifth number adds none.
  const PianiFiltri* contiFiltri = &recuperiFiltri;
  PianiFiltri recuperiFiltri{};
  // The same with every filter column as positions 1..4 leave it (set at depth 4).
  PianiFiltri recuperiQuattro{};
  // What the filter columns' masks and counts of positions 1..3 give every fourth number that
  // lies in at most one of them, taken once per three numbers (tre, -1 when not taken): the masks
  // of sestiTre together, without each one, and without each pair (coppie[f * nf + g]).
  std::array<int32_t, 3> tre{-1, -1, -1};
  std::array<uint64_t, 4> tuttiTre{};
  std::vector<std::array<uint64_t, 4>> eccettoTre, coppieTre;
  PianiFiltri recuperiTre{};
  BaseQuadri quadri;  // the boxes' counts of positions 1..5 (set by Basi)
  BaseMisure misure;  // the measures' shares of positions 1..5 (set by Basi)
  BaseSecondoPasso secondoPasso;
};

class PianoSviluppo {
 public:
  explicit PianoSviluppo(const ContestoControlli& ctx);

  // No check at all: every column passes.
  bool SenzaControlli() const { return senzaControlli_; }
  // Some check can reject a whole subtree at depth k (1..5).
  bool HaPrefissi() const { return potaFisse_ || misure_.HaPrefissi(); }
  // Sizes the per-position state for this plan.
  void PreparaStato(StatoPrefisso& s) const;
  // Writes the state of position k (1..5) from position k - 1 and the number s.n[k]; position 5
  // reads what position 4 wrote. The families' shares of position 5 are left to Basi.
  void Avanza(int k, StatoPrefisso& s) const {
    const int x = s.n[k];
    s.pari[k] = static_cast<uint8_t>(s.pari[k - 1] | ((x % 2 == 0 ? 1u : 0u) << (k - 1)));
    s.fisse[k] = static_cast<uint8_t>(s.fisse[k - 1] + fissa_[x]);
    if (!filtri_.empty()) {
      const auto& da = s.filtri[k - 1];
      auto& a = s.filtri[k];
      // At depth 5 only the filter column that holds the fifth number is read, when it is the
      // only one.
      const uint8_t solo = unicoFiltro_[x];
      const uint8_t unico = k == 5 && soloUnico_ ? solo : kPiuFiltri;
      if (unico != kPiuFiltri) {
        if (unico != kNessunFiltro) Segue(da[unico], rangoUnico_[x], a[unico]);
      } else if (solo == kPiuFiltri) {
        for (size_t f = 0; f < filtri_.size(); ++f) Aggiungi(da[f], filtri_[f].rango[x], a[f]);
      } else {
        // A number in one filter column or none: the others copied whole, without a test each
        // on whether they hold it.
        for (size_t f = 0; f < filtri_.size(); ++f) a[f] = da[f];
        if (solo != kNessunFiltro) Segue(da[solo], rangoUnico_[x], a[solo]);
      }
      // The count taken once: the stores below could alias the vector for all the compiler knows.
      const size_t quanti = filtri_.size();
      if (k == 3 && sesto_) {
        for (size_t f = 0; f < quanti; ++f) {
          s.sestiTre[f] = Sesti(filtri_[f], a[f]);
          s.riscritti[f] = static_cast<uint32_t>(f);
        }
        s.quantiRiscritti = quanti;
      }
      if (k == 4 && sesto_) {
        // A fourth number outside a filter column leaves it as positions 1..3 have it: only
        // those the fourth number before rewrote are copied back.
        uint32_t* riscritti = s.riscritti.data();
        for (size_t i = 0; i < s.quantiRiscritti; ++i) {
          const size_t f = riscritti[i];
          if (filtri_[f].rango[x] == 255) s.sestiQuattro[f].Copia(s.sestiTre[f]);
        }
        size_t r = 0;
        if (solo == kPiuFiltri) {
          for (size_t f = 0; f < quanti; ++f)
            if (filtri_[f].rango[x] != 255) {
              s.sestiQuattro[f] = Sesti(filtri_[f], a[f]);
              riscritti[r++] = static_cast<uint32_t>(f);
            }
        } else if (solo != kNessunFiltro) {
          s.sestiQuattro[solo] = Sesti(filtri_[solo], a[solo]);
          riscritti[r++] = solo;
        }
        s.quantiRiscritti = r;
        FiltriQuattro(s);
      }
    }
    // What positions 1..4 give is taken once for every fifth number below them.
    if (k == 4) {
      if (quadri_.Attivo()) quadri_.Quattro(s.n, s.quadri);
      if (misure_.Attivo()) misure_.Quattro(s.n, s.misure);
      if (secondoPasso_.Attivo()) secondoPasso_.Quattro(s.n, s.secondoPasso);
    }
  }
  // The families' shares of positions 1..5 (the filter columns' masks included), after
  // Avanza(5): what ColonnaAccettata reads. SestiAccettati takes them itself, and only while some
  // sixth number is left.
  void Basi(StatoPrefisso& s) const {
    if (sesto_) SestiAmmessi(s);
    if (quadri_.Attivo()) quadri_.Base(s.n, s.quadri);
    if (misure_.Attivo()) {
      misure_.Base(s.n, s.misure);
      misure_.Decidi(s.n, s.misure);
    }
    if (secondoPasso_.Attivo()) secondoPasso_.Base(s.n, s.secondoPasso);
  }
  // False when no column that begins with positions 1..k of s can pass.
  bool PrefissoAmmesso(int k, const StatoPrefisso& s) const {
    if (misure_.HaPrefissi() && !misure_.PrefissoAmmesso(k, s.n)) return false;
    if (!potaFisse_) return true;
    // A fixed number below the last chosen one is missing for good; the fixed numbers still to
    // come must fit in the positions left.
    const int oltre = fisseOltre_[s.n[k]];
    if (s.fisse[k] + oltre < numeroFisse_) return false;
    return oltre <= 6 - k;
  }
  // After Avanza(4), the numbers x of candidati for which PrefissoAmmesso(5, s) would hold with
  // x at position 5: the prefix checks of every fifth number at once.
  std::array<uint64_t, 2> QuintiAmmessi(const StatoPrefisso& s,
                                        const std::array<uint64_t, 2>& candidati) const {
    std::array<uint64_t, 2> m{candidati[0], candidati[1] & ((uint64_t{1} << 27) - 1)};
    if (misure_.HaPrefissi()) m = misure_.QuintiAmmessi(s.n, m);
    if (!potaFisse_) return m;
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = m[w]; b != 0; b &= b - 1) {
        const auto x = 64 * w + static_cast<size_t>(std::countr_zero(b));
        const int oltre = fisseOltre_[x];
        if (s.fisse[4] + fissa_[x] + oltre < numeroFisse_ || oltre > 1) m[w] &= ~(b & (0 - b));
      }
    return m;
  }
  // The verdict on the complete column (positions 1..6 of s, after Basi), AND/OR boxes included.
  bool ColonnaAccettata(const StatoPrefisso& s) const;
  // Numbers 1..90 as bits (bit x of word x / 64).
  using Bits91 = std::array<uint64_t, 2>;
  // The same verdict for every sixth number of candidati at once, after Avanza(5) (Basi is taken
  // here): bit x set when the column of positions 1..5 of s and x passes. Position 6 of s is
  // overwritten; the families' shares are left stale when no sixth number is left.
  Bits91 SestiAccettati(StatoPrefisso& s, const Bits91& candidati) const;
  // The same verdict on one column handed in whole (six numbers of 1..90, ascending), as the
  // enumeration would reach it: the prefix checks of positions 1..5, then the column.
  bool Giudica(const uint8_t* c, StatoPrefisso& s) const {
    if (senzaControlli_) return true;
    const bool pota = HaPrefissi();
    for (int k = 1; k <= 5; ++k) {
      s.n[k] = c[k - 1];
      Avanza(k, s);
      if (pota && !PrefissoAmmesso(k, s)) return false;
    }
    Basi(s);
    s.n[6] = c[5];
    return ColonnaAccettata(s);
  }

 private:
  // Action of a mark: pass, reject, a recovery at a level, or the full step with links.
  enum : uint8_t { Passa = 0, Rifiuta = 255, Generico = 254 };  // 1..40: recovery at that level
  static_assert(Passa == EsameRapido::kPassa && Rifiuta == EsameRapido::kRifiuta);
  static_assert(Generico > TabelleSesti::kUltimoLivello &&
                LivelloMassimoAmmesso == TabelleSesti::kUltimoLivello);

  static void Aggiungi(const StatoFiltro& da, uint8_t rango, StatoFiltro& a) {
    if (rango == 255) {
      a = da;
      return;
    }
    Segue(da, rango, a);
  }
  // Aggiungi for a number the filter column holds (rango below 255). Written field by field
  // into a: built in a register, the state took a shift and an or per field.
  static void Segue(const StatoFiltro& da, uint8_t rango, StatoFiltro& a) {
    // The run continued by a mask: whether the member follows the last one changes from number
    // to number, and as a branch it was mispredicted.
    const auto segue = static_cast<int8_t>(-static_cast<int>(rango == da.ultimo + 1));
    const auto corsa = static_cast<int8_t>((da.corsa & segue) + 1);
    a.P = static_cast<int8_t>(da.P + 1);
    a.R = std::max(da.R, corsa);
    a.corsa = corsa;
    a.ultimo = static_cast<int8_t>(rango);
  }
  static StatoFiltro Aggiungi(StatoFiltro s, uint8_t rango) {
    StatoFiltro a;
    Aggiungi(s, rango, a);
    return a;
  }

  struct Filtro;
  // What filter column F in state st tells the sixth numbers.
  SestiFiltro Sesti(const Filtro& F, const StatoFiltro& st) const;
  // Judges the filter columns for every sixth number at once; the tallies are left to the column.
  void SestiAmmessi(StatoPrefisso& s) const;
  // The same two taken in place where the sixth numbers of every prefix are judged; SestiIn
  // leaves the masks in m and hands each recovery to registra(slot, bits), when the plan counts
  // them.
  template <class Registra>
  [[gnu::always_inline]] inline void SestiIn(const Filtro& F, const StatoFiltro& st,
                                             std::array<uint64_t, 4>& m, Registra&& registra) const;
  // SestiAmmessiIn<1> leaves the second word of sixth numbers empty.
  template <size_t W>
  [[gnu::always_inline]] inline void SestiAmmessiIn(StatoPrefisso& s) const;
  // From sestiQuattro, the rest of what the filter columns set at depth 4 (tuttiQuattro,
  // eccettoQuattro, recuperiQuattro).
  void FiltriQuattro(StatoPrefisso& s) const;
  // The part of it taken once per three numbers (StatoPrefisso::tre).
  void FiltriTre(StatoPrefisso& s) const;
  // Per number: the only filter column that holds it, or kNessunFiltro, or kPiuFiltri.
  static constexpr uint8_t kNessunFiltro = 255, kPiuFiltri = 254;
  std::array<uint8_t, 91> unicoFiltro_{};
  std::array<uint8_t, 91> rangoUnico_{};  // its rank there, for a number in only one
  // The column's step never reads the filter columns one by one: at depth 5 SestiAmmessi alone
  // reads their states.
  bool soloUnico_ = false;
  // Adds to t the filter columns' recoveries of sixth number n6, as SestiAmmessi counted them.
  [[gnu::always_inline]] inline void ContaFiltri(const StatoPrefisso& s, int n6,
                                                 TallyPiano& t) const;
  // The filter columns with the sixth number n6, one by one; tallies go to t.
  bool FiltriColonna(const StatoPrefisso& s, int n6, TallyPiano& t) const;

  struct Filtro {
    std::array<uint8_t, 91> rango{};  // rank of each number in the filter column, 255 outside
    std::array<uint8_t, 92> numeroDiRango{};  // the member of each rank, 0 past the last
    // By last common rank + 2 (ultimo starts below 0), the adjacent member as bits: empty when
    // there is none. Read by SestiIn in place of working it out from numeroDiRango.
    std::array<std::array<uint64_t, 2>, 93> bitAccanto{};
    std::array<uint64_t, 2> membri{};  // members as bits
    // By points and longest run: bit 0 not rejected, bit 1 passed with nothing to record.
    std::array<std::array<uint8_t, 8>, 8> esito{};
    // The masks of SestiFiltro::m for the sixth numbers outside and inside this filter column, by
    // the esito of either (outside << 2 | inside): the adjacent member is set apart afterwards.
    std::array<std::array<uint64_t, 4>, 16> maschere{};
    bool conPunti = false, conConsecutivi = false;
    std::array<uint8_t, 7> azionePunti{}, azioneConsecutivi{};
    // The level slot of each action when the plan counts per prefix (kNessunPosto: nothing).
    std::array<uint8_t, 7> postoPunti{}, postoConsecutivi{};
    // By points (up to 5), longest run and current run of a state of positions 1..5, what the
    // sixth numbers read: the maschere entry, the esito of the adjacent member, and the slot of
    // each class (outside, a member, the adjacent member) by points and by longest run.
    struct PerStato {
      uint8_t maschera = 0;
      // Bits 0 and 1 of the esito of the adjacent member, each as 0 or -1 (all ones once
      // widened).
      std::array<int8_t, 2> accanto{};
      std::array<uint8_t, 6> posti{};
    };
    static constexpr size_t kStatiP = 6;
    std::array<PerStato, kStatiP * 7 * 7> perStato{};
    bool corseContate = false;  // some state records a recovery by its run
  };
  static constexpr uint8_t kNessunPosto = 255;
  // Level slots and count planes of the filter columns' recoveries counted per prefix.
  static constexpr size_t kPostiFiltri = 4, kPianiFiltri = 4;
  bool contaFiltri_ = false;            // the filter columns' recoveries are counted per prefix
  std::vector<uint8_t> livelliFiltri_;  // the level of each slot
  struct Schema {
    int condizione = 0;
    std::array<uint8_t, 64> corrispondenze{};  // by parity bits of the column
    std::array<uint8_t, 7> azione{};           // by value 0..6
    std::array<uint8_t, 7> marca{};
    std::array<int32_t, 7> livello{};
  };
  // Left uninitialised: cleared only for runs that weigh levels or links.
  using Tally = TallyPiano;

  uint8_t AzioneMarca(int n, int m, int64_t L) const;
  // The actions of condition n's marks; levels per value, or one level for every value.
  AzioniCondizione CompilaAzioni(int n, const uint8_t* marche, int quante, const int32_t* livelli,
                                 int32_t livelloUnico, bool perValore) const;
  // The actions of condition n over the values of its catalogue descriptor, from the marks and
  // levels the catalogue names.
  AzioniCondizione CompilaCondizione(const ImpostazioneCondizioni& imp, int n) const;
  bool PassoGenerico(int n, int v, int m, int L, Tally& t) const;
  // The action of value v of a (tallies to t): false when it rejects the column.
  bool Applica(const AzioniCondizione& a, int64_t v, Tally& t) const {
    const bool dentro = v >= 0 && v < static_cast<int64_t>(a.azione.size());
    const uint8_t y = dentro ? a.azione[static_cast<size_t>(v)] : a.azioneFuori;
    if (y == Passa) return true;
    if (y == Rifiuta) return false;
    if (y == Generico)
      return PassoGenerico(a.condizione, static_cast<int>(v),
                           dentro ? a.marca[static_cast<size_t>(v)] : 0,
                           dentro ? a.livello[static_cast<size_t>(v)] : 0, t);
    if (usaTally_) ++t.recuperi[y];
    return true;
  }
  // The bounds of levels, links and point links on the tally of a column of parity pattern bits.
  bool Finali(const Tally& t, uint8_t bits) const {
    return FinaliLivelli(t) && (!linkParita_.empty() ? linkParita_[bits] != 0 : FinaliLink(t));
  }
  bool FinaliLivelli(const Tally& t) const;
  bool FinaliLink(const Tally& t) const;
  // SestiAccettati over the first W words of sixth numbers (the others are empty); kOgni when
  // ogniFamiglia_ holds. Each instance a function of its own: taken in place in one, their
  // inlining budget ran out and the bit counters and Decidi's window were called.
  template <size_t W, bool kOgni>
  [[gnu::noinline]] Bits91 SestiAccettatiIn(StatoPrefisso& s, const Bits91& candidati) const;
  // The column of s (parity pattern bits) past what the prefix tells for every sixth number.
  // Taken in place by its two callers: a call per sixth number cost more than half its body.
  [[gnu::always_inline]] inline bool Completa(const StatoPrefisso& s, uint8_t bits) const;
  // The odd/even patterns on the parities of a column (bits as in StatoPrefisso::pari).
  bool Schemi(uint8_t bits, Tally& t) const;

  bool senzaControlli_ = true;
  bool controllaFisse_ = false, potaFisse_ = false;
  std::array<uint8_t, 91> fissa_{};       // 1 for a number of state 2
  Bits91 fisseBits_{};                    // the same as bits
  std::array<uint8_t, 92> fisseOltre_{};  // fixed numbers above n
  int numeroFisse_ = 0;
  int contoFisse_ = 0;

  bool controllaFiltri_ = false, puntiUguali_ = false, sesto_ = false;
  std::vector<Filtro> filtri_;
  std::array<int32_t, 7> puntiMin_{}, puntiMax_{}, consecMin_{}, consecMax_{};

  bool controllaSchemi_ = false;
  std::vector<Schema> schemi_;

  bool usaTally_ = false;
  int recuperiUsati_ = 40;  // highest level any action can record
  // Everything that reads only the parities of the column, per parity pattern: whether it
  // rejects, and the tallies it leaves (the used cells of recuperi and errori, then of punti).
  std::array<uint8_t, 64> rifiutoParita_{};
  // Per pattern: recuperi in celleRecuperi_ cells, errori in celleErrori_, punti in cellePunti_
  // (each rounded up to whole 32-byte blocks, so that short tallies load in one move).
  size_t celleRecuperi_ = 0, celleErrori_ = 0, cellePunti_ = 0;
  std::vector<int32_t> tallyParita_;
  std::vector<int64_t> puntiParita_;
  template <class T>
  static void Copia(T* a, const T* da, size_t celle) {
    constexpr size_t kBlocco = 32 / sizeof(T);
    if (celle == kBlocco)
      std::memcpy(a, da, 32);
    else
      std::copy(da, da + celle, a);
  }
  [[gnu::always_inline]] void CaricaTally(Tally& t, uint8_t bits) const {
    const int32_t* q = tallyParita_.data() + bits * (celleRecuperi_ + celleErrori_);
    Copia(t.recuperi.data(), q, celleRecuperi_);
    if (!linkParita_.empty()) return;
    Copia(t.errori.data(), q + celleRecuperi_, celleErrori_);
    Copia(t.punti.data(), puntiParita_.data() + bits * cellePunti_, cellePunti_);
  }
  // When only the parity tables count link errors and points, whether the links and point links
  // of each parity pattern hold (empty otherwise).
  std::vector<uint8_t> linkParita_;
  // Per parity pattern, whether the bounds hold on its tallies alone (always without tallies).
  std::array<uint8_t, 64> finaliParita_{};
  // Per pattern of positions 1..5 (bits 0..4), the sixth numbers that rifiutoParita_ does not
  // reject, and those that finaliParita_ passes, as one mask for either word.
  std::array<uint64_t, 32> sestiParita_{}, finaliSesti_{};
  // When the filter columns' recoveries are counted per prefix on at most two level slots: per
  // parity pattern (bits << 8) and per count of each slot (4 bits each), whether the bounds hold
  // on the pattern's tallies plus those counts (empty otherwise). A sixth number that only the
  // filter columns make record is judged from it without the full step.
  std::vector<uint8_t> finaliFiltri_;
  // From it, per pattern of positions 1..5: the sixth numbers it accepts with a count of 0 and
  // of 1 on the first slot and none on the second, as one mask for either word.
  std::array<std::array<uint64_t, 2>, 32> filtriBassi_{};
  // The same for a sixth number that only the second pass's tables make record, by their counts
  // (empty when they use more than two level slots).
  std::vector<uint8_t> finaliTabelle_;
  // From it, per pattern of positions 1..5: the sixth numbers it accepts with a count of 0 or 1
  // on each of the two slots (index: slot 0's count, plus 2 for slot 1's), as one mask.
  std::array<std::array<uint64_t, 4>, 32> tabelleBasse_{};
  // When both of the above are in use: per pattern of positions 1..5, the sixth numbers accepted
  // when the filter columns and the tables both make record, with a count of 0 or 1 on the
  // filter columns' first slot (bit 0 of the index) and on each table slot (bits 1, 2), none on
  // the filter columns' second slot.
  bool conMisti_ = false;
  // Every family in play, the filter columns counted on one slot, and the tables of both: the
  // case SestiAccettati takes with those tests known.
  bool ogniFamiglia_ = false;
  std::array<std::array<uint64_t, 8>, 32> mistiBassi_{};
  // The count of the filter columns' recoveries at level slot j of sixth number 64 w + t.
  [[gnu::always_inline]] static unsigned ContoFiltri(const StatoPrefisso& s, size_t j, size_t w,
                                                     unsigned t) {
    static_assert(kPianiFiltri == 4);
    const auto& q = (*s.contiFiltri)[j];
    return static_cast<unsigned>(((q[0][w] >> t) & 1) | (((q[1][w] >> t) & 1) << 1) |
                                 (((q[2][w] >> t) & 1) << 2) | (((q[3][w] >> t) & 1) << 3));
  }
  struct Limite {
    int indice;
    int64_t min, max;
  };
  std::vector<Limite> livelli_;
  // The same bounds as one unsigned comparison each: count - da <= ampiezza (an empty range
  // takes a da that no count reaches).
  struct Fascia {
    size_t indice;
    int64_t da;
    uint64_t ampiezza;
  };
  std::vector<Fascia> fasceLivelli_;
  struct Gruppo {
    std::vector<int> livelli;
    int64_t min, max;
  };
  std::vector<Gruppo> gruppi_;
  std::vector<Limite> link_;
  int64_t erroriLinkMin_ = 0, erroriLinkMax_ = 0, linkSbagliatiMin_ = 0, linkSbagliatiMax_ = 0;
  std::vector<Limite> linkPunti_;
  int64_t quadriSbagliatiMin_ = 0, quadriSbagliatiMax_ = 0;
  // Per condition: the links and point links that hold it.
  std::array<std::vector<uint8_t>, 201> linkDi_;
  std::array<std::vector<uint8_t>, 201> linkPuntiDi_;
  std::array<uint8_t, 201> collegata_{};  // in a link
  std::array<uint8_t, 201> aPunti_{};     // in a point link

  PianoQuadri quadri_;  // the last test of a column
  // The measure families: sums, distances, positions, digits, shapes, position digits, picchetto.
  PianoMisure misure_;
  friend class PianoMisure;
  // Runs, decades, comparison, forecast windows, remainders, archive delays (second pass).
  PianoSecondoPasso secondoPasso_;
  friend class PianoSecondoPasso;
};

}  // namespace zef
