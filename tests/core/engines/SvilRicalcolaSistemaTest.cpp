// The re-elaboration of a saved system through the launcher: the columns that pass, in file order,
// the three ways of storing them, the end display, a stop, and columns files that cannot be used.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/conditions/core/ContaCondizioni.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/SwiluppoRid.h"
#include "core/systems/FileColonne.h"

namespace zef::test {
namespace {

// The system "prova" saved with these columns and opened for re-elaboration.
void Salvato(StatoSviluppo& t, const std::vector<Colonna6>& colonne) {
  ASSERT_TRUE(ScriviFileColonne(t.s.dati.Strato(), t.s.dati.Percorso("kvz/prova.cna"), colonne));
  t.s.esecuzione.NomeSistema = "prova";
  t.s.sistemi.ColonneDaRielaborare = static_cast<int64_t>(colonne.size());
  t.s.sviluppo.ModoRielaborazione = 1;
}

void Rielabora(StatoSviluppo& t, AvanzamentoDiProva& av) { AvviaSviluppo(t.s, av); }
void Rielabora(StatoSviluppo& t) {
  AvanzamentoDiProva av;
  Rielabora(t, av);
}

TEST(SvilRicalcolaSistema, SenzaCondizioniOgniColonnaInOrdine) {
  StatoSviluppo t(50);
  t.Gioca(9);
  std::vector<Colonna6> colonne = Integrale(9);
  std::reverse(colonne.begin(), colonne.end());
  // A column of numbers outside the forecast is judged like any other.
  colonne.push_back(Col(20, 21, 22, 23, 24, 25));
  Salvato(t, colonne);
  Rielabora(t);
  const auto& d = t.s.colonne;
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(t.Colonne(), colonne);
  EXPECT_EQ(d.ColonneInMemoria, 50);
  EXPECT_EQ(d.ColonneCondizionate, 85);
  EXPECT_EQ(d.ColonneTotali, 85);
  EXPECT_EQ(d.ColonneRidotte, 0);
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Sistema Rielaborato");
  EXPECT_EQ(t.s.schermo.Labba[7], " 6");
  EXPECT_EQ(t.s.schermo.Labba[4], " 85");
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  85");
  EXPECT_TRUE(t.s.esecuzione.ColonneCaricate);
  EXPECT_TRUE(t.s.esecuzione.ColonneNonSalvate);
  EXPECT_EQ(t.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_FALSE(t.s.calcolo.BarraPronosticoVisibile);
}

TEST(SvilRicalcolaSistema, CondizioniSceltaEPiuColonneDellIntestazione) {
  StatoSviluppo t;
  t.Gioca(10);
  // "Consec. pronostico 2" (forecast neighbours) at 0 only, and "Segni Pari" 3.
  t.s.condizioni.CondizioneAttiva[50] = 1;
  t.s.condizioni.ValoriCondizione[50][0] = 1;
  t.s.condizioni.CondizioneAttiva[1] = 1;
  t.s.condizioni.ValoriCondizione[1][3] = 1;
  const std::vector<Colonna6> colonne = {Col(1, 3, 5, 7, 9, 10), Col(20, 21, 22, 23, 24, 25),
                                         Col(1, 3, 5, 7, 8, 10), Col(2, 4, 6, 8, 10, 11)};
  Salvato(t, colonne);
  t.s.sistemi.ColonneDaRielaborare = 2;  // a longer file is read to its end
  Rielabora(t);
  EXPECT_EQ(t.Colonne(), (std::vector<Colonna6>{Col(20, 21, 22, 23, 24, 25)}));
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 1);
}

// Where the checks of a re-elaboration are the development's: every active odd/even pattern with
// marks is judged, whatever its row, and a sum of delays beyond the table is a value not allowed,
// not a failure of the run.
TEST(SvilRicalcolaSistema, ControlliDelloSviluppo) {
  StatoSviluppo t;
  t.Gioca(12);
  auto& imp = t.s.condizioni;
  imp.CondizioneAttiva[53] = 1;  // pattern 3 only: all six positions even
  imp.SchemiPariDispari[3] = {2, 1, 1, 1, 1, 1, 1};
  for (int v = 0; v <= 5; ++v) imp.ValoriCondizione[53][v] = 1;
  imp.CondizioneAttiva[114] = 1;  // "Somma Ritardi": every sum in the table allowed
  for (int v = 0; v <= 280; ++v) imp.ValoriSomme[4][v] = 1;
  for (int n = 1; n <= 12; ++n) t.s.archivio.RitardoCorrente[n] = n == 11 ? 260 : 5;
  Salvato(t, {Col(2, 4, 6, 8, 10, 12), Col(1, 2, 3, 4, 5, 6), Col(1, 3, 5, 7, 9, 11),
              Col(1, 2, 4, 6, 8, 11)});
  Rielabora(t);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
  // Six evens fail the pattern; 11 makes the delay sum 260 + 25 > 280.
  EXPECT_EQ(t.Colonne(), (std::vector<Colonna6>{Col(1, 2, 3, 4, 5, 6)}));
}

TEST(SvilRicalcolaSistema, DifferenzaPropriaControLeColonneInMemoria) {
  StatoSviluppo t(40);
  t.Gioca(10);
  t.s.sviluppo.CodiceGaranzia = 23;  // own difference 3: at most 3 numbers in common
  const std::vector<Colonna6> colonne = Integrale(10);
  Salvato(t, colonne);
  Rielabora(t);
  std::vector<Colonna6> attese;
  int64_t ridotte = 0;
  for (const Colonna6& c : colonne) {
    bool vicina = false;
    for (size_t j = 0; j < std::min<size_t>(attese.size(), 40) && !vicina; ++j)
      vicina = InComune(attese[j], c) > 3;
    if (vicina) continue;
    ++ridotte;
    attese.push_back(c);
  }
  EXPECT_EQ(t.Colonne(), attese);
  EXPECT_EQ(t.s.colonne.ColonneRidotte, ridotte);
  EXPECT_EQ(t.s.sviluppo.ValoreDifferenza, 3);
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Differ. tra Colonne 3");
  EXPECT_EQ(t.s.schermo.Labba[7], "0");
}

TEST(SvilRicalcolaSistema, DifferenzaACoperturaPienaScegliePerVicinanza) {
  StatoSviluppo t;
  t.Gioca(25);
  t.s.sviluppo.DifferenzaColonne = 2;
  Salvato(t, {Col(1, 2, 3, 4, 5, 7), Col(1, 2, 3, 4, 5, 6), Col(1, 2, 3, 4, 6, 8),
              Col(1, 2, 3, 4, 8, 9), Col(20, 21, 22, 23, 24, 25)});
  Rielabora(t);
  EXPECT_EQ(t.Colonne(), (std::vector<Colonna6>{Col(1, 2, 3, 4, 5, 6), Col(20, 21, 22, 23, 24, 25),
                                                Col(1, 2, 3, 4, 8, 9)}));
  EXPECT_EQ(t.s.colonne.ColonneRidotte, 3);
  EXPECT_EQ(t.s.colonne.ColonneCondizionate, 5);
  EXPECT_EQ(t.s.colonne.ColonneRappresentate, 5);
}

TEST(SvilRicalcolaSistema, DifferenzaACoperturaPienaSuMoltiLotti) {
  // Far more columns than one batch: no two kept columns are near, every column is represented.
  StatoSviluppo t;
  t.Gioca(14);
  t.s.sviluppo.DifferenzaColonne = 2;
  Salvato(t, Integrale(14));
  Rielabora(t);
  const std::vector<Colonna6> tenute = t.Colonne();
  ASSERT_GT(tenute.size(), 100u);
  for (size_t i = 0; i < tenute.size(); ++i)
    for (size_t j = i + 1; j < tenute.size(); ++j)
      ASSERT_LT(InComune(tenute[i], tenute[j]), 5) << i << " " << j;
  for (const Colonna6& c : Integrale(14))
    ASSERT_TRUE(std::any_of(tenute.begin(), tenute.end(),
                            [&](const Colonna6& k) { return LottoDifferenza::Vicine(k, c, 2); }));
}

// Only the last 2000 kept columns represent a new one: a column near the first kept column alone
// waits again once 2000 more have been kept after it. Columns of one sum modulo 48 never share
// five numbers, so every one of them is kept.
TEST(SvilRicalcolaSistema, DifferenzaACoperturaPienaTieneLeUltime2000) {
  std::vector<Colonna6> colonne;
  for (int a = 1; a <= 43 && colonne.size() < 3002; ++a)
    for (int b = a + 1; b <= 44 && colonne.size() < 3002; ++b)
      for (int c = b + 1; c <= 45 && colonne.size() < 3002; ++c)
        for (int d = c + 1; d <= 46 && colonne.size() < 3002; ++d)
          for (int e = d + 1; e <= 47 && colonne.size() < 3002; ++e)
            for (int f = e + 1; f <= 48 && colonne.size() < 3002; ++f)
              if ((a + b + c + d + e + f) % 48 == 0) colonne.push_back(Col(a, b, c, d, e, f));
  // The first column with its last number moved: near it, and near no other.
  Colonna6 vicina = colonne[0];
  for (uint8_t n = 48; n > vicina[4]; --n) {
    vicina[5] = n;
    if (n != colonne[0][5] &&
        std::none_of(colonne.begin() + 1, colonne.end(),
                     [&](const Colonna6& k) { return LottoDifferenza::Vicine(k, vicina, 2); }))
      break;
  }
  ASSERT_TRUE(LottoDifferenza::Vicine(colonne[0], vicina, 2));
  for (bool dopo : {false, true}) {
    StatoSviluppo t;
    t.Gioca(48);
    t.s.sviluppo.DifferenzaColonne = 2;
    std::vector<Colonna6> sistema = colonne;
    // Early the first column is still among the last kept; after 3002 columns it is not.
    sistema.insert(dopo ? sistema.end() : sistema.begin() + 1200, vicina);
    Salvato(t, sistema);
    Rielabora(t);
    EXPECT_EQ(t.s.colonne.ColonneRidotte, dopo ? 3003 : 3002) << dopo;
  }
}

TEST(SvilRicalcolaSistema, CoperturaParzialePotaDopo) {
  StatoSviluppo t;
  t.Gioca(12);
  t.s.sviluppo.DifferenzaColonne = 3;
  t.s.sviluppo.CoperturaSistema = 70;
  Salvato(t, Integrale(12));
  Rielabora(t);
  const auto& d = t.s.colonne;
  EXPECT_EQ(d.ColonneCondizionate, 924);
  EXPECT_GT(d.ColonneRidotte, 0);
  EXPECT_GE(d.ColonneRappresentate, ObiettivoCopertura(924, 70));
  const std::vector<Colonna6> tenute = t.Colonne();
  EXPECT_EQ(static_cast<int64_t>(tenute.size()), d.ColonneRidotte);
  for (size_t i = 0; i < tenute.size(); ++i)
    for (size_t j = i + 1; j < tenute.size(); ++j) ASSERT_LT(InComune(tenute[i], tenute[j]), 4);
}

TEST(SvilRicalcolaSistema, FermoScartaIlSistema) {
  StatoSviluppo t;
  t.Gioca(14);
  Salvato(t, Integrale(14));
  AvanzamentoDiProva av;
  av.allaCessione = [&](int) { t.s.esecuzione.CalcoloAnnullato = 1; };
  Rielabora(t, av);
  const auto& d = t.s.colonne;
  EXPECT_EQ(d.ColonneCondizionate + d.ColonneInMemoria + d.ColonneTotali, 0);
  EXPECT_TRUE(t.Colonne().empty());
  EXPECT_FALSE(t.s.esecuzione.ColonneCaricate);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
}

TEST(SvilRicalcolaSistema, DistribuzioniDelleColonneTenute) {
  StatoSviluppo t(5);
  t.Gioca(9);
  t.s.opzioni.ModoCondizioniSistema = 1;
  t.s.condizioni.CondizioneAttiva[7] = 1;  // "Consecutivi 2" up to 2
  for (int v = 0; v <= 2; ++v) t.s.condizioni.ValoriCondizione[7][v] = 1;
  Salvato(t, Integrale(9));
  Rielabora(t);
  DistribuzioniSistema attese;
  const ContatoreCondizioni conta = ContatoreDelloStato(t.s, true);
  for (const Colonna6& k : t.Colonne()) {
    ColonnaInEsame c{};
    for (int p = 1; p <= 6; ++p) c[p] = k[p - 1];
    conta.Conta(attese, c);
  }
  EXPECT_GT(t.s.colonne.ColonneCondizionate, 5);  // some in the overflow file
  EXPECT_TRUE(t.s.distribuzioni == attese);
}

// A columns file that cannot be used leaves the system in memory as it was, shows the notice and
// runs nothing after it, not even the pruning.
TEST(SvilRicalcolaSistema, FileColonneInutilizzabile) {
  struct Caso {
    const char* nome;
    const char* testo;  // nullptr: no file at all
    int64_t intestazione;
  };
  for (const Caso& k : {Caso{"mancante", nullptr, 1},
                        Caso{"non numerico", " 1  2  3  4  5  6\r\n 1  2  x  4  5  7\r\n", 2},
                        Caso{"colonna monca", " 1  2  3  4  5  6\r\n 7  8  9\r\n", 2},
                        Caso{"numero oltre il gioco", " 1  2  3  4  5 49\r\n", 1},
                        Caso{"numeri non crescenti", " 1  2  3  5  4  6\r\n", 1},
                        Caso{"piu corto dell'intestazione", " 1  2  3  4  5  6\r\n", 3}}) {
    StatoSviluppo t(10);
    t.Gioca(12);
    t.s.sviluppo.DifferenzaColonne = 2;
    t.s.sviluppo.CoperturaSistema = 50;
    auto& d = t.s.colonne;
    const std::vector<Colonna6> prima = {Col(1, 2, 3, 4, 5, 6), Col(7, 8, 9, 10, 11, 12)};
    for (const Colonna6& c : prima) d.Memorizza(c.data());
    d.ColonneCondizionate = d.ColonneTotali = 2;
    t.s.schermo.PannelloStato[4] = "Colonne finali =  2";
    t.s.esecuzione.NomeSistema = "prova";
    t.s.sistemi.ColonneDaRielaborare = k.intestazione;
    t.s.sviluppo.ModoRielaborazione = 1;
    if (k.testo) t.Scrivi("kvz/prova.cna", k.testo);
    Rielabora(t);
    EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1) << k.nome;
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(t.avvisi.mostrati[0].codice, 114) << k.nome;
    EXPECT_NE(t.avvisi.mostrati[0].righe[0].value_or("").find("prova.cna"), std::string::npos)
        << k.nome;
    EXPECT_EQ(t.Colonne(), prima) << k.nome;
    EXPECT_EQ(d.ColonneCondizionate, 2) << k.nome;
    EXPECT_EQ(d.ColonneTotali, 2) << k.nome;
    EXPECT_EQ(d.ColonneRidotte, 0) << k.nome;
    EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  2") << k.nome;
  }
}

}  // namespace
}  // namespace zef::test
