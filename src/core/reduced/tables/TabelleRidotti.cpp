/*
 * Turns the table data linked into the program into a map from code to rows and answers lookups
 * from it. The parse runs once, on the first lookup; the map does not change after that, so the
 * row pointers handed out stay valid.
 */
#include "core/reduced/tables/TabelleRidotti.h"

#include <algorithm>
#include <charconv>
#include <map>

extern "C" const char zef_ridotti_inizio[];
extern "C" const char zef_ridotti_fine[];

namespace zef {
namespace {

struct Catalogo {
  // std::less<> lets find take the string_view code without building a string.
  std::map<std::string, std::vector<std::string>, std::less<>> tabelle;
  std::vector<std::string> codici;
};

// Data file: "<code> <count>" then count rows, LF line ends. Read once; immutable afterwards.
const Catalogo& Tabelle() {
  static const Catalogo catalogo = [] {
    Catalogo c;
    std::string_view dati(zef_ridotti_inizio,
                          static_cast<size_t>(zef_ridotti_fine - zef_ridotti_inizio));
    size_t pos = 0;
    auto riga = [&](std::string_view& r) {
      if (pos >= dati.size()) return false;
      size_t fine = dati.find('\n', pos);
      // A last line without LF ends at the end of the data; pos then lies past it and the next
      // call answers false.
      if (fine == std::string_view::npos) fine = dati.size();
      r = dati.substr(pos, fine - pos);
      pos = fine + 1;
      return true;
    };
    std::string_view testa;
    while (riga(testa)) {
      if (testa.empty()) continue;
      size_t sp = testa.find(' ');
      if (sp == std::string_view::npos) break;
      size_t n = 0;
      auto conv = std::from_chars(testa.data() + sp + 1, testa.data() + testa.size(), n);
      if (conv.ec != std::errc()) break;
      std::vector<std::string> righe;
      righe.reserve(n);
      std::string_view r;
      for (size_t i = 0; i < n && riga(r); ++i) righe.emplace_back(r);
      // A table cut short by the end of the data is dropped, and the tables before it are kept.
      if (righe.size() != n) break;
      std::string codice(testa.substr(0, sp));
      // The copy must come before the next line moves codice into the map.
      c.codici.push_back(codice);
      c.tabelle.emplace(std::move(codice), std::move(righe));
    }
    std::sort(c.codici.begin(), c.codici.end());
    return c;
  }();
  return catalogo;
}

}  // namespace

const std::vector<std::string>* RigheTabellaRidotto(std::string_view codice) {
  const auto& t = Tabelle().tabelle;
  auto it = t.find(codice);
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace zef
