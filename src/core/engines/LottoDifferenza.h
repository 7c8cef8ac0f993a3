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

#include "core/state/DepositoColonne.h"

namespace zef {

class LottoDifferenza {
 public:
  static constexpr std::size_t SogliaLotto = 600;
  static constexpr std::size_t ResiduoLotto = 400;

  explicit LottoDifferenza(int differenza)
      : differenza_(differenza), perCinquine_(differenza == 2) {}

  void Aggiungi(const Colonna6& c);
  std::size_t Righe() const { return n_.size(); }
  bool Vuoto() const { return n_.empty(); }
  // The batch has grown past the threshold: a reduction is due.
  bool Pieno() const { return n_.size() > SogliaLotto; }
  void Svuota();
  // Row i (0-based) of the batch, in its current order.
  const Colonna6& Riga(std::size_t i) const { return n_[i]; }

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
  bool Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva);
  void Rimuovi(std::size_t k);
  // The row with the largest counter, the first one on ties; Righe() when no counter is above 0.
  std::size_t PrimoMassimo() const;

  // Difference 2: two columns are close exactly when they share five numbers. Every row is
  // listed under its six five-number subsets, so its close rows are found without a scan and
  // the counters stay exact as rows come and go; the choice is the same as the recounting one
  // (the first row with the largest count).
  bool ScegliPerCinquine(bool parziale, const std::function<bool(const Colonna6&)>& salva);
  // The rows close to the row of identity x, x itself excluded, once each.
  void Vicine(std::int32_t x, std::vector<std::int32_t>& out) const;
  void Elenca(std::int32_t x);
  void Ricostruisci();
  std::size_t Posto(std::uint64_t chiave) const;

  int differenza_;
  bool perCinquine_;
  // Identities stay with a row while its position changes; nodes 6x..6x + 5 list row x.
  std::vector<std::int32_t> id_, posizione_, liberi_;
  struct Nodo {
    std::uint32_t posto = 0;  // slot of the subset in the table
    std::int32_t prec = -1, succ = -1;
  };
  std::vector<Nodo> nodi_;
  // Open addressing by subset: its key (0 = slot never used) and the first node of its list.
  std::vector<std::uint64_t> chiavi_;
  std::vector<std::int32_t> testa_;
  std::size_t postiUsati_ = 0;
  mutable std::vector<std::int32_t> vicine_, altre_;
  // The rows side by side: numbers, numbers as bits (1..63 and 64..90), and the counter, at least
  // the rows close to the row, itself included.
  std::vector<Colonna6> n_;
  std::vector<uint64_t> m0_, m1_;
  std::vector<int32_t> contatore_;
};

}  // namespace zef
