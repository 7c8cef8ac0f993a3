#pragma once
// "Apri Schema Cruciverba:": the saved Cruciverba schemes with a preview of the selected one,
// its size and diagonal options; open or delete.
#include <array>
#include <string>

#include "core/cruciverba/FileSchema.h"
#include "gui/systems/ElencoFile.h"

class QCheckBox;
class QLabel;

namespace zef {
struct Stato;
}

namespace zef::gui {

class CruciverbaApri : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit CruciverbaApri(Stato& stato, QWidget* parent = nullptr);

  // The chosen scheme's file name ("<name>.sck"); empty when the user did not open one.
  const std::string& SorgenteColonne() const { return sorgente_; }

  QTableWidget* MsCruc = nullptr;
  std::array<QLabel*, 2> Label{};
  std::array<QCheckBox*, 2> Check1{};
  QLabel* Danneggiato = nullptr;  // the notice of a scheme file that cannot be read whole
  QPushButton* ComChiudi = nullptr;

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void MostraRiga(int riga) override;

 private:
  void ElencaSchemi();
  void Seleziona(int riga);
  void DisegnaAnteprimaSchema(const StatoCruciverba& c);
  std::string NomeSelezionato() const;
  void Chiudi();

  Stato& stato_;
  std::string sorgente_;
  bool SchemaAperto = false;
  std::string StatoElenco;
  std::array<std::int32_t, 2> DiagonaliSchema{};
};

}  // namespace zef::gui
