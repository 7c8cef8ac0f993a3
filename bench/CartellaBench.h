#pragma once
// A fresh state over a data folder of its own, removed when the benchmark ends.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/shell/Avvio.h"
#include "core/state/Stato.h"

namespace zef {

struct CartellaBench {
  std::filesystem::path cartella;
  std::unique_ptr<Stato> s = std::make_unique<Stato>();
  CartellaBench() {
    cartella = std::filesystem::temp_directory_path() /
               ("zef-bench-" + std::to_string(std::random_device{}()));
    s->dati = CartellaDati(cartella);
    s->dati.Prepara();
    PreparaStatoIniziale(*s);
  }
  ~CartellaBench() {
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
  }
  CartellaBench(const CartellaBench&) = delete;
  CartellaBench& operator=(const CartellaBench&) = delete;
};

}  // namespace zef
