/*
 * Reads, writes, lists and checks reduced systems kept as small text files, and plays one of them
 * as the current system. A light reader takes just the header, for the list and for a first test
 * against the forecast, while a full reader goes on to the columns. Playing runs in a fixed order:
 * header, full read, guarantee, mapping onto the forecast, and then the reset of the shared state
 * and the copy into its column matrix. The checks work on local copies, so the state is not
 * touched before that reset.
 */
#include "core/systems/RidottoPersonale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/engines/ControlliRidotto.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"
#include "core/systems/LettoreValori.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

// nome comes without its extension. InserisciRidottoPersonale gets a name that already ends in it,
// and so builds its path by itself.
std::filesystem::path PercorsoRidottoPersonale(const CartellaDati& dati, const std::string& nome) {
  return dati.Percorso("ridotti/" + nome + ".rid");
}

namespace {

// The file is small by its bounds: 15,000 lines of 20 bytes and the skipped lines.
constexpr std::uintmax_t kByteMassimi = 8u << 20;

// An empty line counts as blank, since all_of holds on an empty range. The unsigned char parameter
// keeps bytes above 127 from reaching isspace as negative values, which it does not accept.
bool Spazio(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A text of nothing but blanks and tabs gives an empty string.
std::string Rifilato(const std::string& t) {
  size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  size_t b = t.find_last_not_of(" \t");
  return t.substr(a, b - a + 1);
}

}  // namespace

std::optional<TestataRidottoPersonale> LeggiTestataRidottoPersonale(
    const StratoFile& strato, const std::filesystem::path& file, int* numero) {
  LettoreTesto t;
  // Cleared before the open, so that a header refused for its contents is not taken for a failed
  // read by a caller that tests this number.
  if (numero) *numero = 0;
  if (!t.Apri(file, kByteMassimi, strato, numero)) return std::nullopt;
  LettoreValori v(t);
  TestataRidottoPersonale h;
  // These ranges are wider than the full reader's: a G of 9 passes here, while
  // LeggiRidottoPersonale wants 2..6. A header that reads is therefore no proof that the whole
  // system will.
  if (!v.Valore(h.C, 0, INT32_MAX) || !v.Valore(h.P, 0, 255) || !v.Valore(h.F, 0, 255) ||
      !v.Valore(h.G, 0, 255))
    return std::nullopt;
  // Listed only when something (at least the "*") follows the four values.
  for (;;) {
    auto riga = t.LeggiRiga();
    if (!riga) return std::nullopt;
    // The first line that is not blank is enough, and it need not be the "*" itself.
    if (!Spazio(*riga)) return h;
  }
}

// v takes the numbers through t, so the two share one position in the file and the order of the
// calls is the order of the format. The outcome is in esito; the columns are complete only with
// Letto. P and F are kept as the header states them, without a comparison with the columns.
LetturaRidottoPersonale LeggiRidottoPersonale(const StratoFile& strato,
                                              const std::filesystem::path& file,
                                              std::int32_t maxColonne, std::int32_t maxSalti,
                                              int numeriGioco) {
  LetturaRidottoPersonale l;
  std::error_code ec;
  LettoreTesto t;
  if (!t.Apri(file, kByteMassimi, strato)) {
    // A file that exists but does not open counts as damaged, not as missing. errore is filled
    // just for a failed read, so the caller can tell a disk fault from bad contents.
    l.esito = std::filesystem::exists(file, ec) ? EsitoRidottoPersonale::Danneggiato
                                                : EsitoRidottoPersonale::Mancante;
    l.motivo = "file non leggibile";
    if (t.Illeggibile()) l.errore = t.Errore();
    return l;
  }
  if (t.FineFile()) {
    l.esito = EsitoRidottoPersonale::Vuoto;
    l.r.C = 0;
    return l;
  }
  // Drops the columns read so far, so a damaged file never hands over a part of its system. It
  // returns a copy of l, which lets each failing step leave with a single return.
  auto danneggiato = [&l](std::string motivo) {
    l.esito = EsitoRidottoPersonale::Danneggiato;
    l.motivo = std::move(motivo);
    l.r.colonne.clear();
    return l;
  };
  LettoreValori v(t);
  FileRidottoPersonale& r = l.r;
  if (!v.Valore(r.C, 0, INT32_MAX)) return danneggiato("numero di colonne: " + v.Errore());
  // Tested before the rest of the header, so C alone decides this outcome and r.C still holds the
  // stated count. It also bounds the reserve further down.
  if (r.C > maxColonne) {
    l.esito = EsitoRidottoPersonale::TroppeColonne;
    return l;
  }
  if (!v.Valore(r.P, 0, numeriGioco) || !v.Valore(r.F, 0, 6) || !v.Valore(r.G, 2, 6))
    return danneggiato("intestazione: " + v.Errore());
  bool stella = false;
  // The "*" line is itself one of the maxSalti lines: with a limit of 3 it has to be the third
  // line read here at the latest.
  for (std::int32_t i = 0; i < maxSalti && !stella; ++i) {
    auto riga = t.LeggiRiga();
    if (!riga) return danneggiato("manca la riga \"*\"");
    stella = Rifilato(*riga) == "*";
  }
  if (!stella) return danneggiato("manca la riga \"*\"");
  r.colonne.reserve(static_cast<size_t>(r.C));
  for (std::int64_t c = 1; c <= r.C; ++c) {
    Colonna6 col{};
    for (auto& n : col)
      if (!v.Valore(n, 1, numeriGioco))
        return danneggiato("colonna " + std::to_string(c) + ": " + v.Errore());
    // Sorting puts equal numbers side by side, which is what adjacent_find needs: 5 3 9 5 1 7
    // becomes 1 3 5 5 7 9 and is refused. It also gives the ascending order that the columns are
    // kept in.
    std::sort(col.begin(), col.end());
    if (std::adjacent_find(col.begin(), col.end()) != col.end())
      return danneggiato("colonna " + std::to_string(c) + ": numero ripetuto");
    r.colonne.push_back(col);
  }
  l.esito = EsitoRidottoPersonale::Letto;
  return l;
}

// The count written is the number of columns present, not r.C, so the header agrees with the lines
// below it even when r.C is out of date. P, F and G are written as r holds them.
std::string TestoRidottoPersonale(const FileRidottoPersonale& r) {
  ScrittoreValori w;
  w.Riga(static_cast<std::int64_t>(r.colonne.size()));
  w.Riga(r.P);
  w.Riga(r.F);
  w.Riga(r.G);
  w.RigaTesto("*");
  for (const Colonna6& c : r.colonne) w.RigaTesto(RigaColonna(c));
  return w.Contenuto();
}

bool ScriviRidottoPersonale(const StratoFile& strato, const std::filesystem::path& file,
                            const FileRidottoPersonale& r) {
  return ScriviFileSicuro(strato, file, TestoRidottoPersonale(r));
}

// Counts in how many cells each number stands; a number found as many times as there are columns
// is in all of them, provided no column repeats a number. For 1 2 3 4 5 6 and 1 2 3 4 5 7 the
// result is P = 7 and F = 5.
ConteggioRidottoPersonale ContaNumeriRidotto(const std::vector<Colonna6>& colonne) {
  std::array<std::int64_t, 256> conta{};
  for (const Colonna6& c : colonne)
    for (std::uint8_t n : c) ++conta[n];
  ConteggioRidottoPersonale k;
  // Slot 0 is passed over, as ColonnaDaTesto leaves 0 in a cell without a number.
  for (size_t n = 1; n < conta.size(); ++n) {
    if (conta[n] > 0) ++k.P;
    // Without the test for no columns, each unused number would match with 0 == 0 and be counted
    // as fixed.
    if (!colonne.empty() && conta[n] == static_cast<std::int64_t>(colonne.size())) ++k.F;
  }
  return k;
}

// Goes through the possible draws one by one and stops at the first that is not covered. The work
// grows with the combinations of the free numbers: 20 of them and no fixed one make 38,760 draws.
bool GaranziaRidottoRispettata(const std::vector<Colonna6>& colonne, int g) {
  if (colonne.empty()) return false;
  if (g <= 0) return true;
  if (g > 6) return false;
  std::array<std::int64_t, 256> conta{};
  for (const Colonna6& c : colonne)
    for (std::uint8_t n : c) ++conta[n];
  std::vector<std::uint8_t> fisse, liberi;
  for (size_t n = 1; n < conta.size(); ++n) {
    if (conta[n] == static_cast<std::int64_t>(colonne.size()))
      fisse.push_back(static_cast<std::uint8_t>(n));
    else if (conta[n] > 0)
      liberi.push_back(static_cast<std::uint8_t>(n));
  }
  ControlloGaranzia controllo(6, g - 1);
  for (const Colonna6& c : colonne) controllo.Aggiungi(c.data());
  // Every draw holds the capogiochi and 6 - F of the other numbers.
  const int k = 6 - static_cast<int>(fisse.size());
  const int n = static_cast<int>(liberi.size());
  // Columns of six different numbers always give 0 <= k <= n, since each holds 6 - F of the free
  // ones. The test keeps other input from indexing outside liberi.
  if (k < 0 || k > n) return false;
  std::vector<int> pos(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) pos[static_cast<size_t>(i)] = i;
  for (;;) {
    Colonna6 estratta{};
    size_t j = 0;
    for (std::uint8_t f : fisse) estratta[j++] = f;
    for (int p : pos) estratta[j++] = liberi[static_cast<size_t>(p)];
    if (!controllo.Coperta(estratta)) return false;
    // Steps to the next combination in ascending order: finds the rightmost index not yet at its
    // last place, n - k + i, raises it and sets those after it in sequence. With n = 4 and k = 2,
    // after 0 3 the second index is at its end, so the next is 1 2. When none can move, as at 2 3,
    // all draws were covered. With six fixed numbers k is 0 and the single draw ends the loop
    // here.
    int i = k - 1;
    while (i >= 0 && pos[static_cast<size_t>(i)] == n - k + i) --i;
    if (i < 0) return true;
    ++pos[static_cast<size_t>(i)];
    for (int m = i + 1; m < k; ++m)
      pos[static_cast<size_t>(m)] = pos[static_cast<size_t>(m - 1)] + 1;
  }
}

std::string TestoColonnaRidotto(const Colonna6& c) {
  std::string t = "  ";
  // The padding makes a one-digit number six characters wide and a two-digit number five.
  // ColonnaDaTesto steps by the same widths, so the two must change together.
  for (std::uint8_t n : c) t += TestoNumeroSenzaCoda(n) + (n <= 9 ? "    " : "  ");
  return t;
}

Colonna6 ColonnaDaTesto(const std::string& testo) {
  Colonna6 c{};
  // Skips the two leading blanks and the first sign blank. In a text starting with 5 and 12, the 5
  // is at 3 and the 12 at 3 + 6 = 9.
  size_t pos = 3;
  for (auto& n : c) {
    // The size test matters because substr throws when it starts beyond the end; a short text
    // gives zeros for the cells it lacks.
    const double v = pos < testo.size() ? ValoreIniziale(testo.substr(pos, 2)) : 0;
    n = static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0);
    pos += n <= 9 ? 6 : 5;
  }
  return c;
}

ImportazioneSistema ImportaColonneSistema(const CartellaDati& dati, const std::string& nome,
                                          std::int64_t maxColonne, int numeriGioco) {
  ImportazioneSistema imp;
  if (!NomeSicuro(nome)) return imp;
  LettoreTesto t;
  if (!t.Apri(dati.Percorso("kvz/" + nome + ".sse"), kMassimoFileTesto, dati.Strato())) return imp;
  ContenutoSistema c;
  FineSistema fine{};
  std::string errore;
  if (!LeggiTestoSistema(t, c, numeriGioco, INT32_MAX, true, &fine, &errore)) return imp;
  imp.C = c.ColonneTotali;
  if (imp.C <= 0 || imp.C > maxColonne) {
    // letto is true here although colonne stays empty: the settings were read, and the caller
    // judges by C. When the columns file fails below, C is set but letto stays false, so letto has
    // to be looked at first.
    imp.letto = true;
    return imp;
  }
  if (LeggiFileColonne(dati.Percorso("kvz/" + nome + ".cna"), imp.C, numeriGioco, imp.colonne,
                       dati.Strato()) != EsitoFileColonne::Letto)
    return imp;
  imp.letto = true;
  return imp;
}

// Takes the first gap: with rkvz0 and rkvz2 on disk the result is rkvz1. Nothing is created, so
// the name stays free until a file is written under it.
std::string NomeLiberoRidotto(const CartellaDati& dati) {
  std::error_code ec;
  for (std::int64_t k = 0;; ++k) {
    std::string nome = "rkvz" + std::to_string(k);
    if (!std::filesystem::exists(PercorsoRidottoPersonale(dati, nome), ec)) return nome;
  }
}

std::vector<VoceRidottoPersonale> ElencaRidottiPersonali(const CartellaDati& dati) {
  std::vector<VoceRidottoPersonale> voci;
  std::error_code ec;
  const std::filesystem::path cartella = dati.Percorso("ridotti");
  std::vector<std::pair<std::string, std::filesystem::path>> file;
  // A folder that cannot be opened sets ec at once and gives an empty list. An error from
  // is_regular_file just skips that entry, as the increment sets ec anew.
  for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nome = MinuscoloAscii(it->path().filename().string());
    if (nome.size() < 3 || nome.compare(nome.size() - 3, 3, "rid") != 0) continue;
    file.emplace_back(nome, it->path());
  }
  // Directory order is unspecified, so the names are collected and sorted before the headers are
  // read.
  std::sort(file.begin(), file.end());
  for (const auto& [nome, percorso] : file)
    if (auto h = LeggiTestataRidottoPersonale(dati.Strato(), percorso)) voci.push_back({*h, nome});
  return voci;
}

// Works on the copy m, so colonne is unchanged when the result is false. Each stored value gets a
// played number of its own, in three passes: fixed, unchanged, then the rest. With a single column
// 1 2 3 4 5 6, played numbers 2 3 4 5 6 40 and 40 fixed, 1 becomes 40 and the others stay.
bool MappaRidottoSuPronostico(std::vector<Colonna6>& colonne, const std::vector<int>& giocati,
                              const std::vector<int>& fisse, int numeriGioco) {
  // A mapped cell holds its forecast number + 100 until the end, as the stored values are
  // 1..numeriGioco and the forecast's numbers too.
  std::vector<int> m(colonne.size() * 6);
  for (size_t r = 0; r < colonne.size(); ++r)
    for (size_t j = 0; j < 6; ++j) m[r * 6 + j] = colonne[r][j];
  std::vector<bool> libero(static_cast<size_t>(numeriGioco) + 1, false);
  for (int t : giocati) libero[static_cast<size_t>(t)] = true;
  // Moves all cells of one value together. The 100 added keeps a cell already mapped to 7, now
  // 107, from being taken for a stored 7 by a later pass.
  auto assegna = [&m](int v, int t) {
    for (int& c : m)
      if (c == v) c = t + 100;
  };
  size_t prossimaFissa = 0;
  for (int v = 1; v <= numeriGioco && prossimaFissa < fisse.size(); ++v) {
    const auto quante = std::count(m.begin(), m.end(), v);
    // A value in every column occurs once per column, so its count equals the number of columns.
    // Values are tried in ascending order and matched with fisse in its order, until fisse runs
    // out.
    if (quante == static_cast<std::int64_t>(colonne.size()) && !colonne.empty()) {
      const int f = fisse[prossimaFissa++];
      assegna(v, f);
      libero[static_cast<size_t>(f)] = false;
    }
  }
  // This pass has to come before the next one, which would otherwise give a played number to
  // another value while its own still stands in the columns.
  for (int t : giocati)
    if (libero[static_cast<size_t>(t)]) {
      if (std::find(m.begin(), m.end(), t) == m.end()) continue;
      assegna(t, t);
      libero[static_cast<size_t>(t)] = false;
    }
  for (int t : giocati)
    if (libero[static_cast<size_t>(t)]) {
      auto it = std::find_if(m.begin(), m.end(), [](int c) { return c < 100; });
      if (it == m.end()) break;
      assegna(*it, t);
      libero[static_cast<size_t>(t)] = false;
    }
  // A cell still below 100 means there were more different values than played numbers.
  for (int c : m)
    if (c < 100) return false;
  for (size_t r = 0; r < colonne.size(); ++r) {
    for (size_t j = 0; j < 6; ++j) colonne[r][j] = static_cast<std::uint8_t>(m[r * 6 + j] - 100);
    // The new numbers need not keep the order of the old ones, so each column is sorted again.
    std::sort(colonne[r].begin(), colonne[r].end());
  }
  return true;
}

namespace {

// With no avvisi set nothing is shown, and the caller's return value alone tells of the failure.
void RidottoInesistente(Stato& s) {
  if (s.avvisi)
    s.avvisi->Messaggio("Ridotto inesistente:",
                        "Evidenziare nella finestra ''Pronostico''\n"
                        "gli stessi valori del Ridotto che si vuole inserire.\n",
                        48);
}

void RidottoManomesso(Stato& s, const std::string& file) {
  Avviso a;
  a.codice = 114;
  a.titolo = "Ridotto manomesso:";
  a.righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
             "Comunicare alla KVZ-Sambrello il nome del ridotto,",
             "Ho provare a reinstallare il programma.", "Nome ridotto = " + file};
  MostraAvviso(s, a);
}

}  // namespace

EsitoInserimento InserisciRidottoPersonale(Stato& s, const std::string& file) {
  const int numeriGioco = s.gioco.NumeriGioco;
  std::vector<int> giocati, fisse;
  // State 1 is a played number and state 2 a fixed one, which is played too, so fisse is a subset
  // of giocati. Both come out ascending.
  for (int n = 1; n <= numeriGioco; ++n) {
    const auto st = s.pronostico.StatoNumeri[static_cast<size_t>(n)];
    if (st == 1 || st == 2) giocati.push_back(n);
    if (st == 2) fisse.push_back(n);
  }
  // Five characters are the least that a name of one letter with ".rid" can have.
  if (file.size() < 5 || !NomeSicuro(file)) {
    RidottoInesistente(s);
    return EsitoInserimento::Inesistente;
  }
  const std::filesystem::path percorso = s.dati.Percorso("ridotti/" + file);
  // The header first: a system for other counts than the forecast's is not this forecast's.
  // One the disk would not give is not one to look for on the forecast.
  auto nonLetto = [&](int numero) {
    MostraAvviso(s, AvvisoFileNonLetto("ridotti/" + file, numero));
    return EsitoInserimento::Inesistente;
  };
  int numero = 0;
  auto h = LeggiTestataRidottoPersonale(s.dati.Strato(), percorso, &numero);
  if (!h && ErroreDiLettura(numero)) return nonLetto(numero);
  if (!h || h->F != static_cast<std::int64_t>(fisse.size()) ||
      h->P != static_cast<std::int64_t>(giocati.size())) {
    RidottoInesistente(s);
    return EsitoInserimento::Inesistente;
  }
  LetturaRidottoPersonale l =
      LeggiRidottoPersonale(s.dati.Strato(), percorso, kColonneGiocoRidotto, 20'000, numeriGioco);
  if (l.esito == EsitoRidottoPersonale::TroppeColonne) {
    RidottoManomesso(s, file);
    return EsitoInserimento::Manomesso;
  }
  if (ErroreDiLettura(l.errore)) return nonLetto(l.errore);
  if (l.esito != EsitoRidottoPersonale::Letto || l.r.colonne.empty()) {
    RidottoInesistente(s);
    return EsitoInserimento::Inesistente;
  }
  std::vector<Colonna6> colonne = l.r.colonne;
  const int g = static_cast<int>(l.r.G);
  // Checked on the stored numbers: the mapping replaces them one for one, which does not change
  // how many a draw shares with a column.
  if (!GaranziaRidottoRispettata(colonne, g)) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Ridotto personale:";
    a.righe = {"Nome ridotto = " + file,
               "La garanzia dichiarata" + TestoNumero(g) + "punti non e' rispettata:",
               "il ridotto non viene inserito.", ""};
    MostraAvviso(s, a);
    return EsitoInserimento::GaranziaFalsa;
  }
  if (!MappaRidottoSuPronostico(colonne, giocati, fisse, numeriGioco)) {
    RidottoInesistente(s);
    return EsitoInserimento::Inesistente;
  }
  // Only now the old system goes: a failure above has left it whole.
  if (!AzzeraSistema(s)) return EsitoInserimento::Inesistente;
  DepositoColonne& d = s.colonne;
  const auto m = static_cast<std::int32_t>(colonne.size());
  if (!d.DimensionaPerSviluppo(m) || d.RigheAllocate() < m) {
    RidottoManomesso(s, file);
    return EsitoInserimento::Manomesso;
  }
  d.ColonneInMemoria = 0;
  // The counter is raised before its use, so the rows start at 1 and the counter ends at the
  // number of columns.
  for (const Colonna6& c : colonne) std::copy(c.begin(), c.end(), d.Riga(++d.ColonneInMemoria));
  d.ColonneTotali = d.ColonneRidotte = m;
  d.ColonneCondizionate = 0;
  auto& sv = s.sviluppo;
  sv.DifferenzaAttiva = 0;
  sv.ValoreDifferenza = 0;
  sv.CoperturaSistema = 100.0;
  sv.CodiceGaranzia = g;
  sv.TipoSviluppo = 0;
  // A guarantee of 6 gives a difference of 1, one of 5 gives 2, one of 2 gives 5.
  sv.DifferenzaColonne = g >= 2 && g <= 6 ? 7 - g : 1;
  auto& e = s.esecuzione;
  e.ColonneCaricate = true;
  e.ColonneNonSalvate = true;
  e.ModificheNonSalvate = 1;
  CalcolaCostoSistema(s, m);
  auto& l2 = s.schermo.Labba;
  l2[2] = e.CostoSistema;
  l2[7] = TestoNumeroSenzaCoda(g);
  l2[10] = "6";
  l2[3] = TestoNumeroSenzaCoda(m);
  l2[4] = l2[5] = "0";
  e.SistemaSviluppato = true;
  s.calcolo.DescrizioneSistema = "Ridotto Personale";
  sv.ModoRielaborazione = 0;
  // Has to follow the copy of the columns, as it does nothing while ColonneInMemoria is 0. The
  // notification comes last, when the state and the labels agree.
  AbilitaMenuPrincipali(s);
  s.notifiche.Segnala(CambioTutto);
  return EsitoInserimento::Inserito;
}

}  // namespace zef
