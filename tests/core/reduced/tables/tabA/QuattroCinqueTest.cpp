// The six-number tables of guarantees 4 out of 4, 4 out of 5 and 5 out of 5:
// shape, profile up to ten drawn numbers, how many rows meet a draw, needed
// rows, and the rows the constructions pin.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

std::string ProfiloEsteso(const char* codice, int hMax) {
  const int n = NumeriDelCodice(codice);
  Copertura c(LeggiRighe(StringheTabella(codice)), n);
  std::string p;
  for (int h = 2, g = 0; h <= hMax; ++h)
    p += h > n ? '-' : static_cast<char>('0' + (g = c.Profilo(h, g)));
  return p;
}

// The fewest rows that hold g of any h drawn numbers.
int VolteMinime(const char* codice, int g, int h) {
  Copertura c(LeggiRighe(StringheTabella(codice)), NumeriDelCodice(codice));
  int volte = 0;
  while (c.Garanzia(g, h, volte + 1)) ++volte;
  return volte;
}

// Sets of six of 1..n that no row meets in five, by plain enumeration.
std::vector<std::vector<int>> SeiSenzaCinque(const char* codice) {
  const auto righe = LeggiRighe(StringheTabella(codice));
  const int n = NumeriDelCodice(codice);
  std::vector<std::vector<int>> out;
  verifica::PerOgniSottoinsieme(n, 6, [&](verifica::Maschera m) {
    std::vector<int> s;
    for (int x = 1; x <= n; ++x)
      if ((m >> x) & 1) s.push_back(x);
    bool cinque = false;
    for (const auto& r : righe) cinque = cinque || Comuni(r, s) >= 5;
    if (!cinque) out.push_back(s);
    return true;
  });
  return out;
}

void VerificaRighe(const char* codice, std::initializer_list<std::pair<int, const char*>> righe) {
  const auto& s = StringheTabella(codice);
  for (const auto& [numero, testo] : righe) {
    const size_t k = numero > 0 ? static_cast<size_t>(numero - 1) : s.size() - 1;
    ASSERT_LT(k, s.size()) << codice;
    EXPECT_EQ(LeggiRiga(s[k]), verifica::IndiciRighe({testo}).front())
        << codice << " riga " << numero;
  }
}

TEST(TabAQuattroSuQuattro, FormaProfiloERigheNecessarie) {
  const Attesa attese[] = {
      {"O6N07F0G44V01", 5, "123445", O::Libero, true, C::Dodici},
      {"O6N08F0G44V01", 7, "123445", O::Lessicografico, true, C::Dodici},
      {"O6N09F0G44V01", 12, "123445", O::Lessicografico, true, C::Dodici},
      {"O6N10F0G44V01", 20, "123444", O::Lessicografico, true, C::Dodici},
      {"O6N10F0G44V02", 30, "123445", O::Lessicografico, false, C::Dodici},
      {"O6N11F0G44V01", 32, "123444", O::Lessicografico, true, C::Dodici},
      {"O6N11F0G44V02", 55, "123445", O::Lessicografico, false, C::Dodici},
      {"O6N11F0G33V08", 66, "123445", O::Lessicografico, false, C::Dodici},
      {"O6N12F0G44V01", 41, "123444", O::Lessicografico, true, C::Dodici},
      {"O6N14F0G44V01", 80, "123444", O::Lessicografico, true, C::Dodici},
      {"O6N16F0G44V01", 152, "123444", O::Lessicografico, true, C::Dodici},
      {"O6N17F0G44V01", 188, "123444", O::Libero, true, C::Dodici},
      {"O6N18F0G44V01", 236, "123444", O::Libero, true, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe)) << a.codice;
    EXPECT_TRUE(Copertura(righe, NumeriDelCodice(a.codice)).Garanzia(4, 4)) << a.codice;
  }
  EXPECT_EQ(VolteMinime("O6N10F0G44V02", 4, 4), 2);
  EXPECT_EQ(VolteMinime("O6N11F0G44V02", 4, 4), 2);
  // The third 11-number variant: every four numbers in exactly three rows.
  const auto terza = LeggiRighe(StringheTabella("O6N11F0G33V08"));
  verifica::PerOgniSottoinsieme(11, 4, [&](verifica::Maschera m) {
    std::vector<int> q;
    for (int x = 1; x <= 11; ++x)
      if ((m >> x) & 1) q.push_back(x);
    EXPECT_EQ(RigheCon(terza, q), 3);
    return true;
  });
}

TEST(TabAQuattroSuQuattro, SeiNumeriSenzaCinqueInUnaRiga) {
  using V = std::vector<std::vector<int>>;
  EXPECT_EQ(SeiSenzaCinque("O6N12F0G44V01"), (V{{1, 4, 6, 8, 10, 11}}));
  EXPECT_EQ(
      SeiSenzaCinque("O6N11F0G44V01"),
      (V{{1, 3, 5, 7, 8, 9}, {1, 5, 6, 7, 8, 11}, {2, 3, 6, 9, 10, 11}, {2, 6, 7, 8, 10, 11}}));
  EXPECT_EQ(SeiSenzaCinque("O6N10F0G44V01").size(), 10u);
  EXPECT_TRUE(SeiSenzaCinque("O6N11F0G33V08").empty());
}

TEST(TabAQuattroSuQuattro, RigheFissate) {
  VerificaRighe("O6N07F0G44V01", {{1, "1 2 3 4 5 7"}, {2, "1 2 3 4 5 6"}});
  VerificaRighe("O6N10F0G44V02",
                {{1, "1 2 3 4 5 7"}, {2, "1 2 3 4 6 8"}, {3, "1 2 3 4 9 10"}, {0, "5 6 7 8 9 10"}});
  VerificaRighe("O6N11F0G44V02",
                {{1, "1 2 3 4 6 10"}, {2, "1 2 3 4 7 9"}, {3, "1 2 3 5 6 7"}, {0, "5 6 7 9 1011"}});
  VerificaRighe("O6N11F0G33V08", {{1, "1 2 3 4 5 10"},
                                  {2, "1 2 3 4 6 7"},
                                  {3, "1 2 3 4 9 11"},
                                  {19, "1 3 4 5 6 8"},
                                  {0, "5 6 7 9 1011"}});
  VerificaRighe(
      "O6N14F0G44V01",
      {{1, "1 2 3 4 6 8"}, {2, "1 2 3 5 1113"}, {3, "1 2 3 5 1214"}, {0, "9 1011121314"}});
  VerificaRighe("O6N16F0G44V01", {{25, "1 3 5 9 1113"},
                                  {28, "1 3 7 9 1115"},
                                  {45, "1 5 7 9 1315"},
                                  {76, "2 4 6 101214"},
                                  {78, "2 4 8 101216"},
                                  {90, "2 6 8 101416"},
                                  {109, "3 5 7 111315"},
                                  {129, "4 6 8 121416"}});
  VerificaRighe("O6N18F0G44V01", {{1, "1 2 3 4 1115"},
                                  {2, "1 2 3 5 1214"},
                                  {3, "1 2 3 6 1315"},
                                  {111, "2 4 14161718"},
                                  {112, "2 5 6 8 1218"},
                                  {113, "2 5 6 8 1217"},
                                  {114, "2 5 6 9 1115"},
                                  {0, "9 1114151618"}});
  VerificaRighe("O6N17F0G44V01", {{1, "1 2 3 4 1115"},
                                  {20, "1 2 9 101117"},
                                  {21, "1 2 9 101114"},
                                  {154, "4 6 9 111217"},
                                  {155, "4 6 9 111214"},
                                  {0, "9 1114151617"}});
  // The core quadruple 1 2 6 13 lies in seven rows of either table.
  for (const char* codice : {"O6N17F0G44V01", "O6N18F0G44V01"})
    EXPECT_EQ(RigheCon(LeggiRighe(StringheTabella(codice)), {1, 2, 6, 13}), 7) << codice;
  // 168 rows of the 17-number table are the rows of the 18-number table without 18.
  const auto r17 = LeggiRighe(StringheTabella("O6N17F0G44V01"));
  const auto r18 = LeggiRighe(StringheTabella("O6N18F0G44V01"));
  std::set<std::vector<int>> s18(r18.begin(), r18.end());
  int comuni = 0;
  for (const auto& r : r17) comuni += s18.count(r) > 0;
  EXPECT_EQ(comuni, 168);
  const auto conta = RighePerIndice(r18, 18);
  for (int x = 1; x <= 18; ++x) EXPECT_EQ(conta[static_cast<size_t>(x)], x <= 16 ? 80 : 68) << x;
}

TEST(TabAQuattroSuCinque, ProfiloFinoADieciEVolte) {
  struct Caso {
    const char* codice;
    int righe;
    const char* profilo;  // h = 2 to 10
    int volte;            // fewest rows holding four of five
    bool necessarie;
    O ordine;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{"O6N08F0G22V01", 3, "2234456--", 1, true, O::Lessicografico},
                                   {"O6N10F0G45V01", 7, "223445566", 1, true, O::Lessicografico},
                                   {"O6N10F0G45V02", 10, "233445566", 2, false, O::Lessicografico},
                                   {"O6N11F0G45V01", 10, "223444556", 1, true, O::Lessicografico},
                                   {"O6N11F0G45V02", 17, "223445566", 2, false, O::Lessicografico},
                                   {"O6N12F0G45V01", 14, "223444556", 1, true, O::Lessicografico},
                                   {"O6N12F0G45V06", 44, "233445566", 4, false, O::Lessicografico},
                                   {"O6N13F0G45V01", 21, "223444456", 1, true, O::Lessicografico},
                                   {"O6N13F0G45V02", 26, "233445556", 1, true, O::Lessicografico},
                                   {"O6N14F0G45V01", 29, "223444455", 1, true, O::Lessicografico},
                                   {"O6N14F0G45V02", 49, "233444556", 1, false, O::Lessicografico},
                                   {"O6N14F0G45V06", 91, "233445566", 5, false, O::Lessicografico},
                                   {"O6N17F0G45V03", 136, "233444555", 3, false, O::Lessicografico},
                                   {"O6N18F0G45V01", 81, "233444455", 1, true, O::Lessicografico},
                                   {"O6N22F0G45V01", 189, "23344", 1, true, O::Libero},
                                   {"O6N23F0G45V01", 229, "23344", 1, true, O::Lessicografico},
                                   {"O6N24F0G45V01", 267, "23344", 1, true, O::Lessicografico}}) {
    SCOPED_TRACE(k.codice);
    const auto& s = StringheTabella(k.codice);
    ASSERT_EQ(static_cast<int>(s.size()), k.righe);
    const int n = NumeriDelCodice(k.codice);
    for (const auto& r : s) EXPECT_EQ(FormaRiga(r, 6, n), "") << r;
    const auto righe = LeggiRighe(s);
    EXPECT_TRUE(SenzaRipetizioni(righe));
    EXPECT_TRUE(Assenti(righe, n).empty());
    if (k.ordine == O::Lessicografico) {
      EXPECT_TRUE(Lessicografica(righe));
    }
    const std::string profilo = k.profilo;
    EXPECT_EQ(ProfiloEsteso(k.codice, 1 + static_cast<int>(profilo.size())), profilo);
    EXPECT_EQ(VolteMinime(k.codice, 4, 5), k.volte);
    Copertura c(righe, n);
    EXPECT_EQ(c.OgniRigaNecessaria(4, 5), k.necessarie);
  }
}

TEST(TabAQuattroSuCinque, RigheFissateEStruttura) {
  VerificaRighe("O6N12F0G45V06",
                {{1, "1 2 3 4 5 6"}, {2, "1 2 3 4 7 10"}, {3, "1 2 3 4 8 9"}, {0, "7 8 9 101112"}});
  VerificaRighe(
      "O6N13F0G45V02",
      {{1, "1 2 3 4 5 13"}, {2, "1 2 3 8 9 11"}, {3, "1 2 4 6 1011"}, {0, "6 7 8 9 1011"}});
  VerificaRighe("O6N14F0G45V02",
                {{1, "1 2 3 4 5 9"}, {2, "1 2 3 4 8 14"}, {3, "1 2 3 6 7 9"}, {0, "6 7 8 111214"}});
  VerificaRighe(
      "O6N14F0G45V06",
      {{1, "1 2 3 5 6 9"}, {2, "1 2 3 5 8 10"}, {3, "1 2 3 7 9 12"}, {0, "7 8 10121314"}});
  VerificaRighe(
      "O6N17F0G45V03",
      {{1, "1 2 3 4 6 16"}, {2, "1 2 3 5 1517"}, {3, "1 2 3 8 9 10"}, {0, "101213141517"}});
  VerificaRighe("O6N18F0G45V01",
                {{1, "1 2 3 4 5 6"}, {2, "1 2 3 7 8 9"}, {3, "1 2 3 101112"}, {0, "131415161718"}});
  VerificaRighe(
      "O6N22F0G45V01",
      {{1, "1 2 9 101112"}, {2, "1 2 14151618"}, {3, "1 3 4 9 1419"}, {0, "2 1113142021"}});
  VerificaRighe(
      "O6N23F0G45V01",
      {{1, "1 2 3 5 9 13"}, {2, "1 2 3 6 1021"}, {3, "1 2 3 192223"}, {0, "131516192123"}});
  VerificaRighe(
      "O6N24F0G45V01",
      {{1, "1 2 3 5 2021"}, {2, "1 2 3 101423"}, {3, "1 2 3 111522"}, {0, "121317182022"}});
  // Every three numbers lie in exactly five rows of the 14-number variant and in exactly four of
  // the 12-number one, whose rows also come with the six numbers each leaves out.
  struct Disegno {
    const char* codice;
    int n, volte;
  };
  for (const Disegno& d : {Disegno{"O6N14F0G45V06", 14, 5}, Disegno{"O6N12F0G45V06", 12, 4}}) {
    SCOPED_TRACE(d.codice);
    const auto righe = LeggiRighe(StringheTabella(d.codice));
    verifica::PerOgniSottoinsieme(d.n, 3, [&](verifica::Maschera m) {
      std::vector<int> t;
      for (int x = 1; x <= d.n; ++x)
        if ((m >> x) & 1) t.push_back(x);
      EXPECT_EQ(RigheCon(righe, t), d.volte);
      return true;
    });
  }
  const auto dodici = LeggiRighe(StringheTabella("O6N12F0G45V06"));
  const std::set<std::vector<int>> tutte(dodici.begin(), dodici.end());
  for (const auto& r : dodici) {
    std::vector<int> resto;
    for (int x = 1; x <= 12; ++x)
      if (std::find(r.begin(), r.end(), x) == r.end()) resto.push_back(x);
    EXPECT_TRUE(tutte.count(resto)) << r[0];
  }
  // The 18-number table holds none of the three constant transversals.
  const auto diciotto = LeggiRighe(StringheTabella("O6N18F0G45V01"));
  for (const auto& r : std::vector<std::vector<int>>{
           {1, 4, 7, 10, 13, 16}, {2, 5, 8, 11, 14, 17}, {3, 6, 9, 12, 15, 18}})
    EXPECT_EQ(RigheCon(diciotto, r), 0);
  // Swapping the extra numbers keeps the plane tables; in the 22-number one it does not.
  auto scambiata = [](const char* codice, int a, int b) {
    auto righe = LeggiRighe(StringheTabella(codice));
    std::set<std::vector<int>> prima(righe.begin(), righe.end()), dopo;
    for (auto r : righe) {
      for (int& x : r) x = x == a ? b : x == b ? a : x;
      std::sort(r.begin(), r.end());
      dopo.insert(r);
    }
    return prima == dopo;
  };
  EXPECT_TRUE(scambiata("O6N23F0G45V01", 4, 8));
  EXPECT_TRUE(scambiata("O6N24F0G45V01", 8, 24));
  EXPECT_FALSE(scambiata("O6N22F0G45V01", 1, 22));
}

TEST(TabACinqueSuCinque, FormaProfiloERigheNecessarie) {
  const Attesa attese[] = {
      {"O6N07F0G55V01", 6, "123455", O::Lessicografico, true, C::Dodici},
      {"O6N08F0G55V01", 12, "123455", O::Lessicografico, true, C::Dodici},
      {"O6N09F0G55V01", 30, "123455", O::Libero, true, C::Dodici},
      {"O6N10F0G55V01", 50, "123455", O::Lessicografico, true, C::Dodici},
      {"O6N12F0G55V01", 132, "123455", O::Libero, true, C::Dodici},
      {"O6N13F0G55V01", 245, "123455", O::Libero, true, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    EXPECT_TRUE(SenzaRipetizioni(LeggiRighe(StringheTabella(a.codice)))) << a.codice;
  }
  VerificaRighe("O6N09F0G55V01", {{1, "1 2 3 4 5 7"},
                                  {2, "1 2 3 4 5 8"},
                                  {3, "1 2 3 4 6 8"},
                                  {4, "1 2 3 4 6 7"},
                                  {0, "3 4 5 6 8 9"}});
  VerificaRighe("O6N10F0G55V01",
                {{1, "1 2 3 4 5 6"}, {2, "1 2 3 4 7 10"}, {3, "1 2 3 4 8 9"}, {0, "4 6 7 8 9 10"}});
  VerificaRighe(
      "O6N12F0G55V01",
      {{1, "1 2 5 7 8 10"}, {2, "1 3 6 9 1012"}, {3, "1 2 5 7 9 11"}, {0, "2 3 4 7 9 11"}});
  VerificaRighe("O6N13F0G55V01",
                {{1, "1 2 3 4 5 6"}, {2, "1 2 3 4 7 9"}, {3, "1 2 3 4 8 11"}, {0, "7 8 9 111213"}});
  // The 12-number table is S(5,6,12): any five numbers in exactly one row.
  const auto dodici = LeggiRighe(StringheTabella("O6N12F0G55V01"));
  verifica::PerOgniSottoinsieme(12, 5, [&](verifica::Maschera m) {
    std::vector<int> c;
    for (int x = 1; x <= 12; ++x)
      if ((m >> x) & 1) c.push_back(x);
    EXPECT_EQ(RigheCon(dodici, c), 1);
    return true;
  });
  // The rows ending in 13 that stand before their lexicographic place.
  const auto& s13 = StringheTabella("O6N13F0G55V01");
  for (const char* prima :
       {"1 2 3 5 8 13", "1 2 3 6 7 13", "1 2 4 5 7 13", "3 4 5 6 8 13", "3 5 7 8 1013"}) {
    const auto r = verifica::IndiciRighe({prima}).front();
    size_t k = 0;
    while (k < s13.size() && LeggiRiga(s13[k]) != r) ++k;
    ASSERT_LT(k + 1, s13.size()) << prima;
    auto dopo = LeggiRiga(s13[k + 1]);
    EXPECT_TRUE(std::equal(r.begin(), r.begin() + 5, dopo.begin())) << prima;
  }
}

}  // namespace
}  // namespace zef::taba
