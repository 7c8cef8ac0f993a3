#include "core/engines/SviluppoS.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Lavoratori.h"
#include "core/base/Numeri.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/Cloni.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/EnumerazioneS.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/PianoSviluppo.h"
#include "core/state/Stato.h"

namespace zef {

int64_t Combinazioni(int n, int k) {
  if (k < 0 || n < 0 || k > n || n > 90) return 0;
  int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

namespace sviluppo_s {

// PagineAvanti on a thread of its own, ahead of the rows the walk last told it of.
class Anticipatore {
 public:
  // Without a thread the walk faults its pages in itself.
  explicit Anticipatore(PagineAvanti& p) : p_(p) {
    t_.Avvia([this] { Lavora(); });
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
      // Past the rows the walk wrote while this thread waited for a core: their pages are in.
      p_.Da(r);
      if (!p_.Avanza(r, 1)) {
        if (!p_.Attive()) return;
        scritte_.wait(r);  // until the walk has written further, or ends
      }
    }
  }
  PagineAvanti& p_;
  std::atomic<int64_t> scritte_{0};
  std::atomic<bool> fine_{false};
  Lavoratori t_{[this] {
    fine_ = true;
    scritte_.store(-1);
    scritte_.notify_one();
  }};
};

namespace {

// Out of the walk's function: there they made the walk on one core slower (the measure
// families by a third).
[[gnu::noinline]] void AvviaAnticipo(std::optional<Anticipatore>& a, PagineAvanti& p) {
  a.emplace(p);
}
[[gnu::noinline]] void FermaAnticipo(std::optional<Anticipatore>& a) { a.reset(); }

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
// clang takes the copy chosen at load time for an unused function.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#endif
[[gnu::target("popcnt")]] int64_t BitsSesti(uint64_t a, uint64_t b) {
  return std::popcount(a) + std::popcount(b);
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif
#endif

}  // namespace

void Enumerazione::ContaCondizionate(const PianoSviluppo::Bits91& sesti) {
  d_.ColonneCondizionate += BitsSesti(sesti[0], sesti[1]);
}

void Enumerazione::Esegui() {
  if (SceltaLibera()) sguardo_.emplace();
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
  // The same context compiles the same verdict.
  if (compilato_ && compilato_->piano && compilato_->ctx.NumeriInGioco == ctx_.NumeriInGioco)
    piano_ = std::move(compilato_->piano);
  else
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
  if (!d_.ApriEccedenti(s_.dati.Percorso(kFileColonneEccedenti), s_.dati.Strato()))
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
  Cedi(true);
  return !Fermato();
}

void Enumerazione::Cedi(bool progresso) {
  // The sample goes on while the event loop runs: it judges into buffers of its own, from the
  // run's own plan. Stopped here, before its look at the cores, it left every run on one core.
  if (cedendo_) {
    // On several cores a yield stops the workers until each has judged its three-number
    // prefix: a fifth of a millisecond on a quiet machine, 2 to 3 ms on a busy one, where a
    // worker waits for a core while it holds one (at every 5 ms, a fifth to a third of a run
    // with every family). The yields (a reduction's every 201 rows of its count, hundreds in a
    // run, and the progress steps) go at most every 20 ms, as the reduction's own, which the
    // window's refresh, every 40 ms, does not notice. The stop is still looked at every time.
    const auto ora = std::chrono::steady_clock::now();
    if (ora - ceduto_ < std::chrono::milliseconds(20)) return;
    ceduto_ = ora;
    cedendo_(true);
  }
  if (progresso) av_.Progresso(s_.calcolo.ColonneEsaminate, totale_);
  av_.Cedi();
  if (cedendo_) cedendo_(false);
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
  if (!d_.ScriviEccedente(col)) return Fallisce(d_.ErroreEccedenti);
  // Between progress steps too once 20 ms have passed, looked at every 4096 lines: a run under
  // partial coverage writes every accepted column, and on a busy machine the disk held the
  // window's event loop for 60 ms between two steps. A stop is taken at the next step.
  if ((++righeFile_ & 4095u) == 0) {
    const auto ora = std::chrono::steady_clock::now();
    if (ora - cedutoFile_ >= std::chrono::milliseconds(20)) {
      cedutoFile_ = ora;
      Cedi();
    }
  }
  return true;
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
        Cedi();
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

bool Enumerazione::Enumera() {
  const int N = static_cast<int>(numeri_.size());
  if (N < 6) return true;
  if (semplice_ && piano_->SenzaControlli()) return EnumeraIntegrale();
  // Every combination stored and counted: the tables take them all at once. A run that does not
  // complete leaves no system and no counts.
  if (ogniColonna_ && piano_->SenzaControlli() && contaMotore_ &&
      contaMotore_->ContaTutte(s_.distribuzioni, numeri_))
    return EnumeraIntegrale();
  // A walk on one core that the choice left there, writing most of what it judges, has a thread
  // of its own fault in the matrix's pages ahead of it.
  std::optional<PagineAvanti> pagine;
  std::optional<Anticipatore> anticipo;
  // The sample is let go however this frame is left.
  struct Dimentica {
    Enumerazione& e;
    ~Dimentica() {
      e.anticipo_ = nullptr;
      e.scelta_.reset();
      e.fermaLavoratori_ = nullptr;
    }
  } dimentica{*this};
  if (!piano_->SenzaControlli()) {
    const int processori = Processori();
    if (processori > 1) {
      pagine.emplace(d_, semplice_);
      if (!SceltaLibera()) {
        pagine->Grandi();
        if (const std::optional<bool> riuscito = EnumeraInParallelo(processori, {0, 1, 2}, *pagine))
          return *riuscito;
      } else {
        AvviaScelta(processori);
        // Where the rows go straight to the matrix, its first pages, which either walk writes
        // first, by the helper while the sample is judged: on one core a light run spends about
        // a third of its time in those faults. The walk starts at once: faulted in on this thread
        // they took 2.5 to 6.7 ms of a fixed number's 39 on a busy core.
        if (pagine->Attive()) {
          AvviaAnticipo(anticipo, *pagine);
          anticipo_ = &*anticipo;
        }
      }
    }
  }
  // At a three-number prefix, once the sample is judged: the rest of the run on the cores it
  // chose, or on this one with the pages faulted in ahead where it writes most columns.
  int tripleAllaScelta = scelta_ ? TriplaDiProva() : 0;
  // Out of the walk's loop: its code there moved the walk's speed on one core by up to 40 %.
  auto sceltaFatta = [&](int i1, int i2, int i3) __attribute__((noinline))->std::optional<bool> {
    const int processori = PrendiScelta(*pagine);
    if (processori > 1) {
      // The workers fault in their own pages.
      anticipo_ = nullptr;
      FermaAnticipo(anticipo);
      return EnumeraInParallelo(processori, {i1, i2, i3}, *pagine);
    }
    // The helper goes on where the run writes enough (it ends where PrendiScelta let none be).
    if (anticipo_) anticipo_->Scritte(d_.ColonneInMemoria);
    return std::nullopt;
  };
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
        if (scelta_) {
          if (tripleAllaScelta > 0 && --tripleAllaScelta == 0) AttendiScelta();
          if (tripleAllaScelta == 0 && SceltaPronta())
            if (const std::optional<bool> riuscito = sceltaFatta(i1, i2, i3)) return *riuscito;
        }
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
  // A walk done before its sample: the sample's throw goes on from here all the same.
  if (scelta_) PrendiScelta(*pagine);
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

}  // namespace sviluppo_s

bool CedendoFinche(Avanzamento& av, const std::function<bool()>& lavoro) {
  std::atomic<bool> fatto{false};
  bool riuscito = false;
  // A throw from the yield waits for the work to end: it cannot be cut short.
  Lavoratori t;
  if (!t.Avvia([&] {
        riuscito = lavoro();
        fatto.store(true, std::memory_order_release);
      }))
    return lavoro();
  auto ceduto = std::chrono::steady_clock::now();
  while (!fatto.load(std::memory_order_acquire) && !t.Guastato()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto ora = std::chrono::steady_clock::now();
    if (ora - ceduto >= std::chrono::milliseconds(20)) {
      ceduto = ora;
      av.Cedi();
    }
  }
  // A throw of the work goes on from here.
  t.Rilancia();
  return riuscito;
}

void SvuotaEccedentiCedendo(Stato& s, Avanzamento& av) {
  DepositoColonne& d = s.colonne;
  if (d.ColonneEccedenti < sviluppo_s::kRigheFileGrande) return;
  d.AbbandonaEccedenti();
  const std::filesystem::path file = s.dati.Percorso(kFileColonneEccedenti);
  CedendoFinche(av, [&file] {
    std::error_code ec;
    std::filesystem::resize_file(file, 0, ec);
    return !ec;
  });
}

namespace {

void Sviluppa(Stato& s, Avanzamento& av) {
  auto& ese = s.esecuzione;
  ese.CalcoloAnnullato = 0;
  int32_t iniziali = 0;
  std::unique_ptr<VerdettoCompilato> compilato;
  switch (SviluppoDaRidotto(s, av, iniziali, &compilato)) {
    case PassoRidotto::Finito:
      return;
    case PassoRidotto::Continua:
      // The matrix keeps its size and the columns that passed.
      sviluppo_s::Enumerazione(s, av, iniziali, std::move(compilato)).Esegui();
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
    UscitaPerErrore(s, kErroreMemoria, true);
    s.calcolo.NumeriGiocati = giocati;
    MostraFineSviluppo(s);
    return;
  }
  sviluppo_s::Enumerazione(s, av).Esegui();
}

}  // namespace

void SviluppoS(Stato& s, Avanzamento& av) {
  // As the other engines: memory that runs out mid-run ends it with the notice and no system.
  try {
    Sviluppa(s, av);
  } catch (const std::bad_alloc&) {
    FineConErrore(s, kErroreMemoria);
  }
}

}  // namespace zef
