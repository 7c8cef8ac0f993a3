// The names list the program ships must be the one its tables give, or "Ridotti Immediati" offers
// systems that are gone and hides new ones.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "generanomiridotti/NomiRidotti.h"

namespace zef {
namespace {

TEST(NomiRidotti, IlFileFornitoEQuelloCheDannoLeTabelle) {
  std::ifstream f(std::string(ZEF_DATI_SORGENTE) + "/utente/garv/nomir.rid", std::ios::binary);
  ASSERT_TRUE(f);
  const std::string fornito((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(fornito == strumenti::TestoNomiRidotti())
      << "rigenerare: build/test/tools/generanomiridotti data/utente/garv/nomir.rid";
}

}  // namespace
}  // namespace zef
