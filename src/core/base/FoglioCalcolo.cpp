#include "core/base/FoglioCalcolo.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zef {

namespace {

struct NumeroLetto {
  double valore = 0;
  int decimali = 0;
  bool migliaia = false;
};

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// A number as the reports write it: blanks around, an optional minus, digits grouped by "." in
// threes or not at all, an optional decimal comma with at least one digit after it.
std::optional<NumeroLetto> LeggiNumero(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  NumeroLetto n;
  bool negativo = false;
  if (!t.empty() && t.front() == '-') {
    negativo = true;
    t.remove_prefix(1);
  }
  const std::size_t virgola = t.find(',');
  std::string_view intera = t.substr(0, virgola);
  const std::string_view decimale = virgola == std::string_view::npos ? "" : t.substr(virgola + 1);
  if (intera.empty() || (virgola != std::string_view::npos && decimale.empty()))
    return std::nullopt;
  if (intera.size() > 15 || decimale.size() > 15) return std::nullopt;  // beyond a double's digits
  if (!std::all_of(decimale.begin(), decimale.end(), Cifra)) return std::nullopt;
  std::string cifre;
  n.migliaia = intera.find('.') != std::string_view::npos;
  if (n.migliaia) {
    // "1.234.567": a first group of 1 to 3 digits, then groups of exactly three.
    std::size_t inizio = 0;
    bool primo = true;
    while (inizio <= intera.size()) {
      const std::size_t fine = std::min(intera.find('.', inizio), intera.size());
      const std::string_view gruppo = intera.substr(inizio, fine - inizio);
      if (gruppo.empty() || gruppo.size() > 3 || (!primo && gruppo.size() != 3))
        return std::nullopt;
      cifre += gruppo;
      primo = false;
      inizio = fine + 1;
    }
  } else {
    cifre = intera;
  }
  if (!std::all_of(cifre.begin(), cifre.end(), Cifra)) return std::nullopt;
  // from_chars reads the same whatever the process locale.
  const std::string scritto = decimale.empty() ? cifre : cifre + "." + std::string(decimale);
  if (std::from_chars(scritto.data(), scritto.data() + scritto.size(), n.valore).ec != std::errc())
    return std::nullopt;
  n.decimali = static_cast<int>(decimale.size());
  if (negativo) n.valore = -n.valore;
  return n;
}

std::string FormatoDi(const NumeroLetto& n) {
  if (n.decimali == 0 && !n.migliaia) return {};
  std::string f = n.migliaia ? "#,##0" : "0";
  if (n.decimali > 0) f += "." + std::string(static_cast<std::size_t>(n.decimali), '0');
  return f;
}

}  // namespace

int FoglioCalcolo::Stile(const StileCella& s) {
  const auto it = std::find(stili_.begin(), stili_.end(), s);
  if (it != stili_.end()) return static_cast<int>(it - stili_.begin());
  stili_.push_back(s);
  return static_cast<int>(stili_.size()) - 1;
}

CellaFoglio& FoglioCalcolo::Posto(int riga, int colonna) {
  if (riga < 0 || colonna < 0) throw std::out_of_range("cella fuori dal foglio");
  const auto r = static_cast<std::size_t>(riga), c = static_cast<std::size_t>(colonna);
  if (celle_.size() <= r) celle_.resize(r + 1);
  if (celle_[r].size() <= c) celle_[r].resize(c + 1);
  return celle_[r][c];
}

const CellaFoglio* FoglioCalcolo::Cella(int riga, int colonna) const {
  if (riga < 0 || colonna < 0 || static_cast<std::size_t>(riga) >= celle_.size()) return nullptr;
  const auto& r = celle_[static_cast<std::size_t>(riga)];
  return static_cast<std::size_t>(colonna) < r.size() ? &r[static_cast<std::size_t>(colonna)]
                                                      : nullptr;
}

void FoglioCalcolo::Testo(int riga, int colonna, std::string t) {
  CellaFoglio& c = Posto(riga, colonna);
  c.tipo = CellaFoglio::Tipo::Testo;
  c.Testo = std::move(t);
}

void FoglioCalcolo::Numero(int riga, int colonna, double v) {
  CellaFoglio& c = Posto(riga, colonna);
  c.tipo = CellaFoglio::Tipo::Numero;
  c.Testo.clear();
  c.Numero = v;
}

void FoglioCalcolo::Numero(int riga, int colonna, double v, const std::string& formato) {
  Numero(riga, colonna, v);
  CellaFoglio& c = Posto(riga, colonna);
  if (formato.empty()) return;
  StileCella s = c.Stile >= 0 ? stili_[static_cast<std::size_t>(c.Stile)] : StileCella{};
  s.FormatoNumero = formato;
  c.Stile = Stile(s);
}

void FoglioCalcolo::Valore(int riga, int colonna, std::string t) {
  if (const auto n = LeggiNumero(t))
    Numero(riga, colonna, n->valore, FormatoDi(*n));
  else
    Testo(riga, colonna, std::move(t));
}

void FoglioCalcolo::Applica(int riga0, int colonna0, int riga1, int colonna1, int stile) {
  for (int r = riga0; r <= riga1; ++r)
    for (int c = colonna0; c <= colonna1; ++c) Posto(r, c).Stile = stile;
}

void FoglioCalcolo::LarghezzaColonne(int colonna0, int colonna1, double larghezza) {
  for (int c = colonna0; c <= colonna1; ++c) larghezze_[c] = larghezza;
}

void FoglioCalcolo::AltezzaRighe(int riga0, int riga1, double punti) {
  for (int r = riga0; r <= riga1; ++r) altezze_[r] = punti;
}

FoglioCalcolo FoglioRapportoExcel(const std::vector<std::vector<std::string>>& griglia,
                                  const FormatoRapportoExcel& f) {
  FoglioCalcolo foglio;
  if (f.Colonne <= 0) return foglio;
  const int ultima = std::max(f.UltimaRigaFormattata, 1) - 1;  // from 0
  StileCella base;
  base.Carattere = "MS Sans Serif";
  base.Orizzontale = AllineamentoCella::Centro;
  StileCella testata = base;
  testata.Sfondo = 0x00FFFF;
  StileCella dati = base;
  dati.Dimensione = 8;
  foglio.Applica(0, 0, 0, f.Colonne - 1, foglio.Stile(testata));
  if (ultima >= 1) {
    foglio.Applica(1, 0, ultima, f.Colonne - 1, foglio.Stile(dati));
    foglio.AltezzaRighe(1, ultima, 12);
  }
  if (f.Colonne > 1) foglio.LarghezzaColonne(1, f.Colonne - 1, f.LarghezzaColonne);
  const int righe = std::min(static_cast<int>(griglia.size()), f.RigheDati + 1);
  for (int r = 0; r < righe; ++r) {
    const auto& riga = griglia[static_cast<std::size_t>(r)];
    const int n = std::min(static_cast<int>(riga.size()), f.Colonne);
    for (int c = 0; c < n; ++c) {
      const std::string& t = riga[static_cast<std::size_t>(c)];
      const bool testo = r == 0 || std::find(f.ColonneTesto.begin(), f.ColonneTesto.end(), c) !=
                                       f.ColonneTesto.end();
      if (testo)
        foglio.Testo(r, c, t);
      else
        foglio.Valore(r, c, t);
    }
  }
  return foglio;
}

}  // namespace zef
