#pragma once
// "giocate/cedolina.txt": the data of one system handed to the receipt window. Its producers
// rewrite it whole; the receipt window reads it while it loads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zef {

struct Stato;

struct DatiCedolina {
  // States of the numbers 1..49 (index 0 unused): 0 not played, 1 played, 2 fixed.
  std::array<std::int32_t, 50> stati{};
  std::string titolo, costo, data, ora;
  // Line 7: played, columns, fixed, the producer's own, 0, progressive number, shares, 0, 0.
  std::array<std::int32_t, 9> valori{};
};

// The current system as the main window hands it over; date and time as the platform writes them.
DatiCedolina DatiCedolinaSistema(const Stato& s, const std::string& data, const std::string& ora);

// Rewrites the file whole. False (with the errno in `numero`) when it could not be written.
bool ScriviDatiCedolina(Stato& s, const DatiCedolina& d, int* numero = nullptr);

// Reads the file. A missing, empty or short file leaves the values not read at 0 and empty; a
// state outside 0..2 counts as not played and a negative count as 0. nullopt, with the read
// notice, when the file is there but cannot be read: no receipt is made of values never read.
std::optional<DatiCedolina> LeggiDatiCedolina(Stato& s);

}  // namespace zef
