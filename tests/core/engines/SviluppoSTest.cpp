/*
 * Runs whole developments on a throwaway state and compares the outcome with sets built by brute
 * force. A test sets up a StatoSviluppo (capacity, played and fixed numbers, conditions), launches
 * AvviaSviluppo or SviluppoS with an AvanzamentoDiProva, then reads counters, labels, notices and
 * the overflow file. The progress object's yield callback is the way in during a run: from it
 * tests press stop, throw, or start a second operation. Three outcomes recur: a complete system, a
 * refused operation that changes nothing, or a cancelled run that leaves no columns, neither in
 * the matrix nor on disk. The last tests check the progress and end displays alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/StratoGuasto.h"
#include "core/development/AvviaSviluppo.h"
#include "core/development/CicloRicalcolo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/SviluppoS.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ColonneSistema.h"
#include "core/systems/FileColonne.h"
#include "core/systems/SistemaCorrente.h"

namespace zef::test {
namespace {

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

// Every combination of the numbers in lexicographic order.
std::vector<Colonna6> Integrale(const std::vector<int>& numeri) {
  // The result follows the order of the input, so it is lexicographic when the numbers come in
  // ascending. Fewer than six numbers give an empty list; ten give C(10,6) = 210 columns.
  std::vector<Colonna6> v;
  const int n = static_cast<int>(numeri.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e)
            for (int f = e + 1; f < n; ++f)
              v.push_back(C(numeri[a], numeri[b], numeri[c], numeri[d], numeri[e], numeri[f]));
  return v;
}

// 0 for no file at all: a fault at its opening leaves none.
std::uintmax_t Dimensione(const StatoSviluppo& t) {
  // The overload with an error code does not throw on a missing file. Zero therefore covers both
  // an empty file and none, which is all the tests need to tell that no columns were left on disk.
  std::error_code ec;
  const auto n = std::filesystem::file_size(t.s.dati.Percorso(kFileColonneEccedenti), ec);
  return ec ? 0 : n;
}

// The largest forecast: C(48,6) = 12,271,512 columns. With the initial capacity every one of them
// stays in the matrix, so the counters for admitted, in memory, total and examined agree and the
// overflow file has no content.
TEST(SviluppoS, TuttiIQuarantottoNumeriSenzaCondizioni) {
  StatoSviluppo t(DepositoColonne::kCapacitaIniziale);
  t.Gioca(48);
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av, true);
  const auto& d = t.s.colonne;
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(d.ColonneCondizionate, 12271512);
  EXPECT_EQ(d.ColonneInMemoria, 12271512);
  EXPECT_EQ(d.ColonneTotali, 12271512);
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 12271512);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  12271512");
  EXPECT_EQ(t.s.schermo.Labba[4], " 12271512");
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Sistema Integrale");
  // Rows are numbered from 1, so the last row is ColonneInMemoria itself, not one less. Checking
  // the two ends shows that the order is lexicographic from 1-6 to 43-48.
  const uint8_t* prima = d.Riga(1);
  const uint8_t* ultima = d.Riga(d.ColonneInMemoria);
  EXPECT_EQ(C(prima[0], prima[1], prima[2], prima[3], prima[4], prima[5]), C(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(C(ultima[0], ultima[1], ultima[2], ultima[3], ultima[4], ultima[5]),
            C(43, 44, 45, 46, 47, 48));
  EXPECT_EQ(Dimensione(t), 0u);
  // One progress step every 500,000 columns, each one yields.
  EXPECT_EQ(av.passi.size(), 24u);
  // The step falls on the 500,000th column, when the value passed is 499,999. There are 24 steps
  // because 24 x 500,000 = 12,000,000 and the 271,512 columns left over do not reach another.
  EXPECT_EQ(av.passi.front(), 499999);
  // The forecast window's bar is full at the end.
  EXPECT_DOUBLE_EQ(t.s.calcolo.ContatoreAvanzamento, 4290);
  EXPECT_FALSE(t.s.calcolo.BarraPronosticoVisibile);
  EXPECT_TRUE(t.s.calcolo.MenuSistemaAbilitati);
}

// The fixed numbers 3 and 7 are among the ten played, so four places are left for eight numbers:
// C(8,4) = 70 columns. All 210 combinations still count as examined, and the 210 - 70 = 140
// rejected ones appear in Labba[5].
TEST(SviluppoS, DieciNumeriConDueFisse) {
  StatoSviluppo t;
  t.Gioca(10);
  t.Fissa({3, 7});
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  const auto colonne = t.Colonne();
  ASSERT_EQ(colonne.size(), 70u);
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 70);
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 210);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  70");
  EXPECT_EQ(t.s.schermo.Labba[5], " 140");
  std::vector<Colonna6> attese;
  for (const Colonna6& c : Integrale({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
    if (std::count(c.begin(), c.end(), 3) && std::count(c.begin(), c.end(), 7)) attese.push_back(c);
  EXPECT_EQ(colonne, attese);
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Sistema Condizionato");
}

TEST(SviluppoS, SeiNumeriUnaColonna) {
  StatoSviluppo t;
  t.Gioca({5, 9, 17, 22, 30, 48});
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(t.Colonne(), std::vector<Colonna6>{C(5, 9, 17, 22, 30, 48)});
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 1);
}

// The numbers are played out of order on purpose: the columns must come out ascending all the
// same. Of the 210 columns 50 stay in the matrix and 160 go to the file, and Colonne must join the
// two parts without a gap or a repeat.
TEST(SviluppoS, OltreLaCapacitaIlFileEccedenti) {
  StatoSviluppo t(50);
  t.Gioca({3, 7, 12, 25, 33, 48, 1, 2, 4, 5});
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 50);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 210);
  // Starts as true so that the check below also fails if the reading never sets the flag.
  bool errore = true;
  EXPECT_EQ(t.Colonne(&errore), Integrale({1, 2, 3, 4, 5, 7, 12, 25, 33, 48}));
  EXPECT_FALSE(errore);
  // The columns beyond the 50th, one line each: the sign blank, the digits, a blank; CR LF.
  const auto tutte = Integrale({1, 2, 3, 4, 5, 7, 12, 25, 33, 48});
  std::string atteso;
  // Index 50 is the 51st column, the first one that does not fit in the matrix. Each number
  // carries a blank on both sides, so two blanks stand between neighbours.
  for (size_t i = 50; i < tutte.size(); ++i) {
    for (uint8_t n : tutte[i]) atteso += " " + std::to_string(n) + " ";
    atteso += "\r\n";
  }
  EXPECT_EQ(t.Leggi(kFileColonneEccedenti), atteso);
}

// A data folder that refuses writes: a run that fits the matrix develops in memory; one that
// needs the overflow file says that the folder is read-only, not an unforeseen error.
TEST(SviluppoS, CartellaDiSolaLettura) {
  class SolaLettura : public StratoFile {
   public:
    // The opening hands back a writer that already holds EACCES and refuses every write, instead
    // of a null pointer. The run has to find the cause in the writer's error to choose the
    // read-only notice over the generic one.
    std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path&,
                                                 bool) const override {
      class Rifiutata : public ScritturaSicura {
       public:
        Rifiutata() { errore_ = EACCES; }
        bool Scrivi(std::string_view) override { return false; }
        bool Conferma() override { return false; }
      };
      return std::make_unique<Rifiutata>();
    }
  };
  const SolaLettura strato;
  struct Caso {
    int capacita;
    std::int64_t colonne;
  };
  // Ten numbers give 210 columns: a capacity of 300 holds them all, one of 50 needs the file. In
  // the second case the expected total is 0, not 50, because the part that did fit is not kept as
  // a system.
  for (const Caso& k : {Caso{300, 210}, Caso{50, 0}}) {
    SCOPED_TRACE(k.capacita);
    StatoSviluppo t(k.capacita);
    t.s.dati.UsaStrato(strato);
    t.Gioca(10);
    AvanzamentoDiProva av;
    AvviaSviluppo(t.s, av);
    EXPECT_EQ(t.s.colonne.ColonneTotali, k.colonne);
    if (k.colonne > 0) {
      EXPECT_TRUE(t.avvisi.mostrati.empty());
      EXPECT_EQ(t.Colonne(), Integrale({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
      continue;
    }
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].righe[0], "La cartella dei dati e di sola lettura:");
    EXPECT_EQ(t.avvisi.mostrati[0].righe[1], t.s.dati.Percorso("kvz").string());
  }
}

// The close of a large file runs on a thread of its own while this one yields: a yield that
// throws waits for the close to end and passes the throw on.
TEST(SviluppoS, CessioneCheLanciaDuranteLaChiusura) {
  AvanzamentoDiProva av;
  av.allaCessione = [](int) { throw std::runtime_error("cessione"); };
  // Written by the closing thread and read by this one, hence atomic. It is set after a 60 ms
  // sleep, well after the first yield has thrown.
  std::atomic<bool> chiuso{false};
  EXPECT_THROW(CedendoFinche(av,
                             [&] {
                               std::this_thread::sleep_for(std::chrono::milliseconds(60));
                               chiuso = true;
                               return true;
                             }),
               std::runtime_error);
  EXPECT_EQ(av.cessioni, 1);
  // True here proves that the throw waited for the work to end. Had it gone through at once, the
  // closing thread would still be using local variables of a test that was already unwinding.
  EXPECT_TRUE(chiuso);
}

TEST(DepositoColonne, RigaDelFileEccedenti) {
  // With a capacity of 0 even the first column goes to the file. The file must be opened before
  // the column is stored, and closed before it is read back, since the line may still be in the
  // buffer.
  StatoSviluppo t(0);
  const uint8_t col[6] = {3, 7, 12, 25, 33, 48};
  ASSERT_TRUE(t.s.colonne.ApriEccedenti(t.s.dati.Percorso(kFileColonneEccedenti), StratoDisco()));
  EXPECT_TRUE(t.s.colonne.Memorizza(col));
  EXPECT_TRUE(t.s.colonne.ChiudiEccedenti());
  EXPECT_EQ(t.Leggi(kFileColonneEccedenti), " 3  7  12  25  33  48 \r\n");
}

// With 1,000 rows of capacity the run is already writing to the overflow file when it is stopped,
// so the cancellation has to clear both the matrix counters and the file.
TEST(SviluppoS, FermatoAMetaNonLasciaSistema) {
  StatoSviluppo t(1000);
  t.Gioca(30);  // 593,775 columns: one progress step
  AvanzamentoDiProva av;
  bool bloccatiDurante = false;
  av.allaCessione = [&](int n) {
    // Evaluated at each yield, so the value checked after the run is that of the last one. It has
    // to be read here because the run undoes all these marks before it returns.
    bloccatiDurante = t.s.calcolo.MenuBloccati && t.s.calcolo.BarraStrumentiBloccata &&
                      t.s.calcolo.PulsanteStopVisibile && t.s.esecuzione.SviluppoInCorso == 1;
    if (n == 2) t.s.esecuzione.CalcoloAnnullato = 1;  // the stop button, at the first progress step
  };
  AvviaSviluppo(t.s, av, true);
  EXPECT_TRUE(bloccatiDurante);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 0);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
  EXPECT_FALSE(t.s.esecuzione.ColonneCaricate);
  EXPECT_EQ(Dimensione(t), 0u);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
  for (int i : {2, 3, 4, 5}) EXPECT_EQ(t.s.schermo.Labba[i], "0") << i;
  EXPECT_TRUE(t.Colonne().empty());
  // The interface is given back; the system menus stay off.
  EXPECT_FALSE(t.s.calcolo.MenuBloccati);
  EXPECT_FALSE(t.s.calcolo.BarraStrumentiBloccata);
  EXPECT_FALSE(t.s.calcolo.PulsanteStopVisibile);
  EXPECT_FALSE(t.s.calcolo.MenuSistemaAbilitati);
  EXPECT_EQ(t.s.esecuzione.SviluppoInCorso, 0);
  // Cancelling zeroes the counters but keeps the matrix allocated at its size, ready for the next
  // run.
  EXPECT_EQ(t.s.colonne.RigheAllocate(), 1000);
}

// A fault other than memory run out passes on to the caller, but the run is over all the same:
// not marked as running (which would refuse every later run), the interface given back, and the
// system cut short not offered. The next run develops.
TEST(SviluppoS, UnLancioNonLasciaLoSviluppoInCorso) {
  // Thirty numbers give 593,775 columns, enough for one progress step, which is the second yield;
  // the throw therefore comes in the middle of the enumeration and not at its start.
  StatoSviluppo t(1000);
  t.Gioca(30);
  AvanzamentoDiProva av;
  av.allaCessione = [](int n) {
    if (n == 2) throw std::runtime_error("guasto");
  };
  EXPECT_THROW(AvviaSviluppo(t.s, av, true), std::runtime_error);
  EXPECT_EQ(t.s.esecuzione.SviluppoInCorso, 0);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_FALSE(t.s.calcolo.MenuBloccati);
  EXPECT_FALSE(t.s.calcolo.PulsantiPronosticoBloccati);
  EXPECT_FALSE(t.s.calcolo.BarraStrumentiBloccata);
  EXPECT_FALSE(t.s.calcolo.PulsanteStopVisibile);
  EXPECT_FALSE(t.s.calcolo.MenuSistemaAbilitati);

  // The second run uses the same state, to show that nothing of the broken one remains: it has to
  // bring CalcoloAnnullato back from 1 to 0 and offer the system menus again. Its progress object
  // has no callback, so nothing throws.
  AvanzamentoDiProva ancora;
  AvviaSviluppo(t.s, ancora, true);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 593'775);
  EXPECT_TRUE(t.s.calcolo.MenuSistemaAbilitati);
  EXPECT_EQ(t.s.esecuzione.SviluppoInCorso, 0);
}

TEST(SviluppoS, DiscoPienoDuranteLaScrittura) {
  StatoSviluppo t(10);
  t.Gioca(10);
  // Ten columns fit in the matrix and the other 200 would take at least 20 bytes a line, about
  // 4,000 in all. A limit of 100 bytes is thus hit after a few lines, with a partial file that
  // must then be emptied.
  t.s.colonne.LimiteByteEccedenti = 100;
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  const Avviso& a = t.avvisi.mostrati[0];
  EXPECT_EQ(a.codice, 113);
  EXPECT_EQ(a.titolo, "Disco pieno:");
  EXPECT_EQ(a.righe[2], "Spazio sul disco esaurito elaborazione interrotta");
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.s.esecuzione.ChiusuraRichiesta, 200);
  EXPECT_EQ(Dimensione(t), 0u);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
  EXPECT_FALSE(t.s.esecuzione.ColonneCaricate);
}

// A run past the capacity with a fault at each step of the overflow file in turn (its opening,
// each line, its close): every column, or the notice and none.
TEST(SviluppoS, OgniPassoGuastoDelFileEccedenti) {
  const auto tutte = Integrale({1, 2, 3, 4, 5, 7, 12, 25, 33, 48});
  // The body is run again with the fault moved to another step, up to a run that meets none. The
  // lambda returns void, as the ASSERT macros require, and a return or a failed ASSERT in it ends
  // that pass alone.
  const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    StatoSviluppo t(50);
    t.Gioca({3, 7, 12, 25, 33, 48, 1, 2, 4, 5});
    t.s.dati.UsaStrato(strato);
    AvanzamentoDiProva av;
    AvviaSviluppo(t.s, av);
    // The disk layer is put back before the checks, so that reading the columns cannot run into
    // the injected fault.
    t.s.dati.UsaStrato(StratoDisco());
    if (t.avvisi.mostrati.empty()) {
      // A run without a notice must be one where no fault occurred. This catches a failed write
      // that the run would otherwise pass over in silence, leaving an incomplete file.
      EXPECT_FALSE(strato.Guastato()) << guasto;
      bool errore = true;
      EXPECT_EQ(t.Colonne(&errore), tutte) << guasto;
      EXPECT_FALSE(errore) << guasto;
      return;
    }
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << guasto;
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Disco pieno:") << guasto;
    EXPECT_EQ(t.s.colonne.ColonneTotali, 0) << guasto;
    EXPECT_EQ(Dimensione(t), 0u) << guasto;
  });
  // 210 - 50 = 160 lines go to the file, and its opening and close add further steps, so the count
  // must be above 160.
  EXPECT_GT(passi, 160);  // a write per line beyond the matrix
}

TEST(SviluppoS, DiscoPienoAllaChiusuraDelFile) {
  // The lines stay in the buffer until the file is closed: the close must be checked too.
  StatoSviluppo t(10);
  t.Gioca(10);
  const auto file = t.s.dati.Percorso(kFileColonneEccedenti);
  // A symbolic link cannot be created over an existing path, so a file already there goes first;
  // removing an absent one is no error. Writes that reach /dev/full fail as on a full disk.
  std::filesystem::remove(file);
  std::error_code ec;
  std::filesystem::create_symlink("/dev/full", file, ec);
  if (ec) GTEST_SKIP() << "no /dev/full";
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Disco pieno:");
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
}

TEST(SviluppoS, ErroreImprevistoSenzaCartella) {
  StatoSviluppo t;
  t.Gioca(8);
  std::filesystem::remove_all(t.s.dati.Percorso("kvz"));
  // A plain file takes the folder's name, so no path beneath it can be opened or created. This has
  // to end in the generic error notice and not in the read-only one.
  t.Scrivi("kvz", "non una cartella");
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  const Avviso& a = t.avvisi.mostrati[0];
  EXPECT_EQ(a.titolo, "Errore:");
  EXPECT_EQ(a.righe[0], "Errore  imprevisto  N° =  76");
  EXPECT_EQ(a.righe[2], "con il numero dell'errore e Il nome");
  EXPECT_EQ(a.righe[3], "della finestra dove si e verificato grazie.");
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
}

TEST(AvviaSviluppo, ConCinqueNumeriNonFaNulla) {
  StatoSviluppo t;
  t.Gioca(5);
  // These three values are markers that a started run would be expected to change. Five numbers
  // cannot fill a column of six, so the call must return before touching them and without a single
  // yield.
  t.s.schermo.Labba[5] = "x";
  t.s.esecuzione.FinestraChiamante = 6;
  t.s.esecuzione.CondizioniModificate = 1;
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av, true);
  EXPECT_EQ(t.s.schermo.Labba[5], "x");
  EXPECT_EQ(t.s.esecuzione.FinestraChiamante, 6);
  EXPECT_EQ(t.s.esecuzione.CondizioniModificate, 1);
  EXPECT_EQ(av.cessioni, 0);
  EXPECT_DOUBLE_EQ(t.s.calcolo.LarghezzaBarraCalcolo, 1900);
}

TEST(AvviaSviluppo, ILimitiDeiQuadriRestanoQuelliDellUtente) {
  StatoSviluppo t;
  t.Gioca(8);
  // The pair of limits must read the same after the run: any adjustment the calculation needs must
  // not be written back into the user's fields.
  t.s.condizioni.QuadroAndOrColonneMax[3] = 0;
  t.s.condizioni.QuadroAndOrPuntiMax[3] = 10000;  // typed by the user
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(t.s.condizioni.QuadroAndOrColonneMax[3], 0);
  EXPECT_EQ(t.s.condizioni.QuadroAndOrPuntiMax[3], 10000);
}

TEST(AvviaSviluppo, SenzaBloccaIMenuRestanoAttivi) {
  StatoSviluppo t;
  t.Gioca(8);
  t.s.opzioni.AvvisoFineCalcolo = 1;
  t.s.esecuzione.CondizioniModificate = 1;
  t.s.calcolo.EtichettaModificheVisibile = true;
  AvanzamentoDiProva av;
  // Each flag starts with the opposite of the value expected, so the test also fails if the run
  // never yields and the callback is never called.
  bool menuDurante = true, barraDurante = false;
  av.allaCessione = [&](int) {
    menuDurante = t.s.calcolo.MenuBloccati;
    barraDurante = t.s.calcolo.BarraStrumentiBloccata;
  };
  AvviaSviluppo(t.s, av);
  EXPECT_FALSE(menuDurante);
  EXPECT_TRUE(barraDurante);
  EXPECT_EQ(t.s.esecuzione.CondizioniModificate, 0);
  EXPECT_FALSE(t.s.calcolo.EtichettaModificheVisibile);
  EXPECT_EQ(av.suoni, 1);
  EXPECT_TRUE(t.s.calcolo.Frame1Abilitato);
}

TEST(AvviaSviluppo, UnSecondoAvvioDuranteLaCorsaERifiutato) {
  StatoSviluppo t;
  t.Gioca(30);
  AvanzamentoDiProva av;
  int interni = 0;
  av.allaCessione = [&](int n) {
    if (n != 2) return;
    // Counts the entries into the nested part. Without the check on it after the run, the test
    // would pass even if the second yield never came and nothing had been tried.
    ++interni;
    // The nested start gets its own progress object, so its yields could not enter this callback
    // again.
    AvanzamentoDiProva altro;
    AvviaSviluppo(t.s, altro);  // e.g. an immediate recalculation fired during the yield
  };
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(interni, 1);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 593775);
  EXPECT_EQ(t.Colonne().size(), 593775u);
}

// Load, save and reset called from the run's yield are refused and leave the run to finish whole.
TEST(AvviaSviluppo, CaricaSalvaEAzzeraDuranteLaCorsaRifiutati) {
  StatoSviluppo t;
  t.Gioca(30);
  // With a name set and column saving on, a save that was let through would have a file to write.
  // The checks at the end look for that file, and for the one under the name "altro".
  t.s.esecuzione.NomeSistema = "prova";
  t.s.opzioni.SalvaColonne = 1;
  AvanzamentoDiProva av;
  int interni = 0;
  av.allaCessione = [&](int n) {
    if (n != 2) return;
    ++interni;
    AvanzamentoDiProva altro;
    EXPECT_FALSE(AzzeraSistema(t.s));
    EXPECT_FALSE(AzzeraPronostico(t.s));
    EXPECT_FALSE(SalvaSistema(t.s, altro));
    EXPECT_FALSE(LeggiSistema(t.s, altro));
    EXPECT_EQ(SalvaColonneSistema(t.s, altro), EsitoColonne::Annullato);
    EXPECT_EQ(CaricaColonneSistema(t.s, altro, 0), EsitoColonne::Annullato);
    EXPECT_FALSE(SalvaSistemaColNome(t.s, "altro", altro));
  };
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(interni, 1);
  EXPECT_EQ(t.s.colonne.ColonneTotali, 593775);
  EXPECT_EQ(t.Colonne().size(), 593775u);
  EXPECT_FALSE(std::filesystem::exists(t.s.dati.Percorso("kvz/prova.sse")));
  EXPECT_FALSE(std::filesystem::exists(t.s.dati.Percorso("kvz/altro.sse")));
}

// The other way round: a development (or an immediate recalculation) asked from a columns save's
// yield is refused, and the save writes the columns it started with.
TEST(AvviaSviluppo, SviluppoDuranteIlSalvataggioRifiutato) {
  StatoSviluppo t;
  t.Gioca(30);
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_EQ(t.s.colonne.ColonneTotali, 593775);
  // Developed now, 7 numbers would give 7 columns.
  for (int k = 8; k <= 30; ++k) t.s.pronostico.StatoNumeri[k] = 0;
  t.s.esecuzione.NomeSistema = "prova";
  t.s.opzioni.SalvaColonne = 1;
  // Turns immediate recalculation on, so that CicloRicalcolo has a reason to develop and its
  // refusal is put to the test along with that of AvviaSviluppo.
  t.s.opzioni.CalcoloImmediato = 1;
  int interni = 0;
  AvanzamentoDiProva salva;
  salva.allaCessione = [&](int n) {
    if (n != 2) return;
    ++interni;
    AvanzamentoDiProva altro;
    AvviaSviluppo(t.s, altro);
    CicloRicalcolo(t.s, altro);
    // A save does not mark itself as a development: this flag is 0 even while it is writing. The
    // refusal therefore cannot rest on SviluppoInCorso alone.
    EXPECT_EQ(t.s.esecuzione.SviluppoInCorso, 0);
    EXPECT_EQ(t.s.colonne.ColonneTotali, 593775);
  };
  ASSERT_EQ(SalvaColonneSistema(t.s, salva), EsitoColonne::Fatto);
  EXPECT_EQ(interni, 1);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  LettoreFileColonne l;
  ASSERT_TRUE(l.Apri(t.s.dati.Percorso("kvz/prova.cna"), 48, StratoDisco()));
  Colonna6 c{};
  std::int64_t righe = 0;
  while (l.Prossima(c) == LettoreFileColonne::Esito::Colonna) ++righe;
  // The loop above ends at the first result that is not a column, whether the end of the file or
  // an error, so the count is what shows that the file is whole.
  EXPECT_EQ(righe, 593775);
}

TEST(SviluppoS, SoloCalcoloContaSenzaMemorizzare) {
  StatoSviluppo t;
  t.Gioca(9);
  // With this set the run counts the admitted columns, C(9,6) = 84, but stores none: matrix and
  // file stay empty and the system menus stay off.
  t.s.esecuzione.ComandoInCorso = 1;
  t.s.colonne.ColonneTotali = 77;
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 84);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  // The run clears the total when it starts; the end display leaves it alone.
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
  EXPECT_EQ(Dimensione(t), 0u);
  EXPECT_FALSE(t.s.calcolo.MenuSistemaAbilitati);
}

TEST(SviluppoS, DifferenzaDellUtente) {
  StatoSviluppo t;
  t.Gioca(10);
  // The test sets just the code; the difference of 3 that follows from it shows in the
  // description.
  t.s.sviluppo.CodiceGaranzia = 23;
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Differ. tra Colonne: 3");
  const auto colonne = t.Colonne();
  ASSERT_FALSE(colonne.empty());
  EXPECT_EQ(t.s.colonne.ColonneRidotte, static_cast<int64_t>(colonne.size()));
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 210);
  for (size_t i = 0; i < colonne.size(); ++i)
    for (size_t j = i + 1; j < colonne.size(); ++j) {
      int comuni = 0;
      for (uint8_t a : colonne[i])
        comuni += static_cast<int>(std::count(colonne[j].begin(), colonne[j].end(), a));
      // A difference of 3 means that two kept columns differ in at least three numbers, so they
      // share at most 6 - 3 = 3. Each pair is compared once.
      EXPECT_LE(comuni, 3);
    }
  // The kept columns stand for all 210 admitted ones: the reduction leaves none uncovered.
  EXPECT_EQ(t.s.colonne.ColonneRappresentate, 210);
}

TEST(SviluppoS, CoperturaParzialeTuttoNelFile) {
  StatoSviluppo t(20);
  t.Gioca(8);
  t.s.sviluppo.CoperturaSistema = 80;
  t.s.sviluppo.DifferenzaColonne = 3;
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 20);
  const std::string file = t.Leggi(kFileColonneEccedenti);
  // Eight numbers give C(8,6) = 28 columns. With coverage below 100 the file holds all 28 and not
  // just the 8 beyond the matrix, although 20 of them are in memory too.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 28);
}

// The difference batch fed the sixth numbers of a prefix at once, against one column at a time
// with the kept rows scanned: the same rows in the same order, on one core and on four. The
// batch fills many times, and the rows a reduction keeps cover columns of the prefix in hand.
TEST(SviluppoS, DifferenzaComeColonnaPerColonna) {
  // The number of cores outlives the state of a single run. The destructor puts it back to 0 also
  // when an ASSERT leaves the test early, so later tests do not inherit it.
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  auto sviluppa = [](int differenza, int processori) {
    StatoSviluppo t;
    t.Gioca(18);
    t.s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
    t.s.sviluppo.DifferenzaColonne = differenza;
    ProcessoriSviluppo(processori);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
    return std::pair{t.Colonne(), t.s.colonne.ColonneCondizionate};
  };
  // With a difference of 1 no column is dropped, since two distinct columns always differ in at
  // least one number. This run thus gives the admitted columns in order, the input for the
  // reference below.
  const auto [accettate, condizionate] = sviluppa(1, 1);
  for (const int D : {2, 3}) {
    std::vector<Colonna6> tenute;
    LottoDifferenza lotto(D);
    auto salva = [&](const Colonna6& c) {
      tenute.push_back(c);
      return true;
    };
    auto cedi = [] { return false; };
    for (const Colonna6& c : accettate) {
      // A column close to a row already kept is covered and never enters the batch. The test must
      // come before Aggiungi: tenute holds the rows of past reductions, while columns in the same
      // batch are settled against each other by Riduci.
      if (std::any_of(tenute.begin(), tenute.end(),
                      [&](const Colonna6& k) { return LottoDifferenza::Vicine(k, c, D); }))
        continue;
      lotto.Aggiungi(c);
      if (lotto.Pieno()) lotto.Riduci(true, salva, cedi);
    }
    // Reduces what has gathered since the last full batch; without it those columns would be
    // missing from the reference. The first argument is false here and true while more columns may
    // follow.
    if (!lotto.Vuoto()) lotto.Riduci(false, salva, cedi);
    for (const int processori : {1, 4}) {
      const auto [sistema, viste] = sviluppa(D, processori);
      EXPECT_EQ(viste, condizionate) << D << " " << processori;
      ASSERT_EQ(sistema.size(), tenute.size()) << D << " " << processori;
      // Compares the position of the first difference, so a failure prints one index and not
      // thousands of columns. The ASSERT on the sizes must come first: this form of mismatch reads
      // as many elements of tenute as sistema has.
      EXPECT_EQ(
          std::mismatch(sistema.begin(), sistema.end(), tenute.begin()).first - sistema.begin(),
          std::ssize(sistema))
          << D << " " << processori;
    }
  }
}

TEST(AggiornaAvanzamento, BarraEContatori) {
  StatoSviluppo t;
  auto& ca = t.s.calcolo;
  ca.NumeriGiocati = 20;
  // Half of C(20,6) = 38,760. The bar must therefore be at half its full width of 4,290, that is
  // 2,145; for window 5 the same half gives 1,200. Labba[5] shows the columns rejected so far,
  // 19,380 - 100 = 19,280.
  ca.ColonneEsaminate = 19380;
  t.s.colonne.ColonneCondizionate = 100;
  t.s.esecuzione.FinestraChiamante = 0;
  AggiornaAvanzamento(t.s);
  EXPECT_DOUBLE_EQ(ca.ContatoreAvanzamento, 2145);
  EXPECT_TRUE(ca.TestoSegno.empty());
  EXPECT_EQ(t.s.schermo.Labba[5], " 19280");
  t.s.esecuzione.FinestraChiamante = 5;
  AggiornaAvanzamento(t.s);
  EXPECT_DOUBLE_EQ(ca.ContatoreAvanzamento, 1200);
  EXPECT_EQ(ca.TestoSegno, "Sistema 100");
  // Once there are reduced columns they take the place of the admitted ones in the difference:
  // 19,380 - 40 = 19,340.
  t.s.colonne.ColonneRidotte = 40;
  t.s.esecuzione.FinestraChiamante = 30;  // no bar: the width stays, the counters change
  AggiornaAvanzamento(t.s);
  EXPECT_DOUBLE_EQ(ca.ContatoreAvanzamento, 1200);
  EXPECT_EQ(t.s.schermo.Labba[3], " 40");
  EXPECT_EQ(t.s.schermo.Labba[5], " 19340");
  // With no column examined yet the label must keep its previous text instead of being overwritten
  // with a zero.
  ca.ColonneEsaminate = 0;
  t.s.schermo.Labba[4] = "prima";
  AggiornaAvanzamento(t.s);
  EXPECT_EQ(t.s.schermo.Labba[4], "prima");
}

TEST(MostraFineSviluppo, FattoreDiRiduzione) {
  struct Caso {
    float f;
    const char* testo;
  };
  // The text is always six characters, cut and not rounded: 3.456789 gives "3,45" and two blanks.
  // From 1,000 up there is no decimal comma, so 1234.567 becomes "1234.5", and a factor long
  // enough to need an exponent keeps just the start of its mantissa, "1.2271".
  for (const Caso& k : {Caso{23.1f, "23,10 "}, Caso{2.0f, "2,00  "}, Caso{1000.0f, "1000  "},
                        Caso{12271512.0f, "1.2271"}, Caso{3.456789f, "3,45  "},
                        Caso{12.5f, "12,50 "}, Caso{250.0f, "250,00"}, Caso{1234.567f, "1234.5"}})
    EXPECT_EQ(TestoFattoreRiduzione(k.f), k.testo) << k.f;
  // The counts of the current system leave blank the decimals the factor lacks.
  for (const Caso& k : {Caso{20.0f, "20,   "}, Caso{30.44667f, "30,44 "}, Caso{12.5f, "12,5  "},
                        Caso{3.0f, "3,    "}, Caso{3.456789f, "3,45  "}, Caso{250.0f, "250,  "},
                        Caso{1000.0f, "1000  "}})
    EXPECT_EQ(TestoFattoreRiduzione(k.f, false), k.testo) << k.f;
  Stato s;
  s.colonne.ColonneRidotte = 150;
  s.colonne.ColonneRappresentate = 3000;
  // The factor is the columns represented over the columns kept, 3000 / 150 = 20, written in the
  // label whose index is passed, in the form with blanks for missing decimals.
  MostraConteggiSistema(s, 8);
  EXPECT_EQ(s.schermo.Labba[8], "20,   ");
}

TEST(MostraFineSviluppo, RiduzioneDi924ColonneA40) {
  StatoSviluppo t;
  t.s.colonne.ColonneCondizionate = 924;
  t.s.colonne.ColonneRidotte = 40;
  MostraFineSviluppo(t.s);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  40");
  EXPECT_EQ(t.s.schermo.Labba[9], " 924");
  // 924 / 40 = 23.1. The end of a run uses the form that fills the second decimal with a zero,
  // unlike the counts of the current system, which leave a blank there.
  EXPECT_EQ(t.s.schermo.Labba[8], "23,10 ");
  EXPECT_EQ(t.s.colonne.ColonneTotali, 40);
  EXPECT_TRUE(t.s.esecuzione.ColonneCaricate);
}

}  // namespace
}  // namespace zef::test
