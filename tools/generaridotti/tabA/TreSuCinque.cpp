// Six-number tables with guarantee 3 out of 5 ("O6NxxF0G35Vyy", and the
// 10-number table that code "O6N10F0G23V01" names): split systems built from
// the shared designs - the 22-number base design, the 18-number design, the
// group designs, the 26-number plane and the twofold and threefold designs.
#include <map>
#include <set>
#include <stdexcept>

#include "../tabC/Famiglie.h"
#include "Comune.h"

namespace {

using namespace tabA;

// The shared designs.

Righe Base22(int s) { return ImpaccamentoGoloso(s + 1, 22, 6, 2); }

// Builds rows on s+1 to s+18, seen as six consecutive threes. The 15 rows made of two whole threes
// hold each set of three numbers in which at least two share a three; the 33 words further down
// serve the sets taken from three different threes. The result is 48 rows, unsorted, and Trentadue
// and Trentatre depend on which one comes last.
Righe Disegno18(int s) {
  Righe righe;
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b)
      righe.push_back({s + 3 * a + 1, s + 3 * a + 2, s + 3 * a + 3, s + 3 * b + 1, s + 3 * b + 2,
                       s + 3 * b + 3});
  // Each word picks one member, 0 to 2, from each of the six threes. To serve sets taken from
  // three given threes, those places must show all 27 combinations between them; the first three
  // places do, from 0 0 0 to 2 2 2. Some combinations come twice, as 0 1 2 does, which is why
  // there are more than 27 words.
  const char* parole =
      "0 0 0 0 0 0; 0 0 1 1 2 2; 0 0 2 2 1 1; 0 1 0 2 1 2; 0 1 1 2 2 0; 0 1 2 0 2 1; 0 1 2 1 0 2; "
      "0 2 0 1 2 1;"
      "0 2 1 0 1 2; 0 2 1 2 0 1; 0 2 2 1 1 0; 1 0 0 2 2 1; 1 0 1 2 0 2; 1 0 2 0 1 2; 1 0 2 1 2 0; "
      "1 1 0 0 2 2;"
      "1 1 1 1 1 1; 1 1 2 2 0 0; 1 2 0 1 0 2; 1 2 0 2 1 0; 1 2 1 0 2 0; 1 2 2 0 0 1; 2 0 0 1 1 2; "
      "2 0 1 0 2 1;"
      "2 0 1 2 1 0; 2 0 2 1 0 1; 2 1 0 1 2 0; 2 1 0 2 0 1; 2 1 1 0 0 2; 2 1 2 0 1 0; 2 2 0 0 1 1; "
      "2 2 1 1 0 0;"
      "2 2 2 2 2 2";
  // Elenco reads digits as numbers, so each word's digits come back as values.
  for (const Riga& parola : Elenco(parole)) {
    Riga r;
    // Place k stands for the numbers s+3k+1 to s+3k+3, so the row comes out ascending without a
    // sort. With s = 0 the word 0 0 1 1 2 2 gives 1 4 8 11 15 18.
    for (int k = 0; k < 6; ++k) r.push_back(s + 3 * k + parola[static_cast<size_t>(k)] + 1);
    righe.push_back(r);
  }
  return righe;
}

// Rows on 1-15, stored in an order that is not lexicographic. Trentatre puts them out just as they
// stand, while the 37-number table moves them up by 22 and sorts them, so reordering this list
// changes only the 33-number table.
Righe GruppoA33() {
  return Elenco(
      "1 2 3 4 5 6; 1 2 3 7 10 13; 1 2 3 8 11 14; 1 2 3 9 12 15; 4 5 6 7 8 9; 4 5 6 10 11 12; "
      "4 5 6 13 14 15; 4 7 8 9 11 14; 4 7 8 9 12 15; 5 8 10 11 12 14; 5 9 10 11 12 15; "
      "6 8 11 13 14 15; 6 9 12 13 14 15; 1 4 7 10 12 14; 1 4 7 11 13 15; 1 4 8 9 10 13; 1 5 7 8 10 "
      "15; "
      "1 5 7 9 13 14; 1 5 10 11 12 13; 1 6 7 8 12 13; 1 6 7 9 10 11; 1 6 10 13 14 15; 2 3 4 7 8 9; "
      "2 3 4 10 11 15; 2 3 4 12 13 14; 2 3 5 7 11 12; 2 3 5 8 13 15; 2 3 5 9 10 14; 2 3 6 7 14 15; "
      "2 3 6 8 10 12; 2 3 6 9 11 13");
}

// Second group of the 35- and 39-number tables, moved up by 18 and by 22. Both append it without
// sorting, so the lexicographic order seen in their second half comes from the order of this list.
Righe Disegno17() {
  return Elenco(
      "1 2 3 8 10 11; 1 2 4 6 12 16; 1 2 5 7 10 13; 1 2 9 14 15 17; 1 3 4 5 6 15; 1 3 7 12 14 17; "
      "1 3 9 12 13 16; 1 4 6 7 9 10; 1 4 6 8 13 14; 1 4 6 11 13 17; 1 5 8 9 11 12; 1 5 10 14 16 "
      "17; "
      "1 7 8 11 15 16; 1 7 10 12 13 15; 1 8 11 13 14 17; 2 3 4 10 16 17; 2 3 5 7 9 15; 2 3 5 10 12 "
      "15; "
      "2 3 6 10 13 14; 2 3 11 12 14 16; 2 4 5 7 8 14; 2 4 9 11 13 15; 2 5 6 7 11 17; 2 5 7 9 12 "
      "16; "
      "2 6 8 9 10 15; 2 8 12 13 16 17; 2 9 10 12 15 16; 3 4 7 11 12 13; 3 4 8 9 14 16; 3 5 8 13 15 "
      "17; "
      "3 5 11 14 15 16; 3 6 7 8 12 16; 3 6 9 11 16 17; 3 7 9 10 11 14; 4 5 9 10 12 17; "
      "4 5 10 11 13 16; 4 6 8 11 14 17; 4 7 8 15 16 17; 4 8 10 12 14 15; 5 6 7 8 10 16; "
      "5 6 9 12 13 14; 6 7 13 14 15 16; 6 10 11 12 15 17; 7 8 9 10 13 17");
}

// The group designs of the tables for 9 to 34 numbers.
Righe Disegno10() {
  return Elenco(
      "1 2 3 4 7 10; 1 2 4 5 8 10; 1 2 4 6 9 10; 1 3 5 6 7 10; 1 3 7 8 9 10; 1 5 6 8 9 10; "
      "2 3 4 5 6 8; 2 3 6 7 8 9; 2 4 5 6 7 9; 3 4 5 7 8 9");
}
Righe Disegno11() {
  return Elenco(
      "1 2 3 7 10 11; 1 2 4 5 8 10; 1 2 4 6 7 9; 1 3 4 6 8 11; 1 3 5 6 9 10; 1 5 7 8 9 11; "
      "2 3 4 5 9 11; 2 3 5 6 7 8; 2 6 8 9 10 11; 3 4 7 8 9 10; 4 5 6 7 10 11");
}
Righe Disegno12() {
  return Elenco(
      "1 2 3 8 10 11; 1 2 4 7 8 12; 1 2 5 6 8 9; 1 3 4 6 7 10; 1 3 5 9 10 12; 1 4 5 7 9 11; "
      "1 6 8 10 11 12; 2 3 4 5 6 12; 2 3 7 8 9 10; 2 4 9 10 11 12; 2 5 6 7 10 11; 3 4 5 8 9 10; "
      "3 4 6 8 9 11; 3 5 7 8 11 12; 6 7 8 9 10 12");
}
// Twelve rows that hold every three of 1-12 except those inside the sets 1 3 10 11, 2 6 8 12 and 4
// 5 7 9. A table using this list must add one row around the image of each of these three sets, as
// the 25-, 26- and 27-number tables do. If the map or the shift there changes, the extra rows must
// change with it.
Righe Disegno12Quaterne() {
  return Elenco(
      "1 2 3 4 5 6; 1 2 5 7 10 12; 1 2 5 8 9 11; 1 3 7 8 9 12; 1 4 6 7 11 12; 1 4 6 8 9 10; "
      "2 3 4 7 8 10; 2 3 4 9 11 12; 2 6 7 9 10 11; 3 5 6 7 8 11; 3 5 6 9 10 12; 4 5 8 10 11 12");
}
// The set 1 5 9 lies in no row here: 1 and 5 meet only in the rows 1 2 3 4 5 6, 1 4 5 7 8 12 and 1
// 5 10 11 13 14. The tables for 28 and 29 numbers make up for it with an extra row.
Righe Disegno14() {
  return Elenco(
      "1 2 3 4 5 6; 1 2 3 7 8 9; 1 2 3 7 10 11; 1 2 3 12 13 14; 1 3 4 8 10 11; 1 4 5 7 8 12; "
      "1 4 8 9 13 14; 1 5 10 11 13 14; 1 6 7 8 13 14; 1 6 9 10 11 12; 2 4 5 6 10 12; 2 4 6 7 11 "
      "13; "
      "2 4 6 8 9 14; 2 5 7 10 11 14; 2 5 8 9 10 13; 2 7 8 9 11 12; 3 4 5 10 12 13; 3 4 7 9 10 14; "
      "3 5 6 7 9 13; 3 5 6 8 11 14; 3 6 7 10 12 13; 3 8 9 11 12 13; 4 5 9 11 12 14; 6 7 8 10 12 "
      "14");
}
// Here 6 8 14 is in no row, since 6 and 8 meet only in 1 2 6 8 12 15, 3 4 5 6 7 8 and 6 8 9 10 11
// 13. The tables for 29 and 30 numbers carry it in their extra row.
Righe Disegno15() {
  return Elenco(
      "1 2 3 9 10 14; 1 2 4 7 11 13; 1 2 5 6 9 10; 1 2 6 8 12 15; 1 3 4 10 11 12; 1 3 5 8 10 13; "
      "1 3 6 7 10 15; 1 4 5 6 11 15; 1 4 8 9 11 14; 1 5 7 8 12 13; 1 5 7 9 12 14; 1 6 9 13 14 15; "
      "2 3 4 8 9 15; 2 3 4 13 14 15; 2 3 5 8 12 14; 2 3 6 7 11 14; 2 4 5 6 9 13; 2 4 8 10 12 13; "
      "2 5 7 10 11 15; 2 7 8 9 11 12; 3 4 5 6 7 8; 3 5 8 9 11 15; 3 6 7 9 12 13; 3 6 11 12 13 15; "
      "4 5 6 10 12 14; 4 7 9 10 11 14; 4 7 9 10 12 15; 5 11 12 13 14 15; 6 8 9 10 11 13; "
      "7 8 10 13 14 15");
}

// Appends the parts in the order given and neither sorts nor drops repeated rows. Callers that
// want one sorted list wrap the result in Lessico; the others show the first group's rows before
// the second's.
Righe Unione(std::initializer_list<Righe> parti) {
  Righe righe;
  for (const Righe& p : parti) Accoda(righe, p);
  return righe;
}

// Takes the rows by value, so the caller's list keeps its order while the sorted copy is returned.
// This lets the in-place sort be used inside an expression.
Righe Lessico(Righe righe) {
  OrdinaLessico(righe);
  return righe;
}

// Reads a renumbering written as a single row: the k-th entry is the new name of number k, so the
// order of the text carries the meaning. The text must hold at least one row, because front() on
// an empty list is undefined.
Riga Mappa(const char* testo) { return Elenco(testo).front(); }

// Tables for 9 to 34 numbers.

Righe Trentadue() {
  Righe righe = Elenco(
      "1 2 3 4 5 6; 1 2 3 4 7 13; 1 2 3 4 8 14; 1 2 3 4 9 11; 1 2 3 4 10 12; 1 2 5 6 7 11; "
      "1 2 5 6 8 12; 1 2 5 6 9 13; 1 2 5 6 10 14; 1 2 7 8 9 10; 1 2 11 12 13 14; 1 2 7 9 12 14; "
      "1 2 8 10 11 13; 3 4 7 10 11 14; 3 4 8 9 12 13; 3 5 7 8 11 12; 3 5 9 10 13 14; 3 6 7 9 11 "
      "13; "
      "3 6 8 10 12 14; 4 5 11 12 13 14; 4 5 7 8 9 10; 4 6 7 10 12 13; 4 6 8 9 11 14; 5 6 7 8 13 "
      "14; "
      "5 6 9 10 11 12");
  // The 14 numbers above form one group and 15-32 the other.
  Accoda(righe, Disegno18(14));
  // The last row, 17 20 23 26 29 32 from the word 2 2 2 2 2 2, is put in twice on purpose of the
  // stored table, which so counts 25 + 48 + 1 = 74 rows. Removing repeated rows would change the
  // output.
  righe.push_back(righe.back());
  return righe;
}

Righe Trentatre() {
  Righe righe = GruppoA33();
  Accoda(righe, Disegno18(15));
  // As in Trentadue, the closing row appears twice, here 18 21 24 27 30 33, for 31 + 48 + 1 = 80
  // rows.
  righe.push_back(righe.back());
  return righe;
}

// Tables for 40 to 48 numbers.

Righe Piano26(int s) {
  // The 25 points of the plane over the integers modulo 5 become s+2 to s+26, and s+1 is kept for
  // the one extra point. Both coordinates are wrapped here, so callers may pass values such as m *
  // x + c, which reaches 20.
  auto cella = [s](int x, int y) { return s + 2 + ((x % 5 + 5) % 5) + 5 * ((y % 5 + 5) % 5); };
  Righe righe;
  // Every line of the plane has five points and takes the extra point s+1 as its sixth: five
  // horizontal and five vertical lines here, twenty sloped ones in the next loop. Three points on
  // a line are served by these 30 rows.
  for (int c = 0; c < 5; ++c) {
    Riga orizzontale{s + 1}, verticale{s + 1};
    for (int t = 0; t < 5; ++t) {
      orizzontale.push_back(cella(t, c));
      verticale.push_back(cella(c, t));
    }
    righe.push_back(Ordinata(orizzontale));
    righe.push_back(Ordinata(verticale));
  }
  for (int m = 1; m <= 4; ++m)
    for (int c = 0; c < 5; ++c) {
      Riga r{s + 1};
      for (int x = 0; x < 5; ++x) r.push_back(cella(x, m * x + c));
      righe.push_back(Ordinata(r));
    }
  // Circles serve three points that are not on a line. For each of 25 centres and 4 values q, a
  // circle is the points with dx² + 2dy² = q modulo 5. Since 2 is not a square modulo 5, the value
  // 0 occurs only at the centre, so q starts at 1 and each circle has six points. With s = 0,
  // centre (0, 0) and q = 1 the row is 3 6 9 10 24 25.
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
      for (int q = 1; q <= 4; ++q) {
        Riga r;
        for (int x = 0; x < 5; ++x)
          for (int y = 0; y < 5; ++y) {
            int dx = ((x - a) % 5 + 5) % 5, dy = ((y - b) % 5 + 5) % 5;
            if ((dx * dx + 2 * dy * dy) % 5 == q) r.push_back(cella(x, y));
          }
        if (r.size() != 6) throw std::logic_error("piano: cerchio");
        righe.push_back(Ordinata(r));
      }
  // 30 lines and 100 circles must all differ. 130 rows of 20 threes each make 2600, exactly the
  // number of threes in 26 numbers, so each three is held once and no row can be spared.
  if (SenzaDoppioni(righe).size() != 130) throw std::logic_error("piano: 130 righe");
  return Lessico(righe);
}

// Groups 1-21 and 22-47. The first group is the 22-number design with 22 taken out: rows without
// it stay, and rows ending in it get another number instead. The other five numbers of a changed
// row remain, so no set of three within 1-21 is lost.
Righe Quarantasette() {
  Righe senza, con;
  // Testing only the last number relies on the rows being ascending, with 22 the highest number
  // that can occur.
  for (const Riga& r : Base22(0)) (r.back() == 22 ? con : senza).push_back(r);
  // One substitute for each row that ended in 22, matched by position, with each of 1-21 used
  // once. The pairing depends on the order in which Base22 delivers its rows; the two checks below
  // stop the build if the counts differ or a substitute is already in its row.
  const Riga sostituti = {11, 12, 13, 14, 21, 15, 16, 17, 18, 19, 20,
                          1,  2,  3,  4,  5,  6,  7,  8,  9,  10};
  if (con.size() != sostituti.size()) throw std::logic_error("O6N47F0G35: righe con 22");
  for (size_t k = 0; k < con.size(); ++k) {
    Riga r = con[k];
    if (std::find(r.begin(), r.end(), sostituti[k]) != r.end())
      throw std::logic_error("O6N47F0G35: sostituto");
    // Overwrites the 22 while it is still in last place; sorting comes after, since the substitute
    // usually belongs further forward.
    r.back() = sostituti[k];
    senza.push_back(Ordinata(r));
  }
  // The plane begins at 22, the number just freed, and runs to 47. Rows keep this order:
  // untouched, changed, plane.
  Accoda(senza, Piano26(21));
  return senza;
}

Righe Quarantasei() {
  Righe righe = Unione({Base22(0), Base22(22)});
  // These 39 sets of four hold every two of 23-44 together at least once; 23 24 stands in four of
  // them. With 45 and 46 added to each, any three numbers of 23-46 that include 45 or 46 are
  // served, while Base22(22) takes care of those within 23-44.
  for (Riga q : Elenco("23 24 25 26; 23 24 27 28; 23 24 29 30; 23 24 31 32; 23 33 34 35; 23 36 37 "
                       "38; 23 39 40 41; "
                       "23 42 43 44; 24 33 36 39; 24 34 37 42; 24 35 40 43; 24 38 41 44; 25 27 33 "
                       "38; 25 28 35 37; "
                       "25 29 34 40; 25 30 36 44; 25 31 39 42; 25 32 41 43; 26 27 40 42; 26 28 39 "
                       "44; 26 29 33 41; "
                       "26 30 37 43; 26 31 34 36; 26 32 35 38; 27 29 36 43; 27 30 35 39; 27 31 37 "
                       "41; 27 32 34 44; "
                       "28 29 38 42; 28 30 34 41; 28 31 33 43; 28 32 36 40; 29 31 35 44; 29 32 37 "
                       "39; 30 31 38 40; "
                       "30 32 33 42; 33 37 40 44; 34 38 39 43; 35 36 41 42")) {
    q.push_back(45);
    q.push_back(46);
    righe.push_back(q);
  }
  return righe;
}

Righe Quarantacinque() {
  Righe secondo = Base22(22);
  // These 27 sets of five hold every two of 23-44 together, so adding 45 to each serves all sets
  // of three that contain 45. The rest of the second group, 23-44, is left to Base22(22).
  for (Riga c : Elenco("23 24 25 26 27; 23 24 25 26 44; 23 28 29 30 31; 23 32 33 34 35; 23 36 37 "
                       "38 39; 23 40 41 42 43; "
                       "24 28 32 36 40; 24 29 33 37 41; 24 30 34 38 42; 24 31 35 39 43; 25 28 33 "
                       "38 43; 25 29 32 39 42; "
                       "25 30 35 36 41; 25 31 34 37 40; 26 28 34 39 41; 26 29 35 38 40; 26 30 32 "
                       "37 43; 26 31 33 36 42; "
                       "27 28 29 30 44; 27 28 35 37 42; 27 29 34 36 43; 27 30 33 39 40; 27 31 32 "
                       "38 41; 31 32 33 34 44; "
                       "31 35 39 43 44; 35 36 37 38 44; 39 40 41 42 44")) {
    c.push_back(45);
    secondo.push_back(c);
  }
  OrdinaLessico(secondo);
  Righe righe = Base22(0);
  Accoda(righe, secondo);
  // Runs after the sort and the join because it works on the finished row order; nothing sorts the
  // list again afterwards.
  MettiPrima(righe, {24, 28, 31, 33, 37, 43}, {24, 28, 30, 36, 40, 42});
  return righe;
}

// The second and third variants.

Righe Doppio12() {
  // Eleven rows that all contain 1; the loop below adds their complements, which all lack it, for
  // 22 rows in total.
  Righe righe = Elenco(
      "1 2 3 4 5 6; 1 2 3 7 8 9; 1 2 4 7 10 11; 1 2 5 8 10 12; 1 2 6 9 11 12; 1 3 4 8 11 12; "
      "1 3 5 9 10 11; 1 3 6 7 10 12; 1 4 5 7 9 12; 1 4 6 8 9 10; 1 5 6 7 8 11");
  // Counts down so that the complements come in reverse order, and touches only the eleven
  // starting rows although the list grows. The first one, from 1 5 6 7 8 11, is 2 3 4 9 10 12.
  for (int k = 10; k >= 0; --k) {
    Riga c;
    for (int x = 1; x <= 12; ++x)
      if (std::find(righe[static_cast<size_t>(k)].begin(), righe[static_cast<size_t>(k)].end(),
                    x) == righe[static_cast<size_t>(k)].end())
        c.push_back(x);
    righe.push_back(c);
  }
  return righe;
}

// Works on seven points, each standing for two numbers, p+1 and p+8. The lines are the shifts of
// {0, 1, 3} modulo 7, in which any two points share exactly one line. Seven lines with three
// points each, taken twice with the halves exchanged, give 42 rows, which are then renumbered and
// sorted.
Righe Doppio14() {
  Righe modello;
  for (int j = 0; j < 7; ++j) {
    const Riga linea = {j % 7, (j + 1) % 7, (j + 3) % 7};
    // s is always off the line, because j+6 differs from j, j+1 and j+3 modulo 7.
    const int s = (j + 6) % 7;
    Riga fuori;
    for (int p = 0; p < 7; ++p)
      if (std::find(linea.begin(), linea.end(), p) == linea.end()) fuori.push_back(p);
    for (int p : linea) {
      // The line through p and s: the translate {t, t+1, t+3} holding both.
      int q = -1;
      for (int t = 0; t < 7; ++t) {
        const Riga l = {t, (t + 1) % 7, (t + 3) % 7};
        if (std::count(l.begin(), l.end(), p) && std::count(l.begin(), l.end(), s))
          for (int z : l)
            if (z != p && z != s) q = z;
      }
      // The line through p and s meets linea only in p, so q is among the four points outside and
      // leaves exactly three others. For j = 0 and p = 0: s = 6, the line is 6 0 2, q = 2 and the
      // others are 4 5 6, giving the rows 1 8 3 12 13 14 and 1 8 10 5 6 7 before sorting.
      Riga altri;
      for (int z : fuori)
        if (z != q) altri.push_back(z);
      if (q < 0 || altri.size() != 3) throw std::logic_error("disegno doppio 14");
      modello.push_back(Ordinata({p + 1, p + 8, q + 1, altri[0] + 8, altri[1] + 8, altri[2] + 8}));
      modello.push_back(Ordinata({p + 1, p + 8, q + 8, altri[0] + 1, altri[1] + 1, altri[2] + 1}));
    }
  }
  return Lessico(Immagine(modello, Mappa("1 2 9 5 13 3 4 12 8 11 10 6 14 7")));
}

// True when the order has an even number of inversions; each comparison adds 0 or 1. So 2 3 1
// passes with two inversions and 2 1 3 fails with one.
bool Pari(const std::vector<int>& p) {
  int inversioni = 0;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j) inversioni += p[i] > p[j];
  return inversioni % 2 == 0;
}

// The numbers here are planes, not points: the 15 seven-point planes reached from one plane by
// even permutations. A row is the set of planes containing either of two disjoint triples of
// points. Each triple is a line in three of the planes, and two lines of one plane always meet, so
// the six planes are distinct.
Righe Triplo15() {
  const Righe fano = Elenco("1 2 4; 2 3 5; 3 4 6; 4 5 7; 1 5 6; 2 6 7; 1 3 7");
  std::set<Righe> piani;
  std::vector<int> p = {1, 2, 3, 4, 5, 6, 7};
  do {
    // continue in a do-while goes to the loop condition, so next_permutation still advances when
    // an odd order is skipped.
    if (!Pari(p)) continue;
    Righe piano;
    for (const Riga& l : fano) {
      Riga m;
      for (int x : l) m.push_back(p[static_cast<size_t>(x - 1)]);
      piano.push_back(Ordinata(m));
    }
    // Sorting the lines gives each plane a single form. Without it the set would keep the same
    // plane several times under different line orders and the count of 15 would fail.
    OrdinaLessico(piano);
    piani.insert(piano);
  } while (std::next_permutation(p.begin(), p.end()));
  if (piani.size() != 15) throw std::logic_error("disegno triplo 15: piani");
  // A plane's number is its position in the set's order, plus one. The renumbering at the end is
  // written for exactly this order, so changing how planes are sorted would change the table.
  const std::vector<Righe> elenco(piani.begin(), piani.end());
  Righe terne;
  for (int a = 1; a <= 7; ++a)
    for (int b = a + 1; b <= 7; ++b)
      for (int c = b + 1; c <= 7; ++c) terne.push_back({a, b, c});
  Righe modello;
  // 35 triples, each disjoint from 4 others, give 35 * 4 / 2 = 70 unordered pairs, the count
  // checked after the loop.
  for (size_t i = 0; i < terne.size(); ++i)
    for (size_t j = i + 1; j < terne.size(); ++j) {
      if (Comuni(terne[i], terne[j]) != 0) continue;
      Riga r;
      for (size_t k = 0; k < elenco.size(); ++k)
        for (const Riga& l : elenco[k])
          if (l == terne[i] || l == terne[j]) r.push_back(static_cast<int>(k) + 1);
      if (r.size() != 6) throw std::logic_error("disegno triplo 15: riga");
      modello.push_back(Ordinata(r));
    }
  if (modello.size() != 70) throw std::logic_error("disegno triplo 15: 70 righe");
  return Lessico(Immagine(modello, Mappa("1 2 8 3 10 11 4 9 15 5 6 7 13 12 14")));
}

Righe Triplo16() {
  // An element is a set of symbols 1..6 as a bit mask: 0 or a pair; a set of
  // four stands for the pair of the other two.
  const std::vector<int> coppie = {0b000011, 0b000101, 0b001001, 0b010001, 0b100001,
                                   0b000110, 0b001010, 0b010010, 0b100010, 0b001100,
                                   0b010100, 0b100100, 0b011000, 0b101000, 0b110000};
  // Adding two pairs with XOR leaves 0, 2 or 4 symbols. Four are replaced by the two missing ones,
  // so 1 2 3 4 (0b001111) becomes 5 6 (0b110000), and the result is again one of the 16 elements.
  // The mask removes the high bits that ~m sets.
  auto riduci = [](int m) {
    return __builtin_popcount(static_cast<unsigned>(m)) == 4 ? (~m & 0b111111) : m;
  };
  // The empty set is number 1 and the pairs are 2 to 16 in the order of coppie, which the closing
  // renumbering depends on. A mask that was not reduced first ends in the exception.
  auto numero = [&](int m) {
    if (m == 0) return 1;
    for (size_t i = 0; i < coppie.size(); ++i)
      if (coppie[i] == m) return static_cast<int>(i) + 2;
    throw std::logic_error("disegno triplo 16: elemento");
  };
  auto coppia = [](int a, int b) { return (1 << (a - 1)) | (1 << (b - 1)); };
  std::set<Riga> modello;
  std::vector<int> p = {1, 2, 3, 4, 5, 6};
  do {
    if (!Pari(p)) continue;
    // Only the first five symbols form the cycle a b c d e; the sixth is the one left out.
    const int a = p[0], b = p[1], c = p[2], d = p[3], e = p[4];
    const int passi[5] = {0, coppia(a, b), coppia(b, c), coppia(c, d), coppia(d, e)};
    // Each of the 16 elements is a starting point x, and the row is x together with x plus each of
    // the five sides of the cycle. For the order 1 2 3 4 5 6 and x = 0 the sides 12, 23, 34, 45
    // and 51 are numbers 2, 7, 11, 14 and 5, so the row is 1 2 5 7 11 14.
    for (int x = 0; x < 64; ++x) {
      if (x != 0 && std::find(coppie.begin(), coppie.end(), x) == coppie.end()) continue;
      Riga r{numero(x)};
      for (int k = 1; k < 5; ++k) r.push_back(numero(riduci(x ^ passi[k])));
      r.push_back(numero(riduci(x ^ coppia(e, a))));
      // 360 even orders times 16 starts make 5760 rows, but different cycles and starts lead to
      // the same row; the set reduces them to 96, and this only works because the rows are sorted
      // first.
      modello.insert(Ordinata(r));
    }
  } while (std::next_permutation(p.begin(), p.end()));
  if (modello.size() != 96) throw std::logic_error("disegno triplo 16: 96 righe");
  return Lessico(Immagine(Righe(modello.begin(), modello.end()),
                          Mappa("1 2 3 6 10 8 14 13 5 16 15 9 4 7 11 12")));
}

// Most tables below split the numbers into two groups. Five drawn numbers always leave at least
// three in one of two groups, so it is enough that each group's rows hold the sets of three inside
// it. Groups need not be consecutive: the maps often interleave them.
void GeneraTreSuCinque(std::vector<TabellaGenerata>& uscita) {
  // Rows are put out in the order passed in, so whether a call sorts both groups together, sorts
  // one, or just joins them is part of the table.
  auto aggiungi = [&](const char* codice, const Righe& righe) {
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  };
  // Two rows that together contain all the numbers suffice: of five drawn numbers, one row must
  // hold at least three. The same holds for the next three tables, and of three drawn numbers one
  // row holds at least two.
  aggiungi("O6N09F0G35V01", Elenco("1 2 3 4 5 6; 1 2 3 7 8 9"));
  aggiungi("O6N10F0G23V01", Elenco("1 2 3 4 5 6; 1 2 7 8 9 10"));
  aggiungi("O6N11F0G35V01", Elenco("1 2 3 4 5 6; 1 7 8 9 10 11"));
  aggiungi("O6N12F0G35V01", Elenco("1 2 3 4 5 6; 7 8 9 10 11 12"));
  // The first four rows take 1-8 as the pairs 12, 34, 56, 78 and leave out one pair each. Three
  // numbers touch at most three pairs, so some row holds them. With at most two drawn in 1-8, at
  // least three lie in 9-13 and the last row has them.
  aggiungi("O6N13F0G35V01",
           Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 5 6 7 8; 3 4 5 6 7 8; 8 9 10 11 12 13"));
  aggiungi("O6N14F0G35V01",
           Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 5 6 7 8; 3 4 5 6 7 8; 9 10 11 12 13 14"));
  aggiungi("O6N15F0G35V01", Elenco("1 2 3 4 5 10; 1 7 8 9 10 11; 1 10 12 13 14 15; 2 4 7 11 14 15; "
                                   "2 4 8 9 12 13; 3 6 8 9 14 15; "
                                   "5 6 7 11 12 13"));
  aggiungi(
      "O6N16F0G35V01",
      Elenco(
          "1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 5 6 7 8; 3 4 5 6 7 8; 9 10 11 12 13 14; 9 10 11 12 15 16; "
          "9 10 13 14 15 16; 11 12 13 14 15 16"));
  aggiungi("O6N17F0G35V01",
           Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 3 4 5 9; 1 5 6 7 8 9; 2 5 6 7 8 9; 3 5 6 7 8 9; 4 "
                  "5 6 7 8 9; "
                  "10 11 12 13 14 15; 10 11 12 13 16 17; 10 11 14 15 16 17; 12 13 14 15 16 17"));
  aggiungi("O6N18F0G35V01",
           Elenco("1 2 10 15 16 17; 1 3 6 11 12 16; 1 4 7 13 16 18; 1 5 8 9 14 16; 2 3 5 8 11 17; "
                  "2 4 9 14 17 18; "
                  "2 6 7 12 13 17; 3 4 10 11 15 18; 3 7 9 11 13 14; 4 5 6 8 12 18; 5 7 8 10 13 15; "
                  "6 9 10 12 14 15"));
  // The groups are interleaved: 1 7 8 9 10 13 15 17 uses the pair scheme of the 13-number table
  // with the pairs 1 10, 7 9, 8 13 and 15 17, and the other eleven numbers have the remaining
  // rows.
  aggiungi("O6N19F0G35V01",
           Elenco("1 7 8 9 10 13; 1 7 9 10 15 17; 1 8 10 13 15 17; 2 3 4 12 14 19; 2 3 5 6 18 19; "
                  "2 3 5 11 12 16; "
                  "2 4 5 11 14 18; 2 4 6 11 16 19; 2 6 12 14 16 18; 3 4 5 6 14 16; 3 4 6 11 12 18; "
                  "3 11 14 16 18 19; 4 5 12 16 18 19; 5 6 11 12 14 19; 7 8 9 13 15 17"));
  aggiungi(
      "O6N20F0G35V01",
      Elenco("1 2 3 7 10 19; 1 2 3 8 11 13; 1 2 8 10 14 20; 1 3 7 11 14 20; 1 7 8 13 19 20; 1 10 "
             "11 13 14 19; "
             "2 3 13 14 19 20; 2 7 8 11 14 19; 2 7 10 11 13 20; 3 7 8 10 13 14; 3 8 10 11 19 20; "
             "4 5 6 9 12 18; 4 5 6 12 15 17; 4 5 6 12 16 18; 4 6 9 12 15 16; 4 6 9 12 16 17; 4 6 "
             "12 15 17 18; "
             "5 9 15 16 17 18"));
  aggiungi("O6N21F0G35V01",
           Lessico(Unione({Immagine(Disegno10(), Mappa("1 3 4 5 6 7 12 15 18 19")),
                           Immagine(Disegno11(), Mappa("2 8 9 16 11 13 10 14 20 17 21"))})));
  aggiungi("O6N22F0G35V01",
           Lessico(Unione({Immagine(Disegno11(), Mappa("1 2 11 10 22 13 8 17 21 20 12")),
                           Immagine(Disegno11(), Mappa("3 4 5 6 7 9 14 15 16 18 19"))})));
  // The twelve-number list has no row with 4 6 11 together; the single row at the end adds it,
  // with 7 from the other group in the sixth place.
  aggiungi(
      "O6N23F0G35V01",
      Lessico(Unione(
          {Immagine(Disegno11(), Mappa("1 3 5 8 22 21 13 17 14 7 20")),
           Elenco(
               "2 4 6 10 15 18; 2 4 9 16 18 23; 2 4 11 12 18 19; 2 6 9 11 12 15; 2 6 15 16 19 23; "
               "2 9 10 11 18 19; 2 10 11 12 16 23; 4 6 9 12 16 19; 4 9 10 11 15 16; 4 10 12 15 19 "
               "23; "
               "6 9 10 12 18 23; 6 10 11 16 18 19; 9 11 15 18 19 23; 11 12 15 16 18 19"),
           Elenco("4 6 7 9 11 23")})));
  aggiungi("O6N24F0G35V01",
           Lessico(Unione({Immagine(Disegno12(), Mappa("1 2 3 6 10 12 13 14 17 19 20 22")),
                           Immagine(Disegno12(), Mappa("24 5 16 9 23 7 18 4 21 11 15 8"))})));
  // Under this map the three sets that Disegno12Quaterne leaves open become 3 5 11 12, 4 7 9 22
  // and 8 10 21 23. The last three rows hold them, filled up with numbers of the first group.
  aggiungi("O6N25F0G35V01",
           Lessico(Unione(
               {Elenco("1 2 6 16 17 18; 1 2 13 19 24 25; 1 2 14 15 19 20; 1 6 13 15 16 20; 1 6 14 "
                       "16 19 24; "
                       "1 6 16 20 24 25; 1 13 14 17 18 19; 1 14 15 17 24 25; 1 15 17 18 20 24; 2 6 "
                       "13 15 18 19; "
                       "2 6 13 15 20 25; 2 6 14 18 20 24; 2 13 14 16 17 20; 2 13 14 16 17 25; 2 15 "
                       "16 17 19 24; "
                       "6 13 14 15 17 24; 6 14 17 19 20 25; 13 16 18 19 20 24; 14 15 16 18 19 25"),
                Immagine(Disegno12Quaterne(), Mappa("3 4 5 23 8 22 10 9 21 11 12 7")),
                Elenco("3 5 11 12 18 25; 4 7 9 18 22 25; 8 10 16 21 23 25")})));
  // Moved up by 14, the open sets are 15 17 24 25, 16 20 22 26 and 18 19 21 23, each inside one of
  // the last three rows.
  aggiungi("O6N26F0G35V01",
           Lessico(Unione({Elenco("1 2 3 4 5 6; 1 2 4 5 7 14; 1 2 7 9 10 11; 1 2 8 12 13 14; 1 3 4 "
                                  "7 10 12; 1 3 4 11 13 14; "
                                  "1 3 7 8 9 12; 1 4 5 8 10 12; 1 4 5 9 11 13; 1 6 7 10 13 14; 1 6 "
                                  "8 9 11 12; 2 3 4 7 8 9; "
                                  "2 3 6 7 12 13; 2 3 6 10 11 14; 2 4 10 11 12 13; 2 5 6 8 10 11; "
                                  "2 5 6 9 12 13; 3 5 7 11 12 14; "
                                  "3 5 8 9 10 13; 3 6 8 9 11 14; 4 5 7 8 10 14; 4 6 7 8 11 13; 4 6 "
                                  "9 10 12 14; 5 6 7 9 13 14"),
                           Aggiungi(Disegno12Quaterne(), 14),
                           Elenco("4 9 18 19 21 23; 9 14 15 17 24 25; 9 14 16 20 22 26")})));
  // Here the open sets become 3 4 5 6, 20 21 22 23 and 24 25 26 27, again one in each closing row.
  aggiungi(
      "O6N27F0G35V01",
      Lessico(Unione(
          {Elenco(
               "1 2 7 8 9 10; 1 2 7 8 11 12; 1 2 11 12 17 18; 1 2 13 14 15 16; 1 7 11 13 14 19; "
               "1 7 15 16 17 18; 1 8 12 15 16 19; 1 8 13 14 17 18; 1 9 10 11 15 16; 1 9 10 12 13 "
               "14; "
               "1 9 10 17 18 19; 2 7 12 14 16 17; 2 7 13 15 18 19; 2 8 9 11 13 15; 2 8 9 12 17 19; "
               "2 8 9 14 16 18; 2 10 11 14 16 19; 2 10 12 13 15 17; 2 10 15 16 18 19; 7 8 10 11 16 "
               "17; "
               "7 8 10 12 13 19; 7 8 10 14 15 18; 7 9 11 12 15 18; 7 9 12 14 15 16; 7 9 13 16 17 "
               "19; "
               "8 11 12 14 18 19; 8 11 13 15 16 17; 9 10 13 14 17 18; 9 11 14 15 17 19; 10 11 12 "
               "13 16 18"),
           Immagine(Disegno12Quaterne(), Mappa("3 20 4 25 24 21 26 23 27 5 6 22")),
           Elenco("1 2 3 4 5 6; 2 19 20 21 22 23; 16 19 24 25 26 27")})));
  // One row mends both halves, holding 1 5 9 and its image 15 19 23. The next two tables do the
  // same with 20 22 28 and 21 23 29, which are 6 8 14 moved up by 14 and 15.
  aggiungi("O6N28F0G35V01",
           Lessico(Unione({Disegno14(), Aggiungi(Disegno14(), 14), Elenco("1 5 9 15 19 23")})));
  aggiungi("O6N29F0G35V01",
           Lessico(Unione({Disegno14(), Aggiungi(Disegno15(), 14), Elenco("1 5 9 20 22 28")})));
  aggiungi("O6N30F0G35V01",
           Lessico(Unione({Disegno15(), Aggiungi(Disegno15(), 15), Elenco("6 8 14 21 23 29")})));
  aggiungi("O6N32F0G35V01", Trentadue());
  aggiungi("O6N33F0G35V01", Trentatre());

  aggiungi(
      "O6N40F0G35V01",
      Lessico(Unione(
          {Immagine(Base22(0),
                    Mappa("3 4 6 11 30 31 8 19 20 17 37 16 23 40 15 39 38 33 10 36 27 28")),
           Immagine(Disegno18(0), Mappa("1 25 26 9 29 13 12 5 7 32 22 24 21 18 14 35 2 34"))})));
  // Both maps begin with 15, so the groups share that number and 22 + 22 - 1 = 43 numbers are
  // enough. A drawn 15 counts in both groups, which only helps the split.
  aggiungi(
      "O6N43F0G35V01",
      Lessico(Unione(
          {Immagine(Base22(0),
                    Mappa("15 1 2 5 18 22 3 41 23 28 13 19 40 7 25 20 16 12 14 26 24 43")),
           Immagine(Base22(0),
                    Mappa("15 4 6 30 32 39 8 42 10 35 21 36 37 29 38 17 31 27 34 9 33 11"))})));
  aggiungi("O6N44F0G35V01", Unione({Base22(0), Base22(22)}));
  aggiungi("O6N45F0G35V01", Quarantacinque());
  aggiungi("O6N46F0G35V01", Quarantasei());
  aggiungi("O6N47F0G35V01", Quarantasette());
  aggiungi("O6N48F0G35V01", Unione({Base22(0), Piano26(22)}));

  aggiungi("O6N26F0G35V02", Unione({Doppio14(), Aggiungi(Doppio12(), 14)}));
  aggiungi("O6N28F0G35V02", Unione({Doppio14(), Aggiungi(Doppio14(), 14)}));
  aggiungi("O6N30F0G35V03", Unione({Triplo15(), Aggiungi(Triplo15(), 15)}));
  // Triplo16 fills 1-16 and the map sends the 15 numbers onto 17-31. Each half is sorted
  // separately, so the halves stay one after the other.
  aggiungi("O6N31F0G35V03",
           Unione({Triplo16(),
                   Lessico(Immagine(Triplo15(),
                                    Mappa("17 24 25 20 23 22 18 26 30 21 19 28 27 29 31")))}));
  // This map only exchanges numbers within the threes 1-3, 4-6 and so on, so the 15 rows of two
  // whole threes stay the same and only the rows from the words change.
  aggiungi("O6N35F0G35V01",
           Unione({Lessico(Immagine(Disegno18(0),
                                    Mappa("1 3 4 2 6 5 7 9 8 10 12 11 13 15 14 16 18 17"))),
                   Aggiungi(Disegno17(), 18)}));
  // The renumbered group is built once and used for both halves, the second moved up by 18, so a
  // change to this map alters both.
  Righe trentasei =
      Lessico(Immagine(Disegno18(0), Mappa("1 2 3 4 5 6 9 7 8 12 10 11 17 16 18 14 13 15")));
  aggiungi("O6N36F0G35V01", Unione({trentasei, Aggiungi(trentasei, 18)}));
  aggiungi("O6N37F0G35V01", Unione({Base22(0), Lessico(Aggiungi(GruppoA33(), 22))}));
  aggiungi("O6N39F0G35V01", Unione({Base22(0), Aggiungi(Disegno17(), 22)}));
  // 22 + 19: the found 3 if 3 rows for 19 (six triples and a point) in order on the group.
  if (Righe diciannove = tabc::RigheTrovateNuove("O6N19F0G33V01"); !diciannove.empty())
    aggiungi("O6N41F0G35V01",
             Lessico(Unione(
                 {Immagine(Base22(0),
                           Mappa("2 5 6 7 8 32 9 19 13 34 25 27 33 15 17 22 10 11 28 14 20 16")),
                  Immagine(diciannove,
                           Mappa("1 3 4 12 18 21 23 24 26 29 30 31 35 36 37 38 39 40 41"))})));
}

// Initialising this constant is what registers the generator, before main begins; the name given
// here is the key of the family.
const bool registrata = RegistraFamiglia("sei-3su5", &GeneraTreSuCinque);

}  // namespace

namespace tabA {

// The 18-number design from s, for the tables put together in other modules.
Righe DisegnoDiciottoDa(int s) { return Disegno18(s); }

}  // namespace tabA
