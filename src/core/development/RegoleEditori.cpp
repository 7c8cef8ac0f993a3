#include "core/development/RegoleEditori.h"

#include <algorithm>
#include <array>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

int AlPiuVicino(int decimi) { return (2 * decimi + 5) / 10; }  // x / 5, never a tie

// The sums of the Somma family (k = 1..4): total, even, odd and current-delay sum of six numbers in
// play.
IntervalloValori IntervalloSomma(const Stato& s, int k) {
  IntervalloValori r;
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  auto inGioco = [&](int n) { return s.pronostico.StatoNumeri[static_cast<size_t>(n)] > 0; };
  auto pari = [&](int n) { return s.gioco.NumeroPari[static_cast<size_t>(n)] == 1; };
  int quanti = 0;
  for (int n = 1; n <= N; ++n) quanti += inGioco(n);
  if (quanti < 6) return r;
  if (k == 1) {
    for (int n = 1, presi = 0; n <= N && presi < 6; ++n)
      if (inGioco(n)) r.primo += n, ++presi;
    for (int n = N, presi = 0; n >= 1 && presi < 6; --n)
      if (inGioco(n)) r.ultimo += n, ++presi;
    return r;
  }
  if (k == 2 || k == 3) {
    const bool voglioPari = k == 2;
    int stessi = 0, altri = 0;
    for (int n = 1; n <= N; ++n)
      if (inGioco(n)) (pari(n) == voglioPari ? stessi : altri) += 1;
    if (stessi == 0) return r;
    // The least sum takes the fewest numbers of this parity that make six with the others.
    if (altri < 6)
      for (int n = 1, presi = 0; n <= N && presi + altri < 6; ++n)
        if (inGioco(n) && pari(n) == voglioPari) r.primo += n, ++presi;
    for (int n = N, presi = 0; n >= 1 && presi < 6; --n)
      if (inGioco(n) && pari(n) == voglioPari) r.ultimo += n, ++presi;
    return r;
  }
  // Six times the largest delay left (a delay of 0 is never taken), then six times the least
  // below 1000 (a turn that finds none adds 1000); ties go to the lower number.
  const auto& rit = s.archivio.RitardoCorrente;
  std::array<int64_t, 91> copia{};
  int64_t alto = 0, basso = 0;
  for (int n = 1; n <= N; ++n) copia[static_cast<size_t>(n)] = rit[static_cast<size_t>(n)];
  for (int volta = 0; volta < 6; ++volta) {
    int scelto = 0;
    int64_t meglio = 0;
    for (int n = 1; n <= N; ++n)
      if (inGioco(n) && copia[static_cast<size_t>(n)] > meglio)
        meglio = copia[static_cast<size_t>(n)], scelto = n;
    if (scelto == 0) continue;
    alto += meglio;
    copia[static_cast<size_t>(scelto)] = 0;
  }
  for (int n = 1; n <= N; ++n) copia[static_cast<size_t>(n)] = rit[static_cast<size_t>(n)];
  for (int volta = 0; volta < 6; ++volta) {
    int scelto = 0;
    int64_t meglio = 1000;
    for (int n = 1; n <= N; ++n)
      if (inGioco(n) && copia[static_cast<size_t>(n)] < meglio)
        meglio = copia[static_cast<size_t>(n)], scelto = n;
    basso += meglio;
    if (scelto != 0) copia[static_cast<size_t>(scelto)] = 1000;
  }
  constexpr int64_t kTetto = 1'000'000;
  return {static_cast<int>(std::min(basso, kTetto)), static_cast<int>(std::min(alto, kTetto))};
}

}  // namespace

IntervalloValori IntervalloPossibile(const Stato& s, int n) {
  using F = FamigliaCondizione;
  const DescrittoreCondizione& d = Condizione(n);
  const int ng = std::clamp(s.gioco.NumeriGioco, 0, 90);
  // Ranges that do not follow the forecast.
  switch (d.Famiglia) {
    case F::SommaCifre:
    case F::DifferenzaSomme:
    case F::RitardoAmbata:
      return {0, d.UltimoMarcabile};
    case F::DistanzaTraNumeri:
      return {0, ng};
    case F::Somma:
      return IntervalloSomma(s, d.RigaMarche);
    case F::Distanza:
    case F::Casella:
    case F::Baricentro:
      break;
    default:
      return {};
  }
  std::vector<int> p;
  for (int v = 1; v <= ng; ++v)
    if (s.pronostico.StatoNumeri[static_cast<size_t>(v)] > 0) p.push_back(v);
  const int K = static_cast<int>(p.size());
  if (K < 6) return {};
  auto P = [&](int i) { return p[static_cast<size_t>(i - 1)]; };  // p1..pK
  if (d.Famiglia == F::Casella) return {P(d.RigaMarche), P(K - 6 + d.RigaMarche)};
  if (n == kCondizioneDistanzaEstrema) return {1, P(K) - P(1)};
  if (n == kCondizioneDistanzaMinima) {
    int minimo = 90;
    for (int i = 2; i <= K; ++i) minimo = std::min(minimo, P(i) - P(i - 1));
    return {minimo, AlPiuVicino(P(K) - P(1)) + 1};
  }
  if (n == kCondizioneDistanzaMassima) {
    int massimo = 0;
    for (int i = 1; i <= 5; ++i) massimo = std::max(massimo, P(K - 5 + i) - P(i));
    return {1, massimo};
  }
  if (n == kCondizioneDistanzaMedia) return {1, AlPiuVicino(P(K) - P(1))};
  if (n == kCondizioneBaricentroTotale) {
    int basso = 0, alto = 0;
    for (int i = 1; i <= 6; ++i) {
      basso += P(i);
      alto += P(K - 6 + i);
    }
    return {basso / 6, alto / 6};
  }
  const int parita = n == kCondizioneBaricentroPari ? 0 : 1;
  for (int i = K; i >= 1; --i)
    if (P(i) <= 48 && P(i) % 2 == parita) return {0, P(i)};
  return {};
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
    // A row of 32-bit marks (the ambata delay) has no byte row: value by value.
    if (sorgente.empty())
      for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) ImpostaMarca(a, n, v, MarcaValore(da, n, v));
    for (int v = d.ValoreMin; v <= d.ValoreMax; ++v)
      ImpostaLivello(a, n, v, static_cast<int32_t>(LivelloValore(da, n, v)));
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
