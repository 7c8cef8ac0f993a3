#pragma once
// The compiled form of the conditions in play for one run. Built once from the run's context, it
// answers two questions while the engine enumerates: can any column below this prefix still pass
// (so the whole subtree is skipped and only counted), and does this complete column pass. It
// must agree with ValutaColonnaRiferimento on every column; the tests compare the two.
#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"

namespace zef {

// One bit per number 0..90.
using Maschera = unsigned __int128;

inline Maschera BitNumero(int n) { return static_cast<Maschera>(1) << n; }
// Numbers 0..n.
inline Maschera FinoA(int n) { return (n >= 127) ? ~static_cast<Maschera>(0) : (BitNumero(n + 1) - 1); }
inline int ContaBit(Maschera m) {
  return __builtin_popcountll(static_cast<uint64_t>(m)) + __builtin_popcountll(static_cast<uint64_t>(m >> 64));
}
inline int BitPiuBasso(Maschera m) {
  const uint64_t basso = static_cast<uint64_t>(m);
  return basso ? __builtin_ctzll(basso) : 64 + __builtin_ctzll(static_cast<uint64_t>(m >> 64));
}

// What the enumeration keeps per position (the entries of position k are rewritten when k moves).
struct StatoPrefisso {
  ColonnaInEsame n{};             // numbers of positions 1..6
  std::array<Maschera, 7> m{};    // m[k]: the numbers of positions 1..k
  std::array<uint8_t, 7> pari{};  // pari[k]: bit p - 1 set when position p <= k holds an even number
};

class PianoSviluppo {
 public:
  explicit PianoSviluppo(const ContestoControlli& ctx);

  // No check at all: every column passes.
  bool SenzaControlli() const { return senzaControlli_; }
  // Some check can reject a whole subtree at depth k (1..5).
  bool HaPrefissi() const { return potaFisse_; }
  // False when no column that begins with positions 1..k of s can pass.
  bool PrefissoAmmesso(int k, const StatoPrefisso& s) const {
    if (!potaFisse_) return true;
    // A fixed number below the last chosen one is missing for good; the fixed numbers still to
    // come must fit in the positions left.
    if ((fisse_ & FinoA(s.n[k]) & ~s.m[k]) != 0) return false;
    return ContaBit(fisse_ & ~FinoA(s.n[k])) <= 6 - k;
  }
  // The verdict on the complete column (positions 1..6 of s), AND/OR boxes excluded.
  bool ColonnaAccettata(const StatoPrefisso& s) const;

 private:
  // Action of a mark: pass, reject, a recovery at a level, or the full step with links.
  enum : uint8_t { Passa = 0, Rifiuta = 255, Generico = 254 };  // 1..40: recovery at that level

  struct Filtro {
    Maschera numeri = 0;
    bool conPunti = false, conConsecutivi = false;
    std::array<uint8_t, 7> azionePunti{}, azioneConsecutivi{};
  };
  struct Schema {
    int condizione = 0;
    std::array<uint8_t, 64> corrispondenze{};  // by parity bits of the column
    std::array<uint8_t, 7> azione{};           // by value 0..6
    std::array<uint8_t, 7> marca{};
    std::array<int32_t, 7> livello{};
  };
  // Left uninitialised: cleared only for runs that weigh levels or links.
  struct Tally {
    std::array<int32_t, 41> recuperi;
    std::array<int32_t, 16> errori;
    std::array<int64_t, 16> punti;
  };

  uint8_t AzioneMarca(int n, int m, int64_t L) const;
  bool PassoGenerico(int n, int v, int m, int L, Tally& t) const;
  bool Finali(const Tally& t) const;

  bool senzaControlli_ = true;
  bool controllaFisse_ = false, potaFisse_ = false;
  Maschera fisse_ = 0;
  int numeroFisse_ = 0;

  bool controllaFiltri_ = false, puntiUguali_ = false, serveConsecutivi_ = false;
  std::vector<Filtro> filtri_;
  std::array<int32_t, 7> puntiMin_{}, puntiMax_{}, consecMin_{}, consecMax_{};

  bool controllaSchemi_ = false;
  std::vector<Schema> schemi_;

  bool usaTally_ = false;
  struct Limite {
    int indice;
    int64_t min, max;
  };
  std::vector<Limite> livelli_;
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
};

}  // namespace zef
