// The distribution window: reached from its menu entry, its pages and sub-pages, the option, the
// right click that opens a condition's editor, and the snapshot printout.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"
#include "gui/Controlli.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/diagnostics/video.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

using test::Controllo;
const auto Testo = test::TestoCella;

QString Etichetta(const video& w, int k) {
  return Controllo<QLabel>(w, QStringLiteral("Label%1").arg(k))->text();
}

QTableWidget* Griglia(const video& w, int g) {
  return Controllo<QTableWidget>(w, QStringLiteral("MSFlex_%1").arg(g));
}

// A system of the one column 1 2 3 4 5 6.
void UnaColonna(Stato& s) {
  ContaCondizioniColonna(s, ColonnaInEsame{0, 1, 2, 3, 4, 5, 6});
  s.colonne.ColonneCondizionate = 1200;
  s.colonne.ColonneRidotte = 0;
}

TEST(video, DalMenuConLaPaginaSequele) {
  test::StatoDiProva p;
  KVZZefiranto m(p.s);
  ASSERT_TRUE(m.Carica(nullptr));
  m.show();
  QAction* voce = m.findChild<QAction*>(QStringLiteral("VoceCondizioniSistema"));
  ASSERT_NE(voce, nullptr);
  EXPECT_FALSE(voce->isEnabled());  // the option is off
  p.s.comandi.CondizioniSistemaAbilitato = true;
  p.s.notifiche.Segnala(CambioComandi);
  ASSERT_TRUE(voce->isEnabled());
  UnaColonna(p.s);
  voce->trigger();
  video* w = m.Finestre().Trova<video>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Condizioni sul sistema in corso:"));
  EXPECT_EQ(Etichetta(*w, 5), QStringLiteral("Col.Elaborate = 1200"));
  EXPECT_EQ(Etichetta(*w, 1), QStringLiteral("  Condizioni uno:"));
  // The opening titles stand over the page's own.
  EXPECT_EQ(Testo(Griglia(*w, 8), 0, 0), QStringLiteral("Consecutivi 2  P.n"));
  EXPECT_EQ(Testo(Griglia(*w, 1), 4, 0), QStringLiteral("3 = 1"));
  EXPECT_TRUE(Griglia(*w, 35)->isVisible());
  EXPECT_FALSE(Griglia(*w, 23)->isVisible());

  // The option: unticked it switches the entry off and the bit of the window.
  p.s.opzioni.ModoCondizioniSistema = 3;
  auto* c = Controllo<QCheckBox>(*w, QStringLiteral("Check1"));
  EXPECT_TRUE(c->isChecked());
  c->click();
  EXPECT_EQ(p.s.opzioni.ModoCondizioniSistema, 2);
  EXPECT_FALSE(voce->isEnabled());
  c->click();
  EXPECT_EQ(p.s.opzioni.ModoCondizioniSistema, 3);
  EXPECT_TRUE(voce->isEnabled());

  // A second opening brings the same window forward; closing stores its place and releases it.
  voce->trigger();
  EXPECT_EQ(m.Finestre().Trova<video>(), w);
  w->move(300, 200);
  const QPoint posto = w->geometry().topLeft();  // the client area's corner is stored
  Controllo<QPushButton>(*w, QStringLiteral("Statvideo_10"))->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.Finestre().Trova<video>(), nullptr);
  EXPECT_EQ(p.s.PosizioniFinestre[83], posto.x() * 15);
  EXPECT_EQ(p.s.PosizioniFinestre[84], posto.y() * 15);
  p.s.esecuzione.ModificheNonSalvate = 0;
  m.close();
}

TEST(video, RiapertaDopoLoSviluppo) {
  test::StatoDiProva p;
  KVZZefiranto m(p.s);
  ASSERT_TRUE(m.Carica(nullptr));
  m.show();
  // A system loaded refreshes everything but opens nothing.
  p.s.notifiche.Segnala(CambioTutto);
  EXPECT_EQ(m.Finestre().Trova<video>(), nullptr);
  // A development from the toolbar that counted the distribution: the window opens afresh.
  p.s.colonne.ColonneCondizionate = 5;
  p.s.notifiche.Segnala(CambioCondizioniSistema);
  video* w = m.Finestre().Trova<video>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Etichetta(*w, 5), QStringLiteral("Col.Elaborate = 5"));
  w->Statvideo_Click(2);
  p.s.colonne.ColonneCondizionate = 7;
  p.s.notifiche.Segnala(CambioCondizioniSistema);
  w = m.Finestre().Trova<video>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Etichetta(*w, 5), QStringLiteral("Col.Elaborate = 7"));
  EXPECT_EQ(Etichetta(*w, 1), QStringLiteral("  Condizioni uno:"));
  p.s.esecuzione.ModificheNonSalvate = 0;
  m.close();
}

// Every way of starting a development that the window must show reopens it: the main menu,
// the forecast window's button and the toolbar.
TEST(video, RiapertaDaOgniOrigineDelloSviluppo) {
  for (ChiaveComando chiave :
       {comando::SviluppaColonne, comando::SviluppaPronostico, comando::SviluppaLeColonne}) {
    SCOPED_TRACE(chiave.testo);
    test::StatoDiProva p;
    KVZZefiranto m(p.s);
    ASSERT_TRUE(m.Carica(nullptr));
    m.show();
    p.s.opzioni.ModoCondizioniSistema = 1;
    for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    p.s.notifiche.Segnala(CambioComandi);
    ASSERT_EQ(m.Finestre().Trova<video>(), nullptr);
    QAction* a = m.Comandi().Azione(chiave);
    ASSERT_NE(a, nullptr);
    a->trigger();
    video* w = m.Finestre().Trova<video>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Etichetta(*w, 5), QStringLiteral("Col.Elaborate = 7"));
    p.s.esecuzione.ModificheNonSalvate = 0;
    m.close();
  }
}

TEST(video, PagineESottopagine) {
  test::StatoInMemoria p;
  UnaColonna(p.s);
  p.s.colonne.ColonneRidotte = 250;
  p.s.condizioni.SchemiPariDispari[1] = {0, 1, 0, 1, 0, 1, 0};
  video w(p.s);
  w.show();
  EXPECT_EQ(Etichetta(w, 5), QStringLiteral("Col.Elaborate = 250"));
  auto* stampa = Controllo<QPushButton>(w, QStringLiteral("ComStampa"));
  auto* scorri = Controllo<QScrollBar>(w, QStringLiteral("Scrol"));

  // Sums: the print button goes, the scroll bar and the sum grid come.
  w.Statvideo_Click(3);
  EXPECT_FALSE(stampa->isVisible());
  EXPECT_TRUE(scorri->isVisible());
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Somma totale  "));
  EXPECT_EQ(Testo(Griglia(w, 33), 21, 0), QStringLiteral(" 21 = 1"));
  scorri->setValue(106);
  EXPECT_EQ(Testo(Griglia(w, 33), 25, 6), QStringLiteral(" 281 =  -"));
  Controllo<QPushButton>(w, QStringLiteral("Commvid_2"))->click();  // "S.Pari": 2 + 4 + 6
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Somma pari  "));
  scorri->setValue(0);
  EXPECT_EQ(Testo(Griglia(w, 33), 12, 0), QStringLiteral(" 12 = 1"));

  // Bars: the numbers of the column, each 42 mm high, and the read-out under the pointer.
  w.Statvideo_Click(0);
  EXPECT_TRUE(stampa->isVisible());
  EXPECT_FALSE(scorri->isVisible());
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Picchetto  "));
  for (int v = 0; v <= 8; ++v)
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("PictNome_%1").arg(v))->isVisible(),
              v >= 1 && v <= 6)
        << v;
  EXPECT_EQ(Testo(Griglia(w, 0), 0, 0), QStringLiteral("1 = 1"));
  EXPECT_EQ(Testo(Griglia(w, 0), 1, 5), QStringLiteral("50 =  -"));
  w.PictNome_MouseMove(3);
  EXPECT_EQ(Etichetta(w, 2), QStringLiteral("N° =  3 Quantita =  1"));

  w.Statvideo_Click(11);
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("   Distanza tra il N°1 e il N°2 "));
  Controllo<QPushButton>(w, QStringLiteral("Commvid_7"))->click();
  EXPECT_EQ(w.SerieGrafico, 21);
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("   Distanza tra il N°2 e il N°4 "));
  EXPECT_TRUE(Controllo<QPushButton>(w, QStringLiteral("Commvid_15"))->isVisible());

  w.Statvideo_Click(4);
  EXPECT_FALSE(Controllo<QLabel>(w, QStringLiteral("Label6"))->isVisible());
  Controllo<QPushButton>(w, QStringLiteral("Commvid_3"))->click();
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Baricentro dispari  "));
  EXPECT_TRUE(Controllo<QLabel>(w, QStringLiteral("Label6"))->isVisible());

  w.Statvideo_Click(2);
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Resti  "));
  EXPECT_EQ(Testo(Griglia(w, 30), 4, 0), QStringLiteral("3 = 1"));  // 21 mod 9
  EXPECT_TRUE(Griglia(w, 30)->isVisible());
  EXPECT_FALSE(Griglia(w, 31)->isVisible());

  w.Statvideo_Click(7);
  EXPECT_EQ(Testo(Griglia(w, 1), 0, 0), QStringLiteral("PDPDPD"));
  EXPECT_FALSE(Griglia(w, 12)->isVisible());
  w.Statvideo_Click(1);
  EXPECT_EQ(Testo(Griglia(w, 1), 0, 0), QStringLiteral("Pari"));
  w.Statvideo_Click(9);
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Vortice  + Sequenze + Consecutivita"));
  EXPECT_EQ(Testo(Griglia(w, 17), 7, 0), QStringLiteral("6 = 1"));
  EXPECT_FALSE(Griglia(w, 13)->isVisible());
}

TEST(video, IlClicDestroApreLEditore) {
  test::StatoInMemoria p;
  video w(p.s);
  std::vector<std::pair<std::string, int>> aperti;
  for (const char* e : {"ConBuconero", "CondizSola", "CondizioniTre"})
    RegistraEditore(e, [&aperti, e](Stato& s, QWidget*) {
      aperti.emplace_back(e, s.esecuzione.CondizioneCorrente);
    });
  p.s.esecuzione.CondizioneCorrente = 77;
  w.MSFlex_MouseUp(14, Qt::LeftButton);
  EXPECT_TRUE(aperti.empty());
  w.MSFlex_MouseUp(14, Qt::RightButton);
  w.MSFlex_MouseUp(12, Qt::RightButton);
  p.s.esecuzione.SviluppoInCorso = 1;
  w.MSFlex_MouseUp(1, Qt::RightButton);
  p.s.esecuzione.SviluppoInCorso = 0;
  w.Statvideo_Click(5);
  w.Commvid_Click(3);  // "D. Max."
  w.MSFlex_MouseUp(0, Qt::RightButton);
  EXPECT_EQ(Etichetta(w, 1), QStringLiteral("  Distanza massima  "));  // drawn again
  w.Statvideo_Click(0);
  w.MSFlex_MouseUp(0, Qt::RightButton);  // "Picchetto" opens nothing
  for (const char* e : {"ConBuconero", "CondizSola", "CondizioniTre"}) DimenticaEditore(e);
  const std::vector<std::pair<std::string, int>> attesi = {
      {"ConBuconero", 13}, {"CondizSola", 13}, {"CondizioniTre", 3}};
  EXPECT_EQ(aperti, attesi);
}

TEST(video, StampaDellaPagina) {
  test::StatoInMemoria p;
  UnaColonna(p.s);
  p.s.esecuzione.NomeSistema = "prova";
  video w(p.s);
  w.show();
  w.Statvideo_Click(5);
  int pagine = 0;
  bool immagine = false, nome = false;
  w.MostraAnteprima = [&](gui::frm_PrinterPreview& a) {
    pagine = a.Preview.Pages();
    const auto pagina = a.Preview.LeggiPagina(1);
    ASSERT_TRUE(pagina);
    for (const Operazione& o : *pagina) {
      immagine |= o.tipo == TipoOperazione::Immagine;
      nome |= o.testo == "Nome Sistema = prova";
    }
    // The snapshot is taken in the window's print form.
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("Frame1"))->isVisible());
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("Commvid_1"))->isVisible());
  };
  w.ComStampa_Click();
  EXPECT_EQ(pagine, 1);
  EXPECT_TRUE(immagine);
  EXPECT_TRUE(nome);
  EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("Frame1"))->isVisible());
  EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("Commvid_4"))->isVisible());
  EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("Commvid_5"))->isVisible());
}

}  // namespace
}  // namespace zef
