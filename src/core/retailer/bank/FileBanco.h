#pragma once
// The files of the bank systems in "giocate/": the work file of the last generation run, the
// register of the systems printed for a draw, the per-system forecasts of the run and the
// window's own forecast. Blocks run from a "***" line to the line before the next one.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;

inline constexpr const char* kFileSchedineGenerate = "giocate/cpova.txt";
inline constexpr const char* kFilePronosticoBanco = "giocate/prono.txt";
inline constexpr const char* kFilePronosticoFinestra = "giocate/pronostic.txt";
inline constexpr const char* kFileDatiCedolinaBanco = "giocate/cedolina.txt";
// The register of a draw: "giocate/c12.cna".
std::string FileConcorso(std::int32_t concorso);

// The line without its leading and trailing blanks and tabs.
std::string SenzaBordi(const std::string& r);

// The window's forecast: per number 1..90, 0 out, 1 in play, 2 in every column.
using PronosticoBanco = std::array<std::int32_t, 91>;

// One block as written: lines 1..7 and the body.
struct BloccoBanco {
  std::array<std::int32_t, 91> stati{};  // line 2 writes 1..49
  std::string tipo, costo, data, ora;
  std::array<std::int64_t, 9> valori{};
  std::vector<std::string> corpo;
};
// The block's lines, "***" first.
std::vector<std::string> RigheBlocco(const BloccoBanco& b);

// Body line of a slip panel: its numbers, then the closing 0 (" 3  7  12  0 ").
std::string RigaPannelloBanco(const std::vector<int>& numeri);
// Body line of a reduced column: six 3-character left-aligned fields ("3  15 22 30 41 47 ").
std::string RigaColonnaBanco(const Colonna6& c);

// A file of blocks: the lines before the first "***", then each block's lines ("***" first).
struct FileBlocchi {
  std::vector<std::string> prima;
  std::vector<std::vector<std::string>> blocchi;
};
// nullopt when the file is missing, unreadable (with the read notice, and its errno in `numero`
// when asked) or too large.
std::optional<FileBlocchi> LeggiFileBlocchi(Stato& s, const std::string& rel,
                                            int* numero = nullptr);
FileBlocchi DividiBlocchi(const std::string& testo);

// Block r (1-based) of the work file; nullopt when the file has no such block, or, with the
// disk-error notice, when it is there and cannot be read.
std::optional<std::vector<std::string>> BloccoGenerato(Stato& s, std::int32_t r);

// Rewrites the receipt hand-off with the block alone. False (with the errno in `numero`) when it
// could not be written.
[[nodiscard]] bool ScriviCedolinaBanco(Stato& s, const std::vector<std::string>& blocco,
                                       int* numero = nullptr);
// Appends the block to the register of the draw and stores the progressive number in the draw's
// counter, the two files as one save: a failure leaves both as they were. False on failure, with
// the file's notice ("Disco pieno:" for a full disk).
bool AccodaRegistro(Stato& s, std::int32_t concorso, const std::vector<std::string>& blocco);

// Printing a listed system: the block of row r becomes the receipt hand-off, stampa() prints
// it, and only a whole system that printed is appended to the register of the draw. A print that
// fails registers nothing; a hand-off that cannot be written prints nothing (StampaFallita, after
// the file's notice).
enum class EsitoStampaBanco {
  NessunSistema,
  StampaFallita,
  Stampato,
  Registrato,
  RegistroNonScritto
};
EsitoStampaBanco StampaERegistra(Stato& s, std::int32_t r, bool sistemaIntero,
                                 const std::function<bool()>& stampa);

// Deletes block k (1-based) of the register of the draw; lines before the first block stay. A
// missing register or a block beyond the last leaves everything as it was (false).
bool EliminaSistemaConcorso(Stato& s, std::int32_t concorso, std::int32_t blocco);

// The window's forecast from "giocate/pronostic.txt": values outside 0..2 read 0; more than
// three fixed numbers empty it. A missing file leaves p as it is. Answers whether it was read.
bool LeggiPronosticoFinestra(Stato& s, PronosticoBanco& p);
// False, with the disk-error notice, when it could not be written.
bool SalvaPronosticoFinestra(Stato& s, const PronosticoBanco& p);

// One line of "giocate/prono.txt": the marks of the numbers 1..90.
std::string RigaPronosticoSistema(const std::array<std::uint8_t, 91>& segni);
// Line r (1-based) of "giocate/prono.txt" as 90 states; nullopt when the file ends first.
std::optional<std::array<std::int32_t, 91>> LeggiPronosticoSistema(Stato& s, std::int32_t r);

}  // namespace zef
