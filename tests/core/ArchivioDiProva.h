#pragma once
// A line of a draws file for the tests that write a small archive by hand.
#include <array>
#include <cstdint>
#include <string>

#include "core/archive/Archivio.h"

namespace zef::test {

inline std::string RigaEstrazione(std::array<std::uint8_t, 6> numeri, std::uint8_t bonus = 47) {
  Estrazione e;
  e.numeri = numeri;
  e.bonus = bonus;
  e.data = "01-02-2016";
  return RigaArchivio(e) + "\r\n";
}

}  // namespace zef::test
