#include "core/conditions/editors/andor/QuadroInModifica.h"

#include <algorithm>
#include <string>

#include "core/base/FileTesto.h"
#include "core/conditions/editors/RigheDallaAlla.h"

namespace zef {

namespace {

size_t Z(int i) { return static_cast<size_t>(i); }
bool Quadro(int b) { return b >= 1 && b <= NumeroQuadri; }

}  // namespace

bool ColonnaQuadro::ConNumeri() const { return Conteggio() > 0; }

bool ColonnaQuadro::ConPresenze() const {
  return std::any_of(presenze.begin(), presenze.end(), [](uint8_t v) { return v == 1; });
}

int ColonnaQuadro::Conteggio() const {
  int c = 0;
  for (int n = 1; n <= 90; ++n) c += numeri[Z(n)] == 1 ? 1 : 0;
  return c;
}

RigheQuadro RigheDaQuadro(const ImpostazioneCondizioni& imp, int b, int numeriGioco) {
  RigheQuadro righe(Z(MassimoColonneQuadro + 1));
  if (!Quadro(b)) return righe;
  const int N = std::clamp(numeriGioco, 0, 90);
  const auto& numeri = imp.NumeriQuadro[Z(b)];
  const auto& valori = imp.ValoriQuadriAndOr[Z(b)];
  const int n = std::clamp(imp.ColonneQuadroAndOr[Z(b)], 0, MassimoColonneQuadro);
  for (int r = 1; r <= n; ++r) {
    if (Z(r) < numeri.size())
      for (int x = 1; x <= N; ++x) righe[Z(r)].numeri[Z(x)] = numeri[Z(r)][Z(x)] == 1 ? 1 : 0;
    if (Z(r) < valori.size())
      for (int v = 0; v <= 6; ++v) righe[Z(r)].presenze[Z(v)] = valori[Z(r)][Z(v)] == 1 ? 1 : 0;
  }
  return righe;
}

std::string TestoPresenze(const RigaValori7& presenze) {
  std::string t;
  for (int v = 0; v <= 6; ++v)
    if (presenze[Z(v)] == 1) t += static_cast<char>('0' + v);
  return t;
}

int AltezzaRigaQuadro(int conteggio) {
  if (conteggio <= 16) return 230;
  if (conteggio <= 32) return 420;
  if (conteggio <= 48) return 630;
  if (conteggio <= 64) return 840;
  if (conteggio <= 80) return 1050;
  return 1250;
}

void RegistraQuadro(ImpostazioneCondizioni& imp, int b, const RigheQuadro& righe, int n,
                    int numeriGioco) {
  if (!Quadro(b)) return;
  n = std::clamp(n, 0, std::min<int>(MassimoColonneQuadro, static_cast<int>(righe.size()) - 1));
  const int N = std::clamp(numeriGioco, 0, 90);
  imp.DimensionaQuadro(b, 0);
  imp.DimensionaQuadro(b, n);
  for (int r = 1; r <= n; ++r) {
    for (int x = 1; x <= N; ++x)
      imp.NumeriQuadro[Z(b)][Z(r)][Z(x)] = righe[Z(r)].numeri[Z(x)] == 1 ? 1 : 0;
    imp.ValoriQuadriAndOr[Z(b)][Z(r)] = righe[Z(r)].presenze;
  }
}

ProblemaQuadro ConvalidaQuadro(ImpostazioneCondizioni& imp, int b, const RigheQuadro& righe,
                               int numeriGioco) {
  using T = ProblemaQuadro::Tipo;
  const int ultima = std::min<int>(MassimoColonneQuadro, static_cast<int>(righe.size()) - 1);
  int n = ultima;
  for (int a = 1; a <= ultima; ++a) {
    if (!righe[Z(a)].ConNumeri()) {
      for (int d = a + 1; d <= ultima; ++d)
        if (righe[Z(d)].ConNumeri()) return {T::ColonnaMancante, a, 0};
      n = a - 1;
      break;
    }
    if (!righe[Z(a)].ConPresenze()) return {T::PresenzeMancanti, a, 0};
  }
  RegistraQuadro(imp, b, righe, n, numeriGioco);
  return {T::Nessuno, 0, n};
}

int ColonneConPresenze(const RigheQuadro& righe) {
  int n = 0;
  while (n + 1 < static_cast<int>(righe.size()) && n < MassimoColonneQuadro &&
         righe[Z(n + 1)].ConPresenze())
    ++n;
  return n;
}

void LimitaQuadro(ImpostazioneCondizioni& imp, int b, int n) {
  if (!Quadro(b)) return;
  auto abbassa = [](int32_t& v, int tetto) { v = std::min(v, tetto); };
  abbassa(imp.QuadroAndOrColonneMin[Z(b)], n);
  abbassa(imp.QuadroAndOrColonneMax[Z(b)], n);
  abbassa(imp.QuadroAndOrPuntiMin[Z(b)], 6 * n);
  abbassa(imp.QuadroAndOrPuntiMax[Z(b)], 6 * n);
}

int EliminaColonneQuadro(RigheQuadro& righe, int n, int m) {
  const int ultima = static_cast<int>(righe.size()) - 1;
  RigheDallaAlla r = RigheDaEliminare(n, m, ultima);
  if (r.Vuote()) return 0;
  int tolte = 0;
  if (r.da == 1 && r.a == ultima) {
    tolte += righe[1].ConNumeri() ? 1 : 0;
    righe[1] = {};
    r.da = 2;
  }
  if (r.Vuote()) return tolte;
  for (int k = r.da; k <= r.a; ++k) tolte += righe[Z(k)].ConNumeri() ? 1 : 0;
  righe.erase(righe.begin() + r.da, righe.begin() + r.a + 1);
  righe.resize(Z(ultima + 1));
  return tolte;
}

bool SostituisciNumero(RigaNumeri& numeri, int cerca, int metti, int numeriGioco) {
  const int N = std::clamp(numeriGioco, 0, 90);
  if (metti >= 1 && metti <= N && numeri[Z(metti)] == 1) return false;
  if (cerca >= 1 && cerca <= 90 && numeri[Z(cerca)] == 1) {
    numeri[Z(cerca)] = 0;
    if (metti >= 1 && metti <= N) numeri[Z(metti)] = 1;
  }
  for (int x = N + 1; x <= 90; ++x) numeri[Z(x)] = 0;
  return true;
}

int SostituisciInQuadro(RigheQuadro& righe, int n, int m, int cerca, int metti, int numeriGioco) {
  const int ultima = static_cast<int>(righe.size()) - 1;
  n = std::max(n, 1);
  m = std::min(std::max(m, n), ultima);
  int rifiutate = 0;
  for (int r = n; r <= m; ++r)
    rifiutate += SostituisciNumero(righe[Z(r)].numeri, cerca, metti, numeriGioco) ? 0 : 1;
  return rifiutate;
}

Avviso AvvisoSostituzioneRifiutata(int rifiutate) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Avviso:";
  a.righe = {std::string("non e stato possibile verificare"),
             "il numero in = [" + TestoNumeroSenzaCoda(rifiutate) + "]  Colonne",
             std::string("Per il semplice motivo che il numero "),
             std::string("che si vuole inserire e presente nella colonna.")};
  return a;
}

int QuadriOrAmmessi(ImpostazioneCondizioni& imp) {
  int ammessi = 0;
  for (int b = 1; b <= NumeroQuadri; ++b) {
    if (imp.ColonneQuadroAndOr[Z(b)] < 1)
      imp.QuadroAndOrAttivo[Z(b)] = 0;
    else if (imp.QuadroAndOrAttivo[Z(b)] != 0 && imp.QuadroAndOrTipo[Z(b)] == 0)
      ++ammessi;
  }
  for (int k = ammessi + 1; k <= NumeroQuadri; ++k) imp.QuadriOrDaIndovinare[Z(k)] = 0;
  return ammessi;
}

bool QuadriOrScelti(const ImpostazioneCondizioni& imp, int ammessi) {
  if (ammessi <= 0) return true;
  for (int k = 0; k <= std::min(ammessi, NumeroQuadri); ++k)
    if (imp.QuadriOrDaIndovinare[Z(k)] == 1) return true;
  return false;
}

}  // namespace zef
