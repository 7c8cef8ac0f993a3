/*
 * Replays a developed scheme column by column against the numbers marked 1 on the board and
 * tallies hits overall and per line. The index entries are walked in step with the columns, so
 * they must come in ascending column order. The marks in NumeriEstratti are shared: the board
 * functions write them and the check only reads them.
 */
#include "core/cruciverba/SpoglioCruciverba.h"

#include <algorithm>

#include "core/base/Casuale.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/state/Stato.h"

namespace zef {

void EseguiSpoglioCruciverba(const Stato& s, const IndiceSistemi& indice, CorsaSpoglioCruciverba& c,
                             const PassoSpoglioCruciverba& passo) {
  c.ConteggioPunti = {};
  c.righe.clear();
  const auto& voci = indice.voci;
  std::size_t m = 0;
  std::array<std::int64_t, 7> puntiLinea{};
  const auto chiudiLinea = [&] {
    PuntiLineaCruciverba riga;
    // The counts for 0 and 1 hits are dropped, so punti[0] holds the columns with 2 hits and
    // punti[4] those with 6.
    std::copy(puntiLinea.begin() + 2, puntiLinea.end(), riga.punti.begin());
    riga.linea = voci[m].numero;
    riga.sezione = voci[m].passo;
    c.righe.push_back(riga);
    ++m;
    puntiLinea = {};
  };
  const auto& estratti = s.spoglio.NumeriEstratti;
  const std::int64_t colonne = std::min<std::int64_t>(
      s.colonne.ColonneTotali, std::min(s.colonne.ColonneInMemoria, s.colonne.RigheAllocate()));
  for (std::int64_t n = 1; n <= colonne; ++n) {
    // A stop leaves the totals of columns 1 to n-1, and the line being counted gets no row.
    if (passo && passo(n)) return;
    // The lines whose columns all came before this one are complete.
    while (m < voci.size() && voci[m].ultima < n) chiudiLinea();
    const std::uint8_t* col = s.colonne.Riga(static_cast<std::int32_t>(n));
    std::size_t h = 0;
    // The test against 90 comes first because the byte then indexes estratti; a bonus mark (2) is
    // no hit.
    for (int i = 0; i < 6; ++i) h += col[i] <= 90 && estratti[col[i]] == 1;
    ++c.ConteggioPunti[h];
    if (h >= 2 && m < voci.size() && voci[m].prima <= n) ++puntiLinea[h];
  }
  while (m < voci.size() && voci[m].ultima <= colonne) chiudiLinea();
}

void SegnaNumeroSpoglio(Stato& s, std::int32_t n, std::int32_t modo) {
  if (n < 1 || n > std::clamp(s.gioco.NumeriGioco, 0, 90)) return;
  auto& m = s.spoglio.NumeriEstratti;
  const std::size_t x = static_cast<std::size_t>(n);
  if (modo == 0) {
    if (m[x] != 0)
      m[x] = 0;
    else if (ContaEstratti(s) < 6)
      m[x] = 1;
    return;
  }
  // A bonus number loses its mark first, so mode 1 with six already drawn leaves it at 0.
  if (m[x] == 2) {
    m[x] = 0;
    m[0] = 0;
  }
  if (modo == 1 && m[x] != 1 && ContaEstratti(s) < 6) m[x] = 1;
  if (modo == 2) m[x] = 0;
}

void ColonnaCasualeSchema(Stato& s, Casuale& caso) {
  const std::int32_t numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  auto& m = s.spoglio.NumeriEstratti;
  for (std::int32_t n = 1; n <= numeri; ++n) m[static_cast<std::size_t>(n)] = 0;
  std::vector<std::int32_t> liberi;
  for (std::int32_t n = 1; n <= numeri; ++n)
    if (s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] > 0) liberi.push_back(n);
  std::int32_t quanti = std::min<std::int32_t>(static_cast<std::int32_t>(liberi.size()), 6);
  std::int32_t limite = s.spoglio.NumeriSpoglio;
  // Zero means no limit of its own: with 8 free numbers, NumeriSpoglio 0 gives 6 marks and 4 gives
  // 4.
  if (limite == 0 || limite > 6) limite = 6;
  quanti = std::min(quanti, limite);
  for (std::int32_t k = 0; k < quanti; ++k) {
    const auto i =
        static_cast<std::size_t>(caso.Intero(0, static_cast<std::int64_t>(liberi.size()) - 1));
    m[static_cast<std::size_t>(liberi[i])] = 1;
    // Erasing the pick keeps the next draws distinct.
    liberi.erase(liberi.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::vector<CellaSchema> CelleLineaSpoglio(const StatoCruciverba& c, std::int64_t sezione,
                                           std::int64_t linea) {
  std::vector<CellaSchema> celle;
  // The callback cannot end the walk, so the last matching line wins; no match returns an empty
  // vector.
  PercorriLinee(c, [&](const LineaSchema& l) {
    if (l.passo == sezione && (sezione == 3 || sezione == 4 || l.numero == linea)) celle = l.celle;
  });
  return celle;
}

void ScegliPausaSpoglio(Stato& s, std::int32_t decimillesimi) {
  s.spoglio.PausaSpoglioCruciverba = decimillesimi / 10000.0;
}

}  // namespace zef
