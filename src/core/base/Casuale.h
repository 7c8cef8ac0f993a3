#pragma once
// The one pseudo-random generator of the program: seedable and the same on every machine, so
// that fixed seeds give repeatable results.
#include <cstdint>

namespace zef {

class Casuale {
 public:
  explicit Casuale(std::uint64_t seme = 0x5EEDu) { Semina(seme); }
  void Semina(std::uint64_t seme);
  std::uint64_t Prossimo();  // 64 random bits
  double Uniforme();         // [0, 1)
  float UniformeSingola();   // [0, 1), single precision
  // Uniform whole number in [minimo, massimo].
  std::int64_t Intero(std::int64_t minimo, std::int64_t massimo);

 private:
  std::uint64_t s_[4];
};

}  // namespace zef
