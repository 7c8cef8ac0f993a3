/*
 * Drives the print preview window, the page selection window and the recorder beneath them,
 * checking widgets, notices and the page count of a PDF written in a temporary folder. Relazione
 * records a three-page report; several tests hang their checks on MostraAnteprima, which EndDoc
 * calls when recording is over, so they run while the recorded pages still exist. Notices and
 * yes/no answers pass through the avvisi of the test state, so none of them waits for a click. The
 * PDF path and the printer settings outlast a single test, so the path is emptied and changed
 * settings are put back at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "core/TestStato.h"
#include "gui/SchermiDiProva.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/F_Anteprima.h"
#include "gui/printing/preview/F_SelPagine.h"
#include "gui/printing/preview/PerAnteprima.h"
#include "gui/printing/preview/StampanteComandi.h"

namespace zef::gui {

namespace {

// A recorder on the "PDF" printer with a report of three pages, each with its number in big
// letters near the top-left corner.
struct Relazione {
  // Declared ahead of the recorder, which is built on p.s: members are destroyed in reverse order,
  // so the state outlives it.
  test::StatoDiProva p;
  QString pdf;
  std::unique_ptr<StampanteComandi> stampante;
  Relazione() {
    pdf = QString::fromStdString((p.cartella.Percorso() / "relazione.pdf").string());
    ImpostaFilePdf(pdf);
    ScegliStampante("PDF");
    stampante = std::make_unique<StampanteComandi>(p.s, nullptr);
    ZadaRodez& z = stampante->cEasy();
    // Switches from printing to recording; without this call the drawing goes straight to the
    // printer, as in StampaDiretta.
    z.Anteprima(true);
    z.FontName("Arial");
    z.FontSize(48);
    for (int k = 1; k <= 3; ++k) {
      if (k > 1) z.NewPage();
      // The order of these two calls matters to the tests: on each page the text becomes Param[0]
      // and the frame Param[1], and both are reached by index further down.
      z.PrintLeft(30, 30, "Pagina " + std::to_string(k), 0, 0);
      z.PrintShape(20, 20, 170, 250, 10);
    }
  }
  // The destructor body runs before the members go, so the path is dropped while its folder still
  // exists and the next test does not inherit it.
  ~Relazione() { ImpostaFilePdf(QString()); }
};

// True when the sheet shows something dark. Only every second pixel of every second row is looked
// at, enough for 48-point letters but not for a single thin line; an empty pixmap has no rows and
// gives false.
bool Inchiostro(const QLabel* foglio) {
  const QImage img = foglio->pixmap().toImage();
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2)
      if (img.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

// setText replaces the whole content and bypasses any validator, so out-of-range values can be put
// in; Return then goes through as a real key press.
void Invio(QLineEdit* t, const QString& testo) {
  t->setText(testo);
  QTest::keyClick(t, Qt::Key_Return);
}

}  // namespace

TEST(F_Anteprima, SfogliaZoomEliminaEStampa) {
  Relazione r;
  // Set inside the callback and checked after EndDoc: if the callback never ran, none of its
  // checks would either, and the test would pass for nothing.
  bool vista = false;
  r.stampante->cEasy().MostraAnteprima = [&](ZadaRodez& z) {
    vista = true;
    F_Anteprima w(*r.stampante);
    w.Init();
    w.ShowFirstPage();
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Anteprima di stampa"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(w.TxtPag->text(), QStringLiteral("1"));
    EXPECT_EQ(w.CmbZoom->count(), 49);
    EXPECT_EQ(w.CmbZoom->currentText(), QStringLiteral("100 %"));
    EXPECT_TRUE(Inchiostro(w.PicPrinter));
    if (qEnvironmentVariableIsSet("ZEF_SCREENSHOT"))
      w.grab().save(qEnvironmentVariable("ZEF_SCREENSHOT"));

    w.Toolbar1_ButtonClick(QStringLiteral("Avanti"));
    EXPECT_EQ(w.nPagina, 2);
    w.Toolbar1_ButtonClick(QStringLiteral("Ultima"));
    w.Toolbar1_ButtonClick(QStringLiteral("Avanti"));  // nothing past the last page
    EXPECT_EQ(w.TxtPag->text(), QStringLiteral("3"));
    w.Toolbar1_ButtonClick(QStringLiteral("Prima"));
    EXPECT_EQ(w.nPagina, 1);

    // Typed page numbers: only digits go in; a number outside the document is refused.
    w.TxtPag->clear();
    // Typed key by key, not with setText, so that the field gets its chance to reject the "a".
    QTest::keyClicks(w.TxtPag, QStringLiteral("a2"));
    EXPECT_EQ(w.TxtPag->text(), QStringLiteral("2"));
    QTest::keyClick(w.TxtPag, Qt::Key_Return);
    EXPECT_EQ(w.nPagina, 2);
    Invio(w.TxtPag, QStringLiteral("9"));
    EXPECT_EQ(w.nPagina, 2);
    // A failed ASSERT returns from this lambda only; EndDoc and the checks after it still run.
    ASSERT_EQ(r.p.avvisi.messaggi.size(), 1u);
    EXPECT_EQ(r.p.avvisi.messaggi[0], "Zefiranto\nNumero di pagina non valido");

    // Width at 100 %, the measure for the 50 % sheet, which must come out half as wide.
    const double largo = w.Foglio().width();
    w.CmbZoom->setCurrentIndex(w.CmbZoom->findText(QStringLiteral("50 %")));
    EXPECT_NEAR(w.Foglio().width(), largo / 2, 0.01);
    EXPECT_EQ(w.VScroll1->maximum(), 0);  // half a sheet fits the desk
    // Goes back from 50 % to 100 %, where the sheet is taller than the desk and the scroll bar has
    // a range again; fitting it must therefore end below 100.
    w.Toolbar1_ButtonClick(QStringLiteral("Zoom"));
    EXPECT_EQ(w.Zoom(), 100);
    EXPECT_GT(w.VScroll1->maximum(), 0);
    w.Toolbar1_ButtonClick(QStringLiteral("Adatta"));
    EXPECT_LT(w.Zoom(), 100);
    w.Pulsante(QStringLiteral("Griglia"))->trigger();
    EXPECT_TRUE(Inchiostro(w.PicPrinter));

    // The current page alone, as one job.
    w.Toolbar1_ButtonClick(QStringLiteral("PaginaCorrente"));
    EXPECT_EQ(test::PagineDelPdf(r.pdf), 1);

    // Deleting: "No" keeps the page, "Sì" removes it and shows the page that took its number.
    r.p.avvisi.risposteSiNo = {false, true};
    // The two answers are used in order: the first leaves three pages, the second removes page 2.
    w.Toolbar1_ButtonClick(QStringLiteral("Elimina"));
    EXPECT_EQ(z.PagineTotAnteprima(), 3);
    w.Toolbar1_ButtonClick(QStringLiteral("Elimina"));
    EXPECT_EQ(r.p.avvisi.domandeSiNo.back(),
              "Conferma eliminazione pagina\nEliminare la pagina corrente n° 2 ?");
    EXPECT_EQ(w.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(w.nPagina, 2);
    // Pagine() counts from 0 and nPagina from 1, so index 1 is the page on view. P[2] is the third
    // argument given to PrintLeft, the text, which shows that the old page 3 has moved up.
    EXPECT_EQ(std::get<std::string>(z.Pagine()[1].Param[0].P[2]), "Pagina 3");
    // Deleting everything empties the window.
    r.p.avvisi.risposteSiNo = {true, true};
    // Two pages are left: the first deletion leaves one, the second none, and page number 0 stands
    // for an empty document.
    w.Toolbar1_ButtonClick(QStringLiteral("Elimina"));
    w.Toolbar1_ButtonClick(QStringLiteral("Elimina"));
    EXPECT_EQ(w.nPagina, 0);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.TxtPag->text().isEmpty());
    EXPECT_FALSE(w.CmbZoom->isEnabled());
    EXPECT_FALSE(w.PicPrinter->isVisible());
  };
  // The callback above runs inside this call.
  r.stampante->cEasy().EndDoc();
  EXPECT_TRUE(vista);
  EXPECT_EQ(r.stampante->cEasy().PagineTotAnteprima(), 0);  // the record is dropped
}

// The recorder's settings reach the printer and follow the document to another printer; a page
// size the printer cannot take, and a page whose replay fails, are reported.
TEST(F_Anteprima, ImpostazioniDellaStampanteERiproduzioneGuasta) {
  Relazione r;
  QPrinter& pdf = StampanteCorrente();
  // StampanteCorrente hands out a reference to the printer other tests use too, so its layout,
  // copies and colour mode are kept here and restored at the end.
  const QPageLayout prima = pdf.pageLayout();
  const int copie = pdf.copyCount();
  const QPrinter::ColorMode colore = pdf.colorMode();
  ZadaRodez& z = r.stampante->cEasy();
  z.PaperSize(11);
  z.Orientation(2);
  z.Copies(2);
  z.ColorMode(1);
  EXPECT_EQ(pdf.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(pdf.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(pdf.copyCount(), 2);
  EXPECT_EQ(pdf.colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(z.PaperSize(), 11);
  z.MostraAnteprima = [&](ZadaRodez&) {
    F_Anteprima w(*r.stampante);
    w.Init();
    w.ShowFirstPage();
    w.show();
    w.CmbPrinter->setCurrentIndex(w.CmbPrinter->findText(kStampantePdf));
    // Choosing the printer applies the recorder's settings again: A5 and landscape must survive it
    // without a notice.
    w.CmbPrinter_Click();
    EXPECT_EQ(pdf.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(pdf.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(r.p.avvisi.messaggi.empty());
    // A size of its own has no code to carry over.
    pdf.setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter));
    w.CmbPrinter_Click();
    ASSERT_EQ(r.p.avvisi.messaggi.size(), 1u);
    EXPECT_EQ(r.p.avvisi.messaggi[0],
              "Anteprima di stampa\nImpossibile impostare il formato di carta codice 256 su PDF");

    z.Copies(1);
    // Page 2's frame carries a text where a position belongs.
    z.Pagine()[1].Param[1].P[0] = std::string("x?");
    // Emptied so that the three notices counted below belong to page 2 alone: one from showing it,
    // one from printing it, one telling where the file went.
    r.p.avvisi.messaggi.clear();
    w.Toolbar1_ButtonClick(QStringLiteral("Avanti"));
    w.Toolbar1_ButtonClick(QStringLiteral("PaginaCorrente"));
    // The page is still printed, up to the failure, and the user told where it went.
    ASSERT_EQ(r.p.avvisi.messaggi.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(r.p.avvisi.messaggi.begin(), r.p.avvisi.messaggi.begin() + 2),
        (std::vector<std::string>{
            "ZadaRodez.VisualizzaPaginaAnteprima\n13- Tipo non corrispondente Linea errore 2",
            "ZadaRodez.StampaPaginaAnteprima\n13- Tipo non corrispondente Linea errore 2"}));
    // rfind with position 0 can match only at the start, so this is a prefix check; the folder
    // named after it changes from run to run.
    EXPECT_EQ(r.p.avvisi.messaggi[2].rfind("Stampa su PDF:\nFile salvato nella cartella:\n", 0),
              0u);
    EXPECT_EQ(test::PagineDelPdf(r.pdf), 1);
  };
  z.EndDoc();
  pdf.setPageLayout(prima);
  pdf.setCopyCount(copie);
  pdf.setColorMode(colore);
}

// The end of a recorded document opens the preview modally; Esc closes it.
TEST(F_Anteprima, FineDocumentoApreLAnteprima) {
  // No MostraAnteprima is set here, so EndDoc opens the window by itself.
  Relazione r;
  bool vista = false;
  // EndDoc does not return while the modal window is open, so the test reaches the window from a
  // timer that fires inside its event loop.
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
      // Stopped before the click, so no later tick handles the window a second time.
      t.stop();
      vista = w->Text1->text() == QStringLiteral("3");
      w->Command1->click();
    }
  });
  t.start(10);
  r.stampante->cEasy().EndDoc();
  EXPECT_TRUE(vista);
}

// The key bar is one row where the screen is wide enough for it, and two on a 1024 x 768
// screen: every key in sight, none behind the extension button, the page below both rows.
TEST(F_Anteprima, TastiInVistaSuEntrambiGliSchermi) {
  Relazione r;
  for (const QSize lato : {QSize(1280, 1024), QSize(1024, 768)}) {
    SCOPED_TRACE(testing::Message() << lato.width() << "x" << lato.height());
    F_Anteprima w(*r.stampante);
    test::SulloSchermoDiProva(w, lato);
    w.Init();
    w.show();
    // Handling one layout event can post another, so a single pass might leave positions that are
    // not final.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect area = w.screen()->availableGeometry();
    EXPECT_LE(w.frameGeometry().width(), area.width());
    int tasti = 0;
    for (QToolBar* barra : {w.Toolbar1, w.Toolbar1Destra}) {
      SCOPED_TRACE(testing::Message() << barra->objectName().toStdString());
      for (QAction* a : barra->actions()) {
        if (a->isSeparator()) continue;
        const QWidget* v = barra->widgetForAction(a);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->isVisible()) << lato.width() << " " << a->objectName().toStdString();
        // A key may count as visible and still be cut off; its corner is mapped to window
        // coordinates and the whole rectangle must lie inside.
        EXPECT_TRUE(w.rect().contains(QRect(v->mapTo(&w, QPoint(0, 0)), v->size())))
            << lato.width() << " " << a->objectName().toStdString();
        ++tasti;
      }
      // QRect::bottom() is the last row inside the bar: one at y 0 and 40 high has bottom 39, so
      // the page may start at 40.
      EXPECT_GE(w.PicContainer->y(), barra->geometry().bottom() + 1) << lato.width();
    }
    // Both bars together, separators left out; the number is the same on either screen, whatever
    // the rows.
    EXPECT_EQ(tasti, 16);
    const bool dueRighe = w.Toolbar1Destra->y() > w.Toolbar1->y();
    EXPECT_EQ(dueRighe, lato.width() == 1024);
  }
}

TEST(F_SelPagine, ControlliEStampe) {
  Relazione r;
  r.stampante->cEasy().MostraAnteprima = [&](ZadaRodez&) {
    F_SelPagine w(*r.stampante);
    w.Init(0, 0);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Seleziona pagine da stampare:"));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(w.List1->item(2)->text(), QStringLiteral("Pagina       3"));
    EXPECT_FALSE(w.Combo1->isEnabled());
    EXPECT_TRUE(w.Frame2[0]->isVisible());
    EXPECT_FALSE(w.Frame2[1]->isVisible());
    if (qEnvironmentVariableIsSet("ZEF_SCREENSHOT2"))
      w.grab().save(qEnvironmentVariable("ZEF_SCREENSHOT2"));
    struct Caso {
      const char *da, *a, *messaggio;
    };
    // The cases fix the order of the checks. "5" to "3" fails on order, an empty end counts as
    // smaller than 1, and "4" to "5" passes the order check but is stopped at the start page,
    // before the end page is looked at.
    for (const Caso& c :
         std::initializer_list<Caso>{{"", "3", "Pagina DA non valida"},
                                     {"5", "3", "Pagina DA non può essere maggiore di Pagina A"},
                                     {"1", "", "Pagina DA non può essere maggiore di Pagina A"},
                                     {"4", "5", "Pagina DA non valida le pagine totali sono 3"},
                                     {"1", "4", "Pagina A non valida  le pagine totali sono 3"}}) {
      w.Text1[0]->setText(QString::fromUtf8(c.da));
      w.Text1[1]->setText(QString::fromUtf8(c.a));
      r.p.avvisi.messaggi.clear();
      w.Command1_Click(0);
      ASSERT_EQ(r.p.avvisi.messaggi.size(), 1u) << c.da << "-" << c.a;
      EXPECT_EQ(r.p.avvisi.messaggi[0],
                std::string("Seleziona pagine da stampare:\n") + c.messaggio);
    }
    w.Text1[0]->setText(QStringLiteral("1"));
    QTest::keyClicks(w.Text1[0], QStringLiteral("x2"));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("12"));  // letters do not go in
    w.Text1[0]->setText(QStringLiteral("2"));
    w.Text1[1]->setText(QStringLiteral("3"));
    w.Command1_Click(0);
    // The range includes both ends: 2 to 3 prints two pages.
    EXPECT_EQ(w.UltimaStampa(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(test::PagineDelPdf(r.pdf), 2);

    w.Option1[1]->click();
    EXPECT_TRUE(w.Frame2[1]->isVisible());
    r.p.avvisi.messaggi.clear();
    w.Command1_Click(0);
    ASSERT_EQ(r.p.avvisi.messaggi.size(), 1u);
    EXPECT_EQ(r.p.avvisi.messaggi[0],
              "Seleziona pagine da stampare:\nNessun numero di pagina è stato selezionato");
    // Rows count from 0, so rows 0 and 2 are pages 1 and 3, and UltimaStampa reports page numbers.
    w.List1->item(0)->setCheckState(Qt::Checked);
    w.List1->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(w.LabNumSel->text(), QStringLiteral("Pagine selezionate 2"));
    w.Command1_Click(0);
    EXPECT_EQ(w.UltimaStampa(), (std::vector<std::int32_t>{1, 3}));
    // Still two, not four: each job replaces the file of the one before.
    EXPECT_EQ(test::PagineDelPdf(r.pdf), 2);
  };
  r.stampante->cEasy().EndDoc();
}

// Drawn straight, the report goes to the printer as one job when it ends.
TEST(StampanteComandi, StampaDiretta) {
  test::StatoDiProva p;
  const QString pdf = QString::fromStdString((p.cartella.Percorso() / "diretta.pdf").string());
  ImpostaFilePdf(pdf);
  ScegliStampante("PDF");
  {
    // Anteprima is not called, so nothing is recorded. The inner block destroys the recorder
    // before the PDF is counted and its path emptied.
    StampanteComandi s(p.s, nullptr);
    ASSERT_TRUE(s.Pronta());
    ZadaRodez& z = s.cEasy();
    EXPECT_LE(z.AreaNonStampabileX(), 0);
    z.PrintLeft(20, 20, "uno", 0, 0);
    z.NewPage();
    z.PrintLeft(20, 20, "due", 0, 0);
    z.EndDoc();
  }
  EXPECT_EQ(test::PagineDelPdf(pdf), 2);
  ImpostaFilePdf(QString());
}

}  // namespace zef::gui

namespace zef::gui {

TEST(PerAnteprima, SelezionaVoceEFotoDellaFinestra) {
  QComboBox c;
  c.addItems({QStringLiteral("10 %"), QStringLiteral("100 %"), QStringLiteral("15 %")});
  // Both "10 %" and "100 %" begin with "10", so the search order decides; the full "10 %" then
  // matches entry 0 alone, and a text without a match clears the selection.
  EXPECT_TRUE(SelezionaVoceCombo(QStringLiteral("10"), c));
  EXPECT_EQ(c.currentIndex(), 1);  // entry 0 comes last
  EXPECT_TRUE(SelezionaVoceCombo(QStringLiteral("10 %"), c));
  EXPECT_EQ(c.currentIndex(), 0);
  EXPECT_FALSE(SelezionaVoceCombo(QStringLiteral("7"), c));
  EXPECT_EQ(c.currentIndex(), -1);

  QWidget w;
  w.resize(96, 48);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(0, 0, 255));
  w.setPalette(p);
  w.setAutoFillBackground(true);
  const auto foto = CatturaForm(w);
  // One value per pixel with no padding at the row ends; it also guards the read of pixel[0].
  ASSERT_EQ(foto->immagine.larghezza * foto->immagine.altezza,
            static_cast<std::int32_t>(foto->immagine.pixel.size()));
  EXPECT_EQ(foto->immagine.pixel[0], 0xFF0000u);  // blue, laid out 0x00BBGGRR
  EXPECT_NEAR(foto->larghezzaMm / foto->altezzaMm, 2.0, 0.01);
}

}  // namespace zef::gui
