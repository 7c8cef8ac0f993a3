// The marks of the conditions-in-play grid and the group switches, checked through a development.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/base/Notifiche.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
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
      {"recupero fuori gioco", [](Imp& i) { i.LivelliRecupero[5][2] = 3; }, MarcaGruppo::Standard},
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
  imp.ValoriCondizione[1][3] = 1;                            // 1: exactly three even
  const int64_t tutte = Sviluppa(t);
  ASSERT_EQ(tutte, 3003);

  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  const int64_t soloSomma = Sviluppa(t);
  EXPECT_LT(soloSomma, tutte);
  EXPECT_GT(soloSomma, 0);

  // "Pari": its pop-up's first item is condition 1.
  const MenuGruppo& pari = *MenuDelGruppo(Cella(0, 16));
  const std::vector<VoceMostrata> prima = PreparaMenuGruppo(t.s, pari);
  ASSERT_EQ(prima.size(), 2u);
  CliccaVoceMenu(t.s, prima[0]);
  const int64_t entrambe = Sviluppa(t);
  EXPECT_LT(entrambe, soloSomma);
  // The same item again, its tick now behind the flag: nothing changes.
  CliccaVoceMenu(t.s, prima[0]);
  EXPECT_EQ(Sviluppa(t), entrambe);

  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  const int64_t soloPari = Sviluppa(t);
  EXPECT_GT(soloPari, entrambe);
  EXPECT_NE(soloPari, soloSomma);

  CliccaVoceMenu(t.s, PreparaMenuGruppo(t.s, pari)[0]);
  EXPECT_EQ(Sviluppa(t), tutte);
  // Switching twice gives the same count back.
  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  ASSERT_TRUE(CommutaCondizione(t.s, 111));
  EXPECT_EQ(Sviluppa(t), tutte);
}

// The windows skip the marks at the notices MarcheDaRivedere turns down: a run's own notices
// must never move them, and a change of the setting must always be looked at.
TEST(CondizioniInGioco, LeNotizieDelCorsoLascianoLeMarche) {
  StatoSviluppo t(300'000);
  t.Gioca(14);
  for (int v = 30; v <= 60; ++v) t.s.condizioni.ValoriSomme[1][v] = 1;
  auto uguali = [](const std::vector<StatoGruppo>& a, const std::vector<StatoGruppo>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
      return x.marca == y.marca && x.spuntato == y.spuntato;
    });
  };
  std::vector<StatoGruppo> viste = MarcheCondizioniAttive(t.s);
  int saltate = 0;
  Ascolto ascolto(t.s.notifiche, [&](std::uint32_t cambi) {
    const std::vector<StatoGruppo> ora = MarcheCondizioniAttive(t.s);
    if (!MarcheDaRivedere(cambi)) {
      ++saltate;
      EXPECT_TRUE(uguali(ora, viste)) << "notice " << cambi;
    }
    viste = ora;
  });
  AvanzamentoDiProva av;
  // A condition switched in the middle of the run tells its own notice.
  av.allaCessione = [&](int volta) {
    if (volta == 1) CommutaCondizione(t.s, 111);
  };
  AvviaSviluppo(t.s, av);
  EXPECT_GT(saltate, 0);
  for (std::uint32_t cambi : {CambioCondizioni, CambioPronostico, CambioComandi, CambioTutto})
    EXPECT_TRUE(MarcheDaRivedere(cambi)) << cambi;
}

// The pop-ups as the right click prepares them: captions for either state, availability, the
// "Tutto" items only where the menu has them, the shared menus' base.
TEST(MenuGruppi, VociDelleCelle) {
  struct Caso {
    int colonna, riga;
    std::function<void(ImpostazioneCondizioni&)> prepara;
    std::vector<std::string> testi;
    std::vector<bool> abilitate;
    const char* tutto;  // nullptr: no "Tutto" items
    int base;           // the shared shape's base, items base + 1, ...; -7 for none
  };
  const std::vector<Caso> casi = {
      {0,
       9,
       [](ImpostazioneCondizioni& i) { i.ValoriCondizione[3][0] = 1; },
       {"Dispari                     disattivata", "Dispari consecutivi  disattivata"},
       {true, false},
       nullptr,
       2},
      {1,
       0,
       [](ImpostazioneCondizioni& i) {
         i.ValoriCondizione[14][6] = 2;
         i.CondizioneAttiva[13] = 1;
       },
       {"Ponte                attivata", "Ponte Passo n  disattivata"},
       {false, true},
       nullptr,
       12},
      {0,
       6,
       [](ImpostazioneCondizioni& i) {
         i.ValoriCondizione[48][1] = 1;
         i.CondizioneAttiva[48] = 1;
       },
       {"Consecutivita 4 Attivata", "consecutivita 3 disattivata", "consecutivita 2 disattivata"},
       {true, false, false},
       "Tuto Attivato",
       47},
      // The remainders: availability looks at 0..8 only.
      {1,
       3,
       [](ImpostazioneCondizioni& i) {
         i.ValoriResti[0][8] = 1;
         i.ValoriResti[1][9] = 1;
         i.CondizioneAttiva[107] = 1;
       },
       {" 2 Diviso disattivata", " 3 Diviso disattivata", " 4 Diviso disattivata",
        " 5 Diviso disattivata", " 6 Diviso disattivata", " 7 Diviso disattivata",
        " 8 Diviso disattivata", " 9 Diviso attivata"},
       {true, false, false, false, false, false, false, false},
       "Tutto attivato",
       -7},
      {1,
       1,
       [](ImpostazioneCondizioni& i) { i.ValoriPresenzaCifra[9][7] = 1; },
       {"Presenza Cifra N° 0Disattivato", "Presenza Cifra N° 1Disattivato",
        "Presenza Cifra N° 2Disattivato", "Presenza Cifra N° 3Disattivato",
        "Presenza Cifra N° 4Disattivato", "Presenza Cifra N° 5Disattivato",
        "Presenza Cifra N° 6Disattivato", "Presenza Cifra N° 7Disattivato",
        "Presenza Cifra N° 8Disattivato", "Presenza Cifra N° 9Disattivato"},
       {false, false, false, false, false, false, false, false, false, true},
       "Tutto attivato",
       -7},
      {0,
       8,
       [](ImpostazioneCondizioni& i) {
         i.ValoriDiffSomme[1][43] = 1;
         i.CondizioneAttiva[108] = 1;
       },
       {"Somma Minima attivata", "Somma Massima disattivata"},
       {false, true},
       nullptr,
       -7},
      {1,
       11,
       [](ImpostazioneCondizioni& i) { i.ValoriDecinePiuUnita[12] = 1; },
       {"Decine differenti disattivata", "Unità Differenti disattivata",
        "Somma Decine Unità disattivata"},
       {false, false, true},
       "Tutto Attivato",
       -7},
      // The patterns: D odd, P even, " - " not set; for the sequele " * ", and 3 adds nothing.
      {0,
       17,
       [](ImpostazioneCondizioni& i) {
         i.ValoriCondizione[51][2] = 1;
         i.SchemiPariDispari[1] = {9, 0, 1, 0, 1, 2, 2};
         for (size_t k = 2; k <= 11; ++k) i.SchemiPariDispari[k] = {0, 1, 1, 1, 1, 1, 1};
       },
       {"DPDP -  -   Disattivata", "PPPPPP  Disattivata", "PPPPPP  Disattivata",
        "PPPPPP  Disattivata", "PPPPPP  Disattivata", "PPPPPP  Disattivata", "PPPPPP  Disattivata",
        "PPPPPP  Disattivata", "PPPPPP  Disattivata", "PPPPPP  Disattivata", "PPPPPP  Disattivata"},
       {true, false, false, false, false, false, false, false, false, false, false},
       "Tutto attivato",
       50},
      {1,
       7,
       [](ImpostazioneCondizioni& i) {
         i.ValoriCondizione[33][0] = 1;
         i.CondizioneAttiva[33] = 1;
         for (size_t k = 1; k <= 11; ++k) i.SchemiSequele[k] = {6, 1, 3, 2, 0, 0, 1};
       },
       {"P * DDP  Disattivata", "P * DDP  Disattivata", "P * DDP  Disattivata",
        "P * DDP  Disattivata", "P * DDP  Disattivata", "P * DDP  Disattivata",
        "P * DDP  Disattivata", "P * DDP  Disattivata", "P * DDP  Disattivata",
        "P * DDP  Disattivata", "P * DDP  Attivata"},
       {false, false, false, false, false, false, false, false, false, false, true},
       "Tutto attivato",
       22},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(Cella(k.colonna, k.riga).Didascalia);
    StatoInMemoria t;
    t.s.gioco.NumeriGioco = 48;
    k.prepara(t.s.condizioni);
    const MenuGruppo* m = MenuDelGruppo(Cella(k.colonna, k.riga));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(InterruttoreDelGruppo(Cella(k.colonna, k.riga)), Interruttore::Menu);
    const std::vector<VoceMostrata> voci = PreparaMenuGruppo(t.s, *m);
    std::vector<std::string> testi;
    std::vector<bool> abilitate;
    for (const VoceMostrata& v : voci) {
      if (k.base != -7) {
        EXPECT_EQ(v.condizione, k.base + static_cast<int>(testi.size()) + 1) << v.testo;
      }
      testi.push_back(v.testo);
      abilitate.push_back(v.abilitata);
      EXPECT_EQ(v.spuntata,
                t.s.condizioni.CondizioneAttiva[static_cast<size_t>(v.condizione)] == 1);
    }
    EXPECT_EQ(testi, k.testi);
    EXPECT_EQ(abilitate, k.abilitate);
    EXPECT_EQ(m->TuttoAttivato ? std::string(m->TuttoAttivato) : "", k.tutto ? k.tutto : "");
  }
}

TEST(MenuGruppi, OgniMenuElencaLeCondizioniDellaSuaCella) {
  for (const MenuGruppo& m : MenuGruppi()) {
    const GruppoCondizioni& g = Cella(m.Colonna, m.Riga);
    std::vector<int> voci;
    for (const VoceMenuGruppo& v : m.Voci) voci.push_back(v.Condizione);
    EXPECT_EQ(voci, g.Condizioni()) << g.Didascalia;
    EXPECT_EQ(m.TuttoAttivato == nullptr, m.TuttoDisattivato == nullptr) << g.Didascalia;
    // A shared menu's item k is the base + k.
    if (m.Base >= 0) {
      for (size_t k = 0; k < m.Voci.size(); ++k)
        EXPECT_EQ(m.Voci[k].Condizione, m.Base + static_cast<int>(k) + 1) << g.Didascalia;
    }
  }
  // Single conditions switch at once; tools and the editor-only cells not at all.
  EXPECT_EQ(InterruttoreDelGruppo(Cella(0, 12)), Interruttore::Diretto);
  EXPECT_EQ(InterruttoreDelGruppo(Cella(0, 3)), Interruttore::Nessuno);
}

TEST(MenuGruppi, VociETutto) {
  StatoInMemoria t;
  t.s.gioco.NumeriGioco = 48;
  ImpostazioneCondizioni& imp = t.s.condizioni;
  // No value anywhere: no menu.
  EXPECT_TRUE(PreparaMenuGruppo(t.s, *MenuDelGruppo(Cella(0, 9))).empty());
  // One shared shape, two groups: item 1 is condition 3, then 13.
  imp.ValoriCondizione[3][1] = imp.ValoriCondizione[13][1] = 1;
  for (auto [riga, colonna, condizione] : {std::tuple{9, 0, 3}, {0, 1, 13}}) {
    SCOPED_TRACE(testing::Message() << "row " << condizione);
    const auto voci = PreparaMenuGruppo(t.s, *MenuDelGruppo(Cella(colonna, riga)));
    EXPECT_TRUE(CliccaVoceMenu(t.s, voci[0]));
    EXPECT_EQ(imp.CondizioneAttiva[static_cast<size_t>(condizione)], 1);
  }
  // A tick that disagrees with the flag: nothing, not even the change mark.
  EXPECT_FALSE(CliccaVoceMenu(t.s, VoceMostrata{13, "", false, true}));
  EXPECT_EQ(imp.CondizioneAttiva[13], 1);
  EXPECT_FALSE(CliccaVoceMenu(t.s, VoceMostrata{500, "", true, true}));

  // "Tutto" on the remainders looks at 0..10; a member without values keeps its flag.
  const MenuGruppo& resti = *MenuDelGruppo(Cella(1, 3));
  imp.ValoriResti[0][10] = 1;
  imp.ValoriResti[1][2] = 2;
  imp.CondizioneAttiva[102] = 1;
  EXPECT_TRUE(CliccaTuttoMenu(t.s, resti, true));
  for (int c = 100; c <= 107; ++c)
    EXPECT_EQ(imp.CondizioneAttiva[static_cast<size_t>(c)], c <= 102 ? 1 : 0) << c;
  CliccaTuttoMenu(t.s, resti, false);
  for (int c = 100; c <= 107; ++c)
    EXPECT_EQ(imp.CondizioneAttiva[static_cast<size_t>(c)], c == 102 ? 1 : 0) << c;
  // Nothing to change: still a change.
  EXPECT_TRUE(CliccaTuttoMenu(t.s, resti, false));
  // 45 and 62 on their marks, 79 on its own table.
  const MenuGruppo& sdud = *MenuDelGruppo(Cella(1, 11));
  imp.ValoriCondizione[62][6] = 1;
  imp.ValoriDecinePiuUnita[12] = 1;
  CliccaTuttoMenu(t.s, sdud, true);
  EXPECT_EQ(imp.CondizioneAttiva[45], 0);
  EXPECT_EQ(imp.CondizioneAttiva[62], 1);
  EXPECT_EQ(imp.CondizioneAttiva[79], 1);
  // A menu without "Tutto" items has nothing to do.
  EXPECT_FALSE(CliccaTuttoMenu(t.s, *MenuDelGruppo(Cella(0, 9)), false));
  EXPECT_EQ(imp.CondizioneAttiva[3], 1);
}

}  // namespace
}  // namespace zef::test
