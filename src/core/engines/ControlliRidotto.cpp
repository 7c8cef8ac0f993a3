#include "core/engines/ControlliRidotto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <string>

#include "core/base/Casuale.h"
#include "core/base/Numeri.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/SvilupPerRid.h"
#include "core/engines/SviluppoOrtogonale.h"
#include "core/engines/SviluppoS.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/ConvertiRidotto.h"
#include "core/reduced/RidottiFatti.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The completion restarts from this seed at every call: the same forecast and settings always
// give the same added columns.
constexpr std::uint64_t kSemeCompletamento = 0x0C0DA5EEDull;
constexpr const char* kCodiceVuoto = "R0N00F0G00V00";

struct Pronostico {
  int F = 0;        // fixed numbers
  int nn = 0;       // numbers in play, not fixed
  int giocati = 0;  // F + nn
};

Pronostico ContaPronostico(const Stato& s) {
  Pronostico p;
  for (int x = 1; x <= std::clamp(s.gioco.NumeriGioco, 0, 90); ++x) {
    const auto st = s.pronostico.StatoNumeri[static_cast<size_t>(x)];
    p.F += st == 2;
    p.nn += st == 1;
  }
  p.giocati = p.F + p.nn;
  return p;
}

// The guarantee g the setup stored; 0 when the text holds no plain number.
int GaranziaScelta(const Stato& s) { return std::max(0, s.sviluppo.CodiceGaranzia); }

std::string CodiceR(const Pronostico& p, int g) {
  char b[24];
  std::snprintf(b, sizeof b, "R6N%02dF%dG%d6", p.nn, p.F, g);
  return b;
}

// Random columns of the numbers in play, each sorted; fixed numbers are not forced in and a
// column may repeat another.
void Completa(const Stato& s, const Pronostico& p, std::vector<Colonna6>& colonne) {
  const int ng = std::clamp(s.gioco.NumeriGioco, 0, 90);
  if (p.giocati < 6) return;
  const auto conteggio = static_cast<std::int64_t>(colonne.size());
  std::int64_t aggiunte =
      InteroPari(static_cast<double>(s.ColonneIntegrali[static_cast<size_t>(p.nn)]) / 5.0);
  aggiunte = std::clamp<std::int64_t>(aggiunte, 0, kMassimoCompletamento - conteggio);
  Casuale caso(kSemeCompletamento);
  for (std::int64_t i = 0; i < aggiunte; ++i) {
    Colonna6 c{};
    for (int k = 0; k < 6; ++k) {
      int x;
      do {
        x = static_cast<int>(caso.Intero(1, ng));
      } while (s.pronostico.StatoNumeri[static_cast<size_t>(x)] == 0 ||
               std::find(c.begin(), c.begin() + k, x) != c.begin() + k);
      c[static_cast<size_t>(k)] = static_cast<std::uint8_t>(x);
    }
    std::sort(c.begin(), c.end());
    colonne.push_back(c);
  }
}

// The h-number subsets of six positions as position masks, and for every set of positions of
// the candidate found in one row, which subsets that row covers (more than soglia in common).
struct Copertura {
  std::array<std::uint32_t, 64> coperti{};
  std::uint32_t tutti = 0;
};

const Copertura& TabellaCopertura(int h, int soglia) {
  static std::array<std::array<Copertura, 8>, 7> tabelle = [] {
    std::array<std::array<Copertura, 8>, 7> t{};
    for (int hh = 1; hh <= 6; ++hh)
      for (int ss = 0; ss <= 7; ++ss) {
        Copertura& c = t[static_cast<size_t>(hh)][static_cast<size_t>(ss)];
        int i = 0;
        for (unsigned m = 0; m < 64; ++m) {
          if (std::popcount(m) != hh) continue;
          for (unsigned b = 0; b < 64; ++b)
            if (std::popcount(b & m) > ss) c.coperti[b] |= 1u << i;
          c.tutti |= 1u << i;
          ++i;
        }
      }
    return t;
  }();
  return tabelle[static_cast<size_t>(h)][static_cast<size_t>(std::clamp(soglia, 0, 7))];
}

// Positions of the candidate whose number is in the row.
unsigned Presenti(const std::uint8_t* riga, const Colonna6& c) {
  unsigned b = 0;
  for (int p = 0; p < 6; ++p)
    for (int j = 0; j < 6; ++j)
      if (riga[j] == c[static_cast<size_t>(p)]) {
        b |= 1u << p;
        break;
      }
  return b;
}

// Every subset covered by rows 1..righe, row `salta` and, when asked, removed rows left out.
bool Coperta(const DepositoColonne& d, std::int32_t righe, std::int32_t salta, bool saltaRimosse,
             const Colonna6& c, int h, int soglia) {
  if (h < 1 || h > 6) return false;
  const Copertura& t = TabellaCopertura(h, soglia);
  std::uint32_t coperti = 0;
  righe = std::min(righe, d.RigheAllocate());
  for (std::int32_t q = 1; q <= righe; ++q) {
    if (q == salta) continue;
    const std::uint8_t* riga = d.Riga(q);
    if (saltaRimosse && riga[0] == 0) continue;
    coperti |= t.coperti[Presenti(riga, c)];
    if (coperti == t.tutti) return true;
  }
  // A negative threshold covers with any row at all; with none nothing is covered.
  return false;
}

// The lookup of one code: the columns when a table answers and its rows convert on the forecast.
// A table whose rows do not fit the forecast is no table (the conversion has shown its notice).
bool CercaColonne(Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                  const std::string& codice, std::vector<Colonna6>& colonne,
                  std::int64_t righeInPiu) {
  colonne.clear();
  s.sistemi.SorgenteColonne = codice;
  std::int32_t conteggio = kNessunRidotto;
  ApriRidProgramma(s, conteggio, righeInPiu);
  if (conteggio < 1 || conteggio >= kNessunRidotto) return false;
  if (!ConvertiRidottoInColonne(s, conteggio, pronostico)) return false;
  const MatricePosizioni& m = s.ridotti.ColonneLavoro;
  if (!m.Esiste(conteggio)) return false;
  colonne.resize(static_cast<size_t>(conteggio));
  for (std::int32_t r = 1; r <= conteggio; ++r)
    for (int j = 0; j < 6; ++j) colonne[static_cast<size_t>(r - 1)][j] = m.Cella(r, j + 1);
  return true;
}

}  // namespace

bool CercaColonneRidotto(Stato& s, const std::string& codice, std::vector<Colonna6>& colonne,
                         std::int64_t righeInPiu) {
  return CercaColonne(s, s.pronostico.StatoNumeri, codice, colonne, righeInPiu);
}

bool CercaColonneRidotto(Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                         const std::string& codice, std::vector<Colonna6>& colonne) {
  return CercaColonne(s, pronostico, codice, colonne, 0);
}

int NumeriGaranzia(int tipo) { return DatiTipoOrtogonale(tipo).h; }

int SogliaGaranziaTipo(int tipo) { return DatiTipoOrtogonale(tipo).t; }

bool GaranziaCoperta(const DepositoColonne& d, std::int32_t conteggio, const Colonna6& candidato,
                     int h, int soglia) {
  return Coperta(d, conteggio, 0, false, candidato, h, soglia);
}

namespace {

// Position masks of the k-subsets of six positions, in lexicographic order of positions.
std::vector<unsigned> MaschereLessicografiche(int k) {
  std::vector<unsigned> v;
  int idx[6];
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    unsigned m = 0;
    for (int i = 0; i < k; ++i) m |= 1u << idx[i];
    v.push_back(m);
    int i = k - 1;
    while (i >= 0 && idx[i] == 6 - k + i) --i;
    if (i < 0) return v;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace

ControlloGaranzia::ControlloGaranzia(int h, int soglia)
    : h_(h), g_(soglia + 1), indice_(std::clamp(soglia + 1, 1, 6)) {
  if (h_ < 1 || h_ > 6 || g_ < 1 || g_ > h_) return;
  const std::vector<unsigned> piccoli = MaschereLessicografiche(g_);
  const std::vector<unsigned> grandi = MaschereLessicografiche(h_);
  for (size_t j = 0; j < grandi.size(); ++j) {
    tutti_ |= 1u << j;
    for (size_t i = 0; i < piccoli.size(); ++i)
      if ((piccoli[i] & grandi[j]) == piccoli[i]) contenitori_[i] |= 1u << j;
  }
}

void ControlloGaranzia::Aggiungi(const std::uint8_t* colonna) {
  if (tutti_ != 0) indice_.Aggiungi(colonna);
}

bool ControlloGaranzia::Coperta(const Colonna6& candidato) const {
  if (tutti_ == 0) return false;
  Colonna6 c = candidato;
  std::sort(c.begin(), c.end());
  std::uint32_t presenti = indice_.Presenti(c.data());
  std::uint32_t coperti = 0;
  for (int i = 0; presenti != 0; ++i, presenti >>= 1)
    if (presenti & 1u) coperti |= contenitori_[static_cast<size_t>(i)];
  return coperti == tutti_;
}

bool ColonnaEccedente(const DepositoColonne& d, std::int32_t r, int k, int soglia) {
  if (r < 1 || r > std::min(d.ColonneInMemoria, d.RigheAllocate())) return false;
  Colonna6 c;
  std::copy(d.Riga(r), d.Riga(r) + 6, c.begin());
  return Coperta(d, d.ColonneInMemoria, r, true, c, k, soglia);
}

RidottoSviluppo PreparaRidottoSviluppo(Stato& s) {
  RidottoSviluppo r;
  const Pronostico p = ContaPronostico(s);
  const int tipo = s.sviluppo.TipoSviluppo;
  const int g0 = GaranziaScelta(s);
  s.comandi.FisseRidotto = p.F;
  // The orthogonal table's lookup keeps room for the saved table's rows.
  std::int64_t righeSalvate = 0;

  // A guarantee the code can carry (one digit) that the fixed numbers alone do not give.
  const bool primoTest = g0 > p.F && g0 <= 9 && p.giocati >= 7;
  std::vector<Colonna6> salvate;
  if (tipo <= 0) {
    // The difference path: one table, or none.
    if (primoTest) {
      if (CercaColonneRidotto(s, CodiceR(p, g0), r.colonne))
        r.conteggio = static_cast<std::int32_t>(r.colonne.size());
    } else if (g0 >= 1 && g0 <= 9 && CercaColonneRidotto(s, kCodiceVuoto, r.colonne)) {
      // Six numbers only, or fixed numbers that give the guarantee alone: the one column of the
      // fixed numbers and the lowest numbers in play, once (the orthogonal path would add it
      // twice).
      r.conteggio = static_cast<std::int32_t>(r.colonne.size());
    }
    return r;
  }
  if (!(primoTest && tipo >= 5)) {
    // Types 1..4 start from the table of the next higher guarantee out of six; any type without
    // the first test from the single column.
    const std::string codice =
        primoTest ? CodiceR(p, g0 < 5 ? g0 + 1 : g0) : std::string(kCodiceVuoto);
    if (CercaColonneRidotto(s, codice, salvate))
      righeSalvate = static_cast<std::int64_t>(salvate.size());
  }

  const TipoOrtogonale t = DatiTipoOrtogonale(tipo);
  r.SogliaGaranzia = t.t;  // g - 1; 4 for a type outside the table
  s.calcolo.DescrizioneSistema = "Ortogonale " + t.etichetta + " L.6";
  std::string codice = kCodiceVuoto;
  if (t.g > p.F && p.giocati >= 7) {
    char b[64];
    std::snprintf(b, sizeof b, "O6N%02dF%dG%d%d", p.nn, p.F, t.g, t.h);
    codice = b;
  }
  if (!CercaColonneRidotto(s, codice, r.colonne, righeSalvate)) r.colonne.clear();
  r.colonne.insert(r.colonne.end(), salvate.begin(), salvate.end());

  if (static_cast<std::int64_t>(r.colonne.size()) < kMassimoCompletamento && tipo >= 1 &&
      t.g == t.h && t.g > 0)
    Completa(s, p, r.colonne);
  r.conteggio = static_cast<std::int32_t>(r.colonne.size());
  return r;
}

void SviluppaRidottoSenzaCondizioni(Stato& s, int& risposta) {
  const ImpostazioneCondizioni& imp = s.condizioni;
  for (int c = kAttivazioneScandita.Da; c <= kAttivazioneScandita.A; ++c)
    if (imp.CondizioneAttiva[static_cast<size_t>(c)] != 0) return;
  for (int q = 0; q <= NumeroQuadri; ++q)
    if (imp.QuadroAndOrAttivo[static_cast<size_t>(q)] != 0) return;
  const Pronostico p = ContaPronostico(s);
  s.comandi.FisseRidotto = p.F;
  const int g = GaranziaScelta(s);
  // Without a guarantee the table cannot be named: the engine develops instead.
  if (g < 1 || g > 9) return;
  const std::string codice = p.giocati >= 7 && p.F < g ? CodiceR(p, g) : std::string(kCodiceVuoto);
  std::vector<Colonna6> colonne;
  if (!CercaColonneRidotto(s, codice, colonne)) return;

  DepositoColonne& d = s.colonne;
  const auto conteggio = static_cast<std::int32_t>(colonne.size());
  const std::int64_t integrali = s.ColonneIntegrali[static_cast<size_t>(p.nn)];
  s.calcolo.ColonneEsaminate = integrali;
  d.ColonneCondizionate = integrali;
  d.ColonneTotali = 0;
  s.calcolo.NumeriGiocati = p.giocati;
  risposta = 100;
  const std::int64_t righe =
      std::min<std::int64_t>(d.CapacitaColonne, Combinazioni(p.giocati, 6) + 100001);
  if (!d.DimensionaPerSviluppo(std::max<std::int64_t>(righe, conteggio)) ||
      d.RigheAllocate() < conteggio) {
    UscitaPerErrore(s, kErroreMemoria, true);  // the table does not fit in memory
    MostraFineSviluppo(s);
    return;
  }
  d.ColonneInMemoria = 0;
  for (const Colonna6& c : colonne) std::copy(c.begin(), c.end(), d.Riga(++d.ColonneInMemoria));
  d.ColonneRidotte = conteggio;
  s.esecuzione.SistemaSviluppato = true;
  s.esecuzione.ColonneNonSalvate = true;
  AggiornaAvanzamento(s);
  MostraFineSviluppo(s);
}

PassoRidotto SviluppoDaRidotto(Stato& s, Avanzamento& av, std::int32_t& colonneIniziali,
                               std::unique_ptr<VerdettoCompilato>* compilato) {
  auto& sv = s.sviluppo;
  DepositoColonne& d = s.colonne;
  colonneIniziali = 0;
  if (sv.CoperturaSistema == 100.0 && sv.DifferenzaColonne > 1) {
    int risposta = 0;
    SviluppaRidottoSenzaCondizioni(s, risposta);
    if (risposta == 100 && sv.TipoSviluppo == 0) {
      RicontaColonneInMemoria(s);
      return PassoRidotto::Finito;
    }
  }
  if (sv.DifferenzaColonne <= 1 && sv.TipoSviluppo <= 1) return PassoRidotto::Nuovo;
  const RidottoSviluppo r = PreparaRidottoSviluppo(s);
  // No table, or (orthogonal types 5..14) nothing at all to start from: a fresh run. The matrix
  // then still holds the previous system, which must neither end the run nor be continued.
  if (r.conteggio < 1 || r.conteggio >= kNessunRidotto) return PassoRidotto::Nuovo;
  SvilupPerRid(s, r.colonne, {}, compilato);
  if (sv.TipoSviluppo >= 1 && sv.TipoSviluppo <= 4 && d.ColonneInMemoria > 0) {
    d.ColonneRidotte = d.ColonneInMemoria;
    EliminaColonneInPiu(s, av);
  }
  const Pronostico p = ContaPronostico(s);
  s.calcolo.NumeriGiocati = p.giocati;
  if (s.esecuzione.CalcoloAnnullato == 1) {
    MostraFineSviluppo(s);
    return PassoRidotto::Finito;
  }
  const std::int32_t m = d.ColonneInMemoria;
  if (r.conteggio == m) {
    // Every column of the reduced system passed: they stand for the whole integral system.
    const auto mostrate = ValoreCifre(s.schermo.Labba[1]);
    s.calcolo.ColonneEsaminate = mostrate ? *mostrate : Combinazioni(p.giocati, 6);
    d.ColonneRidotte = m;
    RicontaColonneInMemoria(s);
    AggiornaAvanzamento(s);
    MostraFineSviluppo(s);
    return PassoRidotto::Finito;
  }
  colonneIniziali = m;
  return PassoRidotto::Continua;
}

void RicontaColonneInMemoria(Stato& s) {
  SvuotaMemoriaSviluppo(s);
  ContaColonneInMemoria(s);
}

void ContaColonneInMemoria(Stato& s) {
  if (s.opzioni.ModoCondizioniSistema <= 0) return;
  // Only the columns in memory: the overflow file is not read.
  const ContatoreCondizioni contatore = ContatoreDelloStato(s, false);
  const DepositoColonne& d = s.colonne;
  const std::int32_t righe = std::min(d.ColonneInMemoria, d.RigheAllocate());
  for (std::int32_t r = 1; r <= righe; ++r) {
    ColonnaInEsame c{};
    for (int k = 0; k < 6; ++k) c[static_cast<size_t>(k) + 1] = d.Riga(r)[k];
    contatore.Conta(s.distribuzioni, c);
  }
}

}  // namespace zef
