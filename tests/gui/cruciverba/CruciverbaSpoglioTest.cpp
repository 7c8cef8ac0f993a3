#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "gui/Controlli.h"
#include "gui/cruciverba/CruciverbaSpoglio.h"

namespace zef::gui {
namespace {

// A 6 x 6 scheme of the numbers 1..36 "developed" into 10 columns: line 1 of pass 1 (the first
// column of cells) gives columns 1..4, line 2 columns 5..10.
struct Spoglio {
  test::StatoDiProva p;
  Spoglio() {
    Stato& s = p.s;
    StatoCruciverba& c = s.cruciverba;
    c.RigheCruciverba = c.ColonneCruciverba = 6;
    for (int a = 0; a < 6; ++a)
      for (int b = 0; b < 6; ++b) {
        const int n = 1 + a * 6 + b;
        c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            static_cast<std::int16_t>(n);
        s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
      }
    const std::uint8_t colonne[10][6] = {{1, 7, 13, 19, 25, 31}, {1, 7, 13, 19, 25, 30},
                                         {1, 7, 13, 20, 26, 32}, {2, 8, 14, 20, 26, 32},
                                         {2, 8, 14, 20, 26, 32}, {1, 2, 3, 4, 5, 6},
                                         {1, 7, 3, 4, 5, 6},     {9, 10, 11, 12, 13, 14},
                                         {1, 2, 40, 41, 42, 43}, {1, 7, 13, 40, 41, 42}};
    EXPECT_TRUE(s.colonne.Dimensiona(10));
    EXPECT_TRUE(s.colonne.Amplia(10));
    for (const auto& col : colonne) {
      std::array<std::uint8_t, 6> ordinata{};
      std::copy(col, col + 6, ordinata.begin());
      std::sort(ordinata.begin(), ordinata.end());
      s.colonne.Memorizza(ordinata.data());
    }
    s.colonne.ColonneTotali = 10;
    std::string indice = RigaMarcatoreIndice(1) + "\r\n" + RigaVoceIndice(1, 5) + "\r\n" +
                         TestoTrattoIndice("Sistema Integrale", 6, 0) + "\r\n" +
                         RigaVoceIndice(2, 11) + "\r\n" +
                         TestoTrattoIndice("Sistema Ridotto", 6, 0) + "\r\n";
    for (int k = 2; k <= 5; ++k) indice += RigaMarcatoreIndice(k) + "\r\n";
    p.Scrivi("andor/nomecruc.s2k", indice);
  }
};

TEST(CruciverbaSpoglio, ColonnaTabelloneERisultati) {
  Spoglio g;
  Stato& s = g.p.s;
  s.spoglio.NumeriSpoglio = 0;
  CruciverbaSpoglio w(s);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Spoglio Cruciverba:"));
  EXPECT_EQ(s.spoglio.NumeriSpoglio, 6);
  EXPECT_EQ(test::Controllo<QLabel>(w, QStringLiteral("Label3"))->text(), QStringLiteral(" 6"));
  auto* tabellone = test::Controllo<QTableWidget>(w, QStringLiteral("MSFSpoglio"));
  EXPECT_EQ(test::TestoCella(tabellone, 4, 7), QStringLiteral(" 48"));
  // Typing on the board: "s" marks and moves on, "f" marks in place, any other key moves on.
  tabellone->setCurrentCell(0, 0);
  for (const char* k : {"s", "x", "s"}) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromLatin1(k));
    QApplication::sendEvent(tabellone, &e);
  }
  EXPECT_EQ(s.spoglio.NumeriEstratti[1], 1);
  EXPECT_EQ(s.spoglio.NumeriEstratti[2], 0);
  EXPECT_EQ(s.spoglio.NumeriEstratti[3], 1);
  tabellone->setCurrentCell(0, 6);  // 7
  QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
  QApplication::sendEvent(tabellone, &f);
  EXPECT_EQ(s.spoglio.NumeriEstratti[7], 1);
  EXPECT_EQ(tabellone->currentColumn(), 6);
  SegnaNumeroSpoglio(s, 13, 1);
  SegnaNumeroSpoglio(s, 3, 2);
  // Drawn: 1, 7, 13.
  test::Controllo<QPushButton>(w, QStringLiteral("SpoglioVai1"))->click();
  auto* punti = test::Controllo<QTableWidget>(w, QStringLiteral("MSPunti"));
  // Columns by hits: 3 hits in 1, 2, 3, 10; 2 in 7; 1 in 6, 8, 9; 0 in 4, 5.
  EXPECT_EQ(test::TestoCella(punti, 0, 1), QStringLiteral(" 2"));
  EXPECT_EQ(test::TestoCella(punti, 1, 1), QStringLiteral(" 3"));
  EXPECT_EQ(test::TestoCella(punti, 2, 1), QStringLiteral(" 1"));
  EXPECT_EQ(test::TestoCella(punti, 3, 1), QStringLiteral(" 4"));
  EXPECT_EQ(test::TestoCella(punti, 4, 1), QString());
  auto* linee = test::Controllo<QTableWidget>(w, QStringLiteral("MSFPunT"));
  ASSERT_EQ(linee->rowCount(), 2);
  // Every column in sight and headed, line and section included.
  EXPECT_EQ(linee->horizontalHeaderItem(5)->text(), QStringLiteral("Linea"));
  EXPECT_EQ(linee->horizontalHeaderItem(6)->text(), QStringLiteral("Sezione"));
  w.show();
  QCoreApplication::processEvents();
  EXPECT_GE(linee->viewport()->width(), linee->horizontalHeader()->length());
  // Line 1 (columns 1..4): three with 3 hits; line 2 (5..10): one with 2, one with 3.
  EXPECT_EQ(test::TestoCella(linee, 0, 1), QStringLiteral(" 3"));
  EXPECT_EQ(test::TestoCella(linee, 0, 5), QStringLiteral(" 1"));
  EXPECT_EQ(test::TestoCella(linee, 0, 6), QStringLiteral(" 1"));
  EXPECT_EQ(test::TestoCella(linee, 1, 0), QStringLiteral(" 1"));
  EXPECT_EQ(test::TestoCella(linee, 1, 1), QStringLiteral(" 1"));

  // Line 1 of pass 1 is the first column of cells: its drawn numbers red, the others grey.
  linee->setCurrentCell(0, 6);
  EXPECT_EQ(linee->currentColumn(), 4);
  auto* schema = test::Controllo<QTableWidget>(w, QStringLiteral("MsCruc"));
  EXPECT_EQ(schema->item(0, 0)->background().color(), QColor(255, 0, 0));      // 1
  EXPECT_EQ(schema->item(1, 0)->background().color(), QColor(255, 0, 0));      // 7
  EXPECT_EQ(schema->item(3, 0)->background().color(), QColor(192, 192, 192));  // 19
  EXPECT_EQ(schema->item(0, 1)->background().style(), Qt::NoBrush);            // 2: not on the line
  EXPECT_FALSE(test::Controllo<QLabel>(w, QStringLiteral("Label2_0"))->text().trimmed().isEmpty());

  // Any marking clears the results.
  tabellone->setCurrentCell(4, 9);  // an empty cell: nothing
  QKeyEvent s2(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
  QApplication::sendEvent(tabellone, &s2);
  EXPECT_EQ(linee->rowCount(), 2);
  SegnaNumeroSpoglio(s, 30, 1);
  w.SegnaNumeroSpoglio(0);
  EXPECT_EQ(linee->rowCount(), 11);
  EXPECT_EQ(test::TestoCella(linee, 0, 0), QString());
  EXPECT_EQ(test::TestoCella(punti, 3, 1), QString());
}

// Numbers an earlier check left marked are not checked again on opening: the results stay empty
// until "Inizia spoglio".
TEST(CruciverbaSpoglio, NonApreGiaControllato) {
  Spoglio g;
  Stato& s = g.p.s;
  for (int n : {1, 7, 13}) SegnaNumeroSpoglio(s, n, 1);
  CruciverbaSpoglio w(s);
  w.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  auto* punti = test::Controllo<QTableWidget>(w, QStringLiteral("MSPunti"));
  for (int r = 0; r < 7; ++r) EXPECT_EQ(test::TestoCella(punti, r, 1), QString()) << r;
  test::Controllo<QPushButton>(w, QStringLiteral("SpoglioVai1"))->click();
  EXPECT_EQ(test::TestoCella(punti, 1, 1), QStringLiteral(" 3"));
  w.close();
}

TEST(CruciverbaSpoglio, ColonnaCasualeEChiusura) {
  Spoglio g;
  Stato& s = g.p.s;
  s.spoglio.NumeriSpoglio = 4;
  s.spoglio.PausaSpoglioCruciverba = 0.0005;
  {
    CruciverbaSpoglio w(s);
    EXPECT_EQ(test::Controllo<QScrollBar>(w, QStringLiteral("HScroll1"))->value(), 5);
    EXPECT_EQ(test::Controllo<QLabel>(w, QStringLiteral("labe"))->text(), QStringLiteral(" .0005"));
    test::Controllo<QScrollBar>(w, QStringLiteral("HScroll1"))->setValue(0);
    test::Controllo<QPushButton>(w, QStringLiteral("SpoglioVai8"))->click();
    EXPECT_EQ(ContaEstratti(s), 4);
    std::int64_t totale = 0;
    for (std::int64_t n : w.Corsa().ConteggioPunti) totale += n;
    EXPECT_EQ(totale, 10);
    test::Controllo<QPushButton>(w, QStringLiteral("SpoglioVai0"))->click();
    EXPECT_EQ(ContaEstratti(s), 0);
    w.close();
  }
  EXPECT_EQ(s.spoglio.NumeriSpoglio, 0);
  EXPECT_EQ(s.spoglio.PausaSpoglioCruciverba, 0);

  // A damaged index: the columns are counted, no line rows, and the window says so.
  g.p.Scrivi("andor/nomecruc.s2k", " 3000  0 \r\n 1  5 \r\n x\r\n");
  CruciverbaSpoglio w(s);
  SegnaNumeroSpoglio(s, 1, 1);
  test::Controllo<QPushButton>(w, QStringLiteral("SpoglioVai1"))->click();
  {
    // The cleared grid's eleven rows under the head, none of them a line.
    auto* linee = test::Controllo<QTableWidget>(w, QStringLiteral("MSFPunT"));
    EXPECT_EQ(linee->rowCount(), 11);
    for (int r = 0; r < linee->rowCount(); ++r)
      for (int c = 0; c < linee->columnCount(); ++c)
        EXPECT_EQ(test::TestoCella(linee, r, c), QString()) << r << ' ' << c;
  }
  EXPECT_EQ(test::TestoCella(test::Controllo<QTableWidget>(w, QStringLiteral("MSPunti")), 1, 1),
            QStringLiteral(" 7"));
  EXPECT_TRUE(test::Controllo<QLabel>(w, QStringLiteral("Label2_0"))
                  ->text()
                  .contains(QStringLiteral("danneggiato")));
}

}  // namespace
}  // namespace zef::gui
