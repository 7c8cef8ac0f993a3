#pragma once
// Resolvable exact covers under a permutation group: c classes, each a split of the points 0..v-1
// into blocks of k, every pair {p, q} in exactly lambda(p, q) blocks over all classes (or, where a
// least is given, in any number from it up to lambda(p, q): pairs some other row may serve). The
// group acts on the points and on the classes at once and the answer is kept invariant: a block put
// in a class brings its whole orbit (the images in the class's orbit), so only one class of each
// orbit is searched. Depth first: the first uncovered point of the first unfinished class, every
// block through it, pruned as soon as a pair would pass its multiplicity. Exact: the search ends
// with "none" only after trying every choice, which is a proof for that group and multiplicity.
// Before it, a group that leaves some pair unservable (see Scoperta) is turned down at once.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zef::strumenti {

// One element of the group: where each point and each class goes.
struct Azione {
  std::vector<int> punti, classi;
};

class Risolubile {
 public:
  enum class Esito { Trovata, Nessuna, Interrotta };

  // lambda[p * v + q] for p != q (symmetric), minimo the same way (empty: lambda itself). Seed 0
  // keeps the natural order of the points.
  Risolubile(int v, int k, int c, std::vector<int> lambda, const std::vector<Azione>& generatori,
             unsigned seme, std::vector<int> minimo = {})
      : v_(v),
        k_(k),
        c_(c),
        lambda_(std::move(lambda)),
        minimo_(minimo.empty() ? lambda_ : std::move(minimo)) {
    errore_ = Controlla(generatori);
    if (!errore_.empty()) return;
    Chiudi(generatori);
    if (!errore_.empty()) return;
    tutti_ = v_ == 64 ? ~0ULL : (1ULL << v_) - 1;
    coperti_.assign(static_cast<size_t>(c_), 0);
    conta_.assign(static_cast<size_t>(v_ * v_), 0);
    blocchi_.assign(static_cast<size_t>(c_), {});
    std::vector<bool> vista(static_cast<size_t>(c_), false);
    for (int r = 0; r < c_; ++r) {
      if (vista[static_cast<size_t>(r)]) continue;
      rappresentanti_.push_back(r);
      for (const Azione& g : gruppo_)
        vista[static_cast<size_t>(g.classi[static_cast<size_t>(r)])] = true;
    }
    // A pair in a block of class r is served again in every class its own stabilizer sends r to.
    bisogno_.assign(static_cast<size_t>(c_ * v_ * v_), 0);
    for (int r : rappresentanti_)
      for (int p = 0; p < v_; ++p)
        for (int q = p + 1; q < v_; ++q) {
          std::set<int> dove;
          for (const Azione& g : gruppo_) {
            const int a = g.punti[static_cast<size_t>(p)], b = g.punti[static_cast<size_t>(q)];
            if ((a == p && b == q) || (a == q && b == p))
              dove.insert(g.classi[static_cast<size_t>(r)]);
          }
          bisogno_[static_cast<size_t>((r * v_ + p) * v_ + q)] = static_cast<int>(dove.size());
        }
    ferma_.assign(static_cast<size_t>(c_), {});
    for (size_t i = 0; i < gruppo_.size(); ++i)
      for (int r = 0; r < c_; ++r)
        if (gruppo_[i].classi[static_cast<size_t>(r)] == r)
          ferma_[static_cast<size_t>(r)].push_back(static_cast<int>(i));
    esclusa_ = Scoperta();
    ordine_.resize(static_cast<size_t>(v_));
    for (int p = 0; p < v_; ++p) ordine_[static_cast<size_t>(p)] = p;
    if (seme != 0) {
      std::mt19937 rng(seme);
      std::shuffle(ordine_.begin(), ordine_.end(), rng);
    }
  }

  // Every element of the group the generators make (the identity first); empty past 100000.
  static std::vector<Azione> Gruppo(int v, int c, const std::vector<Azione>& generatori) {
    Azione uno;
    for (int p = 0; p < v; ++p) uno.punti.push_back(p);
    for (int r = 0; r < c; ++r) uno.classi.push_back(r);
    std::set<std::pair<std::vector<int>, std::vector<int>>> visti{{uno.punti, uno.classi}};
    std::vector<Azione> gruppo = {uno};
    for (size_t i = 0; i < gruppo.size(); ++i)
      for (const Azione& s : generatori) {
        Azione h;
        for (int p = 0; p < v; ++p)
          h.punti.push_back(s.punti[static_cast<size_t>(gruppo[i].punti[static_cast<size_t>(p)])]);
        for (int r = 0; r < c; ++r)
          h.classi.push_back(
              s.classi[static_cast<size_t>(gruppo[i].classi[static_cast<size_t>(r)])]);
        if (visti.insert({h.punti, h.classi}).second) gruppo.push_back(h);
        if (gruppo.size() > 100000) return {};
      }
    return gruppo;
  }

  // Empty when the data make sense; otherwise why not.
  const std::string& Errore() const { return errore_; }
  // Empty unless the group rules the design out before any search; then which pair or point.
  const std::string& Esclusa() const { return esclusa_; }

  // The counts the group lets the pair p q be served, whatever the table asks (entry t: t times).
  // The classes serving it are whole orbits of the pair's stabilizer, each with a block that can
  // hold the pair, so the count adds up from the sizes of such orbits.
  std::vector<char> Volte(int p, int q) const {
    std::vector<char> somme(static_cast<size_t>(c_ + 1), 0), vista(static_cast<size_t>(c_), 0);
    somme[0] = 1;
    if (!errore_.empty() || p < 0 || q < 0 || p >= v_ || q >= v_ || p == q) return somme;
    std::vector<const Azione*> tiene;
    for (const Azione& g : gruppo_) {
      const int a = g.punti[static_cast<size_t>(p)], b = g.punti[static_cast<size_t>(q)];
      if ((a == p && b == q) || (a == q && b == p)) tiene.push_back(&g);
    }
    for (int r = 0; r < c_; ++r) {
      if (vista[static_cast<size_t>(r)]) continue;
      int n = 0;
      for (const Azione* g : tiene) {
        const int s = g->classi[static_cast<size_t>(r)];
        if (!vista[static_cast<size_t>(s)]) vista[static_cast<size_t>(s)] = 1, ++n;
      }
      if (!Contenibile(ferma_[static_cast<size_t>(r)], (1ULL << p) | (1ULL << q))) continue;
      for (int t = c_; t >= n; --t)
        somme[static_cast<size_t>(t)] |= somme[static_cast<size_t>(t - n)];
    }
    return somme;
  }
  int Ordine() const { return static_cast<int>(gruppo_.size()); }
  long long Nodi() const { return nodi_; }
  // The blocks of every class, as masks, once Cerca has found them.
  const std::vector<std::vector<uint64_t>>& Classi() const { return blocchi_; }

  Esito Cerca(double secondi, long long nodiMax = -1) {
    if (!errore_.empty()) return Esito::Nessuna;
    fine_ = std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(secondi));
    nodiMax_ = nodiMax;
    interrotta_ = false;
    nodi_ = 0;
    if (!esclusa_.empty()) return Esito::Nessuna;
    const bool trovata = Passo();
    if (trovata) return Esito::Trovata;
    return interrotta_ ? Esito::Interrotta : Esito::Nessuna;
  }

 private:
  struct Posto {
    int classe;
    uint64_t blocco;
  };

  int L(int p, int q) const { return lambda_[static_cast<size_t>(p * v_ + q)]; }
  int M(int p, int q) const { return minimo_[static_cast<size_t>(p * v_ + q)]; }

  std::string Controlla(const std::vector<Azione>& generatori) const {
    if (v_ < 2 || v_ > 64 || k_ < 2 || k_ > v_ || v_ % k_ != 0 || c_ < 1)
      return "v, k or c out of range";
    if (lambda_.size() != static_cast<size_t>(v_ * v_) || minimo_.size() != lambda_.size())
      return "wrong multiplicity table";
    long long somma = 0, sommaMinima = 0;
    for (int p = 0; p < v_; ++p)
      for (int q = p + 1; q < v_; ++q) {
        if (L(p, q) != L(q, p) || L(p, q) < 0 || L(p, q) > c_)
          return "multiplicities not symmetric or out of range";
        if (M(p, q) != M(q, p) || M(p, q) < 0 || M(p, q) > L(p, q))
          return "least multiplicities not symmetric or out of range";
        somma += L(p, q);
        sommaMinima += M(p, q);
      }
    const long long posti = static_cast<long long>(c_) * (v_ / k_) * k_ * (k_ - 1) / 2;
    if (sommaMinima > posti || somma < posti)
      return "the multiplicities add up to " + std::to_string(sommaMinima) + ".." +
             std::to_string(somma) + ", the classes hold " + std::to_string(posti);
    for (const Azione& g : generatori) {
      if (!Permutazione(g.punti, v_) || !Permutazione(g.classi, c_))
        return "a generator is not a permutation";
      for (int p = 0; p < v_; ++p)
        for (int q = p + 1; q < v_; ++q)
          if (L(p, q) != L(g.punti[static_cast<size_t>(p)], g.punti[static_cast<size_t>(q)]) ||
              M(p, q) != M(g.punti[static_cast<size_t>(p)], g.punti[static_cast<size_t>(q)]))
            return "the multiplicities are not kept by a generator";
    }
    return "";
  }

  static bool Permutazione(const std::vector<int>& f, int n) {
    if (f.size() != static_cast<size_t>(n)) return false;
    std::vector<bool> preso(static_cast<size_t>(n), false);
    for (int x : f) {
      if (x < 0 || x >= n || preso[static_cast<size_t>(x)]) return false;
      preso[static_cast<size_t>(x)] = true;
    }
    return true;
  }

  void Chiudi(const std::vector<Azione>& generatori) {
    gruppo_ = Gruppo(v_, c_, generatori);
    if (gruppo_.empty()) errore_ = "group too large";
  }

  uint64_t Immagine(const Azione& g, uint64_t b) const {
    uint64_t m = 0;
    for (; b; b &= b - 1) m |= 1ULL << g.punti[static_cast<size_t>(__builtin_ctzll(b))];
    return m;
  }

  // Whether a block of a class kept by `ferma` can hold the points of s. Such a block B is sent
  // onto itself by every h of them with h(B) meeting B (the class is a split), so it holds the
  // closure S of s under those; and it is a union of orbits of the stabilizer of S, so the k - |S|
  // points beyond S must add up from the sizes of that stabilizer's orbits outside S.
  bool Contenibile(const std::vector<int>& ferma, uint64_t s) const {
    for (bool cresce = true; cresce && __builtin_popcountll(s) <= k_;) {
      cresce = false;
      for (int i : ferma) {
        const uint64_t m = Immagine(gruppo_[static_cast<size_t>(i)], s);
        if ((m & s) && (m & ~s)) s |= m, cresce = true;
      }
    }
    const int resto = k_ - __builtin_popcountll(s);
    if (resto < 0) return false;
    std::vector<char> somme(static_cast<size_t>(resto + 1), 0);
    somme[0] = 1;
    std::vector<const Azione*> stabile;
    for (int i : ferma)
      if ((Immagine(gruppo_[static_cast<size_t>(i)], s) & ~s) == 0)
        stabile.push_back(&gruppo_[static_cast<size_t>(i)]);
    uint64_t visti = s;
    for (int x = 0; x < v_; ++x) {
      if ((visti >> x) & 1) continue;
      uint64_t orbita = 1ULL << x;
      for (const Azione* h : stabile) orbita |= 1ULL << h->punti[static_cast<size_t>(x)];
      visti |= orbita;
      const int n = __builtin_popcountll(orbita);
      for (int t = resto; t >= n; --t)
        somme[static_cast<size_t>(t)] |= somme[static_cast<size_t>(t - n)];
    }
    return somme[static_cast<size_t>(resto)] != 0;
  }

  // Every point must fit a block of every class, and each pair's multiplicity must be one its
  // Volte allows. Either failing is a proof that nothing kept by the group exists.
  std::string Scoperta() const {
    for (int r : rappresentanti_)
      for (int p = 0; p < v_; ++p)
        if (!Contenibile(ferma_[static_cast<size_t>(r)], 1ULL << p))
          return "point " + std::to_string(p + 1) + " fits no block of class " +
                 std::to_string(r + 1);
    for (int p = 0; p < v_; ++p)
      for (int q = p + 1; q < v_; ++q) {
        if (M(p, q) == 0) continue;
        const std::vector<char> volte = Volte(p, q);
        bool puo = false;
        for (int t = M(p, q); t <= L(p, q); ++t) puo = puo || volte[static_cast<size_t>(t)];
        if (!puo)
          return "pair " + std::to_string(p + 1) + " " + std::to_string(q + 1) +
                 " cannot be served " + std::to_string(M(p, q)) +
                 (M(p, q) < L(p, q) ? ".." + std::to_string(L(p, q)) : "") + " times";
      }
    return "";
  }

  // Puts the block's orbit in; false (with everything undone) when a class or a pair overflows.
  bool Metti(int r, uint64_t b, std::vector<Posto>& messi) {
    for (const Azione& g : gruppo_) {
      const Posto n{g.classi[static_cast<size_t>(r)], Immagine(g, b)};
      bool gia = false;
      for (const Posto& m : messi) gia = gia || (m.classe == n.classe && m.blocco == n.blocco);
      if (gia) continue;
      if (coperti_[static_cast<size_t>(n.classe)] & n.blocco) return Togli(messi), false;
      bool oltre = false;
      for (uint64_t x = n.blocco; x; x &= x - 1) {
        const int p = __builtin_ctzll(x);
        for (uint64_t y = x & (x - 1); y; y &= y - 1) {
          const int q = __builtin_ctzll(y);
          oltre = ++conta_[static_cast<size_t>(p * v_ + q)] > L(p, q) || oltre;
        }
      }
      coperti_[static_cast<size_t>(n.classe)] |= n.blocco;
      messi.push_back(n);
      if (oltre) return Togli(messi), false;
    }
    return true;
  }

  void Togli(std::vector<Posto>& messi) {
    for (const Posto& m : messi) {
      coperti_[static_cast<size_t>(m.classe)] &= ~m.blocco;
      for (uint64_t x = m.blocco; x; x &= x - 1) {
        const int p = __builtin_ctzll(x);
        for (uint64_t y = x & (x - 1); y; y &= y - 1)
          --conta_[static_cast<size_t>(p * v_ + __builtin_ctzll(y))];
      }
    }
    messi.clear();
  }

  bool Fermati() {
    if (nodiMax_ >= 0 && nodi_ >= nodiMax_) interrotta_ = true;
    if ((nodi_ & 4095) == 0 && std::chrono::steady_clock::now() > fine_) interrotta_ = true;
    return interrotta_;
  }

  bool Passo() {
    int r = -1;
    for (int s : rappresentanti_)
      if (coperti_[static_cast<size_t>(s)] != tutti_) {
        r = s;
        break;
      }
    if (r < 0) return Completa();
    const uint64_t liberi = tutti_ & ~coperti_[static_cast<size_t>(r)];
    const int p = __builtin_ctzll(liberi);
    std::vector<int> altri;
    for (int q : ordine_)
      if (q != p && ((liberi >> q) & 1) && Ammesso(r, p, q)) altri.push_back(q);
    std::vector<int> scelti{p};
    return Estendi(r, altri, 0, scelti);
  }

  bool Ammesso(int r, int p, int q) const {
    const int a = p < q ? p : q, b = p < q ? q : p;
    return conta_[static_cast<size_t>(a * v_ + b)] +
               bisogno_[static_cast<size_t>((r * v_ + a) * v_ + b)] <=
           L(a, b);
  }

  bool Estendi(int r, const std::vector<int>& altri, size_t da, std::vector<int>& scelti) {
    if (static_cast<int>(scelti.size()) == k_) {
      ++nodi_;
      if (Fermati()) return false;
      uint64_t b = 0;
      for (int x : scelti) b |= 1ULL << x;
      std::vector<Posto> messi;
      if (!Metti(r, b, messi)) return false;
      for (const Posto& m : messi) blocchi_[static_cast<size_t>(m.classe)].push_back(m.blocco);
      if (Passo()) return true;
      for (const Posto& m : messi) blocchi_[static_cast<size_t>(m.classe)].pop_back();
      Togli(messi);
      return false;
    }
    for (size_t i = da; i + (static_cast<size_t>(k_) - scelti.size()) <= altri.size(); ++i) {
      const int q = altri[i];
      bool ok = true;
      for (size_t j = 1; j < scelti.size() && ok; ++j) ok = Ammesso(r, scelti[j], q);
      if (!ok) continue;
      scelti.push_back(q);
      const bool fatto = Estendi(r, altri, i + 1, scelti);
      scelti.pop_back();
      if (fatto || interrotta_) return fatto;
    }
    return false;
  }

  // Every class full and no pair over: each must have its least too.
  bool Completa() const {
    for (int p = 0; p < v_; ++p)
      for (int q = p + 1; q < v_; ++q)
        if (conta_[static_cast<size_t>(p * v_ + q)] < M(p, q)) return false;
    return true;
  }

  int v_, k_, c_;
  std::vector<int> lambda_, minimo_;
  std::string errore_, esclusa_;
  std::vector<Azione> gruppo_;
  std::vector<int> rappresentanti_, bisogno_, ordine_;
  std::vector<std::vector<int>> ferma_;  // for each class, the elements keeping it
  uint64_t tutti_ = 0;
  std::vector<uint64_t> coperti_;
  std::vector<int> conta_;
  std::vector<std::vector<uint64_t>> blocchi_;
  std::chrono::steady_clock::time_point fine_;
  long long nodi_ = 0, nodiMax_ = -1;
  bool interrotta_ = false;
};

}  // namespace zef::strumenti
