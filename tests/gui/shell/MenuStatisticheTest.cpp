// The statistics windows and the statistical forecast, reached from the main window's menus.
// (Here, beside the other main-window tests: the main window registers every condition editor.)
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "gui/forecast/StatComputer.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

TEST(MenuStatistiche, IlMenuApreLeFinestre) {
  StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  p.Scrivi(kFileArchivioInGioco, ArchivioDieciEstrazioni());
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  struct Voce {
    ChiaveComando chiave;
    const char* nome;
    const char* titolo;
  };
  for (const Voce& v :
       {Voce{comando::StatRitardi, "StatisticheS", "Ritardi:"},
        Voce{comando::AnalisiCombinazioni, "StatAnalisi", "Analisi sulle Combinazioni:"},
        Voce{comando::AnalisiCombinazioni2, "StatAnalisi2", "Analisi sulle Combinazioni  2:"}}) {
    SCOPED_TRACE(v.chiave.testo);
    QAction* a = w.Comandi().Azione(v.chiave);
    ASSERT_TRUE(a->isEnabled());
    EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuStatistiche)->actions().contains(a));
    a->trigger();
    auto* f = w.findChild<QDialog*>(QString::fromLatin1(v.nome));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(v.titolo));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    // A second trigger brings the same window forward.
    a->trigger();
    EXPECT_EQ(w.findChildren<QDialog*>(QString::fromLatin1(v.nome)).size(), 1);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.findChild<QDialog*>(QString::fromLatin1(v.nome)), nullptr);
  }
}

TEST(MenuStatistiche, PronosticoStatisticoDalMenu) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  QAction* a = w.Comandi().Azione(comando::PronosticoStatistico);
  ASSERT_TRUE(a->isEnabled());
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuElaborazione)->actions().contains(a));
  QString titolo;
  QTimer::singleShot(0, [&] {
    if (auto* c = qobject_cast<gui::StatComputer*>(QApplication::activeModalWidget())) {
      titolo = c->windowTitle();
      c->commComputer[3]->click();
    }
  });
  a->trigger();
  EXPECT_EQ(titolo, QStringLiteral("Pronostico statistico:"));
}

}  // namespace
}  // namespace zef::test
