#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/development/RidottiImmediati.h"
#include "core/engines/ControlliRidotto.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/shell/ProcedureComuni.h"

namespace zef {
namespace {

PronosticoRidotto Pronostico(std::initializer_list<int> giocati,
                             std::initializer_list<int> fisse = {}) {
  PronosticoRidotto p{};
  for (int x : giocati) p[static_cast<std::size_t>(x)] = 1;
  for (int x : fisse) p[static_cast<std::size_t>(x)] = 2;
  return p;
}

VoceRidottoImmediato Voce(const std::string& riga) {
  std::vector<std::string> nomi = {"", riga};
  const auto c = CatalogoImmediati(nomi);
  EXPECT_EQ(c.size(), 1u);
  return c.empty() ? VoceRidottoImmediato{} : c[0];
}

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> out;
  std::istringstream is(testo);
  std::string r;
  while (std::getline(is, r)) {
    if (!r.empty() && r.back() == '\r') r.pop_back();
    out.push_back(r);
  }
  return out;
}

TEST(RidottiImmediati, CatalogoChiaviECompatibilita) {
  std::vector<std::string> nomi = {"", "corto", "R6N10F0G36V01     30  ", "O5N10F0G22V01      9  ",
                                   "R6N10F2G46V01 x"};
  const auto c = CatalogoImmediati(nomi);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].Punti(), "3 su 6 Num.");
  EXPECT_EQ(c[0].colonne, 30);
  EXPECT_EQ(c[0].Genere(), "Ridotto");
  EXPECT_EQ(c[1].Genere(), "Ortogonale");
  EXPECT_EQ(c[2].colonne, 0);  // a count that is not a number offers no cost
  EXPECT_EQ(TitoloRidotto(c[0]), "Ridotto Gar. di 1 '3' con 6 N°");
  struct Caso {
    int giocati, fisse;
    const char* chiave;
  };
  for (const Caso& k : {Caso{7, 0, "N07F0"}, Caso{10, 2, "N10F2"}, Caso{12, 0, "N12F0"}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.giocati << ", " << k.fisse);
    PronosticoRidotto p{};
    for (int x = 1; x <= k.giocati; ++x) p[static_cast<std::size_t>(x)] = 1;
    for (int x = 1; x <= k.fisse; ++x) p[static_cast<std::size_t>(40 + x)] = 2;
    EXPECT_EQ(ChiaveRidotto(ContaPronosticoRidotto(p, 48)), k.chiave);
  }
  // Only six numbers per column fit, even with the same key.
  EXPECT_TRUE(RidottoCompatibile(c[0], "N10F0"));
  EXPECT_FALSE(RidottoCompatibile(c[1], "N10F0"));
  EXPECT_FALSE(RidottoCompatibile(c[0], "N10F1"));
  for (auto [g, d] : {std::pair{2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 1}, {1, 1}}) {
    SCOPED_TRACE(testing::Message() << "g=" << g << ", "
                                    << "d=" << d);
    EXPECT_EQ(DifferenzaDaGaranzia(g), d);
  }
}

// Every small table of the shipped list, laid on a random forecast, keeps its guarantee: each h
// of the played numbers meet g of them in one column (checked by the engine's guarantee check
// over every six of the forecast), and every column holds the fixed numbers.
TEST(RidottiImmediati, GaranziaDeiRidottiSuPiccoliPronostici) {
  test::StatoDiProva t;
  Stato& s = t.s;
  ASSERT_TRUE(s.colonne.Dimensiona(200'000));
  std::vector<std::string> nomi(kVociCatalogoRidotti + 1);
  LeggiNomiRidotti(s, nomi);
  const auto catalogo = CatalogoImmediati(nomi);
  ASSERT_GT(catalogo.size(), 100u);
  std::mt19937 caso(7);
  int provati = 0;
  for (const VoceRidottoImmediato& v : catalogo) {
    const int nn = std::atoi(v.nn.c_str()), f = std::atoi(v.f.c_str());
    if (v.k != 6 || nn + f > 11 || v.g < 1 || v.h < v.g || v.h > 6) continue;
    std::vector<int> numeri(48);
    for (int i = 0; i < 48; ++i) numeri[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(numeri.begin(), numeri.end(), caso);
    PronosticoRidotto p{};
    std::vector<int> giocati(numeri.begin(), numeri.begin() + nn + f), fisse;
    for (int i = 0; i < nn + f; ++i)
      p[static_cast<std::size_t>(giocati[static_cast<std::size_t>(i)])] = i < f ? 2 : 1;
    for (int i = 0; i < f; ++i) fisse.push_back(giocati[static_cast<std::size_t>(i)]);
    SCOPED_TRACE(v.codice);
    ASSERT_TRUE(CaricaRidottoScelto(s, p, v));
    ASSERT_EQ(s.colonne.ColonneInMemoria, v.colonne);
    for (std::int32_t r = 1; r <= s.colonne.ColonneInMemoria; ++r) {
      const std::uint8_t* c = s.colonne.Riga(r);
      for (int j = 0; j < 6; ++j) ASSERT_NE(p[c[j]], 0) << "a number out of the forecast";
      for (int x : fisse) ASSERT_TRUE(std::count(c, c + 6, x)) << "a fixed number missing";
    }
    if (f == 0 && v.tipo == 'R') {
      std::sort(giocati.begin(), giocati.end());
      // Every six of the forecast as the drawn column.
      std::vector<bool> scelta(giocati.size(), false);
      std::fill(scelta.begin(), scelta.begin() + 6, true);
      do {
        Colonna6 estratta{};
        int j = 0;
        for (std::size_t i = 0; i < giocati.size(); ++i)
          if (scelta[i])
            estratta[static_cast<std::size_t>(j++)] = static_cast<std::uint8_t>(giocati[i]);
        ASSERT_TRUE(GaranziaCoperta(s.colonne, s.colonne.ColonneInMemoria, estratta, v.h, v.g - 1));
      } while (std::prev_permutation(scelta.begin(), scelta.end()));
    }
    ++provati;
  }
  EXPECT_GT(provati, 10);
}

TEST(RidottiImmediati, AdozioneSecondoIlGenere) {
  test::StatoInMemoria t;
  Stato& s = t.s;
  TabellaColonneIntegrali(s);
  const PronosticoRidotto p = Pronostico({2, 9, 14, 21, 30, 38, 45, 46, 47, 48});
  struct Caso {
    const char* riga;
    int tipo, codice, differenza;
    std::int64_t rappresentate;  // a reduced system stands for the C(10, 6) integral columns
  };
  for (const Caso& k :
       {Caso{"R6N10F0G36V01     30  ", 0, 3, 4, 210}, Caso{"O6N10F0G22V01      9  ", 4, 2, 5, 0},
        Caso{"O6N10F0G35V01     30  ", 6, 3, 4, 0}}) {
    s.colonne.ColonneRappresentate = 12271512;  // left by an earlier development
    AdottaRidotto(s, p, Voce(k.riga), 3);
    EXPECT_EQ(s.colonne.ColonneRappresentate, k.rappresentate) << k.riga;
    EXPECT_EQ(s.sviluppo.TipoSviluppo, k.tipo) << k.riga;
    EXPECT_EQ(s.sviluppo.CodiceGaranzia, k.codice) << k.riga;
    EXPECT_EQ(s.sviluppo.DifferenzaColonne, k.differenza) << k.riga;
    EXPECT_EQ(s.sviluppo.CoperturaSistema, 100.0);
    EXPECT_EQ(s.stampa.QuoteSistema, 3);
    EXPECT_EQ(s.pronostico.StatoNumeri, p);
  }
}

// The window's answer decides whether a system is shown as adopted.
TEST(RidottiImmediati, FineDellaFinestraSecondoLaRisposta) {
  for (const bool adottato : {false, true}) {
    SCOPED_TRACE(adottato);
    test::StatoInMemoria t;
    Stato& s = t.s;
    s.colonne.ColonneInMemoria = 30;
    s.calcolo.MenuSistemaAbilitati = false;
    FineRidottiImmediati(s, adottato);
    EXPECT_EQ(s.calcolo.MenuSistemaAbilitati, adottato);
  }
}

TEST(RidottiImmediati, CedolinaERegistroDelConcorso) {
  test::StatoDiProva t;
  Stato& s = t.s;
  ASSERT_TRUE(s.colonne.Dimensiona(1000));
  s.opzioni.NumeroConcorso = 77;
  const PronosticoRidotto p = Pronostico({3, 5, 8, 11, 17, 20, 26, 33}, {40, 44});
  const VoceRidottoImmediato v = Voce("R6N08F2G46V01     12  ");
  s.colonne.ColonneInMemoria = 2;
  const std::uint8_t a[6] = {3, 5, 8, 11, 40, 44}, b[6] = {17, 20, 26, 33, 40, 44};
  std::copy(a, a + 6, s.colonne.Riga(1));
  std::copy(b, b + 6, s.colonne.Riga(2));
  ASSERT_TRUE(ScriviCedolinaRidotto(s, p, v, 5, 2));
  const auto r = Righe(t.Leggi("giocate/cedolina.txt"));
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], "***");
  ASSERT_EQ(r[1].size(), 49u * 3);  // 49 one-digit states
  EXPECT_EQ(r[1].substr(39 * 3, 3), " 2 ");
  EXPECT_EQ(r[1].substr(2 * 3, 3), " 1 ");
  EXPECT_EQ(r[2], "Ridotto Gar. di 1 '4' con 6 N\xB0");
  EXPECT_EQ(r[6], " 10  2  2  4  0  5  2  0  0 ");
  for (int volta = 0; volta < 2; ++volta) ASSERT_TRUE(RegistraGiocataRidotto(s, p, v, 5));
  const auto g = Righe(t.Leggi("giocate/c77.cna"));
  ASSERT_EQ(g.size(), 18u);
  EXPECT_EQ(g[0], "***");
  EXPECT_EQ(g[9], "***");
  EXPECT_EQ(g[2], "Ridotto Garanzia 4");
  EXPECT_EQ(g[6], " 10  2  2  4  0  5  0  0  0 ");
  EXPECT_EQ(g[7], " 3  5  8  11 40 44");
  SvuotaCedolina(s);
  EXPECT_EQ(t.Leggi("giocate/cedolina.txt"), "");
}

// The register of the draw is read and written again whole: with a fault at each step in turn the
// new play is added to every old one, or the register stays as it was and the call says so.
TEST(RidottiImmediati, RegistroDelConcorsoAOgniPassoGuasto) {
  const PronosticoRidotto p = Pronostico({3, 5, 8, 11, 17, 20, 26, 33}, {40, 44});
  const VoceRidottoImmediato v = Voce("R6N08F2G46V01     12  ");
  test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    test::StatoDiProva t(test::StatoDiProva::Forniti::No);
    Stato& s = t.s;
    ASSERT_TRUE(s.colonne.Dimensiona(10));
    s.opzioni.NumeroConcorso = 77;
    s.colonne.ColonneInMemoria = 1;
    const std::uint8_t a[6] = {3, 5, 8, 11, 40, 44};
    std::copy(a, a + 6, s.colonne.Riga(1));
    ASSERT_TRUE(RegistraGiocataRidotto(s, p, v, 5));
    const std::string prima = t.Leggi("giocate/c77.cna");
    s.dati.UsaStrato(strato);
    if (RegistraGiocataRidotto(s, p, v, 5)) {
      // each play carries the date and time it was written, and a second may pass between the two
      static const std::regex quando(R"(\d\d/\d\d/\d{4}\r\n\d\d:\d\d:\d\d)");
      const auto senzaOra = [](const std::string& testo) {
        return std::regex_replace(testo, quando, "quando");
      };
      EXPECT_EQ(senzaOra(t.Leggi("giocate/c77.cna")), senzaOra(prima + prima)) << guasto;
      return;
    }
    EXPECT_TRUE(strato.Guastato()) << guasto;
    EXPECT_EQ(t.Leggi("giocate/c77.cna"), prima) << guasto;
  });
}

// The current system of the hand-off tests, and the forecast of the reduced systems' window.
struct Consegna {
  test::StatoDiProva t;
  const PronosticoRidotto principale = Pronostico({1, 2, 3, 4, 5, 6, 7});
  const PronosticoRidotto scelto = Pronostico({2, 9, 14, 21, 30, 38, 45, 46, 47, 48});
  PronosticoRidotto p = scelto;
  Consegna() {
    EXPECT_TRUE(t.s.colonne.Dimensiona(1000));
    t.s.esecuzione.NomeSistema = "mio";
    t.s.pronostico.StatoNumeri = principale;
  }
};

// The print hand-off: the print window is handed the window's forecast, name, shares and
// difference for the loaded system, the current system's values untouched, and answers whether it
// printed; only then is the play registered. Afterwards the loaded system is gone.
TEST(RidottiImmediati, StampaDelleCedolineConsegnataEResa) {
  for (const bool stampa : {true, false}) {
    SCOPED_TRACE(stampa);
    Consegna k;
    auto& t = k.t;  // named, not bound: clang 14's lambdas cannot capture a binding
    const PronosticoRidotto &principale = k.principale, &scelto = k.scelto;
    PronosticoRidotto& p = k.p;
    Stato& s = t.s;
    s.opzioni.NumeroConcorso = 77;
    auto& e = s.esecuzione;
    s.stampa.QuoteSistema = 1;
    s.sviluppo.DifferenzaColonne = 1;
    const VoceRidottoImmediato v = Voce("R6N10F0G36V01     30  ");
    ASSERT_TRUE(CaricaRidottoScelto(s, p, v));
    const std::int32_t colonne = s.colonne.ColonneInMemoria;
    ASSERT_GT(colonne, 0);
    std::uint32_t cambi = 0;
    Ascolto a(s.notifiche, [&](std::uint32_t c) { cambi |= c; });
    int aperture = 0;
    const std::string descrizione = s.calcolo.DescrizioneSistema;
    ASSERT_FALSE(descrizione.empty());
    const bool stampato =
        StampaCedolineRidotto(s, p, v, 5, 3, "Rid5", [&](const SistemaDaStampare& d) {
          ++aperture;
          EXPECT_EQ(d.pronostico, scelto);
          EXPECT_EQ(d.nome, "Rid5");
          EXPECT_EQ(d.quote, 3);
          EXPECT_EQ(d.differenza, DifferenzaDaGaranzia(3));
          EXPECT_EQ(d.descrizione, descrizione);
          EXPECT_EQ(s.pronostico.StatoNumeri, principale);
          EXPECT_EQ(e.NomeSistema, "mio");
          EXPECT_EQ(s.stampa.QuoteSistema, 1);
          EXPECT_EQ(s.sviluppo.DifferenzaColonne, 1);
          EXPECT_EQ(s.colonne.ColonneInMemoria, colonne);
          EXPECT_FALSE(t.Leggi("giocate/cedolina.txt").empty());
          return stampa;  // the job went through or not
        });
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(stampato, stampa);
    EXPECT_EQ(s.pronostico.StatoNumeri, principale);
    EXPECT_EQ(p, scelto);
    EXPECT_EQ(e.NomeSistema, "mio");
    EXPECT_EQ(s.stampa.QuoteSistema, 1);
    EXPECT_EQ(s.sviluppo.DifferenzaColonne, 1);
    EXPECT_EQ(s.colonne.ColonneInMemoria, 0);
    EXPECT_EQ(std::filesystem::exists(s.dati.Percorso("giocate/c77.cna")), stampa);
    EXPECT_EQ(cambi & (CambioColonne | CambioComandi), CambioColonne | CambioComandi);
  }
}

// The print hand-off with a fault at each file step in turn: a receipt hand-off that is not
// written opens no print (its receipt would be another system's), a register that is not written
// after a print is told; either way the current system's values come back.
TEST(RidottiImmediati, StampaDelleCedolineAOgniPassoGuasto) {
  const VoceRidottoImmediato v = Voce("R6N10F0G36V01     30  ");
  test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    SCOPED_TRACE(guasto);
    Consegna k;
    Stato& s = k.t.s;
    s.opzioni.NumeroConcorso = 77;
    ASSERT_TRUE(CaricaRidottoScelto(s, k.p, v));
    s.dati.UsaStrato(strato);
    int aperture = 0;
    const bool stampato = StampaCedolineRidotto(s, k.p, v, 5, 3, "Rid5", [&](const auto&) {
      ++aperture;
      return true;
    });
    s.dati.UsaStrato(StratoDisco());
    EXPECT_EQ(s.pronostico.StatoNumeri, k.principale);
    EXPECT_EQ(s.esecuzione.NomeSistema, "mio");
    EXPECT_EQ(s.colonne.ColonneInMemoria, 0);
    const bool registrato = std::filesystem::exists(s.dati.Percorso("giocate/c77.cna"));
    if (registrato) {
      // The fault, if any, came after the register: nothing went missing.
      EXPECT_TRUE(stampato);
      EXPECT_EQ(aperture, 1);
      EXPECT_TRUE(k.t.avvisi.mostrati.empty());
      return;
    }
    EXPECT_TRUE(strato.Guastato());
    EXPECT_EQ(k.t.avvisi.mostrati.size(), 1u);  // a play printed or not, never silently lost
    if (aperture == 0) {
      EXPECT_FALSE(stampato);
    }
  });
}

// The analysis hand-off: the window is handed the window's forecast and the name with the loaded
// columns, the current forecast, fixed count and name untouched; the current counts come back,
// also when the system does not load (the window is then not opened).
TEST(RidottiImmediati, AnalisiDelRidottoConsegnataEResa) {
  for (const bool carica : {true, false}) {
    SCOPED_TRACE(carica);
    Consegna k;
    auto& t = k.t;  // named, not bound: clang 14's lambdas cannot capture a binding
    const PronosticoRidotto &principale = k.principale, &scelto = k.scelto;
    PronosticoRidotto& p = k.p;
    Stato& s = t.s;
    s.colonne.ColonneCondizionate = 11;
    s.colonne.ColonneRidotte = 12;
    // An entry that no table answers does not load.
    const VoceRidottoImmediato v =
        Voce(carica ? "R6N10F0G36V01     30  " : "R6N10F0G36V99     30  ");
    int aperture = 0;
    const std::int32_t fisse = s.pronostico.NumeroFisse;
    AnalizzaRidotto(s, p, v, "Rid5", [&](const SistemaDaStampare& d) {
      ++aperture;
      EXPECT_EQ(d.pronostico, scelto);
      EXPECT_EQ(d.nome, "Rid5");
      EXPECT_EQ(s.pronostico.StatoNumeri, principale);
      EXPECT_EQ(s.esecuzione.NomeSistema, "mio");
      EXPECT_EQ(s.pronostico.NumeroFisse, fisse);
      EXPECT_GT(s.colonne.ColonneInMemoria, 0);
    });
    EXPECT_EQ(aperture, carica ? 1 : 0);
    EXPECT_EQ(s.pronostico.StatoNumeri, principale);
    EXPECT_EQ(p, scelto);
    EXPECT_EQ(s.esecuzione.NomeSistema, "mio");
    EXPECT_EQ(s.colonne.ColonneCondizionate, 11);
    EXPECT_EQ(s.colonne.ColonneRidotte, 12);
    EXPECT_EQ(s.colonne.ColonneInMemoria, 0);
  }
}

}  // namespace
}  // namespace zef
