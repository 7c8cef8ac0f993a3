#pragma once
// "Schema Piramidi": picks a saved pyramid to open (it answers with its name) or deletes saved
// pyramids; the highlighted one is drawn as a preview of its cells.
#include <array>
#include <optional>
#include <string>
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
  // The pyramid opened; none when closed without a choice.
  const std::optional<std::string>& Scelta() const { return scelta_; }

  QFrame* Frame2 = nullptr;
  std::array<QLabel*, kCellePiramide + 1> LabNumeri{};
  QPushButton* ComChiudi = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void MostraRiga(int riga) override;

 private:
  void ElencaSchemiPiramide();

  Stato& s_;
  std::optional<std::string> scelta_;
};

// Shows the dialog modally and answers with its choice.
std::optional<std::string> ScegliPiramide(Stato& s, QWidget* parent);

}  // namespace zef::gui
