#pragma once
// The command recorder of the windows: its output device is a page recorder document on the
// current printer's printable page, so that straight printing, the preview and the printed
// pages all go through the one renderer. Recorded pages are replayed onto fresh documents.
#include <QImage>
#include <memory>
#include <vector>

#include "core/printing/RegistratoreComandi.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/cPrinterPreview.h"

class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class StampanteComandi {
 public:
  // Starts on the current printer; a preview ends in F_Anteprima, a straight document is printed
  // as one job.
  StampanteComandi(Stato& s, QWidget* genitore);
  ~StampanteComandi();
  StampanteComandi(const StampanteComandi&) = delete;
  StampanteComandi& operator=(const StampanteComandi&) = delete;

  ZadaRodez& cEasy() { return z_; }
  Stato& stato() { return stato_; }
  // False when the printer could not start a document (the notice has been shown).
  bool Pronta() const { return pronta_; }
  // A straight document: whether its job reached the printer when it ended.
  bool Stampata() const { return stampata_; }

  // Printable size and non-printable offsets (mm, offsets zero or negative) of the printer the
  // recorder was started on.
  double LarghezzaStampabile() const { return larghezzaMm_; }
  double AltezzaStampabile() const { return altezzaMm_; }

  // The recorded pages, one per page of a new document, as one job on the current printer.
  bool StampaPagine(const std::vector<std::int32_t>& pagine, std::int32_t offX, std::int32_t offY);
  // A recorded page drawn on white paper of the printable size, that many pixels across. A page
  // whose replay fails shows what was drawn up to the failure, and the failure is reported.
  QImage ImmaginePagina(std::int32_t pagina, int larghezzaPixel, std::int32_t offX,
                        std::int32_t offY);

 private:
  std::unique_ptr<cPrinterPreview> Riproduci(const std::vector<std::int32_t>& pagine,
                                             std::int32_t offX, std::int32_t offY, bool anteprima);

  Stato& stato_;
  QWidget* genitore_;
  // The orientation set through the recorder is also the document's, which every replay
  // starts its pages with.
  class ParametriDocumento : public ParametriStampanteCorrente {
   public:
    ParametriDocumento(StampanteComandi& s, QWidget* genitore)
        : ParametriStampanteCorrente(genitore), s_(s) {}
    bool ImpostaOrientamento(std::int16_t orientamento) override {
      if (!ParametriStampanteCorrente::ImpostaOrientamento(orientamento)) return false;
      s_.orientamento_ = orientamento;
      return true;
    }

   private:
    StampanteComandi& s_;
  };
  ParametriDocumento parametri_;
  ZadaRodez z_;
  cPrinterPreview documento_;
  bool pronta_ = false;
  bool stampata_ = false;
  int orientamento_ = 1;  // of the pages replayed
  double larghezzaMm_ = 0, altezzaMm_ = 0;
};

}  // namespace zef::gui
