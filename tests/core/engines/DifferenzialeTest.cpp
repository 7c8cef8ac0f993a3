// The engine's compiled plan against the plain reference evaluator, on random settings over small
// forecasts: same columns, same order, same counts. And the re-elaboration of a saved integral
// system against the development of its forecast.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/GeneratoreCondizioni.h"
#include "core/base/Processori.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/PianoSviluppo.h"
#include "core/engines/SvilRicalcolaSistema.h"
#include "core/engines/SviluppoS.h"
#include "core/systems/ColonneDaRielaborare.h"
#include "core/systems/FileColonne.h"

namespace zef::test {
namespace {

// A random setting with the engine's run options: now and then the distribution of condition
// values is kept, and the column matrix is small enough to overflow.
void Casuali(StatoSviluppo& t, GeneratoreCondizioni& g) {
  g.Imposta(t.s);
  if (g.P(0.3)) t.s.opzioni.ModoCondizioniSistema = 1;
  t.s.colonne.Dimensiona(g.I(5, 400));
}

// The columns the reference evaluator accepts, in development order, and which families rejected
// some column.
struct Riferimento {
  std::vector<Colonna6> colonne;
  int64_t esaminate = 0;
  bool rifiutoMisure = false, rifiutoSecondo = false;
  bool rifiutoFinali = false;  // by the bounds of levels, groups or links
};
Riferimento ColonneDiRiferimento(Stato& s) {
  Riferimento r;
  const ContestoControlli ctx = PreparaContesto(s);
  const auto& numeri = ctx.NumeriInGioco;
  const int N = static_cast<int>(numeri.size());
  ColonnaInEsame c{};
  TallyColonna tally;
  for (int a = 0; a < N; ++a)
    for (int b = a + 1; b < N; ++b)
      for (int d = b + 1; d < N; ++d)
        for (int e = d + 1; e < N; ++e)
          for (int f = e + 1; f < N; ++f)
            for (int h = f + 1; h < N; ++h) {
              c = {0, numeri[a], numeri[b], numeri[d], numeri[e], numeri[f], numeri[h]};
              ++r.esaminate;
              const EsitoColonna esito = ValutaColonnaRiferimento(ctx, c, tally);
              const int v = esito.voce;
              r.rifiutoMisure = r.rifiutoMisure ||
                                (esito.fase == FaseControllo::PrimoPasso && v >= 4) ||
                                (esito.fase == FaseControllo::SecondoPasso &&
                                 (v <= 37 || (v >= 88 && v <= 99) || v == 143));
              r.rifiutoSecondo =
                  r.rifiutoSecondo || (esito.fase == FaseControllo::SecondoPasso && v >= 38 &&
                                       v != 88 && !(v > 88 && v <= 99) && v != 143);
              r.rifiutoFinali = r.rifiutoFinali || esito.fase == FaseControllo::Finali;
              if (esito.accettata) {
                Colonna6 k;
                for (int p = 0; p < 6; ++p) k[p] = static_cast<uint8_t>(c[p + 1]);
                r.colonne.push_back(k);
              }
            }
  return r;
}

TEST(Differenziale, PianoComeRiferimento) {
  int conAccettate = 0, conRifiutate = 0, misureDecisive = 0, secondoDecisivo = 0;
  int conDistribuzioni = 0;
  for (uint64_t seme = 1; seme <= 300; ++seme) {
    StatoSviluppo t;
    GeneratoreCondizioni g(seme);
    Casuali(t, g);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    bool errore = false;
    const std::vector<Colonna6> veloce = t.Colonne(&errore);
    ASSERT_FALSE(errore) << seme;

    const Riferimento r = ColonneDiRiferimento(t.s);
    const std::vector<Colonna6>& attese = r.colonne;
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
    EXPECT_EQ(t.s.calcolo.ColonneEsaminate, r.esaminate) << seme;
    (attese.empty() ? conRifiutate : conAccettate) += 1;
    misureDecisive += r.rifiutoMisure && !attese.empty();
    secondoDecisivo += r.rifiutoSecondo && !attese.empty();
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

// Levels 1..ultimo bounded: now and then a minimum above 0, a maximum of minimo..massimo.
void LivelliLimitati(ImpostazioneCondizioni& imp, GeneratoreCondizioni& g, int ultimo, int minimo,
                     int massimo) {
  for (int L = 1; L <= ultimo; ++L) {
    imp.LivelloMin[static_cast<size_t>(L)] = g.P(0.7) ? 0 : g.I(1, 2);
    imp.LivelloMax[static_cast<size_t>(L)] = g.I(minimo, massimo);
  }
}

// The plan against the reference evaluator on the settings of a profile, seeds primo + 1 ..
// primo + semi: how many runs accepted some column, how many of those had a column rejected by
// the measures (by the second-pass families), and how many had a point link over a condition that
// reads only parities.
struct EsitiProfilo {
  int conAccettate = 0, misureDecisive = 0, secondoDecisivo = 0, puntiParita = 0;
  int finaliDecisivi = 0;  // runs with a column rejected by the bounds of the tallies
  int segnati = 0;         // what the retouches counted
};
// Changes a setting after the generator; gives how many of the things its profile is about it
// set up (long delays, boxes, narrow ranges, ...).
using Ritocco = std::function<int(Stato&, GeneratoreCondizioni&)>;
EsitiProfilo ConfrontaProfilo(const ProfiloCasuale& p, uint64_t primo, uint64_t semi,
                              const Ritocco& ritocca = {}) {
  EsitiProfilo e;
  for (uint64_t seme = primo + 1; seme <= primo + semi; ++seme) {
    StatoSviluppo t;
    GeneratoreCondizioni g(seme, p);
    g.Imposta(t.s);
    if (ritocca) e.segnati += ritocca(t.s, g);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    const Riferimento r = ColonneDiRiferimento(t.s);
    EXPECT_EQ(t.Colonne(), r.colonne) << "seed " << seme;
    if (r.colonne.empty()) continue;
    ++e.conAccettate;
    e.misureDecisive += r.rifiutoMisure;
    e.secondoDecisivo += r.rifiutoSecondo;
    e.finaliDecisivi += r.rifiutoFinali;
    const auto& imp = t.s.condizioni;
    bool puntiParita = false;
    for (size_t n = 1; n <= 61; ++n)
      puntiParita =
          puntiParita || (imp.LinkPuntiCondizione[n] == 1 && imp.CondizioneAttiva[n] == 1 &&
                          (n <= 4 || (n >= 15 && n <= 37) || n >= 51));
    e.puntiParita += puntiParita;
  }
  return e;
}

Ritocco Limitati(int ultimo, int minimo, int massimo) {
  return [=](Stato& s, GeneratoreCondizioni& g) {
    LivelliLimitati(s.condizioni, g, ultimo, minimo, massimo);
    return 0;
  };
}

// Level bounds at the ends of their range, below zero or crossed.
int LimitiEstremi(Stato& s, GeneratoreCondizioni& g) {
  constexpr std::array<int32_t, 6> kEstremi{std::numeric_limits<int32_t>::min(), -3, 0, 1, 2,
                                            std::numeric_limits<int32_t>::max()};
  for (size_t L = 1; L <= 3; ++L) {
    s.condizioni.LivelloMin[L] = kEstremi[static_cast<size_t>(g.I(0, 3))];
    s.condizioni.LivelloMax[L] = g.P(0.1) ? -4 : kEstremi[static_cast<size_t>(g.I(3, 5))];
  }
  return 0;
}

// Now and then delays long enough for their keys to pass the tables' reach: counts those runs.
int RitardiLunghi(Stato& s, GeneratoreCondizioni& g) {
  if (!g.P(0.25)) return 0;
  for (int n = 1; n <= 48; ++n) {
    s.archivio.RitardoCorrente[static_cast<size_t>(n)] = g.I(0, 9000);
    s.archivio.RitardoAmbata[static_cast<size_t>(n)] = g.I(0, 9000);
  }
  return 1;
}

// The measures in play pass every value but one or two, rejected or recovered.
int MisureQuasiLibere(Stato& s, GeneratoreCondizioni& g) {
  for (int n = 4; n <= 36; ++n) {
    if (s.condizioni.CondizioneAttiva[static_cast<size_t>(n)] == 0) continue;
    const std::span<uint8_t> marche = RigaMarche(s.condizioni, n);
    if (marche.empty()) continue;
    std::fill(marche.begin(), marche.end(), uint8_t{1});
    for (int k = g.I(1, 2); k > 0; --k)
      marche[static_cast<size_t>(g.I(0, static_cast<int>(marche.size()) - 1))] = g.P(0.5) ? 0 : 2;
  }
  return 0;
}

// The count of digits present passing from some count up (now and then but for one count above
// it) and rejecting or recovering below it; half the runs add the delay sum with a value or two
// rejected and the longest delays in play: counts those runs.
int CifrePresentiERitardi(Stato& s, GeneratoreCondizioni& g) {
  auto& imp = s.condizioni;
  imp.CondizioneAttiva[110] = 1;
  const int da = g.I(1, 6);
  for (int v = 0; v <= 10; ++v)
    imp.ValoriNumeroCifre[static_cast<size_t>(v)] = v >= da    ? uint8_t{1}
                                                    : g.P(0.5) ? uint8_t{0}
                                                               : uint8_t{2};
  if (g.P(0.5)) imp.ValoriNumeroCifre[static_cast<size_t>(g.I(da + 1, 8))] = g.P(0.5) ? 0 : 2;
  if (g.P(0.5)) return 0;
  imp.CondizioneAttiva[114] = 1;
  for (size_t n = 0; n <= 90; ++n)
    s.archivio.RitardoCorrente[n] = n <= 48 && s.pronostico.StatoNumeri[n] != 0 ? g.I(0, 30) : 0;
  const std::span<uint8_t> marche = RigaMarche(imp, 114);
  std::fill(marche.begin(), marche.end(), uint8_t{1});
  for (int k = g.I(1, 2); k > 0; --k)
    marche[static_cast<size_t>(g.I(0, std::min(60, static_cast<int>(marche.size()) - 1)))] =
        g.P(0.5) ? 0 : 2;
  return 1;
}

// Levels 1..5 bounded: counts the runs with more than one AND/OR box.
int QuadriSuCinqueLivelli(Stato& s, GeneratoreCondizioni& g) {
  auto& imp = s.condizioni;
  LivelliLimitati(imp, g, 5, 2, 10);
  return std::count(imp.QuadroAndOrAttivo.begin(), imp.QuadroAndOrAttivo.end(), 1) > 1;
}

// A game of numeri numbers, levels 1..ultimo bounded by a maximum of minimo..massimo.
Ritocco GiocoLimitato(int numeri, int ultimo, int minimo, int massimo) {
  return [=](Stato& s, GeneratoreCondizioni& g) {
    s.gioco.NumeriGioco = numeri;
    LivelliLimitati(s.condizioni, g, ultimo, minimo, massimo);
    return 0;
  };
}

// A narrow band of sums of condition 111: counts the runs with some box.
int SommeStrette(Stato& s, GeneratoreCondizioni& g) {
  auto& imp = s.condizioni;
  imp.CondizioneAttiva[111] = 1;
  const int centro = g.I(100, 190), largo = g.I(3, 25);
  for (int v = 0; v <= 280; ++v)
    imp.ValoriSomme[1][static_cast<size_t>(v)] = std::abs(v - centro) <= largo ? 1 : 0;
  return std::count(imp.QuadroAndOrAttivo.begin(), imp.QuadroAndOrAttivo.end(), 1) > 0;
}

// A game of numeri numbers with no measure in play (they would send most sixth numbers to the
// full step), levels 1..2 bounded.
Ritocco SenzaMisure(int numeri) {
  return [=](Stato& s, GeneratoreCondizioni& g) {
    s.gioco.NumeriGioco = numeri;
    auto& imp = s.condizioni;
    for (int n = 1; n <= 37; ++n) imp.CondizioneAttiva[static_cast<size_t>(n)] = 0;
    LivelliLimitati(imp, g, 2, 0, 3);
    return 0;
  };
}

// The same, the other per-column measures and the digits by position left out too.
Ritocco SoloTabelleEFiltri(int numeri) {
  return [=](Stato& s, GeneratoreCondizioni& g) {
    s.gioco.NumeriGioco = numeri;
    auto& imp = s.condizioni;
    for (const DescrittoreCondizione& d : CatalogoCondizioni())
      if (d.CodiceB >= 4 || (d.Numero >= 1 && d.Numero <= 37) || d.Numero == 143 ||
          d.Famiglia == FamigliaCondizione::CifraPosizione)
        imp.CondizioneAttiva[static_cast<size_t>(d.Numero)] = 0;
    LivelliLimitati(imp, g, 2, 0, 2);
    return 0;
  };
}

// The archive delays 78 and 142 in every run, their ranges now wide enough that a five-number
// prefix admits every sixth number outright and now a little narrower, now and then with a
// recovery range around them. With altrove, that range sits in any of the first three places, now
// and then after a narrow one. With fuori, some rows of pair delays hold pairs outside the table
// (a negative delay). With estremi, most counts and pair delays take their largest value, so that
// the columns of a prefix reach the very edge of what its fifth and sixth numbers may add.
Ritocco RitardiArchivio(bool altrove, bool fuori = false, bool estremi = false) {
  return [=](Stato& s, GeneratoreCondizioni& g) {
    auto& imp = s.condizioni;
    auto& a = s.archivio;
    imp.CondizioneAttiva[78] = imp.CondizioneAttiva[142] = 1;
    auto valore = [&g, estremi](int massimo) {
      return estremi && g.P(0.7) ? massimo : g.I(0, massimo);
    };
    for (int x = 1; x <= 48; ++x) {
      a.RitVariUsciti[static_cast<size_t>(x)] = valore(20);
      for (int y = x + 1; y <= 48; ++y)
        a.RitardoAmbo[static_cast<size_t>(100 * x + y)] = valore(30);
    }
    if (fuori)
      for (int x = 1; x <= 48; ++x)
        if (g.P(0.15))
          for (int y = x + 1; y <= 48; ++y)
            if (g.P(0.3)) a.RitardoAmbo[static_cast<size_t>(100 * x + y)] = -1;
    // One range (mn, mx) and, now and then, a recovery range r wider on each side.
    auto riga = [&g, altrove](auto& celle, int64_t mn, int64_t mx, int64_t r) {
      using T = std::decay_t<decltype(celle[1])>;
      size_t k = 1;
      if (altrove) {
        k = static_cast<size_t>(2 * g.I(0, 2) + 1);
        if (k > 1 && g.P(0.6)) {
          // A narrow range before it: it decides only the pairs of the prefix, if any.
          const size_t j = static_cast<size_t>(2 * g.I(0, static_cast<int>(k / 2) - 1) + 1);
          celle[j] = static_cast<T>(mn);
          celle[j + 1] = static_cast<T>(mn + 1);
        }
      }
      celle[k] = static_cast<T>(mn);
      celle[k + 1] = static_cast<T>(mx);
      if (g.P(0.4)) {
        celle[7] = static_cast<T>(std::max<int64_t>(0, mn - r));
        celle[8] = static_cast<T>(mx + r);
      }
    };
    for (auto& celle : imp.RitVariLimiti) celle = {};
    for (auto& celle : imp.LimitiRitardiAmbi) celle = {};
    // Statistic 0 sums six numbers' counts of 0..20; a prefix holds five of them.
    riga(imp.RitVariLimiti[0], g.I(0, 50) * kUnitaValuta, g.I(60, 130) * kUnitaValuta,
         10 * kUnitaValuta);
    imp.RitVariLivelli[0] = g.I(0, 2);
    for (int r = 0; r <= 15; ++r) {
      auto& celle = imp.LimitiRitardiAmbi[static_cast<size_t>(r)];
      imp.LivelliRitardiAmbi[static_cast<size_t>(r)] = g.I(0, 2);
      // The sum of the 15 pair delays: a prefix's ten near 150, a sixth number's five 0..150.
      if (r == 0 && g.P(0.8))
        riga(celle, g.I(0, 160), g.I(280, 450), 40);
      else if (r > 0 && g.P(0.15))
        riga(celle, g.I(0, 4), g.I(24, 34), 3);
    }
    LivelliLimitati(imp, g, 2, 1, 6);
    return 0;
  };
}

// The picchetto rows of 143 in every run, each with a range now wide enough that a five-number
// prefix admits every sixth number outright and now a little narrower, now and then other ranges
// and a recovery range around it: counts the narrow ranges.
int PicchettiPerPrefisso(Stato& s, GeneratoreCondizioni& g) {
  int stretti = 0;
  auto& imp = s.condizioni;
  imp.CondizioneAttiva[143] = 1;
  imp.RighePicchettoSomma = g.I(1, 3);
  for (int q = 1; q <= 10; ++q)
    for (int x = 1; x <= 48; ++x)
      imp.ValoriPicchetti[static_cast<size_t>(q)][static_cast<size_t>(x)] = g.I(0, 2000);
  for (int r = 1; r <= imp.RighePicchettoSomma; ++r) {
    const auto R = static_cast<size_t>(r);
    // The numbers themselves (100 x, up to 4800) or a picchetto of 0..2000 per number.
    imp.PicchettoDellaRiga[R] = static_cast<uint8_t>(g.P(0.3) ? 0 : g.I(1, 10));
    const int64_t massimo = imp.PicchettoDellaRiga[R] == 0 ? 4800 : 2000;
    for (int x = 1; x <= 48; ++x)
      imp.MarchePicchettoSomma[R][static_cast<size_t>(x)] = g.P(0.5) ? 1 : 0;
    auto& I = imp.IntervalliPicchettoSomma[R];
    I = {};
    // A prefix of about three marked numbers lies near 1.5 massimo; its sixth number adds up
    // to massimo, so a range from below that to 2.5 massimo or more decides it.
    int64_t mn = g.I(0, static_cast<int>(massimo)), mx = mn + g.I(1, 4) * massimo;
    stretti += mx - mn < 2 * massimo;
    // Now and then a bound set on the value of a column whose sixth number adds the most (the
    // least) of the numbers in play, or one past it: the edges of a prefix's whole span.
    const int estremo = g.I(0, 3);
    if (estremo < 2) {
      auto contributo = [&](int x) {
        ColonnaInEsame c{};
        c[1] = x;
        return ValoreRigaPicchetto(imp, r, c).value_or(0);
      };
      std::vector<int> numeri;
      for (int x = 1; x <= 48; ++x)
        if (s.pronostico.StatoNumeri[static_cast<size_t>(x)] != 0) numeri.push_back(x);
      const auto sesto = std::minmax_element(numeri.begin(), numeri.end(), [&](int a, int b) {
        return contributo(a) < contributo(b);
      });
      const int x6 = estremo == 0 ? *sesto.second : *sesto.first;
      std::vector<int> sotto;
      for (int x : numeri)
        if (x < x6) sotto.push_back(x);
      if (sotto.size() >= 5) {
        ColonnaInEsame c{};
        for (int k = 1; k <= 5; ++k) {
          const auto i = static_cast<size_t>(g.I(0, static_cast<int>(sotto.size()) - 1));
          c[static_cast<size_t>(k)] = sotto[i];
          sotto.erase(sotto.begin() + static_cast<std::ptrdiff_t>(i));
        }
        std::sort(c.begin() + 1, c.begin() + 6);
        c[6] = x6;
        const int64_t v =
            ValoreRigaPicchetto(imp, r, c).value_or(0) + g.I(0, 1) * (estremo == 0 ? -1 : 1);
        (estremo == 0 ? mx : mn) = std::max<int64_t>(v, 1);
        mn = std::min(mn, mx);
      }
    }
    const int j = g.I(1, 5);
    auto& c = I[static_cast<size_t>(j)];
    c[1] = static_cast<int32_t>(mn);
    c[2] = static_cast<int32_t>(mx);
    if (g.P(0.4)) {
      c[3] = static_cast<int32_t>(std::max<int64_t>(0, mn - massimo / 2));
      c[4] = static_cast<int32_t>(mx + massimo / 2);
    }
    if (g.P(0.3)) {
      // Another range beside it, which a prefix's whole span never falls in alone.
      auto& d = I[static_cast<size_t>(j % 5 + 1)];
      d[1] = static_cast<int32_t>(mx + g.I(1, 500));
      d[2] = d[1] + g.I(1, 3000);
    }
    for (int k = 1; k <= 5; ++k)
      imp.LivelliPicchettoSomma[R][static_cast<size_t>(k)] = static_cast<uint8_t>(g.I(0, 2));
  }
  LivelliLimitati(imp, g, 2, 1, 6);
  return stretti;
}

// One row whose picchetto a file set past the ten.
int PicchettoOltreIDieci(Stato& s, GeneratoreCondizioni& g) {
  auto& imp = s.condizioni;
  imp.CondizioneAttiva[143] = 1;
  imp.RighePicchettoSomma = 1;
  imp.PicchettoDellaRiga[1] = static_cast<uint8_t>(g.P(0.7) ? g.I(11, 255) : g.I(0, 10));
  imp.IntervalliPicchettoSomma[1] = {};
  imp.IntervalliPicchettoSomma[1][1] = {0, 0, 1000000, 0, 0};
  imp.LivelliPicchettoSomma[1] = {};
  return 0;
}

// Few families in every run, always with levels, on two at most.
const ProfiloCasuale kPocheFamiglie{.numeriMin = 10,
                                    .numeriMax = 16,
                                    .senzaFamiglie = 0.5,
                                    .famiglia = 0.1,
                                    .senzaLivelli = 0,
                                    .livelloMassimo = 2};

// Mostly allowed values, every run with levels, on three at most.
const ProfiloCasuale kParitaSuTreLivelli{.numeriMin = 10,
                                         .numeriMax = 16,
                                         .marcaAmmessa = 0.9,
                                         .senzaFamiglie = 0,
                                         .famiglia = 0.3,
                                         .senzaLivelli = 0,
                                         .livelloMassimo = 3};

// Filter columns in every run, few other families, levels on two at most.
const ProfiloCasuale kFiltriContati{.numeriMin = 10,
                                    .numeriMax = 16,
                                    .marcaAmmessa = 0.7,
                                    .senzaFamiglie = 0.8,
                                    .famiglia = 0.1,
                                    .senzaLivelli = 0,
                                    .livelloMassimo = 2,
                                    .fisse = false,
                                    .colonneFiltro = 1,
                                    .quadri = 0.3,
                                    .filtriMassimi = 7};

// Many families, every run with levels, on two at most.
const ProfiloCasuale kSecondoPassoContato{.numeriMin = 10,
                                          .numeriMax = 16,
                                          .marcaAmmessa = 0.6,
                                          .senzaFamiglie = 0,
                                          .famiglia = 0.3,
                                          .senzaLivelli = 0,
                                          .livelloMassimo = 2,
                                          .colonneFiltro = 0.3,
                                          .quadri = 0.3};

// Filter columns in every run beside other families, levels on two at most.
const ProfiloCasuale kFiltriETabelle{.numeriMin = 10,
                                     .numeriMax = 16,
                                     .marcaAmmessa = 0.5,
                                     .senzaFamiglie = 0,
                                     .famiglia = 0.2,
                                     .senzaLivelli = 0,
                                     .livelloMassimo = 2,
                                     .fisse = false,
                                     .colonneFiltro = 1,
                                     .quadri = 0,
                                     .filtriMassimi = 7};

// The same profile on a game of 90 numbers.
ProfiloCasuale SuNovanta(ProfiloCasuale p) {
  p.numeroMassimo = 90;
  return p;
}

// A profile's runs, and what they must show: each figure is exceeded (-1, nothing asked).
struct CasoProfilo {
  const char* nome;
  ProfiloCasuale profilo;
  uint64_t primo, semi;
  Ritocco ritocca = {};
  int accettate = -1, misure = -1, secondo = -1, punti = -1, finali = -1, segnati = -1;
};

std::vector<CasoProfilo> CasiProfilo() {
  return {
      // Many families at once, mostly allowed values, levels and links: the plan's first looks
      // (the flat action tables, the sixth numbers a prefix already rejects, the filter columns'
      // masks with levels in use) decide most columns, and must decide them as the full step does.
      {.nome = "MolteFamiglie",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.85,
                   .senzaFamiglie = 0,
                   .famiglia = 0.45,
                   .senzaLivelli = 0.1},
       .primo = 90000,
       .semi = 150,
       .accettate = 30,
       .misure = 20},
      // Mostly allowed values with tight bounds on the levels: most sixth numbers pass every
      // family with nothing to record but what their parities give, and the bounds on the
      // parities' tallies alone must accept and reject them as the full step does.
      {.nome = "LimitiDelleSoleParita",
       .profilo = kParitaSuTreLivelli,
       .primo = 170000,
       .semi = 300,
       .ritocca = Limitati(3, 0, 2),
       .accettate = 40,
       .finali = 30},
      // Level bounds at the ends of their range, below zero or crossed: the plan's bounds on the
      // tallies must give the reference evaluator's verdicts there too.
      {.nome = "LimitiEstremiDeiLivelli",
       .profilo = kParitaSuTreLivelli,
       .primo = 175000,
       .semi = 150,
       .ritocca = LimitiEstremi,
       .accettate = 30,
       .finali = 10},
      // Links and point links in most runs, over many families: what only the parities of a
      // column decide (shapes, odd/even patterns) is taken per parity pattern with its link
      // errors, points and levels, and must tally as the full step does.
      {.nome = "Collegamenti",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 15,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0,
                   .famiglia = 0.25,
                   .senzaLivelli = 0.2,
                   .link = 0.9,
                   .linkPunti = 0.9},
       .primo = 70000,
       .semi = 300,
       .accettate = 30,
       .punti = 15},
      // Most families at once with mostly allowed values and levels: what a five-number prefix
      // fixes of a check's value (sums, delays, digits, barycentres, positions, runs, decades,
      // remainders, forecast windows) gives per key the sixth numbers it rejects and those that
      // take the full step with their tallies. When the delays are long enough for their keys to
      // pass the tables' reach, those checks stay with the column.
      {.nome = "TabellePerPrefisso",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0,
                   .famiglia = 0.3,
                   .senzaLivelli = 0.15},
       .primo = 50000,
       .semi = 200,
       .ritocca = RitardiLunghi,
       .accettate = 40,
       .misure = 40,
       .segnati = 25},
      // Many recoveries on two levels, always bounded: the prefix tables count the recoveries of
      // each sixth number per level, and a column whose tabulated checks only record takes no
      // full step for them. A second recovery at a level in one table and a level past the
      // counted ones go to the full step; the counts must come out as the full step's.
      {.nome = "RecuperiContatiPerPrefisso",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.8,
                   .senzaFamiglie = 0,
                   .famiglia = 0.35,
                   .senzaLivelli = 0,
                   .livelloMassimo = 2},
       .primo = 30000,
       .semi = 200,
       .ritocca = Limitati(2, 1, 6),
       .accettate = 40,
       .misure = 20},
      // Most measure families with recoveries on four levels, always bounded: the tables whose
      // key positions 1..4 fix (first number, positions, their digits and distances) are set up
      // once for every fifth number and count their recoveries apart from the tables of the sums
      // and digits; a column's counts are the two together.
      {.nome = "TabelleDiQuattroNumeri",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0,
                   .famiglia = 0.35,
                   .senzaLivelli = 0,
                   .livelloMassimo = 4},
       .primo = 150000,
       .semi = 200,
       .ritocca = Limitati(4, 2, 10),
       .accettate = 20,
       .misure = 20},
      // Measures that pass all but one or two values: most sum-keyed tables have nothing to do
      // under the keys a four-number prefix's fifth numbers reach and are left out for all of
      // them, and the fifth numbers at either end must still find the odd value.
      {.nome = "TabelleLasciateDaQuattroNumeri",
       .profilo = {.numeriMin = 8,
                   .numeriMax = 14,
                   .marcaAmmessa = 0.97,
                   .senzaFamiglie = 0,
                   .famiglia = 0.35,
                   .senzaLivelli = 0.3,
                   .livelloMassimo = 2},
       .primo = 170000,
       .semi = 300,
       .ritocca = MisureQuasiLibere,
       .accettate = 40,
       .misure = 20},
      // A four-number prefix whose digits, and any more, pass leaves the count of digits present
      // out for all its fifth numbers, and one with more digits to find keeps it. With the delay
      // sum, some prefixes' fifth numbers could take its key past the table: those prefixes work
      // out their keys one by one, the others take their rows from positions 1..4.
      {.nome = "CifrePresentiEChiaviOltreLaTabella",
       .profilo = {.numeriMin = 8,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0,
                   .famiglia = 0.15,
                   .senzaLivelli = 0.3,
                   .livelloMassimo = 2},
       .primo = 190000,
       .semi = 300,
       .ritocca = CifrePresentiERitardi,
       .accettate = 60,
       .misure = 40,
       .segnati = 100},
      // Filter columns and AND/OR boxes in every run, with recoveries on up to five levels,
      // always bounded: the filter columns' recoveries are counted per prefix for every sixth
      // number (or, past four levels or with many filter columns, column by column), and the
      // boxes are judged per prefix for the sixth numbers that change no filter column's hit,
      // with several OR boxes counted at once.
      {.nome = "FiltriEQuadriPerPrefisso",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0.6,
                   .famiglia = 0.1,
                   .senzaLivelli = 0,
                   .fisse = false,
                   .colonneFiltro = 1,
                   .quadri = 0.6,
                   .filtriMassimi = 10},
       .primo = 110000,
       .semi = 300,
       .ritocca = QuadriSuCinqueLivelli,
       .accettate = 30,
       .segnati = 100},
      // A game of 90 numbers, the forecast mostly above 63: the filter columns' masks and counts
      // of the sixth numbers in the second word of every mask.
      {.nome = "NumeriOltreIlPrimoBlocco",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.85,
                   .senzaFamiglie = 0.6,
                   .famiglia = 0.1,
                   .senzaLivelli = 0.2,
                   .fisse = false,
                   .colonneFiltro = 1,
                   .filtriMassimi = 8,
                   .numeroMassimo = 90},
       .primo = 120000,
       .semi = 200,
       .ritocca = GiocoLimitato(90, 5, 2, 10),
       .accettate = 30},
      // A narrow band of sums in every run, with boxes and the second-pass families often in
      // play: many five-number prefixes lose every sixth number to the measures, and their boxes'
      // and second-pass shares are never taken. The next prefix must take its own, whatever the
      // last one left.
      {.nome = "PrefissiSvuotatiDalleMisure",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 18,
                   .marcaAmmessa = 0.9,
                   .senzaFamiglie = 0,
                   .famiglia = 0.2,
                   .quadri = 0.7},
       .primo = 230000,
       .semi = 200,
       .ritocca = SommeStrette,
       .accettate = 60,
       .secondo = 20,
       .segnati = 80},
      // Filter columns in every run with recoveries on one or two levels, tightly bounded, and
      // few other families: a sixth number that only the filter columns make record is judged
      // from their counts per prefix and the tallies of its parities, without the column's full
      // step. On 90 numbers, the counts of the sixth numbers from 64 up, in prefixes whose sixth
      // numbers straddle the two words and in those that stay in one.
      {.nome = "FiltriDecisiDaiConteggi",
       .profilo = kFiltriContati,
       .primo = 120000,
       .semi = 300,
       .ritocca = GiocoLimitato(48, 2, 0, 3),
       .accettate = 60,
       .finali = 40},
      {.nome = "FiltriDecisiDaiConteggiOltreIlPrimoBlocco",
       .profilo = SuNovanta(kFiltriContati),
       .primo = 120000,
       .semi = 300,
       .ritocca = GiocoLimitato(90, 2, 0, 3),
       .accettate = 60,
       .finali = 40},
      // The second-pass families with recoveries on two levels, tightly bounded, conditions
      // 1..37 out of play: a sixth number that only the second pass's tables make record is
      // judged from their counts per prefix, without the full step. On 90 numbers, the sixth
      // numbers from 64 up too.
      {.nome = "SecondoPassoDecisoDaiConteggi",
       .profilo = kSecondoPassoContato,
       .primo = 240000,
       .semi = 200,
       .ritocca = SenzaMisure(48),
       .accettate = 30,
       .finali = 20},
      {.nome = "SecondoPassoDecisoDaiConteggiOltreIlPrimoBlocco",
       .profilo = SuNovanta(kSecondoPassoContato),
       .primo = 250000,
       .semi = 200,
       .ritocca = SenzaMisure(90),
       .accettate = 19,
       .finali = 14},
      // The same on 90 numbers, now and then without levels and with no fixed numbers: the
      // second pass's rejections and counts of the sixth numbers from 64 up, in prefixes whose
      // sixth numbers straddle the two words and in those that stay in one.
      {.nome = "SecondoPassoOltreIlPrimoBlocco",
       .profilo = {.numeriMin = 10,
                   .numeriMax = 16,
                   .marcaAmmessa = 0.6,
                   .senzaFamiglie = 0,
                   .famiglia = 0.3,
                   .senzaLivelli = 0.3,
                   .livelloMassimo = 2,
                   .fisse = false,
                   .colonneFiltro = 0.3,
                   .quadri = 0.3,
                   .numeroMassimo = 90},
       .primo = 250000,
       .semi = 200,
       .ritocca = SenzaMisure(90),
       .accettate = 30,
       .finali = 20},
      // Filter columns in every run beside the second-pass families, recoveries on two levels,
      // tightly bounded: a sixth number that both the filter columns and the tables make record
      // is judged from both counts per prefix, without the full step.
      {.nome = "FiltriETabelleDecisiDaiConteggi",
       .profilo = kFiltriETabelle,
       .primo = 260000,
       .semi = 200,
       .ritocca = SoloTabelleEFiltri(48),
       .accettate = 40,
       .finali = 25},
      {.nome = "FiltriETabelleDecisiDaiConteggiOltreIlPrimoBlocco",
       .profilo = SuNovanta(kFiltriETabelle),
       .primo = 270000,
       .semi = 200,
       .ritocca = SoloTabelleEFiltri(90),
       .accettate = 40,
       .finali = 25},
      // The archive delays in every run: the prefixes that decide every row skip them column by
      // column, whatever place their range takes, at the largest delays and with pairs outside
      // the table.
      {.nome = "RitardiDecisiPerPrefisso",
       .profilo = kPocheFamiglie,
       .primo = 130000,
       .semi = 200,
       .ritocca = RitardiArchivio(false),
       .accettate = 40,
       .secondo = 30},
      {.nome = "RitardiDecisiSuPiuIntervalli",
       .profilo = kPocheFamiglie,
       .primo = 135000,
       .semi = 200,
       .ritocca = RitardiArchivio(true),
       .accettate = 40,
       .secondo = 30},
      {.nome = "RitardiAlMassimo",
       .profilo = kPocheFamiglie,
       .primo = 138000,
       .semi = 200,
       .ritocca = RitardiArchivio(false, false, true),
       .accettate = 25,
       .secondo = 30},
      {.nome = "RitardiConAmbiFuoriTabella",
       .profilo = kPocheFamiglie,
       .primo = 137000,
       .semi = 200,
       .ritocca = RitardiArchivio(false, true),
       .accettate = 40},
      // The picchetto rows of 143 in every run: the prefixes that decide every row skip them
      // column by column.
      {.nome = "PicchettoDecisoPerPrefisso",
       .profilo = kPocheFamiglie,
       .primo = 150000,
       .semi = 200,
       .ritocca = PicchettiPerPrefisso,
       .accettate = 40,
       .misure = 30,
       .segnati = 50},
      // A row whose picchetto a file set past the ten rejects every column, even one its range
      // admits and the other checks pass outright.
      {.nome = "PicchettoFuoriDalleDieci",
       .profilo = {.numeriMin = 8,
                   .numeriMax = 12,
                   .senzaFamiglie = 0.5,
                   .famiglia = 0.1,
                   .senzaLivelli = 0.7},
       .primo = 160000,
       .semi = 60,
       .ritocca = PicchettoOltreIDieci},
  };
}

void PrintTo(const CasoProfilo& c, std::ostream* os) { *os << c.nome; }

class Profilo : public testing::TestWithParam<CasoProfilo> {};

TEST_P(Profilo, PianoComeRiferimento) {
  const CasoProfilo& c = GetParam();
  const EsitiProfilo e = ConfrontaProfilo(c.profilo, c.primo, c.semi, c.ritocca);
  EXPECT_GT(e.conAccettate, c.accettate);
  EXPECT_GT(e.misureDecisive, c.misure);
  EXPECT_GT(e.secondoDecisivo, c.secondo);
  EXPECT_GT(e.puntiParita, c.punti);
  EXPECT_GT(e.finaliDecisivi, c.finali);
  EXPECT_GT(e.segnati, c.segnati);
}

INSTANTIATE_TEST_SUITE_P(Differenziale, Profilo, testing::ValuesIn(CasiProfilo()),
                         [](const testing::TestParamInfo<CasoProfilo>& caso) {
                           return std::string(caso.param.nome);
                         });

// The prefix checks of every fifth number below four ascending numbers in play, taken at once,
// agree with the check of each: sums of condition 111 in a band now and then, fixed numbers,
// and candidates of 1..90 at random, some not above the fourth number or not in play.
TEST(Differenziale, QuintiAmmessiComePrefissoAmmesso) {
  const ProfiloCasuale p{.numeriMin = 8, .numeriMax = 20, .famiglia = 0.2};
  int ammessi = 0, potati = 0;
  for (uint64_t seme = 1; seme <= 400; ++seme) {
    StatoSviluppo t;
    GeneratoreCondizioni g(seme + 240000, p);
    std::vector<int> numeri = g.Imposta(t.s);
    if (g.P(0.5)) {
      auto& imp = t.s.condizioni;
      imp.CondizioneAttiva[111] = 1;
      const int centro = g.I(60, 200), largo = g.I(3, 40);
      for (int v = 0; v <= 280; ++v)
        imp.ValoriSomme[1][static_cast<size_t>(v)] = std::abs(v - centro) <= largo ? 1 : 0;
    }
    const ContestoControlli ctx = PreparaContesto(t.s);
    numeri = ctx.NumeriInGioco;
    const PianoSviluppo piano(ctx);
    if (!piano.HaPrefissi() || numeri.size() < 6) continue;
    StatoPrefisso st;
    piano.PreparaStato(st);
    const int N = static_cast<int>(numeri.size());
    for (int prova = 0; prova < 12; ++prova) {
      int i = -1;
      for (int k = 1; k <= 4; ++k) {
        i = g.I(i + 1, N - 6 + k);
        st.n[static_cast<size_t>(k)] = numeri[static_cast<size_t>(i)];
        piano.Avanza(k, st);
      }
      PianoSviluppo::Bits91 candidati{};
      const bool soloSopra = g.P(0.5);
      for (int x = 1; x <= 90; ++x)
        if ((!soloSopra || x > st.n[4]) && g.P(0.6))
          candidati[static_cast<size_t>(x) >> 6] |= uint64_t{1} << (x & 63);
      const PianoSviluppo::Bits91 quinti = piano.QuintiAmmessi(st, candidati);
      for (int x = 0; x < 128; ++x) {
        const auto w = static_cast<size_t>(x) >> 6;
        const bool dentro = ((candidati[w] >> (x & 63)) & 1) != 0;
        const bool ammesso = ((quinti[w] >> (x & 63)) & 1) != 0;
        if (!dentro) {
          ASSERT_FALSE(ammesso) << "seed " << seme << " x " << x;
          continue;
        }
        st.n[5] = x;
        piano.Avanza(5, st);
        ASSERT_EQ(ammesso, piano.PrefissoAmmesso(5, st)) << "seed " << seme << " x " << x;
        ammessi += ammesso;
        potati += !ammesso;
      }
    }
  }
  EXPECT_GT(ammessi, 1000) << ammessi;
  EXPECT_GT(potati, 1000) << potati;
}

// A saved system may hold numbers the forecast leaves out: re-elaborating it keeps exactly the
// columns the reference evaluator accepts, with the delays, the picchetto rows and the sums that
// the plan decides per prefix over the numbers in play.
TEST(Differenziale, RielaborazioneConNumeriFuoriDalPronostico) {
  ProfiloCasuale p;
  p.numeriMin = 8;
  p.numeriMax = 12;
  p.senzaFamiglie = 0.5;
  p.famiglia = 0.15;
  int conAccettate = 0;
  for (uint64_t seme = 1; seme <= 60; ++seme) {
    StatoSviluppo t;
    GeneratoreCondizioni g(seme + 170000, p);
    std::vector<int> numeri = g.Imposta(t.s);
    auto& imp = t.s.condizioni;
    imp.CondizioneAttiva[78] = imp.CondizioneAttiva[143] = 1;
    for (int x = 1; x <= 48; ++x) t.s.archivio.RitVariUsciti[static_cast<size_t>(x)] = g.I(0, 20);
    imp.RitVariLimiti[0] = {};
    imp.RitVariLimiti[0][1] = g.I(0, 40) * kUnitaValuta;
    imp.RitVariLimiti[0][2] = g.I(60, 130) * kUnitaValuta;
    imp.RighePicchettoSomma = 1;
    imp.PicchettoDellaRiga[1] = 0;
    for (int x = 1; x <= 48; ++x) imp.MarchePicchettoSomma[1][static_cast<size_t>(x)] = 1;
    imp.IntervalliPicchettoSomma[1] = {};
    imp.IntervalliPicchettoSomma[1][1][1] = g.I(0, 3000);
    imp.IntervalliPicchettoSomma[1][1][2] = g.I(9000, 25000);
    // The system: every column of the numbers in play and of the four highest left out, which
    // add more to the sums than any number in play.
    for (int x = 48, fuori = 0; x >= 1 && fuori < 4; --x)
      if (std::find(numeri.begin(), numeri.end(), x) == numeri.end()) {
        numeri.push_back(x);
        ++fuori;
      }
    std::sort(numeri.begin(), numeri.end());
    std::vector<Colonna6> colonne = Integrale(numeri);
    AvanzamentoDiProva av;
    t.s.sistemi.ColonneDaRielaborare = static_cast<int64_t>(colonne.size());
    t.s.sviluppo.ModoRielaborazione = 1;
    SvilRicalcolaSistema(t.s, av, colonne);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;

    const ContestoControlli ctx = PreparaContesto(t.s);
    std::vector<Colonna6> attese;
    for (const Colonna6& k : colonne) {
      ColonnaInEsame c{};
      for (int q = 1; q <= 6; ++q) c[static_cast<size_t>(q)] = k[static_cast<size_t>(q) - 1];
      TallyColonna tally;
      if (ValutaColonnaRiferimento(ctx, c, tally).accettata) attese.push_back(k);
    }
    ASSERT_EQ(t.Colonne(), attese) << "seed " << seme;
    conAccettate += !attese.empty();
  }
  EXPECT_GT(conAccettate, 10) << conAccettate;
}

// Re-elaborating the saved integral system of the forecast keeps exactly the columns that
// developing the forecast keeps, in the same order, with the same counts and distribution tables,
// the user's own difference between columns included.
TEST(Differenziale, RielaborazioneComeSviluppo) {
  int conAccettate = 0, conDifferenza = 0, conEccedenti = 0;
  for (uint64_t seme = 1; seme <= 100; ++seme) {
    StatoSviluppo t;
    GeneratoreCondizioni g(seme + 7000);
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
    ASSERT_TRUE(
        ScriviFileColonne(t.s.dati.Strato(), t.s.dati.Percorso("kvz/integrale.cna"), integrale));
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

// The columns judged on several cores: the same columns in the same order, the same counts and
// distribution tables as on one core, differences between columns and an overflowing matrix
// included.
TEST(Differenziale, PiuProcessoriComeUno) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  int conAccettate = 0, conEccedenti = 0;
  for (uint64_t seme = 1; seme <= 60; ++seme) {
    auto sviluppa = [&](int processori) {
      StatoSviluppo t;
      GeneratoreCondizioni g(seme + 31000);
      Casuali(t, g);
      if (g.P(0.2)) t.s.sviluppo.CodiceGaranzia = 20 + g.I(2, 6);
      if (g.P(0.2)) t.s.sviluppo.DifferenzaColonne = g.I(2, 3);
      SviluppaFermandoA(t.s, processori, -1);
      EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
      return EsitoSviluppo::Di(t);
    };
    const EsitoSviluppo uno = sviluppa(1), quattro = sviluppa(4);
    ASSERT_EQ(quattro.colonne, uno.colonne) << "seed " << seme;
    EXPECT_EQ(quattro.conti, uno.conti) << seme;
    EXPECT_EQ(quattro.esaminate, uno.esaminate) << seme;
    EXPECT_TRUE(quattro.distribuzioni == uno.distribuzioni) << seme;
    conAccettate += !uno.colonne.empty();
    conEccedenti += static_cast<int64_t>(uno.colonne.size()) > uno.conti[2];
  }
  EXPECT_GT(conAccettate, 20);
  EXPECT_GT(conEccedenti, 5);
}

// A stop asked at a progress step of a run on several cores leaves no system and no counts, as on
// one core; the steps shown before it only grow.
TEST(Differenziale, PiuProcessoriFermati) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  ProcessoriSviluppo(4);
  StatoSviluppo t;
  t.Gioca(30);  // 593,775 combinations: more than one progress step
  t.s.opzioni.ModoCondizioniSistema = 1;
  t.s.condizioni.CondizioneAttiva[1] = 1;
  for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
  AvanzamentoDiProva av;
  av.allaCessione = [&](int cessioni) {
    if (cessioni == 2) t.s.esecuzione.CalcoloAnnullato = 1;
  };
  SviluppoS(t.s, av);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  EXPECT_TRUE(t.s.distribuzioni == DistribuzioniSistema{});
  ASSERT_FALSE(av.passi.empty());
  EXPECT_TRUE(std::is_sorted(av.passi.begin(), av.passi.end()));
  EXPECT_LT(av.passi.back(), 593775);
}

// A light condition on many numbers, which the default cores judge on one (a thread of its own
// faulting in the matrix's pages ahead of the walk): the same columns and counts as one core,
// and a stop at a step leaves no system.
TEST(Differenziale, SceltaDiUnCoreComeUno) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  auto sviluppa = [](int processori, int fermaA) {
    auto t = std::make_unique<StatoSviluppo>();
    t->Gioca(40);  // 3,838,380 combinations, nearly all accepted
    t->s.colonne.Dimensiona(4'000'000);
    t->s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t->s.condizioni.ValoriCondizione[1][v] = 1;
    SviluppaFermandoA(t->s, processori, fermaA);
    return t;
  };
  const auto uno = sviluppa(1, -1), scelta = sviluppa(0, -1);
  ASSERT_EQ(scelta->s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_GT(uno->s.colonne.ColonneInMemoria, 3'000'000);
  ASSERT_EQ(scelta->Colonne(), uno->Colonne());
  EXPECT_EQ(scelta->s.colonne.ColonneCondizionate, uno->s.colonne.ColonneCondizionate);
  EXPECT_EQ(scelta->s.colonne.ColonneTotali, uno->s.colonne.ColonneTotali);
  const auto fermato = sviluppa(0, 3);
  EXPECT_EQ(fermato->s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(fermato->s.colonne.ColonneTotali, 0);
  EXPECT_EQ(fermato->s.colonne.ColonneInMemoria, 0);
}

// A fixed number on many numbers, which the default cores judge on several where cores are idle:
// the workers take over from the single walk at the first three-number prefix, one among those
// that keep the fixed number, or one past it, where every prefix is dropped whole and the walk
// ends before the sample's choice is taken. The same columns in the same order and the same
// counts as one core, an overflowing matrix included.
TEST(Differenziale, NumeroFissoSceltaDiPiuCoriComeUno) {
  struct Ripristina {
    ~Ripristina() {
      ProcessoriSviluppo(0);
      SceltaDiProva(0, 0);
    }
  } ripristina;
  for (const int capacita : {1'000'000, 20'000}) {
    auto sviluppa = [capacita](int processori) {
      StatoSviluppo t(capacita);
      t.Gioca(40);  // 3,838,380 combinations, 575,757 with the fixed number
      t.Fissa({17});
      t.s.condizioni.CondizioneAttiva[1] = 1;
      for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
      SviluppaFermandoA(t.s, processori, -1);
      return EsitoSviluppo::Di(t);
    };
    const EsitoSviluppo uno = sviluppa(1);
    ASSERT_EQ(uno.annullato, 0);
    EXPECT_GT(uno.conti[0], 500'000);
    struct Scelta {
      int processori, tripla;  // SceltaDiProva's, on the default cores
    };
    for (const Scelta& c :
         {Scelta{0, -1}, Scelta{4, 0}, Scelta{6, 1}, Scelta{4, 2000}, Scelta{5, 9000}}) {
      SCOPED_TRACE(testing::Message() << capacita << ": " << c.processori << " at " << c.tripla);
      if (c.tripla >= 0) SceltaDiProva(c.processori, c.tripla);
      const EsitoSviluppo piu = sviluppa(0);
      SceltaDiProva(0, 0);
      ASSERT_EQ(piu.annullato, 0);
      ASSERT_EQ(piu.colonne, uno.colonne);
      EXPECT_EQ(piu.conti, uno.conti);
      EXPECT_EQ(piu.esaminate, uno.esaminate);
    }
  }
}

// Fixed texts of the kernel for the default's look at the cores: a mask of eight CPUs of sixteen,
// each look a second later with idle or busy time on every CPU; sguardi counts the looks.
void CoriDiProva(bool inattivi, std::atomic<int>& sguardi) {
  TestiProcessoriDiProva(
      [] {
        TestiProcessori t;
        t.maschera = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
        return t;
      },
      [&sguardi, inattivi] {
        const long long k = 100LL * ++sguardi;
        std::string stat = "cpu 0 0 0 0 0 0 0 0\n";
        for (int c = 0; c < 16; ++c)
          stat += "cpu" + std::to_string(c) + " " + std::to_string(inattivi ? 5 : 5 + k) + " 0 0 " +
                  std::to_string(inattivi ? 5 + k : 5) + " 0 0 0 0\n";
        return std::optional<std::string>(stat);
      });
}

// The default's look at the cores, from fixed texts of the kernel: eight cores of the mask idle
// beside a walk that yields to the event loop while the sample looks take workers, the same
// columns as one core; every core busy keeps the run on one. (The first yield used to stop the
// look, and every run stayed on one core.)
TEST(Differenziale, CoriInattiviDellaMascheraDannoLavoratori) {
  struct Ripristina {
    ~Ripristina() {
      ProcessoriSviluppo(0);
      TestiProcessoriDiProva({}, {});
    }
  } ripristina;
  auto sviluppa = [](int processori) {
    StatoSviluppo t(1'000'000);
    t.Gioca(40);
    t.Fissa({17});
    t.s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
    ProcessoriSviluppo(processori);
    // Yields that take their time, as a window's do: the walk outlasts the look at the cores,
    // and yields while it looks.
    AvanzamentoDiProva av;
    av.allaCessione = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
    SviluppoS(t.s, av);
    return EsitoSviluppo::Di(t);
  };
  const EsitoSviluppo uno = sviluppa(1);
  for (const bool inattivi : {true, false}) {
    SCOPED_TRACE(inattivi ? "idle" : "busy");
    std::atomic<int> sguardi{0};
    CoriDiProva(inattivi, sguardi);
    const EsitoSviluppo scelta = sviluppa(0);
    TestiProcessoriDiProva({}, {});
    ASSERT_EQ(scelta.annullato, 0);
    EXPECT_EQ(scelta.colonne, uno.colonne);
    EXPECT_EQ(scelta.conti, uno.conti);
    EXPECT_GE(sguardi.load(), 2);
    if (inattivi)
      EXPECT_GE(ProcessoriUltimaScelta(), 4);
    else
      EXPECT_EQ(ProcessoriUltimaScelta(), 1);
  }
}

// The matrix's pages that another thread faults in ahead are asked as huge pages only where the
// look at the cores found some idle: with every core of the mask busy, a walk on one core that
// caught up with its helper cleared fresh huge pages itself (a light condition's worst pair 1.76
// times one core's wall). The same columns either way.
TEST(Differenziale, PagineGrandiSoloConCoriInattivi) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
    GTEST_SKIP() << "no transparent huge pages";
  struct Ripristina {
    ~Ripristina() {
      ProcessoriSviluppo(0);
      TestiProcessoriDiProva({}, {});
    }
  } ripristina;
  // The VmFlags of the mapping that holds p ("hg": huge pages asked for, "nh": 4 KB asked for).
  auto flag = [](const void* p) {
    std::ifstream smaps("/proc/self/smaps");
    const auto a = reinterpret_cast<uintptr_t>(p);
    bool dentro = false;
    for (std::string riga; std::getline(smaps, riga);) {
      uintptr_t da = 0, fino = 0;
      const auto trattino = riga.find('-');
      if (trattino != std::string::npos && riga.find(' ') > trattino &&
          std::from_chars(riga.data(), riga.data() + trattino, da, 16).ec == std::errc() &&
          std::from_chars(riga.data() + trattino + 1, riga.data() + riga.size(), fino, 16).ec ==
              std::errc()) {
        dentro = da <= a && a < fino;
      } else if (dentro && riga.starts_with("VmFlags:")) {
        return riga + " ";
      }
    }
    ADD_FAILURE() << "no mapping holds the matrix";
    return std::string();
  };
  auto sviluppa = [&flag](int processori, std::string* flagMatrice) {
    StatoSviluppo t(4'000'000);
    t.Gioca(40);  // a light condition: 3,838,380 combinations, most of them written
    t.s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
    ProcessoriSviluppo(processori);
    AvanzamentoDiProva av;  // the walk outlasts the look at the cores
    av.allaCessione = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
    SviluppoS(t.s, av);
    // A row near the end, past the pages faulted in before the choice.
    if (flagMatrice) *flagMatrice = flag(t.s.colonne.Riga(t.s.colonne.ColonneInMemoria / 10 * 9));
    return EsitoSviluppo::Di(t);
  };
  const EsitoSviluppo uno = sviluppa(1, nullptr);
  EXPECT_GT(uno.conti[2], 3'000'000);
  for (const bool inattivi : {true, false}) {
    SCOPED_TRACE(inattivi ? "idle" : "busy");
    std::atomic<int> sguardi{0};
    CoriDiProva(inattivi, sguardi);
    std::string flagMatrice;
    const EsitoSviluppo scelta = sviluppa(0, &flagMatrice);
    TestiProcessoriDiProva({}, {});
    ASSERT_EQ(scelta.annullato, 0);
    EXPECT_EQ(scelta.colonne, uno.colonne);
    EXPECT_EQ(scelta.conti, uno.conti);
    EXPECT_EQ(flagMatrice.find(" hg ") != std::string::npos, inattivi) << flagMatrice;
    EXPECT_EQ(flagMatrice.find(" nh ") != std::string::npos, !inattivi) << flagMatrice;
  }
}

// Larger random settings judged on four cores and on the default ones against one: the same
// columns in the same order and the same counts; and a stop in the middle, where every step
// before it shows exactly the columns of one core's run among the combinations examined so far,
// and the stop leaves no system and no counts.
TEST(Differenziale, PiuProcessoriComeUnoFermati) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  ProfiloCasuale profilo;
  profilo.numeriMin = 34;  // 1,344,904 combinations and more: many pieces, several steps
  profilo.numeriMax = 36;
  for (uint64_t seme = 1; seme <= 4; ++seme) {
    struct Passo {
      int64_t esaminate, condizionate;
      std::vector<Colonna6> righe;
    };
    auto sviluppa = [&](int processori, int fermaA, std::vector<Passo>* passi) {
      auto t = std::make_unique<StatoSviluppo>();
      GeneratoreCondizioni g(seme + 47000, profilo);
      g.Imposta(t->s);
      if (g.P(0.3)) t->s.opzioni.ModoCondizioniSistema = 1;
      t->s.colonne.Dimensiona(g.P(0.5) ? 2'000'000 : g.I(1000, 50'000));
      ProcessoriSviluppo(processori);
      AvanzamentoDiProva av;
      av.allaCessione = [&](int cessioni) {
        const DepositoColonne& d = t->s.colonne;
        if (passi) {
          Passo p{t->s.calcolo.ColonneEsaminate, d.ColonneCondizionate, {}};
          for (int32_t r = 1; r <= d.ColonneInMemoria; ++r) {
            Colonna6 c;
            std::copy(d.Riga(r), d.Riga(r) + 6, c.begin());
            p.righe.push_back(c);
          }
          passi->push_back(std::move(p));
        }
        if (cessioni == fermaA) t->s.esecuzione.CalcoloAnnullato = 1;
      };
      SviluppoS(t->s, av);
      return t;
    };
    const auto uno = sviluppa(1, -1, nullptr);
    ASSERT_EQ(uno->s.esecuzione.CalcoloAnnullato, 0) << seme;
    const std::vector<Colonna6> colonne = uno->Colonne();
    // Four cores, and the default (the cores and the path the run chooses itself).
    for (const int processori : {4, 0}) {
      const auto altro = sviluppa(processori, -1, nullptr);
      ASSERT_EQ(altro->Colonne(), colonne) << "seed " << seme << " " << processori;
      const DepositoColonne &d1 = uno->s.colonne, &d = altro->s.colonne;
      EXPECT_EQ(d.ColonneCondizionate, d1.ColonneCondizionate) << seme;
      EXPECT_EQ(d.ColonneInMemoria, d1.ColonneInMemoria) << seme;
      EXPECT_EQ(d.ColonneTotali, d1.ColonneTotali) << seme;
      EXPECT_TRUE(altro->s.distribuzioni == uno->s.distribuzioni) << seme;
    }

    // Where each column lies among all the combinations of the numbers in play.
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
      if (uno->s.pronostico.StatoNumeri[static_cast<size_t>(n)] > 0) numeri.push_back(n);
    const int N = static_cast<int>(numeri.size());
    auto posto = [&](const Colonna6& k) {
      int64_t r = 0;
      for (int p = 0, da = 0; p < 6; ++p) {
        const auto i = static_cast<int>(
            std::find(numeri.begin(), numeri.end(), k[static_cast<size_t>(p)]) - numeri.begin());
        for (int v = da; v < i; ++v) r += Combinazioni(N - 1 - v, 5 - p);
        da = i + 1;
      }
      return r;
    };
    std::vector<int64_t> posti;
    for (const Colonna6& k : colonne) posti.push_back(posto(k));
    ASSERT_TRUE(std::is_sorted(posti.begin(), posti.end())) << seme;

    std::vector<Passo> passi;
    const int fermaA = 2 + static_cast<int>(seme % 2);  // the first yield comes before any step
    const auto fermato = sviluppa(4, fermaA, &passi);
    EXPECT_EQ(fermato->s.esecuzione.CalcoloAnnullato, 1) << seme;
    EXPECT_EQ(fermato->s.colonne.ColonneTotali, 0) << seme;
    EXPECT_EQ(fermato->s.colonne.ColonneInMemoria, 0) << seme;
    EXPECT_TRUE(fermato->s.distribuzioni == DistribuzioniSistema{}) << seme;
    ASSERT_GE(passi.size(), 2u) << seme;
    for (const Passo& p : passi) {
      const auto prima = std::lower_bound(posti.begin(), posti.end(), p.esaminate) - posti.begin();
      EXPECT_EQ(p.condizionate, prima) << seme << " at " << p.esaminate;
      ASSERT_LE(p.righe.size(), colonne.size()) << seme;
      EXPECT_TRUE(std::equal(p.righe.begin(), p.righe.end(), colonne.begin()))
          << seme << " at " << p.esaminate;
    }
  }
}

// At every progress step the store shows exactly the accepted columns of the combinations
// examined so far, wherever the step falls (fixed numbers prune four-number prefixes, whose
// skipped columns may reach a step while the rows of others are held for one store).
TEST(Differenziale, PassiMostranoLeColonneEsaminate) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  ProcessoriSviluppo(1);
  constexpr int N = 36;  // 1,947,792 combinations: several steps
  auto binomiale = [](int n, int k) {
    int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return k < 0 || k > n ? 0 : c;
  };
  // Position of a column of numbers 1..N among all of them in development order.
  auto posto = [&](const Colonna6& k) {
    int64_t r = 0;
    for (int p = 0, da = 1; p < 6; da = k[static_cast<size_t>(p)] + 1, ++p)
      for (int v = da; v < k[static_cast<size_t>(p)]; ++v) r += binomiale(N - v, 5 - p);
    return r;
  };
  // One fixed number f: the prefixes whose fourth number passes it are skipped whole.
  for (int f = 10; f <= 30; f += 4) {
    StatoSviluppo t(2'000'000);
    t.Gioca(N);
    t.Fissa({f});
    struct Passo {
      int64_t esaminate, condizionate, inMemoria;
    };
    std::vector<Passo> passi;
    AvanzamentoDiProva av;
    av.allaCessione = [&](int) {
      const DepositoColonne& d = t.s.colonne;
      passi.push_back({t.s.calcolo.ColonneEsaminate, d.ColonneCondizionate, d.ColonneInMemoria});
    };
    SviluppoS(t.s, av);
    const std::vector<Colonna6> colonne = t.Colonne();
    ASSERT_GT(passi.size(), 2u) << f;
    // In development order: the columns before a step are those placed before its count.
    std::vector<int64_t> posti;
    for (const Colonna6& k : colonne) posti.push_back(posto(k));
    ASSERT_TRUE(std::is_sorted(posti.begin(), posti.end())) << f;
    for (const Passo& p : passi) {
      const auto prima = std::lower_bound(posti.begin(), posti.end(), p.esaminate) - posti.begin();
      EXPECT_EQ(p.condizionate, prima) << f << " at " << p.esaminate;
      EXPECT_EQ(p.inMemoria, prima) << f << " at " << p.esaminate;
    }
  }
}

// The overflow file failing on several cores: the notice, and no system left, as on one core.
TEST(Differenziale, PiuProcessoriDiscoPieno) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  ProcessoriSviluppo(4);
  for (int differenza : {1, 2}) {  // 2: the failure comes while the run yields
    SCOPED_TRACE(testing::Message() << "differenza=" << differenza);
    StatoSviluppo t(10);
    t.Gioca(14);
    t.s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
    t.s.sviluppo.DifferenzaColonne = differenza;
    t.s.colonne.LimiteByteEccedenti = 100;
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << differenza;
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Disco pieno:");
    EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
    EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
    EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
  }
}

}  // namespace
}  // namespace zef::test
