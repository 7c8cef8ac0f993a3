#include "gui/printing/preview/cPrinterPreview.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include "core/printing/ErroriStampa.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/RenderPagina.h"

namespace zef::gui {

bool cPrinterPreview::StartDoc(Stato& s) {
  if (DocumentoAperto() || DocumentoChiuso()) return false;  // one document per recorder
  UsaStrato(s.dati.Strato());
  QPrinter& pr = StampanteCorrente();
  pr.setPageOrientation(Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QSizeF area = AreaStampabileMm();
  GeometriaDispositivo g;
  const QRect px = pr.pageLayout().paintRectPixels(pr.resolution());
  g.larghezzaPixel = px.width();
  g.altezzaPixel = px.height();
  g.puntiPolliceX = g.puntiPolliceY = pr.resolution();
  if (QScreen* schermo = QGuiApplication::primaryScreen()) {
    g.puntiPolliceVideoX = schermo->logicalDotsPerInchX();
    g.puntiPolliceVideoY = schermo->logicalDotsPerInchY();
  }
  Dispositivo(g);
  MisuraFont = MisuraFontCella;
  MisuraTesto = MisuraTestoCella;
  if (area.width() <= 0 || area.height() <= 0 ||
      !RegistratorePagine::StartDoc(area.width(), area.height(), Orientation())) {
    if (AvvisaSpoolGuasto(s))
      s.stampa.corsa.StampaAnnullata = 1;
    else
      AvvisoProblemaStampante(s);
    return false;
  }
  return true;
}

bool cPrinterPreview::AvvisaSpoolGuasto(Stato& s) const {
  if (!ErroreSpool()) return false;
  AvvisoErroreScrittura(s, NumeroErroreFile(ErroreSpool()));
  return true;
}

bool cPrinterPreview::StampaPagine(Stato& s, QWidget* genitore, std::int32_t da, std::int32_t a) {
  if (!DocumentoChiuso() || da < 1 || a > Pages() || da > a) return false;
  QPrinter& pr = StampanteCorrente();
  const bool pdf = pr.outputFormat() == QPrinter::PdfFormat;
  if (pdf) {
    QString file = ProssimoFilePdf();
    if (file.isEmpty())
      file = DialogoFile(genitore, ModoDialogoFile::Salva, QStringLiteral("Stampa su PDF"),
                         QStringLiteral("stampa.pdf"), QStringLiteral("PDF (*.pdf)"),
                         QString::fromStdString(s.dati.Radice().string()));
    if (file.isEmpty()) return false;
    pr.setOutputFileName(file);
  }
  pr.setPageOrientation(Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  pr.setDocName(QString::fromStdString(NomeDocumento.value_or(s.esecuzione.NomeSistema)));
  bool ok = true;
  QPainter p;
  if (!p.begin(&pr)) {
    ok = false;
  } else {
    const QRect r = pr.pageLayout().paintRectPixels(pr.resolution());
    const QRectF area(0, 0, r.width(), r.height());
    for (std::int32_t k = da; k <= a && ok; ++k) {
      auto pagina = LeggiPagina(k);
      if (!pagina || (k > da && !pr.newPage())) {
        ok = false;
        break;
      }
      DisegnaPagina(p, area, AltezzaMm(), *pagina, true);
    }
    if (!p.end()) ok = false;
  }
  if (ok && pdf) ok = QFileInfo(pr.outputFileName()).size() > 0;
  if (!ok) {
    if (pr.printerState() == QPrinter::Active) pr.abort();
    if (!AvvisaSpoolGuasto(s)) AvvisoErroreStampa(s, 482);
  } else if (pdf && !SeriePdfAperta()) {
    // A series tells where its files went once, at its end.
    AvvisaPdfScritti(s, {pr.outputFileName()});
  }
  return ok;
}

QImage cPrinterPreview::Immagine(int larghezzaPixel) const {
  return ImmaginePagina(*this, Page(), larghezzaPixel);
}

}  // namespace zef::gui
