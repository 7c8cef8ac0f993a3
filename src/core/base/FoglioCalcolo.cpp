#include "core/base/FoglioCalcolo.h"

#include <algorithm>
#include <stdexcept>

namespace zef {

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
  return static_cast<std::size_t>(colonna) < r.size() ? &r[static_cast<std::size_t>(colonna)] : nullptr;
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
    for (int c = 0; c < n; ++c) foglio.Testo(r, c, riga[static_cast<std::size_t>(c)]);
  }
  return foglio;
}

}  // namespace zef
