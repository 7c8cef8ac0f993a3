// A columns file: the columns read are written and read again the same.
#include <cstdint>
#include <vector>

#include "Fuzz.h"
#include "core/systems/FileColonne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const auto& cartella = fuzz::Cartella();
  const auto file = cartella.Percorso("kvz/fuzz.cna");
  fuzz::Scrivi(file, dati, n);
  std::vector<Colonna6> colonne;
  LettoreFileColonne l;
  if (!l.Apri(file, 90)) return 0;
  Colonna6 c{};
  while (colonne.size() < 100'000 && l.Prossima(c) == LettoreFileColonne::Esito::Colonna)
    colonne.push_back(c);
  l.Chiudi();
  if (!ScriviFileColonne(cartella.Strato(), file, colonne)) return 0;
  std::vector<Colonna6> riletti;
  fuzz::Verifica(LeggiFileColonne(file, static_cast<std::int64_t>(colonne.size()), 90, riletti,
                                  nullptr, 0) == EsitoFileColonne::Letto &&
                     riletti == colonne,
                 "columns file");
  return 0;
}
