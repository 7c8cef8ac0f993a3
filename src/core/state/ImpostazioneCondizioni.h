#pragma once
// The whole condition setting: every table that the condition editors, the
// filter-column and box editors, the level and link windows and the loading of
// a system fill, and that the development engines read.
//
// Tables keep the program's own names and index bounds: a table declared
// (a To b, c To d) is a std::array of b + 1 rows of d + 1 cells, indexed with
// the same numbers (the cells below a and c are unused). The few tables that
// can be large (filter columns, AND/OR boxes) are vectors sized to what is in
// use; readers must check an index against size() before using it.
//
// The struct copies by value and compares with ==: a condition window keeps a
// copy as its snapshot, "Annulla" assigns it back, "OK" compares.

#include <array>
#include <cstdint>
#include <vector>

#include "core/base/Numeri.h"

namespace zef {

template <typename T, std::size_t N>
using Tab1 = std::array<T, N>;
template <typename T, std::size_t R, std::size_t C>
using Tab2 = std::array<std::array<T, C>, R>;
template <typename T, std::size_t R, std::size_t C, std::size_t D>
using Tab3 = std::array<std::array<std::array<T, D>, C>, R>;

// 11111 (SenzaLimite in Stato.h) marks an equal-points maximum the user never set.
inline constexpr int32_t PuntiUgualiSenzaLimite = 11111;
// Result of the AND/OR box check that rejects the column.
inline constexpr int32_t RifiutoQuadriAndOr = 1111;
// Upper bound that the launcher gives an unset box maximum for a run.
inline constexpr int32_t QuadroSenzaMassimo = 10000;

inline constexpr int MassimoColonneFiltro = 10000;
inline constexpr int MassimoColonneQuadro = 1000;
inline constexpr int NumeroQuadri = 20;
inline constexpr int NumeroLinkMassimo = 15;
inline constexpr int LivelloMassimoAmmesso = 40;
inline constexpr int RighePicchettoMassime = 50;

// Per number 0..90: 1 when the number belongs to the filter column.
using RigaNumeri = std::array<uint8_t, 91>;
// Per value 0..6 of a filter column (points, consecutives, common count).
using RigaValori7 = std::array<uint8_t, 7>;

struct ImpostazioneCondizioni {
  // Patterns start unset (2) and sequele empty, as at start-up.
  ImpostazioneCondizioni();

  // --- activation, count-type conditions, recovery levels ---
  Tab1<uint8_t, 201> CondizioneAttiva{};     // (0 To 200)
  Tab2<uint8_t, 101, 7> ValoriCondizione{};  // (0 To 100, 0 To 6) marks 0/1/2
  Tab2<int32_t, 100, 7> LivelliRecupero{};   // (0 To 99, 0 To 6) levels 0..40
  Tab1<int32_t, 201> LivelloCondizione{};    // (100 To 200)

  // --- sums and delays ---
  Tab2<uint8_t, 5, 281> ValoriSomme{};          // (1 To 4, 0 To 280): 111..114
  Tab2<uint8_t, 16, 91> ValoriDistTraNumeri{};  // (1 To 15, 0 To 90): 145..159
  Tab2<uint8_t, 2, 46> ValoriDiffSomme{};       // (0 To 1, 0 To 45): 108, 109
  Tab2<Valuta, 6, 9> RitVariLimiti{};           // (0 To 5, 0 To 8): 78
  Tab1<int32_t, 6> RitVariLivelli{};            // (0 To 5)
  Tab1<int32_t, 301> ValoriRitardoAmbata{};     // (0 To 300): 141
  Tab2<int32_t, 16, 9> LimitiRitardiAmbi{};     // (0 To 15, 1 To 8): 142
  Tab1<int32_t, 16> LivelliRitardiAmbi{};       // (0 To 15)

  // --- odd/even patterns and sequele ---
  Tab2<uint8_t, 12, 7> SchemiPariDispari{};  // (1 To 11, 1 To 6): 0 odd, 1 even, 2 unset
  Tab2<uint8_t, 12, 7> SchemiSequele{};      // (1 To 11, 0 To 6): item 0 = length

  // --- positions and shapes ---
  Tab2<uint8_t, 5, 91> ValoriDistanze{};    // (1 To 4, 0 To 90): 115..118
  Tab2<uint8_t, 7, 91> ValoriCaselle{};     // (1 To 6, 0 To 90): 119..124
  Tab2<uint8_t, 4, 91> ValoriBaricentro{};  // (1 To 3, 0 To 90): 125..127
  Tab2<uint8_t, 10, 11> ValoriResti{};      // (0 To 9, 0 To 10): 100..107

  // --- digits and decades ---
  Tab2<uint8_t, 3, 71> ValoriSommeCifre{};  // (0 To 2, 0 To 70): 128..130
  Tab1<uint8_t, 11> ValoriNumeroCifre{};    // (0 To 10): 110
  Tab1<int32_t, 11> LivelliNumeroCifre{};
  Tab2<uint8_t, 10, 8> ValoriPresenzaCifra{};  // (0 To 9, 0 To 7): 131..140
  Tab2<int32_t, 10, 8> LivelliPresenzaCifra{};
  Tab1<uint8_t, 13> ValoriDecinePiuUnita{};  // (0 To 12): 79
  Tab1<uint8_t, 13> LivelliDecinePiuUnita{};
  Tab2<uint8_t, 12, 11> ValoriCifrePosizione{};   // (0 To 11, 0 To 10): 88..99
  Tab2<int16_t, 12, 10> LivelliCifrePosizione{};  // (0 To 11, 0 To 9)
  Tab1<int32_t, 92> NumeriUguVerticale{};         // (0 To 91): 46, 47

  // --- AND filter columns (condition 0) ---
  // Row f (1..NumeroColonneFiltro) of each table; row 0 unused. The vectors
  // are sized together by DimensionaColonneFiltro.
  int32_t NumeroColonneFiltro = 0;
  std::vector<RigaNumeri> NumeriColonneFiltro;
  std::vector<RigaValori7> LivelliPuntiFiltro;        // marks 0/1/2 by points
  std::vector<RigaValori7> LivelliConsecutiviFiltro;  // marks 0/1/2 by consecutives
  // ValoriColonneFiltro(kind, f, value): recovery level; kind 0 points, 1 consecutives.
  std::array<std::vector<RigaValori7>, 2> ValoriColonneFiltro;
  Tab1<int32_t, 7> PuntiUgualiMin{};
  Tab1<int32_t, 7> PuntiUgualiMax{PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                  PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                  PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                  PuntiUgualiSenzaLimite};
  Tab1<int32_t, 7> PuntiUgualiMin2{};
  Tab1<int32_t, 7> PuntiUgualiMax2{PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                   PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                   PuntiUgualiSenzaLimite, PuntiUgualiSenzaLimite,
                                   PuntiUgualiSenzaLimite};

  // --- AND/OR boxes 1..20 (letters A..T) ---
  Tab1<uint8_t, 21> QuadroAndOrAttivo{};
  Tab1<uint8_t, 21> QuadroAndOrTipo{};     // 1 AND, 0 OR
  Tab1<int32_t, 21> ColonneQuadroAndOr{};  // filter columns per box, 0..1000
  // Per box, row k = filter column 1..ColonneQuadroAndOr(box) (row 0 unused):
  // membership by number, and the common counts 0..6 that make a hit.
  std::array<std::vector<RigaNumeri>, 21> NumeriQuadro;
  std::array<std::vector<RigaValori7>, 21> ValoriQuadriAndOr;
  Tab1<int32_t, 21> QuadroAndOrColonneMin{};
  Tab1<int32_t, 21> QuadroAndOrColonneMax{};  // 0 = unset
  Tab1<int32_t, 21> QuadroAndOrPuntiMin{};
  Tab1<int32_t, 21> QuadroAndOrPuntiMax{};   // 0 = unset
  Tab1<uint8_t, 21> QuadriOrDaIndovinare{};  // by count of satisfied OR boxes

  // --- picchetto, condition 143 ---
  int32_t RighePicchettoSomma = 0;                     // 0..50
  Tab1<uint8_t, 51> PicchettoDellaRiga{};              // (1 To 50): 0 = the numbers themselves
  Tab2<uint8_t, 51, 91> MarchePicchettoSomma{};        // (1 To 50, 1 To 90)
  Tab2<int32_t, 11, 91> ValoriPicchetti{};             // (1 To 10, 1 To 90), value x 100
  Tab3<int32_t, 51, 6, 5> IntervalliPicchettoSomma{};  // (1 To 50, 1 To 5, 1 To 4)
  Tab2<uint8_t, 51, 6> LivelliPicchettoSomma{};        // (1 To 50, 1 To 5)

  // --- links and point links ---
  Tab1<uint8_t, 201> LinkCondizione{};       // highest link holding the condition
  Tab1<uint8_t, 201> LinkPuntiCondizione{};  // 1 = in some point link
  Tab2<int16_t, 16, 201> MembriLink{};       // (1 To 15, 0 To 200)
  Tab2<int16_t, 16, 201> MembriLinkPunti{};
  Tab1<uint8_t, 16> LinkAttivo{};
  Tab1<uint8_t, 16> LinkPuntiAttivo{};
  Tab2<int16_t, 2, 16> LimitiLink{};       // (0 To 1, 0 To 15): min, max errors
  Tab2<int16_t, 2, 16> LimitiLinkPunti{};  // min, max points
  int32_t ErroriLinkMin = 0, ErroriLinkMax = 0;
  int32_t LinkSbagliatiMin = 0, LinkSbagliatiMax = 0;
  int32_t QuadriSbagliatiMin = 0, QuadriSbagliatiMax = 0;

  // --- levels ---
  Tab1<int32_t, 41> LivelloMin{};
  Tab1<int32_t, 41> LivelloMax{};
  Tab2<uint8_t, 41, 41> LivelliMescolati{};  // (level, group)
  Tab1<int32_t, 41> MescolatiMin{};
  Tab1<int32_t, 41> MescolatiMax{};

  bool operator==(const ImpostazioneCondizioni&) const = default;

  // Sizes the filter-column tables for n columns (rows 0..n), keeping the rows
  // that stay and clearing new ones; NumeroColonneFiltro becomes n.
  void DimensionaColonneFiltro(int n);
  // Sizes the tables of one box for n filter columns; ColonneQuadroAndOr(box) becomes n.
  void DimensionaQuadro(int quadro, int n);
  // The empty sequele table of start-up and of a forecast reset: length 0, every item unused.
  void SvuotaSequele();
};

}  // namespace zef
