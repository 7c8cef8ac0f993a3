#include "core/retailer/bank/PronosticoBanco.h"

#include <algorithm>

#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/retailer/bank/GeneraBanco.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

int Numero90(Casuale& caso) {
  return std::clamp(static_cast<int>(caso.UniformeSingola() * 90.0f + 1.0f), 1, 90);
}

std::size_t I(int n) { return static_cast<std::size_t>(n); }

// The number of least frequency among the free ones (ties to the lowest); 90 when none lies
// below the count of draws.
int MenoFrequente(const std::array<std::int64_t, 91>& f, const std::array<int, 91>& scelti,
                  std::int64_t concorsi) {
  std::int64_t migliore = concorsi;
  int numero = 90;
  for (int n = 1; n <= 90; ++n)
    if (scelti[I(n)] == 0 && f[I(n)] < migliore) {
      migliore = f[I(n)];
      numero = n;
    }
  return numero;
}

}  // namespace

void AggiornaNumeroBanco(PronosticoBanco& p, int numero, AzioneQuadrante a) {
  if (numero < 1 || numero > 90) return;
  std::int32_t& st = p[I(numero)];
  const int fisse = ContaPronosticoBanco(p).fisse;
  switch (a) {
    case AzioneQuadrante::Gioca:
      st = 1;
      break;
    case AzioneQuadrante::Sinistro:
      st = st != 0 ? 0 : 1;
      break;
    case AzioneQuadrante::Destro:
      st = st != 0 || fisse >= kMassimoFisseBanco ? 0 : 2;
      break;
    case AzioneQuadrante::Fissa:
      if (fisse < kMassimoFisseBanco) st = 2;
      break;
    case AzioneQuadrante::Togli:
      st = 0;
      break;
  }
}

std::string TitoloPronosticoBanco(const PronosticoBanco& p) {
  const ContoPronosticoBanco c = ContaPronosticoBanco(p);
  return "Pronostico:     In gioco =" + TestoNumeroSenzaCoda(c.inGioco) +
         "     Fisse =" + TestoNumeroSenzaCoda(c.fisse);
}

bool PronosticoCasualeBanco(PronosticoBanco& p, int quanti, Casuale& caso) {
  const int fisse = ContaPronosticoBanco(p).fisse;
  if (quanti <= 0 || quanti + fisse > 90) return false;
  for (int n = 1; n <= 90; ++n)
    if (p[I(n)] != 2) p[I(n)] = 0;
  for (int k = 0; k < quanti; ++k) {
    int r;
    do r = Numero90(caso);
    while (p[I(r)] != 0);
    p[I(r)] = 1;
  }
  return true;
}

bool AggiungiCasualeBanco(PronosticoBanco& p, Casuale& caso) {
  if (std::find(p.begin() + 1, p.end(), 0) == p.end()) return false;
  int r;
  do r = Numero90(caso);
  while (p[I(r)] != 0);
  p[I(r)] = 1;
  return true;
}

bool TogliCasualeBanco(PronosticoBanco& p, Casuale& caso) {
  if (std::find(p.begin() + 1, p.end(), 1) == p.end()) return false;
  int r;
  do r = Numero90(caso);
  while (p[I(r)] != 1);
  p[I(r)] = 0;
  return true;
}

std::array<std::int64_t, 91> ContaFrequenzeArchivio(const Stato& s, std::int32_t concorsi) {
  std::array<std::int64_t, 91> f{};
  LettoreTesto t;
  if (!t.Apri(s.dati.Percorso("garv/archivio2.cna"), 64u << 20)) return f;
  for (std::int32_t letti = 0; letti < concorsi && !t.FineFile(); ++letti) {
    auto riga = t.LeggiRiga();
    if (!riga) break;
    for (std::size_t p = 0; p + 1 < 17 && p + 1 < riga->size(); p += 3) {
      const std::string campo = riga->substr(p, 2);
      if (campo[0] < '0' || campo[0] > '9' || campo[1] < '0' || campo[1] > '9') continue;
      const int n = (campo[0] - '0') * 10 + (campo[1] - '0');
      if (n >= 1 && n <= 90) ++f[I(n)];
    }
  }
  return f;
}

void PronosticoFrequenzeBanco(PronosticoBanco& p, const std::array<std::int64_t, 91>& frequenze,
                              std::int32_t concorsi, int piu, int media, int meno,
                              int centroMedia) {
  std::array<int, 91> scelti{};
  for (int n = 1; n <= 90; ++n) {
    if (p[I(n)] == 2)
      scelti[I(n)] = 2;
    else
      p[I(n)] = 0;
  }
  // The medium ones: the k least frequent are passed over, the next m chosen.
  {
    auto f = frequenze;
    std::array<int, 91> passati = scelti;
    const int m = std::clamp(media, 0, 90);
    int k = static_cast<int>(ArrotondaPari(centroMedia - m / 2.0));
    if (k + m > 90) k = 0;
    for (int i = 0; i < k + m; ++i) {
      const int n = MenoFrequente(f, passati, concorsi);
      f[I(n)] = concorsi;
      passati[I(n)] = 1;
      if (i >= k) scelti[I(n)] = 1;
    }
  }
  {
    auto f = frequenze;
    for (int i = 0; i < std::clamp(piu, 0, 90); ++i) {
      std::int64_t migliore = 0;
      int numero = 0;
      for (int n = 1; n <= 90; ++n)
        if (scelti[I(n)] == 0 && f[I(n)] > migliore) {
          migliore = f[I(n)];
          numero = n;
        }
      if (numero == 0) continue;
      f[I(numero)] = 0;
      scelti[I(numero)] = 1;
    }
  }
  {
    auto f = frequenze;
    for (int i = 0; i < std::clamp(meno, 0, 90); ++i) {
      const int n = MenoFrequente(f, scelti, concorsi);
      f[I(n)] = concorsi;
      scelti[I(n)] = 1;
    }
  }
  for (int n = 1; n <= 90; ++n)
    if (p[I(n)] < 2 && scelti[I(n)] == 1) p[I(n)] = 1;
}

void SegnaNumeroEstratto(std::array<std::int32_t, 91>& e, int n, AzioneEstratto a) {
  if (n < 1 || n > 90) return;
  const auto estratti = std::count(e.begin() + 1, e.end(), 1);
  std::int32_t& m = e[I(n)];
  const bool eraBonus = m == 2;
  if ((a == AzioneEstratto::Alterna || a == AzioneEstratto::Bonus) && eraBonus) {
    m = 0;
    e[0] = 0;
  }
  switch (a) {
    case AzioneEstratto::Alterna:
      if (m == 0) {
        if (estratti < 6) m = 1;
      } else if (m == 1) {
        m = 0;
      }
      break;
    case AzioneEstratto::Bonus:
      for (int k = 1; k <= 90; ++k)
        if (e[I(k)] == 2) e[I(k)] = 0;
      m = 2;
      e[0] = n;
      break;
    case AzioneEstratto::Segna:
      if (estratti >= 6) break;
      m = 1;
      if (eraBonus) e[0] = 0;
      break;
    case AzioneEstratto::Togli:
      m = 0;
      if (eraBonus) e[0] = 0;
      break;
  }
}

}  // namespace zef
