#pragma once
// The development of the whole scheme: every line system, in the walking order of the lines,
// developed with its own guarantee (every combination of its numbers, or a built-in reduced or
// orthogonal system), appended to the column matrix, with the systems index written beside it;
// and the end step that decides what the columns become.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zef {

struct Stato;
class Avanzamento;

// What a run leaves for its window.
struct SviluppoSchemaEsito {
  bool avviato = false;      // passed the capacity check (the index file was replaced)
  bool completato = false;   // went through every line
  std::int32_t sistemi = 0;  // line systems developed
  std::int64_t uguali = 0;   // columns dropped as equal to an earlier line system's
  std::array<std::uint8_t, 91> numeriSchema{};  // numbers in play in some line system
  std::array<std::uint8_t, 91> pronosticoSalvato{};
  // Cut short by a missing reduced table or a fault: a window kept over the results closes.
  bool interrotto = false;
};

// Observes a run: progress of an integral line (done, total), yields (the stop button), and the
// counts after every line system.
class OsservatoreSviluppoSchema {
 public:
  virtual ~OsservatoreSviluppoSchema() = default;
  virtual void Progresso(std::int64_t fatto, std::int64_t totale) {}
  virtual void Cedi() {}
  virtual void Conteggi(std::int32_t sistemi, std::int64_t colonne, std::int64_t uguali) {}
};

// The run. Refused with the notice "Memoria Insufficiente:" (CalcoloAnnullato 1, nothing touched)
// when the scheme has more columns than the matrix holds. A stop (CalcoloAnnullato set to 1
// during a yield) or a reduced system missing from the program (the message "Ridotti Mancanti:")
// ends it after the current line system, keeping the columns and the index entries written.
// CalcoloAnnullato is 5 after a completed run. An index that cannot be written ends the run as
// stopped (CalcoloAnnullato 1, not completed) after the file's error notice, the old index whole.
SviluppoSchemaEsito SviluppaSchemaCruciverba(Stato& s, OsservatoreSviluppoSchema& oss);

// The end step. With the development request flag (CodiciGaranziaCruciverba(6)) set the columns
// stay as the scheme's system and the forecast comes back; otherwise a stopped run discards the
// system, and a completed one becomes the current system "Sistema Cruciverba" named after the
// scheme, saved and handed to the recalculation when the columns are saved with systems (else the
// notice "Ricalcolo non possibile:" and the matrix is emptied). A save that fails hands nothing to
// the recalculation: the columns stay in memory after the save's notice.
void ConcludiSviluppoSchema(Stato& s, const SviluppoSchemaEsito& e, Avanzamento& av);

// The development window's activation: the matrix is filled from its start, so the columns in
// memory go to 0 and the windows that show the columns are told.
void AttivaSviluppoSchema(Stato& s);

// The window's "SI": the run with the commands locked and its end step, the locks undone on every
// exit. An unexpected fault discards what the run left, as a stop does, and gives "Errore
// imprevisto:" naming `finestra`; the outcome is then empty. ColonneUgualiEliminate keeps the
// outcome's count of dropped equal columns.
SviluppoSchemaEsito EseguiSviluppoSchema(Stato& s, OsservatoreSviluppoSchema& oss,
                                         const std::string& finestra);

// The end of a run that is not kept (stopped, or cut short by a fault): the forecast saved before
// it back, no system, the counts on screen at zero.
void ScartaSviluppoSchema(Stato& s, const std::array<std::uint8_t, 91>& pronostico);

// Closing the development window after a run that did not complete (or "NO"): the forecast
// window's normal mode back, the scheme marked as changed, the request flag cleared.
void ChiudiSviluppoSchema(Stato& s);

// The numbers of the grid as the forecast, all in play (fixed ones too), column by column; false
// at the first empty cell (the states then hold what was set so far).
bool StatoNumeriDaSchema(Stato& s);

}  // namespace zef
