#pragma once
// A listener is an object and one of its member functions. Two listeners are equal when they name the
// same object and the same function, so the same pair can be removed later. An Object target is held
// weakly and the listener is skipped once that object is destroyed; any other target must outlive it.
#include "engine/scene/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class... Args>
class Listener {
 public:
  Listener() = default;

  template <class T>
  Listener(T* target, void (T::*method)(Args...)) : target_(target) {
    static_assert(sizeof(method) <= sizeof(Key), "member pointer too large");
    std::memcpy(key_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>) {
      owner_ = target->weak_from_this();
      weak_ = true;
    }
    invoke_ = [](void* self, const Key& key, Args... args) {
      void (T::*m)(Args...) = nullptr;
      std::memcpy(&m, key.data(), sizeof(m));
      (static_cast<T*>(self)->*m)(std::forward<Args>(args)...);
    };
  }

  // False once an Object target is destroyed (or when empty).
  bool IsAlive() const {
    if (invoke_ == nullptr) return false;
    if (!weak_) return true;
    auto owner = owner_.lock();
    return owner && owner->IsAlive();
  }

  // Calls the member function when the target lives; returns whether it was called.
  bool operator()(Args... args) const {
    if (invoke_ == nullptr) return false;
    // Holds the target for the call: it may drop the last other reference to itself.
    std::shared_ptr<Object> hold;
    if (weak_) {
      hold = owner_.lock();
      if (!hold || !hold->IsAlive()) return false;
    }
    invoke_(target_, key_, std::forward<Args>(args)...);
    return true;
  }

  bool operator==(const Listener& other) const {
    return target_ == other.target_ && invoke_ == other.invoke_ && key_ == other.key_;
  }
  const void* Target() const { return target_; }

 private:
  using Key = std::array<std::byte, 2 * sizeof(void*)>;
  void* target_ = nullptr;
  Key key_{};
  void (*invoke_)(void*, const Key&, Args...) = nullptr;
  std::weak_ptr<Object> owner_;
  bool weak_ = false;
};

template <class T, class... Args>
Listener<Args...> Listen(T* target, void (T::*method)(Args...)) {
  return Listener<Args...>(target, method);
}

}  // namespace engine
