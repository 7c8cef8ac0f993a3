#pragma once
// A listed bank system turned into an ordinary system of the program, or loaded into the column
// matrix for the listing window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/printing/SistemaDaStampare.h"

namespace zef {

struct Stato;

// What a block of the work file says of its system.
struct DatiBloccoBanco {
  std::string tipo;
  std::int64_t colonne = 0, garanzia = 0, progressivo = 0, quote = 0;
  std::string Nome() const { return "N" + std::to_string(progressivo); }
};
// Block r (1-based) of the work file; nullopt when there is none.
std::optional<DatiBloccoBanco> LeggiDatiBloccoBanco(Stato& s, std::int32_t r);

// Writes "kvz/<nome>.sse" (header, the states of the numbers of the game, the kind text) and
// "kvz/<nome>.cna" (the body lines, at most the columns of the summary). A failure leaves both
// old files as they were and shows its notice (false). The caller has asked before replacing.
bool SalvaBancoComeSistema(Stato& s, std::int32_t r, const std::string& nome);

// Loads the columns of block r into the column matrix (in-memory, conditioned and reduced counts
// set to them); the system's name, or nullopt when the block is missing.
std::optional<std::string> CaricaBancoInMatrice(Stato& s, std::int32_t r);

// Block r loaded in memory and tabulated by another window (mostra opens it on what it is
// handed): the current system's forecast, description, shares and difference under the block's
// name, the current name untouched. Afterwards the loaded system is discarded. False, without
// mostra, when the block is missing.
bool TabulaBanco(Stato& s, std::int32_t r,
                 const std::function<void(const SistemaDaStampare&)>& mostra);

}  // namespace zef
