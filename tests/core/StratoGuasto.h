#pragma once
// A file layer for tests that makes the Nth operation fail as a full disk would (or with another
// errno): every Scrivi and every Conferma of a safe write counts, from 1; with Passi::Tutti also
// every opening, read and seek of a file read, every opening, Scrivi and Conferma of a direct
// write, every second name, rename, removal and file sync, and every opening, Accoda and read of a
// scratch file, and a read fails with EIO. The operations before it reach the disk as usual; the
// Nth alone fails (transient), or, persistent, the Nth and every one after it, as a full disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef::test {

enum class Passi { Scritture, Tutti };

class StratoGuasto : public StratoFile {
 public:
  explicit StratoGuasto(int guasto, int errore = ENOSPC, Passi passi = Passi::Scritture,
                        bool persistente = false)
      : guasto_(guasto),
        codice_(errore),
        tutti_(passi == Passi::Tutti),
        persistente_(persistente) {}
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    return std::make_unique<Scrittura>(StratoDisco().ApriScrittura(p), *this);
  }
  std::unique_ptr<LetturaFile> ApriLettura(const std::filesystem::path& p) const override {
    if (!tutti_) return StratoDisco().ApriLettura(p);
    return std::make_unique<Lettura>(Passo() ? StratoDisco().ApriLettura(p) : nullptr, *this);
  }
  std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path& p,
                                               bool accoda) const override {
    if (!tutti_) return StratoDisco().ApriDiretta(p, accoda);
    return std::make_unique<Diretta>(Passo() ? StratoDisco().ApriDiretta(p, accoda) : nullptr,
                                     *this);
  }
  std::error_code SecondoNome(const std::filesystem::path& file,
                              const std::filesystem::path& nome) const override {
    if (tutti_ && !Passo()) return {codice_, std::generic_category()};
    return StratoDisco().SecondoNome(file, nome);
  }
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    if (tutti_ && !Passo()) return {codice_, std::generic_category()};
    return StratoDisco().Rinomina(da, a);
  }
  std::unique_ptr<FileAnonimo> ApriAnonimo() const override {
    if (!tutti_) return StratoDisco().ApriAnonimo();
    return std::make_unique<Anonimo>(Passo() ? StratoDisco().ApriAnonimo() : nullptr, *this);
  }
  std::error_code Rimuovi(const std::filesystem::path& p) const override {
    if (tutti_ && !Passo()) return {codice_, std::generic_category()};
    return StratoDisco().Rimuovi(p);
  }
  std::error_code SincronizzaFile(const std::filesystem::path& p) const override {
    if (tutti_ && !Passo()) return {EIO, std::generic_category()};
    return StratoDisco().SincronizzaFile(p);
  }
  // Operations counted so far: fewer than the failing one means nothing failed.
  int Operazioni() const { return operazioni_; }
  bool Guastato() const { return operazioni_ >= guasto_; }
  bool Persistente() const { return persistente_; }

 private:
  // False for a failing operation.
  bool Passo() const {
    const int n = ++operazioni_;
    return persistente_ ? n < guasto_ : n != guasto_;
  }

  // A write whose every operation is a step.
  class ConPassi : public ScritturaSicura {
   public:
    ConPassi(std::unique_ptr<ScritturaSicura> disco, const StratoGuasto& strato)
        : disco_(std::move(disco)), strato_(strato) {}

   protected:
    bool Passo() {
      if (errore_ == 0 && !strato_.Passo()) errore_ = strato_.codice_;
      return errore_ == 0;
    }
    std::unique_ptr<ScritturaSicura> disco_;
    const StratoGuasto& strato_;
  };

  class Scrittura : public ConPassi {
   public:
    using ConPassi::ConPassi;
    bool Scrivi(std::string_view byte) override {
      if (Passo() && !disco_->Scrivi(byte)) errore_ = disco_->Errore();
      return errore_ == 0;
    }
    bool Conferma() override {
      if (Passo() && !disco_->Conferma()) errore_ = disco_->Errore();
      return errore_ == 0;
    }
  };

  // A direct write keeps its bytes until Conferma, as a stream's buffer does: a failed flush
  // loses them. Without `disco`, the opening was the failing operation.
  class Diretta : public ConPassi {
   public:
    Diretta(std::unique_ptr<ScritturaSicura> disco, const StratoGuasto& strato)
        : ConPassi(std::move(disco), strato) {
      errore_ = disco_ ? disco_->Errore() : strato_.codice_;
    }
    bool Scrivi(std::string_view byte) override {
      if (Passo()) buffer_ += byte;
      return errore_ == 0;
    }
    bool Conferma() override {
      if (Passo() && !(disco_->Scrivi(buffer_) && disco_->Conferma())) errore_ = disco_->Errore();
      buffer_.clear();
      return errore_ == 0;
    }

   private:
    std::string buffer_;
  };

  class Lettura : public LetturaFile {
   public:
    Lettura(std::unique_ptr<LetturaFile> disco, const StratoGuasto& strato)
        : disco_(std::move(disco)), strato_(strato) {
      errore_ = disco_ ? disco_->Errore() : EIO;
    }
    std::size_t Leggi(char* byte, std::size_t n) override {
      return Passo() ? Esito(disco_->Leggi(byte, n)) : 0;
    }
    std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) override {
      return Passo() ? Esito(disco_->LeggiDa(da, byte, n)) : 0;
    }
    bool Posiziona(std::int64_t da) override { return Passo() && Esito(disco_->Posiziona(da)); }

   private:
    bool Passo() {
      if (errore_ == 0 && !strato_.Passo()) errore_ = EIO;
      return errore_ == 0;
    }
    template <class T>
    T Esito(T t) {
      if (disco_->Errore() && errore_ == 0) errore_ = disco_->Errore();
      return t;
    }
    std::unique_ptr<LetturaFile> disco_;
    const StratoGuasto& strato_;
  };

  // A failed Accoda fails as the disk would, with the errno; a failed read with EIO. Without
  // `disco`, the opening was the failing operation.
  class Anonimo : public FileAnonimo {
   public:
    Anonimo(std::unique_ptr<FileAnonimo> disco, const StratoGuasto& strato)
        : disco_(std::move(disco)), strato_(strato) {
      errore_ = disco_ ? disco_->Errore() : strato_.codice_;
    }
    bool Accoda(std::string_view byte) override {
      if (Passo(strato_.codice_) && !disco_->Accoda(byte)) errore_ = disco_->Errore();
      return errore_ == 0;
    }
    std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) override {
      if (!Passo(EIO)) return 0;
      const std::size_t letti = disco_->LeggiDa(da, byte, n);
      if (disco_->Errore()) errore_ = disco_->Errore();
      return letti;
    }

   private:
    bool Passo(int codice) {
      if (errore_ == 0 && !strato_.Passo()) errore_ = codice;
      return errore_ == 0;
    }
    std::unique_ptr<FileAnonimo> disco_;
    const StratoGuasto& strato_;
  };

  int guasto_;
  int codice_;
  bool tutti_;
  bool persistente_;
  mutable std::atomic<int> operazioni_{0};
};

// A file layer that refuses what FAT and exFAT refuse: a name with one of "*/:<>?\| or a control
// character, a second name of a file (no hard links), and setting a file's mode (as a vfat mount
// without "quiet" does). The rest reaches the disk.
class StratoFat : public StratoFile {
 public:
  static bool NomeAccettato(const std::filesystem::path& p) {
    const std::string n = p.filename().string();
    return !n.empty() && std::none_of(n.begin(), n.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 ||
             std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos;
    });
  }
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    if (!NomeAccettato(p)) return std::make_unique<Rifiutata>();
    return StratoFile::ApriScrittura(p);
  }
  std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path& p,
                                               bool accoda) const override {
    if (!NomeAccettato(p)) return std::make_unique<Rifiutata>();
    return StratoFile::ApriDiretta(p, accoda);
  }
  std::error_code SecondoNome(const std::filesystem::path&,
                              const std::filesystem::path&) const override {
    return std::make_error_code(std::errc::operation_not_permitted);
  }
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    if (!NomeAccettato(a)) return std::make_error_code(std::errc::invalid_argument);
    return StratoFile::Rinomina(da, a);
  }
  int ApriAiLettori(int) const override { return EPERM; }

 private:
  class Rifiutata : public ScritturaSicura {
   public:
    Rifiutata() { errore_ = EINVAL; }
    bool Scrivi(std::string_view) override { return false; }
    bool Conferma() override { return false; }
  };
};

// A file layer on which every read of the files named `nome` (or any of `nomi`) fails from its
// opening, as a bad sector would (EIO, or another errno); the rest goes to `Base` (the disk, or a
// FAT stick's rules). With `dopo`, the first `dopo` openings of those files still read: the fault
// meets a later read of them.
template <class Base = StratoFile>
class StratoLetturaGuastaSu : public Base {
 public:
  explicit StratoLetturaGuastaSu(std::string nome, int errore = EIO, int dopo = 0)
      : nomi_{std::move(nome)}, codice_(errore), dopo_(dopo) {}
  explicit StratoLetturaGuastaSu(std::vector<std::string> nomi, int errore = EIO)
      : nomi_(std::move(nomi)), codice_(errore) {}
  std::unique_ptr<LetturaFile> ApriLettura(const std::filesystem::path& p) const override {
    if (std::find(nomi_.begin(), nomi_.end(), p.filename().string()) == nomi_.end() ||
        aperture_++ < dopo_)
      return Base::ApriLettura(p);
    return std::make_unique<Guasta>(codice_);
  }
  // Whether an opening of those files met the fault.
  bool Guastato() const { return aperture_ > dopo_; }

 private:
  class Guasta : public LetturaFile {
   public:
    explicit Guasta(int errore) { errore_ = errore; }
    std::size_t Leggi(char*, std::size_t) override { return 0; }
    std::size_t LeggiDa(std::int64_t, char*, std::size_t) override { return 0; }
    bool Posiziona(std::int64_t) override { return false; }
  };
  std::vector<std::string> nomi_;
  int codice_;
  int dopo_ = 0;
  mutable std::atomic<int> aperture_{0};
};

using StratoLetturaGuasta = StratoLetturaGuastaSu<>;

// The SQLite way: `giro` runs an operation through `strato`, made to fail at its step 1, then 2,
// 3, ..., each time on a fresh start, and checks what it left; it ends once a run meets no fault.
// Each step runs twice: only that step failing, then that step and every later one.
// The count of the steps of that run, 0 (with a failure) when it never came. `Strato`: a layer
// made as a StratoGuasto is, which may also refuse something of its own at every step.
template <class Strato = StratoGuasto>
inline int FinoASenzaGuasto(
    const std::type_identity_t<std::function<void(const Strato& strato, int passo)>>& giro,
    int errore = ENOSPC, int massimo = 100000) {
  for (int passo = 1; passo <= massimo; ++passo) {
    for (const bool persistente : {false, true}) {
      SCOPED_TRACE(persistente ? "persistent fault" : "transient fault");
      Strato strato(passo, errore, Passi::Tutti, persistente);
      giro(strato, passo);
      if (!strato.Guastato()) return strato.Operazioni();
    }
  }
  ADD_FAILURE() << "a fault at every one of " << massimo << " steps";
  return 0;
}

// A file layer that ends the process as kill -9 would (no destructor, no buffer flushed) at one
// point of the writes: point 2k-1 just before the kth operation (each Scrivi and each Conferma,
// counted as above, and each rename), point 2k just after it. For a child process.
class StratoInterrotto : public StratoFile {
 public:
  static constexpr int kUscita = 86;
  explicit StratoInterrotto(int punto) : punto_(punto) {}
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    return std::make_unique<Scrittura>(StratoDisco().ApriScrittura(p), *this);
  }
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    Punto();
    const std::error_code ec = StratoDisco().Rinomina(da, a);
    Punto();
    return ec;
  }

 private:
  class Scrittura : public ScritturaSicura {
   public:
    Scrittura(std::unique_ptr<ScritturaSicura> disco, const StratoInterrotto& strato)
        : disco_(std::move(disco)), strato_(strato) {}
    bool Scrivi(std::string_view byte) override {
      strato_.Punto();
      const bool ok = disco_->Scrivi(byte);
      strato_.Punto();
      errore_ = disco_->Errore();
      return ok;
    }
    bool Conferma() override {
      strato_.Punto();
      const bool ok = disco_->Conferma();
      strato_.Punto();
      errore_ = disco_->Errore();
      return ok;
    }

   private:
    std::unique_ptr<ScritturaSicura> disco_;
    const StratoInterrotto& strato_;
  };
  void Punto() const {
    if (++punti_ == punto_) ::_exit(kUscita);
  }

  int punto_;
  mutable int punti_ = 0;
};

}  // namespace zef::test
