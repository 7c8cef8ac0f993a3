/*
 * Checks the catalogue that tells, for a dispatcher and a code, where the rows of that code come
 * from. Catalogo gives the whole list of one dispatcher and TrovaVoce finds a single entry in it,
 * or gives null. The first three tests walk the lists and pin totals, the form of the codes and
 * the number of distinct tables; the last two look up chosen codes, listed and not listed. The
 * tests share no state and need no order. The expected numbers are literals, so a change to the
 * catalogue's entries has to be matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "core/reduced/CatalogoRidotti.h"
#include "core/reduced/CodiceRidotto.h"

namespace zef {
namespace {

// Tally of one dispatcher's entries: voci counts them all, the other fields split them by target.
// The zero initialisers matter, because Conteggi only increments.
struct Conta {
  int voci = 0, tabelle = 0, rigaUnica = 0, file = 0, generatore = 0, nessuno = 0;
};

// Walks the list once. voci goes up before the switch, so an entry with a target that no case
// handles would still show, as a total larger than the sum of the parts.
Conta Conteggi(Dispatcher d) {
  Conta c;
  for (const auto& v : Catalogo(d)) {
    ++c.voci;
    switch (v.bersaglio) {
      case Bersaglio::Tabella:
        ++c.tabelle;
        break;
      case Bersaglio::RigaUnica:
        ++c.rigaUnica;
        break;
      case Bersaglio::File:
        ++c.file;
        break;
      case Bersaglio::Generatore:
        ++c.generatore;
        break;
      case Bersaglio::Nessuno:
        ++c.nessuno;
        break;
    }
  }
  return c;
}

TEST(CatalogoRidotti, EntryCountsByTarget) {
  struct Caso {
    Dispatcher d;
    int voci, tabelle, rigaUnica, file, generatore, nessuno;
  };
  // In each row the first number is the sum of the other five: for SeiSei, 274 + 2 + 106 + 220 + 0
  // = 602. An entry added to a list changes its total and one part; an entry moved to another
  // target changes two parts and leaves the total alone.
  for (const Caso& k : std::initializer_list<Caso>{{Dispatcher::SeiSei2, 210, 148, 9, 53, 0, 0},
                                                   {Dispatcher::SeiSei, 602, 274, 2, 106, 220, 0},
                                                   {Dispatcher::Cinque, 1301, 935, 142, 222, 0, 2},
                                                   {Dispatcher::Quattro, 940, 644, 146, 150, 0, 0},
                                                   {Dispatcher::Tre, 664, 523, 117, 24, 0, 0},
                                                   {Dispatcher::Due, 237, 225, 12, 0, 0, 0}}) {
    const Conta c = Conteggi(k.d);
    // The enum goes out as its integer value, so a failed count tells which dispatcher it belongs
    // to.
    SCOPED_TRACE(static_cast<int>(k.d));
    EXPECT_EQ(c.voci, k.voci);
    EXPECT_EQ(c.tabelle, k.tabelle);
    EXPECT_EQ(c.rigaUnica, k.rigaUnica);
    EXPECT_EQ(c.file, k.file);
    EXPECT_EQ(c.generatore, k.generatore);
    EXPECT_EQ(c.nessuno, k.nessuno);
  }
}

TEST(CatalogoRidotti, CodesAreWellFormedAndOnlyTwoListedTwice) {
  // regex_match needs the whole string to fit, so the pattern also fixes the length: 1 + 1 + 1 + 2
  // + 1 + 1 + 1 + 2 + 1 + 2 = 13 characters. Only capital letters pass.
  const std::regex forma("[OR][0-6]N[0-9]{2}F[0-4]G[0-9]{2}V[0-9]{2}");
  // Counts the repeats after the first listing: a code listed twice stands here with 1, listed
  // three times with 2.
  std::map<std::string, int> doppi;
  for (Dispatcher d : {Dispatcher::SeiSei2, Dispatcher::SeiSei, Dispatcher::Cinque,
                       Dispatcher::Quattro, Dispatcher::Tre, Dispatcher::Due}) {
    // A new set for each dispatcher, since the same code may stand in two lists with different
    // targets. O4N04F1G33V01 is in both Tre and Quattro and is no repeat. One set for all would
    // count it.
    std::set<std::string> visti;
    for (const auto& v : Catalogo(d)) {
      EXPECT_EQ(v.codice.size(), 13u) << v.codice;
      EXPECT_TRUE(std::regex_match(v.codice, forma)) << v.codice;
      if (!visti.insert(v.codice).second) ++doppi[v.codice];
      if (v.bersaglio == Bersaglio::Tabella) {
        // A table entry must name its table by a full code of 13 characters, variant included.
        EXPECT_EQ(v.tabella.size(), 13u) << v.codice;
      }
    }
  }
  // The whole map is compared, so a third repeated code fails the test, and so does the loss of
  // either repeat.
  EXPECT_EQ(doppi, (std::map<std::string, int>{{"O4N04F2G22V01", 1}, {"O6N20F2G33V01", 1}}));
}

TEST(CatalogoRidotti, DistinctTablesCalled) {
  std::set<std::string> sei, cinque;
  // The two lists share one set, so a table named in both counts once: their 148 + 274 = 422 table
  // entries lead to 415 tables.
  for (Dispatcher d : {Dispatcher::SeiSei2, Dispatcher::SeiSei})
    for (const auto& v : Catalogo(d))
      if (v.bersaglio == Bersaglio::Tabella) sei.insert(v.tabella);
  // Many codes share a table here: 935 table entries lead to 402 tables.
  for (const auto& v : Catalogo(Dispatcher::Cinque))
    if (v.bersaglio == Bersaglio::Tabella) cinque.insert(v.tabella);
  EXPECT_EQ(sei.size(), 415u);
  EXPECT_EQ(cinque.size(), 402u);
}

TEST(CatalogoRidotti, TargetsOfTheQuotedCodes) {
  // tabella is the empty string where the target is not a table.
  struct Caso {
    Dispatcher d;
    const char* codice;
    Bersaglio b;
    const char* tabella;
  };
  const Bersaglio T = Bersaglio::Tabella, U = Bersaglio::RigaUnica, F = Bersaglio::File;
  // A code may land on a table that bears another code: R6N11F0G26V01 is answered with
  // O6N10F0G25V01. The dispatcher is part of the question, as O4N04F1G33V01 shows: Tre sends it to
  // the table O3N04F0G22V01, Quattro answers it with one row.
  for (const Caso& k :
       std::initializer_list<Caso>{{Dispatcher::SeiSei2, "R6N20F0G46V01", T, "R6N20F0G46V01"},
                                   {Dispatcher::SeiSei2, "R6N30F0G46V01", F, ""},
                                   {Dispatcher::SeiSei2, "R6N07F0G36V01", U, ""},
                                   {Dispatcher::SeiSei2, "R6N11F0G26V01", T, "O6N10F0G25V01"},
                                   {Dispatcher::SeiSei, "O6N11F0G44V03", T, "O6N11F0G33V08"},
                                   {Dispatcher::SeiSei, "O6N20F2G12V01", Bersaglio::Generatore, ""},
                                   {Dispatcher::SeiSei, "O6N90F4G12V01", Bersaglio::Generatore, ""},
                                   {Dispatcher::Tre, "R3N07F0G13V01", T, "R3N06F0G13V01"},
                                   {Dispatcher::Tre, "R6N47F3G46V01", T, "R3N45F0G13V01"},
                                   {Dispatcher::Tre, "R5N10F2G35V01", T, "R3N09F0G13V01"},
                                   {Dispatcher::Tre, "R3N05F0G13V01", U, ""},
                                   {Dispatcher::Tre, "O6N22F3G44V01", T, "O6N22F3G44V01"},
                                   {Dispatcher::Tre, "O4N04F1G33V01", T, "O3N04F0G22V01"},
                                   {Dispatcher::Tre, "O3N43F0G22V01", F, ""},
                                   {Dispatcher::Tre, "R6N20F3G56V01", T, "R3N20F0G23V01"},
                                   {Dispatcher::Due, "R2N05F0G12V01", T, "R2N04F0G12V01"},
                                   {Dispatcher::Due, "R2N48F0G12V01", T, "R6N48F4G56V01"},
                                   {Dispatcher::Due, "R6N47F4G56V01", T, "R2N46F0G12V01"},
                                   {Dispatcher::Due, "R4N10F2G34V01", T, "R2N10F0G12V01"},
                                   {Dispatcher::Due, "R2N03F0G12V01", U, ""},
                                   {Dispatcher::Quattro, "O4N05F0G22V01", T, "O4N05F0G22V01"},
                                   {Dispatcher::Quattro, "O6N12F2G44V01", T, "O4N12F0G22V01"},
                                   {Dispatcher::Quattro, "R4N11F0G14V01", T, "R4N08F0G14V01"},
                                   {Dispatcher::Quattro, "R5N09F1G25V01", T, "R4N08F0G14V01"},
                                   {Dispatcher::Quattro, "R6N10F2G36V01", T, "R4N08F0G14V01"},
                                   {Dispatcher::Quattro, "R6N49F2G36V01", T, "R4N48F0G14V01"},
                                   {Dispatcher::Quattro, "R4N07F0G14V01", U, ""},
                                   {Dispatcher::Quattro, "R4N33F0G04V01", U, ""},
                                   {Dispatcher::Quattro, "O4N25F3G33V01", U, ""},
                                   {Dispatcher::Quattro, "O4N21F0G33V01", F, ""},
                                   {Dispatcher::Quattro, "R6N27F2G56V01", F, ""},
                                   {Dispatcher::Quattro, "O4N10F0G23V01", T, "O5N10F1G34V01"},
                                   {Dispatcher::Quattro, "O6N10F2G45V01", T, "O5N10F1G34V01"},
                                   {Dispatcher::Quattro, "O6N20F2G33V01", T, "O6N20F2G33V01"},
                                   {Dispatcher::Quattro, "O4N04F1G33V01", U, ""},
                                   {Dispatcher::Quattro, "R6N18F2G33V01", T, "O6N18F2G33V01"},
                                   {Dispatcher::Quattro, "R6N06F2G33V01", T, "O6N06F2G33V01"},
                                   {Dispatcher::Cinque, "R5N13F0G15V01", T, "R5N10F0G15V01"},
                                   {Dispatcher::Cinque, "R6N13F1G26V01", T, "R5N10F0G15V01"},
                                   {Dispatcher::Cinque, "R5N12F0G25V01", T, "R5N12F0G25V01"},
                                   {Dispatcher::Cinque, "R6N12F1G36V01", T, "R5N12F0G25V01"},
                                   {Dispatcher::Cinque, "O6N09F1G35V01", T, "O5N08F0G24V01"},
                                   {Dispatcher::Cinque, "R5N08F0G35V01", T, "O5N08F0G23V01"},
                                   {Dispatcher::Cinque, "R5N49F0G25V01", Bersaglio::Nessuno, ""},
                                   {Dispatcher::Cinque, "R5N90F0G15V01", T, "R5N90F0G15V01"},
                                   {Dispatcher::Cinque, "R5N18F0G35V02", T, "R5N18F0G35V02"},
                                   {Dispatcher::Cinque, "O6N78F1G33V01", F, ""},
                                   {Dispatcher::Cinque, "O6N30F1G34V01", T, "O5N30F0G23V01"},
                                   {Dispatcher::Cinque, "R5N07F0G45V01", T, "R5N07F0G45V01"},
                                   {Dispatcher::Cinque, "R5N06F0G45V01", U, ""},
                                   {Dispatcher::Cinque, "R6N08F1G56V01", T, "R6N08F1G56V01"},
                                   {Dispatcher::Cinque, "R5N08F0G45V01", T, "R6N08F1G56V01"}}) {
    SCOPED_TRACE(k.codice);
    // The lookup goes to the named dispatcher alone, with no passing on to the next one.
    const VoceCatalogo* v = TrovaVoce(k.d, k.codice);
    // Must be an ASSERT, because the lines below dereference v. A code not found ends the test
    // there, and the cases after it are not run.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->bersaglio, k.b);
    EXPECT_EQ(v->tabella, k.tabella);
  }
}

TEST(CatalogoRidotti, CodesNotListed) {
  struct Caso {
    Dispatcher d;
    const char* codice;
  };
  // Most of these are near neighbours of listed codes. The lookup matches exactly: small letters,
  // a trailing space after R5N13F0G15V01 and a code without its variant (R2N04F0G12) all find
  // nothing. Nor does it try the other first letter: Quattro lists O6N20F2G33V01, but
  // R6N20F2G33V01 gives null.
  for (const Caso& k : std::initializer_list<Caso>{{Dispatcher::SeiSei2, "R6N10F0G26V01"},
                                                   {Dispatcher::SeiSei2, "O6N38F0G35V01"},
                                                   {Dispatcher::SeiSei, "O6N38F0G35V01"},
                                                   {Dispatcher::SeiSei, "o6n07f0g22v01"},
                                                   {Dispatcher::Cinque, "R6N90F1G26V01"},
                                                   {Dispatcher::Cinque, "R5N17F0G35V02"},
                                                   {Dispatcher::Cinque, "R5N13F0G15V01 "},
                                                   {Dispatcher::Quattro, "O4N19F0G23V01"},
                                                   {Dispatcher::Quattro, "O6N09F2G33V01"},
                                                   {Dispatcher::Quattro, "R6N20F2G33V01"},
                                                   {Dispatcher::Tre, "O6N23F3G44V01"},
                                                   {Dispatcher::Due, "R2N49F0G12V01"},
                                                   {Dispatcher::Due, "O2N04F0G12V01"},
                                                   {Dispatcher::Due, "R2N04F0G12"}}) {
    EXPECT_EQ(TrovaVoce(k.d, k.codice), nullptr) << k.codice;
  }
}

}  // namespace
}  // namespace zef
