#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/TestStato.h"
#include "core/printing/SchedinaPredefinita.h"
#include "core/shell/Opzioni.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/tabulation/StampaTab.h"

namespace zef::gui {

namespace {

// A developed system of n columns (column k: k..k+5) and the built-in slip's coordinates:
// panel p at x = 1000 * p, number n at y = 3000 + 300 * n; or, on a fresh install, the shipped
// slip and calibration read as the start-up reads them.
struct Banco {
  test::StatoDiProva p;
  QString pdf;
  Banco(int colonne, bool installazioneNuova = false) {
    Stato& s = p.s;
    s.colonne.Dimensiona(100);
    for (int k = 1; k <= colonne; ++k) {
      Colonna6 c;
      for (int q = 0; q < 6; ++q) c[q] = static_cast<std::uint8_t>(k + q);
      s.colonne.Memorizza(c.data());
    }
    s.esecuzione.NomeSistema = "prova";
    if (installazioneNuova) {
      CaricaOpzioni(s);
      LeggiCoordinateSchedina(s);
    } else {
      Calibra();
    }
    s.stampa.StampanteSchedine = "PDF";
    s.stampa.StampanteTabulato = "PDF";
    pdf = QString::fromStdString((p.cartella.Percorso() / "stampa.pdf").string());
    ImpostaFilePdf(pdf);
    ScegliStampante("PDF");
  }
  ~Banco() { ImpostaFilePdf(QString()); }
  void Calibra() {
    Stato& s = p.s;
    s.opzioni.CostoColonna = 10000;
    for (int l = 1; l <= 7; ++l)
      for (int n = 0; n <= 48; ++n) {
        s.schedina.CoordXSchedina[l][n] = static_cast<std::int16_t>(1000 * l);
        s.schedina.CoordYSchedina[l][n] = static_cast<std::int16_t>(3000 + 300 * n);
      }
    // generic.txt: mark 200 x 150; slip text at (500, 27000).
    p.Scrivi("garv/generic.txt", " 0  0  0  0  150  500  27000  200  0 \r\n");
  }
};

// Runs f on the modal window of type T once it is up, then closes it.
template <typename T>
class AllApertura {
 public:
  explicit AllApertura(std::function<void(T&)> f) : f_(std::move(f)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (T* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
        timer_.stop();
        f_(*w);
        w->reject();
      }
    });
    timer_.start(10);
  }

 private:
  std::function<void(T&)> f_;
  QTimer timer_;
};

bool Scuro(const QImage& img, double x, double y) {
  const QColor c = img.pixelColor(static_cast<int>(x * img.width() / 20000.0),
                                  static_cast<int>(y * img.height() / 28700.0));
  return c.lightness() < 80;
}

}  // namespace

TEST(Stampanti, ElencoConCupsEPdf) {
  const QStringList l = ElencoStampanti();
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(l.back(), kStampantePdf);
  for (const QString& n : QPrinterInfo::availablePrinterNames())
    EXPECT_TRUE(l.contains(n)) << n.toStdString();
  ScegliStampante("nessuna stampante con questo nome");
  EXPECT_EQ(NomeStampanteCorrente(), l.back());
}

TEST(ImpostaStampa, SistemaSenzaColonneRifiutato) {
  test::StatoDiProva p;
  ImpostaStampa w(p.s);
  EXPECT_TRUE(w.Rifiutata());
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Colonne inesistenti:");
}

TEST(ImpostaStampa, AnteprimaEStampaSuPdf) {
  Banco b(12);
  ImpostaStampa w(b.p.s);
  ASSERT_FALSE(w.Rifiutata());
  EXPECT_EQ(w.Textboxx[6]->text(), QStringLiteral(" 3"));
  EXPECT_FALSE(w.Frame1->isHidden());  // the built-in slip has the subscription
  w.NumProgressivo->setChecked(true);
  w.NumProgressivo_Click();
  bool vista = false;
  AllApertura<frm_PrinterPreview> apertura([&](frm_PrinterPreview& a) {
    vista = true;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Anteprima di Stampa:    KVZ-Sambrello"));
    EXPECT_EQ(a.Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(a.Text2->text(), QStringLiteral("1"));
    a.Bar_ButtonClick(QStringLiteral("UltimaPagina"));
    a.Bar_ButtonClick(QStringLiteral("PaginaPiu"));
    EXPECT_EQ(a.Text2->text(), QStringLiteral("3"));
    for (int i = 0; i < 5; ++i) a.Bar_ButtonClick(QStringLiteral("ZoomMeno"));
    EXPECT_EQ(a.Zoom(), 20);
    a.Bar_ButtonClick(QStringLiteral("StampaTutto"));
  });
  EXPECT_FALSE(w.Stampato());
  w.PulsStampa_Click(1);
  ASSERT_TRUE(vista);
  EXPECT_EQ(test::PagineDelPdf(b.pdf), 3);
  EXPECT_TRUE(w.Stampato());  // printed from the preview
  EXPECT_TRUE(b.p.s.stampa.corsa.SistemaInStampa.empty());

  // The marks fall where the calibration puts them: column 1 of slip 1 is 1..6 in panel 1.
  ASSERT_NE(w.Anteprima(), nullptr);
  const QImage img = ImmaginePagina(w.Anteprima()->Preview, 1, 2000);
  ASSERT_FALSE(img.isNull());
  auto centro = [](int pannello, int n) {
    const double x = 1000 * pannello + 100 * ((n - 1) % 15 + 1) + 100;
    const double y = 3000 + 300 * n - 460 + 75;
    return std::pair{x, y};
  };
  for (int n = 1; n <= 6; ++n) {
    auto [x, y] = centro(1, n);
    EXPECT_TRUE(Scuro(img, x, y)) << n;
  }
  for (auto [pannello, n] : {std::pair{1, 7}, {1, 20}, {2, 1}, {5, 4}}) {
    auto [x, y] = centro(pannello, n);
    EXPECT_FALSE(Scuro(img, x, y)) << pannello << " " << n;
  }
  auto [x, y] = centro(5, 5);  // column 5 is 5..10
  EXPECT_TRUE(Scuro(img, x, y));
  // The last slip holds columns 11 and 12 only.
  const QImage ultima = ImmaginePagina(w.Anteprima()->Preview, 3, 2000);
  EXPECT_TRUE(Scuro(ultima, centro(1, 11).first, centro(1, 11).second));
  EXPECT_FALSE(Scuro(ultima, centro(3, 13).first, centro(3, 13).second));
}

// The shipped slip: the preview and the PDF show every slip's numbers on their boxes.
TEST(ImpostaStampa, InstallazioneNuovaStampaLeMarche) {
  Banco b(12, true);
  ImpostaStampa w(b.p.s);
  ASSERT_FALSE(w.Rifiutata());
  EXPECT_TRUE(w.PulsanteGiu[4]->isEnabled());
  int pagine = 0;
  AllApertura<frm_PrinterPreview> apertura([&](frm_PrinterPreview& a) {
    pagine = a.Text1->text().toInt();
    a.Bar_ButtonClick(QStringLiteral("StampaTutto"));
  });
  w.PulsStampa_Click(1);
  EXPECT_TRUE(b.p.avvisi.mostrati.empty());  // no "Taratura mancante:"
  EXPECT_EQ(pagine, 3);
  EXPECT_EQ(test::PagineDelPdf(b.pdf), 3);
  ASSERT_NE(w.Anteprima(), nullptr);
  auto centro = [](int layout, int n) {
    const CasellaSchedina c = *CasellaSchedinaPredefinita(layout, n);
    return std::pair{c.x + c.larghezza / 2.0, c.y + c.altezza / 2.0};
  };
  for (int pagina = 1; pagina <= 3; ++pagina) {
    const QImage img = ImmaginePagina(w.Anteprima()->Preview, pagina, 2000);
    ASSERT_FALSE(img.isNull());
    for (int c = 1; c <= 5; ++c) {
      const int colonna = (pagina - 1) * 5 + c;
      for (int n = 1; n <= 48; ++n) {
        const bool giocato = colonna <= 12 && n >= colonna && n <= colonna + 5;
        auto [x, y] = centro(c, n);
        EXPECT_EQ(Scuro(img, x, y), giocato) << pagina << " " << c << " " << n;
      }
    }
  }
}

TEST(ImpostaStampa, StampaDirettaConConferma) {
  for (int risposta : {2, 1}) {
    SCOPED_TRACE(testing::Message() << "risposta=" << risposta);
    Banco b(10);
    ImpostaStampa w(b.p.s);
    b.p.avvisi.risposte.push_back(risposta);
    w.PulsStampa_Click(0);
    ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(b.p.avvisi.mostrati[0].codice, 105);
    EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Stampante in corso... PDF");
    // Two full slips: two pages, no empty page after the last.
    EXPECT_EQ(test::PagineDelPdf(b.pdf), risposta == 1 ? 2 : -1);
  }
}

TEST(ImpostaStampa, TaraturaMancanteAvvisaENonStampa) {
  Banco b(5);
  std::filesystem::remove(b.p.s.dati.Percorso("garv/generic.txt"));
  ImpostaStampa w(b.p.s);
  b.p.avvisi.risposte.push_back(1);
  w.PulsStampa_Click(0);
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Taratura mancante:");
  EXPECT_EQ(test::PagineDelPdf(b.pdf), -1);
}

TEST(ImpostaStampa, AbbonamentoEIntervallo) {
  Banco b(30);
  ImpostaStampa w(b.p.s);
  w.Combos->setCurrentIndex(7);
  EXPECT_EQ(w.Parametri().CasellaAbbonamento, 8);
  w.HScrollOrizz[5]->setValue(5);
  w.HScrollOrizz[6]->setValue(3);
  w.HScrollOrizz_LostFocus(5);
  EXPECT_EQ(w.HScrollOrizz[6]->value(), 5);
  EXPECT_EQ(w.Parametri().UltimaSchedina, 5);
  b.p.s.opzioni.TaraturaStampante = 1;
  ImpostaStampa u(b.p.s);
  EXPECT_TRUE(u.Frame1->isHidden());
  EXPECT_TRUE(u.Frame2->isHidden());
}

// A pyramid's slips print without the paper receipt.
TEST(ImpostaStampa, SchedineDiUnaPiramideSenzaCedolinaCarta) {
  for (const OrigineSchedine o : {OrigineSchedine::Sistema, OrigineSchedine::Piramide}) {
    SCOPED_TRACE(o == OrigineSchedine::Piramide ? "piramide" : "sistema");
    Banco b(30);
    ImpostaStampa w(b.p.s, nullptr, o);
    EXPECT_EQ(w.OpCedola[2]->isEnabled(), o == OrigineSchedine::Sistema);
    if (o == OrigineSchedine::Piramide) {
      EXPECT_TRUE(w.OpCedola[0]->isChecked());
    }
  }
}

// The listing printed whole from the "Tabulato" button's preview counts as the system printed;
// a preview closed without printing does not.
TEST(ImpostaStampa, TabulatoStampatoDallAnteprima) {
  for (const bool stampa : {false, true}) {
    SCOPED_TRACE(stampa);
    Banco b(12);
    ImpostaStampa w(b.p.s);
    bool vista = false;
    AllApertura<Frm_P2> apertura([&](Frm_P2& a) {
      vista = true;
      if (stampa) a.Bar_ButtonClick(QStringLiteral("StampaTutto"));
    });
    w.ComStampaTab->click();
    ASSERT_TRUE(vista);
    EXPECT_EQ(w.Stampato(), stampa);
  }
}

// The range boxes take typed numbers, kept within the slips there are; "Stampa" prints them.
TEST(ImpostaStampa, IntervalloScrittoAMano) {
  struct Caso {
    const char* dal;
    const char* al;
    int primo, ultimo;
  };
  for (const Caso& k :
       {Caso{"", "2", 1, 2}, Caso{"5", "", 5, 6}, Caso{"0", "99", 1, 6}, Caso{"4", "2", 2, 2}}) {
    Banco b(30);  // six slips
    ImpostaStampa w(b.p.s);
    w.show();
    QApplication::setActiveWindow(&w);  // leaving a box commits it, as for the user
    for (auto [i, testo] : {std::pair{5, k.dal}, std::pair{6, k.al}}) {
      if (!*testo) continue;
      QLineEdit* t = w.Textboxx[i];
      t->setFocus();
      t->selectAll();
      QTest::keyClicks(t, QString::fromLatin1(testo));
    }
    // "Stampa" straight from the box: the typed number counts.
    b.p.avvisi.risposte.push_back(1);
    w.PulsStampa_Click(0);
    EXPECT_EQ(w.Parametri().PrimaSchedina, k.primo) << k.dal << " " << k.al;
    EXPECT_EQ(w.Parametri().UltimaSchedina, k.ultimo) << k.dal << " " << k.al;
    EXPECT_EQ(w.HScrollOrizz[6]->value(), k.ultimo);
    EXPECT_EQ(test::PagineDelPdf(b.pdf), k.ultimo - k.primo + 1) << k.dal << " " << k.al;
    w.close();
  }
}

TEST(StampaTab, AnteprimaEStampaDelTabulato) {
  Banco b(60);
  b.p.s.colonne.ColonneCondizionate = 60;
  StampaTab w(b.p.s);
  EXPECT_EQ(b.p.s.stampa.corsa.DestinazioneAnteprima, 1);
  w.OptionCarattere_Click(1);
  int pagine = 0;
  w.MostraAnteprima = [&](Frm_P2& a) {
    a.MostraDocumento();
    pagine = a.Preview2.Pages();
    EXPECT_EQ(a.Text1->text(), QString::number(pagine));
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Anteprima Tabulato:"));
  };
  w.ImpostaModo(ModoTabulato::ElencoMemoria);
  w.AnteprimaStampa_Click();
  EXPECT_EQ(pagine, 1);
  EXPECT_EQ(b.p.s.stampa.CodiceRisposta, 0);
  EXPECT_EQ(b.p.s.stampa.corsa.ArrestoStampa, 0);
  EXPECT_TRUE(w.FrameS->isHidden());

  w.ImpostaModo(ModoTabulato::Prospetto);
  w.ChStampa[4]->setChecked(true);
  w.TextCopie->setText(QStringLiteral("2"));
  b.p.avvisi.risposte.push_back(1);
  w.PulsanteGiu_Click(0);
  EXPECT_EQ(*b.p.avvisi.mostrati.back().titolo, "Stampante in corso... PDF");
  EXPECT_EQ(w.TextSched[1]->text(), QStringLiteral(" 2"));
  EXPECT_GE(test::PagineDelPdf(b.pdf), 1);
  EXPECT_EQ(b.p.s.stampa.corsa.ArrestoStampa, 0);
  w.close();
  EXPECT_EQ(b.p.s.stampa.corsa.DestinazioneAnteprima, 0);
  // The 30-column listing at the end of the sheet leaves the window at 9 points.
  EXPECT_EQ(b.p.Leggi("andor/caratt.txt"), " 0 \r\n");
}

// The check and option boxes follow their state, however it changes (keyboard, accessibility).
TEST(StampaTab, SelezioneECedolaSeguonoLoStato) {
  Banco b(7);
  StampaTab t(b.p.s);
  t.ChStampaSelez->setChecked(true);
  EXPECT_EQ(t.ChStampaSelez->text(), QStringLiteral("Deseleziona Tutto"));
  for (QCheckBox* c : t.ChStampa) EXPECT_TRUE(c->isChecked());
  t.ChStampaSelez->setChecked(false);
  EXPECT_EQ(t.ChStampaSelez->text(), QStringLiteral("Seleziona Tutto"));
  for (QCheckBox* c : t.ChStampa) EXPECT_FALSE(c->isChecked());
  t.close();
  ImpostaStampa w(b.p.s);
  w.OpCedola[2]->setChecked(true);
  EXPECT_FALSE(w.FrameS[10]->isHidden());
  w.OpCedola[1]->setChecked(true);
  EXPECT_TRUE(w.FrameS[10]->isHidden());
}

TEST(StampaTab, ApertoDallaStampaSchedine) {
  Banco b(7);
  ImpostaStampa w(b.p.s);
  // The tabulation opens for the 30-column listing alone, shows its preview and closes.
  int pagine = -1;
  QTimer controllo;
  QObject::connect(&controllo, &QTimer::timeout, [&] {
    if (auto* a = qobject_cast<Frm_P2*>(QApplication::activeModalWidget())) {
      pagine = a->Preview2.Pages();
      a->reject();
    }
  });
  controllo.start(20);
  w.ComStampaTab->click();
  controllo.stop();
  EXPECT_EQ(pagine, 1);
  EXPECT_EQ(b.p.s.stampa.CodiceRisposta, 0);
  EXPECT_EQ(b.p.s.stampa.corsa.DestinazioneAnteprima, 0);
}

TEST(StampaTab, ArrestoDuranteLElenco) {
  Banco b(60);
  b.p.s.colonne.ColonneCondizionate = 60;
  StampaTab w(b.p.s, nullptr, ModoTabulato::ElencoMemoria);
  w.OptionCarattere_Click(1);
  bool mostrata = false;
  w.MostraAnteprima = [&](Frm_P2&) { mostrata = true; };
  w.Tab().Cedi = [&] { w.PulsanteGiu_Click(2); };
  w.AnteprimaStampa_Click();
  EXPECT_FALSE(mostrata);
  EXPECT_EQ(b.p.s.stampa.corsa.ArrestoStampa, 0);
  EXPECT_TRUE(w.AnteprimaStampa->isEnabled());
  EXPECT_EQ(w.Tab().PosizioneY, 0);
}

TEST(ImpostaStampa, StampaFallitaSegnalataENonSegnataComeStampata) {
  Banco b(5);
  ImpostaFilePdf(QStringLiteral("/cartella/che/non/esiste/stampa.pdf"));
  ImpostaStampa w(b.p.s);
  b.p.avvisi.risposte.push_back(1);
  w.PulsStampa_Click(0);
  ASSERT_EQ(b.p.avvisi.messaggi.size(), 1u);
  EXPECT_EQ(b.p.avvisi.messaggi[0].substr(0, 24), " Errore dalla stampante:");
  EXPECT_FALSE(w.Stampato());
  EXPECT_TRUE(b.p.s.stampa.corsa.SistemaInStampa.empty());
}

}  // namespace zef::gui

namespace zef::gui {

// "Con Cedolina": the receipt is page 1 of the print, the slips follow on pages 2..; a range
// that does not start at slip 1 has no receipt.
TEST(ImpostaStampa, ConCedolinaLaRicevutaPrecedeLeSchedine) {
  Banco b(12);
  ImpostaStampa w(b.p.s);
  ASSERT_FALSE(w.Rifiutata());
  w.OpCedola[1]->click();
  std::vector<int> pagine;
  AllApertura<frm_PrinterPreview> apertura(
      [&](frm_PrinterPreview& a) { pagine.push_back(a.Text1->text().toInt()); });
  w.PulsStampa_Click(1);
  ASSERT_NE(w.Anteprima(), nullptr);
  auto testi = [&](int pagina) {
    std::vector<std::string> v;
    const auto pag = w.Anteprima()->Preview.LeggiPagina(pagina);
    if (pag)
      for (const auto& op : *pag)
        if (op.tipo == TipoOperazione::Testo) v.push_back(op.testo);
    return v;
  };
  const auto prima = testi(1);
  EXPECT_NE(std::find(prima.begin(), prima.end(), "Nome Sistema = prova"), prima.end());
  EXPECT_NE(std::find(prima.begin(), prima.end(), "€ 12,00"), prima.end());
  // The first slip's marks are on page 2.
  const QImage img = ImmaginePagina(w.Anteprima()->Preview, 2, 2000);
  EXPECT_TRUE(Scuro(img, 1000 + 100 + 100, 3000 + 300 - 460 + 75));

  w.HScrollOrizz[5]->setValue(2);
  AllApertura<frm_PrinterPreview> ancora(
      [&](frm_PrinterPreview& a) { pagine.push_back(a.Text1->text().toInt()); });
  w.PulsStampa_Click(1);
  ASSERT_EQ(pagine, (std::vector<int>{4, 2}));
  const auto seconda = testi(1);
  EXPECT_EQ(std::find(seconda.begin(), seconda.end(), "Nome Sistema = prova"), seconda.end());
}

}  // namespace zef::gui
