#pragma once
// "Ridotti Immediati": the built-in reduced systems that fit a forecast of the window's own, laid
// on its numbers, adopted as the current system or handed to slip printing with its receipt.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/printing/SistemaDaStampare.h"

namespace zef {

struct Stato;

// The window's forecast: 0 out, 1 played, 2 fixed, per number 0..90.
using PronosticoRidotto = std::array<std::uint8_t, 91>;

// One entry of the names list: the 22-character code text and what the list shows of it.
struct VoceRidottoImmediato {
  std::string codice;  // characters 1-22 of the line
  char tipo = ' ';     // 'R' reduced, 'O' orthogonal
  int k = 0;           // numbers per column
  std::string nn, f, vv;
  int g = 0, h = 0;
  std::int32_t colonne = 0;
  int voce = 0;                // the entry number in the names list
  std::string Punti() const;   // "3 su 6 Num."
  std::string Genere() const;  // "Ridotto", "Ortogonale" or ""
};

inline constexpr int kVociCatalogoRidotti = 5366;

// Entries of names 1..5366 (element 0 unused) that are longer than 10 characters, in order.
std::vector<VoceRidottoImmediato> CatalogoImmediati(const std::vector<std::string>& nomi);

struct ConteggioPronostico {
  int giocati = 0;  // state 1
  int fisse = 0;    // state 2
};
ConteggioPronostico ContaPronosticoRidotto(const PronosticoRidotto& p, int numeriGioco);

// "N07F0": the compatibility key of a forecast.
std::string ChiaveRidotto(const ConteggioPronostico& c);

// An entry fits the key when it has six numbers per column and its characters 3-7 are the key.
bool RidottoCompatibile(const VoceRidottoImmediato& v, const std::string& chiave);

// The difference of the pruning pass that goes with a guarantee: 2 -> 5 ... 6 -> 1, else 1.
int DifferenzaDaGaranzia(int g);

// "Ridotto Gar. di 1 '3' con 6 N°".
std::string TitoloRidotto(const VoceRidottoImmediato& v);

// Loads the table of the code, laid on the forecast, as the current system in memory: the
// columns, the counters, unsaved and developed. False, with the "Ridotto manomesso:" notice when
// a row does not convert, and the system in memory discarded; false without a notice when no
// table answers. A failure tells the columns' listeners; a success leaves it to what the caller
// does with the system.
bool CaricaRidottoScelto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v);

// Columns of a reduced system as the current system in memory: counts, unsaved and developed.
// False when the matrix cannot hold them.
bool CaricaColonneRidotto(Stato& s, const std::vector<std::array<std::uint8_t, 6>>& colonne);
// The settings of an adopted system (guarantee, development type, difference, shares, forecast).
// Everything shown changes.
void AdottaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                   std::int32_t quote);

// The receipt hand-off "giocate/cedolina.txt" for the loaded system; false (with the errno in
// `numero`) when it cannot be written.
bool ScriviCedolinaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                           std::int32_t numeroNome, std::int32_t quote, int* numero = nullptr);
// Appends the loaded system to the draw register "giocate/c<draw>.cna"; false (with the errno in
// `numero`) when the register could not be read or written, the register then as it was.
bool RegistraGiocataRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                            std::int32_t numeroNome, int* numero = nullptr);
// The slips of the loaded reduced system printed by another window (stampa opens it on what it
// is handed and answers whether a print went through): the window's forecast p, the name nome,
// its shares and the difference of its guarantee. A print that went through is registered among
// the draw's plays (true); the loaded system is then discarded. A hand-off that cannot be written
// prints nothing, and a register that cannot be written after a print is told; both with the
// file's notice.
bool StampaCedolineRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                           std::int32_t numeroNome, std::int32_t quote, const std::string& nome,
                           const std::function<bool(const SistemaDaStampare&)>& stampa);

// The chosen reduced system shown by an analysis window (mostra opens it on what it is handed):
// its columns loaded in memory on the window's forecast p, handed with p under the name nome; the
// current forecast and name are left alone. Then the loaded system is discarded and the
// conditioned and reduced counts come back; mostra is not called when the system does not load.
void AnalizzaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                     const std::string& nome,
                     const std::function<void(const SistemaDaStampare&)>& mostra);

// Empties the receipt hand-off (the window closes). False, with the disk-error notice, when the
// file could not be emptied.
bool SvuotaCedolina(Stato& s);
// After the window: the receipt hand-off emptied, and an adopted system (`adottato`, the window's
// answer) shown as the current one.
void FineRidottiImmediati(Stato& s, bool adottato);

}  // namespace zef
