// The win-distribution window: the run of six blocks, the kept result, the report and the print.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "gui/LettoreXlsx.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/printing/preview/FinestraAnteprima.h"

namespace zef::test {
namespace {

using gui::Comfronto2;

struct Integrale : StatoSviluppo {
  Integrale() {
    Gioca(7);
    s.esecuzione.NomeSistema = "kvz1";
    AvanzamentoDiProva av;
    AvviaSviluppo(s, av);
  }
};

struct Ganci {
  decltype(Comfronto2::ScegliFileTesto) file = Comfronto2::ScegliFileTesto;
  decltype(Comfronto2::ScegliFileExcel) excel = Comfronto2::ScegliFileExcel;
  decltype(Comfronto2::MostraAnteprima) anteprima = Comfronto2::MostraAnteprima;
  Ganci() { Comfronto2::TabellaDistribuzione = {}; }
  ~Ganci() {
    Comfronto2::TabellaDistribuzione = {};
    Comfronto2::ScegliFileTesto = file;
    Comfronto2::ScegliFileExcel = excel;
    Comfronto2::MostraAnteprima = anteprima;
  }
};

QString Riga(QTableWidget* g, int r) {
  QStringList l;
  for (int c = 0; c < 8; ++c) l << (g->item(r, c) ? g->item(r, c)->text() : QString());
  return l.join('|');
}

TEST(Comfronto2, CalcoloRiaperturaRapportoEStampa) {
  Ganci ganci;
  Integrale t;
  {
    Comfronto2 w(t.s);
    EXPECT_EQ(w.AvvioAutomaticoFatto, 0);
    EXPECT_TRUE(w.Check1->isHidden());
    w.ComandiF_Click(1);
    EXPECT_FALSE(w.InCorso());
    // k = 1: 2 rows; k = 2, 3, 4, 5: separator, row, summary; k = 6: separator, row, summary,
    // separator.
    ASSERT_EQ(w.MSFlexGrid2->rowCount(), 2 + 4 * 3 + 4);
    EXPECT_EQ(Riga(w.MSFlexGrid2, 0), QStringLiteral("Uno|||||| 6|100,000"));
    EXPECT_EQ(Riga(w.MSFlexGrid2, 3), QStringLiteral("Due||||| 5| 2|100,000"));
    EXPECT_EQ(w.MSFlexGrid2->item(2, 3)->background().color(), QColor(0, 255, 255));
    EXPECT_EQ(Riga(w.MSFlexGrid2, 15), QStringLiteral("Sei| 1| 6| 0| 0| 0| 0|100,000"));
    // Every heading whole in its column.
    for (int c = 0; c < 8; ++c) {
      const QString h = w.MSFlexGrid2->horizontalHeaderItem(c)->text();
      EXPECT_LT(w.MSFlexGrid2->horizontalHeader()->fontMetrics().horizontalAdvance(h),
                w.MSFlexGrid2->columnWidth(c) - 8)
          << h.toStdString();
    }
    // The text report goes to the chosen file.
    const QString file = QString::fromStdString(t.s.dati.Percorso("dist.txt").string());
    Comfronto2::ScegliFileTesto = [&](Stato&, QWidget*) { return file; };
    w.ComandiF_Click(2);
    EXPECT_NE(t.Leggi("dist.txt").find("Distribuzione Vincite"), std::string::npos);
    EXPECT_TRUE(t.avvisi.mostrati.empty());
    // The spreadsheet report: the grid's texts under the headings, separators as dashes.
    const auto xlsx = t.s.dati.Percorso("dist.xlsx");
    Comfronto2::ScegliFileExcel = [&](Stato&, QWidget*) {
      return QString::fromStdString(xlsx.string());
    };
    ASSERT_TRUE(w.ComandiF[0]->isEnabled());
    w.ComandiF[0]->click();
    EXPECT_TRUE(t.avvisi.mostrati.empty());
    const FoglioLetto foglio = LeggiXlsx(xlsx);
    ASSERT_TRUE(foglio.Valido);
    EXPECT_EQ(foglio.Testo(0, 0), "Numeri Indovinati");
    EXPECT_EQ(foglio.Cella(0, 0)->Stile.Sfondo, "FF00FFFF");
    EXPECT_EQ(foglio.Testo(1, 0), "Uno");
    EXPECT_FALSE(foglio.Cella(1, 0)->Numero);
    EXPECT_TRUE(foglio.Cella(1, 6)->Numero);
    EXPECT_EQ(foglio.Testo(1, 6), "6");
    EXPECT_TRUE(foglio.Cella(1, 7)->Numero);
    EXPECT_EQ(foglio.Testo(1, 7), "100");
    EXPECT_EQ(foglio.Cella(1, 7)->Stile.FormatoNumero, "0.000");
    EXPECT_EQ(foglio.Testo(3, 4), "--------");
    EXPECT_EQ(foglio.Testo(16, 1), "1");
    EXPECT_EQ(foglio.Cella(16, 1)->Stile.Dimensione, 8);
    EXPECT_TRUE(foglio.Testo(19, 0).empty());
    EXPECT_EQ(foglio.Altezze.at(1431), 12);
    // The printout: one page through the preview.
    int pagine = 0;
    Comfronto2::MostraAnteprima = [&](gui::frm_PrinterPreview& p) { pagine = p.Preview.Pages(); };
    w.ComandiF_Click(3);
    EXPECT_EQ(pagine, 1);
    EXPECT_EQ(w.AvvioAutomaticoFatto, 10);
  }
  // Opened again for the same system: the kept result, no new run.
  Comfronto2 w(t.s);
  EXPECT_EQ(w.AvvioAutomaticoFatto, 1);
  EXPECT_EQ(w.MSFlexGrid2->rowCount(), 18);
  // A file that cannot be written gives a notice.
  Comfronto2::ScegliFileTesto = [&](Stato&, QWidget*) {
    return QString::fromStdString((t.s.dati.Percorso("manca") / "dist.txt").string());
  };
  Comfronto2::ScegliFileExcel = [&](Stato&, QWidget*) {
    return QString::fromStdString((t.s.dati.Percorso("manca") / "dist.xlsx").string());
  };
  w.ComandiF_Click(2);
  w.ComandiF_Click(0);
  ASSERT_EQ(t.avvisi.mostrati.size(), 2u);
  for (const auto& a : t.avvisi.mostrati)
    EXPECT_EQ(a.titolo, std::optional<std::string>("Errore di scrittura:"));
}

TEST(Comfronto2, SistemaFuoriMemoriaECapogiochi) {
  Ganci ganci;
  Integrale t;
  t.s.colonne.ColonneTotali = t.s.colonne.ColonneInMemoria + 1;
  Comfronto2 w(t.s);
  w.ComandiF_Click(1);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, std::optional<std::string>("Colonne N°=  8"));
  EXPECT_EQ(w.MSFlexGrid2->rowCount(), 0);
  // With fixed numbers the box is shown ticked.
  Integrale f;
  f.Fissa({1});
  Comfronto2 v(f.s);
  EXPECT_FALSE(v.Check1->isHidden());
  EXPECT_TRUE(v.Check1->isChecked());
}

}  // namespace
}  // namespace zef::test
