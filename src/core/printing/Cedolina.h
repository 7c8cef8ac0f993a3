#pragma once
// The receipt page that precedes the slips of a system printed "Con Cedolina": cost and shares,
// the system's data, the retailer block and the board of the numbers played, placed from the
// slip calibration in use so that it moves with it.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/Numeri.h"
#include "core/printing/SistemaDaStampare.h"

namespace zef {

struct Stato;
struct StatoStampa;
class RegistratorePagine;

// The cost of one share of the amount as the receipt writes it ("12,50", "7,00", ",50": two
// decimals cut, not rounded, no 0 before the comma); empty without shares or without an amount.
std::string TestoQuota(Valuta importo, std::int32_t quote);

// The program line and the retailer header of every receipt: program and version, the header
// kind (or the free one), name, "Via: ", town, "Tel. ".
std::array<std::string, 6> TestiRivenditore(const StatoStampa& st);

// The kind of shop of the header of prospectuses and posters: "Ricevitoria di:" .. "Edicola di:"
// or the free caption; 26 blanks and 20 dashes for any other kind or an empty free caption.
std::string DidascaliaRivenditore(const StatoStampa& st);

// Draws the receipt on the slip document when opzioneCedolina is 1, then starts the next page
// while ArrestoStampa is 0; in every case leaves the font "Courier New" 14, angle 0.
// TaraturaStampante 1 turns every text by 90 degrees. CostoSistema is recomputed.
void DisegnaCedolina(Stato& s, const SistemaDaStampare& sistema, std::int32_t opzioneCedolina,
                     std::int32_t margineSinistro, std::int32_t margineAlto,
                     RegistratorePagine& doc);

// The summary page of one bank system before its slips: price or share, title, counts, fixed
// numbers, its name (the next progressive number), the shop header and the board of its numbers.
// TaraturaStampante 1 turns it by 90 degrees. CostoSistema is left at the system's cost.
void StampaRiepilogoSistema(Stato& s, RegistratorePagine& doc, std::int64_t colonne,
                            std::int32_t origineA, std::int32_t origineB, const std::string& titolo,
                            std::int32_t numeri, std::int32_t fisse,
                            const std::array<std::uint8_t, 91>& segni, std::int32_t quote);

// The receipt page of one automatic sistemino before its slips: cost (or, above one share of
// quote, one share as a fraction),
// the guarantee in DescrizioneSistema, counts, fixed numbers, NomeSistema, the program's line and
// the shop header, the board of the numbers 1..90 (stati: 0 out, 1 played, 2 fixed) and a thick
// frame round it. origineH and origineV are values 1 and 2 of the slip calibration; upright with
// one share the page sits at 800 across whatever the calibration says. TaraturaStampante 1 turns
// it by 90 degrees. Then starts the next page while ArrestoStampa is 0; CostoSistema is left at
// the sistemino's cost.
void DisegnaCedolinaSistemino(Stato& s, RegistratorePagine& doc,
                              const std::array<std::uint8_t, 91>& stati, std::int64_t colonne,
                              std::int32_t origineH, std::int32_t origineV, std::int32_t quote);

}  // namespace zef
