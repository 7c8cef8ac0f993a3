#pragma once
// The marks of a bet slip and the print run that draws the slips of the current system, one per
// page, on the page recorder.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/printing/SistemaDaStampare.h"
#include "core/printing/TaraturaSchedina.h"

namespace zef {

struct Stato;
class Casuale;
class RegistratorePagine;

// (column 0..26, number 0..90): 1 when the number is marked in that column of the slip;
// (0, 0) the subscription box, row 6 the extra numbers.
using TabellaMarcheSchedina = std::array<std::array<std::int32_t, 91>, 27>;
inline constexpr int kColonneTabellaMarche = 26;

// Colour of the marks by the colour code: 1 black, 2 gray, 3 silver, anything else black.
std::uint32_t ColoreMarca(std::uint8_t codice);

// A numbered cell of a universal calibration: its panel (1..96), number and page position.
struct CasellaTaratura {
  std::int64_t pannello;
  std::int32_t numero;
  std::int64_t x, y;
};
inline constexpr std::int64_t kMassimoPannelli = 96;
// Walks blocks, panels, cell rows and cells of s.schedina.GrigliaSchedina as a universal
// calibration places them; stops when casella returns false.
void PercorriCaselleTaratura(const Stato& s, const CalibrazioneSchedina& c,
                             const std::function<bool(const CasellaTaratura&)>& casella);

// One slip laid out by a universal calibration: blocks of panels of the cell grid
// s.schedina.GrigliaSchedina. Cells, columns and coordinates out of range are skipped.
void DisegnaSchedina2(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                      const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                      std::uint8_t coloreMarche, const std::string& testo);
// The calibration's test slip: a mark on every numbered cell of every panel whose number the
// game has.
void DisegnaSchedinaProva(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                          const CalibrazioneSchedina& c, std::uint8_t coloreMarche,
                          const std::string& testo);
// One slip of the built-in five-column layout (coordinates of "garv/stampaver.txt").
void DisegnaSchedina(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                     const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                     std::uint8_t coloreMarche, const std::string& testo);

// One slip in the layout the calibration in use calls for: DisegnaSchedina2 with the printer's
// own calibration, else DisegnaSchedina.
void DisegnaSchedinaInUso(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                          const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                          std::uint8_t coloreMarche, const std::string& testo);
// Columns (panels) on one slip: blocks x panels of the printer's own calibration (0 counting as
// 1, at most the mark table's columns), else the built-in slip's 5.
std::int32_t ColonneSchedinaInUso(const Stato& s);

// Marks with 1 in row 3 the extra numbers of one slip, drawn at random from SceltaNumeriExtra.
void ScegliNumeriAggiunti(const Stato& s, Casuale& caso, TabellaMarcheSchedina& marche);
// The extra numbers of one slip in their own row 6, as the slip drawings read them.
void MarcaNumeriAggiunti(const Stato& s, Casuale& caso, TabellaMarcheSchedina& marche);

// The guarantee caption of a kind of line system (1..5, Cruciverba) from its code in codici:
// 0 "Garanzia integrale" .. 6 "Garanzia 3 su 3 N°". Any other code, or a kind outside 0..6,
// leaves testo as it was.
void TestoGaranzia(const std::array<std::uint8_t, 7>& codici, std::int32_t tipo,
                   std::string& testo);

// What the slip printing window holds for a run.
struct StampaSchedine {
  OpzioniSchedine opzioni;
  CalibrazioneSchedina taratura;
  bool taraturaLetta = false;
  std::int32_t ColonnePerSchedina = 5;
  std::int32_t ColonneDaStampare = 0;
  std::int32_t NumeroSchedine = 0;
  std::int32_t PrimaSchedina = 1, UltimaSchedina = 0;
  std::int32_t CasellaAbbonamento = 1;  // 1..9: 1..6, 9, 12, 15 contests
  // The system printed, when the window prints one of another window; none: the current one.
  std::optional<SistemaDaStampare> sistema;
};

inline constexpr std::int32_t kMassimoSchedine = 32750;

// Contests of a subscription box (1..6, 9, 12, 15); 1 for anything else.
std::int32_t ConcorsiAbbonamento(std::int32_t casella);

// The check made when the slip window opens: counts the slips and sets the range; a system
// without columns or with too many slips is refused with its notice (StampaAnnullata = 1).
void ContaSchedine(Stato& s, StampaSchedine& p);

// Whether the calibration in use (and, for the built-in slip, its box coordinates) can place the
// marks.
bool TaraturaUtilizzabile(const Stato& s, const StampaSchedine& p);

// Page set-up of a slip document, right after StartDoc.
void PreparaDocumentoSchedine(RegistratorePagine& doc);

// Draws slips PrimaSchedina..UltimaSchedina, one per page; no page follows the last slip drawn.
// dopoSchedina runs after each slip with the slip counter (the window yields there; a stop sets
// ArrestoStampa to 1). Returns the slips drawn.
std::int32_t StampaSchedineSistema(Stato& s, StampaSchedine& p, RegistratorePagine& doc,
                                   const std::function<void(std::int32_t)>& dopoSchedina = {});

}  // namespace zef
