#include <gtest/gtest.h>

#include "gui/platform/Shell.h"

namespace zef {

TEST(Shell, CentroDelControlloInPixel) {
  EXPECT_EQ(CentroInPixel(1000, 455), QPoint(33, 15));
  EXPECT_EQ(CentroInPixel(0, 0), QPoint(0, 0));
  EXPECT_EQ(Pixel(6090), 406);
}

}  // namespace zef
