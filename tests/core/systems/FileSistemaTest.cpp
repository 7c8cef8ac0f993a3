/*
 * Builds system settings in memory, turns them into the text of a system file, reads that text
 * back and compares content, text and row positions. Most tests start from ContenutoRicco and go
 * through TestoFileSistema and then Leggi, which wraps LeggiTestoSistema with the limits used
 * here. Righe cuts the text into rows, so that a test can check one row, cut the file short or
 * replace one value. The row numbers are sums of section heights, so a section that gains or loses
 * a row shifts each index after it, and the sums in several tests must change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/GeneratoreCondizioni.h"
#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/systems/FileSistema.h"
#include "core/systems/QuadriAndOr.h"

namespace zef {
namespace {

// Splits at CR LF only: a bare LF stays inside its row. A closing CR LF adds no empty row at the
// end, while an empty row in the middle is kept: "a\r\n\r\nb" gives "a", "", "b". The rows come
// back without their line ends, so a caller that joins them again must add these.
std::vector<std::string> Righe(const std::string& t) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    size_t f = t.find("\r\n", i);
    // The last row may lack its CR LF. It then runs to the end of the text, and i goes past the
    // size, which ends the loop.
    if (f == std::string::npos) f = t.size();
    r.push_back(t.substr(i, f - i));
    i = f + 2;
  }
  return r;
}

// The shape a reader gives the tables: one row more than the count of each box and filter table,
// none for an empty one.
ContenutoSistema Normalizzato(ContenutoSistema c) {
  // Sizing again with the count already set keeps the values and only settles the number of rows.
  // Without it a setting built by hand could differ from the one read back by table size alone,
  // and the == in the tests would fail.
  if (c.imp.NumeroColonneFiltro > 0) c.imp.DimensionaColonneFiltro(c.imp.NumeroColonneFiltro);
  for (int b = 1; b <= 20; ++b)
    if (c.imp.ColonneQuadroAndOr[b] > 0) c.imp.DimensionaQuadro(b, c.imp.ColonneQuadroAndOr[b]);
  return c;
}

// A setting that touches every kind of section: filter columns, boxes, links, levels, picchetto.
ContenutoSistema ContenutoRicco() {
  // Most values are non-zero at the first or last index of a table, such as 48, 143 or 280, so an
  // index off by one or a table cut short shows up in the round trip. Other tests quote these
  // numbers literally: changing one here also means changing the expected rows in FormaDelleRighe,
  // the cases of damaged files and the reference file ricco.sse.
  ContenutoSistema c;
  c.CodiceGaranzia = 23;
  c.DifferenzaColonne = 3;
  c.QuoteSistema = 4;
  c.TipoSviluppo = 2;
  c.ColonneRidotte = 150;
  c.ColonneCondizionate = 2500;
  // 140 columns in memory against 150 in total: the count in memory may not exceed the total, and
  // the damaged case that writes 151 relies on this gap.
  c.ColonneInMemoria = c.ColonneInMemoriaSalvate = 140;
  c.ColonneTotali = 150;
  c.ColonneRappresentate = 3000;
  // Numbers 1 and 2 get state 2, 3 to 12 get state 1 and the rest keep their default, so the
  // forecast row starts with 2 2 1 1.
  for (int n = 1; n <= 12; ++n) c.StatoNumeri[n] = n <= 2 ? 2 : 1;
  c.DescrizioneSistema = "Sistema Condizionato";
  c.CondizioniModificate = 1;
  c.CoperturaSistema = 87.5;
  c.GiocoExtra = 2;
  c.UltimeUsciteConfronto = 7;
  for (int n = 0; n <= 48; ++n) c.RitardoAmbata[n] = n * 3;
  ImpostazioneCondizioni& i = c.imp;
  i.ValoriCondizione[1] = {1, 1, 2, 0, 0, 0, 0};
  i.ValoriCondizione[100] = {0, 0, 0, 0, 0, 0, 1};
  i.LivelliRecupero[1][2] = 3;
  i.CondizioneAttiva[0] = i.CondizioneAttiva[1] = i.CondizioneAttiva[95] = i.CondizioneAttiva[143] =
      1;
  i.LivelloCondizione[111] = 5;
  i.MembriLink[2][111] = 1;
  i.MembriLink[15][200] = -1;
  i.LinkAttivo[2] = 1;
  i.LimitiLink[0][2] = 1;
  i.LimitiLink[1][2] = 3;
  i.LinkCondizione[111] = 2;
  i.MembriLinkPunti[1][5] = 4;
  i.LinkPuntiAttivo[1] = 1;
  i.LimitiLinkPunti[1][1] = 9;
  i.LinkPuntiCondizione[5] = 1;
  i.ValoriPresenzaCifra[9][7] = 1;
  i.ValoriNumeroCifre[10] = 2;
  i.ValoriResti[9][10] = 1;
  i.ValoriSomme[4][280] = 1;
  i.ValoriBaricentro[3][48] = 1;
  i.ValoriDistanze[4][47] = 1;
  i.ValoriCaselle[6][48] = 1;
  i.SchemiSequele[11] = {3, 1, 2, 3, 3, 3, 3};
  i.SchemiPariDispari[11] = {2, 1, 0, 1, 2, 2, 2};  // item 0 is not in the file
  // The tables must be sized before they are indexed: a count of 3 gives rows 0 to 3, and the
  // lines below write up to row 3.
  i.DimensionaColonneFiltro(3);
  i.NumeriColonneFiltro[1][1] = i.NumeriColonneFiltro[1][48] = 1;
  i.NumeriColonneFiltro[3][20] = 1;
  i.LivelliPuntiFiltro[2][6] = 1;
  i.LivelliConsecutiviFiltro[3][0] = 2;
  i.ValoriColonneFiltro[0][1][3] = 4;
  i.ValoriColonneFiltro[1][3][6] = 1;
  i.QuadroAndOrAttivo[1] = i.QuadroAndOrAttivo[20] = 1;
  i.QuadriOrDaIndovinare[0] = 1;
  i.QuadriOrDaIndovinare[20] = 1;
  i.QuadroAndOrTipo[1] = 1;
  i.QuadroAndOrColonneMin[1] = 1;
  i.QuadroAndOrColonneMax[1] = 0;  // unset
  i.QuadroAndOrPuntiMin[20] = 2;
  i.QuadroAndOrPuntiMax[20] = 9;
  // Each box has its own tables, sized apart: box 1 gets two filter columns and box 20 gets one.
  // The 18 boxes between them stay empty, so the file holds both forms of a box.
  i.DimensionaQuadro(1, 2);
  for (int n = 1; n <= 48; ++n) i.NumeriQuadro[1][1][n] = 1;  // a filter column of every number
  i.ValoriQuadriAndOr[1][1] = {1, 0, 0, 0, 0, 0, 1};
  i.NumeriQuadro[1][2][3] = i.NumeriQuadro[1][2][17] = 1;
  i.ValoriQuadriAndOr[1][2][2] = 1;
  i.DimensionaQuadro(20, 1);
  i.NumeriQuadro[20][1][40] = 1;
  i.LivelloMin[40] = 1;
  i.LivelloMax[40] = 2;
  i.MescolatiMin[1] = 3;
  i.MescolatiMax[1] = 4;
  i.LivelliMescolati[40][40] = 1;
  i.ValoriSommeCifre[2][70] = 1;
  i.NumeriUguVerticale[48] = 5;
  i.ErroriLinkMin = 1;
  i.QuadriSbagliatiMax = 6;
  i.PuntiUgualiMin[6] = 2;
  i.PuntiUgualiMax[6] = 5;
  i.ValoriDiffSomme[1][43] = 1;
  i.ValoriCifrePosizione[11][9] = 1;
  i.LivelliNumeroCifre[10] = 4;
  i.LivelliPresenzaCifra[9][7] = 6;
  i.LivelliCifrePosizione[11][9] = -2;
  i.ValoriPicchetti[10][48] = 250;
  i.RighePicchettoSomma = 2;
  i.PicchettoDellaRiga[2] = 10;
  i.IntervalliPicchettoSomma[2][5] = {0, 10, 20, 30, 40};
  i.LivelliPicchettoSomma[2][5] = 7;
  i.MarchePicchettoSomma[1][1] = i.MarchePicchettoSomma[2][48] = 1;
  i.ValoriRitardoAmbata[300] = 1;
  i.LivelliDecinePiuUnita[12] = 3;
  i.ValoriDecinePiuUnita[12] = 1;
  i.LimitiRitardiAmbi[15][8] = 60;
  i.LivelliRitardiAmbi[15] = 2;
  i.RitVariLimiti[5][8] = 123400;  // 12.34
  i.RitVariLivelli[5] = 1;
  i.ValoriDistTraNumeri[15][48] = 1;
  return Normalizzato(c);
}

// Reads with a game of 48 numbers. The default capacity is far above the 140 columns of
// ContenutoRicco, so the count in memory is cut only in the test that passes a smaller one.
// Content already in c matters: some tests fill it first to see what the reader clears and what it
// leaves.
bool Leggi(const std::string& testo, ContenutoSistema& c, FineSistema* fine = nullptr,
           std::string* errore = nullptr, int64_t capacita = 14'000'000,
           bool soloIntestazione = false) {
  LettoreTesto t;
  t.DaTesto(testo);
  return LeggiTestoSistema(t, c, 48, capacita, soloIntestazione, fine, errore);
}

std::string LeggiRiferimento(const std::string& nome) {
  // Binary mode keeps the CR LF pairs as they are on platforms that would translate them. A file
  // that can't be opened gives an empty string and no error, hence the check for empty text in the
  // caller.
  std::ifstream f(std::string(ZEF_TEST_DATA) + "/systems/" + nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A random setting of every family, from the shared generator, as a save takes it from the state.
ContenutoSistema ContenutoCasuale() {
  test::StatoInMemoria t;
  test::ProfiloCasuale profilo;
  profilo.fuoriTabella = false;  // a picchetto past the tables is no file a save writes
  // The 7 and the profile have to give the same setting at each run, because the result is
  // compared byte for byte with casuale.sse. A change in what the generator draws, or in which
  // order, makes that comparison fail even when the writer is unchanged.
  test::GeneratoreCondizioni(7, profilo).Imposta(t.s);
  t.s.calcolo.DescrizioneSistema = "Casuale, con virgola";
  t.s.sviluppo.CoperturaSistema = 33.3;
  return ContenutoDaStato(t.s);
}

// Files kept from before the layout was described once, byte for byte: the writer gives them
// again, and a file read and written back comes out the same.
TEST(FileSistema, FileDiRiferimentoRiscrittiByteUguali) {
  struct Caso {
    const char* nome;
    ContenutoSistema c;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"ricco.sse", ContenutoRicco()},
                                                   {"casuale.sse", ContenutoCasuale()}}) {
    const std::string atteso = LeggiRiferimento(k.nome);
    ASSERT_FALSE(atteso.empty()) << k.nome;
    // Compared inside EXPECT_TRUE, so a failure prints the name of the case and not two whole
    // files.
    EXPECT_TRUE(TestoFileSistema(k.c, 48, true) == atteso) << k.nome;
    ContenutoSistema letto;
    std::string errore;
    ASSERT_TRUE(Leggi(atteso, letto, nullptr, &errore)) << k.nome << ": " << errore;
    // The second half of the check starts from the file and not from the setting, so it also fails
    // when the reader drops a value that the writer would have put back.
    EXPECT_TRUE(TestoFileSistema(letto, 48, true) == atteso) << k.nome;
  }
}

TEST(FileSistema, UnaImpostazioneRiccaRiscrittaDaIdentica) {
  const ContenutoSistema c = ContenutoRicco();
  const std::string testo = TestoFileSistema(c, 48, true);
  ContenutoSistema letto;
  FineSistema fine{};
  std::string errore;
  // ASSERT and not EXPECT: after a failed read the comparisons below would only add noise.
  ASSERT_TRUE(Leggi(testo, letto, &fine, &errore)) << errore;
  EXPECT_EQ(fine, FineSistema::Completa);
  EXPECT_TRUE(letto == c);
  // Tells a difference in the conditions from one in the header fields, since the == above covers
  // both at once.
  EXPECT_TRUE(letto.imp == c.imp);
  EXPECT_EQ(TestoFileSistema(letto, 48, true), testo);
}

TEST(FileSistema, ValoriSeparatiDaVirgoleERigheDiverseSiLeggonoUguali) {
  const ContenutoSistema c = ContenutoRicco();
  std::string testo = TestoFileSistema(c, 48, true);
  // The reader depends on the order of the values, not on the line breaks: join the lines of the
  // last 2500 filler values and of the levels with commas and LF only.
  std::string altro;
  // Righe has removed each CR LF, so this text has the same rows ended by LF alone, and it must
  // give the same content.
  for (const std::string& r : Righe(testo)) altro += r + "\n";
  ContenutoSistema letto;
  ASSERT_TRUE(Leggi(altro, letto));
  EXPECT_TRUE(letto == c);
}

TEST(FileSistema, FormaDelleRighe) {
  const ContenutoSistema c = ContenutoRicco();
  const auto r = Righe(TestoFileSistema(c, 48, true));
  // Each number is written with a space on both sides, so two neighbours stand two spaces apart.
  // The row has 20 values; the second, 3, is the number of filter columns, the eighth, 140, the
  // columns in memory and the ninth, 150, the total.
  EXPECT_EQ(r[0], " 23  3  3  4  150  2500  0  140  150  2  3000  0  0  0  0  0  0  0  0  0 ");
  EXPECT_EQ(r[1].substr(0, 12), " 2  2  1  1 ");
  EXPECT_EQ(r[2], "Sistema Condizionato");
  EXPECT_EQ(r[3], " 1 ");
  // Row 4 is the first of the 100 rows of conditions, which fill rows 4 to 103. The coverage
  // follows in row 104, with a space before it and none after.
  EXPECT_EQ(r[4], " 1  1  2  0  0  0  0 ");
  EXPECT_EQ(r[104], " 87.5");
  // F = 3: four lines of filter membership with four fillers of 49, then a line of fillers.
  const size_t s18 = 4 + 100 + 1 + 2 * 204 + 10 + 1 + 10 + 4 + 3 + 4 + 6 + 11 + 11;
  EXPECT_EQ(r[s18 + 1].substr(0, 6), " 1  0 ");
  // Four fillers of " 49 " take 16 characters, so this looks at the end of the row whatever its
  // length.
  EXPECT_EQ(r[s18 + 1].substr(r[s18 + 1].size() - 16), " 49  49  49  49 ");
  EXPECT_EQ(r[s18 + 4], " 49  49  49  49 ");
  // The eight rows after the fillers are 578 to 585, and the last of them closes with fillers of
  // 7.
  EXPECT_EQ(r[s18 + 4 + 8], " 7  7  7  7 ");
  EXPECT_EQ(r.back(), " 0  0 ");
}

TEST(FileSistema, SenzaColonneSalvateLeIntestazioniCinqueOttoNoveSonoZero) {
  const auto r = Righe(TestoFileSistema(ContenutoRicco(), 48, false));
  // With false as the last argument the fifth, eighth and ninth values, 150, 140 and 150, become
  // 0. The 2500 and the 3000 stay.
  EXPECT_EQ(r[0], " 23  3  3  4  0  2500  0  0  0  2  3000  0  0  0  0  0  0  0  0  0 ");
}

TEST(FileSistema, SistemaVuotoSenzaColonneFiltro) {
  ContenutoSistema c;
  c.QuoteSistema = 0;
  c = Normalizzato(c);
  const std::string testo = TestoFileSistema(c, 48, true);
  const auto r = Righe(testo);
  // Header, forecast, type, mark, 100, coverage, 2 x 204, 10, 1, 10, 4, 3, 4, 6, 11, 11, F + 1 + 1,
  // the 20 + 2 + 20 + 20 lines of empty boxes, 88, 12, 1, 1, 40, 1, 213, 48, 1, 1, 7, 44, 12, 1,
  // 10, 480, 1, 1, 1, 26, 144, 54, 15, 2500.
  const size_t attese = 4 + 100 + 1 + 408 + 10 + 1 + 10 + 4 + 3 + 4 + 6 + 11 + 11 + 2 + 42 + 88 +
                        12 + 1 + 1 + 40 + 1 + 213 + 48 + 1 + 1 + 7 + 44 + 12 + 1 + 10 + 480 + 1 +
                        1 + 1 + 26 + 144 + 54 + 15 + 2500;
  // The sum is 4319. With no filter column and no box this is the lowest height of these sections,
  // and each filter column or box column adds rows to it.
  EXPECT_EQ(r.size(), attese);
  EXPECT_EQ(r[0], " 0  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[104], " 100");
  const size_t s18 = 4 + 100 + 1 + 408 + 10 + 1 + 10 + 4 + 3 + 4 + 6 + 11 + 11;
  std::string zeri;
  for (int n = 0; n < 48; ++n) zeri += " 0 ";
  // The row of filter column 0 is there even with no filter columns: 48 zeros for the numbers,
  // then the four fillers. The fillers' own row comes next, and the boxes begin right after it, at
  // s18 + 2.
  EXPECT_EQ(r[s18], zeri + " 49  49  49  49 ");
  EXPECT_EQ(r[s18 + 1], " 49  49  49  49 ");
  EXPECT_EQ(r[s18 + 2], " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
  ContenutoSistema letto;
  ASSERT_TRUE(Leggi(testo, letto));
  EXPECT_TRUE(letto == c);
}

TEST(FileSistema, EsempioDiQuadroConUnaColonnaFiltro) {
  ImpostazioneCondizioni imp;
  imp.DimensionaQuadro(1, 1);
  imp.NumeriQuadro[1][1][3] = imp.NumeriQuadro[1][1][17] = imp.NumeriQuadro[1][1][40] = 1;
  imp.ValoriQuadriAndOr[1][1][1] = imp.ValoriQuadriAndOr[1][1][2] = 1;
  ScrittoreValori w;
  ScriviQuadriAndOr(w, imp, 48);
  const auto r = Righe(w.Contenuto());
  // The 22 rows are two rows for all the boxes together and one row of limits for each of the 20.
  // Box 1 then takes three rows, its count of columns, the numbers and the values, and the 19
  // empty boxes take one row each: 44 in all.
  ASSERT_EQ(r.size(), 22u + 3 + 19);
  EXPECT_EQ(r[22], " 1 ");
  // Only the numbers that are set are listed, and a 0 closes the list. The tables hold a flag for
  // each number, so the reader has to turn the list back into flags.
  EXPECT_EQ(r[23], " 3  17  40  0 ");
  EXPECT_EQ(r[24], " 0  1  1  0  0  0  0 ");
  EXPECT_EQ(r[25], " 0 ");
}

TEST(FileSistema, RiservaAndOrRipristinaIQuadri) {
  ContenutoSistema c = ContenutoRicco();
  ScrittoreValori w;
  ScriviQuadriAndOr(w, c.imp, 48);
  LettoreTesto t;
  t.DaTesto(w.Contenuto());
  // The values are drawn from t itself, so t shows afterwards how far the read went.
  LettoreValori r(t);
  ImpostazioneCondizioni letta;
  ASSERT_TRUE(LeggiQuadriAndOr(r, letta, 48));
  EXPECT_EQ(letta.NumeriQuadro, c.imp.NumeriQuadro);
  EXPECT_EQ(letta.ValoriQuadriAndOr, c.imp.ValoriQuadriAndOr);
  EXPECT_EQ(letta.QuadriOrDaIndovinare, c.imp.QuadriOrDaIndovinare);
  // An unset maximum comes back as 0 and is not turned into some limit.
  EXPECT_EQ(letta.QuadroAndOrColonneMax[1], 0);
  // The boxes have no mark at their end, so writer and reader must agree on the number of values.
  // A reader that takes one too few leaves t short of the end, even if the tables match.
  EXPECT_TRUE(t.FineFile());
}

TEST(FileSistema, FileBreviDelleFormeAmmesse) {
  const std::string intero = TestoFileSistema(ContenutoRicco(), 48, true);
  const auto r = Righe(intero);
  // The first k rows with their line ends put back, as a file that stops cleanly after row k.
  auto prime = [&](size_t k) {
    std::string t;
    for (size_t i = 0; i < k; ++i) t += r[i] + "\r\n";
    return t;
  };
  struct Caso {
    size_t righe;
    FineSistema fine;
    int32_t filtri, quote;
  };
  // After two rows the counts of the header are still there, with 3 filter columns. After three or
  // four the filter count is 0 but the 4 of QuoteSistema stays. A stop after 37 of the 100 rows of
  // conditions clears both.
  for (const Caso& k : std::initializer_list<Caso>{{2, FineSistema::DopoPronostico, 3, 4},
                                                   {3, FineSistema::DopoTipo, 0, 4},
                                                   {4, FineSistema::DopoModifica, 0, 4},
                                                   {4 + 37, FineSistema::DentroCondizioni, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.righe);
    ContenutoSistema c;
    // Set beforehand, at a condition that none of these short files reaches, to show in the last
    // case that the reader clears what was there.
    c.imp.ValoriCondizione[50][1] = 1;
    FineSistema fine{};
    ASSERT_TRUE(Leggi(prime(k.righe), c, &fine)) << k.righe;
    EXPECT_EQ(fine, k.fine);
    EXPECT_EQ(c.imp.NumeroColonneFiltro, k.filtri);
    EXPECT_EQ(c.QuoteSistema, k.quote);
    EXPECT_EQ(c.StatoNumeri[1], 2);
    if (k.righe >= 3) {
      EXPECT_EQ(c.DescrizioneSistema, "Sistema Condizionato");
    }
    if (k.fine == FineSistema::DentroCondizioni) {
      EXPECT_EQ(c.DifferenzaColonne, 0);
      EXPECT_EQ(c.ColonneTotali, 0);
      // The file does hold a 1 here, in row 4. A list of conditions that breaks off is dropped as
      // a whole, and the rows already read do not stay.
      EXPECT_EQ(c.imp.ValoriCondizione[1][0], 0);
      EXPECT_EQ(c.imp.ValoriCondizione[50][1], 0);
    }
  }
}

TEST(FileSistema, ColonneInMemoriaLimitateAllaCapacita) {
  ContenutoSistema c;
  FineSistema fine{};
  // The capacity of 100 lies under the 140 saved columns: only the count in memory is cut, while
  // the saved count and the total keep what the file says.
  ASSERT_TRUE(Leggi(TestoFileSistema(ContenutoRicco(), 48, true), c, &fine, nullptr, 100));
  EXPECT_EQ(c.ColonneInMemoria, 100);
  EXPECT_EQ(c.ColonneInMemoriaSalvate, 140);
  EXPECT_EQ(c.ColonneTotali, 150);
}

TEST(FileSistema, LetturaFermataDopoIlSegnoDiModifica) {
  ContenutoSistema c;
  // A value the full read would replace. It survives because the read stops after the fourth row,
  // before the conditions, although the rest of the file is there.
  c.imp.CondizioneAttiva[5] = 1;
  FineSistema fine{};
  ASSERT_TRUE(
      Leggi(TestoFileSistema(ContenutoRicco(), 48, true), c, &fine, nullptr, 14'000'000, true));
  EXPECT_EQ(fine, FineSistema::DopoModifica);
  EXPECT_EQ(c.imp.CondizioneAttiva[5], 1);
  EXPECT_EQ(c.imp.ValoriCondizione[1][0], 0);
  EXPECT_EQ(c.ColonneTotali, 150);
}

TEST(FileSistema, Copertura) {
  struct Caso {
    double v;
    const char* testo;
  };
  // A value from 1 to 100 is written with a leading space, and one outside that range becomes
  // "100" without it, so the space tells a true 100 from the fallback. The last case shows seven
  // significant digits.
  for (const Caso& k : std::initializer_list<Caso>{{100, " 100"},
                                                   {87.5, " 87.5"},
                                                   {0, "100"},
                                                   {150, "100"},
                                                   {0.5, "100"},
                                                   {1, " 1"},
                                                   {33.333333, " 33.33333"}})
    EXPECT_EQ(TestoCopertura(k.v), k.testo) << k.v;
  // Reading has the same range: above 100, below 1 or not a number all give 100.
  EXPECT_EQ(CoperturaDaTesto(" 250"), 100);
  EXPECT_EQ(CoperturaDaTesto(" 0.3"), 100);
  EXPECT_EQ(CoperturaDaTesto(" 87.5"), 87.5);
  EXPECT_EQ(CoperturaDaTesto("abc"), 100);
}

TEST(FileSistema, MassimiPuntiUgualiAZeroDiventanoSenzaLimite) {
  ContenutoSistema c = ContenutoRicco();
  // The file can hold a 0 here, but the reader takes it as no limit, so content with such a
  // maximum does not come back equal. The 5 at index 6 shows that a maximum in use is left alone.
  c.imp.PuntiUgualiMax[3] = 0;
  c.imp.PuntiUgualiMax2[0] = 0;
  ContenutoSistema letto;
  ASSERT_TRUE(Leggi(TestoFileSistema(c, 48, true), letto));
  EXPECT_EQ(letto.imp.PuntiUgualiMax[3], PuntiUgualiSenzaLimite);
  EXPECT_EQ(letto.imp.PuntiUgualiMax2[0], PuntiUgualiSenzaLimite);
  EXPECT_EQ(letto.imp.PuntiUgualiMax[6], 5);
}

TEST(FileSistema, GiocoExtraFuoriCampoDiventaDue) {
  ContenutoSistema c = ContenutoRicco();
  // The writer puts the 7 in the file as it is; the correction to 2 happens in the reader.
  c.GiocoExtra = 7;
  ContenutoSistema letto;
  ASSERT_TRUE(Leggi(TestoFileSistema(c, 48, true), letto));
  EXPECT_EQ(letto.GiocoExtra, 2);
}

// Replaces the value number `indice` (0-based, counted over the whole file) by `nuovo`.
std::string SostituisciValore(const std::string& testo, size_t riga, size_t valore,
                              const std::string& nuovo) {
  auto r = Righe(testo);
  std::istringstream in(r[riga]);
  std::vector<std::string> v;
  std::string x;
  while (in >> x) v.push_back(x);
  // at() throws when the row has fewer values, so a wrong index stops the test and does not leave
  // the file undamaged.
  v.at(valore) = nuovo;
  std::string nuova;
  for (auto& s : v) nuova += " " + s + " ";
  r[riga] = nuova;
  std::string out;
  for (auto& s : r) out += s + "\r\n";
  return out;
}

TEST(FileSistema, FileDanneggiatiFallisconoSenzaToccareNulla) {
  const std::string buono = TestoFileSistema(ContenutoRicco(), 48, true);
  const auto r = Righe(buono);
  const size_t s18 = 4 + 100 + 1 + 408 + 10 + 1 + 10 + 4 + 3 + 4 + 6 + 11 + 11;
  // With three filter columns: four rows of numbers, one of fillers, three groups of eight and
  // three of two, so s21 is 573 + 35 = 608, where the boxes begin.
  const size_t s21 = s18 + 4 + 1 + 3 * 8 + 3 * 2;
  // The 48 is the height of the boxes in ContenutoRicco: 22 common rows, 5 for box 1 with two
  // columns, 18 for the empty boxes and 3 for box 20. The sum is 1616, the row with the count of
  // picchetto rows.
  const size_t s38 =
      s21 + 48 + 88 + 12 + 1 + 1 + 40 + 1 + 213 + 48 + 1 + 1 + 7 + 44 + 12 + 1 + 10 + 480;
  // Both asserts check the sums before the cases use them. With a shifted index a case would
  // damage some other value and could still fail to read, for the wrong reason. Row s21 + 2 holds
  // the limits of box 1.
  ASSERT_EQ(r[s21 + 22 - 20], " 1  1  0  0  0 ");
  ASSERT_EQ(r[s38], " 2 ");
  struct Caso {
    const char* nome;
    std::string testo;
  };
  // Most cases change one value in a file that otherwise reads well, so the refusal comes from
  // that value. For example 151 columns in memory is more than the total of 150, 40000 does not
  // fit a signed 16-bit number, and 49 lies past the 48 numbers of the game.
  std::vector<Caso> casi = {
      {"troppe colonne filtro", SostituisciValore(buono, 0, 1, "10001")},
      {"colonne filtro negative", SostituisciValore(buono, 0, 1, "-1")},
      {"colonne filtro oltre 32 bit", SostituisciValore(buono, 0, 1, "99999999999")},
      {"in memoria oltre il totale", SostituisciValore(buono, 0, 7, "151")},
      {"conteggio negativo", SostituisciValore(buono, 0, 8, "-5")},
      {"stato di un numero", SostituisciValore(buono, 1, 3, "3")},
      {"byte oltre 255", SostituisciValore(buono, 4, 0, "256")},
      {"byte negativo", SostituisciValore(buono, 4, 0, "-1")},
      {"testo al posto di un numero", SostituisciValore(buono, 5, 2, "abc")},
      {"16 bit oltre campo", SostituisciValore(buono, 105, 0, "40000")},
      {"link oltre 15", SostituisciValore(buono, 105 + 204 - 1, 110, "16")},
      {"quadro con troppe colonne", SostituisciValore(buono, s21 + 22, 0, "1001")},
      {"numero oltre il gioco in un quadro", SostituisciValore(buono, s21 + 23, 0, "49")},
      {"righe picchetto oltre 50", SostituisciValore(buono, s38, 0, "51")},
      {"picchetto oltre 10", SostituisciValore(buono, s38 + 1, 0, "11")},
      {"troncato nelle somme delle cifre",
       [&] {
         // 400 rows before s38 falls inside the block of 480 rows that ends there, so the file
         // stops in the middle of a table.
         std::string t;
         for (size_t i = 0; i < s38 - 400; ++i) t += r[i] + "\r\n";
         return t;
       }()},
      {"troncato dopo le condizioni",
       [&] {
         // 104 rows are the first four and all 100 conditions. A stop inside the conditions is an
         // allowed short form, but one right after them, with the coverage missing, is an error.
         std::string t;
         for (size_t i = 0; i < 104; ++i) t += r[i] + "\r\n";
         return t;
       }()},
  };
  for (const Caso& k : casi) {
    ContenutoSistema c;
    std::string errore;
    EXPECT_FALSE(Leggi(k.testo, c, nullptr, &errore)) << k.nome;
    // A failed read must also say why.
    EXPECT_FALSE(errore.empty()) << k.nome;
  }
}

TEST(FileSistema, TroncamentiEBytiCasualiNonFannoDanni) {
  // Cuts at many places and bytes replaced at random: the reader ends with success or failure,
  // never reads past a table.
  const std::string buono = TestoFileSistema(ContenutoRicco(), 48, true);
  // The result is ignored, since a short text may be valid or not. What counts is that the call
  // returns; 997 is no multiple of a row length, so the cuts fall at varied places within rows.
  for (size_t taglio = 0; taglio < buono.size(); taglio += 997) {
    ContenutoSistema c;
    Leggi(buono.substr(0, taglio), c);
  }
  uint32_t seme = 12345;
  // A fixed start and unsigned 32-bit arithmetic, which wraps by definition, give the same damage
  // at each run, so a failure can be repeated.
  auto casuale = [&] { return seme = seme * 1103515245u + 12345u; };
  const char alfabeto[] = "0123456789 -,\r\n9x\"";
  for (int prova = 0; prova < 300; ++prova) {
    std::string t = buono;
    // Five bytes for each trial, from characters that occur in numbers, separators and line ends,
    // so many of the texts stay close to valid. The - 1 leaves out the zero byte that ends the
    // literal.
    for (int k = 0; k < 5; ++k)
      t[casuale() % t.size()] = alfabeto[casuale() % (sizeof alfabeto - 1)];
    ContenutoSistema c;
    // Damage can still give a readable file, with other values. Then the sizes must fit the
    // counts: a table has one row more than its count, so code that loops from 1 to the count
    // stays inside it.
    if (Leggi(t, c)) {
      EXPECT_LE(c.imp.NumeroColonneFiltro, MassimoColonneFiltro);
      EXPECT_LE(c.imp.NumeriColonneFiltro.size(),
                static_cast<size_t>(c.imp.NumeroColonneFiltro) + 1);
      for (int b = 1; b <= 20; ++b)
        EXPECT_EQ(c.imp.NumeriQuadro[b].size(),
                  c.imp.ColonneQuadroAndOr[b] > 0
                      ? static_cast<size_t>(c.imp.ColonneQuadroAndOr[b]) + 1
                      : 0u);
    }
  }
}

}  // namespace
}  // namespace zef
