// The forecast window's music player, reached from the main menu and from its button, with a
// sound output that only writes down what it was asked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "core/AudioFinto.h"
#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/forecast/Pronostico.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

using Chiamate = std::vector<std::string>;

// Holds what the tests share: the state, the recording audio, the main window and the forecast
// window found inside it. The main window is declared after the state and the audio, so it is
// destroyed before them. The forecast pointer is borrowed from the main window and owns nothing.
struct Banco {
  test::StatoDiProva p;
  test::AudioFinto audio;
  std::unique_ptr<KVZZefiranto> m;
  Pronostico* w = nullptr;
  explicit Banco(bool conAudio = true) {
    // Without this the state has no sound output, which is the case the last test needs.
    if (conAudio) p.s.audio = &audio;
    // Starts from an empty folder, because the row counts and positions checked later depend on
    // exactly these four files.
    std::filesystem::remove_all(p.s.dati.Percorso("midi"));
    std::filesystem::create_directories(p.s.dati.Radice() / "midi");
    p.Scrivi("midi/Valzer.MID", test::MidiDiProva());
    p.Scrivi("midi/notturno.mid", test::MidiDiProva());
    // This file carries the MIDI name but stops inside its header, so it is listed and yet cannot
    // be played.
    p.Scrivi("midi/rotto.mid", "MThd\0\0\0\x06");
    p.Scrivi("midi/leggimi.txt", "testo");
    m = std::make_unique<KVZZefiranto>(p.s);
    EXPECT_TRUE(m->Carica(nullptr));
    w = m->findChild<Pronostico*>(QStringLiteral("Pronostico"));
    // ASSERT macros cannot be used in a constructor, so a missing window is only recorded here and
    // each test checks the pointer again before using it.
    EXPECT_NE(w, nullptr);
  }
  QAction* Voce() { return m->findChild<QAction*>(QStringLiteral("VoceMusicaMidiMenu")); }
  template <typename T>
  T* C(const char* nome) {
    return test::Controllo<T>(*w, QString::fromLatin1(nome));
  }
  void Tasto(QWidget* a, int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, tasto, mod);
    QApplication::sendEvent(a, &e);
  }
};

TEST(MusicaMidi, DalMenuSiApreSiSuonaESiChiude) {
  Banco b;
  ASSERT_NE(b.w, nullptr);
  QWidget* frame = b.C<QWidget>("Frame3");
  auto* elenco = b.C<QTableWidget>("MSFGestioneS");
  auto* avviso = b.C<QLabel>("AvvisoMusica");
  ASSERT_NE(b.Voce(), nullptr);
  // isVisibleTo answers relative to the forecast window, so it works although the main window has
  // not been shown yet.
  EXPECT_FALSE(frame->isVisibleTo(b.w));
  EXPECT_TRUE(b.Voce()->isEnabled());
  // Kept from before the player opens, to prove at the end that closing gives back the same
  // height.
  const int altezza = b.w->height();

  b.Voce()->trigger();
  EXPECT_TRUE(frame->isVisibleTo(b.w));
  EXPECT_FALSE(b.Voce()->isEnabled());
  EXPECT_GT(b.w->height(), altezza);
  // Four files, three of them MIDI, and the spare row.
  ASSERT_EQ(elenco->rowCount(), 5);
  EXPECT_EQ(test::TestoCella(elenco, 0, 0), QStringLiteral("notturno"));
  EXPECT_EQ(test::TestoCella(elenco, 1, 0), QStringLiteral("rotto"));
  // The list shows the name in lower case and without extension, while playing must still open
  // Valzer.MID as spelled on disk.
  EXPECT_EQ(test::TestoCella(elenco, 2, 0), QStringLiteral("valzer"));
  EXPECT_EQ(test::TestoCella(elenco, 3, 0), QString());
  EXPECT_EQ(elenco->item(0, 0)->background().color(), QColor(255, 224, 192));
  EXPECT_EQ(elenco->item(1, 0)->background().color(), QColor(255, 192, 192));
  // The single column fills the list: no blank strip beside the rows.
  b.m->show();
  // Lets the pending show and resize events run, since the width is compared with the viewport's
  // final size.
  QApplication::processEvents();
  EXPECT_EQ(elenco->columnWidth(0), elenco->viewport()->width());

  b.audio.chiamate.clear();
  elenco->setCurrentCell(2, 0);
  emit elenco->cellClicked(2, 0);
  elenco->setCurrentCell(0, 0);
  b.Tasto(elenco, Qt::Key_Space);
  // A click and the space bar lead to the same three calls, and whatever was open is closed before
  // the next file is opened.
  EXPECT_EQ(b.audio.chiamate, (Chiamate{"chiudi", "apri Valzer.MID", "suona", "chiudi",
                                        "apri notturno.mid", "suona"}));
  EXPECT_FALSE(avviso->isVisibleTo(b.w));

  // A damaged file plays nothing and says so.
  elenco->setCurrentCell(1, 0);
  b.audio.chiamate.clear();
  emit elenco->cellClicked(1, 0);
  // The earlier tune is stopped, but the damaged file never reaches the open call.
  EXPECT_EQ(b.audio.chiamate, Chiamate{"chiudi"});
  EXPECT_TRUE(avviso->isVisibleTo(b.w));
  EXPECT_TRUE(avviso->text().contains(QStringLiteral("rotto")));

  b.audio.chiamate.clear();
  b.C<QPushButton>("CloseMid")->click();
  EXPECT_EQ(b.audio.chiamate, Chiamate{"chiudi"});
  EXPECT_FALSE(frame->isVisibleTo(b.w));
  EXPECT_TRUE(b.Voce()->isEnabled());
  EXPECT_EQ(b.w->height(), altezza);
}

TEST(MusicaMidi, IlCursoreImpostaIlVolume) {
  Banco b;
  ASSERT_NE(b.w, nullptr);
  // Opens the player straight from the forecast window, without the menu entry.
  b.w->CalcSviluppo_Click(11);
  auto* cursore = b.C<QSlider>("Slider1");
  auto* testo = b.C<QLineEdit>("Text1");
  // At load the box and the slider show 1 and the volume is left alone.
  EXPECT_EQ(testo->text(), QStringLiteral("1"));
  EXPECT_EQ(cursore->value(), 1);
  EXPECT_EQ(cursore->maximum(), 65535);
  // Drops the calls made while opening, so the final list holds only the volume changes made
  // below.
  b.audio.chiamate.clear();
  b.Tasto(cursore, Qt::Key_Right);
  EXPECT_EQ(testo->text(), QStringLiteral("11"));
  // Right and keypad plus each add 10 and Left takes 10 away: 1, 11, 21, 11, 1.
  b.Tasto(cursore, Qt::Key_Plus, Qt::KeypadModifier);
  b.Tasto(cursore, Qt::Key_Left);
  b.Tasto(cursore, Qt::Key_Left);
  EXPECT_EQ(testo->text(), QStringLiteral("1"));
  cursore->setValue(30000);
  EXPECT_EQ(testo->text(), QStringLiteral("30000"));
  // The exact match also shows that each change reaches the audio once, even though both slider
  // and text box are updated.
  EXPECT_EQ(b.audio.chiamate,
            (Chiamate{"volume 11", "volume 21", "volume 11", "volume 1", "volume 30000"}));
}

TEST(MusicaMidi, SenzaDispositivoAudioLoDice) {
  Banco b(false);
  ASSERT_NE(b.w, nullptr);
  b.w->CalcSviluppo_Click(11);
  auto* avviso = b.C<QLabel>("AvvisoMusica");
  EXPECT_TRUE(avviso->isVisibleTo(b.w));
  EXPECT_TRUE(avviso->text().contains(QStringLiteral("dispositivo audio")));
  // The slider keeps its own range.
  EXPECT_EQ(b.C<QSlider>("Slider1")->maximum(), 10);
}

}  // namespace
}  // namespace zef
