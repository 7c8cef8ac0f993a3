#pragma once
// The columns of the current system: a matrix of six-byte columns up to the capacity
// (rows 1..ColonneInMemoria); what lies beyond the capacity goes to the overflow file
// "kvz/kvz.kvz", one column per line. Readers see one sequence: the matrix rows, then the lines
// of the file (SequenzaColonne).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef {

class CartellaDati;

using Colonna6 = std::array<std::uint8_t, 6>;

// Relative path of the overflow file in the data folder.
inline constexpr const char* kFileColonneEccedenti = "kvz/kvz.kvz";

class DepositoColonne {
 public:
  // Capacity at start-up; lowered while the allocation fails.
  static constexpr std::int32_t kCapacitaIniziale = 14'000'000;
  static constexpr std::int32_t kCapacitaMinima = 200'000;

  DepositoColonne() = default;
  ~DepositoColonne();
  DepositoColonne(const DepositoColonne&) = delete;
  DepositoColonne& operator=(const DepositoColonne&) = delete;

  // Allocates rows 0..capacita (discarding any content). False when memory runs out.
  // Tests give a small capacity to reach the overflow file quickly.
  bool Dimensiona(std::int32_t capacita);
  // Allocates rows 0..righe for a run whose columns may not exceed righe, keeping
  // CapacitaColonne as the bound of what goes to the matrix. Never more than the capacity.
  bool DimensionaPerSviluppo(std::int64_t righe);
  // Makes rows 1..righe exist (never beyond the capacity), keeping the rows held. False, with
  // the matrix as it was, when memory runs out.
  bool Amplia(std::int32_t righe);
  // Frees the matrix (shutdown).
  void Libera();

  std::int32_t CapacitaColonne = 0;
  std::int32_t ColonneInMemoria = 0;
  std::int64_t ColonneCondizionate = 0;
  std::int64_t ColonneRidotte = 0;
  std::int64_t ColonneRappresentate = 0;
  std::int64_t ColonneTotali = 0;

  // Row r (1..RigheAllocate()), six numbers in ascending order.
  std::uint8_t* Riga(std::int32_t r) { return dati_.get() + static_cast<std::size_t>(r) * 6; }
  const std::uint8_t* Riga(std::int32_t r) const {
    return dati_.get() + static_cast<std::size_t>(r) * 6;
  }
  bool Allocata() const { return dati_ != nullptr; }
  // Rows 1..RigheAllocate() exist; never above CapacitaColonne.
  std::int32_t RigheAllocate() const { return righe_; }
  // Room for one more column in the matrix.
  bool Spazio() const { return ColonneInMemoria < CapacitaColonne && ColonneInMemoria < righe_; }

  // Tests simulate a machine with little memory: allocations above this many bytes fail.
  std::size_t LimiteByte = SIZE_MAX;
  // The start-up found too little memory for the whole capacity and took a smaller one: columns
  // the matrix would otherwise hold go to the overflow file.
  bool CapacitaRidottaPerMemoria = false;

  // --- the overflow file ---
  // Opens (and so empties) the overflow file for output. False with an error number (the
  // program's numbering: 61 disk full, 76 path not found, 75 other). A folder that refuses the
  // write (70 permission denied) is no failure yet: the first ScriviEccedente fails with it.
  bool ApriEccedenti(const std::filesystem::path& file, const StratoFile& strato);
  // One line " 3  7  12  25  33  48 " + CR LF. False with ErroreEccedenti set on any failure.
  bool ScriviEccedente(const std::uint8_t* col);
  // Flushes and closes; false when a write, the flush or the close failed (closed anyway).
  bool ChiudiEccedenti();
  // Closes without looking at errors (failure paths).
  void AbbandonaEccedenti();
  bool EccedentiAperto() const { return file_ != nullptr; }
  // Columns written to the overflow file since it was opened.
  std::int64_t ColonneEccedenti = 0;
  // Error number of the last failed file operation, 0 when none.
  int ErroreEccedenti = 0;
  // Tests simulate a full disk: writes beyond this many bytes fail as the disk would.
  std::uint64_t LimiteByteEccedenti = UINT64_MAX;

  // The storing rule: the matrix while it has room, else one line of the overflow file.
  // False only when the file write fails.
  bool Memorizza(const std::uint8_t* col) {
    if (Spazio()) {
      std::uint8_t* r = Riga(++ColonneInMemoria);
      for (int i = 0; i < 6; ++i) r[i] = col[i];
      return true;
    }
    return ScriviEccedente(col);
  }

 private:
  bool Scrivi(const char* p, std::size_t n);
  struct Libera_ {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  // calloc: fresh pages come zeroed from the system, so a large matrix costs no explicit clearing.
  std::unique_ptr<std::uint8_t[], Libera_> dati_;
  std::int32_t righe_ = 0;
  std::unique_ptr<ScritturaSicura> file_;
  std::uint64_t byteScritti_ = 0;
  int erroreRinviato_ = 0;
};

// Empties the overflow file (creates it empty). False with the error number when it cannot.
bool SvuotaFileEccedenti(const std::filesystem::path& file, int* errore, const StratoFile& strato);

// Maps an errno value to the program's error numbers (61 disk full, ...).
int NumeroErroreFile(int err);

// The columns of the current system in order: matrix rows 1..ColonneInMemoria, then the lines of
// the overflow file (six numbers each). A damaged line ends the sequence with Errore() true.
class SequenzaColonne {
 public:
  SequenzaColonne(const DepositoColonne& deposito, const std::filesystem::path& fileEccedenti,
                  const StratoFile& strato);
  ~SequenzaColonne();
  SequenzaColonne(const SequenzaColonne&) = delete;
  SequenzaColonne& operator=(const SequenzaColonne&) = delete;

  bool Prossima(Colonna6& col);
  // The rows of the matrix still to come, at most massimo of them, taken at once (quante of
  // them, rows of six numbers one after the other); nullptr once the matrix has none left, and
  // then Prossima goes on with the overflow file.
  const std::uint8_t* RigheInMemoria(std::int64_t massimo, std::int64_t& quante);
  bool Errore() const { return errore_; }
  std::int64_t Lette() const { return lette_; }

 private:
  // The next line of the overflow file without its end; false at the end or on a failure.
  bool Riga(std::string_view& riga);

  const DepositoColonne& dep_;
  std::filesystem::path file_;
  const StratoFile& strato_;
  std::unique_ptr<LetturaFile> f_;
  std::vector<char> buf_;
  std::size_t pos_ = 0, fine_ = 0;
  bool fileAperto_ = false;
  bool errore_ = false;
  std::int32_t riga_ = 0;
  std::int64_t lette_ = 0;
};

}  // namespace zef
