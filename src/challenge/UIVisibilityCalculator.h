#pragma once
// Tells a UI rectangle which part of it is visible inside the rectangles of the calculators above it,
// without asking the renderer. Calculators form a tree that follows the node hierarchy: the topmost one
// (the root) counts as wholly visible, and each one below it clips its own box by the visible box handed
// down by its parent. Work is done only after something moved or resized: a moved rectangle marks itself
// and its parent, and the late pass of the frame recalculates what was marked.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Quarnel::Pellion {

enum class UIVisibilityState : std::uint16_t { Invisible = 0, Visible = 0xFFFF };

// An axis-aligned box in world space.
struct VisibilityBounds {
  glm::vec3 min{0};
  glm::vec3 max{0};

  glm::vec3 Center() const { return (min + max) * 0.5F; }
  glm::vec3 Size() const { return max - min; }
  bool IsZeroSize() const { return Size() == glm::vec3(0); }
  // Touching boxes intersect.
  bool Intersects(const VisibilityBounds& other) const;
};

class UIVisibilityCalculator : public engine::Component {
 public:
  enum DirtyFlags : std::uint16_t { None = 0, Self = 1, Children = 2, All = 0xFFFF };

  // Raised when State changes.
  engine::Signal<UIVisibilityState> OnVisibilityChanged;
  // Raised with IntersectionLocalRect after each calculation that finds the rectangle visible, and once
  // when it turns invisible.
  engine::Signal<engine::ui::Rect> OnIntersectionRectUpdated;

  UIVisibilityState State() const { return state_; }
  engine::ui::RectTransform& RectTransform();
  // The visible part, in the rectangle's local space (relative to its pivot).
  const engine::ui::Rect& IntersectionLocalRect() const { return intersectionLocalRect_; }
  bool IsRoot() const { return parent_ == nullptr; }
  UIVisibilityCalculator* ParentCalculator() const { return parent_; }
  const std::vector<UIVisibilityCalculator*>& RegisteredCalculators() const { return registered_; }
  const VisibilityBounds& WorldBounds() const { return worldBounds_; }
  const VisibilityBounds& IntersectionBounds() const { return intersectionBounds_; }

  virtual void Register(UIVisibilityCalculator* calculator);
  virtual void Unregister(UIVisibilityCalculator* calculator);
  // A calculation that starts here.
  virtual void Calculate();
  // A calculation with the visible box handed down by the parent.
  virtual void Calculate(const VisibilityBounds& parentBounds);
  virtual void SetDirtyFlags(DirtyFlags flags);
  // Every bit of `flags` is set.
  bool AreFlagsSet(DirtyFlags flags) const { return (dirtyFlags_ & flags) == flags; }
  bool AreFlagsSetInParent(DirtyFlags flags) const { return parent_ != nullptr && parent_->AreFlagsSet(flags); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  virtual void UpdateBounds();
  virtual void UpdateIntersectionBounds(const VisibilityBounds& bounds);
  virtual void UpdateIntersectionLocalRect();

 private:
  void SetState(UIVisibilityState state);
  void ClearFlags(DirtyFlags flags) { dirtyFlags_ = static_cast<DirtyFlags>(dirtyFlags_ & ~flags); }
  // What this calculator hands down to its children: the whole box of a root, the visible part otherwise.
  const VisibilityBounds& VisibleBounds() const { return IsRoot() ? worldBounds_ : intersectionBounds_; }
  static UIVisibilityCalculator* NearestAbove(const engine::Node& node);
  void JoinTree();
  void TryRegister(UIVisibilityCalculator* parent);
  void Detach();
  // Tells the nearest calculators below `node` to join the tree.
  static void CollectBelow(const engine::Node& node);
  void OnDimensionsChanged();
  void OnParentChanged();

  engine::ui::RectTransform* rect_ = nullptr;
  std::vector<UIVisibilityCalculator*> registered_;
  UIVisibilityCalculator* parent_ = nullptr;
  std::array<glm::vec3, 4> worldCorners_{};
  VisibilityBounds worldBounds_;
  VisibilityBounds intersectionBounds_;
  engine::ui::Rect intersectionLocalRect_;
  UIVisibilityState state_ = UIVisibilityState::Invisible;
  DirtyFlags dirtyFlags_ = None;
};

}  // namespace Quarnel::Pellion
