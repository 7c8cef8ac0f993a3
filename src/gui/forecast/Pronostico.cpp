#include "gui/forecast/Pronostico.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/development/CicloRicalcolo.h"
#include "core/development/SviluppoDaComando.h"
#include "core/forecast/MusicaMidi.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/PannelloStatistiche.h"
#include "gui/forecast/FrameMusica.h"
#include "gui/forecast/StatComputer.h"
#include "gui/forecast/Sviluppatore.h"
#include "gui/platform/ColoriLeggibili.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Shell.h"
#include "gui/printing/slips/ImSuperStar.h"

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
  // Every pixel is drawn here: a repaint of the board leaves the frame around it alone.
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  // The pixel past the last row and column is the frame's background, as enabled.
  const QRect celle = RettangoloCella(RigheTabellone - 1, ColonneTabellone - 1);
  const QBrush& fondoCornice =
      palette().brush(isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Window);
  p.fillRect(QRect(celle.right() + 1, 0, width() - celle.right() - 1, height()), fondoCornice);
  p.fillRect(QRect(0, celle.bottom() + 1, width(), height() - celle.bottom() - 1), fondoCornice);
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
  update();
}

void GrigliaPronostico::keyPressEvent(QKeyEvent* e) {
  int tasto = 0;
  if (e->key() == Qt::Key_Backspace)
    tasto = 8;
  else if (!e->text().isEmpty() && e->text().at(0).unicode() < 128)
    tasto = e->text().at(0).unicode();
  if (tasto == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  t_.KeyPress(tasto);
  update();
}

void GrigliaPronostico::Aggiorna() {
  const Mostrato ora{s_.pronostico.StatoNumeri, s_.gioco.NumeriGioco, t_.Riga, t_.Colonna};
  if (ora == mostrato_) return;
  mostrato_ = ora;
  update();
}

void GrigliaPronostico::changeEvent(QEvent* e) {
  if (e->type() != QEvent::EnabledChange) {
    QWidget::changeEvent(e);
    return;
  }
  // What QWidget does on the change, the repaint aside.
  QAccessible::State stato;
  stato.disabled = true;
  QAccessibleStateChangeEvent avviso(this, stato);
  QAccessible::updateAccessibility(&avviso);
}

// --- the board's frame ---

CornicePronostico::CornicePronostico(const QString& titolo, QWidget* parent)
    : QGroupBox(titolo, parent) {}

CornicePronostico::Chiave CornicePronostico::ChiaveOra() const {
  return {size(), title().isEmpty(), style(), palette().cacheKey()};
}

void CornicePronostico::Confronta() {
  confrontata_ = ChiaveOra();
  uguale_ = false;
  if (size().isEmpty()) return;
  QStyleOptionGroupBox o;
  initStyleOption(&o);
  o.subControls = QStyle::SC_GroupBoxFrame;
  QImage disegno[2];
  for (int abilitata = 0; abilitata < 2; ++abilitata) {
    if (abilitata) {
      o.state |= QStyle::State_Enabled;
      o.palette.setCurrentColorGroup(QPalette::Active);
    } else {
      o.state &= ~QStyle::State_Enabled;
      o.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    disegno[abilitata] = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    disegno[abilitata].fill(Qt::transparent);
    QPainter p(&disegno[abilitata]);
    style()->drawComplexControl(QStyle::CC_GroupBox, &o, &p, this);
  }
  uguale_ = disegno[0] == disegno[1];
}

void CornicePronostico::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  Confronta();
}

void CornicePronostico::changeEvent(QEvent* e) {
  if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange) {
    QGroupBox::changeEvent(e);
    Confronta();
    return;
  }
  if (e->type() != QEvent::EnabledChange || !uguale_ || !(confrontata_ == ChiaveOra())) {
    QGroupBox::changeEvent(e);
    return;
  }
  // Not checkable, so nothing else of QGroupBox's handling applies.
  QStyleOptionGroupBox o;
  initStyleOption(&o);
  update(style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, this));
  QAccessible::State stato;
  stato.disabled = true;
  QAccessibleStateChangeEvent avviso(this, stato);
  QAccessible::updateAccessibility(&avviso);
}

// --- the window ---

namespace {
// What a run shows or hides keeps its room while hidden: otherwise the run's start and its end
// would each give the columns of the window other widths, move every control and repaint it all.
void TieniPostoNascosto(QWidget& w) {
  QSizePolicy politica = w.sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  w.setSizePolicy(politica);
}

// The command of each button CalcSviluppo(0..14); button 12 does not exist.
const std::array<ChiaveComando, 15> kComandiPulsanti = {comando::SviluppaPronostico,
                                                        comando::RidottoPersonale,
                                                        comando::InterrompiElaborazione,
                                                        comando::ApriPronostico,
                                                        comando::ImpostaSistemaPronostico,
                                                        comando::RidottiImmediati,
                                                        comando::StatistichePronostico,
                                                        comando::Cruciverba,
                                                        comando::PronosticoCasuale,
                                                        comando::SequeleSistema,
                                                        comando::StatisticheArchivio,
                                                        comando::MusicaMidi,
                                                        comando::Separatore,
                                                        comando::TuttiInGioco,
                                                        comando::NessunoInGioco};
}  // namespace

Pronostico::Pronostico(Stato& stato, QWidget* parent, RegistroComandi* comandi)
    : QMdiSubWindow(parent),
      s_(stato),
      comandi_(comandi ? comandi : new RegistroComandi(stato, this)),
      tabellone_(stato) {
  setObjectName(QStringLiteral("Pronostico"));
  setWindowTitle(QStringLiteral("Pronostico:"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  corpo_ = new QWidget(this);
  // Filled with the window's colour: a label's new figures repaint the window's body only,
  // never the MDI frame, its title and the area behind it.
  corpo_->setAutoFillBackground(true);
  auto* esterno = new QVBoxLayout(corpo_);
  auto* principale = new QHBoxLayout;
  esterno->addLayout(principale);

  // Left: the board frame, the lock and the progress.
  auto* sinistra = new QVBoxLayout;
  frame1_ = new CornicePronostico(QStringLiteral("Pronostico:"), corpo_);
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
  traccia_->setStyleSheet(SfondoConTesto(QColor(192, 192, 192)));
  pictCalcolo_ = new QLabel(traccia_);
  pictCalcolo_->setObjectName(QStringLiteral("PictCalcolo"));
  pictCalcolo_->setStyleSheet(SfondoConTesto(QColor(0, 0, 128)));
  pictCalcolo_->setGeometry(0, 0, Pixel(30), 12);
  TieniPostoNascosto(*traccia_);
  sinistra->addWidget(traccia_);
  traccia_->hide();
  // Any height to spare goes below the times, so that the left column never opens gaps.
  sinistra->addStretch(1);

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
  connect(commSuperStar_, &QPushButton::clicked, this,
          [this] { gui::ImSuperStar(s_, this).exec(); });
  commSuperStar_->hide();
  riga->addWidget(commSuperStar_);
  sinistra->addLayout(riga);

  // The statistics panels, hidden until their buttons show them.
  PannelloStatistiche::Impostazioni o;
  o.primo = 0;
  o.ultimo = 6;
  o.titolo = QStringLiteral("Statistiche sul Pronostico:");
  o.soloArchivio = true;
  o.titoloValore = QStringLiteral("Valore");
  o.suffissoValore = QStringLiteral(" =");
  o.ordinabile = false;
  o.altezzaRigaTwips = 270;
  fram_ = new PannelloStatistiche(s_, o, corpo_);
  fram_->setObjectName(QStringLiteral("Fram"));
  fram_->Griglia()->setObjectName(QStringLiteral("MSFLStatistiche"));
  fram_->cicloSemplice = true;
  // How many numbers of the forecast each draw holds.
  fram_->misura = [this](const Estrazione& e) {
    int k = 0;
    for (std::uint8_t x : e.numeri)
      k += s_.pronostico.StatoNumeri[x] == 1 || s_.pronostico.StatoNumeri[x] == 2;
    return k;
  };
  // Below the board and the buttons, the whole width of the window; beside the music player
  // when that is open too, so that the window keeps to a small screen's height.
  auto* sotto = new QHBoxLayout;
  esterno->addLayout(sotto, 1);
  sotto->addWidget(fram_);
  framFrequenza_ = PannelloFrequenzaNumeri(s_, corpo_);
  framFrequenza_->cicloSemplice = true;
  sotto->addWidget(framFrequenza_, 1);
  tabellone_.DopoConteggio = [this] { StatistichePronostico(); };
  connect(this, &QMdiSubWindow::aboutToActivate, this, &Pronostico::StatistichePronostico);
  principale->addLayout(sinistra);

  // Right: the count panel and the commands.
  auto* destra = new QVBoxLayout;
  auto* frame2 = new QGroupBox(corpo_);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* pannello = new QGridLayout(frame2);
  // Close rows: with a panel and the music player under the board the window keeps to a
  // 768-pixel screen.
  pannello->setVerticalSpacing(1);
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

  // Buttons in their places, two to a row; each shows its command of the registry. The long
  // captions share the first column, so that the window keeps beside "Condizioni:" with a
  // desktop's larger letters; the stop button shows in the place of button 8 during a run.
  struct Posto {
    int indice, riga, colonna;
  };
  const Posto posti[] = {{0, 0, 0},  {3, 0, 1},  {8, 1, 0},  {2, 1, 0},  {4, 1, 1},
                         {1, 2, 0},  {7, 2, 1},  {5, 3, 0},  {11, 3, 1}, {6, 4, 0},
                         {10, 4, 1}, {13, 5, 0}, {14, 5, 1}, {9, 6, 0}};
  CollegaComandi();
  auto* bottoni = new QGridLayout;
  // Narrow gaps: the longest captions need the room.
  bottoni->setHorizontalSpacing(2);
  for (const Posto& p : posti) {
    auto* b = new QPushButton(corpo_);
    b->setObjectName(QStringLiteral("CalcSviluppo%1").arg(p.indice));
    comandi_->MostraSuPulsante(b, kComandiPulsanti[static_cast<std::size_t>(p.indice)]);
    CalcSviluppo[static_cast<std::size_t>(p.indice)] = b;
    bottoni->addWidget(b, p.riga, p.colonna);
  }
  CalcSviluppo[0]->setDefault(true);
  for (int i : {2, 8, 9}) TieniPostoNascosto(*CalcSviluppo[i]);
  CalcSviluppo[2]->hide();
  // The stop button keeps the arrow while the window shows the hourglass.
  CalcSviluppo[2]->setCursor(Qt::ArrowCursor);
  CalcSviluppo[9]->hide();
  destra->addLayout(bottoni);
  destra->addStretch();
  principale->addLayout(destra);
  frame3_ = new FrameMusica(s_, corpo_);
  frame3_->hide();
  connect(frame3_, &FrameMusica::Chiuso, this, &Pronostico::NascondiMusica);
  sotto->addWidget(frame3_, 0, Qt::AlignTop);
  setWidget(corpo_);

  tabellone_.Ricalcola = [this] { CicloRicalcolo(s_, *this); };
  MostraSviluppatore = [this] {
    Sviluppatore w(s_, this);
    w.exec();
    CursoreSuControllo(CalcSviluppo[0]);
    return w.SceltaCambiata();
  };
  MostraStatComputer = [this] {
    gui::StatComputer w(s_, this);
    w.exec();
    CursoreSuControllo(CalcSviluppo[0]);
  };

  // Load: size, saved position, the first drawing.
  // Never smaller than 8280 x 7530 twips, nor than its contents need.
  frame1_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  adjustSize();
  const QSize iniziale = size();
  Vincola();
  resize(iniziale.expandedTo(minimumSize()));
  // Kept on the screen as a window of the work area, once it is in it (CaricaPronostico): fitted
  // to the screen as a window of its own, its contents would scroll for good.
  const QSize schermo = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                         : QSize(1024, 768);
  const int sx = s_.PosizioniFinestre[5], sy = s_.PosizioniFinestre[6];
  if (sx < schermo.width() * kTwipPerPixel - 1500 && sy < schermo.height() * kTwipPerPixel - 2000 &&
      (sx > 0 || sy > 0))
    move(Pixel(sx), Pixel(sy));
  MostraPronostico(s_);
  frame3_->Carica();
  tabellone_.Riga = 6;
  tabellone_.Colonna = 6;
  ascolto_ = Ascolto(s_.notifiche, [this](std::uint32_t cambi) {
    if (cambi & ~(CambioCondizioniSistema | CambioSchema)) Aggiorna();
  });
  comandi_->Aggiorna();
  Aggiorna();
}

void Pronostico::CollegaComandi() {
  RegistroComandi& c = *comandi_;
  auto pulsante = [this, &c](ChiaveComando chiave, std::function<void()> f) {
    c.Collega(chiave, this, [this, f] {
      f();
      unsetCursor();
    });
  };
  pulsante(comando::SviluppaPronostico,
           [this] { SviluppaDaComando(s_, *this, OrigineSviluppo::Pronostico); });
  pulsante(comando::ImpostaSistemaPronostico, [this] { ImpostaSistema(); });
  pulsante(comando::TuttiInGioco, [this] { tabellone_.ImpostaTutti(1); });
  pulsante(comando::StatistichePronostico, [this] { MostraStatistiche(true); });
  pulsante(comando::StatisticheArchivio, [this] { MostraStatistiche(false); });
  pulsante(comando::PronosticoCasuale, [this] {
    if (MostraStatComputer) MostraStatComputer();
    StatistichePronostico();
  });
  c.Collega(comando::PronosticoStatistico, this, [this] {
    if (MostraStatComputer) MostraStatComputer();
    StatistichePronostico();
  });
  pulsante(comando::NessunoInGioco, [this] { tabellone_.ImpostaTutti(0); });
  c.Collega(comando::MusicaMidi, this, [this] { MostraMusica(); });
  c.Collega(comando::MusicaMidiMenu, this, [this] { MostraMusica(); });
  c.Collega(comando::InterrompiElaborazione, this, [this] { InterrompiElaborazione(s_); });
  // The main menu's and the toolbar's developments show their progress here.
  c.Collega(comando::ImpostaSistema, this, [this] { ImpostaSistemaDaMenu(); });
  c.Collega(comando::SviluppaColonne, this,
            [this] { SviluppaDaComando(s_, *this, OrigineSviluppo::Menu); });
  c.Collega(comando::SviluppaLeColonne, this,
            [this] { SviluppaDaComando(s_, *this, OrigineSviluppo::Barra); });
  c.Collega(comando::SoloCalcolo, this,
            [this] { SviluppaDaComando(s_, *this, OrigineSviluppo::SoloCalcolo); });
}

Pronostico::~Pronostico() = default;

void Pronostico::StatistichePronostico() {
  if (fram_->Aperto()) fram_->CalcolaStatisticheArchivio();
}

void Pronostico::MostraStatistiche(bool pronostico) {
  PannelloStatistiche* questo = pronostico ? fram_ : framFrequenza_;
  PannelloStatistiche* altro = pronostico ? framFrequenza_ : fram_;
  if (questo->Aperto()) {
    questo->hide();
    // Back to the height without the panel: the left column closes up again.
    Vincola();
    resize(width(), std::max(minimumHeight(), sizeHint().height()));
    TieniNelloSchermo(*this);
    return;
  }
  altro->hide();
  questo->CalcolaStatisticheArchivio();
  questo->show();
  Vincola();
  // Large enough for the panel, never lower than 7530 twips.
  const QSize serve = sizeHint();
  const int altezza = std::max({height(), Pixel(7530), serve.height()});
  // Beside the music player the grid scrolls sideways from its first columns instead: wider, the
  // window would cover "Condizioni:" beside it.
  const int larghezza = std::max(width(), frame3_->isHidden() ? serve.width() : minimumWidth());
  if (altezza > height() || larghezza > width()) resize(larghezza, altezza);
  TieniNelloSchermo(*this);
}

void Pronostico::Aggiorna() {
  const auto& sch = s_.schermo;
  const auto& ca = s_.calcolo;
  const auto& c = s_.comandi;
  setWindowTitle(sch.TitoloPronostico.empty() ? QStringLiteral("Pronostico:")
                                              : Q(sch.TitoloPronostico));
  for (int i = 0; i <= 10; ++i)
    if (Labba[i])
      Labba[i]->setText(Q(sch.Labba[i]).isEmpty() ? QStringLiteral("0") : Q(sch.Labba[i]));
  ColoraSfondo(*Labba[3], DaBgr(ca.ColoreRidotte));
  labNumConcorso_->setText(QString::number(s_.opzioni.NumeroConcorso));
  const bool adatta =
      frame1_->title() != Q(c.TitoloFrame1) || labRicalcolo_->isHidden() == c.LabRicalcoloVisibile;
  frame1_->setTitle(Q(c.TitoloFrame1));
  frame1_->setEnabled(ca.Frame1Abilitato);
  griglia_->setEnabled(c.GrigliaAbilitata);
  labRicalcolo_->setVisible(c.LabRicalcoloVisibile);
  if (adatta) AdattaAlContenuto();

  CalcSviluppo[2]->setVisible(ca.PulsanteStopVisibile);
  CalcSviluppo[8]->setVisible(!ca.PulsanteStopVisibile);
  CalcSviluppo[9]->setVisible(ca.PulsanteSequeleVisibile);
  const bool bloccato = ca.PronosticoBloccato;
  rossoNero_->setText(bloccato ? QStringLiteral("Sblocca") : QStringLiteral("Blocca"));
  rossoNero_->setStyleSheet(bloccato ? SfondoConTesto(QColor(255, 255, 128)) : QString());

  checkItaEst_->setVisible(s_.opzioni.TaraturaStampante == 0);
  checkItaEst_->setChecked(s_.esecuzione.GiocoExtra == 2);
  commSuperStar_->setVisible(s_.esecuzione.GiocoExtra == 2 && s_.opzioni.TaraturaStampante == 0);

  if (s_.esecuzione.SviluppoInCorso == 1)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  AggiornaProgresso();
  // A run leaves the board as it was: repainting it at each of its notices would cost a short
  // run more than its columns.
  griglia_->Aggiorna();
}

void Pronostico::AdattaAlContenuto() {
  // The layout's need, with the frame's title whole (a fixed frame takes only its hint).
  Vincola();
  const QSize serve = sizeHint().expandedTo(minimumSizeHint());
  if (serve.width() > width() || serve.height() > height()) resize(size().expandedTo(serve));
  TieniNelloSchermo(*this);
}

void Pronostico::Vincola() {
  // The player's notice may have changed its lines since the frame's size was last asked.
  frame3_->updateGeometry();
  corpo_->layout()->invalidate();
  corpo_->layout()->activate();
  // What the frame's own layout needs for the contents shown now: a minimum set once would let
  // a panel shown later squeeze the board and the counts.
  const QSize contenuti = layout() ? layout()->totalMinimumSize() : QSize();
  setMinimumSize(QSize(Pixel(8280), Pixel(7530)).expandedTo(contenuti));
}

void Pronostico::AggiornaProgresso() {
  const auto& ca = s_.calcolo;
  traccia_->setVisible(ca.BarraPronosticoVisibile);
  const int larghezza = std::clamp(static_cast<int>(ca.LarghezzaBarra), 0, kLarghezzaTraccia);
  // The bar sits in its track by hand: a resize, unlike a fixed width, asks no layout to redo
  // the window at every step.
  pictCalcolo_->resize(std::max(1, Pixel(larghezza)), pictCalcolo_->height());
  for (int i = 2; i <= 3; ++i) {
    const std::string& t = s_.schermo.TempoCalcolo[i];
    TempoCalcolo[i]->setText(t.empty() ? QStringLiteral("00.00.00.00") : Q(t));
  }
  for (int i : {3, 4, 5})
    Labba[i]->setText(Q(s_.schermo.Labba[i]).isEmpty() ? QStringLiteral("0")
                                                       : Q(s_.schermo.Labba[i]));
}

void Pronostico::Progresso(std::int64_t, std::int64_t) {
  // Drawn at most every 40 ms: in a fast run a step's relayout and repaint cost more than its
  // columns. The run's end draws the last figures (Aggiorna on its change notice).
  if (progressoDisegnato_.isValid() && progressoDisegnato_.elapsed() < 40) return;
  progressoDisegnato_.start();
  AggiornaProgresso();
}

void Pronostico::Cedi() { QCoreApplication::processEvents(); }

std::chrono::milliseconds Pronostico::AttesaPrimaCessione() const { return attesa_; }

void Pronostico::MostraMusica() {
  showNormal();
  frame3_->show();
  SegnaMusicaAperta(s_, true);
  Vincola();
  resize(width(), std::max(Pixel(9200), minimumHeight()));
  TieniNelloSchermo(*this);
  comandi_->Aggiorna();
}

void Pronostico::NascondiMusica() {
  frame3_->hide();
  SegnaMusicaAperta(s_, false);
  Vincola();
  resize(width(), std::max(Pixel(7530), minimumHeight()));
  TieniNelloSchermo(*this);
  comandi_->Aggiorna();
}

void Pronostico::ImpostaSistema() {
  const bool cambiata = MostraSviluppatore && MostraSviluppatore();
  if (cambiata && s_.opzioni.CalcoloImmediato == 1 && s_.opzioni.ModoRicalcolo == 1) {
    tabellone_.RicalcoloRichiesto = 1;
    tabellone_.VerificaRicalcolo();
  }
}

void Pronostico::CalcSviluppo_Click(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kComandiPulsanti.size())) return;
  comandi_->Esegui(kComandiPulsanti[indice]);
}

void Pronostico::ComRossoNero_Click() { BloccaPronostico(s_, !s_.calcolo.PronosticoBloccato); }

void Pronostico::CheckItaEst_Click(bool spuntato) {
  ScegliGiocoExtra(s_, spuntato);
  commSuperStar_->setVisible(spuntato);
}

bool Pronostico::VincoliInvariati() {
  const Vincoli v{layout() ? layout()->minimumSize() : QSize(), minimumSize(), size(),
                  windowState().toInt()};
  if (v == vincoli_) return true;
  vincoli_ = v;
  return false;
}

// A label's new figures lay the window out again, and the MDI frame then elides its title some
// twenty times, for its contents' request and for its own, to find constraints it already has:
// two fifths of the refresh during a run.
// NOLINTBEGIN(bugprone-parent-virtual-call): the frame's handling is the one passed over
bool Pronostico::eventFilter(QObject* o, QEvent* e) {
  if (o == widget() && e->type() == QEvent::LayoutRequest && VincoliInvariati())
    return QWidget::eventFilter(o, e);
  return QMdiSubWindow::eventFilter(o, e);
}

bool Pronostico::event(QEvent* e) {
  if (e->type() == QEvent::LayoutRequest && VincoliInvariati()) return QWidget::event(e);
  // NOLINTEND(bugprone-parent-virtual-call)
  // Longer figures or titles widen the contents: the window grows with them, never squeezes them.
  if (e->type() == QEvent::LayoutRequest) {
    const bool fatto = QMdiSubWindow::event(e);
    if (const QLayout* l = layout()) {
      const QSize serve = minimumSize().expandedTo(l->totalMinimumSize());
      if (serve != minimumSize()) setMinimumSize(serve);
    }
    return fatto;
  }
  // F3, F4, F5 and F11 mean this window's commands while it has the focus, not the menu
  // shortcuts; the other keys (F2 close, F6.. the windows) mean the same as the menu entries.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_F3 || k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5 ||
         k->key() == Qt::Key_F11) &&
        k->modifiers() == Qt::NoModifier) {
      e->accept();
      return true;
    }
  }
  return QMdiSubWindow::event(e);
}

void Pronostico::keyReleaseEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F3:
      CalcSviluppo_Click(3);
      break;
    case Qt::Key_F4:
      CalcSviluppo_Click(5);
      break;
    case Qt::Key_F5:
      CalcSviluppo_Click(0);
      break;
    case Qt::Key_F10:  // the level window
      for (const GruppoCondizioni& g : GruppiCondizioni())
        if (g.Editor == "livellazione") ApriGruppo(s_, g, true, this);
      break;
    case Qt::Key_F11:
      if (QAction* a = comandi_->Azione(comando::Sequele1); a && a->isEnabled()) a->trigger();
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
    MemorizzaPosizioneFinestra(s_, 5, x, y);
  }
  SegnaMusicaAperta(s_, false);
  ChiudiMidi(s_);
  e->accept();
}

}  // namespace zef

namespace zef {

void Pronostico::ImpostaSistemaDaMenu() {
  const bool cambiata = MostraSviluppatore && MostraSviluppatore();
  SviluppaDaComando(
      s_, *this, cambiata ? OrigineSviluppo::ImpostazioneCambiata : OrigineSviluppo::Impostazione);
}

void CaricaPronostico(FinestraPrincipale& principale) {
  Stato& s = principale.stato();
  Pronostico& w = principale.Finestre().Ottieni<Pronostico>(
      [&] { return new Pronostico(s, nullptr, &principale.Comandi()); });
  if (!w.mdiArea()) principale.Area()->addSubWindow(&w);
  TieniNelloSchermo(w);
  w.showNormal();
}

}  // namespace zef
