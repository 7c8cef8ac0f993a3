#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/Ricerca.h"

namespace zef {
namespace {

std::string Riga(const std::string& data) { return "01-02-03-04-05-0607" + data; }

TEST(Ricerca, GiornoDellaSettimana) {
  EXPECT_EQ(GiornoSettimana("05-06-2016"), 7);  // a Sunday
  EXPECT_EQ(GiornoSettimana("06-06-2016"), 1);
  EXPECT_EQ(GiornoSettimana("29-02-2016"), 1);
  EXPECT_EQ(GiornoSettimana("31-02-2016"), 0);
  EXPECT_EQ(GiornoSettimana("xx-02-2016"), 0);
  EXPECT_EQ(GiornoSettimana(""), 0);
}

TEST(Ricerca, SelezionePerMeseOrdinaleEGiorno) {
  // Tuesday, Thursday, Saturday of June 2016, then July.
  const std::vector<std::string> a = {Riga("07-06-2016"), Riga("09-06-2016"), Riga("11-06-2016"),
                                      Riga("02-07-2016"), Riga("05-07-2016"), Riga("31-02-2016")};
  ImpostazioniRicerca r;
  r.Primo = 0;
  r.Ultimo = 6;
  EXPECT_EQ(SelezionaConcorsi(a, r).size(), 6u);
  r.Mesi[6] = false;
  EXPECT_EQ(SelezionaConcorsi(a, r), (std::vector<std::string>{a[3], a[4], a[5]}));
  r.Mesi[6] = true;
  r.Ordinali[1] = false;  // the first draw of each month; 31 February starts a new month run
  EXPECT_EQ(SelezionaConcorsi(a, r), (std::vector<std::string>{a[1], a[2], a[4]}));
  r.Ordinali[1] = true;
  r.Giorni[6] = false;  // Saturdays; 31 February is no date and passes
  EXPECT_EQ(SelezionaConcorsi(a, r), (std::vector<std::string>{a[0], a[1], a[4], a[5]}));
  r.Giorni[6] = true;
  // The ordinal restarts at the first position of the range, even in mid-month.
  r.Primo = 2;
  r.Ordinali[1] = false;
  EXPECT_EQ(SelezionaConcorsi(a, r), (std::vector<std::string>{a[2], a[4]}));
  // A first position after the last keeps nothing.
  r.Primo = 5;
  r.Ultimo = 4;
  EXPECT_TRUE(SelezionaConcorsi(a, r).empty());
}

TEST(Ricerca, StessoMeseDiAnniDiversiContinuaLOrdinaleEQuindicesimoPassa) {
  std::vector<std::string> a = {Riga("28-12-2015"), Riga("02-12-2016")};
  for (int i = 0; i < 15; ++i) a.push_back(Riga("05-03-2017"));
  ImpostazioniRicerca r;
  r.Ultimo = static_cast<int64_t>(a.size());
  r.Ordinali[2] = false;
  EXPECT_EQ(SelezionaConcorsi(a, r).size(), a.size() - 2);  // the second of December and of March
  r.Ordinali[2] = true;
  for (int i = 1; i <= 14; ++i) r.Ordinali[i] = false;
  EXPECT_EQ(SelezionaConcorsi(a, r).size(), 1u);  // only the 15th March draw
}

TEST(Ricerca, FileDelleImpostazioni) {
  test::StatoDiProva p;
  ImpostazioniRicerca r;
  r.Mesi[2] = false;
  r.Giorni[7] = false;
  r.Selezione = true;
  r.Primo = 3;
  r.Ultimo = 120;
  ASSERT_TRUE(SalvaImpostazioniRicerca(p.s, r));
  const std::string t = p.Leggi("garv/Ricerca.txt");
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 37);
  EXPECT_EQ(t.substr(0, 10), " 1 \r\n 0 \r\n");
  EXPECT_NE(t.find(" 0 \r\n-1 \r\n 3 \r\n 120 \r\n"), std::string::npos);
  const ImpostazioniRicerca l = LeggiImpostazioniRicerca(p.s);
  EXPECT_EQ(l.Mesi, r.Mesi);
  EXPECT_EQ(l.Giorni, r.Giorni);
  EXPECT_TRUE(l.Selezione);
  EXPECT_FALSE(l.Tutti);
  EXPECT_EQ(l.Ultimo, 120);

  // Both options 0: "Tutti"; a short file keeps the defaults from where it ends.
  std::string corto;
  for (int i = 0; i < 33; ++i) corto += " 1 \r\n";
  p.Scrivi("garv/Ricerca.txt", corto + " 0 \r\n 0 \r\n");
  EXPECT_TRUE(LeggiImpostazioniRicerca(p.s).Tutti);
  p.Scrivi("garv/Ricerca.txt", " 0 \r\n");
  const ImpostazioniRicerca c = LeggiImpostazioniRicerca(p.s);
  EXPECT_FALSE(c.Mesi[1]);
  EXPECT_TRUE(c.Mesi[2]);
  EXPECT_FALSE(c.Tutti);
}

TEST(Ricerca, SottoinsiemeDiLavoroEArchiviPersonali) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", Riga("07-06-2016") + "XYZ\r\n" + Riga("09-07-2016") + "\r\n");
  ImpostazioniRicerca r;
  r.Ultimo = 2;
  r.Mesi[7] = false;
  ASSERT_TRUE(ScriviArchivioInGioco(p.s, r));
  EXPECT_EQ(p.s.ConcorsiInGioco, 1);
  EXPECT_EQ(p.Leggi("garv/archivio2.cna"), Riga("07-06-2016") + "XY\r\n");
  ASSERT_TRUE(CopiaArchivioIntero(p.s));
  EXPECT_EQ(p.s.ConcorsiInGioco, 2);

  p.Scrivi("garv/mio.cna", Riga("01-01-2001") + "\r\n");
  EXPECT_EQ(ElencaArchiviPersonali(p.s), (std::vector<std::string>{"archivio", "mio"}));
  ASSERT_TRUE(ApriArchivioPersonale(p.s, "mio"));
  EXPECT_EQ(p.s.ConcorsiInGioco, 1);
  // A source that cannot be read leaves the subset as it was.
  for (const char* nome : {"manca", "../garv/mio", ""}) {
    SCOPED_TRACE(testing::Message() << "nome=\"" << nome << "\"");
    EXPECT_FALSE(ApriArchivioPersonale(p.s, nome)) << nome;
    EXPECT_EQ(p.Leggi("garv/archivio2.cna"), Riga("01-01-2001") + "\r\n");
  }
}

TEST(Ricerca, AnnoEConcorsoDellAnno) {
  const std::vector<std::string> a = {Riga("28-12-2015"), Riga("02-01-2016"), Riga("05-01-2016")};
  EXPECT_EQ(TestoConcorsoAnno(a, 1), "2015  Concorso   1");
  EXPECT_EQ(TestoConcorsoAnno(a, 3), "2016  Concorso   2");
}

}  // namespace
}  // namespace zef
