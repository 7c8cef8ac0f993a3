/*
 * Builds forecast proposals from archive frequencies or at random, and copies an accepted one onto
 * the board. A Proposta uses the board's states: 0 out, 1 played, 2 fixed. The proposing functions
 * take the state as const and start from its fixed numbers; ApplicaProposta is the one that writes
 * it. The random variants return false when no proposal is possible and then leave the caller's
 * proposal as it was.
 */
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

// Mirror of MenoFrequente: the lowest number wins on equal counts, and one that was never drawn is
// not picked, since its count must exceed 0.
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

}  // namespace

FrequenzeNumeri ContaFrequenze(std::span<const Estrazione> estrazioni) {
  FrequenzeNumeri f{};
  for (const Estrazione& e : estrazioni)
    for (std::uint8_t x : e.numeri)
      if (x <= 90) ++f[x];
  return f;
}

// The three bands fill the same proposal in turn: medium, most frequent, least frequent. A number
// taken by an earlier band, or fixed, is no longer free, so the bands never overlap and their
// order affects the result. With no draws all three stop at once and only the fixed numbers
// remain.
Proposta ProponiPerFrequenza(const FrequenzeNumeri& frequenze, std::int32_t concorsi,
                             const Proposta& fisse, int numeriGioco, BandeFrequenza bande) {
  const int N = Numeri(numeriGioco);
  Proposta p{};
  for (int x = 1; x <= N; ++x)
    p[static_cast<std::size_t>(x)] = fisse[static_cast<std::size_t>(x)] == 2 ? 2 : 0;
  // Medium: the least frequent k are passed over, the next ones proposed.
  {
    FrequenzeNumeri f = frequenze;
    const int a = std::max(bande.media, 0);
    // k is how many of the least frequent to pass over so that the band sits around centro: centro
    // 45 and media 10 give k = 40, and the 41st to 50th are proposed.
    int k = static_cast<int>(ArrotondaPari(bande.centro - a / 2.0));
    // A band that would run past N starts from the least frequent instead: with N = 90, centro 88
    // and media 10, 83 + 10 is too many and k becomes 0.
    if (k + a > N) k = 0;
    for (int i = 1; i <= k + a; ++i) {
      const int x = MenoFrequente(f, concorsi, p, N);
      if (x == 0) break;
      // Raising the count to concorsi in this copy retires the number, as MenoFrequente wants a
      // count strictly below it. Without this a passed-over number would be picked again for ever.
      f[static_cast<std::size_t>(x)] = concorsi;
      if (i > k) p[static_cast<std::size_t>(x)] = 1;
    }
  }
  {
    // No count needs changing here: marking the number in p already excludes it from the next
    // pick.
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

bool PropostaCasuale(Proposta& p, int N, int quanti, Casuale& caso) {
  N = Numeri(N);
  const auto fisse = std::count(p.begin() + 1, p.begin() + N + 1, 2);
  // Tested before p is touched. It guarantees a free number for each pick below: with N = 49 and 3
  // fixed, quanti may reach 46.
  if (quanti <= 0 || quanti + fisse > N) return false;
  for (int x = 1; x <= N; ++x)
    if (p[static_cast<std::size_t>(x)] != 2) p[static_cast<std::size_t>(x)] = 0;
  for (int i = 0; i < quanti; ++i)
    p[static_cast<std::size_t>(
        NumeroCasuale(caso, N, [&](int r) { return p[static_cast<std::size_t>(r)] == 0; }))] = 1;
  return true;
}

// The search makes sure at least one number has the state da before one is drawn among them; the
// chosen number then flips between 0 and 1.
bool CambiaCasuale(Proposta& p, int N, std::uint8_t da, Casuale& caso) {
  N = Numeri(N);
  if (std::find(p.begin() + 1, p.begin() + N + 1, da) == p.begin() + N + 1) return false;
  const int r = NumeroCasuale(caso, N, [&](int x) { return p[static_cast<std::size_t>(x)] == da; });
  p[static_cast<std::size_t>(r)] = da == 0 ? 1 : 0;
  return true;
}

bool PronosticoCasuale(const Stato& s, int quanti, Casuale& caso, Proposta& proposta) {
  // Works on a local copy, so a refusal leaves proposta unchanged.
  Proposta p = FisseDelPronostico(s);
  if (!PropostaCasuale(p, s.gioco.NumeriGioco, quanti, caso)) return false;
  proposta = p;
  return true;
}

namespace {
// The forecast with one number of state `da` (0 out, 1 played) moved to the other, at random.
bool CambiaUno(const Stato& s, Casuale& caso, Proposta& proposta, std::uint8_t da) {
  const int N = Numeri(s.gioco.NumeriGioco);
  // The proposal is rebuilt from the board, fixed and played numbers alike. As da is 0 or 1, a
  // fixed number is never the one moved.
  Proposta p = FisseDelPronostico(s);
  for (int x = 1; x <= N; ++x)
    if (s.pronostico.StatoNumeri[x] == 1) p[static_cast<std::size_t>(x)] = 1;
  if (!CambiaCasuale(p, N, da, caso)) return false;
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
  // Unsaved columns are discarded before the board changes, unless ModoRicalcolo is 1.
  if (s.esecuzione.ColonneNonSalvate && s.opzioni.ModoRicalcolo != 1) AzzeraSistema(s);
  auto& c = s.comandi;
  c.LabRicalcoloVisibile = false;
  s.sviluppo.ModoRielaborazione = 0;
  // A locked forecast stays locked: the frame and the selection are enabled only when
  // PronosticoBloccato is off.
  s.calcolo.Frame1Abilitato = !s.calcolo.PronosticoBloccato;
  c.GrigliaAbilitata = true;
  c.SelezioneAbilitata = !s.calcolo.PronosticoBloccato;
  c.TitoloFrame1 = "Pronostico:";
  s.esecuzione.ModificheNonSalvate = 1;
  const int N = Numeri(s.gioco.NumeriGioco);
  for (int x = 1; x <= N; ++x) {
    auto& st = s.pronostico.StatoNumeri[x];
    // Fixed numbers on the board win over the proposal; for the others only a proposed 1 counts as
    // played.
    if (st < 2) st = proposta[static_cast<std::size_t>(x)] == 1 ? 1 : 0;
  }
  // The count has to follow the loop, once the states are final.
  ContaPronostico(s);
}

}  // namespace zef
