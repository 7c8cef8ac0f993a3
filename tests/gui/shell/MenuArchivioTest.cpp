// The archive windows reached from their menu entries. Here, after the condition windows' tests:
// the main window registers the condition editors for the whole test run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "core/TestStato.h"
#include "gui/ServerHttpProva.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

// Closes the window of that name as soon as it shows.
void ChiudiQuandoAppare(const QString& nome, bool* vista) {
  QTimer::singleShot(0, [nome, vista] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == nome) {
        *vista = true;
        w->close();
        return;
      }
    ChiudiQuandoAppare(nome, vista);
  });
}

TEST(MenuArchivio, OgniVoceApreLaSuaFinestra) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", "01-02-03-04-05-060701-01-2016\r\n");
  KVZZefiranto m(p.s);
  ASSERT_TRUE(m.Carica(nullptr));
  // The update check fetches at once: from a local server, never from the network.
  test::ServerHttpProva server;
  p.Scrivi("garv/sito.txt", server.Indirizzo().toStdString());
  for (const char* voce :
       {"AggiornaArchivio:ColonneUscite", "Collegamen:Collegamento", "BackupArchivio:CopiaArchivio",
        "RipristinaArchivio:CopiaArchivio", "ArchivioTutto:ColonneUsciteTutte",
        "ControllaAggiornamento:CollegamentoAgg"}) {
    const QString v = QString::fromLatin1(voce);
    QAction* a = m.findChild<QAction*>(QStringLiteral("Voce") + v.section(QLatin1Char(':'), 0, 0));
    ASSERT_NE(a, nullptr) << voce;
    EXPECT_TRUE(a->isEnabled()) << voce;
    bool aperta = false;
    ChiudiQuandoAppare(v.section(QLatin1Char(':'), 1, 1), &aperta);
    a->trigger();
    EXPECT_TRUE(aperta) << voce;
  }
}

}  // namespace
}  // namespace zef
