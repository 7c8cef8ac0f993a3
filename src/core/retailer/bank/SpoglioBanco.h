#pragma once
// The spoglio of a draw's register: every registered bank system scored against the drawn
// numbers, one row per system and the totals per kind; and the register's count and amount of
// systems per kind.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ColonneGriglia.h"

namespace zef {

struct Stato;

// Kind groups: 1 "Sistemi Integrali", 2 "Singole Schedine", 3 "Sistemi Ridotti",
// 4 "Sistemi Ortogonali", 0 none. The label is the kind's short name, or the text itself.
struct GruppoBanco {
  int riga = 0;
  std::string etichetta;
};
GruppoBanco GruppoDelTipo(const std::string& tipo);

struct RigaSpoglioBanco {
  std::string etichetta;
  std::int64_t numeri = 0;
  std::string garanziaFisse;
  std::int64_t combinazioni = 0;
  std::array<std::int64_t, 7> punti{};  // columns by points 0..6
  std::int64_t punti5Piu = 0;
  std::string data, ora, nome;
};

// The head of the columns of 5 points with the bonus number.
inline constexpr std::string_view kTestaPunti5Piu = "Punti 5+";
// The grid of one row per system.
inline constexpr std::array<ColonnaGriglia, 12> kTabellaSpoglioBanco{{{"Tipo. Sistema", 1400},
                                                                      {"Numeri", 700},
                                                                      {"Garan. Fisse", 1030},
                                                                      {"Combinazioni", 1050},
                                                                      {TestaPunti(6), 600},
                                                                      {kTestaPunti5Piu, 700},
                                                                      {TestaPunti(5), 650},
                                                                      {TestaPunti(4), 650},
                                                                      {TestaPunti(3), 650},
                                                                      {"Data", 1000},
                                                                      {"Ora", 800},
                                                                      {"Nome", 800}}};

struct EsitoSpoglioBanco {
  std::vector<RigaSpoglioBanco> righe;
  // Rows 1..4 the groups, row 5 the total; columns 0..4: points 6, 5+, 5, 4, 3.
  std::array<std::array<std::int64_t, 5>, 6> totali{};
  bool letto = false;    // the register was read to its end
  bool fermato = false;  // a stop request ended it: the total row stays empty
};

// The grid of the totals per kind: the kind, the register's systems and amount (ContaRegistro),
// then the columns of totali from kColonnaTotali on.
inline constexpr std::array<ColonnaGriglia, 8> kTabellaRisultatoBanco{{{"Tipo di Sistema", 2100},
                                                                       {"N° di Sistemini", 1500},
                                                                       {"Euro", 1500},
                                                                       {TestaPunti(6), 1050},
                                                                       {kTestaPunti5Piu, 1050},
                                                                       {TestaPunti(5), 1050},
                                                                       {TestaPunti(4), 1050},
                                                                       {TestaPunti(3), 1050}}};
inline constexpr int kColonnaTotali = 3;
static_assert(kColonnaTotali + EsitoSpoglioBanco{}.totali[0].size() ==
              kTabellaRisultatoBanco.size());

// estratti: per number 1..90, 1 drawn, 2 bonus; bonus: the bonus number (0 none). fermare is
// asked after every column line. A line with a number outside 0..90 ends the spoglio there.
EsitoSpoglioBanco SpoglioRegistro(const std::vector<std::string>& righe,
                                  const std::array<std::int32_t, 91>& estratti, std::int32_t bonus,
                                  const std::function<bool()>& fermare = {});
// The register of the draw, read from the data folder; a missing register gives nothing, and so
// does one that cannot be read, with its notice.
EsitoSpoglioBanco SpoglioConcorso(Stato& s, std::int32_t concorso,
                                  const std::array<std::int32_t, 91>& estratti, std::int32_t bonus,
                                  const std::function<bool()>& fermare = {});

// Systems and amount (cents) of each group, rows 1..4, and their sums in row 5.
struct RiepilogoRegistro {
  std::array<std::int64_t, 6> sistemi{};
  std::array<std::int64_t, 6> centesimi{};
};
RiepilogoRegistro ContaRegistro(Stato& s, std::int32_t concorso);
// "1.234,50" -> 123450; a text that does not begin with a digit is 0.
std::int64_t CentesimiDaCosto(const std::string& costo);
// 123450 -> "1234,50".
std::string TestoEuro(std::int64_t centesimi);

}  // namespace zef
