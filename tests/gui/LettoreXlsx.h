#pragma once
// Reads back a workbook the program wrote (a zip of XML parts): the first sheet's cells with their
// styles, column widths and row heights. Enough to check a report, not a general reader.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zef::test {

// The files of a zip archive by name; empty when the archive is damaged.
std::map<std::string, std::string> ApriZip(const std::string& byte);

struct StileLetto {
  std::string Carattere;
  double Dimensione = 0;
  bool Grassetto = false;
  std::string Sfondo;         // "FF00FFFF" (ARGB), empty: no fill
  std::string Orizzontale;    // "center", ... empty: general
  std::string FormatoNumero;  // "0.00", ... empty: general
};

struct CellaLetta {
  bool Numero = false;
  std::string Testo;  // the shared string, or the number as written
  StileLetto Stile;
};

struct FoglioLetto {
  bool Valido = false;
  std::string Nome;
  std::map<std::pair<int, int>, CellaLetta> Celle;  // (row, column) from 0
  std::map<int, double> Larghezze;                  // column from 0
  std::map<int, double> Altezze;                    // row from 0
  const CellaLetta* Cella(int riga, int colonna) const {
    const auto it = Celle.find({riga, colonna});
    return it == Celle.end() ? nullptr : &it->second;
  }
  // The text of a cell, empty when it holds none.
  std::string Testo(int riga, int colonna) const {
    const CellaLetta* c = Cella(riga, colonna);
    return c ? c->Testo : std::string();
  }
};

FoglioLetto LeggiXlsx(const std::filesystem::path& file);

}  // namespace zef::test
