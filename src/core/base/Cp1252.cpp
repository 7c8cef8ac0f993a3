/*
 * Converts text between Windows-1252 and UTF-8 and decides which of the two a byte string holds.
 * Both directions share one table for bytes 0x80..0x9F, so any byte string turned into UTF-8 comes
 * back unchanged. Towards Windows-1252, malformed input and characters without a byte become '?'
 * instead of failing.
 */
#include "core/base/Cp1252.h"

#include <cstdint>

namespace zef {
namespace {

// 0x80..0x9F: the only range where Windows-1252 differs from Latin-1 (0 = undefined).
constexpr char32_t kAlti[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8DaCp1252(std::string_view byte) {
  std::string s;
  s.reserve(byte.size());
  for (unsigned char b : byte) {
    if (b < 0x80) {
      s += static_cast<char>(b);
    } else if (b < 0xA0) {
      char32_t c = kAlti[b - 0x80];
      // An undefined byte keeps its own value as the code point: 0x81 becomes U+0081, written C2
      // 81.
      AggiungiUtf8(s, c ? c : char32_t(b));
    } else {
      AggiungiUtf8(s, b);
    }
  }
  return s;
}

std::string Cp1252DaUtf8(std::string_view u) {
  std::string s;
  s.reserve(u.size());
  size_t i = 0;
  while (i < u.size()) {
    unsigned char b = static_cast<unsigned char>(u[i]);
    char32_t c;
    int n;
    if (b < 0x80) {
      c = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      n = 4;
    } else {
      s += '?';
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives one '?' for all its remaining bytes.
    if (i + n > u.size()) {
      s += '?';
      break;
    }
    bool valido = true;
    for (int k = 1; k < n; ++k) {
      unsigned char t = static_cast<unsigned char>(u[i + k]);
      if ((t & 0xC0) != 0x80) valido = false;
      c = (c << 6) | (t & 0x3F);
    }
    // After a bad continuation only the lead byte is skipped, so the bytes behind it are read
    // afresh: C3 41 gives "?A".
    i += valido ? n : 1;
    if (!valido) {
      s += '?';
      continue;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      s += static_cast<char>(c);
      continue;
    }
    char out = '?';
    if (c >= 0x80 && c < 0xA0 && kAlti[c - 0x80] == 0)
      out = static_cast<char>(c);  // undefined bytes go back as they came
    // The table's zeros cannot match here, since c = 0 was already handled as ASCII. U+20AC
    // matches entry 0 and gives byte 0x80.
    for (int k = 0; k < 32; ++k)
      if (kAlti[k] == c) out = static_cast<char>(0x80 + k);
    s += out;
  }
  return s;
}

bool Utf8Valido(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    // The lead byte's high bits give the length: C3 >> 5 is 6, so two bytes. A continuation byte
    // in lead position gives 0 and fails.
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > t.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

std::string NomeLeggibile(std::string_view byte) {
  // A lone E8 announces three bytes, fails the check and is converted as Windows-1252 to "è";
  // plain ASCII passes unchanged.
  return Utf8Valido(byte) ? std::string(byte) : Utf8DaCp1252(byte);
}

}  // namespace zef
