#include "gui/conditions/editors/filter/ColonneFiltroCambia.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "core/state/Stato.h"

namespace zef {

ColonneFiltroCambia::ColonneFiltroCambia(Stato& s, int conteggio, QWidget* parent)
    : IntervalloColonne(s, conteggio, QStringLiteral("Sostituzione di Segni:"),
                        QStringLiteral("Sostituisci dalla alla..."), parent) {
  setObjectName(QStringLiteral("ColonneFiltroCambia"));
  Scrol1[1]->setValue(std::max(0, conteggio));
  auto* cifre =
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
  TexPicche = new QLineEdit(this);
  TexPicche->setObjectName(QStringLiteral("TexPicche"));
  TexPiccheDue = new QLineEdit(this);
  TexPiccheDue->setObjectName(QStringLiteral("TexPiccheDue"));
  for (QLineEdit* t : {TexPicche, TexPiccheDue}) t->setValidator(cifre);
  const int massimo = s.gioco.NumeriGioco;
  // A number above the game's becomes its last number.
  connect(TexPiccheDue, &QLineEdit::textEdited, this, [this, massimo](const QString& t) {
    if (t.toInt() > massimo) TexPiccheDue->setText(QString::number(massimo));
  });
  Campi()->addWidget(new QLabel(QStringLiteral("Ricerca:"), this), 2, 0);
  Campi()->addWidget(TexPicche, 2, 1);
  Campi()->addWidget(new QLabel(QStringLiteral("Sostituisci con:"), this), 3, 0);
  Campi()->addWidget(TexPiccheDue, 3, 1);
}

int ColonneFiltroCambia::Cerca() const { return TexPicche->text().toInt(); }

int ColonneFiltroCambia::Metti() const { return TexPiccheDue->text().toInt(); }

}  // namespace zef
