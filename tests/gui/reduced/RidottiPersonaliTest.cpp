// Personal reduced systems: the editor from its menu entry (entry, counts, save, open), and the
// forecast window's button that lists the systems and plays the chosen one.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <optional>
#include <string>

#include "core/TestStato.h"
#include "core/systems/RidottoPersonale.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/reduced/GestRidottiP.h"
#include "gui/reduced/Ridotti.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

using gui::GestRidottiP;
using gui::Ridotti;

// Adds one column through the editor's own buttons: 6 starts the entry, 8 confirms it. The list
// must hold six different numbers, because with fewer the confirmation raises a notice and the
// entry stays open.
void Colonna(Ridotti& r, std::initializer_list<int> numeri) {
  r.TastiColViveo[6]->click();
  for (int n : numeri) r.SegnaNumero(n, 0);
  r.TastiColViveo[8]->click();
}

// One editor window serves the whole test, so each step starts from the columns, name and
// guarantee the previous one left. The order of the steps matters.
TEST(RidottiPersonali, EditorDalMenu) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  // An empty file is enough to take the name rkvz0, so the editor proposes rkvz1.
  p.Scrivi("ridotti/rkvz0.rid", "");
  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceEditorRidotti"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  w.Comandi().Esegui(comando::EditorRidotti);
  Ridotti* r = w.Finestre().Trova<Ridotti>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NomeRidotto(), "rkvz1");
  EXPECT_EQ(r->windowTitle(), QStringLiteral("Ridotti personali   ...Nome sistema = rkvz1"));
  EXPECT_TRUE(r->OptGar[3]->isChecked());
  EXPECT_EQ(r->Text1[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(r->MSFlexGrid1->horizontalHeaderItem(1)->text(), QString());
  EXPECT_FALSE(r->FramCV[0]->isEnabled());

  // Five numbers are not a column: the notice, and the entry goes on.
  r->TastiColViveo[6]->click();
  // While a column is being entered, opening a file is disabled.
  EXPECT_FALSE(r->TastiColViveo[0]->isEnabled());
  for (int n : {1, 5, 12, 20, 33}) r->SegnaNumero(n, 0);
  r->TastiColViveo[8]->click();
  ASSERT_FALSE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.avvisi.mostrati.back().righe[1], "Ai evidenziato =  5");
  EXPECT_EQ(p.avvisi.mostrati.back().righe[2], "caselle, ne devi evidenziare = 6");
  r->SegnaNumero(48, 0);
  r->SegnaNumero(47, 0);  // a seventh number is not marked
  r->TastiColViveo[8]->click();
  EXPECT_EQ(r->MSFlexGrid1->item(0, 1)->text(),
            QStringLiteral("   1     5     12   20   33   48  "));
  // The first box counts the different numbers in use, the second those present in every column.
  // With a single column both are 6.
  EXPECT_EQ(r->Text1[0]->text(), QStringLiteral("6"));
  EXPECT_EQ(r->Text1[1]->text(), QStringLiteral("6"));
  r->TastiColViveo[4]->click();  // deleting the only column
  EXPECT_EQ(r->NumeroColonne(), 0);
  EXPECT_EQ(r->Text1[0]->text(), QStringLiteral("0"));

  // The two columns use 1 to 10 and share just 1 and 2, so the boxes must show 10 and 2.
  Colonna(*r, {1, 2, 3, 4, 5, 6});
  Colonna(*r, {1, 2, 7, 8, 9, 10});
  EXPECT_EQ(r->NumeroColonne(), 2);
  EXPECT_EQ(r->MSFlexGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Numero colonne = 2"));
  EXPECT_EQ(r->Text1[0]->text(), QStringLiteral("10"));
  EXPECT_EQ(r->Text1[1]->text(), QStringLiteral("2"));
  EXPECT_TRUE(r->Modificato());

  // Saved under a name; two columns apart do not give 5 points: the window says so.
  Ridotti::MostraGestioneSalva = [](Stato&, const std::string&, QWidget*) {
    // Replaces the dialog that asks for the name, which would otherwise wait for a user. The name
    // comes back without extension and the file written is mio.rid.
    return std::optional<std::string>("mio");
  };
  const size_t prima = p.avvisi.mostrati.size();
  r->TastiColViveo[3]->click();
  EXPECT_FALSE(r->Modificato());
  // The header is four lines: columns, numbers in use, numbers common to all columns, guarantee.
  // An asterisk line closes it and the columns follow. The hand-written files below use the same
  // layout.
  EXPECT_EQ(p.Leggi("ridotti/mio.rid"),
            " 2 \r\n 10 \r\n 2 \r\n 5 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  7  8  9  10\r\n");
  // Exactly one notice is expected, for the guarantee of 5. A draw of 1 2 3 4 7 8, for example,
  // scores only 4 in either column.
  ASSERT_EQ(p.avvisi.mostrati.size(), prima + 1);
  EXPECT_EQ(p.avvisi.mostrati.back().righe[2], "non e' rispettata dalle colonne del sistema.");
  // With guarantee 2 it holds: no notice.
  r->OptGar_Click(0);
  // Any six of the ten numbers score at least 6 over the two columns together, so one column has 3
  // or more and a guarantee of 2 holds.
  r->TastiColViveo[2]->click();
  EXPECT_EQ(p.avvisi.mostrati.size(), prima + 1);
  // The asterisk in the searched text ties the 2 to the guarantee line. The count of common
  // numbers is also 2, but another header line follows it.
  EXPECT_NE(p.Leggi("ridotti/mio.rid").find(" 2 \r\n*"), std::string::npos);

  // New, then open the saved one back.
  r->TastiColViveo[1]->click();
  EXPECT_EQ(r->NumeroColonne(), 0);
  EXPECT_EQ(r->NomeRidotto(), "rkvz1");
  // The file chooser is a static member, shared by every editor window, so it is kept here and put
  // back at the end of the test.
  const auto sceltaProgramma = Ridotti::ScegliFile;
  Ridotti::ScegliFile = [](Stato&, QWidget*) { return std::string("mio.rid"); };
  r->TastiColViveo[0]->click();
  EXPECT_EQ(r->NomeRidotto(), "mio");
  EXPECT_EQ(r->NumeroColonne(), 2);
  EXPECT_EQ(r->Colonne(), (std::vector<Colonna6>{{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}}));
  EXPECT_TRUE(r->OptGar[0]->isChecked());
  EXPECT_FALSE(r->Modificato());

  // A damaged file: a notice, and the editor keeps what it had.
  p.Scrivi("ridotti/rotto.rid", " 1 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n 1  2  3  4  5 99\r\n");
  Ridotti::ScegliFile = [](Stato&, QWidget*) { return std::string("rotto.rid"); };
  r->TastiColViveo[0]->click();
  // The header agrees with a single column of six numbers, but the last number is 99, beyond the
  // game's 48. The load must fail without replacing the name or the columns already open.
  EXPECT_EQ(r->NomeRidotto(), "mio");
  EXPECT_EQ(r->NumeroColonne(), 2);
  EXPECT_EQ(p.avvisi.mostrati.back().righe[1], "Il file e' danneggiato o non leggibile:");

  // Too many columns: the notice and an empty list.
  p.Scrivi("ridotti/grande.rid", " 10001 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n");
  Ridotti::ScegliFile = [](Stato&, QWidget*) { return std::string("grande.rid"); };
  r->TastiColViveo[0]->click();
  // The file declares 10001 columns and contains none, so the notice comes from the count in the
  // header. Unlike the damaged file, this one leaves the editor empty.
  EXPECT_EQ(p.avvisi.mostrati.back().titolo, "Colonne N°=  10001");
  EXPECT_EQ(r->NumeroColonne(), 0);

  r->TastiColViveo[7]->click();
  // The closed window is destroyed by a deferred delete, and no event loop is running here to
  // carry it out. Without this call the lookup below could still find the window.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.Finestre().Trova<Ridotti>(), nullptr);
  Ridotti::ScegliFile = sceltaProgramma;
}

// Opening the editor or the list of personal reduced systems leaves the developed system alone:
// its analyses and prints stay on.
TEST(RidottiPersonali, AprireNonSpegneIlSistemaSviluppato) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  w.show();
  for (int x = 1; x <= 7; ++x) p.s.pronostico.StatoNumeri[static_cast<size_t>(x)] = 1;
  w.Comandi().Esegui(comando::SviluppaColonne);
  // Seven marked numbers taken six at a time give 7 columns.
  ASSERT_EQ(p.s.colonne.ColonneInMemoria, 7);
  const auto acceso = [&] {
    return w.MenuPrincipale(FinestraPrincipale::MenuAnalizza)->isEnabled() &&
           w.Comandi().Azione(comando::StampaSchedine)->isEnabled() &&
           w.Comandi().Azione(comando::StampaTabulato)->isEnabled();
  };
  ASSERT_TRUE(acceso());
  w.Comandi().Esegui(comando::Ridotti);
  ASSERT_NE(w.Finestre().Trova<Ridotti>(), nullptr);
  // Lets whatever the opening has queued run first, so that a late refresh of the menus would be
  // caught too.
  QApplication::processEvents();
  EXPECT_TRUE(acceso());
  // The list is modal and the command returns when it closes, so the click that closes it must be
  // queued beforehand.
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<GestRidottiP*>(QApplication::activeModalWidget()))
      g->ComChiudi->click();
  });
  w.Comandi().Esegui(comando::RidottoPersonale);
  EXPECT_TRUE(acceso());
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 7);
  p.s.esecuzione.ModificheNonSalvate = 0;
  w.close();
}

TEST(RidottiPersonali, ElencoEInserimentoDalPronostico) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  // These are all the sixes that can be made from 1 to 7, hence the guarantee of 6.
  p.Scrivi("ridotti/sette.rid",
           " 7 \r\n 7 \r\n 0 \r\n 6 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  3  4  5  7 \r\n"
           " 1  2  3  4  6  7 \r\n 1  2  3  5  6  7 \r\n 1  2  4  5  6  7 \r\n"
           " 1  3  4  5  6  7 \r\n 2  3  4  5  6  7 \r\n");
  p.Scrivi("ridotti/Altro.rid", " 1 \r\n 6 \r\n 6 \r\n 3 \r\n*\r\n 1  2  3  4  5  6 \r\n");
  p.Scrivi("ridotti/testa.rid", " 1 \r\n 6 \r\n 6 \r\n 3 \r\n");
  for (int x = 20; x <= 26; ++x) p.s.pronostico.StatoNumeri[static_cast<size_t>(x)] = 1;
  p.s.notifiche.Segnala(CambioTutto);

  {
    GestRidottiP g(p.s, &w);
    // testa.rid stops after its header, with no asterisk and no columns, and is left out of the
    // list.
    EXPECT_EQ(g.Elencati(), 2);
    // The name is shown in lower case and sorted that way, which puts sette.rid in row 1 for the
    // steps below.
    EXPECT_EQ(g.MSFGestioneS->item(0, 4)->text(), QStringLiteral("altro.rid"));
    EXPECT_EQ(g.MSFGestioneS->item(1, 4)->text(), QStringLiteral("sette.rid"));
    EXPECT_EQ(g.MSFGestioneS->item(1, 0)->text(), QStringLiteral(" 7"));
    EXPECT_EQ(g.MSFGestioneS->item(1, 1)->text(), QStringLiteral(" 6"));
    EXPECT_NE(g.MSFGestioneS->item(0, 0)->background(), g.MSFGestioneS->item(1, 0)->background());
    EXPECT_EQ(g.Text1->text(), QStringLiteral("altro.rid"));
    g.MSFGestioneS->setCurrentCell(1, 1);
    // Alt pressed alone (of Alt+F4) opens nothing; any other key opens the current row.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(g.MSFGestioneS, &alt);
    EXPECT_EQ(g.Scelta(), std::nullopt);
    QKeyEvent lettera(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(g.MSFGestioneS, &lettera);
    EXPECT_EQ(g.Scelta(), "sette.rid");
    g.CommApri_Click();
    EXPECT_EQ(g.Scelta(), "sette.rid");
  }

  QAction* voce = w.Comandi().Azione(comando::RidottoPersonale);
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<GestRidottiP*>(QApplication::activeModalWidget())) {
      aperta = true;
      g->MSFGestioneS->setCurrentCell(1, 0);
      g->CommApri->click();
    }
  });
  w.Comandi().Esegui(comando::RidottoPersonale);
  EXPECT_TRUE(aperta);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 7);
  EXPECT_TRUE(p.s.esecuzione.SistemaSviluppato);
  EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Ridotto Personale");
  EXPECT_EQ(p.s.sviluppo.CodiceGaranzia, 6);
  // The file's numbers are positions in the forecast, not numbers to play: with 20 to 26 marked,
  // position 1 becomes 20 and position 7 becomes 26.
  EXPECT_EQ(p.s.colonne.Riga(1)[0], 20);

  // Annulla plays nothing.
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<GestRidottiP*>(QApplication::activeModalWidget()))
      g->ComChiudi->click();
  });
  w.Comandi().Esegui(comando::RidottoPersonale);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 7);
}

}  // namespace
}  // namespace zef::test
