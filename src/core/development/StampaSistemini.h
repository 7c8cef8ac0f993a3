#pragma once
// The print document of the automatic sistemini: for each sistemino in generation order one
// receipt page, then its slips, one page each. Every print of the window finds its pages by that
// order alone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/development/RidottiAutomatici.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/printing/TaraturaSchedina.h"

namespace zef {

struct Stato;
class RegistratorePagine;

// The window's own print settings.
struct SchedineSistemini {
  OpzioniSchedine opzioni;  // slip text, receipt mode (0 slips only, 1 receipt page, 2 paper)
  CalibrazioneSchedina taratura;
  std::int32_t CodiceAbbonamento = 1;  // 1..6, then 7, 8, 9 for 9, 12 and 15 contests
};

// The columns on each slip of a sistemino: colonnePerSchedina a slip; on the built-in five-column
// slip a last slip of one column is avoided by leaving four on the slip before it. At least one
// slip, empty for a sistemino without columns.
std::vector<std::int32_t> ColonneDelleSchedine(std::int64_t colonne, std::int32_t perSchedina,
                                               bool taraturaPropria);

// Records the document on doc (started and set up by the caller): per sistemino NomeSistema and
// DescrizioneSistema ("Garanzia 3 Punti su 6" from its code), the receipt page, then its slips
// with the text "<name> =<slip>= €<cost>". dopoSchedina runs after each slip with the slips of
// the sistemino so far; true stops the run there. Returns the slips recorded per sistemino
// (fermato: stopped before the end).
struct DocumentoSistemini {
  std::vector<std::int32_t> schedine;
  bool fermato = false;
};
DocumentoSistemini RegistraSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                                     const std::vector<SisteminoSviluppato>& sviluppati,
                                     const SchedineSistemini& imp, RegistratorePagine& doc,
                                     const std::function<bool(std::int32_t)>& dopoSchedina = {});

// The receipt hand-off of one sistemino: its numbers up to 49, its guarantee, the cost of its
// columns (left in CostoSistema), date and time, and the line of its counts.
DatiCedolina DatiCedolinaSistemino(Stato& s, const Sistemino& m, const SisteminoSviluppato& v,
                                   const std::string& data, const std::string& ora);

// The receipts of the first registrati sistemini printed one by one by another window (stampa
// opens it and answers whether it printed): for each, its name as the system's name and its
// receipt hand-off written, then stampa. The first receipt not printed, or whose hand-off could
// not be written, ends the run; soloImposta writes the first hand-off alone. Returns the
// hand-offs written.
std::size_t StampaCedoleSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                                  const std::vector<SisteminoSviluppato>& sviluppati,
                                  std::size_t registrati, const std::string& data,
                                  const std::string& ora, bool soloImposta,
                                  const std::function<bool()>& stampa);

// Pages (from 1) of a recorded document by the slips of each sistemino: the receipt page of
// sistemino k (from 1), every slip page, every receipt page, and slips da..a of sistemino k (an
// empty range when k or the slips are outside the document).
std::int32_t PaginaCedolinaSistemino(const std::vector<std::int32_t>& schedine, std::int32_t k);
std::vector<std::int32_t> PagineSchedineSistemini(const std::vector<std::int32_t>& schedine);
std::vector<std::int32_t> PagineCedoleSistemini(const std::vector<std::int32_t>& schedine);
std::vector<std::int32_t> PagineRistampa(const std::vector<std::int32_t>& schedine, std::int32_t k,
                                         std::int32_t da, std::int32_t a);

}  // namespace zef
