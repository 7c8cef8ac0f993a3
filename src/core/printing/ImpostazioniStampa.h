#pragma once
// The printing settings that outlive a run of the program, the state of a print run, and the
// confirmation asked before slips are printed.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zef {

struct Stato;

struct StatoStampa {
  // Printer names: slips, listings and previews, receipt on plain paper, and a fourth one that
  // only the settings file sets.
  std::string StampanteSchedine, StampanteTabulato, StampanteCedolina, StampanteCedolina2;

  // --- a print run ---
  std::string SistemaInStampa;     // not empty while a run draws: printing windows refuse to close
  std::int32_t ArrestoStampa = 0;  // slips: 1 stop; tabulation: 999 print run, 100 stop
  std::int32_t StampaAnnullata = 0;
  std::uint8_t DestinazioneAnteprima = 0;  // 1 while the tabulation window is open
  std::int32_t CodiceRisposta = 0;         // also the tabulation listing mode: 98, 99

  // --- "garv/couscit2.txt" ---
  std::int32_t UltimaColonnaConfronto = 0, PrimaColonnaConfronto = 0, LimiteConfronto = 0;
  std::int32_t ModoPresenze = 0;  // slot 22 of the window positions

  // --- receipt header, "garv/cedolina.txt" ---
  std::string IntestazioneNome, IntestazioneVia, IntestazioneCitta, IntestazioneTipoLibero,
      IntestazioneTelefono;
  std::uint8_t TipoIntestazione = 0;  // 0..5
  std::string IntestazioneRiservata;  // line 6, kept and written back
  std::uint8_t ValoreRiservato = 0;   // line 7, kept and written back

  std::int32_t ProgressivoGiocata = 0;
  std::int32_t QuoteSistema = 1;  // shares of the system, 1 = none

  // --- shape of a universal calibration: blocks of panels of a cell grid ---
  std::int32_t BlocchiPannello = 0, PannelliBlocco = 0, SpazioBlocchi = 0, SpazioPannelli = 0;
  std::int16_t CorrezionePasso = 0;
  // Extra-number game: the numbers the extra numbers of a slip are drawn from.
  std::array<std::uint8_t, 91> SceltaNumeriExtra{};
};

// Reads "garv/quadri.csv", "garv/stampante.csv", "garv/couscit2.txt" and "garv/cedolina.txt"
// (start-up); also resets the odd/even and sequence pattern tables. Missing or damaged values keep
// what they had.
void CaricaImpostazioniStampa(Stato& s);
// Writes the four files (shutdown). A non-zero annullamento leaves the window positions unwritten
// and is set back to 0. False when a file could not be written.
bool SalvaImpostazioniStampa(Stato& s, std::int32_t& annullamento);

// The printer of the platform, as the confirmation needs it: the current printer's name and the
// choice of a printer by name.
struct SceltaStampante {
  std::function<std::string()> Corrente;
  std::function<void(const std::string&)> Scegli;
};

// Asks to confirm a slip print run (mode 0 slips only, 1 with receipt, 2 receipt on plain paper).
// The answer is in CodiceAvviso: 1 when every notice was confirmed.
void ConfermaStampaSchedine(Stato& s, std::int32_t modo, const SceltaStampante& stampanti);

// The progressive number of the plays printed for a draw: "giocate/c<draw>.txt".
void ScriviNumeroProgressivo(Stato& s, std::int32_t concorso);
void LeggiNumeroProgressivo(Stato& s, std::int32_t concorso);

}  // namespace zef
