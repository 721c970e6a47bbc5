#pragma once
// The day grid of one month in the current calendar, newest day first, starting with tomorrow's locked
// cell. It never builds all its cells: it borrows them from the shared pool for the rows that its
// visibility calculator reports visible, and gives them back when they scroll out. As a layout group it
// tells the month block its height (columns from the target cell size, rows from the begun days) and
// places its borrowed cells.
#include "challenge/UIVisibilityCalculator.h"
#include "challenge/cells/UIChallengeCell.h"
#include "data/DailyChallenge.h"
#include "engine/ui/LayoutComponents.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Quarnel::Pellion {

using CellsPool = Foundation::Utils::IObjectsPool<UIChallengeCell>;

class UIChallengeLevelsLayout final : public engine::ui::LayoutGroup {
 public:
  glm::vec2 targetCellSize{530, 530};
  glm::vec2 cellsSpacing{0, 0};
  engine::Ref<UIVisibilityCalculator> visibilityCalculator;

  const std::shared_ptr<const DailyChallenge>& Challenge() const { return challenge_; }
  glm::vec2 CellSize() const { return cellSize_; }
  // Columns and rows.
  glm::ivec2 TableSize() const { return tableSize_; }
  int AvailableLevelsCount() const { return availableLevelsCount_; }
  float MinHeight() const { return minHeight_; }

  void Initialize(std::shared_ptr<const DailyChallenge> month, CellsPool* cellsPool);
  // Gives every borrowed cell back to the pool.
  void ReturnToPool();
  void Dispose() { ReturnToPool(); }
  // The borrowed cell of grid position `index` (0 is the newest day), or null.
  UIChallengeCell* CellAt(int index) const;
  int BorrowedCount() const;

  // Measured again in the next layout step (its width or the begun days may have changed).
  void MarkForRebuild() { Changed(); }

  void Measure(engine::ui::Axis axis) override;
  void Arrange(engine::ui::Axis axis) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Slot = std::unique_ptr<Foundation::Utils::PoolableObjectContainer<UIChallengeCell>>;

  void RecountLevels();
  void UpdateVisibleRows(engine::ui::Rect visible);
  void ClearSlot(Slot& slot);
  void PlaceCell(UIChallengeCell& cell, int index) const;
  void OnCellTimerFinished(int number);
  void OnDimensionsChanged();

  std::shared_ptr<const DailyChallenge> challenge_;
  CellsPool* cellsPool_ = nullptr;
  std::vector<Slot> borrowedCells_;
  glm::vec2 cellSize_{0};
  glm::ivec2 tableSize_{0};
  int availableLevelsCount_ = 0;
  float minHeight_ = 0;
  float measuredWidth_ = -1;
};

}  // namespace Quarnel::Pellion
