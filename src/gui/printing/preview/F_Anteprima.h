#pragma once
// "Anteprima di stampa": the preview of a document recorded by the command recorder. One page
// at a time on a desk, zoom 10 % .. 250 % or fitted, a sheet dragged by the hand, a 5 mm grid,
// page deletion, printer choice, and printing of all, some or the current page. The recorder
// replays every page; the window never reads the commands itself.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <array>
#include <map>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolBar;

namespace zef::gui {

class StampanteComandi;

class F_Anteprima : public QDialog {
  Q_OBJECT
 public:
  F_Anteprima(StampanteComandi& cEasy, QWidget* parent = nullptr);

  void Init();
  void ShowFirstPage();
  void VisualizzaPagina();
  void GestioneLimitiScroll();
  void StampaConSelezione();
  void DisegnaGriglia();

  QAction* Pulsante(const QString& chiave) const;
  std::int32_t Zoom() const;
  // The sheet's size on the desk in millimetres, as the zoom gives it.
  QSizeF Foglio() const { return foglio_; }

  QToolBar* Toolbar1 = nullptr;
  // The key bar's second part (the page, the printer, "Chiudi"): beside the first where the
  // window is wide enough for both, under it where it is not.
  QToolBar* Toolbar1Destra = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* TxtPag = nullptr;
  QComboBox* CmbZoom = nullptr;
  QComboBox* CmbPrinter = nullptr;
  QWidget* PicContainer = nullptr;
  QLabel* PicPrinter = nullptr;
  std::array<QFrame*, 2> Ombra{};
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* Command1 = nullptr;

  std::int32_t nPagina = 0;
  std::int32_t nOffX = 0, nOffY = 0;

 public slots:
  void Toolbar1_ButtonClick(const QString& chiave);
  void CmbZoom_Click();
  void CmbPrinter_Click();
  // Enter in the page box.
  void TxtPag_Invio();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CaricaZoom();
  void ZoomPredefinito();
  void DisponiControlli();
  void DimensionaPagina();
  void PosizionaOmbra();
  void ScorriPagina();
  void AzzeraScorrimento();
  void AbilitaControlli();
  void ApplicaZoom();
  void AdattaZoom();
  void EliminaPaginaCorrente();
  void StampaPaginaCorrente();
  void CambiaStampante();
  void AggiornaDopoStampante();
  void MostraImpostaStampante();
  double PixelPerMm() const;
  int Px(double mm) const;

  StampanteComandi& cEasy_;
  bool aggiornaZoom_ = false, riempiStampanti_ = false, trascina_ = false;
  QPoint ancora_;
  int ancoraH_ = 0, ancoraV_ = 0;
  QPointF origine_;    // mm
  QPointF posizione_;  // the sheet's top-left on the desk, mm
  QSizeF foglio_;
  QImage griglia_;
  std::map<QString, QAction*> pulsanti_;
};

}  // namespace zef::gui
