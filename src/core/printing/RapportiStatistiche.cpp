/*
 * Turns one statistics grid into a text report, a printed listing or a spreadsheet, with the
 * layout chosen by the window kind in TitoloStatistiche. Text and print share the title and the
 * Cella fields but not the column positions: the text takes its widths from Larghezze, the print
 * builds each row in RigaStampata. The text includes grid row 0 as its head, while the print skips
 * it and uses the fixed heads defined here.
 */
#include "core/printing/RapportiStatistiche.h"

#include <algorithm>

#include "core/analysis/RapportoDistribuzione.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/printing/RegistratoreComandi.h"

namespace zef {

namespace {

using R = RapportoStatistiche;

const char* const kIntestazioneA =
    "|    Val    Usciti             Frequenza             Ritardo              Rit.Max             "
    "Ciclo  |";
const char* const kIntestazioneB1 =
    " |      Val                 Cicli                  Cicli                 Cicli               "
    "Cicli      |";
const char* const kIntestazioneB2 =
    " |                          Consecutivi            Consec.Max            Usciti              "
    "Non Uscito |";
const char* const kIntestazioneC =
    "|  Val      Usciti             Frequenza             Ritardo              Rit.Max             "
    "Ciclo  |";
const char* const kIntestazioneD =
    "        Val           Usciti             Frequenza          Ritardo           Rit.Max         "
    " Ciclo";

std::string Spazi(std::size_t n) { return std::string(n, ' '); }
std::string Trattini(std::size_t blank, std::size_t n) {
  return Spazi(blank) + std::string(n, '-');
}

// A cell outside the grid counts as empty text, so a short row still gives a field for each column
// and nothing is read out of range.
std::string Cella(const GrigliaTesti& g, std::size_t r, std::size_t c, std::size_t w) {
  const std::string t = r < g.size() && c < g[r].size() ? g[r][c] : std::string();
  return CampoFisso(t, w);
}

std::string TitoloPrincipale(const TitoloStatistiche& t, bool testo) {
  switch (t.finestra) {
    case R::Numeri:
      return "Statistiche sui 90 Numeri";
    case R::Aggiuntivo:
      return t.voce == 1 ? "Statistiche sul Numero Jolly" : "Statistiche sul Numero SuperStar";
    case R::Cicli:
      return std::string(t.voce == 1 ? "Statistiche sui numeri fredi, con Ciclo "
                                     : "Statistiche sui numeri Caldi, con Ciclo ") +
             (testo ? "= " : "") + TestoIntero(t.lunghezzaCiclo);
    case R::Ambi:
      return "Statistiche sugli Ambi";
    case R::Terni:
      return "Statistiche sui Terni";
  }
  return {};
}

// The length of the list also sets how many columns the text report writes: 5 for Cicli, 6 for the
// others. Further grid columns are left out.
std::vector<std::size_t> Larghezze(R f) {
  switch (f) {
    case R::Numeri:
    case R::Ambi:
      return {12, 17, 17, 17, 17, 17};
    case R::Aggiuntivo:
    case R::Terni:
      return {15, 15, 15, 15, 15, 15};
    case R::Cicli:
      return {10, 20, 25, 20, 21};
  }
  return {};
}

// One printed data row of the window.
std::string RigaStampata(R f, const GrigliaTesti& g, std::size_t r) {
  auto c = [&](std::size_t k, std::size_t w = 6) { return Cella(g, r, k, w); };
  switch (f) {
    case R::Numeri:
    case R::Aggiuntivo:
      // With 6-character fields the row is 8+6+6+14+6+3x(15+6)+2 = 105 characters, the same as the
      // ruler Trattini(3, 102). Changing a gap here means changing the ruler and the heads too.
      return "   |    " + c(0) + c(1) + Spazi(14) + c(2) + Spazi(15) + c(3) + Spazi(15) + c(4) +
             Spazi(15) + c(5) + " |";
    case R::Cicli:
      // Here the row comes to 104 characters, matching Trattini(1, 103).
      return "|" + Spazi(6) + c(0) + Spazi(16) + c(1) + Spazi(16) + c(2) + Spazi(16) + c(3) +
             Spazi(16) + c(4) + "  |";
    case R::Ambi:
      return "   |  " + c(0) + Spazi(4) + c(1) + Spazi(12) + c(2) + Spazi(15) + c(3) + Spazi(15) +
             c(4) + Spazi(15) + c(5) + " |";
    case R::Terni: {
      std::string riga = Spazi(6);
      for (std::size_t k = 0; k < 6; ++k) riga += c(k, 18);
      return riga;
    }
  }
  return {};
}

}  // namespace

std::string TestoRapportoStatistiche(const GrigliaTesti& g, const TitoloStatistiche& t) {
  std::string out = RigaVersione() + "\r\n\r\n";
  const bool rientroCorto = t.finestra == R::Aggiuntivo;
  out += Spazi(rientroCorto ? 33 : 47) + TitoloPrincipale(t, true) + "\r\n";
  // Aggiuntivo goes straight from the title to the table, and Terni gets a line only when a number
  // was chosen; the other windows get an empty line.
  switch (t.finestra) {
    case R::Aggiuntivo:
      break;
    case R::Terni:
      if (t.numeroScelto > 0)
        out += Spazi(51) + "Del Segno? " + TestoIntero(t.numeroScelto) + "\r\n";
      break;
    default:
      out += "\r\n";
  }
  const std::vector<std::size_t> w = Larghezze(t.finestra);
  for (std::size_t r = 0; r < g.size(); ++r) {
    for (std::size_t c = 0; c < w.size(); ++c) out += Cella(g, r, c, w[c]);
    out += "\r\n";
  }
  return out;
}

bool ScriviRapportoStatistiche(const StratoFile& strato, const std::filesystem::path& file,
                               const GrigliaTesti& g, const TitoloStatistiche& t,
                               std::string* errore) {
  return ScriviFileSicuro(strato, file, Cp1252DaUtf8(TestoRapportoStatistiche(g, t)), errore);
}

void StampaStatistiche(ZadaRodez& z, const GrigliaTesti& g, const TitoloStatistiche& t) {
  const R f = t.finestra;
  const bool cicli = f == R::Cicli;
  const bool pagine = f == R::Ambi || f == R::Terni;
  z.FontBold(true);
  // Columns are lined up by counting characters, which works only in a fixed-pitch font.
  z.FontName("Courier New");
  z.FontSize(16);
  z.PrintLeft(cicli ? 35.f : 60.f, cicli ? 14.f : 11.f, TitoloPrincipale(t, false), 0, 0);
  if (f == R::Ambi)
    z.PrintLeft(54, 15,
                "Analisi sul numero " +
                    (t.numeroScelto <= 0 ? std::string("Tutti") : TestoIntero(t.numeroScelto)),
                0, 0);
  if (f == R::Terni) z.PrintLeft(54, 15, "Analisi sul numero " + TestoIntero(t.numeroScelto), 0, 0);
  z.FontSize(9);
  z.PrintLeft(30, cicli ? 8.f : 6.f, RigaVersione(), 0, 0);
  // Stays empty for Ambi and Terni, which therefore get no closing ruler at the end.
  std::string righello;
  // y holds the position before the first row, because the loop adds passo before printing: for
  // Numeri the first row lands at 21 + 2.8 = 23.8 mm.
  float x = 5, y = 21, passo = 2.8f, xRiga = 5;
  switch (f) {
    case R::Numeri:
    case R::Aggiuntivo:
      righello = Trattini(3, 102);
      z.PrintLeft(5, 17, righello, 0, 0);
      z.PrintLeft(10, 20, kIntestazioneA, 0, 0);
      break;
    case R::Cicli:
      righello = Trattini(1, 103);
      x = 8;
      z.PrintLeft(8, 20, righello, 0, 0);
      z.PrintLeft(8, 23, kIntestazioneB1, 0, 0);
      z.PrintLeft(8, 26, kIntestazioneB2, 0, 0);
      xRiga = 10;
      y = 26;
      passo = 4.5f;
      break;
    case R::Ambi:
      z.PrintLeft(5, 20, Trattini(3, 102), 0, 0);
      z.PrintLeft(10, 23, kIntestazioneC, 0, 0);
      y = 24;
      break;
    case R::Terni:
      z.PrintLeft(5, 20, Trattini(6, 93), 0, 0);
      z.PrintLeft(5, 23, kIntestazioneD, 0, 0);
      y = 24;
      break;
  }
  // Cicli prints at most grid rows 1..48, since it never breaks the page: the 48th lies at 26 + 48
  // x 4.5 = 242 mm. An empty grid prints no rows.
  const std::size_t ultima = cicli ? std::min<std::size_t>(g.size(), 49) : g.size();
  int nellaPagina = 0;
  for (std::size_t r = 1; r < ultima; ++r) {
    y += passo;
    z.PrintLeft(xRiga, y, RigaStampata(f, g, r), 0, 0);
    // Only Ambi and Terni break pages. The 90th row of the first page lies at 24 + 90 x 2.8 = 276
    // mm; y then restarts at 13, so the next page's first row lands at 15.8 mm, below the ruler
    // and heads.
    if (pagine && ++nellaPagina == 90) {
      z.NewPage();
      nellaPagina = 0;
      y = 13;
      z.PrintLeft(5, 8, Trattini(5, 93), 0, 0);
      z.PrintLeft(5, 11, kIntestazioneD, 0, 0);
    }
  }
  if (!righello.empty()) z.PrintLeft(x, y + (cicli ? 3.f : passo), righello, 0, 0);
}

FoglioCalcolo FoglioStatistiche(const GrigliaTesti& g, const TitoloStatistiche& t) {
  FormatoRapportoExcel f;
  f.Colonne = 6;
  f.LarghezzaColonne = 12;
  f.UltimaRigaFormattata = 50;
  f.RigheDati = 48;
  switch (t.finestra) {
    case R::Numeri:
    case R::Aggiuntivo:
      break;
    case R::Cicli:
      f.Colonne = 5;
      f.LarghezzaColonne = 22;
      break;
    case R::Ambi:
      // The grid size includes the head row, which RigheDati leaves out; the lower bound of 0
      // covers an empty grid.
      f.UltimaRigaFormattata = static_cast<int>(g.size());
      f.RigheDati = std::max(0, static_cast<int>(g.size()) - 1);
      f.ColonneTesto = {0};  // "10,47" is a pair, not a decimal
      break;
    case R::Terni:
      // Unlike Ambi, Terni takes fixed sizes whatever the number of rows in the grid.
      f.UltimaRigaFormattata = 1130;
      f.RigheDati = 1129;
      f.ColonneTesto = {0};
      break;
  }
  return FoglioRapportoExcel(g, f);
}

}  // namespace zef
