/*
 * Lays out a month's day cells and keeps cells borrowed just for the rows in view. Initialize
 * stores the month and the pool, then forces a layout: Measure turns the width into columns, cell
 * size and height, and Arrange applies that height and places the cells already borrowed.
 * Borrowing happens later, in UpdateVisibleRows, when the visibility calculator reports a
 * rectangle. It relies on the cell size and column count left by Measure, so a layout must have
 * run first. Each slot of borrowedCells_ stands for one grid position and owns its loan until
 * ClearSlot ends it.
 */
#include "challenge/months/UIChallengeLevelsLayout.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

using engine::ui::Axis;

void UIChallengeLevelsLayout::Awake() {
  LayoutGroup::Awake();
  borrowedCells_.reserve(31);
}

void UIChallengeLevelsLayout::OnEnable() {
  LayoutGroup::OnEnable();
  GetRectTransform().DimensionsChanged.Connect(this, &UIChallengeLevelsLayout::OnDimensionsChanged);
  if (auto* calculator = visibilityCalculator.TryGet()) {
    calculator->OnIntersectionRectUpdated.Connect(this, &UIChallengeLevelsLayout::UpdateVisibleRows);
  }
}

// Arrange changes this rect's height, which must not ask for another layout, so the width alone is
// compared with the one last measured.
void UIChallengeLevelsLayout::OnDimensionsChanged() {
  // A new width changes the columns and so the height: measured again in this frame's layout.
  if (GetRectTransform().Size().x != measuredWidth_) Changed();
}

void UIChallengeLevelsLayout::OnDisable() {
  GetRectTransform().DimensionsChanged.Disconnect(this, &UIChallengeLevelsLayout::OnDimensionsChanged);
  if (auto* calculator = visibilityCalculator.TryGet()) {
    calculator->OnIntersectionRectUpdated.Disconnect(this, &UIChallengeLevelsLayout::UpdateVisibleRows);
  }
  LayoutGroup::OnDisable();
}

// The cells belong to a shared pool, so they are handed back before this grid goes away.
void UIChallengeLevelsLayout::OnDestroy() {
  ReturnToPool();
  LayoutGroup::OnDestroy();
}

// The old month's cells go back first, since their numbers and IDs belong to that month. The slot
// list grows but never shrinks: after a month of 31 levels, one of 28 leaves three slots empty at
// the end. A null month counts as zero levels.
void UIChallengeLevelsLayout::Initialize(std::shared_ptr<const DailyChallenge> month, CellsPool* cellsPool) {
  ReturnToPool();
  challenge_ = std::move(month);
  cellsPool_ = cellsPool;
  const auto count = static_cast<std::size_t>(challenge_ ? challenge_->LevelsCount() : 0);
  if (borrowedCells_.size() < count) borrowedCells_.resize(count);
  Changed();
  if (auto* system = engine::ui::UiSystem::TryCurrent()) system->ForceLayout(GetRectTransform());
}

void UIChallengeLevelsLayout::ReturnToPool() {
  for (Slot& slot : borrowedCells_) ClearSlot(slot);
}

// The order matters: the signal is disconnected while the cell is still on loan, so that a cell
// lent to another grid doesn't call this one. Then the cell is disposed, and after it the
// container. An empty slot is skipped, so clearing twice does no harm.
void UIChallengeLevelsLayout::ClearSlot(Slot& slot) {
  if (!slot) return;
  if (UIChallengeCell* cell = slot->Object()) {
    cell->OnCellTimerFinished.Disconnect(this, &UIChallengeLevelsLayout::OnCellTimerFinished);
    cell->Dispose();
  }
  slot->Dispose();
  slot.reset();
}

UIChallengeCell* UIChallengeLevelsLayout::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(borrowedCells_.size()) || !borrowedCells_[index]) return nullptr;
  return borrowedCells_[index]->Object();
}

int UIChallengeLevelsLayout::BorrowedCount() const {
  return static_cast<int>(std::count_if(borrowedCells_.begin(), borrowedCells_.end(),
                                        [](const Slot& slot) { return slot && slot->Object() != nullptr; }));
}

// The count depends on the clock, so it is taken again for each vertical measure and each
// visibility update. With 31 levels, 10 available days give 11 cells, and 31 available days still
// give 31.
void UIChallengeLevelsLayout::RecountLevels() {
  if (!challenge_) {
    availableLevelsCount_ = 0;
    return;
  }
  // Every begun day and the next one, never more than the month's levels.
  availableLevelsCount_ =
      std::min(challenge_->GetAvailableLevelsCount(DateTime::LocalNow()) + 1, challenge_->LevelsCount());
  availableLevelsCount_ = std::max(availableLevelsCount_, 0);
}

void UIChallengeLevelsLayout::Measure(Axis axis) {
  if (axis != Axis::Vertical || !challenge_) return;
  const float width = GetRectTransform().Size().x;
  measuredWidth_ = width;
  const float tx = targetCellSize.x;
  const float sx = cellsSpacing.x;
  // With the default 530 cells and no spacing, a width of 1200 fits 2 columns and the cells
  // stretch to 600 by 600. A width of 400 fits none, so one column is used and the cell shrinks to
  // 400.
  const int fitting = static_cast<int>(std::floor((width + sx) / (tx - sx)));
  const int columns = std::max(fitting, 1);
  cellSize_.x = (width - sx * static_cast<float>(fitting - 1)) / static_cast<float>(columns);
  cellSize_.y = targetCellSize.y * cellSize_.x / tx;
  RecountLevels();
  // Rounded up so that a partly filled last row counts: 11 cells in 2 columns make 6 rows.
  const int rows = availableLevelsCount_ == 0 ? 0 : (availableLevelsCount_ + columns - 1) / columns;
  tableSize_ = {columns, rows};
  minHeight_ = cellSize_.y * static_cast<float>(rows) + cellsSpacing.y * static_cast<float>(std::max(rows - 1, 0));
  measured_[static_cast<int>(Axis::Vertical)] = {minHeight_, minHeight_, 0};
}

void UIChallengeLevelsLayout::Arrange(Axis axis) {
  if (axis != Axis::Vertical) return;
  // The height is set before the cells are placed, because PlaceCell measures from the rect's
  // current size.
  GetRectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, minHeight_);
  for (int i = 0; i < static_cast<int>(borrowedCells_.size()); ++i) {
    if (UIChallengeCell* cell = CellAt(i)) PlaceCell(*cell, i);
  }
}

// Positions are cell centres counted from the middle of the grid, with y pointing up. In a grid of
// 1060 by 1590 with 2 columns of 530 cells and no spacing, index 3 is column 1, row 1, and lands
// at x = 265, y = 0.
void UIChallengeLevelsLayout::PlaceCell(UIChallengeCell& cell, int index) const {
  const glm::vec2 size = GetRectTransform().Size();
  const int columns = std::max(tableSize_.x, 1);
  const int column = index % columns;
  const int row = index / columns;
  auto& rect = engine::ui::RectTransform::Of(cell.GetNode());
  rect.SetSizeDelta(cellSize_);
  const float x = cellSize_.x / 2 + (cellSize_.x + cellsSpacing.x) * static_cast<float>(column) - size.x / 2;
  const float y = size.y / 2 - (cellSize_.y / 2 + (cellSize_.y + cellsSpacing.y) * static_cast<float>(row));
  cell.GetNode().SetLocalPosition({x, y, 0});
}

void UIChallengeLevelsLayout::UpdateVisibleRows(engine::ui::Rect visible) {
  if (!challenge_ || cellsPool_ == nullptr) return;
  // Nothing is in view when both sides of the rectangle are almost zero, so every cell goes back.
  if (glm::dot(visible.size, visible.size) < 1e-10F) {
    ReturnToPool();
    return;
  }
  const engine::ui::Rect own = GetRectTransform().GetRect();
  const float top = own.Max().y;
  const float rowHeight = cellSize_.y + cellsSpacing.y;
  // The cell size is zero until the first measure with a month; leaving here avoids dividing by
  // zero.
  if (rowHeight <= 0) return;
  // Rows are counted down from the top edge. With the top at 795, rows 530 high and a visible y
  // from -700 to 200, the first row is floor(595 / 530) = 1 and the last is floor(1495 / 530) = 2.
  // Two columns then give indices 2 to 5, cut to 4 if there are 5 cells.
  const int startRow = static_cast<int>(std::floor((top - visible.Max().y) / rowHeight));
  const int endRow = static_cast<int>(std::floor((top - visible.min.y) / rowHeight));
  RecountLevels();
  const int columns = std::max(tableSize_.x, 1);
  const int first = std::max(startRow * columns, 0);
  const int last = std::min(columns * (endRow + 1) - 1, availableLevelsCount_ - 1);
  // Rows out of view are given back before new ones are borrowed, so that their cells can be lent
  // again at once.
  for (int i = 0; i < static_cast<int>(borrowedCells_.size()); ++i) {
    if (i < first || i > last) ClearSlot(borrowedCells_[i]);
  }
  const auto& levels = challenge_->Levels();
  for (int i = first; i <= last && i < static_cast<int>(borrowedCells_.size()); ++i) {
    // A cell already in place is left as it is and keeps the number it was given.
    if (borrowedCells_[i] && borrowedCells_[i]->Object() != nullptr) continue;
    // With 11 cells, index 0 shows day 11 from levels[10] and index 10 shows day 1 from levels[0].
    // The limit on `last` keeps the number at 1 or more.
    const int number = availableLevelsCount_ - i;  // index 0 is the newest day
    const auto& level = levels[number - 1];
    Slot slot = cellsPool_->GetObject();
    UIChallengeCell* cell = slot ? slot->Object() : nullptr;
    // Without a cell the position stays empty, and a later visibility update tries it again.
    if (cell == nullptr) continue;
    cell->GetNode().SetParent(&GetNode(), false);
    cell->GetNode().SetLocalScale(glm::vec3(1));
    cell->Initialize(level ? level->ID() : std::string(), number, challenge_, true);
    cell->OnCellTimerFinished.Connect(this, &UIChallengeLevelsLayout::OnCellTimerFinished);
    PlaceCell(*cell, i);
    borrowedCells_[i] = std::move(slot);
  }
}

// The new day shifts every number by one; the calendar lists its months again when the day changes
// (UIChallengeScreen), which numbers the grid anew. Here only the empty slots are filled.
void UIChallengeLevelsLayout::OnCellTimerFinished(int /*number*/) {
  if (!challenge_ || cellsPool_ == nullptr) return;
  if (auto* calculator = visibilityCalculator.TryGet()) UpdateVisibleRows(calculator->IntersectionLocalRect());
}

}  // namespace Quarnel::Pellion
