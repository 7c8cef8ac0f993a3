// The pyramid window: reached from its menu entry, a shape and a board make a reduced system
// that becomes the current system for the analysis windows; saved, opened again through the
// scheme manager, printed as a picture of the slip; closing gives the forecast back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <optional>
#include <string>

#include "core/TestStato.h"
#include "core/printing/RegistratoreComandi.h"
#include "gui/Controlli.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/tabulation/StampaTab.h"
#include "gui/retailer/CedolinaConDisApri.h"
#include "gui/retailer/CedolinaConDisegno.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

using gui::CedolinaConDisegno;

// Closes the next modal window that opens, after fai has looked at it.
void AllaProssimaModale(std::function<void(QWidget*)> fai) {
  QTimer::singleShot(0, [fai] {
    QWidget* w = QApplication::activeModalWidget();
    if (fai) fai(w);
    if (w) w->close();
  });
}

// Positions go through the file to the ten-thousandth of a millimetre.
void Uguali(Piramide a, const Piramide& b) {
  for (int k = 1; k <= kCellePiramide; ++k) EXPECT_NEAR(a.Sinistra[k], b.Sinistra[k], 1e-3);
  a.Sinistra = b.Sinistra;
  EXPECT_EQ(a.Scritta, b.Scritta);
  EXPECT_EQ(a.Quote, b.Quote);
  EXPECT_EQ(a.IndiceRidotto, b.IndiceRidotto);
  EXPECT_TRUE(a == b);
}

void Segna(CedolinaConDisegno& c, int n, int tasto = 1) {
  c.MsCasuale_Click((n - 1) / 7, (n - 1) % 7, tasto);
}

// A seven-cell pyramid on seven numbers with the first reduced system of the list, entered.
void InserisciPiramideDiSette(CedolinaConDisegno& c) {
  for (int k : {4, 5, 6, 13, 14, 15, 16}) c.LabNumeri_Click(k);
  for (int n : {2, 10, 24, 27, 30, 40, 41}) Segna(c, n);
  ASSERT_GT(c.CombRid->count(), 1);
  c.CombRid->setCurrentIndex(1);
  c.CombRid_Click();
  c.commInserisci_Click();
}

TEST(CedolinaConDisegno, PiramideDalMenuAlSistema) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.opzioni.CostoColonna = 5000;
  p.s.pronostico.StatoNumeri.fill(0);
  p.s.pronostico.StatoNumeri[10] = 1;
  p.s.pronostico.NumeroFisse = 0;

  QAction* voce = w.Comandi().Azione(comando::CedolinaConDis);
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  QString titolo;
  AllaProssimaModale([&](QWidget* f) { titolo = f ? f->windowTitle() : QString(); });
  w.Comandi().Esegui(comando::CedolinaConDis);
  EXPECT_EQ(titolo, QStringLiteral("Ridotti a Piramide  -  Nome Sistema   = kvz0.psc"));

  auto c = std::make_unique<CedolinaConDisegno>(w);
  EXPECT_EQ(c->LabNT->text(), QStringLiteral("N° 0"));
  // No system chosen: the slip keeps its captions, and the shares change only the fraction.
  c->VScQuote->setValue(3);
  EXPECT_EQ(c->LabQuota2->text(), QStringLiteral(" 3"));
  EXPECT_EQ(c->LabQSana->text(), QStringLiteral("Costo Totale"));
  EXPECT_EQ(c->LabCosto->text(), QStringLiteral("Costo"));
  c->VScQuote->setValue(1);
  // No shape: the board asks for one first.
  Segna(*c, 2);
  EXPECT_EQ(p.avvisi.mostrati.back().titolo.value_or(""), "Crea la Forma da voler giocare:");
  for (int k : {4, 5, 6, 13, 14, 15, 16, 22}) c->LabNumeri_Click(k);
  EXPECT_EQ(c->LabNT->text(), QStringLiteral("N° 8"));
  EXPECT_FALSE(c->commInserisci->isEnabled());
  for (int n : {2, 5, 9, 14, 20, 33, 40}) Segna(*c, n);
  Segna(*c, 11, 2);  // right button: fixed
  EXPECT_TRUE(c->commInserisci->isEnabled());
  EXPECT_EQ(c->LabNumeri[4]->text(), QStringLiteral("2"));
  EXPECT_EQ(c->LabNumeri[6]->text(), QStringLiteral("9"));
  EXPECT_EQ(c->LabNumeri[13]->text(), QStringLiteral("11"));
  ASSERT_GT(c->CombRid->count(), 1);
  for (int i = 1; i < c->CombRid->count(); ++i)
    EXPECT_NE(c->CombRid->itemText(i).indexOf(QStringLiteral("N07F1")), -1);
  c->CombRid->setCurrentIndex(1);
  c->CombRid_Click();
  EXPECT_TRUE(c->LabCondizIns[0]->text().startsWith(QStringLiteral("Ridotto Gar.di")));
  EXPECT_TRUE(c->LabCosto->text().startsWith(QStringLiteral("€ ")));
  c->VScQuote->setValue(2);
  EXPECT_EQ(c->LabQuota2->text(), QStringLiteral(" 2"));

  // Before "Inserisci" an analysis key only asks for it.
  c->Toolbar2_ButtonClick(QStringLiteral("Spoglio"));
  ASSERT_FALSE(p.avvisi.messaggi.empty());
  EXPECT_EQ(p.avvisi.messaggi.back().substr(0, 22), "Pronostico Modificato:");
  EXPECT_FALSE(c->SistemaCaricato());
  c->commInserisci_Click();
  EXPECT_TRUE(c->Pulsante(QStringLiteral("GraficoVincite"))->isEnabled());
  AllaProssimaModale(nullptr);
  c->Toolbar2_ButtonClick(QStringLiteral("GraficoVincite"));
  EXPECT_TRUE(c->SistemaCaricato());
  ASSERT_GT(p.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, c->ColonnePiramide());
  ASSERT_TRUE(c->Pulsante(QStringLiteral("ConfrontoSistema"))->isEnabled());
  QString confronto;
  AllaProssimaModale([&confronto](QWidget* m) { confronto = m ? m->objectName() : QString(); });
  c->Toolbar2_ButtonClick(QStringLiteral("ConfrontoSistema"));
  EXPECT_EQ(confronto, QStringLiteral("Confrontiamo"));
  // The hit check of a system held only in memory has no saved-systems or condition-grid keys.
  std::vector<bool> nascosti;
  AllaProssimaModale([&nascosti](QWidget* m) {
    if (auto* h = qobject_cast<spoglio*>(m))
      for (QPushButton* b : h->SpoglioVai) nascosti.push_back(b->isHidden());
  });
  c->Toolbar2_ButtonClick(QStringLiteral("Spoglio"));
  ASSERT_EQ(nascosti.size(), 10u);
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(nascosti[static_cast<std::size_t>(k)], k == 4 || k == 7 || k == 9) << k;
  for (std::int32_t r = 1; r <= p.s.colonne.ColonneInMemoria; ++r) {
    const std::uint8_t* col = p.s.colonne.Riga(r);
    EXPECT_TRUE(std::count(col, col + 6, 11));
  }

  // Saved, a new one, opened again through the manager.
  c->TexScritta->setText(QStringLiteral("Buona fortuna"));
  c->Toolbar2_ButtonClick(QStringLiteral("Salva"));
  EXPECT_FALSE(p.Leggi("piramide/kvz0.psc").empty());
  const Piramide salvata = c->Modello();
  c->Toolbar2_ButtonClick(QStringLiteral("Nuovo"));
  EXPECT_EQ(c->NomePiramide(), "kvz1");
  EXPECT_EQ(c->LabNT->text(), QStringLiteral("N° 0"));
  AllaProssimaModale([](QWidget* f) {
    auto* a = qobject_cast<gui::CedolinaConDisApri*>(f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TestoCella(a->MSFGestioneS, 0, 1), QStringLiteral("kvz0"));
    EXPECT_EQ(TestoCella(a->MSFGestioneS, 0, 2), QStringLiteral("Numeri: 8   Fisse 1"));
    EXPECT_EQ(a->LabNumeri[4]->text(), QStringLiteral("2"));
    a->CommApri_Click();
  });
  c->Toolbar2_ButtonClick(QStringLiteral("Apri"));
  EXPECT_EQ(c->NomePiramide(), "kvz0");
  Uguali(c->Modello(), salvata);
  EXPECT_EQ(c->TexScritta->text(), QStringLiteral("Buona fortuna"));
  EXPECT_EQ(c->CombRid->currentIndex(), 1);
  EXPECT_EQ(c->LabQuota2->text(), QStringLiteral(" 2"));
  EXPECT_FALSE(c->PronosticoModificato());

  // A damaged file: a notice, and the pyramid in the window stays.
  p.Scrivi("piramide/rotta.psc", " 3  0 \r\n");
  AllaProssimaModale([](QWidget* f) {
    auto* a = qobject_cast<gui::CedolinaConDisApri*>(f);
    ASSERT_NE(a, nullptr);
    a->MSFGestioneS->setCurrentCell(1, 1);
    a->CommApri_Click();
  });
  c->Toolbar2_ButtonClick(QStringLiteral("Apri"));
  EXPECT_EQ(p.avvisi.mostrati.back().righe[2].value_or(""), "Non esiste o e stato manomesso!");
  EXPECT_EQ(c->NomePiramide(), "kvz0");
  Uguali(c->Modello(), salvata);

  // The slip as a picture through the command recorder.
  int pagine = 0;
  CedolinaConDisegno::MostraAnteprima = [&](ZadaRodez& z) { pagine = z.PagineTotAnteprima(); };
  c->Toolbar2_ButtonClick(QStringLiteral("StampaCedolina"));
  CedolinaConDisegno::MostraAnteprima = nullptr;
  EXPECT_EQ(pagine, 1);
  EXPECT_TRUE(c->LabNumeri[1]->isVisibleTo(c.get()));  // shown again after the picture

  // Closing gives the forecast back and discards the pyramid's system.
  c->close();
  c.reset();
  EXPECT_EQ(p.s.pronostico.StatoNumeri[10], 1);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[11], 0);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
}

// "Spoglio" of a pyramid with no column entered yet: the archive's latest draw is on the board
// and the pyramid's columns are counted against it, class by class.
TEST(CedolinaConDisegno, SpoglioSullUltimaEstrazione) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.Scrivi("garv/archivio.cna",
           "01-02-03-04-05-061201-01-2000\r\n10-24-27-30-38-441508-01-2000\r\n");
  auto c = std::make_unique<CedolinaConDisegno>(w);
  ASSERT_NO_FATAL_FAILURE(InserisciPiramideDiSette(*c));
  p.s.esecuzione.NomeSistema = "n4";  // the main window's system
  std::array<std::int64_t, 7> conteggi{};
  std::vector<int> rossi;
  std::string nomeRiga, nomeCorrente;
  AllaProssimaModale([&](QWidget* m) {
    auto* h = qobject_cast<spoglio*>(m);
    ASSERT_NE(h, nullptr);
    nomeCorrente = p.s.esecuzione.NomeSistema;
    h->SpoglioVai_Click(1);
    conteggi = h->Corsa().ConteggioPunti;
    ASSERT_GE(h->Corsa().righe.size(), 2u);
    nomeRiga = h->Corsa().righe[1][0];
    for (int n = 1; n <= 48; ++n)
      if (h->MSFSpoglio->item((n - 1) / 7, (n - 1) % 7)->background().color() == QColor(255, 0, 0))
        rossi.push_back(n);
  });
  c->Toolbar2_ButtonClick(QStringLiteral("Spoglio"));
  EXPECT_EQ(rossi, (std::vector<int>{10, 24, 27, 30, 38, 44}));
  // The slips are the pyramid's, and so is the name handed for their rows; the main name is
  // untouched, also while the check is open.
  EXPECT_EQ(nomeRiga, "kvz0");
  EXPECT_EQ(nomeRiga, c->NomePiramide());
  EXPECT_EQ(nomeCorrente, "n4");
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "n4");
  // The columns counted by hand against 10 24 27 30 38 44: four of the seven numbers are drawn,
  // so every column holds three or four of them.
  std::array<std::int64_t, 7> attesi{};
  ASSERT_EQ(p.s.colonne.ColonneInMemoria, c->ColonnePiramide());
  for (std::int32_t r = 1; r <= p.s.colonne.ColonneInMemoria; ++r) {
    const std::uint8_t* col = p.s.colonne.Riga(r);
    int punti = 0;
    for (int n : {10, 24, 27, 30, 38, 44}) punti += static_cast<int>(std::count(col, col + 6, n));
    ++attesi[static_cast<std::size_t>(punti)];
  }
  EXPECT_EQ(conteggi, attesi);
  EXPECT_EQ(attesi[0] + attesi[1] + attesi[2] + attesi[5] + attesi[6], 0);
  EXPECT_EQ(attesi[3] + attesi[4], c->ColonnePiramide());
  c->close();
}

// The slips of the pyramid's system print under the pyramid's name and shares, and its listing
// under its name and description; the main system's name, shares and description stay as they
// are.
TEST(CedolinaConDisegno, StampaSchedineColNomeDellaPiramide) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.stampa.StampanteSchedine = p.s.stampa.StampanteTabulato = "PDF";
  const QString pdf = QString::fromStdString((p.cartella.Percorso() / "piramide.pdf").string());
  gui::ImpostaFilePdf(pdf);
  gui::ScegliStampante("PDF");
  auto c = std::make_unique<CedolinaConDisegno>(w);
  ASSERT_NO_FATAL_FAILURE(InserisciPiramideDiSette(*c));
  p.s.esecuzione.NomeSistema = "n4";  // the main window's system
  p.s.stampa.QuoteSistema = 4;
  p.s.calcolo.DescrizioneSistema = "Sistema Integrale";
  QString nome;
  std::optional<std::string> documento;
  int pagine = 0;
  AllaProssimaModale([&](QWidget* m) {
    auto* s = qobject_cast<gui::ImpostaStampa*>(m);
    ASSERT_NE(s, nullptr);
    p.avvisi.risposte = {1, 1, 1};
    s->PulsStampa_Click(0);
    pagine = PagineDelPdf(pdf);
    nome = s->Lab[1]->text();
    if (s->Anteprima()) documento = s->Anteprima()->Preview.NomeDocumento;
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "n4");
    EXPECT_EQ(p.s.stampa.QuoteSistema, 4);
  });
  c->Toolbar2_ButtonClick(QStringLiteral("StampaSchedine"));
  EXPECT_GT(pagine, 0);
  // The user is told where the file went.
  ASSERT_FALSE(p.avvisi.messaggi.empty());
  EXPECT_EQ(p.avvisi.messaggi.back(), "Stampa su PDF:\nFile salvato nella cartella:\n" +
                                          p.cartella.Percorso().string() + "\npiramide.pdf");
  EXPECT_EQ(nome.toStdString(), c->NomePiramide());
  EXPECT_EQ(documento, c->NomePiramide());
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "n4");
  EXPECT_EQ(p.s.stampa.QuoteSistema, 4);
  EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Sistema Integrale");
  // The listing is handed the same system, with the pyramid's description.
  std::optional<SistemaDaStampare> elencato;
  AllaProssimaModale([&](QWidget* m) {
    auto* t = qobject_cast<gui::StampaTab*>(m);
    ASSERT_NE(t, nullptr);
    elencato = t->Tab().sistema;
    EXPECT_TRUE(t->ChStampa[4]->isChecked());
    t->MostraAnteprima = [](gui::Frm_P2&) {};
  });
  c->Toolbar2_ButtonClick(QStringLiteral("StampaTabulato"));
  ASSERT_TRUE(elencato.has_value());
  EXPECT_EQ(elencato->nome, c->NomePiramide());
  EXPECT_EQ(elencato->descrizione, c->LabCondizIns[0]->text().toStdString());
  EXPECT_EQ(elencato->pronostico, p.s.pronostico.StatoNumeri);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "n4");
  EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Sistema Integrale");
  gui::ImpostaFilePdf(QString());
  c->close();
}

// The hidden side panels give the accessibility layer no grid cell (they would lie over the
// toolbar, where a click aimed at them presses "Nuovo"); a panel shown gives its cells.
TEST(CedolinaConDisegno, PannelliNascostiSenzaCelle) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  CedolinaConDisegno c(w);
  c.show();
  QApplication::processEvents();
  auto* colori = c.findChild<QWidget*>(QStringLiteral("Frame1"));
  auto* sistema = c.findChild<QWidget*>(QStringLiteral("Frame2"));
  ASSERT_TRUE(colori && sistema);
  EXPECT_EQ(CelleAccessibili(colori), 0);
  EXPECT_EQ(CelleAccessibili(sistema), 0);
  c.Toolbar2_ButtonClick(QStringLiteral("SelezionaNumeri"));
  QApplication::processEvents();
  EXPECT_GE(CelleAccessibili(sistema), 49);
  EXPECT_EQ(CelleAccessibili(colori), 0);
  EXPECT_GT(c.MsCasuale->width(), 100);
  c.Toolbar2_ButtonClick(QStringLiteral("CambiaColori"));
  QApplication::processEvents();
  EXPECT_EQ(CelleAccessibili(sistema), 0);
  EXPECT_GT(CelleAccessibili(colori), 0);
  c.close();
}

TEST(CedolinaConDisApri, EliminazioneDegliSchemi) {
  StatoDiProva p;
  for (const char* n : {"a", "b", "c"})
    p.Scrivi(std::string("piramide/") + n + ".psc", " 0  0 \r\n");
  gui::CedolinaConDisApri d(p.s);
  ASSERT_EQ(d.MSFGestioneS->rowCount(), 3);
  p.avvisi.risposteSiNo = {false, true, true, true};
  d.CommGestione_Click();  // No: nothing
  EXPECT_EQ(d.MSFGestioneS->rowCount(), 3);
  d.CommGestione_Click();
  EXPECT_EQ(d.MSFGestioneS->rowCount(), 2);
  EXPECT_EQ(TestoCella(d.MSFGestioneS, 0, 1), QStringLiteral("b"));
  EXPECT_EQ(d.Text1->text(), QStringLiteral("b"));
  d.CommGestione_Click();
  d.CommGestione_Click();  // the last row is emptied, not removed
  EXPECT_EQ(d.MSFGestioneS->rowCount(), 1);
  EXPECT_EQ(TestoCella(d.MSFGestioneS, 0, 1), QString());
  EXPECT_EQ(p.Leggi("piramide/c.psc"), "");
  d.close();
  EXPECT_EQ(d.Scelta(), std::nullopt);  // deleting is no choice
}

}  // namespace
}  // namespace zef::test
