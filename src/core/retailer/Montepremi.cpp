/*
 * Keeps fourteen texts as one quoted line each and draws them as a poster. Reading overwrites
 * texts the caller has already filled, normally with the presets, so missing or empty lines fall
 * back on them. Saving writes the same order back, and the drawing picks the texts by index: 0
 * date, 1 headline, 2 slogan, 3 column, 4 to 8 amounts, 9 to 13 wins. The order in the array is
 * therefore the file format as well, and a change to it touches all three.
 */
#include "core/retailer/Montepremi.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/printing/Cedolina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Red goes in the lowest byte and blue in the third: Rgb(0, 0, 192) is 0xC00000.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r | (g << 8) | (b << 16);
}

// Counts UTF-8 characters by leaving out the continuation bytes (10xxxxxx), so "€" counts as 1
// although it takes three bytes.
std::size_t Caratteri(const std::string& t) {
  std::size_t n = 0;
  for (char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The poster's texts end before the page's right edge, a little inside the printable area.
constexpr int kDestraPagina = 2080;
constexpr int kPuntiMinimi = 6;

}  // namespace

TestiMontepremi TestiPredefinitiMontepremi() {
  return {"01-01-2000",
          "Realizzate in questa Ricevitoria!!!",
          "Per Vincere bisogna Giocare!!!",
          "04-22-55-63-71-88--30",
          "1.234.567",
          "1.234.567",
          "1.234.567",
          "1.234.567",
          "1.234.567",
          "0",
          "0",
          "0",
          "0",
          "0"};
}

void LeggiMontepremi(Stato& s, TestiMontepremi& t) {
  LettoreTesto f;
  if (!ApriFileDati(s, f, kFileMontepremi, 1u << 20, Riscrittura::Si)) return;
  for (std::string& campo : t) {
    auto riga = f.LeggiRiga();
    if (!riga) return;
    // One field a line: a quoted text runs to the next quote; otherwise up to a comma.
    LettoreTesto r;
    // Each line gets a reader of its own, so a field cannot run on into the next line.
    r.DaTesto(*riga);
    auto v = r.LeggiCampo();
    if (v && !v->empty()) campo = *v;
  }
}

bool SalvaMontepremi(const Stato& s, const TestiMontepremi& t) {
  // The close keeps a file the opening could not read; its notice said so.
  if (!SalvabileSopra(s, kFileMontepremi)) return true;
  ScrittoreTesto w;
  for (std::string v : t) {
    // A line end left in a text would shift all the texts after it by one place at the next read.
    for (char& c : v)
      if (c == '\r' || c == '\n') c = ' ';
    w.Riga("\"" + v + "\"");
  }
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileMontepremi));
}

// Each pass adds two blanks, so the result can be one character longer than n: 3 characters with n
// = 6 go 3, 5, 7. A text already at n or above comes back unchanged.
std::string CentraTesto(std::string testo, std::size_t n) {
  for (std::size_t k = Caratteri(testo); k < n; k += 2) {
    testo.insert(0, 1, ' ');
    testo += ' ';
  }
  return testo;
}

void DisegnaMontepremi(RegistratorePagine& d, const StatoStampa& h, const TestiMontepremi& t,
                       const std::string& versione) {
  d.ScaleMode(0, 0, 2100, 2970);
  d.FontName("Courier New");
  d.ForeColor(kNero);
  d.BackColor(kBianco);
  d.FontItalic(false);
  d.FontStrikethru(false);
  d.LineStyle(0);
  d.FontBold(true);
  const std::uint32_t bordo = Rgb(0, 0, 192);
  for (auto [x1, x2] : {std::pair{40, 700}, std::pair{1390, 2030}}) {
    d.DrawRect(true, x1, 30, x2, 270, bordo, Rgb(128, 255, 255));
    d.DrawRect(true, x1 + 10, 40, x2 - 10, 260, bordo, kBianco);
  }
  // A text keeps its place; its size is reduced, when it must, until it ends inside the page.
  auto adatta = [&](int punti, int x, const std::string& s) {
    // Font name and weight must be set before this call, because the width is measured with them.
    // The chosen size stays set in the recorder for the drawing that follows. At kPuntiMinimi the
    // loop ends even if the text is still too wide.
    d.FontSize(punti);
    while (punti > kPuntiMinimi && x + d.LarghezzaTesto(s) > kDestraPagina) d.FontSize(--punti);
    return punti;
  };
  auto testo = [&](const char* font, int punti, bool grassetto, int x, int y, const std::string& s,
                   std::uint32_t colore, std::uint32_t sfondo) {
    d.FontName(font);
    d.FontBold(grassetto);
    adatta(punti, x, s);
    d.DrawText(x, y, 2100, 2970, s, kTestoNonTagliato, colore, sfondo);
  };
  {
    // The title stands between the two boxes, centred and clear of both by 2 mm.
    constexpr int kSinistra = 700 + 20, kDestra = 1390 - 20;
    d.FontName("Ariel");
    d.FontBold(true);
    int punti = 48;
    d.FontSize(punti);
    while (punti > kPuntiMinimi && d.LarghezzaTesto("Vincite") > kDestra - kSinistra)
      d.FontSize(--punti);
    // The gap is 650 wide (720 to 1370): a title 400 wide gets x = 720 + 125 = 845. max keeps a
    // title wider than the gap from starting left of it.
    const int x = kSinistra + std::max(0, (kDestra - kSinistra - d.LarghezzaTesto("Vincite")) / 2);
    testo("Ariel", punti, true, x, 70, "Vincite", Rgb(0, 0, 192), kBianco);
  }
  testo("Ariel", 72, true, 170, 280, "Zefiranto", Rgb(0, 128, 128), kBianco);
  testo("Ariel", 12, false, 1500, 60, "  Zefiranto. " + versione, kNero, kBianco);
  // Without a retailer name the whole heading is left out, the other lines included.
  if (!h.IntestazioneNome.empty()) {
    const std::string righe[] = {DidascaliaRivenditore(h), h.IntestazioneNome,
                                 "Via: " + h.IntestazioneVia, h.IntestazioneCitta,
                                 "Telefono: " + h.IntestazioneTelefono};
    for (int i = 0; i < 5; ++i)
      testo("Ariel", 10, false, 60, 80 + 35 * i, righe[i], kNero, kBianco);
  }
  testo("Ariel", 24, true, 1150, 550, "Vincite del    " + t[0], kNero, kBianco);
  static const char* const kCategorie[] = {"6   ", "5+ ", "5   ", "4   ", "3   "};
  const std::uint32_t kColori[] = {Rgb(255, 0, 0), Rgb(255, 128, 0), Rgb(255, 192, 128),
                                   Rgb(0, 192, 0), Rgb(128, 255, 128)};
  // The five prize rows share one size, the one the longest of them allows.
  std::string righe[5];
  // A first pass only measures: each row is fitted from 72 points down and the smallest result is
  // kept. The rows are drawn afterwards, since the last row can still lower the size of the first.
  int puntiRighe = 72;
  d.FontName("Ariel");
  d.FontBold(true);
  for (int k = 0; k < 5; ++k) {
    // Row k takes its wins from t[9 + k] and its amount from t[4 + k]: the third row, k = 2, uses
    // t[11] and t[6].
    righe[k] = kCategorie[k] + t[9 + k] + "    €." + t[4 + k];
    puntiRighe = std::min(puntiRighe, adatta(72, 20, righe[k]));
  }
  // The rows start at 800, 1100, 1400, 1700 and 2000. At 72 points, one inch or 254 tenths of a
  // millimetre, a row fits in the step of 300.
  for (int k = 0; k < 5; ++k)
    testo("Ariel", puntiRighe, true, 20, 800 + 300 * k, righe[k], kColori[k], kBianco);
  testo("Ariel", 36, true, 50, 650, CentraTesto(t[1], 40), Rgb(255, 255, 0), Rgb(255, 0, 0));
  testo("Courier New", 36, true, 20, 2600, CentraTesto(t[2], 30), Rgb(128, 128, 255), kBianco);
  testo("Courier New", 48, true, 20, 2400, CentraTesto(t[3], 20), Rgb(255, 0, 0), Rgb(255, 255, 0));
}

}  // namespace zef
