#pragma once
// The value-grid condition editor: a grid of the values of a measure that the user marks with
// the pen (allowed, or allowed under recovery) or clears, a list of the window's kinds with
// their activation boxes, the level of the kind on screen, presets and scope, the reset of a
// kind, the progress of the immediate recalculation and the statistics panel. Each window of
// this family is this class over its descriptor (core/conditions/editors/EditoreValori.h).
#include <QColor>
#include <vector>

#include "core/conditions/editors/EditoreValori.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zef {

class PannelloStatistiche;

class EditoreGrigliaValori : public CorniceEditor {
  Q_OBJECT
 public:
  EditoreGrigliaValori(Stato& s, const DescrittoreEditoreValori& d, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  const DescrittoreEditoreValori& d_;
  // The kind on screen: the row of the kind list.
  int Tipo() const { return tipo_; }
  int Condizione() const { return d_.Condizioni[static_cast<std::size_t>(tipo_)]; }

 private:
  void CostruisciControlli();
  void MostraTipo(int t);
  void CalcolaLimiti();
  void ColoraCella(int r, int c);
  void ColoraGriglia(bool tutto);
  void ApplicaClic(int r, int c, int modoClic);
  void Trascina(int r, int c, Qt::MouseButtons b);
  void ComConRec_Click(int i);
  void Combos_Click(int i);
  void CheckCol_Click(int i);
  void Azzera_Click();
  void VerificaRicalcolo();
  // The statistics of the kind on screen: a fresh measure before every pass over the draws.
  void NuovaMisura();
  void AggiornaStatistiche();
  void MostraDistribuzione();
  void Visibilita(bool aperto);
  void ImpostaPenna(int penna);
  bool ControllaRecuperi();
  int MarcaPenna() const { return penna_ == 12 ? 2 : 1; }

  int valoreMax_ = 0;
  int tipo_ = 0;
  int penna_ = 11;
  Raggiungibili raggio_;
  bool caricamento_ = false;

  QTableWidget* MSFlexGrid2_ = nullptr;
  QTableWidget* MSFlexGrid1_ = nullptr;
  std::vector<QCheckBox*> CheckCol_;
  std::vector<QPushButton*> ComConRec_;
  QComboBox* Combos_ = nullptr;
  QPushButton* Cerca_ = nullptr;
  PannelloStatistiche* Pannello_ = nullptr;
  QColor sfondo_;
};

}  // namespace zef
