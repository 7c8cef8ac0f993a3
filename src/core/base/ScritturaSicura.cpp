#include "core/base/ScritturaSicura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zef {

namespace {

// mkstemp's six replaced characters.
constexpr std::string_view kSegnaposto = ".XXXXXX";

class ScritturaSuDisco : public ScritturaSicura {
 public:
  explicit ScritturaSuDisco(const std::filesystem::path& p)
      : file_(p),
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
    // Large blocks: the columns file is written a line at a time.
    std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
  }
  ~ScritturaSuDisco() override {
    if (f_) {
      std::fclose(f_);
      ::unlink(temporaneo_.c_str());
    }
  }
  bool Scrivi(std::string_view byte) override {
    if (errore_ || !f_) return false;
    errno = 0;
    if (std::fwrite(byte.data(), 1, byte.size(), f_) != byte.size()) errore_ = errno ? errno : EIO;
    return errore_ == 0;
  }
  bool Conferma() override {
    if (errore_ || !f_) return false;
    errno = 0;
    if (std::fflush(f_) != 0 || ::fchmod(fileno(f_), 0644) != 0 || ::fsync(fileno(f_)) != 0)
      errore_ = errno ? errno : EIO;
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0 && errore_ == 0) errore_ = errno ? errno : EIO;
    if (errore_ == 0 && ::rename(temporaneo_.c_str(), file_.c_str()) != 0) errore_ = errno;
    if (errore_ != 0) ::unlink(temporaneo_.c_str());
    return errore_ == 0;
  }

 private:
  std::filesystem::path file_;
  std::string temporaneo_;
  std::FILE* f_ = nullptr;
};

}  // namespace

std::unique_ptr<ScritturaSicura> StratoFile::ApriScrittura(const std::filesystem::path& p) const {
  return std::make_unique<ScritturaSuDisco>(p);
}

const StratoFile& StratoDisco() {
  static const StratoFile disco;
  return disco;
}

bool ScriviFileSicuro(const StratoFile& strato, const std::filesystem::path& p,
                      std::string_view byte, std::string* errore) {
  const std::unique_ptr<ScritturaSicura> w = strato.ApriScrittura(p);
  const bool ok = w->Scrivi(byte) && w->Conferma();
  if (!ok && errore) *errore = std::strerror(w->Errore());
  return ok;
}

VersionePrecedente::VersionePrecedente(std::filesystem::path file)
    : file_(std::move(file)),
      copia_(file_.parent_path() / ("." + file_.filename().string() + ".prima")) {
  std::error_code ec;
  std::filesystem::remove(copia_, ec);
  if (!std::filesystem::is_regular_file(file_, ec)) return;
  // A second name costs nothing; a copy only where the folder allows no links.
  std::filesystem::create_hard_link(file_, copia_, ec);
  if (ec) std::filesystem::copy_file(file_, copia_, ec);
  esisteva_ = !ec;
}

VersionePrecedente::~VersionePrecedente() {
  std::error_code ec;
  if (esisteva_) std::filesystem::remove(copia_, ec);
}

void VersionePrecedente::Rimetti() {
  std::error_code ec;
  if (esisteva_)
    std::filesystem::rename(copia_, file_, ec);
  else
    std::filesystem::remove(file_, ec);
  esisteva_ = false;
}

void RimuoviScrittureInterrotte(const std::filesystem::path& cartella) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
       it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    // ".<file>.<six letters or digits>", as ScritturaSuDisco names them.
    const std::size_t n = kSegnaposto.size();
    if (nome.size() < n + 2 || nome[0] != '.' || nome[nome.size() - n] != '.') continue;
    bool segnaposto = true;
    for (std::size_t i = nome.size() - n + 1; i < nome.size(); ++i)
      segnaposto = segnaposto && std::isalnum(static_cast<unsigned char>(nome[i]));
    std::error_code e2;
    if (segnaposto && it->is_regular_file(e2)) std::filesystem::remove(it->path(), e2);
  }
}

std::optional<std::string> LeggiFileIntero(const std::filesystem::path& p, std::uintmax_t massimo) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  const auto dimensione = std::filesystem::file_size(p, ec);
  if (ec || dimensione > massimo) return std::nullopt;
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  std::string byte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return byte;
}

bool ScriviEVerifica(const StratoFile& strato, const std::filesystem::path& p,
                     std::string_view byte) {
  if (!ScriviFileSicuro(strato, p, byte)) return false;
  const auto riletti = LeggiFileIntero(p, byte.size());
  return riletti && *riletti == byte;
}

}  // namespace zef
