#pragma once
// Bringing the archive up to date from the maker's published files: the version text (a notice
// for the users) and the archive text (the maker's draws from line 622 on). What arrives is
// untrusted: every line must be a draw before the archive changes, and the new archive is the
// first 621 local lines followed by the published ones.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zef {

struct Stato;
struct FileNonLeggibile;

inline constexpr const char* kSitoProduttorePredefinito = "https://www.zefiranto.it";
inline constexpr const char* kFileSito = "garv/sito.txt";
inline constexpr const char* kPercorsoArchivioPubblicato = "archivi/zefiranto/archivio.txt";
inline constexpr const char* kPercorsoVersionePubblicata = "archivi/zefiranto/versione.txt";
inline constexpr const char* kFileArchivioScaricato = "garv/cambiasn.cgg";
inline constexpr const char* kFileVersioneScaricata = "garv/versione.cgg";
// The maker's own setting: the folder of the files to publish (first line), by default the
// folder "esportazione" of the data folder.
inline constexpr const char* kFileCartellaEsportazione = "garv/esportazione.txt";

struct RigaEditorArchivio;

// The maker's site: the first line of "garv/sito.txt" when it is an http or https address,
// otherwise the default. No trailing slash. Nullopt, after the read notice, when the file is there
// but the disk would not give it.
std::optional<std::string> SitoProduttore(Stato& s);
// The address of a published file: the site, a slash and the path.
std::string IndirizzoPubblicato(const std::string& sito, const std::string& percorso);

// The first 19 characters of the last line (numbers and bonus), empty for an empty archive.
std::string ChiaveUltimaEstrazione(const std::vector<std::string>& archivio);

// The notice of the version text: after two values (each up to a comma or a line end), the rest
// of that line without surrounding blanks.
std::string TestoAvvisoScaricato(const std::string& versione);
// Its first value as a number (the published version, "1025" for 1.0.25); -1 when it is none.
std::int64_t VersionePubblicata(const std::string& versione);

struct UnioneArchivio {
  enum class Esito {
    Unito,          // righe holds the new archive
    NessunaNovita,  // the last published draw is the last local one
    ChiaveAssente,  // the last local draw is not among the published ones
    TestoGuasto,    // a published line is no draw (rigaGuasta), or the text is too large
  };
  Esito esito = Esito::TestoGuasto;
  std::vector<std::string> righe;
  std::int64_t rigaGuasta = 0;  // 1-based
};
// The merge of the published text with the local archive.
UnioneArchivio UnisciArchivioScaricato(const std::vector<std::string>& archivio,
                                       const std::string& pubblicato, const std::string& chiave);

// Writes the merged archive into the work copy, reads it back and, when it holds exactly the
// merged lines, puts it in place of the archive (a safe write) and writes the archive again as a
// system. False leaves the archive as it was; a file of the set the disk would not give back then
// goes to `nonLetto` (AvvisoInsiemeNonLetto).
bool ApplicaArchivioLavoro(Stato& s, const std::vector<std::string>& righe,
                           FileNonLeggibile* nonLetto = nullptr);

// The two texts as received, kept until the download window closes, removed through the file
// layer. One a failed removal leaves is harmless: nothing reads it but the next download, which
// writes it whole first.
void RimuoviFileScaricati(const Stato& s);

// The program's version as the published text gives it: 1.0.25 reads 1025.
std::int64_t NumeroVersioneProgramma();

// The export folder its setting names, else the data folder's "esportazione"; nullopt, after the
// read notice, when the disk would not give the setting.
std::optional<std::filesystem::path> CartellaEsportazione(Stato& s);
// The maker's export: the editor's rows saved into the archive (RiscriviArchivio), then
// "archivio.txt" (the archive after its local history) and "versione.txt" (version, line count,
// the notice kept from the previous "versione.txt", date) written safely into the export folder.
// False when a file of the folder could not be read or written.
bool EsportazioneSito(Stato& s, std::int64_t saltate, const std::vector<RigaEditorArchivio>& righe,
                      const std::string& data);

}  // namespace zef
