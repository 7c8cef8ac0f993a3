#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>

#include "core/base/Lavoratori.h"

namespace zef::test {
namespace {

// A throw on one of the threads is kept for the one that started them: the others are told to
// stop (guasto wakes whoever waits), all are joined, and Rilancia passes on the first throw
// alone, once. Without a throw Rilancia passes nothing.
TEST(Lavoratori, IlLancioDiUnThreadPassaAChiLiHaAvviati) {
  struct Caso {
    const char* nome;
    int lancianti;  // of four threads
    bool memoria;
  };
  for (const Caso& c : {Caso{"nessuno", 0, false}, Caso{"uno, memoria", 1, true},
                        Caso{"uno, altro", 1, false}, Caso{"tutti", 4, false}}) {
    SCOPED_TRACE(c.nome);
    std::atomic<bool> basta{false};
    std::atomic<int> avvisi{0}, usciti{0};
    Lavoratori t([&] { basta = true; }, [&] { ++avvisi; });
    for (int i = 0; i < 4; ++i)
      ASSERT_TRUE(t.Avvia([&, i] {
        if (i < c.lancianti) {
          if (c.memoria) throw std::bad_alloc();
          throw std::runtime_error("lavoro");
        }
        while (!basta) std::this_thread::yield();
        ++usciti;
      }));
    if (c.lancianti > 0)
      while (!t.Guastato()) std::this_thread::yield();
    if (c.lancianti == 0) {
      EXPECT_NO_THROW(t.Rilancia());
    } else if (c.memoria) {
      EXPECT_THROW(t.Rilancia(), std::bad_alloc);
    } else {
      EXPECT_THROW(t.Rilancia(), std::runtime_error);
    }
    EXPECT_TRUE(t.Vuoto());
    EXPECT_EQ(usciti, 4 - c.lancianti);
    EXPECT_EQ(avvisi, c.lancianti > 0 ? 1 : 0);
    EXPECT_FALSE(t.Guastato());
    EXPECT_NO_THROW(t.Rilancia());
  }
}

}  // namespace
}  // namespace zef::test
