// The engine's compiled plan against the plain reference evaluator, on random settings over small
// forecasts: same columns, same order, same counts.
#include <gtest/gtest.h>

#include "core/base/Casuale.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SviluppoS.h"

namespace zef::test {
namespace {

struct Generatore {
  Casuale r;
  explicit Generatore(uint64_t seme) : r(seme) {}
  int I(int a, int b) { return static_cast<int>(r.Intero(a, b)); }
  bool P(double p) { return r.Uniforme() < p; }
  // Marks biased towards allowed, so that some columns pass.
  uint8_t Marca() { return static_cast<uint8_t>(P(0.55) ? 1 : P(0.5) ? 2 : 0); }
  int Livello() { return senzaLivelli ? 0 : P(0.05) ? 41 : P(0.5) ? 0 : I(1, 5); }
  bool senzaLivelli = false;
};

void Casuali(StatoSviluppo& t, Generatore& g) {
  ImpostazioneCondizioni& imp = t.s.condizioni;
  // Forecast: 8..16 numbers of 1..48, sometimes with fixed numbers.
  g.senzaLivelli = g.P(0.4);
  const int quanti = g.I(8, 16);
  std::vector<int> numeri;
  while (static_cast<int>(numeri.size()) < quanti) {
    const int n = g.I(1, 48);
    if (std::find(numeri.begin(), numeri.end(), n) == numeri.end()) numeri.push_back(n);
  }
  for (int n : numeri) t.s.pronostico.StatoNumeri[n] = 1;
  const int fisse = g.P(0.3) ? g.I(1, 2) : 0;
  for (int i = 0; i < fisse; ++i) t.s.pronostico.StatoNumeri[numeri[i]] = 2;
  t.s.pronostico.NumeroFisse =
      fisse + (g.P(0.05) ? 1 : 0);  // now and then a count that does not match

  if (g.P(0.6)) {  // filter columns
    imp.CondizioneAttiva[0] = 1;
    const int nf = g.I(1, 6);
    imp.DimensionaColonneFiltro(nf);
    for (int f = 1; f <= nf; ++f) {
      if (!g.P(0.1))
        for (int k = g.I(4, 14); k > 0; --k)
          imp.NumeriColonneFiltro[f][numeri[g.I(0, quanti - 1)]] = 1;
      if (g.P(0.3))
        for (int k = g.I(1, 5); k > 0; --k) imp.NumeriColonneFiltro[f][g.I(1, 48)] = 1;
      if (g.P(0.6))
        for (int v = 0; v <= 6; ++v) imp.LivelliPuntiFiltro[f][v] = g.Marca();
      if (g.P(0.5))
        for (int v = 0; v <= 6; ++v) imp.LivelliConsecutiviFiltro[f][v] = g.Marca();
      for (int tipo = 0; tipo <= 1; ++tipo)
        for (int v = 0; v <= 6; ++v)
          imp.ValoriColonneFiltro[tipo][f][v] = static_cast<uint8_t>(g.Livello());
    }
    if (g.P(0.3))
      for (int v = 0; v <= 6; ++v) {
        imp.PuntiUgualiMin[v] = g.P(0.8) ? 0 : 1;
        imp.PuntiUgualiMax[v] = g.P(0.6) ? 11111 : g.I(1, nf);
        imp.PuntiUgualiMax2[v] = g.P(0.7) ? 11111 : g.I(1, nf);
      }
  }
  if (g.P(0.6))  // odd/even patterns, any rows
    for (int k = 1; k <= 11; ++k) {
      if (!g.P(0.3)) continue;
      const int n = 50 + k;
      imp.CondizioneAttiva[n] = g.P(0.85) ? 1 : 0;
      for (int p = 1; p <= 6; ++p) imp.SchemiPariDispari[k][p] = static_cast<uint8_t>(g.I(0, 2));
      if (g.P(0.9))
        for (int v = 0; v <= 6; ++v) {
          imp.ValoriCondizione[n][v] = g.Marca();
          imp.LivelliRecupero[n][v] = g.P(0.03) ? -1 : g.Livello();
        }
    }
  if (g.P(0.4)) {  // links over the pattern conditions
    const int nl = g.I(1, 3);
    for (int k = 1; k <= nl; ++k) {
      imp.LinkAttivo[k] = 1;
      for (int n = 51; n <= 61; ++n)
        if (g.P(0.3)) {
          imp.MembriLink[k][n] = 1;
          imp.LinkCondizione[n] = static_cast<uint8_t>(k);
        }
      imp.LimitiLink[0][k] = static_cast<int16_t>(g.I(0, 1));
      imp.LimitiLink[1][k] = static_cast<int16_t>(g.I(0, 3));
    }
    imp.ErroriLinkMin = 0;
    imp.ErroriLinkMax = g.I(0, 3);
    imp.LinkSbagliatiMin = 0;
    imp.LinkSbagliatiMax = g.I(0, 2);
  }
  if (g.P(0.3)) {  // point links
    const int np = g.I(1, 2);
    for (int k = 1; k <= np; ++k) {
      imp.LinkPuntiAttivo[k] = 1;
      for (int n = 51; n <= 61; ++n)
        if (g.P(0.4)) {
          imp.MembriLinkPunti[k][n] = 1;
          imp.LinkPuntiCondizione[n] = 1;
        }
      imp.LimitiLinkPunti[0][k] = static_cast<int16_t>(g.I(0, 4));
      imp.LimitiLinkPunti[1][k] = static_cast<int16_t>(g.I(3, 12));
    }
    imp.QuadriSbagliatiMin = 0;
    imp.QuadriSbagliatiMax = g.I(0, 1);
  }
  if (g.P(0.5)) {  // level bounds and mixed groups
    for (int L = 1; L <= 5; ++L) {
      imp.LivelloMin[L] = g.P(0.8) ? 0 : 1;
      imp.LivelloMax[L] = g.I(0, 4);
    }
    if (g.P(0.5))
      for (int L = 1; L <= 5; ++L) {
        const int G = g.I(0, 3);
        imp.LivelliMescolati[L][G] = 1;
        imp.MescolatiMin[G] = 0;
        imp.MescolatiMax[G] = g.I(0, 4);
      }
  }
  if (g.P(0.4)) {  // AND/OR boxes
    for (int q = 1; q <= 20; ++q) {
      if (!g.P(0.15)) continue;
      imp.QuadroAndOrAttivo[q] = g.P(0.9) ? 1 : 0;
      imp.QuadroAndOrTipo[q] = g.P(0.5) ? 1 : 0;
      const int nc = g.P(0.1) ? 0 : g.I(1, 4);
      imp.DimensionaQuadro(q, nc);
      for (int k = 1; k <= nc; ++k) {
        for (int i = g.I(3, 12); i > 0; --i) imp.NumeriQuadro[q][k][numeri[g.I(0, quanti - 1)]] = 1;
        for (int v = 0; v <= 6; ++v) imp.ValoriQuadriAndOr[q][k][v] = g.P(0.5) ? 1 : 0;
      }
      imp.QuadroAndOrColonneMin[q] = g.P(0.7) ? 0 : g.I(1, 2);
      imp.QuadroAndOrColonneMax[q] = g.P(0.5) ? 0 : g.I(1, 4);
      imp.QuadroAndOrPuntiMin[q] = g.P(0.7) ? 0 : g.I(1, 4);
      imp.QuadroAndOrPuntiMax[q] = g.P(0.5) ? 0 : g.I(2, 12);
    }
    for (int k = 0; k <= 20; ++k) imp.QuadriOrDaIndovinare[k] = g.P(0.7) ? 1 : 0;
  }
  t.s.colonne.Dimensiona(g.I(5, 400));
}

TEST(Differenziale, PianoComeRiferimento) {
  int conAccettate = 0, conRifiutate = 0;
  for (uint64_t seme = 1; seme <= 300; ++seme) {
    StatoSviluppo t;
    Generatore g(seme);
    Casuali(t, g);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    bool errore = false;
    const std::vector<Colonna6> veloce = t.Colonne(&errore);
    ASSERT_FALSE(errore) << seme;

    const ContestoControlli ctx = PreparaContesto(t.s);
    const auto& numeri = ctx.NumeriInGioco;
    const int N = static_cast<int>(numeri.size());
    std::vector<Colonna6> attese;
    int64_t esaminate = 0;
    ColonnaInEsame c{};
    TallyColonna tally;
    for (int a = 0; a < N; ++a)
      for (int b = a + 1; b < N; ++b)
        for (int d = b + 1; d < N; ++d)
          for (int e = d + 1; e < N; ++e)
            for (int f = e + 1; f < N; ++f)
              for (int h = f + 1; h < N; ++h) {
                c = {0, numeri[a], numeri[b], numeri[d], numeri[e], numeri[f], numeri[h]};
                ++esaminate;
                if (ValutaColonnaRiferimento(ctx, c, tally).accettata) {
                  Colonna6 k;
                  for (int p = 0; p < 6; ++p) k[p] = static_cast<uint8_t>(c[p + 1]);
                  attese.push_back(k);
                }
              }
    ASSERT_EQ(veloce, attese) << "seed " << seme;
    EXPECT_EQ(t.s.colonne.ColonneCondizionate, static_cast<int64_t>(attese.size())) << seme;
    EXPECT_EQ(t.s.calcolo.ColonneEsaminate, esaminate) << seme;
    (attese.empty() ? conRifiutate : conAccettate) += 1;
  }
  // The random settings must exercise both outcomes.
  EXPECT_GT(conAccettate, 50);
  EXPECT_GT(conRifiutate, 10);
}

}  // namespace
}  // namespace zef::test
