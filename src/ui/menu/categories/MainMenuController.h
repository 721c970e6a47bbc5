#pragma once
// The root of the category menu: the list of categories (with the random-level button) and the grid of
// one category, and the start of the collection tutorial on the random-level button.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace Quarnel::Pellion::UI {

class CategoryView;
class CategoryCollection;

class MainMenuController final : public engine::Component {
 public:
  engine::Ref<CategoryView> categoryView;
  engine::Ref<CategoryCollection> categoryCollection;
  engine::Template tutorialViewTemplate;
  // The part of the layout that the category grid replaces (the list and its header); this object when
  // not set.
  engine::Ref<engine::Node> menuRoot;

  void Initialize();
  void Open();
  void Close();
  CategoryCollection* Collection() const;
  bool IsTutorialInitialized() const { return isTutorialInitialized; }

 protected:
  void Awake() override { Initialize(); }
  void LateUpdate() override;

 private:
  void StartTutorial();

  engine::Ref<engine::ui::Canvas> canvas;
  bool isTutorialInitialized = false;
  int skippedFrames = 0;
};

}  // namespace Quarnel::Pellion::UI
