#pragma once
// The scheme file "andor/<name>.sck": grid, guarantees, options, number chooser, sliders and
// shares, one number after the other in the print form (" 12 "), lines ended by CR LF.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/StatoCruciverba.h"

namespace zef {

struct Stato;

// A scheme as its file holds it, checked.
struct SchemaLetto {
  // Sizes, cells, kinds 1..5, setting mode (0 read as 1), kinds of the groups, options, marks.
  StatoCruciverba schema;
  std::int32_t quote = 1;  // the shares (line 7, 1..1000)
  // The three slider values as written (items 1..3); the window takes only those up to
  // NumeriGioco.
  std::array<std::int32_t, 4> cursori{};
};

// The file's text: 99 lines and the 8 reserve lines.
std::string TestoSchema(const StatoCruciverba& c, std::int32_t quoteSistema);
// The scheme in a text, or nullopt when the text is short, holds a value outside its field (a
// size outside 6..25, a cell that is no number of the game, fixed number or block, a kind
// outside 0..6, a flag other than 0/1, ...) or breaks the rules of a scheme (a line system with a
// number twice or more than 3 fixed numbers). Out-of-range shares read as 1, a mark above 2 as 0.
std::optional<SchemaLetto> SchemaDaTesto(std::string_view testo, int numeriGioco);

// "andor/" + name + ".sck".
std::string PercorsoSchema(const std::string& nome);
bool EsisteSchema(const Stato& s, const std::string& nome);
// "kvz" + the first n from 0 whose scheme file does not exist.
std::string NuovoNomeSchema(const Stato& s);
// The stems of the scheme files of "andor/", sorted.
std::vector<std::string> ElencaSchemi(const Stato& s);
// Deletes a scheme file; a missing file is no error, a name that would leave the folder is
// refused (false).
bool EliminaSchema(const Stato& s, const std::string& nome);
// Reads a scheme file (name without folder and extension); nullopt when it is missing or damaged.
// errore: the errno of a file that could not be read, when asked.
std::optional<SchemaLetto> LeggiFileSchema(const Stato& s, const std::string& nome,
                                           int* errore = nullptr);

// A new scheme: the first free name and an empty grid of the current size; changed.
void NuovoSchema(Stato& s);
// Opens the scheme `nome` (without ".sck"): on success it replaces the current scheme whole
// (NomeSchema = nome, changed, counts redone, QuoteSistema from the file). A missing or damaged
// file shows the notice "Schema danneggiato:" and leaves the current scheme as it was.
bool ApriSchema(Stato& s, const std::string& nome);
// Saves the current scheme as `nome` through a safe write; NomeSchema becomes nome. A failed
// write shows its notice and keeps the scheme, its name and the old file.
bool SalvaSchema(Stato& s, const std::string& nome);
// The overwrite question before "Salva col nome": false (nothing to save) when the file exists
// and the user answers No.
bool ConfermaSovrascritturaSchema(Stato& s, const std::string& nome);

// The two prospectus colours: the 3rd and the 11th value of "piramide/cedolac.txt" (the receipt
// colours); a missing file, a short one or a value that is no number gives 0.
struct ColoriProspetto {
  double primo = 0, secondo = 0;
};
ColoriProspetto LeggiColoriProspetto(const Stato& s);

}  // namespace zef
