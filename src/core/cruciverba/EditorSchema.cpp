#include "core/cruciverba/EditorSchema.h"

namespace zef {

namespace {

std::size_t I(int v) { return static_cast<std::size_t>(v); }

int Valore(const StatoCruciverba& c, int r, int k) { return c.CelleCruciverba[I(r)][I(k)]; }

bool Dentro(const StatoCruciverba& c, int r, int k) {
  return r >= 0 && k >= 0 && r < c.RigheCruciverba && k < c.ColonneCruciverba;
}

std::vector<CellaSchema> Striscia(const StatoCruciverba& c, int r, int k, int dr, int dk) {
  std::vector<CellaSchema> s;
  if (!Dentro(c, r, k)) return s;
  if (CellaBlocco(Valore(c, r, k))) {
    r += dr;
    k += dk;
  } else {
    while (Dentro(c, r - dr, k - dk) && !CellaBlocco(Valore(c, r - dr, k - dk))) {
      r -= dr;
      k -= dk;
    }
  }
  for (; Dentro(c, r, k) && !CellaBlocco(Valore(c, r, k)); r += dr, k += dk) s.push_back({r, k});
  return s;
}

}  // namespace

std::vector<std::vector<CellaSchema>> StrisceCella(const StatoCruciverba& c, int r, int k) {
  std::vector<std::vector<CellaSchema>> v;
  v.push_back(Striscia(c, r, k, 0, 1));
  v.push_back(Striscia(c, r, k, 1, 0));
  const bool quadrata = c.RigheCruciverba == c.ColonneCruciverba;
  const int n = c.ColonneCruciverba;
  if (c.DiagonalePrincipale == 1 && quadrata) {
    if (r == k) v.push_back(Striscia(c, r, k, 1, 1));
    if (r + k == n - 1) v.push_back(Striscia(c, r, k, 1, -1));
  }
  if (c.DiagonaleSecondaria == 1) {
    if (!(quadrata && r + k == n - 1)) {
      auto s = Striscia(c, r, k, 1, -1);
      if (s.size() >= 6) v.push_back(std::move(s));
    }
    if (!(quadrata && r == k)) {
      auto s = Striscia(c, r, k, 1, 1);
      if (s.size() >= 6) v.push_back(std::move(s));
    }
  }
  return v;
}

std::array<std::int16_t, 91> NumeriLineeCella(const StatoCruciverba& c, int r, int k) {
  std::array<std::int16_t, 91> m{};
  for (const auto& s : StrisceCella(c, r, k))
    for (const CellaSchema& x : s) {
      const int v = Valore(c, x.riga, x.colonna);
      if (!CellaNumero(v) || NumeroCella(v) > 90) continue;
      m[I(NumeroCella(v))] = static_cast<std::int16_t>(CellaFissa(v) ? 2 : 1);
    }
  return m;
}

bool InserisciNumeroCella(StatoCruciverba& c, int r, int k, int n, bool fisso, int numeriGioco) {
  if (!Dentro(c, r, k) || n < 1 || n > 48 || n > numeriGioco) return false;
  std::int16_t& cella = c.CelleCruciverba[I(r)][I(k)];
  if (CellaBlocco(cella)) return false;
  if (fisso) {
    const int t = 100 + (CellaNumero(cella) ? NumeroCella(cella) : 0);
    for (const auto& s : StrisceCella(c, r, k)) {
      int fisse = 0;
      for (const CellaSchema& x : s) {
        const int v = Valore(c, x.riga, x.colonna);
        if (CellaFissa(v) && v != t) ++fisse;
      }
      if (fisse >= 3) return false;
    }
  }
  const int nuovo = fisso ? n + 100 : n;
  if (cella == nuovo) return false;
  if (NumeriLineeCella(c, r, k)[I(n)] != 0 && !(CellaNumero(cella) && NumeroCella(cella) == n))
    return false;
  cella = static_cast<std::int16_t>(nuovo);
  c.CruciverbaModificato = 1;
  return true;
}

bool BloccaCella(StatoCruciverba& c, int r, int k) {
  if (!Dentro(c, r, k)) return false;
  std::int16_t& cella = c.CelleCruciverba[I(r)][I(k)];
  if (CellaBlocco(cella)) return false;
  cella = static_cast<std::int16_t>(200 + (CellaNumero(cella) ? NumeroCella(cella) : 0));
  c.CruciverbaModificato = 1;
  return true;
}

void SvuotaCella(StatoCruciverba& c, int r, int k) {
  if (!Dentro(c, r, k)) return;
  c.CelleCruciverba[I(r)][I(k)] = 0;
  c.CruciverbaModificato = 1;
}

CellaSchema CellaSeguente(const StatoCruciverba& c, int r, int k) {
  const int totale = c.RigheCruciverba * c.ColonneCruciverba;
  if (totale <= 0) return {r, k};
  int p = r * c.ColonneCruciverba + k;
  for (int passo = 0; passo < totale; ++passo) {
    p = (p + 1) % totale;
    const int rr = p / c.ColonneCruciverba, kk = p % c.ColonneCruciverba;
    if (!CellaBlocco(Valore(c, rr, kk))) return {rr, kk};
  }
  return {r, k};
}

}  // namespace zef
