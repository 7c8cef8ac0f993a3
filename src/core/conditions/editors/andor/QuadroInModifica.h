#pragma once
// The AND/OR box shown in the box window, as the window holds it while the user edits it: its
// filter columns as rows (numbers and allowed common counts), the two commits that write them into
// the box model, the tops of the bound lists and the checks of the closing.
#include <vector>

#include "core/base/Avvisi.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct ColonnaQuadro {
  RigaNumeri numeri{};
  RigaValori7 presenze{};
  bool ConNumeri() const;
  bool ConPresenze() const;
  int Conteggio() const;
  bool operator==(const ColonnaQuadro&) const = default;
};
// Rows 1..MassimoColonneQuadro; row 0 unused.
using RigheQuadro = std::vector<ColonnaQuadro>;

// The filter columns of box b (1..20) as rows; the rows after them empty.
RigheQuadro RigheDaQuadro(const ImpostazioneCondizioni& imp, int b, int numeriGioco);
// The allowed counts as the grid writes them: the digits in ascending order ("012").
std::string TestoPresenze(const RigaValori7& presenze);
// The height in twips of a row of k numbers.
int AltezzaRigaQuadro(int conteggio);

// The commit without checks: rows 1..n become the box's filter columns.
void RegistraQuadro(ImpostazioneCondizioni& imp, int b, const RigheQuadro& righe, int n,
                    int numeriGioco);

// What the validating commit found wrong: an empty row before a filled one, or a filled row
// without allowed counts; riga is the row to show.
struct ProblemaQuadro {
  enum class Tipo { Nessuno, ColonnaMancante, PresenzeMancanti };
  Tipo tipo = Tipo::Nessuno;
  int riga = 0;
  int colonne = 0;  // Nessuno: the filter columns committed
};
// The commit with checks: nothing is written when a problem is found.
ProblemaQuadro ConvalidaQuadro(ImpostazioneCondizioni& imp, int b, const RigheQuadro& righe,
                               int numeriGioco);

// The top N of the "Colonne Indovinate:" lists: rows with allowed counts up to the first without.
int ColonneConPresenze(const RigheQuadro& righe);
// Lowers the stored bounds of box b to the tops N and 6 N.
void LimitaQuadro(ImpostazioneCondizioni& imp, int b, int n);

// The bulk edits of a run of filter columns n..m. The deletion takes the rows
// RigheDaEliminare(n, m), the rows after moving up; emptying every row keeps row 1, emptied.
// Answers how many removed rows held numbers. The substitution: n 0 counts as 1, m below n as n.
int EliminaColonneQuadro(RigheQuadro& righe, int n, int m);
// Puts number `metti` in place of `cerca` in one filter column; a column that already holds
// `metti` is left as it is (false). Numbers above numeriGioco are dropped.
bool SostituisciNumero(RigaNumeri& numeri, int cerca, int metti, int numeriGioco);
// The same over rows n..m; answers the count of columns left as they were because they hold
// `metti`.
int SostituisciInQuadro(RigheQuadro& righe, int n, int m, int cerca, int metti, int numeriGioco);
// The notice of the columns a substitution left as they were.
Avviso AvvisoSostituzioneRifiutata(int rifiutate);

// The closing after "OK": boxes without filter columns leave use, the OR counts above the OR boxes
// in use are cleared. Answers the number of OR boxes in use.
int QuadriOrAmmessi(ImpostazioneCondizioni& imp);
// With OR boxes in use, some OR count 0..ammessi must be chosen.
bool QuadriOrScelti(const ImpostazioneCondizioni& imp, int ammessi);

}  // namespace zef
