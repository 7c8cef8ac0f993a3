#pragma once
// The difference batches of the engine: with a difference D between columns (2 or more) and full
// coverage, accepted columns wait in a batch; a reduction keeps, greedily, the column that
// represents the most batch columns (those that miss fewer than D of its numbers), stores it and
// drops what it represents, until the batch is empty (final reduction) or holds at most
// ResiduoLotto columns (a reduction during the run).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/engines/DepositoColonne.h"

namespace zef {

class LottoDifferenza {
 public:
  static constexpr std::size_t SogliaLotto = 600;
  static constexpr std::size_t ResiduoLotto = 400;

  explicit LottoDifferenza(int differenza) : differenza_(differenza) {}

  void Aggiungi(const Colonna6& c);
  std::size_t Righe() const { return righe_.size(); }
  bool Vuoto() const { return righe_.empty(); }
  // The batch has grown past the threshold: a reduction is due.
  bool Pieno() const { return righe_.size() > SogliaLotto; }
  void Svuota() { righe_.clear(); }
  // Row i (0-based) of the batch, in its current order.
  const Colonna6& Riga(std::size_t i) const { return righe_[i].n; }

  enum class Esito { Completa, Fermata, SalvataggioFallito };
  // RiduciLotto. parziale: a reduction during the run, which stops at ResiduoLotto columns.
  // salva stores one kept column and answers false when the store failed. cedi yields to the
  // user after every 201 rows of the counting and answers true when a stop was asked: nothing of
  // the batch is then kept.
  Esito Riduci(bool parziale, const std::function<bool(const Colonna6&)>& salva,
               const std::function<bool()>& cedi);

  // Two columns are close when one misses fewer than D numbers of the other.
  static bool Vicine(const Colonna6& a, const Colonna6& b, int differenza);

 private:
  struct Riga_ {
    Colonna6 n{};
    std::array<uint64_t, 2> m{};  // the numbers as bits
    int32_t contatore = 0;        // at least the rows close to it, itself included
  };
  bool Vicine(const Riga_& a, const Riga_& b) const;
  bool Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva);

  int differenza_;
  std::vector<Riga_> righe_;
};

}  // namespace zef
