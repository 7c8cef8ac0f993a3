#include "core/engines/SwiluppoRid.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/SviluppoS.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr std::size_t kBlocco = 2000;
constexpr std::size_t kResiduoBlocco = 1000;
constexpr int64_t kAnello = 10000;
constexpr int kErroreLettura = 62;  // a damaged overflow file: input past its end

std::string Segno(int64_t v) { return TestoNumeroSenzaCoda(v); }

// The matrix rows by their column, so that the rows a kept column represents are found by
// listing its near columns instead of scanning every row after the batch. Columns are ranked
// among the six-number sets of the numbers the matrix holds; rows of one column are chained.
class IndiceRighe {
 public:
  // Largest table of ranks worth building (every column of 50 numbers).
  static constexpr int64_t kMassimoRanghi = 16'000'000;

  // cedi() after each row, false to give up (a stop was asked).
  template <typename F>
  bool Costruisci(const DepositoColonne& d, int32_t righe, F&& cedi) {
    posto_.fill(-1);
    std::array<bool, 91> presente{};
    for (int32_t r = 1; r <= righe; ++r) {
      for (int k = 0; k < 6; ++k) presente[std::min<int>(d.Riga(r)[k], 90)] = true;
      if (!cedi()) return false;
    }
    numeri_.clear();
    for (int n = 1; n <= 90; ++n)
      if (presente[n]) numeri_.push_back(static_cast<uint8_t>(n));
    const int U = static_cast<int>(numeri_.size());
    if (U < 6 || Bin(U, 6) > kMassimoRanghi) return false;
    // Places counted from the largest number: the ranks then fall as the columns rise, so that
    // rows in order (an enumerated system) touch the table in order.
    for (int i = 0; i < U; ++i)
      posto_[numeri_[static_cast<size_t>(i)]] = static_cast<int8_t>(U - 1 - i);
    // Zeroed a piece at a time: the tables of a large system take tens of milliseconds to fill.
    auto azzera = [&](std::vector<int32_t>& v, size_t n) {
      constexpr size_t kPezzo = 4096;
      v.clear();
      v.reserve(n);
      while (v.size() < n) {
        v.resize(std::min(n, v.size() + kPezzo));
        if (!cedi()) return false;
      }
      return true;
    };
    if (!azzera(testa_, static_cast<size_t>(Bin(U, 6))) ||
        !azzera(prossima_, static_cast<size_t>(righe) + 1))
      return false;
    // Built from the last row up, so that each chain runs in row order.
    for (int32_t r = righe; r >= 1; --r) {
      if (!cedi()) return false;
      const uint8_t* x = d.Riga(r);
      if (x[0] == 0) continue;
      int32_t& t = testa_[static_cast<size_t>(Rango(x))];
      prossima_[static_cast<size_t>(r)] = t;
      t = r;
    }
    return true;
  }

  // How many columns of these numbers share at least `minimo` numbers with c.
  int64_t QuanteVicine(const Colonna6& c, int minimo) const {
    const int a = InComune(c), b = static_cast<int>(numeri_.size()) - a;
    int64_t n = 0;
    for (int s = std::max(minimo, 0); s <= 6; ++s)
      if (s <= a && 6 - s <= b) n += Bin(a, s) * Bin(b, 6 - s);
    return n;
  }

  // Calls f(r) for the first row r, not yet taken, of every column that shares at least
  // `minimo` numbers with c. Rows leave the index when taken (Togli), so only the rows still to
  // come are visited, one look-up per near column.
  template <typename F>
  void OgniRigaVicina(const Colonna6& c, int minimo, F&& f) {
    // Places of the column's numbers and of the others, both ascending.
    std::vector<int> dentro, fuori;
    for (int i = static_cast<int>(numeri_.size()) - 1; i >= 0; --i) {
      const uint8_t n = numeri_[static_cast<size_t>(i)];
      (std::find(c.begin(), c.end(), n) != c.end() ? dentro : fuori).push_back(posto_[n]);
    }
    ranghi_.clear();
    std::array<int, 6> scelti{};
    for (int s = std::max(minimo, 0); s <= 6; ++s) {
      if (s > static_cast<int>(dentro.size()) || 6 - s > static_cast<int>(fuori.size())) continue;
      Combinazioni(dentro, s, [&](const int* da, int quanti) {
        Combinazioni(fuori, 6 - s, [&](const int* db, int quantiB) {
          std::merge(da, da + quanti, db, db + quantiB, scelti.begin());
          int64_t rango = 0;
          for (int i = 0; i < 6; ++i) rango += Bin(scelti[static_cast<size_t>(i)], i + 1);
          ranghi_.push_back(rango);
          __builtin_prefetch(&testa_[static_cast<size_t>(rango)], 1);
        });
      });
    }
    for (int64_t rango : ranghi_) {
      int32_t& t = testa_[static_cast<size_t>(rango)];
      // Every row of the column is represented: the chain empties.
      for (; t != 0; t = prossima_[static_cast<size_t>(t)]) f(t);
    }
  }
  // Row r (a row of the index, in row order) is taken: it leaves its chain.
  void Togli(int32_t r, const uint8_t* x) {
    int32_t& t = testa_[static_cast<size_t>(Rango(x))];
    if (t == r) t = prossima_[static_cast<size_t>(r)];
  }

 private:
  int64_t Rango(const uint8_t* x) const {
    // x ascending: its places descending.
    int64_t rango = 0;
    for (int i = 0; i < 6; ++i) rango += Bin(posto_[x[5 - i]], i + 1);
    return rango;
  }
  int InComune(const Colonna6& c) const {
    int a = 0;
    for (uint8_t n : c) a += posto_[std::min<int>(n, 90)] >= 0;
    return a;
  }
  // Every k-subset of v (ascending), as a pointer to its k entries.
  template <typename F>
  static void Combinazioni(const std::vector<int>& v, int k, F&& f) {
    std::array<int, 6> idx{}, val{};
    const int n = static_cast<int>(v.size());
    if (k == 0) {
      f(val.data(), 0);
      return;
    }
    for (int i = 0; i < k; ++i) idx[static_cast<size_t>(i)] = i;
    for (;;) {
      for (int i = 0; i < k; ++i)
        val[static_cast<size_t>(i)] = v[static_cast<size_t>(idx[static_cast<size_t>(i)])];
      f(val.data(), k);
      int i = k - 1;
      while (i >= 0 && idx[static_cast<size_t>(i)] == n - k + i) --i;
      if (i < 0) return;
      ++idx[static_cast<size_t>(i)];
      for (int j = i + 1; j < k; ++j)
        idx[static_cast<size_t>(j)] = idx[static_cast<size_t>(j - 1)] + 1;
    }
  }

  std::array<int8_t, 91> posto_{};
  std::vector<uint8_t> numeri_;
  std::vector<int32_t> testa_;     // by rank: the first row of that column, 0 for none
  std::vector<int32_t> prossima_;  // by row: the next row of the same column, 0 for none
  std::vector<int64_t> ranghi_;
  const TabellaBinomiali& binomiali_ = Binomiali();
  int64_t Bin(int n, int k) const {
    return static_cast<int64_t>(binomiali_[static_cast<size_t>(n)][static_cast<size_t>(k)]);
  }
};

class Riduzione {
 public:
  Riduzione(Stato& s, Avanzamento& av)
      : s_(s),
        av_(av),
        d_(s.colonne),
        D_(std::clamp(s.sviluppo.DifferenzaColonne, 2, 7)),
        blocco_(D_, kBlocco, kResiduoBlocco) {}
  void Esegui();

 private:
  bool FineBlocco();
  bool Decidi(bool parziale);
  bool Tieni(const Colonna6& c);
  void PulisciMatrice(const Colonna6& c);
  bool Raggiunto() const { return s_.sviluppo.CoperturaSistema < 100.0 && coperte_ >= obiettivo_; }
  bool Fermato() const { return s_.esecuzione.CalcoloAnnullato > 0; }
  // A yield once 20 ms have passed since the last one here, looked at every 1024 calls: the
  // index of a large matrix, and runs of the file's columns that kept ones represent (which fill
  // no batch, whose end yields), take long. At 50 ms the window, whose refresh takes its own
  // share on a busy machine, went up to 100 ms without a turn. False when a stop was asked.
  bool CediOgniTanto() {
    if ((++chiamate_ & 1023u) != 0) return true;
    const auto ora = std::chrono::steady_clock::now();
    if (ora - ceduto_ < std::chrono::milliseconds(20)) return true;
    ceduto_ = ora;
    av_.Cedi();
    return !Fermato();
  }
  void Mostra();
  void MostraParziale();
  void Chiudi();
  void Fallisce(int errore) {
    UscitaPerErrore(s_, errore, false);
    fallito_ = true;
  }

  Stato& s_;
  Avanzamento& av_;
  DepositoColonne& d_;
  const int D_;
  int64_t coperte_ = 0, obiettivo_ = 0;
  int32_t righeMatrice_ = 0, inizioScansione_ = 1;
  bool leggiEccedenti_ = false, fallito_ = false;
  LottoDifferenza blocco_;
  std::vector<Colonna6> ridotte_;
  std::optional<IndiceRighe> righe_;
  // The ring of the last 10,000 kept columns: a column of the overflow file is compared with the
  // slots filled since the ring last wrapped.
  int64_t posizione_ = 0;
  std::optional<IndiceSottoinsiemi> anello_;
  uint32_t chiamate_ = 0;
  std::chrono::steady_clock::time_point ceduto_ = std::chrono::steady_clock::now();
  std::optional<ContatoreCondizioni> conta_;
};

void Riduzione::Mostra() {
  const int64_t cond = d_.ColonneCondizionate;
  if (cond < 1 || coperte_ < 1) return;
  MostraAvanzamento(s_, coperte_, cond, d_.ColonneRidotte);
}

void Riduzione::MostraParziale() {
  auto& sch = s_.schermo;
  sch.Labba[3] = Segno(d_.ColonneRidotte);
  sch.PannelloStato[4] = "Colonne finali = " + Segno(d_.ColonneRidotte);
  sch.Labba[4] = Segno(coperte_);
}

bool Riduzione::Tieni(const Colonna6& c) {
  ++d_.ColonneRidotte;
  ridotte_.push_back(c);
  if (anello_) {
    if (++posizione_ > kAnello) {
      posizione_ = 1;
      anello_->Svuota();
    }
    anello_->Aggiungi(c.data());
  } else if (++posizione_ > kAnello) {
    posizione_ = 1;
  }
  if (conta_) conta_->Conta(s_.distribuzioni, InEsame(c));
  return true;
}

// The matrix rows after the batch that the kept column represents are cleared and counted.
void Riduzione::PulisciMatrice(const Colonna6& c) {
  if (inizioScansione_ > righeMatrice_) return;
  const int minimo = 7 - D_;
  auto pulisci = [&](int32_t r) {
    uint8_t* x = d_.Riga(r);
    if (r < inizioScansione_ || r > righeMatrice_ || x[0] == 0) return;
    x[0] = 0;
    ++coperte_;
  };
  const int64_t resto = righeMatrice_ - inizioScansione_ + 1;
  if (righe_ && righe_->QuanteVicine(c, minimo) < resto) {
    righe_->OgniRigaVicina(c, minimo, pulisci);
    return;
  }
  for (int32_t r = inizioScansione_; r <= righeMatrice_; ++r) {
    const uint8_t* x = d_.Riga(r);
    if (x[0] == 0) continue;
    Colonna6 k;
    std::copy(x, x + 6, k.begin());
    if (LottoDifferenza::Vicine(c, k, D_)) pulisci(r);
  }
}

// Steps 1..9 of a batch; false when a stop was asked during the count.
bool Riduzione::Decidi(bool parziale) {
  const auto esito = blocco_.Riduci(
      parziale, [&](const Colonna6& c) { return Tieni(c); },
      [&] {
        av_.Cedi();
        return Fermato();
      },
      [&](const Colonna6& c, std::size_t rimosse) {
        coperte_ += static_cast<int64_t>(rimosse);
        PulisciMatrice(c);
        return Raggiunto();
      });
  return esito == LottoDifferenza::Esito::Completa;
}

// The end of a full batch; false ends the pass.
bool Riduzione::FineBlocco() {
  Decidi(righeMatrice_ > static_cast<int32_t>(kBlocco) || leggiEccedenti_);
  if (Raggiunto()) return false;
  av_.Cedi();
  if (Fermato()) return false;
  MostraParziale();
  Mostra();
  av_.Cedi();
  return true;
}

void Riduzione::Esegui() {
  auto& ese = s_.esecuzione;
  auto& ca = s_.calcolo;
  ese.CalcoloAnnullato = 0;
  SvuotaMemoriaSviluppo(s_);
  if (s_.opzioni.ModoCondizioniSistema > 0) conta_.emplace(ContatoreDelloStato(s_, false));

  const int64_t cond = d_.ColonneCondizionate;
  const int32_t inMemoria = std::min(d_.ColonneInMemoria, d_.RigheAllocate());
  leggiEccedenti_ = cond > inMemoria;
  righeMatrice_ =
      leggiEccedenti_ ? inMemoria : static_cast<int32_t>(std::min<int64_t>(cond, inMemoria));
  // The main engine writes its whole development to the file under partial coverage; the
  // re-elaboration only what the matrix could not hold. Lines already in the matrix are skipped.
  const int64_t salta = std::max<int64_t>(0, d_.ColonneEccedenti - (cond - d_.ColonneInMemoria));
  d_.ColonneRidotte = 0;
  obiettivo_ = ObiettivoCopertura(cond, s_.sviluppo.CoperturaSistema);
  if (ese.FinestraChiamante == 0) {
    ca.LarghezzaBarra = 30;
    ca.BarraPronosticoVisibile = true;
  }
  if (righeMatrice_ > static_cast<int32_t>(kBlocco)) {
    righe_.emplace();
    // Over a large matrix this takes long enough to yield in between.
    if (!righe_->Costruisci(d_, righeMatrice_, [this] { return CediOgniTanto(); })) righe_.reset();
  }
  if (leggiEccedenti_ && D_ <= 6) anello_.emplace(7 - D_);

  bool fine = Fermato();
  // Matrix phase.
  for (int32_t i = 1; i <= righeMatrice_ && !fine; ++i) {
    const uint8_t* x = d_.Riga(i);
    if (x[0] == 0) continue;
    if (righe_) righe_->Togli(i, x);
    Colonna6 c;
    std::copy(x, x + 6, c.begin());
    blocco_.Aggiungi(c);
    if (blocco_.Righe() >= kBlocco) {
      inizioScansione_ = i + 1;
      fine = !FineBlocco();
    }
  }
  // File phase.
  if (!fine && leggiEccedenti_) {
    inizioScansione_ = righeMatrice_ + 1;
    DepositoColonne vuoto;
    SequenzaColonne file(vuoto, s_.dati.Percorso(kFileColonneEccedenti), s_.dati.Strato());
    Colonna6 c;
    int64_t letti = 0;
    while (!fine && file.Prossima(c)) {
      if (!CediOgniTanto()) {
        fine = true;
        break;
      }
      if (++letti <= salta) continue;
      std::sort(c.begin(), c.end());
      const bool rappresentata =
          posizione_ >= 1 && (D_ > 6 || (anello_ && anello_->Contiene(c.data())));
      if (rappresentata) {
        ++coperte_;
        continue;
      }
      blocco_.Aggiungi(c);
      if (blocco_.Righe() >= kBlocco) fine = !FineBlocco();
    }
    if (!fine && file.Errore()) {
      Fallisce(kErroreLettura);
      fine = true;
    }
    leggiEccedenti_ = false;
    if (!fine) {
      if (Raggiunto()) {
        fine = true;
      } else {
        MostraParziale();
        av_.Cedi();
      }
    }
  }
  // The last batch is decided whole, unless the target comes first.
  if (!fine) {
    righeMatrice_ = 0;
    if (!blocco_.Vuoto()) {
      inizioScansione_ = 1;
      Decidi(false);
    }
  }
  if (!fallito_) av_.Cedi();
  Chiudi();
}

void Riduzione::Chiudi() {
  // The developed system's file is read: emptied first, a stop asked meanwhile taken below.
  SvuotaEccedentiCedendo(s_, av_);
  auto& ese = s_.esecuzione;
  auto& sch = s_.schermo;
  auto& ca = s_.calcolo;
  const int32_t primaInMemoria = std::min(d_.ColonneInMemoria, d_.RigheAllocate());
  // The kept columns replace the developed system: the matrix first, the rest in the file.
  if (d_.Allocata())
    std::memset(d_.Riga(1), 0, static_cast<size_t>(std::max(primaInMemoria, 0)) * 6);
  if (Fermato()) {
    d_.ColonneRappresentate = d_.ColonneRidotte = d_.ColonneCondizionate = 0;
    d_.ColonneInMemoria = 0;
    d_.ColonneTotali = 0;
    ese.ColonneCaricate = false;
    SvuotaMemoriaSviluppo(s_);
    SvuotaFileEccedenti(s_.dati.Percorso(kFileColonneEccedenti), nullptr, s_.dati.Strato());
  } else {
    d_.ColonneRappresentate = coperte_;
    sch.Labba[9] = Segno(coperte_);
    if (d_.ColonneRidotte > 0)
      sch.Labba[8] = TestoFattoreRiduzione(static_cast<float>(d_.ColonneRappresentate) /
                                           static_cast<float>(d_.ColonneRidotte));
    d_.ColonneInMemoria = 0;
    bool file = false;
    if (d_.ApriEccedenti(s_.dati.Percorso(kFileColonneEccedenti), s_.dati.Strato())) {
      file = true;
      for (const Colonna6& c : ridotte_)
        if (!d_.Memorizza(c.data())) {
          file = false;
          break;
        }
      file = file && d_.ChiudiEccedenti();
    }
    if (!file) {
      UscitaPerErrore(s_, d_.ErroreEccedenti ? d_.ErroreEccedenti : 75, false);
      d_.ColonneRappresentate = d_.ColonneRidotte = d_.ColonneCondizionate = 0;
      d_.ColonneInMemoria = 0;
      d_.ColonneTotali = 0;
      ese.ColonneCaricate = false;
      SvuotaMemoriaSviluppo(s_);
    } else {
      d_.ColonneTotali = d_.ColonneRidotte;
    }
  }
  Mostra();
  if (Fermato()) {
    sch.Labba[5] = sch.Labba[4] = sch.Labba[3] = "0";
    sch.PannelloStato[4] = "Colonne finali = 0";
    sch.Labba[9] = sch.Labba[8] = sch.Labba[2] = "0";
  } else {
    sch.Labba[4] = Segno(d_.ColonneCondizionate);
    sch.Labba[3] = Segno(d_.ColonneRidotte);
    const int64_t R = d_.ColonneRidotte >= 1 ? d_.ColonneRidotte : d_.ColonneCondizionate;
    sch.PannelloStato[4] = "Colonne finali = " + Segno(R);
    CalcolaCostoSistema(s_, R);
    sch.Labba[2] = ese.CostoSistema;
  }
  ca.BarraPronosticoVisibile = false;
}

}  // namespace

int64_t ObiettivoCopertura(int64_t condizionate, double copertura) {
  const double c = static_cast<double>(static_cast<float>(copertura));
  return InteroPari(static_cast<double>(condizionate + 1) / 100.0 * c);
}

void SwiluppoRid(Stato& s, Avanzamento& av) {
  try {
    Riduzione(s, av).Esegui();
  } catch (const std::bad_alloc&) {
    UscitaPerErrore(s, kErroreMemoria, false);
    auto& d = s.colonne;
    d.ColonneRappresentate = d.ColonneRidotte = d.ColonneCondizionate = 0;
    d.ColonneInMemoria = 0;
    d.ColonneTotali = 0;
    s.esecuzione.ColonneCaricate = false;
    SvuotaMemoriaSviluppo(s);
    s.schermo.PannelloStato[4] = "Colonne finali = 0";
    s.calcolo.BarraPronosticoVisibile = false;
  }
}

}  // namespace zef
