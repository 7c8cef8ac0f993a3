#pragma once
// The index of the last development of the scheme, "andor/nomecruc.s2k": which columns of the
// matrix came from which grid line. Marker lines "1000".."8000" open the passes; under them an
// entry pair (the line's number, the count of columns after it plus 1) and the text of the line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zef {

struct Stato;

inline constexpr const char* kFileIndiceCruciverba = "andor/nomecruc.s2k";

// --- writing, in the print layout (zones of 14 characters) ---
// "1000", ten blanks, "0" (with the number blanks): the marker line of a pass 1..8.
std::string RigaMarcatoreIndice(int passo);
// " 3 ", eleven blanks, " 57 ": the entry pair of a line.
std::string RigaVoceIndice(int numero, std::int64_t colonneDopo);
// One run's part of a line's text: the system's description in 45 characters, "Numeri ", the
// plain cells in 2, " + ", the fixed cells with a sign blank, " Fisse     " (70 characters).
std::string TestoTrattoIndice(const std::string& descrizione, int semplici, int fisse);

// --- reading ---
struct VoceIndice {
  int passo = 0;   // 1..8, the marker that opened it
  int numero = 0;  // the line's number within its pass (0..26)
  // The line's columns: matrix rows prima..ultima (1-based).
  std::int64_t prima = 0, ultima = 0;
  std::string testo;  // the line's text
};
struct IndiceSistemi {
  std::vector<int> passi;  // the markers read, 1..8 in order
  std::vector<VoceIndice> voci;
};
// The entries of an index text; nullopt for a damaged text (a marker out of order, a line number
// out of 0..26, column counts that do not grow, an entry before any marker). A text cut after a
// complete line (a stopped run) reads as far as it goes.
std::optional<IndiceSistemi> IndiceDaTesto(std::string_view testo);
// The index on disk; nullopt when missing or damaged, and when the disk would not give it: then
// after the read notice, with `nonLetto` true, as a read fault is no damaged index.
std::optional<IndiceSistemi> LeggiIndiceSistemi(Stato& s, bool* nonLetto = nullptr);

}  // namespace zef
