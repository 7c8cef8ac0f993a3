/*
 * Keeps six-number columns in a memory matrix and writes those beyond it to an overflow text file,
 * then reads both back as one sequence. DepositoColonne owns the matrix and the file being
 * written: ApriEccedenti comes first, ScriviEccedente adds lines, and ChiudiEccedenti confirms
 * them. SequenzaColonne walks the matrix rows and then the lines of the file. Its read errors are
 * sticky: after one, no further column is given.
 */
#include "core/state/DepositoColonne.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

namespace zef {

DepositoColonne::~DepositoColonne() { AbbandonaEccedenti(); }

bool DepositoColonne::Dimensiona(std::int32_t capacita) {
  dati_.reset();
  righe_ = 0;
  CapacitaColonne = 0;
  ColonneInMemoria = 0;
  if (capacita < 0) return false;
  // Six bytes per row plus one extra row, since columns are numbered from 1: a capacity of 10
  // takes 66 bytes. Widening before the addition keeps the largest capacity from overflowing.
  std::size_t byte = (static_cast<std::size_t>(capacita) + 1) * 6;
  if (byte > LimiteByte) return false;
  // Zeroed: an emptied matrix reads as no columns.
  dati_.reset(static_cast<std::uint8_t*>(std::calloc(byte, 1)));
  if (!dati_) return false;
  CapacitaColonne = capacita;
  righe_ = capacita;
  return true;
}

// Allocates just the rows a run expects, never more than CapacitaColonne, which stays as it was
// even when the allocation fails. Amplia can add rows later, up to that same capacity. The columns
// held before are lost.
bool DepositoColonne::DimensionaPerSviluppo(std::int64_t righe) {
  const std::int32_t capacita = CapacitaColonne;
  const std::int32_t n = static_cast<std::int32_t>(std::clamp<std::int64_t>(righe, 0, capacita));
  dati_.reset();
  righe_ = 0;
  ColonneInMemoria = 0;
  std::size_t byte = (static_cast<std::size_t>(n) + 1) * 6;
  if (byte > LimiteByte) return false;
  dati_.reset(static_cast<std::uint8_t*>(std::calloc(byte, 1)));
  if (!dati_) return false;
  righe_ = n;
  return true;
}

// Grows the matrix and keeps its rows; it never shrinks it. On failure the old block and its row
// count remain valid.
bool DepositoColonne::Amplia(std::int32_t righe) {
  righe = std::min(righe, CapacitaColonne);
  if (righe <= righe_) return true;
  const std::size_t prima = (static_cast<std::size_t>(righe_) + 1) * 6;
  const std::size_t byte = (static_cast<std::size_t>(righe) + 1) * 6;
  if (byte > LimiteByte) return false;
  // With no block yet, realloc acts as malloc and the zeroing below must start at byte 0.
  // Otherwise only the new tail is cleared: from 10 to 20 rows, bytes 66 to 125.
  const std::size_t da = dati_ ? prima : 0;
  auto* p = static_cast<std::uint8_t*>(std::realloc(dati_.get(), byte));
  if (!p) return false;
  (void)dati_.release();
  // realloc has already disposed of the old block, so the pointer had to be released first; a
  // plain reset would free it a second time.
  dati_.reset(p);
  std::memset(p + da, 0, byte - da);
  righe_ = righe;
  return true;
}

void DepositoColonne::Libera() {
  dati_.reset();
  righe_ = 0;
  CapacitaColonne = 0;
  ColonneInMemoria = 0;
}

// Turns an errno into the program's own error number; an errno not listed gives 75.
int NumeroErroreFile(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 61;
    case EACCES:
    case EPERM:
    case EROFS:
      return 70;
    case ENOENT:
    case ENOTDIR:
      return 76;
    case EIO:
      return 57;
    default:
      return 75;
  }
}

bool DepositoColonne::ApriEccedenti(const std::filesystem::path& file, const StratoFile& strato) {
  AbbandonaEccedenti();
  ColonneEccedenti = 0;
  byteScritti_ = 0;
  ErroreEccedenti = 0;
  erroreRinviato_ = 0;
  file_ = strato.ApriDiretta(file, false);
  if (const int e = file_->Errore()) {
    file_.reset();
    // A folder that refuses writes still takes a run that fits the matrix: the refusal is told
    // by the first column that needs the file.
    if (e == EACCES || e == EPERM || e == EROFS) {
      // Success is reported with no file open; Scrivi gives this stored number if a column does
      // overflow.
      erroreRinviato_ = NumeroErroreFile(e);
      return true;
    }
    ErroreEccedenti = NumeroErroreFile(e);
    return false;
  }
  return true;
}

bool DepositoColonne::Scrivi(const char* p, std::size_t n) {
  if (!file_) {
    ErroreEccedenti = erroreRinviato_ ? erroreRinviato_ : 52;  // 52: bad file number
    return false;
  }
  // Checked before writing, so a refused line leaves no part of itself in the file. The number is
  // the same as for a full disk.
  if (byteScritti_ + n > LimiteByteEccedenti) {
    ErroreEccedenti = 61;
    return false;
  }
  if (!file_->Scrivi(std::string_view(p, n))) {
    ErroreEccedenti = NumeroErroreFile(file_->Errore() ? file_->Errore() : EIO);
    return false;
  }
  byteScritti_ += n;
  return true;
}

// Writes one column as a text line, and counts it only once the whole line has been accepted. The
// buffer fits the worst case: two blanks and three digits for each of six numbers, plus the line
// end, 32 bytes.
bool DepositoColonne::ScriviEccedente(const std::uint8_t* col) {
  // " 3 " per number: the sign blank, the digits, a trailing blank.
  char riga[6 * 5 + 2];
  std::size_t n = 0;
  for (int i = 0; i < 6; ++i) {
    unsigned v = col[i];
    riga[n++] = ' ';
    if (v >= 100) riga[n++] = static_cast<char>('0' + v / 100);
    if (v >= 10) riga[n++] = static_cast<char>('0' + (v / 10) % 10);
    riga[n++] = static_cast<char>('0' + v % 10);
    riga[n++] = ' ';
  }
  riga[n++] = '\r';
  riga[n++] = '\n';
  if (!Scrivi(riga, n)) return false;
  ++ColonneEccedenti;
  return true;
}

bool DepositoColonne::ChiudiEccedenti() {
  // No open file is a success, also after a postponed refusal: a run that fitted the matrix never
  // needed one.
  if (!file_) return true;
  const bool ok = file_->Conferma();
  // The errno must be taken before the reset destroys the file object.
  const int err = file_->Errore();
  file_.reset();
  if (!ok) ErroreEccedenti = NumeroErroreFile(err ? err : EIO);
  return ok;
}

void DepositoColonne::AbbandonaEccedenti() {
  file_.reset();
  erroreRinviato_ = 0;
}

bool SvuotaFileEccedenti(const std::filesystem::path& file, int* errore, const StratoFile& strato) {
  // Nothing is written between opening and confirming. The caller may pass a null errore, and it
  // is set only on failure.
  const std::unique_ptr<ScritturaSicura> w = strato.ApriDiretta(file, false);
  if (!w->Conferma()) {
    if (errore) *errore = NumeroErroreFile(w->Errore() ? w->Errore() : EIO);
    return false;
  }
  return true;
}

SequenzaColonne::SequenzaColonne(const DepositoColonne& deposito,
                                 const std::filesystem::path& fileEccedenti,
                                 const StratoFile& strato)
    : dep_(deposito), file_(fileEccedenti), strato_(strato) {}

SequenzaColonne::~SequenzaColonne() = default;

// Gives the next line without its newline, refilling the block as needed. The view points into
// buf_, so it holds only until the next call, which may move the bytes. False means the end or a
// read error, told apart by errore_.
bool SequenzaColonne::Riga(std::string_view& riga) {
  for (;;) {
    const char* inizio = buf_.data() + pos_;
    const auto* a_capo =
        pos_ < fine_ ? static_cast<const char*>(std::memchr(inizio, '\n', fine_ - pos_)) : nullptr;
    if (a_capo) {
      riga = std::string_view(inizio, static_cast<std::size_t>(a_capo - inizio));
      pos_ += riga.size() + 1;
      return true;
    }
    if (!f_) {
      // The end: what is left is the last line.
      if (pos_ == fine_) return false;
      riga = std::string_view(inizio, fine_ - pos_);
      pos_ = fine_;
      return true;
    }
    // The unread tail moves to the front of the block.
    std::memmove(buf_.data(), inizio, fine_ - pos_);
    fine_ -= pos_;
    pos_ = 0;
    if (fine_ == buf_.size()) {
      // A line longer than any the program writes: found damaged by the caller.
      riga = std::string_view(buf_.data(), fine_);
      pos_ = fine_;
      return true;
    }
    const std::size_t chiesti = buf_.size() - fine_;
    const std::size_t n = f_->Leggi(buf_.data() + fine_, chiesti);
    fine_ += n;
    // A short read is either an error or the end of the file. At the end the file is closed and
    // the loop goes round again for the lines still in the block.
    if (n < chiesti) {
      if (f_->Errore()) {
        errore_ = true;
        return false;
      }
      f_.reset();
    }
  }
}

// Hands out matrix rows in blocks without copying: with 10 rows and a massimo of 4 it gives 4, 4,
// 2, then null. It moves the same position as Prossima, so the two can be mixed; the overflow file
// is reached through Prossima alone.
const std::uint8_t* SequenzaColonne::RigheInMemoria(std::int64_t massimo, std::int64_t& quante) {
  quante = 0;
  const std::int32_t fino = std::min(dep_.ColonneInMemoria, dep_.RigheAllocate());
  if (errore_ || riga_ >= fino || massimo <= 0) return nullptr;
  quante = std::min<std::int64_t>(massimo, fino - riga_);
  const std::uint8_t* r = dep_.Riga(riga_ + 1);
  riga_ += static_cast<std::int32_t>(quante);
  lette_ += quante;
  return r;
}

bool SequenzaColonne::Prossima(Colonna6& col) {
  if (errore_) return false;
  // Matrix rows come first and are handed over as stored; the checks below apply to file lines
  // only.
  if (riga_ < dep_.ColonneInMemoria && riga_ < dep_.RigheAllocate()) {
    const std::uint8_t* r = dep_.Riga(++riga_);
    std::copy(r, r + 6, col.begin());
    ++lette_;
    return true;
  }
  if (!fileAperto_) {
    // Set before the attempt, so the file is looked for only once.
    fileAperto_ = true;
    std::error_code ec;
    // No overflow file: nothing beyond the matrix.
    if (!std::filesystem::exists(file_, ec)) return false;
    f_ = strato_.ApriLettura(file_);
    if (f_->Errore()) {
      f_.reset();
      errore_ = true;
      return false;
    }
    buf_.resize(1 << 16);
  }
  // Six numbers per line; blank lines are skipped, anything else is a damaged file.
  std::string_view riga;
  while (Riga(riga)) {
    // No line the program writes comes near this.
    if (riga.size() >= 255) {
      errore_ = true;
      return false;
    }
    // A line ends at a NUL byte, as a C string does.
    riga = riga.substr(0, std::min(riga.size(), riga.find('\0')));
    int letti = 0;
    const char* p = riga.data();
    const char* const fine = p + riga.size();
    bool vuota = true;
    while (p < fine) {
      while (p < fine && (*p == ' ' || *p == '\t' || *p == ',' || *p == '\r')) ++p;
      if (p == fine) break;
      vuota = false;
      if (*p < '0' || *p > '9' || letti == 6) {
        errore_ = true;
        return false;
      }
      int v = 0;
      while (p < fine && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        // Checked at each digit, so a long run of digits stops before v can overflow.
        if (v > 90) {
          errore_ = true;
          return false;
        }
        ++p;
      }
      col[letti++] = static_cast<std::uint8_t>(v);
    }
    if (vuota) continue;
    // Strictly rising from at least 1 rules out zeros, duplicates and wrong order, and a line with
    // fewer than six numbers fails too. On failure col may already hold part of the bad line.
    bool crescente = letti == 6 && col[0] >= 1;
    for (int i = 1; i < letti && crescente; ++i) crescente = col[i] > col[i - 1];
    if (!crescente) {
      errore_ = true;
      return false;
    }
    ++lette_;
    return true;
  }
  return false;
}

}  // namespace zef
