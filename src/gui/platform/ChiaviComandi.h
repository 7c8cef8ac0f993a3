#pragma once
// The commands' keys, one constant each, so that a mistyped key does not build. The command table
// of RegistroComandi.cpp, the toolbar's buttons and the windows bound by key are keyed by them.
#include <string_view>

namespace zef {

struct ChiaveComando {
  // Explicit: a key is one of the constants below or a table entry's, both static (it keeps
  // the pointer).
  constexpr explicit ChiaveComando(const char* t) : testo(t) {}
  const char* testo;
  constexpr operator const char*() const { return testo; }
  friend constexpr bool operator==(ChiaveComando a, ChiaveComando b) {
    return std::string_view(a.testo) == std::string_view(b.testo);
  }
};

namespace comando {

// No command: a separator of a menu or of the toolbar.
inline constexpr ChiaveComando Separatore{""};

inline constexpr ChiaveComando Nuovo{"Nuovo"};
inline constexpr ChiaveComando Apri{"Apri"};
inline constexpr ChiaveComando ApriPrecedente{"ApriPrecedente"};
inline constexpr ChiaveComando Salva{"Salva"};
inline constexpr ChiaveComando SalvaColNome{"SalvaColNome"};
inline constexpr ChiaveComando Importa{"Importa"};
inline constexpr ChiaveComando SalvaColonneTesto{"SalvaColonneTesto"};
inline constexpr ChiaveComando ImportaDaTesto{"ImportaDaTesto"};
inline constexpr ChiaveComando Esci{"Esci"};
inline constexpr ChiaveComando ImpostaSistema{"ImpostaSistema"};
inline constexpr ChiaveComando PronosticoStatistico{"PronosticoStatistico"};
inline constexpr ChiaveComando SviluppaColonne{"SviluppaColonne"};
inline constexpr ChiaveComando CondizioniSistema{"CondizioniSistema"};
inline constexpr ChiaveComando Cruciverba{"Cruciverba"};
inline constexpr ChiaveComando Sequele1{"Sequele1"};
inline constexpr ChiaveComando PicchettoS{"PicchettoS"};
inline constexpr ChiaveComando ColonneVideo{"ColonneVideo"};
inline constexpr ChiaveComando Spoglio{"Spoglio"};
inline constexpr ChiaveComando Torta{"Torta"};
inline constexpr ChiaveComando GraficoVincite{"GraficoVincite"};
inline constexpr ChiaveComando DistVincite{"DistVincite"};
inline constexpr ChiaveComando ConfrontoArchivio{"ConfrontoArchivio"};
inline constexpr ChiaveComando EditorRidotti{"EditorRidotti"};
inline constexpr ChiaveComando DividiInQuote{"DividiInQuote"};
inline constexpr ChiaveComando MusicaMidiMenu{"MusicaMidiMenu"};
inline constexpr ChiaveComando InserisciSfondo{"InserisciSfondo"};
inline constexpr ChiaveComando TogliSfondo{"TogliSfondo"};
inline constexpr ChiaveComando UnisciSistemi{"UnisciSistemi"};
inline constexpr ChiaveComando ConfrontaColonne{"ConfrontaColonne"};
inline constexpr ChiaveComando Calcolatrice{"Calcolatrice"};
inline constexpr ChiaveComando NatiStanchi{"NatiStanchi"};
inline constexpr ChiaveComando FaccioTuttoIo{"FaccioTuttoIo"};
inline constexpr ChiaveComando RendimentoCondizioni{"RendimentoCondizioni"};
inline constexpr ChiaveComando AggiornaArchivio{"AggiornaArchivio"};
inline constexpr ChiaveComando Collegamen{"Collegamen"};
inline constexpr ChiaveComando BackupArchivio{"BackupArchivio"};
inline constexpr ChiaveComando RipristinaArchivio{"RipristinaArchivio"};
inline constexpr ChiaveComando ArchivioTutto{"ArchivioTutto"};
inline constexpr ChiaveComando ImpostazioniRicerca{"ImpostazioniRicerca"};
inline constexpr ChiaveComando DebugColonnaVincente{"DebugColonnaVincente"};
inline constexpr ChiaveComando StatRitardi{"StatRitardi"};
inline constexpr ChiaveComando AnalisiCombinazioni{"AnalisiCombinazioni"};
inline constexpr ChiaveComando AnalisiCombinazioni2{"AnalisiCombinazioni2"};
inline constexpr ChiaveComando FrequenzaCicli{"FrequenzaCicli"};
inline constexpr ChiaveComando Frequenza49{"Frequenza49"};
inline constexpr ChiaveComando NumeriSpia{"NumeriSpia"};
inline constexpr ChiaveComando AnalisiSuperStar{"AnalisiSuperStar"};
inline constexpr ChiaveComando TuttiGliAmbi{"TuttiGliAmbi"};
inline constexpr ChiaveComando TuttiITerni{"TuttiITerni"};
inline constexpr ChiaveComando GiochiamoRitardi{"GiochiamoRitardi"};
inline constexpr ChiaveComando TaraturaStampante{"TaraturaStampante"};
inline constexpr ChiaveComando StampaSchedine{"StampaSchedine"};
inline constexpr ChiaveComando StampaTabulato{"StampaTabulato"};
inline constexpr ChiaveComando ImpostaStampa{"ImpostaStampa"};
inline constexpr ChiaveComando ImportaStampa{"ImportaStampa"};
inline constexpr ChiaveComando Montepremi{"Montepremi"};
inline constexpr ChiaveComando RidottiImmediati{"RidottiImmediati"};
inline constexpr ChiaveComando SchedineDaBanco{"SchedineDaBanco"};
inline constexpr ChiaveComando RidottiAutomatici{"RidottiAutomatici"};
inline constexpr ChiaveComando CedolinaConDis{"CedolinaConDis"};
inline constexpr ChiaveComando Partecipanti{"Partecipanti"};
inline constexpr ChiaveComando Help{"Help"};
inline constexpr ChiaveComando ControllaAggiornamento{"ControllaAggiornamento"};
inline constexpr ChiaveComando HomePage{"HomePage"};
inline constexpr ChiaveComando Informazioni{"Informazioni"};
inline constexpr ChiaveComando ConfrontoStema{"ConfrontoStema"};
inline constexpr ChiaveComando Probabilita{"Probabilita"};
inline constexpr ChiaveComando Ridotti{"Ridotti"};
inline constexpr ChiaveComando Archivio{"Archivio"};
inline constexpr ChiaveComando SoloCalcolo{"SoloCalcolo"};
inline constexpr ChiaveComando SviluppaLeColonne{"SviluppaLeColonne"};
inline constexpr ChiaveComando Statistiches{"Statistiches"};
inline constexpr ChiaveComando Quote{"Quote"};
inline constexpr ChiaveComando Chiudi{"Chiudi"};
inline constexpr ChiaveComando SviluppaPronostico{"SviluppaPronostico"};
inline constexpr ChiaveComando RidottoPersonale{"RidottoPersonale"};
inline constexpr ChiaveComando InterrompiElaborazione{"InterrompiElaborazione"};
inline constexpr ChiaveComando ApriPronostico{"ApriPronostico"};
inline constexpr ChiaveComando ImpostaSistemaPronostico{"ImpostaSistemaPronostico"};
inline constexpr ChiaveComando StatistichePronostico{"StatistichePronostico"};
inline constexpr ChiaveComando PronosticoCasuale{"PronosticoCasuale"};
inline constexpr ChiaveComando SequeleSistema{"SequeleSistema"};
inline constexpr ChiaveComando StatisticheArchivio{"StatisticheArchivio"};
inline constexpr ChiaveComando MusicaMidi{"MusicaMidi"};
inline constexpr ChiaveComando TuttiInGioco{"TuttiInGioco"};
inline constexpr ChiaveComando NessunoInGioco{"NessunoInGioco"};

}  // namespace comando

}  // namespace zef
