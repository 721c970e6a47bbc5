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
    if (!threw) log::Error("The asset at '{}' failed to load", address);
    state->operation->Complete(AsyncStatus::Failed, "The asset at '" + address + "' failed to load");
    co_return;
  }
  state->operation->Complete(AsyncStatus::Succeeded);
}

void Assets::ReleaseAddress(const std::string& address, const std::shared_ptr<detail::AssetState>& state) {
  auto it = entries_.find(address);
  if (it == entries_.end() || it->second.state != state || it->second.count == 0) return;
  if (--it->second.count == 0) {
    // Copies of released handles may linger: they no longer hold the asset.
    it->second.state->value.reset();
    it->second.state.reset();
  }
}

std::size_t Assets::ReferenceCount(const std::string& address) const {
  auto it = entries_.find(address);
  return it != entries_.end() ? it->second.count : 0;
}

InstanceHandle Assets::Instantiate(const std::string& address, Node* parent) {
  Node* instance = Templates::Instantiate(address, parent);
  return instance != nullptr ? InstanceHandle{instance, address} : InstanceHandle{};
}

void Assets::ReleaseInstance(InstanceHandle& handle) {
  Destroy(handle.instance);
  handle = {};
}

}  // namespace engine
