#pragma once
// One block of the progression in the block carousel: a header with its unlock condition when the block
// needs completed levels, then a grid of level buttons taken from a pool shared by every block view.
#include "data/LevelsProgression.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutComponents.h"
#include "ui/menu/blocks/LevelButton.h"
#include "ui/menu/carousel/CarouselItemView.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

class LevelsBlockView final : public CarouselItemView {
 public:
  static constexpr float BLOCK_HEADER_HEIGHT = 170;
  static constexpr float CELLS_SPACING_SIZE = 40;
  static constexpr float BLOCKS_SPACING_SIZE = 10;
  static constexpr float CELL_SIZE_FACTOR = 975.26685F;
  // The height of one grid row: the cell's side on the current screen (450 until first measured).
  static float CELL_GRID_HEIGHT();
  static void UpdateCellSize();
  static float GetItemHeight(const LevelsBlockConfig& block);
  // The shared button pool, made by the first block with its button template (60 copies).
  static Foundation::Utils::SimpleObjectsPool<LevelButton>* LevelButtonsPool();

  engine::Ref<engine::Node> conditionRoot;
  engine::Ref<engine::ui::Label> conditionLabel;
  engine::Ref<engine::Node> conditionIcon;  // the padlock: shown while the block is locked
  engine::Ref<engine::ui::GridLayoutGroup> levelButtonsRoot;
  engine::Template levelButtonTemplate;
  engine::Ref<engine::ui::GridLayoutGroup> grid;
  std::function<void()> OnButtonClick;

  void Initialize(const ICarouselItemDefinition& definition) override;
  void Initialize(const LevelsBlockConfig& block, std::function<void()> onButtonClick);
  void AppendLayout();
  void Dispose();

  const LevelsBlockConfig* BlockConfig() const { return blockConfig_; }
  float CellSize() const;
  LevelButton* FindButton(const std::string& id) const;
  bool AreAllRequiredIconsLoaded() const;
  std::size_t ButtonCount() const { return activeLevelButtons.size(); }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void FillButtons(bool isUnlocked);
  void SetLevelButtonsLayout();
  void OnLevelButtonClick();

  std::vector<std::unique_ptr<Foundation::Utils::PoolableObjectContainer<LevelButton>>> activeLevelButtons;
  const LevelsBlockConfig* blockConfig_ = nullptr;
};

}  // namespace Quarnel::Pellion::UI
