#pragma once
// Threads that are stopped and joined on every way out of the scope that started them: a throw
// on the starting thread (an allocation, a yield's callback) passes them by to its caller, where a
// thread still joinable when destroyed would end the process.
#include <functional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace zef {

class Lavoratori {
 public:
  // ferma: what makes the threads return (a flag set, the waits woken), run once before the join.
  explicit Lavoratori(std::function<void()> ferma = {}) : ferma_(std::move(ferma)) {}
  ~Lavoratori() { Unisci(); }
  Lavoratori(const Lavoratori&) = delete;
  Lavoratori& operator=(const Lavoratori&) = delete;

  // false where the system gives no more threads: the caller does the work itself.
  bool Avvia(std::function<void()> lavoro) {
    try {
      t_.reserve(t_.size() + 1);
      t_.emplace_back(std::move(lavoro));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }
  // Stops the threads and waits for them; again, it does nothing.
  void Unisci() {
    if (t_.empty()) return;
    if (ferma_) ferma_();
    for (std::thread& t : t_)
      if (t.joinable()) t.join();
    t_.clear();
  }
  bool Vuoto() const { return t_.empty(); }

 private:
  std::function<void()> ferma_;
  std::vector<std::thread> t_;
};

}  // namespace zef
