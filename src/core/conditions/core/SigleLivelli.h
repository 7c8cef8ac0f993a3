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

// The 41 items of a level list, position n standing for level n; the blanks are part of them.
inline constexpr std::array<const char*, 41> ElencoLivelli = {
    "----", " A", " B", " C", " D", " E", " F", " G", " H", " I", " L", " M", " N", " O",
    " P",   " Q", " R", " S", " T ", " U", " V", "AA", "BB", "CC", "DD", "EE", "FF", "GG",
    "HH",   " II", " LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT ", "UU", "VV"};

}  // namespace zef
