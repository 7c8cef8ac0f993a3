#pragma once
// Helpers of the engine tests: a forecast on a fresh state and a progress that can act mid-run.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/engines/SviluppoS.h"
#include "core/shell/Avvio.h"
#include "core/state/DepositoColonne.h"

namespace zef::test {

inline Colonna6 Col(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

// Every column of the numbers (ascending), in development order.
inline std::vector<Colonna6> Integrale(const std::vector<int>& numeri) {
  std::vector<Colonna6> v;
  const size_t N = numeri.size();
  std::array<size_t, 6> i{};
  for (i[0] = 0; i[0] < N; ++i[0])
    for (i[1] = i[0] + 1; i[1] < N; ++i[1])
      for (i[2] = i[1] + 1; i[2] < N; ++i[2])
        for (i[3] = i[2] + 1; i[3] < N; ++i[3])
          for (i[4] = i[3] + 1; i[4] < N; ++i[4])
            for (i[5] = i[4] + 1; i[5] < N; ++i[5]) {
              Colonna6 c;
              for (size_t p = 0; p < 6; ++p) c[p] = static_cast<uint8_t>(numeri[i[p]]);
              v.push_back(c);
            }
  return v;
}
inline std::vector<Colonna6> Integrale(int n) {
  std::vector<int> numeri;
  for (int k = 1; k <= n; ++k) numeri.push_back(k);
  return Integrale(numeri);
}

inline int InComune(const Colonna6& a, const Colonna6& b) {
  int n = 0;
  for (uint8_t x : a)
    for (uint8_t y : b) n += x == y;
  return n;
}

struct StatoSviluppo : StatoDiProva {
  explicit StatoSviluppo(int capacita = 300'000) : StatoDiProva(Forniti::No) {
    PreparaStatoIniziale(s);
    s.colonne.Dimensiona(capacita);
    s.calcolo.Orologio = [this] { return ora; };
  }
  // Numbers 1..n in play.
  void Gioca(int n) {
    for (int k = 1; k <= n; ++k) s.pronostico.StatoNumeri[k] = 1;
  }
  void Gioca(std::initializer_list<int> numeri) {
    for (int k : numeri) s.pronostico.StatoNumeri[k] = 1;
  }
  void Fissa(std::initializer_list<int> numeri) {
    for (int k : numeri) s.pronostico.StatoNumeri[k] = 2;
    s.pronostico.NumeroFisse += static_cast<int>(numeri.size());
  }
  // Every column of the developed system, matrix then overflow file.
  std::vector<Colonna6> Colonne(bool* errore = nullptr) {
    std::vector<Colonna6> v;
    SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), StratoDisco());
    Colonna6 c;
    while (seq.Prossima(c)) v.push_back(c);
    if (errore) *errore = seq.Errore();
    return v;
  }
  double ora = 1000;
};

class AvanzamentoDiProva : public Avanzamento {
 public:
  void Progresso(std::int64_t fatto, std::int64_t totale) override { passi.push_back(fatto); }
  void Cedi() override {
    ++cessioni;
    if (allaCessione) allaCessione(cessioni);
  }
  void SuonoFineCalcolo() override { ++suoni; }
  std::vector<std::int64_t> passi;
  int cessioni = 0;
  int suoni = 0;
  std::function<void(int)> allaCessione;
};

// What a development leaves, for comparing runs on different cores.
struct EsitoSviluppo {
  std::vector<Colonna6> colonne;   // matrix, then overflow file
  std::array<int64_t, 4> conti{};  // conditioned, reduced, in memory, total
  int64_t esaminate = 0;
  int annullato = 0;
  DistribuzioniSistema distribuzioni;
  static EsitoSviluppo Di(StatoSviluppo& t) {
    EsitoSviluppo e;
    e.colonne = t.Colonne();
    const DepositoColonne& d = t.s.colonne;
    e.conti = {d.ColonneCondizionate, d.ColonneRidotte, d.ColonneInMemoria, d.ColonneTotali};
    e.esaminate = t.s.calcolo.ColonneEsaminate;
    e.annullato = t.s.esecuzione.CalcoloAnnullato;
    e.distribuzioni = t.s.distribuzioni;
    return e;
  }
};

// The development on the cores asked for (0: the default's choice), a stop asked at the
// fermaA-th yield (none where negative).
inline void SviluppaFermandoA(Stato& s, int processori, int fermaA) {
  ProcessoriSviluppo(processori);
  AvanzamentoDiProva av;
  av.allaCessione = [&](int cessioni) {
    if (cessioni == fermaA) s.esecuzione.CalcoloAnnullato = 1;
  };
  SviluppoS(s, av);
}

}  // namespace zef::test
