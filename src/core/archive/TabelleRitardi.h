#pragma once
// The delay tables of the archive that the condition checks and windows look up: the current
// delay of every pair of numbers and the six per-number statistics, over the last (at most 5000)
// draws of the working subset "garv/archivio2.cna".
namespace zef {

struct Stato;

// RitardoAmbo(100 * a + b) for the pairs a < b: draws since a and b last came out together; every
// key no draw wrote holds the number of draws read. A missing file leaves every key at 0.
void AmboSx(Stato& s);
// RitVariUsciti, RitVariFrequenza, RitVariRitardo, RitVariRitardoMax, RitVariIndice and
// RitVariPercUscita for the numbers 1..NumeriGioco. A missing file leaves the tables as they were.
void RitardiVari(Stato& s);
// The archive-based tables in their order: the count of draws, the delays of the numbers, of the
// pairs, and the statistics of the numbers.
void TabelleRitardiArchivio(Stato& s);

}  // namespace zef
