#pragma once
// Typed reading of the value files of a system: each value must be a whole number that fits the
// width of the variable it goes into; anything else is a damaged file.
#include <cstdint>
#include <limits>
#include <string>

#include "core/base/FileTesto.h"

namespace zef {

class LettoreValori {
 public:
  explicit LettoreValori(LettoreTesto& t) : t_(t) {}

  bool Fine() const { return t_.FineFile(); }
  // The error of the first failed read (empty while every read succeeded).
  const std::string& Errore() const { return errore_; }

  bool Intero(std::int64_t& v, std::int64_t min, std::int64_t max) {
    if (!errore_.empty()) return false;
    if (t_.FineFile()) return Fallisci("fine del file");
    auto x = t_.LeggiIntero();
    if (!x) return Fallisci("valore non numerico");
    if (*x < min || *x > max) return Fallisci("valore fuori campo: " + std::to_string(*x));
    v = *x;
    return true;
  }
  template <typename T>
  bool Valore(T& dest) {
    return Valore(dest, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  }
  // A value of type T that must also lie in min..max.
  template <typename T>
  bool Valore(T& dest, std::int64_t min, std::int64_t max) {
    std::int64_t v = 0;
    if (!Intero(v, min, max)) return false;
    dest = static_cast<T>(v);
    return true;
  }
  bool Testo(std::string& dest) {
    if (!errore_.empty()) return false;
    auto x = t_.LeggiCampo();
    if (!x) return Fallisci("fine del file");
    dest = *x;
    return true;
  }
  bool Fallisci(std::string motivo) {
    if (errore_.empty()) errore_ = std::move(motivo);
    return false;
  }

 private:
  LettoreTesto& t_;
  std::string errore_;
};

// Appends values in the number form (" 12 ", "-3 ") to a text, line by line.
class ScrittoreValori {
 public:
  void Valore(std::int64_t v) { buf_ += TestoNumero(v); }
  void FineRiga() { buf_ += "\r\n"; }
  void Riga(std::int64_t v) {
    Valore(v);
    FineRiga();
  }
  void RigaTesto(const std::string& s) {
    buf_ += s;
    FineRiga();
  }
  std::string& Contenuto() { return buf_; }

 private:
  std::string buf_;
};

}  // namespace zef
