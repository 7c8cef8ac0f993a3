#pragma once
// The program's shared state: what the windows hand to each other and what the engines work on,
// grouped by subsystem. main creates one; every test builds a fresh one.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Avvisi.h"
#include "core/base/CartellaDati.h"
#include "core/base/Notifiche.h"
#include "core/base/Numeri.h"
#include "core/base/UscitaAudio.h"
#include "core/state/DatiSpoglio.h"
#include "core/state/DepositoColonne.h"
#include "core/state/DistribuzioniSistema.h"
#include "core/state/ImpostazioneCondizioni.h"
#include "core/state/StatoArchivio.h"
#include "core/state/StatoCalcolo.h"
#include "core/state/StatoComandi.h"
#include "core/state/StatoCruciverba.h"
#include "core/state/StatoRidotti.h"
#include "core/state/StatoSistemi.h"
#include "core/state/StatoStampa.h"

namespace zef {

class LettoreTesto;

// 11111 marks a bound the user never set.
inline constexpr std::int32_t SenzaLimite = 11111;

struct StatoGioco {
  std::int32_t NumeriGioco = 48;
  // 1 for 0 and every even number up to NumeriGioco.
  std::array<std::uint8_t, 91> NumeroPari{};
};

struct StatoPronostico {
  // 0 out, 1 in play, 2 fixed in every column.
  std::array<std::uint8_t, 91> StatoNumeri{};
  std::int32_t NumeroFisse = 0;
};

// How the forecast is developed (written by the system-setup window).
struct SceltaSviluppo {
  std::int32_t TipoSviluppo = 0;
  std::int32_t DifferenzaColonne = 1;
  std::int32_t CodiceGaranzia = 0;  // 6 integral, 1..5 guarantee, 20 + d own difference
  std::int32_t ValoreDifferenza = 0;
  std::int32_t DifferenzaAttiva = 0;
  double CoperturaSistema = 100.0;
  std::uint8_t ModoRielaborazione = 0;
};

// The options kept in "garv/varie.csv" from one run to the next.
struct Opzioni {
  Valuta CostoColonna = 0;
  std::int32_t ModoCondizioniSistema = 0;
  std::int32_t SalvaColonne = 0;
  std::uint8_t AvvisoFineCalcolo = 0;
  std::uint8_t SuonoFineSviluppo = 0;
  std::int32_t NumeroConcorso = 0;
  std::uint8_t MescolaAttivo = 0;
  std::uint8_t ModoRicalcolo = 0;
  std::uint8_t CalcoloImmediato = 0;
  std::string NomeModelloSchedina;
  std::int16_t TaraturaStampante = 0;
  std::int16_t SpostamentoStampa = 0;

  bool operator==(const Opzioni&) const = default;
};

// Flags and values that windows and procedures hand to each other.
struct StatoEsecuzione {
  bool SistemaSviluppato = false;
  bool ColonneNonSalvate = false;
  bool ColonneCaricate = false;
  std::int32_t ModificheNonSalvate = 0;
  std::uint8_t CondizioniModificate = 0;
  std::int32_t CondizioneCorrente = 0;  // the condition an editor window starts from
  // A file list that lay over the board was double-clicked: the board's next click is its echo.
  bool ClickTabelloneDaIgnorare = false;
  // The run's own state, not a hand-over: the window that shows the running development's
  // progress, set as a run starts and cleared as it ends.
  std::uint8_t FinestraChiamante = 0;
  std::uint8_t CalcoloInCorso = 0;
  // 100 shutdown; 200 the recalculation loop that meets it ends (written by the stop, a condition
  // window's close and the engines' failures, whichever window's loop runs next).
  std::uint8_t ChiusuraRichiesta = 0;
  std::int32_t SviluppoInCorso = 0;
  std::int32_t ComandoInCorso = 0;
  std::uint8_t CalcoloAnnullato = 0;
  std::int32_t CodiceAvviso = 0;
  std::string NomeSistema;
  std::int32_t GiocoExtra = 1;   // 2 = the extra-number game is played with the columns
  std::int16_t NumeriExtra = 0;  // extra numbers per column, 0 counts as 1
  std::string CostoSistema;
  // Files there that could not be read, with the errno: no save writes over them.
  std::vector<std::pair<std::string, int>> FileNonLetti;
  // The background's file would not read at its last read: told once, not at every re-tile.
  bool SfondoNonLetto = false;
};

// Slip geometry read at start-up from the printer calibration files.
struct LayoutSchedina {
  std::int32_t CaselleMaxRiga = 0;
  std::int32_t RigheGriglia = 0;
  std::array<std::array<std::int32_t, 23>, 23> GrigliaSchedina{};
  std::array<std::array<std::int16_t, 91>, 8> CoordXSchedina{};
  std::array<std::array<std::int16_t, 91>, 8> CoordYSchedina{};
};

// Texts the core writes and the windows show: status-bar panels 1..4, the forecast window's
// labels, the progress clock and the captions.
struct TestiSchermo {
  std::array<std::string, 5> PannelloStato{};
  std::array<std::string, 16> Labba{};
  std::array<std::string, 4> TempoCalcolo{};
  std::string TitoloPrincipale;
  std::string TitoloPronostico;
};

struct Stato {
  CartellaDati dati;
  Avvisi* avvisi = nullptr;      // not owned; set by main or by a test
  UscitaAudio* audio = nullptr;  // not owned; none: silent, and the music player says so
  // What changed, told to the windows that show it.
  Notifiche notifiche;

  StatoGioco gioco;
  StatoPronostico pronostico;
  SceltaSviluppo sviluppo;
  Opzioni opzioni;
  StatoEsecuzione esecuzione;
  DepositoColonne colonne;
  // The whole condition setting (editors, filter columns, boxes, links, levels).
  ImpostazioneCondizioni condizioni;
  // A development run's progress, counters and interface locks.
  StatoCalcolo calcolo;
  // Distribution of condition values over the developed system.
  DistribuzioniSistema distribuzioni;
  LayoutSchedina schedina;
  // Printers, print-run flags, receipt header and the calibration shape of the slips.
  StatoStampa stampa;
  TestiSchermo schermo;
  // System files: load and save flags, picker answers, open mode.
  StatoSistemi sistemi;
  // Tables computed from the working subset of the archive.
  StatoArchivio archivio;
  DatiSpoglio spoglio;
  // Control states the forecast, setup and main windows hand to each other.
  StatoComandiPronostico comandi;
  // The rows of a reduced-system lookup and its position matrix.
  StatoRidotti ridotti;
  // The Cruciverba scheme and what its scan found.
  StatoCruciverba cruciverba;

  // Columns of an integral system of n numbers, C(n, 6), looked up by the number played.
  std::array<std::int32_t, 91> ColonneIntegrali{};
  std::int32_t ConcorsiInGioco = 0;
  // Result code of the last mixer call; the MIDI file the music player opened last.
  std::int32_t EsitoMixer = 0;
  std::string PercorsoMidi;
  std::array<std::string, 21> LettereQuadriAndOr{};
  // Saved left and top edge of each window, a pair per window.
  std::array<std::int32_t, 121> PosizioniFinestre{};
};

// Shows a notice through the state's notice handler with the dialog's protocol: the mode code
// goes into CodiceAvviso and the answer comes back there (and as the result).
int MostraAvviso(Stato& s, const Avviso& a);
// A yes/no question through the notice handler, with the answer in CodiceAvviso (6 "Sì", 7 "No")
// and returned; without a handler the answer is no.
bool DomandaSiNo(Stato& s, const std::string& titolo, const std::string& testo);
// The notice of a file that failed, written or read: "Disco pieno:" for a full disk, else
// "Errore:" with the program's error number; a save the folder's lock refused (75), since another
// copy now holds the folder, says so instead.
void AvvisoErroreScrittura(Stato& s, int numero);
// After a failed save of a set (VersionePrecedente) because the disk would not give one of its
// files: the read notice naming it (as in the data folder), and true; false, with no notice, when
// the failure was no read, for the caller's own notice.
bool AvvisoInsiemeNonLetto(Stato& s, const VersionePrecedente& insieme);
// The same for the file a save that kept no set of its own gave back (errore 0: false).
bool AvvisoInsiemeNonLetto(Stato& s, const FileNonLeggibile& f);
// The notice of a fault nobody foresaw (an exception caught at the edge of a command or a run):
// "Errore:", what was being done (`cosa`) and why it failed (`motivo`), rather than a silent stop.
void AvvisoErroreImprevisto(Stato& s, const std::string& cosa, const std::string& motivo);
// The notice of a folder that refuses the overflow file: the columns past the matrix cannot be
// loaded (or, `sviluppo`, developed).
void AvvisoCartellaSolaLettura(Stato& s, const std::filesystem::path& cartella,
                               bool sviluppo = false);
// A file of the data folder that is there but could not be read (its errno): the read notice,
// and no save writes over it (SalvabileSopra false) until a read of it succeeds, so that a
// passing fault loses nothing.
void FileNonLetto(Stato& s, const std::string& rel, int errore);
// A read of rel that succeeded: its saves are allowed again.
void FileLetto(Stato& s, const std::string& rel);
// False for a file FileNonLetto named: its save is skipped.
bool SalvabileSopra(const Stato& s, const std::string& rel);
// SalvabileSopra, else the read notice of the file again: for a save the user asked for.
bool SalvabileOAvviso(Stato& s, const std::string& rel);
// Whether what a reader fills is later written back over the file it read.
enum class Riscrittura { No, Si };
// LettoreTesto::Apri of rel in the data folder: true when read. A file there that the disk would
// not give shows the read notice, and with Riscrittura::Si is kept from every save over it
// (FileNonLetto) until such a read of it succeeds; a missing file is no notice.
bool ApriFileDati(Stato& s, LettoreTesto& f, const std::string& rel, std::uintmax_t massimo,
                  Riscrittura r);

// The game of the extra numbers switched on (GiocoExtra 2) or off (1), as the forecast shows it.
void ScegliGiocoExtra(Stato& s, bool conExtra);

// A development or a columns load/save is running and has yielded: the core's load, save and
// reset are refused from inside it, as a second development is.
bool LavoroInCorso(const Stato& s);

// A file manager's double click over the board: the next board click is swallowed.
void IgnoraProssimoClickTabellone(Stato& s);

// Asks the computation under way to stop: CalcoloAnnullato, read after every yield (1 a stop; the
// analysis windows' 2, a stop that also ends their own loop). AzzeraArresto clears the request
// before a run of its own.
void ChiediArresto(Stato& s, std::uint8_t codice = 1);
void AzzeraArresto(Stato& s);
// "Interrompi Elaborazione": the run stops and the recalculation loop that meets it ends.
void InterrompiElaborazione(Stato& s);
// A computation outside the development (the archive replay of the conditions) for the time of
// a scope: CalcoloInCorso is 1, so that the windows refuse to change the setting under it, and the
// windows are told as it starts and as it ends (CambioCalcolo). The flag goes back to what it was.
class CorsaCalcolo {
 public:
  explicit CorsaCalcolo(Stato& s);
  ~CorsaCalcolo();
  CorsaCalcolo(const CorsaCalcolo&) = delete;
  CorsaCalcolo& operator=(const CorsaCalcolo&) = delete;

 private:
  Stato& s_;
  std::uint8_t prima_;
};
// How many numbers the hit check's random column takes (1..6); 0 when its window closes.
void ScegliNumeriSpoglio(Stato& s, int numeri);
// The music player frame opened or closed: the main menu's "Musica midi" follows.
void SegnaMusicaAperta(Stato& s, bool aperta);
// The fixed numbers of the forecast the reduced lookup works on.
void RicordaFisseRidotto(Stato& s, std::int32_t fisse);
// Shutdown has begun: the permanent windows accept their close, and no board click is pending.
void AvviaChiusura(Stato& s);
// Something the user would save changed (the system, a box, a column): the captions say so.
void SegnaModificheNonSalvate(Stato& s);
// The left and top edge (twips) of the window whose pair of PosizioniFinestre starts at indice;
// an index outside the table is ignored.
void MemorizzaPosizioneFinestra(Stato& s, int indice, std::int32_t x, std::int32_t y);
// The systems window's "close on open" setting, kept among the window positions; a stored value
// other than 0 or 1 reads as 1.
void ScegliChiudiAllApertura(Stato& s, bool chiudi);
bool ChiudiAllApertura(Stato& s);

}  // namespace zef
