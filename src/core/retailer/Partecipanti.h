#pragma once
// The participants' sheet of a system or Cruciverba scheme ("kvz/<name>.par", "andor/<name>.par")
// and the retailer's client database ("garv/Clienti.txt"): plain text, one value per line, four
// lines a participant and five a client (the client's row number first).
#include <cstdint>
#include <string>
#include <vector>

namespace zef {

struct Stato;
class RegistratorePagine;

struct RigaPersona {
  std::string numero;  // the row number as the grid shows it
  std::string nome, telefono, indirizzo, note;
  bool operator==(const RigaPersona&) const = default;
};

// The sheets the chooser offers: the lower-cased ".sse" names of "kvz" and ".sck" names of
// "andor", each folder in name order.
std::vector<std::string> ElencaSchedePartecipanti(const Stato& s);

// The sheet file of a chooser entry ("name.sse" or "name.sck"): "kvz/name.par" or
// "andor/name.par". Empty when the entry has another ending or a name that would leave its
// folder; an entry of no name (".sse", no current system) gives "kvz/.par".
std::string FileSchedaDaVoce(const std::string& voce);

// Reads a sheet (numbers 1, 2, ... in file order) or the database (numbers as stored). Records
// with an empty name are skipped; a last record cut short keeps what it has. A missing file is
// empty. False only when the file exists and cannot be read: one the disk would not give has its
// read notice, and its save is refused until a read of it succeeds.
inline constexpr const char* kFileClienti = "garv/Clienti.txt";
bool LeggiScheda(Stato& s, const std::string& rel, std::vector<RigaPersona>& righe);
bool LeggiClienti(Stato& s, std::vector<RigaPersona>& righe);

// Safe writes: a failure, or a file that could not be read (SalvabileOAvviso first gives its
// notice), leaves the old file whole and answers false. The sheet keeps every row,
// the database only the rows with a name. Line ends inside a value become blanks.
bool SalvaScheda(const Stato& s, const std::string& rel, const std::vector<RigaPersona>& righe);
bool SalvaClienti(const Stato& s, const std::vector<RigaPersona>& righe);
// Creates the sheet file empty when it is missing.
void CreaSchedaVuota(const Stato& s, const std::string& rel);

// Left-justified in a field of that many characters: padded with blanks or cut.
std::string Giustifica(const std::string& testo, std::size_t larghezza);

// The listing of a sheet (titolo "           Scheda Partecipanti al Sistema = " + entry) or of
// the database, Courier New, from the top of the page down, a new page when one is full.
void StampaElencoPersone(RegistratorePagine& d, const std::string& titolo, const std::string& data,
                         const std::vector<RigaPersona>& righe);

}  // namespace zef
