#pragma once
// The hit check of a developed Cruciverba scheme: a drawn column against every column of the
// scheme, by hits and, through the systems index of the development, by line of the scheme.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/analysis/Spoglio.h"

namespace zef {

struct Stato;
struct StatoCruciverba;
struct CellaSchema;
struct IndiceSistemi;
class Casuale;

// One row of the per-line table: the columns of the line with 2..6 hits, the line's number and
// its section of the index.
struct PuntiLineaCruciverba {
  std::array<std::int64_t, 5> punti{};
  std::int64_t linea = 0, sezione = 0;
};
// Its columns: those of 2..6 points, then the line and the section.
inline constexpr std::array<ColonnaGriglia, 7> kTabellaPuntiLinea{{{TestaPunti(2), 630},
                                                                   {TestaPunti(3), 630},
                                                                   {TestaPunti(4), 630},
                                                                   {TestaPunti(5), 660},
                                                                   {TestaPunti(6), 630},
                                                                   {"Linea", 630},
                                                                   {"Sezione", 630}}};
inline constexpr int kColonnaLinea = static_cast<int>(PuntiLineaCruciverba{}.punti.size());
inline constexpr int kColonnaSezione = kColonnaLinea + 1;
static_assert(kColonnaSezione + 1 == static_cast<int>(kTabellaPuntiLinea.size()));

struct CorsaSpoglioCruciverba {
  StatoCorsa stato = StatoCorsa::Inattivo;
  std::array<std::int64_t, 7> ConteggioPunti{};
  std::vector<PuntiLineaCruciverba> righe;
};

// Called before each column n (1-based) is counted; the window waits its pause and yields
// there. Answers true to stop the check.
using PassoSpoglioCruciverba = std::function<bool(std::int64_t n)>;

// Counts the developed columns of the matrix by hits of the numbers marked 1, and the columns
// of each line of the index with 2..6 hits, a row per line as soon as its last column is
// counted. Columns beyond the matrix are not counted; without an index there are no rows.
// Clears the counts first; leaves the run state as it was.
void EseguiSpoglioCruciverba(const Stato& s, const IndiceSistemi& indice, CorsaSpoglioCruciverba& c,
                             const PassoSpoglioCruciverba& passo);

// The board: modo 0 toggles (a drawn or bonus number goes back to 0), 1 marks as drawn unless
// six are drawn, 2 removes the mark; a bonus number taken away by 1 or 2 also clears the bonus
// entry. Numbers outside 1..NumeriGioco change nothing.
void SegnaNumeroSpoglio(Stato& s, std::int32_t n, std::int32_t modo);
// "Rallenta Spoglio:": the wait before each column, in ten-thousandths of a second (0..9999).
void ScegliPausaSpoglio(Stato& s, std::int32_t decimillesimi);
// "< P >": clears the marks (the bonus entry stays) and marks as drawn as many numbers of the
// scheme (StatoNumeri above 0) as there are, at most 6 and at most NumeriSpoglio.
void ColonnaCasualeSchema(Stato& s, Casuale& caso);

// The cells of the line of a row of the per-line table: section 1..8 and line number as the
// index has them (sections 3 and 4 are the two main diagonals, whatever the number).
std::vector<CellaSchema> CelleLineaSpoglio(const StatoCruciverba& c, std::int64_t sezione,
                                           std::int64_t linea);

}  // namespace zef
