// Shared helpers of the tabC table families: row strings, row arithmetic, guarantee checks and
// the covering search used where the rows are ours to choose.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../Registro.h"

namespace tabc {

using Riga = std::vector<int>;
using Righe = std::vector<Riga>;

// Row string: one 2-character field per position, no blank after a last one-digit position.
std::string FormaRiga(const Riga& r);
std::vector<std::string> FormaRighe(const Righe& righe);
Riga LeggiRiga(std::string_view s);
Righe LeggiRighe(const std::vector<const char*>& righe);
// Rows kept as data: numbers separated by blanks, rows by commas; empty rows are skipped.
Righe ElencoRighe(const char* testo);

// Rows compared position by position as numbers.
bool Precede(const Riga& a, const Riga& b);
void OrdinaAscendente(Righe& righe);
void OrdinaDiscendente(Righe& righe);
Riga Ordinata(Riga r);

Righe Alza(const Righe& righe, int k);
// Position p becomes ((p - 1 + k) mod n) + 1, row sorted again.
Riga Trasla(const Riga& r, int k, int n);
// Position p becomes mappa[p - 1], row sorted again.
Righe Rinomina(const Righe& righe, const std::vector<int>& mappa);
Righe Unisci(const Righe& a, const Righe& b);

// Rows quoted whole (tables and named blocks), by name.
const Righe& Citata(const std::string& nome);
const std::vector<const char*>& CitataTesto(const std::string& nome);

// Guarantee g if h on positions 1..n: every h-set has a row holding at least g of it.
bool GaranziaTenuta(const Righe& righe, int n, int g, int h);
// For every row some h-set meets it in g or more and no other row does.
bool OgniRigaNecessaria(const Righe& righe, int n, int g, int h);
bool Distinte(const Righe& righe);

// Local search for b rows of k positions out of 1..n meeting g if h. Rows in `fisse` are kept
// as they are and count towards b. Deterministic for a given seed; empty when not found.
struct Ricerca {
  int n = 0, k = 5, g = 2, h = 2, b = 0;
  Righe fisse;
  std::vector<std::vector<int>> bersagli;  // the h-sets to cover; all of them when empty
  Righe iniziali;                          // starting rows of the search (random when fewer)
  uint64_t seme = 1;
  long passiMassimi = 2000000;
  int tentativi = 4;
  double temperatura = 0;      // fixed temperature; 0 cools from 1 and warms up again when stuck
  bool mossaMigliore = false;  // the best exchange in the chosen row rather than a random one
};
Righe CercaCopertura(const Ricerca& r);
// One search with the settings that found a table: seed, fixed temperature, steps, move kind.
Righe CercaConImpostazioni(int n, int k, int g, int h, int b, uint64_t seme, double temperatura,
                           long passi, bool mossaMigliore = false);

// Adds a table to the generator's output when its rows check out; reports and skips otherwise.
struct Verifica {
  int n;
  std::vector<std::array<int, 3>> garanzie;  // (positions, g, h) of every code reaching it
  int righe;
  bool necessarie = false;  // no row can be left out (first guarantee)
};
bool Aggiungi(std::vector<TabellaGenerata>& uscita, const std::string& codice, const Righe& righe,
              const Verifica& v);
void AggiungiTesto(std::vector<TabellaGenerata>& uscita, const std::string& codice,
                   const std::vector<std::string>& righe);

std::string Codice(const char* forma, int n);  // forma like "O5N%02dF0G22V01"

}  // namespace tabc

namespace tabc {

// Groups of positions, each with rows that hold every pair of its positions, put into one table
// of `righe` rows: rows of two groups are merged while there are too many (each keeps the
// positions whose pairs no other row of its group holds), then positions that a row does not need
// are handed to other groups until `incroci` rows hold positions of more than one group
// (-1: as many as the merging leaves). Empty when it cannot be done.
// Positions of row i whose pair with some other position of the row no other row holds.
std::vector<int> Essenziali(const Righe& righe, size_t i);

Righe Componi(const std::vector<std::vector<int>>& gruppi, const std::vector<Righe>& righeGruppi,
              int righe, int incroci);

}  // namespace tabc
