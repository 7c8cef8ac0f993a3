#pragma once
// "Quadro": the 20 AND/OR boxes, one shown at a time. The box list switches boxes (checking the
// box left), the big grid holds its filter columns, the number board and the presence row edit
// the current one, the bound lists and the OR-count row bound the boxes; "OK" checks and
// confirms, "Annulla" puts the boxes back.
#include <array>
#include <functional>

#include "core/conditions/editors/andor/QuadroInModifica.h"
#include "gui/conditions/editors/CorniceEditor.h"
#include "gui/systems/GestioneSalva.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {

class PannelloStatistiche;
class QuadranteNumeri;
namespace editori {
class AreaSviluppo;
}

class ColAndOr : public CorniceEditor {
  Q_OBJECT
 public:
  explicit ColAndOr(Stato& s, QWidget* parent = nullptr);

  // The name dialog of the save; tests put their own.
  static MostraNome MostraGestioneSalva;

  // Cancella(0 delete the selected filter columns, 1 "OK", 2 statistics of the highlighted filter
  // column, 3 archive search, 4 "Annulla ", 5 its distribution over the system, 6 "Apri", 7 save
  // to a box file, 8 number frequency, 9 statistics by year, 12 change the allowed counts of a
  // run, 13 delete a run, 14 substitute a number).
  void Cancella_Click(int indice);
  // The box list: shows box b after checking the box shown.
  void CambiaQuadro(int b);
  // The presence row: switches count c of the current filter column.
  void ClicPresenza(int c);
  // The OR-count row: switches count k.
  void InvertiQuadroOr(int k);
  // A pick in bound list i (0, 1 "Colonne Indovinate:", 2, 3 "Punti Tra:").
  void ScegliLimite(int i, int valore);

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CreaControlli();
  void MostraQuadro();
  void MostraRiga(int r);
  void ColoraElencoQuadri();
  void ColoraQuadriOr(bool giallo = false);
  void MostraColonnaCorrente();
  void ScriviColonnaCorrente();
  void SegnaNumero(int n, int modo);
  void LimitiColonneIndovinate();
  void LimitiPuntiTra();
  void RiempiLimiti(int primo, int tetto, int32_t& minimo, int32_t& massimo);
  void AggiornaPannelliQuadro();
  void RicalcoloImmediatoQuadri();
  void AvvisoRiga(const ProblemaQuadro& p);
  bool Convalida();
  void SalvaQuadroAndOr();
  void RidisegnaRighe();
  // Cancella(13) deletes a run of filter columns, Cancella(14) substitutes a number in them.
  void ModificaInBlocco(int indice);
  // Cancella(6): filter columns from the archive, a box file, a saved system or a text file.
  void Apri();
  // Rows were added up to `ultima`: it becomes the current row and the window follows.
  void DopoImportazione(int ultima);
  int Numeri();
  // Numbers of a column that belong to the highlighted filter column.
  int Punti(const std::array<int, 6>& numeri) const;
  void MostraStatistiche();

  RigheQuadro righe_;
  RigaNumeri NumeriSegnati{};
  RigaValori7 PresenzeSegnate{};
  int QuadroCorrente = 1;
  int RigaCorrente = 1;
  int ColonneQuadroCorrente = 0;
  int QuadriOrAmmessi = 20;
  bool QuadroModificato = false;
  bool riempimento_ = false;
  bool caricamento_ = false;

  QTableWidget* MSFlQuadri = nullptr;
  QTableWidget* MSFGrande = nullptr;
  QuadranteNumeri* MSFQuadrante = nullptr;
  QTableWidget* MSFColFilRis = nullptr;
  QTableWidget* MSFQuadro = nullptr;
  QLabel* texstati = nullptr;
  QCheckBox* CheckCol = nullptr;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QComboBox*, 4> Combo1{};
  std::array<QLabel*, 4> Etichette{};
  std::array<QPushButton*, 15> Cancella{};
  editori::AreaSviluppo* FramSviluppo = nullptr;
  PannelloStatistiche* Statistiche = nullptr;  // "Statistiche sulla colonna evidenziata:"
  PannelloStatistiche* Frequenza = nullptr;    // "Frequenza Numeri:"
};

// Registers the window in the condition opener.
void RegistraFinestreQuadri();

}  // namespace zef
