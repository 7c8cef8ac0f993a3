#pragma once
// "Apri sistemi colonnari:": picks a saved system with its columns, or (when SorgenteColonne
// reads "PicchettoPiu" as it opens) a saved box of condition 143, and hands the choice back in
// SorgenteColonne; it can also delete the listed files.
#include <QDialog>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;

inline constexpr const char* kSorgentePicchetto = "PicchettoPiu";

class GestioneUnione : public QDialog {
  Q_OBJECT
 public:
  explicit GestioneUnione(Stato& s, QWidget* parent = nullptr);

  bool ModoPicchetto() const { return picchetto_; }

 public slots:
  void CommApri_Click();
  void CommGestione_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Elenca();
  std::string NomeCorrente();

  Stato& s_;
  bool picchetto_ = false;
  bool listaInAggiornamento_ = false;
  QGroupBox* Frame2;
  QTableWidget* MSFGestioneS;
  QLineEdit* Text1;
  QPushButton* CommApri;
  QPushButton* CommGestione;
  QPushButton* ComChiudi;
};

// Shows the picker modally; SorgenteColonne holds the answer afterwards.
void MostraGestioneUnione(Stato& s, QWidget* parent);

}  // namespace zef
