// The statistics windows: reached from the statistics menu, their figures on a small archive,
// sorting, the three reports and the rows handed to the forecast.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <fstream>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/printing/RegistratoreComandi.h"
#include "gui/LettoreXlsx.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/statistics/NumeriSpia.h"
#include "gui/statistics/StatAmbi.h"
#include "gui/statistics/StatAnalisi3.h"
#include "gui/statistics/StatAnalisi4.h"
#include "gui/statistics/StatAnalisi5.h"
#include "gui/statistics/StatEsportaPronostico.h"
#include "gui/statistics/StatRitardatari.h"

namespace zef::test {
namespace {

using namespace gui;

std::string Riga(std::array<std::uint8_t, 6> n, std::uint8_t bonus = 47) {
  return RigaEstrazione(n, bonus);
}

// Ten draws in play: 1 in draws 2, 3 and 8; 2 in draws 3, 4, 7, 9 and 10; 10 and 11 together in
// draws 2, 5 and 6.
std::string DieciEstrazioni() {
  return Riga({3, 4, 5, 6, 7, 9}, 5) + Riga({1, 10, 11, 12, 13, 14}, 5) +
         Riga({1, 2, 15, 16, 17, 18}) + Riga({2, 19, 20, 21, 22, 23}) +
         Riga({10, 11, 24, 25, 26, 27}) + Riga({10, 11, 28, 29, 30, 31}) +
         Riga({2, 32, 33, 34, 35, 36}) + Riga({1, 37, 38, 39, 40, 41}) +
         Riga({2, 42, 43, 44, 45, 46}) + Riga({2, 3, 4, 5, 6, 44});
}

struct Ganci {
  decltype(FinestraStatistiche::Ricerca) ricerca = FinestraStatistiche::Ricerca;
  decltype(FinestraStatistiche::ScegliFile) file = FinestraStatistiche::ScegliFile;
  decltype(FinestraStatistiche::MostraAnteprima) anteprima = FinestraStatistiche::MostraAnteprima;
  decltype(NumeriSpia::Ricerca) spia = NumeriSpia::Ricerca;
  decltype(StatEsportaPronostico::Risposta) risposta = StatEsportaPronostico::Risposta;
  decltype(StatRitardatari::ApriColonneFiltro) filtro = StatRitardatari::ApriColonneFiltro;
  int ricerche = 0;
  Ganci() {
    FinestraStatistiche::Ricerca = [this](Stato&, QWidget*) { ++ricerche; };
    NumeriSpia::Ricerca = [this](Stato&, QWidget*) { ++ricerche; };
    FinestraStatistiche::ScegliFile = [](Stato&, QWidget*, TipoEsportazione) { return QString(); };
    FinestraStatistiche::MostraAnteprima = [](ZadaRodez&) {};
  }
  ~Ganci() {
    FinestraStatistiche::Ricerca = ricerca;
    FinestraStatistiche::ScegliFile = file;
    FinestraStatistiche::MostraAnteprima = anteprima;
    NumeriSpia::Ricerca = spia;
    StatEsportaPronostico::Risposta = risposta;
    StatRitardatari::ApriColonneFiltro = filtro;
  }
};

struct Archivio : StatoDiProva {
  Archivio() {
    Scrivi(kFileArchivioInGioco, DieciEstrazioni());
    Scrivi(kFileArchivio, DieciEstrazioni());
  }
};

// What a cell of the statistics grid shows, read through its model.
struct VistaCella {
  QModelIndex i;
  const VistaCella* operator->() const { return this; }
  QString text() const { return i.data().toString(); }
  QBrush foreground() const { return i.data(Qt::ForegroundRole).value<QBrush>(); }
  QFont font() const { return i.data(Qt::FontRole).value<QFont>(); }
  QString toolTip() const { return i.data(Qt::ToolTipRole).toString(); }
};
struct Elenco {
  const QTableView* g;
  explicit Elenco(const QTableView* v) : g(v) {}
  const Elenco* operator->() const { return this; }
  int rowCount() const { return g->model()->rowCount(); }
  VistaCella item(int r, int c) const { return {g->model()->index(r, c)}; }
};
QString RigaGriglia(const Elenco& e, int r) {
  QStringList l;
  for (int c = 0; c < e.g->model()->columnCount(); ++c) l << e.item(r, c).text();
  return l.join(QLatin1Char('|'));
}

TEST(Statistiche, DalMenu) {
  Ganci ganci;
  Archivio t;
  KVZZefiranto w(t.s);
  ASSERT_TRUE(w.Carica(nullptr));
  struct Voce {
    ChiaveComando chiave;
    const char* titolo;
    std::function<QWidget*()> trova;
  };
  const std::vector<Voce> voci = {
      {comando::FrequenzaCicli,
       "Frequenza Numeri in Cicli:", [&] { return w.Finestre().Trova<StatAnalisi3>(); }},
      {comando::Frequenza49,
       "Frequenza dei 48 Numeri:", [&] { return w.Finestre().Trova<StatAnalisi4>(); }},
      {comando::NumeriSpia,
       " I primi 10 numeri Spia:", [&] { return w.Finestre().Trova<NumeriSpia>(); }},
      {comando::AnalisiSuperStar, "Analisi ZefiroTall",
       [&] { return w.Finestre().Trova<StatAnalisi5>(); }},
      {comando::TuttiGliAmbi, "Analisi degli Ambi", [&] { return w.Finestre().Trova<StatAmbi>(); }},
      {comando::TuttiITerni, "Analisi dei Terni",
       [&] { return w.Finestre().Trova<StataaTerni>(); }},
      {comando::GiochiamoRitardi,
       "Giochiamo sui ritardi:", [&] { return w.Finestre().Trova<StatRitardatari>(); }},
  };
  for (const Voce& v : voci) {
    QAction* a =
        w.findChild<QAction*>(QStringLiteral("Voce") + QString::fromLatin1(v.chiave.testo));
    ASSERT_NE(a, nullptr) << v.chiave;
    // Each entry is on the menu, shown and live: the menu is the way to its window.
    EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuStatistiche)->actions().contains(a)) << v.chiave;
    EXPECT_TRUE(a->isVisible()) << v.chiave;
    EXPECT_TRUE(a->isEnabled()) << v.chiave;
    a->trigger();
    QWidget* f = v.trova();
    ASSERT_NE(f, nullptr) << v.chiave;
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(v.titolo));
    // Once: the entry only brings it forward.
    w.Comandi().Esegui(v.chiave);
    EXPECT_EQ(v.trova(), f);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.trova(), nullptr) << v.chiave;
  }
}

TEST(Statistiche, FrequenzaDeiNumeri) {
  Ganci ganci;
  Archivio t;
  auto* w = new StatAnalisi4(t.s);
  const Elenco g(w->MSFrequenza);
  ASSERT_EQ(g->rowCount(), 48);
  EXPECT_EQ(RigaGriglia(g, 0), QStringLiteral(" 1| 3|3,33| 2| 4|0,60"));
  EXPECT_EQ(RigaGriglia(g, 1), QStringLiteral(" 2| 5|2,00| 0| 2|0,00"));
  EXPECT_EQ(RigaGriglia(g, 47), QStringLiteral(" 48| 0|0,00| 10| 0|0,00"));
  // 9 only in the first draw: cycle 0,90 in black; 12 in draw 2: delay 8, cycle 0,80.
  EXPECT_EQ(g->item(8, 5)->foreground().color(), QColor(0, 0, 0));
  EXPECT_FALSE(g->item(8, 5)->font().bold());
  // 10 in draws 2, 5, 6: frequency 3,33, delay 4, cycle 1,20 orange and bold.
  EXPECT_EQ(g->item(9, 5)->text(), QStringLiteral("1,20"));
  EXPECT_EQ(g->item(9, 5)->foreground().color(), QColor(255, 128, 0));
  EXPECT_TRUE(g->item(9, 5)->font().bold());
  // The first click on "Usciti" puts the most drawn on top, the second the least drawn.
  w->MSFrequenza_Click(1);
  EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral(" 2"));
  EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral(" 1"));
  // Export of the three top rows to the forecast, in the sorted order, added to it.
  t.s.pronostico.StatoNumeri[40] = 2;
  StatEsportaPronostico::Risposta = [](StatEsportaPronostico& d) {
    EXPECT_EQ(d.Combo1[1]->count(), 48);
    d.Combo1[1]->setCurrentIndex(2);
    d.ComandiF_Click(0);
  };
  w->ComandiF_Click(1);
  std::vector<int> giocati;
  for (int n = 1; n <= 48; ++n)
    if (t.s.pronostico.StatoNumeri[static_cast<std::size_t>(n)]) giocati.push_back(n);
  EXPECT_EQ(giocati.size(), 4u);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[2], 1);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[40], 2);
  w->MSFrequenza_Click(1);
  EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral(" 0"));
  // The sorted grid goes to the text report and the workbook as shown.
  w->MSFrequenza_Click(1);
  const auto testo = t.s.dati.Percorso("freq.txt");
  const auto xlsx = t.s.dati.Percorso("freq.xlsx");
  FinestraStatistiche::ScegliFile = [&](Stato&, QWidget*, TipoEsportazione tipo) {
    return QString::fromStdString((tipo == TipoEsportazione::Excel ? xlsx : testo).string());
  };
  w->ComandiF_Click(2);
  const std::string rapporto = t.Leggi("freq.txt");
  EXPECT_NE(rapporto.find("Statistiche sui 90 Numeri"), std::string::npos);
  EXPECT_NE(rapporto.find("\r\n 2          "), std::string::npos);
  w->ComandiF[0]->click();
  const FoglioLetto foglio = LeggiXlsx(xlsx);
  ASSERT_TRUE(foglio.Valido);
  EXPECT_EQ(foglio.Testo(0, 2), "Frequenza");
  // Numbers as number cells, the frequency with its two decimals.
  EXPECT_TRUE(foglio.Cella(0, 2)->Numero == false);
  EXPECT_TRUE(foglio.Cella(1, 0)->Numero);
  EXPECT_EQ(foglio.Testo(1, 0), "2");
  EXPECT_TRUE(foglio.Cella(1, 2)->Numero);
  EXPECT_EQ(foglio.Testo(1, 2), "2");
  EXPECT_EQ(foglio.Cella(1, 2)->Stile.FormatoNumero, "0.00");
  EXPECT_EQ(foglio.Cella(1, 2)->Stile.Dimensione, 8);
  EXPECT_EQ(foglio.Cella(0, 0)->Stile.Sfondo, "FF00FFFF");
  EXPECT_TRUE(t.avvisi.mostrati.empty());
  // The print preview gets one page of the 48 rows.
  int righe = -1;
  FinestraStatistiche::MostraAnteprima = [&](ZadaRodez& z) {
    righe = 0;
    for (const ClsComandi& c : z.Pagine()[0].Param) righe += c.Comando == CmdPrintLeft ? 1 : 0;
  };
  w->ComandiF_Click(3);
  EXPECT_EQ(righe, 4 + 48 + 1);
  // A report that cannot be written says so.
  FinestraStatistiche::ScegliFile = [&](Stato&, QWidget*, TipoEsportazione) {
    return QString::fromStdString((t.s.dati.Percorso("manca") / "x.txt").string());
  };
  w->ComandiF_Click(2);
  w->ComandiF_Click(0);
  ASSERT_EQ(t.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, std::optional<std::string>("Errore di scrittura:"));
  // After the search settings: the new subset, in number order; the sort directions stay.
  FinestraStatistiche::Ricerca = [&](Stato& s, QWidget*) {
    std::ofstream(s.dati.Percorso(kFileArchivioInGioco), std::ios::binary)
        << Riga({1, 2, 3, 4, 5, 6});
  };
  w->ComandiF_Click(4);
  EXPECT_EQ(RigaGriglia(g, 0), QStringLiteral(" 1| 1|1,00| 0| 0|0,00"));
  EXPECT_EQ(w->OrdineColonna[1], 1);
  w->close();
}

TEST(Statistiche, CicliEAggiuntivo) {
  Ganci ganci;
  Archivio t;
  auto* w = new StatAnalisi3(t.s);
  const Elenco g(w->MSFrequenza);
  ASSERT_EQ(g->rowCount(), 48);
  // Ten draws, cycle 8: number 2 closes five cycles as out (draws 10, 9, 7, 4, 3).
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("8"));
  EXPECT_EQ(RigaGriglia(g, 1), QStringLiteral(" 2|4|5|5|0"));
  EXPECT_EQ(w->CommCalFre[0]->styleSheet().contains(QStringLiteral("0,255,255")), true);
  w->CommCalFre_Click(1);
  EXPECT_EQ(RigaGriglia(g, 1), QStringLiteral(" 2|0|0|5|0"));
  EXPECT_TRUE(w->CommCalFre[1]->styleSheet().contains(QStringLiteral("0,255,255")));
  EXPECT_TRUE(w->CommCalFre[0]->styleSheet().isEmpty());
  // A cycle longer than the draws in play becomes their count.
  w->Combo1->setCurrentIndex(49);
  w->Combo1_Click();
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("10"));
  StatEsportaPronostico::Risposta = [](StatEsportaPronostico& d) {
    d.Check1->setChecked(false);
    d.Combo1[0]->setCurrentIndex(4);
    d.Combo1_Click(0);
    EXPECT_EQ(d.Combo1[1]->currentIndex(), 47);
    d.Combo1[1]->setCurrentIndex(2);
    d.Combo1_Click(1);
    EXPECT_EQ(d.Combo1[0]->currentIndex(), 2);
    d.ComandiF_Click(0);
  };
  t.s.pronostico.StatoNumeri[40] = 2;
  w->ComandiF_Click(1);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[3], 1);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[40], 0);
  EXPECT_EQ(t.s.pronostico.NumeroFisse, 0);
  w->close();

  auto* b = new StatAnalisi5(t.s);
  EXPECT_FALSE(b->ComandiF[1]->isEnabled());
  // Bonus 5 in the first two draws.
  EXPECT_EQ(RigaGriglia(Elenco(b->MSFrequenza), 4), QStringLiteral(" 5| 2|5,00| 8| 0|1,60"));
  b->Combos->setCurrentIndex(1);
  b->Combos_Click();
  EXPECT_EQ(RigaGriglia(Elenco(b->MSFrequenza), 4), QStringLiteral(" 5| 0|0,00| 0| 0|0,00"));
  // The search settings leave the bonus view, and the list shows it.
  b->ComandiF_Click(4);
  EXPECT_EQ(b->Combos->currentIndex(), 0);
  EXPECT_EQ(Elenco(b->MSFrequenza).item(4, 1)->text(), QStringLiteral(" 2"));
  b->close();
}

TEST(Statistiche, AmbiETerni) {
  Ganci ganci;
  Archivio t;
  auto* w = new StatAmbi(t.s);
  const Elenco g(w->MSFrequenza);
  ASSERT_EQ(g->rowCount(), 1128);
  EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("01,02"));
  EXPECT_FALSE(w->ComandiF[1]->isEnabled());
  w->Combo1->setCurrentIndex(10);
  w->Combo1_Click();
  EXPECT_EQ(w->NumeroScelto, 10);
  ASSERT_EQ(g->rowCount(), 47);
  EXPECT_EQ(RigaGriglia(g, 9), QStringLiteral("10,11| 3|3,33| 4| 2|1,20"));
  // A current delay of 4 beyond the longest closed one (2) shows as the longest yet.
  EXPECT_TRUE(g->item(9, 3)->font().bold());
  EXPECT_EQ(g->item(9, 3)->toolTip(),
            QStringLiteral("Ritardo in corso oltre il Rit.Max: il piu lungo finora"));
  bool semplice = false;
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 1)->text().toInt() == 0 ||
        g->item(r, 3)->text().toInt() <= g->item(r, 4)->text().toInt()) {
      semplice = true;
      EXPECT_FALSE(g->item(r, 3)->font().bold()) << r;
      EXPECT_TRUE(g->item(r, 3)->toolTip().isEmpty()) << r;
    }
  EXPECT_TRUE(semplice);
  // Sorting the labels: by their numbers in turn.
  w->MSFrequenza_Click(0);
  EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("10,48"));
  const auto testo = t.s.dati.Percorso("ambi.txt");
  FinestraStatistiche::ScegliFile = [&](Stato&, QWidget*, TipoEsportazione) {
    return QString::fromStdString(testo.string());
  };
  w->ComandiF_Click(2);
  EXPECT_NE(t.Leggi("ambi.txt").find("Ambi        Usciti"), std::string::npos);
  w->close();

  auto* terni = new StataaTerni(t.s);
  EXPECT_EQ(terni->NumeroScelto, 1);
  ASSERT_EQ(Elenco(terni->MSFrequenza).rowCount(), 1081);
  EXPECT_EQ(Elenco(terni->MSFrequenza).item(0, 0)->text(), QStringLiteral("01,02,03"));
  EXPECT_EQ(Elenco(terni->MSFrequenza).item(1080, 0)->text(), QStringLiteral("01,47,48"));
  terni->Combo1->setCurrentIndex(9);
  terni->Combo1_Click();
  EXPECT_EQ(Elenco(terni->MSFrequenza).item(0, 0)->text(), QStringLiteral("10,01,02"));
  const auto xlsx = t.s.dati.Percorso("terni.xlsx");
  FinestraStatistiche::ScegliFile = [&](Stato&, QWidget*, TipoEsportazione) {
    return QString::fromStdString(xlsx.string());
  };
  terni->ComandiF_Click(0);
  const FoglioLetto f = LeggiXlsx(xlsx);
  ASSERT_TRUE(f.Valido);
  EXPECT_EQ(f.Testo(0, 0), "Terni");
  EXPECT_EQ(f.Testo(1081, 0), "10,47,48");
  EXPECT_FALSE(f.Cella(1081, 0)->Numero);
  EXPECT_TRUE(f.Cella(1081, 1)->Numero);
  EXPECT_EQ(f.Altezze.at(1129), 12);
  terni->close();
}

// The grids' own delegate draws each window's cells as the standard one does, pixel for pixel:
// plain, bold and coloured cells, the selected one, the focused one (the standard way) and
// scrolled further down.
TEST(Statistiche, CelleComeIlDelegatoStandard) {
  Ganci ganci;
  Archivio t;
  const std::vector<std::function<FinestraStatistiche*()>> finestre = {
      [&] { return new StatAnalisi3(t.s); }, [&] { return new StatAnalisi4(t.s); },
      [&] { return new StatAnalisi5(t.s); }, [&] { return new StatAmbi(t.s); },
      [&] { return new StataaTerni(t.s); },
  };
  for (const auto& apri : finestre) {
    FinestraStatistiche* w = apri();
    w->show();
    QApplication::processEvents();
    QTableView* g = w->MSFrequenza;
    QAbstractItemDelegate* proprio = g->itemDelegate();
    QStyledItemDelegate standard;
    const auto confronta = [&](const char* quando) {
      const QImage mia = w->grab().toImage();
      g->setItemDelegate(&standard);
      const QImage attesa = w->grab().toImage();
      g->setItemDelegate(proprio);
      ASSERT_EQ(mia.size(), attesa.size()) << w->objectName().toStdString() << " " << quando;
      int diverse = 0;
      for (int y = 0; y < mia.height(); ++y)
        for (int x = 0; x < mia.width(); ++x) diverse += mia.pixel(x, y) != attesa.pixel(x, y);
      EXPECT_EQ(diverse, 0) << w->objectName().toStdString() << " " << quando;
    };
    confronta("aperta");
    g->setFocus();
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    confronta("scorsa, col fuoco");
    w->close();
  }
}

TEST(Statistiche, NumeriSpia) {
  Ganci ganci;
  Archivio t;
  auto* w = new NumeriSpia(t.s);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Concorsi in Gioco: 9"));
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" Dal  01-02-2016"));
  // Spy 1 (draws 2, 3, 8): the next draws 3, 4 and 9 all hold 2.
  QTableWidget* g = w->MSFlexNP;
  EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral(" 3"));
  EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral(" 1"));
  EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("2"));
  EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("3"));
  EXPECT_EQ(g->item(1, 1)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(g->item(2, 0)->background().color(), QColor(0, 255, 255));
  w->Option2Meno->click();
  EXPECT_EQ(g->item(1, 1)->foreground().color(), QColor(0, 0, 192));
  // Least frequent: 3 is the lowest number that never followed 1.
  EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("3"));
  w->CheckQaleEstr[1]->click();
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Concorsi in Gioco: 10"));
  w->Com_Click();
  EXPECT_EQ(ganci.ricerche, 1);
  w->close();
}

TEST(Statistiche, GiochiamoSuiRitardi) {
  Ganci ganci;
  Archivio t;
  auto* w = new StatRitardatari(t.s);
  ASSERT_EQ(w->ConcorsiCaricati(), 10);
  EXPECT_EQ(w->VScroll1->value(), 10);
  // After the ten draws, 8 (never drawn) and the rest of the never drawn lead with delay 10.
  EXPECT_EQ(w->MSFlRuota->item(1, 0)->text(), QStringLiteral("8"));
  EXPECT_EQ(w->MSFlRuota->item(0, 0)->text(), QStringLiteral("10"));
  EXPECT_TRUE(w->MSFlRuota->item(1, 5)->text().isEmpty());
  // Before draw 10 the five most delayed were 8, 47, 48 (never drawn), 3 and 4: draw 10 brought
  // two of them, marked in both grids.
  EXPECT_EQ(w->Label4->text(), QStringLiteral("2"));
  EXPECT_EQ(w->MSFlexGrid3->item(2, 1)->text(), QStringLiteral("1"));
  EXPECT_EQ(w->MSFlRuota1->item(1, 3)->text(), QStringLiteral("3"));
  EXPECT_EQ(w->MSFlRuota1->item(1, 3)->background().color(), QColor(0, 255, 255));
  EXPECT_EQ(w->MSFConcorsi->item(0, 2)->background().color(), QColor(0, 255, 255));
  EXPECT_EQ(w->Label33->text(), QStringLiteral("10"));
  int somma = 0;
  for (int r = 1; r <= 7; ++r) somma += w->MSFlexGrid1->item(r, 1)->text().toInt();
  EXPECT_EQ(somma, 9);  // the first draw has no list before it
  EXPECT_TRUE(w->Command2[0]->isEnabled());
  w->VScroll1->setValue(5);
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" 5"));
  EXPECT_FALSE(w->Command2[0]->isEnabled());
  EXPECT_FALSE(w->Command2[1]->isEnabled());
  w->VScroll1->setValue(10);
  EXPECT_TRUE(w->Command2[1]->isEnabled());
  // The range keeps its order.
  w->Scrol1[0]->setValue(7);
  w->Scrol1[1]->setValue(4);
  EXPECT_EQ(w->Scrol1[0]->value(), 4);
  EXPECT_EQ(w->Label33->text(), QStringLiteral("1"));
  // A typed limit above the chosen draw is brought back to it.
  w->TextColUsc[1]->setText(QStringLiteral("99"));
  w->TextColUsc_Change(1);
  EXPECT_EQ(w->TextColUsc[1]->text(), QStringLiteral("10"));
  EXPECT_EQ(w->Scrol1[1]->value(), 10);
  // Copies: Cancel does nothing; OK replaces the forecast / fills the filter column.
  t.s.pronostico.StatoNumeri[1] = 2;
  w->Command2_Click(0);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[1], 2);
  t.avvisi.risposteSiNo = {true, true};
  w->Command2_Click(0);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[1], 0);
  EXPECT_EQ(t.s.pronostico.StatoNumeri[8], 1);
  bool filtri = false;
  StatRitardatari::ApriColonneFiltro = [&](Stato&, QWidget*) { filtri = true; };
  w->Command2_Click(1);
  EXPECT_TRUE(filtri);
  EXPECT_EQ(t.s.condizioni.NumeroColonneFiltro, 1);
  EXPECT_EQ(t.s.condizioni.NumeriColonneFiltro[1][8], 1);
  // More numbers: the grids follow.
  w->Combo1->setCurrentIndex(7);
  w->Combo1_Click();
  EXPECT_EQ(w->QuantiRitardatari, 10);
  EXPECT_FALSE(w->MSFlRuota->item(1, 9)->text().isEmpty());
  w->close();
}

TEST(Statistiche, ArchivioMancante) {
  Ganci ganci;
  StatoDiProva t;
  auto* w = new StatRitardatari(t.s);
  EXPECT_EQ(w->ConcorsiCaricati(), 0);
  EXPECT_FALSE(w->Command2[0]->isEnabled());
  w->close();
  auto* a = new StatAnalisi4(t.s);
  EXPECT_EQ(RigaGriglia(Elenco(a->MSFrequenza), 0), QStringLiteral(" 1| 0|0,00| 0| 0|0,00"));
  a->close();
  auto* c = new StatAnalisi3(t.s);
  EXPECT_EQ(RigaGriglia(Elenco(c->MSFrequenza), 0), QStringLiteral(" 1|0|0|0|0"));
  c->close();
}

}  // namespace
}  // namespace zef::test
