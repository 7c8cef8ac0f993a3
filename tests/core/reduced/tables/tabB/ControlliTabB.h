#pragma once
// Shared checks of the three- and four-number tables: rows as index lists, how often pairs and
// triples recur, how many rows hold each index.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace zef::tabb {

using Righe = std::vector<std::vector<int>>;

inline const std::vector<std::string>& Stringhe(std::string_view codice) {
  static const std::vector<std::string> vuota;
  const auto* righe = RigheTabellaRidotto(codice);
  if (righe == nullptr) {
    ADD_FAILURE() << "no table " << codice;
    return vuota;
  }
  return *righe;
}

inline Righe Indici(std::string_view codice) { return verifica::IndiciRighe(Stringhe(codice)); }

// Parses "1-2-3, 1-4-5" or "1 2 3 4; 1 5 6 7" (rows as written down) into index lists.
inline Righe Elenco(std::string_view testo) {
  Righe righe(1);
  int numero = -1;
  for (char c : testo) {
    if (c >= '0' && c <= '9') {
      numero = (numero < 0 ? 0 : numero * 10) + (c - '0');
      continue;
    }
    if (numero >= 0) righe.back().push_back(numero);
    numero = -1;
    if ((c == ',' || c == ';') && !righe.back().empty()) righe.emplace_back();
  }
  if (numero >= 0) righe.back().push_back(numero);
  if (righe.back().empty()) righe.pop_back();
  return righe;
}

// The stored form of a row: two characters per index, left-aligned.
inline std::string FormaRiga(const std::vector<int>& riga, bool blankFinale) {
  std::string s;
  for (int x : riga) {
    std::string campo = std::to_string(x);
    if (campo.size() < 2) campo += ' ';
    s += campo;
  }
  if (!blankFinale && !s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline std::map<int, int> RighePerIndice(const Righe& righe) {
  std::map<int, int> conta;
  for (const auto& r : righe)
    for (int x : r) ++conta[x];
  return conta;
}

inline std::map<std::pair<int, int>, int> Coppie(const Righe& righe) {
  std::map<std::pair<int, int>, int> conta;
  for (const auto& r : righe)
    for (size_t i = 0; i < r.size(); ++i)
      for (size_t j = i + 1; j < r.size(); ++j) ++conta[{r[i], r[j]}];
  return conta;
}

inline std::map<std::vector<int>, int> Terne(const Righe& righe) {
  std::map<std::vector<int>, int> conta;
  for (const auto& r : righe)
    for (size_t i = 0; i < r.size(); ++i)
      for (size_t j = i + 1; j < r.size(); ++j)
        for (size_t k = j + 1; k < r.size(); ++k) ++conta[{r[i], r[j], r[k]}];
  return conta;
}

// Pairs found in exactly `volte` rows.
inline std::set<std::pair<int, int>> CoppieIn(const Righe& righe, int volte) {
  std::set<std::pair<int, int>> s;
  for (const auto& [coppia, n] : Coppie(righe))
    if (n == volte) s.insert(coppia);
  return s;
}

// How many pairs of 1..n lie in exactly v rows, for v = 0, 1, 2, ...
inline std::vector<int> ProfiloCoppie(const Righe& righe, int n) {
  auto conta = Coppie(righe);
  std::vector<int> profilo;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b) {
      auto it = conta.find({a, b});
      size_t v = it == conta.end() ? 0 : it->second;
      if (profilo.size() <= v) profilo.resize(v + 1);
      ++profilo[v];
    }
  return profilo;
}

inline bool ContieneCoppia(const std::vector<int>& riga, int a, int b) {
  return std::find(riga.begin(), riga.end(), a) != riga.end() &&
         std::find(riga.begin(), riga.end(), b) != riga.end();
}

// Every two indices of the group share a row.
inline bool GruppoCoperto(const Righe& righe, const std::vector<int>& gruppo) {
  auto conta = Coppie(righe);
  for (size_t i = 0; i < gruppo.size(); ++i)
    for (size_t j = i + 1; j < gruppo.size(); ++j) {
      int a = std::min(gruppo[i], gruppo[j]), b = std::max(gruppo[i], gruppo[j]);
      if (!conta.count({a, b})) return false;
    }
  return true;
}

inline bool DentroGruppo(const std::vector<int>& riga, const std::vector<int>& gruppo) {
  return std::all_of(riga.begin(), riga.end(), [&](int x) {
    return std::find(gruppo.begin(), gruppo.end(), x) != gruppo.end();
  });
}

inline std::vector<int> Intervallo(int da, int a) {
  std::vector<int> v;
  for (int i = da; i <= a; ++i) v.push_back(i);
  return v;
}

// The rest of 1..n.
inline std::vector<int> Complemento(const std::vector<int>& gruppo, int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i)
    if (std::find(gruppo.begin(), gruppo.end(), i) == gruppo.end()) v.push_back(i);
  return v;
}

inline Righe Ordinate(Righe righe) {
  for (auto& r : righe) std::sort(r.begin(), r.end());
  std::sort(righe.begin(), righe.end());
  return righe;
}

inline int RigheComuni(const Righe& a, const Righe& b) {
  std::set<std::vector<int>> sa(a.begin(), a.end());
  int n = 0;
  for (const auto& r : b) n += static_cast<int>(sa.count(r));
  return n;
}

// The two classes that the rows fix: indices that share no row must lie in different classes. True
// when the pairs in no row link all of 1..n into one two-coloured whole whose side with 1 is
// `prima`.
inline bool ClassiUniche(const Righe& righe, int n, std::vector<int> prima) {
  auto conta = Coppie(righe);
  std::vector<int> colore(n + 1, -1);
  std::vector<int> coda = {1};
  colore[1] = 0;
  for (size_t i = 0; i < coda.size(); ++i) {
    int a = coda[i];
    for (int b = 1; b <= n; ++b) {
      if (b == a || conta.count({std::min(a, b), std::max(a, b)})) continue;
      if (colore[b] < 0) {
        colore[b] = 1 - colore[a];
        coda.push_back(b);
      } else if (colore[b] == colore[a]) {
        return false;
      }
    }
  }
  std::vector<int> trovata;
  for (int x = 1; x <= n; ++x) {
    if (colore[x] < 0) return false;
    if (colore[x] == 0) trovata.push_back(x);
  }
  std::sort(prima.begin(), prima.end());
  return trovata == prima;
}

// What the lookup makes of a stored row for F fixed numbers: the labels 1..F, then the row's
// indices raised by F.
inline std::vector<int> ConFisse(const std::vector<int>& riga, int fisse) {
  std::vector<int> v = Intervallo(1, fisse);
  for (int x : riga) v.push_back(x + fisse);
  return v;
}

// Rows holding two or more indices of the group.
inline int RigheDelGruppo(const Righe& righe, const std::vector<int>& gruppo) {
  int n = 0;
  for (const auto& r : righe) {
    int dentro = 0;
    for (int x : r) dentro += std::find(gruppo.begin(), gruppo.end(), x) != gruppo.end();
    n += dentro >= 2;
  }
  return n;
}

inline int Schonheim(int n, int k) {  // least rows of k indices holding every pair of n
  int interno = (n - 1 + k - 2) / (k - 1);
  return (n * interno + k - 1) / k;
}

// Ways (up to `limite`) to split 1..n into at most `massimo` groups whose inner pairs all share a
// row, the groups taken without order; the first split found goes to `prima` when asked.
inline int Suddivisioni(const Righe& righe, int n, int massimo, int limite = 2,
                        std::vector<std::vector<int>>* prima = nullptr) {
  auto conta = Coppie(righe);
  auto insieme = [&](int a, int b) { return conta.count({std::min(a, b), std::max(a, b)}) > 0; };
  std::vector<std::vector<int>> gruppi;
  int trovate = 0;
  auto prova = [&](auto&& self, int x) -> void {
    if (trovate >= limite) return;
    if (x > n) {
      if (trovate++ == 0 && prima != nullptr) *prima = gruppi;
      return;
    }
    // By index: deeper calls add groups and move the vector.
    for (size_t i = 0; i < gruppi.size(); ++i) {
      if (!std::all_of(gruppi[i].begin(), gruppi[i].end(), [&](int y) { return insieme(x, y); }))
        continue;
      gruppi[i].push_back(x);
      self(self, x + 1);
      gruppi[i].pop_back();
    }
    if (static_cast<int>(gruppi.size()) < massimo) {
      gruppi.push_back({x});
      self(self, x + 1);
      gruppi.pop_back();
    }
  };
  prova(prova, 1);
  return trovate;
}

// Groups of a table: every inner pair in a row, the rows lying inside each group counted, the rows
// that lie inside none listed.
inline void ControllaGruppi(const Righe& righe, const std::vector<std::vector<int>>& gruppi,
                            const std::vector<int>& righeDentro, const Righe& miste) {
  std::vector<int> dentro(gruppi.size(), 0);
  Righe fuori;
  for (const auto& r : righe) {
    bool trovato = false;
    for (size_t g = 0; g < gruppi.size(); ++g)
      if (DentroGruppo(r, gruppi[g])) {
        ++dentro[g];
        trovato = true;
      }
    if (!trovato) fuori.push_back(r);
  }
  for (size_t g = 0; g < gruppi.size(); ++g)
    EXPECT_TRUE(GruppoCoperto(righe, gruppi[g])) << "group " << g + 1;
  EXPECT_EQ(dentro, righeDentro);
  EXPECT_EQ(fuori, miste);
}

// The rows lying inside the group.
inline Righe RigheDentro(const Righe& righe, const std::vector<int>& gruppo) {
  Righe v;
  for (const auto& r : righe)
    if (DentroGruppo(r, gruppo)) v.push_back(r);
  return v;
}

// Over every h-subset of 1..n: the fewest and the most rows that hold g or more of it.
inline std::pair<int, int> RigheCheColgono(const Righe& righe, int n, int g, int h) {
  std::vector<unsigned __int128> maschere;
  for (const auto& r : righe) {
    unsigned __int128 m = 0;
    for (int x : r) m |= static_cast<unsigned __int128>(1) << x;
    maschere.push_back(m);
  }
  auto conta = [](unsigned __int128 x) {
    return std::popcount(static_cast<unsigned long long>(x)) +
           std::popcount(static_cast<unsigned long long>(x >> 64));
  };
  int meno = 1 << 30, piu = 0;
  std::vector<int> c = Intervallo(1, h);
  while (true) {
    unsigned __int128 s = 0;
    for (int x : c) s |= static_cast<unsigned __int128>(1) << x;
    int quante = 0;
    for (auto m : maschere) quante += conta(m & s) >= g;
    meno = std::min(meno, quante);
    piu = std::max(piu, quante);
    int i = h - 1;
    while (i >= 0 && c[i] == n - h + i + 1) --i;
    if (i < 0) break;
    ++c[i];
    for (int j = i + 1; j < h; ++j) c[j] = c[j - 1] + 1;
  }
  return {meno, piu};
}

}  // namespace zef::tabb
