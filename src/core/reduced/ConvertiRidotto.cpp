/*
 * Turns reduced-system rows, written as positions, into columns of the numbers played.
 * ConvertiRidottoInColonne collects the marked positions of each matrix row, hands them to
 * AssegnaNumeriPosizioni and writes the six numbers it gets back over the same matrix. Nothing is
 * written until all rows have converted, so a failure leaves the marks intact. A single-row table
 * skips the positions and is built straight from the forecast.
 */
#include "core/reduced/ConvertiRidotto.h"

#include <algorithm>

#include "core/state/Stato.h"

namespace zef {

std::optional<std::vector<std::array<std::uint8_t, 6>>> AssegnaNumeriPosizioni(
    const Stato& s, const std::vector<std::array<int, 6>>& righe) {
  return AssegnaNumeriPosizioni(s.pronostico.StatoNumeri, s.gioco.NumeriGioco, righe);
}

std::optional<std::vector<std::array<std::uint8_t, 6>>> AssegnaNumeriPosizioni(
    const std::array<std::uint8_t, 91>& stati, int ultimo,
    const std::vector<std::array<int, 6>>& righe) {
  const int ng = std::clamp(ultimo, 1, 90);
  std::array<bool, 91> libero{};
  std::vector<int> fisse;
  for (int x = 1; x <= ng; ++x) {
    const auto st = stati[static_cast<std::size_t>(x)];
    libero[static_cast<std::size_t>(x)] = st == 1 || st == 2;
    if (st == 2) fisse.push_back(x);
  }
  if (fisse.size() > 6) return std::nullopt;
  // A cell holds a position (1..ng) until it gets its number, stored as number + 100.
  std::vector<std::array<int, 6>> c = righe;
  // Replaces a position in every cell from the given one on. The positions searched for are at
  // most 90 and stored numbers start at 101, so a converted cell can't be taken for a position
  // again.
  auto assegna = [&](int posizione, int numero, std::size_t daRiga, std::size_t daCella) {
    bool trovato = false;
    for (std::size_t r = daRiga; r < c.size(); ++r)
      for (std::size_t j = r == daRiga ? daCella : 0; j < 6; ++j)
        if (c[r][j] == posizione) {
          c[r][j] = numero + 100;
          trovato = true;
        }
    return trovato;
  };
  // With 8 fixed and 2 and 5 in play, positions 1, 2, 3 become 8, 2, 5: the fixed number takes
  // position 1, 2 keeps its own, and 5 gets what is left.
  for (std::size_t k = 0; k < fisse.size(); ++k) {
    assegna(static_cast<int>(k) + 1, fisse[k], 0, 0);
    libero[static_cast<std::size_t>(fisse[k])] = false;
  }
  for (int x = 1; x <= ng; ++x)
    if (libero[static_cast<std::size_t>(x)] && assegna(x, x, 0, 0))
      libero[static_cast<std::size_t>(x)] = false;
  std::size_t r0 = 0, j0 = 0;
  for (int x = 1; x <= ng; ++x) {
    if (!libero[static_cast<std::size_t>(x)]) continue;
    // The first cell still holding a position names the position that gets x.
    bool trovato = false;
    // r0 and j0 carry over between numbers: the cells before them hold no position any more, so
    // search and replacement can both start there.
    for (; r0 < c.size() && !trovato; ++r0) {
      for (; j0 < 6; ++j0)
        if (c[r0][j0] >= 1 && c[r0][j0] <= ng) {
          trovato = true;
          break;
        }
      if (trovato) break;
      j0 = 0;
    }
    if (!trovato) break;
    assegna(c[r0][j0], x, r0, j0);
    libero[static_cast<std::size_t>(x)] = false;
  }
  std::vector<std::array<std::uint8_t, 6>> out(c.size());
  for (std::size_t r = 0; r < c.size(); ++r) {
    for (std::size_t j = 0; j < 6; ++j) {
      const int v = c[r][j] - 100;
      // A place left at 0 or still holding a position comes out negative here, which rejects the
      // whole table.
      if (v < 1 || v > ng) return std::nullopt;
      out[r][j] = static_cast<std::uint8_t>(v);
    }
    std::sort(out[r].begin(), out[r].end());
  }
  return out;
}

bool ConvertiRidottoInColonne(Stato& s, std::int32_t conteggio) {
  return ConvertiRidottoInColonne(s, conteggio, s.pronostico.StatoNumeri);
}

bool ConvertiRidottoInColonne(Stato& s, std::int32_t conteggio,
                              const std::array<std::uint8_t, 91>& pronostico) {
  MatricePosizioni& m = s.ridotti.ColonneLavoro;
  const int ng = std::clamp(s.gioco.NumeriGioco, 1, MatricePosizioni::kPosizioni);
  std::optional<std::vector<std::array<std::uint8_t, 6>>> colonne;
  if (conteggio == 1) {
    // One row: the fixed numbers, then the numbers in play (numbers, not positions: up to 90).
    std::vector<int> v;
    const int numeri = std::clamp(s.gioco.NumeriGioco, 1, 90);
    // Fixed numbers go first, so they keep their places when more than six numbers are played;
    // fewer than six leave colonne empty and lead to the message.
    for (int stato : {2, 1})
      for (int x = 1; x <= numeri && v.size() < 6; ++x)
        if (pronostico[static_cast<std::size_t>(x)] == stato) v.push_back(x);
    if (v.size() == 6 && m.Esiste(1)) {
      std::array<std::uint8_t, 6> c{};
      for (std::size_t j = 0; j < 6; ++j) c[j] = static_cast<std::uint8_t>(v[j]);
      std::sort(c.begin(), c.end());
      colonne.emplace(1, c);
    }
  } else if (conteggio >= 2 && m.Esiste(conteggio)) {
    std::vector<std::array<int, 6>> righe(static_cast<std::size_t>(conteggio));
    bool buone = true;
    for (std::int64_t r = 1; r <= conteggio && buone; ++r) {
      int j = 0;
      for (int p = 1; p <= ng; ++p) {
        if (!m.Cella(r, p)) continue;
        // A seventh mark rejects the table; a row with fewer than six keeps zeros, which
        // AssegnaNumeriPosizioni refuses.
        if (j == 6) {
          buone = false;
          break;
        }
        righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j++)] = p;
      }
    }
    if (buone) colonne = AssegnaNumeriPosizioni(pronostico, s.gioco.NumeriGioco, righe);
  } else if (conteggio < 1) {
    return true;
  }
  if (!colonne) {
    const std::string testo =
        "Ridotto manomesso, o valore cambiato con un numero non valido,\n"
        "Comunicare alla KVZ-Sambrello il nome del ridotto,\n"
        "Ho provare a reinstallare il programma.\n"
        "Nome ridotto = " +
        s.sistemi.SorgenteColonne;
    if (s.avvisi) s.avvisi->Messaggio("Ridotto manomesso:", testo, 64);
    return false;
  }
  // Only cells 1 to 6 are overwritten, so a mark at position 7 or above stays in its cell.
  for (std::size_t r = 0; r < colonne->size(); ++r)
    for (int j = 0; j < 6; ++j)
      m.Imposta(static_cast<std::int64_t>(r) + 1, j + 1,
                (*colonne)[r][static_cast<std::size_t>(j)]);
  return true;
}

}  // namespace zef
