#include "core/conditions/core/ContaCondizioni.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <type_traits>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The row of a distribution table that counts condition n, from the catalogue when this builds.
template <TabellaDistribuzione t, int n>
constexpr size_t RigaContata() {
  constexpr int r = RigaDistribuzioneDi(t, n);
  static_assert(r >= 0, "the table does not count this condition");
  return static_cast<size_t>(r);
}
template <int n>
constexpr size_t kSlot = RigaContata<TabellaDistribuzione::DistribCondizioni, n>();
template <int n>
constexpr size_t kDist = RigaContata<TabellaDistribuzione::DistribDistanze, n>();
template <int n>
constexpr size_t kSomma = RigaContata<TabellaDistribuzione::DistribSomme, n>();
template <int n>
constexpr size_t kSommaCifre = RigaContata<TabellaDistribuzione::DistribSommeCifre, n>();
template <int n>
constexpr size_t kDiffSomme = RigaContata<TabellaDistribuzione::DistribDiffSomme, n>();
template <int n>
constexpr size_t kCifre = RigaContata<TabellaDistribuzione::DistribCifre, n>();

// The row of table t that counts condition n; only in constants, where a miss does not build.
constexpr size_t RigaContataDi(TabellaDistribuzione t, int n) {
  const int riga = RigaDistribuzioneDi(t, n);
  if (riga < 0) throw std::logic_error("the table does not count this condition");
  return static_cast<size_t>(riga);
}
// The rows of table t that count condition(k), by k = primo..K-1.
template <TabellaDistribuzione t, size_t K>
constexpr std::array<size_t, K> RigheContate(int (*condizione)(int), size_t primo) {
  std::array<size_t, K> r{};
  for (size_t k = primo; k < K; ++k) r[k] = RigaContataDi(t, condizione(static_cast<int>(k)));
  return r;
}
constexpr auto kSlotSequenze =
    RigheContate<TabellaDistribuzione::DistribCondizioni, 5>(CondizioneSequenze, 1);
constexpr auto kSlotConsecPronostico =
    RigheContate<TabellaDistribuzione::DistribCondizioni, 5>(CondizioneConsecPronostico, 2);
constexpr auto kDistCaselle =
    RigheContate<TabellaDistribuzione::DistribDistanze, 7>(CondizioneCasella, 1);
constexpr auto kDistTraNumeri =
    RigheContate<TabellaDistribuzione::DistribDistanze, 16>(CondizioneDistanzaTraNumeri, 1);
constexpr auto kCifrePresenza =
    RigheContate<TabellaDistribuzione::DistribCifre, 10>(CondizionePresenzaCifra, 0);
// The rows of the shape conditions that gaps of 1 and 2 fix, in the order of the catalogue's list:
// Consecutivi4, Consecutivi3, then GapUguali and GapUgualiSenzaSovrapposti of 1 and of 2.
constexpr std::array<size_t, 6> kSlotForme = [] {
  std::array<size_t, 6> r{};
  for (size_t i = 0; i < r.size(); ++i)
    r[i] =
        RigaContataDi(TabellaDistribuzione::DistribCondizioni, kCondizioniDalleDistanzeUnoDue[i]);
  return r;
}();

// A column whose positions have the parities of the pattern (bit p - 1: even).
ColonnaInEsame ColonnaConParita(int bits) {
  ColonnaInEsame c{};
  for (int p = 1; p <= 6; ++p) c[p] = 2 * p - 1 + ((bits >> (p - 1)) & 1);
  return c;
}

// The conditions whose value the parity pattern fixes, with their row of DistribCondizioni: the
// counts read them from a table of the 64 patterns.
struct RigaParita {
  int n;
  size_t riga;
};
constexpr size_t kQuanteDallaParita = [] {
  size_t k = 0;
  for (int n = 0; n < kCondizioniCatalogo; ++n) k += DallaParitaDi(n) ? 1 : 0;
  return k;
}();
constexpr std::array<RigaParita, kQuanteDallaParita> kRigheParita = [] {
  std::array<RigaParita, kQuanteDallaParita> r{};
  size_t k = 0;
  for (int n = 0; n < kCondizioniCatalogo; ++n)
    if (DallaParitaDi(n))
      r[k++] = {
          n, static_cast<size_t>(RigaDistribuzioneDi(TabellaDistribuzione::DistribCondizioni, n))};
  return r;
}();
static_assert([] {
  for (const RigaParita& r : kRigheParita)
    if (r.riga < 1 || r.riga >= 27) return false;  // the rows of slotParita_
  return true;
}());

// One count in row at value v; a value outside the row is skipped.
template <typename Riga>
void Conta1(Riga& riga, int64_t v) {
  if (v >= 0 && v < static_cast<int64_t>(riga.size())) ++riga[static_cast<size_t>(v)];
}

// w counts at value v of row; a value outside the row is skipped, as in Conta1.
template <typename Riga>
void ContaPeso(Riga& riga, int64_t v, int64_t w) {
  if (v >= 0 && v < static_cast<int64_t>(riga.size())) riga[static_cast<size_t>(v)] += w;
}

// What a sixth number adds to the key of cifre (Sospesi), from the complements of the decades,
// units digits and digits written so far: by its decade k, 77 for a new decade and 1 for a new
// tens digit (0 is none); by its units digit k, 11 for a new units digit and 1 for a new digit;
// by the units digit k of a number of two equal digits (counted once, by its decade), 11.
uint8_t CifreDecina(unsigned k, unsigned nuoveDecine, unsigned nuoveCifre) {
  return static_cast<uint8_t>(((nuoveDecine >> k) & 1u) * 77 + (((nuoveCifre & ~1u) >> k) & 1u));
}
uint8_t CifreUnita(unsigned k, unsigned nuoveUnita, unsigned nuoveCifre) {
  return static_cast<uint8_t>(((nuoveUnita >> k) & 1u) * 11 + ((nuoveCifre >> k) & 1u));
}
uint8_t CifreDoppia(unsigned k, unsigned nuoveUnita) {
  return static_cast<uint8_t>(((nuoveUnita >> k) & 1u) * 11);
}

// A weight that the cells of Sospesi do not take.
bool PesoGrande(int64_t peso) {
  return static_cast<uint64_t>(peso) >
         static_cast<uint64_t>(ContatoreCondizioni::Sospesi::kPesoMassimo);
}

// The pairs of kCoppiePosizioni with position 6, by their other position 1..5.
constexpr std::array<int, 5> kConSesto{5, 9, 12, 14, 15};
static_assert([] {
  for (size_t i = 0; i < 5; ++i) {
    const CoppiaPosizioni q = kCoppiePosizioni[static_cast<size_t>(kConSesto[i])];
    if (q.i != static_cast<int>(i) + 1 || q.j != 6) return false;
  }
  return true;
}());

// The pair of kCoppiePosizioni of positions i < j.
constexpr std::array<std::array<int, 7>, 7> kCoppia = [] {
  std::array<std::array<int, 7>, 7> p{};
  for (size_t k = 1; k <= 15; ++k)
    p[static_cast<size_t>(kCoppiePosizioni[k].i)][static_cast<size_t>(kCoppiePosizioni[k].j)] =
        static_cast<int>(k);
  return p;
}();

// C(n, k) for the n and k of six-number combinations; 0 outside.
class Binomiali {
 public:
  Binomiali() {
    for (int n = 0; n < 92; ++n) {
      c_[n][0] = 1;
      for (int k = 1; k <= 6 && n > 0; ++k) c_[n][k] = c_[n - 1][k - 1] + c_[n - 1][k];
    }
  }
  int64_t operator()(int n, int k) const {
    return n < 0 || n >= 92 || k < 0 || k > 6 ? 0
                                              : c_[static_cast<size_t>(n)][static_cast<size_t>(k)];
  }

 private:
  std::array<std::array<int64_t, 7>, 92> c_{};
};

// The six-number combinations of the numbers 0..N-1 by a state that each number moves on from
// state 0: how many end in each state s < S. passo(a, s) is the state after adding number a.
template <typename Passo>
std::vector<int64_t> Istogramma6(int N, int S, Passo passo) {
  std::vector<std::vector<int64_t>> conta(7, std::vector<int64_t>(static_cast<size_t>(S), 0));
  conta[0][0] = 1;
  for (int a = 0; a < N; ++a)
    for (int k = std::min(a, 5); k >= 0; --k) {
      auto& da = conta[static_cast<size_t>(k)];
      auto& a_ = conta[static_cast<size_t>(k + 1)];
      for (int s = 0; s < S; ++s)
        if (da[static_cast<size_t>(s)] != 0)
          a_[static_cast<size_t>(passo(a, s))] += da[static_cast<size_t>(s)];
    }
  return conta[6];
}

}  // namespace

ContatoreCondizioni::ContatoreCondizioni(const ImpostazioneCondizioni& imp,
                                         const StatoArchivio& archivio,
                                         const std::array<int32_t, 91>& PostoPronostico,
                                         int32_t NumeriGioco, int righePariDispari,
                                         int NumeroSequeleInGioco, bool motore)
    : imp_(&imp),
      archivio_(&archivio),
      posto_(PostoPronostico),
      numeriGioco_(NumeriGioco),
      righePariDispari_(std::clamp(righePariDispari, 0, 11)),
      sequele_(std::clamp(NumeroSequeleInGioco, 0, 11)),
      motore_(motore) {
  for (unsigned m = 0; m < 32; ++m)
    for (int w = 2; w <= 4; ++w)
      finestre_[m][static_cast<size_t>(w)] = static_cast<uint8_t>(FinestreDiVicini(m, w));
  for (size_t somma = 0; somma < resti_.size(); ++somma)
    for (int dv = 2; dv <= 9; ++dv)
      resti_[somma][static_cast<size_t>(dv)] =
          static_cast<uint8_t>(RestoDiviso(static_cast<int64_t>(somma), dv));
  for (unsigned m = 0; m < 1024; ++m) {
    const unsigned uno = m & 31u, due = m >> 5;
    if (uno & due) continue;  // a gap is never both
    const std::array<int32_t, 7> g = Distanze(ColonnaConDistanze(uno, due));
    const int forme[6] = {Consecutivi4(g), Consecutivi3(g),
                          GapUguali(g, 1), GapUgualiSenzaSovrapposti(g, 1),
                          GapUguali(g, 2), GapUgualiSenzaSovrapposti(g, 2)};
    for (size_t i = 0; i < 6; ++i) formeDistanze_[m][i] = static_cast<uint8_t>(forme[i]);
  }
  for (unsigned m = 0; m < 32; ++m) {
    const ColonnaInEsame c = ColonnaConDistanze(m, 0);
    const Consecutivi cons = ContaConsecutivi(c);
    corse_[m].totali = static_cast<uint8_t>(cons.Totali);
    corse_[m].massimo = static_cast<uint8_t>(cons.Massimo);
    const auto sequenze = SequenzeColonna(c);
    for (size_t k = 1; k <= 4; ++k) corse_[m].sequenze[k] = static_cast<uint8_t>(sequenze[k]);
  }
  for (int x = 0; x <= 90; ++x) {
    // Both count each number of the column on its own.
    const ColonnaInEsame sei{0, x, x, x, x, x, x};
    uguale_[static_cast<size_t>(x)] =
        static_cast<uint8_t>(UgualiVincenti(sei, imp.NumeriUguVerticale, NumeriGioco) / 6);
    vicino_[static_cast<size_t>(x)] =
        static_cast<uint8_t>(VicinoVincenti(sei, imp.NumeriUguVerticale, NumeriGioco) / 6);
  }
  for (int x = 0; x <= 90; ++x) {
    const AnalisiCifre a = AnalizzaCifre({0, x, x, x, x, x, x});
    QuotaCifre& q = quote_[static_cast<size_t>(x)];
    for (size_t k = 0; k < 10; ++k) {
      q.presenze |= static_cast<uint64_t>(a.PresenzeCifra[k] / 6) << (4 * k);
      if (a.PresenzeCifra[k] > 0) q.cifre = static_cast<uint16_t>(q.cifre | 1u << k);
    }
    q.decina = a.DecinaPosizione[1];
    q.unita = a.UnitaPosizione[1];
    QuotaSesto& r = sesto_[static_cast<size_t>(x)];
    r.sommeCifre = static_cast<uint16_t>(q.decina * 55 + q.unita);
    r.confronto =
        static_cast<uint8_t>(uguale_[static_cast<size_t>(x)] * 7 + vicino_[static_cast<size_t>(x)]);
    r.decina = q.decina;
    r.unita = q.unita;
    int scritte = 0;
    for (uint8_t k = 0; k < 10; ++k) {
      const auto volte = static_cast<uint8_t>((q.presenze >> (4 * k)) & 15u);
      if (volte == 0) continue;
      (scritte == 0 ? r.k1 : r.k2) = k;
      (scritte == 0 ? r.q1 : r.q2) = static_cast<uint8_t>(volte * 10);
      ++scritte;
    }
    if (scritte < 2) r.k2 = 10;
    r.unitaCifre = static_cast<uint8_t>(q.unita + (x >= 11 && q.decina == q.unita ? 10 : 0));
  }
  const auto [ritMin, ritMax] =
      std::minmax_element(archivio.RitardoCorrente.begin(), archivio.RitardoCorrente.end());
  const auto [ambMin, ambMax] =
      std::minmax_element(archivio.RitardoAmbata.begin(), archivio.RitardoAmbata.end());
  ritardoMin_ = *ritMin;
  ritardoMax_ = *ritMax;
  ambataMin_ = *ambMin;
  ambataMax_ = *ambMax;
  ritardiStretti_ =
      int64_t{ritardoMax_} - ritardoMin_ < 282 && int64_t{ambataMax_} - ambataMin_ < 301;
  if (ritardiStretti_)
    for (size_t x = 0; x <= 90; ++x) {
      sesto_[x].ritardoSopra = static_cast<uint16_t>(archivio.RitardoCorrente[x] - ritardoMin_);
      sesto_[x].ambataSopra = static_cast<uint16_t>(archivio.RitardoAmbata[x] - ambataMin_);
    }
  for (int x = 1; x <= 90; ++x) {
    const int32_t p = posto_[static_cast<size_t>(x)];
    if (p <= 0) continue;
    if (p >= static_cast<int32_t>(alPosto_.size()) || alPosto_[static_cast<size_t>(p)] != 0)
      postiUnivoci_ = false;
    else
      alPosto_[static_cast<size_t>(p)] = static_cast<uint8_t>(x);
  }
  for (size_t x = 0; x <= 90; ++x) {
    const int32_t p = posto_[x];
    seguente_[x] = static_cast<int8_t>(postiUnivoci_ && p > 0 &&
                                               p + 1 < static_cast<int32_t>(alPosto_.size()) &&
                                               alPosto_[static_cast<size_t>(p + 1)] != 0
                                           ? alPosto_[static_cast<size_t>(p + 1)]
                                           : -1);
  }
  for (int b = 0; b < 64; ++b) {
    const ColonnaInEsame c = ColonnaConParita(b);
    for (const RigaParita& r : kRigheParita)
      slotParita_[b][r.riga] = static_cast<uint8_t>(ValoreForma(r.n, c, imp));
    for (int k = 1; k <= righePariDispari_; ++k)
      corrispondenze_[b][k] =
          static_cast<uint8_t>(CorrispondenzePariDispari(imp.SchemiPariDispari[k], c));
    for (int k = 1; k <= sequele_; ++k)
      sequele_v_[b][k] =
          static_cast<uint8_t>(OccorrenzeSequela(imp.SchemiSequele[k], static_cast<uint8_t>(b)));
  }
}

void ContatoreCondizioni::Conta(DistribuzioniSistema& d, const ColonnaInEsame& c) const {
  ContaPrefisso(d, c, 1);
  ContaSesto(d, c);
  ContaParita(d, BitsParita(c), 1);
}

void ContatoreCondizioni::ContaParita(DistribuzioniSistema& d, uint8_t bits, int64_t peso) const {
  auto& slot = d.DistribCondizioni;
  const auto& parita = slotParita_[bits & 63u];
  for (const RigaParita& r : kRigheParita) ContaPeso(slot[r.riga], parita[r.riga], peso);
  for (int k = 1; k <= righePariDispari_; ++k)
    ContaPeso(d.DistribPariDispari[k], corrispondenze_[bits & 63u][k], peso);
  for (int k = 1; k <= sequele_; ++k)
    ContaPeso(d.DistribSequele[k], sequele_v_[bits & 63u][k], peso);
}

void ContatoreCondizioni::ContaPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c,
                                        int64_t peso, int da, int a) const {
  auto& dist = d.DistribDistanze;
  da = std::max(da, 1);
  a = std::min(a, 5);
  for (int k = da; k <= a; ++k) {
    if (motore_) {
      const auto x = static_cast<uint32_t>(c[static_cast<size_t>(k)]);
      const auto pk = static_cast<size_t>(k);
      uint8_t decina = 0, unita = 0;
      if (x <= 90) {
        decina = quote_[x].decina;
        unita = quote_[x].unita;
      } else {
        const AnalisiCifre cifre = AnalizzaCifre(c);
        decina = cifre.DecinaPosizione[pk];
        unita = cifre.UnitaPosizione[pk];
      }
      ContaPeso(d.DistribCifrePosizione[static_cast<size_t>(2 * k - 2)], decina, peso);
      ContaPeso(d.DistribCifrePosizione[static_cast<size_t>(2 * k - 1)], unita, peso);
    }
    ContaPeso(dist[0], c[static_cast<size_t>(k)], peso);
    ContaPeso(dist[kDistCaselle[static_cast<size_t>(k)]], c[static_cast<size_t>(k)], peso);
  }
  for (int j = da; j <= a; ++j)
    for (int i = 1; i < j; ++i) {
      const int p = kCoppia[static_cast<size_t>(i)][static_cast<size_t>(j)];
      const CoppiaPosizioni q = kCoppiePosizioni[static_cast<size_t>(p)];
      ContaPeso(dist[kDistTraNumeri[static_cast<size_t>(p)]],
                c[static_cast<size_t>(q.j)] - c[static_cast<size_t>(q.i)], peso);
      ContaPeso(d.DistribRitardiAmbi[static_cast<size_t>(p)],
                RitardoCoppia(c[static_cast<size_t>(q.i)], c[static_cast<size_t>(q.j)],
                              archivio_->RitardoAmbo),
                peso);
    }
}

namespace {

// The held pairs of position i with the positions after it, into the tables.
void VersaCoppie(DistribuzioniSistema& d, ContatoreCondizioni::Prefissi& p, size_t i,
                 const std::array<int32_t, 4849>& RitardoAmbo) {
  const int32_t a = p.numeri[i];
  for (size_t k = i + 1; k <= 4; ++k) {
    const auto q = static_cast<size_t>(kCoppia[i][k]);
    auto& usati = p.usati[k - 1][i];
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = usati[w]; b != 0; b &= b - 1) {
        const size_t x = 64 * w + static_cast<size_t>(std::countr_zero(b));
        int64_t& peso = p.pesi[k - 1][x][i];
        const auto bx = static_cast<int32_t>(x);
        ContaPeso(d.DistribDistanze[kDistTraNumeri[q]], bx - a, peso);
        ContaPeso(d.DistribRitardiAmbi[q], RitardoCoppia(a, bx, RitardoAmbo), peso);
        peso = 0;
      }
    usati = {};
  }
}

// ContaPrefisso's hold of positions da..a (1 <= da, a <= 4, each number of c there 0..90).
[[gnu::always_inline]] inline void TieniPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c,
                                                 int64_t peso, int da, int a,
                                                 ContatoreCondizioni::Prefissi& p,
                                                 const std::array<int32_t, 4849>& RitardoAmbo) {
  for (size_t i = 1; i < static_cast<size_t>(a); ++i)
    if (c[i] != p.numeri[i]) {
      VersaCoppie(d, p, i, RitardoAmbo);
      p.numeri[i] = c[i];
    }
  for (auto k = static_cast<size_t>(da); k <= static_cast<size_t>(a); ++k) {
    const auto x = static_cast<size_t>(c[k]);
    auto& riga = p.pesi[k - 1][x];
    for (size_t i = 0; i < k; ++i) {
      riga[i] += peso;
      p.usati[k - 1][i][x / 64] |= uint64_t{1} << (x % 64);
    }
  }
}

}  // namespace

void ContatoreCondizioni::ContaPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c,
                                        int64_t peso, int da, int a, Prefissi& p) const {
  da = std::max(da, 1);
  if (a > 4) {
    ContaPrefisso(d, c, peso, std::max(da, 5), a);
    a = 4;
  }
  if (a < da) return;
  for (int k = da; k <= a; ++k)
    if (static_cast<uint32_t>(c[static_cast<size_t>(k)]) > 90) {
      ContaPrefisso(d, c, peso, da, a);
      return;
    }
  // The engine's two calls, with their bounds known to the compiler.
  if (da == 4 && a == 4)
    TieniPrefisso(d, c, peso, 4, 4, p, archivio_->RitardoAmbo);
  else if (da == 1 && a == 3)
    TieniPrefisso(d, c, peso, 1, 3, p, archivio_->RitardoAmbo);
  else
    TieniPrefisso(d, c, peso, da, a, p, archivio_->RitardoAmbo);
}

void ContatoreCondizioni::VersaPrefissi(DistribuzioniSistema& d, Prefissi& p) const {
  for (size_t i = 1; i <= 3; ++i) VersaCoppie(d, p, i, archivio_->RitardoAmbo);
  for (size_t k = 1; k <= 4; ++k) {
    auto& usati = p.usati[k - 1][0];
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = usati[w]; b != 0; b &= b - 1) {
        const size_t x = 64 * w + static_cast<size_t>(std::countr_zero(b));
        int64_t& peso = p.pesi[k - 1][x][0];
        ContaPeso(d.DistribDistanze[0], static_cast<int64_t>(x), peso);
        ContaPeso(d.DistribDistanze[kDistCaselle[k]], static_cast<int64_t>(x), peso);
        if (motore_) {
          ContaPeso(d.DistribCifrePosizione[2 * k - 2], quote_[x].decina, peso);
          ContaPeso(d.DistribCifrePosizione[2 * k - 1], quote_[x].unita, peso);
        }
        peso = 0;
      }
    usati = {};
  }
}

void ContatoreCondizioni::ContaSesto(DistribuzioniSistema& d, const ColonnaInEsame& c) const {
  auto& slot = d.DistribCondizioni;

  // An ascending column of 1..90 reads what its gaps of 1 and 2 and its numbers fix from tables.
  const std::array<int32_t, 7> g = Distanze(c);
  bool ordinata = c[1] >= 1 && c[6] <= 90;
  unsigned uno = 0, due = 0;
  for (int k = 2; k <= 6; ++k) {
    ordinata = ordinata && g[k] >= 1;
    uno |= (g[k] == 1 ? 1u : 0u) << (k - 2);
    due |= (g[k] == 2 ? 1u : 0u) << (k - 2);
  }
  if (ordinata) {
    const Corse& corse = corse_[uno];
    Conta1(slot[kSlot<kCondizioneConsecutiviTotali>], corse.totali);
    Conta1(slot[kSlot<kCondizioneConsecutiviMax>], corse.massimo);
    for (size_t k = 1; k <= 4; ++k)
      Conta1(slot[kSlotSequenze[static_cast<size_t>(k)]], corse.sequenze[k]);
  } else {
    const Consecutivi cons = ContaConsecutivi(c);
    Conta1(slot[kSlot<kCondizioneConsecutiviTotali>], cons.Totali);
    Conta1(slot[kSlot<kCondizioneConsecutiviMax>], cons.Massimo);
    const auto sequenze = SequenzeColonna(c);
    for (int k = 1; k <= 4; ++k) Conta1(slot[kSlotSequenze[static_cast<size_t>(k)]], sequenze[k]);
  }

  const SimmetrieSomme simm = CalcolaSimmetrie(c);
  Conta1(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMin>], simm.DifferenzaMinSomme);
  Conta1(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMax>], simm.DifferenzaMaxSomme);

  const AnalisiCifre cifre = AnalizzaCifre(c);
  Conta1(slot[kSlot<kCondizioneDecineDiverse>], cifre.DecineDiverse);
  Conta1(slot[kSlot<kCondizioneUnitaDiverse>], cifre.UnitaDiverse);
  Conta1(d.DistribDecinePiuUnita, DecinePiuUnita(cifre));
  Conta1(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecine>], cifre.SommaDecine);
  Conta1(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaUnita>], cifre.SommaUnita);
  Conta1(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecineUnita>],
         cifre.SommaDecine + cifre.SommaUnita);
  Conta1(d.DistribCifre[kCifre<kCondizioneNumeroCifre>], cifre.NumeroCifre());
  for (int k = 0; k <= 9; ++k)
    Conta1(d.DistribCifre[kCifrePresenza[static_cast<size_t>(k)]], cifre.PresenzeCifra[k]);
  if (motore_) {
    Conta1(d.DistribCifrePosizione[10], cifre.DecinaPosizione[6]);
    Conta1(d.DistribCifrePosizione[11], cifre.UnitaPosizione[6]);
  }

  if (motore_ && ordinata) {
    int uguali = 0, vicini = 0;
    for (size_t k = 1; k <= 6; ++k) {
      uguali += uguale_[static_cast<size_t>(c[k])];
      vicini += vicino_[static_cast<size_t>(c[k])];
    }
    Conta1(slot[kSlot<kCondizioneUgualiVincenti>], uguali);
    Conta1(slot[kSlot<kCondizioneVicinoVincenti>], vicini);
  } else if (motore_) {
    Conta1(slot[kSlot<kCondizioneUgualiVincenti>],
           UgualiVincenti(c, imp_->NumeriUguVerticale, numeriGioco_));
    Conta1(slot[kSlot<kCondizioneVicinoVincenti>],
           VicinoVincenti(c, imp_->NumeriUguVerticale, numeriGioco_));
  }

  auto& dist = d.DistribDistanze;
  Conta1(dist[0], c[6]);
  Conta1(dist[kDist<kCondizioneDistanzaEstrema>], DistanzaEstrema(c));
  Conta1(dist[kDist<kCondizioneDistanzaMinima>], DistanzaMinima(c));
  Conta1(dist[kDist<kCondizioneDistanzaMassima>], DistanzaMassima(c));
  Conta1(dist[kDist<kCondizioneDistanzaMedia>], DistanzaMedia(c));
  Conta1(dist[kDistCaselle[6]], c[6]);
  Conta1(dist[kDist<kCondizioneBaricentroTotale>], BaricentroTotale(c));
  Conta1(dist[kDist<kCondizioneBaricentroPari>], BaricentroPari(c));
  Conta1(dist[kDist<kCondizioneBaricentroDispari>], BaricentroDispari(c));
  for (int p : kConSesto)
    Conta1(dist[kDistTraNumeri[static_cast<size_t>(p)]], DistanzaTraPosizioni(c, p));

  const int32_t somma = SommaColonna(c);
  if (somma >= 0 && somma < static_cast<int32_t>(resti_.size()))
    for (size_t dv = 2; dv <= 9; ++dv)
      ++d.DistribResti[dv - 2][resti_[static_cast<size_t>(somma)][dv]];
  else
    for (int dv = 2; dv <= 9; ++dv) Conta1(d.DistribResti[dv - 2], RestoDiviso(int64_t{somma}, dv));

  Conta1(d.DistribSomme[kSomma<kCondizioneSommaTotale>], somma);
  Conta1(d.DistribSomme[kSomma<kCondizioneSommaPari>], SommaPari(c));
  Conta1(d.DistribSomme[kSomma<kCondizioneSommaDispari>], SommaDispari(c));
  Conta1(d.DistribSomme[kSomma<kCondizioneSommaRitardi>],
         SommaRitardi(c, archivio_->RitardoCorrente));

  // The shape conditions that the gaps fix, from one reading of the gaps.
  const AnalisiDistanze distanze = AnalizzaDistanze(g);
  std::array<int, 6> forme;
  if (ordinata) {
    const auto& f = formeDistanze_[uno | due << 5];
    std::copy(f.begin(), f.end(), forme.begin());
  } else {
    forme = {Consecutivi4(g), Consecutivi3(g),
             GapUguali(g, 1), GapUgualiSenzaSovrapposti(g, 1),
             GapUguali(g, 2), GapUgualiSenzaSovrapposti(g, 2)};
  }
  for (size_t i = 0; i < kSlotForme.size(); ++i) Conta1(slot[kSlotForme[i]], forme[i]);
  Conta1(slot[kSlot<kCondizioneGemelli>], distanze.Gemelli);
  const auto& finestre = finestre_[ViciniPronostico(c, posto_)];
  for (int w = 4; w >= 2; --w)
    Conta1(slot[kSlotConsecPronostico[static_cast<size_t>(w)]], finestre[static_cast<size_t>(w)]);

  const int64_t ambata = SommaRitardoAmbata(c, archivio_->RitardoAmbata);
  if (ambata < 301) Conta1(d.DistribRitardoAmbata, ambata);
  for (int p : kConSesto) {
    const CoppiaPosizioni q = kCoppiePosizioni[static_cast<size_t>(p)];
    Conta1(d.DistribRitardiAmbi[static_cast<size_t>(p)],
           RitardoCoppia(c[q.i], c[q.j], archivio_->RitardoAmbo));
  }
}

int64_t ContatoreCondizioni::ContaSesti(DistribuzioniSistema& d, const ColonnaInEsame& prefisso,
                                        const std::array<uint64_t, 2>& sesti, Sospesi& s,
                                        int64_t peso) const {
  // Cells of 32 bits: a weight too large for them goes to the tables now, and the counts held
  // go there before they could grow past them.
  if (PesoGrande(peso)) [[unlikely]] {
    ContaPrefisso(d, prefisso, peso, 5, 5);
    peso = 0;
  }
  if ((s.margine -= peso + 91) < 0) [[unlikely]] {
    Versa(d, s);
    s.margine -= peso + 91;
  }
  ColonnaInEsame c = prefisso;
  // Positions 1..4 of the last prefix taken below were checked then.
  Sospesi::Quattro& q4 = s.quattro;
  const bool stessi =
      q4.numeri[0] == 1 && std::equal(c.begin() + 1, c.begin() + 5, q4.numeri.begin() + 1);
  bool ordinata = c[5] <= 89 && c[5] > c[4];
  if (!stessi) {
    ordinata = ordinata && c[1] >= 1;
    for (int k = 2; k <= 4; ++k) ordinata = ordinata && c[k] > c[k - 1];
  }
  if (!ordinata) {
    if (peso != 0) ContaQuinto(d, c, peso, s);
    int64_t pari = 0;
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = sesti[w]; b; b &= b - 1) {
        c[6] = static_cast<int32_t>(64 * w) + std::countr_zero(b);
        pari += PariDi(c[6]);
        ContaSesto(d, c);
      }
    return pari;
  }
  auto& slot = d.DistribCondizioni;

  // What positions 1..4 fix, shared by the prefixes that follow with the same four numbers.
  if (!stessi) {
    VersaQuattro(s);
    for (const uint8_t g : q4.distanze) s.distanzeQuattro[g] = 0;
    q4 = Sospesi::Quattro{};
    q4.numeri = {1, c[1], c[2], c[3], c[4]};
    q4.minimo = 90;
    for (size_t k = 2; k <= 4; ++k) {
      const int32_t g = c[k] - c[k - 1];
      q4.uno |= (g == 1 ? 1u : 0u) << (k - 2);
      q4.due |= (g == 2 ? 1u : 0u) << (k - 2);
      q4.minimo = std::min(q4.minimo, g);
      q4.massimo = std::max(q4.massimo, g);
      uint64_t& parola = q4.valoriDistanze[static_cast<size_t>(g) / 64];
      const uint64_t bit = uint64_t{1} << (g % 64);
      q4.diversi += (parola & bit) == 0;
      parola |= bit;
      q4.distanze[k - 2] = static_cast<uint8_t>(g);
      s.distanzeQuattro[static_cast<size_t>(g)] = 1;
    }
    for (size_t k = 1; k <= 4; ++k) {
      const auto x = static_cast<size_t>(c[k]);
      const QuotaCifre& q = quote_[x];
      q4.presenze += q.presenze;
      q4.sommaDecine += q.decina;
      q4.sommaUnita += q.unita;
      q4.decine |= 1u << q.decina;
      q4.unita |= 1u << q.unita;
      q4.cifre |= q.cifre;
      q4.uguali += uguale_[x];
      q4.vicini += vicino_[x];
      q4.somma += c[k];
      const int pari = PariDi(c[k]);
      q4.pari += pari;
      (pari ? q4.sommaPari : q4.sommaDispari) += c[k];
      q4.ritardi += archivio_->RitardoCorrente[x];
      q4.ambata += archivio_->RitardoAmbata[x];
      if (k < 4) {
        const int32_t p = posto_[x];
        q4.viciniPronostico |= (p > 0 && posto_[static_cast<size_t>(c[k + 1])] - p == 1 ? 1u : 0u)
                               << (k - 1);
      }
      const size_t riga = (k - 1) * 91 + x, rigaQuinto = (k + 4) * 91 + x;
      q4.righe[k - 1] = riga * 91;
      q4.righeQuinto[k - 1] = rigaQuinto * 91;
      s.righeCoppie[riga] = 1;
      s.righeCoppie[rigaQuinto] = 1;
    }
    q4.decineDiverse = ContaBit(q4.decine);
    q4.unitaDiverse = ContaBit(q4.unita);
    q4.cifreScritte = ContaBit(q4.cifre);
    q4.baseCifre =
        static_cast<size_t>((q4.decineDiverse * 7 + q4.unitaDiverse) * 11 + q4.cifreScritte);
    q4.baseSommeCifre = static_cast<size_t>(q4.sommaDecine * 55 + q4.sommaUnita);
    q4.baseConfronto = static_cast<size_t>(q4.uguali * 7 + q4.vicini);
    uint64_t volte = q4.presenze;
    for (size_t k = 0; k < 10; ++k, volte >>= 4)
      q4.basePresenze[k] = static_cast<size_t>(volte & 15u) * 30 + k;
    q4.basePresenze[10] = s.presenze.size() - 1;
    for (unsigned k = 0; k < 10; ++k) {
      q4.cifreDecina[k] = CifreDecina(k, ~q4.decine, ~q4.cifre);
      q4.cifreUnita[k] = CifreUnita(k, ~q4.unita, ~q4.cifre);
      q4.cifreUnita[k + 10] = CifreDoppia(k, ~q4.unita);
    }
  }
  // And what the fifth number adds: its gap, its digits, its share of the sums.
  const int32_t c1 = c[1], c5 = c[5];
  const auto u5 = static_cast<size_t>(c5);
  if (peso != 0) {  // as ContaQuinto
    const auto w = static_cast<Sospesi::Cella>(peso);
    s.quinti[u5] += w;
    for (size_t i = 0; i < 4; ++i) s.coppie[q4.righeQuinto[i] + u5] += w;
  }
  const int32_t g5 = c5 - c[4];
  const unsigned uno4 = q4.uno | (g5 == 1 ? 1u : 0u) << 3, due4 = q4.due | (g5 == 2 ? 1u : 0u) << 3;
  const int32_t min4 = std::min(q4.minimo, g5), max4 = std::max(q4.massimo, g5);
  uint64_t valoriDistanze[2] = {q4.valoriDistanze[0], q4.valoriDistanze[1]};
  const int32_t diversi4 = q4.diversi + (s.distanzeQuattro[static_cast<size_t>(g5)] ^ 1);
  valoriDistanze[g5 / 64] |= uint64_t{1} << (g5 % 64);
  const QuotaCifre& q5 = quote_[u5];
  const QuotaSesto& s5 = sesto_[u5];
  const unsigned decine = q4.decine | 1u << q5.decina, unita = q4.unita | 1u << q5.unita;
  const unsigned cifre = q4.cifre | q5.cifre;
  const int32_t somma5 = q4.somma + c5;
  const int pari5 = q4.pari + PariDi(c5);
  // By a mask: the fifth number's parity is a coin toss for a branch.
  const int32_t maschera5 = -PariDi(c5);
  const int32_t sommaPari5 = q4.sommaPari + (c5 & maschera5);
  const int32_t sommaDispari5 = q4.sommaDispari + (c5 & ~maschera5);
  const int64_t ritardi = q4.ritardi + archivio_->RitardoCorrente[u5];
  const int64_t ambata = q4.ambata + archivio_->RitardoAmbata[u5];
  // The fifth number's key of cifre is that of a sixth number to positions 1..4.
  const size_t baseCifre = q4.baseCifre + q4.cifreDecina[q5.decina] + q4.cifreUnita[s5.unitaCifre];
  const size_t baseSommeCifre = q4.baseSommeCifre + s5.sommeCifre;
  const size_t baseConfronto = q4.baseConfronto + s5.confronto;
  // The digit counts with the fifth number's, for the columns below; put back at the end.
  auto& basePresenze = q4.basePresenze;
  basePresenze[s5.k1] += 3u * s5.q1;
  basePresenze[s5.k2] += 3u * s5.q2;
  // The sixth number's share of the key of cifre: the entries of positions 1..4, but for the
  // digits the fifth number writes.
  std::array<uint8_t, 16> cifreDecina = q4.cifreDecina;
  std::array<uint8_t, 32> cifreUnita = q4.cifreUnita;
  {
    // The fifth number's decade, units digit and digits are no longer new.
    const unsigned d5 = q5.decina, un5 = q5.unita;
    cifreDecina[d5] = 0;
    cifreUnita[un5] = 0;
    cifreUnita[un5 + 10] = 0;
    cifreDecina[un5] = static_cast<uint8_t>(((~decine >> un5) & 1u) * 77);
    cifreUnita[d5] = CifreUnita(d5, ~unita, ~cifre);
  }
  // The pair sums of positions 2 + 5 and 3 + 4 are fixed: the columns wait in simmetrie.
  const int32_t sommaB = c[2] + c5, sommaC = c[3] + c[4];
  const int32_t rigaSimmetrie = sommaB - sommaC + 90;
  s.righeSimmetrie[static_cast<size_t>(rigaSimmetrie)] = 1;
  const int32_t baseSimmetrie = rigaSimmetrie * 181 + 90 + c1 - sommaC;
  // An even sixth number x adds itself to the even sum and one to the even numbers, an odd one
  // to the odd sum: the cell is that of x = 0 plus x / 2 (an odd x = 2m + 1 adds m and the
  // half of the odd sum's one).
  constexpr size_t kRiga = Sospesi::kRigaParita;
  Sospesi::Cella* const dispariDi = s.dispari.data() + static_cast<size_t>(6 - pari5) * kRiga +
                                    static_cast<size_t>((sommaDispari5 + 1) >> 1);
  Sospesi::Cella* const pariDi =
      s.pari.data() + static_cast<size_t>(pari5 + 1) * kRiga + static_cast<size_t>(sommaPari5 >> 1);
  // The pairs with position 6: their distances and delays wait in s by the pair's two numbers.
  const size_t riga5 = 4 * 91 + u5;
  s.righeCoppie[riga5] = 1;
  Sospesi::Cella* const conQuinto = s.coppie.data() + riga5 * 91;
  Sospesi::Cella* const perSesto = s.perSesto.data();
  // The forecast windows: only the number at the place after the fifth number's makes the fifth
  // pair neighbours.
  const int32_t posto4 = posto_[static_cast<size_t>(c[4])], posto5 = posto_[u5];
  const unsigned vicini4 = q4.viciniPronostico | (posto4 > 0 && posto5 - posto4 == 1 ? 1u : 0u)
                                                     << 3;
  const int32_t vicino5 = seguente_[u5];  // NOLINT(bugprone-signed-char-misuse): a number or -1

  // Sixth numbers above the fifth and up to 90 are counted below; any other one by one.
  const auto primo = static_cast<unsigned>(c5) + 1;  // at most 90
  const std::array<uint64_t, 2> sopra{
      primo < 64 ? ~uint64_t{0} << primo : 0,
      (primo < 64 ? ~uint64_t{0} : ~uint64_t{0} << (primo - 64)) & ((uint64_t{1} << 27) - 1)};
  const std::array<uint64_t, 2> rapidi{sesti[0] & sopra[0], sesti[1] & sopra[1]};
  int64_t pariTutti = 0;  // even sixth numbers, for the caller
  const std::array<uint64_t, 2> lenti{sesti[0] & ~sopra[0], sesti[1] & ~sopra[1]};
  if ((lenti[0] | lenti[1]) != 0) [[unlikely]]
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = lenti[w]; b; b &= b - 1) {
        c[6] = static_cast<int32_t>(64 * w) + std::countr_zero(b);
        pariTutti += PariDi(c[6]);
        ContaSesto(d, c);
      }
  // The sixth gaps that repeat one before them: those gap values moved onto the sixth numbers.
  const unsigned k5 = static_cast<unsigned>(c5);  // 1..89
  const uint64_t ripetuti0 = k5 < 64 ? valoriDistanze[0] << k5 : 0;
  const uint64_t ripetuti1 = k5 < 64 ? (valoriDistanze[1] << k5) | (valoriDistanze[0] >> (64 - k5))
                                     : valoriDistanze[0] << (k5 - 64);
  const std::array<uint64_t, 2> ripetuti{ripetuti0, ripetuti1};

  Sospesi::Cella* const somme = s.somme.data() + somma5;
  Sospesi::Cella* const sommeCifre = s.sommeCifre.data() + baseSommeCifre;
  Sospesi::Cella* const confronto = s.confronto.data() + baseConfronto;
  Sospesi::Cella* const chiaviCifre = s.cifre.data() + baseCifre;
  Sospesi::Cella* const simmetrie = s.simmetrie.data() + baseSimmetrie;
  // The least and largest gaps wait by those of positions 1..5 (min4 >= 1 and max4 >= 1, so the
  // offsets stay inside).
  s.righeMinimi[static_cast<size_t>(min4)] = 1;
  s.righeMassimi[static_cast<size_t>(max4)] = 1;
  Sospesi::Cella* const minimi = s.minimi.data() + (static_cast<size_t>(min4) * 91 - u5);
  Sospesi::Cella* const massimi = s.massimi.data() + (static_cast<size_t>(max4) * 91 - u5);
  const auto& ritardoCorrente = archivio_->RitardoCorrente;
  const auto& ritardoAmbata = archivio_->RitardoAmbata;
  auto& sommaRitardi = d.DistribSomme[kSomma<kCondizioneSommaRitardi>];
  auto& ritardiAmbata = d.DistribRitardoAmbata;
  // Where every sixth number keeps both sums of delays inside their tables, no bounds are checked.
  const bool ritardiDentro = ritardiStretti_ &&
                             static_cast<uint64_t>(ritardi + ritardoMin_) <
                                 static_cast<uint64_t>(int64_t{ritardoMin_} + 282 - ritardoMax_) &&
                             static_cast<uint64_t>(ambata + ambataMin_) <
                                 static_cast<uint64_t>(int64_t{ambataMin_} + 301 - ambataMax_);
  // Where they do, the cells of the least delays: each sixth number adds its delays above those.
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(sommaRitardi)>> ==
                    std::tuple_size_v<decltype(s.ritardi)> &&
                std::tuple_size_v<std::remove_reference_t<decltype(ritardiAmbata)>> ==
                    std::tuple_size_v<decltype(s.ambata)>);
  Sospesi::Cella* const ritardiDa = s.ritardi.data() + (ritardiDentro ? ritardi + ritardoMin_ : 0);
  Sospesi::Cella* const ambataDa = s.ambata.data() + (ritardiDentro ? ambata + ambataMin_ : 0);
  // The columns of the sixth numbers of b (from da, a multiple of 64), both parities in one loop
  // as each loop's exit costs a mispredict: an odd x takes its cell from dispariDi.
  Sospesi::Cella* const perParita[2] = {pariDi, dispariDi};
  // Columns counted here, the even ones and those whose sixth gap repeats one (counted in the
  // loop, as a loop of their own mispredicts its exit).
  int64_t rapide = 0, pariRapide = 0, ripetute = 0;
  auto conta = [&](auto dentro, uint64_t b, size_t da, uint64_t ripetuto) {
    int64_t quante = 0, dispariQui = 0, ripetuteQui = 0;  // in registers, not through the captures
    for (; b; b &= b - 1, ++quante) {
      const auto bit = static_cast<unsigned>(std::countr_zero(b));
      const size_t ux = da + bit;
      const QuotaSesto& q = sesto_[ux];
      dispariQui += static_cast<int64_t>(ux & 1);
      ripetuteQui += static_cast<int64_t>((ripetuto >> bit) & 1);
      Sospesi::Cella* const pari = perParita[ux & 1];
      ++somme[ux];
      ++sommeCifre[q.sommeCifre];
      ++confronto[q.confronto];
      ++chiaviCifre[cifreDecina[q.decina] + cifreUnita[q.unitaCifre]];
      // Each digit x writes moves its count from the prefix's alone (taken from there by Versa).
      ++s.presenze[basePresenze[q.k1] + q.q1];
      ++s.presenze[basePresenze[q.k2] + q.q2];
      ++simmetrie[ux];
      ++minimi[ux];
      ++massimi[ux];
      ++pari[ux >> 1];
      ++conQuinto[ux];
      ++perSesto[ux];
      if constexpr (decltype(dentro)::value) {
        ++ritardiDa[q.ritardoSopra];
        ++ambataDa[q.ambataSopra];
      } else {
        Conta1(sommaRitardi, ritardi + ritardoCorrente[ux]);
        Conta1(ritardiAmbata, ambata + ritardoAmbata[ux]);
      }
    }
    rapide += quante;
    pariRapide += quante - dispariQui;
    ripetute += ripetuteQui;
  };
  for (size_t w = 0; w < 2; ++w) {
    if (rapidi[w] == 0) continue;
    if (ritardiDentro)
      conta(std::true_type{}, rapidi[w], 64 * w, ripetuti[w]);
    else
      conta(std::false_type{}, rapidi[w], 64 * w, ripetuti[w]);
  }
  pariTutti += pariRapide;
  if (!postiUnivoci_)
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = rapidi[w]; b; b &= b - 1) {
        c[6] = static_cast<int32_t>(64 * w) + std::countr_zero(b);
        ++s.vicini[ViciniPronostico(c, posto_)];
      }
  // The digits of the fifth number go back, and the columns' counts of the digits that positions
  // 1..4 alone write wait for VersaQuattro.
  basePresenze[s5.k1] -= 3u * s5.q1;
  basePresenze[s5.k2] -= 3u * s5.q2;
  if (rapide == 0) return pariTutti;
  q4.colonne += rapide;
  q4.sesti[0] |= rapidi[0];
  q4.sesti[1] |= rapidi[1];
  // At most 90 columns: no cell of 32 bits to fear.
  const auto r = static_cast<Sospesi::Cella>(rapide);
  s.presenze[basePresenze[s5.k1] + 3u * s5.q1] += r;
  s.presenze[basePresenze[s5.k1]] -= r;
  s.presenze[basePresenze[s5.k2] + 3u * s5.q2] += r;
  s.presenze[basePresenze[s5.k2]] -= r;
  // What only the class of the sixth gap, its parity or whether it repeats a gap fixes.
  auto tra = [&](int32_t x) -> int64_t {
    const auto ux = static_cast<uint32_t>(x);
    return ux < 128 ? static_cast<int64_t>((rapidi[ux / 64] >> (ux % 64)) & 1) : 0;
  };
  // The sixth numbers from the fifth on (bit 0: the fifth).
  const uint64_t dopo5 =
      k5 < 64 ? (rapidi[0] >> k5) | ((rapidi[1] << 1) << (63 - k5)) : rapidi[1] >> (k5 - 64);
  const auto uno = static_cast<int64_t>((dopo5 >> 1) & 1),
             due = static_cast<int64_t>((dopo5 >> 2) & 1);
  const unsigned forme4 = uno4 | due4 << 5;
  s.forme[forme4] += static_cast<Sospesi::Cella>(rapide - uno - due);
  s.forme[forme4 | 1u << 4] += static_cast<Sospesi::Cella>(uno);
  s.forme[forme4 | 1u << 9] += static_cast<Sospesi::Cella>(due);
  s.pari[static_cast<size_t>(pari5) * kRiga + static_cast<size_t>(sommaPari5 >> 1)] +=
      static_cast<Sospesi::Cella>(rapide - pariRapide);
  s.dispari[static_cast<size_t>(5 - pari5) * kRiga + static_cast<size_t>(sommaDispari5 >> 1)] +=
      static_cast<Sospesi::Cella>(pariRapide);
  // At most four different gaps before the sixth.
  slot[kSlot<kCondizioneGemelli>][static_cast<size_t>(diversi4)] += ripetute;
  slot[kSlot<kCondizioneGemelli>][static_cast<size_t>(diversi4) + 1] += rapide - ripetute;
  if (postiUnivoci_) {
    const int64_t vicino = tra(vicino5);
    s.vicini[vicini4 | 1u << 4] += static_cast<Sospesi::Cella>(vicino);
    s.vicini[vicini4] += static_cast<Sospesi::Cella>(rapide - vicino);
  }
  return pariTutti;
}

void ContatoreCondizioni::ContaQuinto(DistribuzioniSistema& d, const ColonnaInEsame& c,
                                      int64_t peso, Sospesi& s) const {
  bool fuori = PesoGrande(peso);
  for (size_t k = 1; k <= 5; ++k) fuori = fuori || c[k] < 0 || c[k] > 90;
  if (fuori) {
    ContaPrefisso(d, c, peso, 5, 5);
    return;
  }
  if ((s.margine -= peso) < 0) {
    Versa(d, s);
    s.margine -= peso;
  }
  const auto x = static_cast<size_t>(c[5]);
  const auto w = static_cast<Sospesi::Cella>(peso);
  s.quinti[x] += w;
  for (size_t i = 0; i < 4; ++i) {
    const size_t riga = (5 + i) * 91 + static_cast<size_t>(c[i + 1]);
    s.coppie[riga * 91 + x] += w;
    s.righeCoppie[riga] = 1;
  }
}

void ContatoreCondizioni::VersaQuattro(Sospesi& s) const {
  Sospesi::Quattro& q4 = s.quattro;
  if (q4.colonne != 0) {
    // No more columns than margine allows.
    const auto colonne = static_cast<Sospesi::Cella>(q4.colonne);
    for (size_t k = 0; k < 10; ++k) s.presenze[q4.basePresenze[k]] += colonne;
    // Only the marked sixth numbers: a scan up to 90 cost more than the counts it found.
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = q4.sesti[w]; b; b &= b - 1) {
        const size_t x = 64 * w + static_cast<size_t>(std::countr_zero(b));
        const Sospesi::Cella n = s.perSesto[x];
        s.perSesto[x] = 0;
        for (size_t i = 0; i < 4; ++i) s.coppie[q4.righe[i] + x] += n;
      }
  }
  q4.colonne = 0;
  q4.sesti[0] = q4.sesti[1] = 0;
}

void ContatoreCondizioni::Versa(DistribuzioniSistema& d, Sospesi& s) const {
  // The rows of coppie are read and unmarked below: the next prefix marks its own again.
  VersaQuattro(s);
  s.quattro.numeri[0] = 0;
  s.margine = Sospesi::kMargine;
  auto& slot = d.DistribCondizioni;
  auto& dist = d.DistribDistanze;
  // Each held count w at value v of a row of s.
  auto versa = [](auto& riga, auto&& f) {
    for (size_t v = 0; v < riga.size(); ++v)
      if (riga[v] != 0) {
        f(v, riga[v]);
        riga[v] = 0;
      }
  };
  for (size_t riga = 0; riga < s.righeCoppie.size(); ++riga) {
    if (s.righeCoppie[riga] == 0) continue;
    s.righeCoppie[riga] = 0;
    const size_t i = riga / 91;
    const auto a = static_cast<int32_t>(riga % 91);
    const auto p = static_cast<size_t>(i < 5 ? kConSesto[i] : kCoppia[i - 4][5]);
    Sospesi::Cella* conta = s.coppie.data() + riga * 91;
    // The pairs with position 6 come only from ascending columns.
    for (int32_t x = i < 5 ? a + 1 : 0; x < 91; ++x)
      if (const int64_t w = conta[x]; w != 0) {
        conta[x] = 0;
        ContaPeso(dist[kDistTraNumeri[static_cast<size_t>(p)]], x - a, w);
        ContaPeso(d.DistribRitardiAmbi[p], RitardoCoppia(a, x, archivio_->RitardoAmbo), w);
        // The pairs of positions 1 and 6 hold the sixth numbers and the extreme distances.
        if (i == 0) {
          dist[0][static_cast<size_t>(x)] += w;
          dist[kDistCaselle[6]][static_cast<size_t>(x)] += w;
          if (motore_) {
            ContaPeso(d.DistribCifrePosizione[10], quote_[static_cast<size_t>(x)].decina, w);
            ContaPeso(d.DistribCifrePosizione[11], quote_[static_cast<size_t>(x)].unita, w);
          }
          // Only the ends count: a column from a to x.
          const ColonnaInEsame c{0, a, 0, 0, 0, 0, x};
          ContaPeso(dist[kDist<kCondizioneDistanzaEstrema>], DistanzaEstrema(c), w);
          ContaPeso(dist[kDist<kCondizioneDistanzaMedia>], DistanzaMedia(c), w);
        }
      }
  }
  versa(s.forme, [&](size_t m, int64_t w) {
    const Corse& corse = corse_[m & 31u];
    ContaPeso(slot[kSlot<kCondizioneConsecutiviTotali>], corse.totali, w);
    ContaPeso(slot[kSlot<kCondizioneConsecutiviMax>], corse.massimo, w);
    for (size_t k = 1; k <= 4; ++k)
      ContaPeso(slot[kSlotSequenze[static_cast<size_t>(k)]], corse.sequenze[k], w);
    const auto& f = formeDistanze_[m];
    for (size_t i = 0; i < kSlotForme.size(); ++i) ContaPeso(slot[kSlotForme[i]], f[i], w);
  });
  versa(s.somme, [&](size_t somma, int64_t w) {
    for (size_t dv = 2; dv <= 9; ++dv) d.DistribResti[dv - 2][resti_[somma][dv]] += w;
    ContaPeso(d.DistribSomme[kSomma<kCondizioneSommaTotale>], static_cast<int64_t>(somma), w);
    ContaPeso(dist[kDist<kCondizioneBaricentroTotale>],
              BaricentroTotale({0, static_cast<int32_t>(somma), 0, 0, 0, 0, 0}), w);
  });
  versa(s.cifre, [&](size_t k, int64_t w) {
    AnalisiCifre a;
    a.DecineDiverse = static_cast<int32_t>(k / 77);
    a.UnitaDiverse = static_cast<int32_t>(k / 11 % 7);
    ContaPeso(slot[kSlot<kCondizioneDecineDiverse>], a.DecineDiverse, w);
    ContaPeso(slot[kSlot<kCondizioneUnitaDiverse>], a.UnitaDiverse, w);
    ContaPeso(d.DistribDecinePiuUnita, DecinePiuUnita(a), w);
    ContaPeso(d.DistribCifre[kCifre<kCondizioneNumeroCifre>], static_cast<int64_t>(k % 11), w);
  });
  versa(s.sommeCifre, [&](size_t k, int64_t w) {
    const auto decine = static_cast<int64_t>(k / 55), unita = static_cast<int64_t>(k % 55);
    ContaPeso(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecine>], decine, w);
    ContaPeso(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaUnita>], unita, w);
    ContaPeso(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecineUnita>], decine + unita, w);
  });
  for (size_t riga = 0; riga < s.righeSimmetrie.size(); ++riga) {
    if (s.righeSimmetrie[riga] == 0) continue;
    s.righeSimmetrie[riga] = 0;
    const int32_t bc = static_cast<int32_t>(riga) - 90;
    Sospesi::Cella* conta = s.simmetrie.data() + riga * 181;
    for (int32_t ac = -90; ac <= 90; ++ac)
      if (const int64_t w = conta[ac + 90]; w != 0) {
        conta[ac + 90] = 0;
        const int32_t d1 = std::abs(ac - bc), d2 = std::abs(ac), d3 = std::abs(bc);
        ContaPeso(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMin>], std::min({d1, d2, d3}),
                  w);
        ContaPeso(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMax>], std::max({d1, d2, d3}),
                  w);
      }
  }
  auto versaGap = [&](auto& righe, auto& celle, auto& riga, auto scelta) {
    for (size_t r = 0; r < righe.size(); ++r) {
      if (righe[r] == 0) continue;
      righe[r] = 0;
      Sospesi::Cella* conta = celle.data() + r * 91;
      for (size_t g = 0; g < 91; ++g)
        if (const int64_t w = conta[g]; w != 0) {
          conta[g] = 0;
          riga[scelta(r, g)] += w;
        }
    }
  };
  versaGap(s.righeMinimi, s.minimi, dist[kDist<kCondizioneDistanzaMinima>],
           [](size_t r, size_t g) { return std::min(r, g); });
  versaGap(s.righeMassimi, s.massimi, dist[kDist<kCondizioneDistanzaMassima>],
           [](size_t r, size_t g) { return std::max(r, g); });
  versa(s.quinti, [&](size_t x, int64_t w) {
    dist[0][x] += w;
    dist[kDistCaselle[5]][x] += w;
    if (motore_) {
      ContaPeso(d.DistribCifrePosizione[8], quote_[x].decina, w);
      ContaPeso(d.DistribCifrePosizione[9], quote_[x].unita, w);
    }
  });
  for (size_t p = 0; p + 30 < s.presenze.size(); p += 30)
    for (size_t k = p; k < p + 10; ++k)
      s.presenze[k] = static_cast<Sospesi::Cella>(int64_t{s.presenze[k]} - s.presenze[k + 10] -
                                                  s.presenze[k + 20]);
  s.presenze.back() = 0;
  versa(s.presenze, [&](size_t k, int64_t w) {
    ContaPeso(d.DistribCifre[kCifrePresenza[k % 10]], static_cast<int64_t>(k / 30 + k / 10 % 3), w);
  });
  versa(s.vicini, [&](size_t v, int64_t w) {
    for (size_t k = 4; k >= 2; --k) ContaPeso(slot[kSlotConsecPronostico[k]], finestre_[v][k], w);
  });
  // A column of q numbers of one parity that sum to somma, the others of the other parity (and
  // adding nothing to that sum): what the measures of that parity read of it.
  constexpr size_t kRiga = Sospesi::kRigaParita;
  versa(s.pari, [&](size_t k, int64_t w) {
    const auto somma = static_cast<int32_t>(k % kRiga * 2), q = static_cast<int>(k / kRiga);
    ColonnaInEsame c{0, 1, 1, 1, 1, 1, 1};
    for (int i = 1; i < q; ++i) c[static_cast<size_t>(i)] = 0;
    if (q > 0) c[static_cast<size_t>(q)] = somma;
    ContaPeso(d.DistribSomme[kSomma<kCondizioneSommaPari>], SommaPari(c), w);
    ContaPeso(dist[kDist<kCondizioneBaricentroPari>], BaricentroPari(c), w);
  });
  versa(s.dispari, [&](size_t k, int64_t w) {
    const auto q = static_cast<int>(k / kRiga);
    const auto somma = static_cast<int32_t>(k % kRiga * 2) + (q & 1);
    ColonnaInEsame c{0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i < q; ++i) c[static_cast<size_t>(i)] = 1;
    if (q > 0) c[static_cast<size_t>(q)] = somma - (q - 1);
    ContaPeso(d.DistribSomme[kSomma<kCondizioneSommaDispari>], SommaDispari(c), w);
    ContaPeso(dist[kDist<kCondizioneBaricentroDispari>], BaricentroDispari(c), w);
  });
  versa(s.ritardi,
        [&](size_t v, int64_t w) { d.DistribSomme[kSomma<kCondizioneSommaRitardi>][v] += w; });
  versa(s.ambata, [&](size_t v, int64_t w) { d.DistribRitardoAmbata[v] += w; });
  // ContaSesti counts them whatever the counter: only the engine's adds them.
  versa(s.confronto, [&](size_t k, int64_t w) {
    if (!motore_) return;
    ContaPeso(slot[kSlot<kCondizioneUgualiVincenti>], static_cast<int64_t>(k / 7), w);
    ContaPeso(slot[kSlot<kCondizioneVicinoVincenti>], static_cast<int64_t>(k % 7), w);
  });
}

bool ContatoreCondizioni::ContaTutte(DistribuzioniSistema& d,
                                     const std::vector<int32_t>& numeri) const {
  const int N = static_cast<int>(numeri.size());
  // The gaps of a column are then those of its places, and the forecast's neighbours are
  // neighbouring numbers.
  for (int a = 0; a < N; ++a) {
    const int32_t x = numeri[static_cast<size_t>(a)];
    if (x < 1 || x > 90 || posto_[static_cast<size_t>(x)] <= 0) return false;
    if (a > 0 && (x != numeri[static_cast<size_t>(a - 1)] + 1 ||
                  posto_[static_cast<size_t>(x)] != posto_[static_cast<size_t>(x - 1)] + 1))
      return false;
  }
  // Sums of delays are cut at the end of their tables, which holds only while no term is negative.
  for (int a = 0; a < N; ++a) {
    const auto x = static_cast<size_t>(numeri[static_cast<size_t>(a)]);
    if (archivio_->RitardoCorrente[x] < 0 || archivio_->RitardoAmbata[x] < 0) return false;
  }
  if (N < 6) return true;
  const Binomiali C;
  auto numero = [&](int a) { return numeri[static_cast<size_t>(a)]; };
  auto decina = [&](int a) { return numero(a) / 10; };
  auto unita = [&](int a) { return numero(a) % 10; };
  auto& slot = d.DistribCondizioni;
  auto& dist = d.DistribDistanze;

  // Position k holds number a in C(a, k - 1) * C(N - 1 - a, 6 - k) columns.
  auto inPosizione = [&](int k, int a) { return C(a, k - 1) * C(N - 1 - a, 6 - k); };
  for (int a = 0; a < N; ++a) {
    ContaPeso(dist[0], numero(a), C(N - 1, 5));
    for (int k = 1; k <= 6; ++k) {
      const int64_t w = inPosizione(k, a);
      ContaPeso(dist[kDistCaselle[static_cast<size_t>(k)]], numero(a), w);
      if (motore_) {
        ContaPeso(d.DistribCifrePosizione[static_cast<size_t>(2 * k - 2)], decina(a), w);
        ContaPeso(d.DistribCifrePosizione[static_cast<size_t>(2 * k - 1)], unita(a), w);
      }
    }
  }
  // Positions i < j hold a < b in C(a, i - 1) * C(b - a - 1, j - i - 1) * C(N - 1 - b, 6 - j).
  for (int p = 1; p <= 15; ++p) {
    const int i = kCoppiePosizioni[static_cast<size_t>(p)].i;
    const int j = kCoppiePosizioni[static_cast<size_t>(p)].j;
    for (int a = 0; a < N; ++a)
      for (int b = a + 1; b < N; ++b) {
        const int64_t w = C(a, i - 1) * C(b - a - 1, j - i - 1) * C(N - 1 - b, 6 - j);
        if (w == 0) continue;
        const int32_t distanza = numero(b) - numero(a);
        ContaPeso(dist[kDistTraNumeri[static_cast<size_t>(p)]], distanza, w);
        ContaPeso(d.DistribRitardiAmbi[static_cast<size_t>(p)],
                  RitardoCoppia(numero(a), numero(b), archivio_->RitardoAmbo), w);
        if (i == 1 && j == 6) {
          ContaPeso(dist[kDist<kCondizioneDistanzaEstrema>], distanza, w);
          ContaPeso(dist[kDist<kCondizioneDistanzaMedia>], (2 * distanza + 5) / 10, w);
        }
      }
  }

  // Sums over the six numbers.
  const auto somme = Istogramma6(N, 6 * 90 + 1, [&](int a, int s) { return s + numero(a); });
  for (int s = 0; s < static_cast<int>(somme.size()); ++s) {
    const int64_t w = somme[static_cast<size_t>(s)];
    if (w == 0) continue;
    ContaPeso(d.DistribSomme[kSomma<kCondizioneSommaTotale>], s, w);
    for (int dv = 2; dv <= 9; ++dv)
      ContaPeso(d.DistribResti[static_cast<size_t>(dv - 2)], RestoDiviso(int64_t{s}, dv), w);
    ContaPeso(dist[kDist<kCondizioneBaricentroTotale>], s / 6, w);
  }
  // Even and odd numbers: the sum times 8 plus how many.
  for (int pari = 1; pari >= 0; --pari) {
    const auto h = Istogramma6(N, (6 * 90 + 1) * 8, [&](int a, int s) {
      return PariDi(numero(a)) == pari ? s + 8 * numero(a) + 1 : s;
    });
    for (int s = 0; s < static_cast<int>(h.size()); ++s) {
      if (h[static_cast<size_t>(s)] == 0) continue;
      const int somma = s / 8, quanti = s % 8;
      ContaPeso(d.DistribSomme[pari == 1 ? kSomma<kCondizioneSommaPari>
                                         : kSomma<kCondizioneSommaDispari>],
                somma, h[static_cast<size_t>(s)]);
      ContaPeso(
          dist[pari == 1 ? kDist<kCondizioneBaricentroPari> : kDist<kCondizioneBaricentroDispari>],
          quanti == 0 ? 0 : somma / quanti, h[static_cast<size_t>(s)]);
    }
  }
  // Sums of per-number figures, the last state standing for every sum past the table.
  auto sommaTagliata = [&](auto& riga, auto figura) {
    const int fine = static_cast<int>(riga.size());
    const auto h = Istogramma6(N, fine + 1, [&](int a, int s) {
      return static_cast<int>(std::min<int64_t>(int64_t{s} + figura(a), fine));
    });
    for (int s = 0; s < fine; ++s) ContaPeso(riga, s, h[static_cast<size_t>(s)]);
  };
  sommaTagliata(d.DistribSomme[kSomma<kCondizioneSommaRitardi>],
                [&](int a) { return archivio_->RitardoCorrente[static_cast<size_t>(numero(a))]; });
  sommaTagliata(d.DistribRitardoAmbata,
                [&](int a) { return archivio_->RitardoAmbata[static_cast<size_t>(numero(a))]; });
  sommaTagliata(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecine>], decina);
  sommaTagliata(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaUnita>], unita);
  sommaTagliata(d.DistribSommeCifre[kSommaCifre<kCondizioneSommaDecineUnita>],
                [&](int a) { return decina(a) + unita(a); });
  for (int k = 0; k <= 9; ++k)
    sommaTagliata(d.DistribCifre[kCifrePresenza[static_cast<size_t>(k)]],
                  [&](int a) { return (decina(a) == k && k > 0) + (unita(a) == k); });
  if (motore_) {
    // Each number adds its own share: a column of six copies of it counts six times that.
    auto sei = [&](int a) {
      ColonnaInEsame c{};
      for (int k = 1; k <= 6; ++k) c[static_cast<size_t>(k)] = numero(a);
      return c;
    };
    sommaTagliata(slot[kSlot<kCondizioneUgualiVincenti>], [&](int a) {
      return UgualiVincenti(sei(a), imp_->NumeriUguVerticale, numeriGioco_) / 6;
    });
    sommaTagliata(slot[kSlot<kCondizioneVicinoVincenti>], [&](int a) {
      return VicinoVincenti(sei(a), imp_->NumeriUguVerticale, numeriGioco_) / 6;
    });
  }
  // Digits written: the set of them.
  const auto cifre = Istogramma6(N, 1024, [&](int a, int s) {
    return s | (1 << unita(a)) | (decina(a) > 0 ? 1 << decina(a) : 0);
  });
  for (int s = 0; s < 1024; ++s)
    ContaPeso(d.DistribCifre[kCifre<kCondizioneNumeroCifre>], ContaBit(static_cast<unsigned>(s)),
              cifre[static_cast<size_t>(s)]);
  // Decades and units: the set of units, the decades so far and whether the current decade is
  // already in, as the numbers come in ascending order (state = units * 16 + decades * 2 + in).
  {
    constexpr int S = 1024 * 16;
    std::vector<std::vector<int64_t>> conta(7, std::vector<int64_t>(S, 0));
    std::vector<std::vector<int>> attivi(7);  // the states with a count, k numbers in
    auto aggiungi = [&](int k, int s, int64_t w) {
      int64_t& c = conta[static_cast<size_t>(k)][static_cast<size_t>(s)];
      if (c == 0) attivi[static_cast<size_t>(k)].push_back(s);
      c += w;
    };
    aggiungi(0, 0, 1);
    for (int a = 0; a < N; ++a) {
      if (a > 0 && decina(a) != decina(a - 1))
        for (int k = 0; k <= 6; ++k) {
          auto& riga = conta[static_cast<size_t>(k)];
          auto& lista = attivi[static_cast<size_t>(k)];
          const size_t n = lista.size();
          for (size_t i = 0; i < n; ++i) {
            const int s = lista[i];
            if ((s & 1) == 0) continue;
            const int64_t w = riga[static_cast<size_t>(s)];
            riga[static_cast<size_t>(s)] = 0;
            aggiungi(k, s - 1, w);
          }
          std::erase_if(lista, [&](int s) { return riga[static_cast<size_t>(s)] == 0; });
        }
      const int bit = 1 << unita(a);
      for (int k = std::min(a, 5); k >= 0; --k)
        for (const int s : attivi[static_cast<size_t>(k)]) {
          const int u = (s >> 4) | bit;
          const int decine = ((s >> 1) & 7) + ((s & 1) == 0);
          aggiungi(k + 1, u * 16 + decine * 2 + 1,
                   conta[static_cast<size_t>(k)][static_cast<size_t>(s)]);
        }
    }
    for (int s = 0; s < S; ++s) {
      const int64_t w = conta[6][static_cast<size_t>(s)];
      if (w == 0) continue;
      const int decine = (s >> 1) & 7, u = ContaBit(static_cast<unsigned>(s >> 4));
      ContaPeso(slot[kSlot<kCondizioneDecineDiverse>], decine, w);
      ContaPeso(slot[kSlot<kCondizioneUnitaDiverse>], u, w);
      ContaPeso(d.DistribDecinePiuUnita, decine + u, w);
    }
  }

  // Parity patterns: columns by the parities of their positions.
  std::array<int64_t, 64> perBits{};
  {
    std::vector<std::array<int64_t, 64>> f(static_cast<size_t>(N)), g(static_cast<size_t>(N));
    for (int a = 0; a < N; ++a)
      f[static_cast<size_t>(a)][static_cast<size_t>(PariDi(numero(a)))] = 1;
    for (int k = 2; k <= 6; ++k) {
      std::array<int64_t, 64> prima{};
      for (int a = 0; a < N; ++a) {
        auto& ga = g[static_cast<size_t>(a)];
        ga.fill(0);
        const int bit = PariDi(numero(a)) << (k - 1);
        for (int b = 0; b < 64; ++b)
          ga[static_cast<size_t>(b | bit)] += prima[static_cast<size_t>(b)];
        for (int b = 0; b < 64; ++b)
          prima[static_cast<size_t>(b)] += f[static_cast<size_t>(a)][static_cast<size_t>(b)];
      }
      std::swap(f, g);
    }
    for (const auto& fa : f)
      for (int b = 0; b < 64; ++b) perBits[static_cast<size_t>(b)] += fa[static_cast<size_t>(b)];
  }
  for (int b = 0; b < 64; ++b) {
    const int64_t w = perBits[static_cast<size_t>(b)];
    if (w == 0) continue;
    const auto& parita = slotParita_[static_cast<size_t>(b)];
    for (const RigaParita& r : kRigheParita) ContaPeso(slot[r.riga], parita[r.riga], w);
    for (int k = 1; k <= righePariDispari_; ++k)
      ContaPeso(d.DistribPariDispari[static_cast<size_t>(k)],
                corrispondenze_[static_cast<size_t>(b)][static_cast<size_t>(k)], w);
    for (int k = 1; k <= sequele_; ++k)
      ContaPeso(d.DistribSequele[static_cast<size_t>(k)],
                sequele_v_[static_cast<size_t>(b)][static_cast<size_t>(k)], w);
  }

  // Gap sequences: a sequence of total T starts at N - T places. What only tells gaps of 1, of 2
  // and others apart is counted once per such class of the five gaps; for the last gap g6 the
  // counts go by its range where the value does not change with it.
  std::array<int64_t, 243> perClasse{};
  {
    // Local rows wide enough for any gap: copied into the tables at the end.
    std::array<int64_t, 128> minimo{}, massimo{}, diffMin{}, diffMax{};
    std::array<int64_t, 8> gemelli{};
    std::array<int32_t, 7> g{};
    auto classe = [](int32_t x) { return x == 1 ? 0 : x == 2 ? 1 : 2; };
    for (g[2] = 1; g[2] <= N - 5; ++g[2])
      for (g[3] = 1; g[2] + g[3] <= N - 4; ++g[3])
        for (g[4] = 1; g[2] + g[3] + g[4] <= N - 3; ++g[4])
          for (g[5] = 1; g[2] + g[3] + g[4] + g[5] <= N - 2; ++g[5]) {
            // g6 runs over 1..M, with weight M + 1 - g6.
            const int64_t M = N - 1 - (g[2] + g[3] + g[4] + g[5]);
            auto peso = [M](int64_t da, int64_t a) {  // weights of g6 = da..a within 1..M
              a = std::min(a, M);
              return a < da ? 0 : (a - da + 1) * (M + 1) - (da + a) * (a - da + 1) / 2;
            };
            const int c4 = classe(g[2]) + 3 * classe(g[3]) + 9 * classe(g[4]) + 27 * classe(g[5]);
            perClasse[static_cast<size_t>(c4)] += M;
            perClasse[static_cast<size_t>(c4 + 81)] += peso(2, 2);
            perClasse[static_cast<size_t>(c4 + 162)] += peso(3, M);
            const int32_t min4 = std::min({g[2], g[3], g[4], g[5]});
            const int32_t max4 = std::max({g[2], g[3], g[4], g[5]});
            for (int64_t x = 1; x < min4 && x <= M; ++x)
              minimo[static_cast<size_t>(x)] += M + 1 - x;
            minimo[static_cast<size_t>(min4)] += peso(min4, M);
            massimo[static_cast<size_t>(max4)] += peso(1, std::min<int64_t>(max4, M));
            for (int64_t x = max4 + 1; x <= M; ++x) massimo[static_cast<size_t>(x)] += M + 1 - x;
            // Different gap values: g6 adds one unless it repeats one of the other four.
            int diversi4 = 0;
            int64_t ripetuto = 0;
            for (int k = 2; k <= 5; ++k) {
              bool nuovo = true;
              for (int m = 2; m < k; ++m) nuovo = nuovo && g[m] != g[k];
              if (!nuovo) continue;
              ++diversi4;
              ripetuto += peso(g[k], g[k]);
            }
            gemelli[static_cast<size_t>(diversi4)] += ripetuto;
            gemelli[static_cast<size_t>(diversi4 + 1)] += peso(1, M) - ripetuto;
            // The pair sums' differences: |g6 - g2|, |g5 + g6 - g2 - g3|, |g5 - g3|.
            const int32_t d3 = std::abs(g[5] - g[3]), e = g[2] + g[3] - g[5];
            for (int32_t x = 1; x <= M; ++x) {
              const int32_t d1 = std::abs(x - g[2]), d2 = std::abs(x - e);
              const int64_t w = M + 1 - x;
              diffMin[static_cast<size_t>(std::min({d1, d2, d3}))] += w;
              diffMax[static_cast<size_t>(std::max({d1, d2, d3}))] += w;
            }
          }
    for (int v = 0; v < 128; ++v) {
      ContaPeso(dist[kDist<kCondizioneDistanzaMinima>], v, minimo[static_cast<size_t>(v)]);
      ContaPeso(dist[kDist<kCondizioneDistanzaMassima>], v, massimo[static_cast<size_t>(v)]);
      ContaPeso(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMin>], v,
                diffMin[static_cast<size_t>(v)]);
      ContaPeso(d.DistribDiffSomme[kDiffSomme<kCondizioneDiffSommeMax>], v,
                diffMax[static_cast<size_t>(v)]);
    }
    for (int v = 0; v < 8; ++v)
      ContaPeso(slot[kSlot<kCondizioneGemelli>], v, gemelli[static_cast<size_t>(v)]);
  }
  {
    std::array<int32_t, 91> posti{};
    for (int v = 1; v <= 90; ++v) posti[static_cast<size_t>(v)] = v + 5;
    for (int q = 0; q < 243; ++q) {
      const int64_t w = perClasse[static_cast<size_t>(q)];
      if (w == 0) continue;
      // A column with gaps 1, 2 and 3 for the three classes.
      ColonnaInEsame c{};
      c[1] = 1;
      std::array<int32_t, 7> g{};
      for (int k = 2, r = q; k <= 6; ++k, r /= 3) {
        g[k] = r % 3 + 1;
        c[k] = c[k - 1] + g[k];
      }
      ContaPeso(slot[kSlot<kCondizioneConsecutivi4>], Consecutivi4(g), w);
      ContaPeso(slot[kSlot<kCondizioneConsecutivi3>], Consecutivi3(g), w);
      ContaPeso(slot[kSlot<kCondizioneConsecutivi2>], GapUguali(g, 1), w);
      ContaPeso(slot[kSlot<kCondizioneConsecutivi2Passo>], GapUgualiSenzaSovrapposti(g, 1), w);
      ContaPeso(slot[kSlot<kCondizionePonte>], GapUguali(g, 2), w);
      ContaPeso(slot[kSlot<kCondizionePontePasso>], GapUgualiSenzaSovrapposti(g, 2), w);
      const Consecutivi cons = ContaConsecutivi(c);
      ContaPeso(slot[kSlot<kCondizioneConsecutiviTotali>], cons.Totali, w);
      ContaPeso(slot[kSlot<kCondizioneConsecutiviMax>], cons.Massimo, w);
      const auto sequenze = SequenzeColonna(c);
      for (int k = 1; k <= 4; ++k)
        ContaPeso(slot[kSlotSequenze[static_cast<size_t>(k)]], sequenze[static_cast<size_t>(k)], w);
      ContaPeso(slot[kSlotConsecPronostico[4]], ConsecutiviPronostico(c, posti, 4), w);
      ContaPeso(slot[kSlotConsecPronostico[3]], ConsecutiviPronostico(c, posti, 3), w);
      ContaPeso(slot[kSlotConsecPronostico[2]], ConsecutiviPronostico(c, posti, 2), w);
    }
  }
  return true;
}

ContatoreCondizioni ContatoreDelloStato(const Stato& s, bool motore) {
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::array<int32_t, 91> posto{};
  int32_t k = 5;
  for (int n = 1; n <= N; ++n)
    if (s.pronostico.StatoNumeri[n] == 1 || s.pronostico.StatoNumeri[n] == 2) posto[n] = ++k;
  ElenchiControllo el;
  ElencaCondizioniAttive(s.condizioni, s.pronostico.NumeroFisse, N, el);
  return ContatoreCondizioni(s.condizioni, s.archivio, posto, N,
                             motore ? el.NumeroRighePariDispari : el.NumeroSchemiPariDispari,
                             el.NumeroSequeleInGioco, motore);
}

void ContaCondizioniColonna(Stato& s, const ColonnaInEsame& c) {
  ContatoreDelloStato(s, false).Conta(s.distribuzioni, c);
}

int64_t ColonneConValore(const DistribuzioniSistema& d, int n, int v) {
  const std::span<const int64_t> riga = RigaDistribuzione(d, n);
  return v >= 0 && static_cast<size_t>(v) < riga.size() ? riga[static_cast<size_t>(v)] : 0;
}

}  // namespace zef
