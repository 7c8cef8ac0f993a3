/*
 * Edits and reads the group tables inside ImpostazioneCondizioni, for links and point boxes alike.
 * The writers that pick a family go through Di and the readers through Membri and Limiti, so one
 * body serves both. The membership table is the source. The active flags and the per-condition
 * table are derived from it, and moving a member does not refresh them: RicostruisciGruppi
 * rebuilds both, CompattaGruppi only the active flags.
 */
#include "core/conditions/core/TabelleLink.h"

#include <algorithm>
#include <limits>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// References into the setting itself, so a write through them changes imp at once; a Viste must
// not outlive the setting it came from.
struct Viste {
  Tab2<int16_t, 16, 201>& membri;
  Tab1<uint8_t, 16>& attivo;
  Tab2<int16_t, 2, 16>& limiti;
  Tab1<uint8_t, 201>& condizione;
};

Viste Di(ImpostazioneCondizioni& imp, TipoGruppo t) {
  if (t == TipoGruppo::Link)
    return {imp.MembriLink, imp.LinkAttivo, imp.LimitiLink, imp.LinkCondizione};
  return {imp.MembriLinkPunti, imp.LinkPuntiAttivo, imp.LimitiLinkPunti, imp.LinkPuntiCondizione};
}
const auto& Membri(const ImpostazioneCondizioni& imp, TipoGruppo t) {
  return t == TipoGruppo::Link ? imp.MembriLink : imp.MembriLinkPunti;
}
const auto& Limiti(const ImpostazioneCondizioni& imp, TipoGruppo t) {
  return t == TipoGruppo::Link ? imp.LimitiLink : imp.LimitiLinkPunti;
}

const TrattoCondizioni& Elencati(TipoGruppo t) {
  return t == TipoGruppo::Link ? kElencatiLink : kElencatiPunti;
}
bool Saltata(TipoGruppo t, int c) {
  const DescrittoreCondizione& d = Condizione(c);
  return t == TipoGruppo::Link ? d.SaltataLink : d.SaltataPunti;
}

bool ConEtichetta(int c) { return !Condizione(c).EtichettaLink.empty(); }

// The tables hold 16 bits, so a wider bound saturates instead of wrapping: 40000 is stored as
// 32767.
int16_t A16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

std::string EtichettaGruppo(TipoGruppo t, int c) {
  const DescrittoreCondizione& d = Condizione(c);
  return t == TipoGruppo::Link ? d.EtichettaLink : d.EtichettaPunti;
}

bool MembroGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c) {
  if (!GruppoValido(k) || !CondizioneGruppoValida(c)) return false;
  return Membri(imp, t)[static_cast<size_t>(k)][static_cast<size_t>(c)] > 0;
}

// A group outside the range reads as 0, which can't be told from a stored bound of 0.
int16_t MinimoGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k) {
  return GruppoValido(k) ? Limiti(imp, t)[0][static_cast<size_t>(k)] : 0;
}
int16_t MassimoGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k) {
  return GruppoValido(k) ? Limiti(imp, t)[1][static_cast<size_t>(k)] : 0;
}

void ImpostaLimitiGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int64_t minimo,
                         int64_t massimo) {
  if (!GruppoValido(k)) return;
  Viste v = Di(imp, t);
  v.limiti[0][static_cast<size_t>(k)] = A16(minimo);
  v.limiti[1][static_cast<size_t>(k)] = A16(massimo);
}

int ContaMembriGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k) {
  int n = 0;
  for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c) n += MembroGruppo(imp, t, k, c);
  return n;
}

// Both derived tables are cleared first, so a condition that left its last group loses its entry.
// Groups are walked upwards and a link writes its own number, so a condition in links 2 and 5 ends
// with 5.
void RicostruisciGruppi(ImpostazioneCondizioni& imp, TipoGruppo t) {
  Viste v = Di(imp, t);
  v.attivo.fill(0);
  v.condizione.fill(0);
  for (int k = 1; k <= NumeroLinkMassimo; ++k)
    for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c)
      if (v.membri[k][c] > 0) {
        v.condizione[c] = t == TipoGruppo::Link ? static_cast<uint8_t>(k) : 1;
        v.attivo[k] = 1;
      }
}

void CompattaGruppi(ImpostazioneCondizioni& imp, TipoGruppo t) {
  Viste v = Di(imp, t);
  // Conditions out of play go before the count, since their leaving may empty a group and free its
  // place.
  for (int k = 1; k <= NumeroLinkMassimo; ++k)
    for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c)
      if (imp.CondizioneAttiva[c] == 0) v.membri[k][c] = 0;
  v.attivo.fill(0);
  for (int k = 1; k <= NumeroLinkMassimo; ++k)
    v.attivo[k] = ContaMembriGruppo(imp, t, k) > 0 ? 1 : 0;
  // Each empty place takes the next group above it, so the order stays.
  int libero = 1;
  // libero is the next place to fill and never passes k, so no group still to be read is
  // overwritten. With members only in groups 2 and 5, group 2 moves to 1, then 5 to 2.
  for (int k = 1; k <= NumeroLinkMassimo; ++k) {
    if (v.attivo[k] == 0) continue;
    // A group already in place must be skipped: copying it onto itself and then clearing the
    // source would wipe it.
    if (k != libero) {
      v.membri[libero] = v.membri[k];
      v.membri[k].fill(0);
      for (int i = 0; i <= 1; ++i) {
        v.limiti[i][libero] = v.limiti[i][k];
        v.limiti[i][k] = 0;
      }
      v.attivo[libero] = 1;
      v.attivo[k] = 0;
    }
    ++libero;
  }
}

// Listing also writes: a listed condition whose CondizioneAttiva is not 1 has its cell zeroed in
// imp. The derived tables are left alone.
ElencoGruppo ElencaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k) {
  ElencoGruppo e;
  if (!GruppoValido(k)) return e;
  auto& riga = Di(imp, t).membri[static_cast<size_t>(k)];
  for (int c = Elencati(t).Da; c <= Elencati(t).A; ++c) {
    if (Saltata(t, c)) continue;
    if (imp.CondizioneAttiva[c] != 1) {
      riga[c] = 0;
      continue;
    }
    // A member is listed even without a label; the label is asked only of conditions offered for
    // adding.
    if (riga[c] >= 1)
      e.membri.push_back(c);
    else if (ConEtichetta(c))
      e.altri.push_back(c);
  }
  return e;
}

// Joins two sources of marks, the ValoriCondizione table and MarcaValore, into one span. Gaps are
// not reported: marks at 2 and 5 in the first and at 1 in the second give 1..5.
IntervalloAmmesso ValoriAmmessi(const ImpostazioneCondizioni& imp, int c, int NumeriGioco) {
  IntervalloAmmesso r;
  bool trovato = false;
  auto cerca = [&](auto marca, int64_t da, int64_t a) {
    for (int64_t v = da; v <= a; ++v)
      if (marca(v) != 0) {
        // trovato separates "nothing yet" from a found 0; without it the initial 0 would always
        // win the minimum.
        r.basso = trovato ? std::min(r.basso, v) : v;
        r.alto = trovato ? std::max(r.alto, v) : v;
        trovato = true;
      }
  };
  const DescrittoreCondizione& d = Condizione(c);
  if (d.PuntiValoriCondizioneA >= 0)
    cerca(
        [&](int64_t v) {
          return imp.ValoriCondizione[static_cast<size_t>(c)][static_cast<size_t>(v)];
        },
        0, d.PuntiValoriCondizioneA);
  // The end of the scan is either fixed by the catalogue or, for kFinoANumeriGioco, the count of
  // numbers in play held to 0..90.
  const int64_t a =
      d.PuntiMarcheA == kFinoANumeriGioco ? std::clamp(NumeriGioco, 0, 90) : d.PuntiMarcheA;
  cerca([&](int64_t v) { return MarcaValore(imp, c, v); }, 0, a);
  return r;
}

IntervalloAmmesso IntervalloGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k,
                                   int NumeriGioco) {
  IntervalloAmmesso r;
  if (!GruppoValido(k)) return r;
  // A member can fail at most once per column, so the errors of a link can't exceed its members.
  // Members out of play still count here, while the box sum below skips them.
  if (t == TipoGruppo::Link) {
    r.alto = ContaMembriGruppo(imp, t, k);
    return r;
  }
  for (int c = Elencati(t).Da; c <= Elencati(t).A; ++c) {
    if (Saltata(t, c) || !MembroGruppo(imp, t, k, c) || imp.CondizioneAttiva[c] != 1) continue;
    // Lows and highs add up separately: members allowing 1..4 and 0..6 give the box 1..10.
    const IntervalloAmmesso v = ValoriAmmessi(imp, c, NumeriGioco);
    r.basso += v.basso;
    r.alto += v.alto;
  }
  return r;
}

// The order settles conflicts: both bounds come down to the top of the range, the Min rises to its
// bottom, and last the Max rises to the Min. In a range 3..10, bounds 0 and 20 become 3 and 10,
// while 8 and 2 become 8 and 8.
void LimitaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int NumeriGioco) {
  if (!GruppoValido(k)) return;
  const IntervalloAmmesso r = IntervalloGruppo(imp, t, k, NumeriGioco);
  int64_t mn = MinimoGruppo(imp, t, k), mx = MassimoGruppo(imp, t, k);
  mn = std::min(mn, r.alto);
  mx = std::min(mx, r.alto);
  mn = std::max(mn, r.basso);
  mx = std::max(mx, mn);
  ImpostaLimitiGruppo(imp, t, k, mn, mx);
}

bool AggiungiAlGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c) {
  if (!GruppoValido(k) || !CondizioneGruppoValida(c) || EtichettaGruppo(t, c).empty() ||
      MembroGruppo(imp, t, k, c))
    return false;
  // The cell holds the condition's own number rather than 1; readers only test that it is above 0.
  Di(imp, t).membri[static_cast<size_t>(k)][static_cast<size_t>(c)] = static_cast<int16_t>(c);
  return true;
}

bool TogliDalGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c) {
  if (!MembroGruppo(imp, t, k, c)) return false;
  Di(imp, t).membri[static_cast<size_t>(k)][static_cast<size_t>(c)] = 0;
  return true;
}

// The row is emptied before packing, because CompattaGruppi recounts the members to find free
// places. Packing also drops conditions out of play from every other group.
void EliminaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k) {
  if (!GruppoValido(k)) return;
  Viste v = Di(imp, t);
  v.attivo[static_cast<size_t>(k)] = 0;
  v.membri[static_cast<size_t>(k)].fill(0);
  ImpostaLimitiGruppo(imp, t, k, 0, 0);
  CompattaGruppi(imp, t);
}

void CopiaGruppi(TipoGruppo t, const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
  if (t == TipoGruppo::Link) {
    a.MembriLink = da.MembriLink;
    a.LinkAttivo = da.LinkAttivo;
    a.LimitiLink = da.LimitiLink;
    a.LinkCondizione = da.LinkCondizione;
  } else {
    a.MembriLinkPunti = da.MembriLinkPunti;
    a.LinkPuntiAttivo = da.LinkPuntiAttivo;
    a.LimitiLinkPunti = da.LimitiLinkPunti;
    a.LinkPuntiCondizione = da.LinkPuntiCondizione;
  }
}

void CopiaLimitiGlobali(TipoGruppo t, const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
  if (t == TipoGruppo::Link) {
    a.ErroriLinkMin = da.ErroriLinkMin;
    a.ErroriLinkMax = da.ErroriLinkMax;
    a.LinkSbagliatiMin = da.LinkSbagliatiMin;
    a.LinkSbagliatiMax = da.LinkSbagliatiMax;
  } else {
    a.QuadriSbagliatiMin = da.QuadriSbagliatiMin;
    a.QuadriSbagliatiMax = da.QuadriSbagliatiMax;
  }
}

}  // namespace zef
