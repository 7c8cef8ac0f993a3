#include "gui/platform/Applicazione.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "core/TestStato.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/PosizioneFinestra.h"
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
  GestioneSalva g(p.s, &principale);
  g.show();
  AttesoAlCentro(g);
  g.close();
  // Closing stores the place it had; the next opening returns there.
  const int x = p.s.PosizioniFinestre[63], y = p.s.PosizioniFinestre[64];
  EXPECT_EQ(x, g.x() * 15);
  EXPECT_EQ(y, g.y() * 15);
}

TEST_F(Posizionamento, PosizioneSalvata) {
  p.s.PosizioniFinestre[63] = 1500;
  p.s.PosizioniFinestre[64] = 3000;
  GestioneSalva g(p.s, &principale);
  g.show();
  EXPECT_EQ(g.pos(), QPoint(100, 200));
  g.close();
  // A place off the screen is not used.
  p.s.PosizioniFinestre[63] = 15 * QGuiApplication::primaryScreen()->size().width();
  GestioneSalva h(p.s, &principale);
  h.show();
  AttesoAlCentro(h);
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
  EXPECT_EQ(grande.geometry().topLeft(), area.topLeft() + principale.geometry().topLeft() -
                                             principale.pos());
}

}  // namespace
}  // namespace zef
