#pragma once
// Counting a column into the distribution tables of the system: how many columns take each value
// of each condition. One counter serves the engine's counting of the columns it accepts and
// ContaCondizioniColonna for the columns that reach the system by other ways (kept from before a
// run, kept by a difference batch, recounted in memory); the two differ only where the rules say.
// Every measure comes from Misure.h; a value outside its table skips only that cell.
#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"
#include "core/state/DistribuzioniSistema.h"
#include "core/state/ImpostazioneCondizioni.h"
#include "core/state/StatoArchivio.h"

namespace zef {

struct Stato;

class ContatoreCondizioni {
 public:
  // What a run fixes for its counts. motore: the engine's own counting, which also fills slots 35
  // and 36 (conditions 46, 47) and DistribCifrePosizione; righePariDispari: the rows of
  // DistribPariDispari counted (NumeroRighePariDispari for the engine, NumeroSchemiPariDispari
  // for ContaCondizioniColonna).
  ContatoreCondizioni(const ImpostazioneCondizioni& imp, const StatoArchivio& archivio,
                      const std::array<int32_t, 91>& PostoPronostico, int32_t NumeriGioco,
                      int righePariDispari, int NumeroSequeleInGioco, bool motore);
  // Adds one column (positions 1..6, ascending) to the tables.
  void Conta(DistribuzioniSistema& d, const ColonnaInEsame& c) const;
  // Conta in parts, for many columns of one five-number prefix: what positions 1..5 alone fix,
  // added peso times at once, and for each column the rest. da, a: only the share of positions
  // da..a (each, and its pairs with the positions before it), so that what positions 1..4 fix can
  // be added once for many five-number prefixes.
  void ContaPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c, int64_t peso, int da = 1,
                     int a = 5) const;
  // What ContaPrefisso adds for positions 1..4, held until VersaPrefissi: by the number x at
  // position k, its own cells and its pairs with each position i < k while the number there stays
  // numeri[i]. Prefixes come in order, so a run touches these few rows instead of the tables'.
  struct Prefissi {
    // [k - 1][x][i]: columns with x at position k; i = 0 for x's own cells.
    std::array<std::array<std::array<int64_t, 4>, 91>, 4> pesi{};
    std::array<std::array<std::array<uint64_t, 2>, 4>, 4> usati{};  // the x holding a count
    std::array<int32_t, 4> numeri{};
  };
  // ContaPrefisso(d, c, peso, da, a), the share of positions 1..4 held in p.
  void ContaPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c, int64_t peso, int da, int a,
                     Prefissi& p) const;
  // Adds the counts held in p to the tables and empties it.
  void VersaPrefissi(DistribuzioniSistema& d, Prefissi& p) const;
  void ContaSesto(DistribuzioniSistema& d, const ColonnaInEsame& c) const;
  // Columns that ContaSesti and ContaQuinto have counted, held by values that fix several cells
  // of the tables at once until Versa adds them there.
  struct Sospesi {
    // A cell holds counts of columns and weights taken since Versa, at most a few per column
    // and per unit of weight. ContaSesti and ContaQuinto take each call's columns (at most 91)
    // and weight from margine, calling Versa first where it would fall below 0, and count a
    // weight outside 0..kPesoMassimo into the tables at once: no cell passes 3 * kMargine.
    using Cella = int32_t;
    static constexpr int64_t kMargine = int64_t{1} << 27, kPesoMassimo = int64_t{1} << 26;
    int64_t margine = kMargine;
    std::array<Cella, 1024> forme{};          // gaps of 1 and of 2 as bits
    std::array<Cella, 541> somme{};           // sums
    std::array<Cella, 7 * 7 * 11> cifre{};    // different decades, units, digits written
    std::array<Cella, 55 * 55> sommeCifre{};  // sums of the tens and of the units digits
    std::array<Cella, 32> vicini{};           // forecast neighbours as bits
    // Pairs with position 6 (slots 0..4: other position 1..5; slot 0 also stands for the sixth
    // numbers and the extreme distances) and with position 5 (slots 5..8: other position 1..4),
    // by slot, the other number and the number at 5 or 6; a row (slot and other number) is
    // marked once it holds a count, so that Versa reads only those.
    std::array<Cella, 9 * 91 * 91> coppie{};
    std::array<uint8_t, 9 * 91> righeCoppie{};
    std::array<Cella, 91> quinti{};  // numbers at position 5
    // The least and the largest gap of an ascending column: rows by that of positions 1..5 (at
    // most 22 and 88), cells by the sixth gap; rows marked as in coppie.
    std::array<Cella, 23 * 91> minimi{};
    std::array<Cella, 89 * 91> massimi{};
    std::array<uint8_t, 23> righeMinimi{};
    std::array<uint8_t, 89> righeMassimi{};
    // Digit k written p times by positions 1..5 and q times by the sixth number, at
    // (p * 3 + q) * 10 + k, so that the digits a prefix does not write share a line.
    // The cells of q = 0 are lowered by Versa by those of q = 1 and 2 of the same k and p (a
    // column whose sixth number writes k moves there); the last cell is a spare for the second
    // digit of a sixth number that writes one.
    std::array<Cella, 10 * 11 * 3 + 1> presenze{};
    // The pair sums' differences by B - C and A - C (A = c1 + c6, B = c2 + c5, C = c3 + c4;
    // each -90..90 in an ascending column of 1..90), rows by B - C marked as in coppie.
    std::array<Cella, 181 * 181> simmetrie{};
    std::array<uint8_t, 181> righeSimmetrie{};
    std::array<Cella, 7 * 7> confronto{};  // conditions 46 and 47
    // The even and the odd numbers of a column by how many they are, q, and half their sum, at
    // q * 271 + sum / 2: q even numbers sum to an even number, q odd ones to one of q's parity.
    // By q first, the cells of one prefix's sixth numbers lie side by side.
    static constexpr size_t kRigaParita = 271;
    std::array<Cella, 7 * kRigaParita> pari{}, dispari{};
    // The sums of delays, as DistribSomme[3] and DistribRitardoAmbata.
    std::array<Cella, 282> ritardi{};
    std::array<Cella, 301> ambata{};
    // What positions 1..4 of the last prefix fix, for the next prefixes that share them (valid
    // while numeri[0] is 1), and the columns whose digits of positions 1..4 wait in presenze.
    struct Quattro {
      std::array<int32_t, 5> numeri{};
      uint64_t valoriDistanze[2] = {0, 0};  // the gaps before positions 2..4 as bits
      std::array<uint8_t, 3> distanze{};    // and as numbers
      unsigned uno = 0, due = 0, viciniPronostico = 0;
      int32_t minimo = 0, massimo = 0, diversi = 0;
      uint64_t presenze = 0;
      int32_t somma = 0, sommaPari = 0, sommaDispari = 0, pari = 0;
      int32_t sommaDecine = 0, sommaUnita = 0, uguali = 0, vicini = 0;
      int64_t ritardi = 0, ambata = 0;
      unsigned decine = 0, unita = 0, cifre = 0;  // as bits, and how many
      int32_t decineDiverse = 0, unitaDiverse = 0, cifreScritte = 0;
      size_t baseCifre = 0, baseSommeCifre = 0, baseConfronto = 0;  // their keys in Sospesi
      std::array<size_t, 4> righe{};          // rows of coppie, pairs of positions 1..4 with 6
      std::array<size_t, 4> righeQuinto{};    // and with 5
      std::array<size_t, 11> basePresenze{};  // the last: the spare cell of presenze
      // What a sixth number adds to the key of cifre by its decade and by its units digit (see
      // QuotaSesto::unitaCifre).
      std::array<uint8_t, 16> cifreDecina{};
      std::array<uint8_t, 32> cifreUnita{};
      int64_t colonne = 0;
      uint64_t sesti[2] = {0, 0};  // the sixth numbers perSesto holds counts of, as bits
    } quattro;
    // The gaps of quattro's positions 1..4 marked by value (1..88).
    std::array<uint8_t, 91> distanzeQuattro{};
    // Those columns by their sixth number, for the rows of coppie of positions 1..4 with 6.
    std::array<Cella, 91> perSesto{};
  };
  // ContaSesto for every column of one five-number prefix (positions 1..5 of c) whose sixth
  // number x is a bit of sesti: what the prefix fixes of each measure is taken once, and each
  // column adds only its sixth number. Part of the counts wait in s for Versa. Returns how many
  // of the sixth numbers are even. With peso, ContaQuinto(d, c, peso, s) as well.
  int64_t ContaSesti(DistribuzioniSistema& d, const ColonnaInEsame& c,
                     const std::array<uint64_t, 2>& sesti, Sospesi& s, int64_t peso = 0) const;
  // ContaPrefisso(d, c, peso, 5, 5), part of it held in s for Versa.
  void ContaQuinto(DistribuzioniSistema& d, const ColonnaInEsame& c, int64_t peso,
                   Sospesi& s) const;
  // Adds the counts held in s to the tables and empties it.
  void Versa(DistribuzioniSistema& d, Sospesi& s) const;
  // And what only the parities fix (bits: BitsParita of the columns), added peso times at once.
  void ContaParita(DistribuzioniSistema& d, uint8_t bits, int64_t peso) const;
  // Adds every combination of six of numeri (ascending: the numbers in play, as PostoPronostico
  // places them) exactly as Conta would add them one by one, but from counts of positions, pairs
  // of positions, parity patterns, sums and gap sequences instead of columns. false, with nothing
  // added, where that is not exact: numbers not consecutive, or archive delays below 0.
  bool ContaTutte(DistribuzioniSistema& d, const std::vector<int32_t>& numeri) const;

 private:
  // The counts of s.quattro's columns that wait, into s.presenze.
  void VersaQuattro(Sospesi& s) const;

  const ImpostazioneCondizioni* imp_;
  const StatoArchivio* archivio_;
  std::array<int32_t, 91> posto_;
  int32_t numeriGioco_;
  int righePariDispari_, sequele_;
  bool motore_;
  // Values that only the parities of the six numbers fix, per parity pattern: slots 1..26 of
  // DistribCondizioni (0 where the slot is not a parity measure), the pattern matches and the
  // sequele occurrences.
  std::array<std::array<uint8_t, 27>, 64> slotParita_{};
  std::array<std::array<uint8_t, 12>, 64> corrispondenze_{};
  std::array<std::array<uint8_t, 12>, 64> sequele_v_{};
  // Forecast windows of 2, 3, 4 by the neighbour bits (ViciniPronostico), and the remainders of
  // 2..9 by the sum of a column of 1..90.
  std::array<std::array<uint8_t, 5>, 32> finestre_{};
  std::array<std::array<uint8_t, 10>, 541> resti_{};
  // For an ascending column of 1..90, by its gaps of 1 (bit k - 2 for the gap before position k)
  // and of 2 (the same from bit 5): conditions 5, 6, 7, 8, 13, 14; by its gaps of 1 alone: the
  // runs (slots 41, 42, 27..30). Per number, its share of conditions 46 and 47.
  std::array<std::array<uint8_t, 6>, 1024> formeDistanze_{};
  struct Corse {
    uint8_t totali = 0, massimo = 0;
    std::array<uint8_t, 5> sequenze{};
  };
  std::array<Corse, 32> corse_{};
  std::array<uint8_t, 91> uguale_{}, vicino_{};
  // What each number 0..90 adds to the digit measures of a column (AnalizzaCifre of six copies of
  // it, divided by six): the digits written, its tens and units digits, the digits as bits.
  struct QuotaCifre {
    uint64_t presenze = 0;  // the count of digit k in bits 4k..4k + 3
    uint8_t decina = 0, unita = 0;
    uint16_t cifre = 0;
  };
  std::array<QuotaCifre, 91> quote_{};
  // The same for a sixth number of ContaSesti, as offsets into the keys of Sospesi: decade and
  // units digit, the digits it writes (k2 = 10 and q2 = 0 for a single one) and how many times,
  // times 10 (the step of q in presenze).
  struct QuotaSesto {
    uint16_t sommeCifre = 0;  // tens digit * 55 + units digit
    uint8_t confronto = 0;    // its shares of conditions 46 and 47, the first times 7
    uint8_t decina = 0, unita = 0;
    uint8_t k1 = 0, q1 = 0, k2 = 0, q2 = 0;
    // Its units digit, plus 10 when both its digits are the same one (written once).
    uint8_t unitaCifre = 0;
    // While ritardiStretti_, its delays above the least ones (below 282 and 301).
    uint16_t ritardoSopra = 0, ambataSopra = 0;
  };
  std::array<QuotaSesto, 91> sesto_{};
  // The number at each forecast place (0: none), while no two numbers share a place.
  std::array<uint8_t, 97> alPosto_{};
  bool postiUnivoci_ = true;
  // While they are, the number at the place after each number's (-1: none).
  std::array<int8_t, 91> seguente_{};
  // The least and the largest delay of a number 0..90, so that a prefix whose sums of delays
  // stay inside their tables for every sixth number counts them without a bounds check.
  int32_t ritardoMin_ = 0, ritardoMax_ = 0, ambataMin_ = 0, ambataMax_ = 0;
  bool ritardiStretti_ = false;  // both spans fit their tables
};

// The counter for the columns of the current forecast and setting, as ContaCondizioniColonna
// counts them (motore false) or as the engine does (motore true).
ContatoreCondizioni ContatoreDelloStato(const Stato& s, bool motore);

// Adds one column to the state's tables as ContaCondizioniColonna does. Callers with many columns
// build the counter once with ContatoreDelloStato.
void ContaCondizioniColonna(Stato& s, const ColonnaInEsame& c);

// The developed columns whose value of condition n is v, read back from the tables Conta fills;
// 0 for a condition or a value those tables do not keep.
int64_t ColonneConValore(const DistribuzioniSistema& d, int n, int v);

}  // namespace zef
