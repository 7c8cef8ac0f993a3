#pragma once
// What the pages of the window "Condizioni sul sistema in corso:" show: the texts of their tables
// and bars, read from the distribution tables the development fills. The window only places them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/DistribuzioniSistema.h"

namespace zef {

struct Stato;

class DepositoColonne;

// "Col.Elaborate =" and the count of the developed columns (the reduced count when there is one).
std::string TestoColonneElaborate(const DepositoColonne& c);

// --- bar chart ---
inline constexpr int kBarreIstogramma = 50;  // bars 0..50
struct Istogramma {
  int64_t massimo = 0;  // the largest count of values 0..48
  // Per value 0..50: the bar's height in millimetres, 0 for a hidden bar, and its tooltip.
  std::array<double, kBarreIstogramma + 1> altezzaMm{};
  std::array<std::string, kBarreIstogramma + 1> suggerimento;
  // The value grid, 10 rows by 6 columns; cells not written stay empty.
  std::array<std::array<std::string, 6>, 10> griglia;
  std::string zero;  // " 0 = " and the count of value 0
};
// Series 0..29 of DistribDistanze; another series gives an empty chart.
Istogramma CalcolaIstogramma(const DistribuzioniSistema& d, int serie);
// The colour of bar v (0x00RRGGBB).
uint32_t ColoreBarra(int v);
// The pointer read-out over bar v: "N° = ", v, " Quantita = ", count.
std::string LetturaBarra(const DistribuzioniSistema& d, int serie, int v);
// The page title of a bar series; nullopt where the series has none (11, outside 0..29).
std::optional<std::string> TitoloSerie(int serie);
// The two rulers under the bars: tick marks and the numbers 1, 5, 10 .. 45, 48.
std::string RigheloTacche();
std::string RigheloNumeri();

// --- sums ---
// 26 rows by 7 columns from value b (the scroll bar, 0..106) of sum kind tipo (0..3).
using CelleSomme = std::array<std::array<std::string, 7>, 26>;
CelleSomme CalcolaCelleSomme(const DistribuzioniSistema& d, int tipo, int b);
std::string TitoloSomma(int tipo);

// --- count, remainder and pattern tables ---
// A value row: "3 =" and the count in sign-blank form.
std::string CellaConteggio(int v, int64_t conteggio);
// A grid of a count page: which grid, its title and the condition whose counts it shows.
struct GrigliaConteggio {
  int griglia;
  const char* titolo;  // nullptr: the grid keeps the title it has
  int condizione;
};
std::span<const GrigliaConteggio> GriglieCondizioniUno();
std::span<const GrigliaConteggio> GriglieVorticeSequenze();
// The titles written when the window opens, grids 1..35 ("" for 0 and 33).
const char* TitoloInizialeGriglia(int griglia);
// Rows 1..7 of a count grid of condition n.
std::array<std::string, 7> CelleConteggio(const DistribuzioniSistema& d, int n);
// Rows 1..k of the remainder grid of the divisor k = 2..9.
std::array<std::string, 9> CelleResti(const DistribuzioniSistema& d, int divisore);
// The text of an odd/even pattern (positions 1..6) and of a sequele sequence (items 1..6).
std::string TestoSchemaPariDispari(std::span<const uint8_t, 7> schema);
std::string TestoSchemaSequela(std::span<const uint8_t, 7> schema);

// The series a page's button 1.. shows, by the page's kind (TipoPagina): for the sums the sum kind,
// else the row of DistribDistanze of the button's condition; nullopt past the page's buttons.
std::optional<int> SerieDelPulsante(int tipoPagina, int pulsante);

// The title of the page of the distances between positions for series 15..29.
std::optional<std::string> TitoloDistanzaNumeri(int serie);

// --- the window's option and right click ---
// ModoCondizioniSistema after Check1 is ticked or cleared.
int32_t ModoDopoOpzione(int32_t modo, bool spuntata);
// Check1 ticked or cleared: the mode, and the command of the conditions on the system.
void OpzioneCondizioniSistema(Stato& s, bool spuntata);

// What a right click on a grid opens, by the page's kind (TipoPagina), series and sum kind.
struct EditoreDellaGriglia {
  std::string editor;
  int condizione = kCondizioneMantenuta;  // CondizioneCorrente to set
};
// Pages of TipoPagina 0 are told by the series, which holds the page index there.
std::optional<EditoreDellaGriglia> EditoreGrigliaDistribuzione(int tipoPagina, int serie,
                                                               int tipoSomma, int griglia);

}  // namespace zef
