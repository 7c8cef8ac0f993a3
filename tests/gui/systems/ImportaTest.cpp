#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "core/CorrenteInterrotta.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/Importa.h"

namespace zef {
namespace {

using test::Controllo;
using test::TestoCella;

TEST(Importa, EsportaEImportaDaUnaCartella) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  p.Scrivi("andor/schema.sck", "schema");
  Importa w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Esporta,   Importa:"));
  EXPECT_TRUE(w.Option1[0]->isChecked());
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 0), QStringLiteral("Sistema"));
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 1, 0), QStringLiteral("Cruciverba"));
  EXPECT_EQ(w.MSFGestioneS->item(1, 0)->background().color(), QColor(255, 224, 192));
  w.ImpostaCartella(u.Percorso().string());
  w.CommApri->click();
  ASSERT_EQ(p.avvisi.messaggi.size(), 1u);
  EXPECT_EQ(p.avvisi.messaggi[0],
            " Sistema trasferito:\nSistema trasferito\nsull'unit\xc3\xa0 con successo.");
  EXPECT_TRUE(std::filesystem::exists(u.Percorso() / "mio.cna"));
  // Import lists the folder; a key in the grid transfers the current row (F1 does nothing).
  std::ofstream(u.Percorso() / "altro.sse", std::ios::binary) << "altro";
  w.Option1[1]->click();
  EXPECT_EQ(w.CommApri->text(), QStringLiteral("Importa"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("Label1"))->text(),
            QStringLiteral("Importa Sistema da dischetto."));
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 2);
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 1), QStringLiteral("altro"));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w.MSFGestioneS, &f1);
  EXPECT_EQ(p.avvisi.messaggi.size(), 1u);
  QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w.MSFGestioneS, &giu);
  EXPECT_EQ(p.Leggi("kvz/altro.sse"), "altro");
  ASSERT_EQ(p.avvisi.messaggi.size(), 2u);
  // A folder that cannot be written is told.
  std::filesystem::remove(u.Percorso() / "altro.sse");
  w.MSFGestioneS->setCurrentCell(0, 1);
  w.MSFGestioneS->item(0, 1)->setText(QStringLiteral("altro"));
  w.CommApri->click();
  ASSERT_EQ(p.avvisi.messaggi.size(), 3u);
  EXPECT_EQ(p.avvisi.messaggi[2].substr(0, 27), " Errore Scrittura, lettura:");
}

// A system the disk will not give: the read notice naming it, and not the window's message of a
// failed transfer as well; nothing reaches the folder.
TEST(Importa, UnFileIlleggibileDaSoloIlSuoAvviso) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  Importa w(p.s);
  w.show();
  w.ImpostaCartella(u.Percorso().string());
  const test::StratoLetturaGuasta guasto("mio.sse");
  p.s.dati.UsaStrato(guasto);
  w.CommApri->click();
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_TRUE(p.avvisi.messaggi.empty());
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::string("Errore di lettura:"));
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], std::string("kvz/mio.sse"));
  EXPECT_FALSE(std::filesystem::exists(u.Percorso() / "mio.sse"));
}

// A folder whose name is in Latin-1 bytes, as the picker hands it: shown readable, listed and
// imported from by its real name.
TEST(Importa, UnaCartellaDalNomeLatin1) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  const std::filesystem::path cartella = u.Percorso() / "citt\xe0";
  std::filesystem::create_directories(cartella);
  std::ofstream(cartella / "altro.sse", std::ios::binary) << "altro";
  const auto prima = Importa::ScegliCartella;
  Importa::ScegliCartella = [&](QWidget*, const std::string&) { return cartella.string(); };
  Importa w(p.s);
  w.show();
  w.Option1[1]->click();
  w.CommUnita->click();
  Importa::ScegliCartella = prima;
  EXPECT_TRUE(w.Drive1->text().endsWith(QStringLiteral("/citt\u00e0")));
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 1);
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 1), QStringLiteral("altro"));
  w.MSFGestioneS->setCurrentCell(0, 1);
  w.CommApri->click();
  EXPECT_EQ(p.Leggi("kvz/altro.sse"), "altro");
}

// The real folder dialog (Qt's own, as offscreen), driven as a user would: a folder is picked from
// its list and the export writes there and nowhere else. A folder whose name is in Latin-1 bytes
// is not in that list at all: Qt's directory listing leaves out every name that is no UTF-8, so
// the dialog cannot reach it. A dialog that hands the folder as a URL keeping its bytes
// percent-encoded gives exactly that folder; a QString could not hold them.
TEST(Importa, IlDialogoDelleCartelleDaLaCartellaScelta) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  const std::filesystem::path latin1 = u.Percorso() / "caf\xe9";
  const std::filesystem::path utf8 = u.Percorso() / "citt\xc3\xa0";
  std::filesystem::create_directories(latin1);
  std::filesystem::create_directories(utf8);
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  Importa w(p.s);
  w.show();
  // The dialog starts in the folder shown.
  w.ImpostaCartella(u.Percorso().string());
  // Qt's own refusal of a choice, should it come, is closed and kept.
  QString rifiuto;
  QTimer guardia;
  QObject::connect(&guardia, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      rifiuto = m->text();
      m->reject();
    }
  });
  guardia.start(20);
  QStringList elencati;
  const auto scegli = [&](QWidget* d) {
    auto* elenco = d->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(elenco, nullptr);
    // The dialog lists the folder in a thread of its own, in one batch for so few names: a while
    // more once the first is there.
    QModelIndex voce;
    QElapsedTimer attesa;
    attesa.start();
    qint64 fine = 5000;
    while (attesa.elapsed() < fine && elencati.size() < 2) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(2);
      const QModelIndex radice = elenco->rootIndex();
      const QAbstractItemModel* m = elenco->model();
      elencati.clear();
      for (int r = 0; r < m->rowCount(radice); ++r) {
        elencati << m->index(r, 0, radice).data().toString();
        if (elencati.back() == QStringLiteral("citt\u00e0")) voce = m->index(r, 0, radice);
      }
      if (!elencati.isEmpty() && fine == 5000) fine = attesa.elapsed() + 300;
    }
    if (voce.isValid()) {
      elenco->setCurrentIndex(voce);
      d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
          ->button(QDialogButtonBox::Open)
          ->click();
    }
    // Still open: the choice was refused.
    if (d->isVisible()) qobject_cast<QDialog*>(d)->reject();
  };
  auto resto = test::RispondiModali({{QStringLiteral("QFileDialog"), scegli}});
  w.CommUnita->click();
  guardia.stop();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(elencati, QStringList{QStringLiteral("citt\u00e0")});
  EXPECT_EQ(rifiuto, QString());
  EXPECT_TRUE(w.Drive1->text().endsWith(QStringLiteral("/citt\u00e0")))
      << w.Drive1->text().toStdString();
  w.CommApri->click();
  const test::FileCartella esportati = test::LeggiCartella(u.Percorso());
  EXPECT_EQ(esportati.count("citt\xc3\xa0/mio.cna"), 1u);
  EXPECT_EQ(esportati.count("citt\xc3\xa0/mio.sse"), 1u);
  for (const auto& [nome, byte] : esportati) EXPECT_EQ(nome.rfind("citt\xc3\xa0/", 0), 0u) << nome;

  // The Latin-1 folder as a URL that keeps its bytes, and as a QString turns it into.
  const QUrl conByte = QUrl::fromEncoded(
      "file://" + QByteArray::fromStdString(latin1.string()).toPercentEncoding("/"));
  EXPECT_EQ(PercorsoDaUrl(conByte), latin1.string());
  EXPECT_NE(PercorsoDaUrl(QUrl::fromLocalFile(QFile::decodeName(latin1.c_str()))), latin1.string());
  EXPECT_EQ(PercorsoDaUrl(QUrl(QStringLiteral("smb://server/caf"))), "");
  std::ofstream(latin1 / "altro.sse", std::ios::binary) << "altro";
  const auto prima = Importa::ScegliCartella;
  Importa::ScegliCartella = [&](QWidget*, const std::string&) { return PercorsoDaUrl(conByte); };
  w.Option1[1]->click();
  w.CommUnita->click();
  Importa::ScegliCartella = prima;
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 1);
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 1), QStringLiteral("altro"));
  w.MSFGestioneS->setCurrentCell(0, 1);
  w.CommApri->click();
  EXPECT_EQ(p.Leggi("kvz/altro.sse"), "altro");
}

TEST(Importa, DaiDueMenu) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  for (const char* voce : {"VoceImporta", "VoceImportaStampa"}) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(voce));
    ASSERT_NE(a, nullptr) << voce;
    bool vista = false;
    auto resto = test::RispondiModali({{QStringLiteral("Importa"), [&](QWidget* d) {
                                          vista = true;
                                          d->close();
                                        }}});
    a->trigger();
    EXPECT_TRUE(vista) << voce;
  }
}

}  // namespace
}  // namespace zef
