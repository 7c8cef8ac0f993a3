/*
 * Drives the handlers of the settings window and then reads the state and labels it writes. Each
 * case prepares a fresh state, opens a window on it, makes some choices and confirms them.
 * `Conferma` carries the choices to the state and returns whether the development choice changed,
 * though opening a window or clearing a box can also write at once. Further windows opened on the
 * same state show how confirmed values are read back.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/forecast/ImpostazioneSistema.h"
#include "core/shell/Avvio.h"

namespace zef {
namespace {

struct Banco {
  test::StatoInMemoria p;
  // Bound to the state inside `p`, so `p` must stay declared before it.
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    // Set after the initial preparation, so that the price tests start from a known figure
    // whatever the preparation writes.
    s.opzioni.CostoColonna = 5000;
  }
};

TEST(ImpostazioneSistema, CodificaGaranzieEDifferenza) {
  struct Caso {
    int opzione;
    int d;
    int codice;
  };
  // Row k stores a difference of k + 1 and a code of 6 - k, so the two add up to 7: row 2 gives 3
  // and 4.
  for (const Caso& c :
       std::initializer_list<Caso>{{0, 1, 6}, {1, 2, 5}, {2, 3, 4}, {3, 4, 3}, {4, 5, 2}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.opzione << ", " << c.d);
    Banco b;
    ImpostazioneSistema w(b.s);
    w.ScegliGaranzia(c.opzione);
    const bool cambiata = w.Conferma();
    EXPECT_EQ(b.s.sviluppo.TipoSviluppo, 0);
    EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, c.d);
    EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, c.codice);
    EXPECT_EQ(b.s.sviluppo.ValoreDifferenza, 0);
    EXPECT_EQ(b.s.sviluppo.DifferenzaAttiva, 0);
    EXPECT_EQ(b.s.schermo.Labba[7], std::to_string(c.codice));
    EXPECT_EQ(b.s.schermo.Labba[10], "6");
    // Row 0 confirms the difference of 1 that the prepared state already has, so it is no change.
    EXPECT_EQ(cambiata, c.d != 1);
  }
  // Ticking the difference without touching the spinner gives n = 6.
  Banco b;
  ImpostazioneSistema w(b.s);
  w.Check2_Click(true);
  EXPECT_FALSE(w.OpzioniAbilitate);
  EXPECT_TRUE(w.SpinnerAbilitato);
  std::uint32_t cambi = 0;
  // Bits are gathered with OR because the changes may arrive in more than one notification; the
  // check below ignores any other bit.
  Ascolto a(b.s.notifiche, [&](std::uint32_t c) { cambi |= c; });
  w.Conferma();
  // The guarantee label and the captions are on the forecast window.
  EXPECT_EQ(cambi & (CambioPronostico | CambioTesti), CambioPronostico | CambioTesti);
  // An active difference is coded as 20 plus its value, so 6 becomes 26 and `DifferenzaColonne`
  // goes to 0.
  EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, 26);
  EXPECT_EQ(b.s.sviluppo.ValoreDifferenza, 6);
  EXPECT_EQ(b.s.sviluppo.DifferenzaAttiva, 1);
  EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, 0);
  EXPECT_EQ(b.s.schermo.Labba[7], "0");
  // Switching it off again writes the guarantee of the options.
  ImpostazioneSistema w2(b.s);
  EXPECT_TRUE(w2.Check2);
  EXPECT_EQ(w2.Differenza, 6);
  w2.Check2_Click(false);
  w2.ScegliGaranzia(3);
  w2.Conferma();
  EXPECT_EQ(b.s.sviluppo.DifferenzaAttiva, 0);
  EXPECT_EQ(b.s.sviluppo.ValoreDifferenza, 0);
  EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, 4);
  EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, 3);
}

TEST(ImpostazioneSistema, AperturaConDifferenzaRegistrata) {
  Banco b;
  // The code alone says that a difference of 3 is in use, against a flag of 0. Opening the window
  // trusts the code and repairs the flag and the value in the state, with no `Conferma`.
  b.s.sviluppo.CodiceGaranzia = 23;
  b.s.sviluppo.DifferenzaAttiva = 0;
  ImpostazioneSistema w(b.s);
  EXPECT_TRUE(w.Check2);
  EXPECT_EQ(w.Differenza, 3);
  EXPECT_EQ(b.s.sviluppo.ValoreDifferenza, 3);
  EXPECT_EQ(b.s.sviluppo.DifferenzaAttiva, 1);
  EXPECT_FALSE(w.CoperturaAbilitata);
}

TEST(ImpostazioneSistema, TipiOrtogonali) {
  // Every kind: TipoSviluppo, CodiceGaranzia, "Su." and DifferenzaColonne from 1.
  const int differenze[14] = {2, 3, 4, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const int estratti[14] = {5, 4, 3, 2, 5, 5, 5, 5, 4, 4, 4, 3, 3, 2};
  const int punti[14] = {5, 4, 3, 2, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1};
  for (int p = 0; p < 14; ++p) {
    Banco b;
    ImpostazioneSistema w(b.s);
    EXPECT_FALSE(w.CombsAbilitato);
    w.Check3_Click(true);
    EXPECT_TRUE(w.CombsAbilitato);
    EXPECT_FALSE(w.OpzioniAbilitate || w.Check1Abilitato || w.Check2Abilitato ||
                 w.CoperturaAbilitata);
    w.Combs_Click(p);
    const bool cambiata = w.Conferma();
    // List rows count from 0 and kinds from 1, because a `TipoSviluppo` of 0 means no orthogonal
    // kind.
    EXPECT_EQ(b.s.sviluppo.TipoSviluppo, p + 1);
    EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, punti[p]);
    EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, differenze[p]) << p;
    EXPECT_EQ(b.s.schermo.Labba[10], std::to_string(estratti[p]));
    EXPECT_EQ(b.s.schermo.Labba[7], std::to_string(punti[p]));
    EXPECT_TRUE(cambiata);
  }
  // The same kind again is no change; DifferenzaColonne is only raised to 2.
  Banco b;
  b.s.sviluppo.TipoSviluppo = 1;
  // Already above 2, so confirming kind 1 must leave the 4 alone.
  b.s.sviluppo.DifferenzaColonne = 4;
  ImpostazioneSistema w(b.s);
  EXPECT_TRUE(w.Check3);
  EXPECT_EQ(w.PosizioneLista, 0);
  const bool cambiata = w.Conferma();
  EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, 4);
  EXPECT_FALSE(cambiata);
  // Leaving the orthogonal kind is a change.
  ImpostazioneSistema w2(b.s);
  w2.Check3_Click(false);
  EXPECT_TRUE(w2.OpzioniAbilitate);
  const bool cambiata2 = w2.Conferma();
  EXPECT_EQ(b.s.sviluppo.TipoSviluppo, 0);
  EXPECT_TRUE(cambiata2);
}

TEST(ImpostazioneSistema, RielaborazioneAzzeraOrtogonaleAncheAnnullando) {
  Banco b;
  b.s.sviluppo.TipoSviluppo = 3;
  b.s.sviluppo.ModoRielaborazione = 1;
  ImpostazioneSistema w(b.s);
  EXPECT_FALSE(w.Check3Abilitato);
  // The window was only opened, never confirmed, so cancelling leaves the kind at 0 too.
  EXPECT_EQ(b.s.sviluppo.TipoSviluppo, 0);
}

TEST(ImpostazioneSistema, CoperturaLetta) {
  struct Caso {
    const char* testo;
    double copertura;
    const char* dopo;
  };
  // Reading stops at a comma, so "25,5" counts as 25. Text with no number, "1" and "150" all
  // become 100 and the field is rewritten. "100.5" and "1.05" are stored as 100 and 1.1, but their
  // text stays as typed.
  for (const Caso& c : std::initializer_list<Caso>{{"33.33", 33.33, "33.33"},
                                                   {"25,5", 25, "25,5"},
                                                   {"abc", 100, "100"},
                                                   {"", 100, "100"},
                                                   {"150", 100, "100"},
                                                   {"1", 100, "100"},
                                                   {"100.5", 100, "100.5"},
                                                   {"1.05", 1.1, "1.05"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.copertura);
    Banco b;
    ImpostazioneSistema w(b.s);
    w.ScegliGaranzia(2);
    EXPECT_TRUE(w.CoperturaAbilitata);
    w.Text1_Change(c.testo);
    w.Conferma();
    EXPECT_DOUBLE_EQ(b.s.sviluppo.CoperturaSistema, c.copertura) << c.testo;
    EXPECT_EQ(w.Copertura, c.dopo);
  }
  Banco b;
  ImpostazioneSistema w(b.s);
  // The bar counts tenths of a percent: 255 is 25.5, and typing 40 moves it to 400. Whole values
  // are written without a decimal.
  w.HScroll1_Change(255);
  EXPECT_EQ(w.Copertura, "25.5");
  w.Text1_Change("40");
  EXPECT_EQ(w.Barra, 400);
  EXPECT_EQ(TestoCopertura(1000), "100");
  EXPECT_EQ(TestoCopertura(11), "1.1");
}

TEST(ImpostazioneSistema, SoloOpzioniNonScartanoIlSistema) {
  Banco b;
  b.s.esecuzione.SistemaSviluppato = true;
  b.s.colonne.ColonneTotali = 7;
  ImpostazioneSistema w(b.s);
  // One step up adds 1000, from the 5000 of `Banco` to the 6000 checked below.
  w.CmdCosto(true);
  w.Check7_Click(true);
  w.Check5_Click(true);
  w.Option2_Click(1);
  w.Check1_Click(true);
  w.TexNumConcorso_Change("42");
  const bool cambiata = w.Conferma();
  EXPECT_TRUE(b.s.esecuzione.SistemaSviluppato);
  EXPECT_FALSE(cambiata);
  EXPECT_EQ(b.s.opzioni.CostoColonna, 6000);
  EXPECT_EQ(b.s.opzioni.MescolaAttivo, 1);
  EXPECT_EQ(b.s.opzioni.AvvisoFineCalcolo, 1);
  EXPECT_EQ(b.s.opzioni.SuonoFineSviluppo, 1);
  EXPECT_EQ(b.s.opzioni.ModoCondizioniSistema, 1);
  EXPECT_EQ(b.s.opzioni.NumeroConcorso, 42);
  // Exactly one notice over the whole series of clicks.
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, "Visualizza condizioni");
  // A change of the development choice discards it.
  ImpostazioneSistema w2(b.s);
  w2.ScegliGaranzia(1);
  w2.Conferma();
  EXPECT_FALSE(b.s.esecuzione.SistemaSviluppato);
  EXPECT_EQ(b.s.colonne.ColonneTotali, 0);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

TEST(ImpostazioneSistema, CalcoloImmediatoEBit) {
  Banco b;
  ImpostazioneSistema w(b.s);
  w.Check8_Click(true);
  EXPECT_TRUE(w.OptImmediatoAbilitato);
  w.ScegliGaranzia(2);
  EXPECT_FALSE(w.OptImmediatoAbilitato);
  const bool cambiata = w.Conferma();
  // The mode is a sum of two bits: `Check8` gives 2 and `Check1` gives 1. The windows below take
  // it from 2 to 3 and then to 1.
  EXPECT_EQ(b.s.opzioni.ModoCondizioniSistema, 2);
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  // The change comes from the guarantee, which went from row 0 to row 2.
  EXPECT_TRUE(cambiata);
  ImpostazioneSistema w2(b.s);
  EXPECT_TRUE(w2.Check8);
  w2.Check1_Click(true, false);
  w2.Conferma();
  EXPECT_EQ(b.s.opzioni.ModoCondizioniSistema, 3);
  // A value other than 0, so that the clearing done by the click can be seen before `Conferma`.
  b.s.comandi.NumeroPrevisioni = 9;
  ImpostazioneSistema w3(b.s);
  w3.Check8_Click(false);
  EXPECT_EQ(b.s.comandi.NumeroPrevisioni, 0);  // at once
  w3.Conferma();
  EXPECT_EQ(b.s.opzioni.ModoCondizioniSistema, 1);
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 0);
}

TEST(ImpostazioneSistema, PrezzoEConcorsoNeiLimiti) {
  Banco b;
  ImpostazioneSistema w(b.s);
  // At either end of the range a further step leaves the price as it is. The text divides by
  // 10000, so 599000 reads 59,90.
  w.Prezzo = 599000;
  w.CmdCosto(true);
  EXPECT_EQ(w.Prezzo, 599000);
  EXPECT_EQ(w.TestoPrezzo(), "59,90");
  w.Prezzo = 2000;
  w.CmdCosto(false);
  EXPECT_EQ(w.Prezzo, 2000);
  EXPECT_EQ(w.TestoPrezzo(), "0,20");
  struct Caso {
    const char* testo;
    const char* corretto;
  };
  // Characters other than digits are dropped, then the number is held between 1 and 500, with 1
  // when no digit is left. The row of twenty nines is too large for a 64-bit integer and must
  // still end at 500.
  for (const Caso& c : std::initializer_list<Caso>{{"501", "500"},
                                                   {"", "1"},
                                                   {"0", "1"},
                                                   {"12", "12"},
                                                   {"007", "7"},
                                                   {"99999999999999999999", "500"},
                                                   {"1a2", "12"},
                                                   {"../x", "1"}})
    EXPECT_EQ(CorreggiNumeroConcorso(c.testo), c.corretto) << c.testo;
}

TEST(ImpostazioneSistema, SchedinaStampanteTogliSuperStar) {
  Banco b;
  // Starts from 2 to show that confirming printer setting 1 brings `GiocoExtra` down to 1.
  b.s.esecuzione.GiocoExtra = 2;
  ImpostazioneSistema w(b.s);
  w.OptItaEst_Click(1);
  w.Conferma();
  EXPECT_EQ(b.s.opzioni.TaraturaStampante, 1);
  EXPECT_EQ(b.s.esecuzione.GiocoExtra, 1);
}

}  // namespace
}  // namespace zef
