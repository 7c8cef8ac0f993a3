#pragma once
// "Confronta Sistema Archivio:": the current system replayed on the draws in play, with live
// totals per points class, the draws where a column scored, the counts by year and the
// statistics of each class.
#include <QDialog>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
class ConfrontoArchivio;

// Opens the window modally over the main window (menu "Confronto Sistema Archivio", toolbar).
void ApriConfrontiamo(FinestraPrincipale& principale);

namespace gui {

class Confrontiamo : public QDialog {
  Q_OBJECT
 public:
  explicit Confrontiamo(Stato& stato, QWidget* parent = nullptr);
  ~Confrontiamo() override;

  // The search settings of button 2; by default the archive's search window. Tests replace it.
  static std::function<void(Stato&, QWidget*)> Ricerca;

  // 0 stops a run or closes, 1 runs, 2 the search settings and then a run.
  void Esci_Click(int indice);
  bool InCorso() const { return StatoConfronto == 1; }
  int RicercaUsata = 0;

  std::array<QLabel*, 7> LabConfronto{};
  QGroupBox* Frame2 = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  std::array<QPushButton*, 3> Esci{};
  QTableWidget* MSFLStatistiche = nullptr;
  QGroupBox* Frame3 = nullptr;
  QTableWidget* MSFlexGrid6 = nullptr;
  QTableWidget* MSFlexGrid1 = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 public slots:
  void reject() override;

 private:
  void Avvia();
  void ConfrontaSistemaArchivio(ConfrontoArchivio& c);
  void ImpostaStatistiche();
  Stato& stato_;
  int StatoConfronto = 0;
  bool avviata_ = false;
};

}  // namespace gui
}  // namespace zef
