#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Verdetto.h"
#include "core/state/Stato.h"

namespace zef {

std::string TestoDiagnosi(int64_t v) { return TestoNumeroSenzaCoda(v); }
std::string TestoDiagnosiValuta(Valuta v) { return (v < 0 ? "" : " ") + TestoValutaSemplice(v); }

Diagnosi::Diagnosi(Stato& st) : s(st), ctx(PreparaContesto(st)), imp(st.condizioni) {
  righe.resize(1);
}

Diagnosi::Diagnosi(Stato& st, const std::array<uint8_t, 91>& pronostico, int32_t fisse)
    : s(st), ctx(PreparaContesto(st, pronostico, fisse)), imp(st.condizioni) {
  righe.resize(1);
}

void Diagnosi::ApriRiga(int32_t codice) {
  if (m >= kRigheDiagnosiMassime) throw FineDiagnosi();
  ++m;
  if (righe.size() < static_cast<size_t>(m) + 1) righe.resize(static_cast<size_t>(m) + 1);
  righe[static_cast<size_t>(m)].Codice = codice;
}

void Diagnosi::RigaSecondoFlag(int32_t codice) {
  if (NuovaRiga == 1)
    ApriRiga(codice);
  else
    Corrente().Codice = codice;
  NuovaRiga = 1;
}

void Diagnosi::RigaAIntervalli(int32_t codice, const std::string& etichetta,
                               const std::string& valore, bool fallita) {
  ApriRiga(codice);
  RigaDiagnosi& r = Corrente();
  r.Etichetta = etichetta;
  r.Valore = valore;
  r.Fallita = fallita;
  const int c = codice == kCodiceRitardoAmbi      ? kCondizioneRitardoAmbi
                : codice == kCodiceSommaPicchetto ? kCondizioneSommaPicchetto
                                                  : codice;
  if (fallita && kPostiCondizione.Contiene(c)) CondizioneSbagliata[static_cast<size_t>(c)] = 1;
}

void Diagnosi::SegnaFallita(int riga) {
  if (riga < 0 || static_cast<size_t>(riga) >= righe.size()) return;
  righe[static_cast<size_t>(riga)].Fallita = true;
  Fallita = 1;
}

void Diagnosi::ContaLivello(int64_t livello) {
  if (livello < 0 || livello > kLivelliDiagnosi) throw FineDiagnosi();
  ++ContatoriLivello[static_cast<size_t>(livello)];
}

void Diagnosi::ContaErroriLinkDiagnosi(int c, int64_t v, int marca) {
  if (!kPostiCondizione.Contiene(c)) {
    Fallita = 0;
    return;
  }
  if (Fallita == 1)
    for (int i = 1; i <= std::min(ctx.el.NumeroLink, 15); ++i)
      if (imp.MembriLink[i][c] > 0) ++ErroriLink[i];
  Fallita = 0;
  if (marca > 0 && imp.LinkPuntiCondizione[c] == 1)
    for (int i = 1; i <= std::min(ctx.el.NumeroLinkPunti, 15); ++i)
      if (imp.MembriLinkPunti[i][c] > 0) PuntiLink[i] += v;
}

void Diagnosi::Protocollo(int c, const std::string& etichetta, int64_t v, int marca,
                          int64_t livello) {
  RigaDiagnosi& r = Corrente();
  r.Etichetta = etichetta;
  r.Valore = TestoDiagnosi(v);
  // As in the engine's mark step: a recovery at a level no table holds is a value not allowed.
  if (marca == 2 && (livello < 0 || livello > LivelloMassimoAmmesso)) marca = 0;
  if (marca == 2)
    ContaLivello(livello);
  else if (marca != 1) {
    SegnaFallita(m);
    if (kPostiCondizione.Contiene(c)) CondizioneSbagliata[static_cast<size_t>(c)] = 1;
  }
  ContaErroriLinkDiagnosi(c, v, marca);
}

void Diagnosi::Protocollo(int c, int64_t v) {
  Protocollo(c, Condizione(c).EtichettaDiagnosi, v, MarcaValore(imp, c, v),
             LivelloValore(imp, c, v));
}

namespace {

void CicloCondizioni(Diagnosi& d) {
  for (int c = kCondizioniDiagnosi.Da; c <= kCondizioniDiagnosi.A; ++c) {
    if (d.imp.CondizioneAttiva[c] != 1) continue;
    d.ApriRiga(c);
    if (DiagnosiForme(d, c) || DiagnosiDecine(d, c) || DiagnosiSomme(d, c) ||
        DiagnosiPresenze(d, c))
      continue;
    // A number without a case keeps its empty row.
  }
}

// Row 0 and the failed rows alone, each with its red value cell and its code; column 2 stays
// empty. One empty row follows them in the grid.
void SoloSbagliate(RisultatoDiagnosi& out) {
  std::vector<RigaDiagnosi> tenute{out.righe[0]};
  for (size_t i = 1; i < out.righe.size(); ++i) {
    if (!out.righe[i].Fallita) continue;
    if (static_cast<int>(tenute.size()) > kRigheSbagliateMassime) {
      out.Interrotta = true;
      break;
    }
    RigaDiagnosi r = out.righe[i];
    r.SenzaSegno = true;
    tenute.push_back(std::move(r));
  }
  out.righe = std::move(tenute);
  out.RigheGriglia = static_cast<int>(out.righe.size()) + 1;
}

}  // namespace

int DiagnosiAltraColonna(Diagnosi& d, const ColonnaInEsame& col, bool& completa) {
  d.col = col;
  d.ContatoriLivello.fill(0);
  d.ErroriLink.fill(0);
  d.PuntiLink.fill(0);
  d.CondizioneSbagliata.fill(0);
  d.Fallita = 0;
  d.NuovaRiga = 0;
  d.righe.assign(1, RigaDiagnosi{});
  d.m = 0;
  int finali = 1;
  completa = true;
  try {
    CicloCondizioni(d);
    finali = d.m + 1;
    DiagnosiRigheFinali(d);
  } catch (const FineDiagnosi&) {
    completa = false;
  }
  return finali;
}

RisultatoDiagnosi DiagnosiColonna(Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                                  std::int32_t fisse, bool soloSbagliate) {
  RisultatoDiagnosi out;
  out.righe.resize(1);
  RigaDiagnosi& r0 = out.righe[0];
  r0.Etichetta = "Pronostico";
  const int gioco = std::clamp(s.gioco.NumeriGioco, 0, 90);
  ColonnaInEsame col{};
  int k = 0;
  for (int n = 1; n <= gioco; ++n)
    if (s.spoglio.NumeriEstratti[static_cast<size_t>(n)] == 1) {
      if (k < 6) col[static_cast<size_t>(k + 1)] = n;
      ++k;
    }
  r0.Valore = TestoDiagnosi(k);
  r0.Fallita = k < 6;
  if (k != 6) return out;

  int inGioco = 0;
  for (int p = 1; p <= 6; ++p) inGioco += pronostico[static_cast<size_t>(col[p])] > 0;
  r0.Valore = TestoDiagnosi(inGioco);
  r0.Fallita = inGioco < 6;
  out.SeiNumeri = true;

  Diagnosi d(s, pronostico, fisse);  // takes the run's lists: ContaLinksAttivi runs here
  d.col = col;
  d.righe[0] = out.righe[0];
  try {
    CicloCondizioni(d);
    DiagnosiRigheFinali(d);
  } catch (const FineDiagnosi&) {
    out.Interrotta = true;  // rows written so far stay
  }
  out.righe = std::move(d.righe);
  if (soloSbagliate) SoloSbagliate(out);
  return out;
}

RisultatoDiagnosi DiagnosiColonna(Stato& s, bool soloSbagliate) {
  return DiagnosiColonna(s, s.pronostico.StatoNumeri, s.pronostico.NumeroFisse, soloSbagliate);
}

}  // namespace zef
