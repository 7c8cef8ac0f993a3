#pragma once
// The command recorder: in preview mode every drawing call of a report is kept as one numbered
// command with up to five parameters, page by page, in memory; the preview replays them. Also
// the text routines of its layout that need no output device.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/printing/RegistratorePagine.h"

namespace zef {

// The command codes (ComandoAnteprima).
enum ComandoAnteprima : std::int16_t {
  CmdSpaziaturaLinea = 1,
  CmdFontSize = 2,
  CmdFontName = 3,
  CmdFontBold = 4,
  CmdFontItalic = 5,
  CmdFontUnderLine = 6,
  CmdForeColor = 7,
  CmdDrawStyle = 8,
  CmdDrawWidth = 9,
  CmdCurrentX = 10,
  CmdCurrentY = 11,
  CmdPrintLeft = 12,
  CmdPrintRight = 13,
  CmdPrintCentre = 14,
  CmdPrintShape = 15,
  CmdPrintPicture = 16,
  CmdNewPage = 17,
  CmdPrintGriglia = 18,
  CmdScriviTestoXY = 19,
  CmdPrintRuotato = 20,
  CmdScriviRigaGiustificata = 21,
  CmdPrintIncasellato = 22,
};

// A parameter slot: empty, a value of its type, or a picture holder kept alive by reference.
using ParametroComando = std::variant<std::monostate, bool, std::int16_t, std::int32_t, float,
                                      std::string, std::shared_ptr<const void>>;

struct ClsComandi {
  std::int16_t Comando = 0;
  std::array<ParametroComando, 5> P{};  // P1..P5
};

struct ClsPagina {
  std::vector<ClsComandi> Param;
};

// The picture of a PrintPicture: its pixels and its size on the sheet in millimetres. The record
// keeps the holder, not a copy: a holder whose picture changes shows the new one on replay.
struct ContenitoreImmagine {
  ImmagineSorgente immagine;
  float altezzaMm = 0, larghezzaMm = 0;
};

// Measures a text in millimetres in the device's current font (name, points, bold, italic).
using MisuraTestoMm = std::function<double(const std::string& testo, const std::string& font,
                                           std::int32_t punti, bool grassetto, bool corsivo)>;

// The command recorder: a report drawn in millimetres from the sheet's corner, either straight on
// its output device (a page recorder document, so every target draws through the one renderer)
// or, in preview mode, recorded as pages of numbered commands that the preview replays.
class ZadaRodez {
 public:
  // --- output device ---
  // The document the verbs draw on, open and unowned; its user scale becomes hundredths of a
  // millimetre of its printable area. The offsets are the printer's non-printable margins with a
  // minus sign (zero or negative), added to every position drawn.
  void Dispositivo(RegistratorePagine* doc, float areaNonStampabileX = 0,
                   float areaNonStampabileY = 0);
  RegistratorePagine* Dispositivo() const { return dispositivo_; }
  float AreaNonStampabileX() const { return areaX_; }
  float AreaNonStampabileY() const { return areaY_; }
  // Text widths in the real font; without it the device's estimate.
  MisuraTestoMm MisuraTesto;

  std::uint32_t ColoreGrigliaAnteprima = 0xC0C0C0;
  std::uint32_t ColoreSfondoAreaAnteprima = 0x800000;
  std::uint32_t ColoreSfondoFormAnteprima = 0xFFFFFF;

  // True: an empty record and a first page being recorded; false: the record is dropped.
  void Anteprima(bool v);
  bool Registrazione() const { return registra_; }

  void SpaziaturaLinea(float mm);
  float SpaziaturaLinea() const { return spaziatura_; }
  void FontSize(std::int16_t v);
  void FontName(const std::string& v);
  void FontBold(bool v);
  void FontItalic(bool v);
  void FontUnderLine(bool v);
  void ForeColor(std::int32_t v);
  void DrawStyle(std::int32_t v);
  void DrawWidth(std::int16_t v);
  void CurrentX(float v);
  void CurrentY(float v);
  float CurrentX() const { return static_cast<float>(posX_ - areaX_); }
  float CurrentY() const { return static_cast<float>(posY_ - areaY_); }
  // The sheet: the device's printable size less both offsets.
  float PageWidth() const;
  float PageHeight() const;

  void PrintLeft(float x, float y, const std::string& testo, float rientro, std::int16_t larghezza);
  void PrintRight(float x, float y, const std::string& testo, float rientro,
                  std::int16_t larghezza);
  void PrintCentre(float x, float y, const std::string& testo, std::int16_t larghezza);
  void PrintShape(float x, float y, float larghezza, float altezza, float arrotondato);
  // Sizes of 0 or less are replaced by the holder's own when recorded and used as given when
  // drawn straight.
  void PrintPicture(float x, float y, std::shared_ptr<const ContenitoreImmagine> immagine,
                    float altezza, float larghezza);
  void PrintGriglia(std::int32_t passo);
  void PrintRuotato(float x, float y, std::int16_t angolo, const std::string& testo);
  // One character per box; a box width of 0 or less becomes the width of "X".
  void PrintIncasellato(float x, float y, const std::string& testo, float larghezzaCaselle);
  void ScriviTestoXY(float x, float y, const std::string& testo);
  void ScriviRigaGiustificata(float x, float y, std::int16_t larghezza, const std::string& testo);
  // Fills one column of the width from y down to the limit (0: the page's bottom) and returns
  // what did not fit.
  std::string ScriviIncolonnato(float x, float y, const std::string& testo, std::int16_t larghezza,
                                std::int16_t limiteAltezza);
  // The text in columns over as many pages as it needs; the columns after the first start at
  // yBase, those of a later page at (xPaginaSucc, yPaginaSucc), and yBase takes yPaginaSucc.
  void PrintIncolonnato(float x, float y, const std::string& testo, std::int16_t& yBase,
                        std::int16_t larghezza, std::int16_t altezzaMax,
                        std::int16_t distanzaColonne, std::int16_t xPaginaSucc,
                        std::int16_t yPaginaSucc);
  double TextWidth(const std::string& testo) const;
  double TextHeight(const std::string& testo) const;

  // Recording: closes the page with a command 17 and starts the next one. Drawing straight: a new
  // page on the device; nothing during a replay.
  void NewPage();
  // Recording: adds the last page (no command 17) and hands the record to the preview, which runs
  // until it closes; then the record is dropped. Drawing straight: ends the device's document and
  // calls FineDocumento.
  void EndDoc();
  std::function<void(ZadaRodez&)> MostraAnteprima;
  std::function<void(ZadaRodez&)> FineDocumento;

  // While recording: the pages closed so far + 1 (the page being recorded).
  std::int16_t Page() const;
  std::int32_t PagineTotAnteprima() const { return static_cast<std::int32_t>(pagine_.size()); }
  const std::vector<ClsPagina>& Pagine() const { return pagine_; }
  const ClsPagina& PaginaInCorso() const { return corrente_; }

  // Replays recorded page n (1-based) onto the output device with the offsets (mm) added to its
  // positions; the recording switch is back as it was afterwards. False, nothing drawn, for a
  // page outside the record.
  bool StampaPaginaAnteprima(std::int32_t pagina, std::int32_t offX = 0, std::int32_t offY = 0);
  // Removes recorded page n; false, nothing changed, outside 1..pages.
  bool EliminaPaginaAnteprima(std::int32_t pagina);

 private:
  // False (nothing kept) while not recording.
  bool Registra(std::int16_t codice, std::initializer_list<ParametroComando> parametri);
  bool Disegna() const { return !registra_ && dispositivo_ && dispositivo_->DocumentoAperto(); }
  // The device's text print: at the position, which then goes to the left edge one line lower.
  void StampaRiga(const std::string& riga);
  void RigheDiTesto(int allineamento, float x, float y, const std::string& testo, float rientro,
                    std::int16_t larghezza);
  void Linea(double x1, double y1, double x2, double y2);
  void Esegui(const ClsComandi& c, std::int32_t offX, std::int32_t offY);

  bool registra_ = false;
  bool documentoAnteprima_ = false;
  float spaziatura_ = 0;
  std::vector<ClsPagina> pagine_;
  ClsPagina corrente_;
  RegistratorePagine* dispositivo_ = nullptr;
  float areaX_ = 0, areaY_ = 0;
  double posX_ = 0, posY_ = 0;  // device position, mm of the printable area
};

// --- text routines of the layout ---
// Line breaks: a carriage return, optionally followed by one line feed.
std::int32_t ContaRighe(const std::string& testo);
// Line n (0-based) without its blanks at both ends; "" past the last line.
std::string EstraiRiga(const std::string& testo, std::int32_t n);
// A word character: A..Z, a..z, 0..9 only.
bool CarattereAlfanumerico(const std::string& c);
// Drops characters (from the end when dallaFine, else from the start) until the text fits.
std::string AdattaTestoLarghezza(std::string testo, double larghezza, bool dallaFine,
                                 const std::function<double(const std::string&)>& misura);
// A size scaled by a zoom in percent; the value itself when the result would be below 1.
double ScalaZoom(double valore, std::int32_t zoom);

}  // namespace zef
