// The winning-column debug window: opened from its menus, the board and its keys, the list that
// follows the choice of six numbers, the file of the choice, the text export and the sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/state/Stato.h"
#include "gui/Controlli.h"
#include "gui/conditions/diagnostics/DebuGG.h"
#include "gui/printing/preview/cPrinterPreview.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

using test::Controllo;
const auto Testo = test::TestoCella;

std::string FileScelti(std::initializer_list<int> numeri) {
  std::string t;
  for (int x = 1; x <= 48; ++x)
    t += std::find(numeri.begin(), numeri.end(), x) != numeri.end() ? " 1 \r\n" : " 0 \r\n";
  return t;
}

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    s.gioco.NumeriGioco = 48;
    p.Scrivi(kFileArchivioInGioco, test::RigaEstrazione({1, 2, 3, 4, 5, 6}) +
                                       test::RigaEstrazione({3, 17, 22, 30, 41, 47}));
  }
};

// Clicks the board cell of number n.
void Clic(DebuGG& w, int n) {
  auto* b = Controllo<QTableWidget>(w, QStringLiteral("MSFSpoglio"));
  b->cellClicked((n - 1) / 7, (n - 1) % 7);
}

TEST(DebuGG, DaiMenuDellaFinestraPrincipale) {
  test::StatoDiProva p;
  KVZZefiranto m(p.s);
  ASSERT_TRUE(m.Carica(nullptr));
  m.show();
  for (const QString& voce :
       {QStringLiteral("VoceDebugColonnaVincente"), QStringLiteral("CondProgramma36")}) {
    QAction* a = m.findChild<QAction*>(voce);
    ASSERT_NE(a, nullptr) << voce.toStdString();
    EXPECT_TRUE(a->isEnabled()) << voce.toStdString();
    int aperture = 0;
    QTimer::singleShot(0, [&] {
      if (auto* w = qobject_cast<DebuGG*>(QApplication::activeModalWidget())) {
        ++aperture;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Debug della colonna Vincente.!"));
        w->reject();
      }
    });
    a->trigger();
    EXPECT_EQ(aperture, 1) << voce.toStdString();
  }
  p.s.esecuzione.ModificheNonSalvate = 0;
  m.close();
}

TEST(DebuGG, TabelloneEListaDeiValori) {
  Banco b;
  b.p.Scrivi(kFileColonnaDebug, FileScelti({1, 2, 3, 4, 5, 6}));
  DebuGG w(b.s);
  w.show();
  auto* lista = Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"));
  auto* stampa = Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_2"));
  auto* salva = Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_3"));
  // "Salva in TXT" whole, in the window's own font.
  EXPECT_EQ(salva->font().pointSizeF(), w.font().pointSizeF());
  EXPECT_LE(salva->fontMetrics().horizontalAdvance(salva->text()) + 8, salva->width());
  ASSERT_EQ(lista->rowCount(), 91);
  EXPECT_EQ(Testo(lista, 1, 0), QStringLiteral("Segni Pari"));
  EXPECT_EQ(Testo(lista, 1, 1), QStringLiteral("3"));
  EXPECT_EQ(Testo(lista, 7, 1), QStringLiteral("5"));
  // Delays in the archive in play: 3 came out in the last draw, the others of 1..6 one before.
  EXPECT_EQ(Testo(lista, 51, 1), QStringLiteral("5"));
  EXPECT_EQ(w.RitardiDebug()[48], 2);
  EXPECT_TRUE(stampa->isEnabled());
  EXPECT_TRUE(salva->isEnabled());

  // A seventh number is refused, by mouse and by key.
  Clic(w, 20);
  EXPECT_EQ(w.Numeri()[20], 0);
  auto* tab = Controllo<QTableWidget>(w, QStringLiteral("MSFSpoglio"));
  tab->setCurrentCell(2, 5);
  w.MSFSpoglio_KeyPress(' ');
  EXPECT_EQ(w.Numeri()[20], 0);
  EXPECT_EQ(tab->currentColumn(), 6);  // the cursor moves on
  // Unchoosing one clears the whole list; a sixth number brings it back.
  Clic(w, 6);
  EXPECT_EQ(Testo(lista, 1, 0), QString());
  EXPECT_EQ(Testo(lista, 1, 1), QString());
  EXPECT_FALSE(stampa->isEnabled());
  Clic(w, 48);
  EXPECT_EQ(Testo(lista, 1, 0), QStringLiteral("Segni Pari"));
  EXPECT_EQ(Testo(lista, 64, 1), QStringLiteral("48"));
  EXPECT_TRUE(salva->isEnabled());

  // Keys: "-" unchooses, the last cell wraps to the first, "P" only moves, cell (6, 6) is none.
  tab->setCurrentCell(6, 5);
  w.MSFSpoglio_KeyPress('-');
  EXPECT_EQ(w.Numeri()[48], 0);
  EXPECT_EQ(tab->currentColumn(), 6);
  w.MSFSpoglio_KeyPress('s');  // no number there
  EXPECT_EQ(tab->currentRow(), 0);
  EXPECT_EQ(tab->currentColumn(), 0);
  w.MSFSpoglio_KeyPress('P');
  EXPECT_EQ(tab->currentColumn(), 1);
  EXPECT_TRUE(w.isVisible());

  // Clear, then "p" closes without moving: the choice reaches the file whatever its count.
  Clic(w, 9);
  Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_0"))->click();
  EXPECT_EQ(ContaScelti(w.Numeri()), 0);
  Clic(w, 9);
  tab->setCurrentCell(1, 1);
  w.MSFSpoglio_KeyPress('p');
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(tab->currentColumn(), 1);
  EXPECT_EQ(b.p.Leggi(kFileColonnaDebug), FileScelti({9}));
}

TEST(DebuGG, CinqueNumeriNelFileSoloEtichette) {
  Banco b;
  b.p.Scrivi(kFileColonnaDebug, FileScelti({1, 2, 3, 4, 5}));
  DebuGG w(b.s);
  auto* lista = Controllo<QTableWidget>(w, QStringLiteral("MSFLink1"));
  EXPECT_EQ(Testo(lista, 90, 0), QStringLiteral("Ritardo somma Ambata"));
  EXPECT_EQ(Testo(lista, 1, 1), QString());
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_3"))->isEnabled());
}

TEST(DebuGG, EsportazioneEFoglio) {
  Banco b;
  b.p.Scrivi(kFileColonnaDebug, FileScelti({3, 17, 22, 30, 41, 48}));
  b.s.esecuzione.NomeSistema = "mio";
  DebuGG w(b.s);
  w.show();
  const QString radice = QString::fromStdString(b.s.dati.Radice().string());
  // The save dialog: a cancel writes nothing, a name writes the 90 lines.
  for (const QString& scelta : {QString(), radice + QStringLiteral("/debug.txt")}) {
    SCOPED_TRACE(testing::Message() << "scelta=\"" << scelta.toStdString() << "\"");
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Salva "));
      if (scelta.isEmpty()) {
        d->reject();
      } else {
        d->selectFile(scelta);
        static_cast<QDialog*>(d)->accept();
      }
    });
    Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_3"))->click();
    EXPECT_EQ(QFileInfo::exists(radice + QStringLiteral("/debug.txt")), !scelta.isEmpty());
  }
  const std::string testo = b.p.Leggi("debug.txt");
  EXPECT_EQ(testo.substr(0, 45),
            "Segni Pari" + std::string(25, ' ') + "3" + std::string(7, ' ') + "\r\n");
  EXPECT_EQ(testo.size(), 90u * 45u);

  // The sheet: "No" prints nothing, "Sì" sends one page with the chosen numbers.
  int stampe = 0;
  bool numeri = false;
  w.InviaStampa = [&](gui::cPrinterPreview& d) {
    ++stampe;
    EXPECT_EQ(d.Pages(), 1);
    const auto pagina = d.LeggiPagina(1);
    if (!pagina) return false;
    for (const Operazione& o : *pagina)
      numeri |= o.testo == std::string(24, ' ') + "- 3 - 17 - 22 - 30 - 41 - 48 -";
    return true;
  };
  b.p.avvisi.risposteSiNo = {false, true};
  Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_2"))->click();
  EXPECT_EQ(stampe, 0);
  Controllo<QPushButton>(w, QStringLiteral("SpoglioVai_2"))->click();
  EXPECT_EQ(stampe, 1);
  EXPECT_TRUE(numeri);
  ASSERT_EQ(b.p.avvisi.domandeSiNo.size(), 2u);
}

}  // namespace
}  // namespace zef
