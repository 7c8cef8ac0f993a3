#pragma once

namespace zef {

struct Stato;

inline constexpr const char* kFileOpzioni = "garv/varie.csv";

// "garv/varie.csv": read once at start-up, written once at shutdown. A file there that cannot be
// read gives the notice of its error and is not written over at shutdown (SalvaOpzioni false).
// The conditions-window commands follow the option read.
void CaricaOpzioni(Stato& s);
// False when it could not be written, with the errno in `numero`.
bool SalvaOpzioni(const Stato& s, int* numero = nullptr);
// "Salva le colonne con i sistemi": a save of the system also writes its columns file.
void ScegliSalvaColonne(Stato& s, bool salva);
// Slip geometry: the grid of the chosen calibration ("garv/<name>.txr") and the cell
// coordinates ("garv/stampaver.txt"). Missing files leave the tables as they were.
void LeggiGrigliaSchedina(Stato& s);
void LeggiCoordinateSchedina(Stato& s);

}  // namespace zef
