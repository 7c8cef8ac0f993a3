/*
 * Offers drawing methods in millimetres that either draw at once on a RegistratorePagine or, while
 * registra_ is set, are stored as commands of the current page. Methods such as PrintLeft offer
 * themselves to Registra first and draw only when it declines. NewPage and EndDoc close the
 * recorded pages, and EndDoc hands them to MostraAnteprima. Riproduci then clears registra_ and
 * runs a page through Esegui, which calls the same methods again so that they draw. Drawing needs
 * a device set through Dispositivo; the printer settings go to Stampante instead.
 */
#include "core/printing/RegistratoreComandi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "core/base/Avvisi.h"
#include "core/base/Numeri.h"
#include "core/printing/ErroriStampa.h"

namespace zef {

namespace {

constexpr int kStileCritico = 16;
constexpr int kStileAvvertimento = 48;
constexpr std::int32_t kIndiceFuoriIntervallo = 9;
constexpr std::int32_t kOggettoNonImpostato = 91;
constexpr std::int32_t kValoreNonValido = 380;
// The default title of the program's own message boxes.
constexpr const char* kTitoloProgramma = "Zefiranto";

// The device's user unit: a hundredth of a millimetre.
constexpr double kUnitaMm = 100;

// Turns millimetres into device units, 21.5 mm becoming 2150. The result is clamped before the
// cast, because casting a double that does not fit an int32 is undefined; the negated comparison
// also catches NaN, which goes to the lower bound.
std::int32_t Unita(double mm) {
  const double u = ArrotondaPari(mm * kUnitaMm);
  if (!(u > -2e9)) return -2'000'000'000;
  if (!(u < 2e9)) return 2'000'000'000;
  return static_cast<std::int32_t>(u);
}

// Strips spaces only; tabs and line breaks stay. A text of nothing but spaces becomes empty.
std::string Taglia(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The characters of a text, each as its own string (UTF-8 sequences kept whole).
std::vector<std::string> Caratteri(const std::string& t) {
  std::vector<std::string> v;
  for (size_t i = 0; i < t.size();) {
    // A byte of the form 10xxxxxx continues the character before it, so the two bytes of "è" form
    // one entry. At least one byte is taken per turn, so the loop ends on malformed text too.
    size_t n = 1;
    while (i + n < t.size() && (static_cast<unsigned char>(t[i + n]) & 0xC0) == 0x80) ++n;
    v.push_back(t.substr(i, n));
    i += n;
  }
  return v;
}

// A recorded parameter that cannot become what its command needs: the replay stops there.
struct ParametroGuasto {
  // The error number that Riproduci reports for the command.
  std::int32_t numero;
};
constexpr std::int32_t kTipoNonCorrispondente = 13;
constexpr std::int32_t kOverflow = 6;

// Reads a parameter as a number whatever type it was stored with: true gives -1, an unset slot 0,
// the text " 12 " gives 12. Text that is not wholly a number, or a stored picture, throws
// ParametroGuasto.
double Numero(const ParametroComando& p) {
  return std::visit(
      [](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return v ? -1 : 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return static_cast<double>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // A number written as text is that number; any other text is the wrong kind.
          const std::string t = Taglia(v);
          char* fine = nullptr;
          const double x = t.empty() ? 0 : std::strtod(t.c_str(), &fine);
          // strtod stops at the first character it cannot use, so the end pointer must have
          // reached the end of the text: "12a" is refused. isfinite refuses "inf", "nan" and
          // values too large for a double.
          if (t.empty() || fine != t.c_str() + t.size() || !std::isfinite(x))
            throw ParametroGuasto{kTipoNonCorrispondente};
          return x;
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          return 0;
        } else {
          throw ParametroGuasto{kTipoNonCorrispondente};
        }
      },
      p);
}
// The range is tested before narrowing, since a double beyond the float range has no defined
// conversion.
float Virgola(const ParametroComando& p) {
  const double v = Numero(p);
  if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max()))
    throw ParametroGuasto{kOverflow};
  return static_cast<float>(v);
}
// Rounds first, then tests the range, then casts. For a 16-bit target 32767.4 passes as 32767,
// while 40000 throws the overflow error instead of wrapping to a negative number.
template <typename T>
T Intero(const ParametroComando& p) {
  const double v = ArrotondaPari(Numero(p));
  if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
      v > static_cast<double>(std::numeric_limits<T>::max()))
    throw ParametroGuasto{kOverflow};
  return static_cast<T>(v);
}
// Unlike the numeric readers this never throws for a wrong type: anything but text reads as an
// empty string.
std::string Testo(const ParametroComando& p) {
  const auto* s = std::get_if<std::string>(&p);
  return s ? *s : std::string{};
}
// A parameter not stored as bool is judged by its number, so the text "0" is false and "abc"
// throws.
bool Vero(const ParametroComando& p) {
  const auto* b = std::get_if<bool>(&p);
  return b ? *b : Numero(p) != 0;
}

}  // namespace

void ZadaRodez::Dispositivo(RegistratorePagine* doc, float areaNonStampabileX,
                            float areaNonStampabileY) {
  dispositivo_ = doc;
  // The unprintable margins are held as zero or negative offsets that are added to positions. With
  // -4, a position of 30 mm from the sheet's edge becomes 26 mm on the device. A positive argument
  // counts as 0.
  areaX_ = std::min(0.0f, areaNonStampabileX);
  areaY_ = std::min(0.0f, areaNonStampabileY);
  if (doc && doc->DocumentoAperto()) {
    const std::int32_t w = Unita(doc->LarghezzaMm()), h = Unita(doc->AltezzaMm());
    // Everything drawn here goes through Unita, so the device scale must be hundredths of a
    // millimetre: a page 210 mm wide needs a right edge of 21000.
    if (doc->ScaleLeft() != 0 || doc->ScaleTop() != 0 || doc->ScaleRight() != w ||
        doc->ScaleBottom() != h)
      doc->ScaleMode(0, 0, w, h);
  }
  posX_ = areaX_;
  posY_ = areaY_;
}

// The margin is zero or negative, so subtracting it twice widens the result: 210 mm with a margin
// of -4 gives 218.
float ZadaRodez::PageWidth() const {
  return dispositivo_ ? static_cast<float>(dispositivo_->LarghezzaMm() - 2.0 * areaX_) : 0;
}
float ZadaRodez::PageHeight() const {
  return dispositivo_ ? static_cast<float>(dispositivo_->AltezzaMm() - 2.0 * areaY_) : 0;
}

// Starts a preview with true and ends it with false; either way the pages recorded so far are
// discarded.
void ZadaRodez::Anteprima(bool v) {
  pagine_.clear();
  corrente_ = ClsPagina{};
  registra_ = v;
  // Kept apart from registra_ because a replay clears that flag for a while: this one still says
  // that the document is a preview, so NewPage and EndDoc leave the device alone.
  documentoAnteprima_ = v;
}

// True means that the command was stored and the caller must not draw it. False means that no
// recording is on and the caller has to do the work itself.
bool ZadaRodez::Registra(std::int16_t codice, std::initializer_list<ParametroComando> parametri) {
  if (!registra_) return false;
  ClsComandi c;
  c.Comando = codice;
  size_t i = 0;
  // Parameters beyond the fixed size of P are dropped.
  for (const auto& p : parametri)
    if (i < c.P.size()) c.P[i++] = p;
  corrente_.Param.push_back(std::move(c));
  return true;
}

void ZadaRodez::SpaziaturaLinea(float mm) {
  // Zero is replaced before recording, so a replay gets the same 1 mm spacing.
  if (mm == 0) mm = 1;
  Registra(CmdSpaziaturaLinea, {mm});
  spaziatura_ = mm;
}

// Properties that record also set the device, so that text is measured in the current font.
void ZadaRodez::FontSize(std::int16_t v) {
  Registra(CmdFontSize, {v});
  if (dispositivo_) dispositivo_->FontSize(v);
}
void ZadaRodez::FontName(const std::string& v) {
  Registra(CmdFontName, {v});
  if (dispositivo_) dispositivo_->FontName(v);
}
void ZadaRodez::FontBold(bool v) {
  Registra(CmdFontBold, {v});
  if (dispositivo_) dispositivo_->FontBold(v);
}
void ZadaRodez::FontItalic(bool v) {
  Registra(CmdFontItalic, {v});
  if (dispositivo_) dispositivo_->FontItalic(v);
}
void ZadaRodez::FontUnderLine(bool v) {
  Registra(CmdFontUnderLine, {v});
  if (dispositivo_) dispositivo_->FontUnderLine(v);
}
void ZadaRodez::ForeColor(std::int32_t v) {
  Registra(CmdForeColor, {v});
  if (!dispositivo_) return;
  // One colour for text and lines, as the printer has it.
  const auto c = static_cast<std::uint32_t>(v) & 0xFFFFFF;
  dispositivo_->ForeColor(c);
  dispositivo_->LineColor(c);
}
void ZadaRodez::DrawStyle(std::int32_t v) {
  Registra(CmdDrawStyle, {v});
  if (dispositivo_) dispositivo_->LineStyle(v);
}
void ZadaRodez::DrawWidth(std::int16_t v) {
  Registra(CmdDrawWidth, {v});
  if (dispositivo_) dispositivo_->LineWidth(v);
}
void ZadaRodez::CurrentX(float v) {
  Registra(CmdCurrentX, {v});
  posX_ = static_cast<double>(v) + areaX_;
}
void ZadaRodez::CurrentY(float v) {
  Registra(CmdCurrentY, {v});
  posY_ = static_cast<double>(v) + areaY_;
}

double ZadaRodez::TextWidth(const std::string& testo) const {
  // With no device each text measures 0, so nothing counts as too wide for a column of zero or
  // more.
  if (!dispositivo_) return 0;
  // MisuraTesto, when set, takes the place of the device's own measure and must answer in
  // millimetres, for the font the device currently holds. The device answers in hundredths and is
  // divided down.
  if (MisuraTesto)
    return MisuraTesto(testo, dispositivo_->FontName(), dispositivo_->FontSize(),
                       dispositivo_->FontBold(), dispositivo_->FontItalic());
  return dispositivo_->TextWidth(testo) / kUnitaMm;
}

double ZadaRodez::TextHeight(const std::string& testo) const {
  return dispositivo_ ? dispositivo_->TextHeight(testo) / kUnitaMm : 0;
}

// Draws one line at the current position and moves to the start of the next. The caller must have
// checked that there is a device, since the pointer is used untested.
void ZadaRodez::StampaRiga(const std::string& riga) {
  RegistratorePagine& d = *dispositivo_;
  const std::int32_t x = Unita(posX_), y = Unita(posY_);
  // The right and bottom edges never fall before the start point, so a position beyond the page
  // does not give an inverted rectangle.
  d.DrawText(x, y, std::max(x, d.ScaleRight()), std::max(y, d.ScaleBottom()), riga,
             kTestoNonTagliato);
  posX_ = 0;
  posY_ += TextHeight(riga);
}

// Shared by the three Print methods: allineamento 0 sets x as the left edge, 1 as the right edge,
// 2 as the centre. The device is needed before any measuring.
void ZadaRodez::RigheDiTesto(int allineamento, float x, float y, const std::string& testo,
                             float rientro, std::int16_t larghezza) {
  if (SenzaDispositivo()) return;
  const std::int32_t n = ContaRighe(testo);
  const auto misura = [this](const std::string& t) { return TextWidth(t); };
  // ContaRighe counts breaks, so n breaks make n + 1 lines. A text without breaks is taken as it
  // stands, while EstraiRiga trims the spaces around each line of a longer one.
  for (std::int32_t i = 0; i <= n; ++i) {
    std::string riga = n == 0 ? testo : EstraiRiga(testo, i);
    // Right-aligned text loses characters at its start and the other kinds at their end, so the
    // part next to the aligned edge survives.
    if (larghezza > 0) riga = AdattaTestoLarghezza(riga, larghezza, allineamento != 1, misura);
    const double r = i == 0 ? rientro : 0;
    // A negative x or y leaves that coordinate where the previous output put it.
    if (x >= 0) {
      if (allineamento == 0) posX_ = x + r + areaX_;
      if (allineamento == 1) posX_ = x - r + areaX_ - TextWidth(riga);
      if (allineamento == 2) posX_ = x + areaX_ - TextWidth(riga) / 2;
    }
    // Each line is placed from y, not from the line before. With a height of 4 mm and a spacing of
    // 1 mm, the third line of a text at y = 20 starts at 20 + 2 x 5 = 30 mm, before the margin
    // offset.
    if (y >= 0) posY_ = y + areaY_ + i * (TextHeight(riga) + spaziatura_);
    StampaRiga(riga);
  }
}

void ZadaRodez::PrintLeft(float x, float y, const std::string& testo, float rientro,
                          std::int16_t larghezza) {
  if (!Registra(CmdPrintLeft, {x, y, testo, rientro, larghezza}))
    RigheDiTesto(0, x, y, testo, rientro, larghezza);
}
void ZadaRodez::PrintRight(float x, float y, const std::string& testo, float rientro,
                           std::int16_t larghezza) {
  if (!Registra(CmdPrintRight, {x, y, testo, rientro, larghezza}))
    RigheDiTesto(1, x, y, testo, rientro, larghezza);
}
void ZadaRodez::PrintCentre(float x, float y, const std::string& testo, std::int16_t larghezza) {
  if (!Registra(CmdPrintCentre, {x, y, testo, larghezza}))
    RigheDiTesto(2, x, y, testo, 0, larghezza);
}

// Takes positions that already include the margin offsets, and needs a device.
void ZadaRodez::Linea(double x1, double y1, double x2, double y2) {
  dispositivo_->DrawLine(Unita(x1), Unita(y1), Unita(x2), Unita(y2));
}

void ZadaRodez::PrintShape(float x, float y, float larghezza, float altezza, float arrotondato) {
  if (Registra(CmdPrintShape, {x, y, larghezza, altezza, arrotondato}) || SenzaDispositivo())
    return;
  const double x0 = static_cast<double>(x) + areaX_, y0 = static_cast<double>(y) + areaY_;
  const double w = larghezza, h = altezza;
  if (arrotondato > 0) {
    // The radius is held to half the shorter side, or opposite corners would overlap: a 40 x 10 mm
    // shape asked for 8 gets 5.
    const double r = std::min<double>(arrotondato, std::min(w, h) / 2);
    // Quarter arcs as short chords, clockwise from the end of the top-left corner.
    const auto arco = [&](double cx, double cy, double da, double a) {
      constexpr int kPassi = 12;
      double px = cx + r * std::cos(da), py = cy - r * std::sin(da);
      for (int k = 1; k <= kPassi; ++k) {
        // Each point comes from its own angle, so rounding does not build up along the arc; twelve
        // chords over a quarter turn are 7.5 degrees each. The sine is subtracted because y grows
        // down the page.
        const double t = da + (a - da) * k / kPassi;
        const double qx = cx + r * std::cos(t), qy = cy - r * std::sin(t);
        Linea(px, py, qx, qy);
        px = qx;
        py = qy;
      }
    };
    const auto lato = [&](double ax, double ay, double bx, double by) {
      // When the radius takes up the whole side there is no straight part left to draw.
      if (ax != bx || ay != by) Linea(ax, ay, bx, by);
    };
    constexpr double pi = 3.14159265;
    lato(x0 + r, y0, x0 + w - r, y0);
    arco(x0 + w - r, y0 + r, pi / 2, 0);
    lato(x0 + w, y0 + r, x0 + w, y0 + h - r);
    arco(x0 + w - r, y0 + h - r, 0, -pi / 2);
    lato(x0 + w - r, y0 + h, x0 + r, y0 + h);
    arco(x0 + r, y0 + h - r, -pi / 2, -pi);
    lato(x0, y0 + h - r, x0, y0 + r);
    arco(x0 + r, y0 + r, pi, pi / 2);
  } else {
    dispositivo_->DrawRect(false, Unita(x0), Unita(y0), Unita(x0 + w), Unita(y0 + h));
  }
  // The position ends at the lower right corner of the shape, whichever way it was drawn.
  posX_ = x0 + w;
  posY_ = y0 + h;
}

void ZadaRodez::PrintPicture(float x, float y, std::shared_ptr<const ContenitoreImmagine> immagine,
                             float altezza, float larghezza) {
  // The picture's own size in millimetres is written into the command when none was given. A null
  // picture is recorded as well, and its error appears only at the replay.
  if (registra_) {
    if (immagine) {
      if (altezza <= 0) altezza = immagine->altezzaMm;
      if (larghezza <= 0) larghezza = immagine->larghezzaMm;
    }
    Registra(CmdPrintPicture,
             {x, y, std::shared_ptr<const void>(std::move(immagine)), altezza, larghezza});
    return;
  }
  if (SenzaDispositivo()) return;
  if (!immagine) {
    MostraErroreStampa(kOggettoNonImpostato);
    return;
  }
  const ImmagineSorgente& img = immagine->immagine;
  // A picture without pixels is skipped quietly; its zero size would otherwise be a divisor below.
  if (img.larghezza <= 0 || img.altezza <= 0) return;
  const GeometriaDispositivo& g = dispositivo_->Dispositivo();
  // The picture's own size: as the holder gives it, else its pixels on the screen.
  const double propriaW = immagine->larghezzaMm > 0 ? immagine->larghezzaMm
                                                    : img.larghezza * 25.4 / g.puntiPolliceVideoX;
  const double propriaH =
      immagine->altezzaMm > 0 ? immagine->altezzaMm : img.altezza * 25.4 / g.puntiPolliceVideoY;
  double w = propriaW, h = propriaH;
  // With both sizes given the picture may be distorted; with one, the other follows. A picture of
  // 40 x 20 mm asked for a width of 60 gets a height of 20 x 60 / 40 = 30. With neither it keeps
  // its own size.
  if (altezza > 0 && larghezza > 0) {
    w = larghezza;
    h = altezza;
  } else if (altezza == 0 && larghezza > 0) {
    w = larghezza;
    h = propriaH * larghezza / propriaW;  // one size given: the proportions are kept
  } else if (altezza > 0 && larghezza == 0) {
    h = altezza;
    w = propriaW * altezza / propriaH;
  }
  // Stretch is given factors relative to the picture's size at screen resolution. At 96 dots per
  // inch, 96 pixels are 25.4 mm, so a printed width of 50.8 mm needs a factor of 2.
  const double schermoW = img.larghezza * 25.4 / g.puntiPolliceVideoX;
  const double schermoH = img.altezza * 25.4 / g.puntiPolliceVideoY;
  dispositivo_->Stretch(img, Unita(static_cast<double>(x) + areaX_),
                        Unita(static_cast<double>(y) + areaY_), 0, 0, img.larghezza, img.altezza,
                        static_cast<float>(w / schermoW), static_cast<float>(h / schermoH));
}

void ZadaRodez::PrintGriglia(std::int32_t passo) {
  // A step of zero or less must be turned away, because the loops below would never reach the edge
  // of the page.
  if (Registra(CmdPrintGriglia, {passo}) || !Disegna() || passo <= 0) return;
  RegistratorePagine& d = *dispositivo_;
  // The line style and colour are put back at the end, so the grid does not change how later
  // shapes are drawn.
  const std::int32_t stile = d.LineStyle();
  const std::uint32_t colore = d.LineColor();
  d.LineStyle(2);
  d.LineColor(ColoreGrigliaAnteprima);
  const double altezza = ArrotondaPari(d.AltezzaMm()), larghezza = ArrotondaPari(d.LarghezzaMm());
  const auto tondo = [](double v) { return ArrotondaPari(v); };
  // The edge at 0 counts as a line: a page of 210 x 297 mm with a step of 10 gets 30 horizontal
  // lines and 22 vertical ones.
  for (double f = 0; f <= altezza; f += passo)
    Linea(tondo(areaX_), tondo(f + areaY_), tondo(d.LarghezzaMm()), tondo(f + areaY_));
  for (double f = 0; f <= larghezza; f += passo)
    Linea(tondo(f + areaX_), tondo(areaY_), tondo(f + areaX_), tondo(d.AltezzaMm()));
  d.LineStyle(stile);
  d.LineColor(colore);
}

void ZadaRodez::PrintRuotato(float x, float y, std::int16_t angolo, const std::string& testo) {
  if (Registra(CmdPrintRuotato, {x, y, angolo, testo}) || !Disegna()) return;
  RegistratorePagine& d = *dispositivo_;
  posX_ = static_cast<double>(x) + areaX_;
  posY_ = static_cast<double>(y) + areaY_;
  // The turned font is the rotator's own: the device keeps its angle and its position.
  const std::int32_t prima = d.FontAngle();
  // The device is given ten times the angle, so 90 becomes 900.
  d.FontAngle(angolo * 10);
  const std::int32_t ux = Unita(posX_), uy = Unita(posY_);
  // Drawn directly and not through StampaRiga, so the current position stays at the start of the
  // text.
  d.DrawText(ux, uy, std::max(ux, d.ScaleRight()), std::max(uy, d.ScaleBottom()), testo,
             kTestoNonTagliato);
  d.FontAngle(prima);
}

void ZadaRodez::ScriviTestoXY(float x, float y, const std::string& testo) {
  if (Registra(CmdScriviTestoXY, {x, y, testo}) || SenzaDispositivo()) return;
  // Unlike in PrintLeft, a negative coordinate is a real position here, and the text is neither
  // cut to a width nor split at line breaks.
  posX_ = static_cast<double>(x) + areaX_;
  posY_ = static_cast<double>(y) + areaY_;
  StampaRiga(testo);
}

void ZadaRodez::ScriviRigaGiustificata(float x, float y, std::int16_t larghezza,
                                       const std::string& testo) {
  if (Registra(CmdScriviRigaGiustificata, {x, y, larghezza, testo}) || !Disegna()) return;
  // Runs of spaces shrink to one, because the gaps are worked out from the number of words and a
  // double space would yield an empty word.
  std::string s = Taglia(testo);
  for (size_t p; (p = s.find("  ")) != std::string::npos;) s.erase(p, 1);
  const double spazio = larghezza - TextWidth(s);
  std::vector<std::string> parole;
  // The loop runs once even for an empty text, so parole has at least one entry and the size minus
  // one below cannot wrap round.
  for (size_t a = 0; a <= s.size();) {
    const size_t b = std::min(s.find(' ', a), s.size());
    parole.push_back(s.substr(a, b - a));
    a = b + 1;
  }
  const size_t g = parole.size() - 1;
  // The width left over is shared among the gaps: a text of three words measuring 70 mm in a width
  // of 80 gets 5 mm more in each of its two gaps. A single word has no gap, and the test avoids
  // dividing by zero. Text wider than the line makes the gaps narrower.
  const double salto = g > 0 ? TextWidth(" ") + spazio / static_cast<double>(g) : 0;
  double px = x;
  for (const std::string& p : parole) {
    ScriviTestoXY(static_cast<float>(px), y, p);
    px += TextWidth(p) + salto;
  }
}

// Writes the text in a column, wrapping at the given width, and returns what did not fit, or an
// empty string when all was placed. It is not recorded itself: the lines it writes are, through
// ScriviRigaGiustificata and ScriviTestoXY. Wrapping is therefore decided at recording time and
// needs a device or font measure even then.
std::string ZadaRodez::ScriviIncolonnato(float x, float y, const std::string& testo,
                                         std::int16_t larghezza, std::int16_t limiteAltezza) {
  const auto altezzaRiga = [this] { return TextHeight("X") + spaziatura_; };
  double limite;
  // A height limit is cut back so that one more line still fits above the foot of the page;
  // without one, the column runs to that foot.
  if (limiteAltezza > 0) {
    limite = ArrotondaPari(static_cast<double>(y) + areaY_ + limiteAltezza);
    const double fondo = ArrotondaPari(PageHeight() - altezzaRiga());
    if (limite > fondo) limite = fondo;
  } else {
    const double scala = dispositivo_ ? dispositivo_->AltezzaMm() : 0;
    limite = ArrotondaPari(scala + areaY_ - altezzaRiga());
  }
  std::vector<std::string> paragrafi;
  // Only the pair CR LF ends a paragraph. The text after the last pair is a paragraph too, even
  // when empty.
  for (size_t a = 0;;) {
    const size_t b = testo.find("\r\n", a);
    paragrafi.push_back(testo.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + 2;
  }
  // Joins the paragraphs from da onwards with their breaks; past the last one it gives an empty
  // string, which means that nothing is left.
  const auto seguenti = [&](size_t da) {
    std::string r;
    for (size_t k = da; k < paragrafi.size(); ++k) r += (k > da ? "\r\n" : "") + paragrafi[k];
    return r;
  };
  double py = y;
  for (size_t k = 0; k < paragrafi.size(); ++k) {
    const std::vector<std::string> car = Caratteri(paragrafi[k]);
    std::string b;
    for (size_t i = 0; i < car.size(); ++i) {
      const std::string& ch = car[i];
      // Measured without its outer spaces, so a space at the end of the line does not force a
      // wrap.
      if (TextWidth(Taglia(b + ch)) <= larghezza) {
        b += ch;
        continue;
      }
      std::string resto;
      // Between two letters or digits the break would split a word, so the line goes back to its
      // last space. If "il numero ven" fits and "t" does not, the line printed is "il numero" and
      // the next starts with "vent". A word with no space before it is cut where the width ends.
      if (!b.empty() && CarattereAlfanumerico(Caratteri(b).back()) && CarattereAlfanumerico(ch)) {
        const size_t sp = b.rfind(' ');
        if (sp != std::string::npos) {
          resto = b.substr(sp + 1);
          b.erase(sp);
        }
      }
      ScriviRigaGiustificata(x, static_cast<float>(py), larghezza, Taglia(b));
      b = resto + ch;
      py += altezzaRiga();
      // The limit is tested after a line is written, so a call writes at least one line before it
      // gives up. By then b holds the start of the next line, to which the rest of the paragraph
      // is added so that no character is lost.
      if (py >= limite) {
        for (size_t j = i + 1; j < car.size(); ++j) b += car[j];
        return k + 1 < paragrafi.size() ? b + "\r\n" + seguenti(k + 1) : b;
      }
    }
    // The last line of a paragraph is written at its natural spacing, not justified. An empty
    // paragraph writes nothing and takes no height.
    if (!b.empty()) {
      ScriviTestoXY(x, static_cast<float>(py), Taglia(b));
      py += altezzaRiga();
      if (py >= limite) return seguenti(k + 1);
    }
  }
  return "";
}

// Spreads the text over columns and pages, passing what ScriviIncolonnato returns to the next
// column. yBase is both input and output: it is the top of the following columns, and after a page
// change the caller finds the new page's top in it.
void ZadaRodez::PrintIncolonnato(float x, float y, const std::string& testo, std::int16_t& yBase,
                                 std::int16_t larghezza, std::int16_t /*altezzaMax*/,
                                 std::int16_t distanzaColonne, std::int16_t xPaginaSucc,
                                 std::int16_t yPaginaSucc) {
  double px = x, py = y;
  std::string resto = testo;
  while (!resto.empty()) {
    std::string dopo =
        ScriviIncolonnato(static_cast<float>(px), static_cast<float>(py), resto, larghezza, 0);
    // A column that takes nothing (a character wider than it) would start pages for ever.
    if (dopo.empty() || dopo == resto) break;
    resto = std::move(dopo);
    px += larghezza + distanzaColonne;
    py = yBase;
    // A column must fit whole. On a page 210 mm wide, columns of 60 with gaps of 5 starting at 10
    // stand at 10, 75 and 140; the next would start at 205, so a new page begins.
    if (px + larghezza > PageWidth()) {
      yBase = yPaginaSucc;
      px = xPaginaSucc;
      py = yPaginaSucc;
      NewPage();
    }
  }
}

void ZadaRodez::PrintIncasellato(float x, float y, const std::string& testo,
                                 float larghezzaCaselle) {
  if (Registra(CmdPrintIncasellato, {x, y, testo, larghezzaCaselle}) || !Disegna()) return;
  // With no box width given, each character gets the width of an "X" in the current font.
  if (larghezzaCaselle <= 0) larghezzaCaselle = static_cast<float>(TextWidth("X"));
  double px = x;
  for (const std::string& c : Caratteri(testo)) {
    ScriviTestoXY(static_cast<float>(px), y, c);
    px += larghezzaCaselle;
    // Stops when the next box would cross the right edge; the characters left over are not
    // printed.
    if (px + larghezzaCaselle > PageWidth()) break;
  }
}

void ZadaRodez::NewPage() {
  // The page break is itself the last command of the page it closes, and Esegui passes over it.
  // The moved-from page is replaced by a new one for the next commands.
  if (Registra(CmdNewPage, {})) {
    pagine_.push_back(std::move(corrente_));
    corrente_ = ClsPagina{};
    return;
  }
  // In a preview replay each page is drawn by its own call, so a page break must not reach the
  // device.
  if (!documentoAnteprima_ && Disegna()) {
    dispositivo_->NewPage();
    posX_ = areaX_;
    posY_ = areaY_;
  }
}

void ZadaRodez::EndDoc() {
  // The choice to see no more errors lasts for one document only.
  silenzio_ = false;
  if (registra_) {
    // The last page has no NewPage to close it, so it is added here.
    pagine_.push_back(std::move(corrente_));
    corrente_ = ClsPagina{};
    if (MostraAnteprima) {
      registra_ = false;  // the replay draws, it does not record
      MostraAnteprima(*this);
    }
    // The pages are discarded as soon as MostraAnteprima returns, so the preview has to finish its
    // replays inside that call.
    Anteprima(false);
    return;
  }
  if (documentoAnteprima_ || !Disegna()) return;
  dispositivo_->EndDoc();
  if (FineDocumento) FineDocumento(*this);
}

// In a preview this is the page being recorded: the closed pages plus one.
std::int16_t ZadaRodez::Page() const {
  if (documentoAnteprima_) return static_cast<std::int16_t>(pagine_.size() + 1);
  return dispositivo_ ? static_cast<std::int16_t>(dispositivo_->Pages()) : 0;
}

// Turns a stored command back into the method call that made it. registra_ must be off, or the
// call would be recorded again instead of drawn.
void ZadaRodez::Esegui(const ClsComandi& c, std::int32_t offX, std::int32_t offY) {
  const auto& p = c.P;
  // The offsets are worked out only when a case asks for them, because the first parameter is not
  // a coordinate for each command: a font name read as a number would throw.
  const auto px = [&] { return Virgola(p[0]) + static_cast<float>(offX); };
  const auto py = [&] { return Virgola(p[1]) + static_cast<float>(offY); };
  switch (c.Comando) {
    case CmdSpaziaturaLinea:
      SpaziaturaLinea(Virgola(p[0]));
      break;
    case CmdFontSize:
      FontSize(Intero<std::int16_t>(p[0]));
      break;
    case CmdFontName:
      FontName(Testo(p[0]));
      break;
    case CmdFontBold:
      FontBold(Vero(p[0]));
      break;
    case CmdFontItalic:
      FontItalic(Vero(p[0]));
      break;
    case CmdFontUnderLine:
      FontUnderLine(Vero(p[0]));
      break;
    case CmdForeColor:
      ForeColor(Intero<std::int32_t>(p[0]));
      break;
    case CmdDrawStyle:
      DrawStyle(Intero<std::int32_t>(p[0]));
      break;
    case CmdDrawWidth:
      DrawWidth(Intero<std::int16_t>(p[0]));
      break;
    case CmdCurrentX:
      CurrentX(px());
      break;
    case CmdCurrentY:
      // CurrentY stores its value as the first parameter, so py, which reads the second, does not
      // serve here.
      CurrentY(Virgola(p[0]) + static_cast<float>(offY));
      break;
    case CmdPrintLeft:
      PrintLeft(px(), py(), Testo(p[2]), Virgola(p[3]), Intero<std::int16_t>(p[4]));
      break;
    case CmdPrintRight:
      PrintRight(px(), py(), Testo(p[2]), Virgola(p[3]), Intero<std::int16_t>(p[4]));
      break;
    case CmdPrintCentre:
      PrintCentre(px(), py(), Testo(p[2]), Intero<std::int16_t>(p[3]));
      break;
    case CmdPrintShape:
      PrintShape(px(), py(), Virgola(p[2]), Virgola(p[3]), Virgola(p[4]));
      break;
    case CmdPrintPicture: {
      // A slot that holds no picture gives null, which PrintPicture reports as an error.
      const auto* h = std::get_if<std::shared_ptr<const void>>(&p[2]);
      // Only PrintPicture stores a holder, always of this type.
      PrintPicture(px(), py(),
                   h ? std::static_pointer_cast<const ContenitoreImmagine>(*h) : nullptr,
                   Virgola(p[3]), Virgola(p[4]));
      break;
    }
    case CmdPrintGriglia:
      PrintGriglia(Intero<std::int32_t>(p[0]));
      break;
    case CmdScriviTestoXY:
      ScriviTestoXY(Virgola(p[0]), Virgola(p[1]), Testo(p[2]));
      break;
    case CmdPrintRuotato:
      PrintRuotato(px(), py(), Intero<std::int16_t>(p[2]), Testo(p[3]));
      break;
    case CmdScriviRigaGiustificata:
      ScriviRigaGiustificata(Virgola(p[0]), Virgola(p[1]), Intero<std::int16_t>(p[2]), Testo(p[3]));
      break;
    case CmdPrintIncasellato:
      PrintIncasellato(px(), py(), Testo(p[2]), Virgola(p[3]));
      break;
    default:
      break;  // the page break and unknown codes
  }
}

// Replays one page, counted from 1, and returns whether all its commands ran. Recording is
// switched off for the replay and put back to its earlier value before any message.
bool ZadaRodez::Riproduci(const char* titolo, std::int32_t pagina, std::int32_t offX,
                          std::int32_t offY) {
  const bool registrava = registra_;
  registra_ = false;
  std::int32_t numero = 0, linea = 0;
  if (pagina < 1 || pagina > PagineTotAnteprima()) {
    numero = kIndiceFuoriIntervallo;
  } else {
    const std::vector<ClsComandi>& comandi = pagine_[static_cast<size_t>(pagina - 1)].Param;
    for (size_t i = 0; i < comandi.size(); ++i) {
      try {
        Esegui(comandi[i], offX, offY);
      } catch (const ParametroGuasto& g) {
        // The first bad parameter ends the page. What was drawn before it stays, and linea gives
        // the command's place in the page, from 1.
        numero = g.numero;
        linea = static_cast<std::int32_t>(i + 1);
        break;
      }
    }
  }
  registra_ = registrava;
  if (numero != 0 && avvisi)
    avvisi->Messaggio(titolo, TestoErroreRiproduzione(numero, linea), kStileCritico);
  return numero == 0;
}

// Differs from VisualizzaPaginaAnteprima only in the title of its error box.
bool ZadaRodez::StampaPaginaAnteprima(std::int32_t pagina, std::int32_t offX, std::int32_t offY) {
  return Riproduci("ZadaRodez.StampaPaginaAnteprima", pagina, offX, offY);
}

bool ZadaRodez::VisualizzaPaginaAnteprima(std::int32_t pagina, std::int32_t offX,
                                          std::int32_t offY) {
  return Riproduci("ZadaRodez.VisualizzaPaginaAnteprima", pagina, offX, offY);
}

// True tells the caller to stop. The missing device is reported here, whereas methods that test
// Disegna alone, such as PrintGriglia, simply draw nothing.
bool ZadaRodez::SenzaDispositivo() {
  if (Disegna()) return false;
  if (!registra_) MostraErroreStampa(kErroreStampante);
  return true;
}

void ZadaRodez::MostraErroreStampa(std::int32_t numero) {
  if (numero == 0 || silenzio_ || !avvisi) return;
  avvisi->Messaggio("ZadaRodez",
                    "Errore nella routine di stampa\nErrore numero: " + std::to_string(numero) +
                        "\n" + DescrizioneErrore(numero),
                    kStileCritico);
  // Answering no sets silenzio_, which holds back further boxes until EndDoc; otherwise a listing
  // without a printer would raise one for each line.
  if (!avvisi->ChiediSiNo(kTitoloProgramma, "Visualizzare ulteriori errori ?")) silenzio_ = true;
}

namespace {
// Guards the casts below: a value that does not fit is ignored, where a plain cast would turn
// 65545 into 9, another setting.
bool In16Bit(std::int32_t v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}
}  // namespace

void ZadaRodez::PaperSize(std::int32_t v) {
  if (Stampante && In16Bit(v)) Stampante->ImpostaFormatoCarta(static_cast<std::int16_t>(v));
}
// Without a printer the getters give 0 and the setters do nothing.
std::int32_t ZadaRodez::PaperSize() const { return Stampante ? Stampante->FormatoCarta() : 0; }
void ZadaRodez::Copies(std::int16_t v) {
  if (Stampante) Stampante->ImpostaCopie(v);
}
std::int16_t ZadaRodez::Copies() const { return Stampante ? Stampante->Copie() : 0; }
void ZadaRodez::PrintQuality(std::int32_t v) {
  if (Stampante && In16Bit(v)) Stampante->ImpostaQualita(static_cast<std::int16_t>(v));
}
void ZadaRodez::ColorMode(std::int32_t v) {
  if (Stampante && In16Bit(v)) Stampante->ImpostaColore(static_cast<std::int16_t>(v));
}
void ZadaRodez::Orientation(std::int32_t v) {
  if (Stampante && In16Bit(v)) Stampante->ImpostaOrientamento(static_cast<std::int16_t>(v));
}

bool ZadaRodez::ShowPrinterProperties(std::string& nome) {
  if (!Stampante) return false;
  // The name is passed by reference, so a caller that gave an empty one gets the device's name
  // back.
  if (nome.empty()) nome = Stampante->NomeDispositivo();
  return Stampante->MostraProprieta(nome);
}

bool ZadaRodez::ShowPrinterSetup(std::string& nome) {
  if (!Stampante) return false;
  if (nome.empty()) nome = Stampante->NomeDispositivo();
  return Stampante->MostraImpostazione(nome);
}

ParametriSalvati LeggiParametri(const ParametriStampante& p) {
  // The values are matched by position, so their order must follow the fields of ParametriSalvati.
  return {p.Orientamento(), p.FormatoCarta(), p.Copie(), p.Qualita(), p.Colore()};
}

// Puts back the settings read by LeggiParametri. Values that stand for no usable setting are
// skipped and count as done: copies of 0 or less, a quality outside -4..-1, a colour other than 1
// or 2.
bool RipristinaParametri(ParametriStampante& p, const ParametriSalvati& v, Avvisi* avvisi,
                         const std::string& titolo) {
  // A refused step ends it there, with the error box of the preview's own routine.
  const bool riuscito = p.ImpostaOrientamento(v.orientamento) &&
                        (v.copie <= 0 || p.ImpostaCopie(v.copie)) &&
                        (v.qualita < -4 || v.qualita > -1 || p.ImpostaQualita(v.qualita)) &&
                        ((v.colore != 1 && v.colore != 2) || p.ImpostaColore(v.colore));
  if (!riuscito) {
    if (avvisi)
      avvisi->Messaggio(
          "F_Anteprima.MemImpParamPrinter",
          std::to_string(kValoreNonValido) + "- " + DescrizioneErrore(kValoreNonValido),
          kStileCritico);
    return false;
  }
  // The paper format comes last, once the other settings were accepted, and its refusal is a
  // warning that names the code and the printer.
  if (p.ImpostaFormatoCarta(v.formato)) return true;
  if (avvisi)
    avvisi->Messaggio(titolo, TestoFormatoCartaRifiutato(v.formato, p.NomeDispositivo()),
                      kStileAvvertimento);
  return false;
}

std::string TestoFormatoCartaRifiutato(std::int16_t codice, const std::string& dispositivo) {
  return "Impossibile impostare il formato di carta codice " + std::to_string(codice) + " su " +
         dispositivo;
}

std::string TestoErroreRiproduzione(std::int32_t numero, std::int32_t linea) {
  std::string t = std::to_string(numero) + "- " + DescrizioneErrore(numero);
  // Zero means that no command is to blame, as when the page number is out of range.
  if (linea > 0) t += " Linea errore " + std::to_string(linea);
  return t;
}

bool ZadaRodez::EliminaPaginaAnteprima(std::int32_t pagina) {
  if (pagina < 1 || pagina > PagineTotAnteprima()) return false;
  // The pages after it move down by one, so their numbers change.
  pagine_.erase(pagine_.begin() + (pagina - 1));
  return true;
}

// Counts breaks, not lines, and only by CR: "a\r\nb" gives 1, and a lone LF is not counted.
std::int32_t ContaRighe(const std::string& testo) {
  std::int32_t n = 0;
  for (char c : testo) n += c == '\r';
  return n;
}

std::string EstraiRiga(const std::string& testo, std::int32_t n) {
  std::string resto = testo;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (resto.empty()) return "";
    const size_t cr = resto.find('\r');
    std::string riga = resto.substr(0, cr);
    if (i == n) return Taglia(riga);
    resto = cr == std::string::npos ? "" : resto.substr(cr);
    // Just one CR and one LF are removed, so an empty line between two breaks still counts as a
    // line, in step with ContaRighe.
    if (!resto.empty() && resto[0] == '\r') resto.erase(0, 1);
    if (!resto.empty() && resto[0] == '\n') resto.erase(0, 1);
    resto = Taglia(resto);
  }
  return "";
}

// Accepts single ASCII letters and digits. An accented letter takes more than one byte in UTF-8
// and is refused, so ScriviIncolonnato may break a line beside it.
bool CarattereAlfanumerico(const std::string& c) {
  if (c.size() != 1) return false;
  const char x = c[0];
  return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || (x >= '0' && x <= '9');
}

// Takes away one character at a time until the text fits or is empty. Whole UTF-8 sequences are
// removed at either end, so no half character is left behind.
std::string AdattaTestoLarghezza(std::string testo, double larghezza, bool dallaFine,
                                 const std::function<double(const std::string&)>& misura) {
  while (!testo.empty() && misura(testo) > larghezza) {
    if (dallaFine) {
      size_t i = testo.size() - 1;  // start of the last character
      while (i > 0 && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) --i;
      testo.erase(i);
    } else {
      size_t n = 1;
      while (n < testo.size() && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) ++n;
      testo.erase(0, n);
    }
  }
  return testo;
}

double ScalaZoom(double valore, std::int32_t zoom) {
  // The zoom is a percentage: 50 at 150 gives 50 + 25 = 75. A result below 1 is dropped for the
  // unscaled value, so 2 at 40, which would be 0.8, stays 2.
  const double r = valore + valore * (zoom - 100) / 100.0;
  return r >= 1 ? r : valore;
}

}  // namespace zef
