#pragma once
// "Apri Schema Cruciverba:": the saved Cruciverba schemes with a preview of the selected one,
// its size and diagonal options; open or delete. It answers with the scheme opened.
#include <array>
#include <optional>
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

  // The opened scheme's file name ("<name>.sck"); none when the user did not open one.
  const std::optional<std::string>& SchemaScelto() const { return scelto_; }

  QTableWidget* MsCruc = nullptr;
  std::array<QLabel*, 2> Label{};
  std::array<QCheckBox*, 2> Check1{};
  QLabel* Danneggiato = nullptr;  // the notice of a scheme file that cannot be read whole
  QPushButton* ComChiudi = nullptr;

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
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
  std::optional<std::string> scelto_;
  std::string StatoElenco;
  std::array<std::int32_t, 2> DiagonaliSchema{};
};

// Shows the manager modal over parent and answers with the opened "<name>.sck", none when closed.
std::optional<std::string> ScegliSchemaCruciverba(Stato& s, QWidget* parent);

}  // namespace zef::gui
