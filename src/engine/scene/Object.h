#pragma once
// The base of everything the scene owns, and the weak handle that everyone else holds.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Raised when a Ref is used after its target was destroyed.
class DeadRefError : public std::logic_error {
 public:
  DeadRefError() : std::logic_error("Ref used after its target was destroyed") {}
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Object(Object&&) = delete;
  Object& operator=(Object&&) = delete;
  virtual ~Object() = default;

  // False from the moment destruction takes effect; memory may live on (a coroutine keeps its owner's).
  bool IsAlive() const { return alive_; }

 protected:
  // Called by the owner (the scene) when destruction takes effect. Idempotent.
  void MarkDestroyed() { alive_ = false; }
  friend class ObjectLifetime;

 private:
  bool alive_ = true;
};

// Lets owners end an object's life without making MarkDestroyed public.
class ObjectLifetime {
 public:
  static void End(Object& object) { object.MarkDestroyed(); }
};

// A weak handle: false once the target is destroyed, and throws DeadRefError if used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                      // NOLINT(google-explicit-constructor)
  Ref(const std::shared_ptr<T>& target) : target_(target) {}  // NOLINT(google-explicit-constructor)
  // From a raw pointer to an object owned by a shared_ptr (for example `this`).
  Ref(T* target) {  // NOLINT(google-explicit-constructor)
    if (target != nullptr) target_ = std::shared_ptr<T>(target->weak_from_this().lock(), target);
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Weak()) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return TryGet() != nullptr; }

  // The target, or null when it is gone.
  T* TryGet() const noexcept {
    auto locked = target_.lock();
    return locked && locked->IsAlive() ? locked.get() : nullptr;
  }
  std::shared_ptr<T> Lock() const noexcept {
    auto locked = target_.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
  }
  T* Get() const {
    T* target = TryGet();
    if (target == nullptr) throw DeadRefError{};
    return target;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  const std::weak_ptr<T>& Weak() const { return target_; }
  // Identity, alive or not.
  bool operator==(const Ref& other) const {
    return !target_.owner_before(other.target_) && !other.target_.owner_before(target_) && Raw() == other.Raw();
  }
  const void* Raw() const noexcept { return target_.lock().get(); }

 private:
  std::weak_ptr<T> target_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
  return Ref<T>(std::dynamic_pointer_cast<T>(from.Weak().lock()));
}

}  // namespace engine
