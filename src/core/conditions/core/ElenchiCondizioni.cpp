/*
 * Reduces the condition setting to what a run needs before its first column: the two ordered check
 * lists and the counts of boxes, links and levels. PreparaElenchi drives four steps that share the
 * setting and one ElenchiControllo. Three of them only read the setting, while the link count may
 * also clear parts of it. Counters are reset before they are counted up, so the same
 * ElenchiControllo can be filled again.
 */
#include "core/conditions/core/ElenchiCondizioni.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// A number outside the table reads as not active, so callers need not test the range first.
bool Attiva(const ImpostazioneCondizioni& imp, int c) {
  return c >= 0 && static_cast<size_t>(c) < imp.CondizioneAttiva.size() &&
         imp.CondizioneAttiva[static_cast<size_t>(c)] == 1;
}

int Limita(int v, int minimo, int massimo) { return std::clamp(v, minimo, massimo); }

}  // namespace

void ElencaCondizioniAttive(const ImpostazioneCondizioni& imp, int32_t NumeroFisse,
                            int32_t NumeriGioco, ElenchiControllo& el) {
  const int numeri = Limita(NumeriGioco, 0, 90);
  el.ElencoControlliA.clear();
  el.ElencoControlliB.clear();

  el.NumeroRighePariDispari = 0;
  for (int c : CondizioniDellaFamiglia(FamigliaCondizione::PariDispari))
    if (CondizioneImpostata(imp, c, numeri)) ++el.NumeroRighePariDispari;

  el.NumeroSchemiPariDispari = 0;
  for (int k = 1; k <= 11; ++k) {
    bool impostato = false;
    // A cell takes part when it is below 2: a row 2, 2, 0, 2, 2, 2 counts as a scheme, a row of
    // six 2s does not.
    for (int p = 1; p <= 6; ++p) impostato = impostato || imp.SchemiPariDispari[k][p] < 2;
    if (impostato) ++el.NumeroSchemiPariDispari;
  }

  el.NumeroSequeleInGioco = 0;
  for (int k = 1; k <= 11; ++k)
    if (imp.SchemiSequele[k][0] != 0) ++el.NumeroSequeleInGioco;

  // Filter columns after the first empty one are never examined.
  const int filtri = Limita(imp.NumeroColonneFiltro, 0, MassimoColonneFiltro);
  const int righeFiltro =
      std::min<int>(filtri, static_cast<int>(imp.NumeriColonneFiltro.size()) - 1);
  el.NumeroFiltriInGioco = 0;
  for (int f = 1; f <= righeFiltro; ++f) {
    bool pieno = false;
    for (int e = 1; e <= numeri && !pieno; ++e) pieno = imp.NumeriColonneFiltro[f][e] == 1;
    // With columns 1 and 2 filled, 3 empty and 4 filled, the count stops at 2.
    if (!pieno) break;
    if (Attiva(imp, kCondizioneColonneFiltro)) ++el.NumeroFiltriInGioco;
  }

  // One cell more than the columns, so that column f sits at index f. Unlike the count above, this
  // pass goes on beyond an empty column; a column without a row in a table keeps 0.
  el.FiltriConPunti.assign(static_cast<size_t>(filtri) + 1, 0);
  el.FiltriConConsecutivi.assign(static_cast<size_t>(filtri) + 1, 0);
  for (int f = 1; f <= filtri; ++f) {
    if (f < static_cast<int>(imp.LivelliPuntiFiltro.size()) &&
        RigaConMarche(imp.LivelliPuntiFiltro[f], 0, 6))
      el.FiltriConPunti[f] = 1;
    if (f < static_cast<int>(imp.LivelliConsecutiviFiltro.size()) &&
        RigaConMarche(imp.LivelliConsecutiviFiltro[f], 0, 6))
      el.FiltriConConsecutivi[f] = 1;
  }

  auto inGioco = [&](int c) { return Attiva(imp, c) && CondizioneImpostata(imp, c, numeri); };
  for (int c : OrdineControlliA())
    if (inGioco(c)) el.ElencoControlliA.push_back(Condizione(c).VoceA);

  // These three codes go ahead of the ordered ones. The filter code depends on the condition being
  // active, not on NumeroFiltriInGioco, so it is listed even when that count is 0.
  auto& B = el.ElencoControlliB;
  if (NumeroFisse > 0) B.push_back(ControlloFisse);
  if (Attiva(imp, kCondizioneColonneFiltro)) B.push_back(ControlloColonneFiltro);
  if (el.NumeroRighePariDispari > 0) B.push_back(ControlloPariDispari);
  for (int c : OrdineControlliB())
    if (inGioco(c)) B.push_back(Condizione(c).CodiceB);
}

void ElencaQuadriAndOr(const ImpostazioneCondizioni& imp, ElenchiControllo& el) {
  int n = 0;
  el.NumeroQuadriOr = 0;
  for (int q = 1; q <= NumeroQuadri; ++q) {
    if (imp.QuadroAndOrAttivo[q] != 1) continue;
    // Boxes 2 and 5 active give 2, 2, 5: the count, then the numbers. Cells past the count are not
    // cleared, so readers must stop at the count in element 0.
    el.ElencoQuadriAndOr[++n] = q;
    if (imp.QuadroAndOrTipo[q] == 0) ++el.NumeroQuadriOr;
  }
  el.ElencoQuadriAndOr[0] = n;
}

void ContaLinksAttivi(ImpostazioneCondizioni& imp, ElenchiControllo& el) {
  el.NumeroLink = 0;
  el.NumeroLinkPunti = 0;
  el.MembriPerLink.fill(0);
  for (int k = 1; k <= NumeroLinkMassimo; ++k)
    if (imp.LinkAttivo[k] == 1) ++el.NumeroLink;
  if (el.NumeroLink == 0) imp.LinkCondizione.fill(0);
  for (int k = 1; k <= el.NumeroLink; ++k)
    for (int c = kPostiGruppi.Da; c <= kPostiGruppi.A; ++c)
      if (imp.MembriLink[k][c] > 0) ++el.MembriPerLink[k];
  for (int k = 1; k <= NumeroLinkMassimo; ++k)
    if (imp.LinkPuntiAttivo[k] == 1) ++el.NumeroLinkPunti;
  if (el.NumeroLinkPunti == 0) imp.LinkPuntiCondizione.fill(0);
  if (el.NumeroLink == 0) {
    imp.ErroriLinkMin = imp.ErroriLinkMax = 0;
    imp.LinkSbagliatiMin = imp.LinkSbagliatiMax = 0;
  }
  if (el.NumeroLinkPunti == 0) imp.QuadriSbagliatiMin = imp.QuadriSbagliatiMax = 0;
}

void ContaLivelliAttivi(const ImpostazioneCondizioni& imp, ElenchiControllo& el,
                        bool ancheSenzaIntervallo) {
  el.LivelloMassimo = 0;
  el.GruppoMassimo = 0;
  el.LivelliInUso.fill(0);
  // Levels outside 1..40 are no level at all: they never index the table.
  auto conta = [&](int64_t livello) {
    if (livello >= 1 && livello <= LivelloMassimoAmmesso)
      ++el.LivelliInUso[static_cast<size_t>(livello)];
  };
  using TL = TabellaLivelli;
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (!Attiva(imp, d.Numero)) continue;
    switch (d.Livelli) {
      case TL::LivelliDecinePiuUnita:
      case TL::LivelliCifrePosizione:
      case TL::LivelliNumeroCifre:
      case TL::LivelliPresenzaCifra:
        for (int v = d.ValoreMin; v <= d.ValoreMax; ++v) conta(LivelloValore(imp, d.Numero, v));
        break;
      case TL::RitVariLivelli:
        // Cell 8 is the maximum of the recovery range; at 0 the range is out of play and its level
        // does not count, unless the caller asks for it.
        for (int r = d.ValoreMin; r <= d.ValoreMax; ++r)
          if (ancheSenzaIntervallo || imp.RitVariLimiti[r][8] > 0) conta(imp.RitVariLivelli[r]);
        break;
      case TL::LivelliRitardiAmbi:
        for (int r = d.ValoreMin; r <= d.ValoreMax; ++r)
          if (ancheSenzaIntervallo || imp.LimitiRitardiAmbi[r][8] > 0)
            conta(imp.LivelliRitardiAmbi[r]);
        break;
      case TL::LivelliPicchettoSomma: {
        const int righe = Limita(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
        for (int r = 1; r <= righe; ++r)
          for (int i = 1; i <= 5; ++i) conta(imp.LivelliPicchettoSomma[r][i]);
        break;
      }
      case TL::ValoriColonneFiltro: {
        const int filtri = Limita(imp.NumeroColonneFiltro, 0, MassimoColonneFiltro);
        for (int f = 1; f <= filtri; ++f)
          for (int tipo = 0; tipo <= 1; ++tipo)
            if (f < static_cast<int>(imp.ValoriColonneFiltro[tipo].size()))
              for (int v = d.ValoreMin; v <= d.ValoreMax; ++v)
                conta(imp.ValoriColonneFiltro[tipo][f][v]);
        break;
      }
      default:
        break;
    }
  }
  // Rows of numbers without a condition count too: a setting file may carry levels there.
  for (int c = kLivelloCondizioneContato.Da; c <= kLivelloCondizioneContato.A; ++c)
    if (Attiva(imp, c)) conta(imp.LivelloCondizione[c]);
  for (int c = kLivelliRecuperoContati.Da; c <= kLivelliRecuperoContati.A; ++c)
    if (Attiva(imp, c))
      for (int v = 0; v <= 6; ++v) conta(imp.LivelliRecupero[c][v]);
  // Going down from the top, the first level in use is the highest: with 3 and 17 in use it is 17.
  // With none, the 0 set above stays.
  for (int l = LivelloMassimoAmmesso; l >= 1; --l)
    if (el.LivelliInUso[l] > 0) {
      el.LivelloMassimo = l;
      break;
    }
  // The outer test ends the search once a group above 0 is found. A result of 0 covers both group
  // 0 and no group at all. The whole table is searched, whether or not a level is in use.
  for (int g = LivelloMassimoAmmesso; g >= 0 && el.GruppoMassimo == 0; --g)
    for (int l = 1; l <= LivelloMassimoAmmesso; ++l)
      if (imp.LivelliMescolati[l][g] == 1) {
        el.GruppoMassimo = g;
        break;
      }
}

void PreparaElenchi(ImpostazioneCondizioni& imp, int32_t NumeroFisse, int32_t NumeriGioco,
                    ElenchiControllo& el) {
  // The link count goes first because it is the step that can change the setting; the others then
  // read it as the run will have it.
  ContaLinksAttivi(imp, el);
  ElencaQuadriAndOr(imp, el);
  ContaLivelliAttivi(imp, el);
  ElencaCondizioniAttive(imp, NumeroFisse, NumeriGioco, el);
}

}  // namespace zef
