/*
 * Prints the column listings and the prospectus of a system. Their text lines go through
 * StampaRigaProspetto, which moves down the sheet, changes page and applies the line's style.
 * StatoTabulato carries position, font size, line height, block width and the lines to keep
 * together from one section to the next, so a section that changes one of them affects what
 * follows. StampaTabulato sets the answer code that the listings read. StampaProspetto draws cost
 * and heading at fixed heights, then the data box, then the sections switched on in OpzioniStampa.
 */
#include "core/printing/Tabulato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SigleLivelli.h"
#include "core/printing/Cedolina.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

// Characters, not bytes: the listings line up in a fixed-pitch font.
size_t Caratteri(const std::string& t) {
  // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
  // counted: "N°" has three bytes and counts 2.
  size_t n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first n characters of a text, blank-filled up to n.
std::string InCaratteri(const std::string& t, size_t n) {
  std::string r;
  size_t k = 0, i = 0;
  while (i < t.size() && k < n) {
    // j runs to the start of the next character, so a cut never splits a "°". InCaratteri("N°", 4)
    // gives "N°" and two blanks.
    size_t j = i + 1;
    while (j < t.size() && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80) ++j;
    r.append(t, i, j - i);
    i = j;
    ++k;
  }
  // k cannot exceed n here, so the unsigned difference does not wrap.
  r.append(n - k, ' ');
  return r;
}

// A number's text right-aligned in n characters, so that the units of a column line up.
std::string ADestra(const std::string& t, size_t n) {
  // Counts bytes, which is enough for digits. A text already n long or longer comes back uncut, so
  // it widens its column.
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

// Drops the first n characters.
std::string DopoCaratteri(const std::string& t, size_t n) {
  // A text shorter than n characters gives an empty string, because i stops at its end.
  size_t i = 0;
  for (size_t k = 0; k < n && i < t.size(); ++k) {
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
  }
  return t.substr(i);
}

// A negative count gives an empty string instead of wrapping to a huge size.
std::string Ripeti(char c, int n) { return std::string(static_cast<size_t>(std::max(n, 0)), c); }

void PreparaPagina(StatoTabulato& t) {
  RegistratorePagine& d = *t.DocumentoStampa;
  // An A4 sheet in millimetres, the unit of PosizioneY and AltezzaRiga. Bold is not set here
  // because StampaRigaProspetto sets it for each line it draws.
  d.ScaleMode(0, 0, 210, 297);
  d.FontName("Courier New");
  d.FontSize(t.DimensioneCarattere);
  d.ForeColor(kNero);
  d.BackColor(kBianco);
  d.FontItalic(false);
  d.FontStrikethru(false);
}

void Riga(StatoTabulato& t, std::string testo, std::int32_t stile = 0) {
  t.TestoRiga = std::move(testo);
  t.StileRiga = stile;
  StampaRigaProspetto(t);
  // The style goes back to 0, so it holds for one line only. Code that fills TestoRiga itself and
  // calls StampaRigaProspetto directly keeps the style it has set until the next call of Riga.
  t.StileRiga = 0;
}

// How many columns the listings print: the developed count, never more than the matrix holds.
std::int64_t ColonneElenco(const Stato& s, std::int32_t differenza, bool memoria) {
  const auto& c = s.colonne;
  // Without a reduction (difference up to 1) the conditioned columns are listed, otherwise the
  // reduced ones. A positive ValoreDifferenza selects the reduced count whatever the difference
  // says, and the listing from memory falls back on it when the first choice is 0. Elenco then
  // applies the limits of capacity and memory.
  std::int64_t n = differenza <= 1 ? c.ColonneCondizionate : c.ColonneRidotte;
  if (s.sviluppo.ValoreDifferenza > 0) n = c.ColonneRidotte;
  if (memoria && n == 0) n = c.ColonneRidotte;
  return n;
}

void AvvisoTroppeColonne(Stato& s, std::int64_t limite) {
  Avviso a;
  a.titolo = "Troppe Colonne...!";
  a.righe[1] = "Verranno visualizzate solamente";
  a.righe[2] = "N° Colonne" + TestoNumeroTab(limite);
  MostraAvviso(s, a);
}

std::string BordoMemoria(std::int32_t blocco) {
  // A slip is five cells of 3 characters and a bar, 16 in all. 35 columns are 7 slips, 7 * 16 =
  // 112, and the opening bar makes 113; 25 columns give 81 and 20 give 65. Any other block width
  // gets an empty border line, so a new width in ImpostaCarattere needs its case here.
  switch (blocco) {
    case 35:
      return " " + Ripeti('-', 113);
    case 25:
      return " " + Ripeti('-', 81);
    case 20:
      return " " + Ripeti('-', 65);
    default:
      return "";
  }
}

// Six slips of 15 characters, each followed by " | ", take 6 * 18 = 108. The 107 dashes fill the
// space between the first and the last bar.
const std::string kBordo30 = "  " + Ripeti('-', 107);

// Takes one blank away for each further digit, so the headings keep their width. In the
// thirty-column listing slip 7 takes 1 + 11 + 5 + 1 = 18 characters and slip 12 takes 2 + 11 + 4 +
// 1 = 18, the same as the five cells and bar below.
int SpaziEtichetta(std::int64_t n, int base) {
  if (n <= 9) return base;
  if (n <= 99) return base - 1;
  if (n <= 999) return base - 2;
  if (n <= 9999) return base - 3;
  return 0;
}

using Celle = std::array<std::array<std::string, 7>, 37>;

void StampaBlocco(Stato& s, StatoTabulato& t, const Celle& celle, int c, bool trenta,
                  std::int64_t& numeroSchedina, Casuale& caso) {
  // Rounded up, so an incomplete last slip gets its heading: 12 columns give 3.
  const int schedine = (c + 4) / 5;
  Riga(t, trenta ? kBordo30 : BordoMemoria(t.ColonneBlocco));
  std::string intestazione = " |";
  for (int k = 0; k < schedine; ++k) {
    ++numeroSchedina;
    if (trenta)
      intestazione += std::to_string(numeroSchedina) + Ripeti(' ', 11) +
                      Ripeti(' ', SpaziEtichetta(numeroSchedina, 5)) + "|";
    else
      intestazione += "  Sch. N°" + TestoNumeroTab(numeroSchedina) +
                      Ripeti(' ', SpaziEtichetta(numeroSchedina, 4)) + "|";
  }
  // Keeps the heading on one page with its six rows. With 3 mm lines the heading is still accepted
  // at position 257 (257 + 18 = 275). It is drawn at 260 and the sixth row at 278, with no break
  // between, since the check looks at the position before the step.
  t.RigheDaTenere = 6;
  Riga(t, intestazione);
  t.RigheDaTenere = 0;
  for (int p = 1; p <= 6; ++p) {
    std::string r = trenta ? " | " : " |";
    for (int k = 1; k <= c; ++k) {
      r += celle[k][p];
      if (k % 5 == 0) r += trenta ? " | " : "|";
    }
    Riga(t, r);
  }
  // The extra numbers belong to the thirty-column listing alone, with GiocoExtra at 2 and answer
  // code 98, which both StampaTabulato and StampaProspetto set before calling it.
  if (!trenta || s.esecuzione.GiocoExtra != 2 || s.stampa.CodiceRisposta != 98) return;
  Riga(t, kBordo30);
  std::string uno = " |", due = " |";
  const int e = static_cast<int>(std::lround(c / 5.0));
  const int quanti = s.esecuzione.NumeriExtra;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 1, 90);
  auto scelti = std::make_unique<TabellaMarcheSchedina>();
  for (int k = 0; k < e; ++k) {
    // The table is reused for each slip, so it is cleared first; marks of the slip before would
    // otherwise be printed again.
    for (auto& r : *scelti) r.fill(0);
    ScegliNumeriAggiunti(s, caso, *scelti);
    int m = 0;
    for (int n = 1; n <= numeri; ++n) {
      // Row 3 is where the chosen numbers are read from. The first six go on the first line, the
      // next six on the second.
      if ((*scelti)[3][n] != 1) continue;
      ++m;
      std::string cella = std::to_string(n);
      // Two characters per number and a dash after the first five make 5 * 3 + 2 = 17. The bar
      // brings a slip to 18, the width of the columns printed above it.
      cella.resize(2, ' ');
      if (m <= 5)
        uno += cella + "-";
      else if (m == 6)
        uno += cella;
      else if (m <= 11)
        due += cella + "-";
      else if (m == 12)
        due += cella;
    }
    // Fills the first line up to those 17 characters. Two numbers take 2 * 3 = 6 and need 11
    // blanks, five take 15 and need 2; from six on the line is full.
    const int pad1 = quanti < 2    ? 14
                     : quanti == 2 ? 11
                     : quanti == 3 ? 8
                     : quanti == 4 ? 5
                     : quanti == 5 ? 2
                                   : 0;
    int pad2 = 0;
    // The same filling for the second line, which starts with the seventh number: 7 numbers put
    // one there, 3 characters and 14 blanks, and 12 fill it.
    switch (quanti) {
      case 7:
        pad2 = 14;
        break;
      case 8:
        pad2 = 11;
        break;
      case 9:
        pad2 = 8;
        break;
      case 10:
        pad2 = 5;
        break;
      case 11:
        pad2 = 2;
        break;
      default:
        pad2 = 0;
    }
    uno += Ripeti(' ', pad1);
    due += Ripeti(' ', pad2);
    if (m >= quanti) {
      uno += "|";
      due += "|";
    }
  }
  Riga(t, uno);
  if (quanti > 6) Riga(t, due);
}

void Elenco(Stato& s, StatoTabulato& t, bool trenta) {
  const SistemaDaStampare sistema = DaStampare(s, t.sistema);
  std::int64_t n = ColonneElenco(s, sistema.differenza, !trenta);
  if (n <= 0) return;
  const auto& col = s.colonne;
  // The thirty-column listing warns above the capacity for columns, the other one above the
  // columns in memory. In both cases the printing goes on with the shortened count.
  const std::int64_t limite = trenta ? col.CapacitaColonne : col.ColonneInMemoria;
  if (n > limite) {
    AvvisoTroppeColonne(s, limite);
    n = limite;
  }
  // Rows past the columns in memory hold nothing of this system.
  n = std::min<std::int64_t>({n, col.ColonneInMemoria, col.RigheAllocate()});
  // One generator serves the whole listing and is passed on by reference, so the draws continue
  // from slip to slip. Creating it inside StampaBlocco would restart it at each block.
  Casuale caso(1);
  if (trenta) {
    // This listing has one fixed layout and overrides what ImpostaCarattere chose. The values stay
    // in t afterwards, so whatever prints next with the same state starts from them.
    t.DimensioneCarattere = 9;
    t.AltezzaRiga = 3;
    t.ColonneBlocco = 30;
    if (t.DocumentoStampa) t.DocumentoStampa->FontSize(9);
  } else {
    // At font size 9 this mode makes StampaRigaProspetto drop the first three characters of each
    // line. StampaProspetto sets it back to 0 before its own lines.
    t.ModoElencoColonne = 1;
  }
  const std::int32_t cr = s.stampa.CodiceRisposta;
  // The name line needs the answer code that goes with the listing. It opens with three blanks, so
  // the cut at size 9 takes nothing from its text.
  if (cr == 99 || (trenta && cr == 98))
    Riga(t, "   Nome = " + sistema.nome + "   Colonne N° =" + TestoNumeroTab(n), 2);
  // Celle has 37 rows and row 0 is unused, so 36 columns are the most a block can hold.
  const int blocco = std::clamp(t.ColonneBlocco, 1, 36);
  auto celle = std::make_unique<Celle>();
  std::int64_t numeroSchedina = 0;
  int c = 0;
  for (std::int64_t k = 1; k <= n; ++k) {
    ++c;
    const std::uint8_t* r = col.Riga(static_cast<std::int32_t>(k));
    for (int p = 1; p <= 6; ++p)
      (*celle)[c][p] = ADestra(TestoNumeroTab(std::int64_t{r[p - 1]}), 3);
    // A block is printed when it is full or when the columns end. 70 columns in blocks of 30 give
    // 30, 30 and 10.
    if (c == blocco || k == n) {
      StampaBlocco(s, t, *celle, c, trenta, numeroSchedina, caso);
      c = 0;
      // Emptied so that a shorter last block carries nothing over from the one before.
      for (auto& riga : *celle) riga.fill("");
      if (k < n) {
        // A stop is honoured only between blocks, never inside one. The flag is read again after
        // the callback, so a stop set while it runs takes effect before another block is printed.
        // A stopped listing returns without its closing border.
        if (s.stampa.corsa.ArrestoStampa == 100) return;
        if (t.Cedi) t.Cedi();
        if (s.stampa.corsa.ArrestoStampa == 100) return;
      }
    }
  }
  Riga(t, trenta ? kBordo30 : BordoMemoria(t.ColonneBlocco));
}

std::string RigaBox(const std::string& etichetta, const std::string& valore) {
  std::string r = etichetta + valore;
  const size_t n = Caratteri(r);
  // The bar falls on character 51, under the last of the 50 dashes that StampaProspetto draws
  // after one blank. A longer content is not cut and pushes the bar to the right.
  if (n < 50) r.append(50 - n, ' ');
  return r + "|";
}

// The cells of a condition's values: the number text of a value with the mark, " -" otherwise.
std::string CelleValori(const auto& marche, int da, int a, std::uint8_t marca) {
  std::string r;
  for (int v = da; v <= a; ++v)
    r += marche[static_cast<size_t>(v)] == marca ? TestoNumeroTab(std::int64_t{v}) : " -";
  return r;
}

std::string AllungaA(std::string r, size_t n) {
  // Pads but never cuts, unlike InCaratteri, so a text that is too long moves everything after it.
  const size_t k = Caratteri(r);
  if (k < n) r.append(n - k, ' ');
  return r;
}

// The line of recovery levels under a recovery part: "--" written "- ".
std::string RigaLivelli(int blank, const auto& livelli, int da, int a) {
  // Each level takes two characters, like the cells of CelleValori. Those of the recovery part
  // begin after 42 characters, so with 43 blanks each level starts under the second character of
  // its cell.
  std::string r = Ripeti(' ', blank);
  for (int v = da; v <= a; ++v) {
    const std::string sigla = SiglaLivello(static_cast<int>(livelli[static_cast<size_t>(v)]));
    r += sigla == "--" ? "- " : InCaratteri(sigla, 2);
  }
  return r;
}

// The value line of a condition: head and allowed cells closed by chiusura, then the recovery
// cells from column 42; empty when no value has a mark. recupero tells whether it has any.
std::string RigaValori(const std::string& etichetta, const auto& marche, int da, int a,
                       const std::string& chiusura, bool& recupero) {
  const auto conMarca = [&](std::uint8_t m) {
    for (int v = da; v <= a; ++v)
      if (marche[static_cast<size_t>(v)] == m) return true;
    return false;
  };
  const std::string l = "  " + etichetta;
  std::string riga;
  if (conMarca(1)) riga = l + CelleValori(marche, da, a, 1) + chiusura;
  recupero = conMarca(2);
  // When only recovery marks exist the head is printed alone in front of them. A label of 20
  // characters after its 2 blanks, seven cells of 2 and "   |" reach 22 + 14 + 4 = 40, so they fit
  // before column 42. A longer allowed part is kept whole and the recovery cells start later.
  if (recupero) riga = AllungaA(riga.empty() ? l : riga, 42) + CelleValori(marche, da, a, 2);
  return riga;
}

// One condition of the recovery listing: the value line and, under recovery, the level line.
void RigheCondizione(StatoTabulato& t, const std::string& etichetta, const auto& marche,
                     const auto& livelli, int ultimo, const std::string& chiusura,
                     int blankLivelli) {
  bool recupero = false;
  const std::string riga = RigaValori(etichetta, marche, 0, ultimo, chiusura, recupero);
  if (!riga.empty()) Riga(t, riga);
  if (recupero) Riga(t, RigaLivelli(blankLivelli, livelli, 0, ultimo));
}

// The values of one mark as runs "(a-b)" and single values "[v]", a new line once the pieces
// (2 for a run, 1 for a single value) pass the limit.
void ListaIntervalli(StatoTabulato& t, const auto& marche, int da, int a, int limite,
                     std::uint8_t marca) {
  // With marks on 3, 4, 5 and 9 the line reads "  (3-5)[9]" and counts 2 + 1 = 3 pieces. If no
  // value has the mark, nothing is printed, not even an empty line.
  std::string riga = "  ";
  int pezzi = 0;
  for (int v = da; v <= a; ++v) {
    if (marche[static_cast<size_t>(v)] != marca) continue;
    int b = v;
    while (b < a && marche[static_cast<size_t>(b + 1)] == marca) ++b;
    if (b == v) {
      riga += "[" + std::to_string(v) + "]";
      pezzi += 1;
    } else {
      riga += "(" + std::to_string(v) + "-" + std::to_string(b) + ")";
      pezzi += 2;
    }
    // Jumps to the end of the run; the loop's own step then moves on to the first value after it.
    v = b;
    // The test follows the piece just added, so a line may pass the limit: with 13, a line of runs
    // only is closed after the seventh, at 14.
    if (pezzi > limite) {
      Riga(t, riga);
      riga = "  ";
      pezzi = 0;
    }
  }
  if (pezzi > 0) Riga(t, riga);
}

// A range-list condition: separator, head, allowed runs, recovery head with its level, runs.
void BloccoIntervalli(const Stato& s, StatoTabulato& t, const std::array<std::string, 201>& e,
                      int n, const auto& marche, int da, int a, int limite) {
  if (s.condizioni.CondizioneAttiva[static_cast<size_t>(n)] != 1) return;
  StampaLineaSeparatrice(t);
  Riga(t, "  " + e[static_cast<size_t>(n)]);
  ListaIntervalli(t, marche, da, a, limite, 1);
  // This head appears even when no value is marked for recovery; the list below it is then empty.
  Riga(t, "  " + e[static_cast<size_t>(n)] + ", recupero livello =" +
              SiglaLivello(s.condizioni.LivelloCondizione[static_cast<size_t>(n)]));
  ListaIntervalli(t, marche, da, a, limite, 2);
}

}  // namespace

void ImpostaCarattere(StatoTabulato& t, int indice) {
  static constexpr std::uint8_t dim[] = {9, 12, 14};
  static constexpr std::int32_t alt[] = {3, 4, 5}, blocco[] = {35, 25, 20};
  // An index outside 0..2 leaves all three settings as they were. They change together because a
  // larger font needs higher lines and leaves room for fewer columns.
  if (indice < 0 || indice > 2) return;
  t.DimensioneCarattere = dim[indice];
  t.AltezzaRiga = alt[indice];
  t.ColonneBlocco = blocco[indice];
}

int LeggiCarattere(Stato& s) {
  LettoreTesto f;
  // A file that cannot be opened, holds no number or holds one outside 0..2 gives index 1, the 12
  // point font, so the result can go straight to ImpostaCarattere.
  if (!ApriFileDati(s, f, kFileCarattere, 1 << 20, Riscrittura::Si)) return 1;
  auto v = f.LeggiIntero();
  if (!v || *v < 0 || *v > 2) return 1;
  return static_cast<int>(*v);
}

bool SalvaCarattere(Stato& s, const StatoTabulato& t) {
  // The close saves it: a file the opening could not read keeps what it holds.
  if (!SalvabileSopra(s, kFileCarattere)) return true;
  // The reverse of ImpostaCarattere: 9 points give 0, 14 give 2 and any other size 1. The size is
  // therefore what identifies the setting, and two settings could not share one.
  const int v = t.DimensioneCarattere == 9 ? 0 : t.DimensioneCarattere == 14 ? 2 : 1;
  ScrittoreTesto w;
  w.Numero(v);
  int numero = 0;
  if (w.Salva(s.dati.Strato(), s.dati.Percorso(kFileCarattere), nullptr, &numero)) return true;
  // False is returned only after the user has been told of the write error. A save skipped because
  // the file must be kept counts as success.
  AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return false;
}

std::string TestoNumeroTab(std::int64_t v) { return TestoNumeroSenzaCoda(v); }

std::string TestoNumeroTab(float v) {
  char b[32];
  // Seven significant digits without trailing zeros; from ten million on the format changes to an
  // exponent, 12345678 becoming "1.234568E+07".
  std::snprintf(b, sizeof b, "%.7G", static_cast<double>(v));
  std::string r = b;
  // No leading zero before the decimal point: 0.5 is " .5".
  if (r.rfind("0.", 0) == 0) r.erase(0, 1);
  if (r.rfind("-0.", 0) == 0) r.erase(1, 1);
  // A value from 0 up gets a blank where a negative one has its minus: 0.25 gives " .25" and -0.5
  // gives "-.5".
  return v >= 0 ? " " + r : r;
}

void StampaRigaProspetto(StatoTabulato& t) {
  if (!t.DocumentoStampa) return;
  RegistratorePagine& d = *t.DocumentoStampa;
  // Besides the plain limit of 275 mm, a caller can ask for room for several lines. With 12 lines
  // of 4 mm the page changes once the position is past 227, since 227 + 48 = 275 still passes.
  if (t.PosizioneY + t.RigheDaTenere * t.AltezzaRiga > 275 || t.PosizioneY > 275) {
    t.PosizioneY = 0;
    d.NewPage();
    ++t.NumeroFoglio;
    if (t.MostraFoglio) t.MostraFoglio(t.NumeroFoglio);
    // Scale, font and colours are set again for the new page. This also puts DimensioneCarattere
    // back if a caller had chosen another size on the recorder.
    PreparaPagina(t);
  }
  // The step comes before the drawing, so PosizioneY is the height of the last line drawn. A
  // caller that wants a line at a given height must set the position one line higher.
  t.PosizioneY += t.AltezzaRiga;
  // Removes the blank, the bar and the first character of the first cell. No digit is lost,
  // because numbers up to 90 use two of the three characters of a cell.
  if (t.DimensioneCarattere == 9 && t.ModoElencoColonne == 1)
    t.TestoRiga = DopoCaratteri(t.TestoRiga, 3);
  struct Modo {
    bool grassetto;
    std::uint32_t colore;
    std::int32_t x;
    std::int32_t formato;
  };
  // Indexed by StileRiga: 0 plain, 1 bold, 2 bold and centred, 3 plain at 6 mm, 4 plain at 148 mm,
  // 5 bold in colour 255, 6 plain in colour 255. A new style needs its row here and a wider range
  // check below.
  static constexpr Modo modi[] = {
      {false, kNero, 1, kTestoNonTagliato},   {true, kNero, 1, kTestoNonTagliato},
      {true, kNero, 1, kTestoCentrato},       {false, kNero, 6, kTestoNonTagliato},
      {false, kNero, 148, kTestoNonTagliato}, {true, 255, 1, kTestoNonTagliato},
      {false, 255, 1, kTestoNonTagliato}};
  // An unknown style draws nothing, but the position has already moved and a blank line remains.
  if (t.StileRiga < 0 || t.StileRiga > 6) return;
  const Modo& m = modi[t.StileRiga];
  d.FontBold(m.grassetto);
  d.DrawText(m.x, t.PosizioneY, 210, 297, t.TestoRiga, m.formato, m.colore);
}

void StampaLineaSeparatrice(StatoTabulato& t) {
  // The larger the font, the fewer the dashes.
  switch (t.DimensioneCarattere) {
    case 14:
      t.TestoRiga = " " + Ripeti('-', 73);
      break;
    case 12:
      t.TestoRiga = " " + Ripeti('-', 82);
      break;
    case 9:
      t.TestoRiga = " " + Ripeti('-', 117);
      break;
    default:
      break;
  }
  StampaRigaProspetto(t);
}

void StampaElencoColonne(Stato& s, StatoTabulato& t) { Elenco(s, t, false); }
void StampaElencoColonneProspetto(Stato& s, StatoTabulato& t) { Elenco(s, t, true); }

void StampaTabulato(Stato& s, StatoTabulato& t, ModoTabulato m) {
  // A reference, so each assignment below changes the state that Elenco and StampaBlocco read. The
  // earlier value is put back at the end, also after a prospectus, which changes the code on its
  // own when it includes the listing.
  std::int32_t& codice = s.stampa.CodiceRisposta;
  const std::int32_t prima = codice;
  switch (m) {
    case ModoTabulato::ElencoTrenta:
      codice = 98;
      StampaElencoColonneProspetto(s, t);
      break;
    case ModoTabulato::ElencoMemoria:
      codice = 99;
      StampaElencoColonne(s, t);
      break;
    case ModoTabulato::Prospetto:
      StampaProspetto(s, t);
      break;
  }
  codice = prima;
}

namespace {

// The pattern rows 1..11 as letters, one per cell value; a value beyond the letters writes nothing.
template <typename Schemi>
void ComponiSchemi(const Schemi& schemi, std::string_view lettere, StatoTabulato& t) {
  // The cell value is the position of its letter: with "DP-" the cells 0, 1, 1, 0, 2, 2 give
  // "DPPD--". A skipped value makes the text shorter rather than leaving a gap.
  for (int p = 1; p <= 11; ++p) {
    t.TestiSchemi[p].clear();
    for (int i = 1; i <= 6; ++i)
      if (schemi[p][i] < lettere.size()) t.TestiSchemi[p] += lettere[schemi[p][i]];
  }
}

}  // namespace

void ComponiSchemiPariDispari(const Stato& s, StatoTabulato& t) {
  t.TestiSchemi.fill("");
  ComponiSchemi(s.condizioni.SchemiPariDispari, "DP-", t);
}

void ComponiSchemiSequele(const Stato& s, StatoTabulato& t) {
  // Writes the same rows of TestiSchemi as the odd/even patterns, so only the patterns composed
  // last can be read there.
  ComponiSchemi(s.condizioni.SchemiSequele, "DP*-", t);
}

std::string FattoreRiduzioneProspetto(float r) {
  std::string n = TestoNumeroTab(r);
  if (!n.empty() && n[0] == ' ') n.erase(0, 1);
  // Seven characters are kept and the decimals are cut, not rounded: 12.3456 becomes "12,34" and
  // two blanks. A number without a point gets blanks after the comma. From 10000 up the text is
  // returned as it is, with its point.
  n = InCaratteri(n, 7);
  if (r >= 10000) return n;
  // The number of digits before the decimal point, taken from the size of r.
  const size_t k = r < 10 ? 1 : r < 100 ? 2 : r < 1000 ? 3 : 4;
  std::string dec = "  ";
  if (size_t p = n.find('.'); p != std::string::npos) dec = InCaratteri(n.substr(p + 1), 2);
  return InCaratteri(n.substr(0, k) + "," + dec, 7);
}

std::string TestoCostoQuota(std::int64_t quota) {
  // The sign is split off first and put back by hand, with a blank for amounts from 0 up that is
  // trimmed at the end.
  std::string n = TestoValutaSemplice(quota < 0 ? -quota : quota);
  if (quota >= 0)
    n = " " + n;
  else
    n = "-" + n;
  std::string r;
  bool punto = false;
  int dopo = 0;
  for (char c : n) {
    if (c == '.') {
      r += ',';
      punto = true;
      continue;
    }
    r += c;
    // Stops after two decimals without rounding, then the missing ones are filled in: a text
    // "3.3333" gives "3,33", "12.5" gives "12,50" and "7" gives "7,00".
    if (punto && ++dopo == 2) break;
  }
  if (!punto)
    r += ",00";
  else if (dopo == 1)
    r += "0";
  const size_t a = r.find_first_not_of(' ');
  return a == std::string::npos ? "" : r.substr(a);
}

std::array<std::string, 201> EtichetteCondizioniProspetto(const Stato& s, StatoTabulato& t) {
  std::array<std::string, 201> e;
  for (const DescrittoreCondizione& d : CatalogoCondizioni())
    e[static_cast<size_t>(d.Numero)] = d.EtichettaProspetto;
  // The patterns print their pattern.
  ComponiSchemiSequele(s, t);
  for (const int n : CondizioniDellaFamiglia(FamigliaCondizione::Sequela))
    e[static_cast<size_t>(n)] = t.TestiSchemi[static_cast<size_t>(Condizione(n).RigaSchema)];
  // This call overwrites the texts of the sequences, so their labels must have been copied by now.
  // Swapping or merging the two steps would give one family the patterns of the other.
  ComponiSchemiPariDispari(s, t);
  for (const int n : CondizioniDellaFamiglia(FamigliaCondizione::PariDispari))
    e[static_cast<size_t>(n)] = t.TestiSchemi[static_cast<size_t>(Condizione(n).RigaSchema)];
  // Exactly 20 characters for each label, on which the column positions of the value lines rest.
  // Condition numbers missing from the catalogue get 20 blanks.
  for (std::string& x : e) x = InCaratteri(x, 20);
  return e;
}

void StampaNumeriInGiocoProspetto(const Stato& s, StatoTabulato& t) {
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  StampaLineaSeparatrice(t);
  Riga(t, "      <<--  Numeri in gioco  -->>", 1);
  const std::array<std::uint8_t, 91> pronostico = DaStampare(s, t.sistema).pronostico;
  std::string riga = "    ";
  for (int n = 1; n <= numeri; ++n) {
    riga += pronostico[static_cast<size_t>(n)] < 1
                ? " --"
                : InCaratteri(TestoNumeroTab(std::int64_t{n}), 3);
    // A line closes at each tenth number and at the last one: 45 numbers give four lines of ten
    // and one of five. With no numbers only the title is printed.
    if (n % 10 == 0 || n == numeri) {
      Riga(t, riga);
      riga = "    ";
    }
  }
  if (s.pronostico.NumeroFisse <= 0) return;
  Riga(t, "");
  Riga(t, "     <<--  Fisse  -->>", 1);
  riga = "    Fisse: ";
  for (int n = 1; n <= numeri; ++n)
    if (pronostico[static_cast<size_t>(n)] == 2) riga += TestoNumeroTab(std::int64_t{n});
  Riga(t, riga);
}

void StampaCondizioniProspetto(const Stato& s, StatoTabulato& t,
                               const std::array<std::string, 201>& etichette) {
  const auto& c = s.condizioni;
  StampaLineaSeparatrice(t);
  Riga(t, "                    <<-- Condizioni -->>   <<- Recupero condizioni-->>", 1);
  // The counts of ValoriCondizione, the odd/even patterns last under their own title.
  const auto conta = [&](const DescrittoreCondizione& d, const char* separatore) {
    RigheCondizione(t, etichette[static_cast<size_t>(d.Numero)],
                    c.ValoriCondizione[static_cast<size_t>(d.RigaMarche)],
                    c.LivelliRecupero[static_cast<size_t>(d.RigaLivelli)], d.ValoreMax, separatore,
                    43);
  };
  // Follows the catalogue's order and takes only the conditions marked in ValoriCondizione. Those
  // with tables of their own are printed here below or by StampaRigheValoriProspetto.
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (d.Marche != TabellaMarche::ValoriCondizione ||
        d.Famiglia == FamigliaCondizione::PariDispari ||
        c.CondizioneAttiva[static_cast<size_t>(d.Numero)] != 1)
      continue;
    conta(d, "   |");
  }
  if (c.CondizioneAttiva[kCondizioneDecinePiuUnita] == 1) {
    StampaLineaSeparatrice(t);
    RigheCondizione(t, etichette[kCondizioneDecinePiuUnita], c.ValoriDecinePiuUnita,
                    c.LivelliDecinePiuUnita, Condizione(kCondizioneDecinePiuUnita).ValoreMax, "|",
                    46);
  }
  bool titolo = false;
  for (const int k : CondizioniDellaFamiglia(FamigliaCondizione::PariDispari)) {
    if (c.CondizioneAttiva[static_cast<size_t>(k)] != 1) continue;
    // The title waits for the first active pattern, so without one neither it nor its separator
    // appears.
    if (!titolo) {
      StampaLineaSeparatrice(t);
      Riga(t, "Pari Dispari", 2);
      titolo = true;
    }
    conta(Condizione(k), " |");
  }
}

namespace {

// The separator that opens or closes a block, kept together with the lines that follow it.
void SeparatoreTenuto(StatoTabulato& t, std::int32_t righe) {
  t.RigheDaTenere = righe;
  StampaLineaSeparatrice(t);
  // Back to 0 at once; otherwise each later line would ask for the same room and the pages would
  // break early.
  t.RigheDaTenere = 0;
}

// A table cell of a bound: its text padded to the width, or dots when unset; the last cell
// closes the row with the level when it is set.
std::string CellaLimite(const std::string& testo, size_t larghezza, bool ultima,
                        const std::string& sigla) {
  const std::string cella = AllungaA(testo, larghezza);
  // Both forms of a cell have the same width. For a last cell of 4 that is 4 dots and "   |", 8
  // characters, or 4 characters, "-", a level of two and "|", again 8. Text longer than the width
  // is not cut and shifts the rest of the row.
  if (testo.empty()) return Ripeti('.', static_cast<int>(larghezza)) + (ultima ? "   |" : " ");
  return ultima ? cella + "-" + sigla + "|" : cella + " ";
}

}  // namespace

void StampaRitardiAmbataEAmbiProspetto(const Stato& s, StatoTabulato& t,
                                       const std::array<std::string, 201>& e) {
  const auto& c = s.condizioni;
  const DescrittoreCondizione& ambata = Condizione(kCondizioneRitardoAmbata);
  if (c.CondizioneAttiva[kCondizioneRitardoAmbata] == 1) {
    const std::string& etichetta = e[kCondizioneRitardoAmbata];
    StampaLineaSeparatrice(t);
    Riga(t, "  " + etichetta);
    ListaIntervalli(t, c.ValoriRitardoAmbata, ambata.ValoreMin, ambata.ValoreMax, 13, 1);
    Riga(t, "  " + etichetta + ", recupero livello =" +
                SiglaLivello(c.LivelloCondizione[kCondizioneRitardoAmbata]));
    ListaIntervalli(t, c.ValoriRitardoAmbata, ambata.ValoreMin, ambata.ValoreMax, 13, 2);
  }
  if (c.CondizioneAttiva[kCondizioneRitardoAmbi] != 1) return;
  SeparatoreTenuto(t, 12);
  Riga(t, "<<--  Ritardo Ambi  -->>", 2);
  Riga(t, Ripeti(' ', 22) + "| " + "Min  Max  Min  Max  Min  Max  Min  Max  L |");
  static constexpr const char* kCoppie[] = {"1 2", "1 3", "1 4", "1 5", "1 6", "2 3", "2 4", "2 5",
                                            "2 6", "3 4", "3 5", "3 6", "4 5", "4 6", "5 6"};
  // Row 0 is the total; rows 1..15 are the pairs that six positions can form, in the order of
  // kCoppie. The eight limits are four pairs of minimum and maximum, and a limit of 0 counts as
  // unset and prints dots.
  for (size_t r = 0; r <= 15; ++r) {
    std::string riga = r == 0 ? "  Ritardo Totale Ambi | "
                              : "  Ritardo Ambo N° " + std::string(kCoppie[r - 1]) + " | ";
    for (size_t k = 1; k <= 8; ++k) {
      const std::int32_t v = c.LimitiRitardiAmbi[r][k];
      riga += CellaLimite(v > 0 ? std::to_string(v) : std::string(), 4, k == 8,
                          SiglaLivello(c.LivelliRitardiAmbi[r]));
    }
    Riga(t, riga);
  }
  SeparatoreTenuto(t, 16);
}

void StampaRitardiVariProspetto(const Stato& s, StatoTabulato& t) {
  const auto& c = s.condizioni;
  if (c.CondizioneAttiva[kCondizioneRitardiVari] != 1) return;
  SeparatoreTenuto(t, 12);
  Riga(t, "<<--  Ritardi Vari  -->>", 2);
  Riga(t, "                      | " +
              std::string(" Min   Max   Min   Max   Min   Max   Min   Max  L |"));
  static constexpr const char* kRighe[] = {"  Ritaro Usciti       | ", "  Ritardo Frequenza   | ",
                                           "  Ritardo             | ", "  Ritardo Max         | ",
                                           "  Ritardo Ciclo       | ", "  Ritardo %Usciti     | "};
  for (size_t r = 0; r <= 5; ++r) {
    std::string riga = kRighe[r];
    for (size_t k = 1; k <= 8; ++k) {
      // These limits are currency values and may carry decimals, so they get cells of 5 characters
      // where the pairs have 4. Again only values above 0 are shown.
      const Valuta v = c.RitVariLimiti[r][k];
      riga += CellaLimite(v > 0 ? TestoValutaSemplice(v) : std::string(), 5, k == 8,
                          SiglaLivello(c.RitVariLivelli[r]));
    }
    Riga(t, riga);
  }
  SeparatoreTenuto(t, 16);
}

void StampaSommaPicchettoProspetto(const Stato& s, StatoTabulato& t) {
  const auto& c = s.condizioni;
  if (c.CondizioneAttiva[kCondizioneSommaPicchetto] != 1) return;
  SeparatoreTenuto(t, 12);
  Riga(t, "<<--  Somma Picchetto  -->>", 2);
  Riga(t, "");
  const size_t larghezza = t.DimensioneCarattere == 14 ? 64 : t.DimensioneCarattere == 9 ? 107 : 78;
  std::string h;
  // The boards are set side by side. h gathers their headings and l[0] to l[6] their lines, and
  // svuota prints and clears the whole strip, because a printed line cannot be extended later.
  std::array<std::string, 7> l;
  const auto svuota = [&] {
    Riga(t, "  |" + h);
    for (size_t i = 0; i < l.size(); ++i) Riga(t, std::to_string(i) + " |" + l[i]);
    h.clear();
    for (auto& x : l) x.clear();
  };
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const int righe = std::clamp(c.RighePicchettoSomma, 0, 50);
  for (int r = 1; r <= righe; ++r) {
    const auto ri = static_cast<size_t>(r);
    std::string etichetta = std::to_string(r) + (c.PicchettoDellaRiga[ri] != 0 ? "Picch" : "Somma");
    std::array<std::string, 7> numeriRiga;
    int k = 0;
    for (int n = 1; n <= numeri; ++n) {
      if (c.MarchePicchettoSomma[ri][static_cast<size_t>(n)] == 0) continue;
      numeriRiga[static_cast<size_t>(k % 6 + 1)] += (n < 10 ? "." : "") + std::to_string(n) + " ";
      ++k;
    }
    const size_t w = numeriRiga[1].empty() ? 0 : Caratteri(numeriRiga[1]) + 1;
    std::array<std::string, 7> pezzi;
    pezzi[0] = Ripeti(' ', static_cast<int>(w));
    for (size_t i = 1; i <= 6; ++i) pezzi[i] = AllungaA(numeriRiga[i], w);
    etichetta = AllungaA(etichetta, w);
    for (size_t d = 1; d <= 5; ++d)
      for (size_t b = 1; b <= 4; ++b) {
        const std::int32_t v = c.IntervalliPicchettoSomma[ri][d][b];
        // The limits are stored in hundredths, so 250 prints as 2.5. Anything below 100, that is
        // below 1, is treated as unset.
        pezzi[d] += CellaLimite(
            v > 99 ? TestoValutaSemplice(Valuta{v} * kUnitaValuta / 100) : std::string(), 4, b == 4,
            SiglaLivello(c.LivelliPicchettoSomma[ri][d]));
      }
    pezzi[6] += Ripeti(' ', 22) + "|";
    // Tested before the board is added, so a board is never split; the strip gathered so far is
    // printed and this board opens the next.
    if (Caratteri(l[1] + pezzi[1]) > larghezza) {
      svuota();
      SeparatoreTenuto(t, 12);
    }
    h += etichetta + "Min  Max  Min  Max  L |";
    for (size_t i = 0; i < l.size(); ++i) l[i] += pezzi[i];
  }
  // Prints the last strip, which no further board has pushed out.
  if (!l[1].empty()) {
    svuota();
    SeparatoreTenuto(t, 16);
  }
}

namespace {

void SezioneLink(StatoTabulato& t, const std::array<std::string, 201>& e, bool punti,
                 const auto& attivo, const auto& membri, const auto& limiti) {
  StampaLineaSeparatrice(t);
  Riga(t, punti ? "        <<-- Punti tra Condizione -->>" : "           <<-- Link Condizione -->>",
       1);
  const std::string barra = "    |" + Ripeti('-', 37) + "|";
  for (size_t k = 1; k <= 15; ++k) {
    if (attivo[k] != 1) continue;
    Riga(t, " ");
    Riga(t, (punti ? "              Quadro --> N° =" : "               Link --> N° =") +
                TestoNumeroTab(std::int64_t{static_cast<std::int64_t>(k)}));
    std::string riga;
    for (int c = kMembriLinkProspetto.Da; c <= kMembriLinkProspetto.A; ++c) {
      if (membri[k][static_cast<size_t>(c)] <= 0) continue;
      // The member labels are printed two to a line. The first waits in riga for the second, and
      // with an odd number of members the last is printed alone after the loop.
      if (riga.empty()) {
        riga = "  " + e[static_cast<size_t>(c)];
      } else {
        Riga(t, riga + "    " + e[static_cast<size_t>(c)]);
        riga.clear();
      }
    }
    if (!riga.empty()) Riga(t, riga);
    Riga(t, "             Min.=" + TestoNumeroTab(std::int64_t{limiti[0][k]}) + "   Max." +
                TestoNumeroTab(std::int64_t{limiti[1][k]}));
    Riga(t, barra);
  }
}

}  // namespace

void StampaLinkProspetto(const Stato& s, StatoTabulato& t, const std::array<std::string, 201>& e) {
  const auto& c = s.condizioni;
  if (t.OpzioniStampa[5] != 1) return;
  const std::string barra = "    |" + Ripeti('-', 37) + "|";
  // The first entry decides for the whole section: if it is off, nothing is printed even when a
  // later one is on.
  if (c.LinkAttivo[1] != 0) {
    SezioneLink(t, e, false, c.LinkAttivo, c.MembriLink, c.LimitiLink);
    Riga(t, "  ERRORI AMMESSI TRA TUTTE LE Link --> Da=" +
                TestoNumeroTab(std::int64_t{c.ErroriLinkMin}) +
                " A=" + TestoNumeroTab(std::int64_t{c.ErroriLinkMax}));
    Riga(t, "  Link SBAGLIATI --> Da=" + TestoNumeroTab(std::int64_t{c.LinkSbagliatiMin}) +
                " A=" + TestoNumeroTab(std::int64_t{c.LinkSbagliatiMax}));
    Riga(t, barra);
  }
  if (c.LinkPuntiAttivo[1] != 0) {
    SezioneLink(t, e, true, c.LinkPuntiAttivo, c.MembriLinkPunti, c.LimitiLinkPunti);
    Riga(t, "  Link SBAGLIATI --> Da=" + TestoNumeroTab(std::int64_t{c.QuadriSbagliatiMin}) +
                " A=" + TestoNumeroTab(std::int64_t{c.QuadriSbagliatiMax}));
    Riga(t, barra);
  }
}

void StampaColonneFiltroProspetto(const Stato& s, StatoTabulato& t) {
  const auto& c = s.condizioni;
  if (c.CondizioneAttiva[kCondizioneColonneFiltro] != 1 || t.OpzioniStampa[2] != 1) return;
  SeparatoreTenuto(t, 12);
  Riga(t, "<<--  Colonne filtro AND  -->>", 2);
  Riga(t, "");
  const size_t larghezza = t.DimensioneCarattere == 14 ? 64 : t.DimensioneCarattere == 9 ? 107 : 78;
  std::array<std::string, 10> blocco;
  const auto stampaBlocco = [&] {
    Riga(t, "  |" + blocco[9]);
    for (size_t i = 0; i <= 6; ++i) Riga(t, std::to_string(i) + " |" + blocco[i]);
    for (auto& x : blocco) x.clear();
  };
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  // The tables are sized together; a shorter one ends the listing rather than read past it.
  const auto colonne = static_cast<std::int64_t>(std::min(
      {c.NumeriColonneFiltro.size(), c.LivelliPuntiFiltro.size(), c.LivelliConsecutiviFiltro.size(),
       c.ValoriColonneFiltro[0].size(), c.ValoriColonneFiltro[1].size()}));
  // Entry 0 is unused, so the last index is the size less 1. With an empty table that is -1 and
  // the loop does not run.
  const std::int64_t ultima = std::min<std::int64_t>(c.NumeroColonneFiltro, colonne - 1);
  for (std::int64_t f = 1; f <= ultima; ++f) {
    const auto fi = static_cast<size_t>(f);
    std::array<std::string, 10> cella;
    cella[9] = std::to_string(f);
    int riga = 0;
    for (int n = 1; n <= numeri; ++n) {
      if (c.NumeriColonneFiltro[fi][static_cast<size_t>(n)] == 0) continue;
      if (++riga == 7) riga = 1;
      cella[static_cast<size_t>(riga)] += (n < 10 ? "." : "") + std::to_string(n) + " ";
    }
    size_t w = 0;
    for (size_t i = 1; i <= 6; ++i)
      if (Caratteri(cella[i]) > w) w = Caratteri(cella[i]) + 1;
    for (size_t i = 0; i <= 6; ++i) cella[i] = AllungaA(cella[i], w);
    cella[9] = AllungaA(cella[9], w);
    for (size_t v = 0; v <= 6; ++v) {
      const std::string cifra = std::to_string(v);
      // Each form has 4 characters, given a level of two: "3..." for an allowed 3, ".3" and its
      // level for recovery, "...." for no mark. Points and consecutives with their closing
      // characters make 10, the width of "pr   cr  |".
      const auto marca = [&](std::uint8_t m, size_t tipo, const char* fine) {
        if (m == 1) return cifra + "..." + fine;
        if (m == 2) return "." + cifra + SiglaLivello(c.ValoriColonneFiltro[tipo][fi][v]) + fine;
        return std::string("....") + fine;
      };
      cella[v] += marca(c.LivelliPuntiFiltro[fi][v], 0, " ");
      cella[v] += marca(c.LivelliConsecutiviFiltro[fi][v], 1, "|");
    }
    if (Caratteri(blocco[1] + cella[1]) > larghezza) {
      stampaBlocco();
      SeparatoreTenuto(t, 12);
    }
    cella[9] += "pr   cr  |";
    for (size_t i = 0; i < blocco.size(); ++i) blocco[i] += cella[i];
  }
  if (!blocco[1].empty()) {
    stampaBlocco();
    SeparatoreTenuto(t, 16);
  }
  for (size_t v = 0; v <= 6; ++v) {
    const std::string cifra = std::to_string(v);
    // A maximum of PuntiUgualiSenzaLimite means that no limit is set, so the value gets no line.
    if (c.PuntiUgualiMax[v] > 0 && c.PuntiUgualiMax[v] < PuntiUgualiSenzaLimite)
      Riga(t, "Somma Punti Uguali       " + cifra +
                  " | Min:" + TestoNumeroTab(std::int64_t{c.PuntiUgualiMin[v]}) + " Max " +
                  TestoNumeroTab(std::int64_t{c.PuntiUgualiMax[v]}) + " Colonne Filtro");
    if (c.PuntiUgualiMax2[v] < PuntiUgualiSenzaLimite)
      Riga(t, "Somma Consecutivi Uguali " + cifra +
                  " | Min:" + TestoNumeroTab(std::int64_t{c.PuntiUgualiMin2[v]}) + " Max " +
                  TestoNumeroTab(std::int64_t{c.PuntiUgualiMax2[v]}) + " Colonne Filtro");
  }
}

void StampaQuadriAndOr(const Stato& s, StatoTabulato& t) {
  const auto& c = s.condizioni;
  // Gathered first, so that without an active box not even the heading is printed.
  std::vector<size_t> quadri;
  for (size_t b = 1; b <= 20; ++b)
    if (c.QuadroAndOrAttivo[b] == 1) quadri.push_back(b);
  if (quadri.empty()) return;
  StampaLineaSeparatrice(t);
  Riga(t, "<<--  Colonne Filtro OR  AND -->>", 2);
  const size_t larghezza = t.DimensioneCarattere == 14 ? 64 : t.DimensioneCarattere == 9 ? 107 : 78;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const auto n = [](std::int64_t v) { return TestoNumeroTab(v); };
  std::array<std::string, 10> blocco;
  const auto stampaBlocco = [&] {
    Riga(t, "  |" + blocco[9]);
    for (size_t i = 0; i <= 6; ++i) Riga(t, std::to_string(i) + " |" + blocco[i]);
    for (auto& x : blocco) x.clear();
    SeparatoreTenuto(t, 12);
  };
  for (size_t b : quadri) {
    const std::string logica = c.QuadroAndOrTipo[b] == 1 ? "AND" : "OR";
    StampaLineaSeparatrice(t);
    for (auto& x : blocco) x.clear();
    // Both heading lines of a box ask for this room, so they are not left at the foot of a page
    // without their columns.
    t.RigheDaTenere = 12;
    // Box 1 is A and box 20 is T.
    Riga(t, std::string("(Quadro ") + static_cast<char>('A' + b - 1) +
                ") (N°Col =" + n(c.ColonneQuadroAndOr[b]) + ") (Logica Quadro=" + logica + ")");
    Riga(t, " (Col Indov. Min=" + n(c.QuadroAndOrColonneMin[b]) + " Max=" +
                n(c.QuadroAndOrColonneMax[b]) + ") (Punti Tra Min=" + n(c.QuadroAndOrPuntiMin[b]) +
                " Max=" + n(c.QuadroAndOrPuntiMax[b]) + ")");
    t.RigheDaTenere = 0;
    // The tables of a box are sized together; a shorter one ends its listing.
    const auto& membri = c.NumeriQuadro[b];
    const auto& valori = c.ValoriQuadriAndOr[b];
    const std::int64_t ultima = std::min<std::int64_t>(
        c.ColonneQuadroAndOr[b],
        static_cast<std::int64_t>(std::min(membri.size(), valori.size())) - 1);
    int riga = 0;
    for (std::int64_t k = 1; k <= ultima; ++k) {
      const auto ki = static_cast<size_t>(k);
      std::array<std::string, 10> cella;
      size_t conta = 0;
      for (int x = 1; x <= numeri; ++x) {
        if (membri[ki][static_cast<size_t>(x)] == 0) continue;
        ++conta;
        riga = riga % 6 + 1;
        cella[static_cast<size_t>(riga)] += (x <= 9 ? "." : "") + std::to_string(x) + " ";
      }
      cella[9] = std::to_string(k);
      // No line receives more than (conta + 5) / 6 numbers of 3 characters, whichever line the
      // column starts on. Nine numbers give 2 per line and a width of 6; up to six numbers need 3,
      // and 4 leaves a blank.
      const size_t w = conta <= 6 ? 4 : 3 * ((conta + 5) / 6);
      for (size_t r : {0, 1, 2, 3, 4, 5, 6, 9}) cella[r] = AllungaA(cella[r], w);
      for (size_t r = 0; r <= 6; ++r)
        cella[r] += valori[ki][r] != 0 ? n(static_cast<std::int64_t>(r)) + "|" : "  |";
      if (Caratteri(blocco[1] + cella[1]) > larghezza) stampaBlocco();
      cella[9] += "  |";
      for (size_t r = 0; r < blocco.size(); ++r) blocco[r] += cella[r];
    }
    if (!blocco[1].empty()) stampaBlocco();
  }
  std::int64_t and_ = 0, or_ = 0;
  for (size_t b : quadri) (c.QuadroAndOrTipo[b] == 1 ? and_ : or_) += 1;
  Riga(t, "  Quadri In AND Inseriti =" + n(and_));
  if (or_ < 1) return;
  StampaLineaSeparatrice(t);
  Riga(t, "  Quadri In OR Inseriti =" + n(or_));
  std::string indovinare = "  Quadri In OR da Indovinare = ";
  // Each marked count is listed, so several may appear; 0 is among them.
  for (size_t k = 0; k <= 20; ++k)
    if (c.QuadriOrDaIndovinare[k] == 1) indovinare += n(static_cast<std::int64_t>(k));
  Riga(t, indovinare);
}

void StampaLivelliProspetto(const Stato& s, StatoTabulato& t) {
  const auto& c = s.condizioni;
  if (t.OpzioniStampa[1] != 1 && t.OpzioniStampa[2] != 1 && t.OpzioniStampa[3] != 1) return;
  std::array<std::int64_t, 41> usi{};
  const auto usa = [&usi](std::int64_t l) {
    // Level 0 means none and is not counted; the upper bound keeps l inside the 41 counters.
    if (l > 0 && l <= 40) ++usi[static_cast<size_t>(l)];
  };
  const auto attiva = [&c](int n) { return c.CondizioneAttiva[static_cast<size_t>(n)] == 1; };
  for (int k = kLivelliRecuperoContati.Da; k <= kLivelliRecuperoContati.A; ++k)
    if (attiva(k))
      for (size_t v = 0; v <= 6; ++v) usa(c.LivelliRecupero[static_cast<size_t>(k)][v]);
  for (int k = kLivelloCondizioneProspetto.Da; k <= kLivelloCondizioneProspetto.A; ++k)
    if (attiva(k)) usa(c.LivelloCondizione[static_cast<size_t>(k)]);
  // The levels per value, but for the decades plus units.
  for (const DescrittoreCondizione& d : CatalogoCondizioni())
    if ((d.Livelli == TabellaLivelli::LivelliCifrePosizione ||
         d.Livelli == TabellaLivelli::LivelliPresenzaCifra ||
         d.Livelli == TabellaLivelli::LivelliNumeroCifre) &&
        attiva(d.Numero))
      for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) usa(LivelloValore(c, d.Numero, v));
  for (size_t tipo = 0; tipo < 2; ++tipo) {
    const auto& livelli = c.ValoriColonneFiltro[tipo];
    const std::int64_t ultima = std::min<std::int64_t>(
        c.NumeroColonneFiltro, static_cast<std::int64_t>(livelli.size()) - 1);
    for (std::int64_t f = 1; f <= ultima; ++f)
      for (std::uint8_t l : livelli[static_cast<size_t>(f)]) usa(l);
  }
  bool usato = false;
  for (size_t l = 1; l <= 40; ++l) usato = usato || usi[l] > 0;
  // With no level in use the mixed groups are left out as well, whatever they hold.
  if (!usato) return;
  StampaLineaSeparatrice(t);
  Riga(t, "          <<--  Impostazioni Livelli  -->>");
  Riga(t, "                    Min.  Max.   Ins.");
  for (size_t l = 1; l <= 40; ++l) {
    // A level that is used but has no limits is still listed, and so is one with limits that
    // nothing uses.
    if (c.LivelloMin[l] <= 0 && c.LivelloMax[l] <= 0 && usi[l] <= 0) continue;
    const std::string sigla = SiglaLivello(static_cast<int>(l));
    Riga(t, Ripeti(' ', 12) + "Liv. " + sigla + " " +
                TestoNumeroTab(std::int64_t{c.LivelloMin[l]}) + "    " +
                TestoNumeroTab(std::int64_t{c.LivelloMax[l]}) + "     " + TestoNumeroTab(usi[l]));
  }
  StampaLineaSeparatrice(t);
  Riga(t, "          <<--    Livelli Mescolati   -->>");
  Riga(t, "     Livelli        Min.  Max");
  for (size_t g = 1; g <= 40; ++g) {
    std::string riga =
        "(" +
        (g < 10 ? TestoNumeroTab(std::int64_t{static_cast<std::int64_t>(g)}) : std::to_string(g)) +
        ") ";
    for (size_t l = 1; l <= 20; ++l)
      if (c.LivelliMescolati[l][g] == 1) riga += SiglaLivello(static_cast<int>(l));
    // The group number in brackets with its blank, as in "(10) ", takes 5 characters. One level of
    // two characters brings the row to 7, so up to 6 means that the group is empty.
    if (Caratteri(riga) <= 6) continue;
    Riga(t, AllungaA(riga, 20) + TestoNumeroTab(std::int64_t{c.MescolatiMin[g]}) + "    " +
                TestoNumeroTab(std::int64_t{c.MescolatiMax[g]}));
  }
  StampaLineaSeparatrice(t);
}

void StampaRigheValoriProspetto(const Stato& s, StatoTabulato& t,
                                const std::array<std::string, 201>& e) {
  const auto& c = s.condizioni;
  const auto attiva = [&c](int n) { return c.CondizioneAttiva[static_cast<size_t>(n)] == 1; };
  using F = FamigliaCondizione;
  // Shared by the lambdas below: valori sets it for the condition it has just formatted. Each loop
  // must therefore call valori before it looks at recupero.
  bool recupero = false;
  // A condition's value line over the catalogue's values; its recovery levels follow.
  const auto valori = [&](int n) {
    const DescrittoreCondizione& d = Condizione(n);
    return RigaValori(e[static_cast<size_t>(n)], RigaMarche(c, n), d.ValoreMin, d.ValoreMax, "|",
                      recupero);
  };
  const auto livelli = [&](int n, int blank) {
    return RigaLivelli(blank, LivelliValori(c, n), 0, Condizione(n).ValoreMax);
  };
  const auto attivaTra = [&](F famiglia) {
    const std::vector<int> f = CondizioniDellaFamiglia(famiglia);
    return std::any_of(f.begin(), f.end(), attiva);
  };
  for (int n : CondizioniDellaFamiglia(F::NumeroCifre)) {
    if (!attiva(n)) continue;
    StampaLineaSeparatrice(t);
    const std::string riga = valori(n);
    if (!riga.empty()) Riga(t, riga);
    if (recupero) Riga(t, livelli(n, 46));
  }
  StampaLineaSeparatrice(t);
  for (int n : CondizioniDellaFamiglia(F::CifraPosizione)) {
    if (!attiva(n)) continue;
    const std::string riga = valori(n);
    if (riga.empty()) continue;
    Riga(t, riga);
    // This family takes a second line for each printed condition, empty when there is no recovery.
    Riga(t, recupero ? livelli(n, 44) : std::string());
  }
  // The separator is drawn only if a condition of the family is active.
  if (attivaTra(F::PresenzaCifra)) {
    StampaLineaSeparatrice(t);
    for (int n : CondizioniDellaFamiglia(F::PresenzaCifra)) {
      if (!attiva(n)) continue;
      const std::string riga = valori(n);
      if (!riga.empty()) Riga(t, riga);
      if (recupero) Riga(t, livelli(n, 43));
    }
  }
  if (attivaTra(F::Resto)) {
    StampaLineaSeparatrice(t);
    for (int n : CondizioniDellaFamiglia(F::Resto)) {
      if (!attiva(n)) continue;
      std::string riga = valori(n);
      // The remainder conditions have a single level, read at value 0, so it is added to the value
      // line instead of getting a line below.
      if (recupero) riga += "Liv=" + SiglaLivello(static_cast<int>(LivelloValore(c, n, 0)));
      if (!riga.empty()) Riga(t, riga);
    }
  }
}

namespace {

// The range blocks of a family's conditions over the values da..a, or up to the catalogue's
// field fine of each.
void BlocchiFamiglia(const Stato& s, StatoTabulato& t, const std::array<std::string, 201>& e,
                     FamigliaCondizione f, int da, int a, int limite) {
  for (int n : CondizioniDellaFamiglia(f))
    BloccoIntervalli(s, t, e, n, RigaMarche(s.condizioni, n), da, a, limite);
}
void BlocchiFamiglia(const Stato& s, StatoTabulato& t, const std::array<std::string, 201>& e,
                     FamigliaCondizione f, int da, int DescrittoreCondizione::*fine, int limite) {
  // fine names a field of the catalogue entry, so each condition of the family ends its list at
  // its own value. The overload above uses one end for the whole family.
  for (int n : CondizioniDellaFamiglia(f))
    BloccoIntervalli(s, t, e, n, RigaMarche(s.condizioni, n), da, Condizione(n).*fine, limite);
}

}  // namespace

void StampaSommeProspetto(const Stato& s, StatoTabulato& t, const std::array<std::string, 201>& e) {
  using D = DescrittoreCondizione;
  BlocchiFamiglia(s, t, e, FamigliaCondizione::Somma, 0, &D::ValoreMax, 10);
  // The digit sums print the whole row, past the last markable value.
  BlocchiFamiglia(s, t, e, FamigliaCondizione::SommaCifre, 0, &D::ValoreMax, 13);
}

void StampaIntervalliProspetto(const Stato& s, StatoTabulato& t,
                               const std::array<std::string, 201>& e) {
  using F = FamigliaCondizione;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  // The list stops at the last value that can be marked. The families below end at the numbers in
  // play instead, and only the centre of gravity among them starts from 0.
  BlocchiFamiglia(s, t, e, F::DifferenzaSomme, 0, &DescrittoreCondizione::UltimoMarcabile, 13);
  BlocchiFamiglia(s, t, e, F::Baricentro, 0, numeri, 13);
  BlocchiFamiglia(s, t, e, F::Distanza, 1, numeri, 13);
  BlocchiFamiglia(s, t, e, F::Casella, 1, numeri, 13);
  BlocchiFamiglia(s, t, e, F::DistanzaTraNumeri, 1, numeri, 13);
}

void StampaProspetto(Stato& s, StatoTabulato& t) {
  if (!t.DocumentoStampa) return;
  RegistratorePagine& d = *t.DocumentoStampa;
  auto& st = s.stampa;
  const auto& col = s.colonne;
  // A listing printed earlier may have left 1 here, and at size 9 the lines would then lose their
  // first three characters.
  t.ModoElencoColonne = 0;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const SistemaDaStampare sistema = DaStampare(s, t.sistema);
  std::int64_t inGioco = 0;
  for (int n = 1; n <= numeri; ++n) inGioco += sistema.pronostico[n] > 0;
  const std::string& descrizione = sistema.descrizione;
  // A difference of 1 gives 6 and a difference of 3 gives 4; a difference of 0 would give 7 and is
  // held at 6.
  std::int64_t garanzia = 7 - std::int64_t{sistema.differenza};
  if (garanzia > 6) garanzia = 6;
  if (descrizione == "Sistema Cruciverba") garanzia = 0;
  if (st.corsa.StampaAnnullata == 1) return;
  st.corsa.SistemaInStampa = sistema.nome.empty() ? " " : sistema.nome;
  const std::array<std::string, 201> etichette = EtichetteCondizioniProspetto(s, t);
  const std::int64_t sviluppate =
      col.ColonneRidotte >= 1 ? col.ColonneRidotte : col.ColonneCondizionate;
  // Must come before the lines that print CostoSistema. The cost is based on the reduced columns
  // if there are any, otherwise on the conditioned ones.
  CalcolaCostoSistema(s, sviluppate);
  // The forecast window is notified only when the cost shown there really changes.
  if (s.schermo.Labba[2] != s.esecuzione.CostoSistema) {
    s.schermo.Labba[2] = s.esecuzione.CostoSistema;
    s.notifiche.Segnala(CambioPronostico);  // the forecast window shows the cost
  }
  const std::string versione = std::to_string(ZEF_VERSIONE_MAJOR) + "." +
                               std::to_string(ZEF_VERSIONE_MINOR) + "." +
                               std::to_string(ZEF_VERSIONE_REVISION);
  const bool grande = t.DimensioneCarattere >= 14;
  const std::string margine = Ripeti(' ', grande ? 24 : 21);

  // Cost display.
  if (sistema.quote < 2) {
    t.PosizioneY = 38;
    d.FontSize(32);
    Riga(t, margine + "Euro", 5);
    t.PosizioneY = 47;
    d.FontSize(32);
    Riga(t, margine + s.esecuzione.CostoSistema, 5);
  } else {
    std::int64_t totale = 0;
    // If the product overflows or is 0, the whole share display is left out.
    if (!__builtin_mul_overflow(sviluppate, s.opzioni.CostoColonna, &totale) && totale > 0) {
      const std::int64_t q = sistema.quote;
      std::int64_t quota = totale / q;
      const std::int64_t resto = totale % q;
      // Rounds to the nearest unit and halves to the even one. A total of 5 over 2 shares stays at
      // 2, while 7 over 2 goes from 3 to 4.
      if (resto * 2 > q || (resto * 2 == q && quota % 2 == 1)) ++quota;
      const std::string perQuota = TestoCostoQuota(quota);
      t.PosizioneY = 18;
      d.FontSize(14);
      // These lines call StampaRigaProspetto directly, so the style set once holds for both loops,
      // until Riga resets it.
      t.StileRiga = 1;
      for (const std::string& r :
           {std::string(), std::string(), Ripeti(' ', 58) + "€ " + s.esecuzione.CostoSistema}) {
        t.TestoRiga = r;
        StampaRigaProspetto(t);
      }
      if (t.DimensioneCarattere == 9) ++t.PosizioneY;
      d.FontSize(24);
      // Draws the share as a fraction, 1 over the number of shares, with blank lines around the
      // stroke.
      for (const std::string& r :
           {Ripeti(' ', 38) + "1", std::string(), Ripeti(' ', 34) + Ripeti('-', 9), std::string(),
            Ripeti(' ', 37) + TestoNumeroTab(std::int64_t{q}), std::string(), std::string()}) {
        t.TestoRiga = r;
        StampaRigaProspetto(t);
      }
      d.FontSize(32);
      Riga(t, margine + "€ " + perQuota, 5);
      Riga(t, "");
    }
  }

  // Heading.
  d.FontSize(t.DimensioneCarattere);
  // Each frame is two filled rectangles, the inner one 1 mm smaller on every side, so the order
  // matters: the larger would cover the smaller.
  d.DrawRect(true, 4, 3, 70, 27, 0xC00000, 0xFFFF80);
  d.DrawRect(true, 5, 4, 69, 26, 0xC00000, 0xFFFFFF);
  d.DrawRect(true, 139, 3, 203, 27, 0xC00000, 0xFFFF80);
  d.DrawRect(true, 140, 4, 202, 26, 0xC00000, 0xFFFFFF);
  // The heading uses 3 mm lines whatever the font chosen. The height is put back before the data
  // box, and without that the rest of the prospectus would be printed too tightly.
  const std::int32_t altezza = t.AltezzaRiga;
  t.AltezzaRiga = 3;
  t.PosizioneY = 2;
  d.FontName("Times New Roman");
  d.FontSize(14);
  d.FontBold(true);
  d.DrawText(76, 6, 210, 297, "Prospetto:", kTestoNonTagliato, 255);
  d.FontSize(28);
  d.DrawText(76, 11, 210, 297, " Zefiranto", kTestoNonTagliato, 0xC00000);
  t.PosizioneY = 2;
  d.FontName("Arial");
  d.FontSize(14);
  Riga(t, "  Zefiranto. " + versione, 4);
  d.FontSize(10);
  // Five lines of 3 mm from here fall at 10, 13, 16, 19 and 22 mm, inside the left frame, which
  // ends at 26.
  t.PosizioneY = 7;
  if (!st.IntestazioneNome.empty()) {
    for (const std::string& r :
         {DidascaliaRivenditore(st), st.IntestazioneNome, "Via: " + st.IntestazioneVia,
          st.IntestazioneCitta, "Telefono: " + st.IntestazioneTelefono})
      Riga(t, r, 3);
  }
  t.AltezzaRiga = altezza;
  // With 4 mm lines the first border is drawn at 28, just below the heading frames, which end at
  // 27.
  t.PosizioneY = 24;
  d.FontName("Courier New");
  d.FontSize(t.DimensioneCarattere);
  d.BackColor(kBianco);

  // No guarantee code means the integral system; a column system has no coverage. Both stay.
  if (s.sviluppo.CodiceGaranzia == 0) s.sviluppo.CodiceGaranzia = 6;
  if (descrizione == "Sistema Colonnare") s.sviluppo.CodiceGaranzia = 0;

  // System-data box.
  const std::string bordo = " " + Ripeti('-', 50);
  Riga(t, bordo);
  Riga(t, RigaBox(" | Concorso N.------------",
                  TestoNumeroTab(std::int64_t{s.opzioni.NumeroConcorso})));
  const std::string etichettaTipo = " | Tipo di sistema:------- ";
  if (descrizione.compare(0, 10, "Ortogonale") == 0)
    Riga(t, etichettaTipo + "Ridotto" +
                (descrizione.size() > 10 ? descrizione.substr(10, 16) : "") + "|");
  else if (Caratteri(descrizione) <= 20)
    Riga(t, RigaBox(etichettaTipo, descrizione));
  else
    Riga(t, etichettaTipo + descrizione);
  Riga(t, RigaBox(" | Nome sistema:---------- ", sistema.nome));
  Riga(t, RigaBox(" | Numeri in gioco:-------", TestoNumeroTab(inGioco)));
  Riga(t, RigaBox(" | Fisse in gioco:--------",
                  TestoNumeroTab(std::int64_t{s.pronostico.NumeroFisse})));
  const std::int64_t integrali = inGioco <= 90 ? s.ColonneIntegrali[inGioco] : 0;
  Riga(t, RigaBox(" | Colonne integrali:-----", TestoNumeroTab(integrali)));
  Riga(t, RigaBox(" | Colonne condizionate:--", TestoNumeroTab(col.ColonneCondizionate)));
  Riga(t, RigaBox(" | Colonne ridotte:-------", TestoNumeroTab(col.ColonneRidotte)));
  Riga(t, RigaBox(" | Garanzia di vincite:---", TestoNumeroTab(garanzia)));
  Riga(t, RigaBox(" | Costo sistema:--------- ", "Euro   " + s.esecuzione.CostoSistema));
  if (s.esecuzione.GiocoExtra == 2)
    Riga(t, RigaBox(" | SuperStar:------------- In Gioco   ", ""), 6);
  // Both counts must be above 0, which also keeps the division below from a zero divisor.
  if (col.ColonneRappresentate > 0 && col.ColonneRidotte > 0) {
    Riga(t,
         RigaBox(" | Colonne Rappresentate:-", TestoNumeroTab(col.ColonneRappresentate) + "  Su " +
                                                   TestoNumeroTab(col.ColonneCondizionate)));
    const float r =
        static_cast<float>(col.ColonneRappresentate) / static_cast<float>(col.ColonneRidotte);
    Riga(t, RigaBox(" | Fattore di riduzione:-- ", FattoreRiduzioneProspetto(r)));
  }
  const std::int32_t codice = s.sviluppo.CodiceGaranzia;
  // Only the codes 1 to 5 have a coverage to show; 6, the integral system, and 0, the column
  // system, print no line.
  if (codice >= 1 && codice <= 5)
    Riga(t, RigaBox(" | Copertura Sistema:-----",
                    TestoNumeroTab(static_cast<float>(s.sviluppo.CoperturaSistema)) + "%"));
  Riga(t, bordo);

  // Sections. An orthogonal system goes straight to the column listing.
  if (t.OpzioniStampa[0] == 1) StampaNumeriInGiocoProspetto(s, t);
  if (descrizione.compare(0, 10, "Ortogonale") != 0 && t.OpzioniStampa[1] == 1) {
    StampaCondizioniProspetto(s, t, etichette);
    StampaRitardiAmbataEAmbiProspetto(s, t, etichette);
    StampaRitardiVariProspetto(s, t);
    StampaRigheValoriProspetto(s, t, etichette);
    StampaSommeProspetto(s, t, etichette);
    StampaSommaPicchettoProspetto(s, t);
    StampaIntervalliProspetto(s, t, etichette);
  }
  if (descrizione.compare(0, 10, "Ortogonale") != 0) {
    StampaLinkProspetto(s, t, etichette);
    StampaColonneFiltroProspetto(s, t);
    if (t.OpzioniStampa[3] == 1) StampaQuadriAndOr(s, t);
    StampaLivelliProspetto(s, t);
  }
  // Comes last because the listing leaves font size 9, 3 mm lines and 30 columns in t. Code 98
  // makes it print its name line and, with GiocoExtra at 2, the extra numbers.
  if (t.OpzioniStampa[4] == 1) {
    const std::int32_t prima = st.CodiceRisposta;
    st.CodiceRisposta = 98;
    StampaElencoColonneProspetto(s, t);
    st.CodiceRisposta = 0;
    (void)prima;
  }
}

}  // namespace zef
