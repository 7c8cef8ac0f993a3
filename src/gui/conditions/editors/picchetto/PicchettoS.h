#pragma once
// "Generazione e inserimento Picchetto": the ten picchetto tables, one per tab, edited in a grid
// of the numbers 1..48, cleared, or generated from the archive in play; "OK" (or the close box
// after a change) compacts them and saves their file.
#include <QDialog>
#include <array>

#include "core/conditions/editors/picchetto/TabellePicchetto.h"

class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;

namespace zef {

struct Stato;
class EditorValore;

class PicchettoS : public QDialog {
  Q_OBJECT
 public:
  explicit PicchettoS(Stato& s, QWidget* parent = nullptr);

  // Cancella(0 "Annulla", 1 "OK", 2 "Inserisci", 3 clear, 6 archive search).
  void Cancella_Click(int indice);
  void TabStrip1_Click(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PreparaGriglia();
  void PicchettoInGriglia();
  void GrigliaInPicchetto();
  void GeneraPicchetto();
  void Accetta();
  static bool CellaValore(int colonna) { return colonna % 2 == 1; }

  Stato& s_;
  TabellaPicchetti prima_;
  int PicchettoCorrente = 1;
  bool PicchettoModificato = false;
  QTabBar* TabStrip1;
  QTableWidget* Picchetto90;
  EditorValore* Text1;
  std::array<QRadioButton*, 5> OptGenerazione{};
  std::array<QPushButton*, 7> Cancella{};
};

// The main menu's "Inserisci Picchetto".
void MostraPicchettoS(Stato& s, QWidget* parent);

}  // namespace zef
