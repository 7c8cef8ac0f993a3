// Window tests run under QT_QPA_PLATFORM=offscreen with one QApplication.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryFile>

#include "gui/SchermiDiProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/platform/Applicazione.h"
#include "gui/platform/NomiAccessibili.h"

namespace {

// The condition opener is program-wide: every test starts with no editor registered, so that
// none depends on what an earlier one registered (a test that builds the main window, or calls
// RegistraEditoriCondizioni, gets them all).
class EditoriAzzerati : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { zef::DimenticaEditori(); }
};

// Every window any test shows is walked: a button it shows with neither caption nor accessible
// name fails the test that showed it.
class PulsantiSenzaNome : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* finestra = static_cast<QWidget*>(o);
    if (!finestra->isWindow()) return false;
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
      // Qt's own corner button of a table selects all; it is no control of the program.
      if (b->window() != finestra || !b->isVisibleTo(finestra) ||
          QLatin1String(b->metaObject()->className()) == QLatin1String("QTableCornerButton"))
        continue;
      if (zef::NomeControllo(*b).isEmpty())
        ADD_FAILURE() << "senza nome: " << b->metaObject()->className() << " \""
                      << b->objectName().toStdString() << "\" in "
                      << finestra->metaObject()->className() << " \""
                      << finestra->windowTitle().toStdString() << "\"";
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
  if (piattaforma.isEmpty()) piattaforma = "offscreen";
  // The offscreen platform gets the tests' extra screens from a configuration file.
  QTemporaryFile configurazione(QDir::tempPath() + QStringLiteral("/zef-schermi-XXXXXX.json"));
  if (piattaforma == "offscreen" && configurazione.open()) {
    configurazione.write(zef::test::ConfigurazioneSchermiDiProva());
    configurazione.flush();
    piattaforma += ":configfile=" + QFile::encodeName(configurazione.fileName());
  }
  qputenv("QT_QPA_PLATFORM", piattaforma);
  QApplication app(argc, argv);
  zef::PreparaApplicazione(app);  // as the program does
  app.installEventFilter(new PulsantiSenzaNome(&app));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EditoriAzzerati);
  return RUN_ALL_TESTS();
}
