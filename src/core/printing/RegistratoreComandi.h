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

class ZadaRodez {
 public:
  // True: an empty record and a first page being recorded; false: the record is dropped.
  void Anteprima(bool v);
  bool Registrazione() const { return registra_; }

  void SpaziaturaLinea(float mm);
  float SpaziaturaLinea() const { return spaziatura_; }
  void FontSize(std::int16_t v) { Registra(CmdFontSize, {v}); }
  void FontName(const std::string& v) { Registra(CmdFontName, {v}); }
  void FontBold(bool v) { Registra(CmdFontBold, {v}); }
  void FontItalic(bool v) { Registra(CmdFontItalic, {v}); }
  void FontUnderLine(bool v) { Registra(CmdFontUnderLine, {v}); }
  void ForeColor(std::int32_t v) { Registra(CmdForeColor, {v}); }
  void DrawStyle(std::int32_t v) { Registra(CmdDrawStyle, {v}); }
  void DrawWidth(std::int16_t v) { Registra(CmdDrawWidth, {v}); }
  void CurrentX(float v) { Registra(CmdCurrentX, {v}); }
  void CurrentY(float v) { Registra(CmdCurrentY, {v}); }

  void PrintLeft(float x, float y, const std::string& testo, float rientro,
                 std::int16_t larghezza) {
    Registra(CmdPrintLeft, {x, y, testo, rientro, larghezza});
  }
  void PrintRight(float x, float y, const std::string& testo, float rientro,
                  std::int16_t larghezza) {
    Registra(CmdPrintRight, {x, y, testo, rientro, larghezza});
  }
  void PrintCentre(float x, float y, const std::string& testo, std::int16_t larghezza) {
    Registra(CmdPrintCentre, {x, y, testo, larghezza});
  }
  void PrintShape(float x, float y, float larghezza, float altezza, float arrotondato) {
    Registra(CmdPrintShape, {x, y, larghezza, altezza, arrotondato});
  }
  // Sizes of 0 or less are replaced by the holder's own, as the caller passes them.
  void PrintPicture(float x, float y, std::shared_ptr<const void> immagine, float altezza,
                    float larghezza) {
    Registra(CmdPrintPicture, {x, y, std::move(immagine), altezza, larghezza});
  }
  void PrintGriglia(std::int32_t passo) { Registra(CmdPrintGriglia, {passo}); }
  void PrintRuotato(float x, float y, std::int16_t angolo, const std::string& testo) {
    Registra(CmdPrintRuotato, {x, y, angolo, testo});
  }
  void PrintIncasellato(float x, float y, const std::string& testo, float larghezzaCaselle) {
    Registra(CmdPrintIncasellato, {x, y, testo, larghezzaCaselle});
  }
  void ScriviTestoXY(float x, float y, const std::string& testo) {
    Registra(CmdScriviTestoXY, {x, y, testo});
  }
  void ScriviRigaGiustificata(float x, float y, std::int16_t larghezza, const std::string& testo) {
    Registra(CmdScriviRigaGiustificata, {x, y, larghezza, testo});
  }

  // Closes the page being recorded with a command 17 and starts the next one.
  void NewPage();
  // Adds the last page (no command 17) and hands the record to the preview, which runs until it
  // closes; then the record is dropped.
  void EndDoc();
  std::function<void(ZadaRodez&)> MostraAnteprima;

  // While recording: the pages closed so far + 1 (the page being recorded).
  std::int16_t Page() const;
  std::int32_t PagineTotAnteprima() const { return static_cast<std::int32_t>(pagine_.size()); }
  const std::vector<ClsPagina>& Pagine() const { return pagine_; }
  const ClsPagina& PaginaInCorso() const { return corrente_; }

 private:
  // False (nothing kept) while not recording.
  bool Registra(std::int16_t codice, std::initializer_list<ParametroComando> parametri);

  bool registra_ = false;
  bool documentoAnteprima_ = false;
  float spaziatura_ = 0;
  std::vector<ClsPagina> pagine_;
  ClsPagina corrente_;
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
