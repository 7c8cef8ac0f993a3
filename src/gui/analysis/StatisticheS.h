#pragma once
// "Ritardi:": every number of the game in the row of the draw it last came out in (the last 300
// draws in play at most), in the column of its place in that draw, each row with the draws that
// followed it; printed, saved as text, exported to a spreadsheet. Not modal, one instance,
// released when it closes.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/analysis/RitardiPosizione.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
class ZadaRodez;

// The statistics menu's "Ritardi": opens the window or brings it to the front.
void ApriStatisticheS(FinestraPrincipale& principale);

namespace gui {

class StatisticheS : public QDialog {
  Q_OBJECT
 public:
  explicit StatisticheS(Stato& stato, QWidget* parent = nullptr);
  ~StatisticheS() override;

  // The file of a report, text or spreadsheet (empty: cancelled). Tests replace them.
  static std::function<QString(Stato&, QWidget*)> ScegliFileTesto;
  static std::function<QString(Stato&, QWidget*)> ScegliFileExcel;
  // The archive search settings, modal. Tests replace it.
  static std::function<void(Stato&, QWidget*)> MostraRicerca;
  // Shows the printout's preview. Tests replace it.
  static std::function<void(ZadaRodez&)> MostraAnteprima;

  // Buttons 0 "Exporta in Excel", 1 "  Esporta in Pronostico  " (always off), 2 " Salva in TXT ",
  // 3 "Anteprima di Stampa", 4 the search settings, 5 " Chiudi ".
  void ComandiF_Click(int indice);
  void CalcolaRitardiPosizione();
  const std::vector<RigaRitardiPosizione>& Righe() const { return righe_; }

  QTableWidget* MSFrequenza = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 6> ComandiF{};
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void MostraUltimeRighe();
  void SalvaRitardiTesto();
  void EsportaRitardiExcel();
  void StampaRitardiPosizione();
  void ErroreScrittura(const QString& file, const std::string& errore);

  Stato& stato_;
  std::vector<RigaRitardiPosizione> righe_;
};

}  // namespace gui
}  // namespace zef
