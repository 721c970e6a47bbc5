/*
 * Keeps a node's rectangle in step with its layout values, its parent's rectangle and moves made
 * directly on the node. Setters edit a copy of layout_ and hand it to SetLayout, which resolves a
 * change at once; a changed rectangle marks those below it dirty and queues them. Resolve brings
 * the parent up to date first, then places the node and remembers the spot in applied_, against
 * which AdoptNodeMove detects outside moves. Layout groups hear of changes through the UiSystem,
 * if there is one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {

RectTransform::~RectTransform() = default;

RectTransform& RectTransform::Of(Node& node) {
  if (auto* existing = node.GetComponent<RectTransform>()) return *existing;
  return *node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
  Node* parent = GetNode().Parent();
  // A missing parent rectangle is looked up again each time, since the parent may gain a
  // RectTransform later.
  if (parent != parentLookedUp_ || (parentRect_ == nullptr && parent != nullptr)) {
    parentLookedUp_ = parent;
    parentRect_ = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  }
  return parentRect_;
}

// Children cache a pointer to this component; clearing it makes them look again rather than follow
// a dangling pointer.
void RectTransform::OnDestroy() {
  for (const auto& child : GetNode().Children()) {
    if (auto* rect = child->GetComponent<RectTransform>(); rect != nullptr && rect->parentRect_ == this) {
      rect->parentRect_ = nullptr;
      rect->parentLookedUp_ = nullptr;
    }
  }
}

void RectTransform::SetLayout(const RectLayout& layout) {
  // Brings applied_ up to date first; otherwise Resolve would add a pending node move on top of
  // the new layout.
  AdoptNodeMove();
  if (layout == layout_) return;
  layout_ = layout;
  Invalidate();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  RectLayout l = layout_;
  l.anchorMin = value;
  SetLayout(l);
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
  RectLayout l = layout_;
  l.anchorMax = value;
  SetLayout(l);
}
void RectTransform::SetPivot(glm::vec2 value) {
  RectLayout l = layout_;
  l.pivot = value;
  SetLayout(l);
}
glm::vec2 RectTransform::AnchoredPosition() const {
  AdoptNodeMove();
  return layout_.anchoredPosition;
}
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  AdoptNodeMove();
  RectLayout l = layout_;
  l.anchoredPosition = value;
  SetLayout(l);
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
  RectLayout l = layout_;
  l.sizeDelta = value;
  SetLayout(l);
}
void RectTransform::SetOffsetMin(glm::vec2 value) {
  // The offset arithmetic reads anchoredPosition, so a node move has to be in it before the copy
  // is made.
  AdoptNodeMove();
  RectLayout l = layout_;
  l.SetOffsetMin(value);
  SetLayout(l);
}
void RectTransform::SetOffsetMax(glm::vec2 value) {
  AdoptNodeMove();
  RectLayout l = layout_;
  l.SetOffsetMax(value);
  SetLayout(l);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  RectTransform* parent = ParentRect();
  // Without a parent rectangle the anchors span nothing and sizeDelta becomes the size itself.
  glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0);
  RectLayout l = layout_;
  ui::SetSizeWithCurrentAnchors(l, axis, size, parentSize);
  SetLayout(l);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  RectLayout l = layout_;
  l.anchorMin = glm::vec2(0);
  l.anchorMax = glm::vec2(1);
  l.SetOffsetMin({left, bottom});
  // Right and top margins point inwards, hence the signs: 10 on all four sides with a centred
  // pivot ends as sizeDelta -20 and anchoredPosition 0.
  l.SetOffsetMax({-right, -top});
  SetLayout(l);
}

Rect RectTransform::GetRect() const {
  Resolve();
  return rect_;
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
  Rect r = GetRect();
  glm::vec2 hi = r.Max();
  return {glm::vec3(r.min.x, r.min.y, 0), glm::vec3(r.min.x, hi.y, 0), glm::vec3(hi.x, hi.y, 0),
          glm::vec3(hi.x, r.min.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  auto corners = LocalCorners();
  const glm::mat4& world = GetNode().WorldMatrix();
  for (auto& corner : corners) corner = glm::vec3(world * glm::vec4(corner, 1));
  return corners;
}

// A change of its own layout is worked out at once, so that reads right after a set see it; what
// follows from it (the children, when the rectangle changed) waits until read or the layout step.
void RectTransform::Invalidate() {
  dirty_ = true;
  Resolve();
}

void RectTransform::MarkChildrenDirty() const {
  for (const auto& child : GetNode().Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    // A dirty rectangle's subtree is dirty already.
    if (rect == nullptr || rect->dirty_) continue;
    rect->dirty_ = true;
    if (auto* system = UiSystem::TryCurrent()) system->QueueResolve(rect);
    rect->MarkChildrenDirty();
  }
}

// A tween or a script that moved the node itself moved the rectangle.
void RectTransform::AdoptNodeMove() const {
  // Until the first placement applied_ holds no position to compare with.
  if (!placed_) return;
  glm::vec2 now(GetNode().LocalPosition());
  if (now == applied_) return;
  // With applied_ at 10 and the node now at 15, the anchored position grows by 5.
  layout_.anchoredPosition += now - applied_;
  applied_ = now;
}

void RectTransform::Resolve() const {
  if (GetNode().Parent() != parentNode_) {
    parentNode_ = GetNode().Parent();
    dirty_ = true;
  }
  if (!dirty_) {
    // The rectangle still holds here; a node move changes only the anchored position.
    AdoptNodeMove();
    return;
  }
  // A listener to the parent's resize may read this rectangle while it waits for the parent; it
  // gets the previous rect_ instead of recursing.
  if (resolving_) return;
  resolving_ = true;
  RectTransform* parent = ParentRect();
  if (parent != nullptr) parent->Resolve();
  // Must precede the placement below, which would overwrite the node's move.
  AdoptNodeMove();
  dirty_ = false;
  Rect parentRect = parent != nullptr ? parent->rect_ : Rect{};
  ResolvedRect resolved = ui::Resolve(parentRect, layout_);
  bool resized = resolved.local.size != rect_.size;
  // A pivot change alters min but not size: the children must follow, yet DimensionsChanged stays
  // silent.
  bool changed = resolved.local != rect_;
  rect_ = resolved.local;
  // A rectangle without a parent rectangle (a canvas) is placed by its owner.
  if (parent != nullptr) {
    Node& node = GetNode();
    glm::vec3 position = node.LocalPosition();
    if (glm::vec2(position) != resolved.pivotInParent) {
      node.SetLocalPosition({resolved.pivotInParent, position.z});
    }
    // Recorded so that this placement is not taken for an outside move.
    applied_ = resolved.pivotInParent;
    placed_ = true;
  }
  if (changed) MarkChildrenDirty();
  // Reset before the notifications, so that a listener may change the layout and resolve again.
  resolving_ = false;
  if (resized) {
    auto* self = const_cast<RectTransform*>(this);
    if (auto* system = UiSystem::TryCurrent()) system->SizeChanged(*self);
    self->DimensionsChanged.Emit();
  }
}

void RectTransform::CheckExternalChanges() {
  Node* parent = GetNode().Parent();
  if (parent == layoutParentRaw_) return;  // the common case, without touching a weak handle
  // Both groups, the one it left and the one it joined, lay out again.
  if (Node* old = layoutParent_.TryGet()) {
    if (auto* rect = old->GetComponent<RectTransform>(); rect != nullptr)
      if (auto* system = UiSystem::TryCurrent()) system->MarkLayoutDirty(*rect);
  }
  layoutParent_ = Ref<Node>(parent);
  layoutParentRaw_ = parent;
  Invalidate();
  MarkParentLayout();
  // Comes last, so that listeners find the rectangle already resolved in the new parent.
  ParentChanged.Emit();
}

void RectTransform::AddLayoutElement(LayoutElement* element) {
  if (std::ranges::find(elements_, element) == elements_.end()) elements_.push_back(element);
  MarkParentLayout();
}

void RectTransform::RemoveLayoutElement(LayoutElement* element) {
  std::erase(elements_, element);
  MarkParentLayout();
}

void RectTransform::SetLayoutGroup(LayoutGroup* group) {
  layoutGroup_ = group;
  // The group arranges this node's children, so this rectangle is marked and not its parent.
  if (auto* system = UiSystem::TryCurrent()) system->MarkLayoutDirty(*this);
}

void RectTransform::SetFitter(ContentSizeFitter* fitter) {
  fitter_ = fitter;
  if (auto* system = UiSystem::TryCurrent()) system->MarkLayoutDirty(*this);
}

void RectTransform::MarkParentLayout() {
  auto* system = UiSystem::TryCurrent();
  if (system == nullptr) return;
  if (RectTransform* parent = ParentRect()) system->MarkLayoutDirty(*parent);
}

void RectTransform::OnEnable() {
  if (auto* system = UiSystem::TryCurrent()) system->AddRect(this);
  // Taking the current parent as known keeps CheckExternalChanges from reporting a move made while
  // disabled.
  layoutParent_ = Ref<Node>(GetNode().Parent());
  layoutParentRaw_ = GetNode().Parent();
  Invalidate();
  MarkParentLayout();
}

void RectTransform::OnDisable() {
  if (auto* system = UiSystem::TryCurrent()) system->RemoveRect(this);
  MarkParentLayout();
}

}  // namespace engine::ui
