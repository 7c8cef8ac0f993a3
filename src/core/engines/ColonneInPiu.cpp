#include "core/engines/ColonneInPiu.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// C(n, k) for n <= 90, k <= 6.
uint64_t Binomiale(int n, int k) {
  if (k < 0 || k > n) return 0;
  uint64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return c;
}

// The k-number subsets of a row as combinatorial ranks over the numbers in play (their indices
// ascending: sum of C(index_i, i + 1)); rows are ascending, so the subsets keep their order.
struct Ranghi {
  int k = 0;
  std::array<uint8_t, 256> indice{};            // number -> its index among the numbers in play
  std::array<std::array<uint32_t, 7>, 91> c{};  // C(i, j)
  int Di(const uint8_t* riga, uint32_t* chiavi) const {
    std::array<uint8_t, 6> x;
    for (int i = 0; i < 6; ++i) x[static_cast<size_t>(i)] = indice[riga[i]];
    std::sort(x.begin(), x.end());
    int n = 0;
    int idx[6];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
      uint32_t r = 0;
      for (int i = 0; i < k; ++i)
        r += c[x[static_cast<size_t>(idx[i])]][static_cast<size_t>(i + 1)];
      chiavi[n++] = r;
      int i = k - 1;
      while (i >= 0 && idx[i] == 6 - k + i) --i;
      if (i < 0) return n;
      ++idx[i];
      for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
  }
};

enum class Esito { Fatto, Fermato, Stretto };

// The pass with counters of type T: the count of present rows holding each subset, so that a
// subset is held by another row exactly when its count is above 1. Stretto, before any change,
// when some count does not fit in T.
template <typename T>
Esito Passo(Stato& s, Avanzamento& av, const Ranghi& R, size_t subset, int32_t M) {
  DepositoColonne& d = s.colonne;
  auto& ese = s.esecuzione;
  const int passo = M <= 10000 ? 50 : 10;
  std::vector<T> conteggio(subset, 0);
  uint32_t chiavi[20];
  for (int32_t r = 1; r <= M; ++r)
    if (d.Riga(r)[0] != 0) {
      const int q = R.Di(d.Riga(r), chiavi);
      for (int i = 0; i < q; ++i)
        if (++conteggio[chiavi[i]] == std::numeric_limits<T>::max()) return Esito::Stretto;
    }
  int contatore = 0;
  for (int32_t c = M; c >= 1; --c) {
    if (d.Riga(c)[0] != 0) {
      const int q = R.Di(d.Riga(c), chiavi);
      bool eccedente = true;
      for (int i = 0; i < q && eccedente; ++i) eccedente = conteggio[chiavi[i]] >= 2;
      if (eccedente) {
        d.Riga(c)[0] = 0;
        --d.ColonneRidotte;
        for (int i = 0; i < q; ++i) --conteggio[chiavi[i]];
      }
    }
    if (++contatore > passo) {
      contatore = 0;
      AggiornaAvanzamento(s);
      if (ese.CalcoloAnnullato > 0) return Esito::Fermato;
      av.Cedi();
    }
  }
  return Esito::Fatto;
}

}  // namespace

void EliminaColonneInPiu(Stato& s, Avanzamento& av) {
  auto& ese = s.esecuzione;
  DepositoColonne& d = s.colonne;
  if (ese.CalcoloAnnullato > 0) return;
  av.Cedi();
  if (ese.CalcoloAnnullato > 0) return;
  const int32_t M = std::min(d.ColonneInMemoria, d.RigheAllocate());
  if (s.calcolo.ColonneEsaminate == 0) s.calcolo.ColonneEsaminate = d.ColonneInMemoria;
  const int tipo = s.sviluppo.TipoSviluppo;
  if (tipo < 1 || tipo > 4) return;
  const int k = 6 - tipo;

  // The numbers in play, so that the subsets are ranked over them only.
  Ranghi R;
  R.k = k;
  std::array<bool, 256> presente{};
  for (int32_t r = 1; r <= M; ++r)
    if (d.Riga(r)[0] != 0)
      for (int i = 0; i < 6; ++i) presente[d.Riga(r)[i]] = true;
  int N = 0;
  for (int x = 0; x < 256; ++x)
    if (presente[static_cast<size_t>(x)])
      R.indice[static_cast<size_t>(x)] = static_cast<uint8_t>(N++);
  if (N > 90) return;  // never from the engine: its numbers are 1..90
  for (int n = 0; n <= 90; ++n)
    for (int j = 0; j <= 6; ++j)
      R.c[static_cast<size_t>(n)][static_cast<size_t>(j)] = static_cast<uint32_t>(Binomiale(n, j));
  // Narrow counters first: a subset lies in few columns unless the columns repeat.
  const size_t subset = Binomiale(N, k);
  Esito e = Passo<uint8_t>(s, av, R, subset, M);
  if (e == Esito::Stretto) e = Passo<uint16_t>(s, av, R, subset, M);
  if (e == Esito::Stretto) e = Passo<uint32_t>(s, av, R, subset, M);
  if (e != Esito::Fatto) return;

  // Each hole takes the last column.
  for (int32_t i = 1; i <= d.ColonneInMemoria;) {
    if (d.Riga(i)[0] == 0) {
      std::copy(d.Riga(d.ColonneInMemoria), d.Riga(d.ColonneInMemoria) + 6, d.Riga(i));
      --d.ColonneInMemoria;
    } else {
      ++i;
    }
  }
  d.ColonneRidotte = d.ColonneInMemoria;
}

}  // namespace zef
