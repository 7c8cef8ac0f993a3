#pragma once
// The main engine's walk, shared by its single enumeration (SviluppoS.cpp) and its driver on
// several cores (SviluppoParallelo.cpp). Not for use outside them.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "core/base/Processori.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/CorsaSviluppo.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/PianoSviluppo.h"
#include "core/engines/SvilupPerRid.h"
#include "core/state/DepositoColonne.h"

namespace zef::sviluppo_s {

constexpr int64_t kPassoAvanzamento = 500'000;
// Lines of the overflow file past which closing or emptying it yields meanwhile.
constexpr int64_t kRigheFileGrande = 1'000'000;

// The matrix's fresh pages faulted in ahead of the rows being written, by another thread than
// the one writing them: on one core a light run spends about a third of its time in those
// faults. The matrix stays where it is for the whole walk; the kernel changes no byte of it.
class PagineAvanti {
 public:
  // attive: the rows go straight to the matrix.
  PagineAvanti(DepositoColonne& d, bool attive)
      : base_(d.Allocata() ? d.Riga(0) : nullptr),
        fine_(d.Allocata() ? (static_cast<size_t>(d.RigheAllocate()) + 1) * 6 : 0),
        attive_(attive && d.Allocata()) {}
  // Huge pages where the kernel offers them, for the pages still to come up to the limit: a
  // fault per 2 MB instead of per 4 KB; every family on 8 workers went from 1.10-1.14 to
  // 0.91-0.97 times the floor, a light condition on one core from 1.6 to 0.87-0.97. Only while
  // other threads than the writer fault them in: a huge page's fresh memory is cleared in the
  // fault, which now and then took 50-75 ms of one walk on busy cores, where its 4 KB pages took
  // 2-25 ms. Only whole huge pages inside the matrix; a refusal changes nothing. Not grandi: 4 KB
  // pages, also where the system gives huge pages unasked or an earlier run asked for them in the
  // same memory.
  void Grandi(bool grandi = true) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!Attive()) return;
    constexpr uintptr_t kGrande = uintptr_t{2} << 20;
    const auto base = reinterpret_cast<uintptr_t>(base_);
    const auto da = (base + popolate_.load() + kGrande - 1) & ~(kGrande - 1);
    const auto a = (base + limite_.load()) & ~(kGrande - 1);
    if (a > da)
      madvise(reinterpret_cast<void*>(da), a - da, grandi ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
    (void)grandi;
#endif
  }
  bool Attive() const { return attive_.load(std::memory_order_relaxed); }
  // The rows before righe are written already: their pages are in.
  void Da(int64_t righe) {
    const size_t b = std::min(fine_, static_cast<size_t>(std::max<int64_t>(0, righe)) * 6);
    for (size_t p = popolate_.load(); p < b && !popolate_.compare_exchange_weak(p, b);) {
    }
  }
  // No page past the row righe, none at all where it is 0: as many as the run is expected to
  // write.
  void Limita(int64_t righe) {
    limite_ = std::min(fine_, static_cast<size_t>(std::max<int64_t>(0, righe)) * 6);
    if (righe <= 0) attive_ = false;
  }
  // Up to volte pieces, as far as kAvanti past the row righe; false when none was left to do.
  bool Avanza(int64_t righe, int volte) {
    bool fatto = false;
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Pieces end on the 2 MB bounds of one page-table page: threads that faulted in pieces of
    // the same page-table page spun on its lock (15 % of all samples on 8 workers).
    constexpr size_t kPezzo = size_t{2} << 20, kAvanti = size_t{8} << 20;
    const size_t fin = std::min(limite_.load(std::memory_order_relaxed),
                                static_cast<size_t>(std::max<int64_t>(0, righe)) * 6 + kAvanti);
    const auto pagina = static_cast<uintptr_t>(4096);
    const auto base = reinterpret_cast<uintptr_t>(base_);
    for (size_t da = popolate_.load(); Attive() && da < fin && volte > 0; --volte) {
      const size_t a = std::min(fine_, ((base + da + kPezzo) & ~(kPezzo - 1)) - base);
      if (!popolate_.compare_exchange_weak(da, a)) {
        ++volte;
        continue;
      }
      // Whole pages inside the matrix only.
      const auto inizioPag = (reinterpret_cast<uintptr_t>(base_ + da) + pagina - 1) & ~(pagina - 1);
      const auto finePag = reinterpret_cast<uintptr_t>(base_ + a) & ~(pagina - 1);
      if (finePag > inizioPag && madvise(reinterpret_cast<void*>(inizioPag), finePag - inizioPag,
                                         MADV_POPULATE_WRITE) != 0)
        attive_ = false;  // not offered by this kernel: the writes fault them in
      da = a;
      fatto = true;
    }
#else
    (void)righe;
    (void)volte;
    attive_ = false;
#endif
    return fatto;
  }

 private:
  uint8_t* const base_;
  const size_t fine_;
  std::atomic<size_t> popolate_{0};  // bytes of the matrix faulted in so far
  std::atomic<size_t> limite_{fine_};
  std::atomic<bool> attive_;
};

class Anticipatore;
class Scelta;

// A three-number prefix by the indices of its numbers in play.
struct Tripla {
  int i1, i2, i3;
};

// The prefix checks of every fifth number below the four numbers of st, the last at index i4 of
// the numbers in play (dopo: SestiDopo), at once. The last number is none: no sixth follows it.
[[gnu::always_inline]] inline PianoSviluppo::Bits91 QuintiSotto(
    const PianoSviluppo& piano, const StatoPrefisso& st,
    const std::vector<PianoSviluppo::Bits91>& dopo, int i4) {
  const auto& seguenti = dopo[static_cast<size_t>(i4)];
  const auto& ultimo = dopo[dopo.size() - 3];
  return piano.QuintiAmmessi(st, {seguenti[0] & ~ultimo[0], seguenti[1] & ~ultimo[1]});
}

// The rows of quante words from r on (bits: the sixth numbers, righe: the first five numbers
// with the word's base at byte 5); the end of the last row.
uint8_t* ScriviRighe(uint8_t* r, const uint64_t* bits, const uint64_t* righe, size_t quante);

class Enumerazione : public CorsaSviluppo {
 public:
  // colonneIniziali: columns of a reduced system in the matrix that the run keeps and continues.
  // compilato: the verdict their development compiled, taken where it is this run's.
  Enumerazione(Stato& s, Avanzamento& av, int32_t colonneIniziali = 0,
               std::unique_ptr<VerdettoCompilato> compilato = nullptr)
      : CorsaSviluppo(s, av), compilato_(std::move(compilato)), colonneIniziali_(colonneIniziali) {}
  void Esegui();

 private:
  bool Impostazione();
  bool Enumera();
  bool EnumeraIntegrale();
  // The run on several cores from the three-number prefix prima on, the ones before it walked
  // already; none when no thread could be started. pagine: the matrix's pages, faulted in ahead
  // by the workers.
  std::optional<bool> EnumeraInParallelo(int processori, Tripla prima, PagineAvanti& pagine);
  // That run's workers, their slots and this thread's share of the handover.
  class Parallelo;
  int Processori() const;
  // No count of cores asked for: the run chooses its own.
  static bool SceltaLibera();
  // The choice of the cores, from a sample of the run's columns judged on a thread of its own
  // while this one walks the run from its start: the walk loses no time to it.
  void AvviaScelta(int processori);
  bool SceltaPronta() const;
  // Until the sample is judged: before a notice, which may run the event loop, nothing may judge.
  void AttendiScelta();
  // The cores the sample chose (1: this one alone, pagine then limited to what the run is
  // expected to write); a throw of the sample's judging goes on from here.
  int PrendiScelta(PagineAvanti& pagine);
  // SceltaDiProva's prefix.
  static int TriplaDiProva();
  // A column the plan accepted.
  bool Colonna(const StatoPrefisso& st);
  // Colonna for every sixth number of sesti below the five-number prefix of st; quattro: its
  // positions 1..4 as bytes 0..3, taken once for all their fifth numbers.
  bool Colonne(StatoPrefisso& st, const PianoSviluppo::Bits91& sesti, uint64_t quattro);
  // The columns of the five-number prefix of st and the sixth numbers of sesti (at least one),
  // into the difference batch: the kept rows that cover them are looked up for every sixth
  // number at once, and again only when a reduction has kept more rows. As Colonna for each.
  // quattro: positions 1..4 of st as bytes 0..3.
  bool NelLotto(const StatoPrefisso& st, const PianoSviluppo::Bits91& sesti, uint64_t quattro);
  bool NelLotto(const StatoPrefisso& st, const PianoSviluppo::Bits91& sesti) {
    uint64_t quattro = 0;
    for (int k = 4; k >= 1; --k) quattro = (quattro << 8) | static_cast<uint8_t>(st.n[k]);
    return NelLotto(st, sesti, quattro);
  }
  // NelLotto past the prefixes whose five numbers alone lie in a kept row; served: the record
  // of the kept rows' index serves the prefix.
  template <bool servito>
  [[gnu::noinline]] bool NelLottoDaCapo(const StatoPrefisso& st,
                                        const PianoSviluppo::Bits91& sesti);
  // NelLotto once some sixth number of the prefix in c (its first five numbers) is not covered.
  [[gnu::noinline]] bool NelLottoScoperti(Colonna6 c, const PianoSviluppo::Bits91& sesti,
                                          PianoSviluppo::Bits91 coperti);
  void ContaCondizionate(const PianoSviluppo::Bits91& sesti);
  // The sixth numbers of quali that the kept rows cover below the five numbers of c.
  PianoSviluppo::Bits91 Coperte(const Colonna6& c, const PianoSviluppo::Bits91& quali);
  // The sixth numbers of every fifth number of the four-number prefixes below a three-number
  // one, held until its last fourth number (or one that is not held) and then stored at once,
  // when every column below each fits in the matrix and nothing in between looks at the store:
  // per word of sixth numbers that is not empty, its bits and the row's first five numbers with
  // the word's base at byte 5. Cheaper than the store and counts of Colonne for every fifth
  // number, and than a store per four-number prefix. Counting runs store each four-number prefix
  // (ScriviQuattro) and count the words of the two-number one at once (ContaTenute).
  struct Blocco {
    std::array<uint64_t, 2 * 91 * 91> bits, righe;
    std::array<uint8_t, 2 * 91 * 91> conteggi;  // for ContaTenute
  };
  // ScriviBlocco for the words da..a - 1 of b, those of one four-number prefix (one word per
  // five-number prefix), and the bookkeeping of its share as Colonne takes it.
  void ScriviQuattro(Blocco& b, size_t da, size_t a);
  // The counting share of the first quante words of b, stored by ScriviQuattro: words of one
  // two-number prefix (positions 1..2 of n). Counted together rather than per four-number
  // prefix, so that the counter's tables and the plan's evict each other less often.
  void ContaTenute(const Blocco& b, size_t quante, ColonnaInEsame n);
  // Stores the columns of the words da..a - 1 of b at the end of the matrix, which has room for
  // them and four rows more; how many.
  int32_t ScriviBlocco(const Blocco& b, size_t da, size_t a);
  // Per index i of numeri_, the numbers in play after it as bits.
  std::vector<PianoSviluppo::Bits91> SestiDopo() const;
  bool Salta(int64_t colonne);
  bool PassoAvanzamento();
  // av_.Cedi(), and Progresso before it when asked: the workers of a run on several cores stop
  // judging meanwhile, since the event loop may touch what the plan reads.
  void Cedi(bool progresso = false);
  bool Accetta(const StatoPrefisso& st);
  // The counting share of accepted columns of one five-number prefix n, by their sixth numbers.
  // quante: how many bits sesti has.
  void ContaBlocco(const ColonnaInEsame& n, const PianoSviluppo::Bits91& sesti, int64_t quante);
  bool Memorizza(const uint8_t* col);
  bool ScriviFile(const uint8_t* col);
  bool SvuotaLotto(bool parziale);
  void ContaRiga(const ContatoreCondizioni& conta, const uint8_t* riga) {
    ColonnaInEsame c{};
    for (int p = 1; p <= 6; ++p) c[p] = riga[p - 1];
    conta.Conta(s_.distribuzioni, c);
  }
  void Fine();
  // ChiudiEccedenti, yielding while a large file waits for the disk.
  bool ChiudiEccedentiCedendo();

  std::unique_ptr<VerdettoCompilato> compilato_;  // outlives the plan taken from it
  ContestoControlli ctx_;
  std::unique_ptr<PianoSviluppo> piano_;
  std::vector<int32_t> numeri_;
  int64_t totale_ = 0;
  int64_t peso_ = 0;
  int64_t contatore_ = 0;
  Anticipatore* anticipo_ = nullptr;  // told of the rows written at each progress step
  std::shared_ptr<Scelta> scelta_;    // while the sample that chooses the cores is judged
  // The first look at the cores, as the run begins: the sample's look is over sooner.
  std::optional<SguardoProcessori> sguardo_;
  // While a run on several cores judges: true before a yield, false after it.
  std::function<void(bool)> cedendo_;
  std::chrono::steady_clock::time_point ceduto_{};  // its last yield
  // Lines written to the overflow file, and when their writing last yielded.
  uint32_t righeFile_ = 0;
  std::chrono::steady_clock::time_point cedutoFile_ = std::chrono::steady_clock::now();

  // Where accepted columns go.
  bool parziale_ = false;     // partial coverage: matrix while room, and always the file
  bool ortogonale_ = false;   // an orthogonal type: the matrix, after the guarantee check
  bool ogniColonna_ = false;  // every accepted column is stored (and counted, with the option)
  bool semplice_ = false;     // no reduction of any kind, no counting: straight to the store
  bool nelLotto_ = false;     // every accepted column into the difference batch
  int32_t differenza_ = 1;
  int32_t valoreDifferenza_ = 0;
  int32_t maxNumeriUguali_ = 0;
  // The columns in memory by their subsets: a column is redundant when it shares 7 - D numbers
  // with one of them, and too close under the user's difference when it shares one more than
  // the maximum. Same answers as a scan of the rows, without the scan.
  std::optional<IndiceSottoinsiemi> copertura_, vicinanza_;
  IndiceSottoinsiemi::Quattro quattroCoperti_;  // NelLotto's prefixes share their first four
  int32_t colonneIniziali_ = 0;
  std::optional<ControlloGaranzia> garanzia_;  // guarantee check of the orthogonal types
  LottoDifferenza lotto_{1};
  // The distribution counts, while the option keeps them: the engine's own counting of the
  // columns it accepts, and the counter of the columns kept by other ways.
  std::optional<ContatoreCondizioni> contaMotore_, contaAltre_;
  // The prefix of the last accepted columns, how many of them its share is still owed, and
  // their sixth numbers.
  ColonnaInEsame prefisso_{};
  int64_t pesoPrefisso_ = 0;
  std::array<uint64_t, 2> sesti_{};
  // Counts held until the tables are next shown: by parity pattern, and those of ContaSesti.
  std::array<int64_t, 64> perParita_{};
  std::unique_ptr<ContatoreCondizioni::Sospesi> sospesi_;
  std::unique_ptr<ContatoreCondizioni::Prefissi> prefissi_;
  // The counting share of peso accepted columns of the five-number prefix n, their sixth
  // numbers the bits of sesti.
  void ContaCinque(const ColonnaInEsame& n, const std::array<uint64_t, 2>& sesti, int64_t peso) {
    ContaCinque(n, sesti, peso, static_cast<unsigned>(BitsParita(n) & 31u));
  }
  // pari5: BitsParita of positions 1..5 of n.
  void ContaCinque(const ColonnaInEsame& n, const std::array<uint64_t, 2>& sesti, int64_t peso,
                   unsigned pari5) {
    // The prefix's blocks hold different sixth numbers: their parities are those of sesti.
    const int64_t pari = contaMotore_->ContaSesti(s_.distribuzioni, n, sesti, *sospesi_, peso);
    perParita_[pari5 | 1u << 5] += pari;
    perParita_[pari5] += peso - pari;
  }
  void ContaPrefissi() {
    if (pesoPrefisso_ > 0 && contaMotore_) ContaCinque(prefisso_, sesti_, pesoPrefisso_);
    pesoPrefisso_ = 0;
    sesti_ = {};
  }
  // ContaBlocco for all the accepted columns of n (quante > 0) at once: none of them is held.
  // Positions 1..4 of n are those of Quattro's last call; pari5 as for ContaCinque.
  void ContaInteri(const ColonnaInEsame& n, const PianoSviluppo::Bits91& sesti, int64_t quante,
                   unsigned pari5) {
    if (pesoPrefisso_ > 0) ContaPrefissi();
    pesoQuattro_ += quante;
    ContaCinque(n, sesti, quante, pari5);
  }
  // A new four-number prefix (positions 1..4 of n) whose columns ContaInteri may take: the last
  // one's share is owed no more columns. Here rather than per column, where telling a new prefix
  // from the last one was mispredicted once per prefix.
  void Quattro(const ColonnaInEsame& n) {
    if (pesoQuattro_ > 0) ContaQuattro();
    quattro_ = n;
  }
  // Positions 1..4 of the last accepted columns, and how many of them their share is owed.
  ColonnaInEsame quattro_{};
  int64_t pesoQuattro_ = 0;
  // The same for positions 1..3, whose share is taken once for all their fourth numbers.
  ColonnaInEsame tre_{};
  int64_t pesoTre_ = 0;
  void ContaTre() {
    if (pesoTre_ > 0 && contaMotore_)
      contaMotore_->ContaPrefisso(s_.distribuzioni, tre_, pesoTre_, 1, 3, *prefissi_);
    pesoTre_ = 0;
  }
  // Once per four-number prefix of a counting run: kept out of the enumeration's loop.
  [[gnu::noinline]] void ContaQuattro() {
    if (pesoQuattro_ > 0 && contaMotore_) {
      // Compared one by one: std::equal became a call to memcmp. The last three-number prefix
      // first, so that the held pairs see positions 1..3 change only once.
      if (pesoTre_ > 0 &&
          (tre_[1] != quattro_[1] || tre_[2] != quattro_[2] || tre_[3] != quattro_[3]))
        ContaTre();
      contaMotore_->ContaPrefisso(s_.distribuzioni, quattro_, pesoQuattro_, 4, 4, *prefissi_);
      if (pesoTre_ == 0) tre_ = quattro_;
      pesoTre_ += pesoQuattro_;
    }
    pesoQuattro_ = 0;
  }
  void VersaConteggi() {
    if (!contaMotore_) return;
    ContaQuattro();
    ContaTre();
    for (size_t b = 0; b < perParita_.size(); ++b)
      if (perParita_[b] > 0)
        contaMotore_->ContaParita(s_.distribuzioni, static_cast<uint8_t>(b), perParita_[b]);
    perParita_ = {};
    contaMotore_->VersaPrefissi(s_.distribuzioni, *prefissi_);
    contaMotore_->Versa(s_.distribuzioni, *sospesi_);
  }
};

}  // namespace zef::sviluppo_s
