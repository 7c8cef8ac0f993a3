#include "core/analysis/DistribuzioneVincite.h"

#include <algorithm>

#include "core/analysis/PunteggiSottoinsiemi.h"
#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Buckets of the top score's column count: 5 or more, then 4, 3, 2, 1. For six numbers the top
// score 6 has its own six: two or more columns, then exactly one with 4 or more, 3, 2, 1, 0
// columns of five.
constexpr int kSecchi = 6;

}  // namespace

const char* ParolaNumeri(int k) {
  static const char* const kNomi[] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
  return k >= 1 && k <= 6 ? kNomi[k] : "";
}

std::string TestoIntervalloConteggi(std::int64_t lo, std::int64_t hi) {
  if (lo == hi) return TestoNumeroSenzaCoda(lo);
  return TestoNumeroSenzaCoda(lo) + "-" + std::to_string(hi);
}

std::string TestoQuota(double conteggio, double totale) {
  return totale > 0 ? Formatta(conteggio / (totale / 100.0), "00.000") : std::string();
}

BloccoDistribuzioneVincite DistribuzioneVincite(const Stato& s,
                                                const std::array<std::uint8_t, 91>& pronostico,
                                                int k, bool conCapogiochi, Avanzamento& av,
                                                const std::function<bool()>& continua) {
  BloccoDistribuzioneVincite b;
  if (k < 1 || k > 6) return b;
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::vector<int> giocati, fisse;
  for (int n = 1; n <= N; ++n) {
    const int st = pronostico[static_cast<std::size_t>(n)];
    if (st == 1 || st == 2) giocati.push_back(n);
    if (conCapogiochi && st == 2) fisse.push_back(n);
  }
  // The first k fixed numbers: with more fixed numbers than k, only the subset of the first k.
  if (fisse.size() > static_cast<std::size_t>(k)) fisse.resize(static_cast<std::size_t>(k));
  const DepositoColonne& d = s.colonne;
  const int32_t colonne = std::max(0, std::min(d.ColonneInMemoria, d.RigheAllocate()));
  const PunteggiSottoinsiemi punteggi(giocati, k, colonne > 0 ? d.Riga(1) : nullptr, colonne);

  std::array<std::array<ClassePunteggi, kSecchi>, 7> gruppi{};
  int64_t Z = 0;
  const bool finito = punteggi.Visita(
      fisse,
      [&](const int*, const PunteggiSottoinsiemi::Conteggi& c) {
        ++b.Provati;
        int t = k;
        while (t >= 1 && c[static_cast<std::size_t>(t)] == 0) --t;
        if (t == 0) {
          ++Z;
          return;
        }
        const int64_t ct = c[static_cast<std::size_t>(t)];
        std::size_t secchio;
        if (t == 6)
          secchio = ct >= 2 ? 0 : static_cast<std::size_t>(1 + (c[5] >= 4 ? 0 : 4 - c[5]));
        else
          secchio = ct >= 5 ? 0 : static_cast<std::size_t>(5 - ct);
        gruppi[static_cast<std::size_t>(t)][secchio].Aggiungi(c, 1, t);
      },
      [&](int64_t fatti, int64_t totale) {
        av.Progresso(fatti, totale);
        av.Cedi();
        return !continua || continua();
      });
  if (!finito) {
    b.Interrotto = true;
    return b;
  }
  b.Esaminati = Combinazioni(static_cast<int>(punteggi.Giocati().size()), k);

  const double T = static_cast<double>(b.Provati);
  const char* parola = ParolaNumeri(k);
  RigaDistribuzioneVincite separatore;
  separatore.Separatore = true;
  if (k >= 2) b.Righe.push_back(separatore);
  std::array<float, 7> totali{};
  for (int t = k; t >= 1; --t)
    for (std::size_t sec = 0; sec < kSecchi; ++sec) {
      const ClassePunteggi& g = gruppi[static_cast<std::size_t>(t)][sec];
      if (g.N == 0) continue;
      RigaDistribuzioneVincite r;
      r.Testi[0] = parola;
      for (int j = t; j >= 1; --j)
        r.Testi[static_cast<std::size_t>(7 - j)] = TestoIntervalloConteggi(
            g.Min[static_cast<std::size_t>(j)], g.Max[static_cast<std::size_t>(j)]);
      r.Testi[7] = TestoQuota(static_cast<double>(g.N), T);
      totali[static_cast<std::size_t>(t)] += static_cast<float>(g.N);
      b.Righe.push_back(r);
    }
  if (Z > 0) {
    RigaDistribuzioneVincite r;
    r.Testi[0] = parola;
    r.Testi[7] = TestoQuota(static_cast<double>(Z), T);
    b.Righe.push_back(r);
  }
  RigaDistribuzioneVincite somma;
  somma.Testi[0] = "Di Fare..";
  for (int t = k; t >= 1; --t)
    somma.Testi[static_cast<std::size_t>(7 - t)] =
        TestoQuota(totali[static_cast<std::size_t>(t)], T);
  somma.Testi[7] = TestoQuota(static_cast<double>(static_cast<float>(Z)), T);
  b.Righe.push_back(somma);
  if (k == 6) b.Righe.push_back(separatore);
  return b;
}

}  // namespace zef
