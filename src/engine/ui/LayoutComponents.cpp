/*
 * Connects nodes to the layout arithmetic. Components register with their RectTransform in Awake,
 * which has to run before their other callbacks, and setters mark the layout dirty instead of
 * laying out at once. A group's Measure collects the children it places, reads their sizes through
 * LayoutSizesOf and stores its own total, which a parent group or fitter reads the same way.
 * Arrange collects the children again, computes insets and writes one axis back to each. Nested
 * groups therefore need measuring before the groups around them, and arranging needs the group's
 * own rectangle to have its size already.
 */
#include "engine/ui/LayoutComponents.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

namespace {

// Does nothing without a rectangle or a current UiSystem, so a component may change while either
// is absent.
void MarkDirty(RectTransform* rect) {
  if (rect == nullptr) return;
  if (auto* system = UiSystem::TryCurrent()) system->MarkLayoutDirty(*rect);
}

bool Drives(const LayoutGroup* group) { return group != nullptr && group->IsActiveAndEnabled(); }

// The children a group places: active, with a rectangle, and not ignoring layout.
void LaidOutChildren(const RectTransform& rect, std::vector<RectTransform*>& out) {
  for (const auto& child : rect.GetNode().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* r = child->GetComponent<RectTransform>();
    if (r == nullptr) continue;
    bool ignored = false;
    // One enabled element that asks to be ignored is enough to leave the child out; a disabled
    // element has no say.
    for (auto* e : r->LayoutElements()) ignored = ignored || (e->IsActiveAndEnabled() && e->IgnoreLayout());
    if (ignored) continue;
    out.push_back(r);
  }
}

// Items keep the order of the children, so an index means the same child here and in Apply. Both
// axes are read whichever one is being laid out, which also runs CalculateLayoutInput for both.
void Gather(std::vector<RectTransform*>& children, std::vector<LayoutItem>& items) {
  items.resize(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    items[i].sizes[0] = LayoutSizesOf(*children[i], Axis::Horizontal);
    items[i].sizes[1] = LayoutSizesOf(*children[i], Axis::Vertical);
    items[i].size = children[i]->Size();
  }
}

void Apply(Axis axis, std::vector<RectTransform*>& children, const std::vector<LayoutItem>& items, bool controlSize) {
  int a = static_cast<int>(axis);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Starts from the child's present layout and position, because each call places one axis and
    // the other has to be carried over.
    RectLayout layout = children[i]->Layout();
    layout.anchoredPosition = children[i]->AnchoredPosition();
    if (controlSize) {
      SetInsetFromTopLeft(layout, axis, items[i].inset[a], items[i].placed[a]);
    } else {
      SetInsetFromTopLeft(layout, axis, items[i].inset[a]);
    }
    children[i]->SetLayout(layout);
  }
}

}  // namespace

// Each field is chosen on its own, so the result can mix sources. With an element of priority 1
// giving min -1 and preferred 80, and a graphic of priority 0 giving min 30 and preferred 120, the
// result is min 30 and preferred 80.
AxisSizes LayoutSizesOf(const RectTransform& rect, Axis axis) {
  struct Source {
    AxisSizes sizes;
    int priority;
  };
  constexpr int kMaxSources = 6;
  Source sources[kMaxSources];
  int count = 0;
  for (auto* e : rect.LayoutElements()) {
    // The last two slots are kept for the group and the graphic, so at most four enabled elements
    // are read and further ones are skipped.
    if (!e->IsActiveAndEnabled() || count >= kMaxSources - 2) continue;
    // Has to come before Sizes, since a subclass may only now work out the values that Sizes
    // returns.
    e->CalculateLayoutInput(axis);
    sources[count++] = {e->Sizes(axis), e->Priority()};
  }
  // Takes the totals of the group's last Measure and does not measure here, so they are only as
  // fresh as that call.
  if (auto* g = rect.GetLayoutGroup(); Drives(g)) sources[count++] = {g->Measured(axis), 0};
  if (auto* graphic = rect.GetGraphic(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
    sources[count++] = {graphic->LayoutSizes(axis), 0};
  }
  auto pick = [&](float AxisSizes::* field) {
    float best = 0;
    int priority = INT32_MIN;
    for (int i = 0; i < count; ++i) {
      float v = sources[i].sizes.*field;
      // A negative value means no opinion; skipping it lets a source of lower priority supply the
      // field.
      if (v < 0) continue;
      if (sources[i].priority > priority) {
        priority = sources[i].priority;
        best = v;
      } else if (sources[i].priority == priority) {
        best = std::max(best, v);
      }
    }
    return best;
  };
  AxisSizes result{pick(&AxisSizes::min), pick(&AxisSizes::preferred), pick(&AxisSizes::flexible)};
  // The two fields may come from different sources, so a min of 100 beside a preferred of 60 gives
  // a preferred of 100.
  result.preferred = std::max(result.preferred, result.min);
  return result;
}

// Layout element.

void LayoutElement::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->AddLayoutElement(this);
}
void LayoutElement::OnEnable() { Changed(); }
void LayoutElement::OnDisable() { Changed(); }
void LayoutElement::OnDestroy() {
  if (rect_ != nullptr) rect_->RemoveLayoutElement(this);
}
// An element's values matter to the layout around its rectangle, so the mark goes to the parent,
// whereas a group's Changed marks its own rectangle.
void LayoutElement::Changed() {
  if (rect_ != nullptr) rect_->MarkParentLayout();
}
void LayoutElement::SetIgnoreLayout(bool value) {
  if (value == ignoreLayout_) return;
  ignoreLayout_ = value;
  Changed();
}
void LayoutElement::SetSizes(Axis axis, AxisSizes sizes) {
  // Storing equal sizes marks nothing, so repeating a setter with the same value causes no new
  // layout.
  if (sizes_[static_cast<int>(axis)] == sizes) return;
  sizes_[static_cast<int>(axis)] = sizes;
  Changed();
}
// Copies the axis's current sizes, replaces one and stores all three, so the other two keep their
// values. The setters below work the same way.
void LayoutElement::SetMinHeight(float value) {
  AxisSizes s = Sizes(Axis::Vertical);
  s.min = value;
  SetSizes(Axis::Vertical, s);
}
void LayoutElement::SetPreferredHeight(float value) {
  AxisSizes s = Sizes(Axis::Vertical);
  s.preferred = value;
  SetSizes(Axis::Vertical, s);
}
void LayoutElement::SetPreferredWidth(float value) {
  AxisSizes s = Sizes(Axis::Horizontal);
  s.preferred = value;
  SetSizes(Axis::Horizontal, s);
}
void LayoutElement::SetFlexibleWidth(float value) {
  AxisSizes s = Sizes(Axis::Horizontal);
  s.flexible = value;
  SetSizes(Axis::Horizontal, s);
}
void LayoutElement::SetFlexibleHeight(float value) {
  AxisSizes s = Sizes(Axis::Vertical);
  s.flexible = value;
  SetSizes(Axis::Vertical, s);
}
void LayoutElement::SetPriority(int priority) {
  if (priority == priority_) return;
  priority_ = priority;
  Changed();
}

// Groups.

void LayoutGroup::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->SetLayoutGroup(this);
}
void LayoutGroup::OnEnable() { Changed(); }
// A disabled group no longer drives its children or gives sizes, so it is the layout around it
// that has to be worked out again.
void LayoutGroup::OnDisable() { rect_->MarkParentLayout(); }
void LayoutGroup::OnDestroy() {
  // Clears the slot only while it still holds this group, so a group registered later is not
  // removed by the old one's destruction.
  if (rect_ != nullptr && rect_->GetLayoutGroup() == this) rect_->SetLayoutGroup(nullptr);
}
void LayoutGroup::Changed() { MarkDirty(rect_); }

void LinearLayoutGroup::SetSettings(const LinearLayout& settings) {
  settings_ = settings;
  Changed();
}
void LinearLayoutGroup::SetPadding(Padding padding) {
  settings_.padding = padding;
  Changed();
}
void LinearLayoutGroup::SetSpacing(float spacing) {
  settings_.spacing = spacing;
  Changed();
}
void LinearLayoutGroup::SetAlignment(Alignment alignment) {
  settings_.alignment = alignment;
  Changed();
}
void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
  settings_.controlWidth = width;
  settings_.controlHeight = height;
  Changed();
}
void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
  settings_.expandWidth = width;
  settings_.expandHeight = height;
  Changed();
}

void LinearLayoutGroup::Measure(Axis axis) {
  std::vector<RectTransform*> children;
  LaidOutChildren(*rect_, children);
  std::vector<LayoutItem> items;
  Gather(children, items);
  measured_[static_cast<int>(axis)] = settings_.Measure(axis, items);
}

void LinearLayoutGroup::Arrange(Axis axis) {
  std::vector<RectTransform*> children;
  LaidOutChildren(*rect_, children);
  std::vector<LayoutItem> items;
  Gather(children, items);
  int a = static_cast<int>(axis);
  // Totals are measured afresh from the same items, so they agree with the children's sizes even
  // when measured_ is older.
  settings_.Arrange(axis, rect_->Size()[a], settings_.Measure(axis, items), items);
  Apply(axis, children, items, axis == Axis::Horizontal ? settings_.controlWidth : settings_.controlHeight);
}

void GridLayoutGroup::SetSettings(const GridLayout& settings) {
  settings_ = settings;
  Changed();
}
void GridLayoutGroup::SetCellSize(glm::vec2 size) {
  settings_.cellSize = size;
  Changed();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
  settings_.spacing = spacing;
  Changed();
}
void GridLayoutGroup::SetPadding(Padding padding) {
  settings_.padding = padding;
  Changed();
}
void GridLayoutGroup::SetConstraint(GridLayout::Constraint constraint, int count) {
  settings_.constraint = constraint;
  settings_.constraintCount = count;
  Changed();
}
void GridLayoutGroup::SetAlignment(Alignment alignment) {
  settings_.alignment = alignment;
  Changed();
}

void GridLayoutGroup::Measure(Axis axis) {
  std::vector<RectTransform*> children;
  LaidOutChildren(*rect_, children);
  // The vertical result may depend on the rectangle's width, so the width has to be settled before
  // the vertical measure.
  AxisSizes sizes = settings_.Measure(axis, static_cast<int>(children.size()), rect_->Size());
  // Replaces the grid's -1 with 0, which LayoutSizesOf counts as a given value at priority 0
  // instead of skipping it.
  sizes.flexible = 0;
  measured_[static_cast<int>(axis)] = sizes;
}

void GridLayoutGroup::Arrange(Axis axis) {
  std::vector<RectTransform*> children;
  LaidOutChildren(*rect_, children);
  // Children's own sizes are not gathered, because every cell has the same size. The arithmetic
  // fills both axes at once and Apply then writes only the requested one.
  std::vector<LayoutItem> items(children.size());
  settings_.Arrange(rect_->Size(), items);
  Apply(axis, children, items, true);
}

// Fitter.

void ContentSizeFitter::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->SetFitter(this);
}
void ContentSizeFitter::OnEnable() { MarkDirty(rect_); }
void ContentSizeFitter::OnDestroy() {
  if (rect_ != nullptr && rect_->GetFitter() == this) rect_->SetFitter(nullptr);
}
void ContentSizeFitter::SetMode(Axis axis, FitMode mode) {
  modes_[static_cast<int>(axis)] = mode;
  MarkDirty(rect_);
}
void ContentSizeFitter::Fit(Axis axis) {
  FitMode mode = Mode(axis);
  if (mode == FitMode::Unconstrained) return;
  // Reads this rectangle's own sizes, including those of a group on the same node, so that group
  // must have been measured along the axis first.
  float size = FittedSize(mode, LayoutSizesOf(*rect_, axis), rect_->Size()[static_cast<int>(axis)]);
  rect_->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
