#include "core/engines/ColonneInPiu.h"

#include <algorithm>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The k-number subsets of a column as keys of 7 bits per number, in lexicographic order of
// positions.
int Sottoinsiemi(const uint8_t* riga, int k, uint64_t* chiavi) {
  int n = 0;
  int idx[6];
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    uint64_t c = 0;
    for (int i = 0; i < k; ++i) c = (c << 7) | riga[idx[i]];
    chiavi[n++] = c;
    int i = k - 1;
    while (i >= 0 && idx[i] == 6 - k + i) --i;
    if (i < 0) return n;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace

void EliminaColonneInPiu(Stato& s, Avanzamento& av) {
  auto& ese = s.esecuzione;
  DepositoColonne& d = s.colonne;
  if (ese.CalcoloAnnullato > 0) return;
  av.Cedi();
  if (ese.CalcoloAnnullato > 0) return;
  const int32_t M = std::min(d.ColonneInMemoria, d.RigheAllocate());
  const int passo = M <= 10000 ? 50 : 10;
  if (s.calcolo.ColonneEsaminate == 0) s.calcolo.ColonneEsaminate = d.ColonneInMemoria;
  const int tipo = s.sviluppo.TipoSviluppo;
  if (tipo < 1 || tipo > 4) return;
  const int k = 6 - tipo;

  // Every subset of every present row, ranked; a subset is held by another row exactly when more
  // than one present row holds it. Removing a row lowers the counts of its subsets at once.
  std::vector<uint64_t> chiavi(static_cast<size_t>(M + 1) * 20);
  std::vector<uint8_t> quante(static_cast<size_t>(M + 1), 0);
  for (int32_t r = 1; r <= M; ++r)
    if (d.Riga(r)[0] != 0)
      quante[r] =
          static_cast<uint8_t>(Sottoinsiemi(d.Riga(r), k, &chiavi[static_cast<size_t>(r) * 20]));
  std::vector<uint64_t> rango;
  rango.reserve(chiavi.size());
  for (int32_t r = 1; r <= M; ++r)
    rango.insert(rango.end(), chiavi.begin() + r * 20, chiavi.begin() + r * 20 + quante[r]);
  std::sort(rango.begin(), rango.end());
  rango.erase(std::unique(rango.begin(), rango.end()), rango.end());
  std::vector<uint32_t> indice(chiavi.size());
  std::vector<int32_t> conteggio(rango.size(), 0);
  for (int32_t r = 1; r <= M; ++r)
    for (int i = 0; i < quante[r]; ++i) {
      const size_t j = static_cast<size_t>(r) * 20 + static_cast<size_t>(i);
      indice[j] = static_cast<uint32_t>(std::lower_bound(rango.begin(), rango.end(), chiavi[j]) -
                                        rango.begin());
      ++conteggio[indice[j]];
    }

  int contatore = 0;
  for (int32_t c = M; c >= 1; --c) {
    const size_t base = static_cast<size_t>(c) * 20;
    bool eccedente = quante[c] > 0;
    for (int i = 0; i < quante[c] && eccedente; ++i) eccedente = conteggio[indice[base + i]] >= 2;
    if (eccedente) {
      d.Riga(c)[0] = 0;
      --d.ColonneRidotte;
      for (int i = 0; i < quante[c]; ++i) --conteggio[indice[base + i]];
    }
    if (++contatore > passo) {
      contatore = 0;
      AggiornaAvanzamento(s);
      if (ese.CalcoloAnnullato > 0) return;
      av.Cedi();
    }
  }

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
