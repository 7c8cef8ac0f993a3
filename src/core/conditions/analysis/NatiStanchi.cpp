#include "core/conditions/analysis/NatiStanchi.h"

#include <cmath>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

const std::array<VoceNatiStanchi, kVociNatiStanchi + 1>& VociNatiStanchi() {
  static const std::array<VoceNatiStanchi, kVociNatiStanchi + 1> v = [] {
    std::array<VoceNatiStanchi, kVociNatiStanchi + 1> t{};
    t[0] = {"", 0, 0};
    size_t e = 0;
    for (const DescrittoreCondizione& d : CatalogoCondizioni())
      if (!d.EtichettaNatiStanchi.empty() && ++e < t.size())
        t[e] = {d.EtichettaNatiStanchi.c_str(), d.Numero, d.MassimoNatiStanchi};
    return t;
  }();
  return v;
}

int MisuraNatiStanchi(int e, const ColonnaInEsame& c, const ContestoControlli& ctx) {
  if (!VoceNatiStanchiValida(e)) return -1;
  const int n = VociNatiStanchi()[static_cast<size_t>(e)].condizione;
  const auto v = ValoreRitardi(Condizione(n).MisuraNatiStanchi, n, c, ctx);
  return v ? static_cast<int>(*v) : -1;
}

bool NatiStanchiRifiutato(const Stato& s) {
  if (s.sviluppo.ModoRielaborazione == 1) return false;
  return s.esecuzione.CalcoloAnnullato == 1 || s.sviluppo.TipoSviluppo > 0 ||
         s.sviluppo.ValoreDifferenza > 0;
}

double PesoNatiStanchi(int64_t sistema, int64_t usciti) {
  if (usciti <= 0) return 10.0 * static_cast<double>(sistema);
  return 5.0 * static_cast<double>(sistema) / static_cast<double>(usciti);
}

ListaNatiStanchi CalcolaNatiStanchi(Stato& s, Avanzamento& av) {
  ListaNatiStanchi out;
  if (s.colonne.ColonneTotali == 0) return out;
  out.calcolata = true;
  s.esecuzione.ModificheNonSalvate = 0;
  s.esecuzione.SistemaSviluppato = false;
  s.esecuzione.CondizioniModificate = 0;
  s.notifiche.Segnala(CambioCondizioni | CambioTesti);  // the marks, before the long count

  const ContestoControlli ctx = ContestoMisure(s);
  const auto& voci = VociNatiStanchi();
  std::array<StatisticheValori, kVociNatiStanchi + 1> stat;
  std::array<std::array<double, 7>, kVociNatiStanchi + 1> peso{};
  for (int e = 1; e <= kVociNatiStanchi; ++e) {
    stat[static_cast<size_t>(e)] = CalcolaStatisticheValori(s, 0, 6, [&](const Estrazione& x) {
      ColonnaInEsame c{};
      for (size_t p = 1; p <= 6; ++p) c[p] = x.numeri[p - 1];
      return MisuraNatiStanchi(e, c, ctx);
    });
    if (!LettoOAvviso(s, kFileArchivioInGioco, stat[static_cast<size_t>(e)].letto,
                      stat[static_cast<size_t>(e)].errore)) {
      out.interrotta = true;
      return out;
    }
  }
  auto sistema = [&](int e, int v) {
    return ColonneConValore(s.distribuzioni, voci[static_cast<size_t>(e)].condizione, v);
  };

  int64_t N = 0;
  double K = 0;
  for (int e = 1; e <= kVociNatiStanchi; ++e)
    for (int v = 0; v <= 6; ++v) {
      double& p = peso[static_cast<size_t>(e)][static_cast<size_t>(v)];
      p = PesoNatiStanchi(sistema(e, v), stat[static_cast<size_t>(e)].Valore(v).usciti);
      K = std::max(K, p);
      N += sistema(e, v) >= 1 && p > 0.001;
    }
  if (N == 0) return out;

  // The threshold falls by bands: 10 while above 100, then a thousandth; each sweep lists, in
  // entry and value order, the pairs whose key is above it. Four decimals, as integers.
  int64_t T = std::max<int64_t>(static_cast<int64_t>(std::nearbyint(K)), N) * 10000;
  int contatore = 0;
  for (int giro = 0; giro < 1'000'000; ++giro) {
    T -= T > 1'000'000 ? 100'000 : 10;
    if (T < 10) break;
    const double soglia = static_cast<double>(T) / 10000.0;
    for (int e = 1; e <= kVociNatiStanchi; ++e)
      for (int v = 0; v <= 6; ++v) {
        double& p = peso[static_cast<size_t>(e)][static_cast<size_t>(v)];
        if (!(p > soglia) || sistema(e, v) < 1) continue;
        p = 0;
        const StatisticheValori& t = stat[static_cast<size_t>(e)];
        RigaNatiStanchi r;
        r.voce = e;
        r.valore = v;
        r.sistema = sistema(e, v);
        r.usciti = t.Valore(v).usciti;
        r.ritardo = t.Valore(v).ritardo;
        r.ritardoMassimo = t.Valore(v).ritardoMassimo;
        r.frequenza = t.Frequenza(v);
        r.ciclo = t.Ciclo(v);
        r.posto = static_cast<int>(out.righe.size()) + 1;
        out.righe.push_back(r);
      }
    if (static_cast<int64_t>(out.righe.size()) >= N) break;  // nothing left to list
    if (++contatore > 2000) {
      contatore = 0;
      av.Cedi();
      if (s.esecuzione.CalcoloAnnullato == 1) {
        out.interrotta = true;
        return out;
      }
    }
  }
  return out;
}

bool TogliValoreNatiStanchi(Stato& s, int e, int v) {
  if (!VoceNatiStanchiValida(e) || v < 0 || v > 6) return false;
  const VoceNatiStanchi& voce = VociNatiStanchi()[static_cast<size_t>(e)];
  auto& imp = s.condizioni;
  const auto c = static_cast<size_t>(voce.condizione);
  s.esecuzione.ModificheNonSalvate = 1;
  if (s.esecuzione.SistemaSviluppato) s.esecuzione.CondizioniModificate = 1;
  if (imp.CondizioneAttiva[c] == 0)
    for (int w = 0; w <= voce.massimo; ++w)
      if (w != v) imp.ValoriCondizione[c][static_cast<size_t>(w)] = 1;
  imp.ValoriCondizione[c][static_cast<size_t>(v)] = 0;
  imp.CondizioneAttiva[c] = 1;
  s.notifiche.Segnala(CambioCondizioni | CambioTesti);  // the setting and the unsaved mark
  return true;
}

}  // namespace zef
