/*
 * Builds one block of level buttons from a block config and supplies the cell side that block
 * heights are computed from. Initialize stores the config, compares the completed levels with the
 * required count, borrows buttons from the pool and then sizes the grid. Pool and cell side are
 * shared state of the run, so a new side changes the height reported for every block. Initialize
 * only adds buttons, so Dispose has to come before a view is filled again.
 */
#include "ui/menu/blocks/LevelsBlockView.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "ui/menu/MenuRules.h"
#include "utils/helpers/Helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

float LevelsBlockConfig::GetItemHeight() const { return UI::LevelsBlockView::GetItemHeight(*this); }

}  // namespace Quarnel::Pellion

namespace Quarnel::Pellion::UI {

namespace {

struct SharedBlocks {
  float cellGridHeight = 450;
  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<LevelButton>> levelButtonsPool;
};

SharedBlocks& Shared() { return engine::RunStatic<SharedBlocks>::Get(); }

// Height over width of the screen in pixels; 2 without a screen.
float ScreenRatio() {
  const auto* system = engine::ui::UiSystem::TryCurrent();
  const glm::ivec2 screen = system != nullptr ? system->ScreenSize() : glm::ivec2(0);
  if (screen.x <= 0 || screen.y <= 0) return 2;
  return static_cast<float>(screen.y) / static_cast<float>(screen.x);
}

}  // namespace

float LevelsBlockView::CELL_GRID_HEIGHT() { return Shared().cellGridHeight; }

// ScreenRatio is positive even without a screen, so the division holds; a ratio of 2 gives a side
// of about 488.
void LevelsBlockView::UpdateCellSize() { Shared().cellGridHeight = CELL_SIZE_FACTOR / ScreenRatio(); }

// Counts two levels to a row and rounds up: with a side of 450, five levels and a header take 170
// + (450 + 40) * 3 = 1640.
float LevelsBlockView::GetItemHeight(const LevelsBlockConfig& block) {
  const auto n = static_cast<float>(block.Levels().size());
  const float header = block.CompleteLevelsRequired() > 0 ? BLOCK_HEADER_HEIGHT : 0;
  return header + (CELL_GRID_HEIGHT() + CELLS_SPACING_SIZE) * std::ceil(n / 2);
}

Foundation::Utils::SimpleObjectsPool<LevelButton>* LevelsBlockView::LevelButtonsPool() {
  return Shared().levelButtonsPool.get();
}

// A definition of another type leaves the view as it was. This path passes no click callback, so
// it also clears an earlier one.
void LevelsBlockView::Initialize(const ICarouselItemDefinition& definition) {
  const auto* block = dynamic_cast<const LevelsBlockConfig*>(&definition);
  if (block != nullptr) Initialize(*block, nullptr);
}

void LevelsBlockView::Initialize(const LevelsBlockConfig& block, std::function<void()> onButtonClick) {
  if (!Shared().levelButtonsPool && levelButtonTemplate.IsValid()) {
    Shared().levelButtonsPool =
        std::make_unique<Foundation::Utils::SimpleObjectsPool<LevelButton>>(levelButtonTemplate, 60);
  }
  OnButtonClick = std::move(onButtonClick);
  // Only the address is kept, so the config must outlive its use here: the click handler reads it
  // long after this call.
  blockConfig_ = &block;
  AppendLayout();
  const int completed = CompletedLevelsCount();
  const int required = block.CompleteLevelsRequired();
  // The count is capped for display: 12 completed of 10 required reads "10 / 10".
  if (auto* label = conditionLabel.TryGet())
    label->SetText(fmt::format("{0} / {1}", std::min(completed, required), required));
  if (auto* root = conditionRoot.TryGet()) root->SetActive(required > 0);
  if (auto* icon = conditionIcon.TryGet()) icon->SetActive(completed < required);
  FillButtons(completed >= required);
  SetLevelButtonsLayout();
}

void LevelsBlockView::AppendLayout() {
  const auto device = Director::DeviceInfo();
  if (auto* group = grid.TryGet()) {
    group->SetConstraint(engine::ui::GridLayout::Constraint::FixedColumnCount, device && device->IsTablet() ? 3 : 2);
  }
}

void LevelsBlockView::FillButtons(bool isUnlocked) {
  GetNode().SetName(blockConfig_->Name());
  auto* pool = LevelButtonsPool();
  const auto content = Director::Content();
  auto* root = levelButtonsRoot.TryGet();
  if (pool == nullptr || !content || root == nullptr) return;
  for (const auto& level : blockConfig_->Levels()) {
    int number = 0;
    // A level unknown to the content gets no button, so there can be fewer buttons than levels.
    if (!level || !content->GetLevelConfig(level->ID(), number)) continue;
    auto container = pool->GetObject();
    LevelButton* button = container ? container->Object() : nullptr;
    if (button == nullptr) continue;
    engine::Node& node = button->GetNode();
    // A pooled button can carry the transform of its last use, so depth and scale are reset under
    // the new parent.
    node.SetParent(&root->GetNode(), false);
    const glm::vec3 at = node.LocalPosition();
    node.SetLocalPosition({at.x, at.y, 0});
    node.SetLocalScale(glm::vec3(1));
    button->Initialize(*level, number, isUnlocked);
    button->AddOnClickListener({this, &LevelsBlockView::OnLevelButtonClick});
    // Holding the container keeps the button on loan until Dispose hands it back.
    activeLevelButtons.push_back(std::move(container));
  }
}

void LevelsBlockView::SetLevelButtonsLayout() {
  auto* group = levelButtonsRoot.TryGet();
  if (group == nullptr) return;
  const float ratio = ScreenRatio();
  const float side = CELL_SIZE_FACTOR / ratio;
  const engine::ui::GridLayout& settings = group->Settings();
  int columns =
      settings.constraint == engine::ui::GridLayout::Constraint::FixedColumnCount ? settings.constraintCount : 2;
  // Squarer screens get two columns whatever the grid asked for: 1536 by 2048 has a ratio of 1.33.
  if (ratio < 1.4F) columns = 2;
  // Three cells of this side fit only where the screen is wide enough; a narrower tablet gets two.
  const float width = group->GetRectTransform().Size().x;
  // Width of a row with its gaps and padding: three cells of 600 with gaps of 40 need 1880, so a
  // width of 1800 falls back to two.
  const auto needed = [&](int count) {
    return side * static_cast<float>(count) + settings.spacing.x * static_cast<float>(count - 1) +
           settings.padding.Horizontal();
  };
  if (columns > 2 && width > 0 && needed(columns) > width) columns = 2;
  group->SetConstraint(engine::ui::GridLayout::Constraint::FixedColumnCount, columns);
  group->SetCellSize({side, side});
  UpdateCellSize();
}

float LevelsBlockView::CellSize() const {
  const auto* group = grid.TryGet();
  return group != nullptr ? group->CellSize().x : 0;
}

LevelButton* LevelsBlockView::FindButton(const std::string& id) const {
  for (const auto& container : activeLevelButtons) {
    LevelButton* button = container ? container->Object() : nullptr;
    if (button != nullptr && button->Config() && button->Config()->ID() == id) return button;
  }
  return nullptr;
}

// Hidden buttons and those that need no icon do not hold up the answer, and a block without
// buttons counts as loaded.
bool LevelsBlockView::AreAllRequiredIconsLoaded() const {
  for (const auto& container : activeLevelButtons) {
    const LevelButton* button = container ? container->Object() : nullptr;
    if (button == nullptr) continue;
    if (button->IsCurrentlyVisible() && button->IsIconRequired() && !button->IsIconSettled()) return false;
  }
  return true;
}

// With 10 required and 7 completed the player is told about 3 remaining; the callback runs for
// locked blocks too.
void LevelsBlockView::OnLevelButtonClick() {
  const int required = blockConfig_ != nullptr ? blockConfig_->CompleteLevelsRequired() : 0;
  const int remaining = required - CompletedLevelsCount();
  if (remaining > 0) ShowCompleteToUnlock(remaining);
  if (OnButtonClick) OnButtonClick();
}

// Takes the listener off before the button returns to the pool, or its next user's clicks would
// still reach this view. A second call finds an empty list and does nothing.
void LevelsBlockView::Dispose() {
  for (auto& container : activeLevelButtons) {
    if (!container) continue;
    if (LevelButton* button = container->Object()) {
      button->RemoveOnClickListener({this, &LevelsBlockView::OnLevelButtonClick});
      button->HideIconRenderer();
    }
    container->Dispose();
  }
  activeLevelButtons.clear();
}

}  // namespace Quarnel::Pellion::UI
