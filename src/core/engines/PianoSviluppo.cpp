#include "core/engines/PianoSviluppo.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

PianoSviluppo::PianoSviluppo(const ContestoControlli& ctx) : quadri_(ctx) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const ElenchiControllo& el = ctx.el;

  for (int n = 1; n <= 90; ++n) {
    fissa_[n] = ctx.StatoNumeri[n] == 2 ? 1 : 0;
    fisseBits_[static_cast<size_t>(n / 64)] |= uint64_t{fissa_[n]} << (n % 64);
  }
  for (int n = 90; n >= 0; --n)
    fisseOltre_[n] = static_cast<uint8_t>(fisseOltre_[n + 1] + (n < 90 ? fissa_[n + 1] : 0));
  contoFisse_ = fisseOltre_[0];
  numeroFisse_ = ctx.NumeroFisse;

  // Links and point links in use, per condition.
  for (int n = 0; n <= 200; ++n) {
    collegata_[n] = imp.LinkCondizione[n] != 0;
    aPunti_[n] = imp.LinkPuntiCondizione[n] == 1;
    for (int k = 1; k <= std::min(el.NumeroLink, NumeroLinkMassimo); ++k)
      if (imp.MembriLink[k][n] >= 1) linkDi_[n].push_back(static_cast<uint8_t>(k));
    for (int k = 1; k <= std::min(el.NumeroLinkPunti, NumeroLinkMassimo); ++k)
      if (imp.MembriLinkPunti[k][n] >= 1) linkPuntiDi_[n].push_back(static_cast<uint8_t>(k));
  }

  for (int32_t codice : el.ElencoControlliB) {
    switch (codice) {
      case ControlloFisse:
        controllaFisse_ = true;
        // Every fixed number must be in the column: whole subtrees that miss one are skipped.
        potaFisse_ = numeroFisse_ == contoFisse_;
        break;
      case ControlloColonneFiltro: {
        controllaFiltri_ = true;
        puntiUguali_ = ctx.PuntiUgualiInUso;
        const int nf = std::min<int>(el.NumeroFiltriInGioco,
                                     static_cast<int>(imp.NumeriColonneFiltro.size()) - 1);
        for (int f = 1; f <= nf; ++f) {
          Filtro F;
          int rango = 0;
          for (int n = 1; n <= 90; ++n)
            F.rango[n] =
                imp.NumeriColonneFiltro[f][n] == 1 ? static_cast<uint8_t>(rango++) : uint8_t{255};
          F.rango[0] = 255;
          for (int n = 1; n <= 90; ++n)
            if (F.rango[n] != 255) {
              F.numeroDiRango[F.rango[n]] = static_cast<uint8_t>(n);
              F.membri[n / 64] |= uint64_t{1} << (n % 64);
            }
          // Entry r + 2 for last common rank r: the member of rank r + 1, if any.
          for (int n = 1; n <= 90; ++n)
            if (F.rango[n] != 255 && F.rango[n] > 0)
              F.bitAccanto[F.rango[n] + 1u][n / 64] = uint64_t{1} << (n % 64);
          F.conPunti = f < static_cast<int>(el.FiltriConPunti.size()) && el.FiltriConPunti[f] == 1;
          F.conConsecutivi = f < static_cast<int>(el.FiltriConConsecutivi.size()) &&
                             el.FiltriConConsecutivi[f] == 1;
          for (int tipo = 0; tipo <= 1; ++tipo) {
            const auto& marche = tipo == 0 ? imp.LivelliPuntiFiltro : imp.LivelliConsecutiviFiltro;
            const auto& livelli = imp.ValoriColonneFiltro[tipo];
            auto& azione = tipo == 0 ? F.azionePunti : F.azioneConsecutivi;
            for (int v = 0; v <= 6; ++v) {
              const int m = f < static_cast<int>(marche.size()) ? marche[f][v] : 0;
              const int L = f < static_cast<int>(livelli.size()) ? livelli[f][v] : 0;
              // Filter columns never count link errors: a mark other than 1 or 2 rejects.
              azione[v] = m == 1                                   ? uint8_t{Passa}
                          : (m == 2 && L <= LivelloMassimoAmmesso) ? static_cast<uint8_t>(L)
                                                                   : uint8_t{Rifiuta};
            }
          }
          filtri_.push_back(F);
        }
        for (int v = 0; v <= 6; ++v) {
          puntiMin_[v] = imp.PuntiUgualiMin[v];
          puntiMax_[v] = imp.PuntiUgualiMax[v];
          consecMin_[v] = imp.PuntiUgualiMin2[v];
          consecMax_[v] = imp.PuntiUgualiMax2[v];
        }
        break;
      }
      case ControlloPariDispari:
        controllaSchemi_ = true;
        for (int k = 1; k <= 11; ++k) {
          const int n = 50 + k;
          if (imp.CondizioneAttiva[n] != 1 || !CondizioneImpostata(imp, n, ctx.NumeriGioco))
            continue;
          Schema S;
          S.condizione = n;
          for (int bits = 0; bits < 64; ++bits) {
            int v = 0;
            for (int p = 1; p <= 6; ++p)
              v += imp.SchemiPariDispari[k][p] == ((bits >> (p - 1)) & 1);
            S.corrispondenze[bits] = static_cast<uint8_t>(v);
          }
          for (int v = 0; v <= 6; ++v) {
            S.marca[v] = static_cast<uint8_t>(MarcaValore(imp, n, v));
            const auto L = static_cast<int32_t>(LivelloValore(imp, n, v));
            S.livello[v] = L;
            S.azione[v] = AzioneMarca(n, S.marca[v], L);
          }
          schemi_.push_back(S);
        }
        break;
      default:
        break;
    }
  }

  for (int L = 1; L <= el.LivelloMassimo; ++L)
    if (el.LivelliInUso[L] >= 1) livelli_.push_back({L, imp.LivelloMin[L], imp.LivelloMax[L]});
  for (const Limite& l : livelli_) {
    // A count is an int32_t: bounds beyond it are the same as its ends.
    const int64_t da = std::max<int64_t>(l.min, std::numeric_limits<int32_t>::min());
    const int64_t a = std::min<int64_t>(l.max, std::numeric_limits<int32_t>::max());
    fasceLivelli_.push_back({static_cast<size_t>(l.indice), da <= a ? da : int64_t{1} << 40,
                             da <= a ? static_cast<uint64_t>(a - da) : 0});
  }
  for (int G = 1; G <= el.GruppoMassimo; ++G) {
    Gruppo g{{}, imp.MescolatiMin[G], imp.MescolatiMax[G]};
    for (int L = 1; L <= LivelloMassimoAmmesso; ++L)
      if (imp.LivelliMescolati[L][G] == 1) g.livelli.push_back(L);
    gruppi_.push_back(g);
  }
  for (int k = 1; k <= std::min(el.NumeroLink, NumeroLinkMassimo); ++k)
    link_.push_back({k, imp.LimitiLink[0][k], imp.LimitiLink[1][k]});
  erroriLinkMin_ = imp.ErroriLinkMin;
  erroriLinkMax_ = imp.ErroriLinkMax;
  linkSbagliatiMin_ = imp.LinkSbagliatiMin;
  linkSbagliatiMax_ = imp.LinkSbagliatiMax;
  for (int k = 1; k <= std::min(el.NumeroLinkPunti, NumeroLinkMassimo); ++k)
    linkPunti_.push_back({k, imp.LimitiLinkPunti[0][k], imp.LimitiLinkPunti[1][k]});
  quadriSbagliatiMin_ = imp.QuadriSbagliatiMin;
  quadriSbagliatiMax_ = imp.QuadriSbagliatiMax;

  // Levels above the highest bound or group member are recorded but never read: they share the
  // last cell instead of widening the tally that every column clears.
  recuperiUsati_ = 0;
  for (const Limite& l : livelli_) recuperiUsati_ = std::max(recuperiUsati_, l.indice);
  for (const Gruppo& g : gruppi_)
    for (int L : g.livelli) recuperiUsati_ = std::max(recuperiUsati_, L);
  recuperiUsati_ = std::min(recuperiUsati_ + 1, LivelloMassimoAmmesso);
  auto riduci = [&](uint8_t& a) {
    if (a != Passa && a != Rifiuta && a != Generico && a > recuperiUsati_)
      a = static_cast<uint8_t>(recuperiUsati_);
  };
  for (Filtro& F : filtri_)
    for (int v = 0; v <= 6; ++v) {
      riduci(F.azionePunti[v]);
      riduci(F.azioneConsecutivi[v]);
    }
  for (Schema& S : schemi_)
    for (int v = 0; v <= 6; ++v) riduci(S.azione[v]);

  usaTally_ = !livelli_.empty() || !gruppi_.empty() || !link_.empty() || !linkPunti_.empty();
  misure_.Compila(ctx, *this);
  secondoPasso_.Compila(ctx, *this);
  senzaControlli_ = !controllaFisse_ && !controllaFiltri_ && !controllaSchemi_ && !usaTally_ &&
                    !quadri_.Attivo() && !misure_.Attivo() && !secondoPasso_.Attivo();
  for (Filtro& F : filtri_)
    for (size_t P = 0; P <= 6; ++P)
      for (size_t R = 0; R <= 6; ++R) {
        const uint8_t x = F.conPunti ? F.azionePunti[P] : uint8_t{Passa};
        const uint8_t y = F.conConsecutivi ? F.azioneConsecutivi[R] : uint8_t{Passa};
        const bool ammesso = x != Rifiuta && y != Rifiuta;
        const bool semplice = ammesso && (!usaTally_ || (x == Passa && y == Passa));
        F.esito[P][R] = static_cast<uint8_t>((ammesso ? 1 : 0) | (semplice ? 2 : 0));
      }
  for (Filtro& F : filtri_)
    for (unsigned e = 0; e < 16; ++e)
      for (size_t b = 0; b <= 1; ++b)
        for (size_t w = 0; w <= 1; ++w) {
          const uint64_t fuori = ((e >> 2) >> b) & 1 ? ~uint64_t{0} : 0;
          const uint64_t dentro = (e >> b) & 1 ? ~uint64_t{0} : 0;
          F.maschere[e][2 * b + w] = (fuori & ~F.membri[w]) | (dentro & F.membri[w]);
        }
  sesto_ = controllaFiltri_ && !filtri_.empty() && !puntiUguali_;
  for (size_t n = 0; n <= 90; ++n) {
    uint8_t unico = kNessunFiltro;
    for (size_t f = 0; f < filtri_.size(); ++f)
      if (filtri_[f].rango[n] != 255)
        unico = unico == kNessunFiltro && f < kPiuFiltri ? static_cast<uint8_t>(f) : kPiuFiltri;
    unicoFiltro_[n] = unico;
    rangoUnico_[n] = unico < kPiuFiltri ? filtri_[unico].rango[n] : 255;
  }
  // The filter columns' recoveries are counted per prefix when few levels take them and the
  // counts fit the planes; otherwise each column that records one takes FiltriColonna.
  if (sesto_ && usaTally_ && 2 * filtri_.size() < (size_t{1} << kPianiFiltri)) {
    bool conta = true;
    auto posto = [&](uint8_t a) {
      if (a == Passa || a == Rifiuta) return kNessunPosto;
      auto i = std::find(livelliFiltri_.begin(), livelliFiltri_.end(), a);
      if (a == Generico || (i == livelliFiltri_.end() && livelliFiltri_.size() == kPostiFiltri)) {
        conta = false;
        return kNessunPosto;
      }
      if (i == livelliFiltri_.end()) i = livelliFiltri_.insert(i, a);
      return static_cast<uint8_t>(i - livelliFiltri_.begin());
    };
    for (Filtro& F : filtri_)
      for (size_t v = 0; v <= 6; ++v) {
        F.postoPunti[v] = F.conPunti ? posto(F.azionePunti[v]) : kNessunPosto;
        F.postoConsecutivi[v] = F.conConsecutivi ? posto(F.azioneConsecutivi[v]) : kNessunPosto;
      }
    contaFiltri_ = conta;
    if (!conta) livelliFiltri_.clear();
  }
  // What SestiIn reads, per state of positions 1..5.
  for (Filtro& F : filtri_)
    for (size_t P = 0; P < Filtro::kStatiP; ++P)
      for (size_t R = 0; R <= 6; ++R)
        for (size_t corsa = 0; corsa <= 6; ++corsa) {
          const size_t dentroR = std::max<size_t>(R, 1);
          const size_t accantoR = std::max<size_t>(R, corsa + 1);
          Filtro::PerStato& x = F.perStato[(P * 7 + R) * 7 + corsa];
          x.maschera = static_cast<uint8_t>(F.esito[P][R] << 2 | F.esito[P + 1][dentroR]);
          for (int b = 0; b <= 1; ++b)
            x.accanto[static_cast<size_t>(b)] =
                static_cast<int8_t>(-((F.esito[P + 1][accantoR] >> b) & 1));
          // By class of sixth number (outside, a member, the adjacent member): points, run.
          const std::array<std::array<size_t, 2>, 3> classi{
              {{P, R}, {P + 1, dentroR}, {P + 1, accantoR}}};
          for (size_t c = 0; c < 3; ++c) {
            const auto [p, q] = classi[c];
            x.posti[2 * c] = contaFiltri_ ? F.postoPunti[p] : kNessunPosto;
            x.posti[2 * c + 1] = contaFiltri_ && q <= 6 ? F.postoConsecutivi[q] : kNessunPosto;
            F.corseContate = F.corseContate || x.posti[2 * c + 1] != kNessunPosto;
          }
        }
  // Without tallies every sixth number the filter columns admit passes them with nothing to
  // record; with counts per prefix the recording ones take the counts.
  soloUnico_ = sesto_ && (contaFiltri_ || !usaTally_);

  auto blocchi = [](size_t celle, size_t blocco) { return (celle + blocco - 1) / blocco * blocco; };
  celleRecuperi_ = blocchi(static_cast<size_t>(recuperiUsati_) + 1, 8);
  celleErrori_ = blocchi(link_.size() + 1, 8);
  cellePunti_ = blocchi(linkPunti_.size() + 1, 4);
  tallyParita_.assign(64 * (celleRecuperi_ + celleErrori_), 0);
  puntiParita_.assign(64 * cellePunti_, 0);
  for (uint8_t bits = 0; bits < 64; ++bits) {
    Tally t;
    std::fill(t.recuperi.begin(), t.recuperi.end(), 0);
    std::fill(t.errori.begin(), t.errori.end(), 0);
    std::fill(t.punti.begin(), t.punti.end(), 0);
    const bool ammesso = (!controllaSchemi_ || Schemi(bits, t)) && misure_.Parita(bits, t, *this);
    rifiutoParita_[bits] = ammesso ? 0 : 1;
    int32_t* q = tallyParita_.data() + bits * (celleRecuperi_ + celleErrori_);
    std::copy(t.recuperi.begin(), t.recuperi.begin() + static_cast<long>(celleRecuperi_), q);
    std::copy(t.errori.begin(), t.errori.begin() + static_cast<long>(celleErrori_),
              q + celleRecuperi_);
    std::copy(t.punti.begin(), t.punti.begin() + static_cast<long>(cellePunti_),
              puntiParita_.data() + bits * cellePunti_);
  }
  // Links and point links that only the parity tables count are judged per pattern.
  if (!misure_.ContaLink() && !secondoPasso_.ContaLink()) {
    std::vector<uint8_t> link(64);
    for (uint8_t bits = 0; bits < 64; ++bits) {
      Tally t;
      CaricaTally(t, bits);
      link[bits] = FinaliLink(t) ? 1 : 0;
    }
    linkParita_ = std::move(link);
  }
  // The bounds on the tallies of the parities alone, for the columns nothing else records in.
  for (uint8_t bits = 0; bits < 64; ++bits) {
    Tally t{};
    if (usaTally_) CaricaTally(t, bits);
    finaliParita_[bits] = !usaTally_ || Finali(t, bits) ? 1 : 0;
  }
  // The same two per pattern of positions 1..5, as masks of the sixth numbers of either parity.
  constexpr uint64_t kPari = 0x5555555555555555ull;  // even numbers
  for (unsigned p5 = 0; p5 < 32; ++p5) {
    sestiParita_[p5] = (rifiutoParita_[p5 | 32u] ? 0 : kPari) | (rifiutoParita_[p5] ? 0 : ~kPari);
    finaliSesti_[p5] = (finaliParita_[p5 | 32u] ? kPari : 0) | (finaliParita_[p5] ? ~kPari : 0);
  }
  // Per pattern and per count of at most two level slots, the bounds on the pattern's tallies
  // plus those counts: for the filter columns' recoveries and for the second pass's tables.
  auto conConti = [this](const std::vector<uint8_t>& livelli, std::vector<uint8_t>& finali) {
    finali.clear();
    if (livelli.empty() || livelli.size() > 2) return;
    const size_t codici = size_t{1} << (4 * livelli.size());
    finali.assign(64 * 256, 0);
    for (uint8_t bits = 0; bits < 64; ++bits)
      for (size_t codice = 0; codice < codici; ++codice) {
        Tally t{};
        CaricaTally(t, bits);
        for (size_t j = 0; j < livelli.size(); ++j)
          t.recuperi[livelli[j]] += static_cast<int32_t>((codice >> (4 * j)) & 15);
        finali[(size_t{bits} << 8) | codice] = Finali(t, bits) ? 1 : 0;
      }
  };
  if (contaFiltri_) conConti(livelliFiltri_, finaliFiltri_);
  // The same as masks of the sixth numbers of either parity, for a count of 0 and of 1 on the
  // first slot alone.
  if (!finaliFiltri_.empty())
    for (unsigned p5 = 0; p5 < 32; ++p5)
      for (size_t c = 0; c < 2; ++c)
        filtriBassi_[p5][c] = (finaliFiltri_[(size_t{p5 | 32u} << 8) | c] ? kPari : 0) |
                              (finaliFiltri_[(size_t{p5} << 8) | c] ? ~kPari : 0);
  // The recoveries of SoloTabelle, counted only with tallies in use.
  if (usaTally_ && secondoPasso_.Attivo())
    conConti(secondoPasso_.Tabelle().Livelli(), finaliTabelle_);
  else
    finaliTabelle_.clear();
  if (!finaliTabelle_.empty())
    for (unsigned p5 = 0; p5 < 32; ++p5)
      for (size_t c = 0; c < 4; ++c) {
        const size_t codice = (c & 1) | (c >> 1) << 4;
        tabelleBasse_[p5][c] = (finaliTabelle_[(size_t{p5 | 32u} << 8) | codice] ? kPari : 0) |
                               (finaliTabelle_[(size_t{p5} << 8) | codice] ? ~kPari : 0);
      }
  conMisti_ = !finaliFiltri_.empty() && !finaliTabelle_.empty();
  if (conMisti_) {
    const std::vector<uint8_t>& livelliTabelle = secondoPasso_.Tabelle().Livelli();
    for (unsigned p5 = 0; p5 < 32; ++p5)
      for (size_t c = 0; c < 8; ++c) {
        auto passa = [&](uint8_t bits) {
          Tally t{};
          CaricaTally(t, bits);
          t.recuperi[livelliFiltri_[0]] += static_cast<int32_t>(c & 1);
          for (size_t j = 0; j < livelliTabelle.size(); ++j)
            t.recuperi[livelliTabelle[j]] += static_cast<int32_t>((c >> (j + 1)) & 1);
          return Finali(t, bits);
        };
        mistiBassi_[p5][c] = (passa(static_cast<uint8_t>(p5 | 32u)) ? kPari : 0) |
                             (passa(static_cast<uint8_t>(p5)) ? ~kPari : 0);
      }
  }
  ogniFamiglia_ = misure_.Attivo() && quadri_.Attivo() && secondoPasso_.Attivo() && sesto_ &&
                  conMisti_ && livelliFiltri_.size() == 1;
}

bool PianoSviluppo::Schemi(uint8_t bits, Tally& t) const {
  for (const Schema& S : schemi_) {
    const int v = S.corrispondenze[bits];
    const uint8_t a = S.azione[v];
    if (a == Rifiuta) return false;
    if (a == Generico) {
      if (!PassoGenerico(S.condizione, v, S.marca[v], S.livello[v], t)) return false;
    } else if (a != Passa && usaTally_) {
      ++t.recuperi[a];
    }
  }
  return true;
}

uint8_t PianoSviluppo::AzioneMarca(int n, int m, int64_t L) const {
  if (aPunti_[n] || (m != 1 && m != 2 && collegata_[n])) return Generico;
  if (m == 1) return Passa;
  if (m == 2 && L >= 0 && L <= LivelloMassimoAmmesso) return static_cast<uint8_t>(L);
  if (m == 2 && collegata_[n]) return Generico;
  return Rifiuta;
}

bool PianoSviluppo::PassoGenerico(int n, int v, int m, int L, Tally& t) const {
  if (m == 2 && (L < 0 || L > LivelloMassimoAmmesso)) m = 0;
  if (m == 2) {
    ++t.recuperi[std::min(L, recuperiUsati_)];
  } else if (m != 1) {
    if (!collegata_[n]) return false;
    for (uint8_t k : linkDi_[n]) ++t.errori[k];
  }
  if (aPunti_[n] && m != 0)
    for (uint8_t k : linkPuntiDi_[n]) t.punti[k] += v;
  return true;
}

bool PianoSviluppo::FinaliLivelli(const Tally& t) const {
  for (const Fascia& f : fasceLivelli_)
    if (static_cast<uint64_t>(t.recuperi[f.indice] - f.da) > f.ampiezza) return false;
  for (const Gruppo& g : gruppi_) {
    int64_t S = 0;
    for (int L : g.livelli) S += t.recuperi[L];
    if (S < g.min || S > g.max) return false;
  }
  return true;
}

bool PianoSviluppo::FinaliLink(const Tally& t) const {
  if (!link_.empty()) {
    int64_t scarto = 0, sbagliati = 0;
    for (const Limite& l : link_) {
      const int64_t e = t.errori[l.indice];
      if (e < l.min) {
        scarto += l.min - e;
        ++sbagliati;
      } else if (e > l.max) {
        scarto += e - l.max;
        ++sbagliati;
      }
    }
    if (scarto < erroriLinkMin_ || scarto > erroriLinkMax_) return false;
    if (sbagliati < linkSbagliatiMin_ || sbagliati > linkSbagliatiMax_) return false;
  }
  if (!linkPunti_.empty()) {
    int64_t sbagliati = 0;
    for (const Limite& l : linkPunti_)
      sbagliati += t.punti[l.indice] < l.min || t.punti[l.indice] > l.max;
    if (sbagliati < quadriSbagliatiMin_ || sbagliati > quadriSbagliatiMax_) return false;
  }
  return true;
}

void PianoSviluppo::PreparaStato(StatoPrefisso& s) const {
  s.pari[0] = 0;
  s.fisse[0] = 0;
  for (auto& livello : s.filtri) livello.assign(filtri_.size(), StatoFiltro{});
  s.sestiQuattro.assign(filtri_.size(), {});
  s.sestiTre.assign(filtri_.size(), {});
  s.riscritti.assign(filtri_.size(), 0);
  s.quantiRiscritti = 0;
  s.eccettoQuattro.assign(filtri_.size(), {});
  s.tre = {-1, -1, -1};
  s.secondoPasso.tre = {-1, -1, -1};
  s.eccettoTre.assign(filtri_.size(), {});
  s.coppieTre.assign(filtri_.size() * filtri_.size(), {});
  quadri_.Prepara(s.quadri);
  misure_.Prepara(s.misure);
}

SestiFiltro PianoSviluppo::Sesti(const Filtro& F, const StatoFiltro& st) const {
  SestiFiltro r;
  SestiIn(F, st, r.m, [&r](uint8_t posto, uint64_t b0, uint64_t b1) {
    r.recuperi[r.quanti++] = {posto, {b0, b1}};
  });
  return r;
}

template <class Registra>
void PianoSviluppo::SestiIn(const Filtro& F, const StatoFiltro& st, std::array<uint64_t, 4>& m,
                            Registra&& registra) const {
  // Outside the filter column nothing changes; a member adds a point and either extends the
  // current run (the member right after the last common one) or starts a new one.
  const Filtro::PerStato& x =
      F.perStato[(static_cast<size_t>(st.P) * 7 + static_cast<size_t>(st.R)) * 7 +
                 static_cast<size_t>(st.corsa)];
  const uint64_t d0 = F.membri[0], d1 = F.membri[1];
  m = F.maschere[x.maschera];
  // The adjacent member, empty when there is none: one load, without branches, since whether
  // there is one changes from prefix to prefix.
  const std::array<uint64_t, 2>& a = F.bitAccanto[static_cast<size_t>(st.ultimo + 2)];
  const auto tutti0 = static_cast<uint64_t>(static_cast<int64_t>(x.accanto[0]));
  const auto tutti1 = static_cast<uint64_t>(static_cast<int64_t>(x.accanto[1]));
  // Each word by a constant index: the masks stay in registers, and the words a caller leaves
  // unread are never loaded.
  for (size_t w = 0; w < 2; ++w) {
    m[w] = (m[w] & ~a[w]) | (tutti0 & a[w]);
    m[2 + w] = (m[2 + w] & ~a[w]) | (tutti1 & a[w]);
  }
  if (contaFiltri_) {
    // The recoveries of each class of sixth number: outside, a member, the adjacent member. A
    // member's points do not depend on the run, so the adjacent one shares the members' slot.
    if (x.posti[0] != kNessunPosto) registra(x.posti[0], ~d0, ~d1);
    if (x.posti[2] != kNessunPosto) registra(x.posti[2], d0, d1);
    // Most filter columns record nothing by their runs: one test for the three.
    if (F.corseContate) {
      if (x.posti[1] != kNessunPosto) registra(x.posti[1], ~d0, ~d1);
      if (x.posti[3] != kNessunPosto) registra(x.posti[3], d0 & ~a[0], d1 & ~a[1]);
      // Taken with no adjacent member too: empty bits add nothing.
      if (x.posti[5] != kNessunPosto) registra(x.posti[5], a[0], a[1]);
    }
  }
}

void PianoSviluppo::FiltriTre(StatoPrefisso& s) const {
  const size_t nf = filtri_.size();
  using Maschere = std::array<uint64_t, 4>;
  constexpr Maschere kTutti{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
  auto e = [](Maschere& a, const Maschere& b) {
    for (size_t w = 0; w < 4; ++w) a[w] &= b[w];
  };
  const SestiFiltro* tre = s.sestiTre.data();
  Maschere* coppie = s.coppieTre.data();
  Maschere* eccetto = s.eccettoTre.data();
  // Those after each filter column (eccetto holds them first), then those before it; a pair
  // takes those before the first, between the two and after the second.
  Maschere dopo = kTutti;
  for (size_t f = nf; f-- > 0;) {
    eccetto[f] = dopo;
    e(dopo, tre[f].m);
  }
  Maschere prima = kTutti;
  for (size_t f = 0; f < nf; ++f) {
    Maschere tra = prima;
    for (size_t g = f + 1; g < nf; ++g) {
      Maschere c = tra;
      e(c, eccetto[g]);
      coppie[f * nf + g] = c;
      coppie[g * nf + f] = c;
      e(tra, tre[g].m);
    }
    e(eccetto[f], prima);
    e(prima, tre[f].m);
  }
  const Maschere tutti = prima;
  s.tuttiTre = tutti;
  if (contaFiltri_) {
    for (size_t j = 0; j < livelliFiltri_.size(); ++j) s.recuperiTre[j] = {};
    for (size_t f = 0; f < nf; ++f)
      for (size_t i = 0; i < tre[f].quanti; ++i)
        AggiungiUno(s.recuperiTre[tre[f].recuperi[i].posto], tre[f].recuperi[i].bits);
  }
  s.tre = {s.n[1], s.n[2], s.n[3]};
}

void PianoSviluppo::FiltriQuattro(StatoPrefisso& s) const {
  const size_t nf = filtri_.size();
  // A fourth number in one filter column or none changes only that one's masks and counts: the
  // rest comes from what positions 1..3 give, taken once for every fourth number below them.
  const uint8_t unico = unicoFiltro_[static_cast<size_t>(s.n[4])];
  if (unico != kPiuFiltri) {
    if (s.tre[0] != s.n[1] || s.tre[1] != s.n[2] || s.tre[2] != s.n[3]) FiltriTre(s);
    if (unico == kNessunFiltro) {
      s.tuttiQuattro = s.tuttiTre;
      for (size_t f = 0; f < nf; ++f) s.eccettoQuattro[f] = s.eccettoTre[f];
      if (contaFiltri_)
        for (size_t j = 0; j < livelliFiltri_.size(); ++j) s.recuperiQuattro[j] = s.recuperiTre[j];
      return;
    }
    const SestiFiltro& nuovo = s.sestiQuattro[unico];
    // Held apart: the stores below could alias them for all the compiler knows.
    const std::array<uint64_t, 4> m = nuovo.m;
    const std::array<uint64_t, 4>* coppie = s.coppieTre.data() + unico;
    std::array<uint64_t, 4>* eccetto = s.eccettoQuattro.data();
    for (size_t f = 0; f < nf; ++f)
      for (size_t w = 0; w < 4; ++w) eccetto[f][w] = coppie[f * nf][w] & m[w];
    eccetto[unico] = s.eccettoTre[unico];
    for (size_t w = 0; w < 4; ++w) s.tuttiQuattro[w] = eccetto[unico][w] & m[w];
    if (!contaFiltri_) return;
    for (size_t j = 0; j < livelliFiltri_.size(); ++j) s.recuperiQuattro[j] = s.recuperiTre[j];
    const SestiFiltro& vecchio = s.sestiTre[unico];
    for (size_t i = 0; i < vecchio.quanti; ++i)
      TogliUno(s.recuperiQuattro[vecchio.recuperi[i].posto], vecchio.recuperi[i].bits);
    for (size_t i = 0; i < nuovo.quanti; ++i)
      AggiungiUno(s.recuperiQuattro[nuovo.recuperi[i].posto], nuovo.recuperi[i].bits);
    return;
  }
  // The masks of the filter columns before f, then those after it.
  std::array<uint64_t, 4> prima{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
  for (size_t f = 0; f < nf; ++f) {
    s.eccettoQuattro[f] = prima;
    for (size_t w = 0; w < 4; ++w) prima[w] &= s.sestiQuattro[f].m[w];
  }
  s.tuttiQuattro = prima;
  std::array<uint64_t, 4> dopo{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
  for (size_t f = nf; f-- > 0;) {
    for (size_t w = 0; w < 4; ++w) s.eccettoQuattro[f][w] &= dopo[w];
    for (size_t w = 0; w < 4; ++w) dopo[w] &= s.sestiQuattro[f].m[w];
  }
  if (!contaFiltri_) return;
  auto& conteggi = s.recuperiQuattro;
  // Most plans count on one slot: that one is cleared in place rather than by a call.
  conteggi[0] = {};
  for (size_t j = 1; j < livelliFiltri_.size(); ++j) conteggi[j] = {};
  for (const SestiFiltro& m : s.sestiQuattro)
    for (size_t i = 0; i < m.quanti; ++i)
      AggiungiUno(conteggi[m.recuperi[i].posto], m.recuperi[i].bits);
}

void PianoSviluppo::SestiAmmessi(StatoPrefisso& s) const { SestiAmmessiIn<2>(s); }

template <size_t W>
void PianoSviluppo::SestiAmmessiIn(StatoPrefisso& s) const {
  // Words 0 and 2 of the masks, and 1 and 3 with two words of sixth numbers.
  auto usata = [](size_t w) { return W == 2 || w % 2 == 0; };
  const auto& prima = s.filtri[5];
  const auto n5 = static_cast<size_t>(s.n[5]);
  auto& conteggi = s.recuperiFiltri;
  // Most fifth numbers lie in one filter column or none: the others stay as positions 1..4 leave
  // them.
  const uint8_t unico = unicoFiltro_[n5];
  if (unico != kPiuFiltri) {
    std::array<uint64_t, 4> a{};
    for (size_t w = 0; w < 4; ++w)
      if (usata(w)) a[w] = s.tuttiQuattro[w];
    if (unico == kNessunFiltro) {
      s.contiFiltri = &s.recuperiQuattro;
    } else {
      // The counts of positions 1..4 without this filter column's, then with its own: a
      // filter column that records nothing at either depth reads them where they are.
      const SestiFiltro& quattro = s.sestiQuattro[unico];
      s.contiFiltri = &s.recuperiQuattro;
      auto copia = [&]() __attribute__((always_inline)) {
        if (s.contiFiltri == &conteggi) return;
        // Most plans count on one slot: that one is copied in place rather than by a loop.
        for (size_t b = 0; b < kPianiFiltri; ++b)
          for (size_t w = 0; w < W; ++w) conteggi[0][b][w] = s.recuperiQuattro[0][b][w];
        for (size_t j = 1; j < livelliFiltri_.size(); ++j)
          for (size_t b = 0; b < kPianiFiltri; ++b)
            for (size_t w = 0; w < W; ++w) conteggi[j][b][w] = s.recuperiQuattro[j][b][w];
        for (size_t i = 0; i < quattro.quanti; ++i)
          TogliUno<kPianiFiltri, W>(conteggi[quattro.recuperi[i].posto], quattro.recuperi[i].bits);
        s.contiFiltri = &conteggi;
      };
      if (quattro.quanti != 0) copia();
      std::array<uint64_t, 4> m;
      SestiIn(
          filtri_[unico], prima[unico],
          m, [&](uint8_t posto, uint64_t b0, uint64_t b1) __attribute__((always_inline)) {
            copia();
            AggiungiUno<kPianiFiltri, W>(conteggi[posto], {b0, b1});
          });
      const auto& eccetto = s.eccettoQuattro[unico];
      for (size_t w = 0; w < 4; ++w)
        if (usata(w)) a[w] = eccetto[w] & m[w];
    }
    s.sestiAmmessi = {a[0], usata(1) ? a[1] : 0};
    s.sestiSemplici =
        usaTally_ ? std::array<uint64_t, 2>{a[2], usata(3) ? a[3] : 0} : s.sestiAmmessi;
    return;
  }
  std::array<uint64_t, 4> a{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
  // The counts of positions 1..4, corrected for the filter columns that hold the fifth number.
  for (size_t j = 0; j < livelliFiltri_.size(); ++j) conteggi[j] = s.recuperiQuattro[j];
  s.contiFiltri = &conteggi;
  for (size_t f = 0; f < filtri_.size(); ++f) {
    // A fifth number outside the filter column leaves the masks of positions 1..4.
    const Filtro& F = filtri_[f];
    const SestiFiltro& quattro = s.sestiQuattro[f];
    if (F.rango[n5] == 255) {
      for (size_t w = 0; w < 4; ++w) a[w] &= quattro.m[w];
      continue;
    }
    for (size_t i = 0; i < quattro.quanti; ++i)
      TogliUno(conteggi[quattro.recuperi[i].posto], quattro.recuperi[i].bits);
    std::array<uint64_t, 4> m;
    SestiIn(F, prima[f], m, [&conteggi](uint8_t posto, uint64_t b0, uint64_t b1) {
      AggiungiUno(conteggi[posto], {b0, b1});
    });
    for (size_t w = 0; w < 4; ++w) a[w] &= m[w];
  }
  s.sestiAmmessi = {a[0], a[1]};
  // Without tallies a column that no filter column rejects has nothing to record either.
  s.sestiSemplici = usaTally_ ? std::array<uint64_t, 2>{a[2], a[3]} : s.sestiAmmessi;
}

void PianoSviluppo::ContaFiltri(const StatoPrefisso& s, int n6, TallyPiano& t) const {
  const auto w = static_cast<size_t>(n6) >> 6;
  const unsigned b = static_cast<unsigned>(n6) & 63;
  for (size_t j = 0; j < livelliFiltri_.size(); ++j)
    t.recuperi[livelliFiltri_[j]] += static_cast<int32_t>(ContoFiltri(s, j, w, b));
}

bool PianoSviluppo::FiltriColonna(const StatoPrefisso& s, int n6, TallyPiano& t) const {
  std::array<int32_t, 7> tallyPunti{}, tallyConsec{};
  const auto& prima = s.filtri[5];
  for (size_t f = 0; f < filtri_.size(); ++f) {
    const Filtro& F = filtri_[f];
    const StatoFiltro st = Aggiungi(prima[f], F.rango[static_cast<size_t>(n6)]);
    if (puntiUguali_) {
      ++tallyPunti[static_cast<size_t>(st.P)];
      ++tallyConsec[static_cast<size_t>(st.R)];
    }
    if (F.conPunti) {
      const uint8_t a = F.azionePunti[static_cast<size_t>(st.P)];
      if (a == Rifiuta) return false;
      if (a != Passa && usaTally_) ++t.recuperi[a];  // level 0 is never bounded
    }
    if (F.conConsecutivi) {
      const uint8_t a = F.azioneConsecutivi[static_cast<size_t>(st.R)];
      if (a == Rifiuta) return false;
      if (a != Passa && usaTally_) ++t.recuperi[a];  // level 0 is never bounded
    }
  }
  if (puntiUguali_)
    for (size_t v = 0; v <= 6; ++v)
      if (tallyPunti[v] < puntiMin_[v] || tallyPunti[v] > puntiMax_[v] ||
          tallyConsec[v] < consecMin_[v] || tallyConsec[v] > consecMax_[v])
        return false;
  return true;
}

bool PianoSviluppo::ColonnaAccettata(const StatoPrefisso& s) const {
  const int n6 = s.n[6];
  if (controllaFisse_ && s.fisse[5] + fissa_[n6] != numeroFisse_) return false;
  // The measures that the prefix already knows to reject this sixth number, before any tally.
  if (misure_.Attivo() && ((s.misure.rifiutoSesto[static_cast<size_t>(n6 / 64)] >> (n6 % 64)) & 1))
    return false;
  if (secondoPasso_.Attivo() &&
      ((s.secondoPasso.rifiutoSesto[static_cast<size_t>(n6 / 64)] >> (n6 % 64)) & 1))
    return false;
  const uint64_t bit = uint64_t{1} << (n6 % 64);
  if (sesto_ && (s.sestiAmmessi[static_cast<size_t>(n6 / 64)] & bit) == 0) return false;
  // What the parities alone tell, tallies included.
  const uint8_t bits = static_cast<uint8_t>(s.pari[5] | ((n6 % 2 == 0 ? 1u : 0u) << 5));
  if (rifiutoParita_[bits]) return false;
  return Completa(s, bits);
}

PianoSviluppo::Bits91 PianoSviluppo::SestiAccettati(StatoPrefisso& s,
                                                    const Bits91& candidati) const {
  if (senzaControlli_) return candidati;
  // Games of up to 63 numbers leave the second word empty: every step skips it.
  // Every family in play is taken apart only there: more copies outgrow what gcc inlines.
  if (candidati[1] == 0)
    return ogniFamiglia_ ? SestiAccettatiIn<1, true>(s, candidati)
                         : SestiAccettatiIn<1, false>(s, candidati);
  return SestiAccettatiIn<2, false>(s, candidati);
}

template <size_t W, bool kOgni>
PianoSviluppo::Bits91 PianoSviluppo::SestiAccettatiIn(StatoPrefisso& s,
                                                      const Bits91& candidati) const {
  // Which families are in play, known at compile time with kOgni: the calls below would make
  // every test reload its member.
  const bool misure = kOgni || misure_.Attivo(), quadri = kOgni || quadri_.Attivo();
  const bool secondo = kOgni || secondoPasso_.Attivo(), sesto = kOgni || sesto_;
  const bool conFinaliFiltri = kOgni || !finaliFiltri_.empty();
  const bool conFinaliTabelle = kOgni || !finaliTabelle_.empty();
  const bool conMisti = kOgni || conMisti_;
  const bool dueLivelli = !kOgni && livelliFiltri_.size() == 2;
  // What the prefix tells for every sixth number at once, as ColonnaAccettata asks it.
  Bits91 m = candidati;
  auto e = [&m](uint64_t b0, uint64_t b1) {
    m[0] &= b0;
    if constexpr (W == 2) m[1] &= b1;
  };
  if (controllaFisse_) {
    const int f = s.fisse[5];
    if (f == numeroFisse_)
      e(~fisseBits_[0], ~fisseBits_[1]);
    else if (f + 1 == numeroFisse_)
      e(fisseBits_[0], fisseBits_[1]);
    else
      return {};
  }
  const auto pari5 = static_cast<unsigned>(s.pari[5]);
  e(sestiParita_[pari5], sestiParita_[pari5]);
  // The filter columns' masks and the families' shares cost more than all of the above: each is
  // taken only while some sixth number is left. The measures go first: they empty most of the
  // prefixes that end empty.
  auto vuoto = [&m] {
    if constexpr (W == 2) return (m[0] | m[1]) == 0;
    return m[0] == 0;
  };
  if (vuoto()) return {};
  if (misure) {
    misure_.Base<W>(s.n, s.misure);
    e(~s.misure.rifiutoSesto[0], ~s.misure.rifiutoSesto[1]);
    if (vuoto()) return {};
    // Decidi only adds to the rejections of Base.
    misure_.Decidi<W>(s.n, s.misure);
    e(~s.misure.rifiutoSesto[0], ~s.misure.rifiutoSesto[1]);
    if (vuoto()) return {};
  }
  if (sesto) {
    SestiAmmessiIn<W>(s);
    e(s.sestiAmmessi[0], s.sestiAmmessi[1]);
    if (vuoto()) return {};
  }
  // The boxes are the last test and record nothing: what the prefix tells them goes first.
  if (quadri) {
    quadri_.Base<W>(s.n, s.quadri);
    e(~s.quadri.rifiuto[0], ~s.quadri.rifiuto[1]);
    if (vuoto()) return {};
  }
  if (secondo) {
    secondoPasso_.Base<W>(s.n, s.secondoPasso);
    e(~s.secondoPasso.rifiutoSesto[0], ~s.secondoPasso.rifiutoSesto[1]);
    if (vuoto()) return {};
  }
  // The sixth numbers that every family passes with nothing to look at or record: the tallies of
  // the parities alone decide them, the same for every sixth number of one parity. First every
  // family but the filter columns.
  Bits91 altri{~uint64_t{0}, ~uint64_t{0}};
  auto tieni = [&altri](uint64_t b0, uint64_t b1) {
    altri[0] &= b0;
    if constexpr (W == 2) altri[1] &= b1;
  };
  if (misure) tieni(s.misure.sempliciSesto[0], s.misure.sempliciSesto[1]);
  if (quadri) tieni(s.quadri.decisi[0], s.quadri.decisi[1]);
  // Those where the filter columns have nothing to look at or record.
  Bits91 filtriSemplici{~uint64_t{0}, ~uint64_t{0}};
  if (sesto)
    filtriSemplici = s.sestiSemplici;
  else if (controllaFiltri_)
    filtriSemplici = {};
  // Every family but the second pass and the filter columns.
  const Bits91 perTabelle = altri;
  if (secondo) tieni(s.secondoPasso.sempliciSesto[0], s.secondoPasso.sempliciSesto[1]);
  const uint64_t perParita = finaliSesti_[pari5];
  Bits91 accettati{}, resto{};
  uint64_t inFiltri = 0;  // some sixth number left that only the filter columns make record
  for (size_t w = 0; w < W; ++w) {
    const uint64_t semplici = altri[w] & filtriSemplici[w];
    accettati[w] = m[w] & semplici & perParita;
    resto[w] = m[w] & ~semplici;
    inFiltri |= resto[w] & altri[w];
  }
  // The others that only the filter columns make record, when their counts decide them.
  if (conFinaliFiltri && inFiltri != 0) {
    // The rows of the odd and of the even sixth numbers.
    const uint8_t* dispari = finaliFiltri_.data() + (size_t{pari5} << 8);
    const uint8_t* pari = finaliFiltri_.data() + (size_t{pari5 | 32u} << 8);
    // The sixth numbers accepted with a count of 0 and of 1 on the first slot, and none past it.
    const uint64_t zero = filtriBassi_[pari5][0], uno = filtriBassi_[pari5][1];
    const auto& piani = *s.contiFiltri;
    for (size_t w = 0; w < W; ++w) {
      const uint64_t filtri = resto[w] & altri[w];
      resto[w] &= ~filtri;
      // Most counts are 0 or 1, on the first slot alone: their verdicts are taken a word at once.
      uint64_t alti = piani[0][1][w] | piani[0][2][w] | piani[0][3][w];
      if (dueLivelli) alti |= piani[1][0][w] | piani[1][1][w] | piani[1][2][w] | piani[1][3][w];
      const uint64_t uno0 = piani[0][0][w];
      accettati[w] |= filtri & ~alti & ((uno0 & uno) | (~uno0 & zero));
      for (uint64_t b = filtri & alti; b; b &= b - 1) {
        const auto t = static_cast<unsigned>(std::countr_zero(b));
        const unsigned codice =
            ContoFiltri(s, 0, w, t) | (dueLivelli ? ContoFiltri(s, 1, w, t) << 4 : 0u);
        // Bit 0 of 64 w + t is bit 0 of t.
        if (((t & 1) == 0 ? pari : dispari)[codice]) accettati[w] |= b & (~b + 1);
      }
    }
  }
  // The others that only the second pass's tables make record, the same way; those where the
  // filter columns record too (misti) take both counts, when both are low.
  if (conFinaliTabelle && s.secondoPasso.soloTabelle) {
    Bits91 tabulati{}, misti{};
    uint64_t qualcuno = 0;
    for (size_t w = 0; w < W; ++w) {
      const uint64_t soli = resto[w] & perTabelle[w] & ~s.secondoPasso.completoSesto[w];
      tabulati[w] = soli & filtriSemplici[w];
      misti[w] = conMisti ? soli & ~filtriSemplici[w] : 0;
      qualcuno |= tabulati[w] | misti[w];
    }
    // Most prefixes leave none of them.
    if (qualcuno != 0) {
      const uint8_t* dispari = finaliTabelle_.data() + (size_t{pari5} << 8);
      const uint8_t* pari = finaliTabelle_.data() + (size_t{pari5 | 32u} << 8);
      const TabelleSesti& tabelle = secondoPasso_.Tabelle();
      const TabelleSesti::Recuperi& r = s.secondoPasso.recuperiSesto;
      const auto& basse = tabelleBasse_[pari5];
      // Bits of uno where sel holds, of zero elsewhere.
      auto scegli = [](uint64_t sel, uint64_t uno, uint64_t zero) {
        return zero ^ ((zero ^ uno) & sel);
      };
      for (size_t w = 0; w < W; ++w) {
        resto[w] &= ~tabulati[w];
        // The sixth numbers that some row counts on a slot (uno) and two rows or more (due).
        uint64_t uno0 = 0, due0 = 0, uno1 = 0, due1 = 0;
        for (size_t i = 0; i < r.quante; ++i) {
          const auto& righe = *r.righe[i];
          due0 |= uno0 & righe[w];
          uno0 |= righe[w];
          due1 |= uno1 & righe[2 + w];
          uno1 |= righe[2 + w];
        }
        // Most counts are 0 or 1 on each slot: their verdicts are taken a word at once.
        const uint64_t alti = due0 | due1;
        accettati[w] |=
            tabulati[w] & ~alti &
            scegli(uno1, scegli(uno0, basse[3], basse[2]), scegli(uno0, basse[1], basse[0]));
        for (uint64_t b = tabulati[w] & alti; b; b &= b - 1) {
          const auto t = static_cast<unsigned>(std::countr_zero(b));
          if (((t & 1) == 0 ? pari : dispari)[tabelle.Codice(r, w, t)])
            accettati[w] |= b & (~b + 1);
        }
        if (misti[w] == 0) continue;
        // The filter columns' counts above 1, or on their second slot, and a count on a second
        // table slot that is not there, are left to the full step.
        const auto& piani = *s.contiFiltri;
        uint64_t altiMisti = alti | piani[0][1][w] | piani[0][2][w] | piani[0][3][w];
        if (dueLivelli)
          altiMisti |= piani[1][0][w] | piani[1][1][w] | piani[1][2][w] | piani[1][3][w];
        if (tabelle.Livelli().size() < 2) altiMisti |= uno1;
        const uint64_t bassi = misti[w] & ~altiMisti;
        resto[w] &= ~bassi;
        // The mask of each sixth number's counts, chosen bit by bit.
        const auto& mb = mistiBassi_[pari5];
        const uint64_t f0 = piani[0][0][w];
        const uint64_t t00 = scegli(f0, mb[1], mb[0]), t10 = scegli(f0, mb[3], mb[2]);
        const uint64_t t01 = scegli(f0, mb[5], mb[4]), t11 = scegli(f0, mb[7], mb[6]);
        accettati[w] |= bassi & scegli(uno1, scegli(uno0, t11, t01), scegli(uno0, t10, t00));
      }
    }
  }
  for (size_t w = 0; w < W; ++w)
    for (uint64_t b = resto[w]; b; b &= b - 1) {
      const int x = static_cast<int>(64 * w) + std::countr_zero(b);
      s.n[6] = x;
      if (Completa(s, static_cast<uint8_t>(pari5 | (x % 2 == 0 ? 32u : 0u))))
        accettati[w] |= b & (~b + 1);
    }
  return accettati;
}

bool PianoSviluppo::Completa(const StatoPrefisso& s, uint8_t bits) const {
  const int n6 = s.n[6];
  // Sixth numbers are 1..90: word and bit without the sign fix-ups of / and %.
  const size_t w = static_cast<size_t>(n6) >> 6;
  const uint64_t bit = uint64_t{1} << (static_cast<unsigned>(n6) & 63u);
  Tally t;  // only touched when some level, group or link is in use
  if (usaTally_) CaricaTally(t, bits);
  if (sesto_) {
    // A sixth number that no filter column rejects but some makes record: the counts per prefix,
    // or the filter columns one by one.
    if ((s.sestiSemplici[w] & bit) == 0) {
      if (contaFiltri_)
        ContaFiltri(s, n6, t);
      else if (!FiltriColonna(s, n6, t))
        return false;
    }
  } else if (controllaFiltri_ && !FiltriColonna(s, n6, t)) {
    return false;
  }
  // What the prefixes pass with nothing to look at or record skips the families' own steps.
  if (misure_.Attivo() && (s.misure.sempliciSesto[w] & bit) == 0 && !misure_.Accetta(s, t, *this))
    return false;
  if (secondoPasso_.Attivo() && (s.secondoPasso.sempliciSesto[w] & bit) == 0) {
    if (!PianoSecondoPasso::SoloTabelle(s.secondoPasso, w, bit)) {
      if (!secondoPasso_.Accetta(s, t, *this)) return false;
    } else if (usaTally_) {
      secondoPasso_.Tabelle().Conta(s.secondoPasso.recuperiSesto, n6, t.recuperi);
    }
  }
  if (usaTally_ && !Finali(t, bits)) return false;
  if (!quadri_.Attivo()) return true;
  return ((s.quadri.decisi[w] & bit) != 0) ? quadri_.Decisa(s.quadri, n6)
                                           : quadri_.Accetta(s.quadri, n6);
}

AzioniCondizione PianoSviluppo::CompilaAzioni(int n, const uint8_t* marche, int quante,
                                              const int32_t* livelli, int32_t livelloUnico,
                                              bool livelloPerValore) const {
  AzioniCondizione a;
  a.condizione = n;
  a.azione.resize(static_cast<size_t>(quante));
  a.marca.assign(marche, marche + quante);
  a.livello.resize(static_cast<size_t>(quante));
  auto limita = [&](uint8_t x) {
    // Levels above the last one the plan reads share its cell, as the plan's own actions do.
    if (x != Passa && x != Rifiuta && x != Generico && x > recuperiUsati_)
      x = static_cast<uint8_t>(recuperiUsati_);
    return x;
  };
  for (int v = 0; v < quante; ++v) {
    const int32_t L = livelloPerValore ? livelli[v] : livelloUnico;
    a.livello[static_cast<size_t>(v)] = L;
    a.azione[static_cast<size_t>(v)] = limita(AzioneMarca(n, marche[v], L));
  }
  a.azioneFuori = limita(AzioneMarca(n, 0, 0));
  for (uint8_t x : a.azione) a.banale = a.banale && (x == Passa || x == Rifiuta);
  a.banale = a.banale && (a.azioneFuori == Passa || a.azioneFuori == Rifiuta);
  return a;
}

AzioniCondizione PianoSviluppo::CompilaCondizione(const ImpostazioneCondizioni& imp, int n) const {
  const DescrittoreCondizione& d = Condizione(n);
  std::vector<uint8_t> marche;
  for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) {
    const int m = MarcaValore(imp, n, v);
    // A mark no byte holds is still some other mark: not allowed, counted for point links.
    marche.push_back(m >= 0 && m <= 255 ? static_cast<uint8_t>(m) : uint8_t{3});
  }
  const std::vector<int32_t> livelli = LivelliValori(imp, n);
  return CompilaAzioni(n, marche.data(), static_cast<int>(marche.size()), livelli.data(), 0, true);
}

}  // namespace zef
