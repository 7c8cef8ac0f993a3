#include "gui/shell/VerificaAvvio.h"

#include <filesystem>

#include "core/base/FileForniti.h"
#include "core/forecast/NumeriNelPronostico.h"
#include "core/shell/NomeSistema.h"
#include "core/shell/Opzioni.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

bool VerificaAvvio(KVZZefiranto& principale, std::string& resoconto) {
  Stato& s = principale.stato();
  const auto mancanti = FileFornitiMancanti(s.dati);
  for (const std::string& f : mancanti) resoconto += "file mancante: " + f + "\n";
  bool ok = mancanti.empty();
  resoconto += "cartella dei dati " + s.dati.Radice().string() + ": " +
               std::to_string(ElencoFileForniti().size()) + " file forniti, " +
               std::to_string(mancanti.size()) + " mancanti\n";

  InserisciNelPronostico(s, {1, 2, 3, 4, 5, 6, 7, 8}, false);
  principale.Comandi().Esegui(comando::SviluppaColonne);
  const std::int64_t colonne = s.colonne.ColonneTotali;
  resoconto += "sviluppo di 8 numeri: " + std::to_string(colonne) + " colonne\n";
  if (colonne != 28) return false;

  ImpostaNomeSistema(s, "verifica");
  ScegliSalvaColonne(s, true);
  principale.Comandi().Esegui(comando::Salva);
  for (const std::filesystem::path& f : {FileSse(s, "verifica"), FileCna(s, "verifica")}) {
    std::error_code ec;
    const bool salvato = std::filesystem::file_size(f, ec) > 0 && !ec;
    resoconto += f.string() + (salvato ? ": salvato\n" : ": NON salvato\n");
    ok = ok && salvato;
  }
  return ok;
}

}  // namespace zef
