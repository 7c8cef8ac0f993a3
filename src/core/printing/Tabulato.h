#pragma once
// The tabulation listing: the line output every listing goes through, the column listings and
// the frame of the prospectus, drawn on the page recorder in millimetres of an A4 portrait page.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/printing/SistemaDaStampare.h"

namespace zef {

struct Stato;
class RegistratorePagine;

// What the tabulation window shares with the listings.
struct StatoTabulato {
  std::array<std::int32_t, 6> OpzioniStampa{};
  std::int32_t NumeroCopie = 1;
  std::uint8_t DimensioneCarattere = 12;
  std::int32_t AltezzaRiga = 4;
  std::int32_t ColonneBlocco = 25;
  std::string TestoRiga;
  std::int32_t StileRiga = 0;
  std::int32_t RigheDaTenere = 0;
  std::int32_t PosizioneY = 0;
  std::int32_t NumeroFoglio = 0;
  std::uint8_t ModoElencoColonne = 0;
  std::array<std::string, 12> TestiSchemi{};
  RegistratorePagine* DocumentoStampa = nullptr;  // not owned
  // The window shows the page breaks (TextSched(1)) and yields between blocks.
  std::function<void(std::int32_t)> MostraFoglio;
  std::function<void()> Cedi;
  // The system listed, when the window lists one of another window; none: the current one.
  std::optional<SistemaDaStampare> sistema;
};

// The size options "Piccolo", "Normale", "Grande": 9/3/35, 12/4/25, 14/5/20. Other indexes
// change nothing.
void ImpostaCarattere(StatoTabulato& t, int indice);
inline constexpr const char* kFileCarattere = "andor/caratt.txt";
// The size index 0..2 of kFileCarattere (a damaged or missing file gives 1; one there that cannot
// be read, with its notice, and is then kept from SalvaCarattere).
int LeggiCarattere(Stato& s);
// False, with the disk-error notice, when it could not be written.
bool SalvaCarattere(Stato& s, const StatoTabulato& t);

// The number text of the listings: a blank in the sign position, then the digits.
std::string TestoNumeroTab(std::int64_t v);
// A Single as its number text: up to seven significant digits, "." as decimal point.
std::string TestoNumeroTab(float v);

// Prints TestoRiga in mode StileRiga as the next line, breaking the page first when needed.
void StampaRigaProspetto(StatoTabulato& t);
void StampaLineaSeparatrice(StatoTabulato& t);

// The memory listing (size chosen in the window) and the 30-column listing.
void StampaElencoColonne(Stato& s, StatoTabulato& t);
void StampaElencoColonneProspetto(Stato& s, StatoTabulato& t);

// Labels of the odd/even patterns and of the parity sequences into TestiSchemi[1..11].
void ComponiSchemiPariDispari(const Stato& s, StatoTabulato& t);
void ComponiSchemiSequele(const Stato& s, StatoTabulato& t);

// The printed label of each condition, by its number, 20 characters each (78 "Ritardi Vari" as
// a link member);
// rebuilds the pattern texts of TestiSchemi.
std::array<std::string, 201> EtichetteCondizioniProspetto(const Stato& s, StatoTabulato& t);
// The prospectus sections of the forecast ("Numeri in gioco", "Fisse") and of the conditions
// with their recovery values (1..50, 62..64, 79, the odd/even patterns under "Pari Dispari").
void StampaNumeriInGiocoProspetto(const Stato& s, StatoTabulato& t);
void StampaCondizioniProspetto(const Stato& s, StatoTabulato& t,
                               const std::array<std::string, 201>& etichette);
// Condition 141 as value runs and the pair-delay bounds of 142; the bounds of 78; the rows of
// the picchetto sums of 143.
void StampaRitardiAmbataEAmbiProspetto(const Stato& s, StatoTabulato& t,
                                       const std::array<std::string, 201>& etichette);
void StampaRitardiVariProspetto(const Stato& s, StatoTabulato& t);
void StampaSommaPicchettoProspetto(const Stato& s, StatoTabulato& t);
// The links and point boxes of the conditions; the AND filter columns and their equal-points
// bounds; the levels in use and the mixed levels.
void StampaLinkProspetto(const Stato& s, StatoTabulato& t,
                         const std::array<std::string, 201>& etichette);
void StampaColonneFiltroProspetto(const Stato& s, StatoTabulato& t);
void StampaLivelliProspetto(const Stato& s, StatoTabulato& t);
// The listing of the AND/OR boxes in use: heading, bounds and the cells of their filter columns,
// then the counts of AND and OR boxes.
void StampaQuadriAndOr(const Stato& s, StatoTabulato& t);
// The value rows of 110, 88..99, 131..140 and 100..107; the value runs of the sums 111..114 and
// 128..130; those of 108..109, 125..127, 115..118, 119..124 and 145..159.
void StampaRigheValoriProspetto(const Stato& s, StatoTabulato& t,
                                const std::array<std::string, 201>& etichette);
void StampaSommeProspetto(const Stato& s, StatoTabulato& t,
                          const std::array<std::string, 201>& etichette);
void StampaIntervalliProspetto(const Stato& s, StatoTabulato& t,
                               const std::array<std::string, 201>& etichette);

// The prospectus: cost display, heading, system-data box, then the sections of the ticked
// options (the column listing last).
void StampaProspetto(Stato& s, StatoTabulato& t);

// What the tabulation window prints: the prospectus, or the column listing alone under the
// system's name, in the prospectus's 30 columns (with the extra numbers) or in the memory
// layout.
enum class ModoTabulato : std::uint8_t { Prospetto, ElencoTrenta, ElencoMemoria };
// The tabulation of mode m; the listings' own code (CodiceRisposta 98, 99) comes back after.
void StampaTabulato(Stato& s, StatoTabulato& t, ModoTabulato m);
// The reduction-factor text of the system-data box, 7 characters ("12,34  ").
std::string FattoreRiduzioneProspetto(float r);
// The cost of one share with a decimal comma and two decimals, cut (12.5 -> "12,50").
std::string TestoCostoQuota(std::int64_t quotaDecimillesimi);

}  // namespace zef
