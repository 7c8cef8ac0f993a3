/*
 * Turns the scheme into a column system line by line: each stretch of six or more cells is loaded
 * into StatoNumeri as a small forecast, developed, and appended to the column matrix while the
 * index text grows beside it. EseguiSviluppoSchema wraps the run and its end step and discards the
 * result on an exception. The steps talk through shared state: ColonneInMemoria is the append
 * position, and CalcoloAnnullato is 0 while running, 1 when stopped and 5 when completed. Since
 * the run overwrites StatoNumeri, the forecast saved at its start has to reach the end step.
 */
#include "core/cruciverba/SviluppoSchema.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/SviluppoS.h"
#include "core/shell/NomeSistema.h"
#include "core/state/CostoSistema.h"
#include "core/state/FineSviluppo.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

std::size_t I(int v) { return static_cast<std::size_t>(v); }

// Packs the six bytes into the low 48 bits, first number highest, so 1 2 3 4 5 6 becomes
// 0x010203040506. The key depends on order: two columns match only if their numbers are stored in
// the same sequence.
std::uint64_t Chiave(const std::uint8_t* c) {
  std::uint64_t k = 0;
  for (int i = 0; i < 6; ++i) k = k << 8 | c[i];
  return k;
}

// Multiplying before dividing keeps each step exact, because after step i the value is itself a
// binomial. For n = 7 and k = 6 it goes 2, 3, 4, 5, 6, 7.
std::int64_t Binomiale(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// Appends columns for one run and remembers those of finished line systems, so that equal ones can
// be dropped. It holds references only, so the state, observer and outcome must outlive it.
class Run {
 public:
  Run(Stato& s, OsservatoreSviluppoSchema& oss, SviluppoSchemaEsito& e) : s_(s), oss_(oss), e_(e) {}

  // The flag can be raised from outside during a yield, so it is read afresh at each call.
  bool Fermo() const { return s_.esecuzione.CalcoloAnnullato == 1; }

  // Stores a column unless an earlier line system holds it; false when the matrix is full.
  bool Memorizza(const std::uint8_t* col) {
    // The set holds closed systems only, so a column is never compared with others of its own
    // system. A dropped column still answers true: false is kept for a full matrix.
    if (s_.cruciverba.EliminazioneUguali == 1 && precedenti_.count(Chiave(col))) {
      ++e_.uguali;
      return true;
    }
    DepositoColonne& d = s_.colonne;
    if (!d.Spazio()) return false;
    // Rows are numbered from 1, so the count after the increment is also the row to fill. Space is
    // checked first, which leaves the count unchanged when the matrix is full.
    std::uint8_t* r = d.Riga(++d.ColonneInMemoria);
    for (int i = 0; i < 6; ++i) r[i] = col[i];
    return true;
  }

  // The columns of the line system just developed join those an equal column is looked for in.
  void ChiudiSistema(std::int32_t primaRiga) {
    // The argument is the column count before the system began, so its own rows start one later.
    // With elimination off the set is never consulted and stays empty.
    if (s_.cruciverba.EliminazioneUguali != 1) return;
    for (std::int32_t q = primaRiga + 1; q <= s_.colonne.ColonneInMemoria; ++q)
      precedenti_.insert(Chiave(s_.colonne.Riga(q)));
  }

  // Every combination of the numbers in play that holds all the fixed ones. False on a stop or a
  // full matrix.
  bool Integrale(int fisse) {
    // Collected in ascending order, which makes every generated column ascending too.
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
      if (s_.pronostico.StatoNumeri[I(x)] != 0) numeri.push_back(x);
    const int N = static_cast<int>(numeri.size());
    if (N < 6) return false;
    // Progress is measured against all combinations, including those rejected for lacking a fixed
    // number.
    const std::int64_t totale = Binomiale(N, 6);
    std::int64_t esaminate = 0;
    std::uint8_t col[6];
    oss_.Cedi();
    // Each bound leaves room for the positions after it: with N = 7, a stops at 1 and the loops
    // visit 7 combinations.
    for (int a = 0; a < N - 5; ++a)
      for (int b = a + 1; b < N - 4; ++b) {
        for (int c = b + 1; c < N - 3; ++c)
          for (int d = c + 1; d < N - 2; ++d)
            for (int e = d + 1; e < N - 1; ++e)
              for (int f = e + 1; f < N; ++f) {
                ++esaminate;
                const int pos[6] = {a, b, c, d, e, f};
                int contate = 0;
                for (int i = 0; i < 6; ++i) {
                  col[i] = static_cast<std::uint8_t>(numeri[I(pos[i])]);
                  contate += s_.pronostico.StatoNumeri[col[i]] == 2 ? 1 : 0;
                }
                // Only combinations with every fixed number pass: 8 numbers with 2 fixed give 28
                // examined and 15 kept. With more than 6 fixed none can match, and the result is
                // true with no column added.
                if (contate != fisse) continue;
                if (!Memorizza(col)) return false;
              }
        // Reported once per pair (a, b), so a stop takes effect only when the four inner loops
        // have finished.
        oss_.Progresso(esaminate, totale);
        oss_.Cedi();
        if (Fermo()) return false;
      }
    return true;
  }

 private:
  Stato& s_;
  OsservatoreSviluppoSchema& oss_;
  SviluppoSchemaEsito& e_;
  std::unordered_set<std::uint64_t> precedenti_;
};

void AvvisoRidottoMancante(Stato& s) {
  // Without a notice receiver nothing is shown; the caller marks the run as stopped by itself.
  if (!s.avvisi) return;
  s.avvisi->Messaggio("Ridotti Mancanti:",
                      "Mancano dei Ridotti:" + s.sistemi.SorgenteColonne +
                          "\nNell'aggiornamento non sono inseriti i ridotti\n"
                          "si consiglia di scaricare l'intero programma.\n"
                          "e reinstallare il programma.",
                      64);
}

// Picks the guarantee of one line system: 0 asks for every combination, 1 to 6 for a built-in
// table. Depending on the mode, the code is shared by the whole scheme, chosen by line type, or
// chosen by the size group of the system.
int CodiceLinea(const StatoCruciverba& c, int tipo, int n, int h) {
  switch (c.ModoImpostazioneCruciverba) {
    case 1:
      return c.CodiciGaranziaCruciverba[5];
    case 2:
      return c.CodiciGaranziaCruciverba[I(tipo)];
    case 3: {
      const int l = n + h;
      // Sizes outside 6..25 or more than 3 fixed numbers have no group and fall back to full
      // development. For example, n = 9 and h = 2 look up a group for 11, while n = 9 and h = 4
      // return 0.
      if (l < 6 || l > 25 || h > 3) return 0;
      return c.GaranzieSistemiCruciverba[I(GruppoCruciverba(l, h))];
    }
    default:
      return 0;
  }
}

}  // namespace

SviluppoSchemaEsito SviluppaSchemaCruciverba(Stato& s, OsservatoreSviluppoSchema& oss) {
  SviluppoSchemaEsito e;
  StatoCruciverba& c = s.cruciverba;
  // Taken before the capacity check, so the end step has a forecast to restore even when the run
  // is refused.
  e.pronosticoSalvato = s.pronostico.StatoNumeri;
  // The total is counted afresh: the shared value the window leaves may have been reused since.
  const std::int64_t totale = ContaColonneSchema(c).totale;
  if (totale > s.colonne.CapacitaColonne) {
    AvvisoMatricePiena(s, totale);
    s.esecuzione.CalcoloAnnullato = 1;
    return e;
  }
  e.avviato = true;
  // The run holds the lock already, so the guarded discard would refuse.
  if (s.esecuzione.SistemaSviluppato) AzzeraSistemaPerLavoro(s);
  // A matrix that is already large enough is reused. At least one row is requested, so a scheme
  // without columns still gets an allocation.
  if (!s.colonne.Allocata() || s.colonne.RigheAllocate() < totale)
    s.colonne.DimensionaPerSviluppo(std::max<std::int64_t>(totale, 1));
  s.colonne.ColonneInMemoria = 0;
  s.esecuzione.CalcoloAnnullato = 0;
  s.esecuzione.ColonneNonSalvate = true;
  s.esecuzione.SistemaSviluppato = true;

  Run run(s, oss, e);
  std::string indice;
  int passiScritti = 0;
  // Writes the markers of all sections up to the given one, including those that had no line: with
  // 1 written, a line of section 4 adds markers 2, 3 and 4.
  auto marcatori = [&](int finoA) {
    for (; passiScritti < finoA; ++passiScritti)
      indice += RigaMarcatoreIndice(passiScritti + 1) + "\r\n";
  };
  std::int64_t colonneScritte = 0;
  std::string tipoSistema(45, ' ');
  bool fine = false;
  PercorriLinee(c, [&](const LineaSchema& l) {
    // The callback has no way to end the walk, so after a stop the remaining lines are passed over
    // here.
    if (fine) return;
    marcatori(l.passo);
    std::string testoLinea;
    for (const TrattoLinea& t : TrattiLinea(c, l)) {
      // A shorter stretch cannot fill a column of six; it leaves no trace in the index text
      // either.
      if (t.lunghezza < 6) continue;
      s.pronostico.StatoNumeri = {};
      for (int i = t.inizio; i < t.inizio + t.lunghezza; ++i) {
        const CellaSchema& x = l.celle[I(i)];
        const int v = c.CelleCruciverba[I(x.riga)][I(x.colonna)];
        // The state is kept per number, so a number repeated in the stretch takes the state of its
        // last cell.
        s.pronostico.StatoNumeri[I(NumeroCella(v))] = CellaFissa(v) ? 2 : 1;
      }
      int n = 0, h = 0;
      for (int x = 1; x <= 90; ++x) {
        if (s.pronostico.StatoNumeri[I(x)] == 1) {
          ++n;
          e.numeriSchema[I(x)] = 1;
        } else if (s.pronostico.StatoNumeri[I(x)] == 2) {
          ++h;
        }
      }
      // This counts distinct numbers, not cells: seven cells with one number twice give 6 and
      // still form a system.
      if (n + h >= 6) {
        ++e.sistemi;
        const int codice = CodiceLinea(c, l.tipo, n, h);
        const std::int32_t primaRiga = s.colonne.ColonneInMemoria;
        bool ok = true;
        if (codice == 0) {
          tipoSistema = DescrizioneSistemaLinea(0);
          ok = run.Integrale(h);
          // With six numbers guaranteed above, a false result without a stop can only mean a full
          // matrix.
          if (!ok && !run.Fermo()) {
            AvvisoMatricePiena(s, totale);
            s.esecuzione.CalcoloAnnullato = 1;
          }
        } else if (codice >= 1 && codice <= 6) {
          tipoSistema = DescrizioneSistemaLinea(codice);
          s.comandi.FisseRidotto = h;
          std::vector<Colonna6> colonne;
          // A table that is not found and one that comes back empty are treated alike: the run is
          // marked as cut short and stopped.
          if (!CercaColonneRidotto(s, CodiceRidottoLinea(codice, n, h), colonne) ||
              colonne.empty()) {
            AvvisoRidottoMancante(s);
            e.interrotto = true;
            s.esecuzione.CalcoloAnnullato = 1;
            ok = false;
          }
          for (const Colonna6& col : colonne) {
            if (!ok) break;
            if (!run.Memorizza(col.data())) {
              AvvisoMatricePiena(s, totale);
              s.esecuzione.CalcoloAnnullato = 1;
              ok = false;
            }
          }
          oss.Cedi();
        }
        // Must follow the last column of the system; joining the set earlier would make its
        // columns compete with each other.
        run.ChiudiSistema(primaRiga);
        oss.Conteggi(e.sistemi, s.colonne.ColonneInMemoria, e.uguali);
      }
      testoLinea += TestoTrattoIndice(tipoSistema, t.lunghezza - t.fisse, t.fisse);
      if (run.Fermo()) break;
    }
    // A line gets an entry only if it added columns, so one whose columns were all dropped as
    // equal is left out. The entry receives the row after the line's last: with 28 columns in
    // memory, 29.
    if (s.colonne.ColonneInMemoria != colonneScritte) {
      indice +=
          RigaVoceIndice(l.numero, s.colonne.ColonneInMemoria + 1) + "\r\n" + testoLinea + "\r\n";
      colonneScritte = s.colonne.ColonneInMemoria;
    }
    if (run.Fermo()) fine = true;
  });
  if (!fine) {
    // Sections after the last visited line still need their markers, up to 8 with the secondary
    // diagonals on and up to 5 otherwise.
    marcatori(c.DiagonaleSecondaria == 1 ? 8 : 5);
    e.completato = true;
  }
  int numero = 0;
  // Reached after a stop as well, so the columns kept have their index entries.
  if (!ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(kFileIndiceCruciverba), indice, nullptr,
                        &numero)) {
    // Columns whose lines cannot be told are no scheme's system: the run ends as stopped, and the
    // old index stays whole.
    AvvisoErroreScrittura(s, NumeroErroreFile(numero));
    s.esecuzione.CalcoloAnnullato = 1;
    e.completato = false;
    return e;
  }
  // Only an untouched 0 becomes 5, so a stop is never turned into a completion.
  if (s.esecuzione.CalcoloAnnullato == 0) s.esecuzione.CalcoloAnnullato = 5;
  return e;
}

bool StatoNumeriDaSchema(Stato& s) {
  const StatoCruciverba& c = s.cruciverba;
  s.pronostico.StatoNumeri = {};
  // The lambda lets an empty cell leave both loops at once while the notification below still
  // runs.
  const bool pieno = [&] {
    for (int k = 0; k < c.ColonneCruciverba; ++k)
      for (int r = 0; r < c.RigheCruciverba; ++r) {
        const int v = c.CelleCruciverba[I(r)][I(k)];
        if (v == 0) return false;
        // Cells that hold no number, or one beyond the game's range, are passed over without
        // making the grid incomplete.
        if (CellaNumero(v) && NumeroCella(v) <= s.gioco.NumeriGioco)
          s.pronostico.StatoNumeri[I(NumeroCella(v))] = 1;
      }
    return true;
  }();
  // The forecast changed even where an empty cell stopped the scan.
  s.notifiche.Segnala(CambioPronostico);
  return pieno;
}

SviluppoSchemaEsito EseguiSviluppoSchema(Stato& s, OsservatoreSviluppoSchema& oss,
                                         const std::string& finestra) {
  // A separate copy is needed because the catch block cannot rely on the outcome: an exception in
  // the run leaves it unassigned.
  const auto pronostico = s.pronostico.StatoNumeri;
  SviluppoSchemaEsito e;
  try {
    // The end of the run (forecast, counts, title, save) is told once, with the run's own end.
    std::optional<Raccolta> fineInsieme;
    // Declared after fineInsieme and therefore destroyed before it, so the notices of this
    // object's end are still being collected.
    const FineSviluppo fine(s);
    s.esecuzione.SviluppoInCorso = 1;
    s.esecuzione.CalcoloAnnullato = 0;
    e = SviluppaSchemaCruciverba(s, oss);
    // Collection starts only now, so notices raised during the run are not held back.
    fineInsieme.emplace(s.notifiche);
    AvanzamentoMuto av;
    ConcludiSviluppoSchema(s, e, av);
  } catch (const std::exception& x) {
    // The run's end marked it stopped and unlocked the commands: what it left goes, as after
    // "Annulla Sviluppo:", and the user is told why.
    e = SviluppoSchemaEsito{};
    e.interrotto = true;
    ScartaSviluppoSchema(s, pronostico);
    AvvisoErroreImprevisto(s, finestra, x.what());
  }
  s.cruciverba.ColonneUgualiEliminate = static_cast<std::int32_t>(e.uguali);
  return e;
}

void AttivaSviluppoSchema(Stato& s) {
  s.colonne.ColonneInMemoria = 0;
  s.notifiche.Segnala(CambioColonne);
}

void ConcludiSviluppoSchema(Stato& s, const SviluppoSchemaEsito& e, Avanzamento& av) {
  s.esecuzione.SviluppoInCorso = 0;
  DepositoColonne& d = s.colonne;
  // Tested before the stop, so with the request flag set even a stopped run keeps the columns it
  // has.
  if (s.cruciverba.CodiciGaranziaCruciverba[6] != 0) {
    s.pronostico.StatoNumeri = e.pronosticoSalvato;
    d.ColonneTotali = d.ColonneRidotte = d.ColonneCondizionate = d.ColonneInMemoria;
    s.esecuzione.ColonneCaricate = true;
    s.cruciverba.CruciverbaModificato = 0;
    return;
  }
  if (s.esecuzione.CalcoloAnnullato == 1) {
    ScartaSviluppoSchema(s, e.pronosticoSalvato);
    return;
  }
  // The scheme's numbers, gathered line by line during the run, replace the working forecast of
  // the last stretch.
  for (int i = 1; i <= 90; ++i) s.pronostico.StatoNumeri[I(i)] = e.numeriSchema[I(i)];
  s.sviluppo.TipoSviluppo = 0;
  s.sviluppo.CodiceGaranzia = 6;
  s.sviluppo.DifferenzaColonne = 1;
  MostraPronostico(s);
  const std::int64_t colonne = d.ColonneInMemoria;
  // No reduction or condition follows, so the three counts are the same.
  d.ColonneTotali = d.ColonneRidotte = d.ColonneCondizionate = colonne;
  s.schermo.Labba[3] = TestoNumeroSenzaCoda(colonne);
  s.schermo.Labba[4] = TestoNumeroSenzaCoda(colonne);
  s.schermo.PannelloStato[4] = "Colonne finali = " + TestoNumeroSenzaCoda(colonne);
  s.schermo.Labba[7] = "6";
  s.schermo.Labba[10] = "6";
  s.calcolo.DescrizioneSistema = "Sistema Cruciverba";
  s.esecuzione.ColonneCaricate = true;
  s.esecuzione.NomeSistema = s.cruciverba.NomeSchema;
  CapitoloNome(s);
  s.esecuzione.ModificheNonSalvate = 1;
  if (s.opzioni.SalvaColonne != 0) {
    // The recalculation state is set up before the save and taken back below if the save fails.
    s.sviluppo.ModoRielaborazione = 1;
    s.comandi.TitoloFrame1 = "Nel Ricalcolo non e possibile modificare il pronostico:";
    s.comandi.LabRicalcoloVisibile = true;
    s.comandi.GrigliaAbilitata = false;
    s.comandi.SelezioneAbilitata = false;
    s.sistemi.ColonneDaRielaborare = colonne;
    if (!SalvaSistema(s, av)) {
      // The recalculation reads the columns back from the saved files: without them (or with an
      // older system's) it has nothing right to work on, so the board stays a plain forecast. The
      // save gave its notice; the columns stay in memory.
      s.sviluppo.ModoRielaborazione = 0;
      s.comandi.TitoloFrame1 = "Pronostico:";
      s.comandi.LabRicalcoloVisibile = false;
      s.comandi.GrigliaAbilitata = true;
      s.comandi.SelezioneAbilitata = true;
      s.sistemi.ColonneDaRielaborare = 0;
    }
  } else {
    Avviso a;
    a.codice = 113;
    a.titolo = "Ricalcolo non possibile:";
    a.righe = {std::string("Per poter procedere al Ricalcolo, si devono salvare le colonne"),
               std::string("che genera il Cruciverba. Per salvare le colonne:"),
               std::string("Selezionare la casella: ''Salva le colonne insieme al sistema'':"),
               std::string("Che si trova nella finestra: ''Imposta Sistema''")};
    MostraAvviso(s, a);
    // The columns stay in memory, where the counts say they are: an emptied matrix under counts
    // that promise columns would give a later save a header of columns its file does not hold.
  }
  CalcolaCostoSistema(s, colonne > 0 ? colonne : d.ColonneCondizionate);
  // Copied only after the cost has been computed, otherwise the previous system's cost would be
  // shown.
  s.schermo.Labba[2] = s.esecuzione.CostoSistema;
}

void ScartaSviluppoSchema(Stato& s, const std::array<std::uint8_t, 91>& pronostico) {
  // The reset's notice waits for the counts and the cost written after it.
  Raccolta raccolta(s.notifiche);
  s.pronostico.StatoNumeri = pronostico;
  s.esecuzione.ModificheNonSalvate = 1;
  AzzeraSistema(s);
  MostraPronostico(s);
  // Written after the reset, so that the screen ends at zero whatever the calls above put there.
  s.schermo.Labba[3] = "0";
  s.schermo.Labba[2] = "0";
  s.schermo.PannelloStato[4] = "Colonne finali = 0";
}

void ChiudiSviluppoSchema(Stato& s) {
  s.esecuzione.ColonneCaricate = false;
  s.cruciverba.CruciverbaModificato = 1;
  s.sviluppo.ModoRielaborazione = 0;
  s.comandi.LabRicalcoloVisibile = false;
  s.comandi.GrigliaAbilitata = true;
  s.comandi.SelezioneAbilitata = true;
  s.comandi.TitoloFrame1 = "Pronostico:";
  // Left set, the flag would make the next end step keep its columns for the scheme and skip the
  // normal handling.
  s.cruciverba.CodiciGaranziaCruciverba[6] = 0;
}

}  // namespace zef
