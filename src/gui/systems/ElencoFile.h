#pragma once
// What the file-manager windows share: their list of files and the window around it.
#include <QAbstractItemView>
#include <QDialog>
#include <QString>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/analysis/ColonneGriglia.h"

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace zef {

struct Stato;

// What sets one grid apart; only a grid the user fills in is edited.
struct FormaGriglia {
  QString nome;
  int righe = 1, colonne = 0;
  bool testata = false;  // the column heads shown
  QAbstractItemView::SelectionMode selezione = QAbstractItemView::NoSelection;
  bool barre = true;  // scroll bars as needed; without them the grid shows whole
  QAbstractItemView::EditTriggers modifica = QAbstractItemView::NoEditTriggers;
  bool testateRighe = false;  // the row heads shown
  QAbstractItemView::SelectionBehavior selezionaRighe = QAbstractItemView::SelectItems;
};
QTableWidget* GrigliaElenco(QWidget* genitore, const FormaGriglia& forma);
// The same shape on a view of a model, for the grids too large for items; righe and colonne are
// the model's.
QTableView* VistaElenco(QWidget* genitore, QAbstractItemModel* modello, const FormaGriglia& forma);

// How a plain grid is drawn: the editors' grey lines, or the scheme's cells, which may be as thin
// as a pixel.
enum class TrattoGriglia { LineeGrigie, CelleSottili };
// A grid with no heads, no scroll bars, no editing and no selection.
QTableWidget* GrigliaSemplice(QWidget* genitore, const QString& nome, int righe, int colonne,
                              TrattoGriglia tratto = TrattoGriglia::LineeGrigie);

// Each column as wide as its twips, its head and its sample text (none where the list is short),
// whichever is widest, so that every one reads whole. Answers the columns' total width.
int LarghezzeColonne(QTableWidget* g, const std::vector<int>& twips,
                     const std::vector<QString>& campioni = {});

// The grid's columns from its column table: as many, each headed by TestaGriglia and as wide as
// LarghezzeColonne makes it. Answers the columns' total width.
int ColonneDaTabella(QTableWidget* g, std::span<const ColonnaGriglia> colonne,
                     const std::vector<QString>& campioni = {});

// Gives every cell of the grid an empty item with this alignment (a cell that has one keeps it).
void CreaCelle(QTableWidget* g, Qt::Alignment allineamento = Qt::AlignCenter);

// The list MSFGestioneS: one row, no heads, no editing; column widths and row height in twips.
QTableWidget* GrigliaElenco(QWidget* genitore, std::initializer_list<int> larghezze,
                            int altezzaRiga);
QTableWidget* GrigliaElenco(QWidget* genitore, const std::vector<int>& larghezze, int altezzaRiga);

// The deleted entry's row leaves the list; the last row is blanked instead, so the list keeps
// one. Answers whether the list still shows an entry (the current cell is then on column 1).
bool TogliRigaElenco(QTableWidget& g, bool& inAggiornamento);
// A file's name, as the disk has it, into a cell of a file list: shown readable (NomeLeggibile),
// kept as its bytes, so that a name that is no UTF-8 still opens and deletes the file it lists.
void MettiNomeNellaCella(QTableWidgetItem& it, const std::string& nome);
// The name a cell of a file list stands for: the bytes MettiNomeNellaCella kept in it, else its
// text, trimmed; empty for no cell.
std::string NomeDellaCella(const QTableWidgetItem* it);

// What sets one file-list window apart from another.
struct FormaElencoFile {
  QString finestra, titolo, cornice;  // object name, window title, caption of the list's frame
  std::vector<int> colonne;           // twips
  int altezzaRiga = 350;              // twips
  int posizione = 0;                  // the window's Left slot of PosizioniFinestre (Top: next)
  QString chiudi, nomeChiudi;         // the closing button's text and name
  bool spazioPrimaDiChiudi = true;    // the closing button kept apart at the right
  bool pulsantiAccanto = false;       // the buttons in a frame of their own beside the list
  bool senzaCornice = false;          // the list and the name straight in the window
  bool soloNomi = false;              // the highlight marks only the names' column
  bool nomeFisso = false;             // the current cell keeps to the names' column
  bool bande = true;                  // the type column banded in two colours
  // Leaving a cell of the type column gives back its band colour instead of clearing it.
  bool bandaResta = false;
  int altezzaElenco = 3000;      // twips; the list's least height (0: none)
  bool colonneAdattate = false;  // each column fits its longest line, up to thrice its width
  bool latoADestra = false;      // room for the window's own frame right of list and buttons
  // A double click also swallows the board's next click: the list lay over the board.
  bool sopraIlTabellone = false;
};

// The file-list window: the list MSFGestioneS in a captioned frame with the highlighted name in
// Text1 below it, the buttons CommApri, CommGestione and a closing one, the list's keys
// (TastoElenco), the highlight that follows the current cell, and the window's place kept on
// every way out. A window fills the list and says what opening and deleting do.
class FinestraElencoFile : public QDialog {
  Q_OBJECT
 public:
  QGroupBox* Frame2 = nullptr;  // the list's frame, unless senzaCornice
  QGroupBox* Frame1 = nullptr;  // the buttons' frame, when they stand beside the list
  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* CommGestione = nullptr;

 public slots:
  virtual void CommApri_Click() = 0;
  virtual void CommGestione_Click() = 0;

 protected:
  FinestraElencoFile(Stato& s, FormaElencoFile forma, QWidget* parent);

  // A double click on the list; opens the entry.
  virtual void DoppioClic();
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

  // The rows as given (at least one row, blank when there is none), the first name current.
  // `nomi`, one per row when given, are the files' names as the disk has them, for the names'
  // column (MettiNomeNellaCella).
  void Riempi(const std::vector<std::vector<QString>>& righe,
              const std::vector<std::string>& nomi = {});
  // The current cell highlighted and its row's name in Text1.
  virtual void MostraRiga(int riga);
  // The highlighted name, trimmed (its bytes, where Riempi had them); a cell right of the names
  // moves to the name first.
  std::string NomeCorrente();
  // After a deletion: the row leaves the list (see TogliRigaElenco).
  void TogliRiga();

  QPushButton* chiudi_ = nullptr;
  QBoxLayout* pulsanti_ = nullptr;
  QBoxLayout* colonna_ = nullptr;  // list and buttons, one above the other (unless pulsantiAccanto)
  QBoxLayout* destra_ = nullptr;   // right of them, when latoADestra
  bool listaInAggiornamento_ = false;

 private:
  void AdattaColonne();

  Stato& st_;
  FormaElencoFile forma_;
};

}  // namespace zef
