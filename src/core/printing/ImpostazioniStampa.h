#pragma once
// The printing settings that outlive a run of the program, the state of a print run, and the
// confirmation asked before slips are printed.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/state/StatoStampa.h"

namespace zef {

struct Stato;

// Reads "garv/quadri.csv", "garv/stampante.csv", "garv/couscit2.txt" and "garv/cedolina.txt"
// (start-up); also resets the odd/even and sequence pattern tables. A fresh data folder, without
// "garv/quadri.csv", starts with "Chiudi all'apertura del sistema:" ticked. Missing or damaged
// values keep what they had; a file there that cannot be read gives the notice of its error.
void CaricaImpostazioniStampa(Stato& s);
// Writes the four files (shutdown), but those the start could not read, which are left as they
// are. A non-zero annullamento leaves the window positions unwritten and is set back to 0. False
// when a file could not be written, with the first failure's errno in `numero`; the other files
// are still written.
bool SalvaImpostazioniStampa(Stato& s, std::int32_t& annullamento, int* numero = nullptr);
// What the program keeps when it ends: these files and the options ("garv/varie.csv"). A failure
// gives one disk-error notice and the rest is still written; the program ends all the same.
bool SalvaAllaChiusura(Stato& s);

// The printer the user picked for the slips and for the listings, kept with the print settings.
void ScegliStampanteSchedine(Stato& s, const std::string& nome);
void ScegliStampanteTabulato(Stato& s, const std::string& nome);
// The first printer of the platform's list for a kind that has none yet; an empty list leaves it.
void StampanteSchedinePredefinita(Stato& s, const std::string& prima);
void StampanteTabulatoPredefinita(Stato& s, const std::string& prima);
// The shares the system is split into (1 = none), as the share dialog sets them.
void ScegliQuoteSistema(Stato& s, std::int32_t quote);
// How the position grids mark a number: 1 present, 0 absent (kept in "garv/couscit2.txt").
void ScegliModoPresenze(Stato& s, std::int32_t modo);
// The draws the vertical comparison runs over ("Da:".."A:"), and the last draw it may reach; all
// kept in "garv/couscit2.txt".
void ScegliIntervalloConfronto(Stato& s, std::int32_t prima, std::int32_t ultima);
void ScegliLimiteConfronto(Stato& s, std::int32_t limite);

// The printer of the platform, as the confirmation needs it: the current printer's name and the
// choice of a printer by name.
struct SceltaStampante {
  std::function<std::string()> Corrente;
  std::function<void(const std::string&)> Scegli;
};

// Asks to confirm a slip print run (mode 0 slips only, 1 with receipt, 2 receipt on plain paper).
// True when every notice was confirmed; a mode above 2 asks nothing and is not confirmed.
bool ConfermaStampaSchedine(Stato& s, std::int32_t modo, const SceltaStampante& stampanti);

// The two paper questions of a printer that prints both slips and receipts, captioned with the
// printer in use: a sheet of plain paper for the receipt, then the slips back in. True on "Sì".
bool ChiediCartaCedolina(Stato& s, const std::string& stampante);
bool ChiediSchedineInserite(Stato& s, const std::string& stampante);

// The progressive number of the plays printed for a draw: "giocate/c<draw>.txt". False after the
// file's notice when it could not be written: the next print would hand out the same numbers.
// A counter whose file could not be read is not written over (the read notice again).
bool ScriviNumeroProgressivo(Stato& s, std::int32_t concorso);
std::string FileNumeroProgressivo(std::int32_t concorso);
// 1 without a file. False, the counter as it was, when the file is there but could not be read:
// the read notice, and no play is numbered over it until a read succeeds.
bool LeggiNumeroProgressivo(Stato& s, std::int32_t concorso);
// The user's reset: 1, written whatever the file held.
bool AzzeraNumeroProgressivo(Stato& s, std::int32_t concorso);

}  // namespace zef
