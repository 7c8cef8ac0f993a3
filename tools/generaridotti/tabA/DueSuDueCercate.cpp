// The 2 out of 2 tables that no rule gives: a seeded annealing search for n
// rows of six indices that cover every pair of 1..N. A table enters the data
// only when the search reaches a full cover with exactly the stated count.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Returns an empty list when the search gives up.
Righe CercaCopertura(int v, int righe, uint64_t seme, long passiMassimi) {
  Casuale c(seme);
  std::vector<Riga> b(static_cast<size_t>(righe));
  std::vector<int> conta(static_cast<size_t>(v * v), 0);
  auto coppia = [&](int x, int y) -> int& { return conta[static_cast<size_t>(x * v + y)]; };
  for (Riga& r : b) {
    std::vector<int> p(static_cast<size_t>(v));
    for (int i = 0; i < v; ++i) p[static_cast<size_t>(i)] = i;
    for (int i = 0; i < 6; ++i)
      std::swap(p[static_cast<size_t>(i)], p[static_cast<size_t>(i + c.Fino(v - i))]);
    r.assign(p.begin(), p.begin() + 6);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        if (i != j) ++coppia(r[static_cast<size_t>(i)], r[static_cast<size_t>(j)]);
  }
  int costo = 0;
  for (int x = 0; x < v; ++x)
    for (int y = x + 1; y < v; ++y) costo += coppia(x, y) == 0;
  double t = 0.6;
  for (long passo = 0; costo > 0; ++passo) {
    if (passo > passiMassimi) return {};
    size_t quale = static_cast<size_t>(c.Fino(righe));
    int i = c.Fino(6);
    int nuovo = c.Fino(v);
    if (c.Fino(2) == 0) {
      // Aim at an uncovered pair x y: put y into a row that holds x.
      int x, y;
      do {
        x = c.Fino(v);
        y = c.Fino(v);
      } while (x == y || coppia(x, y) != 0);
      std::vector<size_t> conX;
      for (size_t k = 0; k < b.size(); ++k)
        if (std::find(b[k].begin(), b[k].end(), x) != b[k].end()) conX.push_back(k);
      if (!conX.empty()) {
        quale = conX[static_cast<size_t>(c.Fino(static_cast<int>(conX.size())))];
        do i = c.Fino(6);
        while (b[quale][static_cast<size_t>(i)] == x);
        nuovo = y;
      }
    }
    Riga& r = b[quale];
    const int vecchio = r[static_cast<size_t>(i)];
    if (std::find(r.begin(), r.end(), nuovo) != r.end()) continue;
    int delta = 0;
    for (int j = 0; j < 6; ++j) {
      if (j == i) continue;
      const int y = r[static_cast<size_t>(j)];
      delta += coppia(vecchio, y) == 1;  // would become uncovered
      delta -= coppia(nuovo, y) == 0;    // would become covered
    }
    if (delta <= 0 || c.Unitario() < std::exp(-delta / t)) {
      for (int j = 0; j < 6; ++j) {
        if (j == i) continue;
        const int y = r[static_cast<size_t>(j)];
        --coppia(vecchio, y);
        --coppia(y, vecchio);
        ++coppia(nuovo, y);
        ++coppia(y, nuovo);
      }
      r[static_cast<size_t>(i)] = nuovo;
      costo += delta;
    }
    if (passo % 2000 == 0) t = std::max(0.08, t * 0.999);
  }
  Righe out;
  for (Riga r : b) {
    for (int& x : r) ++x;
    out.push_back(Ordinata(r));
  }
  OrdinaLessico(out);
  if (SenzaDoppioni(out).size() != out.size()) return {};
  return out;
}

// Rows and seed of each searched table; the others of this kind are not
// reached yet (see the notes of the issue).
const std::map<int, std::pair<int, uint64_t>>& Cercate() {
  static const std::map<int, std::pair<int, uint64_t>> c = {
      {19, {15, 1}}, {20, {16, 1}}, {21, {17, 1}}, {23, {21, 1}}, {24, {22, 1}},
      {25, {23, 1}}, {26, {24, 1}}, {29, {30, 1}}, {33, {39, 2}}};
  return c;
}

const Righe& Cercata(int n) {
  static std::map<int, Righe> trovate;
  auto it = trovate.find(n);
  if (it != trovate.end()) return it->second;
  const auto& [quante, seme] = Cercate().at(n);
  Righe r = CercaCopertura(n, quante, static_cast<uint64_t>(n) * 1000 + seme, 6000000);
  if (r.empty()) throw std::logic_error("copertura cercata non trovata");
  return trovate[n] = r;
}

void GeneraDueSuDueCercate(std::vector<TabellaGenerata>& uscita) {
  for (const auto& [n, dati] : Cercate()) {
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", n);
    uscita.push_back(Tabella(codice, Stringhe(Cercata(n), false)));
  }
}

const bool registrata = RegistraFamiglia("sei-2su2-cercate", &GeneraDueSuDueCercate);

}  // namespace

namespace tabA {

bool DueSuDueCercata(int v, Righe& righe) {
  if (!Cercate().count(v)) return false;
  righe = Cercata(v);
  return true;
}

}  // namespace tabA
