// The archive statistics on 6,000 draws against a plain computation of the same figure that also
// reads the file (a std::ifstream, the fixed positions of each line, the counts in flat arrays),
// in pairs in one run, in turn first. Counters: the statistic's wall as a multiple of the plain
// one, of the first pair (the program parses the file there), the median and the worst pair, and
// the two medians in microseconds. The figures must agree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ArchivioBench.h"
#include "CartellaBench.h"
#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/archive/TabelleRitardi.h"
#include "core/base/Numeri.h"
#include "core/conditions/analysis/StatisticheValori.h"
#include "core/conditions/editors/StatisticheRitardiVari.h"

namespace zef {
namespace {

// The plain side of StatisticheValori measures delays from this constant and not from the lines it
// read, so it must equal the number of draws in the file. Being above 5000, it also makes the
// window of UltimeCinquemila really cut something.
constexpr int kConcorsi = 6000;

struct Archivio : CartellaBench {
  Archivio() { bench::ScriviArchivioCasuale(*s, kConcorsi, 108); }
  std::string Percorso() const { return s->dati.Percorso(kFileArchivioInGioco).string(); }
};

std::string LeggiFilePiano(const std::string& file) {
  // Opened at the end so that tellg gives the size, and in binary so that this size and the fixed
  // positions count the same bytes.
  std::ifstream f(file, std::ios::binary | std::ios::ate);
  // tellg gives -1 when the file can't be opened; the clamp turns that into an empty text, from
  // which both readers return no draws.
  std::string t(static_cast<std::size_t>(std::max<std::streamoff>(0, f.tellg())), '\0');
  f.seekg(0);
  f.read(t.data(), static_cast<std::streamsize>(t.size()));
  return t;
}

// The plain reading: every line's six numbers at their fixed positions.
std::vector<std::array<uint8_t, 6>> LeggiPiano(const std::string& file) {
  const std::string t = LeggiFilePiano(file);
  std::vector<std::array<uint8_t, 6>> e;
  e.reserve(t.size() / 31 + 1);
  // Six two-digit fields three characters apart end at offset 16, hence the 17. With k = 1 and
  // "12" at offsets 3 and 4, the value is 1 * 10 + 2 = 12. A shorter remainder, such as the
  // nothing after a final newline, ends the loop.
  for (std::size_t i = 0; i + 17 <= t.size();) {
    std::array<uint8_t, 6> x{};
    for (std::size_t k = 0; k < 6; ++k)
      x[k] = static_cast<uint8_t>((t[i + 3 * k] - '0') * 10 + (t[i + 3 * k + 1] - '0'));
    e.push_back(x);
    i = t.find('\n', i);
    // A last line without a newline has already been stored. The break must come before the
    // increment: npos plus one wraps to 0 and would read the file again from the top.
    if (i == std::string::npos) break;
    ++i;
  }
  return e;
}

// The bonus number of every line, at its fixed position.
std::vector<uint8_t> LeggiBonusPiano(const std::string& file) {
  const std::string t = LeggiFilePiano(file);
  std::vector<uint8_t> b;
  b.reserve(t.size() / 31 + 1);
  // The bonus digits sit at offsets 17 and 18, right after the sixth number with no separator, so
  // a line needs 19 characters here and not 17.
  for (std::size_t i = 0; i + 19 <= t.size();) {
    b.push_back(static_cast<uint8_t>((t[i + 17] - '0') * 10 + (t[i + 18] - '0')));
    i = t.find('\n', i);
    if (i == std::string::npos) break;
    ++i;
  }
  return b;
}

// The window of the delay tables.
std::vector<std::array<uint8_t, 6>> UltimeCinquemila(std::vector<std::array<uint8_t, 6>> e) {
  // The file runs from the oldest draw to the newest, so the front is dropped: of 6,000 draws the
  // first 1,000 go. The callers then number the rest from 1, and their delays are counted within
  // the window.
  if (e.size() > 5000) e.erase(e.begin(), e.end() - 5000);
  return e;
}

// Usciti, Ritardo and Rit.Max of each of n items, from the draws that hold each one.
struct Conta {
  // ultima holds the 1-based draw in which the item last came out, and 0 means never; that is why
  // the callers pass t + 1.
  std::vector<int32_t> usciti, ultima, massimo;
  explicit Conta(std::size_t n) : usciti(n), ultima(n), massimo(n) {}
  // Draws must come in ascending order, or the gaps are wrong.
  void Uscita(std::size_t i, int32_t t) {
    ++usciti[i];
    // The gap is the number of draws strictly between two appearances, and the stretch before the
    // first one counts too. Out at draws 4 and 9: first 4 - 0 - 1 = 3, then 9 - 4 - 1 = 4, so the
    // maximum is 4. The stretch after the last appearance is not included.
    massimo[i] = std::max(massimo[i], t - ultima[i] - 1);
    ultima[i] = t;
  }
  // Usciti, Ritardo and Rit.Max of the items out at least once.
  int64_t SommaInteri(int32_t D) const {
    // A weighted sum does not depend on the order of the items, so the program may list them in
    // its own. With D = 10, an item out twice, last at draw 9, with a maximum of 4 adds 2,000,006
    // + 1,009 + 4. 64 bits are needed: the 36,000 numbers of 6,000 draws alone weigh about 3.6e10.
    int64_t v = 0;
    for (std::size_t i = 0; i < usciti.size(); ++i)
      if (usciti[i] > 0) v += usciti[i] * 1'000'003LL + (D - ultima[i]) * 1009LL + massimo[i];
    return v;
  }
  // Adds the frequency to the same sum. It calls FrequenzaUscite instead of working the formula
  // out again, so this term compares the counts that go into it.
  int64_t Somma(int32_t D) const {
    int64_t v = 0;
    for (std::size_t i = 0; i < usciti.size(); ++i)
      if (usciti[i] > 0)
        v += usciti[i] * 1'000'003LL + (D - ultima[i]) * 1009LL + massimo[i] +
             FrequenzaUscite(D, usciti[i]);
    return v;
  }
};

// The program's counterpart of Conta::Somma: weights and the skipping of items never out must stay
// identical in both.
int64_t SommaMisure(const std::vector<MisureStatistiche>& m) {
  int64_t v = 0;
  for (const MisureStatistiche& x : m)
    if (x.Usciti > 0)
      v += x.Usciti * 1'000'003LL + x.Ritardo * 1009LL + x.RitardoMassimo + x.Frequenza;
  return v;
}
// Only the measures are kept, so the sum does not tell which item a row belongs to.
int64_t SommaRighe(const std::vector<RigaStatistica>& r) {
  std::vector<MisureStatistiche> m;
  for (const RigaStatistica& x : r) m.push_back(x.Misure);
  return SommaMisure(m);
}

// Both functions return one check figure, and building it is part of the time on both sides.
// programma works on a Stato that lives through all the pairs, while piano gets only the path and
// reads the file at each call.
struct Statistica {
  const char* nome;
  std::function<int64_t(Stato&)> programma;
  std::function<int64_t(const std::string&)> piano;
};

const Statistica kStatistiche[] = {
    {"Ritardi",
     [](Stato& s) {
       const auto r = RitardiNumeri(s);
       int64_t v = 0;
       for (int n = 1; n <= 48; ++n) v = v * 31 + r[static_cast<std::size_t>(n)];
       return v;
     },
     [](const std::string& f) {
       std::array<int32_t, 91> r{};
       for (const auto& e : LeggiPiano(f)) {
         // Every number ages by one before the drawn ones go back to 0; the other way round, a
         // number out in the newest draw would end at 1 instead of 0.
         for (int n = 1; n <= 48; ++n) ++r[static_cast<std::size_t>(n)];
         for (uint8_t x : e) r[x] = 0;
       }
       int64_t v = 0;
       for (int n = 1; n <= 48; ++n) v = v * 31 + r[static_cast<std::size_t>(n)];
       return v;
     }},
    {"Frequenza", [](Stato& s) { return SommaMisure(StatisticheNumeri(s)); },
     [](const std::string& f) {
       const auto e = LeggiPiano(f);
       Conta c(49);
       for (std::size_t t = 0; t < e.size(); ++t)
         for (uint8_t x : e[t]) c.Uscita(x, static_cast<int32_t>(t + 1));
       return c.Somma(static_cast<int32_t>(e.size()));
     }},
    {"TuttiGliAmbi", [](Stato& s) { return SommaRighe(StatisticheAmbi(s, 0)); },
     [](const std::string& f) {
       const auto e = LeggiPiano(f);
       // A pair's slot is a * 49 + b, so 5 and 12 share slot 257. This needs the numbers of a line
       // in ascending order, or one pair would be split over two slots.
       Conta c(49 * 49);
       for (std::size_t t = 0; t < e.size(); ++t)
         for (std::size_t a = 0; a < 6; ++a)
           for (std::size_t b = a + 1; b < 6; ++b)
             c.Uscita(e[t][a] * 49u + e[t][b], static_cast<int32_t>(t + 1));
       return c.Somma(static_cast<int32_t>(e.size()));
     }},
    {"TuttiITerni", [](Stato& s) { return SommaRighe(StatisticheTerni(s, 17)); },
     [](const std::string& f) {
       const auto e = LeggiPiano(f);
       Conta c(49 * 49);
       for (std::size_t t = 0; t < e.size(); ++t) {
         // Skipped draws still advance t, so the delays count all draws and not just those with
         // 17. A draw that holds 17 adds the 10 pairs of its other five numbers.
         if (std::find(e[t].begin(), e[t].end(), 17) == e[t].end()) continue;
         for (std::size_t a = 0; a < 6; ++a)
           for (std::size_t b = a + 1; b < 6; ++b)
             if (e[t][a] != 17 && e[t][b] != 17)
               c.Uscita(e[t][a] * 49u + e[t][b], static_cast<int32_t>(t + 1));
       }
       return c.Somma(static_cast<int32_t>(e.size()));
     }},
    {"NumeriSpia",
     [](Stato& s) {
       const RisultatoSpia r =
           CalcolaNumeriSpia(CaricaEstrazioniSpia(s).Estrazioni, 48,
                             {false, true, false, false, false, false, false}, true);
       int64_t v = 0;
       for (std::size_t n = 1; n < r.Spie.size(); ++n) v = v * 7 + r.Spie[n].Conteggi[0];
       return v;
     },
     [](const std::string& f) {
       const auto e = LeggiPiano(f);
       int64_t v = 0;
       for (int sp = 1; sp <= 48; ++sp) {
         std::array<int, 49> conta{};
         // The newest draw has no follower to count. Written as b + 1 < size, the test also holds
         // for an empty archive, where size - 1 would wrap.
         for (std::size_t b = 0; b + 1 < e.size(); ++b)
           if (std::find(e[b].begin(), e[b].end(), sp) != e[b].end())
             for (uint8_t m : e[b + 1]) ++conta[m];
         v = v * 7 + *std::max_element(conta.begin() + 1, conta.end());
       }
       return v;
     }},
    // The delay tables of the conditions, over the newest 5000 draws.
    {"RitardoAmbata",
     [](Stato& s) {
       // The result comes back through s.archivio, so the table is read only after this call.
       AmbataC(s);
       int64_t v = 0;
       for (int n = 1; n <= 48; ++n)
         v = v * 31 + s.archivio.RitardoAmbata[static_cast<std::size_t>(n)];
       return v;
     },
     [](const std::string& f) {
       const auto e = UltimeCinquemila(LeggiPiano(f));
       std::array<int32_t, 49> r{};
       for (const auto& x : e) {
         for (int n = 1; n <= 48; ++n) ++r[static_cast<std::size_t>(n)];
         for (uint8_t n : x) r[n] = 0;
       }
       int64_t v = 0;
       for (int n = 1; n <= 48; ++n) v = v * 31 + r[static_cast<std::size_t>(n)];
       return v;
     }},
    {"RitardoAmbo",
     [](Stato& s) {
       AmboSx(s);
       int64_t v = 0;
       for (int32_t x : s.archivio.RitardoAmbo) v = v * 31 + x;
       return v;
     },
     [](const std::string& f) {
       const auto e = UltimeCinquemila(LeggiPiano(f));
       // Slots are a * 100 + b, up to 4748 for 47 and 48. The whole table is compared, so slots
       // that stand for no pair count as well: they stay at 0 here and come out as a delay of the
       // full window, except slot 0, which is taken as 0.
       std::array<int32_t, 4849> visto{};
       for (std::size_t t = 0; t < e.size(); ++t)
         for (std::size_t a = 0; a < 6; ++a)
           for (std::size_t b = a + 1; b < 6; ++b)
             visto[e[t][a] * 100u + e[t][b]] = static_cast<int32_t>(t + 1);
       int64_t v = 0;
       for (std::size_t k = 0; k < visto.size(); ++k)
         v = v * 31 + (k == 0 ? 0 : static_cast<int32_t>(e.size()) - visto[k]);
       return v;
     }},
    {"RitardiVari",
     [](Stato& s) {
       RitardiVari(s);
       const auto& a = s.archivio;
       int64_t v = 0;
       for (std::size_t n = 1; n <= 48; ++n)
         if (a.RitVariUsciti[n] > 0)
           v += a.RitVariUsciti[n] * 1'000'003LL + a.RitVariRitardo[n] * 1009LL +
                a.RitVariRitardoMax[n];
       return v;
     },
     [](const std::string& f) {
       const auto e = UltimeCinquemila(LeggiPiano(f));
       Conta c(49);
       for (std::size_t t = 0; t < e.size(); ++t)
         for (uint8_t x : e[t]) c.Uscita(x, static_cast<int32_t>(t + 1));
       return c.SommaInteri(static_cast<int32_t>(e.size()));
     }},
    // The per-value statistics behind the condition editors' grids, here of the numbers.
    {"StatisticheValori",
     [](Stato& s) {
       // Set before the call, to the same count from which the plain side measures its delays.
       s.ConcorsiInGioco = kConcorsi;
       const StatisticheValori t = CalcolaFrequenzaNumeri(s);
       int64_t v = 0;
       for (int n = 1; n <= 48; ++n)
         v += t.Valore(n).usciti * 1'000'003LL + t.Valore(n).ritardo * 1009LL;
       return v;
     },
     [](const std::string& f) {
       const auto e = LeggiPiano(f);
       Conta c(49);
       for (std::size_t t = 0; t < e.size(); ++t)
         for (uint8_t x : e[t]) c.Uscita(x, static_cast<int32_t>(t + 1));
       int64_t v = 0;
       for (std::size_t n = 1; n <= 48; ++n)
         v += c.usciti[n] * 1'000'003LL + (kConcorsi - c.ultima[n]) * 1009LL;
       return v;
     }},
    // The rows of the various-delays editor: one per draw of the newest 5000.
    {"RigheRitardiVari",
     [](Stato& s) {
       s.ConcorsiInGioco = kConcorsi;
       int64_t v = 0;
       for (const RigaRitardiVari& r : CalcolaStatisticheRitardiVari(s))
         v += r.Usciti * 1009LL + r.Ritardo;
       return v;
     },
     [](const std::string& f) {
       const auto e = UltimeCinquemila(LeggiPiano(f));
       std::array<int64_t, 49> conta{}, ultima{};
       int64_t v = 0;
       // Each appearance adds the count reached so far, as each row shows it at its own draw: a
       // number out three times adds 1 + 2 + 3 = 6.
       for (std::size_t t = 0; t < e.size(); ++t)
         for (uint8_t x : e[t]) v += ++conta[x] * 1009LL, ultima[x] = static_cast<int64_t>(t + 1);
       // A second pass is needed because the delays run from the last appearance in the whole
       // window, known only now. A number last out at draw 4990 of 5000 adds 10 for each of its
       // appearances.
       for (const auto& x : e)
         for (uint8_t n : x) v += static_cast<int64_t>(e.size()) - ultima[n];
       return v;
     }},
    {"Bonus", [](Stato& s) { return SommaMisure(StatisticheAggiuntivo(s, false)); },
     [](const std::string& f) {
       const auto e = LeggiBonusPiano(f);
       Conta c(91);
       for (std::size_t t = 0; t < e.size(); ++t) c.Uscita(e[t], static_cast<int32_t>(t + 1));
       return c.Somma(static_cast<int32_t>(e.size()));
     }},
};

// Takes a copy, so sorting leaves the caller's pairs in run order. It needs at least one value;
// with 21 pairs it returns the eleventh smallest.
double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void ConfrontaStatistica(benchmark::State& state, const Statistica& c) {
  // Built afresh for each run and outside the timing, so the first pair starts from a Stato that
  // has not read the file yet.
  Archivio a;
  const std::string file = a.Percorso();
  std::vector<double> rapporti, programma, piano;
  bool giuste = true;
  auto tempo = [](auto&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    const int64_t v = f();
    return std::pair{std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
                     v};
  };
  int i = 0;
  // The framework's own time covers both sides of a pair together; only the counters tell them
  // apart.
  for (auto _ : state) {
    std::pair<double, int64_t> p, q;
    // The program goes first in even pairs, so the parse falls in the very first measurement, and
    // any advantage of running second is shared out between the sides.
    if (i++ % 2 == 0) {
      p = tempo([&] { return c.programma(*a.s); });
      q = tempo([&] { return c.piano(file); });
    } else {
      q = tempo([&] { return c.piano(file); });
      p = tempo([&] { return c.programma(*a.s); });
    }
    giuste = giuste && p.second == q.second;
    programma.push_back(p.first);
    piano.push_back(q.first);
    rapporti.push_back(p.first / q.first);
  }
  // The first pair parses the file; the others find it parsed.
  state.counters["x_piano_primo"] = rapporti.front();
  state.counters["x_piano"] = Mediana(rapporti);
  state.counters["x_piano_peggiore"] = *std::max_element(rapporti.begin(), rapporti.end());
  state.counters["programma_us"] = Mediana(programma) * 1e6;
  state.counters["piano_us"] = Mediana(piano) * 1e6;
  // Reported after the loop, so a disagreement in one pair marks the whole run as failed.
  if (!giuste) state.SkipWithError("the statistic and the plain computation disagree");
}

// Exists for its initializer, which registers the benchmarks before main. It must stay below
// kStatistiche, since globals of one file are initialized in order of definition, and the captured
// references stay valid because the array lives as long as the program.
const bool registrati = [] {
  for (const Statistica& c : kStatistiche)
    benchmark::RegisterBenchmark((std::string("BM_StatisticaControPiana/") + c.nome).c_str(),
                                 [&c](benchmark::State& state) { ConfrontaStatistica(state, c); })
        ->Iterations(21)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  return true;
}();

}  // namespace
}  // namespace zef
