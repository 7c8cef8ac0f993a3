#include <gtest/gtest.h>

#include "core/conditions/core/SigleLivelli.h"

namespace zef {
namespace {

TEST(SigleLivelli, AlfabetoSenzaJeK) {
  const struct {
    int livello;
    const char* sigla;
  } casi[] = {{0, "--"},  {1, "A "},  {9, "I "},  {10, "L "}, {20, "V "}, {21, "AA"},
              {29, "II"}, {30, "LL"}, {40, "VV"}, {-1, ""},   {41, ""}};
  for (const auto& c : casi) EXPECT_EQ(SiglaLivello(c.livello), c.sigla) << c.livello;
}

}  // namespace
}  // namespace zef
