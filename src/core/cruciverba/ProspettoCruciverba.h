#pragma once
// The printed prospectus of a Cruciverba scheme for the retailer's counter: header, general
// data, summary, list of numbers and share block, the drawing of the grid, and the block of
// conditions of the scheme's setting mode.
#include <cstdint>
#include <string>

namespace zef {

struct Stato;
class RegistratorePagine;

// The scheme window's captions of the scheme's columns and cost, as it shows them:
// "Colonne = " + the count, and "Euro:     =   " + the cost text.
struct DidascalieCruciverba {
  std::string colonne, costo;
};
// The captions of the scheme's current count and cost.
DidascalieCruciverba DidascalieSchema(const Stato& s);

// Draws the prospectus on an open document of the page recorder. diagonaliSecondarie is the
// window's check box, which DiagonaleSecondaria takes. False when a value cannot be drawn (a
// columns caption without a count while the scheme is shared, a guarantee kind outside 0..6, a
// column count beyond 32 bits): the drawing stops there and the document is not to be shown.
bool DisegnaProspettoCruciverba(Stato& s, RegistratorePagine& d, const DidascalieCruciverba& e,
                                bool diagonaliSecondarie, const std::string& versione);

}  // namespace zef
