// The readers of the program's files with a fault at each step of their reads (and writes) in
// turn: a reader either gives the whole file or says it could not, keeps no half-read data, and
// leaves every file as it was, also after the save the close makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/ConfrontoArchivio.h"
#include "core/analysis/OperazioniColonne.h"
#include "core/analysis/Spoglio.h"
#include "core/analysis/UnioneSistemi.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/Archivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/Ricerca.h"
#include "core/archive/ScaricaArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/conditions/analysis/StatisticheValori.h"
#include "core/conditions/analysis/ValoriEstrazione.h"
#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"
#include "core/conditions/analysis/performance/RendimentoArchivio.h"
#include "core/conditions/analysis/valuegroups/SchedaCondizioni.h"
#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/editors/ConfrontoVincenti.h"
#include "core/conditions/editors/FileColonneFiltro.h"
#include "core/conditions/editors/ImportaColonneFiltro.h"
#include "core/conditions/editors/MisureArchivio.h"
#include "core/conditions/editors/QuadroDiProva.h"
#include "core/conditions/editors/RitardiAmbiEstrazioni.h"
#include "core/conditions/editors/StatisticheRitardiVari.h"
#include "core/conditions/editors/andor/FileQuadroAndOr.h"
#include "core/conditions/editors/picchetto/RighePicchetto.h"
#include "core/conditions/editors/picchetto/TabellePicchetto.h"
#include "core/cruciverba/FileSchema.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/RiempimentoSchema.h"
#include "core/development/RidottiAutomatici.h"
#include "core/printing/DecoroCedolina.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/retailer/Montepremi.h"
#include "core/retailer/Partecipanti.h"
#include "core/retailer/Piramide.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/retailer/bank/PronosticoBanco.h"
#include "core/retailer/bank/SpoglioBanco.h"
#include "core/shell/Avvio.h"
#include "core/shell/Midi.h"
#include "core/shell/Opzioni.h"
#include "core/shell/ProcedureComuni.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ColonneDaRielaborare.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "core/systems/ColonneTesto.h"
#include "core/systems/FileColonne.h"

namespace zef {
namespace {

namespace fs = std::filesystem;

// Holds whatever the readers fill, so the rows of the table need no state of their own. The tests
// build a new one for each trial, so nothing a fault leaves behind, in memory or in the data
// folder, reaches the next trial.
struct Prova {
  test::StatoDiProva t{test::StatoDiProva::Forniti::No};
  ElencoColonneFiltro filtro;
  PronosticoBanco pronostico{};
  GruppiDisattivi gruppi{};
  // Here and in the fields below, "prima" is a marker for a value no read has touched. The
  // prepared files do not hold it, so a reader that empties its target and then fails is told
  // apart from one that leaves it alone.
  std::string suono = "prima";
  std::string sfondo = "prima";
  Piramide piramide;
  std::optional<std::array<std::int32_t, 91>> segni;
  ImpostazioniRicerca ricerca;
  TestiMontepremi montepremi{};
  TabellaPicchetti picchetti{};
  std::optional<QuadroPicchetto> quadro;
  // The box starts with a column of its own, number 3 with presence 2. Its row shows whether a
  // load kept what was already there or lost it.
  RigheQuadro quadroAndOr = test::Righe({test::Colonna({3}, {2})});
  std::string categoria;
  ImpostaCartellaCedolina cartella;
  OpzioniSchedine opzioniSchedine;
  CalibrazioneSchedina taratura;
  int carattere = 1;
  NumeriDebug debug{};
  StatoGenerazione generazione;
  // Four names, though the prepared file has two lines. The fingerprint looks at places 1 and 2,
  // where those lines are expected.
  std::vector<std::string> nomi = std::vector<std::string>(4, "prima");
  std::vector<std::vector<std::string>> comandi;
  std::optional<DatiCedolina> cedolina;
  RiepilogoRegistro registro;
  std::vector<Colonna6> colonne;
  StatoColonneVideo video;
  ArchivioSpoglio ultime;
  std::vector<SchemaPiramide> schemi;
  std::vector<std::string> righeArchivio;
  std::optional<IndiceSistemi> indice;
  // A count cannot be negative, so -1 says that none was given, even for a system of zero columns.
  std::int64_t dichiarate = -1;
  std::string calcolo = "prima";
  // One row with a marked name. If a failed read clears the grid, its fingerprint becomes empty
  // instead of "prima|".
  std::vector<RigaPersona> persone = {{"", "prima", "", "", ""}};
  AvanzamentoMuto av;
};

// One draw, as an archive line.
constexpr const char* kRigaArchivio = "01-02-03-04-05-060701-01-2016";

// A system of two columns on disk, as kvz/<nome>.sse and .cna.
void SistemaDiDue(Prova& p, const std::string& nome) {
  // Runs before a fault layer is put in force, so the files are written whole. The assertion
  // leaves only this helper when it fails: the caller goes on, and the test reports the failure.
  Stato& s = p.t.s;
  s.gioco.NumeriGioco = 48;
  s.colonne.Dimensiona(40);
  test::SistemaDaSalvare(s, nome, 2);
  ASSERT_TRUE(SalvaSistema(s, p.av));
}

// Two systems of two columns, "uno" and "due", for the operations that make "unito" of them.
void DueSistemi(Prova& p) {
  SistemaDiDue(p, "uno");
  SistemaDiDue(p, "due");
}

// "uno" and "due" merged into "unito", and "due" taken from "uno" into it: true when done.
bool UnisciUnoEDue(Prova& p) {
  // Any outcome but Fatta counts as not done, so the test then expects the fault to have been met
  // and a notice to have been shown.
  RichiestaUnione r;
  r.primo = "uno";
  r.secondo = "due";
  r.unito = "unito";
  return EseguiUnione(p.t.s, r, p.av).esito == EsitoUnione::Fatta;
}
// Subtraction depends on the order: "uno" is the system taken from and "due" the one taken away.
// The result takes the same name as the merge's, so one fingerprint serves both.
bool TogliDueDaUno(Prova& p) {
  RichiestaOperazione r;
  r.op = OperazioneColonne::Sottrazione;
  r.primo = "uno";
  r.secondo = "due";
  r.risultato = "unito";
  return EseguiOperazioneColonne(p.t.s, r, p.av).esito == EsitoOperazione::Fatta;
}

// Two parts, one per file, so each is judged by itself. The preparation writes no "unito", so
// before the operation the fingerprint is that of two missing files.
std::vector<std::string> SistemaUnito(Prova& p) {
  return {p.t.Leggi("kvz/unito.sse"), p.t.Leggi("kvz/unito.cna")};
}

// Two draws in play.
void EstrazioniInGioco(Prova& p) {
  // The two draws share no number: 1 to 7 are in the first, 11 to 17 in the second. A fingerprint
  // that looks at 1, 11 and 30 therefore has one number from the first draw, one from the second
  // and one from neither, and a read that stops between the lines shows.
  p.t.Scrivi(kFileArchivioInGioco,
             "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
  p.t.s.gioco.NumeriGioco = 48;
  // Set by hand to match the two lines just written, since the file is written here directly and
  // some rows hand this count to the calculation.
  p.t.s.ConcorsiInGioco = 2;
}

// Joins numbers into one comparable text, with a space after each: 1 and 23 give "1 23 ", while 12
// and 3 give "12 3 ". Small integer types and bools are promoted to int by to_string, so a mark of
// type uint8_t is written as a figure and true as 1.
std::string Righe(const auto&... parti) {
  std::string r;
  ((r += std::to_string(parti) + " "), ...);
  return r;
}

// Every file of the data folder with its bytes.
using Contenuto = std::map<std::string, std::string>;
// Reads with plain streams and not through the file layer of the state, so a fault in force cannot
// spoil the snapshot. Binary mode keeps the line ends as they are on disk, and the names are
// relative with forward slashes, so they compare with the names used in the table.
Contenuto Cartella(const fs::path& radice) {
  std::map<std::string, std::string> m;
  for (const auto& f : fs::recursive_directory_iterator(radice)) {
    // Folders are passed over: a reader or a save that creates an empty folder does not count as a
    // difference.
    if (!f.is_regular_file()) continue;
    std::ifstream in(f.path(), std::ios::binary);
    m[fs::relative(f.path(), radice).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return m;
}

// The files that differ, by name.
std::string Differenze(Contenuto prima, Contenuto dopo) {
  // The overflow file is scratch, emptied by every load.
  prima.erase(kFileColonneEccedenti);
  dopo.erase(kFileColonneEccedenti);
  // An empty text means the two snapshots agree. Otherwise each name has a sign: minus for a file
  // that is gone, a star for changed bytes, plus for a new file. One file changed and one left
  // over would give " *garv/mio.cna +garv/altro.tmp".
  std::string d;
  for (const auto& [nome, byte] : prima) {
    const auto it = dopo.find(nome);
    if (it == dopo.end())
      d += " -" + nome;
    else if (it->second != byte)
      d += " *" + nome;
  }
  // The loop above walks the old names, so it cannot see files that were added. This one finds
  // them, a temporary file left behind included.
  for (const auto& [nome, byte] : dopo)
    if (!prima.count(nome)) d += " +" + nome;
  return d;
}

// One row of the table. The rows are filled by position, so a new field goes at the end with a
// default, and a row that needs a late field must spell out those before it: hence the empty
// function and the false in front of some last values.
struct Lettore {
  const char* nome;
  // The files it reads, written in a fresh data folder, and the state before the read.
  std::function<void(Prova&)> prepara;
  // Paths inside the data folder. They are used twice: all are removed to learn what a missing
  // file gives, and, for readers that show a notice, each is in turn made unreadable. A name
  // listed here must therefore be really read by the row, and be the one its notice gives.
  std::vector<std::string> file;
  // The read; false when it said it could not.
  std::function<bool(Prova&)> leggi;
  // What the read fills, one part per file or unit read as a whole.
  std::function<std::vector<std::string>(Prova&)> impronta;
  // A failure shows a notice (else its result says it).
  bool avvisa = false;
  // The save that follows at the close, through the disk.
  std::function<void(Prova&)> chiudi = {};
  // A read that succeeds writes files of its own.
  bool scrive = false;
  // Parts a failure may also leave empty, as its notice says.
  std::vector<std::string> vuoto = {};
};

// The lambdas capture nothing and work on the Prova they are given, so a row can be run as many
// times as there are faults to try. The usual preparation saves known values, then resets or marks
// the memory, so that what is in memory and what is on disk give different fingerprints.
std::vector<Lettore> Lettori() {
  return {
      {"opzioni",
       [](Prova& p) {
         // A reference to the options in the state: the assignment of {} further down resets the
         // state itself, so after it the values set here are only in the file.
         Opzioni& o = p.t.s.opzioni;
         o.NumeroConcorso = 123;
         o.SalvaColonne = 1;
         o.CostoColonna = 3 * kUnitaValuta;
         o.NomeModelloSchedina = "mia";
         ASSERT_TRUE(SalvaOpzioni(p.t.s));
         o = {};
       },
       {kFileOpzioni},
       [](Prova& p) {
         // The load's own result is not used: no notice shown means it was read. This needs a
         // preparation that leaves no notice behind, or a good read would count as failed.
         CaricaOpzioni(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         const Opzioni& o = p.t.s.opzioni;
         return std::vector<std::string>{Righe(o.NumeroConcorso, o.SalvaColonne, o.CostoColonna) +
                                         o.NomeModelloSchedina};
       },
       true,
       [](Prova& p) { SalvaOpzioni(p.t.s); }},
      {"impostazioni di stampa",
       [](Prova& p) {
         Stato& s = p.t.s;
         s.PosizioniFinestre[3] = 77;
         s.stampa.StampanteTabulato = "laser";
         s.stampa.LimiteConfronto = 9;
         s.stampa.IntestazioneNome = "Ricevitoria";
         // The save asks for this variable; its value is not looked at here.
         std::int32_t annullamento = 0;
         ASSERT_TRUE(SalvaImpostazioniStampa(s, annullamento));
         // Both places the save took its values from are emptied, so whatever the fingerprint
         // finds later came from the files.
         s.PosizioniFinestre = {};
         s.stampa = {};
       },
       {"garv/quadri.csv", "garv/stampante.csv", "garv/couscit2.txt", "garv/cedolina.txt"},
       [](Prova& p) {
         CaricaImpostazioniStampa(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         // Four separate parts, because the settings are spread over several files: a fault in one
         // may leave its values as they were while the others are read whole. Joined in one text,
         // that legitimate mix would look like a half read.
         const Stato& s = p.t.s;
         return std::vector<std::string>{Righe(s.PosizioniFinestre[3]), s.stampa.StampanteTabulato,
                                         Righe(s.stampa.LimiteConfronto),
                                         s.stampa.IntestazioneNome};
       },
       true,
       [](Prova& p) {
         std::int32_t annullamento = 0;
         SalvaImpostazioniStampa(p.t.s, annullamento);
       }},
      {"sistema",
       [](Prova& p) {
         // Room for 40 columns, enough for the 12 that go to disk and the 3 that stay in memory.
         Stato& s = p.t.s;
         s.gioco.NumeriGioco = 48;
         s.colonne.Dimensiona(40);
         test::SistemaDaSalvare(s, "prova", 12);
         ASSERT_TRUE(SalvaSistema(s, p.av));
         // The same name with 3 columns instead of 12, now only in memory. The read must replace
         // them with those on disk, and the changed cell just below tells the two sets apart even
         // where their columns agree.
         test::SistemaDaSalvare(s, "prova", 3);
         s.colonne.Riga(1)[0] = 2;
       },
       {"kvz/prova.sse", "kvz/prova.cna"},
       // Columns that cannot be read open the system without them, and say so.
       [](Prova& p) {
         return LeggiSistema(p.t.s, p.av) && p.t.s.sistemi.ColonneNonLette.empty() &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         // Counts and cells go in one part: the count of one set with the cells of another matches
         // none of the accepted texts. The four zeros at the end of the row are the emptied state
         // a failure may leave instead.
         const DepositoColonne& d = p.t.s.colonne;
         return std::vector<std::string>{
             Righe(d.ColonneInMemoria, d.ColonneTotali, d.Riga(1)[0], d.Riga(3)[5])};
       },
       true,
       {},
       false,
       {Righe(0, 0, 0, 0)}},
      // A save with no columns over a saved system asks first how many it holds.
      {"colonne del sistema salvato",
       [](Prova& p) {
         SistemaDiDue(p, "mio");
         // With no columns in memory the next save is the one that asks. The notices are then
         // cleared, so that the fingerprint before the read is empty and a 103 found later belongs
         // to the save under test.
         p.t.s.colonne.ColonneInMemoria = 0;
         p.t.avvisi.mostrati.clear();
       },
       {"kvz/mio.sse"},
       [](Prova& p) {
         // The save's result says nothing about the read of the count, so it is dropped: what
         // matters is whether the question, notice 103, was shown. A read that succeeds must still
         // leave the saved system unchanged, as this row does not claim to write.
         SalvaSistema(p.t.s, p.av);
         return std::any_of(p.t.avvisi.mostrati.begin(), p.t.avvisi.mostrati.end(),
                            [](const Avviso& a) { return a.codice == 103; });
       },
       [](Prova& p) {
         // The fingerprint is the first line of the question, which holds what was read from the
         // file. Without the question it is an empty text, the same as before the read.
         for (const Avviso& a : p.t.avvisi.mostrati)
           if (a.codice == 103) return std::vector<std::string>{a.righe[0].value_or("")};
         return std::vector<std::string>{""};
       },
       true},
      // The count the merge checks and its window shows.
      {"colonne dichiarate di un sistema",
       [](Prova& p) { SistemaDiDue(p, "mio"); },
       {"kvz/mio.sse"},
       [](Prova& p) {
         const auto c = ColonneDichiarate(p.t.s, "mio");
         // Stored only when there is a count: after a failure the fingerprint is still "-1 ", so a
         // made-up zero would be seen.
         if (c) p.dichiarate = *c;
         return c.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.dichiarate)}; },
       true},
      // The merge and an operation on columns read both systems again for the result's
      // forecast: a fault there is a read, not a tampered system.
      {"unione di due sistemi",
       DueSistemi,
       {"kvz/uno.sse", "kvz/uno.cna", "kvz/due.sse", "kvz/due.cna"},
       UnisciUnoEDue,
       SistemaUnito,
       true,
       {},
       true},
      {"risultato di un'operazione fra colonne",
       DueSistemi,
       {"kvz/uno.sse", "kvz/uno.cna", "kvz/due.sse", "kvz/due.cna"},
       TogliDueDaUno,
       SistemaUnito,
       true,
       {},
       true},
      {"colonne filtro",
       [](Prova& p) {
         ElencoColonneFiltro e;
         // The fields of the rows are filled with a mix of empty and non-empty texts, some
         // starting with a space.
         e.Riga(1) = {TestoNumeriFiltro({5, 12, 33}), "0123", "4", "", "12", "", ""};
         e.Riga(2) = {TestoNumeriFiltro({1, 2, 48}), " 0", "", "", "", " 3", ""};
         // The rows are written directly, so the last one in use must be set here too. The load is
         // expected to return this same 2, and any other count is taken as a failure.
         e.UltimaRigaUsata = 2;
         ASSERT_TRUE(SalvaFileColonneFiltro(p.t.s, e, "prova"));
       },
       {"andor/prova.cac"},
       [](Prova& p) { return CaricaFileColonneFiltro(p.t.s, p.filtro, "prova.cac") == 2; },
       [](Prova& p) {
         // The numbers of both rows and the last row used make one part. A reader that stored row
         // 1 and met the fault at row 2 would give a mix found neither before the read nor after a
         // whole one.
         return std::vector<std::string>{p.filtro.Riga(1).Numeri + "|" + p.filtro.Riga(2).Numeri +
                                         "|" + Righe(p.filtro.UltimaRigaUsata)};
       },
       true},
      {"riserva delle colonne filtro",
       [](Prova& p) {
         ImpostazioneCondizioni& imp = p.t.s.condizioni;
         imp.DimensionaColonneFiltro(2);
         // The highest number of the last column, so a read cut short is likely to miss it. The
         // columns are then brought to zero and the condition put out of play, which leaves the
         // file as the one place that holds them.
         imp.NumeriColonneFiltro[2][48] = 1;
         imp.CondizioneAttiva[kCondizioneColonneFiltro] = 1;
         ASSERT_TRUE(SalvaRiservaColonneFiltro(p.t.s));
         imp.DimensionaColonneFiltro(0);
         imp.CondizioneAttiva[kCondizioneColonneFiltro] = 0;
       },
       {kFileRiservaColonneFiltro},
       [](Prova& p) {
         return RipristinaRiservaColonneFiltro(p.t.s) && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         const ImpostazioneCondizioni& imp = p.t.s.condizioni;
         // The size comes first: with the columns brought to zero there is no element 2 to look
         // into, and this fingerprint is also taken before the read and after failed ones.
         const bool numero = imp.NumeriColonneFiltro.size() > 2 && imp.NumeriColonneFiltro[2][48];
         return std::vector<std::string>{Righe(imp.NumeroColonneFiltro, numero,
                                               imp.CondizioneAttiva[kCondizioneColonneFiltro])};
       },
       true},
      {"quadro and/or",
       [](Prova& p) {
         ASSERT_TRUE(SalvaFileQuadroAndOr(
             p.t.s, "mio",
             test::Righe({test::Colonna({5, 12, 40}, {0, 1}), test::Colonna({48}, {6})})));
       },
       {"andor/mio.car"},
       [](Prova& p) {
         return CaricaFileQuadroAndOr(p.t.s, "mio.car", p.quadroAndOr).ok &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         // Row 1 is looked at for the column the box already had, rows 2 and 3 for the two columns
         // of the file. If a failed load had added just the first of them, 5 would be marked in
         // row 2 and 48 not in row 3, a mix the test refuses.
         const RigheQuadro& r = p.quadroAndOr;
         return std::vector<std::string>{Righe(r[1].numeri[3], r[2].numeri[5], r[2].presenze[1],
                                               r[3].numeri[48], r[3].presenze[6])};
       },
       true,
       // The box's save under the same name, with the rows it holds.
       [](Prova& p) { SalvaFileQuadroAndOr(p.t.s, "mio", p.quadroAndOr); },
       true},
      {"archivio personale",
       [](Prova& p) {
         p.t.Scrivi("garv/mio.cna",
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
         // Not the number of lines in the file, which is 2, so a count left alone and a count
         // taken from the file differ. This reader shows no notice here, and its result alone
         // tells the failure.
         p.t.s.ConcorsiInGioco = 5;
       },
       {"garv/mio.cna"},
       [](Prova& p) { return ApriArchivioPersonale(p.t.s, "mio"); },
       [](Prova& p) { return std::vector<std::string>{Righe(p.t.s.ConcorsiInGioco)}; },
       false,
       {},
       true},
      {"schema del cruciverba",
       [](Prova& p) {
         StatoCruciverba& c = p.t.s.cruciverba;
         c.RigheCruciverba = 6;
         c.ColonneCruciverba = 7;
         // Each cell gets a different number, in reading order: the last one, row 5 and column 6,
         // holds 5 * 7 + 6 + 1 = 42.
         for (int r = 0; r < 6; ++r)
           for (int k = 0; k < 7; ++k)
             c.CelleCruciverba[r][k] = static_cast<std::int16_t>(r * 7 + k + 1);
         ASSERT_TRUE(SalvaSchema(p.t.s, "prova"));
         c = {};
       },
       {PercorsoSchema("prova")},
       [](Prova& p) { return ApriSchema(p.t.s, "prova"); },
       [](Prova& p) {
         // Name, size and last cell in one text, which ends in "6 7 42 " for a whole read. The
         // last cell is the one a scheme cut short would lack, even with its size already read.
         const StatoCruciverba& c = p.t.s.cruciverba;
         return std::vector<std::string>{
             c.NomeSchema + Righe(c.RigheCruciverba, c.ColonneCruciverba, c.CelleCruciverba[5][6])};
       },
       true},
      {"registro del banco",
       [](Prova& p) { p.t.Scrivi(FileConcorso(7), "1  2  3  4  5  6  \r\n"); },
       {FileConcorso(7)},
       [](Prova& p) { return AccodaRegistro(p.t.s, 7, {"7  8  9  10  11  12  "}); },
       [](Prova&) { return std::vector<std::string>{}; },
       true,
       {},
       true},
      {"pronostico del banco",
       [](Prova& p) {
         PronosticoBanco b{};
         b[4] = 1;
         b[40] = 2;
         ASSERT_TRUE(SalvaPronosticoFinestra(p.t.s, b));
         // A mark the file does not have. Before the read the fingerprint is "0 1 0 "; "1 1 0 "
         // would mean that file and memory were mixed.
         p.pronostico[9] = 1;
       },
       {kFilePronosticoFinestra},
       [](Prova& p) {
         return LeggiPronosticoFinestra(p.t.s, p.pronostico) && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{Righe(p.pronostico[4], p.pronostico[9], p.pronostico[40])};
       },
       true,
       // The window's close.
       [](Prova& p) { SalvaPronosticoFinestra(p.t.s, p.pronostico); }},
      {"impostazioni della ricerca",
       [](Prova& p) {
         ImpostazioniRicerca r;
         r.Mesi[3] = false;
         r.Tutti = true;
         r.Primo = 5;
         ASSERT_TRUE(SalvaImpostazioniRicerca(p.t.s, r));
         // Marks the settings in memory; the fingerprint shows this 9 until a read replaces it.
         p.ricerca.Ultimo = 9;
       },
       {kFileRicerca},
       [](Prova& p) {
         // The settings come back by value, so the old ones are replaced whatever happens. After a
         // failure they must therefore look as with a missing file. The window's "OK" then saves
         // them, and the file must still keep what it had: a save that went ahead would wipe it
         // with settings the user never chose.
         p.ricerca = LeggiImpostazioniRicerca(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             Righe(p.ricerca.Mesi[3], p.ricerca.Primo, p.ricerca.Ultimo)};
       },
       true,
       // "OK" of the window.
       [](Prova& p) { SalvaImpostazioniRicerca(p.t.s, p.ricerca); }},
      {"scheda delle condizioni",
       [](Prova& p) {
         GruppiDisattivi g{};
         g[2] = 1;
         ASSERT_TRUE(SalvaScheda(p.t.s, "prova", g));
         // Group 5 is off in memory and group 2 in the file, so a read that adds marks without
         // replacing the old ones gives a mix. The outcome alone tells a failure here, with no
         // notice expected.
         p.gruppi[5] = 1;
       },
       {FileSchedaCondizioni("prova")},
       [](Prova& p) { return ApriScheda(p.t.s, "prova", p.gruppi) == EsitoScheda::Letta; },
       [](Prova& p) { return std::vector<std::string>{Righe(p.gruppi[2], p.gruppi[5])}; }},
      {"contatore delle giocate",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("giocate"));
         p.t.s.stampa.ProgressivoGiocata = 57;
         ASSERT_TRUE(ScriviNumeroProgressivo(p.t.s, 7));
         // Memory holds 3 and the file 57. If the read fails and the next play is still
         // registered, the counter would start again from the wrong number; the comparison of the
         // folder after a failure is what finds that.
         p.t.s.stampa.ProgressivoGiocata = 3;
       },
       {FileNumeroProgressivo(7)},
       [](Prova& p) { return LeggiNumeroProgressivo(p.t.s, 7) && p.t.avvisi.mostrati.empty(); },
       [](Prova& p) { return std::vector<std::string>{Righe(p.t.s.stampa.ProgressivoGiocata)}; },
       true,
       // The next play is registered with the counter it read.
       [](Prova& p) { AccodaRegistro(p.t.s, 7, {"1  2  3  4  5  6  "}); },
       true},
      {"immagini della cedolina",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("immagini/Calcio"));
         ImpostaCartellaCedolina c;
         c.ImmagineScelta = 2;
         c.NomiImmagini[2] = "palla.bmp";
         c.TestiImmagini[2] = "Forza";
         ASSERT_TRUE(ScriviImpostaCartella(p.t.s, "Calcio", c));
         ASSERT_TRUE(ScriviFileCartella(p.t.s, "Calcio"));
         // A text at a place the file leaves empty. It sits in the same part as the values read,
         // so a read that fills some places and leaves the others is noticed.
         p.cartella.TestiImmagini[4] = "prima";
       },
       {FileImpostaCartella("Calcio"), kFileCartella},
       [](Prova& p) {
         // Both files are read before the results are combined. Written as one condition, a
         // failure of the first would skip the second, and its faults would go untried in that
         // run.
         p.categoria = LeggiFileCartella(p.t.s);
         const bool letta = LeggiImpostaCartella(p.t.s, "Calcio", p.cartella);
         return p.categoria == "Calcio" && letta && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         // Two parts for two files: the category may be missing while the settings are whole, or
         // the other way round.
         const ImpostaCartellaCedolina& c = p.cartella;
         return std::vector<std::string>{p.categoria, Righe(c.ImmagineScelta) + c.NomiImmagini[2] +
                                                          c.TestiImmagini[2] + c.TestiImmagini[4]};
       },
       true,
       // The picture window's "Salva".
       [](Prova& p) {
         // After a failed read the category held here may be empty, and it is saved all the same:
         // neither file may change because of it.
         ScriviImpostaCartella(p.t.s, "Calcio", p.cartella);
         ScriviFileCartella(p.t.s, p.categoria);
       }},
      {"taratura della schedina",
       [](Prova& p) {
         Stato& s = p.t.s;
         OpzioniSchedine o;
         o.OpzioneCedolina = 2;
         o.ColoreMarche = 3;
         CalibrazioneSchedina c;
         c.MargineAlto = 400;
         c.LarghezzaMarca = 90;
         // The step correction lives in the state and not in the two structures handed to the
         // save. It is brought back to 0 after the save, or the fingerprint would find the 4
         // without any read.
         s.stampa.CorrezionePasso = 4;
         ASSERT_TRUE(SalvaTaratura(s, o, c));
         s.stampa.CorrezionePasso = 0;
       },
       {"garv/variestampa.txt", "garv/generic.txt"},
       [](Prova& p) {
         // Two files, two flags: both must be true, and without a notice. The fingerprint likewise
         // has one part for the options and one for the calibration, so one may be read whole
         // while the other stays as it was.
         const EsitoTaratura e = CaricaTaratura(p.t.s, p.opzioniSchedine, p.taratura);
         return e.opzioniLette && e.taraturaLetta && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             Righe(p.opzioniSchedine.OpzioneCedolina, p.opzioniSchedine.ColoreMarche),
             Righe(p.taratura.MargineAlto, p.taratura.LarghezzaMarca,
                   p.t.s.stampa.CorrezionePasso)};
       },
       true,
       // The calibration window's save.
       [](Prova& p) { SalvaTaratura(p.t.s, p.opzioniSchedine, p.taratura); }},
      {"coordinate della schedina",
       [](Prova& p) {
         std::string t;
         // Seven zeros come first, on the same line as the first pair, then 7 * 49 = 343 lines of
         // two numbers. The values are built from the position, so the last line, for 7 and 48,
         // carries 748 and 48.
         for (int i = 0; i < 7; ++i) t += " 0 ";
         for (int l = 1; l <= 7; ++l)
           for (int n = 0; n <= 48; ++n) t += TestoNumero(l * 100 + n) + TestoNumero(n) + "\r\n";
         p.t.Scrivi("garv/stampaver.txt", t);
         // Marks the last of the coordinates. A read that stops early and keeps what it has would
         // leave this 1 beside coordinates already changed.
         p.t.s.schedina.CoordXSchedina[7][48] = 1;
       },
       {"garv/stampaver.txt"},
       [](Prova& p) {
         LeggiCoordinateSchedina(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             Righe(p.t.s.schedina.CoordXSchedina[7][48], p.t.s.schedina.CoordYSchedina[7][48])};
       },
       true},
      {"prospetto del montepremi",
       [](Prova& p) {
         TestiMontepremi t{};
         t[0] = "Ricevitoria";
         t[5] = "1.234";
         ASSERT_TRUE(SalvaMontepremi(p.t.s, t));
         // The same place as a text in the file, so the old text gives way to "1.234" or stays:
         // with the first text in the same part, a read of just the beginning shows.
         p.montepremi[5] = "prima";
       },
       {kFileMontepremi},
       [](Prova& p) {
         LeggiMontepremi(p.t.s, p.montepremi);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.montepremi[0] + "|" + p.montepremi[5]}; },
       true,
       // The window's close with "save at the close".
       [](Prova& p) { SalvaMontepremi(p.t.s, p.montepremi); }},
      {"tabelle del picchetto",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("picchetto"));
         TabellaPicchetti t{};
         t[3][17] = 250;
         ASSERT_TRUE(ScriviFilePicchetto(p.t.s, t));
         // The cell next to the one in the file. Before the read the fingerprint is "0 9 "; "250 9
         // " would be a table only partly replaced.
         p.picchetti[3][18] = 9;
       },
       {kFilePicchetto},
       [](Prova& p) {
         return LeggiFilePicchetto(p.t.s, p.picchetti) && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{Righe(p.picchetti[3][17], p.picchetti[3][18])};
       },
       true,
       // The window's close after a change.
       [](Prova& p) { ScriviFilePicchetto(p.t.s, p.picchetti); }},
      {"quadro del picchetto",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("picchetto"));
         // In the setting the rows count from 1, while the box the fingerprint looks into counts
         // from 0: row 1, number 7 here is row 0, number 7 there.
         ImpostazioneCondizioni imp;
         imp.RighePicchettoSomma = 1;
         imp.MarchePicchettoSomma[1][7] = 1;
         imp.PicchettoDellaRiga[1] = 4;
         ASSERT_TRUE(ScriviQuadroPicchetto(p.t.s, "picchetto/mio.txt", QuadroDaImpostazione(imp)));
       },
       {"picchetto/mio.txt"},
       [](Prova& p) {
         p.quadro = LeggiQuadroPicchetto(p.t.s, "picchetto/mio.txt");
         return p.quadro && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         // An empty optional must not be looked into, so it gets a word of its own. It is also the
         // state before the read, which a failure must give back.
         if (!p.quadro) return std::vector<std::string>{"nessuno"};
         return std::vector<std::string>{
             Righe(p.quadro->righe, p.quadro->marche[0][7], p.quadro->picchetto[0])};
       },
       true,
       // The window's save under the same name, with the box it holds.
       [](Prova& p) {
         // Without a box, the window saves one made from a setting at its defaults. This is the
         // harshest case for the file: after a failed read, an empty box is about to go over a
         // good one.
         ScriviQuadroPicchetto(p.t.s, "picchetto/mio.txt",
                               p.quadro ? *p.quadro : QuadroDaImpostazione({}));
       }},
      {"pronostici dei sistemi del banco",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("giocate"));
         // The line is made by the program's own function, so the test does not fix its layout. It
         // is the first of the file, and system 1 is the one asked for.
         std::array<std::uint8_t, 91> segni{};
         segni[5] = 2;
         segni[48] = 1;
         p.t.Scrivi(kFilePronosticoBanco, RigaPronosticoSistema(segni) + "\r\n");
       },
       {kFilePronosticoBanco},
       [](Prova& p) {
         p.segni = LeggiPronosticoSistema(p.t.s, 1);
         return p.segni && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         if (!p.segni) return std::vector<std::string>{"nessuno"};
         return std::vector<std::string>{Righe((*p.segni)[5], (*p.segni)[48], (*p.segni)[6])};
       },
       true},
      {"piramide",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("piramide"));
         Piramide q;
         q.Quote = "12";
         q.Scritta = "Auguri";
         ASSERT_TRUE(SalvaPiramide(p.t.s, "mia", q));
         // The text in memory differs from the one in the file, while the quotes start at their
         // default: the two are joined in one part, so they must change together or not at all.
         p.piramide.Scritta = "prima";
       },
       {"piramide/mia.psc"},
       [](Prova& p) {
         return LeggiPiramide(p.t.s, "mia", p.piramide) && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{p.piramide.Quote + "|" + p.piramide.Scritta};
       },
       true,
       // The window's save under the name it opened.
       [](Prova& p) { SalvaPiramide(p.t.s, "mia", p.piramide); }},
      {"carattere del tabulato",
       [](Prova& p) {
         StatoTabulato t;
         ImpostaCarattere(t, 2);
         ASSERT_TRUE(SalvaCarattere(p.t.s, t));
       },
       {kFileCarattere},
       [](Prova& p) {
         // The size is returned by value, so a failure too gives one, and it must be the one a
         // missing file gives. The close then saves that size, and the file must not take it.
         p.carattere = LeggiCarattere(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.carattere)}; },
       true,
       // The window's close, with the size it shows.
       [](Prova& p) {
         // The window keeps the size inside a larger state, so one is built around the number just
         // read. The save is thus the one the window makes.
         StatoTabulato t;
         ImpostaCarattere(t, p.carattere);
         SalvaCarattere(p.t.s, t);
       }},
      {"colonna del debug",
       [](Prova& p) {
         p.t.s.gioco.NumeriGioco = 48;
         NumeriDebug n{};
         n[5] = 1;
         n[48] = 1;
         ASSERT_TRUE(ScriviColonnaDebug(p.t.s, n));
         // Number 7 is marked in memory and not in the file. The read gives back a whole new
         // column, so this mark must not survive beside 5 and 48.
         p.debug[7] = 1;
       },
       {kFileColonnaDebug},
       [](Prova& p) {
         p.debug = LeggiColonnaDebug(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{Righe(p.debug[5], p.debug[7], p.debug[48])};
       },
       true,
       // The window's close.
       [](Prova& p) { ScriviColonnaDebug(p.t.s, p.debug); }},
      {"colonna vincente dello spoglio",
       [](Prova& p) {
         // A reference into the state: the reset and the marker below act on what the read will
         // fill. The fingerprint before the read is "0 0 7 ", and "5 0 7 " would be a half read.
         auto& m = p.t.s.spoglio.NumeriEstratti;
         m[1] = 5;
         m[2] = 40;
         ASSERT_TRUE(SalvaColonnaVincente(p.t.s));
         m = {};
         m[3] = 7;
       },
       {kFileColonnaVincente},
       [](Prova& p) {
         CaricaColonnaVincente(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         const auto& m = p.t.s.spoglio.NumeriEstratti;
         return std::vector<std::string>{Righe(m[1], m[2], m[3])};
       },
       true,
       // The window's close.
       [](Prova& p) { SalvaColonnaVincente(p.t.s); }},
      {"ultimo stato dei ridotti automatici",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("piramide"));
         StatoGenerazione g;
         g.differenza = "4";
         g.filtro = 3;
         g.numeri[9] = 1;
         g.colonnaRichieste = {0, 2, 0};
         ASSERT_TRUE(SalvaStatoRidotti(p.t.s, kFileUltimoStato, TestoStatoGenerazione(g)));
         // As the window writes it back: every record.
         StatoGenerazione letto;
         // After a read that succeeds, the close saves the state again and the folder must not
         // have changed by a byte. The file must therefore already be in the form the window
         // writes, which is reached by reading it once and saving what was read.
         ASSERT_EQ(LeggiStatoGenerazione(p.t.s, letto, 3), EsitoStato::Letto);
         ASSERT_TRUE(SalvaStatoRidotti(p.t.s, kFileUltimoStato, TestoStatoGenerazione(letto)));
         // Marks number 2 in memory; the file has number 9. Together with the filter they make one
         // part, so a state filled half way is told from an untouched one.
         p.generazione.numeri[2] = 2;
       },
       {kFileUltimoStato},
       [](Prova& p) {
         return LeggiStatoGenerazione(p.t.s, p.generazione, 3) == EsitoStato::Letto &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         const StatoGenerazione& g = p.generazione;
         return std::vector<std::string>{Righe(g.filtro, g.numeri[2], g.numeri[9])};
       },
       true,
       // The window's close saves what it holds.
       [](Prova& p) {
         SalvaStatoRidotti(p.t.s, kFileUltimoStato, TestoStatoGenerazione(p.generazione));
       }},
      {"stato di un filtro dei ridotti automatici",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("piramide"));
         // The name is part of what is saved, and the fingerprint starts with it: a state with the
         // new name and the old numbers would match none of the accepted texts.
         StatoGenerazione g;
         g.nome = "mio";
         g.numeri[9] = 1;
         ASSERT_TRUE(SalvaStatoRidotti(p.t.s, FileStatoFiltro(3), TestoStatoFiltro(g)));
         // Read and saved once more for the same reason as the last state: the save made when the
         // filter changes must give the same bytes.
         StatoGenerazione letto;
         ASSERT_EQ(LeggiStatoFiltro(p.t.s, 3, letto, 3), EsitoStato::Letto);
         ASSERT_TRUE(SalvaStatoRidotti(p.t.s, FileStatoFiltro(3), TestoStatoFiltro(letto)));
         p.generazione.numeri[2] = 2;
       },
       {FileStatoFiltro(3)},
       [](Prova& p) {
         return LeggiStatoFiltro(p.t.s, 3, p.generazione, 3) == EsitoStato::Letto &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         const StatoGenerazione& g = p.generazione;
         return std::vector<std::string>{g.nome + Righe(g.numeri[2], g.numeri[9])};
       },
       true,
       // A change of filter saves the one being left.
       [](Prova& p) {
         SalvaStatoRidotti(p.t.s, FileStatoFiltro(3), TestoStatoFiltro(p.generazione));
       }},
      {"estrazioni in gioco",
       [](Prova& p) {
         p.t.Scrivi("garv/archivio2.cna",
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
         // The file has 2 draws and memory says 5. A count stopped after the first line would give
         // 1, which is neither.
         p.t.s.ConcorsiInGioco = 5;
       },
       {"garv/archivio2.cna"},
       [](Prova& p) {
         ContaEstrazioniArchivio(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.t.s.ConcorsiInGioco)}; },
       true},
      // What is computed from the draws in play and then shown, to be saved: nothing from a
      // file the disk would not give.
      {"picchetto dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         // The three cells are for a number of the first draw, one of the second and one never
         // drawn. Without a table the text stays as it was, so nothing computed from part of the
         // draws can reach the window.
         const auto t = GeneraPicchetto(p.t.s, MetodoGenerazione::Usciti);
         if (t) p.calcolo = (*t)[1] + "," + (*t)[11] + "," + (*t)[30];
         return t.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"frequenze dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         // The number of draws asked for is the 2 set by the preparation, the same as the lines in
         // the file.
         const auto f = ContaFrequenzeArchivio(p.t.s, p.t.s.ConcorsiInGioco);
         if (f) p.calcolo = Righe((*f)[1], (*f)[11], (*f)[30]);
         return f.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"scelta per frequenza dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const auto m = SelezionaPerFrequenza(p.t.s);
         if (m) {
           // The marker is taken away only once there is a result, then the whole table is written
           // one value after the other. A failure leaves "prima".
           p.calcolo.clear();
           for (const auto& riga : *m)
             for (const std::uint8_t v : riga) p.calcolo += std::to_string(v);
         }
         return m.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      // The folder the maker's export writes into: never the default one in its place.
      {"cartella dell'esportazione",
       [](Prova& p) { p.t.Scrivi(kFileCartellaEsportazione, "/srv/sito\r\n"); },
       {kFileCartellaEsportazione},
       [](Prova& p) {
         const auto c = CartellaEsportazione(p.t.s);
         if (c) p.calcolo = c->generic_string();
         return c.has_value();
       },
       [](Prova& p) {
         // Without the setting, the data folder's own.
         const std::string proprio = p.t.s.dati.Percorso("esportazione").generic_string();
         // The path of the trial's own data folder is replaced by a fixed word: fingerprints of
         // different trials are compared, and each has a folder of its own.
         return std::vector<std::string>{p.calcolo == proprio ? "propria" : p.calcolo};
       },
       true},
      // Figures the windows only show: the notice, and no figure.
      {"confronto con le estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         ConfrontoArchivio c(p.t.s);
         // Written on a failure too, unlike the rows that wait for a result: a comparison that is
         // not ready must then give the same count as with no file at all, not the draws met
         // before the fault.
         p.calcolo = Righe(c.Pronto(), c.Concorsi());
         return c.Pronto();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"rendimento delle condizioni sulle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const RendimentoArchivio r = CalcolaRendimentoArchivio(p.t.s);
         // Taken before the outcome is known, so a failure must also bring the figures back to
         // those of a missing file, even when the fault falls in the second reading.
         p.calcolo = Righe(r.esaminati, r.vinti);
         // The forecast's statistics read the file again, and tell a fault there too.
         return r.letto && r.pronostico.letto;
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"numeri delle ultime estrazioni in gioco",
       [](Prova& p) {
         EstrazioniInGioco(p);
         // Two settings the calculation works from. They are set here because without them the
         // result could be empty even with the file read whole, and an empty result is what this
         // row takes as a failure.
         p.t.s.stampa.LimiteConfronto = 2;
         p.t.s.sistemi.UltimeUsciteConfronto = 1;
       },
       {kFileArchivioInGioco},
       [](Prova& p) {
         CaricaNumeriUguVerticale(p.t.s);
         p.calcolo.clear();
         // Only places that are not zero enter the text, so an empty text means that no number was
         // taken. With two draws in the file that can come only from a read that failed.
         for (const std::int32_t x : p.t.s.condizioni.NumeriUguVerticale)
           if (x != 0) p.calcolo += Righe(x);
         return !p.calcolo.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"gruppi di valori dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const ValoriGruppi r = ValoriGruppiArchivio(p.t.s, p.gruppi, p.av);
         p.calcolo = Righe(r.lette, r.righe.size());
         return r.letto;
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"ritardi vari dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const auto r = CalcolaStatisticheRitardiVari(p.t.s);
         // Only the number of rows is compared. The calculation has no flag of its own here, and
         // an empty list stands for a failure, which holds because the file has draws.
         p.calcolo = Righe(r.size());
         return !r.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"ritardi dell'ambata all'ultima estrazione",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const UltimaEstrazioneAmbata u = RitardiAmbataUltimaEstrazione(p.t.s);
         // Numbers and date of the last draw together. A reader that stopped after the first line
         // would show the draw of 02-01-2020 as the last, and the text would not match.
         p.calcolo = u.Numeri + u.Data;
         return !p.calcolo.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"ritardi degli ambi all'ultima estrazione",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const UltimaEstrazioneAmbi u = RitardiAmbiUltimaEstrazione(p.t.s);
         // As for the single numbers, an empty text is the sign of a failure, and both fields must
         // be empty for it.
         p.calcolo = u.Numeri + u.Data;
         return !p.calcolo.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      // Figures of the draws in play computed where no notice can be shown, told by their caller.
      {"statistiche dei valori dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const StatisticheValori t = CalcolaFrequenzaNumeri(p.t.s);
         // The calculation shows no notice by itself: it hands back a flag and an error, and the
         // next line does what its caller does, turning them into the notice. The figures are kept
         // only when the flag says the file was read.
         if (t.letto) p.calcolo = Righe(t.concorsi, t.Valore(1).usciti, t.Valore(11).ritardo);
         return LettoOAvviso(p.t.s, kFileArchivioInGioco, t.letto, t.errore);
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"statistiche di un link dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const StatisticheLink t = CalcolaStatisticheLink(p.t.s, 1);
         // A count and a tally from the same reading, stored together or not at all.
         if (t.letto) p.calcolo = Righe(t.lette, t.conteggi[0]);
         return LettoOAvviso(p.t.s, kFileArchivioInGioco, t.letto, t.errore);
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"statistiche di un quadro dalle estrazioni in gioco",
       EstrazioniInGioco,
       {kFileArchivioInGioco},
       [](Prova& p) {
         const StatisticheQuadro t = CalcolaStatisticheQuadro(p.t.s, 1);
         // The same rule for the box: without a whole reading the text stays "prima", so a share
         // computed on fewer draws cannot pass.
         if (t.letto) p.calcolo = Righe(t.lette, t.sbagliate);
         return LettoOAvviso(p.t.s, kFileArchivioInGioco, t.letto, t.errore);
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      // The archive editor's rows, which its save writes back.
      {"righe dell'editor dell'archivio",
       [](Prova& p) {
         p.t.Scrivi(kFileArchivio,
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
       },
       {kFileArchivio},
       [](Prova& p) {
         // The text holds the flag, the number of rows and the numbers of the last row. The last
         // row is looked at only if there is one, as a failed load may give none.
         const CaricamentoEditor c = CaricaEstrazioni(p.t.s);
         p.calcolo =
             Righe(c.letto, c.righe.size()) + (c.righe.empty() ? "" : c.righe.back().celle.numeri);
         // A damaged row counts as a failure too: rows cut short by the fault must not be taken
         // for the whole archive.
         return c.letto && c.rigaDanneggiata == 0;
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true,
       // The window's save, refused over an archive it could not read.
       [](Prova& p) {
         // The save puts a single draw in place of the two in the archive. If the check let it
         // through after a failed read, both would be lost and the comparison of the folder would
         // show it; after a good read the change is expected, so the row says that it writes.
         if (SalvabileOAvviso(p.t.s, kFileArchivio))
           RiscriviArchivio(p.t.s, 0, {{"05-01-2020", "01-02-03-04-05-06", "07"}});
       },
       true,
       {Righe(false, 0)}},
      // The search window's archive, saved again under its name.
      {"archivio personale della ricerca",
       [](Prova& p) {
         p.t.Scrivi("garv/mio.cna",
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
       },
       {"garv/mio.cna"},
       [](Prova& p) {
         std::vector<RigaArchivioPersonale> righe;
         // Leaves before the text is touched, and before the last row is asked for: on an empty
         // list that would be undefined.
         if (!CaricaArchivioPersonale(p.t.s, "mio", righe)) return false;
         p.calcolo = Righe(righe.size()) + righe.back().colonna;
         return true;
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true,
       [](Prova& p) {
         // The same guard as in the editor, under the name of the personal archive: one row would
         // replace two if it were skipped.
         if (SalvabileOAvviso(p.t.s, FileArchivioPersonale("mio")))
           SalvaArchivioPersonale(p.t.s, "mio", {LeggiRigaPersonale("01-02-03-04-05-0607")},
                                  {true});
       },
       true},
      {"segni di un sistema salvato",
       [](Prova& p) { SistemaDiDue(p, "mio"); },
       {"kvz/mio.sse", "kvz/mio.cna"},
       [](Prova& p) {
         const auto c = ContaSegniSistema(p.t.s, "mio");
         // Low and high numbers of the count, stored only when both files of the system gave what
         // was needed.
         if (c) p.calcolo = Righe((*c)[1], (*c)[2], (*c)[48]);
         return c.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      // The download's address: never the default site in place of the one set.
      {"sito del produttore",
       [](Prova& p) { p.t.Scrivi(kFileSito, "http://127.0.0.1:8080/\r\n"); },
       {kFileSito},
       [](Prova& p) {
         const auto sito = SitoProduttore(p.t.s);
         // Stored only if there is an answer. The text therefore keeps "prima" after a failure,
         // and a default given in place of the one set would be seen.
         if (sito) p.calcolo = *sito;
         return sito.has_value();
       },
       [](Prova& p) { return std::vector<std::string>{p.calcolo}; },
       true},
      {"nomi dei ridotti",
       [](Prova& p) { p.t.Scrivi("garv/nomir.rid", "Uno\r\nDue\r\n"); },
       {"garv/nomir.rid"},
       [](Prova& p) {
         LeggiNomiRidotti(p.t.s, p.nomi);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.nomi[1] + "|" + p.nomi[2]}; },
       true},
      {"calcolatrice scelta",
       [](Prova& p) { p.t.Scrivi(kFileCalcolatrice, "mia-calc -x\r\n"); },
       {kFileCalcolatrice},
       [](Prova& p) {
         // A list of commands, each split in words: the first word of the first command is the one
         // compared, here "mia-calc".
         p.comandi = ComandiCalcolatrice(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             p.comandi.empty() || p.comandi[0].empty() ? std::string("nessuno") : p.comandi[0][0]};
       },
       true,
       {},
       false,
       // Not another calculator than the one chosen: none, with the notice.
       {"nessuno"}},
      {"dati della cedolina",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("giocate"));
         DatiCedolina d;
         d.titolo = "Sistema";
         d.stati[4] = 1;
         ASSERT_TRUE(ScriviDatiCedolina(p.t.s, d));
       },
       {"giocate/cedolina.txt"},
       [](Prova& p) {
         // The optional carries the failure, and it is empty before the read as well, so "nessuna"
         // is both the old state and the refused one.
         p.cedolina = LeggiDatiCedolina(p.t.s);
         return p.cedolina && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             p.cedolina ? p.cedolina->titolo + Righe(p.cedolina->stati[4]) : "nessuna"};
       },
       true},
      {"riepilogo del registro del banco",
       [](Prova& p) {
         p.t.Scrivi(FileConcorso(9),
                    "***\r\n 0 \r\nSingole Schedine\r\n2,00\r\nd\r\no\r\n"
                    " 0  0  0  0  0  1  1  0  0 \r\n 1  2  3  4  5  6  0 \r\n");
       },
       {FileConcorso(9)},
       [](Prova& p) {
         // The summary is returned by value and replaces the old one even on a failure. Totals
         // counted up to the fault must not be kept: they would look like true ones.
         p.registro = ContaRegistro(p.t.s, 9);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{Righe(p.registro.sistemi[2], p.registro.centesimi[2])};
       },
       true},
      {"colonne da un file di testo",
       [](Prova& p) {
         p.t.s.gioco.NumeriGioco = 48;
         // The room is made before the import, which puts the columns in the deposit of the state.
         p.t.s.colonne.Dimensiona(40);
         p.t.Scrivi("colonne.txt", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n");
       },
       {"colonne.txt"},
       [](Prova& p) {
         return ImportaColonneTesto(p.t.s, p.t.s.dati.Percorso("colonne.txt")) ==
                    EsitoColonneTesto::Fatto &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.t.s.colonne.ColonneInMemoria)}; },
       true},
      {"colonne filtro dalle estrazioni",
       [](Prova& p) {
         p.t.s.gioco.NumeriGioco = 48;
         p.t.Scrivi("garv/archivio2.cna",
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
       },
       {"garv/archivio2.cna"},
       [](Prova& p) {
         // Draws 1 and 2 become two rows, and the result expected is their number. The fingerprint
         // takes the second row and the last row used, so an import stopped after the first draw
         // gives a last row that matches no accepted text.
         return ImportaColonneVincenti(p.t.s, p.filtro, {1, 2}, {}) == 2 &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{p.filtro.Riga(2).Numeri + Righe(p.filtro.UltimaRigaUsata)};
       },
       true},
      {"colonne filtro da un file di testo",
       [](Prova& p) {
         p.t.s.gioco.NumeriGioco = 48;
         p.t.Scrivi("filtro.txt", "1 2 3\r\n40 41\r\n");
       },
       {"filtro.txt"},
       [](Prova& p) {
         // Here the good result is 0, while the import from the draws gives the number of rows
         // taken. The rows are checked by the fingerprint.
         return ImportaColonneDaTesto(p.t.s, p.filtro,
                                      p.t.s.dati.Percorso("filtro.txt").string()) == 0 &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{p.filtro.Riga(2).Numeri + Righe(p.filtro.UltimaRigaUsata)};
       },
       true},
      {"colonne da rielaborare",
       [](Prova& p) {
         SistemaDiDue(p, "prova");
         p.t.s.esecuzione.NomeSistema = "prova";
         // As many as the system saved on disk holds, so that a list of another length can come
         // only from a fault.
         p.t.s.sistemi.ColonneDaRielaborare = 2;
       },
       {"kvz/prova.cna"},
       [](Prova& p) { return LeggiColonneDaRielaborare(p.t.s, p.colonne); },
       [](Prova& p) { return std::vector<std::string>{Righe(p.colonne.size())}; },
       true},
      {"colonne sul video di un sistema",
       [](Prova& p) {
         SistemaDiDue(p, "prova");
         // The system in use has another name than the one asked for, so the columns wanted are
         // those of the file and not those of the system at hand.
         p.t.s.esecuzione.NomeSistema = "altro";
       },
       {"kvz/prova.cna"},
       [](Prova& p) {
         return CaricaColonneVideo(p.t.s, p.video, "prova.cna") == EsitoCaricamento::Caricato &&
                p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.video.ColonneVideo())}; },
       true},
      {"indice dei sistemi del cruciverba",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("andor"));
         // A marker line, one entry and its text: the least that gives an index with an entry to
         // look at. The fingerprint takes the last entry, so a successful read must give at least
         // one.
         p.t.Scrivi(kFileIndiceCruciverba,
                    RigaMarcatoreIndice(1) + "\r\n" + RigaVoceIndice(2, 29) + "\r\nlinea\r\n");
       },
       {kFileIndiceCruciverba},
       [](Prova& p) {
         p.indice = LeggiIndiceSistemi(p.t.s);
         return p.indice.has_value();
       },
       [](Prova& p) {
         return std::vector<std::string>{
             p.indice ? Righe(p.indice->voci.size()) + p.indice->voci.back().testo : ""};
       },
       true},
      {"casuali del cruciverba",
       [](Prova& p) {
         StatoCruciverba& c = p.t.s.cruciverba;
         c.SelezioneCasuali[2][3] = 1;
         c.CursoriFrequenza[1] = 12;
         c.PosizioneQuote = 4;
         // The position of the quotes is passed by itself, with the same 4 set in the state. The
         // state is then cleared and marked at another cell, so old and new choices cannot be
         // confused.
         ASSERT_TRUE(SalvaCasuali(p.t.s, 4));
         c = {};
         c.SelezioneCasuali[5][5] = 2;
       },
       {kFileCasualiCruciverba},
       [](Prova& p) { return CaricaCasuali(p.t.s); },
       [](Prova& p) {
         const StatoCruciverba& c = p.t.s.cruciverba;
         return std::vector<std::string>{Righe(c.SelezioneCasuali[2][3], c.SelezioneCasuali[5][5],
                                               c.CursoriFrequenza[1], c.PosizioneQuote)};
       },
       true,
       // The window's close.
       [](Prova& p) { SalvaCasuali(p.t.s, p.t.s.cruciverba.PosizioneQuote); }},
      {"ultime estrazioni dello spoglio",
       [](Prova& p) {
         p.t.Scrivi(kFileArchivio,
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
       },
       {kFileArchivio},
       [](Prova& p) {
         // Fills an archive kept by the caller, and the total is compared: 2 draws in the file, so
         // a total of 1 would be a read kept half way.
         CaricaUltimeEstrazioni(p.t.s, p.ultime);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{Righe(p.ultime.Totale())}; },
       true},
      {"elenco delle piramidi",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("piramide"));
         Piramide q;
         q.Quote = "12";
         ASSERT_TRUE(SalvaPiramide(p.t.s, "mia", q));
       },
       {"piramide/mia.psc"},
       [](Prova& p) {
         // A pyramid that cannot be read is part of a list, so the list may come back without it,
         // as if the file were missing. What may not happen is that this goes without a notice, or
         // that an entry appears with its data cut.
         p.schemi = ElencaSchemiPiramide(p.t.s);
         return p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) {
         return std::vector<std::string>{Righe(p.schemi.size()) +
                                         (p.schemi.empty() ? "" : p.schemi[0].nome)};
       },
       true},
      {"clienti",
       [](Prova& p) {
         ASSERT_TRUE(
             SalvaClienti(p.t.s, {{"1", "Rossi", "06 123", "", ""}, {"2", "Bianchi", "", "", ""}}));
       },
       {kFileClienti},
       [](Prova& p) { return LeggiClienti(p.t.s, p.persone); },
       [](Prova& p) {
         // One piece per row, closed by a bar, so two rows never run into one. Before the read the
         // text is "prima|"; a grid with just the first of the two clients would match nothing.
         std::string r;
         for (const RigaPersona& q : p.persone) r += q.numero + q.nome + q.telefono + "|";
         return std::vector<std::string>{r};
       },
       true,
       // The window's save of the grid it shows.
       [](Prova& p) {
         // After a failed read the grid still has its old row, or none. Saved without this check,
         // it would take the place of the clients on disk.
         if (SalvabileOAvviso(p.t.s, kFileClienti)) SalvaClienti(p.t.s, p.persone);
       }},
      {"scheda dei partecipanti",
       [](Prova& p) {
         // The same function name as in the row on the conditions: the list of persons as last
         // argument picks the one for the participants' grid.
         ASSERT_TRUE(SalvaScheda(p.t.s, "kvz/mio.par", {{"", "Rossi", "06 123", "", ""}}));
       },
       {"kvz/mio.par"},
       [](Prova& p) { return LeggiScheda(p.t.s, "kvz/mio.par", p.persone); },
       [](Prova& p) {
         std::string r;
         for (const RigaPersona& q : p.persone) r += q.numero + q.nome + q.telefono + "|";
         return std::vector<std::string>{r};
       },
       true,
       // The window's save of the grid it shows.
       [](Prova& p) {
         if (SalvabileOAvviso(p.t.s, "kvz/mio.par")) SalvaScheda(p.t.s, "kvz/mio.par", p.persone);
       }},
      // The archive as its rewrites, its copy in play and the download read it.
      {"archivio",
       [](Prova& p) {
         p.t.Scrivi(kFileArchivio,
                    "01-02-03-04-05-0607 02-01-2020\r\n11-12-13-14-15-1617 04-01-2020\r\n");
       },
       {kFileArchivio},
       [](Prova& p) { return LeggiRigheDati(p.t.s, kFileArchivio, p.righeArchivio); },
       [](Prova& p) {
         // The number of lines and the last of them. A rewrite starts from these lines, so one
         // missing here would be a draw lost from the archive.
         return std::vector<std::string>{Righe(p.righeArchivio.size()) +
                                         (p.righeArchivio.empty() ? "" : p.righeArchivio.back())};
       },
       true},
      {"sfondo",
       [](Prova& p) { ASSERT_TRUE(ScriviPercorsoSfondo(p.t.s, "/home/u/foto.png")); },
       {"garv/foto.txt"},
       [](Prova& p) {
         // The path is returned by value, and an empty one is a failure even without a notice. The
         // marker is thus always replaced, and after a fault the text must be that of a missing
         // file.
         p.sfondo = LeggiPercorsoSfondo(p.t.s);
         return !p.sfondo.empty() && p.t.avvisi.mostrati.empty();
       },
       [](Prova& p) { return std::vector<std::string>{p.sfondo}; },
       true},
      {"suono",
       [](Prova& p) {
         fs::create_directories(p.t.s.dati.Percorso("media"));
         // 70,000 bytes, more than 65,536: a reader that takes blocks up to that size needs at
         // least two, so a fault can fall after part of the sound has come in. The whole content
         // is the fingerprint, and a shortened one is refused.
         p.t.Scrivi("media/prova.wav", std::string(70'000, 'w'));
       },
       {"media/prova.wav"},
       [](Prova& p) { return LeggiFileSuono(p.t.s, "media/prova.wav", p.suono); },
       [](Prova& p) { return std::vector<std::string>{p.suono}; }},
  };
}

// What the read fills, once with the files there and once without them.
struct Attese {
  // Both lists have the parts in the order the row's fingerprint gives them, so the same index
  // stands for the same file or unit in every comparison.
  std::vector<std::string> letto, senza;
};

// Takes the two reference results from the reader itself, so the table does not have to write out
// the expected texts. They are as good as the reader without faults: the test checks that faults
// change nothing, not that the values are right.
Attese Misura(const Lettore& l) {
  Attese a;
  {
    // Ends with its block, so its data folder and state are done with before the second trial is
    // built.
    Prova p;
    l.prepara(p);
    EXPECT_TRUE(l.leggi(p)) << "a read without faults fails";
    a.letto = l.impronta(p);
  }
  Prova p;
  l.prepara(p);
  // Removed after the preparation, which needs to write them and sets the memory too: only the
  // files differ from the first trial.
  for (const std::string& f : l.file) fs::remove(p.t.s.dati.Percorso(f));
  // The result is dropped, because a missing file is a normal case for some readers and a refusal
  // for others. What counts is the state it leaves, which a failed read may also leave.
  l.leggi(p);
  a.senza = l.impronta(p);
  return a;
}

// For every row, first a fault at each step in turn, then, for readers with a notice, each file
// made unreadable at its first, second and later reading. The first half asks that nothing be half
// read or lost; the second that the user be told the true cause.
TEST(LettureGuaste, OgniPassoGuastoLasciaTuttoComEra) {
  for (const Lettore& l : Lettori()) {
    SCOPED_TRACE(l.nome);
    const Attese attese = Misura(l);
    const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
      SCOPED_TRACE(guasto);
      Prova p;
      l.prepara(p);
      // Taken after the preparation, so it holds the markers, and before the fault layer is in
      // force, as some fingerprints read files.
      const std::vector<std::string> prima = l.impronta(p);
      const auto cartella = Cartella(p.t.s.dati.Radice());
      p.t.s.dati.UsaStrato(strato);
      const bool letto = l.leggi(p);
      // The disk comes back as soon as the read is over. The fingerprint and the save at the close
      // must meet no fault: what is looked for is damage done by a good save after a bad read.
      p.t.s.dati.UsaStrato(StratoDisco());
      // Before the close, which may change the memory: the fingerprint must show what the read
      // alone left.
      const std::vector<std::string> dopo = l.impronta(p);
      if (l.chiudi) l.chiudi(p);
      // A fault does not have to end in a refusal: a reader may get over it. But if it says it
      // read, it must have everything, as in the trial without faults.
      if (letto) {
        // Whole, as read without a fault.
        EXPECT_EQ(dopo, attese.letto);
        if (!l.scrive) {
          // No tidying first: a read that succeeds may not even leave a temporary file, and the
          // save at the close must give the same bytes. Rows that write are excused.
          EXPECT_EQ(Differenze(cartella, Cartella(p.t.s.dati.Radice())), "");
        }
        return;
      }
      // A refusal with no fault met would mean the reader fails by itself, and the checks below
      // would prove nothing.
      EXPECT_TRUE(strato.Guastato());
      if (l.avvisa) {
        EXPECT_FALSE(p.t.avvisi.mostrati.empty());
      }
      // Each part as it was, as a missing file leaves it, or read whole: never half read.
      ASSERT_EQ(dopo.size(), prima.size());
      // Each part is judged alone, so with two files the first may be new and the second old. The
      // extra state a row allows is looked up only within its list, which may be shorter or empty.
      for (std::size_t i = 0; i < dopo.size(); ++i)
        EXPECT_TRUE(dopo[i] == prima[i] || dopo[i] == attese.senza[i] ||
                    dopo[i] == attese.letto[i] || (i < l.vuoto.size() && dopo[i] == l.vuoto[i]))
            << "part " << i << ": " << dopo[i];
      // Nothing lost, not even by the save of the close, once the next start has tidied up.
      test::AlProssimoAvvio(p.t.s);
      // This holds for rows that write as well: an operation that says it failed may leave no
      // result, nor touch what was there.
      EXPECT_EQ(Differenze(cartella, Cartella(p.t.s.dati.Radice())), "");
    });
    // Zero would mean that no step was ever made to fail, and the row would pass without having
    // been tested.
    EXPECT_GT(passi, 0);
    if (!l.avvisa) continue;
    // A file there that the disk will not give, at its first reading or at a later one: the
    // notice says reading failed and names it.
    for (const std::string& file : l.file)
      for (int dopo = 0;; ++dopo) {
        SCOPED_TRACE(file);
        SCOPED_TRACE(testing::Message() << "after " << dopo << " readings");
        Prova p;
        l.prepara(p);
        const auto cartella = Cartella(p.t.s.dati.Radice());
        // The layer gets the bare name of the file, the error, and how many readings to let
        // through first. For a file read twice, 0 spoils the first reading and 1 the second.
        const test::StratoLetturaGuasta guasto(fs::path(file).filename().string(), EIO, dopo);
        p.t.s.dati.UsaStrato(guasto);
        const bool letto = l.leggi(p);
        // The first reading must meet the fault: a reader that went round the file layer
        // would otherwise pass here unseen.
        if (dopo == 0) {
          EXPECT_TRUE(guasto.Guastato()) << "never read through the file layer";
        }
        // Reached when the reader opens the file fewer times than were let through: there is no
        // later reading left to spoil, and the loop goes on to the next file. Without this stop it
        // would never end.
        if (!guasto.Guastato()) break;
        EXPECT_FALSE(letto);
        // Here the close runs with the fault still in force, as it would on a disk that goes on
        // failing. Its save may add notices of its own.
        if (l.chiudi) l.chiudi(p);
        p.t.s.dati.UsaStrato(StratoDisco());
        std::vector<std::string> letture;
        for (const Avviso& a : p.t.avvisi.mostrati) {
          // A file outside the data folder's own names is named by its whole path.
          std::string nome = a.righe[2].value_or("");
          const std::string intero = p.t.s.dati.Percorso(file).string();
          if (nome == intero) nome = file;
          // Title, second line and third line joined: together they say that it is a reading error
          // and which file it concerns.
          letture.push_back(a.titolo.value_or("") + "|" + a.righe[1].value_or("") + "|" + nome);
        }
        // The notice must be among those shown, not the only one, since the close may have added
        // others.
        EXPECT_NE(std::find(letture.begin(), letture.end(),
                            "Errore di lettura:|Lettura non riuscita:|" + file),
                  letture.end())
            << testing::PrintToString(letture);
        // Compared without the tidying of the next start: a reading that fails gives no reason to
        // leave anything in the folder.
        EXPECT_EQ(Differenze(cartella, Cartella(p.t.s.dati.Radice())), "");
      }
  }
}

// A save of several files reads each new one back for its check values: a disk that will not give
// it back (at that reading, or at any earlier one of the save) stops the save with the read notice
// naming the file, and leaves every file as it was. The same for every save of a set.
TEST(LettureGuaste, UnFileDellInsiemeNonRilettoDaLAvvisoDiLettura) {
  // One save to try. Its function gives no result: a case is judged by the notices shown and by
  // the folder.
  struct Salvataggio {
    const char* nome;
    std::string file;  // its name in the notice
    std::function<void(Prova&)> salva;
    bool sopra = false;  // over a system "unito" already there
  };
  // The saves whose windows give a notice of their own: the read notice first, theirs for the
  // other failures.
  const auto comeLaFinestra = [](Prova& p, bool fatto, const FileNonLeggibile& nonLetto) {
    // The second notice appears only if the first had nothing to tell. Shown together they would
    // break the check below, which wants exactly one.
    if (!fatto && !AvvisoInsiemeNonLetto(p.t.s, nonLetto))
      MostraAvviso(p.t.s, {113, "Non salvato:", {"", "", "", ""}});
  };
  const std::vector<Salvataggio> casi{
      {"editor dell'archivio", "kvz/archivio.sse",
       [&](Prova& p) {
         FileNonLeggibile f;
         // The file not read is passed on by reference, so it does not matter that the save fills
         // it in another argument of the same call: it is looked at only inside, when the save is
         // over. A copy could be taken before.
         comeLaFinestra(
             p, RiscriviArchivio(p.t.s, 1, {{"05-01-2020", "01-02-03-04-05-06", "07"}}, &f), f);
       }},
      {"aggiornamento scaricato", "kvz/archivio.sse",
       [&](Prova& p) {
         FileNonLeggibile f;
         comeLaFinestra(p, ApplicaArchivioLavoro(p.t.s, {kRigaArchivio, kRigaArchivio}, &f), f);
       }},
      {"archivio come sistema", "kvz/archivio.sse",
       [&](Prova& p) {
         FileNonLeggibile f;
         comeLaFinestra(p, ConvertiArchivioInSistema(p.t.s, nullptr, &f), f);
       }},
      {"archivio ripristinato", "kvz/archivio.sse",
       [&](Prova& p) {
         FileNonLeggibile f;
         // Restores from the folder "copia", whose archive has one draw against the two in use, so
         // a restore carried out in part cannot go unnoticed.
         comeLaFinestra(
             p, RipristinaArchivio(p.t.s, p.t.s.dati.Percorso("copia"), &f) == EsitoCopia::Fatta,
             f);
       }},
      {"ridotti automatici", "kvz/auto.sse",
       [&](Prova& p) {
         NumeriAutomatici tabellone{};
         tabellone[1] = 1;
         FileNonLeggibile f;
         comeLaFinestra(p, SalvaSisteminiGenerati(p.t.s, "auto", tabellone, &f), f);
       }},
      {"sistema", "kvz/mio.cna",
       [](Prova& p) {
         // Three columns over the two saved under the same name: the new set differs from the old,
         // and a single file replaced would show in the folder.
         test::SistemaDaSalvare(p.t.s, "mio", 3);
         SalvaSistema(p.t.s, p.av);
       }},
      {"registro del banco e contatore", FileNumeroProgressivo(7),
       [](Prova& p) { AccodaRegistro(p.t.s, 7, {"7  8  9  10  11  12  "}); }},
      {"unione di due sistemi", "kvz/unito.cna", [](Prova& p) { UnisciUnoEDue(p); }},
      {"unione sopra un sistema", "kvz/unito.cna", [](Prova& p) { UnisciUnoEDue(p); }, true},
      {"operazione fra colonne", "kvz/unito.sse", [](Prova& p) { TogliDueDaUno(p); }},
  };
  // On a FAT stick (no second names) the kept copy of the old set is itself a read of it.
  for (const bool fat : {false, true})
    for (const Salvataggio& k : casi) {
      SCOPED_TRACE(testing::Message() << k.nome << (fat ? " on FAT" : ""));
      // Declared outside the loop because the check after it needs the number of readings that met
      // the fault.
      int dopo = 0;
      for (;; ++dopo) {
        SCOPED_TRACE(testing::Message() << "after " << dopo << " readings");
        Prova p;
        // The same preparation serves all the cases, so each finds more files than it needs. That
        // also checks that a save stopped half way leaves the other systems alone.
        SistemaDiDue(p, "mio");
        DueSistemi(p);
        if (k.sopra) SistemaDiDue(p, "unito");
        fs::create_directories(p.t.s.dati.Percorso("giocate"));
        p.t.Scrivi(FileConcorso(7), "1  2  3  4  5  6  \r\n");
        p.t.Scrivi(kFileArchivio, std::string(kRigaArchivio) + "\r\n" + kRigaArchivio + "\r\n");
        fs::create_directories(p.t.s.dati.Percorso("copia"));
        p.t.Scrivi("copia/archivio.cna", std::string(kRigaArchivio) + "\r\n");
        // The saves of the preparation may have shown notices; they go, as the list is compared
        // whole further down.
        p.t.avvisi.mostrati.clear();
        const auto cartella = Cartella(p.t.s.dati.Radice());
        const std::string nome = fs::path(k.file).filename().string();
        const test::StratoLetturaGuasta guasto(nome, EIO, dopo);
        // Both layers are built with the same fault, but one alone is put in force and asked
        // afterwards whether it met it. The other is never used in this turn.
        const test::StratoLetturaGuastaSu<test::StratoFat> guastoFat(nome, EIO, dopo);
        // The cast gives the two choices a common type. The result is a reference to the layer
        // itself, not a copy cut down to its base.
        p.t.s.dati.UsaStrato(fat ? static_cast<const StratoFile&>(guastoFat) : guasto);
        k.salva(p);
        p.t.s.dati.UsaStrato(StratoDisco());
        // The save no longer reads the file that many times, so it went through without a fault,
        // and what it wrote is not compared.
        if (!(fat ? guastoFat.Guastato() : guasto.Guastato())) break;
        std::vector<std::string> avvisi;
        for (const Avviso& a : p.t.avvisi.mostrati)
          avvisi.push_back(a.titolo.value_or("") + "|" + a.righe[1].value_or("") + "|" +
                           a.righe[2].value_or(""));
        // The whole list is compared: one notice, with the right file. A second one, such as "Non
        // salvato:", would give the user two reasons for the same failure.
        EXPECT_EQ(avvisi,
                  std::vector<std::string>{"Errore di lettura:|Lettura non riuscita:|" + k.file});
        EXPECT_EQ(Differenze(cartella, Cartella(p.t.s.dati.Radice())), "");
      }
      // At least one reading must have been spoiled, which proves that the save reads the file
      // back. Without this, a save that never did so would leave the loop at once and pass.
      EXPECT_GT(dopo, 0) << "no reading of the file met the fault";
    }
}

}  // namespace
}  // namespace zef
