/*
 * Modal window that turns a 90-number forecast and a catalogue of reduced tables into small
 * systems, then saves, previews and prints them. Each list row points through elenco_ into
 * catalogo_, and the user sets how many systems to draw from it. GeneraEVisualizza turns board and
 * requests into sistemini_ and sviluppati_; RegistraDocumento records these in the preview and
 * fills schedine_, on which the print commands work. Changing filter, requests reset or extra
 * numbers drops the recorded document, and an empty schedine_ makes the next slip print generate
 * again. Filter and window states are kept in files between uses.
 */
#include "gui/reduced/gestRidotti2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Avvisi.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/NumeriExtra.h"
#include "core/retailer/bank/PronosticoBanco.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/analysis/spoglio.h"
#include "gui/forecast/PannelliCasuali.h"
#include "gui/platform/DataBreve.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Twip.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/ImSuperStar.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 103;  // 104 holds the top edge
const QColor kRossoChiaro(255, 0, 0), kGiallo(255, 255, 0), kCianoChiaro(0, 255, 255),
    kCosto(192, 255, 192);
// Position i pairs a filter value with its name in kNomiFiltri, so both arrays must keep the same
// order. The value is compared with the entry's g, 0 meaning no filter, and is also the index in
// OptRid: position 1 is "Cinque", filter 5, button OptRid[5]. Slot 1 of OptRid gets no button.
constexpr int kFiltri[5] = {0, 5, 4, 3, 2};
const char* const kNomiFiltri[5] = {"Tutti", "Cinque", "Quattro", "Tre", "Due"};

QString Str(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

// The sistemino named in the state: it has no shares (its hand-off counts one), so neither has
// its receipt.
SistemaDaStampare SisteminoDaStampare(const Stato& s) {
  SistemaDaStampare m = SistemaDaStampare::Corrente(s);
  m.quote = 1;
  return m;
}

}  // namespace

gestRidotti2::gestRidotti2(FinestraPrincipale& principale)
    : QDialog(&principale), p_(principale), s_(principale.stato()) {
  setObjectName(QStringLiteral("gestRidotti2"));
  setWindowTitle(QStringLiteral("Ridotti Automatici:"));
  setModal(true);
  // Taken before anything in the window can change the state: closeEvent hands these three values
  // to ChiudiRidottiAutomatici.
  statoIniziale_ = s_.pronostico.StatoNumeri;
  nomeIniziale_ = s_.esecuzione.NomeSistema;
  giocoExtraIniziale_ = s_.esecuzione.GiocoExtra;
  // perRidotto_ is indexed by the entry number voce, which starts at 1, and perRiga_ by list row
  // plus 1; hence the extra slot, with slot 0 left unused in both.
  perRidotto_.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);
  perRiga_.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);

  auto* radice = new QHBoxLayout(this);
  auto* sinistra = new QVBoxLayout;
  MSFGestioneS = GrigliaElenco(this, {.nome = QStringLiteral("MSFGestioneS"),
                                      .righe = 0,
                                      .colonne = 9,
                                      .testata = true,
                                      .selezione = QAbstractItemView::SingleSelection});
  MSFGestioneS->setHorizontalHeaderLabels(
      {QStringLiteral("Stampa Sistemi"), QStringLiteral("Numeri In Gioco"), QStringLiteral("Fisse"),
       QStringLiteral(".. Punti su .. Estratti"), QStringLiteral("Vincite Garantite"),
       QStringLiteral("Costo"), QStringLiteral("Numero Colonne"), QString(), QString()});
  LarghezzeColonne(MSFGestioneS, {900, 700, 500, 1800, 800, 900, 800, 2000, 300},
                   {{},
                    {},
                    {},
                    QStringLiteral("3  punti su  6  estratti"),
                    {},
                    {},
                    {},
                    QStringLiteral("R6N10F0G36V01     30  ")});
  MSFGestioneS->horizontalHeader()->setFixedHeight(Pixel(400));
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(Pixel(320));
  MSFGestioneS->setMinimumHeight(360);
  // Keys reach the table and mouse releases reach its viewport, so eventFilter has to be installed
  // on both.
  MSFGestioneS->installEventFilter(this);
  MSFGestioneS->viewport()->installEventFilter(this);
  sinistra->addWidget(MSFGestioneS, 1);
  auto* totali = new QHBoxLayout;
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  for (QLabel* l : {Label3, Label4, Label5}) totali->addWidget(l);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4->setObjectName(QStringLiteral("Label4"));
  Label5->setObjectName(QStringLiteral("Label5"));
  totali->addStretch();
  sinistra->addLayout(totali);
  radice->addLayout(sinistra, 1);

  auto* destra = new QVBoxLayout;
  // Tighter than the style's spacing: with a window manager's frame the groups fill a 1024 x
  // 768 screen to the last pixel.
  destra->setSpacing(3);
  auto* framePron = new QGroupBox(QStringLiteral("Pronostico:"), this);
  // The count and its keys beside the board: a row of their own would push the print groups
  // below a small screen.
  auto* lp = new QHBoxLayout(framePron);
  // No filter is passed, since TastiTabellone below installs its own; a second one would handle
  // the same events twice.
  MSFlexGrid3 = CreaTabelloneNumeri(framePron, QStringLiteral("MSFlexGrid3"), 9, 10, 28, 20, 90,
                                    nullptr, true);
  TastiTabellone(MSFlexGrid3, [this](int n, SceltaNumero m) { ImpostaNumeroQuadrante(n, m); });
  lp->addWidget(MSFlexGrid3);
  auto* rigaPron = new QVBoxLayout;
  Labpron = new QLabel(QStringLiteral("0"), framePron);
  Labpron->setObjectName(QStringLiteral("Labpron"));
  rigaPron->addWidget(Labpron);
  const char* segni[2] = {"+", "-"};
  for (int i = 0; i < 2; ++i) {
    CalcSviluppo[i] = new QPushButton(QString::fromLatin1(segni[i]), framePron);
    CalcSviluppo[i]->setObjectName(QStringLiteral("CalcSviluppo%1").arg(13 + i));
    rigaPron->addWidget(CalcSviluppo[i]);
    // The buttons carry the codes 13 for "+" (play the whole board) and 14 for "-" (empty it),
    // also used in their object names.
    connect(CalcSviluppo[i], &QPushButton::clicked, this,
            [this, i] { CalcSviluppo_Click(13 + i); });
  }
  rigaPron->addStretch();
  lp->addLayout(rigaPron);
  // The board, the filter and the texts on the left; the two panels beside all three, so that
  // showing them does not make the window taller.
  auto* alto = new QGridLayout;
  alto->addWidget(framePron, 0, 0);
  alto->setColumnStretch(0, 1);
  destra->addLayout(alto);

  // The two panels that fill the board, hidden until "Pronostico Cas. Statistico".
  casuali_ = std::make_unique<PannelliCasuali>(
      this, QStringLiteral("Pronostico Statistico:"), [this](int i) { commComputer_Click(i); },
      [this] { CommPron_Click(); }, [this] { return Fisse(); });
  Frame0 = casuali_->casuale;
  Frame2 = casuali_->bande;
  Frame0->setObjectName(QStringLiteral("Frame0"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* chiudiBande = new QPushButton(QStringLiteral("Chiudi"), Frame2);
  chiudiBande->setObjectName(QStringLiteral("Command1_1"));
  Command1[1] = chiudiBande;
  connect(chiudiBande, &QPushButton::clicked, this, [this] { Command1_Click(1); });
  casuali_->layoutBande->addWidget(chiudiBande, 4, 0, 1, 2);
  auto* colonnaCasuali = new QVBoxLayout;
  colonnaCasuali->addWidget(Frame0);
  colonnaCasuali->addWidget(Frame2);
  colonnaCasuali->addStretch();
  alto->addLayout(colonnaCasuali, 0, 1, 3, 1);
  Frame0->hide();
  Frame2->hide();

  auto* frameFiltro = new QGroupBox(QStringLiteral("Ridotti da visualizzare:"), this);
  auto* lf = new QHBoxLayout(frameFiltro);
  auto* gruppo = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* o = new QRadioButton(QString::fromLatin1(kNomiFiltri[i]), frameFiltro);
    o->setObjectName(QStringLiteral("OptRid%1").arg(kFiltri[i]));
    OptRid[static_cast<size_t>(kFiltri[i])] = o;
    gruppo->addButton(o);
    lf->addWidget(o);
    const int f = kFiltri[i];
    // clicked comes from the user and not from setChecked, so code that selects a filter must also
    // call OptRid_Click itself, as the constructor does when it restores the last state.
    connect(o, &QRadioButton::clicked, this, [this, f] { OptRid_Click(f); });
  }
  OptRid[0]->setChecked(true);
  alto->addWidget(frameFiltro, 1, 0);

  auto* rigaTesti = new QHBoxLayout;
  auto* frameDiff =
      new QGroupBox(QStringLiteral("Differenza tra tutti i sistemini generati:"), this);
  auto* ld = new QVBoxLayout(frameDiff);
  Text1 = new QLineEdit(QStringLiteral("3"), frameDiff);
  Text1->setObjectName(QStringLiteral("Text1"));
  ld->addWidget(Text1);
  rigaTesti->addWidget(frameDiff);
  auto* frameNome = new QGroupBox(QStringLiteral("Nome Sistemini:"), this);
  auto* ln = new QVBoxLayout(frameNome);
  Text2 = new QLineEdit(QStringLiteral("rex"), frameNome);
  Text2->setObjectName(QStringLiteral("Text2"));
  ln->addWidget(Text2);
  rigaTesti->addWidget(frameNome);
  alto->addLayout(rigaTesti, 2, 0);

  CombNomiS = new QComboBox(this);
  CombNomiS->setObjectName(QStringLiteral("CombNomiS"));

  struct Pulsante {
    int indice;
    const char* testo;
    const char* suggerimento;
  };
  // The number is the code handled by Command1_Click and the slot in Command1; the order in the
  // array decides the place in the grid below, so moving an entry moves buttons.
  const Pulsante pulsanti[] = {{2, "Genera e Visualizza Sistemini", "  Genera Sistemini  "},
                               {0, "Pronostico Cas. Statistico", ""},
                               {8, "Salva", "  Salva i sistemini generati  "},
                               {9, "Spoglio", "  Spoglio di tutti i sistemini generati  "},
                               {10, "Azzera", " Azzera sistemini evidenziati  "},
                               {5, "Chiudi", ""},
                               {14, "Annulla", ""}};
  // Two rows: the names' list and "Genera", then the others side by side.
  auto* lb = new QGridLayout;
  lb->addWidget(CombNomiS, 0, 0, 1, 2);
  int k = 0;
  for (const Pulsante& b : pulsanti) {
    auto* p = new QPushButton(QString::fromUtf8(b.testo), this);
    p->setObjectName(QStringLiteral("Command1_%1").arg(b.indice));
    p->setToolTip(QString::fromUtf8(b.suggerimento));
    Command1[static_cast<size_t>(b.indice)] = p;
    const int i = b.indice;
    connect(p, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // "Salva" and "Spoglio", shown once the systems are generated, get a row of their own.
    switch (b.indice) {
      case 2:
        lb->addWidget(p, 0, 2, 1, 2);
        break;
      case 8:
      case 9:
        // Code 8 starts at column 0 and code 9 at column 2, each two columns wide.
        lb->addWidget(p, 2, (b.indice - 8) * 2, 1, 2);
        break;
      default:
        // k is the position in pulsanti. The button at k = 1 takes column 0; those at 4, 5 and 6
        // take columns 1, 2 and 3, because positions 2 and 3 went to the third row.
        lb->addWidget(p, 1, k == 1 ? 0 : k - 3);
        break;
    }
    ++k;
  }
  destra->addLayout(lb);
  // Must come after CombNomiS is created, since it connects that list, and before
  // CaricaTaraturaFinestra and ElencaStampanti, which use the receipt buttons, the commands and
  // the printer list built in it.
  CostruisciStampa(destra);
  destra->addStretch();
  radice->addLayout(destra);
  Command1[8]->hide();
  Command1[9]->hide();

  RipristinaPosizione(*this, s_, kPosizione);
  CaricaTaraturaFinestra();
  ElencaStampanti();
  // One slot more than the number of records, to match the entry numbers that start at 1. The
  // catalogue is built once here: elenco_ stores positions in it, so changing it later would
  // require listing the rows again.
  std::vector<std::string> nomi(kRecordFiltro + 1);
  LeggiNomiRidotti(s_, nomi);
  catalogo_ = CatalogoImmediati(nomi);
  ElencaRidottiAutomatici();
  // Every entry is listed now: no column narrower than its widest cell. Each text measured once:
  // most of a column repeats a few, and measuring every cell was most of the opening.
  const QFontMetrics fm(MSFGestioneS->font());
  for (int c = 0; c < MSFGestioneS->columnCount(); ++c) {
    int larghezza = MSFGestioneS->columnWidth(c);
    QSet<QString> misurati;
    for (int r = 0; r < RigheElenco(); ++r)
      if (const QTableWidgetItem* it = MSFGestioneS->item(r, c)) {
        const QString testo = it->text();
        if (misurati.contains(testo)) continue;
        misurati.insert(testo);
        larghezza = std::max(larghezza, fm.horizontalAdvance(testo) + 14);
      }
    MSFGestioneS->setColumnWidth(c, larghezza);
  }
  // The last state: its filter first (without saving the one being left), then board and
  // requests.
  StatoGenerazione g = StatoAttuale();
  std::string motivo;
  const EsitoStato e = LeggiStatoGenerazione(s_, g, RigheElenco(), &motivo);
  if (e == EsitoStato::Letto) {
    // Keeps OptRid_Click from writing the state of the filter being left, which at this point is
    // just the window's starting content and would replace what was saved for it.
    caricamento_ = true;
    if (g.filtro != filtro_) {
      OptRid[static_cast<size_t>(g.filtro)]->setChecked(true);
      OptRid_Click(g.filtro);
    }
    caricamento_ = false;
    // The filter file read above may have changed the list: read the rows again for it.
    LeggiStatoGenerazione(s_, g, RigheElenco());
    // Comes after the filter change because OptRid_Click clears the requests and relists the rows;
    // applied earlier, the last state would be lost.
    ApplicaStato(g, true);
  } else if (e == EsitoStato::Danneggiato) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Ridotti Automatici:";
    a.righe = {"File = piramide/NomeSalva.ris", "Il file di stato e' danneggiato:", motivo,
               "la finestra si apre senza lo stato salvato."};
    MostraAvviso(s_, a);
  }
  MostraNumeriFinestra();
  MostraTotali();
  // Wide enough to show every column where the screen allows it; on a narrower screen the
  // list scrolls sideways.
  int elenco = 2 * MSFGestioneS->frameWidth() +
               style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MSFGestioneS);
  for (int c = 0; c < MSFGestioneS->columnCount(); ++c) elenco += MSFGestioneS->columnWidth(c);
  // The minimum is raised just while sizeHint() is taken, so that the opening size has room for
  // the columns. It then drops to 360, otherwise the user could not make the window narrower than
  // the full list.
  MSFGestioneS->setMinimumWidth(elenco);
  const QSize pieno = sizeHint();
  MSFGestioneS->setMinimumWidth(360);
  resize(std::max(Pixel(12045), pieno.width()), std::max(Pixel(9015) - 40, pieno.height()));
  TieniNelloSchermo(*this);
}

// Defined here, where the panels and the preview are complete types, so that the pointers owning
// them can destroy them.
gestRidotti2::~gestRidotti2() = default;

// Rebuilds elenco_, the map from list row to catalogue position, then the rows from it. With
// filtro_ at 4 it keeps the entries whose g is 4; with 0 it keeps them whatever their g. The first
// column restarts at "Stampa No" whatever the counts are, so a caller that has requests to show
// must apply them afterwards, as OptRid_Click does with ApplicaStato.
void gestRidotti2::ElencaRidottiAutomatici() {
  elenco_.clear();
  for (size_t i = 0; i < catalogo_.size(); ++i) {
    const VoceRidottoImmediato& v = catalogo_[i];
    // voce indexes perRidotto_, so an entry outside 1..kRecordFiltro would read or write past the
    // table.
    if (v.voce < 1 || v.voce > kRecordFiltro) continue;
    if (filtro_ > 0 && v.g != filtro_) continue;
    elenco_.push_back(static_cast<int>(i));
  }
  // The rows must exist before setItem, which needs a valid row and column.
  MSFGestioneS->setRowCount(static_cast<int>(elenco_.size()));
  for (int r = 0; r < static_cast<int>(elenco_.size()); ++r) {
    const VoceRidottoImmediato& v = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])];
    const QString testi[9] = {QStringLiteral("Stampa No"),
                              QString::fromStdString(v.nn),
                              QString::fromStdString(v.f),
                              QStringLiteral("%1  punti su  %2  estratti").arg(v.g).arg(v.h),
                              QString::fromStdString(v.vv),
                              QString(),
                              QString::number(v.colonne),
                              QString::fromStdString(v.codice),
                              QString::number(v.voce)};
    for (int c = 0; c < 9; ++c) {
      auto* it = new QTableWidgetItem(testi[c]);
      it->setTextAlignment(c == 7 ? (Qt::AlignRight | Qt::AlignTop) : Qt::AlignCenter);
      if (c == 5) it->setBackground(kCosto);
      MSFGestioneS->setItem(r, c, it);
    }
  }
  MostraCosti();
}

// The prices are worked out from the state at the time of the call, so it has to run again when
// the list or the extra game changes: ElencaRidottiAutomatici and CambioSuperStar both call it.
void gestRidotti2::MostraCosti() {
  for (int r = 0; r < RigheElenco(); ++r) {
    // Each table's cost, shown only: the system in use keeps its own.
    const std::string costo = TestoCostoSistema(
        s_, catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])].colonne);
    if (QTableWidgetItem* it = MSFGestioneS->item(r, 5)) it->setText(QString::fromStdString(costo));
  }
}

// Adds up the whole table of requests by entry, not just the rows now listed; CambiaRichiesta
// checks its limit against this sum.
int gestRidotti2::TotaleRichieste() const {
  int t = 0;
  for (std::int32_t v : perRidotto_) t += v;
  return t;
}

// Raises or lowers by one the request of a list row; of passo just the sign counts. A row outside
// the list is ignored, which also covers the -1 of a table with no current row. The count is kept
// by entry and copied by row, and both must agree, since GeneraEVisualizza reads the two together.
void gestRidotti2::CambiaRichiesta(int riga, int passo) {
  if (riga < 0 || riga >= RigheElenco()) return;
  // The sum is tested before the increase: at 999 one more is accepted and makes 1000, at 1000 the
  // warning appears. Lowering is not limited.
  if (passo > 0 && TotaleRichieste() > 999) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Max 1000:";
    a.righe = {std::nullopt, "Non si possono stampare più di 1000 Sistemini", "Per volta",
               std::nullopt};
    MostraAvviso(s_, a);
    return;
  }
  const int voce = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(riga)])].voce;
  auto& richiesta = perRidotto_[static_cast<size_t>(voce)];
  if (passo > 0)
    ++richiesta;
  else if (richiesta >= 1)
    --richiesta;
  // Rows are stored from 1, so list row 0 writes slot 1; MostraTotali and GeneraEVisualizza use
  // the same shift.
  perRiga_[static_cast<size_t>(riga) + 1] = richiesta;
  AggiornaRichiestaRiga(riga);
}

void gestRidotti2::AggiornaRichiestaRiga(int riga) {
  // The names listed come from an earlier generation. If there were any, clearing them changes the
  // current index to -1, and SceltaSistemino then brings the reprint bars back to 0.
  CombNomiS->clear();
  const int voce = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(riga)])].voce;
  const std::int32_t q = perRidotto_[static_cast<size_t>(voce)];
  QTableWidgetItem* it = MSFGestioneS->item(riga, 0);
  if (it) {
    it->setText(q > 0 ? QString::number(q) : QStringLiteral("Stampa No"));
    it->setBackground(q > 0 ? QBrush(kCianoChiaro) : QBrush());
  }
  MostraTotali();
}

// Pairs each listed row's request with the columns of its table and lets ContaRichieste add them
// up. It reads perRiga_ through the current elenco_, so both must be up to date before the call.
void gestRidotti2::MostraTotali() {
  std::vector<std::pair<std::int32_t, std::int64_t>> v;
  for (int r = 0; r < RigheElenco(); ++r)
    v.emplace_back(perRiga_[static_cast<size_t>(r) + 1],
                   catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])].colonne);
  const TotaliRichieste t = ContaRichieste(v);
  Label3->setText(QStringLiteral("Sist.") + Str(t.sistemini));
  Label4->setText(QStringLiteral("Sche.") + Str(t.schedine));
  Label5->setText(QStringLiteral("Colo.") + Str(t.colonne));
}

// Repaints the board from numeri_, where 0 is free, 1 played (red) and 2 fixed (yellow); Labpron
// counts played and fixed together. Methods that change numeri_ call it afterwards, because the
// cells do not follow the array by themselves.
void gestRidotti2::MostraNumeriFinestra() {
  int segnati = 0;
  for (int n = 1; n <= 90; ++n) {
    const auto st = numeri_[static_cast<size_t>(n)];
    segnati += st != 0 ? 1 : 0;
    // Number 37 is in row 36 / 10 = 3 and column 36 % 10 = 6.
    QTableWidgetItem* it = MSFlexGrid3->item((n - 1) / 10, (n - 1) % 10);
    if (it)
      it->setBackground(st == 1 ? QBrush(kRossoChiaro) : st == 2 ? QBrush(kGiallo) : QBrush());
  }
  Labpron->setText(QString::number(segnati));
  if (casuali_) casuali_->ControllaBande();
}

// Changes one number as asked by a click or key, keeping at most three fixed ones. The fixed
// numbers are counted before the change, the one being handled included. Numbers outside 1..90 are
// ignored.
void gestRidotti2::ImpostaNumeroQuadrante(int n, SceltaNumero modo) {
  if (n < 1 || n > 90) return;
  auto& st = numeri_[static_cast<size_t>(n)];
  int fisse = 0;
  for (int x = 1; x <= 90; ++x) fisse += numeri_[static_cast<size_t>(x)] == 2 ? 1 : 0;
  switch (modo) {
    case SceltaNumero::Gioca:
      st = 1;
      break;
    case SceltaNumero::AlternaGioca:
      st = st != 0 ? 0 : 1;
      break;
    case SceltaNumero::AlternaFissa:
      // A marked number, played or fixed, is first cleared; a second click then fixes it. A free
      // number stays free when three are already fixed.
      st = st != 0 ? 0 : (fisse < 3 ? 2 : 0);
      break;
    case SceltaNumero::Fissa:
      // Unlike the click, the key turns a played number straight into a fixed one. With three
      // already fixed it changes nothing, so a played number stays played.
      if (fisse < 3) st = 2;
      break;
    case SceltaNumero::Togli:
      st = 0;
      break;
  }
  MostraNumeriFinestra();
}

// Starts from the second element because slot 0 matches no number. The panels receive this count
// through the function given to them in the constructor.
int gestRidotti2::Fisse() const {
  return static_cast<int>(std::count(numeri_.begin() + 1, numeri_.end(), std::uint8_t{2}));
}

// Works on a copy of the board: index 0 draws the amount asked for in the panel, 1 adds and 2
// takes away. The copy goes back to numeri_ only when the chosen function reports a change, so a
// refused request or another index leaves the board as it was.
void gestRidotti2::commComputer_Click(int indice) {
  // Seeded with the current time in milliseconds, so that successive clicks normally draw
  // different numbers.
  Casuale caso(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  PronosticoBanco p{};
  for (int n = 1; n <= 90; ++n) p[static_cast<size_t>(n)] = numeri_[static_cast<size_t>(n)];
  bool cambiato = false;
  if (indice == 0)
    cambiato = PronosticoCasualeBanco(p, casuali_->Richiesti(), caso);
  else if (indice == 1)
    cambiato = AggiungiCasualeBanco(p, caso);
  else if (indice == 2)
    cambiato = TogliCasualeBanco(p, caso);
  if (!cambiato) return;
  for (int n = 1; n <= 90; ++n)
    numeri_[static_cast<size_t>(n)] = static_cast<std::uint8_t>(p[static_cast<size_t>(n)]);
  MostraNumeriFinestra();
}

// Fills the board from the archive's frequencies, using the three sliders of the bands. The
// current board is passed in as the starting point, and without frequencies it returns before
// touching anything.
void gestRidotti2::CommPron_Click() {
  const auto frequenze = ContaFrequenzeArchivio(s_, s_.ConcorsiInGioco);
  if (!frequenze) return;
  PronosticoBanco p{};
  for (int n = 1; n <= 90; ++n) p[static_cast<size_t>(n)] = numeri_[static_cast<size_t>(n)];
  // This board is 90 numbers wide: its medium band sits around the middle of them.
  PronosticoFrequenzeBanco(p, *frequenze, s_.ConcorsiInGioco, casuali_->Slider1[1]->value(),
                           casuali_->Slider1[2]->value(), casuali_->Slider1[3]->value(), 46);
  for (int n = 1; n <= 90; ++n)
    numeri_[static_cast<size_t>(n)] = static_cast<std::uint8_t>(p[static_cast<size_t>(n)]);
  MostraNumeriFinestra();
  MSFlexGrid3->setCurrentCell(0, 0);
}

void gestRidotti2::CalcSviluppo_Click(int indice) {
  if (indice != 13 && indice != 14) return;
  // "+" sets every number to 1, so fixed numbers become plain played ones; "-" clears fixed and
  // played alike.
  for (int n = 1; n <= 90; ++n) numeri_[static_cast<size_t>(n)] = indice == 13 ? 1 : 0;
  MostraNumeriFinestra();
}

// Collects what the window shows into one value, used both to write the state files and as the
// starting value handed to the functions that read them.
StatoGenerazione gestRidotti2::StatoAttuale() const {
  StatoGenerazione g;
  g.differenza = Text1->text().toStdString();
  g.nome = Text2->text().toStdString();
  g.filtro = filtro_;
  g.numeri = numeri_;
  g.perRidotto = perRidotto_;
  g.perRiga = perRiga_;
  for (int r = 0; r < RigheElenco(); ++r) {
    const QTableWidgetItem* it = MSFGestioneS->item(r, 0);
    // Read back from the text of the first column, one value per listed row, so it depends on the
    // list of the moment: the state must be taken before the rows are rebuilt.
    g.colonnaRichieste.push_back(
        it ? static_cast<std::int32_t>(ValoreIniziale(it->text().toStdString())) : 0);
  }
  return g;
}

// Copies a state that was read into board, requests and rows. With ultimo true the two text fields
// keep what they hold; with false they are taken from the state. The list must already be the one
// the state refers to, since the rows are matched by position.
void gestRidotti2::ApplicaStato(const StatoGenerazione& g, bool ultimo) {
  if (!ultimo) {
    Text1->setText(QString::fromStdString(g.differenza));
    Text2->setText(QString::fromStdString(g.nome));
  }
  numeri_ = g.numeri;
  for (size_t i = 1; i < perRidotto_.size(); ++i) {
    // Shorter tables in g count as zero from their end on, so the window's tables keep their size
    // whatever the length of those read.
    perRidotto_[i] = i < g.perRidotto.size() ? g.perRidotto[i] : 0;
    perRiga_[i] = i < g.perRiga.size() ? g.perRiga[i] : 0;
  }
  for (int r = 0; r < RigheElenco(); ++r) {
    QTableWidgetItem* it = MSFGestioneS->item(r, 0);
    const std::int32_t v = static_cast<size_t>(r) < g.colonnaRichieste.size()
                               ? g.colonnaRichieste[static_cast<size_t>(r)]
                               : 0;
    if (!it) continue;
    it->setText(v > 0 ? QString::number(v) : QStringLiteral("Stampa No"));
    it->setBackground(v > 0 ? QBrush(kCianoChiaro) : QBrush());
  }
  MostraNumeriFinestra();
  MostraTotali();
}

// Empties requests, generated systems and recorded document, leaving the board and the two text
// fields alone. It does not refresh the totals: callers run MostraTotali afterwards.
void gestRidotti2::AzzeraRichieste() {
  sistemini_.clear();
  sviluppati_.clear();
  std::fill(perRidotto_.begin(), perRidotto_.end(), 0);
  std::fill(perRiga_.begin(), perRiga_.end(), 0);
  for (int r = 0; r < RigheElenco(); ++r)
    if (QTableWidgetItem* it = MSFGestioneS->item(r, 0)) {
      it->setText(QStringLiteral("Stampa No"));
      it->setBackground(QBrush());
    }
  CombNomiS->clear();
  Command1[8]->hide();
  Command1[9]->hide();
  AzzeraDocumento();
}

// Moves the window from one filter to another. The old filter's state is written first, while
// filtro_, the requests and the rows still belong to it; only then are the filter changed, the
// requests cleared, the list rebuilt and the new filter's state applied. Changing filtro_ earlier
// would store the old requests in the new filter's file. Values other than 0 and 2 to 5 are
// ignored.
void gestRidotti2::OptRid_Click(int filtro) {
  if (filtro != 0 && (filtro < 2 || filtro > 5)) return;
  // List and board stay hidden while their content is replaced, and are shown again at the end; a
  // return added in between would leave them hidden.
  MSFGestioneS->hide();
  MSFlexGrid3->hide();
  if (!caricamento_) {
    StatoGenerazione g = StatoAttuale();
    SalvaStatoRidotti(s_, FileStatoFiltro(filtro_), TestoStatoFiltro(g));
  }
  filtro_ = filtro;
  AzzeraRichieste();
  ElencaRidottiAutomatici();
  StatoGenerazione g = StatoAttuale();
  std::string motivo;
  const EsitoStato e = LeggiStatoFiltro(s_, filtro_, g, RigheElenco(), &motivo);
  if (e == EsitoStato::Letto) {
    // When no state is read, the requests just cleared stay at zero, while the board and the texts
    // of the previous filter remain.
    ApplicaStato(g, false);
  } else if (e == EsitoStato::Danneggiato) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Ridotti Automatici:";
    a.righe = {"File = piramide/" + std::to_string(filtro_) + ".rid",
               "Il file di stato e' danneggiato:", motivo, "lo stato del filtro non viene letto."};
    MostraAvviso(s_, a);
  }
  MostraTotali();
  MSFGestioneS->show();
  MSFlexGrid3->show();
}

// Builds the requests from the listed rows, generates the systems, develops them and fills the
// list of names. It returns true only if at least one system was developed. When generation or
// development fails sistemini_ is emptied, so that no later step works on a partial result.
bool gestRidotti2::GeneraEVisualizza() {
  bool numero = false;
  // The whole text must be an integer: "3" is accepted, while "3a" or an empty field ends the
  // method with no message.
  const std::int64_t differenza = Text1->text().trimmed().toLongLong(&numero);
  if (!numero) return false;
  std::vector<RichiestaSistemini> richieste;
  for (int r = 0; r < RigheElenco(); ++r) {
    const VoceRidottoImmediato& v = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])];
    // The row must have a request of its own; the amount is then taken from the entry's count.
    const std::int32_t q =
        perRiga_[static_cast<size_t>(r) + 1] > 0 ? perRidotto_[static_cast<size_t>(v.voce)] : 0;
    // Rows are passed counted from 1. The code is cut to 13 characters: "R6N10F0G36V01     30  ",
    // the sample used for the column's width, becomes "R6N10F0G36V01".
    if (q > 0) richieste.push_back({r + 1, v.codice.substr(0, 13), q});
  }
  CombNomiS->clear();
  Command1[8]->hide();
  Command1[9]->hide();
  const GenerazioneSistemini g = GeneraSistemini(numeri_, richieste, differenza);
  sistemini_ = g.sistemini;
  sviluppati_.clear();
  if (g.esito != EsitoGenerazione::Riuscita) {
    // The sistemini accepted before the failure have no document: nothing is kept of them.
    sistemini_.clear();
    AvvisoGenerazione(s_, g.esito);
    return false;
  }
  if (!SviluppaSistemini(s_, sistemini_, richieste, Text2->text().toStdString(),
                         ColonneSchedinaInUso(s_), sviluppati_)) {
    sistemini_.clear();
    return false;
  }
  for (const SisteminoSviluppato& v : sviluppati_)
    CombNomiS->addItem(QString::fromStdString(v.nome));
  if (!sviluppati_.empty()) {
    // The slips are not recorded yet, so the reprint bars cannot be set from here;
    // RegistraDocumento calls SceltaSistemino again once they are.
    CombNomiS->setCurrentIndex(0);
    Command1[8]->show();
    Command1[9]->show();
  }
  return !sviluppati_.empty();
}

// Writes the generated systems under the name in Text2. A name refused by NomeSicuro ends it
// without a message, before any path is built from it.
void gestRidotti2::SalvaSistemini() {
  const std::string nome = Text2->text().toStdString();
  if (!NomeSicuro(nome)) return;
  std::error_code ec;
  // With ec an error while looking for the file counts as "not there" instead of throwing.
  if (std::filesystem::exists(FileSse(s_, nome), ec) && s_.avvisi &&
      !s_.avvisi->ChiediSiNo("Nome sistema = " + nome,
                             "File gia esistente  = " + nome + "\nSostituire il file?"))
    return;
  FileNonLeggibile nonLetto;
  // On failure AvvisoInsiemeNonLetto is tried first; the general message about the disk appears
  // only when it returns false, so the user does not see two warnings for one failure.
  if (!SalvaSisteminiGenerati(s_, nome, numeri_, &nonLetto) &&
      !AvvisoInsiemeNonLetto(s_, nonLetto)) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Nome sistema = " + nome;
    a.righe = {std::string(), "Il sistema non e' stato salvato:", "errore di scrittura sul disco.",
               std::string()};
    MostraAvviso(s_, a);
  }
}

// Common entry for the window's buttons, chosen by the code they were created with; the print
// group's buttons arrive here too.
void gestRidotti2::Command1_Click(int indice) {
  switch (indice) {
    case 0: {
      const bool mostra = Frame0->isHidden();
      Frame0->setVisible(mostra);
      Frame2->setVisible(mostra);
      if (mostra) casuali_->ControllaBande();
      break;
    }
    case 1:
      Frame0->hide();
      Frame2->hide();
      break;
    case 2:
      // Recording and printing process events as they run, so a second click could start another
      // command on the same data. Blocca(true) must therefore be matched by Blocca(false) on each
      // way out.
      Blocca(true);
      if (GeneraERegistra()) {
        // Reached after GeneraERegistra succeeds, which guarantees that anteprima_ exists.
        anteprima_->Preview.ShowPage(1);
        anteprima_->MostraDocumento();
        anteprima_->exec();
      }
      Blocca(false);
      break;
    case 3:
      Blocca(true);
      StampaSchedineSistemini();
      Blocca(false);
      break;
    case 4:
      Taratura();
      break;
    case 6:
      // With true it works on the drawn receipt only, when that mode is selected; the receipt's
      // settings window then opens in any case.
      StampaCedoline(true);
      {
        InposCedolina w(s_, false, this, SisteminoDaStampare(s_));
        w.exec();
      }
      break;
    case 7:
      Blocca(true);
      RistampaSchedine();
      Blocca(false);
      break;
    case 11:
      Blocca(true);
      StampaCedoline(false);
      Blocca(false);
      break;
    case 5:
      SalvaTaraturaFinestra();
      // 100 tells closeEvent to write the window's last state. "Annulla" closes with 0 and leaves
      // the state file as it was. The value must be set before close(), which runs closeEvent at
      // once.
      modoChiusura_ = 100;
      close();
      break;
    case 8:
      SalvaSistemini();
      break;
    case 9:
      ApriSpoglio(p_, false, SistemaSuiNumeri(s_, numeri_));
      break;
    case 10:
      AzzeraRichieste();
      AzzeraDocumento();
      MostraTotali();
      break;
    case 14:
      modoChiusura_ = 0;
      close();
      break;
    default:
      break;
  }
}

// Builds the print part: slip options, printer, commands, reprint range and progress row. It fills
// the member pointers that the other print methods use, and the settings in the state decide which
// groups are visible.
void gestRidotti2::CostruisciStampa(QVBoxLayout* destra) {
  // Two by two, so that the column beside the list stays narrow.
  auto* riga = new QGridLayout;
  auto* stampa = new QGroupBox(QStringLiteral("Stampa"), this);
  stampa->setObjectName(QStringLiteral("FrameS1"));
  auto* ls = new QVBoxLayout(stampa);
  OpVert = new QCheckBox(QStringLiteral("5 Colonne"), stampa);
  OpVert->setObjectName(QStringLiteral("OpVert"));
  ls->addWidget(OpVert);
  connect(OpVert, &QCheckBox::clicked, this, &gestRidotti2::OpVert_Click);
  riga->addWidget(stampa, 0, 0);

  auto* abbonamento = new QGroupBox(QStringLiteral("Abbonamento:"), this);
  abbonamento->setObjectName(QStringLiteral("FrameAbbonamento"));
  auto* la = new QVBoxLayout(abbonamento);
  la->addWidget(new QLabel(QStringLiteral("Per N° di concorsi:"), abbonamento));
  Combos = new QComboBox(abbonamento);
  Combos->setObjectName(QStringLiteral("Combos"));
  for (const char* v : {" 1", " 2", " 3", " 4", " 5", " 6", " 9", " 12", " 15"})
    Combos->addItem(QString::fromLatin1(v));
  la->addWidget(Combos);
  // Connected after the entries are added, so the first entry becoming current writes nothing. The
  // seventh entry, " 12" being the eighth, has index 6 and gives 7; the clamp turns the -1 of an
  // empty selection into 1.
  connect(Combos, &QComboBox::currentIndexChanged, this, [this](int i) {
    // 9, 12 and 15 contests are the boxes 7, 8 and 9.
    imp_.CodiceAbbonamento = std::clamp(i + 1, 1, 9);
  });
  riga->addWidget(abbonamento, 0, 2);

  auto* superStar = new QGroupBox(QStringLiteral("SuperStar"), this);
  superStar->setObjectName(QStringLiteral("FrameSuperStar"));
  auto* lx = new QVBoxLayout(superStar);
  CheckItaEst = new QCheckBox(QStringLiteral("Gioca SuperStar"), superStar);
  CheckItaEst->setObjectName(QStringLiteral("CheckItaEst"));
  ComSuperStar = new QPushButton(QStringLiteral("SuperStar"), superStar);
  ComSuperStar->setObjectName(QStringLiteral("ComSuperStar"));
  lx->addWidget(CheckItaEst);
  lx->addWidget(ComSuperStar);
  connect(CheckItaEst, &QCheckBox::clicked, this, &gestRidotti2::CheckItaEst_Click);
  connect(ComSuperStar, &QPushButton::clicked, this, &gestRidotti2::ComSuperStar_Click);
  riga->addWidget(superStar, 0, 1);

  auto* stampante = new QGroupBox(QStringLiteral("Stampante"), this);
  stampante->setObjectName(QStringLiteral("FrameS2"));
  auto* lp = new QGridLayout(stampante);
  Combo1 = new QComboBox(stampante);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  lp->addWidget(Combo1, 0, 0);
  lp->setColumnStretch(0, 1);
  ComPropieta = new QPushButton(QStringLiteral("Propietà."), stampante);
  ComPropieta->setObjectName(QStringLiteral("ComPropieta"));
  lp->addWidget(ComPropieta, 0, 1);
  auto* taratura = new QPushButton(QStringLiteral("Taratura Stamp."), stampante);
  taratura->setObjectName(QStringLiteral("Command1_4"));
  Command1[4] = taratura;
  lp->addWidget(taratura, 0, 2);
  connect(taratura, &QPushButton::clicked, this, [this] { Command1_Click(4); });
  // textActivated follows the user's choice alone, so refilling the list in ElencaStampanti does
  // not change the slip printer.
  connect(Combo1, &QComboBox::textActivated, this, [this](const QString& nome) {
    ScegliStampante(nome.toStdString());
    // The name is stored for the slips only if the printer really became the current one; a failed
    // selection leaves the previous choice.
    if (NomeStampanteCorrente() == nome) ScegliStampanteSchedine(s_, nome.toStdString());
  });
  connect(ComPropieta, &QPushButton::clicked, this, [this] {
    const std::string nome = s_.stampa.StampanteSchedine;
    if (!QString::fromStdString(nome).trimmed().isEmpty()) MostraProprietaStampante(this, nome);
  });
  // Three small groups in a row and the printer's in one line under them: two rows of groups
  // would push the print commands below a small screen.
  riga->addWidget(stampante, 1, 0, 1, 3);
  destra->addLayout(riga);

  auto* comandi = new QGroupBox(QStringLiteral("Stampa:"), this);
  comandi->setObjectName(QStringLiteral("FrameS8"));
  auto* lc = new QVBoxLayout(comandi);
  auto* gruppo = new QButtonGroup(this);
  const char* modi[3] = {"Solo Schedine", "Stampa Cedolina", "Cedolina Carta"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromLatin1(modi[i]), comandi);
    o->setObjectName(QStringLiteral("OpCedola%1").arg(i));
    OpCedola[static_cast<size_t>(i)] = o;
    gruppo->addButton(o);
    lc->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] { OpCedola_Click(i); });
  }
  struct Pulsante {
    int indice;
    const char* testo;
    const char* suggerimento;
  };
  for (const Pulsante& b : {Pulsante{3, "Stampa Schedine", "  Stampa Schedine  "},
                            Pulsante{11, "Stampa cedoline", "  Stampa delle Cedoline  "},
                            Pulsante{6, "Imposta Cedolina", ""}}) {
    auto* p = new QPushButton(QString::fromLatin1(b.testo), comandi);
    p->setObjectName(QStringLiteral("Command1_%1").arg(b.indice));
    p->setToolTip(QString::fromLatin1(b.suggerimento));
    Command1[static_cast<size_t>(b.indice)] = p;
    const int i = b.indice;
    connect(p, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    lc->addWidget(p);
  }
  auto* rigaStampa = new QHBoxLayout;
  rigaStampa->addWidget(comandi);

  auto* ristampa = new QGroupBox(QStringLiteral("Ristampa Schedine:"), this);
  ristampa->setObjectName(QStringLiteral("FrameS0"));
  auto* lr = new QGridLayout(ristampa);
  const char* etichette[2] = {"Stampa dal  N°", "al N°"};
  // Slots 5 and 6 are the first and the last slip to reprint. Both ranges stay at 0 until a
  // document is recorded and SceltaSistemino sets them.
  for (int i = 5; i <= 6; ++i) {
    const auto k = static_cast<size_t>(i);
    lr->addWidget(new QLabel(QString::fromUtf8(etichette[i - 5]), ristampa), i - 5, 0);
    HScrollOrizz[k] = new QScrollBar(Qt::Horizontal, ristampa);
    HScrollOrizz[k]->setObjectName(QStringLiteral("HScrollOrizz%1").arg(i));
    HScrollOrizz[k]->setRange(0, 0);
    HScrollOrizz[k]->setMinimumWidth(120);
    // A scroll bar does not normally take focus from clicks and Tab. It must here, because
    // eventFilter puts the range in order when a bar loses focus.
    HScrollOrizz[k]->setFocusPolicy(Qt::StrongFocus);
    HScrollOrizz[k]->installEventFilter(this);
    lr->addWidget(HScrollOrizz[k], i - 5, 1);
    Textboxx[k] = new QLabel(QStringLiteral(" 0"), ristampa);
    Textboxx[k]->setObjectName(QStringLiteral("Textboxx%1").arg(i));
    Textboxx[k]->setMinimumWidth(40);
    lr->addWidget(Textboxx[k], i - 5, 2);
    connect(HScrollOrizz[k], &QScrollBar::valueChanged, this,
            [this, k](int v) { Textboxx[k]->setText(Str(v)); });
  }
  auto* dallaAlla = new QPushButton(QStringLiteral("Stampa dalla alla"), ristampa);
  dallaAlla->setObjectName(QStringLiteral("Command1_7"));
  Command1[7] = dallaAlla;
  connect(dallaAlla, &QPushButton::clicked, this, [this] { Command1_Click(7); });
  lr->addWidget(dallaAlla, 2, 0, 1, 3);
  connect(CombNomiS, &QComboBox::currentIndexChanged, this, &gestRidotti2::SceltaSistemino);
  rigaStampa->addWidget(ristampa, 1);
  destra->addLayout(rigaStampa);

  FrameStampa = new QGroupBox(QStringLiteral("Stampa del sistema"), this);
  FrameStampa->setObjectName(QStringLiteral("FrameS4"));
  auto* lf = new QHBoxLayout(FrameStampa);
  for (int i = 0; i < 2; ++i) {
    TextSched[static_cast<size_t>(i)] = new QLabel(FrameStampa);
    TextSched[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TextSched%1").arg(i));
    TextSched[static_cast<size_t>(i)]->setMinimumWidth(60);
  }
  lf->addWidget(new QLabel(QStringLiteral("Schedine:"), FrameStampa));
  lf->addWidget(TextSched[0]);
  lf->addWidget(new QLabel(QStringLiteral("Stampate:"), FrameStampa));
  lf->addWidget(TextSched[1]);
  PulsanteGiu = new QPushButton(QStringLiteral("Annulla Stampa "), FrameStampa);
  PulsanteGiu->setObjectName(QStringLiteral("PulsanteGiu3"));
  lf->addWidget(PulsanteGiu);
  // Just raises a flag. The recording callback and the page loop read it between one step and the
  // next, so the step in progress is finished first.
  connect(PulsanteGiu, &QPushButton::clicked, this, [this] { stampaInterrotta_ = true; });
  FrameStampa->hide();
  destra->addWidget(FrameStampa);
  Command1[6]->hide();
  Command1[11]->hide();
  // The printer's own calibration has no five-column slip, no subscription box and no
  // extra-number panel.
  ComSuperStar->hide();
  if (s_.opzioni.TaraturaStampante == 1) {
    stampa->hide();
    abbonamento->hide();
    superStar->hide();
  } else if (s_.esecuzione.GiocoExtra == 2) {
    // setChecked does not emit clicked, so CheckItaEst_Click does not run: the choice is already
    // in the state, and the button has to be shown by hand.
    CheckItaEst->setChecked(true);
    ComSuperStar->show();
  }
}

void gestRidotti2::OpVert_Click() {
  SalvaTaraturaFinestra();
  // The calibration again, as just written; the receipt mode and options stay the window's.
  OpzioniSchedine opzioni = imp_.opzioni;
  // opzioni is a copy meant to be discarded: CaricaTaratura writes into it, while imp_.taratura is
  // really updated.
  CaricaTaratura(s_, opzioni, imp_.taratura);
}

void gestRidotti2::CheckItaEst_Click(bool spuntata) {
  // The state must change before CambioSuperStar, which works out the shown costs from it.
  ScegliGiocoExtra(s_, spuntata);
  ComSuperStar->setVisible(spuntata);
  CambioSuperStar();
}

void gestRidotti2::ComSuperStar_Click() {
  // Copies taken before the dialog opens. If nothing differs afterwards the recorded document
  // stays valid and is not thrown away.
  const auto scelti = s_.stampa.SceltaNumeriExtra;
  const auto quanti = s_.esecuzione.NumeriExtra;
  ImSuperStar(s_, this).exec();
  if (scelti != s_.stampa.SceltaNumeriExtra || quanti != s_.esecuzione.NumeriExtra)
    CambioSuperStar();
}

void gestRidotti2::CambioSuperStar() {
  // The prices follow the choice.
  MostraCosti();
  // Recorded slips and receipts priced without the new extra numbers are not printed: the next
  // print records them again.
  if (!schedine_.empty()) AzzeraDocumento();
}

// Reads options and calibration into imp_ and brings the receipt buttons into line. The
// constructor uses it on opening, Taratura after the calibration window.
void gestRidotti2::CaricaTaraturaFinestra() {
  CaricaTaratura(s_, imp_.opzioni, imp_.taratura);
  // A stored value outside 0..2 is brought to the nearest mode, since it becomes an index in
  // OpCedola.
  const int modo = std::clamp(imp_.opzioni.OpzioneCedolina, 0, 2);
  OpCedola[static_cast<size_t>(modo)]->setChecked(true);
  // Called by hand because setChecked does not emit clicked; it also shows or hides the receipt
  // commands for the mode.
  OpCedola_Click(modo);
  // Set after the loading, which would otherwise overwrite it.
  imp_.opzioni.StampaNumeroSchedina = 1;
}

void gestRidotti2::SalvaTaraturaFinestra() { SalvaTaratura(s_, imp_.opzioni, imp_.taratura); }

void gestRidotti2::ElencaStampanti() {
  Combo1->clear();
  Combo1->addItems(gui::ElencoStampanti());
  // The first printer is offered as default before the lookup below, which reads the stored name.
  // If that name is not in the list findText gives -1 and the box shows no selection.
  if (Combo1->count() > 0) StampanteSchedinePredefinita(s_, Combo1->itemText(0).toStdString());
  Combo1->setCurrentIndex(Combo1->findText(QString::fromStdString(s_.stampa.StampanteSchedine)));
}

void gestRidotti2::OpCedola_Click(int indice) {
  if (indice < 0 || indice > 2) return;
  imp_.opzioni.OpzioneCedolina = indice;
  Command1[6]->setVisible(indice == 2);
  // Printing receipts needs a mode that has them and a recorded document. As this depends on
  // schedine_, RegistraDocumento calls the method again after filling it.
  Command1[11]->setVisible(indice != 0 && !schedine_.empty());
}

void gestRidotti2::Blocca(bool bloccata) {
  // Only the groups directly in the window are switched, since their content follows them.
  // FrameStampa is left out so that "Annulla Stampa " can still be clicked during the work.
  for (QWidget* w : findChildren<QGroupBox*>())
    if (w != FrameStampa && w->parentWidget() == this) w->setEnabled(!bloccata);
  for (int i : {2, 3, 4, 5, 6, 8, 9, 10, 11})
    if (Command1[static_cast<size_t>(i)]) Command1[static_cast<size_t>(i)]->setEnabled(!bloccata);
  MSFGestioneS->setEnabled(!bloccata);
}

// Drops slips and preview together: schedine_ holds counts that refer to the pages of that
// preview, and its being empty tells the other methods that there is no document. The generated
// systems stay.
void gestRidotti2::AzzeraDocumento() {
  schedine_.clear();
  anteprima_.reset();
  if (!HScrollOrizz[5]) return;
  for (int i : {6, 5}) {
    HScrollOrizz[static_cast<size_t>(i)]->setRange(0, 0);
    HScrollOrizz[static_cast<size_t>(i)]->setValue(0);
  }
  Command1[11]->hide();
}

// Records the systems produced by GeneraEVisualizza, which must have succeeded just before, in a
// new preview. On success schedine_ holds one count per system, in the order of the names' list.
// If the document cannot start, it returns false with schedine_ still empty, as GeneraERegistra
// left it.
bool gestRidotti2::RegistraDocumento() {
  anteprima_ = std::make_unique<frm_PrinterPreview>(s_, this);
  cPrinterPreview& doc = anteprima_->Preview;
  doc.Orientation(1);
  if (!doc.StartDoc(s_)) return false;
  PreparaDocumentoSchedine(doc);
  stampaInterrotta_ = false;
  FrameStampa->show();
  const DocumentoSistemini d =
      RegistraSistemini(s_, sistemini_, sviluppati_, imp_, doc, [this](std::int32_t n) {
        TextSched[1]->setText(Str(n));
        // Lets a click on "Annulla Stampa " through and repaints the counter; without it the flag
        // returned below could not change during the recording.
        QApplication::processEvents();
        return stampaInterrotta_;
      });
  doc.EndDoc();
  doc.ShowReport();
  FrameStampa->hide();
  if (d.fermato) {
    // A run stopped half-way is not kept: nothing of it can be printed.
    AzzeraRichieste();
    MostraTotali();
    return false;
  }
  // Set before the two calls below, which both read it: the first shows the receipt command, the
  // second gives the bars the range of the selected system.
  schedine_ = d.schedine;
  OpCedola_Click(imp_.opzioni.OpzioneCedolina);
  SceltaSistemino(CombNomiS->currentIndex());
  return true;
}

// The old document goes first, so a failure at either step leaves none instead of one that does
// not match the requests. Recording starts only if the generation succeeded.
bool gestRidotti2::GeneraERegistra() {
  AzzeraDocumento();
  return GeneraEVisualizza() && RegistraDocumento();
}

// Sets the reprint bars to the slips of the chosen system: with 4 slips both run from 1 to 4 and
// propose 1 to 4. With no selection, or before a document is recorded, both stay at 0.
void gestRidotti2::SceltaSistemino(int indice) {
  if (!HScrollOrizz[5]) return;
  const std::int32_t n = indice >= 0 && static_cast<size_t>(indice) < schedine_.size()
                             ? schedine_[static_cast<size_t>(indice)]
                             : 0;
  // The range comes before the values, because a bar limits what it is given to its current range.
  for (int i : {5, 6}) HScrollOrizz[static_cast<size_t>(i)]->setRange(n > 0 ? 1 : 0, n);
  HScrollOrizz[5]->setValue(n > 0 ? 1 : 0);
  HScrollOrizz[6]->setValue(n);
}

// Sends the given pages of the preview to the printer and shows the progress. It returns false
// with no preview, no pages or a failed page; a stop by the user still returns true, so 5 pages
// printed out of 12 do not count as an error.
bool gestRidotti2::StampaPagine(const std::vector<std::int32_t>& pagine) {
  if (!anteprima_ || pagine.empty()) return false;
  FrameStampa->show();
  stampaInterrotta_ = false;
  TextSched[0]->setText(Str(static_cast<std::int64_t>(pagine.size())));
  bool ok = true;
  std::int32_t stampate = 0;
  // One page at a time, so that "Annulla Stampa " is seen between two pages.
  for (std::int32_t p : pagine) {
    QApplication::processEvents();
    if (stampaInterrotta_) break;
    if (!anteprima_->Preview.StampaPagine(s_, this, p, p)) {
      ok = false;
      break;
    }
    TextSched[1]->setText(Str(++stampate));
  }
  FrameStampa->hide();
  return ok;
}

void gestRidotti2::StampaSchedineSistemini() {
  // First of all, since the question that follows names the printer that is current at that point.
  ScegliStampante(s_.stampa.StampanteSchedine);
  if (!ChiediSchedineInserite(s_, NomeStampanteCorrente().toStdString())) return;
  // A document already recorded is printed again as it is; generation starts only when there is
  // none, and a failure there ends the command.
  if (schedine_.empty() && !GeneraERegistra()) return;
  StampaPagine(PagineSchedineSistemini(schedine_));
}

// Prints the receipts in the selected mode. Mode 1 sends the receipt pages already in the document
// and does nothing with soloImposta; mode 2 passes through the drawn receipt's window; mode 0
// stops after choosing the printer. Both printing modes ask for confirmation first.
void gestRidotti2::StampaCedoline(bool soloImposta) {
  ScegliStampante(s_.stampa.StampanteSchedine);
  const int modo = imp_.opzioni.OpzioneCedolina;
  Avviso a;
  a.codice = 105;
  a.titolo = "Stampante in corso... " + NomeStampanteCorrente().toStdString();
  if (modo == 1 && !soloImposta) {
    a.righe = {std::string(), "Stampa delle solo cedoline..",
               "Premere 'Sì' Per Procedere con la Stampa.:", std::string()};
    if (MostraAvviso(s_, a) == 1) StampaPagine(PagineCedoleSistemini(schedine_));
    return;
  }
  if (modo != 2) return;
  a.righe = {std::string(), "Stampa delle solo cedoline con disegno.",
             "Premere 'Sì' Per Procedere con la Stampa.:", std::string()};
  if (MostraAvviso(s_, a) != 1) return;
  // Read once, so that date and time come from the same instant and are equal on the receipts of
  // one run.
  const QDateTime ora = QDateTime::currentDateTime();
  const std::string giorno = DataBreve(ora.date()),
                    tempo =
                        QLocale().toString(ora.time(), QStringLiteral("HH:mm:ss")).toStdString();
  // Only the sistemini recorded in the document: receipt and slips go together.
  const std::size_t scritte = StampaCedoleSistemini(
      s_, sistemini_, sviluppati_, schedine_.size(), giorno, tempo, soloImposta, [this] {
        InposCedolina w(s_, true, this, SisteminoDaStampare(s_));
        return w.Stampata();
      });
  // After a soloImposta run that wrote something the current printer is left as it is; otherwise
  // the slip printer is selected again.
  if (soloImposta && scritte > 0) return;
  ScegliStampante(s_.stampa.StampanteSchedine);
}

void gestRidotti2::RistampaSchedine() {
  if (!ChiediSchedineInserite(s_, NomeStampanteCorrente().toStdString())) return;
  // The bars count slips within the selected system, from 1, and PagineRistampa turns them into
  // pages of the whole document using schedine_. The list index is raised by 1 because systems are
  // counted from 1 there.
  const std::vector<std::int32_t> pagine = PagineRistampa(
      schedine_, CombNomiS->currentIndex() + 1, HScrollOrizz[5]->value(), HScrollOrizz[6]->value());
  StampaPagine(pagine);
}

// The recorded document was laid out with the old calibration, so it is dropped. The window's
// values are saved before the calibration window opens and read again afterwards; in another order
// one side would overwrite the other's changes.
void gestRidotti2::Taratura() {
  AzzeraDocumento();
  SalvaTaraturaFinestra();
  p_.Comandi().ApriFinestra(comando::TaraturaStampante, this);
  CaricaTaraturaFinestra();
}

bool gestRidotti2::eventFilter(QObject* o, QEvent* e) {
  // Leaving either bar never leaves the range reversed.
  if (e->type() == QEvent::FocusOut && HScrollOrizz[5] &&
      (o == HScrollOrizz[5] || o == HScrollOrizz[6])) {
    // The bar just left wins and the other follows: with 8 and 5, leaving the first moves the last
    // to 8, leaving the last moves the first to 5.
    if (HScrollOrizz[6]->value() < HScrollOrizz[5]->value()) {
      if (o == HScrollOrizz[5])
        HScrollOrizz[6]->setValue(HScrollOrizz[5]->value());
      else
        HScrollOrizz[5]->setValue(HScrollOrizz[6]->value());
    }
  }
  if (o == MSFGestioneS->viewport() && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = MSFGestioneS->indexAt(m->position().toPoint());
    if (i.isValid() && i.column() == 0) {
      MSFGestioneS->setCurrentCell(i.row(), 0);
      // In the first column the right button takes one request away, other buttons add one.
      // Releases elsewhere go on to the table.
      CambiaRichiesta(i.row(), m->button() == Qt::RightButton ? -1 : 1);
      return true;
    }
    return false;
  }
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int r = MSFGestioneS->currentRow();
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space ||
        k->key() == Qt::Key_Plus) {
      // Returning true matters for Enter, which would otherwise go on to the dialog and could
      // press its default button.
      CambiaRichiesta(r, 1);
      return true;
    }
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Minus) {
      CambiaRichiesta(r, -1);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// Position and, after "Chiudi", the last state are written first. The values taken at opening are
// then passed to ChiudiRidottiAutomatici however the window was closed. StatoAttuale reads the
// widgets, so it must run while they still exist.
void gestRidotti2::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  if (modoChiusura_ == 100)
    SalvaStatoRidotti(s_, kFileUltimoStato, TestoStatoGenerazione(StatoAttuale()));
  ChiudiRidottiAutomatici(s_, statoIniziale_, nomeIniziale_, giocoExtraIniziale_);
  QDialog::closeEvent(e);
}

void ApriRidottiAutomatici(FinestraPrincipale& principale) {
  // A new window for each opening, alive until exec() returns; what carries over to the next one
  // is what was written to the state and its files.
  gestRidotti2 w(principale);
  w.exec();
}

}  // namespace zef::gui
