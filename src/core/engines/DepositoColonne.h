#pragma once
// The columns of the current system: a matrix of six-byte columns up to the capacity
// (rows 1..ColonneInMemoria); what lies beyond the capacity goes to the overflow file.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace zef {

class DepositoColonne {
 public:
  // Capacity at start-up; lowered while the allocation fails.
  static constexpr std::int32_t kCapacitaIniziale = 14'000'000;
  static constexpr std::int32_t kCapacitaMinima = 200'000;

  // Allocates rows 0..capacita (discarding any content). False when memory runs out.
  bool Dimensiona(std::int32_t capacita);
  // Frees the matrix (shutdown).
  void Libera();

  std::int32_t CapacitaColonne = 0;
  std::int32_t ColonneInMemoria = 0;
  std::int64_t ColonneCondizionate = 0;
  std::int64_t ColonneRidotte = 0;
  std::int64_t ColonneRappresentate = 0;
  std::int64_t ColonneTotali = 0;

  // Row r (1..CapacitaColonne), six numbers in ascending order.
  std::uint8_t* Riga(std::int32_t r) { return dati_.get() + static_cast<std::size_t>(r) * 6; }
  const std::uint8_t* Riga(std::int32_t r) const { return dati_.get() + static_cast<std::size_t>(r) * 6; }
  bool Allocata() const { return dati_ != nullptr; }

  // Tests simulate a machine with little memory: allocations above this many bytes fail.
  std::size_t LimiteByte = SIZE_MAX;

 private:
  std::unique_ptr<std::uint8_t[]> dati_;
};

}  // namespace zef
