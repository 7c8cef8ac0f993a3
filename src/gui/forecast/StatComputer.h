#pragma once
// "Pronostico statistico:": proposes the forecast from the most, medium and least frequent numbers
// of the draws in play (three sliders), or at random (a count, one more, one less); the fixed
// numbers stay. With immediate calculation on, every proposal is developed at once, its progress
// shown here. Modal; a new instance each time.
#include <QDialog>
#include <array>
#include <functional>

#include "core/base/Avanzamento.h"
#include "core/base/Casuale.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace zef {

struct Stato;
class FramSviluppo;
class ImmagineHelp;

namespace gui {

class StatComputer : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  explicit StatComputer(Stato& stato, QWidget* parent = nullptr);
  ~StatComputer() override;

  // The archive search settings, modal. Tests replace it.
  static std::function<void(Stato&, QWidget*)> MostraRicerca;

  // "Inserisci": the three bands.
  void CommPron_Click();
  // 0 "Pronostico casuale", 1 "Aggiungi casualmente", 2 "Togli casualmente", 3 "Chiudi", 4 the
  // archive search settings.
  void commComputer_Click(int indice);
  // The random generator, reseeded from the clock at every click; a test may seed it.
  Casuale& Generatore() { return caso_; }
  bool SemeFisso = false;

  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;

  std::array<QSlider*, 4> Slider1{};  // 1..3
  std::array<QLabel*, 4> LabelPro{};  // 1..3
  QPushButton* CommPron = nullptr;
  QLineEdit* texNumComp = nullptr;
  std::array<QPushButton*, 5> commComputer{};
  FramSviluppo* FramSviluppo_ = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void ControllaBande();
  void Applica(const std::array<std::uint8_t, 91>& proposta);
  int NumeriRichiesti() const;

  Stato& stato_;
  Casuale caso_;
};

}  // namespace gui
}  // namespace zef
