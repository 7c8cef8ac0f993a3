#pragma once
// A file layer for tests that makes the Nth write operation fail as a full disk would (or with
// another errno): every Scrivi and every Conferma counts, from 1. The writes before it reach the
// disk as usual.
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "core/base/ScritturaSicura.h"

namespace zef::test {

class StratoGuasto : public StratoFile {
 public:
  explicit StratoGuasto(int guasto, int errore = ENOSPC) : guasto_(guasto), codice_(errore) {}
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    return std::make_unique<Scrittura>(StratoDisco().ApriScrittura(p), *this);
  }
  // Operations counted so far: fewer than the failing one means nothing failed.
  int Operazioni() const { return operazioni_; }
  bool Guastato() const { return operazioni_ >= guasto_; }

 private:
  class Scrittura : public ScritturaSicura {
   public:
    Scrittura(std::unique_ptr<ScritturaSicura> disco, const StratoGuasto& strato)
        : disco_(std::move(disco)), strato_(strato) {}
    bool Scrivi(std::string_view byte) override {
      if (Passo() && !disco_->Scrivi(byte)) errore_ = disco_->Errore();
      return errore_ == 0;
    }
    bool Conferma() override {
      if (Passo() && !disco_->Conferma()) errore_ = disco_->Errore();
      return errore_ == 0;
    }

   private:
    bool Passo() {
      if (errore_ == 0 && ++strato_.operazioni_ == strato_.guasto_) errore_ = strato_.codice_;
      return errore_ == 0;
    }
    std::unique_ptr<ScritturaSicura> disco_;
    const StratoGuasto& strato_;
  };

  int guasto_;
  int codice_;
  mutable int operazioni_ = 0;
};

// A file layer that ends the process as kill -9 would (no destructor, no buffer flushed) at one
// point of the writes: point 2k-1 just before the kth operation (each Scrivi and each Conferma,
// counted as above), point 2k just after it. For a child process.
class StratoInterrotto : public StratoFile {
 public:
  static constexpr int kUscita = 86;
  explicit StratoInterrotto(int punto) : punto_(punto) {}
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const override {
    return std::make_unique<Scrittura>(StratoDisco().ApriScrittura(p), *this);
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
