// What comes from outside into the archive: the published text of the download, merged with a
// local archive, and a backup file restored over the archive. A merge gives back the local
// history followed by draws only; a restore puts exactly the backup's bytes in place, or nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "Fuzz.h"
#include "core/archive/Archivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/ScaricaArchivio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const std::string testo(reinterpret_cast<const char*>(dati), n);

  std::vector<std::string> locale;
  for (int i = 0; i < kRigheStoricoLocale + 2; ++i)
    locale.push_back("01-02-03-04-05-060701-01-2016");
  locale.back() = "03-11-17-25-36-480705-06-2016";
  const UnioneArchivio u = UnisciArchivioScaricato(locale, testo, ChiaveUltimaEstrazione(locale));
  if (u.esito == UnioneArchivio::Esito::Unito) {
    fuzz::Verifica(u.righe.size() >= static_cast<std::size_t>(kRigheStoricoLocale), "history");
    for (int i = 0; i < kRigheStoricoLocale; ++i)
      fuzz::Verifica(u.righe[static_cast<std::size_t>(i)] == locale[static_cast<std::size_t>(i)],
                     "history kept");
    for (std::size_t i = kRigheStoricoLocale; i < u.righe.size(); ++i)
      fuzz::Verifica(u.righe[i].size() == kLunghezzaRigaArchivio && LeggiRigaArchivio(u.righe[i]),
                     "merged line is a draw");
  }
  TestoAvvisoScaricato(testo);
  VersionePubblicata(testo);

  Stato s;
  s.dati = fuzz::Cartella();
  const std::string vecchio = "01-02-03-04-05-060701-01-2016\r\n";
  fuzz::Scrivi(s.dati.Percorso(kFileArchivio),
               reinterpret_cast<const std::uint8_t*>(vecchio.data()), vecchio.size());
  const std::filesystem::path cartella = s.dati.Percorso("andor");
  fuzz::Scrivi(cartella / kNomeCopiaArchivio, dati, n);
  const EsitoCopia e = RipristinaArchivio(s, cartella);
  std::ifstream f(s.dati.Percorso(kFileArchivio), std::ios::binary);
  const std::string dopo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  fuzz::Verifica(dopo == (e == EsitoCopia::Fatta ? testo : vecchio), "restore all or nothing");
  return 0;
}
