#pragma once
// Helpers of the windows that print their own image: a snapshot of a window's inner area as a
// picture for the command recorder, and the choice of a combo box entry by the start of its text.
#include <memory>

#include "core/printing/RegistratoreComandi.h"

class QComboBox;
class QString;
class QWidget;

namespace zef::gui {

// The window's inner area as the window draws it (covered or off-screen parts included), with
// its size on the screen in millimetres.
std::shared_ptr<ContenitoreImmagine> CatturaForm(QWidget& finestra);

// Selects the first entry whose text begins with testo, ignoring case, looking after entry 0 and
// coming back to it last; no entry clears the selection. True when an entry is selected.
bool SelezionaVoceCombo(const QString& testo, QComboBox& combo);

}  // namespace zef::gui
