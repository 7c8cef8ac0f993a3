#pragma once
// The two letters every window shows for a recovery level: 0 "--", 1..20 a letter and a blank,
// 21..40 the letter doubled. J and K are not in the alphabet of levels.
#include <array>
#include <string>

namespace zef {

inline std::string SiglaLivello(int lv) {
  static constexpr char kLettere[] = "ABCDEFGHILMNOPQRSTUV";
  if (lv == 0) return "--";
  if (lv < 1 || lv > 40) return "";
  const char l = kLettere[(lv - 1) % 20];
  return lv <= 20 ? std::string{l, ' '} : std::string{l, l};
}

// The 41 items of every level box of the condition windows, the item index being the level:
// "----", the letters with a blank before them, then doubled. Four items stand as they always
// have: " T ", " II", " LL" and "TT ".
inline const std::array<std::string, 41>& ElencoLivelli() {
  static const std::array<std::string, 41> elenco = [] {
    std::array<std::string, 41> e;
    e[0] = "----";
    for (int lv = 1; lv <= 40; ++lv) {
      const std::string sigla = SiglaLivello(lv);
      e[static_cast<size_t>(lv)] = lv <= 20 ? " " + sigla.substr(0, 1) : sigla;
    }
    e[18] = " T ";
    e[29] = " II";
    e[30] = " LL";
    e[38] = "TT ";
    return e;
  }();
  return elenco;
}

}  // namespace zef
