#pragma once
// Moving the columns of the current system between its columns file "kvz/<name>.cna" and the
// column store (matrix plus overflow file). The file holds the overflow part first, then the
// memory part.
#include <cstdint>
#include <string>

namespace zef {

struct Stato;
class Avanzamento;

// Illeggibile: the columns file is there but the disk would not give it (errore its errno).
enum class EsitoColonne { Fatto, Mancante, Danneggiato, Annullato, Errore, Illeggibile };

// Loads the columns file of NomeSistema into the store. The split of the file comes from the
// counts of its settings file (memoriaSalvate columns of the memory part, ColonneTotali in all),
// so a file saved under another capacity loads the same columns in the same order. Progress and a
// yield every 1000 lines; ContinuaCaricamento false stops. Anything but success discards the
// columns (counts 0, overflow file empty), as the load has always done. On Errore, errore
// receives the program's error number of the failed write (61 disk full), 0 when none is known.
EsitoColonne CaricaColonneSistema(Stato& s, Avanzamento& av, std::int64_t memoriaSalvate,
                                  int* errore = nullptr);

// Writes the columns file of NomeSistema: a copy of the overflow file, then the matrix rows.
// Written to a temporary file and renamed at the end, so a cancel or a failure leaves the old
// file whole, and the columns stay in memory. errore receives the program's error number.
EsitoColonne SalvaColonneSistema(Stato& s, Avanzamento& av, int* errore = nullptr);

// "Annulla" of a load or a save of columns: the operation stops at its next yield.
void AnnullaCaricamentoColonne(Stato& s);

// Drops the loaded columns: counts to 0, matrix emptied, overflow file emptied.
void ScartaColonneCaricate(Stato& s);

}  // namespace zef
