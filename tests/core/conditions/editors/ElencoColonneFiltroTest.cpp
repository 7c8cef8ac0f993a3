#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/conditions/editors/CasiEliminazione.h"
#include "core/conditions/editors/ElencoColonneFiltro.h"

namespace zef {
namespace {

// A filter column of the setting: numbers, marks of points and consecutives, and levels.
void Filtro(ImpostazioneCondizioni& imp, int c, std::initializer_list<int> numeri,
            RigaValori7 punti, RigaValori7 consec, RigaValori7 livPunti = {},
            RigaValori7 livConsec = {}) {
  if (imp.NumeroColonneFiltro < c) imp.DimensionaColonneFiltro(c);
  for (int n : numeri) imp.NumeriColonneFiltro[c][n] = 1;
  imp.LivelliPuntiFiltro[c] = punti;
  imp.LivelliConsecutiviFiltro[c] = consec;
  imp.ValoriColonneFiltro[0][c] = livPunti;
  imp.ValoriColonneFiltro[1][c] = livConsec;
}

void Riga(ElencoColonneFiltro& e, int r, std::vector<int> numeri, std::string punti = "01",
          std::string rec = "", std::string liv = "") {
  e.Riga(r).Numeri = TestoNumeriFiltro(numeri);
  e.Riga(r).Punti = punti;
  e.Riga(r).RecPunti = rec;
  e.Riga(r).LivPunti = liv;
  e.UltimaRigaUsata = std::max(e.UltimaRigaUsata, r);
}

// The equal-points dialog's bounds reach the window's copy, and only they.
TEST(ElencoColonneFiltro, PuntiUgualiNellaCopiaDellaFinestra) {
  test::StatoDiProva p;
  ImpostazioneCondizioni lavoro;
  p.s.condizioni.CondizioneAttiva[0] = 1;
  PuntiUgualiColonneFiltro(p.s, lavoro, [&] {
    p.s.condizioni.PuntiUgualiMin[2] = 3;
    p.s.condizioni.PuntiUgualiMax[2] = 4;
    p.s.condizioni.PuntiUgualiMin2[5] = 1;
    p.s.condizioni.PuntiUgualiMax2[5] = 2;
  });
  EXPECT_EQ(lavoro.CondizioneAttiva[0], 0);
  EXPECT_EQ(lavoro.PuntiUgualiMin[2], 3);
  EXPECT_EQ(lavoro.PuntiUgualiMax[2], 4);
  EXPECT_EQ(lavoro.PuntiUgualiMin2[5], 1);
  EXPECT_EQ(lavoro.PuntiUgualiMax2[5], 2);
}

TEST(ElencoColonneFiltro, TestoDeiNumeri) {
  EXPECT_EQ(TestoNumeriFiltro({3, 17, 25}), " 3    17  25  ");
  EXPECT_EQ(LeggiNumeriFiltro(" 3    17  25  ", true), (std::vector<int>{3, 17, 25}));
  // A field that is not a number ends the shown row but is skipped by the commit.
  const std::string buco = " 3    xx   25  ";
  EXPECT_EQ(LeggiNumeriFiltro(buco, true), (std::vector<int>{3}));
  EXPECT_EQ(LeggiNumeriFiltro(buco, false), (std::vector<int>{3, 25}));
  EXPECT_TRUE(LeggiNumeriFiltro("", true).empty());
  struct Caso {
    int numeri, altezza;
  };
  for (const Caso k : {Caso{0, 230},
                       {16, 230},
                       {17, 420},
                       {33, 630},
                       {49, 840},
                       {65, 1050},
                       {80, 1050},
                       {81, 1250}})
    EXPECT_EQ(AltezzaRigaFiltro(k.numeri), k.altezza) << k.numeri;
}

TEST(ElencoColonneFiltro, CodiciDeiLivelli) {
  struct Caso {
    const char* campo;
    int livello;
  };
  for (const Caso k : {Caso{"A ", 1},
                       {" A", 1},
                       {"A", 1},
                       {"I ", 9},
                       {"L ", 10},
                       {"V ", 20},
                       {"AA", 21},
                       {"VV", 40},
                       {"--", 0},
                       {"", 0},
                       {"J ", 0},
                       {"AB", 0},
                       {"Z ", 0}})
    EXPECT_EQ(CodiceLivello(k.campo), k.livello) << k.campo;
  EXPECT_EQ(TestoLivelli({0, 0, 0, 2, 0, 0, 21}), "------B ----AA");
  EXPECT_EQ(LeggiLivelli("------B ----AA"), (std::array<int32_t, 7>{0, 0, 0, 2, 0, 0, 21}));
}

TEST(ElencoColonneFiltro, CaricaDalloStatoERitorna) {
  ImpostazioneCondizioni imp;
  Filtro(imp, 1, {3, 7, 12}, {1, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0}, {},
         {0, 0, 0, 2, 0, 0, 0});
  Filtro(imp, 2, {1, 48}, {0, 2, 1, 0, 0, 0, 0}, {}, {0, 21, 0, 0, 0, 0, 0});
  ElencoColonneFiltro e;
  CaricaElencoColonne(e, imp, 48);
  EXPECT_EQ(e.UltimaRigaUsata, 2);
  const RigaColonnaFiltro& r = e.Riga(1);
  EXPECT_EQ(r.Numeri, " 3    7    12  ");
  EXPECT_EQ(r.Punti, " 012");
  EXPECT_EQ(r.RecPunti, "");
  EXPECT_EQ(r.RecConsec, " 3");
  EXPECT_EQ(r.LivConsec, "------B ------");
  EXPECT_EQ(e.Riga(2).LivPunti, "--AA----------");
  EXPECT_FALSE(e.Riga(3).Piena());

  // Editing the row drops the leading blank of the digit cells.
  ColonnaEvidenziata c;
  c.Leggi(r, 48);
  EXPECT_EQ(c.ContaNumeri(), 3);
  EXPECT_EQ(c.StatoConsecutivi[3], 2);
  EXPECT_EQ(c.LivelloValore[1][3], 2);
  e.RigaEvidenziata = 1;
  e.ScriviEvidenziata(c, 48);
  EXPECT_EQ(e.Riga(1).Punti, "012");
  EXPECT_EQ(e.Riga(1).RecConsec, "3");

  ImpostazioneCondizioni dopo;
  ASSERT_EQ(AggiornaColonneFiltro(e, dopo, 48), 0);
  EXPECT_EQ(dopo.NumeroColonneFiltro, 2);
  EXPECT_EQ(dopo.NumeriColonneFiltro, imp.NumeriColonneFiltro);
  EXPECT_EQ(dopo.LivelliPuntiFiltro, imp.LivelliPuntiFiltro);
  EXPECT_EQ(dopo.LivelliConsecutiviFiltro, imp.LivelliConsecutiviFiltro);
  EXPECT_EQ(dopo.ValoriColonneFiltro, imp.ValoriColonneFiltro);
}

TEST(ElencoColonneFiltro, UnaNuovaColonnaSegueLeRigheInUso) {
  ElencoColonneFiltro e;
  for (int r = 1; r <= 3; ++r) Riga(e, r, {r});
  ColonnaEvidenziata c;
  c.NumeriColonna[20] = 1;
  e.RigaEvidenziata = 7;
  EXPECT_EQ(e.ScriviEvidenziata(c, 48), 4);
  EXPECT_EQ(e.UltimaRigaUsata, 4);
  // An empty last row in use takes the new column itself.
  e.Riga(4).Numeri.clear();
  e.RigaEvidenziata = 9;
  EXPECT_EQ(e.ScriviEvidenziata(c, 48), 4);
}

TEST(ElencoColonneFiltro, UnBucoNonArrivaAlloStato) {
  test::StatoInMemoria t;
  ElencoColonneFiltro e;
  for (int r : {1, 2, 3, 5}) Riga(e, r, {r, 40});
  ImpostazioneCondizioni imp;
  Filtro(imp, 1, {9}, {1}, {});
  const ImpostazioneCondizioni prima = imp;
  EXPECT_EQ(AggiornaColonneFiltro(e, imp, 48), 4);
  EXPECT_EQ(imp, prima);
  const EsitoConvalida esito = ConvalidaColonneFiltro(e, imp, t.s);
  EXPECT_FALSE(esito.ok);
  EXPECT_EQ(esito.riga, 4);
  EXPECT_EQ(imp, prima);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Colonna filtro mancante:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[0], "Nella colonna N° 4");
}

TEST(ElencoColonneFiltro, ConvalidaEDueConteggi) {
  test::StatoInMemoria t;
  ElencoColonneFiltro e;
  for (int r = 1; r <= 3; ++r) Riga(e, r, {r, 10 + r});
  e.Riga(4).Punti = "012";  // values without numbers: emptied by the validation
  ImpostazioneCondizioni imp;
  EXPECT_EQ(AggiornaColonneFiltro(e, imp, 48), 0);
  EXPECT_EQ(imp.NumeroColonneFiltro, 3);
  const EsitoConvalida esito = ConvalidaColonneFiltro(e, imp, t.s);
  EXPECT_TRUE(esito.ok);
  EXPECT_EQ(imp.NumeroColonneFiltro, 4);
  EXPECT_EQ(imp.LivelliPuntiFiltro[4], RigaValori7{});
  EXPECT_TRUE(e.Riga(4).Punti.empty());
  EXPECT_EQ(imp.NumeriColonneFiltro[2][12], 1);
  // The level cells are rebuilt: "--" wherever the value is not under recovery.
  EXPECT_EQ(e.Riga(1).LivPunti, "--------------");
}

TEST(ElencoColonneFiltro, RecuperoSenzaLivelloEValoriMancanti) {
  for (const int risposta : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "risposta=" << risposta);
    test::StatoInMemoria t;
    t.avvisi.risposte = {risposta};
    ElencoColonneFiltro e;
    Riga(e, 1, {5, 6}, "0", "2", "--------------");
    ImpostazioneCondizioni imp;
    const EsitoConvalida esito = ConvalidaColonneFiltro(e, imp, t.s);
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].codice, 102);
    if (risposta == 1) {
      EXPECT_FALSE(esito.ok);
      EXPECT_EQ(esito.tipo, 0);
      EXPECT_EQ(esito.valore, 2);
      EXPECT_EQ(imp.NumeroColonneFiltro, 0);
    } else {
      // Committed with level 0, which acts as an allowed value.
      EXPECT_TRUE(esito.ok);
      EXPECT_EQ(imp.LivelliPuntiFiltro[1][2], 2);
      EXPECT_EQ(imp.ValoriColonneFiltro[0][1][2], 0);
    }
  }
  test::StatoInMemoria t;
  ElencoColonneFiltro e;
  Riga(e, 1, {5, 6}, "");
  ImpostazioneCondizioni imp;
  EXPECT_FALSE(ConvalidaColonneFiltro(e, imp, t.s).ok);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Punti o consecutivi mancanti:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[3], "conseguire nella colonna filtro N° 1");
}

TEST(ElencoColonneFiltro, TuttaLaListaPiena) {
  test::StatoInMemoria t;
  ElencoColonneFiltro e;
  for (int r = 1; r <= RigheElencoFiltro; ++r) Riga(e, r, {1 + r % 48});
  ImpostazioneCondizioni imp;
  EXPECT_EQ(AggiornaColonneFiltro(e, imp, 48), 0);
  EXPECT_EQ(imp.NumeroColonneFiltro, RigheElencoFiltro);
  EXPECT_TRUE(ConvalidaColonneFiltro(e, imp, t.s).ok);
  EXPECT_EQ(imp.NumeroColonneFiltro, RigheElencoFiltro);
}

TEST(ElencoColonneFiltro, Eliminazione) {
  ElencoColonneFiltro e;
  for (int r = 1; r <= 10; ++r) Riga(e, r, {r});
  EXPECT_EQ(e.Elimina(7, 3), 5);
  EXPECT_EQ(e.UltimaRigaUsata, 5);
  EXPECT_EQ(LeggiNumeriFiltro(e.Riga(3).Numeri, true), std::vector<int>{8});
  EXPECT_FALSE(e.Riga(6).Piena());
  // Everything selected: the first row stays.
  EXPECT_EQ(e.Elimina(1, RigheElencoFiltro), 4);
  EXPECT_EQ(LeggiNumeriFiltro(e.Riga(1).Numeri, true), std::vector<int>{1});
  EXPECT_EQ(e.UltimaRigaUsata, 1);
}

TEST(ElencoColonneFiltro, EliminaDallaAllaComeIlQuadro) {
  for (const test::CasoEliminazione& k : test::CasiEliminazione()) {
    ElencoColonneFiltro e;
    for (int r = 1; r <= 10; ++r) Riga(e, r, {r});
    e.EliminaDallaAlla(k.n, k.m);
    std::vector<int> restano;
    for (int r = 1; r <= RigheElencoFiltro && e.Riga(r).Piena(); ++r)
      restano.push_back(LeggiNumeriFiltro(e.Riga(r).Numeri, true).at(0));
    EXPECT_EQ(restano, k.restano) << k.n << ".." << k.m;
    EXPECT_EQ(e.RighePiene(), static_cast<int>(k.restano.size())) << k.n << ".." << k.m;
  }
}

}  // namespace
}  // namespace zef
