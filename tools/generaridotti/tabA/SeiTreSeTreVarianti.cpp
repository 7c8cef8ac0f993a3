// Variants of the 3 if 3 tables that designs give: for 10 positions the
// complements of a Steiner quadruple system S(3,4,10), for 12 the Hadamard
// 3-(12,6,2) design, whose blocks come in complementary pairs, for 18 the
// affine plane of order 4 and its hyperovals.
#include <functional>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

Riga Complemento(const Riga& r, int n) {
  Riga c;
  for (int x = 1; x <= n; ++x)
    if (std::find(r.begin(), r.end(), x) == r.end()) c.push_back(x);
  return c;
}

// Every S(3,4,10) that holds `dati` is tried in turn until `accetta` takes the
// table of its complements.
Righe QuadrupleSteiner10(const Righe& dati, const std::function<bool(const Righe&)>& accetta) {
  std::vector<char> coperta(1000, 0);
  auto indice = [](int a, int b, int c) {
    int x[3] = {a, b, c};
    std::sort(x, x + 3);
    return (x[0] * 10 + x[1]) * 10 + x[2];
  };
  auto terne = [&](const Riga& q, char valore, bool prova) {
    for (int i = 0; i < 4; ++i) {
      int t[3], k = 0;
      for (int j = 0; j < 4; ++j)
        if (j != i) t[k++] = q[static_cast<size_t>(j)];
      char& c = coperta[static_cast<size_t>(indice(t[0], t[1], t[2]))];
      if (prova && c) return false;
      if (!prova) c = valore;
    }
    return true;
  };
  Righe blocchi;
  for (const Riga& q : dati) {
    if (!terne(q, 1, true)) throw std::logic_error("S(3,4,10): blocchi dati in conflitto");
    terne(q, 1, false);
    blocchi.push_back(q);
  }
  Righe trovata;
  std::function<bool()> cerca = [&]() -> bool {
    int a = 0, b = 0, c = 0;
    bool libera = false;
    for (a = 1; a <= 10 && !libera; ++a)
      for (b = a + 1; b <= 10 && !libera; ++b)
        for (c = b + 1; c <= 10 && !libera; ++c)
          libera = !coperta[static_cast<size_t>(indice(a, b, c))];
    if (!libera) {
      Righe righe;
      for (const Riga& q : blocchi) righe.push_back(Complemento(q, 10));
      OrdinaLessico(righe);
      if (!accetta(righe)) return false;
      trovata = righe;
      return true;
    }
    --a, --b, --c;  // the loops stepped past the free triple
    for (int d = 1; d <= 10; ++d) {
      if (d == a || d == b || d == c) continue;
      Riga q = Ordinata({a, b, c, d});
      if (!terne(q, 1, true)) continue;
      terne(q, 1, false);
      blocchi.push_back(q);
      if (cerca()) return true;
      blocchi.pop_back();
      terne(q, 0, false);
    }
    return false;
  };
  if (!cerca()) throw std::logic_error("S(3,4,10) non trovato");
  return trovata;
}

Righe Tabella10V05() {
  const Righe inizio = Elenco("1 2 3 4 5 6; 1 2 3 4 8 10; 1 2 3 5 7 10");
  const Riga ultima = {4, 5, 6, 7, 8, 9};
  Righe dati;
  for (const Riga& r : inizio) dati.push_back(Complemento(r, 10));
  dati.push_back(Complemento(ultima, 10));
  return QuadrupleSteiner10(dati, [&](const Righe& righe) {
    return std::equal(inizio.begin(), inizio.end(), righe.begin()) && righe.back() == ultima;
  });
}

// Points infinity and 0..10; blocks infinity with the squares modulo 11 moved
// by i, and their complements. The block of i = 0 becomes 1 to 6.
Righe Tabella12V02() {
  const Riga quadrati = {1, 3, 4, 5, 9};
  Riga mappa(12, 0);  // mappa[0] is infinity, mappa[1 + x] the residue x
  int prossima = 1;
  mappa[0] = prossima++;
  for (int x : quadrati) mappa[static_cast<size_t>(1 + x)] = prossima++;
  for (int x = 0; x < 11; ++x)
    if (!mappa[static_cast<size_t>(1 + x)]) mappa[static_cast<size_t>(1 + x)] = prossima++;
  Righe righe;
  for (int i = 0; i < 11; ++i) {
    Riga b = {mappa[0]};
    for (int q : quadrati) b.push_back(mappa[static_cast<size_t>(1 + (q + i) % 11)]);
    b = Ordinata(b);
    righe.push_back(b);
    righe.push_back(Complemento(b, 12));
  }
  OrdinaLessico(righe);
  return righe;
}

// Positions 1 to 16 are the points of the affine plane over GF(4). Its 48
// six-point sets with no three on a line (the hyperovals that miss the line
// at infinity) hold every other three points exactly twice; each of its 20
// lines, with 17 and 18, stands twice. So every three positions lie in two
// rows and no single row is needed. The labelling puts the lines 1 2 3 16 and
// 13 14 15 16 first and last.
Righe Tabella18V02() {
  static const int per[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
  const Riga etichetta = Elenco("16 12 9 11 8 14 4 3 10 1 13 5 7 6 2 15").front();
  auto punto = [&](int x, int y) { return etichetta[static_cast<size_t>(4 * x + y)]; };
  Righe rette;
  const int direzioni[5][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (const auto& d : direzioni) {
        Riga l;
        for (int t = 0; t < 4; ++t) l.push_back(punto(x ^ per[t][d[0]], y ^ per[t][d[1]]));
        l = Ordinata(l);
        if (std::find(rette.begin(), rette.end(), l) == rette.end()) rette.push_back(l);
      }
  if (rette.size() != 20) throw std::logic_error("piano affine di ordine 4: 20 rette");
  std::vector<char> allineata(17 * 17 * 17, 0);
  for (const Riga& l : rette)
    for (int a : l)
      for (int b : l)
        for (int c : l) allineata[static_cast<size_t>((a * 17 + b) * 17 + c)] = 1;
  Righe righe;
  Riga r(6);
  std::function<void(int, int)> scegli = [&](int k, int da) {
    if (k == 6) {
      righe.push_back(r);
      return;
    }
    for (int p = da; p <= 16; ++p) {
      bool libero = true;
      for (int i = 0; i < k && libero; ++i)
        for (int j = i + 1; j < k && libero; ++j)
          libero = !allineata[static_cast<size_t>(
              (r[static_cast<size_t>(i)] * 17 + r[static_cast<size_t>(j)]) * 17 + p)];
      if (!libero) continue;
      r[static_cast<size_t>(k)] = p;
      scegli(k + 1, p + 1);
    }
  };
  scegli(0, 1);
  if (righe.size() != 48) throw std::logic_error("piano affine di ordine 4: 48 iperovali");
  for (Riga l : rette) {
    l.push_back(17);
    l.push_back(18);
    righe.push_back(l);
    righe.push_back(l);
  }
  OrdinaLessico(righe);
  return righe;
}

void GeneraSeiTreSeTreVarianti(std::vector<TabellaGenerata>& uscita) {
  uscita.push_back(Tabella("O6N10F0G33V05", Stringhe(Tabella10V05(), false)));
  uscita.push_back(Tabella("O6N12F0G33V02", Stringhe(Tabella12V02(), false)));
  uscita.push_back(Tabella("O6N18F0G33V02", Stringhe(Tabella18V02(), false)));
}

const bool registrata = RegistraFamiglia("sei-3se3-varianti", &GeneraSeiTreSeTreVarianti);

}  // namespace
