#pragma once
// The page recorder: a document recorded page by page as plain drawing operations in user units,
// with the finished pages kept in a private spool file (only the page being drawn is in memory).
// One renderer on the window side plays a page onto the screen, an image or a printer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef {

// Colours are 0x00BBGGRR.
inline constexpr std::uint32_t kBianco = 0xFFFFFF;
inline constexpr std::uint32_t kNero = 0;

// Win32-style text flags that the callers pass.
inline constexpr std::int32_t kTestoNonTagliato = 256;  // left-aligned from X1, not clipped
inline constexpr std::int32_t kTestoCentrato = 1;       // centred between X1 and X2

enum class TipoOperazione : std::uint8_t {
  Scala,           // a..d = left, top, right, bottom
  NomeFont,        // testo
  DimensioneFont,  // a = points
  Grassetto,       // a = 0/1
  Corsivo,
  Sottolineato,
  Barrato,
  AngoloFont,   // a = tenths of a degree, counter-clockwise
  ColoreTesto,  // colore
  ColoreSfondo,
  ColoreLinea,
  SpessoreLinea,  // a = device pixels (0 thinnest)
  StileLinea,     // a = 0 solid, 1 dash, 2 dot
  Testo,          // a..d rectangle, e = flags, pieno = opaque background, testo
  Rettangolo,     // a..d corners, pieno = filled with colore
  Linea,          // a..d end points
  Ellisse,        // a..d bounding box, pieno = filled with colore
  Allineamento,   // a = text alignment flags (kAllinea...)
  TestoPunto,     // a, b = reference point, pieno = opaque background, testo
  Posizione,      // a, b = new current position; e = 1 on the printer copy only
  Immagine,       // a, b = top left; c, d = size in micrometres; e = pixels across;
                  // testo = pixels, 4 bytes each (0x00BBGGRR, little end first)
};

// Text alignment flags of PrintOut (Win32 TA_ values); 0 is left, top.
inline constexpr std::int32_t kAllineaPosizioneCorrente = 1;  // TA_UPDATECP
inline constexpr std::int32_t kAllineaDestra = 2;             // TA_RIGHT
inline constexpr std::int32_t kAllineaCentro = 6;             // TA_CENTER
inline constexpr std::int32_t kAllineaBasso = 8;              // TA_BOTTOM
inline constexpr std::int32_t kAllineaBaseline = 24;          // TA_BASELINE

// The printer copy of a page: its printable area in device pixels and its resolution; the
// screen's resolution sizes copied screen pixels (Stretch).
struct GeometriaDispositivo {
  std::int32_t larghezzaPixel = 0, altezzaPixel = 0;  // 0: from the millimetres at the resolution
  double puntiPolliceX = 600, puntiPolliceY = 600;
  double puntiPolliceVideoX = 96, puntiPolliceVideoY = 96;
};

// A font as the printer copy selects it: cell height in device pixels.
struct DescrizioneFont {
  std::string nome;
  std::int32_t altezzaCella = 0;
  bool grassetto = false, corsivo = false;
};
// What TextWidth and TextHeight read of the printer font (TEXTMETRIC), in device pixels.
struct MetricaFont {
  std::int32_t larghezzaMedia = 0;  // tmAveCharWidth
  std::int32_t altezza = 0;         // tmHeight
  std::int32_t interlinea = 0;      // tmExternalLeading
};

// Pixels copied from a window or picture (0x00BBGGRR, rows top to bottom).
struct ImmagineSorgente {
  std::int32_t larghezza = 0, altezza = 0;
  std::vector<std::uint32_t> pixel;
};

// Cell height of a font of that many points on a device of that vertical resolution: the
// nearest pixel, made even by rounding an odd value up.
std::int32_t AltezzaCellaFont(std::int32_t punti, double puntiPollice);

struct Operazione {
  Operazione() = default;
  Operazione(TipoOperazione t, std::int32_t va = 0, std::int32_t vb = 0, std::int32_t vc = 0,
             std::int32_t vd = 0, std::int32_t ve = 0)
      : tipo(t), a(va), b(vb), c(vc), d(vd), e(ve) {}
  TipoOperazione tipo = TipoOperazione::Scala;
  std::int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
  std::uint32_t colore = 0;
  bool pieno = false;
  std::string testo;
  bool operator==(const Operazione&) const = default;
};

using PaginaRegistrata = std::vector<Operazione>;

class RegistratorePagine {
 public:
  RegistratorePagine() = default;
  ~RegistratorePagine();
  RegistratorePagine(const RegistratorePagine&) = delete;
  RegistratorePagine& operator=(const RegistratorePagine&) = delete;

  // --- document ---
  // The file layer the spool is made on (a scratch file of no name, FileAnonimo): the disk,
  // unless a test gives its own; taken by StartDoc.
  void UsaStrato(const StratoFile& strato) { strato_ = &strato; }
  // Opens a document on a printable page of the given size (millimetres) and orientation
  // (1 portrait, 2 landscape). Ignored while a document is open or ended. False when the spool
  // file cannot be created (the document then stays unusable, as a failed start would).
  bool StartDoc(double larghezzaMm, double altezzaMm, int orientamento = 1);
  // The errno of the spool's first failure, 0 while none. Once a page could not be written no
  // page reads back, so that no page comes out shifted, cut short or blank.
  int ErroreSpool() const { return spool_ ? spool_->Errore() : erroreApertura_; }
  // The printer copy's device; taken by StartDoc, ignored afterwards.
  void Dispositivo(const GeometriaDispositivo& g) {
    if (!aperto_ && !chiuso_) dispositivo_ = g;
  }
  const GeometriaDispositivo& Dispositivo() const { return dispositivo_; }
  // Measures the printer fonts; without it the average width is half the cell and the height
  // the cell.
  std::function<MetricaFont(const DescrizioneFont&)> MisuraFont;
  // Measures the width of a text in a printer font, in device pixels.
  std::function<double(const DescrizioneFont&, const std::string&)> MisuraTesto;
  void NewPage();
  void EndDoc();
  void ShowReport();              // current page = 1 once the document has ended
  bool ShowPage(std::int32_t n);  // false (nothing changes) outside 1..Pages or before EndDoc

  bool DocumentoAperto() const { return aperto_; }
  bool DocumentoChiuso() const { return chiuso_; }
  std::int32_t Pages() const { return pagine_; }
  std::int32_t Page() const { return pagina_; }
  double LarghezzaMm() const { return larghezzaMm_; }
  double AltezzaMm() const { return altezzaMm_; }
  // Before StartDoc: the orientation asked for; afterwards the one of the document.
  void Orientation(int v) {
    if (!aperto_ && !chiuso_) orientamento_ = v;
  }
  int Orientation() const { return orientamento_; }

  // Page n (1-based) of an ended document, read back from the spool; nullopt when out of range
  // or unreadable (ErroreSpool then says why).
  std::optional<PaginaRegistrata> LeggiPagina(std::int32_t n) const;

  // --- drawing surface: every member acts only while a document is open ---
  // An axis of no width (or wider than 16 bits) keeps its previous factor; its offset follows
  // the new bounds, which are stored.
  void ScaleMode(std::int32_t sinistra, std::int32_t alto, std::int32_t destra, std::int32_t basso);
  // Stores the bounds and leaves the mapping of the drawing members as the last ScaleMode set it;
  // the next page maps by the stored bounds.
  void ScaleMode2(std::int32_t sinistra, std::int32_t alto, std::int32_t destra,
                  std::int32_t basso);
  void FontName(const std::string& nome);
  void FontSize(std::int32_t punti);
  void FontBold(bool v);
  void FontItalic(bool v);
  void FontUnderLine(bool v);
  void FontStrikethru(bool v);
  void FontAngle(std::int32_t decimiGrado);
  void ForeColor(std::uint32_t c);
  void BackColor(std::uint32_t c);
  void FillColor(std::uint32_t c);
  void LineColor(std::uint32_t c);
  void LineWidth(std::int32_t w);
  void LineStyle(std::int32_t s);
  // Alignment of PrintOut; a new page starts again from the device's default (0).
  void Alignment(std::int32_t flags);
  void PageWidth(std::int32_t v) {
    if (aperto_) larghezzaPagina_ = v;
  }
  void PageHeight(std::int32_t v) {
    if (aperto_) altezzaPagina_ = v;
  }
  // The current position: the setters move the printer copy only (the screen copy keeps its
  // own); Move moves both. Getters read the printer copy, in user units.
  void CurrentX(std::int32_t x);
  void CurrentY(std::int32_t y);
  void Move(std::int32_t x, std::int32_t y);
  std::int32_t CurrentX() const;
  std::int32_t CurrentY() const;
  // Estimates from the printer font's average width (capitals count one and a half) and its
  // line height, in user units; 0 while no document is open.
  std::int32_t TextWidth(const std::string& testo) const;
  std::int32_t TextHeight(const std::string& testo = {}) const;
  // The width the text takes in the current font, in user units: measured by MisuraTesto when it
  // is set, else TextWidth's estimate.
  std::int32_t LarghezzaTesto(const std::string& testo) const;
  // Text at a point, placed by Alignment; colours as DrawText.
  void PrintOut(std::int32_t x, std::int32_t y, const std::string& testo,
                std::optional<std::uint32_t> fore = std::nullopt,
                std::optional<std::uint32_t> back = std::nullopt);
  // Copies srcW x srcH screen pixels from (xSrc, ySrc) of the picture to (x, y) of the page at
  // their size on the screen times sx, sy. A rectangle outside the picture is cut to it; an empty
  // picture or rectangle leaves the page unchanged.
  void Stretch(const ImmagineSorgente& sorgente, std::int32_t x, std::int32_t y, std::int32_t xSrc,
               std::int32_t ySrc, std::int32_t srcW, std::int32_t srcH, float sx, float sy);
  // The optional colours of text go through the setters and stay in force.
  void DrawText(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                const std::string& testo, std::int32_t formattazione,
                std::optional<std::uint32_t> fore = std::nullopt,
                std::optional<std::uint32_t> back = std::nullopt);
  // ForeColor sets the line colour (it stays); backColor fills this shape only.
  void DrawRect(bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                std::optional<std::uint32_t> fore = std::nullopt,
                std::optional<std::uint32_t> back = std::nullopt);
  void DrawEllipse(bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   std::optional<std::uint32_t> fore = std::nullopt,
                   std::optional<std::uint32_t> back = std::nullopt);
  // raggio is the circle's diameter, as the callers have always used it.
  void DrawCircle(bool pieno, std::int32_t cx, std::int32_t cy, std::int32_t raggio,
                  std::optional<std::uint32_t> fore = std::nullopt,
                  std::optional<std::uint32_t> back = std::nullopt);
  // Paints the whole scale area white; line and fill colours stay as they were.
  void ClearPage();
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                std::optional<std::uint32_t> fore = std::nullopt);

  // Getters return the stored values at any time.
  std::int32_t ScaleLeft() const { return scala_[0]; }
  std::int32_t ScaleTop() const { return scala_[1]; }
  std::int32_t ScaleRight() const { return scala_[2]; }
  std::int32_t ScaleBottom() const { return scala_[3]; }
  const std::string& FontName() const { return font_; }
  std::int32_t FontSize() const { return dimensione_; }
  bool FontBold() const { return grassetto_; }
  std::int32_t FontAngle() const { return angolo_; }
  std::uint32_t ForeColor() const { return coloreTesto_; }
  std::uint32_t BackColor() const { return coloreSfondo_; }
  std::uint32_t FillColor() const { return coloreRiempimento_; }
  std::uint32_t LineColor() const { return coloreLinea_; }
  std::int32_t ScaleWidth() const { return scala_[2] - scala_[0]; }
  std::int32_t ScaleHeight() const { return scala_[3] - scala_[1]; }
  bool FontItalic() const { return corsivo_; }
  bool FontUnderLine() const { return sottolineato_; }
  bool FontStrikethru() const { return barrato_; }
  std::int32_t LineWidth() const { return spessore_; }
  std::int32_t LineStyle() const { return stile_; }
  std::int32_t Alignment() const { return allineamento_; }
  std::int16_t FillStyle() const { return 0; }
  std::int32_t PageWidth() const { return larghezzaPagina_; }
  std::int32_t PageHeight() const { return altezzaPagina_; }

 private:
  void Aggiungi(Operazione op) { corrente_.push_back(std::move(op)); }
  void Imposta(TipoOperazione t, std::int32_t a);
  void ImpostaColore(TipoOperazione t, std::uint32_t c);
  // The drawing state at the top of a new page, so that every page stands alone.
  void ApriPagina();
  // Records the mapping of the bounds and recomputes the printer copy's factors; an axis that
  // cannot map keeps its factor.
  void Mappa(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
  // Printer copy: user units to device pixels and back, rounded half to even.
  std::int32_t XDevice(double x) const;
  std::int32_t YDevice(double y) const;
  std::int32_t XUtente(double x) const;
  std::int32_t YUtente(double y) const;
  MetricaFont Metrica() const;
  bool AccodaPagina();
  void Forma(TipoOperazione t, bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2, std::optional<std::uint32_t> fore, std::optional<std::uint32_t> back);

  bool aperto_ = false;
  bool chiuso_ = false;
  std::int32_t pagine_ = 0;
  std::int32_t pagina_ = 0;
  int orientamento_ = 1;
  double larghezzaMm_ = 0, altezzaMm_ = 0;
  const StratoFile* strato_ = &StratoDisco();
  std::unique_ptr<FileAnonimo> spool_;
  int erroreApertura_ = 0;
  // Byte offset of page k at [k - 1]; one more after EndDoc.
  std::vector<std::int64_t> inizioPagina_;
  PaginaRegistrata corrente_;

  std::int32_t scala_[4] = {0, 0, 0, 0};
  std::string font_;
  std::int32_t dimensione_ = 0;
  bool grassetto_ = false, corsivo_ = false, sottolineato_ = false, barrato_ = false;
  std::int32_t angolo_ = 0;
  std::uint32_t coloreTesto_ = kNero, coloreSfondo_ = kBianco, coloreRiempimento_ = kBianco,
                coloreLinea_ = kNero;
  std::int32_t spessore_ = 0, stile_ = 0;
  std::int32_t allineamento_ = 0;
  std::int32_t larghezzaPagina_ = 0, altezzaPagina_ = 0;
  GeometriaDispositivo dispositivo_;
  // Mapping of the printer copy: device = fattore * user + scostamento.
  double fattoreX_ = 1, scostamentoX_ = 0, fattoreY_ = 1, scostamentoY_ = 0;
  std::int32_t mappa_[4] = {0, 0, 1, 1};          // bounds of the recorded mapping
  std::int32_t posizioneX_ = 0, posizioneY_ = 0;  // printer copy, device pixels
};

}  // namespace zef
