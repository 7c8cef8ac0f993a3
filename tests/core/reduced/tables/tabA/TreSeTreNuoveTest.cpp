// The 3 if 3 table for 20 positions and the 42-position 3 out of 5 table that
// carries it on one of its two groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

const std::vector<int> kGruppo20 = {3,  4,  5,  6,  7,  12, 13, 14, 16, 17,
                                    20, 22, 24, 26, 27, 29, 30, 32, 41, 42};
const std::vector<int> kMappa22 = {1,  2,  8,  9,  23, 31, 10, 33, 36, 39, 21,
                                   15, 19, 34, 11, 35, 38, 25, 28, 40, 37, 18};

bool Dentro(const std::vector<int>& riga, const std::vector<int>& gruppo) {
  return std::all_of(riga.begin(), riga.end(), [&](int x) {
    return std::find(gruppo.begin(), gruppo.end(), x) != gruppo.end();
  });
}

TEST(TabATreSeTreNuove, FormaProfiloERigheNecessarie) {
  const Attesa attese[] = {
      {"O6N20F0G33V01", 71, "123333", O::Lessicografico, true, C::Undici},
      {"O6N42F0G35V01", 148, "112233", O::Lessicografico, false, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe)) << a.codice;
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty()) << a.codice;
  }
}

TEST(TabATreSeTreNuove, QuarantadueADueGruppi) {
  const auto righe = LeggiRighe(StringheTabella("O6N42F0G35V01"));
  ASSERT_EQ(righe.size(), 148u);
  std::vector<int> gruppo22(kMappa22);
  std::sort(gruppo22.begin(), gruppo22.end());
  Righe venti, ventidue;
  for (const auto& r : righe) {
    const bool a = Dentro(r, kGruppo20), b = Dentro(r, gruppo22);
    ASSERT_TRUE(a != b) << "riga fuori dai gruppi o in entrambi";
    (a ? venti : ventidue).push_back(r);
  }
  EXPECT_EQ(venti.size(), 71u);
  EXPECT_EQ(ventidue.size(), 77u);
  // Every three of the 20-position group lie together in some row.
  for (size_t i = 0; i < kGruppo20.size(); ++i)
    for (size_t j = i + 1; j < kGruppo20.size(); ++j)
      for (size_t k = j + 1; k < kGruppo20.size(); ++k)
        ASSERT_GE(RigheCon(venti, {kGruppo20[i], kGruppo20[j], kGruppo20[k]}), 1);
  // The other group is the 22-position base design through its map: every
  // three of it in exactly one row.
  for (size_t i = 0; i < gruppo22.size(); ++i)
    for (size_t j = i + 1; j < gruppo22.size(); ++j)
      for (size_t k = j + 1; k < gruppo22.size(); ++k)
        ASSERT_EQ(RigheCon(ventidue, {gruppo22[i], gruppo22[j], gruppo22[k]}), 1);
  const auto& s = StringheTabella("O6N42F0G35V01");
  EXPECT_EQ(LeggiRiga(s[0]), (std::vector<int>{1, 2, 8, 9, 23, 31}));
  EXPECT_EQ(LeggiRiga(s[1]), (std::vector<int>{1, 2, 10, 33, 36, 39}));
  EXPECT_EQ(LeggiRiga(s[2]), (std::vector<int>{1, 2, 11, 25, 35, 38}));
  EXPECT_EQ(LeggiRiga(s.back()), (std::vector<int>{25, 35, 36, 37, 39, 40}));
  // The 20-position group opens and closes with its stated rows.
  EXPECT_EQ(venti[0], (std::vector<int>{3, 4, 5, 6, 13, 17}));
  EXPECT_EQ(venti[1], (std::vector<int>{3, 4, 7, 13, 24, 42}));
  EXPECT_EQ(venti[2], (std::vector<int>{3, 4, 7, 16, 22, 26}));
  EXPECT_EQ(venti.back(), (std::vector<int>{20, 22, 24, 30, 32, 42}));
}

TEST(TabATreSeTreNuove, TrentunoADueGruppi) {
  VerificaTabella({"O6N31F0G35V01", 68, "112233", O::Lessicografico, false, C::Dodici});
  const auto righe = LeggiRighe(StringheTabella("O6N31F0G35V01"));
  ASSERT_EQ(righe.size(), 68u);
  EXPECT_TRUE(SenzaRipetizioni(righe));
  Righe a, b, miste;
  for (const auto& r : righe) (r.back() <= 17 ? a : r.front() >= 18 ? b : miste).push_back(r);
  EXPECT_EQ(a.size(), 43u);
  EXPECT_EQ(b.size(), 24u);
  EXPECT_EQ(miste, (Righe{{4, 5, 9, 20, 21, 23}}));
  for (int x = 1; x <= 17; ++x)
    for (int y = x + 1; y <= 17; ++y)
      for (int z = y + 1; z <= 17; ++z)
        EXPECT_EQ(RigheCon(a, {x, y, z}) > 0, !(x == 4 && y == 5 && z == 9))
            << x << " " << y << " " << z;
  for (int x = 18; x <= 31; ++x)
    for (int y = x + 1; y <= 31; ++y)
      for (int z = y + 1; z <= 31; ++z)
        EXPECT_EQ(RigheCon(b, {x, y, z}) > 0, !(x == 20 && y == 21 && z == 23))
            << x << " " << y << " " << z;
  EXPECT_EQ(righe[0], (std::vector<int>{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(righe[1], (std::vector<int>{1, 2, 3, 6, 8, 9}));
  EXPECT_EQ(righe[2], (std::vector<int>{1, 2, 3, 10, 11, 12}));
  EXPECT_EQ(righe.back(), (std::vector<int>{22, 27, 28, 29, 30, 31}));
}

TEST(TabATreSeTreNuove, TrentaquattroADueGruppi) {
  VerificaTabella({"O6N34F0G35V01", 86, "112233", O::Libero, false, C::Dodici});
  const auto righe = LeggiRighe(StringheTabella("O6N34F0G35V01"));
  ASSERT_EQ(righe.size(), 86u);
  EXPECT_TRUE(SenzaRipetizioni(righe));
  // Rows 1 to 38 inside 1..16, in lexicographic order, every three of the
  // group in one of them; then the 18-number design from 16.
  const Righe a(righe.begin(), righe.begin() + 38);
  for (const auto& r : a) EXPECT_LE(r.back(), 16);
  for (size_t k = 38; k < righe.size(); ++k) EXPECT_GE(righe[k].front(), 17);
  EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
  for (int x = 1; x <= 16; ++x)
    for (int y = x + 1; y <= 16; ++y)
      for (int z = y + 1; z <= 16; ++z) ASSERT_GE(RigheCon(a, {x, y, z}), 1);
  EXPECT_EQ(righe[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(righe[1], (std::vector<int>{1, 2, 6, 9, 13, 14}));
  EXPECT_EQ(righe[2], (std::vector<int>{1, 2, 7, 8, 9, 10}));
  EXPECT_EQ(righe[38], (std::vector<int>{17, 18, 19, 20, 21, 22}));
  EXPECT_EQ(righe[53], (std::vector<int>{17, 20, 23, 26, 29, 32}));
  EXPECT_EQ(righe[85], (std::vector<int>{19, 22, 25, 28, 31, 34}));
}

// The 42-position group is the 20-position table through the group's
// positions in ascending order.
TEST(TabATreSeTreNuove, VentiComeGruppoDelQuarantadue) {
  const auto venti = LeggiRighe(StringheTabella("O6N20F0G33V01"));
  std::set<std::vector<int>> immagini;
  for (const auto& r : venti) {
    std::vector<int> m;
    for (int x : r) m.push_back(kGruppo20.at(static_cast<size_t>(x - 1)));
    std::sort(m.begin(), m.end());
    immagini.insert(m);
  }
  std::set<std::vector<int>> gruppo;
  for (const auto& r : LeggiRighe(StringheTabella("O6N42F0G35V01")))
    if (Dentro(r, kGruppo20)) gruppo.insert(r);
  EXPECT_EQ(immagini, gruppo);
}

// 15, third variant: the profile of the plain table, and no row needed:
// every three positions in at least two rows.
TEST(TabATreSeTreNuove, QuindiciTerzaVariante) {
  VerificaTabella({"O6N15F0G33V03", 70, "123334", O::Lessicografico, false, C::Undici});
  const auto& s = StringheTabella("O6N15F0G33V03");
  const auto righe = LeggiRighe(s);
  ASSERT_EQ(righe.size(), 70u);
  EXPECT_TRUE(SenzaRipetizioni(righe));
  EXPECT_TRUE(Copertura(righe, 15).Garanzia(3, 3, 2));
  EXPECT_EQ(s[0], "1 2 3 4 6 13");
  EXPECT_EQ(s[1], "1 2 3 5 8 9");
  EXPECT_EQ(s.back(), "8 1012131415");
}

// 16, second variant: 4 if 6, which the plain table lacks, and no row needed.
TEST(TabATreSeTreNuove, SediciSecondaVariante) {
  VerificaTabella({"O6N16F0G33V02", 69, "123334", O::Lessicografico, false, C::Undici});
  const auto righe = LeggiRighe(StringheTabella("O6N16F0G33V02"));
  EXPECT_TRUE(SenzaRipetizioni(righe));
  EXPECT_TRUE(Copertura(righe, 16).Garanzia(3, 3, 2));
  EXPECT_TRUE(Copertura(righe, 16).Garanzia(4, 6));
  EXPECT_FALSE(Copertura(LeggiRighe(StringheTabella("O6N16F0G33V01")), 16).Garanzia(4, 6));
}

// 18, second variant: the hyperovals of the affine plane of order 4 and its
// lines with 17 and 18, each of these twice and in adjacent rows.
TEST(TabATreSeTreNuove, DiciottoSecondaVariante) {
  VerificaTabella({"O6N18F0G33V02", 88, "123334", O::Lessicografico, false, C::Undici});
  const auto& s = StringheTabella("O6N18F0G33V02");
  const auto righe = LeggiRighe(s);
  ASSERT_EQ(righe.size(), 88u);
  EXPECT_EQ(s[0], "1 2 3 161718");
  EXPECT_EQ(s[1], "1 2 3 161718");
  EXPECT_EQ(s[86], "131415161718");
  EXPECT_EQ(s[87], "131415161718");
  std::vector<int> seconde;
  for (size_t k = 1; k < righe.size(); ++k)
    if (righe[k] == righe[k - 1]) seconde.push_back(static_cast<int>(k) + 1);
  EXPECT_EQ(seconde, (std::vector<int>{2,  16, 22, 26, 28, 38, 41, 44, 48, 51,
                                       56, 60, 62, 64, 72, 77, 79, 81, 86, 88}));
  // The repeated rows are those with 17 and 18; the others hold no three
  // positions of one of their four-position parts.
  std::set<std::vector<int>> rette, altre;
  for (const auto& r : righe) (r[4] == 17 && r[5] == 18 ? rette : altre).insert(r);
  EXPECT_EQ(rette.size(), 20u);
  EXPECT_EQ(altre.size(), 48u);
  for (const auto& l : rette)
    for (const auto& r : altre) EXPECT_LE(Comuni(std::vector<int>(l.begin(), l.begin() + 4), r), 2);
  // Without any one row 3 if 3 still holds: every three in two rows.
  EXPECT_TRUE(Copertura(righe, 18).Garanzia(3, 3, 2));
  std::vector<int> perIndice(19, 28);
  perIndice[0] = 0;
  perIndice[17] = perIndice[18] = 40;
  EXPECT_EQ(RighePerIndice(righe, 18), perIndice);
}

// Found tables of guarantees 4 and 5 whose given rows stand in their places: the
// first rows as written, then runs in lexicographic order.
TEST(TabATreSeTreNuove, QuattroECinqueCercateConRigheDate) {
  struct Caso {
    Attesa attesa;
    std::vector<std::vector<int>> prime;
    std::vector<int> ultima;
  };
  const Caso casi[] = {
      {{"O6N13F0G44V01", 66, "123444", O::Libero, true, C::Dodici},
       {{1, 2, 3, 4, 5, 8}, {1, 2, 3, 5, 6, 8}, {1, 2, 3, 7, 9, 12}},
       {6, 7, 8, 9, 11, 13}},
      {{"O6N11F0G55V01", 100, "123455", O::Lessicografico, true, C::Dodici},
       {{1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 11}, {1, 2, 3, 4, 6, 10}},
       {5, 7, 8, 9, 10, 11}},
      {{"O6N15F0G45V02", 68, "123344", O::Lessicografico, false, C::Dodici},
       {{1, 2, 3, 4, 6, 15}, {1, 2, 3, 5, 7, 9}, {1, 2, 3, 10, 12, 13}},
       {7, 11, 12, 13, 14, 15}},
      {{"O6N12F0G44V02", 76, "123444", O::Libero, false, C::Dodici},
       {{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 9, 12}, {1, 2, 3, 5, 6, 9}},
       {6, 8, 9, 10, 11, 12}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.attesa.codice);
    VerificaTabella(c.attesa);
    const auto righe = LeggiRighe(StringheTabella(c.attesa.codice));
    ASSERT_EQ(static_cast<int>(righe.size()), c.attesa.righe);
    EXPECT_TRUE(SenzaRipetizioni(righe));
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(c.attesa.codice)).empty());
    for (size_t k = 0; k < c.prime.size(); ++k) EXPECT_EQ(righe[k], c.prime[k]);
    EXPECT_EQ(righe.back(), c.ultima);
  }
  // 15, second variant of 4 out of 5: the profile up to ten drawn, and some
  // five with four of them in one row only.
  const auto quindici = LeggiRighe(StringheTabella("O6N15F0G45V02"));
  EXPECT_EQ(ProfiloCompleto(quindici, 15, 10), (std::vector<int>{1, 2, 3, 3, 4, 4, 4, 5, 5, 5}));
  EXPECT_TRUE(Copertura(quindici, 15).Garanzia(4, 5, 1));
  EXPECT_FALSE(Copertura(quindici, 15).Garanzia(4, 5, 2));
  EXPECT_TRUE(Lessicografica(quindici));
  // 12, second variant: every four in at least two rows.
  const auto dodici = LeggiRighe(StringheTabella("O6N12F0G44V02"));
  EXPECT_TRUE(Copertura(dodici, 12).Garanzia(4, 4, 2));
  EXPECT_TRUE(std::is_sorted(dodici.begin() + 3, dodici.end()));
  // 13: rows 4 to 66 are one lexicographic run.
  const auto tredici = LeggiRighe(StringheTabella("O6N13F0G44V01"));
  EXPECT_TRUE(std::is_sorted(tredici.begin() + 3, tredici.end()));
}

}  // namespace
}  // namespace zef::taba
