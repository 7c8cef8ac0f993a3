#include "gui/platform/PosizioneFinestra.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <tuple>

#include "core/state/Stato.h"
#include "gui/platform/Shell.h"

namespace zef {
namespace {
constexpr int kCoppie = static_cast<int>(std::tuple_size_v<decltype(Stato::PosizioniFinestre)>);
bool IndiceValido(int indice) { return indice >= 0 && indice + 1 < kCoppie; }

QWidget* FinestraPrincipale(const QWidget& esclusa) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &esclusa && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

bool DaCentrare(const QWidget& w) {
  if (!w.isWindow() || w.testAttribute(Qt::WA_Moved) || qobject_cast<const QMainWindow*>(&w))
    return false;
  const Qt::WindowType tipo = w.windowType();
  if (tipo != Qt::Window && tipo != Qt::Dialog) return false;  // menus, tips, splash
  // QDialog::showEvent centres an owned dialog on its owner after it has taken its final size.
  return !(qobject_cast<const QDialog*>(&w) && w.parentWidget());
}

class PosizionatoreFinestre : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The show event comes before the window is mapped: it opens where it is put here.
    if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (DaCentrare(*w)) CentraSullaPrincipale(*w);
    }
    return false;
  }
};

}  // namespace

bool PosizioneSulloSchermo(int sinistraTwips, int altoTwips) {
  const QScreen* schermo = QGuiApplication::primaryScreen();
  const QSize dim = schermo ? schermo->size() : QSize(1024, 768);
  return dim.width() * kTwipPerPixel - 1500 > sinistraTwips &&
         dim.height() * kTwipPerPixel - 2000 > altoTwips;
}

void RipristinaPosizione(QWidget& finestra, const Stato& s, int indice) {
  if (!IndiceValido(indice)) return;
  const int x = s.PosizioniFinestre[indice], y = s.PosizioniFinestre[indice + 1];
  if ((x != 0 || y != 0) && PosizioneSulloSchermo(x, y)) finestra.move(Pixel(x), Pixel(y));
}

void MemorizzaPosizione(const QWidget& finestra, Stato& s, int indice, int larghezzaMinima) {
  if (!IndiceValido(indice)) return;
  const int x = finestra.x() * kTwipPerPixel, y = finestra.y() * kTwipPerPixel;
  if (finestra.width() * kTwipPerPixel <= larghezzaMinima || !PosizioneSulloSchermo(x, y)) return;
  s.PosizioniFinestre[indice] = x;
  s.PosizioniFinestre[indice + 1] = y;
}

void CentraSullaPrincipale(QWidget& finestra) {
  const QWidget* principale = FinestraPrincipale(finestra);
  QScreen* schermo = principale ? principale->screen() : finestra.screen();
  if (!schermo) schermo = QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect area = schermo->availableGeometry();
  const QRect base = principale ? principale->geometry() : area;
  // move() places the frame; until the window has been mapped its frame is not known, and the
  // main window's stands in for it.
  QPoint cornice = finestra.geometry().topLeft() - finestra.pos();
  if (cornice.isNull() && principale) cornice = principale->geometry().topLeft() - principale->pos();
  QRect g(QPoint(0, 0), finestra.size());
  g.moveCenter(base.center());
  g.moveLeft(std::clamp(g.left(), area.left() + cornice.x(),
                        std::max(area.left() + cornice.x(), area.right() + 1 - g.width())));
  g.moveTop(std::clamp(g.top(), area.top() + cornice.y(),
                       std::max(area.top() + cornice.y(), area.bottom() + 1 - g.height())));
  finestra.move(g.topLeft() - cornice);
}

void InstallaPosizionamentoFinestre(QObject& applicazione) {
  static const char* const kChiave = "zefPosizionatoreFinestre";
  if (applicazione.property(kChiave).toBool()) return;
  applicazione.installEventFilter(new PosizionatoreFinestre(&applicazione));
  applicazione.setProperty(kChiave, true);
}

}  // namespace zef
