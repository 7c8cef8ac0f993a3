/*
 * Turns an archive of draws into delay, frequency and cycle figures for number combinations, and
 * into the texts that show them. One path scans the whole archive for a single chosen set and
 * derives ten detail texts from the result. The other first gathers the draws of a lead number as
 * bit masks, then either tests one set of partners against them or enumerates all partner sets of
 * a class, handing each row to a callback. Both reduce a combination to the ascending, 1-based
 * places of the draws that hold it, and the same counter measures those places.
 */
#include "core/analysis/AnalisiCombinazioni.h"

#include <algorithm>
#include <cmath>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"

namespace zef {

namespace {

// Keeps the last two digits only: 7 gives "07" and 123 gives "23". The value must not be negative.
std::string DueCifre(int v) {
  return std::string(1, static_cast<char>('0' + (v / 10) % 10)) + static_cast<char>('0' + v % 10);
}

std::string TestoDecimali(double v) { return Formatta(v, "###0.00"); }

// Two 64-bit words hold the numbers 0..127: 70 sets bit 6 of the second word. Values outside that
// range are dropped, which also keeps the index and the shift valid.
void Aggiungi(MascheraNumeri& m, int x) {
  if (x >= 0 && x < 128) m[static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
}

// True when every wanted bit is present; an empty set of wanted numbers therefore matches any
// draw.
bool Tutti(const MascheraNumeri& estratti, const MascheraNumeri& cercati) {
  return (estratti[0] & cercati[0]) == cercati[0] && (estratti[1] & cercati[1]) == cercati[1];
}

bool Ha(const MascheraNumeri& m, int x) {
  return x >= 0 && x < 128 && ((m[static_cast<std::size_t>(x / 64)] >> (x % 64)) & 1u) != 0;
}

double Decimale(Valuta v) { return static_cast<double>(v) / kUnitaValuta; }

// The five measures of the outs at these places among T draws (ascending), as the statistics
// windows count them.
MisureStatistiche Misure(std::int64_t concorsi, const std::vector<std::int64_t>& uscite) {
  ConteggioUscite c;
  for (std::int64_t l : uscite) c.Uscita(static_cast<std::int32_t>(l));
  return c.Misure(static_cast<std::int32_t>(concorsi));
}

StatisticheCombinazione StatisticheDaUscite(std::int64_t concorsi,
                                            const std::vector<std::int64_t>& uscite) {
  const MisureStatistiche m = Misure(concorsi, uscite);
  // The braces fill the result by position, so this order must follow the order of its fields.
  return {m.Usciti, Decimale(m.Frequenza), m.Ritardo, m.RitardoMassimo, Decimale(m.Ciclo)};
}

}  // namespace

// --- one combination ---

AnalisiCombinazione AnalizzaCombinazione(const std::vector<Estrazione>& estrazioni,
                                         const std::array<bool, 91>& scelti) {
  AnalisiCombinazione a;
  const auto T = static_cast<std::int64_t>(estrazioni.size());
  a.esaminate = T;
  // Place 0 is skipped because numbers start at 1. With nothing chosen, every draw would pass the
  // test below, hence the early return with only the draw count set.
  const auto l = std::count(scelti.begin() + 1, scelti.end(), true);
  if (l == 0) return a;
  std::int64_t gap = 0;
  std::vector<std::int64_t> linee;
  for (std::int64_t j = 1; j <= T; ++j) {
    const Estrazione& e = estrazioni[static_cast<std::size_t>(j - 1)];
    ++gap;
    // Draw numbers index the array directly, so they must not exceed 90. Comparing the count with
    // l also relies on a draw not repeating a number.
    const auto presi =
        std::count_if(e.numeri.begin(), e.numeri.end(), [&](std::uint8_t x) { return scelti[x]; });
    if (presi < l) continue;
    // Counts every number of the draws that hold the combination, the chosen ones included, so
    // each chosen number ends with the count of outs.
    for (std::uint8_t x : e.numeri) ++a.insieme[x];
    UscitaCombinazione u;
    u.estrazione = j;
    u.data = e.data;
    // With outs at draws 3 and 7, gap reaches 3 and then, after its reset, 4: the delays stored
    // are 2 and 3.
    u.colonna = RigaArchivio(e).substr(0, 17);
    // The draws without it before this one: the delay of every statistics window.
    u.ritardo = gap - 1;
    a.uscite.push_back(std::move(u));
    linee.push_back(j);
    gap = 0;
  }
  // The longest run of draws without it that an out ended, as every statistics window has it.
  const MisureStatistiche m = Misure(T, linee);
  a.ritardo = m.Ritardo;
  a.ritardoMax = m.RitardoMassimo;
  a.frequenza = Decimale(m.Frequenza);
  a.ciclo = Decimale(m.Ciclo);
  for (const UscitaCombinazione& u : a.uscite) {
    // The year is whatever follows the first six characters of the date, as in dd/mm/yyyy; a
    // shorter date gives an empty year. Only neighbouring outs are merged, so one entry per year
    // needs draws in date order.
    const std::string anno = u.data.size() > 6 ? u.data.substr(6) : std::string();
    if (a.perAnno.empty() || a.perAnno.back().first != anno) a.perAnno.push_back({anno, 0});
    ++a.perAnno.back().second;
  }
  return a;
}

std::array<std::string, 10> DettagliCombinazione(const AnalisiCombinazione& a) {
  std::array<std::string, 10> d;
  const auto n = static_cast<std::int64_t>(a.uscite.size());
  d[0] = TestoNumeroSenzaCoda(a.esaminate);
  d[1] = TestoNumeroSenzaCoda(n);
  // Without outs this text stays empty, since back() on an empty list is not allowed.
  if (n > 0) d[2] = a.uscite.back().data + "   N°" + std::to_string(a.uscite.back().estrazione);
  d[3] = TestoDecimali(a.frequenza);
  d[4] = std::to_string(a.ritardo);
  d[5] = TestoNumeroSenzaCoda(a.ritardoMax);
  d[6] = TestoDecimali(a.ciclo);
  // The relative delay takes the whole part of the frequency as shown, the maximum the exact one.
  const auto intera = static_cast<std::int64_t>(ValoreIniziale(d[3]));
  // With a frequency of 7.5, a longest delay of 20 and the last out at draw 100, the last two
  // texts become 12, from floor(12.5), and 107.
  const auto giu = static_cast<std::int64_t>(std::floor(a.frequenza));
  d[7] = n >= 2 ? TestoNumeroSenzaCoda(a.ritardo - intera) : "Non Disp.";
  d[8] = n >= 2 ? TestoNumeroSenzaCoda(static_cast<std::int64_t>(
                      std::floor(static_cast<double>(a.ritardoMax) - a.frequenza)))
                : "Non Disp";
  d[9] = n > 0 ? std::to_string(a.uscite.back().estrazione + giu) : "0";
  return d;
}

// --- the combinations of a lead number ---

EstrazioniCapoGioco RaccogliEstrazioniCapoGioco(const std::vector<Estrazione>& estrazioni,
                                                int capo) {
  // Places and masks are parallel lists: the same index means the same draw. The total still
  // counts the whole archive, so delays include the draws without the lead number.
  EstrazioniCapoGioco t;
  t.capo = capo;
  t.concorsi = static_cast<std::int64_t>(estrazioni.size());
  for (std::size_t i = 0; i < estrazioni.size(); ++i) {
    const Estrazione& e = estrazioni[i];
    if (std::find(e.numeri.begin(), e.numeri.end(), capo) == e.numeri.end()) continue;
    MascheraNumeri m{};
    for (std::uint8_t x : e.numeri) Aggiungi(m, x);
    t.estrazione.push_back(static_cast<std::int64_t>(i) + 1);
    t.numeri.push_back(m);
  }
  return t;
}

StatisticheCombinazione CalcolaStatisticheCombinazione(const EstrazioniCapoGioco& t,
                                                       const MascheraNumeri& compagni) {
  // The gathered draws are in archive order, so the places come out ascending, as the counter
  // needs. No partners at all gives the figures of the lead number alone.
  std::vector<std::int64_t> uscite;
  for (std::size_t r = 0; r < t.numeri.size(); ++r)
    if (Tutti(t.numeri[r], compagni)) uscite.push_back(t.estrazione[r]);
  return StatisticheDaUscite(t.concorsi, uscite);
}

std::vector<StatisticheCombinazione> AnalisiAmbate(const std::vector<Estrazione>& estrazioni,
                                                   int numeriGioco) {
  const int N = std::clamp(numeriGioco, 1, 90);
  // One pass sorts the places by number, instead of one scan of the archive per number. Entry 0 is
  // unused, so the result is indexed by the number itself.
  std::vector<std::vector<std::int64_t>> uscite(static_cast<std::size_t>(N) + 1);
  for (std::size_t i = 0; i < estrazioni.size(); ++i)
    for (std::uint8_t x : estrazioni[i].numeri)
      if (x >= 1 && x <= N) uscite[x].push_back(static_cast<std::int64_t>(i) + 1);
  std::vector<StatisticheCombinazione> st(static_cast<std::size_t>(N) + 1);
  const auto T = static_cast<std::int64_t>(estrazioni.size());
  for (int x = 1; x <= N; ++x)
    st[static_cast<std::size_t>(x)] = StatisticheDaUscite(T, uscite[static_cast<std::size_t>(x)]);
  return st;
}

std::array<std::string, 6> TestiRigaCombinazione(const RigaCombinazione& r) {
  std::array<std::string, 6> t;
  if (r.quanti == 0) {
    t[0] = TestoNumeroSenzaCoda(r.capo);
  } else {
    // Lead 7 with partners 9 and 31 reads "07-09-31"; a lead alone is not padded.
    t[0] = DueCifre(r.capo);
    for (int k = 0; k < r.quanti; ++k)
      t[0] += "-" + DueCifre(r.compagni[static_cast<std::size_t>(k)]);
  }
  t[1] = TestoNumeroSenzaCoda(r.st.Uscite);
  t[2] = TestoDecimali(r.st.Frequenza);
  t[3] = TestoNumeroSenzaCoda(r.st.Ritardo);
  t[4] = TestoNumeroSenzaCoda(r.st.RitardoMax);
  t[5] = TestoDecimali(r.st.Ciclo);
  return t;
}

std::string IntestazioneAnalisiCapoGioco() {
  return CampoFisso("Combinazioni", 26) + CampoFisso("Uscite", 13) + CampoFisso("Frequenza", 15) +
         CampoFisso("Ritardo", 15) + CampoFisso("Rit.Max", 15) + "Ciclo ";
}

std::string RigaAnalisiCapoGioco(const RigaCombinazione& r) {
  const auto t = TestiRigaCombinazione(r);
  // The fields before the last take 84 characters here (2+24+14+14+15+15) and in the heading
  // (26+13+15+15+15); a change of width must keep the two in step.
  return "  " + CampoFisso(t[0], 24) + CampoFisso(t[1], 14) + CampoFisso(t[2], 14) +
         CampoFisso(t[3], 15) + CampoFisso(t[4], 15) + CampoFisso(t[5], 10);
}

namespace {

// The nested loops of a class: partners chosen in order from `candidati`, each level keeping only
// the draws that still hold every partner chosen so far.
class Enumerazione {
 public:
  Enumerazione(const EstrazioniCapoGioco& t, int sorte, int numeriGioco, ModoCombinazioni modo,
               const RicevitoreCombinazione& riga, const PassoAvanzamento& passo)
      : t_(t), compagni_(sorte - 1), riga_(riga), passo_(passo) {
    // An export takes only partners above the lead, so running it for every lead yields each
    // combination once. With lead 10 of 48 numbers that leaves 38 candidates instead of 47.
    for (int x = 1; x <= numeriGioco; ++x)
      if (modo == ModoCombinazioni::Esportazione ? x > t.capo : x != t.capo)
        candidati_.push_back(x);
    // Rows every so many combinations handed over give a progress point that may yield.
    const bool griglia = modo == ModoCombinazioni::Griglia;
    switch (sorte) {
      case 2:
        ogni_ = 1;
        cede_ = false;
        progressoRiga_ = !griglia;
        break;
      case 3:
        ogni_ = 100;
        break;
      case 4:
        ogni_ = 50;
        break;
      default:
        ogni_ = 1;
        break;
    }
    // Only the grid of five numbers leaves out combinations that never came out; elsewhere they
    // are handed over with zero outs.
    soloUscite_ = griglia && sorte == 5;
  }

  bool Esegui() {
    std::vector<std::size_t> tutte(t_.numeri.size());
    for (std::size_t r = 0; r < tutte.size(); ++r) tutte[r] = r;
    RigaCombinazione r;
    r.capo = t_.capo;
    r.quanti = compagni_;
    return Livello(0, 0, tutte, r);
  }

 private:
  // Starting at `da` keeps partners ascending, so no set comes twice. Each level filters the draws
  // its caller kept. False means a stop was asked for and unwinds all levels.
  bool Livello(int livello, std::size_t da, const std::vector<std::size_t>& righe,
               RigaCombinazione& r) {
    std::vector<std::size_t> qui;
    for (std::size_t i = da; i < candidati_.size(); ++i) {
      const int x = candidati_[i];
      r.compagni[static_cast<std::size_t>(livello)] = x;
      if (livello == 0) primo_ = x;
      qui.clear();
      for (std::size_t k : righe)
        if (Ha(t_.numeri[k], x)) qui.push_back(k);
      if (livello + 1 < compagni_) {
        // Without outs left no deeper combination can come out.
        if (qui.empty() && soloUscite_) {
          // The skipped combinations still count as examined: with two partners to choose among
          // ten candidates, 45 are added at once.
          if (!Esaminate(Combinazioni(compagni_ - livello - 1, candidati_.size() - i - 1)))
            return false;
          continue;
        }
        if (!Livello(livello + 1, i + 1, qui, r)) return false;
        continue;
      }
      if (!Foglia(qui, r)) return false;
    }
    return true;
  }

  static std::int64_t Combinazioni(int k, std::size_t n) {
    std::int64_t c = 1;
    for (int j = 1; j <= k; ++j) {
      if (static_cast<std::size_t>(j) > n) return 0;
      // The division is exact at each step, since c is then itself a binomial coefficient: for 3
      // out of 5 it goes 5, 10, 10.
      c = c * static_cast<std::int64_t>(n - static_cast<std::size_t>(j) + 1) / j;
    }
    return c;
  }

  // Long stretches without a row still give the window a chance to breathe and to stop.
  bool Esaminate(std::int64_t quante) {
    // The count restarts from zero past 2000, so one large skip gives a single progress call, not
    // several.
    esaminate_ += quante;
    if (esaminate_ < 2000) return true;
    esaminate_ = 0;
    return !(cede_ && passo_ && passo_(primo_, true));
  }

  bool Foglia(const std::vector<std::size_t>& qui, RigaCombinazione& r) {
    if (!Esaminate(1)) return false;
    if (soloUscite_ && qui.empty()) return true;
    std::vector<std::int64_t> uscite;
    uscite.reserve(qui.size());
    for (std::size_t k : qui) uscite.push_back(t_.estrazione[k]);
    r.st = StatisticheDaUscite(t_.concorsi, uscite);
    // A row the receiver turns down does not bring the next progress point closer.
    if (!riga_(r)) return true;
    if (++contate_ < ogni_) return true;
    contate_ = 0;
    if (!passo_) return true;
    if (!cede_) {
      if (progressoRiga_) passo_(primo_, false);
      return true;
    }
    // The callback answers true to stop, while the methods here return true to go on, hence the
    // negation.
    return !passo_(primo_, true);
  }

  // References, not copies: the gathered draws and both callbacks must outlive the enumeration.
  const EstrazioniCapoGioco& t_;
  const int compagni_;
  const RicevitoreCombinazione& riga_;
  const PassoAvanzamento& passo_;
  std::vector<int> candidati_;
  int ogni_ = 1;
  bool cede_ = true;
  bool soloUscite_ = false;
  bool progressoRiga_ = false;
  int contate_ = 0;
  int primo_ = 0;
  std::int64_t esaminate_ = 0;
};

}  // namespace

bool AnalisiClasse(const EstrazioniCapoGioco& t, int sorte, int numeriGioco, ModoCombinazioni modo,
                   const RicevitoreCombinazione& riga, const PassoAvanzamento& passo) {
  // A class outside 2..5 yields no rows and still counts as completed; false is kept for a run
  // that was stopped.
  if (sorte < 2 || sorte > 5) return true;
  const int N = std::clamp(numeriGioco, 1, 90);
  Enumerazione e(t, sorte, N, modo, riga, passo);
  if (!e.Esegui()) return false;
  // The closing point: the bar at its end; it never yields.
  if (passo && (modo == ModoCombinazioni::Griglia || sorte > 2)) passo(N + 1, false);
  return true;
}

}  // namespace zef
