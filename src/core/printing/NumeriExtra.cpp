/*
 * Keeps the pool of extra numbers and the count per slip in step while the user edits them, then
 * publishes the confirmed choice. Edits work on a SceltaExtra held by the caller. The shared state
 * changes only in ConfermaNumeriExtra, which also writes the file, and in ScegliConteggioExtra.
 */
#include "core/printing/NumeriExtra.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

std::int32_t SceltaExtra::Dimensione() const {
  return static_cast<std::int32_t>(std::count(pool.begin() + 1, pool.end(), 1));
}

std::vector<std::int32_t> SceltaExtra::Scelte() const {
  std::vector<std::int32_t> v;
  for (std::int32_t k = 1; k <= std::min(Dimensione(), kMassimoNumeriExtra); ++k) v.push_back(k);
  return v;
}

std::int32_t AggiornaCasella(SceltaExtra& e, std::int32_t n, std::int32_t modo) {
  if (n >= 1 && n <= 90) {
    auto& c = e.pool[static_cast<size_t>(n)];
    if (modo == 1) c = 1;
    if (modo == 3) c = 0;
    if (modo == 5) c = c == 1 ? 0 : 1;
  }
  const std::int32_t dimensione = e.Dimensione();
  // Shrinking the pool pulls the count down with it: with 5 numbers chosen and a count of 5,
  // removing one leaves a count of 4.
  if (dimensione < e.conteggio) e.conteggio = dimensione;
  if (e.conteggio == 0 && dimensione > 0) e.conteggio = 1;
  return std::min(e.conteggio, kMassimoNumeriExtra);
}

std::int32_t ValidaConteggio(SceltaExtra& e, std::int32_t scritto) {
  const std::int32_t dimensione = e.Dimensione();
  if (scritto <= dimensione) e.conteggio = scritto;
  if (e.conteggio <= 0) e.conteggio = dimensione > 0 ? 1 : 0;
  return e.conteggio;
}

bool ConfermaNumeriExtra(Stato& s, const SceltaExtra& e, std::int32_t conteggio) {
  auto& pool = s.stampa.SceltaNumeriExtra;
  pool = e.pool;
  pool[0] = 0;
  s.esecuzione.NumeriExtra = static_cast<std::int16_t>(std::clamp(conteggio, 0, 90));
  std::string t;
  for (std::uint8_t v : pool) t += (v == 1 ? "1" : "0") + std::string("\r\n");
  t += TestoNumero(s.esecuzione.NumeriExtra) + "\r\n";
  // The listeners are told before the write, so they follow the new state even when the file
  // cannot be written.
  s.notifiche.Segnala(CambioPronostico);
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso("garv/superstar.txt"), t);
}

void ScegliConteggioExtra(Stato& s, std::int32_t conteggio) {
  s.esecuzione.NumeriExtra = static_cast<std::int16_t>(conteggio);
}

}  // namespace zef
