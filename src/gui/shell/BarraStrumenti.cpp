/*
 * Builds the main window's toolbar, with icons drawn in code, and lets the user reorder and hide
 * its buttons. The constructor stores an action for each button number in pulsanti_, and
 * ElementoBarra values refer to the actions by that number. A change from the dialog or the
 * context menu goes through Disponi, which rebuilds the bar, and then Bar_Change, which writes the
 * arrangement to an ini file. Painting normally copies a cached background, and mouse movement
 * over the bar or its buttons clears leftover override cursors.
 */
#include "gui/shell/BarraStrumenti.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>

#include "core/state/Stato.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/PersonalizzaBarra.h"

namespace zef {

// The position is the button number used in pulsanti_ and in ElementoBarra: Nuovo is 1, Chiudi is
// 25. Entry 0 is a filler, as the loops start at 1, and the order of the rest is the starting
// arrangement of the bar.
const std::array<ChiaveComando, 26> kVociBarra = {
    comando::Separatore,     comando::Nuovo,
    comando::Apri,           comando::Salva,
    comando::Separatore,     comando::ColonneVideo,
    comando::Torta,          comando::ConfrontoStema,
    comando::Probabilita,    comando::DistVincite,
    comando::Spoglio,        comando::Separatore,
    comando::Sequele1,       comando::Cruciverba,
    comando::CedolinaConDis, comando::Ridotti,
    comando::StampaSchedine, comando::StampaTabulato,
    comando::Archivio,       comando::Separatore,
    comando::SoloCalcolo,    comando::SviluppaLeColonne,
    comando::Statistiches,   comando::Quote,
    comando::Collegamen,     comando::Chiudi,
};

// Gives the button's tooltip without its surrounding spaces; a number out of range or a command
// with no definition gives an empty string.
QString NomeInBarra(int indice) {
  if (indice < 1 || indice > BarraStrumenti::NumeroPulsanti) return {};
  const DefinizioneComando* d = TrovaDefinizione(kVociBarra[indice]);
  return d ? QString::fromUtf8(d->suggerimento).trimmed() : QString();
}

namespace {

// --- pictures, drawn on a 24 x 24 grid ---

void Foglio(QPainter& g, const QRectF& r) {
  // The top right corner is cut 5 units in, and the two lines drawn after the outline show it
  // folded over. The outline uses the caller's pen.
  QPainterPath p;
  p.moveTo(r.left(), r.top());
  p.lineTo(r.right() - 5, r.top());
  p.lineTo(r.right(), r.top() + 5);
  p.lineTo(r.right(), r.bottom());
  p.lineTo(r.left(), r.bottom());
  p.closeSubpath();
  g.setBrush(Qt::white);
  g.drawPath(p);
  g.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
  g.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// The paper comes first and the body covers its lower edge, since later shapes hide earlier ones.
// It returns with no pen set, so a caller drawing more lines must set one.
void Stampante(QPainter& g, const QColor& carta, bool tabulato) {
  g.setBrush(carta);
  g.drawRect(QRectF(6.5, 2.5, 11, 9));
  g.setPen(QPen(QColor(90, 90, 90), 1));
  for (double y = 5; y <= 9; y += 2) g.drawLine(QPointF(8.5, y), QPointF(15.5, y));
  if (tabulato)
    for (double y = 4; y <= 10; y += 3) {
      g.drawPoint(QPointF(7.5, y));
      g.drawPoint(QPointF(16.5, y));
    }
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(QColor(170, 170, 170));
  g.drawRoundedRect(QRectF(2.5, 10.5, 19, 8), 1.5, 1.5);
  g.setBrush(QColor(90, 90, 90));
  g.drawRect(QRectF(5.5, 16.5, 13, 4));
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 200, 0));
  g.drawEllipse(QPointF(18.5, 13.5), 1.2, 1.2);
}

// Draws in a 24 by 24 space and leaves the scaling to the caller. Coordinates ending in .5 centre
// a one-unit pen on a row of pixels at the base size, which keeps straight lines sharp. A key not
// listed draws nothing, and the icon stays transparent.
void DisegnaIcona(QPainter& g, const QString& k) {
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 1));
  if (k == QLatin1String("Nuovo")) {
    Foglio(g, QRectF(5.5, 2.5, 13, 19));
  } else if (k == QLatin1String("Apri")) {
    g.setBrush(QColor(230, 190, 60));
    g.drawRect(QRectF(2.5, 6.5, 17, 13));
    g.drawRect(QRectF(2.5, 4.5, 7, 2));
    g.setBrush(QColor(250, 220, 110));
    QPolygonF aletta({{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}});
    g.drawPolygon(aletta);
  } else if (k == QLatin1String("Salva")) {
    g.setBrush(QColor(40, 70, 160));
    g.drawRect(QRectF(3.5, 3.5, 17, 17));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(6.5, 3.5, 11, 7));
    g.setBrush(QColor(190, 190, 190));
    g.drawRect(QRectF(7.5, 14.5, 9, 6));
  } else if (k == QLatin1String("ColonneVideo")) {
    g.setBrush(QColor(60, 60, 60));
    g.drawRoundedRect(QRectF(2.5, 3.5, 19, 14), 1.5, 1.5);
    g.setBrush(QColor(220, 240, 255));
    g.drawRect(QRectF(4.5, 5.5, 15, 10));
    g.setPen(QPen(QColor(200, 0, 0), 1));
    for (double y = 7.5; y <= 13.5; y += 2) g.drawLine(QPointF(6, y), QPointF(18, y));
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(120, 120, 120));
    g.drawRect(QRectF(8.5, 18.5, 7, 2));
  } else if (k == QLatin1String("Torta")) {
    const QRectF r(3.5, 3.5, 17, 17);
    g.setBrush(QColor(220, 40, 40));
    // Qt takes angles in sixteenths of a degree, counterclockwise from three o'clock. The slices
    // join up: 90 + 150 = 240, 240 + 130 = 370, which is 10, and 10 + 80 = 90.
    g.drawPie(r, 90 * 16, 150 * 16);
    g.setBrush(QColor(40, 160, 40));
    g.drawPie(r, 240 * 16, 130 * 16);
    g.setBrush(QColor(240, 210, 40));
    g.drawPie(r, 10 * 16, 80 * 16);
  } else if (k == QLatin1String("ConfrontoStema")) {
    Foglio(g, QRectF(2.5, 2.5, 10, 14));
    Foglio(g, QRectF(11.5, 7.5, 10, 14));
    g.setPen(QPen(QColor(0, 90, 200), 1.5));
    g.drawLine(QPointF(5, 20), QPointF(10, 20));
    g.drawLine(QPointF(14, 4), QPointF(19, 4));
  } else if (k == QLatin1String("Probabilita")) {
    g.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 20.5));
    g.drawLine(QPointF(3.5, 20.5), QPointF(21.5, 20.5));
    g.setPen(QPen(QColor(200, 0, 0), 2));
    g.drawPolyline(QPolygonF({{5, 18}, {9, 14}, {13, 15}, {17, 8}, {21, 4}}));
  } else if (k == QLatin1String("DistVincite")) {
    g.drawLine(QPointF(2.5, 20.5), QPointF(21.5, 20.5));
    const QColor colori[] = {QColor(40, 90, 200), QColor(40, 160, 40), QColor(240, 190, 40),
                             QColor(220, 40, 40)};
    const double alti[] = {6, 12, 16, 9};
    for (int i = 0; i < 4; ++i) {
      g.setBrush(colori[i]);
      g.drawRect(QRectF(3.5 + i * 4.5, 20.5 - alti[i], 3.5, alti[i]));
    }
  } else if (k == QLatin1String("Spoglio")) {
    g.setBrush(QColor(255, 250, 220));
    g.drawRect(QRectF(3.5, 2.5, 15, 19));
    g.setPen(QPen(QColor(200, 0, 0), 1));
    for (double y = 5.5; y <= 17.5; y += 3)
      for (double x = 5.5; x <= 15.5; x += 3) g.drawPoint(QPointF(x, y));
    g.setPen(QPen(QColor(0, 150, 0), 2.5));
    g.drawPolyline(QPolygonF({{9, 13}, {13, 18}, {22, 6}}));
  } else if (k == QLatin1String("Sequele1")) {
    g.setBrush(QColor(255, 255, 200));
    g.drawRect(QRectF(3.5, 3.5, 17, 17));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(QColor(0, 0, 160));
    g.drawText(QRectF(3.5, 3.5, 17, 17), Qt::AlignCenter, QStringLiteral("1"));
  } else if (k == QLatin1String("Cruciverba")) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        // Counting the cells row by row from 0, the black ones are 1, 6 and 11, which form a
        // diagonal.
        g.setBrush(((r * 4 + c) % 5 == 1) ? QColor(Qt::black) : QColor(Qt::white));
        g.drawRect(QRectF(3.5 + c * 4.25, 3.5 + r * 4.25, 4.25, 4.25));
      }
  } else if (k == QLatin1String("CedolinaConDis")) {
    const QColor colori[] = {QColor(220, 40, 40), QColor(240, 190, 40), QColor(40, 160, 40),
                             QColor(40, 90, 200)};
    for (int i = 0; i < 4; ++i) {
      g.setBrush(colori[i]);
      // Each band is 5 wider than the one above and centred on 12: the widths are 4, 9, 14 and 19,
      // so the last one runs from 2.5 to 21.5.
      const double w = 4 + i * 5;
      g.drawRect(QRectF(12 - w / 2, 3.5 + i * 4.5, w, 4.5));
    }
  } else if (k == QLatin1String("Ridotti")) {
    g.setBrush(QColor(200, 220, 255));
    g.drawRect(QRectF(6.5, 2.5, 14, 16));
    g.setBrush(QColor(230, 240, 255));
    g.drawRect(QRectF(3.5, 5.5, 14, 16));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(QColor(160, 0, 0));
    g.drawText(QRectF(3.5, 5.5, 14, 16), Qt::AlignCenter, QStringLiteral("R"));
  } else if (k == QLatin1String("StampaSchedine")) {
    Stampante(g, QColor(255, 240, 200), false);
  } else if (k == QLatin1String("StampaTabulato")) {
    Stampante(g, QColor(220, 255, 220), true);
  } else if (k == QLatin1String("Archivio")) {
    g.setBrush(QColor(150, 110, 60));
    g.drawRect(QRectF(4.5, 2.5, 15, 19));
    g.setBrush(QColor(200, 160, 100));
    for (int i = 0; i < 3; ++i) {
      g.drawRect(QRectF(6.5, 4.5 + i * 6, 11, 4));
      g.drawLine(QPointF(10.5, 6.5 + i * 6), QPointF(13.5, 6.5 + i * 6));
    }
  } else if (k == QLatin1String("SoloCalcolo")) {
    g.setBrush(QColor(200, 200, 200));
    g.drawRoundedRect(QRectF(4.5, 2.5, 15, 19), 2, 2);
    g.setBrush(QColor(190, 230, 190));
    g.drawRect(QRectF(6.5, 4.5, 11, 4));
    g.setBrush(QColor(90, 90, 90));
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) g.drawRect(QRectF(6.5 + c * 4, 10.5 + r * 3.5, 2.5, 2));
  } else if (k == QLatin1String("SviluppaLeColonne")) {
    g.setBrush(Qt::white);
    g.drawRect(QRectF(2.5, 2.5, 10, 19));
    g.setPen(QPen(QColor(90, 90, 90), 1));
    for (double y = 5.5; y <= 18.5; y += 3) g.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(0, 170, 0));
    g.drawPolygon(QPolygonF({{12.5, 6.5}, {22.5, 12}, {12.5, 17.5}}));
  } else if (k == QLatin1String("Statistiches")) {
    g.setBrush(QColor(255, 255, 200));
    g.drawRect(QRectF(3.5, 3.5, 17, 17));
    g.setPen(QPen(QColor(0, 0, 160), 2));
    g.drawPolyline(QPolygonF({{16, 7}, {8, 7}, {12.5, 12}, {8, 17}, {16, 17}}));
  } else if (k == QLatin1String("Quote")) {
    const QRectF r(3.5, 3.5, 17, 17);
    g.setBrush(QColor(240, 200, 60));
    g.drawEllipse(r);
    g.drawLine(QPointF(12, 3.5), QPointF(12, 20.5));
    g.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
  } else if (k == QLatin1String("Collegamen")) {
    const QRectF r(3.5, 3.5, 17, 17);
    g.setBrush(QColor(120, 180, 240));
    g.drawEllipse(r);
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(8, 3.5, 8, 17));
    g.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
    g.drawLine(QPointF(5, 7.5), QPointF(19, 7.5));
    g.drawLine(QPointF(5, 16.5), QPointF(19, 16.5));
  } else if (k == QLatin1String("Chiudi")) {
    g.setBrush(QColor(200, 30, 30));
    g.drawEllipse(QRectF(3.5, 3.5, 17, 17));
    g.setPen(QPen(Qt::white, 2.5));
    g.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    g.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
  }
}

}  // namespace

QIcon IconaBarra(const QString& chiave) {
  QIcon icona;
  // The larger picture is drawn again at twice the scale, not enlarged from the small one, so
  // QIcon has sharp pixels for high-density screens.
  for (int lato : {24, 48}) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.scale(lato / 24.0, lato / 24.0);
    DisegnaIcona(g, chiave);
    g.end();
    icona.addPixmap(pm);
  }
  return icona;
}

BarraStrumenti::BarraStrumenti(KVZZefiranto& principale)
    : QToolBar(QStringLiteral("Bar"), &principale), p_(principale) {
  setObjectName(QStringLiteral("Bar"));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(24, 24));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setCursor(Qt::ArrowCursor);
  setMouseTracking(true);
  for (int i = 1; i <= NumeroPulsanti; ++i) {
    QAction* a = principale.Comandi().Vista(kVociBarra[i], this);
    // Without an action from Vista the slot gets a separator. It is filled either way, and the
    // other methods rely on pulsanti_ having no null from 1 to NumeroPulsanti.
    if (!a) {
      a = new QAction(this);
      a->setSeparator(true);
    } else {
      a->setIcon(IconaBarra(QString::fromLatin1(kVociBarra[i].testo)));
    }
    pulsanti_[i] = a;
  }
  std::vector<ElementoBarra> iniziale;
  for (int i = 1; i <= NumeroPulsanti; ++i) iniziale.push_back({i, true});
  Disponi(iniziale);
  // Kept in a callable member, so Personalizza does not depend on the dialog itself. It returns
  // true only when the dialog is accepted, and changes d only then.
  MostraPersonalizza = [this](std::vector<ElementoBarra>& d) {
    PersonalizzaBarra dialogo(d, this);
    if (dialogo.exec() != QDialog::Accepted) return false;
    d = dialogo.Disposizione();
    return true;
  };
}

QAction* BarraStrumenti::Pulsante(int indice) const {
  if (indice < 1 || indice > NumeroPulsanti) return nullptr;
  return pulsanti_[indice];
}

QAction* BarraStrumenti::Pulsante(const QString& chiave) const {
  for (int i = 1; i <= NumeroPulsanti; ++i)
    if (!pulsanti_[i]->isSeparator() && pulsanti_[i]->data().toString() == chiave)
      return pulsanti_[i];
  return nullptr;
}

void BarraStrumenti::Aggiorna() {
  const Stato& s = p_.stato();
  // Locked while either flag is set. The flags are read only when this is called, so a change to
  // them shows on the bar at the next call.
  setEnabled(!s.calcolo.BarraStrumentiBloccata && !s.sistemi.OperazioneColonneInCorso);
}

void BarraStrumenti::paintEvent(QPaintEvent* e) {
  // Opened over the window to show the buttons that do not fit, the bar is drawn otherwise.
  const auto* altri = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
  if (isWindow() || (altri && altri->isVisible())) {
    QToolBar::paintEvent(e);
    return;
  }
  // The style's bevel, long lines blended one pixel at a time, costs more than all the buttons
  // on it, and a run's lock and unlock repaint the whole bar: it is drawn as the bar draws it,
  // once for each size, palette and state, and copied after. The locked bar is drawn with the
  // enabled one, so that a run's lock finds it ready.
  QStyleOptionToolBar opzione;
  initStyleOption(&opzione);
  if (opzione.state & QStyle::State_Enabled) {
    // State and colour group are changed together because both are part of the cache key: with
    // only one changed, the picture prepared here would not be the one a disabled bar asks for.
    QStyleOptionToolBar bloccata = opzione;
    bloccata.state &= ~QStyle::State_Enabled;
    bloccata.palette.setCurrentColorGroup(QPalette::Disabled);
    SfondoPer(bloccata);
  }
  const QPixmap sfondo = SfondoPer(opzione);  // a shared copy: the list may move
  QPainter g(this);                           // clipped to what is to be repainted
  g.drawPixmap(0, 0, sfondo);
}

// Returns the background from the cache, or draws and stores it. The reference points into
// sfondi_, so a later call, which may erase or append, can invalidate it.
const QPixmap& BarraStrumenti::SfondoPer(const QStyleOptionToolBar& opzione) {
  const qreal scala = devicePixelRatio();
  // The key joins what the drawing depends on: size, palette, colour group, state, pixel ratio and
  // style. A new dependence must be added here, or an outdated picture would be reused.
  const QString chiave = QStringLiteral("%1x%2 %3 %4 %5 %6 %7")
                             .arg(opzione.rect.width())
                             .arg(opzione.rect.height())
                             .arg(opzione.palette.cacheKey())
                             .arg(static_cast<int>(opzione.palette.currentColorGroup()))
                             .arg(static_cast<unsigned>(opzione.state))
                             .arg(scala)
                             .arg(style()->name());
  auto it = std::find_if(sfondi_.begin(), sfondi_.end(),
                         [&](const Sfondo& s) { return s.chiave == chiave; });
  if (it != sfondi_.end()) return it->immagine;
  // The pixmap is sized in device pixels, then told its ratio so that drawing stays in logical
  // units: 800 by 30 at a ratio of 2 is 1600 by 60 pixels.
  QPixmap immagine(opzione.rect.size() * scala);
  immagine.setDevicePixelRatio(scala);
  immagine.fill(opzione.palette.color(QPalette::Window));
  QPainter g(&immagine);
  style()->drawControl(QStyle::CE_ToolBar, &opzione, &g, this);
  QStyleOptionToolBar maniglia = opzione;
  maniglia.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &opzione, this);
  if (maniglia.rect.isValid())
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &maniglia, &g, this);
  g.end();
  // Enabled and locked, with and without the pointer over it, and a size or two: more means the
  // bar is being resized.
  if (sfondi_.size() >= 8) sfondi_.erase(sfondi_.begin());
  sfondi_.push_back({chiave, immagine});
  return sfondi_.back().immagine;
}

std::vector<ElementoBarra> BarraStrumenti::Disposizione() const { return disposizione_; }

// Turns the list into a complete arrangement, with each button exactly once. Numbers out of range
// and repeats are dropped, the first occurrence winning, and buttons left out go to the end
// hidden, in order of number. For example, 3 shown, 3 hidden, 1 shown becomes 3 and 1 shown, then
// 2, 4 and the rest hidden.
void BarraStrumenti::Disponi(const std::vector<ElementoBarra>& disposizione) {
  std::array<bool, NumeroPulsanti + 1> visto{};
  std::vector<ElementoBarra> d;
  for (const ElementoBarra& e : disposizione) {
    if (e.indice < 1 || e.indice > NumeroPulsanti || visto[e.indice]) continue;
    visto[e.indice] = true;
    d.push_back(e);
  }
  for (int i = 1; i <= NumeroPulsanti; ++i)
    if (!visto[i]) d.push_back({i, false});
  // QToolBar::clear detaches the actions without deleting them, so those in pulsanti_ can be added
  // again in the new order.
  clear();
  for (const ElementoBarra& e : d) {
    QAction* a = pulsanti_[e.indice];
    a->setVisible(e.visibile);
    addAction(a);
    // The bar makes new button widgets when actions are added, so tracking and the filter have to
    // be set again on each rebuild.
    if (QWidget* w = widgetForAction(a)) {
      // Moves without a button pressed reach the filter only with tracking on.
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
  // Stored only now, so that a caller may pass disposizione_ itself as the argument.
  disposizione_ = std::move(d);
}

// Writes the arrangement as command keys separated by commas, with ! before a hidden one and | for
// an entry whose key is empty. Nuovo shown and Apri hidden give Nuovo,!Apri as text.
QString BarraStrumenti::TestoDisposizione(const std::vector<ElementoBarra>& d) {
  QStringList parti;
  for (const ElementoBarra& e : d) {
    if (e.indice < 1 || e.indice > NumeroPulsanti) continue;
    QString k = QString::fromLatin1(kVociBarra[e.indice].testo);
    if (k.isEmpty()) k = QStringLiteral("|");
    parti << (e.visibile ? k : QStringLiteral("!") + k);
  }
  return parti.join(QLatin1Char(','));
}

QString BarraStrumenti::FileImpostazioni() const {
  return QString::fromStdString(p_.stato().dati.Percorso("garv/barkvz.ini").string());
}

void BarraStrumenti::Bar_Change() {
  // Kept for the user's reference as the registry key held it; nothing reads it back at start.
  QSettings impostazioni(FileImpostazioni(), QSettings::IniFormat);
  impostazioni.beginGroup(QLatin1String(kGruppo));
  impostazioni.setValue(QLatin1String(kValore), TestoDisposizione(disposizione_));
  impostazioni.endGroup();
  impostazioni.sync();
}

// The callback works on a copy, so cancelling, or having no callback set, leaves both the bar and
// the ini file as they were.
void BarraStrumenti::Personalizza() {
  std::vector<ElementoBarra> d = disposizione_;
  if (!MostraPersonalizza || !MostraPersonalizza(d)) return;
  Disponi(d);
  Bar_Change();
}

void BarraStrumenti::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  QAction* personalizza = menu.addAction(QStringLiteral("Personalizza barra degli strumenti..."));
  menu.addSeparator();
  // Show or hide one button straight from here.
  for (const ElementoBarra& el : disposizione_) {
    QAction* p = pulsanti_[el.indice];
    if (p->isSeparator()) continue;
    QAction* voce = menu.addAction(p->icon(), NomeInBarra(el.indice));
    voce->setCheckable(true);
    voce->setChecked(el.visibile);
    voce->setData(el.indice);
  }
  QAction* scelta = menu.exec(e->globalPos());
  e->accept();
  if (!scelta) return;
  if (scelta == personalizza) {
    Personalizza();
    return;
  }
  std::vector<ElementoBarra> d = disposizione_;
  // Qt has already toggled the entry when exec returns, so isChecked is the new visibility. The
  // entry belongs to menu, which is still alive here.
  for (ElementoBarra& el : d)
    if (el.indice == scelta->data().toInt()) el.visibile = scelta->isChecked();
  Disponi(d);
  Bar_Change();
}

// Override cursors form a stack, so the loop removes every one, including the wait cursor of an
// operation still going on. The code that set it may still restore it later, since restoring an
// empty stack does nothing.
void BarraStrumenti::Bar_MouseMove() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Sees the events of the button widgets on which Disponi installed it, and does not consume them
// for the cursor's sake, so the buttons work as usual.
bool BarraStrumenti::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) Bar_MouseMove();
  return QToolBar::eventFilter(o, e);
}

// The filter is not installed on the bar itself, so this covers the pointer between the buttons.
bool BarraStrumenti::event(QEvent* e) {
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) Bar_MouseMove();
  return QToolBar::event(e);
}

}  // namespace zef
