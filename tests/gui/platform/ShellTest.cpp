#include <gtest/gtest.h>

#include <QStandardPaths>

#include "core/base/Avvisi.h"
#include "gui/platform/Shell.h"

namespace zef {

TEST(Shell, CentroDelControlloInPixel) {
  EXPECT_EQ(CentroInPixel(1000, 455), QPoint(33, 15));
  EXPECT_EQ(CentroInPixel(0, 0), QPoint(0, 0));
  EXPECT_EQ(Pixel(6090), 406);
}

// Where the desktop has no program for web addresses (as under the test platform), the user is
// told which address did not open instead of nothing happening.
TEST(Shell, IndirizzoCheNessunoApreLoDice) {
  // A desktop with a browser launcher would open the page for real.
  if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    GTEST_SKIP() << "xdg-open installato";
  CodaAvvisi avvisi;
  EXPECT_FALSE(ApriDocumento(nullptr, QStringLiteral("http://127.0.0.1:9/"), &avvisi));
  ASSERT_EQ(avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*avvisi.mostrati[0].titolo, "Browser:");
  EXPECT_EQ(*avvisi.mostrati[0].righe[2], "http://127.0.0.1:9/");
}

}  // namespace zef
