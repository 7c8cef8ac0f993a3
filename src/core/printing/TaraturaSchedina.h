#pragma once
// The print options and the calibration of the slip layout in use, kept in "garv/variestampa.txt"
// and in "garv/<model>.txx" (universal calibration) or "garv/generic.txt" (built-in slip).
#include <cstdint>
#include <string>

namespace zef {

struct Stato;

struct OpzioniSchedine {
  std::int32_t StampaNumeroSchedina = 0;  // 1 = write the slip text
  std::int32_t OpzioneCedolina = 0;       // 0 "Solo Schedine", 1 "Con Cedolina", 2 "Cedolina carta"
  std::uint8_t ColoreMarche = 0;          // 1 black, 2 gray, 3 silver
};

// Positions and sizes in the slip page's units (0..20000 across, 0..28700 down).
struct CalibrazioneSchedina {
  std::int32_t MargineAlto = 0, MargineSinistro = 0, PassoColonna = 0, PassoRiga = 0;
  std::int32_t AltezzaMarca = 0, TestoX = 0, TestoY = 0, LarghezzaMarca = 0;
};

// Largest calibration value accepted from a file: every position stays on a slip page.
inline constexpr std::int32_t kMassimoTaratura = 32767;
// Smallest position of the first mark accepted from a file.
inline constexpr std::int32_t kMinimoPosizioneTaratura = -1000;

struct EsitoTaratura {
  bool opzioniLette = false;
  bool taraturaLetta = false;  // the calibration file existed and gave its eight values
};

// The slip model the calibration window works on ("garv/<nome>.txx"); an empty name stays "Prova".
void ScegliModelloSchedina(Stato& s, const std::string& nome);

// Reads the options, then the calibration chosen by TaraturaStampante. Values not read, out of
// range or past the end of a file keep what they had. A model name that would leave the data
// folder is not opened.
EsitoTaratura CaricaTaratura(Stato& s, OpzioniSchedine& o, CalibrazioneSchedina& c);
// Writes the options, then the calibration file chosen by TaraturaStampante. False when a file
// could not be written, with the disk-error notice (or the model name is not a safe file name).
bool SalvaTaratura(Stato& s, const OpzioniSchedine& o, const CalibrazioneSchedina& c);

// The same for the universal calibration of a named model ("garv/<modello>.txx"), whatever
// calibration the slips use.
EsitoTaratura CaricaTaraturaModello(Stato& s, const std::string& modello, OpzioniSchedine& o,
                                    CalibrazioneSchedina& c);
bool SalvaTaraturaModello(Stato& s, const std::string& modello, const OpzioniSchedine& o,
                          const CalibrazioneSchedina& c);

// A calibration that would print every mark at one spot or with no size.
bool TaraturaVuota(const CalibrazioneSchedina& c);

}  // namespace zef
