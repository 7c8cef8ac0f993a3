#pragma once
// Rows of positions of a built-in reduced system turned into columns of forecast numbers.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zef {

struct Stato;

// Gives every position of the rows a played number, one to one: positions 1..F the fixed
// numbers in ascending order, a position equal to a played number that number, the rest the
// remaining numbers in ascending order by first appearance. Each row must hold six positions
// (0 marks an empty place). nullopt when a place stays without a number; rows come back ascending.
std::optional<std::vector<std::array<std::uint8_t, 6>>> AssegnaNumeriPosizioni(
    const Stato& s, const std::vector<std::array<int, 6>>& righe);
// The same over a forecast of its own covering the numbers 1..ultimo (the bank window's reach 90).
std::optional<std::vector<std::array<std::uint8_t, 6>>> AssegnaNumeriPosizioni(
    const std::array<std::uint8_t, 91>& stati, int ultimo,
    const std::vector<std::array<int, 6>>& righe);

// Rows 1..count of the position matrix s.ridotti.ColonneLavoro become columns of six numbers,
// ascending, in cells 1..6. A table of one row is the fixed numbers, then the numbers in play.
// When a row does not convert, the "Ridotto manomesso:" message is shown, the matrix is left as it
// was and the result is false: the caller then has no table.
bool ConvertiRidottoInColonne(Stato& s, std::int32_t conteggio);
// The same on a forecast of another system (the reduced-systems window's own).
bool ConvertiRidottoInColonne(Stato& s, std::int32_t conteggio,
                              const std::array<std::uint8_t, 91>& pronostico);

}  // namespace zef
