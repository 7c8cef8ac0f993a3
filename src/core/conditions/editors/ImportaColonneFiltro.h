#pragma once
// Filter columns brought into the filter-column list from elsewhere: the draws of the archive in
// play, the columns of a saved system, the lines of a text file; and the same accepted values
// given to a range of rows at once. Every source is read whole and checked first: a damaged
// source gives its notice and leaves the list as it was.
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/editors/ElencoColonneFiltro.h"

namespace zef {

struct Stato;

// The numbers of a text line: runs of one or two digits ("123" gives 12 and 3), each kept once
// and only in 1..numeriGioco, in the order of the line.
std::vector<int> NumeriRigaTesto(std::string_view riga, int numeriGioco);

// The accepted values of an import dialog written into a row (columns 2..7).
void ScriviValoriRiga(RigaColonnaFiltro& r, const ColonnaEvidenziata& valori);

// Rows before the first row without numbers (10000 when none is free).
int RigheOccupate(const ElencoColonneFiltro& e);

// Lines of a data file (the archive in play, a system's columns), 0 when it cannot be read (one
// there that the disk would not give with the read notice).
int ContaRigheFile(Stato& s, const std::string& rel);

// The range of an import dialog: first 0 counts from 1; n items from first on.
struct IntervalloImportazione {
  int primo = 0, ultimo = 0;
  int Primo() const { return primo < 1 ? 1 : primo; }
  int Conta() const { return primo < 1 ? ultimo : ultimo - primo + 1; }
};

// The columns of a range of a source, numbers as read; nullopt (its notice shown) when the source
// is missing, cannot be read (the read notice) or a line of the range is damaged. The AND/OR box
// imports read the same sources.
using ColonneImportate = std::vector<std::vector<int>>;
std::optional<ColonneImportate> LeggiColonneVincenti(Stato& s, IntervalloImportazione i);
std::optional<ColonneImportate> LeggiColonneSistema(Stato& s, const std::string& file,
                                                    IntervalloImportazione i);

// Draws primo..ultimo of "garv/archivio2.cna" as new rows after the rows in use, each with the
// values. Answers the last filled row (ColonneFiltroDaArchivio), 0 when nothing was imported.
int ImportaColonneVincenti(Stato& s, ElencoColonneFiltro& e, IntervalloImportazione i,
                           const ColonnaEvidenziata& valori);
// Columns primo..ultimo of the system's columns file "kvz/<file>" ("nome.cna"), likewise.
int ImportaColonneSistema(Stato& s, ElencoColonneFiltro& e, const std::string& file,
                          IntervalloImportazione i, const ColonnaEvidenziata& valori);
// The values given to rows primo..ultimo (first 0 counts as 1) of the list.
void CambiaPunteggiColonne(ElencoColonneFiltro& e, IntervalloImportazione i,
                           const ColonnaEvidenziata& valori);
// The values given to the rows a text import appended: dopo + 1 up to the rows in use.
void ValoriRigheDiTesto(ElencoColonneFiltro& e, int dopo, const ColonnaEvidenziata& valori);

// The lines of a text file (a path chosen in the file dialog) as new rows, numbers only. Answers
// the rows filled before the import, nullopt when nothing was imported (an empty file, too many
// rows, a file that cannot be read: the last two with their notice).
std::optional<int> ImportaColonneDaTesto(Stato& s, ElencoColonneFiltro& e,
                                         const std::string& percorso);

}  // namespace zef
