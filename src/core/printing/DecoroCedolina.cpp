/*
 * Composes the texts of the receipt preview and loads and saves the small text files behind it:
 * picture category, picture slots, colours and advert lines. The readers go through ApriFileDati
 * and accept a file that ends early, while the writers ask SalvabileSopra first and return false,
 * with nothing written, when it refuses. Position is the whole format, since values are known by
 * line number or column, so a reader and its writer have to change together. The picture functions
 * list, filter and scale images without touching those settings.
 */
#include "core/printing/DecoroCedolina.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/printing/Cedolina.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr const char* kFileImpostaCedola = "piramide/cedolag.txt";
constexpr const char* kFileColoriCruciverba = "piramide/cedolac.txt";
constexpr std::size_t kMaxFile = 1u << 20;

// Only blanks go, tabs stay. A text of blanks alone gives an empty one; "  7 " has its first and
// last other character at 2, so one character is kept.
std::string Rifila(const std::string& t) {
  const auto a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string{} : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Keeps a column for the sign: 5 gives " 5", -5 gives "-5". Callers rely on that blank as the
// separator, as in "Con" followed by " 2".
std::string ConSegno(std::int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// A slot padded with blanks to its width, or cut to it.
std::string Slot(const std::string& t, std::size_t larghezza) {
  std::string r = t.substr(0, std::min(t.size(), larghezza));
  r.resize(larghezza, ' ');
  return r;
}

// The files are read back by line count, so a line break inside a name or advert would push every
// later value one line down. Each break character becomes one blank.
std::string SenzaFineRiga(std::string t) {
  std::replace(t.begin(), t.end(), '\r', ' ');
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t;
}

}  // namespace

TestiAnteprimaCedolina ComponiTestiCedolina(Stato& s, const DatiCedolina& d,
                                            const std::string& nomeSistema, std::int32_t quote) {
  TestiAnteprimaCedolina t;
  const std::int32_t giocati = d.valori[0], colonne = d.valori[1], fisse = d.valori[2];
  // Overwritten even by 0, which means no progressive number and keeps the name passed in; 12
  // would give "N12".
  s.stampa.ProgressivoGiocata = d.valori[5];
  const std::string nome = s.stampa.ProgressivoGiocata == 0
                               ? nomeSistema
                               : "N" + std::to_string(s.stampa.ProgressivoGiocata);
  // Has to run before the next line, which reads the CostoSistema it leaves.
  CalcolaCostoSistema(s, colonne);
  t.costoTotale = "€ " + s.esecuzione.CostoSistema;
  const Valuta importo = ImportoSistema(s, colonne).value_or(0);
  // One share would only repeat the total, and a missing amount counts as 0; in both cases
  // conQuote stays false and the two share texts stay empty.
  if (importo > 0 && quote > 1) {
    t.conQuote = true;
    t.quote = ConSegno(quote);
    t.costoQuota = "€  " + TestoQuota(importo, quote);
  }
  const std::array<std::string, 6> rivenditore = TestiRivenditore(s.stampa);
  t.condiz[0] = rivenditore[0];
  t.condiz[1] = d.titolo;
  // With 10 played and 2 fixed the parts join as " 10 Numeri Con 2 Fisse", and the trim removes
  // only the leading blank.
  t.condiz[2] = Rifila(ConSegno(giocati) + " Numeri Con" + ConSegno(fisse) + " Fisse");
  t.condiz[3] = "Colonne            = " + ConSegno(colonne);
  // Index 7 lies inside the retailer block, between the "Via: " line and the town, which is why
  // the retailer texts below jump from 6 to 8.
  t.condiz[7] = Rifila("Nome Sistema = " + nome);
  t.condiz[4] = Rifila(rivenditore[1]);
  t.condiz[5] = Rifila(rivenditore[2]);
  t.condiz[6] = Rifila(rivenditore[3]);
  t.condiz[8] = Rifila(rivenditore[4]);
  t.condiz[9] = rivenditore[5];
  return t;
}

std::string LeggiFileCartella(Stato& s) {
  LettoreTesto r;
  if (!ApriFileDati(s, r, kFileCartella, kMaxFile, Riscrittura::Si) || r.FineFile()) return {};
  std::string v = Rifila(r.LeggiRiga().value_or(""));
  while (!v.empty() && (v.back() == '\\' || v.back() == '/')) v.pop_back();
  // Returns the list's own spelling, not the file's: "natale\" comes back as "Natale", which
  // matters where folder names are case-sensitive.
  for (const char* c : kCategorieImmagini)
    if (UgualeSenzaMaiuscole(v, c)) return c;
  return {};
}

bool ScriviFileCartella(Stato& s, const std::string& categoria) {
  if (!SalvabileSopra(s, kFileCartella)) return false;
  ScrittoreTesto w;
  // The closing backslash is part of the stored form and LeggiFileCartella strips it. An empty
  // category is stored as an empty line, which reads back as empty.
  w.Riga(categoria.empty() ? std::string{} : categoria + "\\");
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileCartella));
}

std::string CartellaCategoria(const std::string& categoria) {
  return categoria.empty() ? std::string("immagini") : "immagini/" + categoria;
}

std::string FileImpostaCartella(const std::string& categoria) {
  return CartellaCategoria(categoria) + "/cartac.txt";
}

bool LeggiImpostaCartella(Stato& s, const std::string& categoria, ImpostaCartellaCedolina& c) {
  LettoreTesto r;
  if (!ApriFileDati(s, r, FileImpostaCartella(categoria), kMaxFile, Riscrittura::Si) ||
      r.FineFile())
    return false;
  LettoreTesto prima;
  // The first line gets a reader of its own, so a missing second number cannot be taken from the
  // line below.
  prima.DaTesto(r.LeggiRiga().value_or(""));
  if (auto v = prima.LeggiIntero(); v && *v >= 0 && *v < kSlotImmagini)
    c.ImmagineScelta = static_cast<std::int32_t>(*v);
  if (auto v = prima.FineFile() ? std::nullopt : prima.LeggiIntero(); v && (*v == 0 || *v == 1))
    c.ModoDisegno = static_cast<std::int32_t>(*v);
  // Skips the three lines of zeros that ScriviImpostaCartella puts before the slots.
  for (int k = 0; k < 3 && !r.FineFile(); ++k) r.LeggiRiga();
  for (int k = 0; k < kSlotImmagini && !r.FineFile(); ++k) {
    const std::string riga = r.LeggiRiga().value_or("");
    // Cuts a fixed column out of the line: the name is in characters 0 to 19, the text in 20 to
    // 59. A line that ends before the column gives an empty value.
    const auto parte = [&](std::size_t da, std::size_t n) {
      return riga.size() > da ? Rifila(riga.substr(da, n)) : std::string{};
    };
    c.NomiImmagini[static_cast<std::size_t>(k)] = NomeSicuro(parte(0, kLarghezzaNomeImmagine))
                                                      ? parte(0, kLarghezzaNomeImmagine)
                                                      : std::string{};
    c.TestiImmagini[static_cast<std::size_t>(k)] =
        parte(kLarghezzaNomeImmagine, kLarghezzaTestoImmagine);
  }
  return true;
}

bool ScriviImpostaCartella(Stato& s, const std::string& categoria,
                           const ImpostaCartellaCedolina& c) {
  // Names and texts that could not be read are not written over as blanks.
  if (!SalvabileSopra(s, FileImpostaCartella(categoria))) return false;
  ScrittoreTesto w;
  w.Testo(TestoNumero(c.ImmagineScelta));
  w.Testo(TestoNumero(c.ModoDisegno));
  w.FineRiga();
  for (int k = 0; k < 3; ++k) {
    // These zeros are never read, but their three lines must stay, or the slots would be read from
    // the wrong line.
    for (int z = 0; z < 4; ++z) w.Testo(TestoNumero(0));
    w.FineRiga();
  }
  // Empty slots are written too, because a slot's index is its line's place after the first four.
  for (std::size_t k = 0; k < kSlotImmagini; ++k)
    w.Riga(Slot(SenzaFineRiga(c.NomiImmagini[k]), kLarghezzaNomeImmagine) +
           Slot(SenzaFineRiga(c.TestiImmagini[k]), kLarghezzaTestoImmagine));
  return w.Salva(s.dati.Strato(), s.dati.Percorso(FileImpostaCartella(categoria)));
}

std::vector<std::string> FiltraImmagini(std::vector<std::string> nomiFile) {
  // The platform's file list is in name order whatever the case.
  for (std::string& n : nomiFile) n = MinuscoloAscii(std::move(n));
  std::sort(nomiFile.begin(), nomiFile.end());
  // The cut to 150 comes before the type test, so files that are not pictures use up places as
  // well.
  nomiFile.resize(std::min<std::size_t>(nomiFile.size(), kSlotImmagini - 1));
  std::vector<std::string> r;
  for (const std::string& n : nomiFile) {
    const bool tipo = n.size() >= 3 && (n.ends_with("gif") || n.ends_with("bmp"));
    // A longer name would be cut by Slot when saved and would no longer match its file.
    if (tipo && n.size() <= kLarghezzaNomeImmagine) r.push_back(n);
  }
  return r;
}

std::vector<std::string> ElencaImmagini(const Stato& s, const std::string& categoria) {
  std::vector<std::string> nomi;
  std::error_code e;
  // With the error_code form a missing folder does not throw: the iterator equals the end at once
  // and the list is empty. Sub-folders are passed over.
  for (std::filesystem::directory_iterator i(s.dati.Percorso(CartellaCategoria(categoria)), e),
       fine;
       !e && i != fine; i.increment(e))
    if (i->is_regular_file(e)) nomi.push_back(i->path().filename().string());
  return FiltraImmagini(std::move(nomi));
}

// The three passes run once, in this order, so the last can undo the first: 4000 wide by 3000 high
// passes both height tests, then loses a tenth of each side and ends at 3600 by 2700, under the
// minimum height of 2940.
Misura2D AdattaImmagine(Misura2D m, const LimitiImmagine& l) {
  const auto parte = [](std::int64_t v, int d) { return InteroPari(static_cast<double>(v) / d); };
  // Growing by tenths would never bring a zero or negative height up to the minimum, and the
  // height is also a divisor below.
  if (m.larghezza <= 0 || m.altezza <= 0) return m;
  // A picture whose tenth rounds to nothing would never grow: it is scaled up in one step.
  if (parte(m.altezza, 10) == 0) {
    // The width is worked out first because it needs the old height: 4 by 2 becomes 5880 by 2940.
    // At least 1 is kept for very narrow pictures.
    m.larghezza = std::max<std::int64_t>(1, m.larghezza * l.altezzaMinima / m.altezza);
    m.altezza = l.altezzaMinima;
  }
  while (m.altezza < l.altezzaMinima) {
    m.altezza += parte(m.altezza, 10);
    m.larghezza += parte(m.larghezza, 10);
  }
  while (m.altezza > l.altezzaMassima) {
    // With the default limits a twentieth off 3176 leaves about 3017, still above 2940; a tenth
    // would leave about 2858.
    m.altezza -= parte(m.altezza, 20);
    m.larghezza -= parte(m.larghezza, 20);
  }
  while (m.larghezza > l.larghezzaMassima) {
    m.larghezza -= parte(m.larghezza, 10);
    m.altezza -= parte(m.altezza, 10);
  }
  return m;
}

// Red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
const std::array<std::array<std::uint32_t, 5>, 8> kTavolozzaColori = {{
    {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x000001},
    {0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080},
    {0xC0E0FF, 0x80C0FF, 0x0080FF, 0x004080, 0x404080},
    {0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080},
    {0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0x008000},
    {0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000},
    {0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080},
    {0x719328, 0x299686, 0x2D89A4, 0x518080, 0xC78C12},
}};

ImpostaCedola LeggiImpostaCedola(Stato& s) {
  ImpostaCedola c;
  LettoreTesto r;
  if (!ApriFileDati(s, r, kFileImpostaCedola, kMaxFile, Riscrittura::Si)) return c;
  for (auto& colore : c.colori) {
    if (r.FineFile()) return c;
    LettoreTesto riga;
    riga.DaTesto(r.LeggiRiga().value_or(""));
    // The line's leading number; an empty or non-numeric line gives 0.
    const std::int64_t v = riga.FineFile() ? 0 : riga.LeggiIntero().value_or(0);
    if (v >= 0 && v <= 0xFFFFFF) colore = static_cast<std::uint32_t>(v);
  }
  for (auto& p : c.pubblicita) {
    if (r.FineFile()) return c;
    // A blank line is stored as an empty text, which differs from the empty optional of a line the
    // file lacks.
    p = r.LeggiRiga().value_or("");
  }
  return c;
}

bool ScriviImpostaCedola(Stato& s, const std::array<std::uint32_t, 13>& colori,
                         const std::array<std::string, 3>& pubblicita) {
  if (!SalvabileSopra(s, kFileImpostaCedola)) return false;
  ScrittoreTesto w;
  // The adverts are found only by coming after exactly 13 colour lines.
  for (std::uint32_t c : colori) w.Riga(TestoNumero(c));
  for (const std::string& p : pubblicita) w.Riga(SenzaFineRiga(p));
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileImpostaCedola));
}

ColoriCedolaCruciverba LeggiColoriCedolaCruciverba(Stato& s) {
  ColoriCedolaCruciverba c;
  LettoreTesto r;
  if (!ApriFileDati(s, r, kFileColoriCruciverba, kMaxFile, Riscrittura::Si)) return c;
  for (auto& colore : c) {
    if (r.FineFile()) return c;
    LettoreTesto riga;
    riga.DaTesto(r.LeggiRiga().value_or(""));
    const std::optional<double> v = riga.FineFile() ? std::nullopt : riga.LeggiNumero();
    // Unlike in LeggiImpostaCedola, a blank or non-numeric line leaves its colour empty instead of
    // 0, and reading goes on with the next.
    if (!v) continue;
    // Rounded before the range test, so the limits apply to the value actually stored.
    const std::int64_t intero = InteroPari(*v);
    if (intero >= 0 && intero <= 0xFFFFFF) colore = static_cast<std::uint32_t>(intero);
  }
  return c;
}

bool ScriviColoriCedolaCruciverba(Stato& s,
                                  const std::array<std::uint32_t, kColoriCedolaCruciverba>& c) {
  if (!SalvabileSopra(s, kFileColoriCruciverba)) return false;
  ScrittoreTesto w;
  for (std::size_t k = 0; k + 1 < c.size(); ++k) w.Riga(std::to_string(c[k]));
  w.Riga(TestoNumero(c.back()));
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileColoriCruciverba));
}

// Reads the file again at each call. A stored 0 and a missing value look the same to the caller.
void LeggiColoriCedola(Stato& s, double& primo, double& secondo) {
  const ColoriCedolaCruciverba c = LeggiColoriCedolaCruciverba(s);
  primo = c[2].value_or(0);
  secondo = c[10].value_or(0);
}

}  // namespace zef
