#pragma once
// The one way into a condition's editor. Each editor window registers itself under the window
// name the condition catalogue gives it; the conditions-in-play grid, the "Condizioni" menu and
// the other windows open an editor only through here. A name nobody registered opens nothing,
// and the views show its entry disabled. Every opening drops the close request an earlier
// window left for the recalculation loops, so no opener touches it.
#include <functional>
#include <string>

#include "core/conditions/core/CondizioniInGioco.h"

class QWidget;

namespace zef {

struct Stato;
struct GruppoCondizioni;

// Shows the editor window (modal: returns when it closes).
using ApriEditore = std::function<void(Stato& s, QWidget* parent)>;
// ... and tells how it ended, for a window whose end the next opener sees.
using ApriEditoreConEsito = std::function<EsitoFinestra(Stato& s, QWidget* parent)>;

void RegistraEditore(const std::string& editor, ApriEditore apri);
void RegistraEditoreConEsito(const std::string& editor, ApriEditoreConEsito apri);
// Drops a registration, or all of them (tests: each starts from none).
void DimenticaEditore(const std::string& editor);
void DimenticaEditori();
bool EditoreDisponibile(const std::string& editor);

// Opens the editor of condition n with CondizioneCorrente = n; false when n has no editor built.
bool ApriCondizione(Stato& s, int n, QWidget* parent);
// Opens the editor of a grid cell or menu item: CondizioneCorrente as the group says (from the
// grid or from the menu), left as it was where the group keeps it. NonAperta when nothing is
// built for it.
EsitoFinestra ApriGruppo(Stato& s, const GruppoCondizioni& g, bool daMenu, QWidget* parent);
// Opens a registered window by its name, CondizioneCorrente left as it is (levels, links, boxes).
bool ApriFinestraCondizioni(Stato& s, const std::string& editor, QWidget* parent);
// Opens a registered window by its name with CondizioneCorrente = n (the editor another window
// names for the condition), left as it is for kCondizioneMantenuta.
bool ApriFinestraSuCondizione(Stato& s, const std::string& editor, int n, QWidget* parent);
// Opens what a row of the column diagnosis shows, by the row's code: the condition's editor for a
// condition number, else the window of the levels, links, points boxes, AND/OR boxes, pair
// delays, picchetto sum or filter columns. False when nothing is built for it.
bool ApriRigaDiagnosi(Stato& s, int codice, QWidget* parent);

}  // namespace zef
