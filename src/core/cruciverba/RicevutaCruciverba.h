#pragma once
// What the paper receipt of a Cruciverba scheme shows: the scheme's settings and counts, the
// cost and its share, the title line, the retailer block and the state of every number.
#include <array>
#include <cstdint>
#include <string>

#include "core/cruciverba/ProspettoCruciverba.h"

namespace zef {

struct Stato;

struct TestiRicevutaCruciverba {
  std::string dimensioni;                // " 9  X  7": cells down, cells across
  std::string numeriInGioco;             // "Numeri in Gioco 12"
  std::string sistemi;                   // all line systems
  std::string principali, secondarie;    // "Sì" / "No"
  std::string sviluppo;                  // the setting mode (with the guarantee when global)
  std::array<std::string, 5> perTipo{};  // 1..4: the systems of each kind of line
  std::string colonne, costo;            // the scheme's columns and cost, trimmed
  std::string quote = "1";               // the number of shares under the fraction bar
  std::string importo;                   // "€ " + the cost or the share
  std::string uguali;                    // equal columns removed
  std::string titolo;                    // "Nome Sistema: ..." and the program's line
  std::string rivenditore;               // five lines, empty without a retailer name
  // Per number: 0 not in the scheme, 1 in play, 2 fixed.
  std::array<std::int32_t, 91> statoNumeri{};
};

// The guarantee caption of the receipt (four leading blanks) of the kind stored at
// CodiciGaranziaCruciverba(i); testo stays as it was for a kind outside 0..6.
void TestoGaranziaCedola(const Stato& s, std::int32_t i, std::string& testo);

TestiRicevutaCruciverba ComponiRicevutaCruciverba(const Stato& s, const DidascalieCruciverba& e);

}  // namespace zef
