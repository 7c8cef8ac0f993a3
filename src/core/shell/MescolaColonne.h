#pragma once

namespace zef {

struct Stato;

// Mixes the order of the columns held in memory (up to 20,000 of them) with three passes of
// exchanges from a fixed seed, so that the same system always comes out in the same order.
void MescolaColonne(Stato& s);

}  // namespace zef
