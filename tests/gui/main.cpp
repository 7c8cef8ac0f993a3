// Window tests run under QT_QPA_PLATFORM=offscreen with one QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/platform/Applicazione.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  zef::PreparaApplicazione(app);  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
