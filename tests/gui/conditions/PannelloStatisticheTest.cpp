// The statistics panel of the condition windows: both forms filled from the draws in play,
// the sorts, the "Media" row kept last, and the buttons.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "gui/conditions/editors/PannelloStatistiche.h"

namespace zef {
namespace {

std::string Riga(int v, const std::string& anno) {
  Estrazione e;
  for (int k = 0; k < 6; ++k)
    e.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(v + 7 * k);
  e.bonus = 7;
  e.data = "01-02-" + anno;
  return RigaArchivio(e) + "\r\n";
}

struct ProvaPannello : test::StatoDiProva {
  ProvaPannello() {
    s.gioco.NumeriGioco = 48;
    // Value 1 three times, 2 once, in 2015 and 2016; 3 never.
    Scrivi(kFileArchivioInGioco,
           Riga(1, "2015") + Riga(2, "2015") + Riga(1, "2016") + Riga(1, "2016"));
    s.ConcorsiInGioco = 4;
  }
};

QString T(QTableWidget* g, int r, int c) {
  return g->item(r, c) ? g->item(r, c)->text() : QString();
}

TEST(PannelloStatistiche, GrigliaDeiValoriOrdinabileEDistribuzione) {
  ProvaPannello p;
  PannelloStatistiche::Impostazioni o;
  o.primo = 1;
  o.ultimo = 3;
  PannelloStatistiche w(p.s, o);
  w.misura = [](const Estrazione& e) { return int{e.numeri[0]}; };
  w.distribuzione = [](int v) { return std::optional<std::int64_t>(10 * v); };
  QPushButton stat, cerca;
  w.CollegaPulsanti(&stat, &cerca);
  EXPECT_FALSE(w.Aperto());
  EXPECT_TRUE(cerca.isHidden());

  stat.click();
  ASSERT_TRUE(w.Aperto());
  EXPECT_FALSE(cerca.isHidden());
  QTableWidget* g = w.Griglia();
  ASSERT_EQ(g->columnCount(), 8);
  EXPECT_EQ(g->horizontalHeaderItem(7)->text(), QStringLiteral("%Uscit"));
  EXPECT_EQ(w.Cornice()->title(), QStringLiteral("Statistiche sulle colonne in archivio:"));
  // Value 1: 3 of 4 draws, last in the last draw.
  EXPECT_EQ(T(g, 0, 2), QStringLiteral(" 3"));
  EXPECT_EQ(T(g, 0, 3), QStringLiteral("1,33"));
  EXPECT_EQ(T(g, 0, 4), QStringLiteral(" 0"));
  EXPECT_EQ(T(g, 0, 7), QStringLiteral("75,0"));
  // Value 2: once, 2 draws ago: Ciclo 2 / 4 = 0.5; value 3 never: Ritardo is every draw.
  EXPECT_EQ(T(g, 1, 4), QStringLiteral(" 2"));
  EXPECT_EQ(T(g, 1, 6), QStringLiteral("0,50"));
  EXPECT_EQ(T(g, 2, 4), QStringLiteral(" 4"));
  EXPECT_EQ(T(g, 2, 6), QStringLiteral("0,00"));

  // The first header click sorts descending, the next ascending, whatever the column.
  g->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(T(g, 0, 1), QStringLiteral("3"));
  g->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(T(g, 0, 1), QStringLiteral("3"));
  EXPECT_EQ(T(g, 2, 1), QStringLiteral("1"));
  // The distribution puts the rows back in value order.
  w.MostraDistribuzioneSistema();
  EXPECT_EQ(T(g, 0, 1), QStringLiteral("1"));
  EXPECT_EQ(T(g, 2, 0), QStringLiteral("30"));
  EXPECT_EQ(g->item(0, 0)->background().color(), QColor(255, 224, 192));

  // A filter-column panel counts up to 2,000,000 columns; above, the first cells say so.
  w.limiteColonne = true;
  for (const std::int32_t n : {2000000, 2000001}) {
    SCOPED_TRACE(testing::Message() << "n=" << n);
    p.s.colonne.ColonneInMemoria = n;
    w.MostraDistribuzioneSistema();
    const bool oltre = n > 2000000;
    EXPECT_EQ(T(g, 0, 0), oltre ? QStringLiteral("Troppe") : QStringLiteral("10"));
    EXPECT_EQ(T(g, 1, 0), oltre ? QStringLiteral("Colonne") : QStringLiteral("20"));
    EXPECT_EQ(T(g, 2, 0), oltre ? QStringLiteral("Max:") : QStringLiteral("30"));
  }
  p.s.colonne.ColonneInMemoria = 0;

  stat.click();
  EXPECT_FALSE(w.Aperto());
  EXPECT_TRUE(cerca.isHidden());
}

TEST(PannelloStatistiche, RigheETabellaPerAnnoConMediaUltima) {
  ProvaPannello p;
  PannelloStatistiche::Impostazioni o;
  o.forma = PannelloStatistiche::Forma::Righe;
  o.primo = 0;
  o.ultimo = 3;
  PannelloStatistiche w(p.s, o);
  w.misura = [](const Estrazione& e) { return int{e.numeri[0]}; };
  w.MostraNascondiStatistiche();
  QTableWidget* g = w.Griglia();
  ASSERT_EQ(g->columnCount(), 7);
  EXPECT_EQ(T(g, 1, 2), QStringLiteral("3"));  // no leading blank in this form
  QTableWidget* a = w.Anni();
  ASSERT_EQ(a->rowCount(), 3);
  EXPECT_EQ(T(a, 0, 0), QStringLiteral("2015"));
  EXPECT_EQ(T(a, 1, 2), QStringLiteral("2"));
  EXPECT_EQ(T(a, 2, 0), QStringLiteral("Media"));
  EXPECT_EQ(T(a, 2, 2), QStringLiteral("1,50"));
  EXPECT_EQ(a->horizontalHeaderItem(1)->text(), QStringLiteral(" 0"));

  // Descending on value 1's column would put "Media" (1,50) between the years: it stays last.
  a->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(T(a, 0, 0), QStringLiteral("2016"));
  EXPECT_EQ(T(a, 2, 0), QStringLiteral("Media"));
  EXPECT_EQ(a->currentRow(), 2);
  a->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(T(a, 0, 0), QStringLiteral("2015"));
  EXPECT_EQ(T(a, 2, 0), QStringLiteral("Media"));
}

TEST(PannelloStatistiche, SiApreDaSeConUnSistemaSviluppato) {
  ProvaPannello p;
  PannelloStatistiche w(p.s, {});
  w.Apertura();
  EXPECT_FALSE(w.Aperto());
  p.s.opzioni.ModoCondizioniSistema = 1;
  p.s.colonne.ColonneInMemoria = 5;
  w.Apertura();
  EXPECT_TRUE(w.Aperto());
}

}  // namespace
}  // namespace zef
