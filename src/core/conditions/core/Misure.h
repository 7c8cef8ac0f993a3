#pragma once
// What a column measures: the one home of every condition value. The engine's compiled plan, the
// reference evaluator, the distribution counters and the condition editors all call these; none
// keeps a second copy of a rule.
//
// A column is ColonnaInEsame: positions 1..6 ascending, numbers 1..90 (48 in the usual game).
// Parity is a fact of the number (0 counts as even). Parity patterns are given as six bits, bit
// p - 1 set when position p holds an even number: the measures that only look at parities take
// that form, so that the plan can tabulate them for the 64 patterns once per run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/conditions/core/ContestoControlli.h"

namespace zef {

// Set bits of a word (no popcount instruction is assumed).
inline int ContaBit(unsigned x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}
inline int ContaBit64(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56);
}

// --- parities ---
inline int PariDi(int32_t n) { return (n % 2 == 0) ? 1 : 0; }
// Bit p - 1 set when position p of the column holds an even number.
inline uint8_t BitsParita(const ColonnaInEsame& c) {
  uint8_t b = 0;
  for (int p = 1; p <= 6; ++p) b = static_cast<uint8_t>(b | (PariDi(c[p]) << (p - 1)));
  return b;
}
// Even numbers of the column (conditions 1; 3 is 6 minus it).
inline int SegniPari(uint8_t bits) { return ContaBit(bits & 63u); }

// Runs of equal parity and parity changes (conditions 2, 4, 15..18, 21, 22).
struct AnalisiParita {
  std::array<int32_t, 9> LunghezzeGruppi{};  // runs of each length 1..6
  int32_t CambiDispariPari = 0;              // odd then even: "Interruzioni Pari"
  int32_t CambiPariDispari = 0;              // even then odd: "Interruz. Dispari"
  int32_t CambiParita = 0;
  int32_t PariConsecutiviMax = 0;
  int32_t DispariConsecutiviMax = 0;
  int32_t CambiConsecutiviMax = 0;
  int32_t GruppiPari() const {
    return LunghezzeGruppi[2] + LunghezzeGruppi[4] + LunghezzeGruppi[6];
  }
  int32_t GruppiDispari() const {
    return LunghezzeGruppi[1] + LunghezzeGruppi[3] + LunghezzeGruppi[5];
  }
};
AnalisiParita AnalizzaParita(uint8_t bits);

// Same-parity position pairs (conditions 9..11); the pair (2,5) counts in both.
struct SimmetrieParita {
  int32_t Diretta = 0;  // (1,6) (2,5) (3,4)
  int32_t Inversa = 0;  // (1,4) (2,5) (3,6)
};
SimmetrieParita ContaSimmetrie(uint8_t bits);

// Occurrences, overlapping, of a sequela along the parities (conditions 23..33). schema is a row
// of SchemiSequele: item 0 the length, items 1..6 1 even, 0 odd, 2 either; 0 for a length
// outside 1..6.
int OccorrenzeSequela(const std::array<uint8_t, 7>& schema, uint8_t bits);

// The vortex walk (conditions 34..37): the last meeting position and the arms.
struct Vortice {
  int32_t Posizione = 0;
  int32_t Bracci = 0;
};
// On the column in ascending order (34 position, 35 arms).
Vortice VorticeDiretto(uint8_t bits);
// On the column in descending order, the position given back in ascending numbering (36 = 7 -
// the walk's last position, 37 arms).
Vortice VorticeInverso(uint8_t bits);

// --- gaps and runs of consecutive numbers ---
// Gaps c(k) - c(k-1) at 2..6 (element 0 and 1 unused).
std::array<int32_t, 7> Distanze(const ColonnaInEsame& c);
// An ascending column of 1..90 whose gap before position k (k = 2..6) is 1 where bit k - 2 of uno
// is set, 2 where that bit of due is, and above 2, all different, elsewhere: what tables of the
// measures that tell only gaps of 1 and 2 from the others are built from.
ColonnaInEsame ColonnaConDistanze(unsigned uno, unsigned due);

// Conditions 5..8, 13, 14 from the gaps.
int Consecutivi4(const std::array<int32_t, 7>& g);          // windows of four consecutive numbers
int Consecutivi3(const std::array<int32_t, 7>& g);          // windows of three
int GapUguali(const std::array<int32_t, 7>& g, int passo);  // gaps equal to passo: 7, 13
int GapUgualiSenzaSovrapposti(const std::array<int32_t, 7>& g, int passo);  // 8, 14
// "Ponte Passo n" is counted three ways, each by the windows that show it. The development counts
// pairs without overlap (GapUgualiSenzaSovrapposti, 14). The "Nati stanchi" archive figures count
// gaps of 2 not preceded by a gap of 2 with position 0 standing as 0 (c(k) - c(k-2) != 4), so a
// column opening 2, 4 counts none there. The sequence windows' statistics count chains of bridges
// on the five gaps only (g(2)..g(6)), so that same column counts one.
int PontiNonPreceduti(const ColonnaInEsame& c);
int CateneDiPonti(const std::array<int32_t, 7>& g);

// The gap routine (conditions 12, 19, 20).
struct AnalisiDistanze {
  int32_t DistanzePari = 0;
  int32_t DistanzeDispari = 0;
  int32_t Gemelli = 0;  // different gap values
};
AnalisiDistanze AnalizzaDistanze(const std::array<int32_t, 7>& g);

// Runs of consecutive numbers (conditions 63, 64).
struct Consecutivi {
  int32_t Totali = 1;   // numbers in runs of two or more; 1 when there are none
  int32_t Massimo = 1;  // longest run
};
Consecutivi ContaConsecutivi(const ColonnaInEsame& c);

// --- digits ---
// Decades, units and digits (conditions 45, 62, 79, 110, 128..140, 88..99).
struct AnalisiCifre {
  std::array<int32_t, 10> PresenzeCifra{};
  std::array<uint8_t, 7> DecinaPosizione{};  // positions 1..6
  std::array<uint8_t, 7> UnitaPosizione{};
  int32_t DecineDiverse = 0;
  int32_t UnitaDiverse = 0;
  int32_t SommaDecine = 0;
  int32_t SommaUnita = 0;
  // Condition 110: digits written at least once.
  int32_t NumeroCifre() const {
    int n = 0;
    for (int32_t p : PresenzeCifra) n += p >= 1;
    return n;
  }
};
AnalisiCifre AnalizzaCifre(const ColonnaInEsame& c);

// --- sums, distances, positions, barycentres ---
// Inline: the engine's plan calls them for every column.
inline int32_t SommaColonna(const ColonnaInEsame& c) {  // 111
  int32_t s = 0;
  for (int k = 1; k <= 6; ++k) s += c[k];
  return s;
}
inline int32_t SommaPari(const ColonnaInEsame& c) {  // 112
  int32_t s = 0;
  for (int k = 1; k <= 6; ++k) s += PariDi(c[k]) ? c[k] : 0;
  return s;
}
inline int32_t SommaDispari(const ColonnaInEsame& c) {  // 113
  int32_t s = 0;
  for (int k = 1; k <= 6; ++k) s += PariDi(c[k]) ? 0 : c[k];
  return s;
}
// 114: sum of the current delays. Can exceed any table: 64-bit.
int64_t SommaRitardi(const ColonnaInEsame& c, const std::array<int32_t, 91>& RitardoCorrente);
inline int32_t DistanzaEstrema(const ColonnaInEsame& c) { return c[6] - c[1]; }  // 115
inline int32_t DistanzaMinima(const ColonnaInEsame& c) {                         // 116
  int32_t m = 90;
  for (int k = 2; k <= 6; ++k) m = std::min(m, c[k] - c[k - 1]);
  return m;
}
inline int32_t DistanzaMassima(const ColonnaInEsame& c) {  // 117
  int32_t m = 0;
  for (int k = 2; k <= 6; ++k) m = std::max(m, c[k] - c[k - 1]);
  return m;
}
// 118: (c6 - c1) / 5 to the nearest; the quotient never ends in exactly .5.
inline int32_t DistanzaMedia(const ColonnaInEsame& c) { return (2 * (c[6] - c[1]) + 5) / 10; }
// The winning-column window's mean gap: one less than the extreme distance, over 5, rounded
// (a quotient by 5 never ends in .5).
inline int32_t DistanzaMediaRidotta(const ColonnaInEsame& c) {
  return (2 * (c[6] - c[1] - 1) + 5) / 10;
}
inline int32_t BaricentroTotale(const ColonnaInEsame& c) { return SommaColonna(c) / 6; }  // 125
// 126: 0 without even numbers.
inline int32_t BaricentroPari(const ColonnaInEsame& c) {
  const int q = SegniPari(BitsParita(c));
  return q == 0 ? 0 : SommaPari(c) / q;
}
// 127: 0 without odd numbers.
inline int32_t BaricentroDispari(const ColonnaInEsame& c) {
  const int q = 6 - SegniPari(BitsParita(c));
  return q == 0 ? 0 : SommaDispari(c) / q;
}
// Pairs of positions of conditions 145..159, p = 1..15 in the order (1,2) (1,3) .. (5,6).
struct CoppiaPosizioni {
  int8_t i, j;
};
inline constexpr std::array<CoppiaPosizioni, 16> kCoppiePosizioni{{{0, 0},
                                                                   {1, 2},
                                                                   {1, 3},
                                                                   {1, 4},
                                                                   {1, 5},
                                                                   {1, 6},
                                                                   {2, 3},
                                                                   {2, 4},
                                                                   {2, 5},
                                                                   {2, 6},
                                                                   {3, 4},
                                                                   {3, 5},
                                                                   {3, 6},
                                                                   {4, 5},
                                                                   {4, 6},
                                                                   {5, 6}}};
int32_t DistanzaTraPosizioni(const ColonnaInEsame& c, int p);  // 145..159; 0 for p outside 1..15

// --- symmetric pair sums (conditions 108, 109) ---
struct SimmetrieSomme {
  int32_t DifferenzaMinSomme = 0;
  int32_t DifferenzaMaxSomme = 0;
  int32_t SommaCoppiaCentrale = 0;
};
inline SimmetrieSomme CalcolaSimmetrie(const ColonnaInEsame& c) {
  const int32_t A = c[1] + c[6], B = c[2] + c[5], C = c[3] + c[4];
  const int32_t d1 = std::abs(A - B), d2 = std::abs(A - C), d3 = std::abs(B - C);
  return {std::min({d1, d2, d3}), std::max({d1, d2, d3}), C};
}

// --- picchetto sums (condition 143) ---
// Value of row r (1..50) for the column, in hundredths: the picchetto values of the marked
// numbers, or 100 times the marked numbers themselves for a row without picchetto. nullopt for a
// row or a picchetto outside the tables.
std::optional<int64_t> ValoreRigaPicchetto(const ImpostazioneCondizioni& imp, int r,
                                           const ColonnaInEsame& c);

// --- one value per condition, for the callers that go by number ---
// Conditions 1..37: the count-type shape conditions. -1 for another number.
int ValoreForma(int n, const ColonnaInEsame& c, const ImpostazioneCondizioni& imp);
// The first-pass check codes 4..51 (conditions 111..127, 145..159, 128..140, 110, 108, 109).
// -1 for another code.
int64_t ValoreCodiceB(int codice, const ColonnaInEsame& c,
                      const std::array<int32_t, 91>& RitardoCorrente);

// --- second pass: runs, comparison set, forecast windows, remainders, archive sums ---
// Maximal runs of exactly k = 1..4 consecutive numbers (conditions 38..41); a run of five or six
// counts nowhere. Element 0 unused.
std::array<int32_t, 5> SequenzeColonna(const ColonnaInEsame& c);
// Condition 46: numbers of the column in the comparison set (NumeriUguVerticale(n) >= 1), and
// condition 47: numbers with n - 1 or n + 1 in it. The set holds numbers 1..NumeriGioco only.
int UgualiVincenti(const ColonnaInEsame& c, const std::array<int32_t, 92>& NumeriUguVerticale,
                   int NumeriGioco);
int VicinoVincenti(const ColonnaInEsame& c, const std::array<int32_t, 92>& NumeriUguVerticale,
                   int NumeriGioco);
// Conditions 48, 49, 50: windows of w = 4, 3, 2 neighbouring positions whose numbers stand at w
// neighbouring places of the forecast (PostoPronostico); a number out of play makes no window.
int ConsecutiviPronostico(const ColonnaInEsame& c, const std::array<int32_t, 91>& PostoPronostico,
                          int w);
// The same in two steps: bit k - 1 (k = 1..5) when positions k and k + 1 are such neighbours,
// then the windows of w from those bits alone.
unsigned ViciniPronostico(const ColonnaInEsame& c, const std::array<int32_t, 91>& PostoPronostico);
int FinestreDiVicini(unsigned vicini, int w);
// Conditions 100..107: the sum modulo d = 2..9 (0 for another d); the second form from the sum.
int RestoDiviso(const ColonnaInEsame& c, int d);
inline int RestoDiviso(int64_t somma, int d) {
  return d < 2 || d > 9 ? 0 : static_cast<int>(((somma % d) + d) % d);
}
// Condition 79: different decades plus different units digits.
inline int DecinePiuUnita(const AnalisiCifre& a) { return a.DecineDiverse + a.UnitaDiverse; }
// Condition 78: the sum over the column of statistic r (0 appearances, 1 frequency, 2 delay,
// 3 longest delay, 4 delay index, 5 percentage), as an amount; 0 for another r.
Valuta SommaRitardiVari(const ColonnaInEsame& c, const StatoArchivio& a, int r);
// Condition 141: the sum of the ambata delays of the six numbers.
int64_t SommaRitardoAmbata(const ColonnaInEsame& c, const std::array<int32_t, 91>& RitardoAmbata);
// The delay of the pair a < b; -1 when it lies outside the table (numbers above 48).
inline int64_t RitardoCoppia(int32_t a, int32_t b, const std::array<int32_t, 4849>& RitardoAmbo) {
  const int64_t chiave = int64_t{100} * a + b;
  if (a < 0 || b < 0 || chiave >= static_cast<int64_t>(RitardoAmbo.size())) return -1;
  return RitardoAmbo[static_cast<size_t>(chiave)];
}
// Condition 142: the delay of pair p = 1..15 (order of kCoppiePosizioni), or for p = 0 the sum of
// the 15; -1 when a pair lies outside the table (numbers above 48) or p is outside 0..15.
int64_t RitardoAmbiColonna(const ColonnaInEsame& c, const std::array<int32_t, 4849>& RitardoAmbo,
                           int p);
// The same for p = 0..15 at once.
std::array<int64_t, 16> RitardiAmbiColonna(const ColonnaInEsame& c,
                                           const std::array<int32_t, 4849>& RitardoAmbo);

}  // namespace zef
