#include "core/conditions/editors/andor/FileQuadroAndOr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/conditions/editors/ImportaColonneFiltro.h"
#include "core/conditions/editors/TestoColonna.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

size_t Z(int i) { return static_cast<size_t>(i); }

int RigheRiempite(const RigheQuadro& righe) {
  int e = 0;
  for (size_t r = 1; r < righe.size() && r <= Z(MassimoColonneQuadro); ++r)
    e += righe[r].ConNumeri() ? 1 : 0;
  return e;
}

Avviso AvvisoTroppe(int totale) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Troppe colonne filtro: Max 1000";
  a.righe = {std::string(), "Troppe colonne  N°=" + TestoNumeroSenzaCoda(totale),
             std::string("Max 1000 colonne."), std::string()};
  return a;
}

Avviso AvvisoManomessa(const std::string& nome) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Matrice manomessa:";
  a.righe = {std::string(), std::string("La matrice in questione deve essere stata"),
             std::string("manomessa, sarà meglio che venga"), "Eliminata: " + nome};
  return a;
}

// A full box file is under 300 KB.
constexpr std::uintmax_t kMassimoQuadro = 8u << 20;

void LeggiRighe(LettoreTesto& f, std::vector<std::string>& righe) {
  while (!f.FineFile())
    if (auto r = f.LeggiRiga()) righe.push_back(*r);
}

int Cifra(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

std::string FileQuadroAndOr(const std::string& nome) { return "andor/" + nome + ".car"; }

std::string TestoFileQuadroAndOr(const RigheQuadro& righe, int numeriGioco) {
  int R = 0;
  while (R + 1 < static_cast<int>(righe.size()) && R < MassimoColonneQuadro &&
         righe[Z(R + 1)].ConNumeri())
    ++R;
  std::string t;
  for (int r = 1; r <= R; ++r)
    t += TestoNumeriColonna(righe[Z(r)].numeri, numeriGioco).substr(1) + "\r\n";
  for (int r = 1; r <= R; ++r) t += TestoPresenze(righe[Z(r)].presenze) + "\r\n";
  return t;
}

bool SalvaFileQuadroAndOr(Stato& s, const std::string& nome, const RigheQuadro& righe) {
  const std::string t = TestoFileQuadroAndOr(righe, s.gioco.NumeriGioco);
  if (t.empty() || !NomeSicuro(nome) || !SalvabileOAvviso(s, FileQuadroAndOr(nome))) return false;
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(FileQuadroAndOr(nome)), t);
}

EsitoCaricaQuadro CaricaFileQuadroAndOr(Stato& s, const std::string& nomeFile, RigheQuadro& righe) {
  EsitoCaricaQuadro e;
  e.primaRiga = RigheRiempite(righe);
  e.avviso = AvvisoManomessa(nomeFile);
  std::vector<std::string> linee;
  if (!NomeSicuro(nomeFile)) return e;
  LettoreTesto f;
  if (!ApriFileDati(s, f, "andor/" + nomeFile, kMassimoQuadro, Riscrittura::Si)) {
    // A file the disk would not give has had its notice: it is not damaged.
    if (f.Illeggibile()) e.avviso.reset();
    return e;
  }
  LeggiRighe(f, linee);
  const int L = static_cast<int>(linee.size());
  const int R = static_cast<int>(std::nearbyint(L / 2.0));
  if (e.primaRiga + R > MassimoColonneQuadro) {
    e.avviso = AvvisoTroppe(e.primaRiga + R);
    return e;
  }
  if (2 * R > L) return e;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  std::vector<ColonnaQuadro> nuove(Z(R));
  for (int i = 0; i < R; ++i) {
    const std::string& l = linee[Z(i)];
    // Fixed fields: two characters, five on after a one-digit number and four after a larger one.
    for (size_t p = 0; p < l.size();) {
      const int a = Cifra(l[p]);
      const int b = p + 1 < l.size() ? Cifra(l[p + 1]) : -1;
      const int v = a < 0 ? 0 : b < 0 ? a : 10 * a + b;
      if (v == 0) break;
      if (v > N) return e;
      nuove[Z(i)].numeri[Z(v)] = 1;
      p += v <= 9 ? 5 : 4;
    }
    std::string conte = linee[Z(R + i)];
    conte.erase(0, conte.find_first_not_of(' '));
    conte.erase(conte.find_last_not_of(' ') + 1);
    for (char c : conte) {
      const int v = Cifra(c);
      if (v < 0 || v > 6) return e;
      nuove[Z(i)].presenze[Z(v)] = 1;
    }
  }
  for (int i = 0; i < R; ++i) righe[Z(e.primaRiga + 1 + i)] = nuove[Z(i)];
  e.righe = R;
  e.ok = true;
  return e;
}

EsitoCaricaQuadro ImportaTestoQuadro(const Stato& s, const std::string& percorso,
                                     RigheQuadro& righe) {
  EsitoCaricaQuadro e;
  e.primaRiga = RigheRiempite(righe);
  e.avviso = AvvisoManomessa(percorso);
  std::vector<std::string> linee;
  LettoreTesto f;
  if (percorso.empty() || !f.Apri(percorso, kMassimoQuadro, s.dati.Strato())) {
    // One there that the disk would not give is not a damaged one.
    if (f.Illeggibile()) e.avviso = AvvisoFileNonLetto(percorso, f.Errore());
    return e;
  }
  LeggiRighe(f, linee);
  const int L = static_cast<int>(linee.size());
  if (L == 0 || e.primaRiga + L > MassimoColonneQuadro) {
    e.avviso = AvvisoTroppe(e.primaRiga + L);
    return e;
  }
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  for (const std::string& l : linee) {
    ColonnaQuadro c;
    for (int v : NumeriRigaTesto(l, N)) c.numeri[Z(v)] = 1;
    if (c.ConNumeri()) righe[Z(e.primaRiga + 1 + e.righe++)] = c;
  }
  e.ok = true;
  return e;
}

}  // namespace zef
