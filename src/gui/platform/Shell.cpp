#include "gui/platform/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace zef {

void ApriDocumento(QWidget*, const QString& percorso) {
  if (percorso.isEmpty()) return;
  // A path that exists opens as a file; anything else as an address.
  QUrl url = QFileInfo::exists(percorso) ? QUrl::fromLocalFile(percorso) : QUrl::fromUserInput(percorso);
  QDesktopServices::openUrl(url);
}

QPoint CentroInPixel(int larghezzaTwips, int altezzaTwips) {
  return QPoint((larghezzaTwips / 2) / kTwipPerPixel, (altezzaTwips / 2) / kTwipPerPixel);
}

void CursoreSuControllo(QWidget* controllo) {
  if (!controllo) return;
  QPoint c = CentroInPixel(controllo->width() * kTwipPerPixel, controllo->height() * kTwipPerPixel);
  QCursor::setPos(controllo->mapToGlobal(c));
}

void CursoreSuSviluppa() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* b = t->findChild<QWidget*>(QStringLiteral("CalcSviluppo0")); b && b->isVisible()) {
      CursoreSuControllo(b);
      return;
    }
}

}  // namespace zef
