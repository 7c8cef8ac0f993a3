// Every table of the three- and four-number families against its stated shape: row count, stored
// form, order, indices used, rows per index, the guarantee for every count of numbers that reaches
// it, and, where stated, that no row can be left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ControlliTabB.h"

namespace zef::tabb {
namespace {

// Lex: strictly ascending index lists; NonLex: stated not to be; Dato: kept as given.
enum class Ordine { Lex, NonLex, Dato };

struct Caso {
  const char* codice;
  int larghezza;
  int minimo, massimo;  // labels the rows use
  int righe;
  std::vector<int> serviti;  // counts of free numbers whose codes reach the table
  int g, h;                  // guarantee on the free part
  Ordine ordine;
  bool blankFinale;  // a one-digit last index keeps its blank
  bool tuttiUsati;
  bool ogniRigaNecessaria;
  int minPerIndice, maxPerIndice;
};

const std::vector<Caso>& Casi() {
  static const std::vector<Caso> casi = {
      {"O3N38F0G22V01", 3, 1, 38, 241, {38}, 2, 2, Ordine::Lex, false, true, false, 19, 20},
      {"O3N39F0G22V01", 3, 1, 39, 247, {39}, 2, 2, Ordine::Lex, false, true, false, 19, 19},
      {"O3N40F0G22V01", 3, 1, 40, 267, {40}, 2, 2, Ordine::Lex, false, true, false, 20, 21},
      {"O3N41F0G22V01", 3, 1, 41, 274, {41}, 2, 2, Ordine::Lex, false, true, false, 20, 21},
      {"O3N42F0G22V01", 3, 1, 42, 294, {42}, 2, 2, Ordine::Lex, false, true, false, 21, 21},
      {"R3N06F0G13V01", 3, 1, 6, 2, {6, 7, 8}, 1, 3, Ordine::Dato, true, true, false, 1, 1},
      {"R3N09F0G13V01", 3, 1, 9, 3, {9, 10, 11}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N12F0G13V01", 3, 1, 12, 4, {12, 13, 14}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N15F0G13V01", 3, 1, 15, 5, {15, 16, 17}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N18F0G13V01", 3, 1, 18, 6, {18, 19, 20}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N21F0G13V01", 3, 1, 21, 7, {21, 22, 23}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N24F0G13V01", 3, 1, 24, 8, {24, 25, 26}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N27F0G13V01", 3, 1, 27, 9, {27, 28, 29}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N30F0G13V01", 3, 1, 30, 10, {30, 31, 32}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N33F0G13V01", 3, 1, 33, 11, {33, 34, 35}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N36F0G13V01", 3, 1, 36, 12, {36, 37, 38}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N39F0G13V01", 3, 1, 39, 13, {39, 40, 41}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N42F0G13V01", 3, 1, 42, 14, {42, 43, 44}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N45F0G13V01", 3, 1, 45, 15, {45, 46, 47}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N48F0G13V01", 3, 1, 48, 16, {48}, 1, 3, Ordine::NonLex, true, true, false, 1, 1},
      {"R3N05F0G23V01", 3, 1, 5, 2, {5}, 2, 3, Ordine::Lex, false, true, false, 1, 2},
      {"R3N06F0G23V01", 3, 1, 6, 2, {6}, 2, 3, Ordine::Lex, false, true, false, 1, 1},
      {"R3N07F0G23V01", 3, 1, 7, 4, {7}, 2, 3, Ordine::NonLex, false, true, false, 1, 2},
      {"R3N08F0G23V01", 3, 1, 8, 5, {8}, 2, 3, Ordine::NonLex, false, true, false, 1, 3},
      {"R3N09F0G23V01", 3, 1, 9, 7, {9}, 2, 3, Ordine::NonLex, false, true, false, 2, 3},
      {"R3N10F0G23V01", 3, 1, 10, 8, {10}, 2, 3, Ordine::NonLex, false, true, false, 2, 3},
      {"R3N11F0G23V01", 3, 1, 11, 10, {11}, 2, 3, Ordine::NonLex, false, true, false, 2, 3},
      {"R3N12F0G23V01", 3, 1, 12, 11, {12}, 2, 3, Ordine::NonLex, false, true, false, 2, 3},
      {"R3N13F0G23V01", 3, 1, 13, 13, {13}, 2, 3, Ordine::NonLex, false, true, false, 3, 3},
      {"R3N14F0G23V01", 3, 1, 14, 14, {14}, 2, 3, Ordine::NonLex, false, true, false, 3, 3},
      {"R3N15F0G23V01", 3, 1, 15, 18, {15}, 2, 3, Ordine::NonLex, false, true, false, 3, 4},
      {"R3N16F0G23V01", 3, 1, 16, 19, {16}, 2, 3, Ordine::NonLex, false, true, false, 3, 4},
      {"R3N17F0G23V01", 3, 1, 17, 23, {17}, 2, 3, Ordine::NonLex, false, true, false, 4, 5},
      {"R3N18F0G23V01", 3, 1, 18, 24, {18}, 2, 3, Ordine::NonLex, false, true, false, 4, 4},
      {"R3N19F0G23V01", 3, 1, 19, 29, {19}, 2, 3, Ordine::NonLex, false, true, false, 4, 5},
      {"R3N20F0G23V01", 3, 1, 20, 31, {20}, 2, 3, Ordine::NonLex, false, true, false, 4, 6},
      {"R3N21F0G23V01", 3, 1, 21, 36, {21}, 2, 3, Ordine::NonLex, false, true, false, 5, 7},
      {"R3N22F0G23V01", 3, 1, 22, 38, {22}, 2, 3, Ordine::NonLex, false, true, false, 5, 6},
      {"R3N23F0G23V01", 3, 1, 23, 43, {23}, 2, 3, Ordine::NonLex, false, true, false, 5, 6},
      {"R3N24F0G23V01", 3, 1, 24, 45, {24}, 2, 3, Ordine::NonLex, false, true, false, 5, 6},
      {"R3N25F0G23V01", 3, 1, 25, 50, {25}, 2, 3, Ordine::NonLex, false, true, true, 6, 6},
      {"R3N26F0G23V01", 3, 1, 26, 52, {26}, 2, 3, Ordine::NonLex, false, true, true, 6, 6},
      {"R3N27F0G23V01", 3, 1, 27, 59, {27}, 2, 3, Ordine::NonLex, false, true, true, 6, 8},
      {"R3N28F0G23V01", 3, 1, 28, 61, {28}, 2, 3, Ordine::NonLex, false, true, true, 6, 7},
      {"R3N29F0G23V01", 3, 1, 29, 70, {29}, 2, 3, Ordine::NonLex, false, true, true, 7, 8},
      {"R3N30F0G23V01", 3, 1, 30, 70, {30}, 2, 3, Ordine::NonLex, false, true, true, 7, 7},
      {"R3N31F0G23V01", 3, 1, 31, 78, {31}, 2, 3, Ordine::NonLex, false, true, true, 7, 8},
      {"R3N32F0G23V01", 3, 1, 32, 81, {32}, 2, 3, Ordine::NonLex, false, true, true, 7, 9},
      {"R3N33F0G23V01", 3, 1, 33, 89, {33}, 2, 3, Ordine::NonLex, false, true, true, 8, 9},
      {"R3N34F0G23V01", 3, 1, 34, 92, {34}, 2, 3, Ordine::NonLex, false, true, true, 8, 9},
      {"R3N35F0G23V01", 3, 1, 35, 100, {35}, 2, 3, Ordine::NonLex, false, true, true, 8, 9},
      {"R3N36F0G23V01", 3, 1, 36, 103, {36}, 2, 3, Ordine::Lex, false, true, true, 8, 9},
      {"R3N37F0G23V01", 3, 1, 37, 111, {37}, 2, 3, Ordine::Lex, false, true, false, 9, 9},
      {"R3N38F0G23V01", 3, 1, 38, 114, {38}, 2, 3, Ordine::Lex, false, true, false, 9, 9},
      {"R3N39F0G23V01", 3, 1, 39, 124, {39}, 2, 3, Ordine::Lex, false, true, false, 9, 11},
      {"R3N40F0G23V01", 3, 1, 40, 127, {40}, 2, 3, Ordine::Lex, false, true, false, 9, 10},
      {"R3N41F0G23V01", 3, 1, 41, 137, {41}, 2, 3, Ordine::Lex, false, true, false, 10, 11},
      {"R3N42F0G23V01", 3, 1, 42, 140, {42}, 2, 3, Ordine::Lex, false, true, false, 10, 10},
      {"R3N43F0G23V01", 3, 1, 43, 151, {43}, 2, 3, Ordine::Lex, false, true, false, 10, 12},
      {"R3N44F0G23V01", 3, 1, 44, 155, {44}, 2, 3, Ordine::Lex, false, true, true, 10, 12},
      {"R3N45F0G23V01", 3, 1, 45, 166, {45}, 2, 3, Ordine::Lex, false, true, true, 10, 12},
      {"R3N46F0G23V01", 3, 1, 46, 170, {46}, 2, 3, Ordine::Lex, false, true, true, 10, 12},
      {"R3N47F0G23V01", 3, 1, 47, 181, {47}, 2, 3, Ordine::Lex, false, true, true, 11, 12},
      {"R3N48F0G23V01", 3, 1, 48, 185, {48}, 2, 3, Ordine::Lex, false, true, true, 11, 12},
      {"O6N05F2G33V01", 4, 3, 7, 2, {5}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N05F2G33V01", 4, 3, 7, 2, {5}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N06F2G33V01", 4, 3, 8, 2, {6}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N07F2G33V01", 4, 3, 9, 2, {7}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N08F2G33V01", 4, 3, 10, 2, {8}, 1, 1, Ordine::Dato, false, true, false, 1, 1},
      {"R6N09F2G33V01", 4, 3, 11, 3, {9}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N10F2G33V01", 4, 3, 12, 3, {10}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N11F2G33V01", 4, 3, 13, 3, {11}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N12F2G33V01", 4, 3, 14, 3, {12}, 1, 1, Ordine::Dato, false, true, false, 1, 1},
      {"R6N13F2G33V01", 4, 3, 15, 4, {13}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N14F2G33V01", 4, 3, 16, 4, {14}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N15F2G33V01", 4, 3, 17, 4, {15}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N16F2G33V01", 4, 3, 18, 4, {16}, 1, 1, Ordine::Dato, false, true, false, 1, 1},
      {"R6N17F2G33V01", 4, 3, 19, 5, {17}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N18F2G33V01", 4, 3, 20, 5, {18}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N19F2G33V01", 4, 3, 21, 5, {19}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N20F2G33V01", 4, 3, 22, 5, {20}, 1, 1, Ordine::Dato, false, true, false, 1, 1},
      {"O6N21F2G33V01", 4, 3, 23, 6, {21}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O6N22F2G33V01", 4, 3, 24, 6, {22}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"R6N23F2G33V01", 4, 3, 25, 6, {23}, 1, 1, Ordine::Dato, false, true, false, 1, 2},
      {"O4N05F0G22V01", 4, 1, 5, 3, {5}, 2, 2, Ordine::Dato, false, true, false, 2, 3},
      {"O4N06F0G22V01", 4, 1, 6, 3, {6}, 2, 2, Ordine::Dato, false, true, false, 2, 2},
      {"O4N07F0G22V01", 4, 1, 7, 5, {7}, 2, 2, Ordine::Dato, false, true, false, 2, 3},
      {"O4N08F0G22V01", 4, 1, 8, 6, {8}, 2, 2, Ordine::Dato, false, true, false, 3, 3},
      {"O4N09F0G22V01", 4, 1, 9, 8, {9}, 2, 2, Ordine::Dato, false, true, false, 3, 4},
      {"O4N10F0G22V01", 4, 1, 10, 9, {10}, 2, 2, Ordine::Dato, false, true, false, 3, 4},
      {"O4N11F0G22V01", 4, 1, 11, 11, {11}, 2, 2, Ordine::Dato, false, true, false, 4, 4},
      {"O4N12F0G22V01", 4, 1, 12, 12, {12}, 2, 2, Ordine::Dato, false, true, false, 4, 4},
      {"O4N13F0G22V01", 4, 1, 13, 13, {13}, 2, 2, Ordine::Dato, false, true, false, 4, 4},
      {"O4N14F0G22V01", 4, 1, 14, 18, {14}, 2, 2, Ordine::Dato, false, true, false, 5, 6},
      {"O4N15F0G22V01", 4, 1, 15, 19, {15}, 2, 2, Ordine::Dato, false, true, false, 5, 6},
      {"O4N16F0G22V01", 4, 1, 16, 20, {16}, 2, 2, Ordine::Dato, false, true, false, 5, 5},
      {"O4N17F0G22V01", 4, 1, 17, 26, {17}, 2, 2, Ordine::Dato, false, true, false, 6, 7},
      {"O4N18F0G22V01", 4, 1, 18, 27, {18}, 2, 2, Ordine::Dato, false, true, false, 6, 6},
      {"O4N19F0G22V01", 4, 1, 19, 31, {19}, 2, 2, Ordine::Dato, false, true, false, 6, 7},
      {"O4N20F0G22V01", 4, 1, 20, 35, {20}, 2, 2, Ordine::Dato, false, true, false, 7, 7},
      {"O4N21F0G22V01", 4, 1, 21, 37, {21}, 2, 2, Ordine::Dato, false, true, false, 7, 8},
      {"O4N22F0G22V01", 4, 1, 22, 39, {22}, 2, 2, Ordine::Dato, false, true, false, 7, 8},
      {"O4N23F0G22V01", 4, 1, 23, 46, {23}, 2, 2, Ordine::Dato, false, true, false, 8, 8},
      {"O4N24F0G22V01", 4, 1, 24, 48, {24}, 2, 2, Ordine::Dato, false, true, false, 8, 8},
      {"O4N25F0G22V01", 4, 1, 25, 50, {25}, 2, 2, Ordine::NonLex, false, true, false, 8, 8},
      {"O4N26F0G22V01", 4, 1, 26, 59, {26}, 2, 2, Ordine::NonLex, false, true, false, 9, 10},
      {"O4N27F0G22V01", 4, 1, 27, 61, {27}, 2, 2, Ordine::NonLex, false, true, false, 9, 10},
      {"O4N28F0G22V01", 4, 1, 28, 63, {28}, 2, 2, Ordine::NonLex, false, true, false, 9, 9},
      {"O4N29F0G22V01", 4, 1, 29, 73, {29}, 2, 2, Ordine::NonLex, false, true, false, 10, 11},
      {"O4N30F0G22V01", 4, 1, 30, 75, {30}, 2, 2, Ordine::NonLex, false, true, false, 10, 10},
      {"O4N31F0G22V01", 4, 1, 31, 78, {31}, 2, 2, Ordine::NonLex, false, true, false, 10, 11},
      {"O4N32F0G22V01", 4, 1, 32, 88, {32}, 2, 2, Ordine::NonLex, false, true, false, 11, 11},
      {"O4N33F0G22V01", 4, 1, 33, 91, {33}, 2, 2, Ordine::Lex, false, true, false, 11, 12},
      {"O4N34F0G22V01", 4, 1, 34, 96, {34}, 2, 2, Ordine::Lex, false, true, false, 11, 12},
      {"O4N35F0G22V01", 4, 1, 35, 105, {35}, 2, 2, Ordine::Lex, false, true, false, 12, 12},
      {"O4N36F0G22V01", 4, 1, 36, 108, {36}, 2, 2, Ordine::Lex, false, true, false, 12, 12},
      {"O4N37F0G22V01", 4, 1, 37, 111, {37}, 2, 2, Ordine::Lex, false, true, false, 12, 12},
      {"O4N38F0G22V01", 4, 1, 38, 124, {38}, 2, 2, Ordine::Lex, false, true, false, 13, 14},
      {"O4N39F0G22V01", 4, 1, 39, 128, {39}, 2, 2, Ordine::Lex, false, true, false, 13, 14},
      {"O4N40F0G22V01", 4, 1, 40, 130, {40}, 2, 2, Ordine::Lex, false, true, false, 13, 13},
      {"O4N41F0G22V01", 4, 1, 41, 144, {41}, 2, 2, Ordine::Lex, false, true, false, 14, 15},
      {"O4N42F0G22V01", 4, 1, 42, 147, {42}, 2, 2, Ordine::Lex, false, true, false, 14, 14},
      {"O4N43F0G22V01", 4, 1, 43, 151, {43}, 2, 2, Ordine::Lex, false, true, false, 14, 15},
      {"O4N44F0G22V01", 4, 1, 44, 165, {44}, 2, 2, Ordine::Lex, false, true, false, 15, 15},
      {"O4N45F0G22V01", 4, 1, 45, 169, {45}, 2, 2, Ordine::Lex, false, true, false, 15, 16},
      {"O4N46F0G22V01", 4, 1, 46, 173, {46}, 2, 2, Ordine::Lex, false, true, false, 15, 16},
      {"O4N47F0G22V01", 4, 1, 47, 188, {47}, 2, 2, Ordine::Lex, false, true, false, 16, 16},
      {"O4N48F0G22V01", 4, 1, 48, 192, {48}, 2, 2, Ordine::Lex, false, true, false, 16, 16},
      {"O4N06F0G23V01", 4, 1, 6, 2, {6}, 2, 3, Ordine::Lex, false, true, false, 1, 2},
      {"O4N07F0G23V01", 4, 1, 7, 2, {7}, 2, 3, Ordine::Lex, false, true, false, 1, 2},
      {"O4N08F0G23V01", 4, 1, 8, 2, {8}, 2, 3, Ordine::Lex, false, true, false, 1, 1},
      {"O4N09F0G23V01", 4, 1, 9, 4, {9}, 2, 3, Ordine::Lex, false, true, false, 1, 3},
      {"O5N10F1G34V01", 4, 1, 10, 4, {10}, 2, 3, Ordine::Lex, false, true, false, 1, 2},
      {"O4N11F0G23V01", 4, 1, 11, 6, {11}, 2, 3, Ordine::Lex, false, true, false, 2, 3},
      {"O4N12F0G23V01", 4, 1, 12, 6, {12}, 2, 3, Ordine::Lex, false, true, false, 2, 2},
      {"O4N13F0G23V01", 4, 1, 13, 8, {13}, 2, 3, Ordine::Lex, false, true, false, 2, 3},
      {"O4N14F0G23V01", 4, 1, 14, 9, {14}, 2, 3, Ordine::Lex, false, true, false, 2, 3},
      {"O4N15F0G23V01", 4, 1, 15, 11, {15}, 2, 3, Ordine::Lex, false, true, false, 2, 4},
      {"O4N16F0G23V01", 4, 1, 16, 12, {16}, 2, 3, Ordine::Lex, false, true, false, 2, 4},
      {"O4N17F0G23V01", 4, 1, 17, 14, {17}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N18F0G23V01", 4, 1, 18, 15, {18}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N20F0G23V01", 4, 1, 20, 18, {20}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N21F0G23V01", 4, 1, 21, 19, {21}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N22F0G23V01", 4, 1, 22, 21, {22}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N23F0G23V01", 4, 1, 23, 22, {23}, 2, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N24F0G23V01", 4, 1, 24, 24, {24}, 2, 3, Ordine::Lex, false, true, false, 4, 4},
      {"O4N25F0G23V01", 4, 1, 25, 25, {25}, 2, 3, Ordine::Lex, false, true, false, 4, 4},
      {"O4N26F0G23V01", 4, 1, 26, 26, {26}, 2, 3, Ordine::Lex, false, true, false, 4, 4},
      {"O4N27F0G23V01", 4, 1, 27, 31, {27}, 2, 3, Ordine::Lex, false, true, false, 4, 6},
      {"O4N28F0G23V01", 4, 1, 28, 32, {28}, 2, 3, Ordine::Lex, false, true, false, 4, 6},
      {"O4N29F0G23V01", 4, 1, 29, 33, {29}, 2, 3, Ordine::Lex, false, true, false, 4, 5},
      {"O4N30F0G23V01", 4, 1, 30, 38, {30}, 2, 3, Ordine::Lex, false, true, false, 5, 6},
      {"O4N31F0G23V01", 4, 1, 31, 39, {31}, 2, 3, Ordine::Lex, false, true, false, 5, 6},
      {"O4N32F0G23V01", 4, 1, 32, 40, {32}, 2, 3, Ordine::Lex, false, true, false, 5, 5},
      {"O4N33F0G23V01", 4, 1, 33, 46, {33}, 2, 3, Ordine::Lex, false, true, false, 5, 7},
      {"O4N34F0G23V01", 4, 1, 34, 47, {34}, 2, 3, Ordine::Lex, false, true, false, 5, 6},
      {"O4N35F0G23V01", 4, 1, 35, 51, {35}, 2, 3, Ordine::Lex, false, true, false, 5, 7},
      {"O4N36F0G23V01", 4, 1, 36, 54, {36}, 2, 3, Ordine::Lex, false, true, false, 6, 6},
      {"O4N37F0G23V01", 4, 1, 37, 57, {37}, 2, 3, Ordine::Lex, false, true, false, 5, 7},
      {"O4N38F0G23V01", 4, 1, 38, 59, {38}, 2, 3, Ordine::Lex, false, true, false, 5, 8},
      {"O4N39F0G23V01", 4, 1, 39, 64, {39}, 2, 3, Ordine::Lex, false, true, false, 6, 8},
      {"O4N40F0G23V01", 4, 1, 40, 66, {40}, 2, 3, Ordine::Lex, false, true, false, 6, 8},
      {"O4N41F0G23V01", 4, 1, 41, 70, {41}, 2, 3, Ordine::Lex, false, true, false, 6, 8},
      {"O4N42F0G23V01", 4, 1, 42, 74, {42}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N43F0G23V01", 4, 1, 43, 76, {43}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N44F0G23V01", 4, 1, 44, 78, {44}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N45F0G23V01", 4, 1, 45, 85, {45}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N46F0G23V01", 4, 1, 46, 87, {46}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N47F0G23V01", 4, 1, 47, 89, {47}, 2, 3, Ordine::Lex, false, true, false, 7, 8},
      {"O4N48F0G23V01", 4, 1, 48, 96, {48}, 2, 3, Ordine::Lex, false, true, false, 8, 8},
      {"O4N05F0G33V01", 4, 1, 5, 4, {5}, 3, 3, Ordine::Lex, false, true, false, 3, 4},
      {"O4N06F0G33V01", 4, 1, 6, 6, {6}, 3, 3, Ordine::Lex, false, true, false, 4, 4},
      {"O4N07F0G33V01", 4, 1, 7, 12, {7}, 3, 3, Ordine::NonLex, false, true, false, 6, 7},
      {"O4N08F0G33V01", 4, 1, 8, 14, {8}, 3, 3, Ordine::NonLex, false, true, false, 7, 7},
      {"O4N09F0G33V01", 4, 1, 9, 25, {9}, 3, 3, Ordine::NonLex, false, true, false, 11, 12},
      {"O4N10F0G33V01", 4, 1, 10, 30, {10}, 3, 3, Ordine::NonLex, false, true, false, 12, 12},
      {"O4N11F0G33V01", 4, 1, 11, 47, {11}, 3, 3, Ordine::NonLex, false, true, false, 17, 18},
      {"O4N12F0G33V01", 4, 1, 12, 57, {12}, 3, 3, Ordine::NonLex, false, true, false, 19, 19},
      {"O4N13F0G33V01", 4, 1, 13, 78, {13}, 3, 3, Ordine::Lex, false, true, false, 24, 24},
      {"O4N14F0G33V01", 4, 1, 14, 91, {14}, 3, 3, Ordine::NonLex, false, true, false, 26, 26},
      {"O4N15F0G33V01", 4, 1, 15, 124, {15}, 3, 3, Ordine::NonLex, false, true, false, 33, 34},
      {"O4N16F0G33V01", 4, 1, 16, 140, {16}, 3, 3, Ordine::Lex, false, true, false, 35, 35},
      {"O4N17F0G33V01", 4, 1, 17, 183, {17}, 3, 3, Ordine::NonLex, false, true, false, 43, 44},
      {"O4N18F0G33V01", 4, 1, 18, 207, {18}, 3, 3, Ordine::Lex, false, true, false, 46, 46},
      {"O4N19F0G33V01", 4, 1, 19, 258, {19}, 3, 3, Ordine::NonLex, false, true, false, 54, 55},
      {"O4N20F0G33V01", 4, 1, 20, 285, {20}, 3, 3, Ordine::NonLex, false, true, false, 57, 57},
      {"R4N08F0G14V01", 4, 1, 8, 2, {8, 9, 10, 11}, 1, 4, Ordine::Lex, true, true, false, 1, 1},
      {"R4N12F0G14V01",
       4,
       1,
       12,
       3,
       {12, 13, 14, 15},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N16F0G14V01",
       4,
       1,
       16,
       4,
       {16, 17, 18, 19},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N20F0G14V01",
       4,
       1,
       20,
       5,
       {20, 21, 22, 23},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N24F0G14V01",
       4,
       1,
       24,
       6,
       {24, 25, 26, 27},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N28F0G14V01",
       4,
       1,
       28,
       7,
       {28, 29, 30, 31},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N32F0G14V01",
       4,
       1,
       32,
       8,
       {32, 33, 34, 35},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N36F0G14V01",
       4,
       1,
       36,
       9,
       {36, 37, 38, 39},
       1,
       4,
       Ordine::NonLex,
       true,
       true,
       false,
       1,
       1},
      {"R4N40F0G14V01",
       4,
       1,
       40,
       10,
       {40, 41, 42, 43},
       1,
       4,
       Ordine::Dato,
       true,
       true,
       false,
       1,
       1},
      {"R4N44F0G14V01",
       4,
       1,
       44,
       11,
       {44, 45, 46, 47},
       1,
       4,
       Ordine::Dato,
       true,
       true,
       false,
       1,
       1},
      {"R4N48F0G14V01", 4, 1, 48, 12, {48, 49}, 1, 4, Ordine::NonLex, true, true, false, 1, 1},
      {"R4N07F0G24V01", 4, 1, 7, 2, {7}, 2, 4, Ordine::Lex, false, true, false, 1, 2},
      {"R4N08F0G24V01", 4, 1, 8, 2, {8}, 2, 4, Ordine::Lex, false, false, false, 0, 2},
      {"R4N09F0G24V01", 4, 1, 9, 2, {9}, 2, 4, Ordine::Lex, false, false, false, 0, 1},
      {"R4N10F0G24V01", 4, 1, 10, 3, {10}, 2, 4, Ordine::Lex, false, true, false, 1, 3},
      {"R4N11F0G24V01", 4, 1, 11, 3, {11}, 2, 4, Ordine::Lex, false, true, false, 1, 2},
      {"R4N12F0G24V01", 4, 1, 12, 3, {12}, 2, 4, Ordine::Dato, false, true, false, 1, 1},
      {"R4N13F0G24V01", 4, 1, 13, 5, {13}, 2, 4, Ordine::Lex, false, true, false, 1, 3},
      {"R4N14F0G24V01", 4, 1, 14, 5, {14}, 2, 4, Ordine::Dato, false, true, false, 1, 2},
      {"R4N15F0G24V01", 4, 1, 15, 7, {15}, 2, 4, Ordine::Lex, false, true, false, 1, 3},
      {"R4N16F0G24V01", 4, 1, 16, 7, {16}, 2, 4, Ordine::Lex, false, true, false, 1, 2},
      {"R4N17F0G24V01", 4, 1, 17, 9, {17}, 2, 4, Ordine::Lex, false, true, false, 2, 3},
      {"R4N18F0G24V01", 4, 1, 18, 9, {18}, 2, 4, Ordine::Lex, false, true, false, 2, 2},
      {"R4N19F0G24V01", 4, 1, 19, 11, {19}, 2, 4, Ordine::Lex, false, true, false, 2, 3},
      {"R4N20F0G24V01", 4, 1, 20, 12, {20}, 2, 4, Ordine::Dato, false, true, false, 2, 3},
      {"R4N21F0G24V01", 4, 1, 21, 14, {21}, 2, 4, Ordine::Dato, false, true, false, 2, 3},
      {"R4N22F0G24V01", 4, 1, 22, 15, {22}, 2, 4, Ordine::Dato, false, true, false, 2, 3},
      {"R4N23F0G24V01", 4, 1, 23, 17, {23}, 2, 4, Ordine::Dato, false, true, false, 2, 3},
      {"R4N24F0G24V01", 4, 1, 24, 18, {24}, 2, 4, Ordine::Dato, false, true, false, 3, 3},
      {"R4N25F0G24V01", 4, 1, 25, 19, {25}, 2, 4, Ordine::Dato, false, true, false, 2, 4},
      {"R4N26F0G24V01", 4, 1, 26, 26, {26}, 2, 4, Ordine::Dato, false, true, false, 4, 4},
      {"R4N27F0G24V01", 4, 1, 27, 22, {27}, 2, 4, Ordine::Lex, false, true, false, 2, 4},
      {"R4N28F0G24V01", 4, 1, 28, 24, {28}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N29F0G24V01", 4, 1, 29, 25, {29}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N30F0G24V01", 4, 1, 30, 27, {30}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N31F0G24V01", 4, 1, 31, 28, {31}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N32F0G24V01", 4, 1, 32, 29, {32}, 2, 4, Ordine::Lex, false, true, false, 2, 4},
      {"R4N33F0G24V01", 4, 1, 33, 31, {33}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N34F0G24V01", 4, 1, 34, 32, {34}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N35F0G24V01", 4, 1, 35, 34, {35}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R5N36F1G35V01", 4, 1, 36, 35, {36}, 2, 4, Ordine::Lex, false, true, false, 3, 4},
      {"R4N37F0G24V01", 4, 1, 37, 37, {37}, 2, 4, Ordine::Lex, false, true, false, 4, 4},
      {"R4N38F0G24V01", 4, 1, 38, 38, {38}, 2, 4, Ordine::Lex, false, true, false, 4, 4},
      {"R4N39F0G24V01", 4, 1, 39, 39, {39}, 2, 4, Ordine::Lex, false, true, false, 4, 4},
      {"R4N40F0G24V01", 4, 1, 40, 44, {40}, 2, 4, Ordine::Lex, false, true, false, 4, 6},
      {"R5N41F1G35V01", 4, 1, 41, 45, {41}, 2, 4, Ordine::Lex, false, true, false, 4, 6},
      {"R4N42F0G24V01", 4, 1, 42, 46, {42}, 2, 4, Ordine::Lex, false, true, false, 4, 5},
      {"R4N43F0G24V01", 4, 1, 43, 51, {43}, 2, 4, Ordine::Lex, false, true, false, 4, 6},
      {"R4N44F0G24V01", 4, 1, 44, 52, {44}, 2, 4, Ordine::Lex, false, true, false, 4, 6},
      {"R4N45F0G24V01", 4, 1, 45, 53, {45}, 2, 4, Ordine::Lex, false, true, false, 4, 5},
      {"R4N46F0G24V01", 4, 1, 46, 58, {46}, 2, 4, Ordine::Lex, false, true, false, 5, 6},
      {"R4N47F0G24V01", 4, 1, 47, 59, {47}, 2, 4, Ordine::Lex, false, true, false, 5, 6},
      {"R4N48F0G24V01", 4, 1, 48, 60, {48}, 2, 4, Ordine::Lex, false, true, false, 5, 5},
      {"R4N06F0G34V01", 4, 1, 6, 3, {6}, 3, 4, Ordine::Lex, false, true, true, 1, 3},
      {"R4N07F0G34V01", 4, 1, 7, 4, {7}, 3, 4, Ordine::Lex, false, true, true, 1, 3},
      {"R4N08F0G34V01", 4, 1, 8, 6, {8}, 3, 4, Ordine::Lex, false, true, true, 3, 3},
      {"R4N09F0G34V01", 4, 1, 9, 9, {9}, 3, 4, Ordine::Lex, false, true, true, 4, 4},
      {"R4N10F0G34V01", 4, 1, 10, 14, {10}, 3, 4, Ordine::Lex, false, true, true, 5, 6},
      {"R4N11F0G34V01", 4, 1, 11, 19, {11}, 3, 4, Ordine::Lex, false, true, true, 6, 8},
      {"R4N12F0G34V01", 4, 1, 12, 26, {12}, 3, 4, Ordine::Lex, false, true, true, 7, 10},
      {"R4N13F0G34V01", 4, 1, 13, 33, {13}, 3, 4, Ordine::Lex, false, true, true, 9, 11},
      {"R4N14F0G34V01", 4, 1, 14, 42, {14}, 3, 4, Ordine::Lex, false, true, true, 11, 13},
      {"R4N15F0G34V01", 4, 1, 15, 52, {15}, 3, 4, Ordine::Lex, false, true, true, 13, 15},
      {"R4N16F0G34V01", 4, 1, 16, 64, {16}, 3, 4, Ordine::Lex, false, true, true, 15, 18},
      {"R4N17F0G34V01", 4, 1, 17, 77, {17}, 3, 4, Ordine::Lex, false, true, true, 17, 21},
      {"R4N18F0G34V01", 4, 1, 18, 93, {18}, 3, 4, Ordine::Lex, false, true, true, 20, 22},
      {"R4N19F0G34V01", 4, 1, 19, 110, {19}, 3, 4, Ordine::Lex, false, true, true, 23, 24},
      {"R4N20F0G34V01", 4, 1, 20, 128, {20}, 3, 4, Ordine::Lex, false, true, true, 25, 27},
      {"R4N21F0G34V01", 4, 1, 21, 147, {21}, 3, 4, Ordine::Lex, false, true, true, 28, 28},
      {"R4N22F0G34V01", 4, 1, 22, 173, {22}, 3, 4, Ordine::Lex, false, true, true, 30, 33},
  };
  return casi;
}

class TabellaTabB : public testing::TestWithParam<Caso> {};

TEST_P(TabellaTabB, FormaOrdineEGaranzia) {
  const Caso& c = GetParam();
  const auto& stringhe = Stringhe(c.codice);
  ASSERT_EQ(static_cast<int>(stringhe.size()), c.righe);
  const Righe righe = verifica::IndiciRighe(stringhe);

  std::set<std::vector<int>> viste;
  for (size_t i = 0; i < righe.size(); ++i) {
    const auto& r = righe[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + stringhe[i] + "\"");
    ASSERT_EQ(static_cast<int>(r.size()), c.larghezza);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()) &&
                std::adjacent_find(r.begin(), r.end()) == r.end());
    EXPECT_GE(r.front(), c.minimo);
    EXPECT_LE(r.back(), c.massimo);
    EXPECT_EQ(stringhe[i], FormaRiga(r, c.blankFinale));
    EXPECT_TRUE(viste.insert(r).second) << "row repeated";
    if (c.ordine == Ordine::Lex && i > 0) {
      EXPECT_LT(righe[i - 1], r);
    }
  }
  if (c.ordine == Ordine::NonLex) {
    EXPECT_FALSE(std::is_sorted(righe.begin(), righe.end()));
  }

  const auto perIndice = RighePerIndice(righe);
  int meno = 1 << 30, piu = 0;
  for (int x = c.minimo; x <= c.massimo; ++x) {
    auto it = perIndice.find(x);
    int n = it == perIndice.end() ? 0 : it->second;
    if (c.tuttiUsati) {
      EXPECT_GT(n, 0) << "index " << x << " in no row";
    }
    meno = std::min(meno, n);
    piu = std::max(piu, n);
  }
  EXPECT_EQ(meno, c.minPerIndice);
  EXPECT_EQ(piu, c.maxPerIndice);

  // Labels from minimo up are the free numbers 1, 2, ... of the guarantee.
  Righe libere = righe;
  for (auto& r : libere)
    for (int& x : r) x -= c.minimo - 1;
  for (int n : c.serviti)
    EXPECT_TRUE(verifica::GaranziaTenuta(libere, n, c.g, c.h)) << n << " numbers";
  if (c.ogniRigaNecessaria) {
    EXPECT_TRUE(verifica::OgniRigaNecessaria(libere, c.serviti.front(), c.g, c.h));
  }
}

INSTANTIATE_TEST_SUITE_P(Tutte, TabellaTabB, testing::ValuesIn(Casi()),
                         [](const testing::TestParamInfo<Caso>& caso) {
                           return std::string(caso.param.codice);
                         });

TEST(TabelleTabB, TotaliDiFamiglia) {
  // Rows of the 2-out-of-3 three-number tables for 25 to 36 and for 37 to 43 numbers.
  struct Totale {
    int da, a, righe;
  };
  for (const Totale& t : std::initializer_list<Totale>{{25, 36, 905}, {37, 43, 904}}) {
    int righe = 0;
    for (int n = t.da; n <= t.a; ++n)
      righe += static_cast<int>(Stringhe("R3N" + std::to_string(n) + "F0G23V01").size());
    EXPECT_EQ(righe, t.righe) << t.da << " to " << t.a;
  }
}

}  // namespace
}  // namespace zef::tabb
