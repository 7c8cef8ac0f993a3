#pragma once
// Operations between the columns of two saved systems (or on one): the result is written as a new
// saved system in "kvz/". Equality works on 64-bit column codes (sorted and searched), so systems
// of millions of columns compare in one pass each.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class Avanzamento;

enum class OperazioneColonne {
  Or,
  Xor,
  And,
  Sottrazione,
  Somma,
  Spezza,
  SostituzioneSegni,
  EliminaUguali,
};

// The list texts of the operations this module runs, in the order of the window's list.
std::optional<OperazioneColonne> OperazioneDaTesto(std::string_view testo);
bool SoloPrimoSistema(OperazioneColonne op);

// The six numbers packed one per byte: equal codes are equal columns, position by position.
using CodiceColonna = std::uint64_t;
inline CodiceColonna CodiceDi(const Colonna6& c) {
  CodiceColonna k = 0;
  for (std::uint8_t n : c) k = (k << 8) | n;
  return k;
}

struct ParametriOperazione {
  std::int64_t da = 0, a = 0;  // column range of "Spezza Colonne" and of the substitution
  // The five substitution pairs, 0 where a box is empty.
  std::array<int, 5> daSostituire{}, sostituti{};
};

struct ConteggiOperazione {
  std::int64_t eliminate = 0;     // columns left out (for "OR": found in both systems)
  std::int64_t nonModificate = 0;  // substitution: a replacement number already stood there
};

// The result columns of op over the two column lists. continua(fatte) is asked every few thousand
// columns; false stops and gives nullopt.
std::optional<std::vector<Colonna6>> CalcolaOperazione(
    OperazioneColonne op, const std::vector<Colonna6>& primo, const std::vector<Colonna6>& secondo,
    const ParametriOperazione& p, ConteggiOperazione& conta,
    const std::function<bool(std::int64_t)>& continua = {});

struct RichiestaOperazione {
  OperazioneColonne op = OperazioneColonne::Or;
  std::string primo, secondo, risultato;  // system names (file stems in "kvz/")
  ParametriOperazione parametri;
};

enum class EsitoOperazione { Fatta, Fermata, Fallita };

struct RisultatoOperazione {
  EsitoOperazione esito = EsitoOperazione::Fallita;
  std::int64_t colonne = 0;  // columns of the result
  ConteggiOperazione conta;
};

// Reads the systems through the columns file reader, computes, and writes the result's columns
// and settings files safely. A missing or damaged system, an incomplete substitution pair or a
// failed write gives its notice and writes nothing; a stop (the state's CalcoloAnnullato, read
// after every yield of av) writes nothing either. The current system is left alone.
RisultatoOperazione EseguiOperazioneColonne(Stato& s, const RichiestaOperazione& r,
                                            Avanzamento& av);

}  // namespace zef
