// The filter-column window's bulk dialogs (delete a run, substitute a number) and the
// equal-points bounds: opened from its buttons, the list and the development following them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "core/conditions/editors/CasiEliminazione.h"
#include "core/conditions/editors/ElencoColonneFiltro.h"
#include "core/state/Stato.h"
#include "gui/Controlli.h"
#include "gui/conditions/BancoCondizioni.h"
#include "gui/conditions/RispostaEliminazione.h"
#include "gui/conditions/editors/ColonneFiltro.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/conditions/editors/filter/ColonneFiltroCambia.h"
#include "gui/conditions/editors/filter/ColonneFiltroElimona.h"
#include "gui/conditions/editors/filter/ColonneFiltroUguali.h"

namespace zef {
namespace {

using test::Controllo;
using test::PassoModale;

// Filter columns {1, 2} and {3, 4}, each allowing 0, 1 and 2 points; condition 0 in use.
void DueColonne(Stato& s) {
  ImpostazioneCondizioni& imp = s.condizioni;
  imp.DimensionaColonneFiltro(2);
  imp.NumeriColonneFiltro[1][1] = imp.NumeriColonneFiltro[1][2] = 1;
  imp.NumeriColonneFiltro[2][3] = imp.NumeriColonneFiltro[2][4] = 1;
  for (size_t f = 1; f <= 2; ++f)
    for (size_t v = 0; v <= 2; ++v) imp.LivelliPuntiFiltro[f][v] = 1;
  imp.CondizioneAttiva[0] = 1;
}

TEST(ColonneFiltroUguali, LimitiConSviluppoControlloEAnnulla) {
  test::BancoCondizioni b;
  b.s.opzioni.CalcoloImmediato = 1;
  DueColonne(b.s);
  const ImpostazioneCondizioni prima = b.s.condizioni;
  {
    ColonneFiltroUguali w(b.s, 1);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Somma punti uguali:"));
    // "A:": how many filter columns allow each value.
    EXPECT_EQ(w.Consentite[0][2]->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Consentite[0][3]->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Consentite[1][0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Massimo[0][2]->text(), QStringLiteral("0"));  // unset
    // At most one filter column with 2 points: the 6 columns holding 1, 2, 3 and 4 go.
    QTest::keyClicks(w.Massimo[0][2], QStringLiteral("1"));
    EXPECT_EQ(b.s.condizioni.PuntiUgualiMax[2], 1);
    EXPECT_EQ(b.s.colonne.ColonneInMemoria, 22);
    // Typed 0, 0 and 7: the field keeps 7. A minimum above "A:" is refused at "OK".
    QTest::keyClicks(w.Minimo[0][3], QStringLiteral("007"));
    EXPECT_EQ(w.Minimo[0][3]->text(), QStringLiteral("7"));
    w.Command1[0]->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(b.p.avvisi.mostrati.empty());
    EXPECT_EQ(b.p.avvisi.mostrati.back().titolo, "Errore:");
    w.Minimo[0][3]->clear();
    QTest::keyClicks(w.Minimo[0][3], QStringLiteral("0"));
    // A maximum set back to 0 bounds nothing.
    w.Command1[2]->click();
    EXPECT_EQ(b.s.condizioni.PuntiUgualiMax[2], PuntiUgualiSenzaLimite);
    EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);
    QTest::keyClicks(w.Massimo[0][2], QStringLiteral("1"));
    w.Command1[0]->click();
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_EQ(b.s.condizioni.PuntiUgualiMax[2], 1);
  {
    ColonneFiltroUguali w(b.s, 1);
    w.show();
    EXPECT_EQ(w.Massimo[0][2]->text(), QStringLiteral("1"));
    QTest::keyClicks(w.Massimo[1][0], QStringLiteral("5"));
    w.Command1[1]->click();
  }
  EXPECT_EQ(b.s.condizioni.PuntiUgualiMax2, prima.PuntiUgualiMax2);
  EXPECT_EQ(b.s.condizioni.PuntiUgualiMax[2], 1);
  // The bounds refine condition 0: "OK" does not mark the conditions as modified.
  b.s.opzioni.CalcoloImmediato = 0;
  b.s.esecuzione.ModificheNonSalvate = 0;
  {
    ColonneFiltroUguali w(b.s, 1);
    w.show();
    EXPECT_FALSE(w.FramSviluppo->isVisible());
    QTest::keyClicks(w.Massimo[1][0], QStringLiteral("5"));
    w.Command1[0]->click();
  }
  EXPECT_EQ(b.s.condizioni.PuntiUgualiMax2[0], 5);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
  // The filter columns are in play as the opening window has them; the setting keeps its own.
  b.s.opzioni.CalcoloImmediato = 1;
  b.s.condizioni.CondizioneAttiva[0] = 0;
  {
    ColonneFiltroUguali w(b.s, 1);
    w.show();
    w.Massimo[0][2]->clear();
    QTest::keyClicks(w.Massimo[0][2], QStringLiteral("1"));
    EXPECT_EQ(b.s.colonne.ColonneInMemoria, 22);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[0], 0);
    w.Command1[0]->click();
  }
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[0], 0);
}

TEST(ColonneFiltroUguali, EliminaESostituisceDallaFinestraDelleColonne) {
  test::BancoCondizioni b;
  b.s.gioco.NumeriGioco = 48;
  RegistraDialoghiColonneFiltro();
  b.s.condizioni.DimensionaColonneFiltro(4);
  for (size_t f = 1; f <= 4; ++f) {
    b.s.condizioni.NumeriColonneFiltro[f][f] = 1;
    b.s.condizioni.NumeriColonneFiltro[f][9] = f == 2 ? 1 : 0;
    b.s.condizioni.LivelliPuntiFiltro[f][1] = 1;
  }
  ColonneFiltro w(b.s);
  w.show();
  ASSERT_TRUE(w.Cancella[13]->isEnabled());
  ASSERT_TRUE(w.Cancella[16]->isEnabled());
  // 3 becomes 9 in every filter column; row 2 already holds 9.
  auto resto = test::RispondiModali({{QStringLiteral("ColonneFiltroCambia"), [](QWidget* d) {
                                        auto* c = static_cast<ColonneFiltroCambia*>(d);
                                        EXPECT_EQ(c->TextColUsc[1]->text(), QStringLiteral("4"));
                                        c->TexPicche->setText(QStringLiteral("3"));
                                        c->TexPiccheDue->setText(QStringLiteral("9"));
                                        c->Command1[0]->click();
                                      }}});
  w.Cancella[14]->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(w.Elenco().Riga(3).Numeri, " 9    ");
  EXPECT_EQ(w.Elenco().Riga(2).Numeri, " 2    9    ");
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].righe[1], "il numero in = [ 1]  Colonne");
  // Filter columns 2 to 3 go; 4 moves up.
  resto = test::RispondiModali({{QStringLiteral("ColonneFiltroElimona"), [](QWidget* d) {
                                   auto* e = static_cast<ColonneFiltroElimona*>(d);
                                   e->TextColUsc[0]->setText(QStringLiteral("2"));
                                   e->TextColUsc[1]->setText(QStringLiteral("3"));
                                   e->Command1[0]->click();
                                 }}});
  w.Cancella[13]->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(w.Elenco().Riga(2).Numeri, " 4    ");
  EXPECT_TRUE(w.Elenco().Riga(3).Numeri.empty());
  // The equal-points dialog opens from button 16.
  resto = test::RispondiModali({{QStringLiteral("ColonneFiltroUguali"), [](QWidget* d) {
                                   static_cast<ColonneFiltroUguali*>(d)->Command1[0]->click();
                                 }}});
  w.Cancella[16]->click();
  EXPECT_TRUE(resto->empty());
  w.Cancella[5]->click();
}

TEST(ColonneFiltroUguali, SostituzioneNellElencoRiscriveLaForma) {
  struct Caso {
    const char* testo;
    int cerca, metti;
    const char* atteso;
    int rifiutate;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {" 5    12  ", 5, 7, " 7    12  ", 0},
           {" 5    7    ", 7, 5, " 5    7    ", 1},  // 5 is there: refused
           {" 3 17 25", 1, 2, " 3    17  25  ", 0},  // neither: the standard form
           {" 3    17  ", 60, 4, " 3    17  ", 0},   // above 48: nothing found
       }) {
    ElencoColonneFiltro e;
    e.Riga(1).Numeri = k.testo;
    EXPECT_EQ(e.Sostituisci(0, 1, k.cerca, k.metti, 48), k.rifiutate) << k.testo;
    EXPECT_EQ(e.Riga(1).Numeri, k.atteso) << k.testo;
  }
  // The dialog's deletion: 0 to 0 deletes nothing, 5 to 0 only row 5, the whole list every row.
  ElencoColonneFiltro e;
  for (int r = 1; r <= RigheElencoFiltro; ++r) e.Riga(r).Numeri = TestoNumeriFiltro({r % 48 + 1});
  EXPECT_EQ(e.EliminaDallaAlla(0, 0), 0);
  EXPECT_EQ(e.Riga(1).Numeri, TestoNumeriFiltro({2}));
  EXPECT_EQ(e.EliminaDallaAlla(5, 5), 1);
  EXPECT_EQ(e.Riga(5).Numeri, TestoNumeriFiltro({7}));
  EXPECT_EQ(e.EliminaDallaAlla(0, RigheElencoFiltro), RigheElencoFiltro - 1);
  EXPECT_TRUE(e.Riga(1).Numeri.empty());
  EXPECT_EQ(e.RighePiene(), 0);
}

// The dialog's runs over ten filter columns: the rows left are those of an AND/OR box.
TEST(ColonneFiltroUguali, EliminaDallaAllaComeIlQuadro) {
  RegistraDialoghiColonneFiltro();
  for (const test::CasoEliminazione& k : test::CasiEliminazione()) {
    test::BancoCondizioni b;
    b.s.gioco.NumeriGioco = 48;
    b.s.condizioni.DimensionaColonneFiltro(10);
    for (size_t f = 1; f <= 10; ++f) {
      b.s.condizioni.NumeriColonneFiltro[f][f] = 1;
      b.s.condizioni.LivelliPuntiFiltro[f][1] = 1;
    }
    ColonneFiltro w(b.s);
    w.show();
    auto resto = test::RispondiEliminazione(k.n, k.m);
    w.Cancella[13]->click();
    EXPECT_TRUE(resto->empty());
    std::vector<int> restano;
    for (int r = 1; r <= RigheElencoFiltro && w.Elenco().Riga(r).Piena(); ++r)
      restano.push_back(LeggiNumeriFiltro(w.Elenco().Riga(r).Numeri, true).at(0));
    EXPECT_EQ(restano, k.restano) << k.n << ".." << k.m;
    w.close();
  }
}

}  // namespace
}  // namespace zef
