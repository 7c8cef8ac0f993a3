// Window tests run under QT_QPA_PLATFORM=offscreen with one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "gui/conditions/ApriCondizione.h"
#include "gui/platform/Applicazione.h"
#include "gui/SchermiDiProva.h"

namespace {

// The condition opener is program-wide: every test starts with no editor registered, so that
// none depends on what an earlier one registered (a test that builds the main window, or calls
// RegistraEditoriCondizioni, gets them all).
class EditoriAzzerati : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { zef::DimenticaEditori(); }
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
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EditoriAzzerati);
  return RUN_ALL_TESTS();
}
