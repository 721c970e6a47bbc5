/*
 * Shows one category's levels as a grid of pooled buttons and keeps the place the player scrolled
 * to. Open fills the grid, activates the node, lays it out and then restores the scroll position,
 * which LateUpdate repeats for a few frames while the layout settles. Scroll events write to state
 * shared by the whole run, so the place outlives this component, and Close resets it. The column
 * count and cell size follow from the viewport's width less the margins around the grid.
 */
#include "ui/menu/categories/CategoryCollection.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "ui/menu/categories/MainMenuController.h"
#include "utils/async/TaskExtensions.h"

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion::UI {

namespace {

// A vertical position of 1 is the top of the list, so a new run starts there.
struct CategoryScroll {
  float scrollPosition = 1;
};

float& Remembered() { return engine::RunStatic<CategoryScroll>::Get().scrollPosition; }

}  // namespace

float CategoryCollection::ScrollPosition() { return Remembered(); }

int CategoryCollection::Columns(float width, const engine::ui::Padding& padding, float spacing, glm::vec2 target) {
  // With width 1040, padding 40 in total, spacing 20 and a target 495 wide this is 1020 / 475 =
  // 2.1, so two columns. A list without a width yet gives zero or less, and the minimum of one
  // keeps LayOut from dividing by zero.
  const float columns = std::floor((width - padding.Horizontal() + spacing) / (target.x - spacing));
  return std::max(1, static_cast<int>(columns));
}

void CategoryCollection::Awake() {
  if (!buttonsPool && levelButtonTemplate.IsValid()) {
    buttonsPool = std::make_unique<Foundation::Utils::SimpleObjectsPool<LevelButton>>(levelButtonTemplate, 50);
  }
}

void CategoryCollection::OnEnable() {
  if (auto* button = returnButton.TryGet()) button->OnClick.Connect(this, &CategoryCollection::OnReturn);
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Connect(this, &CategoryCollection::OnScrolled);
}

void CategoryCollection::OnDisable() {
  if (auto* button = returnButton.TryGet()) button->OnClick.Disconnect(this, &CategoryCollection::OnReturn);
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Disconnect(this, &CategoryCollection::OnScrolled);
}

void CategoryCollection::OnDestroy() {
  // The containers go before the pool, because the buttons they hold came from it.
  createdButtons.clear();
  if (buttonsPool) buttonsPool->Dispose();
  buttonsPool.reset();
}

void CategoryCollection::OnScrolled(glm::vec2 position) {
  // A position reported while the grid settles would overwrite the place that LateUpdate still has
  // to put back.
  if (restoreFrames_ > 0 || !LevelButton::IsLevelTransitionAvailable()) return;  // settling, or being left
  Remembered() = position.y;
}

void CategoryCollection::Open(const LevelCategory& category) {
  if (auto* header = categoryButton.TryGet()) {
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(header->Initialize(category)).Detach();
  }
  createdButtons.clear();
  Fill(category);
  GetNode().SetActive(true);
  LayOut();
  // The position is a fraction of the scrollable height, so it can be set only after LayOut has
  // given the content its new height.
  if (auto* view = scroll.TryGet()) view->SetVerticalNormalizedPosition(Remembered());
  restoreFrames_ = 3;
}

void CategoryCollection::LateUpdate() {
  // Reopened while the menu is still being built (on the way back from a level) the list has no width
  // yet: the grid is laid out again once it has, and before the remembered place is put back.
  if (std::abs(GridWidth() - laidOutWidth_) > 0.5F) LayOut();
  if (restoreFrames_ <= 0) return;
  --restoreFrames_;
  auto* view = scroll.TryGet();
  // The frame count runs down during a drag too, but the position is left alone, so the list does
  // not jump under the player's finger.
  if (view != nullptr && !view->Dragging()) view->SetVerticalNormalizedPosition(Remembered());
}

void CategoryCollection::Fill(const LevelCategory& category) {
  const auto content = Director::Content();
  auto* root = grid.TryGet();
  if (!content || root == nullptr) return;
  // Open calls Fill before it activates the node, so the pool can be needed before Awake has made
  // it.
  if (!buttonsPool && levelButtonTemplate.IsValid()) {
    buttonsPool = std::make_unique<Foundation::Utils::SimpleObjectsPool<LevelButton>>(levelButtonTemplate, 0);
  }
  if (!buttonsPool) return;
  int position = 0;
  for (const auto& id : category.ids) {
    const auto config = content->GetLevelConfig(id);
    // An id without a config takes no number: if the second of three ids has none, the third id's
    // button gets position 2.
    if (!config) continue;
    auto container = buttonsPool->GetObject();
    LevelButton* button = container ? container->Object() : nullptr;
    if (button == nullptr) continue;
    engine::Node& node = button->GetNode();
    node.SetParent(&root->GetNode(), false);
    // A reused button can carry a scale or offset from its last use, so both are reset once it is
    // in the grid.
    node.SetLocalScale(glm::vec3(1));
    node.SetLocalPosition({0, 0, 0});
    ++position;
    button->Initialize(*config, position, true);
    createdButtons.push_back(std::move(container));
  }
}

void CategoryCollection::LayOut() {
  auto* root = grid.TryGet();
  auto* view = scroll.TryGet();
  if (root == nullptr || view == nullptr || view->Viewport() == nullptr) return;
  const float width = GridWidth();
  // LateUpdate compares GridWidth with this value and lays out again when they drift apart. The
  // initial -1 differs from any real width, so the first comparison leads to a layout.
  laidOutWidth_ = width;
  const engine::ui::GridLayout& settings = root->Settings();
  const float spacing = settings.spacing.x;
  const int columns = Columns(width, settings.padding, spacing, targetCellSize);
  // The target size only steers the number of columns; the cells then share the full row. In the
  // example of 1040 with two columns, each is (1040 - 40 - 20) / 2 = 490 wide, and the target's
  // 495:460 ratio makes it about 455 high.
  const float cellWidth =
      (width - settings.padding.Horizontal() - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  const float cellHeight = cellWidth / (targetCellSize.x / targetCellSize.y);
  root->SetConstraint(engine::ui::GridLayout::Constraint::FixedColumnCount, columns);
  root->SetCellSize({cellWidth, cellHeight});
  if (auto* system = engine::ui::UiSystem::TryCurrent()) {
    engine::Node* above = root->GetNode().Parent();
    auto* outer = above != nullptr ? above->GetComponent<engine::ui::RectTransform>() : nullptr;
    // The layout runs at once because Open sets the scroll position right afterwards. It starts at
    // the grid's parent where that has a rectangle, so the parent takes in the new height as well.
    system->ForceLayout(outer != nullptr ? *outer : root->GetRectTransform());
  }
}

// The viewport's width less the margins of the columns that hold the grid: the grid is laid out
// inside them, and cells sized for the whole viewport would run past its right-hand edge.
float CategoryCollection::GridWidth() const {
  const auto* root = grid.TryGet();
  const auto* view = scroll.TryGet();
  const engine::ui::RectTransform* viewport = view != nullptr ? view->Viewport() : nullptr;
  if (root == nullptr || viewport == nullptr) return 0;
  float width = viewport->Size().x;
  // Only columns between the grid and the viewport count: a viewport of 1080 with one column
  // padded by 20 on both sides leaves 1040. The grid's own padding is taken off later, in Columns
  // and LayOut.
  for (const engine::Node* node = root->GetNode().Parent(); node != nullptr && node != &viewport->GetNode();
       node = node->Parent()) {
    if (const auto* column = node->GetComponent<engine::ui::LinearLayoutGroup>()) {
      width -= column->Settings().padding.Horizontal();
    }
  }
  return width;
}

void CategoryCollection::Close() {
  Remembered() = 1;
  GetNode().SetActive(false);
}

// The reverse of a category click: the grid is hidden first, then the list comes back.
void CategoryCollection::OnReturn() {
  Close();
  if (auto* menu = mainMenu.TryGet()) menu->Open();
}

}  // namespace Quarnel::Pellion::UI
