/*
 * Closes a command's bookkeeping, reads small text files of the data folder, builds the calculator
 * list and clears leftovers. The functions do not call one another and meet only in the Stato they
 * are given. Where it matters, Illeggibile separates a file that could not be read from one that
 * is missing.
 */
#include "core/shell/ProcedureComuni.h"

#include <filesystem>
#include <sstream>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

void ComandoConcluso(Stato& s, bool guasto) {
  auto& ese = s.esecuzione;
  // While a development is still running the mark stays, even after a fault, because it belongs to
  // that run.
  if (guasto && ese.SviluppoInCorso == 0) ese.ComandoInCorso = 0;
  s.notifiche.Segnala(CambioComandi);
}

void ContaEstrazioniArchivio(Stato& s) {
  LettoreTesto f;
  if (!ApriFileDati(s, f, "garv/archivio2.cna", kMassimoFileArchivio, Riscrittura::No)) {
    // A file there that the disk would not give leaves the count it had, not one of no draws.
    if (!f.Illeggibile()) s.ConcorsiInGioco = 0;
    return;
  }
  s.ConcorsiInGioco = 0;
  while (f.LeggiRiga()) ++s.ConcorsiInGioco;
}

void LeggiNomiRidotti(Stato& s, std::vector<std::string>& nomi) {
  LettoreTesto f;
  if (!ApriFileDati(s, f, "garv/nomir.rid", 16u << 20, Riscrittura::No)) return;
  for (size_t i = 1; i <= 1'000'000 && i < nomi.size() && !f.FineFile(); ++i) {
    auto v = f.LeggiCampo();
    if (!v) break;
    nomi[i] = *v;
  }
}

std::vector<std::vector<std::string>> ComandiCalcolatrice(Stato& s) {
  std::vector<std::vector<std::string>> comandi;
  LettoreTesto f;
  if (ApriFileDati(s, f, kFileCalcolatrice, 64u << 10, Riscrittura::No)) {
    std::istringstream riga(f.LeggiRiga().value_or(std::string()));
    std::vector<std::string> parole;
    for (std::string p; riga >> p;) parole.push_back(p);
    if (!parole.empty()) comandi.push_back(std::move(parole));
  } else if (f.Illeggibile()) {
    // Not another calculator than the one chosen.
    return comandi;
  }
  // The front entry alone is compared, word for word: a setting of "kcalc" drops the later plain
  // kcalc, while "kcalc" with arguments keeps it as a fallback.
  for (const char* p : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"})
    if (comandi.empty() || comandi.front() != std::vector<std::string>{p}) comandi.push_back({p});
  return comandi;
}

int EliminaFileTemporanei(const Stato& s) {
  namespace fs = std::filesystem;
  std::error_code e;
  fs::directory_iterator it(s.dati.Radice(), e), fine;
  int eliminati = 0;
  for (; !e && it != fine; it.increment(e)) {
    const std::string nome = it->path().filename().string();
    // symlink_status: a link is never followed, whatever it points to.
    std::error_code es;
    // Errors on one entry go to es, not e, so a file that resists does not end the scan.
    if (nome.empty() || nome[0] != '~' || !fs::is_regular_file(it->symlink_status(es))) continue;
    if (fs::remove(it->path(), es)) ++eliminati;
  }
  return eliminati;
}

}  // namespace zef
