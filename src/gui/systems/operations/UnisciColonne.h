#pragma once
// "Unisci sistemi:": picks two saved systems, how they are merged and the new name, and runs the
// merge with its counts and its stop.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/base/Avanzamento.h"
#include "gui/systems/GestioneSalva.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zef {
class FinestraPrincipale;
class ImmagineHelp;
struct Stato;
}  // namespace zef

namespace zef::gui {

class UnisciColonne : public QDialog, private Avanzamento {
  Q_OBJECT
 public:
  explicit UnisciColonne(Stato& s, QWidget* parent = nullptr);

  void ScegliSistema(int indice);  // "Sistema 1" (0), "Sistema 2" (1)
  void SalvaColNome();
  void AzzeraUnione();
  void Interrompi();  // "Annulla"
  bool InCorso() const { return inCorso_; }
  const std::string& SistemaUno() const { return nomi_[0]; }

  // The system picker ("<name>.cna", none when cancelled) and the name prompt; tests replace them.
  static std::function<std::optional<std::string>(Stato&, QWidget*)> MostraGestioneUnione;
  static MostraNome MostraGestioneSalva;

  // 0 "Sistema 1", 1 "Sistema 2", 2 "Salva col nome", 3 "Chiudi", 4 "Azzera", 5 "Annulla".
  std::array<QPushButton*, 6> CommElimina{};
  std::array<QLabel*, 7> Labnome{};
  QCheckBox* Check1 = nullptr;
  std::array<QRadioButton*, 4> OptElimina{};
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Cedi() override;
  void MostraSistema(int indice);
  void Unisci(const std::string& unito);
  void OpzioniAbilitate(bool si);

  Stato& s_;
  std::array<std::string, 2> nomi_;
  bool inCorso_ = false;
};

// Shows the window modally.
void ApriUnisciColonne(FinestraPrincipale& principale);

}  // namespace zef::gui
