#pragma once
// What the conditions-in-play grid and the "Condizioni" menu show of a group, and the switches
// that put a group's conditions in and out of play. The groups are the catalogue's.
#include <cstdint>
#include <string>
#include <vector>

namespace zef {

struct Stato;
struct ImpostazioneCondizioni;
struct GruppoCondizioni;
struct MenuGruppo;

enum class MarcaGruppo : uint8_t {
  Standard,     // nothing in play, no value left aside
  InGioco,      // some condition of the group is in play (grey)
  Avviso,       // a condition holds values but is not in play (light yellow)
  MembroFuori,  // a link or point box names a condition not in play (red)
};

struct StatoGruppo {
  MarcaGruppo marca = MarcaGruppo::Standard;
  bool spuntato = false;  // the group's menu item is ticked
};

// A condition holds values that would bring it into play (the engine's rule). False outside 0..159.
bool CondizioneConValori(const ImpostazioneCondizioni& imp, int n, int NumeriGioco);

// One entry per GruppiCondizioni() cell, same order. Tool cells stay Standard.
std::vector<StatoGruppo> MarcheCondizioniAttive(const Stato& s);

// Whether a change notice may have moved the marks above: they follow the condition setting and
// the game, never a run's progress or its captions, which a long run sends at every yield.
bool MarcheDaRivedere(std::uint32_t cambi);

// Switches condition n in or out of play when it holds values; false (nothing changed) when it
// holds none or is outside the catalogue. Marks the conditions as modified.
bool CommutaCondizione(Stato& s, int n);

// The condition the editors and the menu's ticks point at.
void ScegliCondizioneCorrente(Stato& s, int n);

// Puts condition n in play (1) or out of it (0) in the shared setting, as an editor that works on
// a copy asks on opening; the menus' marks follow. A number outside the catalogue changes nothing.
void ImpostaCondizioneAttiva(Stato& s, int n, std::uint8_t attiva);

// How a condition window ended, as its opener hands it back.
enum class EsitoFinestra : uint8_t {
  NonAperta,         // no window is built under that name
  Chiusa,            // closed, nothing left for the next opener
  LivelliChiusi,     // the levels window closed, whatever was done there
  QuadriConfermati,  // the AND/OR box window closed on "OK", its checks passed
};
// What a window's end leaves for the next opener that keeps CondizioneCorrente: the levels
// window and the confirmed AND/OR boxes leave their own numbers, the others nothing.
void FinestraCondizioniChiusa(Stato& s, EsitoFinestra e);
// The grid, the menu and the diagnosis after the levels window: back on the level condition,
// whatever the user did there.
void RiprendiDopoLivelli(Stato& s);

// A member item of a group's pop-up as the right click prepares it.
struct VoceMostrata {
  int condizione = 0;
  std::string testo;       // the caption for the member's state
  bool spuntata = false;   // in play
  bool abilitata = false;  // holds a marked value in the item's range
};
// The member items of the pop-up, in order; empty when no member holds a value (then no menu
// shows and nothing changes). Each item carries its condition, a shared pop-up's base added.
std::vector<VoceMostrata> PreparaMenuGruppo(Stato& s, const MenuGruppo& m);
// A click on a member item: it switches the member when its tick agrees with the member's
// activation. True when it switched: the grid then refreshes and recalculates.
bool CliccaVoceMenu(Stato& s, const VoceMostrata& v);
// "Tutto attivato" (attiva) or "Tutto disattivato": every member with a marked value in its range
// takes the state, the others keep theirs. True for a menu with these items, even when nothing
// changed: the grid's refresh follows all the same.
bool CliccaTuttoMenu(Stato& s, const MenuGruppo& m, bool attiva);

}  // namespace zef

namespace zef {

// What a right click on a grid cell does: nothing, switch its one condition, or show its pop-up.
enum class Interruttore : uint8_t { Nessuno, Diretto, Menu };
Interruttore InterruttoreDelGruppo(const GruppoCondizioni& g);

}  // namespace zef
