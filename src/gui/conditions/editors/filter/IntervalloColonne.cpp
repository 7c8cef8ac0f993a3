#include "gui/conditions/editors/filter/IntervalloColonne.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/TastiCasella.h"

namespace zef {

namespace {
constexpr int kPosizione = 13;  // 14 holds the top edge
}

IntervalloColonne::IntervalloColonne(Stato& s, int conteggio, const QString& titolo,
                                     const QString& cornice, QWidget* parent)
    : QDialog(parent), s_(s), conteggio_(std::max(0, conteggio)) {
  setModal(true);
  setWindowTitle(titolo);
  auto* frame = new QGroupBox(cornice, this);
  frame->setObjectName(QStringLiteral("Frame2"));
  campi_ = new QGridLayout(frame);
  const char* etichette[2] = {"Da:", "A:"};
  for (int i = 0; i < 2; ++i) {
    TextColUsc[static_cast<size_t>(i)] = new QLineEdit(QStringLiteral("0"), frame);
    TextColUsc[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TextColUsc%1").arg(i));
    TextColUsc[static_cast<size_t>(i)]->installEventFilter(this);
    Scrol1[static_cast<size_t>(i)] = new QScrollBar(Qt::Horizontal, frame);
    Scrol1[static_cast<size_t>(i)]->setRange(0, conteggio_);
    Scrol1[static_cast<size_t>(i)]->setMinimumWidth(160);
    campi_->addWidget(new QLabel(QLatin1String(etichette[i]), frame), i, 0);
    campi_->addWidget(TextColUsc[static_cast<size_t>(i)], i, 1);
    campi_->addWidget(Scrol1[static_cast<size_t>(i)], i, 2);
    connect(Scrol1[static_cast<size_t>(i)], &QScrollBar::valueChanged, this, [this, i](int v) {
      if (TextColUsc[static_cast<size_t>(i)]->text() != QString::number(v))
        TextColUsc[static_cast<size_t>(i)]->setText(QString::number(v));
    });
    connect(TextColUsc[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { Campo_Change(i); });
  }
  Command1[0] = new QPushButton(QStringLiteral("OK"), this);
  Command1[1] = new QPushButton(QStringLiteral(" Annulla"), this);
  for (int i = 0; i < 2; ++i)
    Command1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
  connect(Command1[0], &QPushButton::clicked, this, [this] {
    confermato_ = true;
    close();
  });
  connect(Command1[1], &QPushButton::clicked, this, &QDialog::close);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch();
  pulsanti->addWidget(Command1[0]);
  pulsanti->addWidget(Command1[1]);
  auto* l = new QVBoxLayout(this);
  l->addWidget(frame);
  l->addLayout(pulsanti);
  RipristinaPosizione(*this, s_, kPosizione);
}

void IntervalloColonne::Campo_Change(int i) {
  QLineEdit* t = TextColUsc[static_cast<size_t>(i)];
  bool ok = false;
  const long long v = t->text().toLongLong(&ok);
  const int giusto = ok ? static_cast<int>(std::clamp<long long>(v, 0, conteggio_)) : 0;
  if (!ok || v != giusto) {
    t->setText(QString::number(giusto));
    return;
  }
  Scrol1[static_cast<size_t>(i)]->setValue(giusto);
}

int IntervalloColonne::Da() const { return TextColUsc[0]->text().toInt(); }

int IntervalloColonne::A() const { return std::max(TextColUsc[1]->text().toInt(), Da()); }

bool IntervalloColonne::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 2; ++i) {
    if (o != TextColUsc[static_cast<size_t>(i)] || e->type() != QEvent::KeyPress) continue;
    auto* k = static_cast<QKeyEvent*>(e);
    QLineEdit* t = TextColUsc[static_cast<size_t>(i)];
    const int v = t->text().toInt();
    if (k->modifiers() & Qt::KeypadModifier) {
      // The keypad's "+" and "-" step the value.
      if (k->key() == Qt::Key_Plus && v < 1000) t->setText(QString::number(v + 1));
      if (k->key() == Qt::Key_Minus && v > 1) t->setText(QString::number(v - 1));
      if (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) return true;
    }
    if (k->key() == Qt::Key_Space) {
      t->setText(QStringLiteral("0"));
      return true;
    }
    const QString testo = k->text();
    const bool cifra =
        testo.size() == 1 && testo[0] >= QLatin1Char('0') && testo[0] <= QLatin1Char('9');
    if (!testo.isEmpty() && !cifra && k->key() != Qt::Key_Backspace && !TastoStandardCasella(k))
      return true;
  }
  return QDialog::eventFilter(o, e);
}

void IntervalloColonne::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
}

}  // namespace zef
