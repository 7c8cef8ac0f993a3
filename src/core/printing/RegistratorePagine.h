#pragma once
// The page recorder: a document recorded page by page as plain drawing operations in user units,
// with the finished pages kept in a private spool file (only the page being drawn is in memory).
// One renderer on the window side plays a page onto the screen, an image or a printer.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
};

struct Operazione {
  Operazione() = default;
  Operazione(TipoOperazione t, std::int32_t va = 0, std::int32_t vb = 0, std::int32_t vc = 0, std::int32_t vd = 0,
             std::int32_t ve = 0)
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
  // Opens a document on a printable page of the given size (millimetres) and orientation
  // (1 portrait, 2 landscape). Ignored while a document is open or ended. False when the spool
  // file cannot be created (the document then stays unusable, as a failed start would).
  bool StartDoc(double larghezzaMm, double altezzaMm, int orientamento = 1);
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
  // or unreadable.
  std::optional<PaginaRegistrata> LeggiPagina(std::int32_t n) const;

  // --- drawing surface: every member acts only while a document is open ---
  void ScaleMode(std::int32_t sinistra, std::int32_t alto, std::int32_t destra, std::int32_t basso);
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

 private:
  void Aggiungi(Operazione op) { corrente_.push_back(std::move(op)); }
  void Imposta(TipoOperazione t, std::int32_t a);
  void ImpostaColore(TipoOperazione t, std::uint32_t c);
  // The drawing state at the top of a new page, so that every page stands alone.
  void ApriPagina();
  bool AccodaPagina();
  void Forma(TipoOperazione t, bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2, std::optional<std::uint32_t> fore, std::optional<std::uint32_t> back);

  bool aperto_ = false;
  bool chiuso_ = false;
  std::int32_t pagine_ = 0;
  std::int32_t pagina_ = 0;
  int orientamento_ = 1;
  double larghezzaMm_ = 0, altezzaMm_ = 0;
  std::FILE* spool_ = nullptr;
  std::vector<long> inizioPagina_;  // byte offset of page k at [k - 1]; one more after EndDoc
  PaginaRegistrata corrente_;

  std::int32_t scala_[4] = {0, 0, 0, 0};
  std::string font_;
  std::int32_t dimensione_ = 0;
  bool grassetto_ = false, corsivo_ = false, sottolineato_ = false, barrato_ = false;
  std::int32_t angolo_ = 0;
  std::uint32_t coloreTesto_ = kNero, coloreSfondo_ = kBianco, coloreRiempimento_ = kBianco,
                coloreLinea_ = kNero;
  std::int32_t spessore_ = 0, stile_ = 0;
};

}  // namespace zef
