#pragma once
// The rows of the box of condition 143 as its window edits them: a list of up to 50 rows, each
// with its marked numbers and its picchetto choice, the rules that keep the list contiguous, the
// hint of the sums a row can reach, the checks and the build of the box from the list, and the
// files of saved boxes.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conditions/editors/TestoColonna.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;

// One row of the list: the marked numbers (1 per number 1..90) and the choice in its "N° Picc."
// cell: -1 nothing written yet, 0 "Somma", 1..10 a picchetto.
struct RigaElencoPicchetto {
  RigaNumeri numeri{};
  int picchetto = -1;
  bool HaNumeri() const;
  int Conteggio() const;
  bool operator==(const RigaElencoPicchetto&) const = default;
};
// Rows 1..50; row 0 unused.
using ElencoPicchetto = std::array<RigaElencoPicchetto, RighePicchettoMassime + 1>;

// The height of a row of c numbers in twips.
int AltezzaRigaPicchetto(int conteggio);
// The "N° Picc." cell: " 3", "Somma", or empty for -1.
std::string TestoSceltaPicchetto(int picchetto);

// The sums a column can reach on the marked numbers of a row, in hundredths: the six smallest and
// the six largest values (unmarked numbers count 0 for a picchetto; a plain sum takes at most six
// marked numbers).
struct SommaAmmessa {
  int64_t min = 0, max = 0;
};
SommaAmmessa CalcolaSommaAmmessa(const ImpostazioneCondizioni& imp, int picchetto,
                                 const RigaNumeri& segnati, int numeriGioco);

// The list as the box holds it: rows 1..RighePicchettoSomma, the others empty.
ElencoPicchetto ElencoDaQuadro(const ImpostazioneCondizioni& imp, int numeriGioco);

// The first-free-row rule of a write to row `corrente`: a row past the rows in use goes to the
// first free one. Answers the row written; ultimaRigaUsata follows.
int RigaDaScrivere(const ElencoPicchetto& elenco, int corrente, int& ultimaRigaUsata);

// Removes rows f..l (either order) from the list, moves the rows below up and moves the ranges,
// levels and picchetti of the box with them; the marks are rebuilt from the list later. Answers
// how many removed rows were in use (every one when silenzioso: the row emptied by a click).
int EliminaRighePicchetto(ElencoPicchetto& elenco, ImpostazioneCondizioni& imp, int f, int l,
                          bool silenzioso);

// The box from the list without questions: rows up to the first without numbers and the first
// without any range value.
void CostruisciRighe(const ElencoPicchetto& elenco, ImpostazioneCondizioni& imp);
// The first row 1..RighePicchettoSomma with a set Max below its Min, if any.
std::optional<int> ControllaIntervalli(const ImpostazioneCondizioni& imp);

// What the full check found: the first problem, in the order rows then checks.
struct ProblemaRighe {
  enum class Tipo { Nessuno, MinSopraMax, LivelloDaInserire, PuntiMancanti, RigaVuota };
  Tipo tipo = Tipo::Nessuno;
  int riga = 0;        // the row to make current
  int intervallo = 0;  // MinSopraMax, LivelloDaInserire: the OR range 1..5
  int seguente = 0;    // RigaVuota: the row with numbers after the empty one
};
// Checks every row with numbers and builds the box from the list when all is right. A recovery
// range without a level asks chiediLivello(row, range): true stops the check (the user inserts
// the level), false keeps level 0.
ProblemaRighe ConvalidaRighe(const ElencoPicchetto& elenco, ImpostazioneCondizioni& imp,
                             const std::function<bool(int riga, int intervallo)>& chiediLivello);

// --- saved boxes ---
inline constexpr const char* kFileRiservaPicchetto = "picchetto/salvpicchetto.txt";
// "picchetto/<nome>.txt".
std::string FileQuadroPicchetto(std::string_view nome);
// A name the save refuses: unsafe as a file name, or the tables file or the window's backup.
bool NomeQuadroPicchettoRiservato(std::string_view nome);

// A box as a file holds it: its rows 1..righe, each with its 20 range values, 5 levels, marks and
// picchetto, and the activation flag.
struct QuadroPicchetto {
  int righe = 0;
  uint8_t attiva = 0;
  std::vector<std::array<std::array<int32_t, 5>, 6>> intervalli;  // [row][range 1..5][value 1..4]
  std::vector<std::array<uint8_t, 6>> livelli;
  std::vector<RigaNumeri> marche;
  std::vector<uint8_t> picchetto;
};
// The box's rows 1..RighePicchettoSomma and the activation of condition 143.
QuadroPicchetto QuadroDaImpostazione(const ImpostazioneCondizioni& imp);
// Writes a box file (numbers 1..numeriGioco). False on failure, the old file kept, also over a
// box that could not be read (its notice again).
bool ScriviQuadroPicchetto(Stato& s, const std::string& rel, const QuadroPicchetto& q);
// Reads a box file: nullopt when it is missing, ends early or holds a value out of range
// (more than 50 rows, a level above 40, a picchetto above 10, a mark other than 0 or 1); a file
// there that the disk will not give is told.
std::optional<QuadroPicchetto> LeggiQuadroPicchetto(Stato& s, const std::string& rel);
// Appends the rows of q after the box's rows and takes its activation; false, the box untouched,
// when the rows would go beyond 50.
bool AccodaQuadroPicchetto(ImpostazioneCondizioni& imp, const QuadroPicchetto& q);

}  // namespace zef
