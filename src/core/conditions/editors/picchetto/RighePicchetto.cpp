#include "core/conditions/editors/picchetto/RighePicchetto.h"

#include <algorithm>
#include <limits>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int kRighe = RighePicchettoMassime;

size_t Z(int i) { return static_cast<size_t>(i); }

bool ConValori(const ImpostazioneCondizioni& imp, int r) {
  for (int m = 1; m <= 5; ++m)
    for (int k = 1; k <= 4; ++k)
      if (imp.IntervalliPicchettoSomma[Z(r)][Z(m)][Z(k)] > 0) return true;
  return false;
}

void SvuotaValori(ImpostazioneCondizioni& imp, int r) {
  for (int m = 1; m <= 5; ++m) {
    for (int k = 1; k <= 4; ++k) imp.IntervalliPicchettoSomma[Z(r)][Z(m)][Z(k)] = 0;
    imp.LivelliPicchettoSomma[Z(r)][Z(m)] = 0;
  }
}

// Rows 1..n of the list into the marks, picchetti and row count of the box.
void CompilaModello(const ElencoPicchetto& elenco, ImpostazioneCondizioni& imp, int n) {
  imp.PicchettoDellaRiga = {};
  imp.MarchePicchettoSomma = {};
  for (int c = 1; c <= n; ++c) {
    const RigaElencoPicchetto& r = elenco[Z(c)];
    imp.PicchettoDellaRiga[Z(c)] = static_cast<uint8_t>(r.picchetto > 0 ? r.picchetto : 0);
    for (int v = 1; v <= 90; ++v)
      if (r.numeri[Z(v)] == 1) imp.MarchePicchettoSomma[Z(c)][Z(v)] = 1;
  }
  imp.RighePicchettoSomma = n;
}

int PrimaRigaVuota(const ElencoPicchetto& elenco) {
  for (int r = 1; r <= kRighe; ++r)
    if (!elenco[Z(r)].HaNumeri()) return r;
  return kRighe + 1;
}

}  // namespace

bool RigaElencoPicchetto::HaNumeri() const { return Conteggio() > 0; }

int RigaElencoPicchetto::Conteggio() const {
  int c = 0;
  for (int n = 1; n <= 90; ++n) c += numeri[Z(n)] == 1 ? 1 : 0;
  return c;
}

int AltezzaRigaPicchetto(int conteggio) {
  if (conteggio <= 16) return 230;
  if (conteggio <= 32) return 420;
  if (conteggio <= 48) return 630;
  if (conteggio <= 64) return 830;
  if (conteggio <= 80) return 1030;
  return 1230;
}

std::string TestoSceltaPicchetto(int picchetto) {
  if (picchetto < 0) return {};
  if (picchetto == 0) return "Somma";
  return " " + std::to_string(picchetto);
}

SommaAmmessa CalcolaSommaAmmessa(const ImpostazioneCondizioni& imp, int picchetto,
                                 const RigaNumeri& segnati, int numeriGioco) {
  const int N = std::clamp(numeriGioco, 0, 90);
  std::vector<int64_t> v;
  if (picchetto >= 1 && picchetto <= 10) {
    for (int n = 1; n <= N; ++n)
      v.push_back(segnati[Z(n)] == 1 ? imp.ValoriPicchetti[Z(picchetto)][Z(n)] : 0);
  } else {
    for (int n = 1; n <= N; ++n)
      if (segnati[Z(n)] == 1) v.push_back(100 * int64_t{n});
  }
  std::sort(v.begin(), v.end());
  const size_t k = std::min<size_t>(6, v.size());
  SommaAmmessa r;
  for (size_t i = 0; i < k; ++i) {
    r.min += v[i];
    r.max += v[v.size() - 1 - i];
  }
  return r;
}

ElencoPicchetto ElencoDaQuadro(const ImpostazioneCondizioni& imp, int numeriGioco) {
  ElencoPicchetto e{};
  const int M = std::clamp(imp.RighePicchettoSomma, 0, kRighe);
  const int N = std::clamp(numeriGioco, 0, 90);
  for (int r = 1; r <= M; ++r) {
    for (int n = 1; n <= N; ++n)
      e[Z(r)].numeri[Z(n)] = imp.MarchePicchettoSomma[Z(r)][Z(n)] == 1 ? 1 : 0;
    const int p = imp.PicchettoDellaRiga[Z(r)];
    e[Z(r)].picchetto = p >= 1 && p <= 10 ? p : 0;
  }
  return e;
}

int RigaDaScrivere(const ElencoPicchetto& elenco, int corrente, int& ultimaRigaUsata) {
  corrente = std::clamp(corrente, 1, kRighe);
  ultimaRigaUsata = std::clamp(ultimaRigaUsata, 0, kRighe);
  if (ultimaRigaUsata == 0) ultimaRigaUsata = 1;
  if (ultimaRigaUsata < corrente && ultimaRigaUsata < kRighe)
    corrente = elenco[Z(ultimaRigaUsata)].HaNumeri() ? ultimaRigaUsata + 1 : ultimaRigaUsata;
  ultimaRigaUsata = std::max(ultimaRigaUsata, corrente);
  return corrente;
}

int EliminaRighePicchetto(ElencoPicchetto& elenco, ImpostazioneCondizioni& imp, int f, int l,
                          bool silenzioso) {
  if (f > l) std::swap(f, l);
  f = std::clamp(f, 1, kRighe);
  l = std::clamp(l, 1, kRighe);
  int tolte = 0;
  for (int r = f; r <= l; ++r)
    if (silenzioso || elenco[Z(r)].HaNumeri()) ++tolte;
  for (int i = f; i <= kRighe; ++i) {
    const int s = l + (i - f + 1);
    if (s <= kRighe) {
      elenco[Z(i)] = elenco[Z(s)];
      imp.IntervalliPicchettoSomma[Z(i)] = imp.IntervalliPicchettoSomma[Z(s)];
      imp.PicchettoDellaRiga[Z(i)] = imp.PicchettoDellaRiga[Z(s)];
      imp.LivelliPicchettoSomma[Z(i)] = imp.LivelliPicchettoSomma[Z(s)];
    } else {
      elenco[Z(i)] = {};
      SvuotaValori(imp, i);
      imp.PicchettoDellaRiga[Z(i)] = 0;
    }
  }
  return tolte;
}

void CostruisciRighe(const ElencoPicchetto& elenco, ImpostazioneCondizioni& imp) {
  const int a = PrimaRigaVuota(elenco);
  if (a <= kRighe) SvuotaValori(imp, a);
  int n = kRighe + 1;
  for (int r = 1; r <= kRighe; ++r)
    if (!ConValori(imp, r)) {
      n = r;
      break;
    }
  CompilaModello(elenco, imp, n - 1);
}

std::optional<int> ControllaIntervalli(const ImpostazioneCondizioni& imp) {
  const int M = std::clamp(imp.RighePicchettoSomma, 0, kRighe);
  for (int i = 1; i <= M; ++i)
    for (int j = 1; j <= 5; ++j) {
      const auto& v = imp.IntervalliPicchettoSomma[Z(i)][Z(j)];
      if ((v[2] > 0 && v[2] < v[1]) || (v[4] > 0 && v[4] < v[3])) return i;
    }
  return std::nullopt;
}

ProblemaRighe ConvalidaRighe(const ElencoPicchetto& elenco, ImpostazioneCondizioni& imp,
                             const std::function<bool(int, int)>& chiediLivello) {
  using T = ProblemaRighe::Tipo;
  for (int r = 1; r <= kRighe && elenco[Z(r)].HaNumeri(); ++r) {
    auto& I = imp.IntervalliPicchettoSomma[Z(r)];
    for (int m = 1; m <= 5; ++m)
      if (I[Z(m)][1] > I[Z(m)][2] || I[Z(m)][3] > I[Z(m)][4]) return {T::MinSopraMax, r, m, 0};
    for (int m = 1; m <= 5; ++m) {
      uint8_t& livello = imp.LivelliPicchettoSomma[Z(r)][Z(m)];
      if (I[Z(m)][3] == 0 && I[Z(m)][4] == 0)
        livello = 0;
      else if (livello == 0 && chiediLivello && chiediLivello(r, m))
        return {T::LivelloDaInserire, r, m, 0};
    }
    bool massimo = false;
    for (int m = 1; m <= 5; ++m) massimo = massimo || I[Z(m)][2] > 0 || I[Z(m)][4] > 0;
    if (!massimo) return {T::PuntiMancanti, r, 0, 0};
  }
  const int i = PrimaRigaVuota(elenco);
  if (i <= kRighe) SvuotaValori(imp, i);
  for (int j = i + 1; j <= kRighe; ++j)
    if (elenco[Z(j)].HaNumeri()) return {T::RigaVuota, i, 0, j};
  CompilaModello(elenco, imp, i - 1);
  return {};
}

std::string FileQuadroPicchetto(std::string_view nome) {
  return "picchetto/" + std::string(nome) + ".txt";
}

bool NomeQuadroPicchettoRiservato(std::string_view nome) {
  const std::string n = MinuscoloAscii(std::string(nome));
  return !NomeSicuro(nome) || n == "picchetto" || n == "salvpicchetto";
}

QuadroPicchetto QuadroDaImpostazione(const ImpostazioneCondizioni& imp) {
  QuadroPicchetto q;
  q.righe = std::clamp(imp.RighePicchettoSomma, 0, kRighe);
  q.attiva = imp.CondizioneAttiva[kCondizioneSommaPicchetto];
  for (int r = 1; r <= q.righe; ++r) {
    std::array<std::array<int32_t, 5>, 6> I{};
    for (int m = 1; m <= 5; ++m)
      for (int k = 1; k <= 4; ++k) I[Z(m)][Z(k)] = imp.IntervalliPicchettoSomma[Z(r)][Z(m)][Z(k)];
    q.intervalli.push_back(I);
    q.livelli.push_back(imp.LivelliPicchettoSomma[Z(r)]);
    q.marche.push_back(imp.MarchePicchettoSomma[Z(r)]);
    q.picchetto.push_back(imp.PicchettoDellaRiga[Z(r)]);
  }
  return q;
}

bool ScriviQuadroPicchetto(Stato& s, const std::string& rel, const QuadroPicchetto& q) {
  if (!SalvabileOAvviso(s, rel)) return false;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  ScrittoreTesto w;
  w.Testo(TestoNumero(q.righe));
  w.Testo(TestoNumero(q.attiva));
  w.FineRiga();
  for (int r = 0; r < q.righe; ++r)
    for (int m = 1; m <= 5; ++m) {
      for (int k = 1; k <= 4; ++k) w.Numero(q.intervalli[Z(r)][Z(m)][Z(k)]);
      w.Numero(q.livelli[Z(r)][Z(m)]);
    }
  for (int r = 0; r < q.righe; ++r)
    for (int n = 1; n <= N; ++n) w.Numero(q.marche[Z(r)][Z(n)]);
  for (int r = 0; r < q.righe; ++r) w.Numero(q.picchetto[Z(r)]);
  return w.Salva(s.dati.Strato(), s.dati.Percorso(rel));
}

std::optional<QuadroPicchetto> LeggiQuadroPicchetto(Stato& s, const std::string& rel) {
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  LettoreTesto f;
  // A full box is under 20 KB: anything far larger is not a box.
  if (!ApriFileDati(s, f, rel, 1u << 20, Riscrittura::Si)) return std::nullopt;
  bool ok = true;
  auto leggi = [&](int64_t min, int64_t max) -> int64_t {
    if (!ok) return 0;
    const auto v = f.LeggiIntero();
    if (!v || *v < min || *v > max) {
      ok = false;
      return 0;
    }
    return *v;
  };
  QuadroPicchetto q;
  q.righe = static_cast<int>(leggi(0, kRighe));
  q.attiva = static_cast<uint8_t>(leggi(0, 1));
  if (!ok) return std::nullopt;
  q.intervalli.resize(Z(q.righe));
  q.livelli.resize(Z(q.righe));
  q.marche.assign(Z(q.righe), RigaNumeri{});
  q.picchetto.resize(Z(q.righe));
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  for (int r = 0; r < q.righe; ++r)
    for (int m = 1; m <= 5; ++m) {
      for (int k = 1; k <= 4; ++k)
        q.intervalli[Z(r)][Z(m)][Z(k)] = static_cast<int32_t>(leggi(kMin, kMax));
      q.livelli[Z(r)][Z(m)] = static_cast<uint8_t>(leggi(0, LivelloMassimoAmmesso));
    }
  for (int r = 0; r < q.righe; ++r)
    for (int n = 1; n <= N; ++n) q.marche[Z(r)][Z(n)] = static_cast<uint8_t>(leggi(0, 1));
  for (int r = 0; r < q.righe; ++r) q.picchetto[Z(r)] = static_cast<uint8_t>(leggi(0, 10));
  if (!ok) return std::nullopt;
  return q;
}

bool AccodaQuadroPicchetto(ImpostazioneCondizioni& imp, const QuadroPicchetto& q) {
  const int a = std::clamp(imp.RighePicchettoSomma, 0, kRighe);
  if (a + q.righe > kRighe) return false;
  imp.CondizioneAttiva[kCondizioneSommaPicchetto] = q.attiva;
  for (int r = 0; r < q.righe; ++r) {
    const int d = a + 1 + r;
    for (int m = 1; m <= 5; ++m) {
      for (int k = 1; k <= 4; ++k)
        imp.IntervalliPicchettoSomma[Z(d)][Z(m)][Z(k)] = q.intervalli[Z(r)][Z(m)][Z(k)];
      imp.LivelliPicchettoSomma[Z(d)][Z(m)] = q.livelli[Z(r)][Z(m)];
    }
    imp.MarchePicchettoSomma[Z(d)] = q.marche[Z(r)];
    imp.PicchettoDellaRiga[Z(d)] = q.picchetto[Z(r)];
  }
  imp.RighePicchettoSomma = a + q.righe;
  return true;
}

}  // namespace zef
