#pragma once
// A save killed at each point of its writes in turn, in a child process, and what the next start
// finds there: the files of the set it replaces are all old or all new, never a mix, and nothing
// of the save is left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/CorrenteInterrotta.h"
#include "core/StratoGuasto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef::test {

// The marker that a save of `insieme` leaves when it is killed after `scrivi` (its first new
// files), in the folder of the set's first file; empty when there is none.
inline std::filesystem::path MarcatoreDiUnSalvataggioUcciso(
    const std::vector<std::filesystem::path>& insieme, const std::function<void()>& scrivi = {}) {
  const int esito = NelFiglio([&] {
    VersionePrecedente v(StratoDisco(), insieme);
    if (scrivi) scrivi();
    ::_exit(9);  // killed: no destructor
    return true;
  });
  EXPECT_EQ(esito, 9);
  const auto cartella = insieme.front().parent_path();
  for (const auto& e : std::filesystem::directory_iterator(cartella))
    if (e.path().filename().string().rfind(".salvataggio.", 0) == 0) return e.path();
  return {};
}

// Runs salva(s) killed at point 1, 2, ... of its writes (StratoInterrotto) until a run ends whole,
// which must succeed. After each kill the folder gets the start-up clean-up (or `riordina`, for
// a folder the start-up does not visit), and `apri` (when given, in a child too, so that nothing
// here changes) must open the result. The folder is put back as it was before each run.
inline void UccidiAOgniPunto(
    Stato& s, const std::filesystem::path& cartella, const std::vector<std::string>& insieme,
    const std::function<bool(Stato&)>& salva, const std::function<bool(Stato&)>& apri = nullptr,
    const std::function<void(const std::filesystem::path&)>& riordina = nullptr) {
  const FileCartella prima = LeggiCartella(cartella);
  std::vector<FileCartella> dopoUnaUccisione;
  std::optional<FileCartella> finale;
  for (int punto = 1; punto < 1000 && !finale; ++punto) {
    RimettiCartella(cartella, prima);
    const int esito = NelFiglio([&] {
      const StratoInterrotto strato(punto);
      s.dati.UsaStrato(strato);
      return salva(s);
    });
    if (esito == StratoInterrotto::kUscita) {
      if (riordina)
        riordina(cartella);
      else
        RimuoviScrittureInterrotte(cartella);
      dopoUnaUccisione.push_back(LeggiCartella(cartella));
      if (apri) {
        EXPECT_EQ(NelFiglio([&] { return apri(s); }), 0) << "killed at point " << punto;
      }
    } else {
      ASSERT_EQ(esito, 0) << "the save failed, point " << punto;
      finale = LeggiCartella(cartella);
    }
  }
  ASSERT_TRUE(finale);
  ASSERT_FALSE(dopoUnaUccisione.empty());
  const auto vecchi = Insieme(prima, insieme), nuovi = Insieme(*finale, insieme);
  EXPECT_NE(vecchi, nuovi) << "the save changed nothing";
  // The set's check values are written with it.
  const auto controllo = [](const std::string& nome) {
    return std::filesystem::path(nome).filename().string().rfind(".controllo.", 0) == 0;
  };
  for (const auto& [nome, byte] : *finale)
    EXPECT_TRUE(prima.count(nome) || controllo(nome) ||
                std::find(insieme.begin(), insieme.end(), nome) != insieme.end())
        << nome << " left by the save";
  for (std::size_t i = 0; i < dopoUnaUccisione.size(); ++i) {
    const auto trovati = Insieme(dopoUnaUccisione[i], insieme);
    EXPECT_TRUE(trovati == vecchi || trovati == nuovi) << "a mix after a kill at point " << i + 1;
    for (const auto& [nome, byte] : dopoUnaUccisione[i])
      EXPECT_TRUE(prima.count(nome) || finale->count(nome))
          << nome << " left by a kill at point " << i + 1;
  }
  RimettiCartella(cartella, prima);
  // A power cut in place of the kill.
  for (const std::string& e : StatiDopoUnaInterruzioneNelFiglio(
           s, cartella, insieme, salva, [&](const StratoFile& strato) {
             if (riordina)
               riordina(cartella);
             else
               RimuoviScrittureInterrotte(cartella, strato);
           }))
    ADD_FAILURE() << e;
  RimettiCartella(cartella, prima);
}

}  // namespace zef::test
