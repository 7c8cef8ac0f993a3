#pragma once
// Each window of the program exists once, is created on first use and is reached by its type.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zef {

class RegistroFinestre {
 public:
  template <typename T>
  T* Trova() const {
    auto it = finestre_.find(std::type_index(typeid(T)));
    return it == finestre_.end() ? nullptr : qobject_cast<T*>(it->second.data());
  }

  // The window of type T, created by crea when it does not exist yet.
  template <typename T>
  T& Ottieni(const std::function<T*()>& crea) {
    if (T* t = Trova<T>()) return *t;
    T* t = crea();
    finestre_[std::type_index(typeid(T))] = t;
    return *t;
  }

  // Every live window, for the shutdown.
  std::vector<QWidget*> Tutte() const {
    std::vector<QWidget*> v;
    for (const auto& [tipo, w] : finestre_)
      if (w) v.push_back(w.data());
    return v;
  }

 private:
  std::unordered_map<std::type_index, QPointer<QWidget>> finestre_;
};

}  // namespace zef
