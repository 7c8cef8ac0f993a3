#pragma once
// Condition settings that more than one benchmark develops: the helpers that fill their tables,
// and one condition of every family in play with its stored count.
#include <cstdint>

#include "core/base/Numeri.h"
#include "core/state/Stato.h"

namespace zef::bench {

// The mark of values da..fino of a row.
template <class Riga>
inline void Consenti(Riga& riga, int da, int fino, std::uint8_t marca = 1) {
  for (int v = da; v <= fino; ++v) riga[static_cast<size_t>(v)] = marca;
}

// Delays of the archive for the conditions 78, 141 and 142.
inline void RitardiDiProva(StatoArchivio& a) {
  for (int n = 1; n <= 48; ++n) {
    a.RitardoAmbata[n] = (n * 11) % 37;
    a.RitVariUsciti[n] = (n * 5) % 17;
    a.RitVariIndice[n] = (n * 1373) % 20000;
    for (int m = n + 1; m <= 48; ++m) a.RitardoAmbo[100 * n + m] = (n * m) % 29;
  }
}

// Filter columns of eight numbers each: up to four in common, three only as a recovery at level 1.
inline void ColonneFiltroDiProva(ImpostazioneCondizioni& imp, int quante) {
  imp.CondizioneAttiva[0] = 1;
  imp.DimensionaColonneFiltro(quante);
  for (int f = 1; f <= quante; ++f) {
    for (int i = 0; i < 8; ++i) imp.NumeriColonneFiltro[f][1 + (f * 5 + i * 6) % 48] = 1;
    imp.LivelliPuntiFiltro[f] = {1, 1, 1, 2, 1, 0, 0};
    imp.ValoriColonneFiltro[0][f][3] = 1;
    imp.LivelliConsecutiviFiltro[f] = {1, 1, 1, 1, 0, 0, 0};
  }
}

// Three odd/even patterns with the values 1..massimo, two of them in a link allowing one error.
inline void SchemiDiProva(ImpostazioneCondizioni& imp, int massimo) {
  for (int k : {1, 2, 3}) {
    const int n = 50 + k;
    imp.CondizioneAttiva[n] = 1;
    for (int p = 1; p <= 6; ++p)
      imp.SchemiPariDispari[k][p] = static_cast<std::uint8_t>((p + k) % 2);
    Consenti(imp.ValoriCondizione[n], 1, massimo);
  }
  imp.LinkAttivo[1] = 1;
  for (int n : {52, 53}) {
    imp.MembriLink[1][n] = 1;
    imp.LinkCondizione[n] = 1;
  }
  imp.LimitiLink[1][1] = 1;
}

// One condition of every family in play, with ranges wide enough that most columns pass: the
// measure families, the second-pass families, filter columns, odd/even patterns in a link, a
// point link, AND/OR boxes and level bounds.
inline void ImpostazioneOgniFamiglia(Stato& s) {
  ImpostazioneCondizioni& imp = s.condizioni;
  StatoArchivio& a = s.archivio;
  for (int n = 1; n <= 48; ++n) a.RitardoCorrente[n] = (n * 7) % 40;
  RitardiDiProva(a);
  ColonneFiltroDiProva(imp, 6);
  SchemiDiProva(imp, 6);
  imp.ErroriLinkMax = 2;
  imp.LinkSbagliatiMax = 1;
  // The measure families.
  for (int n : {111, 114, 115, 119, 126, 128, 110, 131, 108, 147, 1, 7, 12, 23, 34, 92, 143})
    imp.CondizioneAttiva[n] = 1;
  Consenti(imp.ValoriSomme[1], 60, 240);
  Consenti(imp.ValoriSomme[1], 50, 59, 2);
  imp.LivelloCondizione[111] = 1;
  Consenti(imp.ValoriSomme[4], 0, 260);
  Consenti(imp.ValoriDistanze[1], 12, 47);
  Consenti(imp.ValoriCaselle[1], 1, 30);
  Consenti(imp.ValoriBaricentro[2], 0, 90);
  Consenti(imp.ValoriSommeCifre[0], 2, 60);
  Consenti(imp.ValoriNumeroCifre, 3, 10);
  imp.ValoriNumeroCifre[3] = 2;
  imp.LivelliNumeroCifre[3] = 2;
  Consenti(imp.ValoriPresenzaCifra[0], 0, 3);
  Consenti(imp.ValoriDiffSomme[0], 0, 60);
  Consenti(imp.ValoriDistTraNumeri[3], 1, 47);
  Consenti(imp.ValoriCondizione[1], 1, 6);
  Consenti(imp.ValoriCondizione[7], 0, 3);
  Consenti(imp.ValoriCondizione[12], 0, 4);
  imp.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
  Consenti(imp.ValoriCondizione[23], 0, 4);
  Consenti(imp.ValoriCondizione[34], 1, 6);
  Consenti(imp.ValoriCifrePosizione[92 - 88], 0, 9);
  imp.ValoriCifrePosizione[92 - 88][9] = 2;
  imp.RighePicchettoSomma = 1;
  for (int n = 1; n <= 24; ++n) imp.MarchePicchettoSomma[1][n] = 1;
  imp.IntervalliPicchettoSomma[1][1] = {0, 1, 15000, 15001, 20000};
  imp.LivelliPicchettoSomma[1][1] = 3;
  // The second-pass families: runs, decades, comparison, forecast windows, a remainder, units,
  // consecutive totals, decades plus units and the archive delays 78, 141 and 142.
  for (int n : {3, 9, 17, 25, 33, 41}) imp.NumeriUguVerticale[n] = 1;
  for (int n : {38, 45, 46, 49, 102, 62, 63, 79, 141, 142, 78}) imp.CondizioneAttiva[n] = 1;
  Consenti(imp.ValoriCondizione[38], 1, 6);
  imp.LivelliRecupero[38][1] = 1;
  Consenti(imp.ValoriCondizione[45], 1, 6);
  Consenti(imp.ValoriCondizione[46], 0, 3);
  Consenti(imp.ValoriCondizione[49], 0, 2);
  Consenti(imp.ValoriResti[2], 0, 6);
  imp.ValoriResti[2][2] = 2;
  imp.LivelloCondizione[102] = 2;
  Consenti(imp.ValoriCondizione[62], 2, 6);
  Consenti(imp.ValoriCondizione[63], 0, 5);
  Consenti(imp.ValoriDecinePiuUnita, 5, 12);
  Consenti(imp.ValoriRitardoAmbata, 10, 300);
  imp.LimitiRitardiAmbi[0][1] = 30;
  imp.LimitiRitardiAmbi[0][2] = 400;
  imp.LivelliRitardiAmbi[0] = 3;
  imp.RitVariLimiti[0][1] = 5 * kUnitaValuta;
  imp.RitVariLimiti[0][2] = 100 * kUnitaValuta;
  // A point link over two shape conditions.
  imp.LinkPuntiAttivo[1] = 1;
  for (int n : {1, 34}) {
    imp.MembriLinkPunti[1][n] = 1;
    imp.LinkPuntiCondizione[n] = 1;
  }
  imp.LimitiLinkPunti[0][1] = 2;
  imp.LimitiLinkPunti[1][1] = 12;
  imp.QuadriSbagliatiMax = 0;
  // AND/OR boxes: an AND box of four columns and an OR box.
  imp.QuadroAndOrAttivo[1] = 1;
  imp.QuadroAndOrTipo[1] = 1;
  imp.DimensionaQuadro(1, 4);
  for (int k = 1; k <= 4; ++k) {
    for (int i = 0; i < 12; ++i) imp.NumeriQuadro[1][k][1 + (k * 7 + i * 4) % 48] = 1;
    Consenti(imp.ValoriQuadriAndOr[1][k], 0, 4);
  }
  imp.QuadroAndOrColonneMin[1] = 4;
  imp.QuadroAndOrAttivo[2] = 1;
  imp.DimensionaQuadro(2, 3);
  for (int k = 1; k <= 3; ++k) {
    for (int i = 0; i < 8; ++i) imp.NumeriQuadro[2][k][1 + (13 + k * 5 + i * 6) % 48] = 1;
    Consenti(imp.ValoriQuadriAndOr[2][k], 0, 3);
  }
  imp.QuadroAndOrColonneMin[2] = 1;
  imp.QuadriOrDaIndovinare[1] = 1;
  for (int L = 1; L <= 3; ++L) imp.LivelloMax[L] = 3;
}

// The stored count of the setting above, checked by the reference evaluator's own case.
inline constexpr std::int64_t kOgniFamiglia = 5858397;

}  // namespace zef::bench
