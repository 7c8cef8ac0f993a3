#pragma once
// The value-grid condition editor: a small family of conditions whose value is one number,
// shown as a board of numbered cells, one condition at a time. Each window of the family
// ("Casella", "Distanza", "Baricentro", "Somma Decine e Unità:") is this frame with its own data.
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "core/conditions/analysis/StatisticheValori.h"
#include "core/development/RegoleEditori.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace zef {

namespace editori {
class AreaSviluppo;
}
class PannelloStatistiche;

struct DescrittoreGriglia {
  QString finestra;  // the window's name, also the object name
  QString titolo;
  int prima = 0, quante = 0;  // condition numbers prima..prima + quante - 1
  int baseIndice = 0;         // CondizioneCorrente = number - baseIndice
  QStringList selettore;      // row texts
  int selettoreLarghezza = 1515, selettoreRiga = 330;  // twips
  // The values the loops of the window run over (snapshot, presets, closing); -1 NumeriGioco.
  int valoreDa = 0, valoreA = -1;
  // The board: rows and columns with the heads, and the value of a cell r, c >= 1 (-1 none).
  int righe = 8, colonne = 8;
  std::function<int(int r, int c)> valoreCella;
  QRect grigliaTwips;
  // Values above this are painted black and never marked.
  int ultimoMarcabile = 1000;
  int codice = 0;  // FinestraChiamante
  bool sbTc = true;
  QString suggerimentoSb = QStringLiteral(" Solo bianche ");
  bool pulsantiImpilati = false;                           // the Casella layout of the buttons
  int larghezzaMin = 0, larghezzaMax = 0, altezzaMin = 0;  // twips
  int larghezzaCompatta = 0, altezzaCompatta = 0;
  QPoint pannelloTwips{7440, 0};
  // The values of the statistics (-1: NumeriGioco), the panel's caption and last head.
  int statisticheDa = 1, statisticheA = -1;
  QString titoloStatistiche;
  QString titoloPercentuale = QStringLiteral("%Uscit");
  bool sviluppoConOgniTipo = false;  // the progress area whatever TipoSviluppo
  bool previsioni = false;           // "Previsioni" in recalculation mode 2
  bool filtroSbSenzaUltimo = true;   // "SB" lets values through while UltimoPossibile is 0
  bool trascinaZero = true;          // dragging may change value 0
  bool testaResta = false;           // after a head action the head cell is current again
  int posizione = 99;                // the window's Left slot of PosizioniFinestre (Top: next)
  bool preimpostazioni = true;       // the buttons "P", "D", "Cancella", "R" and "T"
  // Added to the value of every cell while a selector row is on screen (another start value).
  std::function<int(int riga)> spostamento;
  // The measure of the draws for a condition whose statistics follow the draws read so far: a
  // fresh one for every pass. Empty: the condition's value on each draw alone.
  std::function<MisuraEstrazione(const Stato&, int condizione)> misuraArchivio;
  // The progress area's left edge and its top below the board (twips); x < 0: the layout's own.
  QPoint sviluppoTwips{-1, -1};
  // Under immediate development the statistics are captioned as the system's distribution.
  bool titoloDistribuzione = false;
  // Closing without "OK" clears the mark of value 0, which no cell of the board shows.
  bool annullaAzzeraZero = false;
  // Choosing the level already set leaves everything alone; otherwise every choice of the level
  // box refreshes the statistics.
  bool livelloSoloSeCambia = false;
};

// prima, quante and baseIndice of the window named d.finestra, as the catalogue gives them.
void CondizioniDalCatalogo(DescrittoreGriglia& d);

class EditoreGriglia : public CorniceEditor {
  Q_OBJECT
 public:
  EditoreGriglia(Stato& s, DescrittoreGriglia d, QWidget* parent = nullptr);
  ~EditoreGriglia() override;

  // The family index of a condition number (or an index already) for CondizioneCorrente.
  static int IndiceDi(const DescrittoreGriglia& d, int condizioneCorrente);

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

  // Handlers, public for the tests that drive the window.
  void Seleziona(int riga);
  void CambiaStatoCella(int modo);  // 1 set, 2 clear, on the current cell
  void Trascina(int r, int c, Qt::MouseButtons pulsanti);
  void Preimposta(int bottone);  // ComConRec 1..5
  void VerificaRicalcolo();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int Condizione() const { return d_.prima + riga_; }
  int ValoreA() const;
  int Valore(int r, int c) const;
  bool PassaFiltro(int v) const;
  void Marca(int v, int modo);
  void ColoraGriglia();
  void CaricaGriglia();
  void SviluppoImmediato();
  void AggiornaStatistiche();
  void MostraDistribuzioneSistema();
  void ModoMarca(int colore);
  void Azzera();
  bool VerificaRecuperi();
  std::vector<int> Condizioni() const;
  void Costruisci();
  void Impagina();

  Stato& st_;
  DescrittoreGriglia d_;
  int riga_ = 0;
  IntervalloValori possibile_;
  int coloreMarca_ = 11;
  bool pendente_ = false;
  bool caricamento_ = false;
  QTableWidget* griglia_ = nullptr;
  QTableWidget* selettore_ = nullptr;
  std::vector<QCheckBox*> checkCol_;
  QComboBox* combos_ = nullptr;
  std::array<QPushButton*, 8> comConRec_{};
  std::array<QPushButton*, 7> cancella_{};
  editori::AreaSviluppo* sviluppo_ = nullptr;
  PannelloStatistiche* pannello_ = nullptr;
  int larghezzaPannello_ = 0;  // with every column of its grid in view
};

}  // namespace zef
