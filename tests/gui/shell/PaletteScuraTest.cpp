// Under a dark desktop palette every text of the main windows reads on what it is drawn over:
// where the program colours a background it colours the text too, and the reverse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/shell/Avvio.h"
#include "gui/archive/Collegamento.h"
#include "gui/archive/CollegamentoAgg.h"
#include "gui/conditions/editors/CondizioneDue.h"
#include "gui/cruciverba/Cruciverba.h"
#include "gui/platform/ColoriLeggibili.h"
#include "gui/reduced/gestRidotti2.h"
#include "gui/retailer/bank/StampaSingola.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

QPalette PaletteScura() {
  QPalette p;
  const QColor fondo(53, 53, 53), base(35, 35, 35), testo(238, 238, 236);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, fondo);
    p.setColor(g, QPalette::Button, fondo);
    p.setColor(g, QPalette::Base, base);
    p.setColor(g, QPalette::AlternateBase, fondo);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(g, r, testo);
  }
  return p;
}

// How well the text of a widget reads: the contrast between its background, the colour most of
// its inside has, and the pixel of its inside that stands out most from it.
double ContrastoDelTesto(QWidget& w) {
  const QImage img = w.grab().toImage();
  const QRect dentro = QRect(QPoint(0, 0), img.size()).adjusted(3, 3, -3, -3);
  if (dentro.isEmpty()) return 21;
  QHash<QRgb, int> conta;
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) ++conta[img.pixel(x, y)];
  QRgb fondo = 0;
  int massimo = 0;
  for (auto i = conta.cbegin(); i != conta.cend(); ++i)
    if (i.value() > massimo) {
      massimo = i.value();
      fondo = i.key();
    }
  double migliore = 1;
  for (auto i = conta.cbegin(); i != conta.cend(); ++i)
    migliore = std::max(migliore, Contrasto(QColor(fondo), QColor(i.key())));
  return migliore;
}

// The texts that do not read in the window: labels and buttons that are shown and enabled.
std::vector<std::string> TestiIlleggibili(QWidget& finestra) {
  std::vector<std::string> guasti;
  for (QWidget* w : finestra.findChildren<QWidget*>()) {
    QString testo;
    if (auto* l = qobject_cast<QLabel*>(w)) testo = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) testo = b->text();
    // A key of the bar shows its picture, its text only as a tip.
    if (auto* t = qobject_cast<QToolButton*>(w);
        t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
      continue;
    if (testo.trimmed().isEmpty() || !w->isVisible() || !w->isEnabled()) continue;
    const double c = ContrastoDelTesto(*w);
    if (c < 3.0)
      guasti.push_back(std::string(finestra.metaObject()->className()) + " " +
                       w->metaObject()->className() + " \"" + w->objectName().toStdString() +
                       "\" \"" + testo.left(30).toStdString() + "\": " + std::to_string(c));
  }
  return guasti;
}

TEST(PaletteScura, OgniTestoSiLegge) {
  const QPalette prima = QApplication::palette();
  QApplication::setPalette(PaletteScura());
  {
    StatoDiProva p;
    KVZZefiranto m(p.s);
    m.resize(1280, 1000);
    ASSERT_TRUE(m.Carica(nullptr));
    m.show();
    // A developed system: the forecast window shows its counts in their colours.
    AvanzamentoDiProva av;
    for (int n = 1; n <= 8; ++n) p.s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
    AvviaSviluppo(p.s, av);
    p.s.notifiche.Segnala(~0u);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    // The music player, with its notice where no sound device answers.
    for (QAbstractButton* b : m.findChildren<QAbstractButton*>())
      if (b->text() == QStringLiteral("Musica Midi")) b->click();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    std::vector<std::unique_ptr<QWidget>> finestre;
    p.s.esecuzione.CondizioneCorrente = 1;
    finestre.push_back(std::make_unique<CondizioneDue>(p.s));
    finestre.push_back(std::make_unique<gui::gestRidotti2>(m));
    finestre.push_back(std::make_unique<gui::StampaSingola>(p.s));
    // The links to the maker's site.
    finestre.push_back(std::make_unique<Collegamento>(p.s));
    finestre.push_back(std::make_unique<CollegamentoAgg>(p.s));
    finestre.push_back(std::make_unique<gui::Cruciverba>(m));
    for (const auto& f : finestre) f->show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    for (const std::string& g : TestiIlleggibili(m)) ADD_FAILURE() << g;
    for (const auto& f : finestre)
      for (const std::string& g : TestiIlleggibili(*f)) ADD_FAILURE() << g;
    for (const auto& f : finestre) f->close();
    m.close();
  }
  QApplication::setPalette(prima);
}

}  // namespace
}  // namespace zef::test
