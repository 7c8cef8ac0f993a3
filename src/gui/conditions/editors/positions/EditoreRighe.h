#pragma once
// The row condition editor: count-type conditions with few values, one grid row per condition,
// a coloured cell per value holding its mark, level boxes and an activation per row. Each window
// of the family ("Gemelli", "Numero di Cifre", the odd/even shapes, "Resti", "Presenza Cifra:")
// is this frame with its own data.
#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "core/development/RegoleEditori.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zef {

namespace editori {
class AreaSviluppo;
}
class PannelloStatistiche;

struct DescrittoreRighe {
  enum class Livelli { PerValore, PerRiga };  // a box per value, or one per row
  enum class Attivazione { Casella, Cella };  // "Attivazione" boxes, or a cell of the grid
  enum class Azzeramento { Pulsante, Colonna, Nessuno };

  QString finestra, titolo;
  std::vector<int> condizioni;  // one per grid row
  QStringList etichette;        // row labels; empty: no label column
  int valori = 7;               // value cells per row, values 0..valori - 1 (ValoriDalCatalogo)
  std::vector<int> valoriRiga;  // editable values per row (empty: all)
  Livelli livelli = Livelli::PerValore;
  // The level boxes of each value in a block under the grid, a row of them per grid row, rather
  // than beside it: a window with many values then keeps to a small screen.
  bool livelliSotto = false;
  Attivazione attivazione = Attivazione::Casella;
  Azzeramento azzeramento = Azzeramento::Pulsante;
  bool recuperoDaClic = false;  // the right click toggles recovery; the level box sets no mark
  bool livelloAttesoAllaChiusura = false;  // a cell action leaves the stored level to "OK"
  bool noFermaTutto = true;  // "No" to the level question ends the check (else next row)
  QString testoAttivo = QStringLiteral("Attiva"), testoDisattivo = QStringLiteral("Disattiva");
  QString prefissoPulsanti = QStringLiteral("Cancella");
  int indiceAnnulla = 3, indiceAzzera = 0;
  int codice = 0, posizione = 43;
  int larghezza = 11670, altezzaMin = 3645, altezzaStatistiche = 6960;  // twips
  int larghezzaEtichetta = 1300, larghezzaCella = 700, larghezzaAttiva = 820, altezzaRiga = 420;
  RegoleConfronto regole;
  bool previsioni = false;  // "Previsioni" in recalculation mode 2
  // The statistics: last value (-1: the last cell), row height and year column width.
  int statisticheA = -1, altezzaRigaStatistiche = 380, larghezzaAnno = 510;
  // A development started from the activation cells refreshes the statistics of the row.
  bool statisticheDaAttivazione = false;
  // A part of the setting the window edits beside the conditions' marks, levels and activation:
  // kept in the snapshot, put back by "Annulla", and compared at "OK".
  std::function<void(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a)> parteExtra;
  std::function<bool(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& prima)>
      extraCambiata;
  // Room (twips) right of the editing area for the window's own controls.
  int larghezzaExtra = 0, altezzaExtra = 0;
  // The rows in frames of this many rows each (0: one grid), captioned titoliCornici, two frames
  // side by side, each with its own grid, level boxes under it and activations. The labels then
  // name the row under the pointer in "Label1", and the statistics change row only when the
  // pointer reaches another row of its frame than the last change did.
  int righePerCornice = 0;
  QStringList titoliCornici;
};

// The rows: the conditions the catalogue gives the window's name (finestra), ascending, with
// their value cells (ValoriDalCatalogo).
void CondizioniDalCatalogo(DescrittoreRighe& d);
// The value cells of the rows: enough for every value the catalogue gives a row's condition.
void ValoriDalCatalogo(DescrittoreRighe& d);

class EditoreRighe : public CorniceEditor {
  Q_OBJECT
 public:
  EditoreRighe(Stato& s, DescrittoreRighe d, QWidget* parent = nullptr);
  ~EditoreRighe() override;

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

  // Handlers, public for the tests that drive the window.
  // modo: 0 click, 1 set allowed, 2 key "R", 3 set not allowed; clic: 1 left, 2 right.
  void CambiaStatoCella(int riga, int colonna, int modo, int clic = 1);
  void SceltaLivello(int riga, int valore, int indice);
  void VerificaRicalcolo();
  int RigaCorrente() const { return rigaCorrente_; }
  // The condition of a row.
  int CondizioneDellaRiga(int riga) const;

 protected:
  // The window's own steps: before every immediate development, and at "OK" once the levels
  // are checked.
  virtual void PrimaDelloSviluppo() {}
  virtual void AllaConferma() {}
  // A change of the window's own controls: the immediate development follows.
  void CambioDellaFinestra();
  // The top left corner (twips) of the room kept for the window's own controls.
  QPoint AngoloExtra() const { return angoloExtra_; }
  PannelloStatistiche* Pannello() const { return pannello_; }

  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Cornici() const { return d_.righePerCornice > 0; }
  int Colonna0() const { return d_.etichette.isEmpty() || Cornici() ? 0 : 1; }
  // The grid that shows a row, the row's place in it, and back.
  QTableWidget* Griglia(int riga) const;
  int Locale(int riga) const { return Cornici() ? riga % d_.righePerCornice : riga; }
  int Globale(const QTableWidget* g, int locale) const;
  void CostruisciCornici(int& destra, int& basso);
  QCheckBox* CasellaAttivazione(QWidget* genitore, int riga, const QString& testo);
  int ColonnaAttiva() const { return Colonna0() + d_.valori; }
  int Valori(int riga) const;
  int Marca(int riga, int v) const;
  void ImpostaMarcaCella(int riga, int v, int marca);
  void AzzeraLivelloValore(int riga, int v);
  void ColoraCella(int riga, int v);
  void CaricaGriglia();
  void ScriviAttivazione(int riga, bool caricamento);
  void Azzera(int riga);  // -1: every row
  void AzzeraRighe(int riga);
  void SviluppoImmediato();
  void AggiornaStatistiche();
  void MostraDistribuzioneSistema();
  void CambiaRiga(int riga);
  bool VerificaRecuperi();
  QComboBox* Combo(int riga, int v) const;
  void Costruisci();

  Stato& st_;
  DescrittoreRighe d_;
  std::vector<std::uint8_t> attive_;  // the working activation of the rows shown in the grid
  int rigaCorrente_ = 0;
  bool pendente_ = false;
  bool caricamento_ = false;
  int modoModifica_ = 0;
  // Above 0 while the window's own code moves the current row and repaints: the handlers that
  // fire meanwhile leave the statistics alone, and the action refreshes them once at its end.
  int bloccoStatistiche_ = 0;
  QPoint angoloExtra_;
  QTableWidget* griglia_ = nullptr;
  std::vector<QTableWidget*> griglie_;
  int ultimaRiga_ = 0;               // the frame row of the last change of the statistics
  QLabel* etichettaRiga_ = nullptr;  // "Label1" of the frames
  QTableWidget* canc_ = nullptr;
  std::vector<std::vector<QComboBox*>> combo_;
  std::vector<QCheckBox*> checkCol_;
  std::array<QPushButton*, 7> pulsanti_{};
  editori::AreaSviluppo* sviluppo_ = nullptr;
  PannelloStatistiche* pannello_ = nullptr;
};

}  // namespace zef
