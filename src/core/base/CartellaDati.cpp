#include "core/base/CartellaDati.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "core/base/FileForniti.h"

namespace zef {
namespace fs = std::filesystem;

namespace {

// One component under dir: the exact name when present, else a case-insensitive match.
fs::path Componente(const fs::path& dir, std::string_view nome) {
  fs::path esatto = dir / std::string(nome);
  std::error_code ec;
  if (fs::exists(esatto, ec)) return esatto;
  for (fs::directory_iterator it(dir, ec), fine; !ec && it != fine; it.increment(ec)) {
    if (UgualeSenzaMaiuscole(it->path().filename().string(), nome)) return it->path();
  }
  return esatto;
}

// The shipped files are small; a larger one, or one that cannot be read, counts as different.
constexpr std::uintmax_t kMassimoFornito = 64u << 20;

bool StessoContenuto(const StratoFile& strato, const fs::path& a, const fs::path& b) {
  const auto ta = LeggiFileIntero(a, kMassimoFornito, strato);
  const auto tb = ta ? LeggiFileIntero(b, kMassimoFornito, strato) : std::nullopt;
  return ta && tb && *ta == *tb;
}

}  // namespace

fs::path CartellaDati::RadicePredefinita() {
  if (const char* home = std::getenv("ZEFIRANTO_HOME"); home && *home) return fs::path(home);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "zefiranto";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "zefiranto";
}

fs::path CartellaDati::Percorso(std::string_view rel) const {
  fs::path p = radice_;
  size_t inizio = 0;
  while (inizio <= rel.size()) {
    size_t fine = rel.find('/', inizio);
    if (fine == std::string_view::npos) fine = rel.size();
    std::string_view parte = rel.substr(inizio, fine - inizio);
    if (!parte.empty()) p = Componente(p, parte);
    inizio = fine + 1;
  }
  return p;
}

bool CartellaDati::Prepara(std::string* errore) {
  nonCopiati_.clear();
  std::error_code ec;
  fs::create_directories(radice_, ec);
  for (const char* c : kCartelle) {
    fs::path dir = Percorso(c);
    if (!fs::is_directory(dir, ec)) fs::create_directories(radice_ / c, ec);
    if (ec) {
      if (errore) *errore = ec.message();
      return false;
    }
    RimuoviScrittureInterrotte(dir, Strato());
  }
  const fs::path forniti = forniti_.empty()
                               ? CercaDatiForniti(CartellaProgramma(), std::getenv("XDG_DATA_DIRS"))
                               : forniti_;
  // Nothing found: the start says which files are missing (FileFornitiMancanti).
  if (forniti.empty()) return true;
  // A file that could not be copied does not stop the start, which names it.
  CopiaFileForniti(*this, forniti / "utente", &nonCopiati_);
  return true;
}

fs::path CercaDatiForniti(const fs::path& cartellaProgramma, const char* xdgDataDirs) {
  std::error_code ec;
  auto valida = [&ec](const fs::path& p) { return fs::is_directory(p / "utente", ec); };
  if (!cartellaProgramma.empty()) {
    fs::path accanto = (cartellaProgramma / ".." / "share" / "zefiranto").lexically_normal();
    if (valida(accanto)) return accanto;
  }
  const std::string_view xdg =
      xdgDataDirs && *xdgDataDirs ? std::string_view(xdgDataDirs) : "/usr/local/share:/usr/share";
  for (size_t inizio = 0; inizio <= xdg.size();) {
    size_t fine = xdg.find(':', inizio);
    if (fine == std::string_view::npos) fine = xdg.size();
    const fs::path dir(xdg.substr(inizio, fine - inizio));
    // Relative entries are ignored, as the XDG rules ask.
    if (dir.is_absolute() && valida(dir / "zefiranto")) return dir / "zefiranto";
    inizio = fine + 1;
  }
  if (cartellaProgramma.empty()) return {};
  // Beside the program, not in a data folder: read from the disk.
  const auto testo = LeggiFileIntero(cartellaProgramma / kFileSorgenteDati, 1 << 16, StratoDisco());
  if (!testo || testo->empty()) return {};
  std::string riga = testo->substr(0, testo->find('\n'));
  while (!riga.empty() && std::isspace(static_cast<unsigned char>(riga.back()))) riga.pop_back();
  if (riga.empty()) return {};
  const fs::path sorgente = (cartellaProgramma / riga).lexically_normal();
  return valida(sorgente) ? sorgente : fs::path();
}

fs::path CartellaProgramma() {
  std::error_code ec;
  const fs::path programma = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : programma.parent_path();
}

std::vector<std::string> FileFornitiMancanti(const CartellaDati& dati) {
  std::vector<std::string> mancanti;
  std::error_code ec;
  for (const char* rel : ElencoFileForniti())
    if (!fs::is_regular_file(dati.Percorso(rel), ec)) mancanti.emplace_back(rel);
  // An older copy the start could not replace is as good as missing.
  for (const std::string& rel : dati.FileNonCopiati())
    if (std::find(mancanti.begin(), mancanti.end(), rel) == mancanti.end()) mancanti.push_back(rel);
  return mancanti;
}

bool CopiaFileForniti(const CartellaDati& dati, const fs::path& origine,
                      std::vector<std::string>* nonCopiati) {
  // Shipped files (lists, pictures, help) come from the program's data folder; existing user
  // copies are never overwritten, but for the files the program only reads and that follow its
  // tables, which an older copy would leave out.
  std::error_code ec;
  if (!fs::is_directory(origine, ec)) return true;
  bool tutti = true;
  for (fs::recursive_directory_iterator it(origine, ec), fine; !ec && it != fine;
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Lexical: the iterator's paths all start with origine, and a canonical form costs a
    // readlink per component of every file.
    const std::string rel = it->path().lexically_relative(origine).generic_string();
    fs::path dest = dati.Percorso(rel);
    std::error_code ec2;
    if (fs::exists(dest, ec2)) {
      bool segue = false;
      for (const char* f : kFileSempreForniti) segue = segue || UgualeSenzaMaiuscole(rel, f);
      if (!segue || StessoContenuto(dati.Strato(), it->path(), dest)) continue;
    } else {
      // A folder that cannot be made fails the copy below, which says so.
      fs::create_directories(dest.parent_path(), ec2);
    }
    // Through a temporary file: a copy cut short leaves no half file that a later start would
    // take for a whole one.
    if (!CopiaFileSicura(dati.Strato(), it->path(), dest)) {
      tutti = false;
      if (nonCopiati) nonCopiati->push_back(rel);
    }
  }
  return tutti;
}

std::string MinuscoloAscii(std::string nome) {
  for (char& c : nome) c = MinuscolaAscii(c);
  return nome;
}

bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return MinuscolaAscii(x) == MinuscolaAscii(y);
         });
}

bool NomeSicuro(std::string_view nome) {
  if (nome.empty() || nome == "." || nome == "..") return false;
  if (nome.size() > kLunghezzaMassimaNome) return false;
  if (nome.find("..") != std::string_view::npos) return false;
  for (unsigned char c : nome) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

}  // namespace zef
