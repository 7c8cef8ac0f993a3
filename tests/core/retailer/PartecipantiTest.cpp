/*
 * Saves participants to text files, reads them back and prints them, using a test state whose
 * files can be written and read directly. Two formats are covered: a sheet, with four lines per
 * person and no number, and the client database, with five lines that start with the number. The
 * other tests cover failed writes, the list of sheets with the file each entry leads to, and the
 * printed table.
 */
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/printing/RegistratorePagine.h"
#include "core/retailer/Partecipanti.h"

namespace zef {
namespace {

TEST(Partecipanti, SchedaAndataERitorno) {
  test::StatoDiProva t;
  const std::vector<RigaPersona> righe = {
      {"1", "Mario Rossi", "0123", "Via Roma, 5", "note \"x\""},
      {"2", "", "", "", ""},  // an empty name is kept by the sheet file, skipped when read
      {"3", "Anna Bè", "", "", ""}};
  ASSERT_TRUE(SalvaScheda(t.s, "kvz/prova.par", righe));
  // Each person takes four lines ended by CR LF, empty fields included, because a reader can tell
  // the fields apart only by their position. The accented letter is stored as the single byte E8.
  EXPECT_EQ(t.Leggi("kvz/prova.par"),
            "Mario Rossi\r\n0123\r\nVia Roma, 5\r\nnote \"x\"\r\n\r\n\r\n\r\n\r\nAnna B\xE8\r\n\r\n"
            "\r\n\r\n");
  std::vector<RigaPersona> lette;
  ASSERT_TRUE(LeggiScheda(t.s, "kvz/prova.par", lette));
  ASSERT_EQ(lette.size(), 2u);
  EXPECT_EQ(lette[0], righe[0]);
  EXPECT_EQ(lette[1].nome, "Anna Bè");
  // The sheet stores no number, so reading counts the people it keeps: Anna was 3 and becomes 2
  // once the nameless row is skipped.
  EXPECT_EQ(lette[1].numero, "2");
  // A single empty row is four empty lines and reads back as no participant.
  ASSERT_TRUE(SalvaScheda(t.s, "kvz/vuota.par", {RigaPersona{}}));
  EXPECT_EQ(t.Leggi("kvz/vuota.par"), "\r\n\r\n\r\n\r\n");
  // The vector still holds the two people read before, so this also checks that reading replaces
  // the old content.
  ASSERT_TRUE(LeggiScheda(t.s, "kvz/vuota.par", lette));
  EXPECT_TRUE(lette.empty());
  // A missing file is an empty sheet; a file cut inside a record keeps what it has.
  ASSERT_TRUE(LeggiScheda(t.s, "kvz/manca.par", lette));
  EXPECT_TRUE(lette.empty());
  // Bare LF line ends are accepted too, and the last line needs none. The second record stops
  // after the phone, so its address and note stay empty.
  t.Scrivi("kvz/corta.par", "Uno\n1\nA\nN\nDue\n2");
  ASSERT_TRUE(LeggiScheda(t.s, "kvz/corta.par", lette));
  ASSERT_EQ(lette.size(), 2u);
  EXPECT_EQ(lette[1].telefono, "2");
  EXPECT_EQ(lette[1].note, "");
}

TEST(Partecipanti, DatabaseClienti) {
  test::StatoDiProva t;
  std::vector<RigaPersona> righe = {
      {"7", "Zeta", "9", "Via, 1", ""}, {"2", "", "x", "", ""}, {"1", "Alfa", "", "", "a\nb"}};
  ASSERT_TRUE(SalvaClienti(t.s, righe));
  // Unlike the sheet, the database drops nameless people when saving, so number 2 is gone. The
  // line break inside the note becomes a space, as it would otherwise push the fields after it one
  // line down.
  EXPECT_EQ(t.Leggi("garv/Clienti.txt"),
            "7\r\nZeta\r\n9\r\nVia, 1\r\n\r\n1\r\nAlfa\r\n\r\n\r\na b\r\n");
  std::vector<RigaPersona> lette;
  ASSERT_TRUE(LeggiClienti(t.s, lette));
  ASSERT_EQ(lette.size(), 2u);
  EXPECT_EQ(lette[0].numero, "7");  // numbers as stored
  EXPECT_EQ(lette[1].note, "a b");
  // Only empty names: an empty file.
  ASSERT_TRUE(SalvaClienti(t.s, {RigaPersona{"1", "", "", "", ""}}));
  EXPECT_EQ(t.Leggi("garv/Clienti.txt"), "");
}

TEST(Partecipanti, UnaScritturaFallitaLasciaIlFileIntero) {
  test::StatoDiProva t;
  ASSERT_TRUE(SalvaClienti(t.s, {{"1", "Vecchio", "", "", ""}}));
  const std::string prima = t.Leggi("garv/Clienti.txt");
  for (int guasto = 1; guasto <= 2; ++guasto) {
    // Each save gets a failing layer of its own, so whatever the first save does to its layer
    // can't change how the second one fails.
    test::StratoGuasto strato(guasto), strato2(guasto);
    t.s.dati.UsaStrato(strato);
    EXPECT_FALSE(SalvaClienti(t.s, {{"1", "Nuovo", "", "", ""}}));
    t.s.dati.UsaStrato(strato2);
    EXPECT_FALSE(SalvaScheda(t.s, "kvz/a.par", {{"1", "Nuovo", "", "", ""}}));
    // The disk layer goes back in before the files are checked and before the two local layers end
    // with this pass.
    t.s.dati.UsaStrato(StratoDisco());
    EXPECT_EQ(t.Leggi("kvz/a.par"), "");
    EXPECT_EQ(t.Leggi("garv/Clienti.txt"), prima);
  }
}

TEST(Partecipanti, ElencoEFileDelleSchede) {
  test::StatoDiProva t;
  t.Scrivi("kvz/Beta.SSE", "");
  t.Scrivi("kvz/alfa.sse", "");
  t.Scrivi("kvz/alfa.cna", "");
  t.Scrivi("andor/kvzCroce.sck", "");
  // Entries from both folders come back in lower case and sorted, and the .cna file is left out.
  EXPECT_EQ(ElencaSchedePartecipanti(t.s),
            (std::vector<std::string>{"alfa.sse", "beta.sse", "kvzcroce.sck"}));
  // The ending picks the folder, .sse for kvz and .sck for andor, and is then replaced by .par.
  EXPECT_EQ(FileSchedaDaVoce("alfa.sse"), "kvz/alfa.par");
  EXPECT_EQ(FileSchedaDaVoce("kvzcroce.sck"), "andor/kvzcroce.par");
  EXPECT_EQ(FileSchedaDaVoce(".sse"), "kvz/.par");
  // An entry with a path in it or an unknown ending gives an empty name, so an entry can't lead
  // out of the two folders.
  EXPECT_EQ(FileSchedaDaVoce("../x.sse"), "");
  EXPECT_EQ(FileSchedaDaVoce("a/b.sse"), "");
  EXPECT_EQ(FileSchedaDaVoce("a.txt"), "");
  CreaSchedaVuota(t.s, "kvz/alfa.par");
  EXPECT_EQ(t.Leggi("kvz/alfa.par"), "");
}

TEST(Partecipanti, ElencoStampatoInColonne) {
  EXPECT_EQ(Giustifica("abc", 5), "abc  ");
  EXPECT_EQ(Giustifica("abcdef", 3), "abc");
  // Width is counted in characters, not bytes; a cut by bytes could split an accented letter.
  EXPECT_EQ(Giustifica("èèè", 2), "èè");
  RegistratorePagine d;
  ASSERT_TRUE(d.StartDoc(210, 297));
  // The name, phone and address are each longer than their column, so every row also tests the
  // cut.
  std::vector<RigaPersona> righe(
      200, {"1", std::string(40, 'N'), std::string(25, 'T'), std::string(30, 'I'), "note"});
  StampaElencoPersone(d, "                     Database Partecipanti", "01/02/2026", righe);
  d.EndDoc();
  ASSERT_GT(d.Pages(), 1);  // runs over pages, the head only on the first
  std::vector<std::string> testi;
  for (int p = 1; p <= d.Pages(); ++p) {
    const auto pagina = d.LeggiPagina(p);
    for (const Operazione& o : *pagina)
      if (o.tipo == TipoOperazione::Testo) testi.push_back(o.testo);
  }
  // Three heading texts plus one text per row: a heading repeated on later pages would raise the
  // count.
  ASSERT_EQ(testi.size(), 3u + righe.size());
  EXPECT_EQ(testi[0], "                     Database Partecipanti");
  EXPECT_EQ(testi[2],
            "    Nome e Cognome               Telefono           Indirizzo                    ");
  // Four spaces, then columns of 29, 19 and 29 characters. Text that fills its column runs
  // straight into the next, and the number and note are not printed.
  EXPECT_EQ(testi[3], "    " + std::string(29, 'N') + std::string(19, 'T') + std::string(29, 'I'));
}

}  // namespace
}  // namespace zef
