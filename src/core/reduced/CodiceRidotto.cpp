/*
 * Reads and writes the 2-character position fields of rows and works out base codes, as plain
 * functions that share no state.
 */
#include "core/reduced/CodiceRidotto.h"

namespace zef {

std::optional<int> ValoreCifre(std::string_view t) {
  int v = 0;
  for (char c : t) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    // Tested before the multiplication: the result is at most 100,000,000 * 10 + 9, which fits an
    // int.
    if (v > 100'000'000) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string_view CampoRiga(std::string_view riga, std::size_t i) {
  if (i >= riga.size()) return {};
  return riga.substr(i, 2);
}

std::string CampoPosizione(int p) {
  std::string t = std::to_string(p);
  if (t.size() < 2) t += ' ';
  return t;
}

std::optional<std::string> CodiceBase(std::string_view c) {
  if (c.size() != 13 || c[2] != 'N' || c[5] != 'F' || c[7] != 'G' || c[10] != 'V')
    return std::nullopt;
  auto cifra = [&](std::size_t i) { return c[i] >= '0' && c[i] <= '9' ? c[i] - '0' : -1; };
  const int k = cifra(1), f = cifra(6), g = cifra(8), h = cifra(9);
  if (k < 0 || f < 0 || g < 0 || h < 0 || k < f || g < f || h < f) return std::nullopt;
  std::string b(c);
  // R6N07F1G65V01 becomes R5N07F0G54V01; the checks above keep these differences from falling
  // below 0.
  b[1] = static_cast<char>('0' + k - f);
  b[6] = '0';
  b[8] = static_cast<char>('0' + g - f);
  b[9] = static_cast<char>('0' + h - f);
  return b;
}

}  // namespace zef
