#pragma once
// A multicast event of listeners (object and member function) and of plain callbacks. Emitting calls
// them in connection order from a snapshot; a listener whose object is destroyed is skipped and
// dropped. An error thrown by one receiver is logged and the others still run.
#include "engine/log/Log.h"
#include "engine/scene/Listener.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  void Connect(Listener<Args...> listener) { entries_.push_back({std::move(listener), {}, 0}); }
  template <class T>
  void Connect(T* target, void (T::*method)(Args...)) {
    Connect(Listener<Args...>(target, method));
  }
  // Removes the first entry equal to `listener`.
  void Disconnect(const Listener<Args...>& listener) {
    auto it = std::ranges::find_if(entries_, [&](const Entry& e) { return e.id == 0 && e.listener == listener; });
    if (it != entries_.end()) entries_.erase(it);
  }
  template <class T>
  void Disconnect(T* target, void (T::*method)(Args...)) {
    Disconnect(Listener<Args...>(target, method));
  }

  // A plain callback, removed by the returned id.
  std::uint64_t Add(Callback callback) {
    entries_.push_back({{}, std::move(callback), nextId_});
    return nextId_++;
  }
  void Remove(std::uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }

  void Emit(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    bool dead = false;
    for (auto& entry : snapshot) {
      try {
        if (entry.id != 0) {
          entry.callback(args...);
        } else if (!entry.listener(args...)) {
          dead = true;
        }
      } catch (...) {
        log::CurrentException("Event receiver");
      }
    }
    if (dead) std::erase_if(entries_, [](const Entry& e) { return e.id == 0 && !e.listener.IsAlive(); });
  }

 private:
  struct Entry {
    Listener<Args...> listener;
    Callback callback;
    std::uint64_t id;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
