#include <gtest/gtest.h>

#include <filesystem>

#include "core/TestStato.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/TaraturaUniversale.h"

namespace zef {

namespace {

// The cells holding a number, in row order, as "row,column=number".
std::vector<std::string> Numerate(const GrigliaPannello& g) {
  std::vector<std::string> r;
  for (int i = 0; i < kLatoPannello; ++i)
    for (int j = 0; j < kLatoPannello; ++j)
      if (const auto n = g[static_cast<size_t>(i)][static_cast<size_t>(j)]; n > 0)
        r.push_back(std::to_string(i) + "," + std::to_string(j) + "=" + std::to_string(n));
  return r;
}

}  // namespace

TEST(TaraturaUniversale, NumerazioneNeiQuattroVersi) {
  test::StatoInMemoria m;
  struct Caso {
    std::int32_t n, verticale, verso;
    std::vector<std::pair<int, int>> esclusi;  // (line, place)
    std::vector<std::string> attese;
    std::int32_t caselle, righe;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {3, 0, 1, {}, {"0,0=1", "0,1=2", "0,2=3"}, 3, 1},
           {3, 0, 0, {}, {"0,19=3", "0,20=2", "0,21=1"}, 22, 1},
           {3, 1, 1, {}, {"0,0=1", "1,0=2", "2,0=3"}, 1, 3},
           {3, 1, 0, {}, {"19,0=3", "20,0=2", "21,0=1"}, 1, 22},
           // An excluded place is skipped; the same mark falls on the transposed cell.
           {5, 0, 1, {{0, 2}}, {"0,0=1", "0,1=2", "0,3=3", "0,4=4", "0,5=5"}, 6, 1},
           {4, 1, 1, {{0, 2}}, {"0,0=1", "1,0=2", "3,0=3", "4,0=4"}, 1, 5}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.n << ", " << k.verticale << ", " << k.verso);
    FormaPannello f;
    f.NumeriScheda = k.n;
    f.ScritturaVerticale = k.verticale;
    f.VersoScrittura = k.verso;
    for (auto [l, p] : k.esclusi)
      f.CaselleEscluse[static_cast<size_t>(l)][static_cast<size_t>(p)] = kCasellaEsclusa;
    const GrigliaPannello g = NumeraGriglia(f);
    EXPECT_EQ(Numerate(g), k.attese);
    MemorizChiudiValori2(m.s, g);
    EXPECT_EQ(m.s.schedina.CaselleMaxRiga, k.caselle);
    EXPECT_EQ(m.s.schedina.RigheGriglia, k.righe);
  }
  // Ten numbers in one row, forward: the example of ten cells and one row.
  FormaPannello f;
  f.NumeriScheda = 10;
  MemorizChiudiValori2(m.s, NumeraGriglia(f));
  EXPECT_EQ(m.s.schedina.CaselleMaxRiga, 10);
  EXPECT_EQ(m.s.schedina.GrigliaSchedina[1][10], 10);
}

TEST(TaraturaUniversale, FileDellaGrigliaEValori) {
  test::StatoDiProva p;
  Stato& s = p.s;
  s.gioco.NumeriGioco = 48;
  FormaPannello f;
  f.NumeriScheda = 12;
  f.ScritturaVerticale = 1;
  f.VersoScrittura = 0;
  f.CaselleEscluse[1][3] = kCasellaEsclusa;
  ASSERT_TRUE(SalvaGrigliaTaratura(s, "modello", f));
  const std::string testo = p.Leggi("garv/modello.txr");
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 973);
  FormaPannello l;
  ASSERT_TRUE(LeggiGrigliaTaratura(s, "modello", l));
  EXPECT_EQ(l.NumeriScheda, 12);
  EXPECT_EQ(l.ScritturaVerticale, 1);
  EXPECT_EQ(l.VersoScrittura, 0);
  EXPECT_EQ(l.CaselleEscluse, f.CaselleEscluse);
  // A missing file changes nothing; a short one is read up to its end; a count of 0 or beyond
  // the game becomes the game's; a name that leaves the folder is not opened.
  EXPECT_FALSE(LeggiGrigliaTaratura(s, "nessuno", l));
  p.Scrivi("garv/corto.txr", " 3 \r\n 1 \r\n 1 \r\n 250 \r\n");
  FormaPannello c;
  c.NumeriScheda = 99;
  ASSERT_TRUE(LeggiGrigliaTaratura(s, "corto", c));
  EXPECT_EQ(c.CaselleEscluse[0][0], kCasellaEsclusa);
  EXPECT_EQ(c.NumeriScheda, 99);
  EXPECT_FALSE(LeggiGrigliaTaratura(s, "../garv/modello", c));

  // Values out of their ranges take their defaults; a 0 among the shared panel values too.
  CalibrazioneSchedina v;
  v.PassoColonna = 0;
  v.AltezzaMarca = 401;
  v.MargineSinistro = -1000;
  OpzioniSchedine o;
  o.ColoreMarche = 4;
  s.stampa.PannelliBlocco = 10;
  s.stampa.BlocchiPannello = 0;
  s.stampa.SpazioBlocchi = 0;
  ControllaValoriTaratura(s, v, o);
  EXPECT_EQ(v.PassoColonna, 30);
  EXPECT_EQ(v.PassoRiga, 30);
  EXPECT_EQ(v.AltezzaMarca, 280);
  EXPECT_EQ(v.MargineSinistro, -1000);
  EXPECT_EQ(v.MargineAlto, 0);
  EXPECT_EQ(v.LarghezzaMarca, 0);
  EXPECT_EQ(v.TestoX, 1);
  EXPECT_EQ(o.ColoreMarche, 1);
  EXPECT_EQ(s.stampa.PannelliBlocco, 10);
  EXPECT_EQ(s.stampa.BlocchiPannello, 1);
  EXPECT_EQ(s.stampa.SpazioBlocchi, 200);

  // Values written under a model name come back, a position left of the corner included.
  ASSERT_TRUE(SalvaTaraturaModello(s, "modello", o, v));
  CalibrazioneSchedina r;
  OpzioniSchedine ro;
  EXPECT_TRUE(CaricaTaraturaModello(s, "modello", ro, r).taraturaLetta);
  EXPECT_EQ(r.MargineSinistro, -1000);
  EXPECT_EQ(r.PassoColonna, 30);
}

TEST(TaraturaUniversale, ElencoEliminazioneESchedinaDiProva) {
  test::StatoDiProva p;
  Stato& s = p.s;
  p.Scrivi("garv/Alfa.TXX", "");
  p.Scrivi("garv/alfa.txr", "");
  p.Scrivi("garv/beta.txx", "");
  p.Scrivi("garv/solo.txr", "");
  EXPECT_EQ(ElencaTarature(s), (std::vector<std::string>{"alfa", "beta"}));
  EXPECT_TRUE(EliminaTaratura(s, "alfa"));
  EXPECT_FALSE(std::filesystem::exists(s.dati.Percorso("garv/alfa.txr")));
  EXPECT_EQ(ElencaTarature(s), (std::vector<std::string>{"beta"}));
  EXPECT_TRUE(EliminaTaratura(s, "alfa"));  // missing files are skipped
  EXPECT_FALSE(EliminaTaratura(s, "../beta"));

  // 3 panels in 2 blocks, 10 numbers: 60 marks, and the text line.
  s.gioco.NumeriGioco = 48;
  FormaPannello f;
  f.NumeriScheda = 10;
  MemorizChiudiValori2(s, NumeraGriglia(f));
  s.stampa.PannelliBlocco = 3;
  s.stampa.BlocchiPannello = 2;
  s.stampa.SpazioPannelli = s.stampa.SpazioBlocchi = 100;
  CalibrazioneSchedina c;
  c.MargineAlto = c.MargineSinistro = 500;
  c.PassoColonna = c.PassoRiga = 300;
  c.AltezzaMarca = c.LarghezzaMarca = 150;
  c.TestoX = 700;
  c.TestoY = 9000;
  RegistratorePagine doc;
  ASSERT_TRUE(doc.StartDoc(200, 287));
  doc.ScaleMode(0, 0, 20000, 28700);
  DisegnaSchedinaProva(s, 1, doc, c, 1, "Nome Schedina N° 6+");
  doc.EndDoc();
  int segni = 0;
  bool testo = false;
  const std::optional<PaginaRegistrata> pagina = doc.LeggiPagina(1);
  ASSERT_TRUE(pagina);
  for (const Operazione& op : *pagina) {
    segni += op.tipo == TipoOperazione::Rettangolo;
    if (op.tipo == TipoOperazione::Testo) {
      EXPECT_EQ(op.testo, "Nome Schedina N° 6+");
      EXPECT_EQ(op.a, 700);
      EXPECT_EQ(op.b, 9000);
      testo = true;
    }
  }
  EXPECT_EQ(segni, 60);
  EXPECT_TRUE(testo);
}

}  // namespace zef
