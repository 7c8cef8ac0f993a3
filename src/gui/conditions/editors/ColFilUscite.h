#pragma once
// "Importazione colonne vincenti:" and its twin "Importa Sistemi:": the dialogs that bring in
// filter columns (draws of the archive in play, columns of a saved system) or give one setting of
// accepted values to a range of rows ("Modifica Punteggi", and the rows a text import appended).
// They write only the opener's rows: the filter-column window's list (values with recovery and
// levels) or the AND/OR box shown (one row of allowed counts, "Presenze").
#include <QDialog>
#include <array>
#include <string>

#include "core/conditions/editors/ImportaColonneFiltro.h"
#include "core/conditions/editors/andor/QuadroInModifica.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {

struct Stato;
class ValoriColonnaFiltro;

class ColFilUscite : public QDialog {
  Q_OBJECT
 public:
  enum class Modo {
    Vincenti,   // draws of "garv/archivio2.cna" become filter columns
    Punteggio,  // the values of filter columns 1..totale are rewritten
    Sistema,    // columns of "kvz/<file>" become filter columns
    Testo,      // the rows after riga (filled by a text import) get the values
  };
  // totale: the filter columns (Punteggio); file: the system's columns file (Sistema); dopo: the
  // rows filled before the text import (Testo).
  ColFilUscite(Stato& s, ElencoColonneFiltro& elenco, Modo modo, QWidget* parent = nullptr,
               int totale = 0, std::string file = {}, int dopo = 0);
  // The same over the rows of an AND/OR box (at most 1000).
  ColFilUscite(Stato& s, RigheQuadro& quadro, Modo modo, QWidget* parent = nullptr, int totale = 0,
               std::string file = {}, int dopo = 0);

  // The last filled row after an import (ColonneFiltroDaArchivio); 0 when nothing came in.
  int Restituito() const { return restituito_; }

  ValoriColonnaFiltro* Valori = nullptr;  // the list's values
  QTableWidget* MSFColFilRis = nullptr;   // the box's allowed counts 0..6
  QGroupBox* Frame2 = nullptr;
  QGroupBox* FramCondizione = nullptr;
  std::array<QLineEdit*, 2> TextColUsc{};
  std::array<QScrollBar*, 2> Scrol1{};
  std::array<QLabel*, 6> Label1{};
  std::array<QPushButton*, 4> Command1{};  // 0 "OK", 1 "Annulla", 3 the search settings

 public slots:
  void Command1_Click(int indice);

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  ColFilUscite(Stato& s, ElencoColonneFiltro* elenco, RigheQuadro* quadro, Modo modo,
               QWidget* parent, int totale, std::string file, int dopo);
  void PreparaGrigliaPresenze();
  void SegnaPresenza(int c, int marca);
  void PreparaIntervallo();
  void CorreggiIntervallo(int lasciato);
  bool ControllaPresenze();

  Stato& s_;
  ElencoColonneFiltro* elenco_;
  RigheQuadro* quadro_;
  RigaValori7 PresenzeSegnate{};
  bool trascinato_ = false;
  int ultimaTrascinata_ = -1;
  Modo modo_;
  std::string file_;
  int dopo_ = 0;
  int totale_ = 0;
  int restituito_ = 0;
};

}  // namespace zef
