#pragma once
// What a reduced-system lookup hands to its caller: the rows of the answering table while the
// lookup runs, and the position matrix that outlives it.
#include <cstdint>
#include <string>
#include <vector>

namespace zef {

// Rows 0..Righe() of positions 0..49 (bytes). Rows past those written read as 0, so the spare
// rows a caller asks for cost nothing until used.
class MatricePosizioni {
 public:
  static constexpr int kPosizioni = 49;

  // Rows 0..righe, all 0; a negative bound leaves no row at all.
  void Ridimensiona(std::int64_t righe) {
    righe_ = righe;
    dati_.clear();
  }
  // Highest row index; -1 when the matrix has no row.
  std::int64_t Righe() const { return righe_; }
  bool Esiste(std::int64_t r) const { return r >= 0 && r <= righe_; }
  std::uint8_t Cella(std::int64_t r, int p) const {
    const std::size_t i = Indice(r, p);
    return i < dati_.size() ? dati_[i] : 0;
  }
  // Caller keeps r within 0..Righe() and p within 0..49.
  void Imposta(std::int64_t r, int p, std::uint8_t v) {
    const std::size_t i = Indice(r, p);
    if (i >= dati_.size()) dati_.resize((static_cast<std::size_t>(r) + 1) * (kPosizioni + 1), 0);
    dati_[i] = v;
  }

 private:
  static std::size_t Indice(std::int64_t r, int p) {
    return static_cast<std::size_t>(r) * (kPosizioni + 1) + static_cast<std::size_t>(p);
  }
  std::int64_t righe_ = -1;
  std::vector<std::uint8_t> dati_;
};

struct StatoRidotti {
  // Rows 0..200,000 of the table being looked up, each a string of 2-character position fields;
  // entries past the vector read as empty. Filled only during a lookup.
  std::vector<std::string> RigheRidotto;
  // After a lookup: entry (row, position) is 1 when the row holds the position.
  MatricePosizioni ColonneLavoro;
};

}  // namespace zef
