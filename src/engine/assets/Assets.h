#pragma once
// The asset catalogue of one run: assets registered by address with a loader, loaded asynchronously
// through counted handles, and unloaded when the last handle is released. Templates (engine/scene/
// Template.h) are instantiated through it synchronously.
//
// Contracts:
// - A load completes in a later frame's waiting-tasks step, never inside LoadAsync.
// - Loads of one address share one load; each LoadAsync counts once, each Release once.
// - At zero a loaded asset stays while the loaded assets fit the memory budget, and a later load finds
//   it at once. Beyond the budget the catalogue lets go of the least recently used assets that no
//   handle holds (said at debug level); a later load of one runs the loader again. Held assets are
//   never let go, even beyond the budget. With no budget (0, until one is set) nothing is kept at zero.
// - An unknown address, an asset of another type or a loader that throws gives a Failed handle and
//   an error in the log naming the address.
#include "engine/async/AsyncOperation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

namespace detail {
struct AssetState {
  std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
  std::shared_ptr<void> value;
};
}  // namespace detail

template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  AssetHandle(std::string address, std::shared_ptr<detail::AssetState> state)
      : address_(std::move(address)), state_(std::move(state)) {}

  // False when empty or released.
  bool IsValid() const { return state_ != nullptr; }
  const std::string& Address() const { return address_; }
  AsyncStatus Status() const { return state_ ? state_->operation->Status() : AsyncStatus::None; }
  bool IsDone() const { return state_ && state_->operation->IsDone(); }
  float Progress() const { return state_ ? state_->operation->Progress() : 0; }
  // The asset once loaded; null before, after a failure and after release.
  std::shared_ptr<T> Result() const {
    return Status() == AsyncStatus::Succeeded ? std::static_pointer_cast<T>(state_->value) : nullptr;
  }
  // Raised once when the load ends (only while valid).
  Signal<>* Completed() const { return state_ ? &state_->operation->Completed : nullptr; }
  // Ends when the load has ended (successfully or not).
  Task<> Wait(CancellationToken token = {}) const {
    return WaitFor(state_ ? state_->operation : nullptr, std::move(token));
  }

 private:
  friend class Assets;
  std::string address_;
  std::shared_ptr<detail::AssetState> state_;
};

// The instance made from a template; releasing it destroys the instance.
struct InstanceHandle {
  Ref<Node> instance;
  std::string address;
  bool IsValid() const { return static_cast<bool>(instance); }
};

class Assets {
 public:
  static Assets& Current();

  // `size` tells the bytes a loaded asset takes, for the budget; sizeof(T) without it.
  template <class T>
  void Register(std::string address, std::function<std::shared_ptr<T>()> load,
                std::function<std::size_t(const T&)> size = {}) {
    Entry& entry = entries_[std::move(address)];
    entry.type = std::type_index(typeid(T));
    entry.load = [load = std::move(load)]() -> std::shared_ptr<void> { return load(); };
    entry.size = [size = std::move(size)](const void* asset) {
      return size ? size(*static_cast<const T*>(asset)) : sizeof(T);
    };
  }
  bool Contains(const std::string& address) const { return entries_.contains(address); }

  template <class T>
  AssetHandle<T> LoadAsync(const std::string& address) {
    return AssetHandle<T>(address, Load(address, std::type_index(typeid(T))));
  }
  // Counts down once and empties the handle; releasing an empty handle does nothing.
  template <class T>
  void Release(AssetHandle<T>& handle) {
    if (!handle.state_) return;
    ReleaseAddress(handle.address_, handle.state_);
    handle.state_.reset();
  }
  // How many handles of the address are held.
  std::size_t ReferenceCount(const std::string& address) const;
  // Whether the asset at the address is loaded now, held or kept within the budget.
  bool IsLoaded(const std::string& address) const;

  // The bytes that loaded assets may take before those that nothing holds are let go.
  void SetMemoryBudget(std::size_t bytes);
  std::size_t MemoryBudget() const { return budget_; }
  // The bytes of every loaded asset, held or not.
  std::size_t LoadedBytes() const { return loadedBytes_; }

  // Instantiates the template at `address` under `parent` at once; an invalid handle when that fails.
  InstanceHandle Instantiate(const std::string& address, Node* parent = nullptr);
  void ReleaseInstance(InstanceHandle& handle);

 private:
  struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<void>()> load;
    std::function<std::size_t(const void*)> size;
    std::shared_ptr<detail::AssetState> state;
    std::size_t count = 0;
    std::size_t bytes = 0;      // counted in loadedBytes_ while loaded
    std::uint64_t lastUse = 0;  // of useClock_, at its last load or release
  };
  std::shared_ptr<detail::AssetState> Load(const std::string& address, std::type_index type);
  void ReleaseAddress(const std::string& address, const std::shared_ptr<detail::AssetState>& state);
  void Unload(Entry& entry);
  // Lets go of the least recently used unheld assets until the loaded ones fit the budget.
  void KeepWithinBudget();
  Task<> Run(std::string address, std::shared_ptr<detail::AssetState> state);
  static std::shared_ptr<detail::AssetState> Failed(const std::string& message);

  std::map<std::string, Entry> entries_;
  std::size_t budget_ = 0;
  std::size_t loadedBytes_ = 0;
  std::uint64_t useClock_ = 0;
};

}  // namespace engine
