/*
 * Draws the prospectus into a preview window and shows it, giving up quietly if the document
 * cannot be started or drawn.
 */
#include "gui/cruciverba/ProspettoCruciverba.h"

#include <string>

#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"

namespace zef::gui {

void StampaProspettoCruciverba(Stato& s, QWidget* genitore, const std::string& nome,
                               const DidascalieCruciverba& e, bool diagonaliSecondarie,
                               const std::function<void(frm_PrinterPreview&)>& mostra) {
  ScegliStampante(s.stampa.StampanteTabulato);
  frm_PrinterPreview anteprima(s, genitore);
  cPrinterPreview& d = anteprima.Preview;
  d.NomeDocumento = nome;
  d.Orientation(1);
  if (!d.StartDoc(s)) return;
  const std::string versione = std::to_string(ZEF_VERSIONE_MAJOR) + "." +
                               std::to_string(ZEF_VERSIONE_MINOR) + "." +
                               std::to_string(ZEF_VERSIONE_REVISION);
  // Returning before EndDoc and ShowReport keeps a partial drawing off the screen.
  if (!DisegnaProspettoCruciverba(s, d, e, diagonaliSecondarie, versione)) return;
  d.EndDoc();
  d.ShowReport();
  // The reference is valid only during this call, since anteprima is destroyed on return.
  if (mostra) {
    mostra(anteprima);
    return;
  }
  anteprima.MostraDocumento();
  anteprima.exec();
}

}  // namespace zef::gui
