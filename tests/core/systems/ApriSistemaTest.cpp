// "Apri" of the systems window: a plain open, the re-elaboration options, the two opens of the
// conditions of another system, a system that cannot be read, and what the windows are told.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/shell/NomeSistema.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {
namespace {

constexpr const char* kTitoloRielaborazione =
    "Nella Rielaborazione non e possibile modificare il pronostico:";

// "alfa": 20 columns of 1..9 saved with condition 111 on; "beta": no columns, saved with
// condition 7 on; "rotto": a settings file that does not read. The current system is "mio", with
// condition 50 on.
struct ProvaApertura : test::StatoDiProva {
  AvanzamentoMuto av;
  AttesaCondizioni attesa;
  ProvaApertura() {
    s.gioco.NumeriGioco = 48;
    s.colonne.Dimensiona(40);
    test::SistemaDaSalvare(s, "alfa", 20);
    s.condizioni.CondizioneAttiva[111] = 1;
    EXPECT_TRUE(SalvaSistema(s, av));
    AzzeraPronostico(s);
    s.esecuzione.NomeSistema = "beta";
    s.condizioni.CondizioneAttiva[7] = 1;
    EXPECT_TRUE(SalvaSistema(s, av));
    Scrivi("kvz/rotto.sse", " 9x 0\r\n");
    AzzeraPronostico(s);
    s.condizioni.CondizioneAttiva[50] = 1;
    s.esecuzione.NomeSistema = "mio";
    s.sistemi.ContinuaCaricamento = true;
    avvisi.mostrati.clear();
  }
  Apertura Apri(const std::string& nome, bool rielabora,
                Rielaborazione modo = Rielaborazione::SenzaCondizioni) {
    SceltaApertura scelta;
    scelta.nome = nome;
    scelta.conColonne = nome == "alfa" || nome == "archivio";
    scelta.rielabora = rielabora;
    scelta.modo = modo;
    return ApriSistema(s, scelta, attesa, av);
  }
};

// What the windows see at a notice.
struct Visto {
  std::uint32_t cambi;
  std::string nome, titolo;
  int modo;
  std::int64_t colonne;
};

TEST(ApriSistema, PianoORielaborato) {
  struct Caso {
    const char* riga;
    const char* nome;
    bool rielabora;
    Rielaborazione modo;
    int modoRielaborazione;
    bool bloccato;   // the forecast window's re-elaboration look
    int condizione;  // the condition on after the open
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"plain", "alfa", false, Rielaborazione::SenzaCondizioni, 0, false, 111},
           {"without conditions", "alfa", true, Rielaborazione::SenzaCondizioni, 1, true, -1},
           {"own conditions", "alfa", true, Rielaborazione::ProprieCondizioni, 1, true, 111},
           // Listed without columns: a plain open whatever the box says.
           {"no columns", "beta", true, Rielaborazione::ProprieCondizioni, 0, false, 7},
       }) {
    SCOPED_TRACE(k.riga);
    ProvaApertura p;
    std::vector<Visto> visti;
    Ascolto a(p.s.notifiche, [&](std::uint32_t c) {
      visti.push_back({c, p.s.esecuzione.NomeSistema, p.s.comandi.TitoloFrame1,
                       p.s.sviluppo.ModoRielaborazione, p.s.colonne.ColonneTotali});
    });
    const Apertura esito = p.Apri(k.nome, k.rielabora, k.modo);
    EXPECT_EQ(esito.esito, EsitoApertura::Aperto);
    EXPECT_EQ(esito.rielabora, k.rielabora);
    EXPECT_TRUE(p.avvisi.mostrati.empty());
    EXPECT_FALSE(p.attesa.attiva);
    const auto& s = p.s;
    EXPECT_EQ(s.esecuzione.NomeSistema, k.nome);
    EXPECT_EQ(s.schermo.TitoloPrincipale,
              std::string("Programma del Zefiranto   ...Nome sistema = ") + k.nome + ".cna");
    const std::int64_t colonne = std::string(k.nome) == "alfa" ? 20 : 0;
    EXPECT_EQ(s.colonne.ColonneTotali, colonne);
    EXPECT_EQ(s.sistemi.ColonneDaRielaborare, colonne);
    EXPECT_FALSE(s.sistemi.ContinuaCaricamento);
    EXPECT_EQ(s.sviluppo.ModoRielaborazione, k.modoRielaborazione);
    EXPECT_EQ(s.opzioni.ModoRicalcolo, k.bloccato ? 1 : 0);
    EXPECT_EQ(s.comandi.TitoloFrame1, k.bloccato ? kTitoloRielaborazione : "Pronostico:");
    EXPECT_EQ(s.comandi.GrigliaAbilitata, !k.bloccato);
    EXPECT_EQ(s.comandi.SelezioneAbilitata, !k.bloccato);
    EXPECT_EQ(s.comandi.LabRicalcoloVisibile, k.bloccato);
    for (const int c : {7, 50, 111})
      EXPECT_EQ(s.condizioni.CondizioneAttiva[static_cast<size_t>(c)], c == k.condizione ? 1 : 0)
          << c;
    // The last notice comes after the open's last change, and tells everything.
    ASSERT_FALSE(visti.empty());
    EXPECT_EQ(visti.back().cambi, static_cast<std::uint32_t>(CambioTutto));
    EXPECT_EQ(visti.back().nome, k.nome);
    EXPECT_EQ(visti.back().titolo, s.comandi.TitoloFrame1);
    EXPECT_EQ(visti.back().modo, k.modoRielaborazione);
  }
}

// The third option takes two opens: the columns of the first system, then the conditions of the
// second over them, under the first system's name and counts.
TEST(ApriSistema, CondizioniDiUnAltroSistemaInDueAperture) {
  ProvaApertura p;
  EXPECT_EQ(p.Apri("alfa", true, Rielaborazione::AltreCondizioni).esito, EsitoApertura::InAttesa);
  ASSERT_TRUE(p.attesa.attiva);
  EXPECT_EQ(p.attesa.nome, "alfa");
  EXPECT_EQ(p.attesa.colonneTotali, 20);
  EXPECT_EQ(p.attesa.colonneInMemoria, 20);
  EXPECT_EQ(p.s.condizioni.CondizioneAttiva[111], 0);

  std::vector<Visto> visti;
  Ascolto a(p.s.notifiche, [&](std::uint32_t c) {
    visti.push_back({c, p.s.esecuzione.NomeSistema, p.s.comandi.TitoloFrame1,
                     p.s.sviluppo.ModoRielaborazione, p.s.colonne.ColonneTotali});
  });
  // The second row, beta, has no columns: the forecast window takes the plain look.
  EXPECT_EQ(p.Apri("beta", true, Rielaborazione::AltreCondizioni).esito, EsitoApertura::Aperto);
  EXPECT_FALSE(p.attesa.attiva);
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "alfa");
  EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = alfa.cna");
  EXPECT_EQ(p.s.condizioni.CondizioneAttiva[7], 1);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 20);
  EXPECT_EQ(p.s.colonne.Riga(20)[5], 26);
  EXPECT_EQ(p.s.sistemi.ColonneDaRielaborare, 20);
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  ASSERT_FALSE(visti.empty());
  EXPECT_EQ(visti.back().cambi, static_cast<std::uint32_t>(CambioTutto));
  EXPECT_EQ(visti.back().nome, "alfa");
  EXPECT_EQ(visti.back().modo, 1);
  EXPECT_EQ(visti.back().colonne, 20);
}

// A system that does not read leaves the program as before the open: its name (a save would
// otherwise go over the damaged file), the re-elaboration mode and the forecast window's look;
// the third option does not wait for conditions over columns it never opened.
TEST(ApriSistema, SistemaIlleggibileLasciaTuttoComEra) {
  for (const char* nome : {"rotto", "nessuno"}) {
    SCOPED_TRACE(nome);
    ProvaApertura p;
    CapitoloNome(p.s);
    const std::string titolo = p.s.schermo.TitoloPrincipale;
    std::uint32_t cambi = 0;
    Ascolto a(p.s.notifiche, [&](std::uint32_t c) { cambi |= c; });
    const Apertura esito = p.Apri(nome, true, Rielaborazione::AltreCondizioni);
    EXPECT_EQ(esito.esito, EsitoApertura::NonLetto);
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 114);
    EXPECT_FALSE(p.attesa.attiva);
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "mio");
    EXPECT_EQ(p.s.schermo.TitoloPrincipale, titolo);
    EXPECT_EQ(p.s.condizioni.CondizioneAttiva[50], 1);
    EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 0);
    EXPECT_EQ(p.s.opzioni.ModoRicalcolo, 0);
    EXPECT_EQ(p.s.comandi.TitoloFrame1, "Pronostico:");
    EXPECT_TRUE(p.s.comandi.GrigliaAbilitata);
    EXPECT_FALSE(p.s.sistemi.ContinuaCaricamento);
    EXPECT_NE(cambi & CambioComandi, 0u);
  }
  // The second of the two opens on a system that does not read: the column system stays, under
  // its name, and the mode ends.
  ProvaApertura p;
  ASSERT_EQ(p.Apri("alfa", true, Rielaborazione::AltreCondizioni).esito, EsitoApertura::InAttesa);
  EXPECT_EQ(p.Apri("rotto", true, Rielaborazione::AltreCondizioni).esito, EsitoApertura::NonLetto);
  EXPECT_FALSE(p.attesa.attiva);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "alfa");
  EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_EQ(p.s.comandi.TitoloFrame1, kTitoloRielaborazione);
}

// No name (the empty row of an empty folder), and "archivio" only after its question, which
// then ticks the re-elaboration.
TEST(ApriSistema, NessunNomeEArchivio) {
  ProvaApertura p;
  int inizi = 0;
  SceltaApertura vuota;
  EXPECT_EQ(ApriSistema(p.s, vuota, p.attesa, p.av, [&] { ++inizi; }).esito,
            EsitoApertura::Nessuna);
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "mio");

  SceltaApertura archivio;
  archivio.nome = "archivio";
  archivio.conColonne = true;
  for (const int risposta : {2, 12, 0}) {
    p.avvisi.mostrati.clear();
    p.avvisi.risposte = {risposta};
    const Apertura esito = ApriSistema(p.s, archivio, p.attesa, p.av, [&] { ++inizi; });
    EXPECT_EQ(esito.esito, EsitoApertura::Nessuna) << risposta;
    EXPECT_FALSE(esito.rielabora) << risposta;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << risposta;
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 101);
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[2],
              "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?");
  }
  EXPECT_EQ(inizi, 0);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "mio");
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 0);

  // Sì with the box ticked (11): re-elaboration, though the box was not ticked in the window.
  p.Scrivi("kvz/archivio.sse", "");
  p.avvisi.mostrati.clear();
  p.avvisi.risposte = {11};
  const Apertura esito = ApriSistema(p.s, archivio, p.attesa, p.av, [&] { ++inizi; });
  EXPECT_TRUE(esito.rielabora);
  EXPECT_EQ(esito.esito, EsitoApertura::Aperto);
  EXPECT_EQ(inizi, 1);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "archivio");
  EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
  EXPECT_EQ(p.s.comandi.TitoloFrame1, kTitoloRielaborazione);
}

}  // namespace
}  // namespace zef
