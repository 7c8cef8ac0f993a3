// The delays by place, their report texts and printout, against hand counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/RitardiPosizione.h"
#include "core/base/Cp1252.h"
#include "core/printing/RegistratoreComandi.h"
#include "core/printing/StampaRitardi.h"

namespace zef {
namespace {

// Checks the table that puts each number in the row of its latest draw, at the place it had there,
// with the count of draws since. The ten-draw archive goes through the program state, while the
// smaller cases hand their draws straight to the calculation. Its rows then feed the text report,
// the sheet and the printout. A place whose number came out again later holds 0, which the text
// report shows as blanks.
Estrazione E(std::array<std::uint8_t, 6> n) {
  Estrazione e;
  e.numeri = n;
  return e;
}

// The game size, the archive file and the number of draws in play must all be set before the
// calculation, which takes only the state.
std::vector<RigaRitardiPosizione> DieciEstrazioni(test::StatoDiProva& p) {
  p.s.gioco.NumeriGioco = 48;
  p.Scrivi(kFileArchivioInGioco, test::ArchivioDieciEstrazioni());
  p.s.ConcorsiInGioco = test::kRigheDieciEstrazioni;
  return CalcolaRitardiPosizione(p.s);
}

TEST(RitardiPosizione, OgniNumeroNellaRigaDellUltimaUscita) {
  test::StatoDiProva p;
  const auto r = DieciEstrazioni(p);
  // Every draw holds a number's last out; the newest at the bottom with all six.
  ASSERT_EQ(r.size(), 10u);
  using N = std::array<int, 6>;
  struct Atteso {
    std::size_t riga;
    int ritardo;
    N numeri;
  };
  // Rows run from the oldest draw to the newest, so with ten of them the delay is 9 minus the
  // index. In row 8 the first place is 0 because that number came out again in the newest draw.
  for (const Atteso& a :
       {Atteso{9, 0, N{1, 2, 43, 44, 45, 46}}, Atteso{8, 1, N{0, 7, 39, 40, 41, 42}},
        Atteso{6, 3, N{3, 29, 30, 31, 32, 33}}, Atteso{5, 4, N{0, 0, 0, 26, 27, 28}},
        Atteso{0, 9, N{0, 0, 0, 4, 5, 6}}}) {
    SCOPED_TRACE(a.riga);
    EXPECT_EQ(r[a.riga].ritardo, a.ritardo);
    EXPECT_EQ(r[a.riga].numeri, a.numeri);
  }
  // 47 and 48 never came out: 46 numbers shown.
  int mostrati = 0;
  for (const auto& x : r)
    for (int n : x.numeri) mostrati += n > 0;
  EXPECT_EQ(mostrati, 46);
}

TEST(RitardiPosizione, RigheTolteERimaste) {
  // The two oldest draws hold nothing shown later; the middle one is all drawn again after it.
  const std::vector<Estrazione> e{E({1, 2, 3, 4, 5, 6}), E({1, 7, 8, 9, 10, 11}),
                                  E({12, 13, 14, 15, 16, 17}), E({1, 2, 3, 4, 5, 6}),
                                  E({7, 8, 9, 10, 11, 18})};
  // Draws 0 and 1 come out again in full in draws 3 and 4, so they give no row. The first row left
  // is draw 2, with delay 4 - 2 = 2.
  const auto r = RitardiPosizione(e, 48);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].ritardo, 2);
  EXPECT_EQ(r[0].numeri, (std::array<int, 6>{12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(r[1].numeri, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(RitardiPosizione({}, 48).empty());
  // Of 320 draws the first 20 are not read: 1 drawn only there is not shown.
  std::vector<Estrazione> lunghe(320, E({40, 41, 42, 43, 44, 45}));
  lunghe[19] = E({1, 41, 42, 43, 44, 45});
  lunghe[20] = E({2, 41, 42, 43, 44, 45});
  const auto l = RitardiPosizione(lunghe, 48);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.front().numeri[0], 2);
  // Only the last 300 draws count, indexes 20 to 319, so the oldest one read has delay 319 - 20 =
  // 299.
  EXPECT_EQ(l.front().ritardo, 299);
}

TEST(RitardiPosizione, RapportoTestoEFoglio) {
  test::StatoDiProva p;
  const auto r = DieciEstrazioni(p);
  const std::string t = TestoRapportoRitardi(r);
  std::vector<std::string> righe;
  for (std::size_t a = 0, b; (b = t.find("\r\n", a)) != std::string::npos; a = b + 2)
    righe.push_back(t.substr(a, b - a));
  ASSERT_EQ(righe.size(), 5u + r.size());
  EXPECT_EQ(righe[0].rfind("KVZ-Sambrello   Zefiranto   Versione: ", 0), 0u);
  EXPECT_EQ(righe[2], std::string(47, ' ') + "Statistiche sui Ritardi");
  // The report text is in code page 1252, where the degree sign is one byte; it is converted
  // before the comparison with the UTF-8 literal.
  EXPECT_EQ(Utf8DaCp1252(righe[4]),
            " Rit.    1°        2°        3°        4°        5°        6°        ");
  // The delay takes 8 characters and each place 10, so the three places at 0 leave 30 blanks.
  EXPECT_EQ(righe[5],
            " 9      " + std::string(30, ' ') + " 4        " + " 5        " + " 6        ");
  EXPECT_EQ(righe[14],
            " 0      "
            " 1        "
            " 2        "
            " 43       "
            " 44       "
            " 45       "
            " 46       ");

  const auto f = FoglioRapportoRitardi(r);
  ASSERT_NE(f.Cella(0, 0), nullptr);
  EXPECT_EQ(f.Cella(0, 0)->Testo, "Rit.");
  EXPECT_EQ(f.Cella(0, 6)->Testo, "6°");
  // Sheet row 0 holds the headings, so row 10 is the tenth and newest draw, whose first number is
  // 1.
  EXPECT_EQ(f.Cella(10, 1)->Numero, 1);
  EXPECT_EQ(f.Larghezze().at(1), 8);

  // A file that cannot be written says so and leaves the old one.
  p.Scrivi("garv/rapporto.txt", "vecchio");
  test::StratoGuasto guasto(1);
  std::string errore;
  EXPECT_FALSE(ScriviRapportoRitardi(guasto, p.s.dati.Percorso("garv/rapporto.txt"), r, &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(p.Leggi("garv/rapporto.txt"), "vecchio");
}

TEST(RitardiPosizione, StampaSuPiuPagine) {
  struct Caso {
    std::size_t righe, pagine;
  };
  // A page takes 90 rows: 90 fill one, 91 need a second, and 300 need four, the last with 30.
  for (const Caso& k : {Caso{300, 4}, Caso{90, 1}, Caso{91, 2}}) {
    std::vector<RigaRitardiPosizione> r(k.righe);
    for (std::size_t i = 0; i < r.size(); ++i) r[i].ritardo = static_cast<int>(r.size() - 1 - i);
    r.back().numeri = {1, 2, 3, 4, 5, 6};
    ZadaRodez z;
    z.Anteprima(true);
    StampaRitardiPosizione(z, r);
    // Pagine() holds one page fewer than the printout fills, hence the 1 added.
    EXPECT_EQ(z.Pagine().size() + 1, k.pagine) << k.righe;
  }
  RigaRitardiPosizione r;
  r.ritardo = 12;
  r.numeri = {0, 7, 0, 0, 0, 48};
  const std::string l = RigaStampaRitardi(r);
  // Places at 0 keep their width, so a row with only two numbers is still 104 characters long and
  // its right border stays in line.
  EXPECT_EQ(l.size(), 104u);
  EXPECT_EQ(l.substr(0, 11), "   |  12   ");
  EXPECT_EQ(l.substr(l.size() - 4), "   |");
}

}  // namespace
}  // namespace zef
