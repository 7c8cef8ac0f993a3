#pragma once
// A pyramid: one built-in reduced system laid out as a shape of number cells on a paper slip.
// The shape is a 9 x 9 grid of cells (1..81 in reading order), the numbers are marked on a 7 x 7
// board (numbers 1..49); the file "piramide/<name>.psc" keeps both with the slip's colours and
// texts. Positions are millimetres of the window.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/DecoroCedolina.h"
#include "core/printing/SistemaDaStampare.h"

namespace zef {

struct Stato;
class Avanzamento;

inline constexpr int kCellePiramide = 81;
inline constexpr std::uint32_t kColoreFuori = 0xF7F7F7;  // a cell outside the shape
inline constexpr std::uint32_t kColoreFissa = 0xC0C0;    // a fixed number
// Cell width and height, the half-cell shift of a row and the design left of column 1.
inline constexpr double kLarghezzaCella = 12.312, kAltezzaCella = 8.908, kSpostamentoRiga = 6.5;
double SinistraProgetto(int colonna);  // colonna 1..9

// The slip's elements that take a colour besides the numbers, in the colour panel's order.
enum ElementoSlip {
  ElScritta = 1,
  ElPubblicita,
  ElConvalida,
  ElDati,
  ElCosto,
  ElQuotaNumeri,
  ElQuotaLinea,
  ElQuotaScritta,
  ElQuotaTotale,
  ElMarbeca,
  NumeroElementi
};

struct Piramide {
  std::array<std::int32_t, kCellePiramide + 1> StatoCelle{};    // 0 out, 1 number, 2 fixed
  std::array<std::string, kCellePiramide + 1> Didascalie{};     // "0" or the number shown
  std::array<double, kCellePiramide + 1> Sinistra{};            // left of each cell
  std::array<std::array<std::uint8_t, 7>, 7> SegniTabellone{};  // 0, 1 played, 2 fixed
  std::uint32_t ColoreNumeri = 0;
  std::array<std::uint32_t, NumeroElementi> Colori{};  // by ElementoSlip; 0 unused
  std::string Quote = "1";                             // the caption of the shares
  std::int32_t IndiceRidotto = 0;                      // entry of the list, 0 "Seleziona Ridotto"
  std::string Scritta;                                 // the heading line
  std::array<std::string, 3> Pubblicita{};

  Piramide();
  bool operator==(const Piramide&) const = default;
};

// The empty pyramid: no cell in the shape, rows unshifted, board empty.
void AzzeraPiramide(Piramide& p);
int ContaCelle(const Piramide& p);  // kinds 1 and 2
int ContaFisseCelle(const Piramide& p);
struct ConteggioTabellone {
  int giocati = 0, fisse = 0;
};
ConteggioTabellone ContaTabellone(const Piramide& p);

// A shape click: the cell joins the shape or leaves it (caption "0").
void CambiaCella(Piramide& p, int k);
// A row button: the nine cells move half a cell right when left of 6 mm, else left.
void SpostaRiga(Piramide& p, int riga);
// The board's marked numbers into the shape's cells, in increasing order and reading order.
void DisponiNumeriPiramide(Piramide& p);

// What an edit of a board cell does: 0 toggle played, 1 played, 2 fixed (or clear), 3 clear,
// 4 fixed. False (nothing changes) when the shape has no cell.
bool SegnaNumeroTabellone(Piramide& p, int riga, int colonna, int modo);

// The items of the reduced-system list for a board of np played and nf fixed numbers, built from
// the lines of the names list (element 0 unused): six numbers per column, N = np, F = nf.
std::vector<std::string> VociRidottiCompatibili(const std::vector<std::string>& nomi, int np,
                                                int nf);
std::string VoceRidotto(const std::string& riga);
// The column count an item carries (characters 31-40), 0 when none.
std::int32_t ColonneDaVoce(const std::string& voce);
// The code an item carries from its 43rd character, trimmed.
std::string CodiceDaVoce(const std::string& voce);

// The pyramid's reduced system as the current system: forecast from the board, the table's rows
// laid on its numbers. The count of columns, 0 when no table answers (nothing is loaded then);
// a table that does not fit the board shows the "Ridotto manomesso:" notice and loads nothing.
std::int32_t CaricaSistemaPiramide(Stato& s, const Piramide& p, const std::string& voce);

// The loaded pyramid system printed by the slips window (stampa opens it on what it is handed):
// the current forecast and difference under the pyramid's name, shares (at least 1) and
// description.
void StampaSistemaPiramide(const Stato& s, const std::string& nome, std::int32_t quote,
                           const std::string& descrizione,
                           const std::function<void(const SistemaDaStampare&)>& stampa);
// The loaded pyramid system of `colonne` columns tabulated by another window (mostra opens it on
// what it is handed): the current forecast, shares and difference under the pyramid's name and
// description. The developed counts are the pyramid's from then on.
void TabulaSistemaPiramide(Stato& s, const std::string& nome, std::int32_t colonne,
                           const std::string& descrizione,
                           const std::function<void(const SistemaDaStampare&)>& mostra);
// The system in use is the one its files hold: developed, saved unchanged, its settings file there.
bool SistemaComeSalvato(const Stato& s);
// The pyramid window closes: the forecast (numbers of the game) and its fixed count as they were
// when it opened. Only a pyramid that loaded its own system (caricato) discards it; then the
// system in use when the window opened comes back from its files when it was saved unchanged
// (riapri), so that no later save writes the discarded system over them.
void ChiudiPiramide(Stato& s, const std::array<std::uint8_t, 91>& pronostico, std::int32_t fisse,
                    bool caricato, bool riapri, Avanzamento& av);

// --- the file ---
// "piramide/<nome>.psc"; nome must be a safe stem.
// False, nothing written, also over a file that could not be read (its notice again).
bool SalvaPiramide(Stato& s, const std::string& nome, const Piramide& p);
// Reads the whole file into p, or nothing: false when it is missing, short or holds values out of
// range (a damaged file), and p is left as it was; a file the disk will not give is told.
bool LeggiPiramide(Stato& s, const std::string& nome, Piramide& p);
// The 319 lines of the file.
std::string TestoPiramide(const Piramide& p);
std::optional<Piramide> PiramideDaTesto(const std::string& testo);
// "kvz" + the first n from 0 whose file does not exist.
std::string PrimoNomeLibero(const Stato& s);
bool EsistePiramide(const Stato& s, const std::string& nome);

struct SchemaPiramide {
  std::string nome;  // lower case, without ".psc"
  std::int32_t celle = 0, fisse = 0;
};
// The ".psc" files of "piramide", by name without regard to case; files whose first line does not
// hold two numbers are left out, empty ones count 0 and 0, and so are those the disk would not
// give, each with its read notice.
std::vector<SchemaPiramide> ElencaSchemiPiramide(Stato& s);
// Removes the scheme's file (found without regard to case); a missing file is no error.
void EliminaSchemaPiramide(const Stato& s, const std::string& nome);

// The palette of the pyramid's colour panel (blue-green-red): the receipt's but for its first row.
extern const std::array<std::array<std::uint32_t, 5>, 8> kTavolozzaPiramide;

// --- pictures of the slip ---
// The categories: kCategorieImmagini of the receipt pictures.
// Size of a picture on the slip (mm): grown or shrunk by fifths into 55..65 high and at most 65
// wide.
std::pair<double, double> DimensioniImmagine(double larghezza, double altezza);

struct ImpostaCartella {
  std::string cartella;  // the category in use, "" when none (the pictures of "immagini")
  std::int32_t ImmagineScelta = 0;
  std::array<std::string, 151> NomiImmagini{};
};
// The category remembered in "immagini/Cartella.txt": only one of the categories counts.
std::string LeggiCartellaImmagini(Stato& s);
// The picture names of a category's "cartac.txt" into slots 0..150 (a name that would leave its
// folder is dropped).
void LeggiImpostaCartella(Stato& s, ImpostaCartella& c);
// The pictures of the folder: lower-cased ".gif" / ".bmp" names of at most 20 characters among
// its first 150 files, in name order, into slots 0.. ; their count.
int ElencaImmagini(const Stato& s, ImpostaCartella& c);
// Writes the category's "cartpir.txt" and "immagini/Cartella.txt".
bool SalvaImpostaCartella(const Stato& s, const ImpostaCartella& c);

}  // namespace zef
