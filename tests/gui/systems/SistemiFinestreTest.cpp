#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/base/Avanzamento.h"
#include "core/base/ScritturaSicura.h"
#include "core/shell/NomeSistema.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/FileColonne.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/SchermiDiProva.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/MisuraTesto.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/BarraStrumenti.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/FineApri.h"
#include "gui/systems/GestioneSalva.h"
#include "gui/systems/GestioneSistemi.h"
#include "gui/systems/MenuSistemi.h"
#include "gui/systems/Ricerca.h"

namespace zef {
namespace {

void Digita(QWidget* w, Qt::Key tasto, const QString& testo,
            Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, tasto, mod, testo);
  QApplication::sendEvent(w, &e);
}

TEST(GestioneSalva, FiltroDeiTastiERisposta) {
  test::StatoDiProva p;
  {
    GestioneSalva g(p.s, " Proposta ");
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Salva col nome:"));
    EXPECT_GE(g.minimumWidth(), LarghezzaPerTitolo(g));  // the caption is not cut
    EXPECT_EQ(g.TextNome->text(), QStringLiteral(" Proposta "));
    // The close box leaves the proposal as it was.
    g.show();
    g.close();
    EXPECT_EQ(g.Risposta().value_or("-"), " Proposta ");
  }
  {
    GestioneSalva g(p.s, " Proposta ");
    g.show();
    g.TextNome->clear();
    Digita(g.TextNome, Qt::Key_A, QStringLiteral("A"));
    Digita(g.TextNome, Qt::Key_Minus, QStringLiteral("-"));
    Digita(g.TextNome, Qt::Key_E, QString::fromUtf8("é"));
    Digita(g.TextNome, Qt::Key_Period, QStringLiteral("."));
    Digita(g.TextNome, Qt::Key_Space, QStringLiteral(" "));
    Digita(g.TextNome, Qt::Key_7, QStringLiteral("7"));
    Digita(g.TextNome, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(g.TextNome->text(), QStringLiteral("a 7"));
    // The capital typed became a small letter, and a hint says so.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("I nomi si scrivono in minuscolo."));
    g.CommChiudi_Click(0);
    EXPECT_EQ(g.Risposta().value_or("-"), "a 7");
  }
  {
    // Delete edits, Ctrl+A selects the whole proposal, Enter in the box presses "OK".
    GestioneSalva g(p.s, "a 7");
    g.show();
    g.TextNome->setText(QStringLiteral("bx"));
    g.TextNome->setCursorPosition(1);
    Digita(g.TextNome, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(g.TextNome->text(), QStringLiteral("b"));
    g.TextNome->setText(QStringLiteral("kvz0"));
    Digita(g.TextNome, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    Digita(g.TextNome, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(g.TextNome->text(), QStringLiteral("b"));
    Digita(g.TextNome, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.Risposta().value_or("-"), "b");
  }
  {
    // Typing stops at the longest name the files can take.
    GestioneSalva g(p.s, "b");
    g.TextNome->setText(QString(static_cast<int>(kLunghezzaMassimaNome), QLatin1Char('n')));
    Digita(g.TextNome, Qt::Key_A, QStringLiteral("a"));
    g.CommChiudi_Click(0);
    EXPECT_EQ(g.Risposta().value_or("-"), std::string(kLunghezzaMassimaNome, 'n'));
  }
  {
    // The offered name opens selected, so typing replaces it; Ctrl+A selects it again.
    GestioneSalva g(p.s, "kvz0");
    EXPECT_EQ(g.TextNome->selectedText(), QStringLiteral("kvz0"));
    Digita(g.TextNome, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(g.TextNome->text(), QStringLiteral("p"));
    Digita(g.TextNome, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(g.TextNome->selectedText(), QStringLiteral("p"));
    Digita(g.TextNome, Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(g.TextNome->text(), QStringLiteral("q"));
  }
  {
    // "OK" on an empty or blank name says so and leaves the prompt open, with nothing to save.
    for (const char* vuoto : {"   ", ""}) {
      SCOPED_TRACE(testing::Message() << "vuoto=\"" << vuoto << "\"");
      p.avvisi.mostrati.clear();
      GestioneSalva g(p.s, vuoto);
      g.show();
      g.CommChiudi_Click(0);
      ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << '"' << vuoto << '"';
      EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Nome mancante:");
      EXPECT_TRUE(g.isVisible());
      EXPECT_FALSE(g.Risposta().has_value());
      g.close();
      EXPECT_FALSE(g.Risposta().has_value());
    }
    GestioneSalva h(p.s, "x");
    h.CommChiudi_Click(1);
    EXPECT_FALSE(h.Risposta().has_value());
  }
}

// The modal prompt as the windows open it: its answer comes back, the close box keeps the
// proposal.
TEST(GestioneSalva, ChiediNomeRestituisceLaRisposta) {
  test::StatoDiProva p;
  struct Caso {
    const char* nome;
    std::function<void(GestioneSalva&)> agisci;
    std::optional<std::string> attesa;
  };
  const std::vector<Caso> casi = {
      {"OK",
       [](GestioneSalva& g) {
         g.TextNome->setText(QStringLiteral("nuovo"));
         g.CommChiudi_Click(0);
       },
       "nuovo"},
      {"Annulla", [](GestioneSalva& g) { g.CommChiudi_Click(1); }, std::nullopt},
      {"chiusura", [](GestioneSalva& g) { g.close(); }, "proposta"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.nome);
    bool visto = false;
    QTimer::singleShot(0, [&] {
      auto* g = qobject_cast<GestioneSalva*>(QApplication::activeModalWidget());
      ASSERT_NE(g, nullptr);
      visto = true;
      EXPECT_EQ(g->TextNome->text(), QStringLiteral("proposta"));
      c.agisci(*g);
    });
    const std::optional<std::string> r = ChiediNome(p.s, "proposta", nullptr);
    EXPECT_TRUE(visto) << c.nome;
    EXPECT_EQ(r.has_value(), c.attesa.has_value()) << c.nome;
    EXPECT_EQ(r.value_or("-"), c.attesa.value_or("-")) << c.nome;
  }
}

// Two saved systems: "alfa" with 3 columns, "beta" without.
struct ProvaSistemi : test::StatoDiProva {
  AvanzamentoMuto av;
  ProvaSistemi() {
    s.colonne.Dimensiona(100);
    s.opzioni.SalvaColonne = 1;
    for (int n = 1; n <= 7; ++n) s.pronostico.StatoNumeri[n] = 1;
    s.calcolo.DescrizioneSistema = "Sistema Integrale";
    s.colonne.ColonneInMemoria = 3;
    for (int r = 1; r <= 3; ++r)
      for (int i = 0; i < 6; ++i) s.colonne.Riga(r)[i] = static_cast<std::uint8_t>(i + r);
    s.colonne.ColonneTotali = s.colonne.ColonneCondizionate = 3;
    s.esecuzione.ColonneCaricate = true;
    s.esecuzione.NomeSistema = "alfa";
    EXPECT_TRUE(SalvaSistema(s, av));
    s.calcolo.DescrizioneSistema.clear();
    s.esecuzione.NomeSistema = "beta";
    s.opzioni.SalvaColonne = 0;
    EXPECT_TRUE(SalvaSistema(s, av));
    s.opzioni.SalvaColonne = 1;
    AzzeraPronostico(s);
  }
};

// "Rielabora Sistema:" opens the re-elaboration frame beside the list: on a 1280 x 1024 and a
// 1024 x 768 screen the window stays on the screen, with the frame and without it.
TEST(GestioneSistemi, ConLaRielaborazioneRestaNelloSchermo) {
  for (const QRect area : test::AreeSchermiDiProva()) {
    ProvaSistemi p;
    GestioneSistemi g(p.s);
    g.move(area.topLeft() + QPoint(40, 60));
    g.show();
    ASSERT_TRUE(g.CheckRical->isEnabled());
    for (int volta = 0; volta < 2; ++volta) {
      g.CheckRical->click();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_EQ(g.Frame3->isVisible(), volta == 0);
      EXPECT_TRUE(area.contains(g.frameGeometry())) << volta << " " << area.width();
    }
  }
}

TEST(GestioneSistemi, ElencoApreEdElimina) {
  ProvaSistemi p;
  p.Scrivi("kvz/beta.par", "Mario\r\n");
  GestioneSistemi g(p.s);
  EXPECT_EQ(g.windowTitle(), QStringLiteral("Gestione sistemi:"));
  ASSERT_EQ(g.MSFGestioneS->rowCount(), 2);
  EXPECT_EQ(g.MSFGestioneS->item(0, 0)->text(), QStringLiteral("Sistema Integrale"));
  EXPECT_EQ(g.MSFGestioneS->item(0, 1)->text(), QStringLiteral("alfa"));
  EXPECT_EQ(g.MSFGestioneS->item(0, 2)->text(), QStringLiteral(" 3"));
  EXPECT_EQ(g.MSFGestioneS->item(1, 0)->text(), QStringLiteral("Sistema Sconosciuto"));
  EXPECT_EQ(g.MSFGestioneS->item(1, 2)->text(), QStringLiteral(" 0"));
  EXPECT_EQ(g.Text1->text(), QStringLiteral("alfa"));
  EXPECT_TRUE(g.CheckRical->isEnabled());
  // Every line whole in its cell, on one line, and the grid whole in the window.
  g.show();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_GT(g.MSFGestioneS->columnWidth(c),
                g.MSFGestioneS->fontMetrics().horizontalAdvance(g.MSFGestioneS->item(r, c)->text()))
          << r << "," << c;
  EXPECT_FALSE(g.MSFGestioneS->wordWrap());
  EXPECT_EQ(g.MSFGestioneS->horizontalScrollBar()->maximum(), 0);

  // The other windows are told about the system just loaded.
  int aperture = 0;
  Ascolto ascolto(p.s.notifiche, [&](std::uint32_t cambi) { aperture += cambi == CambioTutto; });
  p.s.PosizioniFinestre[21] = 0;
  g.CheckAprChiudi->setChecked(false);
  g.CommApri_Click();
  EXPECT_GE(aperture, 1);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "alfa");
  EXPECT_EQ(p.s.colonne.ColonneTotali, 3);
  EXPECT_EQ(p.s.colonne.Riga(3)[0], 3);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[7], 1);
  EXPECT_EQ(p.s.sistemi.ColonneDaRielaborare, 3);
  EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = alfa.cna");

  // Delete "beta": the question, then the participants sheet question answered Sì.
  g.MSFGestioneS->setCurrentCell(1, 1);
  EXPECT_FALSE(g.CheckRical->isEnabled());
  p.avvisi.risposte = {1, 1};
  g.CommGestione_Click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 104);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Elimina sistema  = beta");
  EXPECT_EQ(*p.avvisi.mostrati[1].titolo, "Scheda Partecipanti:");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/beta.sse")));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/beta.par")));
  EXPECT_EQ(g.MSFGestioneS->rowCount(), 1);

  // Delete the last row answered Annulla: nothing goes; answered Sì: the row is blanked.
  p.avvisi.mostrati.clear();
  p.avvisi.risposte = {2};
  g.CommGestione_Click();
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/alfa.sse")));
  p.avvisi.risposte = {1};
  g.CommGestione_Click();
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/alfa.sse")));
  EXPECT_EQ(g.MSFGestioneS->rowCount(), 1);
  EXPECT_EQ(g.MSFGestioneS->item(0, 1)->text(), QString());
  p.avvisi.mostrati.clear();
  g.CommGestione_Click();
  EXPECT_TRUE(p.avvisi.mostrati.empty());
}

// A system whose file name is in Latin-1 bytes (made on another system) lists readable, and opens,
// saves under its own name and deletes by the bytes it has on disk: no file of another name.
TEST(GestioneSistemi, NomeInLatin1ApreSalvaEdElimina) {
  namespace fs = std::filesystem;
  ProvaSistemi p;
  const std::string latino = "citt\xE0";
  for (const char* e : {".sse", ".cna"})
    fs::rename(p.s.dati.Percorso(std::string("kvz/alfa") + e),
               p.s.dati.Percorso("kvz").string() + "/" + latino + e);
  // Renamed by hand, as a user would: the pair's check values stay behind under the old name.
  fs::remove(FileDiControllo(p.s.dati.Percorso("kvz/alfa.cna")));
  GestioneSistemi g(p.s);
  ASSERT_EQ(g.MSFGestioneS->rowCount(), 2);
  const QString citta = QStringLiteral("citt\u00e0");
  EXPECT_EQ(g.MSFGestioneS->item(1, 1)->text(), citta);
  g.MSFGestioneS->setCurrentCell(1, 1);
  EXPECT_EQ(g.Text1->text(), citta);
  p.s.PosizioniFinestre[21] = 0;
  g.CheckAprChiudi->setChecked(false);
  g.CommApri_Click();
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.s.esecuzione.NomeSistema, latino);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 3);
  EXPECT_EQ(p.s.schermo.TitoloPrincipale,
            "Programma del Zefiranto   ...Nome sistema = citt\u00e0.cna");

  // The save prompt offers the name readable and answers with its bytes.
  QTimer::singleShot(0, [&] {
    auto* s = qobject_cast<GestioneSalva*>(QApplication::activeModalWidget());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TextNome->text(), citta);
    s->CommChiudi_Click(0);
  });
  EXPECT_EQ(ChiediNome(p.s, latino, nullptr), latino);
  p.s.esecuzione.ModificheNonSalvate = 1;
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const auto nomi = [&] {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(p.s.dati.Percorso("kvz")))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  EXPECT_EQ(nomi(), (std::vector<std::string>{"beta.sse", latino + ".cna", latino + ".sse"}));

  p.avvisi.risposte = {1};
  g.MSFGestioneS->setCurrentCell(1, 1);
  g.CommGestione_Click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Elimina sistema  = citt\u00e0");
  EXPECT_EQ(nomi(), std::vector<std::string>{"beta.sse"});
  EXPECT_EQ(g.MSFGestioneS->rowCount(), 1);
}

// A system whose file cannot be removed keeps its row, and the user is told instead of the
// participants' question.
TEST(GestioneSistemi, EliminazioneNonRiuscitaTieneLaRiga) {
  ProvaSistemi p;
  p.Scrivi("kvz/beta.par", "Mario\r\n");
  GestioneSistemi g(p.s);
  ASSERT_EQ(g.MSFGestioneS->rowCount(), 2);
  std::filesystem::remove(p.s.dati.Percorso("kvz/beta.sse"));
  std::filesystem::create_directories(p.s.dati.Percorso("kvz/beta.sse"));
  p.Scrivi("kvz/beta.sse/dentro", "x");
  g.MSFGestioneS->setCurrentCell(1, 1);
  p.avvisi.risposte = {1, 1};
  g.CommGestione_Click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(*p.avvisi.mostrati[1].titolo, "Errore:");
  EXPECT_EQ(g.MSFGestioneS->rowCount(), 2);
  EXPECT_EQ(g.MSFGestioneS->item(1, 1)->text(), QStringLiteral("beta"));
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/beta.par")));
}

TEST(GestioneSistemi, RielaborazioneSenzaCondizioniEChiusuraAllApertura) {
  ProvaSistemi p;
  p.s.condizioni.CondizioneAttiva[111] = 1;
  GestioneSistemi g(p.s);
  g.show();
  p.s.PosizioniFinestre[21] = 1;
  g.CheckRical->setChecked(true);
  g.CheckRical_Click();
  EXPECT_TRUE(g.Frame3->isVisible());
  g.CommApri_Click();
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_EQ(p.s.comandi.TitoloFrame1,
            "Nella Rielaborazione non e possibile modificare il pronostico:");
  EXPECT_FALSE(p.s.comandi.GrigliaAbilitata);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 3);
  EXPECT_FALSE(g.isVisible());
}

TEST(MenuSistemi, VociNuovoESalvaSuCartellaVuota) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  for (const char* nome :
       {"VoceNuovo", "VoceApri", "VoceSalva", "VoceSalvaColNome", "VoceImpostazioniRicerca"})
    EXPECT_NE(w.findChild<QAction*>(QString::fromLatin1(nome)), nullptr) << nome;
  EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("VoceApri"))->shortcut(),
            QKeySequence(Qt::Key_F3));
  NuovoSistema(w);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz0");
  ASSERT_TRUE(SalvaSistemaCorrente(w));
  EXPECT_EQ(p.Leggi("kvz/kvz0.sse").substr(0, 62),
            " 0  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  NuovoSistema(w);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz1");
  // The close sequence's question saves through the menu's save.
  p.s.esecuzione.ModificheNonSalvate = 1;
  p.avvisi.risposte = {1};
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz1.sse")));
}

TEST(MenuSistemi, SalvataggioFallitoFermaLaChiusura) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.esecuzione.NomeSistema = "archivio";
  p.s.esecuzione.ModificheNonSalvate = 1;
  p.avvisi.risposte = {1};
  EXPECT_FALSE(w.close());
  EXPECT_FALSE(w.Chiuso());
}

std::string Riga(const char* data) { return std::string("01-02-03-04-05-0607") + data; }

TEST(Ricerca, OkScriveImpostazioniESottoinsieme) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna",
           Riga("07-06-2016") + "\r\n" + Riga("09-07-2016") + "\r\n" + Riga("11-08-2016") + "\r\n");
  p.s.ConcorsiInGioco = 3;
  {
    Ricerca r(p.s);
    EXPECT_TRUE(r.OptEsaminare[1]->isChecked());
    EXPECT_FALSE(r.Frame3->isEnabled());
    EXPECT_EQ(r.LabelEstrazioni[3]->text(), QStringLiteral("Concorsi in Gioco =  3"));
    r.OptEsaminare[2]->setChecked(true);
    EXPECT_TRUE(r.Frame3->isEnabled());
    r.CheMese[7]->setChecked(false);
    EXPECT_EQ(p.s.ConcorsiInGioco, 2);
    r.Cancella_Click(0);
  }
  EXPECT_EQ(p.Leggi("garv/archivio2.cna"),
            Riga("07-06-2016") + "\r\n" + Riga("11-08-2016") + "\r\n");
  EXPECT_EQ(p.s.ConcorsiInGioco, 2);
  const std::string t = p.Leggi("garv/Ricerca.txt");
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 37);
  {
    // Reopened from the file; the close box counts as "Annulla".
    Ricerca r(p.s);
    EXPECT_TRUE(r.OptEsaminare[2]->isChecked());
    EXPECT_FALSE(r.CheMese[7]->isChecked());
    r.CheMese[6]->setChecked(false);
    EXPECT_EQ(p.s.ConcorsiInGioco, 1);
    r.show();
    r.close();
  }
  EXPECT_EQ(p.s.ConcorsiInGioco, 2);
  EXPECT_EQ(p.Leggi("garv/archivio2.cna"),
            Riga("07-06-2016") + "\r\n" + Riga("11-08-2016") + "\r\n");
}

TEST(Ricerca, ArchivioPersonaleIlleggibileNonSvuotaIlSottoinsieme) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", Riga("07-06-2016") + "\r\n");
  p.Scrivi("garv/archivio2.cna", Riga("07-06-2016") + "\r\n");
  p.s.ConcorsiInGioco = 1;
  Ricerca r(p.s);
  r.DataSchede->setEditText(QStringLiteral("manca"));
  r.Cancella_Click(2);
  EXPECT_EQ(p.s.ConcorsiInGioco, 1);
  EXPECT_EQ(p.Leggi("garv/archivio2.cna"), Riga("07-06-2016") + "\r\n");
}

// Reached after an archive edit, a close without "OK" puts the edited archive in play whole,
// whatever notice showed meanwhile; "OK" and a personal archive put in play keep the user's choice.
TEST(Ricerca, DopoModificaArchivioLaChiusuraMetteInGiocoLArchivioIntero) {
  const std::string archivio = Riga("07-06-2016") + "\r\n" + Riga("09-07-2016") + "\r\n" +
                               Riga("11-08-2016") + "\r\n",
                    vecchio = Riga("07-06-2016") + "\r\n",
                    personale = Riga("09-07-2016") + "\r\n" + Riga("11-08-2016") + "\r\n";
  enum class Fine { Chiusura, Annulla, AvvisoEChiusura, Personale, Ok };
  struct Caso {
    const char* nome;
    AperturaRicerca apertura;
    Fine fine;
    std::string sottoinsieme;
    int concorsi;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"dal menu, chiusura", AperturaRicerca::Normale, Fine::Chiusura, vecchio, 1},
           {"dal menu, avviso", AperturaRicerca::Normale, Fine::AvvisoEChiusura, vecchio, 1},
           {"dopo modifica, chiusura", AperturaRicerca::DopoModificaArchivio, Fine::Chiusura,
            archivio, 3},
           {"dopo modifica, annulla", AperturaRicerca::DopoModificaArchivio, Fine::Annulla,
            archivio, 3},
           {"dopo modifica, avviso", AperturaRicerca::DopoModificaArchivio, Fine::AvvisoEChiusura,
            archivio, 3},
           {"dopo modifica, archivio personale", AperturaRicerca::DopoModificaArchivio,
            Fine::Personale, personale, 2},
           {"dopo modifica, OK su luglio", AperturaRicerca::DopoModificaArchivio, Fine::Ok,
            Riga("09-07-2016") + "\r\n", 1}}) {
    SCOPED_TRACE(k.nome);
    test::StatoDiProva p;
    p.Scrivi("garv/archivio.cna", archivio);
    p.Scrivi("garv/archivio2.cna", vecchio);
    p.Scrivi("garv/luglio.cna", personale);
    p.s.ConcorsiInGioco = 1;
    p.avvisi.risposte = {1};
    {
      Ricerca r(p.s, nullptr, k.apertura);
      r.show();
      switch (k.fine) {
        case Fine::Chiusura:
          r.close();
          break;
        case Fine::Annulla:
          r.Cancella_Click(1);
          break;
        case Fine::AvvisoEChiusura: {
          Avviso a;
          a.titolo = "Avviso:";
          MostraAvviso(p.s, a);
          r.close();
          break;
        }
        case Fine::Personale:
          r.DataSchede->setEditText(QStringLiteral("luglio"));
          r.Cancella_Click(2);
          break;
        case Fine::Ok:
          r.OptEsaminare[2]->setChecked(true);
          for (int m = 1; m <= 12; ++m) r.CheMese[m]->setChecked(m == 7);
          r.Cancella_Click(0);
          break;
      }
    }
    EXPECT_EQ(p.Leggi("garv/archivio2.cna"), k.sottoinsieme);
    EXPECT_EQ(p.s.ConcorsiInGioco, k.concorsi);
  }
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(MenuSistemi, SalvaConColonneMostraIlProgressoEAnnullaTieneIlSistema) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  test::SistemaDaSalvare(p.s, "grande", 2500);
  const auto& d = p.s.colonne;
  // The cancel button is pressed as soon as the progress window shows.
  QTimer::singleShot(0, [&] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<FineApri*>(t)) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Carica sistema = grande.cna"));
        EXPECT_EQ(f->LabCarSal[1]->text(), QStringLiteral("2500"));
        f->CommAnn->click();
      }
  });
  EXPECT_FALSE(SalvaSistemaCorrente(w));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/grande.cna")));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/grande.sse")));
  EXPECT_EQ(d.ColonneTotali, 2500);
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_TRUE(w.menuBar()->isEnabled());
  // Without a cancel the save goes through.
  EXPECT_TRUE(SalvaSistemaCorrente(w));
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/grande.cna")));
}

// A plain save with the columns option off keeps only the settings file and says so once, naming
// the option; with the option on the columns go too and nothing is said.
TEST(MenuSistemi, SalvaSenzaColonneLoDice) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  test::SistemaDaSalvare(p.s, "prova12", 30);
  p.s.opzioni.SalvaColonne = 0;
  ASSERT_TRUE(SalvaSistemaCorrente(w));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova12.cna")));
  EXPECT_TRUE(w.statusBar()->currentMessage().contains(
      QStringLiteral("\"Salva le Colonne insieme al sistema:\" in Elaborazione > Imposta sistema")))
      << w.statusBar()->currentMessage().toStdString();
  w.statusBar()->clearMessage();
  p.s.opzioni.SalvaColonne = 1;
  ASSERT_TRUE(SalvaSistemaCorrente(w));
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova12.cna")));
  EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
}

// The forecast window's "Apri" (its button and F3) opens the systems manager and then shows the
// guarantee code: "6" for a system without one, an orthogonal one too.
TEST(MenuSistemi, ApriDalPronostico) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  AvanzamentoMuto av;
  for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  p.s.sviluppo.TipoSviluppo = 3;
  p.s.esecuzione.NomeSistema = "orto";
  ASSERT_TRUE(SalvaSistema(p.s, av));
  AzzeraPronostico(p.s);
  auto* pronostico = w.Finestre().Trova<Pronostico>();
  ASSERT_NE(pronostico, nullptr);
  auto* apri = pronostico->findChild<QPushButton*>(QStringLiteral("CalcSviluppo3"));
  ASSERT_NE(apri, nullptr);
  EXPECT_EQ(apri->text(), QStringLiteral("Apri"));
  EXPECT_TRUE(apri->isEnabled());
  int aperture = 0;
  auto apriIlPrimo = [&] {
    // Opening a system may close other windows while the list is walked.
    QList<QPointer<QWidget>> finestre;
    for (QWidget* t : QApplication::topLevelWidgets()) finestre << t;
    for (const QPointer<QWidget>& t : finestre)
      if (auto* g = qobject_cast<GestioneSistemi*>(t.data()); g && g->isVisible()) {
        ++aperture;
        g->MSFGestioneS->setCurrentCell(0, 1);
        g->CommApri_Click();
        g->close();
        // The list is a snapshot: opening the system may have closed other windows in it.
        break;
      }
  };
  QTimer::singleShot(0, apriIlPrimo);
  apri->click();
  EXPECT_EQ(aperture, 1);
  EXPECT_EQ(p.s.sviluppo.TipoSviluppo, 3);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[7], 1);
  EXPECT_EQ(p.s.schermo.Labba[7], "6");
  EXPECT_EQ(p.s.schermo.PannelloStato[1], "Previsione Colonne = 0");
  p.s.schermo.Labba[7] = "3";
  QTimer::singleShot(0, apriIlPrimo);
  QKeyEvent f3(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(pronostico, &f3);
  EXPECT_EQ(aperture, 2);
  EXPECT_EQ(p.s.schermo.Labba[7], "6");
}

// A save started by the close box's question (no command running): while the columns are being
// written every way in (menus, toolbar, the forecast window's buttons, keys, the close box) does
// nothing, and the file comes out whole.
TEST(MenuSistemi, DuranteIlSalvataggioDelleColonneNienteAgisce) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  auto& d = p.s.colonne;
  // Every column of 30 numbers: 593,775, hundreds of yields.
  std::int32_t r = 0;
  std::array<std::uint8_t, 6> c{};
  for (c[0] = 1; c[0] <= 25; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= 26; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= 27; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= 28; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= 29; ++c[4])
            for (c[5] = c[4] + 1; c[5] <= 30; ++c[5]) std::copy(c.begin(), c.end(), d.Riga(++r));
  ASSERT_EQ(r, 593'775);
  for (int n = 1; n <= 30; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  d.ColonneInMemoria = r;
  d.ColonneTotali = d.ColonneCondizionate = r;
  p.s.opzioni.SalvaColonne = 1;
  p.s.esecuzione.NomeSistema = "grande";
  p.s.esecuzione.ColonneCaricate = true;
  p.s.esecuzione.SistemaSviluppato = true;
  p.s.esecuzione.ModificheNonSalvate = 1;
  AbilitaMenuPrincipali(p.s);
  // Were "Nuovo" to ask, it would be answered "No".
  p.avvisi.risposte = {2, 2, 2, 2};
  RegistroComandi& comandi = w.Comandi();
  Pronostico* pronostico = w.Finestre().Trova<Pronostico>();
  ASSERT_NE(pronostico, nullptr);
  int tentativi = 0;
  QTimer::singleShot(0, &w, [&] {
    ASSERT_TRUE(p.s.sistemi.OperazioneColonneInCorso);
    ++tentativi;
    for (const DefinizioneComando& def : DefinizioniComandi()) {
      if (QAction* a = comandi.Azione(ChiaveComando{def.chiave})) {
        EXPECT_FALSE(a->isEnabled()) << def.chiave;
      }
    }
    for (int m = 0; m < KVZZefiranto::NumeroMenu; ++m)
      EXPECT_FALSE(w.MenuPrincipale(KVZZefiranto::Menu(m))->isEnabled()) << m;
    EXPECT_FALSE(w.Area()->isEnabled());
    EXPECT_FALSE(w.Bar()->isEnabled());
    // The menu entries and the toolbar buttons.
    for (const char* nome : {"VoceNuovo", "VoceEsci", "VoceSviluppaColonne", "Bar_Nuovo",
                             "Bar_Chiudi", "Bar_SviluppaLeColonne"})
      if (auto* a = w.findChild<QAction*>(QString::fromLatin1(nome))) a->trigger();
    // The registry's runner, as every view calls it, and the forecast window's buttons.
    for (ChiaveComando k : {comando::Nuovo, comando::Esci, comando::Chiudi,
                            comando::SviluppaColonne, comando::TuttiInGioco})
      comandi.Esegui(k);
    for (int i : {0, 13, 14}) pronostico->CalcSviluppo_Click(i);
    // The keys: F2 closes, F5 develops.
    QTest::keyClick(&w, Qt::Key_F2);
    QTest::keyClick(&w, Qt::Key_F5);
    // The close box.
    EXPECT_FALSE(w.close());
  });
  ASSERT_TRUE(SalvaSistemaCorrente(w));
  EXPECT_EQ(tentativi, 1);
  EXPECT_FALSE(w.Chiuso());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "grande");
  EXPECT_EQ(p.s.pronostico.StatoNumeri[30], 1);
  EXPECT_EQ(d.ColonneTotali, r);
  // The file holds every column, in order.
  LettoreFileColonne l;
  ASSERT_TRUE(l.Apri(p.s.dati.Percorso("kvz/grande.cna"), 48, StratoDisco()));
  Colonna6 letta{};
  for (std::int32_t j = 1; j <= r; ++j) {
    ASSERT_EQ(l.Prossima(letta), LettoreFileColonne::Esito::Colonna) << j;
    ASSERT_TRUE(std::equal(letta.begin(), letta.end(), d.Riga(j))) << j;
  }
  EXPECT_EQ(l.Prossima(letta), LettoreFileColonne::Esito::Fine);
  // Afterwards everything is live again.
  EXPECT_TRUE(comandi.Azione(comando::Nuovo)->isEnabled());
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuSistemi)->isEnabled());
  EXPECT_TRUE(w.Area()->isEnabled());
  EXPECT_TRUE(w.Bar()->isEnabled());
  p.s.esecuzione.ModificheNonSalvate = 0;
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(GestioneSistemi, CartellaVuotaEArchivio) {
  test::StatoDiProva p;
  p.s.colonne.Dimensiona(100);
  {
    // An empty folder: one empty row; opening it or deleting it does nothing. The current
    // system keeps its name (the empty name, ".cna", made every later save fail).
    p.s.esecuzione.NomeSistema = "kvz0";
    CapitoloNome(p.s);
    GestioneSistemi g(p.s);
    EXPECT_EQ(g.MSFGestioneS->rowCount(), 1);
    p.s.PosizioniFinestre[21] = 0;
    g.CommGestione_Click();
    EXPECT_TRUE(p.avvisi.mostrati.empty());
    g.CommApri_Click();
    EXPECT_TRUE(p.avvisi.mostrati.empty());
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz0");
    EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = kvz0.cna");
    AvanzamentoMuto av;
    EXPECT_TRUE(SalvaSistema(p.s, av));
    EXPECT_TRUE(p.avvisi.mostrati.empty());
  }
  p.Scrivi("garv/archivio.cna",
           "01-02-03-04-05-060701-02-2017\r\n01-02-03-04-05-070701-02-2017\r\n");
  ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
  p.avvisi.mostrati.clear();
  GestioneSistemi g(p.s);
  ASSERT_EQ(g.MSFGestioneS->item(0, 1)->text(), QStringLiteral("archivio"));
  EXPECT_EQ(g.MSFGestioneS->item(0, 0)->text(), QStringLiteral("Sistema Colonnare"));
  // "Annulla" to the question opens nothing.
  p.avvisi.risposte = {2};
  g.CommApri_Click();
  EXPECT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 101);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
  // "Sì" with the box ticked: re-elaboration of the archive's columns.
  p.avvisi.risposte = {11};
  g.CommApri_Click();
  EXPECT_TRUE(g.CheckRical->isChecked());
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 2);
  EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Sistema Colonnare");
}

}  // namespace
}  // namespace zef
