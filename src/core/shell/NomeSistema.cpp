#include "core/shell/NomeSistema.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/Avvisi.h"
#include "core/base/CartellaDati.h"
#include "core/base/Cp1252.h"
#include "core/state/Stato.h"

namespace zef {

void CeilFileSi(Stato& s) {
  std::error_code ec;
  for (long n = 0;; ++n) {
    std::string nome = "kvz" + std::to_string(n);
    if (!std::filesystem::exists(s.dati.Percorso("kvz/" + nome + ".sse"), ec)) {
      s.esecuzione.NomeSistema = nome;
      return;
    }
  }
}

bool RifiutaNomeLungo(Stato& s, const std::string& nome) {
  if (nome.size() <= kLunghezzaMassimaNome) return false;
  Avviso a;
  a.codice = 113;
  a.titolo = "Avviso:";
  // The file system's limit is in bytes of the name as stored (UTF-8), and so is the notice's.
  a.righe[1] = "Nome troppo lungo: al massimo " + std::to_string(kLunghezzaMassimaNome) + " byte,";
  a.righe[2] = "una lettera accentata ne occupa 2 o 3.";
  a.righe[3] = "Cambiare nome a questo sistema.. grazie!!";
  MostraAvviso(s, a);
  return true;
}

void CapitoloNome(Stato& s) {
  // Shown: a name whose bytes are no UTF-8 reads as it would on the system that made it.
  const std::string nome = NomeLeggibile(s.esecuzione.NomeSistema) + ".cna";
  s.schermo.TitoloPrincipale = "Programma del Zefiranto   ...Nome sistema = " + nome;
  s.schermo.TitoloPronostico = "Pronostico   ...Nome sistema = " + nome;
  s.notifiche.Segnala(CambioTesti);
}

void EliminaFileEccedenti(const Stato& s) {
  std::error_code ec;
  std::filesystem::remove(s.dati.Percorso("kvz/kvz.kvz"), ec);
}

void ImpostaNomeSistema(Stato& s, const std::string& nome) {
  s.esecuzione.NomeSistema = nome;
  CapitoloNome(s);
}

}  // namespace zef
