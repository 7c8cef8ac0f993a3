// Four-number tables with 2 out of 3: the two sides or groups that carry the guarantee, and how the
// tables grow from one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlliTabB.h"

namespace zef::tabb {
namespace {

// The table for 10 numbers goes by its code for one fixed number.
std::string Codice(int n) {
  // For 10 the general pattern below would give O4N10F0G23V01, for which RigheTabellaRidotto
  // returns nullptr (checked at the end of DueLati), so this case has to be taken first.
  if (n == 10) return "O5N10F1G34V01";
  std::string c = "O4N";
  // The number takes two digits in the code: 7 gives O4N07F0G23V01.
  if (n < 10) c += '0';
  return c + std::to_string(n) + "F0G23V01";
}

// Reads only the first row of the text. An empty text yields no row, so r[0] must not be touched
// then.
std::vector<int> Numeri(const char* testo) {
  auto r = Elenco(testo);
  return r.empty() ? std::vector<int>{} : r[0];
}

// ---- 6 to 20 numbers ---------------------------------------------------------------------------

TEST(QuattroDueSuTre, DueLati) {
  // Of three drawn numbers two fall on the same side, so it is enough that the rows pair up all
  // numbers within each side. Rows in miste cross the sides and supply pairs the inside rows lack:
  // for 7, the row 2 5 6 7 covers side 5 6 7. A comuniConPrecedente of -1 skips the comparison,
  // since 6 opens the list and 19, the number before 20, has no table.
  struct Caso {
    int n;
    const char* latoA;
    const char* latoB;
    int dentroA, dentroB;
    const char* miste;
    int comuniConPrecedente;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {6, "1 2 3 4", "5 6", 1, 0, "1 2 5 6", -1},
           {7, "1 2 3 4", "5 6 7", 1, 0, "2 5 6 7", 1},
           {8, "1 3 5 7", "2 4 6 8", 1, 1, "", 0},
           {9, "1 2 3 4 6 9", "5 7 8", 3, 0, "5 6 7 8", 0},
           {10, "1 3 6 7 8 10", "2 4 5 9", 3, 1, "", 0},
           {11, "1 6 7 9 11", "2 3 4 5 8 10", 1, 3, "1 7 8 11; 2 6 7 9", 0},
           {12, "1 2 7 8 11 12", "3 4 5 6 9 10", 3, 3, "", 0},
           {13, "1 4 7 9 11 12", "2 3 5 6 8 10 13", 3, 5, "", 0},
           {14, "1 2 4 9 10 12", "3 5 6 7 8 11 13 14", 3, 6, "", 0},
           {15, "1 2 4 9 10 12", "3 5 6 7 8 11 13 14 15", 3, 7, "1 7 11 15", 6},
           {16, "1 2 4 9 10 16", "3 5 6 7 8 11 12 13 14 15", 3, 9, "", 4},
           {17, "1 2 4 5 9 10 16 17", "3 6 7 8 11 12 13 14 15", 6, 6, "2 6 8 15; 11 12 13 17", 6},
           {18, "1 4 5 9 10 16 17 18", "2 3 6 7 8 11 12 13 14 15", 6, 9, "", 7},
           {20, "1 2 4 7 8 10 13 14 15 18", "3 5 6 9 11 12 16 17 19 20", 8, 8,
            "3 8 12 15; 5 7 9 14", -1}}) {
    SCOPED_TRACE(c.n);
    auto r = Indici(Codice(c.n));
    ControllaGruppi(r, {Numeri(c.latoA), Numeri(c.latoB)}, {c.dentroA, c.dentroB}, Elenco(c.miste));
    // From 10 numbers on, and for 8, the rows allow no other split.
    EXPECT_EQ(ClassiUniche(r, c.n, Numeri(c.latoA)), c.n == 8 || c.n >= 10);
    if (c.comuniConPrecedente >= 0) {
      EXPECT_EQ(RigheComuni(r, Indici(Codice(c.n - 1))), c.comuniConPrecedente);
    }
    for (const auto& s : Stringhe(Codice(c.n))) {
      // Four one-digit numbers with blanks between them make seven characters. Each number takes
      // two places, but here the last one gets no closing blank.
      if (c.n <= 9) {
        EXPECT_EQ(s.size(), 7u) << s;
      }
      if (c.n >= 14) {
        EXPECT_EQ(s.size(), 8u) << s;
      }
    }
  }
  // Drawing 1, 3 and 6 shows the split at work: 1 and 3 are both odd, and the single row of the
  // odd side holds them together.
  EXPECT_EQ(Indici(Codice(8)), Elenco("1 3 5 7; 2 4 6 8"));
  EXPECT_EQ(Indici(Codice(7)), Elenco("1 2 3 4; 2 5 6 7"));
  // The 10-number table is named after its code for one fixed number.
  EXPECT_EQ(RigheTabellaRidotto("O4N10F0G23V01"), nullptr);
  EXPECT_NE(RigheTabellaRidotto("O5N10F1G34V01"), nullptr);
  EXPECT_EQ(RigheTabellaRidotto("O4N19F0G23V01"), nullptr);
}

// ---- 21 to 41 numbers ---------------------------------------------------------------------------

struct Gruppi41 {
  // Only the first group is written out; the test takes the second as its complement in 1..n. The
  // row counts cover rows lying wholly inside a group, and mista is the row that crosses both, or
  // empty.
  int n;
  std::vector<int> prima;
  int righePrima, righeSeconda;
  const char* mista;
};

// Later tests index this list by n - 21, so the entries must run from 21 upwards without gaps. The
// list is built once and lives until the program ends, which keeps the returned reference valid.
const std::vector<Gruppi41>& Tabella41() {
  static const std::vector<Gruppi41> t = [] {
    const std::vector<int> base = {1, 2, 4, 7, 8, 10, 13, 14, 15, 18};
    // Works on a copy, so base stays the ten numbers that also form side A for 20. The extras
    // start at 24, above the largest base number 18, and the result remains in ascending order.
    auto con = [&](std::vector<int> extra) {
      std::vector<int> v = base;
      v.insert(v.end(), extra.begin(), extra.end());
      return v;
    };
    const std::vector<int> sedici = con({24, 25, 26, 27, 28, 29});
    return std::vector<Gruppi41>{
        {21, Intervallo(1, 13), 13, 6, ""},
        {22, base, 9, 12, ""},
        {23, base, 9, 13, ""},
        {24, con({24}), 11, 13, ""},
        {25, con({24, 25}), 12, 13, ""},
        {26, con({24, 25, 26}), 13, 13, ""},
        {27, con({24, 25, 26, 27}), 18, 13, ""},
        {28, con({24, 25, 26, 27, 28}), 19, 13, ""},
        {29, sedici, 20, 13, ""},
        {30, sedici, 20, 17, "1 2 23 30"},
        {31, sedici, 20, 18, "1 3 30 31"},
        {32, sedici, 20, 20, ""},
        {33, con({24, 25, 26, 27, 28, 29, 33}), 26, 20, ""},
        {34, con({24, 25, 26, 27, 28, 29, 33, 34}), 27, 20, ""},
        {35, con({24, 25, 26, 27, 28, 29, 33, 34, 35}), 31, 20, ""},
        {36, Intervallo(1, 18), 27, 27, ""},
        {37,
         {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 19, 20, 22, 23, 25, 28, 33, 34, 35, 36, 37},
         36,
         20,
         "2 9 14 19"},
        {38, Intervallo(1, 16), 20, 39, ""},
        {39,
         {1, 2, 4, 5, 6, 11, 12, 13, 14, 17, 18, 20, 25, 26, 27, 29, 30, 34, 35, 37, 39},
         37,
         27,
         ""},
        {40, Intervallo(1, 18), 27, 39, ""},
        {41, {1, 7, 9, 13, 15, 16, 17, 19, 20, 21, 22, 24, 25, 27, 28, 31, 34, 38, 41}, 31, 39, ""},
    };
  }();
  return t;
}

TEST(QuattroDueSuTre, GruppiDaVentunoAQuarantuno) {
  // Zero marks that no table has been seen yet, so the growth check is skipped for 21.
  int precedenti = 0;
  for (const Gruppi41& g : Tabella41()) {
    SCOPED_TRACE(g.n);
    auto r = Indici(Codice(g.n));
    auto seconda = Complemento(g.prima, g.n);
    ControllaGruppi(r, {g.prima, seconda}, {g.righePrima, g.righeSeconda}, Elenco(g.mista));
    EXPECT_TRUE(ClassiUniche(r, g.n, g.prima));
    // Groups of 13 with 13 rows, and of 16 with 20, hold each pair once.
    for (const auto& gruppo : {g.prima, seconda}) {
      auto dentro = RigheDentro(r, gruppo);
      // A row of four holds 6 pairs. 13 rows give 78, exactly the 13 * 12 / 2 pairs of 13 numbers,
      // and 20 rows give 120, the pairs of 16. The comparison below works both ways: other groups
      // must repeat some pair, as ten numbers with 9 rows do, having 54 places for 45 pairs.
      bool esatto = (gruppo.size() == 13 && dentro.size() == 13) ||
                    (gruppo.size() == 16 && dentro.size() == 20);
      bool ripetute = false;
      for (auto [coppia, volte] : Coppie(dentro)) ripetute |= volte > 1;
      EXPECT_EQ(ripetute, !esatto) << gruppo.size() << " indices, " << dentro.size() << " rows";
    }
    // The counts expected above give the limits: from 25 to 26 numbers the table gains one row,
    // from 32 to 33 it goes from 40 rows to 46.
    if (precedenti > 0) {
      EXPECT_GE(static_cast<int>(r.size()) - precedenti, 1);
      EXPECT_LE(static_cast<int>(r.size()) - precedenti, 6);
    }
    precedenti = static_cast<int>(r.size());
    // A string of seven characters ends in a one-digit number, so the row lies entirely within
    // 1..9, as 1 4 5 7 does for 21.
    bool corte = false;
    for (const auto& s : Stringhe(Codice(g.n))) corte |= s.size() == 7;
    EXPECT_EQ(corte, g.n == 21 || g.n == 36 || g.n == 38 || g.n == 40);
  }
}

TEST(QuattroDueSuTre, TabelleCheCresconoDalleAltre) {
  // Drops the rows that hold the index and keeps the others in their order, so comparing the
  // result also compares row order.
  auto senza = [](const Righe& r, int indice) {
    Righe v;
    for (const auto& riga : r)
      if (std::find(riga.begin(), riga.end(), indice) == riga.end()) v.push_back(riga);
    return v;
  };
  auto r26 = Indici(Codice(26)), r27 = Indici(Codice(27));
  // 27 joins the first group and needs a row with each of its 13 numbers. A row brings three of
  // them, so five rows are needed, and the two spare places repeat 1 and 2. That takes the group
  // from 13 rows to 18.
  Righe attesa = r26;
  for (const auto& riga : Elenco("1 2 4 27; 1 2 26 27; 7 8 10 27; 13 14 15 27; 18 24 25 27"))
    attesa.push_back(riga);
  EXPECT_EQ(Ordinate(attesa), r27);
  auto r29 = Indici(Codice(29)), r30 = Indici(Codice(30));
  // 30 joins the second group: four new rows inside it and the mixed row 1 2 23 30, which brings
  // 23 and 30 together.
  EXPECT_EQ(senza(r30, 30), r29);
  EXPECT_EQ(r30.size(), r29.size() + 5);
  auto r32 = Indici(Codice(32)), r33 = Indici(Codice(33));
  // 33 has 16 partners in the first group, which takes six rows of three partners each.
  EXPECT_EQ(senza(r33, 33), r32);
  EXPECT_EQ(r33.size(), r32.size() + 6);
  // Outside the three steps above, each table gives up at least one row of the one before, so it
  // cannot be built by adding rows alone.
  for (int n = 22; n <= 41; ++n) {
    if (n == 27 || n == 30 || n == 33) continue;
    auto prima = Indici(Codice(n - 1));
    EXPECT_LT(RigheComuni(Indici(Codice(n)), prima), static_cast<int>(prima.size())) << n;
  }

  // Groups whose rows carry over unchanged.
  const std::vector<int> tredici = {3, 5, 6, 9, 11, 12, 16, 17, 19, 20, 21, 22, 23};
  // These are the numbers up to 23 that are not in base, so they form the second group until 30
  // joins it.
  const auto righe13 = RigheDentro(Indici(Codice(23)), tredici);
  EXPECT_EQ(righe13.size(), 13u);
  for (int n = 24; n <= 30; ++n) {
    auto dentro = RigheDentro(Indici(Codice(n)), tredici);
    if (n < 30) {
      EXPECT_EQ(dentro, righe13) << n;
    }
    EXPECT_EQ(RigheComuni(dentro, righe13), 13) << n;
  }
  // Entry 8 belongs to 29. The same 16 numbers are the first group up to 32; at 33 the group
  // grows, but its 20 rows are still there.
  const auto& conUno = Tabella41()[29 - 21].prima;
  const auto righeUno = RigheDentro(r29, conUno);
  for (int n = 30; n <= 33; ++n) {
    auto dentro = RigheDentro(Indici(Codice(n)), conUno);
    if (n < 33) {
      EXPECT_EQ(dentro, righeUno) << n;
    }
    EXPECT_EQ(RigheComuni(dentro, righeUno), 20) << n;
  }
  // From 33 to 35 the new numbers enter the first group, so these 16 remain the second group and
  // keep rows and order.
  const auto altro32 = Complemento(conUno, 32);
  const auto righe32 = RigheDentro(r32, altro32);
  EXPECT_EQ(righe32.size(), 20u);
  for (int n = 33; n <= 35; ++n) EXPECT_EQ(RigheDentro(Indici(Codice(n)), altro32), righe32) << n;
  const auto& uno22 = Tabella41()[1].prima;
  EXPECT_EQ(RigheDentro(Indici(Codice(22)), uno22), RigheDentro(Indici(Codice(23)), uno22));

  // 36: the same design on 1..18 and on 19..36; 40: that design, then 38's rows on 17..38 raised
  // by 2.
  auto r36 = Indici(Codice(36));
  const auto basso = RigheDentro(r36, Intervallo(1, 18));
  Righe alzate;
  // Each row is copied before the shift, because basso is compared again with the 40-number table
  // below.
  for (auto riga : basso) {
    for (int& x : riga) x += 18;
    alzate.push_back(riga);
  }
  EXPECT_EQ(basso.size(), 27u);
  EXPECT_EQ(RigheDentro(r36, Intervallo(19, 36)), alzate);
  auto r40 = Indici(Codice(40));
  EXPECT_EQ(RigheDentro(r40, Intervallo(1, 18)), basso);
  Righe da38;
  // The second group for 38 has 22 numbers, 17 to 38; adding 2 moves it onto 19 to 40.
  for (auto riga : RigheDentro(Indici(Codice(38)), Intervallo(17, 38))) {
    for (int& x : riga) x += 2;
    da38.push_back(riga);
  }
  EXPECT_EQ(da38.size(), 39u);
  EXPECT_EQ(RigheDentro(r40, Intervallo(19, 40)), da38);

  EXPECT_EQ(Stringhe(Codice(21))[2], "1 4 5 7");
  // Rows follow the order of their numbers, not of their text: as text, 14151617 would come before
  // 7 101113.
  auto s21 = Stringhe(Codice(21));
  EXPECT_LT(std::find(s21.begin(), s21.end(), "7 101113"),
            std::find(s21.begin(), s21.end(), "14151617"));
}

// ---- 42 to 48 numbers ---------------------------------------------------------------------------

TEST(QuattroDueSuTre, GruppiDaQuarantadue) {
  struct Caso {
    int n;
    std::vector<int> prima;
  };
  // Groups of the same size share one set of counts, whichever table they are in. The figures
  // check each other: 37 rows hold 222 pair places, equal to 198 pairs once and 12 twice, and 148
  // number places, equal to 21 * 7 + 1. The profile stops at the highest count reached, so {300}
  // means that no pair repeats.
  struct Disegno {
    int righe;
    std::vector<int> profilo;  // pairs of the group in 1, 2, 3, 4 rows
    int piuRighe;              // indices in 8 rows rather than 7
  };
  const std::map<int, Disegno> disegni = {{21, {37, {210 - 12, 12}, 1}},
                                          {22, {39, {230, 0, 0, 1}, 2}},
                                          {23, {46, {253 - 23, 23}, 23}},
                                          {24, {48, {276 - 12, 12}, 24}},
                                          {25, {50, {300}, 25}}};
  for (const Caso& c : std::initializer_list<Caso>{
           {42, {1, 2, 3, 6, 7, 12, 14, 15, 17, 18, 24, 25, 26, 28, 30, 31, 33, 35, 36, 41, 42}},
           {43,
            {1, 3, 4, 7, 13, 14, 17, 19, 20, 21, 22, 24, 25, 29, 30, 33, 34, 38, 39, 40, 41, 42}},
           {44, {1, 2, 3, 6, 7, 8, 10, 11, 12, 13, 15, 16, 21, 24, 29, 30, 34, 36, 37, 40, 42, 43}},
           {45, {1, 2, 6, 7, 8, 9, 11, 12, 13, 15, 19, 20, 21, 22, 23, 26, 27, 29, 33, 37, 43, 44}},
           {46, {1,  2,  3,  5,  6,  8,  9,  10, 14, 15, 17, 18,
                 20, 23, 25, 29, 30, 32, 35, 37, 39, 40, 41, 45}},
           {47,
            {1, 3, 6, 10, 11, 12, 15, 16, 21, 23, 25, 28, 30, 31, 33, 34, 35, 36, 40, 41, 46, 47}},
           {48, {1,  3,  4,  5,  8,  9,  10, 12, 15, 17, 20, 22,
                 23, 26, 27, 28, 29, 30, 32, 34, 37, 39, 41, 44}}}) {
    SCOPED_TRACE(c.n);
    auto r = Indici(Codice(c.n));
    auto seconda = Complemento(c.prima, c.n);
    const Disegno& a = disegni.at(static_cast<int>(c.prima.size()));
    const Disegno& b = disegni.at(static_cast<int>(seconda.size()));
    ControllaGruppi(r, {c.prima, seconda}, {a.righe, b.righe}, {});
    EXPECT_TRUE(ClassiUniche(r, c.n, c.prima));
    // Counted over the whole table, which is the same as counting inside the group, since no row
    // may cross the groups here.
    auto per = RighePerIndice(r);
    for (const auto& [gruppo, d] : {std::pair{c.prima, a}, std::pair{seconda, b}}) {
      SCOPED_TRACE(testing::Message()
                   << "gruppo di " << gruppo.size() << " numeri da " << gruppo.front());
      auto dentro = RigheDentro(r, gruppo);
      auto profilo = ProfiloCoppie(dentro, c.n);
      // For a group of 21 in the 42-number table this is 210 of 861 pairs. The other 651 are taken
      // off profilo[0]; they include the pairs inside the other group, because dentro holds only
      // this group's rows.
      int coppie = static_cast<int>(gruppo.size() * (gruppo.size() - 1) / 2);
      // Pairs across the groups lie in no row; count only the group's own.
      profilo[0] -= static_cast<int>(c.n * (c.n - 1) / 2) - coppie;
      EXPECT_EQ(profilo[0], 0);
      EXPECT_EQ(std::vector<int>(profilo.begin() + 1, profilo.end()), d.profilo) << gruppo.size();
      int otto = 0;
      for (int x : gruppo) {
        EXPECT_TRUE(per[x] == 7 || per[x] == 8) << x;
        otto += per[x] == 8;
      }
      EXPECT_EQ(otto, d.piuRighe) << gruppo.size();
    }
  }
  // Only 1 8 15 32 stands in two tables.
  std::map<std::vector<int>, int> dove;
  for (int n = 42; n <= 48; ++n)
    for (const auto& r : Indici(Codice(n))) ++dove[r];
  std::vector<std::vector<int>> ripetute;
  for (const auto& [r, volte] : dove)
    if (volte > 1) ripetute.push_back(r);
  EXPECT_EQ(ripetute, (Righe{{1, 8, 15, 32}}));
  auto r42 = Indici(Codice(42));
  // 1 and 4 belong to different groups, so the guarantee does not need them together: drawing 1, 4
  // and 5 is met by the row 4 5 8 37.
  for (const auto& riga : r42) EXPECT_FALSE(ContieneCoppia(riga, 1, 4));
  EXPECT_NE(std::find(r42.begin(), r42.end(), std::vector<int>{4, 5, 8, 37}), r42.end());
}

}  // namespace
}  // namespace zef::tabb
