/*
 * Finds, for each number of the game, the latest draw it came out in and the place it held there,
 * then lays the result out as a grid of texts. The draws are expected oldest first and are walked
 * backwards, so the first sighting of a number is its latest. The text report and the spreadsheet
 * are both made from the same grid, whose first row is the headings.
 */
#include "core/analysis/RitardiPosizione.h"

#include <algorithm>

#include "core/analysis/RapportoDistribuzione.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

std::vector<RigaRitardiPosizione> RitardiPosizione(const std::vector<Estrazione>& estrazioni,
                                                   int numeriGioco) {
  const std::size_t n = std::min(estrazioni.size(), kEstrazioniRitardiPosizione);
  // Index of the first draw looked at: with 1000 draws n is 300 and da is 700, so row 299 reads
  // draw 999, the newest.
  const std::size_t da = estrazioni.size() - n;
  // The upper limit of 90 keeps every accepted number inside the 91 entries of collocato.
  const int N = std::clamp(numeriGioco, 1, 90);
  std::array<bool, 91> collocato{};
  std::vector<RigaRitardiPosizione> righe(n);
  std::vector<bool> segnata(n, false);
  // The test comes before the decrement, so the unsigned index runs from n - 1 to 0 and stops
  // without wrapping.
  for (std::size_t i = n; i-- > 0;) {
    const Estrazione& e = estrazioni[da + i];
    for (std::size_t p = 0; p < 6; ++p) {
      const int x = e.numeri[p];
      // The range is tested before x is used as an index; a number already placed by a newer draw
      // is skipped.
      if (x < 1 || x > N || collocato[static_cast<std::size_t>(x)]) continue;
      collocato[static_cast<std::size_t>(x)] = true;
      righe[i].numeri[p] = x;
      segnata[i] = true;
    }
  }
  // The oldest draws whose numbers all came out again later say nothing.
  std::size_t primo = 0;
  while (primo < n && !segnata[primo]) ++primo;
  // Only leading rows go. An unmarked row between marked ones must stay, because the delay is
  // counted from the row's position.
  righe.erase(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(primo));
  const int R = static_cast<int>(righe.size());
  // With 5 rows left the delays run 4, 3, 2, 1, 0.
  for (int k = 0; k < R; ++k) righe[static_cast<std::size_t>(k)].ritardo = R - 1 - k;
  return righe;
}

std::vector<RigaRitardiPosizione> CalcolaRitardiPosizione(const Stato& s) {
  return RitardiPosizione(LeggiEstrazioni(s, kFileArchivioInGioco), s.gioco.NumeriGioco);
}

std::vector<std::array<std::string, 7>> GrigliaRitardiPosizione(
    const std::vector<RigaRitardiPosizione>& righe) {
  std::vector<std::array<std::string, 7>> g;
  g.reserve(righe.size() + 1);
  g.push_back({"Rit.", "1°", "2°", "3°", "4°", "5°", "6°"});
  for (const RigaRitardiPosizione& r : righe) {
    std::array<std::string, 7> t;
    t[0] = TestoNumeroSenzaCoda(r.ritardo);
    for (std::size_t p = 0; p < 6; ++p)
      if (r.numeri[p] > 0) t[p + 1] = TestoNumeroSenzaCoda(r.numeri[p]);
    g.push_back(t);
  }
  return g;
}

std::string TestoRapportoRitardi(const std::vector<RigaRitardiPosizione>& righe) {
  std::string t =
      RigaVersione() + "\r\n\r\n" + std::string(47, ' ') + "Statistiche sui Ritardi\r\n\r\n";
  bool intestazione = true;
  for (const auto& riga : GrigliaRitardiPosizione(righe)) {
    // The heading line alone starts with an extra space, so it is 69 characters long against 68
    // for the others.
    std::string l = intestazione ? " " : "";
    intestazione = false;
    // Widths count the characters of the file, so the cells are converted first.
    l += CampoFisso(Cp1252DaUtf8(riga[0]), 8);
    for (std::size_t p = 1; p < 7; ++p) l += CampoFisso(Cp1252DaUtf8(riga[p]), 10);
    t += l + "\r\n";
  }
  return t;
}

bool ScriviRapportoRitardi(const StratoFile& strato, const std::filesystem::path& file,
                           const std::vector<RigaRitardiPosizione>& righe, std::string* errore) {
  // The text is already in Windows-1252, so it is written without a second conversion.
  return ScriviFileSicuro(strato, file, TestoRapportoRitardi(righe), errore);
}

FoglioCalcolo FoglioRapportoRitardi(const std::vector<RigaRitardiPosizione>& righe) {
  std::vector<std::vector<std::string>> griglia;
  for (const auto& r : GrigliaRitardiPosizione(righe)) griglia.emplace_back(r.begin(), r.end());
  // Counts the heading row too, so it is at least 1 even without draws.
  const int m = static_cast<int>(griglia.size());
  return FoglioRapportoExcel(griglia, {.Colonne = 7,
                                       .LarghezzaColonne = 8,
                                       .UltimaRigaFormattata = m,
                                       .RigheDati = 250,
                                       .ColonneTesto = {}});
}

}  // namespace zef
