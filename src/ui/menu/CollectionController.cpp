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
  auto* carousel = carouselScrollComponent.TryGet();
  if (!inventory || !content || carousel == nullptr) return;
  if (inventory->Tutorial().IsComplete(TutorialType::Collection)) return;
  const auto target = content->GetLevelConfig(inventory->Progress().CompletedLevelsCount());
  // Every level is complete while the tutorial is not: nothing to point at.
  if (!target) return;
  LevelButton* button = carousel->GetButtonById(target->ID());
  if (button == nullptr) {
    engine::log::Warning("Can't find active button with level id: {} for begin tutorial", target->ID());
    return;
  }
  if (!canvas) canvas = GetNode().GetComponentInParent<engine::ui::Canvas>();
  glm::vec2 point{0};
  Foundation::Utils::RectTransformExtensions::TryGetScreenPosition(*button->RectTransform(), point);
  if (!tutorialTemplate.IsValid()) return;
  engine::Node* view = tutorialTemplate.Instantiate(&GetNode());
  tutorialView = view;
  if (view != nullptr) CollectionTutorial::Begin(*view, *button, point);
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
