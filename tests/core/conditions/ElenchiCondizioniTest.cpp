/*
 * Checks how the condition settings are turned into the lists and counts held in ElenchiControllo.
 * The list tests share one helper that runs PreparaElenchi on fresh output, while the tests for
 * the And/Or panels, links and levels call their own function and reuse one ElenchiControllo
 * across calls. Settings pass by non-const reference because the link count can clear some of
 * them. The last test covers copy, comparison and start-up values of the settings themselves.
 */
#include <gtest/gtest.h>

#include "core/conditions/core/ElenchiCondizioni.h"

namespace zef {
namespace {

ElenchiControllo Elenca(ImpostazioneCondizioni& imp, int fisse = 0) {
  ElenchiControllo el;
  PreparaElenchi(imp, fisse, 48, el);
  return el;
}

// An entry needs both the active flag and a scanned mark. The first list holds condition 1 under
// its own number, while the second uses entry numbers: condition 111 appears as 4.
TEST(ElencaCondizioniAttive, CondizioneAttivaSenzaMarcheNonEntra) {
  ImpostazioneCondizioni imp;
  imp.CondizioneAttiva[1] = 1;
  imp.CondizioneAttiva[111] = 1;
  EXPECT_TRUE(Elenca(imp).ElencoControlliA.empty());
  EXPECT_TRUE(Elenca(imp).ElencoControlliB.empty());
  imp.ValoriCondizione[1][3] = 1;
  imp.ValoriSomme[1][150] = 1;
  EXPECT_EQ(Elenca(imp).ElencoControlliA, std::vector<int32_t>{1});
  EXPECT_EQ(Elenca(imp).ElencoControlliB, std::vector<int32_t>{4});
  imp.CondizioneAttiva[1] = 0;
  EXPECT_TRUE(Elenca(imp).ElencoControlliA.empty());
}

TEST(ElencaCondizioniAttive, ValoriNonScanditi) {
  ImpostazioneCondizioni imp;
  imp.CondizioneAttiva[115] = 1;
  imp.ValoriDistanze[1][0] = 1;  // distance 0 is not scanned
  imp.CondizioneAttiva[108] = 1;
  imp.ValoriDiffSomme[0][44] = 1;  // nor are the differences 44 and 45
  imp.ValoriDiffSomme[0][45] = 2;
  EXPECT_TRUE(Elenca(imp).ElencoControlliB.empty());
  // The first values inside the scanned ranges bring both conditions in: 115 as entry 8 and 108 as
  // entry 35.
  imp.ValoriDistanze[1][1] = 1;
  imp.ValoriDiffSomme[0][43] = 1;
  EXPECT_EQ(Elenca(imp).ElencoControlliB, (std::vector<int32_t>{8, 35}));
}

TEST(ElencaCondizioniAttive, OrdineDelleListe) {
  ImpostazioneCondizioni imp;
  for (int c : {0,   51,  62,  100, 107, 88,  79,  143, 141, 142, 5,
                111, 118, 119, 145, 159, 125, 128, 110, 131, 109})
    imp.CondizioneAttiva[c] = 1;
  imp.ValoriCondizione[5][0] = 1;
  imp.ValoriCondizione[62][6] = 2;
  imp.ValoriCondizione[51][2] = 1;
  imp.ValoriResti[0][1] = 1;
  imp.ValoriResti[7][8] = 1;
  imp.ValoriCifrePosizione[0][9] = 1;
  imp.ValoriDecinePiuUnita[12] = 1;
  imp.RighePicchettoSomma = 1;  // no mark is looked at
  imp.ValoriRitardoAmbata[300] = 1;
  // A negative limit still counts as set.
  imp.LimitiRitardiAmbi[15][2] = -1;
  imp.ValoriSomme[1][21] = 1;
  imp.ValoriDistanze[4][48] = 1;
  imp.ValoriCaselle[1][1] = 1;
  // Here a mark on distance 0 is enough, unlike ValoriDistanze in the previous test.
  imp.ValoriDistTraNumeri[1][0] = 1;
  imp.ValoriDistTraNumeri[15][47] = 1;
  imp.ValoriBaricentro[1][10] = 1;
  imp.ValoriSommeCifre[0][70] = 1;
  imp.ValoriNumeroCifre[10] = 1;
  imp.ValoriPresenzaCifra[0][7] = 1;
  imp.ValoriDiffSomme[1][0] = 1;
  const ElenchiControllo el = Elenca(imp, 2);
  // The order is fixed by the lists, not by the condition numbers. Entries 51 to 58 stand for
  // conditions 100 to 107, so 51 follows 62 and appears once although condition 51 is also active
  // and marked.
  EXPECT_EQ(el.ElencoControlliA, (std::vector<int32_t>{5, 62, 51, 58, 88, 79, 143, 141, 142}));
  // Entries 37 and 51 are conditions 145 and 159, each less 108, and they come before 18.
  EXPECT_EQ(el.ElencoControlliB,
            (std::vector<int32_t>{1, 2, 3, 4, 11, 12, 37, 51, 18, 21, 24, 25, 36}));
  EXPECT_EQ(el.NumeroRighePariDispari, 1);
}

// The limit is tested after rounding, so a nonzero amount can count as unset. Rounding halves
// upwards would turn 0.5 into 1 and break the first check.
TEST(ElencaCondizioniAttive, Condizione78ConValutaArrotondata) {
  ImpostazioneCondizioni imp;
  imp.CondizioneAttiva[78] = 1;
  imp.RitVariLimiti[2][6] = 5000;  // 0.5 rounds to 0
  EXPECT_TRUE(Elenca(imp).ElencoControlliA.empty());
  imp.RitVariLimiti[2][6] = 15000;  // 1.5 rounds to 2
  EXPECT_EQ(Elenca(imp).ElencoControlliA, std::vector<int32_t>{78});
}

// Column 3 is left empty, so the count stops at 2 and the marks of column 4 are not reached. The
// points and consecutive flags do not stop there: column 4 still gets its points flag.
TEST(ElencaCondizioniAttive, ColonneFiltroFinoAllaPrimaVuota) {
  ImpostazioneCondizioni imp;
  imp.DimensionaColonneFiltro(4);
  imp.NumeriColonneFiltro[1][5] = 1;
  imp.NumeriColonneFiltro[2][48] = 1;
  imp.NumeriColonneFiltro[4][7] = 1;
  imp.LivelliPuntiFiltro[4][6] = 2;
  imp.LivelliConsecutiviFiltro[2][0] = 1;
  EXPECT_EQ(Elenca(imp).NumeroFiltriInGioco, 0);
  imp.CondizioneAttiva[0] = 1;
  const ElenchiControllo el = Elenca(imp);
  EXPECT_EQ(el.NumeroFiltriInGioco, 2);
  EXPECT_EQ(el.ElencoControlliB, std::vector<int32_t>{2});
  EXPECT_EQ(el.FiltriConPunti, (std::vector<uint8_t>{0, 0, 0, 0, 1}));
  EXPECT_EQ(el.FiltriConConsecutivi, (std::vector<uint8_t>{0, 0, 1, 0, 0}));
  // A count above the rows that exist reads no further than the rows.
  imp.NumeroColonneFiltro = 9000;
  EXPECT_EQ(Elenca(imp).NumeroFiltriInGioco, 2);
}

TEST(ElencaCondizioniAttive, ContiDelleRigheDiSchemi) {
  ImpostazioneCondizioni imp;
  imp.SchemiPariDispari[1][1] = 0;
  imp.SchemiPariDispari[3][6] = 1;
  imp.SchemiSequele[2][0] = 3;
  const ElenchiControllo el = Elenca(imp);
  // Rows 1 and 3 give 2: the gap at row 2 does not end the count, as it would for filter columns.
  // A pattern cell starts as 2, so writing 0 also puts a row in use.
  EXPECT_EQ(el.NumeroSchemiPariDispari, 2);
  EXPECT_EQ(el.NumeroSequeleInGioco, 1);
  EXPECT_EQ(el.NumeroRighePariDispari, 0);
}

TEST(ElencaQuadriAndOr, QuadriInUso) {
  ImpostazioneCondizioni imp;
  imp.QuadroAndOrAttivo[3] = imp.QuadroAndOrAttivo[7] = 1;
  imp.QuadroAndOrTipo[3] = 1;
  ElenchiControllo el;
  el.ElencoQuadriAndOr[5] = 99;
  ElencaQuadriAndOr(imp, el);
  // Element 0 holds the count and the panel numbers follow in ascending order, so readers must
  // stop at that count.
  EXPECT_EQ(el.ElencoQuadriAndOr[0], 2);
  EXPECT_EQ(el.ElencoQuadriAndOr[1], 3);
  EXPECT_EQ(el.ElencoQuadriAndOr[2], 7);
  EXPECT_EQ(el.ElencoQuadriAndOr[5], 99);  // only elements 0..count are written
  EXPECT_EQ(el.NumeroQuadriOr, 1);
}

// With no active link the function resets the link assignments and error limits in the settings.
// Once a link is active they are kept, as condition 5 shows at the end.
TEST(ContaLinksAttivi, SenzaLinkAzzeraLeImpostazioni) {
  ImpostazioneCondizioni imp;
  imp.LinkCondizione[12] = 3;
  imp.LinkPuntiCondizione[40] = 1;
  imp.ErroriLinkMin = 1;
  imp.ErroriLinkMax = 4;
  imp.LinkSbagliatiMax = 2;
  imp.QuadriSbagliatiMax = 5;
  ElenchiControllo el;
  ContaLinksAttivi(imp, el);
  EXPECT_EQ(el.NumeroLink, 0);
  EXPECT_EQ(imp.LinkCondizione[12], 0);
  EXPECT_EQ(imp.LinkPuntiCondizione[40], 0);
  EXPECT_EQ(imp.ErroriLinkMin + imp.ErroriLinkMax + imp.LinkSbagliatiMax + imp.QuadriSbagliatiMax,
            0);
  imp.LinkAttivo[1] = imp.LinkAttivo[2] = 1;
  imp.MembriLink[2][5] = imp.MembriLink[2][200] = 1;
  imp.MembriLink[2][0] = 1;  // condition 0 is never counted
  imp.LinkCondizione[5] = 2;
  ContaLinksAttivi(imp, el);
  EXPECT_EQ(el.NumeroLink, 2);
  EXPECT_EQ(el.MembriPerLink[2], 2);
  EXPECT_EQ(imp.LinkCondizione[5], 2);
}

// A level counts only if its condition is active, its range is set and the level exists. Row 12
// qualifies through cell 8 alone.
TEST(ContaLivelliAttivi, LivelliEGruppi) {
  ImpostazioneCondizioni imp;
  imp.CondizioneAttiva[142] = 1;
  imp.LimitiRitardiAmbi[12][8] = 30;
  imp.LivelliRitardiAmbi[12] = 5;
  imp.LivelliRitardiAmbi[13] = 9;  // its range is unset: not counted
  imp.LivelliRecupero[3][2] = 7;   // condition 3 is not active
  imp.LivelliRecupero[4][0] = 99;  // no such level
  imp.CondizioneAttiva[4] = 1;
  ElenchiControllo el;
  ContaLivelliAttivi(imp, el);
  EXPECT_EQ(el.LivelliInUso[5], 1);
  EXPECT_EQ(el.LivelloMassimo, 5);
  EXPECT_EQ(el.GruppoMassimo, 0);
  imp.LivelliMescolati[2][0] = 1;
  ContaLivelliAttivi(imp, el);
  // Index 0 is not a group, so this mark leaves the maximum at 0; the mark at index 6 raises it.
  EXPECT_EQ(el.GruppoMassimo, 0);
  imp.LivelliMescolati[2][6] = 1;
  ContaLivelliAttivi(imp, el);
  EXPECT_EQ(el.GruppoMassimo, 6);
}

// The copy must own its filter rows, which are sized at run time; shared rows would change the
// snapshot and make the restore useless.
TEST(ImpostazioneCondizioni, CopiaEConfronto) {
  ImpostazioneCondizioni a;
  a.DimensionaColonneFiltro(3);
  a.NumeriColonneFiltro[2][9] = 1;
  ImpostazioneCondizioni istantanea = a;
  EXPECT_EQ(istantanea, a);
  a.NumeriColonneFiltro[2][10] = 1;
  EXPECT_NE(istantanea, a);
  a = istantanea;  // "Annulla"
  EXPECT_EQ(a.NumeriColonneFiltro[2][10], 0);
  // Start-up shapes: unset patterns and empty sequele.
  EXPECT_EQ(a.SchemiPariDispari[11][6], 2);
  // A zero in element 0 makes the row empty, even though later cells start as 3.
  EXPECT_EQ(a.SchemiSequele[4][0], 0);
  EXPECT_EQ(a.SchemiSequele[4][6], 3);
}

}  // namespace
}  // namespace zef
