// Combinations over the draws in play, against hand counts of the ten-draw archive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/analysis/AnalisiCombinazioni.h"
#include "core/archive/StatisticheArchivio.h"

namespace zef {
namespace {

std::vector<Estrazione> DieciEstrazioni() {
  test::StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  p.Scrivi(kFileArchivioInGioco, test::ArchivioDieciEstrazioni());
  p.s.ConcorsiInGioco = test::kRigheDieciEstrazioni;
  return LeggiEstrazioni(p.s, kFileArchivioInGioco);
}

// Several draws counted from 1 as the only draws in play, each holding `numeri` plus fillers.
std::vector<Estrazione> Serie(int T, const std::vector<int>& uscite,
                              std::array<std::uint8_t, 6> n) {
  std::vector<Estrazione> v(static_cast<std::size_t>(T));
  for (auto& e : v) e.numeri = {40, 41, 42, 43, 44, 45};
  for (int l : uscite) v[static_cast<std::size_t>(l - 1)].numeri = n;
  for (std::size_t i = 0; i < v.size(); ++i) v[i].data = "01-01-" + std::to_string(2000 + i / 40);
  return v;
}

MascheraNumeri Maschera(std::initializer_list<int> numeri) {
  MascheraNumeri m{};
  for (int x : numeri) m[static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
  return m;
}

TEST(AnalisiCombinazioni, IlFileSaltaLaRigaGuasta) {
  const auto e = DieciEstrazioni();
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[5].numeri[2], 7);
}

TEST(AnalisiCombinazioni, StatisticheDelCapoGiocoContateAMano) {
  const auto e = DieciEstrazioni();
  struct Caso {
    int capo;
    std::initializer_list<int> compagni;
    std::int64_t uscite, ritardo, max;
    double frequenza, ciclo;
  };
  for (const Caso& k : {Caso{1, {2}, 4, 0, 3, 2.5, 0}, Caso{1, {2, 7}, 1, 4, 5, 10, 0.4},
                        Caso{2, {7}, 3, 1, 2, 3.3333, 0.3}, Caso{3, {}, 2, 3, 5, 5, 0.6},
                        Caso{1, {47}, 0, 10, 0, 0, 0}, Caso{49, {1}, 0, 10, 0, 0, 0}}) {
    SCOPED_TRACE(k.capo);
    const auto t = RaccogliEstrazioniCapoGioco(e, k.capo);
    const auto st = CalcolaStatisticheCombinazione(t, Maschera(k.compagni));
    EXPECT_EQ(st.Uscite, k.uscite);
    EXPECT_EQ(st.Ritardo, k.ritardo);
    EXPECT_EQ(st.RitardoMax, k.max);
    EXPECT_DOUBLE_EQ(st.Frequenza, k.frequenza);
    EXPECT_DOUBLE_EQ(st.Ciclo, k.ciclo);
  }
}

TEST(AnalisiCombinazioni, AmbateUgualiAlCapoGiocoSolo) {
  const auto e = DieciEstrazioni();
  const auto a = AnalisiAmbate(e, 48);
  ASSERT_EQ(a.size(), 49u);
  for (int x = 1; x <= 48; ++x) {
    SCOPED_TRACE(x);
    const auto st = CalcolaStatisticheCombinazione(RaccogliEstrazioniCapoGioco(e, x), {});
    EXPECT_EQ(a[static_cast<std::size_t>(x)].Uscite, st.Uscite);
    EXPECT_EQ(a[static_cast<std::size_t>(x)].Ritardo, st.Ritardo);
    EXPECT_EQ(a[static_cast<std::size_t>(x)].RitardoMax, st.RitardoMax);
    EXPECT_DOUBLE_EQ(a[static_cast<std::size_t>(x)].Ciclo, st.Ciclo);
  }
  EXPECT_EQ(a[2].Uscite, 6);
  EXPECT_EQ(a[2].RitardoMax, 2);
  EXPECT_EQ(a[20].Ritardo, 5);
  EXPECT_EQ(a[20].RitardoMax, 4);
}

TEST(AnalisiCombinazioni, BordiDellaSerie) {
  struct Caso {
    int T;
    std::vector<int> uscite;
    std::int64_t ritardo, max;
    double ciclo;
  };
  // Only in the newest draw, only in the oldest, no draws at all.
  for (const Caso& k : {Caso{10, {10}, 0, 9, 0}, Caso{10, {1}, 9, 0, 0.9}, Caso{0, {}, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.T);
    const auto st = CalcolaStatisticheCombinazione(
        RaccogliEstrazioniCapoGioco(Serie(k.T, k.uscite, {5, 6, 7, 8, 9, 10}), 5), Maschera({6}));
    EXPECT_EQ(st.Ritardo, k.ritardo);
    EXPECT_EQ(st.RitardoMax, k.max);
    EXPECT_DOUBLE_EQ(st.Ciclo, k.ciclo);
  }
}

TEST(AnalisiCombinazioni, TestiDelleRighe) {
  RigaCombinazione r;
  r.capo = 7;
  r.compagni = {12, 30};
  r.quanti = 2;
  r.st = {2, 5, 3, 3, 0.6};
  const auto t = TestiRigaCombinazione(r);
  EXPECT_EQ(t[0], "07-12-30");
  EXPECT_EQ(t[1], " 2");
  EXPECT_EQ(t[2], "5,00");
  EXPECT_EQ(t[3], " 3");
  EXPECT_EQ(t[5], "0,60");
  const std::string l = RigaAnalisiCapoGioco(r);
  EXPECT_EQ(l.size(), 94u);
  EXPECT_EQ(l.substr(0, 10), "  07-12-30");
  const std::string h = IntestazioneAnalisiCapoGioco();
  EXPECT_EQ(h.size(), 90u);
  // Each value under its title; "Frequenza" starts one column before its field.
  for (auto [titolo, valore] :
       {std::pair<const char*, const char*>{"Uscite", " 2"}, {"Ritardo", " 3"}, {"Ciclo", "0,60"}})
    EXPECT_EQ(h.find(titolo), l.find(valore, 26)) << titolo;
  EXPECT_EQ(h.find("Frequenza") + 1, l.find("5,00"));
  r.quanti = 0;
  EXPECT_EQ(TestiRigaCombinazione(r)[0], " 7");
}

// The rows a run hands over, and the progress points it makes.
struct Corsa {
  std::vector<RigaCombinazione> righe;
  std::vector<std::pair<int, bool>> passi;
  int fermaDopo = -1;  // stop at this yielding point
  bool Esegui(const EstrazioniCapoGioco& t, int sorte, ModoCombinazioni modo,
              bool soloUscite = false) {
    return AnalisiClasse(
        t, sorte, 48, modo,
        [&](const RigaCombinazione& r) {
          if (soloUscite && r.st.Uscite == 0) return false;
          righe.push_back(r);
          return true;
        },
        [&](int v, bool cedi) {
          passi.emplace_back(v, cedi);
          return cedi && fermaDopo >= 0 && --fermaDopo < 0;
        });
  }
};

TEST(AnalisiCombinazioni, RigheDelleClassiInGriglia) {
  const auto e = DieciEstrazioni();
  struct Caso {
    int capo, sorte;
    std::size_t righe;
    std::string prima, ultima;
  };
  for (const Caso& k : {Caso{1, 2, 47, "01-02", "01-48"}, Caso{48, 2, 47, "48-01", "48-47"},
                        Caso{49, 2, 48, "49-01", "49-48"}, Caso{5, 3, 1081, "05-01-02", "05-47-48"},
                        Caso{5, 4, 16215, "05-01-02-03", "05-46-47-48"}}) {
    SCOPED_TRACE(k.prima);
    Corsa c;
    ASSERT_TRUE(
        c.Esegui(RaccogliEstrazioniCapoGioco(e, k.capo), k.sorte, ModoCombinazioni::Griglia));
    ASSERT_EQ(c.righe.size(), k.righe);
    EXPECT_EQ(TestiRigaCombinazione(c.righe.front())[0], k.prima);
    EXPECT_EQ(TestiRigaCombinazione(c.righe.back())[0], k.ultima);
    // The closing point: one past the last first partner, without yielding.
    EXPECT_EQ(c.passi.back(), std::make_pair(49, false));
  }
  // The cinquina lists only what came out: lead 1 with four partners of one of its six draws.
  Corsa c;
  ASSERT_TRUE(c.Esegui(RaccogliEstrazioniCapoGioco(e, 1), 5, ModoCombinazioni::Griglia));
  EXPECT_EQ(c.righe.size(), 6u * 5u);
  for (const auto& r : c.righe) EXPECT_EQ(r.st.Uscite, 1);
  EXPECT_EQ(TestiRigaCombinazione(c.righe.front())[0], "01-02-03-04-05");
}

TEST(AnalisiCombinazioni, LEsportazioneElencaOgniCombinazioneUnaVolta) {
  const auto e = DieciEstrazioni();
  struct Caso {
    int sorte;
    std::size_t tutte;
    std::size_t uscite;  // combinations of the class that came out
  };
  // Ten draws of 15 pairs and 20 triples each; the only pairs drawn again are 1-2 (4 draws), 1-7
  // (2) and 2-7 (3), and no triple is.
  for (const Caso& k : {Caso{2, 1128, 150 - 3 - 1 - 2}, Caso{3, 17296, 200 - 0}}) {
    SCOPED_TRACE(k.sorte);
    std::size_t tutte = 0, uscite = 0;
    std::string precedente;
    for (int capo = 1; capo <= 47; ++capo) {
      Corsa c;
      ASSERT_TRUE(
          c.Esegui(RaccogliEstrazioniCapoGioco(e, capo), k.sorte, ModoCombinazioni::Esportazione));
      for (const auto& r : c.righe) {
        const std::string t = TestiRigaCombinazione(r)[0];
        EXPECT_LT(precedente, t);
        precedente = t;
        ++tutte;
        if (r.st.Uscite > 0) ++uscite;
      }
    }
    EXPECT_EQ(tutte, k.tutte);
    EXPECT_EQ(uscite, k.uscite);
  }
}

TEST(AnalisiCombinazioni, ProgressoEStop) {
  const auto e = DieciEstrazioni();
  const auto t = RaccogliEstrazioniCapoGioco(e, 5);
  {
    // Terno: a yielding point after every 100 rows, the first partner's value.
    Corsa c;
    c.Esegui(t, 3, ModoCombinazioni::Griglia);
    ASSERT_EQ(c.passi.size(), 1081u / 100u + 1);
    EXPECT_EQ(c.passi[0], std::make_pair(3, true));  // row 100 is 05-03-13
  }
  {
    // A stop at the third yielding point of a quaterna keeps the 150 rows handed over.
    Corsa c;
    c.fermaDopo = 2;
    EXPECT_FALSE(c.Esegui(t, 4, ModoCombinazioni::Griglia));
    EXPECT_EQ(c.righe.size(), 150u);
  }
  {
    // The ambi of the export never yield: a point per line, the partner's value.
    Corsa c;
    c.fermaDopo = 0;
    EXPECT_TRUE(c.Esegui(t, 2, ModoCombinazioni::Esportazione));
    ASSERT_EQ(c.passi.size(), 43u);
    EXPECT_EQ(c.passi.front(), std::make_pair(6, false));
  }
  {
    // Only outs written: no line, no progress point from the lines.
    Corsa c;
    EXPECT_TRUE(
        c.Esegui(RaccogliEstrazioniCapoGioco(e, 47), 3, ModoCombinazioni::Esportazione, true));
    EXPECT_TRUE(c.righe.empty());
    EXPECT_EQ(c.passi, (std::vector<std::pair<int, bool>>{{49, false}}));
  }
}

TEST(AnalisiCombinazioni, UnaCombinazioneScelta) {
  const auto e = DieciEstrazioni();
  std::array<bool, 91> scelti{};
  scelti[1] = scelti[2] = true;
  const auto a = AnalizzaCombinazione(e, scelti);
  ASSERT_EQ(a.uscite.size(), 4u);
  std::vector<std::int64_t> linee, ritardi;
  for (const auto& u : a.uscite) {
    linee.push_back(u.estrazione);
    ritardi.push_back(u.ritardo);
  }
  EXPECT_EQ(linee, (std::vector<std::int64_t>{1, 4, 6, 10}));
  // One rule for the longest delay: the count behind every statistics grid.
  ConteggioUscite conteggio;
  for (std::int64_t l : linee) conteggio.Uscita(static_cast<std::int32_t>(l));
  EXPECT_EQ(a.ritardoMax, conteggio.Misure(10).RitardoMassimo);
  // The draws without the pair before each out, as in the pair statistics.
  EXPECT_EQ(ritardi, (std::vector<std::int64_t>{0, 2, 1, 3}));
  EXPECT_EQ(a.uscite[1].colonna, "01-02-16-17-18-19");
  EXPECT_EQ(a.uscite[1].data, "13-03-2016");
  EXPECT_EQ(a.perAnno,
            (std::vector<std::pair<std::string, std::int64_t>>{{"2015", 1}, {"2016", 3}}));
  EXPECT_EQ(a.insieme[1], 4);
  EXPECT_EQ(a.insieme[7], 1);
  EXPECT_EQ(a.insieme[16], 1);
  EXPECT_EQ(a.insieme[47], 0);
  const auto d = DettagliCombinazione(a);
  EXPECT_EQ(d, (std::array<std::string, 10>{" 10", " 4", "19-03-2016   N°10", "2,50", "0", " 3",
                                            "0,00", "-2", " 0", "12"}));
}

TEST(AnalisiCombinazioni, DettagliDeiCasiLimite) {
  struct Caso {
    std::vector<int> uscite;
    std::array<std::string, 10> dettagli;
  };
  // T = 100: outs in lines 20, 50 and 90; one out only; none.
  const std::string anno = "01-01-2000";
  for (const Caso& k :
       {Caso{{20, 50, 90},
             {" 100", " 3", "01-01-2002   N°90", "33,33", "10", " 39", "0,30", "-23", " 5", "123"}},
        Caso{{40},
             {" 100", " 1", "01-01-2000   N°40", "100,00", "60", " 39", "0,60", "Non Disp.",
              "Non Disp", "140"}},
        Caso{{}, {" 100", " 0", "", "0,00", "100", " 0", "0,00", "Non Disp.", "Non Disp", "0"}}}) {
    std::array<bool, 91> scelti{};
    scelti[5] = true;
    const auto a = AnalizzaCombinazione(Serie(100, k.uscite, {1, 2, 3, 4, 5, 6}), scelti);
    EXPECT_EQ(DettagliCombinazione(a), k.dettagli);
  }
  // Seven numbers picked never come out; none picked gives no analysis.
  std::array<bool, 91> sette{};
  for (int x = 1; x <= 7; ++x) sette[static_cast<std::size_t>(x)] = true;
  EXPECT_TRUE(AnalizzaCombinazione(Serie(10, {1, 2}, {1, 2, 3, 4, 5, 6}), sette).uscite.empty());
  EXPECT_TRUE(AnalizzaCombinazione(Serie(10, {1, 2}, {1, 2, 3, 4, 5, 6}), {}).uscite.empty());
}

}  // namespace
}  // namespace zef
