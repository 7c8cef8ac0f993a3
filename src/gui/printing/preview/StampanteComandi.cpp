#include "gui/printing/preview/StampanteComandi.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/F_Anteprima.h"
#include "gui/printing/preview/RenderPagina.h"

namespace zef::gui {

namespace {

// Text widths in the substitute fonts the renderer draws with, measured at the printer's
// resolution so that they match what is printed.
double MisuraTestoQt(const std::string& testo, const std::string& font, std::int32_t punti,
                     bool grassetto, bool corsivo) {
  constexpr double kPollice = 600;
  const QFont f = FontCella(font, AltezzaCellaFont(punti, kPollice), grassetto, corsivo);
  return QFontMetricsF(f).horizontalAdvance(QString::fromStdString(testo)) / kPollice * 25.4;
}

}  // namespace

StampanteComandi::StampanteComandi(Stato& s, QWidget* genitore)
    : stato_(s), genitore_(genitore), parametri_(*this, genitore) {
  z_.Stampante = &parametri_;
  z_.avvisi = s.avvisi;
  documento_.Orientation(
      StampanteCorrente().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
  orientamento_ = documento_.Orientation();
  pronta_ = documento_.StartDoc(s);
  const QMarginsF m = StampanteCorrente().pageLayout().margins(QPageLayout::Millimeter);
  larghezzaMm_ = documento_.LarghezzaMm();
  altezzaMm_ = documento_.AltezzaMm();
  z_.MisuraTesto = MisuraTestoQt;
  z_.Dispositivo(pronta_ ? &documento_ : nullptr, static_cast<float>(-m.left()),
                 static_cast<float>(-m.top()));
  z_.MostraAnteprima = [this](ZadaRodez&) {
    F_Anteprima w(*this, genitore_);
    w.Init();
    w.ShowFirstPage();
    w.exec();
  };
  z_.FineDocumento = [this](ZadaRodez&) {
    documento_.ShowReport();
    stampata_ = documento_.PrintReport(stato_, genitore_);
  };
}

StampanteComandi::~StampanteComandi() = default;

std::unique_ptr<cPrinterPreview> StampanteComandi::Riproduci(
    const std::vector<std::int32_t>& pagine, std::int32_t offX, std::int32_t offY, bool anteprima) {
  auto d = std::make_unique<cPrinterPreview>();
  d->Orientation(orientamento_);
  if (!d->StartDoc(stato_)) return nullptr;
  RegistratorePagine* prima = z_.Dispositivo();
  const float ax = z_.AreaNonStampabileX(), ay = z_.AreaNonStampabileY();
  z_.Dispositivo(d.get(), ax, ay);
  for (size_t i = 0; i < pagine.size(); ++i) {
    if (i > 0) d->NewPage();
    // A page that fails part-way has been reported; the others still go.
    if (anteprima)
      z_.VisualizzaPaginaAnteprima(pagine[i], offX, offY);
    else
      z_.StampaPaginaAnteprima(pagine[i], offX, offY);
  }
  d->EndDoc();
  d->ShowReport();
  z_.Dispositivo(prima, ax, ay);
  return d;
}

bool StampanteComandi::StampaPagine(const std::vector<std::int32_t>& pagine, std::int32_t offX,
                                    std::int32_t offY) {
  if (pagine.empty()) return false;
  auto d = Riproduci(pagine, offX, offY, false);
  return d && d->PrintReport(stato_, genitore_);
}

QImage StampanteComandi::ImmaginePagina(std::int32_t pagina, int larghezzaPixel, std::int32_t offX,
                                        std::int32_t offY) {
  auto d = Riproduci({pagina}, offX, offY, true);
  if (!d) return {};
  QImage img = gui::ImmaginePagina(*d, 1, larghezzaPixel);
  if (img.isNull()) d->AvvisaSpoolGuasto(stato_);
  return img;
}

}  // namespace zef::gui
