#include <gtest/gtest.h>

#include <chrono>

#include "core/TestStato.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/forecast/TabelleBinomiali.h"

namespace zef::test {
namespace {

TEST(OrologioCalcolo, TestoDellaDurata) {
  struct Caso {
    int64_t s;
    const char* testo;
  };
  for (const Caso& k : {Caso{3725, "00.01.02.05"}, Caso{59, "00.00.00.59"}, Caso{60, "00.00.01.00"},
                        Caso{3600, "00.01.00.00"}, Caso{90061, "01.01.01.01"},
                        Caso{0, "00.00.00.00"}, Caso{100 * 86400 + 10, "100.00.00.10"}}) {
    SCOPED_TRACE(testing::Message() << "s=" << k.s);
    EXPECT_EQ(TestoDurata(k.s), k.testo);
  }
}

TEST(OrologioCalcolo, StimaAMetaBarra) {
  StatoInMemoria t;
  double ora = 1000.4;
  t.s.calcolo.Orologio = [&] { return ora; };
  t.s.calcolo.InizioCalcolo = 1000;
  t.s.calcolo.LarghezzaBarraCalcolo = 4300;
  t.s.schermo.TempoCalcolo[2] = t.s.schermo.TempoCalcolo[3] = "prima";
  t.s.calcolo.ContatoreAvanzamento = 0;  // nothing drawn: the labels keep their text
  AggiornaTempoCalcolo(t.s);
  EXPECT_EQ(t.s.schermo.TempoCalcolo[2], "prima");
  ora = 1090.5;  // 90.5 s rounds to 90 (halves to even)
  t.s.calcolo.ContatoreAvanzamento = 2150;
  AggiornaTempoCalcolo(t.s);
  EXPECT_EQ(t.s.schermo.TempoCalcolo[3], "00.00.01.30");
  EXPECT_EQ(t.s.schermo.TempoCalcolo[2], "00.00.03.00");
}

TEST(OrologioCalcolo, SenzaOrologioDiProvaConIlTempoCheSoloAvanza) {
  // The time of day would go back at midnight and at the autumn change, forward at the spring
  // one, and a run across them would show a negative or an hour too long time.
  StatoInMemoria t;
  const double prima =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const double letto = Orologio(t.s);
  const double dopo =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  EXPECT_GE(letto, prima);
  EXPECT_LE(letto, dopo);
}

TEST(OrologioCalcolo, OgniSviluppoRiparteDaZero) {
  // The built-in table of 9 numbers at difference 3 is kept whole without enumerating; its end
  // shows the time once, as the integral run's end does. Both times are this run's (under a
  // second here), never counted from the run before.
  struct Caso {
    const char* nome;
    int differenza;
  };
  for (const Caso& k : {Caso{"integrale", 1}, Caso{"ridotto incorporato", 3}}) {
    SCOPED_TRACE(k.nome);
    StatoSviluppo t;
    TabellaColonneIntegrali(t.s);
    t.Gioca(9);
    t.s.sviluppo.CoperturaSistema = 100.0;
    t.s.sviluppo.DifferenzaColonne = k.differenza;
    t.s.sviluppo.CodiceGaranzia = k.differenza > 1 ? 4 : 0;
    t.s.schermo.TempoCalcolo[2] = "00.00.03.00";
    t.s.schermo.TempoCalcolo[3] = "00.00.01.30";
    t.s.calcolo.InizioCalcolo = 10;
    t.s.calcolo.ContatoreAvanzamento = 2150;
    t.ora = 5000.4;
    AvanzamentoDiProva av;
    AvviaSviluppo(t.s, av);
    ASSERT_GT(t.s.colonne.ColonneTotali, 0);
    EXPECT_EQ(t.s.calcolo.InizioCalcolo, 5000);
    EXPECT_EQ(t.s.schermo.TempoCalcolo[2], "00.00.00.00");
    EXPECT_EQ(t.s.schermo.TempoCalcolo[3], "00.00.00.00");
  }
}

TEST(OrologioCalcolo, LarghezzaDellaBarraPerFinestra) {
  StatoInMemoria t;
  struct Caso {
    int codice;
    double larghezza;
  };
  for (const Caso& k : {Caso{0, 4300}, Caso{3, 1900}, Caso{23, 1900}, Caso{14, 2150},
                        Caso{20, 2150}, Caso{1, 2400}, Caso{25, 2400}, Caso{78, 2400}}) {
    t.s.esecuzione.FinestraChiamante = static_cast<uint8_t>(k.codice);
    ImpostaLarghezzaBarra(t.s);
    EXPECT_DOUBLE_EQ(t.s.calcolo.LarghezzaBarraCalcolo, k.larghezza) << k.codice;  // 78 keeps 2400
  }
}

TEST(OrologioCalcolo, EliminaFileEsportazione) {
  StatoDiProva t;
  t.Scrivi("garv/esporta.txt", "x");
  EliminaFileEsportazione(t.s.dati.Percorso("garv/esporta.txt"));
  EXPECT_FALSE(std::filesystem::exists(t.s.dati.Percorso("garv/esporta.txt")));
  EliminaFileEsportazione(t.s.dati.Percorso("garv/esporta.txt"));  // missing: nothing happens
  EliminaFileEsportazione({});
}

TEST(SegnaCondizioniModificate, SistemaSviluppatoECalcoloImmediato) {
  StatoInMemoria t;
  auto& ese = t.s.esecuzione;
  // No developed system: the flag stays, the label follows it.
  ese.CondizioniModificate = 1;
  SegnaCondizioniModificate(t.s);
  EXPECT_EQ(ese.ModificheNonSalvate, 1);
  EXPECT_TRUE(t.s.calcolo.EtichettaModificheVisibile);
  ese.CondizioniModificate = 0;
  SegnaCondizioniModificate(t.s);
  EXPECT_FALSE(t.s.calcolo.EtichettaModificheVisibile);
  ese.SistemaSviluppato = true;
  SegnaCondizioniModificate(t.s);
  EXPECT_EQ(ese.CondizioniModificate, 1);
  EXPECT_TRUE(t.s.calcolo.EtichettaModificheVisibile);
  // Immediate recalculation: the system always matches, nothing but the unsaved mark changes.
  ese.CondizioniModificate = 0;
  t.s.calcolo.EtichettaModificheVisibile = false;
  ese.ModificheNonSalvate = 0;
  t.s.opzioni.ModoRicalcolo = t.s.opzioni.CalcoloImmediato = 1;
  SegnaCondizioniModificate(t.s);
  EXPECT_EQ(ese.ModificheNonSalvate, 1);
  EXPECT_EQ(ese.CondizioniModificate, 0);
  EXPECT_FALSE(t.s.calcolo.EtichettaModificheVisibile);
}

TEST(SegnaCondizioniModificate, Avvisi) {
  StatoInMemoria t;
  t.avvisi.risposte = {2};
  EXPECT_EQ(AvvisoRecuperoSenzaLivello(t.s), 2);
  EXPECT_EQ(t.s.esecuzione.CodiceAvviso, 2);
  EXPECT_EQ(AvvisoSistemaNonSviluppato(t.s), 113);
  ASSERT_EQ(t.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(t.avvisi.mostrati[0].codice, 102);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Recupero Senza Livello:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[3],
            "inserita normalmente (di Colore blu). Inserire il Livello?");
  EXPECT_EQ(t.avvisi.mostrati[1].titolo, "Il sistema può essere non Sviluppato:");
  EXPECT_EQ(t.avvisi.mostrati[1].righe[3],
            "finestra (Imposta sistema) e mandare poi il programma allo sviluppo.");
  EXPECT_EQ(TestoDistribuzione(), "Distribuzione del sistema in corso:");
}

}  // namespace
}  // namespace zef::test
