#pragma once
// "Ridotti personali:": the picker of the personal reduced-system editor. It lists the personal
// reduced systems of "ridotti/" and the saved systems of "kvz/" small enough for the editor, hands
// the choice back in SorgenteColonne ("<name>.rid" or "<name>.cna") and deletes personal reduced
// systems (never systems).
#include <QDialog>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;

class GestioneRidotto : public QDialog {
  Q_OBJECT
 public:
  explicit GestioneRidotto(Stato& s, QWidget* parent = nullptr);

  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* CommGestione = nullptr;
  QPushButton* ComChiudi = nullptr;

 public slots:
  void CommApri_Click();
  void CommGestione_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Elenca();
  void MostraRiga(int riga);
  std::string NomeCorrente();

  Stato& s_;
  bool listaInAggiornamento_ = false;
};

// SorgenteColonne emptied, the picker shown modally; afterwards SorgenteColonne holds the choice
// ("" when cancelled).
void MostraGestioneRidotto(Stato& s, QWidget* parent);

}  // namespace zef
