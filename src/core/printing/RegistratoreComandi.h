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

class Avvisi;

// The printer the recorder's settings go to (the platform's printer object). The codes are the
// usual ones: paper 9 A4, 8 A3, 11 A5, 1 Letter, 5 Legal ... 256 a size of its own; quality -1
// draft .. -4 high, or dots per inch; colour 1 monochrome, 2 colour; orientation 1 portrait,
// 2 landscape. A setter answers false when the printer refuses the value.
class ParametriStampante {
 public:
  virtual ~ParametriStampante() = default;
  virtual std::string NomeDispositivo() const = 0;
  virtual bool ImpostaFormatoCarta(std::int16_t codice) = 0;
  virtual std::int16_t FormatoCarta() const = 0;
  virtual bool ImpostaCopie(std::int16_t copie) = 0;
  virtual std::int16_t Copie() const = 0;
  virtual bool ImpostaQualita(std::int16_t qualita) = 0;
  virtual std::int16_t Qualita() const = 0;
  virtual bool ImpostaColore(std::int16_t modo) = 0;
  virtual std::int16_t Colore() const = 0;
  virtual bool ImpostaOrientamento(std::int16_t orientamento) = 0;
  virtual std::int16_t Orientamento() const = 0;
  // The printer's own dialogs for the printer of that name: true when the user confirmed.
  // The setup dialog applies only the orientation chosen.
  virtual bool MostraProprieta(const std::string& nome) = 0;
  virtual bool MostraImpostazione(const std::string& nome) = 0;
};

// The five printer parameters the preview keeps across a change of printer, in this order.
struct ParametriSalvati {
  std::int16_t orientamento = 1, formato = 0, copie = 0, qualita = 0, colore = 0;
};
ParametriSalvati LeggiParametri(const ParametriStampante& p);
// Writes them back: the orientation always, the copies when above 0, the quality when -4..-1,
// the colour when 1 or 2, last the paper size, whose refusal is shown as a warning titled
// `titolo`. A refusal of the others ends the restore with an error box. False on any refusal.
bool RipristinaParametri(ParametriStampante& p, const ParametriSalvati& v, Avvisi* avvisi,
                         const std::string& titolo);
// "Impossibile impostare il formato di carta codice 9 su PDF".
std::string TestoFormatoCartaRifiutato(std::int16_t codice, const std::string& dispositivo);

// The report of a replay stopped by a failure: the number, "- ", the description, and where
// the failing command is known " Linea errore " with its place in the page.
std::string TestoErroreRiproduzione(std::int32_t numero, std::int32_t linea);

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

  // Where the settings below go; without one they are ignored.
  ParametriStampante* Stampante = nullptr;
  // Where the error reports go; without one they are not shown.
  Avvisi* avvisi = nullptr;
  // Printer settings; a value the printer refuses, or beyond 16 bits, is ignored.
  void PaperSize(std::int32_t v);
  std::int32_t PaperSize() const;
  void Copies(std::int16_t v);
  std::int16_t Copies() const;
  void PrintQuality(std::int32_t v);
  void ColorMode(std::int32_t v);
  void Orientation(std::int32_t v);
  // The printer's dialogs; an empty name becomes the current printer's, and the caller gets it.
  bool ShowPrinterProperties(std::string& nome);
  bool ShowPrinterSetup(std::string& nome);

  // "Errore nella routine di stampa" with the number, then whether to show further errors: "No"
  // silences this recorder until EndDoc. Nothing for 0 or while silenced.
  void MostraErroreStampa(std::int32_t numero);
  bool ErroriSilenziati() const { return silenzio_; }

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
  // The record itself, as a replay gets it: nothing in it is trusted.
  std::vector<ClsPagina>& Pagine() { return pagine_; }
  const ClsPagina& PaginaInCorso() const { return corrente_; }

  // Replays recorded page n (1-based) onto the output device with the offsets (mm) added to its
  // positions; the recording switch is back as it was afterwards. A failure (a page outside the
  // record, a parameter of the wrong kind) stops the page at that command, what was drawn stays,
  // and the report goes to the message box titled after the replay (the printer's or, for
  // VisualizzaPaginaAnteprima, the preview's); the result is then false.
  bool StampaPaginaAnteprima(std::int32_t pagina, std::int32_t offX = 0, std::int32_t offY = 0);
  bool VisualizzaPaginaAnteprima(std::int32_t pagina, std::int32_t offX = 0, std::int32_t offY = 0);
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
  bool Riproduci(const char* titolo, std::int32_t pagina, std::int32_t offX, std::int32_t offY);
  // A drawing verb with no document to draw on: the printer error, reported.
  bool SenzaDispositivo();

  bool registra_ = false;
  bool documentoAnteprima_ = false;
  bool silenzio_ = false;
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
