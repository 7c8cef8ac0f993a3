#include <string>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/Verdetto.h"

namespace zef {

namespace {

int64_t LivelloDellaCondizione(const Diagnosi& d, int c) {
  return d.imp.LivelloCondizione[static_cast<size_t>(c)];
}

// Rows of 145..159: "Distanza tra Numeri i" followed by j as the grid writes numbers.
std::string EtichettaDistanzaTraNumeri(int p) {
  const CoppiaPosizioni cp = kCoppiePosizioni[static_cast<size_t>(p)];
  return "Distanza tra Numeri " + std::to_string(cp.i) + TestoDiagnosi(cp.j);
}

void RitardoAmbata(Diagnosi& d) {
  const int64_t S = SommaRitardoAmbata(d.col, d.ctx.archivio->RitardoAmbata);
  // The row opens the ambata-delay editor; 141 itself opens the levels window.
  d.Corrente().Codice = kCodiceRitardoAmbata;
  if (S >= 301) {
    // Beyond the table: shown, but judged as the development judges it, passing and counted
    // nowhere.
    d.Corrente().Etichetta = "Ritardo Somma Ambata";
    d.Corrente().Valore = TestoDiagnosi(S);
    return;
  }
  d.Protocollo(141, "Ritardo Somma Ambata", S, MarcaDi(d.imp.ValoriRitardoAmbata, S),
               LivelloDellaCondizione(d, 141));
}

}  // namespace

bool DiagnosiSomme(Diagnosi& d, int& c) {
  const ImpostazioneCondizioni& imp = d.imp;
  const ColonnaInEsame& x = d.col;
  const int64_t L = (c >= 100 && c <= 200) ? LivelloDellaCondizione(d, c) : 0;
  if (c == 108 || c == 109) {
    const SimmetrieSomme ss = CalcolaSimmetrie(x);
    const int64_t v = c == 108 ? ss.DifferenzaMinSomme : ss.DifferenzaMaxSomme;
    d.Protocollo(c, c == 108 ? "Differenza tra somme Min" : "Differenza tra somme Max", v,
                 MarcaDi(imp.ValoriDiffSomme[static_cast<size_t>(c - 108)], v), L);
    return true;
  }
  if (c == 110) {
    const int64_t v = d.cifre.NumeroCifre();
    d.Protocollo(c, "Numero di Cifre", v, MarcaDi(imp.ValoriNumeroCifre, v),
                 LivelloDi(imp.LivelliNumeroCifre, v));
    return true;
  }
  if (c >= 111 && c <= 114) {
    static const char* const kEtichette[] = {"Somma Totale", "Somma pari", "Somma dispari",
                                             "Somma Ritardi"};
    // 114 can pass the table's last value: no mark there, so the row fails as the column does
    // in the development.
    const int64_t v = c == 111   ? SommaColonna(x)
                      : c == 112 ? SommaPari(x)
                      : c == 113 ? SommaDispari(x)
                                 : SommaRitardi(x, d.ctx.archivio->RitardoCorrente);
    d.Protocollo(c, kEtichette[c - 111], v,
                 MarcaDi(imp.ValoriSomme[static_cast<size_t>(c - 110)], v), L);
    return true;
  }
  if (c >= 115 && c <= 118) {
    static const char* const kEtichette[] = {"Distanza estrema", "Distanza minima",
                                             "Distanza massima", "Distanza Media"};
    const int64_t v = c == 115   ? DistanzaEstrema(x)
                      : c == 116 ? DistanzaMinima(x)
                      : c == 117 ? DistanzaMassima(x)
                                 : DistanzaMedia(x);
    d.Protocollo(c, kEtichette[c - 115], v,
                 MarcaDi(imp.ValoriDistanze[static_cast<size_t>(c - 114)], v), L);
    return true;
  }
  if (c >= 119 && c <= 124) {
    const int k = c - 118;
    const int64_t v = x[static_cast<size_t>(k)];
    d.Protocollo(c, "Casella  " + std::to_string(k) + "°", v,
                 MarcaDi(imp.ValoriCaselle[static_cast<size_t>(k)], v), L);
    return true;
  }
  if (c >= 125 && c <= 127) {
    static const char* const kEtichette[] = {"Baricentro totale", "Baricentro pari",
                                             "Baricentro dispari"};
    const int64_t v = c == 125   ? BaricentroTotale(x)
                      : c == 126 ? BaricentroPari(x)
                                 : BaricentroDispari(x);
    d.Protocollo(c, kEtichette[c - 125], v,
                 MarcaDi(imp.ValoriBaricentro[static_cast<size_t>(c - 124)], v), L);
    return true;
  }
  if (c >= 128 && c <= 130) {
    static const char* const kEtichette[] = {"Somma Decine", "Somma Unità", "Somma Tot. Dec.+Uni."};
    const int64_t v = c == 128   ? d.cifre.SommaDecine
                      : c == 129 ? d.cifre.SommaUnita
                                 : d.cifre.SommaDecine + d.cifre.SommaUnita;
    d.Protocollo(c, kEtichette[c - 128], v,
                 MarcaDi(imp.ValoriSommeCifre[static_cast<size_t>(c - 128)], v), L);
    return true;
  }
  if (c == 141) {
    RitardoAmbata(d);
    return true;
  }
  if (c == 142) {
    DiagnosiRitardoAmbi(d);
    return true;
  }
  if (c == 143) {
    DiagnosiSommaPicchetto(d);
    return true;
  }
  if (c >= 145 && c <= 159) {
    const int p = c - 144;
    const int64_t v = DistanzaTraPosizioni(x, p);
    d.Protocollo(c, EtichettaDistanzaTraNumeri(p), v,
                 MarcaDi(imp.ValoriDistTraNumeri[static_cast<size_t>(p)], v), L);
    return true;
  }
  return false;
}

}  // namespace zef
