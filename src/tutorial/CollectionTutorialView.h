#pragma once
// The collection tutorial's overlay: it darkens the menu and puts a working copy of the button to tap
// next, with a tapping hand, exactly over the real one. Its copy behaves as the real button does; the
// overlay only reports the first tap and goes with the menu.
#include "ui/menu/CollectionTutorial.h"

#include "data/LevelConfig.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class TutorialHand;

class CollectionTutorialView final : public engine::Component, public UI::ICollectionTutorialView {
 public:
  engine::ui::CanvasGroup* background = nullptr;
  float fadeInDuration = 0.35F;
  // The copies; the first of each among the children when not set.
  UI::LevelButton* button = nullptr;
  UI::RandomLevelButton* randomButton = nullptr;
  // Where the hand's fingertip goes on each copy, as fractions of its rectangle from the bottom left:
  // clear of what the copy says, so that the player reads what the hand points at.
  glm::vec2 buttonFingertip{0.5F, 0.5F};
  glm::vec2 randomButtonFingertip{0.5F, 0.5F};

  void Initialize(UI::LevelButton* target, glm::vec2 screenPoint) override;
  void Initialize(UI::RandomLevelButton* target, glm::vec2 screenPoint) override;

  TutorialHand* Hand() const { return hand_.TryGet(); }
  UI::LevelButton* Button();
  UI::RandomLevelButton* RandomButton();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ui::Canvas* Canvas();
  void CoverScreen();
  // Puts the copy at a screen point with the target's size, and the hand on it.
  void Cover(engine::Node& copy, const engine::ui::RectTransform& target, glm::vec2 screenPoint, glm::vec2 fingertip);
  void Hand_OnShown();
  void Copy_OnClick();
  void RandomCopy_OnClick(const LevelConfig& config);
  void ReportTap();

  engine::ui::Canvas* canvas_ = nullptr;
  engine::Ref<TutorialHand> hand_;
  bool reported_ = false;
};

}  // namespace Quarnel::Pellion
