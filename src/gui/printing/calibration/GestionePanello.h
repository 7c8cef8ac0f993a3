#pragma once
// "Apri Tararura di stampa:": picks a saved universal calibration to open, or deletes one. The
// caller puts ".txx" in PercorsoFile and finds there the chosen name followed by ".txx", or "".
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class GestionePanello : public QDialog {
  Q_OBJECT
 public:
  explicit GestionePanello(Stato& stato, QWidget* parent = nullptr);

  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* CommGestione = nullptr;
  QPushButton* CommApriEsci = nullptr;

  bool Ultima() const { return ultima_; }

 public slots:
  void CommApri_Click();
  void CommGestione_Click();

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaTarature();
  void EliminaRigaElenco();
  void CellaCorrente(int riga, int colonna, int rigaPrima, int colonnaPrima);

  Stato& stato_;
  std::string estensione_;
  bool scelta_ = false;
  bool ultima_ = false;
  bool elencoInCorso_ = false;
};

}  // namespace zef::gui
