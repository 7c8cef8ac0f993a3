#pragma once
// Helpers of the engine tests: a forecast on a fresh state and a progress that can act mid-run.
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/shell/Avvio.h"
#include "core/state/DepositoColonne.h"

namespace zef::test {

struct StatoSviluppo : StatoDiProva {
  explicit StatoSviluppo(int capacita = 300'000) {
    PreparaStatoIniziale(s);
    s.colonne.Dimensiona(capacita);
    s.calcolo.OraDelGiorno = [this] { return ora; };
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
    SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti));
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

}  // namespace zef::test
