#pragma once
// "Schema Piramidi": picks a saved pyramid to open (its name goes back in SorgenteColonne) or
// deletes saved pyramids; the highlighted one is drawn as a preview of its cells.
#include <array>
#include <vector>

#include "core/retailer/Piramide.h"
#include "gui/systems/ElencoFile.h"

class QFrame;
class QLabel;

namespace zef {
struct Stato;
}

namespace zef::gui {

class CedolinaConDisApri : public FinestraElencoFile {
  Q_OBJECT
 public:
  CedolinaConDisApri(Stato& s, QWidget* parent = nullptr);

  void CommApri_Click() override;
  void CommGestione_Click() override;
  void MostraAnteprimaSchema();

  QFrame* Frame2 = nullptr;
  std::array<QLabel*, kCellePiramide + 1> LabNumeri{};
  QPushButton* ComChiudi = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void MostraRiga(int riga) override;

 private:
  void ElencaSchemiPiramide();
  void Chiudi();

  Stato& s_;
  bool SchemaScelto_ = false, chiuso_ = false;
};

// Shows the dialog modally; the chosen name, or "" when none.
std::string ScegliPiramide(Stato& s, QWidget* parent);

}  // namespace zef::gui
