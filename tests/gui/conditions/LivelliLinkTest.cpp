// The level, link, point-box and "Nati stanchi" windows driven offscreen: open, change, OK and
// Annulla, and a development whose count follows the change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/analysis/NatiStanchi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/editors/livelli/EditoriLivelliLink.h"
#include "gui/conditions/editors/livelli/InsCondizione.h"
#include "gui/conditions/editors/livelli/Links.h"
#include "gui/conditions/editors/livelli/Livellazione.h"

namespace zef {
namespace {

using test::ColoreCella;
using test::Controllo;

// Eight numbers in play (four even); condition 1 allows three even numbers: 16 of 28 columns.
struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= 8; ++n) s.pronostico.StatoNumeri[n] = 1;
    s.condizioni.CondizioneAttiva[1] = 1;
    s.condizioni.ValoriCondizione[1][3] = 1;
    s.gioco.NumeriGioco = 48;
  }
  void Archivio() {
    std::string t;
    for (auto n :
         {std::array<int, 6>{3, 12, 13, 14, 30, 41}, std::array<int, 6>{1, 2, 3, 4, 5, 6},
          std::array<int, 6>{2, 9, 16, 23, 38, 47}, std::array<int, 6>{2, 4, 6, 8, 10, 12}}) {
      Estrazione e;
      for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
      e.data = "01-02-2016";
      t += RigaArchivio(e) + "\r\n";
    }
    p.Scrivi(kFileArchivioInGioco, t);
    s.ConcorsiInGioco = 4;
  }
};

// A picture to look at, only when asked for: ZEF_SCREENSHOT_DIR names the folder.
void Guarda(QWidget& w, const char* nome) {
  if (!qEnvironmentVariableIsSet("ZEF_SCREENSHOT_DIR")) return;
  w.grab().save(QStringLiteral("%1/%2.png")
                    .arg(qEnvironmentVariable("ZEF_SCREENSHOT_DIR"), QLatin1String(nome)));
}

const QColor kAzzurro(0, 255, 255);

TEST(Livellazione, ConteggiLimitiGruppiOkEAnnulla) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(testing::Message() << "ok=" << ok);
    Banco b;
    auto& imp = b.s.condizioni;
    imp.CondizioneAttiva[5] = 1;
    imp.LivelliRecupero[5][1] = imp.LivelliRecupero[5][2] = imp.LivelliRecupero[5][3] = 1;
    imp.LivelloMax[1] = 9;  // clamped to the three marks at load
    b.s.opzioni.CalcoloImmediato = 1;
    Livellazione w(b.s);
    w.show();
    auto* liv = Controllo<QTableWidget>(w, QStringLiteral("MSFLivello"));
    auto* gru = Controllo<QTableWidget>(w, QStringLiteral("MSFLiv2"));
    EXPECT_EQ(liv->item(0, 3)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(liv->item(1, 3)->text(), QStringLiteral("---"));
    EXPECT_EQ(liv->item(0, 2)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(imp.LivelloMax[1], 3);
    EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isVisible());
    // A Max above the marks becomes the marks; a Min above the Max becomes the Max.
    liv->item(0, 2)->setText(QStringLiteral("2"));
    EXPECT_EQ(imp.LivelloMax[1], 2);
    EXPECT_EQ(b.s.colonne.ColonneTotali, 16);  // developed again at once
    liv->item(0, 1)->setText(QStringLiteral("5"));
    EXPECT_EQ(imp.LivelloMin[1], 2);
    EXPECT_EQ(liv->item(0, 1)->text(), QStringLiteral(" 2"));
    // Level A into group 1: its sum shows the marks; a level without marks does not switch.
    emit gru->cellClicked(0, 1);
    EXPECT_EQ(imp.LivelliMescolati[1][1], 1);
    EXPECT_EQ(gru->item(0, 43)->text(), QStringLiteral(" 3"));
    emit gru->cellClicked(0, 2);
    EXPECT_EQ(imp.LivelliMescolati[2][1], 0);
    // Space and Enter on the current cell switch it as a click does.
    gru->setCurrentCell(1, 1);
    auto tasto = [gru](int k) {
      QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier);
      QCoreApplication::sendEvent(gru, &giu);
    };
    tasto(Qt::Key_Space);
    EXPECT_EQ(imp.LivelliMescolati[1][2], 1);
    gru->setCurrentCell(1, 1);
    tasto(Qt::Key_Return);
    EXPECT_EQ(imp.LivelliMescolati[1][2], 0);
    Guarda(w, "livellazione");
    Controllo<QPushButton>(w, ok ? QStringLiteral("ComButt1") : QStringLiteral("ComButt0"))
        ->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(imp.LivelloMax[1], ok ? 2 : 9);
    EXPECT_EQ(imp.LivelliMescolati[1][1], ok ? 1 : 0);
    EXPECT_EQ(b.s.esecuzione.CondizioniModificate, ok ? 1 : 0);
    // "Annulla" after a recalculation discards the developed system.
    if (!ok) {
      EXPECT_EQ(b.s.colonne.ColonneTotali, 0);
    }
  }
}

// The levels window leaves its number for the next opener that keeps it; the grid and the
// diagnosis that opened it put the level condition back, whatever was done there.
TEST(Livellazione, NumeroLasciatoDopoLaChiusura) {
  struct Caso {
    const char* apritore;
    std::function<bool(Stato&)> apri;
    int corrente;
  };
  const Caso casi[] = {
      {"griglia",
       [](Stato& s) {
         CondizioniInGioco g(s, nullptr);
         g.Apri(1, 20, false);
         return true;
       },
       kCondizioneDopoLivelli},
      {"diagnosi", [](Stato& s) { return ApriRigaDiagnosi(s, kCodiceLivelli, nullptr); },
       kCondizioneDopoLivelli},
      {"senza numero", [](Stato& s) { return ApriFinestraCondizioni(s, "livellazione", nullptr); },
       kCondizioneChiusiLivelli},
  };
  RegistraEditoriLivelliLink();
  for (const Caso& k : casi) {
    Banco b;
    b.s.esecuzione.CondizioneCorrente = 7;
    bool chiusa = false;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<Livellazione*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr) << k.apritore;
      chiusa = w->close();
    });
    EXPECT_TRUE(k.apri(b.s)) << k.apritore;
    EXPECT_TRUE(chiusa) << k.apritore;
    EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, k.corrente) << k.apritore;
  }
  DimenticaEditori();
}

TEST(Links, SpostaLimitiSviluppoEChiusure) {
  Banco b;
  auto& imp = b.s.condizioni;
  imp.CondizioneAttiva[7] = 1;
  for (int v = 0; v <= 6; ++v) imp.ValoriCondizione[7][v] = 1;
  b.s.opzioni.CalcoloImmediato = 1;
  b.Archivio();
  Links w(b.s, TipoGruppo::Link);
  w.show();
  auto* altri = Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"));
  auto* membri = Controllo<QTableWidget>(w, QStringLiteral("MSFLink2"));
  EXPECT_EQ(altri->item(0, 0)->text(), QStringLiteral("Segni Pari"));
  EXPECT_EQ(altri->item(1, 1)->text(), QStringLiteral(" 7"));
  altri->setCurrentCell(0, 0);
  Controllo<QPushButton>(w, QStringLiteral("ComTogAgg0"))->click();
  EXPECT_EQ(membri->item(0, 0)->text(), QStringLiteral("Segni Pari"));
  EXPECT_EQ(imp.MembriLink[1][1], 1);
  EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame1_1"))->title(),
            QStringLiteral("Condizioni Inserite nella Link  1"));
  // The link tolerates one failure: every column of the eight numbers passes condition 1.
  auto* massimo = Controllo<QComboBox>(w, QStringLiteral("Combo1_1"));
  ASSERT_EQ(massimo->count(), 2);
  massimo->setCurrentIndex(1);
  emit massimo->activated(1);
  EXPECT_EQ(imp.LimitiLink[1][1], 1);
  EXPECT_EQ(b.s.colonne.ColonneTotali, 28);
  // The statistics: draws 1..3 have three even numbers, draw 4 six.
  Controllo<QPushButton>(w, QStringLiteral("ComTogAgg5"))->click();
  auto* stat = Controllo<QTableWidget>(w, QStringLiteral("MSFColFilRis"));
  EXPECT_EQ(stat->item(0, 1)->text(), QStringLiteral("75,0"));
  EXPECT_EQ(stat->item(1, 1)->text(), QStringLiteral("25,0"));
  Guarda(w, "links");
  // A global bound, then the close box: memberships and per-link bounds back, global kept.
  auto* sbagliati = Controllo<QComboBox>(w, QStringLiteral("CombTraL1"));
  sbagliati->setCurrentIndex(3);
  emit sbagliati->activated(3);
  EXPECT_EQ(imp.LinkSbagliatiMax, 3);
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(imp.MembriLink[1][1], 0);
  EXPECT_EQ(imp.LimitiLink[1][1], 0);
  EXPECT_EQ(imp.LinkSbagliatiMax, 3);
  EXPECT_EQ(b.s.colonne.ColonneTotali, 0);  // developed meanwhile: discarded
}

TEST(Links, OkTieneIlLinkEAnnullaIlimitiGlobali) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(testing::Message() << "ok=" << ok);
    Banco b;
    auto& imp = b.s.condizioni;
    Links w(b.s, TipoGruppo::Link);
    w.show();
    Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"))->setCurrentCell(0, 0);
    Controllo<QPushButton>(w, QStringLiteral("ComTogAgg0"))->click();
    auto* errori = Controllo<QComboBox>(w, QStringLiteral("CombTra1"));
    errori->setCurrentIndex(4);
    emit errori->activated(4);
    EXPECT_EQ(imp.ErroriLinkMax, 4);
    Controllo<QPushButton>(w, ok ? QStringLiteral("CommOkAnn1") : QStringLiteral("CommOkAnn0"))
        ->click();
    EXPECT_EQ(imp.MembriLink[1][1], ok ? 1 : 0);
    EXPECT_EQ(imp.LinkCondizione[1], ok ? 1 : 0);
    EXPECT_EQ(imp.LinkAttivo[1], ok ? 1 : 0);
    EXPECT_EQ(imp.ErroriLinkMax, ok ? 4 : 0);
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, ok ? 1 : 0);
  }
}

TEST(LinksPunti, IntervalloDeiTotaliEStatistiche) {
  Banco b;
  auto& imp = b.s.condizioni;
  imp.CondizioneAttiva[111] = 1;
  for (int v = 0; v <= 280; ++v) imp.ValoriSomme[1][v] = 1;
  b.Archivio();
  Links w(b.s, TipoGruppo::Punti);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Punti tra Condizioni:"));
  auto* altri = Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"));
  for (int i = 0; i < 2; ++i) {
    altri->setCurrentCell(0, 0);
    Controllo<QPushButton>(w, QStringLiteral("ComTogAgg0"))->click();
  }
  EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame1_1"))->title(),
            QStringLiteral("Condizioni Inserite nel quadro  2"));
  auto* minimo = Controllo<QComboBox>(w, QStringLiteral("Combo1_0"));
  EXPECT_EQ(minimo->itemText(0), QStringLiteral(" 3"));
  EXPECT_EQ(minimo->itemText(minimo->count() - 1), QStringLiteral(" 283"));
  EXPECT_EQ(imp.LimitiLinkPunti[0][1], 3);
  Controllo<QPushButton>(w, QStringLiteral("ComTogAgg5"))->click();
  auto* stat = Controllo<QTableWidget>(w, QStringLiteral("MSFColFilRis"));
  EXPECT_EQ(stat->item(116, 1)->text(), QStringLiteral("25,00%"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSt"))->text(),
            QStringLiteral("Condizioni Sbagliate= 25,00%"));
  Guarda(w, "linkspunti");
  Controllo<QPushButton>(w, QStringLiteral("CommOkAnn1"))->click();
  EXPECT_EQ(imp.LinkPuntiCondizione[111], 1);
  EXPECT_EQ(imp.LinkPuntiAttivo[1], 1);
}

// The statistics panel widens the window: on a 1280 x 1024 and a 1024 x 768 screen it stays on
// the screen, open and closed again.
TEST(Links, ConLeStatisticheRestaNelloSchermo) {
  for (const QRect area : test::AreeSchermiDiProva()) {
    Banco b;
    b.Archivio();
    Links w(b.s, TipoGruppo::Link);
    w.move(area.topLeft() + QPoint(40, 60));
    w.show();
    for (int volta = 0; volta < 2; ++volta) {
      Controllo<QPushButton>(w, QStringLiteral("ComTogAgg5"))->click();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_TRUE(area.contains(w.frameGeometry()))
          << volta << " " << area.width() << ": " << w.frameGeometry().right();
    }
    w.close();
  }
}

TEST(Links, CellaCorrenteAzzurraSulleEtichette) {
  Banco b;
  b.s.condizioni.CondizioneAttiva[7] = 1;
  Links w(b.s, TipoGruppo::Link);
  w.show();
  QApplication::setActiveWindow(&w);
  auto* altri = Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"));
  auto* membri = Controllo<QTableWidget>(w, QStringLiteral("MSFLink2"));
  altri->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(altri->hasFocus());
  // A cell of the value column gives the current cell back to the label.
  altri->setCurrentCell(1, 1);
  EXPECT_EQ(altri->currentColumn(), 0);
  EXPECT_EQ(ColoreCella(altri, 1, 0), kAzzurro);
  EXPECT_NE(ColoreCella(altri, 1, 1), kAzzurro);
  EXPECT_NE(ColoreCella(altri, 0, 0), kAzzurro);
  // The grid that loses the focus shows its cell in its own colour again.
  membri->setFocus();
  QCoreApplication::processEvents();
  EXPECT_NE(ColoreCella(altri, 1, 0), kAzzurro);
}

// Sees whether "Attendi:" stands while the figures are computed.
struct NatiStanchiConAttesa : InsCondizione {
  using InsCondizione::InsCondizione;
  bool attesaVisibile = false;
  void Cedi() override {
    attesaVisibile = findChild<QWidget*>(QStringLiteral("ComAttesa"))->isVisible();
    InsCondizione::Cedi();
  }
};

TEST(InsCondizione, AttendiECellaCorrenteCheSegueIlPuntatore) {
  Banco b;
  b.Archivio();
  NatiStanchiConAttesa w(b.s);
  w.show();
  QCoreApplication::processEvents();
  auto* attesa = Controllo<QWidget>(w, QStringLiteral("ComAttesa"));
  EXPECT_TRUE(w.attesaVisibile);
  EXPECT_TRUE(attesa->isHidden());
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFLStatistiche"));
  ASSERT_GT(g->rowCount(), 2);
  EXPECT_EQ(ColoreCella(g, 0, 1), kAzzurro);
  const QPoint p = g->visualRect(g->model()->index(2, 4)).center();
  QMouseEvent m(QEvent::MouseMove, QPointF(p), QPointF(g->viewport()->mapToGlobal(p)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &m);
  EXPECT_EQ(g->currentRow(), 2);
  EXPECT_EQ(g->currentColumn(), 4);
  EXPECT_EQ(ColoreCella(g, 2, 4), kAzzurro);
  EXPECT_NE(ColoreCella(g, 0, 1), kAzzurro);
  w.close();
}

TEST(InsCondizione, RifiutoRimozioneEOrdine) {
  {
    Banco b;
    b.s.esecuzione.CalcoloAnnullato = 1;
    InsCondizione w(b.s);
    EXPECT_FALSE(w.Apribile());
    ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Sistema non Sviluppato");
  }
  Banco b;
  b.Archivio();
  InsCondizione w(b.s);
  ASSERT_TRUE(w.Apribile());
  w.show();
  QCoreApplication::processEvents();  // the first refresh develops with the distribution counted
  EXPECT_EQ(b.s.colonne.ColonneTotali, 16);
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFLStatistiche"));
  ASSERT_GT(g->rowCount(), 1);
  EXPECT_EQ(g->item(0, 9)->text(), QStringLiteral(" 1"));
  Guarda(w, "inscondizione");
  // Remove the value of the row showing "Gemelli" if any, else of the first row.
  int riga = 0;
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 1) && g->item(r, 1)->text() == QStringLiteral("Gemelli")) riga = r;
  const int e = g->item(riga, 0)->text().toInt(), v = g->item(riga, 2)->text().toInt();
  const int c = VociNatiStanchi()[static_cast<size_t>(e)].condizione;
  g->setCurrentCell(riga, 1);
  w.AzioneRiga();
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[static_cast<size_t>(c)][static_cast<size_t>(v)], 0);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[static_cast<size_t>(c)], 1);
  EXPECT_LT(b.s.colonne.ColonneTotali, 16);  // developed again without the value
  // The first click on a figure column sorts descending; "R" brings back the listing order.
  Controllo<QPushButton>(w, QStringLiteral("AggElim3"))->click();
  for (int r = 1; r < g->rowCount() && g->item(r, 3); ++r)
    EXPECT_GE(g->item(r - 1, 3)->text().toInt(), g->item(r, 3)->text().toInt());
  Controllo<QPushButton>(w, QStringLiteral("AggElim0"))->click();
  EXPECT_EQ(g->item(0, 9)->text(), QStringLiteral(" 1"));
  w.close();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace zef
