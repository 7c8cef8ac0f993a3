// The column diagnosis as a whole: the forecast row, the row protocol with its level and link
// counters, the failed-only view and the limits of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {
namespace {

struct Prova {
  test::StatoDiProva p;
  Stato& s = p.s;
  ImpostazioneCondizioni& imp = s.condizioni;

  Prova() {
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
  void Colonna(std::initializer_list<int> numeri) {
    s.spoglio.NumeriEstratti.fill(0);
    for (int n : numeri) s.spoglio.NumeriEstratti[n] = 1;
  }
  // Filter columns 1..n, each the given numbers, with points and consecutives marks.
  void Filtri(int n, std::initializer_list<int> numeri, RigaValori7 punti, RigaValori7 consec) {
    imp.CondizioneAttiva[0] = 1;
    imp.DimensionaColonneFiltro(n);
    for (int j = 1; j <= n; ++j) {
      for (int x : numeri) imp.NumeriColonneFiltro[j][x] = 1;
      imp.LivelliPuntiFiltro[j] = punti;
      imp.LivelliConsecutiviFiltro[j] = consec;
    }
  }
};

ColonnaInEsame Col(std::initializer_list<int> n) {
  ColonnaInEsame c{};
  int k = 0;
  for (int x : n) c[static_cast<size_t>(++k)] = x;
  return c;
}

TEST(DiagnosiColonna, RigaDelPronostico) {
  struct Caso {
    std::initializer_list<int> colonna;
    std::initializer_list<int> fuoriPronostico;
    const char* valore;
    bool rossa, seiNumeri;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{{3, 9, 17, 22, 40}, {}, " 5", true, false},
                                   {{}, {}, " 0", true, false},
                                   {{3, 9, 17, 22, 40, 48}, {}, " 6", false, true},
                                   {{3, 9, 17, 22, 40, 48}, {9, 40}, " 4", true, true},
                                   {{1, 2, 3, 4, 5, 6, 7}, {}, " 7", false, false}}) {
    Prova t;
    t.Colonna(k.colonna);
    for (int n : k.fuoriPronostico) t.s.pronostico.StatoNumeri[n] = 0;
    t.imp.CondizioneAttiva[44] = 1;  // a number without a case: an empty row of its own
    const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
    ASSERT_FALSE(r.righe.empty());
    EXPECT_EQ(r.righe[0].Etichetta, "Pronostico");
    EXPECT_EQ(r.righe[0].Valore, k.valore);
    EXPECT_EQ(r.righe[0].Fallita, k.rossa) << k.valore;
    EXPECT_EQ(r.SeiNumeri, k.seiNumeri) << k.valore;
    // Condition rows only for six drawn numbers, in or out of the forecast.
    ASSERT_EQ(r.righe.size(), k.seiNumeri ? 2u : 1u) << k.valore;
    if (k.seiNumeri) {
      EXPECT_EQ(r.righe[1].Codice, 44);
      EXPECT_EQ(r.righe[1].Etichetta, "");
      EXPECT_FALSE(r.righe[1].Fallita);
    }
  }
  // The bonus number plays no part.
  Prova t;
  t.Colonna({3, 9, 17, 22, 40});
  t.s.spoglio.NumeriEstratti[41] = 2;
  EXPECT_EQ(DiagnosiColonna(t.s, false).righe[0].Valore, " 5");
}

TEST(DiagnosiColonna, NessunaCondizioneSoloRigaZero) {
  Prova t;
  t.Colonna({1, 12, 23, 34, 45, 48});
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
  EXPECT_EQ(r.righe.size(), 1u);
  EXPECT_TRUE(r.SeiNumeri);
  EXPECT_FALSE(r.Interrotta);
  EXPECT_EQ(r.RigheGriglia, -1);  // the grid keeps its earlier row count
}

// The row protocol: marks, levels (a level no table holds is a value not allowed, as in the
// engine), link errors and point-link totals.
TEST(DiagnosiColonna, ProtocolloLivelliELink) {
  Prova t;
  t.imp.LinkAttivo[1] = 1;
  t.imp.MembriLink[1][5] = 1;
  t.imp.MembriLink[1][6] = 1;
  t.imp.LinkPuntiAttivo[1] = t.imp.LinkPuntiAttivo[2] = 1;
  t.imp.MembriLinkPunti[1][5] = 1;
  t.imp.MembriLinkPunti[2][7] = 1;
  t.imp.LinkPuntiCondizione[5] = t.imp.LinkPuntiCondizione[7] = 1;
  t.imp.ValoriCondizione[5] = {0, 0, 0, 1, 0, 0, 0};
  t.imp.ValoriCondizione[6] = {2, 2, 2, 0, 2, 0, 0};
  t.imp.LivelliRecupero[6] = {0, 3, 41, 0, 0, 0, 0};
  t.imp.ValoriCondizione[7] = {0, 0, 0, 0, 0, 0, 0};
  Diagnosi d(t.s);
  d.col = Col({1, 2, 3, 4, 5, 6});
  struct Passo {
    int c;
    int64_t v;
    bool fallita;
  };
  for (const Passo& k : std::initializer_list<Passo>{
           {5, 3, false},    // allowed; adds 3 to point link 1
           {5, 4, true},     // fails in link 1, adds nothing to the points
           {6, 0, false},    // recovery at level 0
           {6, 1, false},    // recovery at level 3
           {6, 2, true},     // recovery at level 41: not allowed
           {6, 3, true},     // second failure in link 1
           {7, 5, true}}) {  // a failure outside every link; mark 0 adds no points
    d.ApriRiga(k.c);
    d.ProtocolloConteggio(k.c, "x", k.v);
    EXPECT_EQ(d.Corrente().Fallita, k.fallita) << k.c << " " << k.v;
    EXPECT_EQ(d.Corrente().Valore, TestoDiagnosi(k.v));
    EXPECT_EQ(d.Fallita, 0);  // cleared by the link accounting after each row
  }
  EXPECT_EQ(d.ContatoriLivello[0], 1);
  EXPECT_EQ(d.ContatoriLivello[3], 1);
  EXPECT_EQ(d.ContatoriLivello[41], 0);
  EXPECT_EQ(d.ErroriLink[1], 3);
  EXPECT_EQ(d.PuntiLink[1], 3);
  EXPECT_EQ(d.PuntiLink[2], 0);
}

TEST(DiagnosiColonna, SoloRigheSbagliate) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});
  // Filter columns: 1 fails on points, 2 passes under recovery at level 1, 3 fails on points and
  // on consecutives.
  t.Filtri(3, {1, 2, 3, 10}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
  t.imp.LivelliPuntiFiltro[2] = {0, 0, 0, 2, 0, 0, 0};
  t.imp.ValoriColonneFiltro[0][2][3] = 1;
  t.imp.LivelliConsecutiviFiltro[1] = {};
  t.imp.LivelliConsecutiviFiltro[2] = {};
  t.imp.LivelloMax[1] = 5;
  t.imp.LinkAttivo[1] = 1;  // three link rows within range
  const RisultatoDiagnosi tutte = DiagnosiColonna(t.s, false);
  ASSERT_EQ(tutte.righe.size(), 8u);
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, true);
  ASSERT_EQ(r.righe.size(), 4u);
  EXPECT_EQ(r.RigheGriglia, 5);  // row 0, the kept rows, one empty row
  EXPECT_EQ(r.righe[0].Valore, " 6");
  EXPECT_FALSE(r.righe[0].Fallita);
  struct Attesa {
    const char* etichetta;
    const char* valore;
    int32_t codice;
  };
  const Attesa attese[] = {{"Colonne filtro N° 1", " 3", 250},
                           {"Colonne filtro N° 3", " 3", 250},
                           {"Colonna filtro Consecutivi N° 3", " 3", 0}};
  for (int i = 0; i < 3; ++i) {
    const RigaDiagnosi& riga = r.righe[static_cast<size_t>(i + 1)];
    EXPECT_EQ(riga.Etichetta, attese[i].etichetta);
    EXPECT_EQ(riga.Valore, attese[i].valore);
    EXPECT_EQ(riga.Codice, attese[i].codice);
    EXPECT_TRUE(riga.Fallita);
    EXPECT_TRUE(riga.SenzaSegno);  // red value cell, column 2 empty
  }

  // No failed row: row 0 and one empty row.
  t.imp.CondizioneAttiva[0] = 0;
  const RisultatoDiagnosi vuota = DiagnosiColonna(t.s, true);
  EXPECT_EQ(vuota.righe.size(), 1u);
  EXPECT_EQ(vuota.RigheGriglia, 2);
}

// 800 filter columns that each fail twice pass the 1500 rows: the run stops there and keeps what
// it wrote; the failed-only view keeps at most 1200 rows.
TEST(DiagnosiColonna, LimitiDelleRighe) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});
  t.Filtri(800, {1, 2, 3, 4, 5, 6}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
  EXPECT_TRUE(r.Interrotta);
  EXPECT_EQ(r.righe.size(), static_cast<size_t>(kRigheDiagnosiMassime) + 1);
  EXPECT_EQ(r.righe.back().Etichetta, "Colonna filtro Consecutivi N° 750");
  const RisultatoDiagnosi solo = DiagnosiColonna(t.s, true);
  EXPECT_TRUE(solo.Interrotta);
  EXPECT_EQ(solo.righe.size(), static_cast<size_t>(kRigheSbagliateMassime) + 1);
}

// Random settings for the cross-check with the reference evaluator: every family whose
// diagnosis is built, marks biased towards allowed, levels and their bounds, filter columns and
// boxes, links and point links. Left out, where the two differ by design: an active condition with
// no mark at all (the engine never checks it, the diagnosis shows its value not allowed),
// equal-points minima with every maximum unset (the engine checks the equal points only when some
// maximum is set) and fixed numbers (no row of the diagnosis shows them).
struct Generatore {
  Casuale r;
  explicit Generatore(uint64_t seme) : r(seme) {}
  int I(int a, int b) { return static_cast<int>(r.Intero(a, b)); }
  bool P(double p) { return r.Uniforme() < p; }
  uint8_t Marca() { return static_cast<uint8_t>(P(0.85) ? 1 : P(0.5) ? 2 : 0); }
  int Livello() { return P(0.5) ? 0 : P(0.04) ? 41 : I(1, 5); }
};

void ImpostazioneCasuale(Stato& s, Generatore& g, std::vector<int>& numeri) {
  ImpostazioneCondizioni& imp = s.condizioni;
  StatoArchivio& a = s.archivio;
  const int quanti = g.I(8, 18);
  while (static_cast<int>(numeri.size()) < quanti) {
    const int n = g.I(1, 48);
    if (std::find(numeri.begin(), numeri.end(), n) == numeri.end()) numeri.push_back(n);
  }
  s.pronostico.StatoNumeri.fill(0);
  for (int n : numeri) s.pronostico.StatoNumeri[n] = 1;
  const double p = g.P(0.2) ? 0.15 : 0.05;
  auto attiva = [&](int n) {
    imp.CondizioneAttiva[n] = 1;
    if (n >= 100) imp.LivelloCondizione[n] = g.Livello();
  };
  auto riga = [&](auto& r, int da, int fino) {
    for (int v = da; v <= fino && v < static_cast<int>(r.size()); ++v) r[v] = g.Marca();
  };
  for (int n = 1; n <= 64; ++n) {
    if ((n >= 42 && n <= 44) || !g.P(p)) continue;
    attiva(n);
    riga(imp.ValoriCondizione[n], 0, 6);
    for (int v = 0; v <= 6; ++v) imp.LivelliRecupero[n][v] = g.Livello();
    if (n >= 23 && n <= 33) {
      auto& q = imp.SchemiSequele[n - 22];
      const int L = g.I(0, 6);
      q.fill(3);
      q[0] = static_cast<uint8_t>(L);
      for (int j = 1; j <= L; ++j) q[j] = static_cast<uint8_t>(g.I(0, 2));
    }
    if (n >= 51 && n <= 61)
      for (int k = 1; k <= 6; ++k)
        imp.SchemiPariDispari[n - 50][k] = static_cast<uint8_t>(g.I(0, 2));
  }
  if (g.P(0.5))
    for (int n = 1; n <= 48; ++n) imp.NumeriUguVerticale[n] = g.P(0.2) ? n : 0;
  if (g.P(p)) {
    attiva(79);
    riga(imp.ValoriDecinePiuUnita, 0, 12);
    for (int v = 0; v <= 12; ++v) imp.LivelliDecinePiuUnita[v] = static_cast<uint8_t>(g.Livello());
  }
  for (int n = 88; n <= 99; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriCifrePosizione[n - 88], 0, 10);
      for (int d = 0; d <= 9; ++d)
        imp.LivelliCifrePosizione[n - 88][d] = static_cast<int16_t>(g.Livello());
    }
  for (int n = 100; n <= 107; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriResti[n - 100], 0, 10);
    }
  for (int n = 108; n <= 109; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriDiffSomme[n - 108], 0, 45);
    }
  if (g.P(p)) {
    attiva(110);
    riga(imp.ValoriNumeroCifre, 0, 10);
    for (int v = 0; v <= 10; ++v) imp.LivelliNumeroCifre[v] = g.Livello();
  }
  if (g.P(0.5))
    for (int n = 1; n <= 48; ++n) a.RitardoCorrente[n] = g.I(0, 40);
  for (int n = 111; n <= 114; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriSomme[n - 110], 0, 280);
    }
  for (int n = 115; n <= 118; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriDistanze[n - 114], 0, 90);
    }
  for (int n = 119; n <= 124; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriCaselle[n - 118], 0, 90);
    }
  for (int n = 125; n <= 127; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriBaricentro[n - 124], 0, 90);
    }
  for (int n = 128; n <= 130; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriSommeCifre[n - 128], 0, 70);
    }
  for (int d = 0; d <= 9; ++d)
    if (g.P(p)) {
      attiva(131 + d);
      riga(imp.ValoriPresenzaCifra[d], 0, 7);
      for (int v = 0; v <= 7; ++v) imp.LivelliPresenzaCifra[d][v] = g.Livello();
    }
  if (g.P(p)) {
    attiva(141);
    for (int n = 1; n <= 48; ++n) a.RitardoAmbata[n] = g.I(0, 40);
    for (int v = 0; v <= 300; ++v) imp.ValoriRitardoAmbata[v] = g.Marca();
  }
  for (int n = 145; n <= 159; ++n)
    if (g.P(p / 2)) {
      attiva(n);
      riga(imp.ValoriDistTraNumeri[n - 144], 0, 90);
    }
  // Range rows of 78 and 142 around typical values.
  auto intervalli = [&](auto* celle, int64_t v, int64_t ampiezza) {
    using T = std::remove_reference_t<decltype(celle[0])>;
    for (int k = 1; k <= 7; k += 2)
      if (g.P(0.4)) {
        const int64_t mn = std::max<int64_t>(0, v - g.I(0, static_cast<int>(ampiezza)));
        celle[k] = static_cast<T>(mn);
        celle[k + 1] = static_cast<T>(mn + g.I(1, static_cast<int>(ampiezza)));
      }
  };
  if (g.P(p)) {
    attiva(78);
    for (int n = 1; n <= 48; ++n) {
      a.RitVariUsciti[n] = g.I(0, 20);
      a.RitVariFrequenza[n] = g.I(0, 50000);
      a.RitVariRitardo[n] = g.I(0, 30);
      a.RitVariRitardoMax[n] = g.I(0, 60);
      a.RitVariIndice[n] = g.I(0, 30000);
      a.RitVariPercUscita[n] = g.I(0, 400000);
    }
    const int64_t tipici[6] = {60 * kUnitaValuta,  150000, 90 * kUnitaValuta,
                               180 * kUnitaValuta, 90000,  1200000};
    for (int r = 0; r <= 5; ++r)
      if (g.P(0.5)) {
        intervalli(imp.RitVariLimiti[r].data(), tipici[r], tipici[r]);
        imp.RitVariLivelli[r] = g.Livello();
      }
  }
  if (g.P(p)) {
    attiva(142);
    for (int x = 1; x <= 48; ++x)
      for (int y = x + 1; y <= 48; ++y) a.RitardoAmbo[100 * x + y] = g.I(0, 30);
    for (int r = 0; r <= 15; ++r)
      if (g.P(r == 0 ? 0.5 : 0.15)) {
        intervalli(imp.LimitiRitardiAmbi[r].data(), r == 0 ? 225 : 15, r == 0 ? 200 : 20);
        imp.LivelliRitardiAmbi[r] = g.Livello();
      }
  }
  if (g.P(p)) {
    attiva(143);
    imp.RighePicchettoSomma = g.I(1, 3);
    for (int r = 1; r <= imp.RighePicchettoSomma; ++r) {
      imp.PicchettoDellaRiga[r] = static_cast<uint8_t>(g.P(0.5) ? 0 : g.I(1, 10));
      for (int x = 1; x <= 48; ++x) imp.MarchePicchettoSomma[r][x] = g.P(0.3) ? 1 : 0;
      for (int q = 1; q <= 10; ++q)
        for (int x = 1; x <= 48; ++x) imp.ValoriPicchetti[q][x] = g.I(0, 2000);
      for (int j = 1; j <= 5; ++j) {
        auto& c = imp.IntervalliPicchettoSomma[r][j];
        for (int b : {1, 3})
          if (g.P(0.5)) {
            c[b] = g.I(0, 6000);
            c[b + 1] = c[b] + g.I(1, 8000);
          }
        imp.LivelliPicchettoSomma[r][j] = static_cast<uint8_t>(g.Livello());
      }
    }
  }
  if (g.P(0.3)) {  // filter columns
    imp.CondizioneAttiva[0] = 1;
    const int nf = g.I(1, 5);
    imp.DimensionaColonneFiltro(nf);
    for (int f = 1; f <= nf; ++f) {
      if (!g.P(0.1))
        for (int k = g.I(4, 14); k > 0; --k)
          imp.NumeriColonneFiltro[f][numeri[static_cast<size_t>(g.I(0, quanti - 1))]] = 1;
      if (g.P(0.6)) riga(imp.LivelliPuntiFiltro[f], 0, 6);
      if (g.P(0.5)) riga(imp.LivelliConsecutiviFiltro[f], 0, 6);
      for (int tipo = 0; tipo <= 1; ++tipo)
        for (int v = 0; v <= 6; ++v)
          imp.ValoriColonneFiltro[tipo][f][v] = static_cast<uint8_t>(g.Livello());
    }
    if (g.P(0.3))
      for (int v = 0; v <= 6; ++v) {
        imp.PuntiUgualiMax[v] = g.P(0.6) ? PuntiUgualiSenzaLimite : g.I(1, nf);
        imp.PuntiUgualiMax2[v] = g.P(0.7) ? PuntiUgualiSenzaLimite : g.I(1, nf);
      }
  }
  if (g.P(0.5))  // level bounds and mixed groups
    for (int L = 1; L <= 5; ++L) {
      imp.LivelloMin[L] = g.P(0.8) ? 0 : 1;
      imp.LivelloMax[L] = g.I(0, 4);
      if (g.P(0.3)) {
        const int G = g.I(1, 3);
        imp.LivelliMescolati[L][G] = 1;
        imp.MescolatiMax[G] = g.I(0, 4);
      }
    }
  // Links and point links over the active conditions.
  std::vector<int> attive;
  for (int n = 1; n <= 200; ++n)
    if (imp.CondizioneAttiva[n] == 1) attive.push_back(n);
  if (g.P(0.25))
    for (int k = 1, nl = g.I(1, 3); k <= nl; ++k) {
      imp.LinkAttivo[k] = 1;
      for (int n : attive)
        if (g.P(0.3)) {
          imp.MembriLink[k][n] = 1;
          imp.LinkCondizione[n] = static_cast<uint8_t>(k);
        }
      imp.LimitiLink[0][k] = static_cast<int16_t>(g.I(0, 1));
      imp.LimitiLink[1][k] = static_cast<int16_t>(g.I(1, 3));
      imp.ErroriLinkMax = g.I(0, 3);
      imp.LinkSbagliatiMax = g.I(0, 2);
    }
  if (g.P(0.2))
    for (int k = 1, np = g.I(1, 2); k <= np; ++k) {
      imp.LinkPuntiAttivo[k] = 1;
      for (int n : attive)
        if (g.P(0.4)) {
          imp.MembriLinkPunti[k][n] = 1;
          imp.LinkPuntiCondizione[n] = 1;
        }
      imp.LimitiLinkPunti[0][k] = static_cast<int16_t>(g.I(0, 20));
      imp.LimitiLinkPunti[1][k] = static_cast<int16_t>(g.I(20, 400));
      imp.QuadriSbagliatiMax = g.I(0, 1);
    }
  if (g.P(0.2))  // AND/OR boxes
    for (int q = 1; q <= 20; ++q) {
      if (!g.P(0.15)) continue;
      imp.QuadroAndOrAttivo[q] = 1;
      imp.QuadroAndOrTipo[q] = g.P(0.5) ? 1 : 0;
      const int nc = g.I(1, 4);
      imp.DimensionaQuadro(q, nc);
      for (int k = 1; k <= nc; ++k) {
        for (int i = g.I(3, 12); i > 0; --i)
          imp.NumeriQuadro[q][k][numeri[static_cast<size_t>(g.I(0, quanti - 1))]] = 1;
        for (int v = 0; v <= 6; ++v) imp.ValoriQuadriAndOr[q][k][v] = g.P(0.5) ? 1 : 0;
      }
      imp.QuadroAndOrColonneMin[q] = g.P(0.7) ? 0 : g.I(1, 2);
      imp.QuadroAndOrColonneMax[q] = g.P(0.5) ? 0 : g.I(1, 4);
      imp.QuadroAndOrPuntiMin[q] = g.P(0.7) ? 0 : g.I(1, 4);
      imp.QuadroAndOrPuntiMax[q] = g.P(0.5) ? 0 : g.I(2, 12);
      for (int k = 0; k <= 20; ++k) imp.QuadriOrDaIndovinare[k] = g.P(0.6) ? 1 : 0;
    }
}

// The row codes that the check rejecting a column writes: condition numbers, or the codes of the
// rows that are not single conditions.
std::vector<int32_t> CodiciDelRifiuto(const EsitoColonna& e) {
  const int v = e.voce;
  switch (e.fase) {
    case FaseControllo::PrimoPasso:
      if (v == ControlloColonneFiltro) return {kCodiceFiltri, 0};
      if (v == ControlloPariDispari) return {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
      if (v >= 4 && v <= 23) return {v + 107};  // 111..130 but 110
      if (v == 24) return {110};
      if (v >= 25 && v <= 34) return {v + 106};
      if (v >= 35 && v <= 36) return {v + 73};
      if (v >= 37 && v <= 51) return {v + 108};
      return {-v};
    case FaseControllo::SecondoPasso:
      if (v >= 51 && v <= 58) return {v + 49};
      if (v == 141) return {kCodiceRitardoAmbata};
      if (v == 142) return {kCodiceRitardoAmbi};
      if (v == 143) return {kCodiceSommaPicchetto};
      return {v};
    case FaseControllo::Finali:
      return {kCodiceLivelli, kCodiceLink, kCodiceLinkPunti};
    case FaseControllo::Quadri:
      return {kCodiceQuadri};
    default:
      return {-1};
  }
}

// A column the reference evaluator accepts shows no failed row; one it rejects shows at least
// one. Mismatches are collected by what disagreed, so that a difference names its condition.
TEST(DiagnosiColonna, RiscontroConIlValutatoreDiRiferimento) {
  std::map<std::string, int> discordanze;
  int accettate = 0, rifiutate = 0;
  for (uint64_t seme = 1; seme <= 400; ++seme) {
    Prova t;
    Generatore g(seme);
    std::vector<int> numeri;
    ImpostazioneCasuale(t.s, g, numeri);
    for (int prova = 0; prova < 6; ++prova) {
      std::vector<int> scelti = numeri;
      for (size_t i = 0; i < 6; ++i)
        std::swap(scelti[i],
                  scelti[i + static_cast<size_t>(g.I(0, static_cast<int>(scelti.size() - i) - 1))]);
      scelti.resize(6);
      std::sort(scelti.begin(), scelti.end());
      ColonnaInEsame col{};
      t.s.spoglio.NumeriEstratti.fill(0);
      for (int k = 0; k < 6; ++k) {
        col[static_cast<size_t>(k + 1)] = scelti[static_cast<size_t>(k)];
        t.s.spoglio.NumeriEstratti[scelti[static_cast<size_t>(k)]] = 1;
      }
      const ContestoControlli ctx = PreparaContesto(t.s);
      TallyColonna tally;
      const EsitoColonna esito = ValutaColonnaRiferimento(ctx, col, tally);
      const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
      ASSERT_TRUE(r.SeiNumeri);
      ASSERT_FALSE(r.Interrotta);
      std::vector<const RigaDiagnosi*> fallite;
      for (size_t i = 1; i < r.righe.size(); ++i)
        if (r.righe[i].Fallita) fallite.push_back(&r.righe[i]);
      if (esito.accettata) {
        ++accettate;
        for (const RigaDiagnosi* f : fallite) {
          // A failure inside a link is the link's to tolerate.
          const int c = f->Codice == kCodiceRitardoAmbata ? 141 : f->Codice;
          if (c >= 1 && c <= 200 && t.imp.LinkCondizione[static_cast<size_t>(c)] != 0) continue;
          // So is one link or point link out of its range, within the bounds of the wrong ones.
          if (f->Etichetta.rfind("Link N° ", 0) == 0 ||
              f->Etichetta.rfind("Link Punti N° ", 0) == 0)
            continue;
          ++discordanze["accepted, row failed: code " + std::to_string(f->Codice) + " \"" +
                        f->Etichetta + "\""];
        }
      } else {
        ++rifiutate;
        const std::vector<int32_t> codici = CodiciDelRifiuto(esito);
        const bool trovata =
            std::any_of(fallite.begin(), fallite.end(), [&](const RigaDiagnosi* f) {
              return std::find(codici.begin(), codici.end(), f->Codice) != codici.end();
            });
        if (!trovata)
          ++discordanze["rejected at code " + std::to_string(codici.front()) + " (phase " +
                        std::to_string(static_cast<int>(esito.fase)) + ", entry " +
                        std::to_string(esito.voce) + "), its row did not fail"];
      }
    }
  }
  std::string elenco;
  for (const auto& [chiave, volte] : discordanze)
    elenco += chiave + " x" + std::to_string(volte) + "\n";
  EXPECT_TRUE(discordanze.empty()) << elenco;

  // Both outcomes occur often enough for the check to mean something.
  EXPECT_GT(accettate, 100);
  EXPECT_GT(rifiutate, 100);
}

}  // namespace
}  // namespace zef
