#pragma once
// "Ridotti personali": the personal reduced systems of "ridotti/" with their header values; it
// answers with the chosen file name.
#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {
struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
}  // namespace zef

namespace zef::gui {

class GestRidottiP : public QDialog {
  Q_OBJECT
 public:
  explicit GestRidottiP(Stato& s, QWidget* parent = nullptr);

  void CommApri_Click();
  void ComChiudi_Click();
  int Elencati() const { return elencati_; }
  // The file opened; none when closed without a choice.
  const std::optional<std::string>& Scelta() const { return scelta_; }

  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* ComChiudi = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ElencaRidottiPersonali();
  void ColoraRiga(int riga, bool corrente);
  Stato& s_;
  std::optional<std::string> scelta_;
  int elencati_ = 0;
  bool caricamento_ = false;
};

// The forecast window's "Inserisci ridotto personale": the list, then the chosen system laid on
// the forecast as the current system.
void InserisciRidottoPersonaleDaPronostico(FinestraPrincipale& principale);

}  // namespace zef::gui
