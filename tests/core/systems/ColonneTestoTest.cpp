#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/state/CostoSistema.h"
#include "core/state/DepositoColonne.h"
#include "core/systems/ColonneTesto.h"

namespace zef {
namespace {

TEST(ColonneTesto, NumeriDellaRiga) {
  struct Caso {
    const char* riga;
    std::vector<int> numeri;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"5 12 33 40 41 48", {5, 12, 33, 40, 41, 48}},
           {"05-12-33-40-41-48", {5, 12, 33, 40, 41, 48}},
           {"48,41\t40 33 12 5", {48, 41, 40, 33, 12, 5}},
           {"7,8", {7, 8}},
           // Two digits side by side are one number: 12, 34, 56 (out of range, the last).
           {"123456", {12, 34, 56}},
           {"1 0 2", {1, 0}},
           {"1 2 3 4 5 6 7", {1, 2, 3, 4, 5, 6}},
           {"   ", {}},
           {"1 2 3 4 5", {1, 2, 3, 4, 5}}}) {
    EXPECT_EQ(NumeriRigaTesto(k.riga), k.numeri) << k.riga;
  }
}

struct Sistema : test::StatoDiProva {
  explicit Sistema(std::int32_t capacita = 100) { s.colonne.Dimensiona(capacita); }
  void Aggiungi(std::array<std::uint8_t, 6> c) { s.colonne.Memorizza(c.data()); }
  std::string File(const std::string& testo) {
    Scrivi("kvz/colonne.txt", testo);
    return s.dati.Percorso("kvz/colonne.txt").string();
  }
};

TEST(ColonneTesto, EsportaEReimporta) {
  Sistema p;
  p.Aggiungi({1, 2, 3, 10, 20, 30});
  p.Aggiungi({5, 12, 33, 40, 41, 48});
  const auto file = p.s.dati.Percorso("kvz/uscita.txt");
  ASSERT_EQ(EsportaColonneTesto(p.s, file), EsitoColonneTesto::Fatto);
  EXPECT_EQ(p.Leggi("kvz/uscita.txt"), "01 02 03 10 20 30 \r\n05 12 33 40 41 48 \r\n");
  p.s.colonne.ColonneInMemoria = 0;
  p.s.pronostico.StatoNumeri[48] = 2;  // a fixed number becomes a plain played one
  ASSERT_EQ(ImportaColonneTesto(p.s, file), EsitoColonneTesto::Fatto);
  ASSERT_EQ(p.s.colonne.ColonneInMemoria, 2);
  EXPECT_EQ(p.s.colonne.Riga(2)[5], 48);
  EXPECT_EQ(p.s.colonne.Riga(1)[3], 10);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[48], 1);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 2);
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_EQ(p.s.sviluppo.CodiceGaranzia, 6);
  EXPECT_FALSE(p.s.comandi.GrigliaAbilitata);
  // A system with no column exports an empty file.
  Sistema vuoto;
  ASSERT_EQ(EsportaColonneTesto(vuoto.s, file), EsitoColonneTesto::Fatto);
  EXPECT_EQ(vuoto.Leggi("kvz/uscita.txt"), "");
}

TEST(ColonneTesto, ImportaRigheCorteLungheEVuote) {
  Sistema p;
  p.Aggiungi({1, 2, 3, 4, 5, 6});
  // Descending numbers come sorted; seven numbers give six; five numbers and a blank line add
  // nothing, but the five are marked as played.
  ASSERT_EQ(ImportaColonneTesto(p.s, p.File("48 41 40 33 12 5\r\n1 2 3 4 5 6 7\r\n\r\n"
                                            "20 21 22 23 24\r\n")),
            EsitoColonneTesto::Fatto);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 3);
  EXPECT_EQ(p.s.colonne.Riga(2)[0], 5);
  EXPECT_EQ(p.s.colonne.Riga(3)[5], 6);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[22], 1);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[7], 0);
  // An empty file adds nothing and still makes the system re-elaborated.
  Sistema q;
  ASSERT_EQ(ImportaColonneTesto(q.s, q.File("")), EsitoColonneTesto::Fatto);
  EXPECT_EQ(q.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(q.s.sviluppo.ModoRielaborazione, 1);
}

TEST(ColonneTesto, ImportaRifiutata) {
  struct Caso {
    const char* testo;
    EsitoColonneTesto esito;
    const char* riga;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"1 2 3 4 5 6\r\n123456\r\n", EsitoColonneTesto::NonIdoneo,
            "(qualche numero e superiore a 48)"},
           {"0 1 2 3 4 5\r\n", EsitoColonneTesto::NonIdoneo, "(qualche numero e superiore a 48)"},
           {"1 2 3 4 5 5\r\n", EsitoColonneTesto::NonIdoneo,
            "(qualche numero e uguale nel valore)"}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(std::string(k.testo)));
    Sistema p;
    p.Aggiungi({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(ImportaColonneTesto(p.s, p.File(k.testo)), k.esito) << k.testo;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Sistema non Idoneo:");
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], k.riga);
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, 1);  // the counts stay
    EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 0);
  }
  // Memory of 10 columns, one held: 7 lines fit, 8 do not.
  for (int righe : {7, 8}) {
    SCOPED_TRACE(testing::Message() << "righe=" << righe);
    Sistema p(10);
    p.Aggiungi({1, 2, 3, 4, 5, 6});
    std::string testo;
    for (int i = 0; i < righe; ++i) testo += "1 2 3 4 5 6\r\n";
    const EsitoColonneTesto e = ImportaColonneTesto(p.s, p.File(testo));
    EXPECT_EQ(e, righe == 7 ? EsitoColonneTesto::Fatto : EsitoColonneTesto::TroppeColonne);
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, righe == 7 ? 8 : 1);
  }
  // The export refuses a full memory.
  Sistema pieno(2);
  pieno.Aggiungi({1, 2, 3, 4, 5, 6});
  pieno.Aggiungi({1, 2, 3, 4, 5, 7});
  EXPECT_EQ(EsportaColonneTesto(pieno.s, pieno.s.dati.Percorso("kvz/x.txt")),
            EsitoColonneTesto::TroppeColonne);
  EXPECT_EQ(*pieno.avvisi.mostrati[0].righe[1], "Max Colonne =  2");
  // A file that cannot be read changes nothing.
  Sistema p;
  EXPECT_EQ(ImportaColonneTesto(p.s, p.s.dati.Percorso("kvz/assente.txt")),
            EsitoColonneTesto::Errore);
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 0);
}

// The import tells the windows once, with the forecast window's counts and cost already those of
// what was read: also after a refused line, whose numbers stay marked.
TEST(ColonneTesto, LImportazioneDiceConteggiECostoNuovi) {
  for (const char* testo :
       {"1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n", "1 2 3 4 5 6\r\n1 2 3 4 5 5\r\n"}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(std::string(testo)));
    Sistema p;
    p.s.opzioni.CostoColonna = 10000;
    p.Aggiungi({20, 21, 22, 23, 24, 25});
    p.s.colonne.ColonneTotali = p.s.colonne.ColonneCondizionate = 1;
    std::vector<std::array<std::string, 16>> visti;
    const Ascolto a(p.s.notifiche, [&](std::uint32_t) { visti.push_back(p.s.schermo.Labba); });
    ImportaColonneTesto(p.s, p.File(testo));
    ASSERT_EQ(visti.size(), 1u);
    const DepositoColonne& d = p.s.colonne;
    EXPECT_EQ(visti[0][4], TestoNumeroSenzaCoda(d.ColonneCondizionate));
    EXPECT_EQ(visti[0][2], TestoCostoSistema(p.s, d.ColonneTotali));
    EXPECT_EQ(visti[0], p.s.schermo.Labba);
  }
}

TEST(ColonneTesto, AmpliaTieneLeRighe) {
  DepositoColonne d;
  ASSERT_TRUE(d.Dimensiona(100));
  ASSERT_TRUE(d.DimensionaPerSviluppo(2));
  const std::uint8_t c[6] = {1, 2, 3, 4, 5, 6};
  d.Memorizza(c);
  ASSERT_TRUE(d.Amplia(50));
  EXPECT_EQ(d.RigheAllocate(), 50);
  EXPECT_EQ(d.Riga(1)[5], 6);
  EXPECT_EQ(d.Riga(50)[0], 0);
  EXPECT_TRUE(d.Amplia(1000));
  EXPECT_EQ(d.RigheAllocate(), 100);
}

}  // namespace
}  // namespace zef
