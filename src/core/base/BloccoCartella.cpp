#include "core/base/BloccoCartella.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

#include "core/base/CartellaDati.h"

namespace zef {

namespace {

bool StessoFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder's descriptor locked, or -1 with errno set.
int BloccaCartella(const std::filesystem::path& radice) {
  const int d = ::open(radice.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return -1;
  if (::flock(d, LOCK_EX | LOCK_NB) == 0) return d;
  const int e = errno;
  ::close(d);
  errno = e;
  return -1;
}

// Our words in the lock file, over a dead holder's.
void ScriviChi(int fd) {
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  const std::string testo = "pid " + std::to_string(::getpid()) + " su " + host + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t scritti = ::pwrite(fd, testo.data(), testo.size(), 0);
  }
}

// Who holds the folder, as it wrote itself down; a few bytes are enough.
std::string Chi(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return {};
  char testo[160] = {};
  const ssize_t n = ::pread(fd, testo, sizeof testo - 1, 0);
  ::close(fd);
  std::string chi = n > 0 ? std::string(testo, static_cast<std::size_t>(n)) : std::string();
  while (!chi.empty() && (chi.back() == '\n' || chi.back() == '\0')) chi.pop_back();
  return chi;
}

// A write refused before it starts: the folder is no longer ours.
class ScritturaRifiutata : public ScritturaSicura {
 public:
  ScritturaRifiutata() { errore_ = EBUSY; }
  bool Scrivi(std::string_view) override { return false; }
  bool Conferma() override { return false; }
};

}  // namespace

class BloccoCartella::StratoBloccato : public StratoFile {
 public:
  explicit StratoBloccato(const BloccoCartella& blocco) : blocco_(blocco) {}
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    if (!blocco_.Verifica()) return std::make_unique<ScritturaRifiutata>();
    return StratoFile::ApriScrittura(p);
  }
  std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path& p,
                                               bool accoda) const override {
    if (!blocco_.Verifica()) return std::make_unique<ScritturaRifiutata>();
    return StratoFile::ApriDiretta(p, accoda);
  }
  std::error_code SecondoNome(const std::filesystem::path& file,
                              const std::filesystem::path& nome) const override {
    if (!blocco_.Verifica()) return {EBUSY, std::generic_category()};
    return StratoFile::SecondoNome(file, nome);
  }
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    if (!blocco_.Verifica()) return {EBUSY, std::generic_category()};
    return StratoFile::Rinomina(da, a);
  }
  int CartellaNostra() const override { return blocco_.Verifica() ? 0 : EBUSY; }

 private:
  const BloccoCartella& blocco_;
};

BloccoCartella::BloccoCartella() : strato_(std::make_unique<StratoBloccato>(*this)) {}

BloccoCartella::~BloccoCartella() {
  if (file_ >= 0) ::close(file_);
  if (cartella_ >= 0) ::close(cartella_);
}

const StratoFile& BloccoCartella::Strato() const { return *strato_; }

BloccoCartella::Esito BloccoCartella::Prendi(const std::filesystem::path& radice, std::string* chi,
                                             bool conFile) {
  if (cartella_ >= 0) return Esito::Preso;
  std::string scarto;
  if (!chi) chi = &scarto;
  std::error_code ec;
  // The data folder is made; a medium's folder is the user's.
  if (conFile) std::filesystem::create_directories(radice, ec);
  const std::filesystem::path file = radice / kFileBlocco;
  // The folder itself first: a read-only one can be locked too.
  const int d = BloccaCartella(radice);
  if (d < 0) {
    const int e = errno;
    if (e == EWOULDBLOCK) {
      *chi = conFile ? Chi(file) : std::string();
      return Esito::Occupato;
    }
    *chi = "la cartella " + radice.string() + ": " + std::strerror(e) +
           ". Controllare che esista e che si possa leggere.";
    return Esito::Errore;
  }
  radice_ = radice;
  conFile_ = conFile;
  if (!conFile) {
    cartella_ = d;
    return Esito::Preso;
  }
  const auto rifiuta = [&](const std::string& perche) {
    *chi = "il file di blocco " + file.string() + " " + perche;
    ::close(d);
    return Esito::Errore;
  };
  struct stat st {};
  const bool esiste = ::lstat(file.c_str(), &st) == 0;
  if (esiste && !S_ISREG(st.st_mode))
    return rifiuta(
        "non e un file ordinario (una cartella o un collegamento): eliminarlo o rinominarlo, poi "
        "riavviare il programma.");
  if (esiste && st.st_uid != ::geteuid())
    return rifiuta(
        "appartiene a un altro utente: eliminarlo, o avviare il programma come quell'utente.");
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A lock file of ours that we cannot write would keep a dead holder's words: the folder is
  // ours now, so it is made again.
  if (fd < 0 && errno == EACCES && esiste && ::unlink(file.c_str()) == 0)
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  bool scrivibile = fd >= 0;
  // A root the program cannot write: the folder's own lock holds it, and an older copy's lock on
  // an existing file is still respected.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
      cartella_ = d;
      return Esito::Preso;
    }
  }
  if (fd < 0)
    return rifiuta(std::string("non si apre (") + std::strerror(errno) +
                   "): eliminarlo, poi riavviare il programma.");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      *chi = Chi(file);
      ::close(d);
      return Esito::Occupato;
    }
    return rifiuta(std::string("non si blocca (") + std::strerror(e) +
                   "): eliminarlo, poi riavviare il programma.");
  }
  if (scrivibile) ScriviChi(fd);
  cartella_ = d;
  file_ = fd;
  return Esito::Preso;
}

bool BloccoCartella::Verifica() const {
  const std::lock_guard<std::mutex> uno(verifica_);
  if (cartella_ < 0) return false;
  struct stat ora {
  }, nostra{};
  if (::stat(radice_.c_str(), &ora) != 0 || ::fstat(cartella_, &nostra) != 0) return false;
  if (!StessoFile(ora, nostra)) {
    // Another folder at the path: ours if no other copy holds it.
    const int d = BloccaCartella(radice_);
    if (d < 0) return false;
    ::close(cartella_);
    cartella_ = d;
    if (file_ >= 0) ::close(file_);
    file_ = -1;
  }
  if (!conFile_) return true;
  const std::filesystem::path file = radice_ / kFileBlocco;
  struct stat f {
  }, nostro{};
  if (file_ >= 0 && ::lstat(file.c_str(), &f) == 0 && ::fstat(file_, &nostro) == 0 &&
      StessoFile(f, nostro))
    return true;
  // Removed or renamed: made again, so that an older copy finds it locked and a second copy
  // reads who holds the folder.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return true;  // the folder's lock still holds
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  ScriviChi(fd);
  if (file_ >= 0) ::close(file_);
  file_ = fd;
  return true;
}

BloccoCartella::Esito ApriCartellaDati(CartellaDati& dati, BloccoCartella& blocco,
                                       std::string* messaggio) {
  const BloccoCartella::Esito e = blocco.Prendi(dati.Radice(), messaggio);
  if (e != BloccoCartella::Esito::Preso) return e;
  dati.UsaStrato(blocco.Strato());
  return dati.Prepara(messaggio) ? e : BloccoCartella::Esito::Errore;
}

}  // namespace zef
