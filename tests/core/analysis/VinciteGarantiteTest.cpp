// The guaranteed wins of the columns window and the best score of every draw.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/analysis/VinciteGarantite.h"

namespace zef {
namespace {

using Testi = std::array<std::string, 7>;

struct Sistema {
  std::vector<std::uint8_t> righe;
  std::vector<int> giocati;
  IntervalloVincite In(std::vector<int> capogiochi = {}) const {
    return {giocati, std::move(capogiochi), righe.data(),
            static_cast<std::int64_t>(righe.size() / 6)};
  }
};

Sistema UnaColonna(int giocati) {
  Sistema s{{1, 2, 3, 4, 5, 6}, {}};
  for (int n = 1; n <= giocati; ++n) s.giocati.push_back(n);
  return s;
}

Sistema IntegraleDiSette() {
  Sistema s;
  for (int fuori = 7; fuori >= 1; --fuori)
    for (int n = 1; n <= 7; ++n)
      if (n != fuori) s.righe.push_back(static_cast<std::uint8_t>(n));
  for (int n = 1; n <= 7; ++n) s.giocati.push_back(n);
  return s;
}

std::vector<Testi> Testo(const BloccoVincite& b) {
  std::vector<Testi> t;
  for (const RigaVincite& r : b.Righe) t.push_back(r.Separatore ? Testi{"-"} : r.Testi);
  return t;
}

TEST(VinciteGarantite, BlocchiDegliEsempi) {
  struct Caso {
    const char* nome;
    Sistema s;
    std::vector<int> capogiochi;
    int k;
    std::vector<Testi> righe;
  };
  const Testi sep{"-"};
  for (const Caso& c : std::initializer_list<Caso>{
           {"colonna, 3",
            UnaColonna(7),
            {},
            3,
            {{"3", "", "", "", " 1", " 0", "57,143"}, {"3", "", "", "", "", " 1", "42,857"}}},
           {"colonna, 4",
            UnaColonna(7),
            {},
            4,
            {sep,
             {"4", "", "", " 1", " 0", " 0", "42,857"},
             {"4", "", "", "", " 1", " 0", "57,143"}}},
           {"colonna, 5",
            UnaColonna(7),
            {},
            5,
            {sep,
             {"5", "", " 1", " 0", " 0", " 0", "28,571"},
             {"5", "", "", " 1", " 0", " 0", "71,429"}}},
           {"colonna, 6",
            UnaColonna(7),
            {},
            6,
            {sep,
             {"Sei", " 1", " 0", " 0", " 0", " 0", "14,286"},
             {"Sei", "", " 1", " 0", " 0", " 0", "85,714"}}},
           {"colonna, capogiochi",
            UnaColonna(7),
            {1, 2, 3, 4, 5, 6},
            6,
            {sep, {"Sei", " 1", " 0", " 0", " 0", " 0", "100,000"}}},
           {"integrale di 7, 5",
            IntegraleDiSette(),
            {},
            5,
            {sep, {"5", "", " 2", " 5", " 0", " 0", "100,000"}}},
           {"integrale di 7, 6",
            IntegraleDiSette(),
            {},
            6,
            {sep, {"Sei", " 1", " 6", " 0", " 0", " 0", "100,000"}}},
           {"meno di tre giocati", UnaColonna(2), {}, 3, {}},
           {"capogioco non giocato", UnaColonna(7), {9}, 4, {sep}}}) {
    const BloccoVincite b = VinciteGarantite(c.s.In(c.capogiochi), c.k);
    EXPECT_EQ(Testo(b), c.righe) << c.nome;
  }
}

TEST(VinciteGarantite, ClassiENessunaVincita) {
  // Twelve columns sharing 1 and 2; only the first holds 3; none holds 40, 41 or 42.
  Sistema s;
  for (int i = 0; i < 12; ++i)
    for (int n : {1, 2, 3 + i, 20 + i, 33 + (i % 3), 36 + (i % 4)})
      s.righe.push_back(static_cast<std::uint8_t>(n));
  s.giocati = {1, 2, 3, 40, 41, 42};
  const BloccoVincite b = VinciteGarantite(s.In(), 3);
  EXPECT_EQ(b.Provati, 20);
  const std::vector<Testi> atteso{{"3", "", "", "", " 1", " 11", "05,000"},
                                  {"3", "", "", "", "", " 12", "15,000"},
                                  {"3", "", "", "", "", " 1", "30,000"},
                                  {"3", "", "", "", "", "", "50,000"}};
  EXPECT_EQ(Testo(b), atteso);
  EXPECT_EQ(TestoIntervalloConteggi(5, 12), " 5-12");
}

TEST(VinciteGarantite, MiglioriPunteggiEFermata) {
  const Sistema s = UnaColonna(7);
  MiglioriPunteggi m = ContaMiglioriPunteggi(s.giocati, {}, s.righe.data(), 1);
  EXPECT_EQ(m.T, 7);
  EXPECT_EQ(m.A[6], 1);
  EXPECT_EQ(m.A[5], 6);
  m = ContaMiglioriPunteggi(s.giocati, {7}, s.righe.data(), 1);
  EXPECT_EQ(m.T, 6);
  EXPECT_EQ(m.A[5], 6);
  // Thirty numbers: a stop at the first pause gives no result.
  std::vector<int> trenta;
  for (int n = 1; n <= 30; ++n) trenta.push_back(n);
  IntervalloVincite in{trenta, {}, s.righe.data(), 1};
  const BloccoVincite b = VinciteGarantite(in, 6, [](std::int64_t, std::int64_t) { return false; });
  EXPECT_TRUE(b.Interrotto);
  EXPECT_TRUE(b.Righe.empty());
}

}  // namespace
}  // namespace zef
