#include "gui/forecast/FrameMusica.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/forecast/MusicaMidi.h"
#include "core/state/Stato.h"
#include "gui/platform/Shell.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {
constexpr int kLarghezzaColonna = 2500, kAltezzaRiga = 225;  // twips
// The slider's own range, kept when the mixer has no volume control.
constexpr int kMinimoProgetto = 0, kMassimoProgetto = 10;

// A notice that wraps its lines without asking the window's layouts for a height for each width:
// those would then give every panel beside it its full height, squeezing the board above.
class AvvisoACapo : public QLabel {
 public:
  using QLabel::QLabel;
  bool hasHeightForWidth() const override { return false; }
  // As high as the lines it takes at its width (RigheAvviso): a label's own guess wraps at a
  // narrow width, and the frame, held at its hint's height beside a panel, would take those lines.
  QSize sizeHint() const override {
    return {QLabel::sizeHint().width(), std::max(minimumHeight(), minimumSizeHint().height())};
  }
};

int CodiceTasto(int tasto, Qt::KeyboardModifiers m) {
  const bool tastierino = m & Qt::KeypadModifier;
  switch (tasto) {
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Minus:
      return tastierino ? 109 : 189;
    case Qt::Key_Plus:
      return tastierino ? 107 : 187;
    default:
      return 0;
  }
}
}  // namespace

FrameMusica::FrameMusica(Stato& s, QWidget* parent)
    : QGroupBox(QStringLiteral("Musica Midi:"), parent), s_(s) {
  setObjectName(QStringLiteral("Frame3"));
  auto* l = new QVBoxLayout(this);
  auto* riga = new QHBoxLayout;
  MSFGestioneS = GrigliaElenco(this, {.nome = QStringLiteral("MSFGestioneS"),
                                      .righe = 0,
                                      .colonne = 1,
                                      .selezione = QAbstractItemView::SingleSelection});
  MSFGestioneS->setMouseTracking(true);
  MSFGestioneS->setColumnWidth(0, Pixel(kLarghezzaColonna));
  // The width keeps room for a scroll bar; while none shows, the column fills that room too.
  MSFGestioneS->horizontalHeader()->setStretchLastSection(true);
  MSFGestioneS->setFixedWidth(Pixel(kLarghezzaColonna) + 2 * MSFGestioneS->frameWidth() + 18);
  // As high as the controls beside it, at least three rows: the rest scrolls, so that the window
  // keeps to a small screen with a statistics panel beside the player.
  MSFGestioneS->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  MSFGestioneS->setMinimumHeight(Pixel(kAltezzaRiga) * 3);
  MSFGestioneS->installEventFilter(this);
  connect(MSFGestioneS, &QTableWidget::cellClicked, this, [this] { MSFGestioneS_Click(); });
  // The row under the mouse becomes the current one, so a click or a key plays it.
  connect(MSFGestioneS, &QTableWidget::cellEntered, this,
          [this](int r, int c) { MSFGestioneS->setCurrentCell(r, c); });
  riga->addWidget(MSFGestioneS);

  auto* destra = new QVBoxLayout;
  CloseMid = new QPushButton(QStringLiteral("Close Midi"), this);
  CloseMid->setObjectName(QStringLiteral("CloseMid"));
  connect(CloseMid, &QPushButton::clicked, this, &FrameMusica::CloseMid_Click);
  destra->addWidget(CloseMid);
  auto* volume = new QHBoxLayout;
  Slider1 = new QSlider(Qt::Horizontal, this);
  Slider1->setObjectName(QStringLiteral("Slider1"));
  Slider1->setRange(kMinimoProgetto, kMassimoProgetto);
  Slider1->setToolTip(QStringLiteral("Volume"));
  Slider1->installEventFilter(this);
  connect(Slider1, &QSlider::valueChanged, this, &FrameMusica::Slider1_Change);
  // Room to move it: the frame's width follows its controls, not the notice under them.
  Slider1->setMinimumWidth(Pixel(1200));
  volume->addWidget(Slider1, 1);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFixedWidth(Pixel(900));
  Text1->setAlignment(Qt::AlignRight);
  volume->addWidget(Text1);
  destra->addLayout(volume);
  avviso_ = new AvvisoACapo(this);
  avviso_->setObjectName(QStringLiteral("AvvisoMusica"));
  avviso_->setWordWrap(true);
  // Its own background with its red, as on a dark desktop the red alone is lost.
  avviso_->setStyleSheet(QStringLiteral("color: rgb(160,0,0); background: white;"));
  avviso_->hide();
  avviso_->installEventFilter(this);
  destra->addStretch();
  riga->addLayout(destra, 1);
  l->addLayout(riga);
  // Under the list and the controls, the frame's whole width: fewer lines than beside the list.
  l->addWidget(avviso_);
}

void FrameMusica::Carica() {
  PreparaElencoMidi();
  const bool trovato = ApriMixer(s_, ControlloVolume);
  {
    const QSignalBlocker b(Slider1);
    if (trovato) Slider1->setRange(ControlloVolume.minimo, ControlloVolume.massimo);
    Slider1->setValue(1);
  }
  Text1->setText(QStringLiteral("1"));
  Avvisa(s_.EsitoMixer == kMixerNessunDispositivo
             ? QString::fromStdString(AvvisoMusica(EsitoMusica::NessunDispositivo, {}))
             : QString());
}

void FrameMusica::PreparaElencoMidi() {
  const ElencoMidi e = ElencaFileMidi(s_);
  MSFGestioneS->clearContents();
  MSFGestioneS->setRowCount(e.NumeroFileMidi + 1);
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r) {
    auto* i = new QTableWidgetItem(r < static_cast<int>(e.nomi.size())
                                       ? QString::fromStdString(e.nomi[static_cast<std::size_t>(r)])
                                       : QString());
    i->setTextAlignment(Qt::AlignCenter);
    if (const std::uint32_t c = ColoreRigaMidi(r, e.NumeroFileMidi))
      i->setBackground(gui::ColoreBgr(c));
    MSFGestioneS->setItem(r, 0, i);
    if (r < static_cast<int>(e.nomi.size())) MSFGestioneS->setRowHeight(r, Pixel(kAltezzaRiga));
  }
  MSFGestioneS->setCurrentCell(0, 0);
}

void FrameMusica::MSFGestioneS_Click() {
  const int r = MSFGestioneS->currentRow();
  const QTableWidgetItem* i = r >= 0 ? MSFGestioneS->item(r, 0) : nullptr;
  const std::string nome = i ? i->text().toStdString() : std::string();
  Avvisa(QString::fromStdString(AvvisoMusica(SuonaRigaMidi(s_, nome), nome)));
}

void FrameMusica::CloseMid_Click() {
  ChiudiMidi(s_);
  emit Chiuso();
}

void FrameMusica::Slider1_Change() {
  Text1->setText(QString::number(Slider1->value()));
  ImpostaVolume(s_, ControlloVolume, Text1->text().toStdString());
}

void FrameMusica::Avvisa(const QString& testo) {
  avviso_->setText(testo);
  avviso_->setVisible(!testo.isEmpty());
  RigheAvviso();
}

void FrameMusica::RigheAvviso() {
  // A label's height for a width is never below its minimum: asked with none, a wider notice
  // gives back the lines it no longer takes.
  const int prima = avviso_->minimumHeight();
  avviso_->setMinimumHeight(0);
  const int altezza = avviso_->heightForWidth(avviso_->width());
  avviso_->setMinimumHeight(altezza > 0 ? altezza : prima);
}

bool FrameMusica::eventFilter(QObject* o, QEvent* e) {
  if (o == avviso_ && e->type() == QEvent::Resize) RigheAvviso();
  if (e->type() != QEvent::KeyPress) return QGroupBox::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (o == MSFGestioneS) {
    // Any key plays the current row, before the key moves it.
    MSFGestioneS_Click();
    return false;
  }
  if (o == Slider1) {
    const int codice = CodiceTasto(k->key(), k->modifiers());
    if (codice == 0) return false;
    {
      const QSignalBlocker b(Slider1);
      Slider1->setValue(
          ValoreDopoTasto(Slider1->value(), codice, Slider1->minimum(), Slider1->maximum()));
    }
    Slider1_Change();
    return true;
  }
  return QGroupBox::eventFilter(o, e);
}

}  // namespace zef
