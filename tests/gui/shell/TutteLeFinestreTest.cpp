// Every window that the menus, the toolbar, the cells of "Condizioni:" and the buttons of the
// windows they open reach opens on a 1280 x 1024 and on a 1024 x 768 screen, frame included, with
// room for a common window manager's frame around its contents and every control on the screen:
// none is cut by the screen's edge, by its window's edge or by a frame it sits in, none lies below
// or beside the part of a window that is in view, and no two controls cover each other; so does
// every page a window shows after one of its buttons. The windows that open together at start-up
// share the screen without covering each other.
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
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <set>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/ServerHttpProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/cruciverba/Cruciverba.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/BarraStrumenti.h"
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

// Controls of one frame that the user works, covering each other by more than a line: a box
// over a box hides its edge and its arrow. Texts and grids may lie under other controls: a
// sorting key over a grid's head, a progress text over its grid, the signs of a slip's picture.
std::vector<std::string> Sovrapposti(const QWidget& finestra) {
  std::vector<std::string> guasti;
  std::vector<const QWidget*> controlli;
  for (const QWidget* c : finestra.findChildren<QWidget*>())
    if (c->isVisible() && Controllo(c) && !qobject_cast<const QLabel*>(c) &&
        !qobject_cast<const QAbstractScrollArea*>(c) && c->window() == finestra.window() &&
        !Globale(c).isEmpty())
      controlli.push_back(c);
  for (std::size_t i = 0; i < controlli.size(); ++i)
    for (std::size_t j = i + 1; j < controlli.size(); ++j) {
      const QWidget* a = controlli[i];
      const QWidget* b = controlli[j];
      if (a->parentWidget() != b->parentWidget()) continue;
      const QRect x = Globale(a) & Globale(b);
      if (x.width() < 2 || x.height() < 2) continue;
      guasti.push_back(Descrizione(a) + " " + Rettangolo(Globale(a)) + " e " + Descrizione(b) +
                       " " + Rettangolo(Globale(b)) + " si coprono");
    }
  return guasti;
}

// The faults of a window shown on the screen whose free area is area; with lateraliAmmessi a
// window that scrolls may keep its buttons beyond its sides. inPiu: a drawing of the window's
// own, held to the same rule as the controls.
std::vector<std::string> ControlliFuori(const QWidget& finestra, const QRect& area,
                                        bool lateraliAmmessi = false,
                                        const QWidget* inPiu = nullptr) {
  std::vector<std::string> guasti;
  // A window of its own is on the screen with the frame the window manager puts around it.
  const QRect esterno = finestra.isWindow() ? finestra.frameGeometry() : Globale(&finestra);
  if (!area.contains(esterno))
    guasti.push_back("la finestra " + Rettangolo(esterno) + " esce dallo schermo " +
                     Rettangolo(area));
  // What its contents need, with the frame of a common window manager, fits the screen: there
  // it neither scrolls nor is cut.
  if (finestra.isWindow() && finestra.layout() &&
      !finestra.findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra"))) {
    const QSize serve = finestra.layout()->minimumSize().grownBy(CorniceDiUnGestore());
    if (serve.width() > area.width() || serve.height() > area.height())
      guasti.push_back("i contenuti con la cornice di un gestore di finestre (" +
                       std::to_string(serve.width()) + "x" + std::to_string(serve.height()) +
                       ") non entrano nello schermo " + Rettangolo(area));
  }
  // Its contents have the room their layout needs: squeezed below it, controls are cut or lie
  // on each other.
  const QWidget* contenuto = &finestra;
  if (const auto* sotto = qobject_cast<const QMdiSubWindow*>(&finestra))
    contenuto = sotto->widget();
  if (const auto* a = qobject_cast<const QScrollArea*>(contenuto)) contenuto = a->widget();
  if (contenuto && contenuto->layout()) {
    const QSize serve = contenuto->layout()->totalMinimumSize();
    if (serve.width() > contenuto->width() || serve.height() > contenuto->height())
      guasti.push_back("i contenuti servono " + std::to_string(serve.width()) + "x" +
                       std::to_string(serve.height()) + " e hanno " +
                       std::to_string(contenuto->width()) + "x" +
                       std::to_string(contenuto->height()));
  }
  for (const QWidget* c : finestra.findChildren<QWidget*>()) {
    if (!c->isVisible() || (!Controllo(c) && c != inPiu) || c->window() != finestra.window())
      continue;
    // A key bar too narrow for its keys hides the last ones behind its "»".
    if (c->objectName() == QLatin1String("qt_toolbar_ext_button")) {
      guasti.push_back("tasti nascosti dietro \"»\" in " + Descrizione(c->parentWidget()));
      continue;
    }
    const QRect r = Globale(c);
    if (r.isEmpty()) continue;
    // A button narrower than its caption cuts it at both ends.
    if (const auto* b = qobject_cast<const QPushButton*>(c); b && !b->text().isEmpty()) {
      QString testo = b->text();
      testo.remove(QLatin1Char('&'));
      const int serve = b->fontMetrics().horizontalAdvance(testo) +
                        (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
      if (b->contentsRect().width() < serve)
        guasti.push_back(Descrizione(c) + " " + Rettangolo(r) + " taglia il testo (servono " +
                         std::to_string(serve) + ")");
    }
    // Every frame around the control, up to the window, must hold it whole; a scroll area's
    // viewport brings what it holds into view.
    const QWidget* taglia = nullptr;
    bool scorre = false;
    for (const QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
      if (const auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
          a && a->viewport() == p) {
        scorre = true;
        // A window too large for the screen scrolls, but its buttons are reached without
        // scrolling sideways.
        const QRect v = Globale(p);
        if (!lateraliAmmessi && a->objectName() == QLatin1String("ScorrimentoFinestra") &&
            qobject_cast<const QPushButton*>(c) && (r.left() < v.left() || r.right() > v.right()))
          guasti.push_back(Descrizione(c) + " " + Rettangolo(r) +
                           " raggiunto solo scorrendo in orizzontale " + Rettangolo(v));
        // What the window's own scroll area keeps out of view lies below or beside the screen.
        else if (!lateraliAmmessi && a->objectName() == QLatin1String("ScorrimentoFinestra") &&
                 !v.contains(r))
          guasti.push_back(Descrizione(c) + " " + Rettangolo(r) +
                           " fuori dalla parte visibile della finestra " + Rettangolo(v));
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
  for (const std::string& g : Sovrapposti(finestra)) guasti.push_back(g);
  return guasti;
}

bool FinestraDiProgramma(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return w->isVisible() && (t == Qt::Window || t == Qt::Dialog) && !qobject_cast<const QMenu*>(w);
}

// The caption of a button as the user reads it.
QString Testo(const QAbstractButton& b) {
  QString t = b.text();
  t.remove(QLatin1Char('&'));
  return t.simplified();
}

// What the walk leaves alone: what closes a window, stops or ends something, answers a question.
bool NonDaPremere(const QString& testo) {
  static const QSet<QString> kNonPremuti = {QStringLiteral("OK"),
                                            QStringLiteral("Ok"),
                                            QStringLiteral("Chiudi"),
                                            QStringLiteral("Esci"),
                                            QStringLiteral("Fine"),
                                            QStringLiteral("SI"),
                                            QStringLiteral("NO"),
                                            QStringLiteral("Sì"),
                                            QStringLiteral("No"),
                                            QStringLiteral("Interrompi"),
                                            QStringLiteral("Interrompi Elaborazione")};
  return kNonPremuti.contains(testo) || testo.startsWith(QLatin1String("Annulla"));
}

// The buttons the walk presses in a window: those of the window itself, except the ones above
// and the keys of a number board.
bool DaPremere(const QAbstractButton& b, const QWidget& finestra) {
  if (!qobject_cast<const QPushButton*>(&b) && !qobject_cast<const QToolButton*>(&b)) return false;
  if (b.isCheckable() || !b.isVisible() || !b.isEnabled() || !finestra.isAncestorOf(&b) ||
      b.window() != finestra.window())
    return false;
  const QString t = Testo(b);
  bool numero = false;
  t.toInt(&numero);
  return !numero && !NonDaPremere(t) && b.objectName() != QLatin1String("qt_toolbar_ext_button");
}

// The entries of a window's own menu bar that the walk chooses.
std::vector<QPointer<QAction>> VociDaScegliere(const QWidget& finestra) {
  std::vector<QPointer<QAction>> voci;
  for (const QMenuBar* barra : finestra.findChildren<QMenuBar*>()) {
    if (barra->window() != finestra.window()) continue;
    for (const QMenu* menu : barra->findChildren<QMenu*>())
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->menu() && !a->isCheckable() && a->isEnabled() &&
            !NonDaPremere(a->text().remove(QLatin1Char('&')).simplified()))
          voci.push_back(a);
  }
  return voci;
}

// How many buttons deep the walk presses, from a command's window into the windows they open.
constexpr int kProfondita = 3;

// Opens every command on a main window spread over the test screen with that free area, and in
// every window of the program it opens presses the buttons and chooses the entries of its own
// menu bar, for the windows they open.
class Giro {
 public:
  Giro(KVZZefiranto& m, const QRect& area) : m_(m), area_(area) {}

  void Apri(const QString& origine, const std::function<void()>& apri) { Premi(origine, apri, 0); }

  // Presses the buttons of a window that is already open (the start-up ones).
  void Esplora(QWidget& finestra, const QString& origine) { EsploraA(finestra, origine, 1); }

  QRect AreaDiLavoro() const {
    const QWidget* v = m_.Area()->viewport();
    return Globale(v) & area_;
  }

  void Verifica(const QWidget& w, const QRect& area) {
    ++viste;
    for (const std::string& g : ControlliFuori(w, area, lateraliAmmessi)) {
      // A fault of a window is told once, not again after each of its buttons.
      const std::string chiave = std::string(w.metaObject()->className()) + "|" + g;
      if (!detti_.insert(chiave).second) continue;
      ADD_FAILURE() << area_.width() << "x" << area_.height() << " " << origine_.toStdString()
                    << ": " << w.metaObject()->className() << " \"" << w.windowTitle().toStdString()
                    << "\": " << g;
    }
  }

  int viste = 0;
  int premuti = 0;
  bool lateraliAmmessi = false;

 private:
  // Looks at the modal windows that open while one action runs: each is looked at, its buttons
  // pressed, and closed, so that the action goes on. A modal window opened from inside one of
  // them has its own watcher: a timer's slot does not run again while it runs.
  class Guardiano {
   public:
    Guardiano(Giro& g, const QSet<QWidget*>& prima, int profondita)
        : g_(g),
          profondita_(profondita),
          osserva_(prima, [this](QWidget& w, int tentativi) { Guarda(w, tentativi); }) {}

   private:
    // Looked at once it has settled: the ticks before let it take its place and lay out.
    void Guarda(QWidget& finestra, int tentativi) {
      QWidget* w = &finestra;
      if (tentativi < 3) return;
      if (tentativi == 3) {
        const QString origine = g_.origine_;
        g_.Verifica(*w, g_.area_);
        QPointer<QWidget> modale = w;
        g_.EsploraA(*w, origine, profondita_ + 1);
        g_.origine_ = origine;
        if (!modale || !modale->isVisible()) return;
      }
      if (tentativi > 20) {
        w->hide();  // a window that refuses to close ends its modal loop so
        return;
      }
      if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      else
        w->close();
    }

    Giro& g_;
    int profondita_;
    OsservaModali osserva_;
  };

  QSet<QWidget*> Aperte() const {
    QSet<QWidget*> aperte;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (FinestraDiProgramma(w)) aperte.insert(w);
    for (QMdiSubWindow* w : m_.Area()->subWindowList())
      if (w->isVisible()) aperte.insert(w);
    return aperte;
  }

  // Runs apri; the windows it shows are looked at, their buttons pressed down to kProfondita,
  // and closed.
  void Premi(const QString& origine, const std::function<void()>& apri, int profondita) {
    origine_ = origine;
    const QSet<QWidget*> prima = Aperte();
    {
      Guardiano guardiano(*this, prima, profondita);
      apri();
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The windows the action left open: the main window's and the other ones.
    std::vector<QPointer<QWidget>> aperte;
    for (QWidget* w : Aperte())
      if (!prima.contains(w)) {
        origine_ = origine;
        Verifica(*w, qobject_cast<QMdiSubWindow*>(w) ? AreaDiLavoro() : area_);
        aperte.push_back(w);
      }
    for (const QPointer<QWidget>& w : aperte)
      if (w && w->isVisible()) EsploraA(*w, origine, profondita + 1);
    for (const QPointer<QWidget>& w : aperte)
      if (w) w->close();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Presses the window's buttons one by one, while it stays open; a window of a kind already
  // walked is not walked again.
  void EsploraA(QWidget& finestra, const QString& origine, int profondita) {
    if (profondita > kProfondita) return;
    const QString tipo = QString::fromLatin1(finestra.metaObject()->className());
    if (!tipo.startsWith(QLatin1String("zef::")) ||
        esplorate_.contains(tipo + QLatin1Char('|') + finestra.windowTitle()))
      return;
    esplorate_.insert(tipo + QLatin1Char('|') + finestra.windowTitle());
    QPointer<QWidget> f = &finestra;
    std::vector<QPointer<QAbstractButton>> pulsanti;
    for (QAbstractButton* b : finestra.findChildren<QAbstractButton*>())
      if (DaPremere(*b, finestra)) pulsanti.push_back(b);
    for (const QPointer<QAbstractButton>& b : pulsanti) {
      if (!f || !f->isVisible()) return;
      if (!b || !DaPremere(*b, *f)) continue;
      ++premuti;
      const QString premuto = Testo(*b);
      Premi(
          origine + QStringLiteral(" > \"") + premuto + QStringLiteral("\" (") + b->objectName() +
              QLatin1Char(')'),
          [b] {
            if (b) b->click();
          },
          profondita);
      if (f) VerificaDopo(*f, origine + QStringLiteral(" dopo \"") + premuto + QLatin1Char('"'));
    }
    if (!f || !f->isVisible()) return;
    for (const QPointer<QAction>& a : VociDaScegliere(*f)) {
      if (!f || !f->isVisible()) return;
      if (!a || !a->isEnabled()) continue;
      ++premuti;
      Premi(
          origine + QStringLiteral(" > menu \"") + a->text() + QLatin1Char('"'),
          [a] {
            if (a) a->trigger();
          },
          profondita);
    }
  }

  // The page a button leaves its window showing is held to the same rule.
  void VerificaDopo(QWidget& finestra, const QString& origine) {
    if (!finestra.isVisible()) return;
    origine_ = origine;
    for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    Verifica(finestra, qobject_cast<QMdiSubWindow*>(&finestra) ? AreaDiLavoro() : area_);
  }

  KVZZefiranto& m_;
  QRect area_;
  QString origine_;
  QSet<QString> esplorate_;
  std::set<std::string> detti_;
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

    // A developed system before each command, so that the analyses and the printing open too
    // after a command or a button has dropped the last one.
    AvanzamentoDiProva av;
    const auto sviluppa = [&] {
      p.s.pronostico.StatoNumeri.fill(0);
      for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
      AvviaSviluppo(p.s, av);
      // Taken as saved: the commands that ask first whether to save it open their windows.
      p.s.esecuzione.ModificheNonSalvate = 0;
      p.s.notifiche.Segnala(~0u);
    };
    sviluppa();
    RegistroComandi& c = m.Comandi();
    EXPECT_TRUE(c.Azione(comando::StampaSchedine)->isEnabled());
    for (const DefinizioneComando& d : DefinizioniComandi()) {
      if (!*d.chiave || kFuoriDalGiro.count(d.chiave)) continue;
      sviluppa();
      giro.Apri(QString::fromLatin1(d.chiave), [&] { c.Esegui(ChiaveComando{d.chiave}); });
    }
    // The windows that other windows' buttons open by key, and the crossword's own.
    for (ChiaveComando chiave : c.ChiaviFinestre()) {
      sviluppa();
      giro.Apri(QStringLiteral("finestra ") + QLatin1String(chiave.testo),
                [&] { c.ApriFinestra(chiave); });
    }
    for (const auto& [chiave, apri] : gui::Cruciverba::Uscite())
      giro.Apri(QStringLiteral("cruciverba ") + chiave,
                [&, &f = apri] { f(p.s, &m, p.s.esecuzione.NomeSistema); });
    giro.Apri(QStringLiteral("cruciverba Apri"),
              [&] { gui::Cruciverba::MostraApriSchema(p.s, &m); });
    // Every cell of "Condizioni:" opens its editor.
    for (const GruppoCondizioni& g : GruppiCondizioni())
      giro.Apri(QStringLiteral("Condizioni: ") + QString::fromStdString(g.Didascalia),
                [&] { ApriGruppo(p.s, g, false, condizioni); });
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
    // The buttons of the start-up windows last: they leave the state as they please.
    giro.Esplora(*condizioni, QStringLiteral("Condizioni:"));
    giro.Esplora(*pronostico, QStringLiteral("Pronostico"));
    EXPECT_GT(giro.premuti, 100);
    m.close();
  }
}

// Presses, in a window, the buttons with these captions one after the other, as soon as the
// step that found the window has returned: a button that opens a modal window waits in it.
std::function<void(QWidget*)> Premi(QStringList testi) {
  return [testi](QWidget* w) {
    QTimer::singleShot(0, w, [w, testi] {
      for (const QString& t : testi) {
        QAbstractButton* scelto = nullptr;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
          if (Testo(*b) == t && b->isVisible() && b->isEnabled()) scelto = b;
        if (!scelto) {
          ADD_FAILURE() << "nessun pulsante \"" << t.toStdString() << "\" in "
                        << w->metaObject()->className();
          return;
        }
        scelto->click();
      }
    });
  };
}

std::function<void(QWidget*)> Chiudi() {
  return [](QWidget* w) { w->close(); };
}

// Looks, while a user's steps run, for the window of the class named, shown by them: once it has
// settled, and shows its part of that object name where one is named, it is looked at on the
// screen with that free area, the part too, and closed.
class Attesa {
 public:
  Attesa(const char* classe, const char* parte, const QRect& area)
      : classe_(QLatin1String(classe)), parte_(QLatin1String(parte)), area_(area) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Guarda(); });
    timer_.start(0);
  }
  bool vista = false;

 private:
  void Guarda() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() ||
          !QLatin1String(w->metaObject()->className()).endsWith(QLatin1String("::") + classe_))
        continue;
      const QWidget* parte = parte_.isEmpty() ? nullptr : w->findChild<QWidget*>(parte_);
      if (!parte_.isEmpty() && (!parte || !parte->isVisible())) return;
      if (w != ultima_) {
        ultima_ = w;
        tick_ = 0;
      }
      // A progress window goes by itself: looked at as soon as it shows.
      if (++tick_ < (w->isModal() ? 3 : 1)) return;
      vista = true;
      for (const std::string& g : ControlliFuori(*w, area_, false, parte))
        ADD_FAILURE() << area_.width() << "x" << area_.height() << " " << classe_.toStdString()
                      << ": " << g;
      ultima_ = nullptr;
      timer_.stop();
      w->close();
      return;
    }
  }
  QString classe_;
  QString parte_;
  QRect area_;
  QTimer timer_;
  QPointer<QWidget> ultima_;
  int tick_ = 0;
};

// The windows that open only once the state calls for them, reached as a user reaches them: the
// state made first, then a command, the modal windows on the way answered by their steps.
TEST(TutteLeFinestre, QuelleCheUnoStatoApre) {
  struct Via {
    const char* finestra;
    const char* parte;  // the drawing that the steps bring into view
    std::function<void(StatoDiProva&, KVZZefiranto&)> prepara;
    std::function<std::vector<PassoModale>()> passi;
    std::function<void(KVZZefiranto&)> apri;
  };
  const auto esegui = [](ChiaveComando chiave) {
    return [chiave](KVZZefiranto& m) { m.Comandi().Esegui(chiave); };
  };
  const auto nessuno = [](StatoDiProva&, KVZZefiranto&) {};
  const auto sviluppato = [](StatoDiProva& p, KVZZefiranto&) {
    AvanzamentoDiProva av;
    p.s.pronostico.StatoNumeri.fill(0);
    for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    AvviaSviluppo(p.s, av);
    p.s.esecuzione.ModificheNonSalvate = 0;
    p.s.notifiche.Segnala(~0u);
  };
  const std::vector<Via> vie = {
      // The slip printing with the receipt chosen enables its preview.
      {"InposCedolina", "", sviluppato,
       [] {
         return std::vector<PassoModale>{{QStringLiteral("zef::gui::ImpostaStampa"),
                                          Premi({QStringLiteral("Cedolina carta"),
                                                 QStringLiteral("Anteprima e Stampa Cedolina")})},
                                         {QStringLiteral("zef::gui::ImpostaStampa"), Chiudi()}};
       },
       esegui(comando::StampaSchedine)},
      // Playing the SuperStar shows its button in the forecast window.
      {"ImSuperStar", "", nessuno, [] { return std::vector<PassoModale>{}; },
       [](KVZZefiranto& m) {
         m.findChild<QAbstractButton*>(QStringLiteral("CheckItaEst"))->click();
         auto* b = m.findChild<QAbstractButton*>(QStringLiteral("CommSuperStar"));
         ASSERT_TRUE(b->isVisible());
         b->click();
       }},
      // A scheme filled by the computer is developed when the crossword closes.
      {"Cruciverba3", "", nessuno,
       [] {
         return std::vector<PassoModale>{{QStringLiteral("zef::gui::Cruciverba"), [](QWidget* f) {
                                            auto* w = qobject_cast<gui::Cruciverba*>(f);
                                            w->commComputer_Click(6);
                                            w->commComputer_Click(1);
                                            w->close();
                                          }}};
       },
       esegui(comando::Cruciverba)},
      // The "Personalizza" entry of the key bar's own menu.
      {"PersonalizzaBarra", "", nessuno, [] { return std::vector<PassoModale>{}; },
       [](KVZZefiranto& m) { m.findChild<BarraStrumenti*>()->Personalizza(); }},
      // Saving a system with its columns shows its progress.
      {"FineApri", "",
       [](StatoDiProva& p, KVZZefiranto&) { SistemaDaSalvare(p.s, "grande", 2500); },
       [] { return std::vector<PassoModale>{}; }, esegui(comando::Salva)},
      // The printer set-up's drawing, shown by "Imposta Taratura".
      {"PannelloCreazone", "Picture1", sviluppato,
       [] {
         return std::vector<PassoModale>{{QStringLiteral("zef::gui::ImpostaStampa"),
                                          Premi({QStringLiteral("Taratura Stampante")})},
                                         {QStringLiteral("zef::gui::PannelloCreazone"),
                                          Premi({QStringLiteral("Imposta Taratura")})},
                                         {QStringLiteral("zef::gui::ImpostaStampa"), Chiudi()}};
       },
       esegui(comando::StampaSchedine)},
      // The winning columns imported into the filter columns show their values.
      {"ColFilUscite", "Valori", nessuno,
       [] {
         return std::vector<PassoModale>{
             {QStringLiteral("ColonneFiltro"), Premi({QStringLiteral("Importa")})},
             {QStringLiteral("ColonneFiltroMatr"),
              Premi({QStringLiteral("Colonne Vincenti"), QStringLiteral("OK")})},
             {QStringLiteral("ColonneFiltro"), Chiudi()}};
       },
       [](KVZZefiranto& m) {
         for (const GruppoCondizioni& g : GruppiCondizioni())
           if (g.Editor == "ColonneFiltro")
             ApriGruppo(m.stato(), g, false, m.findChild<CondizioniInGioco*>());
       }},
      // The count's chart.
      {"spoglio", "Grafico", sviluppato, [] { return std::vector<PassoModale>{}; },
       esegui(comando::Spoglio)},
  };
  for (const QRect area : AreeSchermiDiProva())
    for (const Via& v : vie) {
      StatoDiProva p;
      KVZZefiranto m(p.s);
      m.setGeometry(area);
      ASSERT_TRUE(m.Carica(nullptr));
      m.show();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      v.prepara(p, m);
      Attesa attesa(v.finestra, v.parte, area);
      const auto resto = RispondiModali(v.passi());
      v.apri(m);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      EXPECT_TRUE(attesa.vista) << area.width() << " " << v.finestra;
      EXPECT_TRUE(resto->empty()) << area.width() << " " << v.finestra;
      m.close();
    }
}

// With the desktop's letters as large as a GTK desktop's (and larger) the two start-up windows
// stay whole and neither scrolls sideways: side by side where the work area is wide enough for
// both, as on the large screen; else the forecast window keeps the width it needs and
// "Condizioni:" lies over its right part, at the area's right edge.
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
    const QRect vista = m.Area()->viewport()->rect();
    const bool affiancate = pronostico->width() + condizioni->width() <= vista.width();
    EXPECT_TRUE(affiancate || area.width() < 1280) << Rettangolo(pronostico->geometry());
    if (affiancate)
      EXPECT_FALSE(pronostico->geometry().intersects(condizioni->geometry()))
          << area.width() << ": " << Rettangolo(pronostico->geometry()) << " "
          << Rettangolo(condizioni->geometry());
    else
      EXPECT_TRUE(pronostico->x() == vista.left() &&
                  condizioni->geometry().right() == vista.right())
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
