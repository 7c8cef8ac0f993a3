#pragma once
// "Salva col nome:": the small prompt in which the user types a name. The caller offers a
// proposal and gets back the chosen name, or nothing to save; the close box keeps the proposal.
#include <QDialog>
#include <QLineEdit>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QPushButton;

namespace zef {

struct Stato;

// The name box: only lower-case letters, digits and blanks can be typed; capitals arrive as
// lower case.
class CasellaNome : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class GestioneSalva : public QDialog {
  Q_OBJECT
 public:
  GestioneSalva(Stato& stato, const std::string& proposta, QWidget* parent = nullptr);

  // The answer so far: the proposal until "OK" or "Annulla"; nothing when it is empty.
  [[nodiscard]] std::optional<std::string> Risposta() const;

  CasellaNome* TextNome = nullptr;
  std::array<QPushButton*, 2> CommChiudi{};  // "OK", "Annulla"

 public slots:
  void CommChiudi_Click(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& stato_;
  std::string risposta_;
  // The offered name as its files have it, which may be no UTF-8.
  std::string proposta_;
};

// Shows the prompt modally with `proposta` offered and returns its answer.
std::optional<std::string> ChiediNome(Stato& s, const std::string& proposta, QWidget* parent);

// How a window asks for a name; a test puts its own answer behind one of these.
using MostraNome =
    std::function<std::optional<std::string>(Stato&, const std::string& proposta, QWidget*)>;

// The answer through mostra; without one the proposal stands, as when the prompt is closed.
std::optional<std::string> RispostaNome(const MostraNome& mostra, Stato& s,
                                        const std::string& proposta, QWidget* parent);

}  // namespace zef
