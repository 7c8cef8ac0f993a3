#pragma once
// The current system: discarding its developed columns, resetting it to an empty one, showing
// its forecast and counts, and switching the commands that need developed columns.
#include <cstdint>
#include <string>

namespace zef {

struct Stato;
struct ImpostazioneCondizioni;
class Avanzamento;

// Discards the developed system (columns, counts, work tables); forecast and conditions stay.
// False, changing nothing, from inside a running development's or columns operation's yield.
bool AzzeraSistema(Stato& s);
// The same for the run that holds the lock, before it writes its own columns.
void AzzeraSistemaPerLavoro(Stato& s);

// The new, empty system: forecast, condition setting, development choice and columns.
// False, changing nothing, while a development or columns operation runs.
bool AzzeraPronostico(Stato& s);

// "Nuovo": after the question about an unsaved system (saved through av when asked to), the
// empty system under the first free default name, with the commands that need developed columns
// off. False, changing nothing, when the question stops it.
bool NuovoSistema(Stato& s, Avanzamento& av);

// The condition setting of the empty system. The link-error bounds, the compared winning columns
// and the box point bounds are kept: the reset has never touched them.
void AzzeraImpostazioneCondizioni(ImpostazioneCondizioni& imp);

// Rewrites the forecast window's panel from the number states (recounting NumeroFisse), and the
// column counts; the window repaints its board from the states afterwards.
void MostraPronostico(Stato& s);

// Column counts, reduction factor and cost of the current system on the panel and status bar.
// giocati: the count of numbers in play.
void MostraConteggiSistema(Stato& s, std::int32_t giocati);

// After a system is loaded: "Col. Eliminate" as its development left it.
void MostraColonneEliminate(Stato& s);

// After the forecast window's "Apri": the guarantee label from the guarantee code ("6", the code,
// or "0" for a difference between columns) and a zero forecast count on the status bar.
void MostraDopoApertura(Stato& s);

// Switch off / on the main-window commands that need developed columns. Switching on does
// nothing while no column is in memory.
void DisabilitaMenuPrincipali(Stato& s);
void AbilitaMenuPrincipali(Stato& s);

}  // namespace zef
