// Writes the built-in slip's shipped files into a data folder: the box coordinates
// "garv/stampaver.txt", the calibration "garv/generic.txt" and the print options
// "garv/variestampa.txt" (black marks, no slip text). Run by hand: generaschedina data/utente
#include <filesystem>
#include <iostream>

#include "core/base/FileTesto.h"
#include "core/printing/SchedinaPredefinita.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/state/Stato.h"

int main(int argc, char** argv) {
  using namespace zef;
  if (argc != 2) {
    std::cerr << "uso: generaschedina <cartella dati>\n";
    return 2;
  }
  Stato s;
  s.dati = CartellaDati(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(s.dati.Percorso("garv"), ec);
  ScrittoreTesto w;
  for (std::int32_t v : TabellaStampaVer()) w.Numero(v);
  OpzioniSchedine o;
  o.ColoreMarche = 1;
  s.opzioni.TaraturaStampante = 0;
  if (!w.Salva(s.dati.Strato(), s.dati.Percorso("garv/stampaver.txt")) ||
      !SalvaTaratura(s, o, TaraturaPredefinita())) {
    std::cerr << "scrittura non riuscita\n";
    return 1;
  }
  return 0;
}
