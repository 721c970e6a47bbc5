#include "ui/menu/CollectionController.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/RunStatic.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "save/InventoryManager.h"
#include "ui/menu/CollectionTutorial.h"
#include "ui/menu/MenuRules.h"
#include "utils/helpers/Helpers.h"

namespace Quarnel::Pellion::UI {

namespace {

struct ScrollMemory {
  float scrollPosition = 1;
  bool isScrollPostionRestored = false;
};

ScrollMemory& Memory() { return engine::RunStatic<ScrollMemory>::Get(); }

// Long enough for a restored place, a scroll to the button and the layouts after each; a list that has
// not come to rest on the button by then gets no tutorial.
constexpr int kTutorialWaitFrames = 120;
// Times the list is moved to bring the button into view before the tutorial gives up.
constexpr int kTutorialScrolls = 3;

}  // namespace

float CollectionController::ScrollPosition() { return Memory().scrollPosition; }
bool CollectionController::IsScrollPositionRestored() { return Memory().isScrollPostionRestored; }

void CollectionController::Awake() {
  auto* carousel = carouselScrollComponent.TryGet();
  const auto content = Director::Content();
  if (carousel == nullptr || !content) return;
  std::vector<const ICarouselItemDefinition*> blocks;
  for (const auto& block : content->GetLevelsProgression().Blocks()) blocks.push_back(&block);
  carousel->Initialize(blocks);
  if (!RemoteBool(Foundation::RemoteConfigKeys::IsScrollPositionRestoring)) Memory().isScrollPostionRestored = true;
}

void CollectionController::OnEnable() {
  if (auto* carousel = carouselScrollComponent.TryGet()) {
    carousel->AddCallbackOnScrolled({this, &CollectionController::OnScrolled});
  }
}

void CollectionController::OnDisable() {
  if (auto* carousel = carouselScrollComponent.TryGet(); carousel != nullptr && carousel->scrollRect) {
    carousel->scrollRect->OnValueChanged.Disconnect(this, &CollectionController::OnScrolled);
  }
}

// A list that is being left (a level switch is under way, its scene going) moves as its blocks go: that
// is not where the player left it.
void CollectionController::OnScrolled(glm::vec2 position) {
  if (!LevelButton::IsLevelTransitionAvailable() || !IsActiveAndEnabled() || restoreFrames_ > 0) return;
  Memory().scrollPosition = position.y;
}

void CollectionController::LateUpdate() {
  if (restoreFrames_ > 0) {
    // The list settles over the first layouts: the place is put back until it holds.
    --restoreFrames_;
    auto* carousel = carouselScrollComponent.TryGet();
    if (carousel != nullptr && carousel->scrollRect && !carousel->scrollRect->Dragging()) {
      carousel->ScrollToPosition(Memory().scrollPosition);
    }
  }
  if (!tutorialLevelId_.empty()) SettleTutorial();
  if (isInitialized) return;
  if (skipFrames > 0) {
    --skipFrames;
    return;
  }
  if (auto* carousel = carouselScrollComponent.TryGet()) {
    if (Memory().isScrollPostionRestored) {
      carousel->ScrollToPosition(Memory().scrollPosition);
      restoreFrames_ = 3;
    } else {
      carousel->RestoreScrollPosition();
      Memory().isScrollPostionRestored = true;
    }
  }
  StartTutorial();
  isInitialized = true;
}

void CollectionController::StartTutorial() {
  const auto inventory = Director::Inventory();
  const auto content = Director::Content();
  if (!inventory || !content || carouselScrollComponent.TryGet() == nullptr || !tutorialTemplate.IsValid()) return;
  if (inventory->Tutorial().IsComplete(TutorialType::Collection)) return;
  const auto target = content->GetLevelConfig(inventory->Progress().CompletedLevelsCount());
  // Every level is complete while the tutorial is not: nothing to point at.
  if (!target) return;
  tutorialLevelId_ = target->ID();
  tutorialFrames_ = 0;
  tutorialScrolls_ = 0;
  tutorialRect_.reset();
  SettleTutorial();
}

// The overlay holds every touch but those of its copy, so the copy must stand where the player sees the
// real button: over a button that is laid out, whole in the viewport and still. The button's block may
// have been filled just now, and the list may still be putting its place back or gliding; the button's
// place is read again each frame until it holds.
void CollectionController::SettleTutorial() {
  auto* carousel = carouselScrollComponent.TryGet();
  if (carousel == nullptr) return EndTutorialWait();
  if (++tutorialFrames_ > kTutorialWaitFrames) {
    engine::log::Warning("The list did not come to rest on level {} for the tutorial", tutorialLevelId_);
    return EndTutorialWait();
  }
  if (restoreFrames_ > 0 || !carousel->IsStill()) {
    tutorialRect_.reset();
    return;
  }
  if (!carousel->IsShown(tutorialLevelId_)) {
    // Far from the viewport: the list is moved to the level's row, where its block fills.
    return ScrollForTutorial(carousel->GetPositionCentring(tutorialLevelId_));
  }
  LevelButton* button = carousel->GetButtonById(tutorialLevelId_);
  if (button == nullptr) {
    engine::log::Warning("Can't find active button with level id: {} for begin tutorial", tutorialLevelId_);
    return EndTutorialWait();
  }
  const engine::ui::RectTransform& rect = *button->RectTransform();
  const engine::ui::Rect at{glm::vec2(rect.GetNode().Position()), rect.Size()};
  if (tutorialRect_ != at) {
    // Placed or moved since the last layout: one more frame to see it hold.
    tutorialRect_ = at;
    return;
  }
  if (!carousel->IsInView(rect)) return ScrollForTutorial(carousel->GetPositionCentring(rect));
  EndTutorialWait();
  if (!canvas) canvas = GetNode().GetComponentInParent<engine::ui::Canvas>();
  glm::vec2 point{0};
  Foundation::Utils::RectTransformExtensions::TryGetScreenPosition(rect, point);
  engine::Node* view = tutorialTemplate.Instantiate(&GetNode());
  tutorialView = view;
  if (view != nullptr) CollectionTutorial::Begin(*view, *button, point);
}

void CollectionController::ScrollForTutorial(float position) {
  auto* carousel = carouselScrollComponent.TryGet();
  if (carousel == nullptr || tutorialScrolls_ >= kTutorialScrolls) {
    engine::log::Warning("Level {} of the tutorial does not come into view", tutorialLevelId_);
    return EndTutorialWait();
  }
  ++tutorialScrolls_;
  // Held as a restored place is, while the list settles.
  Memory().scrollPosition = position;
  carousel->ScrollToPosition(position);
  restoreFrames_ = 3;
  tutorialRect_.reset();
}

engine::Task<> CollectionController::WaitForInitialization(engine::CancellationToken token) {
  const auto operation = asyncTracker->TrackUniqueOperation("wait_initialization", {token});
  const engine::CancellationToken tracked = operation->Token();
  while (!isInitialized) {
    tracked.ThrowIfCancellationRequested();
    co_await engine::NextFrame(tracked);
  }
  if (auto* carousel = carouselScrollComponent.TryGet()) co_await carousel->WaitForInitializationComplete(tracked);
}

engine::Task<> CollectionController::WaitRequiredIconsToLoad(engine::CancellationToken token) {
  const auto operation = asyncTracker->TrackUniqueOperation("wait_icons_to_load", {token});
  const engine::CancellationToken tracked = operation->Token();
  while (true) {
    tracked.ThrowIfCancellationRequested();
    auto* carousel = carouselScrollComponent.TryGet();
    if (carousel == nullptr || carousel->AreAllRequiredIconsLoaded()) co_return;
    co_await engine::NextFrame(tracked);
  }
}

void CollectionController::OnDestroy() { asyncTracker->Dispose(); }

}  // namespace Quarnel::Pellion::UI
