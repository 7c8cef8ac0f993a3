/*
 * Lets the user mark a forecast on a number board, lists the catalogue entries whose key fits it,
 * and adopts, prints or analyses the selected one. Each change to pronostico_ is followed by the
 * same three steps: DisegnaPronostico repaints the board, AggiornaRidotti rebuilds the list,
 * SelezionaRiga picks the first row and refreshes count and cost. pronostico_ holds 0 for a free
 * number, 1 for a played one and 2 for a fixed one. elenco_ maps table rows to positions in
 * catalogo_ and must follow the rows whenever they are filled or sorted, while riempimento_
 * silences selection signals meanwhile.
 */
#include "gui/reduced/GestRidotti.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Confrontiamo.h"
#include "gui/analysis/Tortaa.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/printing/VociStampa.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 39;  // 40 holds the top edge

// The 16-colour palette the board and the list use.
const QColor kNero(0, 0, 0), kRossoChiaro(255, 0, 0), kGiallo(255, 255, 0), kVerdeChiaro(0, 255, 0),
    kBianco(255, 255, 255);

// Sort key of a cell: a missing item counts as 0, otherwise the number ValoreIniziale gives for
// the text, cut to an int.
int ValoreCella(const QTableWidget* t, int r, int c) {
  const QTableWidgetItem* i = t->item(r, c);
  return i ? static_cast<int>(ValoreIniziale(i->text().toStdString())) : 0;
}

// The eight cells of a list row.
std::array<QString, 8> TestiVoce(const VoceRidottoImmediato& v) {
  // The order matches the table headers. The column count appears twice, with a leading space in
  // cell 4 and plain in cell 6.
  return {QString::fromStdString(v.nn),         QString::fromStdString(v.f),
          QString::fromStdString(v.vv),         QString::fromStdString(v.Punti()),
          QStringLiteral(" %1").arg(v.colonne), QString::fromStdString(v.codice),
          QString::number(v.colonne),           QString::fromStdString(v.Genere())};
}

}  // namespace

// The random generator is seeded with the clock in milliseconds, so the random forecast does not
// repeat from one opening to the next. The controls are built and connected first, then the
// catalogue and forecast are loaded, because the first fill writes into those controls.
GestRidotti::GestRidotti(FinestraPrincipale& principale)
    : QDialog(&principale),
      p_(principale),
      s_(principale.stato()),
      caso_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("GestRidotti"));
  setWindowTitle(QStringLiteral("Ridotti Immediati:"));
  setModal(true);
  auto* radice = new QGridLayout(this);

  auto* frameLista = new QGroupBox(QStringLiteral("Inserisci  ridotto"), this);
  auto* ll = new QVBoxLayout(frameLista);
  MSFGestioneS = GrigliaElenco(frameLista, {.nome = QStringLiteral("MSFGestioneS"),
                                            .righe = 0,
                                            .colonne = 8,
                                            .testata = true,
                                            .selezione = QAbstractItemView::SingleSelection});
  MSFGestioneS->setHorizontalHeaderLabels(
      {QStringLiteral("Numeri In Gioco"), QStringLiteral("Fisse"),
       QStringLiteral("Vincite Garantite"), QStringLiteral("Punti"), QStringLiteral("N° Colonne"),
       QString(), QString(), QString()});
  // The widest texts: "3 su 6 Num.", a code with its count, the kind "Ortogonale".
  LarghezzeColonne(MSFGestioneS, {900, 600, 800, 1100, 800, 2800, 800, 900},
                   {{},
                    {},
                    {},
                    QStringLiteral("3 su 6 Num."),
                    {},
                    QStringLiteral("R6N10F0G36V01     30  "),
                    {},
                    QStringLiteral("Ortogonale")});
  MSFGestioneS->setMinimumHeight(260);
  MSFGestioneS->horizontalHeader()->setFixedHeight(Pixel(400));
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(Pixel(320));
  MSFGestioneS->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSFGestioneS->horizontalHeader()->setSectionsClickable(true);
  ll->addWidget(MSFGestioneS);
  radice->addWidget(frameLista, 0, 0, 1, 2);

  FramePronostico = new QGroupBox(QStringLiteral("Pronostico"), this);
  auto* lp = new QVBoxLayout(FramePronostico);
  // The board has 49 cells, but CambiaNumero accepts numbers up to 48 at most, so the last cell
  // never changes by hand.
  MSFlexGrid3 = CreaTabelloneNumeri(FramePronostico, QStringLiteral("MSFlexGrid3"), 7, 7, 30, 24,
                                    49, nullptr, false);
  TastiTabellone(MSFlexGrid3, [this](int n, SceltaNumero m) { CambiaNumero(n, m); });
  MSFlexGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
  lp->addWidget(MSFlexGrid3);
  auto* rigaCas = new QHBoxLayout;
  texNumComp = new QLineEdit(FramePronostico);
  texNumComp->setObjectName(QStringLiteral("texNumComp"));
  texNumComp->setMaximumWidth(40);
  // No validator here: the textEdited handler below cleans the text itself, because its limit
  // depends on the current game.
  texNumComp->setValidator(nullptr);
  rigaCas->addWidget(texNumComp);
  rigaCas->addWidget(new QLabel(QStringLiteral(" Da  1  a  48"), FramePronostico));
  lp->addLayout(rigaCas);
  commComputer = new QPushButton(QStringLiteral("Pronostico casuale"), FramePronostico);
  commComputer->setObjectName(QStringLiteral("commComputer"));
  lp->addWidget(commComputer);
  CommCancButton = new QPushButton(QStringLiteral("Cancella"), FramePronostico);
  CommCancButton->setObjectName(QStringLiteral("CommCanc"));
  lp->addWidget(CommCancButton);
  radice->addWidget(FramePronostico, 1, 0);

  auto* destra = new QVBoxLayout;
  auto* frameCosto = new QGroupBox(QStringLiteral("Costo del Ridotto:"), this);
  auto* lc = new QGridLayout(frameCosto);
  lc->addWidget(new QLabel(QStringLiteral("Col N°"), frameCosto), 0, 0);
  LabNumCol = new QLabel(frameCosto);
  LabNumCol->setObjectName(QStringLiteral("LabNumCol"));
  lc->addWidget(LabNumCol, 0, 1);
  lc->addWidget(new QLabel(QStringLiteral("Lire, Euro"), frameCosto), 1, 0);
  LabPrezzo = new QLabel(frameCosto);
  LabPrezzo->setObjectName(QStringLiteral("LabPrezzo"));
  lc->addWidget(LabPrezzo, 1, 1);
  destra->addWidget(frameCosto);
  auto* ln = new QGridLayout;
  ln->addWidget(new QLabel(QStringLiteral("Nome:"), this), 0, 0);
  LabNome = new QLabel(this);
  LabNome->setObjectName(QStringLiteral("LabNome"));
  ln->addWidget(LabNome, 0, 1);
  HScrNome = new QScrollBar(Qt::Horizontal, this);
  HScrNome->setRange(1, 32760);
  ln->addWidget(HScrNome, 0, 2);
  ln->addWidget(new QLabel(QStringLiteral("Quote:"), this), 1, 0);
  Quotes = new QLabel(this);
  Quotes->setObjectName(QStringLiteral("Quotes"));
  ln->addWidget(Quotes, 1, 1);
  HScrQuoteS = new QScrollBar(Qt::Horizontal, this);
  HScrQuoteS->setRange(1, 1000);
  ln->addWidget(HScrQuoteS, 1, 2);
  destra->addLayout(ln);
  auto* lv = new QGridLayout;
  const char* suggerimenti[6] = {"  Visualizza Ridotto  ", " Distribuzione vincite ",
                                 " Grafico vincite ",      " Grafico vincite ",
                                 " Grafico vincite ",      " Grafico vincite "};
  const char* testi[6] = {"Tabulato", "Distribuzione", "Grafico", "Archivio", "Numeri", "Spoglio"};
  for (int i = 0; i < 6; ++i) {
    ComTabulato[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(testi[i]), this);
    ComTabulato[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("ComTabulato%1").arg(i));
    ComTabulato[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(suggerimenti[i]));
    lv->addWidget(ComTabulato[static_cast<std::size_t>(i)], i / 3, i % 3);
    connect(ComTabulato[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { ComTabulato_Click(i); });
  }
  destra->addLayout(lv);
  const char* azioni[3] = {"&Adatta al pronostico", "Imposta Per Stampa", "&Chiudi"};
  for (int i = 0; i < 3; ++i) {
    CommApri[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(azioni[i]), this);
    CommApri[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CommApri%1").arg(i));
    destra->addWidget(CommApri[static_cast<std::size_t>(i)]);
    connect(CommApri[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { CommApri_Click(i); });
  }
  CommApri[1]->setToolTip(QStringLiteral("  Imposta Per Stampa  "));
  destra->addStretch();
  radice->addLayout(destra, 1, 1);
  resize(Pixel(12855), Pixel(8130));

  connect(commComputer, &QPushButton::clicked, this, [this] { PronosticoCasuale(); });
  connect(CommCancButton, &QPushButton::clicked, this, [this] { CommCanc_Click(); });
  // textEdited fires for typing only, so the clear() and setText() made here do not call the
  // handler again.
  connect(texNumComp, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t.contains(QLatin1Char(' '))) {  // Space empties the box
      texNumComp->clear();
      return;
    }
    QString cifre;
    for (QChar c : t)
      if (c.isDigit()) cifre += c;
    // With 48 numbers in the game, "12a" becomes "12", "60" becomes "48" and "0" is cleared.
    // Digits too long for an int convert to 0 and are cleared as well.
    const int v = cifre.toInt();
    if (v > s_.gioco.NumeriGioco)
      cifre = QString::number(std::clamp(s_.gioco.NumeriGioco, 1, 90));
    else if (v < 1)
      cifre.clear();
    if (cifre != t) texNumComp->setText(cifre);
  });
  connect(HScrNome, &QScrollBar::valueChanged, this,
          [this](int v) { LabNome->setText(QStringLiteral("N%1").arg(v)); });
  connect(HScrQuoteS, &QScrollBar::valueChanged, this,
          [this](int v) { Quotes->setText(QStringLiteral(" %1").arg(v)); });
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int r, int, int, int) { SelezionaRiga(r); });
  // Sorts by the numeric value of the clicked column. Columns 0 to 5 change direction at each
  // click, starting from descending when verso_ is 0; columns 6 and 7 always sort descending.
  connect(MSFGestioneS->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    if (c < 0 || c > 7) return;
    bool discendente = true;
    if (c <= 5) {
      discendente = verso_[static_cast<std::size_t>(c)] == 0;
      verso_[static_cast<std::size_t>(c)] ^= 1;
    }
    // Each value travels with its catalogue index, so elenco_ can be rewritten in the new order
    // and Scelta keeps returning the entry the row displays.
    std::vector<std::pair<int, int>> righe;  // value, catalogue index
    for (int r = 0; r < MSFGestioneS->rowCount() && r < static_cast<int>(elenco_.size()); ++r)
      righe.emplace_back(ValoreCella(MSFGestioneS, r, c), elenco_[static_cast<std::size_t>(r)]);
    // Stable, so rows with equal values keep their earlier order: sorting by columns and then by
    // points leaves entries with the same points ordered by columns.
    std::stable_sort(righe.begin(), righe.end(), [discendente](const auto& a, const auto& b) {
      return discendente ? a.first > b.first : a.first < b.first;
    });
    // Keeps SelezionaRiga from acting on rows that are only half rewritten.
    riempimento_ = true;
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
      elenco_[static_cast<std::size_t>(r)] = righe[static_cast<std::size_t>(r)].second;
      const int i = elenco_[static_cast<std::size_t>(r)];
      for (int k = 0; k < 8; ++k) {
        QTableWidgetItem* it = MSFGestioneS->item(r, k);
        if (!it) MSFGestioneS->setItem(r, k, it = new QTableWidgetItem);
        it->setText(QString());
      }
      // The placeholder row has index -1 and no catalogue entry, so its cells stay blank.
      if (i < 0) continue;
      const auto celle = TestiVoce(catalogo_[static_cast<std::size_t>(i)]);
      for (int k = 0; k < 8; ++k)
        MSFGestioneS->item(r, k)->setText(celle[static_cast<std::size_t>(k)]);
    }
    riempimento_ = false;
    SelezionaRiga(0);
  });

  // Opening: the catalogue, the window forecast from the main one, the name number.
  std::vector<std::string> nomi(kVociCatalogoRidotti + 1);
  LeggiNomiRidotti(s_, nomi);
  catalogo_ = CatalogoImmediati(nomi);
  // pronostico_ is indexed by number, so the size of the game is held within 1 to 90 before it is
  // used as a bound; the board then limits the copy to 49.
  const int ng = std::clamp(s_.gioco.NumeriGioco, 1, 90);
  for (int x = 1; x <= ng && x <= 49; ++x) {
    const auto st = s_.pronostico.StatoNumeri[static_cast<std::size_t>(x)];
    pronostico_[static_cast<std::size_t>(x)] = st >= 2 ? 2 : st >= 1 ? 1 : 0;
  }
  // At most four fixed numbers in this window.
  int fisse = 0;
  // The counter advances only on fixed numbers, so the first four in ascending order stay: with 3,
  // 8, 15, 20 and 31 fixed, 31 becomes a played number.
  for (int x = 1; x <= 90; ++x)
    if (pronostico_[static_cast<std::size_t>(x)] == 2 && ++fisse > 4)
      pronostico_[static_cast<std::size_t>(x)] = 1;
  LeggiNumeroProgressivo(s_, s_.opzioni.NumeroConcorso);
  const std::int32_t progressivo = s_.stampa.ProgressivoGiocata;
  // The next name follows the last progressive number: 41 gives N42. A negative value or one above
  // 32758 starts again from 1, which keeps the result inside the range of the bar.
  HScrNome->setValue(progressivo > 32758 || progressivo < 0 ? 1 : progressivo + 1);
  // Written directly because valueChanged is not emitted when the bar already stands at that
  // value; the shares label below is set for the same reason.
  LabNome->setText(QStringLiteral("N%1").arg(HScrNome->value()));
  HScrQuoteS->setValue(1);
  Quotes->setText(QStringLiteral(" 1"));
  DisegnaPronostico();
  AggiornaRidotti();
  SelezionaRiga(0);
  RipristinaPosizione(*this, s_, kPosizione);
}

GestRidotti::~GestRidotti() = default;

void GestRidotti::DisegnaPronostico() {
  for (int n = 1; n <= 49; ++n) {
    // Seven numbers to a row, counted from 1: number 10 falls in row 1, column 2.
    QTableWidgetItem* it = MSFlexGrid3->item((n - 1) / 7, (n - 1) % 7);
    // Numbers beyond the size of the game get -1, which paints them green and sets them apart from
    // the white free ones.
    const int st = n <= s_.gioco.NumeriGioco ? pronostico_[static_cast<std::size_t>(n)] : -1;
    it->setBackground(st == 1 ? kRossoChiaro : st == 2 ? kGiallo : st < 0 ? kVerdeChiaro : kBianco);
    it->setForeground(kNero);
  }
}

void GestRidotti::AggiornaRidotti() {
  const ConteggioPronostico c = ContaPronosticoRidotto(pronostico_, s_.gioco.NumeriGioco);
  RicordaFisseRidotto(s_, c.fisse);
  FramePronostico->setTitle(QStringLiteral("Pronostico    %1").arg(c.giocati));
  // The key is compared with five characters of an entry's code, from position 2: for a code such
  // as R6N10F0G36V01 they are N10F0.
  chiave_ = ChiaveRidotto(c);
  // Changing the row count can move the current cell; the flag keeps that from selecting a row
  // before elenco_ and the cells agree.
  riempimento_ = true;
  elenco_.clear();
  for (std::size_t i = 0; i < catalogo_.size(); ++i)
    if (RidottoCompatibile(catalogo_[i], chiave_)) elenco_.push_back(static_cast<int>(i));
  // Decided before the browsing list is added, so the whole catalogue on show still counts as no
  // compatible entry and the buttons stay disabled.
  compatibili_ = elenco_.empty() ? 0 : 100;
  // With nothing marked, the whole catalogue for browsing.
  if (elenco_.empty() && c.giocati + c.fisse == 0)
    for (std::size_t i = 0; i < catalogo_.size(); ++i) elenco_.push_back(static_cast<int>(i));
  // With marks that fit nothing the table keeps one blank row; Scelta returns null for it.
  if (elenco_.empty()) elenco_.push_back(-1);
  MSFGestioneS->setRowCount(static_cast<int>(elenco_.size()));
  for (int r = 0; r < static_cast<int>(elenco_.size()); ++r) {
    const int i = elenco_[static_cast<std::size_t>(r)];
    std::array<QString, 8> testi;
    if (i >= 0) testi = TestiVoce(catalogo_[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 8; ++k) {
      auto* it = new QTableWidgetItem(testi[static_cast<std::size_t>(k)]);
      if (k <= 5) it->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the new item and deletes the one it replaces.
      MSFGestioneS->setItem(r, k, it);
    }
  }
  riempimento_ = false;
  const bool attivi = compatibili_ == 100;
  CommApri[0]->setEnabled(attivi);
  CommApri[1]->setEnabled(attivi);
  for (QPushButton* b : ComTabulato) b->setEnabled(attivi);
}

void GestRidotti::SelezionaRiga(int riga) {
  if (riempimento_ || riga < 0 || riga >= MSFGestioneS->rowCount()) return;
  // setCurrentCell emits currentCellChanged, which leads back here; the flag stops that second
  // call, and the labels are refreshed once afterwards.
  riempimento_ = true;
  // The column is kept between 0 and 4: -1, when no cell is current, becomes 0, and a click in
  // column 6 moves to 4.
  MSFGestioneS->setCurrentCell(riga, std::min(std::max(MSFGestioneS->currentColumn(), 0), 4));
  riempimento_ = false;
  MostraRidottoScelto();
}

// Null when no row is current or when the row is the placeholder. The pointer refers into
// catalogo_, which is filled once in the constructor.
const VoceRidottoImmediato* GestRidotti::Scelta() const {
  const int r = MSFGestioneS->currentRow();
  if (r < 0 || r >= static_cast<int>(elenco_.size())) return nullptr;
  const int i = elenco_[static_cast<std::size_t>(r)];
  return i < 0 ? nullptr : &catalogo_[static_cast<std::size_t>(i)];
}

void GestRidotti::MostraRidottoScelto() {
  const VoceRidottoImmediato* v = Scelta();
  LabNumCol->setText(v ? QString::number(v->colonne) : QString());
  if (v && v->colonne > 0) {
    LabPrezzo->setText(QString::fromStdString(TestoCostoSistema(s_, v->colonne)));
  }
}

void GestRidotti::CambiaNumero(int numero, Modo m) {
  // Numbers outside the game, or above 48, are ignored without a repaint.
  if (numero < 1 || numero > std::min(48, s_.gioco.NumeriGioco)) return;
  auto& st = pronostico_[static_cast<std::size_t>(numero)];
  // Counted before the change, so the limit of four below refers to the numbers already fixed.
  const int fisse = ContaPronosticoRidotto(pronostico_, s_.gioco.NumeriGioco).fisse;
  switch (m) {
    case Modo::Gioca:
      st = 1;
      break;
    case Modo::Togli:
      st = 0;
      break;
    case Modo::Fissa:
      // A fifth fixed number is refused and keeps the state it had.
      if (fisse < 4) st = 2;
      break;
    case Modo::AlternaGioca:
      // A number already marked, played or fixed, is freed; a free one becomes played.
      st = st == 0 ? 1 : 0;
      break;
    case Modo::AlternaFissa:
      // Only a free number can become fixed, and only while fewer than four are. A played or fixed
      // number is freed, and with four fixed a free one stays free.
      st = st == 0 && fisse < 4 ? 2 : 0;
      break;
  }
  DisegnaPronostico();
  AggiornaRidotti();
  SelezionaRiga(0);
}

void GestRidotti::CommCanc_Click() {
  pronostico_.fill(0);
  DisegnaPronostico();
  AggiornaRidotti();
  SelezionaRiga(0);
}

void GestRidotti::PronosticoCasuale() {
  const int quanti = texNumComp->text().toInt();
  const int ng = std::clamp(s_.gioco.NumeriGioco, 1, 90);
  const ConteggioPronostico c = ContaPronosticoRidotto(pronostico_, ng);
  // The draw below repeats until it finds enough free numbers, so more than the game can hold
  // would never end: with 48 numbers and 3 fixed, 45 is accepted and 46 refused.
  if (quanti <= 0 || quanti + c.fisse > ng) return;
  // Fixed numbers survive and earlier played ones are dropped, so the request counts the played
  // numbers only: 6 with 2 fixed marks 8 in all.
  for (int x = 1; x <= 90; ++x)
    if (pronostico_[static_cast<std::size_t>(x)] != 2) pronostico_[static_cast<std::size_t>(x)] = 0;
  for (int k = 0; k < quanti;) {
    const int n = static_cast<int>(caso_.Intero(1, ng));
    // A number already taken is drawn again without advancing k, so exactly the requested count is
    // marked.
    if (pronostico_[static_cast<std::size_t>(n)] != 0) continue;
    pronostico_[static_cast<std::size_t>(n)] = 1;
    ++k;
  }
  DisegnaPronostico();
  AggiornaRidotti();
  SelezionaRiga(0);
}

// Guards each action against a placeholder row or an entry that does not match the forecast, and
// shows the notice itself, so callers just return on false.
bool GestRidotti::VerificaCompatibilita() {
  const VoceRidottoImmediato* v = Scelta();
  // The length is tested first because the comparison covers positions 2 to 6, which need at least
  // seven characters.
  if (v && v->codice.size() >= 7 && v->codice.compare(2, 5, chiave_) == 0) return true;
  Avviso a;
  a.codice = 113;
  a.titolo = "Ridotto non compatibile:";
  a.righe = {std::string("Ridotto non compatibile al pronostico inserito!"),
             std::string("Evidenziare il ridotto da voler inserire nella"),
             std::string("finestra in alto a sinistra. I ridotti che si"),
             std::string("possono inserire sono segnati di colore rosso.")};
  MostraAvviso(s_, a);
  return false;
}

void GestRidotti::CommApri_Click(int indice) {
  // Closing needs no valid selection, so it is handled before the compatibility check.
  if (indice == 2) {
    accept();
    return;
  }
  if (!VerificaCompatibilita()) return;
  // Scelta cannot be null here, since the check above has passed. The entry is copied, so the work
  // below does not depend on the selected row.
  const VoceRidottoImmediato v = *Scelta();
  const std::int32_t quote = HScrQuoteS->value();
  // A failed load ends both actions before anything is adopted or printed.
  if (!CaricaRidottoScelto(s_, pronostico_, v)) return;
  if (indice == 0) {
    AdottaRidotto(s_, pronostico_, v, quote);
    // Set before the dialog ends, because ApriRidottiImmediati reads it after exec() returns.
    adottato_ = true;
    accept();
    return;
  }
  // The slip window is opened through a callback, which receives the system to print and hands
  // that window's result back to StampaCedolineRidotto.
  StampaCedolineRidotto(s_, pronostico_, v, HScrNome->value(), quote, LabNome->text().toStdString(),
                        [this](const SistemaDaStampare& sistema) {
                          return ApriStampaSchedine(p_, OrigineSchedine::Sistema, sistema);
                        });
}

void GestRidotti::ComTabulato_Click(int indice) {
  if (indice < 0 || indice > 5 || !VerificaCompatibilita()) return;
  const VoceRidottoImmediato v = *Scelta();
  // The callback captures by reference, so it uses the index and the window of this call and must
  // not be kept after the method returns.
  AnalizzaRidotto(s_, pronostico_, v, LabNome->text().toStdString(),
                  [&](const SistemaDaStampare& sistema) {
                    switch (indice) {
                      case 0:  // the tabulation is this window's child; the others stand alone
                        ApriTabulatoInMemoria(p_, this, sistema);
                        break;
                      case 1:
                        ApriComfronto2(p_, sistema);
                        break;
                      case 2:
                        ApriComfronto(p_, sistema);
                        break;
                      case 3:
                        // This window gets no system argument, unlike the others opened here.
                        ApriConfrontiamo(p_);
                        break;
                      case 4:
                        ApriTortaa(p_, sistema);
                        break;
                      default:
                        ApriSpoglio(p_, false, sistema);
                        break;
                    }
                  });
}

void GestRidotti::closeEvent(QCloseEvent* e) {
  // Stored while the window is still on screen, under the same slot the constructor restored it
  // from; the base class hides it at the end.
  MemorizzaPosizione(*this, s_, kPosizione);
  SvuotaCedolina(s_);
  // Drops the working columns, so they do not stay in the shared state after the window has
  // closed.
  s_.ridotti.ColonneLavoro.Ridimensiona(0);
  QDialog::closeEvent(e);
}

void ApriRidottiImmediati(FinestraPrincipale& principale) {
  Stato& s = principale.stato();
  bool adottato = false;
  {
    GestRidotti w(principale);
    w.exec();
    // The answer is copied out because the inner block destroys the dialog, and with it everything
    // its destructor releases, before FineRidottiImmediati works on the shared state.
    adottato = w.Adottato();
  }
  FineRidottiImmediati(s, adottato);
}

}  // namespace zef::gui
