/*
 * Checks how the update window reads the version text of a local test server and what it tells the
 * user. Each case writes the server's address into the site file, publishes a text or none, runs
 * the check once and then reads the labels, the notices and the number of requests. State, server
 * and window are new for every case, so the counts start from zero.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "core/TestStato.h"
#include "core/archive/ScaricaArchivio.h"
#include "gui/Controlli.h"
#include "gui/ServerHttpProva.h"
#include "gui/archive/CollegamentoAgg.h"

namespace zef {
namespace {

using test::Controllo;

TEST(CollegamentoAgg, VersionePubblicataConfrontata) {
  const std::string mia = std::to_string(NumeroVersioneProgramma());
  struct Caso {
    std::string pubblicata;  // empty: nothing published (404)
    bool disponibile;
  };
  // Any other positive number counts as an update, even the lower 1, not just a higher one. Zero,
  // a web page and a missing text do not. Only the leading number matters: "100" on a second line
  // or ",x" after it changes nothing.
  for (const Caso& k :
       std::initializer_list<Caso>{{mia + "\r\n100\r\n", false},
                                   {std::to_string(NumeroVersioneProgramma() + 1) + ",x\r\n", true},
                                   {"1\r\n", true},
                                   {"0\r\n", false},
                                   {"<html>\r\n", false},
                                   {"", false}}) {
    test::StatoDiProva p;
    test::ServerHttpProva server;
    p.Scrivi(kFileSito, server.Indirizzo().toStdString());
    // With no body set for this path the server answers 404.
    if (!k.pubblicata.empty())
      server.corpi[QStringLiteral("/archivi/zefiranto/versione.txt")] =
          QByteArray::fromStdString(k.pubblicata);
    CollegamentoAgg w(p.s);
    w.Controlla();
    EXPECT_EQ(w.AggiornamentoDisponibile(), k.disponibile) << k.pubblicata;
    const QString testo = Controllo<QLabel>(w, QStringLiteral("Label2"))->text();
    if (k.disponibile) {
      EXPECT_TRUE(testo.startsWith(QStringLiteral("Aggiornamento Programma..  Disponibile..! \n")));
      EXPECT_TRUE(testo.contains(QString::fromUtf8("Questa Versione N\xc2\xb0=  ") +
                                 QString::fromStdString(mia)));
    } else {
      EXPECT_TRUE(
          testo.startsWith(QStringLiteral("Aggiornamento Programma.. Non Disponibile..! ")));
      EXPECT_FALSE(Controllo<QLabel>(w, QStringLiteral("Label1"))->isHidden());
    }
    EXPECT_EQ(p.avvisi.messaggi.size(), k.pubblicata.empty() ? 1u : 0u);
    if (k.pubblicata.empty()) {
      // A missing text is asked for twice, yet gives a single notice.
      EXPECT_EQ(server.richieste, 2);
      EXPECT_NE(p.avvisi.messaggi[0].find("Errore N\xc2\xb0=  404"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zef
