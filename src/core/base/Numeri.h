#pragma once
// Rounding, number formats with the decimal comma, and money as ten-thousandths.
#include <cstdint>
#include <string>
#include <string_view>

namespace zef {

// Half to even, as the program's whole-number conversions round (2.5 -> 2, 3.5 -> 4).
double ArrotondaPari(double x);
// Out of the int64 range: the nearest end of it; NaN: 0.
std::int64_t InteroPari(double x);

// "###0.00"-style formats: '0' a digit always shown, '#' a digit shown when needed, ',' in the
// integer part asks for "." thousands, '.' the decimal comma. 1234.5 with "#,##0.00" -> "1.234,50".
std::string Formatta(double v, std::string_view formato);

// Money: a fixed-point amount in ten-thousandths of a currency unit.
using Valuta = std::int64_t;
inline constexpr Valuta kUnitaValuta = 10000;
// Plain text of an amount: point as separator, no leading zero, no trailing zeros, no sign for
// non-negative amounts ("12", "7.5", ".75", "0").
std::string TestoValutaSemplice(Valuta v);
// Nearest amount to a number read from text (half to even on the last place).
Valuta ValutaDaNumero(double v);

}  // namespace zef
