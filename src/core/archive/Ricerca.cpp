#include "core/archive/Ricerca.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/archive/Archivio.h"
#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string Parte(const std::string& s, size_t da, size_t n) {
  return da < s.size() ? s.substr(da, n) : std::string();
}

std::string Taglia31(const std::string& r) { return r.size() > 31 ? r.substr(0, 31) : r; }

bool Sostituisci(Stato& s, const std::vector<std::string>& righe) {
  if (!ScriviRigheFile(s, kFileArchivioInGioco, righe)) return false;
  s.ConcorsiInGioco = static_cast<std::int32_t>(righe.size());
  return true;
}

}  // namespace

ImpostazioniRicerca::ImpostazioniRicerca() {
  Mesi.fill(true);
  Ordinali.fill(true);
  Giorni.fill(true);
}

ImpostazioniRicerca LeggiImpostazioniRicerca(Stato& s) {
  ImpostazioniRicerca r;
  LettoreTesto t;
  if (!ApriFileDati(s, t, kFileRicerca, 1u << 20, Riscrittura::Si)) return r;
  auto valore = [&](std::int64_t& v) {
    if (t.FineFile()) return false;
    auto x = t.LeggiIntero();
    if (!x) return false;
    v = *x;
    return true;
  };
  std::int64_t v = 0;
  for (int i = 1; i <= 12; ++i) {
    if (!valore(v)) return r;
    r.Mesi[i] = v != 0;
  }
  for (int i = 1; i <= 14; ++i) {
    if (!valore(v)) return r;
    r.Ordinali[i] = v != 0;
  }
  for (int i = 1; i <= 7; ++i) {
    if (!valore(v)) return r;
    r.Giorni[i] = v != 0;
  }
  std::int64_t a = 0, b = 0;
  if (!valore(a) || !valore(b)) return r;
  if (a == 0 && b == 0) a = 1;
  // The two options exclude each other: the second wins when both are set.
  r.Tutti = a != 0 && b == 0;
  r.Selezione = b != 0;
  if (!valore(v)) return r;
  r.Primo = std::max<std::int64_t>(v, 0);
  if (!valore(v)) return r;
  r.Ultimo = std::max<std::int64_t>(v, 0);
  return r;
}

std::string TestoImpostazioniRicerca(const ImpostazioniRicerca& r) {
  std::string t;
  auto riga = [&](std::int64_t v) { t += TestoNumero(v) + "\r\n"; };
  for (int i = 1; i <= 12; ++i) riga(r.Mesi[i]);
  for (int i = 1; i <= 14; ++i) riga(r.Ordinali[i]);
  for (int i = 1; i <= 7; ++i) riga(r.Giorni[i]);
  riga(r.Tutti ? -1 : 0);
  riga(r.Selezione ? -1 : 0);
  riga(r.Primo);
  riga(r.Ultimo);
  return t;
}

bool SalvaImpostazioniRicerca(Stato& s, const ImpostazioniRicerca& r) {
  if (!SalvabileOAvviso(s, kFileRicerca)) return false;
  int numero = 0;
  if (ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(kFileRicerca), TestoImpostazioniRicerca(r),
                       nullptr, &numero))
    return true;
  AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return false;
}

int GiornoSettimana(const std::string& data) {
  using namespace std::chrono;
  if (data.size() < 10) return 0;
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (data[i] < '0' || data[i] > '9') return 0;
  const int g = std::stoi(data.substr(0, 2)), m = std::stoi(data.substr(3, 2)),
            a = std::stoi(data.substr(6, 4));
  const year_month_day ymd{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(g)}};
  if (!ymd.ok()) return 0;
  return static_cast<int>(weekday{sys_days{ymd}}.iso_encoding());
}

std::vector<std::string> SelezionaConcorsi(const std::vector<std::string>& archivio,
                                           const ImpostazioniRicerca& r) {
  std::vector<std::string> tenute;
  const std::int64_t primo = std::max<std::int64_t>(r.Primo, 1);
  const std::int64_t ultimo =
      std::min<std::int64_t>(r.Ultimo, static_cast<std::int64_t>(archivio.size()));
  std::string mesePrecedente;
  int ordinale = 0;
  for (std::int64_t n = primo; n <= ultimo; ++n) {
    const std::string riga = Taglia31(archivio[static_cast<size_t>(n - 1)]);
    const std::string data = Parte(riga, 19, 10);
    const std::string mese = Parte(data, 3, 2);
    // The ordinal counts every position examined, rejected or not, within the range.
    ordinale = (n == primo || mese != mesePrecedente) ? 1 : ordinale + 1;
    mesePrecedente = mese;
    if (ordinale >= 1 && ordinale <= 14 && !r.Ordinali[static_cast<size_t>(ordinale)]) continue;
    const int giorno = GiornoSettimana(data);
    if (giorno >= 1 && !r.Giorni[static_cast<size_t>(giorno)]) continue;
    const int m = static_cast<int>(ValoreIniziale(mese));
    if (m >= 1 && m <= 12 && !r.Mesi[static_cast<size_t>(m)]) continue;
    tenute.push_back(riga);
  }
  return tenute;
}

bool ScriviArchivioInGioco(Stato& s, const ImpostazioniRicerca& r) {
  std::vector<std::string> archivio;
  if (!LeggiRigheDati(s, kFileArchivio, archivio, SIZE_MAX)) return false;
  return Sostituisci(s, SelezionaConcorsi(archivio, r));
}

bool CopiaArchivioIntero(Stato& s) {
  std::vector<std::string> archivio;
  if (!LeggiRigheDati(s, kFileArchivio, archivio, SIZE_MAX)) return false;
  for (std::string& r : archivio) r = Taglia31(r);
  return Sostituisci(s, archivio);
}

bool ApriArchivioPersonale(Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  std::vector<std::string> righe;
  if (!LeggiRigheDati(s, "garv/" + nome + ".cna", righe, 1'000'000)) return false;
  for (std::string& r : righe) r = Taglia31(r);
  return Sostituisci(s, righe);
}

std::vector<std::string> ElencaArchiviPersonali(const Stato& s) {
  std::vector<std::string> nomi;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(s.dati.Percorso("garv"), ec), fine; !ec && it != fine;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string n = MinuscoloAscii(it->path().filename().string());
    if (n == "archivio2.cna" || n.size() < 4 || n.substr(n.size() - 3) != "cna") continue;
    nomi.push_back(n.substr(0, n.size() - 4));
  }
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

std::string TestoConcorsoAnno(const std::vector<std::string>& archivio, std::int64_t posizione) {
  std::string anno, precedente;
  std::int64_t ordinale = 0;
  const std::int64_t fino =
      std::min<std::int64_t>(posizione, static_cast<std::int64_t>(archivio.size()));
  for (std::int64_t p = 1; p <= fino; ++p) {
    anno = Parte(archivio[static_cast<size_t>(p - 1)], 25, 4);
    ordinale = (p == 1 || anno != precedente) ? 1 : ordinale + 1;
    precedente = anno;
  }
  return anno + "  Concorso  " + TestoNumeroSenzaCoda(ordinale);
}

void ImpostaConcorsiInGioco(Stato& s, std::int32_t concorsi) { s.ConcorsiInGioco = concorsi; }

}  // namespace zef
