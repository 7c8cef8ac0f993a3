#pragma once
// The columns file of a system, "kvz/<name>.cna": one column per line. Lines written from memory
// are RigaColonna (" 1  2  3  10 20 30", 18 characters); lines copied from the overflow file keep
// their own form (" 1  2  3  10  20  30 "). Readers take six numbers per column separated by
// blanks or line ends, so both forms may stand in one file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ScritturaSicura.h"
#include "core/state/DepositoColonne.h"

namespace zef {

// The six numbers, each left-aligned in a 3-character field after its sign blank.
std::string RigaColonna(const Colonna6& c);

// Length of a RigaColonna line with its CR LF.
inline constexpr std::size_t kLunghezzaRigaColonna = 20;
// Writes `quante` columns of six bytes each (as the matrix and a vector of Colonna6 hold them) as
// RigaColonna lines with CR LF into out, which has room for kLunghezzaRigaColonna per column.
void FormattaRigheColonne(const std::uint8_t* colonne, std::size_t quante, char* out);

// Reads a columns file column by column. A column is valid when its six numbers are 1..massimo
// and strictly ascending; anything else (a non-number, a number out of range, a short last
// column) marks the file as damaged.
class LettoreFileColonne {
 public:
  enum class Esito { Colonna, Fine, Danneggiato };

  LettoreFileColonne();
  ~LettoreFileColonne();
  LettoreFileColonne(const LettoreFileColonne&) = delete;
  LettoreFileColonne& operator=(const LettoreFileColonne&) = delete;

  // False when the file does not exist or cannot be read (Errore() then tells which).
  bool Apri(const std::filesystem::path& file, int massimo, const StratoFile& strato);
  void Chiudi();
  Esito Prossima(Colonna6& c);
  // Up to `quante` columns into consecutive rows of six bytes; the count read. Fewer than asked
  // means the end of the file or damage, which `esito` tells, or a stop; the rows past the count
  // read may then have been written too. Long runs are parsed on several cores
  // (ProcessoriLetturaColonne). avanza, when given, is told the count read so far as it grows,
  // while the rows after it may still be being written; false stops the read there.
  std::int64_t Prossime(std::uint8_t* righe, std::int64_t quante, Esito& esito,
                        const std::function<bool(std::int64_t)>& avanza = {});
  std::int64_t Lette() const { return lette_; }
  // The errno of a read that failed (a helper's too), 0 while none: then Danneggiato is not the
  // file's fault.
  int Errore() const { return !errore_ ? 0 : f_ ? f_->Errore() : apertura_; }

 private:
  // Next number, -1 at the end of the file, -2 on anything that is not a number.
  int Numero();
  // The next byte, EOF at the end of the file or on a read error (errore_ then set).
  int Carattere() {
    if (pos_ == fine_ && !Riempi(1)) return EOF;
    return static_cast<unsigned char>(buf_[pos_++]);
  }
  // Reads on so that at least `almeno` unread bytes wait, as far as the file has them.
  bool Riempi(std::size_t almeno);
  // A line just as RigaColonna writes it, read in one step; false leaves it to Numero.
  bool RigaFissa(std::uint8_t* c);
  // The lines from the read position on as far as they are all in RigaColonna's form, up to
  // `quante`, parsed on several cores; the count taken. The block is left empty behind them.
  std::int64_t InParallelo(std::uint8_t* righe, std::int64_t quante,
                           const std::function<bool(std::int64_t)>& avanza, bool& fermato);
  struct Squadra;
  std::unique_ptr<Squadra> squadra_;
  std::unique_ptr<LetturaFile> f_;
  int massimo_ = 90;
  std::int64_t lette_ = 0;
  std::vector<char> buf_;
  std::size_t pos_ = 0, fine_ = 0;
  std::int64_t offset_ = 0;  // of the block's end in the file
  bool errore_ = false;
  int apertura_ = 0;  // the errno of an opening that failed
};

// Cores the next long runs of LettoreFileColonne::Prossime parse their lines on: 0 (the start)
// every core the process may run on, up to eight; n >= 1 exactly n. Each core takes pieces of
// `righePezzo` lines. The columns read, the end and the damage are the same on any number of cores.
void ProcessoriLetturaColonne(int n, std::int64_t righePezzo = 4096);
// The widest parse of fixed lines the next reads may use, so that one processor can try each:
// 2 six lines per step (AVX-512), 1 two (AVX2), 0 one at a time; the processor still bounds it.
void LarghezzaRigheFisse(int n);

enum class EsitoFileColonne { Letto, Mancante, Danneggiato, Fermato };

// Reads exactly `attese` columns into colonne (replaced only on success). A file with fewer or
// more columns than that is damaged. continua(lette) is called every `passo` columns; false stops.
// `numero`, when given, is told the errno of a read the disk did not give (0 when none): then
// Mancante or Danneggiato is not the file's fault.
EsitoFileColonne LeggiFileColonne(const std::filesystem::path& file, std::int64_t attese,
                                  int massimo, std::vector<Colonna6>& colonne,
                                  const StratoFile& strato,
                                  const std::function<bool(std::int64_t)>& continua = {},
                                  std::int64_t passo = 1000, int* numero = nullptr);

// The whole file as RigaColonna lines with CR LF, written safely (temporary file and rename).
std::string TestoFileColonne(const std::vector<Colonna6>& colonne);
bool ScriviFileColonne(const StratoFile& strato, const std::filesystem::path& file,
                       const std::vector<Colonna6>& colonne, std::string* errore = nullptr);

}  // namespace zef
