/*
 * Counts the cores the process may use and estimates how many of them are idle. The counting
 * functions work on texts passed to them, which TestiDelSistema and LeggiStat take from the kernel
 * or from the functions a test has set. For the idle cores, two readings of /proc/stat are parsed
 * into per-CPU times and subtracted by ContaInattivi, StimaInattivi extends the result to the
 * whole mask, and SguardoProcessori::Liberi looks again until that estimate is no longer -1.
 * ProcessoriLiberiInMedia goes by the load average instead.
 */
#include "core/base/Processori.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <thread>

#include "core/base/ScritturaSicura.h"

#ifdef __linux__
#include <sched.h>
#include <unistd.h>
#endif

namespace zef {

namespace {

// Running totals in ticks: only the difference between two readings tells how a CPU spent its
// time.
struct TempiCpu {
  std::uint64_t inattivo = 0, occupato = 0;
};

// The per-CPU lines of /proc/stat ("cpu3 user nice system idle iowait irq softirq steal ..."):
// idle and iowait are idle, the rest busy (guest time is inside user already).
std::map<int, TempiCpu> TempiPerCpu(std::string_view stat) {
  std::map<int, TempiCpu> tempi;
  while (!stat.empty()) {
    const std::size_t a = stat.find('\n');
    std::string_view riga = stat.substr(0, a);
    stat = a == std::string_view::npos ? std::string_view() : stat.substr(a + 1);
    // The total line "cpu  ..." has a space where the number would be, so it is dropped here with
    // the lines that are not about CPUs.
    if (riga.size() < 4 || riga.substr(0, 3) != "cpu" || riga[3] < '0' || riga[3] > '9') continue;
    const char* p = riga.data() + 3;
    const char* const fine = riga.data() + riga.size();
    int cpu = 0;
    auto [q, err] = std::from_chars(p, fine, cpu);
    if (err != std::errc() || cpu < 0) continue;
    std::uint64_t campi[8] = {};
    int letti = 0;
    // Stops after eight fields, which leaves the guest columns out. The spaces are skipped by hand
    // because from_chars does not skip them.
    for (p = q; letti < 8; ++letti) {
      while (p < fine && *p == ' ') ++p;
      auto [r, e] = std::from_chars(p, fine, campi[letti]);
      if (e != std::errc()) break;
      p = r;
    }
    // Without the fourth field there is no idle time to compare; later fields that are absent stay
    // 0.
    if (letti < 4) continue;
    TempiCpu& t = tempi[cpu];
    t.inattivo = campi[3] + campi[4];
    t.occupato = campi[0] + campi[1] + campi[2] + campi[5] + campi[6] + campi[7];
  }
  return tempi;
}

std::vector<int> CpuDi(const TestiProcessori& t, std::string_view stat) {
  if (t.maschera) return *t.maschera;
  std::vector<int> tutte;
  for (const auto& [cpu, tempi] : TempiPerCpu(stat)) tutte.push_back(cpu);
  return tutte;
}

// The tightest cpu.max of the cgroup of /proc/self/cgroup ("0::/a/b") and of its parents, in
// whole cores (at least 1); nullopt where none sets a quota.
std::optional<int> QuotaCgroup(const TestiProcessori& t) {
  if (!t.cpuMax) return std::nullopt;
  std::string percorso;
  bool trovato = false;
  for (std::string_view resto = t.cgroup; !resto.empty();) {
    const std::size_t a = resto.find('\n');
    const std::string_view riga = resto.substr(0, a);
    resto = a == std::string_view::npos ? std::string_view() : resto.substr(a + 1);
    if (riga.substr(0, 3) == "0::") {
      percorso = std::string(riga.substr(3));
      trovato = true;
    }
  }
  if (!trovato || percorso.empty() || percorso[0] != '/') return std::nullopt;
  std::optional<int> quota;
  // Goes up one folder at a time, "/a/b", "/a", "/", since a parent's quota also binds the groups
  // below it.
  for (;;) {
    if (const std::optional<std::string> testo = t.cpuMax(percorso)) {
      // "max 100000" where there is none; "200000 100000": two cores' time per period.
      long long massimo = 0, periodo = 0;
      const char* p = testo->data();
      const char* const fine = p + testo->size();
      auto [q, e1] = std::from_chars(p, fine, massimo);
      // "max" is not a number, so it fails here and this level sets no limit.
      if (e1 == std::errc() && q < fine && *q == ' ') {
        auto [r, e2] = std::from_chars(q + 1, fine, periodo);
        (void)r;
        if (e2 == std::errc() && massimo > 0 && periodo > 0) {
          // Rounds down, but not below one: 250000 over 100000 gives 2 cores, 50000 over 100000
          // gives 1.
          const int core = static_cast<int>(std::max<long long>(1, massimo / periodo));
          quota = quota ? std::min(*quota, core) : core;
        }
      }
    }
    if (percorso == "/") break;
    const std::size_t barra = percorso.find_last_of('/');
    // "/a" must become "/" and not an empty string, which would never meet the test that ends the
    // loop.
    percorso = barra == 0 ? std::string("/") : percorso.substr(0, barra);
  }
  return quota;
}

std::function<TestiProcessori()> testiDiProva;
std::function<std::optional<std::string>()> statDiProva;

#ifdef __linux__
TestiProcessori TestiDelSistema() {
  if (testiDiProva) return testiDiProva();
  TestiProcessori t;
  cpu_set_t insieme;
  // On a failure maschera stays nullopt, and CpuDi then takes the CPUs listed in /proc/stat.
  if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) {
    std::vector<int> cpu;
    for (int i = 0; i < CPU_SETSIZE; ++i)
      if (CPU_ISSET(i, &insieme)) cpu.push_back(i);
    t.maschera = std::move(cpu);
  }
  if (auto c = LeggiFileIntero("/proc/self/cgroup", 1 << 16, StratoDisco())) t.cgroup = *c;
  t.cpuMax = [](const std::string& percorso) {
    return LeggiFileIntero(
        "/sys/fs/cgroup" + (percorso == "/" ? std::string() : percorso) + "/cpu.max", 1 << 10,
        StratoDisco());
  };
  return t;
}

std::optional<std::string> LeggiStat() {
  if (statDiProva) return statDiProva();
  return LeggiFileIntero("/proc/stat", std::uintmax_t{1} << 22, StratoDisco());
}
#endif

}  // namespace

void TestiProcessoriDiProva(std::function<TestiProcessori()> testi,
                            std::function<std::optional<std::string>()> stat) {
  testiDiProva = std::move(testi);
  statDiProva = std::move(stat);
}

int ContaDisponibili(const TestiProcessori& t, std::string_view stat) {
  int n = static_cast<int>(CpuDi(t, stat).size());
  // Reached with an empty mask, or with no mask and no CPU lines in stat. hardware_concurrency may
  // itself return 0, hence the floor of 1.
  if (n < 1) n = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (const std::optional<int> quota = QuotaCgroup(t)) n = std::min(n, *quota);
  return std::max(1, n);
}

int ContaInattivi(const TestiProcessori& t, std::string_view statPrima, std::string_view statDopo,
                  int* visti) {
  const auto prima = TempiPerCpu(statPrima), dopo = TempiPerCpu(statDopo);
  int inattivi = 0, mossi = 0;
  for (int cpu : CpuDi(t, statDopo)) {
    const auto a = prima.find(cpu), b = dopo.find(cpu);
    // A CPU absent from either reading counts neither as idle nor as seen.
    if (a == prima.end() || b == dopo.end()) continue;
    // A counter that went back is a CPU taken offline and back: nothing known of it.
    if (b->second.inattivo < a->second.inattivo || b->second.occupato < a->second.occupato)
      continue;
    const std::uint64_t inattivo = b->second.inattivo - a->second.inattivo;
    const std::uint64_t occupato = b->second.occupato - a->second.occupato;
    mossi += inattivo + occupato > 0;
    // A tie is not idle: one idle tick and one busy tick leave the CPU counted as busy.
    inattivi += inattivo > occupato;
  }
  if (visti) *visti = mossi;
  return std::min(inattivi, ContaDisponibili(t, statDopo));
}

// Scales the idle CPUs among those seen up to the whole mask, rounding to nearest: with 8 CPUs, 5
// seen and 3 of them idle, (3 * 8 + 2) / 5 gives 5, before the cap of ContaDisponibili.
int StimaInattivi(const TestiProcessori& t, std::string_view statPrima, std::string_view statDopo,
                  bool ultima) {
  int visti = 0;
  const int inattivi = ContaInattivi(t, statPrima, statDopo, &visti);
  const int cpu = static_cast<int>(CpuDi(t, statDopo).size());
  // Also keeps the division below from dividing by zero.
  if (cpu < 1 || visti < 1) return ultima ? 0 : -1;
  // The number of CPUs to wait for: 4 of 8, 2 of 3, and 1 where the mask has a single CPU.
  if (!ultima && visti < std::max(std::min(2, cpu), (cpu + 1) / 2)) return -1;
  // Each CPU shows its next hundredth of a second at a moment of its own: those seen so far
  // are as likely idle as the others.
  return std::min((inattivi * cpu + visti / 2) / visti, ContaDisponibili(t, statDopo));
}

int ProcessoriDisponibili() {
#ifdef __linux__
  const auto stat = LeggiStat();
  return ContaDisponibili(TestiDelSistema(), stat ? *stat : std::string());
#else
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#endif
}

SguardoProcessori::SguardoProcessori() : quando_(std::chrono::steady_clock::now()) {
#ifdef __linux__
  prima_ = LeggiStat();
#endif
}

int SguardoProcessori::Liberi(const std::atomic<bool>* basta) const {
#ifdef __linux__
  if (!prima_) return 0;
  const TestiProcessori testi = TestiDelSistema();
  for (auto guarda = quando_ + kPrimoSguardo;; guarda += std::chrono::milliseconds(1)) {
    // The last look falls exactly at the end of the interval. By then ultima is true and
    // StimaInattivi no longer answers -1, which is what ends this loop.
    guarda = std::min(guarda, quando_ + kIntervallo);
    for (auto ora = std::chrono::steady_clock::now(); ora < guarda;
         ora = std::chrono::steady_clock::now()) {
      if (basta && basta->load()) return 0;
      // Sleeps a millisecond at most, so that basta is noticed soon even during the longer first
      // wait.
      std::this_thread::sleep_until(std::min(guarda, ora + std::chrono::milliseconds(1)));
    }
    // When the moment to look has already passed, the wait above does not run at all, so basta is
    // checked here too.
    if (basta && basta->load()) return 0;
    const auto dopo = LeggiStat();
    if (!dopo) return 0;
    const int stima = StimaInattivi(testi, *prima_, *dopo,
                                    std::chrono::steady_clock::now() >= quando_ + kIntervallo);
    // The calling thread's own core is idle while it waits here: it is not one to spare.
    if (stima >= 0) return std::max(0, stima - 1);
  }
#else
  (void)basta;
  return 0;
#endif
}

int ProcessoriLiberi() { return SguardoProcessori().Liberi(); }

// With 8 cores online and all usable, a load of 2.3 rounds up to 3 and leaves 5. A load of 0.2 is
// raised to 1, for the caller itself, and leaves 7.
int ProcessoriLiberiInMedia() {
#ifdef __linux__
  const auto testo = LeggiFileIntero("/proc/loadavg", 1 << 12, StratoDisco());
  if (!testo) return 0;
  double media = 0;
  const auto [fine, errore] = std::from_chars(testo->data(), testo->data() + testo->size(), media);
  (void)fine;
  // Written as a negation so that a NaN, which from_chars accepts, is refused as well.
  if (errore != std::errc() || !(media >= 0)) return 0;
  const long inLinea = sysconf(_SC_NPROCESSORS_ONLN);
  const int disponibili = ProcessoriDisponibili();
  if (inLinea < 1 || disponibili < inLinea) return 0;
  // The caller counts in the average while it runs: one more than the others' load.
  const long liberi =
      std::min<long>(disponibili - 1, inLinea - static_cast<long>(std::ceil(std::max(1.0, media))));
  // A load above the number of online cores makes the difference negative; it is reported as 0.
  return static_cast<int>(std::max<long>(0, liberi));
#else
  return 0;
#endif
}

}  // namespace zef
