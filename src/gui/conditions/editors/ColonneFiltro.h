#pragma once
// "Colonne filtro AND:", the editor of condition 0. The window keeps the filter columns in its
// own list (one row of texts per filter column) and copies the list into the condition setting
// before each immediate development, before the dialogs that work on the filter columns, and on
// "OK" after validating it; "Annulla" and the close box put back what the window found.
#include <QAbstractTableModel>
#include <array>
#include <functional>

#include "core/conditions/editors/ElencoColonneFiltro.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace zef {

namespace editori {
class AreaSviluppo;
}
class PannelloStatistiche;
class ValoriColonnaFiltro;

// The list MSFGrande as a model over the window's rows: never a copy of them.
class ModelloElencoFiltro : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModelloElencoFiltro(ElencoColonneFiltro& e, QObject* parent = nullptr)
      : QAbstractTableModel(parent), e_(e) {}
  int rowCount(const QModelIndex& p = {}) const override;
  int columnCount(const QModelIndex& p = {}) const override;
  QVariant data(const QModelIndex& i, int ruolo) const override;
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
  void RigaCambiata(int riga);
  void TuttoCambiato();

 private:
  ElencoColonneFiltro& e_;
};

class ColonneFiltro : public CorniceEditor {
  Q_OBJECT
 public:
  explicit ColonneFiltro(Stato& s, QWidget* parent = nullptr);

  // The dialogs of the delete-range (13), substitute (14) and equal-points (16) buttons, built
  // with the AND/OR boxes; their buttons are enabled once set. The first two work on the list.
  static std::function<void(Stato&, ElencoColonneFiltro&, QWidget*)> ApriEliminaColonne;
  static std::function<void(Stato&, ElencoColonneFiltro&, QWidget*)> ApriCambiaNumero;
  // The equal-points dialog gets the window's activation of the filter columns.
  static std::function<void(Stato&, std::uint8_t attivazione, QWidget*)> ApriPuntiUguali;

  ElencoColonneFiltro& Elenco() { return elenco_; }

  QTableView* MSFGrande = nullptr;
  QTableWidget* MSFQuadrante = nullptr;
  ValoriColonnaFiltro* Valori = nullptr;
  QLabel* texstat = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* CheckCol = nullptr;
  editori::AreaSviluppo* FramSviluppo = nullptr;
  PannelloStatistiche* Statistiche = nullptr;
  PannelloStatistiche* FramFrequenza = nullptr;  // "Frequenza Numeri:"
  std::array<QPushButton*, 17> Cancella{};

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 public slots:
  void Cancella_Click(int indice);
  void CheckCol_Click();
  // The row r (1..10000) becomes the highlighted filter column.
  void VaiARiga(int riga);
  // A click on a number of the board (as the user's click).
  void MSFQuadrante_Click(int riga, int colonna);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MostraColonnaEvidenziata();
  void ColoraQuadrante();
  void ScriviColonnaEvidenziata();
  void AggiornaDopoModifica();
  void SviluppoImmediato();
  void MostraRigaEvidenziata();
  void AltezzaRiga(int riga);
  void EliminaColonneEvidenziate();
  void Importa();
  void Salva();
  void DopoImportazione(int ultima);
  bool Convalida();
  int RigaCorrente() const;
  int Misura(const std::array<int, 6>& numeri) const;

  ElencoColonneFiltro elenco_;
  ModelloElencoFiltro* modello_ = nullptr;
  ColonnaEvidenziata lavoro_;
  int statoAttivazione_ = 0;
  bool sviluppoRichiesto_ = false;
  bool scrittura_ = false;  // the row moves by a write: the working copy stays
  bool trascinato_ = false;
  int ultimoPulsante_ = 0;
};

}  // namespace zef
