#include "core/archive/ScaricaArchivio.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/archive/Archivio.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string Pulisci(std::string t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = t.find_last_not_of(" \t");
  return t.substr(a, b - a + 1);
}

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> r;
  LettoreTesto t;
  t.DaTesto(testo);
  while (auto x = t.LeggiRiga()) r.push_back(std::move(*x));
  return r;
}

bool IndirizzoValido(const std::string& a) {
  if (a.rfind("http://", 0) != 0 && a.rfind("https://", 0) != 0) return false;
  return std::none_of(a.begin(), a.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == 0x7f;
  });
}

}  // namespace

std::optional<std::string> SitoProduttore(Stato& s) {
  std::vector<std::string> righe;
  bool nonLetto = false;
  std::string sito = kSitoProduttorePredefinito;
  if (LeggiRigheDati(s, kFileSito, righe, 1, Riscrittura::No, &nonLetto) && !righe.empty() &&
      IndirizzoValido(Pulisci(righe[0])))
    sito = Pulisci(righe[0]);
  // A setting the disk would not give is no setting: nothing goes to the default site instead.
  if (nonLetto) return std::nullopt;
  while (sito.size() > 8 && sito.back() == '/') sito.pop_back();
  return sito;
}

std::string IndirizzoPubblicato(const std::string& sito, const std::string& percorso) {
  return sito + "/" + percorso;
}

std::string ChiaveUltimaEstrazione(const std::vector<std::string>& archivio) {
  if (archivio.empty()) return {};
  return archivio.back().substr(0, 19);
}

std::string TestoAvvisoScaricato(const std::string& versione) {
  LettoreTesto t;
  t.DaTesto(versione);
  for (int i = 0; i < 2 && !t.FineFile(); ++i) t.LeggiCampo();
  if (t.FineFile()) return {};
  return Pulisci(t.LeggiRiga().value_or(std::string()));
}

std::int64_t VersionePubblicata(const std::string& versione) {
  LettoreTesto t;
  t.DaTesto(versione);
  const std::string v = Pulisci(t.LeggiCampo().value_or(std::string()));
  if (v.empty() || v.size() > 12 || v.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoll(v);
}

UnioneArchivio UnisciArchivioScaricato(const std::vector<std::string>& archivio,
                                       const std::string& pubblicato, const std::string& chiave) {
  UnioneArchivio u;
  if (pubblicato.size() > kMassimoFileArchivio) return u;
  std::vector<std::string> nuove = Righe(pubblicato);
  // Every line must be exactly a draw: nothing of a damaged or foreign text reaches the archive.
  for (std::size_t i = 0; i < nuove.size(); ++i) {
    if (nuove[i].size() != kLunghezzaRigaArchivio || !LeggiRigaArchivio(nuove[i])) {
      u.rigaGuasta = static_cast<std::int64_t>(i + 1);
      return u;
    }
  }
  if (nuove.empty() || chiave.size() != 19) {
    u.esito = UnioneArchivio::Esito::ChiaveAssente;
    return u;
  }
  if (nuove.back().substr(0, 19) == chiave) {
    u.esito = UnioneArchivio::Esito::NessunaNovita;
    return u;
  }
  if (std::none_of(nuove.begin(), nuove.end(),
                   [&](const std::string& r) { return r.compare(0, 19, chiave) == 0; })) {
    u.esito = UnioneArchivio::Esito::ChiaveAssente;
    return u;
  }
  const std::size_t locali = std::min<std::size_t>(archivio.size(), kRigheStoricoLocale);
  u.righe.assign(archivio.begin(), archivio.begin() + static_cast<std::ptrdiff_t>(locali));
  u.righe.insert(u.righe.end(), nuove.begin(), nuove.end());
  u.esito = UnioneArchivio::Esito::Unito;
  return u;
}

bool ApplicaArchivioLavoro(Stato& s, const std::vector<std::string>& righe,
                           FileNonLeggibile* nonLetto) {
  // The work copy only proves that the disk gives back what was written: it goes either way.
  struct Togli {
    const Stato& s;
    ~Togli() { s.dati.Strato().Rimuovi(s.dati.Percorso(kFileArchivioLavoro)); }
  } togli{s};
  if (!ScriviRigheFile(s, kFileArchivioLavoro, righe)) return false;
  std::vector<std::string> rilette;
  if (!LeggiRigheDati(s, kFileArchivioLavoro, rilette, SIZE_MAX, Riscrittura::No) ||
      rilette != righe)
    return false;
  // The archive and the system made from it are replaced as one.
  VersionePrecedente prima(s.dati.Strato(), ArchivioESistema(s));
  if (!prima.Errore() && ScriviRigheFile(s, kFileArchivio, rilette) &&
      ScriviArchivioComeSistema(s, nullptr) && prima.Conferma())
    return true;
  if (nonLetto) *nonLetto = prima.NonLetto();
  return false;
}

void RimuoviFileScaricati(const Stato& s) {
  s.dati.Strato().Rimuovi(s.dati.Percorso(kFileArchivioScaricato));
  s.dati.Strato().Rimuovi(s.dati.Percorso(kFileVersioneScaricata));
}

std::int64_t NumeroVersioneProgramma() {
  return std::stoll(std::to_string(ZEF_VERSIONE_MAJOR) + std::to_string(ZEF_VERSIONE_MINOR) +
                    std::to_string(ZEF_VERSIONE_REVISION));
}

std::optional<std::filesystem::path> CartellaEsportazione(Stato& s) {
  std::vector<std::string> righe;
  bool nonLetto = false;
  if (LeggiRigheDati(s, kFileCartellaEsportazione, righe, 1, Riscrittura::No, &nonLetto) &&
      !righe.empty() && !Pulisci(righe[0]).empty())
    return std::filesystem::path(Pulisci(righe[0]));
  // A setting the disk would not give is no setting: the export is not sent elsewhere.
  if (nonLetto) return std::nullopt;
  return s.dati.Percorso("esportazione");
}

bool EsportazioneSito(Stato& s, std::int64_t saltate, const std::vector<RigaEditorArchivio>& righe,
                      const std::string& data) {
  const std::optional<std::filesystem::path> scelta = CartellaEsportazione(s);
  if (!scelta) return false;
  const std::filesystem::path& cartella = *scelta;
  std::error_code ec;
  std::filesystem::create_directories(cartella, ec);
  // The notice of the previous export; none before the first one.
  std::string avviso;
  const std::filesystem::path versione = cartella / "versione.txt";
  if (std::filesystem::exists(versione, ec)) {
    LettoreTesto t;
    if (!t.Apri(versione, 1u << 20, s.dati.Strato())) {
      if (t.Illeggibile()) MostraAvviso(s, AvvisoFileNonLetto(versione.string(), t.Errore()));
      return false;
    }
    for (int i = 0; i < 3 && !t.FineFile(); ++i) {
      auto v = t.LeggiCampo();
      if (!v) return false;
      if (i == 2) avviso = *v;
    }
  }
  // A failed rewrite leaves the archive as it was; the export goes on with that.
  RiscriviArchivio(s, saltate, righe);
  ContaEstrazioniArchivio(s);
  std::vector<std::string> archivio;
  if (!LeggiRigheDati(s, kFileArchivio, archivio, SIZE_MAX)) return false;
  std::string pubblicato;
  for (std::size_t i = kRigheStoricoLocale; i < archivio.size(); ++i)
    pubblicato += archivio[i] + "\r\n";
  const std::string testoVersione = std::to_string(NumeroVersioneProgramma()) + "\r\n" +
                                    std::to_string(archivio.size()) + "\r\n" + avviso + "\r\n" +
                                    data + "\r\n";
  const StratoFile& strato = s.dati.Strato();
  return ScriviFileSicuro(strato, cartella / "archivio.txt", pubblicato) &&
         ScriviFileSicuro(strato, versione, testoVersione);
}

}  // namespace zef
