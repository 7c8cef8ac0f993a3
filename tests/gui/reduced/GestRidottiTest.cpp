// "Ridotti Immediati:": reached from its menu entry, the list follows the window's forecast, and
// the chosen table is adopted as the current system.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/SistemaDaStampare.h"
#include "gui/analysis/Tortaa.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/reduced/GestRidotti.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

using gui::GestRidotti;

TEST(GestRidotti, ElencoCompatibileEAdozione) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  for (int x = 1; x <= 10; ++x) p.s.pronostico.StatoNumeri[static_cast<std::size_t>(x) * 4] = 1;
  p.s.notifiche.Segnala(CambioTutto);

  // The menu entry opens the window modally.
  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceRidottiImmediati"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<GestRidotti*>(QApplication::activeModalWidget())) {
      aperta = true;
      g->CommApri[2]->click();
    }
  });
  w.Comandi().Esegui(comando::RidottiImmediati);
  EXPECT_TRUE(aperta);

  GestRidotti g(w);
  EXPECT_EQ(g.windowTitle(), QStringLiteral("Ridotti Immediati:"));
  // The code, its count and its kind have no header; every header fits its column.
  const QStringList testate = {QStringLiteral("Numeri In Gioco"),
                               QStringLiteral("Fisse"),
                               QStringLiteral("Vincite Garantite"),
                               QStringLiteral("Punti"),
                               QStringLiteral("N° Colonne"),
                               QString(),
                               QString(),
                               QString()};
  for (int c = 0; c < 8; ++c) {
    const QString testo = g.MSFGestioneS->horizontalHeaderItem(c)->text();
    EXPECT_EQ(testo, testate[c]) << c;
    EXPECT_LT(g.MSFGestioneS->fontMetrics().horizontalAdvance(testo),
              g.MSFGestioneS->columnWidth(c))
        << c;
  }
  EXPECT_EQ(g.Chiave(), "N10F0");
  const int righe = g.MSFGestioneS->rowCount();
  ASSERT_GT(righe, 0);
  for (int r = 0; r < righe; ++r)
    EXPECT_EQ(g.MSFGestioneS->item(r, 5)->text().mid(2, 5), QStringLiteral("N10F0"));
  // Every text fits its column ("Ortogonale" whole, not elided).
  bool ortogonale = false;
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < 8; ++c) {
      const QString t = g.MSFGestioneS->item(r, c)->text();
      ortogonale = ortogonale || t == QStringLiteral("Ortogonale");
      EXPECT_LT(g.MSFGestioneS->fontMetrics().horizontalAdvance(t) + 6,
                g.MSFGestioneS->columnWidth(c))
          << t.toStdString();
    }
  EXPECT_TRUE(ortogonale);
  EXPECT_TRUE(g.CommApri[0]->isEnabled());
  EXPECT_TRUE(g.ComTabulato[0]->isEnabled());

  // A right click on an out number fixes it: the key follows.
  g.CambiaNumero(1, GestRidotti::Modo::AlternaFissa);
  EXPECT_EQ(g.Chiave(), "N10F1");
  g.CambiaNumero(1, GestRidotti::Modo::Togli);
  // Nothing marked: the whole list for browsing, no action.
  g.CommCanc_Click();
  EXPECT_FALSE(g.CommApri[0]->isEnabled());
  EXPECT_FALSE(g.ComTabulato[5]->isEnabled());
  EXPECT_GT(g.MSFGestioneS->rowCount(), righe);
  // Browsing, and a table that does not fit the forecast, leave the reduced code of the state
  // alone: the window hands the chosen table to the core itself.
  p.s.sistemi.SorgenteColonne = "R6N07F0G36V01";
  g.SelezionaRiga(1);
  g.ComTabulato_Click(0);
  ASSERT_FALSE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.avvisi.mostrati.back().titolo, "Ridotto non compatibile:");
  EXPECT_EQ(p.s.sistemi.SorgenteColonne, "R6N07F0G36V01");
  // Twelve marked numbers and no table: an empty list, no action.
  for (int x = 1; x <= 7; ++x) g.CambiaNumero(x, GestRidotti::Modo::Gioca);
  ASSERT_TRUE(g.CommApri[0]->isEnabled());
  g.SelezionaRiga(0);
  const int colonne = g.LabNumCol->text().toInt();
  ASSERT_GT(colonne, 0);
  EXPECT_FALSE(g.LabPrezzo->text().isEmpty());
  // Button 3 compares the chosen table, as the current system, with the archive.
  QString confronto;
  std::int64_t inConfronto = 0;
  QTimer::singleShot(0, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      confronto = m->objectName();
      inConfronto = p.s.colonne.ColonneInMemoria;
      m->close();
    }
  });
  g.ComTabulato_Click(3);
  EXPECT_EQ(confronto, QStringLiteral("Confrontiamo"));
  EXPECT_EQ(inConfronto, colonne);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  // The pie and the hit check are handed the chosen table's name and the window's forecast, with
  // its fixed numbers; the main system's name, forecast and fixed count stay as they are, also
  // while they are open.
  g.CambiaNumero(3, GestRidotti::Modo::AlternaFissa);  // out, then fixed
  g.CambiaNumero(3, GestRidotti::Modo::AlternaFissa);
  ASSERT_EQ(g.Pronostico()[3], 2);
  p.s.esecuzione.NomeSistema = "mio";
  p.s.pronostico.StatoNumeri = {};
  p.s.pronostico.StatoNumeri[40] = 1;
  p.s.pronostico.NumeroFisse = 0;
  const auto principale = p.s.pronostico.StatoNumeri;
  struct Analisi {
    int indice;
    const char* finestra;
  };
  for (const Analisi& a : {Analisi{4, "Tortaa"}, Analisi{5, "spoglio"}}) {
    SCOPED_TRACE(a.finestra);
    std::optional<SistemaDaStampare> visto;
    bool fisseOfferte = false, correnteIntatto = false;
    std::int64_t inAnalisi = 0;
    QTimer::singleShot(0, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m) return;
      if (auto* t = qobject_cast<gui::Tortaa*>(m)) visto = t->Sistema();
      if (auto* h = qobject_cast<spoglio*>(m)) {
        visto = h->Sistema();
        fisseOfferte = !h->Check1->isHidden();
      }
      correnteIntatto = p.s.esecuzione.NomeSistema == "mio" &&
                        p.s.pronostico.StatoNumeri == principale && p.s.pronostico.NumeroFisse == 0;
      inAnalisi = p.s.colonne.ColonneInMemoria;
      m->close();
    });
    g.ComTabulato_Click(a.indice);
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(visto->nome, g.LabNome->text().toStdString());
    EXPECT_EQ(visto->pronostico, g.Pronostico());
    EXPECT_EQ(visto->pronostico[3], 2);
    EXPECT_GT(inAnalisi, 0);
    EXPECT_TRUE(correnteIntatto);
    EXPECT_EQ(fisseOfferte, a.indice == 5);
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "mio");
    EXPECT_EQ(p.s.pronostico.StatoNumeri, principale);
    EXPECT_EQ(p.s.pronostico.NumeroFisse, 0);
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  }
  g.CambiaNumero(3, GestRidotti::Modo::AlternaFissa);
  g.CambiaNumero(3, GestRidotti::Modo::Gioca);
  ASSERT_EQ(g.LabNumCol->text().toInt(), colonne);
  EXPECT_FALSE(g.Adottato());
  g.CommApri_Click(0);
  EXPECT_TRUE(g.Adottato());
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, colonne);
  for (int x = 1; x <= 48; ++x)
    EXPECT_EQ(p.s.pronostico.StatoNumeri[static_cast<std::size_t>(x)], x <= 7 ? 1 : 0) << x;
  EXPECT_TRUE(p.s.esecuzione.SistemaSviluppato);
}

// The chosen table goes to the slip printing: slips and receipt page come out on the printer, the
// play is written in the draw's register, and the window's current system is let go.
TEST(GestRidotti, StampaSchedineECedolina) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.opzioni.NumeroConcorso = 77;
  p.s.opzioni.CostoColonna = kUnitaValuta;
  p.s.stampa.StampanteSchedine = p.s.stampa.StampanteTabulato = "PDF";
  p.Scrivi("garv/generic.txt", " 0  0  0  0  150  500  27000  200  0 \r\n");
  const QString pdf = QString::fromStdString((p.cartella.Percorso() / "ridotto.pdf").string());
  gui::ImpostaFilePdf(pdf);
  gui::ScegliStampante("PDF");
  GestRidotti g(w);
  for (int x = 1; x <= 8; ++x) g.CambiaNumero(x, GestRidotti::Modo::Gioca);
  ASSERT_TRUE(g.CommApri[1]->isEnabled());
  g.SelezionaRiga(0);
  const int colonne = g.LabNumCol->text().toInt();
  ASSERT_GT(colonne, 0);
  // The main window's system, which the print must neither show nor change.
  p.s.esecuzione.NomeSistema = "mio";
  p.s.pronostico.StatoNumeri[40] = 1;
  const auto principale = p.s.pronostico.StatoNumeri;
  const std::string nome = g.LabNome->text().toStdString();
  // In the slip printing: "Con Cedolina", then print, confirming every question.
  int schedine = 0;
  std::vector<std::string> ricevuta;
  QTimer stampa;
  QObject::connect(&stampa, &QTimer::timeout, [&] {
    auto* m = qobject_cast<gui::ImpostaStampa*>(QApplication::activeModalWidget());
    if (!m || !m->isVisible()) return;
    stampa.stop();
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, colonne);
    m->OpCedola[1]->click();
    p.avvisi.risposte = {1, 1, 1};
    m->PulsStampa_Click(0);
    schedine = test::PagineDelPdf(pdf);
    EXPECT_EQ(m->Lab[1]->text().toStdString(), nome);
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "mio");
    EXPECT_EQ(p.s.pronostico.StatoNumeri, principale);
    if (m->Anteprima())
      if (const auto pagina = m->Anteprima()->Preview.LeggiPagina(1))
        for (const Operazione& o : *pagina)
          if (o.tipo == TipoOperazione::Testo) ricevuta.push_back(o.testo);
    static_cast<QDialog*>(m)->reject();
  });
  stampa.start(10);
  g.CommApri_Click(1);
  // The receipt names the window's system and boards the window's numbers, not the main ones.
  auto scritto = [&ricevuta](const std::string& r) {
    return std::find(ricevuta.begin(), ricevuta.end(), r) != ricevuta.end();
  };
  EXPECT_TRUE(scritto("Nome Sistema = " + nome));
  EXPECT_TRUE(scritto("  1  2  3  4  5  6  7  8  -  -"));
  EXPECT_FALSE(scritto("  -  -  -  -  -  -  -  -  - 40"));
  // The receipt page, then one slip a five columns.
  EXPECT_EQ(schedine, 1 + (colonne + 4) / 5);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  const std::string registro = p.Leggi("giocate/c77.cna");
  EXPECT_EQ(registro.rfind("***", 0), 0u);
  EXPECT_EQ(std::count(registro.begin(), registro.end(), '\n'), 7 + colonne);
  EXPECT_EQ(p.Leggi("giocate/cedolina.txt").rfind("***", 0), 0u);
  gui::ImpostaFilePdf(QString());
}

// "Pronostico casuale" plays the count asked, inside the game's numbers, keeping the fixed ones.
TEST(GestRidotti, PronosticoCasuale) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  GestRidotti g(w);
  g.CambiaNumero(5, GestRidotti::Modo::AlternaFissa);
  // Space empties the count box; a count above the game's numbers becomes 48.
  g.texNumComp->setText(QStringLiteral("12"));
  g.texNumComp->textEdited(QStringLiteral("12 "));
  EXPECT_EQ(g.texNumComp->text(), QString());
  g.texNumComp->textEdited(QStringLiteral("75"));
  EXPECT_EQ(g.texNumComp->text(), QStringLiteral("48"));
  g.texNumComp->setText(QStringLiteral("9"));
  for (int volta = 0; volta < 20; ++volta) {
    g.commComputer->click();
    int giocati = 0;
    for (std::size_t x = 1; x <= 90; ++x) {
      if (g.Pronostico()[x] == 1) ++giocati;
      if (x > 48) {
        EXPECT_EQ(g.Pronostico()[x], 0) << x;
      }
    }
    EXPECT_EQ(giocati, 9);
    EXPECT_EQ(g.Pronostico()[5], 2);
  }
  EXPECT_EQ(g.Chiave(), "N09F1");
  // The board's keys reach the forecast, seven numbers a row.
  g.MSFlexGrid3->setCurrentCell(0, 4);
  QTest::keyClick(g.MSFlexGrid3, Qt::Key_C);
  EXPECT_EQ(g.Pronostico()[5], 0);
  QTest::keyClick(g.MSFlexGrid3, Qt::Key_F);
  EXPECT_EQ(g.Pronostico()[6], 2);
  g.MSFlexGrid3->setCurrentCell(0, 6);
  QTest::keyClick(g.MSFlexGrid3, Qt::Key_Space);
  EXPECT_EQ(g.Pronostico()[7], 1);
  EXPECT_EQ(g.MSFlexGrid3->currentRow(), 1);
  EXPECT_EQ(g.MSFlexGrid3->currentColumn(), 0);
}

}  // namespace
}  // namespace zef::test
