#include "gui/analysis/spoglio.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include "core/printing/StampeDiagnosi.h"
#include "core/state/Stato.h"
#include "gui/analysis/FiltroSpoglio.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/MisuraTesto.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/cPrinterPreview.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {
const QColor kRosso(255, 0, 0), kGrigio(159, 159, 159), kVerde(0, 255, 0);
const QColor kVerdeChiaro(192, 255, 192);
// The window's two heights: without and with the diagnosis grid, which gets what is left below
// 5500 twips.
constexpr int kAltezzaNormale = 5600, kAltezzaDiagnosi = 8448, kSopraDiagnosi = 5500;
// Milliseconds between two repaints of the chart and the grid while a check runs.
constexpr qint64 kIntervalloVista = 250;
}  // namespace

// The chart: grid lines every 10 % and one bar per class, all placed in twips.
class GraficoSpoglio : public QWidget {
 public:
  GraficoSpoglio(const CorsaSpoglio& c, QWidget* parent) : QWidget(parent), c_(c) {}
  bool barreVisibili = true;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPoint o = pos();  // the widget covers the window; twips are window coordinates
    auto X = [&](int t) { return Pixel(t) - o.x(); };
    auto Y = [&](int t) { return Pixel(t) - o.y(); };
    p.setPen(QColor(90, 90, 90));
    for (int i = 0; i <= 10; ++i) p.drawLine(X(3590), Y(800 + 350 * i), X(9330), Y(800 + 350 * i));
    for (int j = 11; j <= 19; ++j)
      p.drawLine(X(3590 + 810 * (j - 11)), Y(4300), X(3590 + 810 * (j - 11)), Y(800));
    p.setPen(Qt::black);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // One size for the seven counts, the largest in which the longest fits its 770 twips.
    QString piuLungo;
    for (const std::string& t : c_.SpogRis)
      if (static_cast<int>(t.size()) > piuLungo.size()) piuLungo = QString::fromStdString(t);
    const QFont conteggi = CarattereAdatto(f, piuLungo, Pixel(770) - 2);
    for (int k = 1; k <= 10 && barreVisibili; ++k)
      p.drawText(QRect(X(9360), Y(800 + 350 * (10 - k)) - 8, 40, 16),
                 Qt::AlignLeft | Qt::AlignVCenter, QString::number(k * 10));
    static const char* kClassi[7] = {"0", "1", "2", "3", "4", "5 ", "6"};
    for (int k = 0; k <= 6; ++k) {
      const int sinistra = 3590 + 810 * k + 20;
      p.drawText(QRect(X(sinistra), Y(4330), Pixel(770), 16), Qt::AlignCenter,
                 QString::fromLatin1(kClassi[k]));
      if (!barreVisibili) continue;
      p.setFont(conteggi);
      p.drawText(QRect(X(sinistra), Y(560), Pixel(770), 16), Qt::AlignCenter,
                 QString::fromStdString(c_.SpogRis[k]));
      p.setFont(f);
      if (!c_.barraVisibile[k]) continue;
      QRect barra(X(sinistra), Y(c_.topBarra[k]), Pixel(k == 0 ? 780 : 770),
                  std::max(1, Pixel(c_.altezzaBarra[k])));
      p.fillRect(barra, k >= 2 ? QColor(220, 30, 30) : QColor(60, 90, 200));
      p.setPen(Qt::black);
      p.drawRect(barra.adjusted(0, 0, -1, -1));
    }
  }

 private:
  const CorsaSpoglio& c_;
};

// The winnings grid over the run's rows; row 0 of the rows is the header.
class ModelloVincite : public QAbstractTableModel {
 public:
  explicit ModelloVincite(const CorsaSpoglio& c) : c_(c), righe_(rowCount()) {}
  int rowCount(const QModelIndex& = {}) const override { return std::max(0, c_.RigheGriglia - 1); }
  int columnCount(const QModelIndex& = {}) const override { return kColonneGrigliaVincite; }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    const size_t r = static_cast<size_t>(i.row()) + 1;
    if (ruolo == Qt::DisplayRole && r < c_.righe.size())
      return QString::fromStdString(c_.righe[r][i.column()]);
    if (ruolo == Qt::TextAlignmentRole)
      return int((i.column() == kColonnaSchedine ? Qt::AlignLeft : Qt::AlignHCenter) |
                 Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override {
    if (o == Qt::Horizontal && ruolo == Qt::DisplayRole && !c_.righe.empty())
      return QString::fromStdString(c_.righe[0][sezione]);
    return {};
  }
  void Aggiorna() {
    beginResetModel();
    endResetModel();
    righe_ = rowCount();
  }
  // During a run: the rows written so far, without a reset (which would move the user's view)
  // unless the grid changed size.
  void Rinfresca() {
    if (rowCount() != righe_) {
      Aggiorna();
      return;
    }
    if (righe_ > 0) emit dataChanged(index(0, 0), index(righe_ - 1, kColonnaSchedine));
  }

 private:
  const CorsaSpoglio& c_;
  int righe_ = 0;
};

// The diagnosis grid over the last run's rows; rows past them are empty. Every cell is light green
// but the value cell of a failed row, light red.
class ModelloCondizioni : public QAbstractTableModel {
 public:
  ModelloCondizioni(const RisultatoDiagnosi& r, const int& righe) : r_(r), righe_(righe) {}
  int rowCount(const QModelIndex& = {}) const override { return righe_; }
  int columnCount(const QModelIndex& = {}) const override { return 3; }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    const size_t r = static_cast<size_t>(i.row());
    const RigaDiagnosi* riga = r < r_.righe.size() ? &r_.righe[r] : nullptr;
    if (ruolo == Qt::DisplayRole && riga) {
      if (i.column() == 0) return QString::fromStdString(riga->Etichetta);
      if (i.column() == 1) return QString::fromStdString(riga->Valore);
      if (riga->Fallita && !riga->SenzaSegno && r > 0) return QStringLiteral("1");
      return {};
    }
    if (ruolo == Qt::BackgroundRole)
      return i.column() == 1 && riga && riga->Fallita ? kRosso : kVerdeChiaro;
    return {};
  }
  template <typename Cambia>
  void Aggiorna(Cambia cambia) {
    beginResetModel();
    cambia();
    endResetModel();
  }

 private:
  const RisultatoDiagnosi& r_;
  const int& righe_;
};

spoglio::spoglio(Stato& stato, QWidget* parent, std::optional<SistemaDaStampare> sistema)
    : QDialog(parent),
      stato_(stato),
      sistema_(std::move(sistema)),
      caso_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("spoglio"));
  setWindowTitle(QStringLiteral("Spoglio:"));
  setFixedWidth(Pixel(9900));
  setMinimumHeight(Pixel(5600));
  resize(Pixel(9900), Pixel(5600));

  Grafico = new GraficoSpoglio(corsa_, this);
  Grafico->setObjectName(QStringLiteral("Grafico"));
  Grafico->setGeometry(Twip(3400, 400, 6500, 4300));

  MSFSpoglio = GrigliaElenco(this, {.nome = {}, .righe = 7, .colonne = 7, .barre = false});
  MSFSpoglio->setGeometry(Twip(90, 200, 3310, 2980));
  for (int i = 0; i < 7; ++i) {
    MSFSpoglio->setColumnWidth(i, Pixel(3310) / 7);
    MSFSpoglio->setRowHeight(i, Pixel(2980) / 7);
  }
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      int n = r * 7 + c + 1;
      auto* it = new QTableWidgetItem(n <= 48 ? QStringLiteral(" %1").arg(n) : QString());
      it->setTextAlignment(Qt::AlignCenter);
      it->setForeground(Qt::white);
      MSFSpoglio->setItem(r, c, it);
    }
  MSFSpoglio->item(6, 6)->setBackground(kVerde);
  MSFSpoglio->setCurrentCell(0, 0);

  struct Pulsante {
    const char* testo;
    const char* suggerimento;
    QStyle::StandardPixmap icona;
  };
  static const Pulsante kPulsanti[10] = {
      {"", " Cancella colonna ", QStyle::SP_DialogResetButton},
      {"", " Inizia spoglio ", QStyle::SP_MediaPlay},
      {"", " Interrompi lo spoglio ", QStyle::SP_MediaStop},
      {"", nullptr, QStyle::SP_DialogCloseButton},
      {"", " Spoglia tutti i sistemi ", QStyle::SP_DirOpenIcon},
      {"", " Grafico ", QStyle::SP_FileDialogContentsView},
      {"", " Vincite ", QStyle::SP_FileDialogDetailedView},
      {"", " Debug ", QStyle::SP_MessageBoxWarning},
      {"<P>", " Inserisci Sei Numeri A Pronostico ", QStyle::SP_CustomBase},
      {"<>", nullptr, QStyle::SP_CustomBase}};
  for (int i = 0; i < 10; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(kPulsanti[i].testo), this);
    if (kPulsanti[i].icona != QStyle::SP_CustomBase)
      b->setIcon(IconaStandard(this, kPulsanti[i].icona));
    if (kPulsanti[i].suggerimento) b->setToolTip(QString::fromLatin1(kPulsanti[i].suggerimento));
    if (i == 3) b->setAccessibleName(QStringLiteral("Chiudi"));  // no tooltip: it closes
    b->setAutoDefault(false);
    b->setGeometry(i < 8    ? Twip(90 + 420 * i, 3250, 400, 400)
                   : i == 8 ? Twip(2150, 3700, 520, 340)
                            : Twip(3450, 4850, 520, 340));
    connect(b, &QPushButton::clicked, this, [this, i] { SpoglioVai_Click(i); });
    SpoglioVai[i] = b;
  }
  filtro_ = new FiltroSpoglio(
      *this, corsa_.stato, MSFSpoglio, {SpoglioVai.begin(), SpoglioVai.end()}, RegoleSpoglio{},
      AzioniSpoglio{
          .segna =
              [this](int modo) {
                const int n = MSFSpoglio->currentRow() * 7 + MSFSpoglio->currentColumn() + 1;
                SegnaNumeroEstratto(stato_, n, modo);
                ColoraTabellone();
              },
          .clic =
              [this](Qt::MouseButton pulsante) {
                TabelloneClic(MSFSpoglio->currentRow(), MSFSpoglio->currentColumn(), pulsante);
              },
          .colonnaCasuale = [this] { SpoglioVai_Click(8); },
          .avvia = [this] { SpoglioVai_Click(1); }});
  if (QPalette pal = SpoglioVai[9]->palette(); true) {
    pal.setColor(QPalette::Button, kRosso);
    SpoglioVai[9]->setPalette(pal);
  }

  Check1 = new QCheckBox(QStringLiteral("<--  Con fisse"), this);
  Check1->setGeometry(Twip(2750, 3750, 1400, 300));
  Check1->hide();
  HScroll2 = new QScrollBar(Qt::Horizontal, this);
  HScroll2->setRange(1, 6);
  HScroll2->setGeometry(Twip(90, 3750, 1500, 260));
  Label3 = new QLabel(this);
  Label3->setGeometry(Twip(1650, 3750, 500, 260));
  connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    ScegliNumeriSpoglio(stato_, v);
    Label3->setText(QStringLiteral(" %1").arg(v));
  });

  Frame1 = new QGroupBox(QStringLiteral("Archivio, Ultime 5000 Colonne:"), this);
  Frame1->setGeometry(Twip(90, 4100, 3310, 1100));
  static const char* kFrecce[4] = {"<---", "-->", "<<", ">>"};
  static const int kPosizione[4] = {1, 2, 0, 3};
  for (int i = 0; i < 4; ++i) {
    CommArc[i] = new QPushButton(QString::fromLatin1(kFrecce[i]), Frame1);
    CommArc[i]->setAutoDefault(false);
    CommArc[i]->setGeometry(Twip(120 + 780 * kPosizione[i], 280, 740, 360));
    connect(CommArc[i], &QPushButton::clicked, this, [this, i] { CommArc_Click(i); });
  }
  LabArch = new QLabel(Frame1);
  LabArch->setGeometry(Twip(120, 700, 3000, 300));

  modello_ = new ModelloVincite(corsa_);
  MSFVincite = VistaElenco(this, modello_,
                           {.nome = QStringLiteral("MSFVincite"),
                            .testata = true,
                            .selezione = QAbstractItemView::ExtendedSelection});
  MSFVincite->setGeometry(Twip(3600, 600, 6040, 4175));
  // Columns as wide as their head and their longest figure (a total of eight digits), never
  // narrower than a column of points.
  MSFVincite->horizontalHeader()->setMinimumSectionSize(Pixel(kTabellaVincite[1].twip));
  MSFVincite->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  MSFVincite->horizontalHeader()->setResizeContentsPrecision(-1);  // the totals row is the last
  // Queued: the header's length is final once its sections have all been resized.
  connect(MSFVincite->horizontalHeader(), &QHeaderView::sectionResized, this,
          &spoglio::AdattaLarghezzaVincite, Qt::QueuedConnection);
  MSFVincite->installEventFilter(this);
  MSFVincite->horizontalHeader()->setSectionsClickable(true);
  connect(MSFVincite->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    OrdinaGrigliaVincite(corsa_, col);
    modello_->Aggiorna();
    MSFVincite->scrollToBottom();
  });
  MSFVincite->hide();

  modelloCondizioni_ = new ModelloCondizioni(diagnosi_, righeCondizion_);
  MSFlCondizion = VistaElenco(
      this, modelloCondizioni_,
      {.nome = QStringLiteral("MSFlCondizion"), .selezione = QAbstractItemView::SingleSelection});
  MSFlCondizion->setGeometry(Twip(90, 5250, 3510, 100));
  MSFlCondizion->setColumnWidth(0, Pixel(2500));
  MSFlCondizion->setColumnWidth(1, Pixel(680));
  MSFlCondizion->setMouseTracking(true);
  MSFlCondizion->viewport()->setMouseTracking(true);
  MSFlCondizion->viewport()->installEventFilter(this);
  MSFlCondizion->installEventFilter(this);
  MSFlCondizion->hide();
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(
        i == 0 ? QStringLiteral("Stampa Debug") : QStringLiteral("Stampa Debug Errori"), this);
    b->setObjectName(QStringLiteral("ComStampaDebug%1").arg(i));
    b->setGeometry(Twip(3700 + i * 2000, 5300, 1900, 400));
    b->setAutoDefault(false);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { ComStampaDebug_Click(i); });
    ComStampaDebug[static_cast<std::size_t>(i)] = b;
  }

  // Load: the fixed numbers offer their check box; the saved position; the entered column.
  if (FisseDaStampare(stato_, sistema_) > 0) {
    Check1->show();
    Check1->setChecked(true);
  }
  RipristinaPosizione(*this, stato_, 87);
  CaricaColonnaVincente(stato_);
  ImpostaGrigliaVincite(corsa_);
  ColoraTabellone();
  ScegliNumeriSpoglio(stato_, 6);
  HScroll2->setValue(6);
  Label3->setText(QStringLiteral(" 6"));
  CaricaUltimeEstrazioni(stato_, archivio_);
  if (archivio_.Totale() > 0)
    LabArch->setText(QStringLiteral("Del ") + QString::fromStdString(DataEstrazione(archivio_)));
  // With no drawn number entered the frame's date would pass for the draw in play and the check
  // would count nothing: the latest draw goes on the board, as ">>" would put it.
  if (ContaEstratti(stato_) == 0 && archivio_.Totale() > 0 &&
      SegnaEstrazioneArchivio(stato_, archivio_)) {
    Frame1->setTitle(QStringLiteral("Archivio %1").arg(archivio_.PosizioneArchivio));
    ColoraTabellone();
  }
  // The column an earlier check left on the board is not the draw of that date: the label says
  // whose numbers they are.
  if (archivio_.Totale() > 0 && !EstrattiDellEstrazione(stato_, archivio_))
    LabArch->setText(QStringLiteral("Colonna dello spoglio precedente"));
}

spoglio::~spoglio() {
  delete modello_;
  delete modelloCondizioni_;
}

void spoglio::ColoraTabellone() {
  const auto& m = stato_.spoglio.NumeriEstratti;
  const auto pronostico = Sistema().pronostico;
  for (int n = 1; n <= std::min(stato_.gioco.NumeriGioco, 48); ++n) {
    QColor colore =
        m[n] == 1 ? kRosso
                  : (pronostico[static_cast<std::size_t>(n)] > 0 ? kGrigio : QColor(Qt::black));
    MSFSpoglio->item((n - 1) / 7, (n - 1) % 7)->setBackground(colore);
  }
  SpoglioVai[7]->setEnabled(ContaEstratti(stato_) == 6);
}

void spoglio::AbilitaComandi(bool si, bool ancheVista) {
  for (int i : {0, 1, 4, 8}) SpoglioVai[i]->setEnabled(si);
  if (ancheVista)
    for (int i : {5, 6}) SpoglioVai[i]->setEnabled(si);
  Check1->setEnabled(si);
  MSFSpoglio->setEnabled(si);
}

void spoglio::AggiornaVista() {
  modello_->Aggiorna();
  Grafico->update();
}

void spoglio::Cedi(QElapsedTimer& ultimaVista) {
  // Every step yields, so that "Stop" and the close box answer at once; the chart and the grid
  // are repainted a few times a second only.
  if (ultimaVista.elapsed() >= kIntervalloVista) {
    ultimaVista.restart();
    Grafico->update();
    modello_->Rinfresca();
  }
  QApplication::processEvents();
}

void spoglio::IniziaSpoglio() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int k = 0; k <= 6; ++k) {
    corsa_.altezzaBarra[k] = 10;
    corsa_.topBarra[k] = 4300;
  }
  if (filtro_->InCorsa()) {
    MSFSpoglio->setFocus();
    QApplication::restoreOverrideCursor();
    return;
  }
  AbilitaComandi(false, false);
  MSFlCondizion->setEnabled(false);
  SpoglioVai[2]->setFocus();
  QElapsedTimer ultimaVista;
  ultimaVista.start();
  EseguiSpoglio(stato_, corsa_, Sistema().nome, [this, &ultimaVista](int) { Cedi(ultimaVista); });
  AggiornaVista();
  MSFVincite->scrollTo(modello_->index(std::max(0, corsa_.primaRigaVisibile - 1), 0),
                       QAbstractItemView::PositionAtTop);
  if (MSFlCondizion->isVisible()) DiagnosiColonna();
  MSFlCondizion->setEnabled(true);
  AbilitaComandi(true, false);
  QApplication::restoreOverrideCursor();
  if (filtro_->ChiudiDopoLaCorsa()) return;
  MSFSpoglio->setFocus();
}

void spoglio::SpoglioVai_Click(int indice) {
  caso_.Semina(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  switch (indice) {
    case 0:
      CancellaColonnaEstratta(stato_);
      ColoraTabellone();
      SpoglioVai[7]->setEnabled(false);
      break;
    case 1:
      IniziaSpoglio();
      break;
    case 2:
      filtro_->Ferma();
      break;
    case 3:
      filtro_->Esci();
      break;
    case 4: {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      Grafico->barreVisibili = false;
      MSFVincite->show();
      AbilitaComandi(false, true);
      SpoglioVai[2]->setFocus();
      corsa_.stato = StatoCorsa::Avvio;
      QElapsedTimer ultimaVista;
      ultimaVista.start();
      SpogliaTuttiISistemi(stato_, corsa_, Sistema().nome,
                           [this, &ultimaVista] { Cedi(ultimaVista); });
      AggiornaVista();
      if (MSFlCondizion->isVisible()) DiagnosiColonna();
      AbilitaComandi(true, true);
      QApplication::restoreOverrideCursor();
      break;
    }
    case 5:
      MSFVincite->hide();
      Grafico->barreVisibili = true;
      Grafico->update();
      break;
    case 6:
      MSFVincite->show();
      Grafico->barreVisibili = false;
      Grafico->update();
      break;
    case 7:
      MostraDiagnosi(!MSFlCondizion->isVisible());
      break;
    case 9:
      soloRigheSbagliate_ = !soloRigheSbagliate_;
      // A hidden grid comes into view as the debug button shows it, rather than as a sliver.
      if (MSFlCondizion->isVisible())
        DiagnosiColonna();
      else
        MostraDiagnosi(true);
      break;
    case 8: {
      bool debug = false;
      bool ok = ColonnaCasuale(stato_, Sistema().pronostico, Check1->isChecked(), caso_, &debug);
      ColoraTabellone();
      SpoglioVai[7]->setEnabled(debug);
      if (ok) IniziaSpoglio();
      break;
    }
    default:
      break;
  }
  QApplication::restoreOverrideCursor();
}

void spoglio::CommArc_Click(int indice) {
  if (filtro_->InCorsa()) return;
  if (!MuoviArchivio(archivio_, indice) && archivio_.Totale() == 0) {
    // Nothing loaded: the step still checks the system against an empty column.
    CancellaColonnaEstratta(stato_);
  } else {
    Frame1->setTitle(QStringLiteral("Archivio %1").arg(archivio_.PosizioneArchivio));
    LabArch->setText(QStringLiteral("Del ") + QString::fromStdString(DataEstrazione(archivio_)));
    if (!SegnaEstrazioneArchivio(stato_, archivio_)) return;
  }
  ColoraTabellone();
  IniziaSpoglio();
  if (isVisible()) CommArc[indice]->setFocus();
}

void spoglio::MostraDiagnosi(bool mostra) {
  const bool normale =
      !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  for (QPushButton* b : ComStampaDebug) b->setVisible(mostra);
  if (!mostra) {
    if (normale) resize(width(), Pixel(kAltezzaNormale));
    MSFlCondizion->hide();
    return;
  }
  if (normale) resize(width(), Pixel(kAltezzaDiagnosi));
  MSFlCondizion->show();
  DiagnosiColonna();
  MSFlCondizion->setCurrentIndex(modelloCondizioni_->index(0, 0));
}

void spoglio::DiagnosiColonna() {
  RisultatoDiagnosi r = zef::DiagnosiColonna(
      stato_, Sistema().pronostico, FisseDaStampare(stato_, sistema_), soloRigheSbagliate_);
  modelloCondizioni_->Aggiorna([&] {
    diagnosi_ = std::move(r);
    const int righe = static_cast<int>(diagnosi_.righe.size());
    righeCondizion_ = diagnosi_.RigheGriglia >= 0 ? std::max(diagnosi_.RigheGriglia, righe)
                                                  : std::max(righeCondizion_, righe);
  });
  // A run cut short by a limit still shows what it wrote.
  if (diagnosi_.SeiNumeri) {
    MSFlCondizion->show();
    for (QPushButton* b : ComStampaDebug) b->show();
  }
  MSFlCondizion->setCurrentIndex(modelloCondizioni_->index(0, 1));
}

std::function<void(gui::cPrinterPreview&)> spoglio::InviaStampa;

void spoglio::ComStampaDebug_Click(int indice) {
  gui::ScegliStampante(stato_.stampa.StampanteTabulato);
  if (!stato_.avvisi) return;
  const int r = stato_.avvisi->Mostra(
      {105,
       "Stampante in corso... " + gui::NomeStampanteCorrente().toStdString(),
       {"", "Accettarsi che la carta sia inserita", "è che la stampante sia accesa.",
        "Premere 'Sì' Per Procedere con la Stampa."}});
  if (r != 1) return;
  const std::size_t n =
      std::min(diagnosi_.righe.size(), static_cast<std::size_t>(std::max(0, righeCondizion_)));
  const std::vector<RigaDiagnosi> righe(diagnosi_.righe.begin(),
                                        diagnosi_.righe.begin() + static_cast<std::ptrdiff_t>(n));
  // The failed-only listing leaves the last row current, as walking the grid does.
  if (indice == 1 && n > 0)
    MSFlCondizion->setCurrentIndex(modelloCondizioni_->index(static_cast<int>(n) - 1, 1));
  gui::cPrinterPreview d;
  d.NomeDocumento = Sistema().nome;
  d.Orientation(1);
  if (!d.StartDoc(stato_)) return;
  PaginaFoglioDebug(d, RigheStampaDebug(righe, indice == 1), 9);
  d.EndDoc();
  d.ShowReport();
  if (InviaStampa)
    InviaStampa(d);
  else
    d.PrintReport(stato_, this);
}

void spoglio::MSFlCondizion_MouseMove(const QPoint& punto) {
  MSFlCondizion->setFocus();
  const QModelIndex i = MSFlCondizion->indexAt(punto);
  if (i.isValid()) MSFlCondizion->setCurrentIndex(i);
}

void spoglio::AdattaLarghezzaVincite() {
  // While the grid is shown, it and the window widen to show every column whole.
  const int necessaria = MSFVincite->horizontalHeader()->length() + MSFVincite->width() -
                         MSFVincite->viewport()->width();
  const int oltre = MSFVincite->isVisible() ? std::max(0, necessaria - Pixel(6040)) : 0;
  MSFVincite->resize(Pixel(6040) + oltre, MSFVincite->height());
  setFixedWidth(Pixel(9900) + oltre);
}

void spoglio::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (!MSFlCondizion) return;
  // The grid takes the height left below the board, the chart and the archive frame.
  QRect g = MSFlCondizion->geometry();
  g.setHeight(std::max(0, height() - Pixel(kSopraDiagnosi)));
  MSFlCondizion->setGeometry(g);
}

void spoglio::ApriEditorCondizione() {
  if (PulsanteMouse == 1) return;
  const int r = MSFlCondizion->currentIndex().row();
  if (r < 0 || r >= static_cast<int>(diagnosi_.righe.size())) return;
  ApriRigaDiagnosi(stato_, diagnosi_.righe[static_cast<std::size_t>(r)].Codice, this);
}

void spoglio::MSFlCondizion_MouseUp(int pulsante) {
  const QModelIndex cella = MSFlCondizion->currentIndex();
  PulsanteMouse = pulsante;
  ApriEditorCondizione();
  if (pulsante == 2) IniziaSpoglio();
  if (cella.isValid()) MSFlCondizion->setCurrentIndex(cella);
  MSFlCondizion->setFocus();
}

void spoglio::MSFlCondizion_KeyUp() {
  PulsanteMouse = 2;
  const QModelIndex cella = MSFlCondizion->currentIndex();
  ApriEditorCondizione();
  IniziaSpoglio();
  if (cella.isValid()) MSFlCondizion->setCurrentIndex(cella);
  MSFlCondizion->setFocus();
}

void spoglio::TabelloneClic(int riga, int colonna, Qt::MouseButton pulsante) {
  PulsanteMouse = pulsante == Qt::RightButton ? 2 : pulsante == Qt::MiddleButton ? 4 : 1;
  MSFSpoglio->setCurrentCell(riga, colonna);
  SegnaNumeroEstratto(stato_, riga * 7 + colonna + 1, ModoSegno);
  ModoSegno = 0;
  ColoraTabellone();
}

bool spoglio::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFVincite && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
    QMetaObject::invokeMethod(this, &spoglio::AdattaLarghezzaVincite, Qt::QueuedConnection);
  if (MSFlCondizion && o == MSFlCondizion->viewport() && e->type() == QEvent::MouseMove &&
      MSFlCondizion->isEnabled()) {
    MSFlCondizion_MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    return false;
  }
  if (MSFlCondizion && o == MSFlCondizion->viewport() && e->type() == QEvent::MouseButtonRelease &&
      MSFlCondizion->isEnabled()) {
    const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
    MSFlCondizion_MouseUp(b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1);
    return false;
  }
  if (MSFlCondizion && o == MSFlCondizion && e->type() == QEvent::KeyRelease &&
      MSFlCondizion->isEnabled()) {
    MSFlCondizion_KeyUp();
    return false;
  }
  return QDialog::eventFilter(o, e);
}

void spoglio::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Coming to the front runs the check, until the user first works the board.
  if (PulsanteMouse == 0)
    QTimer::singleShot(0, this, [this] {
      if (PulsanteMouse == 0 && isVisible()) IniziaSpoglio();
    });
}

void spoglio::closeEvent(QCloseEvent* e) {
  if (filtro_->UscitaRinviata()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void spoglio::reject() {
  // Esc and the close box alike: a running check only learns that the window is to close.
  if (filtro_->UscitaRinviata()) return;
  MemorizzaPosizione(*this, stato_, 87, 2400);
  corsa_.stato = StatoCorsa::Inattivo;
  ScegliNumeriSpoglio(stato_, 0);
  SalvaColonnaVincente(stato_);
  QDialog::reject();
}

void ApriSpoglio(FinestraPrincipale& principale, bool sistemaInMemoria,
                 const std::optional<SistemaDaStampare>& sistema) {
  // Built anew at each opening, released when it closes.
  spoglio finestra(principale.stato(), &principale, sistema);
  if (sistemaInMemoria)
    for (int k : {4, 7, 9}) finestra.SpoglioVai[static_cast<std::size_t>(k)]->hide();
  // The pointer goes on the button once the window stands where it stays on the screen.
  QTimer::singleShot(0, &finestra, [&finestra] {
    TieniNelloSchermo(finestra);
    CursoreSuControllo(finestra.SpoglioVai[1]);
  });
  finestra.exec();
}

}  // namespace zef
