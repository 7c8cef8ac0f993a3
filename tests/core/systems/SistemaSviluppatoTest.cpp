// A system developed by the engine, saved, opened in a fresh program and saved again.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef::test {
namespace {

TEST(SistemaSviluppato, SalvatoRiapertoDopoIlRiavvioERisalvatoUguale) {
  StatoSviluppo t(100);  // a small matrix: part of the system goes to the overflow file
  t.Gioca(12);
  t.Fissa({5});
  ImpostazioneCondizioni& imp = t.s.condizioni;
  imp.CondizioneAttiva[111] = 1;
  for (int v = 25; v <= 60; ++v) imp.ValoriSomme[1][v] = 1;
  // Tables the run does not use still travel with the system.
  imp.DimensionaColonneFiltro(2);
  imp.NumeriColonneFiltro[1][3] = imp.NumeriColonneFiltro[2][48] = 1;
  imp.LivelliPuntiFiltro[1][2] = 1;
  imp.DimensionaQuadro(3, 1);
  imp.NumeriQuadro[3][1][12] = 1;
  imp.ValoriQuadriAndOr[3][1][1] = 1;
  imp.LivelloMin[2] = 1;
  imp.LivelloMax[2] = 4;
  imp.MembriLink[1][111] = 1;
  imp.RighePicchettoSomma = 1;
  imp.MarchePicchettoSomma[1][7] = 1;
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_GT(t.s.colonne.ColonneTotali, 100);
  ASSERT_TRUE(t.s.esecuzione.ColonneCaricate);
  const auto colonne = t.Colonne();
  t.s.opzioni.SalvaColonne = 1;
  t.s.esecuzione.NomeSistema = "sviluppato";
  ASSERT_TRUE(SalvaSistema(t.s, av));
  const std::string sse = t.Leggi("kvz/sviluppato.sse"), cna = t.Leggi("kvz/sviluppato.cna");

  // A new program over the same data folder.
  StatoSviluppo r(100);
  TabellaColonneIntegrali(r.s);  // as the program's start fills it
  r.s.dati = t.s.dati;
  r.s.opzioni.SalvaColonne = 1;
  AzzeraPronostico(r.s);
  r.s.esecuzione.NomeSistema = "sviluppato";
  ASSERT_TRUE(LeggiSistema(r.s, av));
  EXPECT_TRUE(r.avvisi.mostrati.empty());
  EXPECT_EQ(r.s.pronostico.StatoNumeri, t.s.pronostico.StatoNumeri);
  EXPECT_EQ(r.s.pronostico.NumeroFisse, 1);
  EXPECT_TRUE(r.s.condizioni == t.s.condizioni);
  EXPECT_EQ(r.s.colonne.ColonneTotali, t.s.colonne.ColonneTotali);
  EXPECT_EQ(r.s.colonne.ColonneCondizionate, t.s.colonne.ColonneCondizionate);
  EXPECT_EQ(r.s.colonne.ColonneInMemoria, t.s.colonne.ColonneInMemoria);
  EXPECT_EQ(r.s.calcolo.DescrizioneSistema, t.s.calcolo.DescrizioneSistema);
  EXPECT_EQ(r.Colonne(), colonne);
  EXPECT_EQ(r.s.schermo.PannelloStato[4], t.s.schermo.PannelloStato[4]);
  // "Col. Eliminate" reads as the run left it, not 0.
  ASSERT_NE(t.s.schermo.Labba[5], "0");
  EXPECT_EQ(r.s.schermo.Labba[5], t.s.schermo.Labba[5]);

  r.s.esecuzione.ColonneCaricate = true;
  ASSERT_TRUE(SalvaSistema(r.s, av));
  EXPECT_EQ(r.Leggi("kvz/sviluppato.sse"), sse);
  EXPECT_EQ(r.Leggi("kvz/sviluppato.cna"), cna);
}

// A system saved with its columns, opened again and saved while the option to save the columns is
// off: the save asks first, since the file would reopen as the forecast's integral system. "No"
// leaves both files as they were; "Sì" saves it without columns, as the option says.
TEST(SistemaSviluppato, SalvareSenzaColonneSopraUnoConColonneChiedePrima) {
  for (const int risposta : {2, 1}) {
    SCOPED_TRACE(risposta);
    StatoSviluppo t(1000);
    t.Gioca({3, 7, 11, 19, 24, 33, 38, 45});
    t.s.sviluppo.DifferenzaColonne = 3;  // a few columns of the 28
    AvanzamentoDiProva av;
    AvviaSviluppo(t.s, av);
    const std::int64_t colonne = t.s.colonne.ColonneInMemoria;
    ASSERT_GT(colonne, 0);
    ASSERT_LT(colonne, 28);
    t.s.opzioni.SalvaColonne = 1;
    t.s.esecuzione.NomeSistema = "banco";
    ASSERT_TRUE(SalvaSistema(t.s, av));
    const std::string sse = t.Leggi("kvz/banco.sse"), cna = t.Leggi("kvz/banco.cna");
    ASSERT_TRUE(LeggiSistema(t.s, av));
    ASSERT_EQ(t.s.colonne.ColonneInMemoria, colonne);
    t.s.opzioni.SalvaColonne = 0;
    t.avvisi.risposte.push_back(risposta);
    EXPECT_EQ(SalvaSistema(t.s, av), risposta == 1);
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*t.avvisi.mostrati[0].righe[0],
              "Il sistema salvato ha " + std::to_string(colonne) + " colonne:");
    EXPECT_EQ(t.Leggi("kvz/banco.cna"), cna);
    EXPECT_EQ(t.Leggi("kvz/banco.sse") == sse, risposta != 1);
    // Saved again without a change in between: nothing more to ask.
    if (risposta == 1) {
      EXPECT_TRUE(SalvaSistema(t.s, av));
      EXPECT_EQ(t.avvisi.mostrati.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace zef::test
