#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/printing/FileDatiCedolina.h"

namespace zef {

TEST(FileDatiCedolina, LeSetteRigheDelSistema) {
  test::StatoDiProva p;
  Stato& s = p.s;
  for (int n = 1; n <= 10; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = n <= 2 ? 2 : 1;
  s.colonne.ColonneInMemoria = 84;
  s.calcolo.DescrizioneSistema = "Sistema di prova";
  s.esecuzione.CostoSistema = "84,00";
  s.stampa.QuoteSistema = 4;
  s.stampa.ProgressivoGiocata = 1;  // as "Ridotti Immediati" leaves it: not this system's name
  const DatiCedolina d = DatiCedolinaSistema(s, "18/12/26", "01:10:00");
  ASSERT_TRUE(ScriviDatiCedolina(s, d));
  std::string stati;
  for (int n = 1; n <= 49; ++n) stati += n <= 2 ? " 2 " : n <= 10 ? " 1 " : " 0 ";
  EXPECT_EQ(p.Leggi("giocate/cedolina.txt"), "***\r\n" + stati +
                                                 "\r\nSistema di prova\r\n84,00\r\n18/12/26\r\n"
                                                 "01:10:00\r\n 10  84  2  49  0  0  4  0  0 \r\n");
  const DatiCedolina l = LeggiDatiCedolina(s).value();
  EXPECT_EQ(l.stati, d.stati);
  EXPECT_EQ(l.titolo, "Sistema di prova");
  EXPECT_EQ(l.valori, (std::array<std::int32_t, 9>{10, 84, 2, 49, 0, 0, 4, 0, 0}));
}

TEST(FileDatiCedolina, FileCortiODanneggiati) {
  test::StatoDiProva p;
  EXPECT_EQ(LeggiDatiCedolina(p.s)->titolo, "");  // missing
  p.Scrivi("giocate/cedolina.txt", "");
  EXPECT_EQ(LeggiDatiCedolina(p.s)->valori[1], 0);  // empty
  // The states over two lines read the same; a state out of range and a negative count do not
  // pass; a file that ends early keeps the rest at 0.
  std::string t = "***\r\n";
  for (int n = 1; n <= 49; ++n) t += (n == 25 ? "\r\n" : "") + std::string(n == 3 ? " 7 " : " 1 ");
  t += "\r\nTitolo\r\n1,00\r\n18/12/2026\r\n01:10\r\n 12 -5 3 ";
  p.Scrivi("giocate/cedolina.txt", t);
  const DatiCedolina d = LeggiDatiCedolina(p.s).value();
  EXPECT_EQ(d.stati[1], 1);
  EXPECT_EQ(d.stati[3], 0);
  EXPECT_EQ(d.stati[49], 1);
  EXPECT_EQ(d.titolo, "Titolo");
  EXPECT_EQ(d.valori, (std::array<std::int32_t, 9>{12, 0, 3, 0, 0, 0, 0, 0, 0}));
}

}  // namespace zef
