#include "core/forecast/PronosticoStatistico.h"

#include <algorithm>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/Casuale.h"
#include "core/base/Numeri.h"
#include "core/forecast/Tabellone.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

int Numeri(int numeriGioco) { return std::clamp(numeriGioco, 1, 90); }

// One pick of the least-frequent rule: the free number with the smallest count below `concorsi`,
// the lowest on equal counts; 0 when none.
int MenoFrequente(const FrequenzeNumeri& f, std::int32_t concorsi, const Proposta& p, int N) {
  int scelto = 0;
  std::int32_t meglio = concorsi;
  for (int x = 1; x <= N; ++x) {
    const auto k = static_cast<std::size_t>(x);
    if (p[k] == 0 && f[k] < meglio) {
      meglio = f[k];
      scelto = x;
    }
  }
  return scelto;
}

int PiuFrequente(const FrequenzeNumeri& f, const Proposta& p, int N) {
  int scelto = 0;
  std::int32_t meglio = 0;
  for (int x = 1; x <= N; ++x) {
    const auto k = static_cast<std::size_t>(x);
    if (p[k] == 0 && f[k] > meglio) {
      meglio = f[k];
      scelto = x;
    }
  }
  return scelto;
}

// A random number 1..N for which `va` holds; there is at least one.
template <typename Condizione>
int Estrai(Casuale& caso, int N, Condizione va) {
  for (;;) {
    const int r = static_cast<int>(caso.UniformeSingola() * static_cast<float>(N)) + 1;
    if (r >= 1 && r <= N && va(r)) return r;
  }
}

}  // namespace

FrequenzeNumeri ContaFrequenze(const std::vector<Estrazione>& estrazioni) {
  FrequenzeNumeri f{};
  for (const Estrazione& e : estrazioni)
    for (std::uint8_t x : e.numeri)
      if (x <= 90) ++f[x];
  return f;
}

Proposta ProponiPerFrequenza(const FrequenzeNumeri& frequenze, std::int32_t concorsi,
                             const Proposta& fisse, int numeriGioco, BandeFrequenza bande) {
  const int N = Numeri(numeriGioco);
  Proposta p{};
  for (int x = 1; x <= N; ++x) p[static_cast<std::size_t>(x)] = fisse[static_cast<std::size_t>(x)] == 2 ? 2 : 0;
  // Medium: the least frequent k are passed over, the next ones proposed.
  {
    FrequenzeNumeri f = frequenze;
    const int a = std::max(bande.media, 0);
    int k = static_cast<int>(ArrotondaPari(25.0 - a / 2.0));
    if (k + a > N) k = 0;
    for (int i = 1; i <= k + a; ++i) {
      const int x = MenoFrequente(f, concorsi, p, N);
      if (x == 0) break;
      f[static_cast<std::size_t>(x)] = concorsi;
      if (i > k) p[static_cast<std::size_t>(x)] = 1;
    }
  }
  {
    FrequenzeNumeri f = frequenze;
    for (int i = 0; i < bande.piu; ++i) {
      const int x = PiuFrequente(f, p, N);
      if (x == 0) break;
      p[static_cast<std::size_t>(x)] = 1;
    }
  }
  {
    FrequenzeNumeri f = frequenze;
    for (int i = 0; i < bande.meno; ++i) {
      const int x = MenoFrequente(f, concorsi, p, N);
      if (x == 0) break;
      p[static_cast<std::size_t>(x)] = 1;
    }
  }
  return p;
}

Proposta FisseDelPronostico(const Stato& s) {
  Proposta p{};
  const int N = Numeri(s.gioco.NumeriGioco);
  for (int x = 1; x <= N; ++x)
    if (s.pronostico.StatoNumeri[x] == 2) p[static_cast<std::size_t>(x)] = 2;
  return p;
}

Proposta PronosticoStatistico(const Stato& s, BandeFrequenza bande) {
  const std::vector<Estrazione> estrazioni = LeggiEstrazioni(s, kFileArchivioInGioco);
  return ProponiPerFrequenza(ContaFrequenze(estrazioni),
                             static_cast<std::int32_t>(estrazioni.size()), FisseDelPronostico(s),
                             s.gioco.NumeriGioco, bande);
}

bool PronosticoCasuale(const Stato& s, int quanti, Casuale& caso, Proposta& proposta) {
  const int N = Numeri(s.gioco.NumeriGioco);
  Proposta p = FisseDelPronostico(s);
  const auto fisse = std::count(p.begin(), p.end(), 2);
  if (quanti <= 0 || quanti + fisse > N) return false;
  for (int i = 0; i < quanti; ++i)
    p[static_cast<std::size_t>(Estrai(caso, N, [&](int r) { return p[static_cast<std::size_t>(r)] == 0; }))] = 1;
  proposta = p;
  return true;
}

namespace {
// The forecast with one number of state `da` (0 out, 1 played) moved to the other, at random.
bool CambiaUno(const Stato& s, Casuale& caso, Proposta& proposta, std::uint8_t da) {
  const int N = Numeri(s.gioco.NumeriGioco);
  const auto& st = s.pronostico.StatoNumeri;
  bool presente = false;
  for (int x = 1; x <= N; ++x) presente = presente || st[x] == da;
  if (!presente) return false;
  Proposta p = FisseDelPronostico(s);
  for (int x = 1; x <= N; ++x)
    if (st[x] == 1) p[static_cast<std::size_t>(x)] = 1;
  const int r = Estrai(caso, N, [&](int x) { return st[x] == da; });
  p[static_cast<std::size_t>(r)] = da == 0 ? 1 : 0;
  proposta = p;
  return true;
}
}  // namespace

bool AggiungiCasuale(const Stato& s, Casuale& caso, Proposta& proposta) {
  return CambiaUno(s, caso, proposta, 0);
}

bool TogliCasuale(const Stato& s, Casuale& caso, Proposta& proposta) {
  return CambiaUno(s, caso, proposta, 1);
}

void ApplicaProposta(Stato& s, const Proposta& proposta) {
  if (s.esecuzione.ColonneNonSalvate && s.opzioni.ModoRicalcolo != 1) AzzeraSistema(s);
  auto& c = s.comandi;
  c.LabRicalcoloVisibile = false;
  s.sviluppo.ModoRielaborazione = 0;
  s.calcolo.Frame1Abilitato = !s.calcolo.PronosticoBloccato;
  c.GrigliaAbilitata = true;
  c.SelezioneAbilitata = !s.calcolo.PronosticoBloccato;
  c.TitoloFrame1 = "Pronostico:";
  s.esecuzione.ModificheNonSalvate = 1;
  const int N = Numeri(s.gioco.NumeriGioco);
  for (int x = 1; x <= N; ++x) {
    auto& st = s.pronostico.StatoNumeri[x];
    if (st < 2) st = proposta[static_cast<std::size_t>(x)] == 1 ? 1 : 0;
  }
  ContaPronostico(s);
}

}  // namespace zef
