#include "gui/printing/preview/F_Anteprima.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/base/Numeri.h"
#include "core/state/Stato.h"
#include "gui/platform/Applicazione.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/F_SelPagine.h"
#include "gui/printing/preview/PerAnteprima.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/printing/preview/StampanteComandi.h"

namespace zef::gui {

namespace {

int Tondo(double v) { return static_cast<int>(ArrotondaPari(v)); }

}  // namespace

F_Anteprima::F_Anteprima(StampanteComandi& cEasy, QWidget* parent)
    : QDialog(parent), cEasy_(cEasy) {
  setObjectName(QStringLiteral("F_Anteprima"));
  setWindowTitle(QStringLiteral("Anteprima di stampa"));
  PicContainer = new QWidget(this);
  PicContainer->setObjectName(QStringLiteral("PicContainer"));
  PicContainer->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    Ombra[i] = new QFrame(PicContainer);
    Ombra[i]->setAutoFillBackground(true);
    QPalette p = Ombra[i]->palette();
    p.setColor(QPalette::Window, i == 0 ? QColor(0x60, 0x60, 0x60) : QColor(0x40, 0x40, 0x40));
    Ombra[i]->setPalette(p);
  }
  PicPrinter = new QLabel(PicContainer);
  PicPrinter->setObjectName(QStringLiteral("PicPrinter"));
  PicPrinter->setCursor(Qt::OpenHandCursor);
  PicPrinter->installEventFilter(this);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  for (QScrollBar* b : {VScroll1, HScroll1}) {
    connect(b, &QScrollBar::valueChanged, this, [this] {
      if (!trascina_) ScorriPagina();
    });
    connect(b, &QScrollBar::sliderMoved, this, [this] { ScorriPagina(); });
  }

  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1Destra = new QToolBar(this);
  Toolbar1Destra->setObjectName(QStringLiteral("Toolbar1Destra"));
  for (QToolBar* t : {Toolbar1, Toolbar1Destra}) {
    t->setAutoFillBackground(true);
    t->setBackgroundRole(QPalette::Button);
  }
  QToolBar* barra = Toolbar1;
  struct Voce {
    const char* chiave;
    const char* testo;
    const char* suggerimento;
  };
  const auto pulsante = [this, &barra](const Voce& v) {
    const QString chiave = QString::fromLatin1(v.chiave);
    QAction* a = barra->addAction(QString::fromUtf8(v.testo));
    a->setObjectName(chiave);
    a->setToolTip(QString::fromUtf8(v.suggerimento));
    connect(a, &QAction::triggered, this, [this, chiave] { Toolbar1_ButtonClick(chiave); });
    pulsanti_[chiave] = a;
  };
  pulsante({"Stampa", "Stampa", "  Stampa  "});
  pulsante({"PaginaCorrente", "Pagina", "  Stampa pagina Corrente  "});
  Toolbar1->addSeparator();
  pulsante({"Prima", "|<", "  Prima Pagina  "});
  pulsante({"Indietro", "<", "Indietro"});
  auto* numeri = new QWidget(Toolbar1);
  // A row wider than its keys leaves the room at its end, not between the page keys.
  numeri->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* colonna = new QVBoxLayout(numeri);
  colonna->setContentsMargins(2, 0, 2, 0);
  colonna->setSpacing(0);
  Text1 = new QLineEdit(QStringLiteral("0"), numeri);
  TxtPag = new QLineEdit(numeri);
  TxtPag->setObjectName(QStringLiteral("TxtPag"));
  for (QLineEdit* t : {Text1, TxtPag}) {
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    t->setFont(f);
    t->setFixedWidth(48);
    t->setAlignment(Qt::AlignCenter);
    colonna->addWidget(t);
  }
  Text1->setReadOnly(true);
  TxtPag->installEventFilter(this);
  Toolbar1->addWidget(numeri);
  pulsante({"Avanti", ">", "Avanti"});
  pulsante({"Ultima", ">|", "Ultima pagina"});
  Toolbar1->addSeparator();
  pulsante({"Adatta", "Adatta", "Adatta dimensione"});
  pulsante({"Zoom", "100 %", "Zoom al 100 %"});
  CmbZoom = new QComboBox(Toolbar1);
  CmbZoom->setObjectName(QStringLiteral("CmbZoom"));
  Toolbar1->addWidget(CmbZoom);
  barra = Toolbar1Destra;
  pulsante({"Elimina", "Elimina", "Elimina pagina"});
  pulsante({"Griglia", "Griglia", "Griglia"});
  pulsanti_[QStringLiteral("Griglia")]->setCheckable(true);
  pulsante({"Margini", "Margini", "Reimposta margini"});
  Toolbar1Destra->addSeparator();
  CmbPrinter = new QComboBox(Toolbar1Destra);
  CmbPrinter->setObjectName(QStringLiteral("CmbPrinter"));
  CmbPrinter->setMinimumContentsLength(18);
  Toolbar1Destra->addWidget(CmbPrinter);
  pulsante({"ShowPrinter", "Stampante", "Apri finestra selezione stampante"});
  Toolbar1Destra->addSeparator();
  pulsante({"Chiudi", "Chiudi", "  Chiudi Finestra  "});
  connect(CmbZoom, &QComboBox::currentIndexChanged, this, [this] {
    if (!aggiornaZoom_) CmbZoom_Click();
  });
  connect(CmbPrinter, &QComboBox::currentIndexChanged, this, [this] {
    if (!riempiStampanti_) CmbPrinter_Click();
  });

  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setAutoDefault(false);
  Command1->hide();
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  // Wide enough for the whole key bar on one row, where the screen has room: nothing behind its
  // extension button.
  resize(std::max(960, Toolbar1->sizeHint().width() + Toolbar1Destra->sizeHint().width() +
                           VScroll1->sizeHint().width() + 24),
         720);
}

QAction* F_Anteprima::Pulsante(const QString& chiave) const {
  const auto it = pulsanti_.find(chiave);
  return it == pulsanti_.end() ? nullptr : it->second;
}

std::int32_t F_Anteprima::Zoom() const {
  return CmbZoom->currentIndex() < 0 ? 100 : CmbZoom->currentData().toInt();
}

double F_Anteprima::PixelPerMm() const { return logicalDpiX() / 25.4; }
int F_Anteprima::Px(double mm) const { return Tondo(mm * PixelPerMm()); }

void F_Anteprima::Init() {
  const ZadaRodez& z = cEasy_.cEasy();
  QPalette p = palette();
  p.setColor(QPalette::Window, ColoreBgr(z.ColoreSfondoFormAnteprima));
  setPalette(p);
  QPalette d = PicContainer->palette();
  d.setColor(QPalette::Window, ColoreBgr(z.ColoreSfondoAreaAnteprima));
  PicContainer->setPalette(d);
  nPagina = 0;
  CaricaZoom();
  riempiStampanti_ = true;
  CmbPrinter->clear();
  CmbPrinter->addItems(ElencoStampanti());
  CmbPrinter->setCurrentIndex(CmbPrinter->findText(NomeStampanteCorrente()));
  riempiStampanti_ = false;
  DisponiControlli();
  Text1->setText(QString::number(z.PagineTotAnteprima()));
}

void F_Anteprima::ShowFirstPage() {
  nPagina = 1;
  VisualizzaPagina();
}

void F_Anteprima::CaricaZoom() {
  aggiornaZoom_ = true;
  CmbZoom->clear();
  for (int z = 10; z <= 250; z += 5) CmbZoom->addItem(QString::number(z) + QStringLiteral(" %"), z);
  ZoomPredefinito();
  aggiornaZoom_ = false;
}

void F_Anteprima::ZoomPredefinito() { SelezionaVoceCombo(QStringLiteral("100 %"), *CmbZoom); }

void F_Anteprima::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  DisponiControlli();
}

void F_Anteprima::DisponiControlli() {
  const int w = width(), h = height();
  const int vs = VScroll1->sizeHint().width(), hs = HScroll1->sizeHint().height();
  const int prima = Toolbar1->sizeHint().width();
  int bh = Toolbar1->sizeHint().height();
  if (prima + Toolbar1Destra->sizeHint().width() <= w) {
    Toolbar1->setGeometry(0, 0, prima, bh);
    Toolbar1Destra->setGeometry(prima, 0, w - prima, bh);
  } else {
    Toolbar1->setGeometry(0, 0, w, bh);
    Toolbar1Destra->setGeometry(0, bh, w, Toolbar1Destra->sizeHint().height());
    bh += Toolbar1Destra->sizeHint().height();
  }
  // The desk starts below the toolbar, so that the top of a sheet is never hidden under it.
  PicContainer->setGeometry(0, bh, std::max(0, w - vs), std::max(0, h - bh - hs));
  VScroll1->setGeometry(w - vs, bh, vs, std::max(0, h - bh - hs));
  HScroll1->setGeometry(0, h - hs, std::max(0, w - vs), hs);
  Toolbar1->raise();
  Toolbar1Destra->raise();
  DimensionaPagina();
  GestioneLimitiScroll();
}

void F_Anteprima::DimensionaPagina() {
  const double p = Zoom();
  foglio_ = QSizeF(
      ScalaZoom(cEasy_.LarghezzaStampabile() + 2 * std::abs(cEasy_.cEasy().AreaNonStampabileX()),
                static_cast<std::int32_t>(p)),
      ScalaZoom(cEasy_.AltezzaStampabile() + 2 * std::abs(cEasy_.cEasy().AreaNonStampabileY()),
                static_cast<std::int32_t>(p)));
  const double deskW = PicContainer->width() / PixelPerMm(),
               deskH = PicContainer->height() / PixelPerMm();
  origine_ = QPointF(std::max(0, Tondo((deskW - 20 - foglio_.width()) / 2)) + 10,
                     std::max(0, Tondo((deskH - 20 - foglio_.height()) / 2)) + 10);
  posizione_ = origine_;
  PicPrinter->setGeometry(Px(posizione_.x()), Px(posizione_.y()), Px(foglio_.width()),
                          Px(foglio_.height()));
  PosizionaOmbra();
}

void F_Anteprima::PosizionaOmbra() {
  double x = Tondo(posizione_.x()), y = Tondo(posizione_.y());
  for (QFrame* o : Ombra) {
    x += 1;
    y += 1;
    o->setGeometry(Px(x), Px(y), PicPrinter->width(), PicPrinter->height());
    o->lower();
  }
}

void F_Anteprima::GestioneLimitiScroll() {
  const double deskW = PicContainer->width() / PixelPerMm(),
               deskH = PicContainer->height() / PixelPerMm();
  QSignalBlocker bv(VScroll1), bh(HScroll1);
  VScroll1->setMinimum(0);
  VScroll1->setValue(0);
  VScroll1->setMaximum(deskH - 20 >= foglio_.height() ? 0 : Tondo(foglio_.height() - (deskH - 20)));
  HScroll1->setMinimum(0);
  HScroll1->setValue(0);
  HScroll1->setMaximum(deskW - 20 >= foglio_.width() ? 0 : Tondo(foglio_.width() - (deskW - 20)));
  ScorriPagina();
}

void F_Anteprima::ScorriPagina() {
  posizione_ = QPointF(origine_.x() - HScroll1->value(), origine_.y() - VScroll1->value());
  PicPrinter->move(Px(posizione_.x()), Px(posizione_.y()));
  PosizionaOmbra();
}

void F_Anteprima::AzzeraScorrimento() {
  VScroll1->setValue(0);
  HScroll1->setValue(0);
}

void F_Anteprima::DisegnaGriglia() {
  const QSize px = PicPrinter->size();
  griglia_ = QImage(px, QImage::Format_RGB32);
  griglia_.fill(Qt::white);
  QPainter p(&griglia_);
  // The sheet measures the printable size over its whole width, margins included.
  const double w = cEasy_.LarghezzaStampabile(), h = cEasy_.AltezzaStampabile();
  if (w <= 0 || h <= 0) return;
  const double sx = px.width() / w, sy = px.height() / h;
  QPen penna(ColoreBgr(cEasy_.cEasy().ColoreGrigliaAnteprima));
  penna.setStyle(Qt::DotLine);
  p.setPen(penna);
  for (int y = Tondo(cEasy_.cEasy().AreaNonStampabileY()); y <= Tondo(h); y += 5)
    p.drawLine(QPointF(0, y * sy), QPointF(w * sx, y * sy));
  for (int x = Tondo(cEasy_.cEasy().AreaNonStampabileX()); x <= Tondo(w); x += 5)
    p.drawLine(QPointF(x * sx, 0), QPointF(x * sx, h * sy));
}

void F_Anteprima::VisualizzaPagina() {
  const QSize px = PicPrinter->size();
  QImage foglio(px.isEmpty() ? QSize(1, 1) : px, QImage::Format_RGB32);
  const bool conGriglia =
      Pulsante(QStringLiteral("Griglia"))->isChecked() && griglia_.size() == foglio.size();
  if (conGriglia)
    foglio = griglia_;
  else
    foglio.fill(Qt::white);
  if (nPagina < 1) {
    TxtPag->clear();
  } else {
    // The printable area inside the sheet's non-printable margins.
    const double scala =
        px.width() / std::max(1.0, cEasy_.LarghezzaStampabile() +
                                       2 * std::abs(cEasy_.cEasy().AreaNonStampabileX()));
    const QImage pagina = cEasy_.ImmaginePagina(
        nPagina, std::max(1, Tondo(cEasy_.LarghezzaStampabile() * scala)), nOffX, nOffY);
    if (!pagina.isNull()) {
      QPainter p(&foglio);
      // Only the ink: the paper (and the grid under it) stays.
      p.setCompositionMode(QPainter::CompositionMode_Multiply);
      p.drawImage(QPointF(std::abs(cEasy_.cEasy().AreaNonStampabileX()) * scala,
                          std::abs(cEasy_.cEasy().AreaNonStampabileY()) * scala),
                  pagina);
    }
    TxtPag->setText(QString::number(nPagina));
  }
  PicPrinter->setPixmap(QPixmap::fromImage(foglio));
  AbilitaControlli();
}

void F_Anteprima::AbilitaControlli() {
  const std::int32_t n = cEasy_.cEasy().PagineTotAnteprima();
  TxtPag->setEnabled(n >= 2);
  for (QWidget* w : std::initializer_list<QWidget*>{VScroll1, HScroll1, CmbZoom, CmbPrinter})
    w->setEnabled(n >= 1);
  PicPrinter->setVisible(n >= 1);
  for (QFrame* o : Ombra) o->setVisible(n >= 1);
}

void F_Anteprima::ApplicaZoom() {
  AzzeraScorrimento();
  DimensionaPagina();
  GestioneLimitiScroll();
  if (Pulsante(QStringLiteral("Griglia"))->isChecked()) DisegnaGriglia();
  VisualizzaPagina();
}

void F_Anteprima::CmbZoom_Click() { ApplicaZoom(); }

void F_Anteprima::AdattaZoom() {
  AzzeraScorrimento();
  const double deskH = PicContainer->height() / PixelPerMm();
  const double h = cEasy_.AltezzaStampabile();
  if (h <= 0) return;
  const double percento = 100 / h * (deskH - 20);
  // Past 250 % the list has no entry: the last one stands for it.
  const int indice = std::clamp(Tondo(percento / 5 - 2), 0, CmbZoom->count() - 1);
  if (CmbZoom->currentIndex() == indice)
    ApplicaZoom();
  else
    CmbZoom->setCurrentIndex(indice);
}

void F_Anteprima::Toolbar1_ButtonClick(const QString& chiave) {
  const std::int32_t totale = Text1->text().toInt();
  if (chiave == QLatin1String("Prima") || chiave == QLatin1String("Indietro")) {
    if (nPagina > 1) {
      nPagina = chiave == QLatin1String("Prima") ? 1 : nPagina - 1;
      AzzeraScorrimento();
      VisualizzaPagina();
    }
  } else if (chiave == QLatin1String("Avanti") || chiave == QLatin1String("Ultima")) {
    if (totale > nPagina) {
      nPagina =
          chiave == QLatin1String("Avanti") ? nPagina + 1 : cEasy_.cEasy().PagineTotAnteprima();
      AzzeraScorrimento();
      VisualizzaPagina();
    }
  } else if (chiave == QLatin1String("Stampa")) {
    StampaConSelezione();
  } else if (chiave == QLatin1String("PaginaCorrente")) {
    StampaPaginaCorrente();
  } else if (chiave == QLatin1String("Elimina")) {
    EliminaPaginaCorrente();
    Text1->setText(QString::number(cEasy_.cEasy().PagineTotAnteprima()));
  } else if (chiave == QLatin1String("Zoom")) {
    if (CmbZoom->currentIndex() == 18)
      ApplicaZoom();
    else
      CmbZoom->setCurrentIndex(18);
  } else if (chiave == QLatin1String("Adatta")) {
    AdattaZoom();
  } else if (chiave == QLatin1String("Margini")) {
    AzzeraScorrimento();
    nOffX = nOffY = 0;
    VisualizzaPagina();
  } else if (chiave == QLatin1String("Griglia")) {
    if (Pulsante(chiave)->isChecked())
      DisegnaGriglia();
    else
      griglia_ = QImage();
    VisualizzaPagina();
  } else if (chiave == QLatin1String("ShowPrinter")) {
    MostraImpostaStampante();
  } else if (chiave == QLatin1String("Chiudi")) {
    reject();
  }
}

void F_Anteprima::TxtPag_Invio() {
  Stato& s = cEasy_.stato();
  bool ok = false;
  const int n = TxtPag->text().toInt(&ok);
  if (!ok || n <= 0 || n > cEasy_.cEasy().PagineTotAnteprima()) {
    if (s.avvisi) s.avvisi->Messaggio(kTitoloApplicazione, "Numero di pagina non valido", 48);
    return;
  }
  nPagina = n;
  VisualizzaPagina();
}

bool F_Anteprima::eventFilter(QObject* o, QEvent* e) {
  if (o == TxtPag && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      TxtPag_Invio();
      return true;
    }
    if (k->key() == Qt::Key_Backspace) return false;
    const QString t = k->text();
    return !(t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'));
  }
  if (o == PicPrinter) {
    if (e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      ancora_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      ancoraH_ = HScroll1->value();
      ancoraV_ = VScroll1->value();
      PicPrinter->setCursor(Qt::ClosedHandCursor);
      trascina_ = true;
    } else if (e->type() == QEvent::MouseMove && trascina_) {
      const QPoint q = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      const int h = ancoraH_ + Tondo((ancora_.x() - q.x()) / PixelPerMm());
      const int v = ancoraV_ + Tondo((ancora_.y() - q.y()) / PixelPerMm());
      if (h >= 0 && h <= HScroll1->maximum()) HScroll1->setValue(h);
      if (v >= 0 && v <= VScroll1->maximum()) VScroll1->setValue(v);
      ScorriPagina();
    } else if (e->type() == QEvent::MouseButtonRelease) {
      trascina_ = false;
      PicPrinter->setCursor(Qt::OpenHandCursor);
    }
  }
  return QDialog::eventFilter(o, e);
}

void F_Anteprima::EliminaPaginaCorrente() {
  Stato& s = cEasy_.stato();
  if (!s.avvisi ||
      !s.avvisi->ChiediSiNo("Conferma eliminazione pagina",
                            "Eliminare la pagina corrente n° " + std::to_string(nPagina) + " ?"))
    return;
  ZadaRodez& z = cEasy_.cEasy();
  if (z.EliminaPaginaAnteprima(nPagina)) {
    if (z.PagineTotAnteprima() < nPagina) nPagina = z.PagineTotAnteprima();
    VisualizzaPagina();
  } else {
    s.avvisi->Messaggio(kTitoloApplicazione, "Errore pagina non eliminata", 48);
  }
}

void F_Anteprima::StampaPaginaCorrente() {
  if (nPagina >= 1) cEasy_.StampaPagine({nPagina}, nOffX, nOffY);
}

void F_Anteprima::StampaConSelezione() {
  F_SelPagine w(cEasy_, this);
  w.Init(nOffX, nOffY);
  w.exec();
}

void F_Anteprima::CmbPrinter_Click() { CambiaStampante(); }

void F_Anteprima::CambiaStampante() {
  const QString nome = CmbPrinter->currentText();
  // The settings the document was recorded with follow it to the new printer.
  ParametriStampante& p = *cEasy_.cEasy().Stampante;
  const ParametriSalvati salvati = LeggiParametri(p);
  // Only an exact name switches.
  if (ElencoStampanti().contains(nome)) ScegliStampante(nome.toStdString());
  RipristinaParametri(p, salvati, cEasy_.stato().avvisi, windowTitle().toStdString());
  AggiornaDopoStampante();
}

void F_Anteprima::AggiornaDopoStampante() {
  aggiornaZoom_ = true;
  ZoomPredefinito();
  aggiornaZoom_ = false;
  DimensionaPagina();
  GestioneLimitiScroll();
  VisualizzaPagina();
}

void F_Anteprima::MostraImpostaStampante() {
  std::string nome;
  if (cEasy_.cEasy().ShowPrinterSetup(nome)) CambiaStampante();
}

}  // namespace zef::gui
