// Group boxes drawn from a shared picture are the same pixels as the style's own, on each kind
// of surface a window is drawn on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "gui/platform/FiguraCondivisa.h"

namespace zef::test {
namespace {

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
    const auto confronta = [&](const QImage& tutto, const char* superficie) {
      const QImage attesa = tutto.copy(stile->geometry());
      for (const QGroupBox* b : {condiviso, ancora})
        EXPECT_TRUE(tutto.copy(b->geometry()) == attesa) << c.nome << ", " << superficie;
    };
    confronta(d.grab().toImage(), "figura");
    for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage i(d.size(), f);
      i.fill(Qt::white);
      d.render(&i);
      confronta(i, f == QImage::Format_RGB32 ? "immagine opaca" : "immagine con alfa");
    }
  }
}

}  // namespace
}  // namespace zef::test
