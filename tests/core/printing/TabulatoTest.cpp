/*
 * Prints listings and prospectuses into a page recorder and checks the text, position and format
 * that were recorded. A typical case fills a Stato by hand, ties a print state to a recorder
 * through Documento, calls a print routine, then closes the document and reads the pages back as
 * rows. The prospectus section cases flatten the pages into strings and look for whole lines, so
 * spacing, dots and bars are part of what they check. Printing also writes results into the Stato,
 * such as costs and the guarantee code, and several cases check those too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ProspettoDiProva.h"
#include "core/TestStato.h"
#include "core/base/Notifiche.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/Tabulato.h"
#include "core/state/CostoSistema.h"

namespace zef {

namespace {

// One recorded text operation. The defaulted equality compares position, text and format together,
// which lets whole documents be compared with a single EXPECT_EQ.
struct Riga {
  std::int32_t x, y;
  std::string testo;
  std::int32_t formato;
  bool operator==(const Riga&) const = default;
};

// Keeps the text operations in recorded order and drops the other kinds, so row indexes in the
// cases count printed texts and not drawing operations.
std::vector<Riga> Righe(const PaginaRegistrata& p) {
  std::vector<Riga> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Testo) v.push_back({op.a, op.b, op.testo, op.e});
  return v;
}

// Ties a print state to its own recorder. The state holds a raw pointer to the member r, so a
// copied Documento would still print into the recorder of the one it was copied from.
struct Documento {
  RegistratorePagine r;
  StatoTabulato t;
  Documento() {
    r.StartDoc(210, 297);
    t.DocumentoStampa = &r;
  }
  // Ends the document before reading it, so it is called once, after the last print. Recorder
  // pages count from 1 while the returned vector counts from 0: page 1 is Fine()[0].
  std::vector<std::vector<Riga>> Fine() {
    r.EndDoc();
    std::vector<std::vector<Riga>> v;
    for (int k = 1; k <= r.Pages(); ++k) v.push_back(Righe(*r.LeggiPagina(k)));
    return v;
  }
};

// Stores n columns and declares the same number as developed. A case that needs the two to differ
// changes ColonneCondizionate afterwards.
void Sistema(Stato& s, int n) {
  s.colonne.Dimensiona(std::max(n, 10));
  for (int k = 1; k <= n; ++k) {
    // The remainder is taken before the sums, so the sixth number runs from 6 to 45 and never
    // repeats one of the first five: k = 1 gives 7, k = 5 gives 11, k = 40 gives 6. Columns repeat
    // after 40.
    Colonna6 c = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(5 + k % 40 + 1)};
    s.colonne.Memorizza(c.data());
  }
  s.colonne.ColonneCondizionate = n;
  s.esecuzione.NomeSistema = "prova";
}

}  // namespace

TEST(StampaRigaProspetto, SaltoPaginaERigheDaTenere) {
  struct Caso {
    int y;
    int tenere;
    bool salto;
  };
  // Both pairs sit on either side of one limit, with rows 4 high: 227 + 12 * 4 = 275 stays on the
  // page, 228 + 12 * 4 = 276 moves to the next. RigheDaTenere thus asks for room for the rows that
  // must stay together.
  for (const Caso& c : std::initializer_list<Caso>{
           {275, 0, false}, {276, 0, true}, {227, 12, false}, {228, 12, true}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.y << ", " << c.tenere);
    Documento d;
    d.t.PosizioneY = c.y;
    d.t.RigheDaTenere = c.tenere;
    std::vector<int> fogli;
    d.t.MostraFoglio = [&](int n) { fogli.push_back(n); };
    d.t.TestoRiga = "riga";
    StampaRigaProspetto(d.t);
    auto pagine = d.Fine();
    ASSERT_EQ(pagine.size(), c.salto ? 2u : 1u);
    // The position advances by a row before the text is drawn, so a row printed at y lands on y +
    // 4, and the first row of a new page lands on 4.
    EXPECT_EQ(pagine.back().back().y, c.salto ? 4 : c.y + 4);
    EXPECT_EQ(d.t.NumeroFoglio, c.salto ? 1 : 0);
    EXPECT_EQ(fogli.size(), c.salto ? 1u : 0u);
  }
}

// The same TestoRiga serves the successive calls, because printing leaves it in the state. The
// style selects where the row goes: 4 starts at x 148, 2 is centred.
TEST(StampaRigaProspetto, ModiEPiccolo) {
  Documento d;
  d.t.StileRiga = 4;
  d.t.TestoRiga = "abcdef";
  StampaRigaProspetto(d.t);
  d.t.StileRiga = 2;
  StampaRigaProspetto(d.t);
  d.t.StileRiga = 7;  // advances and draws nothing
  StampaRigaProspetto(d.t);
  ImpostaCarattere(d.t, 0);
  // In the column listing at the small size the first three characters are cut off, and the cut is
  // made in TestoRiga itself: "abcdef" is left as "def".
  d.t.ModoElencoColonne = 1;
  d.t.StileRiga = 0;
  StampaRigaProspetto(d.t);
  EXPECT_EQ(d.t.TestoRiga, "def");
  auto r = d.Fine()[0];
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].x, 148);
  EXPECT_EQ(r[1].formato, kTestoCentrato);
  // Three rows of height 4, the undrawn one included, then one of height 3 at the small size: 15.
  EXPECT_EQ(r[2].y, 4 + 4 + 4 + 3);
  EXPECT_EQ(r[2].testo, "def");
}

// Five columns go on a slip and five slips in a block, so 25 columns fill one block exactly and
// the 26th opens a second one.
TEST(ElencoColonne, VenticinqueEVentiseiColonneANormale) {
  for (int n : {25, 26}) {
    SCOPED_TRACE(testing::Message() << "n=" << n);
    test::StatoDiProva p;
    Sistema(p.s, n);
    Documento d;
    ImpostaCarattere(d.t, 1);
    StampaTabulato(p.s, d.t, ModoTabulato::ElencoMemoria);
    EXPECT_EQ(p.s.stampa.CodiceRisposta, 0);
    auto r = d.Fine()[0];
    // Five slips of 16 characters and the opening bar make 81 dashes.
    const std::string bordo = " " + std::string(81, '-');
    // Title, border, heading, six number rows and closing border make 10. The second block reuses
    // that border as its top and adds a heading, six rows and a border: 18.
    ASSERT_EQ(r.size(), n == 25 ? 10u : 18u);
    EXPECT_EQ(r[0].testo, "   Nome = prova   Colonne N° = " + std::to_string(n));
    EXPECT_EQ(r[1].testo, bordo);
    EXPECT_EQ(r[2].testo.substr(0, 19), " |  Sch. N° 1    |");
    EXPECT_EQ(r[2].testo.size(), 2u + 5 * 17);  // 16 characters a slip, "°" is two bytes
    // Numbers right-aligned, so that units and tens line up.
    EXPECT_EQ(r[3].testo.substr(0, 18), " |  1  1  1  1  1|");
    // Printed rows run across columns: the last of the six holds the sixth number of columns 1 to
    // 5, which Sistema made 7 to 11.
    EXPECT_EQ(r[8].testo.substr(0, 18), " |  7  8  9 10 11|");
    EXPECT_EQ(r.back().testo, bordo);
    if (n == 26) {
      EXPECT_EQ(r[10].testo, " |  Sch. N° 6    |");
      EXPECT_EQ(r[11].testo, " |  1");  // a partial slip has no closing bar
    }
  }
}

// Calls the listing directly, so there is no title and the border is row 0. A number row that
// would start " |  1  1" loses its first three characters and starts " 1 ".
TEST(ElencoColonne, PiccoloTagliaTreCaratteri) {
  test::StatoDiProva p;
  Sistema(p.s, 3);
  Documento d;
  ImpostaCarattere(d.t, 0);
  StampaElencoColonne(p.s, d.t);
  auto r = d.Fine()[0];
  EXPECT_EQ(r[0].testo, std::string(111, '-'));
  EXPECT_EQ(r[2].testo.substr(0, 3), " 1 ");
}

// The extra numbers print below the block, one cell for a slip. The number of cells does not
// simply follow the started slips of the listing: 23 columns must give five and 21 must give four.
TEST(ElencoColonne, TrentaColonneConNumeriExtra) {
  struct Caso {
    int colonne;
    int schedineExtra;
  };
  for (const Caso& c : std::initializer_list<Caso>{{23, 5}, {21, 4}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.colonne << ", " << c.schedineExtra);
    test::StatoDiProva p;
    Sistema(p.s, c.colonne);
    p.s.esecuzione.GiocoExtra = 2;
    p.s.esecuzione.NumeriExtra = 8;
    // Marks the extra numbers 1 to 20 as eligible; NumeriExtra then asks for 8 of them. Index 0 is
    // left alone.
    for (int n = 1; n <= 20; ++n) p.s.stampa.SceltaNumeriExtra[n] = 1;
    Documento d;
    StampaTabulato(p.s, d.t, ModoTabulato::ElencoTrenta);
    EXPECT_EQ(d.t.DimensioneCarattere, 9);
    EXPECT_EQ(d.t.ColonneBlocco, 30);
    auto r = d.Fine()[0];
    // title, border, heading, 6 rows, border, two extra lines, closing border
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[2].testo.substr(0, 20), " |1" + std::string(16, ' ') + "|");
    const std::string& uno = r[10].testo;
    const std::string& due = r[11].testo;
    // One opening bar and a closing bar for each cell: six bars for five cells, five for four. The
    // length follows the same count, 2 + 18 * 5 = 92 or 2 + 18 * 4 = 74.
    EXPECT_EQ(std::count(uno.begin(), uno.end(), '|'), 1 + c.schedineExtra);
    EXPECT_EQ(std::count(due.begin(), due.end(), '|'), 1 + c.schedineExtra);
    EXPECT_EQ(due.size(), 2u + 18u * c.schedineExtra);
    EXPECT_EQ(uno.size(), 2u + 18u * c.schedineExtra);
    // In the second line the first cell holds six characters of numbers, then eleven blanks and
    // its bar, which fills the width of 18 and keeps the bars aligned with the line above.
    EXPECT_EQ(due.substr(8, 12), std::string(11, ' ') + "|");
    // the same extra numbers come out of every listing
    Documento d2;
    // Prints again from the same Stato into a new document. A selection that carried anything over
    // from the first print would give a different line here.
    StampaTabulato(p.s, d2.t, ModoTabulato::ElencoTrenta);
    EXPECT_EQ(d2.Fine()[0][10].testo, uno);
  }
}

TEST(ElencoColonne, ArrestoEColonneOltreLaMemoria) {
  test::StatoDiProva p;
  Sistema(p.s, 60);
  p.s.colonne.ColonneCondizionate = 100;  // more than the matrix holds
  Documento d;
  ImpostaCarattere(d.t, 1);
  int blocchi = 0;
  // Cedi is called between blocks and is the way to stop a listing from outside. Setting
  // ArrestoStampa at the first call ends it after that block.
  d.t.Cedi = [&] {
    if (++blocchi == 1) p.s.stampa.corsa.ArrestoStampa = 100;
  };
  StampaElencoColonne(p.s, d.t);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Troppe Colonne...!");
  // The warning quotes the 60 columns the matrix holds, not the 100 declared.
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "N° Colonne 60");
  // Border, heading and six rows make 8; a listing that ran to its end would add the closing
  // border.
  EXPECT_EQ(d.Fine()[0].size(), 8u);  // one block, no closing line
}

TEST(Tabulato, FileCarattere) {
  test::StatoDiProva p;
  // With no file on disk the size index falls back to 1, just as it does below for a number out of
  // range, a negative one and text that is not a number.
  EXPECT_EQ(LeggiCarattere(p.s), 1);
  for (const char* v : {" 7 ", "-1 ", "x"}) {
    SCOPED_TRACE(testing::Message() << "v=\"" << v << "\"");
    p.Scrivi("andor/caratt.txt", v);
    EXPECT_EQ(LeggiCarattere(p.s), 1);
  }
  StatoTabulato t;
  ImpostaCarattere(t, 2);
  // Index 3 is out of range and must leave index 2 in force, which is why the size stays 14 and
  // the file then holds 2. The file keeps the index, not the size.
  ImpostaCarattere(t, 3);
  EXPECT_EQ(t.DimensioneCarattere, 14);
  ASSERT_TRUE(SalvaCarattere(p.s, t));
  EXPECT_EQ(p.Leggi("andor/caratt.txt"), " 2 \r\n");
  EXPECT_EQ(LeggiCarattere(p.s), 2);
}

TEST(Tabulato, TestiDelProspetto) {
  EXPECT_EQ(FattoreRiduzioneProspetto(12.5f), "12,5   ");
  // Decimals are cut and not rounded: 12.3456 gives 12,34. The text is padded to seven characters,
  // and the comma stays even when no decimals follow, as in "3,     ".
  EXPECT_EQ(FattoreRiduzioneProspetto(12.3456f), "12,34  ");
  EXPECT_EQ(FattoreRiduzioneProspetto(3.0f), "3,     ");
  // Amounts are whole numbers with 10000 to the euro, so 125000 is 12,50; 33333 is 3.3333 and
  // prints as 3,33.
  EXPECT_EQ(TestoCostoQuota(125000), "12,50");
  EXPECT_EQ(TestoCostoQuota(400000), "40,00");
  EXPECT_EQ(TestoCostoQuota(33333), "3,33");
  EXPECT_EQ(TestoNumeroTab(2.5f), " 2.5");
  EXPECT_EQ(TestoNumeroTab(std::int64_t{7}), " 7");
}

// A system handed over by another window gets the prospectus it would have as the current one,
// whatever the current system is.
TEST(StampaProspetto, SistemaConsegnatoComeQuelloCorrente) {
  test::StatoDiProva p;
  Sistema(p.s, 20);
  p.s.colonne.ColonneRidotte = 15;
  p.s.opzioni.CostoColonna = 10000;
  p.s.stampa.QuoteSistema = 4;
  p.s.sviluppo.DifferenzaColonne = 3;
  p.s.calcolo.DescrizioneSistema = "Sistema di prova";
  for (int n = 1; n <= 12; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  // Each call prints on a fresh document, so two results differ only through the Stato or the
  // system passed in. An empty optional means the current system.
  auto stampa = [&p](const std::optional<SistemaDaStampare>& sistema) {
    Documento d;
    d.t.OpzioniStampa = {1, 0, 0, 0, 1, 0};
    d.t.sistema = sistema;
    StampaProspetto(p.s, d.t);
    return d.Fine();
  };
  const auto corrente = stampa(std::nullopt);
  // Must be taken before the state is altered below, and must keep its own values; if it referred
  // to the Stato, the final comparison would see the altered ones.
  const SistemaDaStampare consegnato = SistemaDaStampare::Corrente(p.s);
  p.s.esecuzione.NomeSistema = "altro";
  p.s.calcolo.DescrizioneSistema = "Altro sistema";
  p.s.pronostico.StatoNumeri.fill(0);
  p.s.stampa.QuoteSistema = 1;
  p.s.sviluppo.DifferenzaColonne = 1;
  // Shows that the changes above do reach the printed page. Without it the last check could pass
  // even if the handed-over system were ignored.
  EXPECT_NE(stampa(std::nullopt), corrente);
  EXPECT_EQ(stampa(consegnato), corrente);
}

TEST(StampaProspetto, Cornice) {
  test::StatoDiProva p;
  Sistema(p.s, 20);
  p.s.colonne.ColonneRidotte = 20;
  // 250 represented columns over 20 reduced ones give the reduction factor 12.5 expected below.
  p.s.colonne.ColonneRappresentate = 250;
  p.s.opzioni.CostoColonna = 10000;
  p.s.opzioni.NumeroConcorso = 57;
  p.s.stampa.QuoteSistema = 4;
  p.s.stampa.IntestazioneNome = "Bar Sport";
  p.s.stampa.TipoIntestazione = 0;
  p.s.calcolo.DescrizioneSistema = "Ortogonale 5 su 6 N. 12 abcdefgh";
  for (int n = 1; n <= 12; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  // Looked up by the count of numbers in play: the twelve marked above select entry 12.
  p.s.ColonneIntegrali[12] = 924;
  Documento d;
  d.t.OpzioniStampa[4] = 1;
  StampaProspetto(p.s, d.t);
  EXPECT_EQ(p.s.stampa.corsa.SistemaInStampa, "prova");
  EXPECT_EQ(p.s.stampa.CodiceRisposta, 0);
  auto pagine = d.Fine();
  std::vector<std::string> testi;
  for (const auto& pg : pagine)
    for (const auto& r : pg) testi.push_back(r.testo);
  auto presente = [&](const std::string& t) {
    return std::find(testi.begin(), testi.end(), t) != testi.end();
  };
  EXPECT_TRUE(presente(std::string(37, ' ') + " 4"));
  EXPECT_TRUE(presente(std::string(21, ' ') + "€ 5,00"));  // 20 x 1 € in four shares
  EXPECT_TRUE(presente(std::string(26, ' ') + std::string(20, '-')));
  EXPECT_TRUE(presente("Via: "));
  EXPECT_TRUE(presente("  Zefiranto. 3.0.12"));
  EXPECT_TRUE(presente(" | Concorso N.------------ 57" + std::string(21, ' ') + "|"));
  // The first word of the description is replaced by "Ridotto" and the value is cut to the 23
  // characters of the frame: "Ridotto 5 su 6 N. 12 ab". The other values are padded to the same
  // 23, for example "57" and 21 blanks.
  EXPECT_TRUE(presente(" | Tipo di sistema:------- Ridotto 5 su 6 N. 12 ab|"));
  EXPECT_TRUE(presente(" | Numeri in gioco:------- 12" + std::string(21, ' ') + "|"));
  EXPECT_TRUE(presente(" | Colonne integrali:----- 924" + std::string(20, ' ') + "|"));
  EXPECT_TRUE(presente(" | Fattore di riduzione:-- 12,5   " + std::string(16, ' ') + "|"));
  EXPECT_TRUE(
      presente("   Nome = prova   Colonne N° = 20"));  // the column listing closes the sheet
  // The cost label receives the whole cost, 20 * 10000 = 200000, and not the share of 5,00.
  EXPECT_EQ(p.s.schermo.Labba[2], "20,00");
}

}  // namespace zef

namespace zef {

// Printing adjusts the guarantee code from the description: "Integrale" sets 6 whatever was there,
// "Colonnare" sets 0 and "Ridotto" keeps 3. The coverage line goes with the code left after that,
// so the third case, which starts from 3, prints none.
TEST(StampaProspetto, CodiceGaranziaECopertura) {
  struct Caso {
    int prima;
    const char* descrizione;
    int dopo;
    bool copertura;
  };
  for (const Caso& k : std::initializer_list<Caso>{{0, "Sistema Integrale", 6, false},
                                                   {3, "Sistema Ridotto", 3, true},
                                                   {3, "Sistema Colonnare", 0, false},
                                                   {6, "Sistema Integrale", 6, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.prima << ", " << k.dopo);
    test::StatoDiProva p;
    p.s.colonne.Dimensiona(10);
    p.s.colonne.ColonneCondizionate = 1;
    p.s.esecuzione.NomeSistema = "prova";
    p.s.sviluppo.CodiceGaranzia = k.prima;
    p.s.sviluppo.CoperturaSistema = 87.5;
    p.s.calcolo.DescrizioneSistema = k.descrizione;
    RegistratorePagine r;
    test::StampaProspettoSu(p.s, r);
    EXPECT_EQ(p.s.sviluppo.CodiceGaranzia, k.dopo) << k.prima << " " << k.descrizione;
    bool trovata = false;
    const auto pagina = r.LeggiPagina(1);
    ASSERT_TRUE(pagina);
    // Matches the start of the text alone, because padding and the closing bar follow the value.
    for (const auto& op : *pagina)
      if (op.testo.rfind(" | Copertura Sistema:----- 87.5%", 0) == 0) trovata = true;
    EXPECT_EQ(trovata, k.copertura) << k.prima << " " << k.descrizione;
  }
}

// The prospectus puts the cost of the developed columns on the forecast window: the window is
// told once, with the cost in place; a second prospectus changes nothing and tells nothing.
TEST(StampaProspetto, IlCostoNuovoSiDiceAlPronostico) {
  test::StatoDiProva p;
  p.s.colonne.Dimensiona(10);
  p.s.colonne.ColonneCondizionate = 30;
  p.s.opzioni.CostoColonna = 10000;
  p.s.esecuzione.NomeSistema = "prova";
  // Starts from a label that differs from the cost of 30 columns, so that the first print has a
  // change to tell.
  p.s.schermo.Labba[2] = "1,00";
  std::vector<std::string> detti;
  const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) {
    EXPECT_EQ(cambi, CambioPronostico);
    // Copies the label at the moment of the notification. A label written after the notification
    // would show up here as the old "1,00".
    detti.push_back(p.s.schermo.Labba[2]);
  });
  for (int volta = 1; volta <= 2; ++volta) {
    RegistratorePagine r;
    test::StampaProspettoSu(p.s, r);
  }
  EXPECT_EQ(detti, std::vector<std::string>{TestoCostoSistema(p.s, 30)});
}

}  // namespace zef

namespace zef {

TEST(StampaProspetto, SchemiComeLettere) {
  Stato s;
  // Entry 0 is not part of the pattern. From entry 1 on, 0 gives D, 1 gives P and 2 a dash, so 0 1
  // 2 0 1 7 becomes "DP-DP".
  s.condizioni.SchemiPariDispari[1] = {0, 0, 1, 2, 0, 1, 7};  // 7: no letter
  s.condizioni.SchemiSequele[2] = {6, 0, 1, 2, 3, 3, 0};
  StatoTabulato t;
  ComponiSchemiPariDispari(s, t);
  EXPECT_EQ(t.TestiSchemi[1], "DP-DP");
  EXPECT_EQ(t.TestiSchemi[2], "------");  // unset cells
  // Writes into the same TestiSchemi and replaces the dashes just checked. Here 2 is a star and 3
  // the dash: 0 1 2 3 3 0 becomes "DP*--D".
  ComponiSchemiSequele(s, t);
  EXPECT_EQ(t.TestiSchemi[2], "DP*--D");
}

}  // namespace zef

namespace zef {

namespace {

// Prints the prospectus and returns its texts from the pages in order. The options switch sections
// on: entry 0 the numbers, 1 the conditions, 3 the AND/OR boxes, 4 the column listing; entries 2
// and 5 together give links, filters and levels.
std::vector<std::string> TestiProspetto(Stato& s, const std::array<std::int32_t, 6>& opzioni) {
  Documento d;
  d.t.OpzioniStampa = opzioni;
  StampaProspetto(s, d.t);
  std::vector<std::string> testi;
  for (const auto& pg : d.Fine())
    for (const auto& r : pg) testi.push_back(r.testo);
  return testi;
}

bool Presente(const std::vector<std::string>& testi, const std::string& t) {
  return std::find(testi.begin(), testi.end(), t) != testi.end();
}

// Pads a label to 20 bytes, so t may be at most 20 bytes long. Labels with "°" or "à" are written
// out by hand in the cases, because they are 20 characters but more bytes.
std::string Etichetta(const std::string& t) { return t + std::string(20 - t.size(), ' '); }

// A system of one developed column in the 48-number game, for the prospectus sections.
struct SistemaProspetto : test::StatoDiProva {
  SistemaProspetto() {
    // Bounds the number grid: rows of ten end with one of eight, 41 to 48.
    s.gioco.NumeriGioco = 48;
    s.colonne.Dimensiona(10);
    s.colonne.ColonneCondizionate = 1;
    s.esecuzione.NomeSistema = "prova";
  }
};

}  // namespace

TEST(StampaProspetto, EtichetteDelleCondizioni) {
  Stato s;
  s.condizioni.SchemiPariDispari[1] = {0, 1, 0, 1, 2, 0, 0};
  StatoTabulato t;
  const auto e = EtichetteCondizioniProspetto(s, t);
  EXPECT_EQ(e[12], Etichetta("Gemelli"));
  // Patterns start at label 50 + k, so pattern 1 is label 51; its entries 1 0 1 2 0 0 read
  // "PDP-DD".
  EXPECT_EQ(e[51], Etichetta("PDP-DD"));
  EXPECT_EQ(e[78], Etichetta("Ritardi Vari"));
  EXPECT_EQ(e[79], "Somma Unità+Decine D");  // cut to 20 characters
  // The divisor is the index less 98: 100 is division by 2 and 107 division by 9.
  EXPECT_EQ(e[100], Etichetta("Resto Diviso 2"));
  EXPECT_EQ(e[107], Etichetta("Resto Diviso 9"));
  EXPECT_EQ(e[70], std::string(20, ' '));
  // Labels 88 to 99 go in pairs, tens on the even index and units on the odd one, from the 1st
  // number to the 6th.
  EXPECT_EQ(e[88], "1° Numero Decina    ");
  EXPECT_EQ(e[99], "6° Numero Unita     ");
  EXPECT_EQ(e[139], "Presenza Cifra N°8  ");
  EXPECT_EQ(e[159], Etichetta("Dist. Tra Numeri 5 6"));
  EXPECT_EQ(e[143], Etichetta("Somma+Somma Picchett"));
  EXPECT_EQ(e[42], std::string(20, ' '));
}

// The forecast and the conditions with their recovery values, as the Parts' examples give them.
TEST(StampaProspetto, NumeriECondizioniConRecupero) {
  SistemaProspetto p;
  Stato& s = p.s;
  for (int n : {5, 17, 30}) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  // Overwrites the mark of 5 and 17 with 2, fixed, and leaves 30 at 1, simply in play. NumeroFisse
  // is set to match.
  for (int n : {5, 17}) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 2;
  s.pronostico.NumeroFisse = 2;
  auto& c = s.condizioni;
  c.CondizioneAttiva[12] = 1;  // Gemelli: 1 1 1 0 2 0 0, level 2 on value 4
  // 1 marks an allowed value and 2 a recovery value. 0, 1 and 2 therefore print in the left half
  // and 4 in the right half.
  c.ValoriCondizione[12] = {1, 1, 1, 0, 2, 0, 0};
  c.LivelliRecupero[12][4] = 2;
  c.CondizioneAttiva[13] = 1;  // recovery values only
  c.ValoriCondizione[13] = {0, 2, 0, 0, 0, 0, 0};
  c.CondizioneAttiva[14] = 1;  // no value: no line
  c.CondizioneAttiva[79] = 1;
  c.ValoriDecinePiuUnita[10] = 1;
  c.ValoriDecinePiuUnita[12] = 1;
  c.CondizioneAttiva[52] = 1;  // a pattern with allowed values only
  c.ValoriCondizione[52] = {0, 0, 1, 0, 0, 0, 0};
  c.CondizioneAttiva[53] = 1;  // a pattern with no value
  const auto testi = TestiProspetto(s, {1, 1, 0, 0, 0, 0});

  EXPECT_TRUE(Presente(testi, "      <<--  Numeri in gioco  -->>"));
  EXPECT_TRUE(Presente(testi, "     -- -- -- -- 5  -- -- -- -- --"));
  EXPECT_TRUE(Presente(testi, "     -- -- -- -- -- -- -- --"));  // 41..48
  EXPECT_TRUE(Presente(testi, "    Fisse:  5 17"));
  const std::string gemelli =
      "  " + Etichetta("Gemelli") + " 0 1 2 - - - -   |" + "  " + " - - - - 4 - -";
  EXPECT_EQ(gemelli.size(), 56u);
  EXPECT_TRUE(Presente(testi, gemelli));
  // The level letters stand under the recovery half: that half starts with a blank at offset 42,
  // so 43 blanks put B, level 2, right under the 4.
  EXPECT_TRUE(Presente(testi, std::string(43, ' ') + "- - - - B - - "));
  EXPECT_TRUE(Presente(testi, "  " + Etichetta("Ponte") + std::string(20, ' ') + " - 1 - - - - -"));
  for (const auto& t : testi) EXPECT_EQ(t.find("Ponte Passo n"), std::string::npos) << t;
  EXPECT_TRUE(Presente(testi, "  Somma Unità+Decine D - - - - - - - - - - 10 - 12|"));
  EXPECT_TRUE(Presente(testi, "Pari Dispari"));
  const auto pos = [&](const std::string& t) {
    return std::find(testi.begin(), testi.end(), t) - testi.begin();
  };
  // Both lines were found above, so neither position is the end of the list.
  EXPECT_LT(pos(gemelli), pos("Pari Dispari"));
  int schemi = 0;
  for (const auto& t : testi) schemi += t.find(" - - 2 - - - - |") != std::string::npos;
  EXPECT_EQ(schemi, 1);

  // Without the conditions option nothing of them prints; without fixed numbers no "Fisse".
  s.pronostico.NumeroFisse = 0;
  const auto soloNumeri = TestiProspetto(s, {1, 0, 0, 0, 0, 0});
  EXPECT_FALSE(Presente(soloNumeri, gemelli));
  EXPECT_FALSE(Presente(soloNumeri, "     <<--  Fisse  -->>"));
}

}  // namespace zef

namespace zef {

// The value rows and value runs, on the Parts' worked examples.
TEST(StampaProspetto, RigheDiValoriEIntervalli) {
  SistemaProspetto p;
  Stato& s = p.s;
  auto& c = s.condizioni;
  c.CondizioneAttiva[110] = 1;
  c.ValoriNumeroCifre = {0, 0, 0, 1, 1, 1, 2, 0, 0, 0, 0};
  c.LivelliNumeroCifre[6] = 2;
  c.CondizioneAttiva[89] = 1;  // allowed values only: an empty line follows
  // The first index is the condition less 88, so entry 1 belongs to condition 89, the units digit
  // of the 1st number.
  c.ValoriCifrePosizione[1][3] = 1;
  c.CondizioneAttiva[101] = 1;  // recovery values only, level 0
  c.ValoriResti[1][2] = 2;
  c.CondizioneAttiva[111] = 1;
  // Neighbouring values with the same mark join into a run in round brackets and a lone value goes
  // in square ones: "(100-150)[152]". Values marked 2 form their own run under the recovery
  // heading.
  for (int v = 100; v <= 150; ++v) c.ValoriSomme[1][static_cast<size_t>(v)] = 1;
  c.ValoriSomme[1][152] = 1;
  for (int v = 160; v <= 170; ++v) c.ValoriSomme[1][static_cast<size_t>(v)] = 2;
  c.CondizioneAttiva[112] = 1;  // eleven single values fill a line, the twelfth starts the next
  for (int v = 0; v < 24; v += 2) c.ValoriSomme[2][static_cast<size_t>(v)] = 1;
  c.CondizioneAttiva[116] = 1;  // a run reaching the highest value
  // No unmarked value follows 48, so the run has to be closed by the end of the range.
  for (int v = 40; v <= 48; ++v) c.ValoriDistanze[2][static_cast<size_t>(v)] = 1;
  // The digit sums print past the last markable value, the sum differences stop at it, the
  // distances between numbers start at 1.
  c.CondizioneAttiva[129] = 1;
  for (int v = 68; v <= 70; ++v) c.ValoriSommeCifre[1][static_cast<size_t>(v)] = 1;
  c.CondizioneAttiva[109] = 1;
  // 44 is marked too but lies past the limit, so the expected line is "[43]" and not a run.
  c.ValoriDiffSomme[1][43] = c.ValoriDiffSomme[1][44] = 1;
  c.CondizioneAttiva[150] = 1;
  // Entry 6 goes with condition 150: the pairs count 1 2, 1 3 and on to 1 6, which are five, and
  // the sixth is 2 3. The mark on distance 0 must not print.
  c.ValoriDistTraNumeri[6][0] = c.ValoriDistTraNumeri[6][5] = 1;
  const auto testi = TestiProspetto(s, {0, 1, 0, 0, 0, 0});
  // Returns the line after the first match. The marker for a missing or last line is needed
  // because an empty line is itself an expected answer below.
  const auto dopo = [&](const std::string& t) {
    const auto i = std::find(testi.begin(), testi.end(), t);
    return i == testi.end() || i + 1 == testi.end() ? std::string("(nessuna)") : *(i + 1);
  };
  const std::string cifre = "  Numero di Cifre      - - - 3 4 5 - - - - -| - - - - - - 6 - - - -";
  EXPECT_TRUE(Presente(testi, cifre));
  EXPECT_EQ(dopo(cifre), std::string(46, ' ') + "- - - - - - B - - - - ");
  const std::string unita = "  1° Numero Unita      - - - 3 - - - - - -|";
  EXPECT_TRUE(Presente(testi, unita));
  EXPECT_EQ(dopo(unita), "");
  EXPECT_TRUE(Presente(testi, "  " + Etichetta("Resto Diviso 3") + std::string(20, ' ') +
                                  " - - 2 - - - - - - - -Liv=--"));
  const std::string somma = "  " + Etichetta("Somma Totale");
  EXPECT_EQ(dopo(somma), "  (100-150)[152]");
  EXPECT_EQ(dopo("  (100-150)[152]"), somma + ", recupero livello =--");
  EXPECT_EQ(dopo(somma + ", recupero livello =--"), "  (160-170)");
  EXPECT_TRUE(Presente(testi, "  [0][2][4][6][8][10][12][14][16][18][20]"));
  EXPECT_TRUE(Presente(testi, "  [22]"));
  EXPECT_TRUE(Presente(testi, "  (40-48)"));
  EXPECT_EQ(dopo("  " + Etichetta("Somma Unita")), "  (68-70)");
  EXPECT_EQ(dopo("  " + Etichetta("Diff tra Somme Max")), "  [43]");
  EXPECT_EQ(dopo("  " + Etichetta("Dist. Tra Numeri 2 3")), "  [5]");
}

}  // namespace zef

namespace zef {

// The delay tables and the picchetto sums, on the Parts' worked examples.
TEST(StampaProspetto, RitardiEPicchetto) {
  SistemaProspetto p;
  Stato& s = p.s;
  auto& c = s.condizioni;
  c.CondizioneAttiva[141] = 1;
  for (int v : {0, 1, 2, 3, 4, 5, 9}) c.ValoriRitardoAmbata[static_cast<size_t>(v)] = 1;
  for (int v = 20; v <= 300; ++v) c.ValoriRitardoAmbata[static_cast<size_t>(v)] = 1;
  c.CondizioneAttiva[142] = 1;
  // Slots go in minimum and maximum pairs, and row 3 is the third pair of numbers, 1 4. Row 0 is
  // the total of the pairs.
  c.LimitiRitardiAmbi[3][1] = 10;
  c.LimitiRitardiAmbi[3][2] = 40;
  c.LivelliRitardiAmbi[3] = 2;
  c.LimitiRitardiAmbi[0][8] = 1500;
  // Single letters serve levels 1 to 20 and doubled ones start with AA at 21, so 27 is GG.
  c.LivelliRitardiAmbi[0] = 27;
  c.CondizioneAttiva[78] = 1;
  c.RitVariLimiti[2][1] = 10 * kUnitaValuta;
  c.RitVariLimiti[2][2] = 40 * kUnitaValuta;
  // These limits have four implied decimals, so 35000 prints as 3.5, while the picchetto limits
  // below have two: 10000 prints as 100.
  c.RitVariLimiti[4][8] = 35000;  // 3.5
  c.RitVariLivelli[4] = 3;
  c.CondizioneAttiva[143] = 1;
  c.RighePicchettoSomma = 1;
  // Numbers fill rows 1 to 6 downwards and then start again at row 1: 40 is the sixth and 44 joins
  // 3 in row 1. One-digit numbers take a leading dot.
  for (int n : {3, 7, 12, 25, 31, 40, 44}) c.MarchePicchettoSomma[1][static_cast<size_t>(n)] = 1;
  c.IntervalliPicchettoSomma[1][1][1] = 10000;
  c.IntervalliPicchettoSomma[1][1][2] = 15000;
  const auto testi = TestiProspetto(s, {0, 1, 0, 0, 0, 0});
  const std::vector<std::string> attese = {
      "  (0-5)[9](20-300)",
      "  Ritardo Ambo N° 1 4 | 10   40   .... .... .... .... .... ....   |",
      "  Ritardo Totale Ambi | .... .... .... .... .... .... .... 1500-GG|",
      "                      |  Min   Max   Min   Max   Min   Max   Min   Max  L |",
      "  Ritardo             | 10    40    ..... ..... ..... ..... ..... .....   |",
      "  Ritardo Ciclo       | ..... ..... ..... ..... ..... ..... ..... 3.5  -C |",
      "  |1Somma Min  Max  Min  Max  L |",
      "0 |       ",
      "1 |.3 44  100  150  .... ....   |",
      "2 |.7     .... .... .... ....   |",
      "6 |40                           |"};
  for (const std::string& a : attese) EXPECT_TRUE(Presente(testi, a)) << a;
  // The recovery heading is expected although no value of this condition is marked 2.
  EXPECT_TRUE(Presente(testi, "  " + Etichetta("Ritardo Somma Ambata") + ", recupero livello =--"));
}

}  // namespace zef

namespace zef {

// Links and point boxes, the AND filter columns and the levels, on the Parts' examples.
TEST(StampaProspetto, LinkFiltriELivelli) {
  SistemaProspetto p;
  Stato& s = p.s;
  auto& c = s.condizioni;
  c.LinkAttivo[1] = 1;
  // Members print two to a line. The third stands alone on its line, and member 145 adds no text
  // beside it.
  for (int m : {12, 79, 103, 145}) c.MembriLink[1][static_cast<size_t>(m)] = 1;
  c.LimitiLink[0][1] = -1;
  c.LimitiLink[1][1] = 2;
  c.LinkPuntiAttivo[2] = 1;  // box 1 not in use: no points section
  c.CondizioneAttiva[0] = 1;
  c.DimensionaColonneFiltro(1);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 10}) c.NumeriColonneFiltro[1][static_cast<size_t>(n)] = 1;
  // In these arrays the mark and the level are separate: LivelliPuntiFiltro holds the mark, 2 for
  // recovery, and ValoriColonneFiltro the level, 3 for C. Value 3 thus prints ".3C", while the
  // mark 1 on value 0 prints "0...".
  c.LivelliPuntiFiltro[1][3] = 2;
  c.ValoriColonneFiltro[0][1][3] = 3;
  c.LivelliConsecutiviFiltro[1][3] = 2;
  c.ValoriColonneFiltro[1][1][3] = 3;
  c.LivelliPuntiFiltro[1][0] = 1;
  c.PuntiUgualiMax[2] = 0;
  c.PuntiUgualiMax2[2] = 0;
  c.LivelloMin[3] = 1;
  // The first index is the level and the second the group, so levels 1 and 3 of group 4 print as
  // "( 4) A C".
  c.LivelliMescolati[1][4] = 1;
  c.LivelliMescolati[3][4] = 1;
  c.MescolatiMax[4] = 2;
  c.LivelliMescolati[21][12] = 1;  // members among AA..VV only: no line
  const auto testi = TestiProspetto(s, {0, 0, 1, 0, 0, 1});
  const std::vector<std::string> attese = {
      "           <<-- Link Condizione -->>",
      "               Link --> N° = 1",
      "  " + Etichetta("Gemelli") + "    Somma Unità+Decine D",
      "  " + Etichetta("Resto Diviso 5"),
      "             Min.=-1   Max. 2",
      "  ERRORI AMMESSI TRA TUTTE LE Link --> Da= 0 A= 0",
      "  |1      pr   cr  |",
      "0 |       0... ....|",
      "1 |.1 .7  .... ....|",
      "3 |.3     .3C  .3C |",
      "Somma Consecutivi Uguali 2 | Min: 0 Max  0 Colonne Filtro",
      "            Liv. C   1     0      2",
      "( 4) A C             0     2"};
  for (const std::string& a : attese) EXPECT_TRUE(Presente(testi, a)) << a;
  for (const std::string& t : testi) {
    EXPECT_EQ(t.find("Punti tra Condizione"), std::string::npos);
    EXPECT_EQ(t.find("Somma Punti Uguali       2"), std::string::npos);
    EXPECT_EQ(t.find("(12)"), std::string::npos);
  }
}

}  // namespace zef

namespace zef {

// The AND/OR boxes listing, on the Part's two blocks.
TEST(StampaProspetto, QuadriAndOr) {
  SistemaProspetto p;
  Stato& s = p.s;
  auto& c = s.condizioni;
  // Fills box b from pairs of numbers and allowed values, one pair for a column. The box is sized
  // before it is written, and its columns count from 1, hence k + 1.
  const auto quadro = [&](int b, std::vector<std::pair<std::vector<int>, std::vector<int>>> f) {
    c.QuadroAndOrAttivo[static_cast<size_t>(b)] = 1;
    c.DimensionaQuadro(b, static_cast<int>(f.size()));
    for (size_t k = 0; k < f.size(); ++k) {
      for (int x : f[k].first)
        c.NumeriQuadro[static_cast<size_t>(b)][k + 1][static_cast<size_t>(x)] = 1;
      for (int v : f[k].second)
        c.ValoriQuadriAndOr[static_cast<size_t>(b)][k + 1][static_cast<size_t>(v)] = 1;
    }
  };
  quadro(1, {{{3, 11, 17, 25, 30, 42}, {0, 1}},
             {{5, 8, 20, 33, 41, 48}, {1, 2}},
             {{1, 2, 19, 27, 36, 44}, {6}}});
  c.QuadroAndOrTipo[1] = 1;
  c.QuadroAndOrColonneMin[1] = 1;
  c.QuadroAndOrColonneMax[1] = 10000;
  c.QuadroAndOrPuntiMax[1] = 10000;
  // The row counter runs on from one column to the next. Eight numbers end in row 2, so 10 starts
  // in row 3, 40 reaches row 6 and 45 wraps to row 1. In box A six numbers fill the rows exactly,
  // so each column starts at row 1.
  quadro(2, {{{1, 2, 3, 4, 5, 6, 7, 8}, {2, 3}}, {{10, 20, 30, 40, 45}, {0}}});
  c.QuadriOrDaIndovinare[1] = c.QuadriOrDaIndovinare[2] = 1;
  const auto testi = TestiProspetto(s, {0, 0, 0, 1, 0, 0});
  const std::vector<std::string> attese = {
      "(Quadro A) (N°Col = 3) (Logica Quadro=AND)",
      " (Col Indov. Min= 1 Max= 10000) (Punti Tra Min= 0 Max= 10000)",
      "  |1     |2     |3     |",
      "0 |     0|      |      |",
      "1 |.3   1|.5   1|.1    |",
      "2 |11    |.8   2|.2    |",
      "6 |42    |48    |44   6|",
      "(Quadro B) (N°Col = 2) (Logica Quadro=OR)",
      "  |1       |2     |",
      "0 |        |     0|",
      "1 |.1 .7   |45    |",
      "2 |.2 .8  2|      |",
      "3 |.3     3|10    |",
      "6 |.6      |40    |",
      "  Quadri In AND Inseriti = 1",
      "  Quadri In OR Inseriti = 1",
      "  Quadri In OR da Indovinare =  1 2"};
  for (const std::string& a : attese) EXPECT_TRUE(Presente(testi, a)) << a;
  // No box in use: nothing at all.
  c.QuadroAndOrAttivo = {};
  for (const auto& t : TestiProspetto(s, {0, 0, 0, 1, 0, 0}))
    EXPECT_EQ(t.find("Quadri In AND"), std::string::npos);
}

}  // namespace zef
