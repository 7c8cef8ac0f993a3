// Every window that the menus, the toolbar and the windows' command buttons reach opens on a
// 1280 x 1024 and on a 1024 x 768 screen with every control on the screen: none is cut by the
// screen's edge, by its window's edge or by a frame it sits in, unless a scroll area brings it
// into view. The windows that open together at start-up share the screen without covering each
// other.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "gui/SchermiDiProva.h"
#include "gui/ServerHttpProva.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/cruciverba/Cruciverba.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

// What a user reads or works: buttons, boxes, lists, grids, bars, scroll areas and the labels
// with a text.
bool Controllo(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

QRect Globale(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

std::string Descrizione(const QWidget* w) {
  QString testo;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) testo = b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) testo = l->text().left(40);
  return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() +
         "\" \"" + testo.toStdString() + "\"";
}

std::string Rettangolo(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The faults of a window shown on the screen whose free area is area.
std::vector<std::string> ControlliFuori(const QWidget& finestra, const QRect& area) {
  std::vector<std::string> guasti;
  if (!area.contains(Globale(&finestra)))
    guasti.push_back("la finestra " + Rettangolo(Globale(&finestra)) + " esce dallo schermo " +
                     Rettangolo(area));
  for (const QWidget* c : finestra.findChildren<QWidget*>()) {
    if (!c->isVisible() || !Controllo(c) || c->window() != finestra.window()) continue;
    // A key bar too narrow for its keys hides the last ones behind its "»".
    if (c->objectName() == QLatin1String("qt_toolbar_ext_button")) {
      guasti.push_back("tasti nascosti dietro \"»\" in " + Descrizione(c->parentWidget()));
      continue;
    }
    const QRect r = Globale(c);
    if (r.isEmpty()) continue;
    // Every frame around the control, up to the window, must hold it whole; a scroll area's
    // viewport brings what it holds into view.
    const QWidget* taglia = nullptr;
    bool scorre = false;
    for (const QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
      if (const auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
          a && a->viewport() == p) {
        scorre = true;
        break;
      }
      if (!Globale(p).contains(r)) {
        taglia = p;
        break;
      }
      if (p == &finestra) break;
    }
    if (taglia)
      guasti.push_back(Descrizione(c) + " " + Rettangolo(r) + " tagliato da " +
                       Descrizione(taglia) + " " + Rettangolo(Globale(taglia)));
    else if (!scorre && !area.contains(r))
      guasti.push_back(Descrizione(c) + " " + Rettangolo(r) + " fuori dallo schermo");
  }
  return guasti;
}

bool FinestraDiProgramma(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return w->isVisible() && (t == Qt::Window || t == Qt::Dialog) && !qobject_cast<const QMenu*>(w);
}

// Opens every command on a main window spread over the test screen with that free area.
class Giro {
 public:
  Giro(KVZZefiranto& m, const QRect& area) : m_(m), area_(area) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { GuardaModale(); });
  }

  void Apri(const QString& origine, const std::function<void()>& apri) {
    origine_ = origine;
    prima_.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (FinestraDiProgramma(w)) prima_.insert(w);
    for (QMdiSubWindow* w : m_.Area()->subWindowList())
      if (w->isVisible()) prima_.insert(w);
    timer_.start(5);
    apri();
    timer_.stop();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The windows the command left open: the main window's and the other ones.
    std::vector<QPointer<QWidget>> aperte;
    for (QMdiSubWindow* w : m_.Area()->subWindowList())
      if (w->isVisible() && !prima_.contains(w)) {
        Verifica(*w, AreaDiLavoro());
        aperte.push_back(w);
      }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (FinestraDiProgramma(w) && !prima_.contains(w)) {
        Verifica(*w, area_);
        aperte.push_back(w);
      }
    for (const QPointer<QWidget>& w : aperte)
      if (w) w->close();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  QRect AreaDiLavoro() const {
    const QWidget* v = m_.Area()->viewport();
    return Globale(v) & area_;
  }

  void Verifica(const QWidget& w, const QRect& area) {
    ++viste;
    for (const std::string& g : ControlliFuori(w, area))
      ADD_FAILURE() << area_.width() << "x" << area_.height() << " " << origine_.toStdString()
                    << ": " << w.metaObject()->className() << " \"" << w.windowTitle().toStdString()
                    << "\": " << g;
  }

  int viste = 0;

 private:
  // A modal window is looked at and closed, so that its command goes on.
  void GuardaModale() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || prima_.contains(w)) return;
    // Looked at once it has settled: the ticks before let it take its place and lay out.
    if (w != ultima_) {
      ultima_ = w;
      tentativi_ = 0;
      return;
    }
    if (++tentativi_ == 3) {
      Verifica(*w, area_);
    }
    if (tentativi_ < 3) return;
    if (tentativi_ > 20) {
      w->hide();  // a window that refuses to close ends its modal loop so
      return;
    }
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }

  KVZZefiranto& m_;
  QRect area_;
  QString origine_;
  QSet<QWidget*> prima_;
  QTimer timer_;
  QPointer<QWidget> ultima_;
  int tentativi_ = 0;
};

// Commands that leave the program, start another one or do no more than a stop.
const std::set<std::string> kFuoriDalGiro = {"Esci", "Chiudi",       "HomePage",
                                             "Help", "Calcolatrice", "InterrompiElaborazione"};

TEST(TutteLeFinestre, NelloSchermoSuEntrambiGliSchermi) {
  for (const QRect area : AreeSchermiDiProva()) {
    StatoDiProva p;
    p.Scrivi("garv/archivio.cna",
             "01-02-03-04-05-060701-01-2016\r\n07-08-09-10-11-121308-01-2016\r\n");
    ServerHttpProva server;
    p.Scrivi("garv/sito.txt", server.Indirizzo().toStdString());
    KVZZefiranto m(p.s);
    m.setGeometry(area);
    ASSERT_TRUE(m.Carica(nullptr));
    m.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    Giro giro(m, area);

    // Start-up: the forecast window and the conditions in play, side by side on the screen.
    auto* pronostico = m.findChild<Pronostico*>(QStringLiteral("Pronostico"));
    auto* condizioni = m.findChild<CondizioniInGioco*>();
    ASSERT_NE(pronostico, nullptr);
    ASSERT_NE(condizioni, nullptr);
    giro.Verifica(*pronostico, giro.AreaDiLavoro());
    giro.Verifica(*condizioni, giro.AreaDiLavoro());
    EXPECT_FALSE(pronostico->geometry().intersects(condizioni->geometry()))
        << area.width() << ": " << Rettangolo(pronostico->geometry()) << " "
        << Rettangolo(condizioni->geometry());

    // A developed system, so that the analyses and the printing open too.
    for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    AvanzamentoDiProva av;
    AvviaSviluppo(p.s, av);
    p.s.notifiche.Segnala(~0u);
    RegistroComandi& c = m.Comandi();
    EXPECT_TRUE(c.Azione(comando::StampaSchedine)->isEnabled());
    for (const DefinizioneComando& d : DefinizioniComandi()) {
      if (!*d.chiave || kFuoriDalGiro.count(d.chiave)) continue;
      giro.Apri(QString::fromLatin1(d.chiave), [&] { c.Esegui(ChiaveComando{d.chiave}); });
    }
    // The windows that other windows' buttons open by key, and the crossword's own.
    for (ChiaveComando chiave : c.ChiaviFinestre())
      giro.Apri(QStringLiteral("finestra ") + QLatin1String(chiave.testo),
                [&] { c.ApriFinestra(chiave); });
    for (const auto& [chiave, apri] : gui::Cruciverba::Uscite())
      giro.Apri(QStringLiteral("cruciverba ") + chiave, [&, &f = apri] { f(p.s, &m); });
    // The condition editors of the "Condizioni" menu, opened from the menu dropped down as a
    // click on the menu bar drops it: they open over it.
    QMenu* menu = m.MenuPrincipale(KVZZefiranto::MenuCondizioni);
    const QPoint sotto =
        m.menuBar()->mapToGlobal(m.menuBar()->actionGeometry(menu->menuAction()).bottomLeft());
    int voci = 0;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isEnabled()) continue;
      ++voci;
      giro.Apri(a->text(), [&] {
        menu->popup(sotto);
        a->trigger();
        menu->hide();
      });
    }
    EXPECT_GT(voci, 30);
    m.close();
  }
}

// With the desktop's letters larger the two start-up windows no longer fit side by side on the
// small screen: the conditions keep their whole grid at the right, the forecast window beside
// them scrolls.
TEST(TutteLeFinestre, AvvioConCaratteriGrandi) {
  const QFont prima = QApplication::font();
  QFont grande = prima;
  grande.setPointSizeF(prima.pointSizeF() * 1.4);
  QApplication::setFont(grande);
  for (const QRect area : AreeSchermiDiProva()) {
    StatoDiProva p;
    KVZZefiranto m(p.s);
    m.setGeometry(area);
    ASSERT_TRUE(m.Carica(nullptr));
    m.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    auto* pronostico = m.findChild<Pronostico*>(QStringLiteral("Pronostico"));
    auto* condizioni = m.findChild<CondizioniInGioco*>();
    ASSERT_NE(pronostico, nullptr);
    ASSERT_NE(condizioni, nullptr);
    EXPECT_FALSE(pronostico->geometry().intersects(condizioni->geometry()))
        << area.width() << ": " << Rettangolo(pronostico->geometry()) << " "
        << Rettangolo(condizioni->geometry());
    Giro giro(m, area);
    giro.Verifica(*pronostico, giro.AreaDiLavoro());
    giro.Verifica(*condizioni, giro.AreaDiLavoro());
  }
  QApplication::setFont(prima);
}

}  // namespace
}  // namespace zef::test
