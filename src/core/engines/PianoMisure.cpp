#include "core/engines/PianoMisure.h"

#include <algorithm>
#include <cstdlib>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ControlliSecondoPasso.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/PianoSviluppo.h"

namespace zef {

namespace {

// A column of numbers whose parities are the bits: position p holds 2p - 1 or 2p.
ColonnaInEsame ColonnaDiParita(int bits) {
  ColonnaInEsame c{};
  for (int p = 1; p <= 6; ++p) c[p] = 2 * p - 1 + ((bits >> (p - 1)) & 1);
  return c;
}

// The shape conditions that look only at the parities of the six numbers: those the counts read
// from the parity patterns, and the sequels.
bool SoloParita(int n) {
  return DallaParitaDi(n) || Condizione(n).Famiglia == FamigliaCondizione::Sequela;
}

// Per gap 0..90 before the fifth position, its bit of the gap mask: one load, no comparisons.
// Shifted right by 5 - k, the bit of a gap before position k.
constexpr std::array<unsigned, 91> kMascheraQuinto = [] {
  std::array<unsigned, 91> m{};
  m[1] = 1u << 3;
  m[2] = 32u << 3;
  return m;
}();

}  // namespace

void PianoMisure::Posizione(ControlloPosizione&& c, const PianoSviluppo& piano) {
  (void)piano;
  // Values that reject whatever else the column does become subtree rejections at depth j.
  Bits91 rifiuto{};
  const int massimo = c.i == 0 ? 90 : 89;
  for (int x = 0; x <= massimo; ++x) {
    const int v = c.valore[static_cast<size_t>(x)];
    const uint8_t a = v < static_cast<int>(c.a.azione.size()) ? c.a.azione[static_cast<size_t>(v)]
                                                              : c.a.azioneFuori;
    if (a == PianoSviluppo::Rifiuta)
      rifiuto[static_cast<size_t>(x) >> 6] |= uint64_t{1} << (x & 63);
  }
  if ((rifiuto[0] | rifiuto[1]) && c.j < 6) {
    haPrefissi_ = true;
    if (c.i == 0) {
      rifiutoNumero_[static_cast<size_t>(c.j)][0] |= rifiuto[0];
      rifiutoNumero_[static_cast<size_t>(c.j)][1] |= rifiuto[1];
    } else {
      rifiutoDistanza_[static_cast<size_t>(c.j)].push_back({c.i, rifiuto});
    }
  }
  // The sixth position and the checks that may record are judged per prefix from a table.
  if (!c.a.banale || c.j == 6) TabulaPosizione(c);
  if (!c.a.banale) posizioni_.push_back(std::move(c));
}

bool PianoMisure::ChiaveDiQuattro(int posto) {
  if (posto == kChiavePrimo) return true;
  if (posto < kChiavePosizione) return false;
  const int i = (posto - kChiavePosizione) / 8, j = (posto - kChiavePosizione) % 8;
  return j <= 4 || (j == 6 && i <= 4);
}

void PianoMisure::TabulaPosizione(const ControlloPosizione& p) {
  // Key: the number or distance the prefix holds, or for the sixth position the number before it.
  const int posto = kChiavePosizione + 8 * p.i + p.j;
  TabulaIn(posto, [&p](TabelleSesti& t, int indice) {
    return t.AggiungiAzioni(indice, 91, [&p](int64_t k, int x) -> uint8_t {
      auto v = static_cast<unsigned>(k);
      if (p.j == 6) v = static_cast<unsigned>(p.i == 0 ? x : x - static_cast<int>(k));
      return v > 90 ? uint8_t{PianoSviluppo::Rifiuta} : p.a.Azione(p.valore[v]);
    });
  });
}

template <class Aggiungi>
bool PianoMisure::TabulaIn(int posto, Aggiungi aggiungi) {
  const bool quattro = ChiaveDiQuattro(posto);
  std::vector<int>& posti = quattro ? posti4_ : posti_;
  const auto i = std::find(posti.begin(), posti.end(), posto);
  if (!aggiungi(quattro ? tabelle4_ : tabelle_, static_cast<int>(i - posti.begin()))) return false;
  if (i == posti.end()) posti.push_back(posto);
  return true;
}

void PianoMisure::PotaSomma(const ContestoControlli& ctx, const Azioni& a) {
  for (int v = 0; v <= 280; ++v) {
    const bool ammessa = v < static_cast<int>(a.azione.size()) &&
                         a.azione[static_cast<size_t>(v)] != PianoSviluppo::Rifiuta;
    sommeAmmesse_[static_cast<size_t>(v) + 1] = sommeAmmesse_[static_cast<size_t>(v)] + ammessa;
  }
  // One run of admitted sums: its first and last reach it.
  int prima = -1, ultima = -1;
  for (int v = 0; v <= 280; ++v)
    if (sommeAmmesse_[static_cast<size_t>(v) + 1] != sommeAmmesse_[static_cast<size_t>(v)]) {
      if (prima < 0) prima = v;
      ultima = v;
    }
  unaBanda_ = prima >= 0 && sommeAmmesse_[281] == ultima - prima + 1;
  const std::vector<int32_t>& numeri = ctx.NumeriInGioco;
  for (int r = 0; r <= 6; ++r) {
    int32_t alti = 0;
    for (int i = 0; i < r && i < static_cast<int>(numeri.size()); ++i)
      alti += numeri[numeri.size() - 1 - static_cast<size_t>(i)];
    massimoResto_[static_cast<size_t>(r)] = alti;
    for (int x = 0; x <= 90; ++x) {
      int32_t bassi = 0, presi = 0;
      for (int32_t y : numeri)
        if (y > x && presi < r) {
          bassi += y;
          ++presi;
        }
      minimoResto_[static_cast<size_t>(r)][static_cast<size_t>(x)] = presi == r ? bassi : -1;
    }
  }
  potaSomma_ = haPrefissi_ = true;
}

void PianoMisure::Compila(const ContestoControlli& ctx, const PianoSviluppo& piano) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  imp_ = ctx.imp;
  ritardo_ = ctx.archivio->RitardoCorrente;
  for (int x = 0; x <= 90; ++x) {
    ColonnaInEsame col{};
    col[1] = x;
    const AnalisiCifre a = AnalizzaCifre(col);
    const uint64_t t = a.DecinaPosizione[1], u = a.UnitaPosizione[1];
    cifre_[static_cast<size_t>(x)] =
        (t > 0 ? uint64_t{1} << (4 * t) : 0) + (uint64_t{1} << (4 * u)) + (t << 40) + (u << 48);
  }

  auto azioni = [&](int X) { return piano.CompilaCondizione(imp, X); };

  for (int32_t codice : ctx.el.ElencoControlliB) {
    const int X = CondizioneDelCodiceB(codice);
    if (X == 0) continue;
    attivo_ = true;
    const DescrittoreCondizione& d = Condizione(X);
    if (d.Famiglia == FamigliaCondizione::Casella ||
        d.Famiglia == FamigliaCondizione::DistanzaTraNumeri) {
      ControlloPosizione c;
      if (d.Famiglia == FamigliaCondizione::Casella) {
        c.j = d.RigaMarche;
      } else {
        c.i = kCoppiePosizioni[static_cast<size_t>(d.RigaMarche)].i;
        c.j = kCoppiePosizioni[static_cast<size_t>(d.RigaMarche)].j;
      }
      for (int x = 0; x <= 90; ++x) c.valore[static_cast<size_t>(x)] = static_cast<uint8_t>(x);
      c.a = azioni(X);
      Posizione(std::move(c), piano);
      continue;
    }
    ControlloValore c;
    c.condizione = X;
    c.a = azioni(X);
    using F = FamigliaCondizione;
    if (X == kCondizioneSommaTotale && c.a.azioneFuori == PianoSviluppo::Rifiuta)
      PotaSomma(ctx, c.a);
    servonoCifre_ = servonoCifre_ || d.Famiglia == F::SommaCifre || d.Famiglia == F::NumeroCifre ||
                    d.Famiglia == F::PresenzaCifra;
    servonoSomme_ = servonoSomme_ || X == kCondizioneSommaTotale || X == kCondizioneSommaPari ||
                    X == kCondizioneSommaDispari || d.Famiglia == F::Baricentro;
    servonoRitardi_ = servonoRitardi_ || X == kCondizioneSommaRitardi;
    servonoDistanze_ =
        servonoDistanze_ || X == kCondizioneDistanzaMinima || X == kCondizioneDistanzaMassima;
    servonoBaricentri_ =
        servonoBaricentri_ || X == kCondizioneBaricentroPari || X == kCondizioneBaricentroDispari;
    c.fonte = d.PostoPiano;
    servonoSimmetrie_ = servonoSimmetrie_ || d.Famiglia == F::DifferenzaSomme;
    valori_.push_back(std::move(c));
  }

  for (int32_t voce : ctx.el.ElencoControlliA) {
    const int n = CondizioneDellaVoceA(voce);
    if (n >= kCondizioniValoreForma.Da && n <= kCondizioniValoreForma.A) {
      attivo_ = true;
      Azioni a = azioni(n);
      if (DalleDistanzeUnoDueDi(n)) {
        controllaDistanze_ = true;
        ControlloDistanze c;
        for (int m = 0; m < 1024; ++m) {
          const int m1 = m & 31, m2 = m >> 5;
          if (m1 & m2) continue;  // a gap is never both
          const int v = ValoreForma(
              n, ColonnaConDistanze(static_cast<unsigned>(m1), static_cast<unsigned>(m2)), imp);
          c.valore[static_cast<size_t>(m)] = static_cast<uint8_t>(v);
          const uint8_t x = v < static_cast<int>(a.azione.size()) ? a.azione[static_cast<size_t>(v)]
                                                                  : a.azioneFuori;
          if (x == PianoSviluppo::Rifiuta)
            rifiutoDistanze_[static_cast<size_t>(m) >> 6] |= uint64_t{1} << (m & 63);
        }
        c.a = std::move(a);
        if (!c.a.banale) distanze_.push_back(std::move(c));
      } else if (SoloParita(n)) {
        ControlloParita c;
        for (int b = 0; b < 64; ++b) {
          const int v = ValoreForma(n, ColonnaDiParita(b), imp);
          c.valore[static_cast<size_t>(b)] = static_cast<uint8_t>(v);
          const uint8_t x = v < static_cast<int>(a.azione.size()) ? a.azione[static_cast<size_t>(v)]
                                                                  : a.azioneFuori;
          if (x == PianoSviluppo::Rifiuta) rifiutoParita_ |= uint64_t{1} << b;
        }
        c.a = std::move(a);
        if (!c.a.banale) parita_.push_back(std::move(c));
      } else {
        servonoDistanze_ = servonoDistanze_ || DaAnalizzaDistanzeDi(n);
        valori_.push_back({n, std::move(a), Condizione(n).PostoPiano});
      }
    } else if (Condizione(n).Famiglia == FamigliaCondizione::CifraPosizione) {
      attivo_ = true;
      const int s = Condizione(n).RigaMarche;
      ControlloPosizione c;
      c.j = s / 2 + 1;
      for (int x = 0; x <= 90; ++x) {
        ColonnaInEsame col{};
        col[c.j] = x;
        const AnalisiCifre cifre = AnalizzaCifre(col);
        c.valore[static_cast<size_t>(x)] = s % 2 == 0
                                               ? cifre.DecinaPosizione[static_cast<size_t>(c.j)]
                                               : cifre.UnitaPosizione[static_cast<size_t>(c.j)];
      }
      // The digit 10 of the marks table is never a value: the catalogue's values are 0..9.
      c.a = azioni(n);
      Posizione(std::move(c), piano);
    } else if (n == kCondizioneSommaPicchetto) {
      attivo_ = true;
      const int righe = std::clamp<int>(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
      for (int r = 1; r <= righe; ++r) {
        RigaPicchetto R;
        for (int x = 1; x <= 90; ++x) {
          ColonnaInEsame col{};
          col[1] = x;
          const auto v = ValoreRigaPicchetto(imp, r, col);
          if (!v) picchettoRifiutaTutto_ = true;
          R.contributo[static_cast<size_t>(x)] = v.value_or(0);
        }
        const auto& I = imp.IntervalliPicchettoSomma[static_cast<size_t>(r)];
        for (int j = 1; j <= 5; ++j) {
          // A range whose upper end is not above 0 takes no part: it admits nothing.
          const auto& k = I[static_cast<size_t>(j)];
          R.intervalli[static_cast<size_t>(j - 1)] = {k[1], k[2] > 0 ? k[2] : INT64_MIN};
          R.celle[static_cast<size_t>(2 * j - 1)] = k[1];
          R.celle[static_cast<size_t>(2 * j)] = k[2];
          R.recuperi[static_cast<size_t>(j - 1)] = {k[3], k[4] > 0 ? k[4] : INT64_MIN};
          const int L = imp.LivelliPicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(j)];
          R.livelli[static_cast<size_t>(j - 1)] =
              L > LivelloMassimoAmmesso ? -1 : std::min(L, piano.recuperiUsati_);
        }
        R.sesto = EstremiInGioco(R.contributo, ctx.NumeriInGioco, int64_t{0});
        PreparaRifiuti(R);
        picchetto_.push_back(R);
      }
    }
  }
  for (unsigned m = 0; m < 1024; ++m) {
    const bool rifiuta = (rifiutoDistanze_[m >> 6] >> (m & 63)) & 1;
    bool passa = !rifiuta;
    for (const ControlloDistanze& d : distanze_)
      passa = passa && d.a.Azione(d.valore[m]) == PianoSviluppo::Passa;
    esitoDistanze_[m] = static_cast<uint8_t>((rifiuta ? 1 : 0) | (passa ? 0 : 2));
  }
  for (int x = 0; x <= 90; ++x)
    for (int g = 1; g <= 2; ++g)
      if (x + g <= 90)
        vicini_[static_cast<size_t>(x)][static_cast<size_t>(2 * (g - 1) + (x + g) / 64)] =
            uint64_t{1} << ((x + g) % 64);
  for (unsigned c = 0; c < 256; ++c) {
    const unsigned m = (c & 15u) | ((c & 0xF0u) << 1);
    uint8_t e = 0;
    for (unsigned g = 0; g <= 2; ++g)
      e |= static_cast<uint8_t>(esitoDistanze_[m | ((g == 1   ? 1u
                                                     : g == 2 ? 32u
                                                              : 0u)
                                                    << 4)]
                                << (2 * g));
    esitoSesti_[c] = e;
  }
  for (unsigned e = 0; e < 64; ++e) {
    auto tutti = [e](unsigned i) { return 0 - static_cast<uint64_t>((e >> i) & 1); };
    maschereSesti_[e] = {tutti(0), tutti(0) ^ tutti(2), tutti(0) ^ tutti(4),
                         tutti(1), tutti(1) ^ tutti(3), tutti(1) ^ tutti(5)};
  }
  attivo_ = attivo_ || rifiutoParita_ != 0;
  servonoSomme_ = servonoSomme_ || !valori_.empty();
  tutti_ = {servonoRitardi_, servonoDistanze_, servonoBaricentri_, servonoCifre_,
            servonoSimmetrie_};
  restanti_.somme = false;
  for (ControlloValore& k : valori_) {
    // Values past every table (a long delay sum) are not allowed: they fall outside it as well.
    if (k.fonte >= 0) valoriRapidi_.Aggiungi(k.a, k.fonte);
    valoriSenzaFonte_ = valoriSenzaFonte_ || k.fonte < 0;
    k.tabulato = Tabula(k);
    tuttiTabulati_ = tuttiTabulati_ && k.tabulato;
    if (k.tabulato) continue;
    if (k.fonte >= 0) valoriRestanti_.Aggiungi(k.a, k.fonte);
    // The groups of Calcola that work out its value.
    const int q = k.condizione;
    using F = FamigliaCondizione;
    const F f = Condizione(q).Famiglia;
    restanti_.somme = restanti_.somme || q == kCondizioneSommaTotale || q == kCondizioneSommaPari ||
                      q == kCondizioneSommaDispari || q == kCondizioneDistanzaEstrema ||
                      q == kCondizioneDistanzaMedia || q == kCondizioneBaricentroTotale;
    restanti_.ritardi = restanti_.ritardi || q == kCondizioneSommaRitardi;
    restanti_.distanze = restanti_.distanze || q == kCondizioneDistanzaMinima ||
                         q == kCondizioneDistanzaMassima || DaAnalizzaDistanzeDi(q);
    restanti_.baricentri =
        restanti_.baricentri || q == kCondizioneBaricentroPari || q == kCondizioneBaricentroDispari;
    restanti_.cifre =
        restanti_.cifre || f == F::SommaCifre || f == F::NumeroCifre || f == F::PresenzaCifra;
    restanti_.simmetrie = restanti_.simmetrie || f == F::DifferenzaSomme;
  }
  const auto presenti = std::find(posti_.begin(), posti_.end(), int{kChiavePresenti});
  presenti_ = presenti == posti_.end() ? -1 : static_cast<int>(presenti - posti_.begin());
  rigaPassi_ = posti_.size();
  lineari_.clear();
  lineari4_.clear();
  for (const int p : posti_) lineari_.push_back(Lineare(p));
  for (const int p : posti4_) lineari4_.push_back(Lineare(p));
  fontiPresenti_ = std::find(posti_.begin(), posti_.end(), int{kChiavePresenti}) != posti_.end();
  passi_.assign(182 * rigaPassi_, 0);
  for (size_t h = 0; h < 182; ++h)
    for (size_t i = 0; i < posti_.size(); ++i)
      passi_[h * posti_.size() + i] =
          Passo(posti_[i], static_cast<int>(h / 91), static_cast<int>(h % 91));
  for (size_t d = 0; d < 2; ++d) {
    passiDa_[d].assign(posti_.size(), 0);
    passiA_[d].assign(posti_.size(), 0);
    for (size_t i = 0; i < posti_.size(); ++i)
      for (size_t x = 0; x <= 90; ++x) {
        const int64_t v = passi_[(91 * d + x) * posti_.size() + i];
        int64_t& da = passiDa_[d][i];
        int64_t& a = passiA_[d][i];
        da = x == 0 ? v : std::min(da, v);
        a = static_cast<int>(i) == presenti_ ? (x == 0 ? v : a | v) : x == 0 ? v : std::max(a, v);
      }
  }
  // Per fourth number: what a fifth number in play between it and the last adds to each table's
  // key, so that a four-number prefix leaves out, for all its fifth numbers at once, the tables
  // whose keys there have nothing to do. The digits present are or'ed, not added: their table is
  // left out when the prefix's digits and any more have nothing to do.
  const size_t quante = tabelle_.Quante();
  tabelleSempre_ = quante >= 64 ? ~uint64_t{0} : (uint64_t{1} << quante) - 1;
  tabelleQuattro_.clear();
  tabellaPresenti_ = -1;
  if (quante <= 64 && !ctx.NumeriInGioco.empty()) {
    tabelleSempre_ = 0;
    const int32_t ultimo = std::min(
        *std::max_element(ctx.NumeriInGioco.begin(), ctx.NumeriInGioco.end()), int32_t{91});
    for (size_t t = 0; t < quante; ++t) {
      const int i = tabelle_.Posto(t);
      if (i == presenti_) {
        if (tabellaPresenti_ >= 0) {
          tabelleSempre_ |= uint64_t{1} << t;
          continue;
        }
        tabellaPresenti_ = static_cast<int>(t);
        // Supersets are larger: each key after all of its own.
        presentiInerti_.assign(1024, 0);
        for (unsigned m = 1024; m-- > 0;) {
          bool inerte = tabelle_.Inerte(t, m, m);
          for (unsigned d = 0; d < 10 && inerte; ++d)
            inerte = (m >> d) & 1 || presentiInerti_[m | (1u << d)];
          presentiInerti_[m] = inerte ? 1 : 0;
        }
        continue;
      }
      TabellaQuattro q{t, static_cast<size_t>(i), tabelle_.RigheDi(t), {}};
      for (int n4 = 0; n4 <= 90; ++n4) {
        // No fifth number: an empty range, which keeps the table in.
        int64_t da = 1, a = 0;
        bool primo = true;
        for (const int32_t x : ctx.NumeriInGioco) {
          // A fifth number needs a sixth above it.
          if (x <= n4 || x >= ultimo) continue;
          const int64_t v =
              passi_[(static_cast<size_t>(x) + (n4 % 2 != 0 ? 91 : 0)) * posti_.size() +
                     static_cast<size_t>(i)];
          da = primo ? v : std::min(da, v);
          a = primo ? v : std::max(a, v);
          primo = false;
        }
        q.passi[static_cast<size_t>(n4)] = {da, da <= a ? a - da : TabelleSesti::kChiaviMassime};
      }
      tabelleQuattro_.push_back(q);
    }
  }
  for (int d = 0; d <= 5; ++d) {
    uint8_t e = 0;
    for (const Azioni& a : gemelli_)
      for (int q = 0; q < 2; ++q) {
        const uint8_t y = a.Azione(d + q);
        // A rejected sixth number never reaches the full step.
        if (y == PianoSviluppo::Rifiuta)
          e |= static_cast<uint8_t>(1u << (2 * q));
        else if (y != PianoSviluppo::Passa)
          e |= static_cast<uint8_t>(2u << (2 * q));
      }
    auto tutti = [e](unsigned i) { return 0 - static_cast<uint64_t>((e >> i) & 1); };
    esitoGemelli_[static_cast<size_t>(d)] = {tutti(2), tutti(0) ^ tutti(2), tutti(3),
                                             tutti(1) ^ tutti(3)};
    gemelliAttivi_ |= e != 0 ? 1u << d : 0u;
  }
  soloSemplici_ = tuttiTabulati_ && !picchettoRifiutaTutto_ ? ~uint64_t{0} : 0;
}

bool PianoMisure::Tabula(const ControlloValore& k) {
  auto cifra = [&](int x, int d) { return static_cast<int64_t>((cifre_[x] >> (4 * d)) & 15); };
  auto decina = [&](int x) { return static_cast<int64_t>((cifre_[x] >> 40) & 255); };
  auto unita = [&](int x) { return static_cast<int64_t>((cifre_[x] >> 48) & 255); };
  auto tabula = [&](int posto, int64_t chiavi, auto valore) {
    return TabulaIn(posto, [&](TabelleSesti& t, int indice) {
      return t.Aggiungi(k.a, indice, chiavi, valore);
    });
  };
  // Keys past the sum of five numbers of 1..90.
  constexpr int64_t kSomme = 451;
  switch (k.condizione) {
    case kCondizioneSommaTotale:
      return tabula(kChiaveSomma, kSomme, [](int64_t s, int x) { return s + x; });
    case kCondizioneBaricentroTotale:
      return tabula(kChiaveSomma, kSomme, [](int64_t s, int x) { return (s + x) / 6; });
    case kCondizioneSommaPari:
      return tabula(kChiaveSommaPari, kSomme,
                    [](int64_t s, int x) { return s + (PariDi(x) ? x : 0); });
    case kCondizioneSommaDispari:
      return tabula(kChiaveSommaDispari, kSomme,
                    [](int64_t s, int x) { return s + (PariDi(x) ? 0 : x); });
    case kCondizioneSommaRitardi: {
      // Delays are never negative in an archive; a table that holds one stays per column.
      std::array<int32_t, 91> r = ritardo_;
      if (*std::min_element(r.begin(), r.end()) < 0) return false;
      std::sort(r.begin(), r.end(), std::greater<>());
      const int64_t massimo = int64_t{r[0]} + r[1] + r[2] + r[3] + r[4];
      return tabula(kChiaveRitardi, massimo + 1,
                    [&](int64_t s, int x) { return s + ritardo_[static_cast<size_t>(x)]; });
    }
    case kCondizioneDistanzaEstrema:
      return tabula(kChiavePrimo, 91, [](int64_t p, int x) { return x - p; });
    case kCondizioneDistanzaMedia:
      return tabula(kChiavePrimo, 91, [](int64_t p, int x) { return (2 * (x - p) + 5) / 10; });
    case kCondizioneBaricentroPari:
    case kCondizioneBaricentroDispari: {
      // Key: the sum of the prefix's even (odd) numbers, times 6, plus how many there are.
      const bool pari = k.condizione == kCondizioneBaricentroPari;
      return tabula(pari ? kChiaveBaricentroPari : kChiaveBaricentroDispari, kSomme * 6,
                    [pari](int64_t chiave, int x) -> int64_t {
                      const bool conta = PariDi(x) == (pari ? 1 : 0);
                      const int64_t q = chiave % 6 + (conta ? 1 : 0);
                      return q == 0 ? 0 : (chiave / 6 + (conta ? x : 0)) / q;
                    });
    }
    case kCondizioneSommaDecine:
      return tabula(kChiaveDecine, 46, [&](int64_t s, int x) { return s + decina(x); });
    case kCondizioneSommaUnita:
      return tabula(kChiaveUnita, 46, [&](int64_t s, int x) { return s + unita(x); });
    case kCondizioneSommaDecineUnita:
      return tabula(kChiaveDecineUnita, 91,
                    [&](int64_t s, int x) { return s + decina(x) + unita(x); });
    case kCondizioneNumeroCifre:
      return tabula(kChiavePresenti, 1024, [&](int64_t presenti, int x) -> int64_t {
        unsigned p = static_cast<unsigned>(presenti);
        for (int d = 0; d <= 9; ++d) p |= cifra(x, d) > 0 ? 1u << d : 0u;
        return ContaBit(p);
      });
    case kCondizioneDiffSommeMin:
    case kCondizioneDiffSommeMax: {
      if (differenze_.empty()) differenze_.assign(kSpostamento + 1, {});
      for (int D = 0; D <= kSpostamento; ++D)
        for (int u = 0; u <= 2 * kSpostamento; ++u) {
          const int t = u - kSpostamento, a = std::abs(t), b = std::abs(t - D);
          const uint8_t y = k.a.Azione(
              k.condizione == kCondizioneDiffSommeMin ? std::min({a, b, D}) : std::max({a, b, D}));
          const uint64_t bit = uint64_t{1} << (u & 63);
          auto& m = differenze_[static_cast<size_t>(D)];
          // A rejected sixth number never reaches the full step: only the others need it.
          if (y == PianoSviluppo::Rifiuta) {
            m[0][static_cast<size_t>(u) >> 6] |= bit;
          } else if (y != PianoSviluppo::Passa) {
            m[1][static_cast<size_t>(u) >> 6] |= bit;
            differenzeComplete_ = true;
          }
        }
      return true;
    }
    case kCondizioneGemelli:
      // The gap to the sixth number is one of the prefix's gaps or a new value: see Base.
      gemelli_.push_back(k.a);
      return true;
    case kCondizioneDistanzePari:
    case kCondizioneDistanzeDispari: {
      // Key: the even gaps of the prefix times 91, plus its fifth number.
      const bool pari = k.condizione == kCondizioneDistanzePari;
      return tabula(kChiaveDistanzePari, 5 * 91, [pari](int64_t chiave, int x) -> int64_t {
        const int64_t q = chiave / 91 + PariDi(x - static_cast<int32_t>(chiave % 91));
        return pari ? q : 5 - q;
      });
    }
    default:
      if (Condizione(k.condizione).Famiglia == FamigliaCondizione::PresenzaCifra) {
        const int d = Condizione(k.condizione).RigaMarche;  // the digit
        return tabula(kChiaveCifra + d, 11, [&](int64_t s, int x) { return s + cifra(x, d); });
      }
      return false;
  }
}

namespace {

// Bit d for each nibble d of the ten digit counts that is not 0, gathered pairwise.
int64_t CifrePresenti(uint64_t cifre) {
  const uint64_t w = cifre & 0xFFFFFFFFFFull;
  uint64_t p = (w | (w >> 1) | (w >> 2) | (w >> 3)) & 0x1111111111ull;
  p = (p | (p >> 3)) & 0x0303030303ull;
  p = (p | (p >> 6)) & 0x0F000F000Full;
  p = (p | (p >> 12)) & 0x000000FF000000FFull;
  return static_cast<int64_t>((p | (p >> 24)) & 0x3FFull);
}

}  // namespace

// The digit counts, tens and units of Quattro's cifre4 and of cifre_[n5] add up without carries
// (ten counts of at most 10, two sums of at most 45), so every key but the digits present is a
// sum of the two shares.
PianoMisure::ChiaveLineare PianoMisure::Lineare(int posto) {
  auto una = [](uint32_t p, int64_t a = 1) { return ChiaveLineare{p, kFonteZero, a, 0}; };
  switch (posto) {
    case kChiaveSomma:
      return una(kFonteSomma);
    case kChiaveSommaPari:
      return una(kFonteSommaPari);
    case kChiaveSommaDispari:
      return una(kFonteSommaDispari);
    case kChiaveRitardi:
      return una(kFonteRitardi);
    case kChiavePrimo:
      return una(kFonteNumero + 1);
    case kChiaveDecine:
      return una(kFonteDecine);
    case kChiaveUnita:
      return una(kFonteUnita);
    case kChiaveDecineUnita:
      return {kFonteDecine, kFonteUnita, 1, 1};
    case kChiavePresenti:
      return una(kFontePresenti);
    case kChiaveBaricentroPari:
      return {kFonteSommaPari, kFontePari, 6, 1};
    case kChiaveBaricentroDispari:
      return {kFonteSommaDispari, kFonteDispari, 6, 1};
    case kChiaveDistanzePari:
      return una(kFonteDistanzePari, 91);
    default:
      break;
  }
  if (posto >= kChiaveCifra && posto < kChiaveCifra + 10)
    return {kFonteCifre, kFonteZero, 1, 0, 4 * static_cast<uint32_t>(posto - kChiaveCifra), 15};
  const int i = (posto - kChiavePosizione) / 8, j = (posto - kChiavePosizione) % 8;
  const uint32_t ni = i == 0 || i == 5 ? kFonteZero : kFonteNumero + static_cast<uint32_t>(i);
  // Fixed by positions 1..4, or the fifth number less the one at position i.
  if (j == 6) return una(ni);
  if (j == 5) return una(ni, -1);
  return {kFonteNumero + static_cast<uint32_t>(j), ni, 1, -1};
}

int32_t PianoMisure::Passo(int posto, int n4, int n5) const {
  const auto x = static_cast<size_t>(n5);
  const bool pari = PariDi(n5) != 0;
  switch (posto) {
    case kChiaveSomma:
      return n5;
    case kChiaveSommaPari:
      return pari ? n5 : 0;
    case kChiaveSommaDispari:
      return pari ? 0 : n5;
    case kChiaveRitardi:
      return ritardo_[x];
    case kChiavePrimo:
      return 0;
    case kChiaveDecine:
      return static_cast<int32_t>((cifre_[x] >> 40) & 255);
    case kChiaveUnita:
      return static_cast<int32_t>((cifre_[x] >> 48) & 255);
    case kChiaveDecineUnita:
      return static_cast<int32_t>(((cifre_[x] >> 40) & 255) + ((cifre_[x] >> 48) & 255));
    case kChiavePresenti:
      return static_cast<int32_t>(CifrePresenti(cifre_[x]));
    case kChiaveBaricentroPari:
      return pari ? 6 * n5 + 1 : 0;
    case kChiaveBaricentroDispari:
      return pari ? 0 : 6 * n5 + 1;
    case kChiaveDistanzePari:
      return 91 * PariDi(n5 - n4) + n5;
    default:
      break;
  }
  if (posto >= kChiaveCifra && posto < kChiaveCifra + 10)
    return static_cast<int32_t>((cifre_[x] >> (4 * (posto - kChiaveCifra))) & 15);
  const int i = (posto - kChiavePosizione) / 8, j = (posto - kChiavePosizione) % 8;
  return j == 5 || (j == 6 && i == 5) ? n5 : 0;
}

void PianoMisure::Quattro(const ColonnaInEsame& n, BaseMisure& b) const {
  if (servonoSomme_) {
    b.somma4 = b.sommaPari4 = 0;
    for (int k = 1; k <= 4; ++k) {
      b.somma4 += n[k];
      b.sommaPari4 += PariDi(n[k]) ? n[k] : 0;
    }
  }
  auto quattro = [&n](const auto& perNumero) {
    return perNumero[static_cast<size_t>(n[1])] + perNumero[static_cast<size_t>(n[2])] +
           perNumero[static_cast<size_t>(n[3])] + perNumero[static_cast<size_t>(n[4])];
  };
  if (servonoRitardi_)
    b.ritardi4 = int64_t{ritardo_[static_cast<size_t>(n[1])]} +
                 ritardo_[static_cast<size_t>(n[2])] + ritardo_[static_cast<size_t>(n[3])] +
                 ritardo_[static_cast<size_t>(n[4])];
  if (servonoCifre_) b.cifre4 = quattro(cifre_);
  if (servonoDistanze_ || controllaDistanze_) {
    b.distanzaMin4 = 90;
    b.distanzaMax4 = b.distanzePari4 = b.distanzeDiverse4 = 0;
    b.valoriDistanze4 = {};
    b.maschera4 = 0;
    for (int k = 2; k <= 4; ++k) {
      const int g = n[k] - n[k - 1];
      b.distanzaMin4 = std::min(b.distanzaMin4, g);
      b.distanzaMax4 = std::max(b.distanzaMax4, g);
      b.distanzePari4 += PariDi(g);
      uint64_t& w = b.valoriDistanze4[static_cast<size_t>(g) >> 6];
      const uint64_t bit = uint64_t{1} << (g & 63);
      b.distanzeDiverse4 += (w & bit) == 0;
      w |= bit;
      b.maschera4 |= kMascheraQuinto[static_cast<size_t>(g)] >> (5 - k);
    }
  }
  b.distanzeInerti4 = true;
  if (controllaDistanze_) {
    // The fifth number's gap is one of 1, of 2 or of another size.
    auto esito = [this](unsigned m) { return esitoSesti_[(m & 15u) | ((m >> 1) & 0xF0u)]; };
    b.distanzeInerti4 =
        (esito(b.maschera4) | esito(b.maschera4 | 8u) | esito(b.maschera4 | 256u)) == 0;
  }
  // A fifth number in play adds what a sixth one may: the row then decides every fifth number.
  b.picchettoDeciso4 = true;
  for (size_t r = 0; r < picchetto_.size(); ++r) {
    const RigaPicchetto& R = picchetto_[r];
    const int64_t v = b.picchetto4[r] = quattro(R.contributo);
    b.picchettoDeciso4 =
        b.picchettoDeciso4 && RigaAmmetteTutti<5>(v + R.sesto[0] + R.sesto[0],
                                                  v + R.sesto[1] + R.sesto[1], R.celle.data());
  }
  auto& f = b.fonti4;
  const int pari4 = PariDi(n[1]) + PariDi(n[2]) + PariDi(n[3]) + PariDi(n[4]);
  for (int k = 1; k <= 4; ++k) f[kFonteNumero + static_cast<size_t>(k)] = n[k];
  f[kFontePari] = pari4;
  f[kFonteDispari] = 4 - pari4;
  if (servonoSomme_) {
    f[kFonteSomma] = b.somma4;
    f[kFonteSommaPari] = b.sommaPari4;
    f[kFonteSommaDispari] = b.somma4 - b.sommaPari4;
  }
  if (servonoRitardi_) f[kFonteRitardi] = b.ritardi4;
  if (servonoCifre_) {
    f[kFonteDecine] = static_cast<int64_t>((b.cifre4 >> 40) & 255);
    f[kFonteUnita] = static_cast<int64_t>((b.cifre4 >> 48) & 255);
    f[kFonteCifre] = static_cast<int64_t>(b.cifre4);
    if (fontiPresenti_) f[kFontePresenti] = CifrePresenti(b.cifre4);
  }
  if (servonoDistanze_ || controllaDistanze_) f[kFonteDistanzePari] = b.distanzePari4;
  auto chiave = [&f](const ChiaveLineare& c) {
    return c.a * static_cast<int64_t>((static_cast<uint64_t>(f[c.p]) >> c.s) & c.m) + c.c * f[c.q];
  };
  for (size_t i = 0; i < lineari_.size(); ++i) b.chiavi4[i] = chiave(lineari_[i]);
  uint64_t attive = tabelleSempre_;
  const auto x4 = static_cast<size_t>(n[4]);
  for (const TabellaQuattro& t : tabelleQuattro_) {
    if (!tabelle_.InerteDa(t.righe, b.chiavi4[t.posto] + t.passi[x4][0], t.passi[x4][1]))
      attive |= uint64_t{1} << t.tabella;
  }
  if (tabellaPresenti_ >= 0) {
    const auto q = static_cast<uint64_t>(b.chiavi4[static_cast<size_t>(presenti_)]);
    if (q >= presentiInerti_.size() || presentiInerti_[q] == 0)
      attive |= uint64_t{1} << tabellaPresenti_;
  }
  b.tabelleAttive = attive;
  const size_t dispari = n[4] % 2 != 0 ? 1 : 0;
  b.passi4 = passi_.data() + dispari * 91 * rigaPassi_;
  b.fissateValide = tabelle_.Fissa(b.chiavi4.data(), passiDa_[dispari].data(),
                                   passiA_[dispari].data(), {presenti_, -1}, attive, b.fissate);
  b.corto4 = b.fissateValide && b.distanzeInerti4;
  b.rifiutoQuattro = b.completoQuattro = Bits91{};
  b.recuperiQuattro.quante = 0;
  b.recuperiQuattro.qualcuno = {};
  if (!tabelle4_.Vuote()) {
    std::array<int64_t, kChiavi> chiavi;
    for (size_t i = 0; i < lineari4_.size(); ++i) chiavi[i] = chiave(lineari4_[i]);
    tabelle4_.Applica(chiavi.data(), b.rifiutoQuattro, b.completoQuattro, b.recuperiQuattro);
  }
}

PianoMisure::Bits91 PianoMisure::QuintiAmmessi(const ColonnaInEsame& n,
                                               const Bits91& candidati) const {
  // Numbers above 90 are never admitted.
  Bits91 m{candidati[0] & ~rifiutoNumero_[5][0],
           candidati[1] & ~rifiutoNumero_[5][1] & ((uint64_t{1} << 27) - 1)};
  const auto n4 = static_cast<unsigned>(n[4]);
  // Every candidate above the fourth number, positions 1..4 ascending in 1..90: each rejected
  // distance from position i is the rejected fifth numbers shifted up by n[i]. Anything else
  // takes the check one number at a time.
  const uint64_t sopra0 = n4 >= 63 ? 0 : ~uint64_t{0} << (n4 + 1),
                 sopra1 = n4 < 63     ? ~uint64_t{0}
                          : n4 >= 127 ? 0
                                      : ~uint64_t{0} << (n4 - 63);
  bool perParole = n4 <= 90 && (candidati[0] & ~sopra0) == 0 && (candidati[1] & ~sopra1) == 0;
  for (const RifiutoDistanza& r : rifiutoDistanza_[5]) {
    const auto da = static_cast<unsigned>(n[r.i]);
    if (!perParole || da > n4) {
      perParole = false;
      break;
    }
    const Bits91 no = Spostati(r.bits, da);
    m[0] &= ~no[0];
    m[1] &= ~no[1];
  }
  if (!perParole) {
    ColonnaInEsame c = n;
    Bits91 r{};
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = candidati[w]; b != 0; b &= b - 1) {
        c[5] = static_cast<int32_t>(64 * w) + std::countr_zero(b);
        if (PrefissoAmmesso(5, c)) r[w] |= b & (0 - b);
      }
    return r;
  }
  if (!potaSomma_) return m;
  const int32_t S4 = n[1] + n[2] + n[3] + n[4];
  if (unaBanda_) {
    // With one run of admitted sums, a fifth number x with a sixth above it reaches the run when
    // its least sum is not past the end and its greatest not short of the start; both grow with
    // x, so those x are one run of the candidates: the rest are taken from either end.
    auto passa = [&](int x) {
      return minimoResto_[1][static_cast<size_t>(x)] < 0 || SommaRaggiungibileDa(5, S4 + x, x);
    };
    bool fatto = false;
    for (size_t w = 0; w < 2 && !fatto; ++w)
      for (uint64_t b = m[w]; b != 0; b &= b - 1) {
        if (passa(static_cast<int>(64 * w) + std::countr_zero(b))) {
          fatto = true;
          break;
        }
        m[w] &= ~(b & (0 - b));
      }
    fatto = false;
    for (size_t w = 2; w-- > 0 && !fatto;)
      for (uint64_t b = m[w]; b != 0;) {
        const int t = 63 - std::countl_zero(b);
        const uint64_t bit = uint64_t{1} << t;
        b &= ~bit;
        const int x = static_cast<int>(64 * w) + t;
        if (minimoResto_[1][static_cast<size_t>(x)] < 0) continue;  // no sixth: always reached
        if (passa(x)) {
          fatto = true;
          break;
        }
        m[w] &= ~bit;
      }
    return m;
  }
  for (size_t w = 0; w < 2; ++w)
    for (uint64_t b = m[w]; b != 0; b &= b - 1) {
      const int x = static_cast<int>(64 * w) + std::countr_zero(b);
      if (!SommaRaggiungibileDa(5, S4 + x, x)) m[w] &= ~(b & (0 - b));
    }
  return m;
}

template <size_t W>
void PianoMisure::BaseTutta(const ColonnaInEsame& n, BaseMisure& b) const {
  const int n5 = n[5];
  const auto x5 = static_cast<size_t>(n5);
  // The sixth numbers that some check rejects outright, whatever else the column does (the
  // rejected parity patterns aside: the plan's parity step has them, prefix and column alike).
  Bits91 r = b.rifiutoQuattro;
  Bits91 completo = b.completoQuattro;
  if (!tabelle_.Vuote()) {
    // The rows Quattro fixed take the step alone; else only the tables read work out a key.
    const int64_t* passo = b.passi4 + x5 * rigaPassi_;
    if (b.fissateValide)
      tabelle_.Applica<W>(b.fissate, passo, r, completo, b.recuperiSesto);
    else
      tabelle_.Applica<W>(b.chiavi4.data(), passo, presenti_, b.tabelleAttive, r, completo,
                          b.recuperiSesto);
  }
  // The gaps of positions 1..5 are taken from those of 1..4 where they are read: the full step
  // works them out again for its few columns.
  const int g5 = n5 - n[4];
  if (!b.distanzeInerti4) {
    // Only x = n5 + 1 and n5 + 2 make a gap of 1 or 2 before the sixth position: every sixth
    // number takes the outcome of the other gaps, those two the difference from it.
    const unsigned maschera = b.maschera4 | kMascheraQuinto[static_cast<size_t>(g5)];
    const auto& v = vicini_[x5];
    const auto& q = maschereSesti_[esitoSesti_[(maschera & 15u) | ((maschera >> 1) & 0xF0u)]];
    r[0] |= q[0] ^ (v[0] & q[1]) ^ (v[2] & q[2]);
    completo[0] |= q[3] ^ (v[0] & q[4]) ^ (v[2] & q[5]);
    if constexpr (W == 2) {
      r[1] |= q[0] ^ (v[1] & q[1]) ^ (v[3] & q[2]);
      completo[1] |= q[3] ^ (v[1] & q[4]) ^ (v[3] & q[5]);
    }
  }
  Gemelli<W>(b, n5, g5, r, completo);
  for (size_t w = 0; w < W; ++w) {
    b.completoSesto[w] = completo[w];
    b.rifiutoSesto[w] = r[w];
    b.recuperiQualcuno[w] = b.recuperiQuattro.qualcuno[w] | b.recuperiSesto.qualcuno[w];
  }
}
template void PianoMisure::BaseTutta<1>(const ColonnaInEsame&, BaseMisure&) const;
template void PianoMisure::BaseTutta<2>(const ColonnaInEsame&, BaseMisure&) const;

// Each picchetto row's share, and whether the row admits every sixth number in play. Out of
// line: most prefixes have it decided by Quattro, and Decidi then saves no registers for it.
[[gnu::noinline]] bool PianoMisure::Picchetto(size_t x5, BaseMisure& b) const {
  bool deciso = true;
  for (size_t r = 0; r < picchetto_.size(); ++r) {
    const RigaPicchetto& R = picchetto_[r];
    const int64_t v = b.picchetto4[r] + R.contributo[x5];
    b.picchetto[r] = v;
    const int64_t da = v + R.sesto[0], a = v + R.sesto[1];
    if (RigaAmmetteTutti<5>(da, a, R.celle.data())) continue;
    deciso = false;
    // The sixth numbers this row rejects outright leave the full step to the others.
    for (const auto& I : R.rifiutati) {
      if (I[1] < da || I[0] > a) continue;
      const auto inizio =
          std::lower_bound(R.valori.begin(), R.valori.end(), std::max(I[0], da) - v);
      const auto fine = std::upper_bound(inizio, R.valori.end(), std::min(I[1], a) - v);
      const Bits91& alto = R.sotto[static_cast<size_t>(fine - R.valori.begin())];
      const Bits91& basso = R.sotto[static_cast<size_t>(inizio - R.valori.begin())];
      for (size_t w = 0; w < 2; ++w) b.rifiutoSesto[w] |= alto[w] & ~basso[w];
    }
  }
  return deciso;
}

void PianoMisure::PreparaRifiuti(RigaPicchetto& R) {
  // As Accetta: a value in a range passes; else the first recovery range holding it decides.
  auto rifiuta = [&R](int64_t v) {
    for (const auto& I : R.intervalli)
      if (I[0] <= v && v <= I[1]) return false;
    for (size_t j = 0; j < 5; ++j)
      if (R.recuperi[j][0] <= v && v <= R.recuperi[j][1]) return R.livelli[j] < 0;
    return true;
  };
  // The verdict changes only where some range begins or ends.
  std::vector<int64_t> punti{INT64_MIN};
  auto estremi = [&punti](const std::array<int64_t, 2>& I) {
    if (I[0] > I[1]) return;
    punti.push_back(I[0]);
    if (I[1] < INT64_MAX) punti.push_back(I[1] + 1);
  };
  for (const auto& I : R.intervalli) estremi(I);
  for (const auto& I : R.recuperi) estremi(I);
  std::sort(punti.begin(), punti.end());
  punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
  R.rifiutati.clear();
  for (size_t i = 0; i < punti.size(); ++i) {
    if (!rifiuta(punti[i])) continue;
    const int64_t fine = i + 1 < punti.size() ? punti[i + 1] - 1 : INT64_MAX;
    if (!R.rifiutati.empty() && R.rifiutati.back()[1] + 1 == punti[i])
      R.rifiutati.back()[1] = fine;
    else
      R.rifiutati.push_back({punti[i], fine});
  }
  R.valori.assign(R.contributo.begin() + 1, R.contributo.end());
  std::sort(R.valori.begin(), R.valori.end());
  R.valori.erase(std::unique(R.valori.begin(), R.valori.end()), R.valori.end());
  R.sotto.assign(R.valori.size() + 1, Bits91{});
  for (size_t x = 1; x <= 90; ++x) {
    const auto k = static_cast<size_t>(
        std::upper_bound(R.valori.begin(), R.valori.end(), R.contributo[x]) - R.valori.begin());
    for (size_t i = k; i < R.sotto.size(); ++i) R.sotto[i][x >> 6] |= uint64_t{1} << (x & 63);
  }
}

void PianoMisure::Calcola(const StatoPrefisso& s, uint8_t bits, Valori& v, const Servono& f) const {
  const ColonnaInEsame& c = s.n;
  const BaseMisure& b = s.misure;
  // The share of positions 1..4 and the fifth and sixth numbers: few columns get here, while a
  // share of positions 1..5 would be taken for every five-number prefix.
  const int n5 = c[5], x = c[6];
  const auto x5 = static_cast<size_t>(n5);
  const int g5 = n5 - c[4], g6 = x - n5;
  const int32_t somma = b.somma4 + n5 + x;
  const int32_t sommaPari = b.sommaPari4 + (PariDi(n5) ? n5 : 0) + (PariDi(x) ? x : 0);
  constexpr auto P = [](int n) { return static_cast<size_t>(PostoPianoDi(n)); };
  if (f.somme) {
    v[P(kCondizioneSommaTotale)] = somma;
    v[P(kCondizioneSommaPari)] = sommaPari;
    v[P(kCondizioneSommaDispari)] = somma - sommaPari;
    v[P(kCondizioneDistanzaEstrema)] = DistanzaEstrema(c);
    v[P(kCondizioneDistanzaMedia)] = DistanzaMedia(c);
    v[P(kCondizioneBaricentroTotale)] = somma / 6;
  }
  if (f.ritardi)
    v[P(kCondizioneSommaRitardi)] = b.ritardi4 + ritardo_[x5] + ritardo_[static_cast<size_t>(x)];
  if (f.distanze) {
    v[P(kCondizioneDistanzaMinima)] = std::min({b.distanzaMin4, g5, g6});
    v[P(kCondizioneDistanzaMassima)] = std::max({b.distanzaMax4, g5, g6});
    const Bits91 valori = ConQuinto(b, g5);
    v[P(kCondizioneGemelli)] =
        DiverseConQuinto(b, g5) + (((valori[static_cast<size_t>(g6) >> 6] >> (g6 & 63)) & 1) == 0);
    v[P(kCondizioneDistanzePari)] = b.distanzePari4 + PariDi(g5) + PariDi(g6);
    v[P(kCondizioneDistanzeDispari)] = 5 - v[P(kCondizioneDistanzePari)];
  }
  if (f.baricentri) {
    const int pari = SegniPari(bits);
    v[P(kCondizioneBaricentroPari)] = pari == 0 ? 0 : sommaPari / pari;
    v[P(kCondizioneBaricentroDispari)] = pari == 6 ? 0 : (somma - sommaPari) / (6 - pari);
  }
  if (f.cifre) {
    const uint64_t cifre = b.cifre4 + cifre_[x5] + cifre_[static_cast<size_t>(x)];
    v[P(kCondizioneSommaDecine)] = static_cast<int64_t>((cifre >> 40) & 255);
    v[P(kCondizioneSommaUnita)] = static_cast<int64_t>((cifre >> 48) & 255);
    v[P(kCondizioneSommaDecineUnita)] = v[P(kCondizioneSommaDecine)] + v[P(kCondizioneSommaUnita)];
    // Digits written at least once: the nibbles that are not 0.
    const uint64_t w = cifre & 0xFFFFFFFFFFull;
    const uint64_t nz = (w | (w >> 1) | (w >> 2) | (w >> 3)) & 0x1111111111ull;
    v[P(kCondizioneNumeroCifre)] =
        ContaBit(static_cast<unsigned>(nz)) + ContaBit(static_cast<unsigned>(nz >> 32));
    for (int d = 0; d <= 9; ++d)
      v[P(CondizionePresenzaCifra(d))] = static_cast<int64_t>((cifre >> (4 * d)) & 15);
  }
  if (f.simmetrie) {
    const SimmetrieSomme simmetrie = CalcolaSimmetrie(c);
    v[P(kCondizioneDiffSommeMin)] = simmetrie.DifferenzaMinSomme;
    v[P(kCondizioneDiffSommeMax)] = simmetrie.DifferenzaMaxSomme;
  }
}

bool PianoMisure::Accetta(const StatoPrefisso& s, TallyPiano& t, const PianoSviluppo& piano) const {
  const ColonnaInEsame& c = s.n;
  const BaseMisure& b = s.misure;
  // Positions 1..5 were judged on the prefix (ascending numbers 1..90); the sixth is judged here.
  // What the prefix's tables reject outright for this sixth number the caller has already turned
  // down through rifiutoSesto.
  const int x = c[6];
  if (static_cast<unsigned>(x) > 90) return false;
  const int g6 = x - c[5];
  const bool conTally = piano.usaTally_;
  auto applica = [&](const Azioni& a, int64_t v) { return piano.Applica(a, v, t); };
  const uint8_t bits = static_cast<uint8_t>(s.pari[5] | ((x % 2 == 0 ? 1u : 0u) << 5));
  // A sixth number that passes the tabulated checks, with at most the recoveries their tables
  // count, leaves only the others.
  const bool restanti = ((b.completoSesto[static_cast<size_t>(x) >> 6] >> (x & 63)) & 1) == 0;

  if (!restanti)
    for (const ControlloPosizione& p : posizioni_) {
      const auto v = static_cast<unsigned>(p.i == 0 ? c[p.j] : c[p.j] - c[p.i]);
      if (v > 90 || !applica(p.a, p.valore[v])) return false;
    }

  // With every value check tabulated, the tables told (recoveries below).
  if (!valori_.empty() && !(restanti && tuttiTabulati_)) {
    Valori v;
    Calcola(s, bits, v, restanti ? restanti_ : tutti_);
    // Most columns pass every check outright or fail one: the actions alone tell.
    const EsameRapido::Esito e = (restanti ? valoriRestanti_ : valoriRapidi_).Guarda(v);
    if (e == EsameRapido::Esito::Rifiuta) return false;
    if (e == EsameRapido::Esito::Completo || valoriSenzaFonte_)
      for (const ControlloValore& k : valori_) {
        if (restanti && k.tabulato) continue;  // the tables told, recoveries below
        int64_t w =
            k.fonte >= 0 ? v[static_cast<size_t>(k.fonte)] : ValoreForma(k.condizione, c, *imp_);
        // Values past every table (a long delay sum) are not allowed.
        if (w > 1'000'000) w = -1;
        if (!applica(k.a, w)) return false;
      }
  }

  if (controllaDistanze_ && !restanti) {
    const unsigned m = b.maschera4 | kMascheraQuinto[static_cast<size_t>(c[5] - c[4])] |
                       ((g6 == 1   ? 1u
                         : g6 == 2 ? 32u
                                   : 0u)
                        << 4);
    if ((rifiutoDistanze_[m >> 6] >> (m & 63)) & 1) return false;
    for (const ControlloDistanze& d : distanze_)
      if (!applica(d.a, d.valore[m])) return false;
  }

  if (picchettoRifiutaTutto_) return false;
  for (size_t r = 0; r < picchetto_.size() && !b.picchettoDeciso; ++r) {
    const RigaPicchetto& R = picchetto_[r];
    const int64_t v = b.picchetto[r] + R.contributo[static_cast<size_t>(x)];
    bool ammessa = false;
    for (const auto& I : R.intervalli)
      if (I[0] <= v && v <= I[1]) {
        ammessa = true;
        break;
      }
    if (!ammessa)
      for (size_t j = 0; j < 5; ++j) {
        const auto& I = R.recuperi[j];
        if (!(I[0] <= v && v <= I[1])) continue;
        if (R.livelli[j] < 0) return false;  // a level no table holds
        if (conTally) ++t.recuperi[static_cast<size_t>(R.livelli[j])];
        ammessa = true;
        break;
      }
    if (!ammessa) return false;
  }
  if (restanti && conTally && ((b.recuperiQualcuno[static_cast<size_t>(x) >> 6] >> (x & 63)) & 1)) {
    tabelle4_.Conta(b.recuperiQuattro, x, t.recuperi);
    tabelle_.Conta(b.recuperiSesto, x, t.recuperi);
  }
  return true;
}

bool PianoMisure::ContaLink() const {
  auto generico = [](const auto& c) { return c.a.Contiene(PianoSviluppo::Generico); };
  return std::any_of(valori_.begin(), valori_.end(), generico) ||
         std::any_of(posizioni_.begin(), posizioni_.end(), generico) ||
         std::any_of(distanze_.begin(), distanze_.end(), generico);
}

bool PianoMisure::Parita(uint8_t bits, TallyPiano& t, const PianoSviluppo& piano) const {
  if ((rifiutoParita_ >> bits) & 1) return false;
  for (const ControlloParita& p : parita_)
    if (!piano.Applica(p.a, p.valore[bits], t)) return false;
  return true;
}

}  // namespace zef
