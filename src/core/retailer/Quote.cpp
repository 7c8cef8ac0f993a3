#include "core/retailer/Quote.h"

#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

Valuta Prodotto(Valuta prezzo, std::int64_t colonne) {
  Valuta r = 0;
  if (__builtin_mul_overflow(prezzo, colonne, &r)) return 0;
  return r;
}

// a / b rounded half to even, b > 0.
Valuta DividiPari(Valuta a, std::int64_t b) {
  const bool negativo = a < 0;
  const unsigned __int128 n = negativo ? -static_cast<__int128>(a) : a;
  unsigned __int128 q = n / b;
  const unsigned __int128 resto = n % b;
  const unsigned __int128 doppio = resto * 2;
  if (doppio > static_cast<unsigned __int128>(b) ||
      (doppio == static_cast<unsigned __int128>(b) && (q & 1)))
    ++q;
  const auto v = static_cast<Valuta>(q);
  return negativo ? -v : v;
}

}  // namespace

Valuta CostoDaDividere(Stato& s, int numeriInGioco, std::string* testo, std::int64_t colonne) {
  const Valuta prezzo = s.opzioni.CostoColonna;
  // Fewer than six numbers make no column (the table holds 1 there for other readers).
  const int n = numeriInGioco < 6 || numeriInGioco > 90 ? 0 : numeriInGioco;
  const std::int64_t integrali = n ? s.ColonneIntegrali[n] : 0;
  Valuta costo = Prodotto(prezzo, integrali);
  if (testo) *testo = TestoCostoSistema(s, integrali);
  const DepositoColonne& d = s.colonne;
  for (std::int64_t quante : {d.ColonneCondizionate, d.ColonneRidotte, colonne}) {
    if (quante <= 0) continue;
    CalcolaCostoSistema(s, quante);
    costo = Prodotto(prezzo, quante);
    if (testo) *testo = s.esecuzione.CostoSistema;
  }
  return costo;
}

std::optional<Valuta> QuotaSingola(Valuta costo, std::int64_t quote) {
  if (quote <= 0) return std::nullopt;
  return DividiPari(costo, quote);
}

std::string TestoQuota(Valuta quota) {
  std::string t = TestoValutaSemplice(quota);
  const size_t punto = t.find('.');
  if (punto == std::string::npos) return t;
  t[punto] = ',';
  if (t.size() > punto + 3) t.resize(punto + 3);
  return t;
}

std::vector<Valuta> DividiInQuote(Valuta costo, std::int32_t quote) {
  if (quote <= 0) return {};
  std::vector<Valuta> r(static_cast<size_t>(quote), costo / quote);
  Valuta resto = costo % quote;  // same sign as the cost
  const Valuta passo = resto < 0 ? -1 : 1;
  for (size_t i = 0; resto != 0; ++i, resto -= passo) r[i] += passo;
  return r;
}

std::optional<std::string> TestoQuotaPiramide(Valuta costoColonna, std::int32_t giocoExtra,
                                              std::int64_t colonne, std::int64_t quote) {
  const Valuta totale = Prodotto(Prodotto(costoColonna, giocoExtra), colonne);
  if (totale <= 0 || quote <= 0) return std::nullopt;
  const Valuta quota = DividiPari(totale, quote);
  // To the cent, half to even, then the "###0.00" text with the decimal comma.
  const Valuta centesimi = DividiPari(quota, 100);
  return "€ " + Formatta(static_cast<double>(centesimi) / 100.0, "###0.00");
}

}  // namespace zef
