// The register of a draw's bank systems: read as blocks and scored by the spoglio. Every row's
// points add up to its columns, and its 5+ columns are among its 5-point ones.
#include <cstdint>
#include <numeric>
#include <string>

#include "Fuzz.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/retailer/bank/SpoglioBanco.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const std::string testo(reinterpret_cast<const char*>(dati), n);
  const FileBlocchi f = DividiBlocchi(testo);
  std::vector<std::string> righe = f.prima;
  for (const auto& b : f.blocchi) righe.insert(righe.end(), b.begin(), b.end());
  std::array<std::int32_t, 91> estratti{};
  for (int x : {1, 2, 3, 10, 20, 47}) estratti[static_cast<std::size_t>(x)] = 1;
  estratti[5] = 2;
  const EsitoSpoglioBanco e = SpoglioRegistro(righe, estratti, 5);
  for (const RigaSpoglioBanco& r : e.righe) {
    const std::int64_t somma = std::accumulate(r.punti.begin(), r.punti.end(), std::int64_t{0});
    fuzz::Verifica(somma == r.combinazioni, "points add up to the columns");
    fuzz::Verifica(r.punti5Piu <= r.punti[5], "5+ among the 5-point columns");
  }
  for (const auto& b : f.blocchi)
    fuzz::Verifica(!b.empty() && SenzaBordi(b[0]) == "***", "block start");
  return 0;
}
