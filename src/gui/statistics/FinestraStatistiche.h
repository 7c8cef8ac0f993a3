#pragma once
// The frame the statistics report windows share: the grid `MSFrequenza` sorted by a click on a
// column head, and the column of six picture buttons `ComandiF` (0 spreadsheet, 1 rows to the
// forecast, 2 text report, 3 print preview, 4 archive search settings, 5 close). Each window
// computes its grid and says how its reports are titled.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/printing/RapportiStatistiche.h"
#include "gui/platform/DialoghiFile.h"

class QGroupBox;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace zef {

struct Stato;
class ZadaRodez;

namespace gui {

class ModelloStatistiche;

class FinestraStatistiche : public QDialog {
  Q_OBJECT
 public:
  // Tests stand in for the search settings window, the save dialog and the preview.
  static std::function<void(Stato&, QWidget*)> Ricerca;
  static std::function<QString(Stato&, QWidget*, TipoEsportazione)> ScegliFile;
  static std::function<void(ZadaRodez&)> MostraAnteprima;

  QGroupBox* FramFrequenza = nullptr;
  // Over a model: thousands of cells as items were most of the window's opening.
  QTableView* MSFrequenza = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::array<QPushButton*, 6> ComandiF{};
  // Per column: 0 the next click on its head sorts descending, 1 ascending.
  std::array<std::uint8_t, 7> OrdineColonna{};

  void ComandiF_Click(int indice);
  // A click on the head of a column.
  void MSFrequenza_Click(int colonna);
  // The grid as the reports read it: the heads, then the rows in their current order.
  GrigliaTesti Griglia() const;

 protected:
  FinestraStatistiche(Stato& s, QWidget* parent, const QString& nome, const QString& titolo,
                      const QStringList& intestazioni, const std::vector<int>& larghezzeTwips,
                      int altezzaRigaTwips);
  virtual void Calcola() = 0;
  virtual TitoloStatistiche Titolo() const = 0;
  // Button 1; the windows without it leave it disabled.
  virtual void EsportaInPronostico() {}
  // Button 4: what the window computes after the search settings.
  virtual void DopoRicerca() { Calcola(); }

  // Fills the grid with the rows, each cell centred; the "Ciclo" cell (colonnaCiclo >= 0) is
  // marked by its shown value. Sizes the columns to their contents.
  void Riempi(std::vector<std::vector<std::string>> righe, int colonnaCiclo);
  // Where a window puts its own choices, above the buttons.
  QVBoxLayout* ColonnaDestra() const { return destra_; }
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

  Stato& s_;

 private:
  void Esporta(TipoEsportazione tipo);
  void Stampa();
  void ErroreScrittura(const QString& file, const std::string& errore);
  QVBoxLayout* destra_ = nullptr;
  ModelloStatistiche* modello_ = nullptr;
  std::vector<int> larghezze_;
};

}  // namespace gui
}  // namespace zef
