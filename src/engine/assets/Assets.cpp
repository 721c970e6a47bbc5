/*
 * Keeps one entry per address, whose state object is shared by the handles and by the coroutine
 * that loads it. A load raises the entry's count and starts that coroutine only when there is no
 * state yet; a release lowers the count and, at zero, either unloads or leaves the asset to the
 * budget sweep. Comparing state pointers tells the entry's present load from an earlier one, so
 * stale handles and loads change nothing.
 */
#include "engine/assets/Assets.h"

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/Template.h"

namespace engine {

Assets& Assets::Current() { return RunStatic<Assets>::Get(); }

std::shared_ptr<detail::AssetState> Assets::Failed(const std::string& message) {
  log::Error("{}", message);
  // This state is not stored in an entry, so releasing its handle lowers no count. It is complete
  // before the caller gets it: the failure shows in Status, not through Completed.
  auto state = std::make_shared<detail::AssetState>();
  state->operation->Complete(AsyncStatus::Failed, message);
  return state;
}

std::shared_ptr<detail::AssetState> Assets::Load(const std::string& address, std::type_index type) {
  auto it = entries_.find(address);
  if (it == entries_.end()) return Failed("No asset at '" + address + "'");
  Entry& entry = it->second;
  if (entry.type != type) return Failed("The asset at '" + address + "' is of another type");
  ++entry.count;
  entry.lastUse = ++useClock_;
  // A failed load also leaves its state here while handles hold it, so further loads share the
  // failure. The loader runs again only once the count has dropped to zero and the state is gone.
  if (!entry.state) {
    entry.state = std::make_shared<detail::AssetState>();
    Run(address, entry.state).Detach();
  }
  return entry.state;
}

Task<> Assets::Run(std::string address, std::shared_ptr<detail::AssetState> state) {
  bool cancelled = false;
  try {
    co_await NextFrame();
  } catch (const CancelledError&) {
    cancelled = true;
  }
  // Looked up again because the entry may have changed during the wait. If it was released to zero
  // and loaded anew, it holds another state, which that load's own Run completes.
  auto it = entries_.find(address);
  if (cancelled || it == entries_.end() || it->second.state != state) {
    state->operation->Complete(AsyncStatus::Failed, "The load of '" + address + "' was given up");
    co_return;
  }
  bool threw = false;
  try {
    state->value = it->second.load();
  } catch (...) {
    log::CurrentException(fmt::format("Loading the asset at '{}'", address));
    threw = true;
  }
  if (!state->value) {
    // A loader that returns null fails just like one that throws, but a throw has been logged
    // above.
    if (!threw) log::Error("The asset at '{}' failed to load", address);
    state->operation->Complete(AsyncStatus::Failed, "The asset at '" + address + "' failed to load");
    co_return;
  }
  Entry& entry = it->second;
  entry.bytes = entry.size(state->value.get());
  // Counted before Complete, whose listeners may release the last handle at once: Unload then
  // subtracts these bytes, so they must already be in the total.
  loadedBytes_ += entry.bytes;
  state->operation->Complete(AsyncStatus::Succeeded);
  KeepWithinBudget();
}

void Assets::ReleaseAddress(const std::string& address, const std::shared_ptr<detail::AssetState>& state) {
  auto it = entries_.find(address);
  if (it == entries_.end() || it->second.state != state || it->second.count == 0) return;
  Entry& entry = it->second;
  entry.lastUse = ++useClock_;
  if (--entry.count > 0) return;
  // A load under way or failed is given up; a loaded asset waits within the budget for its next load.
  if (budget_ == 0 || state->operation->Status() != AsyncStatus::Succeeded) {
    Unload(entry);
  } else {
    KeepWithinBudget();
  }
}

void Assets::Unload(Entry& entry) {
  // Copies of released handles may linger: they no longer hold the asset.
  if (entry.state) entry.state->value.reset();
  entry.state.reset();
  // Bytes are 0 for a load that never succeeded, which leaves the total as it was. Zeroing them
  // afterwards keeps a repeated unload from subtracting twice.
  loadedBytes_ -= entry.bytes;
  entry.bytes = 0;
}

void Assets::KeepWithinBudget() {
  // With a budget of 100, an unheld asset of 60 last used at 3, an unheld one of 50 last used at 5
  // and a held one of 30, the total of 140 drops to 80 by unloading the first. Entries of 0 bytes
  // are passed over, as they would free nothing.
  while (loadedBytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const Entry& entry = it->second;
      if (entry.count > 0 || !entry.state || entry.bytes == 0) continue;
      if (oldest == entries_.end() || entry.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == entries_.end()) return;  // what is left is held
    log::Debug("Assets: released '{}' ({} KB), the least recently used, to keep loaded assets within {} KB",
               oldest->first, (oldest->second.bytes + 1023) / 1024, budget_ / 1024);
    Unload(oldest->second);
  }
}

void Assets::SetMemoryBudget(std::size_t bytes) {
  budget_ = bytes;
  KeepWithinBudget();
}

bool Assets::IsLoaded(const std::string& address) const {
  const auto it = entries_.find(address);
  return it != entries_.end() && it->second.state && it->second.state->operation->Status() == AsyncStatus::Succeeded;
}

std::size_t Assets::ReferenceCount(const std::string& address) const {
  auto it = entries_.find(address);
  return it != entries_.end() ? it->second.count : 0;
}

InstanceHandle Assets::Instantiate(const std::string& address, Node* parent) {
  Node* instance = Templates::Instantiate(address, parent);
  // Instances are not counted in entries_; the handle alone tracks them.
  return instance != nullptr ? InstanceHandle{instance, address} : InstanceHandle{};
}

void Assets::ReleaseInstance(InstanceHandle& handle) {
  Destroy(handle.instance);
  handle = {};
}

}  // namespace engine
