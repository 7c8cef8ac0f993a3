#include "core/analysis/UnioneSistemi.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/analysis/OperazioniColonne.h"
#include "core/base/Avanzamento.h"
#include "core/base/Avvisi.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/FileColonne.h"

namespace zef {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kAnello = 2000;   // kept columns a candidate is tested against
constexpr std::size_t kBlocco = 2000;   // a selection starts above this many waiting columns
constexpr std::size_t kResiduo = 1000;  // and leaves at most this many for the next one

// The greedy covering of the reduction: candidates wait in a batch; a selection keeps the batch
// column near the most others and drops what it covers, until the batch is small again.
class Riduzione {
 public:
  Riduzione(int differenza, ConteggiUnione& conta, const std::function<bool()>& continua)
      : d_(differenza), conta_(conta), continua_(continua) {}

  std::vector<Colonna6> Esegui(const std::vector<Colonna6>& primo,
                               const std::vector<Colonna6>& secondo) {
    const std::size_t n1 = primo.size(), n2 = secondo.size();
    std::size_t l1 = 0, l2 = 0;
    for (;;) {
      Colonna6 c;
      if (l1 < n1) {
        c = primo[l1++];
      } else {
        bool trovata = false;
        while (l2 < n2 && !trovata) {
          c = secondo[l2++];
          trovata = std::none_of(blocco_.begin(), blocco_.end(),
                                 [&](const Voce& v) { return ColonneVicine(v.c, c, d_); });
        }
        if (!trovata) break;
      }
      lette_ = l1 + l2;
      if (!Cedi()) break;
      if (!tenute_.empty() && CopertaDallAnello(c)) continue;
      blocco_.push_back({c, 0});
      if (blocco_.size() > kBlocco) Seleziona(true);
      if (fermo_) break;
    }
    if (!blocco_.empty() && !fermo_) Seleziona(false);
    conta_.eliminate = static_cast<std::int64_t>(n1 + n2 - tenute_.size());
    conta_.fermata = fermo_;
    return std::move(tenute_);
  }

 private:
  struct Voce {
    Colonna6 c;
    std::int64_t contatore;
  };

  bool Cedi() {
    if (!fermo_ && continua_ && !continua_()) fermo_ = true;
    return !fermo_;
  }

  // The slot that rejected the last candidate first, then every slot in order.
  bool CopertaDallAnello(const Colonna6& c) {
    if (ultimaCopertura_ > 0 && ultimaCopertura_ < anello_.size() &&
        ColonneVicine(anello_[ultimaCopertura_ - 1], c, d_))
      return true;
    for (std::size_t i = 0; i < anello_.size(); ++i)
      if (ColonneVicine(anello_[i], c, d_)) {
        ultimaCopertura_ = i + 1;
        return true;
      }
    ultimaCopertura_ = anello_.size() + 1;
    return false;
  }

  void Seleziona(bool parziale) {
    for (Voce& v : blocco_) v.contatore = 1;
    for (std::size_t j = 0; j < blocco_.size(); ++j) {
      for (std::size_t k = j + 1; k < blocco_.size(); ++k)
        if (ColonneVicine(blocco_[j].c, blocco_[k].c, d_)) {
          ++blocco_[j].contatore;
          ++blocco_[k].contatore;
        }
      if (!Cedi()) return;
    }
    while (!blocco_.empty()) {
      // The highest counter, the first on equal ones; counters only overstate, so a recount
      // lower than its counter puts the column back.
      auto migliore =
          std::max_element(blocco_.begin(), blocco_.end(),
                           [](const Voce& a, const Voce& b) { return a.contatore < b.contatore; });
      const std::int64_t vero = std::count_if(blocco_.begin(), blocco_.end(), [&](const Voce& v) {
        return ColonneVicine(migliore->c, v.c, d_);
      });
      if (vero < migliore->contatore) {
        migliore->contatore = vero;
        continue;
      }
      const Colonna6 tenuta = migliore->c;
      tenute_.push_back(tenuta);
      if (anello_.size() < kAnello) {
        anello_.push_back(tenuta);
      } else {
        ultimaRecente_ = ultimaRecente_ >= kAnello ? 1 : ultimaRecente_ + 1;
        anello_[ultimaRecente_ - 1] = tenuta;
      }
      for (std::size_t r = 0; r < blocco_.size();) {
        if (ColonneVicine(tenuta, blocco_[r].c, d_)) {
          blocco_[r] = blocco_.back();
          blocco_.pop_back();
        } else {
          ++r;
        }
      }
      conta_.eliminate = static_cast<std::int64_t>(lette_ - blocco_.size());
      if (!Cedi()) return;
      if (parziale && blocco_.size() <= kResiduo) return;
    }
  }

  int d_;
  ConteggiUnione& conta_;
  const std::function<bool()>& continua_;
  std::vector<Voce> blocco_;
  std::vector<Colonna6> anello_, tenute_;
  std::size_t ultimaRecente_ = 0, ultimaCopertura_ = 0, lette_ = 0;
  bool fermo_ = false;
};

void Avvisa(Stato& s, const std::string& titolo, const std::string& riga2,
            const std::string& riga3) {
  Avviso a;
  a.codice = 113;
  a.titolo = titolo;
  a.righe[1] = riga2;
  a.righe[2] = riga3;
  MostraAvviso(s, a);
}

}  // namespace

bool ColonneVicine(const Colonna6& riferimento, const Colonna6& altra, int differenza) {
  int mancanti = 0;
  for (std::uint8_t n : riferimento)
    if (std::find(altra.begin(), altra.end(), n) == altra.end() && ++mancanti >= differenza)
      return false;
  return true;
}

std::vector<Colonna6> ColonneUnite(const std::vector<Colonna6>& primo,
                                   const std::vector<Colonna6>& secondo, bool eliminaUguali,
                                   int differenza, ConteggiUnione& conta,
                                   const std::function<bool()>& continua) {
  conta = {};
  if (eliminaUguali && differenza >= 2)
    return Riduzione(std::min(differenza, 4), conta, continua).Esegui(primo, secondo);
  std::vector<Colonna6> out = primo;
  if (!eliminaUguali) {
    out.insert(out.end(), secondo.begin(), secondo.end());
    return out;
  }
  // Columns hold their numbers ascending: the same numbers are the same code.
  std::vector<CodiceColonna> codici;
  codici.reserve(primo.size());
  for (const Colonna6& c : primo) codici.push_back(CodiceDi(c));
  std::sort(codici.begin(), codici.end());
  for (const Colonna6& c : secondo) {
    if (std::binary_search(codici.begin(), codici.end(), CodiceDi(c)))
      ++conta.eliminate;
    else
      out.push_back(c);
  }
  return out;
}

RisultatoUnione EseguiUnione(Stato& s, const RichiestaUnione& r, Avanzamento& av) {
  RisultatoUnione out;
  s.esecuzione.CalcoloAnnullato = 0;
  auto manomesso = [&] {
    Avvisa(s, "Sistema non elaborato:", "Sistema non elaborato,", "inesistente o manomesso");
    return out;
  };
  for (const std::string* nome : {&r.primo, &r.secondo, &r.unito})
    if (nome->empty() || nome->find_first_of("/\\:") != std::string::npos) return manomesso();
  // A settings file without a single value: nothing to merge.
  for (const std::string* nome : {&r.primo, &r.secondo}) {
    LettoreTesto t;
    if (t.Apri(s.dati.Percorso("kvz/" + *nome + ".sse"), 512u << 20, s.dati.Strato()) &&
        !t.LeggiIntero()) {
      Avvisa(s, "Un sistema non e stato elaborato:", "Uno dei due sistemi non contiene nessuna",
             "colonna, operazione annullata.");
      out.esito = EsitoUnione::SistemaVuoto;
      return out;
    }
  }
  std::vector<Colonna6> primo, secondo;
  const std::optional<std::int64_t> colonnePrimo = ColonneDichiarate(s, r.primo);
  // A file the disk would not give has had its own notice.
  if (!colonnePrimo) return out;
  if (*colonnePrimo > kMassimoPrimoUnione) {
    Avvisa(s, "Colonne N° = " + TestoNumeroSenzaCoda(*colonnePrimo), "Il primo sistema non deve",
           "superare le 20.000 colonne.");
    return out;
  }
  // Read without yielding: a stop asked meanwhile would cut a system short, and only the
  // reduction honours a stop.
  AvanzamentoMuto lettura;
  LetturaSistema letta = LeggiColonneSistema(s, r.primo, true, primo, lettura);
  if (letta == LetturaSistema::Letto || letta == LetturaSistema::Vuoto)
    letta = LeggiColonneSistema(s, r.secondo, true, secondo, lettura);
  // A file the disk would not give, or a pair in doubt, has had its own notice.
  if (letta == LetturaSistema::Illeggibile || letta == LetturaSistema::InDubbio) return out;
  if (letta == LetturaSistema::Guasto) return manomesso();
  std::vector<Colonna6> unite =
      ColonneUnite(primo, secondo, r.eliminaUguali, r.differenza, out.conta, [&] {
        av.Cedi();
        return !s.esecuzione.CalcoloAnnullato;
      });
  out.scritte = static_cast<std::int64_t>(unite.size());
  const fs::path cna = s.dati.Percorso("kvz/" + r.unito + ".cna");
  const fs::path sse = s.dati.Percorso("kvz/" + r.unito + ".sse");
  bool avvisato = false;
  const auto impostazioni =
      TestoImpostazioniUnite(s, r.primo, r.secondo, out.scritte, "Sistema Unito", &avvisato);
  // A settings file the disk would not give has had its read notice.
  if (!impostazioni) return avvisato ? out : manomesso();
  VersionePrecedente prima(s.dati.Strato(), {cna, sse});
  std::string errore;
  if (prima.Errore() || !ScriviFileColonne(s.dati.Strato(), cna, unite, &errore) ||
      !ScriviFileSicuro(s.dati.Strato(), sse, Cp1252DaUtf8(*impostazioni), &errore)) {
    prima.Rimetti();
    return AvvisoInsiemeNonLetto(s, prima) ? out : manomesso();
  }
  if (!prima.Conferma()) return AvvisoInsiemeNonLetto(s, prima) ? out : manomesso();
  out.esito = EsitoUnione::Fatta;
  return out;
}

bool SorgenteUnionePronta(Stato& s, const std::string& sorgente, Avanzamento& av) {
  const auto& e = s.esecuzione;
  if (sorgente != e.NomeSistema + ".cna" ||
      !(e.ModificheNonSalvate == 1 || (s.opzioni.SalvaColonne == 0 && e.ColonneNonSalvate)))
    return true;
  Avviso a;
  a.codice = 102;
  a.titolo = "Unisci sistemi:";
  a.righe = {"Il sistema in corso e stato modificato,",
             "per poter procedere all'unione di questo sistema",
             "bisogna salvare prima le combinazioni,", "procedere al salvataggio?"};
  const int risposta = MostraAvviso(s, a);
  if (risposta == 2) return false;
  if (risposta != 1) return true;
  Raccolta raccolta(s.notifiche);  // the save's notice and this one as one
  if (!SalvaSistema(s, av, true)) return false;
  s.esecuzione.ColonneNonSalvate = false;
  s.notifiche.Segnala(CambioComandi | CambioTesti);
  return true;
}

}  // namespace zef
