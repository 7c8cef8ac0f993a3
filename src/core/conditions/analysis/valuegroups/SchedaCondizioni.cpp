#include "core/conditions/analysis/valuegroups/SchedaCondizioni.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Far more than 30 short lines: anything larger is not a sheet.
constexpr std::uintmax_t kByteMassimiScheda = 64 * 1024;

std::string Minuscolo(std::string t) { return MinuscoloAscii(std::move(t)); }

}  // namespace

std::string FileSchedaCondizioni(const std::string& nome) { return "giocate/" + nome + ".cne"; }

std::optional<GruppiDisattivi> LeggiTestoScheda(std::string_view testo) {
  GruppiDisattivi g{};
  size_t i = 0;
  for (int voce = 1; voce <= kVociScheda; ++voce) {
    while (i < testo.size() && std::isspace(static_cast<unsigned char>(testo[i]))) ++i;
    if (i >= testo.size()) break;
    int v = 0;
    size_t cifre = 0;
    for (; i < testo.size() && !std::isspace(static_cast<unsigned char>(testo[i])); ++i, ++cifre) {
      if (!std::isdigit(static_cast<unsigned char>(testo[i]))) return std::nullopt;
      v = v * 10 + (testo[i] - '0');
      if (v > 255) return std::nullopt;
    }
    if (cifre == 0) return std::nullopt;
    g[static_cast<size_t>(voce)] = static_cast<uint8_t>(std::min(v, 1));
  }
  return g;
}

std::string TestoScheda(const GruppiDisattivi& g) {
  ScrittoreTesto w;
  for (int k = 1; k <= kVociScheda; ++k) w.Numero(g[static_cast<size_t>(k)]);
  return w.Contenuto();
}

EsitoScheda ApriScheda(const Stato& s, const std::string& nome, GruppiDisattivi& g) {
  if (!NomeSicuro(nome)) return EsitoScheda::Danneggiata;
  const std::filesystem::path p = s.dati.Percorso(FileSchedaCondizioni(nome));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return EsitoScheda::Mancante;
  // A sheet there that cannot be read is not a sheet never saved: the groups stay as they are.
  const auto testo = LeggiFileIntero(p, kByteMassimiScheda, s.dati.Strato());
  if (!testo) return EsitoScheda::Danneggiata;
  const auto letto = LeggiTestoScheda(*testo);
  if (!letto) return EsitoScheda::Danneggiata;
  g = *letto;
  return EsitoScheda::Letta;
}

bool SalvaScheda(const Stato& s, const std::string& nome, const GruppiDisattivi& g) {
  if (!NomeSicuro(nome)) return false;
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(FileSchedaCondizioni(nome)),
                          TestoScheda(g));
}

bool SchedaEsiste(const Stato& s, const std::string& nome) {
  std::error_code ec;
  return NomeSicuro(nome) &&
         std::filesystem::exists(s.dati.Percorso(FileSchedaCondizioni(nome)), ec);
}

std::string NomeSchedaLibero(const Stato& s) {
  for (int n = 0;; ++n) {
    std::string nome = "scheda" + std::to_string(n);
    if (!SchedaEsiste(s, nome)) return nome;
  }
}

std::vector<std::string> ElencaSchede(const Stato& s) {
  std::vector<std::string> nomi;
  std::error_code ec;
  for (const auto& voce : std::filesystem::directory_iterator(s.dati.Percorso("giocate"), ec)) {
    std::error_code ef;
    if (!voce.is_regular_file(ef)) continue;
    const std::string nome = Minuscolo(voce.path().filename().string());
    if (nome.size() > 4 && nome.ends_with(".cne")) nomi.push_back(nome.substr(0, nome.size() - 4));
  }
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

bool EliminaScheda(const Stato& s, const std::string& nome) {
  std::error_code ec;
  return NomeSicuro(nome) &&
         std::filesystem::remove(s.dati.Percorso(FileSchedaCondizioni(nome)), ec);
}

}  // namespace zef
