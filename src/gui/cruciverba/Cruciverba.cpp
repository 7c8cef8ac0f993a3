#include "gui/cruciverba/Cruciverba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <chrono>

#include "core/base/FileTesto.h"
#include "core/cruciverba/EditorSchema.h"
#include "core/cruciverba/FileSchema.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/cruciverba/SviluppoSchema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/analysis/FinestreUscita.h"
#include "gui/cruciverba/Cruciverba3.h"
#include "gui/cruciverba/CruciverbaApri.h"
#include "gui/cruciverba/UsciteCruciverba.h"
#include "gui/platform/ColoriLeggibili.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PaginaNascosta.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Suggerimento.h"
#include "gui/platform/Twip.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/VociStampa.h"
#include "gui/retailer/Quote.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/GestioneSalva.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 103;
constexpr std::uint64_t kSemeFisso = 0xC0C1BE8Bu;
std::size_t I(int v) { return static_cast<std::size_t>(v); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

struct Tasto {
  const char* chiave;
  const char* suggerimento;
  const char* testo;
  bool completo;  // needs a scheme without empty cells
};
const Tasto kTasti[] = {{"Nuovo", "  Nuovo ", "Nuovo", false},
                        {"Apri", "  Apri Crucivrba  ", "Apri", false},
                        {"Salva", "  Salva Cruciverba  ", "Salva", true},
                        {"SalvaColNome", "  Salva Col Nome  ", "Salva nome", true},
                        {"", "", "", false},
                        {"DistribuzioneSegni", "  Distribuzione Segni  ", "Segni", true},
                        {"ConfrontoSistema", "  Confronto Sistema  ", "Confr.", true},
                        {"GraficoVincite", "  Grafico  Vincite  ", "Grafico", true},
                        {"DistribuzioneVincite", "  Distribuzione Vincite  ", "Vincite", true},
                        {"CruciverbaSpoglio", "  Spoglio Cruciverba  ", "Sp.Cruc.", true},
                        {"Spoglio", "  Spoglio  ", "Spoglio", true},
                        {"", "", "", false},
                        {"StampaSchedine", "  Stampa Schedine  ", "Schedine", true},
                        {"StampaTabulato", "  Stampa Tabulato  ", "Tabulato", true},
                        {"AnteprimaProspetto", "  Anteprima  Prospetto  ", "Prospetto", true},
                        {"", "", "", false},
                        {"SviluppaCruciverba", "  Sviluppa Cruciverba  ", "Sviluppa", true},
                        {"ImpostaSviluppo", "  Imposta Sviluppo  ", "Imposta", false},
                        {"", "", "", false},
                        {"Quote", " Dividi in Quote ", "Quote", true},
                        {"Informazioni", "  Cedolina Cruciverba  ", "Cedolina", true},
                        {"Chiudi", "  Chiudi  ", "Chiudi", false}};

const QColor kGiallo(255, 255, 0), kQuasiNero(2, 2, 2), kCiano(0, 255, 255), kVerde(0, 128, 0),
    kArancio(255, 128, 0), kRossoChiaro(255, 0, 0), kVerdeChiaro(0, 255, 0);

QTableWidget* Tabella(QWidget* parent, const QString& nome, int righe, int colonne) {
  auto* t = GrigliaElenco(parent, {.nome = nome,
                                   .righe = righe,
                                   .colonne = colonne,
                                   .selezione = QAbstractItemView::SingleSelection,
                                   .barre = false});
  t->horizontalHeader()->setMinimumSectionSize(8);
  t->verticalHeader()->setMinimumSectionSize(8);
  CreaCelle(t);
  return t;
}

void Sfondo(QTableWidget* t, int r, int c, const QColor& colore) {
  if (QTableWidgetItem* it = t->item(r, c))
    it->setBackground(colore.isValid() ? QBrush(colore) : QBrush());
}

}  // namespace

UsciteCruciverba& Cruciverba::Uscite() {
  static UsciteCruciverba u = [] {
    UsciteCruciverba uscite;
    RegistraUsciteCruciverba(uscite);
    return uscite;
  }();
  return u;
}

MostraNome Cruciverba::MostraGestioneSalva = ChiediNome;
std::function<std::optional<std::string>(Stato&, QWidget*)> Cruciverba::MostraApriSchema =
    ScegliSchemaCruciverba;

Cruciverba::Cruciverba(FinestraPrincipale& principale)
    : QDialog(&principale), principale_(principale), s_(principale.stato()) {
  setObjectName(QStringLiteral("Cruciverba"));
  setWindowTitle(QStringLiteral("KVZ-Cruciverba:"));
  setModal(true);
  CreaControlli();
  Form_Load();
}

Cruciverba::~Cruciverba() = default;

void Cruciverba::CreaControlli() {
  Toolbar2 = new QToolBar(this);
  Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
  Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // 22 keys in one row: a smaller face and tight buttons keep them all in the window's width.
  QFont piccolo = Toolbar2->font();
  piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
  Toolbar2->setFont(piccolo);
  Toolbar2->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 2px; }"));
  for (const Tasto& t : kTasti) {
    if (!*t.chiave) {
      Toolbar2->addSeparator();
      continue;
    }
    QAction* a = Toolbar2->addAction(QString::fromUtf8(t.testo));
    const QString chiave = QString::fromLatin1(t.chiave);
    a->setData(chiave);
    a->setToolTip(QString::fromUtf8(t.suggerimento));
    a->setObjectName(QStringLiteral("Toolbar2_") + chiave);
    connect(a, &QAction::triggered, this, [this, chiave] { Toolbar2_ButtonClick(chiave); });
  }
  // Where one row is wider than the screen, the outputs (from the second separator on) go on in
  // a second row, so that every key stays in sight.
  const QScreen* schermo = principale_.screen();
  if (schermo && Toolbar2->sizeHint().width() + 8 > schermo->availableGeometry().width()) {
    Toolbar2Sotto = new QToolBar(this);
    Toolbar2Sotto->setObjectName(QStringLiteral("Toolbar2Sotto"));
    Toolbar2Sotto->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar2Sotto->setFont(piccolo);
    Toolbar2Sotto->setStyleSheet(Toolbar2->styleSheet());
    int separatori = 0;
    for (QAction* a : Toolbar2->actions()) {
      if (separatori >= 2) {
        Toolbar2->removeAction(a);
        Toolbar2Sotto->addAction(a);
      } else if (a->isSeparator() && ++separatori == 2) {
        Toolbar2->removeAction(a);  // the rows break there
      }
    }
  }

  // --- left: the grid and its size ---
  MsCruc = Tabella(this, QStringLiteral("MsCruc"), 6, 6);
  MsCruc->setFixedSize(Pixel(6350) + 6, Pixel(6350) + 6);
  MsCruc->installEventFilter(this);
  MsCruc->viewport()->installEventFilter(this);
  connect(MsCruc, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
    if (!riempimento_ && !aggiornamento_) AggiornaDopoModifica();
  });
  TexNum = new QLineEdit(MsCruc->viewport());
  TexNum->setObjectName(QStringLiteral("TexNum"));
  TexNum->hide();
  TexNum->setAlignment(Qt::AlignCenter);
  // Enter and Esc end the typing here: passed on, they would press the dialog's default button
  // or close it.
  TexNum->installEventFilter(this);

  auto* dimensioni = new QGroupBox(QStringLiteral("Dimensioni:"), this);
  auto* dg = new QGridLayout(dimensioni);
  const char* frecce[] = {"<", ">", "<", ">"};
  for (int i = 0; i < 4; ++i) {
    CommSposta[I(i)] = new QPushButton(QString::fromLatin1(frecce[i]), dimensioni);
    CommSposta[I(i)]->setObjectName(QStringLiteral("CommSposta%1").arg(i));
    CommSposta[I(i)]->setFixedWidth(28);
    connect(CommSposta[I(i)], &QPushButton::clicked, this, [this, i] { CommSposta_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    Label[I(i)] = new QLabel(QStringLiteral("0"), this);
    Label[I(i)]->setObjectName(QStringLiteral("Label%1").arg(i));
    Label[I(i)]->setAlignment(Qt::AlignCenter);
    Label[I(i)]->setMinimumWidth(26);
  }
  dg->addWidget(new QLabel(QStringLiteral("Orizzontale:"), dimensioni), 0, 0);
  dg->addWidget(CommSposta[0], 0, 1);
  dg->addWidget(Label[0], 0, 2);
  dg->addWidget(CommSposta[1], 0, 3);
  dg->addWidget(new QLabel(QStringLiteral("Verticale:"), dimensioni), 1, 0);
  dg->addWidget(CommSposta[2], 1, 1);
  dg->addWidget(Label[1], 1, 2);
  dg->addWidget(CommSposta[3], 1, 3);
  const char* diagonali[] = {"Diagonali  Principali", "Diag.  Secondarie"};
  for (int i = 0; i < 2; ++i) {
    Check1[I(i)] = new QCheckBox(QString::fromLatin1(diagonali[i]), dimensioni);
    Check1[I(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    connect(Check1[I(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    dg->addWidget(Check1[I(i)], 2 + i, 0, 1, 4);
  }

  // --- palette, quantities ---
  MSFQua = Tabella(this, QStringLiteral("MSFQua"), 5, 10);
  MsCasuale = nullptr;
  MSFQua->setFixedSize(10 * 25 + 2 * MSFQua->frameWidth() + 2,
                       5 * 20 + 2 * MSFQua->frameWidth() + 2);
  for (int c = 0; c < 10; ++c) MSFQua->setColumnWidth(c, 25);
  for (int r = 0; r < 5; ++r) MSFQua->setRowHeight(r, 20);
  MSFQua->viewport()->installEventFilter(this);
  MSFQua->installEventFilter(this);
  MSFlQuantita = Tabella(this, QStringLiteral("MSFlQuantita"), 1, 2);
  MSFlQuantita->horizontalHeader()->show();
  MSFlQuantita->setHorizontalHeaderLabels({QStringLiteral("Pres."), QStringLiteral("Quant.")});
  MSFlQuantita->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MSFlQuantita->setFixedWidth(2 * 46 + 22);
  MSFlQuantita->setColumnWidth(0, 46);
  MSFlQuantita->setColumnWidth(1, 46);
  connect(MSFlQuantita, &QTableWidget::cellClicked, this,
          [this](int r, int) { MSFlQuantita_Click(r + 1); });
  auto* inGioco = new QGroupBox(QStringLiteral("N° in Gioco:"), this);
  auto* ig = new QHBoxLayout(inGioco);
  ig->addWidget(Label[2]);

  // --- right: guarantees, counts, cost ---
  auto* impost = new QGroupBox(QStringLiteral("Impostazione:"), this);
  auto* iv = new QHBoxLayout(impost);
  const char* modi[] = {"", "Globale", "Normale", "Avanzata"};
  for (int i = 1; i <= 3; ++i) {
    Option1[I(i)] = new QRadioButton(QString::fromLatin1(modi[i]), impost);
    Option1[I(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    connect(Option1[I(i)], &QRadioButton::toggled, this, [this, i](bool acceso) {
      if (acceso && statoFinestra_ != 5) Option1_Click(i);
    });
    iv->addWidget(Option1[I(i)]);
  }
  for (int k = 1; k <= 5; ++k) {
    CombImp[I(k)] = new QComboBox(this);
    CombImp[I(k)]->setObjectName(QStringLiteral("CombImp%1").arg(k));
    for (int codice = 0; codice < kTipiGaranzia; ++codice)
      CombImp[I(k)]->addItem(Q(VoceCombinazioneGaranzia(codice)));
    connect(CombImp[I(k)], qOverload<int>(&QComboBox::activated), this, [this, k](int) {
      ModificaSchema modifica(s_);  // one edit: the mark, the kind, the recount
      SegnaSchemaModificato(modifica.Schema());
      CombImp_Click(k);
    });
    LabSistemi[I(k)] = new QLabel(this);
    LabSistemi[I(k)]->setObjectName(QStringLiteral("LabSistemi%1").arg(k));
    LabSistCol[I(k)] = new QLabel(this);
    LabSistCol[I(k)]->setObjectName(QStringLiteral("LabSistCol%1").arg(k));
    LabSistCol[I(k)]->setMinimumWidth(60);
    LabSistCol[I(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Frame4 = new QGroupBox(QStringLiteral("Impostazione Globale:"), this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* f4 = new QGridLayout(Frame4);
  f4->addWidget(LabSistemi[5], 0, 0);
  f4->addWidget(CombImp[5], 0, 1);
  f4->addWidget(LabSistCol[5], 0, 2);
  Fram4Imp = new QGroupBox(QStringLiteral("Normale Impostazione:"), this);
  Fram4Imp->setObjectName(QStringLiteral("Fram4Imp"));
  auto* f4i = new QGridLayout(Fram4Imp);
  for (int k = 1; k <= 4; ++k) {
    f4i->addWidget(LabSistemi[I(k)], k - 1, 0);
    f4i->addWidget(CombImp[I(k)], k - 1, 1);
    f4i->addWidget(LabSistCol[I(k)], k - 1, 2);
  }
  FlxGd = Tabella(this, QStringLiteral("FlxGd"), kGruppiCruciverba + 1, 4);
  FlxGd->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FlxGd->setFixedHeight(200);
  // The design's widths (850, 700, 1250, 1100 twips) leave the headings cut in this face.
  const int larghezze[] = {90, 76, 112, 100};
  for (int c = 0; c < 4; ++c) {
    FlxGd->setColumnWidth(c, larghezze[c]);
    QFont f = FlxGd->font();
    f.setBold(true);
    FlxGd->item(0, c)->setFont(f);
    FlxGd->item(0, c)->setBackground(QColor(212, 208, 200));
  }
  FlxGd->setFixedWidth(90 + 76 + 112 + 100 + 22);
  connect(FlxGd, &QTableWidget::cellClicked, this, [this](int, int) { ApriSceltaGaranzia(); });
  FlxGd->installEventFilter(this);
  List3 = new QListWidget(this);
  List3->setObjectName(QStringLiteral("List3"));
  for (int codice = 0; codice < kTipiGaranzia; ++codice)
    List3->addItem(Q(VoceSceltaGaranzia(codice)));
  List3->hide();
  connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    SceltaGaranziaRiga(FlxGd->currentRow(), List3->currentRow());
    List3->hide();
    FlxGd->setFocus();
  });
  List3->installEventFilter(this);
  connect(FlxGd->verticalScrollBar(), &QScrollBar::valueChanged, List3, &QWidget::hide);

  for (int i = 0; i < 2; ++i) {
    Label1[I(i)] = new QLabel(i == 0 ? QStringLiteral("Colonne:") : QStringLiteral("Euro:"), this);
    Label1[I(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
  }
  HScrQuota = new QScrollBar(Qt::Horizontal, this);
  HScrQuota->setObjectName(QStringLiteral("HScrQuota"));
  HScrQuota->setRange(1, 1000);
  HScrQuota->setFixedWidth(120);
  LabQuota = new QLabel(QStringLiteral("1"), this);
  LabQuota->setObjectName(QStringLiteral("LabQuota"));
  LabQuota->setMinimumWidth(30);
  connect(HScrQuota, &QScrollBar::valueChanged, this, [this](int v) {
    LabQuota->setText(QString::number(v));
    ScegliQuoteSchema(s_, v, v);
  });

  Frame5 = new QGroupBox(QStringLiteral("Imposta Sviluppo:"), this);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* f5 = new QHBoxLayout(Frame5);
  CheckElimina = new QCheckBox(QStringLiteral("Elimina le colonne uguali !"), Frame5);
  CheckElimina->setObjectName(QStringLiteral("CheckElimina"));
  connect(CheckElimina, &QCheckBox::clicked, this, [this] {
    ScegliEliminazioneUguali(ModificaSchema(s_).Schema(), CheckElimina->isChecked());
  });
  f5->addWidget(CheckElimina);

  // --- fill buttons, chooser, sliders ---
  struct Bottone {
    int indice;
    const char* testo;
    const char* suggerimento;
  };
  for (const Bottone& b :
       std::initializer_list<Bottone>{{0, "<-- Inserisci", "  Inserisci Numeri Selezionati  "},
                                      {1, "Pronostico casuale", ""},
                                      {3, "OK", ""},
                                      {5, "RC", " Riempi celle vuote "},
                                      {6, "Tutti", ""},
                                      {7, "Azzera", ""},
                                      {8, "Annulla", ""},
                                      {9, "SN", " Seleziona numeri + Fisse "},
                                      {10, "CC", " Cancella Celle "},
                                      {11, "Esci", ""},
                                      {12, "OK", ""}}) {
    auto* p = new QPushButton(QString::fromUtf8(b.testo), this);
    p->setObjectName(QStringLiteral("commComputer%1").arg(b.indice));
    if (*b.suggerimento) p->setToolTip(QString::fromUtf8(b.suggerimento));
    const int i = b.indice;
    connect(p, &QPushButton::clicked, this, [this, i] { commComputer_Click(i); });
    commComputer[I(i)] = p;
  }
  commComputer[12]->setParent(Frame5);
  f5->addWidget(commComputer[12]);
  Frame5->hide();

  Frame1 = new QGroupBox(QStringLiteral("Selezione dei numeri casuali + Fisse:"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // The keys beside the numbers: under them they would make the column too tall for a small
  // screen.
  auto* f1 = new QHBoxLayout(Frame1);
  MsCasuale = Tabella(Frame1, QStringLiteral("MsCasuale"), 5, 10);
  MsCasuale->setFixedSize(10 * 25 + 2 * MsCasuale->frameWidth() + 2,
                          5 * 20 + 2 * MsCasuale->frameWidth() + 2);
  for (int c = 0; c < 10; ++c) MsCasuale->setColumnWidth(c, 25);
  for (int r = 0; r < 5; ++r) MsCasuale->setRowHeight(r, 20);
  MsCasuale->viewport()->installEventFilter(this);
  MsCasuale->installEventFilter(this);
  f1->addWidget(MsCasuale);
  auto* f1b = new QVBoxLayout;
  for (int i : {6, 7, 8, 3}) {
    commComputer[I(i)]->setParent(Frame1);
    f1b->addWidget(commComputer[I(i)]);
  }
  f1->addLayout(f1b);
  MostraPaginaAccessibile(Frame1, false);

  auto* statistico = new QGroupBox(QStringLiteral("Riempimento:"), this);
  statistico->setObjectName(QStringLiteral("FramStatistico"));
  auto* fs = new QHBoxLayout(statistico);
  for (int i : {1, 9, 5, 10}) {
    QPushButton* b = commComputer[I(i)];
    b->setParent(statistico);
    // The style's least button width would push the "Normale" and "Avanzata" settings off a
    // 1024-pixel screen; two letters need far less.
    if (b->text().size() <= 2)
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 14);
    fs->addWidget(b);
  }
  auto* frame6 = new QGroupBox(QStringLiteral("Frequenze:"), this);
  frame6->setObjectName(QStringLiteral("Frame6"));
  auto* f6 = new QGridLayout(frame6);
  const char* suggerimenti[] = {"", "  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                                "  Numeri Meno Frequenti  "};
  for (int i = 1; i <= 3; ++i) {
    Slider1[I(i)] = new QSlider(Qt::Horizontal, frame6);
    Slider1[I(i)]->setObjectName(QStringLiteral("Slider1_%1").arg(i));
    Slider1[I(i)]->setRange(0, 49);
    Slider1[I(i)]->setPageStep(5);
    Slider1[I(i)]->setToolTip(QString::fromUtf8(suggerimenti[i]));
    LabelPro[I(i)] = new QLabel(QStringLiteral("0"), frame6);
    LabelPro[I(i)]->setObjectName(QStringLiteral("LabelPro%1").arg(i));
    LabelPro[I(i)]->setToolTip(QString::fromUtf8(suggerimenti[i]));
    LabelPro[I(i)]->setMinimumWidth(24);
    LabelPro[I(i)]->setAutoFillBackground(true);
    connect(Slider1[I(i)], &QSlider::valueChanged, this, [this, i](int) { Slider1_Change(i); });
    f6->addWidget(Slider1[I(i)], i - 1, 0);
    f6->addWidget(LabelPro[I(i)], i - 1, 1);
  }
  commComputer[0]->setParent(frame6);
  f6->addWidget(commComputer[0], 0, 2, 2, 1);
  ComRossoNero = new QPushButton(QStringLiteral("bl"), frame6);
  ComRossoNero->setObjectName(QStringLiteral("ComRossoNero"));
  ComRossoNero->setStyleSheet(SfondoConTesto(QColor(0, 255, 0)));
  connect(ComRossoNero, &QPushButton::clicked, this, [this] { ComRossoNero_Click(); });
  f6->addWidget(ComRossoNero, 2, 2);

  // --- layout ---
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  // The key rows and the body close together, and the columns under the grid tight: with the
  // number chooser and the development setting shown the window fills a 768-pixel screen less
  // a window manager's frame.
  v->setSpacing(0);
  v->addWidget(Toolbar2);
  if (Toolbar2Sotto) v->addWidget(Toolbar2Sotto);
  auto* corpo = new QHBoxLayout;
  corpo->setContentsMargins(6, 4, 6, 6);
  auto* sinistra = new QVBoxLayout;
  sinistra->setSpacing(3);
  sinistra->addWidget(MsCruc);
  auto* sottoGriglia = new QHBoxLayout;
  sottoGriglia->addWidget(dimensioni);
  auto* colonnaPalette = new QVBoxLayout;
  colonnaPalette->setSpacing(2);
  colonnaPalette->addWidget(MSFQua);
  colonnaPalette->addWidget(statistico);
  sottoGriglia->addLayout(colonnaPalette);
  sinistra->addLayout(sottoGriglia);
  // Under the grid: the right column keeps its room for the number chooser.
  sinistra->addWidget(Frame5);
  sinistra->addStretch();
  corpo->addLayout(sinistra);
  auto* quantita = new QVBoxLayout;
  quantita->addWidget(MSFlQuantita, 1);
  quantita->addWidget(inGioco);
  corpo->addLayout(quantita);
  auto* destra = new QVBoxLayout;
  destra->addWidget(impost);
  destra->addWidget(Frame4);
  destra->addWidget(Fram4Imp);
  destra->addWidget(FlxGd);
  auto* totali = new QGroupBox(QStringLiteral("Sistema:"), this);
  auto* tv = new QGridLayout(totali);
  tv->addWidget(Label1[0], 0, 0, 1, 3);
  tv->addWidget(Label1[1], 1, 0, 1, 3);
  tv->addWidget(new QLabel(QStringLiteral("Quote:"), totali), 2, 0);
  tv->addWidget(HScrQuota, 2, 1);
  tv->addWidget(LabQuota, 2, 2);
  destra->addWidget(totali);
  destra->addWidget(frame6);
  // The number chooser with the frequencies, the other way of choosing what the computer puts
  // in: the column under the grid has no room left for it on a 768-pixel screen.
  destra->addWidget(Frame1);
  auto* fondo = new QHBoxLayout;
  fondo->addWidget(new ImmagineHelp(this));
  fondo->addStretch();
  commComputer[11]->setParent(this);
  fondo->addWidget(commComputer[11]);
  destra->addLayout(fondo);
  destra->addStretch();
  corpo->addLayout(destra);
  v->addLayout(corpo);
  // As wide as the keys of the widest row, and never narrower than what the body needs.
  setMinimumWidth(std::max({Toolbar2->sizeHint().width() + 8,
                            Toolbar2Sotto ? Toolbar2Sotto->sizeHint().width() + 8 : 0,
                            v->minimumSize().width()}));
}

void Cruciverba::Form_Load() {
  PreparaSchema(ModificaSchema(s_).Schema());
  const StatoCruciverba& c = s_.cruciverba;
  prima_ = RicordaPrimaDelCruciverba(s_);
  aggiornamento_ = true;
  CheckElimina->setChecked(c.EliminazioneUguali == 1);
  RipristinaPosizione(*this, s_, kPosizione);
  ImpostaGriglie();
  Label[0]->setText(QString::number(c.ColonneCruciverba));
  Label[1]->setText(QString::number(c.RigheCruciverba));
  statoFinestra_ = 5;
  Check1[0]->setChecked(c.DiagonalePrincipale == 1);
  Check1[1]->setChecked(c.DiagonaleSecondaria == 1);
  Option1[I(c.ModoImpostazioneCruciverba)]->setChecked(true);
  AdattaCaratteri();
  DimensionaGriglia();
  MostraGriglia();
  statoFinestra_ = 0;
  aggiornamento_ = false;

  Avviso a;
  a.codice = 106;
  a.titolo = "Numeri casuali:";
  a.righe = {std::string(), std::string("Usare la stessa sequenza di numeri casuali,"),
             std::string("per i numeri inseriti dal computer sul cruciverba ?"), std::string()};
  if (MostraAvviso(s_, a) == 1)
    caso_.Semina(kSemeFisso);
  else
    caso_.Semina(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

  if (c.NomeSchema.empty())
    GestioneFileSchema(0);
  else
    Titolo();
  prima_.QuoteSistema = s_.stampa.QuoteSistema;
  if (s_.stampa.QuoteSistema == 0) ScegliQuoteSchema(s_, c.PosizioneQuote, 1);
  CaricaCasuali(s_);
  HScrQuota->setValue(c.PosizioneQuote);
  for (int k = 1; k <= 3; ++k) Slider1[I(k)]->setValue(c.CursoriFrequenza[I(k)]);
  ColoraCasuali();
  Option1_Click(c.ModoImpostazioneCruciverba);
  SegnaSchemaModificato(ModificaSchema(s_).Schema());
  MsCruc->setCurrentCell(0, 0);
  AggiornaDopoModifica();
}

void Cruciverba::Form_QueryUnload() {
  if (chiuso_) return;
  chiuso_ = true;
  MemorizzaPosizione(*this, s_, kPosizione);
  ChiudiCruciverba(s_, prima_, sviluppato_);
  SalvaCasuali(s_, prima_.QuoteSistema);
}

void Cruciverba::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  QDialog::closeEvent(e);
}

void Cruciverba::done(int r) {
  Form_QueryUnload();
  QDialog::done(r);
}

void Cruciverba::Titolo() {
  setWindowTitle(Q("Nome Sistema   = " + s_.cruciverba.NomeSchema + ".sck"));
}

void Cruciverba::ImpostaGriglie() {
  const int ng = s_.gioco.NumeriGioco;
  MSFlQuantita->setRowCount(ng);
  for (int n = 1; n <= ng; ++n) {
    for (int c = 0; c < 2; ++c)
      if (!MSFlQuantita->item(n - 1, c)) {
        auto* it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        MSFlQuantita->setItem(n - 1, c, it);
      }
    MSFlQuantita->item(n - 1, 0)->setText(QString::number(n) + QStringLiteral(" ="));
    MSFlQuantita->setRowHeight(n - 1, 18);
  }
  for (QTableWidget* t : {MSFQua, MsCasuale})
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 10; ++c) {
        const int n = 10 * r + c + 1;
        t->item(r, c)->setText(n <= 48 ? QString::number(n) : QString());
        Sfondo(t, r, c, n > 48 ? kVerdeChiaro : QColor());
      }
  const QStringList titoli = {QStringLiteral("Lung.Fissa"), QStringLiteral("Quantita"),
                              QStringLiteral("Garanzia"), QStringLiteral("Combinazioni")};
  for (int c = 0; c < 4; ++c) FlxGd->item(0, c)->setText(titoli[c]);
  for (int g = 1; g <= kGruppiCruciverba; ++g) {
    FlxGd->item(g, 0)->setText(
        QStringLiteral("%1    %2").arg(LunghezzaGruppo(g)).arg(FisseGruppo(g)));
    FlxGd->item(g, 1)->setText(QStringLiteral("0"));
    FlxGd->item(g, 2)->setText(
        Q(VoceSceltaGaranzia(s_.cruciverba.GaranzieSistemiCruciverba[I(g)])));
    FlxGd->item(g, 2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FlxGd->setRowHeight(g, Pixel(300));
  }
}

void Cruciverba::AdattaCaratteri() {
  const CaratteriSchema k = zef::AdattaCaratteri(s_.cruciverba);
  QFont f = MsCruc->font();
  f.setPointSize(k.griglia);
  f.setBold(k.grassetto);
  MsCruc->setFont(f);
}

void Cruciverba::DisegnaCella(int r, int k) {
  QTableWidgetItem* it = MsCruc->item(r, k);
  if (!it) return;
  const int v = s_.cruciverba.CelleCruciverba[I(r)][I(k)];
  it->setText(CellaNumero(v) ? QString::number(NumeroCella(v)) : QString());
  it->setBackground(CellaBlocco(v)  ? QBrush(kQuasiNero)
                    : CellaFissa(v) ? QBrush(kGiallo)
                                    : QBrush());
}

void Cruciverba::MostraGriglia() {
  const StatoCruciverba& c = s_.cruciverba;
  for (int k = 1; k <= 5; ++k) {
    const int codice = c.CodiciGaranziaCruciverba[I(k)];
    CombImp[I(k)]->setCurrentIndex(codice >= 0 && codice < kTipiGaranzia ? codice : 0);
  }
  CombImp[3]->setEnabled(c.DiagonalePrincipale == 1);
  CombImp[4]->setEnabled(c.DiagonaleSecondaria == 1);
  MsCruc->setUpdatesEnabled(false);
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k) DisegnaCella(r, k);
  MsCruc->setUpdatesEnabled(true);
}

void Cruciverba::DimensionaGriglia() {
  const StatoCruciverba& c = s_.cruciverba;
  const bool prima = aggiornamento_;
  aggiornamento_ = true;
  MsCruc->setRowCount(c.RigheCruciverba);
  MsCruc->setColumnCount(c.ColonneCruciverba);
  for (int r = 0; r < c.RigheCruciverba; ++r) {
    MsCruc->setRowHeight(r, Pixel(6350 / c.RigheCruciverba));
    for (int k = 0; k < c.ColonneCruciverba; ++k)
      if (!MsCruc->item(r, k)) {
        auto* it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        MsCruc->setItem(r, k, it);
      }
  }
  for (int k = 0; k < c.ColonneCruciverba; ++k)
    MsCruc->setColumnWidth(k, Pixel(6350 / c.ColonneCruciverba));
  AdattaCelleAllaDimensione(ModificaSchema(s_).Schema());
  aggiornamento_ = prima;
  MostraGriglia();
}

void Cruciverba::CommSposta_Click(int indice) {
  const StatoCruciverba& c = s_.cruciverba;
  if (c.DiagonalePrincipale == 1 || c.DiagonaleSecondaria == 1) {
    if (!ConfermaAzzeramento("Attenzione:.. Avendo inserito le diagonali.",
                             "Verrà azzerato tutto il cruciverba.")) {
      SegnaSchemaModificato(ModificaSchema(s_).Schema());
      return;
    }
  }
  CambiaDimensioneSchema(ModificaSchema(s_).Schema(), indice);
  Label[0]->setText(QString::number(c.ColonneCruciverba));
  Label[1]->setText(QString::number(c.RigheCruciverba));
  AdattaCaratteri();
  DimensionaGriglia();
  AggiornaDopoModifica();
}

// The clearing question of the diagonals; true when the numbers were cleared (or there were
// none). A refusal changes nothing.
bool Cruciverba::ConfermaAzzeramento(const char* riga2, const char* riga3) {
  const StatoCruciverba& c = s_.cruciverba;
  if (aggiornamento_ || !SchemaHaNumeri(c)) return true;
  if (c.AvvisiSoppressi[1] != 1) {
    Avviso a;
    a.codice = 101;
    a.titolo = "Diagonali:";
    a.righe = {std::string(), std::string(riga2), std::string(riga3), std::string("Confermare.")};
    const int r = MostraAvviso(s_, a);
    if (r > 10) SopprimiAvvisoSchema(ModificaSchema(s_).Schema(), 1);
    if (r != 1 && r != 11) return false;
  }
  SvuotaNumeriSchema(ModificaSchema(s_).Schema());
  MostraGriglia();
  return true;
}

void Cruciverba::Check1_Click(int indice) {
  if (statoFinestra_ == 5) return;
  if (!ConfermaAzzeramento("Attenzione:.. Aggiungendo o togliendo questa",
                           "funzione verrà azzerato tutto il cruciverba.")) {
    statoFinestra_ = 5;
    Check1[I(indice)]->setChecked(!Check1[I(indice)]->isChecked());
    statoFinestra_ = 0;
  }
  CombImp[3]->setEnabled(Check1[0]->isChecked());
  CombImp[4]->setEnabled(Check1[1]->isChecked());
  ScegliDiagonaliSchema(ModificaSchema(s_).Schema(), Check1[0]->isChecked(),
                        Check1[1]->isChecked());
  AggiornaDopoModifica();
}

void Cruciverba::AggiornaTabellaSistemi() {
  const StatoCruciverba& c = s_.cruciverba;
  const ColonneCruciverba conti = ContaColonneSchema(c);
  for (int g = 1; g <= kGruppiCruciverba; ++g) {
    const int n = c.SistemiPerLunghezza[I(LunghezzaGruppo(g))][I(FisseGruppo(g))];
    FlxGd->item(g, 1)->setText(QString::number(n));
    FlxGd->item(g, 2)->setText(Q(VoceSceltaGaranzia(c.GaranzieSistemiCruciverba[I(g)])));
    FlxGd->item(g, 3)->setText(n > 0 ? QString::number(conti.perGruppo[I(g)]) : QString());
  }
}

void Cruciverba::MostraTotaliSistemi() {
  for (int k = 1; k <= 5; ++k) LabSistemi[I(k)]->setText(Q(DidascaliaSistemi(s_.cruciverba, k)));
}

void Cruciverba::MostraColonne() {
  const ColonneCruciverba r = RicontaColonneSchema(s_);
  if (s_.cruciverba.ModoImpostazioneCruciverba == 0) return;
  for (int k = 1; k <= 5; ++k) LabSistCol[I(k)]->setText(Q(TestoNumeroSenzaCoda(r.perTipo[I(k)])));
  Label1[0]->setText(Q(TestoColonneSchema(r.totale)));
  Label1[1]->setText(Q(TestoCostoSchema(s_.esecuzione.CostoSistema)));
}

void Cruciverba::MostraSviluppate() {
  const std::int64_t n = RicontaColonneSviluppate(s_);
  LabSistCol[5]->setText(Q(TestoNumeroSenzaCoda(n)));
  Label1[0]->setText(Q(TestoColonneSchema(n)));
  Label1[1]->setText(Q(TestoCostoSchema(s_.esecuzione.CostoSistema)));
}

void Cruciverba::AggiornaNumeriCella() {
  const StatoCruciverba& c = s_.cruciverba;
  AggiornaComandiSchema();
  if (c.ModoImpostazioneCruciverba == 0) return;
  const int r = std::max(0, MsCruc->currentRow()), k = std::max(0, MsCruc->currentColumn());
  const auto marche = NumeriLineeCella(c, r, k);
  ContaPresenzeNumeri(ModificaSchema(s_).Schema(), s_.gioco.NumeriGioco);
  for (int n = 1; n <= s_.gioco.NumeriGioco && n <= MSFlQuantita->rowCount(); ++n)
    if (QTableWidgetItem* it = MSFlQuantita->item(n - 1, 1))
      it->setText(QString::number(c.PresenzeNumeriSchema[I(n)]));
  Label[2]->setText(QString::number(c.NumeriInGiocoSchema));
  MSFQua->setUpdatesEnabled(false);
  for (int n = 1; n <= 48; ++n)
    Sfondo(MSFQua, (n - 1) / 10, (n - 1) % 10,
           marche[I(n)] == 1   ? kRossoChiaro
           : marche[I(n)] == 2 ? kGiallo
                               : QColor());
  MSFQua->setUpdatesEnabled(true);
}

void Cruciverba::AggiornaComandiSchema() {
  if (riempimento_) return;
  const bool completo = SchemaCompleto(s_.cruciverba);
  for (const Tasto& t : kTasti)
    if (t.completo)
      if (QAction* a = Pulsante(QString::fromLatin1(t.chiave))) a->setEnabled(completo);
}

QAction* Cruciverba::Pulsante(const QString& chiave) const {
  for (QAction* a : Toolbar2->findChildren<QAction*>())  // in either row
    if (a->data().toString() == chiave) return a;
  return nullptr;
}

void Cruciverba::AggiornaDopoModifica() {
  ModificaSchema conti(s_);  // the recounts below are told once
  const StatoCruciverba& c = s_.cruciverba;
  MsCruc->setUpdatesEnabled(false);
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k) DisegnaCella(r, k);
  const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
  if (r >= 0 && k >= 0 && r < c.RigheCruciverba && k < c.ColonneCruciverba) {
    const int v = c.CelleCruciverba[I(r)][I(k)];
    if (!CellaBlocco(v)) Sfondo(MsCruc, r, k, CellaFissa(v) ? kVerde : kCiano);
  }
  MsCruc->setUpdatesEnabled(true);
  AggiornaNumeriCella();
  ContaSistemiCruciverba(conti.Schema());
  AggiornaTabellaSistemi();
  MostraTotaliSistemi();
  MostraColonne();
}

void Cruciverba::InserisciNumero(int n, bool fisso) {
  const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
  if (r < 0 || k < 0 || n < 1 || n > 48) return;
  const StatoCruciverba& c = s_.cruciverba;
  if (!CellaBlocco(c.CelleCruciverba[I(r)][I(k)])) {
    if (!InserisciNumeroCella(ModificaSchema(s_).Schema(), r, k, n, fisso, s_.gioco.NumeriGioco))
      return;
    Sfondo(MSFQua, (n - 1) / 10, (n - 1) % 10, fisso ? kGiallo : kRossoChiaro);
  }
  PassaAllaSeguente();
}

void Cruciverba::PassaAllaSeguente() {
  const CellaSchema dopo =
      CellaSeguente(s_.cruciverba, MsCruc->currentRow(), MsCruc->currentColumn());
  aggiornamento_ = true;
  MsCruc->setCurrentCell(dopo.riga, dopo.colonna);
  aggiornamento_ = false;
  AggiornaDopoModifica();
}

void Cruciverba::ScriviCella(const QString& testo, bool riprendiFuoco) {
  // Emptied first: the focus leaving the box below commits what it still holds.
  TexNum->clear();
  // The grid takes the focus back before the box goes: a focused box that hides hands the focus
  // on as a Tab would, and the grid would move its current cell one step on.
  if (riprendiFuoco) MsCruc->setFocus();
  TexNum->hide();
  const int n = static_cast<int>(ValoreIniziale(testo.toStdString()));
  const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
  if (r < 0 || k < 0) return;
  // A refused number says why beside its cell; an editor left empty writes nothing.
  const QRect cella = MsCruc->visualRect(MsCruc->model()->index(r, k));
  if (n < 1 || n > s_.gioco.NumeriGioco) {
    if (!testo.trimmed().isEmpty())
      MostraSuggerimento(*MsCruc->viewport(),
                         QStringLiteral("Scrivere un numero da 1 a %1.").arg(s_.gioco.NumeriGioco),
                         cella);
    return;
  }
  // The number the cell holds already, typed again, leaves it as it is and moves on as a write
  // does, so that the rest of the row lands in its own cells.
  const int v = s_.cruciverba.CelleCruciverba[I(r)][I(k)];
  if (CellaNumero(v) && NumeroCella(v) == n) {
    PassaAllaSeguente();
    return;
  }
  if (NumeriLineeCella(s_.cruciverba, r, k)[I(n)] != 0) {
    MostraSuggerimento(
        *MsCruc->viewport(),
        QStringLiteral("Il %1 è già in una linea che passa per questa casella.").arg(n), cella);
    return;
  }
  MSFQua->setCurrentCell((n - 1) / 10, (n - 1) % 10);
  InserisciNumero(n, false);
}

void Cruciverba::MsCruc_KeyPress(int carattere) {
  const StatoCruciverba& c = s_.cruciverba;
  const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
  if (r < 0 || k < 0) return;
  if (carattere == 8 || carattere == 46 || carattere == 'C' || carattere == 'c') {
    if (CellaBlocco(c.CelleCruciverba[I(r)][I(k)]) &&
        !ConfermaAzzeramento("Avvertenza:.. Avendo inserito già un pronostico.",
                             "Verrà azzerato tutto il cruciverba."))
      return;
    SvuotaCella(ModificaSchema(s_).Schema(), r, k);
    AggiornaDopoModifica();
  } else if (carattere == 'N' || carattere == 'n') {
    BloccaCorrente();
  }
}

void Cruciverba::BloccaCorrente() {
  if (BloccaCella(ModificaSchema(s_).Schema(), MsCruc->currentRow(), MsCruc->currentColumn()))
    AggiornaDopoModifica();
}

void Cruciverba::MSFlQuantita_Click(int numero) {
  const StatoCruciverba& c = s_.cruciverba;
  riempimento_ = true;
  for (int k = 0; k < c.ColonneCruciverba; ++k)
    for (int r = 0; r < c.RigheCruciverba; ++r) {
      const int v = c.CelleCruciverba[I(r)][I(k)];
      if (CellaNumero(v) && NumeroCella(v) == numero)
        Sfondo(MsCruc, r, k, CellaFissa(v) ? kVerde : kArancio);
      else
        DisegnaCella(r, k);
    }
  riempimento_ = false;
}

void Cruciverba::Option1_Click(int indice) {
  ModificaSchema modifica(s_);  // the mode and its recount are told once
  ScegliModoSchema(modifica.Schema(), indice);
  if (Option1[I(indice)] && !Option1[I(indice)]->isChecked()) Option1[I(indice)]->setChecked(true);
  Frame4->setVisible(indice == 1);
  Fram4Imp->setVisible(indice == 2);
  FlxGd->setVisible(indice == 3);
  List3->hide();
  CombImp_Click(1);
}

void Cruciverba::CombImp_Click(int indice) {
  if (s_.cruciverba.ModoImpostazioneCruciverba == 0) return;
  ModificaSchema modifica(s_);  // the kind and the recount are told once
  if (indice >= 1 && indice <= 5)
    ScegliGaranziaTipo(modifica.Schema(), indice, CombImp[I(indice)]->currentIndex());
  AggiornaTabellaSistemi();
  MostraColonne();
}

void Cruciverba::ApriSceltaGaranzia() {
  const int r = FlxGd->currentRow(), c = FlxGd->currentColumn();
  if (c != 2 || r < 1) {
    List3->hide();
    return;
  }
  const QRect q = FlxGd->visualRect(FlxGd->model()->index(r, c));
  const QPoint alto = FlxGd->viewport()->mapTo(this, q.topLeft());
  List3->setGeometry(alto.x(), alto.y(), q.width() + Pixel(370), Pixel(1720));
  List3->setCurrentRow(s_.cruciverba.GaranzieSistemiCruciverba[I(r)]);
  List3->show();
  List3->raise();
  List3->setFocus();
}

void Cruciverba::SceltaGaranziaRiga(int riga, int codice) {
  ModificaSchema modifica(s_);  // the kind and the recount are told once
  if (!ScegliGaranziaGruppo(modifica.Schema(), riga, codice)) return;
  AggiornaTabellaSistemi();
  MostraColonne();
}

void Cruciverba::ColoraCasuali() {
  const MarcheScelta& m = s_.cruciverba.SelezioneCasuali;
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 10; ++k) {
      if (10 * r + k + 1 > 48) continue;
      const int x = m[I(r)][I(k)];
      Sfondo(MsCasuale, r, k, x == 1 ? kRossoChiaro : x == 2 ? kGiallo : QColor());
    }
  AggiornaCursori();
}

void Cruciverba::AggiornaCursori() {
  const bool ok = CursoriAccettabili(s_.cruciverba, s_.gioco.NumeriGioco);
  for (int k = 1; k <= 3; ++k) ColoraSfondo(*LabelPro[I(k)], ok ? QColor(Qt::white) : kRossoChiaro);
  commComputer[0]->setEnabled(ok);
}

void Cruciverba::MsCasuale_Click(int riga, int colonna, int tasto) {
  MarcaCasuale(ModificaSchema(s_).Schema().SelezioneCasuali, riga, colonna, tasto == 1 ? 0 : 2);
  ColoraCasuali();
}

void Cruciverba::MsCasuale_KeyPress(int carattere) {
  int modo = -1;
  if (carattere == 8 || carattere == '-' || carattere == 'C' || carattere == 'c') modo = 3;
  if (carattere == ' ' || carattere == '+' || carattere == 'S' || carattere == 's') modo = 1;
  if (carattere == 'F' || carattere == 'f') modo = 4;
  const int r = std::max(0, MsCasuale->currentRow()), k = std::max(0, MsCasuale->currentColumn());
  if (modo >= 0) {
    MarcaCasuale(ModificaSchema(s_).Schema().SelezioneCasuali, r, k, modo);
    ColoraCasuali();
  }
  const int p = (r * 10 + k + 1) % 50;
  MsCasuale->setCurrentCell(p / 10, p % 10);
}

void Cruciverba::Slider1_Change(int indice) {
  ImpostaCursoreFrequenza(ModificaSchema(s_).Schema(), indice, Slider1[I(indice)]->value());
  LabelPro[I(indice)]->setText(QStringLiteral(" %1").arg(Slider1[I(indice)]->value()));
  AggiornaCursori();
}

void Cruciverba::ComRossoNero_Click() {
  const bool bloccare = ComRossoNero->text() == QStringLiteral("bl") &&
                        ComRossoNero->styleSheet().contains(QStringLiteral("0,255,0"));
  ComRossoNero->setStyleSheet(bloccare ? SfondoConTesto(QColor(255, 0, 0))
                                       : SfondoConTesto(QColor(0, 255, 0)));
  for (int i : {0, 1, 5, 9, 10}) commComputer[I(i)]->setEnabled(!bloccare);
  for (int k = 1; k <= 3; ++k) {
    Slider1[I(k)]->setEnabled(!bloccare);
    LabelPro[I(k)]->setEnabled(!bloccare);
  }
}

void Cruciverba::Riempi(bool daFrequenze, bool soloVuote) {
  const StatoCruciverba& c = s_.cruciverba;
  if (daFrequenze) {
    MostraPaginaAccessibile(Frame1, false);
    if (auto f = SelezionaPerFrequenza(s_)) selezioneFrequenze_ = *f;
  }
  if (!soloVuote) SvuotaCelleSchema(ModificaSchema(s_).Schema());
  riempimento_ = true;
  const bool completo =
      RiempiSchema(ModificaSchema(s_).Schema(), daFrequenze ? &selezioneFrequenze_ : nullptr, caso_,
                   s_.gioco.NumeriGioco);
  riempimento_ = false;
  if (!completo) {
    if (c.AvvisiSoppressi[0] != 1) {
      Avviso a;
      a.codice = 112;
      a.titolo = "Selezione insufficiente:";
      a.righe = {std::string(), std::string("La quantità di numeri selezionati è "),
                 std::string("insufficiente "), std::string()};
      if (MostraAvviso(s_, a) > 10) SopprimiAvvisoSchema(ModificaSchema(s_).Schema(), 0);
    }
    if (!daFrequenze) {
      MostraPaginaAccessibile(Frame1, true);
      commComputer[3]->setDefault(true);
    }
  }
  AggiornaDopoModifica();
}

void Cruciverba::commComputer_Click(int indice) {
  switch (indice) {
    case 0:
      Riempi(true, false);
      break;
    case 1:
      Riempi(false, false);
      break;
    case 5:
      Riempi(false, true);
      break;
    case 10:
      SvuotaCelleSchema(ModificaSchema(s_).Schema());
      AggiornaDopoModifica();
      break;
    case 6:
      SelezionaTuttiCasuali(ModificaSchema(s_).Schema(), true, s_.gioco.NumeriGioco);
      ColoraCasuali();
      break;
    case 7:
      SelezionaTuttiCasuali(ModificaSchema(s_).Schema(), false, s_.gioco.NumeriGioco);
      ColoraCasuali();
      break;
    case 3:
    case 8:
      MostraPaginaAccessibile(Frame1, false);
      break;
    case 9:
      if (Frame1->isHidden()) {
        MostraPaginaAccessibile(Frame1, true);
        MsCasuale->setFocus();
        commComputer[3]->setDefault(true);
      } else {
        MostraPaginaAccessibile(Frame1, false);
      }
      break;
    case 11:
      close();
      break;
    case 12:
      Frame5->hide();
      MsCruc->setFocus();
      break;
    default:
      break;
  }
}

void Cruciverba::AzzeraSchemaFinestra() {
  AzzeraSchema(ModificaSchema(s_).Schema());
  aggiornamento_ = true;
  statoFinestra_ = 5;
  Check1[0]->setChecked(false);
  Check1[1]->setChecked(false);
  aggiornamento_ = false;
  ImpostaGriglie();
  MostraGriglia();
  statoFinestra_ = 0;
  // Only the scheme's own developed columns go: the system in use stays until a development.
  if (sviluppato_ && AzzeraSistema(s_)) sviluppato_ = false;
  AggiornaDopoModifica();
}

void Cruciverba::MostraSchemaCaricato() {
  const StatoCruciverba& c = s_.cruciverba;
  aggiornamento_ = true;
  statoFinestra_ = 5;
  Label[0]->setText(QString::number(c.ColonneCruciverba));
  Label[1]->setText(QString::number(c.RigheCruciverba));
  AdattaCaratteri();
  DimensionaGriglia();
  Check1[0]->setChecked(c.DiagonalePrincipale == 1);
  Check1[1]->setChecked(c.DiagonaleSecondaria == 1);
  CheckElimina->setChecked(c.EliminazioneUguali == 1);
  HScrQuota->setValue(c.PosizioneQuote);
  for (int k = 1; k <= 3; ++k) Slider1[I(k)]->setValue(c.CursoriFrequenza[I(k)]);
  ImpostaGriglie();
  MostraGriglia();
  statoFinestra_ = 0;
  aggiornamento_ = false;
  ColoraCasuali();
  Option1_Click(c.ModoImpostazioneCruciverba);
  MsCruc->setCurrentCell(0, 0);
  AggiornaDopoModifica();
  Titolo();
}

void Cruciverba::GestioneFileSchema(int modo, const std::string& nome) {
  if (modo == 0) {
    NuovoSchema(s_);
    AzzeraSchemaFinestra();
    Titolo();
  } else if (modo == 1) {
    std::optional<std::string> scelto;
    if (MostraApriSchema) scelto = MostraApriSchema(s_, this);
    QCoreApplication::processEvents();
    if (!scelto || scelto->empty()) return;
    if (scelto->size() > 4 && scelto->compare(scelto->size() - 4, 4, ".sck") == 0)
      scelto->resize(scelto->size() - 4);
    if (ApriSchema(s_, *scelto)) MostraSchemaCaricato();
  } else if (modo == 2) {
    if (SalvaSchema(s_, nome)) Titolo();
  }
}

// Runs the development when the scheme changed; true when a developed scheme is available.
bool Cruciverba::SviluppoRichiesto(bool restaAperta) {
  RichiediSviluppoSchema(ModificaSchema(s_).Schema(), true);
  const StatoCruciverba& c = s_.cruciverba;
  if (c.CruciverbaModificato == 1) {
    sviluppato_ = true;
    Cruciverba3::Mostra(principale_, this, restaAperta);
  }
  return c.CodiciGaranziaCruciverba[6] == 1;
}

void Cruciverba::ComandoQuote() {
  const std::int64_t n = InteroPari(ValoreIniziale(Label1[0]->text().mid(10, 25).toStdString()));
  // The scheme's columns are divided, not the system in memory.
  if (n > 0) ApriQuote(s_, this, n);
  // The bar shows the shares the dialog set; its own handler would cut a count above 1000.
  const QSignalBlocker fermo(HScrQuota);
  HScrQuota->setValue(std::clamp(s_.stampa.QuoteSistema, 1, 1000));
  ScegliQuoteSchema(s_, HScrQuota->value(), s_.stampa.QuoteSistema);
  LabQuota->setText(QString::number(s_.stampa.QuoteSistema));
}

void Cruciverba::ComandoUscita(const QString& k) {
  UscitaSchema(s_, [&](const std::string& nome) {
    if (!SviluppoRichiesto(false)) return;
    MostraSviluppate();
    if (!StatoNumeriDaSchema(s_)) return;
    MsCruc->setFocus();
    // The scheme's columns and forecast are in memory; they go out under the scheme's name.
    SistemaDaStampare sistema = SistemaDaStampare::Corrente(s_);
    sistema.nome = nome;
    if (k == QLatin1String("StampaSchedine")) {
      ApriStampaSchedine(principale_, OrigineSchedine::Sistema, sistema);
    } else if (!ApriFinestraUscita(principale_, this, k, sistema)) {
      if (k == QLatin1String("AnteprimaProspetto")) ScegliStampante(s_.stampa.StampanteTabulato);
      auto u = Uscite().find(k);
      if (u != Uscite().end()) u->second(s_, this, nome);
    }
  });
}

void Cruciverba::Toolbar2_ButtonClick(const QString& k) {
  MostraPaginaAccessibile(Frame1, false);
  if (k == QLatin1String("Quote")) {
    ComandoQuote();
  } else if (k == QLatin1String("SviluppaCruciverba")) {
    if (!VerificaCapacitaSchema(s_)) return;
    if (SviluppoRichiesto(true)) {
      MostraSviluppate();
      if (StatoNumeriDaSchema(s_)) MsCruc->setFocus();
    }
    RichiediSviluppoSchema(ModificaSchema(s_).Schema(), false);
  } else if (k == QLatin1String("ImpostaSviluppo")) {
    Frame5->setVisible(Frame5->isHidden());
    if (Frame5->isVisible()) CheckElimina->setFocus();
  } else if (k == QLatin1String("Chiudi")) {
    close();
  } else if (k == QLatin1String("Nuovo")) {
    GestioneFileSchema(0);
    SegnaSchemaModificato(ModificaSchema(s_).Schema());
    AggiornaComandiSchema();
  } else if (k == QLatin1String("Apri")) {
    GestioneFileSchema(1);
    MsCruc->setCurrentCell(0, 0);
    MsCruc->setFocus();
  } else if (k == QLatin1String("Salva")) {
    GestioneFileSchema(2, s_.cruciverba.NomeSchema);
  } else if (k == QLatin1String("SalvaColNome")) {
    const std::string nome =
        RispostaNome(MostraGestioneSalva, s_, s_.cruciverba.NomeSchema, this).value_or("");
    if (!nome.empty() && NomeSicuro(nome) && ConfermaSovrascritturaSchema(s_, nome))
      GestioneFileSchema(2, nome);
  } else {
    ComandoUscita(k);
  }
}

bool Cruciverba::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove && o == MsCasuale->viewport()) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = MsCasuale->indexAt(m->pos());
    const int tasti = m->buttons() & Qt::LeftButton ? 1 : m->buttons() & Qt::RightButton ? 2 : 0;
    if (i.isValid() && tasti != 0) {
      const int cella = 10 * i.row() + i.column();
      if (cella != ultimaCasuale_ && ultimaCasuale_ >= 0) {
        trascinamento_ = true;
        MarcaCasuale(ModificaSchema(s_).Schema().SelezioneCasuali, i.row(), i.column(),
                     tasti == 1 ? 1 : 3);
        ColoraCasuali();
      }
      ultimaCasuale_ = cella;
    }
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress && o == MsCasuale->viewport()) {
    const QModelIndex i = MsCasuale->indexAt(static_cast<QMouseEvent*>(e)->pos());
    ultimaCasuale_ = i.isValid() ? 10 * i.row() + i.column() : -1;
    trascinamento_ = false;
  }
  if (e->type() == QEvent::KeyPress && (o == FlxGd || o == List3)) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    const bool scelta = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (o == FlxGd && scelta) {
      ApriSceltaGaranzia();
      return true;
    }
    if (o == List3 && scelta) {
      SceltaGaranziaRiga(FlxGd->currentRow(), List3->currentRow());
      List3->hide();
      FlxGd->setFocus();
      return true;
    }
    if (o == List3 && k == Qt::Key_Escape) {
      List3->hide();
      FlxGd->setFocus();
      return true;
    }
  }
  if (e->type() == QEvent::FocusOut && o == List3) List3->hide();
  // A click on another cell or control commits what was typed: the box never stays over a cell
  // showing a number the scheme does not hold.
  if (e->type() == QEvent::FocusOut && o == TexNum && TexNum->isVisible() &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    if (TexNum->text().isEmpty())
      TexNum->hide();
    else
      ScriviCella(TexNum->text(), false);
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const int tasto = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
    if (o == MsCruc->viewport()) {
      const QModelIndex i = MsCruc->indexAt(m->pos());
      if (i.isValid() && tasto != 1) {
        MsCruc->setCurrentCell(i.row(), i.column());
        BloccaCorrente();
        return true;
      }
    } else if (o == MSFQua->viewport()) {
      const QModelIndex i = MSFQua->indexAt(m->pos());
      if (i.isValid()) {
        MSFQua->setCurrentCell(i.row(), i.column());
        InserisciNumero(10 * i.row() + i.column() + 1, tasto != 1);
      }
      return true;
    } else if (o == MsCasuale->viewport()) {
      const QModelIndex i = MsCasuale->indexAt(m->pos());
      if (trascinamento_) {
        trascinamento_ = false;
        return true;
      }
      if (i.isValid()) {
        MsCasuale->setCurrentCell(i.row(), i.column());
        MsCasuale_Click(i.row(), i.column(), tasto);
      }
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    const QString t = ke->text();
    if (o == TexNum) {
      const int tasto = ke->key();
      if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
        ScriviCella(TexNum->text());
        return true;
      }
      if (tasto == Qt::Key_Escape) {
        TexNum->clear();
        MsCruc->setFocus();
        TexNum->hide();
        return true;
      }
      if (tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt ||
          tasto == Qt::Key_Meta || tasto == Qt::Key_AltGr)
        return false;
      int n = static_cast<int>(ValoreIniziale(TexNum->text().toStdString()));
      if (n == 0) TexNum->clear();
      if (n > s_.gioco.NumeriGioco) n = 0;
      // Without a number to write only the characters reach the box: arrows and the like do
      // nothing.
      if (n == 0) return t.isEmpty();
      if (!t.isEmpty() && t.at(0).isDigit()) return false;
      if (tasto == Qt::Key_Backspace || tasto == Qt::Key_Left || tasto == Qt::Key_Right) {
        MSFQua->setCurrentCell((n - 1) / 10, (n - 1) % 10);
        return false;
      }
      // Any other key, the arrows up and down among them, writes the number and moves on.
      ScriviCella(TexNum->text());
      return true;
    } else if (o == MsCruc) {
      if (ke->key() == Qt::Key_Delete) {
        MsCruc_KeyPress(46);
        return true;
      }
      if (ke->key() == Qt::Key_Backspace) {
        MsCruc_KeyPress(8);
        return true;
      }
      if (!t.isEmpty() && (t == QStringLiteral("c") || t == QStringLiteral("C") ||
                           t == QStringLiteral("n") || t == QStringLiteral("N"))) {
        MsCruc_KeyPress(t.at(0).unicode());
        return true;
      }
      if (!t.isEmpty() && t.at(0).isDigit()) {
        const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
        if (r >= 0 && k >= 0 && !CellaBlocco(s_.cruciverba.CelleCruciverba[I(r)][I(k)])) {
          TexNum->setGeometry(MsCruc->visualRect(MsCruc->model()->index(r, k)));
          TexNum->setText(t);
          TexNum->show();
          TexNum->setFocus();
          return true;
        }
      }
      if (!t.isEmpty() && t.at(0).isLetter()) {
        const int r = MsCruc->currentRow(), k = MsCruc->currentColumn();
        if (r >= 0 && k >= 0)
          MostraSuggerimento(
              *MsCruc->viewport(),
              QStringLiteral("Scrivere un numero da 1 a %1: N blocca la casella, C la svuota.")
                  .arg(s_.gioco.NumeriGioco),
              MsCruc->visualRect(MsCruc->model()->index(r, k)));
        return true;
      }
    } else if (o == MSFQua && !t.isEmpty()) {
      const QChar ch = t.at(0);
      const bool fisso = ch == QLatin1Char('F') || ch == QLatin1Char('f');
      if (fisso || ch == QLatin1Char(' ') || ch == QLatin1Char('+') || ch == QLatin1Char('S') ||
          ch == QLatin1Char('s')) {
        const int r = std::max(0, MSFQua->currentRow()), k = std::max(0, MSFQua->currentColumn());
        InserisciNumero(10 * r + k + 1, fisso);
        const int p = (10 * r + k + 1) % 50;
        MSFQua->setCurrentCell(p / 10, p % 10);
        return true;
      }
    } else if (o == MsCasuale) {
      if (ke->key() == Qt::Key_Backspace) {
        MsCasuale_KeyPress(8);
        return true;
      }
      if (!t.isEmpty()) {
        MsCasuale_KeyPress(t.at(0).unicode());
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void ApriCruciverba(FinestraPrincipale& principale) {
  {
    Cruciverba w(principale);
    w.exec();
  }
  Stato& s = principale.stato();
  RichiediSviluppoSchema(ModificaSchema(s).Schema(), false);
  if (SchemaCompleto(s.cruciverba)) Cruciverba3::Mostra(principale, &principale);
  AbilitaMenuPrincipali(s);
  principale.Comandi().Aggiorna();
}

void CollegaComandiCruciverba(FinestraPrincipale& principale) {
  principale.Comandi().Collega(comando::Cruciverba, &principale,
                               [&principale] { ApriCruciverba(principale); });
}

}  // namespace zef::gui
