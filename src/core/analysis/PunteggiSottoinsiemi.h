#pragma once
// Every k-number subset of the played numbers scored against a set of columns: for each subset,
// how many columns hold exactly j of its numbers, j = 0..k. The guaranteed wins of the columns
// window, the win distribution and the win graph all read these tallies.
//
// The direct way scores every column for every subset. Here the columns are read once: for every
// set U of up to k played numbers, g(U) is how many columns hold all of U. For a subset S,
// a_i = sum of g(U) over the i-number parts U of S = sum over the columns of C(|c & S|, i), and the
// exact tallies follow by inversion: cnt_j = sum_{i>=j} (-1)^(i-j) C(i,j) a_i. The subsets are
// built from the largest number down; each level keeps the sums over the parts of what it has
// chosen, and the innermost level reads the 2^(k-1) parts that hold its number along consecutive
// entries of the tables.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zef {

class PunteggiSottoinsiemi {
 public:
  // tallies[j] = columns holding exactly j numbers of the subset, j = 0..k.
  using Conteggi = std::array<std::int64_t, 7>;
  // Called once per visited subset, with its k numbers ascending.
  using Visitatore = std::function<void(const int* sottoinsieme, const Conteggi& conteggi)>;
  // Called between subsets now and then with the subsets enumerated so far and their total;
  // false stops the visit.
  using Pausa = std::function<bool(std::int64_t fatti, std::int64_t totale)>;

  // giocati: distinct numbers 1..90 (any order); righe: `colonne` rows of six numbers each,
  // contiguous. Numbers outside 1..90 in a row are ignored. k in 1..6.
  PunteggiSottoinsiemi(std::vector<int> giocati, int k, const std::uint8_t* righe,
                       std::int64_t colonne);

  // Visits the k-subsets (in no set order: every reader only adds up), skipping those that do not
  // hold every number of `richiesti` (ascending or not). Returns false when `pausa` stopped it.
  bool Visita(const std::vector<int>& richiesti, const Visitatore& visita,
              const Pausa& pausa = {}) const;

  int k() const { return k_; }
  // The tables were built: a visit that requires all k numbers is a look-up, not a scan.
  bool Tabelle() const { return tabelle_; }
  const std::vector<int>& Giocati() const { return giocati_; }
  // C(n, k): the subsets of a complete visit without required numbers.
  std::int64_t Totale() const;

 private:
  struct Corsa;
  bool VisitaDiretta(const std::vector<int>& richiesti, const Visitatore& visita,
                     const Pausa& pausa) const;
  std::vector<int> giocati_;
  int k_ = 0;
  const std::uint8_t* righe_ = nullptr;
  std::int64_t colonne_ = 0;
  // g_[s][rank]: columns holding the s-number set of that colex rank (positions in giocati_).
  std::array<std::vector<std::int32_t>, 7> g_;
  bool tabelle_ = false;
};

// The subsets of one class of a distribution: how many, and the least and greatest tally of each
// score over them.
struct ClassePunteggi {
  std::int64_t N = 0;
  std::array<std::int64_t, 7> Min{}, Max{};
  // Counts one subset, keeping the spread of the scores da..a.
  void Aggiungi(const PunteggiSottoinsiemi::Conteggi& c, int da, int a) {
    for (int j = da; j <= a; ++j) {
      const auto i = static_cast<std::size_t>(j);
      if (N == 0 || Min[i] > c[i]) Min[i] = c[i];
      if (Max[i] < c[i]) Max[i] = c[i];
    }
    ++N;
  }
};

}  // namespace zef
