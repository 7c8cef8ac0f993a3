#include "gui/reduced/gestRidotti2.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 103;  // 104 holds the top edge
const QColor kRossoChiaro(255, 0, 0), kGiallo(255, 255, 0), kCianoChiaro(0, 255, 255),
    kCosto(192, 255, 192);
constexpr int kFiltri[5] = {0, 5, 4, 3, 2};
const char* const kNomiFiltri[5] = {"Tutti", "Cinque", "Quattro", "Tre", "Due"};

int Tw(int twip) { return twip / 15; }

QString Str(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

}  // namespace

gestRidotti2::gestRidotti2(KVZZefiranto& principale)
    : QDialog(&principale), p_(principale), s_(principale.stato()) {
  setObjectName(QStringLiteral("gestRidotti2"));
  setWindowTitle(QStringLiteral("Ridotti Automatici:"));
  setModal(true);
  statoIniziale_ = s_.pronostico.StatoNumeri;
  nomeIniziale_ = s_.esecuzione.NomeSistema;
  giocoExtraIniziale_ = s_.esecuzione.GiocoExtra;
  perRidotto_.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);
  perRiga_.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);

  auto* radice = new QHBoxLayout(this);
  auto* sinistra = new QVBoxLayout;
  MSFGestioneS = new QTableWidget(0, 9, this);
  MSFGestioneS->setObjectName(QStringLiteral("MSFGestioneS"));
  MSFGestioneS->setHorizontalHeaderLabels(
      {QStringLiteral("Stampa Sistemi"), QStringLiteral("Numeri In Gioco"), QStringLiteral("Fisse"),
       QStringLiteral(".. Punti su .. Estratti"), QStringLiteral("Vincite Garantite"),
       QStringLiteral("Costo"), QStringLiteral("Numero Colonne"), QString(), QString()});
  const int larghezze[9] = {900, 700, 500, 1800, 800, 900, 800, 2000, 300};
  const QFontMetrics fm(MSFGestioneS->font());
  for (int c = 0; c < 9; ++c)
    MSFGestioneS->setColumnWidth(
        c, std::max({Tw(larghezze[c]),
                     fm.horizontalAdvance(MSFGestioneS->horizontalHeaderItem(c)->text()) + 14,
                     c == 3 ? fm.horizontalAdvance(QStringLiteral("3  punti su  6  estratti")) + 14
                     : c == 7 ? fm.horizontalAdvance(QStringLiteral("R6N10F0G36V01     30  ")) + 14
                              : 0}));
  MSFGestioneS->horizontalHeader()->setFixedHeight(Tw(400));
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(Tw(320));
  MSFGestioneS->verticalHeader()->hide();
  MSFGestioneS->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFGestioneS->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFGestioneS->setMinimumWidth(560);
  MSFGestioneS->setMinimumHeight(360);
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
  auto* framePron = new QGroupBox(QStringLiteral("Pronostico:"), this);
  auto* lp = new QVBoxLayout(framePron);
  MSFlexGrid3 =
      CreaTabelloneNumeri(framePron, QStringLiteral("MSFlexGrid3"), 9, 10, 28, 22, 90, this, true);
  lp->addWidget(MSFlexGrid3);
  auto* rigaPron = new QHBoxLayout;
  Labpron = new QLabel(QStringLiteral("0"), framePron);
  Labpron->setObjectName(QStringLiteral("Labpron"));
  rigaPron->addWidget(Labpron);
  rigaPron->addStretch();
  const char* segni[2] = {"+", "-"};
  for (int i = 0; i < 2; ++i) {
    CalcSviluppo[i] = new QPushButton(QString::fromLatin1(segni[i]), framePron);
    CalcSviluppo[i]->setObjectName(QStringLiteral("CalcSviluppo%1").arg(13 + i));
    rigaPron->addWidget(CalcSviluppo[i]);
    connect(CalcSviluppo[i], &QPushButton::clicked, this, [this, i] { CalcSviluppo_Click(13 + i); });
  }
  lp->addLayout(rigaPron);
  destra->addWidget(framePron);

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
    connect(o, &QRadioButton::clicked, this, [this, f] { OptRid_Click(f); });
  }
  OptRid[0]->setChecked(true);
  destra->addWidget(frameFiltro);

  auto* rigaTesti = new QHBoxLayout;
  auto* frameDiff = new QGroupBox(QStringLiteral("Differenza tra tutti i sistemini generati:"), this);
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
  destra->addLayout(rigaTesti);

  CombNomiS = new QComboBox(this);
  CombNomiS->setObjectName(QStringLiteral("CombNomiS"));
  destra->addWidget(CombNomiS);

  struct Pulsante {
    int indice;
    const char* testo;
    const char* suggerimento;
  };
  const Pulsante pulsanti[] = {
      {2, "Genera e Visualizza Sistemini", "  Genera Sistemini  "},
      {8, "Salva", "  Salva i sistemini generati  "},
      {9, "Spoglio", "  Spoglio di tutti i sistemini generati  "},
      {10, "Azzera", " Azzera sistemini evidenziati  "},
      {5, "Chiudi", ""},
      {14, "Annulla", ""}};
  auto* lb = new QGridLayout;
  int k = 0;
  for (const Pulsante& b : pulsanti) {
    auto* p = new QPushButton(QString::fromUtf8(b.testo), this);
    p->setObjectName(QStringLiteral("Command1_%1").arg(b.indice));
    p->setToolTip(QString::fromUtf8(b.suggerimento));
    Command1[static_cast<size_t>(b.indice)] = p;
    const int i = b.indice;
    connect(p, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    lb->addWidget(p, k == 0 ? 0 : 1 + (k - 1) / 3, k == 0 ? 0 : (k - 1) % 3, 1, k == 0 ? 3 : 1);
    ++k;
  }
  destra->addLayout(lb);
  destra->addStretch();
  radice->addLayout(destra);
  Command1[8]->hide();
  Command1[9]->hide();

  RipristinaPosizione(*this, s_, kPosizione);
  std::vector<std::string> nomi(kRecordFiltro + 1);
  LeggiNomiRidotti(s_, nomi);
  catalogo_ = CatalogoImmediati(nomi);
  ElencaRidottiAutomatici();
  // The last state: its filter first (without saving the one being left), then board and
  // requests.
  StatoGenerazione g = StatoAttuale();
  std::string motivo;
  const EsitoStato e =
      LeggiStatoGenerazione(FileUltimoStato(s_.dati), g, RigheElenco(), &motivo);
  if (e == EsitoStato::Letto) {
    caricamento_ = true;
    if (g.filtro != filtro_) {
      OptRid[static_cast<size_t>(g.filtro)]->setChecked(true);
      OptRid_Click(g.filtro);
    }
    caricamento_ = false;
    // The filter file read above may have changed the list: read the rows again for it.
    LeggiStatoGenerazione(FileUltimoStato(s_.dati), g, RigheElenco());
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
  resize(std::max(Tw(12045), sizeHint().width()), std::max(Tw(9015) - 40, sizeHint().height()));
}

gestRidotti2::~gestRidotti2() = default;

void gestRidotti2::ElencaRidottiAutomatici() {
  elenco_.clear();
  for (size_t i = 0; i < catalogo_.size(); ++i) {
    const VoceRidottoImmediato& v = catalogo_[i];
    if (v.voce < 1 || v.voce > kRecordFiltro) continue;
    if (filtro_ > 0 && v.g != filtro_) continue;
    elenco_.push_back(static_cast<int>(i));
  }
  MSFGestioneS->setRowCount(static_cast<int>(elenco_.size()));
  for (int r = 0; r < static_cast<int>(elenco_.size()); ++r) {
    const VoceRidottoImmediato& v = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])];
    CalcolaCostoSistema(s_, v.colonne);
    const QString testi[9] = {
        QStringLiteral("Stampa No"),
        QString::fromStdString(v.nn),
        QString::fromStdString(v.f),
        QStringLiteral("%1  punti su  %2  estratti").arg(v.g).arg(v.h),
        QString::fromStdString(v.vv),
        QString::fromStdString(s_.esecuzione.CostoSistema),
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
}

int gestRidotti2::TotaleRichieste() const {
  int t = 0;
  for (std::int32_t v : perRidotto_) t += v;
  return t;
}

void gestRidotti2::CambiaRichiesta(int riga, int passo) {
  if (riga < 0 || riga >= RigheElenco()) return;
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
  if (passo > 0) ++richiesta;
  else if (richiesta >= 1) --richiesta;
  perRiga_[static_cast<size_t>(riga) + 1] = richiesta;
  AggiornaRichiestaRiga(riga);
}

void gestRidotti2::AggiornaRichiestaRiga(int riga) {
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

void gestRidotti2::MostraNumeriFinestra() {
  int segnati = 0;
  for (int n = 1; n <= 90; ++n) {
    const auto st = numeri_[static_cast<size_t>(n)];
    segnati += st != 0 ? 1 : 0;
    QTableWidgetItem* it = MSFlexGrid3->item((n - 1) / 10, (n - 1) % 10);
    if (it) it->setBackground(st == 1 ? QBrush(kRossoChiaro) : st == 2 ? QBrush(kGiallo) : QBrush());
  }
  Labpron->setText(QString::number(segnati));
}

void gestRidotti2::ImpostaNumeroQuadrante(int n, int modo) {
  if (n < 1 || n > 90) return;
  auto& st = numeri_[static_cast<size_t>(n)];
  int fisse = 0;
  for (int x = 1; x <= 90; ++x) fisse += numeri_[static_cast<size_t>(x)] == 2 ? 1 : 0;
  switch (modo) {
    case 1: st = 1; break;
    case 5: st = st != 0 ? 0 : 1; break;
    case 0: st = st != 0 ? 0 : (fisse < 3 ? 2 : 0); break;
    case 2:
      if (fisse < 3) st = 2;
      break;
    case 3: st = 0; break;
    default: break;
  }
  MostraNumeriFinestra();
}

void gestRidotti2::CalcSviluppo_Click(int indice) {
  if (indice != 13 && indice != 14) return;
  for (int n = 1; n <= 90; ++n) numeri_[static_cast<size_t>(n)] = indice == 13 ? 1 : 0;
  MostraNumeriFinestra();
}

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
    g.colonnaRichieste.push_back(it ? static_cast<std::int32_t>(ValoreIniziale(it->text().toStdString())) : 0);
  }
  return g;
}

void gestRidotti2::ApplicaStato(const StatoGenerazione& g, bool ultimo) {
  if (!ultimo) {
    Text1->setText(QString::fromStdString(g.differenza));
    Text2->setText(QString::fromStdString(g.nome));
  }
  numeri_ = g.numeri;
  for (size_t i = 1; i < perRidotto_.size(); ++i) {
    perRidotto_[i] = i < g.perRidotto.size() ? g.perRidotto[i] : 0;
    perRiga_[i] = i < g.perRiga.size() ? g.perRiga[i] : 0;
  }
  for (int r = 0; r < RigheElenco(); ++r) {
    QTableWidgetItem* it = MSFGestioneS->item(r, 0);
    const std::int32_t v =
        static_cast<size_t>(r) < g.colonnaRichieste.size() ? g.colonnaRichieste[static_cast<size_t>(r)] : 0;
    if (!it) continue;
    it->setText(v > 0 ? QString::number(v) : QStringLiteral("Stampa No"));
    it->setBackground(v > 0 ? QBrush(kCianoChiaro) : QBrush());
  }
  MostraNumeriFinestra();
  MostraTotali();
}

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
}

void gestRidotti2::OptRid_Click(int filtro) {
  if (filtro != 0 && (filtro < 2 || filtro > 5)) return;
  MSFGestioneS->hide();
  MSFlexGrid3->hide();
  if (!caricamento_) {
    StatoGenerazione g = StatoAttuale();
    ScriviFileSicuro(s_.dati.Strato(), FileStatoFiltro(s_.dati, filtro_), TestoStatoFiltro(g));
  }
  filtro_ = filtro;
  AzzeraRichieste();
  ElencaRidottiAutomatici();
  StatoGenerazione g = StatoAttuale();
  std::string motivo;
  const EsitoStato e = LeggiStatoFiltro(FileStatoFiltro(s_.dati, filtro_), g, RigheElenco(), &motivo);
  if (e == EsitoStato::Letto) {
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

void gestRidotti2::GeneraEVisualizza() {
  bool numero = false;
  const std::int64_t differenza = Text1->text().trimmed().toLongLong(&numero);
  if (!numero) return;
  std::vector<RichiestaSistemini> richieste;
  for (int r = 0; r < RigheElenco(); ++r) {
    const VoceRidottoImmediato& v = catalogo_[static_cast<size_t>(elenco_[static_cast<size_t>(r)])];
    const std::int32_t q = perRiga_[static_cast<size_t>(r) + 1] > 0
                               ? perRidotto_[static_cast<size_t>(v.voce)]
                               : 0;
    if (q > 0) richieste.push_back({r + 1, v.codice.substr(0, 13), q});
  }
  CombNomiS->clear();
  Command1[8]->hide();
  Command1[9]->hide();
  const GenerazioneSistemini g = GeneraSistemini(numeri_, richieste, differenza);
  sistemini_ = g.sistemini;
  sviluppati_.clear();
  if (g.esito != EsitoGenerazione::Riuscita) {
    AvvisoGenerazione(s_, g.esito);
    return;
  }
  if (!SviluppaSistemini(s_, sistemini_, richieste, Text2->text().toStdString(), 5, sviluppati_))
    return;
  for (const SisteminoSviluppato& v : sviluppati_)
    CombNomiS->addItem(QString::fromStdString(v.nome));
  if (!sviluppati_.empty()) {
    CombNomiS->setCurrentIndex(0);
    Command1[8]->show();
    Command1[9]->show();
  }
}

void gestRidotti2::SalvaSistemini() {
  const std::string nome = Text2->text().toStdString();
  if (!NomeSicuro(nome)) return;
  std::error_code ec;
  if (std::filesystem::exists(FileSse(s_, nome), ec) && s_.avvisi &&
      !s_.avvisi->ChiediSiNo("Nome sistema = " + nome,
                             "File gia esistente  = " + nome + "\nSostituire il file?"))
    return;
  if (!SalvaSisteminiGenerati(s_, nome, numeri_)) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Nome sistema = " + nome;
    a.righe = {std::string(), "Il sistema non e' stato salvato:", "errore di scrittura sul disco.",
               std::string()};
    MostraAvviso(s_, a);
  }
}

void gestRidotti2::Command1_Click(int indice) {
  switch (indice) {
    case 2: GeneraEVisualizza(); break;
    case 5:
      modoChiusura_ = 100;
      close();
      break;
    case 8: SalvaSistemini(); break;
    case 9: {
      const NumeriAutomatici principale = s_.pronostico.StatoNumeri;
      for (int n = 1; n <= 90; ++n) s_.pronostico.StatoNumeri[static_cast<size_t>(n)] = numeri_[static_cast<size_t>(n)];
      ApriSpoglio(p_);
      s_.pronostico.StatoNumeri = principale;
      break;
    }
    case 10:
      AzzeraRichieste();
      MostraTotali();
      break;
    case 14:
      modoChiusura_ = 0;
      close();
      break;
    default: break;
  }
}

bool gestRidotti2::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFlexGrid3->viewport() && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = MSFlexGrid3->indexAt(m->position().toPoint());
    if (i.isValid()) {
      MSFlexGrid3->setCurrentCell(i.row(), i.column());
      const bool fissa = m->button() == Qt::RightButton || m->button() == Qt::MiddleButton;
      ImpostaNumeroQuadrante(i.row() * 10 + i.column() + 1, fissa ? 0 : 5);
    }
    return true;
  }
  if (o == MSFlexGrid3 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int r = std::max(MSFlexGrid3->currentRow(), 0), c = std::max(MSFlexGrid3->currentColumn(), 0);
    const QString t = k->text();
    const int n = r * 10 + c + 1;
    if (k->key() == Qt::Key_Backspace || t == QLatin1String("-") ||
        t.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
      ImpostaNumeroQuadrante(n, 3);
    else if (t == QLatin1String(" ") || t == QLatin1String("+") ||
             t.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0)
      ImpostaNumeroQuadrante(n, 1);
    else if (t.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0)
      ImpostaNumeroQuadrante(n, 2);
    const int prossima = n % 90;
    MSFlexGrid3->setCurrentCell(prossima / 10, prossima % 10);
    return true;
  }
  if (o == MSFGestioneS->viewport() && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = MSFGestioneS->indexAt(m->position().toPoint());
    if (i.isValid() && i.column() == 0) {
      MSFGestioneS->setCurrentCell(i.row(), 0);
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

void gestRidotti2::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  if (modoChiusura_ == 100)
    ScriviFileSicuro(s_.dati.Strato(), FileUltimoStato(s_.dati), TestoStatoGenerazione(StatoAttuale()));
  s_.pronostico.StatoNumeri = statoIniziale_;
  AzzeraSistema(s_);
  s_.esecuzione.NomeSistema = nomeIniziale_;
  s_.esecuzione.GiocoExtra = giocoExtraIniziale_;
  s_.notifiche.Segnala(CambioColonne | CambioPronostico);
  QDialog::closeEvent(e);
}

void ApriRidottiAutomatici(KVZZefiranto& principale) {
  gestRidotti2 w(principale);
  w.exec();
}

}  // namespace zef::gui
