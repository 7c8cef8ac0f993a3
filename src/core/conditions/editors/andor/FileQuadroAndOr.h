#pragma once
// The box files "andor/<name>.car": the filter columns of one box, their number lines and then
// their allowed-counts lines; and the text files whose lines become filter columns of a box.
#include <optional>
#include <string>

#include "core/base/Avvisi.h"
#include "core/conditions/editors/andor/QuadroInModifica.h"

namespace zef {

struct Stato;

// "andor/<nome>.car".
std::string FileQuadroAndOr(const std::string& nome);
// The file's text for the filled rows before the first row without numbers; empty for none.
std::string TestoFileQuadroAndOr(const RigheQuadro& righe, int numeriGioco);
// Writes the file; nothing is written for a box without filter columns (false). False on a
// failed write, the old file kept.
bool SalvaFileQuadroAndOr(Stato& s, const std::string& nome, const RigheQuadro& righe);

// What a load or an import did: the rows written (0 for none), or the notice that stopped it.
struct EsitoCaricaQuadro {
  int primaRiga = 0;  // the rows filled before (the new ones follow them)
  int righe = 0;      // rows added
  bool ok = false;
  std::optional<Avviso> avviso;  // when !ok, but for a read whose notice was shown
};
// Appends the filter columns of "andor/<nomeFile>" (with its extension) after the filled rows.
// A file that would go beyond 1000 filter columns, or that is damaged (missing lines, a number
// outside 1..NumeriGioco, a count that is not a digit 0..6), leaves the rows as they were.
EsitoCaricaQuadro CaricaFileQuadroAndOr(Stato& s, const std::string& nomeFile, RigheQuadro& righe);
// Appends one filter column per line of a text file (numbers of one or two digits separated by
// anything; repeated numbers and numbers outside 1..NumeriGioco ignored; lines without numbers
// skipped); the allowed counts of the new rows stay empty. Too many lines (all count) or an empty
// file leave the rows as they were.
EsitoCaricaQuadro ImportaTestoQuadro(const Stato& s, const std::string& percorso,
                                     RigheQuadro& righe);

}  // namespace zef
