#pragma once
// A node of the scene graph: a name, a 3D transform, a layer, an active flag, ordered children and
// components. The scene owns nodes (shared ownership inside the scene, so that Refs and member
// coroutines work); everyone else holds a Ref<Node> or a pointer valid until destruction takes effect.
//
// Transform: local position, rotation and scale; the world matrix is cached and recomputed on demand
// after a change of this node or an ancestor. y points up; Forward() is -z, the way a camera looks.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Node final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  Node(Key /*key*/, std::string name);
  ~Node() override;

  // A new active node under `parent`, or a root of the scene being built (else the active scene).
  static Node* Create(std::string name, Node* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Sets the layer of this node and of every descendant, depth first.
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneHandle GetScene() const;

  // Hierarchy.
  Node* Parent() const { return parent_; }
  Node* Root();
  // Keeps the world position, rotation and scale unless told otherwise. A null parent makes it a root
  // of its own scene. Throws InvalidOperationError for a parent inside its own subtree.
  void SetParent(Node* parent, bool keepWorld = true);
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return children_.at(index).get(); }
  const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // The descendant at a path of names, "A/B" (first match at each step), or null.
  Node* Find(std::string_view path) const;
  bool IsChildOf(const Node* ancestor) const;

  // Local transform.
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  // Degrees about x, then y, then z.
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 LocalEulerAngles() const;
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  void SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

  // World transform.
  const glm::mat4& WorldMatrix() const;
  glm::mat4 LocalMatrix() const;
  glm::vec3 Position() const { return glm::vec3(WorldMatrix()[3]); }
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 LossyScale() const;
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, -1); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
  // Turns about the world `axis` through `point` by `degrees`.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns so that Forward() points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
  // True after a change of this transform or an ancestor's, until ClearChanged.
  bool HasChanged() const { return changed_; }
  void ClearChanged() { changed_ = false; }

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && component->IsAlive()) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && component->IsAlive())
        out.push_back(found);
    }
  }
  // This node first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
      if (auto* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  std::shared_ptr<Node> Shared() { return std::static_pointer_cast<Node>(shared_from_this()); }
  bool IsDestroying() const { return destroying_; }

 private:
  friend class Component;
  friend class SceneManager;
  friend class Scene;
  friend void Destroy(Node* node);
  friend void Destroy(Component* component);

  void Attach(std::shared_ptr<Component> component);
  void MarkDirty();
  // Recomputes activeInHierarchy below and at this node, collecting changed nodes children first.
  void CollectActivity(bool parentActive, std::vector<Node*>& changed);
  void RefreshActivity();
  void RefreshComponents();
  void SetSceneRecursively(Scene* scene);
  std::vector<std::shared_ptr<Node>>& Siblings();

  std::string name_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  bool changed_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool destroyQueued_ = false;
  bool wakePending_ = false;
  int layer_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// Destruction takes effect in the frame's last step: components are disabled, then told OnDestroy,
// then Refs to them turn false. Repeating it, or destroying what is already gone, does nothing.
void Destroy(Node* node);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& ref) {
  if (T* target = ref.TryGet()) Destroy(target);
}

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return node_->GetComponentInParent<T>();
}

}  // namespace engine
