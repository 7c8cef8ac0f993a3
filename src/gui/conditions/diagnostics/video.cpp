#include "gui/conditions/diagnostics/video.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <cmath>
#include <span>
#include <vector>

#include "core/base/Notifiche.h"
#include "core/conditions/analysis/diagnostics/distribution/PagineDistribuzione.h"
#include "core/printing/StampeDiagnosi.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/MisuraTesto.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Shell.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

using namespace editori;

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// Millimetres, the window's scale unit, to pixels.
int Mm(double mm) { return static_cast<int>(std::lround(mm * 56.7 / kTwipPerPixel)); }

const QColor kGrigioChiaro(224, 224, 224);
const QColor kArgento(192, 192, 192);
const QColor kGrigio(128, 128, 128);

// A ruler label: its characters spread evenly over its width, so that the marks stand under the
// bars whatever the font.
class Righello : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    const QString t = text();
    if (t.isEmpty()) return;
    const double passo = static_cast<double>(width()) / static_cast<double>(t.size());
    for (int i = 0; i < t.size(); ++i)
      if (t[i] != QLatin1Char(' '))
        p.drawText(QRectF(i * passo - 4, 0, passo + 8, height()), Qt::AlignHCenter | Qt::AlignTop,
                   QString(t[i]));
  }
};

// A push button whose caption wraps over two lines, as the page buttons' captions do.
QPushButton* PulsanteACapo(QWidget* genitore, const QString& nome, const QString& testo) {
  auto* b = new QPushButton(genitore);
  b->setObjectName(nome);
  b->setAccessibleName(testo);
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(2, 1, 2, 1);
  auto* e = new QLabel(testo, b);
  e->setObjectName(nome + QStringLiteral("_testo"));
  e->setAlignment(Qt::AlignCenter);
  e->setWordWrap(true);
  e->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(e);
  return b;
}

constexpr int kTopPagine[12] = {200,  720,  1200, 1680, 2160, 2640,
                                3120, 3600, 4080, 4560, 5520, 5040};
const char* const kPagine[12] = {"Picchetto",
                                 "Sequele",
                                 "Resti",
                                 "Somma",
                                 "Baricentro",
                                 "Distanze",
                                 "Casella",
                                 "Pari dispari",
                                 "Sequele pari disp.",
                                 "Vortice + sequenze",
                                 "",
                                 "Distanza Numeri"};
constexpr int kLeftRiga1[8] = {1080, 2310, 3540, 4770, 6010, 7240, 8470, 9700};

struct Sottopulsanti {
  int tipo;
  std::vector<const char*> testi;
};

void Scrivi(QTableWidget* g, int r, int c, const QString& t) {
  if (r >= g->rowCount() || c >= g->columnCount()) return;
  QTableWidgetItem* it = g->item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled);
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->setItem(r, c, it);
  }
  it->setText(t);
}

}  // namespace

video::video(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("video"));
  setWindowTitle(QStringLiteral("Condizioni sul sistema in corso:"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Pixel(11145), Pixel(6840));
  QFont piccolo = font();
  piccolo.setPointSizeF(7.5);
  setFont(piccolo);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Posiziona(Frame1, 0, 0, 1000, 6735);
  for (int i = 0; i <= 11; ++i) {
    const QString nome = QStringLiteral("Statvideo_%1").arg(i);
    QPushButton* b;
    if (i == 10) {
      b = PulsanteFigura(Frame1, nome, QString(), QStyle::SP_DialogCloseButton);
      b->setAccessibleName(QStringLiteral("Chiudi"));
      Posiziona(b, 90, kTopPagine[i], 840, 540);
    } else {
      b = PulsanteACapo(Frame1, nome, QString::fromUtf8(kPagine[i]));
      Posiziona(b, 90, kTopPagine[i], 840, 440);
    }
    Statvideo[i] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Statvideo_Click(i); });
  }
  ComStampa =
      PulsanteFigura(Frame1, QStringLiteral("ComStampa"), QStringLiteral("  Anteprima di Stampa  "),
                     QStyle::SP_FileDialogContentsView);
  Posiziona(ComStampa, 90, 6120, 840, 540);
  connect(ComStampa, &QPushButton::clicked, this, [this] { ComStampa_Click(); });

  for (int i = 1; i <= 15; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("Commvid_%1").arg(i));
    const int riga = (i - 1) / 5, k = (i - 1) % 5;
    Posiziona(b, (riga == 0 ? 1480 : 1440) + 960 * k,
              riga == 0   ? 5450
              : riga == 1 ? 5760
                          : 6120,
              900, 250);
    b->hide();
    Commvid[i] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Commvid_Click(i); });
  }

  const QFont stretto =
      CarattereAdatto(piccolo, QStringLiteral("Consecutivi 2  P.n"), Pixel(1210) - 6);
  for (int g = 0; g <= 35; ++g) {
    int righe = 8, colonne = 1, l = 0, t = 0, w = 1215, h = 1695;
    if (g >= 1 && g <= 8) {
      l = kLeftRiga1[g - 1], t = 240;
    } else if (g >= 9 && g <= 16) {
      l = kLeftRiga1[g - 9], t = 1970;
    } else if (g >= 17 && g <= 22) {
      l = kLeftRiga1[g - 17], t = 3700;
    } else if (g == 34 || g == 35) {
      l = g == 34 ? 8480 : 9720, t = 3720;
    } else if (g >= 23 && g <= 32) {
      l = 1200 + 1230 * ((g - 23) % 5), t = g <= 27 ? 360 : 2800;
      righe = g <= 27 ? 11 : 12, h = g <= 27 ? 2325 : 2535;
    } else if (g == 33) {
      l = 1320, t = 360, w = 9255, h = 4890, righe = 26, colonne = 7;
    } else {
      l = 1080, t = 3360, w = 9465, h = 1965, righe = 10, colonne = 9;
    }
    QTableWidget* m = GrigliaSemplice(this, QStringLiteral("MSFlex_%1").arg(g), righe, colonne);
    Posiziona(m, l, t, w, h);
    // The titles of the narrow grids are longer than the grids are wide.
    m->setFont(g == 0 || g == 33 ? piccolo : stretto);
    m->setWordWrap(false);
    m->setTextElideMode(Qt::ElideNone);
    m->verticalHeader()->setMinimumSectionSize(1);
    m->setFocusPolicy(Qt::NoFocus);
    m->viewport()->installEventFilter(this);
    m->viewport()->setProperty("griglia", g);
    MSFlex[g] = m;
  }

  for (int k = 1; k <= 6; ++k) {
    auto* l = (k == 3 || k == 4) ? new Righello(this) : new QLabel(this);
    l->setObjectName(QStringLiteral("Label%1").arg(k));
    Label[k] = l;
  }
  QFont rosso = font();
  rosso.setFamily(QStringLiteral("Arial"));
  rosso.setPointSizeF(8.25);
  rosso.setBold(true);
  for (int k : {1, 2}) {
    Label[k]->setFont(rosso);
    Label[k]->setStyleSheet(QStringLiteral("color: #800000; background: white;"));
  }
  Label[1]->setAlignment(Qt::AlignCenter);
  Posiziona(Label[1], 4080, 20, 3900, 240);
  Posiziona(Label[2], 3840, 3100, 2940, 240);
  Posiziona(Label[5], 1200, 0, 2775, 255);
  Posiziona(Label[6], 1080, 3039, 1575, 255);
  QFont righello = font();
  righello.setPixelSize(8);
  for (int k : {3, 4}) {
    Label[k]->setFont(righello);
    // Both rulers span the 48 bars, whatever their lengths in characters.
    Label[k]->resize(Mm(0.7325 * 196), 12);
    Label[k]->hide();
  }

  for (int v = 0; v <= 90; ++v) {
    auto* b = new QLabel(this);
    b->setObjectName(QStringLiteral("PictNome_%1").arg(v));
    b->setAutoFillBackground(true);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->setProperty("barra", v);
    b->hide();
    PictNome[v] = b;
  }
  // The chart frame: base and top, the two sides, four guide lines.
  struct Linea {
    double x1, y1, x2, y2;
  };
  const Linea linee[8] = {{19.4, 47.8, 183.4, 47.8}, {19.4, 5.3, 183.4, 5.3},
                          {20.8, 5.3, 20.8, 47.8},   {181.5, 5.3, 181.5, 47.8},
                          {19.4, 14.1, 183.4, 14.1}, {19.4, 22.9, 183.4, 22.9},
                          {19.4, 31.4, 183.4, 31.4}, {19.4, 39.7, 183.4, 39.7}};
  for (int i = 0; i < 8; ++i) {
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Line1_%1").arg(i));
    f->setStyleSheet(QStringLiteral("background: #000000;"));
    const Linea& l = linee[i];
    f->setGeometry(Mm(l.x1), Mm(l.y1), std::max(1, Mm(l.x2) - Mm(l.x1)),
                   std::max(1, Mm(l.y2) - Mm(l.y1)));
    f->hide();
    Line1[i] = f;
  }

  Scrol = new QScrollBar(Qt::Horizontal, this);
  Scrol->setObjectName(QStringLiteral("Scrol"));
  Scrol->setRange(0, 106);
  Scrol->setSingleStep(1);
  Posiziona(Scrol, 5400, 5400, 1935, 375);
  Scrol->hide();
  connect(Scrol, &QScrollBar::valueChanged, this, [this] { MostraSomme(); });

  Check1 = new QCheckBox(QStringLiteral("Visualizza le condizioni del sistema elaborato:"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setChecked(true);
  Check1->setFont(CarattereAdatto(piccolo, Check1->text(), Pixel(3615) - 22));
  Posiziona(Check1, 7440, 5424, 3615, 260);
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

  ImageHelp = new ImmagineHelp(this);
  ImageHelp->setObjectName(QStringLiteral("ImageHelp"));
  Posiziona(ImageHelp, 1080, 5400, 310, 310);

  // Opening.
  Label[5]->setText(Q(TestoColonneElaborate(s_.colonne)));
  RipristinaPosizione(*this, s_, 83);
  ColoriGriglie(false);
  for (int g = 1; g <= 32; ++g) MSFlex[g]->hide();
  Statvideo_Click(1);
  for (int g = 1; g <= 35; ++g)
    if (g != 33) Scrivi(MSFlex[g], 0, 0, QString::fromUtf8(TitoloInizialeGriglia(g)));
  for (int g = 1; g <= 35; ++g) {
    if (g >= 23 && g <= 33) continue;
    MSFlex[g]->setColumnWidth(0, Pixel(1210));
    for (int r = 0; r <= 6; ++r) MSFlex[g]->setRowHeight(r, Pixel(210));
  }
  for (int k = 0; k <= 6; ++k) MSFlex[33]->setColumnWidth(k, Pixel(1320));
  for (int r = 0; r <= 25; ++r) MSFlex[33]->setRowHeight(r, Pixel(4890) / 26);
  if (s_.esecuzione.SviluppoInCorso == 1) Check1->setEnabled(false);
}

void video::ColoriGriglie(bool stampa) {
  for (int g = 0; g <= 35; ++g) {
    QTableWidget* m = MSFlex[g];
    const QColor cella = stampa ? Qt::white : kGrigioChiaro;
    const QColor fissa = stampa ? Qt::white : kArgento;
    const QColor vuoto = stampa ? Qt::white : kGrigio;
    const bool primaFissa = (g >= 1 && g <= 32) || g >= 34;
    m->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #808080; background: %1; }")
                         .arg(vuoto.name()));
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c) {
        Scrivi(m, r, c, m->item(r, c) ? m->item(r, c)->text() : QString());
        m->item(r, c)->setBackground(r == 0 && primaFissa ? fissa : cella);
      }
  }
}

void video::Titolo(const std::string& t) { Label[1]->setText(Q(t)); }

void video::Statvideo_Click(int indice) {
  if (indice < 0 || indice > 11) return;
  if (indice == 10) {
    close();
    return;
  }
  ComStampa->setVisible(indice != 3);
  Label[5]->setText(Q(TestoColonneElaborate(s_.colonne)));
  PaginaCorrente = indice;
  Label[6]->hide();
  MSFlex[0]->hide();
  Label[3]->hide();
  Label[4]->hide();
  for (int g = 1; g <= 35; ++g) MSFlex[g]->hide();
  for (int i = 1; i <= 15; ++i) Commvid[i]->hide();
  Scrol->hide();
  static const std::vector<std::pair<int, Sottopulsanti>> kSotto = {
      {3, {1, {"S.Totale", "S.Pari", "S.Dispari", "S.Ritardi"}}},
      {4, {3, {"B.Totale", "B.Pari", "B.Dispari"}}},
      {5, {4, {"D.estrema", "D. Min.", "D. Max.", "D. media"}}},
      {6, {2, {"Casella 1", "Casella 2", "Casella 3", "Casella 4", "Casella 5", "Casella 6"}}},
      {11,
       {5,
        {"Dist. 1 2", "Dist. 1 3", "Dist. 1 4", "Dist. 1 5", "Dist. 1 6", "Dist. 2 3", "Dist. 2 4",
         "Dist. 2 5", "Dist. 2 6", "Dist. 3 4", "Dist. 3 5", "Dist. 3 6", "Dist. 4 5", "Dist. 4 6",
         "Dist. 5 6"}}}};
  bool conSotto = false;
  for (const auto& [pagina, sotto] : kSotto) {
    if (pagina != indice) continue;
    conSotto = true;
    TipoPagina = sotto.tipo;
    for (size_t k = 0; k < sotto.testi.size(); ++k) {
      Commvid[k + 1]->setText(QString::fromUtf8(sotto.testi[k]));
      Commvid[k + 1]->show();
    }
  }
  if (indice == 3) {
    Scrol->show();
    MSFlex[33]->show();
  }
  Label[2]->hide();
  for (QFrame* l : Line1) l->hide();
  for (int v = 0; v <= s_.gioco.NumeriGioco && v <= 90; ++v) PictNome[v]->hide();
  SerieGrafico = indice;
  if (!conSotto) TipoPagina = 0;
  switch (indice) {
    case 0:
      MostraBarre();
      break;
    case 1:
      MostraCondizioniUno();
      break;
    case 2:
      MostraResti();
      break;
    case 3:
      TipoSomma = SerieDelPulsante(TipoPagina, 1).value_or(0);
      MostraSomme();
      break;
    case 4:
      MostraBaricentro(SerieDelPulsante(TipoPagina, 1).value_or(0));
      break;
    case 5:
      SerieGrafico = SerieDelPulsante(TipoPagina, 1).value_or(0);
      MostraBarre();
      break;
    case 6:
      SerieGrafico = SerieDelPulsante(TipoPagina, 1).value_or(0);
      MostraCasella();
      break;
    case 7:
      MostraPariDispari();
      break;
    case 8:
      MostraSequelePariDispari();
      break;
    case 9:
      MostraVorticeSequenze();
      break;
    case 11:
      SerieGrafico = SerieDelPulsante(TipoPagina, 1).value_or(0);
      MostraDistanzaNumeri();
      break;
    default:
      break;
  }
}

void video::Commvid_Click(int indice) {
  const std::optional<int> serie = SerieDelPulsante(TipoPagina, indice);
  if (!serie) return;
  switch (TipoPagina) {
    case 1:
      TipoSomma = *serie;
      MostraSomme();
      break;
    case 2:
      SerieGrafico = *serie;
      MostraCasella();
      break;
    case 3:
      MostraBaricentro(*serie);
      break;
    case 4:
      SerieGrafico = *serie;
      MostraBarre();
      break;
    case 5:
      SerieGrafico = *serie;
      MostraDistanzaNumeri();
      break;
    default:
      break;
  }
}

void video::Check1_Click() { OpzioneCondizioniSistema(s_, Check1->isChecked()); }

void video::MSFlex_MouseUp(int indice, Qt::MouseButton pulsante) {
  if (pulsante != Qt::RightButton || s_.esecuzione.SviluppoInCorso == 1) return;
  if (const auto e = EditoreGrigliaDistribuzione(TipoPagina, SerieGrafico, TipoSomma, indice))
    ApriFinestraSuCondizione(s_, e->editor, e->condizione, this);
  switch (PaginaCorrente) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
      Statvideo_Click(PaginaCorrente);
      break;
    case 3:
      MostraSomme();
      break;
    case 4:
      MostraBaricentro(SerieGrafico);
      break;
    case 5:
      MostraBarre();
      break;
    case 6:
      MostraCasella();
      break;
    default:
      break;
  }
}

bool video::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    const QVariant g = o->property("griglia");
    if (g.isValid()) MSFlex_MouseUp(g.toInt(), static_cast<QMouseEvent*>(e)->button());
  } else if (e->type() == QEvent::MouseMove) {
    const QVariant b = o->property("barra");
    if (b.isValid()) PictNome_MouseMove(b.toInt());
  }
  return QDialog::eventFilter(o, e);
}

void video::PictNome_MouseMove(int indice) {
  Label[2]->setText(Q(LetturaBarra(s_.distribuzioni, SerieGrafico, indice)));
}

void video::MostraSomme() {
  QTableWidget* m = MSFlex[33];
  m->hide();
  if (TipoSomma > 3) TipoSomma = 0;
  Titolo(TitoloSomma(TipoSomma));
  const CelleSomme celle = CalcolaCelleSomme(s_.distribuzioni, TipoSomma, Scrol->value());
  for (int i = 0; i <= 25; ++i)
    for (int k = 0; k <= 6; ++k) Scrivi(m, i, k, Q(celle[i][k]));
  m->show();
}

void video::MostraBarre() {
  if (const auto t = TitoloSerie(SerieGrafico)) Titolo(*t);
  DisegnaIstogramma();
}

void video::MostraCasella() {
  if (SerieGrafico == 0) SerieGrafico = 4;
  if (SerieGrafico >= 4 && SerieGrafico <= 9) Titolo(*TitoloSerie(SerieGrafico));
  DisegnaIstogramma();
}

void video::MostraBaricentro(int serie) {
  SerieGrafico = serie;
  Titolo(*TitoloSerie(serie));
  Label[6]->setVisible(serie != 12);
  DisegnaIstogramma();
}

void video::MostraDistanzaNumeri() {
  if (SerieGrafico == 0) SerieGrafico = 15;
  if (const auto t = TitoloDistanzaNumeri(SerieGrafico)) Titolo(*t);
  DisegnaIstogramma();
}

void video::DisegnaIstogramma() {
  QTableWidget* m = MSFlex[0];
  for (int k = 0; k <= 5; ++k) m->setColumnWidth(k, Pixel(1750));
  for (int r = 0; r <= 9; ++r) m->setRowHeight(r, Pixel(200));
  Label[2]->setText(QString());
  Label[2]->show();
  for (QFrame* l : Line1) l->show();
  const Istogramma g = CalcolaIstogramma(s_.distribuzioni, SerieGrafico);
  if (g.massimo > 0) {
    for (int v = 0; v <= kBarreIstogramma; ++v) {
      QLabel* b = PictNome[v];
      b->hide();
      const double h = g.altezzaMm[v];
      const uint32_t c = ColoreBarra(v);
      QPalette p = b->palette();
      p.setColor(QPalette::Window, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
      b->setPalette(p);
      if (h <= 0) {
        b->setGeometry(Mm(16.5 + 2.93 * (v + 1)), Mm(47.5), Mm(2.7), 1);
        continue;
      }
      b->setToolTip(Q(g.suggerimento[v]));
      const int alto = Mm(47.5 - h);
      b->setGeometry(Mm(16.5 + 2.93 * (v + 1)), alto, Mm(2.7), std::max(1, Mm(47.5) - alto));
      b->show();
      b->raise();
    }
  }
  Label[3]->move(Mm(21), Mm(48.5));
  Label[4]->move(Mm(21), Mm(50.5));
  Label[3]->setText(Q(RigheloTacche()));
  Label[4]->setText(Q(RigheloNumeri()));
  Label[6]->setText(Q(g.zero));
  for (int r = 0; r <= 9; ++r)
    for (int k = 0; k <= 5; ++k)
      if (!g.griglia[r][k].empty()) Scrivi(m, r, k, Q(g.griglia[r][k]));
  m->show();
  Label[3]->show();
  Label[4]->show();
}

namespace {
void GriglieConteggio(video& w, const DistribuzioniSistema& d,
                      std::span<const GrigliaConteggio> griglie) {
  for (const GrigliaConteggio& g : griglie)
    if (g.titolo) Scrivi(w.MSFlex[g.griglia], 0, 0, QString::fromUtf8(g.titolo));
  for (const GrigliaConteggio& g : griglie) {
    const auto celle = CelleConteggio(d, g.condizione);
    for (int v = 0; v <= 6; ++v) Scrivi(w.MSFlex[g.griglia], v + 1, 0, Q(celle[v]));
  }
}
}  // namespace

void video::MostraCondizioniUno() {
  GriglieConteggio(*this, s_.distribuzioni, GriglieCondizioniUno());
  Titolo("  Condizioni uno:");
  for (const GrigliaConteggio& g : GriglieCondizioniUno()) MSFlex[g.griglia]->show();
}

void video::MostraVorticeSequenze() {
  GriglieConteggio(*this, s_.distribuzioni, GriglieVorticeSequenze());
  Titolo("  Vortice  + Sequenze + Consecutivita");
  for (const GrigliaConteggio& g : GriglieVorticeSequenze()) MSFlex[g.griglia]->show();
}

void video::MostraResti() {
  Titolo("  Resti  ");
  for (int g = 23; g <= 32; ++g) {
    MSFlex[g]->setColumnWidth(0, Pixel(1210));
    for (int r = 0; r <= 10; ++r) MSFlex[g]->setRowHeight(r, Pixel(210));
  }
  for (int k = 2; k <= 9; ++k) {
    const auto celle = CelleResti(s_.distribuzioni, k);
    for (int v = 0; v < k; ++v) Scrivi(MSFlex[21 + k], v + 1, 0, Q(celle[v]));
  }
  for (int g = 23; g <= 30; ++g) MSFlex[g]->show();
}

void video::MostraPariDispari() { MostraSchemi(false); }

void video::MostraSequelePariDispari() { MostraSchemi(true); }

void video::MostraSchemi(bool sequele) {
  const auto& imp = s_.condizioni;
  for (int p = 1; p <= 11; ++p) {
    Scrivi(MSFlex[p], 0, 0,
           Q(sequele ? TestoSchemaSequela(imp.SchemiSequele[p])
                     : TestoSchemaPariDispari(imp.SchemiPariDispari[p])));
    const auto celle = CelleConteggio(s_.distribuzioni, (sequele ? 22 : 50) + p);
    for (int v = 0; v <= 6; ++v) Scrivi(MSFlex[p], v + 1, 0, Q(celle[v]));
  }
  Titolo(sequele ? " Condizioni Pari Dispari" : "  Pari Dispari  ");
  for (int p = 1; p <= 11; ++p) MSFlex[p]->show();
}

void video::ComStampa_Click() {
  // The window in its print form for the moment of the snapshot.
  ColoriGriglie(true);
  std::array<bool, 7> visibili{};
  for (int i = 1; i <= 6; ++i) {
    visibili[i] = Commvid[i]->isVisible();
    Commvid[i]->hide();
  }
  const QPalette tavolozza = palette();
  QPalette bianca = tavolozza;
  bianca.setColor(QPalette::Window, Qt::white);
  setPalette(bianca);
  setAutoFillBackground(true);
  Frame1->hide();
  Check1->hide();
  ImageHelp->hide();
  QApplication::processEvents();
  const QImage foto = grab().toImage().convertToFormat(QImage::Format_RGB32);
  ImmagineSorgente istantanea;
  istantanea.larghezza = foto.width();
  istantanea.altezza = foto.height();
  istantanea.pixel.reserve(static_cast<size_t>(foto.width()) * foto.height());
  for (int y = 0; y < foto.height(); ++y)
    for (int x = 0; x < foto.width(); ++x) {
      const QRgb c = foto.pixel(x, y);
      istantanea.pixel.push_back(static_cast<uint32_t>(qRed(c)) |
                                 (static_cast<uint32_t>(qGreen(c)) << 8) |
                                 (static_cast<uint32_t>(qBlue(c)) << 16));
    }

  gui::frm_PrinterPreview anteprima(s_, this);
  gui::cPrinterPreview& d = anteprima.Preview;
  d.Orientation(1);
  if (d.StartDoc(s_)) {
    const QString oggi = QLocale(QLocale::Italian)
                             .toString(QDate::currentDate(), QStringLiteral("dddd d MMMM  yyyy"));
    PaginaDistribuzione(d, s_.esecuzione.NomeSistema, oggi.toStdString(), istantanea);
    d.EndDoc();
    d.ShowReport();
    if (MostraAnteprima)
      MostraAnteprima(anteprima);
    else {
      anteprima.MostraDocumento();
      anteprima.exec();
    }
  }

  ColoriGriglie(false);
  for (int i = 1; i <= 6; ++i)
    if (visibili[i]) Commvid[i]->show();
  setPalette(tavolozza);
  setAutoFillBackground(false);
  Frame1->show();
  Check1->show();
  ImageHelp->show();
}

void video::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, 83, 2400);
  QDialog::closeEvent(e);
}

void ApriVideo(FinestraPrincipale& principale) {
  if (auto* aperta = principale.Finestre().Trova<video>()) {
    aperta->showNormal();
    aperta->raise();
    aperta->activateWindow();
    return;
  }
  video& w = principale.Finestre().Ottieni<video>(
      [&] { return new video(principale.stato(), &principale); });
  w.show();
  w.raise();
  w.activateWindow();
}

namespace {
// Closes and opens the window again after a development that counted the distribution.
class RiaperturaVideo : public QObject {
 public:
  explicit RiaperturaVideo(FinestraPrincipale& p)
      : QObject(&p), p_(p), ascolto_(p.stato().notifiche, [this](std::uint32_t cambi) {
          // A refresh of everything (a system loaded) is not a development that counted.
          if (!(cambi & CambioCondizioniSistema) || cambi == CambioTutto) return;
          if (video* w = p_.Finestre().Trova<video>()) {
            w->close();
            delete w;
          }
          ApriVideo(p_);
        }) {}

 private:
  FinestraPrincipale& p_;
  Ascolto ascolto_;
};
}  // namespace

void CollegaVideo(FinestraPrincipale& principale) {
  FinestraPrincipale* p = &principale;
  for (ChiaveComando chiave : {comando::CondizioniSistema, comando::Statistiches})
    principale.Comandi().Collega(chiave, p, [p] { ApriVideo(*p); });
  // The forecast window's button during a run: the window is loaded and kept out of sight; the
  // end of the run opens it again on the new system.
  principale.Comandi().Collega(comando::SequeleSistema, p, [p] {
    ApriVideo(*p);
    if (video* w = p->Finestre().Trova<video>()) w->hide();
  });
  new RiaperturaVideo(principale);
}

}  // namespace zef
