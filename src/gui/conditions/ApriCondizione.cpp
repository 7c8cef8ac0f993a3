/*
 * Keeps a map from window names to the functions that open them, and sends every opening through
 * the local Apri. Apri looks the name up, sets the current condition, drops the old close request,
 * runs the editor until it returns and then reports its outcome, in that order. The public openers
 * differ in how they find the name and the condition, and in how much of the outcome they pass on.
 */
#include "gui/conditions/ApriCondizione.h"

#include <map>

#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/development/CicloRicalcolo.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Built on first use, so a registration made during static initialisation finds the map ready
// whatever the order of the source files.
std::map<std::string, ApriEditoreConEsito>& Editori() {
  static std::map<std::string, ApriEditoreConEsito> e;
  return e;
}

EsitoFinestra Apri(Stato& s, const std::string& editor, int condizione, QWidget* parent) {
  auto it = Editori().find(editor);
  // A name can be in the map with an empty function, which counts as not registered.
  if (it == Editori().end() || !it->second) return EsitoFinestra::NonAperta;
  if (condizione != kCondizioneMantenuta) ScegliCondizioneCorrente(s, condizione);
  // The window's first recalculation must not end on the last window's "OK".
  ScartaRichiestaChiusura(s);
  // Copied: the editor may register or drop windows while it is open.
  const ApriEditoreConEsito apri = it->second;
  const EsitoFinestra esito = apri(s, parent);
  FinestraCondizioniChiusa(s, esito);
  return esito;
}

bool Aperta(EsitoFinestra e) { return e != EsitoFinestra::NonAperta; }

}  // namespace

void RegistraEditore(const std::string& editor, ApriEditore apri) {
  // An empty function must be caught here: wrapped in the lambda below it would make a non-empty
  // entry, so the editor would count as available and opening it would throw
  // std::bad_function_call.
  if (!apri) {
    Editori()[editor] = nullptr;
    return;
  }
  Editori()[editor] = [apri = std::move(apri)](Stato& s, QWidget* parent) {
    apri(s, parent);
    return EsitoFinestra::Chiusa;
  };
}

void RegistraEditoreConEsito(const std::string& editor, ApriEditoreConEsito apri) {
  Editori()[editor] = std::move(apri);
}

void DimenticaEditore(const std::string& editor) { Editori().erase(editor); }

void DimenticaEditori() { Editori().clear(); }

bool EditoreDisponibile(const std::string& editor) {
  auto it = Editori().find(editor);
  return it != Editori().end() && it->second;
}

bool ApriCondizione(Stato& s, int n, QWidget* parent) {
  const DescrittoreCondizione& d = Condizione(n);
  if (!d.Esiste() || d.Editor.empty()) return false;
  return Aperta(Apri(s, d.Editor, n, parent));
}

// Hands back the whole outcome, not just whether a window opened, because the caller has to act on
// LivelliChiusi.
EsitoFinestra ApriGruppo(Stato& s, const GruppoCondizioni& g, bool daMenu, QWidget* parent) {
  return Apri(s, g.Editor, daMenu ? g.CondizioneMenu : g.CondizioneGriglia, parent);
}

bool ApriFinestraCondizioni(Stato& s, const std::string& editor, QWidget* parent) {
  return Aperta(Apri(s, editor, kCondizioneMantenuta, parent));
}

bool ApriFinestraSuCondizione(Stato& s, const std::string& editor, int n, QWidget* parent) {
  return Aperta(Apri(s, editor, n, parent));
}

// Codes with a window of their own are matched first; any other code counts as a condition number
// if it lies from 0 to kCondizioniCatalogo - 1.
bool ApriRigaDiagnosi(Stato& s, int codice, QWidget* parent) {
  switch (codice) {
    case kCodiceLivelli: {
      // Calls Apri directly to see the outcome, since closing the levels needs a further step that
      // the other windows do not.
      const EsitoFinestra esito = Apri(s, "livellazione", kCondizioneMantenuta, parent);
      if (esito == EsitoFinestra::LivelliChiusi) RiprendiDopoLivelli(s);
      return Aperta(esito);
    }
    case kCodiceLink:
      return ApriFinestraCondizioni(s, "Links", parent);
    case kCodiceLinkPunti:
      return ApriFinestraCondizioni(s, "LinksPunti", parent);
    case kCodiceRitardoAmbata:
      return ApriFinestraCondizioni(s, "CondizAmbata", parent);
    case kCodiceQuadri:
      return ApriFinestraCondizioni(s, "ColAndOr", parent);
    case kCodiceRitardoAmbi:
      return ApriFinestraCondizioni(s, "CondizAmbo", parent);
    case kCodiceSommaPicchetto:
      return ApriFinestraCondizioni(s, "PicchettoSomma", parent);
    case kCodiceFiltri:
      return ApriFinestraCondizioni(s, "ColonneFiltro", parent);
    default:
      return codice >= 0 && codice < kCondizioniCatalogo && ApriCondizione(s, codice, parent);
  }
}

}  // namespace zef
