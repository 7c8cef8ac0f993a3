/*
 * Computes the measures of a column of six numbers, with functions that keep no state between
 * calls. The work runs in stages: the column becomes parity bits, gaps, digits or forecast places,
 * and small counters then read those forms. ValoreForma and ValoreCodiceB sit on top and choose
 * the measure for a condition number or a check code. The archive measures sum table cells picked
 * by the column's numbers. Positions count from 1, as in the column itself.
 */
#include "core/conditions/core/Misure.h"

#include <algorithm>
#include <cstdlib>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// Parity of position p (1..6) in the bits.
inline int Bit(uint8_t bits, int p) { return (bits >> (p - 1)) & 1; }

// The walk of two pointers over parities q(1..6). A parity pattern needs at most 11 moves; the
// bound only guards against a walk that would not end.
Vortice Cammina(const std::array<int, 7>& q) {
  // R starts one past the end because it is moved before it is read. Parities 1, 0, 1, 0, 1, 0: R
  // stops at 5, L at 3, R meets L, returns to 5 while L goes to 4, and one move later they meet at
  // 4. The result is position 4 with 3 legs, as the closing leg is not counted.
  int L = 1, R = 7, inizioL = 1, inizioR = 7, mosse = 0, bracci = 0, ultima = 0;
  bool muoveR = true;
  for (int passi = 0; passi < 64; ++passi) {
    if (muoveR) {
      --R;
      ++mosse;
      ultima = R;
      // Meeting the other pointer is a bounce: the mover returns to where its leg began and the
      // other steps inward. A meeting on the first move means that nothing is left between them,
      // which ends the walk.
      if (R == L) {
        R = inizioR;
        if (mosse == 1) break;
        ++L;
      } else if (q[L] != q[R]) {
        continue;
      } else {
        muoveR = false;
        // Equal parities hand the walk to the other pointer, whose present place becomes the start
        // of its leg.
        inizioL = L;
        mosse = 0;
        ++bracci;
        continue;
      }
      inizioR = R;  // a new leg of R after the bounce
      mosse = 0;
      ++bracci;
    } else {
      ++L;
      ++mosse;
      ultima = L;
      if (L == R) {
        L = inizioL;
        if (mosse == 1) break;
        --R;
      } else if (q[L] != q[R]) {
        continue;
      } else {
        muoveR = true;
        inizioR = R;
        mosse = 0;
        ++bracci;
        continue;
      }
      inizioL = L;  // a new leg of L after the bounce
      mosse = 0;
      ++bracci;
    }
  }
  return {ultima, bracci};
}

}  // namespace

AnalisiParita AnalizzaParita(uint8_t bits) {
  AnalisiParita a;
  // A bit of 1 is even. One of e and o holds the length of the open run and the other is 0, which
  // is how the loop tells a change from a continuation.
  int e = Bit(bits, 1), o = 1 - e, cambi = 0;
  for (int k = 2; k <= 6; ++k) {
    if (Bit(bits, k) == 1) {
      a.DispariConsecutiviMax = std::max(a.DispariConsecutiviMax, o);
      if (o > 0) {
        ++a.CambiDispariPari;
        ++a.LunghezzeGruppi[o];
      }
      if (e > 0) {
        // A run that grows beyond one number breaks the chain of changes. Odd, odd, even, even,
        // odd, even has 3 changes, but the longest chain is 2.
        cambi = 0;
      } else {
        ++cambi;
        a.CambiConsecutiviMax = std::max(a.CambiConsecutiviMax, cambi);
      }
      ++e;
      o = 0;
    } else {
      a.PariConsecutiviMax = std::max(a.PariConsecutiviMax, e);
      if (e > 0) {
        ++a.CambiPariDispari;
        ++a.LunghezzeGruppi[e];
      }
      if (o > 0) {
        cambi = 0;
      } else {
        ++cambi;
        a.CambiConsecutiviMax = std::max(a.CambiConsecutiviMax, cambi);
      }
      ++o;
      e = 0;
    }
  }
  // The run still open is a run like any other, but closing it is no change.
  ++a.LunghezzeGruppi[e > 0 ? e : o];
  a.PariConsecutiviMax = std::max(a.PariConsecutiviMax, e);
  a.DispariConsecutiviMax = std::max(a.DispariConsecutiviMax, o);
  a.CambiParita = a.CambiDispariPari + a.CambiPariDispari;
  return a;
}

SimmetrieParita ContaSimmetrie(uint8_t bits) {
  auto uguali = [&](int i, int j) { return Bit(bits, i) == Bit(bits, j) ? 1 : 0; };
  SimmetrieParita s;
  // Inverse pairs lie three positions apart, direct pairs mirror each other about the middle; pair
  // 2 and 5 belongs to both.
  s.Inversa = uguali(1, 4) + uguali(3, 6) + uguali(2, 5);
  s.Diretta = uguali(1, 6) + uguali(2, 5) + uguali(3, 4);
  return s;
}

int OccorrenzeSequela(const std::array<uint8_t, 7>& schema, uint8_t bits) {
  const int L = schema[0];
  if (L < 1 || L > 6) return 0;
  int conta = 0;
  // Windows may overlap, and 2 in the scheme matches either parity. A scheme even, even on six
  // even numbers is found 5 times.
  for (int s = 1; s <= 7 - L; ++s) {
    bool c = true;
    for (int j = 1; j <= L && c; ++j) c = schema[j] == 2 || schema[j] == Bit(bits, s + j - 1);
    conta += c;
  }
  return conta;
}

Vortice VorticeDiretto(uint8_t bits) {
  std::array<int, 7> q{};
  for (int k = 1; k <= 6; ++k) q[k] = Bit(bits, k);
  return Cammina(q);
}

Vortice VorticeInverso(uint8_t bits) {
  std::array<int, 7> q{};
  for (int k = 1; k <= 6; ++k) q[k] = Bit(bits, 7 - k);
  Vortice v = Cammina(q);
  // The walk ran on reversed positions, so its position is turned back: six equal parities stop at
  // 4 in the walk, giving 3.
  v.Posizione = 7 - v.Posizione;
  return v;
}

std::array<int32_t, 7> Distanze(const ColonnaInEsame& c) {
  std::array<int32_t, 7> g{};
  for (int k = 2; k <= 6; ++k) g[k] = c[k] - c[k - 1];
  return g;
}

ColonnaInEsame ColonnaConDistanze(unsigned uno, unsigned due) {
  ColonnaInEsame c{};
  c[1] = 1;
  for (int k = 2; k <= 6; ++k) {
    const unsigned b = 1u << (k - 2);
    // Bit k - 2 rules the gap before position k, and uno wins over due. The other gaps, 12 to 16,
    // differ from one another and from 1 and 2, so they form no pattern. With uno = 1 and due = 2
    // the column is 1, 2, 4, 18, 33, 49.
    c[k] = c[k - 1] + ((uno & b) ? 1 : (due & b) ? 2 : 10 + k);
  }
  return c;
}

int Consecutivi4(const std::array<int32_t, 7>& g) {
  int n = 0;
  // Three gaps of 1 in a row make four consecutive numbers, and k = 4 is the first position with
  // three gaps behind it. Overlaps count: 1 to 6 gives 3.
  for (int k = 4; k <= 6; ++k) n += g[k] == 1 && g[k - 1] == 1 && g[k - 2] == 1;
  return n;
}

int Consecutivi3(const std::array<int32_t, 7>& g) {
  int n = 0;
  for (int k = 3; k <= 6; ++k) n += g[k] == 1 && g[k - 1] == 1;
  return n;
}

int GapUguali(const std::array<int32_t, 7>& g, int passo) {
  int n = 0;
  for (int k = 2; k <= 6; ++k) n += g[k] == passo;
  return n;
}

int GapUgualiSenzaSovrapposti(const std::array<int32_t, 7>& g, int passo) {
  int n = 0, precedente = 0;
  for (int k = 2; k <= 6; ++k) {
    // A counted pair uses up its second number, so the next gap cannot count. For 1, 2, 3, 4 and
    // step 1 this gives 2, where GapUguali gives 3.
    const int conta = (g[k] == passo && precedente == 0) ? 1 : 0;
    n += conta;
    precedente = conta;
  }
  return n;
}

int PontiNonPreceduti(const ColonnaInEsame& c) {
  int n = 0;
  for (int k = 2; k <= 6; ++k) {
    // A difference of 4 from this number means that the previous gap was also 2. At k = 2 there is
    // no number before and 0 is used, so a column starting 2, 4 does not count that pair.
    const int32_t prima = k >= 3 ? c[static_cast<size_t>(k - 2)] : 0;
    n += c[static_cast<size_t>(k)] - c[static_cast<size_t>(k - 1)] == 2 &&
         c[static_cast<size_t>(k)] - prima != 4;
  }
  return n;
}

int CateneDiPonti(const std::array<int32_t, 7>& g) {
  int n = 0;
  // Counts where a chain starts: 3, 5, 7 is one chain, not two.
  for (int k = 2; k <= 6; ++k) n += g[k] == 2 && (k == 2 || g[k - 1] != 2);
  return n;
}

AnalisiDistanze AnalizzaDistanze(const std::array<int32_t, 7>& g) {
  AnalisiDistanze a;
  a.Gemelli = 5;
  for (int k = 2; k <= 6; ++k) {
    if (PariDi(g[k]) == 1)
      ++a.DistanzePari;
    else
      ++a.DistanzeDispari;
    for (int m = k + 1; m <= 6; ++m)
      if (g[m] == g[k]) {
        // A gap is taken off once if a later one equals it, leaving the number of different gaps:
        // 2, 2, 2, 5, 5 gives 5 - 3 = 2. Without the break the first 2 would be taken off twice.
        --a.Gemelli;
        break;
      }
  }
  return a;
}

Consecutivi ContaConsecutivi(const ColonnaInEsame& c) {
  Consecutivi r;
  int corsa = 1, inSospeso = 0;
  for (int k = 2; k <= 6; ++k) {
    if (c[k] - c[k - 1] == 1) {
      r.Totali += 1 + inSospeso;
      inSospeso = 0;
      ++corsa;
      r.Massimo = std::max(r.Massimo, corsa);
    } else {
      // A break after a total above 1 makes the next consecutive pair add 2 instead of 1. From a
      // total of 0, the column 1, 2, 3, 10, 11, 20 goes to 2 and then to 4.
      if (r.Totali > 1) inSospeso = 1;
      corsa = 1;
    }
  }
  return r;
}

AnalisiCifre AnalizzaCifre(const ColonnaInEsame& c) {
  AnalisiCifre a;
  unsigned decine = 0, unita = 0;
  for (int k = 1; k <= 6; ++k) {
    // Numbers are 1..90: the tens digit is 0..9 and names the decade (1-9 is decade 0).
    const unsigned x = static_cast<unsigned>(c[k]);
    const unsigned n = x < 100 ? x : x % 100;
    const unsigned t = n / 10, u = n % 10;
    // A leading zero is no digit: 7 adds one presence, 30 adds a 3 and a 0, and 33 adds two 3s.
    a.PresenzeCifra[t] += t > 0;
    ++a.PresenzeCifra[u];
    a.SommaDecine += static_cast<int32_t>(t);
    a.SommaUnita += static_cast<int32_t>(u);
    a.DecinaPosizione[k] = static_cast<uint8_t>(t);
    a.UnitaPosizione[k] = static_cast<uint8_t>(u);
    decine |= 1u << t;
    unita |= 1u << u;
  }
  a.DecineDiverse = ContaBit(decine);
  a.UnitaDiverse = ContaBit(unita);
  return a;
}

int64_t SommaRitardi(const ColonnaInEsame& c, const std::array<int32_t, 91>& RitardoCorrente) {
  int64_t s = 0;
  for (int k = 1; k <= 6; ++k)
    if (c[k] >= 0 && c[k] <= 90) s += RitardoCorrente[static_cast<size_t>(c[k])];
  return s;
}

int32_t DistanzaTraPosizioni(const ColonnaInEsame& c, int p) {
  if (p < 1 || p > 15) return 0;
  return c[kCoppiePosizioni[p].j] - c[kCoppiePosizioni[p].i];
}

std::optional<int64_t> ValoreRigaPicchetto(const ImpostazioneCondizioni& imp, int r,
                                           const ColonnaInEsame& c) {
  if (r < 1 || r > RighePicchettoMassime) return std::nullopt;
  const int q = imp.PicchettoDellaRiga[static_cast<size_t>(r)];
  if (q > 10) return std::nullopt;
  int64_t v = 0;
  for (int k = 1; k <= 6; ++k) {
    const int x = c[k];
    if (x < 1 || x > 90 ||
        imp.MarchePicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(x)] != 1)
      continue;
    // Values are in hundredths: with picchetto 0 a marked number stands for itself, so 5 and 12
    // give 1700. With no marked number in the column the result is 0, which is still a value.
    v += q == 0 ? 100 * static_cast<int64_t>(x)
                : imp.ValoriPicchetti[static_cast<size_t>(q)][static_cast<size_t>(x)];
  }
  return v;
}

int ValoreForma(int n, const ColonnaInEsame& c, const ImpostazioneCondizioni& imp) {
  const uint8_t bits = BitsParita(c);
  switch (n) {
    case kCondizionePari:
      return SegniPari(bits);
    case kCondizionePariConsecutivi:
      return AnalizzaParita(bits).PariConsecutiviMax;
    case kCondizioneDispari:
      return 6 - SegniPari(bits);
    case kCondizioneDispariConsecutivi:
      return AnalizzaParita(bits).DispariConsecutiviMax;
    case kCondizioneConsecutivi4:
      return Consecutivi4(Distanze(c));
    case kCondizioneConsecutivi3:
      return Consecutivi3(Distanze(c));
    case kCondizioneConsecutivi2:
      return GapUguali(Distanze(c), 1);
    case kCondizioneConsecutivi2Passo:
      return GapUgualiSenzaSovrapposti(Distanze(c), 1);
    case kCondizioneSimmetrie: {
      const SimmetrieParita s = ContaSimmetrie(bits);
      return s.Diretta + s.Inversa;
    }
    case kCondizioneSimmetrieDirette:
      return ContaSimmetrie(bits).Diretta;
    case kCondizioneSimmetrieInverse:
      return ContaSimmetrie(bits).Inversa;
    case kCondizioneGemelli:
      return AnalizzaDistanze(Distanze(c)).Gemelli;
    case kCondizionePonte:
      return GapUguali(Distanze(c), 2);
    case kCondizionePontePasso:
      return GapUgualiSenzaSovrapposti(Distanze(c), 2);
    case kCondizioneCambiParita:
      return AnalizzaParita(bits).CambiParita;
    case kCondizioneCambiDispariPari:
      return AnalizzaParita(bits).CambiDispariPari;
    case kCondizioneCambiPariDispari:
      return AnalizzaParita(bits).CambiPariDispari;
    case kCondizioneCambiConsecutivi:
      return AnalizzaParita(bits).CambiConsecutiviMax;
    case kCondizioneDistanzePari:
      return AnalizzaDistanze(Distanze(c)).DistanzePari;
    case kCondizioneDistanzeDispari:
      return AnalizzaDistanze(Distanze(c)).DistanzeDispari;
    case kCondizioneGruppiPari:
      return AnalizzaParita(bits).GruppiPari();
    case kCondizioneGruppiDispari:
      return AnalizzaParita(bits).GruppiDispari();
    case kCondizioneVorticeDiretto:
      return VorticeDiretto(bits).Posizione;
    case kCondizioneBracciDiretto:
      return VorticeDiretto(bits).Bracci;
    case kCondizioneVorticeInverso:
      return VorticeInverso(bits).Posizione;
    case kCondizioneBracciInverso:
      return VorticeInverso(bits).Bracci;
    default:
      if (const int k = MembroDi(n, CondizioneSequela, 1, 11); k != 0)
        return OccorrenzeSequela(imp.SchemiSequele[static_cast<size_t>(k)], bits);
      return -1;
  }
}

int64_t ValoreCodiceB(int codice, const ColonnaInEsame& c,
                      const std::array<int32_t, 91>& RitardoCorrente) {
  const int n = CondizioneDelCodiceB(codice);
  switch (n) {
    case kCondizioneSommaTotale:
      return SommaColonna(c);
    case kCondizioneSommaPari:
      return SommaPari(c);
    case kCondizioneSommaDispari:
      return SommaDispari(c);
    case kCondizioneSommaRitardi:
      return SommaRitardi(c, RitardoCorrente);
    case kCondizioneDistanzaEstrema:
      return DistanzaEstrema(c);
    case kCondizioneDistanzaMinima:
      return DistanzaMinima(c);
    case kCondizioneDistanzaMassima:
      return DistanzaMassima(c);
    case kCondizioneDistanzaMedia:
      return DistanzaMedia(c);
    case kCondizioneBaricentroTotale:
      return BaricentroTotale(c);
    case kCondizioneBaricentroPari:
      return BaricentroPari(c);
    case kCondizioneBaricentroDispari:
      return BaricentroDispari(c);
    case kCondizioneSommaDecine:
      return AnalizzaCifre(c).SommaDecine;
    case kCondizioneSommaUnita:
      return AnalizzaCifre(c).SommaUnita;
    case kCondizioneSommaDecineUnita: {
      const AnalisiCifre a = AnalizzaCifre(c);
      return a.SommaDecine + a.SommaUnita;
    }
    case kCondizioneNumeroCifre:
      return AnalizzaCifre(c).NumeroCifre();
    case kCondizioneDiffSommeMin:
      return CalcolaSimmetrie(c).DifferenzaMinSomme;
    case kCondizioneDiffSommeMax:
      return CalcolaSimmetrie(c).DifferenzaMaxSomme;
    default:
      if (const int k = MembroDi(n, CondizioneCasella, 1, 6); k != 0) return c[k];
      if (n >= CondizionePresenzaCifra(0) && n <= CondizionePresenzaCifra(9))
        return AnalizzaCifre(c).PresenzeCifra[static_cast<size_t>(n - CondizionePresenzaCifra(0))];
      if (const int k = MembroDi(n, CondizioneDistanzaTraNumeri, 1, 15); k != 0)
        return DistanzaTraPosizioni(c, k);
      return -1;
  }
}

std::array<int32_t, 5> SequenzeColonna(const ColonnaInEsame& c) {
  std::array<int32_t, 5> s{};
  int corsa = 1;
  for (int i = 2; i <= 6; ++i) {
    if (c[i] - c[i - 1] == 1) {
      ++corsa;
    } else {
      // Runs of 5 or 6 are left out, since the cells go up to 4. The column 1, 2, 3, 10, 11, 20
      // sets cells 3, 2 and 1 to 1.
      if (corsa <= 4) ++s[static_cast<size_t>(corsa)];
      corsa = 1;
    }
  }
  if (corsa <= 4) ++s[static_cast<size_t>(corsa)];
  return s;
}

namespace {

// Neighbours of 1 and 90 ask for 0 and 91, so the range is tested before the table is read.
bool NelConfronto(const std::array<int32_t, 92>& set, int n, int NumeriGioco) {
  return n >= 1 && n <= NumeriGioco && n <= 91 && set[static_cast<size_t>(n)] >= 1;
}

}  // namespace

int UgualiVincenti(const ColonnaInEsame& c, const std::array<int32_t, 92>& NumeriUguVerticale,
                   int NumeriGioco) {
  int v = 0;
  for (int k = 1; k <= 6; ++k) v += NelConfronto(NumeriUguVerticale, c[k], NumeriGioco);
  return v;
}

int VicinoVincenti(const ColonnaInEsame& c, const std::array<int32_t, 92>& NumeriUguVerticale,
                   int NumeriGioco) {
  int v = 0;
  // A number with both neighbours in the set counts once; being in the set itself adds nothing.
  for (int k = 1; k <= 6; ++k)
    v += NelConfronto(NumeriUguVerticale, c[k] - 1, NumeriGioco) ||
         NelConfronto(NumeriUguVerticale, c[k] + 1, NumeriGioco);
  return v;
}

unsigned ViciniPronostico(const ColonnaInEsame& c, const std::array<int32_t, 91>& PostoPronostico) {
  auto posto = [&](int k) {
    return c[k] >= 1 && c[k] <= 90 ? PostoPronostico[static_cast<size_t>(c[k])] : 0;
  };
  // Step by step: a drawn column may hold a number out of play between two that are, and the
  // places of its ends alone would then make a window of it.
  unsigned vicini = 0;
  // Bit k - 1 stands for the step from position k to k + 1. Numbers with places 6, 7, 8 and 12 set
  // bits 0 and 1 and leave bit 2 clear.
  for (int k = 1; k <= 5; ++k)
    vicini |= (posto(k) > 0 && posto(k + 1) - posto(k) == 1 ? 1u : 0u) << (k - 1);
  return vicini;
}

int FinestreDiVicini(unsigned vicini, int w) {
  if (w < 2 || w > 6) return 0;
  // A window of w numbers is w - 1 steps in a row. With bits 0 and 1 set, w = 2 finds 2 windows
  // and w = 3 finds 1.
  const unsigned finestra = (1u << (w - 1)) - 1;
  int v = 0;
  for (int i = 0; i + w <= 6; ++i) v += ((vicini >> i) & finestra) == finestra;
  return v;
}

int ConsecutiviPronostico(const ColonnaInEsame& c, const std::array<int32_t, 91>& PostoPronostico,
                          int w) {
  if (w < 2 || w > 6) return 0;
  return FinestreDiVicini(ViciniPronostico(c, PostoPronostico), w);
}

int RestoDiviso(const ColonnaInEsame& c, int d) { return RestoDiviso(int64_t{SommaColonna(c)}, d); }

Valuta SommaRitardiVari(const ColonnaInEsame& c, const StatoArchivio& a, int r) {
  Valuta s = 0;
  for (int k = 1; k <= 6; ++k) {
    if (c[k] < 1 || c[k] > 90) continue;
    const auto n = static_cast<size_t>(c[k]);
    switch (r) {
      case 0:
        // Scaled by kUnitaValuta to bring this table to the unit in which the tables of rows 1, 4
        // and 5 are added unscaled.
        s += Valuta{a.RitVariUsciti[n]} * kUnitaValuta;
        break;
      case 1:
        s += a.RitVariFrequenza[n];
        break;
      case 2:
        s += Valuta{a.RitVariRitardo[n]} * kUnitaValuta;
        break;
      case 3:
        s += Valuta{a.RitVariRitardoMax[n]} * kUnitaValuta;
        break;
      case 4:
        s += a.RitVariIndice[n];
        break;
      case 5:
        s += a.RitVariPercUscita[n];
        break;
      default:
        break;
    }
  }
  return s;
}

int64_t SommaRitardoAmbata(const ColonnaInEsame& c, const std::array<int32_t, 91>& RitardoAmbata) {
  int64_t s = 0;
  for (int k = 1; k <= 6; ++k)
    if (c[k] >= 0 && c[k] <= 90) s += RitardoAmbata[static_cast<size_t>(c[k])];
  return s;
}

std::array<int64_t, 16> RitardiAmbiColonna(const ColonnaInEsame& c,
                                           const std::array<int32_t, 4849>& RitardoAmbo) {
  std::array<int64_t, 16> r{};
  bool fuori = false;
  int64_t totale = 0;
  int q = 0;
  // Pairs in the order of kCoppiePosizioni: (1,2), (1,3), .. (5,6).
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 6; ++j) {
      r[++q] = RitardoCoppia(c[i], c[j], RitardoAmbo);
      if (r[q] < 0)
        fuori = true;
      else
        totale += r[q];
    }
  // One pair without a delay spoils the total, while the other pairs keep theirs in cells 1 to 15.
  r[0] = fuori ? -1 : totale;
  return r;
}

int64_t RitardoAmbiColonna(const ColonnaInEsame& c, const std::array<int32_t, 4849>& RitardoAmbo,
                           int p) {
  if (p < 0 || p > 15) return -1;
  return RitardiAmbiColonna(c, RitardoAmbo)[static_cast<size_t>(p)];
}

}  // namespace zef
