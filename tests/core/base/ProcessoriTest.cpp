#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Processori.h"

namespace zef::test {
namespace {

// /proc/stat of 16 CPUs after `dopo` hundredths of a second: the CPUs in occupate were busy
// throughout, the others idle, from a start of uneven counts.
std::string Stat(const std::vector<int>& occupate, int dopo) {
  std::string t = "cpu  1 2 3 4 5 6 7 8 0 0\n";
  for (int c = 0; c < 16; ++c) {
    const bool occupata = std::find(occupate.begin(), occupate.end(), c) != occupate.end();
    const long user = 5000 + 37L * c + (occupata ? dopo : 0);
    const long idle = 90000 + 11L * c + (occupata ? 0 : dopo);
    t += "cpu" + std::to_string(c) + " " + std::to_string(user) + " 3 " + std::to_string(200 + c) +
         " " + std::to_string(idle) + " 17 0 9 0 0 0\n";
  }
  return t + "intr 123 4 5\nctxt 999\nbtime 1700000000\nprocs_running 30\n";
}

std::vector<int> Da(int primo, int quante) {
  std::vector<int> v(static_cast<std::size_t>(quante));
  std::iota(v.begin(), v.end(), primo);
  return v;
}

// The cores counted from the affinity mask, the cgroup's quota and the mask's own CPU times,
// whatever the rest of the machine does.
TEST(Processori, DallaMascheraDallaQuotaEDaiTempiDeiSuoiCore) {
  const std::map<std::string, std::string> quote = {{"/", "max 100000\n"},
                                                    {"/utente", "200000 100000\n"},
                                                    {"/utente/app", "max 100000\n"},
                                                    {"/largo", "650000 100000\n"},
                                                    {"/largo/stretto", "350000 100000\n"}};
  auto cpuMax = [&](const std::string& p) -> std::optional<std::string> {
    const auto i = quote.find(p);
    if (i == quote.end()) return std::nullopt;
    return i->second;
  };
  struct Caso {
    const char* nome;
    std::optional<std::vector<int>> maschera;
    std::string cgroup;
    std::vector<int> occupate;
    int disponibili, inattivi;
  };
  for (const Caso& c : {
           // Cores 8-15 fully busy with others' work, the program's 0-7 idle.
           Caso{"maschera di 8 inattiva, macchina occupata", Da(0, 8), "0::/\n", Da(8, 8), 8, 8},
           Caso{"maschera occupata", Da(0, 8), "0::/\n", Da(0, 8), 8, 0},
           Caso{"maschera in parte occupata", Da(4, 8), "0::/\n", Da(0, 6), 8, 6},
           Caso{"quota di 2 core", std::nullopt, "0::/utente/app\n", {}, 2, 2},
           Caso{"la quota piu stretta fra i genitori", Da(0, 16), "0::/largo/stretto\n", {}, 3, 3},
           Caso{"nessuna maschera", std::nullopt, "0::/\n", Da(0, 10), 16, 6},
           Caso{"cgroup v1, nessuna quota", Da(2, 3), "4:memory:/x\n1:cpu:/\n", {}, 3, 3},
       }) {
    SCOPED_TRACE(c.nome);
    const TestiProcessori t{c.maschera, c.cgroup, cpuMax};
    EXPECT_EQ(ContaDisponibili(t, Stat(c.occupate, 0)), c.disponibili);
    EXPECT_EQ(ContaInattivi(t, Stat(c.occupate, 0), Stat(c.occupate, 2)), c.inattivi);
  }
}

// A look of a few milliseconds sees only the CPUs that showed their next hundredth of a second:
// no answer while fewer than half the mask has, then the idle share of those seen over the whole
// mask; once the interval is over, what was seen.
TEST(Processori, UnoSguardoBreveStimaDaiCoreVisti) {
  const TestiProcessori t{Da(0, 8), "0::/\n", nullptr};
  // Of cores 0-7 those in mosse showed a tick, idle unless in occupate.
  auto dopo = [](const std::vector<int>& mosse, const std::vector<int>& occupate) {
    std::string s = Stat({}, 0), fuori;
    for (int c : mosse) {
      const bool occupata = std::find(occupate.begin(), occupate.end(), c) != occupate.end();
      const std::string riga = "cpu" + std::to_string(c) + " ";
      const std::size_t a = s.find(riga);
      const std::size_t b = s.find('\n', a);
      const long user = 5000 + 37L * c + (occupata ? 1 : 0);
      const long idle = 90000 + 11L * c + (occupata ? 0 : 1);
      s.replace(a, b - a,
                riga + std::to_string(user) + " 3 " + std::to_string(200 + c) + " " +
                    std::to_string(idle) + " 17 0 9 0 0 0");
    }
    return s;
  };
  struct Caso {
    const char* nome;
    std::vector<int> mosse, occupate;
    bool ultima;
    int stima;
  };
  for (const Caso& c : {
           Caso{"nessuno visto", {}, {}, false, -1},
           Caso{"tre di otto visti", {0, 1, 2}, {}, false, -1},
           Caso{"quattro visti, inattivi", {0, 1, 2, 3}, {}, false, 8},
           Caso{"quattro visti, uno occupato", {0, 3, 5, 7}, {3}, false, 6},
           Caso{"quattro visti, occupati", {1, 2, 4, 6}, {1, 2, 4, 6}, false, 0},
           Caso{"intervallo finito, due visti", {0, 1}, {}, true, 8},
           Caso{"intervallo finito, nessuno visto", {}, {}, true, 0},
       }) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(StimaInattivi(t, Stat({}, 0), dopo(c.mosse, c.occupate), c.ultima), c.stima);
  }
}

// Texts that say nothing usable give no idle core and never fewer than one core to use.
TEST(Processori, TestiGuastiNonDannoCoreLiberi) {
  const TestiProcessori t{Da(0, 4), "0::/\n", [](const std::string&) -> std::optional<std::string> {
                            return std::string("0 100000\n");
                          }};
  EXPECT_EQ(ContaDisponibili(t, ""), 4);
  // No time passed, a counter that went back, lines cut short or not numbers.
  EXPECT_EQ(ContaInattivi(t, Stat({}, 0), Stat({}, 0)), 0);
  EXPECT_EQ(ContaInattivi(t, Stat({}, 5), Stat({}, 0)), 0);
  EXPECT_EQ(ContaInattivi(t, "cpu0 1 2\ncpu1 x y z w\n", "cpu0 1 2\ncpu1 x y z w\n"), 0);
  EXPECT_EQ(ContaDisponibili(TestiProcessori{std::vector<int>{}, "", nullptr}, ""),
            ContaDisponibili(TestiProcessori{std::nullopt, "", nullptr}, ""));
  // The real system: at least one core, and no more idle than it may use.
  EXPECT_GE(ProcessoriDisponibili(), 1);
  EXPECT_LE(ProcessoriLiberi(), ProcessoriDisponibili() - 1);
}

}  // namespace
}  // namespace zef::test
