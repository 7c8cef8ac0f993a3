#pragma once
// The prize table: fourteen free texts kept in "garv/montepremi.txt" (one quoted text a line)
// and drawn as an A4 poster through the page recorder.
#include <array>
#include <string>

namespace zef {

struct Stato;
struct StatoStampa;
class RegistratorePagine;

// Date, headline, slogan, winning column, amounts of rows 1..5, wins of rows 1..5.
using TestiMontepremi = std::array<std::string, 14>;

TestiMontepremi TestiPredefinitiMontepremi();

inline constexpr const char* kFileMontepremi = "garv/montepremi.txt";
// Every field of the file that is not empty replaces the text in t; a missing or short file
// leaves the rest as it was. A file there that cannot be read is said, and the save keeps it.
void LeggiMontepremi(Stato& s, TestiMontepremi& t);
// A safe write of the fourteen texts; false leaves the old file whole. A line end inside a text
// becomes a blank.
bool SalvaMontepremi(const Stato& s, const TestiMontepremi& t);

// Blanks added at both ends, one each, while the text is shorter than n characters.
std::string CentraTesto(std::string testo, std::size_t n);

// The poster on an open document of the recorder, in tenths of a millimetre of an A4 page.
void DisegnaMontepremi(RegistratorePagine& d, const StatoStampa& intestazione,
                       const TestiMontepremi& t, const std::string& versione);

}  // namespace zef
