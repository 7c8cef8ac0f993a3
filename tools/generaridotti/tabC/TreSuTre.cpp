// Five-number rows with every three positions together: 3 out of 3, for 6 to 26 positions.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

const std::map<int, int> kRighe = {{6, 4},    {7, 5},    {8, 8},    {9, 12},   {10, 17},  {11, 20},  {12, 29},
                                   {13, 34},  {14, 43},  {15, 56},  {16, 65},  {17, 68},  {18, 94},  {19, 108},
                                   {20, 133}, {21, 151}, {22, 172}, {23, 187}, {24, 231}, {25, 257}, {26, 260}};

// Each starting row followed by its images under p -> p + 1 on a cycle of `ciclo` positions.
Righe Giri(const std::vector<const char*>& inizi, int ciclo, int giri) {
  Righe out;
  for (const char* s : inizi) {
    Riga r = LeggiRiga(s);
    for (int k = 0; k < giri; ++k) {
      Riga x;
      for (int p : r) x.push_back(p <= ciclo ? (p - 1 + k) % ciclo + 1 : p);
      out.push_back(Ordinata(x));
    }
  }
  return out;
}

// Rows 1 to 132 of the table for 23: six base rows turned through the cycle 1..22.
Righe Passo1() {
  return Giri({"2 3 5 8 10", "2 7 8 1112", "2 6 8 9 15", "2 4 6 1016", "2 7 141516", "2 5 9 1417"}, 22, 22);
}

Righe Tabella23() {
  Righe out = Passo1();
  for (int d = 1; d <= 5; ++d) {
    Riga base = {2, 2 + d, 13, 13 + d, 23};
    for (int s = 0; s < 11; ++s) {
      Riga x;
      for (int p : base) x.push_back(p == 23 ? 23 : (p - 1 + s) % 22 + 1);
      out.push_back(Ordinata(x));
    }
  }
  return out;
}

Righe Tabella26() {
  const int ciclo[] = {1, 16, 11, 9, 3, 23, 12, 10, 24, 13, 4, 17, 5, 2, 22, 18, 20, 8, 15, 26, 19, 14, 25, 7, 21, 6};
  std::vector<int> dopo(27);
  for (int i = 0; i < 26; ++i) dopo[ciclo[i]] = ciclo[(i + 1) % 26];
  Righe out;
  for (const char* s : {"1 7 111623", "1 2 9 1316", "1 5 121617", "1 8 101624", "1 15162122", "1 3 111314",
                        "1 2 111215", "1 4 111825", "1 8 111722", "1 4 9 1015"}) {
    Riga r = LeggiRiga(s);
    for (int k = 0; k < 26; ++k) {
      out.push_back(Ordinata(r));
      for (int& p : r) p = dopo[p];
    }
  }
  return out;
}

std::vector<std::vector<int>> TerneScoperte(const Righe& fisse, int n) {
  std::set<std::vector<int>> coperte;
  for (const Riga& r : fisse)
    for (size_t a = 0; a < r.size(); ++a)
      for (size_t b = a + 1; b < r.size(); ++b)
        for (size_t c = b + 1; c < r.size(); ++c) coperte.insert({r[a], r[b], r[c]});
  std::vector<std::vector<int>> out;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      for (int c = b + 1; c <= n; ++c)
        if (!coperte.count({a, b, c})) out.push_back({a, b, c});
  return out;
}

// The table for 25 from the one for 26: three rows left out, 26 replaced in the rest.
Righe Tabella25() {
  Righe t26 = Tabella26();
  const Righe via = LeggiRighe({"6 7 121516", "2 4 132324", "3 10121921"});
  std::vector<std::vector<int>> perse;  // triples of the rows left out
  for (const Riga& r : via)
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b)
        for (int c = b + 1; c < 5; ++c) perse.push_back({r[a], r[b], r[c]});
  Righe senza, con;
  for (const Riga& r : t26) {
    if (std::find(via.begin(), via.end(), r) != via.end()) continue;
    (r.back() == 26 ? con : senza).push_back(r);
  }
  // each triple left uncovered needs a row with 26 that holds two of it and takes the third
  std::vector<int> scelta(con.size(), 0);
  auto ha = [](const Riga& r, int p) { return std::find(r.begin(), r.end(), p) != r.end(); };
  auto coperta = [&](const std::vector<int>& tr) {
    for (size_t i = 0; i < con.size(); ++i)
      if (scelta[i] && ha(tr, scelta[i])) {
        int dentro = 0;
        for (int p : tr) dentro += (p == scelta[i] || ha(con[i], p)) ? 1 : 0;
        if (dentro == 3) return true;
      }
    return false;
  };
  std::function<bool(size_t)> prova = [&](size_t t) -> bool {
    while (t < perse.size() && coperta(perse[t])) ++t;
    if (t == perse.size()) return true;
    const auto& tr = perse[t];
    for (size_t i = 0; i < con.size(); ++i) {
      if (scelta[i]) continue;
      for (int j = 0; j < 3; ++j) {
        int x = tr[j], y = tr[(j + 1) % 3], z = tr[(j + 2) % 3];
        if (ha(con[i], y) && ha(con[i], z) && !ha(con[i], x)) {
          scelta[i] = x;
          if (prova(t + 1)) return true;
          scelta[i] = 0;
        }
      }
    }
    return false;
  };
  if (!prova(0)) return {};
  Righe out = senza;
  for (size_t i = 0; i < con.size(); ++i) {
    Riga nuova = con[i];
    int x = scelta[i];
    if (!x)  // any position the row lacks
      for (x = 1; std::count(nuova.begin(), nuova.end(), x); ++x) {
      }
    nuova.back() = x;
    out.push_back(Ordinata(nuova));
  }
  return out;
}

Righe Cerca(int n, const Righe& fisse, long passi) {
  Ricerca q;
  q.n = n, q.k = 5, q.g = 3, q.h = 3, q.b = kRighe.at(n);
  q.fisse = fisse;
  if (!fisse.empty()) q.bersagli = TerneScoperte(fisse, n);
  q.seme = 3300 + n;
  q.passiMassimi = passi;
  q.tentativi = 4;
  return CercaCopertura(q);
}

Righe Costruisci(int n) {
  switch (n) {
    case 6:
    case 7:
    case 8:
    case 9:
      return Citata(Codice("O5N%02dF0G33V01", n));
    case 11: {
      const int coppie[5][2] = {{1, 3}, {2, 11}, {4, 8}, {5, 9}, {6, 7}};
      Righe out;
      for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
          out.push_back(Ordinata({10, coppie[a][0], coppie[a][1], coppie[b][0], coppie[b][1]}));
      for (int lato = 1; lato >= 0; --lato)
        for (int j = 0; j < 5; ++j) {
          Riga r;
          for (int i = 0; i < 5; ++i) r.push_back(coppie[i][i == j ? lato : 1 - lato]);
          out.push_back(Ordinata(r));
        }
      OrdinaAscendente(out);
      return out;
    }
    case 17:
      return Giri({"1 2 3 7 14", "1 2 4 1016", "1 2 5 8 9", "1 3 5 1013"}, 17, 17);
    case 18: {
      // S(3,5,17) and 26 rows through 18 whose other four positions hold every two of 1..17
      Righe out = Costruisci(17);
      Ricerca q;
      q.n = 17, q.k = 4, q.g = 2, q.h = 2, q.b = 26, q.seme = 3318, q.passiMassimi = 400000;
      Righe quattro = CercaCopertura(q);
      if (quattro.empty()) return {};
      for (Riga r : quattro) {
        r.push_back(18);
        out.push_back(r);
      }
      OrdinaAscendente(out);
      return out;
    }
    case 20:
      return Giri({"2 6 7 1011", "2 5 6 8 12", "2 4 5 1014", "2 7 121314", "2 4 6 9 15", "2 9 101320",
                   "2 8 111320"},
                  19, 19);
    case 22: {
      Righe r = Cerca(22, Passo1(), 600000);
      OrdinaAscendente(r);
      return r;
    }
    case 23:
      return Tabella23();
    case 24: {
      Righe r = Cerca(24, Passo1(), 1500000);
      OrdinaAscendente(r);
      return r;
    }
    case 25:
      return Tabella25();
    case 26:
      return Tabella26();
    case 15:
      return CercaConImpostazioni(15, 5, 3, 3, 56, 1, 0.2, 20000000);
    case 10:
    case 12:
    case 13:
    case 14:
    case 16:
    case 19: {
      Righe r = Cerca(n, {}, 1500000);
      OrdinaAscendente(r);
      return r;
    }
    default:
      return {};
  }
}

}  // namespace

const Righe& Terne(int n) {
  static std::map<int, Righe> cache;
  auto it = cache.find(n);
  if (it == cache.end()) it = cache.emplace(n, kRighe.count(n) ? Costruisci(n) : Righe{}).first;
  return it->second;
}

int RigheTerne(int n) { return kRighe.count(n) ? kRighe.at(n) : 0; }

namespace {

void Genera(std::vector<TabellaGenerata>& uscita) {
  for (auto [n, righe] : kRighe) {
    const Righe& r = Terne(n);
    std::string codice = Codice("O5N%02dF0G33V01", n);
    if (r.empty()) {
      std::fprintf(stderr, "tabC: %s non trovata\n", codice.c_str());
      continue;
    }
    Aggiungi(uscita, codice, r, {n, {{n, 3, 3}}, righe});
  }
}

const bool registrata = RegistraFamiglia("tabC-cinque-3su3", &Genera);

}  // namespace
}  // namespace tabc
