/*
 * Checks the texts, pictures, category settings and colour files behind the printed receipt. The
 * text cases run on a state held in memory, while the file cases use a test state with a data
 * folder, where files are written raw or through the program and then read back. Most file tests
 * follow one path: a missing file first, then a full round trip, then a short or damaged file
 * whose bad values must not reach the caller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/TestStato.h"
#include "core/printing/DecoroCedolina.h"

namespace zef {

// Each row splits the system's cost among the shares. One column costs one currency unit, so 10
// columns over 4 shares give 2,50 and over 3 give 3,33; 2 columns over 4 give ",50", with no
// leading zero. A single share or a system of no columns shows no share at all.
TEST(DecoroCedolina, TestiDellaCedolina) {
  struct Caso {
    std::int32_t colonne, quote, progressivo;
    bool conQuote;
    std::string costoQuota, nome;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{10, 4, 0, true, "€  2,50", "Nome Sistema = Prova"},
                                   {10, 3, 7, true, "€  3,33", "Nome Sistema = N7"},
                                   {9, 3, 0, true, "€  3,00", "Nome Sistema = Prova"},
                                   {2, 4, 0, true, "€  ,50", "Nome Sistema = Prova"},
                                   {10, 1, 0, false, "", "Nome Sistema = Prova"},
                                   {0, 4, 0, false, "", "Nome Sistema = Prova"}}) {
    test::StatoInMemoria m;
    Stato& s = m.s;
    s.opzioni.CostoColonna = kUnitaValuta;
    s.stampa.TipoIntestazione = 2;
    s.stampa.IntestazioneVia = "Roma 1";
    DatiCedolina d;
    d.titolo = "Titolo";
    // The seventh value stays 1 in every row, so the share count expected below can only come from
    // the last argument of the call.
    d.valori = {10, k.colonne, 2, 0, 0, k.progressivo, 1, 0, 0};
    const TestiAnteprimaCedolina t = ComponiTestiCedolina(s, d, "Prova", k.quote);
    // Gives each row its own number in a failure message: 10 columns and 4 shares show as 104, 9
    // and 3 as 93.
    SCOPED_TRACE(k.colonne * 10 + k.quote);
    EXPECT_EQ(t.conQuote, k.conQuote);
    EXPECT_EQ(t.costoQuota, k.costoQuota);
    EXPECT_EQ(t.costoTotale, "€ " + s.esecuzione.CostoSistema);
    // A progressive number of 0 prints the name passed in; any other, such as 7, replaces it with
    // "N7".
    EXPECT_EQ(t.condiz[7], k.nome);
    EXPECT_EQ(s.stampa.ProgressivoGiocata, k.progressivo);
    EXPECT_EQ(t.condiz[1], "Titolo");
    EXPECT_EQ(t.condiz[2], "10 Numeri Con 2 Fisse");
    EXPECT_EQ(t.condiz[3], "Colonne            =  " + std::to_string(k.colonne));
    EXPECT_EQ(t.condiz[4], "Bar di:");
    EXPECT_EQ(t.condiz[6], "Via: Roma 1");
    if (k.conQuote) {
      EXPECT_EQ(t.quote, " " + std::to_string(k.quote));
    }
  }
}

TEST(DecoroCedolina, ElencoEMisuraDelleImmagini) {
  std::vector<std::string> nomi;
  // Four digits throughout keep the names equally long and well under the length limit, so only
  // the cap of 150 can drop them.
  for (int k = 0; k < 200; ++k) nomi.push_back("f" + std::to_string(1000 + k) + ".gif");
  EXPECT_EQ(FiltraImmagini(nomi).size(), 150u);
  // Sorted by name; capitals lowered; a name of 21 characters and other kinds left out.
  EXPECT_EQ(FiltraImmagini({"b.BMP", "cartac.txt", "a.gif", "abcdefghijklmnop.gif",
                            "abcdefghijklmnopq.gif", "x.jpg"}),
            (std::vector<std::string>{"a.gif", "abcdefghijklmnop.gif", "b.bmp"}));

  // The default box asks for a height between 2940 and 3175, so a picture of 1500 has to grow.
  const Misura2D piccola = AdattaImmagine({1500, 1500});
  EXPECT_GE(piccola.altezza, 2940);
  EXPECT_LE(piccola.altezza, 3175);
  // The height of 3000 already lies in the wanted band; only the width limit forces a change here.
  const Misura2D larga = AdattaImmagine({9000, 3000});
  EXPECT_LE(larga.larghezza, 3600);
  // If each step added only a truncated tenth, 3 would stay 3 for good and the search for 2940
  // would never end.
  const Misura2D minima = AdattaImmagine({2, 3});  // a tenth of 3 rounds to nothing
  EXPECT_GE(minima.altezza, 2940);
  // An empty picture has no proportions to enlarge, so it must come back as it is.
  EXPECT_EQ(AdattaImmagine({0, 0}).altezza, 0);

  // The Cruciverba receipt's box: about 2700 high, at most 3900 wide.
  const LimitiImmagine cruciverba{2700, 2700, 3900};
  // Growth in whole steps may stop a little short of the box: anything above 2565, which is 95% of
  // 2700, passes, and the width may miss half the height by 30.
  const Misura2D cresciuta = AdattaImmagine({50, 100}, cruciverba);
  EXPECT_LE(cresciuta.altezza, 2700);
  EXPECT_GT(cresciuta.altezza, 2700 * 19 / 20);
  EXPECT_NEAR(static_cast<double>(cresciuta.larghezza), static_cast<double>(cresciuta.altezza) / 2,
              30);
  // Here the width decides: bringing 6000 down to 3900 takes the height well below 2700.
  const Misura2D stretta = AdattaImmagine({6000, 2700}, cruciverba);
  EXPECT_LE(stretta.larghezza, 3900);
  EXPECT_LT(stretta.altezza, 2700);
  EXPECT_GT(stretta.larghezza, 3900 * 9 / 10);
}

TEST(DecoroCedolina, CategoriaEImpostazioniDellaCartella) {
  test::StatoDiProva p;
  Stato& s = p.s;
  EXPECT_EQ(LeggiFileCartella(s), "");  // missing
  ASSERT_TRUE(ScriviFileCartella(s, "San Valentino"));
  // The stored name carries a closing backslash and a line end; reading must strip both to get the
  // category back.
  EXPECT_EQ(p.Leggi("immagini/cartella.txt"), "San Valentino\\\r\n");
  EXPECT_EQ(LeggiFileCartella(s), "San Valentino");
  // A name outside the categories never becomes a folder.
  for (const char* t : {"..\\..\\garv\\", "/etc\\", "Nessuna\\"}) {
    p.Scrivi("immagini/cartella.txt", t);
    EXPECT_EQ(LeggiFileCartella(s), "") << t;
  }

  std::filesystem::create_directories(s.dati.Percorso("immagini/Calcio"));
  ImpostaCartellaCedolina c;
  EXPECT_FALSE(LeggiImpostaCartella(s, "Calcio", c));
  c.ImmagineScelta = 3;
  c.ModoDisegno = 1;
  c.NomiImmagini[3] = "palla.gif";
  c.TestiImmagini[3] = std::string(45, 'x');  // cut to 40
  ASSERT_TRUE(ScriviImpostaCartella(s, "Calcio", c));
  ImpostaCartellaCedolina l;
  ASSERT_TRUE(LeggiImpostaCartella(s, "Calcio", l));
  EXPECT_EQ(l.ImmagineScelta, 3);
  EXPECT_EQ(l.ModoDisegno, 1);
  EXPECT_EQ(l.NomiImmagini[3], "palla.gif");
  EXPECT_EQ(l.TestiImmagini[3], std::string(40, 'x'));
  // Out-of-range choices from a damaged file are not taken.
  p.Scrivi("immagini/Calcio/cartac.txt", " 999  7 \r\n");
  ImpostaCartellaCedolina d;
  // Set beforehand to show that the refused 999 leaves the caller's choice alone. The read still
  // reports success, because the file was there.
  d.ImmagineScelta = 2;
  ASSERT_TRUE(LeggiImpostaCartella(s, "Calcio", d));
  EXPECT_EQ(d.ImmagineScelta, 2);
  EXPECT_EQ(d.ModoDisegno, 0);
}

TEST(DecoroCedolina, ColoriETestiPubblicitari) {
  test::StatoDiProva p;
  Stato& s = p.s;
  EXPECT_FALSE(LeggiImpostaCedola(s).colori[0].has_value());  // missing: the design's own
  std::array<std::uint32_t, 13> colori{};
  // 8 and 5 share no factor, so the 13 entries take 13 different cells of the palette.
  for (std::size_t k = 0; k < colori.size(); ++k) colori[k] = kTavolozzaColori[k % 8][k % 5];
  colori[0] = 1;  // no number played
  // Leading spaces, an empty text and commas must all survive the round trip unchanged.
  const std::array<std::string, 3> testi = {"  Bar, Sport", "", "Tel. 1, 2, 3"};
  ASSERT_TRUE(ScriviImpostaCedola(s, colori, testi));
  const ImpostaCedola l = LeggiImpostaCedola(s);
  for (std::size_t k = 0; k < colori.size(); ++k) EXPECT_EQ(l.colori[k], colori[k]) << k;
  for (std::size_t k = 0; k < testi.size(); ++k) EXPECT_EQ(l.pubblicita[k], testi[k]) << k;
  // A short file with a colour out of range and a line that is no number.
  p.Scrivi("piramide/cedolag.txt", " 255 \r\n 99999999 \r\nrosso\r\n");
  const ImpostaCedola c = LeggiImpostaCedola(s);
  // The four outcomes differ: 255 is taken, a value beyond 24 bits is left empty, a word counts as
  // 0, and a line past the end of the file is left empty.
  EXPECT_EQ(c.colori[0], 255u);
  EXPECT_FALSE(c.colori[1].has_value());
  EXPECT_EQ(c.colori[2], 0u);
  EXPECT_FALSE(c.colori[3].has_value());
  EXPECT_FALSE(c.pubblicita[0].has_value());
}

TEST(DecoroCedolina, ColoriDellaCedolinaCruciverba) {
  test::StatoDiProva p;
  Stato& s = p.s;
  // Starting from 7 proves that a missing file writes 0 to both values instead of leaving them
  // alone.
  double numeri = 7, diagonali = 7;
  LeggiColoriCedola(s, numeri, diagonali);  // missing: 0 for both
  EXPECT_EQ(numeri, 0);
  EXPECT_EQ(diagonali, 0);
  std::array<std::uint32_t, kColoriCedolaCruciverba> colori{};
  for (std::size_t k = 0; k < colori.size(); ++k) colori[k] = kTavolozzaColori[k % 8][k % 5];
  colori[6] = 255;
  colori[10] = 65535;
  ASSERT_TRUE(ScriviColoriCedolaCruciverba(s, colori));
  const std::string file = p.Leggi("piramide/cedolac.txt");
  EXPECT_NE(file.find("\r\n255\r\n"), std::string::npos);  // plain digits
  // A space, five digits, a space and the two line-end characters make the 9 characters compared.
  EXPECT_EQ(file.substr(file.size() - 9), " 65535 \r\n");  // the last one in print form
  const ColoriCedolaCruciverba l = LeggiColoriCedolaCruciverba(s);
  for (std::size_t k = 0; k < colori.size(); ++k) EXPECT_EQ(l[k], colori[k]) << k;
  LeggiColoriCedola(s, numeri, diagonali);
  // This reader returns just two of the stored colours: entry 2 for the numbers and entry 10 for
  // the diagonals.
  EXPECT_EQ(numeri, colori[2]);
  EXPECT_EQ(diagonali, 65535);
  // A short, damaged file: what cannot be read stays empty, a decimal value is rounded.
  p.Scrivi("piramide/cedolac.txt", "255\r\n-1\r\nverde\r\n 12.5 \r\n");
  const ColoriCedolaCruciverba c = LeggiColoriCedolaCruciverba(s);
  EXPECT_EQ(c[0], 255u);
  EXPECT_FALSE(c[1].has_value());
  // Unlike the colour reader of the other receipt, which turns a word into 0, this one leaves the
  // entry empty.
  EXPECT_FALSE(c[2].has_value());
  // The half in 12.5 goes to the even neighbour 12, not up to 13.
  EXPECT_EQ(c[3], 12u);
  EXPECT_FALSE(c[10].has_value());
}

}  // namespace zef

namespace zef {

// A fresh data folder gets the shipped pictures: every category lists some, all of them BMP files.
TEST(DecoroCedolina, OgniCategoriaHaLeImmaginiDelProgramma) {
  test::StatoDiProva p;
  for (const char* categoria : kCategorieImmagini) {
    const std::vector<std::string> nomi = ElencaImmagini(p.s, categoria);
    EXPECT_GE(nomi.size(), 2u) << categoria;
    for (const std::string& n : nomi) {
      const std::string byte = p.Leggi(CartellaCategoria(categoria) + "/" + n);
      // BMP files begin with the letters BM. Taking the first two characters of an empty read is
      // allowed, so it fails this check instead of throwing.
      EXPECT_EQ(byte.substr(0, 2), "BM") << categoria << "/" << n;
    }
  }
}

}  // namespace zef
