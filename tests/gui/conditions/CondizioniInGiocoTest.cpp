// The conditions-in-play window: the grid from the catalogue, its marks, the opener and the
// switches; and the "Condizioni" menu of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

#include "core/TestStato.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "gui/Controlli.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/diagnostics/video.h"
#include "gui/conditions/editors/livelli/Links.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

QColor Sfondo(QTableWidget& g, int colonna, int riga) {
  return g.item(riga, colonna)->background().color();
}

TEST(CondizioniInGiocoFinestra, GrigliaEMarche) {
  test::StatoInMemoria p;
  CondizioniInGioco w(p.s, nullptr);
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid3"));
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->rowCount(), 21);
  ASSERT_EQ(g->columnCount(), 2);
  for (const GruppoCondizioni& gr : GruppiCondizioni())
    EXPECT_EQ(g->item(gr.Riga, gr.Colonna)->text().toStdString(), gr.Didascalia);
  EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Baricentro"));
  EXPECT_EQ(g->item(20, 1)->text(), QStringLiteral("Livelli"));
  EXPECT_EQ(Sfondo(*g, 0, 19), QColor(192, 255, 192));
  EXPECT_EQ(Sfondo(*g, 1, 17), QColor(192, 255, 192));
  EXPECT_EQ(Sfondo(*g, 0, 3), QColor(Qt::white));

  // The marks follow the state on a change notice.
  p.s.condizioni.CondizioneAttiva[46] = 1;
  p.s.condizioni.ValoriCondizione[46][1] = 1;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_EQ(Sfondo(*g, 0, 3), QColor(159, 159, 159));
  p.s.condizioni.ValoriCondizione[47][3] = 1;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_EQ(Sfondo(*g, 0, 3), QColor(255, 255, 128));
  p.s.condizioni.MembriLink[2][20] = 1;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_EQ(Sfondo(*g, 1, 18), QColor(255, 0, 0));
  // "Livelli": a level in play without bounds warns; with a maximum it is in use.
  EXPECT_EQ(Sfondo(*g, 1, 20), QColor(Qt::white));
  p.s.condizioni.CondizioneAttiva[5] = 1;
  p.s.condizioni.LivelliRecupero[5][2] = 3;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_EQ(Sfondo(*g, 1, 20), QColor(255, 255, 128));
  p.s.condizioni.LivelloMax[3] = 2;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_EQ(Sfondo(*g, 1, 20), QColor(159, 159, 159));

  auto* etichetta = test::Controllo<QLabel>(w, QStringLiteral("LabModifichato"));
  w.show();
  EXPECT_FALSE(etichetta->isVisible());
  p.s.calcolo.EtichettaModificheVisibile = true;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_TRUE(etichetta->isVisible());
  // The help picture under the grid, at the right of the label.
  auto* help = test::Controllo<QLabel>(w, QStringLiteral("ImageHelp"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->toolTip(), QStringLiteral(" Help "));
  EXPECT_FALSE(help->pixmap().isNull());
  EXPECT_TRUE(help->isVisible());
  const QRect rg(g->mapTo(&w, QPoint()), g->size()), rh(help->mapTo(&w, QPoint()), help->size()),
      re(etichetta->mapTo(&w, QPoint()), etichetta->size());
  EXPECT_GE(rh.top(), rg.bottom());
  EXPECT_GE(rh.left(), re.right());
  EXPECT_LE(rh.right(), rg.right() + 2);
  // The close box keeps the window.
  EXPECT_FALSE(w.close());
}

TEST(CondizioniInGiocoFinestra, ApreSoloEditoriCostruiti) {
  test::StatoInMemoria p;
  int aperture = 0, numero = -1;
  RegistraEditore("ConBuconero", [&](Stato& s, QWidget*) {
    ++aperture;
    numero = s.esecuzione.CondizioneCorrente;
  });
  CondizioniInGioco w(p.s, nullptr);
  p.s.esecuzione.CondizioneCorrente = 7;
  w.Apri(0, 16, false);  // "Pari"
  EXPECT_EQ(aperture, 1);
  EXPECT_EQ(numero, 1);
  // A window not built yet opens nothing and leaves the number alone.
  p.s.esecuzione.CondizioneCorrente = 7;
  w.Apri(0, 2, false);
  EXPECT_EQ(p.s.esecuzione.CondizioneCorrente, 7);
  // Cells outside the grid, and a left click during a recalculation.
  w.Apri(2, 0, false);
  w.Apri(0, 21, true);
  w.Apri(-1, -1, true);
  p.s.esecuzione.CalcoloInCorso = 1;
  w.Apri(0, 16, false);
  EXPECT_EQ(aperture, 1);
  w.Apri(0, 16, true);  // the keys open even then
  EXPECT_EQ(aperture, 2);
  // The opener on the condition number.
  p.s.esecuzione.CondizioneCorrente = 0;
  EXPECT_TRUE(ApriCondizione(p.s, 14, nullptr));
  EXPECT_EQ(aperture, 3);
  EXPECT_EQ(numero, 14);
  EXPECT_FALSE(ApriCondizione(p.s, 111, nullptr));
  EXPECT_FALSE(ApriCondizione(p.s, 500, nullptr));
  DimenticaEditore("ConBuconero");
  EXPECT_FALSE(ApriCondizione(p.s, 14, nullptr));
}

TEST(CondizioniInGiocoFinestra, InterruttoriDellaGriglia) {
  test::StatoInMemoria p;
  ImpostazioneCondizioni& imp = p.s.condizioni;
  CondizioniInGioco w(p.s, nullptr);
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid3"));
  // "Gemelli" switches directly, only with values.
  p.s.esecuzione.SistemaSviluppato = true;
  w.Interruttore(0, 12, QPoint());
  EXPECT_EQ(imp.CondizioneAttiva[12], 0);
  EXPECT_EQ(p.s.esecuzione.CondizioniModificate, 0);  // nothing switched: no refresh
  imp.ValoriCondizione[12][2] = 1;
  w.Interruttore(0, 12, QPoint());
  EXPECT_EQ(imp.CondizioneAttiva[12], 1);
  EXPECT_EQ(p.s.esecuzione.CondizioniModificate, 1);
  EXPECT_EQ(Sfondo(*g, 0, 12), QColor(159, 159, 159));
  // "Pari": a menu with both members; only 2 holds values; its item switches it.
  imp.ValoriCondizione[2][1] = 1;
  QTimer::singleShot(0, [&] {
    QMenu* m = w.MenuGruppo();
    ASSERT_NE(m, nullptr);
    auto* v1 = m->findChild<QAction*>(QStringLiteral("Voce1"));
    auto* v2 = m->findChild<QAction*>(QStringLiteral("Voce2"));
    ASSERT_TRUE(v1 && v2);
    EXPECT_FALSE(v1->isEnabled());
    EXPECT_TRUE(v2->isEnabled());
    EXPECT_FALSE(v2->isChecked());
    v2->trigger();
    m->close();
  });
  w.Interruttore(0, 16, QPoint(10, 10));
  EXPECT_EQ(imp.CondizioneAttiva[2], 1);
  EXPECT_EQ(Sfondo(*g, 0, 16), QColor(159, 159, 159));
  // "Resto": its own menu, its own captions, "Tutto" as it spells it; "Tutto disattivato"
  // takes out the divisors with values and always counts as a change.
  imp.ValoriResti[0][3] = 1;
  imp.CondizioneAttiva[100] = 1;
  p.s.esecuzione.CondizioniModificate = 0;
  QStringList testi;
  QTimer::singleShot(0, [&] {
    QMenu* m = w.MenuGruppo();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), QStringLiteral("Restiaa"));
    for (QAction* a : m->actions()) testi << a->text();
    if (qEnvironmentVariableIsSet("ZEF_SCREENSHOT"))
      m->grab().save(qEnvironmentVariable("ZEF_SCREENSHOT"));
    m->findChild<QAction*>(QStringLiteral("TuttoDisattivato"))->trigger();
    m->close();
  });
  w.Interruttore(1, 3, QPoint(10, 10));
  EXPECT_EQ(
      testi,
      (QStringList{QStringLiteral(" 2 Diviso attivata"), QStringLiteral(" 3 Diviso disattivata"),
                   QStringLiteral(" 4 Diviso disattivata"), QStringLiteral(" 5 Diviso disattivata"),
                   QStringLiteral(" 6 Diviso disattivata"), QStringLiteral(" 7 Diviso disattivata"),
                   QStringLiteral(" 8 Diviso disattivata"), QStringLiteral(" 9 Diviso disattivata"),
                   QStringLiteral("Tutto attivato"), QStringLiteral("Tutto disattivato")}));
  EXPECT_EQ(imp.CondizioneAttiva[100], 0);
  EXPECT_EQ(p.s.esecuzione.CondizioniModificate, 1);
  // "Ponte" has no "Tutto" items.
  imp.ValoriCondizione[13][0] = 1;
  testi.clear();
  QStringList nomi;
  QTimer::singleShot(0, [&] {
    for (QAction* a : w.MenuGruppo()->actions()) {
      testi << a->text();
      nomi << a->objectName();
    }
    w.MenuGruppo()->close();
  });
  w.Interruttore(1, 0, QPoint(10, 10));
  EXPECT_EQ(testi, (QStringList{QStringLiteral("Ponte                disattivata"),
                                QStringLiteral("Ponte Passo n  disattivata")}));
  // The shared shape's base 12: its items are conditions 13 and 14.
  EXPECT_EQ(nomi, (QStringList{QStringLiteral("Voce13"), QStringLiteral("Voce14")}));
  // Cells without a switch, and outside the grid.
  for (auto [c, r] : {std::pair{0, 3}, {1, 4}, {1, 18}, {1, 20}, {0, 19}, {5, 5}, {0, -1}})
    w.Interruttore(c, r, QPoint());
}

// A close request the last window's "OK" left (200) would end the next window's first
// recalculation: every way into an editor drops it before the window opens; the shutdown mark
// stays.
TEST(CondizioniInGiocoFinestra, OgniAperturaScartaLaChiusuraRichiesta) {
  test::StatoDiProva p;
  KVZZefiranto principale(p.s);  // registers the real editors: the fakes below replace them
  CondizioniInGioco griglia(p.s, nullptr);
  video diagnosi(p.s);
  p.s.condizioni.CondizioneAttiva[1] = 1;  // in play: listed among the link's candidates
  p.s.condizioni.ValoriCondizione[1][3] = 1;
  Links links(p.s, TipoGruppo::Link);
  auto* membri = test::Controllo<QTableWidget>(links, QStringLiteral("MSFLink1"));
  ASSERT_NE(membri, nullptr);
  ASSERT_NE(membri->item(0, 1), nullptr);
  auto* menu = test::Controllo<QAction>(principale, QStringLiteral("CondProgramma17"));
  ASSERT_NE(menu, nullptr);
  QAction* barra = principale.Comandi().Azione(comando::Sequele1);
  ASSERT_NE(barra, nullptr);
  const int dalLink = membri->item(0, 1)->text().trimmed().toInt();
  std::vector<int> viste;
  const auto finta = [&viste](Stato& s, QWidget*) {
    viste.push_back(s.esecuzione.ChiusuraRichiesta);
  };
  for (const char* e : {"ConBuconero", "Sequele1"}) RegistraEditore(e, finta);
  RegistraEditore(Condizione(dalLink).Editor, finta);
  p.s.notifiche.Segnala(CambioComandi);
  struct Via {
    const char* nome;
    std::function<void()> apri;
  };
  const std::vector<Via> vie = {
      {"left click on the grid", [&] { griglia.Apri(0, 16, false); }},
      {"Enter on the grid", [&] { griglia.Apri(0, 16, true); }},
      {"menu Condizioni", [&] { menu->trigger(); }},
      {"toolbar Sequele1", [&] { barra->trigger(); }},
      {"right click on the distribution", [&] { diagnosi.MSFlex_MouseUp(14, Qt::RightButton); }},
      {"right click on a link's list",
       [&] {
         emit membri->customContextMenuRequested(
             membri->visualItemRect(membri->item(0, 0)).center());
       }},
  };
  for (const Via& v : vie) {
    SCOPED_TRACE(v.nome);
    for (const std::uint8_t prima : {std::uint8_t{200}, std::uint8_t{0}, std::uint8_t{100}}) {
      viste.clear();
      p.s.esecuzione.ChiusuraRichiesta = prima;
      v.apri();
      ASSERT_EQ(viste.size(), 1U) << int{prima};
      EXPECT_EQ(viste[0], prima == 100 ? 100 : 0) << int{prima};
    }
  }
  // The grid's switch recalculates too: its loop must not meet the stale request either.
  p.s.condizioni.ValoriCondizione[12][2] = 1;
  p.s.esecuzione.ChiusuraRichiesta = 200;
  griglia.Interruttore(0, 12, QPoint());
  EXPECT_EQ(p.s.condizioni.CondizioneAttiva[12], 1);
  EXPECT_EQ(p.s.esecuzione.ChiusuraRichiesta, 0);
  DimenticaEditori();
}

// F4 and F5 go to the forecast window; other keys stay here.
TEST(CondizioniInGiocoFinestra, TastiAlPronostico) {
  test::StatoInMemoria p;
  struct Bersaglio : QWidget {
    std::vector<int> tasti;
    void keyReleaseEvent(QKeyEvent* e) override { tasti.push_back(e->key()); }
  } bersaglio;
  CondizioniInGioco w(p.s, nullptr);
  w.InoltraTastiA(&bersaglio);
  for (int k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_A}) {
    QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
  }
  EXPECT_EQ(bersaglio.tasti, (std::vector<int>{Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}));
}

TEST(CondizioniInGiocoFinestra, DalMenuPrincipale) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  w.show();
  auto* finestra = w.findChild<CondizioniInGioco*>(QStringLiteral("CondizioniInGioco"));
  ASSERT_NE(finestra, nullptr);
  EXPECT_TRUE(finestra->isVisible());
  QMenu* m = w.MenuPrincipale(KVZZefiranto::MenuCondizioni);
  ASSERT_TRUE(m->menuAction()->isVisible());
  QStringList testi;
  for (QAction* a : m->actions()) testi << (a->isSeparator() ? QStringLiteral("-") : a->text());
  ASSERT_EQ(testi.size(), 44);
  EXPECT_EQ(testi.front(), QStringLiteral("Baricentro"));
  EXPECT_EQ(testi[39], QStringLiteral("-"));
  EXPECT_EQ(testi[42], QStringLiteral("-"));
  EXPECT_EQ(testi.back(), QStringLiteral("Livello"));
  // Not registered: disabled, still listed. Ticks follow the marks.
  DimenticaEditore("ConBuconero");
  p.s.notifiche.Segnala(CambioComandi);
  auto* pari = test::Controllo<QAction>(w, QStringLiteral("CondProgramma17"));
  EXPECT_FALSE(pari->isEnabled());
  EXPECT_FALSE(pari->isChecked());
  p.s.condizioni.CondizioneAttiva[1] = 1;
  p.s.notifiche.Segnala(CambioCondizioni);
  EXPECT_TRUE(pari->isChecked());
  int aperture = 0;
  RegistraEditore("ConBuconero", [&](Stato& s, QWidget*) {
    ++aperture;
    EXPECT_EQ(s.esecuzione.CondizioneCorrente, 1);
  });
  p.s.notifiche.Segnala(CambioComandi);
  EXPECT_TRUE(pari->isEnabled());
  pari->trigger();
  EXPECT_EQ(aperture, 1);
  EXPECT_TRUE(pari->isChecked());  // a click opens, it does not switch
  DimenticaEditore("ConBuconero");
}

}  // namespace
}  // namespace zef
