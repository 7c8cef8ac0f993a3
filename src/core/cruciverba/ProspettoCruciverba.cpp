#include "core/cruciverba/ProspettoCruciverba.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/printing/Cedolina.h"
#include "core/printing/DecoroCedolina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr std::uint32_t kBluScuro = 0xC00000, kCiano = 0xFFFF80, kRosso = 255, kVerde = 0x8000,
                        kGiallo = 65535;

// Every text starts at its corner, neither wrapped nor clipped.
void Scrivi(RegistratorePagine& d, std::int32_t x, std::int32_t y, const std::string& t,
            std::optional<std::uint32_t> fore = std::nullopt,
            std::optional<std::uint32_t> back = std::nullopt) {
  d.DrawText(x, y, 2100, 2970, t, kTestoNonTagliato, fore, back);
}

std::string Str(std::int64_t v) { return TestoNumeroSenzaCoda(v); }
std::string SenzaSegno(std::int64_t v) {
  std::string t = Str(v);
  return t[0] == ' ' ? t.substr(1) : t;
}
std::string Parte(const std::string& t, std::size_t da, std::size_t quanti) {
  return da < t.size() ? t.substr(da, quanti) : std::string{};
}
std::int32_t Intero(double v) { return static_cast<std::int32_t>(InteroPari(v)); }

bool CodiceValido(std::int32_t g) { return g >= 0 && g < kTipiGaranzia; }

// The count at the end of the columns caption; nothing when it holds no whole number.
std::optional<std::int64_t> ContaDaDidascalia(const std::string& didascalia) {
  std::string t = Parte(didascalia, 11, 25);
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  t = t.substr(a, t.find_last_not_of(' ') - a + 1);
  std::int64_t v = 0;
  const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (errore != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
  return v;
}

void Intestazione(const Stato& s, RegistratorePagine& d, const std::string& versione) {
  const std::array<std::array<std::int32_t, 4>, 4> rettangoli = {
      {{40, 30, 700, 270}, {50, 40, 690, 260}, {1390, 30, 2030, 270}, {1400, 40, 2020, 260}}};
  for (std::size_t k = 0; k < rettangoli.size(); ++k) {
    const auto& r = rettangoli[k];
    d.DrawRect(true, r[0], r[1], r[2], r[3], kBluScuro, k % 2 == 0 ? kCiano : kBianco);
  }
  d.FontName("Times New Roman");
  d.FontSize(14);
  Scrivi(d, 760, 60, "Prospetto:", kRosso);
  d.FontSize(36);
  d.FontBold(true);
  Scrivi(d, 760, 110, "Cruciverba", kBluScuro);
  d.FontName("Arial");
  d.FontSize(12);
  d.FontBold(false);
  Scrivi(d, 1500, 60, "  Zefiranto " + versione, kNero);
  Scrivi(d, 1500, 120, "  www.zefiranto.it", kNero);
  Scrivi(d, 1500, 180, "  assistenza@zefiranto.it", kNero);
  d.FontSize(10);
  const StatoStampa& st = s.stampa;
  if (st.IntestazioneNome.empty()) return;
  const std::string righe[] = {DidascaliaRivenditore(st), st.IntestazioneNome,
                               "Via: " + st.IntestazioneVia, st.IntestazioneCitta,
                               "Telefono: " + st.IntestazioneTelefono};
  for (std::size_t k = 0; k < std::size(righe); ++k)
    Scrivi(d, 60, 80 + 35 * static_cast<std::int32_t>(k), righe[k], kNero);
}

// General data, summary and the list of numbers. Across is the cells of a row (the second index
// of the cells), down the cells of a column.
void DatiGenerali(Stato& s, RegistratorePagine& d, const DidascalieCruciverba& e,
                  bool diagonaliSecondarie) {
  StatoCruciverba& c = s.cruciverba;
  const std::int32_t giu = c.RigheCruciverba, lato = c.ColonneCruciverba;
  d.FontName("Courier New");
  d.FontSize(14);
  d.FontBold(false);
  Scrivi(d, 1150, 530, "  Sistemi in gioco = " + std::to_string(c.CodiciGaranziaCruciverba[0]),
         kNero);
  if (s.esecuzione.GiocoExtra == 2) {
    d.FontBold(true);
    d.FontSize(16);
    Scrivi(d, 1180, 290, "SuperStar in Gioco", kVerde);
  }
  d.FontBold(true);
  d.FontSize(12);
  Scrivi(d, 100, 290, "Nome del Sistema                  = " + c.NomeSchema, kNero);
  Scrivi(d, 100, 1980, "Numeri in Gioco  " + Str(c.NumeriInGiocoSchema), kNero);

  const std::int32_t numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::string riga = "    ";
  double alto = 2030;
  for (std::int32_t n = 1; n <= numeri; ++n) {
    riga += c.PresenzeNumeriSchema[static_cast<std::size_t>(n)] > 0 ? CampoFisso(Str(n), 3)
                                                                    : std::string(" --");
    if (n % 10 == 0 || n == numeri) {
      Scrivi(d, 15, Intero(alto), riga, kNero);
      alto += 50;
      riga = "    ";
    }
  }
  d.DrawRect(false, 100, 2020, 830, 2300, kNero, kBianco);
  d.DrawRect(false, 40, 285, 2030, 620, std::nullopt, kBianco);
  d.FontSize(12);
  Scrivi(d, 100, 330, "Concorso                       N° =" + Str(s.opzioni.NumeroConcorso), kNero);
  Scrivi(d, 100, 370, "Dimensioni Cruciverba Orizzontale =" + Str(lato), kNero);
  Scrivi(d, 100, 410, "Dimensioni Cruciverba Verticale   =" + Str(giu), kNero);
  const bool quadrato = giu == lato;
  Scrivi(d, 100, 450,
         std::string("Diagonali                         = ") +
             (c.DiagonalePrincipale == 1 && quadrato ? "2" : "0"),
         kNero);
  c.DiagonaleSecondaria = diagonaliSecondarie ? 1 : 0;
  std::int32_t secondarie = 0;
  if (c.DiagonaleSecondaria == 1) secondarie = 2 * (giu - 6) + 2 * (lato - 6) + (quadrato ? 0 : 2);
  Scrivi(d, 100, 490, "Diagonali Secondari               = " + std::to_string(secondarie), kNero);
  static constexpr const char* kModi[] = {"Globale", "Normale", "Avanzata"};
  const std::int32_t modo = c.ModoImpostazioneCruciverba;
  if (modo >= 1 && modo <= 3)
    Scrivi(d, 100, 530,
           std::string("Cruciverba con Sviluppo           = ") +
               kModi[static_cast<std::size_t>(modo - 1)],
           kNero);
  Scrivi(d, 100, 570,
         "Colonne uguali eliminate          = " +
             (c.EliminazioneUguali == 1 ? SenzaSegno(c.ColonneUgualiEliminate) : std::string("0")),
         kNero);

  d.FontSize(28);
  Scrivi(d, 1150, 350, Parte(e.costo, 0, 5) + Parte(e.costo, 14, 22), kRosso);
  d.FontSize(20);
  Scrivi(d, 1150, 450, "Combinazioni =" + Parte(e.colonne, 10, 22), kBluScuro);
  d.FontSize(28);
  Scrivi(d, 650, 640, "(" + Str(lato) + " x" + Str(giu) + " )", kRosso);
}

// The price of one share, beside the list of numbers (A) or below it (B, the advanced mode).
bool BloccoQuote(const Stato& s, RegistratorePagine& d, const DidascalieCruciverba& e) {
  const std::int32_t quote = s.stampa.QuoteSistema;
  if (quote <= 1) return true;
  const std::optional<std::int64_t> colonne = ContaDaDidascalia(e.colonne);
  if (!colonne) return false;
  Valuta importo = 0;
  if (__builtin_mul_overflow(*colonne, s.opzioni.CostoColonna, &importo)) return false;
  if (importo <= 0) return true;
  const std::string testo = " " + TestoQuota(importo, quote);
  const bool a = s.cruciverba.ModoImpostazioneCruciverba < 3;
  d.FontSize(26);
  Scrivi(d, a ? 1620 : 850, a ? 2040 : 2520, "1", kNero, kBianco);
  Scrivi(d, a ? 920 : 150, a ? 2080 : 2560, "QUOTE = ", kNero, kBianco);
  Scrivi(d, a ? 1620 : 850, a ? 2160 : 2620, SenzaSegno(quote), kNero, kBianco);
  for (std::int32_t y = a ? 2120 : 2600, fine = y + 5; y <= fine; ++y)
    a ? d.DrawLine(1390, y, 1930, y) : d.DrawLine(600, y, 1150, y);
  a ? d.DrawRect(false, 890, 2020, 2000, 2420) : d.DrawRect(false, 100, 2510, 1250, 2900);
  if (a) d.DrawRect(false, 100, 2020, 830, 2500, std::nullopt, kBianco);
  d.FontSize(36);
  Scrivi(d, a ? 910 : 120, a ? 2270 : 2760, "     " + testo, kRosso, kBianco);
  d.FontSize(26);
  Scrivi(d, a ? 920 : 130, a ? 2290 : 2780, "Euro =", kNero, kBianco);
  return true;
}

void Griglia(const Stato& s, RegistratorePagine& d, double coloreTesto, double coloreDiagonali) {
  const StatoCruciverba& c = s.cruciverba;
  const std::int32_t giu = c.RigheCruciverba, lato = c.ColonneCruciverba;
  if (giu <= 0 || lato <= 0) return;
  const double w = 1180.0 / lato, h = 1180.0 / giu;
  const bool quadrato = giu == lato;
  d.LineWidth(2);
  d.DrawRect(true, 98, 749, 1282, 1932, std::nullopt, kBianco);
  d.FontSize(AdattaCaratteri(c).stampa);
  if (coloreDiagonali == 0) coloreDiagonali = kGiallo;
  const auto x = [&](std::int32_t b) { return Intero(100 + b * w); };
  const auto y = [&](std::int32_t a) { return Intero(750 + a * h); };
  const std::uint32_t testo = static_cast<std::uint32_t>(InteroPari(coloreTesto)) & 0xFFFFFF;
  const std::uint32_t diagonale =
      static_cast<std::uint32_t>(InteroPari(coloreDiagonali)) & 0xFFFFFF;
  for (std::int32_t a = 0; a < giu; ++a)
    for (std::int32_t b = 0; b < lato; ++b) {
      const std::int32_t v =
          c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      std::uint32_t fondo = kBianco;
      std::string t;
      if (v >= 101 && v <= 198) {
        t = std::to_string(v - 100);
      } else if (v >= 200) {
        t = std::to_string(v - 200);
        fondo = kNero;
      } else if (v >= 1 && v <= 99) {
        t = std::to_string(v);
      }
      if (c.DiagonalePrincipale == 1 && quadrato && (a == b || a + b == lato - 1))
        fondo = diagonale;
      d.DrawRect(true, x(b), y(a), x(b + 1), y(a + 1), std::nullopt, fondo);
      d.DrawText(Intero(100 + b * w + w / 7), Intero(750 + a * h + h / 11), 2100, 2970, t,
                 kTestoNonTagliato, testo, fondo);
    }
  d.LineWidth(1);
  if (c.DiagonaleSecondaria != 1) return;
  const auto sale = [&](std::int32_t a, std::int32_t b) {
    return a + b >= 5 && a + b <= lato + giu - 7 && !(quadrato && a + b == lato - 1);
  };
  const auto scende = [&](std::int32_t a, std::int32_t b) {
    return b - a >= 6 - giu && b - a <= lato - 6 && !(quadrato && a == b);
  };
  const auto salita = [&](std::int32_t a, std::int32_t b) {
    if (sale(a, b)) d.DrawLine(x(b + 1), y(a), x(b), y(a + 1));
  };
  const auto discesa = [&](std::int32_t a, std::int32_t b) {
    if (scende(a, b)) d.DrawLine(x(b), y(a), x(b + 1), y(a + 1));
  };
  for (std::int32_t b = 0; b < lato; ++b) discesa(0, b);
  for (std::int32_t b = lato - 1; b >= 0; --b) salita(0, b);
  for (std::int32_t a = 1; a < giu; ++a)
    for (std::int32_t b = 0; b < lato; ++b) salita(a, b);
  for (std::int32_t a = 1; a < giu; ++a)
    for (std::int32_t b = 0; b < lato; ++b) discesa(a, b);
}

constexpr std::int64_t kMassimoLong = std::numeric_limits<std::int32_t>::max();

// The equal columns removed, one empty step below the entries.
void ColonneUguali(const StatoCruciverba& c, RegistratorePagine& d, std::int32_t& y) {
  if (c.EliminazioneUguali != 1) return;
  y += 80;
  Scrivi(d, 1310, y, "Colonne Uguali Eliminate = " + Str(c.ColonneUgualiEliminate), kNero);
}

bool SezioneAvanzata(const StatoCruciverba& c, RegistratorePagine& d) {
  Scrivi(d, 1420, 760, "Condizioni: sul Sistema Avanzato", kNero, kBianco);
  std::int32_t y = 810;
  d.FontSize(10);
  d.FontBold(false);
  std::int32_t n = 0;
  for (std::int32_t l = 6; l <= 25; ++l)
    for (std::int32_t f = 0; f <= 3; ++f) {
      ++n;
      const std::int64_t sistemi =
          c.SistemiPerLunghezza[static_cast<std::size_t>(l)][static_cast<std::size_t>(f)];
      if (sistemi == 0) continue;
      const std::int32_t k = c.GaranzieSistemiCruciverba[static_cast<std::size_t>(n)];
      if (!CodiceValido(k)) return false;
      const std::int64_t colonne = ColonneLineaCruciverba(l, k, f) * sistemi;
      if (colonne > kMassimoLong) return false;
      Scrivi(d, 1310, y,
             Str(sistemi) + " Sistemi di Lunghezza" + Str(l) + "  Fisse " + std::to_string(f) +
                 "  colonne " + Str(colonne) + "\n" + DidascaliaGaranzia(k),
             kNero);
      y += 80;
      if (y > 2760) {
        d.DrawRect(false, 1300, d.Pages() == 1 ? 750 : 10, 2000, 2820, std::nullopt, kBianco);
        d.NewPage();
        y = 30;
      }
    }
  ColonneUguali(c, d, y);
  if (d.Pages() == 1) {
    y = std::max(y, 1880);
    d.DrawRect(false, 1300, 750, 2000, y + 50, std::nullopt, kBianco);
  } else {
    d.DrawRect(false, 1300, 10, 2000, y + 50, std::nullopt, kBianco);
  }
  return true;
}

// Systems and columns of one kind 1..4 (0: all kinds) over lengths 6..25 under one guarantee.
bool Totali(const StatoCruciverba& c, std::int32_t tipo, std::int32_t g, std::int64_t& sistemi,
            std::int64_t& colonne) {
  sistemi = colonne = 0;
  for (std::int32_t k = tipo == 0 ? 1 : tipo; k <= (tipo == 0 ? 4 : tipo); ++k)
    for (std::int32_t l = 6; l <= 25; ++l)
      for (std::int32_t f = 0; f <= 3; ++f) {
        const std::int64_t n =
            c.ConteggioSistemiCruciverba[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)]
                                        [static_cast<std::size_t>(f)];
        if (n <= 0) continue;
        if (!CodiceValido(g)) return false;
        const std::int64_t prodotto = n * ColonneLineaCruciverba(l, g, f);
        if (prodotto > kMassimoLong) return false;
        sistemi += n;
        colonne += prodotto;
      }
  return true;
}

bool SezioneGlobale(const StatoCruciverba& c, RegistratorePagine& d) {
  Scrivi(d, 1420, 760, "Condizioni:  Sistema Globale", kNero, kBianco);
  std::int32_t y = 810;
  d.FontSize(10);
  d.FontBold(false);
  std::int64_t sistemi = 0, colonne = 0;
  if (!Totali(c, 0, c.CodiciGaranziaCruciverba[5], sistemi, colonne)) return false;
  if (sistemi > 0) {
    std::string didascalia;
    TestoGaranziaTipo(c, 5, didascalia);
    Scrivi(d, 1310, y,
           Str(sistemi) + "  Sistemi  " + "  colonne  " + Str(colonne) + "\n" + didascalia, kNero);
    d.DrawRect(false, 1300, 750, 2000, 1930, std::nullopt, kBianco);
  }
  ColonneUguali(c, d, y);
  return true;
}

bool SezioneNormale(const StatoCruciverba& c, RegistratorePagine& d) {
  static constexpr const char* kEtichette[] = {"  Sistemi Orizzontali ", "  Sistemi Verticali  ",
                                               " Sistemi Diagonali Principali  ",
                                               " Sistemi Diagonali Secondarie  "};
  Scrivi(d, 1420, 760, "Condizioni:  Sistema Globale", kNero, kBianco);
  std::int32_t y = 810;
  d.FontSize(10);
  d.FontBold(false);
  for (std::int32_t k = 1; k <= 4; ++k) {
    std::int64_t sistemi = 0, colonne = 0;
    if (!Totali(c, k, c.CodiciGaranziaCruciverba[static_cast<std::size_t>(k)], sistemi, colonne))
      return false;
    if (sistemi == 0) continue;
    std::string didascalia;
    TestoGaranziaTipo(c, k, didascalia);
    Scrivi(d, 1310, y,
           Str(sistemi) + kEtichette[k - 1] + "  colonne  " + Str(colonne) + "\n" + didascalia,
           kNero);
    y += 80;
  }
  ColonneUguali(c, d, y);
  y = std::max(y, 1880);
  d.DrawRect(false, 1300, 750, 2000, y + 50, std::nullopt, kBianco);
  return true;
}

}  // namespace

DidascalieCruciverba DidascalieSchema(const Stato& s) {
  return {TestoColonneSchema(s.cruciverba.ColonneSchema),
          TestoCostoSchema(s.esecuzione.CostoSistema)};
}

bool DisegnaProspettoCruciverba(Stato& s, RegistratorePagine& d, const DidascalieCruciverba& e,
                                bool diagonaliSecondarie, const std::string& versione) {
  double coloreTesto = 0, coloreDiagonali = 0;
  LeggiColoriCedola(s, coloreTesto, coloreDiagonali);
  d.ScaleMode(0, 0, 2100, 2970);
  d.ForeColor(kNero);
  d.BackColor(kBianco);
  d.FontItalic(false);
  d.FontStrikethru(false);
  d.LineStyle(0);
  d.FontBold(true);
  Intestazione(s, d, versione);
  DatiGenerali(s, d, e, diagonaliSecondarie);
  if (!BloccoQuote(s, d, e)) return false;
  Griglia(s, d, coloreTesto, coloreDiagonali);
  d.FontName("Times New Roman");
  d.FontBold(true);
  d.FontSize(12);
  const StatoCruciverba& c = s.cruciverba;
  switch (c.ModoImpostazioneCruciverba) {
    case 3:
      return SezioneAvanzata(c, d);
    case 1:
      return SezioneGlobale(c, d);
    case 2:
      return SezioneNormale(c, d);
    default:
      return true;
  }
}

}  // namespace zef
