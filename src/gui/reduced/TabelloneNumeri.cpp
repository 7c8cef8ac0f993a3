/*
 * Builds a numbered board and turns clicks and keys on it into requests about one number. The
 * filter hangs on two objects because Qt sends mouse events to a table's viewport and key events
 * to the table itself. It keeps no marks: the owner's callback receives the 1-based number and the
 * wish, then records and paints them. A board takes its events either from a filter passed to
 * CreaTabelloneNumeri or from TastiTabellone.
 */
#include "gui/reduced/TabelloneNumeri.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

class FiltroTabellone : public QObject {
 public:
  // A child of the table, so it is destroyed with it and needs no other owner.
  FiltroTabellone(QTableWidget* t, std::function<void(int, SceltaNumero)> scelta,
                  RegoleTabellone regole)
      : QObject(t), t_(t), vista_(t->viewport()), scelta_(std::move(scelta)), regole_(regole) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The viewport kept from the start: the table's own calls are not safe while it is destroyed
    // and its children still send events.
    if (o == vista_ && e->type() == QEvent::MouseButtonRelease) {
      if (!t_->isEnabled()) return false;
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex i = t_->indexAt(m->position().toPoint());
      // Tested before clicGioca, whose default of all buttons also covers the right and middle
      // ones.
      const bool fissa = regole_.clicFissa.testAnyFlag(m->button());
      if (i.isValid() && (fissa || regole_.clicGioca.testAnyFlag(m->button()))) {
        t_->setCurrentCell(i.row(), i.column());
        scelta_(i.row() * t_->columnCount() + i.column() + 1,
                fissa ? SceltaNumero::AlternaFissa : SceltaNumero::AlternaGioca);
      }
      // A release on an enabled board stops here, even one that hit no cell or an unlisted button.
      return true;
    }
    if (o == t_ && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const int colonne = std::max(t_->columnCount(), 1);
      // With no current cell Qt gives -1 for row and column; both become 0, so the key acts on
      // number 1.
      const int n = std::max(t_->currentRow(), 0) * colonne + std::max(t_->currentColumn(), 0) + 1;
      const QString x = k->text();
      const bool togli = k->key() == Qt::Key_Backspace || x == QLatin1String("-") ||
                         x.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0;
      const bool gioca = !togli && (x == QLatin1String(" ") || x == QLatin1String("+") ||
                                    x.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0);
      const bool fissa = !togli && !gioca && regole_.tastoFissa &&
                         x.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0;
      bool avanza = true;
      if (togli || gioca) {
        scelta_(n, togli ? SceltaNumero::Togli : SceltaNumero::Gioca);
        avanza = regole_.avanzaDopoSegno;
      } else if (fissa) {
        scelta_(n, SceltaNumero::Fissa);
        avanza = regole_.avanzaDopoFissa;
      } else if (regole_.altri == AltriTasti::Passano ||
                 (regole_.altri == AltriTasti::SenzaTestoPassano && x.isEmpty())) {
        return false;
      }
      if (avanza) {
        // n counts from 1, so as a 0-based index it already points at the next cell: on a 9 x 10
        // board 10 gives row 1, column 0, and 90 wraps to 0. The inner max avoids a remainder by
        // zero on an empty grid.
        const int prossima = n % std::max(t_->rowCount() * colonne, 1);
        t_->setCurrentCell(prossima / colonne, prossima % colonne);
      }
      return true;
    }
    return false;
  }

 private:
  QTableWidget* t_;
  const QObject* vista_;
  std::function<void(int, SceltaNumero)> scelta_;
  RegoleTabellone regole_;
};

}  // namespace

QTableWidget* CreaTabelloneNumeri(QWidget* parent, const QString& nome, int righe, int colonne,
                                  int larghezzaCella, int altezzaCella, int ultimo, QObject* filtro,
                                  bool testoConSegno) {
  auto* t = GrigliaElenco(parent, {.nome = nome, .righe = righe, .colonne = colonne});
  t->setFocusPolicy(Qt::StrongFocus);
  for (int r = 0; r < righe; ++r) {
    t->setRowHeight(r, altezzaCella);
    for (int c = 0; c < colonne; ++c) {
      t->setColumnWidth(c, larghezzaCella);
      // In a grid of 10 columns, row 1 and column 0 hold 11.
      const int n = r * colonne + c + 1;
      auto* it = new QTableWidgetItem(
          n > ultimo ? QString()
                     : (testoConSegno ? QStringLiteral(" %1") : QStringLiteral("%1")).arg(n));
      it->setTextAlignment(Qt::AlignCenter);
      t->setItem(r, c, it);
    }
  }
  t->setFixedSize(colonne * larghezzaCella + 4, righe * altezzaCella + 4);
  if (filtro) {
    t->viewport()->installEventFilter(filtro);
    t->installEventFilter(filtro);
  }
  return t;
}

void TastiTabellone(QTableWidget* t, std::function<void(int numero, SceltaNumero)> scelta,
                    RegoleTabellone regole) {
  auto* f = new FiltroTabellone(t, std::move(scelta), regole);
  t->viewport()->installEventFilter(f);
  t->installEventFilter(f);
}

}  // namespace zef::gui
