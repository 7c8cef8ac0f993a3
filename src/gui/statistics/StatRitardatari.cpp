#include "gui/statistics/StatRitardatari.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/forecast/NumeriNelPronostico.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 81;  // and 82
const QColor kAzzurro(0, 255, 255);

QTableWidget* Griglia(QWidget* genitore, const char* nome, int righe, int colonne) {
  auto* g = GrigliaElenco(
      genitore,
      {.nome = QString::fromLatin1(nome), .righe = righe, .colonne = colonne, .barre = false});
  g->setFocusPolicy(Qt::NoFocus);
  CreaCelle(g);
  return g;
}

// The fixed cells of a grid: grey, as heads.
void Fissa(QTableWidget* g, int riga, int colonna) {
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 0; c < g->columnCount(); ++c)
      if (r == riga || c == colonna) g->item(r, c)->setBackground(QColor(224, 224, 224));
}

void Dimensiona(QTableWidget* g, const std::vector<int>& righeTwips,
                const std::vector<int>& colonneTwips) {
  int h = 2, w = 2;
  for (std::size_t r = 0; r < righeTwips.size(); ++r) {
    g->setRowHeight(static_cast<int>(r), Pixel(righeTwips[r]));
    h += Pixel(righeTwips[r]);
  }
  for (std::size_t c = 0; c < colonneTwips.size(); ++c) {
    g->setColumnWidth(static_cast<int>(c), Pixel(colonneTwips[c]));
    w += Pixel(colonneTwips[c]);
  }
  g->setFixedSize(w, h);
}

void Testo(QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); }

QString Data(const std::vector<Estrazione>& e, int k) {
  return k >= 1 && k <= static_cast<int>(e.size())
             ? QString::fromStdString(e[static_cast<std::size_t>(k - 1)].data)
             : QString();
}

}  // namespace

std::function<void(Stato&, QWidget*)> StatRitardatari::ApriColonneFiltro =
    [](Stato& s, QWidget* w) { ApriFinestraCondizioni(s, "ColonneFiltro", w); };

StatRitardatari::StatRitardatari(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("StatRitardatari"));
  setWindowTitle(QStringLiteral("Giochiamo sui ritardi:"));
  setAttribute(Qt::WA_DeleteOnClose);

  // --- the numbers to play ---
  auto* frameGioco = new QGroupBox(QStringLiteral("I Numeri più Ritardatari da Giocare"), this);
  MSFlRuota = Griglia(frameGioco, "MSFlRuota", 2, 30);
  MSFlexGrid6 = Griglia(frameGioco, "MSFlexGrid6", 1, 1);
  Dimensiona(MSFlexGrid6, {350}, {2500});
  const QString copie[2] = {QStringLiteral("Adatta al pronostico"),
                            QStringLiteral("Adatta a colonne filtro")};
  for (int i = 0; i < 2; ++i) {
    Command2[static_cast<std::size_t>(i)] = new QPushButton(copie[i], frameGioco);
    Command2[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Command2_%1").arg(i));
    Command2[static_cast<std::size_t>(i)]->setAutoDefault(false);
    connect(Command2[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Command2_Click(i); });
  }
  Label4 = new QLabel(frameGioco);
  Label4->setObjectName(QStringLiteral("Label4"));
  auto* lg = new QGridLayout(frameGioco);
  lg->addWidget(new QLabel(QStringLiteral("Ritardo:"), frameGioco), 0, 0);
  lg->addWidget(new QLabel(QStringLiteral("Da giocare:"), frameGioco), 1, 0);
  lg->addWidget(MSFlRuota, 0, 1, 2, 4);
  lg->addWidget(MSFlexGrid6, 2, 1);
  lg->addWidget(Command2[0], 2, 2);
  lg->addWidget(Command2[1], 2, 3);
  auto* usciti = new QHBoxLayout;
  usciti->addWidget(new QLabel(QStringLiteral("Ritardatari usciti: "), frameGioco));
  usciti->addWidget(Label4);
  lg->addLayout(usciti, 2, 4);

  // --- the list before the chosen draw ---
  auto* framePrima =
      new QGroupBox(QStringLiteral("I Numeri più Ritardatari concorso precedente"), this);
  MSFlRuota1 = Griglia(framePrima, "MSFlRuota1", 2, 30);
  MSFlexGrid5 = Griglia(framePrima, "MSFlexGrid5", 1, 1);
  Dimensiona(MSFlexGrid5, {350}, {2500});
  auto* lp = new QGridLayout(framePrima);
  lp->addWidget(new QLabel(QStringLiteral("Ritardo:"), framePrima), 0, 0);
  lp->addWidget(new QLabel(QStringLiteral("Usciti:"), framePrima), 1, 0);
  lp->addWidget(MSFlRuota1, 0, 1, 2, 1);
  lp->addWidget(MSFlexGrid5, 2, 1, Qt::AlignLeft);

  // --- how many, the win class of the chosen draw, the draw before ---
  auto* frameQuanti = new QGroupBox(this);
  auto* frameCombo = new QGroupBox(QStringLiteral("Quanti Ritardatari:"), frameQuanti);
  Combo1 = new QComboBox(frameCombo);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (int k = 3; k <= 30; ++k) Combo1->addItem(QStringLiteral(" %1").arg(k));
  Combo1->setCurrentIndex(2);
  (new QVBoxLayout(frameCombo))->addWidget(Combo1);
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  MSFlexGrid3 = Griglia(frameQuanti, "MSFlexGrid3", 7, 2);
  MSFlexGrid4 = Griglia(frameQuanti, "MSFlexGrid4", 2, 1);
  auto* lq = new QVBoxLayout(frameQuanti);
  lq->addWidget(frameCombo);
  lq->addWidget(MSFlexGrid3);
  lq->addWidget(MSFlexGrid4);

  // --- the chosen draw ---
  auto* frameConcorso = new QGroupBox(QStringLiteral("Concorso del Ostrana"), this);
  MSFConcorsi = Griglia(frameConcorso, "MSFConcorsi", 1, 7);
  // The date column is as wide as a date needs.
  const int colonnaData = std::max(
      1100, 15 * (MSFConcorsi->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 12));
  Dimensiona(MSFConcorsi, {460}, {colonnaData, 460, 460, 460, 460, 460, 460});
  VScroll1 = new QScrollBar(Qt::Horizontal, frameConcorso);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  Label1 = new QLabel(frameConcorso);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(frameConcorso);
  Label2->setObjectName(QStringLiteral("Label2"));
  auto* lc = new QGridLayout(frameConcorso);
  lc->addWidget(MSFConcorsi, 0, 0, 1, 4);
  lc->addWidget(VScroll1, 1, 0, 1, 4);
  lc->addWidget(new QLabel(QStringLiteral("Data:"), frameConcorso), 2, 0);
  lc->addWidget(Label1, 2, 1);
  lc->addWidget(new QLabel(QStringLiteral("N°"), frameConcorso), 2, 2);
  lc->addWidget(Label2, 2, 3);
  lc->setRowStretch(3, 1);

  // --- the win tally of a range ---
  auto* frameVincite = new QGroupBox(this);
  MSFlexGrid1 = Griglia(frameVincite, "MSFlexGrid1", 8, 2);
  Label33 = new QLabel(frameVincite);
  Label33->setObjectName(QStringLiteral("Label33"));
  Label3 = new QLabel(frameVincite);
  Label3->setObjectName(QStringLiteral("Label3"));
  auto* frameImposta = new QGroupBox(QStringLiteral("Imposta concorsi:"), frameVincite);
  auto* li = new QGridLayout(frameImposta);
  const QString limiti[2] = {QStringLiteral("Da:"), QStringLiteral("A:")};
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(frameImposta);
    t->setObjectName(QStringLiteral("TextColUsc_%1").arg(i));
    t->setValidator(new QIntValidator(0, 99999, t));
    t->setMaximumWidth(70);
    auto* b = new QScrollBar(Qt::Horizontal, frameImposta);
    b->setObjectName(QStringLiteral("Scrol1_%1").arg(i));
    b->setMinimumWidth(120);
    TextColUsc[static_cast<std::size_t>(i)] = t;
    Scrol1[static_cast<std::size_t>(i)] = b;
    li->addWidget(new QLabel(limiti[i], frameImposta), 2 * i, 0);
    li->addWidget(t, 2 * i, 1);
    li->addWidget(b, 2 * i + 1, 0, 1, 2);
    connect(b, &QScrollBar::valueChanged, this, [this, i] { Scrol1_Change(i); });
    connect(t, &QLineEdit::textEdited, this, [this, i] { TextColUsc_Change(i); });
  }
  auto* lv = new QGridLayout(frameVincite);
  lv->addWidget(MSFlexGrid1, 0, 0, 4, 1);
  lv->addWidget(Label33, 0, 1, Qt::AlignHCenter);
  lv->addWidget(new QLabel(QStringLiteral("Colonne da Esaminate"), frameVincite), 1, 1);
  lv->addWidget(Label3, 2, 1, Qt::AlignHCenter);
  lv->addWidget(new QLabel(QStringLiteral("Colonne Esaminate"), frameVincite), 3, 1);
  lv->addWidget(frameImposta, 4, 0, 1, 2);

  Cancella = new QPushButton(QStringLiteral(" OK"), this);
  Cancella->setObjectName(QStringLiteral("Cancella"));
  connect(Cancella, &QPushButton::clicked, this, &StatRitardatari::close);

  auto* basso = new QHBoxLayout;
  basso->addWidget(frameQuanti);
  basso->addWidget(frameConcorso, 1);
  auto* destra = new QVBoxLayout;
  destra->addWidget(frameVincite);
  destra->addWidget(Cancella, 0, Qt::AlignRight);
  basso->addLayout(destra);
  auto* l = new QVBoxLayout(this);
  l->addWidget(frameGioco);
  l->addWidget(framePrima);
  l->addLayout(basso, 1);

  ImpostaGriglieRitardi();
  RipristinaPosizione(*this, s_, kPosizione);
  resize(Pixel(13500), Pixel(9735));

  // Loading: the newest draw chosen, then the lists and the tally over every loaded draw.
  estrazioni_ = CaricaArchivioRitardi(s_);
  const int n = ConcorsiCaricati();
  VScroll1->setRange(std::min(1, n), n);
  VScroll1->setValue(n);
  ConcorsoScelto = n;
  MostraConcorsoScelto();
  caricamento_ = false;
  connect(VScroll1, &QScrollBar::valueChanged, this, &StatRitardatari::VScroll1_Change);
  CalcolaRitardatari();
  for (QScrollBar* b : Scrol1) {
    const QSignalBlocker blocco(b);
    b->setRange(std::min(1, n), n);
  }
  {
    const QSignalBlocker blocco(Scrol1[0]);
    Scrol1[0]->setValue(std::min(1, n));
  }
  TextColUsc[0]->setText(QString::number(Scrol1[0]->value()));
  {
    const QSignalBlocker blocco(Scrol1[1]);
    Scrol1[1]->setValue(n);
  }
  Scrol1_Change(1);
}

void StatRitardatari::ImpostaGriglieRitardi() {
  for (QTableWidget* g : {MSFlRuota, MSFlRuota1}) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 30; ++c) {
        g->item(r, c)->setText(QString());
        g->item(r, c)->setData(Qt::BackgroundRole, QVariant());
      }
    Fissa(g, 0, -1);
    Dimensiona(g, {350, 400}, std::vector<int>(30, 370));
  }
  Dimensiona(MSFlexGrid3, std::vector<int>(7, 280), {1100, 1400});
  Dimensiona(MSFlexGrid1, std::vector<int>(8, 280), {1100, 1400});
  Dimensiona(MSFlexGrid4, {350, 350}, {2500});
  Fissa(MSFlexGrid3, 0, 0);
  Fissa(MSFlexGrid1, 0, 0);
  Fissa(MSFlexGrid4, 0, -1);
  Fissa(MSFConcorsi, -1, 0);
  Testo(MSFlexGrid3, 0, 1, QStringLiteral("Vincite"));
  Testo(MSFlexGrid1, 0, 1, QStringLiteral("Vincite"));
  const char* const classi[7] = {"Zero", "Uno", "due", "Tre", "Quattro", "Cinque", "Sei"};
  for (int r = 1; r <= 6; ++r) Testo(MSFlexGrid3, r, 0, QString::fromLatin1(classi[r]));
  for (int r = 1; r <= 7; ++r) Testo(MSFlexGrid1, r, 0, QString::fromLatin1(classi[r - 1]));
}

void StatRitardatari::Combo1_Click() {
  MSFlRuota->hide();
  MSFlRuota1->hide();
  QuantiRitardatari = Combo1->currentText().trimmed().toInt();
  ImpostaGriglieRitardi();
  if (!caricamento_) {
    CalcolaRitardatari();
    CalcolaVinciteIntervallo();
  }
  MSFlRuota->show();
  MSFlRuota1->show();
}

void StatRitardatari::VScroll1_Change() {
  ConcorsoScelto = VScroll1->value();
  MostraConcorsoScelto();
}

void StatRitardatari::MostraConcorsoScelto() {
  Label1->setText(Data(estrazioni_, ConcorsoScelto));
  Label2->setText(QStringLiteral(" %1").arg(ConcorsoScelto));
  CalcolaRitardatari();
}

void StatRitardatari::CalcolaRitardatari() {
  if (caricamento_) return;
  const int S = ConcorsoScelto, N = QuantiRitardatari;
  const RitardatariConcorso r = zef::CalcolaRitardatari(estrazioni_, S, N);
  auto scrivi = [](QTableWidget* g, const std::vector<Ritardatario>& lista) {
    for (int c = 0; c < 30; ++c) {
      const bool c_ = c < static_cast<int>(lista.size());
      Testo(g, 0, c, c_ ? QString::number(lista[static_cast<std::size_t>(c)].Ritardo) : QString());
      Testo(g, 1, c, c_ ? QString::number(lista[static_cast<std::size_t>(c)].Numero) : QString());
      g->item(1, c)->setData(Qt::BackgroundRole, QVariant());
    }
  };
  scrivi(MSFlRuota, r.DaGiocare);
  scrivi(MSFlRuota1, r.Precedenti);
  for (int k = 1; k <= 6; ++k) {
    Testo(MSFlexGrid3, k, 1, r.Classe == k ? QStringLiteral("1") : QString());
    MSFConcorsi->item(0, k)->setData(Qt::BackgroundRole, QVariant());
  }
  // Without a draw before the chosen one there is no win class.
  Label4->setText(r.Classe >= 0 ? QString::number(r.Classe) : QString());
  const QString dataPrima = QStringLiteral("Data: ") + Data(estrazioni_, S - 1);
  Testo(MSFlexGrid4, 0, 0, dataPrima);
  Testo(MSFlexGrid5, 0, 0, dataPrima);
  Testo(MSFlexGrid6, 0, 0, QStringLiteral("Data: ") + Data(estrazioni_, S));
  QString prima;
  if (S >= 2)
    for (std::uint8_t x : estrazioni_[static_cast<std::size_t>(S - 2)].numeri)
      prima += QStringLiteral(" %1").arg(x);
  Testo(MSFlexGrid4, 1, 0, prima);
  Testo(MSFConcorsi, 0, 0, Data(estrazioni_, S));
  for (int k = 1; k <= 6; ++k) {
    const int x =
        S >= 1
            ? estrazioni_[static_cast<std::size_t>(S - 1)].numeri[static_cast<std::size_t>(k - 1)]
            : 0;
    Testo(MSFConcorsi, 0, k, S >= 1 ? QStringLiteral(" %1").arg(x) : QString());
    for (std::size_t c = 0; c < r.Precedenti.size(); ++c)
      if (r.Precedenti[c].Numero == x) {
        MSFlRuota1->item(1, static_cast<int>(c))->setBackground(kAzzurro);
        MSFConcorsi->item(0, k)->setBackground(kAzzurro);
      }
  }
  // Only the list after the newest draw can be played.
  const bool ultimo = S >= 1 && S == ConcorsiCaricati();
  Command2[0]->setEnabled(ultimo);
  Command2[1]->setEnabled(ultimo);
}

void StatRitardatari::CalcolaVinciteIntervallo() {
  const int A = Scrol1[0]->value(), B = Scrol1[1]->value();
  const std::array<std::int32_t, 7> v = VinciteIntervallo(estrazioni_, A, B, QuantiRitardatari);
  for (int k = 0; k <= 6; ++k)
    Testo(MSFlexGrid1, k + 1, 1, QString::number(v[static_cast<std::size_t>(k)]));
  Label3->setText(QString::number(std::max(0, B - A + 1)));
}

void StatRitardatari::Scrol1_Change(int indice) {
  QScrollBar* questa = Scrol1[static_cast<std::size_t>(indice)];
  TextColUsc[static_cast<std::size_t>(indice)]->setText(QString::number(questa->value()));
  // The range stays in order: the other bar follows and its change finishes the work.
  if (Scrol1[1]->value() < Scrol1[0]->value()) {
    if (indice == 0)
      Scrol1[1]->setValue(Scrol1[0]->value());
    else
      Scrol1[0]->setValue(Scrol1[1]->value());
    return;
  }
  Label33->setText(QString::number(Scrol1[1]->value() - Scrol1[0]->value() + 1));
  Label3->setText(QStringLiteral("1"));
  CalcolaVinciteIntervallo();
}

void StatRitardatari::TextColUsc_Change(int indice) {
  QLineEdit* t = TextColUsc[static_cast<std::size_t>(indice)];
  int v = t->text().toInt();
  if (v > ConcorsoScelto) {
    v = ConcorsoScelto;
    t->setText(QString::number(v));
  } else if (v < 1 && !t->text().isEmpty()) {
    t->setText(QStringLiteral("0"));
  }
  // A value below 1 has no bar position: the bar stays where it is.
  if (v >= 1) Scrol1[static_cast<std::size_t>(indice)]->setValue(v);
}

std::vector<int> StatRitardatari::DaGiocare() const {
  std::vector<int> numeri;
  for (int c = 0; c < QuantiRitardatari && c < 30; ++c) {
    const int n = MSFlRuota->item(1, c)->text().toInt();
    if (n >= 1) numeri.push_back(n);
  }
  return numeri;
}

void StatRitardatari::Command2_Click(int indice) {
  if (s_.esecuzione.SviluppoInCorso == 1 ||
      !Command2[static_cast<std::size_t>(indice)]->isEnabled())
    return;
  const bool pronostico = indice == 0;
  const std::string titolo = pronostico ? "Copia Ritardatari sulla finestra del Pronostico:"
                                        : "Copia Ritardatari sulla finestra Colonne filtro:";
  const std::string testo =
      std::string("Vuoi inserire i ritardatari\n") +
      (pronostico ? "sulla finestra del Pronostico? :" : "sulla finestra delle colonne filtro? :");
  if (!s_.avvisi || !s_.avvisi->ChiediSiNo(titolo, testo)) return;
  if (pronostico) {
    InserisciNelPronostico(s_, DaGiocare(), true);
    QCoreApplication::processEvents();
    return;
  }
  AggiungiAColonnaFiltro(s_, DaGiocare());
  if (ApriColonneFiltro) ApriColonneFiltro(s_, this);
}

void StatRitardatari::reject() { close(); }

void StatRitardatari::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
}

}  // namespace zef::gui
