#include "core/retailer/bank/SpoglioBanco.h"

#include <algorithm>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/retailer/bank/GeneraBanco.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The numeric value of a short field as the old files were read: blanks ignored, digits up to
// the first other character; nullopt for a negative value.
std::optional<int> Valore(const std::string& campo) {
  std::string t;
  for (char c : campo)
    if (c != ' ' && c != '\t') t += c;
  if (!t.empty() && t[0] == '-') return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::int64_t Binomiale(std::int64_t n, int k) {
  if (k < 0 || n < k) return 0;
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

struct Conteggio {
  std::array<std::int64_t, 7> punti{};
  std::int64_t cinquePiu = 0, colonne = 0;
};

}  // namespace

GruppoBanco GruppoDelTipo(const std::string& tipo) {
  static const char* const ridotti[] = {"Ridotto Garanzia 5",
                                        "Ridotto Garanzia 4",
                                        "Ridotto Garanzia 3",
                                        "Ridotto Gar. di 1 '5' con 6 N°",
                                        "Ridotto Gar. di 1 '4' con 6 N°",
                                        "Ridotto Gar. di 1 '3' con 6 N°"};
  static const char* const ortogonali[] = {
      "Ortogonale Garanzia 5",          "Ortogonale Garanzia 4",
      "Ortogonale Garanzia 3",          "Ridotto Gar. di 1 '5' con 5 N°",
      "Ridotto Gar. di 1 '4' con 4 N°", "Ridotto Gar. di 1 '3' con 3 N°"};
  if (tipo == "Integrale") return {1, "Integrale"};
  if (tipo == "Singole Schedine") return {2, "Singole Schedine"};
  for (const char* t : ridotti)
    if (tipo == t) return {3, "Ridotto"};
  for (const char* t : ortogonali)
    if (tipo == t) return {4, "Ortogonale"};
  return {0, tipo};
}

EsitoSpoglioBanco SpoglioRegistro(const std::vector<std::string>& righe,
                                  const std::array<std::int32_t, 91>& estratti, std::int32_t bonus,
                                  const std::function<bool()>& fermare) {
  EsitoSpoglioBanco e;
  std::array<std::array<std::int64_t, 5>, 5> gruppi{};  // 6, 5+, 5, 4, 3 per group
  std::optional<RigaSpoglioBanco> corrente;
  int gruppo = 0;
  bool integrale = false;
  Conteggio c;
  auto Drawn = [&](int n) {
    return n >= 1 && n <= 90 && estratti[static_cast<std::size_t>(n)] == 1;
  };
  auto Chiudi = [&] {
    if (!corrente) return;
    corrente->combinazioni = c.colonne;
    corrente->punti = c.punti;
    corrente->punti5Piu = c.cinquePiu;
    if (gruppo >= 1 && gruppo <= 4) {
      auto& g = gruppi[static_cast<std::size_t>(gruppo)];
      g[0] += c.punti[6];
      g[1] += c.cinquePiu;
      g[2] += c.punti[5];
      g[3] += c.punti[4];
      g[4] += c.punti[3];
      e.totali[static_cast<std::size_t>(gruppo)] = g;
    }
    e.righe.push_back(std::move(*corrente));
    corrente.reset();
  };
  // Scores one column line; false on a number outside 0..90.
  auto Colonna = [&](const std::string& riga) {
    std::vector<int> numeri;
    if (riga.size() < 20) {
      for (std::size_t p = 0; p < 18; p += 3) {
        auto v = Valore(p < riga.size() ? riga.substr(p, 2) : std::string());
        if (!v || *v > 90) return false;
        numeri.push_back(*v);
      }
    } else {
      for (std::size_t i = 0; i < riga.size();) {
        if (riga[i] >= '1' && riga[i] <= '9') {
          auto v = Valore(riga.substr(i, 2));
          if (!v || *v > 90) return false;
          numeri.push_back(*v);
          i += 2;
        } else {
          ++i;
        }
      }
    }
    if (riga.size() >= 20 && numeri.size() >= 7) {
      std::sort(numeri.begin(), numeri.end());
      numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
      const auto n = static_cast<std::int64_t>(numeri.size());
      std::int64_t d = 0;
      for (int x : numeri) d += Drawn(x);
      // Every combination of the line scored at once by counting.
      for (int k = 0; k <= 6; ++k)
        c.punti[static_cast<std::size_t>(k)] += Binomiale(d, k) * Binomiale(n - d, 6 - k);
      c.colonne += Binomiale(n, 6);
      if (bonus > 0 && std::find(numeri.begin(), numeri.end(), bonus) != numeri.end())
        c.cinquePiu += Drawn(bonus) ? Binomiale(d - 1, 4) * (n - d) : Binomiale(d, 5);
      if (integrale && corrente) corrente->numeri = n;
      return true;
    }
    int punti = 0;
    bool conBonus = false;
    for (int x : numeri) {
      punti += Drawn(x);
      conBonus = conBonus || (x != 0 && x == bonus);
    }
    ++c.punti[static_cast<std::size_t>(punti)];
    ++c.colonne;
    if (bonus > 0 && conBonus && punti == 5) ++c.cinquePiu;
    return true;
  };

  std::size_t i = 0;
  auto Prossima = [&]() -> std::string { return i < righe.size() ? righe[i++] : std::string(); };
  while (i < righe.size()) {
    const std::string riga = SenzaBordi(righe[i++]);
    if (riga == "***") {
      Chiudi();
      c = Conteggio{};
      RigaSpoglioBanco r;
      Prossima();  // forecast line
      const std::string tipo = SenzaBordi(Prossima());
      Prossima();  // cost
      r.data = Prossima();
      r.ora = Prossima();
      LettoreTesto v;
      v.DaTesto(Prossima());
      std::array<std::int64_t, 9> valori{};
      for (auto& x : valori) x = v.FineFile() ? 0 : v.LeggiIntero().value_or(0);
      const GruppoBanco g = GruppoDelTipo(tipo);
      gruppo = g.riga;
      integrale = tipo == "Integrale";
      r.etichetta = g.etichetta;
      r.numeri = tipo == "Singole Schedine" || integrale ? 0 : valori[0];
      r.garanziaFisse =
          std::to_string(valori[3] == 0 ? 6 : valori[3]) + "       " + std::to_string(valori[2]);
      r.nome = "N" + std::to_string(valori[5]);
      corrente = std::move(r);
      continue;
    }
    if (!corrente) continue;  // lines before the first block
    if (!Colonna(riga)) return e;
    if (fermare && fermare()) {
      e.fermato = true;
      return e;
    }
  }
  Chiudi();
  for (int g = 1; g <= 4; ++g)
    for (int k = 0; k < 5; ++k)
      e.totali[5][static_cast<std::size_t>(k)] +=
          e.totali[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
  e.letto = true;
  return e;
}

EsitoSpoglioBanco SpoglioConcorso(Stato& s, std::int32_t concorso,
                                  const std::array<std::int32_t, 91>& estratti, std::int32_t bonus,
                                  const std::function<bool()>& fermare) {
  auto f = LeggiFileBlocchi(s, FileConcorso(concorso));
  if (!f) return {};
  std::vector<std::string> righe = f->prima;
  for (const auto& b : f->blocchi) righe.insert(righe.end(), b.begin(), b.end());
  return SpoglioRegistro(righe, estratti, bonus, fermare);
}

std::int64_t CentesimiDaCosto(const std::string& costo) {
  if (costo.empty() || costo[0] < '0' || costo[0] > '9') return 0;
  std::int64_t interi = 0, decimali = 0;
  int cifreDecimali = -1;
  for (char c : costo) {
    if (c == '.') continue;
    if (c == ',') {
      if (cifreDecimali >= 0) break;
      cifreDecimali = 0;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (cifreDecimali < 0) {
      if (interi > 100'000'000'000LL) break;
      interi = interi * 10 + (c - '0');
    } else if (cifreDecimali < 2) {
      decimali = decimali * 10 + (c - '0');
      ++cifreDecimali;
    }
  }
  if (cifreDecimali == 1) decimali *= 10;
  return interi * 100 + decimali;
}

std::string TestoEuro(std::int64_t centesimi) {
  const bool negativo = centesimi < 0;
  const std::uint64_t v =
      negativo ? 0 - static_cast<std::uint64_t>(centesimi) : static_cast<std::uint64_t>(centesimi);
  std::string d = std::to_string(v % 100);
  if (d.size() < 2) d = "0" + d;
  return (negativo ? "-" : "") + std::to_string(v / 100) + "," + d;
}

RiepilogoRegistro ContaRegistro(Stato& s, std::int32_t concorso) {
  RiepilogoRegistro r;
  auto f = LeggiFileBlocchi(s, FileConcorso(concorso));
  if (!f) return r;
  for (const auto& b : f->blocchi) {
    if (b.size() < 3) continue;
    const GruppoBanco g = GruppoDelTipo(SenzaBordi(b[2]));
    if (g.riga < 1 || g.riga > 4) continue;
    const auto k = static_cast<std::size_t>(g.riga);
    ++r.sistemi[k];
    r.centesimi[k] += b.size() > 3 ? CentesimiDaCosto(b[3]) : 0;
  }
  for (std::size_t k = 1; k <= 4; ++k) {
    r.sistemi[5] += r.sistemi[k];
    r.centesimi[5] += r.centesimi[k];
  }
  return r;
}

}  // namespace zef
