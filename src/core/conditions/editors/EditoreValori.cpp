#include "core/conditions/editors/EditoreValori.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

const DescrittoreEditoreValori& EditoreSomme() {
  static const DescrittoreEditoreValori d = [] {
    DescrittoreEditoreValori e;
    e.Finestra = "CondizioneDue";
    e.LarghezzaGriglia = 7620;
    e.AltezzaGriglia = 5500;
    e.Titolo = "Somma";
    e.Codice = 6;
    e.Posizione = 49;
    e.Condizioni = {111, 112, 113, 114};
    e.NomiTipi = {"Somma totale", "Somma pari", "Somma dispari", "Somma Ritardi"};
    e.PrimoIndice = 1;
    e.ValoreMax = 280;
    e.Righe = 14;
    e.Colonne = 20;
    e.PrimoValore = {1, 0, 0, 0};
    e.DalPronostico = true;
    e.Larghezza = 8000;
    e.Altezza = 8175;
    e.LarghezzaStatistiche = 13785;
    e.AltezzaStatistiche = 8175;
    return e;
  }();
  return d;
}

const DescrittoreEditoreValori& EditoreDiffSomme() {
  static const DescrittoreEditoreValori d = [] {
    DescrittoreEditoreValori e;
    e.Finestra = "DiffTraSomme";
    e.LarghezzaGriglia = 7155;
    e.AltezzaGriglia = 3150;
    e.Titolo = "Differenza tra Somme:";
    e.Codice = 23;
    e.Posizione = 99;
    e.Condizioni = {108, 109};
    e.NomiTipi = {"Somma Minima", "Somma Massima"};
    e.PrimoIndice = 0;
    // The table runs to 45; 44 and 45 belong to no cell and are never touched.
    e.ValoreMax = 43;
    e.Righe = 7;
    e.Colonne = 7;
    e.PrimoValore = {0, 0};
    e.Preimpostazioni = false;
    e.SfondoGrigio = false;
    e.TrascinaLoZero = true;
    e.TitoloDistribuzione = true;
    e.Larghezza = 7680;
    e.Altezza = 6000;
    e.LarghezzaStatistiche = 13475;
    e.AltezzaStatistiche = 7650;
    return e;
  }();
  return d;
}

const DescrittoreEditoreValori& EditoreDistanze() {
  static const DescrittoreEditoreValori d = [] {
    DescrittoreEditoreValori e;
    e.Finestra = "Condizioni4";
    e.LarghezzaGriglia = 7230;
    e.AltezzaGriglia = 3165;
    e.Titolo = "Distanza Tra Numeri";
    e.Codice = 144;
    e.Posizione = 99;
    for (int k = 1; k <= 15; ++k) e.Condizioni.push_back(144 + k);
    e.NomiTipi = {"dal 1 al 2", "dal 1 al 3", "dal 1 al 4", "dal 1 al 5", "dal 1 al 6",
                  "dal 2 al 3", "dal 2 al 4", "dal 2 al 5", "dal 2 al 6", "dal 3 al 4",
                  "dal 3 al 5", "dal 3 al 6", "dal 4 al 5", "dal 4 al 6", "dal 5 al 6"};
    e.PrimoIndice = 1;
    e.ValoreMax = 0;  // NumeriGioco
    e.Righe = 7;
    e.Colonne = 7;
    e.PrimoValore.assign(15, 1);
    e.UltimoValoreCella = 48;
    e.PrimoStatistica = 1;
    e.SpazzataSullaPrimaCella = true;
    e.Larghezza = 7845;
    e.Altezza = 8025;
    e.LarghezzaStatistiche = 13575;
    e.AltezzaStatistiche = 8025;
    return e;
  }();
  return d;
}

const DescrittoreEditoreValori& EditoreAmbata() {
  static const DescrittoreEditoreValori d = [] {
    DescrittoreEditoreValori e;
    e.Finestra = "CondizAmbata";
    e.LarghezzaGriglia = 7245;
    e.AltezzaGriglia = 4410;
    e.Titolo = "Ritardo Somma Ambata   (dell'ultima colonna vincente)";
    e.Codice = 141;
    e.Posizione = 99;
    e.Condizioni = {141};
    e.PrimoIndice = 0;
    e.ValoreMax = 300;
    e.Righe = 20;
    e.Colonne = 15;
    e.PrimoValore = {1};
    e.SempreImmediato = true;
    e.SpazzataSullaPrimaCella = true;
    e.Larghezza = 7725;
    e.Altezza = 7500;
    e.LarghezzaStatistiche = 13400;
    e.AltezzaStatistiche = 7500;
    return e;
  }();
  return d;
}

int ValoreMassimo(const DescrittoreEditoreValori& d, const Stato& s) {
  if (d.ValoreMax != 0) return d.ValoreMax;
  return std::clamp(s.gioco.NumeriGioco, 0, 90);
}

int ValoreCella(const DescrittoreEditoreValori& d, int t, int r, int c) {
  if (t < 0 || t >= d.Tipi() || r < 1 || r > d.Righe || c < 1 || c > d.Colonne) return -1;
  const int v = d.PrimoValore[static_cast<std::size_t>(t)] + (r - 1) * d.Colonne + (c - 1);
  if (d.UltimoValoreCella >= 0 && v > d.UltimoValoreCella) return -1;
  return v;
}

int RigaDelTipo(const DescrittoreEditoreValori& d, int condizioneCorrente) {
  const int t = condizioneCorrente - d.PrimoIndice;
  return t >= 0 && t < d.Tipi() ? t : 0;
}

Raggiungibili RaggiungibiliSomma(const Stato& s, int k) {
  Raggiungibili r;
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const auto& stato = s.pronostico.StatoNumeri;
  const auto& pari = s.gioco.NumeroPari;
  auto inGioco = [&](int n) { return stato[static_cast<std::size_t>(n)] > 0; };
  int quanti = 0;
  for (int n = 1; n <= N && quanti < 6; ++n) quanti += inGioco(n);
  if (quanti < 6) return r;
  auto P = [&](int n) { return pari[static_cast<std::size_t>(n)] == 1; };
  if (k == 1) {
    for (int n = 1, presi = 0; n <= N && presi < 6; ++n)
      if (inGioco(n)) r.Min += n, ++presi;
    for (int n = N, presi = 0; n >= 1 && presi < 6; --n)
      if (inGioco(n)) r.Max += n, ++presi;
    return r;
  }
  if (k == 2 || k == 3) {
    const bool voglioPari = k == 2;
    int stessi = 0, altri = 0;
    for (int n = 1; n <= N; ++n)
      if (inGioco(n)) (P(n) == voglioPari ? stessi : altri) += 1;
    if (stessi == 0) return r;
    if (altri < 6)
      for (int n = 1, presi = 0; n <= N && presi + altri < 6; ++n)
        if (inGioco(n) && P(n) == voglioPari) r.Min += n, ++presi;
    for (int n = N, presi = 0; n >= 1 && presi < 6; --n)
      if (inGioco(n) && P(n) == voglioPari) r.Max += n, ++presi;
    return r;
  }
  if (k == 4) {
    std::array<int64_t, 91> copia{};
    for (int n = 1; n <= N; ++n) copia[static_cast<std::size_t>(n)] = s.archivio.RitardoCorrente[static_cast<std::size_t>(n)];
    for (int volta = 0; volta < 6; ++volta) {
      int scelto = 0;
      int64_t meglio = 0;
      for (int n = 1; n <= N; ++n)
        if (inGioco(n) && copia[static_cast<std::size_t>(n)] > meglio)
          meglio = copia[static_cast<std::size_t>(n)], scelto = n;
      if (scelto == 0) continue;
      r.Max += meglio;
      copia[static_cast<std::size_t>(scelto)] = 0;
    }
    for (int n = 1; n <= N; ++n) copia[static_cast<std::size_t>(n)] = s.archivio.RitardoCorrente[static_cast<std::size_t>(n)];
    for (int volta = 0; volta < 6; ++volta) {
      int scelto = 0;
      int64_t meglio = 1000;
      for (int n = 1; n <= N; ++n)
        if (inGioco(n) && copia[static_cast<std::size_t>(n)] < meglio)
          meglio = copia[static_cast<std::size_t>(n)], scelto = n;
      r.Min += meglio;
      if (scelto != 0) copia[static_cast<std::size_t>(scelto)] = 1000;
    }
  }
  return r;
}

Raggiungibili CalcolaRaggiungibili(const DescrittoreEditoreValori& d, const Stato& s, int t) {
  if (d.DalPronostico) return RaggiungibiliSomma(s, t + 1);
  return {0, ValoreMassimo(d, s)};
}

void Preimposta(ImpostazioneCondizioni& imp, int n, int valoreMax, Preimpostazione p,
                int marcaPenna, const Raggiungibili& r, int modoPresenze) {
  for (int v = 0; v <= valoreMax; ++v) {
    if (modoPresenze == 1 && !r.Contiene(v)) continue;
    switch (p) {
      case Preimpostazione::Tutte:
        ImpostaMarca(imp, n, v, marcaPenna);
        break;
      case Preimpostazione::Cancella:
        ImpostaMarca(imp, n, v, 0);
        break;
      case Preimpostazione::Pari:
        if (v % 2 == 0) ImpostaMarca(imp, n, v, marcaPenna);
        break;
      case Preimpostazione::Dispari:
        if (v % 2 == 1) ImpostaMarca(imp, n, v, marcaPenna);
        break;
      case Preimpostazione::Resti:
        if (MarcaValore(imp, n, v) == 0) ImpostaMarca(imp, n, v, marcaPenna);
        break;
    }
  }
}

void Spazza(ImpostazioneCondizioni& imp, int n, std::span<const int> valori, int valoreMax,
            bool imposta, int marcaPenna, const Raggiungibili& r, int modoPresenze, bool riga) {
  for (int v : valori) {
    if (v < 0 || v > valoreMax) break;
    const bool ammesso = modoPresenze == 0 || (imposta || !riga ? r.Contiene(v)
                                                                : v >= r.Min && v <= r.Max);
    if (!ammesso) continue;
    ImpostaMarca(imp, n, v, imposta ? marcaPenna : 0);
  }
}

bool TipoVuoto(const ImpostazioneCondizioni& imp, int n, int valoreMax) {
  for (int v = 0; v <= valoreMax; ++v)
    if (MarcaValore(imp, n, v) != 0) return false;
  return true;
}

bool HaRecupero(const ImpostazioneCondizioni& imp, int n, int valoreMax) {
  for (int v = 0; v <= valoreMax; ++v)
    if (MarcaValore(imp, n, v) == 2) return true;
  return false;
}

void AzzeraTipo(ImpostazioneCondizioni& imp, int n, int valoreMax) {
  for (int v = 0; v <= valoreMax; ++v) ImpostaMarca(imp, n, v, 0);
  imp.LivelloCondizione[static_cast<std::size_t>(n)] = 0;
  imp.CondizioneAttiva[static_cast<std::size_t>(n)] = 1;
}

void AttivaTipiVuoti(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                     int valoreMax) {
  for (int n : d.Condizioni)
    if (imp.CondizioneAttiva[static_cast<std::size_t>(n)] != 1 && TipoVuoto(imp, n, valoreMax))
      imp.CondizioneAttiva[static_cast<std::size_t>(n)] = 1;
}

void DisattivaTipiVuoti(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                        int valoreMax) {
  for (int n : d.Condizioni)
    if (TipoVuoto(imp, n, valoreMax)) imp.CondizioneAttiva[static_cast<std::size_t>(n)] = 0;
}

void AzzeraLivelliSenzaRecupero(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                                int valoreMax) {
  for (int n : d.Condizioni)
    if (!HaRecupero(imp, n, valoreMax)) imp.LivelloCondizione[static_cast<std::size_t>(n)] = 0;
}

std::optional<PosizioneRecupero> RecuperoSenzaLivello(const ImpostazioneCondizioni& imp,
                                                      const DescrittoreEditoreValori& d,
                                                      int valoreMax, int t, int v) {
  for (int riga = std::max(t, 0); riga < d.Tipi(); ++riga, v = 0) {
    const int n = d.Condizioni[static_cast<std::size_t>(riga)];
    if (imp.LivelloCondizione[static_cast<std::size_t>(n)] != 0) continue;
    for (int w = std::max(v, 0); w <= valoreMax; ++w)
      if (MarcaValore(imp, n, w) == 2) return PosizioneRecupero{riga, w};
  }
  return std::nullopt;
}

void CopiaParteEditore(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                       const DescrittoreEditoreValori& d, int valoreMax) {
  for (int n : d.Condizioni) {
    for (int v = 0; v <= valoreMax; ++v) ImpostaMarca(a, n, v, MarcaValore(da, n, v));
    const auto i = static_cast<std::size_t>(n);
    a.LivelloCondizione[i] = da.LivelloCondizione[i];
    a.CondizioneAttiva[i] = da.CondizioneAttiva[i];
  }
}

bool CambiatoPerEditore(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& prima,
                        const DescrittoreEditoreValori& d, int valoreMax) {
  for (int n : d.Condizioni) {
    for (int v = 0; v <= valoreMax; ++v)
      if (MarcaValore(ora, n, v) != MarcaValore(prima, n, v)) return true;
    const auto i = static_cast<std::size_t>(n);
    // The snapshot holds the level as a byte.
    if (static_cast<uint8_t>(ora.LivelloCondizione[i]) !=
        static_cast<uint8_t>(prima.LivelloCondizione[i]))
      return true;
  }
  for (int n : d.Condizioni) {
    const auto i = static_cast<std::size_t>(n);
    if (!TipoVuoto(ora, n, valoreMax) && ora.CondizioneAttiva[i] != prima.CondizioneAttiva[i])
      return true;
  }
  return false;
}

ValoriMostrati ValoriStatistiche(const DescrittoreEditoreValori& d, const Stato& s) {
  return {d.PrimoStatistica, ValoreMassimo(d, s)};
}

namespace {

ColonnaInEsame ColonnaDellEstrazione(const Estrazione& e) {
  ColonnaInEsame c{};
  for (int k = 1; k <= 6; ++k) c[static_cast<std::size_t>(k)] = e.numeri[static_cast<std::size_t>(k - 1)];
  return c;
}

// The ambata delays of each draw: for each of its numbers, how many draws back it last came
// (1 for the draw just before); a number not seen yet counts as seen in the first draw read.
// Only the latest 5000 draws count, and the first of them is history alone.
struct RitardiAmbata {
  int64_t saltare = 0, letti = 0;
  std::array<int64_t, 91> ultima{};
  int Misura(const Estrazione& e) {
    if (saltare > 0) {
      --saltare;
      return -1;
    }
    const int64_t n = ++letti;
    std::array<int32_t, 91> ritardo{};
    for (int x = 1; x <= 90; ++x) {
      const int64_t u = ultima[static_cast<std::size_t>(x)];
      ritardo[static_cast<std::size_t>(x)] = static_cast<int32_t>(u > 0 ? n - u : n - 1);
    }
    const int64_t somma = SommaRitardoAmbata(ColonnaDellEstrazione(e), ritardo);
    for (uint8_t x : e.numeri) ultima[x] = n;
    // Six delays of 1 (always so for the second draw) are not tallied.
    if (n < 2 || somma == 6) return -1;
    return static_cast<int>(std::min<int64_t>(somma, 100000));
  }
};

}  // namespace

MisuraEstrazione MisuraStatistica(const DescrittoreEditoreValori& d, const Stato& s, int t) {
  if (t < 0 || t >= d.Tipi()) return {};
  const int n = d.Condizioni[static_cast<std::size_t>(t)];
  if (n == 114) {
    // The running delays before each draw, counted from the oldest; a sum above 280 is 280.
    auto rit = std::make_shared<std::array<int32_t, 91>>();
    return [rit](const Estrazione& e) {
      const int64_t somma = SommaRitardi(ColonnaDellEstrazione(e), *rit);
      for (auto& r : *rit) ++r;
      for (uint8_t x : e.numeri) (*rit)[x] = 0;
      return static_cast<int>(std::min<int64_t>(somma, 280));
    };
  }
  if (n == 141) {
    auto r = std::make_shared<RitardiAmbata>();
    r->saltare = std::max<int64_t>(0, s.ConcorsiInGioco - 5000);
    return [r](const Estrazione& e) { return r->Misura(e); };
  }
  return [n](const Estrazione& e) {
    const ColonnaInEsame c = ColonnaDellEstrazione(e);
    switch (n) {
      case 111:
        return SommaColonna(c);
      case 112:
        return SommaPari(c);
      case 113:
        return SommaDispari(c);
      case 108:
        return CalcolaSimmetrie(c).DifferenzaMinSomme;
      case 109:
        return CalcolaSimmetrie(c).DifferenzaMaxSomme;
      default:
        return DistanzaTraPosizioni(c, n - 144);
    }
  };
}

std::optional<int64_t> DistribuzioneValore(const DescrittoreEditoreValori& d, const Stato& s,
                                           int t, int v) {
  if (t < 0 || t >= d.Tipi() || v < 0) return std::nullopt;
  const int n = d.Condizioni[static_cast<std::size_t>(t)];
  const auto& D = s.distribuzioni;
  const auto V = static_cast<std::size_t>(v);
  if (n >= 111 && n <= 114) {
    if (V >= D.DistribSomme[0].size()) return std::nullopt;
    return D.DistribSomme[static_cast<std::size_t>(n - 111)][V];
  }
  if (n == 108 || n == 109) {
    if (V >= D.DistribDiffSomme[0].size()) return std::nullopt;
    return D.DistribDiffSomme[static_cast<std::size_t>(n - 108)][V];
  }
  if (n == 141) {
    if (V >= D.DistribRitardoAmbata.size()) return std::nullopt;
    return D.DistribRitardoAmbata[V];
  }
  if (n >= 145 && n <= 159) {
    if (V >= D.DistribDistanze[0].size()) return std::nullopt;
    return D.DistribDistanze[static_cast<std::size_t>(n - 130)][V];
  }
  return std::nullopt;
}

}  // namespace zef
