// Exhaustive checks of covering tables by depth-first search over the drawn
// sets that score badly, instead of enumerating every h-subset: a set is
// extended only while no row holds g of it, so the search visits just the
// sets that could still break the guarantee.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace zef::taba {

using Righe = std::vector<std::vector<int>>;

inline std::vector<int> LeggiRiga(const std::string& s) {
  return zef::verifica::IndiciRighe({s}).front();
}

inline Righe LeggiRighe(const std::vector<std::string>& righe) {
  return zef::verifica::IndiciRighe(righe);
}

class Copertura {
 public:
  Copertura(const Righe& righe, int n) : righe_(righe), n_(n), conta_(righe.size(), 0) {
    contiene_.resize(static_cast<size_t>(n) + 1);
    for (size_t r = 0; r < righe.size(); ++r)
      for (int x : righe[r])
        if (x >= 1 && x <= n) contiene_[static_cast<size_t>(x)].push_back(static_cast<int>(r));
  }

  // True when every h of 1..n have g of them in one row (in `volte` rows).
  bool Garanzia(int g, int h, int volte = 1) {
    escludi_ = -1;
    g_ = g;
    h_ = h;
    volte_ = volte;
    piene_ = 0;
    const bool tenuta = !Cerca(0, 1);
    volte_ = 1;
    return tenuta;
  }

  // G(h): the most of any h drawn indices that the best row is sure to hold.
  // `almeno` is a value already known to hold, such as G(h - 1).
  int Profilo(int h, int almeno = 0) {
    int g = almeno;
    while (g < h && Garanzia(g + 1, h)) ++g;
    return g;
  }

  // A row is needed when some h-set has g of it in that row and in no other.
  bool RigaNecessaria(size_t riga, int g, int h) {
    const std::vector<int>& r = righe_[riga];
    escludi_ = static_cast<int>(riga);
    g_ = g;
    h_ = h;
    piene_ = 0;
    std::vector<int> scelta(r.size(), 0);
    std::fill(scelta.begin(), scelta.begin() + std::min<size_t>(static_cast<size_t>(g), r.size()),
              1);
    std::sort(scelta.begin(), scelta.end());
    bool trovata = false;
    do {
      std::vector<int> seme;
      for (size_t i = 0; i < r.size(); ++i)
        if (scelta[i]) seme.push_back(r[i]);
      bool ok = true;
      for (int x : seme) ok = Metti(x) && ok;
      if (ok) trovata = CercaConSeme(seme, 1, static_cast<int>(seme.size()));
      for (int x : seme) Togli(x);
      if (trovata) break;
    } while (std::next_permutation(scelta.begin(), scelta.end()));
    escludi_ = -1;
    return trovata;
  }

  bool OgniRigaNecessaria(int g, int h) {
    for (size_t r = 0; r < righe_.size(); ++r)
      if (!RigaNecessaria(r, g, h)) return false;
    return true;
  }

 private:
  // Adds x to the drawn set; false once `volte_` counted rows hold g of it.
  bool Metti(int x) {
    for (int r : contiene_[static_cast<size_t>(x)])
      if (++conta_[static_cast<size_t>(r)] == g_ && r != escludi_) ++piene_;
    return piene_ < volte_;
  }
  void Togli(int x) {
    for (int r : contiene_[static_cast<size_t>(x)])
      if (conta_[static_cast<size_t>(r)]-- == g_ && r != escludi_) --piene_;
  }

  // Looks for a bad set of h_ indices among `da`..n_ with `quanti` chosen.
  bool Cerca(int quanti, int da) {
    if (quanti == h_) return true;
    for (int x = da; x <= n_ - (h_ - quanti - 1); ++x) {
      bool ok = Metti(x);
      bool trovata = ok && Cerca(quanti + 1, x + 1);
      Togli(x);
      if (trovata) return true;
    }
    return false;
  }

  bool CercaConSeme(const std::vector<int>& seme, int da, int quanti) {
    if (quanti == h_) return true;
    for (int x = da; x <= n_; ++x) {
      if (std::find(seme.begin(), seme.end(), x) != seme.end()) continue;
      bool ok = Metti(x);
      bool trovata = ok && CercaConSeme(seme, x + 1, quanti + 1);
      Togli(x);
      if (trovata) return true;
    }
    return false;
  }

  const Righe& righe_;
  int n_;
  std::vector<std::vector<int>> contiene_;
  std::vector<int> conta_;
  int escludi_ = -1;
  int volte_ = 1;
  int piene_ = 0;  // counted rows holding g of the drawn set
  int g_ = 0;
  int h_ = 0;
};

inline std::vector<int> ProfiloCompleto(const Righe& righe, int n, int hMax) {
  Copertura c(righe, n);
  std::vector<int> p;
  for (int h = 1; h <= hMax; ++h) p.push_back(h > n ? -1 : c.Profilo(h, p.empty() ? 0 : p.back()));
  return p;
}

// Row-string form: fields of two characters, one-digit indices followed by a
// blank, the last blank optional; returns "" when well formed.
inline std::string FormaRiga(const std::string& s, int campi, int n) {
  if (s.size() != static_cast<size_t>(2 * campi) && s.size() != static_cast<size_t>(2 * campi - 1))
    return "lunghezza " + std::to_string(s.size());
  std::vector<int> r = LeggiRiga(s);
  if (r.size() != static_cast<size_t>(campi)) return "campi";
  for (size_t i = 0; i < s.size(); i += 2) {
    char a = s[i];
    char b = i + 1 < s.size() ? s[i + 1] : ' ';
    bool una = a >= '1' && a <= '9' && b == ' ';
    bool due = a >= '1' && a <= '9' && b >= '0' && b <= '9';
    if (!una && !due) return "campo " + std::to_string(i / 2 + 1);
  }
  if (s.size() == static_cast<size_t>(2 * campi - 1) && r.back() >= 10) return "riga tronca";
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] < 1 || r[i] > n) return "indice fuori campo";
    if (i > 0 && r[i] <= r[i - 1]) return "non crescente";
  }
  return "";
}

inline bool Lessicografica(const Righe& righe) {
  return std::is_sorted(righe.begin(), righe.end());
}

inline bool Colessicografica(const Righe& righe) {
  return std::is_sorted(
      righe.begin(), righe.end(), [](const std::vector<int>& a, const std::vector<int>& b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
      });
}

inline bool SenzaRipetizioni(const Righe& righe) {
  std::set<std::vector<int>> visti(righe.begin(), righe.end());
  return visti.size() == righe.size();
}

inline std::vector<int> RighePerIndice(const Righe& righe, int n) {
  std::vector<int> c(static_cast<size_t>(n) + 1, 0);
  for (const auto& r : righe)
    for (int x : r)
      if (x >= 1 && x <= n) ++c[static_cast<size_t>(x)];
  return c;
}

// Indices of 1..n in no row.
inline std::vector<int> Assenti(const Righe& righe, int n) {
  std::vector<int> c = RighePerIndice(righe, n), out;
  for (int x = 1; x <= n; ++x)
    if (c[static_cast<size_t>(x)] == 0) out.push_back(x);
  return out;
}

inline int SovrapposizioneMassima(const Righe& righe) {
  int m = 0;
  for (size_t i = 0; i < righe.size(); ++i)
    for (size_t j = i + 1; j < righe.size(); ++j) {
      int c = 0;
      for (int x : righe[i]) c += std::count(righe[j].begin(), righe[j].end(), x) > 0;
      m = std::max(m, c);
    }
  return m;
}

inline int Comuni(const std::vector<int>& a, const std::vector<int>& b) {
  int c = 0;
  for (int x : a) c += std::count(b.begin(), b.end(), x) > 0;
  return c;
}

// How many rows hold all of `insieme`.
inline int RigheCon(const Righe& righe, const std::vector<int>& insieme) {
  int c = 0;
  for (const auto& r : righe) {
    bool tutti = true;
    for (int x : insieme) tutti = tutti && std::find(r.begin(), r.end(), x) != r.end();
    c += tutti;
  }
  return c;
}

}  // namespace zef::taba

namespace zef::taba {

enum class Ordine { Libero, Lessicografico, Colessicografico };
// How a row ending in a one-digit index is stored.
enum class Chiusura { Dodici, Undici, Libera };

struct Attesa {
  const char* codice;
  int righe;
  const char* profilo;  // G(1) to G(6) as digits; nullptr when not stated
  Ordine ordine;
  bool necessarie;  // every row needed for the code's own guarantee
  Chiusura chiusura;
};

inline const std::vector<std::string>& StringheTabella(std::string_view codice) {
  static const std::vector<std::string> vuota;
  const auto* righe = RigheTabellaRidotto(codice);
  if (righe == nullptr) {
    ADD_FAILURE() << "manca la tabella " << codice;
    return vuota;
  }
  return *righe;
}

inline int NumeriDelCodice(std::string_view codice) {
  return (codice[3] - '0') * 10 + (codice[4] - '0');
}

// The checks every six-number table shares: count, row form, order, the
// guarantee of its own code, the profile and the needed rows.
inline void VerificaTabella(const Attesa& a) {
  SCOPED_TRACE(a.codice);
  const auto& s = StringheTabella(a.codice);
  ASSERT_EQ(static_cast<int>(s.size()), a.righe);
  const int n = NumeriDelCodice(a.codice);
  const int g = a.codice[8] - '0';
  const int h = a.codice[9] - '0';
  for (const auto& r : s) {
    EXPECT_EQ(FormaRiga(r, 6, n), "") << "[" << r << "]";
    const bool corta = r.size() == 11;
    const bool cifraFinale =
        r.size() >= 11 && r[10] >= '1' && r[10] <= '9' && (r.size() == 11 || r[11] == ' ');
    if (a.chiusura == Chiusura::Dodici) {
      EXPECT_EQ(r.size(), 12u) << "[" << r << "]";
    }
    if (a.chiusura == Chiusura::Undici && cifraFinale) {
      EXPECT_TRUE(corta) << "[" << r << "]";
    }
  }
  const Righe righe = LeggiRighe(s);
  if (a.ordine == Ordine::Lessicografico) {
    EXPECT_TRUE(Lessicografica(righe));
  }
  if (a.ordine == Ordine::Colessicografico) {
    EXPECT_TRUE(Colessicografica(righe));
  }
  Copertura c(righe, n);
  if (a.profilo != nullptr) {
    // The profile holds the code's own guarantee: G(h) >= g.
    std::string p;
    for (int k = 1, gk = 0; k <= 6; ++k) p += static_cast<char>('0' + (gk = c.Profilo(k, gk)));
    EXPECT_EQ(p, a.profilo);
    EXPECT_GE(p[static_cast<size_t>(h - 1)] - '0', g);
  } else {
    EXPECT_TRUE(c.Garanzia(g, h));
  }
  if (a.necessarie) {
    EXPECT_TRUE(c.OgniRigaNecessaria(g, h));
  }
}

}  // namespace zef::taba
