// The rows after the condition loop: the AND filter columns and their sums, the AND/OR box
// verdict, the levels, the mixed-level groups, the links and the point links. They take no part
// in the link accounting: the counters are final when the loop ends.
#include <algorithm>
#include <array>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SigleLivelli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

void RigaNuova(Diagnosi& d, int32_t codice, const std::string& etichetta, const std::string& valore,
               bool fallita) {
  d.ApriRiga(codice);
  RigaDiagnosi& r = d.Corrente();
  r.Etichetta = etichetta;
  r.Valore = valore;
  r.Fallita = fallita;
}

// A failed filter-column row: the first one takes the place of the "Colonne filtro" row and keeps
// its code, every later one gets a row of its own with the code given.
void RigaFiltroFallita(Diagnosi& d, int32_t codice, const std::string& etichetta, int64_t v) {
  if (d.NuovaRiga == 1) d.ApriRiga(codice);
  RigaDiagnosi& r = d.Corrente();
  r.Etichetta = etichetta;
  r.Valore = TestoDiagnosi(v);
  r.Fallita = true;
  d.NuovaRiga = 1;
}

void ColonneFiltro(Diagnosi& d) {
  const ImpostazioneCondizioni& imp = d.imp;
  const ElenchiControllo& el = d.ctx.el;
  d.NuovaRiga = 0;
  RigaNuova(d, kCodiceFiltri, "Colonne filtro", "OK", false);

  std::array<int64_t, 7> punti{}, consecutivi{};
  // The filter columns up to the first empty one, as the engine examines them.
  const int esaminate =
      std::min(el.NumeroFiltriInGioco, static_cast<int>(imp.NumeriColonneFiltro.size()) - 1);
  for (int j = 1; j <= esaminate; ++j) {
    int P = 0, R = 0;
    PuntiEConsecutiviFiltro(imp.NumeriColonneFiltro[static_cast<size_t>(j)], d.col, P, R);
    ++punti[static_cast<size_t>(P)];
    ++consecutivi[static_cast<size_t>(R)];
    for (int tipo = 0; tipo <= 1; ++tipo) {
      const auto& conFlag = tipo == 0 ? el.FiltriConPunti : el.FiltriConConsecutivi;
      if (static_cast<size_t>(j) >= conFlag.size() || conFlag[static_cast<size_t>(j)] != 1)
        continue;
      const auto& marche = tipo == 0 ? imp.LivelliPuntiFiltro : imp.LivelliConsecutiviFiltro;
      const auto& livelli = imp.ValoriColonneFiltro[static_cast<size_t>(tipo)];
      const int v = tipo == 0 ? P : R;
      int marca =
          static_cast<size_t>(j) < marche.size() ? MarcaDi(marche[static_cast<size_t>(j)], v) : 0;
      const int64_t livello = static_cast<size_t>(j) < livelli.size()
                                  ? LivelloDi(livelli[static_cast<size_t>(j)], v)
                                  : 0;
      if (marca == 2 && livello > LivelloMassimoAmmesso) marca = 0;  // no such level: not allowed
      if (marca == 1) continue;
      if (marca == 2) {
        d.ContaLivello(livello);
        continue;
      }
      if (tipo == 0)
        RigaFiltroFallita(d, kCodiceFiltri, "Colonne filtro N°" + TestoDiagnosi(j), v);
      else
        RigaFiltroFallita(d, 0, "Colonna filtro Consecutivi N°" + TestoDiagnosi(j), v);
    }
  }

  // Only the first value out of its bounds is reported, for each distribution.
  auto somme = [&](const std::array<int64_t, 7>& conta, const Tab1<int32_t, 7>& mn,
                   const Tab1<int32_t, 7>& mx, const std::string& etichetta) {
    for (int v = 0; v <= 6; ++v) {
      const int64_t n = conta[static_cast<size_t>(v)];
      if (n >= mn[static_cast<size_t>(v)] && n <= mx[static_cast<size_t>(v)]) continue;
      RigaFiltroFallita(d, kCodiceFiltri, etichetta + TestoDiagnosi(v), n);
      return;
    }
  };
  somme(punti, imp.PuntiUgualiMin, imp.PuntiUgualiMax, "Col. Filtro Somma Punti");
  somme(consecutivi, imp.PuntiUgualiMin2, imp.PuntiUgualiMax2, "Col. Filtro Somma Consec.");
}

// The box check reads an unset (0) maximum as 10000; afterwards every maximum of exactly 10000 is
// stored as 0 again, unset, whoever set it.
void QuadriAndOr(Diagnosi& d) {
  ImpostazioneCondizioni& imp = d.s.condizioni;
  bool inUso = false;
  for (int q = 1; q <= NumeroQuadri; ++q) inUso = inUso || imp.QuadroAndOrAttivo[q] == 1;
  struct Ripristino {
    ImpostazioneCondizioni& imp;
    ~Ripristino() {
      for (int q = 1; q <= NumeroQuadri; ++q) {
        if (imp.QuadroAndOrColonneMax[q] == QuadroSenzaMassimo) imp.QuadroAndOrColonneMax[q] = 0;
        if (imp.QuadroAndOrPuntiMax[q] == QuadroSenzaMassimo) imp.QuadroAndOrPuntiMax[q] = 0;
      }
    }
  } ripristino{imp};
  if (!inUso) return;
  d.ApriRiga(kCodiceQuadri);
  for (int q = 1; q <= NumeroQuadri; ++q) {
    if (imp.QuadroAndOrColonneMax[q] == 0) imp.QuadroAndOrColonneMax[q] = QuadroSenzaMassimo;
    if (imp.QuadroAndOrPuntiMax[q] == 0) imp.QuadroAndOrPuntiMax[q] = QuadroSenzaMassimo;
  }
  const bool ok = DiagnosiQuadriAndOr(d);
  RigaDiagnosi& r = d.Corrente();
  r.Etichetta = "Quadri And Or";
  r.Valore = ok ? "OK" : "Errore";
  r.Fallita = !ok;
}

// Levels and mixed-level groups. An in-range row keeps the grid's colours.
void Livelli(Diagnosi& d) {
  const ImpostazioneCondizioni& imp = d.imp;
  const ElenchiControllo& el = d.ctx.el;
  const int H = std::clamp(el.LivelloMassimo, 0, LivelloMassimoAmmesso);
  for (int lv = 1; lv <= H; ++lv) {
    if (el.LivelliInUso[static_cast<size_t>(lv)] < 1) continue;
    const int64_t n = d.ContatoriLivello[static_cast<size_t>(lv)];
    RigaNuova(
        d, kCodiceLivelli, "Livello " + SiglaLivello(lv), TestoDiagnosi(n),
        n < imp.LivelloMin[static_cast<size_t>(lv)] || n > imp.LivelloMax[static_cast<size_t>(lv)]);
  }
  const int G = std::clamp(el.GruppoMassimo, 0, LivelloMassimoAmmesso);
  for (int g = 1; g <= G; ++g) {
    int64_t somma = 0;
    for (int lv = 1; lv <= LivelloMassimoAmmesso; ++lv)
      if (imp.LivelliMescolati[static_cast<size_t>(lv)][static_cast<size_t>(g)] == 1)
        somma += d.ContatoriLivello[static_cast<size_t>(lv)];
    RigaNuova(d, kCodiceLivelli, "Livelli Mescolati N°" + TestoDiagnosi(g), TestoDiagnosi(somma),
              somma < imp.MescolatiMin[static_cast<size_t>(g)] ||
                  somma > imp.MescolatiMax[static_cast<size_t>(g)]);
  }
}

// The links 1..L by number, L the count of active links, as the engine checks them.
void Link(Diagnosi& d) {
  const ImpostazioneCondizioni& imp = d.imp;
  const int L = std::clamp(d.ctx.el.NumeroLink, 0, NumeroLinkMassimo);
  if (L == 0) return;
  int64_t scarto = 0, sbagliati = 0;
  std::array<bool, 16> fuori{};
  for (int l = 1; l <= L; ++l) {
    const int64_t e = d.ErroriLink[static_cast<size_t>(l)],
                  mn = imp.LimitiLink[0][static_cast<size_t>(l)],
                  mx = imp.LimitiLink[1][static_cast<size_t>(l)];
    if (e >= mn && e <= mx) continue;
    fuori[static_cast<size_t>(l)] = true;
    ++sbagliati;
    scarto += e < mn ? mn - e : e - mx;
  }
  for (int l = 1; l <= L; ++l)
    RigaNuova(d, kCodiceLink, "Link N° " + TestoDiagnosi(l),
              TestoDiagnosi(d.ErroriLink[static_cast<size_t>(l)]), fuori[static_cast<size_t>(l)]);
  RigaNuova(d, kCodiceLink, "Errori ammessi tra tutte le Link", TestoDiagnosi(scarto),
            scarto < imp.ErroriLinkMin || scarto > imp.ErroriLinkMax);
  RigaNuova(d, kCodiceLink, "Link Sbagliati ", TestoDiagnosi(sbagliati),
            sbagliati < imp.LinkSbagliatiMin || sbagliati > imp.LinkSbagliatiMax);
}

void LinkPunti(Diagnosi& d) {
  const ImpostazioneCondizioni& imp = d.imp;
  const int P = std::clamp(d.ctx.el.NumeroLinkPunti, 0, NumeroLinkMassimo);
  if (P == 0) return;
  int64_t sbagliati = 0;
  for (int p = 1; p <= P; ++p) {
    const int64_t t = d.PuntiLink[static_cast<size_t>(p)];
    const bool fuori = t < imp.LimitiLinkPunti[0][static_cast<size_t>(p)] ||
                       t > imp.LimitiLinkPunti[1][static_cast<size_t>(p)];
    sbagliati += fuori;
    RigaNuova(d, kCodiceLinkPunti, "Link Punti N° " + TestoDiagnosi(p), TestoDiagnosi(t), fuori);
  }
  RigaNuova(d, kCodiceLinkPunti, "Link Punti Sbagliati", TestoDiagnosi(sbagliati),
            sbagliati < imp.QuadriSbagliatiMin || sbagliati > imp.QuadriSbagliatiMax);
}

}  // namespace

void DiagnosiRigheFinali(Diagnosi& d) {
  if (d.imp.CondizioneAttiva[kCondizioneColonneFiltro] == 1) ColonneFiltro(d);
  QuadriAndOr(d);
  Livelli(d);
  Link(d);
  LinkPunti(d);
}

}  // namespace zef
