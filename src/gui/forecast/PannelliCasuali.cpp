/*
 * Builds two group boxes under a parent widget the caller supplies and hands each button press
 * back through callbacks, so the owning window does the real work. The count box cleans its text
 * as the user types, and Richiesti reads the result. Each slider move rewrites its label and then
 * runs ControllaBande, which adds the three sliders to the caller's fixed count and enables or
 * blocks the insert button. The Qt parents own the widgets, while the slots hold this object's
 * address, so it must stay in place as long as the boxes live.
 */
#include "gui/forecast/PannelliCasuali.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "gui/platform/ColoriLeggibili.h"

namespace zef::gui {

// azione and inserisci must hold a callable, since the slots call them unchecked; fisse may be
// empty and then counts as 0.
PannelliCasuali::PannelliCasuali(QWidget* genitore, const QString& titoloBande,
                                 std::function<void(int)> azione, std::function<void()> inserisci,
                                 std::function<int()> fisse)
    : fisse_(std::move(fisse)) {
  casuale = new QGroupBox(QStringLiteral("Pronostico Casuale:"), genitore);
  casuale->setObjectName(QStringLiteral("FramStat1"));
  auto* lc = new QGridLayout(casuale);
  texNumComp = new QLineEdit(casuale);
  texNumComp->setObjectName(QStringLiteral("texNumComp"));
  texNumComp->setMaximumWidth(40);
  texNumComp->setToolTip(QStringLiteral("Inserisci un numero da uno a Novanta  "));
  lc->addWidget(texNumComp, 0, 0);
  lc->addWidget(new QLabel(QStringLiteral(" Da  1  a  90"), casuale), 0, 1);
  const char* azioni[3] = {"&Pronostico casuale", "&Aggiungi casualmente", "T&ogli casualmente"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    commComputer[k] = new QPushButton(QString::fromUtf8(azioni[i]), casuale);
    commComputer[k]->setObjectName(QStringLiteral("commComputer%1").arg(i));
    lc->addWidget(commComputer[k], 1 + i, 0, 1, 2);
    QObject::connect(commComputer[k], &QPushButton::clicked, casuale, [azione, i] { azione(i); });
  }
  // Digits only; a blank empties the box; above 90 reads 90, below 1 nothing.
  QObject::connect(texNumComp, &QLineEdit::textEdited, casuale, [this](const QString& t) {
    if (t.contains(QLatin1Char(' '))) {
      texNumComp->clear();
      return;
    }
    QString cifre;
    for (QChar c : t)
      if (c.isDigit()) cifre += c;
    // "9a5" becomes "95" and then "90". Digits too long for an int convert to 0, so they empty the
    // box instead of giving 90.
    if (cifre.toInt() > 90) cifre = QStringLiteral("90");
    if (cifre.toInt() < 1) cifre.clear();
    if (cifre != t) texNumComp->setText(cifre);
  });

  bande = new QGroupBox(titoloBande, genitore);
  bande->setObjectName(QStringLiteral("FramStat2"));
  layoutBande = new QGridLayout(bande);
  // Entry 0 is a filler: bands count from 1, as in Slider1 and LabelPro.
  const char* suggerimenti[4] = {"", "  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                                 "  Numeri Meno Frequenti  "};
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Slider1[k] = new QSlider(Qt::Horizontal, bande);
    Slider1[k]->setObjectName(QStringLiteral("Slider1%1").arg(i));
    Slider1[k]->setRange(0, 90);
    Slider1[k]->setToolTip(QString::fromUtf8(suggerimenti[i]));
    auto* l = new QLabel(QStringLiteral("0"), bande);
    l->setObjectName(QStringLiteral("LabelPro%1").arg(i));
    l->setToolTip(QString::fromUtf8(suggerimenti[i]));
    l->setMinimumWidth(70);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    LabelPro[k] = l;
    layoutBande->addWidget(Slider1[k], i - 1, 0);
    layoutBande->addWidget(l, i - 1, 1);
    // ControllaBande uses CommPron, created after this loop, so no slider may change value before
    // then.
    QObject::connect(Slider1[k], &QSlider::valueChanged, bande, [this, k](int v) {
      LabelPro[k]->setText(QStringLiteral(" %1").arg(v));
      ControllaBande();
    });
  }
  CommPron = new QPushButton(QStringLiteral("&Inserisci"), bande);
  CommPron->setObjectName(QStringLiteral("CommPron"));
  CommPron->setToolTip(QStringLiteral("  Inserisci Numeri Selezionati  "));
  layoutBande->addWidget(CommPron, 3, 0, 1, 2);
  QObject::connect(CommPron, &QPushButton::clicked, bande, [inserisci] { inserisci(); });
}

int PannelliCasuali::Richiesti() const { return texNumComp->text().toInt(); }

void PannelliCasuali::ControllaBande() {
  // Bands of 40, 30 and 15 with 5 fixed numbers make 90 and pass; one more disables the button and
  // colours all three labels.
  const int t =
      Slider1[1]->value() + Slider1[2]->value() + Slider1[3]->value() + (fisse_ ? fisse_() : 0);
  CommPron->setEnabled(t <= 90);
  for (int j = 1; j <= 3; ++j)
    ColoraSfondo(*LabelPro[static_cast<std::size_t>(j)],
                 t <= 90 ? QColor(255, 255, 255) : QColor(255, 0, 0));
}

}  // namespace zef::gui
