// The main engine's walk on several cores: pieces of the enumeration judged by workers, taken back
// in order.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <tuple>
#include <utility>
#include <vector>

#ifdef __linux__
#include <time.h>
#endif

#include "core/base/Avanzamento.h"
#include "core/base/Lavoratori.h"
#include "core/base/Processori.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/EnumerazioneS.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace sviluppo_s {

namespace {

// Cores asked for by ProcessoriSviluppo; 0: every core the process may run on, for large runs.
std::atomic<int> processoriRichiesti{0};
// GuastoNelGiudizio's.
std::atomic<void (*)()> guastoNelGiudizio{nullptr};
// SceltaDiProva's.
std::atomic<int> processoriDiProva{0}, triplaDiProva{0};
// ProcessoriUltimaScelta's.
std::atomic<int> ultimaScelta{0};
// Below this many combinations a run stays on one core: threads would cost more than they give.
constexpr int64_t kColonneInParallelo = 1'000'000;

// Below this many nanoseconds of judging per column (measured on a sample of the run as it
// starts) the run stays on one core: two workers beside this thread then give about what the rows'
// copy and handover cost. Measured on a busy machine: a light shape condition samples 1.8 to
// 3.4 ns and a fixed number with filter columns, which drops most columns by their prefixes, 2.2
// to 4 (by a single timed pass, which reads no faster), and those lose on several cores; by the
// faster of two passes the measure families 4.6 to 8.5, filter columns without recoveries 6.2 to
// 6.4 and every family 6.2 to 6.8, and those gain, as the second-pass families (22 to 42).
constexpr double kNanosecondiInParallelo = 5.0;
// Above it, a worker per this many nanoseconds, at least two, up to the cores the process may run
// on. Past that the copy and the handover on this thread bound the run, and further workers add
// CPU (up to twice one core's) and no speed. Measured on a busy machine, the measure families
// (8 to 9 ns) took 1.6 times one core's processor time at 2 (four workers), 1.5 to 1.56 at 2.5
// (three) and 1.43 to 1.5 at 3 (two), at 0.52, 0.55 and 0.66 of one core's time: the copy on
// this thread, which one core does not do, is most of it. Cores that are idle at the start take a
// worker each beyond that: the CPU they add is nobody else's.
constexpr double kNanosecondiPerLavoratore = 3.0;
// Where the prefix checks drop most of the sample's columns (a fixed number keeps about an eighth)
// and it reads below kNanosecondiPochiAccettati a column, the run takes a worker per idle core
// where at least kLiberiPochiAccettati are idle, no fewer than kLavoratoriPochiAccettati[0] and no
// more than kLavoratoriPochiAccettati[1], and stays on one core otherwise. Its sample read 2.2 to
// 6.5 ns. At a load of 8 to 13 of 16 cores, 2, 3, 4 and 6 workers took 0.65, 0.5, 0.47 and 0.4 of
// one core's wall at 1.3, 1.35, 1.4 and 1.6 times its processor time, 8 and 12 no less than 6; with
// every core busy, 2 and 3 took 1.75 and 1.2 times one core's wall, 4 and 6 about the same as one
// (workers that find no core hold up the pieces after theirs), so a machine that fills during the
// run costs little. A built-in reduced table's difference run writes as few, the kept rows covering
// the rest, but its conditions accept half: by the rows written it sampled 7 to 8 ns on a busy
// machine and took 1.3 to 1.6 times the full development's wall on one core, against 0.7 to 0.9 on
// two or three.
constexpr double kQuotaPochiAccettati = 0.25;
constexpr double kNanosecondiPochiAccettati = 8.0;
constexpr int kLiberiPochiAccettati = 3;
// The share of its columns that a run on one core writes from which a helper faults its pages in
// ahead: every family writes 0.48 (0.90 of one core's wall with the helper on busy cores, 1.00
// without), a fixed number an eighth.
constexpr double kQuotaScrittaAnticipo = 0.25;
constexpr std::array<int, 2> kLavoratoriPochiAccettati = {4, 6};

// CPU time of the calling thread in nanoseconds (the wall clock where there is none): a sample
// timed on a busy machine is not stretched by the time others run.
int64_t TempoThread() {
#ifdef __linux__
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
#endif
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Every three-number prefix of n numbers in play, in enumeration order.
std::vector<Tripla> Triple(int n) {
  std::vector<Tripla> triple;
  for (int i1 = 0; i1 <= n - 6; ++i1)
    for (int i2 = i1 + 1; i2 <= n - 5; ++i2)
      for (int i3 = i2 + 1; i3 <= n - 4; ++i3) triple.push_back({i1, i2, i3});
  return triple;
}

// Room past the rows of a piece: ScriviRighe writes up to four rows past the last, whose
// eight-byte store runs two bytes past it.
constexpr size_t kCoda = 4 * 6 + 8;

// The judging of a three-number prefix on a thread of its own, as the single walk judges it.
class Giudice {
 public:
  // dopo: SestiDopo of the numbers in play.
  Giudice(const PianoSviluppo& piano, const std::vector<int32_t>& numeri,
          std::vector<PianoSviluppo::Bits91> dopo)
      : piano_(piano),
        numeri_(numeri),
        dopo_(std::move(dopo)),
        pota_(piano.HaPrefissi()),
        n_(static_cast<int>(numeri.size())) {
    for (int i = 0; i < n_; ++i)
      if (static_cast<uint32_t>(numeri_[static_cast<size_t>(i)]) < indice_.size())
        indice_[static_cast<size_t>(numeri_[static_cast<size_t>(i)])] = i;
  }
  // The accepted rows of the prefix t from r on, less those the rows of filtro cover (counted in
  // coperte); the end of the last. q: the thread's record for filtro.
  // i4da..i4a: the fourth numbers' indices, all of them where negative.
  uint8_t* operator()(const Tripla& t, StatoPrefisso& st, uint8_t* r,
                      const IndiceSottoinsiemi* filtro, IndiceSottoinsiemi::Quattro& q,
                      int64_t& coperte, int i4da = -1, int i4a = -1) const {
    if (void (*guasto)() = guastoNelGiudizio.load(std::memory_order_relaxed)) guasto();
    const PianoSviluppo& piano = piano_;
    const std::vector<PianoSviluppo::Bits91>& dopo = dopo_;
    const PianoSviluppo::Bits91& ultimi = dopo[dopo.size() - 3];
    const bool pota = pota_;
    auto imposta = [&](int k, int i) {
      st.n[k] = numeri_[static_cast<size_t>(i)];
      if (k < 6) piano.Avanza(k, st);
    };
    imposta(1, t.i1);
    if (pota && !piano.PrefissoAmmesso(1, st)) return r;
    imposta(2, t.i2);
    if (pota && !piano.PrefissoAmmesso(2, st)) return r;
    imposta(3, t.i3);
    if (pota && !piano.PrefissoAmmesso(3, st)) return r;
    // The fourth numbers that the kept rows cover with the three.
    std::array<uint64_t, 2> quarti{};
    if (filtro) {
      const uint8_t tre[3] = {static_cast<uint8_t>(st.n[1]), static_cast<uint8_t>(st.n[2]),
                              static_cast<uint8_t>(st.n[3])};
      quarti = filtro->ProssimiCoperti(tre, 3);
    }
    const int fino4 = i4a < 0 ? n_ - 3 : i4a;
    for (int i4 = i4da < 0 ? t.i3 + 1 : i4da; i4 <= fino4; ++i4) {
      imposta(4, i4);
      if (pota && !piano.PrefissoAmmesso(4, st)) continue;
      // Only the fifth numbers the prefix checks leave, by their bits, as the single walk.
      const PianoSviluppo::Bits91 quinti =
          pota ? QuintiSotto(piano, st, dopo, i4)
               : PianoSviluppo::Bits91{dopo[static_cast<size_t>(i4)][0] & ~ultimi[0],
                                       dopo[static_cast<size_t>(i4)][1] & ~ultimi[1]};
      uint64_t quattro = 0;
      for (int k = 4; k >= 1; --k) quattro = (quattro << 8) | static_cast<uint8_t>(st.n[k]);
      // Four numbers that a kept row covers leave nothing of theirs to the batches: their
      // accepted columns are only counted, with no look-up per fifth number.
      const auto x4 = static_cast<uint32_t>(st.n[4]);
      const bool copreQuattro = x4 < 128 && ((quarti[x4 / 64] >> (x4 % 64)) & 1) != 0;
      // Else the fifth numbers that they cover with the four, the same way.
      std::array<uint64_t, 2> quinti5{};
      if (filtro && !copreQuattro) {
        uint8_t q4[4];
        for (int k = 1; k <= 4; ++k) q4[k - 1] = static_cast<uint8_t>(st.n[k]);
        quinti5 = filtro->ProssimiCopertiDopo(q4, 4, quarti);
      }
      // The words of every fifth number, written at once as the single walk's block: a loop
      // exit per row was mispredicted for most words.
      std::array<uint64_t, 2 * 91> bits, righe;
      size_t voci = 0;
      for (size_t w5 = 0; w5 < 2; ++w5)
        for (uint64_t b5 = quinti[w5]; b5 != 0; b5 &= b5 - 1) {
          const int i5 = indice_[64 * w5 + static_cast<size_t>(std::countr_zero(b5))];
          imposta(5, i5);
          const auto x5 = static_cast<uint32_t>(st.n[5]);
          PianoSviluppo::Bits91 ok = piano.SestiAccettati(st, dopo[static_cast<size_t>(i5)]);
          if (copreQuattro || (x5 < 128 && ((quinti5[x5 / 64] >> (x5 % 64)) & 1) != 0)) {
            coperte += ContaBit64(ok[0]) + ContaBit64(ok[1]);
            continue;
          }
          if (filtro && (ok[0] | ok[1]) != 0) {
            uint8_t cinque[5];
            for (int k = 1; k <= 5; ++k) cinque[k - 1] = static_cast<uint8_t>(st.n[k]);
            const PianoSviluppo::Bits91 cop = filtro->SestiCoperti(cinque, ok, q);
            // Most prefixes have none covered: no bit count for them. Counted inline: without
            // the instruction assumed, std::popcount is a call.
            if ((cop[0] | cop[1]) != 0) coperte += ContaBit64(cop[0]) + ContaBit64(cop[1]);
            ok = {ok[0] & ~cop[0], ok[1] & ~cop[1]};
          }
          if constexpr (std::endian::native == std::endian::little) {
            const uint64_t riga = quattro | uint64_t{static_cast<uint8_t>(x5)} << 32;
            bits[voci] = ok[0];
            righe[voci] = riga;
            voci += ok[0] != 0;
            bits[voci] = ok[1];
            righe[voci] = riga | uint64_t{64} << 40;
            voci += ok[1] != 0;
          } else {
            for (size_t w = 0; w < 2; ++w)
              for (uint64_t b = ok[w]; b; b &= b - 1, r += 6) {
                for (int k = 1; k <= 5; ++k) r[k - 1] = static_cast<uint8_t>(st.n[k]);
                r[5] = static_cast<uint8_t>(64 * w + static_cast<size_t>(std::countr_zero(b)));
              }
          }
        }
      if constexpr (std::endian::native == std::endian::little)
        r = ScriviRighe(r, bits.data(), righe.data(), voci);
    }
    return r;
  }
  const std::vector<PianoSviluppo::Bits91>& Dopo() const { return dopo_; }
  const PianoSviluppo& Piano() const { return piano_; }

 private:
  const PianoSviluppo& piano_;
  const std::vector<int32_t>& numeri_;
  const std::vector<PianoSviluppo::Bits91> dopo_;
  const bool pota_;
  const int n_;
  std::array<int32_t, 128> indice_{};  // where each number in play lies in numeri_
};

// Drops from a piece's rows (three-number prefix j ending at row fine[j]) those that the rows
// of filtro cover, adding them to coperte[j]; the rows that stay close up in order.
void Rifiltra(const IndiceSottoinsiemi& filtro, IndiceSottoinsiemi::Quattro& q, uint8_t* righe,
              std::vector<size_t>& fine, std::vector<int64_t>& coperte) {
  uint8_t* w = righe;
  const uint8_t* a = righe;
  for (size_t j = 0; j < fine.size(); ++j) {
    const uint8_t* const fino = righe + fine[j] * 6;
    while (a < fino) {
      // The run of rows of one five-number prefix at once.
      uint8_t cinque[5];
      std::memcpy(cinque, a, 5);
      const uint8_t* const gruppo = a;
      std::array<uint64_t, 2> sesti{};
      for (; a < fino && std::memcmp(a, cinque, 5) == 0; a += 6)
        sesti[a[5] / 64] |= uint64_t{1} << (a[5] % 64);
      const std::array<uint64_t, 2> cop = filtro.SestiCoperti(cinque, sesti, q);
      if ((cop[0] | cop[1]) == 0) {
        if (w != gruppo) std::memmove(w, gruppo, static_cast<size_t>(a - gruppo));
        w += a - gruppo;
        continue;
      }
      coperte[j] += ContaBit64(cop[0]) + ContaBit64(cop[1]);
      for (const uint8_t* x = gruppo; x < a; x += 6)
        if (((cop[x[5] / 64] >> (x[5] % 64)) & 1) == 0) {
          std::memmove(w, x, 6);
          w += 6;
        }
    }
    fine[j] = static_cast<size_t>(w - righe) / 6;
  }
}

}  // namespace

// The sample that chooses the cores of a run: four-number prefixes spread over the run by their
// columns, judged and thrown away on a thread of its own, and the cores they call for.
class Scelta {
 public:
  // filtro: the kept rows that the workers would drop covered columns by, none without.
  Scelta(const PianoSviluppo& piano, const std::vector<int32_t>& numeri,
         std::vector<PianoSviluppo::Bits91> dopo, int64_t totale, int processori,
         std::unique_ptr<const IndiceSottoinsiemi> filtro, SguardoProcessori sguardo)
      : giudice_(piano, numeri, std::move(dopo)),
        triple_(Triple(static_cast<int>(numeri.size()))),
        totale_(totale),
        processori_(processori),
        filtro_(std::move(filtro)),
        sguardo_(std::move(sguardo)) {
    if (!t_.Avvia([this] {
          Misura();
          fatto_.store(true, std::memory_order_release);
        })) {
      Misura();
      fatto_ = true;
    }
  }
  bool Pronta() const { return fatto_.load(std::memory_order_acquire) || t_.Guastato(); }
  void Attendi() { t_.Unisci(); }
  // The cores chosen, 1 for this one alone; righe: the rows the run is then expected to write,
  // for the pages faulted in ahead (on one core none where 0, on several no bound where 0);
  // grandi: those pages asked as huge pages. A throw of the sample's judging goes on from here.
  int Prendi(int64_t& righe, bool& grandi) {
    t_.Rilancia();
    righe = righe_;
    grandi = grandi_;
    return scelti_;
  }

 private:
  void Misura();

  const Giudice giudice_;
  const std::vector<Tripla> triple_;
  const int64_t totale_;
  const int processori_;
  const std::unique_ptr<const IndiceSottoinsiemi> filtro_;
  const SguardoProcessori sguardo_;
  int scelti_ = 1;
  int64_t righe_ = 0;
  bool grandi_ = true;
  std::atomic<bool> fatto_{false};
  // A walk that ended, or a run that stops, before the sample's look at the cores: no wait.
  std::atomic<bool> abbandonata_{false};
  Lavoratori t_{[this] { abbandonata_ = true; }};  // last: joined before the rest goes
};

void Scelta::Misura() {
  const std::vector<Tripla>& triple = triple_;
  const int N = static_cast<int>(giudice_.Dopo().size()) - 1;
  // The idle cores of the process's own mask from its CPUs' times since the run began, looked
  // at after the sample and again later, so that a moment's lull is not taken for idle cores;
  // the walk, which runs meanwhile, is the run's own thread.
  const int disponibili = ProcessoriDisponibili();
  auto liberi = [&] { return std::min(disponibili - 1, sguardo_.Liberi(&abbandonata_) + 1); };
  // Many small prefixes, so that a run whose prefix checks drop most columns is not judged by a
  // few prefixes that happen to pass them.
  std::vector<uint8_t> prova(static_cast<size_t>(Combinazioni(N - 4, 2)) * 6 + kCoda);
  StatoPrefisso st;
  giudice_.Piano().PreparaStato(st);
  constexpr int kCampioni = 256;
  struct Campione {
    size_t t;
    int i4;
  };
  std::vector<Campione> campioni;
  int64_t colonne = 0, giudicate = 0;
  size_t t = 0;
  int i4 = triple[0].i3 + 1;
  for (int j = 0; j < kCampioni; ++j) {
    const int64_t fino = totale_ * (2 * j + 1) / (2 * kCampioni);
    for (;;) {
      // Whole three-number prefixes at a time where one starts: a walk over every
      // four-number prefix alone cost about a hundredth of a light run.
      if (i4 == triple[t].i3 + 1 && t + 1 < triple.size()) {
        const int64_t tutta = Combinazioni(N - 1 - triple[t].i3, 3);
        if (colonne + tutta <= fino) {
          colonne += tutta;
          i4 = triple[++t].i3 + 1;
          continue;
        }
      }
      const int64_t qui = Combinazioni(N - 1 - i4, 2);
      if (colonne + qui > fino) break;
      colonne += qui;
      if (++i4 > N - 3) {
        if (t + 1 == triple.size()) break;
        i4 = triple[++t].i3 + 1;
      }
    }
    if (i4 > N - 3) break;
    campioni.push_back({t, i4});
    giudicate += Combinazioni(N - 1 - i4, 2);
  }
  // Timed by groups, and twice over where once does not settle it, each group at its faster
  // time: on a busy machine a group that shared its core, or was moved off it, reads slower,
  // as the first pass, with the plan's tables not yet in the cache, does; none reads faster.
  constexpr size_t kGruppo = 16;
  std::vector<int64_t> tempi;
  // Of the sample's columns: those the conditions accept, and those of them that the kept rows
  // do not cover, which the run writes.
  int64_t accettate = 0, scritte = 0;
  IndiceSottoinsiemi::Quattro quattro;
  int64_t coperte = 0;
  auto passo = [&] {
    int64_t tempo = 0;
    for (size_t g = 0, k = 0; g < campioni.size(); g += kGruppo, ++k) {
      const int64_t t0 = TempoThread();
      const int64_t copertePrima = coperte;
      int64_t righe = 0;
      for (size_t j = g; j < std::min(campioni.size(), g + kGruppo); ++j)
        righe += giudice_(triple[campioni[j].t], st, prova.data(), filtro_.get(), quattro, coperte,
                          campioni[j].i4, campioni[j].i4) -
                 prova.data();
      const int64_t dt = TempoThread() - t0;
      if (k == tempi.size()) {
        tempi.push_back(dt);
        scritte += righe / 6;
        accettate += righe / 6 + coperte - copertePrima;
      } else {
        tempi[k] = std::min(tempi[k], dt);
      }
      tempo += tempi[k];
    }
    return static_cast<double>(tempo) / static_cast<double>(std::max<int64_t>(1, giudicate));
  };
  const double primo = passo();
  if (const int p = processoriDiProva.load(); p > 0) {
    scelti_ = p;
    righe_ = p > 1 ? 0 : totale_;
    return;
  }
  const double ns = primo < kNanosecondiInParallelo ? primo : passo();
  const int liberiPrima = liberi();
  // A single worker only adds the copy and the handover to the single walk. Its pages are
  // faulted in ahead by a helper only where the run writes a good share of the columns, and no
  // further than the share of the sample that passed (and a little more). A fixed number keeps
  // about an eighth of them: there the faults are a small part of the run, and the helper cost
  // about 5 % more processor time than one core on a busy machine, and no less wall.
  // The conditions' share decides: the columns that kept rows cover cost the workers their
  // judging all the same (a built-in table's run writes an eighth of its sample, and gains).
  const double quota =
      static_cast<double>(accettate) / static_cast<double>(std::max<int64_t>(1, giudicate));
  const double quotaScritta =
      static_cast<double>(scritte) / static_cast<double>(std::max<int64_t>(1, giudicate));
  const bool pochi = quota < kQuotaPochiAccettati && ns < kNanosecondiPochiAccettati;
  // Both looks and the last minute's average: on a machine that the last minute left mostly
  // idle, a moment with two cores free is a peak of others' load and no reason for one core (at
  // a load of 8 of 16 cores, one look in eight read fewer than four).
  int liberiOra = pochi ? std::min(liberiPrima, liberi()) : 0;
  if (pochi && liberiOra == 2)
    liberiOra = std::max(liberiOra, std::min(ProcessoriLiberiInMedia(), liberiOra + 4));
  // The workers fault in the matrix's pages ahead of the copy no further than the rows the run
  // is expected to write: 8 MB past the last row were a quarter of the pages of a fixed number's
  // run, faulted in and let go for nothing.
  const auto attese = [&] {
    return static_cast<int64_t>(quotaScritta * 1.25 * static_cast<double>(totale_)) + 65536;
  };
  if (pochi && liberiOra >= kLiberiPochiAccettati && processori_ >= kLavoratoriPochiAccettati[0]) {
    scelti_ =
        std::min(std::clamp(liberiOra, kLavoratoriPochiAccettati[0], kLavoratoriPochiAccettati[1]),
                 processori_);
    righe_ = attese();
    return;
  }
  const int liberiDopo = liberi();
  // No core idle at either look nor over the last minute: workers find no core of their own, take
  // turns with others' threads and hold up the pieces after theirs (every family took 1.05 to
  // 1.18 times one core's wall on 2 to 8 workers with every core busy, the run's processor time
  // no more than its wall). A built-in table's run still gains there: beside its reductions on
  // this thread the workers drop the columns its kept rows cover. The helper that faults in the
  // pages stays even then, in 4 KB pages: that work off the walk's path (every family 0.90 of one
  // core's wall, a light condition 0.71).
  const bool occupati = std::max(liberiPrima, liberiDopo) <= 1 && ProcessoriLiberiInMedia() <= 1;
  const bool pieno = !filtro_ && occupati;
  if (ns < kNanosecondiInParallelo || processori_ < 2 || pochi || pieno) {
    scelti_ = 1;
    righe_ = quotaScritta < kQuotaScrittaAnticipo ? 0 : attese();
    // With every core busy the helper shares a core with others' threads and now and then falls
    // behind: the walk that catches up then clears fresh huge pages itself (about 4.5 ms each
    // on a virtual machine, a light condition's worst pair 1.05-1.76 times one core's wall).
    // In 4 KB pages it faults what it reaches as one core by choice does.
    grandi_ = !occupati;
    return;
  }
  // Cores that no one else wants now cost nobody anything: a worker on each of them, as far as
  // the rule by cost would not go already. The fewer seen free of two looks.
  scelti_ = std::clamp(
      std::max(static_cast<int>(ns / kNanosecondiPerLavoratore), std::min(liberiPrima, liberiDopo)),
      2, processori_);
}

int Enumerazione::TriplaDiProva() { return triplaDiProva.load(); }

int Enumerazione::Processori() const {
  const int richiesti = processoriRichiesti.load();
  if (richiesti >= 1) return richiesti;
  // By default only where the accepted rows go straight to the matrix, or to difference batches
  // beside a built-in reduced table's rows, which cover most of them (the workers drop those):
  // where this thread handles each accepted column again (the counting, the batches of a
  // difference from nothing) that costs more than judging it.
  const bool daRidotto = nelLotto_ && colonneIniziali_ > 0;
  if (!(semplice_ || daRidotto) || totale_ < kColonneInParallelo) return 1;
  return ProcessoriDisponibili();
}

bool Enumerazione::SceltaLibera() { return processoriRichiesti.load() == 0; }

namespace {

// The prefixes from prima on in enumeration order: those before it are walked already.
std::vector<Tripla> TripleDa(int n, Tripla prima) {
  std::vector<Tripla> triple = Triple(n);
  const auto da = std::lower_bound(triple.begin(), triple.end(), prima, [](Tripla x, Tripla y) {
    return std::tie(x.i1, x.i2, x.i3) < std::tie(y.i1, y.i2, y.i3);
  });
  triple.erase(triple.begin(), da);
  return triple;
}

// The run's prefixes cut into pieces of about the same number of columns.
struct Pezzi {
  std::vector<size_t> inizio{0};  // piece k: the prefixes inizio[k] .. inizio[k + 1] - 1
  int64_t righeMassime = 0;       // the columns below the largest piece
  int64_t triplePerPezzo = 0;     // the prefixes of the longest
  int32_t Quanti() const { return static_cast<int32_t>(inizio.size() - 1); }
};

// Enough pieces for the workers to even out; few enough that the handover costs nothing.
Pezzi Dividi(const std::vector<Tripla>& triple, int n, int processori) {
  int64_t resto = 0;  // the columns below them
  for (const Tripla& t : triple) resto += Combinazioni(n - 1 - t.i3, 3);
  const int64_t bersaglio = std::clamp<int64_t>(resto / (16 * processori), 4096, 65536);
  Pezzi p;
  int64_t colonne = 0;
  for (size_t t = 0; t < triple.size(); ++t) {
    colonne += Combinazioni(n - 1 - triple[t].i3, 3);
    if (colonne >= bersaglio || t + 1 == triple.size()) {
      p.righeMassime = std::max(p.righeMassime, colonne);
      p.triplePerPezzo = std::max(p.triplePerPezzo, static_cast<int64_t>(t + 1 - p.inizio.back()));
      p.inizio.push_back(t + 1);
      colonne = 0;
    }
  }
  return p;
}

}  // namespace

// The columns are judged on several cores, a piece (a run of three-number prefixes in
// enumeration order, of about the same number of columns) at a time. Each worker writes the
// accepted columns of its piece as rows of the matrix into a slot of its own (Lavora); this
// thread takes the slots in enumeration order (Raccogli) and, per three-number prefix, copies the
// rows into the matrix (or handles them one by one where a reduction, the counting or the
// overflow file needs it) exactly as the single walk does (Versa): same columns, same order, same
// counts. The progress display and the stop go per three-number prefix. A slot's readiness wakes
// only the thread waiting for it: no lock or broadcast per piece.
class Enumerazione::Parallelo {
 public:
  Parallelo(Enumerazione& e, int processori, std::vector<Tripla> triple, PagineAvanti& pagine);

  // A worker: judges the next free piece into its slot, until none is left or the run stops.
  void Lavora();
  // Takes the pieces in order into the matrix; false where a column's handling failed or a
  // worker has thrown.
  bool Raccogli(const Lavoratori& lavoratori);
  // The workers stop for the yields alone (a progress step, a difference batch's reduction):
  // a difference run that stopped them for every prefix took longer than one core. prima: before
  // the yield, else after it.
  void Cede(bool prima);
  // What makes the workers return, and what wakes this thread after a worker's throw.
  void Ferma();
  void Guasto();

 private:
  // A worker's slot.
  struct alignas(64) Posto {
    std::atomic<int32_t> libero{0};    // the piece that may fill it next
    std::atomic<int32_t> pronto{0};    // 1 + the piece whose rows it holds
    std::unique_ptr<uint8_t[]> righe;  // six numbers per column, from its first piece on
    std::vector<size_t> fine;          // per three-number prefix, its rows' end
    std::vector<int64_t> coperte;      // and its accepted columns that kept rows cover
    uint64_t tenute = 0;               // the Versione of the kept rows they were judged by
    int32_t righeTenute = 0;           // and the matrix's rows then
    // Who holds its rows once ready: nobody (0), a worker dropping more covered ones (1), this
    // thread (2).
    std::atomic<int32_t> preso{0};
  };

  // Pieces judged ahead of the one being taken: bounds the memory of the waiting rows. Into
  // difference batches fewer: a piece judged further ahead drops its covered columns by older
  // kept rows, and this thread looks up again each one it passes. On 12 workers, four pieces a
  // worker handed this thread 2.5 times the rows of two past them, which took it 2.4 times as
  // long; on two workers of a busy machine, two past them left the workers waiting for this
  // thread's reductions and cost a quarter of the run. Six past the workers held them waiting
  // for a free slot behind a piece whose worker had lost its core on a busy machine (a third of
  // their time on 4 to 8 cores): with two pieces a worker and six more a built-in table's run
  // took 0.96 times the full development's wall there (median of 48 pairs, against 1.01),
  // workers with no free slot still dropping covered rows from the ready pieces.
  int32_t Posti() const {
    return std::min<int32_t>(pezzi_.Quanti(), e_.nelLotto_ && e_.copertura_
                                                  ? std::min(4 * processori_, 2 * processori_ + 6)
                                                  : 4 * processori_);
  }
  // A new copy of the kept rows for the workers, when this thread has kept more since the last.
  void AggiornaTenute();
  std::pair<std::shared_ptr<const IndiceSottoinsiemi>, int32_t> LeggiTenute();
  // A worker with no free slot drops from the first ready piece past the next one the columns
  // that the rows kept since its look-up cover: on many cores this thread, which takes the
  // pieces in order, is the run's limit. On 15 workers it was handed about 300,000 rows of a
  // built-in table's run and looked up again in its index 110,000 five-number prefixes of them;
  // 120,000 and 20,000 with this. The next piece is left alone: this thread would wait for it.
  // False when there was none to drop from.
  bool Rinfresca(std::shared_ptr<const IndiceSottoinsiemi>& filtro, IndiceSottoinsiemi::Quattro& q);
  // The sixth numbers of sesti below the five numbers of c that rows da + 1.. of the matrix
  // cover, by the rows' numbers as bits (made once a row is first asked for): the few rows kept
  // since a worker's look-up, where the index would look up every subset again.
  PianoSviluppo::Bits91 CopertiDopo(const Colonna6& c, const PianoSviluppo::Bits91& sesti,
                                    int32_t da);
  // The rows of one three-number prefix, handled as the single walk handles its columns.
  // giudicate: the Versione of the kept rows the worker dropped the covered ones by, righe the
  // matrix's rows then.
  bool Versa(const uint8_t* a, size_t righe, uint64_t giudicate, int32_t righeGiudicate);
  // Until the slot holds the piece; false once a worker has thrown.
  static bool Aspetta(const Lavoratori& lavoratori, Posto& p, int32_t pezzo);

  // Up to this many rows kept since a worker's look-up are checked by CopertiDopo; past them the
  // index is looked up again. With 64, this thread's scan of the new rows held the workers
  // waiting for free slots a fifth of a built-in table's run; four or fewer read as fast as the
  // index.
  static constexpr int32_t kNuoveAlPiu = 4;

  Enumerazione& e_;
  DepositoColonne& d_;
  const int N_;
  const int processori_;
  const std::vector<Tripla> triple_;
  const Pezzi pezzi_;
  PagineAvanti& pagine_;
  std::atomic<int32_t> prossimo_{0};
  std::atomic<bool> basta_{false};
  // While this thread yields to the event loop, which may touch the state the plan reads, no
  // prefix is being judged: prefixes hold giudizio_ shared, the yields hold it alone, and pausa_
  // keeps new prefixes from starting while they wait for it.
  std::shared_mutex giudizio_;
  std::atomic<int32_t> pausa_{0};
  std::unique_lock<std::shared_mutex> solo_{giudizio_, std::defer_lock};
  const Giudice giudica_;
  // A run into difference batches drops on the workers the accepted columns that the rows kept
  // so far cover (a built-in table's, and those its reductions keep), as this thread would: the
  // kept rows only grow, so a column they cover now is covered when its turn comes. Looked up
  // here, every accepted column took this thread longer than the judging on the workers. The
  // workers read a copy, made again when this thread has kept more rows.
  std::mutex mutexTenute_;
  std::shared_ptr<const IndiceSottoinsiemi> tenute_;  // under mutexTenute_
  int32_t righeTenute_ = 0;                           // and the matrix's rows then
  int64_t ridotteTenute_ = -1;                        // ColonneRidotte of the copy
  std::atomic<int64_t> righeCopiate_;                 // as this thread last left them
  const int32_t posti_;
  std::unique_ptr<Posto[]> posto_;
  std::atomic<int32_t> inMano_{0};  // the piece this thread is handling
  // CopertiDopo's rows as bits, and the numbers a row shares with a column that it covers.
  std::vector<std::array<uint64_t, 2>> maschere_;
  const int comuni_;
  StatoPrefisso st_;  // Versa's
};

Enumerazione::Parallelo::Parallelo(Enumerazione& e, int processori, std::vector<Tripla> triple,
                                   PagineAvanti& pagine)
    : e_(e),
      d_(e.d_),
      N_(static_cast<int>(e.numeri_.size())),
      processori_(processori),
      triple_(std::move(triple)),
      pezzi_(Dividi(triple_, N_, processori)),
      pagine_(pagine),
      giudica_(*e.piano_, e.numeri_, e.SestiDopo()),
      righeCopiate_(e.d_.ColonneInMemoria),
      posti_(Posti()),
      posto_(new Posto[static_cast<size_t>(posti_)]),
      comuni_(7 - std::clamp(e.differenza_, 1, 6)) {
  AggiornaTenute();
  // The matrix's fresh pages that this thread will copy rows into next are faulted in by the
  // workers between their pieces: the copy is then all this thread does per row.
  pagine_.Da(d_.ColonneInMemoria);
  for (int32_t k = 0; k < posti_; ++k) {
    posto_[k].libero.store(k, std::memory_order_relaxed);
    posto_[k].fine.reserve(static_cast<size_t>(pezzi_.triplePerPezzo));
    posto_[k].coperte.reserve(static_cast<size_t>(pezzi_.triplePerPezzo));
  }
}

void Enumerazione::Parallelo::AggiornaTenute() {
  if (!e_.nelLotto_ || !e_.copertura_ || d_.ColonneRidotte == ridotteTenute_) return;
  auto copia = std::make_shared<const IndiceSottoinsiemi>(*e_.copertura_);
  ridotteTenute_ = d_.ColonneRidotte;
  const std::lock_guard<std::mutex> g(mutexTenute_);
  tenute_ = std::move(copia);
  righeTenute_ = d_.ColonneInMemoria;
}

std::pair<std::shared_ptr<const IndiceSottoinsiemi>, int32_t>
Enumerazione::Parallelo::LeggiTenute() {
  const std::lock_guard<std::mutex> g(mutexTenute_);
  return std::pair(tenute_, righeTenute_);
}

bool Enumerazione::Parallelo::Rinfresca(std::shared_ptr<const IndiceSottoinsiemi>& filtro,
                                        IndiceSottoinsiemi::Quattro& q) {
  auto [nuovo, righeNuove] = LeggiTenute();
  if (!nuovo) return false;
  const int32_t da = inMano_.load(std::memory_order_acquire) + 2;
  for (int32_t j = da; j < std::min(pezzi_.Quanti(), da + posti_ - 1); ++j) {
    Posto& x = posto_[j % posti_];
    if (x.pronto.load(std::memory_order_acquire) != j + 1) continue;
    int32_t libero = 0;
    if (!x.preso.compare_exchange_strong(libero, 1, std::memory_order_acquire)) continue;
    // Ready and not yet let go: this thread frees the slot before it lets it be held.
    const bool giudicato = x.libero.load(std::memory_order_acquire) == j &&
                           x.pronto.load(std::memory_order_acquire) == j + 1;
    const bool utile = giudicato && righeNuove > x.righeTenute;
    if (utile) {
      if (nuovo != filtro) {
        filtro = nuovo;
        q = {};
      }
      Rifiltra(*filtro, q, x.righe.get(), x.fine, x.coperte);
      x.tenute = filtro->Versione();
      x.righeTenute = righeNuove;
    }
    x.preso.store(0, std::memory_order_release);
    x.preso.notify_all();
    if (utile) return true;
  }
  return false;
}

void Enumerazione::Parallelo::Lavora() {
  const bool nelLotto = e_.nelLotto_;
  StatoPrefisso st;
  giudica_.Piano().PreparaStato(st);
  IndiceSottoinsiemi::Quattro q;
  std::shared_ptr<const IndiceSottoinsiemi> filtro;
  for (;;) {
    const int32_t k = prossimo_.fetch_add(1, std::memory_order_relaxed);
    if (k >= pezzi_.Quanti()) return;
    Posto& p = posto_[k % posti_];
    // Woken as this thread lets the slot go, and so moves on a piece: the rows it kept
    // meanwhile may cover more of the ready ones. Woken for every piece this thread let go,
    // not only for their own slot, the workers cost it more in the wake-ups than they saved it.
    bool atteso = false;
    for (int32_t v; (v = p.libero.load(std::memory_order_acquire)) != k;) {
      if (basta_.load()) return;
      if (nelLotto && Rinfresca(filtro, q)) continue;
      atteso = true;
      p.libero.wait(v);
    }
    if (atteso && nelLotto) Rinfresca(filtro, q);
    if (!p.righe)
      p.righe = std::make_unique_for_overwrite<uint8_t[]>(
          static_cast<size_t>(pezzi_.righeMassime) * 6 + kCoda);
    auto [f, righe] = LeggiTenute();
    if (f != filtro) {
      filtro = std::move(f);
      q = {};
    }
    p.tenute = filtro ? filtro->Versione() : 0;
    p.righeTenute = righe;
    uint8_t* const prima = p.righe.get();
    uint8_t* r = prima;
    p.fine.clear();
    p.coperte.clear();
    // A yield waits for the prefixes being judged, not for whole pieces: the reductions of a
    // difference run yield a few hundred times.
    for (size_t t = pezzi_.inizio[static_cast<size_t>(k)];
         t < pezzi_.inizio[static_cast<size_t>(k) + 1]; ++t) {
      for (int32_t v; (v = pausa_.load()) != 0;) {
        if (basta_.load()) return;
        pausa_.wait(v);
      }
      std::shared_lock<std::shared_mutex> g(giudizio_);
      if (basta_.load()) return;
      int64_t coperte = 0;
      r = giudica_(triple_[t], st, r, filtro.get(), q, coperte);
      p.fine.push_back(static_cast<size_t>(r - prima) / 6);
      p.coperte.push_back(coperte);
    }
    // The rows kept while the piece was judged drop the columns they cover here rather than on
    // this thread, which found most rows handed over covered by its turn: on twelve workers a
    // sixth fewer rows reach it, and a fifth fewer prefixes are looked up in its index again.
    if (auto [nuovo, righeNuove] = LeggiTenute(); nuovo && nuovo != filtro) {
      filtro = std::move(nuovo);
      q = {};
      Rifiltra(*filtro, q, prima, p.fine, p.coperte);
      p.tenute = filtro->Versione();
      p.righeTenute = righeNuove;
    }
    p.pronto.store(k + 1, std::memory_order_release);
    p.pronto.notify_one();
    if (pagine_.Attive() && pausa_.load() == 0) {
      std::shared_lock<std::shared_mutex> g(giudizio_);
      if (!basta_.load()) pagine_.Avanza(righeCopiate_.load(std::memory_order_relaxed), 4);
    }
  }
}

void Enumerazione::Parallelo::Ferma() {
  basta_ = true;
  for (int32_t k = 0; k < posti_; ++k) {
    posto_[k].libero.store(-1);
    posto_[k].libero.notify_all();
  }
  pausa_.store(0);
  pausa_.notify_all();
  if (solo_.owns_lock()) solo_.unlock();
}

void Enumerazione::Parallelo::Guasto() {
  for (int32_t k = 0; k < posti_; ++k) {
    posto_[k].pronto.store(-1);
    posto_[k].pronto.notify_all();
  }
}

void Enumerazione::Parallelo::Cede(bool prima) {
  if (prima) {
    pausa_.store(1);
    solo_.lock();
  } else if (solo_.owns_lock()) {
    solo_.unlock();
    pausa_.store(0);
    pausa_.notify_all();
  }
}

PianoSviluppo::Bits91 Enumerazione::Parallelo::CopertiDopo(const Colonna6& c,
                                                           const PianoSviluppo::Bits91& sesti,
                                                           int32_t da) {
  for (auto r = static_cast<int32_t>(maschere_.size()) + 1; r <= d_.ColonneInMemoria; ++r) {
    std::array<uint64_t, 2> m{};
    for (int j = 0; j < 6; ++j)
      if (const uint8_t x = d_.Riga(r)[j]; x <= 90) m[x / 64] |= uint64_t{1} << (x % 64);
    maschere_.push_back(m);
  }
  std::array<uint64_t, 2> cinque{};
  for (size_t j = 0; j < 5; ++j) cinque[c[j] / 64] |= uint64_t{1} << (c[j] % 64);
  PianoSviluppo::Bits91 coperti{};
  for (auto r = static_cast<size_t>(da); r < static_cast<size_t>(d_.ColonneInMemoria); ++r) {
    const std::array<uint64_t, 2>& m = maschere_[r];
    const int k = ContaBit64(m[0] & cinque[0]) + ContaBit64(m[1] & cinque[1]);
    if (k >= comuni_) return sesti;
    // One number short: the row's other numbers complete it as sixth numbers.
    if (k == comuni_ - 1) coperti = {coperti[0] | m[0], coperti[1] | m[1]};
  }
  return PianoSviluppo::Bits91{coperti[0] & sesti[0], coperti[1] & sesti[1]};
}

bool Enumerazione::Parallelo::Versa(const uint8_t* a, size_t righe, uint64_t giudicate,
                                    int32_t righeGiudicate) {
  if (righe == 0) return true;
  if (e_.semplice_ && d_.Allocata() &&
      std::min(d_.CapacitaColonne, d_.RigheAllocate()) - d_.ColonneInMemoria >=
          static_cast<int64_t>(righe)) {
    std::memcpy(d_.Riga(d_.ColonneInMemoria + 1), a, righe * 6);
    d_.ColonneInMemoria += static_cast<int32_t>(righe);
    d_.ColonneCondizionate += static_cast<int64_t>(righe);
    return true;
  }
  StatoPrefisso& st = st_;
  const uint8_t* const fine = a + righe * 6;
  while (a < fine) {
    for (int j = 1; j <= 6; ++j) st.n[j] = a[j - 1];
    if (e_.nelLotto_) {
      // The run of rows of one five-number prefix at once.
      PianoSviluppo::Bits91 sesti{};
      for (; a < fine &&
             std::equal(a, a + 5, st.n.begin() + 1, [](uint8_t x, int32_t y) { return x == y; });
           a += 6)
        sesti[a[5] / 64] |= uint64_t{1} << (a[5] % 64);
      Colonna6 c{};
      for (int j = 1; j <= 5; ++j) c[static_cast<size_t>(j - 1)] = static_cast<uint8_t>(st.n[j]);
      // Rows kept since the worker's look-up may cover some; none covers them otherwise. The
      // index holds the matrix's rows, one Versione each: those since are the last ones.
      PianoSviluppo::Bits91 coperti{};
      const auto& copertura = e_.copertura_;
      if (!copertura || copertura->Versione() != giudicate) {
        const int32_t nuove = d_.ColonneInMemoria - righeGiudicate;
        if (!copertura || righeGiudicate < 0 || nuove > kNuoveAlPiu ||
            copertura->Versione() - giudicate != static_cast<uint64_t>(nuove)) {
          if (!e_.NelLotto(st, sesti)) return false;
          continue;
        }
        coperti = CopertiDopo(c, sesti, righeGiudicate);
      }
      if (!e_.NelLottoScoperti(c, sesti, coperti)) return false;
      continue;
    }
    ++d_.ColonneCondizionate;
    if (!e_.Accetta(st)) return false;
    a += 6;
  }
  return true;
}

bool Enumerazione::Parallelo::Aspetta(const Lavoratori& lavoratori, Posto& p, int32_t pezzo) {
  for (int32_t v; (v = p.pronto.load(std::memory_order_acquire)) != pezzo + 1;) {
    if (lavoratori.Guastato()) return false;
    p.pronto.wait(v);
  }
  return true;
}

bool Enumerazione::Parallelo::Raccogli(const Lavoratori& lavoratori) {
  const int32_t pezzi = pezzi_.Quanti();
  bool riuscito = true;
  for (int32_t k = 0; k < pezzi && riuscito; ++k) {
    Posto& p = posto_[k % posti_];
    if (p.pronto.load(std::memory_order_acquire) != k + 1) {
      // Woken once for a run of pieces rather than for each: on a busy machine every wake-up
      // waits for a core. Pieces are taken in order and cost alike, so the earlier ones are
      // mostly ready by then.
      const int32_t ultimo = std::min(pezzi - 1, k + std::max(1, processori_) - 1);
      if (!Aspetta(lavoratori, posto_[ultimo % posti_], ultimo) || !Aspetta(lavoratori, p, k))
        break;
    }
    inMano_.store(k, std::memory_order_release);
    for (int32_t v = 0; !p.preso.compare_exchange_weak(v, 2, std::memory_order_acquire); v = 0)
      if (v == 1) p.preso.wait(1);
    size_t da = 0;
    for (size_t j = 0, t = pezzi_.inizio[static_cast<size_t>(k)];
         t < pezzi_.inizio[static_cast<size_t>(k) + 1] && riuscito; ++j, ++t) {
      // Counted as judged at the prefix's start: the counts shown at a reduction's yield within
      // it may run ahead of one core's by the covered columns after it.
      d_.ColonneCondizionate += p.coperte[j];
      riuscito = Versa(p.righe.get() + da * 6, p.fine[j] - da, p.tenute, p.righeTenute);
      da = p.fine[j];
      if (riuscito) riuscito = e_.Salta(Combinazioni(N_ - 1 - triple_[t].i3, 3));
    }
    AggiornaTenute();
    p.libero.store(k + posti_, std::memory_order_release);
    p.preso.store(0, std::memory_order_release);
    p.libero.notify_one();
    righeCopiate_.store(d_.ColonneInMemoria, std::memory_order_relaxed);
  }
  return riuscito;
}

std::optional<bool> Enumerazione::EnumeraInParallelo(int processori, Tripla primaTripla,
                                                     PagineAvanti& pagine) {
  std::vector<Tripla> triple = TripleDa(static_cast<int>(numeri_.size()), primaTripla);
  if (triple.empty()) return std::nullopt;
  Parallelo corsa(*this, processori, std::move(triple), pagine);
  // Stopped and joined however this thread leaves, a throw included. A worker's throw wakes this
  // thread wherever it waits for a piece: it stops the others and passes the throw on.
  Lavoratori lavoratori([&corsa] { corsa.Ferma(); }, [&corsa] { corsa.Guasto(); });
  // No more threads to be had: those started judge every piece; with none, the single walk.
  for (int p = 0; p < processori && lavoratori.Avvia([&corsa] { corsa.Lavora(); }); ++p) {
  }
  if (lavoratori.Vuoto()) return std::nullopt;
  // The members that reach this frame are let go on every way out of it.
  struct Lascia {
    Enumerazione& e;
    ~Lascia() {
      e.cedendo_ = nullptr;
      e.fermaLavoratori_ = nullptr;
    }
  } lascia{*this};
  fermaLavoratori_ = [&] { lavoratori.Unisci(); };
  cedendo_ = [&corsa](bool prima) { corsa.Cede(prima); };
  const bool riuscito = corsa.Raccogli(lavoratori);
  cedendo_ = nullptr;
  fermaLavoratori_ = nullptr;
  // A worker's throw goes on from here, as it would from the single walk.
  lavoratori.Rilancia();
  if (!riuscito) return false;
  ContaPrefissi();
  EliminaColonneInPiu(s_, av_);
  return true;
}

void Enumerazione::AvviaScelta(int processori) {
  // The sample's own copy of the kept rows: this thread's reductions add to them meanwhile.
  std::unique_ptr<const IndiceSottoinsiemi> filtro;
  if (nelLotto_ && copertura_) filtro = std::make_unique<const IndiceSottoinsiemi>(*copertura_);
  ultimaScelta = 0;
  scelta_ = std::make_shared<Scelta>(*piano_, numeri_, SestiDopo(), totale_, processori,
                                     std::move(filtro), sguardo_ ? *sguardo_ : SguardoProcessori());
  fermaLavoratori_ = [this] { AttendiScelta(); };
}

bool Enumerazione::SceltaPronta() const { return scelta_ && scelta_->Pronta(); }

void Enumerazione::AttendiScelta() {
  if (scelta_) scelta_->Attendi();
}

int Enumerazione::PrendiScelta(PagineAvanti& pagine) {
  const std::shared_ptr<Scelta> scelta = std::move(scelta_);
  fermaLavoratori_ = nullptr;
  if (!scelta) return 1;
  int64_t righe = 0;
  bool grandi = true;
  const int processori = scelta->Prendi(righe, grandi);
  ultimaScelta = processori;
  pagine.Da(d_.ColonneInMemoria);
  if (processori <= 1 || righe > 0) pagine.Limita(righe);
  // Only now: the walk on this core alone faults its own pages, as on one core by choice.
  pagine.Grandi(grandi);
  return processori;
}

}  // namespace sviluppo_s

void ProcessoriSviluppo(int n) { sviluppo_s::processoriRichiesti = std::max(0, n); }

void GuastoNelGiudizio(void (*guasto)()) { sviluppo_s::guastoNelGiudizio = guasto; }

int ProcessoriUltimaScelta() { return sviluppo_s::ultimaScelta.load(); }

void SceltaDiProva(int processori, int tripla) {
  sviluppo_s::processoriDiProva = std::max(0, processori);
  sviluppo_s::triplaDiProva = std::max(0, tripla);
}

}  // namespace zef
