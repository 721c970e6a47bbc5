#pragma once
// The root of the block-carousel collection: it builds the list from the progression, restores the scroll
// position (kept for the whole run), starts the collection tutorial on the next level's button, and
// lets the start-up and the main menu wait until the list is ready and its visible icons are loaded.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "ui/menu/carousel/CarouselScrollComponent.h"
#include "utils/async/AsyncTracker.h"

#include <memory>
#include <optional>
#include <string>

namespace Quarnel::Pellion::UI {

class CollectionController final : public engine::Component {
 public:
  // The scroll memory of the run.
  static float ScrollPosition();
  static bool IsScrollPositionRestored();

  engine::Ref<CarouselScrollComponent> carouselScrollComponent;
  engine::Template tutorialTemplate;
  engine::Ref<engine::Node> content;
  engine::Template categoryButtonTemplate;  // not used by this layout
  engine::Ref<engine::Node> tutorialView;

  bool IsInitialized() const { return isInitialized; }
  engine::Task<> WaitForInitialization(engine::CancellationToken token);
  // Ends in the first frame in which every visible, unlocked, completed level shows its icon (or its
  // load has failed).
  engine::Task<> WaitRequiredIconsToLoad(engine::CancellationToken token);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnScrolled(glm::vec2 position);
  void StartTutorial();
  // Once a frame until the tutorial is placed or given up: brings its button into view and covers it
  // when the list has come to rest there.
  void SettleTutorial();
  void ScrollForTutorial(float position);
  void EndTutorialWait() { tutorialLevelId_.clear(); }

  engine::Ref<engine::ui::Canvas> canvas;
  std::unique_ptr<Foundation::Utils::AsyncTracker> asyncTracker = std::make_unique<Foundation::Utils::AsyncTracker>();
  bool isInitialized = false;
  int skipFrames = 2;
  int restoreFrames_ = 0;
  // The level the collection tutorial waits to point at, and how long it has waited.
  std::string tutorialLevelId_;
  int tutorialFrames_ = 0;
  int tutorialScrolls_ = 0;
  std::optional<engine::ui::Rect> tutorialRect_;
};

}  // namespace Quarnel::Pellion::UI

namespace Quarnel::Pellion {
// The start-up waits for it by the game's name.
using UI::CollectionController;
}  // namespace Quarnel::Pellion
