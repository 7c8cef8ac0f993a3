#include <gtest/gtest.h>

#include <map>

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

// Long texts shrink until they end inside the page; a text that fits keeps its size. The five
// prize rows share one size.
TEST(Montepremi, ManifestoDentroLaPagina) {
  TestiMontepremi t = TestiPredefinitiMontepremi();
  t[0] = "31-10-2025";
  t[1] = "Realizzate in questa Ricevitoria!!!";
  for (int k = 4; k < 9; ++k) t[k] = "2.345.678,90";
  t[9] = "12";
  RegistratorePagine d;
  // Every character 0.6 of the cell wide.
  d.MisuraTesto = [](const DescrizioneFont& f, const std::string& s) {
    return 0.6 * f.altezzaCella * static_cast<double>(s.size());
  };
  ASSERT_TRUE(d.StartDoc(210, 297));
  DisegnaMontepremi(d, StatoStampa{}, t, "1.2.3");
  d.EndDoc();
  const double pixelPerUnita = 210 / 25.4 * 600 / 2100;
  int punti = 0;
  std::map<std::string, int> dimensioni;
  const auto pagina = d.LeggiPagina(1);
  ASSERT_TRUE(pagina);
  for (const Operazione& o : *pagina) {
    if (o.tipo == TipoOperazione::DimensioneFont) punti = o.a;
    if (o.tipo != TipoOperazione::Testo) continue;
    const double larghezza =
        0.6 * AltezzaCellaFont(punti, 600) * static_cast<double>(o.testo.size()) / pixelPerUnita;
    EXPECT_LE(o.a + larghezza, 2100) << o.testo << " " << punti;
    // The title between the two boxes (700 and 1390) touches neither.
    if (o.testo == "Vincite") {
      EXPECT_GT(o.a, 700) << punti;
      EXPECT_LT(o.a + larghezza, 1390) << punti;
    }
    dimensioni[o.testo] = punti;
  }
  EXPECT_LT(dimensioni["Vincite"], 48);  // this wide a letter needs a smaller size to fit
  EXPECT_EQ(dimensioni["Zefiranto"], 72);
  EXPECT_LT(dimensioni["Vincite del    31-10-2025"], 24);
  EXPECT_LT(dimensioni["6   12    €.2.345.678,90"], 72);
  EXPECT_EQ(dimensioni["5+ 0    €.2.345.678,90"], dimensioni["6   12    €.2.345.678,90"]);
}

}  // namespace
}  // namespace zef
