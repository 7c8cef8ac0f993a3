// The level window's counts and clamps, and the rules of the link and point-box tables.
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/core/TabelleLink.h"
#include "core/conditions/core/TabelleLivelli.h"
#include "core/development/AvviaSviluppo.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"

namespace zef {
namespace {

TEST(TabelleLivelli, ContaMarcheSoloDelleCondizioniInGioco) {
  ImpostazioneCondizioni imp;
  // Three values of condition 5 at level A, one of 111 at level C, one of a condition out of play.
  imp.CondizioneAttiva[5] = 1;
  imp.LivelliRecupero[5][1] = imp.LivelliRecupero[5][2] = imp.LivelliRecupero[5][3] = 1;
  imp.CondizioneAttiva[111] = 1;
  imp.LivelloCondizione[111] = 3;
  imp.LivelliRecupero[6][0] = 1;
  // A row of 78 counts even before its recovery range is set; a level above 40 nowhere.
  imp.CondizioneAttiva[78] = 1;
  imp.RitVariLivelli[2] = 21;
  imp.LivelloCondizione[112] = 41;
  imp.CondizioneAttiva[112] = 1;
  const ConteggioLivelli n = ContaLivelliInseriti(imp);
  EXPECT_EQ(n[1], 3);
  EXPECT_EQ(n[3], 1);
  EXPECT_EQ(n[21], 1);
  EXPECT_EQ(n[2], 0);
}

TEST(TabelleLivelli, LimitiGruppiEInserimenti) {
  ImpostazioneCondizioni imp;
  ConteggioLivelli n{};
  n[1] = 3;
  n[2] = 2;
  imp.LivelloMin[1] = 5;
  imp.LivelloMax[1] = 9;
  imp.LivelloMax[4] = 2;           // a level without marks ends at 0 and 0
  imp.LivelliMescolati[4][1] = 1;  // ... and leaves its groups
  imp.MescolatiMax[7] = 3;         // a group without members gets 0 and 0
  LimitaLivelli(imp, n);
  EXPECT_EQ(imp.LivelloMin[1], 3);
  EXPECT_EQ(imp.LivelloMax[1], 3);
  EXPECT_EQ(imp.LivelloMax[4], 0);
  EXPECT_EQ(imp.LivelliMescolati[4][1], 0);
  EXPECT_EQ(imp.MescolatiMax[7], 0);

  EXPECT_EQ(SommaGruppo(imp, n, 1), -1);
  EXPECT_TRUE(CambiaMembroGruppo(imp, n, 1, 1));
  EXPECT_TRUE(CambiaMembroGruppo(imp, n, 1, 2));
  EXPECT_EQ(SommaGruppo(imp, n, 1), 5);
  imp.MescolatiMax[1] = 4;
  // A level without marks does not switch; numbers outside 1..40 are refused.
  EXPECT_TRUE(CambiaMembroGruppo(imp, n, 1, 4));
  EXPECT_EQ(imp.LivelliMescolati[4][1], 0);
  EXPECT_FALSE(CambiaMembroGruppo(imp, n, 1, 41));
  EXPECT_FALSE(CambiaMembroGruppo(imp, n, 0, 1));
  EXPECT_FALSE(CambiaMembroGruppo(imp, n, 41, 1));
  // The last member out: the bounds go to 0 and 0.
  CambiaMembroGruppo(imp, n, 1, 1);
  CambiaMembroGruppo(imp, n, 1, 2);
  EXPECT_EQ(SommaGruppo(imp, n, 1), -1);
  EXPECT_EQ(imp.MescolatiMax[1], 0);
}

TEST(TabelleLivelli, MinEMaxDigitati) {
  struct Caso {
    bool max;
    int32_t min0, max0;
    int64_t limite, valore;
    int32_t min1, max1;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {false, 0, 2, 3, 5, 2, 2},  // a Min above the Max becomes the Max
           {false, 1, 2, 3, 0, 0, 2},
           {true, 0, 0, 3, 9, 0, 3},   // a Max above the limit becomes the limit
           {true, 2, 3, 3, 1, 1, 1},   // a Max below the Min pulls the Min down
           {true, 0, 0, -1, 4, 0, 0},  // an empty limit holds the Max to 0
           {false, 0, 7, 9, 99999999999, 7, 7}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.max << ", " << k.min0);
    int32_t mn = k.min0, mx = k.max0;
    if (k.max)
      RegistraMassimo(mn, mx, k.limite, k.valore);
    else
      RegistraMinimo(mn, mx, k.valore);
    EXPECT_EQ(mn, k.min1);
    EXPECT_EQ(mx, k.max1);
  }
}

TEST(TabelleLink, EtichetteDelleDueFinestre) {
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 8), "Consecutivi 2  P.n ");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Punti, 8), "Consecutivi 2  P.n");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 17), "Interruz. Dispari");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Punti, 17), "Interruzioni Dispari");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 35), "Vortice Bracci diretto");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Punti, 37), "Bracci inverso");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 119), " 1° Casella");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Punti, 124), "6° Casella");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 23), " 1 ) Sequele Pari Dispari");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 32), " 10) Sequele Pari Dispari");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 51), " 1 ) Pari Dispari");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 48), "Consec. pronostico 4");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 62), "Unità Differenti");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 79), "Somma Unità+Decine Diff.");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 130), "Somma Tot. Dec.Uni.");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 131), "Presenza Cifra N° 0");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 141), "Somma Ambata");
  EXPECT_EQ(EtichettaGruppo(TipoGruppo::Link, 159), "Dist. Tra Numeri 5 6");
  int etichettate = 0;
  for (int c = 0; c <= 200; ++c) etichettate += !EtichettaGruppo(TipoGruppo::Link, c).empty();
  EXPECT_EQ(etichettate, 119);
  for (int c : {0, 42, 44, 65, 78, 88, 99, 142, 143, 144, 160, 200, -1, 201})
    EXPECT_TRUE(EtichettaGruppo(TipoGruppo::Link, c).empty()) << c;
}

TEST(TabelleLink, CompattaTieneLOrdineELasciaLeCondizioniFuoriGioco) {
  ImpostazioneCondizioni imp;
  for (int c : {1, 2, 3}) imp.CondizioneAttiva[c] = 1;
  imp.MembriLink[2][1] = 1;
  imp.LimitiLink[1][2] = 1;
  imp.MembriLink[4][2] = 2;
  imp.MembriLink[4][3] = 3;
  imp.MembriLink[5][9] = 9;  // out of play: link 5 empties
  CompattaGruppi(imp, TipoGruppo::Link);
  EXPECT_EQ(imp.MembriLink[1][1], 1);
  EXPECT_EQ(imp.LimitiLink[1][1], 1);
  EXPECT_EQ(imp.MembriLink[2][3], 3);
  EXPECT_EQ(imp.LinkAttivo[1] + imp.LinkAttivo[2] + imp.LinkAttivo[3], 2);
  EXPECT_EQ(imp.MembriLink[5][9], 0);
  // A condition in two links: the higher number wins.
  imp.MembriLink[1][3] = 3;
  RicostruisciGruppi(imp, TipoGruppo::Link);
  EXPECT_EQ(imp.LinkCondizione[3], 2);
  EliminaGruppo(imp, TipoGruppo::Link, 1);
  EXPECT_EQ(imp.MembriLink[1][3], 3);
  EXPECT_EQ(imp.MembriLink[2][3], 0);
  EXPECT_EQ(imp.LinkAttivo[2], 0);
}

TEST(TabelleLink, ListaEGruppoFuoriLimiti) {
  ImpostazioneCondizioni imp;
  for (int c : {1, 5, 111, 142, 48}) imp.CondizioneAttiva[c] = 1;
  imp.MembriLink[1][5] = 5;
  imp.MembriLink[1][7] = 7;  // not in play: dropped by the listing
  const ElencoGruppo e = ElencaGruppo(imp, TipoGruppo::Link, 1);
  EXPECT_EQ(e.membri, std::vector<int>{5});
  EXPECT_EQ(e.altri, (std::vector<int>{1, 48, 111}));
  EXPECT_EQ(imp.MembriLink[1][7], 0);
  EXPECT_TRUE(ElencaGruppo(imp, TipoGruppo::Link, 16).membri.empty());
  EXPECT_FALSE(AggiungiAlGruppo(imp, TipoGruppo::Link, 0, 1));
  EXPECT_FALSE(AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 201));
  EXPECT_FALSE(AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 142));
  EXPECT_TRUE(AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 1));
  // Link bounds follow the member count.
  imp.LimitiLink[0][1] = 5;
  imp.LimitiLink[1][1] = 5;
  LimitaGruppo(imp, TipoGruppo::Link, 1, 48);
  EXPECT_EQ(imp.LimitiLink[0][1], 2);
  EXPECT_EQ(imp.LimitiLink[1][1], 2);
}

TEST(TabelleLink, IntervalloDiUnQuadro) {
  ImpostazioneCondizioni imp;
  imp.CondizioneAttiva[111] = imp.CondizioneAttiva[1] = imp.CondizioneAttiva[79] = 1;
  for (int v = 100; v <= 180; ++v) imp.ValoriSomme[1][v] = 1;
  for (int v = 2; v <= 4; ++v) imp.ValoriCondizione[1][v] = v == 3 ? 2 : 1;
  AggiungiAlGruppo(imp, TipoGruppo::Punti, 1, 111);
  // The first member: Min = Max = its lowest allowed value.
  LimitaGruppo(imp, TipoGruppo::Punti, 1, 48);
  EXPECT_EQ(imp.LimitiLinkPunti[0][1], 100);
  EXPECT_EQ(imp.LimitiLinkPunti[1][1], 100);
  AggiungiAlGruppo(imp, TipoGruppo::Punti, 1, 1);
  const IntervalloAmmesso r = IntervalloGruppo(imp, TipoGruppo::Punti, 1, 48);
  EXPECT_EQ(r.basso, 102);
  EXPECT_EQ(r.alto, 184);
  // 79 from its own table and its row of ValoriCondizione together.
  imp.ValoriDecinePiuUnita[9] = 1;
  imp.ValoriCondizione[79][3] = 1;
  const IntervalloAmmesso v = ValoriAmmessi(imp, 79, 48);
  EXPECT_EQ(v.basso, 3);
  EXPECT_EQ(v.alto, 9);
  EXPECT_EQ(ValoriAmmessi(imp, 5, 48).alto, 0);  // no allowed value: 0 and 0
  imp.LimitiLinkPunti[1][1] = 300;
  LimitaGruppo(imp, TipoGruppo::Punti, 1, 48);
  EXPECT_EQ(imp.LimitiLinkPunti[0][1], 102);
  EXPECT_EQ(imp.LimitiLinkPunti[1][1], 184);
}

// The development with a link: a failure of a linked condition stays within the link's bounds.
TEST(TabelleLink, UnLinkTolleraUnErroreNelloSviluppo) {
  struct Caso {
    bool link;
    int16_t massimo;
    int64_t colonne;
  };
  // 1..8 hold four even numbers: C(4,3) x C(4,3) = 16 columns have three, of C(8,6) = 28.
  for (const Caso& k : std::initializer_list<Caso>{{false, 0, 16}, {true, 0, 16}, {true, 1, 28}}) {
    test::StatoDiProva p;
    Stato& s = p.s;
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    for (int n = 1; n <= 8; ++n) s.pronostico.StatoNumeri[n] = 1;
    auto& imp = s.condizioni;
    imp.CondizioneAttiva[1] = 1;
    imp.ValoriCondizione[1][3] = 1;
    if (k.link) {
      AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 1);
      ImpostaLimitiGruppo(imp, TipoGruppo::Link, 1, 0, k.massimo);
      imp.ErroriLinkMax = 0;
      RicostruisciGruppi(imp, TipoGruppo::Link);
    }
    AvanzamentoMuto av;
    AvviaSviluppo(s, av);
    EXPECT_EQ(s.colonne.ColonneTotali, k.colonne) << k.link << k.massimo;
  }
}

}  // namespace
}  // namespace zef
