/*
 * Derives the marks and ticks of the condition groups from the flags in CondizioneAttiva and the
 * values stored beside them, and changes those flags on request. MarcheCondizioniAttive picks a
 * marking rule per group: levels, AND/OR boxes, links, or the plain test of each member. The
 * pop-up works in two steps: PreparaMenuGruppo takes a snapshot of the members, and CliccaVoceMenu
 * later checks the clicked entry against the live flag before switching it. The clicks report a
 * real change through SegnaCondizioniModificate, while the direct setters at the end raise
 * CambioCondizioni themselves.
 */
#include "core/conditions/core/CondizioniInGioco.h"

#include <algorithm>
#include <string_view>

#include "core/base/Notifiche.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Checks the range before indexing, so a number outside the table counts as out of play. Only a
// flag of exactly 1 is in play.
bool InGioco(const ImpostazioneCondizioni& imp, int c) {
  return c >= 0 && c < static_cast<int>(imp.CondizioneAttiva.size()) &&
         imp.CondizioneAttiva[static_cast<size_t>(c)] == 1;
}

// Boxes run from 1 to 20. With box 3 active and box 7 inactive but holding a positive first-column
// value, the result is Avviso with the tick still set.
StatoGruppo MarcaQuadri(const ImpostazioneCondizioni& imp) {
  StatoGruppo r;
  for (int b = 1; b <= 20; ++b)
    if (imp.QuadroAndOrAttivo[static_cast<size_t>(b)] == 1) r.marca = MarcaGruppo::InGioco;
  // The tick is taken before the second pass, which may replace the mark with Avviso.
  r.spuntato = r.marca == MarcaGruppo::InGioco;
  for (int b = 1; b <= 20; ++b) {
    const auto& valori = imp.ValoriQuadriAndOr[static_cast<size_t>(b)];
    // A box without its first filter column holds nothing.
    if (imp.QuadroAndOrAttivo[static_cast<size_t>(b)] != 0 || valori.size() < 2) continue;
    for (int n = 0; n <= 6; ++n)
      if (valori[1][static_cast<size_t>(n)] > 0) {
        r.marca = MarcaGruppo::Avviso;
        return r;
      }
  }
  return r;
}

// The first pass finds whether there is any member at all, the second whether one has flag 0. A
// member out of play outranks the grey mark but leaves the tick, so members 12 (flag 1) and 15
// (flag 0) give MembroFuori, ticked.
template <class Tabella>
StatoGruppo MarcaLink(const ImpostazioneCondizioni& imp, const Tabella& membri) {
  StatoGruppo r;
  for (size_t l = 1; l <= 15; ++l)
    for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c)
      if (membri[l][static_cast<size_t>(c)] > 0) {
        r.marca = MarcaGruppo::InGioco;
        r.spuntato = true;
      }
  for (size_t l = 1; l <= 15; ++l)
    for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c)
      if (membri[l][static_cast<size_t>(c)] > 0 &&
          imp.CondizioneAttiva[static_cast<size_t>(c)] == 0) {
        r.marca = MarcaGruppo::MembroFuori;
        return r;
      }
  return r;
}

// The levels cell: grey when conditions in play carry levels whose bounds are set, light yellow
// when such a level has no bounds. Ten families of level cells, each with its own entry rule.
class MarcaLivelliCella {
 public:
  explicit MarcaLivelliCella(const ImpostazioneCondizioni& imp) : imp_(imp) {}

  // The families only ever raise the two flags, so none can cancel what another found. Both are
  // weighed at the end, where a warning outranks grey.
  MarcaGruppo Calcola() {
    const auto& i = imp_;
    // 1: recovery cells of the numbers the counts read there; a minimum alone does not spare the
    // warning.
    for (int c = kLivelliRecuperoContati.Da; c <= kLivelliRecuperoContati.A; ++c) {
      if (!InGioco(i, c)) continue;
      for (size_t v = 0; v <= 6; ++v) {
        const int32_t l = i.LivelliRecupero[static_cast<size_t>(c)][v];
        if (l < 1) continue;
        grigio_ = grigio_ || Max(l) >= 1 || Min(l) >= 1;
        // The maximum alone decides here, unlike in Entrambi: a level with minimum 5 and maximum 0
        // sets both flags, and the cell ends as Avviso.
        avviso_ = avviso_ || Max(l) == 0;
      }
    }
    // 2: the digits per position, no grey test.
    for (const int c : CondizioniDellaFamiglia(FamigliaCondizione::CifraPosizione)) {
      if (!InGioco(i, c)) continue;
      for (int16_t l : i.LivelliCifrePosizione[static_cast<size_t>(Condizione(c).RigaLivelli)])
        if (l >= 1) avviso_ = avviso_ || Max(l) == 0;
    }
    // 3: the one level of each condition, only the first that carries one.
    for (int c = kLivelloCondizioneContato.Da; c <= kLivelloCondizioneContato.A; ++c) {
      const int32_t l = i.LivelloCondizione[static_cast<size_t>(c)];
      // Conditions without a level or out of play are passed over without ending the search; the
      // break comes only after one has been judged.
      if (l < 1 || !InGioco(i, c)) continue;
      Entrambi(l);
      break;
    }
    // 4 and 5: the levels of every value together, those of 0 included.
    for (const int c : CondizioniDellaFamiglia(FamigliaCondizione::NumeroCifre))
      if (InGioco(i, c)) Insieme(i.LivelliNumeroCifre);
    for (const int c : CondizioniDellaFamiglia(FamigliaCondizione::PresenzaCifra))
      if (InGioco(i, c))
        Insieme(i.LivelliPresenzaCifra[static_cast<size_t>(Condizione(c).RigaLivelli)]);
    // 6: the filter columns' levels, points first.
    if (InGioco(i, kCondizioneColonneFiltro)) {
      for (const auto& tabella : i.ValoriColonneFiltro) {
        // Row 0 is unused, hence the + 1: 3 columns give righe = 4 and rows 1 to 3. A negative
        // count gives 0 rows, and a shorter table sets its own limit.
        const size_t righe =
            std::min(tabella.size(), static_cast<size_t>(std::max(0, i.NumeroColonneFiltro + 1)));
        for (size_t f = 1; f < righe; ++f)
          for (uint8_t l : tabella[f])
            if (l != 0) Entrambi(l);
      }
    }
    // 7 to 10: one level per value or per range row.
    if (InGioco(i, kCondizioneDecinePiuUnita))
      for (uint8_t l : i.LivelliDecinePiuUnita)
        if (l != 0) Entrambi(l);
    if (InGioco(i, kCondizioneSommaPicchetto)) {
      // The stored count is clamped so that the loop stays within the table's rows.
      const int righe = std::clamp(i.RighePicchettoSomma, 0, RighePicchettoMassime);
      for (size_t r = 1; r <= static_cast<size_t>(righe); ++r)
        for (size_t k = 1; k <= 5; ++k)
          if (i.LivelliPicchettoSomma[r][k] != 0) Entrambi(i.LivelliPicchettoSomma[r][k]);
    }
    if (InGioco(i, kCondizioneRitardoAmbi))
      for (int32_t l : i.LivelliRitardiAmbi)
        if (l >= 1) Entrambi(l);
    if (InGioco(i, kCondizioneRitardiVari))
      for (int32_t l : i.RitVariLivelli)
        if (l >= 1) Entrambi(l);
    return avviso_ ? MarcaGruppo::Avviso : grigio_ ? MarcaGruppo::InGioco : MarcaGruppo::Standard;
  }

 private:
  // A level outside 0..40 (a damaged file) has no bounds: it warns.
  int32_t Max(int32_t l) const {
    return l >= 0 && l <= LivelloMassimoAmmesso ? imp_.LivelloMax[static_cast<size_t>(l)] : 0;
  }
  int32_t Min(int32_t l) const {
    return l >= 0 && l <= LivelloMassimoAmmesso ? imp_.LivelloMin[static_cast<size_t>(l)] : 0;
  }
  // Either bound is enough here: minimum 5 with maximum 0 turns the cell grey without a warning.
  void Entrambi(int32_t l) {
    grigio_ = grigio_ || Max(l) >= 1 || Min(l) >= 1;
    avviso_ = avviso_ || (Max(l) == 0 && Min(l) == 0);
  }
  // Judges a whole row at once: one level with a maximum spares the others. For levels 3 and 7
  // with maxima 0 and 12 the row is grey, with no warning. Minimums are not read, and a row
  // without a level of 1 or more has no effect.
  template <class Riga>
  void Insieme(const Riga& livelli) {
    bool qualcuno = false, massimo = false;
    for (auto l : livelli) {
      qualcuno = qualcuno || l >= 1;
      massimo = massimo || Max(l) >= 1;
    }
    if (!qualcuno) return;
    grigio_ = grigio_ || massimo;
    avviso_ = avviso_ || !massimo;
  }

  // Held by reference, so the setting must outlive this object; the caller uses it as a temporary
  // within one expression.
  const ImpostazioneCondizioni& imp_;
  bool grigio_ = false, avviso_ = false;
};

}  // namespace

bool CondizioneConValori(const ImpostazioneCondizioni& imp, int n, int NumeriGioco) {
  const DescrittoreCondizione& d = Condizione(n);
  if (!d.Esiste()) return false;
  if (d.Marche == TabellaMarche::ColonneFiltro) {
    // The engine needs only the switch; here the first filter column must hold a number.
    if (imp.NumeroColonneFiltro < 1 || imp.NumeriColonneFiltro.size() < 2) return false;
    for (uint8_t x : imp.NumeriColonneFiltro[1])
      if (x == 1) return true;
    return false;
  }
  return CondizioneImpostata(imp, n, NumeriGioco);
}

// Clears the two ignored bits and tests what is left: CambioCalcolo alone gives false,
// CambioCalcolo together with another bit gives true, and 0 gives false.
bool MarcheDaRivedere(std::uint32_t cambi) { return (cambi & ~(CambioCalcolo | CambioTesti)) != 0; }

std::vector<StatoGruppo> MarcheCondizioniAttive(const Stato& s) {
  const ImpostazioneCondizioni& imp = s.condizioni;
  std::vector<StatoGruppo> marche;
  for (const GruppoCondizioni& g : GruppiCondizioni()) {
    StatoGruppo r;
    const std::string_view editor = g.Editor;
    // Tools are tested first, so their editor name is never compared, yet they still reach the
    // push_back below. Skipping them would shift the entries of the groups that follow.
    if (g.Strumento) {
      // tools keep their own colour
    } else if (editor == "livellazione") {
      r.marca = MarcaLivelliCella(imp).Calcola();  // no menu item to tick
    } else if (editor == "ColAndOr") {
      r = MarcaQuadri(imp);
    } else if (editor == "Links") {
      r = MarcaLink(imp, imp.MembriLink);
    } else if (editor == "LinksPunti") {
      r = MarcaLink(imp, imp.MembriLinkPunti);
    } else {
      // Tick and warning are independent: with one member in play and another holding values but
      // out of play, the group is Avviso and ticked.
      bool avviso = false;
      for (int c : g.Condizioni()) {
        if (InGioco(imp, c)) {
          r.spuntato = true;
        } else if (CondizioneConValori(imp, c, s.gioco.NumeriGioco)) {
          avviso = true;
        }
      }
      r.marca = avviso ? MarcaGruppo::Avviso
                       : (r.spuntato ? MarcaGruppo::InGioco : MarcaGruppo::Standard);
    }
    marche.push_back(r);
  }
  return marche;
}

bool CommutaCondizione(Stato& s, int n) {
  ImpostazioneCondizioni& imp = s.condizioni;
  // The test applies to switching off as well: a condition without values keeps its flag, and no
  // change is reported.
  if (!CondizioneConValori(imp, n, s.gioco.NumeriGioco)) return false;
  auto& a = imp.CondizioneAttiva[static_cast<size_t>(n)];
  a = a == 1 ? 0 : 1;
  SegnaCondizioniModificate(s);
  return true;
}

namespace {

// Replaces the marker kFinoANumeriGioco with the game's highest number; other range ends pass
// unchanged.
int FineScansione(int a, int NumeriGioco) { return a == kFinoANumeriGioco ? NumeriGioco : a; }

bool ConValoreTra(const ImpostazioneCondizioni& imp, int c, int da, int a) {
  for (int v = da; v <= a; ++v)
    if (MarcaValore(imp, c, v) != 0) return true;
  return false;
}

// The member's pattern: D odd, P even, then " - " (not set) or " * " and nothing (other marks).
std::string TestoSchema(const ImpostazioneCondizioni& imp, SchemaVoce schema, size_t k) {
  std::string t;
  if (schema == SchemaVoce::Nessuno || k < 1 || k > 11) return t;
  // Marks 0, 1, 2, 0, 1, 2 read "DP - DP - " for PariDispari and "DP * DP * " for the other
  // pattern.
  for (size_t i = 1; i <= 6; ++i) {
    const uint8_t x =
        schema == SchemaVoce::PariDispari ? imp.SchemiPariDispari[k][i] : imp.SchemiSequele[k][i];
    if (x == 0) t += "D";
    if (x == 1) t += "P";
    if (x == 2) t += schema == SchemaVoce::PariDispari ? " - " : " * ";
  }
  return t;
}

}  // namespace

std::vector<VoceMostrata> PreparaMenuGruppo(Stato& s, const MenuGruppo& m) {
  const ImpostazioneCondizioni& imp = s.condizioni;
  std::vector<VoceMostrata> voci;
  bool qualcuna = false;
  for (size_t k = 0; k < m.Voci.size(); ++k) {
    const VoceMenuGruppo& v = m.Voci[k];
    VoceMostrata r;
    r.condizione = v.Condizione;
    r.abilitata = ConValoreTra(imp, v.Condizione, v.Da, FineScansione(v.A, s.gioco.NumeriGioco));
    r.spuntata = InGioco(imp, v.Condizione);
    // Pattern rows count from 1 and menu items from 0, hence k + 1. The caption follows the flag,
    // not whether the item is enabled.
    r.testo = TestoSchema(imp, m.Schema, k + 1) + (r.spuntata ? v.Attiva : v.NonAttiva);
    qualcuna = qualcuna || r.abilitata;
    voci.push_back(std::move(r));
  }
  // One enabled item keeps the whole list, disabled entries included.
  if (!qualcuna) return {};
  return voci;
}

// The entry may be older than the setting, so its number and tick are checked again here;
// abilitata is not.
bool CliccaVoceMenu(Stato& s, const VoceMostrata& v) {
  ImpostazioneCondizioni& imp = s.condizioni;
  if (v.condizione < 0 || v.condizione >= static_cast<int>(imp.CondizioneAttiva.size()))
    return false;
  auto& f = imp.CondizioneAttiva[static_cast<size_t>(v.condizione)];
  // A tick that disagrees with the flag changes nothing.
  if ((f == 1) != v.spuntata) return false;
  f = f == 1 ? 0 : 1;
  SegnaCondizioniModificate(s);
  return true;
}

bool CliccaTuttoMenu(Stato& s, const MenuGruppo& m, bool attiva) {
  if (!m.TuttoAttivato) return false;
  ImpostazioneCondizioni& imp = s.condizioni;
  bool cambiato = false;
  for (const VoceMenuGruppo& v : m.Voci) {
    // A TuttoA of 0 or more replaces each item's own range end, so these commands may scan a
    // different range from the one that enabled the item.
    const int a = m.TuttoA >= 0 ? m.TuttoA : FineScansione(v.A, s.gioco.NumeriGioco);
    if (!ConValoreTra(imp, v.Condizione, v.Da, a)) continue;
    auto& f = imp.CondizioneAttiva[static_cast<size_t>(v.Condizione)];
    // Must compare before the flag is overwritten, or no change would ever be noticed.
    cambiato = cambiato || f != (attiva ? 1 : 0);
    f = attiva ? 1 : 0;
  }
  // One report after the loop covers all the members switched.
  if (cambiato) SegnaCondizioniModificate(s);
  return true;
}

}  // namespace zef

namespace zef {

Interruttore InterruttoreDelGruppo(const GruppoCondizioni& g) {
  // The order sets the precedence: editor-only groups get no switch even with a menu, and a menu
  // wins over the direct switch. Without a menu, only a non-tool group of exactly one condition
  // switches directly.
  if (g.SoloEditore) return Interruttore::Nessuno;
  if (MenuDelGruppo(g)) return Interruttore::Menu;
  return !g.Strumento && g.Condizioni().size() == 1 ? Interruttore::Diretto : Interruttore::Nessuno;
}

void ScegliCondizioneCorrente(Stato& s, int n) {
  s.esecuzione.CondizioneCorrente = n;
  s.notifiche.Segnala(CambioCondizioni);
}

// Stores the value without asking whether the condition holds any, and raises the notice even when
// the flag already had that value.
void ImpostaCondizioneAttiva(Stato& s, int n, std::uint8_t attiva) {
  auto& a = s.condizioni.CondizioneAttiva;
  if (n < 0 || static_cast<size_t>(n) >= a.size()) return;
  a[static_cast<size_t>(n)] = attiva;
  s.notifiche.Segnala(CambioCondizioni);
}

void FinestraCondizioniChiusa(Stato& s, EsitoFinestra e) {
  switch (e) {
    case EsitoFinestra::LivelliChiusi:
      ScegliCondizioneCorrente(s, kCondizioneChiusiLivelli);
      break;
    case EsitoFinestra::QuadriConfermati:
      ScegliCondizioneCorrente(s, kCondizioneQuadriConfermati);
      break;
    // These two outcomes keep the current condition and send no notice.
    case EsitoFinestra::NonAperta:
    case EsitoFinestra::Chiusa:
      break;
  }
}

void RiprendiDopoLivelli(Stato& s) { ScegliCondizioneCorrente(s, kCondizioneDopoLivelli); }

}  // namespace zef
