#pragma once
// The hit check: a drawn column entered on the board, the current system or every saved system
// scored against it, the winning slips, and the last draws of the archive to step through.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/analysis/ColonneGriglia.h"
#include "core/state/DatiSpoglio.h"

namespace zef {

struct Stato;
class Casuale;

// --- the board ---
int ContaEstratti(const Stato& s);
// Changes the mark of number n by modo: 0 toggle, 1 add, 2 remove. A seventh drawn number is
// refused; numbers outside 1..48 change nothing.
void SegnaNumeroEstratto(Stato& s, int n, int modo);
void CancellaColonnaEstratta(Stato& s);
// "<P>": a random column from the checked system's forecast (its fixed numbers first when
// conFisse). False when the forecast ran out of free numbers, and then no check follows. *debug
// tells whether the "Debug" button is to be enabled.
bool ColonnaCasuale(Stato& s, const std::array<std::uint8_t, 91>& pronostico, bool conFisse,
                    Casuale& caso, bool* debug);
// The marks of 1..48, one per line. A file there that cannot be read gives its notice, and the
// close does not save over it.
inline constexpr const char* kFileColonnaVincente = "garv/colonnavincente.txt";
bool SalvaColonnaVincente(const Stato& s);
void CaricaColonnaVincente(Stato& s);

// --- the runs ---
enum class StatoCorsa { Inattivo, Avvio, Stop, Esci };

// The run-state rules of both check windows. A request to leave (the exit button, Esc, the close
// box) while a check runs only tells the run to end: true then, and the window stays.
bool UscitaRinviata(StatoCorsa& stato);
// Once a run has returned: true when a request to leave came during it; the state is idle again
// and the window is to close.
bool UscitaDopoLaCorsa(StatoCorsa& stato);

inline constexpr int kRigheGrigliaVincite = 10007;
// A row of the winnings grid (kTabellaVincite).
using RigaGriglia = std::array<std::string, kTabellaVincite.size()>;
inline constexpr int kColonneGrigliaVincite = static_cast<int>(kTabellaVincite.size());
inline constexpr int kColonnaSchedine = kColonneGrigliaVincite - 1;
// The head row of the winnings grid.
RigaGriglia TestaGrigliaVincite();

struct CorsaSpoglio {
  StatoCorsa stato = StatoCorsa::Inattivo;
  std::array<std::int64_t, 7> ConteggioPunti{};
  // The winnings grid: row 0 the heads; rows beyond righe.size() are empty.
  std::vector<RigaGriglia> righe;
  int RigheGriglia = kRigheGrigliaVincite;
  int rigaTotali = 0;
  int primaRigaVisibile = 1;
  // Bars of the chart in twips (top, height), and whether each is shown; label texts.
  std::array<int, 7> topBarra{}, altezzaBarra{};
  std::array<bool, 7> barraVisibile{};
  std::array<std::string, 7> SpogRis{};
  // Next sort direction of each grid column: 0 descending, 1 ascending.
  std::array<int, 16> OrdineColonna{};
};

// Called at each progress step with the class of the column just counted; the window repaints and
// yields, during which the user may set the run state to Stop or Esci. Above 2000 columns the
// steps come about every thousandth of the system, whatever the drawn column scores: the bars
// and counts in CorsaSpoglio follow every column, the calls do not.
using ProgressoSpoglio = std::function<void(int classe)>;

// Scores the system in memory (matrix, then the overflow file), named nome on the winning slips. A
// damaged or missing overflow file shows the notice "Sistema inesistente  = <nome>.cna" and leaves
// the run state Esci.
void EseguiSpoglio(Stato& s, CorsaSpoglio& c, const std::string& nome,
                   const ProgressoSpoglio& progresso);
// One line per saved system of "kvz/"; the one named nomeInMemoria is scored from memory.
void SpogliaTuttiISistemi(Stato& s, CorsaSpoglio& c, const std::string& nomeInMemoria,
                          const std::function<void()>& cedi);
// A click on the head of column col sorts the rows by it, numerically.
void OrdinaGrigliaVincite(CorsaSpoglio& c, int col);
void ImpostaGrigliaVincite(CorsaSpoglio& c);

// --- archive draws ---
struct ArchivioSpoglio {
  std::vector<std::string> UltimeEstrazioni;  // oldest first, 29 characters each
  int PosizioneArchivio = 0;                  // 1..size, 0 when empty
  int Totale() const { return static_cast<int>(UltimeEstrazioni.size()); }
};
// An archive there that cannot be read gives its notice and no draws.
void CaricaUltimeEstrazioni(Stato& s, ArchivioSpoglio& a);
// Moves by the arrow index (0 back, 1 forward, 2 first, 3 last). False when nothing is loaded.
bool MuoviArchivio(ArchivioSpoglio& a, int indice);
// Marks the shown draw as the drawn column. False (and nothing marked) when a field is out of
// range.
bool SegnaEstrazioneArchivio(Stato& s, const ArchivioSpoglio& a);
std::string DataEstrazione(const ArchivioSpoglio& a);
// The drawn numbers of the column in play are those of the shown draw (the bonus number aside).
bool EstrattiDellEstrazione(const Stato& s, const ArchivioSpoglio& a);

}  // namespace zef
