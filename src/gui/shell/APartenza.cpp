/*
 * Brings up the main window: Avvia keeps a splash on screen while TileMDI creates and loads the
 * window, then returns it, or null when loading failed. TileMDI creates the window once; later
 * calls, such as those from the two background commands, only rebuild the background.
 */
#include "gui/shell/APartenza.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "core/shell/Avvio.h"
#include "core/state/Stato.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Shell.h"
#include "gui/shell/Forum.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

APartenza::APartenza(Stato& stato, QObject* parent) : QObject(parent), stato_(stato) {}

QImage ImmagineSfondo(const QImage& tessera, QSize schermo) {
  if (tessera.isNull() || tessera.width() <= 0 || tessera.height() <= 0 || schermo.isEmpty())
    return {};
  QImage sfondo(schermo, QImage::Format_RGB32);
  sfondo.fill(Qt::gray);
  QPainter p(&sfondo);
  // A 300-pixel tile on a 1024-pixel width is drawn at 0, 300, 600 and 900; the painter clips the
  // overhang.
  for (int x = 0; x <= schermo.width(); x += tessera.width())
    for (int y = 0; y <= schermo.height(); y += tessera.height()) p.drawImage(x, y, tessera);
  return sfondo;
}

KVZZefiranto* APartenza::Avvia() {
  Forum splash;
  splash.BloccaChiusura(true);
  splash.cmdOK->hide();
  splash.resize(splash.width(), Pixel(6090));
  splash.setModal(false);
  splash.show();
  // Lets the splash be painted before TileMDI occupies the thread.
  QApplication::processEvents();
  TileMDI();
  splash.BloccaChiusura(false);
  splash.close();
  return caricata_ ? principale_ : nullptr;
}

void APartenza::TileMDI() {
  if (!principale_) {
    principale_ = new KVZZefiranto(stato_);
    caricata_ = principale_->Carica(nullptr);
    // The commands are connected only after a successful load, and within the creation branch, so
    // that later calls do not connect them twice.
    if (!caricata_) return;
    RegistroComandi& c = principale_->Comandi();
    c.Collega(comando::InserisciSfondo, this, [this] {
      if (!ScegliImmagineSfondo(stato_, principale_).isEmpty()) TileMDI();
    });
    c.Collega(comando::TogliSfondo, this, [this] {
      ScriviPercorsoSfondo(stato_, {});
      TileMDI();
    });
  }
  const std::string percorso = LeggiPercorsoSfondo(stato_);
  if (percorso.empty()) {
    principale_->ImpostaSfondo({});
    return;
  }
  // A picture that cannot be read leaves no background; oversize files are refused by the reader.
  QImageReader lettore(QString::fromStdString(percorso));
  // The limit is in megabytes; beyond it read returns a null image, and ImmagineSfondo then gives
  // a null background.
  lettore.setAllocationLimit(256);
  QImage tessera = lettore.read();
  QScreen* schermo = QGuiApplication::primaryScreen();
  QSize dim = schermo ? schermo->size() : QSize(1024, 768);
  principale_->ImpostaSfondo(ImmagineSfondo(tessera, dim));
}

}  // namespace zef
