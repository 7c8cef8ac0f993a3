// "Ridotti Automatici:": from its menu entry; requests, board, generation into columns, saving,
// and the state kept for the next opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <sstream>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/printing/RegistratorePagine.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/analysis/spoglio.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/calibration/PannelloCreazone.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/ImSuperStar.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/reduced/gestRidotti2.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

using gui::gestRidotti2;

int Riga(const gestRidotti2& g, const QString& codice) {
  for (int r = 0; r < g.RigheElenco(); ++r)
    if (g.MSFGestioneS->item(r, 7)->text().startsWith(codice)) return r;
  return -1;
}

// Slips and receipts go to a PDF file, at one unit a column.
void StampaSuPdf(StatoDiProva& p) {
  p.s.opzioni.CostoColonna = kUnitaValuta;
  p.s.stampa.StampanteSchedine = p.s.stampa.StampanteCedolina = "PDF";
  gui::ImpostaFilePdf(QString::fromStdString((p.cartella.Percorso() / "sistemini.pdf").string()));
  gui::ScegliStampante("PDF");
}

// Closes every modal window that opens, noting its kind; superStar runs while the extra-number
// window is open.
void ChiudiModali(QTimer& t, std::vector<std::string>& aperte,
                  std::function<void()> superStar = {}) {
  QObject::connect(&t, &QTimer::timeout, [&aperte, superStar] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* a = qobject_cast<gui::FinestraAnteprima*>(m)) {
      aperte.push_back("anteprima");
      a->reject();
    } else if (auto* c = qobject_cast<gui::InposCedolina*>(m)) {
      aperte.push_back(c->Diretta() ? "diretta" : "cedolina");
      static_cast<QDialog*>(c)->reject();
    } else if (auto* k = qobject_cast<gui::PannelloCreazone*>(m)) {
      aperte.push_back("taratura");
      static_cast<QDialog*>(k)->reject();
    } else if (auto* x = qobject_cast<gui::ImSuperStar*>(m)) {
      aperte.push_back("superstar");
      if (superStar) superStar();
      x->reject();
    }
  });
  t.start(10);
}

// The texts recorded on a page of the window's document.
std::vector<std::string> TestiPagina(const gestRidotti2& g, std::int32_t pagina) {
  std::vector<std::string> v;
  if (!g.Anteprima()) return v;
  if (const auto p = g.Anteprima()->Preview.LeggiPagina(pagina))
    for (const auto& op : *p)
      if (op.tipo == TipoOperazione::Testo) v.push_back(op.testo);
  return v;
}

// A price of whole units and halves as the lists write it ("45,00", "7,50").
QString Prezzo(int mezzi) {
  return QStringLiteral("%1,%2").arg(mezzi / 2).arg(mezzi % 2 ? QStringLiteral("50")
                                                              : QStringLiteral("00"));
}

// At its opening size the window, its list and its buttons lie on a 1280 x 1024 and on a
// 1024 x 768 screen without scrolling, and every column is wide enough for its heading and its
// contents (the list scrolls sideways where the screen is too narrow for all of them).
TEST(gestRidotti2, SiApreNelloSchermoConOgniColonnaLeggibile) {
  for (const QRect area : AreeSchermiDiProva()) {
    StatoDiProva p;
    KVZZefiranto w(p.s);
    w.move(area.topLeft() + QPoint(20, 40));
    ASSERT_TRUE(w.Carica(nullptr));
    w.show();
    gestRidotti2 g(w);
    g.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QRect finestra = g.frameGeometry();
    EXPECT_TRUE(area.contains(finestra)) << area.width() << ": " << finestra.width();
    // So under a window manager's frame too: the print buttons at the bottom are not cut.
    const QSize serve = g.layout()->minimumSize().grownBy(CorniceDiUnGestore());
    EXPECT_LE(serve.height(), area.height()) << area.width();
    EXPECT_LE(serve.width(), area.width()) << area.width();
    QTableWidget* lista = g.MSFGestioneS;
    // On both screens every control shows without scrolling the window.
    auto* scorrimento = g.findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra"));
    EXPECT_EQ(scorrimento, nullptr) << area.width();
    QWidget* corpo = scorrimento ? scorrimento->widget() : &g;
    const QRect rLista(lista->mapTo(corpo, QPoint(0, 0)), lista->size());
    EXPECT_TRUE(corpo->rect().contains(rLista)) << area.width();
    const int destra = lista->mapToGlobal(QPoint(lista->width(), 0)).x();
    EXPECT_LE(destra, g.geometry().right() + 1) << area.width();  // never scrolled off sideways
    for (QPushButton* b : g.findChildren<QPushButton*>()) {
      if (!b->isVisible()) continue;
      const QRect r(b->mapTo(corpo, QPoint(0, 0)), b->size());
      EXPECT_TRUE(corpo->rect().contains(r)) << b->text().toStdString() << " " << area.width();
      EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
    }
    const QHeaderView* titoli = lista->horizontalHeader();
    const QFontMetrics fmTitoli(titoli->font()), fm(lista->font());
    ASSERT_GT(lista->rowCount(), 0);
    for (int c = 0; c < lista->columnCount(); ++c) {
      const QString titolo = lista->horizontalHeaderItem(c)->text();
      EXPECT_GT(titoli->sectionSize(c), fmTitoli.horizontalAdvance(titolo)) << c;
      int contenuto = 0;
      for (int r = 0; r < lista->rowCount(); ++r)
        contenuto = std::max(contenuto, fm.horizontalAdvance(lista->item(r, c)->text()));
      EXPECT_GT(titoli->sectionSize(c), contenuto) << c;
    }
    g.reject();
  }
}

TEST(gestRidotti2, DalMenuGeneraSalvaERicorda) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.pronostico.StatoNumeri[4] = 1;
  const auto principale = p.s.pronostico.StatoNumeri;

  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceRidottiAutomatici"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  EXPECT_TRUE(voce->isVisible());
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<gestRidotti2*>(QApplication::activeModalWidget())) {
      aperta = true;
      g->Command1[14]->click();
    }
  });
  w.Comandi().Esegui(comando::RidottiAutomatici);
  EXPECT_TRUE(aperta);

  {
    gestRidotti2 g(w);
    const int tutte = g.RigheElenco();
    ASSERT_GT(tutte, 100);
    g.OptRid_Click(3);
    ASSERT_GT(g.RigheElenco(), 0);
    EXPECT_LT(g.RigheElenco(), tutte);
    for (int r = 0; r < g.RigheElenco(); ++r)
      ASSERT_TRUE(g.MSFGestioneS->item(r, 3)->text().startsWith(QLatin1String("3  punti su  ")));

    g.CalcSviluppo_Click(13);
    EXPECT_EQ(g.Labpron->text(), QStringLiteral("90"));
    g.ImpostaNumeroQuadrante(5, gui::SceltaNumero::AlternaFissa);  // a marked number goes out
    EXPECT_EQ(g.NumeriFinestra()[5], 0);
    g.ImpostaNumeroQuadrante(5, gui::SceltaNumero::AlternaFissa);  // an unmarked one becomes fixed
    EXPECT_EQ(g.NumeriFinestra()[5], 2);

    const int r = Riga(g, QStringLiteral("R6N10F0G36"));
    ASSERT_GE(r, 0);
    for (int i = 0; i < 3; ++i) g.CambiaRichiesta(r, 1);
    g.CambiaRichiesta(r, -1);
    g.CambiaRichiesta(r, 1);
    EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("3"));
    const int colonne = g.MSFGestioneS->item(r, 6)->text().toInt();
    ASSERT_GT(colonne, 0);
    EXPECT_EQ(g.Label3->text(), QStringLiteral("Sist. 3"));
    EXPECT_EQ(g.Label5->text(), QStringLiteral("Colo. %1").arg(3 * colonne));

    // The run's document opens in the preview.
    bool anteprima = false;
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
      if (auto* a = qobject_cast<gui::FinestraAnteprima*>(QApplication::activeModalWidget())) {
        anteprima = true;
        a->reject();
      }
    });
    chiudi.start(10);
    g.Command1[2]->click();
    chiudi.stop();
    EXPECT_TRUE(anteprima);
    ASSERT_EQ(g.CombNomiS->count(), 3);
    EXPECT_EQ(g.CombNomiS->itemText(2), QStringLiteral("rex3"));
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, 3 * colonne);
    // The hit check is handed the window's numbers; the main forecast is left as it is.
    std::optional<SistemaDaStampare> controllato;
    const auto primaDelControllo = p.s.pronostico.StatoNumeri;
    bool intatto = false;
    QTimer::singleShot(0, [&] {
      if (auto* h = qobject_cast<spoglio*>(QApplication::activeModalWidget())) {
        controllato = h->Sistema();
        intatto = p.s.pronostico.StatoNumeri == primaDelControllo;
        h->close();
      }
    });
    g.Command1_Click(9);
    ASSERT_TRUE(controllato.has_value());
    EXPECT_EQ(controllato->pronostico[5], 2);
    EXPECT_EQ(controllato->pronostico[6], g.NumeriFinestra()[6]);
    EXPECT_TRUE(intatto);
    EXPECT_EQ(p.s.pronostico.StatoNumeri, primaDelControllo);
    EXPECT_TRUE(g.Command1[8]->isVisibleTo(&g));
    g.Command1[8]->click();
    EXPECT_FALSE(p.Leggi("kvz/rex.sse").empty());
    {
      // Saved again over a pair the disk will not give back: the read notice naming the file, in
      // place of the window's write notice, and the pair as it was.
      const std::string sse = p.Leggi("kvz/rex.sse");
      const test::StratoLetturaGuasta riletto("rex.sse");
      p.s.dati.UsaStrato(riletto);
      p.avvisi.mostrati.clear();
      p.avvisi.risposteSiNo = {true};
      g.Command1[8]->click();
      p.s.dati.UsaStrato(StratoDisco());
      ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
      EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::string("Errore di lettura:"));
      EXPECT_EQ(p.avvisi.mostrati[0].righe[2], std::string("kvz/rex.sse"));
      EXPECT_EQ(p.Leggi("kvz/rex.sse"), sse);
    }
    g.Command1[5]->click();
  }
  // Closing put the program back.
  EXPECT_EQ(p.s.pronostico.StatoNumeri, principale);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  const std::string cna = p.Leggi("kvz/rex.cna");
  EXPECT_GT(std::count(cna.begin(), cna.end(), '\n'), 0);

  gestRidotti2 g(w);
  EXPECT_TRUE(g.OptRid[3]->isChecked());
  const int r = Riga(g, QStringLiteral("R6N10F0G36"));
  ASSERT_GE(r, 0);
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("3"));
  EXPECT_EQ(g.Label3->text(), QStringLiteral("Sist. 3"));
  EXPECT_EQ(g.NumeriFinestra()[5], 2);
  EXPECT_EQ(g.NumeriFinestra()[6], 1);
  // Too many requests: the notice, and nothing changes.
  for (int i = 0; i < 997; ++i) g.CambiaRichiesta(r, 1);
  const size_t prima = p.avvisi.mostrati.size();
  g.CambiaRichiesta(r, 1);
  ASSERT_EQ(p.avvisi.mostrati.size(), prima + 1);
  EXPECT_EQ(p.avvisi.mostrati.back().titolo, "Max 1000:");
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("1000"));
  g.CambiaRichiesta(r, -1);
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("999"));
}

// The window shown, its development list filled (13), and one R6N10F0G36 asked for: that row,
// or -1 when the list has none.
int UnR6N10Richiesto(gestRidotti2& g) {
  g.show();
  g.CalcSviluppo_Click(13);
  const int r = Riga(g, QStringLiteral("R6N10F0G36"));
  if (r >= 0) g.CambiaRichiesta(r, 1);
  return r;
}

// Printing the sistemini: slips, receipts (recorded or on paper), a reprint range, and the
// print settings kept by the window.
TEST(gestRidotti2, StampaSchedineECedoline) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  StampaSuPdf(p);
  std::vector<std::string> aperte;
  QTimer chiudi;
  ChiudiModali(chiudi, aperte);
  {
    gestRidotti2 g(w);
    const int r = UnR6N10Richiesto(g);
    ASSERT_GE(r, 0);
    g.CambiaRichiesta(r, 1);
    const int colonne = g.MSFGestioneS->item(r, 6)->text().toInt();
    const int schedine = static_cast<int>(ColonneDelleSchedine(colonne, 5, false).size());

    // Nothing generated yet: "Stampa Schedine" asks, generates, records and prints every slip.
    p.avvisi.risposte = {1};
    g.Command1[3]->click();
    EXPECT_EQ(p.avvisi.mostrati.back().righe[0], "Accettarsi che le schedine siano inserite");
    EXPECT_EQ(g.SchedinePerSistemino(), (std::vector<std::int32_t>{schedine, schedine}));
    ASSERT_NE(g.Anteprima(), nullptr);
    EXPECT_EQ(g.Anteprima()->Preview.Pages(), 2 + 2 * schedine);
    EXPECT_EQ(g.TextSched[1]->text(), QStringLiteral(" %1").arg(2 * schedine));
    EXPECT_TRUE(aperte.empty());  // no preview when printing straight

    // Receipt pages: visible only with a receipt mode and sistemini.
    EXPECT_FALSE(g.Command1[11]->isVisibleTo(&g));
    Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->click();
    EXPECT_TRUE(g.Command1[11]->isVisibleTo(&g));
    EXPECT_FALSE(g.Command1[6]->isVisibleTo(&g));
    p.avvisi.risposte = {1};
    g.Command1[11]->click();
    EXPECT_EQ(p.avvisi.mostrati.back().righe[1], "Stampa delle solo cedoline..");
    EXPECT_EQ(g.TextSched[1]->text(), QStringLiteral(" 2"));

    // A reprint of slip 2 of the second sistemino.
    g.CombNomiS->setCurrentIndex(1);
    EXPECT_EQ(g.HScrollOrizz[6]->maximum(), schedine);
    g.HScrollOrizz[5]->setValue(2);
    g.HScrollOrizz[6]->setValue(2);
    p.avvisi.risposte = {1};
    g.Command1[7]->click();
    EXPECT_EQ(g.TextSched[1]->text(), QStringLiteral(" 1"));

    // Paper receipts: one receipt window printing straight per sistemino, then "Imposta
    // Cedolina" leaves the first sistemino's receipt open for its layout.
    Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->click();
    EXPECT_TRUE(g.Command1[6]->isVisibleTo(&g));
    p.avvisi.risposte = {1};
    g.Command1[11]->click();
    EXPECT_EQ(p.avvisi.mostrati.back().righe[1], "Stampa delle solo cedoline con disegno.");
    EXPECT_EQ(LeggiDatiCedolina(p.s)->titolo, "Garanzia 3 Punti su 6");
    EXPECT_EQ(LeggiDatiCedolina(p.s)->valori[1], colonne);
    p.avvisi.risposte = {1};
    g.Command1[6]->click();
    EXPECT_EQ(aperte, (std::vector<std::string>{"cedolina"}));

    // The calibration window opens from its button; "Azzera" drops the document.
    g.Command1[4]->click();
    EXPECT_EQ(aperte.back(), "taratura");
    g.Command1[10]->click();
    EXPECT_EQ(g.Anteprima(), nullptr);
    EXPECT_FALSE(g.Command1[11]->isVisibleTo(&g));
    EXPECT_EQ(g.HScrollOrizz[5]->maximum(), 0);
    g.Command1[5]->click();
  }
  // "Chiudi" kept the receipt mode.
  gestRidotti2 g(w);
  EXPECT_TRUE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->isChecked());
  EXPECT_EQ(g.ImpostazioniStampa().opzioni.OpzioneCedolina, 2);
  gui::ImpostaFilePdf(QString());
}

// A sistemino has no shares: its receipt shows none, whatever shares another window left in the
// current system.
TEST(gestRidotti2, LaCedolinaNonHaLeQuoteDiAltri) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  StampaSuPdf(p);
  p.s.stampa.QuoteSistema = 4;
  std::vector<bool> conQuote;
  QTimer chiudi;
  QObject::connect(&chiudi, &QTimer::timeout, [&conQuote] {
    if (auto* c = qobject_cast<gui::InposCedolina*>(QApplication::activeModalWidget())) {
      conQuote.push_back(!Controllo<QWidget>(*c, QStringLiteral("Frame4X"))->isHidden());
      static_cast<QDialog*>(c)->reject();
    }
  });
  chiudi.start(10);
  gestRidotti2 g(w);
  const int r = UnR6N10Richiesto(g);
  ASSERT_GE(r, 0);
  p.avvisi.risposte = {1};
  g.Command1[3]->click();
  Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->click();
  p.avvisi.risposte = {1};
  g.Command1[6]->click();
  EXPECT_EQ(conQuote, std::vector<bool>{false});
  EXPECT_EQ(p.s.stampa.QuoteSistema, 4);
  gui::ImpostaFilePdf(QString());
}

// "Pronostico Cas. Statistico": random numbers and the frequency bands on the window's board,
// the fixed numbers never touched.
TEST(gestRidotti2, PronosticoCasualeEStatistico) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  gestRidotti2 g(w);
  g.show();
  EXPECT_FALSE(g.Frame0->isVisible());
  g.Command1[0]->click();
  EXPECT_TRUE(g.Frame0->isVisible());
  EXPECT_TRUE(g.Frame2->isVisible());
  g.ImpostaNumeroQuadrante(7, gui::SceltaNumero::Fissa);
  g.ImpostaNumeroQuadrante(80, gui::SceltaNumero::Fissa);
  g.ImpostaNumeroQuadrante(30, gui::SceltaNumero::Gioca);
  // The board's keys and clicks reach the forecast, ten numbers a row.
  g.MSFlexGrid3->setCurrentCell(2, 9);
  QTest::keyClick(g.MSFlexGrid3, Qt::Key_C);
  EXPECT_EQ(g.NumeriFinestra()[30], 0);
  EXPECT_EQ(g.MSFlexGrid3->currentRow(), 3);
  g.MSFlexGrid3->setCurrentCell(2, 9);
  QTest::keyClick(g.MSFlexGrid3, Qt::Key_Plus);
  EXPECT_EQ(g.NumeriFinestra()[30], 1);
  const QPoint sette = g.MSFlexGrid3->visualItemRect(g.MSFlexGrid3->item(0, 6)).center();
  QTest::mouseClick(g.MSFlexGrid3->viewport(), Qt::RightButton, Qt::NoModifier, sette);
  EXPECT_EQ(g.NumeriFinestra()[7], 0);
  QTest::mouseClick(g.MSFlexGrid3->viewport(), Qt::RightButton, Qt::NoModifier, sette);
  EXPECT_EQ(g.NumeriFinestra()[7], 2);
  auto conta = [&](std::uint8_t stato) {
    return std::count(g.NumeriFinestra().begin() + 1, g.NumeriFinestra().end(), stato);
  };
  auto* casella = Controllo<QLineEdit>(g, QStringLiteral("texNumComp"));
  QTest::keyClicks(casella, QStringLiteral("95"));
  EXPECT_EQ(casella->text(), QStringLiteral("90"));
  casella->clear();
  QTest::keyClicks(casella, QStringLiteral("1x0"));
  EXPECT_EQ(casella->text(), QStringLiteral("10"));
  Controllo<QPushButton>(g, QStringLiteral("commComputer0"))->click();
  EXPECT_EQ(conta(1), 10);
  EXPECT_EQ(conta(2), 2);
  Controllo<QPushButton>(g, QStringLiteral("commComputer1"))->click();
  EXPECT_EQ(conta(1), 11);
  Controllo<QPushButton>(g, QStringLiteral("commComputer2"))->click();
  Controllo<QPushButton>(g, QStringLiteral("commComputer2"))->click();
  EXPECT_EQ(conta(1), 9);
  EXPECT_EQ(g.NumeriFinestra()[7], 2);
  EXPECT_EQ(g.Labpron->text(), QStringLiteral("11"));

  // Ten draws of 1..6: the two most frequent are 1 and 2; the least frequent free ones, below
  // the ten draws, are 8 and 9 (7 is fixed).
  std::string archivio;
  for (int k = 0; k < 10; ++k) archivio += "01-02-03-04-05-060701-01-2020\r\n";
  p.Scrivi("garv/archivio2.cna", archivio);
  p.s.ConcorsiInGioco = 10;
  Controllo<QSlider>(g, QStringLiteral("Slider11"))->setValue(2);
  Controllo<QSlider>(g, QStringLiteral("Slider13"))->setValue(2);
  Controllo<QPushButton>(g, QStringLiteral("CommPron"))->click();
  std::vector<int> giocati;
  for (int n = 1; n <= 90; ++n)
    if (g.NumeriFinestra()[static_cast<size_t>(n)] == 1) giocati.push_back(n);
  EXPECT_EQ(giocati, (std::vector<int>{1, 2, 8, 9}));
  EXPECT_EQ(conta(2), 2);
  // Too many numbers for the board: "Inserisci" is off.
  Controllo<QSlider>(g, QStringLiteral("Slider12"))->setValue(90);
  EXPECT_FALSE(Controllo<QPushButton>(g, QStringLiteral("CommPron"))->isEnabled());
  g.Command1[1]->click();
  EXPECT_FALSE(g.Frame0->isVisible());
}

// "Gioca SuperStar": the extra numbers go on the slips, into the prices of the list, the slips
// and the receipts, and the forecast window shows the choice; the window gives the game back as
// it found it.
TEST(gestRidotti2, GiocaSuperStar) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  StampaSuPdf(p);
  for (int n : {7, 8, 9}) p.s.stampa.SceltaNumeriExtra[static_cast<size_t>(n)] = 1;
  p.s.esecuzione.NumeriExtra = 1;
  Pronostico f(p.s);
  auto* casellaPronostico = Controllo<QCheckBox>(f, QStringLiteral("CheckItaEst"));
  std::vector<std::string> aperte;
  QTimer chiudi;
  // The user asks for two extra numbers a slip.
  ChiudiModali(chiudi, aperte, [&] { p.s.esecuzione.NumeriExtra = 2; });
  {
    gestRidotti2 g(w);
    g.show();
    auto* gioca = Controllo<QCheckBox>(g, QStringLiteral("CheckItaEst"));
    auto* superStar = Controllo<QPushButton>(g, QStringLiteral("ComSuperStar"));
    EXPECT_TRUE(gioca->isVisible());
    EXPECT_FALSE(gioca->isChecked());
    EXPECT_FALSE(superStar->isVisible());
    g.CalcSviluppo_Click(13);
    const int r = Riga(g, QStringLiteral("R6N10F0G36"));
    ASSERT_GE(r, 0);
    g.CambiaRichiesta(r, 1);
    const int colonne = g.MSFGestioneS->item(r, 6)->text().toInt();
    ASSERT_GT(colonne, 0);
    ASSERT_LE(colonne, 5);  // one slip
    EXPECT_EQ(g.MSFGestioneS->item(r, 5)->text(), Prezzo(2 * colonne));

    // Ticked: the game is played, its button shows, the forecast window follows, and each column
    // costs half a unit more.
    gioca->click();
    EXPECT_EQ(p.s.esecuzione.GiocoExtra, 2);
    EXPECT_TRUE(superStar->isVisible());
    EXPECT_TRUE(casellaPronostico->isChecked());
    EXPECT_EQ(g.MSFGestioneS->item(r, 5)->text(), Prezzo(3 * colonne));

    // The slips carry the extra numbers and their price; so does the paper receipt.
    g.Command1[2]->click();
    EXPECT_EQ(aperte, (std::vector<std::string>{"anteprima"}));
    const std::vector<std::string> testi = TestiPagina(g, 2);
    const std::string slip = "rex1 =1= €";
    EXPECT_NE(std::find(testi.begin(), testi.end(), slip + Prezzo(3 * colonne).toStdString()),
              testi.end());
    Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->click();
    p.avvisi.risposte = {1};
    g.Command1[11]->click();
    EXPECT_EQ(LeggiDatiCedolina(p.s)->costo, Prezzo(3 * colonne).toStdString());

    // A new extra count: the recorded slips no longer match and are dropped; the prices follow.
    superStar->click();
    EXPECT_EQ(aperte.back(), "superstar");
    EXPECT_EQ(g.Anteprima(), nullptr);
    EXPECT_FALSE(g.Command1[11]->isVisibleTo(&g));
    EXPECT_EQ(g.MSFGestioneS->item(r, 5)->text(), Prezzo(4 * colonne));
    // The next print records them again, with the new price.
    p.avvisi.risposte = {1};
    g.Command1[3]->click();
    EXPECT_NE(g.Anteprima(), nullptr);
    const std::vector<std::string> nuovi = TestiPagina(g, 2);
    EXPECT_NE(std::find(nuovi.begin(), nuovi.end(), slip + Prezzo(4 * colonne).toStdString()),
              nuovi.end());

    // Cleared: no game, no button, the plain price.
    gioca->click();
    EXPECT_EQ(p.s.esecuzione.GiocoExtra, 1);
    EXPECT_FALSE(superStar->isVisible());
    EXPECT_FALSE(casellaPronostico->isChecked());
    EXPECT_EQ(g.MSFGestioneS->item(r, 5)->text(), Prezzo(2 * colonne));
    gioca->click();
    g.Command1[14]->click();
  }
  // Closing gives back the game as it was at opening.
  EXPECT_EQ(p.s.esecuzione.GiocoExtra, 1);
  EXPECT_FALSE(casellaPronostico->isChecked());
  // Opened while the game is played, the window shows it ticked.
  p.s.esecuzione.GiocoExtra = 2;
  {
    gestRidotti2 g(w);
    g.show();
    EXPECT_TRUE(Controllo<QCheckBox>(g, QStringLiteral("CheckItaEst"))->isChecked());
    EXPECT_TRUE(Controllo<QPushButton>(g, QStringLiteral("ComSuperStar"))->isVisible());
  }
  gui::ImpostaFilePdf(QString());
}

// "5 Colonne" writes the print settings at once; the printer's own calibration has no
// five-column slip, no subscription and no extra numbers, but keeps the receipt modes.
TEST(gestRidotti2, CinqueColonneETaraturaPropria) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  auto modoScritto = [&] {
    std::istringstream in(p.Leggi("garv/variestampa.txt"));
    std::int64_t progressivo = -1, modo = -1;
    in >> progressivo >> modo;
    return modo;
  };
  {
    gestRidotti2 g(w);
    g.show();
    EXPECT_TRUE(Controllo<QWidget>(g, QStringLiteral("FrameS1"))->isVisible());
    Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->click();
    Controllo<QCheckBox>(g, QStringLiteral("OpVert"))->click();
    EXPECT_EQ(modoScritto(), 1);
    // The reload keeps the window's receipt mode.
    EXPECT_EQ(g.ImpostazioniStampa().opzioni.OpzioneCedolina, 1);
    EXPECT_TRUE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->isChecked());
    Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->click();
    g.Command1[14]->click();  // "Annulla" writes nothing
  }
  EXPECT_EQ(modoScritto(), 1);

  p.s.opzioni.TaraturaStampante = 1;
  gestRidotti2 g(w);
  g.show();
  for (const char* nome : {"FrameS1", "FrameAbbonamento", "FrameSuperStar"})
    EXPECT_FALSE(Controllo<QWidget>(g, QString::fromLatin1(nome))->isVisible()) << nome;
  EXPECT_TRUE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->isVisible());
  EXPECT_TRUE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->isChecked());
}

}  // namespace
}  // namespace zef::test
