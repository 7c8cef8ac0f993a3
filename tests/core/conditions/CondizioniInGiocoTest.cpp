// The marks of the conditions-in-play grid and the group switches, checked through a development.
#include "core/conditions/core/CondizioniInGioco.h"

#include <gtest/gtest.h>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"

namespace zef::test {
namespace {

const GruppoCondizioni& Cella(int colonna, int riga) { return *GruppoDellaCella(colonna, riga); }

size_t Indice(int colonna, int riga) {
  return static_cast<size_t>(&Cella(colonna, riga) - GruppiCondizioni().data());
}

int64_t Sviluppa(StatoSviluppo& t) {
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  return t.s.colonne.ColonneTotali;
}

TEST(CondizioniInGioco, MarcheDeiGruppi) {
  StatoSviluppo t(1000);
  ImpostazioneCondizioni& imp = t.s.condizioni;
  auto marche = MarcheCondizioniAttive(t.s);
  ASSERT_EQ(marche.size(), GruppiCondizioni().size());
  for (size_t i = 0; i < marche.size(); ++i) {
    EXPECT_EQ(marche[i].marca, MarcaGruppo::Standard) << GruppiCondizioni()[i].Didascalia;
    EXPECT_FALSE(marche[i].spuntato);
  }
  // 46 in play, 47 holding a value out of play: warning, ticked.
  imp.CondizioneAttiva[46] = 1;
  imp.ValoriCondizione[46][2] = 1;
  marche = MarcheCondizioniAttive(t.s);
  EXPECT_EQ(marche[Indice(0, 3)].marca, MarcaGruppo::InGioco);
  imp.ValoriCondizione[47][3] = 1;
  marche = MarcheCondizioniAttive(t.s);
  EXPECT_EQ(marche[Indice(0, 3)].marca, MarcaGruppo::Avviso);
  EXPECT_TRUE(marche[Indice(0, 3)].spuntato);
  // A link member out of play: red, ticked.
  imp.MembriLink[3][20] = 1;
  marche = MarcheCondizioniAttive(t.s);
  EXPECT_EQ(marche[Indice(1, 18)].marca, MarcaGruppo::MembroFuori);
  EXPECT_TRUE(marche[Indice(1, 18)].spuntato);
  // A box out of use with a value in its first filter column.
  imp.DimensionaQuadro(4, 2);
  imp.ValoriQuadriAndOr[4][1][2] = 1;
  EXPECT_EQ(MarcheCondizioniAttive(t.s)[Indice(1, 4)].marca, MarcaGruppo::Avviso);
}

// The levels cell, one case per family rule worth a fault.
TEST(CondizioniInGioco, MarcaDeiLivelli) {
  using Imp = ImpostazioneCondizioni;
  struct Caso {
    const char* nome;
    void (*imposta)(Imp&);
    MarcaGruppo attesa;
  };
  const Caso casi[] = {
      {"niente", [](Imp&) {}, MarcaGruppo::Standard},
      {"recupero fuori gioco",
       [](Imp& i) {
         i.LivelliRecupero[5][2] = 3;
       },
       MarcaGruppo::Standard},
      // A minimum alone does not spare the warning of a recovery cell...
      {"recupero con il solo minimo",
       [](Imp& i) {
         i.CondizioneAttiva[5] = 1;
         i.LivelliRecupero[5][2] = 3;
         i.LivelloMin[3] = 2;
       },
       MarcaGruppo::Avviso},
      // ...but does for the one level of a condition from 100 upward.
      {"livello della condizione con il solo minimo",
       [](Imp& i) {
         i.CondizioneAttiva[120] = 1;
         i.LivelloCondizione[120] = 3;
         i.LivelloMin[3] = 2;
       },
       MarcaGruppo::InGioco},
      // Only the first condition that carries a level counts there.
      {"solo la prima condizione da 100",
       [](Imp& i) {
         i.CondizioneAttiva[111] = i.CondizioneAttiva[125] = 1;
         i.LivelloCondizione[111] = 3;
         i.LivelloCondizione[125] = 4;
         i.LivelloMax[3] = 5;
       },
       MarcaGruppo::InGioco},
      // The digits per position have no grey test.
      {"cifre per posizione con limiti",
       [](Imp& i) {
         i.CondizioneAttiva[93] = 1;
         i.LivelliCifrePosizione[5][8] = 2;
         i.LivelloMax[2] = 3;
       },
       MarcaGruppo::Standard},
      {"cifre per posizione senza limiti",
       [](Imp& i) {
         i.CondizioneAttiva[93] = 1;
         i.LivelliCifrePosizione[5][8] = 2;
       },
       MarcaGruppo::Avviso},
      // The count of digits takes the bounds of level 0 too.
      {"numero di cifre col livello 0",
       [](Imp& i) {
         i.CondizioneAttiva[110] = 1;
         i.LivelliNumeroCifre[3] = 2;
         i.LivelloMax[0] = 1;
       },
       MarcaGruppo::InGioco},
      {"presenza cifra senza limiti",
       [](Imp& i) {
         i.CondizioneAttiva[133] = 1;
         i.LivelliPresenzaCifra[2][4] = 6;
       },
       MarcaGruppo::Avviso},
      {"colonna filtro con il solo minimo",
       [](Imp& i) {
         i.CondizioneAttiva[0] = 1;
         i.DimensionaColonneFiltro(1);
         i.ValoriColonneFiltro[1][1][4] = 5;
         i.LivelloMin[5] = 1;
       },
       MarcaGruppo::InGioco},
      // Rows past the counts are not looked at.
      {"righe oltre il conteggio",
       [](Imp& i) {
         i.CondizioneAttiva[0] = i.CondizioneAttiva[143] = 1;
         i.DimensionaColonneFiltro(2);
         i.NumeroColonneFiltro = 1;
         i.ValoriColonneFiltro[0][2][1] = 7;
         i.RighePicchettoSomma = 1;
         i.LivelliPicchettoSomma[2][3] = 7;
       },
       MarcaGruppo::Standard},
      {"picchetto senza limiti",
       [](Imp& i) {
         i.CondizioneAttiva[143] = 1;
         i.RighePicchettoSomma = 1;
         i.LivelliPicchettoSomma[1][5] = 7;
       },
       MarcaGruppo::Avviso},
      {"ritardi ambi e vari con limiti",
       [](Imp& i) {
         i.CondizioneAttiva[142] = i.CondizioneAttiva[78] = 1;
         i.LivelliRitardiAmbi[15] = 9;
         i.RitVariLivelli[5] = 9;
         i.LivelloMax[9] = 1;
       },
       MarcaGruppo::InGioco},
      // A level no table has (a damaged file) warns and reads nothing past the bounds.
      {"livello fuori tabella",
       [](Imp& i) {
         i.CondizioneAttiva[5] = 1;
         i.LivelliRecupero[5][0] = 41;
       },
       MarcaGruppo::Avviso},
  };
  for (const Caso& c : casi) {
    StatoInMemoria t;
    c.imposta(t.s.condizioni);
    const StatoGruppo livelli = MarcheCondizioniAttive(t.s)[Indice(1, 20)];
    EXPECT_EQ(livelli.marca, c.attesa) << c.nome;
    EXPECT_FALSE(livelli.spuntato) << c.nome;
  }
}

TEST(CondizioniInGioco, CommutaSoloConValoriEFuoriTabella) {
  StatoSviluppo t(1000);
  for (int n : {-1, 0, 65, 160, 200, 100000}) EXPECT_FALSE(CommutaCondizione(t.s, n)) << n;
  // The filter columns switch once the first one holds a number.
  t.s.condizioni.DimensionaColonneFiltro(1);
  t.s.condizioni.NumeriColonneFiltro[1][7] = 1;
  EXPECT_TRUE(CommutaCondizione(t.s, 0));
  EXPECT_EQ(t.s.condizioni.CondizioneAttiva[0], 1);
  EXPECT_FALSE(CommutaCondizione(t.s, 111));  // no values
  EXPECT_EQ(t.s.condizioni.CondizioneAttiva[111], 0);
}

// Switching changes exactly what the engine checks: the counts follow the switches.
TEST(CondizioniInGioco, LoSviluppoSegueGliInterruttori) {
  StatoSviluppo t(300'000);
  t.Gioca(14);
  ImpostazioneCondizioni& imp = t.s.condizioni;
  for (int v = 30; v <= 60; ++v) imp.ValoriSomme[1][v] = 1;  // 111: total sum 30..60
  imp.ValoriCondizione[1][3] = 1;                              // 1: exactly three even
  const int64_t tutte = Sviluppa(t);
  ASSERT_EQ(tutte, 3003);

  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  const int64_t soloSomma = Sviluppa(t);
  EXPECT_LT(soloSomma, tutte);
  EXPECT_GT(soloSomma, 0);

  const GruppoCondizioni& pari = Cella(0, 16);
  ASSERT_TRUE(CommutaGruppo(t.s, pari, true));
  const int64_t entrambe = Sviluppa(t);
  EXPECT_LT(entrambe, soloSomma);
  EXPECT_FALSE(CommutaGruppo(t.s, pari, true));  // nothing left to switch

  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  const int64_t soloPari = Sviluppa(t);
  EXPECT_GT(soloPari, entrambe);
  EXPECT_NE(soloPari, soloSomma);

  ASSERT_TRUE(CommutaGruppo(t.s, pari, false));
  EXPECT_EQ(Sviluppa(t), tutte);
  // Switching twice gives the same count back.
  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  EXPECT_EQ(Sviluppa(t), tutte);
}

}  // namespace
}  // namespace zef::test
