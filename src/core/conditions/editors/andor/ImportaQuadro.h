#pragma once
// Filter columns brought into the AND/OR box shown from the archive in play or a saved system,
// each with the same allowed counts; and one setting of allowed counts given to a range of rows
// ("Modifica Punteggi", and the rows a text import appended). The sources are those of the
// filter-column list, read by the same readers.
#include <string>

#include "core/conditions/editors/ImportaColonneFiltro.h"
#include "core/conditions/editors/andor/QuadroInModifica.h"

namespace zef {

// The rows an import appends after: up to the first row without numbers (perNumeri) or without
// allowed counts (the draws' rule). A row after it that holds anything moves the start past that
// row: an import never writes over a filled row further down.
int RigheOccupateQuadro(const RigheQuadro& righe, bool perNumeri);

// Draws (or columns of "kvz/<file>") primo..ultimo as new rows with the allowed counts. Answers
// the new count of filled rows (ColonneFiltroDaArchivio), 0 when nothing was imported: an empty
// range, more than 1000 rows in all (notice "Colonne filtro:"), a damaged source (its notice).
int ImportaVincentiQuadro(Stato& s, RigheQuadro& righe, IntervalloImportazione i,
                          const RigaValori7& presenze);
int ImportaSistemaQuadro(Stato& s, RigheQuadro& righe, const std::string& file,
                         IntervalloImportazione i, const RigaValori7& presenze);
// The allowed counts of rows primo..ultimo (primo 0 counts as 1); the numbers stay.
void CambiaPresenzeQuadro(RigheQuadro& righe, IntervalloImportazione i,
                          const RigaValori7& presenze);
// The allowed counts of the rows a text import appended: dopo + 1 up to the rows with numbers.
void PresenzeRigheDiTesto(RigheQuadro& righe, int dopo, const RigaValori7& presenze);

}  // namespace zef
