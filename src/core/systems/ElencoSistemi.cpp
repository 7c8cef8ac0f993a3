/*
 * Lists the systems and related files found in the data folders and deletes them on request. The
 * listings share one path: ElencaFilePercorso turns a folder into sorted lower-case stems, and
 * LeggiTestaSistema fills an entry from the head of its settings file. A TesteIlleggibili object
 * lives for one listing and gathers read failures, so Avvisa has to come after the loop. Functions
 * that delete by name check it with NomeSicuro before building a path.
 */
#include "core/systems/ElencoSistemi.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"
#include "core/systems/RidottoPersonale.h"

namespace zef {
namespace fs = std::filesystem;

namespace {
// The lower-case stem of a folder entry with the extension, or empty.
std::string Stelo(const fs::directory_entry& voce, const std::string& estensione) {
  std::error_code ec;
  if (!voce.is_regular_file(ec)) return {};
  // Lower-cased before the comparison, so "Prova.SSE" matches ".sse" and gives "prova"; the
  // extension passed in must itself be lower case.
  const std::string n = MinuscoloAscii(voce.path().filename().string());
  // A name no longer than the extension would leave an empty stem, which callers take as no match;
  // names starting with a dot are left out as well.
  if (n.size() <= estensione.size() || n[0] == '.' ||
      n.compare(n.size() - estensione.size(), estensione.size(), estensione) != 0)
    return {};
  return n.substr(0, n.size() - estensione.size());
}

}  // namespace

// On failure v keeps what the caller put in it, and only the first failure's number and file are
// stored. Nothing resets them, so each listing needs its own object.
bool TesteIlleggibili::Leggi(const fs::path& p, VoceSistema& v) {
  int numero = 0;
  if (LeggiTestaSistema(p, v, s_.dati.Strato(), &numero)) return true;
  if (!fallita_) {
    primo_ = numero;
    // Named from the data folder when it is there, else whole (a removable folder).
    const fs::path r = p.lexically_relative(s_.dati.Radice());
    // A path outside the data folder comes out empty or starting with "..", and is then shown
    // whole; one inside shows as, say, "kvz/prova.sse".
    primoFile_ = r.empty() || *r.begin() == ".." ? p.string() : r.generic_string();
  }
  fallita_ = true;
  return false;
}

void TesteIlleggibili::Avvisa() {
  if (!fallita_) return;
  if (ErroreDiLettura(primo_))
    MostraAvviso(s_, AvvisoFileNonLetto(primoFile_, primo_));
  else
    AvvisoErroreScrittura(s_, NumeroErroreFile(primo_));
}

// Reads up to 20 integers, of which the ninth is the column count, then drops one line and takes
// the next as the type. A file that opens but ends early still returns true, with the missing
// fields left as they were.
bool LeggiTestaSistema(const fs::path& p, VoceSistema& v, const StratoFile& strato, int* numero) {
  LettoreTesto t;
  // Only the first lines matter; a huge or damaged file lists as unknown.
  if (!t.Apri(p, 64u << 20, strato, numero)) return false;
  for (int k = 1; k <= 20 && !t.FineFile(); ++k) {
    auto x = t.LeggiIntero();
    if (!x) break;
    // A negative count in the file is listed as 0.
    if (k == 9) v.colonne = std::max<std::int64_t>(*x, 0);
  }
  t.LeggiRiga();
  if (auto tipo = t.LeggiRiga()) v.tipo = *tipo;
  return true;
}

std::vector<VoceSistema> ElencaSistemi(Stato& s) {
  std::vector<VoceSistema> voci;
  TesteIlleggibili illeggibili(s);
  for (const std::string& nome : ElencaFileCartella(s, "kvz", ".sse")) {
    VoceSistema v;
    v.nome = nome;
    // The result is ignored on purpose of the list: a file that cannot be read keeps its row, with
    // the unknown type and 0 columns.
    illeggibili.Leggi(s.dati.Percorso("kvz/" + nome + ".sse"), v);
    if (v.tipo.empty()) v.tipo = "Sistema Sconosciuto";
    voci.push_back(std::move(v));
  }
  illeggibili.Avvisa();
  return voci;
}

std::vector<VoceSistema> ElencaSistemiColonnari(Stato& s) {
  // The listed stems are lower case, so the current name must be too or it would never match.
  const std::string corrente = MinuscoloAscii(s.esecuzione.NomeSistema);
  std::vector<VoceSistema> voci;
  TesteIlleggibili illeggibili(s);
  for (const std::string& nome : ElencaFileCartella(s, "kvz", ".cna")) {
    VoceSistema v;
    v.nome = nome;
    if (nome == corrente) {
      v.tipo = s.calcolo.DescrizioneSistema;
      v.colonne = s.colonne.ColonneTotali;
    } else {
      std::error_code ec;
      const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
      // A missing settings file skips the row silently; one that is there but cannot be read also
      // skips it, but is remembered for the notice.
      if (!fs::is_regular_file(sse, ec) || !illeggibili.Leggi(sse, v)) continue;
    }
    if (v.tipo.empty()) v.tipo = "Sistema Sconosciuto";
    voci.push_back(std::move(v));
  }
  illeggibili.Avvisa();
  return voci;
}

std::vector<std::string> ElencaQuadriPicchetto(const Stato& s) {
  std::vector<std::string> nomi = ElencaFileCartella(s, "picchetto", ".txt");
  std::erase_if(nomi,
                [](const std::string& n) { return n == "picchetto" || n == "salvpicchetto"; });
  return nomi;
}

bool EliminaFileSistema(Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  // The pair's check values last, so that a failure leaves them with what is left of it.
  const auto cna = s.dati.Percorso("kvz/" + nome + ".cna");
  return EliminaFile(s, {s.dati.Percorso("kvz/" + nome + ".sse"), cna, FileDiControllo(cna)});
}

bool SchedaPartecipantiPiena(const Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  std::error_code ec;
  const fs::path p = s.dati.Percorso("kvz/" + nome + ".par");
  // On error file_size returns the largest value, which is above 0, so the final test of ec is
  // what turns a failed size into false.
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

void EliminaSchedaPartecipanti(const Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return;
  std::error_code ec;
  fs::remove(s.dati.Percorso("kvz/" + nome + ".par"), ec);
}

std::vector<std::string> ElencaFileCartella(const Stato& s, const std::string& cartella,
                                            const std::string& estensione) {
  return ElencaFilePercorso(s.dati.Percorso(cartella), estensione);
}

std::vector<std::string> ElencaFilePercorso(const fs::path& cartella,
                                            const std::string& estensione) {
  std::vector<std::string> nomi;
  std::error_code ec;
  // A missing folder sets ec at once and gives an empty list; an error part way ends the loop and
  // keeps the names found so far. Using increment(ec) rather than ++ reports the error without
  // throwing.
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    std::string n = Stelo(*it, estensione);
    if (!n.empty()) nomi.push_back(std::move(n));
  }
  // Directory iteration has no defined order, so the alphabetical order comes from here.
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

std::vector<VoceSistema> ElencaRidottiESistemi(Stato& s) {
  std::vector<VoceSistema> voci;
  TesteIlleggibili illeggibili(s);
  for (const std::string& nome : ElencaFileCartella(s, "ridotti", ".rid")) {
    VoceSistema v{"Ridotto", nome, -1};
    // An empty or unreadable file keeps its row with no count.
    if (auto t = LeggiTestataRidottoPersonale(s.dati.Strato(),
                                              s.dati.Percorso("ridotti/" + nome + ".rid")))
      v.colonne = t->C;
    voci.push_back(std::move(v));
  }
  for (const std::string& nome : ElencaFileCartella(s, "kvz", ".cna")) {
    VoceSistema v{"Sistema", nome, 0};
    std::error_code ec;
    const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
    if (!fs::is_regular_file(sse, ec) || !illeggibili.Leggi(sse, v)) continue;
    // Tested after the header is read, since the count comes from it; a system with exactly
    // kColonneEditorRidotto columns stays in the list.
    if (v.colonne > kColonneEditorRidotto) continue;
    // Leggi may have replaced the label with the file's own type line, so it is set again.
    v.tipo = "Sistema";
    voci.push_back(std::move(v));
  }
  illeggibili.Avvisa();
  return voci;
}

bool EliminaFileCartella(Stato& s, const std::string& cartella, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  return EliminaFile(s, {s.dati.Percorso(cartella + "/" + nome)});
}

// fs::remove returns false both for a missing file and for a failure, and only ec tells them
// apart. If the second of three paths fails, the first is already gone and the third is not tried.
bool EliminaFile(Stato& s, std::initializer_list<fs::path> percorsi) {
  for (const fs::path& p : percorsi) {
    std::error_code ec;
    // A missing file is no error. At the first one that stays the rest are kept, so that a
    // failure usually leaves the whole set in place.
    if (!fs::remove(p, ec) && ec) {
      AvvisoErroreScrittura(s, NumeroErroreFile(ec.value()));
      return false;
    }
  }
  return true;
}

}  // namespace zef
