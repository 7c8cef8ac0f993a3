#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/shell/MescolaColonne.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

std::vector<int> Riempi(Stato& s, int n) {
  s.colonne.Dimensiona(n + 10);
  s.colonne.ColonneInMemoria = n;
  std::vector<int> chiavi;
  for (int r = 1; r <= n; ++r) {
    auto* c = s.colonne.Riga(r);
    for (int p = 0; p < 6; ++p) c[p] = static_cast<std::uint8_t>(1 + ((r >> (p * 3)) & 7) + p * 8);
    chiavi.push_back(r);
  }
  return chiavi;
}

std::vector<std::array<std::uint8_t, 6>> Righe(const Stato& s) {
  std::vector<std::array<std::uint8_t, 6>> v;
  for (int r = 1; r <= s.colonne.ColonneInMemoria; ++r) {
    const std::uint8_t* riga = s.colonne.Riga(r);
    v.push_back({riga[0], riga[1], riga[2], riga[3], riga[4], riga[5]});
  }
  return v;
}

}  // namespace

TEST(MescolaColonne, RipetibileSoloPerSistemiPiccoli) {
  Stato a, b;
  Riempi(a, 20'000);
  Riempi(b, 20'000);
  auto prima = Righe(a);
  MescolaColonne(a);
  MescolaColonne(b);
  auto dopo = Righe(a);
  EXPECT_NE(dopo, prima);
  EXPECT_EQ(dopo, Righe(b));  // same start, same order
  std::sort(dopo.begin(), dopo.end());
  std::sort(prima.begin(), prima.end());
  EXPECT_EQ(dopo, prima);  // only the order of the rows changed

  Stato grande;
  Riempi(grande, 20'001);
  auto intatte = Righe(grande);
  MescolaColonne(grande);
  EXPECT_EQ(Righe(grande), intatte);

  for (int n : {0, 1}) {
    Stato p;
    Riempi(p, n);
    auto r = Righe(p);
    MescolaColonne(p);
    EXPECT_EQ(Righe(p), r) << n;
  }
}

}  // namespace zef
