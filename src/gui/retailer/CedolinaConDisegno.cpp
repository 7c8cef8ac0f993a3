#include "gui/retailer/CedolinaConDisegno.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/base/Avanzamento.h"
#include "core/base/Avvisi.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/SistemaDaStampare.h"
#include "core/retailer/Quote.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/analysis/FinestreUscita.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PaginaNascosta.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/VociStampa.h"
#include "gui/printing/preview/PerAnteprima.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/printing/preview/StampanteComandi.h"
#include "gui/printing/slips/ImmaginiCedolina.h"
#include "gui/retailer/CedolinaConDisApri.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/GestioneSalva.h"

namespace zef::gui {

std::function<void(ZadaRodez&)> CedolinaConDisegno::MostraAnteprima;

namespace {

constexpr int kPosizione = 103;
constexpr double kPxMm = 96.0 / 25.4;
constexpr double kAltoRiga1 = 1200 * 25.4 / 1440, kPassoRiga = 480 * 25.4 / 1440;
const QString kSeleziona = QStringLiteral("Seleziona Ridotto");
const QString kCostoTotale = QStringLiteral("Costo Totale");
const QString kCosto = QStringLiteral("Costo");

int Px(double mm) { return qRound(mm * kPxMm); }

// The toolbar: key, tooltip, caption; an empty key is a separator.
struct Tasto {
  const char* chiave;
  const char* suggerimento;
  const char* testo;
};
constexpr Tasto kTasti[] = {{"Nuovo", "  Nuovo ", "Nuovo"},
                            {"Apri", "  Apri Disegno  ", "Apri"},
                            {"Salva", "  Salva Disegno  ", "Salva"},
                            {"SalvaColNome", "  Salva Col Nome  ", "Salva col nome"},
                            {"", "", ""},
                            {"DistribuzioneSegni", "  Distribuzione Segni  ", "Segni"},
                            {"ConfrontoSistema", "  Confronto Sistema  ", "Confronto"},
                            {"GraficoVincite", "  Grafico  Vincite  ", "Grafico"},
                            {"DistribuzioneVincite", "  Distribuzione Vincite  ", "Vincite"},
                            {"Spoglio", "  Spoglio  ", "Spoglio"},
                            {"", "", ""},
                            {"StampaSchedine", "  Stampa Schedine  ", "Schedine"},
                            {"StampaTabulato", "  Stampa Tabulato  ", "Tabulato"},
                            {"StampaCedolina", "  Anteprima Cedolina  ", "Cedolina"},
                            {"", "", ""},
                            {"SelezionaNumeri", "  Selezione del Sistema  ", "Sistema"},
                            {"", "", ""},
                            {"CambiaColori", "  Modifica Colori  ", "Colori"},
                            {"Chiudi", "  Chiudi  ", "Chiudi"}};
const char* const kAnalisi[] = {"DistribuzioneSegni",   "ConfrontoSistema", "GraficoVincite",
                                "DistribuzioneVincite", "Spoglio",          "StampaSchedine",
                                "StampaTabulato",       "StampaCedolina"};

QLabel* Etichetta(QWidget* foglio, const QString& testo, double x, double y, double w, double h,
                  int punti = 10, bool grassetto = false) {
  auto* l = new QLabel(testo, foglio);
  l->setGeometry(Px(x), Px(y), Px(w), Px(h));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(punti);
  f.setBold(grassetto);
  l->setFont(f);
  return l;
}

}  // namespace

CedolinaConDisegno::CedolinaConDisegno(FinestraPrincipale& principale)
    : QDialog(&principale), principale_(principale), s_(principale.stato()) {
  setObjectName(QStringLiteral("CedolinaConDisegno"));
  Toolbar2 = new QToolBar(this);
  Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const Tasto& t : kTasti) {
    if (!*t.chiave) {
      Toolbar2->addSeparator();
      continue;
    }
    QAction* a = Toolbar2->addAction(QString::fromUtf8(t.testo));
    a->setData(QString::fromLatin1(t.chiave));
    a->setToolTip(QString::fromUtf8(t.suggerimento));
    a->setObjectName(QStringLiteral("Toolbar2_") + QString::fromLatin1(t.chiave));
    const QString chiave = QString::fromLatin1(t.chiave);
    connect(a, &QAction::triggered, this, [this, chiave] { Toolbar2_ButtonClick(chiave); });
    azioni_.push_back(a);
  }
  CostruisciFoglio();
  CostruisciPannelli();

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(Toolbar2);
  auto* h = new QHBoxLayout;
  h->setContentsMargins(4, 4, 4, 4);
  auto* righe = new QWidget(this);
  righe->setFixedSize(Px(7), Foglio->height());
  for (int r = 1; r <= 9; ++r) {
    ComSinDest[r] = new QPushButton(QStringLiteral("<>"), righe);
    ComSinDest[r]->setObjectName(QStringLiteral("ComSinDest%1").arg(r));
    ComSinDest[r]->setGeometry(0, Px(kAltoRiga1 + kPassoRiga * (r - 1)), Px(7), Px(7));
    connect(ComSinDest[r], &QPushButton::clicked, this, [this, r] { ComSinDest_Click(r); });
  }
  h->addWidget(righe, 0, Qt::AlignTop);
  h->addWidget(Foglio, 0, Qt::AlignTop);
  // The editing controls beside the slip: never on the printed picture.
  auto* lato = new QVBoxLayout;
  LabNT = new QLabel(QStringLiteral("N° 0"), this);
  LabNT->setObjectName(QStringLiteral("LabNT"));
  lato->addWidget(LabNT);
  lato->addWidget(new QLabel(QStringLiteral("Quota:"), this));
  VScQuote = new QScrollBar(Qt::Vertical, this);
  VScQuote->setObjectName(QStringLiteral("VScQuote"));
  VScQuote->setRange(1, 1000);
  VScQuote->setInvertedAppearance(true);  // the upper arrow raises the count
  VScQuote->setInvertedControls(true);
  VScQuote->setFixedHeight(Px(25));
  lato->addWidget(VScQuote);
  auto* cornice = new QGroupBox(QStringLiteral("Cornice:"), this);
  auto* cv = new QHBoxLayout(cornice);
  for (int i = 0; i < 2; ++i) {
    OptCornice[i] = new QRadioButton(i == 0 ? QStringLiteral("Si") : QStringLiteral("No"), cornice);
    OptCornice[i]->setObjectName(QStringLiteral("OptCornice%1").arg(i));
    cv->addWidget(OptCornice[i]);
    connect(OptCornice[i], &QRadioButton::clicked, this, [this, i] { OptCornice_Click(i); });
  }
  lato->addWidget(cornice);
  auto* stampante = new QGroupBox(QStringLiteral("Stampante"), this);
  auto* sv = new QVBoxLayout(stampante);
  Combo1 = new QComboBox(stampante);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  auto* propieta = new QPushButton(QStringLiteral("Propietà."), stampante);
  sv->addWidget(Combo1);
  sv->addWidget(propieta);
  lato->addWidget(stampante);
  lato->addWidget(new QLabel(QStringLiteral("Immagini:"), this));
  List3 = new QListWidget(this);
  List3->setObjectName(QStringLiteral("List3"));
  List3->setFixedHeight(Px(32));
  lato->addWidget(List3);
  CombFoto = new QComboBox(this);
  CombFoto->setObjectName(QStringLiteral("CombFoto"));
  lato->addWidget(CombFoto);
  lato->addStretch();
  auto* fondo = new QHBoxLayout;
  fondo->addWidget(new ImmagineHelp(this));
  CommChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  CommChiudi->setObjectName(QStringLiteral("CommChiudi"));
  fondo->addWidget(CommChiudi);
  lato->addLayout(fondo);
  auto* latoW = new QWidget(this);
  latoW->setLayout(lato);
  latoW->setFixedWidth(Px(42));
  h->addWidget(latoW);
  v->addLayout(h);
  setMinimumWidth(Toolbar2->sizeHint().width() + 8);

  // Load: the user's forecast kept aside, an empty pyramid under the first free name.
  RipristinaPosizione(*this, s_, kPosizione);
  PronosticoSalvato_ = s_.pronostico.StatoNumeri;
  FisseSalvate_ = s_.pronostico.NumeroFisse;
  SistemaSalvato_ = SistemaComeSalvato(s_);
  std::vector<std::string> nomi(5501);
  LeggiNomiRidotti(s_, nomi);
  nomiRidotti_ = std::move(nomi);
  NomePiramide_ = PrimoNomeLibero(s_);
  caricamento_ = true;
  VScQuote->setValue(1);
  caricamento_ = false;
  LabQuota2->setText(QStringLiteral("1"));
  for (const QString& n : ElencoStampanti()) Combo1->addItem(n);
  if (Combo1->count() > 0) StampanteTabulatoPredefinita(s_, Combo1->itemText(0).toStdString());
  Combo1->setCurrentText(QString::fromStdString(s_.stampa.StampanteTabulato));
  connect(Combo1, &QComboBox::activated, this, [this] {
    ScegliStampante(Combo1->currentText().toStdString());
    ScegliStampanteTabulato(s_, Combo1->currentText().toStdString());
  });
  connect(propieta, &QPushButton::clicked, this, [this] {
    if (!s_.stampa.StampanteTabulato.empty())
      MostraProprietaStampante(this, s_.stampa.StampanteTabulato);
  });
  connect(VScQuote, &QScrollBar::valueChanged, this, [this] { VScQuote_Change(); });
  // Pictures: the remembered category, its pictures, picture 0.
  for (const char* c : kCategorieImmagini) List3->addItem(QString::fromLatin1(c));
  immagini_.cartella = LeggiCartellaImmagini(s_);
  if (!immagini_.cartella.empty()) {
    const auto trovate =
        List3->findItems(QString::fromStdString(immagini_.cartella), Qt::MatchExactly);
    if (!trovate.isEmpty()) List3->setCurrentItem(trovate.first());
  }
  LeggiImpostaCartella(s_, immagini_);
  ElencaImmagini();
  connect(List3, &QListWidget::itemClicked, this, [this] { CambiaCategoria(List3->currentRow()); });
  connect(CombFoto, &QComboBox::activated, this, [this](int i) { MostraImmagine(i); });
  connect(CommChiudi, &QPushButton::clicked, this, [this] {
    SalvaImpostaCartella();
    close();
  });
  for (const auto& [i, file] :
       {std::pair{0, "garv/Na_line20.gif"}, std::pair{1, "garv/Na_line2.gif"}}) {
    QPixmap linea(QString::fromStdString(s_.dati.Percorso(file).string()));
    if (!linea.isNull()) Image1[static_cast<size_t>(i)]->setPixmap(linea);
  }
  NuovaPiramide();
  PronosticoModificato_ = false;
  OptCornice[0]->setChecked(true);
  OptCornice_Click(0);
  OptColora[0]->setChecked(true);
  LabCondizIns[4]->setVisible(s_.esecuzione.GiocoExtra == 2);
}

CedolinaConDisegno::~CedolinaConDisegno() = default;

void CedolinaConDisegno::CostruisciFoglio() {
  Foglio = new QWidget(this);
  Foglio->setObjectName(QStringLiteral("Foglio"));
  Foglio->setFixedSize(Px(196), Px(160));
  Foglio->setAutoFillBackground(true);
  QPalette bianco = Foglio->palette();
  bianco.setColor(QPalette::Window, Qt::white);
  Foglio->setPalette(bianco);
  // The two decorative lines: drawn bars until their pictures load.
  Image1[0] = Etichetta(Foglio, QString(), 12.7, 120.12, 144.99, 6.35);
  Image1[1] = Etichetta(Foglio, QString(), 40.22, 2.12, 41.01, 5.56);
  for (QLabel* l : Image1) {
    l->setScaledContents(true);
    l->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #ffffff, stop:0.5 #3060c0, stop:1 #ffffff);"));
  }
  TexScritta = new QLineEdit(Foglio);
  TexScritta->setObjectName(QStringLiteral("TexScritta"));
  TexScritta->setGeometry(Px(10), Px(9), Px(112), Px(8));
  TexScritta->setAlignment(Qt::AlignCenter);
  QFont fs(QStringLiteral("Arial"), 12, QFont::Bold);
  TexScritta->setFont(fs);
  QFont fc(QStringLiteral("Arial"), 13, QFont::Bold);
  for (int k = 1; k <= kCellePiramide; ++k) {
    auto* l = new QLabel(QStringLiteral("0"), Foglio);
    l->setObjectName(QStringLiteral("LabNumeri%1").arg(k));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(fc);
    l->installEventFilter(this);
    LabNumeri[static_cast<size_t>(k)] = l;
  }
  for (int i = 0; i < 3; ++i) {
    TextPublicita[i] = new QLineEdit(Foglio);
    TextPublicita[i]->setObjectName(QStringLiteral("TextPublicita%1").arg(i));
    TextPublicita[i]->setGeometry(Px(10), Px(101 + 6.2 * i), Px(112), Px(6));
    TextPublicita[i]->setFrame(false);
  }
  TextPublicita[0]->setText(QStringLiteral("Spazio Pubblicitario:"));
  for (int i = 0; i < 5; ++i) {
    LabCondizIns[i] = Etichetta(Foglio, QString(), 12.7, 128 + 5.5 * i, 110, 5.5, 9, i == 0);
    LabCondizIns[i]->setObjectName(QStringLiteral("LabCondizIns%1").arg(i));
  }
  LabCondizIns[0]->setText(kSeleziona);
  LabCondizIns[4]->setText(QStringLiteral("EuroNumero"));
  ImagCheVoglio = Etichetta(Foglio, QString(), 130, 38.1, 50, 55);
  ImagCheVoglio->setObjectName(QStringLiteral("ImagCheVoglio"));
  ImagCheVoglio->setScaledContents(true);
  LabelQ = Etichetta(Foglio, QStringLiteral("Quota:"), 128, 100, 20, 7, 12, true);
  LabQuota1 = Etichetta(Foglio, QStringLiteral("1"), 150, 97, 12, 6, 12, true);
  LabQuota1->setAlignment(Qt::AlignCenter);
  Line1 = new QFrame(Foglio);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setGeometry(Px(150), Px(103), Px(12), Px(1));
  LabQuota2 = Etichetta(Foglio, QStringLiteral("1"), 150, 104, 12, 6, 12, true);
  LabQuota2->setObjectName(QStringLiteral("LabQuota2"));
  LabQuota2->setAlignment(Qt::AlignCenter);
  LabQSana = Etichetta(Foglio, kCostoTotale, 128, 111, 60, 6, 11, true);
  LabQSana->setObjectName(QStringLiteral("LabQSana"));
  LabCosto = Etichetta(Foglio, kCosto, 128, 118, 60, 6, 11, true);
  LabCosto->setObjectName(QStringLiteral("LabCosto"));
  LabMarbeca = Etichetta(Foglio, QStringLiteral("Zefiranto"), 128, 127, 60, 10, 20, true);
  Convalida = Etichetta(Foglio, QStringLiteral("Convalida:"), 128, 139, 58, 18, 9);
  Convalida->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Convalida->setFrameStyle(QFrame::Box);
}

void CedolinaConDisegno::CostruisciPannelli() {
  Frame2 = new QGroupBox(QStringLiteral("Selezione del sistema:"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setAutoFillBackground(true);
  auto* g2 = new QVBoxLayout(Frame2);
  MsCasuale = GrigliaElenco(
      Frame2, {.nome = QStringLiteral("MsCasuale"), .righe = 7, .colonne = 7, .barre = false});
  MsCasuale->setFixedSize(7 * 30 + 4, 7 * 24 + 4);
  MsCasuale->horizontalHeader()->setDefaultSectionSize(30);
  MsCasuale->verticalHeader()->setDefaultSectionSize(24);
  int n = 0;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      auto* it = new QTableWidgetItem(QStringLiteral(" %1").arg(++n));
      it->setTextAlignment(Qt::AlignCenter);
      it->setForeground(Qt::white);
      MsCasuale->setItem(r, c, it);
    }
  MsCasuale->setCurrentCell(0, 0);
  MsCasuale->viewport()->installEventFilter(this);
  MsCasuale->installEventFilter(this);
  g2->addWidget(MsCasuale);
  CombRid = new QComboBox(Frame2);
  CombRid->setObjectName(QStringLiteral("CombRid"));
  CombRid->setMinimumWidth(7 * 30);
  // A fixed font keeps the entries' codes in one column.
  CombRid->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(CombRid, &QComboBox::activated, this, [this] { CombRid_Click(); });
  g2->addWidget(CombRid);
  auto* pulsanti = new QHBoxLayout;
  commInserisci = new QPushButton(QStringLiteral("Inserisci"), Frame2);
  commInserisci->setObjectName(QStringLiteral("commInserisci"));
  CommAzzera = new QPushButton(QStringLiteral("Azzera"), Frame2);
  CommAzzera->setObjectName(QStringLiteral("CommAzzera"));
  auto* chiudi2 = new QPushButton(QStringLiteral("Chiudi"), Frame2);
  pulsanti->addWidget(commInserisci);
  pulsanti->addWidget(CommAzzera);
  pulsanti->addWidget(chiudi2);
  g2->addLayout(pulsanti);
  connect(commInserisci, &QPushButton::clicked, this, [this] { commInserisci_Click(); });
  connect(CommAzzera, &QPushButton::clicked, this, [this] { CommAzzera_Click(); });
  connect(chiudi2, &QPushButton::clicked, this, [this] {
    MostraPaginaAccessibile(Frame1, false);
    MostraPaginaAccessibile(Frame2, false);
  });
  Frame2->adjustSize();
  MostraPaginaAccessibile(Frame2, false);

  Frame1 = new QGroupBox(QStringLiteral("Nuovi Colori:"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setAutoFillBackground(true);
  auto* g1 = new QGridLayout(Frame1);
  static const char* const kElementi[] = {
      "Numeri",  "Scritta in Alto:", "Spazio Pubbliciario:", "Convalida:",     "Dati Sistema:",
      "Costo:",  "Quota numeri",     "Quota Linea:",         "Quota Scritta:", "Quota Totale:",
      "Marbeca:"};
  for (int i = 0; i < 11; ++i) {
    OptColora[i] = new QRadioButton(QString::fromUtf8(kElementi[i]), Frame1);
    OptColora[i]->setObjectName(QStringLiteral("OptColora%1").arg(i));
    g1->addWidget(OptColora[i], i, 0);
    connect(OptColora[i], &QRadioButton::clicked, this, [this, i] { OptColora_Click(i); });
  }
  MSFlexColore = TavolozzaColori(Frame1, kTavolozzaPiramide);
  MSFlexColore->setFixedSize(5 * 20 + 4, 8 * 23 + 4);
  // Here the chosen colour stays framed.
  MSFlexColore->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexColore->setStyleSheet(
      QStringLiteral("QTableWidget::item:selected { border: 2px solid black; }"));
  g1->addWidget(MSFlexColore, 0, 1, 11, 1);
  auto* chiudi1 = new QPushButton(QStringLiteral("Chiudi"), Frame1);
  g1->addWidget(chiudi1, 11, 0, 1, 2);
  connect(chiudi1, &QPushButton::clicked, this, [this] {
    MostraPaginaAccessibile(Frame1, false);
    MostraPaginaAccessibile(Frame2, false);
  });
  connect(MSFlexColore, &QTableWidget::currentCellChanged, this,
          [this](int r, int c) { ApplicaColore(r, c); });
  connect(MSFlexColore, &QTableWidget::cellClicked, this,
          [this](int r, int c) { ApplicaColore(r, c); });
  Frame1->adjustSize();
  MostraPaginaAccessibile(Frame1, false);
}

QAction* CedolinaConDisegno::Pulsante(const QString& chiave) const {
  for (QAction* a : azioni_)
    if (a->data().toString() == chiave) return a;
  return nullptr;
}

void CedolinaConDisegno::AggiornaTitolo() {
  setWindowTitle(QStringLiteral("Ridotti a Piramide  -  Nome Sistema   = ") +
                 QString::fromStdString(NomePiramide_) + QStringLiteral(".psc"));
}

void CedolinaConDisegno::MostraCelle() {
  for (int k = 1; k <= kCellePiramide; ++k) {
    QLabel* l = LabNumeri[static_cast<size_t>(k)];
    const int st = p_.StatoCelle[static_cast<size_t>(k)];
    const std::uint32_t colore = st == 0 ? kColoreFuori : st == 2 ? kColoreFissa : p_.ColoreNumeri;
    const bool bordo = st != 0 && Cornice_ == 0;
    l->setStyleSheet(QStringLiteral("color: %1; border: %2;")
                         .arg(ColoreBgr(colore).name(),
                              bordo ? QStringLiteral("1px solid black") : QStringLiteral("none")));
    l->setText(QString::fromStdString(p_.Didascalie[static_cast<size_t>(k)]));
    const int riga = (k - 1) / 9;  // nine cells a row
    l->setGeometry(Px(p_.Sinistra[static_cast<size_t>(k)]), Px(kAltoRiga1 + kPassoRiga * riga),
                   Px(kLarghezzaCella), Px(kAltezzaCella));
  }
}

void CedolinaConDisegno::MostraTabellone() {
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const std::uint8_t m = p_.SegniTabellone[static_cast<size_t>(r)][static_cast<size_t>(c)];
      MsCasuale->item(r, c)->setBackground(m == 0   ? QColor(Qt::black)
                                           : m == 1 ? QColor(255, 0, 0)
                                                    : QColor(255, 255, 0));
      MsCasuale->item(r, c)->setForeground(m == 2 ? QColor(Qt::black) : QColor(Qt::white));
    }
}

void CedolinaConDisegno::ContaCellePiramide() {
  LabNT->setText(QStringLiteral("N° %1").arg(ContaCelle(p_)));
  commInserisci->setEnabled(false);
  commInserisci->setStyleSheet(QString());
}

void CedolinaConDisegno::AbilitaAnalisi(bool si) {
  for (const char* k : kAnalisi)
    if (QAction* a = Pulsante(QString::fromLatin1(k))) a->setEnabled(si);
}

void CedolinaConDisegno::LabNumeri_Click(int k) {
  PronosticoModificato_ = true;
  SistemaCaricato_ = false;
  CambiaCella(p_, k);
  MostraCelle();
  ContaCellePiramide();
  AbilitaAnalisi(false);
}

void CedolinaConDisegno::ComSinDest_Click(int riga) {
  SpostaRiga(p_, riga);
  MostraCelle();
}

void CedolinaConDisegno::Avviso(const std::string& titolo, const std::vector<std::string>& righe) {
  zef::Avviso a;
  a.titolo = titolo;
  for (size_t i = 0; i < righe.size() && i < 4; ++i) a.righe[i] = righe[i];
  MostraAvviso(s_, a);
}

void CedolinaConDisegno::MsCasuale_Click(int riga, int colonna, int tasto) {
  PronosticoModificato_ = true;
  SistemaCaricato_ = false;
  MsCasuale->setCurrentCell(riga, colonna);
  SegnaCella(riga, colonna, tasto == 2 || tasto == 4 ? 2 : 0);
}

void CedolinaConDisegno::SegnaCella(int riga, int colonna, int modo) {
  if (SegnaNumeroTabellone(p_, riga, colonna, modo))
    ElencaRidottiCompatibili();
  else
    Avviso("Crea la Forma da voler giocare:",
           {"", "Premi sui zeri per dare la forma al", "ridotto che vuoi creare."});
  DisponiNumeriPiramide(p_);
  MostraTabellone();
  MostraCelle();
}

void CedolinaConDisegno::MsCasuale_KeyPress(int ch) {
  int modo = -1;
  if (ch == 8 || ch == 45 || ch == 67 || ch == 99) modo = 3;
  if (ch == 32 || ch == 43 || ch == 83 || ch == 115) modo = 1;
  if (ch == 70 || ch == 102) modo = 4;
  int r = std::max(0, MsCasuale->currentRow()), c = std::max(0, MsCasuale->currentColumn());
  if (modo >= 0) SegnaCella(r, c, modo);
  if (++c > 6) {
    c = 0;
    if (++r > 6) r = 0;
  }
  MsCasuale->setCurrentCell(r, c);
}

void CedolinaConDisegno::ElencaRidottiCompatibili() {
  const ConteggioTabellone t = ContaTabellone(p_);
  const bool pari = t.giocati + t.fisse == ContaCelle(p_);
  commInserisci->setEnabled(pari);
  commInserisci->setStyleSheet(pari ? QStringLiteral("background: #00ff00;") : QString());
  voci_ = VociRidottiCompatibili(nomiRidotti_, t.giocati, t.fisse);
  const QSignalBlocker blocco(CombRid);
  CombRid->clear();
  CombRid->addItem(kSeleziona);
  for (const std::string& v : voci_) CombRid->addItem(QString::fromStdString(v));
  CombRid->setCurrentIndex(0);
  CombRid_Click();
}

void CedolinaConDisegno::CombRid_Click() {
  SistemaCaricato_ = false;
  const ConteggioTabellone t = ContaTabellone(p_);
  LabCondizIns[1]->setText(QStringLiteral(" %1 Numeri Con %2 Fisse").arg(t.giocati).arg(t.fisse));
  LabCondizIns[3]->setText(QStringLiteral("Nome          = ") +
                           QString::fromStdString(NomePiramide_));
  const int i = CombRid->currentIndex();
  p_.IndiceRidotto = i;
  if (i <= 0) {
    LabCondizIns[0]->setText(kSeleziona);
    AbilitaAnalisi(false);
    ColonnePiramide_ = 0;
  } else {
    LabCondizIns[0]->setText(QStringLiteral("Ridotto ") + CombRid->currentText().left(23));
    if (commInserisci->isEnabled()) AbilitaAnalisi(true);
    ColonnePiramide_ = ColonneDaVoce(voci_[static_cast<size_t>(i - 1)]);
  }
  LabCondizIns[2]->setText(QStringLiteral("Colonne     = %1").arg(ColonnePiramide_));
  // Until a first system is chosen the slip keeps its captions: there is no cost yet. The slip's
  // cost is not the system's: that changes when the pyramid's system is loaded.
  if (i > 0 || LabQSana->text() != kCostoTotale)
    LabQSana->setText(QStringLiteral("€ ") +
                      QString::fromStdString(TestoCostoSistema(s_, ColonnePiramide_)));
  VScQuote_Change();
}

void CedolinaConDisegno::VScQuote_Change() {
  if (caricamento_) return;
  const int quote = VScQuote->value();
  LabQuota2->setText(QStringLiteral(" %1").arg(quote));
  p_.Quote = std::to_string(quote);
  if (LabQSana->text() == kCostoTotale) return;
  const auto testo = TestoQuotaPiramide(s_.opzioni.CostoColonna, s_.esecuzione.GiocoExtra,
                                        ColonnePiramide_, quote);
  LabCosto->setText(testo ? QString::fromStdString(*testo) : LabQSana->text());
}

void CedolinaConDisegno::commInserisci_Click() {
  DisponiNumeriPiramide(p_);
  MostraCelle();
  PronosticoModificato_ = false;
  SistemaCaricato_ = false;
  if (CombRid->currentIndex() > 0)
    AbilitaAnalisi(true);
  else
    CombRid->setFocus();
}

void CedolinaConDisegno::CommAzzera_Click() {
  for (auto& riga : p_.SegniTabellone) riga.fill(0);
  MostraTabellone();
}

void CedolinaConDisegno::OptColora_Click(int indice) { ElementoColore_ = indice; }

void CedolinaConDisegno::ApplicaColore(int riga, int colonna) {
  if (riga < 0 || riga > 7 || colonna < 0 || colonna > 4) return;
  const std::uint32_t c =
      kTavolozzaPiramide[static_cast<size_t>(riga)][static_cast<size_t>(colonna)];
  if (ElementoColore_ == 0)
    p_.ColoreNumeri = c;
  else if (ElementoColore_ >= 1 && ElementoColore_ < NumeroElementi)
    p_.Colori[static_cast<size_t>(ElementoColore_)] = c;
  ColoraElementi();
  MostraCelle();
}

void CedolinaConDisegno::ColoraElementi() {
  const auto& c = p_.Colori;
  ColoreTestoCedolina(TexScritta, c[ElScritta]);
  for (QLineEdit* t : TextPublicita) ColoreTestoCedolina(t, c[ElPubblicita]);
  ColoreTestoCedolina(Convalida, c[ElConvalida]);
  for (QLabel* l : LabCondizIns) ColoreTestoCedolina(l, c[ElDati]);
  ColoreTestoCedolina(LabCosto, c[ElCosto]);
  ColoreTestoCedolina(LabQuota1, c[ElQuotaNumeri]);
  ColoreTestoCedolina(LabQuota2, c[ElQuotaNumeri]);
  Line1->setStyleSheet(
      QStringLiteral("color: %1; background: %1;").arg(ColoreBgr(c[ElQuotaLinea]).name()));
  ColoreTestoCedolina(LabelQ, c[ElQuotaScritta]);
  ColoreTestoCedolina(LabQSana, c[ElQuotaTotale]);
  ColoreTestoCedolina(LabMarbeca, c[ElMarbeca]);
}

void CedolinaConDisegno::OptCornice_Click(int indice) {
  Cornice_ = indice;
  MostraCelle();
}

void CedolinaConDisegno::ElencaImmagini() {
  CombFoto->clear();
  const int n = zef::ElencaImmagini(s_, immagini_);
  for (int k = 0; k < std::max(1, n); ++k) CombFoto->addItem(QString::number(k));
  CombFoto->setCurrentIndex(0);
  MostraImmagine(0);
}

void CedolinaConDisegno::MostraImmagine(int numero) {
  if (numero < 0 || numero > 150) return;
  const std::string nome = immagini_.NomiImmagini[static_cast<size_t>(numero)];
  if (nome.empty()) return;
  const std::string rel =
      "immagini/" + (immagini_.cartella.empty() ? "" : immagini_.cartella + "/") + nome;
  QPixmap foto(QString::fromStdString(s_.dati.Percorso(rel).string()));
  if (foto.isNull()) return;  // the picture shown stays
  const auto [w, h] = DimensioniImmagine(foto.width() * 25.4 / 96, foto.height() * 25.4 / 96);
  ImagCheVoglio->setPixmap(foto);
  ImagCheVoglio->setGeometry(Px(155 - w / 2), Px(38.1), Px(w), Px(h));
}

void CedolinaConDisegno::SalvaImpostaCartella() { zef::SalvaImpostaCartella(s_, immagini_); }

void CedolinaConDisegno::CambiaCategoria(int indice) {
  if (indice < 0 || indice >= 16) return;
  const std::string scelta = kCategorieImmagini[indice];
  if (immagini_.cartella.empty()) immagini_.cartella = scelta;
  SalvaImpostaCartella();
  immagini_.NomiImmagini.fill(std::string());
  immagini_.cartella = scelta;
  LeggiImpostaCartella(s_, immagini_);
  ElencaImmagini();
}

void CedolinaConDisegno::NuovaPiramide() {
  PronosticoModificato_ = true;
  SistemaCaricato_ = false;
  NomePiramide_ = PrimoNomeLibero(s_);
  AzzeraPiramide(p_);
  MostraCelle();
  MostraTabellone();
  ContaCellePiramide();
  voci_.clear();
  LabQSana->setText(kCostoTotale);
  LabCosto->setText(kCosto);
  {
    const QSignalBlocker blocco(CombRid);
    CombRid->clear();
    CombRid->addItem(kSeleziona);
    CombRid->setCurrentIndex(0);
  }
  CombRid_Click();
  AggiornaTitolo();
  OptCornice_Click(Cornice_);
}

void CedolinaConDisegno::ApriPiramide() {
  const std::optional<std::string> scelto = ScegliPiramide(s_, this);
  if (!scelto) return;
  const std::string& nome = *scelto;
  Piramide letta;
  if (!LeggiPiramide(s_, nome, letta)) {
    // A file the disk would not give has had its notice.
    if (!SalvabileSopra(s_, "piramide/" + nome + ".psc")) return;
    Avviso("Apri Sistema:", {"", "piramide\\" + nome + ".psc", "Non esiste o e stato manomesso!"});
    return;
  }
  SistemaCaricato_ = false;
  NomePiramide_ = nome;
  AggiornaTitolo();
  p_ = letta;
  const int indice = p_.IndiceRidotto;
  MostraCelle();
  LabNT->setText(QStringLiteral("N° %1").arg(ContaCelle(p_)));
  TexScritta->setText(QString::fromStdString(p_.Scritta));
  for (int i = 0; i < 3; ++i) TextPublicita[i]->setText(QString::fromStdString(p_.Pubblicita[i]));
  ColoraElementi();
  VScQuote->setValue(std::clamp(std::atoi(p_.Quote.c_str()), 1, 1000));
  VScQuote_Change();
  MostraTabellone();
  ElencaRidottiCompatibili();
  if (indice > 0 && indice < CombRid->count()) {
    CombRid->setCurrentIndex(indice);
    CombRid_Click();
  }
  PronosticoModificato_ = false;
  OptCornice_Click(Cornice_);
}

void CedolinaConDisegno::SalvaPiramide() {
  p_.Scritta = TexScritta->text().toStdString();
  for (int i = 0; i < 3; ++i) p_.Pubblicita[i] = TextPublicita[i]->text().toStdString();
  if (!zef::SalvaPiramide(s_, NomePiramide_, p_) &&
      SalvabileSopra(s_, "piramide/" + NomePiramide_ + ".psc"))
    Avviso("Disco pieno:", {"", "Impossibile salvare la piramide", NomePiramide_ + ".psc"});
}

void CedolinaConDisegno::SalvaColNome() {
  std::string risposta = ChiediNome(s_, NomePiramide_, this).value_or("");
  if (!risposta.empty() && !NomeSicuro(risposta)) risposta.clear();
  if (!risposta.empty() && EsistePiramide(s_, risposta)) {
    zef::Avviso a;
    a.codice = 100;
    a.titolo = "Nome sistema = " + risposta;
    a.righe[1] = "File gia esistente     =  " + risposta;
    a.righe[2] = "Sostituire il file?";
    if (MostraAvviso(s_, a) == 2) risposta.clear();
  }
  if (!risposta.empty()) {
    NomePiramide_ = risposta;
    SalvaPiramide();
    AggiornaTitolo();
  }
}

bool CedolinaConDisegno::CaricaSistema() {
  const int i = CombRid->currentIndex();
  const std::int32_t n =
      i > 0 ? CaricaSistemaPiramide(s_, p_, voci_[static_cast<size_t>(i - 1)]) : 0;
  SistemaSostituito_ = SistemaSostituito_ || n >= 1 || s_.colonne.ColonneInMemoria == 0;
  if (n < 1) {
    AbilitaAnalisi(false);
    return false;
  }
  ColonnePiramide_ = n;
  SistemaCaricato_ = true;
  return true;
}

void CedolinaConDisegno::StampaCedolinaPiramide() {
  MostraPaginaAccessibile(Frame1, false);
  MostraPaginaAccessibile(Frame2, false);
  // Only the pyramid's cells and a frameless heading on the picture.
  std::vector<QLabel*> nascoste;
  for (int k = 1; k <= kCellePiramide; ++k)
    if (p_.StatoCelle[static_cast<size_t>(k)] == 0) {
      LabNumeri[static_cast<size_t>(k)]->hide();
      nascoste.push_back(LabNumeri[static_cast<size_t>(k)]);
    }
  TexScritta->setFrame(false);
  auto foto = CatturaForm(*Foglio);
  for (QLabel* l : nascoste) l->show();
  TexScritta->setFrame(true);
  StampanteComandi stampa(s_, this);
  if (!stampa.Pronta()) return;
  ZadaRodez& z = stampa.cEasy();
  if (MostraAnteprima) z.MostraAnteprima = MostraAnteprima;
  z.Anteprima(true);
  z.PrintPicture(3, 10, foto, 0, 0);
  z.EndDoc();
}

void CedolinaConDisegno::Toolbar2_ButtonClick(const QString& k) {
  auto pannello = [this](QGroupBox* f, QGroupBox* altro) {
    MostraPaginaAccessibile(altro, false);
    if (f->isVisible()) {
      MostraPaginaAccessibile(f, false);
      return;
    }
    f->move(Foglio->x() + Px(133), Toolbar2->height() + 4);
    MostraPaginaAccessibile(f, true);
    f->raise();
  };
  if (k == QLatin1String("Nuovo")) {
    NuovaPiramide();
  } else if (k == QLatin1String("Apri")) {
    ApriPiramide();
  } else if (k == QLatin1String("Salva")) {
    SalvaPiramide();
  } else if (k == QLatin1String("SalvaColNome")) {
    SalvaColNome();
  } else if (k == QLatin1String("CambiaColori")) {
    pannello(Frame1, Frame2);
  } else if (k == QLatin1String("SelezionaNumeri")) {
    pannello(Frame2, Frame1);
  } else if (k == QLatin1String("StampaCedolina")) {
    ScegliStampante(s_.stampa.StampanteTabulato);
    StampaCedolinaPiramide();
  } else if (k == QLatin1String("Chiudi")) {
    close();
  } else {
    if (PronosticoModificato_) {
      MostraPaginaAccessibile(Frame1, false);
      Frame2->move(Foglio->x() + Px(133), Toolbar2->height() + 4);
      MostraPaginaAccessibile(Frame2, true);
      Frame2->raise();
      if (s_.avvisi)
        s_.avvisi->Messaggio("Pronostico Modificato:",
                             "Per procedere al calcolo premere il pulsante\n ''Inserisci'' nella "
                             "finestra ''Seleziona il Sistema''.",
                             64);
      AbilitaAnalisi(false);
      return;
    }
    if (!SistemaCaricato_ && !CaricaSistema()) return;
    if (k == QLatin1String("StampaSchedine")) {
      StampaSistemaPiramide(s_, NomePiramide_, LabQuota2->text().trimmed().toInt(),
                            LabCondizIns[0]->text().toStdString(),
                            [this](const SistemaDaStampare& sistema) {
                              ApriStampaSchedine(principale_, OrigineSchedine::Piramide, sistema);
                            });
    } else if (k == QLatin1String("StampaTabulato")) {
      TabulaSistemaPiramide(s_, NomePiramide_, ColonnePiramide_,
                            LabCondizIns[0]->text().toStdString(),
                            [this](const SistemaDaStampare& sistema) {
                              ApriTabulatoInMemoria(principale_, this, sistema);
                            });
    } else if (k == QLatin1String("Spoglio")) {
      // The hit check names the pyramid on every winning slip.
      SistemaDaStampare sistema = SistemaDaStampare::Corrente(s_);
      sistema.nome = NomePiramide_;
      ApriFinestraUscita(principale_, this, k, sistema);
    } else {
      ApriFinestraUscita(principale_, this, k);
    }
  }
}

bool CedolinaConDisegno::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    for (int k = 1; k <= kCellePiramide; ++k)
      if (o == LabNumeri[static_cast<size_t>(k)]) {
        LabNumeri_Click(k);
        return true;
      }
    if (o == MsCasuale->viewport()) {
      const QModelIndex i = MsCasuale->indexAt(m->pos());
      if (i.isValid()) {
        const int tasto = m->button() == Qt::RightButton    ? 2
                          : m->button() == Qt::MiddleButton ? 4
                                                            : 1;
        MsCasuale_Click(i.row(), i.column(), tasto);
      }
      return true;
    }
  }
  if (o == MsCasuale && e->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(e)->text();
    const int tasto = static_cast<QKeyEvent*>(e)->key();
    if (tasto == Qt::Key_Backspace)
      MsCasuale_KeyPress(8);
    else if (!t.isEmpty())
      MsCasuale_KeyPress(t.at(0).unicode());
    else
      return false;
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void CedolinaConDisegno::Chiudi() {
  if (chiuso_) return;
  chiuso_ = true;
  MemorizzaPosizione(*this, s_, kPosizione);
  AvanzamentoMuto av;
  ChiudiPiramide(s_, PronosticoSalvato_, FisseSalvate_, SistemaSostituito_, SistemaSalvato_, av);
}

void CedolinaConDisegno::closeEvent(QCloseEvent* e) {
  Chiudi();
  QDialog::closeEvent(e);
}

void CedolinaConDisegno::done(int r) {
  Chiudi();
  QDialog::done(r);
}

void ApriCedolinaConDisegno(FinestraPrincipale& principale) {
  CedolinaConDisegno w(principale);
  w.exec();
}

}  // namespace zef::gui
