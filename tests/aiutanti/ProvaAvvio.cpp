// A program that starts on a data folder as zefiranto does, for the tests that need two running
// copies: prova_avvio <folder> attendi|salva. It says "occupata" and ends with 3 when another copy
// holds the folder; "attendi" then says "pronta" and waits for a line on its input; "salva" starts
// the save of the pair kvz/p.cna, kvz/p.sse, says "a meta" once the new columns are in place,
// and after a line on its input writes the settings and ends the save (0 when it counts).
#include <iostream>
#include <string>

#include "core/base/BloccoCartella.h"
#include "core/base/CartellaDati.h"
#include "core/base/ScritturaSicura.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  zef::CartellaDati dati{std::filesystem::path(argv[1])};
  zef::BloccoCartella blocco;
  std::string chi;
  const auto avvio = zef::ApriCartellaDati(dati, blocco, &chi);
  if (avvio == zef::BloccoCartella::Esito::Occupato) {
    std::cout << "occupata " << chi << std::endl;
    return 3;
  }
  if (avvio != zef::BloccoCartella::Esito::Preso) return 2;
  std::string riga;
  if (std::string(argv[2]) == "attendi") {
    std::cout << "pronta" << std::endl;
    std::getline(std::cin, riga);
    return 0;
  }
  const auto cna = dati.Percorso("kvz/p.cna"), sse = dati.Percorso("kvz/p.sse");
  zef::VersionePrecedente prima(dati.Strato(), {cna, sse});
  if (prima.Errore() || !zef::ScriviFileSicuro(dati.Strato(), cna, "nuove colonne")) return 4;
  std::cout << "a meta" << std::endl;
  std::getline(std::cin, riga);
  if (!zef::ScriviFileSicuro(dati.Strato(), sse, "nuove impostazioni")) return 4;
  return prima.Conferma() ? 0 : 4;
}
