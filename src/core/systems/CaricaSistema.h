#pragma once
// Opening and saving the current system: its settings file, then its columns.
#include <filesystem>
#include <string>

namespace zef {

struct Stato;
class Avanzamento;

// The notice of a settings file that cannot be read.
void AvvisoSistemaManomesso(Stato& s);
// The notice of a system opened as it stands after the marker of an interrupted save was found
// damaged.
void AvvisoSalvataggioAbbandonato(Stato& s);

// Opens the system NomeSistema in the mode ModoRielaborazione (0 normal; 1 re-elaboration: the
// saved conditions are not read; 10 the settings and conditions of another system read over the
// current one, without its columns). The file is read whole and checked before anything changes:
// a missing or damaged file shows the notice and leaves the current system as it was (false).
bool LeggiSistema(Stato& s, Avanzamento& av);

// Saves the current system under NomeSistema: the columns file first (when columns are loaded and
// the option asks for them), then the settings file, each through a temporary file. The name
// "archivio" is refused. A failure shows its notice, keeps the system in memory and the old files
// on disk, and answers false; a cancelled columns save answers false too. conColonne: the
// columns go with it whatever the option says (a system imported from text).
bool SalvaSistema(Stato& s, Avanzamento& av, bool conColonne = false);

// After a save that succeeded: the system has developed columns in memory that were left out,
// since "Salva le Colonne insieme al sistema:" is off, so its settings file lists none.
bool ColonneLasciateFuori(const Stato& s);

// Asks whether to save an unsaved system, and saves it through av when asked to. Returns true
// when the caller must not go on ("Annulla", or the question closed with its close box); a failed
// save also stops the caller, so nothing unsaved is dropped.
bool SalvareIlFile(Stato& s, Avanzamento& av);

// "Salva col nome" under the prompt's answer `nome` ("" for nothing to save). Refuses "archivio"
// and names that would leave the folder, and asks before replacing another system. False when
// nothing was saved; the old name then stays.
bool SalvaSistemaColNome(Stato& s, const std::string& nome, Avanzamento& av);

}  // namespace zef
