#include "core/systems/ColonneDaRielaborare.h"

#include <algorithm>
#include <new>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/FileColonne.h"

namespace zef {

namespace {

// errore: the errno of a read the disk did not give.
bool Leggi(Stato& s, std::vector<Colonna6>& colonne, int& errore) {
  const std::string& nome = s.esecuzione.NomeSistema;
  LettoreFileColonne r;
  if (!NomeSicuro(nome) || !r.Apri(s.dati.Percorso("kvz/" + nome + ".cna"),
                                   std::clamp(s.gioco.NumeriGioco, 1, 90), s.dati.Strato())) {
    errore = r.Errore();
    return false;
  }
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
        errore = r.Errore();
        return false;
    }
  }
}

}  // namespace

bool LeggiColonneDaRielaborare(Stato& s, std::vector<Colonna6>& colonne) {
  std::vector<Colonna6> lette;
  bool ok = false;
  int errore = 0;
  try {
    ok = Leggi(s, lette, errore);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    // A disk that would not give the columns is not a tampered system.
    if (ErroreDiLettura(errore))
      MostraAvviso(s, AvvisoFileNonLetto("kvz/" + s.esecuzione.NomeSistema + ".cna", errore));
    else
      AvvisoSistemaManomesso(s);
    return false;
  }
  colonne = std::move(lette);
  return true;
}

}  // namespace zef
