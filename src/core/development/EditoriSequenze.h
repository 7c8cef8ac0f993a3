#pragma once
// The rules of the four windows of the odd/even and sequence conditions ("Condizioni uno", the
// consecutive/symmetry/interruption/sequence window, the odd/even patterns and the odd/even
// sequele): which condition a row edits, the families and value ranges, what a key or a click
// does to a value, a pattern position or a sequela item, the tidying that moves the patterns in
// use to the first rows, the switch-offs of a commit, and the measure each window's archive
// statistics count. The windows only show and forward.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/conditions/core/ContestoControlli.h"
#include "core/development/RegoleEditori.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct GruppoCondizioni;

// --- value cells (marks 0 not allowed, 1 allowed, 2 allowed under recovery) ---
// The mark a value takes from a key or click: modo 1 allowed, 3 not allowed, any other toggles
// (1 becomes 0; 0 and 2 become 1).
int MarcaDopoAzione(int marca, int modo);
// Some value of condition n is allowed or under recovery.
bool ConValori(const ImpostazioneCondizioni& imp, int n);

// The check of "OK" over the conditions in order, values 0..6: at a recovery cell without a
// level the question "Recupero Senza Livello:" (after primaDellaDomanda, which shows the cell).
// "Sì" ends the scan at that cell, returned; "No" skips the rest of that condition.
std::optional<CellaSenzaLivello> ChiediRecuperiSenzaLivello(
    Stato& s, const ImpostazioneCondizioni& imp, std::span<const int> condizioni,
    const std::function<void(const CellaSenzaLivello&)>& primaDellaDomanda = {});

// --- "Condizioni uno": 28 rows ---
inline constexpr int kRigheSequele1 = 28;
// Rows 1..22 are conditions 1..22; 23..28 are 45, 48, 49, 50, 63, 64; any other number is
// returned unchanged.
int CondizioneDaRiga(int riga);
// The label of row 1..28 ("" outside).
const char* EtichettaRigaSequele1(int riga);
// The conditions of the 28 rows, in row order.
std::span<const int> CondizioniSequele1();

// --- the consecutive, symmetry, interruption, sequence and forecast-consecutive families ---
// The members are the catalogue's group; the window lists them from Prima on, one per row.
struct FamigliaSequenze {
  int Prima = 0;   // the condition of list row 0
  int Membri = 0;  // 3 or 4
  const char* Didascalia = "";
  int ContestoAiuto = 0;
  std::array<const char*, 4> Righe{};  // row 3 of a three-member family is a filler
  const GruppoCondizioni* Gruppo = nullptr;
};
// The family of condition n; nullptr for a condition of no family.
const FamigliaSequenze* FamigliaDi(int n);
// The families in the window's order, the one it shows for a number of none first.
std::span<const FamigliaSequenze> FamiglieSequenze();
// The highest value a member's column can reach in the value row: the catalogue's last markable
// value (3, 2, 1 for the runs of two, three, four).
int ValoreMassimoSequenze(int n);

// --- odd/even patterns (conditions 51..61) and sequele (23..33) ---
enum class TipoSchemi { PariDispari, Sequele };
// The eleven conditions, row 1 first.
std::array<int, 11> CondizioniSchemi(TipoSchemi t);
// The condition of row k = 1..11 (the catalogue's RigaSchema; k is held to 1..11).
int CondizioneSchema(TipoSchemi t, int k);
// Positions / items 1..6 of row k; item 0 of a sequela is its length.
std::array<uint8_t, 7>& RigaSchema(ImpostazioneCondizioni& imp, TipoSchemi t, int k);
const std::array<uint8_t, 7>& RigaSchema(const ImpostazioneCondizioni& imp, TipoSchemi t, int k);
// A position (pattern: code below 2) or item (sequela: code below 3) of row k is set.
bool SchemaImpostato(const ImpostazioneCondizioni& imp, TipoSchemi t, int k);
// The number of set items of a sequela row.
int LunghezzaSequela(const std::array<uint8_t, 7>& riga);
// A condition that opening switches on: no allowed value and no set position or item.
bool SchemaVuoto(const ImpostazioneCondizioni& imp, TipoSchemi t, int k);

// A pattern position after a key or click: modo 1 even, 2 odd, 3 unset; any other steps the
// cycle unset, odd, even, unset. A code outside 0..2 stays.
int SegnoSchemaDopoAzione(int codice, int modo);

// The item action on item p (1..6) of a sequela row. Items go in from the left: an item whose
// left neighbour is unset is refused (modo below 4), and an item whose right neighbour is set
// never becomes unset. modo may change (to 2) and keeps its new value.
enum class EsitoSequela { Nulla, Rifiutata, Cambiata };
EsitoSequela CambiaSegnoSequela(std::array<uint8_t, 7>& riga, int p, int& modo);

// Tidies the rows: a row with values but nothing set loses its values; rows with values move up
// (with values, levels and activation), then rows with positions but no values. conferma: the
// confirming close, which leaves a vacated row off.
void ControllaSchemi(ImpostazioneCondizioni& imp, TipoSchemi t, bool conferma);
// After a commit for a recalculation: an active row with nothing set is switched off; sequele
// get their lengths.
void SpegniSchemiVuoti(ImpostazioneCondizioni& imp, TipoSchemi t);
void AggiornaLunghezzeSequele(ImpostazioneCondizioni& imp);
// The window's part of the setting: activation, marks, levels and rows of the eleven conditions.
void CopiaSchemi(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a, TipoSchemi t);

// The statistics label of row k: "P", "D" and " - " (pattern unset, sequela unset), " * "
// (sequela either).
std::string TestoSchema(const ImpostazioneCondizioni& imp, TipoSchemi t, int k);

// --- the measures the windows' archive statistics count on a draw ---
class MisuraSequenze {
 public:
  // The forecast ranks are taken once, for a whole pass.
  MisuraSequenze(const std::array<uint8_t, 91>& StatoNumeri, int NumeriGioco);
  // The value of a condition the catalogue gives these statistics (StatisticheSequenze) on a
  // column, by the catalogue's measure for them (MisuraEditori: "Ponte Passo n" counts chains of
  // bridges here); -1 for another number. The forecast windows read the forecast.
  int operator()(int n, const ColonnaInEsame& c) const;

 private:
  ContestoControlli ctx_;
};
// Pattern or sequela row k of imp on a column (the sequela's length counted from its items).
int MisuraSchema(const ImpostazioneCondizioni& imp, TipoSchemi t, int k, const ColonnaInEsame& c);

}  // namespace zef
