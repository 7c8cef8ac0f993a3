#include "gui/printing/preview/PerAnteprima.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include "core/printing/PaginaIstantanea.h"
#include "core/state/Stato.h"
#include "gui/printing/preview/StampanteComandi.h"

namespace zef::gui {

std::shared_ptr<ContenitoreImmagine> CatturaForm(QWidget& finestra) {
  const QImage img = finestra.grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto c = std::make_shared<ContenitoreImmagine>();
  c->immagine.larghezza = img.width();
  c->immagine.altezza = img.height();
  c->immagine.pixel.reserve(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()));
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb v = img.pixel(x, y);
      c->immagine.pixel.push_back(static_cast<std::uint32_t>(qRed(v)) |
                                  static_cast<std::uint32_t>(qGreen(v)) << 8 |
                                  static_cast<std::uint32_t>(qBlue(v)) << 16);
    }
  // Device pixels of a high-density screen count as the window's logical size.
  const double ratio = img.devicePixelRatio() > 0 ? img.devicePixelRatio() : 1.0;
  c->larghezzaMm = static_cast<float>(img.width() / ratio * 25.4 / finestra.logicalDpiX());
  c->altezzaMm = static_cast<float>(img.height() / ratio * 25.4 / finestra.logicalDpiY());
  return c;
}

FormaStampa::FormaStampa(QWidget& finestra, std::initializer_list<QWidget*> nascosti)
    : finestra_(finestra),
      tavolozza_(finestra.palette()),
      riempita_(finestra.autoFillBackground()) {
  QPalette bianca = tavolozza_;
  bianca.setColor(QPalette::Window, Qt::white);
  finestra.setPalette(bianca);
  finestra.setAutoFillBackground(true);
  for (QWidget* w : nascosti)
    if (w && !w->isHidden()) {
      w->hide();
      nascosti_.push_back(w);
    }
  QCoreApplication::processEvents();
}

FormaStampa::~FormaStampa() {
  finestra_.setPalette(tavolozza_);
  finestra_.setAutoFillBackground(riempita_);
  for (QWidget* w : nascosti_) w->show();
}

QString DataStampa() {
  return QLocale(QLocale::Italian)
      .toString(QDate::currentDate(), QStringLiteral("dddd d MMMM  yyyy"));
}

void StampaIstantanea(Stato& s, QWidget& finestra, const std::string& nome, float sinistraFoto,
                      const std::function<void(ZadaRodez&)>& anteprima) {
  StampanteComandi stampante(s, &finestra);
  ZadaRodez& z = stampante.cEasy();
  if (anteprima) z.MostraAnteprima = anteprima;
  z.Anteprima(true);
  PaginaIstantanea(z, nome, DataStampa().toStdString(), CatturaForm(finestra), sinistraFoto);
  z.EndDoc();
}

bool SelezionaVoceCombo(const QString& testo, QComboBox& combo) {
  const int n = combo.count();
  int trovata = -1;
  for (int k = 1; k <= n && trovata < 0; ++k) {
    const int i = k % n;
    if (combo.itemText(i).startsWith(testo, Qt::CaseInsensitive)) trovata = i;
  }
  combo.setCurrentIndex(trovata);
  return combo.currentIndex() != -1;
}

}  // namespace zef::gui
