/*
 * Sorts the progression's levels into buckets by their first category and builds one button for
 * each bucket. Initialize works in passes that share `order`: it fills the buckets, numbers their
 * levels, creates the buttons, and last reopens the category that the player had entered a level
 * from. A click closes the main menu and opens the grid with the clicked bucket. The view also
 * takes part in layout, where its height comes from the column of buttons.
 */
#include "ui/menu/categories/CategoryView.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/LevelPreset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "save/InventoryManager.h"
#include "ui/menu/categories/CategoryCollection.h"
#include "ui/menu/categories/MainMenuController.h"
#include "utils/async/TaskExtensions.h"

#include <algorithm>

namespace Quarnel::Pellion::UI {

using Category = LevelConfig::LevelCategory;

void CategoryView::Initialize(const std::vector<LevelsBlockConfig>& blocks) {
  dict.clear();
  order.clear();
  for (const auto& block : blocks) {
    for (const auto& level : block.Levels()) {
      // A level with no category at all goes in no bucket, as one under None.
      if (!level || level->Categories().empty()) continue;
      const Category key = level->Categories().front();
      auto found = dict.find(key);
      if (found == dict.end()) {
        found = dict.emplace(key, LevelCategory(key, level->ID())).first;
        // The map is sorted by its key, so the order of first appearance has to be kept
        // separately.
        order.push_back(key);
      }
      found->second.AddIdLevel(level->ID());
      const auto preset = level->Preset();
      if (preset && preset->IsComplete()) ++found->second.countOfCompletedLevels;
    }
  }
  // None has to leave both containers: a key left only in `order` would make the dict.at calls
  // below throw.
  dict.erase(Category::None);
  std::erase(order, Category::None);

  const auto content = Director::Content();
  for (const Category key : order) {
    const auto& bucket = dict.at(key);
    int position = 0;
    for (const auto& id : bucket.ids) {
      // Numbers start at 1 and follow the progression's order within the bucket.
      ++position;
      if (const auto config = content ? content->GetLevelConfig(id) : nullptr)
        config->SetLevelNumberInCategory(position);
    }
  }

  auto* layout = categoriesLayout.TryGet();
  for (const Category key : order) {
    // A missing layout or template costs only the buttons; the buckets stay and the steps below
    // still run.
    if (layout == nullptr || !categoryButtonTemplate.IsValid()) break;
    auto* button = categoryButtonTemplate.Instantiate<CategoryButton>(&layout->GetNode());
    if (button == nullptr) continue;
    button->GetNode().SetName(std::string("Category ") + kLevelCategoryNames.at(static_cast<std::size_t>(key)));
    // The button takes the bucket by value, so it keeps its own copy, and the task is detached so
    // that the previews need not wait for each other.
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(button->Initialize(dict.at(key))).Detach();
    button->OnClick.Connect(this, &CategoryView::OnCategoryClick);
    buttons.emplace_back(button);
  }

  if (auto* collection = categoryCollection.TryGet()) {
    // Switching the grid on and off lets it wake up and build its button pool before its first
    // use, and leaves it hidden. This must come before the reopening below, which would otherwise
    // be hidden again.
    collection->GetNode().SetActive(true);
    collection->GetNode().SetActive(false);
  }

  const auto inventory = Director::Inventory();
  const auto& last = inventory ? inventory->Progress().LastStartedCollectionLevelId() : std::nullopt;
  // RandomLevelButton records a different entry point, so a level started there leads back to the
  // list and not to a category.
  if (last && content && inventory->General().LastGameplayEntryPoint() == GameplayEntryPoint::Category) {
    const auto config = content->GetLevelConfig(*last);
    if (config && !config->Categories().empty()) {
      const auto bucket = dict.find(config->Categories().front());
      // A level whose first category is None, or has no bucket, finds nothing here and the list
      // stays open.
      if (bucket != dict.end()) OnCategoryClick(bucket->second);
    }
  }
  // New buttons change the height. A view that is still inactive reports this from OnEnable
  // instead.
  if (GetNode().ActiveInHierarchy()) Changed();
}

std::vector<const LevelCategory*> CategoryView::Buckets() const {
  std::vector<const LevelCategory*> buckets;
  buckets.reserve(order.size());
  for (const Category key : order) buckets.push_back(&dict.at(key));
  return buckets;
}

MainMenuController* CategoryView::MainMenu() {
  if (!mainMenu) mainMenu = GetNode().GetComponentInParent<MainMenuController>();
  return mainMenu.TryGet();
}

void CategoryView::OnCategoryClick(const LevelCategory& category) {
  auto* menu = MainMenu();
  auto* collection = categoryCollection.TryGet();
  // Both are checked before anything closes, so a click cannot hide the menu with no grid to take
  // its place.
  if (menu == nullptr || collection == nullptr) return;
  menu->Close();
  collection->Open(category);
}

void CategoryView::OnEnable() {
  LayoutElement::OnEnable();
  Changed();
}

void CategoryView::CalculateLayoutInput(engine::ui::Axis axis) {
  if (axis != engine::ui::Axis::Vertical) return;
  const auto* layout = categoriesLayout.TryGet();
  // Kept for MinHeight() alone; Sizes does not return it.
  minHeight = layout != nullptr ? layout->Measured(engine::ui::Axis::Vertical).preferred : 0;
}

// The height is the button column's own (the group on the same node measures it); across, the view
// takes what its parent gives.
engine::ui::AxisSizes CategoryView::Sizes(engine::ui::Axis axis) const {
  if (axis == engine::ui::Axis::Horizontal) return {0, 0, 1};
  return {-1, -1, 1};
}

}  // namespace Quarnel::Pellion::UI
