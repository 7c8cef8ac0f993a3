#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/TestStato.h"
#include "gui/SchermiDiProva.h"
#include "gui/platform/Applicazione.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/retailer/Quote.h"
#include "gui/systems/GestioneSalva.h"

namespace zef {
namespace {

// A caption less its mnemonic mark.
QString Testo(const QString& t) { return QString(t).remove(u'&'); }

QString Cartella(const test::StatoDiProva& p, const char* rel) {
  return QString::fromStdString(p.s.dati.Percorso(rel).string());
}

// Qt's own dialogs inside the program speak Italian: the buttons of a message box and the
// labels of the file dialog.
TEST(Applicazione, DialoghiDiQtInItaliano) {
  ASSERT_TRUE(PreparaApplicazione(*qApp)) << "qt6-translations-l10n is not installed";
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Yes);
  EXPECT_EQ(Testo(box.button(QMessageBox::Save)->text()), QStringLiteral("Salva"));
  EXPECT_EQ(Testo(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Annulla"));
  EXPECT_EQ(Testo(box.button(QMessageBox::Yes)->text()), QStringLiteral("Sì"));

  test::StatoDiProva p;
  QFileDialog d;
  PreparaDialogoFile(d, ModoDialogoFile::Salva, QStringLiteral("Salva "), QStringLiteral("prova"),
                     QStringLiteral("File testo (*.txt)"), Cartella(p, "kvz"));
  const auto* cercaIn = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  const auto* nomeFile = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  ASSERT_TRUE(cercaIn && nomeFile);
  EXPECT_EQ(Testo(cercaIn->text()), QStringLiteral("Cerca in:"));
  EXPECT_EQ(Testo(nomeFile->text()), QStringLiteral("Nome del file:"));
  const auto* bottoni = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_TRUE(bottoni);
  EXPECT_EQ(Testo(bottoni->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annulla"));
}

// File dialogs start in the program's folder for the kind of file, under the data root, and
// behave as the mode asks.
TEST(DialoghiFile, CartellaEModo) {
  test::StatoDiProva p;
  const QString kvz = Cartella(p, "kvz");
  ASSERT_NE(QDir::currentPath(), kvz);
  for (const auto modo : {ModoDialogoFile::Apri, ModoDialogoFile::Salva}) {
    SCOPED_TRACE(testing::Message() << "modo " << static_cast<int>(modo));
    QFileDialog d;
    PreparaDialogoFile(d, modo, QStringLiteral("Apri "), QString(),
                       QStringLiteral("File testo (*.txt)"), kvz);
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(kvz).canonicalPath());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Apri "));
    const bool apri = modo == ModoDialogoFile::Apri;
    EXPECT_EQ(d.acceptMode(), apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    EXPECT_EQ(d.fileMode(), apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
  }
}

// Where windows open: at their saved place, else centred on the main window; never at the
// screen's corner over the main window's menus.
class Posizionamento : public ::testing::Test {
 protected:
  void SetUp() override {
    principale.setGeometry(QRect(40, 30, 900, 700));
    principale.show();
  }
  // Centres compared within a pixel: halves round either way.
  void AttesoAlCentro(const QWidget& w) {
    const QPoint d = w.geometry().center() - principale.geometry().center();
    EXPECT_LE(std::abs(d.x()), 1) << w.geometry().x() << "," << w.geometry().y();
    EXPECT_LE(std::abs(d.y()), 1) << w.geometry().x() << "," << w.geometry().y();
  }
  test::StatoDiProva p;
  QMainWindow principale;
};

TEST_F(Posizionamento, SenzaPosizioneSalvataAlCentroDellaPrincipale) {
  // A fresh install stores zeros: that is no place.
  GestioneSalva g(p.s, "", &principale);
  g.show();
  AttesoAlCentro(g);
  g.close();
  // Closing stores the place it had (its client area's corner); the next opening returns there.
  const int x = p.s.PosizioniFinestre[63], y = p.s.PosizioniFinestre[64];
  EXPECT_EQ(x, g.geometry().x() * 15);
  EXPECT_EQ(y, g.geometry().y() * 15);
}

// Opened and closed ten times, a window stays where it was, whether its frame is known before it
// is mapped or not (a window manager tells it only afterwards: the native window made first).
TEST_F(Posizionamento, StessoPostoAOgniApertura) {
  for (const bool nativaPrima : {false, true}) {
    SCOPED_TRACE(testing::Message() << "nativaPrima=" << nativaPrima);
    p.s.PosizioniFinestre[63] = 15 * 300;
    p.s.PosizioniFinestre[64] = 15 * 200;
    std::vector<QRect> posti;
    for (int volta = 0; volta < 10; ++volta) {
      QDialog d(&principale);
      d.resize(200, 100);
      if (nativaPrima) d.winId();
      RipristinaPosizione(d, p.s, 63);
      d.show();
      QCoreApplication::processEvents();
      // The client area opens where it was stored, so the frame cannot shift it on the way.
      EXPECT_EQ(d.geometry().topLeft(), QPoint(300, 200)) << nativaPrima << " " << volta;
      posti.push_back(d.frameGeometry());
      MemorizzaPosizione(d, p.s, 63);
      d.close();
    }
    EXPECT_NE(posti.front().topLeft(), QPoint(0, 0));
    for (const QRect& r : posti) EXPECT_EQ(r, posti.front()) << nativaPrima;
  }
  // The shares dialog through its own opening and closing.
  std::vector<QPoint> posti;
  for (int volta = 0; volta < 10; ++volta) {
    QTimer::singleShot(0, [&] {
      if (QWidget* q = QApplication::activeModalWidget()) {
        posti.push_back(q->frameGeometry().topLeft());
        q->close();
      }
    });
    gui::ApriQuote(p.s, &principale);
  }
  ASSERT_EQ(posti.size(), 10u);
  for (const QPoint& q : posti) EXPECT_EQ(q, posti.front());
}

TEST_F(Posizionamento, PosizioneSalvata) {
  p.s.PosizioniFinestre[63] = 1500;
  p.s.PosizioniFinestre[64] = 3000;
  GestioneSalva g(p.s, "", &principale);
  g.show();
  EXPECT_EQ(g.geometry().topLeft(), QPoint(100, 200));
  g.close();
  // A place off the screen is not used.
  p.s.PosizioniFinestre[63] = 15 * QGuiApplication::primaryScreen()->size().width();
  GestioneSalva h(p.s, "", &principale);
  h.show();
  AttesoAlCentro(h);
}

// A window that grows is kept inside the screen it is on: moved, made smaller, or its contents
// scrolled when they cannot shrink.
TEST_F(Posizionamento, CrescendoRestaNelloSchermo) {
  for (const QSize lato : {QSize(1280, 1024), QSize(1024, 768)}) {
    SCOPED_TRACE(testing::Message() << lato.width() << "x" << lato.height());
    QScreen* schermo = test::SchermoDiProva(lato);
    ASSERT_NE(schermo, nullptr) << lato.width();
    const QRect area = schermo->availableGeometry();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* corpo = new QWidget(&w);
    corpo->setMinimumSize(300, 200);
    l->addWidget(corpo);
    w.setGeometry(
        QRect(area.topLeft() + QPoint(lato.width() - 400, lato.height() - 300), QSize(320, 220)));
    w.show();
    QCoreApplication::processEvents();
    // Taller than the room below it: moved up.
    corpo->setMinimumSize(300, lato.height() - 200);
    TieniNelloSchermo(w);
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().y() << " " << lato.height();
    // Larger than the screen: scrolled.
    corpo->setMinimumSize(lato.width() + 100, lato.height() + 100);
    TieniNelloSchermo(w);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(w.frameGeometry())) << lato.width();
    EXPECT_NE(w.findChild<QScrollArea*>(), nullptr);
    EXPECT_TRUE(corpo->isVisible());
  }
}

// A window that asks for a whole screen and fits itself before it is shown, while the only main
// window shown is full screen (no frame to go by): it leaves room for the frame it gets, so that
// once shown nothing of it, frame included, lies beyond the screen's edges, and it does not have
// to jump back.
TEST_F(Posizionamento, PrimaDiMostrarsiLasciaPostoAllaCornice) {
  principale.hide();
  for (const QSize lato : {QSize(1280, 1024), QSize(1024, 768)}) {
    SCOPED_TRACE(testing::Message() << lato.width() << "x" << lato.height());
    QScreen* schermo = test::SchermoDiProva(lato);
    ASSERT_NE(schermo, nullptr);
    const QRect area = schermo->availableGeometry();
    QMainWindow pieno;
    pieno.setScreen(schermo);
    pieno.setGeometry(area);
    pieno.showFullScreen();
    QCoreApplication::processEvents();
    ASSERT_TRUE((pieno.frameGeometry().topLeft() - pieno.geometry().topLeft()).isNull());
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    l->addWidget(new QPushButton(QStringLiteral("Stampa Schedine")));
    test::SulloSchermoDiProva(w, lato);
    w.resize(lato.width() + 300, lato.height());
    TieniNelloSchermo(w);  // as a window does in its constructor
    const QRect prima = w.geometry();
    w.show();
    QCoreApplication::processEvents();
    const QRect cornice = w.frameGeometry();
    ASSERT_NE(cornice, w.geometry());  // the platform frames it
    const QMargins margini(w.geometry().left() - cornice.left(), w.geometry().top() - cornice.top(),
                           cornice.right() - w.geometry().right(),
                           cornice.bottom() - w.geometry().bottom());
    EXPECT_TRUE(area.contains(prima.marginsAdded(margini)))
        << prima.width() << "x" << prima.height();
    EXPECT_TRUE(area.contains(cornice));
    EXPECT_EQ(w.geometry(), prima);
  }
  principale.show();
}

// A window of the work area taller than the area, with no minimum of its own: its contents are
// kept whole and scroll, never squeezed below what they need nor cut; one that fits once moved
// is only moved.
TEST_F(Posizionamento, NellAreaAltaScorreSenzaSchiacciare) {
  QMdiArea area(&principale);
  principale.setCentralWidget(&area);
  QCoreApplication::processEvents();
  const int alta = area.viewport()->height();
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  std::vector<QPushButton*> pulsanti;
  for (int i = 0; i < 40; ++i)
    pulsanti.push_back(new QPushButton(QStringLiteral("Riga %1").arg(i)));
  for (QPushButton* b : pulsanti) l->addWidget(b);
  ASSERT_GT(corpo->minimumSizeHint().height(), alta);
  QMdiSubWindow* finestra = area.addSubWindow(corpo);
  finestra->showNormal();
  finestra->setMinimumSize(0, 0);
  finestra->resize(300, alta + 200);
  TieniNelloSchermo(*finestra);
  QCoreApplication::processEvents();
  EXPECT_LE(finestra->geometry().bottom(), area.viewport()->rect().bottom());
  auto* scorrimento = finestra->findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra"));
  ASSERT_NE(scorrimento, nullptr);
  EXPECT_GT(scorrimento->verticalScrollBar()->maximum(), 0);
  for (QPushButton* b : pulsanti) EXPECT_GE(b->height(), b->minimumSizeHint().height());
  // Short enough for the area, but lower than its bottom edge: moved up, at its size.
  auto* bassa = area.addSubWindow(new QLabel(QStringLiteral("bassa")));
  bassa->showNormal();
  bassa->setGeometry(10, alta - 50, 200, 150);
  TieniNelloSchermo(*bassa);
  EXPECT_EQ(bassa->size(), QSize(200, 150));
  EXPECT_LE(bassa->geometry().bottom(), area.viewport()->rect().bottom());
}

// The two windows that open together are placed while the main window is still too small for
// both side by side: the right one lies over the left one, which stays whole; once the main
// window takes its final size they are placed again, side by side, the left one at the width
// it asked for. Moved by the user, they stay where they are.
TEST_F(Posizionamento, AffiancateDiNuovoQuandoLAreaCresce) {
  QMdiArea area(&principale);
  principale.setCentralWidget(&area);
  principale.resize(500, 400);
  QCoreApplication::processEvents();
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  for (int i = 0; i < 3; ++i)
    l->addWidget(new QPushButton(QStringLiteral("Inserisci ridotto personale")));
  QMdiSubWindow* sinistra = area.addSubWindow(corpo);
  sinistra->showNormal();
  sinistra->setMinimumSize(0, 0);
  const int voluta = sinistra->width();
  QMdiSubWindow* destra = area.addSubWindow(new QLabel(QStringLiteral("destra")));
  destra->resize(200, 100);
  destra->showNormal();
  destra->move(50, 0);
  QCoreApplication::processEvents();
  AffiancaNellArea(*sinistra, *destra);
  QCoreApplication::processEvents();
  ASSERT_TRUE(sinistra->geometry().intersects(destra->geometry()));
  EXPECT_EQ(sinistra->width(), voluta);
  principale.resize(voluta + 400, 600);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_GE(sinistra->width(), voluta);
  EXPECT_FALSE(sinistra->geometry().intersects(destra->geometry()));
  // At the right edge of the part of the area on the screen.
  const int bordo = std::min(
      area.viewport()->rect().right(),
      area.viewport()->mapFromGlobal(principale.screen()->availableGeometry().topRight()).x());
  EXPECT_EQ(destra->geometry().right(), bordo);
  if (auto* s = sinistra->findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra"))) {
    EXPECT_EQ(s->horizontalScrollBar()->maximum(), 0);
  }
  // Moved from elsewhere: a later change of the area leaves them be.
  destra->move(10, 300);
  QCoreApplication::processEvents();
  principale.resize(voluta + 300, 600);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(destra->pos(), QPoint(10, 300));
}

// Two windows of the work area that do not fit side by side, the left one with no minimum of its
// own (as showing it normal leaves it): it keeps the width its buttons need, neither cutting
// their captions nor scrolling sideways, and the right one lies over its right part at the
// area's right edge.
TEST_F(Posizionamento, AffiancateSenzaTagliareIPulsanti) {
  QMdiArea area(&principale);
  principale.setCentralWidget(&area);
  QCoreApplication::processEvents();
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  auto* pulsante = new QPushButton(QStringLiteral("Pronostico statistico + casuale"), corpo);
  l->addWidget(pulsante);
  l->addWidget(new QPushButton(QStringLiteral("Inserisci ridotto personale"), corpo));
  QMdiSubWindow* sinistra = area.addSubWindow(corpo);
  sinistra->showNormal();
  sinistra->setMinimumSize(0, 0);
  QMdiSubWindow* destra = area.addSubWindow(new QLabel(QStringLiteral("destra")));
  destra->resize(area.viewport()->width() - sinistra->minimumSizeHint().width() / 2, 100);
  destra->showNormal();
  destra->move(sinistra->width() / 2, 0);
  QCoreApplication::processEvents();
  ASSERT_TRUE(sinistra->geometry().intersects(destra->geometry()));
  AffiancaNellArea(*sinistra, *destra);
  QCoreApplication::processEvents();
  EXPECT_TRUE(sinistra->geometry().intersects(destra->geometry()));
  EXPECT_EQ(sinistra->x(), 0);
  EXPECT_EQ(
      destra->geometry().right(),
      std::min(
          area.viewport()->rect().right(),
          area.viewport()->mapFromGlobal(principale.screen()->availableGeometry().topRight()).x()));
  EXPECT_GE(pulsante->width(), pulsante->minimumSizeHint().width());
  EXPECT_EQ(sinistra->findChild<QScrollArea*>(QStringLiteral("ScorrimentoFinestra")), nullptr);
}

TEST_F(Posizionamento, FinestraSenzaProprietarioAlCentroDellaPrincipale) {
  QWidget w;
  w.resize(300, 200);
  w.show();
  AttesoAlCentro(w);
  // A window larger than the screen starts at its top-left edge, not above it.
  QWidget grande;
  grande.resize(5000, 5000);
  grande.show();
  const QRect area = principale.screen()->availableGeometry();
  EXPECT_EQ(grande.geometry().topLeft(),
            area.topLeft() + principale.geometry().topLeft() - principale.pos());
}

// A dialog opened from a menu of the menu bar has the menu as owner: it opens centred on the main
// window, not on the menu that has just closed near the screen's edge.
TEST_F(Posizionamento, DialogoDaUnMenuAlCentroDellaPrincipale) {
  QMenu menu(&principale);
  for (int i = 0; i < 30; ++i) menu.addAction(QStringLiteral("Voce %1").arg(i));
  menu.popup(principale.geometry().topLeft() + QPoint(20, 20));
  QCoreApplication::processEvents();
  menu.hide();
  QDialog d(&menu);
  d.resize(600, 300);
  d.show();
  AttesoAlCentro(d);
}

}  // namespace
}  // namespace zef
