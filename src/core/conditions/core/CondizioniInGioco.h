#pragma once
// What the conditions-in-play grid and the "Condizioni" menu show of a group, and the switches
// that put a group's conditions in and out of play. The groups are the catalogue's.
#include <cstdint>
#include <vector>

namespace zef {

struct Stato;
struct ImpostazioneCondizioni;
struct GruppoCondizioni;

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

// Switches condition n in or out of play when it holds values; false (nothing changed) when it
// holds none or is outside the catalogue. Marks the conditions as modified.
bool CommutaCondizione(Stato& s, int n);
// Puts every member holding values in (attiva) or out of play; false when none changed.
bool CommutaGruppo(Stato& s, const GruppoCondizioni& g, bool attiva);

}  // namespace zef

namespace zef {

// What a right click on a grid cell does.
enum class Interruttore : uint8_t { Nessuno, Diretto, Menu };
Interruttore InterruttoreDelGruppo(const GruppoCondizioni& g);

}  // namespace zef
