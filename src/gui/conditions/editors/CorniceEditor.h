#pragma once
// The frame every condition editor window stands in: a modal dialog over a ModelloEditor that
// restores and stores the window's place, runs the closing protocol for "OK", "Annulla", the
// close box and Esc, refuses to close while its recalculation runs, and yields to the event loop
// for the developments it starts. An editor builds its own controls inside it, connects its "OK"
// and "Annulla" buttons here and gives its check of recovery cells without a level.
#include <QDialog>
#include <functional>

#include "core/base/Avanzamento.h"
#include "core/development/ModelloEditor.h"

class QAbstractButton;

namespace zef {

struct Stato;

class CorniceEditor : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  CorniceEditor(Stato& s, ModelloEditor::Opzioni opzioni, QWidget* parent = nullptr);

  ModelloEditor& Modello() { return modello_; }
  Stato& stato() { return s_; }

  // The window's "OK" and "Annulla" buttons.
  void CollegaOk(QAbstractButton* pulsante);
  void CollegaAnnulla(QAbstractButton* pulsante);

  // The first step of "OK": false keeps the window open with nothing committed (the recovery
  // question answered "Sì"). Empty: nothing to check.
  std::function<bool()> ControlloRecuperi;

  // Avanzamento: the window's own runs let the user act.
  void Cedi() override;

 public slots:
  void Ok_Click();
  void Annulla_Click();
  // Esc: the same way out as the close box.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& s_;
  ModelloEditor modello_;
};

}  // namespace zef
