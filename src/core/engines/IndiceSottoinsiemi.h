#pragma once
// The m-number subsets held by a set of columns, so that "does this column share at least m
// numbers with one of them" is a look-up of its C(6, m) subsets instead of a scan of every
// column. The engine keeps one over the columns in memory for the redundancy test of a
// difference between columns (m = 7 - D) and for the user's difference (m = shared maximum + 1).
// Columns hold six different numbers 0..90.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace zef {

// C(n, k) for n = 0..91, k = 0..6.
using TabellaBinomiali = std::array<std::array<uint64_t, 7>, 92>;
const TabellaBinomiali& Binomiali();

class IndiceSottoinsiemi {
 public:
  // m = 1..6. The subsets are ranked over the numbers below `numeri` (up to 91), so that those
  // of a plan of few numbers lie close together in memory; a column added with a larger number
  // widens the index, and numbers past 90 are held by no subset.
  explicit IndiceSottoinsiemi(int m, int numeri = 91);
  void Aggiungi(const uint8_t* colonna);
  // Forgets every column added.
  void Svuota();
  // Changes with every column added or forgotten; a copy starts with the original's.
  uint64_t Versione() const { return versione_; }
  // Some m-subset of the column lies in a column added before.
  bool Contiene(const uint8_t* colonna) const;
  // Some m-subset of the first `quanti` numbers (1..6, all different) lies in a column added
  // before: the column shares at least m numbers with them.
  bool ContieneParte(const uint8_t* numeri, int quanti) const;
  // Bit i set when the i-th m-subset of the column (its numbers ascending, subsets in
  // lexicographic order of positions) lies in a column added before.
  uint32_t Presenti(const uint8_t* colonna) const;
  // Of the sixth numbers s in sesti (bit s), those whose column of the five ascending numbers and
  // s (above them) Contiene would answer true for: every sixth number of a prefix at once.
  std::array<uint64_t, 2> SestiCoperti(const uint8_t* cinque, std::array<uint64_t, 2> sesti) const;
  // What SestiCoperti reads of the first four numbers, for a caller that asks for many fifth
  // numbers of the same four in a row: filled on the first call, read while the four stay.
  struct Quattro {
    int numeri = 0;
    uint32_t quattro = 0;  // the four numbers, byte i number i
    bool crescenti = false;
    // m = 5: the base of the subset of the five without position j, less the fifth number's
    // term (j = 0..3); without the fifth; the rank of the five with a fifth number of 0.
    std::array<uint64_t, 4> basi{};
    uint64_t senzaQuinto = 0, cinque = 0;
    // m = 5, the four ascending: the fifth numbers the record serves, from primoQuinto (above
    // the fourth) up to below the last two numbers; quinti of them, none otherwise.
    uint32_t primoQuinto = 0, quinti = 0;
    // m = 2..4, the four ascending: the index's state they were read in, whether an m-subset of
    // the four lies in it, and the sixth numbers that an (m - 1)-subset of the four covers.
    uint64_t versione = 0;
    bool piccoli = false, quattroCoperti = false;
    std::array<uint64_t, 2> parole{};
    // The bases of the (m - 2)-subsets of the four, before the fifth number's term is taken off.
    std::array<uint64_t, 6> basiSesto{};
    int conSesto = 0;
  };
  // The numbers x (bit x, above the first `quanti` numbers, 1..4, ascending) for which some
  // m-subset of those numbers and x lies in a column added before: every column that holds them
  // and x is covered, whatever its other numbers. Every next number of a prefix at once.
  std::array<uint64_t, 2> ProssimiCoperti(const uint8_t* numeri, int quanti) const;
  // ProssimiCoperti of the first `quanti` numbers (2..4) from prima, that of all but the last,
  // which must not cover the last: only the subsets with the last number are read.
  std::array<uint64_t, 2> ProssimiCopertiDopo(const uint8_t* numeri, int quanti,
                                              std::array<uint64_t, 2> prima) const;
  // The four numbers as the record keeps them.
  static uint32_t Chiave(const uint8_t* quattro) {
    return uint32_t{quattro[0]} | uint32_t{quattro[1]} << 8 | uint32_t{quattro[2]} << 16 |
           uint32_t{quattro[3]} << 24;
  }
  std::array<uint64_t, 2> SestiCoperti(const uint8_t* cinque, std::array<uint64_t, 2> sesti,
                                       Quattro& q) const {
    // Inline while the record holds the four: most calls of the engine's plans.
    if (std::endian::native == std::endian::little && numeri_ <= 57 &&
        Serve(q, Chiave(cinque), cinque[4]))
      return SestiBrevi(q, cinque[4], sesti);
    return SestiCopertiDaCapo(cinque, sesti, q);
  }
  // The record holds the four of quattro (Chiave, m = 5 and the four ascending) and serves the
  // fifth number quinto: CinqueCoperti and SestiServiti may be asked.
  bool Serve(const Quattro& q, uint32_t quattro, uint8_t quinto) const {
    return q.quattro == quattro && q.numeri == numeri_ && m_ == 5 &&
           uint32_t{quinto} - q.primoQuinto < q.quinti;
  }
  // The five numbers lie in a column added before, which covers every sixth number: one bit.
  bool CinqueCoperti(const Quattro& q, uint8_t quinto) const {
    const uint64_t k = q.cinque + quinto;
    return (bit_[k / 64] >> (k % 64)) & 1;
  }
  // SestiCoperti once CinqueCoperti has answered false.
  std::array<uint64_t, 2> SestiServiti(const uint8_t* cinque, std::array<uint64_t, 2> sesti,
                                       Quattro& q) const {
    if (std::endian::native == std::endian::little && numeri_ <= 57)
      return SestiQuattro(q, cinque[4], sesti);
    return SestiCopertiDaCapo(cinque, sesti, q);
  }

  using Termini = std::array<uint64_t, 8>;

 private:
  // Calls f with the key of every m-subset of the first `quanti` numbers, until f answers true.
  template <typename F>
  bool OgniSottoinsieme(const uint8_t* colonna, F&& f, int quanti = 6) const;

  // The bit of a ranked subset; false for the ranks of repeated numbers, past the last.
  bool Presente(uint64_t k) const;
  // C(N - 1 - x, k) for the N numbers of the index; a rank with a number past them falls outside.
  uint64_t Termine(uint8_t x, int k) const;
  // Aggiungi for every m and column; out of line, so that the rows the engine keeps (m = 5,
  // ascending, within the index) take no frame.
  [[gnu::noinline]] void AggiungiDaCapo(const uint8_t* colonna);
  // The subsets held, ranked over the numbers below `numeri` from now on.
  void Allarga(int numeri);
  // The words of covered sixth numbers read, less the numbers past the index and those not in
  // sesti.
  std::array<uint64_t, 2> Dentro(std::array<uint64_t, 2> coperti,
                                 std::array<uint64_t, 2> sesti) const;
  // SestiCoperti with the record, filled first when it does not hold the four.
  std::array<uint64_t, 2> SestiCopertiDaCapo(const uint8_t* cinque, std::array<uint64_t, 2> sesti,
                                             Quattro& q) const;
  // m = 5, up to 57 numbers, the record filled and the five ascending, the fifth below the last
  // two numbers: the subsets of four of the five and the sixth number s lie at their base plus
  // s, eight bytes read from each base's byte holding every sixth number (up to 56) at once.
  std::array<uint64_t, 2> SestiBrevi(const Quattro& q, uint8_t quinto,
                                     std::array<uint64_t, 2> sesti) const {
    // The five alone cover every sixth number.
    if (CinqueCoperti(q, quinto)) return sesti;
    return SestiQuattro(q, quinto, sesti);
  }
  // SestiBrevi past the five alone.
  std::array<uint64_t, 2> SestiQuattro(const Quattro& q, uint8_t quinto,
                                       std::array<uint64_t, 2> sesti) const {
    const Termini& t = termini_[quinto];
    const unsigned char* const byte = reinterpret_cast<const unsigned char*>(bit_.data());
    auto parola = [byte](uint64_t base) {
      uint64_t w;
      std::memcpy(&w, byte + base / 8, sizeof w);
      return w >> (base % 8);
    };
    const uint64_t d = t[2];
    const uint64_t coperti = parola(q.basi[0] - d) | parola(q.basi[1] - d) | parola(q.basi[2] - d) |
                             parola(q.basi[3] - d) | parola(q.senzaQuinto);
    // The bits past the index's numbers read other subsets.
    return {coperti & ((uint64_t{1} << numeri_) - 1) & sesti[0], 0};
  }
  // SestiCoperti for m = 2..4, the five ascending below the last number: what the four alone
  // give read once for all their fifth numbers (the record), then the subsets with the fifth.
  std::array<uint64_t, 2> SestiCopertiPiccoli(const uint8_t* cinque, std::array<uint64_t, 2> sesti,
                                              Quattro& q) const;
  // The 64 bits of subsets from rank base on, from word i of them.
  uint64_t Parola(uint64_t base, size_t i) const {
    const uint64_t* const w = bit_.data() + base / 64 + i;
    const uint64_t r = base % 64;
    return (w[0] >> r) | ((w[1] << 1) << (63 - r));
  }
  // SestiCoperti for every m and prefix, without the four-number look-ups.
  std::array<uint64_t, 2> SestiCopertiTutti(const uint8_t* cinque,
                                            std::array<uint64_t, 2> sesti) const;

  int m_;
  int numeri_;                        // the subsets ranked are of the numbers 0..numeri_ - 1
  const Termini* termini_ = nullptr;  // Termine at [x][k], x up to numeri_
  uint64_t ultimo_ = 0;               // the bit of the last subset
  uint64_t versione_ = 1;             // changes with every column added or forgotten
  std::vector<uint64_t> bit_;         // m <= 5: one bit per ranked subset
  std::unordered_set<uint64_t> sei_;  // m = 6: the columns themselves
};

}  // namespace zef
