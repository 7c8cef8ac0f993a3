// The SAT repair of near misses: its clauses must say exactly "at most q new rows serving every
// set left", a refusal must never hide a table, and it must close a near miss that no swap of two
// rows closes. The solver here is a plain exact DPLL, so the tests need no outside program.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "comune/RiparaSat.h"
#include "comune/Scambio.h"

namespace zef::strumenti {
namespace {

int Dpll(const std::vector<std::vector<int>>& clausole, int variabili, std::vector<bool>& modello) {
  std::vector<int> val(static_cast<size_t>(variabili) + 1, 0);
  std::function<bool()> cerca = [&]() -> bool {
    std::vector<int> fissate;
    auto annulla = [&] {
      for (int v : fissate) val[static_cast<size_t>(v)] = 0;
    };
    for (bool cambiato = true; cambiato;) {
      cambiato = false;
      for (const auto& c : clausole) {
        int libere = 0, ultima = 0;
        bool vera = false;
        for (int x : c) {
          const int v = val[static_cast<size_t>(std::abs(x))];
          if (v == 0)
            ++libere, ultima = x;
          else if ((v > 0) == (x > 0))
            vera = true;
        }
        if (vera) continue;
        if (libere == 0) {
          annulla();
          return false;
        }
        if (libere == 1) {
          val[static_cast<size_t>(std::abs(ultima))] = ultima > 0 ? 1 : -1;
          fissate.push_back(std::abs(ultima));
          cambiato = true;
        }
      }
    }
    int scelta = 0;
    for (int v = 1; v <= variabili && !scelta; ++v)
      if (!val[static_cast<size_t>(v)]) scelta = v;
    if (!scelta) return true;
    for (int s : {-1, 1}) {
      val[static_cast<size_t>(scelta)] = s;
      if (cerca()) return true;
    }
    val[static_cast<size_t>(scelta)] = 0;
    annulla();
    return false;
  };
  if (!cerca()) return 20;
  modello.assign(static_cast<size_t>(variabili) + 1, false);
  for (int v = 1; v <= variabili; ++v)
    modello[static_cast<size_t>(v)] = val[static_cast<size_t>(v)] > 0;
  return 10;
}

const Solutore kDpll = [](const Problema01& p, uint64_t, double, std::vector<bool>& m) {
  int variabili = 0;
  const auto clausole = Cnf(p, variabili);
  return Dpll(clausole, variabili, m);
};

Riga64 Di(std::initializer_list<int> xs) {
  Riga64 m = 0;
  for (int x : xs) m |= Riga64(1) << x;
  return m;
}

TEST(RiparaSat, AlPiuAmmetteEsattamenteLeScelteDiAlPiuTVeri) {
  const std::vector<int> letterali{1, 2, 3, 4, 5};
  for (int t : {0, 1, 2, 4}) {
    for (int scelta = 0; scelta < 32; ++scelta) {
      int variabili = 5;
      std::vector<std::vector<int>> clausole;
      AlPiu(letterali, t, variabili, clausole);
      for (int i = 0; i < 5; ++i) clausole.push_back({(scelta >> i) & 1 ? i + 1 : -(i + 1)});
      std::vector<bool> modello;
      EXPECT_EQ(Dpll(clausole, variabili, modello) == 10, __builtin_popcount(scelta) <= t)
          << "t " << t << " scelta " << scelta;
    }
  }
}

TEST(RiparaSat, IncontratiDaOgniInsiemeConAlmenoGPosizioniNellaRiga) {
  struct Caso {
    int n, k, g, h;
  };
  for (const Caso& c : {Caso{7, 3, 2, 2}, Caso{7, 3, 2, 3}, Caso{9, 4, 3, 5}, Caso{6, 3, 3, 3}}) {
    PerOgniSottoinsieme(c.n, c.k, [&](const std::vector<int>& riga) {
      Riga64 r = 0;
      for (int x : riga) r |= Riga64(1) << x;
      std::vector<Riga64> attesi, dati;
      PerOgniSottoinsieme(c.n, c.h, [&](const std::vector<int>& s) {
        Riga64 m = 0;
        for (int x : s) m |= Riga64(1) << x;
        if (__builtin_popcountll(m & r) >= c.g) attesi.push_back(m);
      });
      Incontrati(r, c.n, c.g, c.h, [&](Riga64 m) { dati.push_back(m); });
      std::sort(dati.begin(), dati.end());
      std::sort(attesi.begin(), attesi.end());
      EXPECT_EQ(dati, attesi) << c.n << " " << c.k << " " << c.g << " " << c.h;
    });
  }
}

TEST(RiparaSat, ChiudeUnaQuasiTabellaCheNessunoScambioDiDueRigheChiude) {
  // four lines of the Fano plane and three other triples: pairs {3,4}, {3,5}, {3,6} are left out
  const std::vector<Riga64> inizio{Di({4, 5, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({1, 3, 7}),
                                   Di({1, 2, 3}), Di({1, 3, 4}), Di({2, 4, 5})};
  const std::vector<Requisito> coppie{{2, 2}};
  ASSERT_EQ(NonServiti(inizio, 7, coppie).size(), 3u);
  {
    // the exact swap of ripararidotti refuses every choice of two rows
    std::vector<int> tutte{1, 2, 3, 4, 5, 6, 7};
    std::vector<Maschera> bersagli;
    SottoinsiemiDi(tutte, 2, bersagli);
    Scambio sc(7, 3, 2, bersagli, 1000000);
    for (size_t a = 0; a < inizio.size(); ++a)
      for (size_t b = a + 1; b < inizio.size(); ++b) {
        std::vector<int> da;
        for (size_t t = 0; t < bersagli.size(); ++t) {
          bool servito = false;
          for (size_t i = 0; i < inizio.size(); ++i)
            servito =
                servito || (i != a && i != b && Conta(Maschera(inizio[i]) & bersagli[t]) >= 2);
          if (!servito) da.push_back(static_cast<int>(t));
        }
        bool deciso = false;
        EXPECT_TRUE(sc.Cerca(da, 2, deciso).empty());
        EXPECT_TRUE(deciso);
      }
  }
  // the ways of choosing the rows taken out: in turn, in turn with the scarce ones, from the holes
  for (int modi = 0; modi < 3; ++modi) {
    OpzioniRiparazione o;
    o.liberate = o.liberateMax = 3;
    o.giri = 300;
    o.seme = 5;
    o.scarse = modi == 1;
    o.buchi = modi == 2;
    const EsitoRiparazione e = Ripara(7, 3, coppie, inizio, o, kDpll);
    ASSERT_TRUE(e.trovata) << modi;
    EXPECT_GT(e.rifiutati, 0);  // neighbourhoods without the three other triples were refused first
    EXPECT_EQ(e.righe.size(), 7u);
    EXPECT_TRUE(NonServiti(e.righe, 7, coppie).empty());
    int tenute = 0;
    for (Riga64 r : e.righe) {
      EXPECT_EQ(__builtin_popcountll(r), 3);
      tenute += std::count(inizio.begin(), inizio.end(), r) > 0;
    }
    EXPECT_GE(tenute, 4);
  }
}

TEST(RiparaSat, LeRigheFisseRestanoInTestaAOgniGiro) {
  // the near miss above: four Fano lines kept, the repair finds the other three; keeping two
  // triples that share the pair {1,3} leaves no table of seven, and those two never move
  const std::vector<Requisito> coppie{{2, 2}};
  struct Caso {
    std::vector<Riga64> inizio;
    int fisse;
    bool trovata;
  };
  const std::vector<Caso> casi{
      {{Di({4, 5, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({1, 3, 7}), Di({1, 2, 3}), Di({1, 3, 4}),
        Di({2, 4, 5})},
       4,
       true},
      {{Di({1, 2, 3}), Di({1, 3, 4}), Di({4, 5, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({1, 3, 7}),
        Di({2, 4, 5})},
       2,
       false},
  };
  for (size_t i = 0; i < casi.size(); ++i) {
    const Caso& c = casi[i];
    OpzioniRiparazione o;
    o.liberate = 2;
    o.liberateMax = 7;  // more than the rows free to move
    o.giri = 30;
    o.seme = 3;
    o.sposta = true;
    o.fisse = c.fisse;
    const EsitoRiparazione e = Ripara(7, 3, coppie, c.inizio, o, kDpll);
    EXPECT_EQ(e.trovata, c.trovata) << "caso " << i;
    ASSERT_EQ(e.righe.size(), 7u) << "caso " << i;
    for (size_t f = 0; f < static_cast<size_t>(c.fisse); ++f)
      EXPECT_EQ(e.righe[f], c.inizio[f]) << "caso " << i << " riga " << f;
    EXPECT_EQ(NonServiti(e.righe, 7, coppie).size(), e.scoperti) << "caso " << i;
  }
}

TEST(RiparaSat, SoloDaContaGliInsiemiCheUnaSolaRigaServe) {
  struct Caso {
    std::vector<Riga64> righe;
    int n;
    std::vector<Requisito> garanzie;
    std::vector<int> attesi;
  };
  const std::vector<Caso> casi{
      // the Fano plane: each line alone holds its three pairs
      {{Di({1, 2, 3}), Di({1, 4, 5}), Di({1, 6, 7}), Di({2, 4, 6}), Di({2, 5, 7}), Di({3, 4, 7}),
        Di({3, 5, 6})},
       7,
       {{2, 2}},
       {3, 3, 3, 3, 3, 3, 3}},
      // a repeated row shares everything, a pair no row holds counts for none
      {{Di({1, 2, 3}), Di({1, 2, 3}), Di({3, 4, 5})}, 5, {{2, 2}}, {0, 0, 3}},
      // two guarantees add up: {1,2,3} alone holds its three pairs and the three triples with 1, 2
      {{Di({1, 2, 3}), Di({3, 4, 5})}, 5, {{2, 2}, {2, 3}}, {3 + 3, 3 + 3}},
  };
  for (size_t i = 0; i < casi.size(); ++i)
    EXPECT_EQ(SoloDa(casi[i].righe, casi[i].n, casi[i].garanzie), casi[i].attesi) << "caso " << i;
}

TEST(RiparaSat, RifiutaOgniGiroQuandoNonCeTabella) {
  // three triples never serve the ten pairs of five points (four are needed)
  const std::vector<Riga64> inizio{Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5})};
  const std::vector<Requisito> coppie{{2, 2}};
  const size_t scoperti = NonServiti(inizio, 5, coppie).size();
  for (int modi = 0; modi < 8; ++modi) {
    OpzioniRiparazione o;
    o.liberate = 1;
    o.liberateMax = 3;
    o.giri = 12;
    o.sposta = modi & 1;
    o.scarse = modi & 2;
    o.buchi = modi & 4;
    const EsitoRiparazione e = Ripara(5, 3, coppie, inizio, o, kDpll);
    EXPECT_FALSE(e.trovata);
    EXPECT_EQ(e.giri, 12);
    EXPECT_EQ(e.rifiutati, 12);
    EXPECT_EQ(e.indecisi, 0);
    EXPECT_LE(e.scoperti, scoperti);
    EXPECT_EQ(e.righe.size(), 3u);
    EXPECT_EQ(NonServiti(e.righe, 5, coppie).size(), e.scoperti);
  }
}

// The choices a run with tutte asked, from its log ("  scelta i: u1 u2 ..."), each with its number.
std::map<unsigned long long, std::vector<int>> ScelteDelLog(const std::string& log) {
  std::map<unsigned long long, std::vector<int>> out;
  std::istringstream is(log);
  for (std::string linea; std::getline(is, linea);) {
    if (linea.rfind("  scelta ", 0) != 0) continue;
    std::istringstream l(linea.substr(9));
    unsigned long long numero = 0;
    char due = 0;
    l >> numero >> due;
    std::vector<int> unita;
    for (int u; l >> u;) unita.push_back(u);
    EXPECT_TRUE(out.emplace(numero, unita).second) << linea;
  }
  return out;
}

EsitoRiparazione RiparaConLog(int n, int k, const std::vector<Requisito>& garanzie,
                              const std::vector<Riga64>& righe, const OpzioniRiparazione& o,
                              std::string& log) {
  char* testo = nullptr;
  size_t lunghezza = 0;
  std::FILE* f = open_memstream(&testo, &lunghezza);
  const EsitoRiparazione e = Ripara(n, k, garanzie, righe, o, kDpll, f);
  std::fclose(f);
  log.assign(testo, lunghezza);
  std::free(testo);
  return e;
}

TEST(RiparaSat, TutteLeScelteDiviseFraLePartiSonoChiesteUnaVoltaCiascuna) {
  // no table here, so every choice of 1..3 of the three rows is asked and refused; split over
  // any number of runs (more runs than choices too) each is asked by exactly one of them
  const std::vector<Riga64> inizio{Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5})};
  const std::vector<Requisito> coppie{{2, 2}};
  const std::set<std::vector<int>> attese{{0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
  for (int parti : {1, 2, 3, 8}) {
    SCOPED_TRACE(testing::Message() << "parti=" << parti);
    std::map<unsigned long long, std::vector<int>> chieste;
    for (int parte = 0; parte < parti; ++parte) {
      OpzioniRiparazione o;
      o.liberate = 1;
      o.liberateMax = 3;
      o.giri = 100;
      o.sposta = true;  // no moves when every choice is asked
      o.tutte = true;
      o.parte = parte;
      o.parti = parti;
      std::string log;
      const EsitoRiparazione e = RiparaConLog(5, 3, coppie, inizio, o, log);
      EXPECT_TRUE(e.esaurite) << parti << " " << parte;
      EXPECT_FALSE(e.trovata);
      EXPECT_EQ(e.rifiutati, e.giri);
      EXPECT_EQ(e.spostamenti, 0);
      const auto sue = ScelteDelLog(log);
      EXPECT_EQ(sue.size(), static_cast<size_t>(e.giri));
      for (const auto& [numero, unita] : sue) {
        EXPECT_EQ(numero % static_cast<unsigned long long>(parti),
                  static_cast<unsigned long long>(parte));
        EXPECT_TRUE(chieste.emplace(numero, unita).second) << "scelta " << numero << " due volte";
      }
    }
    std::set<std::vector<int>> viste;
    for (const auto& [numero, unita] : chieste) EXPECT_TRUE(viste.insert(unita).second);
    EXPECT_EQ(viste, attese) << parti << " parti";
  }
}

TEST(RiparaSat, TutteLeScelteLascianoLeFisseEChiudonoAllaSceltaGiusta) {
  // the four Fano lines kept: only the three other triples move, and only all three together
  // make room for the missing lines (choices 0-5 are of one or two rows, 6 of all three)
  const std::vector<Riga64> inizio{Di({4, 5, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({1, 3, 7}),
                                   Di({1, 2, 3}), Di({1, 3, 4}), Di({2, 4, 5})};
  const std::vector<Requisito> coppie{{2, 2}};
  struct Caso {
    int parte, parti;
    bool trovata;
    int giri, rifiutati;
  };
  for (const Caso& c : {Caso{0, 1, true, 7, 6}, Caso{0, 2, true, 4, 3}, Caso{1, 2, false, 3, 3},
                        Caso{0, 7, false, 1, 1}, Caso{6, 7, true, 1, 0}}) {
    OpzioniRiparazione o;
    o.liberate = 1;
    o.liberateMax = 3;
    o.giri = 100;
    o.fisse = 4;
    o.tutte = true;
    o.parte = c.parte;
    o.parti = c.parti;
    std::string log;
    const EsitoRiparazione e = RiparaConLog(7, 3, coppie, inizio, o, log);
    const std::string caso = std::to_string(c.parte) + "/" + std::to_string(c.parti);
    EXPECT_EQ(e.trovata, c.trovata) << caso;
    EXPECT_EQ(e.esaurite, !c.trovata) << caso;
    EXPECT_EQ(e.giri, c.giri) << caso;
    EXPECT_EQ(e.rifiutati, c.rifiutati) << caso;
    for (const auto& [numero, unita] : ScelteDelLog(log))
      for (int u : unita) EXPECT_GE(u, 4) << caso << " scelta " << numero;
    ASSERT_EQ(e.righe.size(), 7u) << caso;
    for (size_t f = 0; f < 4; ++f) EXPECT_EQ(e.righe[f], inizio[f]) << caso;
    EXPECT_EQ(NonServiti(e.righe, 7, coppie).size(), e.scoperti) << caso;
    if (c.trovata) {
      EXPECT_EQ(e.scoperti, 0u) << caso;
    }
  }
}

// Every element of the group a permutation of 1..n generates ([0] unused).
std::vector<std::vector<int>> Generato(const std::vector<int>& p) {
  std::vector<std::vector<int>> g;
  std::vector<int> c(p.size());
  for (size_t x = 0; x < p.size(); ++x) c[x] = static_cast<int>(x);
  do {
    std::vector<int> d(p.size());
    for (size_t x = 0; x < p.size(); ++x) d[x] = p[static_cast<size_t>(c[x])];
    g.push_back(c = d);
  } while (!std::is_sorted(c.begin(), c.end()));
  return g;
}

bool Invariante(const std::vector<Riga64>& righe, const std::vector<std::vector<int>>& gruppo) {
  for (Riga64 r : righe)
    for (const auto& p : gruppo)
      if (std::find(righe.begin(), righe.end(), Immagine(p, r)) == righe.end()) return false;
  return true;
}

TEST(RiparaSat, SottoUnGruppoRiparaInOrbiteInteroOMaiNonRipara) {
  const std::vector<Requisito> coppie{{2, 2}};
  struct Caso {
    std::vector<int> perm;  // the generator, positions 1..7
    std::vector<Riga64> inizio;
    bool esiste;  // a Fano plane the group keeps
  };
  const std::vector<Caso> casi{
      // 1 fixed, (2 3 5)(4 7 6) keeps the Fano plane of the lines {1,2,4} + i, in orbits of 1, 3
      // and 3 lines: here the fixed line {2,3,5} is replaced by {4,6,7}, so orbits of unequal
      // sizes must be weighed by their rows
      {{0, 1, 3, 5, 7, 2, 4, 6},
       {Di({4, 6, 7}), Di({1, 2, 4}), Di({1, 3, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({3, 4, 6}),
        Di({4, 5, 7})},
       true},
      // the same group, the orbit {3,4,6}, {4,5,7}, {2,6,7} replaced by {3,4,7}, {5,6,7}, {2,4,6}
      {{0, 1, 3, 5, 7, 2, 4, 6},
       {Di({2, 3, 5}), Di({1, 2, 4}), Di({1, 3, 7}), Di({1, 5, 6}), Di({3, 4, 7}), Di({5, 6, 7}),
        Di({2, 4, 6})},
       true},
      // a transposition with five fixed points keeps no Fano plane (an involution of it fixes
      // three points): every round must be refused, though without the group one closes
      {{0, 2, 1, 3, 4, 5, 6, 7},
       {Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5}), Di({1, 6, 7}), Di({2, 6, 7}), Di({3, 4, 6}),
        Di({3, 5, 7})},
       false},
  };
  for (size_t j = 0; j < 2 * casi.size(); ++j) {
    const size_t i = j % casi.size();  // then again taking out the orbits near the holes
    const auto gruppo = Generato(casi[i].perm);
    ASSERT_TRUE(Invariante(casi[i].inizio, gruppo)) << "caso " << j;
    ASSERT_FALSE(NonServiti(casi[i].inizio, 7, coppie).empty());
    OpzioniRiparazione o;
    o.liberate = 1;
    o.liberateMax = 3;
    o.giri = 30;
    o.seme = 3;
    o.gruppo = gruppo;
    o.buchi = j >= casi.size();
    const EsitoRiparazione e = Ripara(7, 3, coppie, casi[i].inizio, o, kDpll);
    EXPECT_EQ(e.trovata, casi[i].esiste) << "caso " << j;
    EXPECT_EQ(e.righe.size(), 7u) << "caso " << j;
    EXPECT_TRUE(Invariante(e.righe, gruppo)) << "caso " << j;
    EXPECT_EQ(NonServiti(e.righe, 7, coppie).size(), e.scoperti) << "caso " << j;
    if (casi[i].esiste) {
      EXPECT_EQ(e.scoperti, 0u);
      EXPECT_EQ(std::set<Riga64>(e.righe.begin(), e.righe.end()).size(), 7u);
    } else {
      EXPECT_EQ(e.rifiutati, e.giri) << "caso " << j;
    }
  }
}

// The least sum of the first limit over the problem's solutions, by branching on the clause with
// the fewest variables (every clause here is positive), as an integer solver with the objective.
const Solutore kMinimo = [](const Problema01& p, uint64_t, double, std::vector<bool>& m) {
  EXPECT_TRUE(p.minimo);
  std::vector<int> peso(static_cast<size_t>(p.variabili) + 1, 0);
  for (int x : p.limiti[0].first) ++peso[static_cast<size_t>(x)];
  std::vector<bool> preso(static_cast<size_t>(p.variabili) + 1, false), meglio;
  int costo = 0, migliore = INT_MAX;
  std::function<void()> cerca = [&] {
    for (const auto& [letterali, t] : p.limiti) {
      int somma = 0;
      for (int x : letterali) somma += preso[static_cast<size_t>(x)];
      if (somma > t) return;
    }
    if (costo >= migliore) return;
    const std::vector<int>* aperta = nullptr;
    for (const auto& c : p.clausole)
      if (std::none_of(c.begin(), c.end(), [&](int x) { return preso[static_cast<size_t>(x)]; }) &&
          (!aperta || c.size() < aperta->size()))
        aperta = &c;
    if (!aperta) {
      migliore = costo;
      meglio = preso;
      return;
    }
    for (int x : *aperta) {
      preso[static_cast<size_t>(x)] = true;
      costo += peso[static_cast<size_t>(x)];
      cerca();
      costo -= peso[static_cast<size_t>(x)];
      preso[static_cast<size_t>(x)] = false;
    }
  };
  cerca();
  if (meglio.empty()) return 20;
  m = meglio;
  return 10;
};

TEST(RiparaSat, ConLeRigheMinimeChiudeComePrimaERifiutaDoveNonCeTabella) {
  // the fewest new rows leave rows taken out over, which must come back to keep the count: the
  // Fano near miss, the same under a group of orbits of 1 and 3 lines, the near miss with a row
  // to spare, five points in three triples (none), the transposition that keeps no Fano plane
  // (none)
  const std::vector<Requisito> coppie{{2, 2}};
  struct Caso {
    int n;
    std::vector<int> perm;  // empty: no group
    std::vector<Riga64> inizio;
    int liberate;
    bool esiste;
  };
  const std::vector<Caso> casi{
      {7,
       {},
       {Di({4, 5, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({1, 3, 7}), Di({1, 2, 3}), Di({1, 3, 4}),
        Di({2, 4, 5})},
       3,
       true},
      {7,
       {0, 1, 3, 5, 7, 2, 4, 6},
       {Di({4, 6, 7}), Di({1, 2, 4}), Di({1, 3, 7}), Di({1, 5, 6}), Di({2, 6, 7}), Di({3, 4, 6}),
        Di({4, 5, 7})},
       1,
       true},
      // one row more than five points need ({3,4} and {3,5} left out): {3,4,5} alone may do
      {5, {}, {Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5}), Di({1, 2, 4}), Di({1, 2, 5})}, 2, true},
      {5, {}, {Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5})}, 1, false},
      {7,
       {0, 2, 1, 3, 4, 5, 6, 7},
       {Di({1, 2, 3}), Di({1, 4, 5}), Di({2, 4, 5}), Di({1, 6, 7}), Di({2, 6, 7}), Di({3, 4, 6}),
        Di({3, 5, 7})},
       1,
       false},
  };
  for (size_t i = 0; i < casi.size(); ++i) {
    const Caso& c = casi[i];
    OpzioniRiparazione o;
    o.liberate = c.liberate;
    o.liberateMax = 3;
    o.giri = 30;
    o.seme = 5;
    if (!c.perm.empty()) o.gruppo = Generato(c.perm);
    const EsitoRiparazione e = Ripara(c.n, 3, coppie, c.inizio, o, kMinimo);
    EXPECT_EQ(e.trovata, c.esiste) << "caso " << i;
    ASSERT_EQ(e.righe.size(), c.inizio.size()) << "caso " << i;
    EXPECT_EQ(std::set<Riga64>(e.righe.begin(), e.righe.end()).size(), c.inizio.size())
        << "caso " << i;
    EXPECT_EQ(NonServiti(e.righe, c.n, coppie).size(), e.scoperti) << "caso " << i;
    if (!o.gruppo.empty()) {
      EXPECT_TRUE(Invariante(e.righe, o.gruppo)) << "caso " << i;
    }
    if (c.esiste) {
      EXPECT_EQ(e.scoperti, 0u) << "caso " << i;
    } else {
      EXPECT_EQ(e.rifiutati, e.giri) << "caso " << i;
    }
  }
}

}  // namespace
}  // namespace zef::strumenti
