/*
 * Builds the category list on waking, switches the list on and off, and starts the collection
 * tutorial. CategoryView closes this menu when a category opens, and the grid's return button
 * opens it again. LateUpdate keeps asking for the tutorial until StartTutorial marks the question
 * as settled.
 */
#include "ui/menu/categories/MainMenuController.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/log/Log.h"
#include "save/InventoryManager.h"
#include "ui/menu/CollectionTutorial.h"
#include "ui/menu/MenuRules.h"
#include "ui/menu/categories/CategoryCollection.h"
#include "ui/menu/categories/CategoryView.h"
#include "ui/menu/categories/RandomLevelButton.h"
#include "utils/helpers/Helpers.h"

namespace Quarnel::Pellion::UI {

void MainMenuController::Initialize() {
  const auto content = Director::Content();
  if (auto* view = categoryView.TryGet(); view != nullptr && content) {
    view->Initialize(content->GetLevelsProgression().Blocks());
  }
}

CategoryCollection* MainMenuController::Collection() const { return categoryCollection.TryGet(); }

void MainMenuController::Open() {
  if (auto* root = menuRoot.TryGet()) {
    root->SetActive(true);
  } else {
    GetNode().SetActive(true);
  }
}

void MainMenuController::Close() {
  if (auto* root = menuRoot.TryGet()) {
    root->SetActive(false);
  } else {
    GetNode().SetActive(false);
  }
}

void MainMenuController::LateUpdate() {
  // The first LateUpdate is only counted. The tutorial needs the button's place on the screen, so
  // the menu gets one frame to lay itself out.
  if (skippedFrames < 1) {
    skippedFrames = 1;
    return;
  }
  if (!isTutorialInitialized) StartTutorial();
}

void MainMenuController::StartTutorial() {
  const auto inventory = Director::Inventory();
  if (inventory && inventory->Tutorial().IsComplete(TutorialType::Collection)) return;  // asked again next frame
  // Set before the checks below, so any of their early returns is final for this menu: a missing
  // button or level is not looked for again.
  isTutorialInitialized = true;
  if (ReadCollectionVersion() != Foundation::CollectionVersion::V3) return;
  RandomLevelButton* target = nullptr;
  for (auto* button : GetNode().GetComponentsInChildren<RandomLevelButton>()) {
    if (button->IsActiveAndEnabled()) {
      target = button;
      break;
    }
  }
  if (target == nullptr) {
    engine::log::Warning("Can't find active button for collection tutorial");
    return;
  }
  // No level to start: nothing to point at.
  if (!target->Config()) return;
  glm::vec2 point{0};
  Foundation::Utils::RectTransformExtensions::TryGetScreenPosition(*target->RectTransform(), point);
  if (!tutorialViewTemplate.IsValid()) return;
  // Created beside this node and not under it, so hiding this node does not hide the tutorial.
  engine::Node* view = tutorialViewTemplate.Instantiate(GetNode().Parent());
  if (view != nullptr) CollectionTutorial::Begin(*view, *target, point);
}

}  // namespace Quarnel::Pellion::UI
