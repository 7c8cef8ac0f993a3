#include "gui/conditions/editors/CorniceEditor.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>

#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"

namespace zef {

CorniceEditor::CorniceEditor(Stato& s, ModelloEditor::Opzioni opzioni, QWidget* parent)
    : QDialog(parent), s_(s), modello_(s, std::move(opzioni)) {
  setModal(true);
  if (modello_.Impostazioni().posizione >= 0)
    RipristinaPosizione(*this, s_, modello_.Impostazioni().posizione);
}

void CorniceEditor::CollegaOk(QAbstractButton* pulsante) {
  connect(pulsante, &QAbstractButton::clicked, this, &CorniceEditor::Ok_Click);
}

void CorniceEditor::CollegaAnnulla(QAbstractButton* pulsante) {
  connect(pulsante, &QAbstractButton::clicked, this, &CorniceEditor::Annulla_Click);
}

void CorniceEditor::Cedi() { QCoreApplication::processEvents(); }

void CorniceEditor::Ok_Click() {
  modello_.Pulsante(true);
  close();
}

void CorniceEditor::Annulla_Click() {
  modello_.Pulsante(false);
  close();
}

void CorniceEditor::reject() { close(); }

void CorniceEditor::closeEvent(QCloseEvent* e) {
  if (modello_.RifiutaDuranteCalcolo()) {
    e->ignore();
    return;
  }
  // Stored before the checks: also when the recovery question keeps the window open.
  if (modello_.Impostazioni().posizione >= 0)
    MemorizzaPosizione(*this, s_, modello_.Impostazioni().posizione);
  if (!modello_.Chiudi(ControlloRecuperi)) {
    e->ignore();
    return;
  }
  e->accept();
  QDialog::done(modello_.Confermato() ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace zef
