/*
 * Reads, writes and prints lists of persons kept as plain text with one value per line. Sheets and
 * the client database share one reader, which differs only in the record length, 4 or 5 lines.
 * Since a record is known by its line position alone, the writers turn line ends inside values
 * into blanks and write each field even when it is empty. The chooser functions list the system
 * files and map an entry to the sheet that belongs to it.
 */
#include "core/retailer/Partecipanti.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/FileTesto.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string Minuscolo(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

bool FiniscePer(const std::string& t, const std::string& fine) {
  return t.size() >= fine.size() && t.compare(t.size() - fine.size(), fine.size(), fine) == 0;
}

void AggiungiNomi(const Stato& s, const char* cartella, const char* fine,
                  std::vector<std::string>& voci) {
  std::vector<std::string> nomi;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(s.dati.Percorso(cartella), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nome = Minuscolo(it->path().filename().string());
    if (FiniscePer(nome, fine)) nomi.push_back(nome);
  }
  // Directory order is unspecified, so each folder's names are sorted before they join voci; the
  // folders themselves stay in call order.
  std::sort(nomi.begin(), nomi.end());
  voci.insert(voci.end(), nomi.begin(), nomi.end());
}

// Lines of a value file; false when the file exists and cannot be read.
bool LeggiRighe(Stato& s, const std::string& rel, std::vector<std::string>& righe) {
  righe.clear();
  const auto p = s.dati.Percorso(rel);
  std::error_code ec;
  // Tested before opening, so that a missing file counts as an empty list and not as a failed
  // read.
  if (!std::filesystem::exists(p, ec)) return true;
  LettoreTesto f;
  // One the disk would not give has its notice, and no save goes over it.
  if (!ApriFileDati(s, f, rel, 64u << 20, Riscrittura::Si)) return false;
  while (auto r = f.LeggiRiga()) righe.push_back(std::move(*r));
  return true;
}

std::string SenzaAcapo(std::string t) {
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return t;
}

// Cuts the lines into records of campi lines, where campi must be at least 4. Ten lines with campi
// = 4 give records at 0, 4 and 8; the last one has a name and a telephone, and its other fields
// are empty. The result goes into out only at the end, so a failed read leaves the caller's rows
// alone.
bool Leggi(Stato& s, const std::string& rel, size_t campi, std::vector<RigaPersona>& out) {
  std::vector<std::string> righe;
  if (!LeggiRighe(s, rel, righe)) return false;
  std::vector<RigaPersona> r;
  for (size_t i = 0; i < righe.size(); i += campi) {
    auto valore = [&](size_t k) { return i + k < righe.size() ? righe[i + k] : std::string(); };
    // 0 for a sheet and 1 for the database; it shifts the four common fields past the number.
    const size_t o = campi - 4;  // the database has the number in front
    RigaPersona p{o ? valore(0) : std::string(), valore(o), valore(o + 1), valore(o + 2),
                  valore(o + 3)};
    if (p.nome.empty()) continue;
    // Counts only the records kept, so the numbers have no gaps: if the second of three records
    // has no name, the third becomes number 2.
    if (!o) p.numero = std::to_string(r.size() + 1);
    r.push_back(std::move(p));
  }
  out = std::move(r);
  return true;
}

}  // namespace

std::vector<std::string> ElencaSchedePartecipanti(const Stato& s) {
  std::vector<std::string> voci;
  AggiungiNomi(s, "kvz", "sse", voci);
  AggiungiNomi(s, "andor", "sck", voci);
  return voci;
}

std::string FileSchedaDaVoce(const std::string& voce) {
  // An ending of three letters and its dot take four characters; "abc.sse" splits into "abc" and
  // "sse" and gives "kvz/abc.par".
  if (voce.size() < 4) return {};
  const std::string fine = Minuscolo(voce.substr(voce.size() - 3));
  const std::string nome = voce.substr(0, voce.size() - 4);
  if (!nome.empty() && !NomeSicuro(nome)) return {};
  if (fine == "sse") return "kvz/" + nome + ".par";
  if (fine == "sck") return "andor/" + nome + ".par";
  return {};
}

bool LeggiScheda(Stato& s, const std::string& rel, std::vector<RigaPersona>& righe) {
  return Leggi(s, rel, 4, righe);
}

bool LeggiClienti(Stato& s, std::vector<RigaPersona>& righe) {
  return Leggi(s, kFileClienti, 5, righe);
}

bool SalvaScheda(const Stato& s, const std::string& rel, const std::vector<RigaPersona>& righe) {
  // An empty rel is what FileSchedaDaVoce gives for an entry it refuses, so its result can be
  // passed on directly.
  if (rel.empty() || !SalvabileSopra(s, rel)) return false;
  ScrittoreTesto w;
  for (const RigaPersona& p : righe)
    for (const std::string* v : {&p.nome, &p.telefono, &p.indirizzo, &p.note})
      w.Riga(SenzaAcapo(*v));
  return w.Salva(s.dati.Strato(), s.dati.Percorso(rel));
}

bool SalvaClienti(const Stato& s, const std::vector<RigaPersona>& righe) {
  if (!SalvabileSopra(s, kFileClienti)) return false;
  ScrittoreTesto w;
  for (const RigaPersona& p : righe) {
    if (p.nome.empty()) continue;
    for (const std::string* v : {&p.numero, &p.nome, &p.telefono, &p.indirizzo, &p.note})
      w.Riga(SenzaAcapo(*v));
  }
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileClienti));
}

void CreaSchedaVuota(const Stato& s, const std::string& rel) {
  if (rel.empty()) return;
  const auto p = s.dati.Percorso(rel);
  std::error_code ec;
  // The existence test is what keeps a filled sheet from being replaced by an empty one.
  if (!std::filesystem::exists(p, ec)) ScriviFileSicuro(s.dati.Strato(), p, "");
}

std::string Giustifica(const std::string& testo, std::size_t larghezza) {
  // Characters, not bytes: the texts are UTF-8.
  std::string r;
  std::size_t n = 0;
  for (std::size_t i = 0; i < testo.size() && n < larghezza; ++n) {
    // The lead byte gives the length of the sequence, so a character is never cut in half: "€"
    // starts with 0xE2 and takes 3 bytes. If the text ends inside a sequence, append takes the
    // bytes that are left.
    std::size_t l = 1;
    const auto c = static_cast<unsigned char>(testo[i]);
    if (c >= 0xF0)
      l = 4;
    else if (c >= 0xE0)
      l = 3;
    else if (c >= 0xC0)
      l = 2;
    r.append(testo, i, l);
    i += l;
  }
  // The loop stops at n == larghezza at the latest, so this unsigned difference cannot wrap.
  r.append(larghezza - n, ' ');
  return r;
}

void StampaElencoPersone(RegistratorePagine& d, const std::string& titolo, const std::string& data,
                         const std::vector<RigaPersona>& righe) {
  // Tenths of a millimetre from the top left corner of the printable area.
  const std::int32_t larghezza = static_cast<std::int32_t>(d.LarghezzaMm() * 10);
  const std::int32_t altezza = static_cast<std::int32_t>(d.AltezzaMm() * 10);
  d.ScaleMode(0, 0, larghezza, altezza);
  d.FontName("Courier New");
  d.FontBold(true);
  std::int32_t y = 0;
  auto riga = [&](const std::string& t) {
    // Measured anew for each line, because the font size changes between the title and the rows.
    // At least 1, so that y always advances.
    const std::int32_t h = std::max<std::int32_t>(1, d.TextHeight("X"));
    // The break comes before a line that would cross the bottom edge. The title and column
    // headings are not repeated on the new page.
    if (y + h > altezza) {
      d.NewPage();
      d.ScaleMode(0, 0, larghezza, altezza);
      y = 0;
    }
    // An empty text only moves y down, which is how the blank lines are made.
    if (!t.empty()) d.DrawText(0, y, larghezza, altezza, t, kTestoNonTagliato);
    y += h;
  };
  d.FontSize(14);
  riga("");
  riga(titolo);
  d.FontSize(10);
  riga("    " + data);
  riga("");
  riga("    " + Giustifica("Nome e Cognome", 29) + Giustifica("Telefono", 19) +
       Giustifica("Indirizzo", 29));
  riga("");
  d.FontBold(false);
  for (const RigaPersona& p : righe)
    riga("    " + Giustifica(p.nome, 29) + Giustifica(p.telefono, 19) +
         Giustifica(p.indirizzo, 29));
}

}  // namespace zef
