#pragma once
// "Distribuzione segni:": for every number, how many columns of the system shown (handed over, or
// the current one) hold it, as bars and as a table of counts. The last complete count is kept for
// the next opening while the system stays the same.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/printing/SistemaDaStampare.h"

class QGroupBox;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
class ZadaRodez;

// Opens the window modally over the main window (menu "Distribuzione segni"), on the system handed
// over or else on the current one.
void ApriTortaa(FinestraPrincipale& principale,
                const std::optional<SistemaDaStampare>& sistema = std::nullopt);

namespace gui {

class GraficoVideo;

class Tortaa : public QDialog {
  Q_OBJECT
 public:
  // The columns in memory, under the name and forecast of the system handed over or else of the
  // current one.
  explicit Tortaa(Stato& stato, QWidget* parent = nullptr,
                  std::optional<SistemaDaStampare> sistema = std::nullopt);
  ~Tortaa() override;

  // The kept counts (FrequenzaNumeriSistema) and the system they belong to.
  struct Frequenze {
    std::array<std::int64_t, 91> Conteggi{};
    std::uint64_t Impronta = 0;
    bool Piena = false;
  };
  static Frequenze FrequenzaNumeriSistema;

  // Shows the printout's preview; by default the preview window. Tests replace it.
  static std::function<void(ZadaRodez&)> MostraAnteprima;
  // The system shown: the one handed over, or else the current one.
  SistemaDaStampare Sistema() const { return DaStampare(stato_, sistema_); }

  // 0 closes or stops, 1 counts, 2 shows or hides the table.
  void Esci_Click(int indice);
  // The window's picture on a page, through the preview.
  void ComStampa_Click();
  int ValoriMostrati = 0;

  GraficoVideo* Grafico = nullptr;
  QGroupBox* Frame1 = nullptr;
  QTableWidget* MSFLStatistiche = nullptr;
  std::array<QPushButton*, 3> Esci{};
  QPushButton* ComStampa = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 public slots:
  void reject() override;

 private:
  void ContaSegni();
  void MostraConteggi(const std::array<std::int64_t, 91>& c, bool suggerimenti);
  void IntestaGrigliaSegni();
  Stato& stato_;
  const std::optional<SistemaDaStampare> sistema_;
  int ConteggioInCorso = 0;
  bool avviata_ = false;
};

}  // namespace gui
}  // namespace zef
