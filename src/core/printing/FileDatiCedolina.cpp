#include "core/printing/FileDatiCedolina.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr const char* kFile = "giocate/cedolina.txt";

}  // namespace

DatiCedolina DatiCedolinaSistema(const Stato& s, const std::string& data, const std::string& ora) {
  DatiCedolina d;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 49);
  for (int n = 1; n <= numeri; ++n) {
    const std::uint8_t v = s.pronostico.StatoNumeri[static_cast<size_t>(n)];
    d.stati[static_cast<size_t>(n)] = v <= 2 ? v : 0;
    d.valori[0] += v > 0;
    d.valori[2] += v == 2;
  }
  d.titolo = s.calcolo.DescrizioneSistema;
  d.costo = s.esecuzione.CostoSistema;
  d.data = data;
  d.ora = ora;
  d.valori[1] =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(s.colonne.ColonneInMemoria, 0, INT32_MAX));
  d.valori[3] = 49;  // the main window's own value in the slot the receipt does not read
  // valori[5] stays 0: the bank counter a window may have left set would name the system "N1".
  d.valori[6] = s.stampa.QuoteSistema;
  return d;
}

bool ScriviDatiCedolina(Stato& s, const DatiCedolina& d, int* numero) {
  ScrittoreTesto w;
  w.Riga("***");
  for (int n = 1; n <= 49; ++n) w.Testo(TestoNumero(d.stati[static_cast<size_t>(n)]));
  w.FineRiga();
  // One line each: a line end inside would shift every value after it.
  for (const std::string* t : {&d.titolo, &d.costo, &d.data, &d.ora}) {
    std::string riga = *t;
    std::replace(riga.begin(), riga.end(), '\r', ' ');
    std::replace(riga.begin(), riga.end(), '\n', ' ');
    w.Riga(riga);
  }
  for (std::int32_t v : d.valori) w.Testo(TestoNumero(v));
  w.FineRiga();
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFile), nullptr, numero);
}

std::optional<DatiCedolina> LeggiDatiCedolina(Stato& s) {
  DatiCedolina d;
  LettoreTesto r;
  if (!ApriFileDati(s, r, kFile, 1u << 20, Riscrittura::No)) {
    if (r.Illeggibile()) return std::nullopt;
    return d;
  }
  if (r.FineFile()) return d;
  r.LeggiCampo();  // the marker
  for (int n = 1; n <= 49 && !r.FineFile(); ++n) {
    const auto v = r.LeggiIntero();
    d.stati[static_cast<size_t>(n)] = v && *v >= 0 && *v <= 2 ? static_cast<std::int32_t>(*v) : 0;
  }
  if (auto t = r.LeggiRiga()) d.titolo = *t;
  for (std::string* t : {&d.costo, &d.data, &d.ora})
    if (auto v = r.LeggiRiga()) *t = *v;
  for (auto& v : d.valori) {
    if (r.FineFile()) break;
    const auto x = r.LeggiIntero();
    v = x ? static_cast<std::int32_t>(std::clamp<std::int64_t>(*x, 0, INT32_MAX)) : 0;
  }
  return d;
}

}  // namespace zef
