#pragma once
// How many columns of the developed system take each value of each condition: the distribution
// tables that the engines fill while the option asks for it and the diagnostics show.
#include <array>
#include <cstdint>
#include <vector>

namespace zef {

struct DistribuzioniSistema {
  std::array<std::array<int64_t, 7>, 43> DistribCondizioni{};   // (1 To 42, 0 To 6)
  std::array<std::array<int64_t, 7>, 12> DistribSequele{};      // (1 To 11, 0 To 6)
  std::array<std::array<int64_t, 7>, 12> DistribPariDispari{};  // (1 To 11, 0 To 6)
  std::array<std::array<int64_t, 91>, 30> DistribDistanze{};    // (0 To 29, 0 To 90)
  std::array<std::array<int64_t, 282>, 4> DistribSomme{};       // (0 To 3, 0 To 281)
  std::array<std::array<int64_t, 95>, 3> DistribSommeCifre{};   // (0 To 2, 0 To 94)
  std::array<std::array<int64_t, 11>, 11> DistribCifre{};       // (0 To 10, 0 To 10)
  std::array<std::array<int64_t, 44>, 2> DistribDiffSomme{};    // (0 To 1, 0 To 43)
  std::array<int64_t, 13> DistribDecinePiuUnita{};              // (0 To 12)
  // DistribResti2 .. DistribResti9: row d - 2, remainders 0..d - 1.
  std::array<std::array<int64_t, 9>, 8> DistribResti{};
  std::array<int64_t, 301> DistribRitardoAmbata{};  // (0 To 300)
  // (1 To 15, 0 To 5000): 15 x 5001 counts, kept on the heap.
  std::vector<std::array<int64_t, 5001>> DistribRitardiAmbi =
      std::vector<std::array<int64_t, 5001>>(16);
  std::array<std::array<int64_t, 10>, 12> DistribCifrePosizione{};  // (0 To 11, 0 To 9)

  // Every element to 0; the shapes stay.
  void Azzera();
  bool operator==(const DistribuzioniSistema&) const = default;
};

}  // namespace zef
