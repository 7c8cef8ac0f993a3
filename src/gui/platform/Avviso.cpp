#include "gui/platform/Avviso.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtGlobal>
#include <algorithm>

#include "gui/platform/Twip.h"

namespace zef::gui {

namespace {

// A fixed dialog border adds 3 pixels a side: the outer width is the client width plus this.
constexpr int BordoTwip = 90;
constexpr int AltezzaClienteTwip = 2385;
constexpr int LarghezzaDesignTwip = 4710 + BordoTwip;
constexpr int LarghezzaPulsanteTwip = 1015;

// "MS Sans Serif" of the design.
QFont Carattere(double punti) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(punti);
  f.setBold(true);
  return f;
}

// A glyph filled with one colour and outlined, so it reads on the green background.
void DisegnaSegno(QPainter& p, const QString& segno, const QColor& colore, const QRectF& area,
                  double punti) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(qRound(punti));
  QPainterPath percorso;
  percorso.addText(0, 0, f, segno);
  const QRectF r = percorso.boundingRect();
  percorso.translate(area.center() - r.center());
  p.setPen(QPen(QColor(40, 40, 40), 1.6));
  p.setBrush(colore);
  p.drawPath(percorso);
}

QPixmap NuovaImmagine() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  return pm;
}

QPixmap PuntoInterrogativo() {
  QPixmap pm = NuovaImmagine();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  DisegnaSegno(p, QStringLiteral("?"), QColor(255, 230, 0), QRectF(0, 0, 32, 32), 34);
  return pm;
}

QPixmap PuntoEsclamativo() {
  QPixmap pm = NuovaImmagine();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  DisegnaSegno(p, QStringLiteral("!"), QColor(220, 0, 0), QRectF(0, 0, 32, 32), 34);
  return pm;
}

QPixmap Teschio() {
  QPixmap pm = NuovaImmagine();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor osso(245, 245, 235);
  const QPen contorno(QColor(40, 40, 40), 1.2);
  // Crossed bones behind the skull: a shaft and two knobs at each end.
  auto osso_ = [&](QPointF a, QPointF b) {
    p.setPen(QPen(QColor(40, 40, 40), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(osso, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(contorno);
    p.setBrush(osso);
    const QPointF d = (b - a) / 14.0;
    const QPointF n(-d.y(), d.x());
    for (QPointF c : {a, b}) {
      p.drawEllipse(c + n * 1.1, 2.4, 2.4);
      p.drawEllipse(c - n * 1.1, 2.4, 2.4);
    }
  };
  osso_(QPointF(4, 20), QPointF(28, 30));
  osso_(QPointF(28, 20), QPointF(4, 30));
  // The skull: cranium, jaw, eye sockets and nose.
  p.setPen(contorno);
  p.setBrush(osso);
  p.drawRoundedRect(QRectF(11, 16, 10, 8), 2, 2);
  p.drawEllipse(QRectF(7, 1, 18, 17));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(11.7, 14, 8.6, 6));
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QRectF(10, 8, 5, 5));
  p.drawEllipse(QRectF(17, 8, 5, 5));
  QPainterPath naso;
  naso.moveTo(16, 13.5);
  naso.lineTo(14.5, 16.5);
  naso.lineTo(17.5, 16.5);
  naso.closeSubpath();
  p.drawPath(naso);
  p.setPen(QPen(QColor(20, 20, 20), 0.9));
  for (double x : {13.5, 16.0, 18.5}) p.drawLine(QPointF(x, 19), QPointF(x, 23.5));
  return pm;
}

// The window icon: a speech bubble holding a blue question mark.
QIcon IconaAvviso() {
  QPixmap pm = NuovaImmagine();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath fumetto;
  fumetto.addRoundedRect(QRectF(1.5, 1.5, 29, 21), 7, 7);
  QPainterPath coda;
  coda.moveTo(8, 20);
  coda.lineTo(6, 30);
  coda.lineTo(16, 21);
  coda.closeSubpath();
  fumetto = fumetto.united(coda);
  p.setPen(QPen(QColor(40, 40, 40), 1.4));
  p.setBrush(Qt::white);
  p.drawPath(fumetto);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  f.setPixelSize(19);
  p.setPen(QColor(0, 60, 200));
  p.setFont(f);
  p.drawText(QRectF(1.5, 1.5, 29, 21), Qt::AlignCenter, QStringLiteral("?"));
  return QIcon(pm);
}

// The mode code's layout: which buttons, which one has the focus, which one Esc presses.
struct Modo {
  bool valido = false;
  int pulsanti = 0;       // 1: "OK" alone (button 2); 2: buttons 1 and 2; 3: all three
  bool annulla2 = false;  // button 2 reads "Annulla"
  int immagine = 0;       // 0 question mark, 1 exclamation mark, 2 skull
  bool casella = false;   // "Non visualizzare questo messaggio"
  int fuoco = 1;
  int esc = 2;
};

Modo ModoDi(int codice) {
  switch (codice) {
    case 100:
    case 102:
      return {true, 2, false, 0, false, 1, 2};
    case 101:
      return {true, 2, true, 0, true, 1, 2};
    case 103:
      return {true, 2, false, 2, false, 1, 2};
    case 104:
      return {true, 2, true, 2, false, 1, 2};
    case 105:
      return {true, 2, true, 1, false, 1, 2};
    case 106:
      return {true, 2, false, 0, false, 2, 2};
    case 112:
      return {true, 1, false, 0, true, 2, 2};
    case 113:
      return {true, 1, false, 0, false, 2, 2};
    case 114:
      return {true, 1, false, 2, false, 2, 2};
    case 120:
      return {true, 3, false, 0, false, 1, 3};
    default:
      return {};
  }
}

}  // namespace

QPointer<Avviso> Avviso::istanza_;

Avviso* Avviso::Istanza(QWidget* proprietario) {
  if (!istanza_) {
    istanza_ = new Avviso(proprietario);
  } else if (proprietario && proprietario != istanza_ && !istanza_->isAncestorOf(proprietario) &&
             istanza_->parentWidget() != proprietario && !istanza_->inMostra_) {
    istanza_->setParent(proprietario, istanza_->windowFlags());
  }
  return istanza_;
}

Avviso* Avviso::Esistente() { return istanza_; }

void Avviso::Scarica() {
  Avviso* d = istanza_;
  if (!d) return;
  if (d->inMostra_) {
    d->close();  // MostraModale discards it once the modal loop has ended
    return;
  }
  d->Form_QueryUnload();
  istanza_ = nullptr;
  delete d;
}

Avviso::Avviso(QWidget* proprietario)
    : QDialog(proprietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Avviso"));
  setModal(true);
  setWindowIcon(IconaAvviso());
  setSizeGripEnabled(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(103, 156, 134));
  setPalette(pal);
  setAutoFillBackground(true);
  setFixedSize(Pixel(LarghezzaDesignTwip - BordoTwip), Pixel(AltezzaClienteTwip));

  const QFont testo = Carattere(9.75);
  for (int i = 0; i < 4; ++i) {
    QLabel* l = new QLabel(this);
    l->setObjectName(QStringLiteral("LabAvviso1_%1").arg(i + 1));
    l->setTextFormat(Qt::PlainText);  // notices are plain text: "<" and "&" show as typed
    l->setAlignment(Qt::AlignCenter);
    l->setFont(testo);
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(lp);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(Twip(120, 360 * i, 0, 240));
    LabAvviso1[i] = l;
  }

  const std::array<int, 3> sinistre{720, 1920, 3120};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("CommAvv_%1").arg(i + 1));
    b->setGeometry(Twip(sinistre[i], 1650, LarghezzaPulsanteTwip, 395));
    b->setAutoDefault(true);  // Enter presses the button that has the focus
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { CommAvv_Click(i + 1); });
    CommAvv[i] = b;
  }
  CommAvv[0]->setText(QStringLiteral("Sì"));
  CommAvv[1]->setText(QStringLiteral("No"));
  CommAvv[2]->setText(QStringLiteral("Annulla"));

  const std::array<QPixmap, 3> immagini{PuntoInterrogativo(), PuntoEsclamativo(), Teschio()};
  for (int i = 0; i < 3; ++i) {
    QLabel* im = new QLabel(this);
    im->setObjectName(QStringLiteral("ImagAvv_%1").arg(i));
    im->setPixmap(immagini[i]);
    im->setGeometry(Twip(120, 1300, 480, 480));
    im->hide();
    ImagAvv[i] = im;
  }

  CheckAvv = new QCheckBox(QStringLiteral("Non visualizzare questo messaggio"), this);
  CheckAvv->setObjectName(QStringLiteral("CheckAvv"));
  CheckAvv->setFont(Carattere(8.25));
  QPalette cp = CheckAvv->palette();
  cp.setColor(QPalette::WindowText, QColor(255, 255, 0));
  CheckAvv->setPalette(cp);
  QRect rc = Twip(680, 2040, 3375, 255);
  // The design box clips the caption in this font; let it grow to the right if it must.
  rc.setWidth(std::max(rc.width(), CheckAvv->sizeHint().width()));
  CheckAvv->setGeometry(rc);
  CheckAvv->hide();

  // Form_Load: remember the pointer and show the arrow.
  if (const QCursor* c = QGuiApplication::overrideCursor()) {
    puntatoreSalvato_ = *c;
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  }
}

Avviso::~Avviso() {
  if (istanza_ == this) istanza_ = nullptr;
}

int Avviso::LarghezzaFinestra(const std::array<int, 4>& larghezzeRighe) {
  int larghezza = 4800;
  for (int w : larghezzeRighe)
    if (w > larghezza) larghezza = w;
  return std::max(larghezza + 240, 5040);
}

int Avviso::LarghezzaRiga(int i) const {
  if (i < 0 || i >= 4) return 0;
  const QLabel* l = LabAvviso1[i];
  return QFontMetrics(l->font()).horizontalAdvance(l->text()) * kTwipPerPixel;
}

void Avviso::PosizionaRiga(int i) {
  const int w = LarghezzaRiga(i);
  QLabel* l = LabAvviso1[i];
  l->setGeometry(Pixel((larghezzaTwip_ - w) / 2), Pixel(360 * i), Pixel(w), Pixel(240));
}

int Avviso::MostraModale() {
  if (inMostra_) return CodiceAvviso == 114 ? 113 : CodiceAvviso;
  const int modo = CodiceAvviso;
  inMostra_ = true;
  scaricato_ = false;
  QPointer<Avviso> vivo = this;
  exec();
  if (!vivo) return modo == 114 ? 113 : modo;  // the owner went away under the dialog
  inMostra_ = false;
  const int risposta = CodiceAvviso;
  if (scaricato_) {
    if (istanza_ == this) istanza_ = nullptr;
    delete this;
  }
  return risposta;
}

void Avviso::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void Avviso::Form_Activate() {
  if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);

  std::array<int, 4> larghezze{};
  for (int i = 0; i < 4; ++i) larghezze[i] = LarghezzaRiga(i);
  larghezzaTwip_ = LarghezzaFinestra(larghezze);
  // Only the width changes: a resize keeps the left edge where it is.
  setFixedSize(Pixel(larghezzaTwip_ - BordoTwip), Pixel(AltezzaClienteTwip));
  for (int i = 0; i < 4; ++i) PosizionaRiga(i);

  CommAvv[0]->setText(QStringLiteral("Sì"));
  CommAvv[1]->setText(QStringLiteral("No"));
  CommAvv[2]->setText(QStringLiteral("Annulla"));

  const Modo m = ModoDi(CodiceAvviso);
  if (!m.valido) return;  // no button: only the close box ends it
  if (CodiceAvviso == 114) {
    CodiceAvviso = 113;
    setWindowTitle(QStringLiteral("Ridotto manomesso:"));
  }
  auto sposta = [this](int indice, int sinistra) {
    QPushButton* b = CommAvv[indice - 1];
    b->move(Pixel(sinistra), b->y());
  };
  const int centro = larghezzaTwip_ / 2 - LarghezzaPulsanteTwip / 2;
  switch (m.pulsanti) {
    case 2:
      sposta(1, 580);
      sposta(2, larghezzaTwip_ - 1600);
      if (m.annulla2) CommAvv[1]->setText(QStringLiteral("Annulla"));
      CommAvv[0]->show();
      CommAvv[1]->show();
      break;
    case 1:
      CommAvv[1]->setText(QStringLiteral("OK"));
      sposta(2, centro);
      CommAvv[1]->show();
      break;
    case 3:
      sposta(1, 580);
      sposta(2, centro);
      sposta(3, larghezzaTwip_ - 1600);
      for (QPushButton* b : CommAvv) b->show();
      break;
  }
  pulsanteAnnulla_ = m.esc;
  CommAvv[m.fuoco - 1]->setFocus(Qt::OtherFocusReason);
  ImagAvv[m.immagine]->show();
  if (m.casella) CheckAvv->show();
}

void Avviso::CommAvv_Click(int indice) {
  CodiceAvviso = indice;
  if (CheckAvv->isChecked()) CodiceAvviso = 10 + indice;
  done(CodiceAvviso);
  Azzera();
}

void Avviso::Azzera() {
  for (QLabel* l : LabAvviso1) l->setText(QStringLiteral(" "));
  for (QPushButton* b : CommAvv) b->hide();
  for (QLabel* im : ImagAvv) im->hide();
  CheckAvv->hide();
  CheckAvv->setChecked(false);
}

void Avviso::Form_QueryUnload() {
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(puntatoreSalvato_.value_or(QCursor(Qt::ArrowCursor)));
}

void Avviso::closeEvent(QCloseEvent* e) {
  // The close box: CodiceAvviso keeps the mode code, and the next use starts from a fresh window.
  Form_QueryUnload();
  scaricato_ = true;
  e->accept();
  if (inMostra_) {
    done(0);
  } else {
    if (istanza_ == this) istanza_ = nullptr;
    deleteLater();
  }
}

void Avviso::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: {
      QPushButton* b = CommAvv[pulsanteAnnulla_ - 1];
      if (b->isVisibleTo(this) && b->isEnabled()) b->click();
      e->accept();
      return;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return:
      // No default button: Enter acts only on the button that has the focus (it takes the key
      // itself before it gets here).
      e->accept();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

void Avviso::reject() {
  // Esc is the Cancel button's and the close box is closeEvent's: nothing else closes the dialog.
}

}  // namespace zef::gui
