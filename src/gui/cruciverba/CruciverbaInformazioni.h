#pragma once
// "Cedolina Cruciverba:": the paper receipt of the current Cruciverba scheme, laid out in the
// window's own controls (grid, numbers board, picture, settings and counts, cost and share,
// retailer block), recoloured from a palette and printed as a snapshot of the window.
#include <QDialog>
#include <array>

#include "core/cruciverba/ProspettoCruciverba.h"
#include "core/cruciverba/RicevutaCruciverba.h"
#include "core/printing/DecoroCedolina.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class ImmaginiCedolina;

class CruciverbaInformazioni : public QDialog {
  Q_OBJECT
 public:
  // didascalie: the scheme window's captions of the columns and the cost.
  CruciverbaInformazioni(Stato& stato, const DidascalieCruciverba& didascalie,
                         QWidget* parent = nullptr);

  QFrame* Picture1 = nullptr;  // the receipt
  QTableWidget* MsCruc = nullptr;
  QGroupBox* Frame1 = nullptr;
  QTableWidget* MsCasuale = nullptr;
  QFrame *FramImmagine = nullptr, *Frame2 = nullptr, *Line1 = nullptr;
  std::array<QLabel*, 33> Label1{};
  QLabel *Image1 = nullptr, *ImageHelp = nullptr;
  QPushButton* ComStampa = nullptr;
  std::array<QPushButton*, 4> ComChiudi{};
  QGroupBox* Frame7 = nullptr;
  std::array<QRadioButton*, 11> OptColora{};
  QTableWidget* MSFlexColore = nullptr;
  ImmaginiCedolina* immagini = nullptr;

  // The eleven colours of the colours file, in its order.
  const std::array<std::uint32_t, kColoriCedolaCruciverba>& Colori() const { return colori_; }

 public slots:
  void ComChiudi_Click(int indice);
  void ComStampa_Click();
  void ApplicaColore();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Costruisci();
  void ScriviCampi();
  void DisegnaSchemaCedola();
  void PreparaTabellaNumeri();
  void ColoraNumeriInGioco();
  void CaricaColoriCedolina();
  void ColoraEtichette();
  void CambiaCategoriaFoto();
  void ScegliFotoPreferita();
  void MostraComandi(bool visibili);
  void SalvaPosizione();

  Stato& stato_;
  TestiRicevutaCruciverba testi_;
  std::array<std::uint32_t, kColoriCedolaCruciverba> colori_{};
  std::int32_t BersaglioColore = 100;
};

}  // namespace zef::gui
