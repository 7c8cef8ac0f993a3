// "Generazione Schedine e Sistemi da Banco:": reached from its menu entry, it generates from its
// own forecast, prints to PDF, registers only what printed, and scores the draw's register.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "core/TestStato.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/state/CostoSistema.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/printing/tabulation/StampaTab.h"
#include "gui/retailer/bank/StampaSingola.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

using gui::StampaSingola;

int PaginePdf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString testo = QString::fromLatin1(f.readAll());
  return static_cast<int>(
      testo.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

struct Banco {
  StatoDiProva p;
  QString pdf;
  Banco() {
    p.s.opzioni.NumeroConcorso = 12;
    p.s.opzioni.CostoColonna = 10000;
    p.s.stampa.StampanteSchedine = "PDF";
    pdf = QString::fromStdString((p.cartella.Percorso() / "banco.pdf").string());
    gui::ImpostaFilePdf(pdf);
    gui::ScegliStampante("PDF");
  }
  ~Banco() { gui::ImpostaFilePdf(QString()); }
  int BlocchiRegistro() {
    auto f = LeggiFileBlocchi(p.s, FileConcorso(12));
    return f ? static_cast<int>(f->blocchi.size()) : 0;
  }
};

void Pronostico(StampaSingola& w, int da, int a) {
  for (int n = da; n <= a; ++n) w.AggiornaCellaPronostico(n, AzioneQuadrante::Gioca);
}

}  // namespace

TEST(StampaSingola, FromTheMenuAndKeptForecast) {
  Banco b;
  KVZZefiranto w(b.p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceSchedineDaBanco"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  EXPECT_TRUE(voce->isVisible());
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<StampaSingola*>(QApplication::activeModalWidget())) {
      aperta = true;
      EXPECT_TRUE(Controllo<QWidget>(*g, QStringLiteral("Frame3"))->isVisible());
      EXPECT_FALSE(Controllo<QPushButton>(*g, QStringLiteral("ComRitorna"))->isEnabled());
      CalcolaCostoSistema(b.p.s, 2);  // the lowest slip cost
      EXPECT_EQ(Controllo<QLabel>(*g, QStringLiteral("TexCostoFisso"))->text().toStdString(),
                b.p.s.esecuzione.CostoSistema);
      g->AggiornaCellaPronostico(3, AzioneQuadrante::Sinistro);
      g->AggiornaCellaPronostico(17, AzioneQuadrante::Gioca);
      g->AggiornaCellaPronostico(22, AzioneQuadrante::Destro);
      g->close();
    }
  });
  w.Comandi().Esegui(comando::SchedineDaBanco);
  EXPECT_TRUE(aperta);
  // The next opening shows the same forecast.
  StampaSingola g(b.p.s);
  EXPECT_EQ(g.Pronostico()[3], 1);
  EXPECT_EQ(g.Pronostico()[22], 2);
  EXPECT_EQ(Controllo<QGroupBox>(g, QStringLiteral("FramPR"))->title(),
            QStringLiteral("Pronostico:     In gioco = 3     Fisse = 1"));
  EXPECT_EQ(ColoreCella(Controllo<QTableWidget>(g, QStringLiteral("MSFlexGrid3")), 2, 1),
            QColor(255, 255, 0));
  // The board: 9 rows of ten numbers, one cell selected at a time, whole without scroll bars.
  auto* tabellone = Controllo<QTableWidget>(g, QStringLiteral("MSFlexGrid3"));
  EXPECT_EQ(tabellone->item(0, 0)->text(), QStringLiteral(" 1"));
  EXPECT_EQ(tabellone->item(8, 9)->text(), QStringLiteral(" 90"));
  EXPECT_EQ(tabellone->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(tabellone->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(tabellone->size(), QSize(10 * 28 + 4, 9 * 20 + 4));
}

TEST(StampaSingola, SingleSlipsAreListedAndPrinted) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  // Too few numbers: the notice, back on the generation page.
  g.StampaGenera_Click();
  ASSERT_FALSE(b.p.avvisi.mostrati.empty());
  EXPECT_EQ(b.p.avvisi.mostrati.back().titolo, "Numeri Insufficienti:");
  EXPECT_TRUE(g.Frame3->isVisible());
  Pronostico(g, 1, 10);
  Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(3);
  g.OpCedola_Click(1);
  g.StampaGenera_Click();
  EXPECT_TRUE(g.Frame5->isVisible());
  auto* lista = Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"));
  ASSERT_EQ(lista->rowCount(), 3);
  EXPECT_EQ(TestoCella(lista, 0, 0), QStringLiteral("C2"));
  EXPECT_EQ(TestoCella(lista, 0, 3), QStringLiteral("2"));
  ASSERT_NE(g.Anteprima(), nullptr);
  EXPECT_EQ(g.Anteprima()->Preview.Pages(), 3);
  // Single slips print without a receipt.
  EXPECT_TRUE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola0"))->isChecked());
  EXPECT_FALSE(Controllo<QRadioButton>(g, QStringLiteral("OpCedola1"))->isEnabled());

  lista->setCurrentCell(1, 0);
  b.p.avvisi.risposte = {1, 1, 1};
  g.StampaSinglSistemi_Click();
  EXPECT_EQ(PaginePdf(b.pdf), 1);
  EXPECT_EQ(b.BlocchiRegistro(), 1);

  // A print that fails registers nothing.
  gui::ImpostaFilePdf(QStringLiteral("/proc/zef-non-scrivibile/banco.pdf"));
  b.p.avvisi.risposte = {1, 1, 1};
  g.StampaSinglSistemi_Click();
  EXPECT_EQ(b.BlocchiRegistro(), 1);
  gui::ImpostaFilePdf(b.pdf);
  // All systems: each printed and registered.
  b.p.avvisi.risposte = {1, 1, 1};
  g.StampaSistemi_Click();
  EXPECT_EQ(b.BlocchiRegistro(), 4);
}

// The list page needs more room than the generation page: on a 1280 x 1024 and a 1024 x 768
// screen the window stays inside the screen, with its buttons on it.
// A close waiting in the queue while "Genera" draws its page only turns the window back to its
// first page, but it lets the preview go: the run goes on with one of its own.
TEST(StampaSingola, ChiusaMentreGeneraNonSiRompe) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  Pronostico(g, 1, 10);
  Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(3);
  QTimer::singleShot(0, &g, [&g] { g.close(); });
  g.StampaGenera_Click();
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"))->rowCount(), 3);
}

TEST(StampaSingola, ListPageStaysOnTheScreen) {
  for (const QRect area : AreeSchermiDiProva()) {
    Banco b;
    StampaSingola g(b.p.s);
    g.move(area.topLeft() + QPoint(40, 60));
    g.show();
    Pronostico(g, 1, 10);
    Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(3);
    g.StampaGenera_Click();
    ASSERT_TRUE(g.Frame5->isVisible());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(g.frameGeometry()))
        << area.height() << ": " << g.frameGeometry().bottom();
    g.PulsanteChiudiStampa_Click();  // "<- Return ->": back to the generation page
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(g.frameGeometry())) << area.height();
    for (const char* nome : {"StampaGenera", "CommSpoEsci1"}) {
      auto* p = Controllo<QPushButton>(g, QString::fromLatin1(nome));
      ASSERT_TRUE(p->isVisible()) << nome;
      const QRect r(p->mapToGlobal(QPoint(0, 0)), p->size());
      EXPECT_TRUE(area.contains(r)) << nome << " " << area.height();
    }
  }
}

TEST(StampaSingola, ReducedSystemsWithTheirReceiptPage) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  Pronostico(g, 40, 60);
  Controllo<QTabBar>(g, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
  EXPECT_TRUE(Controllo<QWidget>(g, QStringLiteral("FrameSRidInt"))->isVisibleTo(&g));
  Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(2);
  g.StampaGenera_Click();
  auto* lista = Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"));
  ASSERT_EQ(lista->rowCount(), 2);
  EXPECT_EQ(TestoCella(lista, 0, 3), QStringLiteral("7"));  // R6N09F0G56: 7 columns
  EXPECT_EQ(TestoCella(lista, 0, 2), QStringLiteral("2"));
  EXPECT_EQ(g.Anteprima()->Preview.Pages(), 6);
  EXPECT_TRUE(Controllo<QPushButton>(g, QStringLiteral("ComTabulato"))->isEnabled());
  // The listing is handed the selected system under its own name; the current name stays.
  b.p.s.esecuzione.NomeSistema = "mio";
  lista->setCurrentCell(0, 0);
  std::optional<SistemaDaStampare> elencato;
  std::string nomeCorrente;
  b.p.s.colonne.CapacitaColonne = 1000;
  // The listing previews itself at once: what it was handed is read, and its windows closed.
  QTimer attesa;
  QObject::connect(&attesa, &QTimer::timeout, [&] {
    if (auto* t = g.findChild<gui::StampaTab*>(); t && !elencato) {
      elencato = t->Tab().sistema;
      nomeCorrente = b.p.s.esecuzione.NomeSistema;
    }
    if (QWidget* m = QApplication::activeModalWidget(); m && elencato) m->close();
  });
  attesa.start(5);
  Controllo<QPushButton>(g, QStringLiteral("ComTabulato"))->click();
  attesa.stop();
  ASSERT_TRUE(elencato.has_value());
  EXPECT_EQ(QString::fromStdString(elencato->nome), TestoCella(lista, 0, 0));
  EXPECT_EQ(nomeCorrente, "mio");
  EXPECT_EQ(b.p.s.esecuzione.NomeSistema, "mio");
  // The selected system's numbers on the second board.
  auto* casuale = Controllo<QTableWidget>(g, QStringLiteral("MsCasuale"));
  int numeri = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 10; ++c) numeri += TestoCella(casuale, r, c) != QStringLiteral("--");
  EXPECT_EQ(numeri, 9);
  // The whole second system with the receipt: its summary page and its 2 slips.
  g.OpCedola_Click(1);
  lista->setCurrentCell(1, 0);
  b.p.avvisi.risposte = {1, 1, 1};
  g.StampaSinglSistemi_Click();
  EXPECT_EQ(PaginePdf(b.pdf), 3);
  EXPECT_EQ(b.BlocchiRegistro(), 1);
}

TEST(StampaSingola, SpoglioOfTheRegister) {
  Banco b;
  b.p.Scrivi(
      "giocate/c12.cna",
      "***\r\n 0 \r\nSingole Schedine\r\n2,00\r\n28-12-2026\r\n02:41:07\r\n 0  0  0  0  0  5  1  0 "
      " 0 \r\n"
      " 1  2  3  4  5  6  0 \r\n 1  2  3  4  5  7  0 \r\n"
      "***\r\n 0 \r\nRidotto Garanzia 4\r\n1.050,00\r\nd\r\no\r\n 9  2  0  4  0  6  1  0  0 \r\n"
      "1  2  3  10 11 12 \r\n4  5  6  7  8  9  \r\n");
  StampaSingola g(b.p.s);
  test::SulloSchermoDiProva(g, QSize(1280, 1024));  // the register's whole width
  g.show();
  g.CommSpoEsci_Click(0);
  EXPECT_TRUE(g.FramSpoglio->isVisible());
  EXPECT_EQ(g.FramSpoglio->title(), QStringLiteral("Spoglio:    Concorso N°12"));
  auto* risultato = Controllo<QTableWidget>(g, QStringLiteral("MSFlRisultato"));
  EXPECT_EQ(TestoCella(risultato, 1, 1), QStringLiteral("1"));
  EXPECT_EQ(TestoCella(risultato, 4, 2), QStringLiteral("1052,00"));
  for (int n : {1, 2, 3, 4, 5, 9}) g.SegnaEstratto(n, AzioneEstratto::Segna);
  g.SegnaEstratto(6, AzioneEstratto::Bonus);
  g.SpoglioVai_Click();
  auto* righe = Controllo<QTableWidget>(g, QStringLiteral("MSFlexSpogRidotto"));
  EXPECT_EQ(TestoCella(righe, 0, 0), QStringLiteral("Singole Schedine"));
  EXPECT_EQ(TestoCella(righe, 0, 6), QStringLiteral("2"));  // two columns of 5 points
  EXPECT_EQ(TestoCella(righe, 0, 5), QStringLiteral("1"));  // one of them with the bonus
  EXPECT_EQ(TestoCella(righe, 1, 0), QStringLiteral("Ridotto"));
  EXPECT_EQ(TestoCella(righe, 1, 11), QStringLiteral("N6"));
  EXPECT_EQ(TestoCella(risultato, 4, 5), QStringLiteral("2"));
  // Every entry whole in its column, the time and the name too.
  EXPECT_EQ(TestoCella(righe, 0, 10), QStringLiteral("02:41:07"));
  const QFontMetrics fm(righe->font());
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 12; ++c)
      EXPECT_LE(fm.horizontalAdvance(TestoCella(righe, r, c)) + 6, righe->columnWidth(c))
          << r << "," << c;
  // And every column in sight, "Nome" too, with no sideways scrolling.
  QApplication::processEvents();
  EXPECT_EQ(righe->horizontalScrollBar()->maximum(), 0);
  // Deleting the first system, answered Sì.
  righe->setCurrentCell(0, 0);
  b.p.avvisi.risposte = {1};
  g.CommSpoEsci_Click(6);
  EXPECT_EQ(TestoCella(righe, 0, 0), QStringLiteral("Ridotto"));
  EXPECT_EQ(b.BlocchiRegistro(), 1);
  g.CommSpoEsci_Click(2);
  EXPECT_TRUE(g.Frame3->isVisible());
}

// The spoglio's grid: drawn red, bonus yellow, in the forecast grey, every other number black,
// its figure still readable.
TEST(StampaSingola, ColoriDeiNumeriEstratti) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  g.AggiornaCellaPronostico(3, AzioneQuadrante::Gioca);
  g.AggiornaCellaPronostico(4, AzioneQuadrante::Destro);
  g.CommSpoEsci_Click(0);
  g.SegnaEstratto(5, AzioneEstratto::Segna);
  g.SegnaEstratto(6, AzioneEstratto::Bonus);
  QApplication::processEvents();
  auto* griglia = Controllo<QTableWidget>(g, QStringLiteral("MSFSpoglio"));
  struct Caso {
    int numero;
    QColor colore;
  };
  for (const Caso& k :
       {Caso{5, QColor(255, 0, 0)}, Caso{6, QColor(255, 255, 0)}, Caso{3, QColor(159, 159, 159)},
        Caso{4, QColor(159, 159, 159)}, Caso{10, QColor(0, 0, 0)}, Caso{90, QColor(0, 0, 0)}}) {
    EXPECT_EQ(ColoreCella(griglia, (k.numero - 1) / 10, (k.numero - 1) % 10), k.colore) << k.numero;
    const QTableWidgetItem* it = griglia->item((k.numero - 1) / 10, (k.numero - 1) % 10);
    EXPECT_NE(it->foreground().color(), k.colore) << k.numero;
  }
}

// Esc on the generation page is "Chiudi": it asks first, and "Annulla" keeps the window open.
TEST(StampaSingola, EscChiedePrimaDiChiudere) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  QApplication::setActiveWindow(&g);
  ASSERT_TRUE(g.Frame3->isVisible());
  auto esc = [&g] {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && g.isAncestorOf(f) ? f : &g, Qt::Key_Escape);
  };
  b.p.avvisi.risposte = {2};
  esc();
  ASSERT_FALSE(b.p.avvisi.mostrati.empty());
  EXPECT_EQ(b.p.avvisi.mostrati.back().titolo, "Chiudere..?:");
  EXPECT_EQ(b.p.avvisi.mostrati.back().righe[2].value_or(""), "Schedine da Banco..?");
  EXPECT_TRUE(g.isVisible());
  b.p.avvisi.risposte = {1};
  esc();
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(g.result(), QDialog::Rejected);
}

// "Cedolina Carta" with one printer for slips and receipts: the paper receipt comes out of the
// receipt window, then the slips after the question that puts them back; a system is registered
// only when all of it printed.
TEST(StampaSingola, PaperReceiptWithOnePrinter) {
  Banco b;
  b.p.s.stampa.StampanteCedolina = b.p.s.stampa.StampanteCedolina2 = "PDF";
  StampaSingola g(b.p.s);
  g.show();
  Pronostico(g, 40, 60);
  Controllo<QTabBar>(g, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
  Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(2);
  g.StampaGenera_Click();
  auto* lista = Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"));
  ASSERT_EQ(lista->rowCount(), 2);
  auto* imposta = Controllo<QPushButton>(g, QStringLiteral("ImpostaDisegno"));
  EXPECT_FALSE(imposta->isVisibleTo(&g));
  Controllo<QRadioButton>(g, QStringLiteral("OpCedola2"))->click();
  EXPECT_TRUE(imposta->isVisibleTo(&g));
  auto titoli = [&] {
    std::vector<std::string> t;
    for (const Avviso& a : b.p.avvisi.mostrati) t.push_back(a.righe[0].value_or(""));
    b.p.avvisi.mostrati.clear();
    return t;
  };
  const std::string carta = "Inserire foglio carta 5 Cn. più lungo di una schedina.",
                    schedine = "Accettarsi che le schedine siano inserite";

  // The receipt button registers the system and opens the receipt window for its layout.
  bool aperta = false;
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<gui::InposCedolina*>(QApplication::activeModalWidget())) {
      t.stop();
      aperta = !w->Diretta();
      Controllo<QPushButton>(*w, QStringLiteral("ComChiudi1"))->click();
    }
  });
  t.start(10);
  imposta->click();
  t.stop();
  EXPECT_TRUE(aperta);
  EXPECT_EQ(b.BlocchiRegistro(), 1);

  // Whole second system: receipt, slips back in answered Annulla: nothing more registered, the
  // receipt printed (one page), no slip.
  lista->setCurrentCell(1, 0);
  b.p.avvisi.risposte = {1, 1, 0};
  g.StampaSinglSistemi_Click();
  EXPECT_EQ(titoli(), (std::vector<std::string>{carta, schedine, schedine}));
  EXPECT_EQ(PaginePdf(b.pdf), 1);
  EXPECT_EQ(b.BlocchiRegistro(), 1);
  // A receipt that does not print: no slip, nothing registered.
  gui::ImpostaFilePdf(QStringLiteral("/proc/zef-non-scrivibile/banco.pdf"));
  b.p.avvisi.risposte = {1, 1, 1};
  g.StampaSinglSistemi_Click();
  EXPECT_EQ(b.BlocchiRegistro(), 1);
  gui::ImpostaFilePdf(b.pdf);
  titoli();

  // All systems: row 1 is asked only for its slips, row 2 first for the receipt paper too.
  b.p.avvisi.risposte = {1, 1, 1, 1, 1};
  g.StampaSistemi_Click();
  EXPECT_EQ(titoli(), (std::vector<std::string>{carta, schedine, schedine, carta, schedine}));
  EXPECT_EQ(b.BlocchiRegistro(), 3);
  // One numbered file a job: receipt and slips of row 1, then of row 2 (its two slips).
  const auto banco = [&](const char* f) {
    return PaginePdf(QString::fromStdString((b.p.cartella.Percorso() / f).string()));
  };
  EXPECT_EQ(banco("banco-001.pdf"), 1);
  EXPECT_EQ(banco("banco-004.pdf"), 2);
  // Annulla to the receipt paper of row 2 stops the run after row 1.
  b.p.avvisi.risposte = {1, 1, 1, 0};
  g.StampaSistemi_Click();
  EXPECT_EQ(titoli(), (std::vector<std::string>{carta, schedine, schedine, carta}));
  EXPECT_EQ(b.BlocchiRegistro(), 4);
}

// "Stampa di tutti i Sistemi" to the PDF printer asks for a file name once for the whole batch,
// writes a numbered file per job beside it and says where they went.
TEST(StampaSingola, TuttiISistemiSuPdfUnaSolaDomanda) {
  Banco b;
  gui::ImpostaFilePdf(QString());
  StampaSingola g(b.p.s);
  g.show();
  Pronostico(g, 40, 60);
  Controllo<QTabBar>(g, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
  Controllo<QScrollBar>(g, QStringLiteral("HScrNumSched"))->setValue(3);
  g.StampaGenera_Click();
  ASSERT_EQ(Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"))->rowCount(), 3);
  const QString scelto = QString::fromStdString((b.p.cartella.Percorso() / "sistemi.pdf").string());
  int domande = 0;
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      ++domande;
      d->selectFile(scelto);
      QMetaObject::invokeMethod(d, "accept");
    }
  });
  t.start(10);
  b.p.avvisi.risposte = {1, 1, 1, 1};
  g.StampaSistemi_Click();
  t.stop();
  EXPECT_EQ(domande, 1);
  EXPECT_EQ(b.BlocchiRegistro(), 3);
  for (const char* f : {"sistemi-001.pdf", "sistemi-002.pdf", "sistemi-003.pdf"})
    EXPECT_GT(PaginePdf(QString::fromStdString((b.p.cartella.Percorso() / f).string())), 0) << f;
  EXPECT_FALSE(QFile::exists(scelto));
  ASSERT_FALSE(b.p.avvisi.messaggi.empty());
  const std::string& detto = b.p.avvisi.messaggi.back();
  EXPECT_NE(detto.find("3 file salvati"), std::string::npos) << detto;
  EXPECT_NE(detto.find(b.p.cartella.Percorso().string()), std::string::npos) << detto;
  // The series ends with the batch: a later single print asks again.
  EXPECT_TRUE(gui::ProssimoFilePdf().isEmpty());
}

// The grids of the pages not shown give the accessibility layer no cell to aim at (they would
// sit over the kind tabs); the page shown gives its cells.
TEST(StampaSingola, GriglieDellePagineNascosteSenzaCelle) {
  Banco b;
  StampaSingola g(b.p.s);
  g.show();
  QApplication::processEvents();
  EXPECT_GT(CelleAccessibili(g.Frame3), 0);
  EXPECT_EQ(CelleAccessibili(g.Frame5), 0);
  EXPECT_EQ(CelleAccessibili(g.FramSpoglio), 0);
  g.CommSpoEsci_Click(0);
  QApplication::processEvents();
  EXPECT_EQ(CelleAccessibili(g.Frame3), 0);
  EXPECT_GT(CelleAccessibili(g.FramSpoglio), 0);
  auto* righe = Controllo<QTableWidget>(g, QStringLiteral("MSFlexSpogRidotto"));
  EXPECT_GT(righe->width(), 100);
  g.CommSpoEsci_Click(2);
  QApplication::processEvents();
  EXPECT_GT(CelleAccessibili(g.Frame3), 0);
  EXPECT_EQ(CelleAccessibili(g.FramSpoglio), 0);
}

}  // namespace zef::test
