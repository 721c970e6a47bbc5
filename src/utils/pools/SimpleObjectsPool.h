/*
 * Recycles scene instances between an idle list and the containers handed to callers. GetObject
 * wakes an idle instance or makes one, and wraps it in a container; disposing that container calls
 * ReturnObject, which deactivates the instance under the root and lists it as idle again. The
 * container keeps a plain pointer to its pool, so the pool has to outlive each container that has
 * not been disposed.
 */
#pragma once
// A pool of scene objects made from a template whose root carries a component T. Idle instances wait
// inactive under the pool's persistent root; the idle list is a stack, so the most recently returned
// instance is handed out first, and a new one is made only when none is idle.
#include "engine/Errors.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventType.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace Quarnel::Foundation::Utils {

template <class T>
class IObjectsPool;

// One handed-out instance. Disposing it (or destroying it) gives the instance back, once.
template <class T>
class PoolableObjectContainer {
 public:
  PoolableObjectContainer(IObjectsPool<T>* pool, T* instance) : pool_(pool), object_(instance) {
    if (pool == nullptr || instance == nullptr) {
      throw engine::InvalidOperationError("Attemted to construct invalid poolable object container!");
    }
  }
  PoolableObjectContainer(const PoolableObjectContainer&) = delete;
  PoolableObjectContainer& operator=(const PoolableObjectContainer&) = delete;
  ~PoolableObjectContainer() { Dispose(); }

  IObjectsPool<T>* Pool() const { return pool_; }
  T* Object() const { return object_.TryGet(); }
  bool IsValid() const { return pool_ != nullptr && object_.Raw() != nullptr; }
  void Dispose() {
    if (!IsValid()) return;
    // The pool reads Object() during this call, so the fields are cleared only afterwards; once
    // they are null, a second Dispose or the destructor stops at the check above.
    pool_->ReturnObject(*this);
    pool_ = nullptr;
    object_ = nullptr;
  }

 private:
  IObjectsPool<T>* pool_;
  engine::Ref<T> object_;
};

template <class T>
class IObjectsPool {
 public:
  virtual ~IObjectsPool() = default;
  virtual std::unique_ptr<PoolableObjectContainer<T>> GetObject() = 0;
  virtual void ReturnObject(PoolableObjectContainer<T>& container) = 0;
};

template <class T>
class SimpleObjectsPool final : public IObjectsPool<T> {
 public:
  explicit SimpleObjectsPool(engine::Template original, int initialSize = 0) : originalObject(std::move(original)) {
    if (!originalObject.IsValid()) {
      throw engine::InvalidOperationError("Attemted to create SimpleObjectsPool with invalid original object");
    }
    auto* made = engine::Node::Create(fmt::format("Pool ({0})", detail::DemangledName(typeid(T))));
    engine::SceneManager::Current().DontDestroyOnLoad(made);
    root = made;
    for (int i = 0; i < initialSize; ++i) {
      // A failed instantiation is skipped, so the pool can start with fewer than initialSize idle
      // instances.
      if (T* made = Make()) {
        made->GetNode().SetActive(false);
        availableObjects.push_back(made);
      }
    }
  }
  SimpleObjectsPool(const SimpleObjectsPool&) = delete;
  SimpleObjectsPool& operator=(const SimpleObjectsPool&) = delete;
  ~SimpleObjectsPool() override { Dispose(); }

  std::unique_ptr<PoolableObjectContainer<T>> GetObject() override {
    T* instance = nullptr;
    // Idle instances can be destroyed while they wait; their references give null here and are
    // dropped. With A, B and C idle and C destroyed, C is popped and skipped, then B is handed out
    // and A stays.
    while (instance == nullptr && !availableObjects.empty()) {
      instance = availableObjects.back().TryGet();
      availableObjects.pop_back();
    }
    if (instance == nullptr) instance = Make();
    // Callers have to check for null: it means nothing usable was idle and the template gave no
    // instance.
    if (instance == nullptr) return nullptr;
    instance->GetNode().SetActive(true);
    return std::make_unique<PoolableObjectContainer<T>>(this, instance);
  }

  void ReturnObject(PoolableObjectContainer<T>& container) override {
    T* instance = container.Object();
    engine::Node* parent = root.TryGet();
    if (instance == nullptr || parent == nullptr) return;
    // A second return of an instance that is already idle is ignored; a duplicate entry would let
    // two callers receive the same object.
    for (const auto& idle : availableObjects) {
      if (idle.TryGet() == instance) return;
    }
    availableObjects.push_back(instance);
    instance->GetNode().SetParent(parent, true);
    instance->GetNode().SetActive(false);
  }

  // The number of idle instances.
  std::size_t Count() const { return availableObjects.size(); }

  void Dispose() {
    for (const auto& idle : availableObjects) {
      if (T* instance = idle.TryGet()) engine::Destroy(&instance->GetNode());
    }
    availableObjects.clear();
    engine::Destroy(root);
    // ReturnObject does nothing while the root is null, so instances returned after this point
    // stay off the idle list.
    root = nullptr;
  }

 private:
  T* Make() { return originalObject.Instantiate<T>(root.TryGet()); }

  engine::Template originalObject;
  engine::Ref<engine::Node> root;
  std::vector<engine::Ref<T>> availableObjects;
};

}  // namespace Quarnel::Foundation::Utils
