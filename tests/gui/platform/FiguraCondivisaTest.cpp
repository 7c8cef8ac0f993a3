// Group boxes and scroll bars drawn from a shared picture are the same pixels as the style's own,
// on each kind of surface a window is drawn on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "gui/platform/FiguraCondivisa.h"

namespace zef::test {
namespace {

// The window drawn on a picture, on an opaque image and on one with alpha: each of the widgets
// after the first the same pixels as the first.
void ComeIlPrimo(QWidget& d, const std::vector<QWidget*>& w, const char* caso) {
  const auto confronta = [&](const QImage& tutto, const char* superficie) {
    const QImage attesa = tutto.copy(w[0]->geometry());
    for (std::size_t i = 1; i < w.size(); ++i)
      EXPECT_TRUE(tutto.copy(w[i]->geometry()) == attesa) << caso << ", " << superficie;
  };
  confronta(d.grab().toImage(), "figura");
  for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage i(d.size(), f);
    i.fill(Qt::white);
    d.render(&i);
    confronta(i, f == QImage::Format_RGB32 ? "immagine opaca" : "immagine con alfa");
  }
}

struct Caso {
  const char* nome;
  std::function<void(QGroupBox&)> forma;
};

TEST(FiguraCondivisa, RiquadroComeQuelloDelloStile) {
  const std::vector<Caso> casi = {
      {"senza titolo", [](QGroupBox&) {}},
      {"con titolo", [](QGroupBox& b) { b.setTitle(QStringLiteral("Imposta Segno")); }},
      {"spuntato",
       [](QGroupBox& b) {
         b.setTitle(QStringLiteral("Imposta Ciclo:"));
         b.setCheckable(true);
       }},
      {"piatto",
       [](QGroupBox& b) {
         b.setTitle(QStringLiteral("Imposta Segno"));
         b.setFlat(true);
       }},
      {"spento",
       [](QGroupBox& b) {
         b.setTitle(QStringLiteral("Imposta Segno"));
         b.setEnabled(false);
       }},
      // Painted around what covers it, a rectangle at a time.
      {"con un opaco dentro",
       [](QGroupBox& b) {
         b.setTitle(QStringLiteral("Imposta Segno"));
         auto* dentro = new QWidget(&b);
         dentro->setAutoFillBackground(true);
         dentro->setGeometry(21, 43, 117, 203);
       }},
  };
  for (const Caso& c : casi) {
    QDialog d;
    auto* l = new QGridLayout(&d);
    auto* stile = new QGroupBox(&d);
    QGroupBox* condiviso = new RiquadroCondiviso(&d);
    // Twice, the second from the picture kept.
    QGroupBox* ancora = new RiquadroCondiviso(&d);
    for (QGroupBox* b : {stile, condiviso, ancora}) {
      c.forma(*b);
      b->setFixedSize(173, 311);
    }
    l->addWidget(stile, 0, 0);
    l->addWidget(condiviso, 0, 1);
    l->addWidget(ancora, 0, 2);
    d.show();
    QApplication::processEvents();
    ComeIlPrimo(d, {stile, condiviso, ancora}, c.nome);
  }
}

// The same for scroll bars, at either end, in between and disabled.
TEST(FiguraCondivisa, BarraComeQuellaDelloStile) {
  struct Posto {
    const char* nome;
    Qt::Orientation verso;
    int valore;
    bool acceso;
  };
  for (const Posto& c :
       {Posto{"in cima", Qt::Vertical, 0, true}, Posto{"a metà", Qt::Vertical, 517, true},
        Posto{"in fondo", Qt::Vertical, 1103, true},
        Posto{"orizzontale", Qt::Horizontal, 300, true},
        Posto{"spenta", Qt::Vertical, 40, false}}) {
    QDialog d;
    auto* l = new QGridLayout(&d);
    std::vector<QScrollBar*> barre = {new QScrollBar(c.verso, &d), new BarraCondivisa(c.verso, &d),
                                      new BarraCondivisa(c.verso, &d)};
    int posto = 0;
    for (QScrollBar* b : barre) {
      b->setRange(0, 1103);
      b->setPageStep(25);
      b->setValue(c.valore);
      b->setEnabled(c.acceso);
      if (c.verso == Qt::Vertical)
        b->setFixedSize(17, 431);
      else
        b->setFixedSize(431, 17);
      // Side by side across, one under another along.
      if (c.verso == Qt::Vertical)
        l->addWidget(b, 0, posto++);
      else
        l->addWidget(b, posto++, 0);
    }
    d.show();
    QApplication::processEvents();
    ComeIlPrimo(d, {barre.begin(), barre.end()}, c.nome);
  }
}

}  // namespace
}  // namespace zef::test
