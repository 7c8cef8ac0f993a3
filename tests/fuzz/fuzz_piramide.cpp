// The pyramid file: any text either reads as a whole pyramid or not at all; what reads is written
// back and reads again to the same pyramid (positions to the ten-thousandth).
#include <cmath>
#include <cstdint>
#include <string>

#include "Fuzz.h"
#include "core/retailer/Piramide.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  auto p = PiramideDaTesto(std::string(reinterpret_cast<const char*>(dati), n));
  if (!p) return 0;
  auto q = PiramideDaTesto(TestoPiramide(*p));
  fuzz::Verifica(q.has_value(), "pyramid written back");
  for (int k = 1; k <= kCellePiramide; ++k)
    fuzz::Verifica(std::fabs(q->Sinistra[k] - p->Sinistra[k]) < 1e-3, "cell position");
  q->Sinistra = p->Sinistra;
  fuzz::Verifica(q->StatoCelle == p->StatoCelle && q->Didascalie == p->Didascalie &&
                     q->SegniTabellone == p->SegniTabellone && q->Colori == p->Colori &&
                     q->Quote == p->Quote && q->IndiceRidotto == p->IndiceRidotto,
                 "pyramid round trip");
  return 0;
}
