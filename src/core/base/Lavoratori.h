#pragma once
// Threads that are stopped and joined on every way out of the scope that started them: a throw
// on the starting thread (an allocation, a yield's callback) passes them by to its caller, where a
// thread still joinable when destroyed would end the process. A throw on one of the threads is
// kept for the starting thread (Rilancia), where a throw leaving a thread would end the process.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace zef {

class Lavoratori {
 public:
  // ferma: what makes the threads return (a flag set, the waits woken), run once before the join.
  // guasto: run on a thread that has thrown, once its throw is kept, to wake the starting thread
  // wherever it waits for the threads' work; it must not throw.
  explicit Lavoratori(std::function<void()> ferma = {}, std::function<void()> guasto = {})
      : ferma_(std::move(ferma)), guasto_(std::move(guasto)) {}
  ~Lavoratori() { Unisci(); }
  Lavoratori(const Lavoratori&) = delete;
  Lavoratori& operator=(const Lavoratori&) = delete;

  // false where the system gives no more threads: the caller does the work itself.
  bool Avvia(std::function<void()> lavoro) {
    try {
      t_.reserve(t_.size() + 1);
      t_.emplace_back([this, lavoro = std::move(lavoro)] {
        try {
          lavoro();
        } catch (...) {
          Tieni(std::current_exception());
        }
      });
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
  // Some thread has thrown: the others are best stopped, and their work is not whole.
  bool Guastato() const { return guastato_.load(); }
  // The first throw of a thread, passed on here once they are joined; nothing when none threw.
  void Rilancia() {
    Unisci();
    std::exception_ptr e;
    {
      const std::lock_guard<std::mutex> g(m_);
      e = std::exchange(eccezione_, nullptr);
    }
    guastato_ = false;
    if (e) std::rethrow_exception(e);
  }

 private:
  void Tieni(std::exception_ptr e) {
    {
      const std::lock_guard<std::mutex> g(m_);
      if (eccezione_) return;
      eccezione_ = std::move(e);
    }
    guastato_ = true;
    if (guasto_) guasto_();
  }

  std::function<void()> ferma_, guasto_;
  std::vector<std::thread> t_;
  std::mutex m_;
  std::exception_ptr eccezione_;  // under m_
  std::atomic<bool> guastato_{false};
};

}  // namespace zef
