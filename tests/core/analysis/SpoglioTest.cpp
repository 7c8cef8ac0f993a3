#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/Spoglio.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/state/DepositoColonne.h"
#include "core/state/StatoArchivio.h"

namespace zef {
namespace {

void Estrai(Stato& s, std::initializer_list<int> numeri) {
  s.spoglio.NumeriEstratti.fill(0);
  for (int n : numeri) s.spoglio.NumeriEstratti[n] = 1;
}

// A system of the given columns held in memory (capacity cap; beyond it, the overflow file).
void Sistema(test::StatoDiProva& p, const std::vector<Colonna6>& colonne, int cap = 1000) {
  auto& d = p.s.colonne;
  ASSERT_TRUE(d.Dimensiona(cap));
  bool file = static_cast<int>(colonne.size()) > cap;
  if (file) {
    ASSERT_TRUE(d.ApriEccedenti(p.s.dati.Percorso(kFileColonneEccedenti), StratoDisco()));
  }
  for (const auto& c : colonne) ASSERT_TRUE(d.Memorizza(c.data()));
  if (file) {
    ASSERT_TRUE(d.ChiudiEccedenti());
  }
  d.ColonneTotali = static_cast<std::int64_t>(colonne.size());
  p.s.esecuzione.NomeSistema = "kvz0";
}

// The integral system of 20 numbers (38,760 columns) in order.
std::vector<Colonna6> Integrale20() {
  std::vector<Colonna6> col;
  Colonna6 k{};
  for (k[0] = 1; k[0] <= 15; ++k[0])
    for (k[1] = k[0] + 1; k[1] <= 16; ++k[1])
      for (k[2] = k[1] + 1; k[2] <= 17; ++k[2])
        for (k[3] = k[2] + 1; k[3] <= 18; ++k[3])
          for (k[4] = k[3] + 1; k[4] <= 19; ++k[4])
            for (k[5] = k[4] + 1; k[5] <= 20; ++k[5]) col.push_back(k);
  return col;
}

}  // namespace

TEST(Spoglio, TabelloneEColonnaCasuale) {
  test::StatoDiProva p;
  Stato& s = p.s;
  for (int n = 1; n <= 6; ++n) SegnaNumeroEstratto(s, n, 1);
  SegnaNumeroEstratto(s, 7, 0);  // a seventh is refused
  EXPECT_EQ(ContaEstratti(s), 6);
  EXPECT_EQ(s.spoglio.NumeriEstratti[7], 0);
  s.spoglio.NumeriEstratti[20] = 2;
  s.spoglio.NumeriEstratti[0] = 20;
  SegnaNumeroEstratto(s, 20, 0);  // six drawn: the bonus is only cleared
  EXPECT_EQ(s.spoglio.NumeriEstratti[20], 0);
  EXPECT_EQ(s.spoglio.NumeriEstratti[0], 0);
  SegnaNumeroEstratto(s, 6, 0);
  s.spoglio.NumeriEstratti[20] = 2;
  s.spoglio.NumeriEstratti[0] = 20;
  SegnaNumeroEstratto(s, 20, 0);  // five drawn: the bonus becomes the sixth
  EXPECT_EQ(s.spoglio.NumeriEstratti[20], 1);
  EXPECT_EQ(s.spoglio.NumeriEstratti[0], 0);
  SegnaNumeroEstratto(s, 49, 1);
  SegnaNumeroEstratto(s, 3, 2);
  EXPECT_EQ(ContaEstratti(s), 5);
  ASSERT_TRUE(SalvaColonnaVincente(s));
  std::string file = p.Leggi("garv/colonnavincente.txt");
  EXPECT_EQ(file.substr(0, 15), " 1 \r\n 1 \r\n 0 \r\n");
  CancellaColonnaEstratta(s);
  EXPECT_EQ(ContaEstratti(s), 0);
  CaricaColonnaVincente(s);
  EXPECT_EQ(ContaEstratti(s), 5);

  Casuale caso(1);
  bool debug = true;
  // The forecast handed to the check; the current one (empty) plays no part.
  std::array<std::uint8_t, 91> f{};
  for (int n : {3, 9, 14, 22, 30, 41}) f[n] = 2;
  f[30] = 1;
  f[41] = 1;
  s.spoglio.NumeriSpoglio = 2;
  ASSERT_TRUE(ColonnaCasuale(s, f, true, caso, &debug));  // four fixed, nothing more
  EXPECT_FALSE(debug);
  EXPECT_EQ(ContaEstratti(s), 4);
  s.spoglio.NumeriSpoglio = 6;
  ASSERT_TRUE(ColonnaCasuale(s, f, false, caso, &debug));  // six in the forecast: all six, no bonus
  EXPECT_TRUE(debug);
  EXPECT_EQ(ContaEstratti(s), 6);
  EXPECT_EQ(s.spoglio.NumeriEstratti[0], 0);
  f[47] = 1;
  ASSERT_TRUE(ColonnaCasuale(s, f, false, caso, &debug));  // seven: the seventh is the bonus
  EXPECT_EQ(ContaEstratti(s), 6);
  int bonus = s.spoglio.NumeriEstratti[0];
  ASSERT_GT(bonus, 0);
  EXPECT_EQ(s.spoglio.NumeriEstratti[bonus], 2);
}

TEST(Spoglio, SistemaVuoto) {
  test::StatoDiProva p;
  CorsaSpoglio c;
  EseguiSpoglio(p.s, c, p.s.esecuzione.NomeSistema, nullptr);
  EXPECT_EQ(c.RigheGriglia, 2);
  EXPECT_EQ(c.righe[1], (RigaGriglia{"Vincite", " 0", " 0", " 0", " 0", " 0", " 0", "0"}));
  for (bool v : c.barraVisibile) EXPECT_FALSE(v);
  EXPECT_EQ(c.stato, StatoCorsa::Inattivo);
}

TEST(Spoglio, SchedineVincentiEBarre) {
  test::StatoDiProva p;
  std::vector<Colonna6> col(12, Colonna6{40, 41, 42, 43, 44, 45});
  col[1] = {1, 2, 10, 11, 12, 13};  // slip 1: two of class 2, one of class 3
  col[2] = {1, 2, 3, 10, 11, 12};
  col[3] = {1, 3, 10, 11, 12, 14};
  col[11] = {5, 6, 20, 21, 22, 23};  // slip 3 (columns 11 and 12)
  col[7] = {1, 2, 3, 4, 5, 7};       // class 5 with the bonus
  Sistema(p, col, 8);                // columns 9..12 in the overflow file
  Estrai(p.s, {1, 2, 3, 4, 5, 6});
  p.s.spoglio.NumeriEstratti[7] = 2;
  CorsaSpoglio c;
  int passi = 0;
  // The slips are named after the system handed to the check, not after the current one.
  EseguiSpoglio(p.s, c, "pira", [&](int) { ++passi; });
  EXPECT_GT(passi, 0);
  ASSERT_EQ(c.rigaTotali, 4);
  EXPECT_EQ(c.righe[1], (RigaGriglia{"pira", "", " 2", " 1", "", "", "", " 1"}));
  EXPECT_EQ(c.righe[2], (RigaGriglia{"pira", "", "", "", "", " 1", "", " 2"}));
  EXPECT_EQ(c.righe[3], (RigaGriglia{"pira", "", " 1", "", "", "", "", " 3"}));
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz0");
  EXPECT_EQ(c.righe[4], (RigaGriglia{"Vincite", " 0", " 3", " 1", " 0", " 1", " 0", "0"}));
  EXPECT_EQ(c.ConteggioPunti[0], 7);
  // 7 of 12 columns: the nearest whole number of twips, half to even.
  EXPECT_EQ(c.altezzaBarra[0], 2036);
  EXPECT_EQ(c.topBarra[0], 4305 - 2036);
  EXPECT_EQ(c.altezzaBarra[5], 2090);  // a win of 5 keeps its fixed bar to the end
  EXPECT_EQ(c.topBarra[5], 2220);
  EXPECT_FALSE(c.barraVisibile[1]);
  EXPECT_EQ(c.SpogRis[2], " 3");
}

TEST(Spoglio, PassiRadiSenzaCambiareIConteggi) {
  // The integral system of 20 numbers (38,760 columns, the last 8,760 in the overflow file)
  // against 1..6: 8,730 columns score 3 or more.
  const std::vector<Colonna6> col = Integrale20();
  ASSERT_EQ(col.size(), 38'760u);
  test::StatoDiProva p;
  Sistema(p, col, 30'000);
  Estrai(p.s, {1, 2, 3, 4, 5, 6});

  // What the check must find, counted straight from the columns.
  std::array<std::int64_t, 7> classi{};
  std::vector<RigaGriglia> attese(1);
  std::array<std::int64_t, 7> schedina{};
  for (std::size_t i = 0; i < col.size(); ++i) {
    int h = 0;
    for (int n : col[i]) h += n <= 6;
    ++classi[h];
    if (h >= 2) ++schedina[h];
    if (i % 5 == 4 || i + 1 == col.size()) {
      if (schedina[2] + schedina[3] + schedina[4] + schedina[5] + schedina[6] > 0) {
        RigaGriglia r{"kvz0"};
        for (int c = 2; c <= 6; ++c)
          if (schedina[c] > 0) r[c] = " " + std::to_string(schedina[c]);
        r[7] = " " + std::to_string(i / 5 + 1);
        attese.push_back(r);
      }
      schedina = {};
    }
  }
  ASSERT_EQ(classi[3] + classi[4] + classi[5] + classi[6], 8'730);

  CorsaSpoglio senza, con;
  EseguiSpoglio(p.s, senza, p.s.esecuzione.NomeSistema, nullptr);
  int passi = 0;
  EseguiSpoglio(p.s, con, p.s.esecuzione.NomeSistema, [&](int) { ++passi; });
  EXPECT_EQ(con.ConteggioPunti, classi);
  ASSERT_EQ(con.rigaTotali, static_cast<int>(attese.size()));
  for (std::size_t r = 1; r < attese.size(); ++r) ASSERT_EQ(con.righe[r], attese[r]) << r;
  EXPECT_EQ(con.righe[con.rigaTotali][0], "Vincite");
  // Telling the window changes nothing of the result.
  EXPECT_EQ(con.righe, senza.righe);
  EXPECT_EQ(con.altezzaBarra, senza.altezzaBarra);
  EXPECT_EQ(con.topBarra, senza.topBarra);
  EXPECT_EQ(con.barraVisibile, senza.barraVisibile);
  EXPECT_EQ(con.SpogRis, senza.SpogRis);
  // About one step per thousandth of the system (L = 39): one per column of 3 or more would be
  // over 8,730.
  EXPECT_GT(passi, 900);
  EXPECT_LE(passi, 2 * (38'760 / 40) + 2);
}

// What the window sees at each step: the counts of every column so far, and the bars of the
// classes of 3 or more as each of their columns sets them.
TEST(Spoglio, ConteggiEBarreAdOgniPasso) {
  const std::vector<Colonna6> col = Integrale20();
  // Drawn numbers spread so that every class turns up at different places of the system.
  const std::vector<int> estratti{2, 5, 9, 13, 16, 19};
  std::vector<int> classe;
  for (const Colonna6& c : col) {
    int h = 0;
    for (int n : c) h += std::find(estratti.begin(), estratti.end(), n) != estratti.end();
    classe.push_back(h);
  }
  test::StatoDiProva p;
  Sistema(p, col, 30'000);
  Estrai(p.s, {2, 5, 9, 13, 16, 19});
  const auto totale = static_cast<double>(col.size());
  CorsaSpoglio c;
  int passi = 0;
  EseguiSpoglio(p.s, c, p.s.esecuzione.NomeSistema, [&](int h) {
    std::int64_t viste = 0;
    for (std::int64_t v : c.ConteggioPunti) viste += v;
    ASSERT_GT(viste, 0);
    std::array<std::int64_t, 7> attese{};
    for (std::int64_t i = 0; i < viste; ++i) ++attese[static_cast<std::size_t>(classe[i])];
    ASSERT_EQ(c.ConteggioPunti, attese) << viste;
    EXPECT_EQ(h, classe[static_cast<std::size_t>(viste - 1)]);
    for (int q = 3; q <= 4; ++q)
      if (attese[q] > 0) {
        const int alta =
            static_cast<int>(std::nearbyint(static_cast<double>(attese[q]) * 3490.0 / totale));
        EXPECT_EQ(c.altezzaBarra[q], alta) << q << " " << viste;
        EXPECT_EQ(c.topBarra[q], 4305 - alta);
        EXPECT_EQ(c.SpogRis[q], " " + std::to_string(attese[q]));
      }
    for (int q = 5; q <= 6; ++q)
      if (attese[q] > 0) {
        EXPECT_EQ(c.altezzaBarra[q], q == 5 ? 2090 : 2790);
        EXPECT_EQ(c.SpogRis[q], " " + std::to_string(attese[q]));
      }
    ++passi;
  });
  EXPECT_GT(passi, 900);
  for (int q = 0; q <= 6; ++q) EXPECT_GT(c.ConteggioPunti[q], 0) << q;
}

// A row of the matrix outside 1..90 is a damaged system, wherever it lies.
TEST(Spoglio, RigaDanneggiataNellaMatrice) {
  for (int dove : {0, 4, 9}) {
    SCOPED_TRACE(testing::Message() << "dove=" << dove);
    test::StatoDiProva p;
    std::vector<Colonna6> col(10, Colonna6{1, 2, 10, 11, 12, 13});
    Sistema(p, col);
    p.s.colonne.Riga(dove + 1)[3] = 91;
    Estrai(p.s, {1, 2, 3, 4, 5, 6});
    CorsaSpoglio c;
    EseguiSpoglio(p.s, c, p.s.esecuzione.NomeSistema, nullptr);
    EXPECT_EQ(c.stato, StatoCorsa::Esci);
    EXPECT_EQ(c.ConteggioPunti[2], dove);
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Sistema inesistente  = kvz0.cna");
  }
}

TEST(Spoglio, StopEFileEccedentiMancante) {
  test::StatoDiProva p;
  std::vector<Colonna6> col(30, Colonna6{1, 2, 10, 11, 12, 13});
  Sistema(p, col, 10);
  Estrai(p.s, {1, 2, 3, 4, 5, 6});
  CorsaSpoglio c;
  int visti = 0;
  EseguiSpoglio(p.s, c, p.s.esecuzione.NomeSistema, [&](int) {
    if (++visti == 7) c.stato = StatoCorsa::Stop;
  });
  EXPECT_EQ(c.ConteggioPunti[2], 8);  // the column counted when the stop is seen stays counted
  EXPECT_EQ(c.righe[c.rigaTotali][0], "Vincite");
  EXPECT_EQ(c.righe[c.rigaTotali - 1][7], " 2");  // the partial slip at the stop is the last one
  EXPECT_EQ(c.stato, StatoCorsa::Inattivo);

  std::filesystem::remove(p.s.dati.Percorso(kFileColonneEccedenti));
  CorsaSpoglio d;
  EseguiSpoglio(p.s, d, p.s.esecuzione.NomeSistema, nullptr);
  EXPECT_EQ(d.stato, StatoCorsa::Esci);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Sistema inesistente  = kvz0.cna");
  EXPECT_EQ(p.avvisi.mostrati[0].righe[3], "sviluppare il sistema prima!");
}

TEST(Spoglio, TroppeVincite) {
  test::StatoDiProva p;
  std::vector<Colonna6> col(100'000, Colonna6{1, 2, 10, 11, 12, 13});
  Sistema(p, col, 100'000);
  Estrai(p.s, {1, 2, 3, 4, 5, 6});
  CorsaSpoglio c;
  EseguiSpoglio(p.s, c, p.s.esecuzione.NomeSistema, nullptr);
  EXPECT_EQ(c.RigheGriglia, kRigheGrigliaVincite);
  EXPECT_EQ(c.rigaTotali, 10'002);
  EXPECT_EQ(c.righe[10'000][7], " 10000");
  EXPECT_EQ(c.righe[10'001], (RigaGriglia{"kvz0", "Troppe", "vincite", "fine...!", "avanzamento",
                                          "", "", " 10001"}));
  EXPECT_EQ(c.righe[10'002][2], " 100000");
}

TEST(Spoglio, TuttiISistemiEOrdinamento) {
  test::StatoDiProva p;
  Sistema(p, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 40, 41, 42}});
  p.Scrivi("kvz/kvz0.cna", "garbage that is never read\r\n");
  p.Scrivi("kvz/Mio.sse", " 1  2  3  4  5  6  7  8  3  0 \r\n");
  p.Scrivi("kvz/Mio.CNA",
           " 1  2  3  4  5  7 \r\n 1  2  30  31  32  33 \r\n 1  9  30  31  32  33 \r\n");
  p.Scrivi("kvz/bad.sse", " 1  2  3 \r\n");
  p.Scrivi("kvz/bad.cna", " 1  2  3  4  5  6 \r\n");
  p.Scrivi("kvz/alto.sse", " 1  2  3  4  5  6  7  8  1 \r\n");
  p.Scrivi("kvz/alto.cna", " 1  2  3  4  5  99 \r\n");
  p.Scrivi("kvz/corto.sse", " 0  0  0  0  0  0  0  0  5 \r\n");
  p.Scrivi("kvz/corto.cna", " 1  2  3  4  5  6 \r\n");
  Estrai(p.s, {1, 2, 3, 4, 5, 6});
  CorsaSpoglio c;
  ImpostaGrigliaVincite(c);
  SpogliaTuttiISistemi(p.s, c, p.s.esecuzione.NomeSistema, nullptr);
  EXPECT_EQ(c.stato, StatoCorsa::Inattivo);
  EXPECT_EQ(c.righe[0][7], "Colonne");
  ASSERT_GE(c.righe.size(), 7u);
  // corto (1 of 5 columns read), then the current system (an empty row before it), then mio.
  EXPECT_EQ(c.righe[1],
            (RigaGriglia{"   Vincite   corto.cna", " 0", " 0", " 0", " 0", " 0", " 1", " 5"}));
  EXPECT_EQ(c.righe[4],
            (RigaGriglia{"   Vincite   kvz0.cna", " 0", " 0", " 1", " 0", " 0", " 1", "0"}));
  EXPECT_EQ(c.righe[6],
            (RigaGriglia{"   Vincite   mio.cna", " 1", " 1", " 0", " 0", " 1", " 0", " 3"}));

  // A system file the disk will not give: its read notice, and no line for it.
  for (const char* file : {"Mio.sse", "Mio.CNA"}) {
    SCOPED_TRACE(file);
    const test::StratoLetturaGuasta guasto(file);
    p.s.dati.UsaStrato(guasto);
    p.avvisi.mostrati.clear();
    CorsaSpoglio g;
    ImpostaGrigliaVincite(g);
    SpogliaTuttiISistemi(p.s, g, p.s.esecuzione.NomeSistema, nullptr);
    p.s.dati.UsaStrato(StratoDisco());
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Errore di lettura:");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2], std::string("kvz/") + file);
    for (const RigaGriglia& r : g.righe) EXPECT_NE(r[0], "   Vincite   mio.cna");
  }

  OrdinaGrigliaVincite(c, 6);
  EXPECT_EQ(c.righe[1][6], " 1");
  EXPECT_EQ(c.righe[2][6], " 1");
  OrdinaGrigliaVincite(c, 6);
  EXPECT_EQ(c.righe[c.righe.size() - 1][6], " 1");

  // A single-system list keeps its totals row at the bottom.
  CorsaSpoglio u;
  std::vector<Colonna6> sei(6, Colonna6{40, 41, 42, 43, 44, 45});
  sei[0] = sei[5] = {1, 2, 30, 31, 32, 33};
  Sistema(p, sei);
  EseguiSpoglio(p.s, u, p.s.esecuzione.NomeSistema, nullptr);
  OrdinaGrigliaVincite(u, 2);  // the totals row sorts first, then goes back to the bottom
  EXPECT_EQ(u.righe[u.rigaTotali][0], "Vincite");
  EXPECT_EQ(u.righe[u.rigaTotali][2], "2");
  EXPECT_EQ(u.righe[1][2], " 1");
}

TEST(Spoglio, TestaEOrdineDellaGriglia) {
  CorsaSpoglio c;
  ImpostaGrigliaVincite(c);
  EXPECT_EQ(c.righe[0], (RigaGriglia{"Nome Sist.", "Punti 1", "Punti 2", "Punti 3", "Punti 4",
                                     "Punti 5", "Punti 6", "N° Sch."}));
  c.righe.push_back({"a", " 1", "", "", "", "", "", " 2"});
  c.righe.push_back({"b", " 3", "", "", "", "", "", " 9"});
  c.righe.push_back({"c", " 2", "", "", "", "", "", " 5"});
  c.RigheGriglia = 4;
  auto nomi = [&] { return c.righe[1][0] + c.righe[2][0] + c.righe[3][0]; };
  // The last column sorts, one past it and before the first do nothing.
  OrdinaGrigliaVincite(c, kColonnaSchedine);
  EXPECT_EQ(nomi(), "bca");
  for (int fuori : {-1, kColonneGrigliaVincite}) {
    OrdinaGrigliaVincite(c, fuori);
    EXPECT_EQ(nomi(), "bca") << fuori;
  }
  OrdinaGrigliaVincite(c, 1);
  EXPECT_EQ(nomi(), "bca");
  OrdinaGrigliaVincite(c, 1);
  EXPECT_EQ(nomi(), "acb");
}

TEST(Spoglio, UscitaDuranteEDopoLaCorsa) {
  using S = StatoCorsa;
  struct Caso {
    S prima;
    bool rinviata;
    S dopoRichiesta;
    bool chiude;
    S dopoCorsa;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {S::Inattivo, false, S::Inattivo, false, S::Inattivo},
           {S::Avvio, true, S::Esci, true, S::Inattivo},
           {S::Stop, false, S::Stop, false, S::Stop},
           {S::Esci, false, S::Esci, true, S::Inattivo},
       }) {
    SCOPED_TRACE(static_cast<int>(k.prima));
    S s = k.prima;
    EXPECT_EQ(UscitaRinviata(s), k.rinviata);
    EXPECT_EQ(s, k.dopoRichiesta);
    EXPECT_EQ(UscitaDopoLaCorsa(s), k.chiude);
    EXPECT_EQ(s, k.dopoCorsa);
  }
}

TEST(Spoglio, EstrazioniDellArchivio) {
  test::StatoDiProva p;
  ArchivioSpoglio a;
  CaricaUltimeEstrazioni(p.s, a);
  EXPECT_EQ(a.Totale(), 0);
  EXPECT_FALSE(MuoviArchivio(a, 0));
  p.Scrivi("garv/archivio.cna",
           "01-02-03-04-05-060701-01-2000\r\n10-20-30-40-45-480108-01-2000\r\n"
           "11-12-13-14-15-169915-01-2000\r\n");
  CaricaUltimeEstrazioni(p.s, a);
  ASSERT_EQ(a.Totale(), 3);
  EXPECT_EQ(a.PosizioneArchivio, 3);
  EXPECT_EQ(DataEstrazione(a), "15-01-2000");
  Estrai(p.s, {9});
  EXPECT_FALSE(SegnaEstrazioneArchivio(p.s, a));  // bonus 99 is refused before any mark changes
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[9], 1);
  MuoviArchivio(a, 1);
  EXPECT_EQ(a.PosizioneArchivio, 3);
  MuoviArchivio(a, 2);
  EXPECT_EQ(a.PosizioneArchivio, 1);
  ASSERT_TRUE(SegnaEstrazioneArchivio(p.s, a));
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[6], 1);
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[7], 2);
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[0], 0);
  MuoviArchivio(a, 1);
  EXPECT_EQ(DataEstrazione(a), "08-01-2000");

  std::string lungo;
  for (int i = 0; i < 5001; ++i)
    lungo += (i == 0 ? "01-02-03-04-05-060701-01-1990" : "10-20-30-40-45-480108-01-2000") +
             std::string("\r\n");
  p.Scrivi("garv/archivio.cna", lungo);
  CaricaUltimeEstrazioni(p.s, a);
  EXPECT_EQ(a.Totale(), 5000);
  MuoviArchivio(a, 2);
  EXPECT_EQ(DataEstrazione(a), "08-01-2000");  // the first line dropped

  // Empty lines past any real archive's size: a damaged file, not read.
  p.Scrivi("garv/archivio.cna", lungo + std::string(kMassimoFileArchivio, '\n'));
  CaricaUltimeEstrazioni(p.s, a);
  EXPECT_EQ(a.Totale(), 0);
}

}  // namespace zef
