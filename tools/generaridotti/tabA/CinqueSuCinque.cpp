// Six-number tables with guarantee 5 out of 5 ("O6NxxF0G55V01"): the small
// tables as written, the three-group and five-pair constructions, the
// projective line over the integers modulo 11 and the three-layer table.
#include <set>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

Righe Nove() {
  struct Gruppo {
    Riga coppia;
    int singolo;
  };
  const Gruppo g[3] = {{{1, 4}, 2}, {{5, 6}, 3}, {{7, 8}, 9}};
  Righe righe;
  auto tutto = [&](int i) { return Riga{g[i].coppia[0], g[i].coppia[1], g[i].singolo}; };
  for (int u = 0; u < 3; ++u) {
    const int v = (u + 1) % 3, w = (u + 2) % 3;
    righe.push_back({g[u].coppia[0], g[u].coppia[1], g[w].coppia[0], g[w].coppia[1], g[u].singolo,
                     g[v].singolo});
    Riga r = tutto(u);
    r.insert(r.end(), {g[v].coppia[0], g[v].coppia[1], g[w].singolo});
    righe.push_back(r);
    for (int m : g[w].coppia) {
      Riga a = tutto(u);
      a.insert(a.end(), {g[v].singolo, g[w].singolo, m});
      righe.push_back(a);
      Riga b = tutto(u);
      b.insert(b.end(), {g[v].coppia[0], g[v].coppia[1], m});
      righe.push_back(b);
      for (int mv : g[v].coppia) {
        Riga c = tutto(u);
        c.insert(c.end(), {g[v].singolo, mv, m});
        righe.push_back(c);
      }
    }
  }
  for (Riga& r : righe) r = Ordinata(r);
  OrdinaLessico(righe);
  MettiPrima(righe, {1, 2, 3, 4, 6, 8}, {1, 2, 3, 4, 6, 7});
  MettiPrima(righe, {1, 2, 3, 4, 7, 9}, {1, 2, 3, 4, 7, 8});
  MettiDopo(righe, {1, 2, 4, 5, 6, 7}, {1, 2, 4, 5, 6, 9});
  MettiPrima(righe, {1, 3, 5, 6, 7, 9}, {1, 3, 5, 6, 7, 8});
  return righe;
}

Righe Dieci() {
  const int primo[5] = {1, 2, 4, 7, 10}, secondo[5] = {5, 3, 6, 8, 9};
  Righe righe;
  for (int i = 0; i < 5; ++i) {
    Riga a(primo, primo + 5), b(secondo, secondo + 5);
    a.push_back(secondo[i]);
    b.push_back(primo[i]);
    righe.push_back(Ordinata(a));
    righe.push_back(Ordinata(b));
  }
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      for (int k = j + 1; k < 5; ++k)
        righe.push_back(
            Ordinata({primo[i], secondo[i], primo[j], secondo[j], primo[k], secondo[k]}));
  for (int p = 0; p < 5; ++p) {
    std::vector<int> altre;
    for (int i = 0; i < 5; ++i)
      if (i != p) altre.push_back(i);
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) {
        Riga r{primo[p], secondo[p]};
        for (int k = 0; k < 4; ++k) {
          const int q = altre[static_cast<size_t>(k)];
          r.push_back(k == i || k == j ? primo[q] : secondo[q]);
        }
        righe.push_back(Ordinata(r));
      }
  }
  OrdinaLessico(righe);
  return righe;
}

constexpr int kInfinito = 11;

// The images of {inf, 1, 3, 4, 5, 9} under x -> (a x + b) / (c x + d) modulo
// 11 with a d - b c a nonzero square; symbols 0 to 10 and 11 for infinity.
std::vector<std::set<int>> RettaProiettiva() {
  auto inverso = [](int x) {
    for (int y = 1; y < 11; ++y)
      if (x * y % 11 == 1) return y;
    return 0;
  };
  const std::set<int> quadrati = {1, 3, 4, 5, 9};
  const int base[6] = {kInfinito, 1, 3, 4, 5, 9};
  std::set<std::set<int>> immagini;
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 11; ++b)
      for (int c = 0; c < 11; ++c)
        for (int d = 0; d < 11; ++d) {
          if (!quadrati.count(((a * d - b * c) % 11 + 11) % 11)) continue;
          std::set<int> s;
          for (int x : base) {
            if (x == kInfinito) {
              s.insert(c == 0 ? kInfinito : a * inverso(c) % 11);
              continue;
            }
            int den = (c * x + d) % 11;
            s.insert(den == 0 ? kInfinito : (a * x + b) % 11 * inverso(den) % 11);
          }
          immagini.insert(s);
        }
  if (immagini.size() != 132) throw std::logic_error("retta proiettiva: 132 insiemi");
  return std::vector<std::set<int>>(immagini.begin(), immagini.end());
}

Riga Numeri(const std::set<int>& simboli, const int numero[12]) {
  Riga r;
  for (int s : simboli) r.push_back(numero[s]);
  return Ordinata(r);
}

Righe Dodici() {
  const int numero[12] = {1, 2, 3, 4, 10, 6, 11, 8, 5, 9, 7, 12};
  Righe insieme;
  for (const auto& s : RettaProiettiva()) insieme.push_back(Numeri(s, numero));
  // The written first three rows and last row; the others in lexicographic order.
  const Righe primi = Elenco("1 2 5 7 8 10; 1 3 6 9 10 12; 1 2 5 7 9 11");
  const Riga ultima = {2, 3, 4, 7, 9, 11};
  Righe resto;
  for (const Riga& r : insieme)
    if (r != ultima && std::find(primi.begin(), primi.end(), r) == primi.end()) resto.push_back(r);
  if (resto.size() != 128) throw std::logic_error("O6N12F0G55: righe fissate");
  OrdinaLessico(resto);
  Righe righe = primi;
  Accoda(righe, resto);
  righe.push_back(ultima);
  return righe;
}

Righe Tredici() {
  const int primo[12] = {1, 2, 3, 12, 4, 6, 7, 5, 9, 10, 11, 8};
  const int secondo[11] = {1, 2, 3, 7, 11, 6, 12, 9, 10, 5, 4};
  Righe righe;
  for (const auto& s : RettaProiettiva()) {
    righe.push_back(Numeri(s, primo));
    if (s.count(kInfinito)) {
      Riga r{13};
      for (int x : s)
        if (x != kInfinito) r.push_back(secondo[x]);
      righe.push_back(Ordinata(r));
    }
  }
  for (Riga q : Elenco(
           "1 2 3 5; 1 2 3 11; 1 2 4 6; 1 2 7 10; 1 2 9 12; 1 3 4 12; 1 3 6 10; 1 3 7 9; 1 4 5 10;"
           "1 4 6 7; 1 4 9 11; 1 5 6 9; 1 5 7 11; 1 5 7 12; 1 6 11 12; 1 7 10 11; 1 9 10 12;"
           "2 3 4 10; 2 3 5 11; 2 3 6 9; 2 3 7 12; 2 4 5 12; 2 4 7 9; 2 4 7 11; 2 5 6 7; 2 5 9 10;"
           "2 6 9 11; 2 6 10 12; 2 10 11 12; 3 4 5 6; 3 4 7 11; 3 4 9 10; 3 5 7 10; 3 5 9 12;"
           "3 6 7 12; 3 6 9 11; 3 10 11 12; 4 5 7 9; 4 5 11 12; 4 6 9 12; 4 6 10 11; 4 7 10 12;"
           "5 6 7 11; 5 6 10 12; 5 9 10 11; 6 7 9 10; 7 9 11 12")) {
    q.push_back(8);
    q.push_back(13);
    righe.push_back(Ordinata(q));
  }
  OrdinaLessico(righe);
  MettiPrima(righe, {1, 2, 3, 5, 8, 13}, {1, 2, 3, 5, 8, 9});
  MettiPrima(righe, {1, 2, 3, 6, 7, 13}, {1, 2, 3, 6, 7, 11});
  MettiPrima(righe, {1, 2, 4, 5, 7, 13}, {1, 2, 4, 5, 7, 10});
  MettiPrima(righe, {3, 4, 5, 6, 8, 13}, {3, 4, 5, 6, 8, 12});
  MettiPrima(righe, {3, 5, 7, 8, 10, 13}, {3, 5, 7, 8, 10, 11});
  return righe;
}

void GeneraCinqueSuCinque(std::vector<TabellaGenerata>& uscita) {
  auto aggiungi = [&](const char* codice, const Righe& righe) {
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  };
  aggiungi("O6N07F0G55V01",
           Elenco("1 2 3 4 5 6; 1 2 3 4 5 7; 1 2 3 5 6 7; 1 2 4 5 6 7; 1 3 4 5 6 7; 2 3 4 5 6 7"));
  aggiungi("O6N08F0G55V01",
           Elenco("1 2 3 4 5 6; 1 2 3 4 5 7; 1 2 3 4 5 8; 1 2 3 4 6 7; 1 2 3 4 6 8; 1 2 3 4 7 8;"
                  "1 2 5 6 7 8; 1 3 5 6 7 8; 1 4 5 6 7 8; 2 3 5 6 7 8; 2 4 5 6 7 8; 3 4 5 6 7 8"));
  aggiungi("O6N09F0G55V01", Nove());
  aggiungi("O6N10F0G55V01", Dieci());
  aggiungi("O6N12F0G55V01", Dodici());
  aggiungi("O6N13F0G55V01", Tredici());
}

const bool registrata = RegistraFamiglia("sei-5su5", &GeneraCinqueSuCinque);

}  // namespace
