#pragma once
// The rules of a Cruciverba scheme: its lines and runs, the count of its line systems, the
// columns one line system gives under each guarantee, and the columns of the whole scheme.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Notifiche.h"
#include "core/state/StatoCruciverba.h"

namespace zef {

struct Stato;

// --- column-count table ---
// Columns of one line system by length 6..28, guarantee kind 0..6 and fixed count 0..3.
using TabellaColonneCruciverba =
    std::array<std::array<std::array<std::int32_t, 4>, kTipiGaranzia>, kLunghezzaMassimaLinea + 1>;
// Fills lengths 6..25; 26..28 stay 0. A line system the development takes from a built-in table
// counts that table's rows (a table grown past its own count counts as shipped); one whose
// table comes from the data folder, or is missing, keeps the count of the table's own size.
void RiempiTabellaColonne(TabellaColonneCruciverba& t);
// The filled table (built once).
const TabellaColonneCruciverba& TabellaColonne();
// One entry; 0 outside the table.
std::int32_t ColonneLineaCruciverba(int lunghezza, int codice, int fisse);

// The code of the built-in system a line system of n numbers besides its h fixed ones develops
// with under kind 1..6: "R6N12F0G46", "O6N09F1G44"; the one-column code ("R0N00F0G00V00",
// "O0N00F0G00V00") when the line has six numbers or its fixed ones give the guarantee alone.
std::string CodiceRidottoLinea(int codice, int n, int h);

// --- guarantee texts, by kind 0..6 ---
const std::string& VoceCombinazioneGaranzia(int codice);  // "Integrale", "5 con 6 estratti", ...
const std::string& VoceSceltaGaranzia(int codice);        // "Integrale        ", "5 con 6 Numeri "
const std::string& DidascaliaGaranzia(int codice);        // " Garanzia integrale", ...
// What the development writes for a run: "Sistema Integrale", "Sistema Ridotto Garanzia 5 su 6
// Numeri", ...
const std::string& DescrizioneSistemaLinea(int codice);
// The caption of the kind stored at CodiciGaranziaCruciverba(i) (i 0..6) or at
// GaranzieSistemiCruciverba(i) (i 0..80); the text is left as it was for a code outside 0..6.
void TestoGaranziaTipo(const StatoCruciverba& c, int i, std::string& testo);
void TestoGaranziaRiga(const StatoCruciverba& c, int i, std::string& testo);

// --- lines and runs ---
struct CellaSchema {
  int riga = 0, colonna = 0;
};
// One grid line of the development's walk: its pass 1..8, kind 1..4 and entry number in the
// systems index, and its cells in walking order (cells outside the grid are left out).
struct LineaSchema {
  int passo = 0, tipo = 0, numero = 0;
  std::vector<CellaSchema> celle;
};
// Every line in the development's order: columns, rows, the two main diagonals (square grid with
// the principal option), then the four families of other diagonals (secondary option).
void PercorriLinee(const StatoCruciverba& c, const std::function<void(const LineaSchema&)>& f);
// A run: the cells [inizio, inizio + lunghezza) of a line's cell list, all number cells.
struct TrattoLinea {
  int inizio = 0, lunghezza = 0, fisse = 0;
};
// The maximal runs of number cells of a line, of any length.
std::vector<TrattoLinea> TrattiLinea(const StatoCruciverba& c, const LineaSchema& l);

// --- the scan ---
// True when every cell of the grid holds something (a number, a fixed number or a block).
bool SchemaCompleto(const StatoCruciverba& c);
// Recounts the line systems: clears both count tables; with a complete grid counts every run of
// 6 or more number cells by kind, length and fixed count, and sets CodiciGaranziaCruciverba(0)
// to the total. False (tables zero, total untouched) when a cell is empty.
bool ContaSistemiCruciverba(StatoCruciverba& c);
// Line systems of one kind 1..4 (0: all kinds).
std::int32_t TotaleSistemi(const StatoCruciverba& c, int tipo);
// How often each number stands in the scheme and how many numbers 1..numeriGioco occur.
void ContaPresenzeNumeri(StatoCruciverba& c, int numeriGioco);

// --- columns of the whole scheme ---
struct ColonneCruciverba {
  // 1..4: the systems of each orientation under its own kind; 5: all systems under the kind
  // for all. Element 0 unused.
  std::array<std::int64_t, 6> perTipo{};
  // Mode 3: each group 1..80 under its kind (0 where the group has no system).
  std::array<std::int64_t, kGruppiCruciverba + 1> perGruppo{};
  std::int64_t totale = 0;  // under the current mode
};
// The columns under the current setting mode (1 for all, 2 per orientation, 3 per group); a
// kind outside 0..6 counts as integral.
ColonneCruciverba ContaColonneSchema(const StatoCruciverba& c);
// Recounts ColonneSchema; the cost goes to CostoSistema. Either changed, the windows are told
// (CambioSchema). Does nothing while the mode is 0 (a computer fill runs).
ColonneCruciverba RicontaColonneSchema(Stato& s);
// The developed scheme: the columns in memory, their cost in CostoSistema, told as above.
std::int64_t RicontaColonneSviluppate(Stato& s);
// What the crossword window keeps of the system in use when it opens.
struct PrimaDelCruciverba {
  std::array<std::uint8_t, 91> StatoNumeri{};
  std::int32_t QuoteSistema = 0;
  std::string CostoSistema;  // the scheme's counts show their cost in its place
};
PrimaDelCruciverba RicordaPrimaDelCruciverba(const Stato& s);
// The crossword window closes: the forecast and the shares as they were when it opened, and the
// cost too when the window developed nothing of its own (the system in use is still there).
void ChiudiCruciverba(Stato& s, const PrimaDelCruciverba& prima, bool sviluppato);
// The capacity check before a development: false after the notice "Memoria Insufficiente:" when
// the scheme has more columns than the matrix holds.
bool VerificaCapacitaSchema(Stato& s);
// A way out of the window (slips, tabulation, the other printouts; uscita opens it) is handed the
// scheme's name for the scheme's system it shows; the current name is left alone. Afterwards the
// slips' marker of a scheme is cleared. Nothing happens after the capacity notice (false).
bool UscitaSchema(Stato& s, const std::function<void(const std::string& nome)>& uscita);

// --- texts the window shows and the printouts repeat ---
// The totals per kind (LabSistemi 1..5): "12 Sist. Orizzontali:", "12 Sist. Verticali:",
// "2  Diagonali" ("0  Diagonali" on a grid that is not square), "4 Diagonali sec.", "30 Sistemi".
std::string DidascaliaSistemi(const StatoCruciverba& c, int tipo);
// "Colonne = " and the count with its sign blank; "Euro:     =   " and the cost text.
std::string TestoColonneSchema(std::int64_t colonne);
std::string TestoCostoSchema(const std::string& costo);
// Font sizes from the grid size, by the larger side (columns first, then rows when larger):
// the grid on screen (points, bold) and the grid of the printed prospectus.
struct CaratteriSchema {
  int griglia = 24;
  bool grassetto = true;
  int numero = 14;  // the number palette's editing box
  int stampa = 26;  // CarattereStampaGriglia
};
CaratteriSchema AdattaCaratteri(const StatoCruciverba& c);

// --- editing rules shared by the windows ---
// A window's edit of the scheme: the scheme functions below work on Schema(), and when the edit
// ends the windows are told (CambioSchema), once for the edits made inside it. A temporary
// (ModificaSchema(s).Schema()) is one edit.
class ModificaSchema {
 public:
  explicit ModificaSchema(Stato& s);
  ~ModificaSchema();
  ModificaSchema(const ModificaSchema&) = delete;
  ModificaSchema& operator=(const ModificaSchema&) = delete;
  StatoCruciverba& Schema();

 private:
  Stato& s_;
  Raccolta raccolta_;
};
// The size buttons: 0 one column less, 1 one more, 2 one row less, 3 one more (6..25). Cells
// outside the new size are cleared; the scheme counts as changed.
void CambiaDimensioneSchema(StatoCruciverba& c, int indice);
// Raises sizes below 6 (first use).
void NormalizzaDimensioni(StatoCruciverba& c);
// The window opens on the scheme: its line systems are counted afresh, a size below 6 is raised
// and an input mode out of 1..3 becomes 1.
void PreparaSchema(StatoCruciverba& c);
// Cells outside the grid's size hold 0; a grid with fewer than 25 rows counts as changed.
void AdattaCelleAllaDimensione(StatoCruciverba& c);
// The two diagonal options; the scheme counts as changed when either differs.
void ScegliDiagonaliSchema(StatoCruciverba& c, bool principale, bool secondaria);
// The input mode (1 "Globale", 2 "Normale", 3 "Avanzata"); the scheme counts as changed.
void ScegliModoSchema(StatoCruciverba& c, int modo);
// The kind of systems for orientation 1..4 or for all (5); a negative code is 0.
void ScegliGaranziaTipo(StatoCruciverba& c, int tipo, int codice);
// The kind of one group 1..80 of the systems table, only in mode 3; false (nothing changed) when
// refused.
bool ScegliGaranziaGruppo(StatoCruciverba& c, int gruppo, int codice);
// The user silenced notice i (0 or 1) for the rest of the run.
void SopprimiAvvisoSchema(StatoCruciverba& c, int i);
// An empty scheme of the same size: cells 0, no diagonals, every kind integral.
void AzzeraSchema(StatoCruciverba& c);
// The development request flag, element 6 of CodiciGaranziaCruciverba: set by a command that needs
// the developed scheme, cleared when it ends.
void RichiediSviluppoSchema(StatoCruciverba& c, bool richiesto);
// The scheme changed since its last development.
void SegnaSchemaModificato(StatoCruciverba& c);
// The shares of the scheme's system and the place of the window's share bar.
void ScegliQuoteSchema(Stato& s, std::int32_t posizione, std::int32_t quote);
// "Elimina le colonne uguali !": the count of dropped columns starts again; the scheme changed.
void ScegliEliminazioneUguali(StatoCruciverba& c, bool elimina);
// The frequency slider i (0..3) of the random fill.
void ImpostaCursoreFrequenza(StatoCruciverba& c, int i, std::int32_t valore);
// The random fill's numbers: every number of the game up to 48 chosen (tutti), or none.
void SelezionaTuttiCasuali(StatoCruciverba& c, bool tutti, int numeriGioco);
// Empties every number and fixed number; blocks stay.
void SvuotaNumeriSchema(StatoCruciverba& c);
bool SchemaHaNumeri(const StatoCruciverba& c);
// The rules of a scheme: no line system holds a number twice or more than 3 fixed numbers.
bool RegoleSchemaRispettate(const StatoCruciverba& c);

}  // namespace zef
