#pragma once
// "Apri Tararura di stampa:": picks a saved universal calibration to open, or deletes one; the
// caller reads the choice from Scelta().
#include <optional>
#include <string>

#include "gui/systems/ElencoFile.h"

namespace zef::gui {

class GestionePanello : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestionePanello(Stato& stato, QWidget* parent = nullptr);

  QPushButton* CommApriEsci = nullptr;

  bool Ultima() const { return ultima_; }
  // The name opened ("" from an empty list), or none when the window was left without opening.
  const std::optional<std::string>& Scelta() const { return scelta_; }

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaTarature();
  void EliminaRigaElenco();

  Stato& stato_;
  std::optional<std::string> scelta_;
  bool ultima_ = false;
};

}  // namespace zef::gui
