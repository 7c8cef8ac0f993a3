#pragma once
// What the slips, the receipt and the listings say about the system they print: its forecast,
// name, description, shares and the difference of its guarantee. A window that prints a system of
// its own hands these to the print windows; the others print the current system's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zef {

struct Stato;

struct SistemaDaStampare {
  std::array<std::uint8_t, 91> pronostico{};
  std::string nome;
  std::string descrizione;
  std::int32_t quote = 1;
  std::int32_t differenza = 1;

  // The current system's.
  static SistemaDaStampare Corrente(const Stato& s);
};

// The system handed over, or else the current one.
SistemaDaStampare DaStampare(const Stato& s, const std::optional<SistemaDaStampare>& dato);

}  // namespace zef
