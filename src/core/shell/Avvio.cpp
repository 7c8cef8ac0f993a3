#include "core/shell/Avvio.h"

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

void PreparaStatoIniziale(Stato& s) {
  s.gioco.NumeriGioco = 48;
  s.sviluppo.CoperturaSistema = 100.0;
  s.esecuzione.NumeroQuote = 1;
  s.sviluppo.DifferenzaColonne = 1;
  for (int i = 1; i <= 20; ++i)
    s.LettereQuadriAndOr[i] = std::string(1, static_cast<char>('A' + i - 1));
  s.gioco.NumeroPari.fill(0);
  s.gioco.NumeroPari[0] = 1;
  for (int n = 2; n <= s.gioco.NumeriGioco; n += 2) {
    s.gioco.NumeroPari[n] = 1;
    s.gioco.NumeroPari[n - 1] = 0;
  }
}

bool DimensionaMatriceColonne(Stato& s) {
  std::int32_t capacita = DepositoColonne::kCapacitaIniziale;
  while (capacita >= DepositoColonne::kCapacitaMinima) {
    if (s.colonne.Dimensiona(capacita)) return true;
    capacita -= capacita > 1'000'000 ? 1'000'000 : 100'000;
  }
  return false;
}

void AvvisoPocaMemoria(Stato& s) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Poca memoria:";
  a.righe[1] = "Memoria insufficiente per aprire";
  a.righe[2] = "l'applicazione.";
  MostraAvviso(s, a);
}

std::string LeggiPercorsoSfondo(const Stato& s) {
  LettoreTesto f;
  if (!f.Apri(s.dati.Percorso("garv/foto.txt"), 1u << 20)) return {};
  return f.LeggiCampo().value_or("");
}

bool ScriviPercorsoSfondo(const Stato& s, const std::string& percorso) {
  ScrittoreTesto w;
  if (percorso.empty())
    w.FineRiga();
  else if (!w.Campo(percorso))
    return false;
  return w.Salva(s.dati.Strato(), s.dati.Percorso("garv/foto.txt"));
}

}  // namespace zef
