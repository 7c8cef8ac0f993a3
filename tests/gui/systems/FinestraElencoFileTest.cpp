// The frame the file-list windows share, through each window built on it: the highlight follows
// the current cell and the name shows below the list, and every way out keeps the window's place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "core/TestStato.h"
#include "gui/conditions/valuegroups/GestioneCondiz.h"
#include "gui/printing/calibration/GestionePanello.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/GestioneColFiltro.h"
#include "gui/systems/GestioneRidotto.h"
#include "gui/systems/GestioneSistemi.h"
#include "gui/systems/GestioneUnione.h"

namespace zef {
namespace {

// A saved system of 7 columns that the column windows list.
constexpr const char* kColonnare =
    " 0  0  1  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 1 \r\nColonnare\r\n";

struct Finestra {
  const char* nome;
  int posizione;
  std::function<std::unique_ptr<FinestraElencoFile>(Stato&)> crea;
};

TEST(FinestraElencoFile, EvidenziaENomeEPostoAOgniUscita) {
  const Finestra finestre[] = {
      {"GestioneRidotto", 89, [](Stato& s) { return std::make_unique<GestioneRidotto>(s); }},
      {"GestioneUnione", 95, [](Stato& s) { return std::make_unique<GestioneUnione>(s); }},
      {"GestioneColFiltro", 19,
       [](Stato& s) { return std::make_unique<GestioneColFiltro>(s, QStringLiteral(".cac")); }},
      {"GestioneCondiz", 95, [](Stato& s) { return std::make_unique<GestioneCondiz>(s); }},
      {"GestionePanello", 19, [](Stato& s) { return std::make_unique<gui::GestionePanello>(s); }},
  };
  for (const Finestra& f : finestre)
    for (int via = 0; via < 3; ++via) {
      SCOPED_TRACE(std::string(f.nome) + " via " + std::to_string(via));
      test::StatoDiProva p;
      for (const std::string n : {"alfa", "beta"}) {
        p.Scrivi("ridotti/" + n + ".rid", " 0 \r\n 6 \r\n 0 \r\n 5 \r\n*\r\n");
        p.Scrivi("kvz/" + n + ".sse", kColonnare);
        p.Scrivi("kvz/" + n + ".cna", "");
        p.Scrivi("andor/" + n + ".cac", "x");
        p.Scrivi("giocate/" + n + ".cne", " 0 \r\n");
        p.Scrivi("garv/" + n + ".txx", "");
      }
      std::unique_ptr<FinestraElencoFile> w = f.crea(p.s);
      EXPECT_EQ(w->objectName(), QString::fromLatin1(f.nome));
      ASSERT_GE(w->MSFGestioneS->rowCount(), 2);
      EXPECT_EQ(w->Text1->text(), w->MSFGestioneS->item(0, 1)->text());
      const QColor ciano(0, 255, 255);
      EXPECT_EQ(w->MSFGestioneS->item(0, 1)->background().color(), ciano);
      w->MSFGestioneS->setCurrentCell(1, 1);
      EXPECT_EQ(w->Text1->text(), w->MSFGestioneS->item(1, 1)->text());
      EXPECT_EQ(w->MSFGestioneS->item(1, 1)->background().color(), ciano);
      EXPECT_EQ(w->MSFGestioneS->item(0, 1)->background().style(), Qt::NoBrush);

      w->show();
      w->move(30, 45);
      if (via == 0) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &esc);
      }
      if (via == 1) w->close();
      if (via == 2) w->findChild<QPushButton*>(QStringLiteral("CommApri"))->click();
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(p.s.PosizioniFinestre[static_cast<size_t>(f.posizione)], w->geometry().x() * 15);
      EXPECT_EQ(p.s.PosizioniFinestre[static_cast<size_t>(f.posizione) + 1],
                w->geometry().y() * 15);
    }
}

// A column is as wide as its twips, its head or its sample, whichever is widest; a grid the user
// fills in is the only one that edits.
// A double click on a list that lies over the board leaves the board's next click swallowed; on
// another list it leaves the board alone.
TEST(FinestraElencoFile, DoppioClicSopraIlTabellone) {
  const struct {
    Finestra f;
    bool sopra;
  } casi[] = {
      {{"GestioneCondiz", 95, [](Stato& s) { return std::make_unique<GestioneCondiz>(s); }}, true},
      {{"GestioneSistemi", 95, [](Stato& s) { return std::make_unique<GestioneSistemi>(s); }},
       true},
      {{"GestioneRidotto", 89, [](Stato& s) { return std::make_unique<GestioneRidotto>(s); }},
       false},
  };
  for (const auto& k : casi) {
    test::StatoDiProva p;
    const std::unique_ptr<FinestraElencoFile> w = k.f.crea(p.s);
    emit w->MSFGestioneS->cellDoubleClicked(0, 1);
    EXPECT_EQ(p.s.esecuzione.ClickTabelloneDaIgnorare, k.sopra) << k.f.nome;
  }
}

TEST(GrigliaElenco, LarghezzeEModifica) {
  QWidget genitore;
  QTableWidget* g = GrigliaElenco(&genitore, {.nome = QStringLiteral("G"),
                                              .colonne = 3,
                                              .testata = true,
                                              .modifica = QAbstractItemView::AnyKeyPressed});
  EXPECT_EQ(g->editTriggers(), QAbstractItemView::AnyKeyPressed);
  EXPECT_EQ(GrigliaElenco(&genitore, {.nome = QStringLiteral("H"), .colonne = 1})->editTriggers(),
            QAbstractItemView::NoEditTriggers);
  const QString testata = QStringLiteral("Una testata assai lunga");
  const QString campione = QStringLiteral("un testo di prova ancora piu lungo");
  g->setHorizontalHeaderLabels({testata, QString(), QString()});
  const int totale = LarghezzeColonne(g, {150, 3000, 150}, {{}, {}, campione});
  EXPECT_GE(g->columnWidth(0),
            QFontMetrics(g->horizontalHeader()->font()).horizontalAdvance(testata));
  EXPECT_EQ(g->columnWidth(1), 3000 / 15);
  EXPECT_GE(g->columnWidth(2), g->fontMetrics().horizontalAdvance(campione));
  EXPECT_EQ(totale, g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2));
}

// The scheme's cells may be a few pixels thin; an editor's grid keeps its heads' least sizes.
TEST(GrigliaElenco, SempliceSottileOConLineeGrigie) {
  QWidget genitore;
  QTableWidget* schema =
      GrigliaSemplice(&genitore, QStringLiteral("S"), 2, 2, TrattoGriglia::CelleSottili);
  QTableWidget* editore = GrigliaSemplice(&genitore, QStringLiteral("E"), 2, 2);
  for (QTableWidget* g : {schema, editore}) {
    SCOPED_TRACE(testing::Message() << g->objectName().toStdString());
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    g->setRowHeight(0, 3);
    g->setColumnWidth(0, 3);
  }
  EXPECT_EQ(schema->rowHeight(0), 3);
  EXPECT_EQ(schema->columnWidth(0), 3);
  EXPECT_GT(editore->rowHeight(0), 3);
  EXPECT_TRUE(schema->styleSheet().isEmpty());
  EXPECT_TRUE(editore->styleSheet().contains(QStringLiteral("#808080")));
}

}  // namespace
}  // namespace zef
