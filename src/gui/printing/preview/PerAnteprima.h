#pragma once
// Helpers of the windows that print their own image: a snapshot of a window's inner area as a
// picture for the command recorder, and the choice of a combo box entry by the start of its text.
#include <QPalette>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/printing/RegistratoreComandi.h"

class QComboBox;
class QString;
class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

// The window's inner area as the window draws it (covered or off-screen parts included), with
// its size on the screen in millimetres.
std::shared_ptr<ContenitoreImmagine> CatturaForm(QWidget& finestra);

// A window in its print form while it lives: a white background and some controls hidden; the
// window's colours and the controls' visibility come back as they were.
class FormaStampa {
 public:
  FormaStampa(QWidget& finestra, std::initializer_list<QWidget*> nascosti);
  ~FormaStampa();
  FormaStampa(const FormaStampa&) = delete;
  FormaStampa& operator=(const FormaStampa&) = delete;

 private:
  QWidget& finestra_;
  QPalette tavolozza_;
  bool riempita_;
  std::vector<QWidget*> nascosti_;
};

// Today's date as the printouts write it, "venerdì 18 dicembre  2026".
QString DataStampa();

// Prints the window as its own picture, the name of the system it shows (nome) and the date above
// it, through the command recorder's preview on the current printer. `anteprima` stands in for the
// preview window (tests).
void StampaIstantanea(Stato& s, QWidget& finestra, const std::string& nome, float sinistraFoto,
                      const std::function<void(ZadaRodez&)>& anteprima = {});

// Selects the first entry whose text begins with testo, ignoring case, looking after entry 0 and
// coming back to it last; no entry clears the selection. True when an entry is selected.
bool SelezionaVoceCombo(const QString& testo, QComboBox& combo);

}  // namespace zef::gui
