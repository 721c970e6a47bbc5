/*
 * Clips each rectangle's world box against the box handed down by its parent and works from there
 * towards the leaves. Update turns a changed node into dirty flags and refreshes the world box;
 * LateUpdate then reads the flags and decides where a calculation starts. A calculation stores the
 * result, emits the signals and goes on into the children, so receivers can run in the middle of a
 * pass. The links between calculators are plain pointers without ownership, and OnEnable,
 * OnDisable and OnParentChanged keep both ends of each link in step.
 */
#include "challenge/UIVisibilityCalculator.h"

#include "engine/scene/Node.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Quarnel::Pellion {

bool VisibilityBounds::Intersects(const VisibilityBounds& other) const {
  // The ranges must overlap on all three axes. Flat boxes at the same depth, z 0 to 0 against z 0
  // to 0, pass only because equal edges count.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

engine::ui::RectTransform& UIVisibilityCalculator::RectTransform() {
  if (rect_ == nullptr) rect_ = &engine::ui::RectTransform::Of(GetNode());
  return *rect_;
}

void UIVisibilityCalculator::Register(UIVisibilityCalculator* calculator) {
  // A second registration is ignored, so a child is calculated once per walk of the list.
  if (std::ranges::find(registered_, calculator) == registered_.end()) registered_.push_back(calculator);
}

void UIVisibilityCalculator::Unregister(UIVisibilityCalculator* calculator) { std::erase(registered_, calculator); }

void UIVisibilityCalculator::SetDirtyFlags(DirtyFlags flags) {
  dirtyFlags_ = static_cast<DirtyFlags>(dirtyFlags_ | flags);
  // The mark climbs one level only: the parent gets Children, which does not contain Self, so the
  // grandparent is not marked by it.
  if ((flags & Self) != 0 && parent_ != nullptr) parent_->SetDirtyFlags(Children);
}

void UIVisibilityCalculator::SetState(UIVisibilityState state) {
  if (state_ == state) return;
  state_ = state;
  // The new state is stored first, so a receiver that reads State() already sees it.
  OnVisibilityChanged.Emit(state);
}

// Joining and leaving the tree. The lists stay in step with the parent pointers: a calculator is in its
// parent's list exactly while it names that parent, and only enabled calculators are in the tree. Nodes
// wake children before parents, so a parent that becomes enabled collects the calculators below it. The
// calculations walk a copy of the list and skip a child that left it meanwhile: a receiver may hide one.

UIVisibilityCalculator* UIVisibilityCalculator::NearestAbove(const engine::Node& node) {
  for (const engine::Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    auto* found = above->GetComponent<UIVisibilityCalculator>();
    // A disabled calculator is passed over, and the search goes on above it.
    if (found != nullptr && found->IsActiveAndEnabled()) return found;
  }
  return nullptr;
}

void UIVisibilityCalculator::JoinTree() {
  TryRegister(NearestAbove(GetNode()));
  CollectBelow(GetNode());
  // Needed for a new root: TryRegister returns early when the parent was and stays null, and so
  // marks nothing.
  SetDirtyFlags(Self);
}

void UIVisibilityCalculator::TryRegister(UIVisibilityCalculator* parent) {
  if (parent == parent_) return;
  // A refused parent leaves the present link as it is.
  if (parent != nullptr && (!parent->IsActiveAndEnabled() || !GetNode().IsChildOf(&parent->GetNode()))) return;
  Detach();
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->Register(this);
    SetDirtyFlags(Self);  // its visible part now comes from another box
  }
}

void UIVisibilityCalculator::Detach() {
  if (parent_ != nullptr) parent_->Unregister(this);
  parent_ = nullptr;
}

void UIVisibilityCalculator::CollectBelow(const engine::Node& node) {
  for (const auto& child : node.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* found = child->GetComponent<UIVisibilityCalculator>();
    if (found != nullptr && found->IsActiveAndEnabled()) {
      // The walk stops at the first enabled calculator of each branch, because those deeper down
      // have a nearer parent than this one.
      found->TryRegister(NearestAbove(*child));
    } else {
      CollectBelow(*child);
    }
  }
}

void UIVisibilityCalculator::OnEnable() {
  RectTransform().DimensionsChanged.Connect(this, &UIVisibilityCalculator::OnDimensionsChanged);
  RectTransform().ParentChanged.Connect(this, &UIVisibilityCalculator::OnParentChanged);
  JoinTree();
}

void UIVisibilityCalculator::OnDisable() {
  RectTransform().DimensionsChanged.Disconnect(this, &UIVisibilityCalculator::OnDimensionsChanged);
  RectTransform().ParentChanged.Disconnect(this, &UIVisibilityCalculator::OnParentChanged);
  // The children go to this calculator's parent, the last first; one that the parent cannot take
  // becomes a root.
  const auto children = registered_;
  // Each child's parent pointer is cleared before it registers elsewhere, so its Detach does not
  // reach back into this list. The explicit mark in the loop covers a child that becomes a root,
  // for which TryRegister returns early.
  registered_.clear();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->parent_ = nullptr;
    (*it)->TryRegister(parent_);
    (*it)->SetDirtyFlags(Self);
  }
  // Last, because the loop above still hands the children to parent_.
  Detach();
}

void UIVisibilityCalculator::OnParentChanged() {
  Detach();
  if (IsActiveAndEnabled()) JoinTree();
}

void UIVisibilityCalculator::OnDimensionsChanged() { SetDirtyFlags(Self); }

void UIVisibilityCalculator::Update() {
  engine::Node& node = GetNode();
  if (node.HasChanged()) {
    SetDirtyFlags(Self);
    node.ClearChanged();
  }
  // Self stays set here, since LateUpdate needs it to know that a calculation is due.
  if (AreFlagsSet(Self)) UpdateBounds();
}

void UIVisibilityCalculator::LateUpdate() {
  // When the parent is marked with Children, its own late pass calculates this one. Say A moved
  // and its sibling B did not: A leaves the work to the parent, which calculates A and skips B.
  if (!AreFlagsSetInParent(Children) && AreFlagsSet(Self)) {
    Calculate();
    return;
  }
  if (!AreFlagsSet(Children)) return;
  // Only the children that moved: a sibling's move leaves the others alone.
  const auto children = registered_;
  for (auto* child : children) {
    if (child->parent_ == this && child->AreFlagsSet(Self)) child->Calculate(VisibleBounds());
  }
  ClearFlags(Children);
}

void UIVisibilityCalculator::Calculate() {
  if (!IsRoot()) {
    // Below a root the visible part depends on the parent's, so the calculation needs it.
    Calculate(parent_->VisibleBounds());
    return;
  }
  // A root is not clipped: it emits no rectangle and hands down its whole world box.
  SetState(UIVisibilityState::Visible);
  if (AreFlagsSet(Self)) {
    UpdateBounds();
    ClearFlags(Self);
  }
  const auto children = registered_;
  for (auto* child : children) {
    if (child->parent_ == this) child->Calculate(worldBounds_);
  }
  dirtyFlags_ = None;
}

void UIVisibilityCalculator::Calculate(const VisibilityBounds& parentBounds) {
  if (AreFlagsSet(Self)) {
    UpdateBounds();
    ClearFlags(Self);
  }
  // Since touching boxes intersect, a box shrunk to a point needs its own test. A flat box is not
  // zero-sized as long as it has width or height.
  if (worldBounds_.IsZeroSize() || parentBounds.IsZeroSize() || !worldBounds_.Intersects(parentBounds)) {
    // The result collapses to a point, so the children get a zero-size box and turn invisible in
    // the same pass. With x 0 to 100 against a parent's 200 to 300, the point lies at x 250.
    intersectionBounds_ = {parentBounds.Center(), parentBounds.Center()};
    const glm::vec2 centre = RectTransform().GetRect().Center();
    intersectionLocalRect_ = {centre, glm::vec2(0)};
    // Emitted before the state changes, so that only the step from visible to invisible reports
    // the empty rectangle.
    if (state_ == UIVisibilityState::Visible) OnIntersectionRectUpdated.Emit(intersectionLocalRect_);
    SetState(UIVisibilityState::Invisible);
  } else {
    UpdateIntersectionBounds(parentBounds);
    UpdateIntersectionLocalRect();
    OnIntersectionRectUpdated.Emit(intersectionLocalRect_);
    SetState(UIVisibilityState::Visible);
  }
  const auto children = registered_;
  for (auto* child : children) {
    if (child->parent_ == this) child->Calculate(intersectionBounds_);
  }
  dirtyFlags_ = None;
}

void UIVisibilityCalculator::UpdateBounds() {
  worldCorners_ = RectTransform().WorldCorners();
  // The box encloses all four corners: a square of side 2 turned by 45 degrees gives a box about
  // 2.83 wide.
  worldBounds_ = {worldCorners_[0], worldCorners_[0]};
  for (std::size_t i = 1; i < worldCorners_.size(); ++i) {
    worldBounds_.min = glm::min(worldBounds_.min, worldCorners_[i]);
    worldBounds_.max = glm::max(worldBounds_.max, worldCorners_[i]);
  }
}

void UIVisibilityCalculator::UpdateIntersectionBounds(const VisibilityBounds& bounds) {
  // Expects boxes that intersect, or min could exceed max. Own x 0 to 100 within 60 to 200 gives
  // 60 to 100.
  intersectionBounds_ = {glm::max(worldBounds_.min, bounds.min), glm::min(worldBounds_.max, bounds.max)};
}

void UIVisibilityCalculator::UpdateIntersectionLocalRect() {
  glm::vec2 lo(std::numeric_limits<float>::infinity());
  glm::vec2 hi(-std::numeric_limits<float>::infinity());
  const engine::Node& node = GetNode();
  // The bits of the index pick min or max per axis: 5 is max x, min y, max z. All eight corners
  // are needed because the node may be rotated against the world axes.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 world((corner & 1) != 0 ? intersectionBounds_.max.x : intersectionBounds_.min.x,
                          (corner & 2) != 0 ? intersectionBounds_.max.y : intersectionBounds_.min.y,
                          (corner & 4) != 0 ? intersectionBounds_.max.z : intersectionBounds_.min.z);
    const glm::vec3 local = node.InverseTransformPoint(world);
    lo = glm::min(lo, glm::vec2(local));
    hi = glm::max(hi, glm::vec2(local));
  }
  intersectionLocalRect_ = engine::ui::Rect::FromMinMax(lo, hi);
}

}  // namespace Quarnel::Pellion
