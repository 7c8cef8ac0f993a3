/*
 * Builds the frame of the main window: a grey MDI area, the status bar panels and the command
 * registry.
 */
#include "gui/platform/FinestraPrincipale.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "gui/platform/RegistroComandi.h"

namespace zef {

FinestraPrincipale::FinestraPrincipale(Stato& stato, QWidget* parent)
    : QMainWindow(parent), stato_(stato) {
  area_ = new QMdiArea(this);
  area_->setBackground(QColor(128, 128, 128));
  setCentralWidget(area_);
  // Index 0 stays null, as panels count from 1; the fourth takes the spare width.
  for (int i = 1; i <= 4; ++i) {
    Pannelli[i] = new QLabel(this);
    Pannelli[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Pannelli[i]->setMinimumWidth(120);
    statusBar()->addWidget(Pannelli[i], i == 4 ? 1 : 0);
  }
  comandi_ = new RegistroComandi(stato_, this);
}

}  // namespace zef
