#pragma once
// "Partecipanti:": the participants' sheet of a saved system or Cruciverba scheme beside the
// retailer's client database, from which clients are copied into the sheet; both print as
// listings.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/retailer/Partecipanti.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zef {
struct Stato;
class RegistratorePagine;
}  // namespace zef

namespace zef::gui {

class DatiClienti : public QDialog {
  Q_OBJECT
 public:
  DatiClienti(Stato& s, QWidget* parent = nullptr);

  void ComPulsanti_Click(int indice);
  void ComStampa_Click(int indice);
  void ComSalva_Click();
  void ComInserisci_Click();
  void DataSchede_Click();
  // A click on a heading: sorts the grid's rows by that column, up and down in turn.
  void Ordina(QTableWidget* griglia, int colonna);

  std::vector<RigaPersona> Righe(const QTableWidget* griglia) const;
  bool SchedaModificata() const { return SchedaModificata_; }
  bool DatabaseModificato() const { return DatabaseModificato_; }
  // Escape asks the closing questions too.
  void reject() override;

  QTableWidget* MSFlNomiClienti = nullptr;
  QTableWidget* MSFlPartec = nullptr;
  QComboBox* DataSchede = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ComSalva = nullptr;
  QPushButton* ComInserisci = nullptr;
  std::array<QPushButton*, 5> ComPulsanti{};
  std::array<QPushButton*, 2> ComStampa{};

  // Tests take the listing instead of a printer.
  static std::function<void(RegistratorePagine&)> StampaDocumento;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ImpostaGriglia(QTableWidget* g);
  void Riempi(QTableWidget* g, const std::vector<RigaPersona>& righe);
  void ImpostaRiga(QTableWidget* g, int r, const RigaPersona& p);
  void CaricaScheda();
  void MostraUltimaRiga();
  void Rinumera(QTableWidget* g);
  bool ChiediEliminazione(QTableWidget* g);
  bool SalvaDatabase();
  bool SalvaScheda();
  bool ChiediPrimaDiChiudere();

  Stato& s_;
  std::string NomeScheda_, FileScheda_;
  bool SchedaModificata_ = false, DatabaseModificato_ = false;
  bool caricamento_ = false;
  int voceCaricata_ = -1;
  std::array<int, 6> ordineClienti_{}, ordineScheda_{};
};

void ApriDatiClienti(Stato& s, QWidget* parent);

}  // namespace zef::gui
