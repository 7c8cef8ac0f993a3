#include "core/base/ScritturaSicura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "core/base/FileTesto.h"

namespace zef {

namespace {

// mkstemp's six replaced characters.
constexpr std::string_view kSegnaposto = ".XXXXXX";

// Writes through a stdio stream; large blocks, as the columns file is written a line at a time.
class ScritturaFlusso : public ScritturaSicura {
 public:
  bool Scrivi(std::string_view byte) override {
    if (errore_ || !f_) return false;
    errno = 0;
    if (std::fwrite(byte.data(), 1, byte.size(), f_) != byte.size()) errore_ = errno ? errno : EIO;
    return errore_ == 0;
  }

 protected:
  void Bufferizza() { std::setvbuf(f_, nullptr, _IOFBF, 1 << 20); }
  std::FILE* f_ = nullptr;
};

class ScritturaSuDisco : public ScritturaFlusso {
 public:
  // The rename and the folder's sync go through `strato`, which may watch them.
  ScritturaSuDisco(const std::filesystem::path& p, const StratoFile& strato)
      : strato_(strato),
        file_(p),
        temporaneo_(
            (p.parent_path() / ("." + p.filename().string() + std::string(kSegnaposto))).string()) {
    const int fd = mkstemp(temporaneo_.data());
    if (fd < 0) {
      errore_ = errno;
      return;
    }
    f_ = fdopen(fd, "wb");
    if (!f_) {
      errore_ = errno;
      ::close(fd);
      ::unlink(temporaneo_.c_str());
      return;
    }
    Bufferizza();
  }
  ~ScritturaSuDisco() override {
    if (f_) {
      std::fclose(f_);
      ::unlink(temporaneo_.c_str());
    }
  }
  bool Conferma() override {
    if (errore_ || !f_) return false;
    errno = 0;
    if (std::fflush(f_) != 0) errore_ = errno ? errno : EIO;
    // mkstemp makes the file 0600. FAT and exFAT keep no modes and may refuse to set one.
    const int modo = errore_ ? 0 : strato_.ApriAiLettori(fileno(f_));
    if (modo != 0 && modo != EPERM && modo != ENOTSUP && modo != EINVAL) errore_ = modo;
    if (errore_ == 0 && ::fsync(fileno(f_)) != 0) errore_ = errno ? errno : EIO;
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0 && errore_ == 0) errore_ = errno ? errno : EIO;
    if (errore_ == 0) errore_ = strato_.Rinomina(temporaneo_, file_).value();
    if (errore_ != 0) ::unlink(temporaneo_.c_str());
    // Until the folder is synced a power cut can bring the old file back.
    if (errore_ == 0) strato_.SincronizzaCartella(file_.parent_path());
    return errore_ == 0;
  }

 private:
  const StratoFile& strato_;
  std::filesystem::path file_;
  std::string temporaneo_;
};

class LetturaSuDisco : public LetturaFile {
 public:
  explicit LetturaSuDisco(const std::filesystem::path& p)
      : fd_(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) errore_ = errno ? errno : EIO;
  }
  ~LetturaSuDisco() override {
    if (fd_ >= 0) ::close(fd_);
  }
  std::size_t Leggi(char* byte, std::size_t n) override {
    return Tutti(n, [&](std::size_t letti) { return ::read(fd_, byte + letti, n - letti); });
  }
  std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) override {
    return Tutti(n, [&](std::size_t letti) {
      return ::pread(fd_, byte + letti, n - letti,
                     static_cast<off_t>(da) + static_cast<off_t>(letti));
    });
  }
  bool Posiziona(std::int64_t da) override {
    if (fd_ < 0 || ::lseek(fd_, static_cast<off_t>(da), SEEK_SET) < 0) {
      Guasto(fd_ < 0 ? EBADF : errno);
      return false;
    }
    return true;
  }

 private:
  // The n bytes, over as many calls as it takes; fewer only at the end or on an error.
  template <class Leggi>
  std::size_t Tutti(std::size_t n, Leggi leggi) {
    std::size_t letti = 0;
    while (fd_ >= 0 && letti < n) {
      const ssize_t k = leggi(letti);
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) Guasto(errno);
      if (k <= 0) break;
      letti += static_cast<std::size_t>(k);
    }
    return letti;
  }
  void Guasto(int e) {
    int nessuno = 0;
    errore_.compare_exchange_strong(nessuno, e ? e : EIO);
  }
  int fd_;
};

class DirettaSuDisco : public ScritturaFlusso {
 public:
  DirettaSuDisco(const std::filesystem::path& p, bool accoda) {
    errno = 0;
    f_ = std::fopen(p.c_str(), accoda ? "ab" : "wb");
    if (!f_) {
      errore_ = errno ? errno : EIO;
      return;
    }
    Bufferizza();
  }
  ~DirettaSuDisco() override {
    if (f_) std::fclose(f_);
  }
  bool Conferma() override {
    if (!f_) return errore_ == 0;
    errno = 0;
    if (std::fflush(f_) != 0 && errore_ == 0) errore_ = errno ? errno : EIO;
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0 && errore_ == 0) errore_ = errno ? errno : EIO;
    return errore_ == 0;
  }
};

// std::tmpfile's file, written and read by its descriptor: writes go to its end, and pread
// leaves the offset there.
class AnonimoSuDisco : public FileAnonimo {
 public:
  AnonimoSuDisco() {
    errno = 0;
    f_ = std::tmpfile();
    if (!f_) errore_ = errno ? errno : EIO;
  }
  ~AnonimoSuDisco() override {
    if (f_) std::fclose(f_);
  }
  AnonimoSuDisco(const AnonimoSuDisco&) = delete;
  AnonimoSuDisco& operator=(const AnonimoSuDisco&) = delete;
  bool Accoda(std::string_view byte) override {
    if (errore_ || !f_) return false;
    std::size_t scritti = 0;
    while (scritti < byte.size()) {
      const ssize_t k = ::write(fileno(f_), byte.data() + scritti, byte.size() - scritti);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        errore_ = k < 0 && errno ? errno : EIO;
        return false;
      }
      scritti += static_cast<std::size_t>(k);
    }
    return true;
  }
  std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) override {
    std::size_t letti = 0;
    while (errore_ == 0 && f_ && letti < n) {
      const ssize_t k = ::pread(fileno(f_), byte + letti, n - letti,
                                static_cast<off_t>(da) + static_cast<off_t>(letti));
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) errore_ = errno ? errno : EIO;
      if (k <= 0) break;
      letti += static_cast<std::size_t>(k);
    }
    return letti;
  }

 private:
  std::FILE* f_ = nullptr;
};

}  // namespace

std::unique_ptr<ScritturaSicura> StratoFile::ApriScrittura(const std::filesystem::path& p) const {
  return std::make_unique<ScritturaSuDisco>(p, *this);
}

int StratoFile::ApriAiLettori(int descrittore) const {
  return ::fchmod(descrittore, 0644) == 0 ? 0 : errno;
}

std::unique_ptr<LetturaFile> StratoFile::ApriLettura(const std::filesystem::path& p) const {
  return std::make_unique<LetturaSuDisco>(p);
}

std::unique_ptr<ScritturaSicura> StratoFile::ApriDiretta(const std::filesystem::path& p,
                                                         bool accoda) const {
  return std::make_unique<DirettaSuDisco>(p, accoda);
}

std::error_code StratoFile::SecondoNome(const std::filesystem::path& file,
                                        const std::filesystem::path& nome) const {
  std::error_code ec;
  std::filesystem::create_hard_link(file, nome, ec);
  return ec;
}

std::error_code StratoFile::Rinomina(const std::filesystem::path& da,
                                     const std::filesystem::path& a) const {
  std::error_code ec;
  std::filesystem::rename(da, a, ec);
  return ec;
}

std::unique_ptr<FileAnonimo> StratoFile::ApriAnonimo() const {
  return std::make_unique<AnonimoSuDisco>();
}

std::error_code StratoFile::Rimuovi(const std::filesystem::path& p) const {
  std::error_code ec;
  std::filesystem::remove(p, ec);
  return ec;
}

std::error_code StratoFile::SincronizzaFile(const std::filesystem::path& p) const {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  const int esito = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  return esito == 0 ? std::error_code() : std::error_code(e, std::generic_category());
}

std::error_code StratoFile::SincronizzaCartella(const std::filesystem::path& cartella) const {
  const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  const int esito = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  return esito == 0 ? std::error_code() : std::error_code(e, std::generic_category());
}

const StratoFile& StratoDisco() {
  static const StratoFile disco;
  return disco;
}

bool ScriviFileSicuro(const StratoFile& strato, const std::filesystem::path& p,
                      std::string_view byte, std::string* errore, int* numero) {
  const std::unique_ptr<ScritturaSicura> w = strato.ApriScrittura(p);
  const bool ok = w->Scrivi(byte) && w->Conferma();
  if (!ok && errore) *errore = std::strerror(w->Errore());
  if (!ok && numero) *numero = w->Errore() ? w->Errore() : EIO;
  return ok;
}

namespace {

namespace fs = std::filesystem;

// The bytes of `da` in a new file `a`, synced: a kept copy where the folder allows no second
// name. On a failure `a` may be left half written.
std::error_code CopiaSincronizzata(const StratoFile& strato, const fs::path& da, const fs::path& a,
                                   bool* lettura = nullptr) {
  const auto errore = [](int e) { return std::error_code(e ? e : EIO, std::generic_category()); };
  // `lettura`: the error, if any, is one of reading `da`.
  const auto letto = [&](int e) {
    if (lettura) *lettura = true;
    return errore(e);
  };
  const std::unique_ptr<LetturaFile> r = strato.ApriLettura(da);
  if (r->Errore()) return letto(r->Errore());
  const std::unique_ptr<ScritturaSicura> w = strato.ApriDiretta(a, false);
  std::string blocco(std::size_t{1} << 16, '\0');
  for (;;) {
    const std::size_t n = r->Leggi(blocco.data(), blocco.size());
    if (r->Errore()) return letto(r->Errore());
    if (n > 0 && !w->Scrivi(std::string_view(blocco.data(), n))) break;
    if (n < blocco.size()) break;
  }
  if (!w->Conferma()) return errore(w->Errore());
  return strato.SincronizzaFile(a);
}

fs::path Copia(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".prima");
}

// A set may hold files of a sibling folder of the marker's (the archive of draws and the system
// made from it): those are named "../<folder>/<file>" in the marker.
constexpr std::string_view kCartellaSorella = "../";

bool ComponenteSicura(std::string_view c) {
  return !c.empty() && c != "." && c != ".." && c.find('/') == std::string_view::npos &&
         c.find('\0') == std::string_view::npos;
}

bool InSorella(std::string_view nome) { return nome.rfind(kCartellaSorella, 0) == 0; }

// The marker's name for a file of the set, empty for a file outside the marker's folder and its
// siblings.
std::string NomeVoce(const fs::path& cartella, const fs::path& file) {
  if (file.parent_path() == cartella) return file.filename().string();
  if (file.parent_path().parent_path() != cartella.parent_path()) return {};
  return std::string(kCartellaSorella) + file.parent_path().filename().string() + "/" +
         file.filename().string();
}

fs::path FileVoce(const fs::path& cartella, const std::string& nome) {
  return InSorella(nome) ? cartella.parent_path() / nome.substr(kCartellaSorella.size())
                         : cartella / nome;
}

// The kept copy of a file of the set. A sibling's stays beside the marker, so that the clean-up
// of its own folder, which knows no marker of another, leaves it; ".." is in no name a user gives,
// and FAT takes it. `vecchio`: the name an earlier version gave it, with a ':' FAT refuses.
fs::path CopiaVoce(const fs::path& cartella, const std::string& nome, bool vecchio = false) {
  if (!InSorella(nome)) return Copia(cartella / nome);
  std::string piatto = nome.substr(kCartellaSorella.size());
  piatto.replace(piatto.find('/'), 1, vecchio ? ":" : "..");
  return cartella / ("." + piatto + ".prima");
}

// The kept copy on disk: today's name, else the one a save of an earlier version left.
fs::path CopiaTenuta(const fs::path& cartella, const std::string& nome) {
  fs::path copia = CopiaVoce(cartella, nome);
  std::error_code ec;
  if (!InSorella(nome) || fs::exists(copia, ec)) return copia;
  const fs::path vecchia = CopiaVoce(cartella, nome, true);
  return fs::exists(vecchia, ec) ? vecchia : copia;
}

constexpr std::string_view kPrefissoMarcatore = ".salvataggio.";

// The marker of the set whose first file is `primo`, named by a hash of the name so that it is
// no longer than any other file of the folder.
fs::path Marcatore(const fs::path& primo) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : primo.filename().string()) h = (h ^ c) * 1099511628211ull;
  char esa[17];
  std::snprintf(esa, sizeof esa, "%016llx", static_cast<unsigned long long>(h));
  return primo.parent_path() / (std::string(kPrefissoMarcatore) + esa);
}

constexpr std::string_view kPrefissoControllo = ".controllo.";

// The check values of the set whose first file is `primo`, beside its marker and named by the
// same hash: one more file of the set, so that putting the old set back brings its old one too.
fs::path Controllo(const fs::path& primo) {
  const std::string m = Marcatore(primo).filename().string();
  return primo.parent_path() /
         (std::string(kPrefissoControllo) + m.substr(kPrefissoMarcatore.size()));
}

// A name a marker or a check file may give: a file of their folder, or of a sibling where
// `sorelle` allows it (on a removable medium the sibling is not the program's).
bool NomeDelloInsieme(const std::string& nome, bool sorelle) {
  if (!sorelle || !InSorella(nome)) return ComponenteSicura(nome);
  const std::string_view resto = std::string_view(nome).substr(kCartellaSorella.size());
  const std::size_t barra = resto.find('/');
  return barra != std::string_view::npos && ComponenteSicura(resto.substr(0, barra)) &&
         ComponenteSicura(resto.substr(barra + 1));
}

// FNV-1a of a file's bytes; nullopt for no file, and `errore` set for one that could not be read.
std::optional<std::uint64_t> Impronta(const StratoFile& strato, const fs::path& file, int& errore) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const std::unique_ptr<LetturaFile> r = strato.ApriLettura(file);
  if ((errore = r->Errore())) return std::nullopt;
  std::uint64_t h = 14695981039346656037ull;
  std::string blocco(std::size_t{1} << 16, '\0');
  for (;;) {
    const std::size_t n = r->Leggi(blocco.data(), blocco.size());
    if ((errore = r->Errore())) return std::nullopt;
    for (std::size_t i = 0; i < n; ++i)
      h = (h ^ static_cast<unsigned char>(blocco[i])) * 1099511628211ull;
    if (n < blocco.size()) break;
  }
  return h;
}

// A line "<16 hex digits> <file>" for each file, "- <file>" for one not there; nullopt (its errno
// in `errore`) when one could not be read.
std::optional<std::string> TestoControllo(const StratoFile& strato, const fs::path& cartella,
                                          const std::vector<std::string>& nomi, int& errore,
                                          fs::path* nonLetto = nullptr) {
  std::string t;
  for (const std::string& nome : nomi) {
    const auto h = Impronta(strato, FileVoce(cartella, nome), errore);
    if (errore && nonLetto) *nonLetto = FileVoce(cartella, nome);
    if (errore) return std::nullopt;
    char esa[17] = "-";
    if (h) std::snprintf(esa, sizeof esa, "%016llx", static_cast<unsigned long long>(*h));
    t += std::string(esa) + " " + nome + "\n";
  }
  return t;
}

// The files a check file names; nullopt for one that is not a check file (damaged, or naming a
// file outside the set's folders).
std::optional<std::vector<std::string>> NomiControllo(std::string_view testo, bool sorelle) {
  std::vector<std::string> nomi;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    const std::size_t fine = testo.find('\n', inizio), spazio = testo.find(' ', inizio);
    if (fine == std::string_view::npos || spazio >= fine) return std::nullopt;
    std::string nome(testo.substr(spazio + 1, fine - spazio - 1));
    if (!NomeDelloInsieme(nome, sorelle)) return std::nullopt;
    nomi.push_back(std::move(nome));
    inizio = fine + 1;
  }
  if (nomi.empty()) return std::nullopt;
  return nomi;
}

// Whether every kept copy of the set on disk holds its file's bytes: a save killed before its
// marker was written, which changed nothing.
bool CopieComeIFile(const StratoFile& strato, const fs::path& cartella,
                    const std::vector<std::string>& nomi) {
  std::error_code ec;
  for (const std::string& nome : nomi) {
    const fs::path copia = CopiaTenuta(cartella, nome), file = FileVoce(cartella, nome);
    if (!fs::exists(copia, ec) || fs::equivalent(copia, file, ec)) continue;
    int errore = 0;
    const auto a = Impronta(strato, copia, errore);
    const auto b = errore ? std::nullopt : Impronta(strato, file, errore);
    if (errore || !a || a != b) return false;
  }
  return true;
}

// Whether the files `nomi` of a set may be a mix: a save of it never ended (its marker is there,
// or kept copies are) and they are not the files whose check values its last save wrote. A set
// with no check values (saved by an earlier version, or copied without them) is as it always
// was; damaged ones tell nothing, so the set stays in doubt. A check file or a file of the set
// that the disk would not give leaves it in doubt too, and goes to `nonLetto`.
bool InDubbio(const StratoFile& strato, const fs::path& cartella,
              const std::vector<std::string>& nomi, bool sorelle,
              FileNonLeggibile* nonLetto = nullptr) {
  std::error_code ec;
  const fs::path primo = FileVoce(cartella, nomi.front());
  const bool marcatore = fs::exists(Marcatore(primo), ec);
  const bool copie = std::any_of(nomi.begin(), nomi.end(), [&](const std::string& n) {
    return fs::exists(CopiaTenuta(cartella, n), ec);
  });
  const fs::path controllo = Controllo(primo);
  if ((!marcatore && !copie) || !fs::exists(fs::symlink_status(controllo, ec))) return false;
  if (!marcatore && CopieComeIFile(strato, cartella, nomi)) return false;
  int errore = 0;
  const auto testo = LeggiFileIntero(controllo, 1 << 16, strato, &errore);
  if (!testo && errore != 0 && errore != ENOENT && nonLetto) *nonLetto = {controllo, errore};
  const auto scritti = testo ? NomiControllo(*testo, sorelle) : std::nullopt;
  if (!scritti) return true;
  for (const std::string& n : nomi)
    if (std::find(scritti->begin(), scritti->end(), n) == scritti->end()) return true;
  fs::path file;
  const auto ora = TestoControllo(strato, cartella, *scritti, errore, &file);
  if (!ora && nonLetto) *nonLetto = {file, errore};
  return ora != *testo;
}

struct Voce {
  bool esisteva;
  std::string nome;
};

// Syncs each folder of the set once: the sibling folders first, the marker's last.
void SincronizzaCartelle(const StratoFile& strato, const fs::path& cartella,
                         const std::vector<Voce>& voci) {
  std::vector<fs::path> fatte;
  for (const Voce& v : voci) {
    const fs::path c = FileVoce(cartella, v.nome).parent_path();
    if (c == cartella || std::find(fatte.begin(), fatte.end(), c) != fatte.end()) continue;
    strato.SincronizzaCartella(c);
    fatte.push_back(c);
  }
  strato.SincronizzaCartella(cartella);
}

// The marker's lines "1 <file>" (an old file kept aside) or "0 <file>" (none was there), after
// a first line "# <token>" that tells one save's marker from another's; nullopt for anything else.
// Files of a sibling folder only where `sorelle` allows them: on a removable medium the sibling is
// not the program's.
std::optional<std::vector<Voce>> LeggiMarcatore(const fs::path& marcatore, bool sorelle = false) {
  // The save's own bookkeeping, read from the disk as the start-up's clean-up reads it: a fault
  // a test injects in the files it saves must not make the old set and the new one a mix.
  const auto testo = LeggiFileIntero(marcatore, 1 << 16, StratoDisco());
  if (!testo) return std::nullopt;
  std::vector<Voce> voci;
  std::size_t inizio = 0;
  while (inizio < testo->size()) {
    const std::size_t fine = testo->find('\n', inizio);
    if (fine == std::string::npos) return std::nullopt;
    const std::string_view riga(testo->data() + inizio, fine - inizio);
    const bool prima = inizio == 0;
    inizio = fine + 1;
    if (prima && riga.rfind("# ", 0) == 0) continue;
    if (riga.size() < 3 || (riga[0] != '0' && riga[0] != '1') || riga[1] != ' ')
      return std::nullopt;
    const std::string nome(riga.substr(2));
    if (!NomeDelloInsieme(nome, sorelle)) return std::nullopt;
    voci.push_back({riga[0] == '1', nome});
  }
  if (voci.empty()) return std::nullopt;
  return voci;
}

// The name a kept copy passes through on its way back: never needed once RimettiCopia ends, so
// one that a failed removal left goes at the next start.
constexpr std::string_view kPassaggio = ".rip";

// The kept copy back under the file's name; the copy stays until the marker is gone, so that a
// kill in the middle can do it again.
bool RimettiCopia(const StratoFile& strato, const fs::path& copia, const fs::path& file) {
  const fs::path passaggio =
      file.parent_path() / ("." + file.filename().string() + std::string(kPassaggio));
  strato.Rimuovi(passaggio);
  // A copy's bytes are on disk before its name replaces the file's.
  if (strato.SecondoNome(copia, passaggio) && CopiaSincronizzata(strato, copia, passaggio)) {
    strato.Rimuovi(passaggio);
    return false;
  }
  const bool ok = !strato.Rinomina(passaggio, file);
  // Onto a name of the same file the rename does nothing and the second name stays.
  strato.Rimuovi(passaggio);
  return ok;
}

// The old set back, the marker and the copies removed; false (nothing touched) when a kept copy
// is missing.
bool RimettiInsieme(const StratoFile& strato, const fs::path& cartella,
                    const std::vector<Voce>& voci, const fs::path& marcatore) {
  std::error_code ec;
  for (const Voce& v : voci)
    if (v.esisteva && !fs::is_regular_file(CopiaTenuta(cartella, v.nome), ec)) return false;
  for (const Voce& v : voci) {
    const fs::path file = FileVoce(cartella, v.nome);
    if (v.esisteva) {
      if (!RimettiCopia(strato, CopiaTenuta(cartella, v.nome), file)) return false;
    } else if (fs::is_regular_file(fs::symlink_status(file, ec)) && strato.Rimuovi(file)) {
      return false;
    }
  }
  // Every folder of the set is on disk as it was before the marker goes.
  SincronizzaCartelle(strato, cartella, voci);
  if (strato.Rimuovi(marcatore)) return false;
  strato.SincronizzaCartella(cartella);
  for (const Voce& v : voci)
    if (v.esisteva) strato.Rimuovi(CopiaTenuta(cartella, v.nome));
  return true;
}

RipresaSalvataggio Riprendi(const StratoFile& strato, const fs::path& marcatore, bool sorelle) {
  std::error_code ec;
  if (!fs::exists(marcatore, ec)) return RipresaSalvataggio::Nessuna;
  const auto voci = LeggiMarcatore(marcatore, sorelle);
  if (!voci) return RipresaSalvataggio::Guasta;
  return RimettiInsieme(strato, marcatore.parent_path(), *voci, marcatore)
             ? RipresaSalvataggio::Ripristinata
             : RipresaSalvataggio::Guasta;
}

}  // namespace

RipresaSalvataggio RiprendiSalvataggio(const std::filesystem::path& primo, bool sorelle,
                                       const StratoFile& strato) {
  const fs::path marcatore = Marcatore(primo);
  const auto voci = LeggiMarcatore(marcatore, sorelle);
  // Another set whose name has the same hash is not this one.
  if (voci && voci->front().nome != primo.filename().string()) return RipresaSalvataggio::Nessuna;
  return Riprendi(strato, marcatore, sorelle);
}

void AbbandonaSalvataggio(const std::vector<std::filesystem::path>& file,
                          const StratoFile& strato) {
  if (file.empty()) return;
  const fs::path marcatore = Marcatore(file.front());
  const auto voci = LeggiMarcatore(marcatore);
  if (voci && voci->front().nome != file.front().filename().string()) return;
  if (strato.Rimuovi(marcatore)) return;
  strato.SincronizzaCartella(marcatore.parent_path());
  for (const fs::path& f : file) strato.Rimuovi(Copia(f));
  strato.Rimuovi(Copia(Controllo(file.front())));
}

bool InsiemeInDubbio(const std::vector<std::filesystem::path>& file, const StratoFile& strato,
                     FileNonLeggibile* nonLetto) {
  if (file.empty()) return false;
  const fs::path cartella = file.front().parent_path();
  std::vector<std::string> nomi;
  bool sorelle = false;
  for (const fs::path& f : file) {
    nomi.push_back(NomeVoce(cartella, f));
    if (nomi.back().empty()) return false;
    sorelle = sorelle || InSorella(nomi.back());
  }
  return InDubbio(strato, cartella, nomi, sorelle, nonLetto);
}

std::filesystem::path FileDiControllo(const std::filesystem::path& primo) {
  return Controllo(primo);
}

VersionePrecedente::VersionePrecedente(const StratoFile& strato,
                                       std::vector<std::filesystem::path> file)
    : strato_(strato), file_(std::move(file)) {
  if (file_.empty()) return;
  file_.push_back(Controllo(file_.front()));
  esisteva_.assign(file_.size(), false);
  const fs::path cartella = file_.front().parent_path();
  marcatore_ = Marcatore(file_.front());
  std::vector<std::string> nomi;
  bool sorelle = false;
  for (const fs::path& f : file_) {
    nomi.push_back(NomeVoce(cartella, f));
    sorelle = sorelle || InSorella(nomi.back());
    if (nomi.back().empty()) errore_ = EXDEV;
  }
  if (errore_ == 0) errore_ = strato.CartellaNostra();
  if (errore_ != 0) return;
  // What an earlier save of this set left unfinished is put in order first.
  RiprendiSalvataggio(file_.front(), sorelle, strato);
  std::error_code ec;
  // A set saved without check values gets those of its old files for the time of the save, so
  // that a mix it may leave is told from them as well: they stand for no old file, and go with
  // the old set should it come back.
  const bool controlloProvvisorio =
      !fs::exists(fs::symlink_status(file_.back(), ec)) &&
      std::any_of(file_.begin(), file_.end() - 1,
                  [&](const fs::path& f) { return fs::is_regular_file(f, ec); });
  // A token no other save, of this program or of another running copy, writes.
  static std::atomic<std::uint64_t> contatore{0};
  testo_ = "# " + std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
           std::to_string(contatore++) + "-" + std::to_string(std::random_device{}()) + "\n";
  std::string& testo = testo_;
  for (std::size_t i = 0; i < file_.size() && errore_ == 0; ++i) {
    const fs::path copia = CopiaVoce(cartella, nomi[i]);
    strato.Rimuovi(copia);
    if (fs::is_regular_file(file_[i], ec)) {
      // A second name costs nothing; a synced copy only where the folder allows no links.
      if (strato.SecondoNome(file_[i], copia)) {
        // Written in place, not through a temporary file: no marker names the copy yet, and a
        // temporary name would be longer than the longest name a save allows.
        bool lettura = false;
        ec = CopiaSincronizzata(strato, file_[i], copia, &lettura);
        if (ec) errore_ = ec.value();
        if (ec && lettura) nonLetto_ = {file_[i], errore_};
        if (ec) strato.Rimuovi(copia);
      }
      esisteva_[i] = errore_ == 0;
    }
    testo += (esisteva_[i] ? "1 " : "0 ") + nomi[i] + "\n";
  }
  if (errore_ == 0) {
    // The copies are on disk before the marker that names them, the marker before any new file.
    strato.SincronizzaCartella(cartella);
    const std::unique_ptr<ScritturaSicura> w = strato.ApriScrittura(marcatore_);
    if (!w->Scrivi(testo) || !w->Conferma()) errore_ = w->Errore() ? w->Errore() : EIO;
  }
  if (errore_ != 0) {
    for (std::size_t i = 0; i < file_.size(); ++i)
      if (esisteva_[i]) strato.Rimuovi(CopiaVoce(cartella, nomi[i]));
    return;
  }
  strato.SincronizzaCartella(cartella);
  attivo_ = true;
  // Only a help: an old file that cannot be read, or values that cannot be written, leave the
  // set as an earlier version saved it.
  if (controlloProvvisorio) {
    const std::vector<std::string> vecchi(nomi.begin(), nomi.end() - 1);
    int scarto = 0;
    if (const auto controllo = TestoControllo(strato, cartella, vecchi, scarto))
      ScriviFileSicuro(strato, file_.back(), *controllo);
  }
}

VersionePrecedente::~VersionePrecedente() { Rimetti(); }

bool VersionePrecedente::Conferma() {
  if (!attivo_) return file_.empty();
  attivo_ = false;
  if (!MarcatoreNostro()) return false;
  const fs::path cartella = marcatore_.parent_path();
  std::vector<Voce> voci;
  for (std::size_t i = 0; i < file_.size(); ++i)
    voci.push_back({esisteva_[i], NomeVoce(cartella, file_[i])});
  // The check values of the new files, the last of the set: they tell the set whole later,
  // should its marker be damaged or lost.
  std::vector<std::string> nomi;
  for (std::size_t i = 0; i + 1 < voci.size(); ++i) nomi.push_back(voci[i].nome);
  fs::path illeggibile;
  const auto controllo = TestoControllo(strato_, cartella, nomi, errore_, &illeggibile);
  // A new file the disk would not give back is a failed read, told as one.
  if (!controllo) nonLetto_ = {illeggibile, errore_};
  if (!controllo || !ScriviFileSicuro(strato_, file_.back(), *controllo, nullptr, &errore_)) {
    RimettiInsieme(strato_, cartella, voci, marcatore_);
    return false;
  }
  // The new files are there for good, in every folder of the set, before the marker goes.
  SincronizzaCartelle(strato_, cartella, voci);
  if (strato_.Rimuovi(marcatore_)) {
    // The marker would bring the old set back at the next start: better now, and said.
    RimettiInsieme(strato_, cartella, voci, marcatore_);
    return false;
  }
  strato_.SincronizzaCartella(cartella);
  for (const Voce& v : voci)
    if (v.esisteva) strato_.Rimuovi(CopiaVoce(cartella, v.nome));
  return true;
}

bool VersionePrecedente::MarcatoreNostro() const {
  return LeggiFileIntero(marcatore_, testo_.size(), StratoDisco()) == testo_;
}

void VersionePrecedente::Rimetti() {
  if (!attivo_) return;
  attivo_ = false;
  // Another's marker, or none: what is on disk is not ours to put back.
  if (!MarcatoreNostro()) return;
  std::vector<Voce> voci;
  const fs::path cartella = marcatore_.parent_path();
  for (std::size_t i = 0; i < file_.size(); ++i)
    voci.push_back({esisteva_[i], NomeVoce(cartella, file_[i])});
  // A failure here leaves the marker: the next start tries again.
  RimettiInsieme(strato_, marcatore_.parent_path(), voci, marcatore_);
}

namespace {

void PulisciCartella(const StratoFile& strato, const fs::path& cartella,
                     const std::vector<std::string>* estensioni) {
  const auto nostro = [&](std::string_view file) {
    // The marker's own safe write is ours wherever it stands, and the check values'.
    if (!estensioni || file.rfind(kPrefissoMarcatore, 0) == 0 ||
        file.rfind(kPrefissoControllo, 0) == 0)
      return true;
    return std::any_of(estensioni->begin(), estensioni->end(), [&](const std::string& e) {
      return file.size() > e.size() && file.substr(file.size() - e.size()) == e;
    });
  };
  std::error_code ec;
  std::vector<fs::path> marcatori, copie, controlli;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    std::error_code e2;
    if (nome.empty() || nome[0] != '.' || !it->is_regular_file(e2)) continue;
    if (nome.rfind(kPrefissoMarcatore, 0) == 0) {
      marcatori.push_back(it->path());
      continue;
    }
    if (nome.rfind(kPrefissoControllo, 0) == 0 && nome.size() == kPrefissoControllo.size() + 16) {
      controlli.push_back(it->path());
      continue;
    }
    const std::string_view v(nome);
    if (nome.size() > 7 && nome.compare(nome.size() - 6, 6, ".prima") == 0) {
      if (nostro(v.substr(1, v.size() - 7))) copie.push_back(it->path());
      continue;
    }
    if (v.size() > kPassaggio.size() + 1 && v.ends_with(kPassaggio)) {
      if (nostro(v.substr(1, v.size() - kPassaggio.size() - 1))) strato.Rimuovi(it->path());
      continue;
    }
    // ".<file>.<six letters or digits>", as ScritturaSuDisco names them.
    const std::size_t n = kSegnaposto.size();
    if (nome.size() < n + 2 || nome[nome.size() - n] != '.') continue;
    bool segnaposto = nostro(v.substr(1, v.size() - n - 1));
    for (std::size_t i = nome.size() - n + 1; i < nome.size(); ++i)
      segnaposto = segnaposto && std::isalnum(static_cast<unsigned char>(nome[i]));
    if (segnaposto) strato.Rimuovi(it->path());
  }
  const bool sorelle = estensioni == nullptr;
  for (const fs::path& m : marcatori) Riprendi(strato, m, sorelle);
  // A copy that no marker names is from a save that ended, or that was killed before it changed
  // anything; those of a set that could not be put back stay with their marker.
  std::vector<std::string> tenute;
  for (const fs::path& m : marcatori)
    if (const auto voci = fs::exists(m, ec) ? LeggiMarcatore(m, sorelle) : std::nullopt)
      for (const Voce& v : *voci)
        for (const bool vecchio : {false, true})
          tenute.push_back(CopiaVoce(cartella, v.nome, vecchio).filename().string());
  // Nor those of a set that may be a mix; with check values that tell nothing, none.
  bool tutte = false;
  for (const fs::path& c : controlli) {
    // Those of a save just undone went with it.
    if (!fs::exists(fs::symlink_status(c, ec))) continue;
    const auto testo = LeggiFileIntero(c, 1 << 16, strato);
    const auto nomi = testo ? NomiControllo(*testo, sorelle) : std::nullopt;
    tutte = tutte || !nomi;
    if (!nomi || Controllo(FileVoce(cartella, nomi->front())) != c ||
        !InDubbio(strato, cartella, *nomi, sorelle))
      continue;
    tenute.push_back(Copia(c).filename().string());
    for (const std::string& nome : *nomi)
      for (const bool vecchio : {false, true})
        tenute.push_back(CopiaVoce(cartella, nome, vecchio).filename().string());
  }
  for (const fs::path& c : copie)
    if (!tutte && std::find(tenute.begin(), tenute.end(), c.filename().string()) == tenute.end())
      strato.Rimuovi(c);
}

}  // namespace

void RimuoviScrittureInterrotte(const std::filesystem::path& cartella, const StratoFile& strato) {
  PulisciCartella(strato, cartella, nullptr);
}

void RimuoviScrittureInterrotte(const std::filesystem::path& cartella,
                                const std::vector<std::string>& estensioni,
                                const StratoFile& strato) {
  PulisciCartella(strato, cartella, &estensioni);
}

std::optional<std::string> LeggiFileIntero(const std::filesystem::path& p, std::uintmax_t massimo,
                                           const StratoFile& strato, int* numero) {
  int scarto = 0;
  if (!numero) numero = &scarto;
  *numero = 0;
  std::error_code ec;
  const bool regolare = std::filesystem::is_regular_file(p, ec);
  if (ec) *numero = ec.value();
  if (!regolare) return std::nullopt;
  const auto dimensione = std::filesystem::file_size(p, ec);
  if (ec) *numero = ec.value();
  if (ec || dimensione > massimo) return std::nullopt;
  const std::unique_ptr<LetturaFile> f = strato.ApriLettura(p);
  if ((*numero = f->Errore())) return std::nullopt;
  // To the end, as far as it is: the file may have grown or shrunk since its size was taken.
  std::string byte;
  std::size_t pieno = 0;
  for (;;) {
    byte.resize(pieno + (pieno == 0 ? static_cast<std::size_t>(dimensione) + 1 : 1 << 16));
    const std::size_t chiesti = byte.size() - pieno;
    const std::size_t n = f->Leggi(byte.data() + pieno, chiesti);
    pieno += n;
    if (n < chiesti) break;
  }
  if ((*numero = f->Errore())) return std::nullopt;
  byte.resize(pieno);
  return byte;
}

bool CopiaFileSicura(const StratoFile& strato, const std::filesystem::path& da,
                     const std::filesystem::path& a, int* numero) {
  int scarto = 0;
  if (!numero) numero = &scarto;
  const std::unique_ptr<LetturaFile> r = strato.ApriLettura(da);
  if ((*numero = r->Errore())) return false;
  const std::unique_ptr<ScritturaSicura> w = strato.ApriScrittura(a);
  std::string blocco(std::size_t{1} << 16, '\0');
  for (;;) {
    const std::size_t n = r->Leggi(blocco.data(), blocco.size());
    // A read that failed midway must not count as the end of the file.
    if ((*numero = r->Errore())) return false;
    if (n > 0 && !w->Scrivi(std::string_view(blocco.data(), n))) break;
    if (n < blocco.size()) break;
  }
  if (w->Errore() == 0 && w->Conferma()) return true;
  *numero = w->Errore() ? w->Errore() : EIO;
  return false;
}

bool ScriviEVerifica(const StratoFile& strato, const std::filesystem::path& p,
                     std::string_view byte, FileNonLeggibile* nonLetto) {
  if (!ScriviFileSicuro(strato, p, byte)) return false;
  int errore = 0;
  const auto riletti = LeggiFileIntero(p, byte.size(), strato, &errore);
  if (!riletti && nonLetto && ErroreDiLettura(errore)) *nonLetto = {p, errore};
  return riletti && *riletti == byte;
}

}  // namespace zef
