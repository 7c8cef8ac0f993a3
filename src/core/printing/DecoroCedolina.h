#pragma once
// What the receipt preview window shows and keeps between uses: the receipt's texts from the
// hand-off file, the picture categories and their settings, the colour palette, and the colours
// and advert lines of the receipt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/FileDatiCedolina.h"

namespace zef {

struct Stato;

// --- the receipt's texts ---

struct TestiAnteprimaCedolina {
  std::string costoTotale;             // "€ " + the system's cost
  bool conQuote = false;               // the shares block is shown
  std::string quote;                   // the number of shares, after its sign blank
  std::string costoQuota;              // "€ " + the share
  std::array<std::string, 10> condiz;  // program line, system data and retailer block
};

// Recomputes CostoSistema for the file's columns, takes its progressive number into
// ProgressivoGiocata and composes the receipt's texts for a system of that name and shares.
TestiAnteprimaCedolina ComponiTestiCedolina(Stato& s, const DatiCedolina& d,
                                            const std::string& nomeSistema, std::int32_t quote);

// --- pictures ---

inline constexpr int kSlotImmagini = 151;
inline constexpr std::size_t kLarghezzaNomeImmagine = 20, kLarghezzaTestoImmagine = 40;
inline constexpr std::array<const char*, 16> kCategorieImmagini = {
    "Calcio",  "Carnevale", "Compleanno", "Epifania", "Natale",   "San Valentino",
    "Vacanze", "Vincite",   "Zodiaco1",   "Zodiaco2", "Zodiaco3", "Varie",
    "Varie2",  "Varie3",    "Varie4",     "Varie5"};

struct ImpostaCartellaCedolina {
  std::int32_t ImmagineScelta = 0, ModoDisegno = 0;
  std::array<std::string, kSlotImmagini> NomiImmagini, TestiImmagini;  // trimmed
};

inline constexpr const char* kFileCartella = "immagini/cartella.txt";
// The chosen category, one of kCategorieImmagini whatever the case in the file, or empty (the
// pictures of "immagini" itself). Anything else counts as empty: it never names a folder outside
// the categories.
std::string LeggiFileCartella(Stato& s);
bool ScriviFileCartella(Stato& s, const std::string& categoria);

// The folder of a category's pictures.
std::string CartellaCategoria(const std::string& categoria);

// "<folder>/cartac.txt" of the category.
std::string FileImpostaCartella(const std::string& categoria);
// Reads the settings of the category into c; values not in the file keep theirs, a picture name
// that would leave its folder is dropped. False when the file is missing, empty or unreadable
// (the read notice; then no save writes over it).
bool LeggiImpostaCartella(Stato& s, const std::string& categoria, ImpostaCartellaCedolina& c);
bool ScriviImpostaCartella(Stato& s, const std::string& categoria,
                           const ImpostaCartellaCedolina& c);

// The pictures among the first 150 names of a folder in name order (case aside): lower-cased,
// ending in "gif" or "bmp", at most 20 characters.
std::vector<std::string> FiltraImmagini(std::vector<std::string> nomiFile);
std::vector<std::string> ElencaImmagini(const Stato& s, const std::string& categoria);

// The picture box fitted to a receipt, in twips: grown by tenths to the minimum height, shrunk by
// twentieths to the maximum height, then narrowed by tenths to the maximum width. The defaults
// are the system receipt's box.
struct Misura2D {
  std::int64_t larghezza, altezza;
};
struct LimitiImmagine {
  std::int64_t altezzaMinima = 2940, altezzaMassima = 3175, larghezzaMassima = 3600;
};
Misura2D AdattaImmagine(Misura2D m, const LimitiImmagine& l = {});

// --- colours and advert lines ---

// The palette, 8 rows of 5 colours, blue-green-red.
extern const std::array<std::array<std::uint32_t, 5>, 8> kTavolozzaColori;

// "piramide/cedolag.txt": 13 colours (blue-green-red) and three advert lines. A value the file
// does not hold, or a colour outside the palette's range, stays empty.
struct ImpostaCedola {
  std::array<std::optional<std::uint32_t>, 13> colori;
  std::array<std::optional<std::string>, 3> pubblicita;
};
ImpostaCedola LeggiImpostaCedola(Stato& s);
bool ScriviImpostaCedola(Stato& s, const std::array<std::uint32_t, 13>& colori,
                         const std::array<std::string, 3>& pubblicita);

// "piramide/cedolac.txt": the eleven colours of the Cruciverba receipt (blue-green-red), one
// value a line. A line the file does not hold, or a value outside 0..0xFFFFFF, stays empty.
inline constexpr std::size_t kColoriCedolaCruciverba = 11;
using ColoriCedolaCruciverba = std::array<std::optional<std::uint32_t>, kColoriCedolaCruciverba>;
ColoriCedolaCruciverba LeggiColoriCedolaCruciverba(Stato& s);
bool ScriviColoriCedolaCruciverba(Stato& s,
                                  const std::array<std::uint32_t, kColoriCedolaCruciverba>& c);
// Lines 3 (the scheme's numbers) and 11 (the diagonals) for the scheme's prospectus; 0 for a
// value the file does not give.
void LeggiColoriCedola(Stato& s, double& primo, double& secondo);

}  // namespace zef
