// The engine's compiled plan against the plain reference evaluator, on random settings over small
// forecasts: same columns, same order, same counts. And the re-elaboration of a saved integral
// system against the development of its forecast.
#include <gtest/gtest.h>

#include "core/base/Casuale.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SvilRicalcolaSistema.h"
#include "core/engines/SviluppoS.h"
#include "core/systems/ColonneDaRielaborare.h"
#include "core/systems/FileColonne.h"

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

// The measure families: sums, distances, positions, barycentres, distances between positions,
// digit sums, count and presence, pair-sum differences, the shape conditions 1..37, the position
// digits 88..99 and the picchetto rows; each family now and then, with marks, levels and delays.
void MisureCasuali(StatoSviluppo& t, Generatore& g) {
  ImpostazioneCondizioni& imp = t.s.condizioni;
  const double p = g.P(0.3) ? 0 : 0.12;  // some runs without any of them
  auto riga = [&](auto& r, int da, int a) {
    // Mostly allowed values, some recoveries, some forbidden ones.
    for (int v = da; v <= a && v < static_cast<int>(r.size()); ++v) r[v] = g.Marca();
  };
  auto attiva = [&](int n) {
    imp.CondizioneAttiva[n] = g.P(0.9) ? 1 : 0;
    if (n >= 100) imp.LivelloCondizione[n] = g.Livello();
  };
  if (g.P(0.5))
    for (int n = 1; n <= 48; ++n) t.s.archivio.RitardoCorrente[n] = g.I(0, g.P(0.5) ? 20 : 90);
  for (int n = 111; n <= 114; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriSomme[n - 110], 0, 280);
      if (n == 111 && g.P(0.5)) {  // a band of sums, as users set it: whole subtrees fall out
        const int da = g.I(21, 200), a = da + g.I(0, 80);
        for (int v = 0; v <= 280; ++v)
          imp.ValoriSomme[1][v] = v < da || v > a ? 0 : g.P(0.8) ? 1 : g.Marca();
      }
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
  for (int n = 145; n <= 159; ++n)
    if (g.P(p / 2)) {
      attiva(n);
      riga(imp.ValoriDistTraNumeri[n - 144], 0, 90);
    }
  for (int n = 128; n <= 130; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriSommeCifre[n - 128], 0, 70);
    }
  if (g.P(p)) {
    attiva(110);
    riga(imp.ValoriNumeroCifre, 0, 10);
    for (int v = 0; v <= 10; ++v) imp.LivelliNumeroCifre[v] = g.Livello();
  }
  for (int d = 0; d <= 9; ++d)
    if (g.P(p / 2)) {
      attiva(131 + d);
      riga(imp.ValoriPresenzaCifra[d], 0, 7);
      for (int v = 0; v <= 7; ++v) imp.LivelliPresenzaCifra[d][v] = g.Livello();
    }
  for (int n = 108; n <= 109; ++n)
    if (g.P(p)) {
      attiva(n);
      riga(imp.ValoriDiffSomme[n - 108], 0, 45);
    }
  for (int n = 1; n <= 37; ++n)
    if (g.P(p / 2)) {
      attiva(n);
      riga(imp.ValoriCondizione[n], 0, 6);
      for (int v = 0; v <= 6; ++v) imp.LivelliRecupero[n][v] = g.Livello();
      if (n >= 23 && n <= 33) {
        auto& s = imp.SchemiSequele[n - 22];
        const int L = g.I(0, 6);
        s.fill(3);
        s[0] = static_cast<uint8_t>(L);
        for (int j = 1; j <= L; ++j) s[j] = static_cast<uint8_t>(g.I(0, 2));
      }
    }
  for (int n = 88; n <= 99; ++n)
    if (g.P(p / 2)) {
      attiva(n);
      riga(imp.ValoriCifrePosizione[n - 88], 0, 10);
      for (int d = 0; d <= 9; ++d)
        imp.LivelliCifrePosizione[n - 88][d] = static_cast<int16_t>(g.Livello());
    }
  if (g.P(p)) {
    attiva(143);
    imp.RighePicchettoSomma = g.I(1, 3);
    for (int r = 1; r <= imp.RighePicchettoSomma; ++r) {
      imp.PicchettoDellaRiga[r] = static_cast<uint8_t>(g.P(0.5) ? 0 : g.P(0.05) ? 11 : g.I(1, 10));
      for (int x = 1; x <= 48; ++x) imp.MarchePicchettoSomma[r][x] = g.P(0.3) ? 1 : 0;
      for (int q = 1; q <= 10; ++q)
        for (int x = 1; x <= 48; ++x) imp.ValoriPicchetti[q][x] = g.I(0, 2000);
      for (int j = 1; j <= 5; ++j) {
        auto& I = imp.IntervalliPicchettoSomma[r][j];
        for (int b : {1, 3})
          if (g.P(0.5)) {
            I[b] = g.I(0, 6000);
            I[b + 1] = g.P(0.1) ? 0 : I[b] + g.I(0, 8000);
          }
        imp.LivelliPicchettoSomma[r][j] = static_cast<uint8_t>(g.Livello());
      }
    }
  }
}

// The second-pass families of runs, decades and units, the comparison set, the forecast windows,
// the remainders, the consecutive totals and the archive conditions 78, 79, 141 and 142.
void SecondoPassoCasuali(StatoSviluppo& t, Generatore& g) {
  ImpostazioneCondizioni& imp = t.s.condizioni;
  StatoArchivio& a = t.s.archivio;
  const double p = g.P(0.3) ? 0 : 0.15;
  auto attiva = [&](int n) { imp.CondizioneAttiva[n] = g.P(0.9) ? 1 : 0; };
  for (int n : {38, 39, 40, 41, 42, 45, 46, 47, 48, 49, 50, 62, 63, 64})
    if (g.P(p)) {
      attiva(n);
      for (int v = 0; v <= 6; ++v) {
        imp.ValoriCondizione[n][v] = g.Marca();
        imp.LivelliRecupero[n][v] = g.Livello();
      }
    }
  if (g.P(0.5))
    for (int n = 1; n <= 48; ++n) imp.NumeriUguVerticale[n] = g.P(0.2) ? 1 : 0;
  for (int n = 100; n <= 107; ++n)
    if (g.P(p)) {
      attiva(n);
      for (int v = 0; v <= 10; ++v) imp.ValoriResti[n - 100][v] = g.Marca();
      imp.LivelloCondizione[n] = g.Livello();
    }
  if (g.P(p)) {
    attiva(79);
    for (int v = 0; v <= 12; ++v) {
      imp.ValoriDecinePiuUnita[v] = g.Marca();
      imp.LivelliDecinePiuUnita[v] = static_cast<uint8_t>(g.Livello());
    }
  }
  if (g.P(p)) {
    attiva(141);
    for (int n = 1; n <= 48; ++n) a.RitardoAmbata[n] = g.I(0, g.P(0.2) ? 120 : 40);
    for (int v = 0; v <= 300; ++v) imp.ValoriRitardoAmbata[v] = g.Marca();
    imp.LivelloCondizione[141] = g.Livello();
  }
  // A range row: three ranges and the recovery range, each now and then, around the value v.
  auto intervalli = [&](auto* celle, int64_t v, int64_t ampiezza) {
    using T = std::remove_reference_t<decltype(celle[0])>;
    for (int k = 1; k <= 7; k += 2)
      if (g.P(0.35)) {
        const int64_t mn = std::max<int64_t>(0, v - g.I(0, static_cast<int>(ampiezza)));
        celle[k] = static_cast<T>(mn);
        celle[k + 1] = static_cast<T>(g.P(0.1) ? 0 : mn + g.I(0, static_cast<int>(ampiezza)));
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
    for (int r = 0; r <= 5; ++r) {
      if (!g.P(0.4)) continue;
      intervalli(imp.RitVariLimiti[r].data(), tipici[r], tipici[r]);
      imp.RitVariLivelli[r] = g.Livello();
    }
  }
  if (g.P(p)) {
    attiva(142);
    for (int x = 1; x <= 48; ++x)
      for (int y = x + 1; y <= 48; ++y) a.RitardoAmbo[100 * x + y] = g.I(0, 30);
    for (int r = 0; r <= 15; ++r) {
      if (!g.P(r == 0 ? 0.5 : 0.1)) continue;
      intervalli(imp.LimitiRitardiAmbi[r].data(), r == 0 ? 225 : 15, r == 0 ? 200 : 20);
      imp.LivelliRitardiAmbi[r] = g.Livello();
    }
  }
}

void Casuali(StatoSviluppo& t, Generatore& g) {
  ImpostazioneCondizioni& imp = t.s.condizioni;
  // Forecast: 8..20 numbers of 1..48, sometimes with fixed numbers.
  g.senzaLivelli = g.P(0.4);
  const int quanti = g.I(8, 20);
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
  MisureCasuali(t, g);
  SecondoPassoCasuali(t, g);
  // Now and then the run keeps the distribution of condition values.
  if (g.P(0.3)) t.s.opzioni.ModoCondizioniSistema = 1;
  // Links and point links draw their members from the pattern conditions and every other
  // condition in play.
  std::vector<int> collegabili;
  for (int n = 1; n <= 200; ++n)
    if ((n >= 51 && n <= 61) || imp.CondizioneAttiva[n] == 1) collegabili.push_back(n);
  if (g.P(0.4)) {  // links over the pattern conditions
    const int nl = g.I(1, 3);
    for (int k = 1; k <= nl; ++k) {
      imp.LinkAttivo[k] = 1;
      for (int n : collegabili)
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
      for (int n : collegabili)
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
  int conAccettate = 0, conRifiutate = 0, misureDecisive = 0, secondoDecisivo = 0;
  int conDistribuzioni = 0;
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
    bool rifiutoMisure = false, rifiutoSecondo = false;
    for (int a = 0; a < N; ++a)
      for (int b = a + 1; b < N; ++b)
        for (int d = b + 1; d < N; ++d)
          for (int e = d + 1; e < N; ++e)
            for (int f = e + 1; f < N; ++f)
              for (int h = f + 1; h < N; ++h) {
                c = {0, numeri[a], numeri[b], numeri[d], numeri[e], numeri[f], numeri[h]};
                ++esaminate;
                const EsitoColonna esito = ValutaColonnaRiferimento(ctx, c, tally);
                const int v = esito.voce;
                rifiutoMisure = rifiutoMisure ||
                                (esito.fase == FaseControllo::PrimoPasso && v >= 4) ||
                                (esito.fase == FaseControllo::SecondoPasso &&
                                 (v <= 37 || (v >= 88 && v <= 99) || v == 143));
                rifiutoSecondo =
                    rifiutoSecondo || (esito.fase == FaseControllo::SecondoPasso && v >= 38 &&
                                       v != 88 && !(v > 88 && v <= 99) && v != 143);
                if (esito.accettata) {
                  Colonna6 k;
                  for (int p = 0; p < 6; ++p) k[p] = static_cast<uint8_t>(c[p + 1]);
                  attese.push_back(k);
                }
              }
    ASSERT_EQ(veloce, attese) << "seed " << seme;
    if (t.s.opzioni.ModoCondizioniSistema > 0) {
      // The tables hold exactly the accepted columns, each counted once.
      DistribuzioniSistema d;
      const ContatoreCondizioni conta = ContatoreDelloStato(t.s, true);
      for (const Colonna6& k : attese) {
        ColonnaInEsame col{};
        for (int q = 1; q <= 6; ++q) col[q] = k[q - 1];
        conta.Conta(d, col);
      }
      EXPECT_TRUE(t.s.distribuzioni == d) << seme;
      ++conDistribuzioni;
    }
    EXPECT_EQ(t.s.colonne.ColonneCondizionate, static_cast<int64_t>(attese.size())) << seme;
    EXPECT_EQ(t.s.calcolo.ColonneEsaminate, esaminate) << seme;
    (attese.empty() ? conRifiutate : conAccettate) += 1;
    misureDecisive += rifiutoMisure && !attese.empty();
    secondoDecisivo += rifiutoSecondo && !attese.empty();
  }
  // The random settings must exercise both outcomes.
  EXPECT_GT(conAccettate, 50);
  EXPECT_GT(conRifiutate, 10);
  // The measure families reject some columns and let others through in many runs.
  EXPECT_GT(misureDecisive, 40) << misureDecisive;
  // So do the second-pass families of runs, comparisons, remainders and archive delays.
  EXPECT_GT(secondoDecisivo, 30) << secondoDecisivo;
  EXPECT_GT(conDistribuzioni, 50) << conDistribuzioni;
}

// Re-elaborating the saved integral system of the forecast keeps exactly the columns that
// developing the forecast keeps, in the same order, with the same counts and distribution tables,
// the user's own difference between columns included.
TEST(Differenziale, RielaborazioneComeSviluppo) {
  int conAccettate = 0, conDifferenza = 0, conEccedenti = 0;
  for (uint64_t seme = 1; seme <= 100; ++seme) {
    StatoSviluppo t;
    Generatore g(seme + 7000);
    Casuali(t, g);
    if (g.P(0.3)) t.s.sviluppo.CodiceGaranzia = 20 + g.I(2, 6);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    const std::vector<Colonna6> sviluppate = t.Colonne();
    const auto d = t.s.colonne.ColonneCondizionate, r = t.s.colonne.ColonneRidotte,
               m = static_cast<int64_t>(t.s.colonne.ColonneInMemoria);
    const DistribuzioniSistema distribuzioni = t.s.distribuzioni;

    const auto numeri = PreparaContesto(t.s).NumeriInGioco;
    const std::vector<Colonna6> integrale =
        Integrale(std::vector<int>(numeri.begin(), numeri.end()));
    ASSERT_TRUE(ScriviFileColonne(t.s.dati.Percorso("kvz/integrale.cna"), integrale));
    t.s.esecuzione.NomeSistema = "integrale";
    t.s.sistemi.ColonneDaRielaborare = static_cast<int64_t>(integrale.size());
    t.s.sviluppo.ModoRielaborazione = 1;
    t.s.distribuzioni.DistribCondizioni[1][0] += 5;  // the run starts from empty tables
    std::vector<Colonna6> colonne;
    ASSERT_TRUE(LeggiColonneDaRielaborare(t.s, colonne)) << seme;
    SvilRicalcolaSistema(t.s, av, colonne);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    ASSERT_EQ(t.Colonne(), sviluppate) << "seed " << seme;
    EXPECT_EQ(t.s.colonne.ColonneCondizionate, d) << seme;
    EXPECT_EQ(t.s.colonne.ColonneRidotte, r) << seme;
    EXPECT_EQ(t.s.colonne.ColonneInMemoria, m) << seme;
    EXPECT_TRUE(t.s.distribuzioni == distribuzioni) << seme;
    conAccettate += !sviluppate.empty();
    conDifferenza += t.s.sviluppo.ValoreDifferenza > 0 && r > 0;
    conEccedenti += static_cast<int64_t>(sviluppate.size()) > m;
  }
  EXPECT_GT(conAccettate, 30);
  EXPECT_GT(conDifferenza, 5);
  EXPECT_GT(conEccedenti, 5);
}

}  // namespace
}  // namespace zef::test
