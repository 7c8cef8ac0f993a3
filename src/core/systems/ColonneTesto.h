#pragma once
// Columns exchanged with plain text files: the export writes the columns in memory one per line
// ("01 02 03 10 20 30 "); the import takes any text whose lines hold six numbers and adds them to
// the current system, which becomes a re-elaborated one.
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zef {

struct Stato;

enum class EsitoColonneTesto { Fatto, TroppeColonne, NonIdoneo, Errore };

// Writes the columns held in memory, safely. "Troppe Colonne:" when the memory is full (the
// overflow file takes no part), and nothing is written.
EsitoColonneTesto EsportaColonneTesto(Stato& s, const std::filesystem::path& file);

// The numbers of a text line, at most six: one or two digits each, anything else separates them.
// A number outside 1..48 ends the list (it is its last element).
std::vector<int> NumeriRigaTesto(std::string_view riga);

// Appends the columns of the file to the columns in memory and makes the system re-elaborated;
// each number met is marked as played. A number outside 1..48 or twice in a column stops it with
// "Sistema non Idoneo:" and leaves the counts as they were; more lines than the memory holds give
// "Troppe Colonne:". A file that cannot be read changes nothing. The forecast window's counts
// and cost follow what was read. The caller saves the system.
EsitoColonneTesto ImportaColonneTesto(Stato& s, const std::filesystem::path& file);

}  // namespace zef
