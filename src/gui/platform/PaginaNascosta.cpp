#include "gui/platform/PaginaNascosta.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QVariant>
#include <QWidget>

namespace zef {

namespace {
constexpr char kGeometria[] = "zefGeometriaNascosta";
constexpr char kMinima[] = "zefMinimaNascosta";
}  // namespace

void MostraPaginaAccessibile(QWidget* pagina, bool visibile) {
  QList<QAbstractItemView*> viste;
  // The page's own grids; a header goes with its grid, a drop-down list is a window of its own.
  for (QAbstractItemView* v : pagina->findChildren<QAbstractItemView*>())
    if (!qobject_cast<QHeaderView*>(v) && v->window() == pagina->window()) viste.append(v);
  if (visibile) {
    for (QAbstractItemView* v : viste) {
      const QVariant g = v->property(kGeometria);
      if (!g.isValid()) continue;
      v->setMinimumSize(v->property(kMinima).toSize());
      v->setGeometry(g.toRect());
      v->setProperty(kGeometria, QVariant());
    }
    pagina->setVisible(true);
    return;
  }
  pagina->setVisible(false);
  // A layout pass still pending would give the grids their room back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (QAbstractItemView* v : viste) {
    if (v->property(kGeometria).isValid()) continue;
    v->setProperty(kGeometria, v->geometry());
    // A grid of fixed size gives up its minimum for the while.
    v->setProperty(kMinima, v->minimumSize());
    v->setMinimumSize(0, 0);
    v->setGeometry(QRect(v->pos(), QSize(0, 0)));
  }
}

}  // namespace zef
