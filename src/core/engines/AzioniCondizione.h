#pragma once
// What the plan does with each value of one condition: its marks turned into actions, with the
// levels cut to the ones the plan reads. Shared by every family of checks the plan compiles.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace zef {

struct AzioniCondizione {
  int condizione = 0;
  std::vector<uint8_t> azione, marca;
  std::vector<int32_t> livello;
  uint8_t azioneFuori = 0;  // a value outside the table: not allowed
  bool banale = true;       // every action passes or rejects
  // The action of value v; a value outside the table takes azioneFuori.
  uint8_t Azione(int64_t v) const {
    return static_cast<uint64_t>(v) < azione.size() ? azione[static_cast<size_t>(v)] : azioneFuori;
  }
  // Some value (or a value outside the table) takes action y.
  bool Contiene(uint8_t y) const {
    return azioneFuori == y || std::find(azione.begin(), azione.end(), y) != azione.end();
  }
};

// Bit-sliced counters of the sixth numbers (bit x of plane b: bit b of the count of x): one more
// (AggiungiUno) or one less (TogliUno) for each sixth number of bits. With one word (Parole = 1)
// the sixth numbers from 64 up are left as they are.
template <size_t Piani, size_t Parole = 2>
void AggiungiUno(std::array<std::array<uint64_t, 2>, Piani>& piani,
                 const std::array<uint64_t, 2>& bits) {
  // Every plane, with no test for a carry that ran out: the planes are few.
  for (size_t w = 0; w < Parole; ++w) {
    uint64_t riporto = bits[w];
    for (size_t b = 0; b < Piani; ++b) {
      const uint64_t oltre = piani[b][w] & riporto;
      piani[b][w] ^= riporto;
      riporto = oltre;
    }
  }
}
template <size_t Piani, size_t Parole = 2>
void TogliUno(std::array<std::array<uint64_t, 2>, Piani>& piani,
              const std::array<uint64_t, 2>& bits) {
  for (size_t w = 0; w < Parole; ++w) {
    uint64_t prestito = bits[w];
    for (size_t b = 0; b < Piani && prestito != 0; ++b) {
      const uint64_t oltre = ~piani[b][w] & prestito;
      piani[b][w] ^= prestito;
      prestito = oltre;
    }
  }
}

// The smallest and largest of a per-number table over the numbers in play (fuori for a number
// outside the table, and for none in play): the bounds of what a sixth number adds to a prefix's
// sum, which a caller adds to without overflow.
template <class T, size_t N>
std::array<T, 2> EstremiInGioco(const std::array<T, N>& perNumero,
                                const std::vector<int32_t>& numeri, T fuori) {
  if (numeri.empty()) return {fuori, fuori};
  std::array<T, 2> e{std::numeric_limits<T>::max(), std::numeric_limits<T>::min()};
  for (int32_t x : numeri) {
    const T v = x >= 0 && static_cast<size_t>(x) < N ? perNumero[static_cast<size_t>(x)] : fuori;
    e[0] = std::min(e[0], v);
    e[1] = std::max(e[1], v);
  }
  return e;
}

// The actions of many checks in one flat table, for a first look at a column: whether every check
// passes outright or some check rejects it. Only the columns left in between need the full step
// with its tallies. Each check takes n + 1 bytes, the last one for every value outside its table.
class EsameRapido {
 public:
  // Pass and reject as the plan encodes them.
  static constexpr uint8_t kPassa = 0, kRifiuta = 255;
  enum class Esito { Passa, Rifiuta, Completo };

  // A check of a whose value the caller keeps at place fonte; values from oltre up pass unjudged.
  void Aggiungi(const AzioniCondizione& a, int fonte,
                int64_t oltre = std::numeric_limits<int64_t>::max()) {
    voci_.push_back({static_cast<uint32_t>(fonte), static_cast<uint32_t>(tabella_.size()),
                     static_cast<uint32_t>(a.azione.size()), oltre});
    tabella_.insert(tabella_.end(), a.azione.begin(), a.azione.end());
    tabella_.push_back(a.azioneFuori);
  }
  bool Vuoto() const { return voci_.empty(); }
  template <class Valori>
  Esito Guarda(const Valori& valori) const {
    uint8_t tutte = 0;
    bool rifiuto = false;
    for (const Voce& q : voci_) {
      const int64_t v = valori[q.fonte];
      const uint64_t i = std::min<uint64_t>(static_cast<uint64_t>(v), q.n);
      const uint8_t a = v >= q.oltre ? kPassa : tabella_[q.inizio + i];
      tutte |= a;
      rifiuto |= a == kRifiuta;
    }
    return rifiuto ? Esito::Rifiuta : tutte == kPassa ? Esito::Passa : Esito::Completo;
  }

 private:
  struct Voce {
    uint32_t fonte, inizio, n;
    int64_t oltre;
  };
  std::vector<Voce> voci_;
  std::vector<uint8_t> tabella_;
};

// For checks whose value is fixed by a key of the five-number prefix and the sixth number x: per
// key, the sixth numbers (bits x = 0..90) whose action rejects, and those whose action is anything
// but a plain pass. The prefix then judges all its sixth numbers with one load per key. Checks
// read through the same key share one table.
class TabelleSesti {
 public:
  using Bits91 = std::array<uint64_t, 2>;
  // Keys above this many stay with the column-by-column step.
  static constexpr int64_t kChiaviMassime = int64_t{1} << 14;
  // Recovery levels (actions 1..kUltimoLivello) whose counts the tables keep per sixth number, so
  // that a column whose tabulated checks only record needs no full step for them.
  static constexpr size_t kLivelli = 4;
  static constexpr uint8_t kUltimoLivello = 40;
  // The rows of a prefix that count some level (at most kRighe; the others send their sixth
  // numbers to the full step), and the sixth numbers with some recovery.
  static constexpr size_t kRighe = 8;
  struct Recuperi {
    std::array<const std::array<uint64_t, 2 * kLivelli + 2>*, kRighe> righe{};
    std::array<uint8_t, kRighe> livelli{};  // the level slots of each row
    size_t quante = 0;
    Bits91 qualcuno{};
  };

  // Tabulates keys 0..chiavi - 1 of slot `posto`, valore(k, x) being the check's value; values
  // from oltre up pass unjudged. False (and nothing kept) when the keys are too many.
  template <class Valore>
  bool Aggiungi(const AzioniCondizione& a, int posto, int64_t chiavi, Valore valore,
                int64_t oltre = std::numeric_limits<int64_t>::max()) {
    return AggiungiAzioni(posto, chiavi, [&](int64_t k, int x) {
      const int64_t v = valore(k, x);
      return v >= oltre ? EsameRapido::kPassa : a.Azione(v);
    });
  }
  // The same from the action azione(k, x) itself.
  template <class Azione>
  bool AggiungiAzioni(int posto, int64_t chiavi, Azione azione) {
    if (chiavi <= 0 || chiavi > kChiaviMassime) return false;
    auto t = std::find_if(tabelle_.begin(), tabelle_.end(), [&](const Tabella& q) {
      return q.posto == static_cast<uint32_t>(posto) && q.n == static_cast<uint32_t>(chiavi);
    });
    if (t == tabelle_.end()) {
      // Row 0 holds nothing: Fissa's stand-in when it fixes no table.
      if (righe_.empty()) righe_.resize(1);
      tabelle_.push_back({static_cast<uint32_t>(posto), static_cast<uint32_t>(righe_.size()),
                          static_cast<uint32_t>(chiavi), 0});
      righe_.resize(righe_.size() + static_cast<size_t>(chiavi));
      righeLivelli_.resize(righe_.size());
      t = tabelle_.end() - 1;
    }
    for (int64_t k = 0; k < chiavi; ++k) {
      auto& m = righe_[t->inizio + static_cast<size_t>(k)];
      auto& ml = righeLivelli_[t->inizio + static_cast<size_t>(k)];
      for (int x = 0; x <= 90; ++x) {
        const uint8_t y = azione(k, x);
        const uint64_t bit = uint64_t{1} << (x & 63);
        const auto w = static_cast<size_t>(x >> 6);
        if (y == EsameRapido::kPassa) continue;
        // A recovery goes to its level's mask; a second one at the same level in this row, a
        // level past the slots, a rejection or anything else to the full step.
        const int j = y <= kUltimoLivello ? Slot(y) : -1;
        uint64_t* livello = j >= 0 ? &ml[2 * static_cast<size_t>(j) + w] : nullptr;
        if (livello && (*livello & bit) == 0) {
          *livello |= bit;
          ml[2 * kLivelli + w] |= bit;
          t->livelli |= static_cast<uint8_t>(1u << j);
          continue;
        }
        if (y == EsameRapido::kRifiuta) m[w] |= bit;
        m[2 + w] |= bit;
      }
    }
    pieneFino_.assign(righe_.size() + 1, 0);
    for (size_t r = 0; r < righe_.size(); ++r) {
      uint64_t o = 0;
      for (const uint64_t v : righe_[r]) o |= v;
      for (const uint64_t v : righeLivelli_[r]) o |= v;
      pieneFino_[r + 1] = pieneFino_[r] + (o != 0 ? 1 : 0);
    }
    inertiDopo_.assign(righe_.size(), -1);
    for (const Tabella& q : tabelle_)
      for (size_t k = q.n; k-- > 0;) {
        const size_t r = q.inizio + k;
        if (pieneFino_[r + 1] == pieneFino_[r])
          inertiDopo_[r] = k + 1 < q.n ? inertiDopo_[r + 1] + 1 : 0;
      }
    return true;
  }
  bool Vuote() const { return tabelle_.empty(); }
  // Adds the rejections and the sixth numbers that need the full step, under the keys of every
  // slot; a key outside its table leaves every sixth number to the full step. The rows that count
  // recoveries for the other sixth numbers go to recuperi.
  void Applica(const int64_t* chiavi, Bits91& rifiuto, Bits91& completo, Recuperi& recuperi) const {
    ApplicaA(
        [this, chiavi](auto&& f) {
          for (const Tabella& t : tabelle_) {
            const auto k = static_cast<uint64_t>(chiavi[t.posto]);
            f(k < t.n ? static_cast<int64_t>(t.inizio + k) : -1, t.livelli);
          }
        },
        rifiuto, completo, recuperi);
  }
  size_t Quante() const { return tabelle_.size(); }
  int Posto(size_t i) const { return static_cast<int>(tabelle_[i].posto); }
  // Table i has nothing to do under any key da..a (false for a key outside it).
  bool Inerte(size_t i, int64_t da, int64_t a) const {
    const Tabella& t = tabelle_[i];
    return da >= 0 && da <= a && a < static_cast<int64_t>(t.n) &&
           pieneFino_[t.inizio + static_cast<size_t>(a) + 1] ==
               pieneFino_[t.inizio + static_cast<size_t>(da)];
  }
  // The same for the keys da..da + larghezza, with one lookup; the caller keeps the table's
  // Righe so that a loop over tables loads nothing else.
  struct Righe {
    uint32_t inizio, n;
  };
  Righe RigheDi(size_t i) const { return {tabelle_[i].inizio, tabelle_[i].n}; }
  bool InerteDa(Righe t, int64_t da, int64_t larghezza) const {
    return static_cast<uint64_t>(da) < t.n &&
           inertiDopo_[t.inizio + static_cast<size_t>(da)] >= larghezza;
  }
  // Applica with only the tables of attive (bit i: table i), where the others are inert under
  // chiavi: they add nothing and count no row. At most 64 tables. W: the words of sixth numbers
  // in play (with 1, the second word of the results is left as it was).
  template <size_t W = 2>
  void Applica(const int64_t* chiavi, uint64_t attive, Bits91& rifiuto, Bits91& completo,
               Recuperi& recuperi) const {
    ApplicaIn<W>(
        attive, [chiavi](uint32_t posto) { return chiavi[posto]; }, rifiuto, completo, recuperi);
  }
  // The same where the key of slot i is quattro[i] + passo[i], or quattro[i] | passo[i] for slot
  // unito (-1: none): only the tables read work out a key.
  template <size_t W = 2>
  void Applica(const int64_t* quattro, const int64_t* passo, int unito, uint64_t attive,
               Bits91& rifiuto, Bits91& completo, Recuperi& recuperi) const {
    ApplicaIn<W>(
        attive,
        [quattro, passo, unito](uint32_t posto) {
          const int64_t q = quattro[posto], p = passo[posto];
          return static_cast<int>(posto) == unito ? q | p : q + p;
        },
        rifiuto, completo, recuperi);
  }
  // The tables of a four-number prefix at its share of their keys, so that a fifth number only
  // adds its step to a row: no key to work out and none to check.
  struct Fissate {
    struct Voce {
      int64_t riga;       // the row of the share
      uint64_t maschera;  // what of the step counts: all of it, or for an or'ed key the new bits
      uint32_t posto;
      uint8_t livelli;
    };
    std::array<Voce, 64> voci;
    size_t quante = 0;
  };
  // Fissate for the tables of attive, the share of slot i being quattro[i] and its step one of
  // passi da[i]..a[i] (for the slots of uniti, or'ed: steps of no bit outside a[i]; -1: none).
  // False when some key so reached could fall outside its table, or the tables are more than 64:
  // Applica then.
  bool Fissa(const int64_t* quattro, const int64_t* da, const int64_t* a, std::array<int, 2> uniti,
             uint64_t attive, Fissate& f) const {
    f.quante = 0;
    if (tabelle_.empty() || tabelle_.size() > 64) return false;
    for (uint64_t m = attive; m != 0; m &= m - 1) {
      const Tabella& t = tabelle_[static_cast<size_t>(std::countr_zero(m))];
      const int64_t q = quattro[t.posto], n = t.n;
      const bool unita =
          static_cast<int>(t.posto) == uniti[0] || static_cast<int>(t.posto) == uniti[1];
      const bool dentro = unita ? q >= 0 && da[t.posto] >= 0 && (q | a[t.posto]) < n
                                : q + da[t.posto] >= 0 && q + a[t.posto] < n;
      if (!dentro) return false;
      f.voci[f.quante++] = {t.inizio + q, unita ? ~static_cast<uint64_t>(q) : ~uint64_t{0}, t.posto,
                            t.livelli};
    }
    // Applica then takes the first entry with no test: one table, or none, is the common case.
    if (f.quante == 0) f.voci[0] = {0, 0, 0, 0};
    return true;
  }
  // Applica through Fissa's tables, passo[i] being the step of slot i.
  template <size_t W = 2>
  void Applica(const Fissate& f, const int64_t* passo, Bits91& rifiuto, Bits91& completo,
               Recuperi& recuperi) const {
    ApplicaA<true, W>(
        [&f, passo](auto&& g) {
          // Read once: the level bytes g stores may alias anything.
          const size_t quante = f.quante;
          const Fissate::Voce& v0 = f.voci[0];
          g(v0.riga + static_cast<int64_t>(static_cast<uint64_t>(passo[v0.posto]) & v0.maschera),
            v0.livelli);
          for (size_t i = 1; i < quante; ++i) {
            const Fissate::Voce& v = f.voci[i];
            g(v.riga + static_cast<int64_t>(static_cast<uint64_t>(passo[v.posto]) & v.maschera),
              v.livelli);
          }
        },
        rifiuto, completo, recuperi);
  }
  // Adds to recuperi (by level) the recoveries that Applica's rows hold for sixth number x, which
  // must not be one that needs the full step.
  template <class Celle>
  void Conta(const Recuperi& r, int x, Celle& recuperi) const {
    const auto w = static_cast<size_t>(x) >> 6;
    const unsigned b = static_cast<unsigned>(x) & 63;
    if (((r.qualcuno[w] >> b) & 1) == 0) return;
    for (size_t i = 0; i < r.quante; ++i)
      for (unsigned l = r.livelli[i]; l != 0; l &= l - 1) {
        const auto j = static_cast<size_t>(std::countr_zero(l));
        recuperi[livelli_[j]] += static_cast<int32_t>(((*r.righe[i])[2 * j + w] >> b) & 1);
      }
  }

  // The level of each slot.
  const std::vector<uint8_t>& Livelli() const { return livelli_; }
  // What Conta adds for sixth number 64 w + b with at most two level slots, as a 4-bit count per
  // slot (slot j at bits 4 j): a row counts a slot at most once, and the rows are fewer than 16.
  // A slot a row does not count holds no bit there, so no row's slots need looking at.
  unsigned Codice(const Recuperi& r, size_t w, unsigned b) const {
    static_assert(kRighe < 16 && kLivelli >= 2);
    unsigned c = 0;
    for (size_t i = 0; i < r.quante; ++i) {
      const auto& m = *r.righe[i];
      c += static_cast<unsigned>((m[w] >> b) & 1) | static_cast<unsigned>((m[2 + w] >> b) & 1) << 4;
    }
    return c;
  }

 private:
  struct Tabella {
    uint32_t posto, inizio, n;
    uint8_t livelli = 0;  // bit j: some row counts at level slot j
  };
  // The masked Applica with chiave(posto) the key of a slot; every table past 64.
  template <size_t W, class Chiave>
  void ApplicaIn(uint64_t attive, Chiave chiave, Bits91& rifiuto, Bits91& completo,
                 Recuperi& recuperi) const {
    auto riga = [&chiave](const Tabella& t, auto&& f) {
      const auto k = static_cast<uint64_t>(chiave(t.posto));
      f(k < t.n ? static_cast<int64_t>(t.inizio + k) : -1, t.livelli);
    };
    if (tabelle_.size() > 64)
      return ApplicaA<false, W>(
          [&](auto&& f) {
            for (const Tabella& t : tabelle_) riga(t, f);
          },
          rifiuto, completo, recuperi);
    ApplicaA<false, W>(
        [&](auto&& f) {
          for (uint64_t m = attive; m != 0; m &= m - 1)
            riga(tabelle_[static_cast<size_t>(std::countr_zero(m))], f);
        },
        rifiuto, completo, recuperi);
  }
  // Applica over the rows that ogni(f) passes to f(row, the table's level slots), in table
  // order; a row below 0 stands for a key outside its table, unless Dentro says none is.
  template <bool Dentro = false, size_t W = 2, class Ogni>
  void ApplicaA(Ogni ogni, Bits91& rifiuto, Bits91& completo, Recuperi& recuperi) const {
    uint64_t r0 = 0, r1 = 0, c0 = 0, c1 = 0, q0 = 0, q1 = 0;
    size_t quante = 0;
    ogni([&](int64_t riga, uint8_t livelli) {
      if (!Dentro && riga < 0) {
        c0 = c1 = ~uint64_t{0};
        return;
      }
      const auto& m = righe_[static_cast<size_t>(riga)];
      r0 |= m[0];
      c0 |= m[2];
      if constexpr (W == 2) {
        r1 |= m[1];
        c1 |= m[3];
      }
      if (livelli == 0) return;
      const auto& ml = righeLivelli_[static_cast<size_t>(riga)];
      const uint64_t a0 = ml[2 * kLivelli], a1 = ml[2 * kLivelli + 1];
      if (quante == kRighe) {
        c0 |= a0;
        if constexpr (W == 2) c1 |= a1;
        return;
      }
      recuperi.righe[quante] = &ml;
      recuperi.livelli[quante++] = livelli;
      q0 |= a0;
      if constexpr (W == 2) q1 |= a1;
    });
    recuperi.quante = quante;
    recuperi.qualcuno[0] = q0;
    rifiuto[0] |= r0;
    completo[0] |= c0;
    if constexpr (W == 2) {
      recuperi.qualcuno[1] = q1;
      rifiuto[1] |= r1;
      completo[1] |= c1;
    }
  }
  // The slot of recovery level y, taken when new and one is free; -1 when none is.
  int Slot(uint8_t y) {
    const auto i = std::find(livelli_.begin(), livelli_.end(), y);
    if (i != livelli_.end()) return static_cast<int>(i - livelli_.begin());
    if (livelli_.size() >= kLivelli) return -1;
    livelli_.push_back(y);
    return static_cast<int>(livelli_.size()) - 1;
  }
  std::vector<Tabella> tabelle_;
  // Per key: rejections (words 0, 1) and the full step (2, 3); and apart, read only by the tables
  // that count some level, two words per level slot and two for all of them.
  std::vector<std::array<uint64_t, 4>> righe_;
  std::vector<std::array<uint64_t, 2 * kLivelli + 2>> righeLivelli_;
  std::vector<uint32_t> pieneFino_;  // per row: the rows before it with something to do
  std::vector<int32_t> inertiDopo_;  // per row with nothing to do: how many after it in its table
                                     // have nothing either; -1 for the others
  std::vector<uint8_t> livelli_;     // the level of each slot
};

}  // namespace zef
