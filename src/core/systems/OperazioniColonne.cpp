/*
 * Runs set operations, splitting, number substitution and removal of repeats on saved column
 * lists, and stores the outcome as another saved system. EseguiOperazioneColonne checks the
 * request, loads one or two lists, hands them to CalcolaOperazione, and then writes the columns
 * file followed by the settings file. CalcolaOperazione touches no files or program state and
 * reports only through its result, the counters and the callback. A stop travels through
 * CalcoloAnnullato, which is read after each yield, so partly read lists must be discarded before
 * any result is written.
 */
#include "core/systems/OperazioniColonne.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/base/Avanzamento.h"
#include "core/base/Avvisi.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "core/systems/ElencoSistemi.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"

namespace zef {
namespace fs = std::filesystem;

namespace {

// Number of columns, 65536, between two progress steps. It bounds how long a stop request waits
// without paying for a yield on each column.
constexpr std::int64_t kPasso = 1 << 16;

// Matching is exact, including case and blanks, so a changed list text must be changed here too or
// OperazioneDaTesto returns nullopt.
const std::array<std::pair<std::string_view, OperazioneColonne>, 8> kTesti{{
    {"OR", OperazioneColonne::Or},
    {"XOR", OperazioneColonne::Xor},
    {"AND", OperazioneColonne::And},
    {"Sottrazione", OperazioneColonne::Sottrazione},
    {"Somma Colonne", OperazioneColonne::Somma},
    {"Spezza Colonne", OperazioneColonne::Spezza},
    {"Sostituzione di Segni", OperazioneColonne::SostituzioneSegni},
    {"Elimina colonne uguali", OperazioneColonne::EliminaUguali},
}};

// The codes of a list, sorted, for the membership test.
std::vector<CodiceColonna> Ordinati(const std::vector<Colonna6>& colonne) {
  // Repeated columns stay in the list, which does no harm to a binary search.
  std::vector<CodiceColonna> k;
  k.reserve(colonne.size());
  for (const Colonna6& c : colonne) k.push_back(CodiceDi(c));
  std::sort(k.begin(), k.end());
  return k;
}

// Needs the output of Ordinati; on an unsorted list the binary search would miss columns. Codes
// depend on position, so the same six numbers in another order do not match.
bool Contiene(const std::vector<CodiceColonna>& ordinati, const Colonna6& c) {
  return std::binary_search(ordinati.begin(), ordinati.end(), CodiceDi(c));
}

// Substitutes the pairs in one column. False when a replacement number already stands in it (or
// two pairs would give one number twice): the column then stays as read.
bool Sostituisci(Colonna6& c, const ParametriOperazione& p) {
  // The changes go into a copy, so the presence test keeps looking at the numbers as read and a
  // refusal leaves c untouched.
  Colonna6 nuova = c;
  bool cambiata = false;
  for (std::uint8_t& n : nuova) {
    for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
      if (p.daSostituire[i] <= 0 || n != p.daSostituire[i]) continue;
      // Once one pair applies, the replacements of all five pairs are tested, even those whose own
      // number is not in this column. With 5→40 and 8→31, the column 1 5 9 12 20 31 is refused
      // because 31 is present, although 8 is not.
      for (int sost : p.sostituti)
        if (sost > 0 && std::find(c.begin(), c.end(), sost) != c.end()) return false;
      n = static_cast<std::uint8_t>(p.sostituti[i]);
      cambiata = true;
      break;
    }
  }
  if (!cambiata) return true;
  // Sorting restores ascending order, on which equal codes depend: 5→40 turns 1 5 9 12 20 31 into
  // 1 9 12 20 31 40. It also brings equal numbers together for the next test, which catches two
  // pairs such as 5→40 and 9→40.
  std::sort(nuova.begin(), nuova.end());
  if (std::adjacent_find(nuova.begin(), nuova.end()) != nuova.end()) return false;
  c = nuova;
  return true;
}

}  // namespace

std::optional<OperazioneColonne> OperazioneDaTesto(std::string_view testo) {
  for (const auto& [t, op] : kTesti)
    if (t == testo) return op;
  return std::nullopt;
}

bool SoloPrimoSistema(OperazioneColonne op) {
  return op == OperazioneColonne::Spezza || op == OperazioneColonne::SostituzioneSegni ||
         op == OperazioneColonne::EliminaUguali;
}

// The counters in conta are added to, not reset, so the caller passes fresh ones. After a stop
// they hold partial figures.
std::optional<std::vector<Colonna6>> CalcolaOperazione(
    OperazioneColonne op, const std::vector<Colonna6>& primo, const std::vector<Colonna6>& secondo,
    const ParametriOperazione& p, ConteggiOperazione& conta,
    const std::function<bool(std::int64_t)>& continua) {
  std::vector<Colonna6> out;
  std::int64_t fatte = 0;
  // The callback is reached only when the count is a multiple of kPasso; with no callback the work
  // cannot be stopped. The count runs on across both passes of Xor.
  auto avanti = [&]() { return ++fatte % kPasso != 0 || !continua || continua(fatte); };
  // The columns of `da` kept (or left out) by their presence in `altro`.
  auto filtra = [&](const std::vector<Colonna6>& da, const std::vector<Colonna6>& altro,
                    bool presenti) {
    // Only the list searched in is sorted. The list walked keeps its order and its own repeats,
    // each judged separately.
    const std::vector<CodiceColonna> k = Ordinati(altro);
    for (const Colonna6& c : da) {
      if (Contiene(k, c) == presenti)
        out.push_back(c);
      else
        ++conta.eliminate;
      if (!avanti()) return false;
    }
    return true;
  };
  switch (op) {
    case OperazioneColonne::Or:
      // Shared columns are dropped from the first list because the second is then appended whole.
      // With x y and y z the result is x y z, and one column is counted as left out.
      if (!filtra(primo, secondo, false)) return std::nullopt;
      out.insert(out.end(), secondo.begin(), secondo.end());
      break;
    case OperazioneColonne::And:
      if (!filtra(primo, secondo, true)) return std::nullopt;
      break;
    case OperazioneColonne::Sottrazione:
      if (!filtra(primo, secondo, false)) return std::nullopt;
      break;
    case OperazioneColonne::Xor:
      // Each pass drops the shared columns from its own side, so x y and y z give x z and count
      // two left out. A stop in the first pass skips the second.
      if (!filtra(primo, secondo, false) || !filtra(secondo, primo, false)) return std::nullopt;
      break;
    case OperazioneColonne::Somma:
      out.reserve(primo.size() + secondo.size());
      out.insert(out.end(), primo.begin(), primo.end());
      out.insert(out.end(), secondo.begin(), secondo.end());
      break;
    case OperazioneColonne::Spezza:
      // The range is 1-based, inclusive and cut to the list: 3 to 10 over five columns gives
      // columns 3, 4 and 5. An end below the start gives an empty result.
      for (std::int64_t l = std::max<std::int64_t>(p.da, 1);
           l <= std::min<std::int64_t>(p.a, static_cast<std::int64_t>(primo.size())); ++l)
        out.push_back(primo[static_cast<std::size_t>(l - 1)]);
      break;
    case OperazioneColonne::SostituzioneSegni:
      out.reserve(primo.size());
      for (std::size_t i = 0; i < primo.size(); ++i) {
        Colonna6 c = primo[i];
        const auto l = static_cast<std::int64_t>(i) + 1;
        // Columns outside the range, and those that Sostituisci refuses, are still copied as read,
        // so the result has as many columns as the input.
        if (l >= p.da && l <= p.a && !Sostituisci(c, p)) ++conta.nonModificate;
        out.push_back(c);
        if (!avanti()) return std::nullopt;
      }
      break;
    case OperazioneColonne::EliminaUguali: {
      // Each column kept at its first occurrence: sort the positions by code, keep the first.
      std::vector<std::pair<CodiceColonna, std::uint32_t>> k;
      k.reserve(primo.size());
      for (std::size_t i = 0; i < primo.size(); ++i)
        k.emplace_back(CodiceDi(primo[i]), static_cast<std::uint32_t>(i));
      // Equal codes are ordered by position, so the first entry of each run is the earliest
      // occurrence. Codes 8 3 8 3 sort to (3,1) (3,3) (8,0) (8,2), which marks positions 1 and 0.
      std::sort(k.begin(), k.end());
      std::vector<bool> tieni(primo.size(), false);
      for (std::size_t i = 0; i < k.size(); ++i) {
        if (i == 0 || k[i].first != k[i - 1].first)
          tieni[k[i].second] = true;
        else
          ++conta.eliminate;
        if (!avanti()) return std::nullopt;
      }
      // Walking the original list gives back its order, 8 3 in that example, rather than the order
      // of the codes.
      for (std::size_t i = 0; i < primo.size(); ++i)
        if (tieni[i]) out.push_back(primo[i]);
      break;
    }
  }
  return out;
}

namespace {

// Letto is also returned when the user stops the reading, with an incomplete list. The caller must
// test CalcoloAnnullato before trusting it.
enum class Lettura { Letto, Vuoto, Guasto };

// The column count of a system's settings file and its columns, read through the columns file
// reader. `completo` asks for every column the header counts; otherwise a file that ends early
// gives the columns it holds.
Lettura LeggiSistemaColonne(Stato& s, const std::string& nome, bool completo,
                            std::vector<Colonna6>& colonne, Avanzamento& av) {
  VoceSistema v;
  std::error_code ec;
  const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
  if (nome.empty() || !fs::is_regular_file(sse, ec) || !LeggiTestaSistema(sse, v))
    return Lettura::Guasto;
  // Tested before the columns file is opened, so a system with a zero count is reported as empty
  // even if that file is absent.
  if (v.colonne <= 0) return Lettura::Vuoto;
  LettoreFileColonne f;
  if (!f.Apri(s.dati.Percorso("kvz/" + nome + ".cna"), s.gioco.NumeriGioco)) return Lettura::Guasto;
  colonne.clear();
  // The reservation stops at 16777216 columns, so a damaged count cannot demand huge memory up
  // front; a longer list still grows as it is read.
  colonne.reserve(static_cast<std::size_t>(std::min<std::int64_t>(v.colonne, 1 << 24)));
  Colonna6 c;
  while (static_cast<std::int64_t>(colonne.size()) < v.colonne) {
    const auto e = f.Prossima(c);
    if (e == LettoreFileColonne::Esito::Danneggiato) return Lettura::Guasto;
    if (e == LettoreFileColonne::Esito::Fine) return completo ? Lettura::Guasto : Lettura::Letto;
    colonne.push_back(c);
    if (colonne.size() % kPasso == 0) {
      av.Cedi();
      if (s.esecuzione.CalcoloAnnullato) return Lettura::Letto;
    }
  }
  return Lettura::Letto;
}

void Avvisa(Stato& s, const std::string& titolo, std::vector<std::string> righe) {
  Avviso a;
  a.codice = 113;
  a.titolo = titolo;
  // Text starts at row 1 of the notice, and lines beyond its last row are dropped.
  for (std::size_t i = 0; i < righe.size() && i + 1 < a.righe.size(); ++i)
    a.righe[i + 1] = std::move(righe[i]);
  MostraAvviso(s, a);
}

void AvvisoManomesso(Stato& s) {
  Avvisa(s, "Sistema non....?", {"Sistema non elaborato,", "inesistente o manomesso."});
}

// The forecast states of a system's settings file, 0 where it cannot be read.
std::array<std::uint8_t, 91> StatiPronostico(const Stato& s, const std::string& nome) {
  ContenutoSistema c;
  LettoreTesto t;
  // The read stops after the modified mark, as the condition tables are not needed. Any failure
  // discards what was read and returns all zeros.
  if (!t.Apri(s.dati.Percorso("kvz/" + nome + ".sse")) ||
      !LeggiTestoSistema(t, c, s.gioco.NumeriGioco, s.colonne.CapacitaColonne, true, nullptr,
                         nullptr))
    return {};
  return c.StatoNumeri;
}

// The three lines of the result's settings file: header with the count, the forecast by the
// family of the operation, "Sistema Colonnare".
std::string TestoImpostazioniRisultato(const Stato& s, const RichiestaOperazione& r,
                                       std::int64_t colonne) {
  const int n = s.gioco.NumeriGioco;
  ContenutoSistema c;
  c.DifferenzaColonne = 0;
  c.ColonneCondizionate = c.ColonneInMemoria = c.ColonneTotali = colonne;
  c.DescrizioneSistema = "Sistema Colonnare";
  const auto primo = StatiPronostico(s, r.primo);
  switch (r.op) {
    case OperazioneColonne::Or:
    case OperazioneColonne::Xor:
    case OperazioneColonne::And:
    case OperazioneColonne::Somma: {
      const auto secondo = StatiPronostico(s, r.secondo);
      for (int k = 1; k <= n; ++k) {
        const int a = primo[k], b = secondo[k];
        // The higher state wins: 1 with 2 gives 2, and 0 with 1 gives 1.
        c.StatoNumeri[k] = (a == 2 || b == 2) ? 2 : (a == 1 || b == 1) ? 1 : 0;
      }
      break;
    }
    case OperazioneColonne::SostituzioneSegni: {
      // Only state 1 is carried over; the pairs then move it from the replaced number to the
      // replacement.
      for (int k = 1; k <= n; ++k) c.StatoNumeri[k] = primo[k] == 1 ? 1 : 0;
      const auto& p = r.parametri;
      for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
        const int da = p.daSostituire[i], con = p.sostituti[i];
        if (da > 0 && da <= n && con > 0 && con <= n && c.StatoNumeri[da] > 0) {
          c.StatoNumeri[con] = 1;
          c.StatoNumeri[da] = 0;
        }
      }
      break;
    }
    default:
      // Subtraction, splitting and removal of repeats only take columns from the first system, so
      // its forecast is kept.
      c.StatoNumeri = primo;
      break;
  }
  std::string testo = TestoFileSistema(c, n, true);
  std::size_t fine = 0;
  // Each turn moves past one line feed, and the text is cut after the third. With fewer than three
  // lines it stays whole.
  for (int riga = 0; riga < 3 && fine != std::string::npos; ++riga) {
    fine = testo.find('\n', fine);
    if (fine != std::string::npos) ++fine;
  }
  if (fine != std::string::npos) testo.resize(fine);
  return testo;
}

}  // namespace

RisultatoOperazione EseguiOperazioneColonne(Stato& s, const RichiestaOperazione& r,
                                            Avanzamento& av) {
  // The outcome starts as Fallita, so the early returns below report a failure without setting it.
  RisultatoOperazione out;
  s.esecuzione.CalcoloAnnullato = 0;
  const int n = s.gioco.NumeriGioco;
  const ParametriOperazione& p = r.parametri;
  if (r.op == OperazioneColonne::SostituzioneSegni) {
    for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
      const int a = p.daSostituire[i], b = p.sostituti[i];
      // A pair is either wholly empty or wholly filled: 0 and 0 passes, 5 and 0 is refused. The
      // upper bound applies before Sostituisci narrows the replacement to a byte.
      if ((a > 0) != (b > 0) || a < 0 || b < 0 || a > n || b > n) {
        Avvisa(s, "Segno Mancante o Uguale",
               {"Controllare la sostituzione dei segni.", "inserire nella casella accanto il segno",
                "che si vuole cambiare"});
        return out;
      }
    }
  }
  // The result must not leave the systems folder nor replace a system being read.
  const bool solo = SoloPrimoSistema(r.op);
  if (r.risultato.empty() || r.risultato.find_first_of("/\\:") != std::string::npos ||
      r.primo.find_first_of("/\\:") != std::string::npos ||
      r.secondo.find_first_of("/\\:") != std::string::npos) {
    AvvisoManomesso(s);
    return out;
  }
  // A short first system is no failure where the operation only walks it once.
  const bool primoCompleto =
      !(r.op == OperazioneColonne::Or || r.op == OperazioneColonne::And ||
        r.op == OperazioneColonne::Sottrazione || r.op == OperazioneColonne::EliminaUguali);
  std::vector<Colonna6> primo, secondo;
  Lettura l1 = LeggiSistemaColonne(s, r.primo, primoCompleto, primo, av);
  Lettura l2 = Lettura::Letto;
  if (l1 == Lettura::Letto && !s.esecuzione.CalcoloAnnullato && !solo)
    l2 = LeggiSistemaColonne(s, r.secondo, true, secondo, av);
  // Must come before the read results are judged, because a stopped read also gives Letto.
  if (s.esecuzione.CalcoloAnnullato) {
    out.esito = EsitoOperazione::Fermata;
    return out;
  }
  if (l1 == Lettura::Vuoto || l2 == Lettura::Vuoto) {
    Avvisa(s, "Un sistema non e stato elaborato:",
           {"Uno dei due sistemi non contiene", "nessuna colonna, operazione annullata."});
    return out;
  }
  if (l1 != Lettura::Letto || l2 != Lettura::Letto) {
    AvvisoManomesso(s);
    return out;
  }
  const std::int64_t totale = static_cast<std::int64_t>(primo.size() + secondo.size());
  auto risultato = CalcolaOperazione(r.op, primo, secondo, p, out.conta, [&](std::int64_t fatte) {
    av.Progresso(fatte, totale);
    av.Cedi();
    return !s.esecuzione.CalcoloAnnullato;
  });
  if (!risultato) {
    out.esito = EsitoOperazione::Fermata;
    return out;
  }
  // Set before the settings text is built, since its header takes the count from here.
  out.colonne = static_cast<std::int64_t>(risultato->size());
  // Columns first, then the settings; a failure of the second puts the old columns file back.
  const fs::path cna = s.dati.Percorso("kvz/" + r.risultato + ".cna");
  // Must be created before the write that replaces the columns file, or there would be no old
  // version to put back.
  VersionePrecedente prima(cna);
  std::string errore;
  if (!ScriviFileColonne(s.dati.Strato(), cna, *risultato, &errore) ||
      !ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso("kvz/" + r.risultato + ".sse"),
                        Cp1252DaUtf8(TestoImpostazioniRisultato(s, r, out.colonne)), &errore)) {
    prima.Rimetti();
    AvvisoManomesso(s);
    return out;
  }
  // Refused substitutions are only reported: the files are already written and the outcome is
  // still Fatta.
  if (out.conta.nonModificate > 0) {
    Avviso a;
    a.titolo = "Avviso:";
    a.righe = {"non e stato possibile Modificare",
               "il numero in = [ " + std::to_string(out.conta.nonModificate) + "]  Colonne",
               "Per il semplice motivo che il numero ",
               "che si vuole inserire e presente nella colonna."};
    MostraAvviso(s, a);
  }
  out.esito = EsitoOperazione::Fatta;
  return out;
}

}  // namespace zef
