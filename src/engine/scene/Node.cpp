/*
 * Keeps the scene tree, the cached transforms and the activity flags in step. A node is owned by
 * exactly one sibling list, its parent's children or its scene's roots, and moving it updates
 * list, parent and scene together. Transform setters store local values and mark the subtree
 * dirty, and WorldMatrix recomputes on demand. Activity is settled for a whole subtree before
 * components hear of it, and Destroy only queues the work with the SceneManager.
 */
#include "engine/scene/Node.h"

#include "engine/Errors.h"
#include "engine/scene/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node(Key /*key*/, std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  auto& manager = SceneManager::Current();
  if (parent != nullptr && !parent->IsAlive()) {
    throw InvalidOperationError("Cannot create a node under a destroyed node");
  }
  auto node = std::make_shared<Node>(Key{}, std::move(name));
  Node* raw = node.get();
  ++manager.nodeCount_;
  if (parent != nullptr) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    // A node made under an inactive parent starts inactive in the hierarchy, although its own flag
    // is on.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(node));
  } else {
    Scene& scene = manager.CreationScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(node));
  }
  // The sibling list holds the ownership by now, so the caller gets a plain borrowed pointer.
  return raw;
}

void Node::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

SceneHandle Node::GetScene() const { return scene_ != nullptr ? scene_->Handle() : SceneHandle{}; }

Node* Node::Root() {
  Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

// A node counts as its own child here. SetParent relies on that to refuse moving a node under
// itself.
bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

// Returns the owning list by reference, so that callers can reorder or remove entries in place.
std::vector<std::shared_ptr<Node>>& Node::Siblings() {
  if (parent_ != nullptr) return parent_->children_;
  if (scene_ == nullptr) throw InvalidOperationError("The node is not in a scene");
  return scene_->roots_;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!IsAlive()) throw DeadRefError{};
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(this)) {
    throw InvalidOperationError("A node cannot be moved under itself");
  }
  if (parent != nullptr && !parent->IsAlive()) throw InvalidOperationError("Cannot move a node under a destroyed node");
  // Read before the tree changes: afterwards these would be computed under the new parent.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();

  // Keeps the node alive between leaving the old list and entering the new one.
  auto self = Shared();
  auto& from = Siblings();
  from.erase(std::ranges::find(from, self));
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(self);
    if (parent->scene_ != scene_) SetSceneRecursively(parent->scene_);
  } else {
    parent_ = nullptr;
    scene_->roots_.push_back(self);
  }
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    glm::vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : glm::vec3(1);
    for (int i = 0; i < 3; ++i) {
      // Divides the parent's scale out per axis: a world scale of 6 under a parent of 2 becomes 3.
      // Where the parent's scale is 0 there is nothing to divide by, and the local value stays.
      localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : localScale_[i];
    }
  }
  // Needed even after the setters above, as localScale_ is written directly and without keepWorld
  // no setter has run.
  MarkDirty();
  // The new parent may differ in activity from the old one, which can wake or disable the whole
  // subtree.
  RefreshActivity();
}

void Node::SetSceneRecursively(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->SetSceneRecursively(scene);
}

std::size_t Node::SiblingIndex() const {
  auto& siblings = const_cast<Node*>(this)->Siblings();
  auto it = std::ranges::find_if(siblings, [this](const auto& node) { return node.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

// The index is the place after the move, and one past the end is clamped to the last place. Moving
// A to 2 in A, B, C first leaves B, C and then gives B, C, A.
void Node::SetSiblingIndex(std::size_t index) {
  auto& siblings = Siblings();
  const std::size_t from = SiblingIndex();
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  auto self = siblings[from];
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  changed_ = true;
}

void Node::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

// Takes one name per round and does not go back: if two living children are called A, "A/B" looks
// for B under the first one only. An empty path gives null because the walk never leaves this
// node, and a slash at the end is ignored.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node != nullptr) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == step && child->IsAlive()) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(node == this ? nullptr : node);
}

void Node::MarkDirty() {
  changed_ = true;
  // A dirty node's descendants are dirty already.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (const auto& child : children_) child->MarkDirty();
}

void Node::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = rotation;
  MarkDirty();
}

void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Applied z first, then x, then y.
  SetLocalRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

// Reads the angles back from the matrix of the y * x * z product that SetLocalEulerAngles builds,
// in which m[2][1] is minus the sine of x.
glm::vec3 Node::LocalEulerAngles() const {
  const glm::mat3 m = glm::mat3_cast(localRotation_);  // m[column][row]
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sx = std::clamp(-m[2][1], -1.0F, 1.0F);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.9999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and only their combination
    // is known, so z stays 0 and y takes it all. Angles (90, 50, 20) come back as about (90, 30,
    // 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Maps into 0 to 360, so -90 becomes 270. A tiny negative angle such as -0.0001 would read as
    // 359.9999, which the next line turns into 0.
    degrees[i] = std::fmod(degrees[i] + 360.0F, 360.0F);
    if (degrees[i] > 359.9995F) degrees[i] = 0;
  }
  return degrees;
}

void Node::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

void Node::SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  localPosition_ = position;
  localRotation_ = rotation;
  localScale_ = scale;
  MarkDirty();
}

// Scaling the rotation's columns and writing the translation into the last one equals translation
// * rotation * scale, without the full matrix products.
glm::mat4 Node::LocalMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1);
  return m;
}

const glm::mat4& Node::WorldMatrix() const {
  if (worldDirty_) {
    // Asking the parent first cleans the ancestors before this node. MarkDirty depends on that
    // order when it stops at a node that is already dirty.
    world_ = parent_ != nullptr ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
  }
  return world_;
}

void Node::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ != nullptr ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(position, 1))
                                      : position);
}

// Multiplies the rotations up the chain and does not extract them from the world matrix, where
// scale is mixed in.
glm::quat Node::Rotation() const { return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_; }

void Node::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// A product per axis that ignores rotation, so it is only approximate for a rotated node under an
// unevenly scaled parent.
glm::vec3 Node::LossyScale() const { return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Node::TransformPoint(const glm::vec3& local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

// Swings the position around the point and turns the node by the same amount. With the origin as
// point, 90 degrees about y takes (1, 0, 0) to (0, 0, -1). The final normalize keeps rounding
// errors from adding up over repeated turns.
void Node::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  const glm::quat rotation = Rotation();
  SetPosition(point + turn * (Position() - point));
  SetRotation(glm::normalize(turn * rotation));
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 direction = target - Position();
  // A target at the node's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6F) return;
  const glm::vec3 forward = glm::normalize(direction);
  glm::vec3 upAxis = glm::normalize(up);
  // An up axis almost parallel to the view direction cannot fix the roll, as when looking straight
  // up with the default up, so z takes its place.
  if (std::abs(glm::dot(forward, upAxis)) > 0.9999F) upAxis = glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAt(forward, upAxis));
}

void Node::Attach(std::shared_ptr<Component> component) {
  if (!IsAlive()) throw InvalidOperationError("Cannot add a component to a destroyed node");
  component->node_ = Shared();
  Component& added = *component;
  components_.push_back(std::move(component));
  // Comes last because it may run Awake at once, which expects the node to be set and the
  // component to be in the list.
  added.Refresh();
}

void Node::CollectActivity(bool parentActive, std::vector<Node*>& changed) {
  const bool active = parentActive && activeSelf_;
  if (active == activeInHierarchy_) return;  // so are the descendants
  activeInHierarchy_ = active;
  for (const auto& child : children_) child->CollectActivity(active, changed);
  changed.push_back(this);
}

void Node::RefreshActivity() {
  std::vector<Node*> changed;
  CollectActivity(parent_ == nullptr || parent_->activeInHierarchy_, changed);
  // The components are told only after the whole subtree has its new flags, so a callback that
  // looks at a relative finds the new state there.
  for (Node* node : changed) node->RefreshComponents();
}

void Node::RefreshComponents() {
  auto& manager = SceneManager::Current();
  if (manager.buildDepth_ > 0) {
    manager.DeferWake(*this);
    return;
  }
  // By index: a call may add components to this node.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // A copy of the pointer, since a call that adds a component may reallocate the list under a
    // reference.
    auto component = components_[i];
    component->Refresh();
  }
}

// Does nothing without a current manager. The flag keeps a node from being queued twice, and the
// queued shared pointer holds on to the node until the manager gets to it.
void Destroy(Node* node) {
  auto* manager = SceneManager::TryCurrent();
  if (manager == nullptr || node == nullptr || !node->IsAlive() || node->destroyQueued_) return;
  node->destroyQueued_ = true;
  manager->QueueDestroy({node->Shared(), nullptr});
}

// Works as for a node, but fills the second slot of the queue entry and leaves the node slot null.
void Destroy(Component* component) {
  auto* manager = SceneManager::TryCurrent();
  if (manager == nullptr || component == nullptr || !component->IsAlive() || component->destroyQueued_) return;
  component->destroyQueued_ = true;
  manager->QueueDestroy({nullptr, std::static_pointer_cast<Component>(component->shared_from_this())});
}

}  // namespace engine
