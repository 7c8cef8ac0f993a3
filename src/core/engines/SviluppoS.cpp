#include "core/engines/SviluppoS.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <system_error>
#include <type_traits>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <time.h>
#endif

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/base/Processori.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/Cloni.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/PianoSviluppo.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

int64_t Combinazioni(int n, int k) {
  if (k < 0 || n < 0 || k > n || n > 90) return 0;
  int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

double LarghezzaPienaBarra(int codice) {
  if (codice == 0) return 4290;
  if ((codice >= 1 && codice <= 25) || codice == 78 || codice == 79 ||
      (codice >= 141 && codice <= 144))
    return 2400;
  return 0;
}

namespace {

constexpr int64_t kPassoAvanzamento = 500'000;
// Lines of the overflow file past which closing or emptying it yields meanwhile.
constexpr int64_t kRigheFileGrande = 1'000'000;

// Cores asked for by ProcessoriSviluppo; 0: every core the process may run on, for large runs.
std::atomic<int> processoriRichiesti{0};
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
  bool Attive() const { return attive_.load(std::memory_order_relaxed); }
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
    constexpr size_t kPezzo = 1 << 18, kAvanti = size_t{8} << 20;
    const size_t fin = std::min(limite_.load(std::memory_order_relaxed),
                                static_cast<size_t>(std::max<int64_t>(0, righe)) * 6 + kAvanti);
    const auto pagina = static_cast<uintptr_t>(4096);
    for (size_t da = popolate_.load(); Attive() && da < fin && volte > 0; --volte) {
      const size_t a = std::min(fine_, da + kPezzo);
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

// PagineAvanti on a thread of its own, ahead of the rows the walk last told it of.
class Anticipatore {
 public:
  explicit Anticipatore(PagineAvanti& p) : p_(p) {
    try {
      t_ = std::thread([this] { Lavora(); });
    } catch (const std::system_error&) {
      // No thread: the walk faults its pages in itself.
    }
  }
  ~Anticipatore() {
    fine_ = true;
    scritte_.store(-1);
    scritte_.notify_one();
    if (t_.joinable()) t_.join();
  }
  Anticipatore(const Anticipatore&) = delete;
  Anticipatore& operator=(const Anticipatore&) = delete;
  void Scritte(int64_t righe) {
    scritte_.store(righe, std::memory_order_relaxed);
    scritte_.notify_one();
  }

 private:
  void Lavora() {
    while (!fine_.load()) {
      const int64_t r = scritte_.load();
      if (!p_.Avanza(r, 1)) {
        if (!p_.Attive()) return;
        scritte_.wait(r);  // until the walk has written further, or ends
      }
    }
  }
  PagineAvanti& p_;
  std::atomic<int64_t> scritte_{0};
  std::atomic<bool> fine_{false};
  std::thread t_;
};

std::string Segno(int64_t v) { return TestoNumeroSenzaCoda(v); }

int64_t ConteggioFinale(const DepositoColonne& d) {
  return d.ColonneRidotte > 0 ? d.ColonneRidotte : d.ColonneCondizionate;
}

// The prefix checks of every fifth number below the four numbers of st, the last at index i4 of
// the numbers in play (dopo: SestiDopo), at once. The last number is none: no sixth follows it.
[[gnu::always_inline]] inline PianoSviluppo::Bits91 QuintiSotto(
    const PianoSviluppo& piano, const StatoPrefisso& st,
    const std::vector<PianoSviluppo::Bits91>& dopo, int i4) {
  const auto& seguenti = dopo[static_cast<size_t>(i4)];
  const auto& ultimo = dopo[dopo.size() - 3];
  return piano.QuintiAmmessi(st, {seguenti[0] & ~ultimo[0], seguenti[1] & ~ultimo[1]});
}

// BitsParita of positions 1..5 of a row packed as ScriviRighe's (position k at byte k - 1): bit 0
// of each byte is odd, moved to bit k - 1 by one product (the other products land off bits
// 40..44 and never carry into them).
inline unsigned ParitaCinque(uint64_t riga) {
  return static_cast<unsigned>(((~riga & 0x0101010101u) * 0x0000010204081000u) >> 40) & 31u;
}

// The bits of each of quante words, built as ScriviRighe.
ZEF_CLONI_HASWELL void BitsParole(const uint64_t* bits, uint8_t* conteggi, size_t quante) {
  for (size_t k = 0; k < quante; ++k) conteggi[k] = static_cast<uint8_t>(std::popcount(bits[k]));
}

// The bits of both words of sixth numbers: the popcount instruction where the processor has it
// (chosen at load time), otherwise the count without it.
#ifdef ZEF_SENZA_CLONI
int64_t BitsSesti(uint64_t a, uint64_t b) { return std::popcount(a) + std::popcount(b); }
#else
[[gnu::target("default")]] int64_t BitsSesti(uint64_t a, uint64_t b) {
  return ContaBit64(a) + (b != 0 ? ContaBit64(b) : 0);
}
[[gnu::target("popcnt")]] int64_t BitsSesti(uint64_t a, uint64_t b) {
  return std::popcount(a) + std::popcount(b);
}
#endif

class Enumerazione {
 public:
  // colonneIniziali: columns of a reduced system in the matrix that the run keeps and continues.
  Enumerazione(Stato& s, Avanzamento& av, int32_t colonneIniziali = 0)
      : s_(s), av_(av), d_(s.colonne), colonneIniziali_(colonneIniziali) {}
  void Esegui();

 private:
  bool Impostazione();
  bool Enumera();
  bool EnumeraIntegrale();
  // The run on several cores; none when scelta and a sample of its columns judged here says that
  // one core does better.
  // pagine: the matrix's pages, faulted in ahead by the workers, or by this thread while the
  // choice's sample runs.
  std::optional<bool> EnumeraInParallelo(int processori, bool scelta, PagineAvanti& pagine);
  int Processori() const;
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
  void ContaCondizionate(const PianoSviluppo::Bits91& sesti) {
    d_.ColonneCondizionate += BitsSesti(sesti[0], sesti[1]);
  }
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
  bool Fallisce(int errore) {
    // The failure notice may run the event loop: no piece is judged beside it.
    if (fermaLavoratori_) fermaLavoratori_();
    FineConErrore(s_, errore);
    fallito_ = true;
    return false;
  }
  bool Fermato() const { return s_.esecuzione.CalcoloAnnullato > 0; }

  Stato& s_;
  Avanzamento& av_;
  DepositoColonne& d_;
  ContestoControlli ctx_;
  std::unique_ptr<PianoSviluppo> piano_;
  std::vector<int32_t> numeri_;
  int64_t totale_ = 0;
  int64_t peso_ = 0;
  int64_t contatore_ = 0;
  bool fallito_ = false;
  std::function<void()> fermaLavoratori_;  // while a run on several cores judges
  Anticipatore* anticipo_ = nullptr;        // told of the rows written at each progress step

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

void Enumerazione::Esegui() {
  if (!Impostazione()) return;
  if (!Fermato()) {
    Enumera();
    if (fallito_) return;
  }
  Fine();
}

bool Enumerazione::Impostazione() {
  auto& sv = s_.sviluppo;
  auto& ca = s_.calcolo;
  auto& ese = s_.esecuzione;
  auto& sch = s_.schermo;

  ctx_ = PreparaContesto(s_);
  piano_ = std::make_unique<PianoSviluppo>(ctx_);

  AzzeraTempoCalcolo(s_);

  if (sv.DifferenzaColonne == 0) sv.DifferenzaColonne = 1;
  ese.SistemaSviluppato = true;
  differenza_ = sv.DifferenzaColonne;
  if (differenza_ <= 1) {
    ca.DescrizioneSistema = "Sistema Condizionato";
  } else {
    if (sv.TipoSviluppo == 0) ca.DescrizioneSistema = "Sistema Cond. + Rid.";
  }
  const int32_t garanzia = sv.CodiceGaranzia;
  if (garanzia >= 21) sv.ValoreDifferenza = garanzia - 20;
  if (sv.ValoreDifferenza >= 1)
    ca.DescrizioneSistema = "Differ. tra Colonne:" + TestoNumeroSenzaCoda(sv.ValoreDifferenza);
  valoreDifferenza_ = sv.ValoreDifferenza;
  switch (valoreDifferenza_) {
    case 2:
      maxNumeriUguali_ = 4;
      break;
    case 3:
      maxNumeriUguali_ = 3;
      break;
    case 4:
      maxNumeriUguali_ = 2;
      break;
    case 5:
      maxNumeriUguali_ = 1;
      break;
    default:
      maxNumeriUguali_ = 0;
      break;
  }
  ese.ColonneNonSalvate = true;

  int64_t filtriEQuadri = ctx_.el.NumeroFiltriInGioco;
  for (int q = 1; q <= NumeroQuadri; ++q)
    filtriEQuadri += std::clamp(s_.condizioni.ColonneQuadroAndOr[q], 0, MassimoColonneQuadro);
  peso_ = InteroPari(static_cast<double>(filtriEQuadri) / 10.0);
  if (s_.opzioni.ModoCondizioniSistema > 0) peso_ += 5;
  if (sv.TipoSviluppo > 0) peso_ += 500;

  sch.Labba[2].clear();
  d_.ColonneRidotte = 0;
  d_.ColonneCondizionate = 0;
  ca.ColonneEsaminate = 0;
  d_.ColonneInMemoria = 0;
  d_.ColonneTotali = 0;
  lotto_ = LottoDifferenza(differenza_);
  SvuotaMemoriaSviluppo(s_);

  SvuotaEccedentiCedendo(s_, av_);
  if (!d_.ApriEccedenti(s_.dati.Percorso(kFileColonneEccedenti)))
    return Fallisce(d_.ErroreEccedenti);

  ese.ColonneCaricate = true;
  ese.ModificheNonSalvate = 1;

  numeri_ = ctx_.NumeriInGioco;
  ca.NumeriGiocati = static_cast<int32_t>(numeri_.size());
  totale_ = Combinazioni(ca.NumeriGiocati, 6);

  if (ese.FinestraChiamante == 0) {
    ca.LarghezzaBarra = 30;
    ca.BarraPronosticoVisibile = true;
  }
  ca.ColoreRidotte = differenza_ < 2 ? 0xC0C0FF : 0xFFFF80;
  if (valoreDifferenza_ >= 1) {
    sch.Labba[7] = "0";
    ca.ColoreRidotte = 0xFFFF80;
  }

  parziale_ = sv.CoperturaSistema < 100.0 && differenza_ > 1;
  ortogonale_ = !parziale_ && sv.TipoSviluppo >= 1;
  ogniColonna_ = !parziale_ && !ortogonale_ && differenza_ <= 1 && valoreDifferenza_ <= 0 &&
                 ese.ComandoInCorso == 0;
  semplice_ = ogniColonna_ && s_.opzioni.ModoCondizioniSistema <= 0;
  nelLotto_ =
      !parziale_ && !ortogonale_ && differenza_ > 1 && (numeri_.empty() || numeri_.back() <= 90);
  if (ortogonale_)
    garanzia_.emplace(NumeriGaranzia(sv.TipoSviluppo), SogliaGaranziaTipo(sv.TipoSviluppo));
  if (s_.opzioni.ModoCondizioniSistema > 0) {
    contaMotore_.emplace(*ctx_.imp, *ctx_.archivio, ctx_.PostoPronostico, ctx_.NumeriGioco,
                         ctx_.el.NumeroRighePariDispari, ctx_.el.NumeroSequeleInGioco, true);
    sospesi_ = std::make_unique<ContatoreCondizioni::Sospesi>();
    prefissi_ = std::make_unique<ContatoreCondizioni::Prefissi>();
    contaAltre_.emplace(*ctx_.imp, *ctx_.archivio, ctx_.PostoPronostico, ctx_.NumeriGioco,
                        ctx_.el.NumeroSchemiPariDispari, ctx_.el.NumeroSequeleInGioco, false);
  }
  if (!parziale_ && !ortogonale_ && (differenza_ > 1 || valoreDifferenza_ > 0)) {
    // Ranked over the plan's numbers alone: the kept columns' parts then sit close together
    // (a kept row from outside the plan widens the index).
    const int numeri =
        numeri_.empty() ? 91
                        : std::clamp(*std::max_element(numeri_.begin(), numeri_.end()) + 1, 1, 91);
    copertura_.emplace(7 - std::clamp(differenza_, 1, 6), numeri);
    if (differenza_ <= 1) vicinanza_.emplace(maxNumeriUguali_ + 1, numeri);
  }
  if (colonneIniziali_ > 0) {
    d_.ColonneInMemoria = std::min(colonneIniziali_, d_.RigheAllocate());
    for (int32_t r = 1; r <= d_.ColonneInMemoria; ++r) {
      if (copertura_) copertura_->Aggiungi(d_.Riga(r));
      if (vicinanza_) vicinanza_->Aggiungi(d_.Riga(r));
      if (garanzia_) garanzia_->Aggiungi(d_.Riga(r));
    }
    d_.ColonneRidotte = d_.ColonneInMemoria;
    d_.ColonneTotali = 0;
    if (sv.TipoSviluppo == 0 && contaAltre_)
      for (int32_t r = 1; r <= d_.ColonneInMemoria; ++r) ContaRiga(*contaAltre_, d_.Riga(r));
  }

  av_.Cedi();
  return true;
}

bool Enumerazione::PassoAvanzamento() {
  contatore_ = 0;
  if (anticipo_) anticipo_->Scritte(d_.ColonneInMemoria);
  VersaConteggi();
  AggiornaAvanzamento(s_);
  av_.Progresso(s_.calcolo.ColonneEsaminate, totale_);
  av_.Cedi();
  return !Fermato();
}

bool Enumerazione::Salta(int64_t colonne) {
  s_.calcolo.ColonneEsaminate += colonne;
  contatore_ += colonne * (peso_ + 1);
  return contatore_ < kPassoAvanzamento || PassoAvanzamento();
}

std::vector<PianoSviluppo::Bits91> Enumerazione::SestiDopo() const {
  std::vector<PianoSviluppo::Bits91> dopo(numeri_.size() + 1);
  for (size_t i = numeri_.size(); i-- > 0;) {
    dopo[i] = dopo[i + 1];
    if (i + 1 < numeri_.size()) {
      const auto x = static_cast<size_t>(numeri_[i + 1]);
      dopo[i][x / 64] |= uint64_t{1} << (x % 64);
    }
  }
  return dopo;
}

bool Enumerazione::Colonna(const StatoPrefisso& st) {
  ++d_.ColonneCondizionate;
  return Accetta(st);
}

bool Enumerazione::Colonne(StatoPrefisso& st, const PianoSviluppo::Bits91& sesti,
                           uint64_t quattro) {
  // Many prefixes keep no sixth number: nothing to store or count.
  if ((sesti[0] | sesti[1]) == 0) return true;
  if (ogniColonna_) {
    // Straight to the matrix while it has room for every sixth number there can be (no row needs
    // its own check): the prefix is the same for every column, and the counting takes them all
    // at once.
    const int32_t libere = std::min(d_.CapacitaColonne, d_.RigheAllocate()) - d_.ColonneInMemoria;
    if (libere >= 91 && d_.Allocata()) {
      uint8_t* const prima = d_.Riga(d_.ColonneInMemoria + 1);
      uint8_t* r = prima;
      if constexpr (std::endian::native == std::endian::little) {
        // One 8-byte store of the prefix per row, then its sixth byte: the two spare bytes land
        // on the next row, which is free (at most 90 rows here) and is written whole before it
        // is counted.
        const uint64_t prefisso = quattro | uint64_t{static_cast<uint8_t>(st.n[5])} << 32;
        auto scrivi = [&r, prefisso](uint64_t b, unsigned da) {
          for (; b; b &= b - 1, r += 6) {
            std::memcpy(r, &prefisso, sizeof prefisso);
            r[5] = static_cast<uint8_t>(da + static_cast<unsigned>(std::countr_zero(b)));
          }
        };
        scrivi(sesti[0], 0);
        scrivi(sesti[1], 64);
      } else {
        uint8_t col[5];
        for (int k = 1; k <= 5; ++k) col[k - 1] = static_cast<uint8_t>(st.n[k]);
        for (size_t w = 0; w < 2; ++w)
          for (uint64_t b = sesti[w]; b; b &= b - 1, r += 6) {
            std::memcpy(r, col, 5);
            r[5] = static_cast<uint8_t>(64 * w + static_cast<size_t>(std::countr_zero(b)));
          }
      }
      const auto quante = static_cast<int32_t>(static_cast<size_t>(r - prima) / 6);
      d_.ColonneInMemoria += quante;
      d_.ColonneCondizionate += quante;
      if (contaMotore_) {
        unsigned pari5 = 0;
        if constexpr (std::endian::native == std::endian::little) {
          pari5 = ParitaCinque(quattro | uint64_t{static_cast<uint8_t>(st.n[5])} << 32);
        } else {
          pari5 = static_cast<unsigned>(BitsParita(st.n) & 31u);
        }
        ContaInteri(st.n, sesti, quante, pari5);
      }
      return true;
    }
    uint8_t col[6];
    for (int k = 1; k <= 5; ++k) col[k - 1] = static_cast<uint8_t>(st.n[k]);
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = sesti[w]; b; b &= b - 1) {
        col[5] = static_cast<uint8_t>(64 * w + static_cast<size_t>(std::countr_zero(b)));
        ++d_.ColonneCondizionate;
        if (!d_.Memorizza(col)) return Fallisce(d_.ErroreEccedenti);
        if (contaMotore_) {
          PianoSviluppo::Bits91 una{};
          una[w] = b & (0 - b);
          ContaBlocco(st.n, una, 1);
        }
      }
    return true;
  }
  if (nelLotto_) return NelLotto(st, sesti, quattro);
  for (size_t w = 0; w < 2; ++w)
    for (uint64_t b = sesti[w]; b; b &= b - 1) {
      st.n[6] = static_cast<int32_t>(64 * w) + std::countr_zero(b);
      if (!Colonna(st)) return false;
    }
  return true;
}

bool Enumerazione::NelLotto(const StatoPrefisso& st, const PianoSviluppo::Bits91& sesti,
                            uint64_t quattro) {
  // Most prefixes of a long run lie in a kept row, which covers all their columns: none joins
  // the batch. Told by one bit while the record holds the first four numbers, as for most.
  if (d_.ColonneRidotte >= 1) {
    const IndiceSottoinsiemi& indice = *copertura_;
    const auto quinto = static_cast<uint8_t>(st.n[5]);
    if (indice.Serve(quattroCoperti_, static_cast<uint32_t>(quattro), quinto)) {
      if (!indice.CinqueCoperti(quattroCoperti_, quinto)) return NelLottoDaCapo<true>(st, sesti);
      ContaCondizionate(sesti);
      return true;
    }
  }
  return NelLottoDaCapo<false>(st, sesti);
}

template <bool servito>
bool Enumerazione::NelLottoDaCapo(const StatoPrefisso& st, const PianoSviluppo::Bits91& sesti) {
  Colonna6 c;
  for (int k = 1; k <= 5; ++k) c[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(st.n[k]);
  const PianoSviluppo::Bits91 coperti =
      servito ? copertura_->SestiServiti(c.data(), sesti, quattroCoperti_) : Coperte(c, sesti);
  // Plans of up to 64 numbers leave the second word empty.
  if (coperti == sesti) {
    ContaCondizionate(sesti);
    return true;
  }
  return NelLottoScoperti(c, sesti, coperti);
}

PianoSviluppo::Bits91 Enumerazione::Coperte(const Colonna6& c, const PianoSviluppo::Bits91& quali) {
  return d_.ColonneRidotte >= 1 ? copertura_->SestiCoperti(c.data(), quali, quattroCoperti_)
                                : PianoSviluppo::Bits91{};
}

bool Enumerazione::NelLottoScoperti(Colonna6 c, const PianoSviluppo::Bits91& sesti,
                                    PianoSviluppo::Bits91 coperti) {
  // The columns judged up to the sixth number of bit in word w, counted as they go only where a
  // reduction looks.
  auto finoA = [&](size_t w, uint64_t bit) {
    const uint64_t fino = bit | (bit - 1);
    return w == 0 ? ContaBit64(sesti[0] & fino)
                  : ContaBit64(sesti[0]) + ContaBit64(sesti[1] & fino);
  };
  int contate = 0;
  for (size_t w = 0; w < 2; ++w)
    for (uint64_t b = sesti[w] & ~coperti[w]; b; b &= b - 1) {
      c[5] = static_cast<uint8_t>(64 * w + static_cast<size_t>(std::countr_zero(b)));
      lotto_.Aggiungi(c);
      if (!lotto_.Pieno()) continue;
      const int giudicate = finoA(w, b & (0 - b));
      d_.ColonneCondizionate += giudicate - contate;
      contate = giudicate;
      if (!SvuotaLotto(true)) return false;
      if (Fermato()) return false;
      AggiornaAvanzamento(s_);
      // The rows kept may cover the columns still to come.
      PianoSviluppo::Bits91 resto{};
      resto[w] = b & (b - 1);
      if (w == 0) resto[1] = sesti[1];
      coperti = Coperte(c, resto);
      b &= ~coperti[w];
    }
  d_.ColonneCondizionate += BitsSesti(sesti[0], sesti[1]) - contate;
  return true;
}

// The rows of quante words from r on (bits: the sixth numbers, righe: the first five numbers
// with the word's base at byte 5); the end of the last row. Four rows at a time, however many
// the word holds: a loop exit per row, taken on the word's count, was mispredicted for most
// words, and most words hold at most four. The rows past a word's last are garbage where the
// next word's rows or the free rows go (up to four rows past the end). Built for processors with
// the popcount and bit-scan instructions, with popcount alone, and plain; chosen at load time.
ZEF_CLONI_HASWELL uint8_t* ScriviRighe(uint8_t* r, const uint64_t* bits, const uint64_t* righe,
                                       size_t quante) {
  for (size_t k = 0; k < quante; ++k) {
    const uint64_t riga = righe[k];
    uint64_t m = bits[k];
    uint8_t* const fine = r + 6 * static_cast<size_t>(std::popcount(m));
    do {
      for (size_t j = 0; j < 4; ++j) {
        const uint64_t x = riga + (static_cast<uint64_t>(std::countr_zero(m)) << 40);
        std::memcpy(r + 6 * j, &x, sizeof x);
        m &= m - 1;
        // Opaque to the compiler, which would otherwise branch per row to a shortcut for the
        // rows left once the word is empty.
        asm("" : "+r"(m));
      }
      r += 24;
    } while (m != 0);
    r = fine;
  }
  return r;
}

int32_t Enumerazione::ScriviBlocco(const Blocco& b, size_t da, size_t a) {
  uint8_t* const prima = d_.Riga(d_.ColonneInMemoria + 1);
  uint8_t* const r = ScriviRighe(prima, b.bits.data() + da, b.righe.data() + da, a - da);
  // The free rows the garbage reached are left zero, as they were.
  std::memset(r, 0, 24);
  const auto righeScritte = static_cast<int32_t>(static_cast<size_t>(r - prima) / 6);
  d_.ColonneInMemoria += righeScritte;
  d_.ColonneCondizionate += righeScritte;
  return righeScritte;
}

void Enumerazione::ScriviQuattro(Blocco& b, size_t da, size_t a) {
  const int32_t righe = ScriviBlocco(b, da, a);
  BitsParole(b.bits.data() + da, b.conteggi.data() + da, a - da);
  // ContaInteri for each word, its bookkeeping once for all (the words share positions 1..4);
  // the rest in ContaTenute.
  if (pesoPrefisso_ > 0) ContaPrefissi();
  pesoQuattro_ += righe;
}

void Enumerazione::ContaTenute(const Blocco& b, size_t quante, ColonnaInEsame n) {
  const ContatoreCondizioni& conta = *contaMotore_;
  DistribuzioniSistema& dist = s_.distribuzioni;
  ContatoreCondizioni::Sospesi& sospesi = *sospesi_;
  // By the parity pattern of positions 3..5: the even sixth numbers, and all of them. The words
  // share positions 1..2, so the patterns differ only there.
  std::array<int64_t, 8> pari{}, tutte{};
  for (size_t k = 0; k < quante; ++k) {
    const uint64_t riga = b.righe[k];
    n[3] = static_cast<int32_t>((riga >> 16) & 0xffu);
    n[4] = static_cast<int32_t>((riga >> 24) & 0xffu);
    n[5] = static_cast<int32_t>((riga >> 32) & 0xffu);
    const int64_t peso = b.conteggi[k];
    const size_t e = ParitaCinque(riga) >> 2;
    pari[e] += conta.ContaSesti(dist, n, {b.bits[k], 0}, sospesi, peso);
    tutte[e] += peso;
  }
  const unsigned pari2 = ParitaCinque(b.righe[0]) & 3u;
  for (unsigned e = 0; e < 8; ++e) {
    perParita_[pari2 | e << 2 | 1u << 5] += pari[e];
    perParita_[pari2 | e << 2] += tutte[e] - pari[e];
  }
}

bool Enumerazione::ScriviFile(const uint8_t* col) {
  return d_.ScriviEccedente(col) || Fallisce(d_.ErroreEccedenti);
}

bool Enumerazione::Memorizza(const uint8_t* col) {
  const int32_t prima = d_.ColonneInMemoria;
  if (!d_.Memorizza(col)) return Fallisce(d_.ErroreEccedenti);
  if (d_.ColonneInMemoria != prima) {
    if (copertura_) copertura_->Aggiungi(col);
    if (vicinanza_) vicinanza_->Aggiungi(col);
  }
  return true;
}

bool Enumerazione::Accetta(const StatoPrefisso& st) {
  const uint8_t col[6] = {static_cast<uint8_t>(st.n[1]), static_cast<uint8_t>(st.n[2]),
                          static_cast<uint8_t>(st.n[3]), static_cast<uint8_t>(st.n[4]),
                          static_cast<uint8_t>(st.n[5]), static_cast<uint8_t>(st.n[6])};
  if (semplice_) return Memorizza(col);

  if (parziale_) {
    // The file holds the whole development for the pruning that follows; the matrix a leading part.
    if (d_.Spazio()) {
      uint8_t* r = d_.Riga(++d_.ColonneInMemoria);
      std::copy(col, col + 6, r);
    }
    return ScriviFile(col);
  }
  if (ortogonale_) {
    // Kept only when it adds to the guarantee of the columns kept so far.
    Colonna6 c;
    std::copy(col, col + 6, c.begin());
    if (garanzia_->Coperta(c)) return true;
    garanzia_->Aggiungi(col);
    ++d_.ColonneRidotte;
    // The matrix while it has room; beyond it the file, so that nothing is written past the matrix.
    return Memorizza(col);
  }

  // A kept row covers the column when fewer than D of its numbers are missing from it.
  if (d_.ColonneRidotte >= 1 && copertura_ && copertura_->Contiene(col)) return true;
  if (differenza_ > 1) {
    Colonna6 c;
    std::copy(col, col + 6, c.begin());
    lotto_.Aggiungi(c);
    if (lotto_.Pieno()) {
      if (!SvuotaLotto(true)) return false;
      if (Fermato()) return false;
      AggiornaAvanzamento(s_);
    }
    return true;
  }
  if (valoreDifferenza_ > 0) {
    // Not kept when it shares more than MaxNumeriUguali numbers with a kept row.
    if (vicinanza_ && vicinanza_->Contiene(col)) return true;
    ++d_.ColonneRidotte;
  }
  if (s_.esecuzione.ComandoInCorso != 0) return true;
  if (!Memorizza(col)) return false;
  if (contaMotore_) {
    const auto x = static_cast<uint32_t>(st.n[6]);
    if (x < 128) {
      PianoSviluppo::Bits91 una{};
      una[x / 64] = uint64_t{1} << (x % 64);
      ContaBlocco(st.n, una, 1);
    } else {
      contaMotore_->ContaSesto(s_.distribuzioni, st.n);
    }
  }
  return true;
}

void Enumerazione::ContaBlocco(const ColonnaInEsame& n, const PianoSviluppo::Bits91& sesti,
                               int64_t quante) {
  if (quante == 0) return;
  // What the five-number prefix fixes is counted once for all its accepted columns.
  // Within one prefix, positions 1..4 still owed are the prefix's own.
  if (pesoPrefisso_ == 0 || !std::equal(n.begin() + 1, n.begin() + 6, prefisso_.begin() + 1)) {
    if (pesoPrefisso_ > 0) ContaPrefissi();
    if (pesoQuattro_ > 0 && !std::equal(n.begin() + 1, n.begin() + 5, quattro_.begin() + 1))
      ContaQuattro();
  }
  if (pesoPrefisso_ == 0) prefisso_ = n;
  if (pesoQuattro_ == 0) quattro_ = n;
  pesoPrefisso_ += quante;
  pesoQuattro_ += quante;
  sesti_[0] |= sesti[0];
  sesti_[1] |= sesti[1];
}

// A reduction of the difference batch; false when a kept column could not be stored. A stop
// asked during the counting keeps nothing of the batch: the caller reads the stop flag.
bool Enumerazione::SvuotaLotto(bool parziale) {
  const auto esito = lotto_.Riduci(
      parziale,
      [&](const Colonna6& c) {
        ++d_.ColonneRidotte;
        if (!Memorizza(c.data())) return false;
        if (contaAltre_) ContaRiga(*contaAltre_, c.data());
        return true;
      },
      [&] {
        av_.Cedi();
        return Fermato();
      });
  return esito != LottoDifferenza::Esito::SalvataggioFallito;
}

// Every column accepted and stored as it comes: the counters live in locals so that the stores
// into the matrix do not force them back to memory on every column.
bool Enumerazione::EnumeraIntegrale() {
  const int N = static_cast<int>(numeri_.size());
  uint8_t num[91] = {};
  for (int i = 0; i < N; ++i) num[i] = static_cast<uint8_t>(numeri_[static_cast<size_t>(i)]);
  const int32_t limite = std::min(d_.CapacitaColonne, d_.RigheAllocate());
  int32_t inMemoria = d_.ColonneInMemoria;
  int64_t condizionate = d_.ColonneCondizionate;
  int64_t esaminate = s_.calcolo.ColonneEsaminate;
  int64_t contatore = contatore_;
  const int64_t passo = peso_ + 1;
  uint8_t* const base = d_.Allocata() ? d_.Riga(0) : nullptr;
#define ZEF_SINCRONIZZA()                    \
  do {                                       \
    d_.ColonneInMemoria = inMemoria;         \
    d_.ColonneCondizionate = condizionate;   \
    s_.calcolo.ColonneEsaminate = esaminate; \
    contatore_ = contatore;                  \
  } while (0)
  for (int i1 = 0; i1 <= N - 6; ++i1)
    for (int i2 = i1 + 1; i2 <= N - 5; ++i2)
      for (int i3 = i2 + 1; i3 <= N - 4; ++i3)
        for (int i4 = i3 + 1; i4 <= N - 3; ++i4)
          for (int i5 = i4 + 1; i5 <= N - 2; ++i5)
            for (int i6 = i5 + 1; i6 <= N - 1; ++i6) {
              ++condizionate;
              if (inMemoria < limite) {
                uint8_t* r = base + static_cast<size_t>(++inMemoria) * 6;
                r[0] = num[i1];
                r[1] = num[i2];
                r[2] = num[i3];
                r[3] = num[i4];
                r[4] = num[i5];
                r[5] = num[i6];
              } else {
                const uint8_t col[6] = {num[i1], num[i2], num[i3], num[i4], num[i5], num[i6]};
                ZEF_SINCRONIZZA();
                if (!ScriviFile(col)) return false;
              }
              contatore += passo;
              if (contatore >= kPassoAvanzamento) {
                ZEF_SINCRONIZZA();
                if (!PassoAvanzamento()) return false;
                contatore = contatore_;
              }
              ++esaminate;
            }
  ZEF_SINCRONIZZA();
#undef ZEF_SINCRONIZZA
  return true;
}

int Enumerazione::Processori() const {
  const int richiesti = processoriRichiesti.load();
  if (richiesti >= 1) return richiesti;
  // By default only where the accepted rows go straight to the matrix: where this thread handles
  // each accepted column again (a reduction, the counting) that costs more than judging it.
  if (!semplice_ || totale_ < kColonneInParallelo) return 1;
  return ProcessoriDisponibili();
}

// The columns are judged on several cores, a piece (a run of three-number prefixes in
// enumeration order, of about the same number of columns) at a time. Each worker writes the
// accepted columns of its piece as rows of the matrix into a slot of its own; this thread takes
// the slots in enumeration order and, per three-number prefix, copies the rows into the matrix
// (or handles them one by one where a reduction, the counting or the overflow file needs it)
// exactly as the single walk does: same columns, same order, same counts. The progress display
// and the stop go per three-number prefix. A slot's readiness wakes only the thread waiting for
// it: no lock or broadcast per piece.
std::optional<bool> Enumerazione::EnumeraInParallelo(int processori, bool scelta,
                                                     PagineAvanti& pagine) {
  const int N = static_cast<int>(numeri_.size());
  const PianoSviluppo& piano = *piano_;
  const bool pota = piano.HaPrefissi();
  struct Tripla {
    int i1, i2, i3;
  };
  std::vector<Tripla> triple;
  for (int i1 = 0; i1 <= N - 6; ++i1)
    for (int i2 = i1 + 1; i2 <= N - 5; ++i2)
      for (int i3 = i2 + 1; i3 <= N - 4; ++i3) triple.push_back({i1, i2, i3});
  // Enough pieces for the workers to even out; few enough that the handover costs nothing.
  const int64_t bersaglio = std::clamp<int64_t>(totale_ / (16 * processori), 4096, 65536);
  std::vector<size_t> inizio{0};  // piece k: the prefixes inizio[k] .. inizio[k + 1] - 1
  int64_t righeMassime = 0, triplePerPezzo = 0;
  {
    int64_t colonne = 0;
    for (size_t t = 0; t < triple.size(); ++t) {
      colonne += Combinazioni(N - 1 - triple[t].i3, 3);
      if (colonne >= bersaglio || t + 1 == triple.size()) {
        righeMassime = std::max(righeMassime, colonne);
        triplePerPezzo = std::max(triplePerPezzo, static_cast<int64_t>(t + 1 - inizio.back()));
        inizio.push_back(t + 1);
        colonne = 0;
      }
    }
  }
  const auto pezzi = static_cast<int32_t>(inizio.size() - 1);
  std::atomic<int32_t> prossimo{0};
  std::atomic<bool> basta{false};
  // While this thread may yield to the event loop, which may touch the state the plan reads, no
  // piece is being judged: pieces hold giudizio shared, the yielding steps hold it alone, and
  // pausa keeps new pieces from starting while they wait for it.
  std::shared_mutex giudizio;
  std::atomic<int32_t> pausa{0};
  std::unique_lock<std::shared_mutex>* soloAttuale = nullptr;

  const std::vector<PianoSviluppo::Bits91> dopo = SestiDopo();
  const PianoSviluppo::Bits91& ultimi = dopo[dopo.size() - 3];
  // Room past the rows of a piece: ScriviRighe writes up to four rows past the last, whose
  // eight-byte store runs two bytes past it.
  constexpr size_t kCoda = 4 * 6 + 8;
  // Where each number in play lies in numeri_.
  std::array<int32_t, 128> indice{};
  for (int i = 0; i < N; ++i)
    if (static_cast<uint32_t>(numeri_[static_cast<size_t>(i)]) < indice.size())
      indice[static_cast<size_t>(numeri_[static_cast<size_t>(i)])] = i;
  // The accepted rows of the prefix t from r on; the end of the last.
  // i4da..i4a: the fourth numbers' indices, all of them where negative.
  auto giudica = [&](const Tripla& t, StatoPrefisso& st, uint8_t* r, int i4da = -1, int i4a = -1) {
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
    const int fino4 = i4a < 0 ? N - 3 : i4a;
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
      // The words of every fifth number, written at once as the single walk's block: a loop
      // exit per row was mispredicted for most words.
      std::array<uint64_t, 2 * 91> bits, righe;
      size_t voci = 0;
      for (size_t w5 = 0; w5 < 2; ++w5)
        for (uint64_t b5 = quinti[w5]; b5 != 0; b5 &= b5 - 1) {
          const int i5 = indice[64 * w5 + static_cast<size_t>(std::countr_zero(b5))];
          imposta(5, i5);
          const auto x5 = static_cast<uint32_t>(st.n[5]);
          const PianoSviluppo::Bits91 ok = piano.SestiAccettati(st, dopo[static_cast<size_t>(i5)]);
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
  };
  // The matrix's fresh pages that this thread will copy rows into next are faulted in by the
  // workers between their pieces: the copy is then all this thread does per row.
  std::atomic<int64_t> righeCopiate{0};  // rows in the matrix, as this thread last left them
  if (scelta) {
    // Four-number prefixes spread over the run by their columns, judged and thrown away:
    // many small ones, so that a run whose prefix checks drop most columns is not judged by a
    // few prefixes that happen to pass them.
    std::vector<uint8_t> prova(static_cast<size_t>(Combinazioni(N - 4, 2)) * 6 + kCoda);
    StatoPrefisso st;
    piano.PreparaStato(st);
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
    // So a run the first pass finds light stays on one core at once: each pass costs about a
    // hundredth of such a run, which one core never gets back.
    constexpr size_t kGruppo = 16;
    std::vector<int64_t> tempi;
    int64_t accettate = 0;  // of the sample's columns
    auto passo = [&] {
      int64_t tempo = 0;
      for (size_t g = 0, k = 0; g < campioni.size(); g += kGruppo, ++k) {
        const int64_t t0 = TempoThread();
        int64_t righe = 0;
        for (size_t j = g; j < std::min(campioni.size(), g + kGruppo); ++j)
          righe +=
              giudica(triple[campioni[j].t], st, prova.data(), campioni[j].i4, campioni[j].i4) -
              prova.data();
        const int64_t dt = TempoThread() - t0;
        if (k == tempi.size()) {
          tempi.push_back(dt);
          accettate += righe / 6;
        } else {
          tempi[k] = std::min(tempi[k], dt);
        }
        tempo += tempi[k];
      }
      return static_cast<double>(tempo) / static_cast<double>(std::max<int64_t>(1, giudicate));
    };
    auto misura = [&] {
      const double primo = passo();
      return primo < kNanosecondiInParallelo ? primo : passo();
    };
    // Measured on a thread of its own while this one faults in the matrix's first pages, which
    // either walk writes first: the sample then costs this thread next to nothing.
    const int liberiPrima = ProcessoriLiberi();
    double ns = 0;
    {
      std::atomic<bool> misurato{false};
      std::thread misuratore;
      try {
        misuratore = std::thread([&] {
          ns = misura();
          misurato.store(true, std::memory_order_release);
        });
      } catch (const std::system_error&) {
        ns = misura();
        misurato = true;
      }
      // As far ahead as the workers would go.
      while (!misurato.load(std::memory_order_acquire) && pagine.Avanza(0, 1)) {
      }
      if (misuratore.joinable()) misuratore.join();
    }
    // A single worker only adds the copy and the handover to the single walk. Its pages are
    // faulted in ahead by a helper only where the run writes most of the columns, and no
    // further than the share of the sample that passed (and a little more). A fixed number keeps
    // about an eighth of them: there the faults are a small part of the run, and the helper cost
    // about 5 % more processor time than one core on a busy machine, and no less wall.
    if (ns < kNanosecondiInParallelo || processori < 2) {
      const double quota =
          static_cast<double>(accettate) / static_cast<double>(std::max<int64_t>(1, giudicate));
      pagine.Limita(
          quota < 0.5 ? 0
                      : static_cast<int64_t>(quota * 1.25 * static_cast<double>(totale_)) + 65536);
      return std::nullopt;
    }
    // Cores that no one else wants now cost nobody anything: a worker on each of them, as far as
    // the rule by cost would not go already. The fewer seen free of two looks, before and after
    // the sample, so that a moment's lull on a busy machine is not taken for idle cores.
    const int liberi = std::min(liberiPrima, ProcessoriLiberi());
    processori = std::clamp(std::max(static_cast<int>(ns / kNanosecondiPerLavoratore), liberi), 2,
                            processori);
  }
  // Pieces judged ahead of the one being taken: bounds the memory of the waiting rows.
  const int32_t posti = std::min<int32_t>(pezzi, 4 * processori);
  struct alignas(64) Posto {
    std::atomic<int32_t> libero{0};    // the piece that may fill it next
    std::atomic<int32_t> pronto{0};    // 1 + the piece whose rows it holds
    std::unique_ptr<uint8_t[]> righe;  // six numbers per column, from its first piece on
    std::vector<size_t> fine;          // per three-number prefix, its rows' end
  };
  std::unique_ptr<Posto[]> posto(new Posto[static_cast<size_t>(posti)]);
  for (int32_t k = 0; k < posti; ++k) {
    posto[k].libero.store(k, std::memory_order_relaxed);
    posto[k].fine.reserve(static_cast<size_t>(triplePerPezzo));
  }
  auto lavora = [&] {
    StatoPrefisso st;
    piano.PreparaStato(st);
    for (;;) {
      const int32_t k = prossimo.fetch_add(1, std::memory_order_relaxed);
      if (k >= pezzi) return;
      Posto& p = posto[k % posti];
      for (int32_t v; (v = p.libero.load(std::memory_order_acquire)) != k;) {
        if (basta.load()) return;
        p.libero.wait(v);
      }
      for (int32_t v; (v = pausa.load()) != 0;) {
        if (basta.load()) return;
        pausa.wait(v);
      }
      {
        std::shared_lock<std::shared_mutex> g(giudizio);
        if (basta.load()) return;
        if (!p.righe)
          p.righe = std::make_unique_for_overwrite<uint8_t[]>(
              static_cast<size_t>(righeMassime) * 6 + kCoda);
        uint8_t* const prima = p.righe.get();
        uint8_t* r = prima;
        p.fine.clear();
        for (size_t t = inizio[static_cast<size_t>(k)]; t < inizio[static_cast<size_t>(k) + 1];
             ++t) {
          r = giudica(triple[t], st, r);
          p.fine.push_back(static_cast<size_t>(r - prima) / 6);
        }
      }
      p.pronto.store(k + 1, std::memory_order_release);
      p.pronto.notify_one();
      if (pagine.Attive() && pausa.load() == 0) {
        std::shared_lock<std::shared_mutex> g(giudizio);
        if (!basta.load()) pagine.Avanza(righeCopiate.load(std::memory_order_relaxed), 4);
      }
    }
  };
  std::vector<std::thread> lavoratori;
  lavoratori.reserve(static_cast<size_t>(processori));
  auto ferma = [&] {
    basta = true;
    for (int32_t k = 0; k < posti; ++k) {
      posto[k].libero.store(-1);
      posto[k].libero.notify_all();
    }
    pausa.store(0);
    pausa.notify_all();
    if (soloAttuale && soloAttuale->owns_lock()) soloAttuale->unlock();
    for (std::thread& t : lavoratori)
      if (t.joinable()) t.join();
  };
  try {
    for (int p = 0; p < processori; ++p) lavoratori.emplace_back(lavora);
  } catch (const std::system_error&) {
    // No more threads to be had: those started judge every piece; with none, the single walk.
  }
  if (lavoratori.empty()) return std::nullopt;
  fermaLavoratori_ = ferma;

  // The rows of one three-number prefix, handled as the single walk handles its columns.
  StatoPrefisso st;
  auto versa = [&](const uint8_t* a, size_t righe) {
    if (righe == 0) return true;
    if (semplice_ && d_.Allocata() &&
        std::min(d_.CapacitaColonne, d_.RigheAllocate()) - d_.ColonneInMemoria >=
            static_cast<int64_t>(righe)) {
      std::memcpy(d_.Riga(d_.ColonneInMemoria + 1), a, righe * 6);
      d_.ColonneInMemoria += static_cast<int32_t>(righe);
      d_.ColonneCondizionate += static_cast<int64_t>(righe);
      return true;
    }
    const uint8_t* const fine = a + righe * 6;
    while (a < fine) {
      for (int j = 1; j <= 6; ++j) st.n[j] = a[j - 1];
      if (nelLotto_) {
        // The run of rows of one five-number prefix at once.
        PianoSviluppo::Bits91 sesti{};
        for (; a < fine &&
               std::equal(a, a + 5, st.n.begin() + 1, [](uint8_t x, int32_t y) { return x == y; });
             a += 6)
          sesti[a[5] / 64] |= uint64_t{1} << (a[5] % 64);
        if (!NelLotto(st, sesti)) return false;
        continue;
      }
      ++d_.ColonneCondizionate;
      if (!Accetta(st)) return false;
      a += 6;
    }
    return true;
  };
  bool riuscito = true;
  for (int32_t k = 0; k < pezzi && riuscito; ++k) {
    Posto& p = posto[k % posti];
    if (p.pronto.load(std::memory_order_acquire) != k + 1) {
      // Woken once for a run of pieces rather than for each: on a busy machine every wake-up
      // waits for a core. Pieces are taken in order and cost alike, so the earlier ones are
      // mostly ready by then.
      const int32_t ultimo = std::min(pezzi - 1, k + std::max(1, processori) - 1);
      Posto& u = posto[ultimo % posti];
      for (int32_t v; (v = u.pronto.load(std::memory_order_acquire)) != ultimo + 1;)
        u.pronto.wait(v);
      for (int32_t v; (v = p.pronto.load(std::memory_order_acquire)) != k + 1;) p.pronto.wait(v);
    }
    size_t da = 0;
    for (size_t j = 0, t = inizio[static_cast<size_t>(k)];
         t < inizio[static_cast<size_t>(k) + 1] && riuscito; ++j, ++t) {
      const int64_t colonne = Combinazioni(N - 1 - triple[t].i3, 3);
      // A progress step or a difference batch yields.
      const bool cede = differenza_ > 1 || contatore_ + colonne * (peso_ + 1) >= kPassoAvanzamento;
      std::unique_lock<std::shared_mutex> solo(giudizio, std::defer_lock);
      soloAttuale = &solo;
      if (cede) {
        pausa.store(1);
        solo.lock();
      }
      riuscito = versa(p.righe.get() + da * 6, p.fine[j] - da);
      da = p.fine[j];
      if (riuscito) riuscito = Salta(colonne);
      if (solo.owns_lock()) solo.unlock();
      soloAttuale = nullptr;
      if (cede) {
        pausa.store(0);
        pausa.notify_all();
      }
    }
    p.libero.store(k + posti, std::memory_order_release);
    p.libero.notify_one();
    righeCopiate.store(d_.ColonneInMemoria, std::memory_order_relaxed);
  }
  ferma();
  fermaLavoratori_ = nullptr;
  if (!riuscito) return false;
  ContaPrefissi();
  EliminaColonneInPiu(s_, av_);
  return true;
}

bool Enumerazione::Enumera() {
  const int N = static_cast<int>(numeri_.size());
  if (N < 6) return true;
  if (semplice_ && piano_->SenzaControlli()) return EnumeraIntegrale();
  // Every combination stored and counted: the tables take them all at once. A run that does not
  // complete leaves no system and no counts.
  if (ogniColonna_ && piano_->SenzaControlli() && contaMotore_ &&
      contaMotore_->ContaTutte(s_.distribuzioni, numeri_))
    return EnumeraIntegrale();
  // A walk on one core that the choice left there, with cores to spare, has a thread of its own
  // fault in the matrix's pages ahead of it.
  std::optional<PagineAvanti> pagine;
  std::optional<Anticipatore> anticipo;
  if (!piano_->SenzaControlli()) {
    const int processori = Processori();
    if (processori > 1) {
      pagine.emplace(d_, semplice_);
      const std::optional<bool> riuscito =
          EnumeraInParallelo(processori, processoriRichiesti.load() == 0, *pagine);
      if (riuscito) return *riuscito;
      if (pagine->Attive()) anticipo.emplace(*pagine);
    }
  }
  struct Dimentica {
    Anticipatore*& a;
    ~Dimentica() { a = nullptr; }
  } dimentica{anticipo_};
  if (anticipo) anticipo_ = &*anticipo;
  const PianoSviluppo& piano = *piano_;
  const bool pota = piano.HaPrefissi();
  const std::vector<PianoSviluppo::Bits91> dopo = SestiDopo();
  StatoPrefisso st;
  piano.PreparaStato(st);
  const bool dueParole = numeri_.back() >= 64;  // sixth numbers in the second word
  const bool conta = contaMotore_.has_value();
  // Every accepted column straight to the matrix (Blocco); stored per four-number prefix and
  // counted in batches, when each five-number prefix has one word.
  const bool conBlocchi = std::endian::native == std::endian::little && ogniColonna_ &&
                          (!conta || !dueParole) && d_.Allocata();
  auto blocco = std::make_unique_for_overwrite<Blocco>();
  Blocco* const bl = blocco.get();
  // The words held in blocco, and the columns below their prefixes (a bound on their rows); in
  // counting runs, words stored whose counting is held (the first scritte are stored).
  size_t voci = 0, scritte = 0;
  int64_t tenute = 0;
  auto scarica = [&] {
    if (voci > 0) {
      if (conta)
        ContaTenute(*blocco, voci, st.n);
      else
        ScriviBlocco(*blocco, 0, voci);
    }
    voci = 0;
    scritte = 0;
    tenute = 0;
  };
  // Held apart: the stores into st would make the vector's data reload on every number.
  const int32_t* const numeri = numeri_.data();
  auto imposta = [&](int k, int i) {
    st.n[k] = numeri[i];
    if (k < 6) piano.Avanza(k, st);
  };
  // Where each number in play lies in numeri_, and the last of them as bits (never a fifth).
  std::array<int32_t, 128> indice{};
  for (int i = 0; i < N; ++i)
    if (static_cast<uint32_t>(numeri[i]) < indice.size())
      indice[static_cast<size_t>(numeri[i])] = i;
  const PianoSviluppo::Bits91& ultimo = dopo[dopo.size() - 3];
  // Columns below a prefix whose position k holds index i.
  auto sotto = [&](int k, int i) { return Combinazioni(N - 1 - i, 6 - k); };
  for (int i1 = 0; i1 <= N - 6; ++i1) {
    imposta(1, i1);
    if (pota && !piano.PrefissoAmmesso(1, st)) {
      if (!Salta(sotto(1, i1))) return false;
      continue;
    }
    for (int i2 = i1 + 1; i2 <= N - 5; ++i2) {
      imposta(2, i2);
      if (pota && !piano.PrefissoAmmesso(2, st)) {
        if (!Salta(sotto(2, i2))) return false;
        continue;
      }
      for (int i3 = i2 + 1; i3 <= N - 4; ++i3) {
        imposta(3, i3);
        if (pota && !piano.PrefissoAmmesso(3, st)) {
          // Counting runs hold the counting of the two-number prefix's words: the step shows it.
          const int64_t saltate = sotto(3, i3);
          if (conta && contatore_ + saltate * (peso_ + 1) >= kPassoAvanzamento) scarica();
          if (!Salta(saltate)) return false;
          continue;
        }
        for (int i4 = i3 + 1; i4 <= N - 3; ++i4) {
          imposta(4, i4);
          if (pota && !piano.PrefissoAmmesso(4, st)) {
            // The step may show the store, and the tables (counting runs have stored theirs).
            const int64_t saltate = sotto(4, i4);
            if (!conta || contatore_ + saltate * (peso_ + 1) >= kPassoAvanzamento) scarica();
            if (!Salta(saltate)) return false;
            continue;
          }
          uint64_t quattro = 0;
          for (int k = 4; k >= 1; --k) quattro = (quattro << 8) | static_cast<uint8_t>(st.n[k]);
          if (conta) Quattro(st.n);
          const PianoSviluppo::Bits91 quinti =
              pota ? QuintiSotto(piano, st, dopo, i4) : PianoSviluppo::Bits91{};
          // The columns below this prefix are counted at once when they cannot reach a progress
          // step (nor a difference batch yield): the same steps at the same columns.
          const int64_t sotto4 = sotto(4, i4);
          const bool aPassi =
              differenza_ > 1 || contatore_ + sotto4 * (peso_ + 1) >= kPassoAvanzamento;
          auto libere = [&] {
            return std::min(d_.CapacitaColonne, d_.RigheAllocate()) - d_.ColonneInMemoria - tenute;
          };
          bool inBlocco = conBlocchi && !aPassi;
          // Room is judged with the held rows at their bound, and again on the rows stored.
          if (inBlocco && libere() <= sotto4 + 3) {
            scarica();
            inBlocco = libere() > sotto4 + 3;
          }
          if (!inBlocco) scarica();
          // The fifth number at index i5, past the prefix checks. Built once per store: the
          // counting runs keep Colonne inlined in their loop.
          auto quinto = [&](auto blocchi, int i5) __attribute__((always_inline)) {
            imposta(5, i5);
            const auto x5 = static_cast<uint32_t>(st.n[5]);
            if constexpr (decltype(blocchi)::value) {
              // Each word stored and the end moved past it when it is not empty: no branch.
              const PianoSviluppo::Bits91 ok =
                  piano.SestiAccettati(st, dopo[static_cast<size_t>(i5)]);
              const uint64_t riga = quattro | uint64_t{x5} << 32;
              bl->bits[voci] = ok[0];
              bl->righe[voci] = riga;
              voci += ok[0] != 0;
              if (dueParole) {
                bl->bits[voci] = ok[1];
                bl->righe[voci] = riga | uint64_t{64} << 40;
                voci += ok[1] != 0;
              }
              return true;
            } else {
              // The accepted columns in order, then the count of all of them, as for a piece.
              if (!Colonne(st, piano.SestiAccettati(st, dopo[static_cast<size_t>(i5)]), quattro))
                return false;
              return !aPassi || Salta(N - 1 - i5);
            }
          };
          // Only the fifth numbers the prefix checks leave are visited, by their bits: no test
          // per number, and no step for those that cannot pass.
          auto perBit = [&](auto blocchi) {
            const PianoSviluppo::Bits91 visitati =
                pota ? quinti
                     : PianoSviluppo::Bits91{dopo[static_cast<size_t>(i4)][0] & ~ultimo[0],
                                             dopo[static_cast<size_t>(i4)][1] & ~ultimo[1]};
            for (size_t w = 0; w < 2; ++w)
              for (uint64_t b = visitati[w]; b != 0; b &= b - 1)
                if (!quinto(blocchi, indice[64 * w + static_cast<size_t>(std::countr_zero(b))]))
                  return false;
            return true;
          };
          // Room in blocco for a word per fifth number.
          if (inBlocco && conta && voci + 91 > blocco->bits.size()) scarica();
          if (inBlocco) {
            if (!perBit(std::true_type{})) return false;
            if (conta && voci > scritte) {
              ScriviQuattro(*blocco, scritte, voci);
              scritte = voci;
            }
          } else if (!aPassi) {
            if (!perBit(std::false_type{})) return false;
          } else {
            for (int i5 = i4 + 1; i5 <= N - 2; ++i5) {
              const auto x5 = static_cast<uint32_t>(numeri[i5]);
              if (pota && (x5 > 90 || ((quinti[x5 >> 6] >> (x5 & 63)) & 1) == 0)) {
                if (!Salta(sotto(5, i5))) return false;
                continue;
              }
              if (!quinto(std::false_type{}, i5)) return false;
            }
          }
          if (inBlocco && !conta) tenute += sotto4;
          if (!aPassi && !Salta(sotto4)) return false;
        }
        if (!conta) scarica();
      }
      scarica();
    }
  }
  ContaPrefissi();
  EliminaColonneInPiu(s_, av_);
  return true;
}

void Enumerazione::Fine() {
  ContaPrefissi();
  VersaConteggi();
  auto& sch = s_.schermo;
  AggiornaAvanzamento(s_);
  d_.ColonneRappresentate = 0;
  sch.Labba[9] = "0";
  sch.Labba[8] = "0";
  if (s_.sviluppo.CoperturaSistema == 100.0 && differenza_ > 1 && !lotto_.Vuoto() && !Fermato()) {
    if (!SvuotaLotto(false)) return;
  }
  AggiornaAvanzamento(s_);
  // A short system is worse than none: the last buffered lines must reach the disk.
  if (!Fermato() && !ChiudiEccedentiCedendo()) {
    Fallisce(d_.ErroreEccedenti);
    return;
  }
  MostraFineSviluppo(s_);
}

// After a large file has been written the close may wait for the disk to take the pages (a
// third of a second after twelve million lines).
bool Enumerazione::ChiudiEccedentiCedendo() {
  if (d_.ColonneEccedenti < kRigheFileGrande) return d_.ChiudiEccedenti();
  return CedendoFinche(av_, [this] { return d_.ChiudiEccedenti(); });
}

}  // namespace

void ProcessoriSviluppo(int n) { processoriRichiesti = std::max(0, n); }

bool CedendoFinche(Avanzamento& av, const std::function<bool()>& lavoro) {
  std::atomic<bool> fatto{false};
  bool riuscito = false;
  std::thread t;
  try {
    t = std::thread([&] {
      riuscito = lavoro();
      fatto.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    return lavoro();
  }
  auto ceduto = std::chrono::steady_clock::now();
  while (!fatto.load(std::memory_order_acquire)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto ora = std::chrono::steady_clock::now();
    if (ora - ceduto >= std::chrono::milliseconds(20)) {
      ceduto = ora;
      av.Cedi();
    }
  }
  t.join();
  return riuscito;
}

void SvuotaEccedentiCedendo(Stato& s, Avanzamento& av) {
  DepositoColonne& d = s.colonne;
  if (d.ColonneEccedenti < kRigheFileGrande) return;
  d.AbbandonaEccedenti();
  const std::filesystem::path file = s.dati.Percorso(kFileColonneEccedenti);
  CedendoFinche(av, [&file] {
    std::error_code ec;
    std::filesystem::resize_file(file, 0, ec);
    return !ec;
  });
}

void SviluppoS(Stato& s, Avanzamento& av) {
  auto& ese = s.esecuzione;
  ese.CalcoloAnnullato = 0;
  int32_t iniziali = 0;
  switch (SviluppoDaRidotto(s, av, iniziali)) {
    case PassoRidotto::Finito:
      return;
    case PassoRidotto::Continua:
      // The matrix keeps its size and the columns that passed.
      Enumerazione(s, av, iniziali).Esegui();
      return;
    case PassoRidotto::Nuovo:
      break;
  }
  const int32_t giocati = [&] {
    int n = 0;
    for (int k = 1; k <= std::clamp(s.gioco.NumeriGioco, 0, 90); ++k)
      n += s.pronostico.StatoNumeri[k] > 0;
    return n;
  }();
  const int64_t righe =
      std::min<int64_t>(s.colonne.CapacitaColonne, Combinazioni(giocati, 6) + 100001);
  if (!s.colonne.DimensionaPerSviluppo(righe)) {
    UscitaPerErrore(s, 7, true);  // out of memory
    s.calcolo.NumeriGiocati = giocati;
    MostraFineSviluppo(s);
    return;
  }
  Enumerazione(s, av).Esegui();
}

void AggiornaAvanzamento(Stato& s) {
  const int64_t E = s.calcolo.ColonneEsaminate;
  if (E < 1) return;
  MostraAvanzamento(s, E, Combinazioni(s.calcolo.NumeriGiocati, 6), ConteggioFinale(s.colonne));
}

void MostraAvanzamento(Stato& s, int64_t fatto, int64_t totale, int64_t conteggio) {
  auto& ca = s.calcolo;
  const int c = s.esecuzione.FinestraChiamante;
  const double S = LarghezzaPienaBarra(c);
  const DepositoColonne& d = s.colonne;
  if (S > 0) {
    if (totale > 0)
      ca.ContatoreAvanzamento =
          std::round(static_cast<double>(fatto) / static_cast<double>(totale) * S * 10000.0) /
          10000.0;
    ca.LarghezzaBarra = ca.ContatoreAvanzamento;
    if (c != 0) ca.TestoSegno = "Sistema" + Segno(conteggio);
  }
  s.schermo.Labba[4] = Segno(d.ColonneCondizionate);
  s.schermo.Labba[3] = Segno(d.ColonneRidotte);
  s.schermo.Labba[5] =
      Segno(fatto - (d.ColonneRidotte != 0 ? d.ColonneRidotte : d.ColonneCondizionate));
  AggiornaTempoCalcolo(s);
}

std::string TestoFattoreRiduzione(float f) {
  // Seven significant digits, no leading blank, exponent form from 10,000,000 up.
  char buf[64];
  std::string t;
  if (std::fabs(f) >= 1e7f) {
    std::snprintf(buf, sizeof buf, "%.6E", static_cast<double>(f));
    std::string s(buf);
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e), esponente = s.substr(e);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    t = mantissa + esponente;
  } else {
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
    t = buf;
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  }
  t = t.substr(0, 6);
  std::string risultato;
  const double v = static_cast<double>(f);
  if (v < 1000) {
    const int cifreIntere = v < 10 ? 1 : v < 100 ? 2 : 3;
    const auto punto = t.find('.');
    std::string intera = t.substr(0, std::min(punto, t.size()));
    if (intera.empty()) intera = "0";
    intera = intera.substr(0, static_cast<size_t>(cifreIntere));
    std::string decimali = punto == std::string::npos ? "" : t.substr(punto + 1);
    decimali = (decimali + "00").substr(0, 2);
    risultato = intera + "," + decimali;
  } else {
    risultato = t;
  }
  if (risultato.size() < 6) risultato.append(6 - risultato.size(), ' ');
  return risultato;
}

void UscitaPerErrore(Stato& s, int numeroErrore, bool dallEnumerazione) {
  auto& ese = s.esecuzione;
  ese.CalcoloAnnullato = 1;
  if (dallEnumerazione) ese.ChiusuraRichiesta = 200;
  s.colonne.AbbandonaEccedenti();
  // Emptying may fail too (no systems folder): the notice is shown and the run ends all the same.
  SvuotaFileEccedenti(s.dati.Percorso(kFileColonneEccedenti));
  const std::string numero = TestoNumeroSenzaCoda(numeroErrore);
  Avviso a;
  a.codice = 113;
  if (numeroErrore == 61) {
    a.titolo = "Disco pieno:";
    a.righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
  } else {
    a.titolo = "Errore:";
    a.righe[0] = "Errore  imprevisto  N° = " + numero;
    a.righe[1] = "Si prega di segnalarlo all'assistenza del programma";
    a.righe[2] = "con il numero dell'errore e Il nome";
    a.righe[3] = "della finestra dove si e verificato grazie.";
  }
  MostraAvviso(s, a);
  ese.CalcoloAnnullato = 1;
}

void FineConErrore(Stato& s, int numeroErrore) {
  UscitaPerErrore(s, numeroErrore, true);
  MostraFineSviluppo(s);
}

void MostraFineSviluppo(Stato& s) {
  auto& ca = s.calcolo;
  auto& ese = s.esecuzione;
  auto& sch = s.schermo;
  DepositoColonne& d = s.colonne;
  const int64_t K = ConteggioFinale(d);
  ca.BarraPronosticoVisibile = false;
  if (ese.ComandoInCorso == 0) d.ColonneTotali = K;
  d.AbbandonaEccedenti();
  if (ese.CalcoloAnnullato == 1) {
    ese.ColonneCaricate = false;
    d.ColonneRidotte = d.ColonneCondizionate = d.ColonneTotali = 0;
    d.ColonneInMemoria = 0;
    // Gives the matrix back its full size with the old contents released; when memory is short
    // the emptied matrix that is there serves as well.
    d.DimensionaPerSviluppo(d.CapacitaColonne);
    SvuotaMemoriaSviluppo(s);
    SvuotaFileEccedenti(s.dati.Percorso(kFileColonneEccedenti));
    sch.Labba[5] = sch.Labba[4] = sch.Labba[3] = "0";
    sch.PannelloStato[4] = "Colonne finali = 0";
    sch.Labba[2] = "0";
    return;
  }
  ese.ColonneCaricate = true;
  ese.ModificheNonSalvate = 1;
  sch.Labba[4] = Segno(d.ColonneCondizionate);
  sch.Labba[3] = Segno(d.ColonneRidotte);
  sch.PannelloStato[4] = "Colonne finali = " + Segno(K);
  if (d.ColonneRidotte > 0) {
    d.ColonneRappresentate = d.ColonneCondizionate;
    sch.Labba[9] = Segno(d.ColonneRappresentate);
    sch.Labba[8] = TestoFattoreRiduzione(static_cast<float>(d.ColonneRappresentate) /
                                         static_cast<float>(d.ColonneRidotte));
  }
  CalcolaCostoSistema(s, K);
  sch.Labba[2] = ese.CostoSistema;
  if (d.ColonneInMemoria == Combinazioni(ca.NumeriGiocati, 6) &&
      s.sviluppo.DifferenzaColonne == 1 && s.pronostico.NumeroFisse == 0)
    ca.DescrizioneSistema = "Sistema Integrale";
}

}  // namespace zef
