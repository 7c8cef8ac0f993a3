#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/development/AvviaSviluppo.h"
#include "core/development/SviluppoDaComando.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "core/systems/CaricaSistema.h"

namespace zef {
namespace {

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  AvanzamentoMuto av;
  int sviluppi = 0;
  std::uint32_t cambi = 0;
  Ascolto ascolto{s.notifiche, [this](std::uint32_t c) { cambi |= c; }};
  // Stands for the launcher: counts the runs and checks the locks it finds.
  FunzioneSviluppo motore = [this](Stato& st, Avanzamento&, bool blocca) {
    ++sviluppi;
    EXPECT_TRUE(blocca);
    EXPECT_FALSE(st.comandi.CondizioniInGiocoAbilitata);
    if (aMeta) aMeta(st);
  };
  std::function<void(Stato&)> aMeta;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
  }
  void Gioca(int quanti) {
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = n <= quanti;
  }
};

// The run for the counts alone finds its window's code, the counting mode and the run flag set,
// and leaves the user's mode and the flags as they were, also when it fails.
TEST(SviluppaPerDistribuzione, ModoContatoPoiQuelloDellUtente) {
  for (const bool guasto : {false, true}) {
    SCOPED_TRACE(testing::Message() << "guasto=" << guasto);
    Banco b;
    b.s.opzioni.ModoCondizioniSistema = 1;
    int visti = 0;
    const FunzioneSviluppo motore = [&](Stato& st, Avanzamento&, bool blocca) {
      ++visti;
      EXPECT_FALSE(blocca);  // the menus stay as they are
      EXPECT_EQ(st.opzioni.ModoCondizioniSistema, 2);
      EXPECT_EQ(st.esecuzione.FinestraChiamante, 20);
      EXPECT_EQ(st.esecuzione.CalcoloInCorso, 1);
      if (guasto) throw std::runtime_error("guasto");
    };
    if (guasto)
      EXPECT_THROW(SviluppaPerDistribuzione(b.s, b.av, 20, motore), std::runtime_error);
    else
      SviluppaPerDistribuzione(b.s, b.av, 20, motore);
    EXPECT_EQ(visti, 1) << guasto;
    EXPECT_EQ(b.s.opzioni.ModoCondizioniSistema, 1) << guasto;
    EXPECT_EQ(b.s.esecuzione.FinestraChiamante, 0) << guasto;
    EXPECT_EQ(b.s.esecuzione.CalcoloInCorso, 0) << guasto;
  }
}

TEST(SviluppaDaComando, PochiNumeriSecondoLOrigine) {
  struct Caso {
    OrigineSviluppo origine;
    int modo;
    bool avviso;  // the notice "Sviluppo:" is shown
    bool condizioniPrima, condizioniDopo;
  };
  for (const Caso& c :
       std::initializer_list<Caso>{{OrigineSviluppo::Pronostico, 1, true, false, true},
                                   {OrigineSviluppo::Menu, 0, true, false, false},
                                   {OrigineSviluppo::Barra, 2, true, false, true},
                                   {OrigineSviluppo::SoloCalcolo, 1, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << static_cast<int>(c.origine) << ", " << c.modo);
    Banco b;
    b.Gioca(5);
    b.s.opzioni.ModoCondizioniSistema = c.modo;
    b.s.comandi.CondizioniSistemaAbilitato = c.condizioniPrima;
    EXPECT_EQ(SviluppaDaComando(b.s, b.av, c.origine, b.motore), EsitoSviluppo::PochiNumeri);
    EXPECT_EQ(b.sviluppi, 0);
    EXPECT_EQ(b.p.avvisi.mostrati.size(), c.avviso ? 1u : 0u);
    EXPECT_EQ(b.s.comandi.CondizioniSistemaAbilitato, c.condizioniDopo);
    EXPECT_EQ(b.s.esecuzione.ComandoInCorso, 0);
    EXPECT_TRUE(b.s.calcolo.Frame1Abilitato);
    EXPECT_TRUE(b.cambi & CambioComandi);
  }
}

TEST(SviluppaDaComando, OgniOrigineAvvisaLaFinestraDelleCondizioniSulSistema) {
  struct Caso {
    OrigineSviluppo origine;
    int modo, tipo;
    bool annullato;  // the run was stopped
    bool avvisata;
  };
  for (const Caso& c :
       std::initializer_list<Caso>{{OrigineSviluppo::Barra, 1, 0, false, true},
                                   {OrigineSviluppo::Barra, 3, 0, false, true},
                                   {OrigineSviluppo::Barra, 2, 0, false, false},
                                   {OrigineSviluppo::Barra, 1, 4, false, false},
                                   {OrigineSviluppo::SoloCalcolo, 1, 0, false, false},
                                   {OrigineSviluppo::Menu, 1, 0, false, true},
                                   {OrigineSviluppo::Menu, 3, 0, true, false},
                                   {OrigineSviluppo::Pronostico, 3, 0, false, true},
                                   {OrigineSviluppo::Pronostico, 1, 4, false, false},
                                   {OrigineSviluppo::ImpostazioneCambiata, 1, 0, false, true},
                                   {OrigineSviluppo::ImpostazioneCambiata, 1, 0, true, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << static_cast<int>(c.origine) << ", " << c.modo
                                    << ", " << c.tipo << ", " << c.annullato);
    Banco b;
    b.Gioca(7);
    b.s.opzioni.ModoCondizioniSistema = c.modo;
    b.s.sviluppo.TipoSviluppo = c.tipo;
    if (c.origine == OrigineSviluppo::ImpostazioneCambiata) {
      b.s.opzioni.CalcoloImmediato = 1;
      b.s.opzioni.ModoRicalcolo = 1;
    }
    int comandoDurante = -1;
    b.aMeta = [&](Stato& s) {
      comandoDurante = s.esecuzione.ComandoInCorso;
      s.esecuzione.CalcoloAnnullato = c.annullato;
    };
    EXPECT_EQ(SviluppaDaComando(b.s, b.av, c.origine, b.motore), EsitoSviluppo::Eseguito);
    EXPECT_EQ(b.sviluppi, 1);
    EXPECT_EQ(comandoDurante, c.origine == OrigineSviluppo::SoloCalcolo ? 1 : 0);
    EXPECT_EQ((b.cambi & CambioCondizioniSistema) != 0, c.avvisata)
        << static_cast<int>(c.origine) << " " << c.modo;
    EXPECT_EQ(b.s.esecuzione.ComandoInCorso, 0);
  }
}

TEST(SviluppaDaComando, ChiusuraDuranteLoSviluppoEIlTabelloneBloccato) {
  Banco b;
  b.Gioca(7);
  bool frameDurante = true;
  b.aMeta = [&](Stato& s) {
    frameDurante = s.calcolo.Frame1Abilitato;
    s.esecuzione.ChiusuraRichiesta = 200;
  };
  // A stop asked during a command's run is spent with it.
  EXPECT_EQ(SviluppaDaComando(b.s, b.av, OrigineSviluppo::Menu, b.motore), EsitoSviluppo::Eseguito);
  EXPECT_FALSE(frameDurante);
  EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 0);
  EXPECT_TRUE(b.s.calcolo.Frame1Abilitato);
  EXPECT_TRUE(b.s.comandi.CondizioniInGiocoAbilitata);
  // The recalculation pass leaves the board alone and reports the close to its loop.
  b.s.opzioni.CalcoloImmediato = 1;
  frameDurante = false;
  EXPECT_EQ(SviluppaDaComando(b.s, b.av, OrigineSviluppo::Ricalcolo, b.motore),
            EsitoSviluppo::Chiusura);
  EXPECT_TRUE(frameDurante);
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  EXPECT_EQ(b.s.esecuzione.CalcoloInCorso, 0);
  // A locked forecast keeps its board off after the run.
  b.s.calcolo.PronosticoBloccato = true;
  b.s.calcolo.Frame1Abilitato = false;
  SviluppaDaComando(b.s, b.av, OrigineSviluppo::Barra, b.motore);
  EXPECT_FALSE(b.s.calcolo.Frame1Abilitato);
}

// Each notice costs the windows a refresh and a repaint: a command's run tells them once before
// they can be seen at its first yield, showing the locks, and once at its end.
TEST(SviluppaDaComando, LeFinestreSonoAvvisateUnaVoltaPerParte) {
  struct Giro {
    std::uint32_t cambi;
    bool inCorso, condizioniAbilitate;
  };
  struct Cedente : Avanzamento {
    std::function<void()> f;
    void Cedi() override { f(); }
  };
  for (bool motoreVero : {true, false}) {
    SCOPED_TRACE(motoreVero ? "the launcher" : "a stand-in that yields");
    Banco b;
    b.Gioca(7);
    std::vector<Giro> giri;
    Ascolto a(b.s.notifiche, [&](std::uint32_t c) {
      giri.push_back(
          {c, b.s.esecuzione.SviluppoInCorso == 1, b.s.comandi.CondizioniInGiocoAbilitata});
    });
    std::vector<size_t> alCedere;
    Cedente av;
    av.f = [&] { alCedere.push_back(giri.size()); };
    FunzioneSviluppo finto = [&](Stato& st, Avanzamento& avanz, bool) {
      st.esecuzione.SviluppoInCorso = 1;
      st.notifiche.Segnala(CambioCalcolo);
      avanz.Cedi();
      st.esecuzione.SviluppoInCorso = 0;
      st.notifiche.Segnala(CambioCalcolo | CambioColonne);
    };
    SviluppaDaComando(b.s, av, OrigineSviluppo::Menu, motoreVero ? FunzioneSviluppo{} : finto);
    ASSERT_FALSE(alCedere.empty());
    EXPECT_EQ(alCedere.front(), 1u);  // the first yield finds the windows told once
    ASSERT_EQ(giri.size(), 2u);
    EXPECT_TRUE(giri[0].cambi & CambioComandi);
    EXPECT_TRUE(giri[0].cambi & CambioCalcolo);
    EXPECT_TRUE(giri[0].inCorso);
    EXPECT_FALSE(giri[0].condizioniAbilitate);
    EXPECT_TRUE(giri[1].cambi & CambioColonne);
    EXPECT_FALSE(giri[1].inCorso);
    EXPECT_TRUE(giri[1].condizioniAbilitate);
  }
  // A notice shown to the user first brings the windows up to date.
  Banco b;
  b.Gioca(7);
  bool bloccoVisto = false;
  Ascolto a(b.s.notifiche,
            [&](std::uint32_t) { bloccoVisto = !b.s.comandi.CondizioniInGiocoAbilitata; });
  bool alDialogo = false;
  FunzioneSviluppo conAvviso = [&](Stato& st, Avanzamento&, bool) {
    MostraAvviso(st, {113, "Errore:", {"", "", "", ""}});
    alDialogo = bloccoVisto;
  };
  SviluppaDaComando(b.s, b.av, OrigineSviluppo::Menu, conAvviso);
  EXPECT_TRUE(alDialogo);
}

// A window that holds a run's first yields for longer than the run lasts sees none of them and
// is told once, at the end, with the locks already taken off.
TEST(SviluppaDaComando, UnaCorsaPiuBreveDellAttesaNonMostraIBlocchi) {
  struct Paziente : Avanzamento {
    int cessioni = 0;
    void Cedi() override { ++cessioni; }
    std::chrono::milliseconds AttesaPrimaCessione() const override { return std::chrono::hours(1); }
  };
  Banco b;
  b.Gioca(7);
  std::vector<std::uint32_t> giri;
  bool bloccoVisto = false;
  Ascolto a(b.s.notifiche, [&](std::uint32_t c) {
    giri.push_back(c);
    bloccoVisto = bloccoVisto || b.s.esecuzione.SviluppoInCorso == 1 ||
                  !b.s.comandi.CondizioniInGiocoAbilitata || b.s.calcolo.MenuBloccati;
  });
  Paziente av;
  EXPECT_EQ(SviluppaDaComando(b.s, av, OrigineSviluppo::Menu), EsitoSviluppo::Eseguito);
  EXPECT_EQ(av.cessioni, 0);
  ASSERT_EQ(giri.size(), 1u);
  EXPECT_EQ(giri[0] & (CambioComandi | CambioCalcolo | CambioColonne),
            CambioComandi | CambioCalcolo | CambioColonne);
  EXPECT_FALSE(bloccoVisto);
}

// The progress of a run whose yields a window still holds back never reaches the window (it
// could not be seen before a yield); a window that takes every yield gets it all.
TEST(SviluppaDaComando, IlProgressoAttendeLaPrimaCessione) {
  struct Finestra : Avanzamento {
    std::chrono::milliseconds attesa{};
    int progressi = 0;
    void Progresso(std::int64_t, std::int64_t) override { ++progressi; }
    std::chrono::milliseconds AttesaPrimaCessione() const override { return attesa; }
  };
  const FunzioneSviluppo passi = [](Stato&, Avanzamento& av, bool) {
    av.Progresso(1, 2);
    av.Cedi();
    av.Progresso(2, 2);
  };
  for (const auto& [attesa, progressi] :
       {std::pair{std::chrono::milliseconds(std::chrono::hours(1)), 0},
        std::pair{std::chrono::milliseconds(0), 2}}) {
    Banco b;
    b.Gioca(7);
    Finestra av;
    av.attesa = attesa;
    SviluppaDaComando(b.s, av, OrigineSviluppo::Menu, passi);
    EXPECT_EQ(av.progressi, progressi) << attesa.count();
  }
}

TEST(SviluppaDaComando, ImpostazioneSviluppaSoloSeConfermataColCalcoloImmediato) {
  struct Caso {
    bool cambiata;  // the setup changed a development choice
    int immediato, modoRicalcolo;
    bool sviluppa;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {true, 1, 1, true}, {false, 1, 1, false}, {true, 0, 1, false}, {true, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.cambiata << ", " << c.immediato << ", " << c.modoRicalcolo);
    Banco b;
    b.Gioca(7);
    b.s.opzioni.CalcoloImmediato = static_cast<std::uint8_t>(c.immediato);
    b.s.opzioni.ModoRicalcolo = static_cast<std::uint8_t>(c.modoRicalcolo);
    b.s.calcolo.Frame1Abilitato = false;
    const OrigineSviluppo origine =
        c.cambiata ? OrigineSviluppo::ImpostazioneCambiata : OrigineSviluppo::Impostazione;
    EXPECT_EQ(SviluppaDaComando(b.s, b.av, origine, b.motore),
              c.sviluppa ? EsitoSviluppo::Eseguito : EsitoSviluppo::Nessuno);
    EXPECT_EQ(b.sviluppi, c.sviluppa ? 1 : 0);
    EXPECT_TRUE(b.s.calcolo.Frame1Abilitato);
  }
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// "Solo Calcolo" on a saved system counts the columns and keeps none: saving afterwards leaves
// the columns file as it was, where an empty one would take the saved columns away.
TEST(SviluppaDaComando, SoloCalcoloLasciaIlFileDelleColonne) {
  test::StatoDiProva p;
  PreparaStatoIniziale(p.s);
  p.s.colonne.Dimensiona(1000);
  AvanzamentoMuto av;
  for (int n : {3, 7, 11, 19, 24, 33, 38, 45}) p.s.pronostico.StatoNumeri[n] = 1;
  AvviaSviluppo(p.s, av);
  p.s.opzioni.SalvaColonne = 1;
  p.s.esecuzione.NomeSistema = "mio";
  ASSERT_TRUE(SalvaSistema(p.s, av));
  const std::string cna = p.Leggi("kvz/mio.cna");
  ASSERT_FALSE(cna.empty());
  EXPECT_EQ(SviluppaDaComando(p.s, av, OrigineSviluppo::SoloCalcolo), EsitoSviluppo::Eseguito);
  EXPECT_EQ(p.s.colonne.ColonneCondizionate, 28);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  // The file keeps its columns; saving the counts alone over it is asked first.
  p.avvisi.risposte.push_back(1);
  EXPECT_TRUE(SalvaSistema(p.s, av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[1], "ora non ci sono colonne in memoria,");
  EXPECT_EQ(p.Leggi("kvz/mio.cna"), cna);
}

// With too little memory the start-up takes a smaller matrix, and a run larger than it puts the
// rest of its columns on the disk: said once, after the run, with how many and where; a run that
// fits, or the same matrix given by a test, says nothing.
TEST(AvviaSviluppo, ColonneSulDiscoPerPocaMemoriaDetteUnaVolta) {
  for (const bool pocaMemoria : {true, false}) {
    SCOPED_TRACE(pocaMemoria);
    test::StatoDiProva p(test::StatoDiProva::Forniti::No);
    PreparaStatoIniziale(p.s);
    if (pocaMemoria) {
      p.s.colonne.LimiteByte = 299'999ull * 6;
      ASSERT_TRUE(DimensionaMatriceColonne(p.s));
    } else {
      p.s.colonne.Dimensiona(200'000);
    }
    ASSERT_EQ(p.s.colonne.CapacitaColonne, 200'000);
    AvanzamentoMuto av;
    for (int n = 1; n <= 8; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    AvviaSviluppo(p.s, av);
    EXPECT_TRUE(p.avvisi.mostrati.empty());
    for (int n = 1; n <= 26; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    AvviaSviluppo(p.s, av);
    ASSERT_EQ(p.s.colonne.ColonneTotali, 230'230);
    ASSERT_EQ(p.s.colonne.ColonneInMemoria, 200'000);
    if (!pocaMemoria) {
      EXPECT_TRUE(p.avvisi.mostrati.empty());
      continue;
    }
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Poca memoria:");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[1], "30230 colonne del sistema sono sul disco, nel file");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2], p.s.dati.Percorso("kvz/kvz.kvz").string() + ",");
  }
}

}  // namespace
}  // namespace zef
