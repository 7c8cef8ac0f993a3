#pragma once
// "Analisi sulle Combinazioni:": one combination picked on a board of the numbers, studied over
// the draws in play after every change: the draws it came out in, ten details, the outs per year
// and, per number, the outs it was drawn in too. Not modal, one instance, released when it closes.
#include <QDialog>
#include <array>
#include <functional>

#include "core/analysis/AnalisiCombinazioni.h"

class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;

// The statistics menu's "Analisi sulle Combinazioni": opens the window or brings it to the front.
void ApriStatAnalisi(FinestraPrincipale& principale);

namespace gui {

class Quadrante;

class StatAnalisi : public QDialog {
  Q_OBJECT
 public:
  explicit StatAnalisi(Stato& stato, QWidget* parent = nullptr);
  ~StatAnalisi() override;

  // The archive search settings, modal. Tests replace it.
  static std::function<void(Stato&, QWidget*)> MostraRicerca;

  // The board: a release of a mouse button (1 left, 2 right, 4 middle) on the current cell, or a
  // character key typed there.
  void Rilascio(int pulsante);
  void TastoQuadrante(int tasto);
  void AnalizzaCombinazione();
  // Sort buttons 0 "Anno <>", 1 "<>" (per-year count), 2 "N° <>", 3 "<>" (together count).
  void AggElim_Click(int indice);
  void Com_Click();
  bool Scelto(int numero) const { return NumeriScelti[static_cast<std::size_t>(numero)] != 0; }

  Quadrante* MSFQuadrante = nullptr;
  QTableWidget* MSFlUscite = nullptr;
  QTableWidget* MSFDettagli = nullptr;
  QTableWidget* MSFlAnnoUscite = nullptr;
  QTableWidget* MSFInsieme = nullptr;
  std::array<QPushButton*, 4> AggElim{};
  QPushButton* Com = nullptr;
  QPushButton* commComputer = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SegnaNumeroQuadrante();
  void ColoreNormale(int numero);
  void SvuotaTabelle();

  Stato& stato_;
  std::array<std::uint8_t, 91> NumeriScelti{};
  int PulsanteMouse = 1;
  int ModoTasto = 0;
  std::array<std::uint8_t, 5> VersiOrdinamento{};
};

}  // namespace gui
}  // namespace zef
