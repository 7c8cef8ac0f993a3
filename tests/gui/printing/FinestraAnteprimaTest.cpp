#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <cerrno>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/state/Stato.h"
#include "gui/SchermiDiProva.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"

namespace zef::gui {

namespace {

// A three-page document on the "PDF" printer, page k with the text "pagina k".
struct Documento {
  test::StatoDiProva p;
  QString pdf;
  std::unique_ptr<frm_PrinterPreview> w;
  bool avviato = false;
  // With `strato`, the spool is made on it.
  explicit Documento(const std::string& stampante = "PDF", const StratoFile* strato = nullptr) {
    p.s.stampa.StampanteTabulato = stampante;
    pdf = QString::fromStdString((p.cartella.Percorso() / "anteprima.pdf").string());
    ImpostaFilePdf(pdf);
    ScegliStampante("PDF");
    w = std::make_unique<frm_PrinterPreview>(p.s);
    cPrinterPreview& d = w->Preview;
    d.Orientation(1);
    if (strato) p.s.dati.UsaStrato(*strato);
    avviato = d.StartDoc(p.s);
    if (!strato) {
      EXPECT_TRUE(avviato);
    }
    if (!avviato) return;
    d.ScaleMode(0, 0, 20000, 28700);
    d.FontName("Courier New");
    d.FontSize(14);
    for (int k = 1; k <= 3; ++k) {
      if (k > 1) d.NewPage();
      d.DrawText(1000, 1000 * k, 20000, 28700, "pagina " + std::to_string(k), kTestoNonTagliato);
    }
    d.EndDoc();
    d.ShowReport();
    w->MostraDocumento();
  }
  ~Documento() { ImpostaFilePdf(QString()); }
};

}  // namespace

TEST(FinestraAnteprima, PagineEZoomAiLimiti) {
  Documento d;
  frm_PrinterPreview& w = *d.w;
  EXPECT_EQ(w.Text1->text(), QStringLiteral("3"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
  w.Bar_ButtonClick(QStringLiteral("PaginaMeno"));  // page 1: nothing to go back to
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
  w.Bar_ButtonClick(QStringLiteral("PaginaPiu"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
  w.Bar_ButtonClick(QStringLiteral("UltimaPagina"));
  w.Bar_ButtonClick(QStringLiteral("PaginaPiu"));
  EXPECT_EQ(w.Preview.Page(), 3);
  w.Bar_ButtonClick(QStringLiteral("PrimaPagina"));
  EXPECT_EQ(w.Preview.Page(), 1);
  const int larghezza100 = w.PCT->width();
  for (int i = 0; i < 7; ++i) w.Bar_ButtonClick(QStringLiteral("ZoomPiu"));
  EXPECT_EQ(w.Zoom(), 200);
  EXPECT_NEAR(w.PCT->width(), 2 * larghezza100, 2);  // the picture follows the zoom
  for (int i = 0; i < 12; ++i) w.Bar_ButtonClick(QStringLiteral("ZoomMeno"));
  EXPECT_EQ(w.Zoom(), 20);
  EXPECT_NEAR(w.PCT->width(), larghezza100 / 5.0, 2);
  EXPECT_FALSE(w.PCT->isHidden());
}

// A spool that fails at a step of its making, writes or reads: the preview tells it once with
// the file's notice and shows no blank page for one it could not read back; printing the
// document tells the same notice, not the printer's.
TEST(FinestraAnteprima, SpoolGuastoDetto) {
  test::FinoASenzaGuasto([](const test::StratoGuasto& strato, int passo) {
    SCOPED_TRACE(passo);
    Documento d("PDF", &strato);
    const auto& mostrati = d.p.avvisi.mostrati;
    if (!d.avviato) {
      ASSERT_EQ(mostrati.size(), 1u);
      EXPECT_EQ(mostrati[0].titolo, "Disco pieno:");
      EXPECT_EQ(d.p.s.stampa.corsa.StampaAnnullata, 1);
      return;
    }
    frm_PrinterPreview& w = *d.w;
    for (const char* b : {"PaginaPiu", "UltimaPagina", "PrimaPagina"})
      w.Bar_ButtonClick(QString::fromLatin1(b));
    if (!strato.Guastato()) {
      EXPECT_TRUE(mostrati.empty());
      EXPECT_FALSE(w.PCT->isHidden());
      return;
    }
    ASSERT_EQ(mostrati.size(), 1u);
    // A write that failed on a full disk, or a read that failed.
    const bool pieno = w.Preview.ErroreSpool() == ENOSPC;
    EXPECT_EQ(mostrati[0].titolo, pieno ? "Disco pieno:" : "Errore:");
    if (!pieno) {
      EXPECT_EQ(mostrati[0].righe[0], "Errore  imprevisto  N° =  57");
    }
    EXPECT_TRUE(w.PCT->isHidden());
    EXPECT_FALSE(w.Preview.PrintReport(d.p.s, &w));
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_EQ(mostrati[1].titolo, mostrati[0].titolo);
  });
}

// Only the whole document printed counts as printed.
TEST(FinestraAnteprima, StampaDellaPaginaMostrataODelDocumento) {
  Documento d;
  d.w->Bar_ButtonClick(QStringLiteral("PaginaPiu"));
  d.w->Bar_ButtonClick(QStringLiteral("StampaPagina"));
  EXPECT_EQ(test::PagineDelPdf(d.pdf), 1);
  EXPECT_EQ(d.w->Preview.Page(), 2);  // printing does not move the page on view
  EXPECT_FALSE(d.w->Stampato());
  d.w->Bar_ButtonClick(QStringLiteral("StampaTutto"));
  EXPECT_EQ(test::PagineDelPdf(d.pdf), 3);
  EXPECT_TRUE(d.w->Stampato());
  // A chosen page, whatever the page on view.
  EXPECT_TRUE(d.w->Preview.PrintPage(d.p.s, d.w.get(), 3));
  EXPECT_EQ(test::PagineDelPdf(d.pdf), 1);
  EXPECT_FALSE(d.w->Preview.PrintPage(d.p.s, d.w.get(), 4));
}

TEST(FinestraAnteprima, SceltaDellaStampante) {
  {
    Documento d("");  // no printer named yet: the first of the list
    EXPECT_EQ(d.p.s.stampa.StampanteTabulato, ElencoStampanti().front().toStdString());
    EXPECT_EQ(d.w->Combo1->currentIndex(), 0);
  }
  {
    Documento d("una stampante che non c'e");
    EXPECT_EQ(d.w->Combo1->currentIndex(), -1);
    EXPECT_EQ(d.p.s.stampa.StampanteTabulato, "una stampante che non c'e");
    EXPECT_EQ(NomeStampanteCorrente(), kStampantePdf);
  }
  {
    // A slip print's window starts on the printer it is handed and keeps its choice to itself.
    test::StatoDiProva p;
    p.s.stampa.StampanteTabulato = "una stampante che non c'e";
    frm_PrinterPreview w(p.s, nullptr, kStampantePdf.toStdString());
    EXPECT_EQ(w.Combo1->currentText(), kStampantePdf);
    EXPECT_EQ(NomeStampanteCorrente(), kStampantePdf);
    w.Combo1->setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_EQ(p.s.stampa.StampanteTabulato, "una stampante che non c'e");
  }
  {
    Documento d;
    EXPECT_EQ(d.w->Combo1->currentText(), kStampantePdf);
    // A second start on the same recorder does nothing and says nothing.
    EXPECT_FALSE(d.w->Preview.StartDoc(d.p.s));
    EXPECT_TRUE(d.p.avvisi.messaggi.empty());
    EXPECT_EQ(d.w->Preview.Pages(), 3);
  }
}

// The window is as wide as its toolbar (as far as the screen allows), and at that width the
// toolbar shows every command and the printer choice: nothing waits behind its "»".
TEST(FinestraAnteprima, BarraIntera) {
  test::StatoDiProva p;
  frm_PrinterPreview w(p.s);
  auto* bar = w.findChild<QToolBar*>(QStringLiteral("Bar"));
  ASSERT_TRUE(bar);
  const int intera = bar->sizeHint().width();
  EXPECT_EQ(w.width(), std::min(std::max(900, intera), w.screen()->availableGeometry().width()));
  // The platform's own screen is narrower than a desktop's.
  test::SulloSchermoDiProva(w, QSize(1280, 1024));
  w.resize(intera, w.height());
  w.show();
  QApplication::processEvents();
  for (QAction* a : bar->actions()) {
    const QWidget* v = bar->widgetForAction(a);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible()) << a->objectName().toStdString();
  }
  bool etichetta = false;
  for (const QLabel* l : bar->findChildren<QLabel*>())
    etichetta |= l->text() == QStringLiteral("Seleziona Stampante") && l->isVisible();
  EXPECT_TRUE(etichetta);
}

}  // namespace zef::gui
