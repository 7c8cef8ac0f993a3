// The shares dialog, the prize table and the participants window: reached from their commands,
// driven through their controls, with their files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/TestStato.h"
#include "core/printing/RegistratorePagine.h"
#include "core/retailer/Partecipanti.h"
#include "gui/Controlli.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/retailer/DatiClienti.h"
#include "gui/retailer/Montepremi.h"
#include "gui/retailer/Quote.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

// Runs the command and hands the modal window it opens to fai, which closes it.
template <typename Finestra>
bool ApriDaComando(KVZZefiranto& w, ChiaveComando chiave, std::function<void(Finestra&)> fai) {
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* f = qobject_cast<Finestra*>(QApplication::activeModalWidget())) {
      aperta = true;
      fai(*f);
    }
  });
  w.Comandi().Esegui(chiave);
  return aperta;
}

TEST(Quote, DivisioneDelCosto) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.opzioni.CostoColonna = 5000;  // 0.50
  p.s.colonne.ColonneCondizionate = 20;
  p.s.stampa.QuoteSistema = 0;
  EXPECT_TRUE(ApriDaComando<gui::Quote>(w, comando::Quote, [](gui::Quote& q) {
    EXPECT_EQ(q.Labba[2]->text(), QStringLiteral("10,00"));
    EXPECT_EQ(q.Quotes->text(), QStringLiteral(" 1"));
    q.Quotes->setText(QStringLiteral("3"));
    EXPECT_EQ(q.Labba[4]->text(), QStringLiteral("3,33"));
    q.HScrSequele2->setValue(4);
    EXPECT_EQ(q.Labba[4]->text(), QStringLiteral("2,5"));
    q.CommQuote[1]->click();  // Annulla keeps what the bar stored
  }));
  EXPECT_EQ(p.s.stampa.QuoteSistema, 4);
  gui::Quote q(p.s);
  q.Quotes->setText(QStringLiteral("12"));
  q.CommQuote[0]->click();
  EXPECT_EQ(p.s.stampa.QuoteSistema, 12);
  // No system yet: the shares divide the integral system of the numbers in play, and its cost
  // is shown beside them.
  p.s.colonne.ColonneCondizionate = 0;
  p.s.pronostico.StatoNumeri.fill(0);
  for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  p.s.stampa.QuoteSistema = 2;
  gui::Quote integrale(p.s);
  EXPECT_EQ(integrale.Labba[2]->text(), QStringLiteral("3,50"));
  EXPECT_EQ(integrale.Labba[4]->text(), QStringLiteral("1,75"));
  integrale.CommQuote[1]->click();
  // No cost: the share stays empty and OK stores the number typed.
  p.s.pronostico.StatoNumeri.fill(0);
  gui::Quote vuoto(p.s);
  vuoto.Quotes->setText(QStringLiteral("7"));
  EXPECT_EQ(vuoto.Labba[4]->text(), QString());
  vuoto.CommQuote[0]->click();
  EXPECT_EQ(p.s.stampa.QuoteSistema, 7);
}

TEST(Montepremi, TestiSalvatiSoloConOk) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  QAction* voce = w.Comandi().Azione(comando::Montepremi);
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  EXPECT_TRUE(ApriDaComando<gui::Montepremi>(w, comando::Montepremi, [](gui::Montepremi& m) {
    EXPECT_EQ(m.Text1[1]->text(), QStringLiteral("Realizzate in questa Ricevitoria!!!"));
    m.Text1[1]->setText(QStringLiteral("Nuovo titolo"));
    m.PulsanteGiu[2]->click();  // Annulla
  }));
  EXPECT_EQ(p.Leggi("garv/montepremi.txt"), "");
  std::vector<std::string> testi;
  gui::Montepremi::MostraAnteprima = [&](gui::frm_PrinterPreview& a) {
    const auto pagina = a.Preview.LeggiPagina(1);
    for (const Operazione& o : *pagina)
      if (o.tipo == TipoOperazione::Testo) testi.push_back(o.testo);
  };
  {
    gui::Montepremi m(p.s, &w);
    // The rows are named as the poster prints them.
    QStringList categorie;
    for (int k = 0; k < 5; ++k)
      categorie << Controllo<QLabel>(m, QStringLiteral("LabelN%1").arg(k))->text();
    EXPECT_EQ(categorie, QStringList({"6", "5+", "5", "4", "3"}));
    m.TextQ[1]->setText(QStringLiteral("2"));
    m.PulsanteGiu[0]->click();
    m.PulsanteGiu[1]->click();  // OK: saved
  }
  gui::Montepremi::MostraAnteprima = nullptr;
  ASSERT_FALSE(testi.empty());
  EXPECT_NE(std::find(testi.begin(), testi.end(), "6   2    €.1.234.567"), testi.end());
  EXPECT_NE(p.Leggi("garv/montepremi.txt").find("\"2\"\r\n"), std::string::npos);
  gui::Montepremi riletto(p.s);
  EXPECT_EQ(riletto.TextQ[1]->text(), QStringLiteral("2"));
}

TEST(DatiClienti, SchedaEDatabase) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.Scrivi("kvz/alfa.sse", "");
  p.Scrivi("andor/kvzcroce.sck", "");
  ASSERT_TRUE(
      SalvaClienti(p.s, {{"1", "Mario", "0123", "Via Roma, 5", "n"}, {"2", "Anna", "", "", ""}}));
  p.s.esecuzione.NomeSistema = "alfa";
  EXPECT_TRUE(ApriDaComando<gui::DatiClienti>(w, comando::Partecipanti, [](gui::DatiClienti& d) {
    EXPECT_EQ(d.DataSchede->currentText(), QStringLiteral("alfa.sse"));
    d.ComPulsanti[4]->click();
  }));
  EXPECT_EQ(p.Leggi("kvz/alfa.par"), "");  // the sheet file is made, empty

  gui::DatiClienti d(p.s, &w);
  ASSERT_EQ(d.MSFlNomiClienti->rowCount(), 2);
  EXPECT_EQ(d.Label2->text(), QStringLiteral("Scheda Partecipanti del Sistema: = alfa"));
  // Copying a client fills the empty first row; copying it again asks, No stops.
  d.MSFlNomiClienti->setCurrentCell(0, 1);
  d.ComInserisci->click();
  ASSERT_EQ(d.MSFlPartec->rowCount(), 1);
  EXPECT_EQ(TestoCella(d.MSFlPartec, 0, 3), QStringLiteral("Via Roma, 5"));
  EXPECT_TRUE(d.SchedaModificata());
  p.avvisi.risposte = {2};
  d.ComInserisci->click();
  EXPECT_EQ(d.MSFlPartec->rowCount(), 1);
  EXPECT_EQ(p.avvisi.mostrati.back().titolo.value_or(""), "Partecipante fià inserito:");
  p.avvisi.risposte = {1};
  d.ComInserisci->click();
  EXPECT_EQ(d.MSFlPartec->rowCount(), 2);
  d.MSFlNomiClienti->setCurrentCell(1, 1);
  d.ComInserisci->click();
  d.ComSalva->click();
  EXPECT_FALSE(d.SchedaModificata());
  std::vector<RigaPersona> scheda;
  ASSERT_TRUE(LeggiScheda(p.s, "kvz/alfa.par", scheda));
  ASSERT_EQ(scheda.size(), 3u);
  EXPECT_EQ(scheda[2].nome, "Anna");

  // Sorting by name: numbers stay with their rows; twice turns the order round.
  d.Ordina(d.MSFlPartec, 1);
  EXPECT_EQ(TestoCella(d.MSFlPartec, 0, 1), QStringLiteral("Anna"));
  EXPECT_EQ(TestoCella(d.MSFlPartec, 0, 0), QStringLiteral("3"));
  d.Ordina(d.MSFlPartec, 1);
  EXPECT_EQ(TestoCella(d.MSFlPartec, 0, 1), QStringLiteral("Mario"));

  // Deleting a client: asked, marked, renumbered.
  d.MSFlNomiClienti->setCurrentCell(0, 1);
  p.avvisi.risposte = {1};
  d.ComPulsanti[1]->click();
  EXPECT_EQ(p.avvisi.mostrati.back().righe[2].value_or(""), "Eliminare la Riga N° =  1");
  ASSERT_EQ(d.MSFlNomiClienti->rowCount(), 1);
  EXPECT_EQ(TestoCella(d.MSFlNomiClienti, 0, 0), QStringLiteral("1"));
  EXPECT_TRUE(d.DatabaseModificato());

  // Printing the sheet: confirmed, through the page recorder.
  std::vector<std::string> righe;
  gui::DatiClienti::StampaDocumento = [&](RegistratorePagine& doc) {
    const auto pagina = doc.LeggiPagina(1);
    for (const Operazione& o : *pagina)
      if (o.tipo == TipoOperazione::Testo) righe.push_back(o.testo);
  };
  p.avvisi.risposte = {2};
  d.ComStampa[1]->click();
  EXPECT_TRUE(righe.empty());  // Annulla prints nothing
  p.avvisi.risposte = {1};
  d.ComStampa[1]->click();
  gui::DatiClienti::StampaDocumento = nullptr;
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0], "           Scheda Partecipanti al Sistema = alfa.sse");
  // The date in the short form whatever the machine's language.
  EXPECT_EQ(righe[1],
            "    " + QDate::currentDate().toString(QStringLiteral("dd/MM/yy")).toStdString());

  // Closing: Annulla at the database question keeps the window; No, No closes unsaved.
  d.show();
  p.avvisi.risposte = {3};
  EXPECT_FALSE(d.close());
  p.avvisi.risposte = {2};
  EXPECT_TRUE(d.close());
  std::vector<RigaPersona> clienti;
  ASSERT_TRUE(LeggiClienti(p.s, clienti));
  EXPECT_EQ(clienti.size(), 2u);
}

// Escape and the title bar's close ask the same questions as the close button.
TEST(DatiClienti, OgniUscitaChiedeDiSalvare) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    StatoDiProva p;
    p.Scrivi("kvz/alfa.sse", "");
    ASSERT_TRUE(SalvaClienti(p.s, {{"1", "Mario", "", "", ""}, {"2", "Anna", "", "", ""}}));
    p.s.esecuzione.NomeSistema = "alfa";
    gui::DatiClienti d(p.s);
    d.show();
    d.MSFlNomiClienti->setCurrentCell(0, 1);
    p.avvisi.risposte = {1};
    d.ComPulsanti[1]->click();
    ASSERT_TRUE(d.DatabaseModificato());
    const auto esci = [&] {
      if (escape)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        d.close();  // what the title bar's close box does
    };
    const size_t prima = p.avvisi.mostrati.size();
    p.avvisi.risposte = {3};  // Annulla: the window stays, the edit with it
    esci();
    ASSERT_EQ(p.avvisi.mostrati.size(), prima + 1);
    EXPECT_EQ(p.avvisi.mostrati.back().titolo.value_or(""), "Database Modificatato:");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.MSFlNomiClienti->rowCount(), 1);
    p.avvisi.risposte = {1};  // Sì: saved, then closed, asked once
    esci();
    EXPECT_EQ(p.avvisi.mostrati.size(), prima + 2);
    EXPECT_FALSE(d.isVisible());
    std::vector<RigaPersona> clienti;
    ASSERT_TRUE(LeggiClienti(p.s, clienti));
    EXPECT_EQ(clienti.size(), 1u);
  }
}

TEST(DatiClienti, CambioDiSchedaChiedeDiSalvare) {
  StatoDiProva p;
  p.Scrivi("kvz/alfa.sse", "");
  p.Scrivi("andor/kvzcroce.sck", "");
  ASSERT_TRUE(SalvaClienti(p.s, {{"1", "Mario", "", "", ""}}));
  p.s.esecuzione.NomeSistema = "alfa";
  gui::DatiClienti d(p.s);
  d.MSFlNomiClienti->setCurrentCell(0, 1);
  d.ComInserisci->click();
  p.avvisi.risposte = {1};
  d.DataSchede->setCurrentIndex(d.DataSchede->findText(QStringLiteral("kvzcroce.sck")));
  EXPECT_EQ(p.avvisi.mostrati.back().titolo.value_or(""), "Scheda Modificata:");
  EXPECT_EQ(p.Leggi("kvz/alfa.par"), "Mario\r\n\r\n\r\n\r\n");
  EXPECT_EQ(p.Leggi("andor/kvzcroce.par"), "");
  EXPECT_FALSE(d.SchedaModificata());
  EXPECT_EQ(TestoCella(d.MSFlPartec, 0, 1), QString());
}

}  // namespace
}  // namespace zef::test
