// A saved system re-elaborated from the systems window in its three modes and developed from the
// forecast window: the columns that pass and the end-of-run display.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "core/systems/CaricaSistema.h"
#include "gui/Controlli.h"
#include "gui/forecast/Pronostico.h"
#include "gui/systems/GestioneSistemi.h"

namespace zef {
namespace {

// "Segni Pari" (condition 1) allowing only the count `pari`.
void SoloPari(Stato& s, int pari) {
  s.condizioni.CondizioneAttiva[1] = 1;
  s.condizioni.ValoriCondizione[1] = {};
  s.condizioni.ValoriCondizione[1][static_cast<size_t>(pari)] = 1;
}

// "alfa": the 84 columns of 1..9 saved with three even numbers allowed; "beta": no columns, saved
// with two even numbers allowed.
struct ProvaRielaborazione : test::StatoDiProva {
  AvanzamentoMuto av;
  ProvaRielaborazione() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(100);
    s.opzioni.SalvaColonne = 1;
    for (int n = 1; n <= 9; ++n) s.pronostico.StatoNumeri[n] = 1;
    int r = 0;
    for (int a = 1; a <= 9; ++a)
      for (int b = a + 1; b <= 9; ++b)
        for (int c = b + 1; c <= 9; ++c)
          for (int d = c + 1; d <= 9; ++d)
            for (int e = d + 1; e <= 9; ++e)
              for (int f = e + 1; f <= 9; ++f) {
                const uint8_t col[6] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                                        static_cast<uint8_t>(c), static_cast<uint8_t>(d),
                                        static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
                s.colonne.Memorizza(col);
                ++r;
              }
    s.colonne.ColonneTotali = s.colonne.ColonneCondizionate = r;
    s.esecuzione.ColonneCaricate = true;
    s.calcolo.DescrizioneSistema = "Sistema Integrale";
    SoloPari(s, 3);
    s.esecuzione.NomeSistema = "alfa";
    EXPECT_TRUE(SalvaSistema(s, av));
    s.esecuzione.ColonneCaricate = false;
    s.opzioni.SalvaColonne = 0;
    SoloPari(s, 2);
    s.esecuzione.NomeSistema = "beta";
    EXPECT_TRUE(SalvaSistema(s, av));
    s.opzioni.SalvaColonne = 1;
  }
};

// The forecast window's "Sviluppa Le Colonne" and its counter labels, by name.
QPushButton* Sviluppa(const Pronostico& w) {
  return test::Controllo<QPushButton>(w, QStringLiteral("CalcSviluppo0"));
}
QLabel* Labba(const Pronostico& w, int i) {
  return test::Controllo<QLabel>(w, QStringLiteral("Labba%1").arg(i));
}

// Selects the system `nome` in the window's list.
void Seleziona(GestioneSistemi& g, const QString& nome) {
  for (int r = 0; r < g.MSFGestioneS->rowCount(); ++r)
    if (g.MSFGestioneS->item(r, 1)->text() == nome) g.MSFGestioneS->setCurrentCell(r, 1);
}

// Opens "alfa" for re-elaboration in the given mode, the window staying open.
void ApriPerRielaborare(ProvaRielaborazione& p, GestioneSistemi& g, int modo) {
  g.CheckAprChiudi->setChecked(false);
  p.s.PosizioniFinestre[21] = 0;
  Seleziona(g, QStringLiteral("alfa"));
  g.CheckRical->setChecked(true);
  g.CheckRical_Click();
  g.OptRielaborazione[static_cast<size_t>(modo)]->setChecked(true);
  g.CommApri_Click();
}

TEST(Rielaborazione, TreModiDallaFinestraDeiSistemi) {
  // Four (set after the open), three (alfa's own) and two (beta's) even numbers of 1..9 among six:
  // C(4,4)C(5,2), C(4,3)C(5,3), C(4,2)C(5,4).
  struct Caso {
    int modo;
    int64_t colonne;
  };
  for (const Caso& k : {Caso{0, 10}, Caso{1, 40}, Caso{2, 30}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.modo);
    ProvaRielaborazione p;
    Pronostico w(p.s);
    GestioneSistemi g(p.s);
    ApriPerRielaborare(p, g, k.modo);
    if (k.modo == 2) {
      EXPECT_EQ(g.Label1->text(),
                QStringLiteral("Adesso apri le condizioni che vuoi associare al file colonnare"));
      Seleziona(g, QStringLiteral("beta"));
      g.CommApri_Click();
    }
    // Without conditions of a file, the user sets them in the condition windows.
    if (k.modo == 0) {
      EXPECT_EQ(p.s.condizioni.CondizioneAttiva[1], 0);
      SoloPari(p.s, 4);
    }
    ASSERT_EQ(p.s.sviluppo.ModoRielaborazione, 1) << k.modo;
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "alfa") << k.modo;
    EXPECT_EQ(p.s.sistemi.ColonneDaRielaborare, 84) << k.modo;

    w.show();
    Sviluppa(w)->click();
    EXPECT_TRUE(p.avvisi.mostrati.empty()) << k.modo;
    EXPECT_EQ(p.s.esecuzione.CalcoloAnnullato, 0) << k.modo;
    EXPECT_EQ(p.s.colonne.ColonneCondizionate, k.colonne) << k.modo;
    EXPECT_EQ(p.s.colonne.ColonneTotali, k.colonne) << k.modo;
    EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Sistema Rielaborato") << k.modo;
    const std::string fine = "Colonne finali =  " + std::to_string(k.colonne);
    EXPECT_EQ(p.s.schermo.PannelloStato[4], fine) << k.modo;
    EXPECT_EQ(Labba(w, 4)->text().trimmed(), QString::number(k.colonne)) << k.modo;
    EXPECT_TRUE(Sviluppa(w)->isEnabled()) << k.modo;
  }
}

TEST(Rielaborazione, CoperturaParzialePotaIlSistemaRielaborato) {
  ProvaRielaborazione p;
  Pronostico w(p.s);
  GestioneSistemi g(p.s);
  ApriPerRielaborare(p, g, 0);
  p.s.condizioni.CondizioneAttiva[1] = 0;
  p.s.sviluppo.DifferenzaColonne = 3;
  p.s.sviluppo.CoperturaSistema = 60;
  w.show();
  Sviluppa(w)->click();
  const auto& d = p.s.colonne;
  EXPECT_EQ(d.ColonneCondizionate, 84);
  EXPECT_GT(d.ColonneRidotte, 0);
  EXPECT_LT(d.ColonneRidotte, 84);
  EXPECT_EQ(d.ColonneTotali, d.ColonneRidotte);
  EXPECT_GE(d.ColonneRappresentate, 51);  // 85 / 100 * 60, rounded
  EXPECT_EQ(Labba(w, 3)->text().trimmed(), QString::number(d.ColonneRidotte));
}

}  // namespace
}  // namespace zef
