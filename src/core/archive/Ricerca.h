#pragma once
// The search settings "garv/Ricerca.txt" and the working subset "garv/archivio2.cna" that every
// statistic reads: the draws kept by range, month, ordinal within the month and weekday.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zef {

struct Stato;

inline constexpr const char* kFileRicerca = "garv/Ricerca.txt";

struct ImpostazioniRicerca {
  std::array<bool, 13> Mesi{};         // 1..12
  std::array<bool, 15> Ordinali{};     // 1..14
  std::array<bool, 8> Giorni{};        // 1 Monday .. 7 Sunday
  bool Tutti = false;                  // "Tutti i concorsi in Archivio"
  bool Selezione = false;              // "Selezione dei concorsi"
  std::int64_t Primo = 0, Ultimo = 0;  // draw positions; 0 reads as 1 for the first
  ImpostazioniRicerca();               // every box ticked, no option chosen
};

// Reads the file as far as it goes (a missing file leaves the defaults). Both option values 0
// choose "Tutti i concorsi in Archivio".
ImpostazioniRicerca LeggiImpostazioniRicerca(Stato& s);
// The 37 lines, one value each.
std::string TestoImpostazioniRicerca(const ImpostazioniRicerca& r);
// False, with the disk-error notice, when the file could not be written.
bool SalvaImpostazioniRicerca(Stato& s, const ImpostazioniRicerca& r);

// Weekday of a dd-mm-yyyy date, 1 Monday .. 7 Sunday; 0 for a date that is no calendar date.
int GiornoSettimana(const std::string& data);

// The archive lines (cut to 31 characters) that the selection keeps, in archive order.
std::vector<std::string> SelezionaConcorsi(const std::vector<std::string>& archivio,
                                           const ImpostazioniRicerca& r);

// The count of draws in play as the search window shows it while the user chooses, and as it puts
// it back when the window closes without a new subset.
void ImpostaConcorsiInGioco(Stato& s, std::int32_t concorsi);

// Writes the working subset for the selection and sets ConcorsiInGioco. The archive is read
// before the subset is replaced; false (subset untouched) when it cannot be read or written.
bool ScriviArchivioInGioco(Stato& s, const ImpostazioniRicerca& r);
// The whole archive in play.
bool CopiaArchivioIntero(Stato& s);
// A personal archive "garv/<name>.cna" in play, at most 1,000,000 lines. The name must stay in the
// folder and the file must be read before the subset is replaced: false leaves it as it was.
bool ApriArchivioPersonale(Stato& s, const std::string& nome);
// The personal archives of the data folder (names without ".cna"), "archivio" included,
// "archivio2" left out, in alphabetical order.
std::vector<std::string> ElencaArchiviPersonali(const Stato& s);

// The labels of the window: the year and the ordinal within the year of a position (counted from
// position 1), e.g. "2016  Concorso  12".
std::string TestoConcorsoAnno(const std::vector<std::string>& archivio, std::int64_t posizione);

}  // namespace zef
