#include "core/state/DepositoColonne.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace zef {

DepositoColonne::~DepositoColonne() { AbbandonaEccedenti(); }

bool DepositoColonne::Dimensiona(std::int32_t capacita) {
  dati_.reset();
  righe_ = 0;
  CapacitaColonne = 0;
  ColonneInMemoria = 0;
  if (capacita < 0) return false;
  std::size_t byte = (static_cast<std::size_t>(capacita) + 1) * 6;
  if (byte > LimiteByte) return false;
  // Zeroed: an emptied matrix reads as no columns.
  dati_.reset(static_cast<std::uint8_t*>(std::calloc(byte, 1)));
  if (!dati_) return false;
  CapacitaColonne = capacita;
  righe_ = capacita;
  return true;
}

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

bool DepositoColonne::Amplia(std::int32_t righe) {
  righe = std::min(righe, CapacitaColonne);
  if (righe <= righe_) return true;
  const std::size_t prima = (static_cast<std::size_t>(righe_) + 1) * 6;
  const std::size_t byte = (static_cast<std::size_t>(righe) + 1) * 6;
  if (byte > LimiteByte) return false;
  const std::size_t da = dati_ ? prima : 0;
  auto* p = static_cast<std::uint8_t*>(std::realloc(dati_.get(), byte));
  if (!p) return false;
  (void)dati_.release();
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

bool DepositoColonne::ApriEccedenti(const std::filesystem::path& file) {
  AbbandonaEccedenti();
  ColonneEccedenti = 0;
  byteScritti_ = 0;
  ErroreEccedenti = 0;
  file_ = std::fopen(file.c_str(), "wb");
  if (!file_) {
    ErroreEccedenti = NumeroErroreFile(errno);
    return false;
  }
  // Lines are short; a large buffer keeps the write calls few.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  return true;
}

bool DepositoColonne::Scrivi(const char* p, std::size_t n) {
  if (!file_) {
    ErroreEccedenti = 52;  // bad file number
    return false;
  }
  if (byteScritti_ + n > LimiteByteEccedenti) {
    ErroreEccedenti = 61;
    return false;
  }
  errno = 0;
  if (std::fwrite(p, 1, n, file_) != n) {
    ErroreEccedenti = NumeroErroreFile(errno ? errno : EIO);
    return false;
  }
  byteScritti_ += n;
  return true;
}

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
  if (!file_) return true;
  errno = 0;
  bool ok = std::fflush(file_) == 0;
  int err = errno;
  if (std::fclose(file_) != 0 && ok) {
    ok = false;
    err = errno;
  }
  file_ = nullptr;
  if (!ok) ErroreEccedenti = NumeroErroreFile(err ? err : EIO);
  return ok;
}

void DepositoColonne::AbbandonaEccedenti() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool SvuotaFileEccedenti(const std::filesystem::path& file, int* errore) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    if (errore) *errore = NumeroErroreFile(errno);
    return false;
  }
  if (std::fclose(f) != 0) {
    if (errore) *errore = NumeroErroreFile(errno);
    return false;
  }
  return true;
}

SequenzaColonne::SequenzaColonne(const DepositoColonne& deposito,
                                 const std::filesystem::path& fileEccedenti)
    : dep_(deposito), file_(fileEccedenti) {}

SequenzaColonne::~SequenzaColonne() {
  if (f_) std::fclose(f_);
}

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
  if (riga_ < dep_.ColonneInMemoria && riga_ < dep_.RigheAllocate()) {
    const std::uint8_t* r = dep_.Riga(++riga_);
    std::copy(r, r + 6, col.begin());
    ++lette_;
    return true;
  }
  if (!fileAperto_) {
    fileAperto_ = true;
    f_ = std::fopen(file_.c_str(), "rb");
  }
  if (!f_) return false;  // no overflow file: nothing beyond the matrix
  // Six numbers per line; blank lines are skipped, anything else is a damaged file.
  char buf[256];
  while (std::fgets(buf, sizeof buf, f_)) {
    std::size_t len = std::strlen(buf);
    if (len == sizeof buf - 1 && buf[len - 1] != '\n') {
      errore_ = true;
      return false;
    }
    int letti = 0;
    const char* p = buf;
    bool vuota = true;
    while (*p) {
      while (*p == ' ' || *p == '\t' || *p == ',' || *p == '\r' || *p == '\n') ++p;
      if (!*p) break;
      vuota = false;
      if (*p < '0' || *p > '9' || letti == 6) {
        errore_ = true;
        return false;
      }
      int v = 0;
      while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        if (v > 90) {
          errore_ = true;
          return false;
        }
        ++p;
      }
      col[letti++] = static_cast<std::uint8_t>(v);
    }
    if (vuota) continue;
    bool crescente = letti == 6 && col[0] >= 1;
    for (int i = 1; i < letti && crescente; ++i) crescente = col[i] > col[i - 1];
    if (!crescente) {
      errore_ = true;
      return false;
    }
    ++lette_;
    return true;
  }
  if (std::ferror(f_)) errore_ = true;
  return false;
}

}  // namespace zef
