#include "core/engines/SvilRicalcolaSistema.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/CorsaSviluppo.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/PianoSviluppo.h"
#include "core/engines/SvilupPerRid.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The waiting columns of a difference at full coverage: a batch is decided once it holds more
// than this many, and leaves at most kResiduoAttesa for the next one.
constexpr std::size_t kSogliaAttesa = 2000;
constexpr std::size_t kResiduoAttesa = 1000;

std::string Segno(int64_t v) { return TestoNumeroSenzaCoda(v); }

// The last kept columns, in a ring that overwrites the oldest: a new column is represented when
// it shares more than 6 - D numbers with one of them.
class ColonneTenute {
 public:
  static constexpr std::size_t kPosti = 2000;
  explicit ColonneTenute(int differenza) : comuni_(7 - differenza) {}

  void Aggiungi(const Colonna6& c) {
    const Bit b = Bits(c);
    if (posti_.size() < kPosti) {
      posti_.push_back(b);
      return;
    }
    if (PosizioneTenute_ >= kPosti) PosizioneTenute_ = 0;
    posti_[PosizioneTenute_++] = b;
  }
  bool Contiene(const Colonna6& c) const {
    const Bit b = Bits(c);
    for (const Bit& k : posti_)
      if (std::popcount(k[0] & b[0]) + std::popcount(k[1] & b[1]) >= comuni_) return true;
    return false;
  }

 private:
  using Bit = std::array<uint64_t, 2>;
  static Bit Bits(const Colonna6& c) {
    Bit b{};
    for (uint8_t n : c) b[n >> 6] |= uint64_t{1} << (n & 63);
    return b;
  }
  int comuni_;
  std::vector<Bit> posti_;
  std::size_t PosizioneTenute_ = 0;
};

class Rielaborazione : public CorsaSviluppo {
 public:
  Rielaborazione(Stato& s, Avanzamento& av) : CorsaSviluppo(s, av) {}
  void Esegui(const std::vector<Colonna6>& colonne);

 private:
  bool Impostazione(int64_t righe);
  bool Accetta(const Colonna6& c);
  bool Memorizza(const Colonna6& c);
  bool SvuotaAttesa(bool parziale);
  void Mostra();
  void Fine();

  ContestoControlli ctx_;
  std::unique_ptr<PianoSviluppo> piano_;
  int64_t lette_ = 0, totale_ = 1;

  int32_t differenza_ = 1;
  bool parziale_ = false;  // partial coverage: everything stored, the pruning follows
  LottoDifferenza attesa_{2, kSogliaAttesa, kResiduoAttesa};
  // Full coverage: the last kept columns.
  std::optional<ColonneTenute> tenute_;
  // The user's own difference: the columns in memory.
  std::optional<IndiceSottoinsiemi> vicinanza_;
  std::optional<ContatoreCondizioni> conta_, contaTenute_;
};

bool Rielaborazione::Impostazione(int64_t righe) {
  auto& sv = s_.sviluppo;
  auto& ca = s_.calcolo;
  auto& ese = s_.esecuzione;
  auto& sch = s_.schermo;

  ctx_ = ContestoColonneDelGioco(s_, std::clamp(s_.gioco.NumeriGioco, 1, 90));
  piano_ = std::make_unique<PianoSviluppo>(ctx_);
  IniziaSviluppoColonne(s_);
  if (sv.DifferenzaColonne == 0) sv.DifferenzaColonne = 1;
  ca.DescrizioneSistema = "Sistema Rielaborato";
  if (sv.CodiceGaranzia >= 21) sv.ValoreDifferenza = sv.CodiceGaranzia - 20;
  if (sv.ValoreDifferenza >= 1)
    ca.DescrizioneSistema = "Differ. tra Colonne" + Segno(sv.ValoreDifferenza);
  const int limiteComuni =
      sv.ValoreDifferenza >= 2 && sv.ValoreDifferenza <= 6 ? 6 - sv.ValoreDifferenza : 0;

  // The matrix takes the new system; the old one is gone from here on.
  if (!d_.DimensionaPerSviluppo(std::max<int64_t>(righe, 1))) return Fallisce(kErroreMemoria);
  if (!d_.ApriEccedenti(s_.dati.Percorso(kFileColonneEccedenti), s_.dati.Strato()))
    return Fallisce(d_.ErroreEccedenti);

  totale_ = std::max<int64_t>(s_.sistemi.ColonneDaRielaborare, 1);
  if (ese.FinestraChiamante == 0) {
    ca.LarghezzaBarra = 30;
    ca.BarraPronosticoVisibile = true;
  }
  differenza_ = std::clamp(sv.DifferenzaColonne, 1, 7);
  if (differenza_ >= 2) {
    ca.ColoreRidotte = 0xFFFF80;
  } else {
    sch.Labba[7] = Segno(7 - differenza_);
    ca.ColoreRidotte = 0xC0C0FF;
  }
  if (sv.ValoreDifferenza >= 1) {
    sch.Labba[7] = "0";
    ca.ColoreRidotte = 0xFFFF80;
  }

  parziale_ = differenza_ >= 2 && sv.CoperturaSistema < 100.0;
  if (differenza_ >= 2 && !parziale_) {
    attesa_ = LottoDifferenza(differenza_, kSogliaAttesa, kResiduoAttesa);
    if (differenza_ <= 6) tenute_.emplace(differenza_);
  } else if (differenza_ < 2 && sv.ValoreDifferenza >= 1) {
    vicinanza_.emplace(limiteComuni + 1);
  }
  if (s_.opzioni.ModoCondizioniSistema > 0) {
    // The engine's own counting, so that a re-elaborated system shows the tables its direct
    // development would.
    conta_.emplace(ContatoreDelloStato(s_, true));
    contaTenute_.emplace(ContatoreDelloStato(s_, false));
  }
  av_.Cedi();
  return true;
}

void Rielaborazione::Mostra() {
  const DepositoColonne& d = d_;
  if (lette_ < 1) return;
  const int soglia = s_.esecuzione.FinestraChiamante == 9 ? 2 : 1;
  MostraAvanzamento(s_, lette_, totale_,
                    d.ColonneRidotte < soglia ? d.ColonneCondizionate : d.ColonneRidotte);
}

bool Rielaborazione::Memorizza(const Colonna6& c) {
  const int32_t prima = d_.ColonneInMemoria;
  if (!d_.Memorizza(c.data())) return Fallisce(d_.ErroreEccedenti);
  if (vicinanza_ && d_.ColonneInMemoria != prima) vicinanza_->Aggiungi(c.data());
  return true;
}

bool Rielaborazione::SvuotaAttesa(bool parziale) {
  const auto esito = attesa_.Riduci(
      parziale,
      [&](const Colonna6& c) {
        ++d_.ColonneRidotte;
        if (tenute_) tenute_->Aggiungi(c);
        if (!Memorizza(c)) return false;
        if (contaTenute_) contaTenute_->Conta(s_.distribuzioni, InEsame(c));
        return true;
      },
      [&] {
        av_.Cedi();
        return Fermato();
      });
  return esito != LottoDifferenza::Esito::SalvataggioFallito;
}

// False ends the column loop (a failure, or a stop seen after a batch).
bool Rielaborazione::Accetta(const Colonna6& c) {
  if (parziale_) return Memorizza(c);
  if (differenza_ >= 2) {
    // A column represented by a kept one waits no more; differences above six make every
    // column represented by the first one kept.
    if (d_.ColonneRidotte >= 1 && (!tenute_ || tenute_->Contiene(c))) return true;
    attesa_.Aggiungi(c);
    if (attesa_.Pieno()) {
      if (!SvuotaAttesa(true)) return false;
      if (Fermato()) return false;
      if (d_.ColonneCondizionate >= 1) Mostra();
    }
    return true;
  }
  if (vicinanza_) {
    if (vicinanza_->Contiene(c.data())) return true;
    ++d_.ColonneRidotte;
  }
  if (!Memorizza(c)) return false;
  if (conta_) conta_->Conta(s_.distribuzioni, InEsame(c));
  return true;
}

void Rielaborazione::Fine() {
  auto& sch = s_.schermo;
  d_.ColonneRappresentate = 0;
  sch.Labba[9] = "0";
  sch.Labba[8] = "0";
  if (!parziale_ && differenza_ >= 2 && !attesa_.Vuoto() && !Fermato())
    if (!SvuotaAttesa(false)) return;
  Mostra();
  if (!Fermato() && !d_.ChiudiEccedenti()) {
    Fallisce(d_.ErroreEccedenti);
    return;
  }
  // The end display names an untouched integral system as such; this one keeps its own name.
  const std::string descrizione = s_.calcolo.DescrizioneSistema;
  MostraFineSviluppo(s_);
  if (!Fermato()) s_.calcolo.DescrizioneSistema = descrizione;
}

void Rielaborazione::Esegui(const std::vector<Colonna6>& colonne) {
  if (!Impostazione(std::min<int64_t>(d_.CapacitaColonne, static_cast<int64_t>(colonne.size()))))
    return;
  const PianoSviluppo& piano = *piano_;
  StatoPrefisso st;
  piano.PreparaStato(st);
  const int ng = std::clamp(s_.gioco.NumeriGioco, 1, 90);
  int64_t contatore = 0;
  for (const Colonna6& c : colonne) {
    if (ColonnaDelGioco(c, ng) && piano.Giudica(c.data(), st)) {
      ++d_.ColonneCondizionate;
      if (!Accetta(c)) {
        if (fallito_) return;
        break;
      }
    }
    ++lette_;
    if (++contatore >= kPassoRielaborazione) {
      contatore = 0;
      if (d_.ColonneCondizionate >= 1) Mostra();
      av_.Progresso(lette_, totale_);
      av_.Cedi();
      if (Fermato()) break;
    }
  }
  Fine();
}

}  // namespace

void SvilRicalcolaSistema(Stato& s, Avanzamento& av, const std::vector<Colonna6>& colonne) {
  try {
    Rielaborazione(s, av).Esegui(colonne);
  } catch (const std::bad_alloc&) {
    FineConErrore(s, kErroreMemoria);
  }
}

}  // namespace zef
