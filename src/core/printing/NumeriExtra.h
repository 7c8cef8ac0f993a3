#pragma once
// The pool and the count of the extra numbers ("SuperStar") as the extra-number window edits
// them, and the file it saves them in.
#include <array>
#include <cstdint>
#include <vector>

namespace zef {

struct Stato;

inline constexpr std::int32_t kMassimoNumeriExtra = 12;

// The window's working copy: the pool (1 = chosen, numbers 1..90) and the count per slip.
struct SceltaExtra {
  std::array<std::uint8_t, 91> pool{};
  std::int32_t conteggio = 0;
  std::int32_t Dimensione() const;
  // "1".."k" of the count list: k = the pool size, at most 12.
  std::vector<std::int32_t> Scelte() const;
};

// What a grid action does to number n (1..90): 1 choose, 3 remove, 5 toggle, 0 recount only.
// The count follows the pool at once (never above its size, 1 when it fell to 0 with numbers
// left); the result is the count to show, at most 12.
std::int32_t AggiornaCasella(SceltaExtra& e, std::int32_t n, std::int32_t modo);

// The count typed or chosen in the list when it loses the focus: a value above the pool size
// falls back to the count; an empty or 0 value is 1 with a pool, 0 without.
std::int32_t ValidaConteggio(SceltaExtra& e, std::int32_t scritto);

// Copies the confirmed choice into the state and writes "garv/superstar.txt": 91 lines of 0/1,
// then the count in print form. False when the file could not be written (the state is set).
// The forecast window shows the choice: its listeners are told.
bool ConfermaNumeriExtra(Stato& s, const SceltaExtra& e, std::int32_t conteggio);
// The extra numbers per slip the window shows while the user chooses them (0 counts as 1).
void ScegliConteggioExtra(Stato& s, std::int32_t conteggio);

}  // namespace zef
