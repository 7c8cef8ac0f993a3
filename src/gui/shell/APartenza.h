#pragma once
// The start form: shows the splash, builds the background from the user's picture and loads the
// main window.
#include <QImage>
#include <QObject>
#include <QSize>

namespace zef {

struct Stato;
class KVZZefiranto;

class APartenza : public QObject {
  Q_OBJECT
 public:
  explicit APartenza(Stato& stato, QObject* parent = nullptr);

  // Splash, background, main window load. Returns the main window, or nullptr when the program
  // must end.
  KVZZefiranto* Avvia();
  // Rebuilds the main window's background from "garv/foto.txt" (also after the user picks one).
  void TileMDI();

  KVZZefiranto* Principale() const { return principale_; }

 private:
  Stato& stato_;
  KVZZefiranto* principale_ = nullptr;
  bool caricata_ = false;
};

// The picture repeated from the top-left corner over an image of the given size; null when the
// picture is empty.
QImage ImmagineSfondo(const QImage& tessera, QSize schermo);

}  // namespace zef
