#pragma once
// What the four windows of the odd/even and sequence conditions share over the editor frame:
// the command buttons (the array "Cancella"), the progress frame of the immediate recalculation,
// the statistics panel with its two buttons and its heights, the fixed width, and the help image.
// Each window builds its own grids and says what its panel shows.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>

#include "gui/conditions/editors/CorniceEditor.h"

namespace zef {

class FinestraSequenze : public CorniceEditor {
  Q_OBJECT
 public:
  // Sizes of the window in twips (Part of each window): fixed width, smallest height, height
  // the panel asks for when shown (0: none) and the height hiding it leaves.
  struct Misure {
    int larghezza = 0;
    int altezzaMinima = 0;
    int altezzaPannello = 0;
    int altezzaSenzaPannello = 0;
    int tracciaCalcolo = 2400;  // the progress track's width
    int contestoAiuto = 0;
  };
  FinestraSequenze(Stato& s, ModelloEditor::Opzioni opzioni, Misure m, QWidget* parent = nullptr);

  QPushButton* Cancella(int i) const { return cancella_[static_cast<size_t>(i)]; }
  bool PannelloVisibile() const;

  // Avanzamento: the engine's bar and count in this window.
  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  // Makes button i of the array with its caption.
  QPushButton* NuovoPulsante(int i, const QString& testo, QWidget* padre);
  // The progress frame, the help image and the panel's region, for the window's layout.
  QWidget* FramSviluppo() const { return framSviluppo_; }
  QWidget* ImageHelp() const { return aiuto_; }
  QWidget* Pannello() const { return pannello_; }

  // The last opening steps: the progress frame when the option is on, then the panel.
  void ConcludiApertura();
  // The recalculation after an edit, when armed and something waits (DopoModifica's first step).
  // Answers whether it ran.
  bool Ricalcola(const std::function<void()>& primaDelGiro = {},
                 const std::function<void()>& dopoIlGiro = {});
  // A click on a value cell: false when it ends a painting drag (mode 10), which it must not
  // toggle again; the mode goes back to 0 either way.
  static bool ClicCheCambia(int& modoAzione) { return std::exchange(modoAzione, 0) != 10; }
  // The statistics button: shows or hides the panel.
  void PulsanteStatistiche();

  // What the panel shows for the selected item: the archive pass and the system's distribution.
  virtual void CalcolaStatisticheArchivio() {}
  virtual void MostraDistribuzioneSistema() {}
  // The window changes its height when the panel opens (all but "Condizioni uno").
  virtual bool AltezzaSegueIlPannello() const { return true; }

  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Misure m_;
  std::array<QPushButton*, 7> cancella_{};
  QFrame* framSviluppo_ = nullptr;
  QLabel* labelCalcolo_ = nullptr;
  QLabel* pictCalcolo_ = nullptr;
  QLabel* labSegno_ = nullptr;
  QLabel* aiuto_ = nullptr;
  QWidget* pannello_ = nullptr;
};

}  // namespace zef
