#pragma once
// "Gestione Schede:": the condition sheets of "giocate", to open one or delete one.
#include <QDialog>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class ImmagineHelp;

class GestioneCondiz : public QDialog {
  Q_OBJECT
 public:
  explicit GestioneCondiz(Stato& s, QWidget* parent = nullptr);

  QGroupBox* Frame2;
  QTableWidget* MSFGestioneS;
  QLineEdit* Text1;
  QGroupBox* Frame1;
  QPushButton* CommApri;
  QPushButton* CommGestione;
  QPushButton* CommApriEsci;
  ImmagineHelp* ImageHelp;

  std::string PercorsoFile;  // the sheet chosen; "" for none

  void CommApri_Click();
  void CommGestione_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaSchede();
  void Evidenzia(int riga, int colonna);
  std::string NomeCorrente();

  Stato& s_;
  bool eventiBloccati_ = false;
};

}  // namespace zef
