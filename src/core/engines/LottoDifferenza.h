#pragma once
// The difference batches of the engine: with a difference D between columns (2 or more) and full
// coverage, accepted columns wait in a batch; a reduction keeps, greedily, the column that
// represents the most batch columns (those that miss fewer than D of its numbers), stores it and
// drops what it represents, until the batch is empty (final reduction) or holds at most
// ResiduoLotto columns (a reduction during the run). The re-elaboration and the difference pruning
// use the same choice over larger batches.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/engines/IndiceSottoinsiemi.h"
#include "core/state/DepositoColonne.h"

namespace zef {

class LottoDifferenza {
 public:
  static constexpr std::size_t SogliaLotto = 600;
  static constexpr std::size_t ResiduoLotto = 400;

  explicit LottoDifferenza(int differenza, std::size_t soglia = SogliaLotto,
                           std::size_t residuo = ResiduoLotto);

  void Aggiungi(const Colonna6& c);
  std::size_t Righe() const { return n_.size(); }
  bool Vuoto() const { return n_.empty(); }
  // The batch has grown past the threshold: a reduction is due.
  bool Pieno() const { return n_.size() > soglia_; }
  void Svuota();
  // Row i (0-based) of the batch, in its current order.
  const Colonna6& Riga(std::size_t i) const { return n_[i]; }

  enum class Esito { Completa, Fermata, SalvataggioFallito };
  // RiduciLotto. parziale: a reduction during the run, which stops at ResiduoLotto columns.
  // salva stores one kept column and answers false when the store failed. cedi yields to the
  // user after every 201 rows of the counting and answers true when a stop was asked: nothing of
  // the batch is then kept. dopo, when given, hears of each kept column once the rows it
  // represents have left the batch (how many, itself included) and answers true to end the choice
  // there.
  Esito Riduci(bool parziale, const std::function<bool(const Colonna6&)>& salva,
               const std::function<bool()>& cedi,
               const std::function<bool(const Colonna6&, std::size_t)>& dopo = {});

  // Two columns are close when one misses fewer than D numbers of the other.
  static bool Vicine(const Colonna6& a, const Colonna6& b, int differenza);
  // For tests: the closeness of eight rows at once where the processor has the instructions
  // (true, the start), or row by row; the choice before.
  static bool OttoRighe(bool usa);

 private:
  bool Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva,
              const std::function<bool(const Colonna6&, std::size_t)>& dopo);
  void Rimuovi(std::size_t k);
  // With a difference of 2 the counters are kept exact as rows come and go: close rows share a
  // five-number part, so each row sits in the lists of its six parts, found through a hash table.
  bool Elenchi() const { return differenza_ == 2; }
  void EntraNegliElenchi(const Colonna6& c);
  // Rows `via` (slots) leave the lists; the counters of the rows close to them drop.
  void EsceDagliElenchi(const std::vector<int32_t>& via);
  // The cell of the part: where it stands, or the empty cell where it would go.
  struct Cella;
  static std::size_t CellaParte(const Cella* celle, std::size_t maschera, uint32_t chiave);
  // Cell h leaves the table.
  void Cancella(Cella* celle, std::size_t maschera, std::size_t h);
  // Cell h has just been emptied: the cells after it close the gap.
  __attribute__((noinline)) void Ricompatta(std::size_t h);
  // The nodes of the list in cell h learn that their part now stands there.
  void Ricollega(std::size_t h);
  // The list of the node's part leaves whole: every row in it is close to the node's row, the
  // kept one, so each joins `via`; its nodes are marked detached and skipped by the rows leaving.
  void UscitaElenco(std::size_t nodo, std::vector<int32_t>& via);
  static constexpr int32_t kStaccato = -2;
  void Ingrandisci();
  // Rows `via` (slots) leave the batch: each hole, lowest first, takes the last row that stays,
  // as a scan of the batch filling holes with the last row would leave them.
  void RimuoviUscenti(const std::vector<int32_t>& via);
  // The counter of slot r drops by one; its bucket follows.
  void Cala(std::size_t r);
  // More room for the rows, out of line so that adding one needs no frame.
  __attribute__((noinline)) void Cresci();
  // The row just added, as bits, with a counter, when the lists are not kept.
  __attribute__((noinline)) void AggiungiBit(const Colonna6& c);
  // The buckets of the rows in the batch, at the start of a choice.
  void Secchi();
  // The first row with the largest counter, or -1 on an empty batch.
  std::ptrdiff_t Massima();

  int differenza_;
  std::size_t soglia_, residuo_;
  // The rows side by side: numbers and, without the lists, numbers as bits (1..63 and 64..90)
  // and the counter, the rows close to the row, itself included.
  std::vector<Colonna6> n_;
  std::vector<uint64_t> m0_, m1_;
  std::size_t alti_ = 0;  // rows with a number above 63
  const uint64_t* Alti() const { return alti_ > 0 ? m1_.data() : nullptr; }
  std::vector<int32_t> contatore_;
  // Without the lists, the rows 0..esatte_ - 1 that a choice left, whose counters count the
  // close rows among them exactly; the rows after them came in since.
  std::size_t esatte_ = 0;

  // The lists of parts. A slot per row (the slot keeps its number while the row moves in the
  // batch) and its position; node 8 r + i (i < 6) stands for slot r in the list of its part
  // without its i-th number (ascending), the cell of the part and that number kept by the node,
  // so that a row leaving finds its lists without probing. Eight nodes a slot, so that a shift
  // finds the slot of a node.
  static constexpr std::size_t kPasso = 8;
  std::vector<int32_t> slot_, posizione_, liberi_;
  std::vector<int32_t> conta_;  // the counter, by slot
  const TabellaBinomiali* binomiali_;
  // A node's links, cell and number in one place: a row's six nodes take two cache lines. The
  // number is a full word so that writing it does not alias every other array.
  struct Nodo {
    int32_t succ, prec, cella, fuori;
  };
  std::vector<Nodo> nodi_;
  // The last row entered (its numbers, ascending, as bytes; kNessuna before any) and its parts'
  // keys: rows mostly come in order, sharing their first five numbers with the row before.
  static constexpr uint64_t kNessuna = uint64_t{1} << 63;
  uint64_t ultima_ = kNessuna;
  std::array<uint32_t, 6> chiavi_{};
  std::vector<char> uscente_;
  // Open addressing, linear probing: the part's rank + 1 (0 = empty cell) and its list's first
  // node.
  struct Cella {
    uint32_t chiave;
    int32_t testa;
  };
  std::vector<Cella> celle_;
  std::size_t parti_ = 0;
  std::size_t limite_ = 0;  // the parts the cells take before they grow

  // During a choice with the lists: the rows by counter, one bitset of positions per value (word w
  // of value v at w valori_ + v, so that a counter's step stays in one line), and the largest
  // value that may still be held; between choices bits stand only at values up to alto_.
  std::vector<uint64_t> secchi_;
  std::size_t valori_ = 64;
  int32_t alto_ = 0;
  std::vector<uint64_t> buchi_;  // the holes below the final size, as bits of positions
};

}  // namespace zef
