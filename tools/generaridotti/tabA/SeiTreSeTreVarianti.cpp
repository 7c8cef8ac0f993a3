// Variants of the 3 if 3 tables that designs give: for 10 positions the
// complements of a Steiner quadruple system S(3,4,10), for 12 the Hadamard
// 3-(12,6,2) design, whose blocks come in complementary pairs.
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
        for (c = b + 1; c <= 10 && !libera; ++c) libera = !coperta[static_cast<size_t>(indice(a, b, c))];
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

void GeneraSeiTreSeTreVarianti(std::vector<TabellaGenerata>& uscita) {
  uscita.push_back(Tabella("O6N10F0G33V05", Stringhe(Tabella10V05(), false)));
  uscita.push_back(Tabella("O6N12F0G33V02", Stringhe(Tabella12V02(), false)));
}

const bool registrata = RegistraFamiglia("sei-3se3-varianti", &GeneraSeiTreSeTreVarianti);

}  // namespace
