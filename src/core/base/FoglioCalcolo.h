#pragma once
// A spreadsheet sheet as plain data: cells of text or numbers, cell styles, column widths and row
// heights. The desktop layer writes it as a workbook file; the reports build it here, where their
// layout can be tested without one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zef {

enum class AllineamentoCella { Generale, Sinistra, Centro, Destra };

struct StileCella {
  std::string Carattere;  // empty: the workbook's default font
  double Dimensione = 0;  // points; 0: the default size
  bool Grassetto = false;
  std::optional<std::uint32_t> Sfondo;  // fill colour 0xRRGGBB
  AllineamentoCella Orizzontale = AllineamentoCella::Generale;
  std::string FormatoNumero;  // a workbook number format ("0.00"); empty: general
  bool operator==(const StileCella&) const = default;
};

struct CellaFoglio {
  enum class Tipo { Vuota, Testo, Numero };
  Tipo tipo = Tipo::Vuota;
  std::string Testo;  // UTF-8
  double Numero = 0;
  int Stile = -1;  // index into the sheet's styles; -1: none
};

// Rows and columns count from 0 (row 0 is the sheet's row 1, column 0 its column A).
class FoglioCalcolo {
 public:
  std::string Nome = "Foglio1";

  // The index of the style, added once.
  int Stile(const StileCella& s);
  void Testo(int riga, int colonna, std::string t);
  void Numero(int riga, int colonna, double v);
  // A number shown in the format; the cell keeps the rest of its style.
  void Numero(int riga, int colonna, double v, const std::string& formato);
  // A text the reports write as digits (" 12", "3,00", "1.234,5") goes in as the number it reads,
  // shown with as many decimals as the text had; any other text goes in as text.
  void Valore(int riga, int colonna, std::string t);
  // Gives every cell of the rectangle (ends included) the style, with or without a value.
  void Applica(int riga0, int colonna0, int riga1, int colonna1, int stile);
  void LarghezzaColonne(int colonna0, int colonna1, double larghezza);
  void AltezzaRighe(int riga0, int riga1, double punti);

  // The cells row by row; a row is as long as its last used cell.
  const std::vector<std::vector<CellaFoglio>>& Celle() const { return celle_; }
  const CellaFoglio* Cella(int riga, int colonna) const;
  const std::vector<StileCella>& Stili() const { return stili_; }
  const std::map<int, double>& Larghezze() const { return larghezze_; }
  const std::map<int, double>& Altezze() const { return altezze_; }

 private:
  CellaFoglio& Posto(int riga, int colonna);
  std::vector<std::vector<CellaFoglio>> celle_;
  std::vector<StileCella> stili_;
  std::map<int, double> larghezze_, altezze_;
};

// The program's spreadsheet report of a grid: row 1 the headings, from row 2 the data rows, their
// numbers as numbers (`Valore`) except in the columns kept as text. Formats over the report's
// columns down to its last formatted row: font "MS Sans Serif", size 8 from row 2 on (the heading
// row keeps the default size), rows from 2 on 12 points high, every cell centred, the heading row
// filled cyan, columns B onwards of the given width.
struct FormatoRapportoExcel {
  int Colonne = 0;
  double LarghezzaColonne = 12;
  int UltimaRigaFormattata = 0;   // sheet row, counted from 1
  int RigheDati = 0;              // at most so many data rows are written
  std::vector<int> ColonneTesto;  // columns whose digits are no number ("10,47", a pair)
};
// `griglia` row 0 holds the headings; cells beyond the report's columns are left out.
FoglioCalcolo FoglioRapportoExcel(const std::vector<std::vector<std::string>>& griglia,
                                  const FormatoRapportoExcel& formato);

}  // namespace zef
