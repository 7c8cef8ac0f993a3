// A columns file: the columns read are written and read again the same, and reading them in runs
// (the fixed-width lines parsed side by side) gives the same columns up to the same end.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Fuzz.h"
#include "core/systems/FileColonne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  constexpr std::size_t kMassimo = 100'000;
  const auto& cartella = fuzz::Cartella();
  const auto file = cartella.Percorso("kvz/fuzz.cna");
  fuzz::Scrivi(file, dati, n);
  std::vector<Colonna6> colonne;
  LettoreFileColonne l;
  if (!l.Apri(file, 90, StratoDisco())) return 0;
  Colonna6 c{};
  // The size test comes first, so at kMassimo columns nothing more is read and esito stays
  // Colonna; otherwise it holds the outcome that ended the reading.
  auto esito = LettoreFileColonne::Esito::Colonna;
  while (colonne.size() < kMassimo && (esito = l.Prossima(c)) == LettoreFileColonne::Esito::Colonna)
    colonne.push_back(c);

  std::vector<Colonna6> aRate;
  auto esitoRate = LettoreFileColonne::Esito::Colonna;
  if (!l.Apri(file, 90, StratoDisco())) return 0;
  // The run length comes from the input's size and stays within 1 to 61: 130 bytes give 130 % 61 +
  // 1 = 9.
  const auto passo = static_cast<std::int64_t>(n % 61 + 1);
  while (aRate.size() < kMassimo && esitoRate == LettoreFileColonne::Esito::Colonna) {
    // The last run is cut short so that both readings stop at exactly kMassimo columns.
    const auto quante = std::min(passo, static_cast<std::int64_t>(kMassimo - aRate.size()));
    std::vector<Colonna6> run(static_cast<std::size_t>(quante));
    const std::int64_t k = l.Prossime(run[0].data(), quante, esitoRate);
    aRate.insert(aRate.end(), run.begin(), run.begin() + k);
    // A full run counts as Colonna whatever outcome came with it, so only a short run or the cap
    // ends the loop. With 9 columns in runs of 9, a second call has to meet the end.
    if (k == quante) esitoRate = LettoreFileColonne::Esito::Colonna;
  }
  fuzz::Verifica(aRate == colonne && esitoRate == esito, "columns file read in runs");
  // The reader lets go of the file before the same path is written.
  l.Chiudi();

  if (!ScriviFileColonne(cartella.Strato(), file, colonne)) return 0;
  std::vector<Colonna6> riletti;
  fuzz::Verifica(LeggiFileColonne(file, static_cast<std::int64_t>(colonne.size()), 90, riletti,
                                  StratoDisco(), nullptr, 0) == EsitoFileColonne::Letto &&
                     riletti == colonne,
                 "columns file");
  return 0;
}
