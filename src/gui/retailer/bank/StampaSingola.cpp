#include "gui/retailer/bank/StampaSingola.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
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
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/printing/ErroriStampa.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/retailer/bank/SalvaBanco.h"
#include "core/retailer/bank/SpoglioBanco.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/forecast/PannelliCasuali.h"
#include "gui/platform/DataBreve.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/PaginaNascosta.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/printing/tabulation/StampaTab.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/GestioneSalva.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 109;  // 110 holds the top edge

const QColor kNeroC(0, 0, 0), kRossoC(255, 0, 0), kGialloC(255, 255, 0), kGrigioC(128, 128, 128),
    kCianoC(0, 255, 255), kBiancoC(255, 255, 255);

QString Stampa(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

QScrollBar* Barra(QWidget* genitore, const QString& nome, int minimo, int massimo) {
  auto* b = new QScrollBar(Qt::Horizontal, genitore);
  b->setObjectName(nome);
  b->setRange(minimo, massimo);
  b->setMinimumWidth(120);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

QLabel* Etichetta(QWidget* genitore, const QString& nome) {
  auto* l = new QLabel(genitore);
  l->setObjectName(nome);
  l->setMinimumWidth(70);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

QTableWidget* Griglia(QWidget* genitore, const QString& nome, int righe, int colonne) {
  auto* g = GrigliaElenco(genitore, {.nome = nome,
                                     .righe = righe,
                                     .colonne = colonne,
                                     .testata = true,
                                     .selezione = QAbstractItemView::SingleSelection});
  CreaCelle(g);
  return g;
}

// A 9 x 10 board of the numbers 1..90, or of empty cells.
QTableWidget* Tabellone(QWidget* genitore, const QString& nome, bool numeri, QObject* filtro) {
  QTableWidget* g =
      CreaTabelloneNumeri(genitore, nome, 9, 10, 28, 20, numeri ? 90 : 0, filtro, true);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return g;
}

AzioneQuadrante AzioneDi(SceltaNumero s) {
  switch (s) {
    case SceltaNumero::AlternaGioca:
      return AzioneQuadrante::Sinistro;
    case SceltaNumero::AlternaFissa:
      return AzioneQuadrante::Destro;
    case SceltaNumero::Gioca:
      return AzioneQuadrante::Gioca;
    case SceltaNumero::Fissa:
      return AzioneQuadrante::Fissa;
    case SceltaNumero::Togli:
      break;
  }
  return AzioneQuadrante::Togli;
}

}  // namespace

RegoleTabellone StampaSingola::RegoleBanco(bool fissaAvanza) {
  // Every button but the left fixes (the bonus on the drawn numbers); keys with no text are the
  // board's own arrows.
  return {.clicFissa = ~Qt::MouseButtons(Qt::LeftButton),
          .clicGioca = Qt::LeftButton,
          .avanzaDopoFissa = fissaAvanza,
          .altri = AltriTasti::SenzaTestoPassano};
}

void StampaSingola::Cella(QTableWidget* g, int r, int c, const QString& t) {
  QTableWidgetItem* it = g->item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignCenter);
    g->setItem(r, c, it);
  }
  it->setText(t);
}

namespace {

QString Testo(const QTableWidget* g, int r, int c) {
  const QTableWidgetItem* it = g->item(r, c);
  return it ? it->text() : QString();
}

void Colora(QTableWidget* g, int numero, const QColor& sfondo) {
  QTableWidgetItem* it = g->item((numero - 1) / 10, (numero - 1) % 10);
  it->setBackground(sfondo);
  it->setForeground(sfondo == kNeroC || sfondo == kGrigioC ? kBiancoC : kNeroC);
}

}  // namespace

StampaSingola::StampaSingola(Stato& stato, QWidget* parent)
    : QDialog(parent),
      s_(stato),
      caso_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("StampaSingola"));
  setWindowTitle(QStringLiteral("Generazione Schedine e Sistemi da Banco:"));
  setModal(true);
  auto* radice = new QVBoxLayout(this);
  Frame3 = new QWidget(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  Frame5 = new QWidget(this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  FramSpoglio = new QGroupBox(QStringLiteral("Spoglio:"), this);
  FramSpoglio->setObjectName(QStringLiteral("FramSpoglio"));
  radice->addWidget(Frame3);
  radice->addWidget(Frame5);
  radice->addWidget(FramSpoglio);
  // The progress frame shown over the pages while a run or a print goes on.
  FrameS[13] = new QGroupBox(this);
  FrameS[13]->setObjectName(QStringLiteral("FrameS13"));
  auto* lp = new QHBoxLayout(FrameS[13]);
  Lab[0] = new QLabel(QStringLiteral("Stampa del  sistema"), FrameS[13]);
  Lab[1] = new QLabel(FrameS[13]);
  Lab[1]->setObjectName(QStringLiteral("Lab1"));
  TextSched[0] = Etichetta(FrameS[13], QStringLiteral("TextSched0"));
  TextSched[1] = Etichetta(FrameS[13], QStringLiteral("TextSched1"));
  StampaInterrotta = new QPushButton(QStringLiteral("Annulla Stampa "), FrameS[13]);
  StampaInterrotta->setObjectName(QStringLiteral("StampaInterrotta"));
  for (QWidget* w : std::initializer_list<QWidget*>{Lab[0], Lab[1], TextSched[0], TextSched[1],
                                                    StampaInterrotta})
    lp->addWidget(w);
  radice->addWidget(FrameS[13]);
  FrameS[13]->hide();
  connect(StampaInterrotta, &QPushButton::clicked, this, [this] {
    s_.stampa.corsa.StampaAnnullata = 1;
    s_.stampa.corsa.ArrestoStampa = 1;
  });

  CostruisciGenerazione();
  CostruisciElenco();
  CostruisciSpoglio();

  // Loading, in the order the window always did it.
  RipristinaPosizione(*this, s_, kPosizione);
  {
    const QSignalBlocker b1(HScrNumSched);
    HScrNumSched->setValue(1);
  }
  for (QScrollBar* b : {HScrCostoFisso, HScrollOrizz[0], HScrollOrizz[1], HScrNumSched}) {
    b->setValue(2);
    b->setValue(1);
  }
  TextRidotto->setText(Stampa(HScrRidotto->value()));
  for (int i = 0; i < 2; ++i)
    TextboxRid[static_cast<std::size_t>(i)]->setText(
        Stampa(HScrollOrizRid[static_cast<std::size_t>(i)]->value()));
  Quotes->setText(Stampa(1));
  s_.stampa.corsa.SistemaInStampa.clear();
  ImpostaGriglieBanco();
  LeggiPronosticoFinestra(s_, pronostico_);
  MostraPronostico();
  // The slip settings and the printers.
  OpzioniSchedine o;
  CaricaTaratura(s_, o, schedine_.taratura);
  schedine_.StampaProgressivo = o.StampaNumeroSchedina != 0 ? 1 : 0;
  schedine_.TonoSegni = o.ColoreMarche == 0 ? 1 : o.ColoreMarche;
  opzioneStampa_ = std::clamp(o.OpzioneCedolina, 0, 2);
  NumProgressivo->setChecked(schedine_.StampaProgressivo == 1);
  schedine_.PannelliPerSchedina = PannelliPerSchedina(s_);
  {
    const QSignalBlocker b(Combo1);
    Combo1->addItems(ElencoStampanti());
    if (Combo1->count() > 0) StampanteSchedinePredefinita(s_, Combo1->itemText(0).toStdString());
    Combo1->setCurrentIndex(Combo1->findText(QString::fromStdString(s_.stampa.StampanteSchedine)));
  }
  LeggiNumeroProgressivo(s_, s_.opzioni.NumeroConcorso);
  MSFlexGrid3->setCurrentCell(3, 3);
  MostraPagina(1);
  ComRitorna->setEnabled(false);
  resize(Pixel(14400), Pixel(9600));
}

StampaSingola::~StampaSingola() = default;

void StampaSingola::CostruisciGenerazione() {
  auto* g = new QGridLayout(Frame3);
  TabStrip1 = new QTabBar(Frame3);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  for (const char* t :
       {"Schedine Singole", "Sistemi Ridotti", "Sistemi Ortogonali", "Sistemi Integrali"})
    TabStrip1->addTab(QString::fromUtf8(t));
  g->addWidget(TabStrip1, 0, 0, 1, 3);

  auto* sinistra = new QVBoxLayout;
  // Single slips: the cost.
  Frame4 = new QGroupBox(Frame3);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* l4 = new QGridLayout(Frame4);
  OptCosto[0] = new QRadioButton(QStringLiteral("Costo Fisso:"), Frame4);
  OptCosto[1] = new QRadioButton(QStringLiteral("Costo Min Max:"), Frame4);
  OptCosto[0]->setChecked(true);
  l4->addWidget(OptCosto[0], 0, 0);
  l4->addWidget(OptCosto[1], 0, 1);
  FrameCostoFisso = new QGroupBox(QStringLiteral("Costo di ogni Schedina:"), Frame4);
  auto* lcf = new QHBoxLayout(FrameCostoFisso);
  HScrCostoFisso = Barra(FrameCostoFisso, QStringLiteral("HScrCostoFisso"), 1, 37);
  TexCostoFisso = Etichetta(FrameCostoFisso, QStringLiteral("TexCostoFisso"));
  lcf->addWidget(HScrCostoFisso);
  lcf->addWidget(TexCostoFisso);
  l4->addWidget(FrameCostoFisso, 1, 0, 1, 2);
  FrameCostoMinMax = new QGroupBox(QStringLiteral("Costo di ogni Schedina Min. Max.:"), Frame4);
  auto* lcm = new QGridLayout(FrameCostoMinMax);
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    HScrollOrizz[k] = Barra(FrameCostoMinMax, QStringLiteral("HScrollOrizz%1").arg(i), 1, 37);
    Textboxx[k] = Etichetta(FrameCostoMinMax, QStringLiteral("Textboxx%1").arg(i));
    lcm->addWidget(
        new QLabel(i == 0 ? QStringLiteral("Min:") : QStringLiteral("Max:"), FrameCostoMinMax), i,
        0);
    lcm->addWidget(HScrollOrizz[k], i, 1);
    lcm->addWidget(Textboxx[k], i, 2);
  }
  l4->addWidget(FrameCostoMinMax, 2, 0, 1, 2);
  FrameCostoMinMax->setEnabled(false);
  sinistra->addWidget(Frame4);
  // Systems: the numbers.
  Frame2 = new QGroupBox(Frame3);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* l2 = new QGridLayout(Frame2);
  OptNumeri[0] = new QRadioButton(QStringLiteral("Quantita Numeri:"), Frame2);
  OptNumeri[1] = new QRadioButton(QStringLiteral("Quantita di Numeri Min Max:"), Frame2);
  OptNumeri[0]->setChecked(true);
  l2->addWidget(OptNumeri[0], 0, 0);
  l2->addWidget(OptNumeri[1], 0, 1);
  FrameNumeri = new QGroupBox(QStringLiteral("Numeri in ogni Sistema:"), Frame2);
  auto* ln = new QHBoxLayout(FrameNumeri);
  HScrRidotto = Barra(FrameNumeri, QStringLiteral("HScrRidotto"), 9, 90);
  TextRidotto = Etichetta(FrameNumeri, QStringLiteral("TextRidotto"));
  ln->addWidget(HScrRidotto);
  ln->addWidget(TextRidotto);
  l2->addWidget(FrameNumeri, 1, 0, 1, 2);
  FrameNumeriMinMax = new QGroupBox(QStringLiteral("Numeri in ogni Sistema Min. Max.:"), Frame2);
  auto* lnm = new QGridLayout(FrameNumeriMinMax);
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    HScrollOrizRid[k] = Barra(FrameNumeriMinMax, QStringLiteral("HScrollOrizRid%1").arg(i), 9, 90);
    TextboxRid[k] = Etichetta(FrameNumeriMinMax, QStringLiteral("TextboxRid%1").arg(i));
    lnm->addWidget(
        new QLabel(i == 0 ? QStringLiteral("Min:") : QStringLiteral("Max:"), FrameNumeriMinMax), i,
        0);
    lnm->addWidget(HScrollOrizRid[k], i, 1);
    lnm->addWidget(TextboxRid[k], i, 2);
  }
  l2->addWidget(FrameNumeriMinMax, 2, 0, 1, 2);
  FrameNumeriMinMax->setEnabled(false);
  sinistra->addWidget(Frame2);
  FrameSRidInt = new QGroupBox(QStringLiteral("Tipo di Sistema:"), Frame3);
  FrameSRidInt->setObjectName(QStringLiteral("FrameSRidInt"));
  auto* lr = new QHBoxLayout(FrameSRidInt);
  const char* garanzie[3] = {"Garanzia Cinque", "Garanzia Quattro", "Garanzia Tre"};
  for (int i = 0; i < 3; ++i) {
    OptRidotto[static_cast<std::size_t>(i)] =
        new QRadioButton(QString::fromUtf8(garanzie[i]), FrameSRidInt);
    OptRidotto[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptRidotto%1").arg(i));
    lr->addWidget(OptRidotto[static_cast<std::size_t>(i)]);
  }
  OptRidotto[0]->setChecked(true);
  sinistra->addWidget(FrameSRidInt);
  auto* quote = new QGroupBox(QStringLiteral("Dividi in Quote:"), Frame3);
  auto* lq = new QHBoxLayout(quote);
  HScrQuoteS = Barra(quote, QStringLiteral("HScrQuoteS"), 1, 1000);
  Quotes = Etichetta(quote, QStringLiteral("Quotes"));
  lq->addWidget(HScrQuoteS);
  lq->addWidget(Quotes);
  sinistra->addWidget(quote);
  FrameS[0] = new QGroupBox(QStringLiteral("Schedine da Generare"), Frame3);
  FrameS[0]->setObjectName(QStringLiteral("FrameS0"));
  auto* l0 = new QHBoxLayout(FrameS[0]);
  HScrNumSched = Barra(FrameS[0], QStringLiteral("HScrNumSched"), 1, 100);
  TexNumSched = Etichetta(FrameS[0], QStringLiteral("TexNumSched"));
  l0->addWidget(HScrNumSched);
  l0->addWidget(TexNumSched);
  sinistra->addWidget(FrameS[0]);
  sinistra->addStretch();
  g->addLayout(sinistra, 1, 0, 2, 1);

  // The forecast quadrant with its two shortcuts.
  FramPR = new QGroupBox(QStringLiteral("Pronostico:"), Frame3);
  FramPR->setObjectName(QStringLiteral("FramPR"));
  auto* lpr = new QHBoxLayout(FramPR);
  MSFlexGrid3 = Tabellone(FramPR, QStringLiteral("MSFlexGrid3"), true, nullptr);
  TastiTabellone(
      MSFlexGrid3,
      [this](int n, SceltaNumero scelta) { AggiornaCellaPronostico(n, AzioneDi(scelta)); },
      RegoleBanco(true));
  lpr->addWidget(MSFlexGrid3);
  auto* scorciatoie = new QVBoxLayout;
  for (int i : {4, 5}) {
    auto* b = new QPushButton(i == 4 ? QStringLiteral("Tutti") : QStringLiteral("Nessuno"), FramPR);
    b->setObjectName(QStringLiteral("CommSpoEsci%1").arg(i));
    b->setToolTip(i == 4 ? QStringLiteral(" Tutti i numeri in gioco ")
                         : QStringLiteral(" Pronostico vuoto "));
    b->setFixedWidth(90);
    CommSpoEsci[static_cast<std::size_t>(i)] = b;
    scorciatoie->addWidget(b);
  }
  scorciatoie->addStretch();
  lpr->addLayout(scorciatoie);
  lpr->addStretch();
  g->addWidget(FramPR, 1, 1, 1, 2);

  casuali_ = std::make_unique<PannelliCasuali>(
      Frame3, QStringLiteral("Seleziona colonne dall'archivio:"),
      [this](int i) { commComputer_Click(i); }, [this] { CommPron_Click(); },
      [this] { return ContaPronosticoBanco(pronostico_).fisse; });
  texNumComp = casuali_->texNumComp;
  commComputer = casuali_->commComputer;
  Slider1 = casuali_->Slider1;
  LabelPro = casuali_->LabelPro;
  CommPron = casuali_->CommPron;
  g->addWidget(casuali_->casuale, 2, 1);
  g->addWidget(casuali_->bande, 2, 2);

  auto* pulsanti = new QHBoxLayout;
  StampaGenera = new QPushButton(QStringLiteral("&Genera Sistemi"), Frame3);
  StampaGenera->setObjectName(QStringLiteral("StampaGenera"));
  StampaGenera->setDefault(true);
  ComRitorna = new QPushButton(QStringLiteral("<- &Return ->"), Frame3);
  ComRitorna->setObjectName(QStringLiteral("ComRitorna"));
  for (int i : {0, 1}) {
    auto* b =
        new QPushButton(i == 0 ? QStringLiteral("Spoglio") : QStringLiteral("Chiudi"), Frame3);
    b->setObjectName(QStringLiteral("CommSpoEsci%1").arg(i));
    if (i == 0) b->setToolTip(QStringLiteral(" Spoglio "));
    CommSpoEsci[static_cast<std::size_t>(i)] = b;
  }
  pulsanti->addWidget(StampaGenera);
  pulsanti->addWidget(ComRitorna);
  pulsanti->addStretch();
  pulsanti->addWidget(CommSpoEsci[0]);
  pulsanti->addWidget(CommSpoEsci[1]);
  g->addLayout(pulsanti, 3, 0, 1, 3);

  // Limits.
  connect(HScrQuoteS, &QScrollBar::valueChanged, this,
          [this](int v) { Quotes->setText(Stampa(v)); });
  connect(HScrNumSched, &QScrollBar::valueChanged, this,
          [this](int v) { TexNumSched->setText(Stampa(v)); });
  auto costo = [this](QScrollBar* b, QLabel* l) {
    connect(b, &QScrollBar::valueChanged, this, [this, l](int v) {
      // A slip's price, shown only: the system in use keeps its cost.
      l->setText(QString::fromStdString(
          TestoCostoSistema(s_, kCostiSchedina[static_cast<std::size_t>(std::clamp(v, 1, 37))])));
    });
  };
  costo(HScrCostoFisso, TexCostoFisso);
  costo(HScrollOrizz[0], Textboxx[0]);
  costo(HScrollOrizz[1], Textboxx[1]);
  connect(HScrRidotto, &QScrollBar::valueChanged, this,
          [this](int v) { TextRidotto->setText(Stampa(v)); });
  for (int i = 0; i < 2; ++i)
    connect(HScrollOrizRid[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i](int v) { TextboxRid[static_cast<std::size_t>(i)]->setText(Stampa(v)); });
  for (QScrollBar* b : {HScrollOrizz[0], HScrollOrizz[1], HScrollOrizRid[0], HScrollOrizRid[1]})
    b->installEventFilter(this);
  connect(OptCosto[0], &QRadioButton::toggled, this, [this](bool fisso) {
    FrameCostoFisso->setEnabled(fisso);
    FrameCostoMinMax->setEnabled(!fisso);
  });
  connect(OptNumeri[0], &QRadioButton::toggled, this, [this](bool fisso) {
    FrameNumeri->setEnabled(fisso);
    FrameNumeriMinMax->setEnabled(!fisso);
  });
  connect(TabStrip1, &QTabBar::currentChanged, this, &StampaSingola::TabStrip1_Click);
  connect(StampaGenera, &QPushButton::clicked, this, &StampaSingola::StampaGenera_Click);
  connect(ComRitorna, &QPushButton::clicked, this, &StampaSingola::ComRitorna_Click);
  TabStrip1_Click(0);
}

void StampaSingola::CostruisciElenco() {
  auto* g = new QGridLayout(Frame5);
  MSFGestioneS = Griglia(Frame5, QStringLiteral("MSFGestioneS"), 1, 5);
  MSFGestioneS->setSelectionBehavior(QAbstractItemView::SelectItems);
  g->addWidget(MSFGestioneS, 0, 0, 3, 1);
  FrameS[16] = new QGroupBox(Frame5);
  FrameS[16]->setObjectName(QStringLiteral("FrameS16"));
  auto* l16 = new QVBoxLayout(FrameS[16]);
  MsCasuale = Tabellone(FrameS[16], QStringLiteral("MsCasuale"), false, nullptr);
  l16->addWidget(MsCasuale);
  g->addWidget(FrameS[16], 0, 1);
  FrameS[12] = new QGroupBox(QStringLiteral("Nome Sistema =  "), Frame5);
  FrameS[12]->setObjectName(QStringLiteral("FrameS12"));
  auto* l12 = new QGridLayout(FrameS[12]);
  for (int i = 2; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    HScrollOrizz[k] = Barra(FrameS[12], QStringLiteral("HScrollOrizz%1").arg(i), 1, 1);
    Lab0[k - 2] = Etichetta(FrameS[12], QStringLiteral("Lab0%1").arg(i - 2));
    l12->addWidget(
        new QLabel(i == 2 ? QStringLiteral("Stampa dal  N°") : QStringLiteral("al N°"), FrameS[12]),
        i - 2, 0);
    l12->addWidget(HScrollOrizz[k], i - 2, 1);
    l12->addWidget(Lab0[k - 2], i - 2, 2);
    HScrollOrizz[k]->installEventFilter(this);
    connect(HScrollOrizz[k], &QScrollBar::valueChanged, this, [this, i](int v) {
      (i == 2 ? stampaDa_ : stampaA_) = v;
      Lab0[static_cast<std::size_t>(i - 2)]->setText(Stampa(v));
    });
  }
  auto* stampa = new QGroupBox(QStringLiteral("Stampa:"), FrameS[12]);
  auto* ls = new QVBoxLayout(stampa);
  const char* opzioni[3] = {"Solo Schedine", "Con Cedolina", "Cedolina Carta"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    OpCedola[k] = new QRadioButton(QString::fromUtf8(opzioni[i]), stampa);
    OpCedola[k]->setObjectName(QStringLiteral("OpCedola%1").arg(i));
    ls->addWidget(OpCedola[k]);
    connect(OpCedola[k], &QRadioButton::clicked, this, [this, i] { OpCedola_Click(i); });
  }
  l12->addWidget(stampa, 2, 0, 1, 3);
  auto* lb = new QGridLayout;
  StampaAnteprima = new QPushButton(QStringLiteral("&Anteprima.."), FrameS[12]);
  StampaAnteprima->setToolTip(QStringLiteral(" Anteprima di stampa "));
  StampaSistemi = new QPushButton(IconaStandard(this, QStyle::SP_DialogSaveButton),
                                  QStringLiteral("Tutti"), FrameS[12]);
  StampaSistemi->setToolTip(QStringLiteral(" Stampa di tutti i Sistemi "));
  StampaSinglSistemi = new QPushButton(QStringLiteral("&Stampa Singola"), FrameS[12]);
  StampaSinglSistemi->setToolTip(QStringLiteral(" Stampa di singoli Sistemi e Schedine  "));
  ImpostaDisegno = new QPushButton(QStringLiteral("Cedolina"), FrameS[12]);
  ImpostaDisegno->setToolTip(QStringLiteral(" Imposta Cedolina  "));
  int i = 0;
  for (auto [b, nome] : {std::pair{StampaAnteprima, "StampaAnteprima"},
                         {StampaSistemi, "StampaSistemi"},
                         {StampaSinglSistemi, "StampaSinglSistemi"},
                         {ImpostaDisegno, "ImpostaDisegno"}}) {
    b->setObjectName(QString::fromUtf8(nome));
    lb->addWidget(b, i / 2, i % 2);
    ++i;
  }
  l12->addLayout(lb, 3, 0, 1, 3);
  g->addWidget(FrameS[12], 1, 1);
  FrameS[18] = new QGroupBox(Frame5);
  FrameS[18]->setObjectName(QStringLiteral("FrameS18"));
  auto* l18 = new QGridLayout(FrameS[18]);
  ComSalvaCoSistema = new QPushButton(QStringLiteral("Salva &come Sistema"), FrameS[18]);
  ComTabulato = new QPushButton(QStringLiteral("&Tabulato"), FrameS[18]);
  CommAzzeraNomi = new QPushButton(QStringLiteral("&Azzera Nomi"), FrameS[18]);
  ComProno = new QPushButton(QStringLiteral("&-"), FrameS[18]);
  auto* stampante = new QGroupBox(QStringLiteral("Stampante Schedine:"), FrameS[18]);
  auto* lst = new QGridLayout(stampante);
  Combo1 = new QComboBox(stampante);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  ComPropieta = new QPushButton(QStringLiteral("Propietà."), stampante);
  NumProgressivo =
      new QCheckBox(QStringLiteral("Stampa N° Progressivo sulla Schedina:"), stampante);
  NumProgressivo->setObjectName(QStringLiteral("NumProgressivo"));
  lst->addWidget(Combo1, 0, 0);
  lst->addWidget(ComPropieta, 0, 1);
  lst->addWidget(NumProgressivo, 1, 0, 1, 2);
  PulsanteChiudiStampa = new QPushButton(QStringLiteral("<- &Return ->"), FrameS[18]);
  auto* spoglio = new QPushButton(QStringLiteral("Spoglio"), FrameS[18]);
  spoglio->setToolTip(QStringLiteral(" Spoglio "));
  CommSpoEsci[7] = spoglio;
  i = 0;
  for (auto [b, nome] : {std::pair{ComSalvaCoSistema, "ComSalvaCoSistema"},
                         {ComTabulato, "ComTabulato"},
                         {CommAzzeraNomi, "CommAzzeraNomi"},
                         {ComProno, "ComProno"},
                         {spoglio, "CommSpoEsci7"},
                         {PulsanteChiudiStampa, "PulsanteChiudiStampa"}}) {
    b->setObjectName(QString::fromUtf8(nome));
    l18->addWidget(b, i / 3, i % 3);
    ++i;
  }
  l18->addWidget(stampante, 2, 0, 1, 3);
  g->addWidget(FrameS[18], 2, 1);
  g->setColumnStretch(0, 1);

  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int r, int c, int pr, int pc) {
            if (pr >= 0 && pc >= 0 && MSFGestioneS->item(pr, pc))
              MSFGestioneS->item(pr, pc)->setBackground(QBrush());
            if (r >= 0 && c >= 0 && MSFGestioneS->item(r, c))
              MSFGestioneS->item(r, c)->setBackground(kCianoC);
            MSFGestioneS_Click(r + 1);
          });
  connect(StampaAnteprima, &QPushButton::clicked, this, &StampaSingola::StampaAnteprima_Click);
  connect(StampaSistemi, &QPushButton::clicked, this, &StampaSingola::StampaSistemi_Click);
  connect(StampaSinglSistemi, &QPushButton::clicked, this,
          &StampaSingola::StampaSinglSistemi_Click);
  connect(ImpostaDisegno, &QPushButton::clicked, this, &StampaSingola::ImpostaDisegno_Click);
  connect(PulsanteChiudiStampa, &QPushButton::clicked, this,
          &StampaSingola::PulsanteChiudiStampa_Click);
  connect(ComSalvaCoSistema, &QPushButton::clicked, this, &StampaSingola::ComSalvaCoSistema_Click);
  connect(ComTabulato, &QPushButton::clicked, this, &StampaSingola::ComTabulato_Click);
  connect(CommAzzeraNomi, &QPushButton::clicked, this, &StampaSingola::CommAzzeraNomi_Click);
  connect(ComProno, &QPushButton::clicked, this, &StampaSingola::ComProno_Click);
  connect(Combo1, &QComboBox::currentTextChanged, this, &StampaSingola::Combo1_Click);
  connect(ComPropieta, &QPushButton::clicked, this, [this] {
    std::string nome = s_.stampa.StampanteSchedine;
    if (QString::fromStdString(nome).trimmed().isEmpty()) return;
    MostraProprietaStampante(this, nome);
  });
  connect(NumProgressivo, &QCheckBox::toggled, this,
          [this](bool v) { schedine_.StampaProgressivo = v ? 1 : 0; });
}

void StampaSingola::ImpostaGriglieBanco() {
  MSFGestioneS->setHorizontalHeaderLabels({QStringLiteral("Nome S."), QStringLiteral("Num. Fisse"),
                                           QStringLiteral("Schedine"), QStringLiteral("Colonne"),
                                           QStringLiteral("Euro Lire")});
  const int larghezze[5] = {900, 900, 800, 750, 1000};
  for (int c = 0; c < 5; ++c) MSFGestioneS->setColumnWidth(c, Pixel(larghezze[c]) + 8);
  MSFGestioneS->setRowCount(1);
  ColonneDaTabella(MSFlRisultato, kTabellaRisultatoBanco);
  const char* tipi[5] = {"Sistemi Integrali", "Singole Schedine", "Sistemi Ridotti",
                         "Sistemi Ortogonali", "Totale:"};
  for (int r = 0; r < 5; ++r) {
    Cella(MSFlRisultato, r, 0, QString::fromUtf8(tipi[r]));
    MSFlRisultato->setRowHeight(r, Pixel(300));
  }
  ColonneDaTabella(MSFlexSpogRidotto, kTabellaSpoglioBanco);
  RegistroIntero();
  MSFlexConcorso->setHorizontalHeaderLabels({QStringLiteral("Concorso  N°")});
  MSFlexConcorso->setColumnWidth(0, Pixel(1700));
  MSFlexConcorso->setRowCount(200);
  for (int r = 0; r < 200; ++r) {
    Cella(MSFlexConcorso, r, 0, Stampa(r + 1));
    MSFlexConcorso->setRowHeight(r, Pixel(300));
  }
  concorsoSpoglio_ = s_.opzioni.NumeroConcorso;
  if (concorsoSpoglio_ >= 1 && concorsoSpoglio_ <= 200) {
    const QSignalBlocker b(MSFlexConcorso);
    MSFlexConcorso->setCurrentCell(concorsoSpoglio_ - 1, 0);
    MSFlexConcorso->item(concorsoSpoglio_ - 1, 0)->setBackground(kCianoC);
    MSFlexConcorso->scrollToItem(MSFlexConcorso->item(std::max(concorsoSpoglio_ - 3, 0), 0),
                                 QAbstractItemView::PositionAtTop);
  }
  Label3->setText(Stampa(concorsoSpoglio_));
}

void StampaSingola::RegistroIntero() {
  // Every column of the register in sight, the last ("Nome") too, beside the vertical bar.
  MSFlexSpogRidotto->setMinimumWidth(MSFlexSpogRidotto->horizontalHeader()->length() +
                                     2 * MSFlexSpogRidotto->frameWidth() +
                                     MSFlexSpogRidotto->verticalScrollBar()->sizeHint().width());
}

LimitiBanco StampaSingola::Limiti() const {
  LimitiBanco l;
  auto Costo = [](QScrollBar* b) {
    return kCostiSchedina[static_cast<std::size_t>(std::clamp(b->value(), 1, 37))];
  };
  l.CostoMinMax = OptCosto[1]->isChecked();
  l.CostoFisso = Costo(HScrCostoFisso);
  // The pair is put right before a run, as leaving the bars would.
  l.CostoMinimo = std::min(Costo(HScrollOrizz[0]), Costo(HScrollOrizz[1]));
  l.CostoMassimo = std::max(Costo(HScrollOrizz[0]), Costo(HScrollOrizz[1]));
  l.NumeriMinMax = OptNumeri[1]->isChecked();
  l.NumeriSistema = HScrRidotto->value();
  l.NumeriMinimo = std::min(HScrollOrizRid[0]->value(), HScrollOrizRid[1]->value());
  l.NumeriMassimo = std::max(HScrollOrizRid[0]->value(), HScrollOrizRid[1]->value());
  l.NumeroDaGenerare = HScrNumSched->value();
  l.Ortogonale = TabStrip1->currentIndex() == 2;
  l.Garanzia = OptRidotto[2]->isChecked() ? 3 : OptRidotto[1]->isChecked() ? 4 : 5;
  return l;
}

void StampaSingola::Accoppia(QScrollBar* basso, QScrollBar* alto, bool lasciatoBasso) {
  if (alto->value() >= basso->value()) return;
  if (lasciatoBasso)
    alto->setValue(basso->value());
  else
    basso->setValue(alto->value());
}

void StampaSingola::MostraPagina(int pagina) {
  QWidget* pagine[3] = {Frame3, Frame5, FramSpoglio};
  for (int k = 0; k < 3; ++k)
    if (k + 1 != pagina) MostraPaginaAccessibile(pagine[k], false);
  if (pagina >= 1 && pagina <= 3) MostraPaginaAccessibile(pagine[pagina - 1], true);
  PulsanteChiudiStampa->setAutoDefault(false);
  // Each page needs its own room.
  TieniNelloSchermo(*this);
}

void StampaSingola::TabStrip1_Click(int indice) {
  const bool singole = indice == 0;
  Frame4->setVisible(singole);
  Frame2->setVisible(!singole);
  FrameSRidInt->setVisible(indice == 1 || indice == 2);
  FrameS[0]->setTitle(singole ? QStringLiteral("Schedine da Generare")
                              : QStringLiteral("Sistemi da Generare"));
}

void StampaSingola::MostraPronostico() {
  MSFlexGrid3->setUpdatesEnabled(false);
  for (int n = 1; n <= 90; ++n) {
    const int st = pronostico_[static_cast<std::size_t>(n)];
    Colora(MSFlexGrid3, n, st == 1 ? kRossoC : st == 2 ? kGialloC : kNeroC);
  }
  MSFlexGrid3->setUpdatesEnabled(true);
  FramPR->setTitle(QString::fromStdString(TitoloPronosticoBanco(pronostico_)));
}

void StampaSingola::AggiornaCellaPronostico(int numero, AzioneQuadrante a) {
  AggiornaNumeroBanco(pronostico_, numero, a);
  MostraPronostico();
}

void StampaSingola::commComputer_Click(int indice) {
  caso_.Semina(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  bool cambiato = false;
  if (indice == 0)
    cambiato = PronosticoCasualeBanco(pronostico_, texNumComp->text().toInt(), caso_);
  else if (indice == 1)
    cambiato = AggiungiCasualeBanco(pronostico_, caso_);
  else if (indice == 2)
    cambiato = TogliCasualeBanco(pronostico_, caso_);
  if (cambiato) MostraPronostico();
}

void StampaSingola::CommPron_Click() {
  const auto f = ContaFrequenzeArchivio(s_, s_.ConcorsiInGioco);
  if (!f) return;
  PronosticoFrequenzeBanco(pronostico_, *f, s_.ConcorsiInGioco, Slider1[1]->value(),
                           Slider1[2]->value(), Slider1[3]->value());
  MostraPronostico();
  MSFlexGrid3->setCurrentCell(0, 0);
}

void StampaSingola::ComRitorna_Click() {
  if (Testo(MSFGestioneS, 0, 0).isEmpty()) return;
  MostraPagina(2);
}

void StampaSingola::StampaGenera_Click() {
  if (!s_.stampa.corsa.SistemaInStampa.empty()) return;
  MSFGestioneS->setRowCount(1);
  for (int c = 0; c < 5; ++c) Cella(MSFGestioneS, 0, c, QString());
  righe_.clear();
  ComSalvaCoSistema->setEnabled(false);
  ComTabulato->setEnabled(false);
  FrameS[16]->show();
  ComProno->show();
  MostraPagina(2);
  Frame5->setEnabled(false);
  FrameS[13]->show();
  QApplication::processEvents();
  // Made after the yield: a close handled in it (refused on this page) lets the preview go.
  anteprima_ = std::make_unique<frm_PrinterPreview>(s_, this);
  // The run's document, seeded from the clock as every run is.
  caso_.Semina(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  cPrinterPreview& doc = anteprima_->Preview;
  doc.Orientation(1);
  const bool aperto = doc.StartDoc(s_);
  if (aperto) PreparaDocumentoSchedine(doc);
  const LimitiBanco l = Limiti();
  s_.stampa.corsa.StampaAnnullata = 0;
  s_.stampa.corsa.ArrestoStampa = 0;
  switch (TabStrip1->currentIndex()) {
    case 0:
      FrameS[16]->hide();
      ComProno->hide();
      run_ = GeneraSchedineSingole(s_, pronostico_, l, caso_);
      break;
    case 1:
    case 2:
      run_ = GeneraSistemiRidotti(s_, pronostico_, l, caso_);
      break;
    default:
      run_ = GeneraSistemiIntegrali(s_, pronostico_, l, caso_);
      break;
  }
  FrameS[18]->setTitle(QString::fromStdString(run_.tipoTesto));
  schedine_.quote = HScrQuoteS->value();
  schedine_.PannelliPerSchedina = PannelliPerSchedina(s_);
  const QDateTime ora = QDateTime::currentDateTime();
  schedine_.data = DataBreve(ora.date());
  schedine_.ora = QLocale().toString(ora.time(), QStringLiteral("HH:mm:ss")).toStdString();
  if (aperto && !run_.sistemi.empty()) {
    s_.stampa.corsa.SistemaInStampa = "In Stampa";
    TextSched[0]->setText(Stampa(static_cast<std::int64_t>(run_.sistemi.size())));
    const ImpaginazioneBanco e =
        ImpaginaBanco(s_, run_, pronostico_, schedine_, doc, [this](std::int32_t n) {
          TextSched[1]->setText(Stampa(n));
          QApplication::processEvents();
          return s_.stampa.corsa.StampaAnnullata == 1;
        });
    s_.stampa.corsa.SistemaInStampa.clear();
    righe_ = e.righe;
    if (!e.fileScritti) AvvisoErroreStampa(s_, e.erroreFile);
  }
  if (run_.genere == GenereBanco::Ridotti) {
    ComSalvaCoSistema->setEnabled(true);
    ComTabulato->setEnabled(true);
  }
  if (doc.DocumentoAperto()) {
    doc.EndDoc();
    doc.ShowReport();
  }
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(righe_.size())));
  for (std::size_t r = 0; r < righe_.size(); ++r) {
    const RigaBanco& x = righe_[r];
    const QString celle[5] = {QString::fromStdString(x.nome), QString::fromStdString(x.fisse),
                              QString::fromStdString(x.schedine), QString::fromStdString(x.colonne),
                              QString::fromStdString(x.costo)};
    for (int c = 0; c < 5; ++c) Cella(MSFGestioneS, static_cast<int>(r), c, celle[c]);
  }
  // The receipt options need a reduced or orthogonal run.
  const bool ridotti = run_.genere == GenereBanco::Ridotti;
  if (!ridotti && opzioneStampa_ != 0) opzioneStampa_ = 0;
  OpCedola[1]->setEnabled(ridotti);
  OpCedola[2]->setEnabled(ridotti);
  OpCedola[static_cast<std::size_t>(opzioneStampa_)]->setChecked(true);
  ImpostaDisegno->setVisible(opzioneStampa_ == 2 && ridotti);
  FrameS[13]->hide();
  Frame5->setEnabled(true);
  if (!righe_.empty()) {
    ComRitorna->setEnabled(true);
    MSFGestioneS->setFocus();
    MSFGestioneS->setCurrentCell(0, 0);
    MSFGestioneS_Click(1);
  } else {
    MostraPagina(1);
    ComRitorna->setEnabled(false);
  }
}

void StampaSingola::MSFGestioneS_Click(int riga) {
  if (riga < 1 || riga > static_cast<int>(righe_.size())) return;
  MostraPronosticoSistema(riga);
  FrameS[12]->setTitle(QStringLiteral("Nome Sistema =  ") + Testo(MSFGestioneS, riga - 1, 0));
  const RigaBanco& x = righe_[static_cast<std::size_t>(riga - 1)];
  const int schedine = x.ultima - x.prima + 1;
  for (int i : {2, 3}) {
    QScrollBar* b = HScrollOrizz[static_cast<std::size_t>(i)];
    b->setRange(1, std::max(schedine, 1));
  }
  HScrollOrizz[2]->setValue(1);
  HScrollOrizz[3]->setValue(std::max(schedine, 1));
  stampaDa_ = 1;
  stampaA_ = std::max(schedine, 1);
  Lab0[0]->setText(Stampa(stampaDa_));
  Lab0[1]->setText(Stampa(stampaA_));
}

void StampaSingola::MostraPronosticoSistema(int riga) {
  if (!FrameS[16]->isVisible() && !FrameS[16]->isVisibleTo(Frame5)) return;
  const auto stati = LeggiPronosticoSistema(s_, riga);
  if (!stati) return;
  MsCasuale->setUpdatesEnabled(false);
  for (int k = 1; k <= 90; ++k) {
    const int st = (*stati)[static_cast<std::size_t>(k)];
    QTableWidgetItem* it = MsCasuale->item((k - 1) / 10, (k - 1) % 10);
    it->setText(st < 1 ? QStringLiteral("--") : QString::number(k));
    Colora(MsCasuale, k, st < 1 ? kNeroC : st == 2 ? kGialloC : kGrigioC);
  }
  MsCasuale->setUpdatesEnabled(true);
}

void StampaSingola::ComProno_Click() { FrameS[16]->setVisible(!FrameS[16]->isVisibleTo(Frame5)); }

void StampaSingola::PulsanteChiudiStampa_Click() { MostraPagina(1); }

void StampaSingola::OpCedola_Click(int indice) {
  opzioneStampa_ = std::clamp(indice, 0, 2);
  ImpostaDisegno->setVisible(indice == 2 && run_.genere == GenereBanco::Ridotti);
}

void StampaSingola::Combo1_Click() {
  if (Combo1->currentIndex() < 0) return;
  const std::string nome = Combo1->currentText().toStdString();
  ScegliStampante(nome);
  if (NomeStampanteCorrente().toStdString() == nome) ScegliStampanteSchedine(s_, nome);
}

bool StampaSingola::ElencoVuoto() {
  if (!Testo(MSFGestioneS, 0, 0).isEmpty() && !righe_.empty()) return false;
  Avviso a;
  a.codice = 113;
  a.titolo = "Non ci sono sistemi da Stampare:";
  a.righe = {"La generazione di sistemi non à generato", "nessun sistema.",
             "Ritornare indietro premendo il tasto Chiudi,",
             "è ricominciare la generazione di sistemi."};
  MostraAvviso(s_, a);
  return true;
}

void StampaSingola::StampaAnteprima_Click() {
  if (!anteprima_ || !anteprima_->Preview.DocumentoChiuso() || anteprima_->Preview.Pages() < 1) {
    ElencoVuoto();
    return;
  }
  if (opzioneStampa_ == 2) anteprima_->Pulsante(QStringLiteral("StampaPagina"))->setEnabled(false);
  anteprima_->Preview.ShowPage(1);
  anteprima_->MostraDocumento();
  anteprima_->exec();
}

SistemaDaStampare StampaSingola::SistemaConLeQuote() const {
  SistemaDaStampare sistema = SistemaDaStampare::Corrente(s_);
  sistema.quote = HScrQuoteS->value();
  return sistema;
}

bool StampaSingola::StampaCedolinaCarta() {
  InposCedolina w(s_, true, this, SistemaConLeQuote());
  return w.Stampata();
}

bool StampaSingola::StampaRiga(int riga, bool intero, bool chiediCarta) {
  const PagineRiga p = PagineDellaRiga(run_.genere, righe_, riga);
  const bool ridotti = run_.genere == GenereBanco::Ridotti;
  std::int32_t da = p.primaSchedina + stampaDa_ - 1, a = p.primaSchedina + stampaA_ - 1;
  a = std::min(a, p.ultimaSchedina);
  if (ridotti && opzioneStampa_ == 1 && stampaDa_ == 1) da = p.riepilogo;
  if (!anteprima_ || da > a) return false;
  Lab[1]->setText(Testo(MSFGestioneS, riga - 1, 0));
  TextSched[0]->setText(Testo(MSFGestioneS, riga - 1, 2));
  TextSched[1]->setText(Stampa(a - da + 1));
  const bool carta = opzioneStampa_ == 2;
  const bool unaStampante = s_.stampa.StampanteSchedine == s_.stampa.StampanteCedolina;
  ScegliStampante(s_.stampa.StampanteSchedine);
  if (carta && intero && unaStampante && chiediCarta &&
      !ChiediCartaCedolina(s_, NomeStampanteCorrente().toStdString())) {
    s_.stampa.corsa.StampaAnnullata = 1;
    return false;
  }
  // Receipt, slips back in, slips: the system is registered only when all of it printed.
  const EsitoStampaBanco e = StampaERegistra(s_, riga, intero, [&] {
    if (carta && intero && !StampaCedolinaCarta()) return false;
    ScegliStampante(s_.stampa.StampanteSchedine);
    if (carta && unaStampante &&
        !ChiediSchedineInserite(s_, NomeStampanteCorrente().toStdString())) {
      s_.stampa.corsa.StampaAnnullata = 1;
      return false;
    }
    return anteprima_->Preview.StampaPagine(s_, this, da, a);
  });
  return e == EsitoStampaBanco::Registrato || e == EsitoStampaBanco::Stampato;
}

void StampaSingola::ImpostaDisegno_Click() {
  if (ElencoVuoto()) return;
  const int r = MSFGestioneS->currentRow() + 1;
  if (auto b = BloccoGenerato(s_, r)) {
    int numero = 0;
    // The drawing window would show the receipt of the system handed off before.
    if (!ScriviCedolinaBanco(s_, *b, &numero)) {
      AvvisoErroreScrittura(s_, NumeroErroreFile(numero));
      return;
    }
    AccodaRegistro(s_, s_.opzioni.NumeroConcorso, *b);
  }
  {
    InposCedolina w(s_, false, this, SistemaConLeQuote());
    w.exec();
  }
  ScegliStampante(s_.stampa.StampanteSchedine);
}

void StampaSingola::StampaSinglSistemi_Click() {
  s_.stampa.corsa.StampaAnnullata = 0;
  if (ElencoVuoto() || !s_.stampa.corsa.SistemaInStampa.empty()) return;
  const int r = std::max(MSFGestioneS->currentRow(), 0) + 1;
  ScegliStampante(s_.stampa.StampanteSchedine);
  if (!ConfermaStampaSchedine(s_, opzioneStampa_, StampantiDellaPiattaforma())) return;
  Frame5->setEnabled(false);
  FrameS[13]->show();
  s_.stampa.corsa.SistemaInStampa = "Ins";
  const RigaBanco& x = righe_[static_cast<std::size_t>(r - 1)];
  StampaRiga(r, stampaA_ - stampaDa_ == x.ultima - x.prima);
  s_.stampa.corsa.SistemaInStampa.clear();
  Frame5->setEnabled(true);
  FrameS[13]->hide();
}

void StampaSingola::StampaSistemi_Click() {
  if (ElencoVuoto() || !s_.stampa.corsa.SistemaInStampa.empty()) return;
  ScegliStampante(s_.stampa.StampanteSchedine);
  if (!ConfermaStampaSchedine(s_, opzioneStampa_, StampantiDellaPiattaforma())) return;
  // To the PDF printer the whole batch goes under one name asked once, a numbered file a job.
  auto suPdf = [](const std::string& nome) {
    ScegliStampante(nome);
    return NomeStampanteCorrente() == kStampantePdf;
  };
  const bool pdf = suPdf(s_.stampa.StampanteSchedine) ||
                   (opzioneStampa_ == 2 && suPdf(s_.stampa.StampanteCedolina));
  ScegliStampante(s_.stampa.StampanteSchedine);
  if (pdf) {
    QString file = FilePdf();
    if (file.isEmpty())
      file = DialogoFile(this, ModoDialogoFile::Salva, QStringLiteral("Stampa su PDF"),
                         QStringLiteral("sistemi.pdf"), QStringLiteral("PDF (*.pdf)"),
                         QString::fromStdString(s_.dati.Percorso("giocate").string()));
    if (file.isEmpty()) return;
    ApriSeriePdf(file);
  }
  // Each slip's data replaces the file whole (a safe write): one left here by a failed removal
  // is written over, so the failure needs no more than not to throw.
  std::error_code ec;
  std::filesystem::remove(s_.dati.Percorso(kFileDatiCedolinaBanco), ec);
  Frame5->setEnabled(false);
  FrameS[13]->show();
  s_.stampa.corsa.StampaAnnullata = 0;
  s_.stampa.corsa.SistemaInStampa = "Ins";
  for (int r = 1; r <= static_cast<int>(righe_.size()); ++r) {
    MSFGestioneS->setCurrentCell(r - 1, 0);
    // A printer that fails once fails for the rest: the run stops there.
    if (!StampaRiga(r, true, r > 1)) break;
    QApplication::processEvents();
    if (s_.stampa.corsa.StampaAnnullata == 1) break;
  }
  if (pdf) AvvisaPdfScritti(s_, ChiudiSeriePdf());
  s_.stampa.corsa.SistemaInStampa.clear();
  s_.stampa.corsa.StampaAnnullata = 0;
  FrameS[13]->hide();
  Frame5->setEnabled(true);
}

void StampaSingola::ComSalvaCoSistema_Click() {
  const int r = MSFGestioneS->currentRow() + 1;
  const auto d = LeggiDatiBloccoBanco(s_, r);
  if (!d) return;
  const std::string nome = ChiediNome(s_, d->Nome(), this).value_or("");
  if (nome.empty()) return;
  if (!NomeSicuro(nome)) return;
  std::error_code ec;
  if (std::filesystem::exists(s_.dati.Percorso("kvz/" + nome + ".sse"), ec) && s_.avvisi &&
      !s_.avvisi->ChiediSiNo("Nome sistema = " + nome,
                             "File gia esistente  = " + nome + "\nSostituire il file?"))
    return;
  SalvaBancoComeSistema(s_, r, nome);
}

void StampaSingola::ComTabulato_Click() {
  TabulaBanco(s_, MSFGestioneS->currentRow() + 1, [this](const SistemaDaStampare& sistema) {
    // The column listing, previewed at once.
    StampaTab w(s_, this, ModoTabulato::ElencoMemoria);
    w.Tab().sistema = sistema;
    if (w.ChStampa[4]) w.ChStampa[4]->setChecked(true);
    w.exec();
  });
}

void StampaSingola::CommAzzeraNomi_Click() {
  Avviso a;
  a.codice = 105;
  a.titolo = "Azzera Nomi Sistemi..?:";
  a.righe[1] = "Azzerare L'incrementatore dei numeri,";
  a.righe[2] = "che vengono dati ad ogni sistema.?";
  if (MostraAvviso(s_, a) != 1) return;
  AzzeraNumeroProgressivo(s_, s_.opzioni.NumeroConcorso);
}

bool StampaSingola::PuoChiudere() {
  if (!s_.stampa.corsa.SistemaInStampa.empty()) return false;
  MemorizzaPosizione(*this, s_, kPosizione);
  SalvaPronosticoFinestra(s_, pronostico_);
  ScriviFileSicuro(s_.dati.Strato(), s_.dati.Percorso(kFileDatiCedolinaBanco), "");
  s_.stampa.corsa.StampaAnnullata = 0;
  anteprima_.reset();
  return true;
}

void StampaSingola::closeEvent(QCloseEvent* e) {
  if (!PuoChiudere()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void StampaSingola::reject() {
  if (FramSpoglio->isVisible()) {
    CommSpoEsci_Click(2);
    return;
  }
  if (Frame5->isVisible()) {
    PulsanteChiudiStampa_Click();
    return;
  }
  if (PuoChiudere()) QDialog::reject();
}

void StampaSingola::keyPressEvent(QKeyEvent* e) {
  // Esc on the generation page is "Chiudi", with its question; the title bar's close is not.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !FramSpoglio->isVisible() &&
      !Frame5->isVisible()) {
    CommSpoEsci_Click(1);
    return;
  }
  QDialog::keyPressEvent(e);
}

bool StampaSingola::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    for (int p : {0, 2}) {
      const auto k = static_cast<std::size_t>(p);
      if (o == HScrollOrizz[k]) Accoppia(HScrollOrizz[k], HScrollOrizz[k + 1], true);
      if (o == HScrollOrizz[k + 1]) Accoppia(HScrollOrizz[k], HScrollOrizz[k + 1], false);
    }
    if (o == HScrollOrizRid[0]) Accoppia(HScrollOrizRid[0], HScrollOrizRid[1], true);
    if (o == HScrollOrizRid[1]) Accoppia(HScrollOrizRid[0], HScrollOrizRid[1], false);
  }
  return QDialog::eventFilter(o, e);
}

void ApriStampaSingola(FinestraPrincipale& principale) {
  StampaSingola w(principale.stato(), &principale);
  w.exec();
}

}  // namespace zef::gui
