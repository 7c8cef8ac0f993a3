#pragma once
// The notice dialog: every notice and yes/no question of the program goes through this one modal
// window. The caller puts a mode code into CodiceAvviso, sets the caption and up to four lines,
// shows it modally and reads the answer back from CodiceAvviso.
#include <QCursor>
#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zef::gui {

class Avviso : public QDialog {
  Q_OBJECT

 public:
  // The one instance, created on first use (owned by `proprietario` when given).
  static Avviso* Istanza(QWidget* proprietario = nullptr);
  // The instance if one exists, without creating it.
  static Avviso* Esistente();
  // Unloads the instance as the close box would (the program's "unload all windows").
  static void Scarica();

  // Shows the dialog modally and returns CodiceAvviso: the button's answer, or the mode code
  // (113 for 114) when the close box ended it. A close box destroys the instance afterwards.
  int MostraModale();

  // Outer width in twips for four line widths in twips: the window grows with the widest line.
  static int LarghezzaFinestra(const std::array<int, 4>& larghezzeRighe);

  // Outer width (twips) set by the last activation.
  int LarghezzaTwip() const { return larghezzaTwip_; }
  // Width in twips of line i (0..3) as it is measured for the width rule.
  int LarghezzaRiga(int i) const;
  // The button (1..3) that the Esc key presses.
  int PulsanteAnnulla() const { return pulsanteAnnulla_; }
  // True while the dialog is up in MostraModale.
  bool InUso() const { return inMostra_; }

  ~Avviso() override;

  // Mode code in, answer out.
  int CodiceAvviso = 0;

  // Controls as the design names them; the arrays are 0-based: LabAvviso1[0] is line 1,
  // CommAvv[0] is button 1 ("Sì"), ImagAvv[0] the question mark.
  std::array<QLabel*, 4> LabAvviso1{};
  std::array<QPushButton*, 3> CommAvv{};
  std::array<QLabel*, 3> ImagAvv{};
  QCheckBox* CheckAvv = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 public slots:
  void reject() override;

 private:
  explicit Avviso(QWidget* proprietario);

  void Form_Activate();
  void CommAvv_Click(int indice);  // indice 1..3
  void Form_QueryUnload();
  void Azzera();
  void PosizionaRiga(int i);

  static QPointer<Avviso> istanza_;

  int larghezzaTwip_ = 4800;
  int pulsanteAnnulla_ = 3;
  bool inMostra_ = false;
  bool scaricato_ = false;
  // Mouse pointer when the window was created; nullopt when no override cursor was active.
  std::optional<QCursor> puntatoreSalvato_;
};

}  // namespace zef::gui
