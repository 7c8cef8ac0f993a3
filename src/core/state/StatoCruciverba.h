#pragma once
// The Cruciverba scheme: a crossword-like grid of numbers whose runs of six or more number cells
// are line systems. Program-wide: it outlives the scheme window and is read by the development,
// the prospectus, the scheme's hit check and its receipt.
#include <array>
#include <cstdint>
#include <string>

namespace zef {

// Grid sizes the window keeps; the cell table is larger so that a size never indexes out.
inline constexpr int kLatoMinimoCruciverba = 6, kLatoMassimoCruciverba = 25;
inline constexpr int kLatoTabellaCruciverba = 45;
// Count tables run over lengths 6..28 and 0..3 fixed cells; groups 1..80 cover lengths 6..25.
inline constexpr int kLunghezzaMassimaLinea = 28;
inline constexpr int kGruppiCruciverba = 80;
// Guarantee kinds: 0 integral, 1..3 reduced 5/4/3 if 6, 4..6 orthogonal 5 if 5, 4 if 4, 3 if 3.
inline constexpr int kTipiGaranzia = 7;

// Cell values: 0 empty, 1..99 a number, number + 100 a fixed number, 200 + old value a block.
inline bool CellaNumero(int v) { return v != 0 && v <= 199; }
inline bool CellaFissa(int v) { return v > 100 && v <= 199; }
inline bool CellaBlocco(int v) { return v >= 200; }
inline int NumeroCella(int v) { return v > 100 ? v - 100 : v; }  // for a number cell

// Group 1..80 of the systems table from length 6..25 and fixed count 0..3, and back.
inline int GruppoCruciverba(int lunghezza, int fisse) { return 4 * (lunghezza - 6) + fisse + 1; }
inline int LunghezzaGruppo(int gruppo) { return 6 + (gruppo - 1) / 4; }
inline int FisseGruppo(int gruppo) { return (gruppo - 1) % 4; }

// Counts by kind 1..4 (rows, columns, main diagonals, other diagonals), length and fixed count.
// Wider than a byte: a 25 x 25 scheme with both diagonal options can hold more than 255 runs.
using ConteggioPerTipo =
    std::array<std::array<std::array<std::int32_t, 4>, kLunghezzaMassimaLinea + 1>, 5>;
using ConteggioPerLunghezza = std::array<std::array<std::int32_t, 4>, kLunghezzaMassimaLinea + 1>;

struct StatoCruciverba {
  // --- the scheme (travels in the scheme file) ---
  std::uint8_t RigheCruciverba = 0;    // rows of the grid, 6..25 once the window opened
  std::uint8_t ColonneCruciverba = 0;  // columns of the grid
  // (row, column); cells outside the grid hold 0.
  std::array<std::array<std::int16_t, kLatoTabellaCruciverba>, kLatoTabellaCruciverba>
      CelleCruciverba{};
  std::uint8_t DiagonalePrincipale = 0;  // the two main diagonals of a square grid are lines
  std::uint8_t DiagonaleSecondaria = 0;  // every other diagonal is a line
  // 1 "Globale", 2 "Normale", 3 "Avanzata"; 0, which a file may hold, counts no columns.
  std::int32_t ModoImpostazioneCruciverba = 1;
  // 0 the number of line systems, 1..4 the kind per orientation, 5 the kind for all,
  // 6 the development request flag.
  std::array<std::int32_t, 7> CodiciGaranziaCruciverba{};
  // 1..80: the kind of each group of the systems table ("Avanzata"); element 0 unused.
  std::array<std::uint8_t, kGruppiCruciverba + 1> GaranzieSistemiCruciverba{};
  std::uint8_t EliminazioneUguali = 0;  // the development drops equal columns
  std::int32_t ColonneUgualiEliminate = 0;
  // The number chooser of the computer fill: rows 0..10, columns 0..9; 0 not chosen, 1 chosen,
  // 2 fixed. Rows 0..8 travel in the scheme file.
  std::array<std::array<std::uint8_t, 10>, 11> SelezioneCasuali{};
  // The three frequency sliders (most, medium, least frequent numbers), items 1..3.
  std::array<std::int32_t, 4> CursoriFrequenza{};
  // Position of the shares scroll bar (QuoteSistema takes it while the window is open).
  std::int32_t PosizioneQuote = 1;
  std::string NomeSchema;                 // stem of "andor/<name>.sck", empty when none
  std::uint8_t CruciverbaModificato = 0;  // changed since its last development

  // --- what the scan of the grid found (never kept from an older grid) ---
  ConteggioPerTipo ConteggioSistemiCruciverba{};
  ConteggioPerLunghezza SistemiPerLunghezza{};
  // How many cells hold each number (a fixed cell under its number), and how many numbers
  // 1..NumeriGioco occur at all.
  std::array<std::int32_t, 91> PresenzeNumeriSchema{};
  std::int32_t NumeriInGiocoSchema = 0;
  // Total columns of the scheme under the current guarantees (the capacity check reads it).
  std::int64_t ColonneSchema = 0;

  // Notices the user silenced for the rest of the run: 0 "Selezione insufficiente:",
  // 1 "Diagonali:".
  std::array<std::uint8_t, 2> AvvisiSoppressi{};
};

}  // namespace zef
