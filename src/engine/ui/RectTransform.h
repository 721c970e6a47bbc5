#pragma once
// The rectangle of a UI node. Its node's local position is its pivot's place in the parent's
// rectangle, so every UI node's origin is its pivot and ordinary node transforms (scale, rotation,
// tweens of the position) keep working. A move of the node's position is taken into the anchored
// position. The rectangle is worked out when read, and for everything left over in the layout step.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/ui/RectLayout.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine::ui {

class Graphic;
class CanvasGroup;
class RectMask;
class LayoutElement;
class LayoutGroup;
class ContentSizeFitter;
class Canvas;

class RectTransform final : public Component {
 public:
  RectTransform() = default;
  ~RectTransform() override;

  // The node's RectTransform, added when it has none.
  static RectTransform& Of(Node& node);

  const RectLayout& Layout() const { return layout_; }
  void SetLayout(const RectLayout& layout);
  glm::vec2 AnchorMin() const { return layout_.anchorMin; }
  void SetAnchorMin(glm::vec2 value);
  glm::vec2 AnchorMax() const { return layout_.anchorMax; }
  void SetAnchorMax(glm::vec2 value);
  glm::vec2 Pivot() const { return layout_.pivot; }
  void SetPivot(glm::vec2 value);
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 value);
  glm::vec2 SizeDelta() const { return layout_.sizeDelta; }
  void SetSizeDelta(glm::vec2 value);
  glm::vec2 OffsetMin() const { return layout_.OffsetMin(); }
  void SetOffsetMin(glm::vec2 value);
  glm::vec2 OffsetMax() const { return layout_.OffsetMax(); }
  void SetOffsetMax(glm::vec2 value);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Stretches over the parent with the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Relative to the pivot: min = -pivot * size.
  Rect GetRect() const;
  glm::vec2 Size() const { return GetRect().size; }
  // Bottom left, top left, top right, bottom right.
  std::array<glm::vec3, 4> LocalCorners() const;
  std::array<glm::vec3, 4> WorldCorners() const;

  RectTransform* ParentRect() const;
  // Raised when the size changes (not when only the place does).
  Signal<> DimensionsChanged;
  // Raised in the layout step after the node was moved under another parent.
  Signal<> ParentChanged;

  // What else lives on the node, as the UI sees it (kept by those components).
  Graphic* GetGraphic() const { return graphic_; }
  CanvasGroup* GetCanvasGroup() const { return group_; }
  RectMask* GetMask() const { return mask_; }
  // The node's layout elements (a node may carry more than one; the highest priority wins per value).
  const std::vector<LayoutElement*>& LayoutElements() const { return elements_; }
  LayoutGroup* GetLayoutGroup() const { return layoutGroup_; }
  ContentSizeFitter* GetFitter() const { return fitter_; }

  // For the UI's own components.
  void SetGraphic(Graphic* graphic) { graphic_ = graphic; }
  void SetCanvasGroup(CanvasGroup* group) { group_ = group; }
  void SetMask(RectMask* mask) { mask_ = mask; }
  void AddLayoutElement(LayoutElement* element);
  void RemoveLayoutElement(LayoutElement* element);
  void SetLayoutGroup(LayoutGroup* group);
  void SetFitter(ContentSizeFitter* fitter);

  // Works out the rectangle now if anything it depends on changed, and places the node.
  void Resolve() const;
  // The layout step checks every enabled rectangle for a new parent, which both layout groups must
  // hear of. (A reordering of siblings is not seen: call MarkParentLayout after one.)
  void CheckExternalChanges();
  bool IsDirty() const { return dirty_; }
  // Set on the layout controllers from a change up to its layout root; cleared when laid out.
  bool NeedsLayout() const { return needsLayout_; }
  void SetNeedsLayout(bool value) { needsLayout_ = value; }
  // Tells the parent's layout group that this child's sizes changed.
  void MarkParentLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDestroy() override;
  void Invalidate();
  void MarkChildrenDirty() const;
  void AdoptNodeMove() const;

  mutable RectLayout layout_;
  mutable Rect rect_;
  mutable glm::vec2 applied_{0};
  mutable bool placed_ = false;
  mutable bool dirty_ = true;
  mutable bool resolving_ = false;
  bool needsLayout_ = false;
  mutable const Node* parentNode_ = nullptr;
  mutable Node* parentLookedUp_ = nullptr;
  Ref<Node> layoutParent_;  // the parent its layout group knows of
  const Node* layoutParentRaw_ = nullptr;
  mutable RectTransform* parentRect_ = nullptr;
  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  RectMask* mask_ = nullptr;
  std::vector<LayoutElement*> elements_;
  LayoutGroup* layoutGroup_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
};

}  // namespace engine::ui
