#pragma once
// What the condition editors of the value grids and of the rows do to the condition setting,
// without the window: the values a condition can take with the numbers in play, the presets,
// the clean-up and the comparison of "OK", the recovery cells without a level, and the measure
// of a draw for their statistics. Marks, levels and measures come from the condition catalogue.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;

// The lowest and highest value a condition can take with the numbers in play (PrimoPossibile,
// UltimoPossibile); 0..0 with fewer than six numbers in play.
struct IntervalloValori {
  int primo = 0, ultimo = 0;
  bool Contiene(int v) const { return v >= primo && v <= ultimo; }
};
// For the positions, the distances, the barycentres and the sums; whatever the forecast, the
// digit sums, the sum differences and the ambata delay sum run 0..UltimoMarcabile of the
// catalogue and the distances between numbers 0..NumeriGioco.
IntervalloValori IntervalloPossibile(const Stato& s, int condizione);

// The buttons "P", "D", "Cancella", "R" and "T" of a value grid.
enum class Preimpostazione { Pari = 1, Dispari = 2, Cancella = 3, Resti = 4, Tutte = 5 };
// Over the values da..a of condition n, with mark 1 or 2 for the set actions; with a filter
// ("SB") only the values it lets through.
void ApplicaPreimpostazione(ImpostazioneCondizioni& imp, int n, Preimpostazione p, int marca,
                            int da, int a, const IntervalloValori* filtro);

// Marks, levels and activation of the conditions, from one setting into another.
void CopiaCondizioni(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                     std::span<const int> condizioni);

bool HaMarche(const ImpostazioneCondizioni& imp, int n, int da, int a);
bool HaRecupero(const ImpostazioneCondizioni& imp, int n, int da, int a);

// The clean-up of "OK": a condition without marks leaves play; a level without its recovery
// mark goes back to 0 (per value, or the condition's one level when no value is marked 2).
void PuliziaConferma(ImpostazioneCondizioni& imp, std::span<const int> condizioni, int da, int a);

// Which differences from the snapshot mark the conditions as modified.
struct RegoleConfronto {
  bool attivazioneSempre = false;       // else only for a condition with marks
  bool livelliSoloConRecupero = false;  // else always
};
bool ParteCambiata(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& iniziale,
                   std::span<const int> condizioni, int da, int a, RegoleConfronto regole);

// The cells marked 2 whose level is 0, condition by condition in the given order.
struct CellaSenzaLivello {
  int condizione = 0, valore = 0;
};
std::vector<CellaSenzaLivello> RecuperiSenzaLivello(const ImpostazioneCondizioni& imp,
                                                    std::span<const int> condizioni, int da, int a);

// The value of condition n on the six numbers of a draw as they stand in its line (ascending in
// the archive); -1 when the numbers cannot be measured (not ascending where the order counts).
int ValoreEstrazione(int n, const std::array<std::uint8_t, 6>& numeri,
                     const ImpostazioneCondizioni& imp);

}  // namespace zef
