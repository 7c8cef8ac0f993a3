#pragma once
// "Gestione Schede:": the condition sheets of "giocate", to open one or delete one.
#include <string>

#include "gui/systems/ElencoFile.h"

namespace zef {

class ImmagineHelp;

class GestioneCondiz : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestioneCondiz(Stato& s, QWidget* parent = nullptr);

  QPushButton* CommApriEsci;
  ImmagineHelp* ImageHelp;

  std::string PercorsoFile;  // the sheet chosen; "" for none

  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ElencaSchede();

  Stato& s_;
};

}  // namespace zef
