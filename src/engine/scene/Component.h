#pragma once
// A component lives on one node and receives the node's lifecycle calls, in this order:
//   Awake      once, the first time its node is active in the hierarchy (enabled or not);
//   OnEnable   each time it becomes active and enabled;
//   Start      once, in the frame's "starts" step after it first became active and enabled;
//   Update, LateUpdate   each frame while active and enabled, from the frame after Start on;
//   OnDisable  each time it stops being active and enabled (also when destroyed);
//   OnDestroy  once, when destruction takes effect, if Awake ran.
// A call that throws is logged and the frame goes on. The constructor runs before the component is on
// its node: reach the node from Awake on.
#include "engine/async/Cancellation.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>

namespace engine {

class Node;
class SceneManager;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // The node it lives on. Stays readable after destruction (its memory is kept while this lives).
  Node& GetNode() const { return *node_; }
  Ref<Node> NodeRef() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const { return enabledState_; }
  bool HasStarted() const { return started_; }

  // Cancelled when destruction takes effect; bounds the work this component starts.
  CancellationToken DestroyToken();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the frame loop that the component has no per-frame work, so it is not
  // called again: an override never calls them.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneManager;
  friend void Destroy(Node* node);
  friend void Destroy(Component* component);

  // Brings the calls in line with the node's state (idempotent).
  void Refresh();

  std::shared_ptr<Node> node_;
  std::unique_ptr<CancellationTokenSource> destroySource_;
  std::int32_t updateIndex_ = -1;
  std::int32_t lateIndex_ = -1;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  bool enabled_ = true;
  bool awake_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  bool destroyQueued_ = false;
};

}  // namespace engine
