#pragma once
// Personal reduced systems: the files "ridotti/<name>.rid" that the user composes column by
// column, their readers (editor, list, playing), the writer, the counts and the check of the
// guarantee they state.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class CartellaDati;
class StratoFile;

// The editor opens at most this many columns, the forecast window plays at most the second.
inline constexpr std::int32_t kColonneEditorRidotto = 10'000;
inline constexpr std::int32_t kColonneGiocoRidotto = 15'000;

// One personal reduced system: the header values and the columns (numbers of the game,
// ascending within a column).
struct FileRidottoPersonale {
  std::int64_t C = 0;  // column count as the header states it
  std::int64_t P = 0;  // numbers in play
  std::int64_t F = 0;  // capogiochi
  std::int64_t G = 5;  // guarantee 2..6
  std::vector<Colonna6> colonne;
};

// "ridotti/<nome>.rid" under the data root.
std::filesystem::path PercorsoRidottoPersonale(const CartellaDati& dati, const std::string& nome);

// The four header values, read as the list window reads them: present only when all four are
// numbers and more data follows them.
struct TestataRidottoPersonale {
  std::int64_t C = 0, P = 0, F = 0, G = 0;
};
// nullopt when it cannot be read, with the errno of a read the disk did not give in `numero`.
std::optional<TestataRidottoPersonale> LeggiTestataRidottoPersonale(
    const StratoFile& strato, const std::filesystem::path& file, int* numero = nullptr);

enum class EsitoRidottoPersonale {
  Letto,
  Vuoto,          // the file is empty: a system of no columns
  Mancante,       // the file cannot be opened
  TroppeColonne,  // C above the reader's bound (r.C holds it)
  Danneggiato,    // anything else that does not read as the format says (motivo)
};

struct LetturaRidottoPersonale {
  EsitoRidottoPersonale esito = EsitoRidottoPersonale::Mancante;
  FileRidottoPersonale r;
  std::string motivo;
  int errore = 0;  // the errno of a read the disk did not give
};

// The whole file: C (at most maxColonne), P, F, G (2..6), the lines up to "*" (at most
// maxSalti of them), then C columns of six different numbers 1..numeriGioco, each sorted.
LetturaRidottoPersonale LeggiRidottoPersonale(const StratoFile& strato,
                                              const std::filesystem::path& file,
                                              std::int32_t maxColonne, std::int32_t maxSalti,
                                              int numeriGioco);

// The text of the file: four number lines, "*", one 18-character line per column.
std::string TestoRidottoPersonale(const FileRidottoPersonale& r);
// Safe write of the file. False (the old file whole) on any failure.
bool ScriviRidottoPersonale(const StratoFile& strato, const std::filesystem::path& file,
                            const FileRidottoPersonale& r);

// How many numbers the columns use (P) and how many stand in every column (F).
struct ConteggioRidottoPersonale {
  std::int64_t P = 0, F = 0;
};
ConteggioRidottoPersonale ContaNumeriRidotto(const std::vector<Colonna6>& colonne);

// The stated guarantee holds when every draw of six of the columns' numbers that holds every
// capogioco shares at least g numbers with one column, checked with the engine's guarantee check.
bool GaranziaRidottoRispettata(const std::vector<Colonna6>& colonne, int g);

// The editor's display form of a column: two blanks, then per number its sign blank and digits
// followed by four blanks (one digit) or two (two digits).
std::string TestoColonnaRidotto(const Colonna6& c);
// The six numbers read back from that form (0 where a slice holds no number).
Colonna6 ColonnaDaTesto(const std::string& testo);

// The columns of the saved system "kvz/<nome>": its settings file's column count, then its
// columns file. The count alone when it is 0 or above maxColonne (colonne left empty).
struct ImportazioneSistema {
  bool letto = false;  // false: missing or damaged
  std::int64_t C = 0;
  std::vector<Colonna6> colonne;
};
ImportazioneSistema ImportaColonneSistema(const CartellaDati& dati, const std::string& nome,
                                          std::int64_t maxColonne, int numeriGioco);

// "rkvz<k>" with the smallest k whose file does not exist.
std::string NomeLiberoRidotto(const CartellaDati& dati);

// One listed system of the folder (the list window's row).
struct VoceRidottoPersonale {
  TestataRidottoPersonale testata;
  std::string file;  // name in lower case, with ".rid"
};
// Every ".rid" file of "ridotti/" whose header reads, by name.
std::vector<VoceRidottoPersonale> ElencaRidottiPersonali(const CartellaDati& dati);

// Playing a personal system on the forecast.
enum class EsitoInserimento {
  Inserito,
  Inesistente,    // missing, or not the forecast's counts: "Ridotto inesistente:"; unreadable,
                  // with the read notice
  Manomesso,      // too many columns or a number off the board: "Ridotto manomesso:"
  GaranziaFalsa,  // the guarantee it states does not hold
};
// Lays the system of "ridotti/<file>" on the numbers of the forecast and makes it the current
// system (no development), with its guarantee, cost and counts on the panel and the commands that
// need developed columns on. Shows the notice of a failure; a failure leaves the current system
// as it was.
EsitoInserimento InserisciRidottoPersonale(Stato& s, const std::string& file);

// The mapping of stored values onto the forecast: capogiochi onto the fixed numbers in order,
// values that are played numbers stay, the rest onto the free played numbers in order of first
// appearance. False when a stored value finds no number.
bool MappaRidottoSuPronostico(std::vector<Colonna6>& colonne, const std::vector<int>& giocati,
                              const std::vector<int>& fisse, int numeriGioco);

}  // namespace zef
