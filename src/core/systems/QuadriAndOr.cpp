/*
 * Turns the AND/OR boxes into a sequence of numbers and back, for the settings file and for a
 * separate backup. The sequence has no field names, so writer and reader must go through the same
 * values in the same order: activation marks, the values to guess, the type and bounds per box,
 * then the columns of each box. The backup pair uses the same two functions on the current
 * conditions and differs only in where the text goes.
 */
#include "core/systems/QuadriAndOr.h"

#include <algorithm>

#include "core/base/Cp1252.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

void ScriviQuadriAndOr(ScrittoreValori& w, const ImpostazioneCondizioni& imp, int n) {
  for (int b = 1; b <= NumeroQuadri; ++b) w.Valore(imp.QuadroAndOrAttivo[b]);
  w.FineRiga();
  // This table also uses index 0, so it has one value more than the marks above.
  for (int k = 0; k <= NumeroQuadri; ++k) w.Valore(imp.QuadriOrDaIndovinare[k]);
  w.FineRiga();
  for (int b = 1; b <= NumeroQuadri; ++b) {
    w.Valore(imp.QuadroAndOrTipo[b]);
    // The bounds are 16-bit in the file: a wider value would make the file unreadable.
    auto limite16 = [](int32_t v) { return std::clamp<int32_t>(v, INT16_MIN, INT16_MAX); };
    // Clamping changes an oversized bound instead of losing the whole block: 40000 is written as
    // 32767, the highest value LeggiQuadriAndOr accepts.
    w.Valore(limite16(imp.QuadroAndOrColonneMin[b]));
    w.Valore(limite16(imp.QuadroAndOrColonneMax[b]));
    w.Valore(limite16(imp.QuadroAndOrPuntiMin[b]));
    w.Valore(limite16(imp.QuadroAndOrPuntiMax[b]));
    w.FineRiga();
  }
  for (int b = 1; b <= NumeroQuadri; ++b) {
    // The count never claims more rows than the tables hold.
    int colonne = std::clamp(imp.ColonneQuadroAndOr[b], 0, MassimoColonneQuadro);
    const int righe =
        static_cast<int>(std::min(imp.NumeriQuadro[b].size(), imp.ValoriQuadriAndOr[b].size()));
    // Row 0 is not written, so tables of 4 rows hold at most 3 columns; a count of 5 becomes 3.
    // Empty tables give 0 rather than -1.
    if (colonne > righe - 1) colonne = std::max(righe - 1, 0);
    w.Riga(colonne);
    for (int m = 1; m <= colonne; ++m) {
      const RigaNumeri& numeri = imp.NumeriQuadro[b][m];
      for (int x = 1; x <= n; ++x)
        if (numeri[x] == 1) w.Valore(x);
      // The zero ends a list of variable length: numbers 3, 7 and 12 are written as 3 7 12 0, and
      // a column without numbers is just 0.
      w.Valore(0);
      w.FineRiga();
      for (int v = 0; v <= 6; ++v) w.Valore(imp.ValoriQuadriAndOr[b][m][v]);
      w.FineRiga();
    }
  }
}

bool LeggiQuadriAndOr(LettoreValori& r, ImpostazioneCondizioni& imp, int n) {
  for (int b = 1; b <= NumeroQuadri; ++b)
    if (!r.Valore(imp.QuadroAndOrAttivo[b])) return false;
  for (int k = 0; k <= NumeroQuadri; ++k)
    if (!r.Valore(imp.QuadriOrDaIndovinare[k])) return false;
  for (int b = 1; b <= NumeroQuadri; ++b) {
    if (!r.Valore(imp.QuadroAndOrTipo[b])) return false;
    if (!r.Valore(imp.QuadroAndOrColonneMin[b], INT16_MIN, INT16_MAX)) return false;
    if (!r.Valore(imp.QuadroAndOrColonneMax[b], INT16_MIN, INT16_MAX)) return false;
    if (!r.Valore(imp.QuadroAndOrPuntiMin[b], INT16_MIN, INT16_MAX)) return false;
    if (!r.Valore(imp.QuadroAndOrPuntiMax[b], INT16_MIN, INT16_MAX)) return false;
  }
  for (int b = 1; b <= NumeroQuadri; ++b) {
    int32_t colonne = 0;
    // Bounded before anything is allocated.
    if (!r.Valore(colonne, 0, MassimoColonneQuadro)) return false;
    // Old rows go first, because the loop below only sets marks and would not clear those of an
    // earlier setting.
    imp.NumeriQuadro[b].clear();
    imp.ValoriQuadriAndOr[b].clear();
    imp.ColonneQuadroAndOr[b] = 0;
    // An empty box keeps no rows, as a fresh setting has none.
    if (colonne > 0) imp.DimensionaQuadro(b, colonne);
    for (int m = 1; m <= colonne; ++m) {
      for (;;) {
        int32_t x = 0;
        if (!r.Valore(x)) return false;
        // Any value below 1 ends the list, and the upper bound is tested before the number is used
        // as an index.
        if (x < 1) break;
        if (x > n) return r.Fallisci("numero fuori campo nel quadro: " + std::to_string(x));
        imp.NumeriQuadro[b][m][x] = 1;
      }
      for (int v = 0; v <= 6; ++v)
        if (!r.Valore(imp.ValoriQuadriAndOr[b][m][v])) return false;
    }
  }
  return true;
}

bool SalvaRiservaAndOr(const Stato& s) {
  ScrittoreValori w;
  ScriviQuadriAndOr(w, s.condizioni, s.gioco.NumeriGioco);
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(kFileRiservaAndOr), w.Contenuto());
}

bool LeggiRiservaAndOr(Stato& s) {
  LettoreTesto t;
  if (!t.Apri(s.dati.Percorso(kFileRiservaAndOr), kMassimoFileTesto, s.dati.Strato())) return false;
  LettoreValori r(t);
  // The copy starts from the current conditions, so settings outside the boxes survive the final
  // move, and a failed read leaves the state as it was.
  ImpostazioneCondizioni copia = s.condizioni;
  if (!LeggiQuadriAndOr(r, copia, s.gioco.NumeriGioco)) return false;
  s.condizioni = std::move(copia);
  return true;
}

}  // namespace zef
