#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/printing/RegistratorePagine.h"
#include "core/retailer/Montepremi.h"

namespace zef {
namespace {

TEST(Montepremi, FileDeiTesti) {
  test::StatoDiProva t;
  TestiMontepremi testi = TestiPredefinitiMontepremi();
  LeggiMontepremi(t.s, testi);  // no file: the design texts
  EXPECT_EQ(testi, TestiPredefinitiMontepremi());
  testi[1] = "Titolo, con virgola";
  testi[2] = "";
  testi[13] = "12";
  ASSERT_TRUE(SalvaMontepremi(t.s, testi));
  const std::string file = t.Leggi("garv/montepremi.txt");
  EXPECT_EQ(file.substr(0, 37), "\"01-01-2000\"\r\n\"Titolo, con virgola\"\r\n");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 14);
  TestiMontepremi letti = TestiPredefinitiMontepremi();
  LeggiMontepremi(t.s, letti);
  EXPECT_EQ(letti[1], "Titolo, con virgola");
  EXPECT_EQ(letti[2], TestiPredefinitiMontepremi()[2]);  // an empty box shows its design text
  EXPECT_EQ(letti[13], "12");
  // A quote inside a text cuts it there; a short file leaves the rest.
  t.Scrivi("garv/montepremi.txt", "\"a\"b\"\r\nsenza, virgolette\r\n");
  letti = TestiPredefinitiMontepremi();
  LeggiMontepremi(t.s, letti);
  EXPECT_EQ(letti[0], "a");
  EXPECT_EQ(letti[1], "senza");
  EXPECT_EQ(letti[2], TestiPredefinitiMontepremi()[2]);
}

TEST(Montepremi, Centratura) {
  EXPECT_EQ(CentraTesto(std::string(35, 'x'), 40), "   " + std::string(35, 'x') + "   ");
  EXPECT_EQ(CentraTesto(std::string(40, 'x'), 40), std::string(40, 'x'));
  EXPECT_EQ(CentraTesto("", 3), "    ");
}

std::vector<std::string> Testi(const TestiMontepremi& t, const StatoStampa& h) {
  RegistratorePagine d;
  EXPECT_TRUE(d.StartDoc(210, 297));
  DisegnaMontepremi(d, h, t, "1.2.3");
  d.EndDoc();
  std::vector<std::string> r;
  const auto pagina = d.LeggiPagina(1);
  for (const Operazione& o : *pagina)
    if (o.tipo == TipoOperazione::Testo) r.push_back(o.testo);
  return r;
}

TEST(Montepremi, Manifesto) {
  TestiMontepremi t = TestiPredefinitiMontepremi();
  StatoStampa h;
  auto r = Testi(t, h);
  ASSERT_EQ(r.size(), 12u);  // no header without a name
  EXPECT_EQ(r[2], "  Zefiranto. 1.2.3");
  EXPECT_EQ(r[3], "Vincite del    01-01-2000");
  EXPECT_EQ(r[4], "6   0    €.1.234.567");
  EXPECT_EQ(r[5], "5+ 0    €.1.234.567");
  h.IntestazioneNome = "Da Gino";
  h.TipoIntestazione = 5;
  r = Testi(t, h);
  ASSERT_EQ(r.size(), 17u);
  EXPECT_EQ(r[3], std::string(26, ' ') + std::string(20, '-'));
  EXPECT_EQ(r[5], "Via: ");
  h.TipoIntestazione = 2;
  EXPECT_EQ(Testi(t, h)[3], "Bar di:");
}

}  // namespace
}  // namespace zef
