#include "core/analysis/VinciteGarantite.h"

#include <algorithm>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/systems/ColonneSulVideoDati.h"

namespace zef {

IntervalloVincite IntervalloDaVideo(const StatoColonneVideo& v, int numeriGioco) {
  IntervalloVincite in;
  const int N = std::clamp(numeriGioco, 0, 90);
  for (int n = 1; n <= N; ++n)
    if (v.StatoNumeriVideo[static_cast<std::size_t>(n)] >= 1) in.giocati.push_back(n);
  const std::int32_t da = std::clamp(v.ColonnaDalla, 0, kMaxColonneVideo);
  const std::int32_t a = std::clamp(v.ColonnaAlla, 0, kMaxColonneVideo);
  if (a >= da && da >= 1 && static_cast<std::size_t>(a) < v.ColonneLavoro.size()) {
    in.righe = v.ColonneLavoro[static_cast<std::size_t>(da)].data();
    in.colonne = a - da + 1;
    if (v.NumeroCapogiochi > 0 && v.ConfrontaCapogiochi == 1)
      for (int n = 1; n <= N; ++n)
        if (v.PresenzeIntervallo[static_cast<std::size_t>(n)] == in.colonne)
          in.capogiochi.push_back(n);
  }
  return in;
}

BloccoVincite VinciteGarantite(const IntervalloVincite& in, int k,
                               const PunteggiSottoinsiemi::Pausa& pausa) {
  BloccoVincite b;
  if (k < 3 || k > 6) return b;
  std::vector<int> richiesti = in.capogiochi;
  if (richiesti.size() > static_cast<std::size_t>(k)) richiesti.resize(static_cast<std::size_t>(k));
  // Classes (t, level): level 0 is "5 or more", then 4, 3, 2, 1; per score s the spread of A(s).
  std::array<std::array<ClassePunteggi, 5>, 7> classi{};
  std::int64_t nessuna = 0;
  const PunteggiSottoinsiemi punteggi(in.giocati, k, in.righe, in.colonne);
  const bool finito = punteggi.Visita(
      richiesti,
      [&](const int*, const PunteggiSottoinsiemi::Conteggi& A) {
        ++b.Provati;
        int t = k;
        while (t >= 2 && A[static_cast<std::size_t>(t)] == 0) --t;
        if (t < 2) {
          ++nessuna;
          return;
        }
        const std::int64_t at = A[static_cast<std::size_t>(t)];
        classi[static_cast<std::size_t>(t)][at >= 5 ? 0 : static_cast<std::size_t>(5 - at)]
            .Aggiungi(A, 2, t);
      },
      pausa);
  if (!finito) {
    b.Interrotto = true;
    return b;
  }
  const double T = static_cast<double>(b.Provati);
  const std::string numeri = k == 6 ? "Sei" : std::to_string(k);
  if (k >= 4) {
    RigaVincite sep;
    sep.Separatore = true;
    b.Righe.push_back(sep);
  }
  for (int t = k; t >= 2; --t)
    for (std::size_t livello = 0; livello < 5; ++livello) {
      const ClassePunteggi& c = classi[static_cast<std::size_t>(t)][livello];
      if (c.N == 0) continue;
      RigaVincite r;
      r.Testi[0] = numeri;
      for (int s = t; s >= 2; --s) {
        const auto i = static_cast<std::size_t>(s);
        r.Testi[static_cast<std::size_t>(7 - s)] = TestoIntervalloConteggi(c.Min[i], c.Max[i]);
      }
      r.Testi[6] = TestoQuota(static_cast<double>(c.N), T);
      b.Righe.push_back(r);
    }
  if (nessuna > 0) {
    RigaVincite r;
    r.Testi[0] = numeri;
    r.Testi[6] = TestoQuota(static_cast<double>(nessuna), T);
    b.Righe.push_back(r);
  }
  return b;
}

MiglioriPunteggi ContaMiglioriPunteggi(const std::vector<int>& giocati,
                                       const std::vector<int>& richiesti, const std::uint8_t* righe,
                                       std::int64_t colonne,
                                       const PunteggiSottoinsiemi::Pausa& pausa) {
  MiglioriPunteggi m;
  const PunteggiSottoinsiemi punteggi(giocati, 6, righe, colonne);
  m.Interrotto = !punteggi.Visita(
      richiesti,
      [&](const int*, const PunteggiSottoinsiemi::Conteggi& c) {
        int b = 6;
        while (b > 0 && c[static_cast<std::size_t>(b)] == 0) --b;
        ++m.A[static_cast<std::size_t>(b)];
        ++m.T;
      },
      pausa);
  return m;
}

}  // namespace zef
