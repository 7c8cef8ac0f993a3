// The core functions the windows call in place of writing the state: each changes its part and
// tells the windows that show it.
#include <gtest/gtest.h>

#include <functional>

#include "core/TestStato.h"
#include "core/base/Notifiche.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/conditions/editors/picchetto/TabellePicchetto.h"
#include "core/cruciverba/SviluppoSchema.h"
#include "core/development/SviluppoDaComando.h"
#include "core/shell/Avvio.h"
#include "core/state/Stato.h"

namespace zef::test {
namespace {

TEST(CambiDalleFinestre, OgniCambioLoDice) {
  struct Caso {
    const char* nome;
    std::function<void(Stato&)> prima, cambia;
    std::uint32_t detto;
    std::function<bool(const Stato&)> fatto;
  };
  const auto niente = [](Stato&) {};
  for (const Caso& k : std::initializer_list<Caso>{
           {"columns emptied as the scheme's development opens",
            [](Stato& s) { s.colonne.ColonneInMemoria = 28; }, AttivaSviluppoSchema, CambioColonne,
            [](const Stato& s) { return s.colonne.ColonneInMemoria == 0; }},
           {"a condition put in play", niente, [](Stato& s) { ImpostaCondizioneAttiva(s, 12, 1); },
            CambioCondizioni,
            [](const Stato& s) { return s.condizioni.CondizioneAttiva[12] == 1; }},
           {"a condition outside the table", niente,
            [](Stato& s) { ImpostaCondizioneAttiva(s, -1, 1); }, 0,
            [](const Stato&) { return true; }},
           {"a developed system no longer matches",
            [](Stato& s) { s.esecuzione.SistemaSviluppato = true; }, SegnaSistemaSuperato,
            CambioCondizioni | CambioTesti,
            [](const Stato& s) { return s.esecuzione.CondizioniModificate == 1; }},
           {"no system to mark", niente, SegnaSistemaSuperato, 0,
            [](const Stato& s) { return s.esecuzione.CondizioniModificate == 0; }},
           {"the picchetto tables put back",
            [](Stato& s) { s.condizioni.ValoriPicchetti[1][2] = 7; },
            [](Stato& s) { RipristinaPicchetti(s, {}); }, CambioCondizioni,
            [](const Stato& s) { return s.condizioni.ValoriPicchetti[1][2] == 0; }},
           {"one picchetto from its grid", niente,
            [](Stato& s) {
              std::array<int32_t, 91> v{};
              v[48] = 250;
              ImpostaPicchetto(s, 10, v);
              ImpostaPicchetto(s, 11, v);  // no such picchetto: nothing
            },
            CambioCondizioni,
            [](const Stato& s) { return s.condizioni.ValoriPicchetti[10][48] == 250; }},
           {"the music player opened", niente, [](Stato& s) { SegnaMusicaAperta(s, true); },
            CambioComandi, [](const Stato& s) { return s.comandi.MusicaAperta; }},
           {"something to save", niente, SegnaModificheNonSalvate, CambioTesti,
            [](const Stato& s) { return s.esecuzione.ModificheNonSalvate == 1; }},
           {"a recalculation pass's bar", niente, PreparaBarraRicalcolo, CambioCalcolo,
            [](const Stato& s) { return s.calcolo.LarghezzaBarra == 30; }},
           {"the status bar's first texts", niente, PreparaTestiSchermo, CambioTesti,
            [](const Stato& s) { return s.schermo.PannelloStato[1] == "Previsione Colonne ="; }},
       }) {
    StatoDiProva p;
    k.prima(p.s);
    std::uint32_t detto = 0;
    const Ascolto ascolto(p.s.notifiche, [&](std::uint32_t cambi) { detto |= cambi; });
    k.cambia(p.s);
    EXPECT_EQ(detto, k.detto) << k.nome;
    EXPECT_TRUE(k.fatto(p.s)) << k.nome;
  }
}

TEST(CambiDalleFinestre, ValoriFuoriMisura) {
  StatoDiProva p;
  // The last pair of the window positions starts at 119; 120 has no room for its top edge.
  MemorizzaPosizioneFinestra(p.s, 119, 15, 30);
  MemorizzaPosizioneFinestra(p.s, 120, 45, 60);
  MemorizzaPosizioneFinestra(p.s, -1, 45, 60);
  EXPECT_EQ(p.s.PosizioniFinestre[119], 15);
  EXPECT_EQ(p.s.PosizioniFinestre[120], 30);
  ScegliNumeriSpoglio(p.s, 9);
  EXPECT_EQ(p.s.spoglio.NumeriSpoglio, 6);
  ScegliNumeriSpoglio(p.s, -2);
  EXPECT_EQ(p.s.spoglio.NumeriSpoglio, 0);
  // The stop request and its clearing.
  ChiediArresto(p.s, 2);
  EXPECT_EQ(p.s.esecuzione.CalcoloAnnullato, 2);
  InterrompiElaborazione(p.s);
  EXPECT_EQ(p.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(p.s.esecuzione.ChiusuraRichiesta, 200);
  AzzeraArresto(p.s);
  EXPECT_EQ(p.s.esecuzione.CalcoloAnnullato, 0);
}

}  // namespace
}  // namespace zef::test
