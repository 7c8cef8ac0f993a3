// The resolvable exact search under a group: what it finds must be splits serving every pair its
// multiplicity and kept by the group, and its "none" is taken as a proof, so it must say so where
// the design is known not to exist and find one where it is known to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "comune/Risolubile.h"

namespace zef::strumenti {
namespace {

struct Caso {
  std::string nome;
  int v, k, c;
  std::vector<int> lambda;
  std::vector<Azione> gruppo;
  Risolubile::Esito atteso;
};

std::vector<int> Costante(int v, int l) { return std::vector<int>(static_cast<size_t>(v * v), l); }

std::vector<int> Identita(int n) {
  std::vector<int> f;
  for (int x = 0; x < n; ++x) f.push_back(x);
  return f;
}

// AG(2,3): point 3x + y. A translation keeps every direction; the rotation (x, y) -> (y, -x)
// fixes the origin and swaps the four directions in two pairs (classes in the order x = c,
// y = c, y = x + c, y = 2x + c as the search may number them: only the orbits matter).
Azione Traslazione() {
  Azione g{{}, Identita(4)};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) g.punti.push_back(3 * ((x + 1) % 3) + y);
  return g;
}

Azione Rotazione() {
  Azione g{{}, {1, 0, 3, 2}};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) g.punti.push_back(3 * y + (3 - x) % 3);
  return g;
}

// 24 = three levels of Z8 (point 8a + x), classes moved on by x -> x + 1, {x, x + 4} served twice.
Caso Z8() {
  Caso c{"z8", 24, 4, 8, Costante(24, 1), {}, Risolubile::Esito::Nessuna};
  Azione g;
  for (int a = 0; a < 3; ++a)
    for (int x = 0; x < 8; ++x) g.punti.push_back(8 * a + (x + 1) % 8);
  for (int j = 0; j < 8; ++j) g.classi.push_back((j + 1) % 8);
  c.gruppo = {g};
  for (int a = 0; a < 3; ++a)
    for (int x = 0; x < 8; ++x)
      c.lambda[static_cast<size_t>((8 * a + x) * 24 + 8 * a + (x + 4) % 8)] = 2;
  return c;
}

// Every pair served lambda times, or from minimo up to lambda where minimo is given.
void ControllaSoluzione(const Caso& c, const std::vector<std::vector<uint64_t>>& classi,
                        const std::vector<int>& minimo = {}) {
  ASSERT_EQ(classi.size(), static_cast<size_t>(c.c));
  std::vector<int> conta(static_cast<size_t>(c.v * c.v), 0);
  for (const auto& classe : classi) {
    uint64_t unione = 0;
    for (uint64_t b : classe) {
      EXPECT_EQ(__builtin_popcountll(b), c.k);
      EXPECT_EQ(unione & b, 0u);
      unione |= b;
      for (int p = 0; p < c.v; ++p)
        for (int q = 0; q < c.v; ++q)
          if (p != q && ((b >> p) & 1) && ((b >> q) & 1)) ++conta[static_cast<size_t>(p * c.v + q)];
    }
    EXPECT_EQ(unione, (1ULL << c.v) - 1);
  }
  for (int p = 0; p < c.v; ++p)
    for (int q = 0; q < c.v; ++q)
      if (p != q) {
        const size_t i = static_cast<size_t>(p * c.v + q);
        EXPECT_LE(conta[i], c.lambda[i]) << p << " " << q;
        EXPECT_GE(conta[i], minimo.empty() ? c.lambda[i] : minimo[i]) << p << " " << q;
      }
  // kept by the group: every generator sends each class's blocks onto its image class's blocks
  for (const Azione& g : c.gruppo)
    for (int r = 0; r < c.c; ++r)
      for (uint64_t b : classi[static_cast<size_t>(r)]) {
        uint64_t m = 0;
        for (int p = 0; p < c.v; ++p)
          if ((b >> p) & 1) m |= 1ULL << g.punti[static_cast<size_t>(p)];
        const auto& immagine = classi[static_cast<size_t>(g.classi[static_cast<size_t>(r)])];
        EXPECT_NE(std::find(immagine.begin(), immagine.end(), m), immagine.end());
      }
}

TEST(Risolubile, TrovaSoloDoveIlDisegnoEsiste) {
  std::vector<int> ag = Costante(9, 1), doppio = Costante(6, 2);
  const std::vector<Caso> casi = {
      {"AG(2,3)", 9, 3, 4, ag, {}, Risolubile::Esito::Trovata},
      {"AG(2,3) under translation", 9, 3, 4, ag, {Traslazione()}, Risolubile::Esito::Trovata},
      {"AG(2,3) under rotation", 9, 3, 4, ag, {Rotazione()}, Risolubile::Esito::Trovata},
      {"AG(2,3) under both", 9, 3, 4, ag, {Traslazione(), Rotazione()}, Risolubile::Esito::Trovata},
      // 1-factorization of K6 in five classes, and K6 under the 5-cycle fixing one point
      {"K6", 6, 2, 5, Costante(6, 1), {}, Risolubile::Esito::Trovata},
      {"K6 under Z5",
       6,
       2,
       5,
       Costante(6, 1),
       {{{1, 2, 3, 4, 0, 5}, {1, 2, 3, 4, 0}}},
       Risolubile::Esito::Trovata},
      // the only 2-(6,3,2) design holds no triple with its complement, so it is not resolvable
      {"2-(6,3,2)", 6, 3, 5, doppio, {}, Risolubile::Esito::Nessuna},
      Z8(),
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // the shuffled order too, where the whole search is quick
    for (unsigned seme : c.v < 20 ? std::vector<unsigned>{0, 7} : std::vector<unsigned>{0}) {
      Risolubile r(c.v, c.k, c.c, c.lambda, c.gruppo, seme);
      ASSERT_EQ(r.Errore(), "");
      ASSERT_EQ(r.Cerca(600), c.atteso);
      if (c.atteso == Risolubile::Esito::Trovata) ControllaSoluzione(c, r.Classi());
    }
  }
}

// Groups turned down before the search must be ones nothing can be kept by, and the others must
// still be searched: an involution keeping every class without fixed points is fine for blocks of
// two, which can be its own 2-cycles, but not for blocks of five.
TEST(Risolubile, EscludeSoloGruppiSenzaSoluzione) {
  Caso z8 = Z8();
  Caso z8dispari = z8;  // {x, x + 4} doubled on the first level only, {x, x + 1} there instead
  z8dispari.nome = "z8 with {x, x + 4} served once on two levels";
  for (int a = 1; a < 3; ++a)
    for (int x = 0; x < 8; ++x)
      z8dispari.lambda[static_cast<size_t>((8 * a + x) * 24 + 8 * a + (x + 4) % 8)] = 1;
  for (int x = 0; x < 8; ++x) {
    const int p = x, q = (x + 1) % 8;
    z8dispari.lambda[static_cast<size_t>(p * 24 + q)] =
        z8dispari.lambda[static_cast<size_t>(q * 24 + p)] = 2;
  }
  const std::vector<int> coppie10{1, 0, 3, 2, 5, 4, 7, 6, 9, 8};
  struct Attesa {
    Caso caso;
    bool esclusa;
  };
  const std::vector<Attesa> casi = {
      {{"K4 under (12)(34) keeping every class",
        4,
        2,
        3,
        Costante(4, 1),
        {{{1, 0, 3, 2}, Identita(3)}},
        Risolubile::Esito::Trovata},
       false},
      {{"halves of 10 under five 2-cycles keeping every class",
        10,
        5,
        9,
        Costante(10, 4),
        {{coppie10, Identita(9)}},
        Risolubile::Esito::Nessuna},
       true},
      // 1 is fixed with a 3-cycle and a 2-cycle, so the block {1, x} of a class kept has no x
      {{"K6 under (234)(56) keeping every class",
        6,
        2,
        5,
        Costante(6, 1),
        {{{0, 2, 3, 1, 5, 4}, Identita(5)}},
        Risolubile::Esito::Nessuna},
       true},
      // x -> x + 4 swaps classes two by two and keeps {x, x + 4}: served an even number of times
      {z8dispari, true},
      {z8, false},
  };
  for (const Attesa& a : casi) {
    const Caso& c = a.caso;
    SCOPED_TRACE(c.nome);
    Risolubile r(c.v, c.k, c.c, c.lambda, c.gruppo, 0);
    ASSERT_EQ(r.Errore(), "");
    EXPECT_EQ(r.Esclusa() != "", a.esclusa) << r.Esclusa();
    if (!a.esclusa && c.v > 20) continue;  // searched to the end in the test above
    EXPECT_EQ(r.Cerca(60), c.atteso);
    if (a.esclusa) {
      EXPECT_EQ(r.Nodi(), 0);
    }
    if (c.atteso == Risolubile::Esito::Trovata) ControllaSoluzione(c, r.Classi());
  }
}

// Pairs another row may serve get a least below their multiplicity: the search must then take
// any count in the range, and never one below it. Five splits of six into triples cannot serve
// every pair twice (above) but can serve each one to three times; four splits serving the pairs
// of {1, 2, 3} and of {4, 5, 6} twice and every pair at most twice cannot be: one keeps both
// triples, and the three others then leave some pair across out.
TEST(Risolubile, MolteplicitaTraMinimoEMassimo) {
  std::vector<int> dueTriple = Costante(6, 1);
  for (int p = 0; p < 6; ++p)
    for (int q = 0; q < 6; ++q)
      if (p != q && p / 3 == q / 3) dueTriple[static_cast<size_t>(p * 6 + q)] = 2;
  struct Intervallo {
    Caso caso;
    std::vector<int> minimo;
  };
  const std::vector<Intervallo> casi = {
      {{"K6 one to three times", 6, 3, 5, Costante(6, 3), {}, Risolubile::Esito::Trovata},
       Costante(6, 1)},
      {{"the two triples twice at least", 6, 3, 4, Costante(6, 2), {}, Risolubile::Esito::Nessuna},
       dueTriple},
  };
  for (const Intervallo& a : casi) {
    const Caso& c = a.caso;
    SCOPED_TRACE(c.nome);
    for (unsigned seme : {0u, 7u}) {
      SCOPED_TRACE(testing::Message() << "seme=" << seme);
      Risolubile r(c.v, c.k, c.c, c.lambda, c.gruppo, seme, a.minimo);
      ASSERT_EQ(r.Errore(), "");
      ASSERT_EQ(r.Cerca(60), c.atteso);
      if (c.atteso == Risolubile::Esito::Trovata) ControllaSoluzione(c, r.Classi(), a.minimo);
    }
  }
}

TEST(Risolubile, RifiutaDatiIncoerenti) {
  Caso z8 = Z8();
  std::vector<int> storta = z8.lambda;
  storta[static_cast<size_t>(0 * 24 + 4)] = storta[static_cast<size_t>(4 * 24 + 0)] =
      1;  // totals differ
  std::vector<int> nonInvariante =
      z8.lambda;  // one doubled pair moved: same totals, no longer kept by x -> x + 1
  nonInvariante[static_cast<size_t>(0 * 24 + 4)] = nonInvariante[static_cast<size_t>(4 * 24 + 0)] =
      1;
  nonInvariante[static_cast<size_t>(0 * 24 + 1)] = nonInvariante[static_cast<size_t>(1 * 24 + 0)] =
      2;
  Azione corta = z8.gruppo[0];
  corta.classi.pop_back();
  Azione doppia = z8.gruppo[0];
  doppia.punti[1] = doppia.punti[0];
  struct Rifiuto {
    std::string nome;
    std::vector<int> lambda;
    std::vector<Azione> gruppo;
    std::vector<int> minimo;
  };
  std::vector<int> minimoOltre = Costante(24, 1);  // above the doubled pairs' multiplicity too
  minimoOltre[static_cast<size_t>(0 * 24 + 4)] = minimoOltre[static_cast<size_t>(4 * 24 + 0)] = 3;
  const std::vector<Rifiuto> casi = {
      {"totals", storta, z8.gruppo, {}},
      {"not invariant", nonInvariante, z8.gruppo, {}},
      {"class map too short", z8.lambda, {corta}, {}},
      {"not a permutation", z8.lambda, {doppia}, {}},
      {"least above the multiplicity", z8.lambda, z8.gruppo, minimoOltre},
  };
  for (const Rifiuto& c : casi) {
    SCOPED_TRACE(c.nome);
    Risolubile r(24, 4, 8, c.lambda, c.gruppo, 0, c.minimo);
    EXPECT_NE(r.Errore(), "");
  }
}

}  // namespace
}  // namespace zef::strumenti
