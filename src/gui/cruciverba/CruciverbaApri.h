#pragma once
// "Apri Schema Cruciverba:": the saved Cruciverba schemes with a preview of the selected one,
// its size and diagonal options; open or delete.
#include <QDialog>
#include <array>
#include <string>

#include "core/cruciverba/FileSchema.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class CruciverbaApri : public QDialog {
  Q_OBJECT
 public:
  explicit CruciverbaApri(Stato& stato, QWidget* parent = nullptr);

  // The chosen scheme's file name ("<name>.sck"); empty when the user did not open one.
  const std::string& SorgenteColonne() const { return sorgente_; }

  QTableWidget *MSFGestioneS = nullptr, *MsCruc = nullptr;
  QLineEdit* Text1 = nullptr;
  std::array<QLabel*, 2> Label{};
  std::array<QCheckBox*, 2> Check1{};
  QLabel* Danneggiato = nullptr;  // the notice of a scheme file that cannot be read whole
  QPushButton *CommGestione = nullptr, *CommApri = nullptr, *ComChiudi = nullptr;

 public slots:
  void CommApri_Click();
  void CommGestione_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaSchemi();
  void Seleziona(int riga);
  void DisegnaAnteprimaSchema(const StatoCruciverba& c);
  std::string NomeSelezionato() const;
  void Chiudi();

  Stato& stato_;
  std::string sorgente_;
  bool SchemaAperto = false;
  bool ElencoInCostruzione = false;
  std::string StatoElenco;
  std::array<std::int32_t, 2> DiagonaliSchema{};
};

}  // namespace zef::gui
