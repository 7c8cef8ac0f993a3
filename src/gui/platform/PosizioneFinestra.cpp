#include "gui/platform/PosizioneFinestra.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/state/Stato.h"
#include "gui/platform/Shell.h"

namespace zef {
namespace {
constexpr int kCoppie = static_cast<int>(std::tuple_size_v<decltype(Stato::PosizioniFinestre)>);
bool IndiceValido(int indice) { return indice >= 0 && indice + 1 < kCoppie; }

QWidget* FinestraPrincipale(const QWidget& esclusa) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &esclusa && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

// A window of its own, not the main window nor a menu, tip or splash.
bool FinestraPropria(const QWidget& w) {
  if (!w.isWindow() || qobject_cast<const QMainWindow*>(&w)) return false;
  const Qt::WindowType tipo = w.windowType();
  return tipo == Qt::Window || tipo == Qt::Dialog;
}

bool DaCentrare(const QWidget& w) {
  if (!w.isWindow() || w.testAttribute(Qt::WA_Moved) || qobject_cast<const QMainWindow*>(&w))
    return false;
  const Qt::WindowType tipo = w.windowType();
  if (tipo != Qt::Window && tipo != Qt::Dialog) return false;  // menus, tips, splash
  // QDialog::showEvent centres an owned dialog on its owner after it has taken its final size;
  // a menu is no owner to centre on: it has closed by then, and a long one reaches the screen's
  // edge, where Qt puts the dialog.
  if (!qobject_cast<const QDialog*>(&w) || !w.parentWidget()) return true;
  return w.parentWidget()->window()->windowType() == Qt::Popup;
}

class PosizionatoreFinestre : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The window manager moves a window as it frames it, or has framed it by the time it
    // activates it: the frame it put around this one it puts around the next, which is fitted
    // with it before it is shown.
    if ((e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) && o->isWidgetType() &&
        static_cast<QWidget*>(o)->isWindow())
      CorniceFinestra(*static_cast<QWidget*>(o));
    // The show event comes before the window is mapped: it opens where it is put here.
    if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (DaCentrare(*w)) CentraSullaPrincipale(*w);
      // Whatever its place, stored or centred, and its size, a window opens on the screen:
      // once shown, when its place and size are final.
      if (FinestraPropria(*w))
        QTimer::singleShot(0, w, [w] {
          if (w->isVisible()) TieniNelloSchermo(*w);
        });
    }
    return false;
  }
};

QMargins Margini(const QWidget& f) {
  const QRect g = f.geometry(), c = f.frameGeometry();
  return QMargins(g.left() - c.left(), g.top() - c.top(), c.right() - g.right(),
                  c.bottom() - g.bottom());
}

QMargins Massimo(const QMargins& a, const QMargins& b) {
  return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()),
                  std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
}

// The last frame seen around a window of its own shown normal: what the window manager puts
// around the next one.
QMargins& CorniceVista() {
  static QMargins m;
  return m;
}

bool ConCornice(const QWidget& w) {
  const Qt::WindowType tipo = w.windowType();
  return (tipo == Qt::Window || tipo == Qt::Dialog) && !(w.windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace

QMargins CorniceFinestra(const QWidget& w) {
  if (!w.isWindow() || !ConCornice(w)) return {};
  // Known once the window manager has framed the window, a little after it is mapped.
  const QMargins propria = Margini(w);
  if (!propria.isNull()) {
    if (w.windowState() == Qt::WindowNoState) CorniceVista() = propria;
    return propria;
  }
  if (!CorniceVista().isNull()) return CorniceVista();
  // None seen yet: a title bar and a border as the style draws them, no smaller than the
  // main window's (shown maximized it has its title bar but no border).
  const QStyle* stile = w.style();
  const int bordo = stile->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &w);
  QMargins stima(bordo, stile->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w) + bordo, bordo,
                 bordo);
  if (const QWidget* principale = FinestraPrincipale(w))
    stima = Massimo(stima, Margini(*principale));
  return stima;
}

namespace {

constexpr const char* kChiaveScorrimento = "zefContenutoScorrevole";
// The frame a window was last fitted with, and the size it asked for when the screen had less.
constexpr const char* kChiaveCornice = "zefCorniceAdattata";
constexpr const char* kChiaveVoluta = "zefDimensioneVoluta";

// A scroll area that asks for the whole of its contents, so that a window that fits itself to
// them (adjustSize) still takes all the room it may have.
class ScorrimentoFinestra : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return widget()
               ->sizeHint()
               .expandedTo(widget()->minimumSizeHint())
               .expandedTo(widget()->minimumSize()) +
           QSize(2 * frameWidth() + barra, 2 * frameWidth() + barra);
  }
};

QScrollArea* NuovoScorrimento(QWidget* contenuto, QWidget* finestra) {
  auto* scorrimento = new ScorrimentoFinestra(finestra);
  scorrimento->setObjectName(QStringLiteral("ScorrimentoFinestra"));
  scorrimento->setFrameShape(QFrame::NoFrame);
  scorrimento->setWidgetResizable(true);
  scorrimento->setWidget(contenuto);
  return scorrimento;
}

constexpr const char* kChiaveSenzaLayout = "zefContenutoSenzaLayout";

// Moves the window's contents into a scroll area that fills the window: the layout and its
// widgets, or, for a window that places its controls itself, every control where it stands.
void AvvolgiInScorrimento(QWidget& finestra) {
  QLayout* vecchio = finestra.layout();
  if (finestra.property(kChiaveScorrimento).toBool()) return;
  auto* contenuto = new QWidget;
  if (vecchio) {
    contenuto->setLayout(vecchio);  // takes the layout and its widgets off the window
  } else {
    contenuto->setMinimumSize(finestra.size().expandedTo(
        QSize(finestra.childrenRect().right() + 1, finestra.childrenRect().bottom() + 1)));
    for (QWidget* c : finestra.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->isWindow()) continue;
      const bool visibile = !c->isHidden();
      c->setParent(contenuto);  // keeps its place
      if (visibile) c->show();
    }
    finestra.setProperty(kChiaveSenzaLayout, true);
  }
  auto* scorrimento = NuovoScorrimento(contenuto, &finestra);
  auto* l = new QVBoxLayout(&finestra);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(scorrimento);
  scorrimento->show();  // a child made after its window was shown stays hidden otherwise
  finestra.setProperty(kChiaveScorrimento, true);
  finestra.setMinimumSize(0, 0);
  l->activate();
}

}  // namespace

namespace {

bool SulloSchermo(const QScreen* schermo, int sinistraTwips, int altoTwips) {
  const QSize dim = schermo ? schermo->size() : QSize(1024, 768);
  return dim.width() * kTwipPerPixel - 1500 > sinistraTwips &&
         dim.height() * kTwipPerPixel - 2000 > altoTwips;
}

// A window of its own keeps its place from the corner of its screen, so that it opens on the
// screen of the window it belongs to; a window of the work area from the area's corner.
const QScreen* SchermoDelPosto(const QWidget& finestra, bool perRipristino) {
  if (qobject_cast<const QMdiSubWindow*>(&finestra) || !finestra.isWindow()) return nullptr;
  if (!perRipristino) return finestra.screen();
  const QWidget* base =
      finestra.parentWidget() ? finestra.parentWidget()->window() : FinestraPrincipale(finestra);
  return base ? base->screen() : QGuiApplication::primaryScreen();
}

QPoint Origine(const QScreen* schermo) {
  return schermo ? schermo->geometry().topLeft() : QPoint();
}

}  // namespace

void RipristinaPosizione(QWidget& finestra, const Stato& s, int indice) {
  if (!IndiceValido(indice)) return;
  const int x = s.PosizioniFinestre[indice], y = s.PosizioniFinestre[indice + 1];
  const QScreen* schermo = SchermoDelPosto(finestra, true);
  if ((x == 0 && y == 0) ||
      !SulloSchermo(schermo ? schermo : QGuiApplication::primaryScreen(), x, y))
    return;
  // The place is the client area's: where move() puts the frame of a window not yet mapped
  // depends on whether the window manager's frame is known by then, setGeometry() does not.
  // Setting the size marks it as chosen, which would stop the window taking its own at showing.
  const bool ridimensionata = finestra.testAttribute(Qt::WA_Resized);
  finestra.setGeometry(QRect(QPoint(Pixel(x), Pixel(y)) + Origine(schermo), finestra.size()));
  finestra.setAttribute(Qt::WA_Resized, ridimensionata);
}

void MemorizzaPosizione(const QWidget& finestra, Stato& s, int indice, int larghezzaMinima) {
  if (!IndiceValido(indice)) return;
  const QScreen* schermo = SchermoDelPosto(finestra, false);
  const QPoint g = finestra.geometry().topLeft() - Origine(schermo);
  const int x = g.x() * kTwipPerPixel, y = g.y() * kTwipPerPixel;
  if (finestra.width() * kTwipPerPixel <= larghezzaMinima ||
      !SulloSchermo(schermo ? schermo : QGuiApplication::primaryScreen(), x, y))
    return;
  MemorizzaPosizioneFinestra(s, indice, x, y);
}

void CentraSullaPrincipale(QWidget& finestra) {
  const QWidget* principale = FinestraPrincipale(finestra);
  QScreen* schermo = principale ? principale->screen() : finestra.screen();
  if (!schermo) schermo = QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect area = schermo->availableGeometry();
  const QRect base = principale ? principale->geometry() : area;
  // move() places the frame, which is known once the window has been mapped.
  const QMargins c = CorniceFinestra(finestra);
  const QPoint cornice(c.left(), c.top());
  const QRect dentro = area - c;  // where the client area may lie
  QRect g(QPoint(0, 0), finestra.size());
  g.moveCenter(base.center());
  g.moveLeft(
      std::clamp(g.left(), dentro.left(), std::max(dentro.left(), dentro.right() + 1 - g.width())));
  g.moveTop(
      std::clamp(g.top(), dentro.top(), std::max(dentro.top(), dentro.bottom() + 1 - g.height())));
  finestra.move(g.topLeft() - cornice);
}

namespace {

QScreen* SchermoDellaFinestra(const QWidget& finestra) {
  // A window not shown yet opens on its owner's screen.
  if (!finestra.isVisible() && finestra.parentWidget())
    if (QScreen* s = finestra.parentWidget()->window()->screen()) return s;
  // A window grows right and down from its corner: the screen is the one its corner is on.
  const QRect cornice = finestra.frameGeometry();
  if (QScreen* s = QGuiApplication::screenAt(cornice.topLeft())) return s;
  QScreen* migliore = nullptr;
  int massimo = 0;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect i = s->geometry().intersected(cornice);
    if (i.width() * i.height() > massimo) {
      massimo = i.width() * i.height();
      migliore = s;
    }
  }
  return migliore ? migliore : finestra.screen();
}

// Cambio: after a change of the window's size; ComeIlContenuto: the window has just fitted
// itself to its contents, and once they scroll Qt's fitting stops at two thirds of the screen,
// so the size of the contents is taken again here; NuovaCornice: the window manager has framed
// the window with a frame other than the one it was fitted with.
enum class Adattamento { Cambio, ComeIlContenuto, NuovaCornice };
void AdattaAlloSchermo(QWidget& finestra, Adattamento modo);

// Fits the window again after each change of its size or each showing, once the change is done.
class GuardiaSchermo : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QWidget*>(o);
    // The window manager frames a window a little after it is mapped, moving it as it does or
    // before it activates it: a frame other than the one the window was fitted with fits it again.
    // A window the user moves keeps its place.
    const bool cornice = (e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) &&
                         w->isWindow() && w->windowState() == Qt::WindowNoState &&
                         w->property(kChiaveCornice).value<QMargins>() != CorniceFinestra(*w);
    nuovaCornice_ = nuovaCornice_ || cornice;
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show || cornice) && !inAttesa_) {
      inAttesa_ = true;
      QPointer<QWidget> p = w;
      QTimer::singleShot(0, this, [this, p] {
        inAttesa_ = false;
        const bool nuova = std::exchange(nuovaCornice_, false);
        if (p && p->isVisible())
          AdattaAlloSchermo(*p, nuova ? Adattamento::NuovaCornice : Adattamento::Cambio);
      });
    }
    return false;
  }

 private:
  bool inAttesa_ = false;
  bool nuovaCornice_ = false;
};

// A window of the main window's work area: kept inside the part of the area that is on the
// screen; when its contents cannot shrink that far they go into a scroll area.
// The part of the work area holding the window that is on the screen; empty while the area is
// not shown.
QRect SpazioDellArea(const QMdiSubWindow& finestra) {
  const QWidget* area = finestra.parentWidget();
  if (!area || !area->isVisible()) return {};
  QRect spazio = area->rect();
  if (QScreen* schermo = area->screen()) {
    const QRect a = schermo->availableGeometry();
    spazio &= QRect(area->mapFromGlobal(a.topLeft()), a.size());
  }
  return spazio;
}

// Lets a window of the work area grow smaller than its contents: they go into a scroll area.
void ScorriSottofinestra(QMdiSubWindow& finestra) {
  if (!finestra.property(kChiaveScorrimento).toBool() && finestra.widget()) {
    QWidget* contenuto = finestra.widget();
    finestra.setWidget(nullptr);  // gives the contents back without deleting them
    finestra.setWidget(NuovoScorrimento(contenuto, nullptr));
    contenuto->show();
    finestra.setProperty(kChiaveScorrimento, true);
  }
  finestra.setMinimumSize(0, 0);
}

// riprendi: the area has grown, and a window made smaller for it, or smaller than its contents,
// takes again what it asked for and what they need.
void AdattaAllArea(QMdiSubWindow& finestra, bool riprendi = false) {
  const QRect spazio = SpazioDellArea(finestra);
  if (spazio.isEmpty()) return;
  QSize dimensione = finestra.size();
  if (riprendi)
    dimensione = dimensione.expandedTo(finestra.property(kChiaveVoluta).toSize())
                     .expandedTo(finestra.sizeHint());
  QSize posto = dimensione.boundedTo(spazio.size());
  if (posto != dimensione) {
    // Kept whole: where its contents cannot shrink that far they scroll, never squeezed below
    // what they need nor cut. A window that sets its own minimum says how far that is.
    const QSize minimo =
        finestra.minimumSize().isNull() ? finestra.minimumSizeHint() : finestra.minimumSize();
    if (minimo.width() > posto.width() || minimo.height() > posto.height()) {
      const bool nuovo = !finestra.property(kChiaveScorrimento).toBool();
      ScorriSottofinestra(finestra);
      // Room for the scroll bar, so that only the direction that does not fit scrolls.
      if (nuovo) {
        const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (minimo.height() > posto.height()) dimensione.rwidth() += barra;
        if (minimo.width() > posto.width()) dimensione.rheight() += barra;
        posto = dimensione.boundedTo(spazio.size());
      }
    }
    finestra.setProperty(kChiaveVoluta,
                         dimensione.expandedTo(finestra.property(kChiaveVoluta).toSize()));
  }
  if (posto != finestra.size()) finestra.resize(posto);
  const QRect g = finestra.geometry();
  const QPoint dentro(
      std::clamp(g.left(), spazio.left(), std::max(spazio.left(), spazio.right() + 1 - g.width())),
      std::clamp(g.top(), spazio.top(), std::max(spazio.top(), spazio.bottom() + 1 - g.height())));
  if (dentro != g.topLeft()) finestra.move(dentro);
}

void AdattaAlloSchermo(QWidget& finestra, Adattamento modo) {
  if (auto* sotto = qobject_cast<QMdiSubWindow*>(&finestra); sotto && !finestra.isWindow()) {
    AdattaAllArea(*sotto);
    return;
  }
  // A layout that has grown is applied now, so that the size read below is the new one.
  if (QLayout* l = finestra.layout()) l->activate();
  QScreen* schermo = SchermoDellaFinestra(finestra);
  if (!schermo) return;
  const QMargins cornice = CorniceFinestra(finestra);
  finestra.setProperty(kChiaveCornice, QVariant::fromValue(cornice));
  const QRect area = schermo->availableGeometry() - cornice;  // where the client area may lie
  if (area.isEmpty()) return;
  const bool scorre = finestra.property(kChiaveScorrimento).toBool();
  QSize dimensione = finestra.size();
  if (modo != Adattamento::Cambio && scorre)
    dimensione = finestra.sizeHint().expandedTo(dimensione);
  // A window made smaller for a frame larger than the one it got takes again what it asked for.
  if (modo == Adattamento::NuovaCornice)
    dimensione = dimensione.expandedTo(finestra.property(kChiaveVoluta).toSize());
  const QSize voluta = dimensione;
  // A window that places its controls itself asks for more room by growing: its contents get it.
  if (finestra.property(kChiaveSenzaLayout).toBool())
    if (auto* sa = finestra.findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra"));
        sa && sa->widget())
      sa->widget()->setMinimumSize(sa->widget()->minimumSize().expandedTo(finestra.size()));
  if (dimensione.boundedTo(area.size()) != finestra.size())
    finestra.resize(dimensione.boundedTo(area.size()));
  // A layout's own minimum holds even where the window set a smaller one.
  QSize minimo = finestra.minimumSize();
  if (const QLayout* l = finestra.layout()) minimo = minimo.expandedTo(l->minimumSize());
  if (dimensione.width() > area.width() || dimensione.height() > area.height() ||
      minimo.width() > area.width() || minimo.height() > area.height()) {
    if (minimo.width() > area.width() || minimo.height() > area.height()) {
      AvvolgiInScorrimento(finestra);
      // Room for the scroll bars, so that only the direction that does not fit scrolls.
      const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      dimensione += QSize(barra, barra);
      // A window that places its controls itself sizes itself from its minimum: it keeps as
      // much of it as the screen allows.
      if (finestra.property(kChiaveSenzaLayout).toBool())
        finestra.setMinimumSize((minimo + QSize(barra, barra)).boundedTo(area.size()));
    }
    finestra.resize(dimensione.boundedTo(area.size()));
    finestra.setProperty(kChiaveVoluta,
                         voluta.expandedTo(finestra.property(kChiaveVoluta).toSize()));
  }
  const QRect g = finestra.geometry();
  const QPoint dentro(
      std::clamp(g.left(), area.left(), std::max(area.left(), area.right() + 1 - g.width())),
      std::clamp(g.top(), area.top(), std::max(area.top(), area.bottom() + 1 - g.height())));
  if (dentro == g.topLeft()) return;
  const bool ridimensionata = finestra.testAttribute(Qt::WA_Resized);
  finestra.setGeometry(QRect(dentro, g.size()));
  finestra.setAttribute(Qt::WA_Resized, ridimensionata);
}

// The width a window of the work area needs to show its contents whole, without scrolling
// sideways: once they scroll, what they need with the window's frame around them.
int LarghezzaIntera(const QMdiSubWindow& finestra) {
  const int propria = std::max(finestra.minimumWidth(), finestra.minimumSizeHint().width());
  const auto* sa = qobject_cast<const QScrollArea*>(finestra.widget());
  if (!finestra.property(kChiaveScorrimento).toBool() || !sa || !sa->widget()) return propria;
  const QWidget* c = sa->widget();
  const int contenuti = c->minimumSizeHint().expandedTo(c->minimumSize()).width();
  return std::max(propria, finestra.width() - sa->viewport()->width() + contenuti);
}

// The right window at the right edge of the part of the area on the screen, the left one at
// the left edge, giving up the width the right one needs; when they cover each other. When the
// left one would then have to scroll sideways, it keeps the width its contents need (as far as
// the area allows) and the right one lies over its right part: both stay whole.
void Affianca(QMdiSubWindow& sinistra, QMdiSubWindow& destra) {
  const QRect spazio = SpazioDellArea(destra);
  if (spazio.isEmpty() || !sinistra.geometry().intersects(destra.geometry())) return;
  destra.move(std::max(spazio.left(), spazio.right() + 1 - destra.width()), destra.y());
  sinistra.move(spazio.left(), sinistra.y());
  const int larghezza = destra.x() - spazio.left();
  const int serve = LarghezzaIntera(sinistra);
  if (serve > larghezza) {
    if (sinistra.width() < serve)
      sinistra.resize(std::min(serve, spazio.width()), sinistra.height());
    return;
  }
  if (sinistra.width() <= larghezza) return;
  sinistra.setProperty(kChiaveVoluta,
                       sinistra.size().expandedTo(sinistra.property(kChiaveVoluta).toSize()));
  sinistra.resize(std::max(larghezza, 1), sinistra.height());
}

constexpr const char* kNomeAffiancamento = "zefAffiancamento";

// Two windows that open together are placed side by side, and placed so again, from where they
// opened and at the size they asked for, each time the area changes size, until either of them
// is moved or resized: the main window takes its final size (maximized by the window manager)
// only after the windows inside it have opened.
class Affiancamento : public QObject {
 public:
  Affiancamento(QMdiSubWindow& sinistra, QMdiSubWindow& destra, QWidget& area)
      : QObject(&area),
        sinistra_(&sinistra),
        destra_(&destra),
        origineSinistra_(sinistra.pos()),
        origineDestra_(destra.pos()) {
    setObjectName(QLatin1String(kNomeAffiancamento));
    area.installEventFilter(this);
    Colloca();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize && !inAttesa_) {
      inAttesa_ = true;
      QTimer::singleShot(0, this, [this] {
        inAttesa_ = false;
        Ricolloca();
      });
    }
    return false;
  }

 private:
  void Colloca() {
    Affianca(*sinistra_, *destra_);
    postoSinistra_ = sinistra_->geometry();
    postoDestra_ = destra_->geometry();
  }

  void Ricolloca() {
    if (!sinistra_ || !destra_ || sinistra_->geometry() != postoSinistra_ ||
        destra_->geometry() != postoDestra_) {
      deleteLater();
      return;
    }
    sinistra_->move(origineSinistra_);
    destra_->move(origineDestra_);
    AdattaAllArea(*sinistra_, true);
    AdattaAllArea(*destra_, true);
    Colloca();
  }

  QPointer<QMdiSubWindow> sinistra_, destra_;
  QPoint origineSinistra_, origineDestra_;
  QRect postoSinistra_, postoDestra_;
  bool inAttesa_ = false;
};

}  // namespace

void TieniNelloSchermo(QWidget& finestra) {
  if (!finestra.isWindow() && !qobject_cast<QMdiSubWindow*>(&finestra)) return;
  static const char* const kChiave = "zefGuardiaSchermo";
  if (!finestra.property(kChiave).toBool()) {
    finestra.installEventFilter(new GuardiaSchermo(&finestra));
    finestra.setProperty(kChiave, true);
  }
  AdattaAlloSchermo(finestra, Adattamento::ComeIlContenuto);
}

void AffiancaNellArea(QMdiSubWindow& sinistra, QMdiSubWindow& destra) {
  QWidget* area = destra.parentWidget();
  if (!area || sinistra.parentWidget() != area) return;
  delete area->findChild<QObject*>(QLatin1String(kNomeAffiancamento), Qt::FindDirectChildrenOnly);
  new Affiancamento(sinistra, destra, *area);
}

void InstallaPosizionamentoFinestre(QObject& applicazione) {
  static const char* const kChiave = "zefPosizionatoreFinestre";
  if (applicazione.property(kChiave).toBool()) return;
  applicazione.installEventFilter(new PosizionatoreFinestre(&applicazione));
  applicazione.setProperty(kChiave, true);
}

}  // namespace zef
