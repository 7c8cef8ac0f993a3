/*
 * Drives the main window's toolbar through a real window and checks the shared state, the enabling
 * of the buttons and the windows that open. Most tests build a Banco, write picks and flags
 * straight into its state, signal the change where windows must hear of it, then trigger a button
 * by key. Commands that open a modal window block until it closes, so a timer-based watcher must
 * exist before the trigger and closes the window from inside its event loop. Answers to message
 * boxes are likewise queued before the command, and the boxes shown are read back afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include "core/TestStato.h"
#include "core/shell/Opzioni.h"
#include "gui/Controlli.h"
#include "gui/analysis/spoglio.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/shell/BarraStrumenti.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/PersonalizzaBarra.h"
#include "gui/systems/GestioneSistemi.h"

namespace zef {
namespace {

// The main window loaded on a fresh data folder, with its toolbar.
struct Banco {
  // The window works on this state, so it must be declared before w: members are destroyed in
  // reverse order, and the window has to go first.
  test::StatoDiProva p;
  KVZZefiranto w{p.s};
  BarraStrumenti* bar = nullptr;
  Banco() {
    // A gtest ASSERT cannot be used in a constructor, so a failed load is recorded here and the
    // test still goes on.
    EXPECT_TRUE(w.Carica(nullptr));
    w.show();
    bar = w.Bar();
  }
  ~Banco() {
    // With the unsaved-changes flag set, closing would ask whether to save; clearing it lets the
    // window close without a queued answer.
    p.s.esecuzione.ModificheNonSalvate = 0;
    w.close();
  }
  // Plays the numbers from 1 to quanti and clears the others. Columns are groups of six, so 7
  // numbers give 7 columns and 8 give 28, the totals the tests expect. No change is signalled, so
  // open windows are not told of the new picks.
  void Gioca(int quanti) {
    p.s.pronostico.StatoNumeri.fill(0);
    for (int n = 1; n <= quanti; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  }
  // A click on the button: nothing happens when it is disabled.
  void Premi(const char* chiave) {
    QAction* a = bar->Pulsante(QString::fromLatin1(chiave));
    // A failed ASSERT returns only from this method; the calling test carries on after it.
    ASSERT_NE(a, nullptr) << chiave;
    a->trigger();
  }
  // A locked bar leaves the actions' own flags alone, so both are checked. The index starts at 1
  // and must be within 1 to 25, since the lookup gives null outside that range and the result is
  // used unchecked.
  bool Abilitato(int indice) const {
    return bar->isEnabled() && bar->Pulsante(indice)->isEnabled();
  }
};

// Watches for a modal window of type T while a command runs: calls f on it, then closes it.
template <typename T>
class AllApertura {
 public:
  // The timer runs from construction and fires inside the nested event loop of the modal window.
  // The connection ends with timer_, its sender, so no call can reach a destroyed watcher.
  explicit AllApertura(std::function<void(T&)> f = {}) : f_(std::move(f)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The cast gives null when no modal window is active or when it is of another type; the
      // timer then simply tries again 10 ms later.
      if (T* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
        // Stopping before f_ runs limits each watcher to one window, so aperture ends as 0 or 1,
        // even when f_ opens a further modal window with its own event loop.
        timer_.stop();
        ++aperture;
        if (f_) f_(*w);
        // T must derive from QDialog. Rejecting it ends its event loop, which lets the blocked
        // command return to the test.
        static_cast<QDialog*>(w)->reject();
      }
    });
    timer_.start(10);
  }
  int aperture = 0;

 private:
  std::function<void(T&)> f_;
  QTimer timer_;
};

}  // namespace

// The bar's background is copied from a picture drawn once for each state: it is the style's own
// bar, enabled and locked, the first time and after.
TEST(BarraStrumenti, LoSfondoCopiatoEQuelloDelloStile) {
  Banco b;
  // The reference is a plain QToolBar in a second main window, given the same size and fixed in
  // place so that both grabs cover the same strip.
  QMainWindow altra;
  auto* nuda = new QToolBar(&altra);
  nuda->setMovable(false);
  altra.addToolBar(nuda);
  altra.resize(b.w.size());
  altra.show();
  nuda->setFixedSize(b.bar->size());
  // Past the last button the bar shows only its background.
  const QRect striscia(b.bar->width() - 60, 0, 60, b.bar->height());
  // The third pass goes back to enabled after the locked one, so a picture kept for one state and
  // wrongly used for the other would show up.
  for (bool abilitata : {true, false, true}) {
    SCOPED_TRACE(abilitata ? "enabled" : "locked");
    b.bar->setEnabled(abilitata);
    nuda->setEnabled(abilitata);
    // Pending layout and repaint events are delivered before the grabs, so both bars are compared
    // in their settled state.
    QApplication::processEvents();
    const QImage attesa = nuda->grab(striscia).toImage();
    EXPECT_EQ(b.bar->grab(striscia).toImage(), attesa);
    EXPECT_EQ(b.bar->grab(striscia).toImage(), attesa);
  }
}

TEST(BarraStrumenti, PulsantiInOrdineConChiaviESuggerimenti) {
  struct Riga {
    const char* chiave;
    const char* suggerimento;
  };
  // An empty key is a separator.
  const Riga attese[25] = {
      {"Nuovo", " Nuovo sistema "},
      {"Apri", " Apri nuovo sistema "},
      {"Salva", " Salva sistema "},
      {"", ""},
      {"ColonneVideo", " Colonne sul video "},
      {"Torta", " Distribuzione segni "},
      {"ConfrontoStema", " Confronto sistema "},
      {"Probabilita", " Grafico vincita "},
      {"DistVincite", " Distribuzione vincite "},
      {"Spoglio", " Spoglio "},
      {"", ""},
      {"Sequele1", " Condizioni uno "},
      {"Cruciverba", "  Cruciverba  "},
      {"CedolinaConDis", "  Ridotti a piramide  "},
      {"Ridotti", "  Ridotti personali  "},
      {"StampaSchedine", "  Stampa schedine  "},
      {"StampaTabulato", "  Stampa tabulato  "},
      {"Archivio", "  Archivio  "},
      {"", ""},
      {"SoloCalcolo", "  Solo Calcolo  "},
      {"SviluppaLeColonne", "  Sviluppa Le Colonne  "},
      {"Statistiches", "  Statistiche sul Sistema  "},
      {"Quote", "  Dividi in Quote  "},
      {"Collegamen", " Aggiornamento tramite Internet  "},
      {"Chiudi", "  Chiudi   "},
  };
  Banco b;
  const QList<QAction*> azioni = b.bar->actions();
  ASSERT_EQ(azioni.size(), 25);
  // Positions count from 1 and include the separators, while the table counts from 0. The
  // separators are at 4, 11 and 19, so "ColonneVideo" is position 5 and "Chiudi" is 25.
  for (int i = 1; i <= 25; ++i) {
    const Riga& r = attese[i - 1];
    QAction* a = b.bar->Pulsante(i);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(azioni[i - 1], a) << i;
    if (*r.chiave == 0) {
      EXPECT_TRUE(a->isSeparator()) << i;
      continue;
    }
    EXPECT_FALSE(a->isSeparator()) << i;
    EXPECT_EQ(a->data().toString(), QString::fromLatin1(r.chiave)) << i;
    EXPECT_EQ(b.bar->Pulsante(QString::fromLatin1(r.chiave)), a) << i;
    EXPECT_EQ(a->toolTip(), QString::fromLatin1(r.suggerimento)) << i;
    EXPECT_FALSE(a->icon().isNull()) << i;
    // The tool tip is also read from the button the toolbar made for the action, since that is the
    // one the user sees.
    auto* pulsante = qobject_cast<QToolButton*>(b.bar->widgetForAction(a));
    ASSERT_NE(pulsante, nullptr) << i;
    EXPECT_EQ(pulsante->toolTip(), QString::fromLatin1(r.suggerimento)) << i;
  }
  // Both lookups answer null for a position just outside 1 to 25 and for an unknown key.
  EXPECT_EQ(b.bar->Pulsante(0), nullptr);
  EXPECT_EQ(b.bar->Pulsante(26), nullptr);
  EXPECT_EQ(b.bar->Pulsante(QStringLiteral("Inesistente")), nullptr);
}

TEST(BarraStrumenti, PulsantiCheSeguonoIlSistemaSviluppato) {
  Banco b;
  // The win graph (8) needs a developed system; the conditions window (22) follows its option.
  const int richiedono[] = {5, 6, 7, 8, 9, 10, 16, 17};
  for (int i : {1, 2, 3, 12, 13, 14, 15, 18, 20, 21, 23, 24, 25}) EXPECT_TRUE(b.Abilitato(i)) << i;
  for (int i : richiedono) EXPECT_FALSE(b.Abilitato(i)) << i;
  EXPECT_FALSE(b.Abilitato(22));

  b.Gioca(7);
  b.Premi("SviluppaLeColonne");
  EXPECT_EQ(b.p.s.colonne.ColonneInMemoria, 7);
  for (int i : richiedono) EXPECT_TRUE(b.Abilitato(i)) << i;

  // A new system has nothing developed.
  b.p.avvisi.risposte.push_back(2);
  // The answer, the same 2 that means "No" when closing, is queued first because the command takes
  // it while it runs.
  b.Premi("Nuovo");
  EXPECT_EQ(b.p.s.colonne.ColonneInMemoria, 0);
  for (int i : richiedono) EXPECT_FALSE(b.Abilitato(i)) << i;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass went with the command
}

// The modal window that opens while a command runs: its name (or caption), then it is closed.
QString ModaleAperta(const std::function<void()>& comando) {
  // Stays empty when no dialog opens, so a disabled button shows up as a mismatch in the caller.
  QString vista;
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      vista = w->objectName().isEmpty() ? w->windowTitle() : w->objectName();
      // The timer is not stopped here: if one command opened several dialogs in turn, each would
      // be closed and the last name would be returned.
      w->reject();
    }
  });
  t.start(10);
  comando();
  return vista;
}

TEST(BarraStrumenti, PulsantiEVociCheApronoLeStesseFinestreDeiMenu) {
  Banco b;
  b.Gioca(7);
  b.Premi("SviluppaLeColonne");
  ASSERT_EQ(b.p.s.colonne.ColonneInMemoria, 7);
  // This button works only with developed columns, which is why the run above comes first; without
  // it the trigger would do nothing.
  EXPECT_EQ(ModaleAperta([&] { b.Premi("Probabilita"); }), QStringLiteral("Comfronto"));
  EXPECT_EQ(ModaleAperta([&] { b.Premi("Archivio"); }), QStringLiteral("ColonneUscite"));
  // The action comes from the command registry and must also be in the menu, so triggering it is
  // the same as choosing the menu entry.
  QAction* quote = b.w.Comandi().Azione(comando::DividiInQuote);
  ASSERT_TRUE(b.w.MenuPrincipale(KVZZefiranto::MenuUtilita)->actions().contains(quote));
  EXPECT_EQ(ModaleAperta([&] { quote->trigger(); }), QStringLiteral("Quote:"));
}

TEST(BarraStrumenti, SequeleSulSistemaDuranteUnoSviluppo) {
  Banco b;
  auto* pronostico = b.w.Finestre().Trova<Pronostico>();
  ASSERT_NE(pronostico, nullptr);
  auto* sequele = pronostico->findChild<QPushButton*>(QStringLiteral("CalcSviluppo9"));
  ASSERT_NE(sequele, nullptr);
  // Shown only while a run counts the conditions on the system, and live then.
  auto& s = b.p.s;
  s.esecuzione.SviluppoInCorso = 1;
  s.calcolo.PulsanteSequeleVisibile = true;
  // The fields above are plain data; the forecast window updates its button only when the change
  // is signalled.
  s.notifiche.Segnala(CambioTutto);
  EXPECT_TRUE(sequele->isVisible());
  // A click on a disabled button does nothing, so the test stops here rather than fail later for a
  // less clear reason.
  ASSERT_TRUE(sequele->isEnabled());
  sequele->click();
  // Loaded, and out of sight until the run ends.
  QWidget* video = b.w.findChild<QWidget*>(QStringLiteral("video"));
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->isVisible());
  s.esecuzione.SviluppoInCorso = 0;
  s.calcolo.PulsanteSequeleVisibile = false;
  s.notifiche.Segnala(CambioTutto);
  EXPECT_FALSE(sequele->isVisible());
}

TEST(BarraStrumenti, SviluppoConMenoDiSeiNumeri) {
  struct Caso {
    const char* chiave;
    int modo;
    // The state of CondizioniSistemaAbilitato before and after the command. In three of the four
    // cases they differ, which shows that the flag changes even though five numbers develop
    // nothing; with mode 0 it starts off and stays off.
    bool prima, dopo;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"SviluppaLeColonne", 2, false, true},
                                                   {"SviluppaLeColonne", 0, false, false},
                                                   {"SoloCalcolo", 1, true, false},
                                                   {"SoloCalcolo", 3, true, false}}) {
    SCOPED_TRACE(c.chiave);
    Banco b;
    b.Gioca(5);
    b.p.s.opzioni.ModoCondizioniSistema = c.modo;
    b.p.s.comandi.CondizioniSistemaAbilitato = c.prima;
    b.p.s.notifiche.Segnala(CambioComandi);
    b.Premi(c.chiave);
    EXPECT_EQ(b.p.s.comandi.CondizioniSistemaAbilitato, c.dopo);
    EXPECT_EQ(b.p.s.colonne.ColonneTotali, 0);
    // The develop key says why nothing happens, as the menu entry does.
    const bool sviluppa = std::string(c.chiave) == "SviluppaLeColonne";
    // This stops the test before element 0 is read from an empty list. The calculate-only button
    // must show no message at all.
    ASSERT_EQ(b.p.avvisi.mostrati.size(), sviluppa ? 1u : 0u);
    if (sviluppa) {
      EXPECT_EQ(*b.p.avvisi.mostrati[0].righe[2], "inserire almeno 6 numeri");
    }
    // The refused command must leave no trace of a run: the command marker is back to 0 and the
    // board is enabled.
    EXPECT_EQ(b.p.s.esecuzione.ComandoInCorso, 0);
    EXPECT_TRUE(b.p.s.calcolo.Frame1Abilitato);
  }
}

TEST(BarraStrumenti, SoloCalcoloESviluppaLeColonne) {
  Banco b;
  b.Gioca(8);
  b.p.s.opzioni.ModoCondizioniSistema = 1;
  int ricariche = 0;
  // What the windows show while the run yields; told after them.
  Pronostico* f = b.w.Finestre().Trova<Pronostico>();
  ASSERT_NE(f, nullptr);
  f->ImpostaAttesaPrimaCessione({});
  int comandoDurante = -1;
  bool barraAccesaDurante = false, frameAccesoDurante = false;
  // The listener holds references to the locals above, so it is declared after them and destroyed
  // before them. Reloads are counted at any time, the other values only during a run.
  Ascolto ascolto(b.p.s.notifiche, [&](std::uint32_t cambi) {
    if (cambi & CambioCondizioniSistema) ++ricariche;
    if (b.p.s.esecuzione.SviluppoInCorso != 1) return;
    // Starting from -1, the maximum stays -1 if no signal arrives during the run, so expecting 0
    // or 1 also proves that the run was observed.
    comandoDurante = std::max(comandoDurante, b.p.s.esecuzione.ComandoInCorso);
    // The flags accumulate, so a single signal that finds the bar or the board enabled is enough
    // to fail the test.
    barraAccesaDurante |= b.bar->isEnabled();
    frameAccesoDurante |= test::Controllo<QGroupBox>(*f, QStringLiteral("Frame1"))->isEnabled();
  });

  // Only counted: no column is kept.
  b.Premi("SoloCalcolo");
  // Eight numbers taken six at a time make 28 columns: they are counted here but not stored, while
  // the develop run below keeps all 28.
  EXPECT_EQ(b.p.s.colonne.ColonneCondizionate, 28);
  EXPECT_EQ(b.p.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(comandoDurante, 1);
  EXPECT_FALSE(barraAccesaDurante);
  EXPECT_FALSE(frameAccesoDurante);
  EXPECT_EQ(ricariche, 0);
  EXPECT_EQ(b.p.s.esecuzione.ComandoInCorso, 0);
  EXPECT_FALSE(b.p.s.comandi.CondizioniSistemaAbilitato);
  // The launcher leaves the analyses off after a run from this button.
  EXPECT_FALSE(b.p.s.calcolo.MenuSistemaAbilitati);
  EXPECT_FALSE(b.Abilitato(5));
  EXPECT_TRUE(b.bar->isEnabled());
  EXPECT_TRUE(test::Controllo<QGroupBox>(*f, QStringLiteral("Frame1"))->isEnabled());
  EXPECT_TRUE(b.p.s.comandi.CondizioniInGiocoAbilitata);

  // Only this value is reset. The reload count goes on from 0, so the 1 expected below belongs to
  // the develop run alone.
  comandoDurante = -1;
  b.Premi("SviluppaLeColonne");
  EXPECT_EQ(b.p.s.colonne.ColonneInMemoria, 28);
  EXPECT_EQ(comandoDurante, 0);
  EXPECT_EQ(ricariche, 1);
  EXPECT_TRUE(b.p.s.comandi.CondizioniSistemaAbilitato);
  EXPECT_TRUE(b.p.s.calcolo.MenuSistemaAbilitati);
  EXPECT_TRUE(b.Abilitato(5));

  // The forecast locked by its own button keeps its board off after the run.
  f->ComRossoNero_Click();
  b.Premi("SviluppaLeColonne");
  EXPECT_FALSE(test::Controllo<QGroupBox>(*f, QStringLiteral("Frame1"))->isEnabled());
  f->ComRossoNero_Click();
}

TEST(BarraStrumenti, SoloCalcoloSpentoDallImpostazione) {
  Banco b;
  b.Gioca(7);
  b.p.s.comandi.SoloCalcoloAbilitato = false;
  b.p.s.notifiche.Segnala(CambioComandi);
  EXPECT_FALSE(b.Abilitato(20));
  // The count of 0 below shows that triggering the disabled action started no run.
  b.Premi("SoloCalcolo");
  EXPECT_EQ(b.p.s.colonne.ColonneTotali, 0);
}

TEST(BarraStrumenti, StampaSchedineConLeQuoteDelSistema) {
  Banco b;
  b.Gioca(7);
  b.Premi("SviluppaLeColonne");
  ASSERT_TRUE(b.Abilitato(16));
  b.p.s.stampa.QuoteSistema = 4;
  // The receipt reached from the print window counts the system's shares.
  bool conQuote = false;
  int ricevute = 0;
  // Two watchers are nested: the outer one finds the print window and clicks its button, which
  // blocks while the inner one finds the receipt and closes it. Only then does the click return.
  AllApertura<gui::ImpostaStampa> finestra([&](gui::ImpostaStampa& w) {
    AllApertura<gui::InposCedolina> ricevuta([&](gui::InposCedolina& c) {
      // isHidden tells whether the frame itself was hidden, whatever the visibility of its
      // parents.
      conQuote = !test::Controllo<QWidget>(c, QStringLiteral("Frame4X"))->isHidden();
    });
    w.PulsanteGiu[0]->click();
    // The inner watcher dies at the end of this callback, so its count is copied out first.
    ricevute = ricevuta.aperture;
  });
  b.Premi("StampaSchedine");
  EXPECT_EQ(finestra.aperture, 1);
  EXPECT_EQ(ricevute, 1);
  EXPECT_TRUE(conQuote);
}

TEST(BarraStrumenti, ApriConAnnullaNonApreENonBloccaLaChiusura) {
  test::StatoDiProva p;
  // Banco is not used because its destructor clears the unsaved flag and closes the window, and
  // here the close itself is under test. The window must be deleted before p, whose state it uses.
  auto* w = new KVZZefiranto(p.s);
  ASSERT_TRUE(w->Carica(nullptr));
  w->show();
  p.s.esecuzione.ModificheNonSalvate = 1;
  // The 3 stands for "Annulla": the command must stop, open nothing and leave the unsaved flag at
  // 1.
  p.avvisi.risposte.push_back(3);
  {
    AllApertura<GestioneSistemi> gestione;
    w->Bar()->Pulsante(QStringLiteral("Apri"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(gestione.aperture, 0);
  }
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "Salvare il sistema?  kvz0.cna");
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
  // The next close asks again; "No" lets it through.
  p.avvisi.risposte.push_back(2);
  w->Bar()->Pulsante(QStringLiteral("Chiudi"))->trigger();
  EXPECT_TRUE(w->Chiuso());
  // The list keeps the message from the first attempt too, so 2 means exactly one new question on
  // closing.
  EXPECT_EQ(p.avvisi.mostrati.size(), 2u);
  delete w;
}

TEST(BarraStrumenti, ApriMostraLaGestioneSistemi) {
  Banco b;
  AllApertura<GestioneSistemi> gestione;
  b.Premi("Apri");
  EXPECT_EQ(gestione.aperture, 1);
}

TEST(BarraStrumenti, SpoglioApreLaFinestraColPuntatoreSulPulsante) {
  Banco b;
  b.Gioca(7);
  b.Premi("SviluppaLeColonne");
  ASSERT_TRUE(b.Abilitato(10));
  QString titolo;
  QPoint puntatore, centro;
  AllApertura<spoglio> finestra([&](spoglio& s) {
    titolo = s.windowTitle();
    // Read while the window is still open, because the watcher closes it as soon as this callback
    // ends.
    puntatore = QCursor::pos();
    centro = s.SpoglioVai[1]->mapToGlobal(s.SpoglioVai[1]->rect().center());
  });
  b.Premi("Spoglio");
  EXPECT_EQ(finestra.aperture, 1);
  EXPECT_EQ(titolo, QStringLiteral("Spoglio:"));
  // Horizontal and vertical distance added together may reach 2 pixels, which leaves room for
  // rounding in the centre.
  EXPECT_LE((puntatore - centro).manhattanLength(), 2);
}

TEST(BarraStrumenti, ChiudiEsegueLaChiusuraDelProgramma) {
  test::StatoDiProva p;
  auto* w = new KVZZefiranto(p.s);
  ASSERT_TRUE(w->Carica(nullptr));
  w->show();
  // Refused during a run, like the close box.
  p.s.esecuzione.SviluppoInCorso = 1;
  w->Bar()->Pulsante(QStringLiteral("Chiudi"))->trigger();
  EXPECT_FALSE(w->Chiuso());
  p.s.esecuzione.SviluppoInCorso = 0;
  w->Bar()->Pulsante(QStringLiteral("Chiudi"))->trigger();
  EXPECT_TRUE(w->Chiuso());
  // The refused attempt left the window usable; the accepted one must also have left the settings
  // file with content.
  EXPECT_FALSE(p.Leggi("garv/varie.csv").empty());
  delete w;
}

TEST(BarraStrumenti, BarraSpentaDuranteUnoSviluppo) {
  Banco b;
  // The lock is a flag in the state, and the bar follows it only after the signal, in both
  // directions.
  b.p.s.calcolo.BarraStrumentiBloccata = true;
  b.p.s.notifiche.Segnala(CambioComandi);
  EXPECT_FALSE(b.bar->isEnabled());
  b.p.s.calcolo.BarraStrumentiBloccata = false;
  b.p.s.notifiche.Segnala(CambioComandi);
  EXPECT_TRUE(b.bar->isEnabled());
}

TEST(BarraStrumenti, IlCaricamentoSegueLOpzioneDellaFinestraCondizioni) {
  for (int modo = 0; modo <= 3; ++modo) {
    test::StatoDiProva p;
    p.s.opzioni.ModoCondizioniSistema = modo;
    ASSERT_TRUE(SalvaOpzioni(p.s));
    // The mode is saved to file and then reset in memory, so the value checked after loading can
    // only come from the file.
    p.s.opzioni.ModoCondizioniSistema = 0;
    // The flag starts opposite to the expected result for modes 0, 1 and 3, so loading must really
    // change it. For mode 2 it starts off and must stay off.
    p.s.comandi.CondizioniSistemaAbilitato = modo == 0;
    KVZZefiranto w(p.s);
    ASSERT_TRUE(w.Carica(nullptr));
    EXPECT_EQ(p.s.opzioni.ModoCondizioniSistema, modo);
    EXPECT_EQ(p.s.comandi.CondizioniSistemaAbilitato, modo == 1 || modo == 3) << modo;
    w.close();
  }
}

TEST(BarraStrumenti, LaDisposizioneDellUtenteVaNelFileDelleImpostazioni) {
  Banco b;
  // The user puts "Chiudi" first and hides "Salva".
  b.bar->MostraPersonalizza = [](std::vector<ElementoBarra>& d) {
    // The last element goes to the front and the others move down by one, so "Salva" passes from
    // index 2 to index 3.
    std::rotate(d.begin(), d.end() - 1, d.end());
    d[3].visibile = false;
    return true;
  };
  b.bar->Personalizza();
  const QList<QAction*> azioni = b.bar->actions();
  ASSERT_EQ(azioni.size(), 25);
  EXPECT_EQ(azioni[0], b.bar->Pulsante(QStringLiteral("Chiudi")));
  EXPECT_EQ(azioni[1], b.bar->Pulsante(QStringLiteral("Nuovo")));
  EXPECT_FALSE(b.bar->Pulsante(QStringLiteral("Salva"))->isVisible());
  // The layout is stored as button keys in display order, separated by commas: "|" is a separator
  // and "!" marks a hidden button.
  QSettings letti(b.bar->FileImpostazioni(), QSettings::IniFormat);
  EXPECT_EQ(letti.value(QStringLiteral("Quelvokvz/BarraStrumenti")).toString(),
            QStringLiteral("Chiudi,Nuovo,Apri,!Salva,|,ColonneVideo,Torta,ConfrontoStema,"
                           "Probabilita,DistVincite,Spoglio,|,Sequele1,Cruciverba,CedolinaConDis,"
                           "Ridotti,StampaSchedine,StampaTabulato,Archivio,|,SoloCalcolo,"
                           "SviluppaLeColonne,Statistiches,Quote,Collegamen"));
  // The buttons keep their keys and positions whatever the layout.
  EXPECT_EQ(b.bar->Pulsante(25)->data().toString(), QStringLiteral("Chiudi"));

  // "Annulla" in the dialog changes nothing.
  const auto prima = b.bar->Disposizione();
  b.bar->MostraPersonalizza = [](std::vector<ElementoBarra>& d) {
    // The list is emptied before cancelling, to show that edits made to it do not reach the bar.
    d.clear();
    return false;
  };
  b.bar->Personalizza();
  EXPECT_EQ(b.bar->Disposizione(), prima);

  // A layout with positions out of range or repeated keeps every button once.
  b.bar->Disponi({{0, true}, {26, true}, {25, true}, {25, false}, {-3, true}});
  const auto d = b.bar->Disposizione();
  ASSERT_EQ(d.size(), 25u);
  EXPECT_EQ(d[0], (ElementoBarra{25, true}));
  for (std::size_t k = 1; k < d.size(); ++k) {
    EXPECT_EQ(d[k].indice, static_cast<int>(k));
    EXPECT_FALSE(d[k].visibile);
  }
}

TEST(PersonalizzaBarra, SpostaNascondiERipristina) {
  std::vector<ElementoBarra> iniziale;
  for (int i = 1; i <= 25; ++i) iniziale.push_back({i, true});
  PersonalizzaBarra d(iniziale);
  d.Elenco->setCurrentRow(0);
  d.Sposta(-1);  // already first: nothing moves
  // The first two rows change places, giving 2, 1, 3 and so on. The selection follows the moved
  // row, so the current row becomes 1.
  d.Sposta(1);
  // Row 0 now holds position 2, so that is the one hidden; the check mark is what decides
  // visibility.
  d.Elenco->item(0)->setCheckState(Qt::Unchecked);
  auto r = d.Disposizione();
  ASSERT_EQ(r.size(), 25u);
  EXPECT_EQ(r[0], (ElementoBarra{2, false}));
  EXPECT_EQ(r[1], (ElementoBarra{1, true}));
  EXPECT_EQ(d.Elenco->currentRow(), 1);
  d.Elenco->setCurrentRow(24);
  d.Sposta(1);  // already last
  EXPECT_EQ(d.Disposizione().back().indice, 25);
  // Row 3 is position 4, the first separator, which the swap of the first two rows did not move.
  EXPECT_EQ(d.Elenco->item(3)->text(), QStringLiteral("--- Separatore ---"));
  d.RipristinaIniziale();
  EXPECT_EQ(d.Disposizione(), iniziale);
}

TEST(BarraStrumenti, FrecciaSopraLaBarra) {
  Banco b;
  // Override cursors are stacked, and two are set so that removing just one would still leave an
  // hourglass. The test passes only if the whole stack is emptied.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QWidget* pulsante = b.bar->widgetForAction(b.bar->Pulsante(1));
  ASSERT_NE(pulsante, nullptr);
  // The move event is built by hand and sent straight to the button, so the result does not depend
  // on where the real pointer is.
  QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), pulsante->mapToGlobal(QPointF(3, 3)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pulsante, &movimento);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace zef
