#pragma once
// The list of the built-in reduced systems that the "Ridotti Immediati" window offers,
// "garv/nomir.rid": every six-number code the lookup answers with rows, in the order of the
// dispatchers, each line the 13-character code, a blank and the row count in 6 characters.
// The tool writes it; a test checks that the shipped file is what it writes.
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "core/reduced/CatalogoRidotti.h"
#include "core/reduced/RidottiFatti.h"
#include "core/state/Stato.h"

namespace zef::strumenti {

inline std::string TestoNomiRidotti() {
  auto s = std::make_unique<Stato>();
  std::set<std::string> visti;
  std::string out;
  int righe = 0;
  for (Dispatcher d : {Dispatcher::SeiSei2, Dispatcher::SeiSei, Dispatcher::Cinque,
                       Dispatcher::Quattro, Dispatcher::Tre, Dispatcher::Due}) {
    for (const VoceCatalogo& v : Catalogo(d)) {
      const std::string& c = v.codice;
      if (c.size() != 13 || c[1] != '6' || !visti.insert(c).second) continue;
      s->sistemi.SorgenteColonne = c;
      s->comandi.FisseRidotto = c[6] - '0';
      std::int32_t n = 0;
      ApriRidProgramma(*s, n);
      if (n < 2) continue;
      char b[32];
      std::snprintf(b, sizeof b, "%s %6d  \r\n", c.c_str(), n);
      out += b;
      if (++righe == 5366) return out;
    }
  }
  return out;
}

}  // namespace zef::strumenti
