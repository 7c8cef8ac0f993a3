#include "core/archive/CopiaArchivio.h"

#include <optional>
#include <string>

#include "core/archive/Archivio.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::optional<std::string> LeggiTutto(const Stato& s, const std::filesystem::path& p,
                                      FileNonLeggibile* nonLetto = nullptr) {
  int errore = 0;
  auto byte = LeggiFileIntero(p, kMassimoFileArchivio, s.dati.Strato(), &errore);
  if (!byte && nonLetto && ErroreDiLettura(errore)) *nonLetto = {p, errore};
  return byte;
}

bool CopiaVerificata(const Stato& s, const std::string& byte, const std::filesystem::path& a,
                     FileNonLeggibile* nonLetto = nullptr) {
  return ScriviEVerifica(s.dati.Strato(), a, byte, nonLetto);
}

}  // namespace

EsitoCopia CopiaDiRiserva(const Stato& s, const std::filesystem::path& cartella) {
  const auto byte = LeggiTutto(s, s.dati.Percorso(kFileArchivio));
  if (!byte) return EsitoCopia::Fallita;
  return CopiaVerificata(s, *byte, cartella / kNomeCopiaArchivio) ? EsitoCopia::Fatta
                                                                  : EsitoCopia::Fallita;
}

EsitoCopia RipristinaArchivio(Stato& s, const std::filesystem::path& cartella,
                              FileNonLeggibile* nonLetto) {
  const auto byte = LeggiTutto(s, cartella / kNomeCopiaArchivio, nonLetto);
  if (!byte) return EsitoCopia::Fallita;
  if (byte->empty()) return EsitoCopia::Vuoto;
  std::string prima = byte->substr(0, byte->find_first_of("\r\n"));
  const auto a = prima.find_first_not_of(' ');
  prima =
      a == std::string::npos ? std::string() : prima.substr(a, prima.find_last_not_of(' ') - a + 1);
  if (prima.size() != kLunghezzaRigaArchivio || !LeggiRigaArchivio(prima))
    return EsitoCopia::NonArchivio;
  // The archive and the system made from it, as one set: the "archivio" system never lags.
  VersionePrecedente insieme(s.dati.Strato(), ArchivioESistema(s));
  FileNonLeggibile riletto;
  if (!insieme.Errore() && CopiaVerificata(s, *byte, s.dati.Percorso(kFileArchivio), &riletto) &&
      ScriviArchivioComeSistema(s, nullptr) && insieme.Conferma())
    return EsitoCopia::Fatta;
  if (nonLetto) *nonLetto = riletto.errore ? riletto : insieme.NonLetto();
  return EsitoCopia::Fallita;
}

}  // namespace zef
