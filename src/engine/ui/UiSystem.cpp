/*
 * Runs the UI's share of a frame: feeds input to the pointer router, lays out changed rectangles,
 * refreshes the canvases and places their passes among the scene's. Changes to rectangles mostly
 * queue work here; the Layout step resolves it, lays out in rounds and refreshes the canvases
 * last. Hit tests resolve and refresh first as well, so they need not wait for that step. Layout
 * takes one axis at a time, measuring from the children up and arranging from the root down.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/device/Display.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

const Display* DeviceDisplay() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->GetDevice().display : nullptr;
}

bool Drives(const LayoutGroup* group) { return group != nullptr && group->IsActiveAndEnabled(); }
bool Fits(const ContentSizeFitter* fitter) { return fitter != nullptr && fitter->IsActiveAndEnabled(); }

// Strict on both keys, so canvases equal in depth and sort order stay in the order they were
// registered in.
bool DrawsAfter(const Canvas& a, const Canvas& b) {
  if (a.Depth() != b.Depth()) return a.Depth() > b.Depth();
  return a.SortOrder() > b.SortOrder();
}

}  // namespace

UiSystem::UiSystem() : router_(0) {
  // The members exist by now, so Dpi can be asked and the router gets its drag threshold.
  router_ = PointerRouter(DragThresholdPixels(Dpi()));
  if (Engine* engine = Engine::TryCurrent()) {
    steps_.push_back(engine->AddStep(FrameStep::Input, [this] {
      if (inputSource_) {
        ProcessInput(inputSource_());
      } else if (Engine* e = Engine::TryCurrent(); e != nullptr && e->GetDevice().input != nullptr) {
        ProcessInput(e->GetDevice().input->Poll());
      }
    }));
    steps_.push_back(engine->AddStep(FrameStep::Layout, [this] { RunLayout(); }));
  }
}

UiSystem::~UiSystem() {
  // The steps capture this object, so they must be gone before it is.
  if (Engine* engine = Engine::TryCurrent()) {
    for (auto id : steps_) engine->RemoveStep(id);
  }
}

UiSystem* UiSystem::TryCurrent() {
  RunState* state = RunState::TryCurrent();
  return state != nullptr ? &state->Get<UiSystem>() : nullptr;
}

UiSystem& UiSystem::Current() {
  UiSystem* system = TryCurrent();
  if (system == nullptr) throw InvalidOperationError("No engine is running");
  return *system;
}

glm::ivec2 UiSystem::ScreenSize() const {
  if (screen_) return *screen_;
  if (const Display* display = DeviceDisplay()) {
    glm::ivec2 size = display->Size();
    if (size.x > 0 && size.y > 0) return size;
  }
  return glm::ivec2(1080, 2160);
}

float UiSystem::Dpi() const {
  if (screen_) return dpi_;
  const Display* display = DeviceDisplay();
  return display != nullptr ? display->Dpi() : 0;
}

float UiSystem::PixelsPerUnit() const { return ScaleByHeight(glm::vec2(ScreenSize())).pixelsPerUnit; }

void UiSystem::SetScreen(glm::ivec2 size, float dpi) {
  screen_ = size;
  dpi_ = dpi;
  router_ = PointerRouter(DragThresholdPixels(dpi));
}

// Bookkeeping.

void UiSystem::AddCanvas(Canvas* canvas) {
  if (std::ranges::find(canvases_, canvas) == canvases_.end()) canvases_.push_back(canvas);
}
void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }
void UiSystem::AddRect(RectTransform* rect) {
  if (std::ranges::find(rects_, rect) == rects_.end()) rects_.push_back(rect);
}
void UiSystem::RemoveRect(RectTransform* rect) { std::erase(rects_, rect); }
void UiSystem::QueueResolve(RectTransform* rect) { resolveQueue_.emplace_back(rect); }

void UiSystem::SizeChanged(RectTransform& rect) {
  // A group's children follow its size; inside a layout pass the pass itself sees to that.
  if (!layingOut_ && Drives(rect.GetLayoutGroup())) MarkLayoutDirty(rect);
}

void UiSystem::MarkLayoutDirty(RectTransform& rect) {
  // A pass changes sizes itself; marking those changes would queue the same roots again.
  if (layingOut_) return;
  RectTransform* root = &rect;
  if (!Drives(rect.GetLayoutGroup()) && !Fits(rect.GetFitter())) {
    // A plain rectangle: the group it sits in, if any, lays out again.
    root = rect.ParentRect();
    if (root == nullptr || !Drives(root->GetLayoutGroup())) return;
  }
  root->SetNeedsLayout(true);
  // A group's sizes feed the group around it, so the outermost group is laid out; the groups on the
  // way are measured again, the others keep their sizes.
  while (RectTransform* parent = root->ParentRect()) {
    // The climb ends at the first parent without an active group. A label in a column inside a row
    // marks both groups and queues the row alone.
    if (!Drives(parent->GetLayoutGroup())) break;
    root = parent;
    root->SetNeedsLayout(true);
  }
  Ref<RectTransform> ref(root);
  if (std::ranges::find(layoutRoots_, ref) == layoutRoots_.end()) layoutRoots_.push_back(ref);
}

// The layout step.

void UiSystem::ResolveQueued() {
  // By index, so that whatever Resolve queues meanwhile is handled in this same loop.
  for (std::size_t i = 0; i < resolveQueue_.size(); ++i) {
    if (RectTransform* rect = resolveQueue_[i].TryGet()) rect->Resolve();
  }
  resolveQueue_.clear();
}

void UiSystem::RunLayout() {
  stats_ = {};
  // By index: a check may enable more rectangles.
  for (std::size_t i = 0; i < rects_.size(); ++i) rects_[i]->CheckExternalChanges();
  ResolveQueued();
  // Resolving after a round may mark new roots. Four rounds bound layouts that keep disturbing
  // each other; roots still left wait for the next run.
  for (int round = 0; round < 4 && !layoutRoots_.empty(); ++round) {
    auto roots = std::move(layoutRoots_);
    layoutRoots_.clear();
    for (auto& ref : roots) {
      RectTransform* root = ref.TryGet();
      if (root == nullptr || !root->IsActiveAndEnabled()) continue;
      LayOut(*root);
    }
    ResolveQueued();
  }
  RefreshCanvases();
}

// Lays out at once instead of waiting for the Layout step, and does not refresh the canvases. It
// climbs to the outermost group as MarkLayoutDirty does, but queues no root and accepts a plain
// rectangle as its start.
void UiSystem::ForceLayout(RectTransform& rect) {
  RectTransform* root = &rect;
  root->SetNeedsLayout(true);
  while (RectTransform* parent = root->ParentRect()) {
    if (!Drives(parent->GetLayoutGroup())) break;
    root = parent;
    root->SetNeedsLayout(true);
  }
  LayOut(*root);
  ResolveQueued();
}

void UiSystem::LayOut(RectTransform& root) {
  ++stats_.layoutRoots;
  layingOut_ = true;
  try {
    root.SetNeedsLayout(true);
    // Widths are settled before heights are measured, so a height may depend on a width, as with
    // wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
      MeasureTree(root, axis);
      ArrangeTree(root, axis, true);
    }
    ClearNeedsLayout(root);
  } catch (...) {
    // Left true, the flag would make MarkLayoutDirty ignore every later change.
    layingOut_ = false;
    ClearNeedsLayout(root);
    throw;
  }
  layingOut_ = false;
}

void UiSystem::MeasureTree(RectTransform& rect, int axis) {
  LayoutGroup* group = rect.GetLayoutGroup();
  if (!Drives(group) || !rect.NeedsLayout()) return;  // unchanged: its last sizes hold
  // Children first, since a group's sizes come from theirs. The walk ends at a plain rectangle;
  // groups below one are roots of their own.
  for (const auto& child : rect.GetNode().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (auto* r = child->GetComponent<RectTransform>()) MeasureTree(*r, axis);
  }
  group->Measure(static_cast<Axis>(axis));
}

// A controller is arranged when something in it changed or its size did (`force`).
void UiSystem::ArrangeTree(RectTransform& rect, int axis, bool force) {
  if (!force && !rect.NeedsLayout()) return;
  rect.SetNeedsLayout(true);  // its other axis is measured again too
  // The fitter sets this rectangle's own size first, so that the group arranges its children in
  // the fitted size.
  if (ContentSizeFitter* fitter = rect.GetFitter(); Fits(fitter)) fitter->Fit(static_cast<Axis>(axis));
  LayoutGroup* group = rect.GetLayoutGroup();
  if (!Drives(group)) return;
  std::vector<std::pair<RectTransform*, float>> before;
  for (const auto& child : rect.GetNode().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* r = child->GetComponent<RectTransform>();
    // The sizes before Arrange tell which children it resized. A child group that goes from 200 to
    // 150 wide is arranged again though nothing in it changed; one still at 200 and unmarked is
    // skipped with all below it.
    if (r != nullptr && (Drives(r->GetLayoutGroup()) || Fits(r->GetFitter()))) before.emplace_back(r, r->Size()[axis]);
  }
  group->Arrange(static_cast<Axis>(axis));
  ++stats_.groupsArranged;
  for (auto [child, size] : before) ArrangeTree(*child, axis, child->Size()[axis] != size);
}

// Stops at the first unmarked rectangle on each way down. A pass marks children only below marked
// parents, so its own marks are all reached.
void UiSystem::ClearNeedsLayout(RectTransform& rect) {
  if (!rect.NeedsLayout()) return;
  rect.SetNeedsLayout(false);
  for (const auto& child : rect.GetNode().Children()) {
    if (auto* r = child->GetComponent<RectTransform>()) ClearNeedsLayout(*r);
  }
}

void UiSystem::RefreshCanvases() {
  for (Canvas* canvas : CanvasesInOrder()) {
    canvas->Refresh();
    if (canvas->Rebuilt()) ++stats_.canvasesRebuilt;
    stats_.batches += canvas->Batches().size();
  }
}

// Drawing.

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
  std::vector<Canvas*> order = canvases_;
  // Insertion sort: stable, and a handful of canvases.
  for (std::size_t i = 1; i < order.size(); ++i) {
    for (std::size_t j = i; j > 0 && DrawsAfter(*order[j - 1], *order[j]); --j) std::swap(order[j - 1], order[j]);
  }
  return order;
}

std::vector<UiPass> UiSystem::Passes() const {
  std::vector<UiPass> passes;
  for (Canvas* canvas : CanvasesInOrder()) {
    if (canvas->Batches().empty()) continue;
    passes.push_back({canvas->Depth(), canvas->SortOrder(), canvas->Pass()});
  }
  return passes;
}

void UiSystem::AppendPasses(DrawList& list, const std::vector<float>& depths) const {
  std::vector<float> placed = depths;
  // One depth for each pass, 0 where none was given; upper_bound needs them ascending. With depths
  // 0, 1 and 5, a canvas of depth 1 goes in at index 2 and a second one of depth 1 at index 3.
  placed.resize(list.passes.size(), 0);
  for (UiPass& ui : Passes()) {
    // After every pass of a smaller or equal depth: a UI canvas draws over its own camera's scene.
    auto at = std::ranges::upper_bound(placed, ui.depth) - placed.begin();
    list.passes.insert(list.passes.begin() + at, std::move(ui.pass));
    // Kept in step with the passes, so that the next canvas counts this one.
    placed.insert(placed.begin() + at, ui.depth);
  }
}

// Pointers.

RectTransform* UiSystem::HitRect(glm::vec2 screen) {
  // Up to date, so that what appeared since the last frame catches pointers at once.
  ResolveQueued();
  RefreshCanvases();
  auto order = CanvasesInOrder();
  // Backwards, since the canvas drawn last lies on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (RectTransform* hit = (*it)->HitTest(screen)) return hit;
  }
  return nullptr;
}

namespace {

// The receivers of the node and its ancestors, nearest first: every enabled component that takes pointer
// events, the game's own included.
HitPath PathFrom(RectTransform* hit) {
  HitPath path;
  for (RectTransform* r = hit; r != nullptr; r = r->ParentRect()) {
    for (const auto& component : r->GetNode().Components()) {
      auto* receiver = dynamic_cast<PointerReceiver*>(component.get());
      if (receiver == nullptr || !component->IsAlive() || !component->IsActiveAndEnabled()) continue;
      path.push_back({Ref<Object>(std::static_pointer_cast<Object>(component)), receiver});
    }
  }
  return path;
}

}  // namespace

HitPath UiSystem::HitTest(glm::vec2 screen) { return PathFrom(HitRect(screen)); }

bool UiSystem::OnScreen(glm::vec2 screen) const {
  const glm::vec2 size(ScreenSize());
  return screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y;
}

bool UiSystem::WouldReceiveTap(const RectTransform& rect, glm::vec2 screen) {
  if (!OnScreen(screen)) return false;
  // The nearest receiver that takes clicks or presses decides; those that take only drags or
  // scrolling are passed over. Asked about a label whose button takes the tap, this answers false,
  // as the nodes differ.
  for (const HitEntry& entry : PathFrom(HitRect(screen))) {
    if ((entry.receiver->PointerKinds() & (kPointerClick | kPointerDown)) != 0) {
      auto* component = dynamic_cast<Component*>(entry.receiver);
      return component != nullptr && &component->GetNode() == &rect.GetNode();
    }
  }
  return false;
}

std::optional<Rect> UiSystem::ScreenRect(const RectTransform& rect) const {
  Canvas* canvas = rect.GetNode().GetComponentInParent<Canvas>();
  if (canvas == nullptr) return std::nullopt;
  Rect local = rect.GetRect();
  // All four corners count, since a rotated rectangle needs a larger box: a square of side 100
  // turned by 45 degrees gives about 141 by 141.
  glm::vec2 lo{INFINITY};
  glm::vec2 hi{-INFINITY};
  for (glm::vec2 c :
       {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y), glm::vec2(local.Max().x, local.min.y)}) {
    glm::vec2 p = canvas->LocalToScreen(rect, c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::FromMinMax(lo, hi);
}

PixelRect UiSystem::SafeArea() const {
  if (!screen_) {
    if (const Display* display = DeviceDisplay()) return display->SafeArea();
  }
  return {{0, 0}, ScreenSize()};
}

bool UiSystem::PointerOnUi(int pointerId) const {
  return std::ranges::find(pressedOnUi_, pointerId) != pressedOnUi_.end();
}

void UiSystem::ProcessInput(const InputFrame& frame) {
  lastInput_ = frame;
  constexpr int kMouse = -1;
  auto down = [this](int id, glm::vec2 position) {
    RectTransform* hit = HitRect(position);
    // Erased first, so an id is listed at most once even if its last press never ended.
    std::erase(pressedOnUi_, id);
    if (hit != nullptr) pressedOnUi_.push_back(id);
    router_.Down(id, position, PathFrom(hit));
  };
  auto up = [this](int id, glm::vec2 position) {
    // Removed before the router handles the release, so PointerOnUi already answers false to
    // handlers called from it.
    std::erase(pressedOnUi_, id);
    router_.Up(id, position, HitTest(position));
  };
  for (const Touch& touch : frame.touches) {
    switch (touch.phase) {
      case TouchPhase::Began:
        down(touch.id, touch.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        router_.Move(touch.id, touch.position);
        break;
      case TouchPhase::Ended:
        up(touch.id, touch.position);
        break;
      case TouchPhase::Cancelled:
        std::erase(pressedOnUi_, touch.id);
        router_.Cancel(touch.id);
        break;
    }
  }
  const MouseState& mouse = frame.mouse;
  if (!mouse.present) return;
  if (mouse.Pressed(MouseButton::Left)) down(kMouse, mouse.position);
  // In this order, a press and release within one frame still reach the router as down, move and
  // up.
  if (router_.Pressed(kMouse)) router_.Move(kMouse, mouse.position);
  if (mouse.Released(MouseButton::Left)) up(kMouse, mouse.position);
  // The wheel goes to what lies under the mouse, whether or not a button is held.
  if (mouse.wheel != glm::vec2(0)) router_.Scroll(mouse.position, mouse.wheel, HitTest(mouse.position));
}

}  // namespace engine::ui
