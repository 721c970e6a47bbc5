#pragma once
// The list of category buttons: one per category that the progression's levels name first, in the order
// the categories first appear. Returning from a level started in a category reopens that category.
#include "data/LevelCategory.h"
#include "data/LevelsProgression.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutComponents.h"
#include "ui/menu/categories/CategoryButton.h"

#include <map>
#include <vector>

namespace Quarnel::Pellion::UI {

class CategoryCollection;
class MainMenuController;

class CategoryView final : public engine::ui::LayoutElement {
 public:
  engine::Ref<engine::ui::VerticalLayoutGroup> categoriesLayout;
  engine::Template categoryButtonTemplate;
  engine::Ref<CategoryCollection> categoryCollection;

  void Initialize(const std::vector<LevelsBlockConfig>& blocks);
  const std::vector<engine::Ref<CategoryButton>>& Buttons() const { return buttons; }
  // The buckets in the order of their buttons.
  std::vector<const LevelCategory*> Buckets() const;

  float MinHeight() const { return minHeight; }
  void CalculateLayoutInput(engine::ui::Axis axis) override;
  engine::ui::AxisSizes Sizes(engine::ui::Axis axis) const override;
  int Priority() const override { return 1; }

 protected:
  void OnEnable() override;

 private:
  void OnCategoryClick(const LevelCategory& category);
  MainMenuController* MainMenu();

  std::vector<engine::Ref<CategoryButton>> buttons;
  std::vector<LevelConfig::LevelCategory> order;
  std::map<LevelConfig::LevelCategory, LevelCategory> dict;
  engine::Ref<MainMenuController> mainMenu;
  float minHeight = 0;
};

}  // namespace Quarnel::Pellion::UI
