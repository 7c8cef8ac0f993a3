#include <gtest/gtest.h>

#include <algorithm>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/printing/ErroriStampa.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/RegistratorePagine.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/retailer/bank/ImpaginaBanco.h"
#include "core/retailer/bank/SpoglioBanco.h"

namespace zef {

namespace {

RunBanco Singole(int quante) {
  RunBanco r;
  r.genere = GenereBanco::Singole;
  r.tipoTesto = "Singole Schedine";
  for (int i = 0; i < quante; ++i) {
    SistemaBanco s;
    s.costo = 2;
    s.pannelli = {{1, 2, 3, 4, 5, 6 + i}, {10, 20, 30, 40, 45, 47}};
    r.sistemi.push_back(s);
  }
  return r;
}

RunBanco Ridotti(std::initializer_list<int> colonnePerSistema) {
  RunBanco r;
  r.genere = GenereBanco::Ridotti;
  r.garanzia = 4;
  r.tipoTesto = "Ridotto Gar. di 1 '4' con 6 N°";
  for (int n : colonnePerSistema) {
    SistemaBanco s;
    s.numeri = 9;
    for (int x = 1; x <= 9; ++x) s.segni[static_cast<std::size_t>(x)] = 1;
    for (int c = 0; c < n; ++c)
      s.colonne.push_back({1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + c % 4)});
    r.sistemi.push_back(s);
  }
  return r;
}

struct Banco {
  test::StatoDiProva t;
  RegistratorePagine doc;
  ImpaginazioneBanco Impagina(const RunBanco& r, const std::function<bool(std::int32_t)>& f = {}) {
    doc.StartDoc(210, 297);
    SchedineBanco imp;
    imp.data = "18/12/2026";
    imp.ora = "03:00:00";
    imp.quote = 2;
    auto e = ImpaginaBanco(t.s, r, PronosticoBanco{}, imp, doc, f);
    doc.EndDoc();
    return e;
  }
};

}  // namespace

TEST(RegistroBanco, SingleSlipsMakeOneBlockAndOnePageEach) {
  Banco b;
  const auto e = b.Impagina(Singole(3));
  ASSERT_EQ(e.righe.size(), 3u);
  EXPECT_EQ(b.doc.Pages(), 3);
  EXPECT_EQ(e.righe[0].nome, "C2");  // the counter of the draw starts at 1
  EXPECT_EQ(e.righe[0].fisse, "0");
  EXPECT_EQ(e.righe[0].schedine, "1");
  EXPECT_EQ(e.righe[0].colonne, "2");
  const auto f = LeggiFileBlocchi(b.t.s, kFileSchedineGenerate);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->blocchi.size(), 3u);
  const auto& bl = f->blocchi[1];
  ASSERT_EQ(bl.size(), 9u);
  EXPECT_EQ(bl[2], "Singole Schedine");
  EXPECT_EQ(bl[6], " 0  0  0  0  0  3  2  0  0 ");
  EXPECT_EQ(bl[7], " 1  2  3  4  5  7  0 ");
  EXPECT_EQ(b.t.Leggi(kFilePronosticoBanco), "");
  EXPECT_EQ(PagineDellaRiga(GenereBanco::Singole, e.righe, 2).primaSchedina, 2);
}

TEST(RegistroBanco, ReducedSystemsHaveASummaryPageBeforeTheirSlips) {
  Banco b;
  const auto e = b.Impagina(Ridotti({12, 3}));
  ASSERT_EQ(e.righe.size(), 2u);
  EXPECT_EQ(e.righe[0].schedine, "3");
  EXPECT_EQ(e.righe[0].prima, 1);
  EXPECT_EQ(e.righe[0].ultima, 3);
  EXPECT_EQ(e.righe[1].prima, 4);
  EXPECT_EQ(b.doc.Pages(), 1 + 3 + 1 + 1);
  const PagineRiga p = PagineDellaRiga(GenereBanco::Ridotti, e.righe, 2);
  EXPECT_EQ(p.riepilogo, 5);
  EXPECT_EQ(p.primaSchedina, 6);
  EXPECT_EQ(p.ultimaSchedina, 6);
  const auto f = LeggiFileBlocchi(b.t.s, kFileSchedineGenerate);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->blocchi[0].size(), 7u + 12u);
  EXPECT_EQ(f->blocchi[0][7], "1  2  3  4  5  6  ");
  EXPECT_EQ(f->blocchi[0][6], " 9  12  0  4  0  2  2  0  0 ");
  // One forecast line per system.
  const std::string pronostici = b.t.Leggi(kFilePronosticoBanco);
  EXPECT_EQ(std::count(pronostici.begin(), pronostici.end(), '\n'), 2);
  EXPECT_TRUE(LeggiPronosticoSistema(b.t.s, 2));
  EXPECT_FALSE(LeggiPronosticoSistema(b.t.s, 3));
}

TEST(RegistroBanco, AStopLeavesTheSystemBeingDrawnOut) {
  Banco b;
  const auto e = b.Impagina(Ridotti({4, 12}), [](std::int32_t n) { return n == 2; });
  EXPECT_TRUE(e.fermata);
  EXPECT_EQ(e.righe.size(), 1u);
  EXPECT_EQ(LeggiFileBlocchi(b.t.s, kFileSchedineGenerate)->blocchi.size(), 1u);
}

TEST(RegistroBanco, PrintingRegistersOnlyWhatPrinted) {
  Banco b;
  b.Impagina(Singole(3));
  Stato& s = b.t.s;
  s.opzioni.NumeroConcorso = 7;
  EXPECT_EQ(FileConcorso(7), "giocate/c7.cna");
  // A failed print registers nothing, not even the register file.
  EXPECT_EQ(StampaERegistra(s, 3, true, [] { return false; }), EsitoStampaBanco::StampaFallita);
  EXPECT_FALSE(LeggiFileBlocchi(s, FileConcorso(7)));
  EXPECT_EQ(StampaERegistra(s, 3, true, [] { return true; }), EsitoStampaBanco::Registrato);
  EXPECT_EQ(StampaERegistra(s, 3, true, [] { return true; }), EsitoStampaBanco::Registrato);
  EXPECT_EQ(StampaERegistra(s, 1, false, [] { return true; }), EsitoStampaBanco::Stampato);
  EXPECT_EQ(StampaERegistra(s, 4, true, [] { return true; }), EsitoStampaBanco::NessunSistema);
  const auto reg = LeggiFileBlocchi(s, FileConcorso(7));
  ASSERT_TRUE(reg);
  ASSERT_EQ(reg->blocchi.size(), 2u);
  EXPECT_EQ(reg->blocchi[0], *BloccoGenerato(s, 3));
  EXPECT_EQ(b.t.Leggi("giocate/cedolina.txt").substr(0, 5), "***\r\n");
}

// Each step of a print's files fails in turn. A receipt hand-off that is not written prints
// nothing (the receipt would be the system handed off before); a register or counter that is not
// written leaves both as they were and says so, as the counter would otherwise number the next
// plays again. Once nothing fails the system is registered and counted.
TEST(RegistroBanco, OgniPassoGuastoDellaStampaLasciaRegistroEContatore) {
  const int passi = test::FinoASenzaGuasto([](const test::StratoGuasto& g, int guasto) {
    SCOPED_TRACE(guasto);
    Banco b;
    b.Impagina(Singole(3));
    Stato& s = b.t.s;
    s.opzioni.NumeroConcorso = 7;
    ASSERT_EQ(StampaERegistra(s, 3, true, [] { return true; }), EsitoStampaBanco::Registrato);
    const std::string cedolina = b.t.Leggi("giocate/cedolina.txt");
    const std::string registro = b.t.Leggi(FileConcorso(7));
    const std::string contatore = b.t.Leggi(FileNumeroProgressivo(7));
    ASSERT_FALSE(contatore.empty());
    s.stampa.ProgressivoGiocata += 5;
    s.dati.UsaStrato(g);
    bool stampato = false;
    const auto esito = StampaERegistra(s, 2, true, [&] { return stampato = true; });
    s.dati.UsaStrato(StratoDisco());
    // A fault in a step past the point of no return (the kept copies' removal) loses nothing.
    if (!g.Guastato() || esito == EsitoStampaBanco::Registrato) {
      EXPECT_EQ(esito, EsitoStampaBanco::Registrato);
      EXPECT_EQ(LeggiFileBlocchi(s, FileConcorso(7))->blocchi.size(), 2u);
      EXPECT_NE(b.t.Leggi(FileNumeroProgressivo(7)), contatore);
      EXPECT_TRUE(b.t.avvisi.mostrati.empty());
      return;
    }
    test::AlProssimoAvvio(s);
    EXPECT_EQ(b.t.Leggi(FileConcorso(7)), registro);
    EXPECT_EQ(b.t.Leggi(FileNumeroProgressivo(7)), contatore);
    // The generated slips could not be read: there is no system to print.
    if (esito == EsitoStampaBanco::NessunSistema) {
      EXPECT_FALSE(stampato);
      return;
    }
    ASSERT_EQ(b.t.avvisi.mostrati.size(), 1u);
    const std::string titolo = b.t.avvisi.mostrati[0].titolo.value_or("");
    EXPECT_TRUE(titolo == "Disco pieno:" || titolo == "Errore:" || titolo == "Errore di lettura:")
        << titolo;
    EXPECT_EQ(b.t.Leggi(FileConcorso(7)), registro);
    EXPECT_EQ(b.t.Leggi(FileNumeroProgressivo(7)), contatore);
    if (!stampato) {
      EXPECT_EQ(esito, EsitoStampaBanco::StampaFallita);
      EXPECT_EQ(b.t.Leggi("giocate/cedolina.txt"), cedolina);
    } else {
      EXPECT_EQ(esito, EsitoStampaBanco::RegistroNonScritto);
    }
  });
  EXPECT_GT(passi, 0);
}

// An append killed, or cut by a power failure, at any point of its writes leaves the register and
// the counter both as they were or both with the new block; the earlier lines stay byte for byte,
// also those another editor left (LF or CR line ends, a last line left open, a byte that is no
// Windows-1252 character).
TEST(RegistroBanco, UnAccodamentoInterrottoNonToccaLeRighePrecedenti) {
  test::StatoDiProva t(test::StatoDiProva::Forniti::No);
  t.s.stampa.ProgressivoGiocata = 4;
  ASSERT_TRUE(ScriviNumeroProgressivo(t.s, 7));
  t.s.stampa.ProgressivoGiocata = 5;
  const std::string prima =
      "***\r\n 1  2  3  4  5  6 \r\nSingole Schedine\ncitt\xE0 \x81\rN4\r\nriga aperta";
  t.Scrivi(FileConcorso(7), prima);
  const std::vector<std::string> blocco{"***", "7  8  9  10  11  12  "};
  test::UccidiAOgniPunto(t.s, t.s.dati.Percorso("giocate"), {"c7.cna", "c7.txt"},
                         [&](Stato& s) { return AccodaRegistro(s, 7, blocco); });
  ASSERT_TRUE(AccodaRegistro(t.s, 7, blocco));
  EXPECT_EQ(t.Leggi(FileConcorso(7)), prima + "\r\n***\r\n7  8  9  10  11  12  \r\n");
  // One an editor saved as marked UTF-8 stays UTF-8, and reads whole.
  const std::string utf8 = "\xEF\xBB\xBF***\r\ncitt\xC3\xA0\r\n";
  t.Scrivi(FileConcorso(7), utf8);
  ASSERT_TRUE(AccodaRegistro(t.s, 7, {"***", "Citt\xC3\xA0 2"}));
  EXPECT_EQ(t.Leggi(FileConcorso(7)), utf8 + "***\r\nCitt\xC3\xA0 2\r\n");
  ASSERT_EQ(LeggiFileBlocchi(t.s, FileConcorso(7))->blocchi.size(), 2u);
  EXPECT_EQ(LeggiFileBlocchi(t.s, FileConcorso(7))->blocchi[0][1], "citt\xC3\xA0");
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

// The work file cannot be written: a missing "giocate" folder is made again without a notice and
// the next run writes; a disk that refuses the write is told apart.
TEST(RegistroBanco, AMissingPlaysFolderIsMadeAgainSilently) {
  Banco b;
  std::filesystem::remove_all(b.t.s.dati.Percorso("giocate"));
  auto e = b.Impagina(Singole(1));
  EXPECT_FALSE(e.fileScritti);
  EXPECT_EQ(e.erroreFile, kErroreCartellaMancante);
  AvvisoErroreStampa(b.t.s, e.erroreFile);
  EXPECT_TRUE(b.t.avvisi.mostrati.empty());
  EXPECT_TRUE(b.t.avvisi.messaggi.empty());
  EXPECT_TRUE(b.Impagina(Singole(1)).fileScritti);

  test::StratoGuasto guasto(1);
  b.t.s.dati.UsaStrato(guasto);
  e = b.Impagina(Singole(1));
  EXPECT_FALSE(e.fileScritti);
  EXPECT_EQ(e.erroreFile, kErroreScritturaFile);
}

TEST(RegistroBanco, DeletingABlockKeepsTheOthersInOrder) {
  test::StatoDiProva t;
  t.Scrivi("giocate/c5.cna", "intro\r\n***\r\na\r\n***\r\nb\r\n***\r\nc\r\n");
  EXPECT_FALSE(EliminaSistemaConcorso(t.s, 5, 4));
  EXPECT_FALSE(EliminaSistemaConcorso(t.s, 6, 1));
  EXPECT_EQ(t.Leggi("giocate/c5.cna"), "intro\r\n***\r\na\r\n***\r\nb\r\n***\r\nc\r\n");
  EXPECT_TRUE(EliminaSistemaConcorso(t.s, 5, 2));
  EXPECT_EQ(t.Leggi("giocate/c5.cna"), "intro\r\n***\r\na\r\n***\r\nc\r\n");
}

TEST(RegistroBanco, TheWindowForecastKeepsAtMostThreeFixedNumbers) {
  struct Caso {
    std::string file;
    int inGioco, fisse;
  };
  const Caso casi[] = {
      {" 2 \r\n 2 \r\n 2 \r\n 2 \r\n", 0, 0},
      {" 5 \r\n-1 \r\n 1 \r\n 2 \r\n", 2, 1},
      {std::string(40 * 5, ' ').replace(0, 0, ""), 0, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.file << ", " << k.inGioco);
    test::StatoDiProva t;
    t.Scrivi(kFilePronosticoFinestra, k.file);
    PronosticoBanco p{};
    EXPECT_TRUE(LeggiPronosticoFinestra(t.s, p));
    const auto c = ContaPronosticoBanco(p);
    EXPECT_EQ(c.inGioco, k.inGioco);
    EXPECT_EQ(c.fisse, k.fisse);
  }
  test::StatoDiProva t;
  PronosticoBanco p{};
  p[3] = p[17] = 1;
  p[22] = 2;
  ASSERT_TRUE(SalvaPronosticoFinestra(t.s, p));
  PronosticoBanco q{};
  ASSERT_TRUE(LeggiPronosticoFinestra(t.s, q));
  EXPECT_EQ(p, q);
}

TEST(RegistroBanco, TheRegisterPanelCountsAndPricesByKind) {
  test::StatoDiProva t;
  auto blocco = [](const std::string& tipo, const std::string& costo) {
    return "***\r\n 0 \r\n" + tipo + "\r\n" + costo +
           "\r\nd\r\no\r\n 0  0  0  0  0  1  1  0  0 \r\n 1  2  3  4  5  6  0 \r\n";
  };
  t.Scrivi("giocate/c9.cna",
           blocco("Singole Schedine", "2,00") + blocco("Singole Schedine", "3,50") +
               blocco("Ridotto Garanzia 4", "1.050,00") + blocco("Altro", "9,00"));
  const RiepilogoRegistro r = ContaRegistro(t.s, 9);
  EXPECT_EQ(r.sistemi[2], 2);
  EXPECT_EQ(TestoEuro(r.centesimi[2]), "5,50");
  EXPECT_EQ(r.sistemi[3], 1);
  EXPECT_EQ(TestoEuro(r.centesimi[3]), "1050,00");
  EXPECT_EQ(r.sistemi[5], 3);
  EXPECT_EQ(TestoEuro(r.centesimi[5]), "1055,50");
  EXPECT_EQ(TestoEuro(0), "0,00");
  EXPECT_EQ(CentesimiDaCosto("€ 3,00"), 0);
  EXPECT_EQ(ContaRegistro(t.s, 10).sistemi[5], 0);
}

// --- spoglio ---

namespace {

// Brute force: every column of the register scored one by one.
struct Forza {
  std::array<std::int64_t, 7> punti{};
  std::int64_t piu = 0, colonne = 0;
  void Colonna(const std::vector<int>& c, const std::array<std::int32_t, 91>& e, int bonus) {
    int p = 0;
    bool b = false;
    for (int n : c) {
      p += e[static_cast<std::size_t>(n)] == 1;
      b = b || n == bonus;
    }
    ++punti[static_cast<std::size_t>(p)];
    ++colonne;
    if (bonus > 0 && b && p == 5) ++piu;
  }
  void Integrale(std::vector<int> v, const std::array<std::int32_t, 91>& e, int bonus) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    const int n = static_cast<int>(v.size());
    int i[6];
    for (i[0] = 0; i[0] < n; ++i[0])
      for (i[1] = i[0] + 1; i[1] < n; ++i[1])
        for (i[2] = i[1] + 1; i[2] < n; ++i[2])
          for (i[3] = i[2] + 1; i[3] < n; ++i[3])
            for (i[4] = i[3] + 1; i[4] < n; ++i[4])
              for (i[5] = i[4] + 1; i[5] < n; ++i[5]) {
                std::vector<int> c;
                for (int k : i) c.push_back(v[static_cast<std::size_t>(k)]);
                Colonna(c, e, bonus);
              }
  }
};

}  // namespace

TEST(SpoglioBanco, AgreesWithBruteForceOnRandomRegisters) {
  Casuale caso(2026);
  for (int giro = 0; giro < 40; ++giro) {
    std::array<std::int32_t, 91> e{};
    std::vector<int> urna;
    for (int n = 1; n <= 20; ++n) urna.push_back(n);
    for (int k = 0; k < 7; ++k) {
      const auto j = static_cast<std::size_t>(caso.Intero(k, 19));
      std::swap(urna[static_cast<std::size_t>(k)], urna[j]);
    }
    for (int k = 0; k < 6; ++k) e[static_cast<std::size_t>(urna[static_cast<std::size_t>(k)])] = 1;
    const int bonus = giro % 3 == 0 ? 0 : urna[6];
    if (bonus) e[static_cast<std::size_t>(bonus)] = 2;
    std::vector<std::string> righe{"intro"};
    std::vector<Forza> attese;
    for (int sis = 0; sis < 4; ++sis) {
      const int tipo = static_cast<int>(caso.Intero(0, 2));
      righe.insert(righe.end(), {"***", " 0 ",
                                 tipo == 0   ? "Singole Schedine"
                                 : tipo == 1 ? "Integrale"
                                             : "Ridotto Garanzia 4",
                                 "1,00", "d", "o", " 9  3  0  4  0  5  1  0  0 "});
      Forza f;
      const int linee = static_cast<int>(caso.Intero(1, 4));
      for (int l = 0; l < linee; ++l) {
        const int quanti = tipo == 2 ? 6 : static_cast<int>(caso.Intero(6, tipo == 1 ? 12 : 8));
        std::vector<int> v;
        while (static_cast<int>(v.size()) < quanti) {
          const int n = static_cast<int>(caso.Intero(1, 22));
          if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
        }
        std::sort(v.begin(), v.end());
        if (tipo == 2) {
          Colonna6 c{};
          for (std::size_t k = 0; k < 6; ++k) c[k] = static_cast<std::uint8_t>(v[k]);
          righe.push_back(RigaColonnaBanco(c));
        } else {
          righe.push_back(RigaPannelloBanco(v));
        }
        quanti == 6 ? f.Colonna(v, e, bonus) : f.Integrale(v, e, bonus);
      }
      attese.push_back(f);
    }
    const EsitoSpoglioBanco r = SpoglioRegistro(righe, e, bonus);
    ASSERT_TRUE(r.letto);
    ASSERT_EQ(r.righe.size(), attese.size());
    std::array<std::int64_t, 5> totale{};
    for (std::size_t k = 0; k < attese.size(); ++k) {
      EXPECT_EQ(r.righe[k].punti, attese[k].punti) << giro << " " << k;
      EXPECT_EQ(r.righe[k].punti5Piu, attese[k].piu) << giro << " " << k;
      EXPECT_EQ(r.righe[k].combinazioni, attese[k].colonne);
      totale[0] += attese[k].punti[6];
      totale[1] += attese[k].piu;
      totale[2] += attese[k].punti[5];
      totale[3] += attese[k].punti[4];
      totale[4] += attese[k].punti[3];
    }
    EXPECT_EQ(r.totali[5], totale);
  }
}

TEST(SpoglioBanco, LinesAndStops) {
  std::array<std::int32_t, 91> e{};
  for (int n : {1, 2, 3, 4, 5, 9}) e[static_cast<std::size_t>(n)] = 1;
  e[6] = 2;
  const std::vector<std::string> intestazione = {
      "***", " 0 ", "Integrale", "1,00", "d", "o", " 0  0  0  0  0  4  1  0  0 "};
  auto Registro = [&](std::initializer_list<std::string> corpo) {
    std::vector<std::string> r = intestazione;
    r.insert(r.end(), corpo);
    return r;
  };
  // One-digit slip line of 19 characters: fixed fields.
  auto r = SpoglioRegistro(Registro({" 1  2  3  4  5  6  0 "}), e, 6);
  ASSERT_EQ(r.righe.size(), 1u);
  EXPECT_EQ(r.righe[0].punti[5], 1);
  EXPECT_EQ(r.righe[0].punti5Piu, 1);
  EXPECT_EQ(r.righe[0].nome, "N4");
  EXPECT_EQ(r.righe[0].garanziaFisse, "6       0");
  // 8 numbers: 28 combinations, "Numeri" 8.
  r = SpoglioRegistro(Registro({RigaPannelloBanco({10, 11, 12, 13, 14, 15, 16, 17})}), e, 6);
  EXPECT_EQ(r.righe[0].combinazioni, 28);
  EXPECT_EQ(r.righe[0].numeri, 8);
  // A repeated number: 6 distinct, one column.
  r = SpoglioRegistro(Registro({RigaPannelloBanco({10, 11, 12, 13, 14, 15, 15})}), e, 6);
  EXPECT_EQ(r.righe[0].combinazioni, 1);
  // No bonus number: no 5+.
  r = SpoglioRegistro(Registro({" 1  2  3  4  5  6  0 "}), e, 0);
  EXPECT_EQ(r.righe[0].punti5Piu, 0);
  // A number above 90 ends the run.
  r = SpoglioRegistro(Registro({"95 2  3  4  5  6  "}), e, 6);
  EXPECT_FALSE(r.letto);
  // A stop during the third system: two rows, no total.
  std::vector<std::string> tre;
  for (int k = 0; k < 3; ++k) {
    tre.insert(tre.end(), intestazione.begin(), intestazione.end());
    tre.push_back(" 1  2  3  4  5  6  0 ");
  }
  int linee = 0;
  r = SpoglioRegistro(tre, e, 6, [&] { return ++linee == 3; });
  EXPECT_TRUE(r.fermato);
  EXPECT_EQ(r.righe.size(), 2u);
  EXPECT_EQ(r.totali[1][2], 2);
  EXPECT_EQ(r.totali[5][2], 0);
  // An unknown kind is listed by its text and adds to no group.
  r = SpoglioRegistro({"***", "", "Altro", "", "", "", "", " 1  2  3  4  5  6  0 "}, e, 6);
  EXPECT_EQ(r.righe[0].etichetta, "Altro");
  EXPECT_EQ(r.totali[5][2], 0);
}

}  // namespace zef
