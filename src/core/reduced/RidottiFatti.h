#pragma once
// The lookup of a built-in reduced system by its code. The caller sets the code in
// s.sistemi.SorgenteColonne and the fixed count in s.comandi.FisseRidotto, presets its count, and
// afterwards reads the count and the position matrix s.ridotti.ColonneLavoro. A count from 1 to
// 199,999 means the system was found.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/reduced/CatalogoRidotti.h"

namespace zef {

struct Stato;

enum class EsitoRicerca { NonTrovato, Trovato, Errore };

// The lookup. The count is left as the caller preset it when nothing answers, or when the answer
// cannot be used (a table missing from the program, rows that do not parse, too many fixed
// numbers). `righeInPiu`: spare rows the matrix keeps beyond the table's.
void ApriRidProgramma(Stato& s, std::int32_t& conteggio, std::int64_t righeInPiu = 0);

// Who answers a code in the lookup: the first dispatcher whose catalogue lists it, asking each in
// turn, then all but the first with the letter R. The code is taken as the lookup forms it (its
// first 13 characters, "V01" appended below 11); nullopt when nobody lists it.
struct RispostaRidotto {
  Dispatcher dispatcher;
  const VoceCatalogo* voce;
  bool conR;  // answered by the retry with the letter R
};
std::optional<RispostaRidotto> ChiRisponde(std::string_view codice);

// The rows the lookup of a code gives from the program alone: a built-in table's row count, or 1
// for a one-row table. nullopt when it answers otherwise (a file of the data folder, the random
// partition, no rows) or not at all, or when the table is missing from the program.
std::optional<std::int32_t> RigheRidottoIncorporato(std::string_view codice);

// The one dispatcher routine: the first catalogue entry equal to codice calls its target with the
// count; codice then reads "OK". NonTrovato leaves both arguments as they were; Errore (a table the
// program does not hold) leaves codice unchanged.
EsitoRicerca CercaRidotto(Stato& s, Dispatcher d, std::string& codice, std::int32_t& conteggio);

// What one catalogue entry answers, as CercaRidotto does once it has found the entry.
EsitoRicerca RispondiVoce(Stato& s, Dispatcher d, const VoceCatalogo& v, std::string& codice,
                          std::int32_t& conteggio);

// The six dispatchers by name, as asked by the lookup.
inline void CercaRidottoSeiSei(Stato& s, std::string& c, std::int32_t& n) {
  CercaRidotto(s, Dispatcher::SeiSei, c, n);
}
inline void CercaRidottoCinque(Stato& s, std::string& c, std::int32_t& n) {
  CercaRidotto(s, Dispatcher::Cinque, c, n);
}
inline void CercaRidottoQuattro(Stato& s, std::string& c, std::int32_t& n) {
  CercaRidotto(s, Dispatcher::Quattro, c, n);
}
inline void CercaRidottoDue(Stato& s, std::string& c, std::int32_t& n) {
  CercaRidotto(s, Dispatcher::Due, c, n);
}

// The file target: rows of "ridotti/<base code>.cna", the code taken from SorgenteColonne (which
// is normalised to 13 characters). Count 0 when the file is missing, unreadable (after the
// "Errore:" notice with the error number), damaged (after the "Ridotto manomesso:" notice) or
// holds more than 200,000 rows.
void CaricaRidottoDaFile(Stato& s, std::int32_t& conteggio);

// The random partition: positions 1..N dealt into rows of 6 - F, the last row filled up with
// positions drawn again; the same N and F always give the same rows. The rows hold free positions
// only, like a base table: the lookup puts the F fixed positions in front.
void GeneraRidottoCasuale(Stato& s, std::int32_t& conteggio, int N, int F);

// Marks rows 1..count of RigheRidotto in the position matrix (rows 0..count + 20,500 + spare).
// Stops at the first position outside 1..49 (false); the rows before it keep their marks.
bool SegnaPosizioniRidotto(Stato& s, std::int32_t conteggio, std::int64_t righeInPiu = 0);

// "Ridotto manomesso:" for a table that does not convert (notice 114).
void AvvisoManomesso(Stato& s);

}  // namespace zef
