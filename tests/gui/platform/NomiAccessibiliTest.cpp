// Controls without a caption are known by their tooltip; a caption or a name given by hand stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "gui/platform/NomiAccessibili.h"

namespace zef {
namespace {

TEST(NomiAccessibili, DalSuggerimentoSoloSenzaDidascalia) {
  QWidget w;
  auto* figura = new QPushButton(&w);
  figura->setToolTip(QStringLiteral(" Cancella colonna "));
  auto* testo = new QPushButton(QStringLiteral("&Chiudi"), &w);
  testo->setToolTip(QStringLiteral(" Chiude la finestra "));
  auto* fissato = new QPushButton(&w);
  fissato->setAccessibleName(QStringLiteral("Apri"));
  fissato->setToolTip(QStringLiteral(" altro "));
  auto* campo = new QLineEdit(&w);
  campo->setToolTip(QStringLiteral("Numero di colonne"));
  auto* muto = new QPushButton(&w);
  muto->hide();  // a nameless button on show would fail the run's own check
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(figura->accessibleName(), QStringLiteral("Cancella colonna"));
  EXPECT_EQ(NomeControllo(*figura), QStringLiteral("Cancella colonna"));
  EXPECT_TRUE(testo->accessibleName().isEmpty());
  EXPECT_EQ(NomeControllo(*testo), QStringLiteral("Chiudi"));
  EXPECT_EQ(fissato->accessibleName(), QStringLiteral("Apri"));
  EXPECT_EQ(campo->accessibleName(), QStringLiteral("Numero di colonne"));
  EXPECT_TRUE(NomeControllo(*muto).isEmpty());
  // A tooltip changed later renames what it named, and only that.
  figura->setToolTip(QStringLiteral(" Inizia spoglio "));
  fissato->setToolTip(QStringLiteral(" ancora "));
  muto->setToolTip(QStringLiteral("Grafico"));
  EXPECT_EQ(figura->accessibleName(), QStringLiteral("Inizia spoglio"));
  EXPECT_EQ(fissato->accessibleName(), QStringLiteral("Apri"));
  EXPECT_EQ(muto->accessibleName(), QStringLiteral("Grafico"));
  figura->setToolTip(QString());
  EXPECT_TRUE(figura->accessibleName().isEmpty());
}

}  // namespace
}  // namespace zef
