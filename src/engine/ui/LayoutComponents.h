#pragma once
// Layout on the scene: elements that state a child's sizes, groups that place their children, and
// fitters that size a rectangle to its content. Any change marks the outermost group that it reaches
// (a group's sizes feed its parent group), and the layout step lays out only those subtrees.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutMath.h"

#include <cstdint>

namespace engine::ui {

class RectTransform;

// A child's own sizes; -1 leaves a value to the other components on the node. A subclass may work its
// values out when asked: CalculateLayoutInput runs just before a layout reads them along an axis.
class LayoutElement : public Component {
 public:
  virtual void CalculateLayoutInput(Axis /*axis*/) {}
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);
  // Along each axis; any of min, preferred and flexible may be -1.
  virtual AxisSizes Sizes(Axis axis) const { return sizes_[static_cast<int>(axis)]; }
  void SetSizes(Axis axis, AxisSizes sizes);
  void SetMinHeight(float value);
  void SetPreferredHeight(float value);
  void SetPreferredWidth(float value);
  void SetFlexibleWidth(float value);
  void SetFlexibleHeight(float value);
  virtual int Priority() const { return priority_; }
  void SetPriority(int priority);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Tells the layout around it that its values changed.
  void Changed();
  RectTransform* rect_ = nullptr;

 private:
  AxisSizes sizes_[2] = {{-1, -1, -1}, {-1, -1, -1}};
  int priority_ = 1;
  bool ignoreLayout_ = false;
};

class LayoutGroup : public Component {
 public:
  // The group's own sizes from its last measure (what its parent group and fitter read).
  AxisSizes Measured(Axis axis) const { return measured_[static_cast<int>(axis)]; }
  virtual void Measure(Axis axis) = 0;
  virtual void Arrange(Axis axis) = 0;
  RectTransform& GetRectTransform() const { return *rect_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Changed();
  AxisSizes measured_[2];
  RectTransform* rect_ = nullptr;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(bool vertical) { settings_.vertical = vertical; }
  const LinearLayout& Settings() const { return settings_; }
  void SetSettings(const LinearLayout& settings);
  void SetPadding(Padding padding);
  void SetSpacing(float spacing);
  void SetAlignment(Alignment alignment);
  void SetControlChildSize(bool width, bool height);
  void SetChildForceExpand(bool width, bool height);
  void Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  LinearLayout settings_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  const GridLayout& Settings() const { return settings_; }
  void SetSettings(const GridLayout& settings);
  glm::vec2 CellSize() const { return settings_.cellSize; }
  void SetCellSize(glm::vec2 size);
  void SetSpacing(glm::vec2 spacing);
  void SetPadding(Padding padding);
  void SetConstraint(GridLayout::Constraint constraint, int count);
  void SetAlignment(Alignment alignment);
  void Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  GridLayout settings_;
};

// Sizes its own rectangle to its minimum or preferred size, along each axis separately.
class ContentSizeFitter : public Component {
 public:
  FitMode Mode(Axis axis) const { return modes_[static_cast<int>(axis)]; }
  void SetMode(Axis axis, FitMode mode);
  void Fit(Axis axis);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  RectTransform* rect_ = nullptr;
  FitMode modes_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// The sizes a layout reads for a rectangle: from its layout element, group and graphic, the highest
// priority that gives a value winning, the largest among equals; 0 when none does.
AxisSizes LayoutSizesOf(const RectTransform& rect, Axis axis);

}  // namespace engine::ui
