// The statistics windows of delays by place and of combinations, driven over the ten-draw archive
// counted by hand: their figures, sorts, runs with stop and restart, reports and export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/base/Cp1252.h"
#include "core/printing/RegistratoreComandi.h"
#include "gui/LettoreXlsx.h"
#include "gui/analysis/Quadrante.h"
#include "gui/analysis/StatAnalisi.h"
#include "gui/analysis/StatAnalisi2.h"
#include "gui/analysis/StatisticheS.h"

namespace zef::test {
namespace {

using gui::StatAnalisi;
using gui::StatAnalisi2;
using gui::StatisticheS;

struct Archivio : StatoDiProva {
  Archivio() {
    s.gioco.NumeriGioco = 48;
    Scrivi(kFileArchivioInGioco, ArchivioDieciEstrazioni());
    s.ConcorsiInGioco = kRigheDieciEstrazioni;
  }
  QString File(const char* nome) { return QString::fromStdString(s.dati.Percorso(nome).string()); }
};

QString Cella(const QTableWidget* g, int r, int c) {
  return g->item(r, c) ? g->item(r, c)->text() : QString();
}

QStringList Colonna(const QTableWidget* g, int c) {
  QStringList l;
  for (int r = 0; r < g->rowCount(); ++r) l << Cella(g, r, c);
  return l;
}

// Closed windows release themselves at the next deferred deletion: done here, not at exit.
void Chiudi(QWidget* w) {
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T>
struct Gancio {
  T& gancio;
  T vecchio;
  explicit Gancio(T& g) : gancio(g), vecchio(g) {}
  ~Gancio() { gancio = vecchio; }
};

TEST(StatisticheCombinazioni, RitardiPerPosizioneERapporti) {
  Archivio p;
  Gancio g1(StatisticheS::ScegliFileTesto);
  Gancio g2(StatisticheS::ScegliFileExcel);
  Gancio g3(StatisticheS::MostraRicerca);
  Gancio g4(StatisticheS::MostraAnteprima);
  auto* w = new StatisticheS(p.s);
  QTableWidget* g = w->MSFrequenza;
  ASSERT_EQ(g->rowCount(), 10);
  EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("1°"));
  // The newest draw at the bottom with delay 0; 7 in the row of draw 9, second place.
  EXPECT_EQ(Cella(g, 9, 0), QStringLiteral(" 0"));
  EXPECT_EQ(Cella(g, 9, 7), QStringLiteral(" 46"));
  EXPECT_EQ(Cella(g, 8, 0), QStringLiteral(" 1"));
  EXPECT_EQ(Cella(g, 8, 2), QString());
  EXPECT_EQ(Cella(g, 8, 3), QStringLiteral(" 7"));
  EXPECT_EQ(g->item(4, 1)->background().color(), QColor(192, 255, 192));
  EXPECT_FALSE(w->ComandiF[1]->isEnabled());
  // The eight columns fit beside the scroll bar: none is cut on the right.
  int larghezza = 0;
  for (int c = 0; c < 8; ++c) larghezza += g->columnWidth(c);
  EXPECT_LE(larghezza + g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth(),
            g->width());

  // Text and spreadsheet reports; a cancelled dialog writes nothing.
  StatisticheS::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("rit.txt"); };
  w->ComandiF[2]->click();
  const std::string t = p.Leggi("rit.txt");
  EXPECT_NE(t.find("Statistiche sui Ritardi"), std::string::npos);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 15);
  StatisticheS::ScegliFileExcel = [&](Stato&, QWidget*) { return p.File("rit.xlsx"); };
  w->ComandiF[0]->click();
  const FoglioLetto f = LeggiXlsx(p.s.dati.Percorso("rit.xlsx"));
  ASSERT_TRUE(f.Valido);
  EXPECT_EQ(f.Testo(0, 0), "Rit.");
  EXPECT_EQ(f.Testo(10, 6), "46");
  EXPECT_TRUE(f.Cella(10, 6)->Numero);
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  StatisticheS::ScegliFileTesto = [&](Stato&, QWidget*) { return QString(); };
  w->ComandiF[2]->click();
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  // A file that cannot be written says so.
  StatisticheS::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("manca/rit.txt"); };
  w->ComandiF[2]->click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::optional<std::string>("Errore di scrittura:"));

  // The printout: a page of heads and ten rows.
  int pagine = 0;
  StatisticheS::MostraAnteprima = [&](ZadaRodez& z) { pagine = z.PagineTotAnteprima(); };
  w->ComandiF[3]->click();
  EXPECT_EQ(pagine, 1);

  // The search settings come first, then the grid follows the new draws in play.
  StatisticheS::MostraRicerca = [&](Stato& s, QWidget*) {
    p.Scrivi(kFileArchivioInGioco, RigaEstrazione({1, 2, 3, 4, 5, 6}));
    s.ConcorsiInGioco = 1;
  };
  w->ComandiF[4]->click();
  EXPECT_EQ(g->rowCount(), 1);
  Chiudi(w);
}

TEST(StatisticheCombinazioni, AnalisiDiUnaCombinazione) {
  Archivio p;
  p.s.pronostico.StatoNumeri[2] = 1;
  auto* w = new StatAnalisi(p.s);
  gui::Quadrante* q = w->MSFQuadrante;
  EXPECT_EQ(q->item(0, 1)->background().color(), QColor(159, 159, 159));
  // The current cell is that of the forecast's number.
  EXPECT_EQ(q->currentColumn(), 1);
  q->setCurrentCell(0, 0);
  w->TastoQuadrante('+');
  EXPECT_TRUE(w->Scelto(1));
  EXPECT_EQ(q->currentColumn(), 1);
  w->TastoQuadrante('+');
  EXPECT_EQ(q->item(0, 1)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(Colonna(w->MSFlUscite, 0), (QStringList{" 1", " 4", " 6", " 10"}));
  EXPECT_EQ(Colonna(w->MSFlUscite, 3), (QStringList{"0", "2", "1", "3"}));
  EXPECT_EQ(Colonna(w->MSFDettagli, 1), (QStringList{" 10", " 4", "19-03-2016   N°10", "2,50", "0",
                                                     " 3", "0,00", "-2", " 0", "12"}));
  EXPECT_EQ(Colonna(w->MSFlAnnoUscite, 0), (QStringList{"2015", "2016"}));
  EXPECT_EQ(Cella(w->MSFInsieme, 0, 1), QStringLiteral(" 4"));
  // Sort the together table by count (descending first), then back in order on a new analysis.
  w->AggElim_Click(3);
  EXPECT_EQ(Cella(w->MSFInsieme, 0, 0), QStringLiteral(" 1"));
  EXPECT_EQ(Cella(w->MSFInsieme, 2, 1), QStringLiteral(" 1"));
  w->AggElim_Click(0);
  EXPECT_EQ(Colonna(w->MSFlAnnoUscite, 0), (QStringList{"2016", "2015"}));
  // A right click analyses again without touching the pick; a left click unpicks, grey again.
  w->Rilascio(2);
  EXPECT_TRUE(w->Scelto(2));
  EXPECT_EQ(Cella(w->MSFInsieme, 5, 0), QStringLiteral(" 6"));
  q->setCurrentCell(0, 1);
  w->Rilascio(1);
  EXPECT_FALSE(w->Scelto(2));
  EXPECT_EQ(q->item(0, 1)->background().color(), QColor(159, 159, 159));
  EXPECT_EQ(Colonna(w->MSFlUscite, 0).size(), 6);
  // The empty cell: a key there changes nothing and the cell stays current.
  q->setCurrentCell(6, 5);
  w->TastoQuadrante('+');
  EXPECT_TRUE(w->Scelto(48));
  EXPECT_EQ(q->currentColumn(), 6);
  w->TastoQuadrante('+');
  EXPECT_EQ(q->currentColumn(), 6);
  Chiudi(w);
}

struct Analisi2 : Archivio {
  Gancio<decltype(StatAnalisi2::DopoCessione)> g1{StatAnalisi2::DopoCessione};
  Gancio<decltype(StatAnalisi2::ScegliFileTesto)> g2{StatAnalisi2::ScegliFileTesto};
};

TEST(StatisticheCombinazioni, CapoGiocoClassiEOrdinamenti) {
  Analisi2 p;
  auto* w = new StatAnalisi2(p.s);
  QTableWidget* g = w->MSFLStatistiche;
  // At once: the ambata of every number, in order.
  ASSERT_EQ(g->rowCount(), 48);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("48"));
  EXPECT_EQ(Cella(g, 0, 0), QStringLiteral(" 1"));
  EXPECT_EQ(Cella(g, 6, 1), QStringLiteral(" 4"));
  EXPECT_EQ(Cella(g, 6, 2), QStringLiteral("2,50"));
  EXPECT_EQ(Cella(g, 6, 5), QStringLiteral("0,40"));
  EXPECT_EQ(g->item(6, 5)->foreground().color(), QColor(255, 128, 0));
  EXPECT_EQ(Cella(g, 46, 3), QStringLiteral(" 10"));
  // "Uscite <>" three times: descending, descending again, ascending.
  for (const char* primo : {" 1", " 1", " 47"}) {
    SCOPED_TRACE(testing::Message() << "primo=\"" << primo << "\"");
    w->AggElim[1]->click();
    EXPECT_EQ(Cella(g, 0, 0), QString::fromLatin1(primo));
  }
  // Ambo before a lead number: the message, an empty grid.
  w->TabStrip1_Click(1);
  EXPECT_EQ(p.avvisi.messaggi.size(), 1u);
  EXPECT_EQ(g->rowCount(), 0);
  // Lead 1: 47 rows, sorted by the column sorted last (outs, ascending).
  w->MSFQuadrante->setCurrentCell(0, 0);
  w->MSFQuadrante_Click();
  EXPECT_EQ(w->CapoGioco(), 1);
  ASSERT_EQ(g->rowCount(), 47);
  EXPECT_EQ(Cella(g, 46, 0), QStringLiteral("01-02"));
  EXPECT_EQ(Cella(g, 46, 1), QStringLiteral(" 4"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("48"));
  EXPECT_FALSE(w->InCorso());
  // The empty cell gives lead 49: red, no run on a click; the ambata tab then starts nothing.
  w->MSFQuadrante->setCurrentCell(6, 6);
  w->MSFQuadrante_Click();
  EXPECT_EQ(w->CapoGioco(), 49);
  EXPECT_EQ(w->MSFQuadrante->item(6, 6)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(g->rowCount(), 47);
  w->TabStrip1_Click(0);
  EXPECT_EQ(g->rowCount(), 47);
  // A key on it does: 48 ambo rows 49-01 .. 49-48, none out.
  w->TabStrip1_Click(1);
  w->MSFQuadrante_KeyPress();
  ASSERT_EQ(g->rowCount(), 48);
  EXPECT_EQ(Cella(g, 0, 1), QStringLiteral(" 0"));
  Chiudi(w);
}

TEST(StatisticheCombinazioni, StopERipartenzaDiUnaCorsa) {
  Analisi2 p;
  auto* w = new StatAnalisi2(p.s);
  QTableWidget* g = w->MSFLStatistiche;
  w->MSFQuadrante->setCurrentCell(0, 4);
  w->MSFQuadrante_Click();
  // A stop at the third yield of a quaterna keeps 150 rows, unsorted, and frees the window.
  int cessioni = 0;
  StatAnalisi2::DopoCessione = [&](StatAnalisi2& f) {
    EXPECT_TRUE(f.InCorso());
    EXPECT_FALSE(f.CalcSviluppo->isHidden());
    EXPECT_FALSE(f.TabStrip1->isEnabled());
    if (++cessioni == 3) f.CalcSviluppo_Click();
  };
  w->TabStrip1_Click(3);
  EXPECT_FALSE(w->InCorso());
  EXPECT_EQ(g->rowCount(), 150);
  EXPECT_TRUE(w->CalcSviluppo->isHidden());
  EXPECT_TRUE(w->AggElim[0]->isEnabled());
  EXPECT_EQ(p.s.esecuzione.CalcoloAnnullato, 0);
  // Another number picked during a run empties the grid and computes for it.
  cessioni = 0;
  StatAnalisi2::DopoCessione = [&](StatAnalisi2& f) {
    if (++cessioni != 2) return;
    f.MSFQuadrante->setCurrentCell(6, 4);
    f.MSFQuadrante_Click();
  };
  w->TabStrip1_Click(2);
  EXPECT_EQ(w->CapoGioco(), 47);
  ASSERT_EQ(g->rowCount(), 1081);
  EXPECT_EQ(Cella(g, 0, 0), QStringLiteral("47-01-02"));
  // Closed during a run, the window stops it first and closes after.
  StatAnalisi2::DopoCessione = [&](StatAnalisi2& f) { f.close(); };
  QPointer<StatAnalisi2> vivo = w;
  w->TabStrip1_Click(4);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

TEST(StatisticheCombinazioni, EsportazioneInTesto) {
  Analisi2 p;
  auto* w = new StatAnalisi2(p.s);
  // Cancelled: nothing written, nothing shown.
  StatAnalisi2::ScegliFileTesto = [&](Stato&, QWidget*) { return QString(); };
  w->CommSalvaTXT->click();
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  // Every pair: the column line and 1128 lines from 01-02 to 47-48, then the notice.
  StatAnalisi2::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("ambi.txt"); };
  w->CommSalvaTXT->click();
  std::string t = p.Leggi("ambi.txt");
  ASSERT_EQ(std::count(t.begin(), t.end(), '\n'), 1129);
  EXPECT_EQ(t.substr(0, 12), "Combinazioni");
  EXPECT_EQ(t.substr(t.find("\r\n") + 2, 7), "  01-02");
  EXPECT_NE(t.find("  47-48 "), std::string::npos);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::optional<std::string>("File salvato:"));
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2],
            std::optional<std::string>(p.File("ambi.txt").toStdString()));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("1128"));
  EXPECT_EQ(w->Label3->text(), QStringLiteral(" 48"));
  EXPECT_EQ(w->MSFLStatistiche->rowCount(), 0);
  // Only the triples that came out: 200, none of them twice.
  w->Option1[2]->click();
  w->Option2[1]->click();
  StatAnalisi2::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("terni.txt"); };
  w->CommSalvaTXT->click();
  t = p.Leggi("terni.txt");
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 201);
  EXPECT_NE(t.find("  01-02-07" + std::string(17, ' ') + "1"), std::string::npos);
  // Stopped at lead 10 of the quadruples: the leads before it and a part of it.
  w->Option1[3]->click();
  w->Option2[0]->click();
  StatAnalisi2::DopoCessione = [&](StatAnalisi2& f) {
    if (f.Label3->text() == QStringLiteral(" 11")) f.CalcSviluppo_Click();
  };
  StatAnalisi2::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("quaterne.txt"); };
  w->CommSalvaTXT->click();
  t = p.Leggi("quaterne.txt");
  EXPECT_NE(t.find("  09-46-47-48"), std::string::npos);
  EXPECT_NE(t.find("  10-11-12-13"), std::string::npos);
  EXPECT_EQ(t.find("  11-12-13-14"), std::string::npos);
  EXPECT_EQ(p.avvisi.mostrati.size(), 3u);
  // A file that cannot be written says so.
  StatAnalisi2::DopoCessione = nullptr;
  w->Option1[1]->click();
  StatAnalisi2::ScegliFileTesto = [&](Stato&, QWidget*) { return p.File("manca/ambi.txt"); };
  w->CommSalvaTXT->click();
  EXPECT_EQ(p.avvisi.mostrati.back().titolo, std::optional<std::string>("Errore di scrittura:"));
  Chiudi(w);
}

}  // namespace
}  // namespace zef::test
