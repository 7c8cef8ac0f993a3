#pragma once
// An archive of random draws of 48 numbers, the same on every run, written as the whole archive
// and as the draws in play.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "core/archive/Archivio.h"
#include "core/state/Stato.h"

namespace zef::bench {

inline void ScriviArchivioCasuale(Stato& s, int concorsi, unsigned seme) {
  s.gioco.NumeriGioco = 48;
  std::mt19937 g(seme);
  std::string testo;
  for (int i = 0; i < concorsi; ++i) {
    std::array<int, 48> n{};
    for (int k = 0; k < 48; ++k) n[static_cast<std::size_t>(k)] = k + 1;
    std::shuffle(n.begin(), n.end(), g);
    Estrazione e;
    for (std::size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<std::uint8_t>(n[k]);
    std::sort(e.numeri.begin(), e.numeri.end());
    e.bonus = static_cast<std::uint8_t>(n[6]);
    e.data = "05-06-2016";
    testo += RigaArchivio(e) + "\r\n";
  }
  for (const char* f : {kFileArchivio, kFileArchivioInGioco})
    std::ofstream(s.dati.Percorso(f), std::ios::binary) << testo;
}

}  // namespace zef::bench
