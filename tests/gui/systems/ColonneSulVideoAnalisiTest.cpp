// The columns window's board, column edit, spoglio, charts and guaranteed wins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "gui/systems/ColonneSulVideo.h"
#include "gui/systems/GraficoVideo.h"

namespace zef::test {
namespace {

using gui::ColonneSulVideo;

// The integral system of 1..7 in use: seven columns, "kvz1".
struct Integrale : StatoSviluppo {
  Integrale() {
    Gioca(7);
    s.esecuzione.NomeSistema = "kvz1";
    AvanzamentoDiProva av;
    AvviaSviluppo(s, av);
  }
};

void Clicca(ColonneSulVideo& w, int n) { w.MSFCV_MouseDown((n - 1) / 7, (n - 1) % 7); }

TEST(ColonneSulVideoAnalisi, ModificaEInserimentoDiUnaColonna) {
  Integrale t;
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  // Modify row 1 (1..6) into 1..5, 9.
  w.TastiColViveo_Click(0);
  EXPECT_FALSE(w.FramCV->isHidden());
  EXPECT_EQ(w.FramCV->title(), QStringLiteral("Modifica  colonna"));
  EXPECT_FALSE(w.TastiColViveo[1]->isEnabled());
  EXPECT_EQ(w.ColoreTabellone(6), QColor(255, 0, 0));
  EXPECT_EQ(w.ColoreTabellone(8), QColor());
  Clicca(w, 9);  // a seventh mark is refused
  EXPECT_EQ(w.Video().SegniTabellone[9], 0);
  Clicca(w, 6);
  EXPECT_EQ(w.ColoreTabellone(6), QColor(159, 159, 159));
  // Five marks: the notice, and the edit stays open.
  w.Pron_Click(1);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1],
            std::optional<std::string>("Ai evidenziato =  5  Caselle"));
  EXPECT_FALSE(w.FramCV->isHidden());
  Clicca(w, 9);
  w.Pron_Click(1);
  EXPECT_TRUE(w.FramCV->isHidden());
  EXPECT_EQ(w.TestoCella(1, 1), QStringLiteral("   1     2     3     4     5     9    "));
  EXPECT_TRUE(w.Video().Modificato());
  EXPECT_EQ(t.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_EQ(w.Video().PresenzeIntervallo[9], 1);
  EXPECT_EQ(w.Video().PresenzeIntervallo[6], 5);
  EXPECT_TRUE(w.TastiColViveo[1]->isEnabled());
  // Insert by keys: Space marks and moves on, "c" leaves a column's marks alone.
  w.TastiColViveo_Click(2);
  EXPECT_EQ(w.FramCV->title(), QStringLiteral("Inserisci nuova colonna"));
  w.MSFCV->setCurrentCell(1, 3);  // number 11
  for (char c : std::string("  c    ")) w.MSFCV_KeyPress(c);
  EXPECT_EQ(w.Video().SegniTabellone[11], 1);
  EXPECT_EQ(w.Video().SegniTabellone[13], 0);
  w.Pron_Click(1);
  EXPECT_EQ(w.MSFlexGrid1->model()->rowCount(), 8);
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 8"));
  EXPECT_EQ(w.TestoCella(8, 1), QString::fromStdString(RigaVideo({11, 12, 14, 15, 16, 17})));
  EXPECT_EQ(w.RigaCorrente(), 8);
  // Cancel leaves the grid alone.
  w.TastiColViveo_Click(2);
  Clicca(w, 40);
  w.Pron_Click(2);
  EXPECT_EQ(w.MSFlexGrid1->model()->rowCount(), 8);
  EXPECT_EQ(w.Video().SegniTabellone[40], 0);
}

TEST(ColonneSulVideoAnalisi, SpoglioETabellone) {
  Integrale t;
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  w.TastiColViveo_Click(9);
  EXPECT_EQ(w.FramCV->title(), QStringLiteral("Spoglio"));
  EXPECT_EQ(w.Video().ModoTabellone, 1);
  // Nothing drawn: every column in class 0, full bar.
  EXPECT_EQ(w.Grafico->Labspoglio[0].testo, QStringLiteral(" 7"));
  EXPECT_EQ(w.Grafico->Picture1[0].height, 2080);
  // Draw 1..6 on the board: one column of six, six of five.
  for (int n = 1; n <= 6; ++n) Clicca(w, n);
  Clicca(w, 7);  // a seventh drawn number is refused
  EXPECT_EQ(t.s.spoglio.NumeriEstratti[7], 0);
  w.TastiColViveo_Click(9);
  EXPECT_EQ(w.Grafico->Labspoglio[7].testo, QStringLiteral(" 1"));
  EXPECT_EQ(w.Grafico->Labspoglio[5].testo, QStringLiteral(" 6"));
  EXPECT_EQ(w.Grafico->Labspoglio[0].testo, QStringLiteral(" 0"));
  EXPECT_EQ(w.Grafico->Picture1[7].height, 2070);
  EXPECT_EQ(w.Grafico->Picture1[5].height, 1240);
  EXPECT_EQ(w.Grafico->Picture1[0].height, 15);
  // The bonus number makes five hits "5+".
  t.s.spoglio.NumeriEstratti[6] = 0;
  t.s.spoglio.NumeriEstratti[7] = 2;
  w.TastiColViveo_Click(9);
  EXPECT_EQ(w.Grafico->Labspoglio[6].testo, QStringLiteral(" 1"));
  // "Can." clears the drawn numbers; a random draw takes six of the played ones and checks.
  w.Pron_Click(5);
  EXPECT_EQ(t.s.spoglio.NumeriEstratti[1], 0);
  w.Pron_Click(0);
  int estratti = 0;
  for (int n = 1; n <= 48; ++n)
    estratti += t.s.spoglio.NumeriEstratti[static_cast<std::size_t>(n)] == 1;
  EXPECT_EQ(estratti, 6);
  const int somma = w.Grafico->Labspoglio[5].testo.toInt() + w.Grafico->Labspoglio[7].testo.toInt();
  EXPECT_EQ(somma, 7);
  // Stop after a complete check only asks to stop; a second press closes the panel.
  w.Pron_Click(3);
  w.Pron_Click(3);
  EXPECT_TRUE(w.FramCV->isHidden());
  EXPECT_EQ(w.Video().ModoTabellone, 0);
}

TEST(ColonneSulVideoAnalisi, GraficiEVinciteGarantite) {
  Integrale t;
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  // Every six-number draw of 1..7 is a column.
  w.TastiColViveo_Click(3);
  EXPECT_EQ(w.Video().RisultatiValidi[0], "CalcoloProbabilita");
  EXPECT_EQ(w.Grafico->Labspoglio[6].testo, QStringLiteral("100,00"));
  EXPECT_EQ(w.Grafico->Labspoglio[5].testo, QStringLiteral("000,00"));
  EXPECT_EQ(w.Grafico->Picture1[6].height, 2080);
  EXPECT_EQ(w.Grafico->Titolo, QStringLiteral("Grafico vincite"));
  // Each number is in six of the seven columns.
  w.TastiColViveo_Click(4);
  EXPECT_EQ(w.Video().RisultatiValidi[1], "CalcoloTorta");
  EXPECT_EQ(w.Grafico->PictNome[3].height, 1766);
  EXPECT_EQ(w.Grafico->PictNome[3].suggerimento, QStringLiteral(" 6 "));
  EXPECT_FALSE(w.Grafico->PictNome[8].visibile);
  // The probability chart comes back from the stored bars.
  w.TastiColViveo_Click(3);
  EXPECT_EQ(w.Grafico->Labspoglio[6].testo, QStringLiteral("100,00"));
  // The guaranteed wins of the integral system, four blocks.
  w.TastiColViveo_Click(10);
  EXPECT_FALSE(w.Frame2->isHidden());
  EXPECT_EQ(w.Video().RisultatiValidi[2], "VinciteGarantite");
  ASSERT_EQ(w.MSFlexGrid2->rowCount(), 7);
  auto riga = [&](int r) {
    QStringList l;
    for (int c = 0; c < 7; ++c) l << w.MSFlexGrid2->item(r, c)->text();
    return l.join('|');
  };
  EXPECT_EQ(riga(0), QStringLiteral("3|||| 4| 3|100,000"));
  EXPECT_EQ(riga(1), QStringLiteral("||||||"));
  EXPECT_EQ(w.MSFlexGrid2->item(1, 1)->background().color(), QColor(0, 255, 255));
  EXPECT_EQ(riga(2), QStringLiteral("4||| 3| 4| 0|100,000"));
  EXPECT_EQ(riga(4), QStringLiteral("5|| 2| 5| 0| 0|100,000"));
  EXPECT_EQ(riga(6), QStringLiteral("Sei| 1| 6| 0| 0| 0|100,000"));
  // Kept: the second request shows the grid without computing; a new range computes again.
  w.MSFlexGrid2->setRowCount(0);
  w.TastiColViveo_Click(10);
  EXPECT_EQ(w.MSFlexGrid2->rowCount(), 0);
  w.SelezionaRighe(1, 1);
  w.SelezionaRighe(2, 3);
  w.TastiColViveo_Click(10);
  EXPECT_GT(w.MSFlexGrid2->rowCount(), 0);
}

}  // namespace
}  // namespace zef::test
