#pragma once
// A file layer for tests that makes the Nth write operation fail as a full disk would: every
// Scrivi and every Conferma counts, from 1. The writes before it reach the disk as usual.
#include <cerrno>
#include <memory>

#include "core/base/ScritturaSicura.h"

namespace zef::test {

class StratoGuasto : public StratoFile {
 public:
  explicit StratoGuasto(int guasto) : guasto_(guasto) {}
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
      if (errore_ == 0 && ++strato_.operazioni_ == strato_.guasto_) errore_ = ENOSPC;
      return errore_ == 0;
    }
    std::unique_ptr<ScritturaSicura> disco_;
    const StratoGuasto& strato_;
  };

  int guasto_;
  mutable int operazioni_ = 0;
};

}  // namespace zef::test
