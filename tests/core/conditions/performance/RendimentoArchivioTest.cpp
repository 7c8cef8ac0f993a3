// The replay of the conditions in play on a small archive, against hand counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/analysis/performance/RendimentoArchivio.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

// Evens / odds / forecast hits (forecast 1..10) by hand:
//   2 4 6 8 10 12     6 / 0 / 5
//   1 3 5 7 9 11      0 / 6 / 5
//   damaged line      passed over
//   1 2 3 4 20 30     4 / 2 / 4
//   13..18            3 / 3 / 0
//   21..26            3 / 3 / 0
//   40..45            beyond ConcorsiInGioco: never read
struct Prova : test::StatoDiProva {
  ImpostazioneCondizioni& imp = s.condizioni;
  Prova() {
    s.gioco.NumeriGioco = 48;
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = n <= 10;
    Scrivi(kFileArchivioInGioco, test::RigaEstrazione({2, 4, 6, 8, 10, 12}) +
                                     test::RigaEstrazione({1, 3, 5, 7, 9, 11}) + "xx yy zz\r\n" +
                                     test::RigaEstrazione({1, 2, 3, 4, 20, 30}) +
                                     test::RigaEstrazione({13, 14, 15, 16, 17, 18}) +
                                     test::RigaEstrazione({21, 22, 23, 24, 25, 26}) +
                                     test::RigaEstrazione({40, 41, 42, 43, 44, 45}));
    s.ConcorsiInGioco = 6;
    imp.CondizioneAttiva[1] = 1;  // even count: 2..4 allowed
    imp.ValoriCondizione[1] = {0, 0, 1, 1, 1, 0, 0};
    imp.CondizioneAttiva[3] = 1;  // odd count: only 3 allowed
    imp.ValoriCondizione[3] = {0, 0, 0, 1, 0, 0, 0};
  }
  const RigaRendimento* Cerca(const RendimentoArchivio& r, const std::string& e) {
    for (const auto& x : r.righe)
      if (x.etichetta == e) return &x;
    return nullptr;
  }
};

TEST(RendimentoArchivio, ConteggiFattiAMano) {
  Prova p;
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  ASSERT_TRUE(r.letto);
  EXPECT_EQ(r.esaminati, 5);
  EXPECT_EQ(r.sbagliate[1], 2);
  EXPECT_EQ(r.sbagliate[3], 3);
  EXPECT_EQ(r.vinti, 2);  // the last two draws
  ASSERT_EQ(r.righe.size(), 2u);
  EXPECT_EQ(r.righe[0].etichetta, "Segni Pari");
  EXPECT_EQ(r.righe[0].sbagliata, 2);
  EXPECT_EQ(r.righe[0].indovinata, 3);
  EXPECT_EQ(r.righe[0].chiave, 1);
  EXPECT_EQ(r.righe[1].etichetta, "Segni Dispari");
  EXPECT_EQ(r.righe[1].sbagliata, 3);
  EXPECT_EQ(r.riepilogo,
            "Quante vincite avremmo realizzate con tutti i NumInGioco numeri, e con tutte le "
            "condizioni che abbiamo inserito: 2");
  // Forecast hits: 5, 5, 4, 0, 0.
  EXPECT_EQ(r.pronostico.Valore(5).usciti, 2);
  EXPECT_EQ(r.pronostico.Valore(4).usciti, 1);
  EXPECT_EQ(r.pronostico.Valore(0).usciti, 2);
  EXPECT_EQ(r.pronostico.Valore(0).ritardo, 1);  // 6 in play, the damaged line not a draw
  EXPECT_EQ(r.pronostico.Valore(6).ritardo, 6);
}

// A condition in a link fails the draw only through the link's bounds; fixed numbers have a row
// of their own and no condition's tally.
TEST(RendimentoArchivio, LinkEFisse) {
  Prova p;
  p.imp.LinkAttivo[1] = 1;
  p.imp.MembriLink[1][3] = 1;
  p.imp.LinkCondizione[3] = 1;
  p.imp.LimitiLink[0][1] = 0;
  p.imp.LimitiLink[1][1] = 1;  // one error allowed: every draw keeps the link in bounds
  p.imp.ErroriLinkMin = 0;
  p.imp.ErroriLinkMax = 100;
  p.imp.LinkSbagliatiMin = 0;
  p.imp.LinkSbagliatiMax = 0;
  p.s.pronostico.StatoNumeri[1] = 2;
  p.s.pronostico.NumeroFisse = 1;  // draws without 1: the first, the last two
  auto r = CalcolaRendimentoArchivio(p.s);
  EXPECT_EQ(r.sbagliate[3], 3);
  const RigaRendimento* fisse = p.Cerca(r, "Fisse");
  ASSERT_NE(fisse, nullptr);
  EXPECT_EQ(fisse->sbagliata, 3);
  EXPECT_EQ(fisse->chiave, kChiaveFiltri);
  const RigaRendimento* link = p.Cerca(r, "Link");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->sbagliata, 0);
  // Evens allow draws 3..5, the fixed number draws 2 and 3: draw 3 alone wins.
  EXPECT_EQ(r.vinti, 1);

  p.imp.LimitiLink[1][1] = 0;  // now each failure of 3 puts the link out of bounds
  r = CalcolaRendimentoArchivio(p.s);
  EXPECT_EQ(p.Cerca(r, "Link")->sbagliata, 3);
  EXPECT_EQ(p.Cerca(r, "Link sbagliati")->sbagliata, 3);
  EXPECT_EQ(r.vinti, 0);
}

TEST(RendimentoArchivio, SenzaArchivioNessunConcorso) {
  test::StatoDiProva p;
  p.s.condizioni.CondizioneAttiva[1] = 1;
  p.s.condizioni.ValoriCondizione[1] = {1, 1, 1, 1, 1, 1, 1};
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  EXPECT_FALSE(r.letto);
  EXPECT_EQ(r.esaminati, 0);
  ASSERT_EQ(r.righe.size(), 1u);
  EXPECT_EQ(r.righe[0].indovinata, 0);
}

TEST(RendimentoArchivio, Etichette) {
  EXPECT_EQ(EtichettaRendimento(23), " 1 ) Sequele Pari Dispari");
  EXPECT_EQ(EtichettaRendimento(61), " 11) Pari Dispari");
  EXPECT_EQ(EtichettaRendimento(99), "6° Numero Unita");
  EXPECT_EQ(EtichettaRendimento(107), "Resto Diviso 9");
  EXPECT_EQ(EtichettaRendimento(124), " 6° Casella");
  EXPECT_EQ(EtichettaRendimento(140), "Presenza Cifra N° 9");
  EXPECT_EQ(EtichettaRendimento(159), "Dist. Tra Numeri 5 6");
  EXPECT_EQ(EtichettaRendimento(8), "Consecutivi 2  P.n ");
  EXPECT_EQ(EtichettaRendimento(44), "");
  EXPECT_EQ(EtichettaRendimento(201), "");
}

}  // namespace
}  // namespace zef
