// The column-system opener in its two modes: what it lists, what it hands back, deletion.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/systems/GestioneUnione.h"

namespace zef {
namespace {

using test::Controllo;

QStringList Nomi(const GestioneUnione& w) {
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"));
  QStringList n;
  for (int r = 0; r < g->rowCount(); ++r) n << (g->item(r, 1) ? g->item(r, 1)->text() : QString());
  return n;
}

TEST(GestioneUnione, ModoPicchettoElencaApreEdElimina) {
  test::StatoDiProva p;
  for (const char* f : {"picchetto/picchetto.txt", "picchetto/salvpicchetto.txt",
                        "picchetto/alfa.txt", "picchetto/beta.txt"})
    p.Scrivi(f, "");
  {
    GestioneUnione w(p.s, ElencoUnione::Picchetto);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Apri Colonne Picchetto Salvate"));
    EXPECT_EQ(Nomi(w), (QStringList{QStringLiteral("alfa"), QStringLiteral("beta")}));
    // Deleting asks; "No" keeps the file.
    p.avvisi.risposteSiNo = {false, true};
    Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("picchetto/alfa.txt")));
    Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();
    EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("picchetto/alfa.txt")));
    EXPECT_EQ(Nomi(w), QStringList{QStringLiteral("beta")});
    EXPECT_EQ(p.avvisi.domandeSiNo[0],
              "Eliminare il sistema  = alfa\nEliminare questo sistema = alfa");
    // "Annulla" chooses nothing.
    Controllo<QPushButton>(w, QStringLiteral("ComChiudi"))->click();
    EXPECT_FALSE(w.Scelta());
  }
  GestioneUnione w(p.s, ElencoUnione::Picchetto);
  w.show();
  Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"))->setCurrentCell(0, 2);
  Controllo<QPushButton>(w, QStringLiteral("CommApri"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Scelta(), "beta");
}

TEST(GestioneUnione, ModoSistemiRestituisceIlFileColonne) {
  test::StatoDiProva p;
  p.Scrivi("kvz/uno.sse",
           " 0  0  1  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 1 \r\nColonnare\r\n");
  p.Scrivi("kvz/uno.cna", "");
  GestioneUnione w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Apri sistemi colonnari:"));
  EXPECT_EQ(Nomi(w), QStringList{QStringLiteral("uno")});
  Controllo<QPushButton>(w, QStringLiteral("CommApri"))->click();
  EXPECT_EQ(w.Scelta(), "uno.cna");
}

}  // namespace
}  // namespace zef
