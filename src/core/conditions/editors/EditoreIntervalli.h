#pragma once
// The range condition editors as data: "Ritardo Somma Ambo" (condition 142, 16 rows of pair
// delays) and "Ritardi Vari" (condition 78, six per-number statistics summed over the column).
// Every row holds three allowed Min/Max ranges and one recovery range (cells 1..8) and a
// recovery level; one flag switches the condition. The typed text of a cell, the two checks of
// "OK" and the clean-up at closing are the same for both windows and live here once.
//
// Cells are read and written as ten-thousandths (the fixed-point form of condition 78), whole
// numbers for condition 142.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct DescrittoreEditoreIntervalli {
  std::string Finestra;
  std::string Titolo;
  int Condizione = 0;
  int Codice = 0;     // FinestraChiamante during the window's runs
  int Posizione = 0;  // Left at this slot of PosizioniFinestre, Top at the next
  std::vector<std::string> NomiRighe;
  // Rows whose bounds take two decimals (a typed comma passes).
  std::vector<bool> Decimale;
  // A value read above Tetto becomes TestoTetto.
  int64_t Tetto = 10000;
  std::string TestoTetto = "9999";
  // Window size without and with the statistics (twips).
  int Larghezza = 0, LarghezzaStatistiche = 0, Altezza = 0;

  int Righe() const { return static_cast<int>(NomiRighe.size()); }
};

const DescrittoreEditoreIntervalli& EditoreRitardiAmbi();  // CondizAmbo: 142
const DescrittoreEditoreIntervalli& EditoreRitardiVari();  // CondRitardiVari: 78

// Grid column of bound cell 1..8 (columns 1..6, then 8 and 9; column 7 is "Rec.") and back; 0
// for a column without a cell.
int ColonnaDellaCella(int cella);
int CellaDellaColonna(int colonna);

int64_t LeggiCella(const ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                   int riga, int cella);
void ScriviCella(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d, int riga,
                 int cella, int64_t diecimillesimi);
int32_t LivelloRiga(const ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                    int riga);
void ImpostaLivelloRiga(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                        int riga, int32_t livello);
// The text a cell shows: "0" for a cell not above 0, two decimals with the comma on a decimal
// row, plain digits otherwise.
std::string TestoCellaIntervallo(const DescrittoreEditoreIntervalli& d, int riga, int64_t v);

// A key typed into the edit box of a row passes (digits, Backspace, Space, Enter; the comma on a
// decimal row holding none yet).
bool TastoAmmesso(const DescrittoreEditoreIntervalli& d, int riga, char tasto,
                  const std::string& testo);
// Number text made tidy: blanks and leading zeros off, "0" for nothing, up to two decimals after
// a comma or point (the point shown as a comma), "0" before a leading comma.
std::string NormalizzaNumero(std::string testo);
// The commit of the edit box: the text the cell shows and the value its bound cell takes.
struct TestoImpegnato {
  std::string Testo;
  int64_t Valore = 0;  // ten-thousandths
};
TestoImpegnato ImpegnaTesto(const DescrittoreEditoreIntervalli& d, int riga,
                            const std::string& testo);

// The first row with a range in force (Max above 0) whose Max is below its Min: the check of
// "OK".
std::optional<int> ControllaIntervalli(const ImpostazioneCondizioni& imp,
                                       const DescrittoreEditoreIntervalli& d);
// The first row with a range whose Min is above its Max unless both are unset: the check at
// closing.
std::optional<int> IntervalloNonValido(const ImpostazioneCondizioni& imp,
                                       const DescrittoreEditoreIntervalli& d);
// At closing: a row without a recovery range gets level 0; the rows with a recovery range and
// level 0 are given back in order.
std::vector<int> RecuperiSenzaLivello(ImpostazioneCondizioni& imp,
                                      const DescrittoreEditoreIntervalli& d);

// No cell of any row above 0.
bool CondizioneSenzaValori(const ImpostazioneCondizioni& imp,
                           const DescrittoreEditoreIntervalli& d);
// No Max cell (2, 4, 6, 8) of any row above 0: the condition puts no constraint.
bool CondizioneSenzaMassimi(const ImpostazioneCondizioni& imp,
                            const DescrittoreEditoreIntervalli& d);
// "Azzera condizione": every cell and level 0, the condition active.
void AzzeraIntervalli(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d);
// The window's part: cells, levels and the activation flag.
void CopiaParteIntervalli(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                          const DescrittoreEditoreIntervalli& d);

}  // namespace zef
