// Three-number tables: beside three fixed numbers, every number in play in a
// row ("O6NxxF3G44V01"); and the pair tables ("O3NxxF0G22V01"), every two
// labels in a row with the fewest rows: Steiner triple systems, a Steiner
// system with the new label paired off, or a seeded local search.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Beside three fixed numbers: values 4 to N + 3, rows 1 to n - 1 without a
// common value, the last row the values they leave out completed by values of
// row 1 (the doubled ones).
Righe AccantoATreFisse(int n, const Riga& doppi) {
  const int righe = (n + 2) / 3;
  std::vector<int> liberi;
  for (int v = 4; v <= n + 3; ++v)
    if (std::find(doppi.begin(), doppi.end(), v) == doppi.end()) liberi.push_back(v);
  Riga prima = doppi;
  size_t k = 0;
  while (prima.size() < 3) prima.push_back(liberi[k++]);
  Righe out{Ordinata(prima)};
  for (int r = 1; r < righe - 1; ++r) {
    out.push_back({liberi[k], liberi[k + 1], liberi[k + 2]});
    k += 3;
  }
  if (righe > 1) {
    Riga ultima(liberi.begin() + static_cast<long>(k), liberi.end());
    ultima.insert(ultima.end(), doppi.begin(), doppi.end());
    if (ultima.size() != 3) throw std::logic_error("accanto a tre fisse: ultima riga");
    out.push_back(Ordinata(ultima));
  }
  return out;
}

using Terna = std::array<int, 3>;

// Stinson's hill-climbing, widened to pairs wanted more than once: triples on
// 1..v holding each pair x y exactly `volte(x, y)` times, keeping the given
// blocks; `ammessa` filters the blocks it may add.
template <typename Volte, typename Ammessa>
Righe SistemaDiTerne(int v, const Righe& fisse, uint64_t seme, Volte volte, Ammessa ammessa) {
  int incidenze = 0;
  std::vector<std::vector<int>> voluto(static_cast<size_t>(v) + 1,
                                       std::vector<int>(static_cast<size_t>(v) + 1, 0));
  for (int x = 1; x <= v; ++x)
    for (int y = 1; y <= v; ++y)
      if (x != y) {
        voluto[static_cast<size_t>(x)][static_cast<size_t>(y)] =
            volte(std::min(x, y), std::max(x, y));
        if (x < y) incidenze += voluto[static_cast<size_t>(x)][static_cast<size_t>(y)];
      }
  if (incidenze % 3 != 0) throw std::logic_error("sistema di terne: coppie non divisibili");
  const size_t quante = static_cast<size_t>(incidenze / 3);
  std::vector<std::vector<int>> conta(static_cast<size_t>(v) + 1,
                                      std::vector<int>(static_cast<size_t>(v) + 1, 0));
  std::vector<Terna> blocchi;
  std::vector<char> fisso;
  auto segna = [&](const Terna& t, int d) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (i != j)
          conta[static_cast<size_t>(t[static_cast<size_t>(i)])]
               [static_cast<size_t>(t[static_cast<size_t>(j)])] += d;
  };
  for (const Riga& f : fisse) {
    blocchi.push_back({f[0], f[1], f[2]});
    fisso.push_back(1);
    segna(blocchi.back(), 1);
  }
  auto manca = [&](int x, int y) {
    return conta[static_cast<size_t>(x)][static_cast<size_t>(y)] <
           voluto[static_cast<size_t>(x)][static_cast<size_t>(y)];
  };
  Casuale c(seme);
  for (long passi = 0; blocchi.size() < quante; ++passi) {
    if (passi > 20000000) throw std::logic_error("sistema di terne: nessuna soluzione");
    const int x = 1 + c.Fino(v);
    std::vector<int> vivi;
    for (int y = 1; y <= v; ++y)
      if (y != x && manca(x, y)) vivi.push_back(y);
    if (vivi.size() < 2) continue;
    const int y = vivi[static_cast<size_t>(c.Fino(static_cast<int>(vivi.size())))];
    const int z = vivi[static_cast<size_t>(c.Fino(static_cast<int>(vivi.size())))];
    if (z == y) continue;
    Terna t{x, y, z};
    std::sort(t.begin(), t.end());
    if (!ammessa(t)) continue;
    if (!manca(y, z)) {
      // Give up a block that holds y and z.
      std::vector<size_t> candidati;
      for (size_t i = 0; i < blocchi.size(); ++i) {
        const Terna& o = blocchi[i];
        if (!fisso[i] && std::count(o.begin(), o.end(), y) && std::count(o.begin(), o.end(), z))
          candidati.push_back(i);
      }
      if (candidati.empty()) continue;
      const size_t i = candidati[static_cast<size_t>(c.Fino(static_cast<int>(candidati.size())))];
      segna(blocchi[i], -1);
      blocchi[i] = blocchi.back();
      fisso[i] = fisso.back();
      blocchi.pop_back();
      fisso.pop_back();
    }
    blocchi.push_back(t);
    fisso.push_back(0);
    segna(t, 1);
  }
  Righe out;
  for (const Terna& t : blocchi) out.push_back({t[0], t[1], t[2]});
  OrdinaLessico(out);
  return out;
}

auto kUnaVolta = [](int, int) { return 1; };
auto kOgni = [](const Terna&) { return true; };

Righe SistemaDiTerne(int v, uint64_t seme) { return SistemaDiTerne(v, {}, seme, kUnaVolta, kOgni); }

Righe Coppie(int n) {
  switch (n) {
    case 4:
      return Elenco("1 2 3; 1 2 4; 1 3 4");
    case 5:
      return Elenco("1 2 3; 1 4 5; 2 3 4; 2 3 5");
    case 6:
      return Elenco("2 3 5; 3 4 6; 1 4 5; 2 5 6; 1 3 6; 1 2 4");
    case 7:
      return Elenco("1 2 3; 1 4 5; 1 6 7; 2 4 6; 2 5 7; 3 5 6; 3 4 7");
    case 37: {
      Righe fisse;
      for (int x = 2; x <= 36; x += 2) fisse.push_back({1, x, x + 1});
      Accoda(fisse, Elenco("2 4 25; 2 5 6; 2 7 11; 2 8 23; 27 28 36; 27 31 35; 30 33 37"));
      // Nothing else may start at 27 or above: those three rows end the table.
      return SistemaDiTerne(37, fisse, 37, kUnaVolta, [](const Terna& t) { return t[0] < 27; });
    }
    default:
      break;
  }
  switch (n % 6) {
    case 1:
    case 3:
      return SistemaDiTerne(n, static_cast<uint64_t>(n));
    case 2:
    case 4: {
      // The Steiner system on 1..n-1, then n with the labels paired off.
      Righe righe = SistemaDiTerne(n - 1, static_cast<uint64_t>(n - 1));
      for (int x = 1; x <= n - 1; x += 2) righe.push_back({x, x + 1 <= n - 1 ? x + 1 : 1, n});
      for (size_t k = righe.size() - static_cast<size_t>(n / 2); k < righe.size(); ++k)
        righe[k] = Ordinata(righe[k]);
      return righe;
    }
    case 0:
      // The pairs 1 2, 3 4, ... twice, every other pair once.
      return SistemaDiTerne(
          n, {}, static_cast<uint64_t>(n),
          [](int x, int y) { return x % 2 == 1 && y == x + 1 ? 2 : 1; }, kOgni);
    default:
      // The pair 1 2 three times, every other pair once.
      return SistemaDiTerne(
          n, {}, static_cast<uint64_t>(n), [](int x, int y) { return x == 1 && y == 2 ? 3 : 1; },
          kOgni);
  }
}

void GeneraTreNumeri(std::vector<TabellaGenerata>& uscita) {
  // Values of row 1 that the last row repeats, for each count in play.
  const std::map<int, Riga> doppi = {{4, {5, 7}},   {5, {7}},   {7, {6, 10}},   {8, {7}},
                                     {10, {9, 12}}, {11, {9}},  {13, {13, 16}}, {14, {4}},
                                     {16, {9, 19}}, {17, {10}}, {19, {6, 7}},   {20, {14}},
                                     {22, {9, 21}}};
  for (int n = 4; n <= 22; ++n) {
    Righe righe;
    if (n == 4)
      righe = Elenco("4 5 7; 5 6 7");
    else if (n == 5)
      righe = Elenco("4 6 7; 5 7 8");
    else if (n == 6)
      righe = Elenco("7 8 9; 4 5 6");
    else if (n == 22)
      righe = Elenco("9 20 21; 12 14 17; 6 7 25; 13 16 18; 5 10 24; 11 15 23; 4 19 22; 8 9 21");
    else
      righe = AccantoATreFisse(n, doppi.count(n) ? doppi.at(n) : Riga{});
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF3G44V01", n);
    uscita.push_back(Tabella(codice, Stringhe(righe, false)));
  }
  for (int n = 4; n <= 37; ++n) {
    char codice[16];
    std::snprintf(codice, sizeof codice, "O3N%02dF0G22V01", n);
    uscita.push_back(Tabella(codice, Stringhe(Coppie(n), false)));
  }
}

const bool registrata = RegistraFamiglia("tre-coppie", &GeneraTreNumeri);

}  // namespace
