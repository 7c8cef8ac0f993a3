#pragma once
// The printing settings that outlive a run of the program and the state of a print run.
#include <array>
#include <cstdint>
#include <string>

namespace zef {

struct StatoStampa {
  // Printer names: slips, listings and previews, receipt on plain paper, and a fourth one that
  // only the settings file sets.
  std::string StampanteSchedine, StampanteTabulato, StampanteCedolina, StampanteCedolina2;

  // The run state of the printing windows: what the print run under way shares with the
  // printing windows that start, stop and preview it. Nothing here outlives the run or is saved.
  struct CorsaStampa {
    std::string SistemaInStampa;  // not empty while a run draws: printing windows refuse to close
    std::int32_t ArrestoStampa = 0;  // slips: 1 stop; tabulation: 999 print run, 100 stop
    std::int32_t StampaAnnullata = 0;
    std::uint8_t DestinazioneAnteprima = 0;  // 1 while the tabulation window is open
  } corsa;
  std::int32_t CodiceRisposta = 0;  // also the tabulation listing mode: 98, 99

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

}  // namespace zef
