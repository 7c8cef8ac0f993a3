#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "core/TestStato.h"
#include "core/printing/DecoroCedolina.h"
#include "core/printing/FileDatiCedolina.h"
#include "gui/Controlli.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/F_Anteprima.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/slips/InposCedolina.h"

namespace zef::gui {

namespace {

// A system of 10 numbers, 2 of them fixed, 84 columns at 1 euro in 4 shares, handed over in the
// receipt file; the receipt printer is "PDF".
struct Ricevuta {
  test::StatoDiProva p;
  QString pdf;
  Ricevuta(std::int32_t progressivo = 0) {
    Stato& s = p.s;
    s.gioco.NumeriGioco = 48;
    s.opzioni.CostoColonna = kUnitaValuta;
    s.stampa.QuoteSistema = 4;
    s.esecuzione.NomeSistema = "prova";
    s.stampa.StampanteCedolina = "PDF";
    DatiCedolina d;
    for (int n = 1; n <= 10; ++n) d.stati[static_cast<size_t>(n)] = n <= 2 ? 2 : 1;
    d.titolo = "Sistema di prova";
    d.valori = {10, 84, 2, 0, 0, progressivo, 4, 0, 0};
    ScriviDatiCedolina(s, d);
    pdf = QString::fromStdString((p.cartella.Percorso() / "cedolina.pdf").string());
    ImpostaFilePdf(pdf);
  }
  ~Ricevuta() { ImpostaFilePdf(QString()); }
};

QString Testo(const InposCedolina& w, const QString& nome) {
  const auto* l = test::Controllo<QLabel>(w, nome);
  return l ? l->text() : QString();
}

}  // namespace

TEST(InposCedolina, TestiNumeriEQuote) {
  Ricevuta r(7);
  InposCedolina w(r.p.s, false);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Anteprima Cedolina:"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabCondizX1")), QStringLiteral("Sistema di prova"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabCondizX2")), QStringLiteral("10 Numeri Con 2 Fisse"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabCondizX7")), QStringLiteral("Nome Sistema = N7"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabCostoX")), QStringLiteral("€  21,00"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabCondCostoX")), QStringLiteral("€ 84,00"));
  EXPECT_FALSE(test::Controllo<QWidget>(w, QStringLiteral("Frame4X"))->isHidden());
  // Fixed numbers yellow, played grey, the others "--".
  const auto sfondo = [&](int n) {
    return test::Controllo<QLabel>(w, QStringLiteral("LabSqadraProX%1").arg(n))
        ->palette()
        .color(QPalette::Window);
  };
  EXPECT_EQ(sfondo(1), QColor(255, 255, 0));
  EXPECT_EQ(sfondo(3), QColor(0xA2, 0xA2, 0xA2));
  EXPECT_EQ(Testo(w, QStringLiteral("LabSqadraProX11")), QStringLiteral("--"));
  EXPECT_EQ(Testo(w, QStringLiteral("LabSqadraProX48")), QStringLiteral("--"));
  EXPECT_TRUE(test::Controllo<QLabel>(w, QStringLiteral("Label1"))->isHidden());

  // One share: no shares block, its four colour targets disabled.
  r.p.s.stampa.QuoteSistema = 1;
  InposCedolina u(r.p.s, false);
  EXPECT_TRUE(test::Controllo<QWidget>(u, QStringLiteral("Frame4X"))->isHidden());
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(test::Controllo<QRadioButton>(u, QStringLiteral("OptColora%1").arg(k))->isEnabled(),
              k < 6 || k > 9)
        << k;
}

// A system handed over by another window: the receipt names it and counts its shares, whatever
// the current system's name and shares are.
TEST(InposCedolina, SistemaConsegnato) {
  struct Caso {
    std::int32_t consegnate, correnti;
  };
  for (const Caso& k : {Caso{4, 1}, Caso{1, 4}}) {
    SCOPED_TRACE(k.consegnate);
    Ricevuta r;
    r.p.s.stampa.QuoteSistema = k.correnti;
    SistemaDaStampare sistema = SistemaDaStampare::Corrente(r.p.s);
    sistema.nome = "pira";
    sistema.quote = k.consegnate;
    InposCedolina w(r.p.s, false, nullptr, sistema);
    EXPECT_EQ(Testo(w, QStringLiteral("LabCondizX7")), QStringLiteral("Nome Sistema = pira"));
    EXPECT_EQ(test::Controllo<QWidget>(w, QStringLiteral("Frame4X"))->isHidden(),
              k.consegnate == 1);
    if (k.consegnate == 4) {
      EXPECT_EQ(Testo(w, QStringLiteral("LabCostoX")), QStringLiteral("€  21,00"));
    }
    EXPECT_EQ(r.p.s.esecuzione.NomeSistema, "prova");
    EXPECT_EQ(r.p.s.stampa.QuoteSistema, k.correnti);
  }
}

// A colour picked for the played cells leaves the fixed ones alone, and "Chiudi" keeps it with
// the advert lines for the next opening; "Annulla" keeps nothing.
TEST(InposCedolina, ColoriEPubblicitaSalvati) {
  Ricevuta r;
  {
    InposCedolina w(r.p.s, false);
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi3"))->click();
    EXPECT_FALSE(test::Controllo<QWidget>(w, QStringLiteral("Frame1"))->isHidden());
    test::Controllo<QRadioButton>(w, QStringLiteral("OptColora1"))->click();
    auto* tavolozza = test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexColore"));
    tavolozza->setCurrentCell(4, 2);  // green &H00FF00
    const auto sfondo = [&](int n) {
      return test::Controllo<QLabel>(w, QStringLiteral("LabSqadraProX%1").arg(n))
          ->palette()
          .color(QPalette::Window);
    };
    EXPECT_EQ(sfondo(5), QColor(0, 255, 0));
    EXPECT_EQ(sfondo(1), QColor(255, 255, 0));
    test::Controllo<QLineEdit>(w, QStringLiteral("TextPublicita1"))
        ->setText(QStringLiteral(" Bar, Sport"));
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi0"))->click();
  }
  const ImpostaCedola c = LeggiImpostaCedola(r.p.s);
  EXPECT_EQ(c.colori[1], 0x00FF00u);
  EXPECT_EQ(c.pubblicita[1], " Bar, Sport");
  {
    InposCedolina w(r.p.s, false);
    EXPECT_EQ(test::Controllo<QLineEdit>(w, QStringLiteral("TextPublicita1"))->text(),
              QStringLiteral(" Bar, Sport"));
    test::Controllo<QRadioButton>(w, QStringLiteral("OptColora1"))->click();
    test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexColore"))->setCurrentCell(1, 2);
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi1"))->click();
  }
  EXPECT_EQ(LeggiImpostaCedola(r.p.s).colori[1], 0x00FF00u);
}

// The print button records the window's picture and opens the command recorder's preview;
// direct mode prints one page without showing the window.
TEST(InposCedolina, AnteprimaEStampaDiretta) {
  Ricevuta r;
  {
    InposCedolina w(r.p.s, false);
    w.show();
    bool vista = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
      if (auto* a = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
        t.stop();
        vista = true;
        EXPECT_FALSE(
            test::Controllo<QWidget>(w, QStringLiteral("StampaSinglSistemi"))->isVisible());
        EXPECT_EQ(r.p.s.stampa.corsa.SistemaInStampa, "In Stampa");
        w.close();  // refused while printing
        EXPECT_TRUE(w.isVisible());
        a->reject();
      }
    });
    t.start(10);
    test::Controllo<QPushButton>(w, QStringLiteral("StampaSinglSistemi"))->click();
    EXPECT_TRUE(vista);
    EXPECT_TRUE(test::Controllo<QWidget>(w, QStringLiteral("StampaSinglSistemi"))->isVisible());
    EXPECT_EQ(r.p.s.stampa.corsa.SistemaInStampa, "");
  }
  InposCedolina d(r.p.s, true);
  EXPECT_TRUE(d.Diretta());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(test::PagineDelPdf(r.pdf), 1);
}

// "Anteprima e Stampa Cedolina" of the slip window opens it, for "Cedolina carta" only.
TEST(InposCedolina, DallaFinestraSchedine) {
  Ricevuta r;
  r.p.s.colonne.Dimensiona(10);
  Colonna6 c{1, 2, 3, 4, 5, 6};
  r.p.s.colonne.Memorizza(c.data());
  ImpostaStampa w(r.p.s);
  ASSERT_FALSE(w.Rifiutata());
  EXPECT_TRUE(w.FrameS[10]->isHidden());
  w.OpCedola[2]->click();
  EXPECT_FALSE(w.FrameS[10]->isHidden());
  bool aperta = false;
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<InposCedolina*>(QApplication::activeModalWidget())) {
      t.stop();
      aperta = true;
      EXPECT_EQ(Testo(*d, QStringLiteral("LabCondizX1")), QStringLiteral("Sistema di prova"));
      test::Controllo<QPushButton>(*d, QStringLiteral("ComChiudi1"))->click();
    }
  });
  t.start(10);
  w.PulsanteGiu[0]->click();
  EXPECT_TRUE(aperta);
}

// The receipt's blocks do not run into each other: the retailer's lines in their own size and
// one line apart, clear of the advert box and of the dividing line like the game's name; the
// board's cells below its frame's caption.
TEST(InposCedolina, BlocchiSenzaSovrapposizioni) {
  Ricevuta r;
  r.p.s.stampa.TipoIntestazione = 1;
  r.p.s.stampa.IntestazioneNome = "Tabaccheria Rossi";
  r.p.s.stampa.IntestazioneVia = "Corso Italia 12";
  r.p.s.stampa.IntestazioneCitta = "56100 Pisa";
  r.p.s.stampa.IntestazioneTelefono = "050 123456";
  InposCedolina w(r.p.s, false);
  w.show();
  QApplication::processEvents();
  QRect pubblicita;
  for (QLineEdit* t : w.TextPublicita) pubblicita |= t->geometry();
  const QRect linea = w.Image1[0]->geometry();
  QRect precedente;
  for (int k : {0, 4, 5, 6, 8, 9}) {
    const QLabel* l = w.LabCondizX[static_cast<std::size_t>(k)];
    ASSERT_FALSE(l->text().isEmpty()) << k;
    EXPECT_GE(l->font().pointSizeF(), 8.0) << k;
    const QRect g = l->geometry();
    EXPECT_FALSE(g.intersects(pubblicita)) << k;
    EXPECT_FALSE(g.intersects(linea)) << k;
    EXPECT_FALSE(g.intersects(w.LabOstrana->geometry())) << k;
    if (!precedente.isNull()) {
      EXPECT_GE(g.top(), precedente.top() + l->fontMetrics().height()) << k;
    }
    precedente = g;
  }
  EXPECT_FALSE(w.LabOstrana->geometry().intersects(linea));
  const int sottoTitolo = w.Frame1X->contentsRect().top();
  for (int n = 1; n <= 48; ++n) {
    const QRect c = w.LabSqadraProX[static_cast<std::size_t>(n)]->geometry();
    EXPECT_GE(c.top(), sottoTitolo) << n;
    EXPECT_LE(c.bottom(), w.Frame1X->height()) << n;
  }
  const QLabel* nome = w.LabCondizX[7];
  EXPECT_LE(nome->mapTo(w.Frame1X, QPoint(0, nome->height())).y(), w.Frame1X->height());
  w.close();
}

// On a first start (no category chosen yet, the shipped pictures in their categories) the box
// shows the category in use and its picture is there at once; no block of the receipt covers
// another, whatever the size of the picture, except what a frame holds inside it.
TEST(InposCedolina, PrimoAvvioImmagineEBlocchiSeparati) {
  Ricevuta r;
  ASSERT_FALSE(std::filesystem::exists(r.p.s.dati.Percorso("immagini/cartella.txt")));
  InposCedolina w(r.p.s, false);
  w.show();
  QApplication::processEvents();
  ASSERT_NE(w.List3->currentItem(), nullptr);
  EXPECT_EQ(w.List3->currentItem()->text(), QStringLiteral("Calcio"));
  ASSERT_TRUE(w.ImagCheVoglio->isVisible());
  ASSERT_FALSE(w.ImagCheVoglio->pixmap().isNull());
  for (int i = 0; i < w.CombFoto->count(); ++i) {
    w.CombFoto->setCurrentIndex(i);
    emit w.CombFoto->activated(i);  // as a pick from the list
    QApplication::processEvents();
    std::vector<const QWidget*> blocchi;
    for (const QWidget* b : w.FramSchedinaX->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (b->isVisible() && !b->geometry().isEmpty()) blocchi.push_back(b);
    for (std::size_t a = 0; a < blocchi.size(); ++a)
      for (std::size_t b = a + 1; b < blocchi.size(); ++b) {
        const QRect ga = blocchi[a]->geometry(), gb = blocchi[b]->geometry();
        if (ga.contains(gb) || gb.contains(ga)) continue;  // a frame and what it holds
        EXPECT_FALSE(ga.intersects(gb))
            << "immagine " << i << ": " << blocchi[a]->metaObject()->className() << " \""
            << blocchi[a]->objectName().toStdString() << "\" " << ga.x() << "," << ga.y() << " "
            << ga.width() << "x" << ga.height() << " / " << blocchi[b]->metaObject()->className()
            << " \"" << blocchi[b]->objectName().toStdString() << "\" " << gb.x() << "," << gb.y()
            << " " << gb.width() << "x" << gb.height();
      }
  }
  w.close();
}

}  // namespace zef::gui
