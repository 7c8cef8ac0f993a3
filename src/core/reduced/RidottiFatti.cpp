/*
 * Finds the rows of a reduced system by its code and marks their positions in the matrix
 * ColonneLavoro. ApriRidProgramma leads: ChiRisponde picks the dispatcher, CercaRidotto and
 * RispondiVoce fill the row buffer from a table, a single row, a file or the random generator, and
 * SegnaPosizioniRidotto copies the buffer into the matrix. The buffer RigheRidotto in Stato is
 * shared by these steps, holds its rows from index 1 and is emptied at the end. SorgenteColonne is
 * both input and output, since the lookup completes or rewrites it on the way.
 */
#include "core/reduced/RidottiFatti.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

#include "core/base/Casuale.h"
#include "core/base/ScritturaSicura.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/tables/TabelleRidotti.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

// Rows beyond the last index the buffer has are a run-time error of the lookup.
bool ScriviRiga(Stato& s, std::int64_t i, std::string riga) {
  auto& r = s.ridotti.RigheRidotto;
  if (i < 0 || i > kMaxRigheRidotto) return false;
  if (static_cast<std::size_t>(i) >= r.size()) r.resize(static_cast<std::size_t>(i) + 1);
  r[static_cast<std::size_t>(i)] = std::move(riga);
  return true;
}

const std::string& LeggiRiga(const Stato& s, std::int64_t i) {
  // The function returns a reference, so a missing row needs an empty string that outlives the
  // call.
  static const std::string vuota;
  const auto& r = s.ridotti.RigheRidotto;
  return i >= 0 && static_cast<std::size_t>(i) < r.size() ? r[static_cast<std::size_t>(i)] : vuota;
}

void SvuotaRighe(Stato& s) { s.ridotti.RigheRidotto.assign(1, std::string()); }

int ValoreCodice(std::string_view c, std::size_t da, std::size_t n) {
  // Past the end, or with a character that is neither digit nor blank, the part counts as 0.
  if (da >= c.size()) return 0;
  return ValoreCifre(c.substr(da, n)).value_or(0);
}

// One record of a line read as free-format text: blanks around it dropped, a comma ends it, a
// record may stand in double quotes.
std::vector<std::string> Records(std::string_view riga) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < riga.size()) {
    while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t')) ++i;
    if (i >= riga.size()) break;
    std::string rec;
    if (riga[i] == '"') {
      const auto chiusa = riga.find('"', i + 1);
      rec = std::string(riga.substr(
          i + 1, chiusa == std::string_view::npos ? std::string_view::npos : chiusa - i - 1));
      // Text between the closing quote and the next comma is dropped; an unclosed quote takes the
      // rest of the line.
      i = chiusa == std::string_view::npos ? riga.size() : chiusa + 1;
      const auto virgola = riga.find(',', i);
      i = virgola == std::string_view::npos ? riga.size() : virgola + 1;
    } else {
      // Two commas in a row give an empty record, which RigaValida later refuses; a comma ending
      // the line adds none.
      const auto virgola = riga.find(',', i);
      const std::size_t fine = virgola == std::string_view::npos ? riga.size() : virgola;
      std::string_view t = riga.substr(i, fine - i);
      while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
      rec = std::string(t);
      i = virgola == std::string_view::npos ? riga.size() : virgola + 1;
    }
    out.push_back(std::move(rec));
  }
  return out;
}

// A row of the file holds exactly k distinct positions from 1 to n in 2-character fields.
bool RigaValida(std::string_view riga, int k, int n) {
  // Rounding up accepts a last field cut to one character: with k = 6 both 12 and 11 characters
  // pass, since Records drops the final blank.
  if (riga.empty() || (riga.size() + 1) / 2 != static_cast<std::size_t>(k)) return false;
  std::array<bool, 91> visto{};
  for (std::size_t j = 0; j < riga.size(); j += 2) {
    const auto campo = CampoRiga(riga, j);
    if (campo.find_first_not_of(' ') == std::string_view::npos) return false;
    const auto v = ValoreCifre(campo);
    if (!v || *v < 1 || *v > n || visto[static_cast<std::size_t>(*v)]) return false;
    visto[static_cast<std::size_t>(*v)] = true;
  }
  return true;
}

// The code the lookup asks for.
std::string CodiceDomanda(std::string_view sorgente) {
  std::string c(sorgente.substr(0, 13));
  // A 10-character code such as R6N07F0G36 gets a variant here; one of 11 or 12 characters is left
  // as it is.
  if (c.size() < 11) c += "V01";
  return c;
}

// The order decides who answers: ChiRisponde stops at the first dispatcher that knows the code.
constexpr Dispatcher kOrdineDispatcher[] = {Dispatcher::SeiSei2, Dispatcher::SeiSei,
                                            Dispatcher::Cinque,  Dispatcher::Quattro,
                                            Dispatcher::Tre,     Dispatcher::Due};

}  // namespace

void CaricaRidottoDaFile(Stato& s, std::int32_t& conteggio) {
  // Zero from the start, so that every early return reports no rows; the real count is set only
  // after the whole file has passed.
  conteggio = 0;
  std::string& sorg = s.sistemi.SorgenteColonne;
  if (sorg.size() < 13) sorg += "V01";
  if (sorg.size() > 13) sorg.resize(13);
  if (sorg.size() < 13 || sorg[1] < '0' || sorg[1] > '9') return;
  int k = sorg[1] - '0';
  int g = ValoreCodice(sorg, 8, 1), h = ValoreCodice(sorg, 9, 1);
  // The file holds the base table, without fixed numbers: R6N07F1G65V01 is read from
  // R5N07F0G54V01.cna.
  if (sorg[6] >= '1' && sorg[6] <= '4') {
    const int f = sorg[6] - '0';
    k -= f;
    g -= f;
    h -= f;
  }
  std::string nome = sorg.substr(0, 1) + std::to_string(k) + sorg.substr(2, 4) + "0G" +
                     std::to_string(g) + std::to_string(h) + sorg.substr(10, 3);
  if (nome.size() > 13) nome.resize(13);
  if (!NomeSicuro(nome) || k < 1) return;
  // Positions of a row stand for the non-fixed numbers played.
  const int nn = ValoreCodice(sorg, 3, 2);
  // A number outside 1 to 90 falls back to 90, the highest index RigaValida can record as seen.
  const int massimo = nn >= 1 && nn <= 90 ? nn : 90;

  const auto file = s.dati.Percorso("ridotti/" + nome + ".cna");
  // Only a missing file is no answer; one that is there and cannot be read says so.
  std::error_code ec;
  const auto stato = std::filesystem::status(file, ec);
  // Tested before ec, because status may report a missing file through ec as well.
  if (stato.type() == std::filesystem::file_type::not_found) return;
  if (ec) return AvvisoErroreScrittura(s, NumeroErroreFile(ec.value()));
  // Far more than the longest rows of the largest table take: past it the file is damaged, and
  // a file without line ends is not read whole into memory.
  const std::uintmax_t limite = static_cast<std::uintmax_t>(kMaxRigheRidotto) * 64u;
  const auto dimensione = std::filesystem::file_size(file, ec);
  if (ec || dimensione > limite) {
    AvvisoManomesso(s);
    return;
  }
  int numero = 0;
  const auto testo = LeggiFileIntero(file, limite, s.dati.Strato(), &numero);
  if (!testo) {
    if (numero)
      MostraAvviso(s, AvvisoFileNonLetto("ridotti/" + nome + ".cna", numero));
    else
      AvvisoManomesso(s);
    return;
  }
  // Rows wait here until the file is read through, so a damaged one leaves the shared buffer
  // untouched.
  std::vector<std::string> righe;
  bool danneggiato = false;
  for (std::size_t pos = 0; !danneggiato && pos < testo->size();) {
    const std::size_t a_capo = std::min(testo->find('\n', pos), testo->size());
    const std::string_view linea(testo->data() + pos, a_capo - pos);
    pos = a_capo + 1;
    // CR LF, LF or lone CR line ends.
    std::size_t da = 0;
    // A CR LF line gives the text before the CR and an empty part after it, from which Records
    // makes no row.
    while (da <= linea.size()) {
      const auto cr = linea.find('\r', da);
      const std::string_view parte =
          linea.substr(da, cr == std::string_view::npos ? std::string_view::npos : cr - da);
      if (parte.size() > 4096) {
        danneggiato = true;
        break;
      }
      for (std::string& rec : Records(parte)) {
        // The count stays 0 and no notice is shown.
        if (righe.size() >= static_cast<std::size_t>(kMaxRigheRidotto)) return;  // a 200,001st row
        if (!RigaValida(rec, k, massimo)) {
          danneggiato = true;
          break;
        }
        righe.push_back(std::move(rec));
      }
      if (danneggiato || cr == std::string_view::npos) break;
      da = cr + 1;
    }
  }
  if (danneggiato) {
    AvvisoManomesso(s);
    return;
  }
  for (std::size_t i = 0; i < righe.size(); ++i)
    ScriviRiga(s, static_cast<std::int64_t>(i) + 1, std::move(righe[i]));
  conteggio = static_cast<std::int32_t>(righe.size());
}

void GeneraRidottoCasuale(Stato& s, std::int32_t& conteggio, int N, int F) {
  const int k = 6 - std::clamp(F, 0, 4);
  // N >= k also ensures that the last row can be filled with k different positions; with fewer,
  // the draws that fill it would never end.
  if (N < k || N > 90) return;
  // A fixed seed: equal inputs give equal rows on every machine.
  Casuale caso(0xFFFFFFFFFFFFFFFFull);
  auto estrai = [&] { return static_cast<int>(caso.Uniforme() * N) + 1; };
  std::array<bool, 91> libero{};
  for (int p = 1; p <= N; ++p) libero[static_cast<std::size_t>(p)] = true;
  int liberi = N;
  // Rounded up: N = 20 and F = 0 give (20 + 5) / 6 = 4 rows, the last with 2 positions drawn for
  // the first time and 4 repeated from other rows.
  std::vector<std::array<int, 6>> righe(static_cast<std::size_t>((N + k - 1) / k),
                                        std::array<int, 6>{});
  std::size_t inizio = 0;
  while (liberi > 0) {
    for (std::size_t r = inizio; r < righe.size() && liberi > 0; ++r)
      for (int j = 0; j < k && liberi > 0; ++j) {
        int p;
        do p = estrai();
        while (!libero[static_cast<std::size_t>(p)]);
        libero[static_cast<std::size_t>(p)] = false;
        --liberi;
        righe[r][static_cast<std::size_t>(j)] = p;
      }
    if (liberi > 0) {
      inizio = righe.size();
      righe.push_back({});
    }
  }
  // The last row is filled up with positions drawn again.
  auto& ultima = righe.back();
  for (int j = 0; j < k; ++j) {
    if (ultima[static_cast<std::size_t>(j)] != 0) continue;
    int p;
    do p = estrai();
    while (std::find(ultima.begin(), ultima.begin() + k, p) != ultima.begin() + k);
    ultima[static_cast<std::size_t>(j)] = p;
  }
  for (std::size_t r = 0; r < righe.size(); ++r) {
    // Only the first k cells are sorted; the others hold 0 and would move to the front.
    std::sort(righe[r].begin(), righe[r].begin() + k);
    std::string t;
    for (int j = 0; j < k; ++j) t += CampoPosizione(righe[r][static_cast<std::size_t>(j)]);
    ScriviRiga(s, static_cast<std::int64_t>(r) + 1, std::move(t));
  }
  conteggio = static_cast<std::int32_t>(righe.size());
}

EsitoRicerca CercaRidotto(Stato& s, Dispatcher d, std::string& codice, std::int32_t& conteggio) {
  if (d == Dispatcher::SeiSei) {
    // This dispatcher takes its code from SorgenteColonne: that is how the retry reaches it.
    SvuotaRighe(s);
    std::string& sorg = s.sistemi.SorgenteColonne;
    if (sorg.size() < 11) sorg += "V01";
    // Overwrites the caller's codice, so for this dispatcher the argument has no influence on the
    // search.
    codice = sorg.substr(0, 13);
  }
  const VoceCatalogo* v = TrovaVoce(d, codice);
  if (!v) return EsitoRicerca::NonTrovato;
  return RispondiVoce(s, d, *v, codice, conteggio);
}

EsitoRicerca RispondiVoce(Stato& s, Dispatcher d, const VoceCatalogo& v, std::string& codice,
                          std::int32_t& conteggio) {
  // Only the second dispatcher reaches the random partition, with the code's numbers.
  const int N = d == Dispatcher::SeiSei ? ValoreCodice(codice, 3, 2) : 0;
  const int F = d == Dispatcher::SeiSei ? ValoreCodice(codice, 6, 1) : 0;
  switch (v.bersaglio) {
    case Bersaglio::Tabella: {
      const auto* righe = RigheTabellaRidotto(v.tabella);
      if (!righe || righe->empty()) return EsitoRicerca::Errore;
      for (std::size_t i = 0; i < righe->size(); ++i)
        ScriviRiga(s, static_cast<std::int64_t>(i) + 1, (*righe)[i]);
      conteggio = static_cast<std::int32_t>(righe->size());
      break;
    }
    case Bersaglio::RigaUnica:
      ScriviRiga(s, 1, RigaUnica(d));
      conteggio = 1;
      break;
    case Bersaglio::File:
      // A missing or damaged file leaves the count at 0 and still ends as Trovato.
      CaricaRidottoDaFile(s, conteggio);
      break;
    case Bersaglio::Generatore:
      // GeneraRidottoCasuale returns without touching conteggio on such values, so they are caught
      // here; otherwise an old count would pass as found.
      if (N < 6 - std::clamp(F, 0, 4) || N > 90) return EsitoRicerca::Errore;
      GeneraRidottoCasuale(s, conteggio, N, F);
      break;
    case Bersaglio::Nessuno:
      // The count stays as the caller passed it, and the result is still Trovato.
      break;
  }
  codice = "OK";
  return EsitoRicerca::Trovato;
}

bool SegnaPosizioniRidotto(Stato& s, std::int32_t conteggio, std::int64_t righeInPiu) {
  MatricePosizioni& m = s.ridotti.ColonneLavoro;
  const std::int64_t extra = std::max<std::int64_t>(0, righeInPiu);
  m.Ridimensiona(std::max<std::int64_t>(0, conteggio) + 20'500 + extra);
  for (std::int64_t i = 1; i <= conteggio; ++i) {
    if (i > kMaxRigheRidotto || !m.Esiste(i)) return false;
    const std::string& riga = LeggiRiga(s, i);
    for (std::size_t j = 0; j < riga.size(); j += 2) {
      // The row "1 3 5 " sets cells 1, 3 and 5 of matrix row i to 1, the form
      // ConvertiRidottoInColonne reads back.
      const auto v = ValoreCifre(CampoRiga(riga, j));
      if (!v || *v < 1 || *v > MatricePosizioni::kPosizioni) return false;
      m.Imposta(i, *v, 1);
    }
  }
  return true;
}

std::optional<RispostaRidotto> ChiRisponde(std::string_view codice) {
  const std::string c = CodiceDomanda(codice);
  for (Dispatcher d : kOrdineDispatcher)
    if (const VoceCatalogo* v = TrovaVoce(d, c)) return RispostaRidotto{d, v, false};
  // The retry with the letter R; the first dispatcher is not asked again.
  const std::string r = "R" + c.substr(1);
  for (Dispatcher d : std::span(kOrdineDispatcher).subspan(1))
    if (const VoceCatalogo* v = TrovaVoce(d, r)) return RispostaRidotto{d, v, true};
  return std::nullopt;
}

std::optional<std::int32_t> RigheRidottoIncorporato(std::string_view codice) {
  const auto chi = ChiRisponde(codice);
  if (!chi) return std::nullopt;
  switch (chi->voce->bersaglio) {
    case Bersaglio::Tabella: {
      const auto* righe = RigheTabellaRidotto(chi->voce->tabella);
      if (!righe || righe->empty()) return std::nullopt;
      return static_cast<std::int32_t>(righe->size());
    }
    case Bersaglio::RigaUnica:
      return 1;
    default:
      // Files, the generator and answers without a row give the same nullopt as an unknown code,
      // so a caller can't tell them apart.
      return std::nullopt;
  }
}

void ApriRidProgramma(Stato& s, std::int32_t& conteggio, std::int64_t righeInPiu) {
  std::string& sorg = s.sistemi.SorgenteColonne;
  SvuotaRighe(s);
  if (sorg.empty()) return;
  // Kept for fallito, because the lookup may overwrite the count before a later step fails.
  const std::int32_t iniziale = conteggio;

  const auto chi = ChiRisponde(sorg);
  // What asking the dispatchers leaves in the source: the second one appends the variant to a
  // short code, and the retry puts the letter R in front.
  if ((!chi || chi->dispatcher != Dispatcher::SeiSei2) && sorg.size() < 11) sorg += "V01";
  if (!chi || chi->conR) sorg = "R" + sorg.substr(1, 25);
  if (!chi) return SvuotaRighe(s);
  // Built after the source was rewritten, so on a retry it already carries the R.
  std::string codice = CodiceDomanda(sorg);
  const EsitoRicerca e = CercaRidotto(s, chi->dispatcher, codice, conteggio);
  // An answer that cannot be used counts as no answer: the caller's preset tells it so.
  auto fallito = [&] {
    conteggio = iniziale;
    SvuotaRighe(s);
  };
  // Trovato with a count of 0, as after a missing file, goes on: the fixed-number step is skipped
  // and no row is marked.
  if (e != EsitoRicerca::Trovato) return fallito();

  const int F = s.comandi.FisseRidotto;
  if (F != 0 && conteggio >= 1) {
    if (F < 0 || F > 5) {
      Avviso a;
      a.codice = 113;
      a.titolo = "Ridotto non compatibile:";
      a.righe = {std::string(), std::string("Ridotto non compatibile al"),
                 std::string("pronostico inserito!"), std::string()};
      MostraAvviso(s, a);
      return fallito();
    }
    if (conteggio > kMaxRigheRidotto) return fallito();
    std::string prefisso;
    // With F = 2 the row "1 3 4 5 " becomes "1 2 3 5 6 7 ": positions 1 and 2 go in front and the
    // others move up by 2.
    for (int p = 1; p <= F; ++p) prefisso += CampoPosizione(p);
    for (std::int64_t i = 1; i <= conteggio; ++i) {
      const std::string& riga = LeggiRiga(s, i);
      std::string nuova = prefisso;
      for (int j = 0; j < 6 - F; ++j) {
        const auto v = ValoreCifre(CampoRiga(riga, 2 * static_cast<std::size_t>(j)));
        if (!v) return fallito();
        nuova += CampoPosizione(*v + F);
      }
      ScriviRiga(s, i, std::move(nuova));
    }
  }
  SegnaPosizioniRidotto(s, conteggio, righeInPiu);
  SvuotaRighe(s);
}

// The name shown is SorgenteColonne as it stands, fixed numbers included, not the base file name
// worked out by CaricaRidottoDaFile.
void AvvisoManomesso(Stato& s) {
  Avviso a;
  a.codice = 114;
  a.titolo = "Ridotto manomesso:";
  a.righe = {std::string("Ridotto manomesso, o valore cambiato con un numero non valido,"),
             std::string("Comunicare alla KVZ-Sambrello il nome del ridotto,"),
             std::string("Ho provare a reinstallare il programma."),
             "Nome ridotto = " + s.sistemi.SorgenteColonne};
  MostraAvviso(s, a);
}

}  // namespace zef
