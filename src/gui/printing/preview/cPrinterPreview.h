#pragma once
// The page recorder of the windows: the core recorder, started on the current printer's
// printable page, shown page by page and printed as one job on the current printer.
#include <QImage>
#include <optional>
#include <string>

#include "core/printing/RegistratorePagine.h"

class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class cPrinterPreview : public RegistratorePagine {
 public:
  using RegistratorePagine::StartDoc;
  // Starts the document on the current printer's printable area, its spool on the data folder's
  // file layer. On failure: the message "Errore Stampante:" (the file notice when the spool could
  // not be made) and StampaAnnullata = 1.
  bool StartDoc(Stato& s);
  // When the spool failed (ErroreSpool): its file notice ("Disco pieno:" for a full disk), true.
  bool AvvisaSpoolGuasto(Stato& s) const;

  // Pages da..a as one print job on the current printer. A failed job is reported (printer
  // error 482, or the spool's file notice) and answers false; a PDF whose file the user did not
  // choose answers false quietly.
  bool StampaPagine(Stato& s, QWidget* genitore, std::int32_t da, std::int32_t a);
  bool PrintReport(Stato& s, QWidget* genitore) { return StampaPagine(s, genitore, 1, Pages()); }
  // Without a page: the current one. The current page does not change.
  bool PrintPage(Stato& s, QWidget* genitore, std::optional<std::int32_t> pagina = std::nullopt) {
    const std::int32_t n = pagina.value_or(Page());
    return StampaPagine(s, genitore, n, n);
  }

  // The print job's name; none: the current system's.
  std::optional<std::string> NomeDocumento;

  // The current page as an image of the given width.
  QImage Immagine(int larghezzaPixel) const;
};

}  // namespace zef::gui
