#pragma once
// The archive of draws "garv/archivio.cna": one 29-character line per draw, oldest first:
// six numbers "03-11-17-25-36-48", the bonus number "07", the date "05-06-2016".
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Stato.h"
#include "core/state/StatoArchivio.h"

namespace zef {

inline constexpr const char* kFileArchivio = "garv/archivio.cna";
// Hidden, and named as a safe write's temporary file of the archive: one that a kill or a failed
// removal leaves behind is no file of the user's, and the next start's repair removes it.
inline constexpr const char* kFileArchivioLavoro = "garv/.archivio.cna.lavoro";
inline constexpr const char* kFileArchivioInGioco = "garv/archivio2.cna";
inline constexpr int kLunghezzaRigaArchivio = 29;
// The local history kept before the lines published for the download.
inline constexpr int kRigheStoricoLocale = 621;

struct Estrazione {
  std::array<std::uint8_t, 6> numeri{};
  std::uint8_t bonus = 0;
  std::string data;  // dd-mm-yyyy
};

// A draw read at the fixed positions; nullopt for a line that is not a draw of numbers 1..massimo
// (the check every reader makes before a number is used as an index).
std::optional<Estrazione> LeggiRigaArchivio(std::string_view riga, int massimo = 48);
std::string RigaArchivio(const Estrazione& e);

// The lines of a draws file (LF, CR LF or CR), at most `massimo`. False when it cannot be read or
// is larger than kMassimoFileArchivio. LeggiRigheDati, for a read whose lines are written back or
// shown, gives the read notice of a file the disk would not give, and with Riscrittura::Si
// SalvabileOAvviso then keeps saves off it until a read of it succeeds; `nonLetto`, when given,
// says whether that notice was shown (a missing or too large file is none).
bool LeggiRigheDati(Stato& s, const std::string& rel, std::vector<std::string>& righe,
                    std::size_t massimo = 1'000'000, Riscrittura r = Riscrittura::Si,
                    bool* nonLetto = nullptr);
bool LeggiRigheFile(const Stato& s, const std::string& rel, std::vector<std::string>& righe,
                    std::size_t massimo = 1'000'000);
// Writes the lines with CR LF through a temporary file and a rename.
bool ScriviRigheFile(const Stato& s, const std::string& rel, const std::vector<std::string>& righe);

// One row of the archive editor: the texts of its date, numbers and bonus cells.
struct RigaEditorArchivio {
  std::string data, numeri, bonus;
};

// Replaces the archive by its first `saltate` lines (each cut to 31 characters) followed by the
// editor's rows, through the work copy kFileArchivioLavoro renamed over the archive; then writes
// the archive again as a system, the three files as one set. False, with the archive and its
// system as they were, when the archive has fewer lines than `saltate` or a file step fails; a
// file of the set the disk would not give back then goes to `nonLetto` (AvvisoInsiemeNonLetto).
bool RiscriviArchivio(Stato& s, std::int64_t saltate, const std::vector<RigaEditorArchivio>& righe,
                      FileNonLeggibile* nonLetto = nullptr);

// Writes the archive as the column system "archivio": "kvz/archivio.cna" with the six numbers of
// each draw, and the three-line "kvz/archivio.sse". Lines that are not draws are left out and
// counted in *scartate. False on a file error (nothing reported; a file the disk would not give
// back goes to `nonLetto`).
bool ConvertiArchivioInSistema(Stato& s, std::int64_t* scartate = nullptr,
                               FileNonLeggibile* nonLetto = nullptr);
// The same writes with no set of their own, for a save that puts them in a larger one.
bool ScriviArchivioComeSistema(Stato& s, std::int64_t* scartate);
// The archive and the system made from it, as a set for VersionePrecedente (archive first).
std::vector<std::filesystem::path> ArchivioESistema(const Stato& s);

// Draws of the working subset since each number last came out (all of them for a number that
// never did); lines that are not draws are passed over, a missing file gives zeros.
std::array<std::int32_t, 91> RitardiNumeri(const Stato& s);
// RitardoCorrente := RitardiNumeri.
void CalcolaRitardiNumeri(Stato& s);
// The delay tables look at the newest 5000 lines of the working subset.
inline constexpr std::size_t kFinestraRitardi = 5000;
// RitardoAmbata: the same over the draws of those lines.
void AmbataC(Stato& s);

}  // namespace zef
