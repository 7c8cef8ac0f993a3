#pragma once
// The one generator of random condition settings for the tests that compare two evaluations of
// the same setting (the engine's plan against the reference evaluator, the diagnosis against the
// reference evaluator). It walks the condition catalogue, so a new condition family is drawn as
// soon as the catalogue lists it.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/base/Casuale.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef::test {

// What a comparison can take. The defaults are the engine's: everything the engine reads, values
// outside the tables included.
struct ProfiloCasuale {
  int numeriMin = 8, numeriMax = 20;
  double marcaAmmessa = 0.55;  // share of value marks 1; the rest split between 2 and 0
  double spenta = 0.1;         // a condition with marks left out of play
  // Chance of a run with none of a group of families, and the share of families drawn otherwise.
  double senzaFamiglie = 0.3, famiglia = 0.12;
  double senzaLivelli = 0.4;             // runs without any recovery level
  int livelloMassimo = 5;                // recovery levels are drawn from 1 up to this
  bool fisse = true;                     // fixed numbers, now and then a count that does not match
  bool fuoriTabella = true;              // a missing picchetto, negative levels
  bool riservate = true;                 // marks on 42..44, which no window sets
  bool intervalliChiusi = false;         // every range a user sets has a maximum above its minimum
  bool puntiUgualiMin = true;            // equal-points minima
  bool schemiCollegabili = true;         // links may hold the odd/even patterns when not in play
  double link = 0.35, linkPunti = 0.25;  // chance of links, of point links
  double colonneFiltro = 0.6, quadri = 0.4;  // chance of filter columns, of AND/OR boxes
  int filtriMassimi = 6;                     // filter columns are drawn from 1 up to this
  int numeroMassimo =
      48;  // the forecast and the filter columns' extra numbers are drawn up to this
};

class GeneratoreCondizioni {
 public:
  GeneratoreCondizioni(uint64_t seme, ProfiloCasuale profilo = {}) : r_(seme), p_(profilo) {}

  int I(int a, int b) { return static_cast<int>(r_.Intero(a, b)); }
  bool P(double p) { return r_.Uniforme() < p; }

  // Fills the forecast and the whole condition setting of s (and the archive tables the delay
  // conditions read); gives the numbers in play.
  std::vector<int> Imposta(Stato& s) {
    senzaLivelli_ = P(p_.senzaLivelli);
    std::vector<int> numeri = Pronostico(s);
    ImpostazioneCondizioni& imp = s.condizioni;
    if (P(p_.colonneFiltro)) ColonneFiltro(imp, numeri);
    Schemi(imp);
    Misure(s);
    SecondoPasso(s);
    Collegamenti(imp);
    Livelli(imp);
    if (P(p_.quadri)) Quadri(imp, numeri);
    return numeri;
  }

 private:
  // Marks biased towards allowed, so that some columns pass.
  uint8_t Marca() { return static_cast<uint8_t>(P(p_.marcaAmmessa) ? 1 : P(0.5) ? 2 : 0); }
  int Livello() { return senzaLivelli_ ? 0 : P(0.05) ? 41 : P(0.5) ? 0 : I(1, p_.livelloMassimo); }

  std::vector<int> Pronostico(Stato& s) {
    const int quanti = I(p_.numeriMin, p_.numeriMax);
    std::vector<int> numeri;
    while (static_cast<int>(numeri.size()) < quanti) {
      const int n = I(1, p_.numeroMassimo);
      if (std::find(numeri.begin(), numeri.end(), n) == numeri.end()) numeri.push_back(n);
    }
    s.pronostico.StatoNumeri.fill(0);
    for (int n : numeri) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    const int fisse = p_.fisse && P(0.3) ? I(1, 2) : 0;
    for (int i = 0; i < fisse; ++i)
      s.pronostico.StatoNumeri[static_cast<size_t>(numeri[static_cast<size_t>(i)])] = 2;
    s.pronostico.NumeroFisse = fisse + (p_.fisse && P(0.05) ? 1 : 0);
    return numeri;
  }

  // Condition n in play (now and then only set), with marks over its values and its levels.
  void InGioco(ImpostazioneCondizioni& imp, int n) {
    const DescrittoreCondizione& d = Condizione(n);
    imp.CondizioneAttiva[static_cast<size_t>(n)] = P(p_.spenta) ? 0 : 1;
    const std::span<uint8_t> marche = RigaMarche(imp, n);
    for (uint8_t& m : marche) m = Marca();
    if (d.Marche == TabellaMarche::ValoriRitardoAmbata)
      for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) ImpostaMarca(imp, n, v, Marca());
    if (d.Livelli == TabellaLivelli::LivelloCondizione)
      ImpostaLivello(imp, n, 0, Livello());
    else
      for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) ImpostaLivello(imp, n, v, Livello());
  }

  void ColonneFiltro(ImpostazioneCondizioni& imp, const std::vector<int>& numeri) {
    const int quanti = static_cast<int>(numeri.size());
    imp.CondizioneAttiva[0] = 1;
    const int nf = I(1, p_.filtriMassimi);
    imp.DimensionaColonneFiltro(nf);
    for (int f = 1; f <= nf; ++f) {
      if (!P(0.1))
        for (int k = I(4, 14); k > 0; --k)
          imp.NumeriColonneFiltro[static_cast<size_t>(f)][static_cast<size_t>(
              numeri[static_cast<size_t>(I(0, quanti - 1))])] = 1;
      if (P(0.3))
        for (int k = I(1, 5); k > 0; --k)
          imp.NumeriColonneFiltro[static_cast<size_t>(f)]
                                 [static_cast<size_t>(I(1, p_.numeroMassimo))] = 1;
      if (P(0.6))
        for (uint8_t& m : imp.LivelliPuntiFiltro[static_cast<size_t>(f)]) m = Marca();
      if (P(0.5))
        for (uint8_t& m : imp.LivelliConsecutiviFiltro[static_cast<size_t>(f)]) m = Marca();
      for (int tipo = 0; tipo <= 1; ++tipo)
        for (uint8_t& L :
             imp.ValoriColonneFiltro[static_cast<size_t>(tipo)][static_cast<size_t>(f)])
          L = static_cast<uint8_t>(Livello());
    }
    if (P(0.3))
      for (int v = 0; v <= 6; ++v) {
        if (p_.puntiUgualiMin) imp.PuntiUgualiMin[static_cast<size_t>(v)] = P(0.8) ? 0 : 1;
        imp.PuntiUgualiMax[static_cast<size_t>(v)] = P(0.6) ? PuntiUgualiSenzaLimite : I(1, nf);
        imp.PuntiUgualiMax2[static_cast<size_t>(v)] = P(0.7) ? PuntiUgualiSenzaLimite : I(1, nf);
      }
  }

  // The odd/even patterns 51..61 (any rows) and the sequele of 23..33 with their conditions.
  void Schemi(ImpostazioneCondizioni& imp) {
    if (!P(0.6)) return;
    for (int k = 1; k <= 11; ++k) {
      if (!P(0.3)) continue;
      const int n = 50 + k;
      for (int p = 1; p <= 6; ++p)
        imp.SchemiPariDispari[static_cast<size_t>(k)][static_cast<size_t>(p)] =
            static_cast<uint8_t>(I(0, 2));
      InGioco(imp, n);
      if (p_.fuoriTabella && P(0.03))
        imp.LivelliRecupero[static_cast<size_t>(n)][static_cast<size_t>(I(0, 6))] = -1;
    }
  }

  // Every family the catalogue lists with marks per value, by its own share: the first-pass
  // measures, the shape conditions, the position digits; then the picchetto rows.
  void Misure(Stato& s) {
    ImpostazioneCondizioni& imp = s.condizioni;
    const double p = P(p_.senzaFamiglie) ? 0 : p_.famiglia;
    if (P(0.5))
      for (int n = 1; n <= 48; ++n)
        s.archivio.RitardoCorrente[static_cast<size_t>(n)] = I(0, P(0.5) ? 20 : 90);
    for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
      const bool misura = d.CodiceB >= 4 || (d.Numero >= 1 && d.Numero <= 37) ||
                          d.Famiglia == FamigliaCondizione::CifraPosizione;
      if (!misura) continue;
      // The many small families (digits, pairs, shapes) each less often.
      const bool piccola = d.Famiglia == FamigliaCondizione::DistanzaTraNumeri ||
                           d.Famiglia == FamigliaCondizione::PresenzaCifra || d.VoceA > 0;
      if (!P(piccola ? p / 2 : p)) continue;
      InGioco(imp, d.Numero);
      if (d.Famiglia == FamigliaCondizione::Sequela) {
        auto& q = imp.SchemiSequele[static_cast<size_t>(d.Numero - 22)];
        const int L = I(0, 6);
        q.fill(3);
        q[0] = static_cast<uint8_t>(L);
        for (int j = 1; j <= L; ++j) q[static_cast<size_t>(j)] = static_cast<uint8_t>(I(0, 2));
      }
      if (d.Numero == 111 && P(0.5)) {  // a band of sums, as users set it: whole subtrees fall out
        const int da = I(21, 200), a = da + I(0, 80);
        for (int v = 0; v <= 280; ++v)
          imp.ValoriSomme[1][static_cast<size_t>(v)] = v < da || v > a ? 0 : P(0.8) ? 1 : Marca();
      }
    }
    if (P(p)) Picchetto(imp);
  }

  void Picchetto(ImpostazioneCondizioni& imp) {
    imp.CondizioneAttiva[143] = P(p_.spenta) ? 0 : 1;
    imp.RighePicchettoSomma = I(1, 3);
    for (int r = 1; r <= imp.RighePicchettoSomma; ++r) {
      const auto R = static_cast<size_t>(r);
      imp.PicchettoDellaRiga[R] = static_cast<uint8_t>(P(0.5)                       ? 0
                                                       : p_.fuoriTabella && P(0.05) ? 11
                                                                                    : I(1, 10));
      for (int x = 1; x <= 48; ++x)
        imp.MarchePicchettoSomma[R][static_cast<size_t>(x)] = P(0.3) ? 1 : 0;
      for (int q = 1; q <= 10; ++q)
        for (int x = 1; x <= 48; ++x)
          imp.ValoriPicchetti[static_cast<size_t>(q)][static_cast<size_t>(x)] = I(0, 2000);
      for (int j = 1; j <= 5; ++j) {
        auto& c = imp.IntervalliPicchettoSomma[R][static_cast<size_t>(j)];
        for (int b : {1, 3})
          if (P(0.5)) {
            c[static_cast<size_t>(b)] = I(0, 6000);
            c[static_cast<size_t>(b) + 1] =
                !p_.intervalliChiusi && P(0.1) ? 0 : c[static_cast<size_t>(b)] + I(1, 8000);
          }
        imp.LivelliPicchettoSomma[R][static_cast<size_t>(j)] = static_cast<uint8_t>(Livello());
      }
    }
  }

  // A range row of 78 or 142: three ranges and the recovery range, each now and then, around v.
  template <typename T>
  void Intervalli(T* celle, int64_t v, int64_t ampiezza) {
    for (int k = 1; k <= 7; k += 2)
      if (P(0.35)) {
        const int64_t mn = std::max<int64_t>(0, v - I(0, static_cast<int>(ampiezza)));
        celle[k] = static_cast<T>(mn);
        celle[k + 1] = static_cast<T>(
            !p_.intervalliChiusi && P(0.1) ? 0 : mn + I(1, static_cast<int>(ampiezza)));
      }
  }

  // The second-pass families of runs, decades and units, the comparison set, the forecast
  // windows, the remainders and the archive conditions 78, 79, 141 and 142.
  void SecondoPasso(Stato& s) {
    ImpostazioneCondizioni& imp = s.condizioni;
    StatoArchivio& a = s.archivio;
    const double p = P(p_.senzaFamiglie) ? 0 : p_.famiglia + 0.03;
    for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
      const bool unValore = (d.Numero >= 38 && d.Numero <= 41) ||
                            d.Famiglia == FamigliaCondizione::Conteggio ||
                            d.Famiglia == FamigliaCondizione::Resto ||
                            d.Famiglia == FamigliaCondizione::DecinePiuUnita ||
                            (d.Famiglia == FamigliaCondizione::Riservata && p_.riservate);
      if (unValore && P(p)) InGioco(imp, d.Numero);
    }
    if (P(0.5))
      for (int n = 1; n <= 48; ++n) imp.NumeriUguVerticale[static_cast<size_t>(n)] = P(0.2) ? 1 : 0;
    if (P(p)) {
      for (int n = 1; n <= 48; ++n)
        a.RitardoAmbata[static_cast<size_t>(n)] = I(0, P(0.2) ? 120 : 40);
      InGioco(imp, 141);
    }
    if (P(p)) {
      imp.CondizioneAttiva[78] = P(p_.spenta) ? 0 : 1;
      for (int n = 1; n <= 48; ++n) {
        const auto x = static_cast<size_t>(n);
        a.RitVariUsciti[x] = I(0, 20);
        a.RitVariFrequenza[x] = I(0, 50000);
        a.RitVariRitardo[x] = I(0, 30);
        a.RitVariRitardoMax[x] = I(0, 60);
        a.RitVariIndice[x] = I(0, 30000);
        a.RitVariPercUscita[x] = I(0, 400000);
      }
      const int64_t tipici[6] = {60 * kUnitaValuta,  150000, 90 * kUnitaValuta,
                                 180 * kUnitaValuta, 90000,  1200000};
      for (int r = 0; r <= 5; ++r) {
        if (!P(0.45)) continue;
        Intervalli(imp.RitVariLimiti[static_cast<size_t>(r)].data(), tipici[r], tipici[r]);
        imp.RitVariLivelli[static_cast<size_t>(r)] = Livello();
      }
    }
    if (P(p)) {
      imp.CondizioneAttiva[142] = P(p_.spenta) ? 0 : 1;
      for (int x = 1; x <= 48; ++x)
        for (int y = x + 1; y <= 48; ++y)
          a.RitardoAmbo[static_cast<size_t>(100 * x + y)] = I(0, 30);
      for (int r = 0; r <= 15; ++r) {
        if (!P(r == 0 ? 0.5 : 0.12)) continue;
        Intervalli(imp.LimitiRitardiAmbi[static_cast<size_t>(r)].data(), r == 0 ? 225 : 15,
                   r == 0 ? 200 : 20);
        imp.LivelliRitardiAmbi[static_cast<size_t>(r)] = Livello();
      }
    }
  }

  // Links and point links draw their members from the conditions in play (and the patterns).
  void Collegamenti(ImpostazioneCondizioni& imp) {
    std::vector<int> collegabili;
    for (int n = 1; n <= 200; ++n)
      if ((p_.schemiCollegabili && n >= 51 && n <= 61) ||
          imp.CondizioneAttiva[static_cast<size_t>(n)] == 1)
        collegabili.push_back(n);
    if (P(p_.link)) {
      for (int k = 1, nl = I(1, 3); k <= nl; ++k) {
        const auto K = static_cast<size_t>(k);
        imp.LinkAttivo[K] = 1;
        for (int n : collegabili)
          if (P(0.3)) {
            imp.MembriLink[K][static_cast<size_t>(n)] = 1;
            imp.LinkCondizione[static_cast<size_t>(n)] = static_cast<uint8_t>(k);
          }
        imp.LimitiLink[0][K] = static_cast<int16_t>(I(0, 1));
        imp.LimitiLink[1][K] = static_cast<int16_t>(I(1, 3));
      }
      imp.ErroriLinkMax = I(0, 3);
      imp.LinkSbagliatiMax = I(0, 2);
    }
    if (P(p_.linkPunti)) {
      for (int k = 1, np = I(1, 2); k <= np; ++k) {
        const auto K = static_cast<size_t>(k);
        imp.LinkPuntiAttivo[K] = 1;
        for (int n : collegabili)
          if (P(0.4)) {
            imp.MembriLinkPunti[K][static_cast<size_t>(n)] = 1;
            imp.LinkPuntiCondizione[static_cast<size_t>(n)] = 1;
          }
        imp.LimitiLinkPunti[0][K] = static_cast<int16_t>(I(0, 4));
        imp.LimitiLinkPunti[1][K] = static_cast<int16_t>(I(3, 12));
      }
      imp.QuadriSbagliatiMax = I(0, 1);
    }
  }

  // Level bounds and mixed groups.
  void Livelli(ImpostazioneCondizioni& imp) {
    if (!P(0.5)) return;
    for (int L = 1; L <= 5; ++L) {
      imp.LivelloMin[static_cast<size_t>(L)] = P(0.8) ? 0 : 1;
      imp.LivelloMax[static_cast<size_t>(L)] = I(0, 4);
      if (P(0.4)) {
        const int G = I(0, 3);
        imp.LivelliMescolati[static_cast<size_t>(L)][static_cast<size_t>(G)] = 1;
        imp.MescolatiMax[static_cast<size_t>(G)] = I(0, 4);
      }
    }
  }

  void Quadri(ImpostazioneCondizioni& imp, const std::vector<int>& numeri) {
    const int quanti = static_cast<int>(numeri.size());
    for (int q = 1; q <= 20; ++q) {
      if (!P(0.15)) continue;
      const auto Q = static_cast<size_t>(q);
      imp.QuadroAndOrAttivo[Q] = P(0.9) ? 1 : 0;
      imp.QuadroAndOrTipo[Q] = P(0.5) ? 1 : 0;
      const int nc = I(1, 4);
      imp.DimensionaQuadro(q, nc);
      for (int k = 1; k <= nc; ++k) {
        for (int i = I(3, 12); i > 0; --i)
          imp.NumeriQuadro[Q][static_cast<size_t>(k)]
                          [static_cast<size_t>(numeri[static_cast<size_t>(I(0, quanti - 1))])] = 1;
        for (uint8_t& v : imp.ValoriQuadriAndOr[Q][static_cast<size_t>(k)]) v = P(0.5) ? 1 : 0;
      }
      imp.QuadroAndOrColonneMin[Q] = P(0.7) ? 0 : I(1, 2);
      imp.QuadroAndOrColonneMax[Q] = P(0.5) ? 0 : I(1, 4);
      imp.QuadroAndOrPuntiMin[Q] = P(0.7) ? 0 : I(1, 4);
      imp.QuadroAndOrPuntiMax[Q] = P(0.5) ? 0 : I(2, 12);
    }
    for (uint8_t& k : imp.QuadriOrDaIndovinare) k = P(0.7) ? 1 : 0;
  }

  Casuale r_;
  ProfiloCasuale p_;
  bool senzaLivelli_ = false;
};

}  // namespace zef::test
