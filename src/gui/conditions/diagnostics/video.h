#pragma once
// "Condizioni sul sistema in corso:": how the values of the conditions are spread over the
// columns of the developed system, page by page (bars, count tables, sums, remainders, odd/even
// patterns), read from the tables the development fills. A right click on a grid opens the
// editor of the condition it shows; the print button previews a snapshot of the page.
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;

namespace gui {
class frm_PrinterPreview;
}

// Opens the window, or brings the open one forward (menu entry and toolbar button).
void ApriVideo(FinestraPrincipale& principale);
// Binds the menu entry and the toolbar button, and reopens the window after a development that
// counted the distribution.
void CollegaVideo(FinestraPrincipale& principale);

class video : public QDialog {
  Q_OBJECT
 public:
  explicit video(Stato& s, QWidget* parent = nullptr);

  QFrame* Frame1;
  std::array<QPushButton*, 12> Statvideo{};
  QPushButton* ComStampa;
  std::array<QPushButton*, 16> Commvid{};  // 1..15
  std::array<QTableWidget*, 36> MSFlex{};  // 0..35
  std::array<QLabel*, 91> PictNome{};      // bars 0..50 used
  std::array<QFrame*, 8> Line1{};
  std::array<QLabel*, 7> Label{};  // Label1..Label6
  QScrollBar* Scrol;
  QCheckBox* Check1;
  ImmagineHelp* ImageHelp;

  int SerieGrafico = 0;
  int TipoSomma = 0;
  int TipoPagina = 0;
  int PaginaCorrente = 0;

  // The page switch, Index 0..11 (10 closes the window).
  void Statvideo_Click(int indice);
  void Commvid_Click(int indice);
  void Check1_Click();
  // Only the right button acts.
  void MSFlex_MouseUp(int indice, Qt::MouseButton pulsante);
  void PictNome_MouseMove(int indice);
  void ComStampa_Click();

  void MostraSomme();
  void MostraDistanzaNumeri();
  void DisegnaIstogramma();
  // A bar page: the title of the series (when it has one), then the chart.
  void MostraBarre();
  void MostraCasella();
  void MostraBaricentro(int serie);
  void MostraCondizioniUno();
  void MostraVorticeSequenze();
  void MostraResti();
  void MostraPariDispari();
  void MostraSequelePariDispari();

  // Shows the recorded snapshot page; the preview dialog by default (tests replace it).
  std::function<void(gui::frm_PrinterPreview&)> MostraAnteprima;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Titolo(const std::string& t);
  // The eleven odd/even patterns, or the eleven sequele, with their counts.
  void MostraSchemi(bool sequele);
  void ColoriGriglie(bool stampa);

  Stato& s_;
};

}  // namespace zef
