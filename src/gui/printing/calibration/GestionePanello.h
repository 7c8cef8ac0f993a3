#pragma once
// "Apri Tararura di stampa:": picks a saved universal calibration to open, or deletes one. The
// caller puts ".txx" in PercorsoFile and finds there the chosen name followed by ".txx", or "".
#include <string>

#include "gui/systems/ElencoFile.h"

namespace zef::gui {

class GestionePanello : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestionePanello(Stato& stato, QWidget* parent = nullptr);

  QPushButton* CommApriEsci = nullptr;

  bool Ultima() const { return ultima_; }

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaTarature();
  void EliminaRigaElenco();

  Stato& stato_;
  std::string estensione_;
  bool scelta_ = false;
  bool ultima_ = false;
};

}  // namespace zef::gui
