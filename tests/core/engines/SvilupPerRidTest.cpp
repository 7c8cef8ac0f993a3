// The development over a reduced system: the columns handed in, judged one by one with the
// engine's verdict, kept in their order.
#include <gtest/gtest.h>

#include <vector>

#include "core/GeneratoreCondizioni.h"
#include "core/base/Casuale.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/PianoSviluppo.h"
#include "core/engines/SvilupPerRid.h"

namespace zef::test {
namespace {

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

std::vector<Colonna6> Matrice(const DepositoColonne& d) {
  std::vector<Colonna6> v;
  for (int32_t r = 1; r <= d.ColonneInMemoria; ++r) {
    Colonna6 c;
    std::copy(d.Riga(r), d.Riga(r) + 6, c.begin());
    v.push_back(c);
  }
  return v;
}

// Random columns of the numbers 1..n, repeats allowed, as a reduced system may hold.
std::vector<Colonna6> ColonneCasuali(Casuale& r, int n, int quante) {
  std::vector<Colonna6> v;
  for (int i = 0; i < quante; ++i) {
    Colonna6 c{};
    for (int k = 0; k < 6; ++k) {
      int x;
      do x = static_cast<int>(r.Intero(1, n));
      while (std::find(c.begin(), c.begin() + k, x) != c.begin() + k);
      c[static_cast<size_t>(k)] = static_cast<uint8_t>(x);
    }
    std::sort(c.begin(), c.end());
    v.push_back(c);
  }
  return v;
}

const std::vector<Colonna6> kRidotto = {C(1, 2, 3, 4, 5, 6),    C(1, 3, 5, 7, 9, 11),
                                        C(2, 4, 6, 8, 10, 12),  C(1, 2, 7, 8, 11, 12),
                                        C(3, 4, 9, 10, 11, 12), C(5, 6, 7, 8, 9, 10)};

TEST(SvilupPerRid, SenzaCondizioniLoStessoSistema) {
  StatoSviluppo t;
  t.Gioca(12);
  t.s.colonne.ColonneRidotte = 7;
  t.s.colonne.ColonneTotali = 9;
  SvilupPerRid(t.s, kRidotto);
  const auto& d = t.s.colonne;
  EXPECT_EQ(Matrice(d), kRidotto);
  EXPECT_EQ(d.ColonneInMemoria, 6);
  EXPECT_EQ(d.ColonneCondizionate, 6);
  EXPECT_EQ(d.ColonneRidotte, 0);
  EXPECT_EQ(d.ColonneTotali, 0);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_TRUE(t.s.esecuzione.SistemaSviluppato);
  EXPECT_TRUE(t.s.esecuzione.ColonneCaricate);
  EXPECT_EQ(t.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_EQ(t.s.schermo.TempoCalcolo[2], "00.00.00.00");
}

TEST(SvilupPerRid, CondizioniTengonoLOrdine) {
  StatoSviluppo t;
  t.Gioca(12);
  // "Segni Pari": only columns with three even numbers.
  t.s.condizioni.CondizioneAttiva[1] = 1;
  t.s.condizioni.ValoriCondizione[1][3] = 1;
  SvilupPerRid(t.s, kRidotto);
  EXPECT_EQ(Matrice(t.s.colonne),
            (std::vector<Colonna6>{C(1, 2, 3, 4, 5, 6), C(1, 2, 7, 8, 11, 12),
                                   C(3, 4, 9, 10, 11, 12), C(5, 6, 7, 8, 9, 10)}));
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 4);
}

TEST(SvilupPerRid, TutteRifiutateEDueCorseDiSeguito) {
  StatoSviluppo t;
  t.Gioca(12);
  SvilupPerRid(t.s, kRidotto);
  ASSERT_EQ(t.s.colonne.ColonneInMemoria, 6);
  // "Gemelli" is 1..5: a mark on 0 alone admits nothing.
  t.s.condizioni.CondizioneAttiva[12] = 1;
  t.s.condizioni.ValoriCondizione[12][0] = 1;
  SvilupPerRid(t.s, kRidotto);
  const auto& d = t.s.colonne;
  EXPECT_EQ(d.ColonneInMemoria, 0);
  EXPECT_EQ(d.ColonneCondizionate, 0);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  // Nothing of the first run is left in the matrix.
  for (int32_t r = 1; r <= 6; ++r)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(d.Riga(r)[k], 0);
}

TEST(SvilupPerRid, ColonneFuoriDalPronosticoScartate) {
  StatoSviluppo t;
  t.Gioca(12);
  SvilupPerRid(t.s, {C(1, 2, 3, 4, 5, 6), C(0, 2, 3, 4, 5, 6), C(3, 2, 4, 5, 6, 7),
                     C(1, 2, 3, 4, 5, 91), C(7, 8, 9, 10, 11, 12)});
  EXPECT_EQ(Matrice(t.s.colonne),
            (std::vector<Colonna6>{C(1, 2, 3, 4, 5, 6), C(7, 8, 9, 10, 11, 12)}));
}

TEST(SvilupPerRid, PiuColonneDellaMatriceFallisce) {
  StatoSviluppo t(4);
  t.Gioca(12);
  SvilupPerRid(t.s, kRidotto);
  const auto& d = t.s.colonne;
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(d.ColonneInMemoria, 4);  // the columns accepted so far stay
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].codice, 113);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Errore:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[0], "Errore  imprevisto  N° =  9");
}

// The picchetto row admits only sums of 0.01: no column passes it when it is judged.
void PicchettoCheRifiutaTutto(ImpostazioneCondizioni& imp) {
  imp.CondizioneAttiva[143] = 1;
  imp.RighePicchettoSomma = 1;
  imp.IntervalliPicchettoSomma[1][1][1] = 1;
  imp.IntervalliPicchettoSomma[1][1][2] = 1;
}

TEST(SvilupPerRid, RitardiEPicchettoComeIlMotoreOppureNulla) {
  {
    StatoSviluppo t;
    t.Gioca(12);
    PicchettoCheRifiutaTutto(t.s.condizioni);
    SvilupPerRid(t.s, kRidotto);
    EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  }
  {
    StatoSviluppo t;
    t.Gioca(12);
    PicchettoCheRifiutaTutto(t.s.condizioni);
    VariantiRidotto v;
    v.ControllaRitardiEPicchetto = false;
    SvilupPerRid(t.s, kRidotto, v);
    EXPECT_EQ(Matrice(t.s.colonne), kRidotto);
  }
}

// The verdict handed on for the main engine, where the forecast plays every number of the game
// (random settings, fixed numbers and boxes among them), judges every column as the one the
// engine would compile for itself; none is handed on where a number is out of play, or where
// the delays and the picchetto are left out.
TEST(SvilupPerRid, VerdettoPerIlMotore) {
  int64_t accettate = 0, colonne = 0;
  for (uint64_t seme = 1; seme <= 24; ++seme) {
    SCOPED_TRACE(seme);
    StatoSviluppo t;
    const int n = 12 + static_cast<int>(seme % 3);
    t.s.gioco.NumeriGioco = n;
    ProfiloCasuale profilo;
    profilo.numeriMin = profilo.numeriMax = profilo.numeroMassimo = n;
    GeneratoreCondizioni g(seme + 61000, profilo);
    g.Imposta(t.s);
    std::unique_ptr<VerdettoCompilato> compilato;
    SvilupPerRid(t.s, kRidotto, {}, &compilato);
    ASSERT_TRUE(compilato && compilato->piano);
    const ContestoControlli ctx = PreparaContesto(t.s);
    EXPECT_EQ(compilato->ctx.NumeriInGioco, ctx.NumeriInGioco);
    const PianoSviluppo proprio(ctx);
    StatoPrefisso a, b;
    compilato->piano->PreparaStato(a);
    proprio.PreparaStato(b);
    const int64_t prima = colonne;
    std::array<uint8_t, 6> c{};
    auto ognuna = [&](auto& self, int k, int da) -> void {
      if (k == 6) {
        const bool atteso = proprio.Giudica(c.data(), b);
        ASSERT_EQ(compilato->piano->Giudica(c.data(), a), atteso);
        accettate += atteso;
        ++colonne;
        return;
      }
      for (int x = da; x <= n - 5 + k; ++x) {
        c[static_cast<size_t>(k)] = static_cast<uint8_t>(x);
        self(self, k + 1, x + 1);
      }
    };
    ognuna(ognuna, 0, 1);
    EXPECT_EQ(colonne - prima, Combinazioni(n, 6));

    t.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 0;
    SvilupPerRid(t.s, kRidotto, {}, &compilato);
    EXPECT_FALSE(compilato);
    t.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    VariantiRidotto senza;
    senza.ControllaRitardiEPicchetto = false;
    SvilupPerRid(t.s, kRidotto, senza, &compilato);
    EXPECT_FALSE(compilato);
  }
  // Settings that keep some columns and drop others.
  EXPECT_GT(accettate, 0);
  EXPECT_LT(accettate, colonne);
}

// Random settings of marks, levels, links, fixed numbers and boxes: the development keeps
// exactly the columns the reference evaluator accepts, in order.
TEST(SvilupPerRid, ComeIlValutatoreDiRiferimento) {
  Casuale r(0x5EED0DD);
  int accettate = 0, rifiutate = 0;
  for (int prova = 0; prova < 120; ++prova) {
    StatoSviluppo t;
    const int n = static_cast<int>(r.Intero(8, 20));
    t.Gioca(n);
    if (r.Intero(0, 3) == 0) t.Fissa({static_cast<int>(r.Intero(1, n))});
    ImpostazioneCondizioni& imp = t.s.condizioni;
    auto marca = [&] {
      const auto x = r.Intero(0, 9);
      return static_cast<uint8_t>(x < 6 ? 1 : x < 8 ? 2 : 0);
    };
    for (int c = 1; c <= 64; ++c) {
      if (c >= 51 && c <= 61) continue;
      if (r.Intero(0, 9) != 0) continue;
      imp.CondizioneAttiva[c] = 1;
      for (int v = 0; v <= 6; ++v) {
        imp.ValoriCondizione[c][v] = marca();
        imp.LivelliRecupero[c][v] = static_cast<int32_t>(r.Intero(0, 3));
      }
    }
    for (int x = 1; x <= n; ++x)
      if (r.Intero(0, 3) == 0) imp.NumeriUguVerticale[static_cast<size_t>(x)] = x;
    for (int c = 100; c <= 107; ++c)
      if (r.Intero(0, 7) == 0) {
        imp.CondizioneAttiva[c] = 1;
        for (int v = 0; v <= 10; ++v) imp.ValoriResti[c - 100][v] = marca();
        imp.LivelloCondizione[c] = static_cast<int32_t>(r.Intero(0, 3));
      }
    if (r.Intero(0, 5) == 0) {
      imp.CondizioneAttiva[79] = 1;
      for (int v = 0; v <= 12; ++v) imp.ValoriDecinePiuUnita[v] = marca();
    }
    for (int c = 88; c <= 99; ++c)
      if (r.Intero(0, 9) == 0) {
        imp.CondizioneAttiva[c] = 1;
        for (int v = 0; v <= 10; ++v) imp.ValoriCifrePosizione[c - 88][v] = marca();
      }
    if (r.Intero(0, 2) == 0) {
      imp.CondizioneAttiva[111] = 1;
      for (int v = 0; v <= 280; ++v) imp.ValoriSomme[1][v] = marca();
      imp.LivelloCondizione[111] = static_cast<int32_t>(r.Intero(0, 3));
    }
    if (r.Intero(0, 2) == 0) {
      imp.CondizioneAttiva[119] = 1;
      for (int v = 0; v <= 90; ++v) imp.ValoriCaselle[1][v] = marca();
    }
    for (int L = 1; L <= 3; ++L) {
      imp.LivelloMin[L] = static_cast<int32_t>(r.Intero(0, 1));
      imp.LivelloMax[L] = static_cast<int32_t>(r.Intero(1, 3));
    }
    if (r.Intero(0, 2) == 0) {
      // One link over every active condition, allowing a few errors.
      imp.LinkAttivo[1] = 1;
      for (int c = 1; c <= 150; ++c)
        if (imp.CondizioneAttiva[c] == 1 && r.Intero(0, 1) == 0) {
          imp.LinkCondizione[c] = 1;
          imp.MembriLink[1][c] = 1;
        }
      imp.LimitiLink[0][1] = 0;
      imp.LimitiLink[1][1] = static_cast<int16_t>(r.Intero(0, 2));
      imp.ErroriLinkMax = static_cast<int32_t>(r.Intero(0, 2));
      imp.LinkSbagliatiMax = 1;
    }
    const std::vector<Colonna6> colonne = ColonneCasuali(r, n, 150);
    SvilupPerRid(t.s, colonne);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);

    const ContestoControlli ctx = PreparaContesto(t.s);
    std::vector<Colonna6> attese;
    for (const Colonna6& c : colonne) {
      ColonnaInEsame e{};
      for (int k = 0; k < 6; ++k) e[static_cast<size_t>(k) + 1] = c[static_cast<size_t>(k)];
      TallyColonna tally;
      if (ValutaColonnaRiferimento(ctx, e, tally).accettata) attese.push_back(c);
    }
    ASSERT_EQ(Matrice(t.s.colonne), attese) << "prova " << prova;
    accettate += static_cast<int>(attese.size());
    rifiutate += static_cast<int>(colonne.size() - attese.size());
  }
  // The settings are neither all-pass nor all-reject.
  EXPECT_GT(accettate, 500);
  EXPECT_GT(rifiutate, 500);
}

}  // namespace
}  // namespace zef::test
