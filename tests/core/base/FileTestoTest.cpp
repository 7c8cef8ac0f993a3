#include "core/base/FileTesto.h"

#include <gtest/gtest.h>

namespace zef {

TEST(FileTesto, NumeriInFormaLibera) {
  EXPECT_EQ(TestoNumero(1), " 1 ");
  EXPECT_EQ(TestoNumero(-3), "-3 ");
  EXPECT_EQ(TestoNumero(0), " 0 ");
}

}  // namespace zef
