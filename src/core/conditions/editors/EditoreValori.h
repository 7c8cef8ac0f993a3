#pragma once
// The value-grid condition editors as data. Each window ("Somma", "Differenza tra Somme:",
// "Distanza Tra Numeri", "Ritardo Somma Ambata") marks single values of a measure of its kinds as
// allowed (1), allowed under recovery (2) or not allowed (0); what sets one window apart from the
// next is a descriptor: its kinds, the range of values, how the grid lays them out, whether the
// forecast bounds the reachable values, and its window code and saved place. The rules every
// such window shares (presets, sweeps, reset, the clean-up at "OK", the comparison with the
// snapshot) live here once, and read and write the marks through the condition catalogue.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/conditions/analysis/StatisticheValori.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;

struct DescrittoreEditoreValori {
  std::string Finestra;  // the window's name in the opener
  std::string Titolo;
  int Codice = 0;     // FinestraChiamante during the window's runs
  int Posizione = 0;  // Left at this slot of PosizioniFinestre, Top at the next
  // The kinds in the order of the kind list, by condition number.
  std::vector<int> Condizioni;
  // The rows of the kind list; empty for a window of one kind without a list.
  std::vector<std::string> NomiTipi;
  // CondizioneCorrente of the first row (the kind index the openers pass).
  int PrimoIndice = 1;
  // Marks cover the values 0..ValoreMax; 0 stands for NumeriGioco.
  int ValoreMax = 0;
  // The value cells: Righe x Colonne, counted up from the kind's first value row by row.
  int Righe = 0, Colonne = 0;
  std::vector<int> PrimoValore;  // per kind row
  // Cells past this value hold nothing (-1: every cell holds a value).
  int UltimoValoreCella = -1;
  // The forecast bounds the values a column can reach (otherwise every value can be reached).
  bool DalPronostico = false;
  // The presets "P", "D", "Cancella", "R", "T" and the scope buttons "SB", "TC".
  bool Preimpostazioni = true;
  // Recalculates at once whatever development kind is chosen (else only without one).
  bool SempreImmediato = false;
  // The grid's background (the colour of an unmarked value out of reach): RGB(224,224,224), or
  // the button face.
  bool SfondoGrigio = true;
  // Dragging over the cell of the value 0 marks it too (elsewhere a drag never reaches 0).
  bool TrascinaLoZero = false;
  // A click on a header sweeps and then makes the first value cell current (not the header).
  bool SpazzataSullaPrimaCella = false;
  // The statistics list the values PrimoStatistica..ValoreMax.
  int PrimoStatistica = 0;
  // Under immediate recalculation the statistics are captioned as the system's distribution.
  bool TitoloDistribuzione = false;
  // The value grid's size at design (twips).
  int LarghezzaGriglia = 0, AltezzaGriglia = 0;
  // The window's size without and with the statistics panel (twips): width, height.
  int Larghezza = 0, Altezza = 0, LarghezzaStatistiche = 0, AltezzaStatistiche = 0;

  int Tipi() const { return static_cast<int>(Condizioni.size()); }
};

// The four windows.
const DescrittoreEditoreValori& EditoreSomme();        // CondizioneDue: 111..114
const DescrittoreEditoreValori& EditoreDiffSomme();    // DiffTraSomme: 108, 109
const DescrittoreEditoreValori& EditoreDistanze();     // Condizioni4: 145..159
const DescrittoreEditoreValori& EditoreAmbata();       // CondizAmbata: 141

// The highest value the window marks, NumeriGioco resolved.
int ValoreMassimo(const DescrittoreEditoreValori& d, const Stato& s);
// The value of cell (r, c), 1-based, for kind row t; -1 for a cell without a value.
int ValoreCella(const DescrittoreEditoreValori& d, int t, int r, int c);
// The kind row of a CondizioneCorrente; out of range gives row 0.
int RigaDelTipo(const DescrittoreEditoreValori& d, int condizioneCorrente);

// The values a column of the forecast can take for kind row t (MinRaggiungibile,
// MaxRaggiungibile); both 0 when there is no range (fewer than 6 numbers in play).
struct Raggiungibili {
  int64_t Min = 0, Max = 0;
  bool Contiene(int64_t v) const { return Max != 0 && v >= Min && v <= Max; }
};
Raggiungibili CalcolaRaggiungibili(const DescrittoreEditoreValori& d, const Stato& s, int t);
// The sums' rule for kind k = 1..4 (total, even, odd, current delays).
Raggiungibili RaggiungibiliSomma(const Stato& s, int k);

// The scope of the bulk actions admits v: every value (ModoPresenze 0) or only reachable ones.
inline bool Ammesso(int64_t v, const Raggiungibili& r, int modoPresenze) {
  return modoPresenze == 0 || r.Contiene(v);
}

enum class Preimpostazione { Pari = 1, Dispari = 2, Cancella = 3, Resti = 4, Tutte = 5 };
// A preset over the whole range of condition n (also the values without a cell).
void Preimposta(ImpostazioneCondizioni& imp, int n, int valoreMax, Preimpostazione p,
                int marcaPenna, const Raggiungibili& r, int modoPresenze);
// A click on a header: the values of a row or column of the grid in order, ended by the first
// cell without a usable value (< 0 or above valoreMax). imposta: the pen's mark, else 0. A row
// cleared ignores whether a range exists.
void Spazza(ImpostazioneCondizioni& imp, int n, std::span<const int> valori, int valoreMax,
            bool imposta, int marcaPenna, const Raggiungibili& r, int modoPresenze, bool riga);

bool TipoVuoto(const ImpostazioneCondizioni& imp, int n, int valoreMax);
bool HaRecupero(const ImpostazioneCondizioni& imp, int n, int valoreMax);
// "Azzera condizione": no marks, level 0, active.
void AzzeraTipo(ImpostazioneCondizioni& imp, int n, int valoreMax);
// On opening: an inactive kind without marks is made active.
void AttivaTipiVuoti(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                     int valoreMax);
// Before a run and at "OK": an active kind without marks is made inactive.
void DisattivaTipiVuoti(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                        int valoreMax);
// At "OK": a kind without any mark 2 gets level 0.
void AzzeraLivelliSenzaRecupero(ImpostazioneCondizioni& imp, const DescrittoreEditoreValori& d,
                                int valoreMax);
// The first kind row from t on whose values from v on hold a mark 2 while the kind has no
// level: (row, value).
struct PosizioneRecupero {
  int Riga = 0, Valore = 0;
};
std::optional<PosizioneRecupero> RecuperoSenzaLivello(const ImpostazioneCondizioni& imp,
                                                      const DescrittoreEditoreValori& d,
                                                      int valoreMax, int t, int v);

// The window's part of the setting: marks 0..valoreMax, levels and activations of its kinds.
void CopiaParteEditore(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                       const DescrittoreEditoreValori& d, int valoreMax);
// What "OK" compares with the snapshot: marks and levels; when they agree, the activation of
// the kinds that hold marks.
bool CambiatoPerEditore(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& prima,
                        const DescrittoreEditoreValori& d, int valoreMax);

// --- statistics over the draws in play ---
// The values the statistics panel lists.
struct ValoriMostrati {
  int Primo = 0, Ultimo = 0;
};
ValoriMostrati ValoriStatistiche(const DescrittoreEditoreValori& d, const Stato& s);
// The measure of each draw for kind row t, the draws coming from the oldest: a fresh one for
// every pass, since the delay sums follow the draws read so far.
MisuraEstrazione MisuraStatistica(const DescrittoreEditoreValori& d, const Stato& s, int t);
// Developed columns whose measure for kind row t is v; nullopt outside the table.
std::optional<int64_t> DistribuzioneValore(const DescrittoreEditoreValori& d, const Stato& s,
                                           int t, int v);

}  // namespace zef
