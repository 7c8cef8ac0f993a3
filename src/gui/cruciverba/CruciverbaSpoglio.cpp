/*
 * Builds the dialog that checks a drawn column against the developed scheme and shows its hits.
 * The board and the random draw change the marks kept in stato_; old results are cleared first,
 * then board and preview are repainted from those marks. A run fills corsa_, and its callback
 * copies counts and lines to the tables while handling window events, so the user can stop or
 * leave midway. That request travels through corsa_.stato, and filtro_ puts off closing until the
 * run has returned. Selecting a result line highlights its cells and shows its text from indice_,
 * loaded by that run.
 */
#include "gui/cruciverba/CruciverbaSpoglio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/cruciverba/SpoglioCruciverba.h"
#include "core/state/Stato.h"
#include "gui/analysis/FiltroSpoglio.h"
#include "gui/cruciverba/GrigliaSchema.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

int Clng(double v) { return static_cast<int>(InteroPari(v)); }
QString Str(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// The pause in seconds in Str form: " 0", " .0005", " .9999".
QString TestoPausa(int v) {
  // Zero needs its own text: as "0000" it would lose every digit in the loop below.
  if (v <= 0) return QStringLiteral(" 0");
  // Four padded digits hold the decimal place: 5 becomes 0005 and gives " .0005", 5000 is cut to "
  // .5".
  QString t = QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  return QStringLiteral(" .") + t;
}

QTableWidget* Griglia(QWidget* genitore, const char* nome, int righe, int colonne) {
  return GrigliaSemplice(genitore, QString::fromUtf8(nome), righe, colonne,
                         TrattoGriglia::CelleSottili);
}

QTableWidgetItem* Cella(QTableWidget* g, int r, int c) { return CellaGriglia(g, r, c); }

// The hit classes 0..6: the rows of MSPunti and the pictures Image1.
constexpr int kClassi = static_cast<int>(CorsaSpoglioCruciverba{}.ConteggioPunti.size());
// The cleared line grid: twelve rows counting the head, which the table keeps apart.
constexpr int kRigheGrigliaVuota = 11;

// The first two follow the marks 1 and 2; grey is for an unmarked number the forecast holds,
// yellow for a fixed cell of the preview.
const QColor kEstratto = Rgb(0, 255, 255), kSupplementare = Rgb(0, 128, 0),
             kSchema = Rgb(159, 159, 159), kFissa = Rgb(255, 255, 0);

}  // namespace

// The header writes the size of Image1 as a plain number while the loops here run to kClassi, so a
// mismatch has to stop the build.
static_assert(std::tuple_size_v<decltype(CruciverbaSpoglio::Image1)> == kClassi);

CruciverbaSpoglio::CruciverbaSpoglio(Stato& stato, QWidget* parent)
    : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("CruciverbaSpoglio"));
  setWindowTitle(QStringLiteral("Spoglio Cruciverba:"));
  Costruisci();
  RipristinaPosizione(*this, stato_, 103);
  DisegnaSchemaSpoglio();
  ColoraTabelloneSpoglio();
  ColoraSchemaSpoglio();
  // The slider counts ten-thousandths of a second: a pause of 0.05 becomes position 500.
  HScroll1->setValue(Clng(stato_.spoglio.PausaSpoglioCruciverba * 10000));
  // Written by hand as well, since setValue emits nothing when the value is already there, as with
  // a pause of 0.
  labe->setText(TestoPausa(HScroll1->value()));
  // Zero, which closing the window passes on, and counts above the scroll bar's range of 1 to 6
  // are replaced by six.
  if (stato_.spoglio.NumeriSpoglio == 0 || stato_.spoglio.NumeriSpoglio > 6)
    ScegliNumeriSpoglio(stato_, 6);
  const auto numeri = stato_.spoglio.NumeriSpoglio;
  HScroll2->setValue(numeri);
  Label3->setText(Str(numeri));
}

void CruciverbaSpoglio::Costruisci() {
  resize(Pixel(11650), Pixel(8630));
  setMinimumSize(Pixel(11650), Pixel(8630));
  setMaximumWidth(Pixel(11650));

  MSFSpoglio = Griglia(this, "MSFSpoglio", 5, 10);
  MSFSpoglio->setGeometry(Twip(50, 50, 4660, 3520));
  MSFSpoglio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFSpoglio->setSelectionMode(QAbstractItemView::NoSelection);
  // The pixel taken off each column keeps rounding from pushing ten of them past the table's
  // width.
  for (int c = 0; c < 10; ++c) MSFSpoglio->setColumnWidth(c, Clng(MSFSpoglio->width() / 10.0) - 1);
  for (int r = 0; r < 5; ++r) MSFSpoglio->setRowHeight(r, Clng(MSFSpoglio->height() / 5.0) - 1);
  MSFSpoglio->setTextElideMode(Qt::ElideNone);
  QFont grassetto = MSFSpoglio->font();
  grassetto.setBold(true);
  MSFSpoglio->setFont(grassetto);
  // Number n sits at row (n - 1) / 10, column (n - 1) % 10: 48 lands on row 4, column 7, and the
  // two cells after it carry no number.
  for (int n = 1; n <= 48; ++n) Cella(MSFSpoglio, (n - 1) / 10, (n - 1) % 10)->setText(Str(n));
  for (int c : {8, 9}) Cella(MSFSpoglio, 4, c)->setBackground(Rgb(0, 255, 0));
  MSFSpoglio->setCurrentCell(0, 0);

  MsCruc = Griglia(this, "MsCruc", 0, 0);
  MsCruc->move(Pixel(4800), Pixel(50));
  MsCruc->setSelectionMode(QAbstractItemView::NoSelection);
  MsCruc->setFocusPolicy(Qt::NoFocus);
  MsCruc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  FramSpoglio = new QFrame(this);
  FramSpoglio->setObjectName(QStringLiteral("FramSpoglio"));
  FramSpoglio->setGeometry(Twip(0, 3600, 3495, 1980));
  FramSpoglio->setFrameShape(QFrame::Box);
  // SP_CustomBase means no icon here: button 8 gets a text instead.
  const struct {
    int indice, x, y, w, h;
    const char* suggerimento;
    QStyle::StandardPixmap icona;
  } pulsanti[] = {
      {0, 120, 600, 1000, 555, " Cancella colonna ", QStyle::SP_DialogResetButton},
      {1, 1250, 600, 1000, 555, " Inizia spoglio ", QStyle::SP_MediaPlay},
      {2, 2400, 600, 1000, 555, " Interrompi lo spoglio ", QStyle::SP_MediaStop},
      {3, 2400, 1320, 1000, 555, "", QStyle::SP_DialogCloseButton},
      {8, 1420, 200, 605, 330, " Inserisci Sei Numeri A Pronostico ", QStyle::SP_CustomBase},
  };
  for (const auto& p : pulsanti) {
    auto* b = new QPushButton(FramSpoglio);
    b->setObjectName(QStringLiteral("SpoglioVai%1").arg(p.indice));
    b->setGeometry(Twip(p.x, p.y, p.w, p.h));
    if (p.icona != QStyle::SP_CustomBase) b->setIcon(IconaStandard(this, p.icona));
    if (*p.suggerimento) b->setToolTip(QString::fromUtf8(p.suggerimento));
    if (p.indice == 3) b->setAccessibleName(QStringLiteral("Chiudi"));  // no tooltip: it closes
    // A dialog's push button is otherwise auto-default and would take Enter when focused; only
    // button 1 is the default.
    b->setAutoDefault(false);
    const int k = p.indice;
    connect(b, &QPushButton::clicked, this, [this, k] { SpoglioVai_Click(k); });
    SpoglioVai[static_cast<std::size_t>(k)] = b;
  }
  SpoglioVai[8]->setText(QStringLiteral("< P >"));
  SpoglioVai[1]->setDefault(true);
  // Made after the buttons because it copies their pointers; slots 4 to 7 are null. Its start and
  // random actions go through SpoglioVai_Click, so they meet the same guards as the buttons.
  filtro_ =
      new FiltroSpoglio(*this, corsa_.stato, MSFSpoglio, {SpoglioVai.begin(), SpoglioVai.end()},
                        RegoleSpoglio{.pColonnaCasuale = false,
                                      .invioAvvia = true,
                                      .senzaTestoAvanza = true,
                                      .premutoPreso = false},
                        AzioniSpoglio{.segna = [this](int modo) { SegnaNumeroSpoglio(modo); },
                                      .clic = [this](Qt::MouseButton) { SegnaNumeroSpoglio(0); },
                                      .colonnaCasuale = [this] { SpoglioVai_Click(8); },
                                      .avvia = [this] { SpoglioVai_Click(1); }});
  HScroll2 = new QScrollBar(Qt::Horizontal, FramSpoglio);
  HScroll2->setObjectName(QStringLiteral("HScroll2"));
  HScroll2->setGeometry(Twip(2120, 360, 695, 200));
  // Set before the connection below: the bar starts at 0, so the range moves it to 1, and a
  // connected slot would write that 1 over the count in the state.
  HScroll2->setRange(1, 6);
  Label3 = new QLabel(FramSpoglio);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(Twip(2250, 140, 455, 225));
  connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    ScegliNumeriSpoglio(stato_, v);
    Label3->setText(Str(v));
  });
  Label1 = new QLabel(QStringLiteral("Rallenta Spoglio:"), FramSpoglio);
  Label1->move(Pixel(60), Pixel(1680));
  Label1->adjustSize();
  HScroll1 = new QScrollBar(Qt::Horizontal, FramSpoglio);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setGeometry(Twip(1080, 1320, 1215, 255));
  // The top is 0.9999 seconds, the most that the four digits of TestoPausa can show.
  HScroll1->setRange(0, 9999);
  HScroll1->setSingleStep(10);
  HScroll1->setPageStep(10);
  labe = new QLabel(FramSpoglio);
  labe->setObjectName(QStringLiteral("labe"));
  labe->setGeometry(Pixel(60) + Label1->width() + 6, Pixel(1605), Pixel(855), Pixel(315));
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    ScegliPausaSpoglio(stato_, v);
    labe->setText(TestoPausa(v));
  });

  MSPunti = Griglia(this, "MSPunti", kClassi, 2);
  MSPunti->setGeometry(Twip(3510, 3600, 1245, 3315));
  MSPunti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSPunti->setSelectionMode(QAbstractItemView::NoSelection);
  MSPunti->setTextElideMode(Qt::ElideNone);
  // A wide font takes its room from the count column, so the table keeps its width.
  const int classe =
      std::max(Pixel(370), MSPunti->fontMetrics().horizontalAdvance(QStringLiteral("6 =")) + 8);
  MSPunti->setColumnWidth(0, classe);
  MSPunti->setColumnWidth(1, Pixel(1245) - classe - 4);
  for (int r = 0; r < kClassi; ++r) {
    MSPunti->setRowHeight(r, Pixel(430));
    for (int c = 0; c < 2; ++c) {
      QTableWidgetItem* i = Cella(MSPunti, r, c);
      i->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      i->setBackground(r % 2 == 1 ? Rgb(255, 192, 192) : Rgb(255, 224, 192));
    }
    Cella(MSPunti, r, 0)->setText(QStringLiteral("%1 =").arg(r));
  }

  MSFPunT = GrigliaElenco(this, {.nome = QStringLiteral("MSFPunT"),
                                 .righe = 0,
                                 .testata = true,
                                 .selezione = QAbstractItemView::SingleSelection});
  const int colonne = ColonneDaTabella(MSFPunT, kTabellaPuntiLinea);
  connect(MSFPunT, &QTableWidget::itemSelectionChanged, this,
          &CruciverbaSpoglio::MSFPunT_SelChange);
  MSFPunT->installEventFilter(this);
  // The table shows every column, line and section included: it takes the width they need
  // below the hit classes, and the texts of the line move to its right.
  MSFPunT->move(0, MSPunti->geometry().bottom() + 5);
  // Room for the vertical scroll bar is included from the start, so that its appearance does not
  // cover the last column.
  const int larghezzaTabella =
      colonne + 2 * MSFPunT->frameWidth() + MSFPunT->verticalScrollBar()->sizeHint().width() + 2;
  MSFPunT->resize(larghezzaTabella, MSFPunT->height());

  const QFont courier(FontSostitutivo("Courier New"), 9);
  const int xTesti = std::max(Pixel(3480), larghezzaTabella + 6);
  for (int k = 0; k < 3; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Label2_%1").arg(k));
    l->move(xTesti, Pixel(7005 + 300 * k));
    l->setFont(courier);
    Label2[static_cast<std::size_t>(k)] = l;
  }
  // Seventy characters is the length of the pieces MSFPunT_SelChange puts in each label; the two
  // figures go together.
  const int larghezza = std::max(
      Pixel(11650), xTesti + QFontMetrics(courier).horizontalAdvance(QString(70, u'0')) + 8);
  // The height grows by as much as the table starts below 5640 twips. MSPunti ends at 6915, so
  // about 1275 twips and a few pixels are added.
  const int altezza = Pixel(8630) + MSFPunT->y() - Pixel(5640);
  setMinimumSize(larghezza, altezza);
  // With equal minimum and maximum width the window stretches only downwards, which resizeEvent
  // turns into more result rows.
  setMaximumWidth(larghezza);
  resize(larghezza, altezza);
  for (int k = 0; k < kClassi; ++k) {
    auto* l = new QLabel(QString::number(k), this);
    l->setObjectName(QStringLiteral("Image1_%1").arg(k));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("QLabel { background: #ffff80; font-weight: bold; }"));
    l->hide();
    Image1[static_cast<std::size_t>(k)] = l;
  }
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize calls in
// Costruisci do not get here before MSFPunT exists.
void CruciverbaSpoglio::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The results grow with the window.
  MSFPunT->resize(MSFPunT->width(), std::max(40, height() - MSFPunT->y() - Pixel(210)));
}

// Writes the digits and the dark blocks once; later repaints change only backgrounds, and
// MSFPunT_SelChange reads the numbers back from these texts.
void CruciverbaSpoglio::DisegnaSchemaSpoglio() {
  const StatoCruciverba& c = stato_.cruciverba;
  DimensionaGrigliaSchema(MsCruc, c.RigheCruciverba, c.ColonneCruciverba, 5900, 6200);
  MostraCelleSchema(MsCruc, c, stato_.gioco.NumeriGioco, true);
  // The pictures of the hit classes, in a row below the preview.
  const int sotto = MsCruc->y() + MsCruc->height() + 4;
  for (int k = 0; k < kClassi; ++k)
    Image1[static_cast<std::size_t>(k)]->setGeometry(Pixel(4800) + 34 * k, sotto, 30, 22);
}

// The draw's marks win over the scheme's grey, so a drawn number of the forecast shows cyan.
// Number 37 is row 3, column 6.
void CruciverbaSpoglio::ColoraNumero(int n) {
  const auto& m = stato_.spoglio.NumeriEstratti;
  QTableWidgetItem* i = Cella(MSFSpoglio, (n - 1) / 10, (n - 1) % 10);
  const int segno = m[static_cast<std::size_t>(n)];
  if (segno == 1)
    i->setBackground(kEstratto);
  else if (segno == 2)
    i->setBackground(kSupplementare);
  else if (stato_.pronostico.StatoNumeri[static_cast<std::size_t>(n)] >= 1)
    i->setBackground(kSchema);
  else
    i->setBackground(QBrush());
}

void CruciverbaSpoglio::ColoraTabelloneSpoglio() {
  // The board has cells for 48 numbers: 49 would paint over a green filler cell and 51 would fall
  // on a row that does not exist.
  for (int n = 1; n <= std::clamp(stato_.gioco.NumeriGioco, 0, 48); ++n) ColoraNumero(n);
}

void CruciverbaSpoglio::AzzeraRisultatiSpoglio() {
  corsa_.ConteggioPunti = {};
  // The lines and righeMostrate_ are reset together: MostraRighe resumes from that index, and a
  // stale one would leave out the first lines of the next run.
  corsa_.righe.clear();
  righeMostrate_ = 0;
  for (int r = 0; r < kClassi; ++r) Cella(MSPunti, r, 1)->setText({});
  for (QLabel* l : Image1) l->hide();
  MSFPunT->hide();
  // Empty rows to the grid's foot; a check's first line cuts them to its own.
  MSFPunT->setRowCount(0);
  MSFPunT->setRowCount(kRigheGrigliaVuota);
  MSFPunT->show();
  for (QLabel* l : Label2) l->clear();
}

void CruciverbaSpoglio::SegnaNumeroSpoglio(int modo) {
  const int r = MSFSpoglio->currentRow(), c = MSFSpoglio->currentColumn();
  // No current cell, or one of the two filler cells after 48: nothing to mark, and the results
  // stay.
  if (r < 0 || c < 0 || (r == 4 && c > 7)) return;
  // The results belong to the column as it was before this mark.
  AzzeraRisultatiSpoglio();
  const int x = 10 * r + c + 1;
  // The qualifier is needed: the method of the same name hides the function that changes the
  // state.
  zef::SegnaNumeroSpoglio(stato_, x, modo);
  ColoraNumero(x);
  ColoraSchemaSpoglio();
}

void CruciverbaSpoglio::ColoraSchemaSpoglio() {
  const StatoCruciverba& c = stato_.cruciverba;
  const auto& m = stato_.spoglio.NumeriEstratti;
  // A return added between hide and show would leave the preview invisible.
  MsCruc->hide();
  for (int a = 0; a < MsCruc->rowCount(); ++a)
    for (int b = 0; b < MsCruc->columnCount(); ++b) {
      int v = c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      // A fixed number is stored with 100 added: with 48 numbers in play, 105 is the fixed 5.
      // Blocks, from 200 up, fail the test and are skipped below, which keeps them dark.
      const bool fissa = v > stato_.gioco.NumeriGioco && v < 199;
      if (fissa) v -= 100;
      if (v >= 99 || v < 0) continue;
      QTableWidgetItem* i = Cella(MsCruc, a, b);
      if (m[static_cast<std::size_t>(v)] == 1)
        i->setBackground(kEstratto);
      else if (m[0] > 0 && m[0] == v)
        i->setBackground(kSupplementare);
      else
        i->setBackground(fissa ? QBrush(kFissa) : QBrush());
    }
  MsCruc->show();
}

// Classes without hits are passed over, so their blank cell and hidden picture rely on
// AzzeraRisultatiSpoglio having run first.
void CruciverbaSpoglio::MostraConteggi() {
  for (int h = 0; h < kClassi; ++h) {
    const std::int64_t n = corsa_.ConteggioPunti[static_cast<std::size_t>(h)];
    if (n == 0) continue;
    Cella(MSPunti, h, 1)->setText(Str(n));
    Image1[static_cast<std::size_t>(h)]->show();
  }
}

// Adds just the lines found since the last call. Table row r stays equal to the index in
// corsa_.righe, and MSFPunT_SelChange uses the same r in indice_.voci, so sorting the table would
// pair lines with wrong texts.
void CruciverbaSpoglio::MostraRighe() {
  for (; righeMostrate_ < corsa_.righe.size(); ++righeMostrate_) {
    const PuntiLineaCruciverba& p = corsa_.righe[righeMostrate_];
    const int r = static_cast<int>(righeMostrate_);
    MSFPunT->setRowCount(r + 1);
    for (int c = 0; c < kColonnaLinea; ++c)
      Cella(MSFPunT, r, c)->setText(Str(p.punti[static_cast<std::size_t>(c)]));
    Cella(MSFPunT, r, kColonnaLinea)->setText(Str(p.linea));
    Cella(MSFPunT, r, kColonnaSezione)->setText(Str(p.sezione));
  }
}

void CruciverbaSpoglio::EseguiSpoglio() {
  // A missing, unreadable or damaged index gives no line rows; the columns are counted all the
  // same, and the label says which it was.
  bool nonLetto = false;
  const std::optional<IndiceSistemi> letto = LeggiIndiceSistemi(stato_, &nonLetto);
  indice_ = letto.value_or(IndiceSistemi{});
  AzzeraRisultatiSpoglio();
  std::error_code ec;
  // Placed after the clearing, which empties Label2. A file that does not exist gets no notice;
  // with ec, a failed test counts as not existing instead of throwing.
  if (!letto && std::filesystem::exists(stato_.dati.Percorso(kFileIndiceCruciverba), ec)) {
    Label2[0]->setText(
        nonLetto ? QStringLiteral("Indice dei sistemi non letto: nessun risultato per linea.")
                 : QStringLiteral("Indice dei sistemi danneggiato: nessun risultato per linea."));
    Label2[0]->adjustSize();
  }
  // The callback handles events, so a click on a live board could change the column while it is
  // being checked.
  MSFSpoglio->setEnabled(false);
  // Must be set before the run, as the callback asks to stop on any other state.
  corsa_.stato = StatoCorsa::Avvio;
  std::int64_t passi = 0;
  EseguiSpoglioCruciverba(stato_, indice_, corsa_, [this, &passi](std::int64_t) {
    MostraConteggi();
    MostraRighe();
    const double pausa = stato_.spoglio.PausaSpoglioCruciverba;
    if (pausa > 0) {
      // Waits in slices of at most 5 ms, so a stop is noticed quickly. The limit is read again at
      // each turn, so moving the slider affects the current wait: 0.5 gives 500 ms, while 0.0005
      // truncates to 0 and leaves after one slice.
      QElapsedTimer t;
      t.start();
      do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (corsa_.stato != StatoCorsa::Avvio) return true;
      } while (t.elapsed() < static_cast<qint64>(stato_.spoglio.PausaSpoglioCruciverba * 1000));
    }
    // Without a pause, events are handled on every 51st call, which keeps the window responsive at
    // little cost to the run.
    if (++passi > 50) {
      passi = 0;
      QApplication::processEvents();
    }
    return corsa_.stato != StatoCorsa::Avvio;
  });
  // Picks up what was added after the last callback.
  MostraConteggi();
  MostraRighe();
  MSFSpoglio->setEnabled(true);
  // An exit request is kept, for SpoglioVai_Click to act on through ChiudiDopoLaCorsa.
  if (corsa_.stato != StatoCorsa::Esci) corsa_.stato = StatoCorsa::Inattivo;
}

void CruciverbaSpoglio::SpoglioVai_Click(int indice) {
  switch (indice) {
    case 0:
      AzzeraRisultatiSpoglio();
      CancellaColonnaEstratta(stato_);
      ColoraTabelloneSpoglio();
      ColoraSchemaSpoglio();
      break;
    case 8: {
      // Also reached through filtro_, where a disabled button gives no protection.
      if (filtro_->InCorsa()) return;
      AzzeraRisultatiSpoglio();
      Casuale caso(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
      ColonnaCasualeSchema(stato_, caso);
      ColoraTabelloneSpoglio();
      ColoraSchemaSpoglio();
      // The start case gives a random column the same cursor, disabled buttons and closing step as
      // a marked one.
      SpoglioVai_Click(1);
      break;
    }
    case 1: {
      // Events handled during a run can lead back here; a second run would clear corsa_ while the
      // first is still filling it.
      if (filtro_->InCorsa()) return;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // These three would change the column or start again; stop and close stay enabled.
      for (int k : {1, 0, 8}) SpoglioVai[static_cast<std::size_t>(k)]->setEnabled(false);
      SpoglioVai[2]->setFocus();
      EseguiSpoglio();
      for (int k : {1, 0, 8}) SpoglioVai[static_cast<std::size_t>(k)]->setEnabled(true);
      QApplication::restoreOverrideCursor();
      // Kept last, so a postponed exit happens once the run has returned and the cursor and
      // buttons are restored.
      filtro_->ChiudiDopoLaCorsa();
      break;
    }
    case 2:
      filtro_->Ferma();
      break;
    case 3:
      filtro_->Esci();
      break;
    default:
      break;
  }
}

void CruciverbaSpoglio::MSFPunT_SelChange() {
  const int r = MSFPunT->currentRow();
  if (r < 0 || r >= MSFPunT->rowCount()) return;
  // Moves off the line and section columns. If this raises the signal again, the nested call fails
  // the test and does not move again.
  if (MSFPunT->currentColumn() >= kColonnaLinea) MSFPunT->setCurrentCell(r, kColonnaLinea - 1);
  // Removes the highlight of the line selected before.
  ColoraSchemaSpoglio();
  MsCruc->hide();
  const std::int64_t sezione = MSFPunT->item(r, kColonnaSezione)->text().trimmed().toLongLong();
  const std::int64_t linea = MSFPunT->item(r, kColonnaLinea)->text().trimmed().toLongLong();
  const auto& m = stato_.spoglio.NumeriEstratti;
  for (const CellaSchema& cella : CelleLineaSpoglio(stato_.cruciverba, sezione, linea)) {
    const int v = stato_.cruciverba.CelleCruciverba[static_cast<std::size_t>(cella.riga)]
                                                   [static_cast<std::size_t>(cella.colonna)];
    if (v >= 200) continue;
    // The cell's text already has the 100 of a fixed number taken off: 105 reads as 5.
    const int numero = Cella(MsCruc, cella.riga, cella.colonna)->text().toInt();
    if (numero < 0 || numero > 90) continue;
    // Drawn numbers turn red and undrawn ones grey, lighter for sections 1 and 2. A mark of 2
    // matches neither branch and keeps the colour it had.
    const int segno = m[static_cast<std::size_t>(numero)];
    if (segno == 1)
      Cella(MsCruc, cella.riga, cella.colonna)->setBackground(Rgb(255, 0, 0));
    else if (segno == 0)
      Cella(MsCruc, cella.riga, cella.colonna)
          ->setBackground(sezione <= 2 ? Rgb(192, 192, 192) : Rgb(128, 128, 128));
  }
  MsCruc->show();
  // The index may be empty or shorter than the table, and then the labels are blank.
  const std::string d = static_cast<std::size_t>(r) < indice_.voci.size()
                            ? indice_.voci[static_cast<std::size_t>(r)].testo
                            : std::string{};
  // A text of 150 bytes fills the labels with 70, 70 and 10; what goes past 210 is not shown. The
  // size test also matters because substr throws when it starts beyond the end.
  for (std::size_t k = 0; k < Label2.size(); ++k) {
    Label2[k]->setText(
        QString::fromStdString(k * 70 < d.size() ? d.substr(k * 70, 70) : std::string{}));
    Label2[k]->adjustSize();
  }
}

// When the results lose the focus, the preview drops the line's highlight and returns to the plain
// marks. The event is still passed on.
bool CruciverbaSpoglio::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFPunT && e->type() == QEvent::FocusOut) ColoraSchemaSpoglio();
  return QDialog::eventFilter(o, e);
}

void CruciverbaSpoglio::closeEvent(QCloseEvent* e) {
  // During a run the close is refused here; filtro_ carries it out afterwards.
  if (filtro_->UscitaRinviata()) {
    e->ignore();
    return;
  }
  ScegliNumeriSpoglio(stato_, 0);
  QDialog::closeEvent(e);
}

// Escape comes straight here without a close event, so the same guard and reset are repeated.
void CruciverbaSpoglio::reject() {
  if (filtro_->UscitaRinviata()) return;
  ScegliNumeriSpoglio(stato_, 0);
  QDialog::reject();
}

}  // namespace zef::gui
