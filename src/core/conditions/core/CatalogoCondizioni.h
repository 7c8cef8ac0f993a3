#pragma once
// The condition catalogue: one descriptor per condition number 0..159 and one per group of the
// conditions-in-play grid. It is the one home of what a condition number means: its texts, its
// family, the values its marks cover, where its marks and recovery levels live in
// ImpostazioneCondizioni, which measure gives its value, its entry in the engine's check lists and
// the editor window that opens it. The engine's lists, the plan compiler, the reference checks,
// the diagnosis and the windows read it instead of keeping their own "number to table row" rule.
//
// Reading a condition:
//   const DescrittoreCondizione& d = Condizione(115);
//   d.Didascalia            "Distanza Estrema"
//   d.Marche, d.RigaMarche  TabellaMarche::ValoriDistanze, row 1
//   MarcaValore(imp, 115, v), LivelloValore(imp, 115, v)   the mark and level of value v
//   RigaMarche(imp, 115)    the marks row itself, for an editor
//   ValoreCondizione(115, colonna, ctx)                      the column's value
// A group (a cell of the conditions-in-play grid and its item of the "Condizioni" menu):
//   for (const GruppoCondizioni& g : GruppiCondizioni()) ... g.Condizioni() ...
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"
#include "core/state/DistribuzioniSistema.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

// How a condition judges a column.
enum class FamigliaCondizione : uint8_t {
  Nessuna,           // a number that no condition uses: 65..77, 80..87, 144
  Riservata,         // 42..44: marks in ValoriCondizione but no window sets them and no check
  ColonneFiltro,     // 0: the AND filter columns
  Forma,             // 1..22, 34..41: parity, runs, symmetries, gaps, vortex, sequences
  Sequela,           // 23..33: occurrences of the pattern of SchemiSequele
  PariDispari,       // 51..61: the patterns of SchemiPariDispari, checked as one block
  Conteggio,         // 45..50, 62..64: decades and units, comparison set, forecast windows, runs
  RitardiVari,       // 78: six archive sums judged by ranges
  DecinePiuUnita,    // 79
  CifraPosizione,    // 88..99: a digit of a position
  Resto,             // 100..107: the sum modulo 2..9
  DifferenzaSomme,   // 108, 109: differences of the symmetric pair sums
  NumeroCifre,       // 110
  Somma,             // 111..114
  Distanza,          // 115..118
  Casella,           // 119..124: the number at a position
  Baricentro,        // 125..127
  SommaCifre,        // 128..130
  PresenzaCifra,     // 131..140
  RitardoAmbata,     // 141
  RitardoAmbi,       // 142: pair delays judged by ranges
  SommaPicchetto,    // 143: rows of weighted sums judged by ranges
  DistanzaTraNumeri  // 145..159
};

// The table of ImpostazioneCondizioni that holds a condition's marks (0 not allowed, 1 allowed,
// 2 allowed under recovery), or its ranges for the range families.
enum class TabellaMarche : uint8_t {
  Nessuna,
  ValoriCondizione,  // row = condition
  ValoriDecinePiuUnita,
  ValoriCifrePosizione,  // row = condition - 88
  ValoriResti,           // row = condition - 100
  ValoriDiffSomme,       // row = condition - 108
  ValoriNumeroCifre,
  ValoriSomme,          // row = condition - 110
  ValoriDistanze,       // row = condition - 114
  ValoriCaselle,        // row = position
  ValoriBaricentro,     // row = condition - 124
  ValoriSommeCifre,     // row = condition - 128
  ValoriPresenzaCifra,  // row = digit
  ValoriRitardoAmbata,  // 32-bit cells
  ValoriDistTraNumeri,  // row = pair
  // Ranges, not marks per value:
  ColonneFiltro,             // NumeriColonneFiltro, LivelliPuntiFiltro, LivelliConsecutiviFiltro
  RitVariLimiti,             // rows 0..5, four min/max pairs, (7, 8) the recovery range
  LimitiRitardiAmbi,         // rows 0..15, the same pairs
  IntervalliPicchettoSomma,  // rows 1..RighePicchettoSomma
};

// Where the recovery level of a mark-2 value lives.
enum class TabellaLivelli : uint8_t {
  Nessuna,
  LivelliRecupero,        // per value, row = condition
  LivelloCondizione,      // one level for every value of the condition
  LivelliDecinePiuUnita,  // per value
  LivelliCifrePosizione,  // per value, row = condition - 88
  LivelliNumeroCifre,     // per value
  LivelliPresenzaCifra,   // per value, row = digit
  // Per range row, for the range families:
  ValoriColonneFiltro,
  RitVariLivelli,
  LivelliRitardiAmbi,
  LivelliPicchettoSomma,
};

// The table of DistribuzioniSistema that counts the developed columns by a condition's value.
enum class TabellaDistribuzione : uint8_t {
  Nessuna,
  DistribCondizioni,
  DistribSequele,
  DistribPariDispari,
  DistribDistanze,
  DistribSomme,
  DistribSommeCifre,
  DistribCifre,
  DistribDiffSomme,
  DistribResti,  // row = divisor - 2, values below the divisor
  DistribRitardoAmbata,
};

// The rows of the distribution tables that count conditions Da..A, from row Riga on. constexpr,
// as the counter's inner loops write at these rows.
struct TrattoDistribuzione {
  int Da = 0, A = -1;
  TabellaDistribuzione Tabella = TabellaDistribuzione::Nessuna;
  int Riga = 0;
};
inline constexpr TrattoDistribuzione kRigheDistribuzione[] = {
    {1, 22, TabellaDistribuzione::DistribCondizioni, 1},
    {34, 41, TabellaDistribuzione::DistribCondizioni, 23},
    {45, 45, TabellaDistribuzione::DistribCondizioni, 34},
    {46, 50, TabellaDistribuzione::DistribCondizioni, 35},
    {62, 62, TabellaDistribuzione::DistribCondizioni, 40},
    {63, 64, TabellaDistribuzione::DistribCondizioni, 41},
    {23, 33, TabellaDistribuzione::DistribSequele, 1},
    {51, 61, TabellaDistribuzione::DistribPariDispari, 1},
    {100, 107, TabellaDistribuzione::DistribResti, 0},
    {108, 109, TabellaDistribuzione::DistribDiffSomme, 0},
    {110, 110, TabellaDistribuzione::DistribCifre, 10},
    {131, 140, TabellaDistribuzione::DistribCifre, 0},
    {111, 114, TabellaDistribuzione::DistribSomme, 0},
    {115, 115, TabellaDistribuzione::DistribDistanze, 2},
    {116, 116, TabellaDistribuzione::DistribDistanze, 3},
    {117, 117, TabellaDistribuzione::DistribDistanze, 1},
    {118, 118, TabellaDistribuzione::DistribDistanze, 10},
    {119, 124, TabellaDistribuzione::DistribDistanze, 4},
    {125, 127, TabellaDistribuzione::DistribDistanze, 12},
    {145, 159, TabellaDistribuzione::DistribDistanze, 15},
    {128, 130, TabellaDistribuzione::DistribSommeCifre, 0},
    {141, 141, TabellaDistribuzione::DistribRitardoAmbata, 0},
};
// The row of condition n in table t; -1 where t does not count n.
constexpr int RigaDistribuzioneDi(TabellaDistribuzione t, int n) {
  for (const TrattoDistribuzione& r : kRigheDistribuzione)
    if (r.Tabella == t && n >= r.Da && n <= r.A) return r.Riga + n - r.Da;
  return -1;
}

// Where the development plan keeps a condition's value among a column's shared values, -1 when
// the plan works it out alone: a first-pass value at its code, then the shape values it reads
// from the gaps. constexpr, as the plan's inner loop writes the values at these places.
constexpr int PostoPianoDi(int n) {
  if (n == 108 || n == 109) return n - 73;   // 35, 36
  if (n == 110) return 24;                   // the digits written
  if (n >= 111 && n <= 118) return n - 107;  // sums, delays, distances: 4..11
  if (n >= 125 && n <= 130) return n - 107;  // barycentres, digit sums: 18..23
  if (n >= 131 && n <= 140) return n - 106;  // each digit's presence: 25..34
  if (n == 12) return 37;
  if (n == 19 || n == 20) return n + 19;  // 38, 39
  return -1;
}
inline constexpr int kCondizioniCatalogo = 160;  // numbers 0..159

// The places PostoPianoDi gives, one past the last.
inline constexpr int kPostiPiano = [] {
  int m = -1;
  for (int n = 0; n < kCondizioniCatalogo; ++n) m = PostoPianoDi(n) > m ? PostoPianoDi(n) : m;
  return m + 1;
}();

// A span of condition numbers, both ends included.
struct TrattoCondizioni {
  int Da = 0, A = -1;
  constexpr bool Contiene(int64_t n) const { return n >= Da && n <= A; }
};
// Every slot of the setting's tables kept per condition number (CondizioneAttiva,
// LivelloCondizione, the link members), past the numbers the catalogue describes.
inline constexpr TrattoCondizioni kPostiCondizione{0, 200};
// The numbers whose cells of LivelliRecupero and LivelloCondizione the level counts read for an
// active number, whatever table its own levels live in. The development and the levels window
// read LivelloCondizione to the table's end; the printed prospectus stops at 150.
inline constexpr TrattoCondizioni kLivelliRecuperoContati{1, 87};
inline constexpr TrattoCondizioni kLivelloCondizioneContato{100, kPostiCondizione.A};
inline constexpr TrattoCondizioni kLivelloCondizioneProspetto{100, 150};
// The members of a link or points box that the printed prospectus lists.
inline constexpr TrattoCondizioni kMembriLinkProspetto{1, 130};

// The conditions that are a family alone, for the sections and windows about one of them.
inline constexpr int kCondizioneColonneFiltro = 0;
inline constexpr int kCondizioneRitardiVari = 78;
inline constexpr int kCondizioneDecinePiuUnita = 79;
inline constexpr int kCondizioneRitardoAmbata = 141;
inline constexpr int kCondizioneRitardoAmbi = 142;
inline constexpr int kCondizioneSommaPicchetto = 143;

// The conditions that code names by the measure it works out for them (the distribution counts
// write each measure at its condition's row): the descriptor's Misura says the same.
inline constexpr int kCondizionePari = 1;
inline constexpr int kCondizionePariConsecutivi = 2;
inline constexpr int kCondizioneDispari = 3;
inline constexpr int kCondizioneDispariConsecutivi = 4;
inline constexpr int kCondizioneConsecutivi4 = 5;
inline constexpr int kCondizioneConsecutivi3 = 6;
inline constexpr int kCondizioneConsecutivi2 = 7;
inline constexpr int kCondizioneConsecutivi2Passo = 8;
inline constexpr int kCondizioneSimmetrie = 9;
inline constexpr int kCondizioneSimmetrieDirette = 10;
inline constexpr int kCondizioneSimmetrieInverse = 11;
inline constexpr int kCondizioneGemelli = 12;
inline constexpr int kCondizionePonte = 13;
inline constexpr int kCondizionePontePasso = 14;
inline constexpr int kCondizioneCambiParita = 15;
inline constexpr int kCondizioneCambiDispariPari = 16;
inline constexpr int kCondizioneCambiPariDispari = 17;
inline constexpr int kCondizioneCambiConsecutivi = 18;
inline constexpr int kCondizioneDistanzePari = 19;
inline constexpr int kCondizioneDistanzeDispari = 20;
inline constexpr int kCondizioneGruppiPari = 21;
inline constexpr int kCondizioneGruppiDispari = 22;
inline constexpr int kCondizioneVorticeDiretto = 34;
inline constexpr int kCondizioneBracciDiretto = 35;
inline constexpr int kCondizioneVorticeInverso = 36;
inline constexpr int kCondizioneBracciInverso = 37;
inline constexpr int kCondizioneDecineDiverse = 45;
inline constexpr int kCondizioneUgualiVincenti = 46;
inline constexpr int kCondizioneVicinoVincenti = 47;
inline constexpr int kCondizioneUnitaDiverse = 62;
inline constexpr int kCondizioneConsecutiviTotali = 63;
inline constexpr int kCondizioneConsecutiviMax = 64;
inline constexpr int kCondizioneDiffSommeMin = 108;
inline constexpr int kCondizioneDiffSommeMax = 109;
inline constexpr int kCondizioneNumeroCifre = 110;
inline constexpr int kCondizioneSommaTotale = 111;
inline constexpr int kCondizioneSommaPari = 112;
inline constexpr int kCondizioneSommaDispari = 113;
inline constexpr int kCondizioneSommaRitardi = 114;
inline constexpr int kCondizioneDistanzaEstrema = 115;
inline constexpr int kCondizioneDistanzaMinima = 116;
inline constexpr int kCondizioneDistanzaMassima = 117;
inline constexpr int kCondizioneDistanzaMedia = 118;
inline constexpr int kCondizioneBaricentroTotale = 125;
inline constexpr int kCondizioneBaricentroPari = 126;
inline constexpr int kCondizioneBaricentroDispari = 127;
inline constexpr int kCondizioneSommaDecine = 128;
inline constexpr int kCondizioneSommaUnita = 129;
inline constexpr int kCondizioneSommaDecineUnita = 130;
// The conditions of one measure taken at k: the occurrences of pattern k of SchemiSequele
// (1..11), SequenzeColonna[k] (k = 1..4), the forecast windows of k numbers (4, 3, 2), the number
// at position k (1..6), the presence of digit k (0..9), the distance of pair k of
// kCoppiePosizioni (1..15).
constexpr int CondizioneSequela(int k) { return 22 + k; }
constexpr int CondizioneSequenze(int k) { return 37 + k; }
constexpr int CondizioneConsecPronostico(int k) { return 52 - k; }
constexpr int CondizioneCasella(int k) { return 118 + k; }
constexpr int CondizionePresenzaCifra(int k) { return 131 + k; }
constexpr int CondizioneDistanzaTraNumeri(int k) { return 144 + k; }
// The k = da..a at which condition(k) is n, 0 for none.
constexpr int MembroDi(int n, int (*condizione)(int), int da, int a) {
  for (int k = da; k <= a; ++k)
    if (condizione(k) == n) return k;
  return 0;
}

// The window code (FinestraChiamante) of the editor that opens n, where that code is a condition
// number: a condition that is a family alone lends its own, the distances between numbers the
// number before their first; 0 for the others, whose editors have codes of their own.
constexpr int CodiceFinestraDi(int n) {
  if (n == kCondizioneRitardiVari || n == kCondizioneDecinePiuUnita ||
      n == kCondizioneRitardoAmbata || n == kCondizioneRitardoAmbi ||
      n == kCondizioneSommaPicchetto)
    return n;
  if (MembroDi(n, CondizioneDistanzaTraNumeri, 1, 15) != 0) return CondizioneDistanzaTraNumeri(0);
  return 0;
}
// A window code that CodiceFinestraDi gives some condition.
constexpr bool FinestraDiCondizione(int codice) {
  return codice == CondizioneDistanzaTraNumeri(0) ||
         (codice != 0 && CodiceFinestraDi(codice) == codice);
}

// The rows of a system file that walk the condition numbers: the marks of ValoriCondizione, one
// row per condition; one per condition with its per-value recovery levels and its activation, one
// per digit by position with its per-digit levels and its activation, then the activation and the
// one level of each number to the end of LivelloCondizione.
inline constexpr TrattoCondizioni kFileValoriCondizione{1, 100};
inline constexpr TrattoCondizioni kFileLivelliRecupero{0, 87};
inline constexpr TrattoCondizioni kFileLivelliCifrePosizione{88, 99};
inline constexpr TrattoCondizioni kFileLivelloCondizione{100, kPostiCondizione.A};

// A scan bound that stands for NumeriGioco.
inline constexpr int kFinoANumeriGioco = 999;
// CondizioneCorrente left as it was by an opener.
inline constexpr int kCondizioneMantenuta = -1;
// CondizioneCorrente as the levels window leaves it when it closes, and as the grid, the menu
// and the diagnosis that opened it then put it.
inline constexpr int kCondizioneChiusiLivelli = 89;
inline constexpr int kCondizioneDopoLivelli = 87;
// CondizioneCorrente once the AND/OR box window closed on "OK".
inline constexpr int kCondizioneQuadriConfermati = 86;

// Whose value the delay windows read for a condition: the engine's, or one of their own.
enum class MisuraRitardi : uint8_t {
  Motore,             // ValoreCondizione
  CateneDiPonti,      // chains of gaps of 2 (Misure.h)
  PontiNonPreceduti,  // gaps of 2 not after another
};

// What the statistics of an editor window over the draws in play measure on each draw.
enum class MisuraSulleEstrazioni : uint8_t {
  Nessuna,         // the window has no such statistics
  Colonna,         // the engine's value of the draw as a column (the sums)
  RitardiInCorso,  // the sum of the delays its numbers had before it, counted along the draws
  RitardiAmbata,   // the sum of the ambata delays of its numbers, counted along the draws
};

// The conditions whose value follows from the parities of the six positions alone.
constexpr bool DallaParitaDi(int n) {
  return (n >= 1 && n <= 4) || (n >= 9 && n <= 11) || (n >= 15 && n <= 22) || (n >= 34 && n <= 37);
}
// The shape conditions whose value only tells gaps of 1 and of 2 from the others, in the order
// the counts of the distributions work them out.
inline constexpr std::array<int, 6> kCondizioniDalleDistanzeUnoDue{
    kCondizioneConsecutivi4,      kCondizioneConsecutivi3, kCondizioneConsecutivi2,
    kCondizioneConsecutivi2Passo, kCondizionePonte,        kCondizionePontePasso};
constexpr bool DalleDistanzeUnoDueDi(int n) {
  for (const int m : kCondizioniDalleDistanzeUnoDue)
    if (m == n) return true;
  return false;
}
// The shape conditions whose value is a figure of AnalizzaDistanze.
constexpr bool DaAnalizzaDistanzeDi(int n) {
  return n == kCondizioneGemelli || n == kCondizioneDistanzePari || n == kCondizioneDistanzeDispari;
}
// The conditions whose value ValoreForma gives.
inline constexpr TrattoCondizioni kCondizioniValoreForma{1, 37};

struct DescrittoreCondizione {
  int Numero = 0;
  FamigliaCondizione Famiglia = FamigliaCondizione::Nessuna;
  std::string Nome;               // the engine's name of the check ("CondSommaTotale")
  std::string Didascalia;         // the caption of the engine's checks ("Somma Totale")
  std::string EtichettaDiagnosi;  // its row in the column diagnosis ("Somma Totale")
  std::string EtichettaDebug;     // its row of the debug window ("Somma Totale"), "" for none
  int RigaDebug = 0;              // that row, 1..90; 0 for none
  // Its row in the link and the points-box windows ("1° Casella"), "" where they list none.
  std::string EtichettaLink, EtichettaPunti;
  // Passed over by those windows' walks: not listed, not cleared when out of play, not summed.
  bool SaltataLink = false, SaltataPunti = false;
  // The last values whose marks give its range in the points-box window, -1 for none: those of
  // ValoriCondizione's row of its number (up to 99, whatever table holds its own marks) and its
  // own marks (kFinoANumeriGioco for NumeriGioco).
  int PuntiValoriCondizioneA = -1, PuntiMarcheA = -1;
  // The values a marks row covers (for 88..99 the digits 0..9, though the row has a cell 10); for
  // the range families 78, 142, 143 the rows of the range table.
  int ValoreMin = 0, ValoreMax = -1;
  // The largest value a column reaches where the row runs further (the digit sums stop at 67,
  // the sum differences at 43); the editors never mark above it.
  int UltimoMarcabile = -1;
  TabellaMarche Marche = TabellaMarche::Nessuna;
  int RigaMarche = 0;
  // For the patterns, its row 1..11 of SchemiSequele or SchemiPariDispari; 0 for the others.
  int RigaSchema = 0;
  // For the remainders, the divisor 2..9 of the sum: its values run below it; 0 for the others.
  int Divisore = 0;
  TabellaLivelli Livelli = TabellaLivelli::Nessuna;
  int RigaLivelli = 0;
  // The values whose marks bring the active condition into play for a run (ElencaCondizioniAttive);
  // an empty range where another rule does (CondizioneImpostata).
  int ScansioneDa = 0, ScansioneA = -1;
  std::string Misura;  // the function of Misure.h (or its result field) that gives the value
  int CodiceB = 0;     // its first-pass check code, 0 when it is not in the first pass
  int VoceA = 0;       // its second-pass list entry, 0 when it is not in the second pass
  // Where the development plan keeps its value among the column's shared values (PostoPianoDi).
  int PostoPiano = -1;
  // The window code of its editor where that is a condition number (CodiceFinestraDi), else 0.
  int CodiceFinestra = 0;
  // The distribution table that counts the developed columns by its value, and its row there.
  TabellaDistribuzione Distribuzione = TabellaDistribuzione::Nessuna;
  int RigaDistribuzione = 0;
  int Gruppo = -1;     // index into GruppiCondizioni(), -1 for none
  std::string Editor;  // the editor window that opens it, "" for none
  // CondizioneCorrente as its editor opens from a count grid of the distribution window: the
  // pair editor at its group's first member, the sequence editor at the condition itself, the
  // others as it was (kCondizioneMantenuta).
  int CorrenteDaConteggi = kCondizioneMantenuta;
  // Its row in the condition-performance window ("Somma Totale"), and the editor a right-click on
  // that row opens ("" where the row opens none: the digits by position).
  std::string EtichettaRendimento, EditoreDalRendimento;
  // Its caption in the printed prospectus, before the padding to 20 characters; "" for the
  // patterns, which print their pattern, and for the numbers without a caption.
  std::string EtichettaProspetto;
  // Its value follows from the parities of the six positions alone, so the counts read it from a
  // table of the 64 parity patterns (DallaParitaDi).
  bool DallaParita = false;
  // The sequence editors' delay statistics measure it (MisuraSequenze).
  bool StatisticheSequenze = false;
  // The measure of the delay windows where it is not the engine's (condition 14 counts bridges).
  MisuraRitardi MisuraEditori = MisuraRitardi::Motore;
  MisuraRitardi MisuraNatiStanchi = MisuraRitardi::Motore;
  // Its entry in the "Nati stanchi" window, whose entries follow the numbers: the window's label,
  // "" for none, and the last value a removal there allows when it switches the condition on.
  std::string EtichettaNatiStanchi;
  int MassimoNatiStanchi = -1;
  // The measure of its editor's statistics over the draws in play (MisuraArchivio).
  MisuraSulleEstrazioni MisuraArchivio = MisuraSulleEstrazioni::Nessuna;

  bool Esiste() const {
    return Famiglia != FamigliaCondizione::Nessuna && Famiglia != FamigliaCondizione::Riservata;
  }
  // Marks one value per column (not a range family, not the filter columns).
  bool MarchePerValore() const {
    return Marche != TabellaMarche::Nessuna && Marche < TabellaMarche::ColonneFiltro;
  }
};

// A cell of the conditions-in-play grid (21 rows by 2 columns) with its item of the "&Condizioni"
// menu: the conditions it lists, the window it opens and the number that window starts from.
struct GruppoCondizioni {
  int Colonna = 0, Riga = 0;
  std::string Didascalia;                        // the grid caption ("Distanze pari disp.")
  int VoceMenu = 0;                              // index of its "&Condizioni" item, 0 for none
  std::string DidascaliaMenu;                    // the item's caption ("Distanze pari dispari")
  std::string Editor;                            // the window opened
  int CondizioneGriglia = kCondizioneMantenuta;  // CondizioneCorrente set by the grid
  int CondizioneMenu = kCondizioneMantenuta;     // ... and by the menu item
  bool Strumento = false;  // a tool rather than conditions (the light green cells)
  // Its conditions are switched in its editor only, never from the grid.
  bool SoloEditore = false;
  // The condition numbers of the group, ascending ("Somma Uni.Dec. Diff." holds 45, 62, 79).
  const std::vector<int>& Condizioni() const;
};

// The condition slots of the link and points-box tables; the link window lists them all, the box
// window stops at the last condition.
inline constexpr TrattoCondizioni kPostiGruppi{1, kPostiCondizione.A};
inline constexpr TrattoCondizioni kElencatiLink = kPostiGruppi;
inline constexpr TrattoCondizioni kElencatiPunti{1, kCondizioniCatalogo - 1};
// The slots of CondizioneAttiva that the column diagnosis walks, and the archive performance that
// counts its failures.
inline constexpr TrattoCondizioni kCondizioniDiagnosi{1, kPostiCondizione.A};
// The slots of CondizioneAttiva that the archive performance gives a row when switched on: the
// last slot of the diagnosis is counted but never shown.
inline constexpr TrattoCondizioni kRigheRendimento{1, 199};
// The conditions whose activation alone hands a run to the main engine instead of the orthogonal
// generator or the reduced table.
inline constexpr TrattoCondizioni kAttivazioneScandita{0, 150};

// The pop-up menu of a grid cell whose conditions are switched one by one: one item per member,
// with its caption for either state, and for most menus the two "Tutto" items.
enum class SchemaVoce : uint8_t {
  Nessuno,
  PariDispari,  // the caption begins with the member's pattern of SchemiPariDispari
  Sequele,      // ... of SchemiSequele
};
struct VoceMenuGruppo {
  int Condizione = 0;
  const char* Attiva = "";     // the caption while it is in play
  const char* NonAttiva = "";  // ... and while it is not
  // The values whose marks make the item available (kFinoANumeriGioco for NumeriGioco).
  int Da = 0, A = 0;
};
struct MenuGruppo {
  int Colonna = 0, Riga = 0;
  const char* Nome = "";  // the pop-up's own name; groups of one shape share it
  int Base = -1;          // item k is condition Base + k, -1 for none
  SchemaVoce Schema = SchemaVoce::Nessuno;
  std::vector<VoceMenuGruppo> Voci;
  // The "Tutto" items as the menu spells them; nullptr where the menu has none.
  const char* TuttoAttivato = nullptr;
  const char* TuttoDisattivato = nullptr;
  int TuttoA = -1;  // the last value the "Tutto" items look at, -1: the items' own A
};
// The 24 pop-up menus of the grid, column 0 first.
std::span<const MenuGruppo> MenuGruppi();
// The pop-up of a group; nullptr for a group without one.
const MenuGruppo* MenuDelGruppo(const GruppoCondizioni& g);

// The descriptor of n; a descriptor of family Nessuna for a number outside 0..159.
const DescrittoreCondizione& Condizione(int n);
// The 160 descriptors, by number.
std::span<const DescrittoreCondizione> CatalogoCondizioni();
// The 42 grid cells, column 0 rows 0..20 first, then column 1.
std::span<const GruppoCondizioni> GruppiCondizioni();
// The group of a grid cell; nullptr outside the grid.
const GruppoCondizioni* GruppoDellaCella(int colonna, int riga);

// The condition of a first-pass check code 4..51 and of a second-pass list entry; 0 for a code
// or entry that names no single condition (codes 1..3, entries outside the lists).
int CondizioneDelCodiceB(int codice);
int CondizioneDellaVoceA(int voce);

// The conditions of a family, ascending.
std::vector<int> CondizioniDellaFamiglia(FamigliaCondizione f);
// The remainder condition of a divisor 2..9; 0 for another divisor.
int CondizioneDelResto(int divisore);
// The conditions the editor window of that name edits, ascending.
std::vector<int> CondizioniDellEditore(const std::string& editor);

// The order in which the engine checks the conditions of its two lists: those with a second-pass
// entry (VoceA) and those with a first-pass code of their own (CodiceB 4..51).
std::span<const int> OrdineControlliA();
std::span<const int> OrdineControlliB();

// The order in which a link or a points box judges its members, with the pair patterns and the
// sequel patterns in use.
std::vector<int> OrdineGiudizioLink(int schemiPariDispari, int sequele);

// The marks row of a condition with marks per value, whole as the setting holds it; empty for
// the others and for 141, whose 32-bit row MarcaValore reads.
std::span<const uint8_t> RigaMarche(const ImpostazioneCondizioni& imp, int n);
std::span<uint8_t> RigaMarche(ImpostazioneCondizioni& imp, int n);
// The counts of the developed columns by value of condition n, one cell per value it can take
// (for a remainder, those below its divisor); empty for a condition whose values the tables do not
// count.
std::span<const int64_t> RigaDistribuzione(const DistribuzioniSistema& d, int n);
// The mark of value v (0 outside the row or for a condition without marks per value).
int MarcaValore(const ImpostazioneCondizioni& imp, int n, int64_t v);
void ImpostaMarca(ImpostazioneCondizioni& imp, int n, int64_t v, int marca);
// The recovery level of value v: the per-value level, or the condition's one level; 0 when the
// condition has neither or v is outside the table.
int64_t LivelloValore(const ImpostazioneCondizioni& imp, int n, int64_t v);
void ImpostaLivello(ImpostazioneCondizioni& imp, int n, int64_t v, int32_t livello);
// The per-value levels of values ValoreMin..ValoreMax (the one level repeated when the condition
// has one), for the plan compiler.
std::vector<int32_t> LivelliValori(const ImpostazioneCondizioni& imp, int n);

// The engine's rule for an active condition to enter a run: some mark in ScansioneDa..ScansioneA
// (NumeriGioco capped at the row), a set range for 78 and 142, picchetto rows for 143, the
// activation alone for the filter columns. Activation itself is not looked at.
bool CondizioneImpostata(const ImpostazioneCondizioni& imp, int n, int NumeriGioco);

// The column's value for a condition with marks per value (the measure of Misure.h the
// descriptor names); nullopt for the others.
std::optional<int64_t> ValoreCondizione(int n, const ColonnaInEsame& c,
                                        const ContestoControlli& ctx);
// The value of a comparison condition (46, 47) against the set of numbers it compares with;
// nullopt for the others.
std::optional<int64_t> ValoreConfronto(int n, const ColonnaInEsame& c,
                                       const std::array<int32_t, 92>& insieme, int NumeriGioco);
// The value a delay window reads: the measure m, or the engine's value (ValoreCondizione).
std::optional<int64_t> ValoreRitardi(MisuraRitardi m, int n, const ColonnaInEsame& c,
                                     const ContestoControlli& ctx);

}  // namespace zef
