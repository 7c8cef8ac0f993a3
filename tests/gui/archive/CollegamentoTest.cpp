/*
 * Runs the archive download window against a local HTTP server, from the click on the download
 * button to the merge that takes place when the window closes. Prova sets up an archive of 700
 * draws, and each test publishes a continuation, a damaged text, an oversized or slow answer, or
 * nothing. The tests then compare the notices, the number of requests and the archive on disk.
 * Closing after a good download opens the search settings, so a timer that closes them must be
 * armed first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/ScaricaArchivio.h"
#include "gui/Controlli.h"
#include "gui/ServerHttpProva.h"
#include "gui/archive/Collegamento.h"
#include "gui/platform/ScaricaHttp.h"

namespace zef {
namespace {

using test::Controllo;

// Builds the archive lines of draws da to a, both included. A line depends on its number alone, so
// draw 650 reads the same in every range and two ranges can overlap exactly. Draw 622 gives
// 23-24-25-26-27-284707-01-1951.
std::string Righe(int da, int a) {
  std::string t;
  for (int i = da; i <= a; ++i) {
    // x runs from 1 to 40, so the six numbers x to x + 5 are distinct, ascending and at most 45.
    const int x = 1 + i % 40;
    char b[96];
    std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-01-%04d\r\n", x, x + 1, x + 2,
                  x + 3, x + 4, x + 5, 1 + i % 48, 1 + i % 28, 1900 + i / 12);
    t += b;
  }
  return t;
}

// Closes the window of that name as soon as it shows.
void ChiudiQuandoAppare(const QString& nome, bool* vista) {
  // The zero timer fires from the event loop, also from the inner loop of a modal window, and arms
  // itself again until the window is there. The flag behind vista has to live until then.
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

// An archive holding draws 1 to 700 and a site file that points at the local server. The version
// text is there from the start; the archive text answers 404 until Pubblica sets it.
struct Prova {
  test::StatoDiProva p;
  test::ServerHttpProva server;
  Prova() {
    p.Scrivi(kFileArchivio, Righe(1, 700));
    p.Scrivi(kFileSito, server.Indirizzo().toStdString() + "\r\n");
    server.corpi[QStringLiteral("/archivi/zefiranto/versione.txt")] =
        "1025\r\n710\r\nNuova versione disponibile, da oggi\r\n01/01/2026\r\n";
  }
  void Pubblica(const std::string& testo) {
    server.corpi[QStringLiteral("/archivi/zefiranto/archivio.txt")] =
        QByteArray::fromStdString(testo);
  }
};

TEST(Collegamento, ScaricaEUnisceINuoviConcorsi) {
  Prova t;
  // Draws 622 to 700 are already in the archive and 701 to 710 are new, so the merge has to find
  // the overlap and add ten lines.
  t.Pubblica(Righe(622, 710));
  Collegamento w(t.p.s);
  ASSERT_TRUE(w.Pronta());
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Download da Internet:"));
  Controllo<QPushButton>(w, QStringLiteral("Command2"))->click();
  EXPECT_EQ(w.StatoArchivio(), 1);
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("Label2"))->text(),
            QStringLiteral("Archivio scaricato regolarmente.\n"));
  auto* avviso = Controllo<QTextEdit>(w, QStringLiteral("TextInf"));
  EXPECT_TRUE(avviso->isVisible());
  EXPECT_EQ(avviso->toPlainText(), QStringLiteral("Nuova versione disponibile, da oggi"));
  EXPECT_TRUE(t.p.avvisi.mostrati.empty());
  // The archive changes only when the window closes; then the search settings open.
  EXPECT_EQ(t.p.Leggi(kFileArchivio), Righe(1, 700));
  bool ricerca = false;
  // Armed before close, because the search settings open while close is still running and the test
  // could not reach them afterwards.
  ChiudiQuandoAppare(QStringLiteral("Ricerca"), &ricerca);
  w.close();
  EXPECT_TRUE(ricerca);
  // The 79 shared draws appear once, and the two downloaded texts are gone after the merge.
  EXPECT_EQ(t.p.Leggi(kFileArchivio), Righe(1, 710));
  EXPECT_FALSE(std::filesystem::exists(t.p.s.dati.Percorso(kFileArchivioScaricato)));
  EXPECT_FALSE(std::filesystem::exists(t.p.s.dati.Percorso(kFileVersioneScaricata)));
}

TEST(Collegamento, ScaricamentiFallitiOGuastiNonToccanoLArchivio) {
  struct Caso {
    std::string testo;  // empty: 404
    const char* titolo;
    int richieste;
  };
  // One request goes to the version text and the rest to the archive: a 404 is tried twice, which
  // makes 3, while a text that arrives is not asked for again, which makes 2. The second text
  // breaks off in a web page. The third ends at draw 700 and brings nothing new. The fourth starts
  // at 702, so draw 701 would be lacking, and it is refused as a whole.
  for (const Caso& k : std::initializer_list<Caso>{
           {"", "Aggiornamento archivio fallito.", 3},
           {Righe(622, 705) + "<html>pagina</html>\r\n", "Aggiornamento archivio fallito.", 2},
           {Righe(622, 700), "Aggiornamento non disponibile.", 2},
           {Righe(702, 710), "Aggiornamento non disponibile.", 2}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.titolo << ", " << k.richieste);
    Prova t;
    if (!k.testo.empty()) t.Pubblica(k.testo);
    Collegamento w(t.p.s);
    w.show();
    w.Command2_Click();
    EXPECT_EQ(w.StatoArchivio(), 0);
    EXPECT_EQ(t.server.richieste, k.richieste);
    ASSERT_EQ(t.p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*t.p.avvisi.mostrati[0].titolo, k.titolo);
    if (k.testo.empty()) {
      EXPECT_EQ(*t.p.avvisi.mostrati[0].righe[1],
                "dell'archivio (Colonne vincenti), Errore N\xc2\xb0=  404:");
      EXPECT_EQ(*t.p.avvisi.mostrati[0].righe[2], "Il file non e sul server (risposta 404).");
    }
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("Label2"))->text(),
              QStringLiteral("Archivio non scaricato.\n"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Closing after a failed download must not merge anything either.
    EXPECT_EQ(t.p.Leggi(kFileArchivio), Righe(1, 700));
  }
}

// A file past the size limit (also one so large once decompressed that Qt's own limit stops it)
// is asked for once, not again; a server that trickles its answers
// gets the command's time limit for both texts together: once it is spent nothing more is asked.
TEST(Collegamento, UnLimiteRaggiuntoNonSiRiprova) {
  struct Caso {
    const char* nome;
    int richieste;
    std::string errore;
    std::string perche;
  };
  // 300 MiB of one letter, which gzip shrinks to a small answer: the size shows only while it is
  // being unpacked. Built once, outside the loop, because it is slow to make.
  const QByteArray enorme = test::Gzip(QByteArray(qsizetype{300} << 20, 'a'));
  for (const Caso& k : std::initializer_list<Caso>{
           {"troppo grande", 2, "299", "Il file del server e troppo grande."},
           {"gzip enorme", 2, "299", "Il file del server e troppo grande."},
           {"a goccia", 1, "4", "Il server non risponde: tempo scaduto."}}) {
    SCOPED_TRACE(k.nome);
    Prova t;
    const bool goccia = std::string(k.nome) == "a goccia";
    const bool gzip = std::string(k.nome) == "gzip enorme";
    // Returning true means the request has been answered here; false leaves it to the bodies set
    // in Prova, so the version text still arrives in the two size cases.
    t.server.altraRisposta = [&](QTcpSocket* c, const QString& percorso) {
      if (goccia) {
        c->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // One byte every 200 ms keeps the connection busy but cannot reach the 100000 announced.
        // The timer belongs to the socket and ends with it.
        auto* tempo = new QTimer(c);
        QObject::connect(tempo, &QTimer::timeout, c, [c] { c->write("x"); });
        tempo->start(200);
        return true;
      }
      if (percorso != QLatin1String("/archivi/zefiranto/archivio.txt")) return false;
      if (gzip) {
        c->write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                 QByteArray::number(enorme.size()) + "\r\n\r\n" + enorme);
        return true;
      }
      // Announces 20000000 bytes but sends only 1 MiB of them, so the answer never completes.
      c->write("HTTP/1.1 200 OK\r\nContent-Length: 20000000\r\nConnection: close\r\n\r\n");
      c->write(QByteArray(1 << 20, 'x'));
      return true;
    };
    Collegamento w(t.p.s);
    auto* http = w.findChild<ScaricaHttp*>();
    ASSERT_TRUE(http);
    // Shortened so that the slow case ends after a second and a half. The version text uses up all
    // of it, which is why the archive is never requested and the count is 1.
    http->durataMassimaMs = 1500;
    w.show();
    w.Command2_Click();
    EXPECT_EQ(w.StatoArchivio(), 0) << k.nome;
    EXPECT_EQ(t.server.richieste, k.richieste) << k.nome;
    // The last notice is the one about the archive; a failed version text can put its own before
    // it.
    ASSERT_FALSE(t.p.avvisi.mostrati.empty()) << k.nome;
    EXPECT_EQ(*t.p.avvisi.mostrati.back().titolo, "Aggiornamento archivio fallito.") << k.nome;
    EXPECT_EQ(*t.p.avvisi.mostrati.back().righe[1],
              "dell'archivio (Colonne vincenti), Errore N\xc2\xb0=  " + k.errore + ":")
        << k.nome;
    EXPECT_EQ(*t.p.avvisi.mostrati.back().righe[2], k.perche) << k.nome;
    w.close();
    EXPECT_EQ(t.p.Leggi(kFileArchivio), Righe(1, 700)) << k.nome;
  }
}

// Without a server to answer, both notices say what failed and what to do.
TEST(Collegamento, SenzaCollegamentoDiceCosaFare) {
  Prova t;
  // The site file already holds the address, so the window now meets a port where nobody listens.
  t.server.close();
  Collegamento w(t.p.s);
  w.show();
  w.Command2_Click();
  ASSERT_EQ(t.p.avvisi.mostrati.size(), 2u);
  const Avviso& versione = t.p.avvisi.mostrati[0];
  EXPECT_EQ(*versione.titolo, "Aggiornamento fallito");
  EXPECT_EQ(*versione.righe[1], "sono aggiornamenti disponibili, Errore N\xc2\xb0=  1:");
  EXPECT_EQ(*versione.righe[2], "Il server ha rifiutato il collegamento.");
  EXPECT_EQ(*versione.righe[3], "Riprovare piu tardi.");
  EXPECT_EQ(*t.p.avvisi.mostrati[1].titolo, "Aggiornamento archivio fallito.");
  EXPECT_EQ(*t.p.avvisi.mostrati[1].righe[2], "Il server ha rifiutato il collegamento.");
  w.close();
}

TEST(Collegamento, ArchivioVuotoECasella) {
  {
    Prova t;
    // With no draws there is nothing to continue from: the window reports itself not ready and
    // gives one notice.
    t.p.Scrivi(kFileArchivio, "");
    Collegamento w(t.p.s);
    EXPECT_FALSE(w.Pronta());
    ASSERT_EQ(t.p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*t.p.avvisi.mostrati[0].titolo, "Archivio:");
  }
  Prova t;
  Collegamento w(t.p.s);
  auto* casella = Controllo<QCheckBox>(w, QStringLiteral("CheckToto"));
  auto* scarica = Controllo<QPushButton>(w, QStringLiteral("Command2"));
  // The check box alone decides whether the download can be started.
  casella->setChecked(false);
  EXPECT_FALSE(scarica->isEnabled());
  casella->setChecked(true);
  EXPECT_TRUE(scarica->isEnabled());
}

}  // namespace
}  // namespace zef
