// The notice dialog driven for real: a timer acts inside its modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/base/Avvisi.h"
#include "core/state/Stato.h"
#include "gui/platform/AvvisiQt.h"
#include "gui/platform/Avviso.h"

namespace zef::gui {
namespace {

// What the user sees while the dialog is up.
struct Vista {
  QString titolo;
  std::array<QString, 4> righe;
  std::array<bool, 3> pulsanti{};
  std::array<QString, 3> testi;
  std::array<bool, 3> immagini{};
  bool casella = false;
  int fuoco = 0;  // 1..3, 0 when no button has the focus
  // Outer width in twips, frame included, while larghezzaPx is the inner width in pixels: 5040
  // twips outside leave 4950 inside, which at 15 twips a pixel are 330.
  int larghezzaTwip = 0;
  int larghezzaPx = 0;
};

// Copies everything by value, since a press resets the lines and the box and the close box
// discards the window. It must run while the dialog is up: isVisible() is false for each child of
// a hidden window.
Vista Osserva(Avviso* d) {
  Vista v;
  v.titolo = d->windowTitle();
  for (int i = 0; i < 4; ++i) v.righe[i] = d->LabAvviso1[i]->text();
  for (int i = 0; i < 3; ++i) {
    v.pulsanti[i] = d->CommAvv[i]->isVisible();
    v.testi[i] = d->CommAvv[i]->text();
    v.immagini[i] = d->ImagAvv[i]->isVisible();
    // The dialog's own focusWidget() is asked, not the application's, so the answer does not
    // depend on the window being active.
    if (d->focusWidget() == d->CommAvv[i]) v.fuoco = i + 1;
  }
  v.casella = d->CheckAvv->isVisible();
  v.larghezzaTwip = d->LarghezzaTwip();
  v.larghezzaPx = d->width();
  return v;
}

// Sends press and release straight to the widget with the focus. A key that widget does not take
// is passed by Qt to its parent, which is how Esc reaches the dialog from a button.
void Tasto(Avviso* d, int tasto) {
  QWidget* w = d->focusWidget() ? d->focusWidget() : d;
  QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &giu);
  QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &su);
}

// Shows `a` through AvvisiQt and runs `azione` inside the modal loop. A dialog still up after a
// few seconds is a failure (and is closed so the run goes on).
int Mostra(AvvisiQt& avvisi, const zef::Avviso& a, const std::function<void(Avviso*)>& azione,
           Vista* vista = nullptr) {
  // Queued before avvisi.Mostra, which blocks until the dialog closes: the timer can fire only
  // inside its modal loop. The captured references stay valid because this function is still
  // waiting there.
  QTimer::singleShot(0, [&] {
    Avviso* d = Avviso::Esistente();
    // A failed ASSERT leaves only this lambda, not the test; the dialog, if there is one, then
    // stays up until guardia closes it.
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    // Taken before azione, which may clear or destroy what is being read.
    if (vista) *vista = Osserva(d);
    azione(d);
  });
  // Being local, it is stopped when the function returns, so it cannot close a later notice.
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] {
    ADD_FAILURE() << "the notice did not close";
    if (Avviso* d = Avviso::Esistente()) d->close();
  });
  guardia.start(5000);
  return avvisi.Mostra(a);
}

// A title or line given as nullopt is one the notice does not set: the window keeps what it
// already has there.
zef::Avviso Nuovo(int codice, std::optional<std::string> titolo = "Titolo",
                  std::array<std::optional<std::string>, 4> righe = {"uno", "due", "tre",
                                                                     "quattro"}) {
  zef::Avviso a;
  a.codice = codice;
  a.titolo = std::move(titolo);
  a.righe = std::move(righe);
  return a;
}

// Buttons are numbered from 1, as in the answers, while CommAvv is indexed from 0.
auto Premi(int n) {
  return [n](Avviso* d) { d->CommAvv[n - 1]->click(); };
}
auto PremiTasto(int tasto) {
  return [tasto](Avviso* d) { Tasto(d, tasto); };
}
void Chiudi(Avviso* d) { d->close(); }

// A pressed notice leaves its window in existence for the next one, with its captions and lines.
// Scarica on both sides gives each test a fresh window and leaves none behind.
class AvvisoTest : public ::testing::Test {
 protected:
  void SetUp() override { Avviso::Scarica(); }
  void TearDown() override { Avviso::Scarica(); }
  AvvisiQt avvisi;
};

TEST_F(AvvisoTest, ModiPulsantiFuocoEsc) {
  struct Caso {
    int codice;
    std::array<bool, 3> pulsanti;
    QString secondo;  // caption of button 2
    // Index from 0 of the one picture shown, unlike fuoco and esc, which are button numbers from
    // 1.
    int immagine;
    bool casella;
    int fuoco, esc;
  };
  const QString no = QStringLiteral("No"), annulla = QStringLiteral("Annulla"),
                ok = QStringLiteral("OK");
  // All rows run on the same window, so each mode must also undo the one before: 112 hides button
  // 1 and turns button 2 into OK, 113 hides the box again, and 120 brings back button 1 and the
  // caption No.
  for (const Caso& k : std::initializer_list<Caso>{
           {100, {true, true, false}, no, 0, false, 1, 2},
           {101, {true, true, false}, annulla, 0, true, 1, 2},
           {102, {true, true, false}, no, 0, false, 1, 2},
           {103, {true, true, false}, no, 2, false, 1, 2},
           {104, {true, true, false}, annulla, 2, false, 1, 2},
           {105, {true, true, false}, annulla, 1, false, 1, 2},
           {106, {true, true, false}, no, 0, false, 2, 2},
           {112, {false, true, false}, ok, 0, true, 2, 2},
           {113, {false, true, false}, ok, 0, false, 2, 2},
           {114, {false, true, false}, ok, 2, false, 2, 2},
           {120, {true, true, true}, no, 0, false, 1, 3},
       }) {
    SCOPED_TRACE(k.codice);
    Vista v;
    EXPECT_EQ(Mostra(avvisi, Nuovo(k.codice), PremiTasto(Qt::Key_Escape), &v), k.esc);
    EXPECT_EQ(v.pulsanti, k.pulsanti);
    // Captions are read from hidden buttons too, so 1 and 3 must hold theirs in every mode, even
    // where they are not shown.
    EXPECT_EQ(v.testi[0], QStringLiteral("Sì"));
    EXPECT_EQ(v.testi[1], k.secondo);
    EXPECT_EQ(v.testi[2], annulla);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v.immagini[i], i == k.immagine) << "picture " << i;
    EXPECT_EQ(v.casella, k.casella);
    EXPECT_EQ(v.fuoco, k.fuoco);
    // 114 puts its own title in place of the one it is given.
    EXPECT_EQ(v.titolo,
              k.codice == 114 ? QStringLiteral("Ridotto manomesso:") : QStringLiteral("Titolo"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a pressed notice blocks nothing";
    // Enter presses the button that has the focus.
    EXPECT_EQ(Mostra(avvisi, Nuovo(k.codice), PremiTasto(Qt::Key_Return)), k.fuoco);
  }
}

TEST_F(AvvisoTest, ChiusuraLasciaIlCodice) {
  struct Caso {
    int codice, risposta;
  };
  // Closing without a press answers with the notice's own code, also for codes that have no
  // buttons, such as 0 or -5. The exception is 114, which answers 113.
  for (const Caso& k : std::initializer_list<Caso>{
           {120, 120}, {114, 113}, {100, 100}, {0, 0}, {110, 110}, {-5, -5}, {500, 500}}) {
    SCOPED_TRACE(k.codice);
    EXPECT_EQ(Mostra(avvisi, Nuovo(k.codice), Chiudi), k.risposta);
    EXPECT_EQ(Avviso::Esistente(), nullptr) << "the close box discards the window";
  }
}

TEST_F(AvvisoTest, SenzaPulsantiSoloLaChiusura) {
  Vista v;
  bool aperto = false;
  EXPECT_EQ(Mostra(
                avvisi, Nuovo(0),
                [&](Avviso* d) {
                  Tasto(d, Qt::Key_Escape);
                  Tasto(d, Qt::Key_Return);
                  // Recorded before close(): had either key closed the dialog, this would be
                  // false.
                  aperto = d->isVisible();
                  d->close();
                },
                &v),
            0);
  EXPECT_TRUE(aperto) << "Esc and Enter do nothing without buttons";
  EXPECT_EQ(v.pulsanti, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(v.immagini, (std::array<bool, 3>{false, false, false}));
  EXPECT_FALSE(v.casella);
}

TEST_F(AvvisoTest, CasellaNonVisualizzare) {
  auto spuntaEPremi = [](int n) {
    return [n](Avviso* d) {
      d->CheckAvv->setChecked(true);
      d->CommAvv[n - 1]->click();
    };
  };
  // A ticked box adds 10 to the number of the button pressed: button 1 answers 11, button 2
  // answers 12.
  EXPECT_EQ(Mostra(avvisi, Nuovo(101), spuntaEPremi(1)), 11);
  EXPECT_EQ(Mostra(avvisi, Nuovo(101), spuntaEPremi(2)), 12);
  EXPECT_EQ(Mostra(avvisi, Nuovo(112), spuntaEPremi(2)), 12);
  // A press resets the box: the next notice shows it unticked.
  bool spuntata = true;
  EXPECT_EQ(Mostra(avvisi, Nuovo(112),
                   [&](Avviso* d) {
                     spuntata = d->CheckAvv->isChecked();
                     d->CommAvv[1]->click();
                   }),
            2);
  EXPECT_FALSE(spuntata);
  // With the box unticked again the same press answers 1, not 11.
  EXPECT_EQ(Mostra(avvisi, Nuovo(101), Premi(1)), 1);
}

TEST_F(AvvisoTest, RigheNonImpostateRestanoComeLeHaLasciate) {
  const std::array<std::optional<std::string>, 4> solo1{"prima", std::nullopt, std::nullopt,
                                                        std::nullopt};
  // A fresh window has empty lines.
  Vista v;
  Mostra(avvisi, Nuovo(113, "Primo", solo1), Premi(2), &v);
  EXPECT_EQ(v.righe, (std::array<QString, 4>{"prima", "", "", ""}));
  // After a press every line is a blank; a caption left alone stays.
  Mostra(avvisi, Nuovo(113, std::nullopt, solo1), Premi(2), &v);
  // The blank is a single space, not an empty string, and this tells a reused window from a fresh
  // one.
  EXPECT_EQ(v.righe, (std::array<QString, 4>{"prima", " ", " ", " "}));
  EXPECT_EQ(v.titolo, QStringLiteral("Primo"));
  // The close box discards them: the next window is fresh again.
  Mostra(avvisi, Nuovo(113, "Terzo", solo1), Chiudi);
  Mostra(avvisi, Nuovo(113, "Quarto", solo1), Premi(2), &v);
  EXPECT_EQ(v.righe, (std::array<QString, 4>{"prima", "", "", ""}));
}

TEST_F(AvvisoTest, RegolaDellaLarghezza) {
  struct Caso {
    std::array<int, 4> righe;
    int larghezza;
  };
  // The width is the longest line plus 240 twips, never below 5040. A line of 4800 gives exactly
  // 5040, and 4815 is the first here to widen it, to 5055. In the last row the longest line is in
  // the middle, 7005 + 240 = 7245, so neither the first nor the last may decide.
  for (const Caso& k : std::initializer_list<Caso>{{{0, 0, 0, 0}, 5040},
                                                   {{1000, 4000, 4785, 30}, 5040},
                                                   {{4800, 0, 0, 0}, 5040},
                                                   {{4815, 0, 0, 0}, 5055},
                                                   {{0, 6000, 0, 0}, 6240},
                                                   {{5000, 7005, 6000, 0}, 7245}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.righe));
    EXPECT_EQ(Avviso::LarghezzaFinestra(k.righe), k.larghezza);
  }
}

TEST_F(AvvisoTest, LarghezzaDellaFinestra) {
  // Short lines: the narrowest window (5040 twips outer, 4950 inside: 330 pixels).
  Vista v;
  Mostra(avvisi, Nuovo(113, "t", {"a", "b", "c", "d"}), Premi(2), &v);
  EXPECT_EQ(v.larghezzaTwip, 5040);
  EXPECT_EQ(v.larghezzaPx, 330);

  // A long line sets the width and starts 120 twips (8 pixels) from the left; the buttons follow.
  const std::string lunga(90, 'W');
  int sinistra = -1, larghezzaRiga = 0, pulsante2 = 0, centrata = 0;
  Mostra(
      avvisi, Nuovo(100, "t", {"a", lunga, "c", "d"}),
      [&](Avviso* d) {
        larghezzaRiga = d->LarghezzaRiga(1);
        sinistra = d->LabAvviso1[1]->x();
        pulsante2 = d->CommAvv[1]->x();
        const QLabel* corta = d->LabAvviso1[0];
        centrata = corta->x() + corta->width() / 2;
        d->CommAvv[0]->click();
      },
      &v);
  // The checks below hold only for a line that exceeds the minimum width; with a narrower font
  // they would fail for the wrong reason, so the test stops here.
  ASSERT_GT(larghezzaRiga, 4800);
  EXPECT_EQ(v.larghezzaTwip, larghezzaRiga + 240);
  EXPECT_EQ(v.larghezzaPx, (larghezzaRiga + 240 - 90) / 15);
  EXPECT_EQ(sinistra, 8);
  // Button 2 keeps its left edge 1600 twips from the outer right edge; at the minimum width that
  // is (5040 - 1600) / 15, rounded to 229 pixels.
  EXPECT_EQ(pulsante2, qRound((v.larghezzaTwip - 1600) / 15.0));
  // Dividing by 30 turns twips into pixels and halves them: a short line is centred on the outer
  // width, within a pixel for rounding.
  EXPECT_NEAR(centrata, v.larghezzaTwip / 30, 1);

  // The next notice shrinks back.
  Mostra(avvisi, Nuovo(113, "t", {"a", "b", "c", "d"}), Premi(2), &v);
  EXPECT_EQ(v.larghezzaTwip, 5040);
}

TEST_F(AvvisoTest, Dopo120IlPulsanteAnnullaTornaIlSecondo) {
  EXPECT_EQ(Mostra(avvisi, Nuovo(120), PremiTasto(Qt::Key_Escape)), 3);
  EXPECT_EQ(Mostra(avvisi, Nuovo(100), PremiTasto(Qt::Key_Escape)), 2);
  // The window still exists because it was answered by a key, not by the close box; otherwise
  // Esistente() would be null here.
  EXPECT_EQ(Avviso::Esistente()->PulsanteAnnulla(), 2);
}

TEST_F(AvvisoTest, Modo114) {
  EXPECT_EQ(Mostra(avvisi, Nuovo(114, "Il mio titolo"), Premi(2)), 2);
  EXPECT_EQ(Mostra(avvisi, Nuovo(114, "Il mio titolo"), Chiudi), 113);
}

TEST_F(AvvisoTest, StatoRiceveLaRisposta) {
  Stato s;
  s.avvisi = &avvisi;
  // MostraAvviso blocks, so the click is queued first. The answer must arrive twice: as the return
  // value and in the state's CodiceAvviso.
  QTimer::singleShot(0, [] { Avviso::Esistente()->CommAvv[0]->click(); });
  EXPECT_EQ(MostraAvviso(s, Nuovo(120)), 1);
  EXPECT_EQ(s.esecuzione.CodiceAvviso, 1);
}

TEST_F(AvvisoTest, PuntatoreDelMouse) {
  // Set before the notice is shown, because the window saves the pointer when it is created, and
  // SetUp has made sure that this call creates it.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Qt::CursorShape durante = Qt::WaitCursor;
  Mostra(avvisi, Nuovo(113), [&](Avviso* d) {
    durante = QGuiApplication::overrideCursor()->shape();
    d->close();
  });
  EXPECT_EQ(durante, Qt::ArrowCursor);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor)
      << "the close box puts back the pointer saved when the window was created";
  // Takes off the wait pointer this test pushed, which would otherwise stay for the tests that
  // follow.
  QGuiApplication::restoreOverrideCursor();
}

TEST_F(AvvisoTest, TestoSempliceESeparatoriUtf8) {
  Vista v;
  Mostra(avvisi, Nuovo(113, "Perché?", {"<b>x</b> & y", "Città", std::nullopt, std::nullopt}),
         Premi(2), &v);
  EXPECT_EQ(v.titolo, QStringLiteral("Perché?"));
  // The markup and the ampersand come back as written, neither escaped nor stripped.
  EXPECT_EQ(v.righe[0], QStringLiteral("<b>x</b> & y"));
  // The accented letter is two bytes in the std::string and must become one character, as it does
  // when the text is read as UTF-8.
  EXPECT_EQ(v.righe[1], QStringLiteral("Città"));
}

// Needs no AvvisoTest fixture: the question is put in a QMessageBox, found as the active modal
// widget, and not in the Avviso window.
TEST(AvvisiQtSiNo, RispostaDelMessaggio) {
  AvvisiQt avvisi;
  struct Caso {
    const char* tasto;
    std::function<void(QMessageBox*)> azione;
    bool risposta;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"Sì", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, true},
           {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, false},
           {"Esc",
            [](QMessageBox* b) {
              // Sent to the box itself; Esc must count as No.
              QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
              QCoreApplication::sendEvent(b, &esc);
            },
            false}}) {
    SCOPED_TRACE(testing::Message() << k.tasto);
    // Starts at a value the test does not expect, so an action that never ran cannot pass.
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QString titolo, testo, si;
    QTimer::singleShot(0, [&] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(b, nullptr);
      icona = b->icon();
      titolo = b->windowTitle();
      testo = b->text();
      si = b->button(QMessageBox::Yes)->text();
      k.azione(b);
    });
    EXPECT_EQ(avvisi.ChiediSiNo("Attenzione", "Sovrascrivere il file?"), k.risposta);
    EXPECT_EQ(icona, QMessageBox::Warning);
    EXPECT_EQ(titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(testo, QStringLiteral("Sovrascrivere il file?"));
    EXPECT_EQ(si, QStringLiteral("Sì"));
  }
}

}  // namespace
}  // namespace zef::gui
