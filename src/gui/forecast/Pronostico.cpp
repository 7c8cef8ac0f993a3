#include "gui/forecast/Pronostico.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/development/AvviaSviluppo.h"
#include "core/development/CicloRicalcolo.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/forecast/Sviluppatore.h"
#include "gui/platform/Shell.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

namespace {

constexpr int kLarghezzaCella = 600, kAltezzaCella = 550;  // twips
constexpr int kLarghezzaTraccia = 4290;                    // twips

// Entries of the standard 16-colour palette used by the board.
const QColor kNero(0, 0, 0), kVerdeChiaro(0, 255, 0), kRossoChiaro(255, 0, 0), kGiallo(255, 255, 0);

QColor DaBgr(std::uint32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- the board ---

GrigliaPronostico::GrigliaPronostico(Stato& s, TabellonePronostico& t, QWidget* parent)
    : QWidget(parent), s_(s), t_(t) {
  setObjectName(QStringLiteral("MSFlexGrid3"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

QSize GrigliaPronostico::sizeHint() const {
  return QSize(Pixel(kLarghezzaCella) * ColonneTabellone + 1,
               Pixel(kAltezzaCella) * RigheTabellone + 1);
}

QRect GrigliaPronostico::RettangoloCella(int riga, int colonna) const {
  return QRect(colonna * Pixel(kLarghezzaCella), riga * Pixel(kAltezzaCella),
               Pixel(kLarghezzaCella), Pixel(kAltezzaCella));
}

bool GrigliaPronostico::Cella(const QPoint& p, int& riga, int& colonna) const {
  if (p.x() < 0 || p.y() < 0) return false;
  colonna = p.x() / Pixel(kLarghezzaCella);
  riga = p.y() / Pixel(kAltezzaCella);
  return riga < RigheTabellone && colonna < ColonneTabellone;
}

void GrigliaPronostico::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont f = font();
  f.setBold(true);
  f.setPointSize(12);
  p.setFont(f);
  for (int r = 0; r < RigheTabellone; ++r) {
    for (int c = 0; c < ColonneTabellone; ++c) {
      const QRect q = RettangoloCella(r, c);
      const int n = NumeroCella(r, c, s_.gioco.NumeriGioco);
      QColor fondo = kVerdeChiaro;
      if (n > 0) {
        const int st = s_.pronostico.StatoNumeri[n];
        fondo = st == 1 ? kRossoChiaro : st == 2 ? kGiallo : kNero;
      }
      p.fillRect(q, fondo);
      p.setPen(QColor(128, 128, 128));
      p.drawRect(q.adjusted(0, 0, -1, -1));
      if (n > 0) {
        p.setPen(fondo == kNero ? Qt::white : Qt::black);
        p.drawText(q, Qt::AlignCenter, QString::number(n));
      }
      if (hasFocus() && r == t_.Riga && c == t_.Colonna) {
        p.setPen(QPen(Qt::white, 2, Qt::DotLine));
        p.drawRect(q.adjusted(2, 2, -3, -3));
      }
    }
  }
}

namespace {
int Pulsante(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return kSinistro;
    case Qt::RightButton:
      return kDestro;
    case Qt::MiddleButton:
      return kCentrale;
    default:
      return 0;
  }
}
int Pulsanti(Qt::MouseButtons b) {
  int v = 0;
  if (b & Qt::LeftButton) v |= kSinistro;
  if (b & Qt::RightButton) v |= kDestro;
  if (b & Qt::MiddleButton) v |= kCentrale;
  return v;
}
}  // namespace

void GrigliaPronostico::mousePressEvent(QMouseEvent* e) {
  int r, c;
  if (Cella(e->position().toPoint(), r, c)) {
    t_.Riga = r;
    t_.Colonna = c;
  }
  pulsanti_ = Pulsanti(e->buttons());
  update();
}

void GrigliaPronostico::mouseMoveEvent(QMouseEvent* e) {
  int r, c;
  if (!Cella(e->position().toPoint(), r, c)) return;
  t_.MouseMove(r, c, Pulsanti(e->buttons()));
  if (auto* w = qobject_cast<Pronostico*>(window())) w->Aggiorna();
  update();
}

void GrigliaPronostico::mouseReleaseEvent(QMouseEvent* e) {
  int r, c;
  t_.MouseUp(Pulsante(e->button()));
  if (Cella(e->position().toPoint(), r, c))
    t_.Click(r, c);
  else
    t_.RilascioFuori();
  pulsanti_ = 0;
  if (auto* w = qobject_cast<Pronostico*>(window())) w->Aggiorna();
  update();
}

void GrigliaPronostico::keyPressEvent(QKeyEvent* e) {
  int tasto = 0;
  if (e->key() == Qt::Key_Backspace)
    tasto = 8;
  else if (!e->text().isEmpty() && e->text().at(0).unicode() < 128)
    tasto = e->text().at(0).toLatin1();
  if (tasto == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  t_.KeyPress(tasto);
  if (auto* w = qobject_cast<Pronostico*>(window())) w->Aggiorna();
  update();
}

// --- the window ---

Pronostico::Pronostico(Stato& stato, QWidget* parent)
    : QMdiSubWindow(parent), s_(stato), tabellone_(stato) {
  setObjectName(QStringLiteral("Pronostico"));
  setWindowTitle(QStringLiteral("Pronostico:"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  corpo_ = new QWidget(this);
  auto* principale = new QHBoxLayout(corpo_);

  // Left: the board frame, the lock and the progress.
  auto* sinistra = new QVBoxLayout;
  frame1_ = new QGroupBox(QStringLiteral("Pronostico:"), corpo_);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* lf = new QVBoxLayout(frame1_);
  griglia_ = new GrigliaPronostico(s_, tabellone_, frame1_);
  lf->addWidget(griglia_);
  sinistra->addWidget(frame1_);
  labRicalcolo_ = new QLabel(QStringLiteral("Rielaborazione Sistema:"), corpo_);
  labRicalcolo_->setObjectName(QStringLiteral("LabRicalcolo"));
  labRicalcolo_->hide();
  sinistra->addWidget(labRicalcolo_);

  auto* tempi = new QGridLayout;
  const char* didascalie[2] = {"Tempo Stimato:", "Tempo Trascorso:"};
  for (int i = 0; i < 4; ++i) {
    TempoCalcolo[i] = new QLabel(
        i < 2 ? QString::fromUtf8(didascalie[i]) : QStringLiteral("00.00.00.00"), corpo_);
    TempoCalcolo[i]->setObjectName(QStringLiteral("TempoCalcolo%1").arg(i));
    tempi->addWidget(TempoCalcolo[i], i % 2, i / 2);
  }
  sinistra->addLayout(tempi);
  traccia_ = new QLabel(corpo_);
  traccia_->setObjectName(QStringLiteral("Label1_2"));
  traccia_->setFixedSize(Pixel(kLarghezzaTraccia), 12);
  traccia_->setStyleSheet(QStringLiteral("background: rgb(192,192,192)"));
  pictCalcolo_ = new QLabel(traccia_);
  pictCalcolo_->setObjectName(QStringLiteral("PictCalcolo"));
  pictCalcolo_->setStyleSheet(QStringLiteral("background: rgb(0,0,128)"));
  pictCalcolo_->setGeometry(0, 0, Pixel(30), 12);
  sinistra->addWidget(traccia_);
  traccia_->hide();

  auto* riga = new QHBoxLayout;
  rossoNero_ = new QPushButton(QStringLiteral("Blocca"), corpo_);
  rossoNero_->setObjectName(QStringLiteral("ComRossoNero"));
  rossoNero_->setToolTip(QStringLiteral("Blocca Pronostico"));
  connect(rossoNero_, &QPushButton::clicked, this, &Pronostico::ComRossoNero_Click);
  riga->addWidget(rossoNero_);
  checkItaEst_ = new QCheckBox(QStringLiteral("Gioca SuperStar"), corpo_);
  checkItaEst_->setObjectName(QStringLiteral("CheckItaEst"));
  connect(checkItaEst_, &QCheckBox::clicked, this, &Pronostico::CheckItaEst_Click);
  riga->addWidget(checkItaEst_);
  commSuperStar_ = new QPushButton(QStringLiteral("SuperStar"), corpo_);
  commSuperStar_->setObjectName(QStringLiteral("CommSuperStar"));
  commSuperStar_->setEnabled(false);  // its settings window comes with the slip printing
  commSuperStar_->hide();
  riga->addWidget(commSuperStar_);
  sinistra->addLayout(riga);
  principale->addLayout(sinistra);

  // Right: the count panel and the commands.
  auto* destra = new QVBoxLayout;
  auto* frame2 = new QGroupBox(corpo_);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* pannello = new QGridLayout(frame2);
  struct Voce {
    const char* didascalia;
    int labba;
    const char* suggerimento;
  };
  const Voce voci[] = {{"In gioco", 0, nullptr},
                       {"Capogiochi:", 6, nullptr},
                       {"Col.  integrali", 1, nullptr},
                       {"Lire, Euro", 2, nullptr},
                       {"Col. condizionate", 4, nullptr},
                       {"Col. Eliminate", 5, nullptr},
                       {"Col. ridotte", 3, nullptr},
                       {"Gar.", 7, nullptr},
                       {"Su.", 10, nullptr},
                       {"Fatt. Riduz.", 8, "Numero di colonne scartate per ogni una Accettata"},
                       {"Col. Rappr.", 9, "Numero di colonne rappresentate sul sistema ridotto"}};
  int r = 0;
  for (const Voce& v : voci) {
    pannello->addWidget(new QLabel(QString::fromUtf8(v.didascalia), frame2), r, 0);
    Labba[v.labba] = new QLabel(QStringLiteral("0"), frame2);
    Labba[v.labba]->setObjectName(QStringLiteral("Labba%1").arg(v.labba));
    Labba[v.labba]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Labba[v.labba]->setAutoFillBackground(true);
    if (v.suggerimento) Labba[v.labba]->setToolTip(QString::fromUtf8(v.suggerimento));
    pannello->addWidget(Labba[v.labba], r, 1);
    ++r;
  }
  pannello->addWidget(new QLabel(QStringLiteral("Concorso N."), frame2), r, 0);
  labNumConcorso_ = new QLabel(frame2);
  labNumConcorso_->setObjectName(QStringLiteral("LabNumConcorso"));
  pannello->addWidget(labNumConcorso_, r, 1);
  destra->addWidget(frame2);

  struct Comando {
    int indice;
    const char* testo;
    const char* suggerimento;
  };
  const Comando comandi[] = {
      {0, "Sviluppa Le Colonne", nullptr},
      {2, "Interrompi Elaborazione", nullptr},
      {8, "Pronostico statistico + casuale", nullptr},
      {1, "Inserisci ridotto personale", nullptr},
      {3, "Apri", nullptr},
      {9, "Sequele sul sistema", nullptr},
      {4, "Imposta sistema", nullptr},
      {5, "Ridotti Immediati", nullptr},
      {7, "Cruciverba", nullptr},
      {6, "St.S", "Statistiche sul pronostico"},
      {10, "St.A", "Statistiche sull'archivio"},
      {11, "Musica Midi", nullptr},
      {13, "+", "Tutti i numeri in gioco"},
      {14, "-", "Nessun numero in gioco"},
  };
  auto* bottoni = new QGridLayout;
  int k = 0;
  for (const Comando& c : comandi) {
    auto* b = new QPushButton(QString::fromUtf8(c.testo), corpo_);
    b->setObjectName(QStringLiteral("CalcSviluppo%1").arg(c.indice));
    if (c.suggerimento) b->setToolTip(QString::fromUtf8(c.suggerimento));
    const int i = c.indice;
    connect(b, &QPushButton::clicked, this, [this, i] { CalcSviluppo_Click(i); });
    CalcSviluppo[c.indice] = b;
    bottoni->addWidget(b, k / 2, k % 2);
    ++k;
  }
  CalcSviluppo[0]->setDefault(true);
  CalcSviluppo[2]->hide();
  // The stop button keeps the arrow while the window shows the hourglass.
  CalcSviluppo[2]->setCursor(Qt::ArrowCursor);
  CalcSviluppo[9]->hide();
  destra->addLayout(bottoni);
  destra->addStretch();
  principale->addLayout(destra);
  setWidget(corpo_);

  tabellone_.Ricalcola = [this] { Ricalcola(); };
  MostraSviluppatore = [this] {
    Sviluppatore w(s_, this);
    w.exec();
    CursoreSuControllo(CalcSviluppo[0]);
  };

  // Load: size, saved position, the first drawing.
  // Never smaller than 8280 x 7530 twips, nor than its contents need.
  frame1_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  adjustSize();
  const QSize minimo = size().expandedTo(QSize(Pixel(8280), Pixel(7530)));
  setMinimumSize(minimo);
  resize(minimo);
  const QSize schermo = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                         : QSize(1024, 768);
  const int sx = s_.PosizioniFinestre[5], sy = s_.PosizioniFinestre[6];
  if (sx < schermo.width() * kTwipPerPixel - 1500 && sy < schermo.height() * kTwipPerPixel - 2000 &&
      (sx > 0 || sy > 0))
    move(Pixel(sx), Pixel(sy));
  MostraPronostico(s_);
  tabellone_.Riga = 6;
  tabellone_.Colonna = 6;
  Aggiorna();
}

Pronostico::~Pronostico() = default;

void Pronostico::Aggiorna() {
  const auto& sch = s_.schermo;
  const auto& ca = s_.calcolo;
  const auto& c = s_.comandi;
  setWindowTitle(sch.TitoloPronostico.empty() ? QStringLiteral("Pronostico:")
                                              : Q(sch.TitoloPronostico));
  for (int i = 0; i <= 10; ++i)
    if (Labba[i])
      Labba[i]->setText(Q(sch.Labba[i]).isEmpty() ? QStringLiteral("0") : Q(sch.Labba[i]));
  QPalette pal = Labba[3]->palette();
  pal.setColor(QPalette::Window, DaBgr(ca.ColoreRidotte));
  Labba[3]->setPalette(pal);
  labNumConcorso_->setText(QString::number(s_.opzioni.NumeroConcorso));
  frame1_->setTitle(Q(c.TitoloFrame1));
  frame1_->setEnabled(ca.Frame1Abilitato);
  griglia_->setEnabled(c.GrigliaAbilitata);
  labRicalcolo_->setVisible(c.LabRicalcoloVisibile);

  const bool bloccati = ca.PulsantiPronosticoBloccati;
  CalcSviluppo[0]->setEnabled(!bloccati);
  CalcSviluppo[4]->setEnabled(!bloccati);
  // Their windows come with later work.
  for (int i : {1, 3, 5, 6, 7, 8, 9, 10, 11}) CalcSviluppo[i]->setEnabled(false);
  CalcSviluppo[2]->setVisible(ca.PulsanteStopVisibile);
  CalcSviluppo[8]->setVisible(!ca.PulsanteStopVisibile);
  CalcSviluppo[9]->setVisible(ca.PulsanteSequeleVisibile);
  // While a development started by the button runs the board frame is off, and so are these two.
  const bool selezione = c.SelezioneAbilitata && !bloccato_ && ca.Frame1Abilitato;
  CalcSviluppo[13]->setEnabled(selezione);
  CalcSviluppo[14]->setEnabled(selezione);

  checkItaEst_->setVisible(s_.opzioni.TaraturaStampante == 0);
  checkItaEst_->setChecked(s_.esecuzione.GiocoExtra == 2);
  commSuperStar_->setVisible(s_.esecuzione.GiocoExtra == 2 && s_.opzioni.TaraturaStampante == 0);

  if (s_.esecuzione.SviluppoInCorso == 1)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  AggiornaProgresso();
  griglia_->update();
}

void Pronostico::AggiornaProgresso() {
  const auto& ca = s_.calcolo;
  traccia_->setVisible(ca.BarraPronosticoVisibile);
  const int larghezza = std::clamp(static_cast<int>(ca.LarghezzaBarra), 0, kLarghezzaTraccia);
  pictCalcolo_->setFixedWidth(std::max(1, Pixel(larghezza)));
  for (int i = 2; i <= 3; ++i) {
    const std::string& t = s_.schermo.TempoCalcolo[i];
    TempoCalcolo[i]->setText(t.empty() ? QStringLiteral("00.00.00.00") : Q(t));
  }
  for (int i : {3, 4, 5})
    Labba[i]->setText(Q(s_.schermo.Labba[i]).isEmpty() ? QStringLiteral("0")
                                                       : Q(s_.schermo.Labba[i]));
}

void Pronostico::Progresso(std::int64_t, std::int64_t) { AggiornaProgresso(); }

void Pronostico::Cedi() {
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
  QCoreApplication::processEvents();
}

void Pronostico::SuonoFineCalcolo() { QApplication::beep(); }

void Pronostico::Ricalcola() {
  CicloRicalcolo(s_, *this);
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
}

void Pronostico::Sviluppa() {
  auto& ese = s_.esecuzione;
  auto& op = s_.opzioni;
  if (op.ModoCondizioniSistema >= 1) s_.comandi.CondizioniSistemaAbilitato = true;
  s_.comandi.FisseRidotto = s_.pronostico.NumeroFisse;
  int giocati = 0;
  for (int n = 1; n <= std::clamp(s_.gioco.NumeriGioco, 0, 90); ++n)
    giocati += s_.pronostico.StatoNumeri[n] > 0;
  if (giocati < 6) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Sviluppo:";
    a.righe[1] = "per poter andare allo sviluppo";
    a.righe[2] = "inserire almeno 6 numeri";
    MostraAvviso(s_, a);
    return;
  }
  ese.TestoRisposta = "Blocca";
  if (op.ModoRicalcolo == 1 && op.CalcoloImmediato == 1) {
    tabellone_.RicalcoloRichiesto = 1;
    tabellone_.VerificaRicalcolo();
  } else {
    s_.comandi.CondizioniInGiocoAbilitata = false;
    s_.calcolo.Frame1Abilitato = false;
    Aggiorna();
    ese.FinestraChiamante = 0;
    AvviaSviluppo(s_, *this);
    // A stop pressed during this run must not end the next recalculation loop early.
    if (ese.ChiusuraRichiesta == 200) ese.ChiusuraRichiesta = 0;
    if (!s_.calcolo.PronosticoBloccato) s_.calcolo.Frame1Abilitato = true;
    s_.comandi.CondizioniInGiocoAbilitata = true;
  }
  ese.TestoRisposta.clear();
}

void Pronostico::ImpostaSistema() {
  auto& ese = s_.esecuzione;
  ese.TestoRisposta.clear();
  if (MostraSviluppatore) MostraSviluppatore();
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
  if (ese.TestoRisposta == "Ok" && s_.opzioni.CalcoloImmediato == 1 &&
      s_.opzioni.ModoRicalcolo == 1) {
    tabellone_.RicalcoloRichiesto = 1;
    tabellone_.VerificaRicalcolo();
  }
}

void Pronostico::CalcSviluppo_Click(int indice) {
  if (indice < 0 || indice >= static_cast<int>(CalcSviluppo.size()) || !CalcSviluppo[indice])
    return;
  auto& ese = s_.esecuzione;
  if (indice == 2) {
    ese.ChiusuraRichiesta = 200;
    ese.CalcoloAnnullato = 1;
    return;
  }
  // Reached again through the event loop of a running development: only the stop is live.
  if (inComando_ || ese.SviluppoInCorso == 1) return;
  if (!CalcSviluppo[indice]->isEnabled()) return;
  inComando_ = true;
  switch (indice) {
    case 0:
      Sviluppa();
      break;
    case 4:
      ImpostaSistema();
      break;
    case 13:
      tabellone_.ImpostaTutti(1);
      break;
    case 14:
      tabellone_.ImpostaTutti(0);
      break;
    default:
      break;
  }
  inComando_ = false;
  ese.TestoRisposta.clear();
  unsetCursor();
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
}

void Pronostico::ComRossoNero_Click() {
  auto& ca = s_.calcolo;
  if (!bloccato_) {
    bloccato_ = true;
    rossoNero_->setText(QStringLiteral("Sblocca"));
    rossoNero_->setStyleSheet(QStringLiteral("background: rgb(255,255,128)"));
    ca.Frame1Abilitato = false;
    s_.comandi.SelezioneAbilitata = false;
  } else {
    bloccato_ = false;
    rossoNero_->setText(QStringLiteral("Blocca"));
    rossoNero_->setStyleSheet(QString());
    ca.Frame1Abilitato = true;
    if (s_.sviluppo.ModoRielaborazione == 0) s_.comandi.SelezioneAbilitata = true;
  }
  ca.PronosticoBloccato = bloccato_;
  Aggiorna();
}

void Pronostico::CheckItaEst_Click(bool spuntato) {
  s_.esecuzione.GiocoExtra = spuntato ? 2 : 1;
  commSuperStar_->setVisible(spuntato);
}

bool Pronostico::event(QEvent* e) {
  // F4 and F5 mean this window's commands while it has the focus, not the menu shortcuts; the
  // other keys (F2 close, F3 open, F6.. the windows) mean the same as the menu entries.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5) && k->modifiers() == Qt::NoModifier) {
      e->accept();
      return true;
    }
  }
  return QMdiSubWindow::event(e);
}

void Pronostico::keyReleaseEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F4:
      if (CalcSviluppo[5]->isEnabled()) CalcSviluppo_Click(5);
      break;
    case Qt::Key_F5:
      CalcSviluppo_Click(0);
      break;
    default:
      QMdiSubWindow::keyReleaseEvent(e);
      return;
  }
  e->accept();
}

void Pronostico::closeEvent(QCloseEvent* e) {
  if (s_.esecuzione.ChiusuraRichiesta != 100) {
    e->ignore();
    return;
  }
  const QSize schermo = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                         : QSize(1024, 768);
  const int x = pos().x() * kTwipPerPixel, y = pos().y() * kTwipPerPixel;
  if (x < schermo.width() * kTwipPerPixel - 1500 && y < schermo.height() * kTwipPerPixel - 2000) {
    s_.PosizioniFinestre[5] = x;
    s_.PosizioniFinestre[6] = y;
  }
  e->accept();
}

}  // namespace zef

namespace zef {

void Pronostico::ImpostaSistemaDaMenu() {
  auto& ese = s_.esecuzione;
  if (inComando_ || ese.SviluppoInCorso == 1) return;
  inComando_ = true;
  ese.TestoRisposta.clear();
  if (MostraSviluppatore) MostraSviluppatore();
  ese.FinestraChiamante = 0;
  s_.calcolo.Frame1Abilitato = false;
  if (s_.opzioni.CalcoloImmediato == 1 && ese.TestoRisposta == "Ok" &&
      s_.opzioni.ModoRicalcolo == 1) {
    s_.comandi.CondizioniInGiocoAbilitata = false;
    ese.TestoRisposta = "Blocca";
    AvviaSviluppo(s_, *this);
    if (ese.ChiusuraRichiesta == 200) ese.ChiusuraRichiesta = 0;
    s_.comandi.CondizioniInGiocoAbilitata = true;
    ese.TestoRisposta.clear();
  }
  if (!s_.calcolo.PronosticoBloccato) s_.calcolo.Frame1Abilitato = true;
  ese.TestoRisposta.clear();
  inComando_ = false;
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
}

void Pronostico::SviluppaDaMenu() {
  auto& ese = s_.esecuzione;
  if (inComando_ || ese.SviluppoInCorso == 1) return;
  if (s_.opzioni.ModoCondizioniSistema > 0) s_.comandi.CondizioniSistemaAbilitato = true;
  int giocati = 0;
  for (int n = 1; n <= std::clamp(s_.gioco.NumeriGioco, 0, 90); ++n)
    giocati += s_.pronostico.StatoNumeri[n] > 0;
  if (giocati < 6) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Sviluppo:";
    a.righe[1] = "per poter andare allo sviluppo";
    a.righe[2] = "inserire almeno 6 numeri";
    MostraAvviso(s_, a);
    if (AggiornaPrincipale) AggiornaPrincipale();
    return;
  }
  inComando_ = true;
  s_.calcolo.Frame1Abilitato = false;
  ese.FinestraChiamante = 0;
  ese.TestoRisposta = "Blocca";
  s_.comandi.CondizioniInGiocoAbilitata = false;
  Aggiorna();
  AvviaSviluppo(s_, *this);
  if (ese.ChiusuraRichiesta == 200) ese.ChiusuraRichiesta = 0;
  s_.comandi.CondizioniInGiocoAbilitata = true;
  ese.TestoRisposta.clear();
  if (!s_.calcolo.PronosticoBloccato) s_.calcolo.Frame1Abilitato = true;
  inComando_ = false;
  Aggiorna();
  if (AggiornaPrincipale) AggiornaPrincipale();
}

void AggiungiVociPronostico(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  const auto elabora = KVZZefiranto::MenuElaborazione;
  QAction* imposta =
      principale.AggiungiVoce(elabora, QStringLiteral("Imposta sistema"), Qt::Key_F11);
  QAction* statistico = principale.AggiungiVoce(elabora, QStringLiteral("Pronostico statistico"));
  QAction* sviluppa =
      principale.AggiungiVoce(elabora, QStringLiteral("Sviluppa Colonne"), Qt::Key_F5);
  QAction* condizioni = principale.AggiungiVoce(elabora, QStringLiteral("Condizioni sul sistema"));
  imposta->setObjectName(QStringLiteral("VoceImpostaSistema"));
  sviluppa->setObjectName(QStringLiteral("VoceSviluppaColonne"));
  // Their windows come with later work.
  statistico->setEnabled(false);
  condizioni->setEnabled(false);
  QObject::connect(imposta, &QAction::triggered, p, [p] {
    if (auto* w = p->Finestre().Trova<Pronostico>()) w->ImpostaSistemaDaMenu();
  });
  QObject::connect(sviluppa, &QAction::triggered, p, [p] {
    if (auto* w = p->Finestre().Trova<Pronostico>()) w->SviluppaDaMenu();
  });
}

void CaricaPronostico(KVZZefiranto& principale) {
  Stato& s = principale.stato();
  KVZZefiranto* p = &principale;
  Pronostico& w = principale.Finestre().Ottieni<Pronostico>([&] { return new Pronostico(s); });
  if (!w.mdiArea()) principale.Area()->addSubWindow(&w);
  w.AggiornaPrincipale = [p] {
    p->AggiornaTesti();
    const auto& ca = p->stato().calcolo;
    for (const char* nome : {"VoceImpostaSistema", "VoceSviluppaColonne"})
      if (auto* a = p->findChild<QAction*>(QString::fromLatin1(nome)))
        a->setEnabled(!ca.MenuBloccati);
  };
  w.showNormal();
}

}  // namespace zef
