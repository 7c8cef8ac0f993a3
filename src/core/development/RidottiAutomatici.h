#pragma once
// "Ridotti Automatici": many small systems ("sistemini") drawn from one forecast of the numbers
// 1..90, each tied to a built-in reduced system and differing from the earlier ones by a chosen
// count of numbers; their expansion into columns, the window's state files and the saving of the
// sistemini as one system.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/ScritturaSicura.h"
#include "core/printing/SistemaDaStampare.h"
#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class CartellaDati;

// The window's board and a sistemino's marks: 0 out, 1 in play (drawn), 2 fixed; 1..90.
using NumeriAutomatici = std::array<std::uint8_t, 91>;

inline constexpr int kMassimoSistemini = 1000;

// One list row with a request: the row number, the 13-character code, the sistemini asked.
struct RichiestaSistemini {
  int riga = 0;
  std::string codice;
  std::int32_t quanti = 0;
};

struct Sistemino {
  int riga = 0;  // the list row whose table produced it
  NumeriAutomatici stati{};
};

enum class EsitoGenerazione {
  Riuscita,
  PronosticoInsufficiente,  // too few marked numbers for a table
  MancanoFisse,             // too few fixed numbers for a table
  TroppiRifiuti,            // the difference rejects every attempt
};

struct GenerazioneSistemini {
  EsitoGenerazione esito = EsitoGenerazione::Riuscita;
  std::vector<Sistemino> sistemini;  // the accepted ones, also after a failure
};

// Numbers in play and fixed numbers of a code ("R6N07F0G36V01": 7 and 0).
int NumeriCodice(const std::string& codice);
int FisseCodice(const std::string& codice);

// Draws the sistemini, row by row in list order, each of the code's fixed numbers taken in
// rotation from the board's fixed numbers and its other numbers at random from the numbers in
// play. The generator restarts from one fixed seed, so equal inputs give equal sistemini. At most
// kMassimoSistemini are accepted.
GenerazioneSistemini GeneraSistemini(const NumeriAutomatici& tabellone,
                                     const std::vector<RichiestaSistemini>& richieste,
                                     std::int64_t differenza);
// The notice of a failed generation.
void AvvisoGenerazione(Stato& s, EsitoGenerazione e);

// One sistemino laid out as columns.
struct SisteminoSviluppato {
  std::string nome;  // base name + number
  std::string codice;
  std::vector<Colonna6> colonne;
  std::int32_t schedine = 1;
};

// Each sistemino's table from the one lookup, its positions given the sistemino's numbers; the
// columns of all of them become the current system (the old one discarded). False, with the
// "Ridotto manomesso:" notice, when a table does not convert, and with "Memoria Insufficiente:"
// when the matrix cannot hold every column: nothing is kept then.
bool SviluppaSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                       const std::vector<RichiestaSistemini>& righe, const std::string& nomeBase,
                       std::int32_t colonnePerSchedina, std::vector<SisteminoSviluppato>& out);

// Totals of the requests: sistemini, columns (requests x table columns), slips of 5 columns.
struct TotaliRichieste {
  std::int64_t sistemini = 0, colonne = 0, schedine = 0;
};
TotaliRichieste ContaRichieste(
    const std::vector<std::pair<std::int32_t, std::int64_t>>& richiesteEColonne);

// The window's state files: "piramide/NomeSalva.ris" and "piramide/<filtro>.rid".
struct StatoGenerazione {
  std::string differenza = "3";
  std::string nome = "rex";
  int filtro = 0;
  NumeriAutomatici numeri{};
  // Requests per entry (PerRidotto) and per list row (PerRiga), index 1..
  std::vector<std::int32_t> perRidotto, perRiga;
  std::vector<std::int32_t> colonnaRichieste;  // list column 0 of rows 1.., 0 for "Stampa No"
};
inline constexpr int kRecordUltimoStato = 2000;
inline constexpr int kRecordFiltro = 5500;

std::string TestoStatoGenerazione(const StatoGenerazione& g);
std::string TestoStatoFiltro(const StatoGenerazione& g);
// Readers: a file may end early (what follows keeps its value), but a value that is not a number
// or out of its range makes the file damaged and g is left as it was (motivo tells why).
// Illeggibile: the file is there but the disk would not give it.
enum class EsitoStato { Letto, Mancante, Danneggiato, Illeggibile };
EsitoStato LeggiStatoGenerazione(const StratoFile& strato, const std::filesystem::path& file,
                                 StatoGenerazione& g, int righeElenco,
                                 std::string* motivo = nullptr);
EsitoStato LeggiStatoFiltro(const StratoFile& strato, const std::filesystem::path& file,
                            StatoGenerazione& g, int righeElenco, std::string* motivo = nullptr);
// The window's state files in the data folder: the last state, and one per filter.
inline constexpr const char* kFileUltimoStato = "piramide/NomeSalva.ris";
std::string FileStatoFiltro(int filtro);
std::filesystem::path FileUltimoStato(const CartellaDati& dati);
std::filesystem::path FileStatoFiltro(const CartellaDati& dati, int filtro);
// The same readers on those files: one there that cannot be read gives its notice, and
// SalvaStatoRidotti leaves it as it is until a read of it succeeds.
EsitoStato LeggiStatoGenerazione(Stato& s, StatoGenerazione& g, int righeElenco,
                                 std::string* motivo = nullptr);
EsitoStato LeggiStatoFiltro(Stato& s, int filtro, StatoGenerazione& g, int righeElenco,
                            std::string* motivo = nullptr);
// testo written safely over rel; false when not written (or kept from being).
bool SalvaStatoRidotti(Stato& s, const std::string& rel, const std::string& testo);

// Saves the columns in memory as the system "kvz/<nome>" described "Ridotti Automatici", its
// forecast the board. Both files or neither; a file the disk would not give back goes to
// `nonLetto` (AvvisoInsiemeNonLetto).
bool SalvaSisteminiGenerati(Stato& s, const std::string& nome, const NumeriAutomatici& tabellone,
                            FileNonLeggibile* nonLetto = nullptr);

// What the spoglio of the window's forecast is handed: the system in memory with numbers 1..90 of
// numeri as its forecast; the main forecast is not touched.
SistemaDaStampare SistemaSuiNumeri(const Stato& s, const NumeriAutomatici& numeri);

// The window closes: its system discarded; the forecast, the name and the extra-number game as
// they were when it opened.
void ChiudiRidottiAutomatici(Stato& s, const NumeriAutomatici& pronostico, const std::string& nome,
                             std::int32_t giocoExtra);

}  // namespace zef
