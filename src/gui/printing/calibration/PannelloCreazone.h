#pragma once
// "Taratura Universale:": builds a universal slip calibration. First the shape of one panel
// (which printed box stands for which number, panels and blocks of the slip), then the print
// set-up (positions, distances, mark size, gaps, text line, ink) with a drawing of the slip
// that follows every change; files, questions and the test slip.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/printing/TaraturaUniversale.h"
#include "gui/systems/GestioneSalva.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class DisegnoTaratura;

class PannelloCreazone : public QDialog {
  Q_OBJECT
 public:
  explicit PannelloCreazone(Stato& stato, QWidget* parent = nullptr);
  ~PannelloCreazone() override;

  // The name prompt and the calibration manager, replaceable by tests.
  static MostraNome MostraGestioneSalva;
  // The manager gives the name opened, or none.
  static std::function<std::optional<std::string>(Stato&, QWidget*)> MostraGestionePanello;

  QTableWidget* MSFlStampa = nullptr;
  QComboBox* CombNumeri = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QGroupBox*, 4> Fram{};
  QGroupBox* Framnfor = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 10> OptPannelli{};  // 1..9
  std::array<QRadioButton*, 7> OptRighe{};      // 1..6
  std::array<QRadioButton*, 2> OptVerOri{};
  std::array<QRadioButton*, 2> OptScrittaN{};
  std::array<QPushButton*, 7> CommOkAnn{};
  std::array<QPushButton*, 5> ComPosStampa{};  // 1 up, 2 down, 3 left, 4 right
  std::array<QPushButton*, 16> ComSpazAB{};
  std::array<QLabel*, 9> LabFinestre{};  // 1..8
  std::array<QSlider*, 5> Slider1{};     // 2, 3, 4
  std::array<QPushButton*, 3> TastiColViveo{};
  DisegnoTaratura* Picture1 = nullptr;

  bool Modificata() const { return TaraturaModificata; }
  const CalibrazioneSchedina& Valori() const { return c_; }
  const FormaPannello& Forma() const { return f_; }
  // The marks the drawing of the slip shows (at most 690).
  int PuntiniVisibili() const;

 public slots:
  void CommOkAnn_Click(int indice);
  void TastiColViveo_Click(int indice);
  void ComPosStampa_Click(int indice);
  void ComSpazAB_Click(int indice);
  void ScambiaCasella();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Costruisci();
  void LeggiVarieStampa();
  void SalvaTaratura();
  void LeggiGriglia();
  void SalvaGriglia();
  void MostraValoriTaratura();
  void ColoraGriglia();
  void NumeraGrigliaFinestra();
  void AggiornaAnteprima();
  void AggiornaTitolo();
  void ChiediSalvaTaratura();
  // Whether the calibration may be saved as nome (a name in use only when the user agrees).
  bool ControllaSovrascrittura(const std::string& nome);
  void ProvaStampa(bool anteprima);
  void Chiudi();
  void OptVerOri_Click(int indice);

  Stato& stato_;
  CalibrazioneSchedina c_;
  OpzioniSchedine o_;
  std::int32_t ConTestoSalvato = 0;
  FormaPannello f_;
  bool TaraturaModificata = false;
  bool CaricamentoGriglia = false;
  std::int32_t RispostaSalvataggio = 0;
  bool chiusa_ = false;
};

}  // namespace zef::gui
