#pragma once
// Text files in the program's value forms: read with LF, CR LF or CR line ends, written with
// CR LF in Windows-1252. Numbers are written " 12 " and "-3 "; values are read split by blanks
// (numbers only), commas or line ends, with quoted strings.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/ScritturaSicura.h"

namespace zef {

// The largest text file read where no smaller bound fits it.
inline constexpr std::uintmax_t kMassimoFileTesto = 512u << 20;

// An errno of a whole-file read that means the file is there but the disk would not give it.
inline bool ErroreDiLettura(int errore) {
  return errore != 0 && errore != ENOENT && errore != ENOTDIR;
}

class LettoreTesto {
 public:
  LettoreTesto() = default;
  // The whole file is read at once, through the file layer (the data folder's, so that a test's
  // faults reach it); false when it cannot be read, the text then left as it was, with the errno
  // in `numero` too when asked. Larger files than maxByte are refused, so a damaged or hostile
  // file cannot exhaust memory.
  bool Apri(const std::filesystem::path& p, std::uintmax_t maxByte, const StratoFile& strato,
            int* numero = nullptr);
  // After a failed Apri: the file is there but the disk would not give it (a missing file, or
  // one too large, reads as missing).
  bool Illeggibile() const { return ErroreDiLettura(errore_); }
  // The errno of the last Apri, 0 when none.
  int Errore() const { return errore_; }
  // Reads from text already in memory (UTF-8).
  void DaTesto(std::string testo);

  bool FineFile() const { return pos_ >= testo_.size(); }
  // A whole line without its end.
  std::optional<std::string> LeggiRiga();
  // A string value: leading blanks skipped; quoted, or up to a comma or the line end.
  std::optional<std::string> LeggiCampo();
  // A number value: up to a blank, a comma or the line end. An empty field reads as 0;
  // a field that is not a number is an error (nullopt), and the position stays after it.
  std::optional<std::int64_t> LeggiIntero();
  std::optional<double> LeggiNumero();

 private:
  std::string Token(bool fermaSuSpazio, bool* quotato);
  void SaltaDelimitatore();
  std::string testo_;
  size_t pos_ = 0;
  int errore_ = 0;
};

class ScrittoreTesto {
 public:
  void Riga(std::string_view s);
  void Numero(std::int64_t v);  // " 12 " + CR LF
  // A string value on its own line, in the form LeggiCampo reads back the same: bare when it can
  // be, else quoted. A value no form can carry (a quote together with a comma, a line end, ...)
  // is written empty so the values after it keep their place; false then.
  bool Campo(std::string_view s);
  void Testo(std::string_view s) { buf_ += s; }
  void FineRiga() { buf_ += "\r\n"; }
  const std::string& Contenuto() const { return buf_; }
  // Safe write (temporary file and rename) through the file layer, in Windows-1252.
  bool Salva(const StratoFile& strato, const std::filesystem::path& p,
             std::string* errore = nullptr, int* numero = nullptr) const;

 private:
  std::string buf_;
};

// The text of a file's bytes: Windows-1252, or UTF-8 after a byte-order mark.
std::string TestoDaFile(std::string_view byte);

// The form of s that LettoreTesto::LeggiCampo reads back as s, if there is one.
std::optional<std::string> TestoCampo(std::string_view s);

// A fixed-width field of a report line: the text cut or padded with blanks to the width.
std::string CampoFisso(std::string_view testo, std::size_t larghezza);

// " 12 " / "-3 ": the free number form of the files.
std::string TestoNumero(std::int64_t v);
// A number with the leading sign blank and no trailing blank: " 12", "-3".
std::string TestoNumeroSenzaCoda(std::int64_t v);
// A comma of a print statement: the line padded with blanks to the next 14-character zone.
void AllaZonaSeguente(std::string& riga);

// Value of the leading number of a text, locale independent, 0 when none (" .5" -> 0.5).
double ValoreIniziale(std::string_view s);

}  // namespace zef
