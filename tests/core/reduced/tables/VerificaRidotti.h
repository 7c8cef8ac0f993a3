#pragma once
// Checks of built-in reduced-system tables: rows as index lists and the guarantee, exhaustively.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "comune/Scoperti.h"

namespace zef::verifica {

using Maschera = unsigned __int128;  // indices reach 90

// Fields start at characters 1, 3, 5, ...: "1 7 8 9 1011" is 1, 7, 8, 9, 10, 11. A field that is
// not a number gives -1, so a test sees it.
inline std::vector<std::vector<int>> IndiciRighe(const std::vector<std::string>& righe) {
  std::vector<std::vector<int>> r;
  for (const auto& s : righe) {
    std::vector<int> v;
    for (size_t i = 0; i < s.size(); i += 2) {
      std::string campo = s.substr(i, 2);
      while (!campo.empty() && campo.back() == ' ') campo.pop_back();
      if (campo.empty() && i + 2 >= s.size()) break;
      bool ok = !campo.empty();
      int n = 0;
      for (char c : campo) {
        if (c < '0' || c > '9') ok = false;
        n = n * 10 + (c - '0');
      }
      v.push_back(ok ? n : -1);
    }
    r.push_back(std::move(v));
  }
  return r;
}

inline std::vector<Maschera> Maschere(const std::vector<std::vector<int>>& righe) {
  std::vector<Maschera> m;
  for (const auto& r : righe) {
    Maschera x = 0;
    for (int i : r)
      if (i >= 1 && i <= 127) x |= Maschera(1) << i;
    m.push_back(x);
  }
  return m;
}

inline int Conta(Maschera x) {
  return std::popcount(static_cast<std::uint64_t>(x)) +
         std::popcount(static_cast<std::uint64_t>(x >> 64));
}

// Calls f(mask) for every h-subset of 1..n until f returns false.
template <typename F>
bool PerOgniSottoinsieme(int n, int h, F&& f) {
  std::vector<int> c(h);
  for (int i = 0; i < h; ++i) c[i] = i + 1;
  if (h == 0 || h > n) return true;
  while (true) {
    Maschera m = 0;
    for (int x : c) m |= Maschera(1) << x;
    if (!f(m)) return false;
    int i = h - 1;
    while (i >= 0 && c[i] == n - h + i + 1) --i;
    if (i < 0) return true;
    ++c[i];
    for (int j = i + 1; j < h; ++j) c[j] = c[j - 1] + 1;
  }
}

// Every h-subset of 1..n has a row holding at least g of it.
inline bool GaranziaTenuta(const std::vector<std::vector<int>>& righe, int n, int g, int h) {
  if (h <= 0 || h > n) return true;
  return strumenti::Scoperti(righe, n, g, h, 1) == 0;
}

// Every row is the only one covering some h-subset: no row can be dropped.
inline bool OgniRigaNecessaria(const std::vector<std::vector<int>>& righe, int n, int g, int h) {
  if (h <= 0 || h > n) return righe.empty();
  auto per = strumenti::RighePerPosizione(righe, n);
  for (size_t i = 0; i < righe.size(); ++i) {
    // the h-set holds g positions of row i; start from each such choice
    std::vector<int> propri;
    for (int p : righe[i])
      if (p >= 1 && p <= n && std::find(propri.begin(), propri.end(), p) == propri.end())
        propri.push_back(p);
    int k = static_cast<int>(propri.size());
    int inizio = std::max(g, 0);
    if (inizio > k || inizio > h) return false;
    bool necessaria = false;
    std::vector<int> sel(inizio);
    for (int j = 0; j < inizio; ++j) sel[j] = j;
    while (!necessaria) {
      std::vector<int> conta(righe.size(), 0);
      std::vector<char> inBase(n + 2, 0);
      bool ok = true;
      for (int j : sel) {
        int p = propri[j];
        inBase[p] = 1;
        for (int r : per[p])
          if (r != static_cast<int>(i) && ++conta[r] >= g) ok = false;
      }
      if (ok && strumenti::ContaScoperti(per, conta, n, g, h - inizio, 1, static_cast<int>(i),
                                         inBase, 1) > 0)
        necessaria = true;
      int j = inizio - 1;
      while (j >= 0 && sel[j] == k - inizio + j) --j;
      if (j < 0) break;
      ++sel[j];
      for (int t = j + 1; t < inizio; ++t) sel[t] = sel[t - 1] + 1;
    }
    if (!necessaria) return false;
  }
  return true;
}

}  // namespace zef::verifica
