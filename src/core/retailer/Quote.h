#pragma once
// Shares of a system: the cost they divide, the cost of one share and the division of a cost into
// shares that add up to it exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Numeri.h"

namespace zef {

struct Stato;

// The cost the shares divide: the integral system of the numbers in play, or the conditioned
// columns, or the reduced columns (the later one wins). Writes the cost text CostoSistema of the
// count it used; the extra-number charge is in the text only, never in the divided cost. With
// testo, the cost text of the count it used (the integral one is not stored in CostoSistema).
// colonne > 0 is a count the caller hands (the crossword's scheme), which wins over the others.
Valuta CostoDaDividere(Stato& s, int numeriInGioco, std::string* testo = nullptr,
                       std::int64_t colonne = 0);

// One share of the cost, rounded half to even on the ten-thousandth; nullopt for no share.
std::optional<Valuta> QuotaSingola(Valuta costo, std::int64_t quote);

// A share as the dialog shows it: plain text with a comma, cut (not rounded) after the second
// decimal, no 0 before the comma: 3.3333 -> "3,33", 0.6667 -> ",66", 2.5 -> "2,5", 4 -> "4".
std::string TestoQuota(Valuta quota);

// The cost split into that many shares in ten-thousandths: the first shares take one more
// ten-thousandth each until the shares add up to the cost. Empty for no share.
std::vector<Valuta> DividiInQuote(Valuta costo, std::int32_t quote);

// The pyramid's share: columns x price (doubled when the extra-number game is played) over the
// shares, as "€ 1,25"; nullopt when there is no cost or no share.
std::optional<std::string> TestoQuotaPiramide(Valuta costoColonna, std::int32_t giocoExtra,
                                              std::int64_t colonne, std::int64_t quote);

}  // namespace zef
