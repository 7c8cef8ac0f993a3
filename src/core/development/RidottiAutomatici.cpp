/*
 * Draws small systems from a marked board, turns them into columns of the current system, and
 * keeps the window's state and the result on disk. GeneraSistemini works on its arguments alone;
 * SviluppaSistemini then takes its list together with the same request rows, matched by riga, and
 * fills the column matrix in Stato. SalvaSisteminiGenerati reads that matrix, so it has to run
 * after the expansion and before ChiudiRidottiAutomatici empties it. The state writers and readers
 * are pairs that must agree on field order, and a reader fills a copy that replaces the caller's
 * state only when the read succeeds.
 */
#include "core/development/RidottiAutomatici.h"

#include <algorithm>

#include "core/base/Avvisi.h"
#include "core/base/CartellaDati.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "core/systems/FileColonne.h"
#include "core/systems/LettoreValori.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

// Reads a fixed-width decimal field out of a code. A code too short for the field, or any
// non-digit inside it, gives 0, which callers cannot tell from a written 0.
int Cifre(const std::string& codice, size_t da, size_t quante) {
  if (codice.size() < da + quante) return 0;
  int v = 0;
  for (size_t i = da; i < da + quante; ++i) {
    if (codice[i] < '0' || codice[i] > '9') return 0;
    v = v * 10 + (codice[i] - '0');
  }
  return v;
}

// The seed every generation restarts from.
constexpr std::uint64_t kSemeSistemini = 0xFFFFFFFFFFFFFFFFull;
// Misses allowed to one candidate, counted over all its random numbers together and not for each
// number.
constexpr int kTentativiPerEstrazione = 10'000;
// Rejections allowed to one sistemino; the count restarts with the next one.
constexpr int kRifiutiMassimi = 25'000;

}  // namespace

// With "R6N07F0G36V01" the two characters from index 3 are "07", giving 7.
int NumeriCodice(const std::string& codice) { return Cifre(codice, 3, 2); }
int FisseCodice(const std::string& codice) { return Cifre(codice, 6, 1); }

// Builds one candidate at a time, fixed numbers first and random ones after, and compares it with
// those already accepted until one passes. The order of requests matters: the random sequence and
// the rotation of the fixed numbers both run on from one request to the next.
GenerazioneSistemini GeneraSistemini(const NumeriAutomatici& t,
                                     const std::vector<RichiestaSistemini>& richieste,
                                     std::int64_t differenza) {
  GenerazioneSistemini g;
  Casuale caso(kSemeSistemini);
  int giocati = 0, fisse = 0;
  for (int n = 1; n <= 90; ++n) {
    giocati += t[static_cast<size_t>(n)] == 1 ? 1 : 0;
    fisse += t[static_cast<size_t>(n)] == 2 ? 1 : 0;
  }
  // A code's N numbers are drawn from those in play, its F fixed ones from the fixed numbers.
  for (const RichiestaSistemini& r : richieste)
    if (r.quanti > 0 && giocati < NumeriCodice(r.codice)) {
      // Checked for all requests before anything is drawn, so this failure returns an empty list,
      // while the later failures return what was accepted up to then. It also ensures that the
      // random draw has enough numbers in play to reach N.
      g.esito = EsitoGenerazione::PronosticoInsufficiente;
      return g;
    }
  // Shared by all requests, and not wound back when a candidate is rejected. With fixed numbers 5,
  // 40 and 88 and F = 2, the first candidate takes 5 and 40, the second 88 and 5, the third 40 and
  // 88.
  int rotazione = 0;
  for (const RichiestaSistemini& r : richieste) {
    const int N = NumeriCodice(r.codice), F = FisseCodice(r.codice);
    for (std::int32_t q = 0; q < r.quanti; ++q) {
      // Reaching the maximum is not a failure: esito stays Riuscita and the remaining requests are
      // dropped.
      if (static_cast<int>(g.sistemini.size()) >= kMassimoSistemini) return g;
      if (fisse < F) {
        g.esito = EsitoGenerazione::MancanoFisse;
        return g;
      }
      int rifiuti = 0;
      for (;;) {
        Sistemino prova;
        prova.riga = r.riga;
        // The fixed numbers in rotation, from where the last group ended.
        for (int k = 0; k < F; ++k) {
          int n = rotazione;
          // Enough steps for a full turn of 1..90 from any start, 0 and 91 included, since both
          // wrap to 1. At least F fixed numbers exist here, so the search ends on one this
          // candidate does not have yet.
          for (int passi = 0; passi <= 91; ++passi, ++n) {
            if (n < 1 || n > 90) n = 1;
            if (t[static_cast<size_t>(n)] == 2 && prova.stati[static_cast<size_t>(n)] == 0) break;
          }
          prova.stati[static_cast<size_t>(n)] = 2;
          rotazione = n + 1;
        }
        int posti = 0, falliti = 0;
        while (posti < N && falliti <= kTentativiPerEstrazione) {
          const int n = static_cast<int>(caso.Uniforme() * 90) + 1;
          // A number out of play or already taken counts as a miss and is drawn again; the range
          // test comes first because n indexes the arrays.
          if (n >= 1 && n <= 90 && t[static_cast<size_t>(n)] == 1 &&
              prova.stati[static_cast<size_t>(n)] == 0) {
            prova.stati[static_cast<size_t>(n)] = 1;
            ++posti;
          } else {
            ++falliti;
          }
        }
        // Tested before the comparison, so after 25,001 rejections the next candidate is drawn but
        // not compared, and generation stops.
        if (rifiuti > kRifiutiMassimi) {
          g.esito = EsitoGenerazione::TroppiRifiuti;
          return g;
        }
        bool accettato = true;
        // Counts the candidate's own numbers whose mark differs in the earlier sistemino, so a
        // number fixed in one and drawn in the other counts as different. With 7 numbers, 5 of
        // them marked alike in both, the count is 2 and a differenza of 3 rejects the candidate. A
        // differenza of 0 or less accepts everything, duplicates included.
        for (const Sistemino& m : g.sistemini) {
          std::int64_t diversi = 0;
          for (int n = 1; n <= 90; ++n)
            if (prova.stati[static_cast<size_t>(n)] != 0 &&
                m.stati[static_cast<size_t>(n)] != prova.stati[static_cast<size_t>(n)])
              ++diversi;
          if (diversi < differenza) {
            accettato = false;
            break;
          }
        }
        if (accettato) {
          g.sistemini.push_back(prova);
          break;
        }
        ++rifiuti;
      }
    }
  }
  return g;
}

// Success shows nothing. The two forecast failures share title and text, and only TroppiRifiuti
// adds the line about the difference.
void AvvisoGenerazione(Stato& s, EsitoGenerazione e) {
  Avviso a;
  a.codice = 113;
  switch (e) {
    case EsitoGenerazione::Riuscita:
      return;
    case EsitoGenerazione::PronosticoInsufficiente:
    case EsitoGenerazione::TroppiRifiuti:
      a.titolo = "Pronostico Insufficiente:";
      a.righe[1] = "Evidenziare sul quadrante Pronostico";
      a.righe[2] = "Numeri ha sufficienza per generare i Sistemi.";
      if (e == EsitoGenerazione::TroppiRifiuti)
        a.righe[3] = "O dininuire la differenza tra sistemini.";
      break;
    case EsitoGenerazione::MancanoFisse:
      a.titolo = "Mancano le Fisse:";
      a.righe[1] = "Selezionare Fisse a sufficienza Per i ridotti selezionati.";
      a.righe[2] = "Per selezionare le fisse, posizionarsi Sul quadrante";
      a.righe[3] = "Pronostico, premendo il tasto destro del Mouse o la lettera 'F'";
      break;
  }
  MostraAvviso(s, a);
}

// Works in two stages: all tables are converted into out first, and only then is the current
// system replaced. A failure in the first stage, or a total above the capacity, therefore leaves
// the old system in place; a failed allocation comes after it has been discarded.
bool SviluppaSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                       const std::vector<RichiestaSistemini>& righe, const std::string& nomeBase,
                       std::int32_t colonnePerSchedina, std::vector<SisteminoSviluppato>& out) {
  out.clear();
  const std::string base = nomeBase.find_first_not_of(' ') == std::string::npos ? "KVZ" : nomeBase;
  // At least 1, because it divides the column count below.
  const int perSchedina = std::max(colonnePerSchedina, 1);
  // The lookup and the conversion read the main forecast: lend them each sistemino's numbers.
  const NumeriAutomatici principale = s.pronostico.StatoNumeri;
  const std::int32_t numeriGioco = s.gioco.NumeriGioco, fisseRidotto = s.comandi.FisseRidotto;
  const std::string sorgente = s.sistemi.SorgenteColonne;
  bool riuscito = true;
  for (size_t i = 0; i < sistemini.size() && riuscito; ++i) {
    const Sistemino& m = sistemini[i];
    // The sistemino carries only its list row; the code comes from the request with the same riga,
    // and a missing request fails the whole expansion.
    auto r = std::find_if(righe.begin(), righe.end(),
                          [&m](const RichiestaSistemini& x) { return x.riga == m.riga; });
    if (r == righe.end()) {
      riuscito = false;
      break;
    }
    SisteminoSviluppato v;
    v.nome = base + std::to_string(i + 1);
    v.codice = r->codice;
    s.pronostico.StatoNumeri = m.stati;
    s.gioco.NumeriGioco = 90;
    s.comandi.FisseRidotto = FisseCodice(r->codice);
    // A lookup that succeeds with no columns counts as a failure too, so a sistemino cannot
    // silently contribute nothing.
    riuscito = CercaColonneRidotto(s, r->codice.substr(0, 13), v.colonne) && !v.colonne.empty();
    // Rounded up for each sistemino: 11 columns at 5 per slip give (11 + 4) / 5 = 3.
    v.schedine = std::max<std::int32_t>(
        1, static_cast<std::int32_t>((v.colonne.size() + static_cast<size_t>(perSchedina) - 1) /
                                     static_cast<size_t>(perSchedina)));
    out.push_back(std::move(v));
  }
  // Reached on success and on failure alike, which is why the loop breaks instead of returning: a
  // return from inside it would leave a sistemino's numbers as the main forecast.
  s.pronostico.StatoNumeri = principale;
  s.gioco.NumeriGioco = numeriGioco;
  s.comandi.FisseRidotto = fisseRidotto;
  s.sistemi.SorgenteColonne = sorgente;
  if (!riuscito) {
    out.clear();
    return false;
  }
  DepositoColonne& d = s.colonne;
  std::int64_t totale = 0;
  for (const SisteminoSviluppato& v : out) totale += static_cast<std::int64_t>(v.colonne.size());
  // Every column must be in the matrix: a part of them would pass for the whole. Said before
  // the old system goes where the matrix could never hold them.
  if (totale > d.CapacitaColonne) {
    AvvisoMatricePiena(s, totale);
    out.clear();
    return false;
  }
  AzzeraSistema(s);
  // RigheAllocate is checked as well as the result, because the copy below writes one row for each
  // column. With no columns at all the sizing is skipped and the system ends up empty.
  if (totale > 0 && (!d.DimensionaPerSviluppo(totale) || d.RigheAllocate() < totale)) {
    AvvisoMatricePiena(s, totale);
    out.clear();
    // The old system is already gone, so the counters and the loaded flag are set to empty and
    // listeners are told, although the call fails.
    d.ColonneTotali = d.ColonneInMemoria = 0;
    s.esecuzione.ColonneCaricate = false;
    s.notifiche.Segnala(CambioColonne);
    return false;
  }
  // Matrix rows count from 1, so the counter is raised before it is used as the row index.
  d.ColonneInMemoria = 0;
  for (const SisteminoSviluppato& v : out)
    for (const Colonna6& c : v.colonne) std::copy(c.begin(), c.end(), d.Riga(++d.ColonneInMemoria));
  d.ColonneTotali = d.ColonneInMemoria;
  s.esecuzione.ColonneCaricate = d.ColonneInMemoria > 0;
  s.notifiche.Segnala(CambioColonne);
  return true;
}

// Rows with no request, or a negative one, add nothing. Slips are rounded up once on the grand
// total: 2 requests of 7 columns make 14 columns and 3 slips, while rounding each sistemino by
// itself would give 4.
TotaliRichieste ContaRichieste(
    const std::vector<std::pair<std::int32_t, std::int64_t>>& richiesteEColonne) {
  TotaliRichieste t;
  for (const auto& [quanti, colonne] : richiesteEColonne) {
    if (quanti <= 0) continue;
    t.sistemini += quanti;
    t.colonne += static_cast<std::int64_t>(quanti) * colonne;
  }
  t.schedine = (t.colonne + 4) / 5;
  return t;
}

namespace {

// Writes the two counts of each entry side by side, then the list column. Entries beyond the
// vectors are written as 0, so the list column starts after exactly 2 x record values, where
// LeggiCoda looks for it.
void ScriviRichieste(ScrittoreTesto& w, const StatoGenerazione& g, int record) {
  for (int i = 1; i <= record; ++i) {
    const size_t k = static_cast<size_t>(i);
    w.Testo(TestoNumero(k < g.perRidotto.size() ? g.perRidotto[k] : 0));
    w.Testo(TestoNumero(k < g.perRiga.size() ? g.perRiga[k] : 0));
  }
  w.FineRiga();
  for (std::int32_t v : g.colonnaRichieste) w.Numero(v);
}

void ScriviNumeri(ScrittoreTesto& w, const NumeriAutomatici& n) {
  for (int i = 1; i <= 90; ++i) w.Testo(TestoNumero(n[static_cast<size_t>(i)]));
  w.FineRiga();
}

// Rejects 1, which the reader's 0..5 range lets through.
bool FiltroValido(std::int64_t f) { return f == 0 || (f >= 2 && f <= 5); }

// The parts after the texts and the filter: board, requests, row marks. End of file is fine
// anywhere; a bad value is not.
bool LeggiCoda(LettoreTesto& t, StatoGenerazione& g, int record, int righe, std::string& motivo) {
  LettoreValori v(t);
  NumeriAutomatici numeri{};
  for (int n = 1; n <= 90 && !t.FineFile(); ++n)
    if (!v.Valore(numeri[static_cast<size_t>(n)], 0, 2)) return motivo = v.Errore(), false;
  g.numeri = numeri;
  // Sized for the larger record count in both formats, and zeroed, so that requests already in g
  // do not survive where a file ends early.
  g.perRidotto.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);
  g.perRiga.assign(static_cast<size_t>(kRecordFiltro) + 1, 0);
  for (int i = 1; i <= record && !t.FineFile(); ++i) {
    if (!v.Valore(g.perRidotto[static_cast<size_t>(i)], 0, kMassimoSistemini))
      return motivo = v.Errore(), false;
    // The file may also end between the two counts of one entry.
    if (t.FineFile()) break;
    if (!v.Valore(g.perRiga[static_cast<size_t>(i)], 0, kMassimoSistemini))
      return motivo = v.Errore(), false;
  }
  // A negative row count is taken as 0; converted straight to size_t it would become a huge size.
  g.colonnaRichieste.assign(static_cast<size_t>(std::max(righe, 0)), 0);
  for (int i = 0; i < righe && !t.FineFile(); ++i)
    if (!v.Valore(g.colonnaRichieste[static_cast<size_t>(i)], 0, kMassimoSistemini))
      return motivo = v.Errore(), false;
  return true;
}

// A damaged file leaves the window's state as it was.
EsitoStato Concludi(bool buono, const std::string& perche, std::string* motivo,
                    StatoGenerazione& letto, StatoGenerazione& g) {
  if (!buono) {
    if (motivo) *motivo = perche;
    return EsitoStato::Danneggiato;
  }
  g = std::move(letto);
  return EsitoStato::Letto;
}

// 4 MiB, the limit passed to each opening of a state file.
constexpr std::uintmax_t kMassimoFileStato = 4u << 20;

// Works on a copy of g, so fields this format does not restore, such as nome, keep the caller's
// values.
EsitoStato LeggiGenerazione(LettoreTesto& t, StatoGenerazione& g, int righeElenco,
                            std::string* motivo) {
  StatoGenerazione n = g;
  std::string perche;
  LettoreValori v(t);
  std::string scarto;
  std::int64_t filtro = 0;
  // Steps over the field where TestoStatoGenerazione writes the difference; g keeps its own.
  bool buono = v.Testo(scarto);
  // The filter is stored four times and the last one read wins; each must be valid, and a file
  // that ends before them gives 0.
  for (int i = 0; i < 4 && buono && !t.FineFile(); ++i)
    buono = v.Intero(filtro, 0, 5) && FiltroValido(filtro);
  // A filter of 1 is a readable number in range, so the reader has no error of its own and this
  // text stands in.
  if (!buono) perche = v.Errore().empty() ? "filtro non valido" : v.Errore();
  n.filtro = static_cast<int>(filtro);
  if (buono) buono = LeggiCoda(t, n, kRecordUltimoStato, righeElenco, perche);
  return Concludi(buono, perche, motivo, n, g);
}

// Unlike LeggiGenerazione it restores difference and name, and leaves filtro as the caller had it.
EsitoStato LeggiFiltro(LettoreTesto& t, StatoGenerazione& g, int righeElenco, std::string* motivo) {
  StatoGenerazione n = g;
  std::string perche;
  LettoreValori v(t);
  bool buono = v.Testo(n.differenza) && v.Testo(n.nome);
  if (!buono) perche = v.Errore();
  if (buono) buono = LeggiCoda(t, n, kRecordFiltro, righeElenco, perche);
  return Concludi(buono, perche, motivo, n, g);
}

// What a read that could not open the file says: missing, or there and not given by the disk.
EsitoStato NonAperto(const LettoreTesto& t) {
  return t.Illeggibile() ? EsitoStato::Illeggibile : EsitoStato::Mancante;
}

}  // namespace

// The field order is a contract with LeggiGenerazione: difference, filter four times, 90 board
// marks, then the requests.
std::string TestoStatoGenerazione(const StatoGenerazione& g) {
  ScrittoreTesto w;
  w.Campo(g.differenza);
  for (int i = 0; i < 4; ++i) w.Testo(TestoNumero(g.filtro));
  w.FineRiga();
  ScriviNumeri(w, g.numeri);
  ScriviRichieste(w, g, kRecordUltimoStato);
  return w.Contenuto();
}

std::string TestoStatoFiltro(const StatoGenerazione& g) {
  ScrittoreTesto w;
  w.Campo(g.differenza);
  w.Campo(g.nome);
  ScriviNumeri(w, g.numeri);
  ScriviRichieste(w, g, kRecordFiltro);
  return w.Contenuto();
}

EsitoStato LeggiStatoGenerazione(const StratoFile& strato, const std::filesystem::path& file,
                                 StatoGenerazione& g, int righeElenco, std::string* motivo) {
  LettoreTesto t;
  if (!t.Apri(file, kMassimoFileStato, strato)) return NonAperto(t);
  return LeggiGenerazione(t, g, righeElenco, motivo);
}

EsitoStato LeggiStatoFiltro(const StratoFile& strato, const std::filesystem::path& file,
                            StatoGenerazione& g, int righeElenco, std::string* motivo) {
  LettoreTesto t;
  if (!t.Apri(file, kMassimoFileStato, strato)) return NonAperto(t);
  return LeggiFiltro(t, g, righeElenco, motivo);
}

EsitoStato LeggiStatoGenerazione(Stato& s, StatoGenerazione& g, int righeElenco,
                                 std::string* motivo) {
  LettoreTesto t;
  if (!ApriFileDati(s, t, kFileUltimoStato, kMassimoFileStato, Riscrittura::Si))
    return NonAperto(t);
  return LeggiGenerazione(t, g, righeElenco, motivo);
}

EsitoStato LeggiStatoFiltro(Stato& s, int filtro, StatoGenerazione& g, int righeElenco,
                            std::string* motivo) {
  LettoreTesto t;
  if (!ApriFileDati(s, t, FileStatoFiltro(filtro), kMassimoFileStato, Riscrittura::Si))
    return NonAperto(t);
  return LeggiFiltro(t, g, righeElenco, motivo);
}

// rel must be the relative name the readers open, since SalvabileSopra is asked about that name;
// when it refuses, nothing is written.
bool SalvaStatoRidotti(Stato& s, const std::string& rel, const std::string& testo) {
  return SalvabileSopra(s, rel) && ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(rel), testo);
}

std::string FileStatoFiltro(int filtro) { return "piramide/" + std::to_string(filtro) + ".rid"; }

std::filesystem::path FileUltimoStato(const CartellaDati& dati) {
  return dati.Percorso(kFileUltimoStato);
}

std::filesystem::path FileStatoFiltro(const CartellaDati& dati, int filtro) {
  return dati.Percorso(FileStatoFiltro(filtro));
}

// Takes the columns from the matrix, not from the list of sistemini, so it saves whatever system
// is in memory. An unacceptable name is refused before any path is built, and nonLetto is then
// left untouched.
bool SalvaSisteminiGenerati(Stato& s, const std::string& nome, const NumeriAutomatici& tabellone,
                            FileNonLeggibile* nonLetto) {
  if (!NomeSicuro(nome)) return false;
  const DepositoColonne& d = s.colonne;
  std::vector<Colonna6> colonne;
  // Bounded by the allocated rows as well as by the counter, so the copy does not read past the
  // matrix.
  for (std::int32_t r = 1; r <= d.ColonneInMemoria && r <= d.RigheAllocate(); ++r) {
    Colonna6 c;
    std::copy(d.Riga(r), d.Riga(r) + 6, c.begin());
    colonne.push_back(c);
  }
  std::array<std::int64_t, 21> intestazione{};
  intestazione[6] = intestazione[8] = intestazione[9] = d.ColonneInMemoria;
  std::array<std::int32_t, 91> stati{};
  for (int n = 1; n <= 90; ++n) stati[static_cast<size_t>(n)] = tabellone[static_cast<size_t>(n)];
  const auto sse = FileSse(s, nome), cna = FileCna(s, nome);
  // The columns first, then the settings, as one: a failure or a kill leaves the old pair.
  VersionePrecedente coppiaPrima(s.dati.Strato(), {cna, sse});
  // The order of the chain matters: the old pair must be set aside without error before the first
  // write, and Conferma comes only after both files are written. Any step that fails skips the
  // rest and falls through to the report below.
  if (!coppiaPrima.Errore() && ScriviFileColonne(s.dati.Strato(), cna, colonne) &&
      ScriviFileSicuro(
          s.dati.Strato(), sse,
          TestoSistemaColonnare(intestazione, stati, s.gioco.NumeriGioco, "Ridotti Automatici")) &&
      coppiaPrima.Conferma())
    return true;
  if (nonLetto) *nonLetto = coppiaPrima.NonLetto();
  return false;
}

SistemaDaStampare SistemaSuiNumeri(const Stato& s, const NumeriAutomatici& numeri) {
  SistemaDaStampare sistema = SistemaDaStampare::Corrente(s);
  for (size_t n = 1; n <= 90; ++n) sistema.pronostico[n] = numeri[n];
  return sistema;
}

// Name and extra game are set after AzzeraSistema so that the values passed in are the ones that
// remain, and listeners are notified last, when forecast and system are both final.
void ChiudiRidottiAutomatici(Stato& s, const NumeriAutomatici& pronostico, const std::string& nome,
                             std::int32_t giocoExtra) {
  s.pronostico.StatoNumeri = pronostico;
  AzzeraSistema(s);
  s.esecuzione.NomeSistema = nome;
  s.esecuzione.GiocoExtra = giocoExtra;
  s.notifiche.Segnala(CambioColonne | CambioPronostico);
}

}  // namespace zef
