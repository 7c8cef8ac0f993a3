// The forecast window's statistics panels and the statistical forecast window, over the ten-draw
// archive counted by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/conditions/editors/livelli/FramSviluppo.h"
#include "gui/forecast/Pronostico.h"
#include "gui/forecast/StatComputer.h"

namespace zef {
namespace {

using gui::StatComputer;

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    // Without the damaged line: the panels count the lines in play as draws.
    p.Scrivi(kFileArchivioInGioco, test::ArchivioDieciEstrazioni(false));
    s.ConcorsiInGioco = 10;
  }
  std::vector<int> Giocati(int stato = 1) const {
    std::vector<int> v;
    for (int x = 1; x <= 48; ++x)
      if (s.pronostico.StatoNumeri[x] == stato) v.push_back(x);
    return v;
  }
};

QPushButton* Pulsante(const QObject& w, int i) {
  return test::Controllo<QPushButton>(w, QStringLiteral("CalcSviluppo%1").arg(i));
}

TEST(PronosticoStatistico, PannelliDelPronostico) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  const int altezza = w.height();
  auto* fram = test::Controllo<QWidget>(w, QStringLiteral("Fram"));
  auto* frequenza = test::Controllo<QWidget>(w, QStringLiteral("FramFrequenza"));
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFLStatistiche"));
  EXPECT_TRUE(fram->isHidden());
  EXPECT_TRUE(frequenza->isHidden());
  // 1 and 2 played: draws holding both, one of them, or none.
  b.s.pronostico.StatoNumeri[1] = 1;
  b.s.pronostico.StatoNumeri[2] = 2;
  Pulsante(w, 6)->click();
  EXPECT_FALSE(fram->isHidden());
  EXPECT_EQ(test::TestoCella(g, 2, 1), QStringLiteral("2 ="));
  EXPECT_EQ(test::TestoCella(g, 2, 2), QStringLiteral(" 4"));
  EXPECT_EQ(test::TestoCella(g, 2, 4), QStringLiteral(" 0"));
  EXPECT_EQ(test::TestoCella(g, 0, 2), QStringLiteral(" 2"));
  EXPECT_EQ(test::TestoCella(g, 0, 3), QStringLiteral("5,00"));
  EXPECT_EQ(test::TestoCella(g, 0, 4), QStringLiteral(" 3"));
  EXPECT_EQ(test::TestoCella(g, 0, 5), QStringLiteral(" 4"));
  EXPECT_EQ(test::TestoCella(g, 3, 4), QStringLiteral(" 10"));
  // A board change while it is shown counts again: every number played, every draw holds six.
  Pulsante(w, 13)->click();
  EXPECT_EQ(test::TestoCella(g, 6, 2), QStringLiteral(" 10"));
  EXPECT_EQ(test::TestoCella(g, 6, 3), QStringLiteral("1,00"));
  EXPECT_EQ(test::TestoCella(g, 0, 4), QStringLiteral(" 10"));
  // "St.A" switches panels; pressed again it hides its own.
  Pulsante(w, 10)->click();
  EXPECT_TRUE(fram->isHidden());
  EXPECT_FALSE(frequenza->isHidden());
  auto* f = test::Controllo<QTableWidget>(w, QStringLiteral("MSFrequenza"));
  ASSERT_EQ(f->rowCount(), 48);
  EXPECT_EQ(test::TestoCella(f, 6, 2), QStringLiteral(" 4"));
  EXPECT_GE(w.height(), 7530 / 15);
  EXPECT_GT(w.height(), altezza);
  Pulsante(w, 10)->click();
  EXPECT_TRUE(frequenza->isHidden());
  // Closed, the panel leaves no gap: the window is back to its height.
  EXPECT_EQ(w.height(), altezza);
  Pulsante(w, 6)->click();
  Pulsante(w, 6)->click();
  EXPECT_TRUE(fram->isHidden());
}

// The forecast grids round "Ciclo" once, from single precision: 26 / 8,1633 = 3,18499 shows
// 3,18 and 7 / 7,4074 = 0,94500 shows 0,95 (through four decimals they would be 3,19 and 0,94).
// The seven value rows are all in sight.
TEST(PronosticoStatistico, CicloArrotondatoUnaVolta) {
  Banco b;
  std::string t;
  for (int i = 1; i <= 400; ++i) {
    Estrazione e;
    // 1..12 played: three of them in 49 draws, the last 26 draws ago; 3 in 54, the last 7 ago.
    if (i <= 48 || i == 374)
      e.numeri = {1, 2, 3, 40, 41, 42};
    else if (i >= 389 && i <= 393)
      e.numeri = {3, 43, 44, 45, 46, 47};
    else
      e.numeri = {13, 14, 15, 16, 17, 18};
    e.bonus = 48;
    e.data = "10-03-2016";
    t += RigaArchivio(e) + "\r\n";
  }
  b.p.Scrivi(kFileArchivioInGioco, t);
  b.s.ConcorsiInGioco = 400;
  for (int n = 1; n <= 12; ++n) b.s.pronostico.StatoNumeri[n] = 1;
  Pronostico w(b.s);
  w.show();
  Pulsante(w, 6)->click();
  // "Usciti", "Frequenza", "Ritardo" and "Ciclo" of one row.
  const auto riga = [](const QTableWidget* griglia, int r) {
    return QStringList{test::TestoCella(griglia, r, 2), test::TestoCella(griglia, r, 3),
                       test::TestoCella(griglia, r, 4), test::TestoCella(griglia, r, 6)};
  };
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFLStatistiche"));
  EXPECT_EQ(riga(g, 3), (QStringList{" 49", "8,16", " 26", "3,18"}));
  QApplication::processEvents();
  for (int r = 0; r < 7; ++r) {
    const QRect cella = g->visualRect(g->model()->index(r, 1));
    EXPECT_TRUE(g->viewport()->rect().contains(cella)) << r;
  }
  Pulsante(w, 10)->click();
  auto* f = test::Controllo<QTableWidget>(w, QStringLiteral("MSFrequenza"));
  EXPECT_EQ(riga(f, 2), (QStringList{" 54", "7,41", " 7", "0,95"}));
}

TEST(PronosticoStatistico, FinestraDalPulsante) {
  Banco b;
  Pronostico w(b.s);
  int aperture = 0;
  w.MostraStatComputer = [&] { ++aperture; };
  Pulsante(w, 8)->click();
  EXPECT_EQ(aperture, 1);
  // The real window opens modally from the button.
  w.MostraStatComputer = [&] {
    StatComputer c(b.s, &w);
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(c.isModal());
      EXPECT_EQ(c.windowTitle(), QStringLiteral("Pronostico statistico:"));
      c.commComputer[3]->click();
    });
    c.exec();
    ++aperture;
  };
  Pulsante(w, 8)->click();
  EXPECT_EQ(aperture, 2);
}

TEST(PronosticoStatistico, BandeECasuale) {
  Banco b;
  b.s.pronostico.StatoNumeri[9] = 2;
  b.s.pronostico.StatoNumeri[30] = 1;
  ContaPronostico(b.s);
  StatComputer w(b.s);
  EXPECT_TRUE(w.FramSviluppo_->isHidden());
  w.Slider1[1]->setValue(2);
  w.Slider1[3]->setValue(1);
  EXPECT_EQ(w.LabelPro[1]->text(), QStringLiteral("2"));
  w.CommPron->click();
  EXPECT_EQ(b.Giocati(), (std::vector<int>{1, 2, 47}));
  EXPECT_EQ(b.Giocati(2), (std::vector<int>{9}));
  EXPECT_EQ(b.s.schermo.Labba[0], "4");
  // Bands and fixed numbers above 48 turn "Inserisci" off and the labels red.
  w.Slider1[2]->setValue(46);
  EXPECT_FALSE(w.CommPron->isEnabled());
  EXPECT_EQ(w.LabelPro[2]->palette().color(QPalette::Window), QColor(255, 0, 0));
  w.Slider1[2]->setValue(1);
  EXPECT_TRUE(w.CommPron->isEnabled());

  // The count box: more than 48 becomes 48, 0 empties it, letters are ignored.
  struct Caso {
    const char* tasti;
    const char* testo;
  };
  for (const Caso& k : {Caso{"60", "48"}, Caso{"0", ""}, Caso{"a6", "6"}}) {
    w.texNumComp->clear();
    QTest::keyClicks(w.texNumComp, QString::fromLatin1(k.tasti));
    EXPECT_EQ(w.texNumComp->text(), QString::fromLatin1(k.testo)) << k.tasti;
  }
  // Six at random besides the fixed one; 48 with it is too many; empty does nothing.
  w.SemeFisso = true;
  w.Generatore().Semina(3);
  w.commComputer[0]->click();
  EXPECT_EQ(b.Giocati().size(), 6u);
  EXPECT_EQ(b.Giocati(2), (std::vector<int>{9}));
  w.texNumComp->setText(QStringLiteral("48"));
  w.commComputer[0]->click();
  EXPECT_EQ(b.Giocati().size(), 6u);
  w.texNumComp->clear();
  w.commComputer[0]->click();
  EXPECT_EQ(b.Giocati().size(), 6u);
  w.commComputer[1]->click();
  EXPECT_EQ(b.Giocati().size(), 7u);
  w.commComputer[2]->click();
  w.commComputer[2]->click();
  EXPECT_EQ(b.Giocati().size(), 5u);
  EXPECT_EQ(b.Giocati(2), (std::vector<int>{9}));
}

TEST(PronosticoStatistico, SviluppoImmediatoDopoLaProposta) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  StatComputer w(b.s);
  EXPECT_FALSE(w.FramSviluppo_->isHidden());
  w.Slider1[1]->setValue(7);
  w.CommPron->click();
  EXPECT_EQ(b.Giocati().size(), 7u);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 7);
  // Fewer than six in play: no development.
  w.Slider1[1]->setValue(3);
  w.CommPron->click();
  EXPECT_EQ(b.Giocati().size(), 3u);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
}

}  // namespace
}  // namespace zef
