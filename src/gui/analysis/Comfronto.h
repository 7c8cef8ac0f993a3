#pragma once
// "Grafico vincite:": for every six-number draw of the played numbers, the best score of the
// columns of the system shown (handed over, or the current one), as one bar per score 0..6 with its
// share of the draws. The last complete chart is kept for the next opening while the system stays
// the same.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/printing/SistemaDaStampare.h"

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
class ZadaRodez;

// Opens the window modally over the main window (menu "Grafico vincite"), on the system handed over
// or else on the current one.
void ApriComfronto(FinestraPrincipale& principale,
                   const std::optional<SistemaDaStampare>& sistema = std::nullopt);

namespace gui {

class GraficoVideo;

class Comfronto : public QDialog {
  Q_OBJECT
 public:
  // The columns in memory, under the name and forecast of the system handed over or else of the
  // current one.
  explicit Comfronto(Stato& stato, QWidget* parent = nullptr,
                     std::optional<SistemaDaStampare> sistema = std::nullopt);
  // The system shown: the one handed over, or else the current one.
  SistemaDaStampare Sistema() const { return DaStampare(stato_, sistema_); }
  ~Comfronto() override;

  // The kept chart: label texts, bar tops and heights (millimetres) of the scores 0..6.
  struct TabellaVincite {
    std::array<QString, 7> Etichette;
    std::array<double, 7> Cime{}, Altezze{};
    std::uint64_t Impronta = 0;
    bool Piena = false;
  };
  static TabellaVincite Tabella;

  // Shows the printout's preview; by default the preview window. Tests replace it.
  static std::function<void(ZadaRodez&)> MostraAnteprima;

  // 0 closes, or stops a run; 1 starts a run.
  void Esci_Click(int indice);
  // The window's picture on a page, through the preview.
  void ComStampa_Click();
  bool InCorso() const { return GraficoInCorso == 1; }
  int AvvioAutomaticoFatto = 0;

  GraficoVideo* Grafico = nullptr;
  std::array<QPushButton*, 2> Esci{};
  QPushButton* ComStampa = nullptr;
  QCheckBox* Check1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 public slots:
  void reject() override;

 private:
  void CalcolaGraficoVincite();
  void Barra(int c, double cima, double altezza);
  Stato& stato_;
  const std::optional<SistemaDaStampare> sistema_;
  int GraficoInCorso = 0;
  bool avviata_ = false;
};

}  // namespace gui
}  // namespace zef
