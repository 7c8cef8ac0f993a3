// Three-number rows, 1 out of 3: disjoint triples, each table serving three counts of numbers.
// Every row keeps the blank after a one-digit last number.
// The rows are data: stored exactly as the tables hold them, in their order.
#include <vector>

#include "../Registro.h"
#include "Aggiungi.h"

namespace {

// 2 rows
const char* const kR3N06F0G13V01[] = {
    "1 2 3 ",
    "4 5 6 ",
};

// 3 rows
const char* const kR3N09F0G13V01[] = {
    "1 2 3 ",
    "7 8 9 ",
    "4 5 6 ",
};

// 4 rows
const char* const kR3N12F0G13V01[] = {
    "1 2 3 ",
    "101112",
    "4 5 6 ",
    "7 8 9 ",
};

// 5 rows
const char* const kR3N15F0G13V01[] = {
    "1 2 3 ", "131415", "4 5 6 ", "7 8 9 ", "101112",
};

// 6 rows
const char* const kR3N18F0G13V01[] = {
    "1 2 3 ", "161718", "5 6 9 ", "7 8 10", "111213", "4 1415",
};

// 7 rows
const char* const kR3N21F0G13V01[] = {
    "1 2 3 ", "192021", "6 1017", "7 8 9 ", "4 1118", "131415", "5 1216",
};

// 8 rows
const char* const kR3N24F0G13V01[] = {
    "1 2 3 ", "151617", "182124", "202223", "5 1014", "8 1112", "4 7 19", "6 9 13",
};

// 9 rows
const char* const kR3N27F0G13V01[] = {
    "1 2 3 ", "6 7 8 ", "9 1224", "252627", "131415", "161718", "102022", "192123", "4 5 11",
};

// 10 rows
const char* const kR3N30F0G13V01[] = {
    "1 2 3 ", "6 1011", "5 8 9 ", "121527", "282930",
    "161718", "192021", "4 7 14", "222426", "132325",
};

// 11 rows
const char* const kR3N33F0G13V01[] = {
    "1 2 3 ", "5 7 8 ", "9 1314", "4 1112", "151830", "313233",
    "192021", "222324", "6 1016", "252729", "172628",
};

// 12 rows
const char* const kR3N36F0G13V01[] = {
    "1 2 3 ", "4 6 7 ", "8 1011", "121617", "5 1415", "182133",
    "343536", "222324", "252627", "9 1319", "283032", "202931",
};

// 13 rows
const char* const kR3N39F0G13V01[] = {
    "1 2 3 ", "4 5 6 ", "7 9 10", "111314", "151920", "8 1718", "212436",
    "373839", "252627", "282930", "121622", "313335", "233234",
};

// 14 rows
const char* const kR3N42F0G13V01[] = {
    "1 2 3 ", "4 5 6 ", "7 8 9 ", "101213", "141617", "182223", "112021",
    "242739", "404142", "282930", "313233", "151925", "343638", "263537",
};

// 15 rows
const char* const kR3N45F0G13V01[] = {
    "1 2 3 ", "4 5 6 ", "7 8 9 ", "101112", "131516", "171920", "212526", "142324",
    "273042", "434445", "313233", "343536", "182228", "373941", "293840",
};

// 16 rows
const char* const kR3N48F0G13V01[] = {
    "1 2 3 ", "4 5 6 ", "7 8 9 ", "101112", "131415", "161819", "202223", "242829",
    "172627", "303345", "464748", "343536", "373839", "212531", "404244", "324143",
};

void Genera(std::vector<TabellaGenerata>& uscita) {
  AggiungiTabella(uscita, "R3N06F0G13V01", kR3N06F0G13V01);
  AggiungiTabella(uscita, "R3N09F0G13V01", kR3N09F0G13V01);
  AggiungiTabella(uscita, "R3N12F0G13V01", kR3N12F0G13V01);
  AggiungiTabella(uscita, "R3N15F0G13V01", kR3N15F0G13V01);
  AggiungiTabella(uscita, "R3N18F0G13V01", kR3N18F0G13V01);
  AggiungiTabella(uscita, "R3N21F0G13V01", kR3N21F0G13V01);
  AggiungiTabella(uscita, "R3N24F0G13V01", kR3N24F0G13V01);
  AggiungiTabella(uscita, "R3N27F0G13V01", kR3N27F0G13V01);
  AggiungiTabella(uscita, "R3N30F0G13V01", kR3N30F0G13V01);
  AggiungiTabella(uscita, "R3N33F0G13V01", kR3N33F0G13V01);
  AggiungiTabella(uscita, "R3N36F0G13V01", kR3N36F0G13V01);
  AggiungiTabella(uscita, "R3N39F0G13V01", kR3N39F0G13V01);
  AggiungiTabella(uscita, "R3N42F0G13V01", kR3N42F0G13V01);
  AggiungiTabella(uscita, "R3N45F0G13V01", kR3N45F0G13V01);
  AggiungiTabella(uscita, "R3N48F0G13V01", kR3N48F0G13V01);
}

const bool registrata = RegistraFamiglia("tabB-tre-1su3", &Genera);

}  // namespace
