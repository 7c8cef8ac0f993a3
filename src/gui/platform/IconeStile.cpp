#include "gui/platform/IconeStile.h"

#include <QHash>
#include <QPair>
#include <QWidget>

namespace zef {

QIcon IconaStandard(const QWidget* w, QStyle::StandardPixmap figura) {
  QStyle* stile = w->style();
  // By the style's kind and name, not its address: a style set later may take a freed one's
  // place.
  static QHash<QPair<QString, int>, QIcon> icone;
  const QPair<QString, int> chiave(
      QString::fromLatin1(stile->metaObject()->className()) + QLatin1Char('/') + stile->name(),
      static_cast<int>(figura));
  auto i = icone.constFind(chiave);
  if (i == icone.constEnd()) i = icone.insert(chiave, stile->standardIcon(figura));
  return *i;
}

}  // namespace zef
