/*
 * Prices a count of columns and turns the amount into display text. ImportoSistema does the
 * checked arithmetic, TestoCostoSistema formats its result, and CalcolaCostoSistema stores that
 * text in the state.
 */
#include "core/state/CostoSistema.h"

#include <limits>

#include "core/state/Stato.h"

namespace zef {

std::optional<Valuta> ImportoSistema(const Stato& s, std::int64_t colonne) {
  Valuta prezzo = s.opzioni.CostoColonna;
  if (s.esecuzione.GiocoExtra == 2) {
    // Half a currency unit per extra number on each column, with 0 counted as 1: three numbers add
    // one and a half units to the column price.
    std::int64_t k = s.esecuzione.NumeriExtra == 0 ? 1 : s.esecuzione.NumeriExtra;
    prezzo += k * kUnitaValuta / 2;
  }
  Valuta importo;
  if (__builtin_mul_overflow(prezzo, colonne, &importo)) return std::nullopt;
  return importo < 0 ? -importo : importo;  // the amount carries no sign
}

void CalcolaCostoSistema(Stato& s, std::int64_t colonne) {
  s.esecuzione.CostoSistema = TestoCostoSistema(s, colonne);
}

std::string TestoCostoSistema(const Stato& s, std::int64_t colonne) {
  // An overflow leaves the text empty, as the currency type would.
  const std::optional<Valuta> totale = ImportoSistema(s, colonne);
  if (!totale) return {};
  const Valuta importo = *totale;
  std::string semplice = TestoValutaSemplice(importo);
  if (importo <= 900 || importo >= 1'000'000'000LL * kUnitaValuta) return semplice;
  std::int64_t intero = importo / kUnitaValuta;
  std::int64_t centesimi = (importo % kUnitaValuta) / 100;  // further digits dropped, not rounded
  std::string cifre = std::to_string(intero);
  // Dots go in from the right, so earlier positions stay valid: 1234567 becomes 1234.567, then
  // 1.234.567.
  for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(i, ".");
  std::string dec = std::to_string(centesimi);
  if (dec.size() < 2) dec.insert(0, "0");
  return cifre + "," + dec;
}

}  // namespace zef
