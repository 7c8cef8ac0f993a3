/*
 * Generates repeatable random numbers: one seed is expanded into four state words, which each draw
 * then advances. The float, double and bounded-integer draws consume that same sequence, so adding
 * or reordering a call changes the results after it.
 */
#include "core/base/Casuale.h"

namespace zef {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t Ruota(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Casuale::Semina(std::uint64_t seme) {
  // Four different counter values give four different words, so the state is never all zero, from
  // which the generator could not leave.
  for (auto& s : s_) s = SplitMix(seme);
}

// xoshiro256**
std::uint64_t Casuale::Prossimo() {
  std::uint64_t r = Ruota(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Ruota(s_[3], 45);
  return r;
}

double Casuale::Uniforme() { return static_cast<double>(Prossimo() >> 11) * 0x1.0p-53; }

float Casuale::UniformeSingola() { return static_cast<float>(Prossimo() >> 40) * 0x1.0p-24f; }

std::int64_t Casuale::Intero(std::int64_t minimo, std::int64_t massimo) {
  if (massimo <= minimo) return minimo;
  std::uint64_t ampiezza = static_cast<std::uint64_t>(massimo - minimo) + 1;
  if (ampiezza == 0) return static_cast<std::int64_t>(Prossimo());
  // This is 2^64 mod ampiezza: for a width of 6 it is 4, so draws 0..3 are repeated.
  std::uint64_t limite = -ampiezza % ampiezza;  // rejection keeps it unbiased
  std::uint64_t r;
  do r = Prossimo();
  while (r < limite);
  return minimo + static_cast<std::int64_t>(r % ampiezza);
}

}  // namespace zef
