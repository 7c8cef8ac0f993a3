/*
 * Keeps the level bounds and mixed groups consistent with the number of level marks in use.
 * ContaLivelliInseriti supplies the counts that the clamps, sums and clicks take as input, so they
 * must be recounted after the marks change.
 */
#include "core/conditions/core/TabelleLivelli.h"

#include <algorithm>
#include <limits>

#include "core/conditions/core/ElenchiCondizioni.h"

namespace zef {

ConteggioLivelli ContaLivelliInseriti(const ImpostazioneCondizioni& imp) {
  ElenchiControllo el;
  ContaLivelliAttivi(imp, el, true);
  return el.LivelliInUso;
}

void LimitaLivelli(ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti) {
  for (int l = 1; l <= LivelloMassimoAmmesso; ++l) {
    imp.LivelloMin[l] = std::min(imp.LivelloMin[l], inseriti[l]);
    imp.LivelloMax[l] = std::min(imp.LivelloMax[l], inseriti[l]);
    if (inseriti[l] < 1)
      for (int g = 1; g <= LivelloMassimoAmmesso; ++g) imp.LivelliMescolati[l][g] = 0;
  }
  // Runs after the level loop, since a level removed there may have been a group's last member.
  for (int g = 1; g <= LivelloMassimoAmmesso; ++g)
    if (SommaGruppo(imp, inseriti, g) < 0) imp.MescolatiMin[g] = imp.MescolatiMax[g] = 0;
}

int64_t SommaGruppo(const ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti, int g) {
  if (!LivelloValido(g)) return -1;
  // Starting from -1 keeps "no members" apart from a zero sum: one member level with no marks
  // gives 0, two with 3 and 2 marks give 5.
  int64_t somma = -1;
  for (int l = 1; l <= LivelloMassimoAmmesso; ++l)
    if (imp.LivelliMescolati[l][g] == 1) somma = std::max<int64_t>(somma, 0) + inseriti[l];
  return somma;
}

bool CambiaMembroGruppo(ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti, int g,
                        int l) {
  if (!LivelloValido(g) || !LivelloValido(l)) return false;
  // A level without marks does not switch, yet the call still returns true.
  if (inseriti[l] >= 1) {
    uint8_t& m = imp.LivelliMescolati[l][g];
    m = m != 0 ? 0 : 1;
  }
  if (SommaGruppo(imp, inseriti, g) < 0) imp.MescolatiMin[g] = imp.MescolatiMax[g] = 0;
  return true;
}

namespace {
int32_t A32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

void RegistraMinimo(int32_t& minimo, int32_t massimo, int64_t valore) {
  minimo = std::min(A32(valore), massimo);
}

// A negative limit, such as the -1 of SommaGruppo, counts as 0. With Min 4, limit 3 and 9 typed,
// both bounds become 3.
void RegistraMassimo(int32_t& minimo, int32_t& massimo, int64_t limite, int64_t valore) {
  massimo = A32(std::min(valore, std::max<int64_t>(limite, 0)));
  minimo = std::min(minimo, massimo);
}

void CopiaTabelleLivelli(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
  a.LivelloMin = da.LivelloMin;
  a.LivelloMax = da.LivelloMax;
  a.LivelliMescolati = da.LivelliMescolati;
  a.MescolatiMin = da.MescolatiMin;
  a.MescolatiMax = da.MescolatiMax;
}

}  // namespace zef
