// The subset index answers as a scan of the columns would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/base/Casuale.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/state/DepositoColonne.h"

namespace zef {
namespace {

Colonna6 Casuale6(Casuale& r, int massimo) {
  Colonna6 c{};
  for (;;) {
    for (auto& x : c) x = static_cast<uint8_t>(r.Intero(1, massimo));
    std::sort(c.begin(), c.end());
    if (std::adjacent_find(c.begin(), c.end()) == c.end()) return c;
  }
}

int Comuni(const Colonna6& a, const Colonna6& b) {
  int n = 0;
  for (uint8_t x : a) n += std::count(b.begin(), b.end(), x) > 0;
  return n;
}

// Ranked over every number, over those of the columns alone, and over fewer, which the columns
// added then widen.
constexpr int kNumeri[] = {91, 0, 9};

TEST(IndiceSottoinsiemi, ComeLaScansione) {
  for (int m = 1; m <= 6; ++m)
    for (uint64_t seme = 1; seme <= 9; ++seme) {
      Casuale r(seme * 10 + static_cast<uint64_t>(m));
      const int massimo = seme % 2 ? 14 : 90;
      const int numeri = kNumeri[seme % 3];
      IndiceSottoinsiemi indice(m, numeri > 0 ? numeri : massimo + 1);
      std::vector<Colonna6> righe;
      for (int i = 0; i < 300; ++i) {
        const Colonna6 c = Casuale6(r, massimo);
        const bool atteso = std::any_of(righe.begin(), righe.end(),
                                        [&](const Colonna6& k) { return Comuni(k, c) >= m; });
        ASSERT_EQ(indice.Contiene(c.data()), atteso)
            << m << " " << seme << " " << i << " " << numeri;
        // The first q numbers of the column alone (unsorted: the last ones first).
        const int q = static_cast<int>(r.Intero(1, 6));
        Colonna6 parte{};
        std::reverse_copy(c.begin(), c.begin() + q, parte.begin());
        const bool attesoParte = std::any_of(righe.begin(), righe.end(), [&](const Colonna6& k) {
          int n = 0;
          for (int j = 0; j < q; ++j) n += std::count(k.begin(), k.end(), parte[j]) > 0;
          return n >= m;
        });
        ASSERT_EQ(indice.ContieneParte(parte.data(), q), attesoParte) << m << " " << q;
        if (r.Intero(0, 3) == 0) {
          indice.Aggiungi(c.data());
          righe.push_back(c);
        }
      }
    }
}

// Every sixth number of a prefix at once, as one column at a time; numbers up to both ends.
TEST(IndiceSottoinsiemi, SestiCopertiComeContiene) {
  for (int m = 1; m <= 6; ++m)
    for (const int massimo : {12, 40, 57, 70, 90})
      for (const int numeri : kNumeri) {
        SCOPED_TRACE(testing::Message() << "numeri=" << numeri);
        Casuale r(static_cast<uint64_t>(m * 100 + massimo + numeri));
        IndiceSottoinsiemi indice(m, numeri > 0 ? numeri : massimo + 1);
        // Asked also through one record of the first four numbers, which often stay.
        IndiceSottoinsiemi::Quattro quattro;
        Colonna6 p{};
        for (int i = 0; i < 400; ++i) {
          if (r.Intero(0, 2) == 0) {
            // Often a row close to the last prefix, so that the next ones are covered.
            Colonna6 c = Casuale6(r, massimo);
            if (i > 0 && r.Intero(0, 1) == 0) {
              Colonna6 v = p;
              v[static_cast<size_t>(r.Intero(0, 5))] = static_cast<uint8_t>(r.Intero(1, massimo));
              std::sort(v.begin(), v.end());
              if (std::adjacent_find(v.begin(), v.end()) == v.end()) c = v;
            }
            indice.Aggiungi(c.data());
          }
          if (i > 0 && p[3] < massimo && r.Intero(0, 1) == 0)
            p[4] = static_cast<uint8_t>(r.Intero(p[3] + 1, massimo));
          else
            p = Casuale6(r, massimo);
          if (p[4] >= 90) continue;
          std::array<uint64_t, 2> sesti{};
          for (int s = p[4] + 1; s <= 90; ++s)
            if (r.Intero(0, 3) != 0) sesti[static_cast<size_t>(s / 64)] |= uint64_t{1} << (s % 64);
          const std::array<uint64_t, 2> coperti = indice.SestiCoperti(p.data(), sesti);
          const std::array<uint64_t, 2> conQuattro = indice.SestiCoperti(p.data(), sesti, quattro);
          // The record just filled, asked alone: it serves the prefix wherever the index does
          // not widen past its numbers.
          const int n = numeri > 0 ? numeri : massimo + 1;
          if (indice.Serve(quattro, IndiceSottoinsiemi::Chiave(p.data()), p[4])) {
            const bool cinque = indice.CinqueCoperti(quattro, p[4]);
            ASSERT_EQ(cinque, indice.ContieneParte(p.data(), 5)) << m << " " << massimo << " " << i;
            if (!cinque) {
              ASSERT_EQ(indice.SestiServiti(p.data(), sesti, quattro), coperti);
            }
          } else {
            ASSERT_FALSE(m == 5 && n > massimo && p[4] + 1 < n) << massimo << " " << i;
          }
          for (int s = 0; s <= 127; ++s) {
            const bool inSesti = (sesti[static_cast<size_t>(s / 64)] >> (s % 64)) & 1;
            Colonna6 c = p;
            c[5] = static_cast<uint8_t>(s);
            const bool atteso = inSesti && indice.Contiene(c.data());
            ASSERT_EQ(((coperti[static_cast<size_t>(s / 64)] >> (s % 64)) & 1) != 0, atteso)
                << m << " " << massimo << " " << numeri << " " << i << " " << s;
            ASSERT_EQ(((conQuattro[static_cast<size_t>(s / 64)] >> (s % 64)) & 1) != 0, atteso)
                << m << " " << massimo << " " << numeri << " " << i << " " << s;
          }
        }
      }
}

// Every next number of a prefix at once, as each longer prefix asked alone; numbers up to both
// ends.
TEST(IndiceSottoinsiemi, ProssimiCopertiComeContieneParte) {
  for (int m = 1; m <= 6; ++m)
    for (const int massimo : {12, 40, 57, 70, 90})
      for (const int numeri : kNumeri) {
        Casuale r(static_cast<uint64_t>(m * 1000 + massimo + numeri));
        IndiceSottoinsiemi indice(m, numeri > 0 ? numeri : massimo + 1);
        for (int i = 0; i < 200; ++i) {
          const Colonna6 p = Casuale6(r, massimo);
          const auto quanti = static_cast<int>(r.Intero(1, 4));
          if (r.Intero(0, 2) == 0) {
            // Often a row that shares numbers with the prefix, so that some are covered.
            Colonna6 c = Casuale6(r, massimo);
            if (r.Intero(0, 1) == 0) {
              std::copy(p.begin(), p.begin() + r.Intero(1, quanti), c.begin());
              std::sort(c.begin(), c.end());
              if (std::adjacent_find(c.begin(), c.end()) != c.end()) c = p;
            }
            indice.Aggiungi(c.data());
          }
          const std::array<uint64_t, 2> prossimi = indice.ProssimiCoperti(p.data(), quanti);
          // From the prefix one shorter, where that does not cover the last number.
          std::optional<std::array<uint64_t, 2>> dopo;
          if (quanti >= 2) {
            const std::array<uint64_t, 2> prima = indice.ProssimiCoperti(p.data(), quanti - 1);
            const uint8_t u = p[static_cast<size_t>(quanti) - 1];
            if (((prima[u / 64] >> (u % 64)) & 1) == 0)
              dopo = indice.ProssimiCopertiDopo(p.data(), quanti, prima);
          }
          for (int x = p[static_cast<size_t>(quanti) - 1] + 1; x <= 90; ++x) {
            Colonna6 con = p;
            con[static_cast<size_t>(quanti)] = static_cast<uint8_t>(x);
            const bool atteso = indice.ContieneParte(con.data(), quanti + 1);
            ASSERT_EQ(((prossimi[static_cast<size_t>(x / 64)] >> (x % 64)) & 1) != 0, atteso)
                << m << " " << massimo << " " << numeri << " " << quanti << " " << i << " " << x;
            if (dopo) {
              ASSERT_EQ((((*dopo)[static_cast<size_t>(x / 64)] >> (x % 64)) & 1) != 0, atteso)
                  << m << " " << massimo << " " << numeri << " " << quanti << " " << i << " " << x;
            }
          }
        }
      }
}

// The index's last two numbers as sixth numbers, their bits at every alignment: a row of the
// prefix's first four and both covers them both.
TEST(IndiceSottoinsiemi, SestiPiuAlti) {
  for (const int numeri : {9, 56, 57, 58, 63, 64, 65, 91}) {
    IndiceSottoinsiemi indice(5, numeri);
    IndiceSottoinsiemi::Quattro quattro;
    const int alto = numeri - 1;
    for (int a = 0; a <= 2; ++a)
      for (int d = a + 3; d <= alto - 3; ++d) {
        const auto n = [](int x) { return static_cast<uint8_t>(x); };
        const Colonna6 riga{n(a), n(a + 1), n(a + 2), n(d), n(alto - 1), n(alto)};
        indice.Aggiungi(riga.data());
        const uint8_t cinque[5] = {n(a), n(a + 1), n(a + 2), n(d), n(alto - 2)};
        std::array<uint64_t, 2> sesti{};
        for (const int s : {alto - 1, alto})
          sesti[static_cast<size_t>(s / 64)] |= uint64_t{1} << (s % 64);
        EXPECT_EQ(indice.SestiCoperti(cinque, sesti), sesti) << numeri << " " << a << " " << d;
        EXPECT_EQ(indice.SestiCoperti(cinque, sesti, quattro), sesti)
            << numeri << " " << a << " " << d;
      }
  }
}

TEST(IndiceSottoinsiemi, EstremiDeiNumeri) {
  IndiceSottoinsiemi cinque(5);
  const Colonna6 alta{85, 86, 87, 88, 89, 90};
  cinque.Aggiungi(alta.data());
  const Colonna6 vicina{1, 86, 87, 88, 89, 90}, lontana{1, 2, 87, 88, 89, 90};
  EXPECT_TRUE(cinque.Contiene(vicina.data()));
  EXPECT_FALSE(cinque.Contiene(lontana.data()));
  // Rows read from a file may repeat numbers or pass 90: no rank outside the index, and the
  // columns it held are still told apart.
  // An index of few numbers takes them before it widens to the good row.
  for (int m = 1; m <= 6; ++m)
    for (const int numeri : {91, 9}) {
      IndiceSottoinsiemi indice(m, numeri);
      if (numeri == 91) indice.Aggiungi(alta.data());
      for (const Colonna6& guasta : {Colonna6{0, 0, 0, 0, 0, 0}, Colonna6{1, 1, 2, 2, 3, 3},
                                     Colonna6{200, 201, 202, 203, 204, 255}}) {
        indice.Aggiungi(guasta.data());
        indice.Contiene(guasta.data());
        indice.SestiCoperti(guasta.data(), {~uint64_t{0}, ~uint64_t{0}});
      }
      indice.Aggiungi(alta.data());
      EXPECT_TRUE(indice.Contiene(alta.data())) << m << " " << numeri;
      EXPECT_EQ(indice.Contiene(lontana.data()), m <= 4) << m << " " << numeri;
      // Shares 1, 2, 3 with a bad row.
      const Colonna6 bassa{0, 1, 2, 3, 4, 5};
      EXPECT_EQ(indice.Contiene(bassa.data()), m <= 3) << m << " " << numeri;
    }
}

}  // namespace
}  // namespace zef
