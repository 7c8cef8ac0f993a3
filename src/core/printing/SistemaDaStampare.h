#pragma once
// What the slips, the receipt and the listings say about the system they print, and the analysis
// windows about the system they analyse: its forecast, name, description, shares and the
// difference of its guarantee. A window that prints or analyses a system of its own hands these
// to the print and analysis windows; the others show the current system's.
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
// The count of its fixed numbers: those of the forecast handed over, or else the current count.
std::int32_t FisseDaStampare(const Stato& s, const std::optional<SistemaDaStampare>& dato);

}  // namespace zef
