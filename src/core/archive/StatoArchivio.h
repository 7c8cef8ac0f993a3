#pragma once
// Tables computed from the working subset of the archive.
#include <array>
#include <cstdint>

namespace zef {

struct StatoArchivio {
  // Draws since each number last came out, over the whole working subset.
  std::array<std::int32_t, 91> RitardoCorrente{};
  // The same over its last draws (at most 5000); saved with a system.
  std::array<std::int32_t, 91> RitardoAmbata{};
};

}  // namespace zef
