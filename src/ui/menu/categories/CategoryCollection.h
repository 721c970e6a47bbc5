#pragma once
// The grid of one category's levels, opened from a category button, with its header and a return
// button. Its scroll position lives for the whole run, so a category reopened after a level shows the
// same place; leaving with the return button starts it at the top again.
#include "data/LevelCategory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/ScrollView.h"
#include "ui/menu/blocks/LevelButton.h"
#include "ui/menu/categories/CategoryButton.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Quarnel::Pellion::UI {

class MainMenuController;

class CategoryCollection final : public engine::Component {
 public:
  static float ScrollPosition();

  engine::Ref<engine::ui::GridLayoutGroup> grid;
  engine::Ref<CategoryButton> categoryButton;
  engine::Template levelButtonTemplate;
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<engine::ui::Button> returnButton;
  engine::Ref<MainMenuController> mainMenu;
  glm::vec2 targetCellSize{495, 460};

  void Open(const LevelCategory& category);
  void Close();
  std::size_t ButtonCount() const { return createdButtons.size(); }
  LevelButton* ButtonAt(std::size_t index) const { return createdButtons.at(index)->Object(); }

  // Columns and cell size for a viewport `width` wide: at least one column.
  static int Columns(float width, const engine::ui::Padding& padding, float spacing, glm::vec2 target);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Fill(const LevelCategory& category);
  void LayOut();
  float GridWidth() const;
  void OnScrolled(glm::vec2 position);
  void OnReturn();

  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<LevelButton>> buttonsPool;
  std::vector<std::unique_ptr<Foundation::Utils::PoolableObjectContainer<LevelButton>>> createdButtons;
  // Frames in which the remembered place is put back once more: the grid settles in the layout step.
  int restoreFrames_ = 0;
  float laidOutWidth_ = -1;
};

}  // namespace Quarnel::Pellion::UI
