// The table search's annealing: every move's delta, and the list of uncovered sets after it, must
// be those a recount gives; the quick weighing by g-sets must also keep the list in the same order
// as the general one, so that a stored seed finds the same rows whichever is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "comune/Ricottura.h"

namespace zef::strumenti {
namespace {

std::set<int> Scoperti(const Problema& p, const std::vector<Maschera>& righe) {
  std::set<int> out;
  for (const Garanzia& gar : p.garanzie)
    for (int t = gar.inizio; t < gar.fine; ++t) {
      bool coperto = false;
      for (Maschera r : righe)
        coperto = coperto || Conta(r & p.bersagli[static_cast<size_t>(t)]) >= gar.g;
      if (!coperto) out.insert(t);
    }
  return out;
}

Problema ProblemaDi(int n, int k, int g, int h, int b) {
  Problema p;
  p.n = n, p.k = k, p.g = g, p.h = h, p.b = b;
  Sottoinsiemi(p);
  return p;
}

std::vector<Maschera> Maschere(const std::vector<Riga>& righe) {
  std::vector<Maschera> out;
  for (const Riga& r : righe) {
    Maschera m = 0;
    for (int x : r) m |= Maschera(1) << x;
    out.push_back(m);
  }
  return out;
}

// Random moves of the base rows: each one's delta and the list of uncovered sets after it must be
// those a recount of the developed rows gives (of the sets listed counts).
template <typename F>
void MosseComeRiconteggio(Ricottura& s, std::mt19937_64& rng, int passi, F listati) {
  const Problema& p = s.p;
  for (int passo = 0; passo < passi; ++passo) {
    const int r = static_cast<int>(rng() % s.righe.size());
    const Riga& riga = s.righe[static_cast<size_t>(r)];
    const int x = riga[rng() % riga.size()];
    const int y = static_cast<int>(rng() % static_cast<unsigned>(p.n)) + 1;
    if (std::find(riga.begin(), riga.end(), y) != riga.end()) continue;
    const long long d = s.Delta(r, x, y);
    const size_t prima = s.scoperti.size();
    s.Scambia(r, x, y);
    ASSERT_EQ(static_cast<long>(s.scoperti.size()) - static_cast<long>(prima), d);
    std::set<int> attesi;
    for (int t : Scoperti(p, s.sviluppate))
      if (listati(t)) attesi.insert(t);
    ASSERT_EQ(std::set<int>(s.scoperti.begin(), s.scoperti.end()), attesi);
  }
}

struct Caso {
  int n, k, g, h, b;
  std::vector<std::pair<int, int>> altre, parti;
};

TEST(Ricottura, OgniMossaComeUnRiconteggio) {
  const Caso casi[] = {
      {13, 6, 3, 6, 6, {}, {}},                       // weighed by g-sets
      {12, 5, 2, 5, 5, {}, {}},                       // the same with pairs
      {12, 6, 3, 3, 9, {}, {}},                       // g = h: the general weighing
      {13, 6, 3, 4, 6, {}, {}},                       // one outside: ranked as walked
      {14, 6, 4, 6, 10, {}, {}},                      // two outside: the same
      {12, 6, 3, 4, 5, {{4, 6}}, {}},                 // two guarantees
      {13, 6, 3, 3, 8, {{3, 4}}, {{1, 6}, {7, 13}}},  // groups whose rows cross
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h);
    Problema p;
    p.n = c.n, p.k = c.k, p.g = c.g, p.h = c.h, p.b = c.b, p.altre = c.altre, p.parti = c.parti;
    Sottoinsiemi(p);
    std::mt19937_64 rng(7);
    Ricottura veloce(p), generale(p);
    veloce.Completa(rng);
    generale.righe = veloce.righe;
    veloce.Inizia();
    generale.Inizia();
    generale.pesi.assign(p.bersagli.size(), 1);  // weights of one: the same deltas, the general way
    for (int passo = 0; passo < 300; ++passo) {
      const int r = static_cast<int>(rng() % static_cast<unsigned>(p.b));
      const Riga& riga = veloce.righe[static_cast<size_t>(r)];
      const int x = riga[rng() % riga.size()];
      const int y = static_cast<int>(rng() % static_cast<unsigned>(p.n)) + 1;
      if (std::find(riga.begin(), riga.end(), y) != riga.end()) continue;
      const long long d = veloce.Delta(r, x, y);
      ASSERT_EQ(d, generale.Delta(r, x, y));
      const size_t prima = veloce.scoperti.size();
      veloce.Scambia(r, x, y);
      generale.Scambia(r, x, y);
      ASSERT_EQ(static_cast<long>(veloce.scoperti.size()) - static_cast<long>(prima), d);
      ASSERT_EQ(veloce.scoperti, generale.scoperti);
      const std::set<int> attesi = Scoperti(p, veloce.sviluppate);
      ASSERT_EQ(std::set<int>(veloce.scoperti.begin(), veloce.scoperti.end()), attesi);
    }
  }
}

// A group given as a permutation (two runs of 4, a cycle of 2 and two fixed positions): the rows
// are the orbits of the base rows, every move's delta is what a recount of them gives, the sets
// inside the exempt range never count as uncovered, and a permutation whose order does not divide
// the one given is refused.
TEST(Ricottura, GruppoDiCorseEInsiemiEsenti) {
  Problema p;
  p.n = 12, p.k = 4, p.g = 2, p.h = 2, p.b = 12;
  Sottoinsiemi(p);
  const std::vector<int> immagine = {0, 2, 3, 4, 1, 6, 7, 8, 5, 10, 9, 11, 12};
  Ricottura s(p);
  EXPECT_FALSE(s.Generatore(immagine, 3));
  ASSERT_TRUE(s.Generatore(immagine, 4));
  EXPECT_EQ(s.orbita, 4);
  for (int x = 1; x <= p.n; ++x)
    for (int e = 0; e < 4; ++e) EXPECT_EQ(s.Indietro(s.Sposta(x, e), e), x);
  EXPECT_EQ(s.Sposta(3, 2), 1);
  EXPECT_EQ(s.Sposta(9, 1), 10);
  EXPECT_EQ(s.Sposta(11, 3), 11);
  s.esentiDa = 9, s.esentiA = 12;
  std::mt19937_64 rng(5);
  s.Completa(rng);
  s.Inizia();
  ASSERT_EQ(s.righe.size(), 3u);
  MosseComeRiconteggio(s, rng, 300, [&](int t) {
    return (p.bersagli[static_cast<size_t>(t)] & ((Maschera(1) << 9) - 1)) != 0;  // one below 9
  });
  for (size_t r = 0; r < s.righe.size(); ++r)
    for (int e = 0; e < 4; ++e) {
      Maschera m = 0;
      for (int x : s.righe[r]) m |= Maschera(1) << s.Sposta(x, e);
      EXPECT_EQ(s.sviluppate[r * 4 + static_cast<size_t>(e)], m);
    }
}

// Rows of their own beside the orbits: the nine points of the affine plane of order three in three
// runs of 3, whose twelve lines are three orbits of the shift and the three runs, which the shift
// fixes, so only free rows can hold them. Every move of an orbit or a free row weighs what a
// recount gives; the search closes at 12 and gives each free row once; a set only a free row holds
// makes that row needed.
TEST(Ricottura, RigheLibere) {
  Problema p;
  p.n = 9, p.k = 3, p.g = 2, p.h = 2, p.b = 12;
  Sottoinsiemi(p);
  const std::vector<int> immagine = {0, 2, 3, 1, 5, 6, 4, 8, 9, 7};
  for (unsigned seme = 1; seme <= 3; ++seme) {
    SCOPED_TRACE(seme);
    Ricottura s(p);
    ASSERT_TRUE(s.Generatore(immagine, 3));
    s.libere = 3;
    EXPECT_EQ(s.Orbite(), 3);
    std::mt19937_64 rng(seme);
    s.Completa(rng);
    s.Inizia();
    ASSERT_EQ(s.righe.size(), 6u);
    MosseComeRiconteggio(s, rng, 200, [](int) { return true; });
    Ricuoci(s, rng, 200000, 0.3, 0, false);
    ASSERT_TRUE(s.scoperti.empty());
    std::vector<Riga> righe = s.Sviluppate(s.righe);
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_TRUE(Scoperti(p, Maschere(righe)).empty());
    std::sort(righe.begin(), righe.end());
    EXPECT_EQ(std::unique(righe.begin(), righe.end()), righe.end());
    // twelve lines hold each pair once: every row is needed, the free ones too
    const std::vector<bool> necessarie = s.Necessarie();
    EXPECT_EQ(necessarie, std::vector<bool>(12, true));
  }
}

// Back to the best rows after a given count of steps without a gain: with a count of zero every
// step that gains nothing is undone, so the run ends on its best rows; the default keeps the old
// interval, so a stored seed gives the same rows.
TEST(Ricottura, RipristinoDelleMiglioriRighe) {
  Problema p;
  p.n = 13, p.k = 6, p.g = 4, p.h = 6, p.b = 6;  // far too few rows: never closes
  Sottoinsiemi(p);
  auto Corsa = [](long long ripristino, bool passaIlValore, Ricottura& s) {
    std::mt19937_64 rng(3);
    s.Completa(rng);
    s.Inizia();
    return passaIlValore ? Ricuoci(s, rng, 5000, 50.0, 0, false, -1, 0, true, ripristino)
                         : Ricuoci(s, rng, 5000, 50.0, 0, false, -1, 0, true);
  };
  Ricottura subito(p), lasciata(p), predefinita(p);
  const EsitoRicottura e = Corsa(0, true, subito);
  EXPECT_EQ(subito.scoperti.size(), e.migliore);
  EXPECT_EQ(subito.righe, e.righeMigliori);
  // at this temperature a run left to wander ends above its best
  const EsitoRicottura l = Corsa(20000000LL, true, lasciata);
  EXPECT_GT(lasciata.scoperti.size(), l.migliore);
  const EsitoRicottura d = Corsa(0, false, predefinita);
  EXPECT_EQ(predefinita.righe, lasciata.righe);
  EXPECT_EQ(d.righeMigliori, l.righeMigliori);
}

// Keeping each position's count of rows: the starting rows are evened out, every move (a single
// one or one paired with its swap back in another row) leaves the counts in range and the list of
// uncovered sets as a recount gives it, and the search still closes the projective plane of order
// three (13 rows of four on 13 positions, every position in exactly four). Weighted runs after
// the evening out too: it moves by g-sets, which leave the counts the weights read out of date;
// the best rows a run reports must leave as many sets uncovered as it says.
TEST(Ricottura, GradiTenuti) {
  struct CasoGradi {
    int n, k, g, h, b;
    bool pesata, chiude;  // chiude: must close
  };
  const CasoGradi casi[] = {{13, 4, 2, 2, 13, false, true},  {12, 5, 2, 2, 9, false, false},
                            {21, 5, 2, 2, 23, false, false}, {12, 5, 3, 4, 12, true, false},
                            {14, 5, 4, 5, 20, true, false},  {12, 5, 4, 5, 30, true, false}};
  for (const CasoGradi& c : casi) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h << " " << c.b);
    Problema p;
    p.n = c.n, p.k = c.k, p.g = c.g, p.h = c.h, p.b = c.b;
    Sottoinsiemi(p);
    std::mt19937_64 rng(5);
    Ricottura s(p);
    s.Completa(rng);
    s.Inizia();
    s.gradoBasso = c.b * c.k / c.n;
    ASSERT_TRUE(s.Equilibra());
    auto Controlla = [&](const char* dove) {
      SCOPED_TRACE(dove);
      std::vector<int> gradi(static_cast<size_t>(p.n + 1), 0);
      std::vector<Maschera> righe;
      for (const Riga& r : s.righe) {
        Maschera m = 0;
        for (int x : r) ++gradi[static_cast<size_t>(x)], m |= Maschera(1) << x;
        ASSERT_EQ(Conta(m), p.k);
        righe.push_back(m);
      }
      ASSERT_EQ(righe, s.sviluppate);
      for (int x = 1; x <= p.n; ++x) {
        ASSERT_EQ(gradi[static_cast<size_t>(x)], s.gradi[static_cast<size_t>(x)]);
        ASSERT_GE(gradi[static_cast<size_t>(x)], s.gradoBasso);
        ASSERT_LE(gradi[static_cast<size_t>(x)], s.gradoBasso + 1);
      }
      ASSERT_EQ(std::set<int>(s.scoperti.begin(), s.scoperti.end()), Scoperti(p, s.sviluppate));
    };
    Controlla("equilibrate");
    // runs short enough to stop in between as well as to the end
    for (int corsa = 0; corsa < 20 && !s.scoperti.empty(); ++corsa) {
      const EsitoRicottura e = Ricuoci(s, rng, 20000, 0.5, 0, false, 0.05, 20000, c.pesata);
      Controlla("dopo una corsa");
      ASSERT_EQ(Scoperti(p, Maschere(e.righeMigliori)).size(), e.migliore);
    }
    if (c.chiude) {
      EXPECT_TRUE(s.scoperti.empty());
    }
  }
}

// Rows in classes that split 1..9, each with one more position of its own, and the row of those
// four fixed: every move keeps each class a split and its own position in place, the list of
// uncovered pairs stays as a recount gives it, and the search closes the projective plane of order
// three from the affine one's classes. A start whose class misses or repeats a position is refused.
TEST(Ricottura, ClassiTenute) {
  Problema p;
  p.n = 13, p.k = 4, p.g = 2, p.h = 2, p.b = 13;
  Sottoinsiemi(p);
  auto Partenza = [](int scambiata) {
    std::vector<Riga> righe{{10, 11, 12, 13}};
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < 3; ++i) righe.push_back({10 + c, 3 * i + 1, 3 * i + 2, 3 * i + 3});
    if (scambiata) righe[2][1] = scambiata;  // class 0 then holds that position twice and 4 never
    return righe;
  };
  const struct {
    int scambiata;
    bool divise;
  } partenze[] = {{0, true}, {1, false}, {9, false}};
  for (const auto& c : partenze) {
    SCOPED_TRACE(c.scambiata);
    Ricottura s(p);
    s.righe = Partenza(c.scambiata);
    s.fisse = 1;
    s.classe = {-1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    s.classeDa = 1, s.classeA = 9;
    EXPECT_EQ(s.ClassiDivise(), c.divise);
  }
  Ricottura s(p);
  s.righe = Partenza(0);
  s.fisse = 1;
  s.classe = {-1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  s.classeDa = 1, s.classeA = 9;
  s.Inizia();
  std::mt19937_64 rng(11);
  for (int corsa = 0; corsa < 50 && !s.scoperti.empty(); ++corsa) {
    Ricuoci(s, rng, 2000, 0.5, 0, false, 0.05, 2000);
    ASSERT_TRUE(s.ClassiDivise());
    for (size_t r = 1; r < s.righe.size(); ++r) {
      const Riga& riga = s.righe[r];
      ASSERT_EQ(std::count(riga.begin(), riga.end(), 10 + s.classe[r]), 1);
    }
    ASSERT_EQ(std::set<int>(s.scoperti.begin(), s.scoperti.end()), Scoperti(p, s.sviluppate));
  }
  EXPECT_TRUE(s.scoperti.empty());
}

// Each new best either search keeps is handed on as it comes, fewer sets each time, the last one
// the best it reports, so a run stopped early can have written it out.
TEST(Ricottura, OgniNuovaMiglioreConsegnata) {
  const Problema p = ProblemaDi(13, 6, 4, 6, 6);  // too few rows: a run of new bests, no cover
  for (const bool tabu : {false, true}) {
    SCOPED_TRACE(tabu);
    Ricottura s(p);
    std::mt19937_64 rng(3);
    s.Completa(rng);
    s.Inizia();
    std::vector<size_t> conte;
    std::vector<Riga> ultime;
    s.allaMigliore = [&](size_t scoperti, const std::vector<Riga>& righe) {
      conte.push_back(scoperti);
      ultime = righe;
    };
    const EsitoRicottura e =
        tabu ? Tabu(s, rng, 3000, 0, false, 2) : Ricuoci(s, rng, 3000, 0.5, 0, false, -1, 0, true);
    ASSERT_GE(conte.size(), 2u);
    EXPECT_TRUE(std::is_sorted(conte.rbegin(), conte.rend()));
    EXPECT_EQ(std::adjacent_find(conte.begin(), conte.end()), conte.end());
    EXPECT_EQ(conte.back(), e.migliore);
    EXPECT_EQ(ultime, e.righeMigliori);
    EXPECT_EQ(Scoperti(p, Maschere(ultime)).size(), e.migliore);
  }
}

// The tabu search's split of a move (what x's leaving loses whatever comes in, then per y what a
// look at the uncovered sets gains) must weigh every move as the general delta does, with weights
// and with each set at one, as the rows move; the losses it keeps from move to move must be those
// summed afresh, also as uncovered sets gain weight, after the weights halve and after a restart.
TEST(Ricottura, PerditeDiviseComeIlDelta) {
  const Caso casi[] = {{12, 6, 3, 4, 6, {}, {}},
                       {12, 6, 3, 3, 9, {}, {}},
                       {13, 6, 4, 6, 8, {}, {}},
                       {12, 5, 2, 2, 7, {}, {}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h);
    const Problema p = ProblemaDi(c.n, c.k, c.g, c.h, c.b);
    std::mt19937_64 rng(9);
    Ricottura s(p);
    s.Completa(rng);
    s.pesi.resize(p.bersagli.size());
    for (long long& w : s.pesi) w = 1 + static_cast<long long>(rng() % 5);
    s.tieniPerdite = true;
    s.Inizia();
    ASSERT_TRUE(s.PerditeDivise());
    std::vector<long long> perZ, perZConta;
    for (int passo = 0; passo < 300; ++passo) {
      if (passo % 7 == 0)
        for (int t : s.scoperti) ++s.pesi[static_cast<size_t>(t)];
      if (passo == 150) {
        for (long long& w : s.pesi) w = (w + 1) / 2;
        s.DimenticaPerdite();
      }
      if (passo == 220) s.Inizia();
      const int r = static_cast<int>(rng() % static_cast<unsigned>(p.b));
      const Riga& riga = s.righe[static_cast<size_t>(r)];
      const int x = riga[rng() % riga.size()];
      // the kept losses of a few rows, read before and after moves elsewhere
      for (int q = 0; q < p.b; q += 3)
        for (int z : s.righe[static_cast<size_t>(q)]) {
          long long perdita = 0, conta = 0, tenuta = 0, tenutaConta = 0;
          const long long *zTenute = nullptr, *zContaTenute = nullptr;
          s.Perdite(q, z, perdita, perZ, conta, perZConta);
          s.PerditeTenute(q, z, tenuta, zTenute, tenutaConta, zContaTenute);
          ASSERT_EQ(tenuta, perdita);
          ASSERT_EQ(tenutaConta, conta);
          ASSERT_TRUE(std::equal(perZ.begin(), perZ.end(), zTenute));
          ASSERT_TRUE(std::equal(perZConta.begin(), perZConta.end(), zContaTenute));
        }
      const int y = static_cast<int>(rng() % static_cast<unsigned>(p.n)) + 1;
      if (std::find(riga.begin(), riga.end(), y) != riga.end()) continue;
      long long perdita = 0, conta = 0;
      s.Perdite(r, x, perdita, perZ, conta, perZConta);
      ASSERT_EQ(perdita - perZ[static_cast<size_t>(y)] - s.Guadagno(r, x, y, true),
                s.DeltaUna(r, x, y));
      const size_t prima = s.scoperti.size();
      const long long d = conta - perZConta[static_cast<size_t>(y)] - s.Guadagno(r, x, y, false);
      s.Scambia(r, x, y);
      ASSERT_EQ(static_cast<long long>(s.scoperti.size()) - static_cast<long long>(prima), d);
    }
  }
}

// The tabu search: short runs in turn, each leaving the list of uncovered sets as a recount gives
// it and its best rows leaving as many uncovered as it says; the fixed rows never move; it closes
// the projective plane of order three from random rows (with one line fixed), and the 3 if 4 rows
// of six on 13 positions at their 9. A group, classes or held counts of positions are not its
// moves: it returns at once with the rows untouched.
TEST(Ricottura, TabuChiudeETieneLeFisse) {
  const struct {
    int n, k, g, h, b;
    std::vector<Riga> fisse;
  } casi[] = {{13, 4, 2, 2, 13, {{1, 2, 3, 4}}}, {13, 6, 3, 4, 9, {}}};
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h);
    const Problema p = ProblemaDi(c.n, c.k, c.g, c.h, c.b);
    Ricottura s(p);
    s.righe = c.fisse;
    s.fisse = static_cast<int>(c.fisse.size());
    std::mt19937_64 rng(5);
    s.Completa(rng);
    s.Inizia();
    for (int corsa = 0; corsa < 40 && !s.scoperti.empty(); ++corsa) {
      const EsitoRicottura e = Tabu(s, rng, 500, 0, false, 2);
      ASSERT_EQ(std::set<int>(s.scoperti.begin(), s.scoperti.end()), Scoperti(p, s.sviluppate));
      ASSERT_EQ(Scoperti(p, Maschere(e.righeMigliori)).size(), e.migliore);
      for (size_t r = 0; r < c.fisse.size(); ++r) ASSERT_EQ(s.righe[r], c.fisse[r]);
    }
    EXPECT_TRUE(s.scoperti.empty());
  }
  const Problema p = ProblemaDi(12, 3, 2, 2, 8);
  Ricottura s(p);
  s.m = 3, s.orbita = 4;
  std::mt19937_64 rng(1);
  s.Completa(rng);
  s.Inizia();
  const std::vector<Riga> prima = s.righe;
  const EsitoRicottura e = Tabu(s, rng, 1000, 0, false, 2);
  EXPECT_EQ(e.passi, 0);
  EXPECT_EQ(s.righe, prima);
}

}  // namespace
}  // namespace zef::strumenti
