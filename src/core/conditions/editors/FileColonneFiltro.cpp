/*
 * Turns rows of the filter list into text and back, and does the same for the stored filter-column
 * setting. A matrix has two blocks of equal length, numbers and then conditions, so the loader
 * finds a row's second line by halving the line count. The backup is a plain run of numbers
 * without labels, which means that saving and restoring must walk the same order with the same
 * counts. Both readers work on a copy and touch the list or the setting only once the last check
 * has passed.
 */
#include "core/conditions/editors/FileColonneFiltro.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"
#include "core/systems/LettoreValori.h"

namespace zef {

namespace {

// A row takes two lines in a matrix, one for its numbers and one for its conditions.
constexpr int kRigheFileMassime = 2 * RigheElencoFiltro;

std::string_view Spoglia(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view SpogliaDestra(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The numbers cell of a numbers line, when the line is one the program writes: numbers
// 1..numeriGioco, each once, padded as the list pads them.
std::optional<std::string> CellaNumeri(std::string_view riga, int numeriGioco) {
  // The writer drops the leading blanks of the cell, so one is put back before the text is parsed
  // and compared.
  const std::string cella = " " + std::string(riga);
  const std::vector<int> numeri = LeggiNumeriFiltro(cella, true);
  if (numeri.empty()) return std::nullopt;
  // Rows keep the order their source gave (a text import keeps the order of its lines).
  std::array<bool, 100> visto{};
  for (int x : numeri) {
    // The range is tested first, so visto is indexed only with 1..numeriGioco, which must stay
    // below 100.
    if (x < 1 || x > numeriGioco || visto[static_cast<size_t>(x)]) return std::nullopt;
    visto[static_cast<size_t>(x)] = true;
  }
  std::string giusta = TestoNumeriFiltro(numeri);
  // Writing the parsed numbers again catches text that parses but is spaced differently; only
  // blanks at the end may differ. The rewritten cell is what the caller gets.
  if (SpogliaDestra(giusta) != SpogliaDestra(cella)) return std::nullopt;
  return giusta;
}

// An empty field passes, since all_of holds when there are no characters.
bool SoloCifre(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '6'; });
}

// At most seven codes of two characters, each being "--", blanks, or text for which CodiceLivello
// does not give 0. With an odd length the last piece is a single character and gets the same test.
bool CampoLivelli(std::string_view s) {
  if (s.size() > 14) return false;
  for (size_t p = 0; p < s.size(); p += 2) {
    const std::string_view f = s.substr(p, 2);
    if (f != "--" && !Spoglia(f).empty() && CodiceLivello(f) == 0) return false;
  }
  return true;
}

// The six fields of a condition line into the row; false when the line is not one.
bool LeggiRigaCondizioni(std::string_view riga, RigaColonnaFiltro& r) {
  riga = Spoglia(riga);
  // "12Z3Z45Z6ZZ", then the points levels, "ZZ" and the consecutive levels, splits into 12, 3, 45,
  // 6 and the two level texts. Z is the only divider, so no field may contain one.
  std::array<std::string, 6> campo;
  size_t inizio = 0;
  for (int k = 0; k < 6; ++k) {
    if (inizio > riga.size()) return false;
    const size_t z = riga.find('Z', inizio);
    if (k == 5) {
      // Without a further Z, z is npos and substr takes the rest of the line; otherwise only more
      // Zs may follow the last field.
      campo[5] = std::string(riga.substr(inizio, z == std::string_view::npos ? z : z - inizio));
      if (z != std::string_view::npos &&
          Spoglia(riga.substr(z)).find_first_not_of('Z') != std::string_view::npos)
        return false;
      break;
    }
    if (z == std::string_view::npos) return false;
    campo[static_cast<size_t>(k)] = std::string(riga.substr(inizio, z - inizio));
    // After the recovery consecutives and the points levels the separator is "ZZ".
    const bool doppia = k == 3 || k == 4;
    if (doppia && (z + 1 >= riga.size() || riga[z + 1] != 'Z')) return false;
    inizio = z + (doppia ? 2 : 1);
  }
  for (int k = 0; k < 4; ++k)
    if (!SoloCifre(Spoglia(campo[static_cast<size_t>(k)]))) return false;
  if (!CampoLivelli(campo[4]) || !CampoLivelli(campo[5])) return false;
  // Written only after the checks, so a refused line leaves r untouched. Numeri is left to the
  // caller.
  r.Punti = campo[0];
  r.RecPunti = campo[1];
  r.Consec = campo[2];
  r.RecConsec = campo[3];
  r.LivPunti = campo[4];
  r.LivConsec = campo[5];
  return true;
}

std::string ZonaVirgola(const std::vector<int64_t>& valori) {
  std::string s;
  for (size_t i = 0; i < valori.size(); ++i) {
    if (i > 0) AllaZonaSeguente(s);
    s += TestoNumero(valori[i]);
  }
  return s;
}

// Nothing is put between the values here, so any gap between them has to come from TestoNumero.
std::string PuntoEVirgola(const std::vector<int64_t>& valori) {
  std::string s;
  for (int64_t v : valori) s += TestoNumero(v);
  return s;
}

}  // namespace

Avviso AvvisoTroppeColonneFiltro(int conta) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Troppe colonne filtro: Max 10000";
  a.righe = {" ", "Troppe colonne  N°=" + std::to_string(conta), "Max 10000 colonne", " "};
  return a;
}

Avviso AvvisoMatriceManomessa(const std::string& nome) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Matrice manomessa:";
  a.righe = {" ", "La matrice in questione deve essere", "stata manomessa sara meglio che venga",
             "Eliminata = " + nome};
  return a;
}

std::string TestoFileColonneFiltro(const ElencoColonneFiltro& e, int n) {
  ScrittoreTesto w;
  for (int r = 1; r <= n; ++r) {
    std::string_view numeri = e.Riga(r).Numeri;
    while (!numeri.empty() && numeri.front() == ' ') numeri.remove_prefix(1);
    w.Riga(numeri);
  }
  for (int r = 1; r <= n; ++r) {
    const RigaColonnaFiltro& x = e.Riga(r);
    std::string riga;
    riga += Spoglia(x.Punti);
    riga += 'Z';
    riga += Spoglia(x.RecPunti);
    riga += 'Z';
    riga += Spoglia(x.Consec);
    riga += 'Z';
    riga += Spoglia(x.RecConsec);
    // The level texts go out untrimmed, because their codes are read by position, two characters
    // at a time; dropping one leading blank would shift them all.
    riga += "ZZ" + x.LivPunti + "ZZ" + x.LivConsec;
    w.Riga(riga);
  }
  return w.Contenuto();
}

int CaricaFileColonneFiltro(Stato& s, ElencoColonneFiltro& e, const std::string& nome) {
  if (nome.empty()) return 0;
  LettoreTesto t;
  if (!NomeSicuro(nome) || !t.Apri(s.dati.Percorso("andor/" + nome), 16u << 20, s.dati.Strato())) {
    MostraAvviso(s, t.Illeggibile() ? AvvisoFileNonLetto("andor/" + nome, t.Errore())
                                    : AvvisoMatriceManomessa(nome));
    return 0;
  }
  std::vector<std::string> righe;
  // The bound lets one line more than the maximum in, enough to tell a full file from a longer one
  // without reading the rest.
  while (!t.FineFile() && static_cast<int>(righe.size()) <= kRigheFileMassime)
    righe.push_back(t.LeggiRiga().value_or(""));
  // An empty file, or one far too long to be a matrix, is passed over in silence.
  if (righe.empty() || static_cast<int>(righe.size()) > kRigheFileMassime) return 0;
  const int r = static_cast<int>(InteroPari(static_cast<double>(righe.size()) / 2.0));
  // New rows follow the last row in use, so that a gap in the list never gets written over.
  int f = 0;
  for (int i = RigheElencoFiltro; i >= 1 && f == 0; --i)
    if (!e.Riga(i).Numeri.empty()) f = i;
  if (f + r > RigheElencoFiltro) {
    MostraAvviso(s, AvvisoTroppeColonneFiltro(f + r));
    return 0;
  }
  // If 3 lines gave r = 2, the conditions of the second row would be looked up at index 3, past
  // the last line.
  if (2 * r > static_cast<int>(righe.size())) {
    MostraAvviso(s, AvvisoMatriceManomessa(nome));
    return 0;
  }
  std::vector<RigaColonnaFiltro> nuove(static_cast<size_t>(r));
  for (int i = 0; i < r; ++i) {
    const auto cella = CellaNumeri(righe[static_cast<size_t>(i)], s.gioco.NumeriGioco);
    if (!cella ||
        !LeggiRigaCondizioni(righe[static_cast<size_t>(r + i)], nuove[static_cast<size_t>(i)])) {
      MostraAvviso(s, AvvisoMatriceManomessa(nome));
      return 0;
    }
    nuove[static_cast<size_t>(i)].Numeri = *cella;
  }
  for (int i = 0; i < r; ++i) e.Riga(f + 1 + i) = nuove[static_cast<size_t>(i)];
  // Both marks go to the last new row, while the answer is a count: 4 rows loaded after row 10
  // give 14 here and 4 to the caller.
  e.RigaEvidenziata = e.UltimaRigaUsata = f + r;
  return r;
}

// True means that the save should not go on. An error in the existence check lands in ec instead
// of being thrown, and counts as no file. Here nome has no extension, unlike in
// CaricaFileColonneFiltro.
bool ChiediSovrascritturaFiltro(Stato& s, const std::string& nome) {
  std::error_code ec;
  if (!std::filesystem::exists(s.dati.Percorso("andor/" + nome + ".cac"), ec)) return false;
  return !DomandaSiNo(s, "Nome sistema = " + nome + ".cac",
                      "File gia esistente  = " + nome + ".cac\nSostituire il file?");
}

bool SalvaFileColonneFiltro(Stato& s, const ElencoColonneFiltro& e, const std::string& nome) {
  if (!NomeSicuro(nome + ".cac")) return false;
  const int n = e.RighePiene();
  // An empty list counts as success, and a file already there under that name stays as it is.
  if (n == 0) return true;
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso("andor/" + nome + ".cac"),
                          TestoFileColonneFiltro(e, n));
}

bool SalvaRiservaColonneFiltro(const Stato& s) {
  const ImpostazioneCondizioni& imp = s.condizioni;
  const int numeriGioco = s.gioco.NumeriGioco;
  // Index 0 is in use too, so the highest column is size - 1: a count of 5 with only 4 entries
  // gives 3. An empty table would give -1, which is raised to 0.
  const int n = std::max(
      0, std::min(imp.NumeroColonneFiltro, static_cast<int>(imp.NumeriColonneFiltro.size()) - 1));
  ScrittoreTesto w;
  w.Riga(ZonaVirgola({n, imp.CondizioneAttiva[kCondizioneColonneFiltro]}));
  // Row c of a table, or seven zeros when the table is shorter, so the line always has its full
  // width.
  auto riga7 = [&](const std::vector<RigaValori7>& tab, int c) {
    std::vector<int64_t> v(7, 0);
    if (static_cast<size_t>(c) < tab.size())
      for (size_t k = 0; k < 7; ++k) v[k] = tab[static_cast<size_t>(c)][k];
    return v;
  };
  for (int c = 0; c <= n; ++c) {
    std::vector<int64_t> numeri;
    for (int x = 1; x <= numeriGioco; ++x)
      numeri.push_back(c < static_cast<int>(imp.NumeriColonneFiltro.size()) && x <= 90
                           ? imp.NumeriColonneFiltro[static_cast<size_t>(c)][static_cast<size_t>(x)]
                           : 0);
    // Four fillers that the restore reads and drops. It accepts up to 91 there, which is
    // numeriGioco + 1 for a game of 90.
    for (int k = 0; k < 4; ++k) numeri.push_back(numeriGioco + 1);
    w.Riga(PuntoEVirgola(numeri));
    w.Riga(ZonaVirgola(riga7(imp.ValoriColonneFiltro[0], c)));
    w.Riga(ZonaVirgola(riga7(imp.ValoriColonneFiltro[1], c)));
  }
  // Levels start at column 1, while the block above starts at 0. The restore must keep this
  // difference and also consume the closing pair of 7s.
  for (int c = 1; c <= n; ++c) {
    const auto p = riga7(imp.LivelliPuntiFiltro, c);
    const auto q = riga7(imp.LivelliConsecutiviFiltro, c);
    for (size_t v = 0; v < 7; ++v) w.Riga(PuntoEVirgola({p[v], q[v]}));
    w.Riga(PuntoEVirgola({7, 7}));
  }
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileRiservaColonneFiltro));
}

bool RipristinaRiservaColonneFiltro(Stato& s) {
  LettoreTesto t;
  // Told, not kept from the save: the next window writes the setting it holds, not this file.
  if (!ApriFileDati(s, t, kFileRiservaColonneFiltro, 64u << 20, Riscrittura::No)) return false;
  LettoreValori r(t);
  const int numeriGioco = s.gioco.NumeriGioco;
  // Read into a copy: a damaged backup leaves the setting whole.
  ImpostazioneCondizioni imp = s.condizioni;
  int32_t n = 0;
  uint8_t attiva = 0;
  if (!r.Valore(n, 0, MassimoColonneFiltro) || !r.Valore(attiva, 0, 1)) return false;
  // Emptied before sizing, so no row of the current setting survives among the restored ones. The
  // loops below index rows 0..n directly, so the sizing has to provide them, row 0 included when n
  // is 0.
  imp.NumeriColonneFiltro.clear();
  imp.LivelliPuntiFiltro.clear();
  imp.LivelliConsecutiviFiltro.clear();
  imp.ValoriColonneFiltro[0].clear();
  imp.ValoriColonneFiltro[1].clear();
  imp.DimensionaColonneFiltro(std::max(n, 1));
  imp.NumeroColonneFiltro = n;
  imp.CondizioneAttiva[kCondizioneColonneFiltro] = attiva;
  int64_t scarto = 0;
  for (int c = 0; c <= n; ++c) {
    const size_t k = static_cast<size_t>(c);
    // A flag beyond 90 is read but not stored, which keeps the reader in step with the file.
    for (int x = 1; x <= numeriGioco; ++x) {
      uint8_t v = 0;
      if (!r.Valore(v, 0, 1)) return false;
      if (x <= 90) imp.NumeriColonneFiltro[k][static_cast<size_t>(x)] = v;
    }
    for (int j = 0; j < 4; ++j)
      if (!r.Intero(scarto, 0, 91)) return false;
    for (int tipo = 0; tipo <= 1; ++tipo)
      for (size_t v = 0; v < 7; ++v)
        if (!r.Valore(imp.ValoriColonneFiltro[static_cast<size_t>(tipo)][k][v], 0,
                      LivelloMassimoAmmesso))
          return false;
  }
  for (int c = 1; c <= n; ++c) {
    const size_t k = static_cast<size_t>(c);
    for (size_t v = 0; v < 7; ++v)
      if (!r.Valore(imp.LivelliPuntiFiltro[k][v], 0, 2) ||
          !r.Valore(imp.LivelliConsecutiviFiltro[k][v], 0, 2))
        return false;
    if (!r.Intero(scarto, 0, 7) || !r.Intero(scarto, 0, 7)) return false;
  }
  CopiaColonneFiltro(imp, s.condizioni);
  return true;
}

}  // namespace zef
