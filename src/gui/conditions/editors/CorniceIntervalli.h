#pragma once
// The range condition editor: a grid of rows, each with three allowed Min/Max ranges and one
// recovery range typed into an edit box laid over the cell, a recovery level list beside each
// row, one activation box, the reset, the checks of "OK" and of the closing, the progress of
// the immediate recalculation and the statistics area. Each window of this family is this class
// over its descriptor (core/conditions/editors/EditoreIntervalli.h).
#include <vector>

#include "core/conditions/editors/EditoreIntervalli.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {

namespace editori {
class AreaSviluppo;
}

class CorniceIntervalli : public CorniceEditor {
  Q_OBJECT
 public:
  CorniceIntervalli(Stato& s, const DescrittoreEditoreIntervalli& d, QWidget* parent = nullptr);

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

  // The statistics area (shown by " Analisi statistica ") and the window's own controls beside
  // the grid.
  QWidget* AreaStatistiche() const { return Area_; }
  QHBoxLayout* Laterale() const { return laterale_; }
  virtual void CalcolaStatistiche() {}
  virtual void MostraDistribuzione() {}
  virtual void MostraPannelli(bool) {}
  void AggiornaStatistiche();
  void AnalisiStatistica_Click();

  const DescrittoreEditoreIntervalli& d_;

 private slots:
  void Ok_Verificato();

 private:
  void CostruisciControlli();
  // The size with the statistics closed.
  void AdattaChiusa();
  bool mostrata_ = false;
  void MostraLimiti();
  void ApriCasella();
  void ImpegnaCasella();
  void ChiudiCasella();
  // The window's statistics with the wait sign shown while they are computed.
  void CalcolaConAttesa();
  void RicalcolaSeModificato();
  void Azzera_Click();
  bool ControllaUscita();

  QTableWidget* MSFPunti_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  std::vector<QComboBox*> CombRec_;
  QCheckBox* CheckCol_ = nullptr;
  QPushButton* Cerca_ = nullptr;
  QPushButton* ComAttesa_ = nullptr;
  QWidget* Area_ = nullptr;
  QHBoxLayout* laterale_ = nullptr;
  editori::AreaSviluppo* sviluppo_ = nullptr;
  int rigaCasella_ = -1, colonnaCasella_ = -1;
};

}  // namespace zef
