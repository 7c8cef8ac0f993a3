#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zef {

// The cores this process may use, at least 1: its CPU affinity, and no more than a CPU quota of
// its cgroup (cgroup v2 cpu.max, whole cores) where one is set.
int ProcessoriDisponibili();

// What the count of the cores reads from the kernel, as texts: tests give fixed ones.
struct TestiProcessori {
  // The CPUs of the affinity mask; nullopt where it cannot be read (every CPU of /proc/stat).
  std::optional<std::vector<int>> maschera;
  // /proc/self/cgroup, and the cpu.max of a cgroup by its path ("/a/b"; nullopt: no such file).
  std::string cgroup;
  std::function<std::optional<std::string>(const std::string&)> cpuMax;
};

// Tests: what the looks at the cores read in place of the kernel's texts (empty: the kernel's).
// Set before a run and cleared after it, not during one.
void TestiProcessoriDiProva(std::function<TestiProcessori()> testi,
                            std::function<std::optional<std::string>()> stat);

// Of TestiProcessori, the cores the process may use: the mask's (or the CPUs of stat where
// there is none) and no more than the tightest quota of the cgroup or its parents, at least 1.
int ContaDisponibili(const TestiProcessori& t, std::string_view stat);
// Of the mask's CPUs, those idle between the two /proc/stat texts (more idle time than busy in
// the interval), up to the cores the process may use.
// visti: how many of them showed any time at all in the interval.
int ContaInattivi(const TestiProcessori& t, std::string_view statPrima, std::string_view statDopo,
                  int* visti = nullptr);
// The same for the whole mask from the CPUs seen so far, -1 while fewer than half of them (at
// least two) have shown a hundredth of a second, unless ultima: the interval is over.
int StimaInattivi(const TestiProcessori& t, std::string_view statPrima, std::string_view statDopo,
                  bool ultima);

// The idle cores of the process's own mask, by their per-CPU times between a first look (made
// on construction) and a later one: the rest of the machine is no business of this process.
class SguardoProcessori {
 public:
  SguardoProcessori();
  // Of the cores this process may use, how many were idle since the first look besides the
  // calling thread, 0 where the times cannot be read. Waits until half the CPUs have shown a
  // tick since the first look, or kIntervallo has passed (/proc/stat counts in hundredths of a
  // second), and gives 0 at once where basta turns true meanwhile.
  int Liberi(const std::atomic<bool>* basta = nullptr) const;
  static constexpr std::chrono::milliseconds kIntervallo{12};
  // The first moment it looks again: from it on, every millisecond until enough CPUs are seen.
  static constexpr std::chrono::milliseconds kPrimoSguardo{3};

 private:
  std::chrono::steady_clock::time_point quando_;
  std::optional<std::string> prima_;
};

// Of the cores this process may use, about how many no thread wants right now besides the
// calling one (a SguardoProcessori over its interval). 0 on a busy mask, and where the count
// cannot be read.
int ProcessoriLiberi();

// Of the cores this process may use, about how many the last minute left idle besides the
// calling thread: the online cores less the one-minute load average. Slow to see a change, but
// not fooled by a moment's peak. 0 on a busy machine, and where the count cannot be read, and
// where the process may use fewer cores than the machine has: others' load elsewhere says
// nothing of them.
int ProcessoriLiberiInMedia();

}  // namespace zef
