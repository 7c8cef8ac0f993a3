#pragma once
// "Ridotti personali:": the picker of the personal reduced-system editor. It lists the personal
// reduced systems of "ridotti/" and the saved systems of "kvz/" small enough for the editor, hands
// the choice back in SorgenteColonne ("<name>.rid" or "<name>.cna") and deletes personal reduced
// systems (never systems).
#include "gui/systems/ElencoFile.h"

namespace zef {

class GestioneRidotto : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestioneRidotto(Stato& s, QWidget* parent = nullptr);

  QPushButton* ComChiudi = nullptr;

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Elenca();

  Stato& s_;
};

// SorgenteColonne emptied, the picker shown modally; afterwards SorgenteColonne holds the choice
// ("" when cancelled).
void MostraGestioneRidotto(Stato& s, QWidget* parent);

}  // namespace zef
