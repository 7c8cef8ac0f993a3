// The condition windows of positions, shapes and digits, driven offscreen: each opens from the
// opener, marks a value from the keyboard, develops again at once with the count following the
// mark, and "OK" keeps while "Annulla" restores and discards the system developed meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/development/RegoleEditori.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/EditoriPosizioniCifre.h"
#include "gui/conditions/editors/digits/CondDecUnita.h"
#include "gui/conditions/editors/digits/CondizCifre.h"
#include "gui/conditions/editors/digits/CondizCifree.h"
#include "gui/conditions/editors/positions/ConBuconero.h"
#include "gui/conditions/editors/positions/CondBaricentro.h"
#include "gui/conditions/editors/positions/CondResti.h"
#include "gui/conditions/editors/positions/CondizSola.h"
#include "gui/conditions/editors/positions/Condizioni3.h"
#include "gui/conditions/editors/positions/CondizioniTre.h"

namespace zef {
namespace {

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  explicit Banco(bool immediato = true) {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= 7; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    s.opzioni.CalcoloImmediato = immediato ? 1 : 0;
  }
  // The columns of the forecast 1..7 whose value of condition n is v.
  int Attese(int n, int v) const {
    int quante = 0;
    for (int fuori = 1; fuori <= 7; ++fuori) {
      std::array<uint8_t, 6> c{};
      size_t k = 0;
      for (int x = 1; x <= 7; ++x)
        if (x != fuori) c[k++] = static_cast<uint8_t>(x);
      quante += ValoreEstrazione(n, c, s.condizioni) == v;
    }
    return quante;
  }
};

// A level chosen as the user does it (the windows act on every choice, even of the item shown).
void Scegli(QComboBox* c, int indice) {
  c->setCurrentIndex(indice);
  emit c->activated(indice);
}

void Tasto(QWidget* w, Qt::Key tasto, const QString& testo) {
  QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &giu);
  QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &su);
}

struct Finestra {
  const char* nome;
  std::function<std::unique_ptr<QDialog>(Stato&)> crea;
  const char* griglia;
  int condizioneCorrente;  // as the opener sets it
  int condizione, riga, colonna, valore;
  const char* ok;
  const char* annulla;
};

template <typename F>
std::function<std::unique_ptr<QDialog>(Stato&)> Crea() {
  return [](Stato& s) { return std::make_unique<F>(s); };
}

const std::vector<Finestra>& Finestre() {
  static const std::vector<Finestra> f = {
      {"Condizioni3", Crea<Condizioni3>(), "MSFlexGrid2", 1, 119, 1, 1, 1, "Cancella1",
       "Cancella0"},
      {"CondizioniTre", Crea<CondizioniTre>(), "MSFlexGrid2", 1, 115, 1, 5, 5, "Cancella1",
       "Cancella0"},
      {"CondBaricentro", Crea<CondBaricentro>(), "MSFlexGrid2", 1, 125, 1, 4, 3, "Cancella1",
       "Cancella0"},
      {"CondDecUnita", Crea<CondDecUnita>(), "MSFlexGrid2", 1, 129, 2, 11, 21, "Cancella1",
       "Cancella0"},
      {"CondizSola", Crea<CondizSola>(), "MSFColFilRis", 12, 12, 0, 2, 2, "Cancella1", "Cancella3"},
      {"ConBuconero", Crea<ConBuconero>(), "MSFColFilRis", 14, 14, 1, 2, 1, "Cancella1",
       "Cancella3"},
      {"CondResti", Crea<CondResti>(), "MSFlResto", 100, 101, 1, 1, 0, "Cancella1", "Cancella0"},
      {"CondizCifre", Crea<CondizCifre>(), "MSFColFilRis", 1, 135, 4, 2, 1, "Comm1", "Comm0"},
      {"CondizCifree", Crea<CondizCifree>(), "MSFColFilRis", 110, 110, 0, 6, 6, "Cancella1",
       "Cancella3"},
  };
  return f;
}

TEST(EditoriPosizioniCifre, MarcaSviluppaOkEAnnulla) {
  for (const Finestra& f : Finestre()) {
    for (bool ok : {true, false}) {
      SCOPED_TRACE(std::string(f.nome) + (ok ? " OK" : " Annulla"));
      Banco b;
      b.s.esecuzione.CondizioneCorrente = f.condizioneCorrente;
      auto w = f.crea(b.s);
      w->show();
      EXPECT_EQ(w->objectName(), QString::fromLatin1(f.nome));
      auto* g = test::Controllo<QTableWidget>(*w, QString::fromLatin1(f.griglia));
      ASSERT_NE(g, nullptr);
      // Nothing cut: "OK" stands inside the window with a margin, the names of the selector fit
      // its column beside the cell's padding, every row of the selector is in view and none lies
      // under the progress area.
      auto* pulsanteOk = test::Controllo<QPushButton>(*w, QString::fromLatin1(f.ok));
      EXPECT_LE(pulsanteOk->mapTo(w.get(), QPoint(pulsanteOk->width(), 0)).x() + 4, w->width());
      auto* selettore = w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
      if (selettore && selettore->isVisible()) {
        for (int r = 0; r < selettore->rowCount(); ++r) {
          EXPECT_LE(selettore->fontMetrics().horizontalAdvance(selettore->item(r, 0)->text()) + 12,
                    selettore->columnWidth(0))
              << r;
        }
        EXPECT_EQ(selettore->verticalScrollBar()->maximum(), 0);
        const auto* sviluppo = w->findChild<QWidget*>(QStringLiteral("FramSviluppo"));
        ASSERT_TRUE(sviluppo && sviluppo->isVisible());
        EXPECT_FALSE(sviluppo->geometry().intersects(selettore->geometry()));
      }
      // The value cell, and from the keyboard the allowed mark.
      g->setCurrentCell(f.riga, f.colonna);
      Tasto(g, Qt::Key_S, QStringLiteral("s"));
      EXPECT_EQ(MarcaValore(b.s.condizioni, f.condizione, f.valore), 1);
      const int attese = b.Attese(f.condizione, f.valore);
      EXPECT_GT(attese, 0);
      EXPECT_EQ(b.s.colonne.ColonneInMemoria, attese);
      auto* segno = test::Controllo<QLabel>(*w, QStringLiteral("LabSegno"));
      ASSERT_NE(segno, nullptr);
      EXPECT_TRUE(segno->text().startsWith(QStringLiteral("Sistema")));
      test::Controllo<QPushButton>(*w, QString::fromLatin1(ok ? f.ok : f.annulla))->click();
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(MarcaValore(b.s.condizioni, f.condizione, f.valore), ok ? 1 : 0);
      EXPECT_EQ(b.s.condizioni.CondizioneAttiva[static_cast<size_t>(f.condizione)], ok ? 1 : 0);
      if (ok) {
        EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
        EXPECT_EQ(b.s.colonne.ColonneInMemoria, attese);
      } else {
        EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);  // developed with the abandoned marks
      }
    }
  }
}

TEST(EditoriPosizioniCifre, SiApronoDallApritore) {
  RegistraEditoriPosizioniCifre();
  for (const Finestra& f : Finestre()) {
    Banco b(false);
    QString aperta;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
          aperta = d->objectName();
          d->reject();
        }
    });
    EXPECT_TRUE(ApriCondizione(b.s, f.condizione, nullptr)) << f.nome;
    EXPECT_EQ(aperta, QString::fromLatin1(f.nome));
  }
}

TEST(EditoriPosizioniCifre, OkSenzaMarcheEDomandaDelLivello) {
  // Opened empty: ticked; "OK" without marks takes it out again and changes nothing.
  {
    Banco b(false);
    b.s.esecuzione.CondizioneCorrente = 122;  // from the performance grid: "4° Casella"
    Condizioni3 w(b.s);
    auto* sel = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
    EXPECT_EQ(sel->currentRow(), 3);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[122], 1);
    EXPECT_TRUE(test::Controllo<QCheckBox>(w, QStringLiteral("CheckCol3"))->isChecked());
    test::Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[122], 0);
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
  }
  // A recovery mark without level: "Sì" keeps the window open, "No" closes with the mark 2.
  for (int risposta : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "risposta=" << risposta);
    Banco b(false);
    CondizSola w(b.s);
    w.show();
    auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFColFilRis"));
    auto* livello = test::Controllo<QComboBox>(w, QStringLiteral("CombRec2"));
    Scegli(livello, 5);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[12][2], 2);
    EXPECT_EQ(b.s.condizioni.LivelliRecupero[12][2], 5);
    // A click takes the recovery cell back to allowed, its level to "----".
    g->setCurrentCell(0, 2);
    w.CambiaStatoCella(0, 2, 0);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[12][2], 1);
    EXPECT_EQ(livello->currentIndex(), 0);
    EXPECT_EQ(b.s.condizioni.LivelliRecupero[12][2], 0);
    b.s.condizioni.ValoriCondizione[12][4] = 2;
    b.p.avvisi.risposte.push_back(risposta);
    test::Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
    EXPECT_EQ(w.isVisible(), risposta == 1);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[12][4], 2);
  }
}

TEST(EditoriPosizioniCifre, RecuperoSenzaLivelloNellaGriglia) {
  Banco b(false);
  Condizioni3 w(b.s);
  w.show();
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
  auto* modo = test::Controllo<QPushButton>(w, QStringLiteral("ComConRec0"));
  auto* livello = test::Controllo<QComboBox>(w, QStringLiteral("Combos"));
  EXPECT_FALSE(livello->isVisible());
  modo->click();
  EXPECT_EQ(modo->text(), QStringLiteral("Recupero"));
  EXPECT_TRUE(livello->isVisible());
  g->setCurrentCell(1, 3);
  Tasto(g, Qt::Key_S, QStringLiteral("s"));
  EXPECT_EQ(b.s.condizioni.ValoriCaselle[1][3], 2);
  modo->click();
  EXPECT_FALSE(livello->isVisible());
  // "OK" asks; "Sì" keeps the window open in recovery mode with the level box shown.
  b.p.avvisi.risposte.push_back(1);
  test::Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(b.p.avvisi.mostrati.back().codice, 102);
  EXPECT_EQ(modo->text(), QStringLiteral("Recupero"));
  EXPECT_TRUE(livello->isVisible());
  Scegli(livello, 3);
  test::Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.LivelloCondizione[119], 3);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[119], 1);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

TEST(EditoriPosizioniCifre, TestePreimpostazioniEFiltro) {
  Banco b(false);
  b.s.stampa.ModoPresenze = 0;
  CondDecUnita w(b.s);
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
  // The head of column 5 marks 4, 15, 26, 37, 48 and 59 and stops at 70.
  g->setCurrentCell(0, 5);
  w.CambiaStatoCella(1);
  for (int v : {4, 15, 26, 37, 48, 59}) EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][v], 1) << v;
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][70], 0);
  EXPECT_EQ(g->currentRow(), 6);  // stopped at 70: the last cell changed
  g->setCurrentCell(0, 1);
  w.CambiaStatoCella(1);
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][66], 1);
  EXPECT_EQ(g->currentRow(), 0);  // the whole column: the head again
  // A black cell changes nothing and keeps the cursor.
  g->setCurrentCell(7, 4);
  w.CambiaStatoCella(1);
  EXPECT_EQ(g->currentColumn(), 4);
  // "P" then "R": the even values allowed, the odd ones too, nothing above 67.
  test::Controllo<QPushButton>(w, QStringLiteral("ComConRec3"))->click();
  test::Controllo<QPushButton>(w, QStringLiteral("ComConRec1"))->click();
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][0], 1);
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][1], 0);
  test::Controllo<QPushButton>(w, QStringLiteral("ComConRec4"))->click();
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][67], 1);
  EXPECT_EQ(b.s.condizioni.ValoriSommeCifre[0][68], 0);

  // "SB" with fewer than six numbers in play: the heads change no visible cell.
  Banco c(false);
  c.s.pronostico.StatoNumeri.fill(0);
  c.s.stampa.ModoPresenze = 1;
  Condizioni3 casella(c.s);
  auto* gc = test::Controllo<QTableWidget>(casella, QStringLiteral("MSFlexGrid2"));
  gc->setCurrentCell(1, 0);
  casella.CambiaStatoCella(1);
  for (int v = 1; v <= 48; ++v) EXPECT_EQ(c.s.condizioni.ValoriCaselle[1][v], 0) << v;
  // A single cell ignores the filter.
  gc->setCurrentCell(2, 3);
  casella.CambiaStatoCella(1);
  EXPECT_EQ(c.s.condizioni.ValoriCaselle[1][10], 1);
}

TEST(EditoriPosizioniCifre, RestiRecuperoDaClicEAttivazioneInGriglia) {
  Banco b(false);
  CondResti w(b.s);
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlResto"));
  EXPECT_EQ(g->item(3, 12)->text(), QStringLiteral("Attivo"));
  // Right click toggles recovery, "R" forces it, a left click toggles allowed.
  w.CambiaStatoCella(0, 1, 0, 2);
  EXPECT_EQ(b.s.condizioni.ValoriResti[0][0], 2);
  w.CambiaStatoCella(0, 1, 2);
  EXPECT_EQ(b.s.condizioni.ValoriResti[0][0], 2);
  w.CambiaStatoCella(0, 1, 0, 2);
  EXPECT_EQ(b.s.condizioni.ValoriResti[0][0], 0);
  // Cells past the divisor cannot be changed.
  w.CambiaStatoCella(0, 4, 1);
  EXPECT_EQ(b.s.condizioni.ValoriResti[0][3], 0);
  // The activation cell toggles the row; "OK" writes it, without marks the row stays out.
  w.CambiaStatoCella(1, 12, 1);
  EXPECT_EQ(g->item(1, 12)->text(), QStringLiteral("Disattiva"));
  w.CambiaStatoCella(2, 3, 1);
  w.CambiaStatoCella(2, 12, 1);
  auto* livello = test::Controllo<QComboBox>(w, QStringLiteral("CombRec2"));
  Scegli(livello, 4);
  EXPECT_EQ(b.s.condizioni.LivelloCondizione[102], 4);
  test::Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[101], 0);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[102], 0);
  EXPECT_EQ(b.s.condizioni.ValoriResti[2][2], 1);
  EXPECT_EQ(b.s.condizioni.LivelloCondizione[102], 0);  // no recovery mark in the row
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

TEST(EditoriPosizioniCifre, CoppieDelleForme) {
  for (int n : {1, 2, 14, 20, 35, 37, 64}) {
    SCOPED_TRACE(testing::Message() << "n=" << n);
    Banco b(false);
    b.s.esecuzione.CondizioneCorrente = n;
    ConBuconero w(b.s);
    auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFColFilRis"));
    const int prima = ConBuconero::PrimaDellaCoppia(n);
    EXPECT_EQ(prima % 2 == 1 || prima == 34 || prima == 36, true) << n;
    EXPECT_EQ(g->item(1, 0)->text().isEmpty(), false);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[static_cast<size_t>(prima)], 1);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[static_cast<size_t>(prima + 1)], 1);
  }
  // Every group that opens the window has a pair of its own: opened on either member, the window
  // edits the group, under a caption and two labels.
  for (const GruppoCondizioni& g : GruppiCondizioni()) {
    if (g.Editor != "ConBuconero") continue;
    for (int n : g.Condizioni()) {
      const DescrittoreRighe d = ConBuconero::Descrittore(n);
      EXPECT_EQ(d.condizioni, g.Condizioni()) << g.Didascalia;
      EXPECT_EQ(d.etichette.size(), 2) << g.Didascalia;
      EXPECT_EQ(ConBuconero::PrimaDellaCoppia(n), g.Condizioni().front()) << g.Didascalia;
    }
  }
}

TEST(EditoriPosizioniCifre, StatisticheDellaCondizioneScelta) {
  Banco b(false);
  // Three draws; the second number is 10, 12 and 10, the sum modulo 7 is 2, 0 and 6.
  std::string righe;
  for (const std::array<uint8_t, 6>& n : {std::array<uint8_t, 6>{1, 10, 20, 30, 40, 48},
                                          std::array<uint8_t, 6>{2, 12, 22, 32, 42, 44},
                                          std::array<uint8_t, 6>{3, 10, 21, 33, 41, 45}}) {
    Estrazione e;
    e.numeri = n;
    e.bonus = 5;
    e.data = "05-01-2019";
    righe += RigaArchivio(e) + "\r\n";
  }
  b.p.Scrivi(kFileArchivioInGioco, righe);
  b.s.ConcorsiInGioco = 3;
  b.s.esecuzione.CondizioneCorrente = 2;  // "2° Casella"
  Condizioni3 w(b.s);
  test::Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid3"));
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->isHidden());
  EXPECT_EQ(g->item(9, 1)->text(), QStringLiteral("10"));  // values from 1
  EXPECT_EQ(g->item(9, 2)->text(), QStringLiteral(" 2"));
  EXPECT_EQ(g->item(11, 2)->text(), QStringLiteral(" 1"));

  CondResti r(b.s);
  test::Controllo<QPushButton>(r, QStringLiteral("Cancella2"))->click();
  auto* resti = test::Controllo<QTableWidget>(r, QStringLiteral("MSFlResto"));
  resti->setCurrentCell(5, 1);  // "Diviso 7"
  auto* cornice = r.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  ASSERT_NE(cornice, nullptr);
  EXPECT_EQ(cornice->title(), QStringLiteral("Diviso 7"));
  auto* gv = test::Controllo<QTableWidget>(r, QStringLiteral("MSFlexGrid2"));
  ASSERT_EQ(gv->rowCount(), 9);  // values 0..8 whatever the divisor
  for (int v : {0, 2, 6}) EXPECT_EQ(gv->item(v, 2)->text(), QStringLiteral("1")) << v;
  EXPECT_EQ(gv->item(8, 0)->text(), QString());  // beyond the divisor: no count of the system
}

std::string RigaDi(std::array<uint8_t, 6> numeri, const char* data) {
  Estrazione e;
  e.numeri = numeri;
  e.bonus = 5;
  e.data = data;
  return RigaArchivio(e) + "\r\n";
}

// The archive figures of a statistics grid (all but the system's column).
QStringList Figure(const QTableWidget* g) {
  QStringList t;
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 1; c < g->columnCount(); ++c)
      t << (g->item(r, c) ? g->item(r, c)->text() : QString());
  return t;
}

TEST(EditoriPosizioniCifre, LeSceltePortanoLeStatisticheAllArchivio) {
  // The statistics are shown; the archive then gains a draw, so a refresh shows in the counts.
  const std::string tre = RigaDi({1, 10, 20, 30, 40, 48}, "05-01-2019") +
                          RigaDi({2, 12, 22, 32, 42, 44}, "12-01-2019") +
                          RigaDi({3, 10, 21, 33, 41, 45}, "19-01-2019");
  const std::string quattro = tre + RigaDi({4, 10, 23, 34, 43, 46}, "04-01-2020");
  // Value grids: choosing the level already set refreshes "Casella", not "Distanza".
  for (bool casella : {true, false}) {
    SCOPED_TRACE(casella ? "Casella" : "Distanza");
    Banco b(false);
    b.p.Scrivi(kFileArchivioInGioco, tre);
    b.s.ConcorsiInGioco = 3;
    b.s.esecuzione.CondizioneCorrente = 2;
    std::unique_ptr<QDialog> w;
    if (casella)
      w = std::make_unique<Condizioni3>(b.s);
    else
      w = std::make_unique<CondizioniTre>(b.s);
    test::Controllo<QPushButton>(*w, QStringLiteral("Cancella2"))->click();
    auto* g = test::Controllo<QTableWidget>(*w, QStringLiteral("MSFlexGrid3"));
    const QStringList prima = Figure(g);
    b.p.Scrivi(kFileArchivioInGioco, quattro);
    b.s.ConcorsiInGioco = 4;
    Scegli(test::Controllo<QComboBox>(*w, QStringLiteral("Combos")), 0);
    EXPECT_EQ(Figure(g) != prima, casella);
  }
  // "Presenza Cifra:": a development started from the activation cell, and "<--Canc.", refresh
  // the statistics of the row (one more year in the table by year).
  Banco b;
  b.p.Scrivi(kFileArchivioInGioco, tre);
  b.s.ConcorsiInGioco = 3;
  CondizCifre w(b.s);
  w.show();
  test::Controllo<QPushButton>(w, QStringLiteral("Comm2"))->click();
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFColFilRis"));
  auto* anni = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
  const int righeAnni = anni->rowCount();
  b.p.Scrivi(kFileArchivioInGioco, quattro);
  b.s.ConcorsiInGioco = 4;
  g->setCurrentCell(0, 9);
  w.CambiaStatoCella(0, 9, 1);
  w.VerificaRicalcolo();
  EXPECT_EQ(anni->rowCount(), righeAnni + 1);
  b.p.Scrivi(kFileArchivioInGioco, tre);
  b.s.ConcorsiInGioco = 3;
  test::Controllo<QTableWidget>(w, QStringLiteral("MSFlCancella"))->cellClicked(2, 0);
  EXPECT_EQ(w.RigaCorrente(), 2);
  EXPECT_EQ(anni->rowCount(), righeAnni);
  EXPECT_EQ(test::Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->title(),
            QStringLiteral("Segno 2"));
}

TEST(EditoriPosizioniCifre, AnnullaAzzeraLoZeroDiDistanza) {
  // Value 0 has no cell: "Distanza" clears its mark on "Annulla", "Casella" puts it back.
  for (bool distanza : {true, false}) {
    SCOPED_TRACE(distanza ? "Distanza" : "Casella");
    Banco b(false);
    const int n = distanza ? 115 : 119;
    ImpostaMarca(b.s.condizioni, n, 0, 1);
    ImpostaMarca(b.s.condizioni, n, 5, 2);
    b.s.esecuzione.CondizioneCorrente = 1;
    std::unique_ptr<QDialog> w;
    if (distanza)
      w = std::make_unique<CondizioniTre>(b.s);
    else
      w = std::make_unique<Condizioni3>(b.s);
    w->show();
    ImpostaMarca(b.s.condizioni, n, 5, 0);
    test::Controllo<QPushButton>(*w, QStringLiteral("Cancella0"))->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MarcaValore(b.s.condizioni, n, 5), 2);
    EXPECT_EQ(MarcaValore(b.s.condizioni, n, 0), distanza ? 0 : 1);
  }
}

void Mouse(QTableWidget* g, QEvent::Type tipo, int r, int c, Qt::MouseButton pulsante,
           Qt::MouseButtons tenuti) {
  const QPoint p = g->visualItemRect(g->item(r, c)).center();
  QMouseEvent e(tipo, QPointF(p), QPointF(g->viewport()->mapToGlobal(p)), pulsante, tenuti,
                Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &e);
}

TEST(EditoriPosizioniCifre, TrascinamentoSviluppaAllaFine) {
  Banco b;
  b.s.esecuzione.CondizioneCorrente = 1;
  Condizioni3 w(b.s);
  w.show();
  auto* g = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
  // The left button pressed on 2 and dragged over 3 and 4; the right one then clears 4.
  Mouse(g, QEvent::MouseButtonPress, 1, 2, Qt::LeftButton, Qt::LeftButton);
  Mouse(g, QEvent::MouseMove, 1, 3, Qt::NoButton, Qt::LeftButton);
  Mouse(g, QEvent::MouseMove, 1, 4, Qt::NoButton, Qt::LeftButton);
  Mouse(g, QEvent::MouseButtonRelease, 1, 4, Qt::LeftButton, Qt::NoButton);
  Mouse(g, QEvent::MouseMove, 1, 4, Qt::NoButton, Qt::RightButton);
  for (int v : {2, 3}) EXPECT_EQ(b.s.condizioni.ValoriCaselle[1][v], 1) << v;
  EXPECT_EQ(b.s.condizioni.ValoriCaselle[1][4], 0);
  EXPECT_EQ(g->item(1, 3)->background().color(), QColor(0, 255, 255));
  // Nothing developed during the drag; the first move without a button develops once.
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
  Mouse(g, QEvent::MouseMove, 2, 2, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, b.Attese(119, 2));

  // In a row window the click comes with the release, and not after a drag.
  Banco c;
  CondizSola r(c.s);
  r.show();
  auto* gr = test::Controllo<QTableWidget>(r, QStringLiteral("MSFColFilRis"));
  Mouse(gr, QEvent::MouseButtonPress, 0, 1, Qt::LeftButton, Qt::LeftButton);
  Mouse(gr, QEvent::MouseMove, 0, 2, Qt::NoButton, Qt::LeftButton);
  Mouse(gr, QEvent::MouseMove, 0, 3, Qt::NoButton, Qt::LeftButton);
  Mouse(gr, QEvent::MouseButtonRelease, 0, 3, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(c.s.condizioni.ValoriCondizione[12][1], 0);
  EXPECT_EQ(c.s.condizioni.ValoriCondizione[12][2], 1);
  EXPECT_EQ(c.s.condizioni.ValoriCondizione[12][3], 1);
  Mouse(gr, QEvent::MouseButtonPress, 0, 3, Qt::LeftButton, Qt::LeftButton);
  Mouse(gr, QEvent::MouseButtonRelease, 0, 3, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(c.s.condizioni.ValoriCondizione[12][3], 0);
  EXPECT_EQ(c.s.colonne.ColonneInMemoria, c.Attese(12, 2));
}

}  // namespace
}  // namespace zef
