#pragma once
// The progress clock of a run, the reset of the work tables and the removal of an export file.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zef {

struct Stato;

// Days, hours, minutes and seconds of at least two digits joined by ".", as the clocks read before
// a run: 3725 -> "00.01.02.05".
std::string TestoDurata(int64_t secondi);

// Seconds of the state's clock (a monotonic clock when none is set), for a run's times.
double Orologio(const Stato& s);

// A run starts: the clock counts from now, and both times read "00.00.00.00" until the run's first
// progress step, so that a run that never reaches one does not show the previous run's times.
void AzzeraTempoCalcolo(Stato& s);

// Elapsed and estimated total time of the run into TempoCalcolo 3 and 2. Quietly does nothing when
// the bar has no width yet.
void AggiornaTempoCalcolo(Stato& s);

// Every distribution table of the developed system to 0.
void SvuotaMemoriaSviluppo(Stato& s);

// Deletes the file an export is about to write; any failure is ignored.
void EliminaFileEsportazione(const std::filesystem::path& PercorsoFile);

}  // namespace zef
