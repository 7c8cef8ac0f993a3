// The editors of sums, sum differences, distances, ambata delay sum, pair delays and various
// delays: reached through the one opener, edited with the mouse and keys, and closed with "OK"
// or "Annulla"; the immediate recalculation follows each change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/CondRitardiVari.h"
#include "gui/conditions/editors/CondizAmbata.h"
#include "gui/conditions/editors/CondizAmbo.h"
#include "gui/conditions/editors/CondizioneDue.h"
#include "gui/conditions/editors/Condizioni4.h"
#include "gui/conditions/editors/DiffTraSomme.h"
#include "gui/conditions/editors/EditoriSommeRitardi.h"
#include "gui/conditions/editors/Sequele1.h"
#include "gui/conditions/editors/positions/CondizSola.h"
#include "gui/platform/Guida.h"

namespace zef {
namespace {

using test::Controllo;

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= 7; ++n) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
  }
};

void Mouse(QTableWidget* g, QEvent::Type tipo, int r, int c, Qt::MouseButton b,
           Qt::MouseButtons premuti) {
  const QPoint p = g->visualRect(g->model()->index(r, c)).center();
  QMouseEvent e(tipo, p, g->viewport()->mapToGlobal(p), b, premuti, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &e);
}
void Clic(QTableWidget* g, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(g, QEvent::MouseButtonPress, r, c, b, b);
  Mouse(g, QEvent::MouseButtonRelease, r, c, b, Qt::NoButton);
}
// The mouse moves on with no button held: a pending change develops again.
void Muovi(QTableWidget* g, int r, int c) {
  Mouse(g, QEvent::MouseMove, r, c, Qt::NoButton, Qt::NoButton);
}
void Tasto(QWidget* w, Qt::Key k, const QString& testo) {
  QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &p);
  QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &r);
}

TEST(EditoriSommeRitardi, OgniFinestraSiApreDallApritore) {
  RegistraEditoriSommeRitardi();
  struct Caso {
    int condizione;
    const char* titolo;
  };
  for (const Caso& c :
       std::initializer_list<Caso>{{111, "Somma"},
                                   {109, "Differenza tra Somme:"},
                                   {152, "Distanza Tra Numeri"},
                                   {141, "Ritardo Somma Ambata   (dell'ultima colonna vincente)"},
                                   {142, "Ritardo Somma Ambo   (dell'ultima colonna vincente)"},
                                   {78, "Ritardi Vari"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.titolo);
    Banco b;
    QString titolo;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      titolo = w->windowTitle();
      Controllo<QPushButton>(*w, QStringLiteral("Cancella0"))->click();
    });
    EXPECT_TRUE(ApriCondizione(b.s, c.condizione, nullptr));
    EXPECT_EQ(titolo.toStdString(), c.titolo);
  }
}

// F1 in an editor opens its family's topic, and the topic tells what each of its buttons does.
TEST(EditoriSommeRitardi, GuidaDiOgniFamigliaSpiegaIPulsanti) {
  Banco b;
  b.s.esecuzione.CondizioneCorrente = 1;
  std::vector<std::unique_ptr<QWidget>> editori;
  editori.push_back(std::make_unique<CondizioneDue>(b.s));
  editori.push_back(std::make_unique<CondizAmbo>(b.s));
  editori.push_back(std::make_unique<CondizSola>(b.s));
  editori.push_back(std::make_unique<Sequele1>(b.s));
  QSet<QString> argomenti;
  for (const auto& w : editori) {
    const QString argomento = ArgomentoDi(w.get());
    const std::string nome = w->metaObject()->className();
    argomenti.insert(argomento);
    ASSERT_TRUE(argomento.startsWith(QLatin1String("condizioni.html#editori-"))) << nome;
    QFile f(QStringLiteral(":/guida/condizioni.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(f.readAll());
    const qsizetype da =
        pagina.indexOf(QStringLiteral("name=\"%1\"").arg(argomento.section(QLatin1Char('#'), 1)));
    ASSERT_GE(da, 0) << argomento.toStdString();
    const QString sezione = pagina.mid(da, pagina.indexOf(QLatin1String("<h2"), da) - da);
    for (const QPushButton* p : w->findChildren<QPushButton*>()) {
      const QString testo = p->text().remove(QLatin1Char('&')).trimmed();
      if (testo.isEmpty() || testo.toInt() || testo == QLatin1String("0")) continue;
      EXPECT_TRUE(sezione.contains(QLatin1Char('"') + testo + QLatin1Char('"')) ||
                  sezione.contains(QStringLiteral("<b>") + testo + QStringLiteral("</b>")))
          << nome << ": \"" << testo.toStdString() << "\" not explained";
    }
  }
  EXPECT_EQ(argomenti.size(), 4);
}

TEST(EditoriSommeRitardi, SommaSegnaRicalcolaEAnnulla) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  b.s.esecuzione.CondizioneCorrente = 1;
  {
    CondizioneDue w(b.s);
    w.show();
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isHidden());
    // Forecast 1..7: the total sum reaches 21..27 only; 27 is the cell (2, 7).
    EXPECT_EQ(g->item(2, 7)->text(), QStringLiteral("27"));
    EXPECT_EQ(g->item(2, 7)->background().color(), QColor(255, 255, 255));
    EXPECT_NE(g->item(2, 8)->background().color(), QColor(255, 255, 255));
    Clic(g, 2, 7);
    EXPECT_EQ(b.s.condizioni.ValoriSomme[1][27], 1);
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(g->currentColumn(), 8);
    Muovi(g, 5, 5);
    EXPECT_EQ(b.s.colonne.ColonneCondizionate, 1);  // only 2 3 4 5 6 7 adds up to 27
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSegno"))->text(),
              QStringLiteral("Sistema 1"));
    // A second mark: the development follows it.
    Clic(g, 2, 6);
    Muovi(g, 5, 5);
    EXPECT_EQ(b.s.colonne.ColonneCondizionate, 2);
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  }
  EXPECT_EQ(b.s.condizioni.ValoriSomme[1][27], 0);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[111], 0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);  // the system developed meanwhile is discarded
}

TEST(EditoriSommeRitardi, SommaPenneTastiPreimpostazioniEOk) {
  Banco b;
  b.s.esecuzione.SistemaSviluppato = true;
  b.s.esecuzione.CondizioneCorrente = 2;  // "Somma pari"
  b.s.stampa.ModoPresenze = 1;
  CondizioneDue w(b.s);
  w.show();
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
  EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("0"));  // the even sum starts at 0
  // The recovery pen with a level.
  Controllo<QPushButton>(w, QStringLiteral("ComConRec0"))->click();
  auto* livello = Controllo<QComboBox>(w, QStringLiteral("Combos"));
  EXPECT_FALSE(livello->isHidden());
  livello->setCurrentIndex(3);
  emit livello->activated(3);
  EXPECT_EQ(b.s.condizioni.LivelloCondizione[112], 3);
  // A header click with "SB": only the reachable even sums of the row. Four odd numbers in
  // play: at least 2 + 4, at most 2 + 4 + 6.
  Clic(g, 1, 0);
  for (int v = 0; v <= 19; ++v)
    EXPECT_EQ(b.s.condizioni.ValoriSomme[2][v], v >= 6 && v <= 12 ? 2 : 0) << v;
  // Keys: Backspace clears, Space sets with the pen, and the current cell moves on.
  g->setCurrentCell(1, 13);
  Tasto(g, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][12], 0);
  EXPECT_EQ(g->currentColumn(), 14);
  Tasto(g, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][13], 2);
  // "TC" and "P": every even sum, also 280 which has no cell.
  Controllo<QPushButton>(w, QStringLiteral("ComConRec7"))->click();
  EXPECT_EQ(b.s.stampa.ModoPresenze, 0);
  Controllo<QPushButton>(w, QStringLiteral("ComConRec1"))->click();
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][280], 2);
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][13], 2);
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][15], 0);
  EXPECT_EQ(g->item(1, 3)->background().color(), QColor(255, 0, 0));
  // Another kind from the list, then "OK".
  Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid1"))->setCurrentCell(0, 0);
  EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, 1);
  EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("1"));
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.ValoriSomme[2][280], 2);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[112], 1);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[111], 0);  // empty kinds leave inactive
  EXPECT_EQ(b.s.esecuzione.CondizioniModificate, 1);
}

TEST(EditoriSommeRitardi, RecuperoSenzaLivelloAllOk) {
  for (int risposta : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "risposta=" << risposta);
    Banco b;
    b.s.condizioni.ValoriDiffSomme[1][5] = 2;
    b.s.condizioni.CondizioneAttiva[109] = 1;
    b.s.esecuzione.CondizioneCorrente = 0;
    b.p.avvisi.risposte = {risposta};
    DiffTraSomme w(b.s);
    w.show();
    Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
    ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, "Recupero Senza Livello:");
    EXPECT_EQ(w.isVisible(), risposta == 1) << risposta;
    // The kind with the red value is on screen with the recovery pen.
    EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, 1);
    EXPECT_EQ(Controllo<QPushButton>(w, QStringLiteral("ComConRec0"))->text(),
              QStringLiteral("Recupero"));
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);  // nothing changed
  }
}

TEST(EditoriSommeRitardi, DiffDistanzeEAmbataGriglie) {
  Banco b;
  {
    DiffTraSomme w(b.s);
    w.show();
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
    // 44 reacts to nothing and keeps the current cell; 43 is marked and moves on.
    Clic(g, 7, 3);
    EXPECT_EQ(b.s.condizioni.ValoriDiffSomme[0][44], 0);
    EXPECT_EQ(g->currentColumn(), 3);
    Clic(g, 7, 2);
    EXPECT_EQ(b.s.condizioni.ValoriDiffSomme[0][43], 1);
    EXPECT_EQ(g->currentColumn(), 3);
    Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[108], 1);
  }
  {
    b.s.esecuzione.CondizioneCorrente = 8;  // from the performance grid on 152
    Condizioni4 w(b.s);
    w.show();
    EXPECT_EQ(Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid1"))->currentRow(), 7);
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
    // The header of column 7: 7 .. 42, stopping at the empty cell; then its first cell.
    Clic(g, 0, 7);
    for (int v : {7, 14, 21, 28, 35, 42}) {
      SCOPED_TRACE(testing::Message() << "v=" << v);
      EXPECT_EQ(b.s.condizioni.ValoriDistTraNumeri[8][v], 1);
    }
    EXPECT_EQ(g->currentRow(), 1);
    Clic(g, 7, 6);
    EXPECT_EQ(g->currentColumn(), 7);  // the empty cell
    Clic(g, 7, 7);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);
    Controllo<QPushButton>(w, QStringLiteral("Cancella3"))->click();  // reset the pair
    EXPECT_EQ(b.s.condizioni.ValoriDistTraNumeri[8][7], 0);
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  }
  {
    CondizAmbata w(b.s);
    w.show();
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
    Clic(g, 20, 15);
    EXPECT_EQ(b.s.condizioni.ValoriRitardoAmbata[300], 1);
    EXPECT_EQ(g->currentRow(), 1);
    Clic(g, 0, 3);
    EXPECT_EQ(b.s.condizioni.ValoriRitardoAmbata[288], 1);
    Controllo<QPushButton>(w, QStringLiteral("ComConRec5"))->click();  // "T" reaches 0 too
    EXPECT_EQ(b.s.condizioni.ValoriRitardoAmbata[0], 1);
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
    EXPECT_EQ(b.s.condizioni.ValoriRitardoAmbata[0], 0);
  }
}

TEST(EditoriSommeRitardi, RitardiAmbiCaselleControlliERicalcolo) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  for (int k = 0; k <= 4848; ++k) b.s.archivio.RitardoAmbo[static_cast<std::size_t>(k)] = 3;
  b.s.archivio.RitardoAmbo[102] = 9;  // the pair 1 2
  CondizAmbo w(b.s);
  w.show();
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[142], 1);  // empty: opens switched on
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFPunti"));
  auto* box = Controllo<QLineEdit>(w, QStringLiteral("Text1"));
  // Row "Ritardo Ambo 1-2", range 1 = 0..5: the columns holding 1 and 2 fail.
  g->setCurrentCell(2, 2);
  Tasto(g, Qt::Key_5, QStringLiteral("5"));  // the key opens the box; it is not typed
  EXPECT_FALSE(box->isHidden());
  box->setText(QStringLiteral("5"));
  EXPECT_EQ(b.s.condizioni.LimitiRitardiAmbi[1][2], 5);
  Tasto(box, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(box->isHidden());
  // Leaving the box develops: of the 7 columns of 1..7, only the 2 whose first two numbers are
  // not 1 and 2 pass.
  EXPECT_EQ(b.s.colonne.ColonneCondizionate, 2);
  // "OK" with Min 7 above Max 3 is refused with "Errore:".
  g->setCurrentCell(3, 1);
  Tasto(g, Qt::Key_7, QStringLiteral("7"));
  box->setText(QStringLiteral("7"));
  g->setCurrentCell(3, 2);
  Tasto(g, Qt::Key_3, QStringLiteral("3"));
  box->setText(QStringLiteral("3"));
  Tasto(box, Qt::Key_Return, QStringLiteral("\r"));
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_FALSE(b.p.avvisi.messaggi.empty());
  EXPECT_EQ(b.p.avvisi.messaggi.back().substr(0, 7), "Errore:");
  // "Annulla" restores and discards the system developed meanwhile.
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.LimitiRitardiAmbi[1][2], 0);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[142], 0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
}

TEST(EditoriSommeRitardi, RitardiVariDecimaliEChiusura) {
  Banco b;
  CondRitardiVari w(b.s);
  w.show();
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFPunti"));
  auto* box = Controllo<QLineEdit>(w, QStringLiteral("Text1"));
  // "Frequenza" row, Max of range 1: a comma passes, the third decimal is cut.
  g->setCurrentCell(2, 2);
  Tasto(g, Qt::Key_1, QStringLiteral("1"));
  box->clear();
  for (const char* c : {"1", "2", ",", "3", "4", "5"}) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(c));
    QApplication::sendEvent(box, &k);
  }
  EXPECT_EQ(b.s.condizioni.RitVariLimiti[1][2], 12'3400);
  EXPECT_EQ(g->item(2, 2)->text(), QStringLiteral("12,34"));
  // In "Usciti" the comma is dropped.
  Tasto(box, Qt::Key_Return, QStringLiteral("\r"));
  g->setCurrentCell(1, 9);
  Tasto(g, Qt::Key_1, QStringLiteral("1"));
  box->clear();
  for (const char* c : {"4", ",", "5"}) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(c));
    QApplication::sendEvent(box, &k);
  }
  EXPECT_EQ(b.s.condizioni.RitVariLimiti[0][8], 45'0000);
  Tasto(box, Qt::Key_Return, QStringLiteral("\r"));
  // A recovery range without a level: "Sì" keeps the window open.
  b.p.avvisi.risposteSiNo = {true};
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(b.p.avvisi.domandeSiNo.size(), 1u);
  auto* livello = Controllo<QComboBox>(w, QStringLiteral("CombRec0"));
  livello->setCurrentIndex(2);
  emit livello->activated(2);
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.RitVariLivelli[0], 2);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[78], 1);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// Sees whether the wait sign stands while the statistics are computed.
struct AmboConAttesa : CondizAmbo {
  using CondizAmbo::CondizAmbo;
  bool attesaVisibile = false;
  void CalcolaStatistiche() override {
    attesaVisibile = findChild<QWidget*>(QStringLiteral("ComAttesa"))->isVisible();
    CondizAmbo::CalcolaStatistiche();
  }
};

// The pair delays and the various delays open at the height of their controls, not half empty,
// and close their statistics back to it.
TEST(EditoriSommeRitardi, AperteAllAltezzaDeiControlli) {
  for (int caso = 0; caso < 2; ++caso) {
    Banco b;
    std::unique_ptr<CorniceIntervalli> w;
    if (caso == 0)
      w = std::make_unique<CondizAmbo>(b.s);
    else
      w = std::make_unique<CondRitardiVari>(b.s);
    w->show();
    QApplication::processEvents();
    const int altezza = w->height();
    EXPECT_LE(altezza, w->sizeHint().height() + 2) << caso;
    auto* griglia = Controllo<QTableWidget>(*w, QStringLiteral("MSFPunti"));
    EXPECT_GT(griglia->height() * 2, altezza) << caso;  // the grid fills most of it
    auto* statistiche = Controllo<QPushButton>(*w, QStringLiteral("Cancella2"));
    ASSERT_NE(statistiche, nullptr);
    statistiche->click();
    statistiche->click();
    EXPECT_EQ(w->height(), altezza) << caso;
  }
}

// With the statistics open each window stays on a 1280 x 1024 and a 1024 x 768 screen without
// scrolling itself: on the larger one the statistics grid shows every column, on the smaller one
// it keeps its first two in view and scrolls sideways to the rest.
TEST(EditoriSommeRitardi, StatisticheNelloSchermo) {
  for (const QRect area : test::AreeSchermiDiProva())
    for (int caso = 0; caso < 4; ++caso) {
      Banco b;
      std::unique_ptr<CorniceEditor> w;
      if (caso == 0) w = std::make_unique<CondizioneDue>(b.s);
      if (caso == 1) w = std::make_unique<CondizAmbata>(b.s);
      if (caso == 2) w = std::make_unique<CondizAmbo>(b.s);
      if (caso == 3) w = std::make_unique<CondRitardiVari>(b.s);
      w->move(area.topLeft() + QPoint(40, 60));
      w->show();
      Controllo<QPushButton>(*w, QStringLiteral("Cancella2"))->click();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      const std::string nome = w->metaObject()->className() + std::to_string(area.width());
      EXPECT_TRUE(area.contains(w->frameGeometry())) << nome;
      EXPECT_EQ(w->findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra")), nullptr) << nome;
      auto* g = Controllo<QTableWidget>(*w, QStringLiteral("MSFlexGrid3"));
      EXPECT_TRUE(w->rect().contains(QRect(g->mapTo(w.get(), QPoint()), g->size()))) << nome;
      if (area.width() >= 1280) {
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << nome;
      } else {
        EXPECT_GE(g->viewport()->width(), g->columnWidth(0) + g->columnWidth(1)) << nome;
      }
      w->close();
    }
}

TEST(EditoriSommeRitardi, AttendiSoloDuranteLeStatistiche) {
  Banco b;
  AmboConAttesa w(b.s);
  w.show();
  auto* attesa = Controllo<QWidget>(w, QStringLiteral("ComAttesa"));
  EXPECT_TRUE(attesa->isHidden());
  Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
  EXPECT_TRUE(w.attesaVisibile);
  EXPECT_TRUE(attesa->isHidden());
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
}

TEST(EditoriSommeRitardi, StatisticheDeiRitardiAmbiEVari) {
  Banco b;
  b.p.Scrivi("garv/archivio2.cna",
             "01-02-03-04-05-060701-02-2015\r\n"
             "01-02-03-04-05-070808-02-2015\r\n"
             "01-02-08-09-10-110915-02-2015\r\n"
             "01-12-13-14-15-161022-02-2015\r\n");
  b.s.ConcorsiInGioco = 4;
  {
    CondizAmbo w(b.s);
    w.show();
    Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("AreaStatistiche"))->isHidden());
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("Frame5"))->isHidden());
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("Label1"))->text(),
              QStringLiteral("01-12-13-14-15-16"));
    // The latest draw: 1 with 12..16 (1 12 never seen: 3 draws back as if in the first), the
    // other pairs never seen either.
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabelS1"))->text(),
              QStringLiteral("Ambo 1-2 =  3"));
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabelS0"))->text(),
              QStringLiteral("Tot. Ambi =  45"));
    // Pair 1-2 of the draws: 1 2 came back at once twice (gap 1), then 1 12 (gap 3).
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid3"));
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral(" 2"));
    EXPECT_EQ(g->item(2, 2)->text(), QStringLiteral(" 1"));
    Controllo<QRadioButton>(w, QStringLiteral("Option1_15"))->click();
    // Pair 5-6: 5 7, 10 11 and 15 16 were never seen before: gaps 1, 2 and 3.
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(g->item(v - 1, 2)->text(), QStringLiteral(" 1"));
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  }
  {
    CondizAmbata w(b.s);
    w.show();
    EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("Frame5"))->isHidden());
    Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
    EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("Frame5"))->isHidden());
    EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame2"))->title(),
              QStringLiteral("Ultima Colonna di Ricerca 22-02-2015"));
    // 1 came out in the draw before; 12..16 were never seen in the three draws before.
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabelS1"))->text(),
              QString::fromUtf8("1\u00b0 Ambata =  1"));
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabelS6"))->text(),
              QString::fromUtf8("6\u00b0 Ambata =  3"));
    EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabelS0"))->text(),
              QStringLiteral("Tot. Ambi =  16"));
    Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
    EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("Frame5"))->isHidden());
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  }
  {
    CondRitardiVari w(b.s);
    w.show();
    Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid3"));
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->item(2, 3)->text(), QStringLiteral("18,66"));
    EXPECT_EQ(g->item(0, 6)->text(), QStringLiteral("4,5"));
    EXPECT_EQ(g->item(0, 6)->foreground().color(), QColor(255, 0, 0));
    // A header click sorts descending first: the largest "Rit.Max" (15) comes first.
    emit g->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(g->item(0, 5)->text(), QStringLiteral(" 15"));
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  }
}

}  // namespace
}  // namespace zef
