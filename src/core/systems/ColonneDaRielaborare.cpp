#include "core/systems/ColonneDaRielaborare.h"

#include <algorithm>
#include <new>

#include "core/base/CartellaDati.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/FileColonne.h"

namespace zef {

namespace {

bool Leggi(Stato& s, std::vector<Colonna6>& colonne) {
  const std::string& nome = s.esecuzione.NomeSistema;
  LettoreFileColonne r;
  if (!NomeSicuro(nome) || !r.Apri(s.dati.Percorso("kvz/" + nome + ".cna"),
                                   std::clamp(s.gioco.NumeriGioco, 1, 90), s.dati.Strato()))
    return false;
  const int64_t attese = s.sistemi.ColonneDaRielaborare;
  colonne.reserve(static_cast<size_t>(std::clamp<int64_t>(attese, 0, 13'000'000)));
  Colonna6 c;
  for (;;) {
    switch (r.Prossima(c)) {
      case LettoreFileColonne::Esito::Colonna:
        colonne.push_back(c);
        continue;
      case LettoreFileColonne::Esito::Fine:
        return static_cast<int64_t>(colonne.size()) >= attese;
      case LettoreFileColonne::Esito::Danneggiato:
        return false;
    }
  }
}

}  // namespace

bool LeggiColonneDaRielaborare(Stato& s, std::vector<Colonna6>& colonne) {
  std::vector<Colonna6> lette;
  bool ok = false;
  try {
    ok = Leggi(s, lette);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    AvvisoSistemaManomesso(s);
    return false;
  }
  colonne = std::move(lette);
  return true;
}

}  // namespace zef
