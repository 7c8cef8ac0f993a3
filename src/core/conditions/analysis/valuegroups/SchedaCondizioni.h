#pragma once
// Condition sheets: which value groups of "Faccio Tutto io" take part, kept as
// "giocate/<name>.cne", one flag a line (lines 1..28 the groups, 29 and 30 carried along).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"

namespace zef {

struct Stato;

inline constexpr const char* kNomeSchedaIniziale = "Scheda";

std::string FileSchedaCondizioni(const std::string& nome);

// The flags of a sheet's text: the first 30 numbers (blanks and line ends between them); a value
// above 1 reads as 1 and missing entries stay 0 (active). nullopt for a text that is no sheet: a
// value that is not a whole number from 0 to 255 among them.
std::optional<GruppiDisattivi> LeggiTestoScheda(std::string_view testo);
// Entries 1..30, one " n " line each.
std::string TestoScheda(const GruppiDisattivi& g);

enum class EsitoScheda { Letta, Mancante, Danneggiata };
// g changes only when the sheet is read whole.
EsitoScheda ApriScheda(const Stato& s, const std::string& nome, GruppiDisattivi& g);
// A safe write; false (the old file whole) on failure or for a name that may not be a file.
bool SalvaScheda(const Stato& s, const std::string& nome, const GruppiDisattivi& g);
bool SchedaEsiste(const Stato& s, const std::string& nome);
// "scheda" and the smallest N >= 0 with no such sheet.
std::string NomeSchedaLibero(const Stato& s);
// The sheets of "giocate", names lower-cased, in name order.
std::vector<std::string> ElencaSchede(const Stato& s);
bool EliminaScheda(const Stato& s, const std::string& nome);

}  // namespace zef
