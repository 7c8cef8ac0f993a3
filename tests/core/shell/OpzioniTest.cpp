#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/shell/Opzioni.h"

namespace zef {

TEST(Opzioni, ScritturaDelleDiciottoRigheERilettura) {
  test::StatoDiProva p;
  auto& o = p.s.opzioni;
  o.CostoColonna = 5000;
  o.ModoCondizioniSistema = 3;
  o.SalvaColonne = 1;
  o.AvvisoFineCalcolo = 1;
  o.SuonoFineSviluppo = 1;
  o.NumeroConcorso = 123;
  o.MescolaAttivo = 0;
  o.ModoRicalcolo = 1;
  o.CalcoloImmediato = 0;
  o.NomeModelloSchedina = "Canon";
  o.TaraturaStampante = 1;
  o.SpostamentoStampa = 0;
  ASSERT_TRUE(SalvaOpzioni(p.s));
  EXPECT_EQ(p.Leggi("garv/varie.csv"),
            " .5\r\n 3 \r\n 1 \r\n 1 \r\n 1 \r\n 123 \r\n 0 \r\n 1 \r\n 0 \r\n0\r\nCanon\r\n 1 "
            "\r\n 0 \r\n"
            "0\r\n0\r\n0\r\n0\r\n0\r\n");
  Stato s2;
  s2.dati = p.s.dati;
  CaricaOpzioni(s2);
  EXPECT_EQ(s2.opzioni.CostoColonna, 5000);
  EXPECT_EQ(s2.opzioni.ModoCondizioniSistema, 3);
  EXPECT_EQ(s2.opzioni.NumeroConcorso, 123);
  EXPECT_EQ(s2.opzioni.ModoRicalcolo, 1);
  EXPECT_EQ(s2.opzioni.NomeModelloSchedina, "Canon");
  EXPECT_EQ(s2.opzioni.TaraturaStampante, 1);
  o.CostoColonna = kUnitaValuta;
  SalvaOpzioni(p.s);
  EXPECT_EQ(p.Leggi("garv/varie.csv").substr(0, 4), " 1\r\n");
}

TEST(Opzioni, FileMancanteCortoODanneggiato) {
  struct Caso {
    const char* nome;
    const char* contenuto;
    Valuta prezzo;
    std::int32_t concorso;
    std::int16_t spostamento;
  };
  for (
      const Caso& c : std::initializer_list<Caso>{
          {"prezzo zero",
           " 0\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 5 \r\n 0 \r\n 0 \r\n 0 \r\n0\r\nx\r\n 0 \r\n 0 \r\n",
           5000, 5, 0},
          {"spostamento 7",
           " 2\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 9 \r\n 0 \r\n 0 \r\n 0 \r\n0\r\nx\r\n 0 \r\n 7 \r\n",
           20000, 9, 0},
          {"corto", " 1.5\r\n 1 \r\n", 15000, 1, 0},
          {"vuoto", "", 5000, 1, 0},
          {"non numerico", " 1\r\n 1 \r\n abc \r\n", 5000, 1, 0},
          {"concorso negativo", " 1\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n -4 \r\n", 10000, 1, 0},
          {"prezzo assurdo", " 99999999999\r\n", 5000, 1, 0},
          {"prezzo oltre ogni intero", " 930000000000000\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 7 \r\n",
           5000, 7, 0}}) {
    test::StatoDiProva p;
    p.Scrivi("garv/varie.csv", c.contenuto);
    CaricaOpzioni(p.s);
    EXPECT_EQ(p.s.opzioni.CostoColonna, c.prezzo) << c.nome;
    EXPECT_EQ(p.s.opzioni.NumeroConcorso, c.concorso) << c.nome;
    EXPECT_EQ(p.s.opzioni.SpostamentoStampa, c.spostamento) << c.nome;
  }
  // Sound values followed by megabytes of blanks: a damaged file, read as missing.
  test::StatoDiProva enorme;
  enorme.Scrivi("garv/varie.csv",
                " 2\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 9 \r\n" + std::string(1u << 20, ' '));
  CaricaOpzioni(enorme.s);
  EXPECT_EQ(enorme.s.opzioni.NumeroConcorso, 1);
  EXPECT_EQ(enorme.s.opzioni.CostoColonna, 5000);
  test::StatoDiProva mancante;
  CaricaOpzioni(mancante.s);
  EXPECT_EQ(mancante.s.opzioni.CostoColonna, 5000);
  EXPECT_EQ(mancante.s.opzioni.NumeroConcorso, 1);
}

// What an editor or an Italian user leaves in the file is read as meant, or the file is kept.
TEST(Opzioni, MarcaInizialeVirgolaDecimaleEValoriNonValidi) {
  const std::string resto = " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 9 \r\n 1 \r\n";
  struct Caso {
    const char* nome;
    std::string contenuto;
    Valuta prezzo;
    std::int32_t concorso;
    std::uint8_t mescola;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"marca UTF-8", "\xEF\xBB\xBF 2\r\n" + resto, 20000, 9, 1},
           {"virgola decimale", " 1,5\r\n" + resto, 15000, 9, 1},
           {"marca e virgola", "\xEF\xBB\xBF 0,75 \r\n" + resto, 7500, 9, 1}}) {
    SCOPED_TRACE(c.nome);
    test::StatoDiProva p;
    p.Scrivi("garv/varie.csv", c.contenuto);
    CaricaOpzioni(p.s);
    EXPECT_EQ(p.s.opzioni.CostoColonna, c.prezzo);
    EXPECT_EQ(p.s.opzioni.NumeroConcorso, c.concorso);
    EXPECT_EQ(p.s.opzioni.MescolaAttivo, c.mescola);
    EXPECT_TRUE(p.avvisi.mostrati.empty());
  }
  // Values that are not numbers: the defaults in use, said once, and the file kept at the close.
  test::StatoDiProva p;
  const std::string guasto = " 1\r\n 1 \r\n abc \r\n" + resto;
  p.Scrivi("garv/varie.csv", guasto);
  CaricaOpzioni(p.s);
  EXPECT_EQ(p.s.opzioni.CostoColonna, 5000);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "garv/varie.csv");
  EXPECT_TRUE(SalvaOpzioni(p.s));
  EXPECT_EQ(p.Leggi("garv/varie.csv"), guasto);
}

// Every value written is read back the same, whatever the slip model's name holds.
TEST(Opzioni, NomiDelModelloRilettiUguali) {
  struct Caso {
    const char* nome;
    const char* letto;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"Canon", "Canon"},
                                                   {"Canon, serie 2", "Canon, serie 2"},
                                                   {" spazi ", " spazi "},
                                                   {"con \"virgolette\"", "con \"virgolette\""},
                                                   {"", ""},
                                                   {"a,\"b", ""},
                                                   {"\"x\" y", ""}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.nome);
    const char* nome = c.nome;
    test::StatoDiProva p;
    p.s.opzioni.NomeModelloSchedina = nome;
    p.s.opzioni.NumeroConcorso = 2500;
    p.s.opzioni.SpostamentoStampa = 1;
    ASSERT_TRUE(SalvaOpzioni(p.s));
    Stato s2;
    s2.dati = p.s.dati;
    CaricaOpzioni(s2);
    // A name no form can carry is dropped; the values after it keep their places.
    EXPECT_EQ(s2.opzioni.NomeModelloSchedina, c.letto) << nome;
    EXPECT_EQ(s2.opzioni.NumeroConcorso, 2500) << nome;
    EXPECT_EQ(s2.opzioni.SpostamentoStampa, 1) << nome;
  }
}

TEST(Opzioni, NomeDiTaraturaCheEsceDallaCartella) {
  test::StatoDiProva p;
  p.Scrivi("garv/varie.csv",
           " 1\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 "
           "\r\n0\r\n../../etc/passwd\r\n 0 \r\n 0 \r\n");
  CaricaOpzioni(p.s);
  EXPECT_EQ(p.s.opzioni.NomeModelloSchedina, "");
}

TEST(Opzioni, GrigliaECoordinateDellaSchedina) {
  test::StatoDiProva p;
  p.s.opzioni.NomeModelloSchedina = "mia";
  std::string griglia = " 5 \r\n 9 \r\n";
  for (int i = 0; i < 22 * 22; ++i) griglia += TestoNumero(i) + "\r\n" + " 200 \r\n";
  p.Scrivi("garv/mia.txr", griglia);
  LeggiGrigliaSchedina(p.s);
  EXPECT_EQ(p.s.schedina.CaselleMaxRiga, 5);
  EXPECT_EQ(p.s.schedina.RigheGriglia, 9);
  EXPECT_EQ(p.s.schedina.GrigliaSchedina[1][1], 0);
  EXPECT_EQ(p.s.schedina.GrigliaSchedina[1][2], 1);
  EXPECT_EQ(p.s.schedina.GrigliaSchedina[22][22], 22 * 22 - 1);

  // A file cut inside the grid keeps what it read.
  test::StatoDiProva corto;
  corto.s.opzioni.NomeModelloSchedina = "";
  corto.Scrivi("garv/.txr", " 3 \r\n 4 \r\n 7 \r\n 200 \r\n 8 \r\n");
  LeggiGrigliaSchedina(corto.s);
  EXPECT_EQ(corto.s.schedina.GrigliaSchedina[1][1], 7);
  EXPECT_EQ(corto.s.schedina.GrigliaSchedina[1][2], 8);
  EXPECT_EQ(corto.s.schedina.GrigliaSchedina[1][3], 0);

  std::string coord;
  for (int i = 0; i < 7; ++i) coord += " 0 \r\n";
  for (int l = 1; l <= 7; ++l)
    for (int n = 0; n <= 48; ++n)
      coord += TestoNumero(l * 100 + n) + "\r\n" + TestoNumero(-n) + "\r\n";
  p.Scrivi("garv/stampaver.txt", coord);
  LeggiCoordinateSchedina(p.s);
  EXPECT_EQ(p.s.schedina.CoordXSchedina[3][48], 348);
  EXPECT_EQ(p.s.schedina.CoordYSchedina[7][12], -12);
}

}  // namespace zef
