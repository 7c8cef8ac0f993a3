#pragma once
// "Nati stanchi": the values of 37 count-type conditions that the developed system holds, beside
// how each behaved over the draws in play, highest ranking key first. Picking a row removes its
// value (final, no "Annulla") and develops the system again with the distribution counted.
#include <QDialog>
#include <array>

#include "core/base/Avanzamento.h"

class QPushButton;
class QTableWidget;
class QWidget;

namespace zef {

struct Stato;
class FramSviluppo;

class InsCondizione : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  explicit InsCondizione(Stato& s, QWidget* parent = nullptr);

  // False when the system cannot give the figures: the notice has been shown and the window is
  // not to be shown.
  bool Apribile();

  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;

  // The row action on the current row: removal, development, refresh.
  void AzioneRiga();
  // "Avvia Calcolo".
  void Aggiorna();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Ordina(int indice);
  void Sviluppa();
  void Calcola();

  Stato& s_;
  QTableWidget* MSFLStatistiche_;
  std::array<QPushButton*, 9> AggElim_{};
  std::array<bool, 9> decrescente_{};
  QWidget* Frame4_;
  FramSviluppo* FramSviluppo_;
  QPushButton* CommVai_;
  QPushButton* Cancella_;
  QPushButton* Command3_;
  QPushButton* ComAnnulla_;
  QPushButton* ComAttesa_;
  bool distribuzioneAggiornata_ = false;
  bool attivata_ = false;
};

}  // namespace zef
