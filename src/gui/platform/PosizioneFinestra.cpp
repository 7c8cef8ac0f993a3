#include "gui/platform/PosizioneFinestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <tuple>

#include "core/state/Stato.h"
#include "gui/platform/Shell.h"

namespace zef {
namespace {
constexpr int kCoppie = static_cast<int>(std::tuple_size_v<decltype(Stato::PosizioniFinestre)>);
bool IndiceValido(int indice) { return indice >= 0 && indice + 1 < kCoppie; }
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
  if (PosizioneSulloSchermo(x, y)) finestra.move(Pixel(x), Pixel(y));
}

void MemorizzaPosizione(const QWidget& finestra, Stato& s, int indice, int larghezzaMinima) {
  if (!IndiceValido(indice)) return;
  const int x = finestra.x() * kTwipPerPixel, y = finestra.y() * kTwipPerPixel;
  if (finestra.width() * kTwipPerPixel <= larghezzaMinima || !PosizioneSulloSchermo(x, y)) return;
  s.PosizioniFinestre[indice] = x;
  s.PosizioniFinestre[indice + 1] = y;
}

}  // namespace zef
