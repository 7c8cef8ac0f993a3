#pragma once
// A fresh state over a private, temporary data folder.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/state/Stato.h"

namespace zef::test {

class CartellaTemporanea {
 public:
  CartellaTemporanea() {
    std::random_device rd;
    percorso_ = std::filesystem::temp_directory_path() / ("zef-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(percorso_);
  }
  ~CartellaTemporanea() {
    std::error_code ec;
    std::filesystem::remove_all(percorso_, ec);
  }
  const std::filesystem::path& Percorso() const { return percorso_; }

 private:
  std::filesystem::path percorso_;
};

struct StatoDiProva {
  CartellaTemporanea cartella;
  CodaAvvisi avvisi;
  Stato s;
  StatoDiProva() {
    s.dati = CartellaDati(cartella.Percorso());
    s.dati.Prepara();
    s.avvisi = &avvisi;
  }
  void Scrivi(const std::string& rel, const std::string& byte) {
    std::ofstream f(s.dati.Percorso(rel), std::ios::binary);
    f << byte;
  }
  std::string Leggi(const std::string& rel) {
    std::ifstream f(s.dati.Percorso(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
};

}  // namespace zef::test
