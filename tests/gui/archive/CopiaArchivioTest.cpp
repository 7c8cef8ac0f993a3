#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <fstream>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "gui/Controlli.h"
#include "gui/archive/CopiaArchivio.h"

namespace zef {
namespace {

using test::Controllo;

const std::string kArchivio = "01-02-03-04-05-060701-01-2016\r\n";

TEST(CopiaArchivio, CopiaERipristinoDaUnaCartella) {
  test::StatoDiProva p;
  test::CartellaTemporanea chiavetta;
  const QString cartella = QString::fromStdString(chiavetta.Percorso().string());
  p.Scrivi(kFileArchivio, kArchivio);
  {
    CopiaArchivio w(p.s, true);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Copia di riserva Dell'archivio:"));
    w.ImpostaCartella(cartella);
    Controllo<QPushButton>(w, QStringLiteral("CommEseg"))->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Copia:");
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[2],
              (cartella + QStringLiteral("/Archivio.cna")).toStdString());
  }
  p.Scrivi(kFileArchivio, "");
  p.avvisi.mostrati.clear();
  CopiaArchivio w(p.s, false);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ripristina Archivio:"));
  auto* copia = Controllo<QPushButton>(w, QStringLiteral("CommEseg"));
  // "Copia" shows only where a backup lies.
  w.ImpostaCartella(cartella + QStringLiteral("/.."));
  EXPECT_FALSE(copia->isVisible());
  w.ImpostaCartella(cartella);
  EXPECT_TRUE(copia->isVisible());
  EXPECT_EQ(Controllo<QListWidget>(w, QStringLiteral("File1"))->count(), 1);
  // A file that is no archive is refused; the window stays for another try.
  std::ofstream(chiavetta.Percorso() / "archivio.cna", std::ios::binary) << "non un archivio\r\n";
  copia->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "L'archivio in questione non \xc3\xa8 del Zefiranto.");
  EXPECT_EQ(p.Leggi(kFileArchivio), "");
  std::ofstream(chiavetta.Percorso() / "archivio.cna", std::ios::binary) << kArchivio;
  copia->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(*p.avvisi.mostrati.back().titolo, "Ripristico:");
  EXPECT_EQ(p.Leggi(kFileArchivio), kArchivio);
}

}  // namespace
}  // namespace zef
