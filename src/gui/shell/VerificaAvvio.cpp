#include "gui/shell/VerificaAvvio.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/base/FileForniti.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

bool VerificaAvvio(KVZZefiranto& principale) {
  Stato& s = principale.stato();
  const auto mancanti = FileFornitiMancanti(s.dati);
  for (const std::string& f : mancanti) std::printf("file mancante: %s\n", f.c_str());
  bool ok = mancanti.empty();
  std::printf("cartella dei dati %s: %zu file forniti, %zu mancanti\n", s.dati.Radice().c_str(),
              ElencoFileForniti().size(), mancanti.size());

  for (int n = 1; n <= 8; ++n) s.pronostico.StatoNumeri[n] = 1;
  principale.Comandi().Esegui(QStringLiteral("SviluppaColonne"));
  const std::int64_t colonne = s.colonne.ColonneTotali;
  std::printf("sviluppo di 8 numeri: %lld colonne\n", static_cast<long long>(colonne));
  if (colonne != 28) return false;

  s.esecuzione.NomeSistema = "verifica";
  s.opzioni.SalvaColonne = 1;
  principale.Comandi().Esegui(QStringLiteral("Salva"));
  std::error_code ec;
  for (const std::filesystem::path& f : {FileSse(s, "verifica"), FileCna(s, "verifica")}) {
    const bool salvato = std::filesystem::file_size(f, ec) > 0 && !ec;
    std::printf("%s: %s\n", f.c_str(), salvato ? "salvato" : "NON salvato");
    ok = ok && salvato;
  }
  return ok;
}

}  // namespace zef
