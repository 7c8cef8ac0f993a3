#include "core/engines/PianoSecondoPasso.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ControlliSecondoPasso.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/PianoSviluppo.h"

namespace zef {

namespace {

// A column of six copies of x: the per-number measures are a sixth of its value.
ColonnaInEsame SeiVolte(int x) { return {0, x, x, x, x, x, x}; }

}  // namespace

void PianoSecondoPasso::Compila(const ContestoControlli& ctx, const PianoSviluppo& piano) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  for (int m = 0; m < 32; ++m) {
    const ColonnaInEsame c = ColonnaConDistanze(static_cast<unsigned>(m), 0);
    const auto s = SequenzeColonna(c);
    for (int k = 1; k <= 4; ++k) corse_[m].sequenze[k] = static_cast<uint8_t>(s[k]);
    const Consecutivi cons = ContaConsecutivi(c);
    corse_[m].totali = static_cast<uint8_t>(cons.Totali);
    corse_[m].massimo = static_cast<uint8_t>(cons.Massimo);
  }
  for (int x = 0; x <= 90; ++x) {
    const ColonnaInEsame c = SeiVolte(x);
    const AnalisiCifre cifre = AnalizzaCifre(c);
    bitDecina_[x] = cifre.DecinaPosizione[1];
    bitUnita_[x] = cifre.UnitaPosizione[1];
    uguale_[x] =
        static_cast<uint8_t>(UgualiVincenti(c, imp.NumeriUguVerticale, ctx.NumeriGioco) / 6);
    vicino_[x] =
        static_cast<uint8_t>(VicinoVincenti(c, imp.NumeriUguVerticale, ctx.NumeriGioco) / 6);
    for (int r = 0; r <= 5; ++r) contributoVari_[r][x] = SommaRitardiVari(c, *ctx.archivio, r) / 6;
  }
  posto_ = ctx.PostoPronostico;
  for (int m = 0; m < 32; ++m) {
    // Six numbers whose forecast places are neighbours exactly where m says.
    const ColonnaInEsame c{0, 1, 2, 3, 4, 5, 6};
    std::array<int32_t, 91> posti{};
    posti[1] = 1;
    for (int k = 1; k <= 5; ++k) posti[k + 1] = posti[k] + (((m >> (k - 1)) & 1) ? 1 : 2);
    for (int w = 2; w <= 6; ++w)
      finestre_[w][m] = static_cast<uint8_t>(ConsecutiviPronostico(c, posti, w));
  }
  ambata_ = ctx.archivio->RitardoAmbata;
  ritardoAmbo_ = &ctx.archivio->RitardoAmbo;
  for (size_t a = 0; a <= 90; ++a) {
    const size_t inizio = 100 * a;
    bool sicura = inizio + 90 < ritardoAmbo_->size();
    for (size_t x = 0; x <= 90 && sicura; ++x) sicura = (*ritardoAmbo_)[inizio + x] >= 0;
    rigaSicura_[a] = sicura ? 1 : 0;
  }

  auto conta = [&](int n) { return piano.CompilaCondizione(imp, n); };
  auto livelloRiga = [&](int64_t L) {
    return L < 0 || L > LivelloMassimoAmmesso
               ? -1
               : std::min<int>(static_cast<int>(L), piano.recuperiUsati_);
  };
  // The conditions of one value each, by the value the plan works out for them.
  constexpr std::pair<int, Valore> kUnValore[] = {
      {kCondizioneDecineDiverse, Valore::Decine},
      {kCondizioneUgualiVincenti, Valore::Uguali},
      {kCondizioneVicinoVincenti, Valore::Vicini},
      {kCondizioneUnitaDiverse, Valore::Unita},
      {kCondizioneConsecutiviTotali, Valore::ConsecutiviTotali},
      {kCondizioneConsecutiviMax, Valore::ConsecutiviMassimo},
      {kCondizioneDecinePiuUnita, Valore::DecinePiuUnita},
      {kCondizioneRitardoAmbata, Valore::Ambata},
  };
  for (int32_t voce : ctx.el.ElencoControlliA) {
    const int n = CondizioneDellaVoceA(voce);
    const auto unValore = std::find_if(std::begin(kUnValore), std::end(kUnValore),
                                       [n](const auto& u) { return u.first == n; });
    if (unValore != std::end(kUnValore)) {
      voci_.push_back({unValore->second, 0, conta(n)});
    } else if (const int sequenza = MembroDi(n, CondizioneSequenze, 1, 4); sequenza > 0) {
      voci_.push_back({Valore::Sequenza, sequenza, conta(n)});
    } else if (const int w = MembroDi(n, CondizioneConsecPronostico, 2, 4); w > 0) {
      voci_.push_back({Valore::FinestrePronostico, w, conta(n)});
    } else if (Condizione(n).Famiglia == FamigliaCondizione::Resto) {
      voci_.push_back({Valore::Resto, Condizione(n).Divisore, conta(n)});
    } else if (n == kCondizioneRitardiVari) {
      for (int r = Condizione(n).ValoreMin; r <= Condizione(n).ValoreMax; ++r) {
        RigaIntervalli R;
        R.indice = r;
        for (int k = 1; k <= 8; ++k) R.celle[k] = imp.RitVariLimiti[r][k];
        R.livello = livelloRiga(imp.RitVariLivelli[r]);
        if (RigaConIntervalli(R.celle.data())) ritardiVari_.push_back(R);
      }
    } else if (n == kCondizioneRitardoAmbi) {
      for (int r = Condizione(n).ValoreMin; r <= Condizione(n).ValoreMax; ++r) {
        RigaIntervalli R;
        R.indice = r;
        for (int k = 1; k <= 8; ++k) R.celle[k] = imp.LimitiRitardiAmbi[r][k];
        R.livello = livelloRiga(imp.LivelliRitardiAmbi[r]);
        if (RigaConIntervalli(R.celle.data())) ritardiAmbi_.push_back(R);
      }
    } else {
      continue;
    }
    attivo_ = true;
  }
  for (Voce& v : voci_) {
    v.fonte = Fonte(v.tipo, v.parametro);
    if (v.tipo == Valore::FinestrePronostico &&
        std::find(finestre_w_.begin(), finestre_w_.end(), Larghezza(v.parametro)) ==
            finestre_w_.end())
      finestre_w_.push_back(Larghezza(v.parametro));
    if (v.tipo == Valore::Resto &&
        std::find(resti_d_.begin(), resti_d_.end(), Divisore(v.parametro)) == resti_d_.end())
      resti_d_.push_back(Divisore(v.parametro));
    servonoCifre_ = servonoCifre_ || v.tipo == Valore::Decine || v.tipo == Valore::Unita ||
                    v.tipo == Valore::DecinePiuUnita;
    servonoUguali_ = servonoUguali_ || v.tipo == Valore::Uguali;
    servonoVicini_ = servonoVicini_ || v.tipo == Valore::Vicini;
    servonoFinestre_ = servonoFinestre_ || v.tipo == Valore::FinestrePronostico;
    servonoSomma_ = servonoSomma_ || v.tipo == Valore::Resto;
    servonoAmbata_ = servonoAmbata_ || v.tipo == Valore::Ambata;
    // The ambata delay sum is not judged from 301 up.
    const int64_t oltre = v.tipo == Valore::Ambata ? 301 : std::numeric_limits<int64_t>::max();
    vociRapide_.Aggiungi(v.a, v.fonte, oltre);
    v.tabulata = Tabula(v);
    if (v.tabulata) continue;
    vociRestanti_.Aggiungi(v.a, v.fonte, oltre);
    restanti_.cifre = restanti_.cifre || v.tipo == Valore::Decine || v.tipo == Valore::Unita ||
                      v.tipo == Valore::DecinePiuUnita;
    restanti_.uguali = restanti_.uguali || v.tipo == Valore::Uguali;
    restanti_.vicini = restanti_.vicini || v.tipo == Valore::Vicini;
    restanti_.finestre = restanti_.finestre || v.tipo == Valore::FinestrePronostico;
    restanti_.resti = restanti_.resti || v.tipo == Valore::Resto;
    restanti_.ambata = restanti_.ambata || v.tipo == Valore::Ambata;
  }
  restantiVuoti_ = vociRestanti_.Vuoto();
  const std::vector<int32_t>& numeri = ctx.NumeriInGioco;
  for (const RigaIntervalli& R : ritardiVari_) {
    const auto r = static_cast<size_t>(R.indice);
    const auto e = EstremiInGioco(contributoVari_[r], numeri, Valuta{-1});
    variMin_[r] = e[0];
    variMax_[r] = e[1];
  }
  // The tables keyed by a sum of positions 1..4 and a fifth number in play: a four-number prefix
  // leaves them out, for every fifth number at once, where the keys those reach have nothing to do.
  // Without that, the mask holds every table there is and no bit past them.
  const size_t quante = tabelle_.Quante();
  tabelleSempre_ = quante >= 64 ? ~uint64_t{0} : (uint64_t{1} << quante) - 1;
  if (!numeri.empty() && quante <= 64) {
    // A number outside the per-number table gives -1, which keeps the table in.
    auto aggiunta = [&](const auto& perNumero) {
      std::array<int32_t, 91> v{};
      std::copy(perNumero.begin(), perNumero.end(), v.begin());
      return EstremiInGioco(v, numeri, int32_t{-1});
    };
    std::array<int32_t, 91> stesso{};
    for (int x = 0; x <= 90; ++x) stesso[static_cast<size_t>(x)] = x;
    std::array<std::array<int32_t, 2>, kChiavi> e{};
    e.fill({-1, -1});
    e[kChiaveSomma] = aggiunta(stesso);
    e[kChiaveUguali] = aggiunta(uguale_);
    e[kChiaveVicini] = aggiunta(vicino_);
    e[kChiaveAmbata] = aggiunta(ambata_);
    tabelleSempre_ = 0;
    for (size_t i = 0; i < tabelle_.Quante(); ++i) {
      const int p = tabelle_.Posto(i);
      const auto& q = e[static_cast<size_t>(p)];
      if (q[0] >= 0) {
        tabelleSomma_.push_back({i, p, tabelle_.RigheDi(i), q[0],
                                 q[0] <= q[1] ? q[1] - q[0] : TabelleSesti::kChiaviMassime});
      } else if (p == kChiaveDecine || p == kChiaveUnita) {
        // A digits key of positions 1..4, with the digit of a fifth number: whatever it is, the
        // table has nothing to do there (every key that only adds digits is read as it is).
        TabellaCifre c{i, p, std::vector<uint8_t>(1024, 0)};
        for (size_t m = 0; m < 1024; ++m) {
          bool inerte = true;
          for (unsigned d = 0; d < 10 && inerte; ++d) {
            const auto k = static_cast<int64_t>(m | (1u << d));
            inerte = tabelle_.Inerte(i, k, k);
          }
          c.inerti[m] = inerte ? 1 : 0;
        }
        tabelleCifre_.push_back(std::move(c));
      } else {
        tabelleSempre_ |= uint64_t{1} << i;
      }
    }
  }
  ambiLimitati_ = !ritardiAmbi_.empty() && numeri.size() >= 2;
  ambiMin_ = std::numeric_limits<int64_t>::max();
  ambiMax_ = 0;
  for (size_t i = 0; i < numeri.size() && ambiLimitati_; ++i)
    for (size_t j = i + 1; j < numeri.size(); ++j) {
      const int64_t r = RitardoCoppia(std::min(numeri[i], numeri[j]),
                                      std::max(numeri[i], numeri[j]), *ritardoAmbo_);
      ambiLimitati_ = ambiLimitati_ && r >= 0;
      ambiMin_ = std::min(ambiMin_, r);
      ambiMax_ = std::max(ambiMax_, r);
    }
  for (size_t v0 = 0; v0 < esitoDecinePiuUnita_.size(); ++v0)
    for (const Azioni& a : decinePiuUnita_)
      for (size_t q = 0; q < 3; ++q) {
        const uint8_t y = a.Azione(static_cast<int64_t>(v0 + q));
        esitoDecinePiuUnita_[v0] |=
            static_cast<uint8_t>((y == EsameRapido::kRifiuta ? 1u << q : 0u) |
                                 (y != EsameRapido::kPassa ? 8u << q : 0u));
      }
  tutti_ = {servonoCifre_,    servonoUguali_, servonoVicini_,
            servonoFinestre_, servonoSomma_,  servonoAmbata_};
  CompilaDecisioni();
  for (int d = 2; d <= 9; ++d)
    for (int v = 0; v < kSommeResti; ++v)
      resti_[static_cast<size_t>(d)][static_cast<size_t>(v)] =
          static_cast<uint8_t>(RestoDiviso(int64_t{v}, d));
  for (int x = 0; x <= 90; ++x) {
    const uint64_t bit = uint64_t{1} << (x & 63);
    conDecina_[bitDecina_[static_cast<size_t>(x)]][static_cast<size_t>(x) >> 6] |= bit;
    conUnita_[bitUnita_[static_cast<size_t>(x)]][static_cast<size_t>(x) >> 6] |= bit;
  }
  for (int n = 1; n <= 90; ++n)
    for (int x = 1; x <= 90; ++x)
      if (Posto(n) > 0 && Posto(x) - Posto(n) == 1)
        successori_[static_cast<size_t>(n)][static_cast<size_t>(x) >> 6] |= uint64_t{1} << (x & 63);
  passiDa_.fill(std::numeric_limits<int64_t>::max());
  passiA_.fill(0);
  for (size_t x = 0; x <= 90; ++x) {
    auto& p = passi_[x];
    p[kChiaveSomma] = static_cast<int64_t>(x);
    p[kChiaveDecine] = int64_t{1} << bitDecina_[x];
    p[kChiaveUnita] = int64_t{1} << bitUnita_[x];
    p[kChiaveUguali] = uguale_[x];
    p[kChiaveVicini] = vicino_[x];
    p[kChiaveAmbata] = ambata_[x];
    for (size_t i = 0; i < p.size(); ++i) {
      passiDa_[i] = std::min(passiDa_[i], p[i]);
      const bool unito =
          static_cast<int>(i) == kChiaveDecine || static_cast<int>(i) == kChiaveUnita;
      passiA_[i] = unito ? passiA_[i] | p[i] : std::max(passiA_[i], p[i]);
    }
  }
}

namespace {

// Every value valore(k, x) of the keys k < chiavi that ammessa admits and of the sixth numbers
// 0..90 passes with nothing to record (values from oltre up pass unjudged). False for a key range
// that the tables do not take.
template <class Valore, class Ammessa>
bool PassaSempre(const AzioniCondizione& a, int64_t chiavi, Valore valore, Ammessa ammessa,
                 int64_t oltre = std::numeric_limits<int64_t>::max()) {
  if (chiavi <= 0 || chiavi > TabelleSesti::kChiaviMassime) return false;
  for (int64_t k = 0; k < chiavi; ++k)
    if (ammessa(k))
      for (int x = 0; x <= 90; ++x) {
        const int64_t y = valore(k, x);
        if (y < oltre && a.Azione(y) != EsameRapido::kPassa) return false;
      }
  return true;
}

}  // namespace

bool PianoSecondoPasso::Tabula(const Voce& v) {
  // Key range of a sum of five per-number values that are never negative.
  auto cinque = [](const auto& t) -> int64_t {
    std::vector<int64_t> r(t.begin(), t.end());
    if (*std::min_element(r.begin(), r.end()) < 0) return -1;
    std::sort(r.begin(), r.end(), std::greater<>());
    return r[0] + r[1] + r[2] + r[3] + r[4] + 1;
  };
  // An entry of a pattern table: what its value does for each pattern.
  auto perSchema = [&](std::array<uint8_t, 32>& esito, auto valore) {
    for (size_t m = 0; m < 32; ++m) {
      const uint8_t y = v.a.Azione(valore(m));
      esito[m] |= static_cast<uint8_t>((y == EsameRapido::kRifiuta ? 1 : 0) |
                                       (y != EsameRapido::kPassa ? 2 : 0));
    }
    return true;
  };
  // A sum's table, unless the entry passes every key.
  auto somma = [&](int posto, int64_t chiavi, auto valore,
                   int64_t oltre = std::numeric_limits<int64_t>::max()) {
    return PassaSempre(
               v.a, chiavi, valore, [](int64_t) { return true; }, oltre) ||
           tabelle_.Aggiungi(v.a, posto, chiavi, valore, oltre);
  };
  const int p = v.parametro;
  switch (v.tipo) {
    case Valore::Sequenza:
      corseTabulate_ = true;
      return perSchema(esitoCorse_, [&](size_t m) -> int64_t {
        return p >= 1 && p <= 4 ? corse_[m].sequenze[static_cast<size_t>(p)] : 0;
      });
    case Valore::ConsecutiviTotali:
      corseTabulate_ = true;
      return perSchema(esitoCorse_, [&](size_t m) -> int64_t { return corse_[m].totali; });
    case Valore::ConsecutiviMassimo:
      corseTabulate_ = true;
      return perSchema(esitoCorse_, [&](size_t m) -> int64_t { return corse_[m].massimo; });
    case Valore::FinestrePronostico: {
      finestreTabulate_ = true;
      const auto w = static_cast<size_t>(Larghezza(p));
      return perSchema(esitoFinestre_, [&](size_t m) -> int64_t { return finestre_[w][m]; });
    }
    case Valore::DecinePiuUnita:
      decinePiuUnita_.push_back(v.a);
      return true;
    case Valore::Decine:
    case Valore::Unita: {
      const auto& cifra = v.tipo == Valore::Decine ? bitDecina_ : bitUnita_;
      const auto valore = [&](int64_t k, int x) -> int64_t {
        return ContaBit(static_cast<unsigned>(k) | 1u << cifra[static_cast<size_t>(x)]);
      };
      // Five numbers hold at most five digits: an entry that passes every such column needs no
      // table (most ranges are that wide).
      if (PassaSempre(v.a, 1024, valore,
                      [](int64_t k) { return ContaBit(static_cast<unsigned>(k)) <= 5; }))
        return true;
      return tabelle_.Aggiungi(v.a, v.tipo == Valore::Decine ? kChiaveDecine : kChiaveUnita, 1024,
                               valore);
    }
    case Valore::Uguali:
      return somma(kChiaveUguali, cinque(uguale_),
                   [&](int64_t k, int x) { return k + uguale_[static_cast<size_t>(x)]; });
    case Valore::Vicini:
      return somma(kChiaveVicini, cinque(vicino_),
                   [&](int64_t k, int x) { return k + vicino_[static_cast<size_t>(x)]; });
    case Valore::Resto: {
      const int d = Divisore(p);
      return somma(kChiaveSomma, 451,
                   [d](int64_t k, int x) -> int64_t { return RestoDiviso(k + x, d); });
    }
    case Valore::Ambata:
      return somma(
          kChiaveAmbata, cinque(ambata_),
          [&](int64_t k, int x) { return k + ambata_[static_cast<size_t>(x)]; }, 301);
    default:
      return false;
  }
}

bool PianoSecondoPasso::ContaLink() const {
  return std::any_of(voci_.begin(), voci_.end(),
                     [](const Voce& v) { return v.a.Contiene(PianoSviluppo::Generico); });
}

template <size_t Da, size_t A>
inline void PianoSecondoPasso::AmbiFino(const ColonnaInEsame& n, BaseSecondoPasso& b,
                                        int64_t& totale, bool& fuori) {
  for (const CoppiaQuattro& q : kCoppieQuattro) {
    if (q.j < Da || q.j > A) continue;
    const auto x = static_cast<uint64_t>(n[q.j]);
    const int64_t r = x < b.limiteAmbi[q.i] ? b.rigaAmbi[q.i][x] : -1;
    b.ambi[q.p] = r;
    if (r < 0)
      fuori = true;
    else
      totale += r;
  }
}

void PianoSecondoPasso::Tre(const ColonnaInEsame& n, BaseSecondoPasso& b) const {
  auto tre = [&n](const auto& perNumero) {
    return perNumero[static_cast<size_t>(n[1])] + perNumero[static_cast<size_t>(n[2])] +
           perNumero[static_cast<size_t>(n[3])];
  };
  b.corse3 = 0;
  for (int k = 2; k <= 3; ++k) b.corse3 |= (n[k] - n[k - 1] == 1 ? 1u : 0u) << (k - 2);
  if (servonoSomma_) b.somma3 = n[1] + n[2] + n[3];
  if (servonoCifre_) {
    b.decine3 = b.unita3 = 0;
    for (int k = 1; k <= 3; ++k) {
      b.decine3 |= 1u << bitDecina_[static_cast<size_t>(n[k])];
      b.unita3 |= 1u << bitUnita_[static_cast<size_t>(n[k])];
    }
  }
  if (servonoUguali_) b.uguali3 = tre(uguale_);
  if (servonoVicini_) b.vicino3 = tre(vicino_);
  if (servonoFinestre_) {
    b.vicini3 = 0;
    for (int k = 1; k <= 2; ++k)
      b.vicini3 |= (Posto(n[k]) > 0 && Posto(n[k + 1]) - Posto(n[k]) == 1 ? 1u : 0u) << (k - 1);
  }
  if (servonoAmbata_)
    b.ambata3 = int64_t{ambata_[static_cast<size_t>(n[1])]} + ambata_[static_cast<size_t>(n[2])] +
                ambata_[static_cast<size_t>(n[3])];
  for (const RigaIntervalli& R : ritardiVari_)
    b.vari3[static_cast<size_t>(R.indice)] = tre(contributoVari_[static_cast<size_t>(R.indice)]);
  if (!ritardiAmbi_.empty()) {
    for (int i = 1; i <= 3; ++i) RigaAmbi(n[i], b.rigaAmbi[i], b.limiteAmbi[i]);
    b.ambiSicuri3 = true;
    for (int i = 1; i <= 3; ++i)
      b.ambiSicuri3 =
          b.ambiSicuri3 && n[i] >= 0 && n[i] <= 90 && rigaSicura_[static_cast<size_t>(n[i])] != 0;
    b.ambiTotale3 = 0;
    b.ambiFuori3 = false;
    AmbiFino<1, 3>(n, b, b.ambiTotale3, b.ambiFuori3);
  }
  if (!decinePiuUnita_.empty()) {
    b.conDecine3 = b.conUnita3 = {};
    for (int k = 1; k <= 3; ++k) {
      const auto& d = conDecina_[bitDecina_[static_cast<size_t>(n[k])]];
      const auto& u = conUnita_[bitUnita_[static_cast<size_t>(n[k])]];
      for (size_t w = 0; w < 2; ++w) {
        b.conDecine3[w] |= d[w];
        b.conUnita3[w] |= u[w];
      }
    }
  }
  b.tre = {n[1], n[2], n[3]};
}

void PianoSecondoPasso::Quattro(const ColonnaInEsame& n, BaseSecondoPasso& b) const {
  if (b.tre[0] != n[1] || b.tre[1] != n[2] || b.tre[2] != n[3]) Tre(n, b);
  const auto x4 = static_cast<size_t>(n[4]);
  b.corse4 = b.corse3 | (n[4] - n[3] == 1 ? 1u : 0u) << 2;
  if (servonoSomma_) b.somma4 = b.somma3 + n[4];
  if (servonoCifre_) {
    b.decine4 = b.decine3 | 1u << bitDecina_[x4];
    b.unita4 = b.unita3 | 1u << bitUnita_[x4];
    b.cifre4 = ContaBit(b.decine4) + ContaBit(b.unita4);
  }
  if (servonoUguali_) b.uguali4 = b.uguali3 + uguale_[x4];
  if (servonoVicini_) b.vicino4 = b.vicino3 + vicino_[x4];
  if (servonoFinestre_) {
    b.vicini4 = b.vicini3 | (Posto(n[3]) > 0 && Posto(n[4]) - Posto(n[3]) == 1 ? 1u : 0u) << 2;
    b.successori4 = n[4] >= 0 && n[4] <= 90 ? &successori_[x4] : &nessuno_;
  }
  if (servonoAmbata_) b.ambata4 = b.ambata3 + ambata_[x4];
  auto& c4 = b.chiavi4;
  c4[kChiaveSomma] = b.somma4;
  c4[kChiaveDecine] = b.decine4;
  c4[kChiaveUnita] = b.unita4;
  c4[kChiaveUguali] = b.uguali4;
  c4[kChiaveVicini] = b.vicino4;
  c4[kChiaveAmbata] = b.ambata4;
  uint64_t attive = tabelleSempre_;
  for (const TabellaSomma& t : tabelleSomma_) {
    const int64_t k = c4[static_cast<size_t>(t.posto)];
    if (!tabelle_.InerteDa(t.righe, k + t.da, t.larghezza)) attive |= uint64_t{1} << t.tabella;
  }
  for (const TabellaCifre& t : tabelleCifre_) {
    const auto m = static_cast<uint64_t>(c4[static_cast<size_t>(t.posto)]);
    if (m >= 1024 || t.inerti[m] == 0) attive |= uint64_t{1} << t.tabella;
  }
  b.tabelleAttive = attive;
  if (!tabelle_.Vuote())
    b.fissateValide = tabelle_.Fissa(c4.data(), passiDa_.data(), passiA_.data(),
                                     {kChiaveDecine, kChiaveUnita}, attive, b.fissate);
  for (const RigaIntervalli& R : ritardiVari_) {
    const auto r = static_cast<size_t>(R.indice);
    b.vari4[r] = b.vari3[r] + contributoVari_[r][x4];
  }
  if (!ritardiAmbi_.empty()) {
    RigaAmbi(n[4], b.rigaAmbi[4], b.limiteAmbi[4]);
    b.ambiSicuri4 = b.ambiSicuri3 && n[4] >= 0 && n[4] <= 90 && rigaSicura_[x4] != 0;
    b.ambiTotale4 = b.ambiTotale3;
    b.ambiFuori4 = b.ambiFuori3;
    // From the rows of the first number of each pair, as RitardoCoppia reads them.
    AmbiFino<4, 4>(n, b, b.ambiTotale4, b.ambiFuori4);
  }
  // The pattern entries and the tens-plus-units check a fifth number may find something in: its gap
  // to the fourth number and a sixth number each add a bit to a pattern, and each adds 0..1 new
  // digits of either kind.
  auto inSchema = [](const std::array<uint8_t, 32>& esito, unsigned schema) {
    return (esito[schema] | esito[schema | 8u] | esito[schema | 16u] | esito[schema | 24u]) != 0;
  };
  b.schemi4 = (corseTabulate_ && inSchema(esitoCorse_, b.corse4) ? 1u : 0u) |
              (finestreTabulate_ && inSchema(esitoFinestre_, b.vicini4) ? 2u : 0u);
  if (!decinePiuUnita_.empty()) {
    const size_t ultimo = esitoDecinePiuUnita_.size() - 1;
    const auto v4 = static_cast<size_t>(b.cifre4);
    uint8_t e = 0;
    for (size_t q = 0; q <= 2; ++q) e |= esitoDecinePiuUnita_[std::min(v4 + q, ultimo)];
    b.schemi4 |= e != 0 ? 4u : 0u;
  }
  if (b.schemi4 & 4u) {
    // The sixth numbers of a tens (units) digit that positions 1..4 do not hold.
    // The digits split the numbers 0..90: the others are those outside the digits held.
    const auto& d = conDecina_[bitDecina_[x4]];
    const auto& u = conUnita_[bitUnita_[x4]];
    const std::array<uint64_t, 2> decine = {b.conDecine3[0] | d[0], b.conDecine3[1] | d[1]},
                                  unita = {b.conUnita3[0] | u[0], b.conUnita3[1] | u[1]};
    constexpr std::array<uint64_t, 2> kNumeri{~uint64_t{0}, (uint64_t{1} << (91 - 64)) - 1};
    for (size_t w = 0; w < 2; ++w) {
      b.nuoveDecine4[w] = kNumeri[w] & ~decine[w];
      b.nuoveUnita4[w] = kNumeri[w] & ~unita[w];
    }
  }
  b.ritardiDecisi4 = DecisiQuattro(b);
  b.corto4 = b.ritardiDecisi4 && b.schemi4 == 0 && b.fissateValide;
}

bool PianoSecondoPasso::DecisiQuattro(const BaseSecondoPasso& b) const {
  if (!decidibili_) return false;
  // A fifth number adds to each value what a sixth one may: the row's field already holds the
  // sixth number's share.
  const Campi* campiVari = campiVari_.data();
  for (const RigaIntervalli& R : ritardiVari_) {
    const auto r = static_cast<size_t>(R.indice);
    if (!DentroTutti(*campiVari++, b.vari4[r] + variMin_[r], b.vari4[r] + variMax_[r]))
      return false;
  }
  // Four pairs with the fifth number; the five with the sixth are in the field.
  if (totaleAmbi_ && (b.ambiFuori4 || !DentroTutti(campiTotale_, b.ambiTotale4 + 4 * ambiMin_,
                                                   b.ambiTotale4 + 4 * ambiMax_)))
    return false;
  for (const auto& [p, c] : campiAmbi_) {
    const CoppiaPosizioni q = kCoppiePosizioni[p];
    if (q.j <= 4 ? !DentroTutti(c, b.ambi[p], b.ambi[p])
                 : !ambiLimitati_ || !DentroTutti(c, ambiMin_, ambiMax_))
      return false;
  }
  return true;
}

[[gnu::always_inline]] inline bool PianoSecondoPasso::DecisiCinque(int n5, size_t x5,
                                                                   BaseSecondoPasso& b) const {
  bool decisi = decidibili_;
  // By the rows themselves: their count would be a division by the size of a row.
  const Campi* campiVari = campiVari_.data();
  for (const RigaIntervalli& R : ritardiVari_) {
    const auto r = static_cast<size_t>(R.indice);
    const Valuta v = b.vari4[r] + contributoVari_[r][x5];
    b.vari[r] = v;
    decisi = decisi && Dentro(*campiVari++, v);
  }
  if (!ritardiAmbi_.empty()) {
    RigaAmbi(n5, b.rigaAmbi[5], b.limiteAmbi[5]);
    // The pairs within positions 1..4 come from Quattro; the pairs (i, 5) are added here.
    b.ambiTotale = b.ambiTotale4;
    b.ambiFuori = b.ambiFuori4;
    // From the rows of positions 1..4 that Quattro found, as RitardoCoppia reads them; rows that
    // hold every number with no negative delay need no check.
    if (b.ambiSicuri4 && x5 <= 90) {
      const int64_t r1 = b.rigaAmbi[1][x5], r2 = b.rigaAmbi[2][x5], r3 = b.rigaAmbi[3][x5],
                    r4 = b.rigaAmbi[4][x5];
      b.ambi[kCoppiaConQuinto[1]] = r1;
      b.ambi[kCoppiaConQuinto[2]] = r2;
      b.ambi[kCoppiaConQuinto[3]] = r3;
      b.ambi[kCoppiaConQuinto[4]] = r4;
      b.ambiTotale += r1 + r2 + r3 + r4;
    } else {
      for (size_t i = 1; i <= 4; ++i) {
        const int64_t r = x5 < b.limiteAmbi[i] ? b.rigaAmbi[i][x5] : -1;
        b.ambi[kCoppiaConQuinto[i]] = r;
        if (r < 0)
          b.ambiFuori = true;
        else
          b.ambiTotale += r;
      }
    }
  }
  if (decisi && totaleAmbi_) decisi = !b.ambiFuori && Dentro(campiTotale_, b.ambiTotale);
  for (const auto& [p, c] : campiAmbi_) decisi = decisi && Dentro(c, b.ambi[p]);
  return decisi;
}

template <size_t W>
void PianoSecondoPasso::BaseTutta(const ColonnaInEsame& n, BaseSecondoPasso& b) const {
  const int n5 = n[5];
  const auto x5 = static_cast<size_t>(n5);
  // Whether every row of Ritardi Vari and of the pair delays admits the column whatever its sixth
  // number, row by row, unless positions 1..4 told already.
  b.ritardiDecisi = b.ritardiDecisi4 || DecisiCinque(n5, x5, b);
  TabelleSesti::Bits91 rifiuto{}, completo{};
  if (!tabelle_.Vuote()) {
    // The rows Quattro fixed take the fifth number's step alone.
    const int64_t* passo = passi_[x5].data();
    if (b.fissateValide) {
      tabelle_.Applica<W>(b.fissate, passo, rifiuto, completo, b.recuperiSesto);
    } else {
      std::array<int64_t, BaseSecondoPasso::kChiavi> chiavi;
      for (size_t i = 0; i < chiavi.size(); ++i) chiavi[i] = Chiave(b, static_cast<int>(i), passo);
      tabelle_.Applica<W>(chiavi.data(), b.tabelleAttive, rifiuto, completo, b.recuperiSesto);
    }
  }
  // The runs and the forecast windows: one sixth number (or none) changes the pattern.
  // Most patterns leave every sixth number alone: the numbers that change it are found only
  // when some entry looks.
  auto perSchema = [&](const std::array<uint8_t, 32>& esito, unsigned schema, auto cambiano) {
    const uint8_t altri = esito[schema], questo = esito[schema | 16u];
    if ((altri | questo) == 0) return;
    const TabelleSesti::Bits91 sesto = cambiano();
    for (size_t w = 0; w < W; ++w) {
      const uint64_t a = ~sesto[w], q = sesto[w];
      rifiuto[w] |= ((altri & 1) ? a : 0) | ((questo & 1) ? q : 0);
      completo[w] |= ((altri & 2) ? a : 0) | ((questo & 2) ? q : 0);
    }
  };
  if (b.schemi4 & 1u) {
    perSchema(esitoCorse_, CorseCinque(b, n), [n5] {
      TabelleSesti::Bits91 dopo{};
      const int x = n5 + 1;
      if (x >= 0 && x <= 90) dopo[static_cast<size_t>(x) >> 6] = uint64_t{1} << (x & 63);
      return dopo;
    });
  }
  if (b.schemi4 & 2u) {
    perSchema(esitoFinestre_, ViciniCinque(b, n), [&] {
      return n5 >= 0 && n5 <= 90 ? successori_[static_cast<size_t>(n5)] : TabelleSesti::Bits91{};
    });
  }
  if (b.schemi4 & 4u) {
    // The sixth number adds one for a new tens digit and one for a new units digit.
    const auto& d5 = conDecina_[bitDecina_[x5]];
    const auto& u5 = conUnita_[bitUnita_[x5]];
    const auto v0 = static_cast<size_t>(b.cifre4) + ((b.decine4 >> bitDecina_[x5]) & 1 ? 0 : 1) +
                    ((b.unita4 >> bitUnita_[x5]) & 1 ? 0 : 1);
    const uint8_t e = esitoDecinePiuUnita_[std::min(v0, esitoDecinePiuUnita_.size() - 1)];
    for (size_t w = 0; w < W && e != 0; ++w) {  // most prefixes pass every class
      const uint64_t nd = b.nuoveDecine4[w] & ~d5[w], nu = b.nuoveUnita4[w] & ~u5[w];
      const uint64_t classe[3] = {~(nd | nu), nd ^ nu, nd & nu};
      for (size_t q = 0; q < 3; ++q) {
        rifiuto[w] |= ((e >> q) & 1) ? classe[q] : 0;
        completo[w] |= ((e >> (3 + q)) & 1) ? classe[q] : 0;
      }
    }
  }
  const bool solo = b.ritardiDecisi && restantiVuoti_;
  b.soloTabelle = solo;
  for (size_t w = 0; w < W; ++w) {
    b.rifiutoSesto[w] = rifiuto[w];
    b.completoSesto[w] = completo[w];
    b.sempliciSesto[w] = solo ? ~completo[w] & ~b.recuperiSesto.qualcuno[w] : 0;
  }
}
template void PianoSecondoPasso::BaseTutta<1>(const ColonnaInEsame&, BaseSecondoPasso&) const;
template void PianoSecondoPasso::BaseTutta<2>(const ColonnaInEsame&, BaseSecondoPasso&) const;

namespace {

int64_t Meno(int64_t a, int64_t b) {
  int64_t r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t Per(int64_t k, int64_t a) {
  int64_t r = 0;
  if (!__builtin_mul_overflow(k, a, &r)) return r;
  return (a < 0) != (k < 0) ? std::numeric_limits<int64_t>::min()
                            : std::numeric_limits<int64_t>::max();
}

}  // namespace

void PianoSecondoPasso::CompilaDecisioni() {
  // A row decides a prefix when every sixth number in play keeps its value inside one of its
  // first three ranges: the value of the prefix v, plus what a sixth number adds (lo..hi),
  // stays in mn..mx and at 0 or above. That is v in max(mn - lo, -lo)..mx - hi, per range.
  decidibili_ = true;
  auto riga = [&](const RigaIntervalli& R, int64_t lo, int64_t hi) {
    Campi c;
    c.inizio = c.fine = static_cast<uint32_t>(altriCampi_.size());
    bool primo = true;
    for (int k = 1; k < 6; k += 2) {
      const int64_t mn = R.celle[static_cast<size_t>(k)], mx = R.celle[static_cast<size_t>(k) + 1];
      if (mx <= 0) continue;
      const int64_t da = std::max(Meno(mn, lo), Meno(0, lo)), a = Meno(mx, hi);
      if (da > a) continue;
      if (primo) {
        c.da = da;
        c.a = a;
        primo = false;
      } else {
        altriCampi_.push_back({da, a});
        c.fine = static_cast<uint32_t>(altriCampi_.size());
      }
    }
    if (primo) decidibili_ = false;
    return c;
  };
  for (const RigaIntervalli& R : ritardiVari_) {
    const auto r = static_cast<size_t>(R.indice);
    campiVari_.push_back(riga(R, variMin_[r], variMax_[r]));
  }
  for (const RigaIntervalli& R : ritardiAmbi_) {
    const CoppiaPosizioni q = kCoppiePosizioni[static_cast<size_t>(R.indice)];
    if (R.indice == 0) {
      // The five pairs with the sixth number add up to five pair delays.
      if (!ambiLimitati_) decidibili_ = false;
      totaleAmbi_ = true;
      campiTotale_ = riga(R, Per(5, ambiMin_), Per(5, ambiMax_));
    } else if (q.j == 6) {
      // One pair with the sixth number: the prefix adds nothing.
      if (!ambiLimitati_ || ambiMin_ < 0 || !RigaAmmetteTutti(ambiMin_, ambiMax_, R.celle.data()))
        decidibili_ = false;
    } else {
      campiAmbi_.push_back({static_cast<size_t>(R.indice), riga(R, 0, 0)});
    }
  }
}

bool PianoSecondoPasso::Intervallo(const RigaIntervalli& R, int64_t v, TallyPiano& t,
                                   bool conTally) const {
  // A value that none holds (a pair beyond the delay table) is admitted by no range.
  const int e = v < 0 ? -1 : EsitoRigaIntervalli(v, R.celle.data());
  if (e < 0) return false;
  if (e == 1) {
    if (R.livello < 0) return false;
    if (conTally) ++t.recuperi[static_cast<size_t>(R.livello)];
  }
  return true;
}

int PianoSecondoPasso::Fonte(Valore tipo, int parametro) {
  switch (tipo) {
    case Valore::Sequenza:
      return parametro - 1;
    case Valore::ConsecutiviTotali:
      return kTotali;
    case Valore::ConsecutiviMassimo:
      return kMassimo;
    case Valore::Decine:
      return kDecine;
    case Valore::Unita:
      return kUnita;
    case Valore::DecinePiuUnita:
      return kDecinePiuUnita;
    case Valore::Uguali:
      return kUguali;
    case Valore::Vicini:
      return kVicini;
    case Valore::FinestrePronostico:
      return 11 + Larghezza(parametro);
    case Valore::Resto:
      return 20 + Divisore(parametro);
    case Valore::Ambata:
      return kAmbata;
  }
  return 0;
}

void PianoSecondoPasso::Calcola(const StatoPrefisso& s, Valori& v, const Servono& f) const {
  const ColonnaInEsame& c = s.n;
  const BaseSecondoPasso& b = s.secondoPasso;
  const int64_t* passo = passi_[static_cast<size_t>(c[5])].data();
  auto chiave = [&](int posto) { return Chiave(b, posto, passo); };
  const int x = c[6];
  const Corse& corse = corse_[CorseCinque(b, c) | (x - c[5] == 1 ? 16u : 0u)];
  for (int k = 1; k <= 4; ++k)
    v[static_cast<size_t>(k - 1)] = corse.sequenze[static_cast<size_t>(k)];
  v[kTotali] = corse.totali;
  v[kMassimo] = corse.massimo;
  if (f.cifre) {
    v[kDecine] = ContaBit(static_cast<unsigned>(chiave(kChiaveDecine)) |
                          1u << bitDecina_[static_cast<size_t>(x)]);
    v[kUnita] = ContaBit(static_cast<unsigned>(chiave(kChiaveUnita)) |
                         1u << bitUnita_[static_cast<size_t>(x)]);
    v[kDecinePiuUnita] = v[kDecine] + v[kUnita];
  }
  if (f.uguali) v[kUguali] = chiave(kChiaveUguali) + uguale_[static_cast<size_t>(x)];
  if (f.vicini) v[kVicini] = chiave(kChiaveVicini) + vicino_[static_cast<size_t>(x)];
  if (f.finestre) {
    const unsigned vicini =
        ViciniCinque(b, c) | (Posto(c[5]) > 0 && Posto(x) - Posto(c[5]) == 1 ? 16u : 0u);
    for (int w : finestre_w_)
      v[static_cast<size_t>(11 + w)] = finestre_[static_cast<size_t>(w)][vicini];
  }
  if (f.resti)
    for (int d : resti_d_)
      v[static_cast<size_t>(20 + d)] = Resto(static_cast<int32_t>(chiave(kChiaveSomma) + x), d);
  if (f.ambata) v[kAmbata] = chiave(kChiaveAmbata) + ambata_[static_cast<size_t>(x)];
}

bool PianoSecondoPasso::Accetta(const StatoPrefisso& s, TallyPiano& t,
                                const PianoSviluppo& piano) const {
  const ColonnaInEsame& c = s.n;
  const bool conTally = piano.usaTally_;
  auto applica = [&](const Azioni& a, int64_t v) { return piano.Applica(a, v, t); };

  const BaseSecondoPasso& b = s.secondoPasso;
  const int x = c[6];
  // A sixth number that passes the tabulated entries, with at most the recoveries their tables
  // count, leaves only the others, if any.
  const bool restanti = ((b.completoSesto[static_cast<size_t>(x) >> 6] >> (x & 63)) & 1) == 0;
  if (!restanti || !vociRestanti_.Vuoto()) {
    Valori valori;
    Calcola(s, valori, restanti ? restanti_ : tutti_);
    // Most columns pass every entry outright or fail one: the actions alone tell.
    const EsameRapido::Esito e = (restanti ? vociRestanti_ : vociRapide_).Guarda(valori);
    if (e == EsameRapido::Esito::Rifiuta) return false;
    if (e == EsameRapido::Esito::Completo)
      for (const Voce& voce : voci_) {
        if (restanti && voce.tabulata) continue;  // the tables told, recoveries below
        const int64_t v = valori[static_cast<size_t>(voce.fonte)];
        if (voce.tipo == Valore::Ambata && v >= 301) continue;  // not judged from 301 up
        if (!applica(voce.a, v)) return false;
      }
  }

  if (b.ritardiDecisi) {
    if (restanti && conTally) tabelle_.Conta(b.recuperiSesto, x, t.recuperi);
    return true;
  }
  for (const RigaIntervalli& R : ritardiVari_) {
    const Valuta somma = b.vari[static_cast<size_t>(R.indice)] +
                         contributoVari_[static_cast<size_t>(R.indice)][static_cast<size_t>(x)];
    if (!Intervallo(R, somma, t, conTally)) return false;
  }
  if (!ritardiAmbi_.empty()) {
    // The pairs (i, 6) from the sixth number; the others and their sum from the prefix.
    std::array<int64_t, 6> conSesto{};
    bool fuori = b.ambiFuori;
    int64_t totale = b.ambiTotale;
    for (size_t i = 1; i <= 5; ++i) {
      conSesto[i] = static_cast<uint64_t>(x) < b.limiteAmbi[i] ? b.rigaAmbi[i][x] : -1;
      if (conSesto[i] < 0)
        fuori = true;
      else
        totale += conSesto[i];
    }
    for (const RigaIntervalli& R : ritardiAmbi_) {
      const CoppiaPosizioni q = kCoppiePosizioni[static_cast<size_t>(R.indice)];
      const int64_t v = R.indice == 0 ? (fuori ? -1 : totale)
                        : q.j == 6    ? conSesto[static_cast<size_t>(q.i)]
                                      : b.ambi[static_cast<size_t>(R.indice)];
      if (!Intervallo(R, v, t, conTally)) return false;
    }
  }
  if (restanti && conTally) tabelle_.Conta(b.recuperiSesto, x, t.recuperi);
  return true;
}

}  // namespace zef
