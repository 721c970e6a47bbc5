/*
 * Scrolls a long list of blocks while only those near the viewport borrow a view. Initialize
 * creates the placeholders, the first LateUpdate passes lead to a full check, and from then on
 * each scroll event re-checks the filled placeholders and their neighbours. Check decides between
 * Fill and Empty, which keep activeBlocks (the loans from the pool) and activeContainers (the
 * placeholders using them) in step. The remaining methods turn levels and rectangles into scroll
 * positions, where 1 is the top and 0 the bottom.
 */
#include "ui/menu/carousel/CarouselScrollComponent.h"

#include "core/Director.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/RunStatic.h"
#include "save/InventoryManager.h"
#include "utils/helpers/Helpers.h"

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion::UI {

namespace {

constexpr int kLookAhead = 5;

struct SharedCarousel {
  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<LevelsBlockView>> blocksPool;
};

SharedCarousel& Shared() { return engine::RunStatic<SharedCarousel>::Get(); }

}  // namespace

Foundation::Utils::SimpleObjectsPool<LevelsBlockView>* CarouselScrollComponent::BlocksPool() {
  return Shared().blocksPool.get();
}

engine::ui::RectTransform* CarouselScrollComponent::Content() const {
  auto* scroll = scrollRect.TryGet();
  return scroll != nullptr ? scroll->Content() : nullptr;
}

// Appends placeholders without removing earlier ones, so a second call would add a second set. The
// definitions are kept by address and have to outlive the list.
void CarouselScrollComponent::Initialize(const std::vector<const ICarouselItemDefinition*>& definitions) {
  if (!Shared().blocksPool && sourceView.IsValid()) {
    Shared().blocksPool = std::make_unique<Foundation::Utils::SimpleObjectsPool<LevelsBlockView>>(sourceView, 5);
  }
  // The cell side has to be current before the loop, because each placeholder takes its height
  // from it while it is initialized.
  LevelsBlockView::UpdateCellSize();
  engine::ui::RectTransform* content = Content();
  if (content == nullptr || !sourceContainer.IsValid()) return;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    auto* container = sourceContainer.Instantiate<LevelBlockItemContainer>(&content->GetNode());
    if (container == nullptr) continue;
    container->Initialize(static_cast<int>(i), definitions[i]);
    containers.emplace_back(container);
  }
}

void CarouselScrollComponent::OnEnable() {
  if (auto* scroll = scrollRect.TryGet()) scroll->OnValueChanged.Connect(this, &CarouselScrollComponent::OnScrolled);
}

void CarouselScrollComponent::OnDisable() {
  if (auto* scroll = scrollRect.TryGet()) {
    scroll->OnValueChanged.Disconnect(this, &CarouselScrollComponent::OnScrolled);
  }
}

// This listener is independent of the component's own: OnDisable does not disconnect it.
void CarouselScrollComponent::AddCallbackOnScrolled(engine::Listener<glm::vec2> listener) {
  if (auto* scroll = scrollRect.TryGet()) scroll->OnValueChanged.Connect(std::move(listener));
}

// With countSkipFrames at 1, the first call only counts down and the second fills the list.
// Setting the flag last also releases WaitForInitializationComplete.
void CarouselScrollComponent::LateUpdate() {
  if (boundInitialized) return;
  if (countSkipFrames > 0) {
    --countSkipFrames;
    return;
  }
  CheckAll();
  boundInitialized = true;
}

// Going from 0.8 to 0.7 gives -1, towards the bottom and higher indices. The stored value starts
// at 0, so a first event at 0.9 counts as upward; FillAround still widens the run both ways.
void CarouselScrollComponent::OnScrolled(glm::vec2 position) {
  const int direction = position.y < scrollYPreviousValue ? -1 : 1;
  BoundUpdate(direction);
  scrollYPreviousValue = position.y;
}

LevelBlockItemContainer::Bounds CarouselScrollComponent::ViewportBounds() const {
  const auto* view = viewport.TryGet();
  if (view == nullptr) return {};
  return Foundation::Utils::RectTransformExtensions::GetWorldBounds(*view);
}

// Measures the viewport once and tests every placeholder against it, so its cost grows with the
// list; scrolling uses BoundUpdate instead where it can.
void CarouselScrollComponent::CheckAll() {
  const auto view = ViewportBounds();
  for (const auto& ref : containers) {
    if (auto* container = ref.TryGet()) Check(*container, view);
  }
}

// Acts only on a change of state, so a block that stays in bound keeps its view and buttons
// untouched.
void CarouselScrollComponent::Check(LevelBlockItemContainer& container, const LevelBlockItemContainer::Bounds& view) {
  const bool inBound = container.IsInBound(view, boundThreshold);
  if (inBound && !container.IsFilled()) {
    Fill(container);
  } else if (!inBound && container.IsFilled()) {
    Empty(container);
  }
}

void CarouselScrollComponent::BoundUpdate(int direction) {
  if (activeContainers.empty()) {
    // Nothing was filled yet (the first pass has not run, or an earlier jump emptied everything).
    if (boundInitialized) CheckAll();
    return;
  }
  const auto view = ViewportBounds();
  // Both indices are read before the checks below, which may empty the list and leave no front or
  // back to ask.
  const int first = activeContainers.front()->Index();
  const int last = activeContainers.back()->Index();
  // Check can call Empty, which erases from activeContainers, so the loop runs over a copy.
  const std::vector<LevelBlockItemContainer*> filled = activeContainers;
  for (auto* container : filled) Check(*container, view);
  const int count = static_cast<int>(containers.size());
  if (direction > 0) {
    // With first at 7 this checks 2 to 6; with first at 3 the lower limit is clamped and it checks
    // 0 to 2.
    for (int i = std::max(first - kLookAhead, 0); i < first; ++i) {
      if (auto* container = containers[static_cast<std::size_t>(i)].TryGet()) Check(*container, view);
    }
  } else {
    for (int i = last; i < std::min(last + kLookAhead, count); ++i) {
      if (auto* container = containers[static_cast<std::size_t>(i)].TryGet()) Check(*container, view);
    }
  }
  FillAround(view);
}

// A fling or a restored position may move more than the look-ahead in one step: the filled run is
// widened while its neighbours are in bound, and a list left empty is checked whole.
void CarouselScrollComponent::FillAround(const LevelBlockItemContainer::Bounds& view) {
  if (activeContainers.empty()) {
    CheckAll();
    return;
  }
  int low = activeContainers.front()->Index();
  int high = low;
  // The list is in the order of filling, not of index, so both ends of the run have to be searched
  // for.
  for (const auto* container : activeContainers) {
    low = std::min(low, container->Index());
    high = std::max(high, container->Index());
  }
  for (int i = low - 1; i >= 0; --i) {
    auto* container = containers[static_cast<std::size_t>(i)].TryGet();
    // Placeholders follow one another down the list, so the first one out of bound ends the walk
    // on this side.
    if (container == nullptr || !container->IsInBound(view, boundThreshold)) break;
    if (!container->IsFilled()) Fill(*container);
  }
  for (int i = high + 1; i < static_cast<int>(containers.size()); ++i) {
    auto* container = containers[static_cast<std::size_t>(i)].TryGet();
    if (container == nullptr || !container->IsInBound(view, boundThreshold)) break;
    if (!container->IsFilled()) Fill(*container);
  }
}

// Borrows a view, stretches it over the placeholder and lets the placeholder initialize it. If the
// pool has no view to give, the placeholder stays empty and a later check tries again.
void CarouselScrollComponent::Fill(LevelBlockItemContainer& container) {
  auto* pool = BlocksPool();
  if (pool == nullptr) return;
  auto handed = pool->GetObject();
  LevelsBlockView* view = handed ? handed->Object() : nullptr;
  if (view == nullptr) return;
  engine::Node& node = view->GetNode();
  node.SetParent(&container.GetNode(), false);
  const glm::vec3 at = node.LocalPosition();
  node.SetLocalPosition({at.x, at.y, 0});
  auto& rect = engine::ui::RectTransform::Of(node);
  // Anchors at opposite corners with no offset and no extra size make the view follow the
  // placeholder's rectangle exactly.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  node.SetLocalScale(glm::vec3(1));
  // The loan moves into activeBlocks, while the raw pointer taken from it earlier stays usable for
  // the placeholder.
  activeBlocks.push_back(std::move(handed));
  container.Fill(view);
  if (std::ranges::find(activeContainers, &container) == activeContainers.end()) activeContainers.push_back(&container);
}

// Undoes Fill: the buttons go back to their pool first, then the view to its own.
void CarouselScrollComponent::Empty(LevelBlockItemContainer& container) {
  std::erase(activeContainers, &container);
  // Taken before Clear, which drops the placeholder's pointer; without it the matching loan could
  // not be found.
  LevelsBlockView* view = container.View();
  container.Clear();
  const auto found =
      std::ranges::find_if(activeBlocks, [view](const auto& handed) { return handed && handed->Object() == view; });
  if (found == activeBlocks.end()) return;
  if (view != nullptr) view->Dispose();
  (*found)->Dispose();
  activeBlocks.erase(found);
}

std::vector<int> CarouselScrollComponent::FilledIndices() const {
  std::vector<int> indices;
  for (const auto& ref : containers) {
    if (const auto* container = ref.TryGet(); container != nullptr && container->IsFilled()) {
      indices.push_back(container->Index());
    }
  }
  return indices;
}

// Spacing counts only between blocks: three blocks add 2 * 10. Placeholders without a definition
// add neither height nor spacing.
float CarouselScrollComponent::GetFullHeight() const {
  float height = 0;
  int counted = 0;
  for (const auto& ref : containers) {
    const auto* container = ref.TryGet();
    if (container == nullptr || container->Definition() == nullptr) continue;
    height += container->Definition()->GetItemHeight();
    ++counted;
  }
  if (counted > 1) height += LevelsBlockView::BLOCKS_SPACING_SIZE * static_cast<float>(counted - 1);
  return height;
}

// Scrolls to the row of the last completed level in list order, or to the top when none is
// completed. An empty list also goes to the top, which keeps the divisions by c valid.
void CarouselScrollComponent::RestoreScrollPosition() {
  const auto inventory = Director::Inventory();
  const float c = GetFullHeight();
  const auto* view = viewport.TryGet();
  if (!inventory || c <= 0 || view == nullptr) {
    ScrollToPosition(1);
    return;
  }
  const float h = view->Size().y;
  const float r = LevelsBlockView::CELL_GRID_HEIGHT() + LevelsBlockView::CELLS_SPACING_SIZE;
  // The distance from the top of the list to the bottom of the block being searched, starting at
  // the very end.
  float d = c;
  for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
    const auto* container = it->TryGet();
    const auto* block = container ? dynamic_cast<const LevelsBlockConfig*>(container->Definition()) : nullptr;
    if (block == nullptr) continue;
    const auto& levels = block->Levels();
    const int n = static_cast<int>(levels.size());
    for (int j = n - 1; j >= 0; --j) {
      if (!levels[static_cast<std::size_t>(j)] ||
          !inventory->Progress().IsLevelComplete(levels[static_cast<std::size_t>(j)]->ID())) {
        continue;
      }
      // Whole rows: both halves round down.
      const int rows = (n + 1) / 2 - j / 2;
      // The bracket with d is how far the row's top lies below the list's top. One block of five
      // levels with rows of 490 and no header has c = 1470; if the fourth is the last completed, j
      // is 3, rows is 2 and the distance is 490. A viewport of 735 then gives 1 - 1.5 / 3 = 0.5.
      const float position = 1 - (h / c + 1) * ((d - r * static_cast<float>(rows)) / c);
      ScrollToPosition(std::clamp(position, 0.0F, 1.0F));
      return;
    }
    // Steps over this block and the gap above it, to the bottom of the previous block.
    d -= block->GetItemHeight() + LevelsBlockView::BLOCKS_SPACING_SIZE;
  }
  ScrollToPosition(1);
}

// May fill blocks as a side effect. The returned button belongs to a pooled view, so it should not
// be kept across scrolls. An unknown level gives null.
LevelButton* CarouselScrollComponent::GetButtonById(const std::string& levelID) {
  CheckAll();
  for (const auto* container : activeContainers) {
    const auto* view = container->View();
    if (auto* button = view ? view->FindButton(levelID) : nullptr) return button;
  }
  // Far from the viewport: its block is filled for the asker, and emptied by the next scroll.
  for (const auto& ref : containers) {
    auto* container = ref.TryGet();
    const auto* block = container ? dynamic_cast<const LevelsBlockConfig*>(container->Definition()) : nullptr;
    std::shared_ptr<LevelConfig> level;
    // Filled blocks are passed over because the loop above has already searched them.
    if (block == nullptr || container->IsFilled() || !block->TryGetLevel(levelID, level)) continue;
    Fill(*container);
    const auto* view = container->View();
    return view ? view->FindButton(levelID) : nullptr;
  }
  return nullptr;
}

// Only filled blocks are asked, so the answer is also true while nothing is filled.
bool CarouselScrollComponent::AreAllRequiredIconsLoaded() const {
  return std::ranges::all_of(activeContainers, [](const LevelBlockItemContainer* container) {
    const auto* view = container->View();
    return view == nullptr || view->AreAllRequiredIconsLoaded();
  });
}

// Looks at the flag once a frame and returns at once if the first pass has already run.
// Cancellation is tested before each wait, so a cancelled caller does not wait for the pass.
engine::Task<> CarouselScrollComponent::WaitForInitializationComplete(engine::CancellationToken token) {
  const auto operation = asyncTracker->TrackUniqueOperation("wait_initialization", {token});
  const engine::CancellationToken tracked = operation->Token();
  while (!boundInitialized) {
    tracked.ThrowIfCancellationRequested();
    co_await engine::NextFrame(tracked);
  }
}

void CarouselScrollComponent::ScrollToPosition(float position) {
  if (auto* scroll = scrollRect.TryGet()) scroll->SetVerticalNormalizedPosition(position);
}

// Takes the smallest and largest of the transformed corners, which gives an upright box even for a
// rotated or scaled rectangle. The infinite starting values make the first corner set both ends.
engine::ui::Rect CarouselScrollComponent::InViewport(const engine::ui::RectTransform& rect) const {
  const auto* view = viewport.TryGet();
  if (view == nullptr) return {};
  glm::vec2 low{INFINITY};
  glm::vec2 high{-INFINITY};
  for (const glm::vec3& corner : rect.WorldCorners()) {
    const glm::vec2 local(view->GetNode().InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return engine::ui::Rect::FromMinMax(low, high);
}

bool CarouselScrollComponent::IsInView(const engine::ui::RectTransform& target) const {
  const auto* view = viewport.TryGet();
  if (view == nullptr) return false;
  const engine::ui::Rect area = view->GetRect();
  const engine::ui::Rect box = InViewport(target);
  return area.Contains(box.min) && area.Contains(box.Max());
}

// A target below the middle needs the content to rise, which lowers the position. With a span of
// 2000, a target 400 below the middle moves 0.5 to 0.5 - 400 / 2000 = 0.3.
float CarouselScrollComponent::PositionCentring(float y) {
  const float now = GetNormalizedVerticalPosition();
  const auto* view = viewport.TryGet();
  const engine::ui::RectTransform* content = Content();
  if (view == nullptr || content == nullptr) return now;
  // Position 1 is the top and 0 the bottom, over the span by which the content outgrows the viewport.
  const float span = InViewport(*content).Height() - view->GetRect().Height();
  // Content no taller than the viewport cannot scroll, and the division below needs a positive
  // span.
  if (span <= 0) return now;
  const float rise = view->GetRect().Center().y - y;
  return std::clamp(now - (rise / span), 0.0F, 1.0F);
}

float CarouselScrollComponent::GetPositionCentring(const engine::ui::RectTransform& target) {
  return PositionCentring(InViewport(target).Center().y);
}

// From the placeholders alone, which always have their blocks' heights: the block of a far level has no
// view, or one just made that its grid has not laid out yet.
float CarouselScrollComponent::GetPositionCentring(const std::string& levelID) {
  for (const auto& ref : containers) {
    const auto* container = ref.TryGet();
    const auto* block = container ? dynamic_cast<const LevelsBlockConfig*>(container->Definition()) : nullptr;
    std::shared_ptr<LevelConfig> level;
    int index = 0;
    if (block == nullptr || container->Rect() == nullptr || !block->TryGetLevel(levelID, level, index)) continue;
    const float header = block->CompleteLevelsRequired() > 0 ? LevelsBlockView::BLOCK_HEADER_HEIGHT : 0;
    const float row = LevelsBlockView::CELL_GRID_HEIGHT() + LevelsBlockView::CELLS_SPACING_SIZE;
    const float top = InViewport(*container->Rect()).Max().y;
    const int rowsAbove = index / 2;  // two to a row, as the heights count them
    // Heights grow upwards here, so each part is subtracted from the top. For index 5 with a
    // header and a side of 450 that is 170 + 2 * 490 + 225 = 1375 below the placeholder's top, the
    // middle of the third row.
    return PositionCentring(top - header - (row * static_cast<float>(rowsAbove)) -
                            (LevelsBlockView::CELL_GRID_HEIGHT() / 2));
  }
  return GetNormalizedVerticalPosition();
}

// Unlike GetButtonById, this fills nothing; a level in an empty placeholder is reported as not
// shown.
bool CarouselScrollComponent::IsShown(const std::string& levelID) const {
  return std::ranges::any_of(activeContainers, [&levelID](const LevelBlockItemContainer* container) {
    const auto* view = container->View();
    return view != nullptr && view->FindButton(levelID) != nullptr;
  });
}

bool CarouselScrollComponent::IsStill() const {
  const auto* scroll = scrollRect.TryGet();
  return scroll == nullptr || (!scroll->Dragging() && scroll->Velocity() == glm::vec2(0));
}

float CarouselScrollComponent::GetNormalizedVerticalPosition() {
  auto* scroll = scrollRect.TryGet();
  return scroll != nullptr ? scroll->VerticalNormalizedPosition() : 0;
}

// Ends the tracked waits first, then returns every loan. Each view gives up its buttons before it
// goes back itself, since both pools are shared and outlive this list.
void CarouselScrollComponent::OnDestroy() {
  asyncTracker->Dispose();
  for (auto& handed : activeBlocks) {
    if (!handed) continue;
    if (auto* view = handed->Object()) view->Dispose();
    handed->Dispose();
  }
  activeBlocks.clear();
  activeContainers.clear();
}

}  // namespace Quarnel::Pellion::UI
