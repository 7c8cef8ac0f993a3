#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

namespace {

constexpr int kPrimaSequela = 23;
constexpr int kUltimaSequela = 33;

// The value of 1..22 and 34..41, from the measures the set-up computed once.
int ValoreDellaForma(const Diagnosi& d, int c) {
  const AnalisiParita& p = d.parita;
  switch (c) {
    case 1:
      return SegniPari(d.bits);
    case 2:
      return p.PariConsecutiviMax;
    case 3:
      return 6 - SegniPari(d.bits);
    case 4:
      return p.DispariConsecutiviMax;
    case 5:
      return Consecutivi4(d.gap);
    case 6:
      return Consecutivi3(d.gap);
    case 7:
      return GapUguali(d.gap, 1);
    case 8:
      return GapUgualiSenzaSovrapposti(d.gap, 1);
    case 9:
      return d.simmetrie.Diretta + d.simmetrie.Inversa;
    case 10:
      return d.simmetrie.Diretta;
    case 11:
      return d.simmetrie.Inversa;
    case 12:
      return d.distanze.Gemelli;
    case 13:
      return GapUguali(d.gap, 2);
    case 14:
      return GapUgualiSenzaSovrapposti(d.gap, 2);
    case 15:
      return p.CambiParita;
    case 16:
      return p.CambiDispariPari;
    case 17:
      return p.CambiPariDispari;
    case 18:
      return p.CambiConsecutiviMax;
    case 19:
      return d.distanze.DistanzePari;
    case 20:
      return d.distanze.DistanzeDispari;
    case 21:
      return p.GruppiPari();
    case 22:
      return p.GruppiDispari();
    case 34:
      return d.vorticeDiretto.Posizione;
    case 35:
      return d.vorticeDiretto.Bracci;
    case 36:
      return d.vorticeInverso.Posizione;
    case 37:
      return d.vorticeInverso.Bracci;
    default:
      return d.sequenze[static_cast<size_t>(c - 37)];  // 38..41
  }
}

// One row per active sequela: the first takes the row the loop opened, each later one a new row.
void DiagnosiSequele(Diagnosi& d) {
  bool prima = true;
  for (int k = 1; k <= 11; ++k) {
    const int c = 22 + k;
    if (d.imp.CondizioneAttiva[static_cast<size_t>(c)] != 1) continue;
    if (prima)
      d.Corrente().Codice = c;
    else
      d.ApriRiga(c);
    prima = false;
    const int v = OccorrenzeSequela(d.imp.SchemiSequele[static_cast<size_t>(k)], d.bits);
    d.Protocollo(c, v);
  }
}

}  // namespace

bool DiagnosiForme(Diagnosi& d, int& c) {
  if (c < 1 || c > 41) return false;
  if (c >= kPrimaSequela && c <= kUltimaSequela) {
    DiagnosiSequele(d);
    c = kUltimaSequela;
    return true;
  }
  d.Protocollo(c, ValoreDellaForma(d, c));
  return true;
}

}  // namespace zef
