#pragma once
// The drawn column of the hit check.
#include <array>
#include <cstdint>

namespace zef {

// The drawn column, one mark per number: 0 not drawn, 1 drawn, 2 the bonus number (element 0
// holds the bonus number itself, 0 for none). Only mark 1 scores.
struct DatiSpoglio {
  std::array<std::int32_t, 91> NumeriEstratti{};
  std::uint8_t NumeriSpoglio = 0;  // how many numbers the random column takes, 1..6
  // Seconds the Cruciverba hit check waits before each column; kept between its openings.
  double PausaSpoglioCruciverba = 0;
};

}  // namespace zef
