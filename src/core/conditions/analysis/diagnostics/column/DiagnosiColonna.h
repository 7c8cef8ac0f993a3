#pragma once
// The column diagnosis: every condition, filter column, box, level and link of the setting with
// the value a drawn column gives it, and whether the setting allows that value. The core fills the
// rows; the hit-check window only shows them.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Numeri.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"

namespace zef {

struct Stato;

inline constexpr int kRigheDiagnosiMassime = 1500;
inline constexpr int kLivelliDiagnosi = 150;
// The failed-only view keeps at most this many rows.
inline constexpr int kRigheSbagliateMassime = 1200;

// Row codes that are not condition numbers (what a row opens).
inline constexpr int32_t kCodiceLivelli = 141;
inline constexpr int32_t kCodiceLink = 142;
inline constexpr int32_t kCodiceLinkPunti = 143;
inline constexpr int32_t kCodiceRitardoAmbata = 144;
inline constexpr int32_t kCodiceQuadri = 241;
inline constexpr int32_t kCodiceRitardoAmbi = 242;
inline constexpr int32_t kCodiceSommaPicchetto = 246;
inline constexpr int32_t kCodiceFiltri = 250;

struct RigaDiagnosi {
  std::string Etichetta;  // column 0
  std::string Valore;     // column 1
  bool Fallita = false;   // light red value cell and "1" in column 2
  int32_t Codice = 0;     // CodiceRigaDiagnosi
  // The failed-only view keeps the red value cell but leaves column 2 empty.
  bool SenzaSegno = false;
};

struct RisultatoDiagnosi {
  // Row 0 is the forecast row ("Pronostico"); its Fallita paints the count red.
  std::vector<RigaDiagnosi> righe;
  // Six drawn numbers: the condition rows were written (else row 0 alone).
  bool SeiNumeri = false;
  // A limit (rows, levels, kept failed rows) ended the run early; the rows so far are kept.
  bool Interrotta = false;
  // The grid's row count when the run sets it (the failed-only view: kept rows + 2); -1 when
  // the grid only grows to fit.
  int RigheGriglia = -1;
};

// A number as the grid writes it: a leading blank for 0 and above.
std::string TestoDiagnosi(int64_t v);
// An amount the same way: point separator, no trailing zeros (" 25.5", " 312", " .75").
std::string TestoDiagnosiValuta(Valuta v);

// Thrown when a run would pass a limit (rows, levels): the run ends there, rows so far kept.
struct FineDiagnosi : std::runtime_error {
  FineDiagnosi() : std::runtime_error("diagnosi interrotta") {}
};

// The working state of one run. The cases read the column and its measures from here and write
// rows through the row protocol.
class Diagnosi {
 public:
  explicit Diagnosi(Stato& s);
  // Judged against the forecast and fixed count of the system checked (one handed to a window).
  Diagnosi(Stato& s, const std::array<uint8_t, 91>& pronostico, int32_t fisse);

  Stato& s;
  ContestoControlli ctx;  // lists, forecast places, archive; link state as ContaLinksAttivi left it
  const ImpostazioneCondizioni& imp;
  ColonnaInEsame col{};

  // Counters of the run.
  std::array<int64_t, kLivelliDiagnosi + 1> ContatoriLivello{};
  std::array<int64_t, 16> ErroriLink{};
  std::array<int64_t, 16> PuntiLink{};
  uint8_t Fallita = 0;
  int32_t NuovaRiga = 0;  // 0: row m is still free; 1: the next row needs m + 1
  // Per condition number, 1 when the condition refused the column (whatever its links).
  std::array<uint8_t, 201> CondizioneSbagliata{};

  // Rows 0..m.
  std::vector<RigaDiagnosi> righe;
  int m = 0;

  // Moves to row m + 1 and gives it the code; throws FineDiagnosi past the row limit.
  void ApriRiga(int32_t codice);
  // The row the flag says: a new one when NuovaRiga is 1 (then the flag is set to 1 again).
  void RigaSecondoFlag(int32_t codice);
  RigaDiagnosi& Corrente() { return righe[static_cast<size_t>(m)]; }
  // Row protocol for condition c with value v, its mark and the level of a mark-2 value: writes
  // label and value in row m, counts the level, marks a failure, then the link accounting.
  void Protocollo(int c, const std::string& etichetta, int64_t v, int marca, int64_t livello);
  // The same with the label, mark and level the condition catalogue gives condition c.
  void Protocollo(int c, int64_t v);
  void SegnaFallita(int riga);
  void ContaLivello(int64_t livello);
  void ContaErroriLinkDiagnosi(int c, int64_t v, int marca);
  // A row of a range-judged measure (78, 142, 143): a new row with its code, label and value; a
  // failure is painted but sets no failed flag, since such rows take no part in the links.
  void RigaAIntervalli(int32_t codice, const std::string& etichetta, const std::string& valore,
                       bool fallita);
};

// Fills the rows for the drawn column (marks 1 of NumeriEstratti); the column itself stays in the
// run, judged against pronostico and fisse (the forecast and fixed count of the system checked);
// row 0 counts its numbers played in pronostico.
// soloSbagliate keeps row 0 and the failed rows. Changes the setting only as the development
// would: ContaLinksAttivi's clearing of unused link state, and box maxima of 10000 stored as 0.
RisultatoDiagnosi DiagnosiColonna(Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                                  std::int32_t fisse, bool soloSbagliate);
// The same for a column of the current system.
RisultatoDiagnosi DiagnosiColonna(Stato& s, bool soloSbagliate);

// Another column through the same run d (its lists kept): the counters and rows start afresh.
// Returns the index of the first after-check row (filter columns, boxes, levels, links); false in
// `completa` when a limit ended the run early.
int DiagnosiAltraColonna(Diagnosi& d, const ColonnaInEsame& col, bool& completa);

}  // namespace zef
