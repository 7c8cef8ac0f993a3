#include <array>
#include <string>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/Verdetto.h"

namespace zef {

namespace {

// Conditions 88..99: slot c - 88, position slot / 2 + 1, tens digit for an even slot.
void DiagnosiCifraPosizione(Diagnosi& d, int c) {
  static constexpr std::array<const char*, 12> kEtichette{
      "Posizione 1° Decina", "Posizione 1° Unita", "Posizione 2° Decina", "Posizione 2° Unita",
      "Posizione 3° Decina", "Posizione 3° Unita", "Posizione 4° Decina", "Posizione 4° Unita",
      "Posizione 5° Decina", "Posizione 5° Unita", "Posizione 6° Decina", "Posizione 6° Unita"};
  const int s = c - 88, k = s / 2 + 1;
  const int v = s % 2 == 0 ? d.cifre.DecinaPosizione[static_cast<size_t>(k)]
                           : d.cifre.UnitaPosizione[static_cast<size_t>(k)];
  const auto slot = static_cast<size_t>(s);
  d.Protocollo(c, kEtichette[slot], v, MarcaDi(d.imp.ValoriCifrePosizione[slot], v),
               LivelloDi(d.imp.LivelliCifrePosizione[slot], v));
}

// Conditions 100..107: the sum modulo c - 98, with one level per condition.
void DiagnosiResto(Diagnosi& d, int c) {
  const int divisore = c - 98;
  const int v = RestoDiviso(d.col, divisore);
  d.Protocollo(c, "Resti" + TestoDiagnosi(divisore), v,
               MarcaDi(d.imp.ValoriResti[static_cast<size_t>(c - 100)], v),
               d.imp.LivelloCondizione[static_cast<size_t>(c)]);
}

}  // namespace

bool DiagnosiDecine(Diagnosi& d, int& c) {
  switch (c) {
    case 45:
      d.ProtocolloConteggio(c, "Decine Differenti", d.cifre.DecineDiverse);
      return true;
    case 46:
      d.ProtocolloConteggio(c, "Confronta Colonne Vin.",
                            UgualiVincenti(d.col, d.imp.NumeriUguVerticale, d.ctx.NumeriGioco));
      return true;
    case 47:
      d.ProtocolloConteggio(c, "Confronta Colonne Vin. +1 -1",
                            VicinoVincenti(d.col, d.imp.NumeriUguVerticale, d.ctx.NumeriGioco));
      return true;
    case 48:
      d.ProtocolloConteggio(c, "Consecutivita Pronostico MMMM",
                            ConsecutiviPronostico(d.col, d.ctx.PostoPronostico, 4));
      return true;
    case 49:
      d.ProtocolloConteggio(c, "Consecutivita Pronostico MMM",
                            ConsecutiviPronostico(d.col, d.ctx.PostoPronostico, 3));
      return true;
    case 50:
      d.ProtocolloConteggio(c, "Consecutivita Pronostico MM",
                            ConsecutiviPronostico(d.col, d.ctx.PostoPronostico, 2));
      return true;
    case 62:
      d.ProtocolloConteggio(c, "Unita Differenti", d.cifre.UnitaDiverse);
      return true;
    case 63:
      d.ProtocolloConteggio(c, "Consecutivita Tot.", ContaConsecutivi(d.col).Totali);
      return true;
    case 64:
      d.ProtocolloConteggio(c, "Consecutivita Max.", ContaConsecutivi(d.col).Massimo);
      return true;
    case 78:
      // Its rows, their marks and links are the hand-off's own.
      DiagnosiRitardiVari(d);
      return true;
    case 79: {
      const int v = DecinePiuUnita(d.cifre);
      d.Protocollo(c, "Somma Unita+Decine Diff.", v, MarcaDi(d.imp.ValoriDecinePiuUnita, v),
                   LivelloDi(d.imp.LivelliDecinePiuUnita, v));
      return true;
    }
    default:
      break;
  }
  if (c >= 88 && c <= 99) {
    DiagnosiCifraPosizione(d, c);
    return true;
  }
  if (c >= 100 && c <= 107) {
    DiagnosiResto(d, c);
    return true;
  }
  return false;
}

}  // namespace zef
