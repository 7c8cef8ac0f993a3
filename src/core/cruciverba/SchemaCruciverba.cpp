/*
 * Counts the systems a Cruciverba grid holds, prices them in columns and keeps the scheme's
 * settings. PercorriLinee walks the lines, TrattiLinea cuts each into stretches of numbers, and
 * ContaSistemiCruciverba stores the stretches of six or more by kind, length and fixed numbers.
 * ContaColonneSchema multiplies those counts by the column table, so the systems must be counted
 * first; RicontaColonneSchema then stores the total and updates the cost. CodiciGaranziaCruciverba
 * is shared by several uses: element 0 is the number of systems, 1 to 4 the guarantees per kind of
 * line, 5 the global one and 6 the development request.
 */
#include "core/cruciverba/SchemaCruciverba.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/reduced/RidottiFatti.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The division leaves no remainder: after step i, r is the binomial of n - k + i over i. For 7
// over 6 it runs 2, 3, 4, 5, 6, 7.
std::int64_t Binomiale(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// Division rounded up for positive values: 7 by 4 gives 2.
int DivisioneAlto(int a, int b) { return (a + b - 1) / b; }

// Rows given whole, lengths 7..25: {fixed, code, values}.
struct RigaTabella {
  int fisse, codice;
  // Index 0 is length 7, so length l is read at l - 7.
  std::array<std::int32_t, 19> valori;
};
// Holds the combinations that RiempiTabellaColonne has no formula for. A row is found by its fixed
// count and code, so the order of the rows does not matter, but the order of the values does.
constexpr RigaTabella kRighe[] = {
    {0,
     1,
     {1, 4, 7, 14, 22, 38, 61, 98, 142, 223, 332, 471, 646, 844, 1123, 1452, 1902, 2437, 3155}},
    {0, 2, {1, 1, 3, 3, 5, 6, 10, 14, 19, 25, 33, 42, 54, 66, 80, 101, 121, 143, 171}},
    {0, 3, {1, 1, 1, 2, 2, 2, 2, 4, 4, 5, 6, 7, 9, 10, 13, 15, 17, 20, 22}},
    {0,
     4,
     {6, 12, 30, 50, 100, 132, 245, 371, 578, 808, 1213, 1546, 2175, 2850, 3908, 4676, 6161, 7084,
      9321}},
    {0, 5, {5, 7, 12, 20, 32, 41, 66, 80, 117, 152, 188, 236, 325, 382, 490, 580, 720, 784, 992}},
    {0, 6, {4, 4, 7, 10, 11, 15, 21, 25, 31, 38, 44, 48, 60, 71, 77, 77, 104, 116, 130}},
    {1, 1, {1, 3, 5, 9, 14, 22, 35, 48, 69, 95, 132, 176, 214, 284, 356, 443, 533, 643, 773}},
    {1, 2, {1, 1, 2, 2, 2, 5, 6, 8, 10, 13, 14, 18, 22, 26, 32, 37, 40, 49, 54}},
    {1, 3, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 6, 6, 7, 8}},
    {1,
     4,
     {5, 9, 20, 30, 51, 66, 113, 157, 230, 295, 405, 491, 664, 846, 1083, 1251, 1573, 1771, 2237}},
    {1, 5, {4, 5, 8, 12, 17, 20, 29, 34, 43, 56, 65, 68, 94, 108, 133, 151, 172, 187, 231}},
    {1, 6, {3, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 21, 27, 28, 30}},
    {2, 1, {1, 3, 4, 6, 9, 14, 19, 26, 33, 42, 52, 64, 77, 93, 110, 128, 147, 173, 196}},
    {2, 2, {1, 1, 2, 2, 2, 3, 3, 3, 5, 5, 7, 7, 9, 9, 11, 12, 14, 15, 17}},
    {2, 4, {4, 6, 12, 14, 25, 30, 47, 57, 78, 91, 124, 140, 183, 207, 258, 285, 352, 385, 466}},
    {2, 5, {3, 3, 5, 6, 8, 9, 11, 12, 13, 18, 19, 20, 26, 27, 31, 35, 37, 39, 46}},
    {3, 1, {1, 2, 2, 4, 5, 7, 8, 10, 11, 13, 14, 18, 19, 23, 24, 29, 31, 36, 38}},
};

// The four text tables share the guarantee code as index: 0 is integral, 1 to 3 promise 5, 4 and 3
// points on 6 numbers, and 4 to 6 promise 5 on 5, 4 on 4 and 3 on 3. A new code needs an entry in
// each.
const std::array<std::string, kTipiGaranzia> kVociCombinazione = {
    "Integrale",        "5 con 6 estratti", "4 con 6 estratti", "3 con 6 estratti",
    "5 con 5 estratti", "4 con 4 estratti", "3 con 3 estratti"};
const std::array<std::string, kTipiGaranzia> kVociScelta = {
    "Integrale        ", "5 con 6 Numeri ", "4 con 6 Numeri ", "3 con 6 Numeri ",
    "5 con 5 Numeri ",   "4 con 4 Numeri ", "3 con 3 Numeri "};
const std::array<std::string, kTipiGaranzia> kDidascalie = {" Garanzia integrale",
                                                            " Garanzia 5 punti  su 6 Numeri",
                                                            " Garanzia 4 punti  su 6 Numeri",
                                                            " Garanzia 3 punti  su 6 Numeri",
                                                            " Garanzia 5 punti  su 5 Numeri",
                                                            " Garanzia 4 punti  su 4 Numeri",
                                                            " Garanzia 3 punti  su 3 Numeri"};
const std::array<std::string, kTipiGaranzia> kDescrizioni = {
    "Sistema Integrale",
    "Sistema Ridotto Garanzia 5 su 6 Numeri",
    "Sistema Ridotto Garanzia 4 su 6 Numeri",
    "Sistema Ridotto Garanzia 3 su 6 Numeri",
    "Sistema Ortogonale Garanzia 5 su 5 Numeri",
    "Sistema Ortogonale Garanzia 4 su 4 Numeri",
    "Sistema Ortogonale Garanzia 3 su 3 Numeri"};

int CodiceValido(int codice) { return codice >= 0 && codice < kTipiGaranzia ? codice : 0; }

bool DentroGriglia(const StatoCruciverba& c, int r, int k) {
  return r >= 0 && k >= 0 && r < c.RigheCruciverba && k < c.ColonneCruciverba;
}

}  // namespace

// Fills t[length][code][fixed] from length 6 up; shorter lengths are not touched and keep what the
// caller put there. A value comes from a formula where one exists, else from kRighe. The order of
// the branches matters, since the later conditions rely on length 6 and code 0 being settled.
void RiempiTabellaColonne(TabellaColonneCruciverba& t) {
  for (int l = 6; l <= kLatoMassimoCruciverba; ++l) {
    for (int f = 0; f <= 3; ++f) {
      for (int codice = 0; codice < kTipiGaranzia; ++codice) {
        std::int32_t v = 0;
        if (l == 6) {
          v = 1;
        } else if (codice == 0) {
          // Fixed numbers stand in each column, so only the others are combined: length 8 with 2
          // fixed gives 6 over 4, which is 15.
          v = static_cast<std::int32_t>(Binomiale(l - f, 6 - f));
        } else if ((codice == 3 || codice == 6) && f == 3) {
          v = 1;
        } else if (codice == 3 && f == 2) {
          // Rounded down here but rounded up for code 6 below: at length 9 the seven free numbers
          // give 1 column for code 3 and 2 for code 6.
          v = (l - 2) / 4;
        } else if (codice == 6 && f == 2) {
          v = DivisioneAlto(l - 2, 4);
        } else if (codice == 2 && f == 3) {
          // The same pair of roundings with groups of three: length 10 leaves 7 free numbers, so
          // code 2 gives 2 and code 5 gives 3.
          v = (l - 3) / 3;
        } else if (codice == 5 && f == 3) {
          v = DivisioneAlto(l - 3, 3);
        } else if (codice == 4 && f == 3) {
          const int n = l - 3;
          // At length 10, n is 7: half of 6 is 3, 7 * 3 is 21, and a third of that is 7 columns.
          v = DivisioneAlto(n * DivisioneAlto(n - 1, 2), 3);
        } else {
          for (const RigaTabella& r : kRighe)
            if (r.fisse == f && r.codice == codice) v = r.valori[static_cast<std::size_t>(l - 7)];
        }
        // Where a built-in reduced system exists, its own row count replaces the value found
        // above, so the price matches the rows that system has. Code 0 has no reduced system.
        if (codice > 0)
          if (const auto righe = RigheRidottoIncorporato(CodiceRidottoLinea(codice, l - f, f)))
            v = *righe;
        t[static_cast<std::size_t>(l)][static_cast<std::size_t>(codice)]
         [static_cast<std::size_t>(f)] = v;
      }
    }
  }
}

const TabellaColonneCruciverba& TabellaColonne() {
  // Built on the first call and shared afterwards; C++ runs the initialisation of a local static
  // once, even with several threads.
  static const TabellaColonneCruciverba t = [] {
    TabellaColonneCruciverba x{};
    RiempiTabellaColonne(x);
    return x;
  }();
  return t;
}

// Arguments outside the table give 0 instead of an invalid index. Lengths 0 to 5 are inside it and
// give 0 too, as their entries are never filled.
std::int32_t ColonneLineaCruciverba(int lunghezza, int codice, int fisse) {
  if (lunghezza < 0 || lunghezza > kLunghezzaMassimaLinea || codice < 0 ||
      codice >= kTipiGaranzia || fisse < 0 || fisse > 3)
    return 0;
  return TabellaColonne()[static_cast<std::size_t>(lunghezza)][static_cast<std::size_t>(codice)]
                         [static_cast<std::size_t>(fisse)];
}

// Builds the name of the reduced system for n free and h fixed numbers. Code 2 with n = 8 and h =
// 1 gives "R6N08F1G46", and code 5 gives "O6N08F1G44". The points g run 5, 4, 3 for codes 1 to 3
// and again for 4 to 6. With six numbers or fewer in all, or with as many fixed ones as points,
// the zero name is returned.
std::string CodiceRidottoLinea(int codice, int n, int h) {
  const bool ridotto = codice <= 3;
  const int g = ridotto ? 6 - codice : 9 - codice;
  if (n + h <= 6 || h >= g) return ridotto ? "R0N00F0G00V00" : "O0N00F0G00V00";
  return std::string(ridotto ? "R6" : "O6") + "N" + (n < 10 ? "0" : "") + std::to_string(n) + "F" +
         std::to_string(h) + "G" + std::to_string(g) + (ridotto ? "6" : std::to_string(g));
}

const std::string& VoceCombinazioneGaranzia(int codice) {
  return kVociCombinazione[static_cast<std::size_t>(CodiceValido(codice))];
}
const std::string& VoceSceltaGaranzia(int codice) {
  return kVociScelta[static_cast<std::size_t>(CodiceValido(codice))];
}
const std::string& DidascaliaGaranzia(int codice) {
  return kDidascalie[static_cast<std::size_t>(CodiceValido(codice))];
}
const std::string& DescrizioneSistemaLinea(int codice) {
  return kDescrizioni[static_cast<std::size_t>(CodiceValido(codice))];
}

// testo is left alone for a bad index or code, so the caller's earlier text stays.
void TestoGaranziaTipo(const StatoCruciverba& c, int i, std::string& testo) {
  if (i < 0 || i > 6) return;
  const int codice = c.CodiciGaranziaCruciverba[static_cast<std::size_t>(i)];
  if (codice >= 0 && codice < kTipiGaranzia) testo = DidascaliaGaranzia(codice);
}

void TestoGaranziaRiga(const StatoCruciverba& c, int i, std::string& testo) {
  if (i < 0 || i > kGruppiCruciverba) return;
  const int codice = c.GaranzieSistemiCruciverba[static_cast<std::size_t>(i)];
  // No lower check is needed, since DidascaliaGaranzia turns a code out of range into 0.
  if (codice < kTipiGaranzia) testo = DidascaliaGaranzia(codice);
}

// Calls f once per line: columns first, then rows, main diagonals and secondary ones. The same
// LineaSchema is refilled for each call, so f must copy what it wants to keep. Main diagonals need
// a square grid, and both diagonal families need their setting.
void PercorriLinee(const StatoCruciverba& c, const std::function<void(const LineaSchema&)>& f) {
  const int R = c.RigheCruciverba, C = c.ColonneCruciverba;
  const bool quadrata = R == C;
  LineaSchema l;
  auto linea = [&](int passo, int tipo, int numero, int r, int k, int dr, int dk) {
    l.passo = passo;
    l.tipo = tipo;
    l.numero = numero;
    l.celle.clear();
    for (; DentroGriglia(c, r, k); r += dr, k += dk) l.celle.push_back({r, k});
    f(l);
  };
  for (int k = 0; k < C; ++k) linea(1, 2, k + 1, 0, k, 1, 0);
  for (int r = 0; r < R; ++r) linea(2, 1, r + 1, r, 0, 0, 1);
  if (c.DiagonalePrincipale == 1 && quadrata) {
    linea(3, 3, R + 1, 0, 0, 1, 1);
    linea(4, 3, C + 1, 0, C - 1, 1, -1);
  }
  if (c.DiagonaleSecondaria == 1) {
    // Diagonals going down from the left edge, starting no lower than leaves six rows: with 9 rows
    // from row 3 up. In a square grid the one from the corner is already a main diagonal and is
    // skipped, or it would be counted twice.
    for (int s = R - 6; s >= 0; --s)
      if (!(quadrata && s == 0)) linea(5, 4, s, s, 0, 1, 1);
    // This pass and the last one do not filter by length. They also hand over lines shorter than
    // six cells, and an empty one when the start lies just outside the grid, so f must cope with
    // both.
    for (int s = 1; s <= C; ++s) linea(6, 4, s, 0, s, 1, 1);
    for (int s = 5; s <= C - 1; ++s)
      if (!(quadrata && s == C - 1)) linea(7, 4, s + 2, 0, s, 1, -1);
    for (int s = 1; s <= R; ++s) linea(8, 4, s - 1, s, C - 1, 1, -1);
  }
}

std::vector<TrattoLinea> TrattiLinea(const StatoCruciverba& c, const LineaSchema& l) {
  std::vector<TrattoLinea> tratti;
  TrattoLinea t;
  const int n = static_cast<int>(l.celle.size());
  // Goes one step past the last cell with a value of 0, so that a stretch reaching the end of the
  // line is closed as well. Cells 5, 12, 107, 0, 9 give one stretch of 3 with 1 fixed and one of 1
  // at index 4.
  for (int i = 0; i <= n; ++i) {
    const int v =
        i < n
            ? c.CelleCruciverba[static_cast<std::size_t>(l.celle[static_cast<std::size_t>(i)].riga)]
                               [static_cast<std::size_t>(
                                   l.celle[static_cast<std::size_t>(i)].colonna)]
            : 0;
    if (CellaNumero(v)) {
      if (t.lunghezza == 0) t.inizio = i;
      ++t.lunghezza;
      if (CellaFissa(v)) ++t.fisse;
    } else {
      if (t.lunghezza > 0) tratti.push_back(t);
      t = {};
    }
  }
  return tratti;
}

bool SchemaCompleto(const StatoCruciverba& c) {
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k)
      if (c.CelleCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] == 0)
        return false;
  return true;
}

// Clears the counts before the completeness check, so a scheme with an empty cell is left with
// zero systems and gives false. The total in element 0 is written only on success and otherwise
// keeps its earlier value.
bool ContaSistemiCruciverba(StatoCruciverba& c) {
  c.ConteggioSistemiCruciverba = {};
  c.SistemiPerLunghezza = {};
  if (!SchemaCompleto(c)) return false;
  std::int32_t totale = 0;
  PercorriLinee(c, [&](const LineaSchema& l) {
    for (const TrattoLinea& t : TrattiLinea(c, l)) {
      // Runs longer than the tables (a grid larger than the window makes) are not systems.
      if (t.lunghezza < 6 || t.lunghezza > kLunghezzaMassimaLinea || t.fisse > 3) continue;
      const auto lu = static_cast<std::size_t>(t.lunghezza), fi = static_cast<std::size_t>(t.fisse);
      ++c.ConteggioSistemiCruciverba[static_cast<std::size_t>(l.tipo)][lu][fi];
      ++c.SistemiPerLunghezza[lu][fi];
      ++totale;
    }
  });
  c.CodiciGaranziaCruciverba[0] = totale;
  return true;
}

// Kind 0 adds up the four kinds; 1 rows, 2 columns, 3 main diagonals, 4 secondary ones. It reads
// the stored counts and does not look at the cells.
std::int32_t TotaleSistemi(const StatoCruciverba& c, int tipo) {
  std::int32_t t = 0;
  for (int k = 1; k <= 4; ++k) {
    if (tipo != 0 && tipo != k) continue;
    for (int l = 6; l <= kLunghezzaMassimaLinea; ++l)
      for (int f = 0; f <= 3; ++f)
        t += c.ConteggioSistemiCruciverba[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)]
                                         [static_cast<std::size_t>(f)];
  }
  return t;
}

void ContaPresenzeNumeri(StatoCruciverba& c, int numeriGioco) {
  c.PresenzeNumeriSchema = {};
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k) {
      const int v = c.CelleCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
      // Fixed and plain cells count for the same number: 7 and 107 both raise entry 7. The bound
      // keeps the index inside the table.
      if (CellaNumero(v) && NumeroCella(v) <= 90)
        ++c.PresenzeNumeriSchema[static_cast<std::size_t>(NumeroCella(v))];
    }
  c.NumeriInGiocoSchema = 0;
  for (int n = 1; n <= std::min(numeriGioco, 90); ++n)
    if (c.PresenzeNumeriSchema[static_cast<std::size_t>(n)] > 0) ++c.NumeriInGiocoSchema;
}

// Works out the columns under all three setting modes and lets the mode pick the total. Two
// systems of length 8 without fixed numbers cost 28 columns each under the integral guarantee, so
// they add 56. A stored code out of range is priced as integral.
ColonneCruciverba ContaColonneSchema(const StatoCruciverba& c) {
  ColonneCruciverba r;
  auto codice = [](std::int32_t v) {
    return v >= 0 && v < kTipiGaranzia ? static_cast<int>(v) : 0;
  };
  const int globale = codice(c.CodiciGaranziaCruciverba[5]);
  for (int k = 1; k <= 4; ++k) {
    const int proprio = codice(c.CodiciGaranziaCruciverba[static_cast<std::size_t>(k)]);
    for (int l = 6; l <= kLatoMassimoCruciverba; ++l)
      for (int f = 0; f <= 3; ++f) {
        const std::int64_t n =
            c.ConteggioSistemiCruciverba[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)]
                                        [static_cast<std::size_t>(f)];
        if (n == 0) continue;
        r.perTipo[static_cast<std::size_t>(k)] += n * ColonneLineaCruciverba(l, proprio, f);
        // Slot 5 prices the same systems with the one global guarantee, next to the price by each
        // kind's own.
        r.perTipo[5] += n * ColonneLineaCruciverba(l, globale, f);
      }
  }
  std::int64_t avanzata = 0;
  // A group is one pair of length and fixed count, whatever the direction of the line, so this
  // reads SistemiPerLunghezza and not the counts per kind.
  for (int g = 1; g <= kGruppiCruciverba; ++g) {
    const int l = LunghezzaGruppo(g), f = FisseGruppo(g);
    const std::int64_t n =
        c.SistemiPerLunghezza[static_cast<std::size_t>(l)][static_cast<std::size_t>(f)];
    if (n == 0) continue;
    r.perGruppo[static_cast<std::size_t>(g)] =
        n * ColonneLineaCruciverba(
                l, codice(c.GaranzieSistemiCruciverba[static_cast<std::size_t>(g)]), f);
    avanzata += r.perGruppo[static_cast<std::size_t>(g)];
  }
  switch (c.ModoImpostazioneCruciverba) {
    case 1:
      r.totale = r.perTipo[5];
      break;
    case 3:
      r.totale = avanzata;
      break;
    default:
      r.totale = r.perTipo[1] + r.perTipo[2] + r.perTipo[3] + r.perTipo[4];
      break;
  }
  return r;
}

// Mode 0 means the scheme is not set up yet: nothing is stored and zeros come back. PreparaSchema
// moves such a scheme to mode 1.
ColonneCruciverba RicontaColonneSchema(Stato& s) {
  StatoCruciverba& c = s.cruciverba;
  if (c.ModoImpostazioneCruciverba == 0) return {};
  ColonneCruciverba r = ContaColonneSchema(c);
  // A copy is needed, as the cost text is compared with itself after CalcolaCostoSistema has run.
  const std::string costo = s.esecuzione.CostoSistema;
  const bool cambiate = c.ColonneSchema != r.totale;
  c.ColonneSchema = r.totale;
  CalcolaCostoSistema(s, r.totale);
  // Told only on a change: a window may recount as it redraws.
  if (cambiate || costo != s.esecuzione.CostoSistema) s.notifiche.Segnala(CambioSchema);
  return r;
}

// Prices the columns in memory instead of the ones the scheme predicts, and leaves ColonneSchema
// as it is.
std::int64_t RicontaColonneSviluppate(Stato& s) {
  const std::int64_t n = s.colonne.ColonneInMemoria;
  const std::string costo = s.esecuzione.CostoSistema;
  CalcolaCostoSistema(s, n);
  if (costo != s.esecuzione.CostoSistema) s.notifiche.Segnala(CambioSchema);
  return n;
}

// Take this snapshot before the scheme is worked on and give it to ChiudiCruciverba, which puts
// the values back.
PrimaDelCruciverba RicordaPrimaDelCruciverba(const Stato& s) {
  return {s.pronostico.StatoNumeri, s.stampa.QuoteSistema, s.esecuzione.CostoSistema};
}

void ChiudiCruciverba(Stato& s, const PrimaDelCruciverba& prima, bool sviluppato) {
  s.pronostico.StatoNumeri = prima.StatoNumeri;
  s.cruciverba.CodiciGaranziaCruciverba[6] = 0;
  s.stampa.QuoteSistema = prima.QuoteSistema;
  // After a development the new cost belongs to the columns produced and stays; otherwise the cost
  // from before returns. The number states and the shares are restored in both cases.
  if (!sviluppato) s.esecuzione.CostoSistema = prima.CostoSistema;
  s.notifiche.Segnala(CambioPronostico | CambioTesti);
}

bool VerificaCapacitaSchema(Stato& s) {
  // Relies on the total last stored by RicontaColonneSchema; a count equal to the capacity still
  // fits.
  if (s.cruciverba.ColonneSchema <= s.colonne.CapacitaColonne) return true;
  Avviso a;
  a.codice = 113;
  a.titolo = "Memoria Insufficiente:";
  a.righe = {std::string(), "Troppe Colonne" + TestoNumeroSenzaCoda(s.cruciverba.ColonneSchema),
             std::string("Con questa memoria si possono"),
             "memorizzare Max = " + TestoNumeroSenzaCoda(s.colonne.CapacitaColonne) + "   Colonne"};
  MostraAvviso(s, a);
  return false;
}

// When the columns do not fit, the notice has been shown, uscita is not called and the development
// request stays as it was. Otherwise the request is cleared after the call, so uscita still finds
// it.
bool UscitaSchema(Stato& s, const std::function<void(const std::string& nome)>& uscita) {
  if (!VerificaCapacitaSchema(s)) return false;
  if (uscita) uscita(s.cruciverba.NomeSchema);
  s.cruciverba.CodiciGaranziaCruciverba[6] = 0;
  return true;
}

std::string DidascaliaSistemi(const StatoCruciverba& c, int tipo) {
  switch (tipo) {
    case 1:
      return std::to_string(TotaleSistemi(c, 1)) + " Sist. Orizzontali:";
    case 2:
      return std::to_string(TotaleSistemi(c, 2)) + " Sist. Verticali:";
    case 3:
      // Main diagonals exist only in a square grid, so other shapes show 0 whatever the stored
      // counts say.
      return (c.RigheCruciverba == c.ColonneCruciverba ? std::to_string(TotaleSistemi(c, 3))
                                                       : "0") +
             "  Diagonali";
    case 4:
      return std::to_string(TotaleSistemi(c, 4)) + " Diagonali sec.";
    default:
      // Reads the stored total, which an incomplete scheme does not refresh, while the other
      // captions add up the counts.
      return std::to_string(c.CodiciGaranziaCruciverba[0]) + " Sistemi";
  }
}

// ComponiRicevutaCruciverba cuts captions of this form at position 9, and those of the cost at 14.
// A change of either prefix must be made there too.
std::string TestoColonneSchema(std::int64_t colonne) {
  return "Colonne = " + TestoNumeroSenzaCoda(colonne);
}

std::string TestoCostoSchema(const std::string& costo) { return "Euro:     =   " + costo; }

CaratteriSchema AdattaCaratteri(const StatoCruciverba& c) {
  auto perLato = [](int lato, bool righe) {
    CaratteriSchema k;
    if (lato <= 10)
      k = {24, true, 14, 26};
    else if (lato <= 12)
      k = {18, true, 14, 18};
    else if (lato <= 15)
      k = {14, true, 8, 14};
    else if (lato <= 18)
      k = {12, true, 8, righe ? 16 : 14};
    else
      k = {8, false, 8, 10};
    return k;
  };
  // The longer side decides, and a square grid counts as decided by its columns. The difference
  // shows from 16 to 18 cells: 17 rows by 12 columns gets 16 as its last value, 12 by 17 gets 14.
  return c.RigheCruciverba > c.ColonneCruciverba ? perLato(c.RigheCruciverba, true)
                                                 : perLato(c.ColonneCruciverba, false);
}

ModificaSchema::ModificaSchema(Stato& s) : s_(s), raccolta_(s.notifiche) {}

// Told before the hold ends, so nested edits are told once.
ModificaSchema::~ModificaSchema() { s_.notifiche.Segnala(CambioSchema); }

// Gives the live scheme and not a copy. The destructor reports a change whether or not anything
// was edited.
StatoCruciverba& ModificaSchema::Schema() { return s_.cruciverba; }

// Index 0 and 1 take away or add a column, 2 and 3 a row; at a limit the size stays but the scheme
// is still marked as modified.
void CambiaDimensioneSchema(StatoCruciverba& c, int indice) {
  int righe = c.RigheCruciverba, colonne = c.ColonneCruciverba;
  switch (indice) {
    case 0:
      if (colonne > kLatoMinimoCruciverba) --colonne;
      break;
    case 1:
      if (colonne < kLatoMassimoCruciverba) ++colonne;
      break;
    case 2:
      if (righe > kLatoMinimoCruciverba) --righe;
      break;
    case 3:
      if (righe < kLatoMassimoCruciverba) ++righe;
      break;
    default:
      break;
  }
  c.RigheCruciverba = static_cast<std::uint8_t>(righe);
  c.ColonneCruciverba = static_cast<std::uint8_t>(colonne);
  // Clears what falls outside the new size, so that cells do not reappear with old numbers when
  // the grid grows again.
  for (int r = 0; r < kLatoTabellaCruciverba; ++r)
    for (int k = 0; k < kLatoTabellaCruciverba; ++k)
      if (r >= righe || k >= colonne)
        c.CelleCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = 0;
  c.CruciverbaModificato = 1;
}

// Corrects the two sizes only; AdattaCelleAllaDimensione clears the cells that then lie outside.
void NormalizzaDimensioni(StatoCruciverba& c) {
  c.RigheCruciverba = static_cast<std::uint8_t>(
      std::clamp<int>(c.RigheCruciverba, kLatoMinimoCruciverba, kLatoMassimoCruciverba));
  c.ColonneCruciverba = static_cast<std::uint8_t>(
      std::clamp<int>(c.ColonneCruciverba, kLatoMinimoCruciverba, kLatoMassimoCruciverba));
}

void PreparaSchema(StatoCruciverba& c) {
  c.ConteggioSistemiCruciverba = {};
  NormalizzaDimensioni(c);
  // A mode outside 1 to 3 would have no guarantee choice of its own, so it becomes the global one.
  if (c.ModoImpostazioneCruciverba < 1 || c.ModoImpostazioneCruciverba > 3)
    c.ModoImpostazioneCruciverba = 1;
}

void AdattaCelleAllaDimensione(StatoCruciverba& c) {
  for (int r = 0; r < kLatoTabellaCruciverba; ++r)
    for (int k = 0; k < kLatoTabellaCruciverba; ++k)
      if (r >= c.RigheCruciverba || k >= c.ColonneCruciverba)
        c.CelleCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = 0;
  if (c.RigheCruciverba < kLatoMassimoCruciverba) c.CruciverbaModificato = 1;
}

void ScegliDiagonaliSchema(StatoCruciverba& c, bool principale, bool secondaria) {
  const std::uint8_t dp = principale ? 1 : 0, ds = secondaria ? 1 : 0;
  // Compared before the new values are stored, so choosing the same diagonals again does not mark
  // the scheme as modified.
  if (dp != c.DiagonalePrincipale || ds != c.DiagonaleSecondaria) c.CruciverbaModificato = 1;
  c.DiagonalePrincipale = dp;
  c.DiagonaleSecondaria = ds;
}

void ScegliModoSchema(StatoCruciverba& c, int modo) {
  c.CruciverbaModificato = 1;
  c.ModoImpostazioneCruciverba = modo;
}

void ScegliGaranziaTipo(StatoCruciverba& c, int tipo, int codice) {
  if (tipo < 1 || tipo > 5) return;
  // A negative code, such as the -1 of a list without a selection, becomes the integral guarantee.
  // There is no upper limit here; ContaColonneSchema treats codes too high as 0.
  c.CodiciGaranziaCruciverba[static_cast<std::size_t>(tipo)] = std::max(0, codice);
}

// Group guarantees can be changed in mode 3 only; in the other modes the call changes nothing and
// gives false.
bool ScegliGaranziaGruppo(StatoCruciverba& c, int gruppo, int codice) {
  if (c.ModoImpostazioneCruciverba != 3 || gruppo < 1 || gruppo > kGruppiCruciverba || codice < 0 ||
      codice >= kTipiGaranzia)
    return false;
  c.CruciverbaModificato = 1;
  c.GaranzieSistemiCruciverba[static_cast<std::size_t>(gruppo)] = static_cast<std::uint8_t>(codice);
  return true;
}

void SopprimiAvvisoSchema(StatoCruciverba& c, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= c.AvvisiSoppressi.size()) return;
  c.AvvisiSoppressi[static_cast<std::size_t>(i)] = 1;
}

void AzzeraSchema(StatoCruciverba& c) {
  c.CelleCruciverba = {};
  c.DiagonalePrincipale = 0;
  c.DiagonaleSecondaria = 0;
  // Stops at 5 and starts at 1, so the stored number of systems and the development request are
  // left alone. The size, the mode and the name also survive the reset.
  for (int k = 1; k <= 5; ++k) c.CodiciGaranziaCruciverba[static_cast<std::size_t>(k)] = 0;
  c.GaranzieSistemiCruciverba = {};
  c.ColonneUgualiEliminate = 0;
  c.ConteggioSistemiCruciverba = {};
  c.SistemiPerLunghezza = {};
  c.PresenzeNumeriSchema = {};
  c.NumeriInGiocoSchema = 0;
  c.ColonneSchema = 0;
}

void SvuotaNumeriSchema(StatoCruciverba& c) {
  // Covers the whole table and not just the visible size; blocking cells stay where they are.
  for (auto& riga : c.CelleCruciverba)
    for (auto& v : riga)
      if (CellaNumero(v)) v = 0;
  c.CruciverbaModificato = 1;
}

bool SchemaHaNumeri(const StatoCruciverba& c) {
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k)
      if (CellaNumero(c.CelleCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]))
        return true;
  return false;
}

// Checks stretches of six or more: at most three fixed numbers and no number twice. Shorter
// stretches are free, as they form no system. It also works on an unfinished scheme, where an
// empty cell ends a stretch like a blocking one.
bool RegoleSchemaRispettate(const StatoCruciverba& c) {
  bool ok = true;
  PercorriLinee(c, [&](const LineaSchema& l) {
    for (const TrattoLinea& t : TrattiLinea(c, l)) {
      if (t.lunghezza < 6) continue;
      if (t.fisse > 3) ok = false;
      // Made anew for each stretch, since a number may recur in another one. The index is the
      // number without its fixed mark, so 5 and 105 in one stretch are a repeat.
      std::array<bool, 100> visto{};
      for (int i = t.inizio; i < t.inizio + t.lunghezza; ++i) {
        const CellaSchema& k = l.celle[static_cast<std::size_t>(i)];
        const int n = NumeroCella(c.CelleCruciverba[static_cast<std::size_t>(k.riga)]
                                                   [static_cast<std::size_t>(k.colonna)]);
        if (visto[static_cast<std::size_t>(n)]) ok = false;
        visto[static_cast<std::size_t>(n)] = true;
      }
    }
  });
  return ok;
}

void RichiediSviluppoSchema(StatoCruciverba& c, bool richiesto) {
  // Element 6 is not a guarantee code but the request flag, which ChiudiCruciverba and
  // UscitaSchema clear.
  c.CodiciGaranziaCruciverba[6] = richiesto ? 1 : 0;
}

void SegnaSchemaModificato(StatoCruciverba& c) { c.CruciverbaModificato = 1; }

void ScegliQuoteSchema(Stato& s, std::int32_t posizione, std::int32_t quote) {
  s.stampa.QuoteSistema = quote;
  s.cruciverba.PosizioneQuote = posizione;
}

void ScegliEliminazioneUguali(StatoCruciverba& c, bool elimina) {
  // The count belonged to the earlier choice, so it starts again from 0.
  c.ColonneUgualiEliminate = 0;
  c.EliminazioneUguali = elimina ? 1 : 0;
  c.CruciverbaModificato = 1;
}

// The value is stored unchecked; CursoriAccettabili judges whether the groups fit together.
// Entries 1, 2 and 3 are the most frequent, medium and least frequent groups.
void ImpostaCursoreFrequenza(StatoCruciverba& c, int i, std::int32_t valore) {
  if (i < 0 || static_cast<std::size_t>(i) >= c.CursoriFrequenza.size()) return;
  c.CursoriFrequenza[static_cast<std::size_t>(i)] = valore;
}

// Choosing all overwrites fixed marks with plain ones and stops at 48, or earlier in a game with
// fewer numbers. Choosing none clears the whole table.
void SelezionaTuttiCasuali(StatoCruciverba& c, bool tutti, int numeriGioco) {
  if (!tutti) {
    c.SelezioneCasuali = {};
    return;
  }
  for (int n = 1; n <= std::min(48, numeriGioco); ++n)
    c.SelezioneCasuali[static_cast<std::size_t>((n - 1) / 10)]
                      [static_cast<std::size_t>((n - 1) % 10)] = 1;
}

}  // namespace zef
