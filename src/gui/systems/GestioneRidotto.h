#pragma once
// "Ridotti personali:": the picker of the personal reduced-system editor. It lists the personal
// reduced systems of "ridotti/" and the saved systems of "kvz/" small enough for the editor,
// answers with the choice ("<name>.rid" or "<name>.cna") and deletes personal reduced systems
// (never systems).
#include <optional>
#include <string>

#include "gui/systems/ElencoFile.h"

namespace zef {

class GestioneRidotto : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestioneRidotto(Stato& s, QWidget* parent = nullptr);

  QPushButton* ComChiudi = nullptr;
  // The file opened; none when closed without a choice.
  const std::optional<std::string>& Scelta() const { return scelta_; }

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Elenca();

  Stato& s_;
  std::optional<std::string> scelta_;
};

// Shows the picker modally and answers with its choice.
std::optional<std::string> ScegliGestioneRidotto(Stato& s, QWidget* parent);

}  // namespace zef
