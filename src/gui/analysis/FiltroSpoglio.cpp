#include "gui/analysis/FiltroSpoglio.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/TastoColonnaCasuale.h"

namespace zef {

FiltroSpoglio::FiltroSpoglio(QDialog& finestra, StatoCorsa& stato, QTableWidget* tabellone,
                             std::vector<QPushButton*> pulsanti, RegoleSpoglio regole,
                             AzioniSpoglio azioni)
    : QObject(&finestra),
      finestra_(finestra),
      stato_(stato),
      tabellone_(tabellone),
      vista_(tabellone->viewport()),
      pulsanti_(std::move(pulsanti)),
      regole_(regole),
      azioni_(std::move(azioni)) {
  tabellone_->installEventFilter(this);
  tabellone_->viewport()->installEventFilter(this);
  for (QPushButton* b : pulsanti_)
    if (b) b->installEventFilter(this);
}

void FiltroSpoglio::Esci() {
  if (!UscitaRinviata()) finestra_.close();
}

bool FiltroSpoglio::ChiudiDopoLaCorsa() {
  if (!zef::UscitaDopoLaCorsa(stato_)) return false;
  finestra_.close();
  return true;
}

bool FiltroSpoglio::Tasto(const QKeyEvent& k) {
  const int tasto = k.key();
  if (tasto == Qt::Key_Escape) return false;
  const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
  if (invio && !regole_.invioAvvia) return false;
  const QString t = k.text().toLower();
  if (!invio && tasto != Qt::Key_Backspace && t.isEmpty() && !regole_.senzaTestoAvanza)
    return false;
  pulsanti_[1]->setDefault(true);
  if (invio) {
    azioni_.avvia();
    return true;
  }
  if (tasto == Qt::Key_Backspace || t == QLatin1String("-") || t == QLatin1String("c")) {
    azioni_.segna(2);
  } else if (t == QLatin1String(" ") || t == QLatin1String("+") || t == QLatin1String("s")) {
    azioni_.segna(1);
  } else if (t == QLatin1String("f")) {
    azioni_.clic(Qt::RightButton);
    return true;  // the cell stays
  } else if (t == QLatin1String("p")) {
    if (regole_.pColonnaCasuale)
      azioni_.colonnaCasuale();
    else
      azioni_.segna(0);
  }
  editori::AvanzaCella(tabellone_);
  return true;
}

bool FiltroSpoglio::eventFilter(QObject* o, QEvent* e) {
  if (o == vista_) {
    if (e->type() == QEvent::MouseButtonPress) return regole_.premutoPreso;
    // A board switched off while a check runs takes no marks.
    if (e->type() != QEvent::MouseButtonRelease || !tabellone_->isEnabled()) return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = tabellone_->indexAt(m->position().toPoint());
    if (i.isValid()) {
      tabellone_->setCurrentCell(i.row(), i.column());
      azioni_.clic(m->button());
    }
    return true;
  }
  if (o == tabellone_) return e->type() == QEvent::KeyPress && Tasto(*static_cast<QKeyEvent*>(e));
  if (TastoColonnaCasuale(o, e, InCorsa(), pulsanti_)) {
    azioni_.colonnaCasuale();
    tabellone_->setFocus();
    return true;
  }
  return false;
}

}  // namespace zef
