#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/development/AvviaSviluppo.h"
#include "core/retailer/Piramide.h"
#include "core/shell/Avvio.h"
#include "core/shell/ProcedureComuni.h"
#include "core/systems/CaricaSistema.h"

namespace zef {
namespace {

void Segna(Piramide& p, int n, int m) {
  p.SegniTabellone[(n - 1) / 7][(n - 1) % 7] = static_cast<std::uint8_t>(m);
}

TEST(Piramide, FormaENumeri) {
  Piramide p;
  EXPECT_EQ(ContaCelle(p), 0);
  for (int k : {5, 13, 14, 15, 22}) CambiaCella(p, k);
  EXPECT_EQ(ContaCelle(p), 5);
  CambiaCella(p, 22);
  CambiaCella(p, 22);  // twice: as it was
  EXPECT_EQ(ContaCelle(p), 5);
  for (int n : {3, 7, 12}) Segna(p, n, 1);
  Segna(p, 20, 2);
  DisponiNumeriPiramide(p);
  EXPECT_EQ(p.Didascalie[5], "3");
  EXPECT_EQ(p.Didascalie[13], "7");
  EXPECT_EQ(p.Didascalie[14], "12");
  EXPECT_EQ(p.Didascalie[15], "20");
  EXPECT_EQ(p.StatoCelle[15], 2);
  EXPECT_EQ(p.Didascalie[22], "0");
  EXPECT_EQ(ContaFisseCelle(p), 1);
  // More numbers than cells: the ones beyond are not shown.
  for (int n : {30, 31, 40}) Segna(p, n, 1);
  DisponiNumeriPiramide(p);
  EXPECT_EQ(p.Didascalie[22], "30");
  // A row shifted twice is back; the reset puts every row back.
  const double prima = p.Sinistra[10];
  SpostaRiga(p, 2);
  EXPECT_NEAR(p.Sinistra[10], prima - kSpostamentoRiga, 1e-9);
  EXPECT_NEAR(p.Sinistra[18], SinistraProgetto(9) - kSpostamentoRiga, 1e-9);
  SpostaRiga(p, 2);
  EXPECT_NEAR(p.Sinistra[10], prima, 1e-9);
  SpostaRiga(p, 3);
  AzzeraPiramide(p);
  EXPECT_EQ(p, Piramide());
}

TEST(Piramide, SegniDelTabellone) {
  Piramide p;
  EXPECT_FALSE(SegnaNumeroTabellone(p, 0, 0, 0));  // no shape
  for (int k = 1; k <= 4; ++k) CambiaCella(p, k);
  struct Caso {
    int r, c, modo;
    std::uint8_t atteso;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {0, 0, 0, 1},
           {0, 0, 0, 0},  // toggle
           {0, 1, 2, 2},
           {0, 2, 4, 2},
           {0, 3, 2, 2},  // three fixed
           {0, 4, 4, 0},  // a fourth: nothing
           {0, 3, 2, 0},  // right button with three fixed: clears
           {0, 3, 1, 1},  // S on a fixed cell: played
           {0, 4, 1, 1},
           {0, 5, 0, 0},  // four of four: an edit only clears
           {0, 4, 0, 0},
           {0, 4, 0, 1},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << k.r << ", " << k.c);
    ASSERT_TRUE(SegnaNumeroTabellone(p, k.r, k.c, k.modo));
    EXPECT_EQ(p.SegniTabellone[k.r][k.c], k.atteso) << k.r << "," << k.c << " modo " << k.modo;
  }
}

TEST(Piramide, VociDeiRidotti) {
  const std::string l = "R6N07F0G36V01      7  ";
  const std::string v = VoceRidotto(l);
  EXPECT_EQ(v.substr(0, 24), "Gar.di 1   '3' con 6 N°");  // 23 characters, ° is two bytes
  EXPECT_EQ(ColonneDaVoce(v), 7);
  EXPECT_EQ(CodiceDaVoce(v), "R6N07F0G36V01      7");
  EXPECT_EQ(ColonneDaVoce("Seleziona Ridotto"), 0);
  EXPECT_EQ(CodiceDaVoce("Seleziona Ridotto"), "");
  const std::vector<std::string> nomi = {"",
                                         l,
                                         "R6N07F1G36V01      3",
                                         "O6N07F0G36V12     12",
                                         "R5N07F0G36V01      3",
                                         "R6N08F0G36V01      3",
                                         "x"};
  const auto voci = VociRidottiCompatibili(nomi, 7, 0);
  ASSERT_EQ(voci.size(), 2u);
  EXPECT_EQ(voci[1].substr(0, 23), "Gar.di 12 '3' con 6 N°");
  // The code stands at one place whatever the length of the column count.
  struct Caso {
    std::string riga;
    int colonne;
  };
  for (const Caso& k : {Caso{"R6N10F0G36V01     12  ", 12}, Caso{"R6N16F0G46V01   1234  ", 1234}}) {
    const std::string w = VoceRidotto(k.riga);
    EXPECT_EQ(w.find(k.riga), v.find(l)) << k.riga;
    EXPECT_EQ(ColonneDaVoce(w), k.colonne) << k.riga;
    EXPECT_EQ(CodiceDaVoce(w), k.riga.substr(0, 20)) << k.riga;
  }
}

TEST(Piramide, SistemaDellaPiramide) {
  test::StatoDiProva t;
  Stato& s = t.s;
  ASSERT_TRUE(s.colonne.Dimensiona(200'000));
  std::vector<std::string> nomi(5501);
  LeggiNomiRidotti(s, nomi);
  Piramide p;
  for (int n : {2, 5, 9, 14, 20, 33, 40, 41}) Segna(p, n, 1);
  Segna(p, 11, 2);
  const auto voci = VociRidottiCompatibili(nomi, 8, 1);
  ASSERT_FALSE(voci.empty());
  int caricati = 0;
  for (const std::string& v : voci) {
    SCOPED_TRACE(v);
    const std::int32_t n = CaricaSistemaPiramide(s, p, v);
    if (n == 0) continue;
    ++caricati;
    EXPECT_EQ(n, s.colonne.ColonneInMemoria);
    EXPECT_EQ(s.colonne.ColonneRidotte, n);
    EXPECT_EQ(s.pronostico.NumeroFisse, 1);
    EXPECT_EQ(s.pronostico.StatoNumeri[11], 2);
    for (std::int32_t r = 1; r <= n; ++r) {
      const std::uint8_t* c = s.colonne.Riga(r);
      EXPECT_TRUE(std::is_sorted(c, c + 6));
      EXPECT_TRUE(std::count(c, c + 6, 11)) << "the fixed number in every column";
      for (int j = 0; j < 6; ++j) EXPECT_NE(s.pronostico.StatoNumeri[c[j]], 0);
    }
  }
  EXPECT_GT(caricati, 0);
  // The 49th number is no number of a 48-number game: nothing loads.
  Piramide q;
  for (int n : {2, 5, 9, 14, 20, 33, 49}) Segna(q, n, 1);
  const auto voci7 = VociRidottiCompatibili(nomi, 7, 0);
  ASSERT_FALSE(voci7.empty());
  EXPECT_EQ(CaricaSistemaPiramide(s, q, voci7[0]), 0);
  EXPECT_EQ(CaricaSistemaPiramide(s, q, "Seleziona Ridotto"), 0);
}

// The print window is handed the pyramid's name, shares (at least 1) and description with the
// current forecast, the current values untouched; the tabulation window likewise, with the current
// shares and the pyramid's counts. Closing discards the system and puts the forecast back.
TEST(Piramide, ConsegneEChiusura) {
  test::StatoDiProva t;
  Stato& s = t.s;
  auto& e = s.esecuzione;
  e.NomeSistema = "mio";
  s.stampa.QuoteSistema = 4;
  s.calcolo.DescrizioneSistema = "Sistema Integrale";
  s.sviluppo.DifferenzaColonne = 3;
  s.pronostico.StatoNumeri[9] = 2;
  int aperture = 0;
  StampaSistemaPiramide(s, "pira", 0, "Ridotto", [&](const SistemaDaStampare& d) {
    ++aperture;
    EXPECT_EQ(d.nome, "pira");
    EXPECT_EQ(d.quote, 1);
    EXPECT_EQ(d.descrizione, "Ridotto");
    EXPECT_EQ(d.differenza, 3);
    EXPECT_EQ(d.pronostico, s.pronostico.StatoNumeri);
    EXPECT_EQ(e.NomeSistema, "mio");
    EXPECT_EQ(s.stampa.QuoteSistema, 4);
  });
  EXPECT_EQ(s.calcolo.DescrizioneSistema, "Sistema Integrale");
  TabulaSistemaPiramide(s, "pira", 7, "Ridotto", [&](const SistemaDaStampare& d) {
    ++aperture;
    EXPECT_EQ(d.nome, "pira");
    EXPECT_EQ(d.quote, 4);
    EXPECT_EQ(d.descrizione, "Ridotto");
    EXPECT_EQ(d.differenza, 3);
    EXPECT_EQ(d.pronostico, s.pronostico.StatoNumeri);
    EXPECT_EQ(e.NomeSistema, "mio");
    EXPECT_EQ(s.colonne.ColonneRidotte, 7);
  });
  EXPECT_EQ(aperture, 2);
  EXPECT_EQ(s.calcolo.DescrizioneSistema, "Sistema Integrale");
  EXPECT_EQ(e.NomeSistema, "mio");
  EXPECT_EQ(s.stampa.QuoteSistema, 4);
  std::array<std::uint8_t, 91> prima{};
  prima[3] = 1;
  prima[8] = 2;
  s.pronostico.StatoNumeri.fill(1);
  s.pronostico.NumeroFisse = 5;
  s.colonne.ColonneInMemoria = 0;
  std::uint32_t cambi = 0;
  Ascolto a(s.notifiche, [&](std::uint32_t c) { cambi |= c; });
  AvanzamentoMuto av;
  ChiudiPiramide(s, prima, 1, false, false, av);
  for (int n = 1; n <= s.gioco.NumeriGioco; ++n)
    EXPECT_EQ(s.pronostico.StatoNumeri[static_cast<std::size_t>(n)],
              prima[static_cast<std::size_t>(n)])
        << n;
  EXPECT_EQ(s.pronostico.NumeroFisse, 1);
  EXPECT_EQ(cambi, static_cast<std::uint32_t>(CambioTutto));
}

// The system in use when the window opens: closed without a load it stays whole; a pyramid that
// loaded its own gives back the saved one from its files, so the next save writes it unchanged.
TEST(Piramide, ChiusuraRendeIlSistemaInUso) {
  struct Caso {
    bool caricato;
    bool salvato;
    std::int64_t colonneDopo;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {false, true, 28}, {false, false, 28}, {true, true, 28}, {true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << k.caricato << k.salvato);
    test::StatoDiProva t;
    Stato& s = t.s;
    PreparaStatoIniziale(s);
    s.colonne.Dimensiona(1000);
    AvanzamentoMuto av;
    s.pronostico.StatoNumeri.fill(0);
    for (int n : {3, 7, 11, 19, 24, 33, 38, 45}) s.pronostico.StatoNumeri[n] = 1;
    AvviaSviluppo(s, av);
    ASSERT_EQ(s.colonne.ColonneInMemoria, 28);
    s.opzioni.SalvaColonne = 1;
    s.esecuzione.NomeSistema = "mio";
    ASSERT_TRUE(SalvaSistema(s, av));
    if (!k.salvato) s.esecuzione.ModificheNonSalvate = 1;
    const bool salvato = SistemaComeSalvato(s);
    EXPECT_EQ(salvato, k.salvato);
    const std::string sse = t.Leggi("kvz/mio.sse"), cna = t.Leggi("kvz/mio.cna");
    const auto pronostico = s.pronostico.StatoNumeri;
    if (k.caricato) {
      // The pyramid's own system over the one in use.
      Piramide p;
      for (int c = 1; c <= 8; ++c) CambiaCella(p, c);
      for (int n : {1, 2, 3, 4, 5, 6, 7, 8}) Segna(p, n, 1);
      std::vector<std::string> nomi(5501);
      LeggiNomiRidotti(s, nomi);
      const auto voci = VociRidottiCompatibili(nomi, 8, 0);
      ASSERT_FALSE(voci.empty());
      ASSERT_GT(CaricaSistemaPiramide(s, p, voci.front()), 0);
    }
    ChiudiPiramide(s, pronostico, 0, k.caricato, salvato, av);
    EXPECT_EQ(s.colonne.ColonneInMemoria, k.colonneDopo);
    EXPECT_EQ(s.pronostico.StatoNumeri, pronostico);
    if (k.salvato) {
      ASSERT_TRUE(SalvaSistema(s, av));
      EXPECT_EQ(t.Leggi("kvz/mio.sse"), sse);
      EXPECT_EQ(t.Leggi("kvz/mio.cna"), cna);
    }
  }
}

Piramide Esempio() {
  Piramide p;
  for (int k : {5, 13, 14, 15, 81}) CambiaCella(p, k);
  for (int n : {3, 7, 12, 49}) Segna(p, n, 1);
  Segna(p, 20, 2);
  DisponiNumeriPiramide(p);
  SpostaRiga(p, 2);
  p.ColoreNumeri = 0xFF;
  for (int e = 1; e < NumeroElementi; ++e) p.Colori[e] = 0x10101u * static_cast<unsigned>(e);
  p.Quote = "12";
  p.IndiceRidotto = 3;
  p.Scritta = "Auguri, da \"Gino\"";  // no form keeps both: the quotes go
  p.Pubblicita = {"Via Roma, 3", "", "tel. 123"};
  return p;
}

TEST(Piramide, FileAndataERitorno) {
  test::StatoDiProva t;
  Piramide p = Esempio();
  ASSERT_TRUE(SalvaPiramide(t.s, "prova", p));
  const std::string testo = t.Leggi("piramide/prova.psc");
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 319);
  EXPECT_EQ(testo.substr(0, testo.find("\r\n")), " 5  1 ");
  Piramide letta;
  ASSERT_TRUE(LeggiPiramide(t.s, "prova", letta));
  p.Scritta = "Auguri, da Gino";
  for (int k = 1; k <= kCellePiramide; ++k) EXPECT_NEAR(letta.Sinistra[k], p.Sinistra[k], 1e-4);
  letta.Sinistra = p.Sinistra;
  EXPECT_EQ(letta, p);
  // Shares out of 1..1000 become one share; a fraction of a share too, so that what is read
  // writes back the same.
  for (auto [scritta, attesa] :
       {std::pair{"1001", "1"}, {"0.5", "1"}, {"0", "1"}, {"7.9", "7"}, {"1000", "1000"}}) {
    Piramide q = Esempio();
    q.Quote = scritta;
    ASSERT_TRUE(SalvaPiramide(t.s, "q", q));
    ASSERT_TRUE(LeggiPiramide(t.s, "q", letta));
    EXPECT_EQ(letta.Quote, attesa) << scritta;
  }
}

TEST(Piramide, FileDanneggiatoNonCambiaNulla) {
  test::StatoDiProva t;
  const std::string buono = TestoPiramide(Esempio());
  auto riga = [&](int n) {  // offset of line n (1-based)
    size_t pos = 0;
    for (int i = 1; i < n; ++i) pos = buono.find("\r\n", pos) + 2;
    return pos;
  };
  auto sostituisci = [&](int n, const std::string& v) {
    std::string r = buono;
    const size_t a = riga(n);
    r.replace(a, r.find("\r\n", a) - a, v);
    return r;
  };
  for (const std::string& danno :
       {buono.substr(0, riga(300)), sostituisci(3, " 7 "), sostituisci(90, "x"),
        sostituisci(90, " 300"), sostituisci(170, "abc"), sostituisci(270, " 3 "),
        sostituisci(2, "-5"), sostituisci(312, " -2"), std::string()}) {
    t.Scrivi("piramide/rotta.psc", danno);
    Piramide p = Esempio();
    EXPECT_FALSE(LeggiPiramide(t.s, "rotta", p));
    EXPECT_EQ(p, Esempio());
  }
  Piramide p;
  EXPECT_FALSE(LeggiPiramide(t.s, "../piramide/rotta", p));
  EXPECT_FALSE(SalvaPiramide(t.s, "a/b", p));
  EXPECT_FALSE(LeggiPiramide(t.s, "manca", p));
}

TEST(Piramide, NomiEElenco) {
  test::StatoDiProva t;
  EXPECT_EQ(PrimoNomeLibero(t.s), "kvz0");
  t.Scrivi("piramide/kvz0.psc", TestoPiramide(Esempio()));
  t.Scrivi("piramide/kvz1.psc", "");
  EXPECT_EQ(PrimoNomeLibero(t.s), "kvz2");
  t.Scrivi("piramide/Prova.PSC", " 81  3 \r\n");
  t.Scrivi("piramide/rotto.psc", "abc\r\n");
  t.Scrivi("piramide/altro.rid", " 1  1 \r\n");
  const auto el = ElencaSchemiPiramide(t.s);
  ASSERT_EQ(el.size(), 3u);
  EXPECT_EQ(el[0].nome, "kvz0");
  EXPECT_EQ(el[0].celle, 5);
  EXPECT_EQ(el[0].fisse, 1);
  EXPECT_EQ(el[1].celle, 0);
  EXPECT_EQ(el[2].nome, "prova");
  EXPECT_EQ(el[2].celle, 81);
  EliminaSchemaPiramide(t.s, "prova");  // found without regard to case
  EliminaSchemaPiramide(t.s, "manca");
  EXPECT_EQ(ElencaSchemiPiramide(t.s).size(), 2u);
}

TEST(Piramide, ImmaginiDellaCedolina) {
  struct Caso {
    double w, h, w2, h2;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{52.9, 39.7, 61.9, 45.7}, {80, 100, 51, 64}, {40, 60, 40, 60}}) {
    auto [w, h] = DimensioniImmagine(k.w, k.h);
    EXPECT_NEAR(w, k.w2, 1e-9) << k.w << "x" << k.h;
    EXPECT_NEAR(h, k.h2, 1e-9) << k.w << "x" << k.h;
  }
  // A tiny picture still ends in the box.
  const auto [wp, hp] = DimensioniImmagine(2, 1);
  EXPECT_GE(hp, 55);
  EXPECT_LE(hp, 65);
  EXPECT_LE(wp, 65);
  test::StatoDiProva t;
  // Only the test's own pictures: the shipped ones go.
  std::filesystem::remove_all(t.s.dati.Percorso("immagini/Natale"));
  std::filesystem::create_directories(t.s.dati.Percorso("immagini/Natale"));
  for (const char* f :
       {"Albero.GIF", "b.bmp", "c.jpg", "abcdefghijklmnop.gif", "abcdefghijklmnopq.gif"})
    t.Scrivi(std::string("immagini/Natale/") + f, "x");
  EXPECT_EQ(LeggiCartellaImmagini(t.s), "");
  t.Scrivi("immagini/Cartella.txt", "../garv\\\r\n");
  EXPECT_EQ(LeggiCartellaImmagini(t.s), "");  // only a category counts
  t.Scrivi("immagini/Cartella.txt", " natale\\ \r\n");
  ImpostaCartella c;
  c.cartella = LeggiCartellaImmagini(t.s);
  EXPECT_EQ(c.cartella, "Natale");
  t.Scrivi("immagini/Natale/cartac.txt", " 4  1 \r\n0\r\n0\r\n0\r\nx.gif\r\n../y.gif\r\n");
  LeggiImpostaCartella(t.s, c);
  EXPECT_EQ(c.ImmagineScelta, 4);
  EXPECT_EQ(c.NomiImmagini[1], "");
  EXPECT_EQ(ElencaImmagini(t.s, c), 3);
  EXPECT_EQ(c.NomiImmagini[0], "abcdefghijklmnop.gif");  // name order, case aside
  EXPECT_EQ(c.NomiImmagini[1], "albero.gif");
  EXPECT_EQ(c.NomiImmagini[2], "b.bmp");
  ASSERT_TRUE(SalvaImpostaCartella(t.s, c));
  EXPECT_EQ(t.Leggi("immagini/Cartella.txt"), "Natale\\\r\n");
  const std::string cartpir = t.Leggi("immagini/Natale/cartpir.txt");
  EXPECT_EQ(cartpir.substr(0, cartpir.find("\r\n")), " 4  0");
  EXPECT_EQ(std::count(cartpir.begin(), cartpir.end(), '\n'), 155);
}

}  // namespace
}  // namespace zef
