#pragma once
// How combinations of numbers behaved over the draws in play: one combination picked on a board
// ("Analisi sulle Combinazioni:"), and every combination of a class that holds a lead number
// ("Analisi sulle Combinazioni  2:" and its text export). Draws are counted from 1, the oldest.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archivio.h"

namespace zef {

struct Stato;

// --- one combination ---

struct UscitaCombinazione {
  std::int64_t estrazione = 0;  // its place among the draws in play
  std::string data;             // dd-mm-yyyy
  std::string colonna;          // the six numbers as the archive writes them
  std::int64_t ritardo = 0;     // draws since the previous out (or the start), this one included
};

struct AnalisiCombinazione {
  std::int64_t esaminate = 0;  // draws in play
  std::vector<UscitaCombinazione> uscite;
  std::int64_t ritardo = 0;     // draws after the last out; all of them without one
  std::int64_t ritardoMax = 0;  // the longest "ritardo" of an out
  double frequenza = 0;         // draws per out, four decimals; 0 without outs
  double ciclo = 0;             // ritardo / frequenza, four decimals; 0 without outs
  std::vector<std::pair<std::string, std::int64_t>> perAnno;  // runs of outs of one year
  std::array<std::int64_t, 91> insieme{};  // per number, the outs it was drawn in
};

// An out is a draw that holds every picked number; nothing picked gives no analysis at all.
AnalisiCombinazione AnalizzaCombinazione(const std::vector<Estrazione>& estrazioni,
                                         const std::array<bool, 91>& scelti);
// The ten texts of the details column, rows "Estrazioni Esaminate:" .. "Uscita Prevista dal  N°:".
std::array<std::string, 10> DettagliCombinazione(const AnalisiCombinazione& a);

// --- the combinations of a lead number ---

struct StatisticheCombinazione {
  std::int64_t Uscite = 0;
  double Frequenza = 0;         // draws per out, four decimals; 0 when never out
  std::int64_t Ritardo = 0;     // draws after the last out; all of them when never out
  std::int64_t RitardoMax = 0;  // longest run without it that ended with an out
  double Ciclo = 0;             // Ritardo / Frequenza, four decimals; 0 when never out
};

// Bit x stands for number x (1..90).
using MascheraNumeri = std::array<std::uint64_t, 2>;

// The draws that hold the lead number (1..90; any other holds none), over T draws in play.
struct EstrazioniCapoGioco {
  int capo = 0;
  std::int64_t concorsi = 0;             // T
  std::vector<std::int64_t> estrazione;  // its place among the draws in play
  std::vector<MascheraNumeri> numeri;
};
EstrazioniCapoGioco RaccogliEstrazioniCapoGioco(const std::vector<Estrazione>& estrazioni,
                                                int capo);

// The statistics of the lead number with these partners (none equal to it).
StatisticheCombinazione CalcolaStatisticheCombinazione(const EstrazioniCapoGioco& t,
                                                       const MascheraNumeri& compagni);
// Every number 1..N over every draw, whatever the lead number (index by number; 0 unused).
std::vector<StatisticheCombinazione> AnalisiAmbate(const std::vector<Estrazione>& estrazioni,
                                                   int numeriGioco);

struct RigaCombinazione {
  int capo = 0;
  std::array<int, 4> compagni{};  // ascending
  int quanti = 0;                 // partners used; 0 for an ambata row
  StatisticheCombinazione st;
};

// The texts of a row: combination ("07-12-30", an ambata " 7"), Uscite, Frequenza, Ritardo,
// RitardoMax, Ciclo.
std::array<std::string, 6> TestiRigaCombinazione(const RigaCombinazione& r);
// The export's column line and its 94-character line of a row.
std::string IntestazioneAnalisiCapoGioco();
std::string RigaAnalisiCapoGioco(const RigaCombinazione& r);

// Progress of a run: the value of the first partner reached, and whether the run may yield to the
// event loop here; true asks the run to stop at once.
using PassoAvanzamento = std::function<bool(int valore, bool cedi)>;
// Takes a row; false when the row was not taken (an export that writes only the outs), which then
// counts for no progress.
using RicevitoreCombinazione = std::function<bool(const RigaCombinazione&)>;

enum class ModoCombinazioni {
  Griglia,       // partners 1..N without the lead; the cinquina only those that came out
  Esportazione,  // partners above the lead: each combination once over all leads
};
// The combinations of class `sorte` (2 ambo .. 5 cinquina) of the lead number, in lexicographic
// order, handed over one by one. False when the progress asked to stop.
bool AnalisiClasse(const EstrazioniCapoGioco& t, int sorte, int numeriGioco, ModoCombinazioni modo,
                   const RicevitoreCombinazione& riga, const PassoAvanzamento& passo);

}  // namespace zef
