// The difference pruning under partial coverage: the pass against a literal rendering of its
// rules (batches of 2000, scans of the matrix, the ring for the file's columns), the coverage
// target, a stop, and the overflow file of the main engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/base/Casuale.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SviluppoS.h"
#include "core/engines/SwiluppoRid.h"

namespace zef::test {
namespace {

// Counts the numbers of `a` absent from `b` and stops once there are D of them, so two columns are
// near when fewer than D numbers differ. With D = 3, 1-2-3-4-5-6 and 1-2-3-4-8-9 miss two and are
// near. For any D of 1 or more a column is near itself, which is how the batch loop removes the
// column it has just kept.
bool Vicine(const Colonna6& a, const Colonna6& b, int D) {
  int mancanti = 0;
  for (int i = 0; i < 6 && mancanti < D; ++i)
    if (std::find(b.begin(), b.end(), a[i]) == b.end()) ++mancanti;
  return mancanti < D;
}

// `tenute` is in order of choice and is compared as a sequence. `coperte` includes the kept
// columns, since each covers itself.
struct EsitoLetterale {
  std::vector<Colonna6> tenute;
  int64_t coperte = 0;
};

// The pass as the rules tell it, with plain scans everywhere.
EsitoLetterale PotaturaLetterale(std::vector<Colonna6> matrice, const std::vector<Colonna6>& file,
                                 int D, double copertura) {
  EsitoLetterale e;
  const int64_t condizionate = static_cast<int64_t>(matrice.size() + file.size());
  const int64_t obiettivo = ObiettivoCopertura(condizionate, copertura);
  int64_t righe = static_cast<int64_t>(matrice.size());
  // True while file columns are still to be read; it lets a batch return early and wait for a
  // refill.
  bool leggiFile = !file.empty();
  std::vector<Colonna6> blocco;
  std::vector<int> cont;
  // Slots 1 to 10000 are used, slot 0 stays idle. After 10000 the position goes back to 1 and
  // overwrites the oldest kept column.
  std::vector<Colonna6> anello(10001);
  int64_t posizione = 0;
  auto raggiunto = [&] { return copertura < 100 && e.coperte >= obiettivo; };
  // Steps 1..9 of a batch over matrix rows from `inizio` (1-based).
  auto processa = [&](int64_t inizio) {
    // Each column starts at 1 for itself and every near pair adds one to both. The counts are
    // rebuilt at each call because the block has lost and gained columns since the last one.
    cont.assign(blocco.size(), 1);
    for (size_t k = 0; k < blocco.size(); ++k)
      for (size_t l = k + 1; l < blocco.size(); ++l)
        if (Vicine(blocco[k], blocco[l], D)) ++cont[k], ++cont[l];
    while (!blocco.empty()) {
      int massimo = 0;
      size_t b = 0;
      // The strict comparison gives a tie to the lowest index, so the order of the block decides
      // which column is kept.
      for (size_t i = 0; i < blocco.size(); ++i)
        if (cont[i] > massimo) massimo = cont[i], b = i;
      if (massimo == 0) return;
      // A copy, because the removal below moves the columns of the block around.
      const Colonna6 c = blocco[b];
      int n = 0;
      for (const Colonna6& r : blocco) n += Vicine(c, r, D);
      // Counts are not lowered when columns leave the block, so a stored one can only be too high.
      // The chosen column is counted afresh: with 5 stored and 3 found it drops to 3 and the
      // search starts again. When the two agree, no other column of the block can cover more.
      if (n < cont[b]) {
        cont[b] = n;
        continue;
      }
      e.tenute.push_back(c);
      if (++posizione > 10000) posizione = 1;
      anello[static_cast<size_t>(posizione)] = c;
      for (size_t k = 0; k < blocco.size();) {
        if (Vicine(c, blocco[k], D)) {
          // The last column fills the hole together with its count, and `k` stays put so that the
          // moved column is tested too. This also reorders the block for later ties.
          blocco[k] = blocco.back();
          cont[k] = cont.back();
          blocco.pop_back();
          cont.pop_back();
          ++e.coperte;
        } else {
          ++k;
        }
      }
      // Rows before `inizio` have already been read, so only later ones are swept. A zero in the
      // first number marks a row as covered: it is counted once and the reading loop skips it.
      for (int64_t r = inizio; r <= righe; ++r) {
        Colonna6& x = matrice[static_cast<size_t>(r - 1)];
        if (x[0] != 0 && Vicine(c, x, D)) {
          x[0] = 0;
          ++e.coperte;
        }
      }
      if (raggiunto()) return;
      // With more to read, a block down to 1000 columns or fewer goes back to be filled up to
      // 2000, keeping what is left in it. Otherwise the batch runs until the block is empty or the
      // target is met.
      if ((righe > 2000 || leggiFile) && blocco.size() < 1001) return;
    }
  };
  for (int64_t i = 1; i <= righe; ++i) {
    const Colonna6& x = matrice[static_cast<size_t>(i - 1)];
    if (x[0] == 0) continue;
    blocco.push_back(x);
    if (blocco.size() == 2000) {
      processa(i + 1);
      if (raggiunto()) return e;
    }
  }
  if (leggiFile) {
    for (const Colonna6& x : file) {
      bool vicina = false;
      // Kept columns are swept against the matrix only, so a file column must be compared with
      // them when it is read.
      for (int64_t p = 1; p <= posizione && !vicina; ++p)
        vicina = Vicine(anello[static_cast<size_t>(p)], x, D);
      if (vicina) {
        ++e.coperte;
        continue;
      }
      blocco.push_back(x);
      if (blocco.size() == 2000) {
        // Starting past the last row leaves the sweep nothing to do: the whole matrix has been
        // read by now.
        processa(righe + 1);
        if (raggiunto()) return e;
      }
    }
    leggiFile = false;
    // File columns found near a kept one raise the total without a test of the target, so it is
    // tested here before the leftover block is worked on.
    if (raggiunto()) return e;
  }
  // With no rows and `leggiFile` false, both the sweep and the early return for a refill are off,
  // so the last batch can empty the block.
  righe = 0;
  if (!blocco.empty()) processa(1);
  return e;
}

// A developed system: `matrice` in the matrix (the capacity is its size), `file` beyond it.
void Sistema(StatoSviluppo& t, const std::vector<Colonna6>& matrice,
             const std::vector<Colonna6>& file) {
  auto& d = t.s.colonne;
  d.Dimensiona(std::max<int32_t>(static_cast<int32_t>(matrice.size()), 1));
  for (const Colonna6& c : matrice) ASSERT_TRUE(d.Memorizza(c.data()));
  ASSERT_TRUE(d.ApriEccedenti(t.s.dati.Percorso(kFileColonneEccedenti), StratoDisco()));
  for (const Colonna6& c : file) ASSERT_TRUE(d.ScriviEccedente(c.data()));
  ASSERT_TRUE(d.ChiudiEccedenti());
  // Counts the two parts as disjoint; a caller whose file repeats the matrix must set
  // `ColonneCondizionate` again.
  d.ColonneCondizionate = static_cast<int64_t>(matrice.size() + file.size());
  d.ColonneTotali = d.ColonneCondizionate;
  t.s.esecuzione.ColonneCaricate = true;
}

TEST(SwiluppoRid, ComeLaRegolaLetterale) {
  int conFile = 0, conIndice = 0, fermatiAlTraguardo = 0;
  for (uint64_t seme = 1; seme <= 36; ++seme) {
    Casuale r(seme);
    const int n = static_cast<int>(r.Intero(10, 16));
    std::vector<Colonna6> tutte = Integrale(n);
    // A conditioned system: a random part, in development order or shuffled, repeats now and then.
    std::vector<Colonna6> sistema;
    const double quota = 0.2 + 0.8 * r.Uniforme();
    for (const Colonna6& c : tutte)
      if (r.Uniforme() < quota) sistema.push_back(c);
    if (r.Uniforme() < 0.3)
      for (size_t i = sistema.size(); i > 1; --i)
        std::swap(sistema[i - 1],
                  sistema[static_cast<size_t>(r.Intero(0, static_cast<int64_t>(i) - 1))]);
    // The repeat goes to the end, away from its twin; no number differs, so any D makes the two
    // near.
    if (r.Uniforme() < 0.2 && !sistema.empty()) sistema.push_back(sistema.front());
    const size_t inMemoria =
        r.Uniforme() < 0.4 ? static_cast<size_t>(r.Intero(0, static_cast<int64_t>(sistema.size())))
                           : sistema.size();
    const std::vector<Colonna6> matrice(sistema.begin(),
                                        sistema.begin() + static_cast<long>(inMemoria));
    const std::vector<Colonna6> file(sistema.begin() + static_cast<long>(inMemoria), sistema.end());
    const int D = static_cast<int>(r.Intero(2, 5));
    const double copertura = std::vector<double>{20, 50, 75, 90, 99.9}[r.Intero(0, 4)];

    StatoSviluppo t;
    t.Gioca(n);
    Sistema(t, matrice, file);
    t.s.sviluppo.DifferenzaColonne = D;
    t.s.sviluppo.CoperturaSistema = copertura;
    AvanzamentoDiProva av;
    SwiluppoRid(t.s, av);
    const EsitoLetterale atteso = PotaturaLetterale(matrice, file, D, copertura);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    EXPECT_EQ(t.Colonne(), atteso.tenute) << "seed " << seme;
    const auto& d = t.s.colonne;
    EXPECT_EQ(d.ColonneRidotte, static_cast<int64_t>(atteso.tenute.size())) << seme;
    EXPECT_EQ(d.ColonneTotali, d.ColonneRidotte) << seme;
    EXPECT_EQ(d.ColonneRappresentate, atteso.coperte) << seme;
    EXPECT_EQ(d.ColonneCondizionate, static_cast<int64_t>(sistema.size())) << seme;
    conFile += !file.empty();
    conIndice += matrice.size() > 2000;
    // Only the coverage target can end the literal pass with columns left uncovered.
    fermatiAlTraguardo +=
        atteso.coperte < static_cast<int64_t>(sistema.size()) && !atteso.tenute.empty();
  }
  // The cases are drawn at random, so these floors make sure that the file, the matrix over 2000
  // rows and the stop at the target were really exercised.
  EXPECT_GT(conFile, 5);
  EXPECT_GT(conIndice, 4);
  EXPECT_GT(fermatiAlTraguardo, 10);
}

TEST(SwiluppoRid, ObiettivoEVicinanza) {
  // The three values fit a half added to the percentage and then rounding to nearest, ties to
  // even: 899.1 gives 899.6 and 900, while 0 gives 0.5 and 0.
  EXPECT_EQ(ObiettivoCopertura(999, 90), 900);
  EXPECT_EQ(ObiettivoCopertura(210, 50), 106);  // 105.5, to even
  EXPECT_EQ(ObiettivoCopertura(0, 50), 0);
  // D = 2: five numbers in common make one column of two; four leave both.
  struct Caso {
    Colonna6 a, b;
    int64_t tenute;
  };
  for (const Caso& k : {Caso{Col(1, 2, 3, 4, 5, 6), Col(1, 2, 3, 4, 5, 9), 1},
                        Caso{Col(1, 2, 3, 4, 5, 6), Col(1, 2, 3, 4, 8, 9), 2}}) {
    SCOPED_TRACE(testing::Message() << "tenute=" << k.tenute);
    StatoSviluppo t;
    t.Gioca(12);
    Sistema(t, {k.a, k.b}, {});
    t.s.sviluppo.DifferenzaColonne = 2;
    // 99% of two columns makes a target of 2, so keeping the first column is not enough to stop
    // unless it covers the other.
    t.s.sviluppo.CoperturaSistema = 99;
    AvanzamentoDiProva av;
    SwiluppoRid(t.s, av);
    EXPECT_EQ(t.s.colonne.ColonneRidotte, k.tenute);
    EXPECT_EQ(t.s.colonne.ColonneRappresentate, 2);
    EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  " + std::to_string(k.tenute));
    EXPECT_EQ(t.s.schermo.Labba[9], " 2");
  }
}

TEST(SwiluppoRid, FileDelMotoreConTuttoIlSistema) {
  // Under partial coverage the main engine writes every column to the file, the matrix holding
  // the first ones too: the pass reads each column once all the same.
  const std::vector<Colonna6> tutte = Integrale(11);
  const std::vector<Colonna6> matrice(tutte.begin(), tutte.begin() + 150);
  const std::vector<Colonna6> resto(tutte.begin() + 150, tutte.end());
  StatoSviluppo solo, intero;
  for (StatoSviluppo* t : {&solo, &intero}) {
    t->Gioca(11);
    Sistema(*t, matrice, t == &solo ? resto : tutte);
    // `Sistema` has counted the first 150 columns twice for `intero`, which would raise its
    // coverage target; both runs need the same total.
    t->s.colonne.ColonneCondizionate = static_cast<int64_t>(tutte.size());
    t->s.sviluppo.DifferenzaColonne = 3;
    t->s.sviluppo.CoperturaSistema = 95;
    AvanzamentoDiProva av;
    SwiluppoRid(t->s, av);
  }
  EXPECT_EQ(intero.Colonne(), solo.Colonne());
  EXPECT_EQ(intero.s.colonne.ColonneRappresentate, solo.s.colonne.ColonneRappresentate);
  EXPECT_EQ(intero.Colonne(), PotaturaLetterale(matrice, resto, 3, 95).tenute);
}

TEST(SwiluppoRid, FermoScartaIlSistema) {
  StatoSviluppo t;
  t.Gioca(14);
  Sistema(t, Integrale(14), {});
  t.s.sviluppo.DifferenzaColonne = 2;
  t.s.sviluppo.CoperturaSistema = 90;
  AvanzamentoDiProva av;
  // Raises the stop flag from inside the pass, when it yields, as a user would during a run.
  av.allaCessione = [&](int) { t.s.esecuzione.CalcoloAnnullato = 1; };
  SwiluppoRid(t.s, av);
  const auto& d = t.s.colonne;
  // One sum for four counters: none is expected to be negative, so zero means that all were
  // cleared.
  EXPECT_EQ(d.ColonneRidotte + d.ColonneCondizionate + d.ColonneInMemoria + d.ColonneTotali, 0);
  EXPECT_FALSE(t.s.esecuzione.ColonneCaricate);
  EXPECT_TRUE(t.Colonne().empty());
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
  EXPECT_EQ(t.s.schermo.Labba[3], "0");
  EXPECT_FALSE(t.s.calcolo.BarraPronosticoVisibile);
}

TEST(SwiluppoRid, ContaLeColonneTenute) {
  StatoSviluppo t;
  t.Gioca(10);
  Sistema(t, Integrale(10), {});
  t.s.sviluppo.DifferenzaColonne = 3;
  t.s.sviluppo.CoperturaSistema = 80;
  t.s.opzioni.ModoCondizioniSistema = 1;
  t.s.distribuzioni.DistribCondizioni[1][0] = 77;  // emptied at the start
  AvanzamentoDiProva av;
  SwiluppoRid(t.s, av);
  DistribuzioniSistema attese;
  const ContatoreCondizioni conta = ContatoreDelloStato(t.s, false);
  for (const Colonna6& k : t.Colonne()) {
    ColonnaInEsame c{};
    // The counter takes the six numbers in places 1 to 6, while a stored column starts at 0.
    for (int p = 1; p <= 6; ++p) c[p] = k[p - 1];
    conta.Conta(attese, c);
  }
  EXPECT_GT(t.s.colonne.ColonneRidotte, 0);
  EXPECT_TRUE(t.s.distribuzioni == attese);
}

}  // namespace
}  // namespace zef::test
