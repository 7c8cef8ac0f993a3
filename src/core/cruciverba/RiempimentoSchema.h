#pragma once
// The computer fill of a scheme, the number chooser's marks, the frequency groups taken from the
// archive subset and the file "andor/casual.txt" that keeps the chooser between openings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/StatoCruciverba.h"

namespace zef {

struct Stato;
class Casuale;

using MarcheScelta = std::array<std::array<std::uint8_t, 10>, 11>;

// --- the chooser: cell (r, c) stands for 10 r + c + 1; 49 and 50 are never marked ---
// How a cell's mark changes: 0 toggle, 1 choose, 2 fixed (mouse: a fourth fixed clears it),
// 3 clear, 4 fixed (key: a fourth fixed changes nothing), 10 nothing.
void MarcaCasuale(MarcheScelta& m, int riga, int colonna, int modo);
int FisseCasuali(const MarcheScelta& m);
// The slider check: false (labels red, "<-- Inserisci" off) when the three groups and the fixed
// numbers ask for more numbers than the game has.
bool CursoriAccettabili(const StatoCruciverba& c, int numeriGioco);

// --- the frequency groups ---
// The marks of the three groups picked from the counts of the numbers in the first
// ConcorsiInGioco draws of the archive subset: the medium group, then the most frequent and the
// least frequent, never a number the chooser fixes (marked 2 instead). nullopt when the archive
// subset cannot be read, after the read notice of one the disk would not give.
std::optional<MarcheScelta> SelezionaPerFrequenza(Stato& s);
// The same from given counts (numbers 1..numeriGioco), for the tests.
MarcheScelta GruppiFrequenza(const std::array<std::int64_t, 91>& conteggi, std::int64_t concorsi,
                             const StatoCruciverba& c, int numeriGioco);

// --- the fill ---
// Fills the empty cells (0) with numbers the source allows: the chooser's marks, or with
// `frequenze` the frequency marks and the chooser's fixed numbers. Fixed numbers are tried first
// in every cell, no number stands twice in a stretch through a cell, and the numbers drawn are
// used about equally often. True when no empty cell is left; false when the attempts ran out
// (what was written stays).
bool RiempiSchema(StatoCruciverba& c, const MarcheScelta* frequenze, Casuale& caso,
                  int numeriGioco);
// Empties every cell that is not blocking; true when there was any.
bool SvuotaCelleSchema(StatoCruciverba& c);

// --- "andor/casual.txt" ---
inline constexpr const char* kFileCasualiCruciverba = "andor/casual.txt";
// Marks (rows 0..8), the three sliders, the shares to give back and the scroll bar position.
std::string TestoCasuali(const StatoCruciverba& c, std::int32_t quoteSistema);
bool SalvaCasuali(const Stato& s, std::int32_t quoteSistema);
// Reads the file into the chooser, the sliders (only values up to NumeriGioco), the shares and
// the scroll bar (1..1000, else 1). A missing or damaged file clears the marks and changes
// nothing else; false then. One there that cannot be read gives its notice, changes nothing, and
// is kept from SalvaCasuali; false too.
bool CaricaCasuali(Stato& s);

}  // namespace zef
