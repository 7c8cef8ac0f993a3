#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/development/AvviaSviluppo.h"
#include "core/development/CicloRicalcolo.h"
#include "core/development/ModelloEditor.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/forecast/Tabellone.h"
#include "core/shell/Avvio.h"

namespace zef {
namespace {

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  AvanzamentoMuto av;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    for (int n = 1; n <= 8; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
};

// A fake engine: clears the stop flag at its start as the engines do, and lets a test act in the
// middle of the pass (as the event loop would).
struct FintoMotore {
  std::vector<int> giocatiPerPassata;
  std::function<void(Stato&, int passata)> aMeta;
  void operator()(Stato& s, Avanzamento&, bool blocca) {
    int giocati = 0;
    for (int n = 1; n <= 48; ++n) giocati += s.pronostico.StatoNumeri[n] > 0;
    giocatiPerPassata.push_back(giocati);
    EXPECT_TRUE(blocca);
    EXPECT_EQ(s.opzioni.CalcoloImmediato, 0);
    EXPECT_EQ(s.esecuzione.CalcoloInCorso, 1);
    EXPECT_FALSE(s.comandi.CondizioniInGiocoAbilitata);
    s.esecuzione.CalcoloAnnullato = 0;
    s.esecuzione.SviluppoInCorso = 1;
    if (aMeta) aMeta(s, static_cast<int>(giocatiPerPassata.size()));
    s.esecuzione.SviluppoInCorso = 0;
  }
};

TEST(CicloRicalcolo, SenzaCalcoloImmediatoChiedeSoloLoStop) {
  Banco b;
  FintoMotore m;
  b.s.opzioni.CalcoloImmediato = 0;
  CicloRicalcolo(b.s, b.av, std::ref(m));
  EXPECT_TRUE(m.giocatiPerPassata.empty());
  EXPECT_EQ(b.s.esecuzione.CalcoloAnnullato, 1);
}

TEST(CicloRicalcolo, UnCambioDuranteLaPassataRiparteColNuovoPronostico) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  FintoMotore m;
  TabellonePronostico t(b.s);
  t.Ricalcola = [&] { CicloRicalcolo(b.s, b.av, std::ref(m)); };
  m.aMeta = [&](Stato& s, int passata) {
    if (passata == 1) {
      // The user plays number 20 while the first pass yields: the nested call only asks for a stop.
      t.MouseUp(kSinistro);
      t.Click(2, 5);
      EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 1);
    }
  };
  t.Ricalcola();
  EXPECT_EQ(m.giocatiPerPassata, (std::vector<int>{8, 9}));
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  EXPECT_EQ(b.s.esecuzione.CalcoloInCorso, 0);
  EXPECT_TRUE(b.s.comandi.CondizioniInGiocoAbilitata);
}

// A window's own activation of a condition is the setting's for its passes only; a condition
// outside the setting runs nothing.
TEST(CicloRicalcolo, AttivazioneDellaFinestraSoloPerLePassate) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  b.s.condizioni.CondizioneAttiva[0] = 0;
  ModelloEditor::Opzioni o;
  o.modo = ModelloEditor::Modo::CopiaDiLavoro;
  ModelloEditor m(b.s, o);
  FintoMotore motore;
  std::vector<int> inPassata, dopo;
  motore.aMeta = [&](Stato& s, int) { inPassata.push_back(s.condizioni.CondizioneAttiva[0]); };
  m.RicalcoloConAttivazione(
      b.av, 0, 1, {}, [&] { dopo.push_back(b.s.condizioni.CondizioneAttiva[0]); },
      std::ref(motore));
  EXPECT_EQ(inPassata, std::vector<int>{1});
  EXPECT_EQ(dopo, std::vector<int>{0});
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[0], 0);
  EXPECT_EQ(m.Lavoro().CondizioneAttiva[0], 1);

  const int fuori = static_cast<int>(b.s.condizioni.CondizioneAttiva.size());
  m.RicalcoloConAttivazione(b.av, fuori, 1, {}, {}, std::ref(motore));
  EXPECT_EQ(motore.giocatiPerPassata.size(), 1u);
}

TEST(CicloRicalcolo, InterrompiFinisceIlCicloSenzaRipartire) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  FintoMotore m;
  m.aMeta = [](Stato& s, int) {
    s.esecuzione.ChiusuraRichiesta = 200;  // "Interrompi Elaborazione"
    s.esecuzione.CalcoloAnnullato = 1;
  };
  CicloRicalcolo(b.s, b.av, std::ref(m));
  EXPECT_EQ(m.giocatiPerPassata.size(), 1u);
  EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 0);
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
}

// An editor's "OK" leaves 200 behind; the next window opened drops it, so that a change made
// during its first pass still brings the second one. The shutdown mark stays.
TEST(CicloRicalcolo, LaRichiestaDiUnaFinestraChiusaNonFermaLaProssima) {
  struct Caso {
    const char* nome;
    std::uint8_t prima, dopo;
  };
  for (const Caso& k : {Caso{"nessuna", 0, 0}, Caso{"lasciata da OK", 200, 0},
                        Caso{"chiusura del programma", 100, 100}}) {
    SCOPED_TRACE(k.nome);
    Stato s;
    s.esecuzione.ChiusuraRichiesta = k.prima;
    ScartaRichiestaChiusura(s);
    EXPECT_EQ(s.esecuzione.ChiusuraRichiesta, k.dopo);
  }
  for (const bool scartata : {false, true}) {
    SCOPED_TRACE(scartata ? "dropped on opening" : "left pending");
    Banco b;
    b.s.opzioni.CalcoloImmediato = 1;
    b.s.esecuzione.ChiusuraRichiesta = 200;
    if (scartata) ScartaRichiestaChiusura(b.s);
    FintoMotore m;
    m.aMeta = [](Stato& s, int passata) {
      if (passata == 1) s.esecuzione.CalcoloAnnullato = 1;  // a change during the first pass
    };
    CicloRicalcolo(b.s, b.av, std::ref(m));
    EXPECT_EQ(m.giocatiPerPassata.size(), scartata ? 2U : 1U);
    EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 0);
  }
}

TEST(CicloRicalcolo, NessunaSecondaPassataDentroUnoSviluppoNormale) {
  // A development started by the button (not by the loop) is running and yields; a change that
  // reaches the loop then only stops it.
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  b.s.esecuzione.SviluppoInCorso = 1;
  FintoMotore m;
  CicloRicalcolo(b.s, b.av, std::ref(m));
  EXPECT_TRUE(m.giocatiPerPassata.empty());
  EXPECT_EQ(b.s.esecuzione.CalcoloAnnullato, 1);
}

// The real launcher and engine, with a progress that changes the forecast at its first yield.
class AvanzamentoCheCambia : public Avanzamento {
 public:
  explicit AvanzamentoCheCambia(TabellonePronostico& t) : t_(t) {}
  void Cedi() override {
    ++cedute;
    if (cedute == 1) {
      t_.MouseUp(kSinistro);
      t_.Click(1, 2);  // number 10
    }
  }
  int cedute = 0;

 private:
  TabellonePronostico& t_;
};

TEST(CicloRicalcolo, ConIlMotoreVero) {
  Banco b;
  ASSERT_TRUE(b.s.colonne.Dimensiona(1000));
  b.s.opzioni.CalcoloImmediato = 1;
  TabellonePronostico t(b.s);
  AvanzamentoCheCambia av(t);
  int cicli = 0;
  t.Ricalcola = [&] {
    ++cicli;
    CicloRicalcolo(b.s, av);
  };
  t.Ricalcola();
  EXPECT_EQ(cicli, 2);
  EXPECT_EQ(b.s.pronostico.StatoNumeri[10], 1);
  // The second pass developed the nine numbers: C(9, 6) columns.
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 84);
  EXPECT_TRUE(b.s.esecuzione.SistemaSviluppato);
  EXPECT_EQ(b.s.esecuzione.SviluppoInCorso, 0);
  EXPECT_EQ(b.s.esecuzione.CalcoloAnnullato, 0);
}

}  // namespace
}  // namespace zef
