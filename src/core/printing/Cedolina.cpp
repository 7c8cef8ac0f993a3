/*
 * Draws the receipt of a played system on a page recorder: cost and shares, system data, the
 * retailer's header and the board or grid of numbers. Each drawing function first has the cost
 * text computed, derives the share from the column price, then places the pieces at fixed offsets
 * from two calibrated bases. TaraturaStampante chooses between a rotated and an upright layout,
 * and Posa maps the offsets onto the page for both. Font name, size, angle and weight are state
 * kept by the recorder, so the order of the calls matters and the functions put back a plain font
 * at the end.
 */
#include "core/printing/Cedolina.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Characters, not bytes: the euro sign is one.
std::size_t Caratteri(const std::string& t) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "€ 12,50" is 9 bytes but 7
  // characters. The callers choose font size and position from this length, so counting bytes
  // would shrink texts that fit.
  return static_cast<std::size_t>(std::count_if(
      t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A non-negative number gets a blank where the minus would stand, so texts joined to it need no
// separator of their own: "Numeri Con" followed by 2 reads "Numeri Con 2".
std::string ConSegno(std::int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// One cell of a receipt's number board: a blank, then the number or the dash right-aligned in
// two places, so that the cells of a Courier line never run together and units stay in line.
std::string CellaTabellone(int n, bool inGioco, const char* trattino) {
  // Every cell comes out three characters wide: 7 gives two blanks and the digit, 48 gives one
  // blank and the number, and both "-" and "--" fill the same width.
  std::string c = inGioco ? std::to_string(n) : std::string(trattino);
  if (c.size() < 2) c.insert(0, 2 - c.size(), ' ');
  return " " + c;
}

// A calibration at 0 would put the frame round the board past the paper's edge: the receipt
// moves in by what sticks out, and a little more.
std::int32_t SullaCarta(std::int32_t base, std::int32_t sporgenza) {
  constexpr std::int32_t kBordo = 60;
  // With a base of 0 and a piece that sticks out by 45 the result is 105; a base already larger
  // than that is returned unchanged.
  return std::max(base, sporgenza + kBordo);
}

// Where the texts go: the rotated layout reads the bases as (A, B), the upright one swaps them.
struct Posa {
  // Offsets are in page terms, dx across and dy down, in both layouts; only the bases trade
  // places. With a = 500 and b = 900 an offset of (100, 0) lands at (600, 900) when rotated and at
  // (1000, 500) when upright. The callers therefore pass different offsets for each layout.
  bool ruotata;
  std::int32_t a, b;
  RegistratorePagine& doc;

  void Testo(std::int32_t dx, std::int32_t dy, const std::string& t) const {
    // The sum is made in 64 bits because two 32-bit values can overflow before the range check
    // sees them.
    const std::int64_t x = static_cast<std::int64_t>(ruotata ? a : b) + dx;
    const std::int64_t y = static_cast<std::int64_t>(ruotata ? b : a) + dy;
    // A damaged calibration may push a text off the 32-bit range: that text is skipped.
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;
    doc.DrawText(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 20000, 28700, t,
                 kTestoNonTagliato, kNero);
  }
  void Testo(std::int32_t dx, std::int32_t dy, std::int32_t dimensione,
             const std::string& t) const {
    // The size stays set after the call, even when the text itself is skipped, and the later calls
    // without a size use it.
    doc.FontSize(dimensione);
    Testo(dx, dy, t);
  }
  void Cornice(std::int32_t dx1, std::int32_t dy1, std::int32_t dx2, std::int32_t dy2) const {
    const std::int64_t bx = ruotata ? a : b, by = ruotata ? b : a;
    // All four coordinates are checked before anything is drawn, so one corner out of range drops
    // the whole rectangle rather than distorting it.
    const std::int64_t v[] = {bx + dx1, by + dy1, bx + dx2, by + dy2};
    for (std::int64_t c : v)
      if (c < INT32_MIN || c > INT32_MAX) return;
    doc.DrawRect(false, static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
                 static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3]), std::nullopt,
                 kBianco);
  }
};

void CostoEQuote(const Posa& p, const std::string& testoCosto, const std::string& testoQuota,
                 std::int32_t quote, std::int32_t& baseOrizzontale) {
  // With one share the total cost is printed large; with more, a fraction "1 over quote" is
  // followed by the large share and the total in small type. baseOrizzontale goes in and out: the
  // upright layout with one share moves it to 800, and the caller must place the rest of the
  // receipt from the value left here.
  RegistratorePagine& doc = p.doc;
  if (quote <= 1) {
    if (!p.ruotata) {
      baseOrizzontale = 800;
      doc.FontName("Times New Roman");
      doc.FontAngle(0);
    }
    const std::size_t n = Caratteri(testoCosto);
    // The base is changed on a copy, since p is shared with the caller. When rotated, the copy is
    // identical, because baseOrizzontale then still equals p.b.
    Posa q = p;
    q.b = baseOrizzontale;
    // Seven characters, as in "€ 12,50", fit at size 72; a shorter text keeps the size and moves
    // its starting point, and a longer one such as "€ 125,00" drops to 48 with a position of its
    // own.
    if (n == 7)
      q.ruotata ? q.Testo(300, 6750, 72, testoCosto) : q.Testo(-250, 3500, 72, testoCosto);
    else if (n < 7)
      q.ruotata ? q.Testo(300, 6000, 72, testoCosto) : q.Testo(250, 3500, 72, testoCosto);
    else
      q.ruotata ? q.Testo(260, 6200, 48, testoCosto) : q.Testo(0, 4000, 48, testoCosto);
    return;
  }
  const std::string quoteTesto = std::to_string(quote);
  // TestoQuota gives two decimals, so five characters hold at most two whole digits: "12,50" is
  // printed at 72 and "123,45" at 48.
  const bool lunga = Caratteri(testoQuota) > 5;
  if (p.ruotata) {
    doc.FontName("Times New Roman");
    p.Testo(150, 6900, 14, "------- =");
    p.Testo(-390, 6500, 28, "1");
    p.Testo(450, 6500, 28, quoteTesto);
    doc.FontName("Times New Roman");
    lunga ? p.Testo(0, 5100, 48, testoQuota) : p.Testo(-268, 5100, 72, testoQuota);
    doc.FontName("Arial");
    p.Testo(-280, 4000, 14, testoCosto);
  } else {
    p.Testo(-200, 4900, 14, "----- =");
    p.Testo(120, 4110, 28, "1");
    p.Testo(120, 5200, 28, quoteTesto);
    doc.FontName("Times New Roman");
    lunga ? p.Testo(1500, 4300, 48, testoQuota) : p.Testo(1500, 3880, 72, testoQuota);
    doc.FontName("Arial");
    doc.FontAngle(0);
    p.Testo(3500, 3750, 14, testoCosto);
  }
}

// The data lines of a receipt: description, counts, columns, fixed numbers, name.
std::array<std::string, 5> RigheDati(const std::string& descrizione, const std::string& nome,
                                     std::int64_t giocati, std::int64_t fisse, std::int64_t colonne,
                                     const std::string& elencoFisse) {
  // The callers pick these lines by position, and entry 3 is the one they leave out when no number
  // is fixed. The list of fixed numbers keeps its closing comma, as in "5,12,".
  return {descrizione, ConSegno(giocati) + " Numeri Con" + ConSegno(fisse) + " Fisse",
          "Colonne           = " + ConSegno(colonne), "Numeri Fissi    = " + elencoFisse,
          "Nome Sistema = " + nome};
}

// The data lines upright; without fixed numbers the name takes their line.
void RigheDatiDiritte(const Posa& q, const std::array<std::string, 5>& righe, bool conFisse) {
  q.Testo(100, 6250, 14, righe[0]);
  q.Testo(0, 6700, 12, righe[1]);
  q.Testo(100, 7050, 12, righe[2]);
  if (conFisse) q.Testo(100, 7400, 12, righe[3]);
  q.Testo(100, conFisse ? 7750 : 7400, 12, righe[4]);
}

// The thick frame round the board of an upright receipt: six rectangles, offsets from the origin.
constexpr std::array<std::array<std::int32_t, 4>, 6> kCorniceDiritta = {{
    {-250, -45, 6350, 3750},
    {-255, -40, 6355, 3755},
    {-260, -30, 6360, 3760},
    {-265, -35, 6360, 3765},
    {-270, -20, 6375, 3770},
    {-275, -25, 6370, 3775},
}};

// The header kind's caption; none for the free kind.
const char* TipoIntestazioneTesto(const StatoStampa& st) {
  static constexpr const char* tipi[] = {
      "Registrato a nome di:", "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
  // The value is used as an index, so the free kind must be stopped by the test. The result may be
  // null, and callers have to check it before building a string.
  return st.TipoIntestazione < 5 ? tipi[st.TipoIntestazione] : nullptr;
}

// The receipt of a Cruciverba scheme: cost and shares, the scheme's data with the guarantee of
// each kind of line, the retailer block and a drawing of the grid.
void CedolinaCruciverba(Stato& s, const Posa& p, std::int32_t giocati, std::int64_t colonne,
                        std::int32_t quote, const std::string& testoCosto,
                        const std::string& testoQuota) {
  RegistratorePagine& doc = p.doc;
  const StatoCruciverba& c = s.cruciverba;
  const bool r = p.ruotata;
  if (r) {
    // The upright layout sets no weight here; it prints with whatever the caller left in the
    // recorder until the grid asks for bold.
    doc.FontBold(true);
    doc.FontName("Times New Roman");
    doc.FontAngle(900);
  }
  if (quote <= 1) {
    if (!r) {
      doc.FontName("Times New Roman");
      doc.FontAngle(0);
    }
    // The same three length cases as in CostoEQuote. Upright, the offsets down the page are
    // negative because the grid starts at the base itself, so the cost has to stand above it.
    const std::size_t n = Caratteri(testoCosto);
    if (n == 7)
      r ? p.Testo(-300, 6750, 72, testoCosto) : p.Testo(-250, -2400, 72, testoCosto);
    else if (n < 7)
      r ? p.Testo(-300, 6000, 72, testoCosto) : p.Testo(250, -2400, 72, testoCosto);
    else
      r ? p.Testo(-260, 6200, 48, testoCosto) : p.Testo(0, -2550, 48, testoCosto);
  } else {
    const bool lunga = Caratteri(testoQuota) > 5;
    if (r) doc.FontName("Times New Roman");
    r ? p.Testo(150, 6900, 14, "------- =") : p.Testo(-300, -2020, 14, "------ =");
    r ? p.Testo(-390, 6500, 28, "1") : p.Testo(100, -2800, 28, "1");
    r ? p.Testo(450, 6500, 28, std::to_string(quote))
      : p.Testo(100, -1740, 28, std::to_string(quote));
    doc.FontName("Times New Roman");
    if (r)
      lunga ? p.Testo(0, 5100, 48, testoQuota) : p.Testo(-268, 5100, 72, testoQuota);
    else
      lunga ? p.Testo(2000, -2500, 48, testoQuota) : p.Testo(1700, -2700, 72, testoQuota);
    doc.FontName("Arial");
    if (!r) doc.FontAngle(0);
    r ? p.Testo(-280, 4000, 14, testoCosto) : p.Testo(2300, -2800, 14, testoCosto);
  }

  // giu: the first index of the cells; lato: the second.
  const std::int32_t giu = c.RigheCruciverba, lato = c.ColonneCruciverba;
  // The second index is printed first: 10 in RigheCruciverba and 12 in ColonneCruciverba read
  // "12x10".
  const std::string misura = "Cruciverba  " + std::to_string(lato) + "x" + std::to_string(giu);
  doc.FontName("Arial");
  std::array<std::uint8_t, 7> codici{};
  // The codes are clamped before they are narrowed to a byte; a plain cast would wrap 300 to 44
  // and turn -1 into 255.
  for (std::size_t k = 0; k < codici.size(); ++k)
    codici[k] = static_cast<std::uint8_t>(std::clamp(c.CodiciGaranziaCruciverba[k], 0, 255));
  r ? p.Testo(8650, 6400, 18, misura) : p.Testo(-100, 6550, 22, misura);
  r ? p.Testo(9300, 6480, 10, ConSegno(giocati) + " Numeri")
    : p.Testo(-250, 7200, 11, " " + ConSegno(giocati) + " Numeri");
  r ? p.Testo(9600, 6400, 10, "Colonne            = " + ConSegno(colonne))
    : p.Testo(-100, 7550, 11, "Colonne            = " + std::to_string(colonne));
  r ? p.Testo(9900, 6400, 10, "Nome Sistema = " + c.NomeSchema)
    : p.Testo(-100, 7900, 11, "Nome Sistema = " + c.NomeSchema);
  std::string testo;
  // The first offset is used by the rotated layout only and the second by the upright one only;
  // the other coordinate is fixed for each layout. Both must be given on every call.
  const auto garanzia = [&](std::int32_t dxr, std::int32_t dyu, const std::string& t) {
    r ? p.Testo(dxr, 6400, 10, t) : p.Testo(-100, dyu, 11, t);
  };
  // Mode 3 has a fixed caption, mode 1 a single guarantee and mode 2 one line for each direction
  // in use. TestoGaranzia refills the same string, so each text must be drawn before the next one
  // is requested.
  switch (c.ModoImpostazioneCruciverba) {
    case 3:
      garanzia(10200, 8250,
               r ? "Sistema Avanzato, Condizioni Miste" : "Sistema Avanzato, Condizioni Miste.");
      break;
    case 1:
      TestoGaranzia(codici, 5, testo);
      garanzia(10200, 8250, testo);
      break;
    case 2: {
      TestoGaranzia(codici, 1, testo);
      garanzia(10200, 8250, "Orizzontale " + testo);
      TestoGaranzia(codici, 2, testo);
      garanzia(10500, 8600, "Verticale " + testo);
      // The principal diagonal exists only in a square scheme, so the flag alone is not enough.
      const bool principale = c.DiagonalePrincipale == 1 && giu == lato;
      if (principale) {
        TestoGaranzia(codici, 3, testo);
        garanzia(10800, 8950, "Diagonale Principale " + testo);
      }
      if (c.DiagonaleSecondaria == 1) {
        TestoGaranzia(codici, 4, testo);
        // In a scheme that is not square the principal diagonal's line cannot appear, so the
        // rotated layout gives its place at 10800 to this one. The upright position stays the
        // same.
        garanzia(giu == lato ? 11100 : 10800, 9300, "Diagonale Secondaria " + testo);
      }
      break;
    }
    default:
      break;
  }

  const std::array<std::string, 6> rivenditore = TestiRivenditore(s.stampa);
  doc.FontName("Arial");
  doc.FontSize(10);
  doc.FontBold(false);
  for (int k = 0; k < 6; ++k)
    r ? p.Testo(11500 + 350 * k, 5600, rivenditore[static_cast<std::size_t>(k)])
      : p.Testo(200, 9800 + 300 * k, rivenditore[static_cast<std::size_t>(k)]);

  // The grid. Cell (i, j): i the first index of the cells (giu of them), j the second (lato).
  if (giu <= 0 || lato <= 0 || giu > kLatoTabellaCruciverba || lato > kLatoTabellaCruciverba)
    return;
  doc.FontName("Arial");
  doc.FontBold(true);
  // The longer side decides the type size, since the drawing has a fixed extent and cells shrink
  // as the scheme grows: a 12 by 9 scheme is printed at 14.
  const std::int32_t maggiore = std::max(giu, lato);
  doc.FontSize(maggiore <= 8    ? 22
               : maggiore <= 10 ? 18
               : maggiore <= 13 ? 14
               : maggiore <= 18 ? 10
                                : 8);
  doc.LineWidth(2);
  if (r) doc.FontAngle(900);
  const double a0 = p.a, b0 = p.b;
  // w is the step of the first index and h that of the second, whichever way they run on the page.
  // With giu = 10 and lato = 12, w is 650 and h is 575 rotated or 550 upright.
  const double w = 6500.0 / giu, h = (r ? 6900.0 : 6600.0) / lato;
  // Page position of a grid corner, not of a cell, so i may reach giu and j may reach lato.
  // Rotated, i runs to the right and j up the page; upright, j runs to the right and i down.
  // Neighbouring cells ask for the same corner and get the same value, which leaves no gaps
  // between them.
  const auto angolo = [&](std::int32_t i, std::int32_t j) -> std::array<double, 2> {
    if (r) return {a0 + 2150 + i * w, b0 + 6700 - j * h};
    return {b0 - 210 + j * h, a0 - 25 + i * w};
  };
  // Positions stay in floating point until this last conversion, so rounding errors do not add up
  // from cell to cell.
  const auto punto = [](double v) { return static_cast<std::int32_t>(InteroPari(v)); };
  const std::int32_t fineX = r ? 2100 : punto(b0 + 1880), fineY = r ? punto(b0 + 9670) : 2970;
  const bool quadrato = giu == lato;
  // Draws one cell from its code: 12 and 112 both print 12 on white, while 212 makes the cell
  // black. Codes outside the three ranges, such as 0, 100 and 199, give a white cell with no text.
  const auto cella = [&](std::int32_t i, std::int32_t j) {
    const std::int32_t v =
        c.CelleCruciverba[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    std::uint32_t colore = kBianco;
    std::string t;
    if (v >= 101 && v <= 198) {
      t = std::to_string(v - 100);
    } else if (v >= 200) {
      t = std::to_string(v - 200);
      colore = kNero;
    } else if (v >= 1 && v <= 99) {
      t = std::to_string(v);
    }
    // This test comes after the decoding on purpose: in a square scheme the colour of the two
    // corner diagonals replaces white and black alike.
    if (c.DiagonalePrincipale == 1 && quadrato && (i == j || i + j == lato - 1)) colore = 0x80FFFF;
    const auto p1 = angolo(i, j), p2 = angolo(i + 1, j + 1);
    doc.DrawRect(true, punto(p1[0]), punto(p1[1]), punto(p2[0]), punto(p2[1]), std::nullopt,
                 colore);
    // Upright, the number starts a seventh of the cell's width and an eleventh of its height
    // inside the corner.
    double x = p1[0] + h / 7, y = p1[1] + w / 11;
    if (r) {
      // Rotated, the inset depends on the position: cells in the first line of either index have
      // their own amounts, and for j > 0 the text starts level with the corner.
      x = p1[0] + (i == 0 && j == 0 ? w / 11 : i == 0 ? h / 11 : w / 7);
      y = p1[1] - (j > 0 ? 0 : i == 0 ? h / 7 : h / 11);
    }
    doc.DrawText(punto(x), punto(y), fineX, fineY, t, kTestoNonTagliato, kNero, colore);
  };
  if (r) {
    for (std::int32_t j = 0; j < lato; ++j)
      for (std::int32_t i = 0; i < giu; ++i) cella(i, j);
  } else {
    for (std::int32_t i = 0; i < giu; ++i)
      for (std::int32_t j = 0; j < lato; ++j) cella(i, j);
  }
  // The width is put back before the early return below. The return for an invalid grid size comes
  // before the width is changed, so it has nothing to restore.
  doc.LineWidth(1);
  // From here on only schemes with secondary diagonals are served, and that includes the frame at
  // the end. The lines must follow the cells, which would otherwise be painted over them.
  if (c.DiagonaleSecondaria != 1) return;
  const auto linea = [&](std::array<double, 2> da, std::array<double, 2> a) {
    doc.DrawLine(punto(da[0]), punto(da[1]), punto(a[0]), punto(a[1]));
  };
  // i - j constant, then i + j constant: every run of 6 cells or more, the corner diagonals of
  // a square scheme left out.
  for (std::int32_t k = -(lato - 1); k <= giu - 1; ++k) {
    const std::int32_t da = std::max(0, -k), fino = std::min(lato - 1, giu - 1 - k);
    if (fino - da + 1 < 6 || (quadrato && k == 0)) continue;
    for (std::int32_t j = da; j <= fino; ++j) linea(angolo(j + k, j), angolo(j + k + 1, j + 1));
  }
  // Here k is i + j and the bounds are on i. In a 10 by 10 scheme k = 5 gives i = 0..5 and is
  // drawn, k = 4 is too short, and k = 9 is the corner diagonal left out. The segments join the
  // other two corners of each cell.
  for (std::int32_t k = 0; k <= giu + lato - 2; ++k) {
    const std::int32_t da = std::max(0, k - (lato - 1)), fino = std::min(giu - 1, k);
    if (fino - da + 1 < 6 || (quadrato && k == lato - 1)) continue;
    for (std::int32_t i = da; i <= fino; ++i) linea(angolo(i, k - i + 1), angolo(i + 1, k - i));
  }
  r ? p.Cornice(2145, -211, 8650, 6700) : p.Cornice(-220, -25, 6390, 6490);
}

}  // namespace

// Kinds 1 to 4 give their caption and kind 5 the free text. Kind 0, a kind out of range or an
// empty free text falls back to 26 blanks and 20 dashes, so the result is never empty.
std::string DidascaliaRivenditore(const StatoStampa& st) {
  std::string t;
  if (st.TipoIntestazione >= 1 && st.TipoIntestazione <= 4) t = TipoIntestazioneTesto(st);
  if (st.TipoIntestazione == 5) t = st.IntestazioneTipoLibero;
  return t.empty() ? std::string(26, ' ') + std::string(20, '-') : t;
}

// Returns six lines in a fixed order, which the receipts draw by index: the program's line, the
// header kind, name, street, town and telephone. The labels "Via: " and "Tel. " are present even
// when their fields are empty. Unlike DidascaliaRivenditore, kind 0 has its caption here.
std::array<std::string, 6> TestiRivenditore(const StatoStampa& st) {
  const char* tipo = TipoIntestazioneTesto(st);
  return {
      "KVZ-Sambrello " + std::to_string(ZEF_VERSIONE_MAJOR) + "." +
          std::to_string(ZEF_VERSIONE_MINOR) + "." + std::to_string(ZEF_VERSIONE_REVISION),
      tipo ? std::string(tipo) : st.IntestazioneTipoLibero,
      st.IntestazioneNome,
      "Via: " + st.IntestazioneVia,
      st.IntestazioneCitta,
      "Tel. " + st.IntestazioneTelefono,
  };
}

// One share of the amount as text with a decimal comma and exactly two decimals. The result is
// empty when there is nothing to divide or the amount is not positive, which also covers the 0
// that callers pass after an overflow.
std::string TestoQuota(Valuta importo, std::int32_t quote) {
  if (quote <= 1 || importo <= 0) return {};
  // The amount is brought back to whole currency units before the division, because ValutaDaNumero
  // takes a plain number and applies the scale again.
  const Valuta quota = ValutaDaNumero(static_cast<double>(importo) / kUnitaValuta / quote);
  std::string semplice = " " + TestoValutaSemplice(quota);
  std::string r;
  bool virgola = false;
  int decimali = 0;
  for (char c : semplice) {
    if (c == '.') {
      r += ',';
      virgola = true;
    } else if (virgola) {
      // Further decimals are counted but dropped, so the share is cut and not rounded: "33.3333"
      // becomes "33,33". The cases after the loop pad the rest: "12.5" becomes "12,50" and "8"
      // becomes "8,00".
      if (decimali++ < 2) r += c;
    } else {
      r += c;
    }
  }
  if (!virgola)
    r += ",00";
  else if (decimali == 0)
    r += "00";
  else if (decimali == 1)
    r += "0";
  const auto a = r.find_first_not_of(' ');
  return a == std::string::npos ? std::string{} : r.substr(a, r.find_last_not_of(' ') - a + 1);
}

// Only option 1 draws a receipt; with another value the cost is still computed and the plain font
// set, but no page is produced. The marks, the name and the share count come from sistema, while
// the number of columns is the one held in memory in s.
void DisegnaCedolina(Stato& s, const SistemaDaStampare& sistema, std::int32_t opzioneCedolina,
                     std::int32_t margineSinistro, std::int32_t margineAlto,
                     RegistratorePagine& doc) {
  // The clamp keeps every index within the 91 entries of the marks, whatever the game's setting
  // says.
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::int32_t giocati = 0, fisse = 0;
  std::string elencoFisse;
  for (int n = 1; n <= numeri; ++n) {
    // Fixed numbers have state 2, so they count among the played ones as well.
    giocati += sistema.pronostico[n] > 0;
    if (sistema.pronostico[n] == 2) {
      ++fisse;
      elencoFisse += std::to_string(n) + ",";
    }
  }
  const std::int64_t colonne = s.colonne.ColonneInMemoria;
  // This must run before testoCosto is built below, as it prepares the text in CostoSistema.
  CalcolaCostoSistema(s, colonne);
  const std::int32_t quote = sistema.quote;
  Valuta importo = 0;
  // If price times columns does not fit, the amount becomes 0 and the share text stays empty. The
  // total is unaffected, since its text does not come from this product.
  if (__builtin_mul_overflow(s.opzioni.CostoColonna, colonne, &importo)) importo = 0;
  const std::string testoQuota = TestoQuota(importo, quote);
  const std::string testoCosto = "€ " + s.esecuzione.CostoSistema;

  if (opzioneCedolina == 1) {
    const bool ruotata = s.opzioni.TaraturaStampante == 1;
    // The amounts are how far the ordinary receipt reaches before its bases: rotated, 390 for the
    // 1 of the fraction and 345 for the outer frame; upright, 45 for the frame and 350 for the
    // board lines. An offset moved further out needs its amount raised too.
    margineSinistro = SullaCarta(margineSinistro, ruotata ? 390 : 45);
    margineAlto = SullaCarta(margineAlto, ruotata ? 345 : 350);
    std::int32_t baseOrizzontale = margineAlto;
    const Posa p{ruotata, margineSinistro, margineAlto, doc};
    // The slips of a Cruciverba scheme, printed from its window, have their own receipt.
    if (s.cruciverba.CodiciGaranziaCruciverba[6] == 1) {
      CedolinaCruciverba(s, p, giocati, colonne, quote, testoCosto, testoQuota);
      // The page is closed only while ArrestoStampa is 0. This branch returns early, so it repeats
      // the font reset found at the end of the function.
      if (s.stampa.corsa.ArrestoStampa == 0) doc.NewPage();
      doc.FontName("Courier New");
      doc.FontAngle(0);
      doc.FontSize(14);
      return;
    }
    if (ruotata) {
      doc.FontName("Times New Roman");
      doc.FontAngle(900);
    }
    CostoEQuote(p, testoCosto, testoQuota, quote, baseOrizzontale);
    // From here on the upright layout keeps the horizontal base the cost left.
    const Posa q{ruotata, margineSinistro, baseOrizzontale, doc};

    doc.FontName("Arial");
    const bool conFisse = !elencoFisse.empty();
    const auto righe =
        RigheDati(sistema.descrizione, sistema.nome, giocati, fisse, colonne, elencoFisse);
    if (ruotata) {
      q.Testo(6450, 6800, 12, righe[0]);
      q.Testo(6900, 6800, 12, righe[1]);
      q.Testo(7300, 6800, 12, righe[2]);
      if (conFisse) q.Testo(7700, 6800, 12, righe[3]);
      // Without fixed numbers the name moves up into their line, leaving no gap in the block.
      q.Testo(conFisse ? 8100 : 7700, 6800, 12, righe[4]);
    } else {
      RigheDatiDiritte(q, righe, conFisse);
    }

    const std::array<std::string, 6> rivenditore = TestiRivenditore(s.stampa);
    doc.FontName("Arial");
    doc.FontSize(10);
    doc.FontBold(false);
    for (int k = 0; k < 6; ++k)
      ruotata ? q.Testo(8700 + 300 * k, 5500, rivenditore[k])
              : q.Testo(500, 8300 + 300 * k, rivenditore[k]);

    doc.FontName("Courier New");
    doc.FontSize(12);
    doc.FontBold(true);
    std::string riga;
    int k = 0;
    for (int n = 1; n <= numeri; ++n) {
      riga += CellaTabellone(n, sistema.pronostico[n] > 0, "-");
      // Lines close after each ten and after 48, so the fifth one holds eight cells; k counts the
      // lines already drawn and sets the next position, 400 further on.
      if (n == 10 || n == 20 || n == 30 || n == 40 || n == 48) {
        ruotata ? q.Testo(2300 + 400 * k, 6850, riga) : q.Testo(-350, 100 + 400 * k, riga);
        riga.clear();
        ++k;
      }
    }

    // Each rectangle is 5 units larger on every side than the one before, from 2140..6150 to
    // 2115..6175 across, so that together they look like one thick line.
    static constexpr std::array<std::array<std::int32_t, 4>, 6> kCorniceRuotata = {{
        {2140, -320, 6150, 6700},
        {2135, -325, 6155, 6705},
        {2130, -330, 6160, 6710},
        {2125, -335, 6165, 6715},
        {2120, -340, 6170, 6720},
        {2115, -345, 6175, 6725},
    }};
    for (const auto& c : ruotata ? kCorniceRuotata : kCorniceDiritta)
      q.Cornice(c[0], c[1], c[2], c[3]);
    if (ruotata) doc.FontAngle(0);
    if (s.stampa.corsa.ArrestoStampa == 0) doc.NewPage();
  }
  doc.FontName("Courier New");
  doc.FontAngle(0);
  doc.FontSize(14);
}

// Draws a summary receipt from values given by the caller, who must pass counts that agree with
// segni: they are printed as they are, while the list of fixed numbers is gathered from the marks.
// The page is left open, since no new page is requested here.
void StampaRiepilogoSistema(Stato& s, RegistratorePagine& doc, std::int64_t colonne,
                            std::int32_t origineA, std::int32_t origineB, const std::string& titolo,
                            std::int32_t numeri, std::int32_t fisse,
                            const std::array<std::uint8_t, 91>& segni, std::int32_t quote) {
  // This is the same test that the other receipts call ruotata: when it holds, the text is turned.
  const bool verticale = s.opzioni.TaraturaStampante == 1;
  if (verticale) {
    // The amounts match the outermost frame drawn at the end: -60 - 25 = -85 and -320 - 25 = -345
    // rotated, -45 - 25 = -70 upright.
    origineA = SullaCarta(origineA, 85);
    origineB = SullaCarta(origineB, 345);
  } else {
    origineA = SullaCarta(origineA, 70);
  }
  // Posa is always told it is rotated, so a is the base across and b the base down. Upright, a is
  // 0 and b is origineA, which leaves origineB unused in that layout.
  const Posa p{true, verticale ? origineA : 0, verticale ? origineB : origineA, doc};
  // The upright layout places x absolutely and y from A.
  auto T = [&](std::int32_t x, std::int32_t y, const std::string& t) { p.Testo(x, y, t); };
  CalcolaCostoSistema(s, colonne);
  const std::string prezzo = "€ " + s.esecuzione.CostoSistema;
  Valuta importo = 0;
  if (__builtin_mul_overflow(s.opzioni.CostoColonna, colonne, &importo)) importo = 0;
  const std::string quota = TestoQuota(importo, quote);
  const bool lunga = Caratteri(quota) > 5;
  const std::size_t n = Caratteri(prezzo);
  const int ultimo = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::string elenco;
  for (int k = 1; k <= ultimo; ++k)
    if (segni[static_cast<std::size_t>(k)] == 2) elenco += std::to_string(k) + ",";

  doc.FontBold(true);
  if (verticale) {
    doc.FontName("Times New Roman");
    doc.FontAngle(900);
  }
  if (quote < 2) {
    if (!verticale) {
      doc.FontName("Times New Roman");
      doc.FontAngle(0);
    }
    // Unlike the other receipts, the size is set once here and T only places the text, so each
    // change of size must come before the texts it concerns.
    doc.FontSize(n <= 7 ? 72 : 48);
    if (verticale)
      n <= 7 ? T(3850, n == 7 ? 6750 : 6000, prezzo) : T(4300, 6200, prezzo);
    else
      n <= 7 ? T(n == 7 ? 550 : 1050, 3500, prezzo) : T(800, 4000, prezzo);
  } else {
    const std::string q = std::to_string(quote);
    if (verticale) doc.FontName("Times New Roman");
    doc.FontSize(14);
    verticale ? T(5040, 6400, "------- =") : T(600, 4900, "------- =");
    doc.FontSize(28);
    verticale ? T(4300, 6000, "1") : T(920, 4110, "1");
    verticale ? T(5420, 6000, q) : T(920, 5200, q);
    doc.FontName("Times New Roman");
    if (verticale) {
      doc.FontSize(48);
      T(lunga ? 4550 : 4200, 4800, quota);
    } else {
      doc.FontSize(lunga ? 48 : 72);
      T(2300, lunga ? 4300 : 3880, quota);
    }
    doc.FontName("Arial");
    doc.FontSize(14);
    if (!verticale) doc.FontAngle(0);
    verticale ? T(4000, 2500, prezzo) : T(4300, 3750, prezzo);
  }
  doc.FontName("Arial");
  doc.FontSize(14);
  verticale ? T(6700, 6200, titolo) : T(900, 6250, titolo);
  doc.FontSize(12);
  // The name uses the number after ProgressivoGiocata without advancing the counter. It is widened
  // to 64 bits before 1 is added, so a counter at the 32-bit maximum does not overflow.
  const std::string righe[] = {
      std::to_string(numeri) + " Numeri Con " + std::to_string(fisse) + " Fisse",
      "Colonne           = " + std::to_string(colonne),
      "Numeri Fissi    = " + elenco,
      "Nome Sistema = N" +
          std::to_string(static_cast<std::int64_t>(s.stampa.ProgressivoGiocata) + 1),
  };
  const bool conFisse = !elenco.empty();
  if (verticale) {
    T(7200, 6300, righe[0]);
    T(7550, 6200, righe[1]);
    if (conFisse) T(7900, 6200, righe[2]);
    T(conFisse ? 8250 : 7900, 6200, righe[3]);
  } else {
    T(800, 6700, righe[0]);
    T(900, 7050, righe[1]);
    if (conFisse) T(900, 7400, righe[2]);
    T(900, conFisse ? 7750 : 7400, righe[3]);
  }
  const StatoStampa& st = s.stampa;
  // Kind 0 has no caption on this receipt. Its line then stays blank, and the following ones keep
  // their places because R computes the position from k.
  const char* tipo =
      st.TipoIntestazione >= 1 && st.TipoIntestazione <= 4 ? TipoIntestazioneTesto(st) : nullptr;
  doc.FontSize(10);
  doc.FontBold(false);
  const std::int32_t base = verticale ? 9000 : 8600;
  auto R = [&](int k, const std::string& t) {
    verticale ? T(base + 300 * k, 5500, t) : T(1300, base + 300 * k, t);
  };
  if (tipo)
    R(0, tipo);
  else if (st.TipoIntestazione == 5)
    R(0, st.IntestazioneTipoLibero);
  R(1, st.IntestazioneNome);
  R(2, "Via: " + st.IntestazioneVia);
  R(3, st.IntestazioneCitta);
  R(4, "Tel. " + st.IntestazioneTelefono);
  doc.FontName("Courier New");
  doc.FontSize(12);
  doc.FontBold(true);
  std::string riga;
  int k = 0;
  for (int x = 1; x <= ultimo; ++x) {
    riga += CellaTabellone(x, segni[static_cast<std::size_t>(x)] != 0, verticale ? "-" : "--");
    // A line closes after each ten and at the last number, so 90 numbers make nine full lines and
    // 48 make four full lines and one of eight.
    if (x % 10 == 0 || x == ultimo) {
      verticale ? T(100 + 400 * k, 6850, riga) : T(450, 100 + 400 * k, riga);
      riga.clear();
      ++k;
    }
  }
  for (int c = 0; c < 6; ++c)
    verticale ? p.Cornice(-60 - 5 * c, -320 - 5 * c, 3950 + 5 * c, 6700 + 5 * c)
              : p.Cornice(550 - 5 * c, -45 - 5 * c, 7150 + 5 * c, 3750 + 5 * c);
  doc.FontAngle(0);
  doc.FontName("Courier New");
  doc.FontSize(14);
}

// Draws the receipt of one small system from the marks and the column count passed in, while its
// description and name are read from the current state in s. The whole board of 90 numbers is
// counted and drawn, whatever NumeriGioco says.
void DisegnaCedolinaSistemino(Stato& s, RegistratorePagine& doc,
                              const std::array<std::uint8_t, 91>& stati, std::int64_t colonne,
                              std::int32_t origineH, std::int32_t origineV, std::int32_t quote) {
  std::int32_t giocati = 0, fisse = 0;
  std::string elencoFisse;
  for (std::size_t n = 1; n <= 90; ++n) {
    giocati += stati[n] != 0;
    if (stati[n] == 2) {
      ++fisse;
      elencoFisse += std::to_string(n) + ",";
    }
  }
  CalcolaCostoSistema(s, colonne);
  const std::string costo = "€ " + s.esecuzione.CostoSistema;
  Valuta importo = 0;
  if (__builtin_mul_overflow(s.opzioni.CostoColonna, colonne, &importo)) importo = 0;
  const std::string quota = TestoQuota(importo, quote);
  const bool ruotata = s.opzioni.TaraturaStampante == 1;
  origineH = SullaCarta(origineH, ruotata ? 345 : 350);
  origineV = SullaCarta(origineV, ruotata ? 85 : 45);
  // Upright with a single share, the base across is set to 800 and the calibrated one is ignored,
  // as CostoEQuote does for the ordinary receipt. All the pieces below share this base, so the
  // cost, the data and the board move together.
  const std::int32_t h = !ruotata && quote <= 1 ? 800 : origineH;
  // Turned, across runs from V and down from H; upright the other way round.
  const Posa p{true, ruotata ? origineV : h, ruotata ? h : origineV, doc};
  doc.FontAngle(ruotata ? 900 : 0);
  if (ruotata) doc.FontName("Times New Roman");
  const std::size_t n = Caratteri(costo);
  if (quote <= 1) {
    doc.FontName("Times New Roman");
    // Up to seven characters keep size 72, and the position then differs between exactly seven and
    // fewer; eight or more take 48.
    const std::int32_t dimensione = n <= 7 ? 72 : 48;
    if (ruotata)
      n > 7 ? p.Testo(4300, 6200, dimensione, costo)
            : p.Testo(3850, n == 7 ? 6750 : 6000, dimensione, costo);
    else
      n > 7 ? p.Testo(0, 4000, dimensione, costo)
            : p.Testo(n == 7 ? -250 : 250, 3500, dimensione, costo);
  } else {
    const std::string q = std::to_string(quote);
    ruotata ? p.Testo(5040, 6400, 14, "------- =") : p.Testo(-200, 4900, 14, "----- =");
    ruotata ? p.Testo(4300, 6000, 28, "1") : p.Testo(120, 4110, 28, "1");
    ruotata ? p.Testo(5420, 6000, 28, q) : p.Testo(120, 5200, 28, q);
    doc.FontName("Times New Roman");
    const bool lunga = Caratteri(quota) > 5;
    if (ruotata)
      lunga ? p.Testo(4550, 4800, 48, quota) : p.Testo(4200, 4800, 72, quota);
    else
      lunga ? p.Testo(1500, 4300, 48, quota) : p.Testo(1500, 3880, 72, quota);
    doc.FontName("Arial");
    ruotata ? p.Testo(4000, 2500, 14, costo) : p.Testo(3500, 3750, 14, costo);
  }

  doc.FontName("Arial");
  const bool conFisse = fisse > 0;
  const auto righe = RigheDati(s.calcolo.DescrizioneSistema, s.esecuzione.NomeSistema, giocati,
                               fisse, colonne, elencoFisse);
  if (ruotata) {
    p.Testo(6700, 6200, 14, righe[0]);
    p.Testo(7200, 6300, 12, righe[1]);
    p.Testo(7550, 6200, 12, righe[2]);
    if (conFisse) p.Testo(7900, 6200, 12, righe[3]);
    p.Testo(conFisse ? 8250 : 7900, 6200, 12, righe[4]);
  } else {
    RigheDatiDiritte(p, righe, conFisse);
  }

  // The program's line, then the header; only the kinds 1..5 have a caption.
  std::array<std::string, 6> rivenditore = TestiRivenditore(s.stampa);
  // TestiRivenditore gives kind 0 a caption and any kind above 4 the free text, so the unwanted
  // line is cleared here. The loop below skips empty lines without closing up the ones after them.
  if (s.stampa.TipoIntestazione < 1 || s.stampa.TipoIntestazione > 5) rivenditore[1].clear();
  doc.FontSize(10);
  doc.FontBold(false);
  for (std::int32_t k = 0; k < 6; ++k)
    if (!rivenditore[static_cast<std::size_t>(k)].empty())
      ruotata ? p.Testo(8700 + 300 * k, 5500, rivenditore[static_cast<std::size_t>(k)])
              : p.Testo(500, 8300 + 300 * k, rivenditore[static_cast<std::size_t>(k)]);

  doc.FontName("Courier New");
  doc.FontSize(12);
  doc.FontBold(true);
  for (std::int32_t r = 0; r < 9; ++r) {
    std::string riga;
    for (std::int32_t c = 1; c <= 10; ++c) {
      // Rows count from 0 and cells from 1, so x runs from 1 to 90: r = 8 and c = 10 give 90.
      const std::int32_t x = r * 10 + c;
      riga += CellaTabellone(x, stati[static_cast<std::size_t>(x)] != 0, "-");
    }
    ruotata ? p.Testo(100 + 400 * r, 6850, riga) : p.Testo(-350, 100 + 400 * r, riga);
  }
  for (std::int32_t i = 0; i < 6; ++i) {
    // The rotated frame grows by 5 units a step from -60 to -85, while the upright one uses the
    // table shared with the ordinary receipt.
    if (ruotata)
      p.Cornice(-60 - 5 * i, -320 - 5 * i, 3950 + 5 * i, 6700 + 5 * i);
    else {
      const auto& c = kCorniceDiritta[static_cast<std::size_t>(i)];
      p.Cornice(c[0], c[1], c[2], c[3]);
    }
  }
  // The angle is put back outside the test, so that a stopped print also leaves upright text for
  // whatever is drawn next.
  doc.FontAngle(0);
  if (s.stampa.corsa.ArrestoStampa == 0) doc.NewPage();
  doc.FontName("Courier New");
  doc.FontSize(14);
}

}  // namespace zef
