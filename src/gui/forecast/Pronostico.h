#pragma once
// The forecast window "Pronostico:": the 7 x 7 number board, the count panel, the command
// buttons, the lock and the progress of a development. A permanent child of the main window:
// it refuses to close until the program closes.
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "core/base/Avanzamento.h"
#include "core/base/Notifiche.h"
#include "core/forecast/Tabellone.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zef {
class FrameMusica;
}

namespace zef {

struct Stato;
class FinestraPrincipale;
class PannelloStatistiche;
class RegistroComandi;

// The load of the permanent forecast window.
void CaricaPronostico(FinestraPrincipale& principale);

// The board: paints the cells from the number states and forwards mouse and keys.
class GrigliaPronostico : public QWidget {
  Q_OBJECT
 public:
  GrigliaPronostico(Stato& s, TabellonePronostico& t, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // Cell under a point of the widget; false outside the board.
  bool Cella(const QPoint& p, int& riga, int& colonna) const;
  QRect RettangoloCella(int riga, int colonna) const;
  // Repaints when what it shows (the numbers, their states, the current cell) is not what it
  // was last asked to show: a notice that leaves them alone leaves the board as drawn.
  void Aggiorna();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Its picture is the same enabled or not: a run's lock and unlock leave it as drawn.
  void changeEvent(QEvent* e) override;

 private:
  Stato& s_;
  TabellonePronostico& t_;
  int pulsanti_ = 0;
  struct Mostrato {
    std::array<std::uint8_t, 91> stati{};
    int numeri = -1, riga = -1, colonna = -1;
    bool operator==(const Mostrato&) const = default;
  } mostrato_;
};

// The board's frame "Frame1". Where the style draws the frame alike enabled and disabled, a
// run's lock and unlock repaint its title alone: the frame is a stretched picture whose drawing
// costs a lock more than every other control of the window together.
class CornicePronostico : public QGroupBox {
  Q_OBJECT
 public:
  CornicePronostico(const QString& titolo, QWidget* parent);

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // What the comparison of the two frames hangs on.
  struct Chiave {
    QSize dimensione;
    bool senzaTitolo = false;
    const QStyle* stile = nullptr;
    qint64 tavolozza = 0;
    bool operator==(const Chiave&) const = default;
  };
  Chiave ChiaveOra() const;
  // Draws the frame both ways, outside any run.
  void Confronta();
  Chiave confrontata_;
  bool uguale_ = false;
};

class Pronostico : public QMdiSubWindow, public Avanzamento {
  Q_OBJECT
 public:
  // The window runs the development commands of the registry (its buttons, the main menu's and
  // the toolbar's); without a registry it keeps one of its own.
  explicit Pronostico(Stato& stato, QWidget* parent = nullptr, RegistroComandi* comandi = nullptr);
  ~Pronostico() override;

  // Shows everything from the state: board, panel, buttons, progress. Runs on every change notice
  // (the board repaints only when what it shows changed).
  void Aggiorna();

  // The board's handlers, for a test that places the current cell.
  TabellonePronostico& Tabellone() { return tabellone_; }

  // Avanzamento: the bar and counts of a running development, then the event loop.
  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;
  std::chrono::milliseconds AttesaPrimaCessione() const override;
  // Zero where every yield of a run must reach the window (tests that look inside a run).
  void ImpostaAttesaPrimaCessione(std::chrono::milliseconds attesa) { attesa_ = attesa; }

 public slots:
  // Runs the command of button indice, as its click does.
  void CalcSviluppo_Click(int indice);
  void ComRossoNero_Click();
  void CheckItaEst_Click(bool spuntato);

 public:
  // Shows the system-setup window modally; true when it was confirmed with a development choice
  // changed. Tests replace it.
  std::function<bool()> MostraSviluppatore;
  // Shows the statistical forecast window modally; tests replace it.
  std::function<void()> MostraStatComputer;

  // The panels "Statistiche sul Pronostico:" (St.S) and "Frequenza Numeri:" (St.A), at most one
  // shown: the button of the shown one hides it, the other one switches.
  void MostraStatistiche(bool pronostico);
  // "Statistiche sul Pronostico:" from the draws in play, when it is shown.
  void StatistichePronostico();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CollegaComandi();
  void ImpostaSistema();
  void ImpostaSistemaDaMenu();
  void AggiornaProgresso();
  // Under a glance: the start's pause stays well inside what the user feels as a freeze.
  std::chrono::milliseconds attesa_{50};
  QElapsedTimer progressoDisegnato_;  // since the progress was last drawn during a run
  // The music player: opened by its button and the main menu, closed by "Close Midi".
  void MostraMusica();
  void NascondiMusica();
  // Grows the window to what its contents need (a longer frame title, a label shown).
  void AdattaAlContenuto();
  // Never smaller than 8280 x 7530 twips, nor than the contents shown need.
  void Vincola();
  // True when the MDI frame's size constraints would come out as they are.
  bool VincoliInvariati();

  std::array<QLabel*, 11> Labba{};
  std::array<QPushButton*, 15> CalcSviluppo{};
  std::array<QLabel*, 4> TempoCalcolo{};
  Stato& s_;
  RegistroComandi* comandi_;
  TabellonePronostico tabellone_;
  QWidget* corpo_;
  CornicePronostico* frame1_;
  GrigliaPronostico* griglia_;
  QPushButton* rossoNero_;
  QCheckBox* checkItaEst_;
  QPushButton* commSuperStar_;
  QLabel* labRicalcolo_;
  QLabel* labNumConcorso_;
  QLabel* traccia_;
  QLabel* pictCalcolo_;
  PannelloStatistiche* fram_;
  PannelloStatistiche* framFrequenza_;
  FrameMusica* frame3_;
  // What the MDI frame's size constraints hang on, as they were last worked out.
  struct Vincoli {
    QSize layout, minimo, dimensione;
    unsigned stato = 0;
    bool operator==(const Vincoli&) const = default;
  } vincoli_;
  Ascolto ascolto_;
};

}  // namespace zef
