#pragma once
// A fresh state over a private, temporary data folder, or over none.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/base/CartellaDati.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef::test {

class CartellaTemporanea {
 public:
  CartellaTemporanea() {
    std::random_device rd;
    percorso_ = std::filesystem::temp_directory_path() /
                ("zef-test-" + std::to_string(rd()) + std::to_string(rd()));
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
  // Without the shipped files (lists, pictures, help) only the folders are made: copying them
  // is most of the time of a test that builds hundreds of states and reads none of them.
  enum class Forniti { Si, No };
  explicit StatoDiProva(Forniti forniti = Forniti::Si) {
    s.dati = CartellaDati(cartella.Percorso());
    // The source's shipped files, not those of an installed copy.
    s.dati.UsaDatiForniti(ZEF_DATI_SORGENTE);
    if (forniti == Forniti::Si)
      s.dati.Prepara();
    else
      for (const char* c : kCartelle) std::filesystem::create_directories(s.dati.Percorso(c));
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

// What the next start finds after a save that failed: its repair, on the real disk, puts back
// what a rollback stopped by the same fault could not.
inline void AlProssimoAvvio(Stato& s) {
  s.dati.UsaStrato(StratoDisco());
  for (const char* c : kCartelle) RimuoviScrittureInterrotte(s.dati.Percorso(c));
}

// A fresh state for tests that touch no file: no folder is made, and the data root is one where
// nothing can be created, so a test that writes by mistake fails instead of spending time on disk.
struct StatoInMemoria {
  CodaAvvisi avvisi;
  Stato s;
  StatoInMemoria() {
    s.dati = CartellaDati("/proc/zef-senza-cartella");
    s.avvisi = &avvisi;
  }
};

// A system of n distinct columns in memory under that name, not saved yet, that saving writes with
// its columns.
inline void SistemaDaSalvare(Stato& s, const std::string& nome, int n) {
  s.opzioni.SalvaColonne = 1;
  s.esecuzione.NomeSistema = nome;
  auto& d = s.colonne;
  for (int r = 1; r <= n; ++r)
    for (int i = 0; i < 6; ++i)
      d.Riga(r)[i] = static_cast<std::uint8_t>(i + 1 + (i == 5 ? r % 40 : 0));
  d.ColonneInMemoria = n;
  d.ColonneTotali = d.ColonneCondizionate = n;
  s.esecuzione.ColonneCaricate = true;
  s.esecuzione.ModificheNonSalvate = 1;
}

}  // namespace zef::test
