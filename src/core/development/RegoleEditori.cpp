#include "core/development/RegoleEditori.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

int AlPiuVicino(int decimi) { return (2 * decimi + 5) / 10; }  // x / 5, never a tie

}  // namespace

IntervalloValori IntervalloPossibile(const Stato& s, int n) {
  if (n >= 128 && n <= 130) return {0, 67};
  std::vector<int> p;
  const int ng = std::clamp(s.gioco.NumeriGioco, 0, 90);
  for (int v = 1; v <= ng; ++v)
    if (s.pronostico.StatoNumeri[static_cast<size_t>(v)] > 0) p.push_back(v);
  const int K = static_cast<int>(p.size());
  if (K < 6) return {};
  auto P = [&](int i) { return p[static_cast<size_t>(i - 1)]; };  // p1..pK
  if (n >= 119 && n <= 124) {
    const int k = n - 118;
    return {P(k), P(K - 6 + k)};
  }
  switch (n) {
    case 115:
      return {1, P(K) - P(1)};
    case 116: {
      int minimo = 90;
      for (int i = 2; i <= K; ++i) minimo = std::min(minimo, P(i) - P(i - 1));
      return {minimo, AlPiuVicino(P(K) - P(1)) + 1};
    }
    case 117: {
      int massimo = 0;
      for (int i = 1; i <= 5; ++i) massimo = std::max(massimo, P(K - 5 + i) - P(i));
      return {1, massimo};
    }
    case 118:
      return {1, AlPiuVicino(P(K) - P(1))};
    case 125: {
      int basso = 0, alto = 0;
      for (int i = 1; i <= 6; ++i) {
        basso += P(i);
        alto += P(K - 6 + i);
      }
      return {basso / 6, alto / 6};
    }
    case 126:
    case 127: {
      const int parita = n == 126 ? 0 : 1;
      for (int i = K; i >= 1; --i)
        if (P(i) <= 48 && P(i) % 2 == parita) return {0, P(i)};
      return {};
    }
    default:
      return {};
  }
}

void ApplicaPreimpostazione(ImpostazioneCondizioni& imp, int n, Preimpostazione p, int marca,
                            int da, int a, const IntervalloValori* filtro) {
  for (int v = da; v <= a; ++v) {
    if (filtro && !filtro->Contiene(v)) continue;
    switch (p) {
      case Preimpostazione::Tutte:
        ImpostaMarca(imp, n, v, marca);
        break;
      case Preimpostazione::Cancella:
        ImpostaMarca(imp, n, v, 0);
        break;
      case Preimpostazione::Pari:
        if (v % 2 == 0) ImpostaMarca(imp, n, v, marca);
        break;
      case Preimpostazione::Dispari:
        if (v % 2 == 1) ImpostaMarca(imp, n, v, marca);
        break;
      case Preimpostazione::Resti:
        if (MarcaValore(imp, n, v) == 0) ImpostaMarca(imp, n, v, marca);
        break;
    }
  }
}

void CopiaCondizioni(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                     std::span<const int> condizioni) {
  for (int n : condizioni) {
    const auto sorgente = RigaMarche(da, n);
    const auto meta = RigaMarche(a, n);
    std::copy(sorgente.begin(), sorgente.end(), meta.begin());
    const DescrittoreCondizione& d = Condizione(n);
    for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) ImpostaLivello(a, n, v, static_cast<int32_t>(LivelloValore(da, n, v)));
    a.CondizioneAttiva[static_cast<size_t>(n)] = da.CondizioneAttiva[static_cast<size_t>(n)];
  }
}

bool HaMarche(const ImpostazioneCondizioni& imp, int n, int da, int a) {
  for (int v = da; v <= a; ++v)
    if (MarcaValore(imp, n, v) != 0) return true;
  return false;
}

bool HaRecupero(const ImpostazioneCondizioni& imp, int n, int da, int a) {
  for (int v = da; v <= a; ++v)
    if (MarcaValore(imp, n, v) == 2) return true;
  return false;
}

void PuliziaConferma(ImpostazioneCondizioni& imp, std::span<const int> condizioni, int da, int a) {
  for (int n : condizioni) {
    if (!HaMarche(imp, n, da, a)) imp.CondizioneAttiva[static_cast<size_t>(n)] = 0;
    if (Condizione(n).Livelli == TabellaLivelli::LivelloCondizione) {
      if (!HaRecupero(imp, n, da, a)) imp.LivelloCondizione[static_cast<size_t>(n)] = 0;
      continue;
    }
    for (int v = da; v <= a; ++v)
      if (MarcaValore(imp, n, v) != 2) ImpostaLivello(imp, n, v, 0);
  }
}

bool ParteCambiata(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& iniziale,
                   std::span<const int> condizioni, int da, int a, RegoleConfronto regole) {
  for (int n : condizioni) {
    const bool marche = HaMarche(ora, n, da, a);
    const bool livelli = !regole.livelliSoloConRecupero || HaRecupero(ora, n, da, a);
    for (int v = da; v <= a; ++v) {
      if (MarcaValore(ora, n, v) != MarcaValore(iniziale, n, v)) return true;
      // Levels are kept as one byte in the snapshot.
      if (livelli && static_cast<uint8_t>(LivelloValore(ora, n, v)) !=
                         static_cast<uint8_t>(LivelloValore(iniziale, n, v)))
        return true;
    }
    if ((regole.attivazioneSempre || marche) &&
        ora.CondizioneAttiva[static_cast<size_t>(n)] !=
            iniziale.CondizioneAttiva[static_cast<size_t>(n)])
      return true;
  }
  return false;
}

std::vector<CellaSenzaLivello> RecuperiSenzaLivello(const ImpostazioneCondizioni& imp,
                                                    std::span<const int> condizioni, int da,
                                                    int a) {
  std::vector<CellaSenzaLivello> celle;
  for (int n : condizioni)
    for (int v = da; v <= a; ++v)
      if (MarcaValore(imp, n, v) == 2 && LivelloValore(imp, n, v) == 0) celle.push_back({n, v});
  return celle;
}

int ValoreEstrazione(int n, const std::array<std::uint8_t, 6>& numeri,
                     const ImpostazioneCondizioni& imp) {
  ColonnaInEsame c{};
  for (size_t p = 1; p <= 6; ++p) {
    c[p] = numeri[p - 1];
    if (c[p] < 1 || (p > 1 && c[p] <= c[p - 1])) return -1;
  }
  ContestoControlli ctx;
  ctx.imp = &imp;
  const auto v = ValoreCondizione(n, c, ctx);
  return v ? static_cast<int>(*v) : -1;
}

}  // namespace zef
