#pragma once
// What the engine takes from the built-in reduced systems: the columns it starts from when a
// difference between columns or an orthogonal type is chosen, the guarantee checks that keep a
// column only when it adds to the guarantee, the surplus check of the removal pass, and the short
// way of a plain reduced system with no condition in play.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/engines/IndiceSottoinsiemi.h"
#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class Avanzamento;
struct VerdettoCompilato;

// The count that means "no reduced system prepared".
inline constexpr std::int32_t kNessunRidotto = 200'000;
// The random completion of the orthogonal types 1..4 never takes the total past this.
inline constexpr std::int32_t kMassimoCompletamento = 20'000;

struct RidottoSviluppo {
  // kNessunRidotto when nothing was built; otherwise colonne.size().
  std::int32_t conteggio = kNessunRidotto;
  std::vector<Colonna6> colonne;  // ascending numbers of the forecast
  // A column meets a drawn set when it shares more than this many numbers with it.
  std::int32_t SogliaGaranzia = 0;
};

// The columns of the built-in reduced system for the forecast and the chosen guarantee (the
// difference path, or the orthogonal path with its saved table and random completion). Sets
// FisseRidotto, SorgenteColonne (the last code looked up) and, on the orthogonal path,
// DescrizioneSistema. A table whose rows do not convert counts as no table.
RidottoSviluppo PreparaRidottoSviluppo(Stato& s);

// The lookup of one code on the forecast StatoNumeri: the columns (ascending numbers) when a table
// answers and its rows convert. A table whose rows do not fit the forecast is no table (the
// conversion has shown its notice). `righeInPiu`: spare rows of the lookup's position matrix.
bool CercaColonneRidotto(Stato& s, const std::string& codice, std::vector<Colonna6>& colonne,
                         std::int64_t righeInPiu = 0);
// The same lookup converted on the forecast of another system (the reduced-systems window's own).
bool CercaColonneRidotto(Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                         const std::string& codice, std::vector<Colonna6>& colonne);

// The subset size h of the guarantee check of an orthogonal type (5, 4, 3 or 2); 0 outside 1..14.
int NumeriGaranzia(int tipo);

// The guarantee check of the orthogonal development: true (the candidate adds nothing) when every
// h-number subset of the candidate shares more than `soglia` numbers with one of rows 1..conteggio
// of the matrix. With no row the candidate is always needed.
bool GaranziaCoperta(const DepositoColonne& d, std::int32_t conteggio, const Colonna6& candidato,
                     int h, int soglia);

// The same check over a kept set that only grows, as the engine builds it: the g-number subsets
// of the kept columns are indexed (g = soglia + 1), so a candidate costs a look-up of its own
// subsets instead of a scan of every kept column. Agrees with GaranziaCoperta.
class ControlloGaranzia {
 public:
  ControlloGaranzia(int h, int soglia);
  void Aggiungi(const std::uint8_t* colonna);
  bool Coperta(const Colonna6& candidato) const;

 private:
  int h_, g_;
  IndiceSottoinsiemi indice_;
  // Per g-subset of six positions (in the index's order), the h-subsets that hold it.
  std::array<std::uint32_t, 20> contenitori_{};
  std::uint32_t tutti_ = 0;
};

// The surplus check of the removal pass: true when every k-number subset of row r shares more
// than `soglia` numbers with another row of 1..ColonneInMemoria, rows whose first number is 0
// (removed) not counted.
bool ColonnaEccedente(const DepositoColonne& d, std::int32_t r, int k, int soglia);

// The short way of a plain reduced system: with no condition 0..150 and no box active, the
// built-in table of the difference guarantee goes straight to the matrix and the run ends with
// its end display; risposta becomes 100 then, and is left alone otherwise.
void SviluppaRidottoSenzaCondizioni(Stato& s, int& risposta);

// The guarantee threshold of an orthogonal type, g - 1 (4 outside 1..14).
int SogliaGaranziaTipo(int tipo);

// What the engine driver does before it enumerates: the short way of a plain reduced system, the
// development over the built-in reduced system and the surplus removal of types 1..4.
enum class PassoRidotto {
  Finito,    // the run is over, its end display shown
  Continua,  // enumerate on top of the colonneIniziali columns in the matrix
  Nuovo,     // enumerate from a freshly sized matrix
};
// compilato: as SvilupPerRid's.
PassoRidotto SviluppoDaRidotto(Stato& s, Avanzamento& av, std::int32_t& colonneIniziali,
                               std::unique_ptr<VerdettoCompilato>* compilato = nullptr);

// Rebuilds the distribution of condition values over the columns in memory (when the option
// ModoCondizioniSistema asks for it; otherwise the tables are left empty).
void RicontaColonneInMemoria(Stato& s);
// Adds the columns in memory to the distribution tables, when the option asks for it.
void ContaColonneInMemoria(Stato& s);

}  // namespace zef
