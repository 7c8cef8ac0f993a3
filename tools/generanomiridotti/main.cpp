// Writes "garv/nomir.rid", the list of the built-in reduced systems (see NomiRidotti.h).
// Run by hand after the tables change:
//
//   generanomiridotti data/utente/garv/nomir.rid
#include <cstdio>
#include <fstream>

#include "NomiRidotti.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: generanomiridotti <file di uscita>\n");
    return 2;
  }
  const std::string testo = zef::strumenti::TestoNomiRidotti();
  std::ofstream out(argv[1], std::ios::binary);
  out << testo;
  std::fprintf(stderr, "%zu byte\n", testo.size());
  return out ? 0 : 1;
}
