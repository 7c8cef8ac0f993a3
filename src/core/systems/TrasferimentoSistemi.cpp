#include "core/systems/TrasferimentoSistemi.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "core/base/Avvisi.h"
#include "core/base/BloccoCartella.h"
#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ElencoSistemi.h"

namespace zef {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMassimoFile = std::uintmax_t{2} << 30;

// The entry of the folder named `nome` in any case; the name itself when there is none.
fs::path Trova(const fs::path& cartella, const std::string& nome) {
  std::error_code ec;
  if (fs::exists(cartella / nome, ec)) return cartella / nome;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
    if (MinuscoloAscii(it->path().filename().string()) == nome) return it->path();
  return cartella / nome;
}

// One file copied; nullopt when the source is missing, else whether the copy checked out. A
// source the disk would not give has its read notice, naming it as `mostrato`, and `avvisato`.
std::optional<bool> Copia(Stato& s, const fs::path& da, const fs::path& a,
                          const std::string& mostrato, bool& avvisato) {
  std::error_code ec;
  if (!fs::exists(da, ec)) return std::nullopt;
  int errore = 0;
  const auto byte = LeggiFileIntero(da, kMassimoFile, s.dati.Strato(), &errore);
  if (!byte && ErroreDiLettura(errore)) {
    MostraAvviso(s, AvvisoFileNonLetto(mostrato, errore));
    avvisato = true;
  }
  FileNonLeggibile riletto;
  if (!byte) return false;
  if (ScriviEVerifica(s.dati.Strato(), a, *byte, &riletto)) return true;
  // A copy the disk would not give back is a failed read, told as one.
  avvisato = AvvisoInsiemeNonLetto(s, riletto) || avvisato;
  return false;
}

}  // namespace

std::vector<VoceTrasferimento> ElencaSistemiLocali(const Stato& s) {
  std::vector<VoceTrasferimento> voci;
  for (std::string& n : ElencaFileCartella(s, "kvz", ".sse"))
    voci.push_back({"Sistema", std::move(n)});
  for (std::string& n : ElencaFileCartella(s, "andor", ".sck"))
    voci.push_back({"Cruciverba", std::move(n)});
  return voci;
}

namespace {

// An export killed half-way leaves its marker on the medium, which no start-up visits: the
// medium's own pairs are put in order before they are listed or copied.
void RiordinaUnita(const fs::path& cartella, const StratoFile& strato) {
  RimuoviScrittureInterrotte(cartella, {".sse", ".cna", ".sck"}, strato);
}

}  // namespace

std::vector<VoceTrasferimento> ElencaFileUnita(const fs::path& cartella, const StratoFile& strato) {
  // Another copy exporting there holds the medium: its save in progress is no leftover.
  BloccoCartella blocco;
  std::error_code ec;
  if (fs::is_directory(cartella, ec) &&
      blocco.Prendi(cartella, nullptr, false) == BloccoCartella::Esito::Preso)
    RiordinaUnita(cartella, strato);
  std::vector<std::pair<std::string, VoceTrasferimento>> voci;
  for (std::string& n : ElencaFilePercorso(cartella, ".sse"))
    voci.push_back({n + ".sse", {"Sistema", n}});
  for (std::string& n : ElencaFilePercorso(cartella, ".sck"))
    voci.push_back({n + ".sck", {"Cruciverba", n}});
  std::sort(voci.begin(), voci.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<VoceTrasferimento> r;
  for (auto& v : voci) r.push_back(std::move(v.second));
  return r;
}

bool TrasferisciVoce(Stato& s, const VoceTrasferimento& v, const fs::path& cartella, bool esporta,
                     bool* avvisato) {
  bool scarto = false;
  if (!avvisato) avvisato = &scarto;
  *avvisato = false;
  if (!NomeSicuro(v.nome)) return false;
  const bool sistema = v.tipo == "Sistema";
  if (!sistema && v.tipo != "Cruciverba") return false;
  // The medium is held for the whole transfer, as the data folder is: no other copy lists,
  // repairs or replaces its files meanwhile.
  BloccoCartella blocco;
  if (blocco.Prendi(cartella, nullptr, false) != BloccoCartella::Esito::Preso) return false;
  RiordinaUnita(cartella, s.dati.Strato());
  const std::string locale = sistema ? "kvz/" : "andor/";
  std::vector<std::string> file{v.nome + (sistema ? ".sse" : ".sck")};
  if (sistema) file.push_back(v.nome + ".cna");
  // A system's two files are replaced as one: a failure or a kill leaves the old pair.
  std::optional<VersionePrecedente> coppia;
  if (sistema) {
    // A pair that may be a mix is not copied as a whole one, which its copy would then count as;
    // it is refused as its load refuses it.
    const bool dubbio =
        esporta ? CoppiaInDubbio(s, v.nome)
                : CoppiaInDubbio(s, v.nome, Trova(cartella, file[1]), Trova(cartella, file[0]));
    if (dubbio) {
      *avvisato = true;
      return false;
    }
    const fs::path dove = esporta ? cartella : s.dati.Percorso("kvz");
    coppia.emplace(s.dati.Strato(), std::vector{dove / file[1], dove / file[0]});
    if (coppia->Errore()) {
      *avvisato = AvvisoInsiemeNonLetto(s, *coppia);
      return false;
    }
  }
  for (std::size_t i = 0; i < file.size(); ++i) {
    const fs::path qui = s.dati.Percorso(locale + file[i]);
    const fs::path la = Trova(cartella, file[i]);
    const std::optional<bool> fatta =
        esporta ? Copia(s, qui, cartella / file[i], locale + file[i], *avvisato)
                : Copia(s, la, qui, la.string(), *avvisato);
    // A system saved without its columns has no columns file; any other failure counts.
    if (fatta ? !*fatta : i == 0) return false;
  }
  if (coppia && !coppia->Conferma()) {
    *avvisato = AvvisoInsiemeNonLetto(s, *coppia);
    return false;
  }
  return true;
}

}  // namespace zef
