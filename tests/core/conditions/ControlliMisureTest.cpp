// The plain checks of the measure families: marks, levels, links and points per check, the
// position digits and the picchetto rows, and whole runs with one condition on all 48 numbers.
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/conditions/core/ControlliMisure.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SviluppoS.h"

namespace zef {
namespace {

ColonnaInEsame Col(std::initializer_list<int32_t> n) {
  ColonnaInEsame c{};
  int p = 1;
  for (int32_t x : n) c[p++] = x;
  return c;
}

struct Prova : test::StatoInMemoria {
  ImpostazioneCondizioni& imp = s.condizioni;
  TallyColonna t;
  Prova() {
    s.gioco.NumeriGioco = 48;
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
    for (int L = 0; L <= 40; ++L) imp.LivelloMax[L] = 10;  // levels never bound here
  }
  EsitoColonna Valuta(const ColonnaInEsame& c) {
    const ContestoControlli ctx = PreparaContesto(s);
    return ValutaColonnaRiferimento(ctx, c, t);
  }
};

TEST(ControlliMisure, MarcheLivelliLinkEPunti) {
  Prova p;
  p.imp.CondizioneAttiva[151] = 1;  // pair 7: positions 2 and 4
  p.imp.ValoriDistTraNumeri[7][8] = 2;
  p.imp.ValoriDistTraNumeri[7][9] = 1;  // keeps the condition in play below
  p.imp.LivelloCondizione[151] = 5;
  const ColonnaInEsame c = Col({3, 8, 15, 16, 30, 41});
  EXPECT_TRUE(p.Valuta(c).accettata);
  EXPECT_EQ(p.t.RecuperiPerLivello[5], 1);
  p.imp.ValoriDistTraNumeri[7][8] = 0;
  const EsitoColonna e = p.Valuta(c);
  EXPECT_FALSE(e.accettata);
  EXPECT_EQ(e.fase, FaseControllo::PrimoPasso);
  EXPECT_EQ(e.voce, 43);
  // In a link the 0 mark counts an error instead; no points for a 0 mark.
  p.imp.LinkAttivo[1] = p.imp.LinkAttivo[2] = 1;
  p.imp.MembriLink[2][151] = 1;
  p.imp.LinkCondizione[151] = 2;
  p.imp.LimitiLink[1][2] = 1;
  p.imp.ErroriLinkMax = 5;
  p.imp.LinkSbagliatiMax = 5;
  p.imp.LinkPuntiAttivo[1] = 1;
  p.imp.MembriLinkPunti[1][151] = 1;
  p.imp.LinkPuntiCondizione[151] = 1;
  p.imp.LimitiLinkPunti[1][1] = 100;
  EXPECT_TRUE(p.Valuta(c).accettata);
  EXPECT_EQ(p.t.ErroriPerLink[2], 1);
  EXPECT_EQ(p.t.PuntiPerLinkPunti[1], 0);
  p.imp.ValoriDistTraNumeri[7][8] = 1;
  EXPECT_TRUE(p.Valuta(c).accettata);
  EXPECT_EQ(p.t.PuntiPerLinkPunti[1], 8);
}

TEST(ControlliMisure, LivelliPerValoreDelleCifre) {
  Prova p;
  p.imp.CondizioneAttiva[110] = 1;
  p.imp.ValoriNumeroCifre[5] = 2;
  p.imp.LivelliNumeroCifre[5] = 7;
  p.imp.LivelloCondizione[110] = 3;  // not the level of a per-value condition
  p.imp.CondizioneAttiva[131] = 1;   // digit 0 written 4 times
  p.imp.ValoriPresenzaCifra[0][4] = 2;
  p.imp.LivelliPresenzaCifra[0][4] = 9;
  EXPECT_TRUE(p.Valuta(Col({10, 20, 30, 40, 41, 44})).accettata);
  EXPECT_EQ(p.t.RecuperiPerLivello[7], 1);
  EXPECT_EQ(p.t.RecuperiPerLivello[9], 1);
  EXPECT_EQ(p.t.RecuperiPerLivello[3], 0);
}

TEST(ControlliMisure, SommaRitardiFuoriTabella) {
  Prova p;
  p.imp.CondizioneAttiva[114] = 1;
  for (int v = 0; v <= 280; ++v) p.imp.ValoriSomme[4][v] = 1;
  for (int n = 1; n <= 48; ++n) p.s.archivio.RitardoCorrente[n] = 50;
  // 300 lies past the table: not allowed, and no error for the run.
  EXPECT_FALSE(p.Valuta(Col({1, 2, 3, 4, 5, 6})).accettata);
  p.s.archivio.RitardoCorrente[1] = 30;
  EXPECT_TRUE(p.Valuta(Col({1, 2, 3, 4, 5, 6})).accettata);
}

TEST(ControlliMisure, CifraDellaPosizione) {
  Prova p;
  const ContestoControlli ctx = PreparaContesto(p.s);
  const ColonnaInEsame c = Col({3, 8, 15, 22, 31, 40});
  p.imp.ValoriCifrePosizione[92 - 88][1] = 1;  // tens of the third number
  EXPECT_TRUE(ControllaCifraPosizione(ctx, 92, c, p.t));
  p.imp.ValoriCifrePosizione[92 - 88][1] = 0;
  EXPECT_FALSE(ControllaCifraPosizione(ctx, 92, c, p.t));
  EXPECT_TRUE(ControllaCifraPosizione(ctx, 87, c, p.t));
  p.imp.ValoriCifrePosizione[93 - 88][5] = 2;  // units of the third number
  p.imp.LivelliCifrePosizione[93 - 88][5] = 5;
  p.t.Azzera();
  EXPECT_TRUE(ControllaCifraPosizione(ctx, 93, c, p.t));
  EXPECT_EQ(p.t.RecuperiPerLivello[5], 1);
  p.imp.LivelliCifrePosizione[93 - 88][5] = 0;
  EXPECT_TRUE(ControllaCifraPosizione(ctx, 93, c, p.t));
  EXPECT_EQ(p.t.RecuperiPerLivello[0], 1);
  p.imp.LivelliCifrePosizione[93 - 88][5] = 300;  // no such level: not allowed
  EXPECT_FALSE(ControllaCifraPosizione(ctx, 93, c, p.t));
  // In a point link the digit counts as points for a mark of 1 or 2 only.
  p.imp.LivelliCifrePosizione[93 - 88][5] = 0;
  p.imp.LinkPuntiAttivo[1] = 1;
  p.imp.MembriLinkPunti[1][93] = 1;
  p.imp.LinkPuntiCondizione[93] = 1;
  const ContestoControlli ctxPunti = PreparaContesto(p.s);
  for (const uint8_t marca : std::initializer_list<uint8_t>{0, 1, 2}) {
    p.imp.ValoriCifrePosizione[93 - 88][5] = marca;
    p.t.Azzera();
    ControllaCifraPosizione(ctxPunti, 93, c, p.t);
    EXPECT_EQ(p.t.PuntiPerLinkPunti[1], marca == 0 ? 0 : 5) << int{marca};
  }
  // In link 3 the 0 mark is an error of the link.
  p.imp.LinkAttivo[1] = p.imp.LinkAttivo[2] = p.imp.LinkAttivo[3] = 1;
  p.imp.MembriLink[3][92] = 1;
  p.imp.LinkCondizione[92] = 3;
  const ContestoControlli ctx2 = PreparaContesto(p.s);
  p.t.Azzera();
  EXPECT_TRUE(ControllaCifraPosizione(ctx2, 92, c, p.t));
  EXPECT_EQ(p.t.ErroriPerLink[3], 1);
}

TEST(ControlliMisure, RigheDelPicchetto) {
  Prova p;
  TallyColonna t;
  auto& imp = p.imp;
  imp.RighePicchettoSomma = 1;
  imp.MarchePicchettoSomma[1][7] = imp.MarchePicchettoSomma[1][12] = 1;
  imp.IntervalliPicchettoSomma[1][1] = {0, 1800, 2000, 0, 0};
  EXPECT_EQ(ValoreRigaPicchetto(imp, 1, Col({1, 7, 12, 20, 30, 40})), 1900);
  EXPECT_TRUE(ControllaSommaPicchetto(imp, Col({1, 7, 12, 20, 30, 40}), t));
  EXPECT_FALSE(ControllaSommaPicchetto(imp, Col({1, 7, 13, 20, 30, 40}), t));  // 700
  // A value in the second recovery range only counts at that range's level.
  imp.IntervalliPicchettoSomma[1][1] = {0, 0, 0, 100, 200};
  imp.IntervalliPicchettoSomma[1][2] = {0, 0, 0, 600, 800};
  imp.LivelliPicchettoSomma[1][2] = 4;
  t.Azzera();
  EXPECT_TRUE(ControllaSommaPicchetto(imp, Col({1, 7, 13, 20, 30, 40}), t));
  EXPECT_EQ(t.RecuperiPerLivello[4], 1);
  // A picchetto row: the values of the marked numbers.
  imp.PicchettoDellaRiga[1] = 3;
  imp.ValoriPicchetti[3][7] = 250;
  imp.ValoriPicchetti[3][12] = 450;
  EXPECT_EQ(ValoreRigaPicchetto(imp, 1, Col({1, 7, 12, 20, 30, 40})), 700);
  imp.PicchettoDellaRiga[1] = 11;  // no such picchetto
  EXPECT_FALSE(ControllaSommaPicchetto(imp, Col({1, 7, 12, 20, 30, 40}), t));
  // A row without a range rejects every column; a later row is not reached.
  imp.PicchettoDellaRiga[1] = 0;
  imp.RighePicchettoSomma = 2;
  imp.IntervalliPicchettoSomma[1][1] = {0, 0, 100000, 0, 0};
  EXPECT_FALSE(ControllaSommaPicchetto(imp, Col({1, 7, 12, 20, 30, 40}), t));
  imp.IntervalliPicchettoSomma[2][1] = {0, 0, 1, 0, 0};
  EXPECT_TRUE(ControllaSommaPicchetto(imp, Col({1, 2, 3, 4, 5, 6}), t));
  imp.RighePicchettoSomma = 200;  // only the 50 rows of the box are read
  EXPECT_FALSE(ControllaSommaPicchetto(imp, Col({1, 2, 3, 4, 5, 6}), t));
}

// One condition at a time over all 48 numbers, against a count by brute force.
TEST(ControlliMisure, ConteggiSuQuarantottoNumeri) {
  struct Caso {
    int condizione, valore;
    int64_t colonne;
  };
  for (const Caso& k : std::initializer_list<Caso>{{1, 3, 4'096'576}, {115, 5, 43}}) {
    test::StatoSviluppo t(5'000'000);
    t.Gioca(48);
    ImpostazioneCondizioni& imp = t.s.condizioni;
    imp.CondizioneAttiva[k.condizione] = 1;
    if (k.condizione < 100)
      imp.ValoriCondizione[k.condizione][k.valore] = 1;
    else
      imp.ValoriDistanze[1][k.valore] = 1;
    test::AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    EXPECT_EQ(t.s.colonne.ColonneTotali, k.colonne) << k.condizione;
  }
}

}  // namespace
}  // namespace zef
