#pragma once
// Long computations report progress and yield through this interface. A window implements it by
// repainting its bar and processing events; tests implement it with a fake that can ask for a stop
// or change the state in the middle of a run. The stop request itself is the state's
// CalcoloAnnullato flag, read after every yield.
#include <chrono>
#include <cstdint>

namespace zef {

class Avanzamento {
 public:
  virtual ~Avanzamento() = default;
  // done out of total units of work.
  virtual void Progresso(std::int64_t fatto, std::int64_t totale) {}
  // Lets the user act (stop button, edits). Anything in the state may change here.
  virtual void Cedi() {}
  // How long a command's development goes before its first yield reaches Cedi: a run that ends
  // sooner is never shown locked, which spares the windows the lock's refresh and repaint and
  // the unlock's. Zero: every yield.
  virtual std::chrono::milliseconds AttesaPrimaCessione() const { return {}; }
  // A development has ended and its end-of-run sound has started.
  virtual void SuonoFineCalcolo() {}
};

// For callers that run without a window.
class AvanzamentoMuto : public Avanzamento {};

}  // namespace zef
