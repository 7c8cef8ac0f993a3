#pragma once
// The system-setup window "Imposta sistema:": a modal dialog over the working copies of
// ImpostazioneSistema; "OK" writes them back, "Annulla" and the close box do not.
#include <QDialog>
#include <array>
#include <memory>

#include "core/forecast/ImpostazioneSistema.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zef {

struct Stato;

class Sviluppatore : public QDialog {
  Q_OBJECT
 public:
  explicit Sviluppatore(Stato& stato, QWidget* parent = nullptr);
  ~Sviluppatore() override;

  ImpostazioneSistema& Modello() { return *m_; }

  // Shows the working copies.
  void Mostra();
  // Closed with "OK" after a development choice changed.
  [[nodiscard]] bool SceltaCambiata() const { return sceltaCambiata_; }

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::array<QRadioButton*, 5> Option1{};
  std::array<QRadioButton*, 2> Option2{};
  std::array<QRadioButton*, 2> OptItaEst{};
  std::array<QPushButton*, 2> CalcSviluppo{};
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* TexMR = nullptr;
  QLineEdit* TexNumConcorso = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
            *Check5 = nullptr, *Check7 = nullptr, *Check8 = nullptr;
  QRadioButton* OptImmediato = nullptr;
  QComboBox* Combs = nullptr;
  QPushButton* CmdCosto = nullptr;
  Stato& s_;
  bool sceltaCambiata_ = false;
  std::unique_ptr<ImpostazioneSistema> m_;
  bool mostrando_ = false;
};

}  // namespace zef
