#include "core/conditions/core/ElenchiCondizioni.h"

#include <algorithm>

namespace zef {

namespace {

bool Attiva(const ImpostazioneCondizioni& imp, int c) {
  return c >= 0 && c <= 200 && imp.CondizioneAttiva[c] == 1;
}

// A currency cell as a whole number, halves to even.
int64_t InteroDaValuta(Valuta v) {
  return InteroPari(static_cast<double>(v) / static_cast<double>(kUnitaValuta));
}

int Limita(int v, int minimo, int massimo) { return std::clamp(v, minimo, massimo); }

}  // namespace

void ElencaCondizioniAttive(const ImpostazioneCondizioni& imp, int32_t NumeroFisse,
                            int32_t NumeriGioco, ElenchiControllo& el) {
  const int numeri = Limita(NumeriGioco, 0, 90);
  el.ElencoControlliA.clear();
  el.ElencoControlliB.clear();

  el.NumeroRighePariDispari = 0;
  for (int c = 51; c <= 61; ++c)
    if (RigaConMarche(imp.ValoriCondizione[c], 0, 6)) ++el.NumeroRighePariDispari;

  el.NumeroSchemiPariDispari = 0;
  for (int k = 1; k <= 11; ++k) {
    bool impostato = false;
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
    if (!pieno) break;
    if (Attiva(imp, 0)) ++el.NumeroFiltriInGioco;
  }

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

  auto& A = el.ElencoControlliA;
  for (int c = 1; c <= 50; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriCondizione[c], 0, 6)) A.push_back(c);
  for (int c = 62; c <= 64; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriCondizione[c], 0, 6)) A.push_back(c);
  if (Attiva(imp, 78)) {
    bool inGioco = false;
    for (int r = 0; r <= 5; ++r) {
      const auto& l = imp.RitVariLimiti[r];
      inGioco =
          inGioco || l[8] > 0 || l[4] > 0 || InteroDaValuta(l[6]) != 0 || InteroDaValuta(l[2]) != 0;
    }
    if (inGioco) A.push_back(78);
  }
  for (int c = 100; c <= 107; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriResti[c - 100], 0, 10)) A.push_back(c - 49);
  for (int c = 88; c <= 99; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriCifrePosizione[c - 88], 0, 9)) A.push_back(c);
  if (Attiva(imp, 79) && RigaConMarche(imp.ValoriDecinePiuUnita, 0, 12)) A.push_back(79);
  if (Attiva(imp, 143) && imp.RighePicchettoSomma > 0) A.push_back(143);
  if (Attiva(imp, 141)) {
    bool inGioco = false;
    for (int s = 0; s <= 300; ++s) inGioco = inGioco || imp.ValoriRitardoAmbata[s] > 0;
    if (inGioco) A.push_back(141);
  }
  if (Attiva(imp, 142)) {
    bool inGioco = false;
    for (int r = 0; r <= 15; ++r) {
      const auto& l = imp.LimitiRitardiAmbi[r];
      inGioco = inGioco || l[8] > 0 || l[4] > 0 || l[6] != 0 || l[2] != 0;
    }
    if (inGioco) A.push_back(142);
  }

  auto& B = el.ElencoControlliB;
  if (NumeroFisse > 0) B.push_back(ControlloFisse);
  if (Attiva(imp, 0)) B.push_back(ControlloColonneFiltro);
  if (el.NumeroRighePariDispari > 0) B.push_back(ControlloPariDispari);
  for (int c = 111; c <= 114; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriSomme[c - 110], 0, 280)) B.push_back(c - 107);
  for (int c = 115; c <= 118; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriDistanze[c - 114], 1, numeri))
      B.push_back(c - 107);
  for (int c = 119; c <= 124; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriCaselle[c - 118], 0, numeri))
      B.push_back(c - 107);
  for (int c = 145; c <= 159; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriDistTraNumeri[c - 144], 0, numeri))
      B.push_back(c - 108);
  for (int c = 125; c <= 127; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriBaricentro[c - 124], 0, numeri))
      B.push_back(c - 107);
  for (int c = 128; c <= 130; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriSommeCifre[c - 128], 0, 70)) B.push_back(c - 107);
  if (Attiva(imp, 110) && RigaConMarche(imp.ValoriNumeroCifre, 0, 10)) B.push_back(24);
  for (int c = 131; c <= 140; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriPresenzaCifra[c - 131], 0, 7))
      B.push_back(c - 106);
  for (int c = 108; c <= 109; ++c)
    if (Attiva(imp, c) && RigaConMarche(imp.ValoriDiffSomme[c - 108], 0, 43)) B.push_back(c - 73);
}

void ElencaQuadriAndOr(const ImpostazioneCondizioni& imp, ElenchiControllo& el) {
  int n = 0;
  el.NumeroQuadriOr = 0;
  for (int q = 1; q <= NumeroQuadri; ++q) {
    if (imp.QuadroAndOrAttivo[q] != 1) continue;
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
    for (int c = 1; c <= 200; ++c)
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

void ContaLivelliAttivi(const ImpostazioneCondizioni& imp, ElenchiControllo& el) {
  el.LivelloMassimo = 0;
  el.GruppoMassimo = 0;
  el.LivelliInUso.fill(0);
  // Levels outside 1..40 are no level at all: they never index the table.
  auto conta = [&](int64_t livello) {
    if (livello >= 1 && livello <= LivelloMassimoAmmesso)
      ++el.LivelliInUso[static_cast<size_t>(livello)];
  };
  if (Attiva(imp, 78))
    for (int r = 0; r <= 5; ++r)
      if (imp.RitVariLimiti[r][8] > 0) conta(imp.RitVariLivelli[r]);
  if (Attiva(imp, 142))
    for (int r = 0; r <= 15; ++r)
      if (imp.LimitiRitardiAmbi[r][8] > 0) conta(imp.LivelliRitardiAmbi[r]);
  if (Attiva(imp, 143)) {
    const int righe = Limita(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
    for (int r = 1; r <= righe; ++r)
      for (int i = 1; i <= 5; ++i) conta(imp.LivelliPicchettoSomma[r][i]);
  }
  for (int d = 0; d <= 9; ++d)
    if (Attiva(imp, 131 + d))
      for (int n = 0; n <= 7; ++n) conta(imp.LivelliPresenzaCifra[d][n]);
  if (Attiva(imp, 110))
    for (int v = 0; v <= 10; ++v) conta(imp.LivelliNumeroCifre[v]);
  for (int c = 100; c <= 200; ++c)
    if (Attiva(imp, c)) conta(imp.LivelloCondizione[c]);
  for (int c = 1; c <= 87; ++c)
    if (Attiva(imp, c))
      for (int v = 0; v <= 6; ++v) conta(imp.LivelliRecupero[c][v]);
  if (Attiva(imp, 79))
    for (int v = 0; v <= 12; ++v) conta(imp.LivelliDecinePiuUnita[v]);
  for (int s = 0; s <= 11; ++s)
    if (Attiva(imp, 88 + s))
      for (int d = 0; d <= 9; ++d) conta(imp.LivelliCifrePosizione[s][d]);
  if (Attiva(imp, 0)) {
    const int filtri = Limita(imp.NumeroColonneFiltro, 0, MassimoColonneFiltro);
    for (int f = 1; f <= filtri; ++f)
      for (int tipo = 0; tipo <= 1; ++tipo)
        if (f < static_cast<int>(imp.ValoriColonneFiltro[tipo].size()))
          for (int v = 0; v <= 6; ++v) conta(imp.ValoriColonneFiltro[tipo][f][v]);
  }
  for (int l = LivelloMassimoAmmesso; l >= 1; --l)
    if (el.LivelliInUso[l] > 0) {
      el.LivelloMassimo = l;
      break;
    }
  for (int g = LivelloMassimoAmmesso; g >= 0 && el.GruppoMassimo == 0; --g)
    for (int l = 1; l <= LivelloMassimoAmmesso; ++l)
      if (imp.LivelliMescolati[l][g] == 1) {
        el.GruppoMassimo = g;
        break;
      }
}

void PreparaElenchi(ImpostazioneCondizioni& imp, int32_t NumeroFisse, int32_t NumeriGioco,
                    ElenchiControllo& el) {
  ContaLinksAttivi(imp, el);
  ElencaQuadriAndOr(imp, el);
  ContaLivelliAttivi(imp, el);
  ElencaCondizioniAttive(imp, NumeroFisse, NumeriGioco, el);
}

bool CondizioniOQuadriInGioco(const ImpostazioneCondizioni& imp) {
  for (int c = 0; c <= 159; ++c)
    if (imp.CondizioneAttiva[c] != 0) return true;
  for (int q = 0; q <= NumeroQuadri; ++q)
    if (imp.QuadroAndOrAttivo[q] != 0) return true;
  return false;
}

}  // namespace zef
