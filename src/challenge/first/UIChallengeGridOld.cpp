/*
 * Builds the month's cells from a template, sizes them to fill the grid's width and draws
 * separators between them. Generate clears the former cells, sets the sizes, makes and connects
 * the new cells, forces a layout and then has the line controller measure the result. Cells are
 * kept by day number, counted from 1, while their signal carries an index counted from 0. When a
 * countdown ends, that signal leads back here and the states are recomputed from there on.
 */
#include "challenge/first/UIChallengeGridOld.h"

#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

using engine::ui::Axis;

// Looks up the image that SetColor needs; a line without one keeps its colour.
void UIChallengeGridLine::Awake() {
  image = GetComponent<engine::ui::Image>();
  rectTransform = &engine::ui::RectTransform::Of(GetNode());
}

void UIChallengeGridLine::SetColor(glm::vec4 color) {
  if (auto* graphic = image.TryGet()) graphic->SetColor(color);
}

UIChallengeGridLine* UIChallengeGridLines::MakeLine(const std::string& name) {
  auto* line = lineTemplate.Instantiate<UIChallengeGridLine>(&GetNode());
  if (line == nullptr) return nullptr;
  line->GetNode().SetName(name);
  line->GetNode().SetLocalScale(glm::vec3(1));
  line->SetColor(color);
  return line;
}

// The "vertical" lines are spaced along the height and lie flat; the "horizontal" ones are spaced
// along the width and stand upright. A count of zero or less makes none.
void UIChallengeGridLines::SetUpLines(int verticalCount, int horizontalCount) {
  Clear();
  auto* own = rectTransform.TryGet();
  if (own == nullptr) return;
  const glm::vec2 size = own->Size();
  // N lines cut the height into N + 1 equal parts: 4 lines in a height of 500 are 100 apart, at
  // 100, 200, 300 and 400.
  const float rowSpacing = size.y / static_cast<float>(verticalCount + 1);
  for (int i = 1; i <= verticalCount; ++i) {
    UIChallengeGridLine* line = MakeLine(fmt::format("Vertical_{0}", i));
    // A line that can't be made is left out; the others keep their names and places.
    if (line == nullptr) continue;
    auto& rect = engine::ui::RectTransform::Of(line->GetNode());
    // Anchored along the whole bottom edge, so a width delta of 0 spans the grid and the position
    // is a height above the bottom.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5F, 0.5F});
    rect.SetSizeDelta({0, lineWidth});
    rect.SetAnchoredPosition({0, rowSpacing * static_cast<float>(i)});
    vertical_.emplace_back(line);
  }
  const float columnSpacing = size.x / static_cast<float>(horizontalCount + 1);
  for (int i = 1; i <= horizontalCount; ++i) {
    UIChallengeGridLine* line = MakeLine(fmt::format("Horizontal_{0}", i));
    if (line == nullptr) continue;
    auto& rect = engine::ui::RectTransform::Of(line->GetNode());
    // The same turned by a quarter: anchored along the left edge, full height, moved to the right.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0.5F, 0.5F});
    rect.SetSizeDelta({lineWidth, 0});
    rect.SetAnchoredPosition({columnSpacing * static_cast<float>(i), 0});
    horizontal_.emplace_back(line);
  }
  // The outline isn't made here, so Clear leaves it alone and it is just recoloured.
  for (const auto& line : outline) {
    if (auto* edge = line.TryGet()) edge->SetColor(color);
  }
}

void UIChallengeGridLines::ClearVertical() {
  for (const auto& line : vertical_) {
    if (auto* made = line.TryGet()) engine::Destroy(&made->GetNode());
  }
  vertical_.clear();
}

void UIChallengeGridLines::ClearHorizontal() {
  for (const auto& line : horizontal_) {
    if (auto* made = line.TryGet()) engine::Destroy(&made->GetNode());
  }
  horizontal_.clear();
}

void UIChallengeGridLines::Clear() {
  ClearVertical();
  ClearHorizontal();
}

void UIChallengeGridOld::Generate(std::shared_ptr<const DailyChallenge> challenge, bool isInteractableWhenCompleted,
                                  const std::function<void()>& onCompleted) {
  challenge_ = std::move(challenge);
  const int n = challenge_ ? challenge_->LevelsCount() : 0;
  const int c = countInRow;
  // Rounds up, so a partly filled last row counts: 31 levels in rows of 7 give (31 + 6) / 7 = 5. A
  // row length of 0 gives no rows instead of a division by zero.
  const int rows = c == 0 ? 0 : (n + c - 1) / c;
  if (!generatedCellsDictionary_.empty()) Clear();
  auto* cells = gridRectTransform.TryGet();
  // Square cells that share the width: 700 across 7 columns gives 100, so 5 rows make the grid 500
  // high.
  const float side = cells != nullptr && c > 0 ? cells->Size().x / static_cast<float>(c) : 0;
  if (cells != nullptr) cells->SetSizeWithCurrentAnchors(Axis::Vertical, side * static_cast<float>(rows));
  if (auto* layout = grid.TryGet()) {
    layout->SetCellSize({side, side});
    layout->SetConstraint(engine::ui::GridLayout::Constraint::FixedColumnCount, std::max(c, 1));
  }
  for (int i = 0; i < n && cells != nullptr; ++i) {
    auto* cell = cellTemplate.Instantiate<UIChallengeCellOld>(&cells->GetNode());
    if (cell == nullptr) continue;
    const auto& level = challenge_->Levels()[i];
    // A missing level still gets a cell, with an empty id, so the later days keep their places;
    // that cell can't be tapped.
    cell->Initialize(level ? level->ID() : std::string(), i, challenge_, isInteractableWhenCompleted);
    cell->OnCellTimerFinished.Connect(this, &UIChallengeGridOld::UpdateCellAndNextCellLayout);
    generatedCellsDictionary_[i + 1] = cell;
  }
  if (auto* own = rectTransform.TryGet()) {
    own->SetSizeWithCurrentAnchors(Axis::Vertical, side * static_cast<float>(rows) + gridOffset);
  }
  // The line controller reads its own size, so the layout has to be settled before the lines are
  // placed.
  if (auto* system = engine::ui::UiSystem::TryCurrent(); system != nullptr && cells != nullptr) {
    system->ForceLayout(*cells);
  }
  GenerateGridLines(rows, c);
  if (onCompleted) onCompleted();
}

void UIChallengeGridOld::GenerateGridLines(int rows, int columns) {
  if (auto* lines = gridLinesController.TryGet()) lines->SetUpLines(rows - 1, columns - 1);
}

void UIChallengeGridOld::Clear() {
  for (const auto& [day, ref] : generatedCellsDictionary_) {
    if (auto* cell = ref.TryGet()) {
      // Disconnected first, so a cell on its way out can't call back into the grid.
      cell->OnCellTimerFinished.Disconnect(this, &UIChallengeGridOld::UpdateCellAndNextCellLayout);
      engine::Destroy(&cell->GetNode());
    }
  }
  generatedCellsDictionary_.clear();
}

UIChallengeCellOld* UIChallengeGridOld::GetCell(int day) const {
  const auto found = generatedCellsDictionary_.find(day);
  return found != generatedCellsDictionary_.end() ? found->second.TryGet() : nullptr;
}

void UIChallengeGridOld::UpdateLayout(int day) {
  if (auto* cell = GetCell(day)) cell->UpdateLayout();
}

// Read as a day number, a cell's 0-based index names the day before it: day 12 sends 11, and days
// 11, 12, 13 and so on are recomputed. The walk stops at the first day without a cell.
void UIChallengeGridOld::UpdateCellAndNextCellLayout(int index) {
  // Day 0 does not exist: when the first day's countdown ends the walk starts at day 1.
  for (int day = std::max(index, 1); generatedCellsDictionary_.contains(day); ++day) UpdateLayout(day);
}

// Gives 0 for a missing day or one less than two cell heights down. With height 100, gridOffset 20
// and a cell at 350, it gives 350 - 200 + 20 + 50 = 220.
float UIChallengeGridOld::GetTopToCellDistance(int day) const {
  auto* cell = GetCell(day);
  if (cell == nullptr) return 0;
  const float height = engine::ui::RectTransform::Of(cell->GetNode()).Size().y;
  const float y = std::abs(cell->GetNode().LocalPosition().y);
  if (y < 2 * height) return 0;
  return y - 2 * height + gridOffset + 50;
}

}  // namespace Quarnel::Pellion
