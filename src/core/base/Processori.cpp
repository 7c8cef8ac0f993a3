#include "core/base/Processori.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "core/base/ScritturaSicura.h"

#ifdef __linux__
#include <sched.h>
#include <unistd.h>
#endif

namespace zef {

int ProcessoriDisponibili() {
#ifdef __linux__
  cpu_set_t insieme;
  if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) return std::max(1, CPU_COUNT(&insieme));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int ProcessoriLiberi() {
#ifdef __linux__
  // The fourth field of /proc/loadavg: runnable threads (the caller among them) / all threads.
  const auto testo = LeggiFileIntero("/proc/loadavg", 1 << 12, StratoDisco());
  if (!testo) return 0;
  double carico[3];
  long inCorsa = 0, tutti = 0;
  const int letti = std::sscanf(testo->c_str(), "%lf %lf %lf %ld/%ld", &carico[0], &carico[1],
                                &carico[2], &inCorsa, &tutti);
  const long inLinea = sysconf(_SC_NPROCESSORS_ONLN);
  if (letti != 5 || inCorsa < 1 || inLinea < 1) return 0;
  const long liberi = std::min<long>(ProcessoriDisponibili() - 1, inLinea - inCorsa);
  return static_cast<int>(std::max<long>(0, liberi));
#else
  return 0;
#endif
}

}  // namespace zef
