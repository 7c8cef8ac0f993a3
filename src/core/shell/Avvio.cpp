#include "core/shell/Avvio.h"

#include "core/base/FileForniti.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

void PreparaStatoIniziale(Stato& s) {
  s.gioco.NumeriGioco = 48;
  s.sviluppo.CoperturaSistema = 100.0;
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

void PreparaTestiSchermo(Stato& s) {
  s.schermo.PannelloStato[1] = "Previsione Colonne =";
  s.notifiche.Segnala(CambioTesti);
}

bool DimensionaMatriceColonne(Stato& s) {
  std::int32_t capacita = DepositoColonne::kCapacitaIniziale;
  while (capacita >= DepositoColonne::kCapacitaMinima) {
    if (s.colonne.Dimensiona(capacita)) {
      s.colonne.CapacitaRidottaPerMemoria = capacita < DepositoColonne::kCapacitaIniziale;
      return true;
    }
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

std::vector<std::string> AvvisaFileFornitiMancanti(Stato& s) {
  std::vector<std::string> mancanti = FileFornitiMancanti(s.dati);
  if (mancanti.empty() || !s.avvisi) return mancanti;
  constexpr size_t kNomiMostrati = 12;
  std::string testo = "Questi file forniti con il programma mancano nella cartella dei dati\n" +
                      s.dati.Radice().string() +
                      "\ne non è stato possibile copiarli: i file forniti non si trovano accanto "
                      "al programma (../share/zefiranto) né nelle cartelle di XDG_DATA_DIRS, "
                      "oppure la cartella dei dati non si lascia scrivere.\n\n";
  for (size_t i = 0; i < mancanti.size() && i < kNomiMostrati; ++i) testo += mancanti[i] + "\n";
  if (mancanti.size() > kNomiMostrati)
    testo += "... e altri " + std::to_string(mancanti.size() - kNomiMostrati) + " file.\n";
  testo +=
      "\nSenza questi file la stampa delle schedine, i suoni, la musica o le immagini delle "
      "cedoline non funzionano come dovrebbero: reinstallare il programma.";
  s.avvisi->Messaggio("File mancanti:", testo, 48);
  return mancanti;
}

std::string LeggiPercorsoSfondo(Stato& s) {
  LettoreTesto f;
  // Read again at every re-tile of the windows: a failure is told once, until a read succeeds.
  // Not kept from the save: only a new choice of the user writes the file.
  if (!f.Apri(s.dati.Percorso("garv/foto.txt"), 1u << 20, s.dati.Strato())) {
    if (f.Illeggibile() && !s.esecuzione.SfondoNonLetto)
      MostraAvviso(s, AvvisoFileNonLetto("garv/foto.txt", f.Errore()));
    s.esecuzione.SfondoNonLetto = f.Illeggibile();
    return {};
  }
  s.esecuzione.SfondoNonLetto = false;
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
