#pragma once
// Shared by the fuzz targets: a private data folder for readers that take a file, and the check
// that stops a run when a round trip gives back something else.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/state/Stato.h"

namespace zef::fuzz {

inline std::filesystem::path RadiceFuzz() {
  return std::filesystem::temp_directory_path() /
         ("zef-fuzz-" + std::to_string(static_cast<long>(::getpid())));
}

// One data folder per process, made once and removed at exit; each input overwrites the file it
// needs.
inline const CartellaDati& Cartella() {
  static const CartellaDati dati = [] {
    CartellaDati d(RadiceFuzz());
    d.Prepara();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(RadiceFuzz(), ec);
    });
    return d;
  }();
  return dati;
}

inline void Scrivi(const std::filesystem::path& p, const std::uint8_t* dati, std::size_t n) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(n));
}

inline void Verifica(bool condizione, const char* cosa) {
  if (condizione) return;
  std::fprintf(stderr, "round trip lost: %s\n", cosa);
  std::abort();
}

}  // namespace zef::fuzz
