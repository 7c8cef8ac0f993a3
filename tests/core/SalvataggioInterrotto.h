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

#include "core/StratoGuasto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef::test {

// Every regular file under a folder by its path there ("garv/archivio.cna" for a set that spans
// the folders of the data root).
using FileCartella = std::map<std::string, std::string>;

inline std::string NomeInCartella(const std::filesystem::path& cartella,
                                  const std::filesystem::path& file) {
  return file.lexically_relative(cartella).generic_string();
}

inline FileCartella LeggiCartella(const std::filesystem::path& cartella) {
  FileCartella f;
  for (const auto& e : std::filesystem::recursive_directory_iterator(cartella)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    f[NomeInCartella(cartella, e.path())] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return f;
}

inline void RimettiCartella(const std::filesystem::path& cartella, const FileCartella& f) {
  std::vector<std::filesystem::path> via;
  for (const auto& e : std::filesystem::recursive_directory_iterator(cartella))
    if (e.is_regular_file() && !f.count(NomeInCartella(cartella, e.path())))
      via.push_back(e.path());
  for (const auto& p : via) std::filesystem::remove(p);
  for (const auto& [nome, byte] : f) std::ofstream(cartella / nome, std::ios::binary) << byte;
}

// The files of `insieme` as they stand (a missing one as nullopt).
inline std::vector<std::optional<std::string>> Insieme(const FileCartella& f,
                                                       const std::vector<std::string>& insieme) {
  std::vector<std::optional<std::string>> v;
  for (const std::string& n : insieme)
    v.push_back(f.count(n) ? std::optional<std::string>(f.at(n)) : std::nullopt);
  return v;
}

// The exit code of f run in a child process.
inline int NelFiglio(const std::function<bool()>& f) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(f() ? 0 : 1);
  int stato = 0;
  ::waitpid(pid, &stato, 0);
  return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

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
  for (const auto& [nome, byte] : *finale)
    EXPECT_TRUE(prima.count(nome) ||
                std::find(insieme.begin(), insieme.end(), nome) != insieme.end())
        << nome << " left by the save";
  for (std::size_t i = 0; i < dopoUnaUccisione.size(); ++i) {
    const auto trovati = Insieme(dopoUnaUccisione[i], insieme);
    EXPECT_TRUE(trovati == vecchi || trovati == nuovi) << "a mix after a kill at point " << i + 1;
    for (const auto& [nome, byte] : dopoUnaUccisione[i])
      EXPECT_TRUE(prima.count(nome) || finale->count(nome))
          << nome << " left by a kill at point " << i + 1;
  }
}

}  // namespace zef::test
