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
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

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

  // Avanzamento: the window's own runs let the user act, and their progress shows.
  void Cedi() override;

  // A grid drawn the way the program's grids look: no header sections, no scroll bars, no
  // editing or selection, every cell an item with centred text.
  static QTableWidget* NuovaGriglia(QWidget* padre, const QString& nome, int righe, int colonne);
  // A button of the window, sized in twips.
  static QPushButton* NuovoPulsante(QWidget* padre, const QString& nome, const QString& testo,
                                    const QString& suggerimento, int larghezza, int altezza);

  // The buttons every condition editor has: "Annulla" (connected here), "OK", the statistics,
  // the reset of the condition, the archive search (hidden) and the help image.
  struct PulsantiEditore {
    QPushButton *Annulla, *Ok, *Statistiche, *Azzera, *Ricerca;
    QLabel* Aiuto;
  };
  PulsantiEditore CreaPulsanti();

  // The progress of the window's immediate recalculation ("FramSviluppo"): a bar over its
  // 2400-twip track and the count of the system. Hidden until MostraRiquadroSviluppo.
  QFrame* CreaRiquadroSviluppo();
  // Shows it with the count of the columns in memory.
  void MostraRiquadroSviluppo();
  bool RiquadroSviluppoVisibile() const;
  // Around each pass: the bar back to its start; the final count.
  void InizioGiro();
  void FineGiro();

 public slots:
  void Ok_Click();
  void Annulla_Click();
  // Esc: the same way out as the close box.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void MostraAvanzamento();

  Stato& s_;
  ModelloEditor modello_;
  QFrame* FramSviluppo_ = nullptr;
  QLabel* PictCalcolo_ = nullptr;
  QLabel* LabSegno_ = nullptr;
};

}  // namespace zef
