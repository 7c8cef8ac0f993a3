#include "core/conditions/editors/andor/ImportaQuadro.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

size_t Z(int i) { return static_cast<size_t>(i); }

int Ultima(const RigheQuadro& righe) {
  return std::min<int>(MassimoColonneQuadro, static_cast<int>(righe.size()) - 1);
}

// New rows after the filled ones.
int AggiungiColonne(RigheQuadro& righe, int occupate, const ColonneImportate& colonne,
                    const RigaValori7& presenze) {
  const int n = static_cast<int>(colonne.size());
  if (n < 1) return 0;
  for (int k = 1; k <= n; ++k) {
    ColonnaQuadro& c = righe[Z(occupate + k)];
    c = {};
    for (int x : colonne[Z(k - 1)])
      if (x >= 1 && x <= 90) c.numeri[Z(x)] = 1;
    c.presenze = presenze;
  }
  return occupate + n;
}

// More than 1000 rows in all: the notice, and nothing is read.
bool TroppeColonne(Stato& s, const RigheQuadro& righe, int occupate, IntervalloImportazione i) {
  const int totale = occupate + i.Conta();
  if (totale <= Ultima(righe)) return false;
  Avviso a;
  a.codice = 113;
  a.titolo = "Colonne filtro:";
  a.righe = {std::string(), "Troppe colonne  N°=" + TestoNumeroSenzaCoda(totale),
             std::string("Max 1000 colonne"), std::string()};
  MostraAvviso(s, a);
  return true;
}

}  // namespace

int RigheOccupateQuadro(const RigheQuadro& righe, bool perNumeri) {
  const int ultima = Ultima(righe);
  int r = 1;
  while (r <= ultima && (perNumeri ? righe[Z(r)].ConNumeri() : righe[Z(r)].ConPresenze())) ++r;
  int occupate = r - 1;
  for (int d = r + 1; d <= ultima; ++d)
    if (righe[Z(d)].ConNumeri() || righe[Z(d)].ConPresenze()) occupate = d;
  return occupate;
}

int ImportaVincentiQuadro(Stato& s, RigheQuadro& righe, IntervalloImportazione i,
                          const RigaValori7& presenze) {
  const int occupate = RigheOccupateQuadro(righe, false);
  if (i.Conta() < 1 || TroppeColonne(s, righe, occupate, i)) return 0;
  const auto colonne = LeggiColonneVincenti(s, i);
  return colonne ? AggiungiColonne(righe, occupate, *colonne, presenze) : 0;
}

int ImportaSistemaQuadro(Stato& s, RigheQuadro& righe, const std::string& file,
                         IntervalloImportazione i, const RigaValori7& presenze) {
  const int occupate = RigheOccupateQuadro(righe, true);
  if (i.Conta() < 1 || TroppeColonne(s, righe, occupate, i)) return 0;
  const auto colonne = LeggiColonneSistema(s, file, i);
  return colonne ? AggiungiColonne(righe, occupate, *colonne, presenze) : 0;
}

void CambiaPresenzeQuadro(RigheQuadro& righe, IntervalloImportazione i,
                          const RigaValori7& presenze) {
  const int ultimo = std::min(i.ultimo, Ultima(righe));
  for (int r = i.Primo(); r <= ultimo; ++r) righe[Z(r)].presenze = presenze;
}

void PresenzeRigheDiTesto(RigheQuadro& righe, int dopo, const RigaValori7& presenze) {
  const int occupate = RigheOccupateQuadro(righe, true);
  for (int r = std::max(dopo, 0) + 1; r <= occupate; ++r) righe[Z(r)].presenze = presenze;
}

}  // namespace zef
