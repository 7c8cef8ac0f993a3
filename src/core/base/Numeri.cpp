/*
 * Turns doubles and money amounts into whole numbers and text. InteroPari rounds through
 * ArrotondaPari and then clamps, and ValutaDaNumero scales its input and hands it to InteroPari.
 * Formatta and TestoValutaSemplice both build their digits from the magnitude and treat the sign
 * apart.
 */
#include "core/base/Numeri.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zef {

double ArrotondaPari(double x) { return std::nearbyint(x); }  // default FE_TONEAREST: ties to even

std::int64_t InteroPari(double x) {
  // Converting a double outside the int64 range is undefined: damaged files hold such values.
  constexpr double kLimite = 9223372036854775808.0;  // 2^63
  if (x != x) return 0;
  double r = ArrotondaPari(x);
  // The two tests differ because 2^63 is no int64 while -2^63 is one.
  if (r >= kLimite) return INT64_MAX;
  if (r < -kLimite) return INT64_MIN;
  return static_cast<std::int64_t>(r);
}

std::string Formatta(double v, std::string_view formato) {
  size_t punto = formato.find('.');
  std::string_view intera = formato.substr(0, punto);
  int decimali = 0;
  if (punto != std::string_view::npos)
    for (size_t i = punto + 1; i < formato.size(); ++i)
      if (formato[i] == '0' || formato[i] == '#') ++decimali;
  int minCifre = 0;
  bool gruppi = false;
  for (char c : intera) {
    if (c == '0') ++minCifre;
    if (c == ',') gruppi = true;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimali, std::fabs(v));
  std::string s(buf);
  std::string interi = s.substr(0, s.find('.'));
  std::string dec = decimali > 0 ? s.substr(s.find('.') + 1) : "";
  while (interi.size() > 1 && interi[0] == '0') interi.erase(0, 1);
  if (interi == "0" && minCifre == 0) interi.clear();
  while (static_cast<int>(interi.size()) < minCifre) interi.insert(0, "0");
  // Going from the right keeps the positions still to come valid: 1234567 becomes 1234.567, then
  // 1.234.567.
  if (gruppi)
    for (int i = static_cast<int>(interi.size()) - 3; i > 0; i -= 3) interi.insert(i, ".");
  // Judged on the printed digits, so that -0.001 with two decimals gives "0,00" and not "-0,00".
  bool zero = true;
  for (char c : s)
    if (c >= '1' && c <= '9') zero = false;
  std::string r = (v < 0 && !zero) ? "-" : "";
  r += interi;
  if (decimali > 0) r += "," + dec;
  return r;
}

std::string TestoValutaSemplice(Valuta v) {
  std::string segno = v < 0 ? "-" : "";
  // Adding 1 before negating keeps INT64_MIN from overflowing.
  std::uint64_t a =
      v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
  std::uint64_t intero = a / kUnitaValuta, frazione = a % kUnitaValuta;
  std::string r = segno + (intero ? std::to_string(intero) : "");
  if (frazione) {
    char buf[8];
    // The padding keeps the place value: 500 gives "0500", then ".05".
    std::snprintf(buf, sizeof buf, "%04llu", static_cast<unsigned long long>(frazione));
    std::string f(buf);
    while (!f.empty() && f.back() == '0') f.pop_back();
    r += "." + f;
  } else if (!intero) {
    r += "0";
  }
  return r;
}

Valuta ValutaDaNumero(double v) { return InteroPari(v * kUnitaValuta); }

}  // namespace zef
