// Shared helpers of the tabA table families: rows as index lists, their
// two-character-field strings, orders, maps and the greedy packings that
// several tables are defined by.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../Registro.h"

namespace tabA {

using Riga = std::vector<int>;
using Righe = std::vector<Riga>;

// One index per 2-character field, left-aligned; `chiusura` keeps the blank
// after a one-digit last index (12 characters instead of 11).
inline std::string StringaRiga(const Riga& r, bool chiusura) {
  std::string s;
  for (int x : r) {
    if (x < 1 || x > 99) throw std::logic_error("indice fuori campo");
    if (x < 10) {
      s += static_cast<char>('0' + x);
      s += ' ';
    } else {
      s += static_cast<char>('0' + x / 10);
      s += static_cast<char>('0' + x % 10);
    }
  }
  if (!chiusura && !s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline std::vector<std::string> Stringhe(const Righe& righe, bool chiusura) {
  std::vector<std::string> out;
  out.reserve(righe.size());
  for (const Riga& r : righe) out.push_back(StringaRiga(r, chiusura));
  return out;
}

inline Riga Ordinata(Riga r) {
  std::sort(r.begin(), r.end());
  return r;
}

inline void OrdinaLessico(Righe& righe) { std::sort(righe.begin(), righe.end()); }

// Ascending by the last index, then the one before it, and so on.
inline void OrdinaColessico(Righe& righe) {
  std::sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
  });
}

// mappa[k - 1] is what index k becomes; each image row is re-sorted.
inline Righe Immagine(const Righe& righe, const std::vector<int>& mappa) {
  Righe out;
  for (const Riga& r : righe) {
    Riga n;
    for (int x : r) n.push_back(mappa.at(static_cast<size_t>(x - 1)));
    out.push_back(Ordinata(n));
  }
  return out;
}

inline Righe Aggiungi(const Righe& righe, int a) {
  Righe out = righe;
  for (Riga& r : out)
    for (int& x : r) x += a;
  return out;
}

inline void Accoda(Righe& a, const Righe& b) { a.insert(a.end(), b.begin(), b.end()); }

inline Righe SenzaDoppioni(const Righe& righe) {
  Righe out;
  for (const Riga& r : righe)
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  return out;
}

inline int Comuni(const Riga& a, const Riga& b) {
  int c = 0;
  for (int x : a)
    for (int y : b) c += (x == y);
  return c;
}

// Moves `riga` to stand directly before `prima`.
inline void MettiPrima(Righe& righe, const Riga& riga, const Riga& prima) {
  auto da = std::find(righe.begin(), righe.end(), riga);
  if (da == righe.end()) throw std::logic_error("riga da spostare assente");
  Riga r = *da;
  righe.erase(da);
  auto a = std::find(righe.begin(), righe.end(), prima);
  if (a == righe.end()) throw std::logic_error("riga di riferimento assente");
  righe.insert(a, r);
}

// Moves `riga` to stand directly after `dopo`.
inline void MettiDopo(Righe& righe, const Riga& riga, const Riga& dopo) {
  auto da = std::find(righe.begin(), righe.end(), riga);
  if (da == righe.end()) throw std::logic_error("riga da spostare assente");
  Riga r = *da;
  righe.erase(da);
  auto a = std::find(righe.begin(), righe.end(), dopo);
  if (a == righe.end()) throw std::logic_error("riga di riferimento assente");
  righe.insert(a + 1, r);
}

// Every k-subset of first..first+v-1 in lexicographic order, kept when it
// shares at most `massimo` members with every subset kept before it.
inline Righe ImpaccamentoGoloso(int first, int v, int k, int massimo) {
  Righe prese;
  std::vector<uint64_t> maschere;
  std::vector<int> c(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) c[static_cast<size_t>(i)] = i;
  while (true) {
    uint64_t m = 0;
    for (int x : c) m |= uint64_t{1} << x;
    bool ok = true;
    for (uint64_t p : maschere)
      if (__builtin_popcountll(p & m) > massimo) {
        ok = false;
        break;
      }
    if (ok) {
      maschere.push_back(m);
      Riga r;
      for (int x : c) r.push_back(first + x);
      prese.push_back(r);
    }
    int i = k - 1;
    while (i >= 0 && c[static_cast<size_t>(i)] == v - k + i) --i;
    if (i < 0) break;
    ++c[static_cast<size_t>(i)];
    for (int j = i + 1; j < k; ++j) c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
  }
  return prese;
}

// Rows from written lists "1 2 3 4 5 6; 1 2 3 4 7 8; ...".
inline Righe Elenco(const char* testo) {
  Righe out;
  Riga r;
  int numero = -1;
  for (const char* p = testo;; ++p) {
    char ch = *p;
    if (ch >= '0' && ch <= '9') {
      numero = (numero < 0 ? 0 : numero * 10) + (ch - '0');
      continue;
    }
    if (numero >= 0) r.push_back(numero);
    numero = -1;
    if (ch == ';' || ch == '\0') {
      if (!r.empty()) out.push_back(r);
      r.clear();
    }
    if (ch == '\0') break;
  }
  return out;
}

// Index lists of row strings: fields of two characters from the first.
inline Righe DaStringhe(const std::vector<std::string>& righe) {
  Righe out;
  for (const std::string& s : righe) {
    Riga r;
    for (size_t i = 0; i < s.size(); i += 2) {
      int v = 0;
      for (size_t j = i; j < i + 2 && j < s.size(); ++j)
        if (s[j] >= '0' && s[j] <= '9') v = v * 10 + (s[j] - '0');
      if (v > 0) r.push_back(v);
    }
    out.push_back(r);
  }
  return out;
}

// The written tables of the 3 if 3 and 3 if 4 families, for the tables that
// are put together from them.
const std::vector<TabellaGenerata>& TreSeTreScritte();
const std::vector<TabellaGenerata>& TreSeQuattroScritte();

inline Righe RigheScritte(const std::vector<TabellaGenerata>& tabelle, const std::string& codice) {
  for (const TabellaGenerata& t : tabelle)
    if (t.codice == codice) return DaStringhe(t.righe);
  throw std::logic_error("tabella scritta assente: " + codice);
}

// The 18-number design of the 3 out of 5 tables on s + 1 .. s + 18: the 15
// unions of two of its six triples, then its 33 words, in that order.
Righe DisegnoDiciottoDa(int s);

// The 2 out of 2 table for v indices (built by rule, written whole or searched).
Righe DueSuDue(int v);
bool DueSuDueCercata(int v, Righe& righe);

// The rows that cover the pairs of a group of v labels 1..v; a row of fewer
// than six is filled up with positions of the other groups.
inline Righe CoperturaGruppo(int v, bool secondaForma) {
  if (v <= 6) {
    Riga r;
    for (int x = 1; x <= v; ++x) r.push_back(x);
    return {r};
  }
  switch (v) {
    case 7:  // Q and p, q, r
      return Elenco("1 2 3 4 5 6; 1 2 3 4 5 7; 5 6 7");
    case 8:  // Q with D and with E, or T with U and D with each
      return secondaForma ? Elenco("1 2 3 4 5 6; 1 2 3 7 8; 4 5 6 7 8")
                          : Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 5 6 7 8");
    case 9:  // three triples, two in each row
      return Elenco("1 2 3 4 5 6; 1 2 3 7 8 9; 4 5 6 7 8 9");
    case 10:  // Q with three pairs, and the three pairs
      return Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 3 4 9 10; 5 6 7 8 9 10");
    case 11:
      return Elenco(
          "2 3 5 11; 1 2 4 5 7 9; 1 3 4 6 8 11; 1 3 4 7 9 10; 2 3 5 6 8 10; 6 7 8 9 10 11");
    case 12:
      return Elenco(
          "1 2 3 5 6 9; 1 3 4 6 7 11; 1 5 6 8 10 12; 2 3 8 9 10 12; 2 4 5 7 9 11; 4 7 8 10 11 12");
    case 13:
      return Elenco(
          "1 2 5 7 9 11; 1 2 8 9 10 13; 1 3 4 6 9 12; 2 3 5 11 12 13; 2 4 5 6 8 11; 3 5 7 8 10 12;"
          "4 6 7 10 11 13");
    case 14: {
      // Seven pairs on the points of a Fano plane, a row for each line.
      Righe righe;
      for (const Riga& l : Elenco("1 2 3; 1 4 5; 1 6 7; 2 4 6; 2 5 7; 3 4 7; 3 5 6")) {
        Riga r;
        for (int p : l) {
          r.push_back(2 * p - 1);
          r.push_back(2 * p);
        }
        righe.push_back(r);
      }
      return righe;
    }
    case 15:
      return Elenco(
          "1 2 3 6 11 14; 1 2 7 10 11 12; 1 4 5 8 9 12; 1 6 12 13 14 15; 2 4 6 9 10 13; 2 5 8 10 "
          "14 15;"
          "3 4 5 7 9 10; 3 8 12 13 14 15; 4 7 9 11 14 15; 5 6 7 8 11 13");
    case 16:
      return Elenco(
          "1 2 8 9 13 15; 1 3 5 6 7 11; 1 4 10 12 14 16; 2 3 4 5 6 11; 2 7 10 12 14 16; 3 5 8 12 "
          "14 15;"
          "3 5 9 10 13 16; 4 7 8 9 13 15; 6 8 10 11 15 16; 6 9 11 12 13 14");
    case 17:
      return Elenco(
          "1 2 3 10 12 13; 1 4 6 7 9 11; 1 5 9 13 14 15; 1 7 8 13 16 17; 2 3 4 7 9 14; 2 3 5 8 11 "
          "15;"
          "2 3 6 9 16 17; 4 5 6 15 16 17; 4 5 7 10 12 15; 4 6 8 11 13 14; 6 8 9 10 12 16;"
          "10 11 12 14 16 17");
    case 18:
      return Elenco(
          "1 2 5 9 13 15; 1 3 4 7 9 17; 1 6 8 9 16 18; 1 9 10 11 12 14; 2 3 4 5 6 16; 2 4 8 10 14 "
          "18;"
          "2 6 7 11 12 17; 3 5 8 11 12 18; 3 6 10 13 14 15; 4 11 12 13 15 16; 5 7 10 14 16 17;"
          "7 8 13 15 17 18");
    default:
      throw std::logic_error("gruppo senza copertura");
  }
}

inline uint64_t Mescola(uint64_t& s) {
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

// The groups take consecutive positions, the short rows the first positions
// of the other groups; then the positions are scattered by a permutation that
// depends on the seed. The groups of one position, last in `dimensioni`, go
// to the positions `soli` and stand in no row.
inline Righe TabellaAGruppi(int n, const std::vector<int>& dimensioni,
                            const std::vector<char>& secondaForma, uint64_t seme,
                            const Riga& soli = {}) {
  std::vector<Riga> gruppi;
  int primo = 1;
  for (int d : dimensioni) {
    Riga g;
    for (int x = 0; x < d; ++x) g.push_back(primo + x);
    gruppi.push_back(g);
    primo += d;
  }
  Righe righe;
  for (size_t i = 0; i < gruppi.size(); ++i) {
    const Riga& g = gruppi[i];
    if (g.size() == 1) continue;
    for (const Riga& locale : CoperturaGruppo(static_cast<int>(g.size()), secondaForma[i])) {
      Riga r;
      for (int x : locale) r.push_back(g[static_cast<size_t>(x - 1)]);
      for (size_t j = 0; r.size() < 6; j = (j + 1) % gruppi.size()) {
        if (j == i || gruppi[j].size() == 1) continue;
        for (int x : gruppi[j])
          if (r.size() < 6 && std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
      }
      righe.push_back(r);
    }
  }
  Riga mappa;
  for (int x = 1; x <= n; ++x)
    if (std::find(soli.begin(), soli.end(), x) == soli.end()) mappa.push_back(x);
  uint64_t s = seme * 0x9E3779B97F4A7C15ull + 7;
  for (size_t x = mappa.size() - 1; x > 0; --x) std::swap(mappa[x], mappa[Mescola(s) % (x + 1)]);
  mappa.insert(mappa.end(), soli.begin(), soli.end());
  righe = Immagine(righe, mappa);
  OrdinaLessico(righe);
  return righe;
}

inline TabellaGenerata Tabella(std::string codice, std::vector<std::string> righe) {
  return TabellaGenerata{std::move(codice), std::move(righe)};
}

// The searches' own generator: its sequences are fixed by the seeds recorded with the tables, so it
// must never change (the program's generator may).
class Casuale {
 public:
  explicit Casuale(uint64_t seme) : s_(seme * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Prossimo() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  int Fino(int n) { return static_cast<int>(Prossimo() % static_cast<uint64_t>(n)); }
  double Unitario() { return static_cast<double>(Prossimo() >> 11) / 9007199254740992.0; }

 private:
  uint64_t s_;
};

}  // namespace tabA
