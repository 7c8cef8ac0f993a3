#pragma once
// Loading a system into the columns window, keeping its changes and saving it as a column system:
// the columns window's file and memory work, without the window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/base/ScritturaSicura.h"
#include "core/systems/ColonneSulVideoDati.h"

namespace zef {

struct Stato;

// The first three lines of a settings file, as a column system carries them: the 20 header values
// (index 1..20), the forecast state of each number, the description line.
struct TestaSistema {
  std::array<std::int64_t, 21> Intestazione{};
  std::array<std::int32_t, 91> StatoNumeri{};
  std::string Descrizione;
};
// Illeggibile: the file is there but the disk failed reading it, which says nothing of its content.
enum class EsitoTesta { Letta, Vuota, Mancante, Danneggiata, Illeggibile };
// Reads the head of "kvz/<name>.sse" with the settings file's reader (values out of their range,
// a file too large or not a regular file make it damaged). Reserved header values read as 0.
// The errno of an Illeggibile goes to `numero`.
EsitoTesta LeggiTestaSistema(const std::filesystem::path& file, std::int32_t numeriGioco,
                             TestaSistema& t, const StratoFile& strato, int* numero = nullptr);
inline constexpr const char* kSistemaColonnare = "Sistema Colonnare";

// The three lines of a column system: header, forecast, the description ("Sistema Colonnare").
std::string TestoSistemaColonnare(const std::array<std::int64_t, 21>& intestazione,
                                  const std::array<std::int32_t, 91>& stati,
                                  std::int32_t numeriGioco,
                                  const std::string& descrizione = kSistemaColonnare);

enum class EsitoCaricamento { Caricato, TroppeColonne, Fermato, Danneggiato };

// Fills the window state with the system named by sorgente (its name followed by ".cna"): the
// current system from memory when the name is NomeSistema, else the saved system's two files.
// Nothing of the old grid stays after a failure. avanza(row) is called every 100 rows; false stops
// the load. A damaged or missing system gives the notice "Non esiste o e stato manomesso!"; more
// than 100,000 columns "Troppe colonne". CodiceVideo is 99 after a refusal or a stop.
EsitoCaricamento CaricaColonneVideo(Stato& s, StatoColonneVideo& v, const std::string& sorgente,
                                    const std::function<bool(std::int64_t)>& avanza = {});

// The save question on changed columns: Sì keeps them (SalvaModificheVideo), No leaves them,
// Annulla (or the close box) sets RispostaSalvataggio to 2.
void ChiediSalvaModifiche(Stato& s, StatoColonneVideo& v);
// Keeps the changed grid: for the current system it replaces the columns and counts in memory in
// one step; for another system it rewrites its columns file and makes its settings file a column
// system's. The changed mark is cleared only on success; a failure gives a notice.
bool SalvaModificheVideo(Stato& s, StatoColonneVideo& v);
// Rewrites the settings file of the system on screen as a column system, keeping its header (a
// missing or damaged one starts from zeros). A header the disk fails to read is not rewritten:
// the file stays as it was, after an "Errore:" notice. Every failure gives its one notice.
bool RiscriviIntestazioneSse(Stato& s, StatoColonneVideo& v);
// Asks before a system named nome is replaced: CodiceVideo 0 go on, 5 refused.
void ConfermaSovrascrittura(Stato& s, StatoColonneVideo& v, const std::string& nome);
// Writes the grid as the new column system nome (columns file first). CodiceVideo 99 on failure.
bool SalvaColonneConNome(Stato& s, StatoColonneVideo& v, const std::string& nome);

// Toolbar command 8 after the name prompt: saves the grid under the prompt's answer nome ("" for
// nothing) when it is new or the columns changed, after the overwrite question. True when it
// saved; the window then shows the saved system (name and caption).
bool SalvaColNomeVideo(Stato& s, StatoColonneVideo& v, const std::string& nome);

// Settings and columns files of a system.
std::filesystem::path FileSse(const Stato& s, const std::string& nome);
std::filesystem::path FileCna(const Stato& s, const std::string& nome);

}  // namespace zef
