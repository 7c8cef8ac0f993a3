#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "core/TestStato.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/printing/DecoroCedolina.h"
#include "gui/Controlli.h"
#include "gui/cruciverba/CruciverbaInformazioni.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/F_Anteprima.h"

namespace zef::gui {
namespace {

// A scheme of 9 cells down and 7 across: numbers 1..36 (fixed 12), a block; 100 columns at 1
// euro in 3 shares; the receipt printer is "PDF".
struct Ricevuta {
  test::StatoDiProva p;
  QString pdf;
  Ricevuta() {
    Stato& s = p.s;
    StatoCruciverba& c = s.cruciverba;
    c.RigheCruciverba = 9;
    c.ColonneCruciverba = 7;
    for (int a = 0; a < 9; ++a)
      for (int b = 0; b < 7; ++b)
        c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            static_cast<std::int16_t>(1 + (a * 7 + b) % 36);
    c.CelleCruciverba[1][4] = 112;
    c.CelleCruciverba[8][6] = 205;
    c.NomeSchema = "kvz4";
    c.ModoImpostazioneCruciverba = 1;
    ContaSistemiCruciverba(c);
    s.opzioni.CostoColonna = kUnitaValuta;
    s.stampa.QuoteSistema = 3;
    s.stampa.StampanteCedolina = "PDF";
    s.stampa.StampanteTabulato = "PDF";
    pdf = QString::fromStdString((p.cartella.Percorso() / "cedolina.pdf").string());
    ImpostaFilePdf(pdf);
  }
  ~Ricevuta() { ImpostaFilePdf(QString()); }
  DidascalieCruciverba e{"Colonne =  100", "Euro:     =   100,00"};
};

QString Testo(const QWidget& w, int k) {
  const auto* l = test::Controllo<QLabel>(w, QStringLiteral("Label1_%1").arg(k));
  return l ? l->text() : QString();
}

TEST(CruciverbaInformazioni, CampiGrigliaENumeri) {
  Ricevuta r;
  CruciverbaInformazioni w(r.p.s, r.e);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Cedolina Cruciverba:  kvz4.sck"));
  EXPECT_EQ(Testo(w, 6), QStringLiteral(" 9  X  7"));
  EXPECT_EQ(Testo(w, 21), QStringLiteral("3"));
  EXPECT_EQ(Testo(w, 22), QStringLiteral("€  33,33"));
  EXPECT_EQ(Testo(w, 16), QStringLiteral("100"));
  EXPECT_EQ(Testo(w, 11), QStringLiteral("Globale    Garanzia integrale"));
  EXPECT_TRUE(test::Controllo<QLabel>(w, QStringLiteral("Label1_2"))->isHidden());
  EXPECT_EQ(test::Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->title(),
            QStringLiteral("Numeri in Gioco 36"));
  auto* griglia = test::Controllo<QTableWidget>(w, QStringLiteral("MsCruc"));
  ASSERT_EQ(griglia->rowCount(), 9);
  ASSERT_EQ(griglia->columnCount(), 7);
  EXPECT_EQ(griglia->rowHeight(0), 539 / 15);
  EXPECT_EQ(test::TestoCella(griglia, 1, 4), QStringLiteral("12"));
  EXPECT_EQ(test::TestoCella(griglia, 8, 6), QString());  // a block shows no number
  auto* numeri = test::Controllo<QTableWidget>(w, QStringLiteral("MsCasuale"));
  EXPECT_EQ(test::TestoCella(numeri, 0, 6), QStringLiteral(" 7"));
  EXPECT_EQ(test::TestoCella(numeri, 3, 9), QStringLiteral("-"));  // 40 is not in the scheme
  EXPECT_EQ(test::TestoCella(numeri, 4, 8), QString());            // 49 and 50 stay empty
  EXPECT_EQ(numeri->item(3, 9)->background().color(), QColor(0, 0, 0));
}

// Option 6 and the red of the palette colour both numbers of the fraction; "OK" writes line 7,
// "Annulla" writes nothing.
TEST(CruciverbaInformazioni, ColoriDellaCedolina) {
  Ricevuta r;
  {
    CruciverbaInformazioni w(r.p.s, r.e);
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi3"))->click();
    EXPECT_FALSE(test::Controllo<QWidget>(w, QStringLiteral("Frame7"))->isHidden());
    test::Controllo<QRadioButton>(w, QStringLiteral("OptColora6"))->click();
    test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexColore"))->setCurrentCell(1, 2);
    for (int k : {0, 21}) {
      SCOPED_TRACE(testing::Message() << "k=" << k);
      EXPECT_EQ(test::Controllo<QLabel>(w, QStringLiteral("Label1_%1").arg(k))
                    ->palette()
                    .color(QPalette::WindowText),
                QColor(255, 0, 0));
    }
    test::Controllo<QRadioButton>(w, QStringLiteral("OptColora3"))->click();
    test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexColore"))->setCurrentCell(4, 2);
    EXPECT_EQ(test::Controllo<QTableWidget>(w, QStringLiteral("MsCruc"))
                  ->item(0, 0)
                  ->background()
                  .color(),
              QColor(0, 255, 0));
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi0"))->click();
  }
  ColoriCedolaCruciverba c = LeggiColoriCedolaCruciverba(r.p.s);
  EXPECT_EQ(c[6], 255u);
  EXPECT_EQ(c[3], 0x00FF00u);
  EXPECT_EQ(r.p.Leggi("piramide/cedolac.txt").substr(0, 2), "0\r");
  {
    CruciverbaInformazioni w(r.p.s, r.e);
    // A click before any option recolours the board's numbers; "Annulla" keeps nothing.
    test::Controllo<QTableWidget>(w, QStringLiteral("MSFlexColore"))->setCurrentCell(5, 2);
    EXPECT_EQ(w.Colori()[0], 0xFF0000u);
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi1"))->click();
  }
  c = LeggiColoriCedolaCruciverba(r.p.s);
  EXPECT_EQ(c[0], 0u);
  EXPECT_EQ(c[6], 255u);
}

// The category's pictures, the preferred one at load, a random one on a change of category, the
// personal texts kept per picture by "OK".
TEST(CruciverbaInformazioni, ImmaginiDellaCategoria) {
  Ricevuta r;
  // Only the test's own pictures: the shipped ones go.
  std::filesystem::remove_all(r.p.s.dati.Percorso("immagini/Natale"));
  std::filesystem::create_directories(r.p.s.dati.Percorso("immagini/Natale"));
  for (const char* n : {"a.gif", "b.bmp", "c.gif"}) {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(
        QString::fromStdString(r.p.s.dati.Percorso(std::string("immagini/Natale/") + n).string()),
        std::string(n).ends_with("gif") ? "PNG" : "BMP");
  }
  ImpostaCartellaCedolina imposta;
  imposta.ImmagineScelta = 3;  // not a picture of the folder
  imposta.TestiImmagini[1] = "Auguri";
  ScriviImpostaCartella(r.p.s, "Natale", imposta);
  ScriviFileCartella(r.p.s, "Natale");
  {
    CruciverbaInformazioni w(r.p.s, r.e);
    auto* foto = test::Controllo<QComboBox>(w, QStringLiteral("CombFoto"));
    EXPECT_EQ(foto->count(), 3);
    EXPECT_EQ(foto->currentIndex(), 0);  // the preferred picture is not there: picture 0
    foto->setCurrentIndex(1);
    emit foto->activated(1);
    auto* testo = test::Controllo<QLineEdit>(w, QStringLiteral("TexScritta"));
    EXPECT_EQ(testo->text(), QStringLiteral("Auguri"));
    EXPECT_EQ(testo->maxLength(), 20);
    // A release on the category list: saved, read again, a random picture made the preferred.
    auto* categorie = test::Controllo<QListWidget>(w, QStringLiteral("List3"));
    EXPECT_EQ(categorie->currentItem()->text(), QStringLiteral("Natale"));
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(categorie, &su);
    QApplication::processEvents();
    EXPECT_GE(foto->currentIndex(), 0);
    EXPECT_LE(foto->currentIndex(), 2);
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi0"))->click();
  }
  ImpostaCartellaCedolina letta;
  ASSERT_TRUE(LeggiImpostaCartella(r.p.s, "Natale", letta));
  EXPECT_GE(letta.ImmagineScelta, 0);
  EXPECT_LE(letta.ImmagineScelta, 2);
  EXPECT_EQ(letta.TestiImmagini[1], "Auguri");
}

// The print button records the window's picture and opens the command recorder's preview with
// the editing controls hidden; they come back afterwards and the colour panel stays closed.
// The picture chooser (number and category) and the box of the personal text stand clear of
// every text of the receipt.
TEST(CruciverbaInformazioni, SceltaImmagineNonCopreITesti) {
  Ricevuta r;
  CruciverbaInformazioni w(r.p.s, r.e);
  w.show();
  QApplication::processEvents();
  for (const char* nome : {"List3", "CombFoto", "TexScritta"}) {
    SCOPED_TRACE(testing::Message() << "nome=\"" << nome << "\"");
    const auto* scelta = test::Controllo<QWidget>(w, QString::fromLatin1(nome));
    ASSERT_NE(scelta, nullptr);
    const QRect g(scelta->mapTo(&w, QPoint(0, 0)), scelta->size());
    for (const QLabel* l : w.findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
      const QRect e(l->mapTo(&w, QPoint(0, 0)), l->size());
      EXPECT_FALSE(g.intersects(e)) << nome << " copre \"" << l->text().toStdString() << "\"";
    }
  }
}

TEST(CruciverbaInformazioni, Anteprima) {
  Ricevuta r;
  CruciverbaInformazioni w(r.p.s, r.e);
  w.show();
  QApplication::setActiveWindow(&w);
  test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi3"))->click();
  // The empty personal text has the focus: its caret stays out of the picture.
  auto* scritta = test::Controllo<QLineEdit>(w, QStringLiteral("TexScritta"));
  scritta->setFocus();
  ASSERT_TRUE(scritta->hasFocus());
  bool vista = false;
  QTimer t;
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* a = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
      t.stop();
      vista = true;
      EXPECT_FALSE(test::Controllo<QWidget>(w, QStringLiteral("ComStampa"))->isVisible());
      EXPECT_FALSE(test::Controllo<QWidget>(w, QStringLiteral("List3"))->isVisible());
      EXPECT_FALSE(scritta->hasFocus());
      w.close();  // refused while printing
      EXPECT_TRUE(w.isVisible());
      a->reject();
    }
  });
  t.start(10);
  test::Controllo<QPushButton>(w, QStringLiteral("ComStampa"))->click();
  EXPECT_TRUE(vista);
  EXPECT_TRUE(test::Controllo<QWidget>(w, QStringLiteral("ComStampa"))->isVisible());
  EXPECT_TRUE(test::Controllo<QWidget>(w, QStringLiteral("Frame7"))->isHidden());
  EXPECT_EQ(w.focusWidget(), scritta);  // given back
}

}  // namespace
}  // namespace zef::gui
