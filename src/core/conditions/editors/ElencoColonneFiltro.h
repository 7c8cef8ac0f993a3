#pragma once
// The list of AND filter columns the filter-column window edits: one row of texts per filter
// column, as the list shows them and as ".cac" files keep them. The window works on the list and
// copies it into the condition setting only when it commits; the AND/OR box window keeps its
// filter columns in the same numbers text.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Avvisi.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;

inline constexpr int RigheElencoFiltro = MassimoColonneFiltro;

// The numbers text of a filter column: a blank, then each number followed by four blanks (one
// digit) or two (two digits). {3, 17, 25} gives " 3    17  25  ".
std::string TestoNumeriFiltro(const std::vector<int>& numeri);
// The numbers of a numbers text, read in two-character fields from the second character, five
// characters on after a one-digit number and four after a larger one. With finoAZero the reading
// ends at the first field that is not a number (the shown row); otherwise such fields are skipped
// (the commit). Values are returned as read, unchecked.
std::vector<int> LeggiNumeriFiltro(std::string_view testo, bool finoAZero);
// Row height in twips of a row with this many numbers.
int AltezzaRigaFiltro(int numeri);

// A level code of the level cells: "A".."V" (no J, K) 1..20, doubled 21..40; anything else 0.
int CodiceLivello(std::string_view campo);
// Seven two-character level fields, value 0 first.
std::string TestoLivelli(const std::array<int32_t, 7>& livelli);
std::array<int32_t, 7> LeggiLivelli(std::string_view testo);

// One row of the list: the cells of columns 1..7.
struct RigaColonnaFiltro {
  std::string Numeri;     // 1: TestoNumeriFiltro
  std::string Punti;      // 2: points values allowed, digits ascending
  std::string RecPunti;   // 3: points values under recovery
  std::string LivPunti;   // 4: levels of the points values
  std::string Consec;     // 5: consecutives values allowed
  std::string RecConsec;  // 6: consecutives values under recovery
  std::string LivConsec;  // 7: levels of the consecutives values

  std::string& Cella(int colonna);
  const std::string& Cella(int colonna) const;
  // Column 1 holds a number (characters 2 and 3 are not blank).
  bool Piena() const;
  bool operator==(const RigaColonnaFiltro&) const = default;
};

// The working copy of the highlighted row (ColonnaEvidenziata).
struct ColonnaEvidenziata {
  std::array<uint8_t, 92> NumeriColonna{};
  std::array<uint8_t, 7> StatoPunti{};
  std::array<uint8_t, 7> StatoConsecutivi{};
  std::array<std::array<int32_t, 7>, 2> LivelloValore{};  // (kind 0 points / 1 consecutives, value)

  std::array<uint8_t, 7>& Stato(int tipo) { return tipo == 0 ? StatoPunti : StatoConsecutivi; }
  int ContaNumeri() const;
  std::vector<int> Numeri(int numeriGioco) const;
  // Loads the row as the window shows it: numbers up to the first empty field, the marks of the
  // digit cells, the levels.
  void Leggi(const RigaColonnaFiltro& r, int numeriGioco);
  // Writes the digit cells and the numbers text into the row; a level cell is rewritten only while
  // some value of its kind is under recovery.
  void Scrivi(RigaColonnaFiltro& r, int numeriGioco) const;
};

class ElencoColonneFiltro {
 public:
  ElencoColonneFiltro();

  // Row r, 1..RigheElencoFiltro.
  RigaColonnaFiltro& Riga(int r) { return righe_.at(static_cast<size_t>(r)); }
  const RigaColonnaFiltro& Riga(int r) const { return righe_.at(static_cast<size_t>(r)); }
  // Rows from 1 down to the first without numbers, not counting it.
  int RighePiene() const;
  // The first row without numbers that has a filled row after it, 0 when there is no gap.
  int PrimoVuoto() const;
  // Removes rows primo..ultimo (the rows after move up; the list keeps its size and at least one
  // row). Answers how many of the removed rows held numbers.
  int Elimina(int primo, int ultimo);
  // The deletion of the "Elimina Colonne:" dialog, rows RigheDaEliminare(n, m); the whole list
  // (1 to 10000) leaves every row empty.
  int EliminaDallaAlla(int n, int m);
  // Puts number `metti` in place of `cerca` in rows n..m (n 0 counts as 1, m below n as n), each
  // row rewritten in the standard numbers text; a row that already holds `metti` stays as it is.
  // Answers how many rows stayed so.
  int Sostituisci(int n, int m, int cerca, int metti, int numeriGioco);
  // Writes the working copy into RigaEvidenziata (ScriviColonnaEvidenziata); a row past the rows
  // in use moves right after them, so a new filter column never leaves a gap. Answers the row.
  int ScriviEvidenziata(const ColonnaEvidenziata& c, int numeriGioco);

  // UltimaRigaUsata and RigaEvidenziata of the window.
  int UltimaRigaUsata = 0;
  int RigaEvidenziata = 0;

 private:
  std::vector<RigaColonnaFiltro> righe_;  // 0..RigheElencoFiltro; row 0 unused
};

// Fills the list from the condition setting (CaricaElencoColonne): rows 1..NumeroColonneFiltro,
// the digit cells with one leading blank. The activation is the caller's.
void CaricaElencoColonne(ElencoColonneFiltro& e, const ImpostazioneCondizioni& imp,
                         int numeriGioco);

// The gap notice: row e is empty and a later one is not.
Avviso AvvisoColonnaMancante(int riga);

// Commits the list without validating it (before a development or a dialog): the filled rows
// become the filter columns. A gap leaves imp as it was and answers the empty row; 0 on success.
int AggiornaColonneFiltro(ElencoColonneFiltro& e, ImpostazioneCondizioni& imp, int numeriGioco);

// The equal-points dialog over the committed filter columns (apri opens it): the bounds the
// dialog sets come back into the window's working copy lavoro too.
void PuntiUgualiColonneFiltro(Stato& s, ImpostazioneCondizioni& lavoro,
                              const std::function<void()>& apri);

// Validates every filled row and commits (on "OK"): the filter columns are the filled rows plus
// the first empty one, emptied. The notices go through the notice dialog; the recovery question
// answered "Sì" and every refusal leave imp as it was. The list's empty first row loses its value
// cells.
struct EsitoConvalida {
  bool ok = false;
  int riga = 0;     // the row at fault
  int tipo = -1;    // recovery without a level: 0 points, 1 consecutives
  int valore = -1;  // ... and its value, whose level list takes the focus
};
EsitoConvalida ConvalidaColonneFiltro(ElencoColonneFiltro& e, ImpostazioneCondizioni& imp,
                                      Stato& s);

// The filter-column part of a setting, with the activation of condition 0: what the window's
// snapshot holds and puts back. The equal-points bounds are not part of it.
void CopiaColonneFiltro(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a);

}  // namespace zef
