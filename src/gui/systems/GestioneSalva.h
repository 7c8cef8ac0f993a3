#pragma once
// "Salva col nome:": the small prompt in which the user types a name. The caller puts the
// proposal in TestoRisposta and finds there the chosen name ("" for nothing to save); the close
// box leaves the proposal as it was.
#include <QDialog>
#include <QLineEdit>
#include <array>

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
  explicit GestioneSalva(Stato& stato, QWidget* parent = nullptr);

  CasellaNome* TextNome = nullptr;
  std::array<QPushButton*, 2> CommChiudi{};  // "OK", "Annulla"

 public slots:
  void CommChiudi_Click(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& stato_;
};

}  // namespace zef
