#pragma once
// The generators of the bank window: batches of random single slips and of integral, reduced and
// orthogonal systems drawn from the window's own forecast, within the limits of its page.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/retailer/bank/FileBanco.h"
#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class Casuale;

// Costs of a slip in columns, positions 1..37 (0 unused): slips of up to five panels of 6, 7 or
// 8 numbers.
inline constexpr std::array<std::int32_t, 38> kCostiSchedina = {
    0,  2,  3,  4,  5,  7,  8,  9,  10, 11, 14, 15, 16, 17, 21, 22, 23, 28, 29,
    35, 36, 37, 38, 42, 43, 44, 49, 50, 56, 57, 58, 59, 63, 64, 65, 70, 71, 77};

// The panel sizes of a slip cost, larger panels first; empty when no slip costs that.
std::vector<int> PannelliCosto(std::int32_t costo);

// C(n, 6) for n up to 90.
std::int64_t ColonneIntegraliBanco(int n);

enum class GenereBanco : std::int32_t { Singole = 1, Ridotti = 2, Integrali = 4 };

// The limits of a run, as the scroll bars and options of the generation page give them.
struct LimitiBanco {
  bool CostoMinMax = false;  // "Costo Min Max:" chosen
  std::int32_t CostoFisso = 2, CostoMinimo = 2, CostoMassimo = 2;
  bool NumeriMinMax = false;  // "Quantita di Numeri Min Max:" chosen
  std::int32_t NumeriSistema = 9, NumeriMinimo = 9, NumeriMassimo = 9;
  std::int32_t NumeroDaGenerare = 1;
  bool Ortogonale = false;    // the "Sistemi Ortogonali" tab
  std::int32_t Garanzia = 5;  // 5, 4 or 3
};

// One generated slip or system.
struct SistemaBanco {
  // Marks of its numbers: 0 not in it, 1 drawn, 2 fixed (integral, reduced).
  std::array<std::uint8_t, 91> segni{};
  // Single slip: its used panels, each ascending; integral: one panel of all its numbers.
  std::vector<std::vector<int>> pannelli;
  std::vector<Colonna6> colonne;  // reduced or orthogonal
  std::int32_t costo = 0;         // single slip: its columns
  std::int32_t numeri = 0;        // its numbers, fixed included
  std::string codice;             // the reduced code looked up
};

struct RunBanco {
  GenereBanco genere = GenereBanco::Singole;
  std::string tipoTesto;  // the kind text of its blocks
  std::int32_t garanzia = 0;
  std::vector<SistemaBanco> sistemi;
};

struct ContoPronosticoBanco {
  std::int32_t inGioco = 0, fisse = 0;
};
ContoPronosticoBanco ContaPronosticoBanco(const PronosticoBanco& p);

// "Numeri Insufficienti:" with its lines (four, or the first two).
void AvvisoNumeriInsufficienti(Stato& s, bool quattroRighe);

// Single slips: nothing (after its notice) when the forecast is too small for the costs or the
// panels keep coming out equal.
RunBanco GeneraSchedineSingole(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                               Casuale& caso);
// Integral systems of the sizes of the limits.
RunBanco GeneraSistemiIntegrali(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                                Casuale& caso);
// Reduced or orthogonal systems from the built-in tables; systems without a table, or of a single
// column, are skipped and reported at the end. fermare is asked after each system.
RunBanco GeneraSistemiRidotti(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                              Casuale& caso, const std::function<bool()>& fermare = {});

// The kind text of a reduced or orthogonal bank system.
std::string TipoRidottoBanco(bool ortogonale, std::int32_t garanzia);
// The code asked for: "R6N10F2G56", "O6N07F0G44".
std::string CodiceRidottoBanco(bool ortogonale, std::int32_t garanzia, int numeri, int fisse);

}  // namespace zef
