// Four-number rows for two fixed numbers, 3 out of 3: labels 3 to N+2, every label in a row.
// The rows are data: stored exactly as the tables hold them, in their order.
#include <vector>

#include "../Registro.h"
#include "Aggiungi.h"

namespace {

// 2 rows
const char* const kO6N05F2G33V01[] = {
    "3 5 6 7",
    "3 4 5 6",
};

// 2 rows
const char* const kR6N05F2G33V01[] = {
    "3 4 5 6",
    "3 5 6 7",
};

// 2 rows
const char* const kO6N06F2G33V01[] = {
    "4 6 7 8",
    "3 5 6 7",
};

// 2 rows
const char* const kR6N07F2G33V01[] = {
    "4 5 7 9",
    "3 5 6 8",
};

// 2 rows
const char* const kO6N08F2G33V01[] = {
    "5 6 8 10",
    "3 4 7 9",
};

// 3 rows
const char* const kR6N09F2G33V01[] = {
    "3 6 7 11",
    "4 5 8 10",
    "3 6 9 11",
};

// 3 rows
const char* const kR6N10F2G33V01[] = {
    "3 5 8 11",
    "4 6 7 9",
    "8 101112",
};

// 3 rows
const char* const kO6N11F2G33V01[] = {
    "3 7 8 11",
    "4 5 6 9",
    "8 101213",
};

// 3 rows
const char* const kR6N12F2G33V01[] = {
    "3 4 5 6",
    "7 8 9 10",
    "11121314",
};

// 4 rows
const char* const kR6N13F2G33V01[] = {
    "7 9 1215",
    "5 8 1013",
    "4 6 1114",
    "3 7 1215",
};

// 4 rows
const char* const kR6N14F2G33V01[] = {
    "3 8 9 14",
    "4 5 1013",
    "6 111215",
    "3 7 1416",
};

// 4 rows
const char* const kR6N15F2G33V01[] = {
    "4 9 1217",
    "5 8 1011",
    "6 7 1316",
    "3 9 1415",
};

// 4 rows
const char* const kR6N16F2G33V01[] = {
    "8 131518",
    "4 9 1417",
    "3 5 7 11",
    "6 101216",
};

// 5 rows
const char* const kR6N17F2G33V01[] = {
    "9 121718", "6 7 8 11", "3 141516", "4 5 1013", "9 121719",
};

// 5 rows
const char* const kO6N18F2G33V01[] = {
    "5 7 1920", "4 131418", "9 101216", "6 8 1115", "3 7 1719",
};

// 5 rows
const char* const kR6N19F2G33V01[] = {
    "3 5 6 10", "14161921", "7 9 1718", "8 111320", "4 6 1215",
};

// 5 rows
const char* const kO6N20F2G33V01[] = {
    "4 111213", "14162122", "3 6 8 15", "7 9 1718", "5 101920",
};

// 6 rows
const char* const kO6N21F2G33V01[] = {
    "4 111620", "6 131923", "3 101417", "5 121821", "7 8 9 15", "4 162022",
};

// 6 rows
const char* const kO6N22F2G33V01[] = {
    "8 111920", "5 131624", "6 121517", "4 9 1423", "3 101822", "7 8 2021",
};

// 6 rows
const char* const kR6N23F2G33V01[] = {
    "6 121723", "5 101519", "3 9 2124", "7 8 1125", "4 131620", "14182223",
};

void Genera(std::vector<TabellaGenerata>& uscita) {
  AggiungiTabella(uscita, "O6N05F2G33V01", kO6N05F2G33V01);
  AggiungiTabella(uscita, "R6N05F2G33V01", kR6N05F2G33V01);
  AggiungiTabella(uscita, "O6N06F2G33V01", kO6N06F2G33V01);
  AggiungiTabella(uscita, "R6N07F2G33V01", kR6N07F2G33V01);
  AggiungiTabella(uscita, "O6N08F2G33V01", kO6N08F2G33V01);
  AggiungiTabella(uscita, "R6N09F2G33V01", kR6N09F2G33V01);
  AggiungiTabella(uscita, "R6N10F2G33V01", kR6N10F2G33V01);
  AggiungiTabella(uscita, "O6N11F2G33V01", kO6N11F2G33V01);
  AggiungiTabella(uscita, "R6N12F2G33V01", kR6N12F2G33V01);
  AggiungiTabella(uscita, "R6N13F2G33V01", kR6N13F2G33V01);
  AggiungiTabella(uscita, "R6N14F2G33V01", kR6N14F2G33V01);
  AggiungiTabella(uscita, "R6N15F2G33V01", kR6N15F2G33V01);
  AggiungiTabella(uscita, "R6N16F2G33V01", kR6N16F2G33V01);
  AggiungiTabella(uscita, "R6N17F2G33V01", kR6N17F2G33V01);
  AggiungiTabella(uscita, "O6N18F2G33V01", kO6N18F2G33V01);
  AggiungiTabella(uscita, "R6N19F2G33V01", kR6N19F2G33V01);
  AggiungiTabella(uscita, "O6N20F2G33V01", kO6N20F2G33V01);
  AggiungiTabella(uscita, "O6N21F2G33V01", kO6N21F2G33V01);
  AggiungiTabella(uscita, "O6N22F2G33V01", kO6N22F2G33V01);
  AggiungiTabella(uscita, "R6N23F2G33V01", kR6N23F2G33V01);
}

const bool registrata = RegistraFamiglia("tabB-quattro-2fisse", &Genera);

}  // namespace
