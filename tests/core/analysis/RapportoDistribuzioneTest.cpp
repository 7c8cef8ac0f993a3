// The kept win distribution, its text report and its printout lines.
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/RapportoDistribuzione.h"
#include "core/printing/StampaDistribuzione.h"

namespace zef::test {
namespace {

// Checks how a table of win rows becomes a text report, a calculation sheet and printed lines, and
// when rows kept for one system may be shown again. Small helpers build the input rows and cut the
// report at its line ends, so the tests can compare whole lines. The same row, with " 6" and
// "100,000", goes through both the report and the sheet, which treat it differently. Kept rows are
// tied to a forecast and to the columns in the state, so that test alters one of these at a time.
RigaDistribuzioneVincite Riga(std::array<std::string, 8> t) {
  RigaDistribuzioneVincite r;
  r.Testi = std::move(t);
  return r;
}
RigaDistribuzioneVincite Separatore() {
  RigaDistribuzioneVincite r;
  r.Separatore = true;
  return r;
}

// A blank line stays in the result as an empty string, so indexes into it count blank lines too.
// Text after the last CR LF is not returned but fails the check at the end.
std::vector<std::string> Righe(const std::string& t) {
  std::vector<std::string> v;
  std::size_t i = 0, j;
  while ((j = t.find("\r\n", i)) != std::string::npos) {
    v.push_back(t.substr(i, j - i));
    i = j + 2;
  }
  EXPECT_EQ(i, t.size());  // every line ends with CR LF
  return v;
}

TEST(RapportoDistribuzione, TestoDelRapporto) {
  std::vector<std::string> l = Righe(TestoRapportoDistribuzione({}));
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].rfind("KVZ-Sambrello   Zefiranto   Versione: ", 0), 0u);
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], std::string(47, ' ') + "Distribuzione Vincite");
  EXPECT_EQ(l[3], " ");
  // Eight cells of 15 characters make 120. "Numeri Indovinati" has 17, so it loses its last two
  // and "Sei" starts at 15.
  EXPECT_EQ(l[4].size(), 120u);
  EXPECT_EQ(l[4].substr(0, 18), "Numeri IndovinaSei");
  l = Righe(TestoRapportoDistribuzione(
      {Riga({"Uno", "", "", "", "", "", " 6", "100,000"}), Separatore()}));
  ASSERT_EQ(l.size(), 7u);
  // Each cell is padded on the right to 15: "Uno" with 12 blanks, five empty cells, " 6" with 13,
  // "100,000" with 8.
  EXPECT_EQ(l[5], "Uno" + std::string(12 + 15 * 5, ' ') + " 6" + std::string(13, ' ') + "100,000" +
                      std::string(8, ' '));
  // A separator is 169 dashes, wider than the 120 characters of a data row.
  EXPECT_EQ(l[6], std::string(169, '-'));
}

TEST(RapportoDistribuzione, RapportoNonScrittoLasciaIlFileVecchio) {
  StatoDiProva t;
  const auto file = t.s.dati.Percorso("rapporto.txt");
  t.Scrivi("rapporto.txt", "vecchio");
  StratoGuasto guasto(1);
  std::string errore;
  EXPECT_FALSE(ScriviRapportoDistribuzione(guasto, file, {}, &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(t.Leggi("rapporto.txt"), "vecchio");
  // A null errore is accepted here, and a successful write replaces the old text.
  EXPECT_TRUE(ScriviRapportoDistribuzione(t.s.dati.Strato(), file, {}, nullptr));
  EXPECT_EQ(t.Leggi("rapporto.txt").substr(0, 13), "KVZ-Sambrello");
}

TEST(RapportoDistribuzione, Foglio) {
  const FoglioCalcolo f = FoglioRapportoDistribuzione(
      {Riga({"Uno", "", "", "", "", "", " 6", "100,000"}), Separatore()});
  // The headings whole (the text report cuts them), numbers as numbers, a separator as dashes.
  EXPECT_EQ(f.Cella(0, 0)->Testo, "Numeri Indovinati");
  EXPECT_EQ(f.Cella(0, 7)->Testo, "Per%");
  EXPECT_EQ(f.Cella(1, 6)->Numero, 6);
  // The comma in "100,000" is the decimal one: the cell holds 100, and its style shows three
  // decimals.
  EXPECT_EQ(f.Cella(1, 7)->Numero, 100);
  EXPECT_EQ(f.Stili()[static_cast<std::size_t>(f.Cella(1, 7)->Stile)].FormatoNumero, "0.000");
  EXPECT_EQ(f.Cella(1, 1)->tipo, CellaFoglio::Tipo::Testo);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(f.Cella(2, c)->Testo, "--------");
  // Empty and formatted down to row 1432 over A to H.
  EXPECT_EQ(f.Celle().size(), 1432u);
  EXPECT_EQ(f.Cella(1431, 7)->tipo, CellaFoglio::Tipo::Vuota);
  EXPECT_EQ(f.Cella(1431, 8), nullptr);
  EXPECT_EQ(f.Larghezze().begin()->first, 1);
  EXPECT_EQ(f.Larghezze().rbegin()->first, 7);
  EXPECT_EQ(f.Larghezze().at(7), 12);
  // At most 250 data rows.
  const FoglioCalcolo lungo =
      FoglioRapportoDistribuzione(std::vector<RigaDistribuzioneVincite>(300, Riga({"Tre"})));
  // Row 0 holds the headings, so the 250 data rows end at index 250; the other 50 of the 300 are
  // left out.
  EXPECT_EQ(lungo.Cella(250, 0)->Testo, "Tre");
  EXPECT_EQ(lungo.Cella(251, 0)->tipo, CellaFoglio::Tipo::Vuota);
}

TEST(RapportoDistribuzione, DistribuzioneSalvataDelSistemaAnalizzato) {
  StatoInMemoria m;
  Stato& s = m.s;
  s.colonne.Dimensiona(10);
  const std::uint8_t c[6] = {1, 2, 3, 4, 5, 6};
  s.colonne.Memorizza(c);
  // The forecast analysed is the one handed over; the current one plays no part.
  std::array<std::uint8_t, 91> pronostico{};
  for (int n = 1; n <= 6; ++n) pronostico[static_cast<std::size_t>(n)] = 1;
  s.pronostico.StatoNumeri.fill(2);
  std::vector<RigaDistribuzioneVincite> letto;
  DistribuzioneTenuta tenuta;
  EXPECT_FALSE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  // 99 rows (a grid of 100 with its headings) are kept; 100 are not.
  std::vector<RigaDistribuzioneVincite> righe(99, Riga({"Uno"}));
  SalvaDistribuzione(s, pronostico, tenuta, righe);
  ASSERT_TRUE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  EXPECT_EQ(letto.size(), 99u);
  // A list too long to keep does not clear the earlier one: the next read still gives the 99 rows
  // of "Uno".
  SalvaDistribuzione(s, pronostico, tenuta,
                     std::vector<RigaDistribuzioneVincite>(100, Riga({"Due"})));
  ASSERT_TRUE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  EXPECT_EQ(letto[0].Testi[0], "Uno");
  // Another forecast or other columns: the kept rows belong to another system.
  s.pronostico.StatoNumeri.fill(0);
  EXPECT_TRUE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  pronostico[7] = 1;
  EXPECT_FALSE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  // Taking the 7 out again brings the rows back, so a read that finds no match does not discard
  // them.
  pronostico[7] = 0;
  EXPECT_TRUE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
  // The number of columns stays the same and only the sixth number goes from 6 to 7, so a match
  // depends on the contents of the columns.
  s.colonne.Riga(1)[5] = 7;
  EXPECT_FALSE(DistribuzioneSalvata(s, pronostico, tenuta, letto));
}

TEST(StampaDistribuzione, RigheDellaTabella) {
  const std::vector<std::string> l =
      RigheStampaDistribuzione({Riga({"Quattro", "", "", " 15", " 80", " 90", " 24", "100,000"}),
                                Separatore(), Riga({"Di Fare..", "", "", "", "", "", "", ""})});
  // The headings, the first two rows; the grid's last row is not printed.
  ASSERT_EQ(l.size(), 3u);
  for (const std::string& r : l) EXPECT_EQ(r.size(), 105u);
  EXPECT_EQ(l[0].substr(0, 14), "   |    Numeri");
  EXPECT_EQ(l[1].substr(0, 14), "   |    Quattr");
  EXPECT_EQ(l[1].substr(102), "  |");
  EXPECT_EQ(l[2].substr(0, 11), "   --  --  ");
  // With no rows there is no last one to drop, and the headings are still printed.
  EXPECT_EQ(RigheStampaDistribuzione({}).size(), 1u);
}

}  // namespace
}  // namespace zef::test
