#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"

#include <algorithm>
#include <map>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

const std::array<GruppoValori, kGruppiValori + 1>& GruppiValori() {
  static const std::array<GruppoValori, kGruppiValori + 1> g{{
      {"", 0},
      {"Segni Pari", 1},
      {"Pari Consecutivi", 2},
      {"Segni Dispari", 3},
      {"Dispari Consecutivi", 4},
      {"Consecutivi 4", 5},
      {"Consecutivi 3", 6},
      {"Consecutivi 2", 7},
      {"Consecutivi 2  P.n", 8},
      {"Simmetrie Totali", 9},
      {"Simmetrie Diretta", 10},
      {"Simmetrie Inversa", 11},
      {"Gemelli", 12},
      {"Ponte", 13},
      {"Ponte Passo n", 14},
      {"Interruzioni", 15},
      {"Interruzioni Pari", 16},
      {"Interruzioni Dispari", 17},
      {"Interr. Consecutivi", 18},
      {"Distanze Pari", 19},
      {"Distanze Dispari", 20},
      {"Gruppi Pari", 21},
      {"Gruppi Dispari", 22},
      {"Numero di Cifre", 110},
      {"Decine Differenti", 45},
      {"Vortice diretto", 34},
      {"Bracci diretto", 35},
      {"Vortice inverso", 36},
      {"Bracci inverso", 37},
  }};
  return g;
}

std::vector<std::string> EtichetteGruppi(const GruppiDisattivi& g) {
  std::vector<std::string> e;
  for (int k = 1; k <= kGruppiValori; ++k)
    if (g[static_cast<size_t>(k)] == 0)
      e.emplace_back(GruppiValori()[static_cast<size_t>(k)].etichetta);
  return e;
}

std::array<int32_t, kGruppiValori + 1> MisureGruppi(const ColonnaInEsame& c,
                                                    const ContestoControlli& ctx) {
  std::array<int32_t, kGruppiValori + 1> v{};
  for (int k = 1; k <= kGruppiValori; ++k)
    v[static_cast<size_t>(k)] = static_cast<int32_t>(
        ValoreCondizione(GruppiValori()[static_cast<size_t>(k)].condizione, c, ctx).value_or(0));
  // This window counts every chain of bridges once, as the sequence statistics do.
  v[14] = CateneDiPonti(Distanze(c));
  return v;
}

ValoriGruppi ValoriGruppiArchivio(Stato& s, const GruppiDisattivi& g, Avanzamento& av,
                                  const int32_t* fermo) {
  ValoriGruppi r;
  r.etichette = EtichetteGruppi(g);
  const int64_t inGioco = std::max<int64_t>(0, s.ConcorsiInGioco);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  r.letto = LettoOAvviso(s, kFileArchivioInGioco, *letto);
  const size_t righe = r.letto ? std::min(static_cast<size_t>(inGioco), letto->RigheFile) : 0;
  // The newest draws in play are the last lines.
  const size_t primo = righe > static_cast<size_t>(kEstrazioniGruppiMassime)
                           ? righe - static_cast<size_t>(kEstrazioniGruppiMassime)
                           : 0;
  r.limitato = primo > 0;
  const IntervalloEstrazioni in = EstrazioniTraRighe(*letto, primo, righe);
  const ContestoControlli ctx = ContestoMisure(s);
  std::map<std::vector<int32_t>, size_t> trovate;  // values -> row
  int cedute = 0;
  auto fermato = [&] {
    av.Cedi();
    return fermo && *fermo != 0;
  };
  for (size_t i = in.Primo; i < in.Fine; ++i) {
    const Estrazione* e = &letto->Estrazioni[i];  // a damaged line was passed over
    ColonnaInEsame c{};
    for (size_t p = 1; p <= 6; ++p) c[p] = e->numeri[p - 1];
    const auto m = MisureGruppi(c, ctx);
    std::vector<int32_t> valori;
    for (int k = 1; k <= kGruppiValori; ++k)
      if (g[static_cast<size_t>(k)] == 0) valori.push_back(m[static_cast<size_t>(k)]);
    ++r.lette;
    const auto [it, nuova] = trovate.try_emplace(std::move(valori), r.righe.size());
    if (!nuova) {
      ++r.righe[it->second].estrazioni;
      continue;
    }
    r.righe.push_back({1, it->first});
    if (++cedute > 2000) {
      cedute = 0;
      if (fermato()) return r;
    }
  }
  std::stable_sort(r.righe.begin(), r.righe.end(),
                   [](const CombinazioneGruppi& a, const CombinazioneGruppi& b) {
                     return a.estrazioni > b.estrazioni;
                   });
  r.completo = true;
  return r;
}

void InserisciValoriGruppi(Stato& s, const std::vector<std::string>& etichette,
                           const std::vector<int32_t>& valori) {
  ImpostazioneCondizioni& imp = s.condizioni;
  const size_t n = std::min(etichette.size(), valori.size());
  for (size_t w = 0; w < n; ++w) {
    const auto& gruppi = GruppiValori();
    const auto k = std::find_if(gruppi.begin() + 1, gruppi.end(),
                                [&](const GruppoValori& x) { return etichette[w] == x.etichetta; });
    if (k == gruppi.end()) continue;
    const DescrittoreCondizione& d = Condizione(k->condizione);
    const int32_t v = valori[w];
    s.esecuzione.ModificheNonSalvate = 1;
    if (s.esecuzione.SistemaSviluppato) s.esecuzione.CondizioniModificate = 1;
    if (v < d.ValoreMin || v > d.ValoreMax) continue;
    ImpostaMarca(imp, k->condizione, v, 1);
    imp.CondizioneAttiva[static_cast<size_t>(k->condizione)] = 1;
  }
  s.notifiche.Segnala(CambioCondizioni | CambioTesti);  // the setting and the unsaved mark
}

}  // namespace zef
