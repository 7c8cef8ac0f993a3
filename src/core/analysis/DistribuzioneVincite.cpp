#include "core/analysis/DistribuzioneVincite.h"

#include <algorithm>

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int64_t kPassoAvanzamento = 750'000;
// Buckets of the top score's column count: 5 or more, then 4, 3, 2, 1.
constexpr int kSecchi = 5;

int64_t Binomiale(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

struct Chiave {
  int64_t N = 0;
  std::array<int64_t, 6> Min{}, Max{};
  std::array<bool, 6> MinImpostato{};
};

std::string TestoPunteggio(const Chiave& c, int s) {
  const auto i = static_cast<std::size_t>(s);
  if (c.Min[i] == c.Max[i]) return TestoNumeroSenzaCoda(c.Min[i]);
  return TestoNumeroSenzaCoda(c.Min[i]) + "-" + std::to_string(c.Max[i]);
}

}  // namespace

BloccoDistribuzioneVincite DistribuzioneVincite(const Stato& s, int k, bool conCapogiochi,
                                                Avanzamento& av,
                                                const std::function<bool()>& continua) {
  BloccoDistribuzioneVincite b;
  if (k < 1 || k > 5) return b;
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::vector<int> giocati, fisse;
  for (int n = 1; n <= N; ++n) {
    const int st = s.pronostico.StatoNumeri[static_cast<std::size_t>(n)];
    if (st == 1 || st == 2) giocati.push_back(n);
    if (conCapogiochi && st == 2) fisse.push_back(n);
  }
  const int n = static_cast<int>(giocati.size());
  const int64_t integrali = Binomiale(n, k);
  const DepositoColonne& d = s.colonne;
  const int32_t colonne = std::min(d.ColonneInMemoria, d.RigheAllocate());

  // (top score t, bucket) -> row; bucket 0 is "5 or more".
  std::array<std::array<Chiave, kSecchi>, 6> chiavi{};
  int64_t Z = 0, W = 0;
  std::array<int, 5> idx{};
  for (int i = 0; i < k; ++i) idx[static_cast<std::size_t>(i)] = i;
  if (n >= k) {
    for (;;) {
      ++b.Esaminati;
      std::array<int, 5> esito{};
      for (int i = 0; i < k; ++i)
        esito[static_cast<std::size_t>(i)] = giocati[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
      // Both lists ascend: the i-th fixed number is sought from the i-th place on.
      bool passa = fisse.size() <= static_cast<std::size_t>(k);
      for (std::size_t f = 0; passa && f < fisse.size(); ++f)
        passa = std::find(esito.begin() + static_cast<std::ptrdiff_t>(f), esito.begin() + k,
                          fisse[f]) != esito.begin() + k;
      if (passa) {
        ++b.Provati;
        std::array<bool, 91> dentro{};
        for (int i = 0; i < k; ++i) dentro[static_cast<std::size_t>(esito[static_cast<std::size_t>(i)])] = true;
        std::array<int64_t, 6> c{};
        for (int32_t j = 1; j <= colonne; ++j) {
          const uint8_t* r = d.Riga(j);
          int punti = 0;
          for (int p = 0; p < 6; ++p) punti += r[p] <= 90 && dentro[r[p]];
          if (punti > 0) ++c[static_cast<std::size_t>(std::min(punti, k))];
        }
        W += colonne;
        if (W > kPassoAvanzamento) {
          W = 0;
          av.Progresso(b.Esaminati, integrali);
          av.Cedi();
          if (continua && !continua()) {
            b.Interrotto = true;
            return b;
          }
        }
        int t = k;
        while (t >= 1 && c[static_cast<std::size_t>(t)] == 0) --t;
        if (t == 0) {
          ++Z;
        } else {
          const int64_t ct = c[static_cast<std::size_t>(t)];
          Chiave& ch = chiavi[static_cast<std::size_t>(t)][ct >= 5 ? 0 : static_cast<std::size_t>(5 - ct)];
          ++ch.N;
          for (int sc = t; sc >= 1; --sc) {
            const auto i = static_cast<std::size_t>(sc);
            if (!ch.MinImpostato[i] || ch.Min[i] > c[i]) ch.Min[i] = c[i], ch.MinImpostato[i] = true;
            if (ch.Max[i] < c[i]) ch.Max[i] = c[i];
          }
        }
      }
      // The next index tuple in lexicographic order.
      int i = k - 1;
      while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - k + i) --i;
      if (i < 0) break;
      ++idx[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < k; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
  }

  const double T = static_cast<double>(b.Provati);
  auto quota = [T](double conteggio) {
    return T > 0 ? Formatta(conteggio / (T / 100.0), "00.000") : std::string();
  };
  static const char* const kNomi[] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque"};
  RigaDistribuzioneVincite separatore;
  separatore.Separatore = true;
  b.Righe.push_back(separatore);
  std::array<float, 6> totali{};
  for (int t = k; t >= 1; --t)
    for (int sec = 0; sec < kSecchi; ++sec) {
      const Chiave& ch = chiavi[static_cast<std::size_t>(t)][static_cast<std::size_t>(sec)];
      if (ch.N == 0) continue;
      RigaDistribuzioneVincite r;
      r.Testi[0] = kNomi[k];
      for (int sc = t; sc >= 1; --sc) r.Testi[static_cast<std::size_t>(7 - sc)] = TestoPunteggio(ch, sc);
      r.Testi[7] = quota(static_cast<double>(ch.N));
      totali[static_cast<std::size_t>(t)] += static_cast<float>(ch.N);
      b.Righe.push_back(r);
    }
  if (Z > 0) {
    RigaDistribuzioneVincite r;
    r.Testi[0] = kNomi[k];
    r.Testi[7] = quota(static_cast<double>(Z));
    b.Righe.push_back(r);
  }
  RigaDistribuzioneVincite somma;
  somma.Testi[0] = "Di Fare..";
  for (int t = k; t >= 1; --t)
    somma.Testi[static_cast<std::size_t>(7 - t)] = quota(totali[static_cast<std::size_t>(t)]);
  somma.Testi[7] = quota(static_cast<double>(static_cast<float>(Z)));
  b.Righe.push_back(somma);
  return b;
}

}  // namespace zef
