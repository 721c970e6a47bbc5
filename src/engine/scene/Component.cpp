/*
 * Turns a component's flags and its node's activity into lifecycle calls. Changes end in Refresh,
 * which compares the wanted state with the recorded one and makes only the calls that lead from
 * one to the other.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Component::~Component() = default;

Ref<Node> Component::NodeRef() const { return Ref<Node>(node_); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

// The source is made on first request; a component that is already destroyed gets a cancelled
// token.
CancellationToken Component::DestroyToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<CancellationTokenSource>();
    if (!IsAlive()) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

namespace {
template <class F>
void Guarded(const char* what, const Node& node, F&& call) {
  try {
    call();
  } catch (...) {
    log::CurrentException(fmt::format("{} on '{}'", what, node.Name()));
  }
}
}  // namespace

void Component::Refresh() {
  if (!IsAlive() || node_ == nullptr) return;
  auto& manager = SceneManager::Current();
  if (manager.buildDepth_ > 0) {
    manager.DeferWake(*node_);
    return;
  }
  const Node& node = *node_;
  auto live = [&] { return IsAlive() && !destroying_ && !node.destroying_ && node.activeInHierarchy_; };
  if (!awake_ && live()) {
    // Set before the call, so that a Refresh reached from inside Awake does not run it again.
    awake_ = true;
    Guarded("Awake", node, [this] { Awake(); });
  }
  // Asks live() anew, since Awake may have deactivated the node.
  const bool wanted = enabled_ && live();
  if (wanted && !enabledState_) {
    enabledState_ = true;
    Guarded("OnEnable", node, [this] { OnEnable(); });
    // OnEnable may have disabled the component again, and then it must not be queued.
    if (enabledState_) {
      if (started_) {
        manager.AddUpdate(*this);
      } else {
        manager.QueueStart(*this);
      }
    }
  } else if (!wanted && enabledState_) {
    enabledState_ = false;
    manager.RemoveUpdate(*this);
    Guarded("OnDisable", node, [this] { OnDisable(); });
  }
}

}  // namespace engine
