#pragma once
// Power cuts as a file system without a journal has them: a folder's names (files created,
// renamed, removed) reach the disk only when that folder is synced, though any later ones may
// have, in their order; a file's bytes only when the file is synced. The file operations of a run
// are recorded through the file layer, and every state a cut can leave is built from them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The disk layer, each of whose operations inside `cartella` is also noted in a model of the
// folder. `senzaSecondoNome`: hard links refused, as on FAT and exFAT.
class StratoRegistrato : public StratoFile {
 public:
  StratoRegistrato(std::filesystem::path cartella, const FileCartella& iniziale,
                   bool senzaSecondoNome)
      : cartella_(std::move(cartella)), senzaSecondoNome_(senzaSecondoNome) {
    for (const auto& [nome, byte] : iniziale) {
      nomi_[nome] = static_cast<int>(iniziali_.size());
      iniziali_.push_back(byte);
      cartelle_.insert(Cartella(nome));
    }
    ultimi_ = iniziali_;
    iniziale_ = nomi_;
  }

  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    // The disk's own safe write, whose rename and folder sync come back through this layer.
    return std::make_unique<Sicura>(StratoFile::ApriScrittura(p), *this);
  }
  std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path& p,
                                               bool accoda) const override {
    auto disco = StratoDisco().ApriDiretta(p, accoda);
    int inode = -1;
    if (disco->Errore() == 0) {
      if (const auto nome = Nome(p)) {
        if (!nomi_.count(*nome)) {
          inode = Nuovo("");
          Nomi(*nome, inode);
        } else {
          inode = nomi_.at(*nome);
          if (!accoda) Dati(inode, "");
        }
      }
    }
    return std::make_unique<Diretta>(std::move(disco), *this, inode);
  }
  std::error_code SecondoNome(const std::filesystem::path& file,
                              const std::filesystem::path& nome) const override {
    if (senzaSecondoNome_) return {EPERM, std::generic_category()};
    const std::error_code ec = StratoDisco().SecondoNome(file, nome);
    const auto da = Nome(file), a = Nome(nome);
    if (!ec && da && a && nomi_.count(*da)) Nomi(*a, nomi_.at(*da));
    return ec;
  }
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    const std::error_code ec = StratoDisco().Rinomina(da, a);
    const auto nda = Nome(da), na = Nome(a);
    if (ec || !na) return ec;
    if (nda && nomi_.count(*nda)) {
      const int inode = nomi_.at(*nda);
      if (Cartella(*nda) == Cartella(*na)) {
        Registra({Operazione::CambioNomi, Cartella(*na), {{*na, inode}, {*nda, -1}}, -1, {}});
      } else {
        Nomi(*na, inode);
        Nomi(*nda, -1);
      }
      ApplicaNomi();
    } else if (inCorso_) {
      // The safe write's temporary file, synced before its rename.
      const int inode = Nuovo(*inCorso_);
      Registra({Operazione::FileFermo, {}, {}, inode, {}});
      Nomi(*na, inode);
    }
    return ec;
  }
  std::error_code Rimuovi(const std::filesystem::path& p) const override {
    const std::error_code ec = StratoDisco().Rimuovi(p);
    const auto nome = Nome(p);
    if (!ec && nome && nomi_.count(*nome)) Nomi(*nome, -1);
    return ec;
  }
  // The syncs are only noted: what a power cut keeps is the model's.
  std::error_code SincronizzaFile(const std::filesystem::path& p) const override {
    const auto nome = Nome(p);
    if (nome && nomi_.count(*nome)) Registra({Operazione::FileFermo, {}, {}, nomi_.at(*nome), {}});
    return {};
  }
  std::error_code SincronizzaCartella(const std::filesystem::path& c) const override {
    const auto rel = c.lexically_normal().lexically_relative(cartella_.lexically_normal());
    if (!rel.empty() && *rel.begin() != "..")
      Registra({Operazione::CartellaFerma, rel == "." ? "" : rel.generic_string(), {}, -1, {}});
    return {};
  }

  // The folder as the model has it after every operation: what the disk must show.
  FileCartella Ultimo() const { return Taglio(operazioni_.size(), {}, false); }
  std::size_t Operazioni() const { return operazioni_.size(); }

  // Every state a cut after operation 0, 1, ... can leave; `fine`: only a cut after the last.
  std::set<FileCartella> Stati(bool fine) const {
    std::set<FileCartella> stati;
    for (std::size_t k = fine ? operazioni_.size() : 0; k <= operazioni_.size(); ++k) {
      // Per folder, its name changes before k: those up to its last sync are on disk for good.
      std::vector<std::string> cartelle(cartelle_.begin(), cartelle_.end());
      std::vector<std::pair<std::size_t, std::size_t>> margini;
      for (const std::string& c : cartelle) {
        std::size_t cambi = 0, fermi = 0;
        for (std::size_t i = 0; i < k; ++i) {
          const Operazione& o = operazioni_[i];
          if (o.tipo == Operazione::CambioNomi && o.cartella == c) ++cambi;
          if (o.tipo == Operazione::CartellaFerma && o.cartella == c) fermi = cambi;
        }
        margini.push_back({fermi, cambi});
      }
      std::map<std::string, std::size_t> scelta;
      for (std::size_t i = 0; i < cartelle.size(); ++i) scelta[cartelle[i]] = margini[i].first;
      for (;;) {
        for (const bool sincronizzati : {true, false})
          stati.insert(Taglio(k, scelta, sincronizzati));
        std::size_t i = 0;
        for (; i < cartelle.size(); ++i) {
          if (++scelta[cartelle[i]] <= margini[i].second) break;
          scelta[cartelle[i]] = margini[i].first;
        }
        if (i == cartelle.size()) break;
      }
    }
    return stati;
  }

 private:
  struct Operazione {
    enum Tipo { CambioNomi, NuoviDati, FileFermo, CartellaFerma } tipo;
    std::string cartella;                            // CambioNomi, CartellaFerma
    std::vector<std::pair<std::string, int>> cambi;  // CambioNomi: name and inode, -1: it goes
    int inode;                                       // NuoviDati, FileFermo
    std::string byte;                                // NuoviDati
  };

  // A write of the disk that keeps the bytes it was given.
  class Registrata : public ScritturaSicura {
   public:
    Registrata(std::unique_ptr<ScritturaSicura> disco, const StratoRegistrato& strato)
        : disco_(std::move(disco)), strato_(strato) {
      errore_ = disco_->Errore();
    }
    bool Scrivi(std::string_view byte) override {
      const bool ok = disco_->Scrivi(byte);
      if (ok) byte_ += byte;
      errore_ = disco_->Errore();
      return ok;
    }

   protected:
    std::unique_ptr<ScritturaSicura> disco_;
    const StratoRegistrato& strato_;
    std::string byte_;
  };

  class Sicura : public Registrata {
   public:
    using Registrata::Registrata;
    bool Conferma() override {
      strato_.inCorso_ = &byte_;
      const bool ok = disco_->Conferma();
      strato_.inCorso_ = nullptr;
      errore_ = disco_->Errore();
      return ok;
    }
  };

  // Its bytes reach the file when it is closed, confirmed or not.
  class Diretta : public Registrata {
   public:
    Diretta(std::unique_ptr<ScritturaSicura> disco, const StratoRegistrato& strato, int inode)
        : Registrata(std::move(disco), strato), inode_(inode) {}
    Diretta(const Diretta&) = delete;
    Diretta& operator=(const Diretta&) = delete;
    ~Diretta() override { Chiudi(); }
    bool Conferma() override {
      const bool ok = disco_->Conferma();
      errore_ = disco_->Errore();
      Chiudi();
      return ok;
    }

   private:
    void Chiudi() {
      if (inode_ >= 0 && !byte_.empty()) strato_.Dati(inode_, strato_.ultimi_[inode_] + byte_);
      inode_ = -1;
    }
    int inode_;
  };

  static std::string Cartella(const std::string& nome) {
    const auto barra = nome.rfind('/');
    return barra == std::string::npos ? "" : nome.substr(0, barra);
  }
  std::optional<std::string> Nome(const std::filesystem::path& p) const {
    const auto rel = p.lexically_normal().lexically_relative(cartella_.lexically_normal());
    if (rel.empty() || *rel.begin() == ".." || rel == ".") return std::nullopt;
    return rel.generic_string();
  }
  int Nuovo(std::string byte) const {
    ultimi_.push_back(byte);
    const int inode = static_cast<int>(ultimi_.size()) - 1;
    Registra({Operazione::NuoviDati, {}, {}, inode, std::move(byte)});
    return inode;
  }
  void Dati(int inode, std::string byte) const {
    ultimi_[inode] = byte;
    Registra({Operazione::NuoviDati, {}, {}, inode, std::move(byte)});
  }
  void Nomi(const std::string& nome, int inode) const {
    cartelle_.insert(Cartella(nome));
    Registra({Operazione::CambioNomi, Cartella(nome), {{nome, inode}}, -1, {}});
    ApplicaNomi();
  }
  void Registra(Operazione o) const { operazioni_.push_back(std::move(o)); }
  // The latest names, from the last operation.
  void ApplicaNomi() const {
    for (const auto& [nome, inode] : operazioni_.back().cambi) {
      if (inode < 0)
        nomi_.erase(nome);
      else
        nomi_[nome] = inode;
    }
  }

  // The folder after a cut following operation k, each folder's names changed as far as its
  // count in `scelta` (all of them for a folder it leaves out) and the files' bytes as last
  // synced (`sincronizzati`) or as last written.
  FileCartella Taglio(std::size_t k, const std::map<std::string, std::size_t>& scelta,
                      bool sincronizzati) const {
    std::map<std::string, int> nomi = iniziale_;
    std::map<std::string, std::size_t> fatti;
    std::vector<std::string> scritti = iniziali_, fermi = iniziali_;
    scritti.resize(ultimi_.size());
    fermi.resize(ultimi_.size());
    for (std::size_t i = 0; i < k; ++i) {
      const Operazione& o = operazioni_[i];
      switch (o.tipo) {
        case Operazione::CambioNomi: {
          const auto it = scelta.find(o.cartella);
          if (it != scelta.end() && fatti[o.cartella]++ >= it->second) break;
          for (const auto& [nome, inode] : o.cambi) {
            if (inode < 0)
              nomi.erase(nome);
            else
              nomi[nome] = inode;
          }
          break;
        }
        case Operazione::NuoviDati:
          scritti[o.inode] = o.byte;
          break;
        case Operazione::FileFermo:
          fermi[o.inode] = scritti[o.inode];
          break;
        case Operazione::CartellaFerma:
          break;
      }
    }
    FileCartella f;
    for (const auto& [nome, inode] : nomi) f[nome] = sincronizzati ? fermi[inode] : scritti[inode];
    return f;
  }

  std::filesystem::path cartella_;
  bool senzaSecondoNome_;
  std::vector<std::string> iniziali_;
  std::map<std::string, int> iniziale_;
  mutable std::map<std::string, int> nomi_;
  mutable std::vector<std::string> ultimi_;
  mutable std::set<std::string> cartelle_;
  mutable std::vector<Operazione> operazioni_;
  mutable const std::string* inCorso_ = nullptr;
};

// Each state a power cut can leave while `salva` replaces the files `insieme` of `cartella`, and
// while the start-up repair (`riordina`, through the layer it is given) puts each of them in
// order, with hard links or without: after the repair the set is the old one or the new one,
// the new one once `salva` has returned true. What went wrong, a line each.
inline std::vector<std::string> StatiDopoUnaInterruzione(
    Stato& s, const std::filesystem::path& cartella, const std::vector<std::string>& insieme,
    const std::function<bool(Stato&)>& salva,
    const std::function<void(const StratoFile&)>& riordina, bool senzaSecondoNome) {
  std::vector<std::string> errori;
  const FileCartella prima = LeggiCartella(cartella);
  const auto vecchi = Insieme(prima, insieme);
  const auto ripara = [&](const FileCartella& f) {
    RimettiCartella(cartella, f);
    StratoRegistrato strato(cartella, f, senzaSecondoNome);
    const StratoFile& usato = s.dati.Strato();
    s.dati.UsaStrato(strato);
    riordina(strato);
    s.dati.UsaStrato(usato);
    if (strato.Ultimo() != LeggiCartella(cartella))
      errori.push_back("an operation of the repair went around the layer");
    return std::pair(strato.Stati(false), Insieme(LeggiCartella(cartella), insieme));
  };
  {
    const std::string come = senzaSecondoNome ? " (no hard links)" : " (hard links)";
    RimettiCartella(cartella, prima);
    StratoRegistrato strato(cartella, prima, senzaSecondoNome);
    const StratoFile& usato = s.dati.Strato();
    s.dati.UsaStrato(strato);
    const bool fatto = salva(s);
    s.dati.UsaStrato(usato);
    if (!fatto) errori.push_back("the save failed" + come);
    if (strato.Ultimo() != LeggiCartella(cartella))
      errori.push_back("an operation of the save went around the layer" + come);
    if (!errori.empty()) return errori;
    const auto nuovi = Insieme(LeggiCartella(cartella), insieme);
    // Each state with whether the save had returned.
    std::map<FileCartella, bool> stati;
    for (const FileCartella& f : strato.Stati(false)) stati[f] = false;
    for (const FileCartella& f : strato.Stati(true)) stati[f] = true;
    std::map<FileCartella, bool> riparati;
    int sbagliati = 0;
    for (const auto& [f, dopo] : stati) {
      const auto [tagli, esito] = ripara(f);
      if (!(esito == nuovi || (!dopo && esito == vecchi))) ++sbagliati;
      for (const FileCartella& t : tagli) riparati[t] = riparati[t] || dopo;
    }
    int sbagliatiInRiparazione = 0;
    for (const auto& [t, dopo] : riparati) {
      const auto esito = ripara(t).second;
      if (!(esito == nuovi || (!dopo && esito == vecchi))) ++sbagliatiInRiparazione;
    }
    if (sbagliati > 0)
      errori.push_back(std::to_string(sbagliati) + " of " + std::to_string(stati.size()) +
                       " states a cut in the save leaves are neither set after the repair" + come);
    if (sbagliatiInRiparazione > 0)
      errori.push_back(std::to_string(sbagliatiInRiparazione) + " of " +
                       std::to_string(riparati.size()) +
                       " states a cut in the repair leaves are neither set after the next" + come);
  }
  RimettiCartella(cartella, prima);
  return errori;
}

// The same with hard links and without, each in a child process, so that the saves change
// nothing of `s` here.
inline std::vector<std::string> StatiDopoUnaInterruzioneNelFiglio(
    Stato& s, const std::filesystem::path& cartella, const std::vector<std::string>& insieme,
    const std::function<bool(Stato&)>& salva,
    const std::function<void(const StratoFile&)>& riordina) {
  std::FILE* righe = std::tmpfile();
  if (!righe) return {"no scratch file"};
  std::vector<std::string> errori;
  for (const bool senzaSecondoNome : {false, true}) {
    const int esito = NelFiglio([&] {
      for (const std::string& e :
           StatiDopoUnaInterruzione(s, cartella, insieme, salva, riordina, senzaSecondoNome))
        std::fprintf(righe, "%s\n", e.c_str());
      std::fflush(righe);
      return true;
    });
    if (esito != 0) errori.push_back("the child ended with " + std::to_string(esito));
  }
  std::rewind(righe);
  char riga[512];
  while (std::fgets(riga, sizeof riga, righe)) errori.emplace_back(riga);
  std::fclose(righe);
  return errori;
}

}  // namespace zef::test
