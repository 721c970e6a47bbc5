/*
 * Ties one running puzzle to the widgets laid over its board. Initialize takes the puzzle from the
 * director's container and sets up the hint text and the bar; from then on bus events drive the
 * work, and they are subscribed only while the component is enabled. The handlers drop events of
 * other puzzles, and progress is computed afresh from the puzzle's data, so no count is kept here.
 * Events that come before Initialize find puzzle_ empty and change nothing.
 */
#include "gameplay/hud/GameplayOverlay.h"

#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/HudServices.h"
#include "gameplay/hud/LevelProgressBarComponent.h"
#include "gameplay/hud/PuzzleHintLabel.h"

#include "data/LevelPreset.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/events/EventBusExtension.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

void GameplayOverlay::Awake() { Hud::Register<GameplayOverlay>(*this); }
void GameplayOverlay::OnDestroy() { Hud::Unregister(*this); }

void GameplayOverlay::OnEnable() {
  ApplySafeArea();
  if (const auto bus = Director::EventBus()) {
    EventBusExtension::SubscribeAssignable(*bus, this, &GameplayOverlay::OnTriangleComplete);
    EventBusExtension::SubscribeAssignable(*bus, this, &GameplayOverlay::OnSegmentComplete);
    EventBusExtension::SubscribeAssignable(*bus, this, &GameplayOverlay::OnPuzzleComplete);
  }
}

// Mirrors OnEnable pair for pair: a subscription added there needs its counterpart here, or it
// would outlast the enabled state.
void GameplayOverlay::OnDisable() {
  if (const auto bus = Director::EventBus()) {
    EventBusExtension::UnsubscribeAssignable(*bus, this, &GameplayOverlay::OnTriangleComplete);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &GameplayOverlay::OnSegmentComplete);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &GameplayOverlay::OnPuzzleComplete);
  }
}

// Only the bottom inset: the lower edge rises above a home indicator.
void GameplayOverlay::ApplySafeArea() {
  auto& ui = engine::ui::UiSystem::Current();
  const glm::ivec2 screen = ui.ScreenSize();
  if (screen.y <= 0) return;
  auto& rect = engine::ui::RectTransform::Of(GetNode());
  glm::vec2 low = rect.AnchorMin();
  // The anchor is a fraction of the screen height: a safe area starting 102 pixels up a 2550 pixel
  // screen gives 102 / 2550 = 0.04. The early return above keeps this division from meeting a zero
  // height.
  low.y = static_cast<float>(ui.SafeArea().position.y) / static_cast<float>(screen.y);
  rect.SetAnchorMin(low);
}

Pellion::HintButton* GameplayOverlay::HintButton() {
  if (hintButton.TryGet() == nullptr) hintButton = GetComponentInChildren<Pellion::HintButton>();
  return hintButton.TryGet();
}

PuzzleHintLabel* GameplayOverlay::HintLabel() {
  if (hintLabel.TryGet() == nullptr) hintLabel = GetComponentInChildren<PuzzleHintLabel>();
  return hintLabel.TryGet();
}

Pellion::LevelProgressBarComponent* GameplayOverlay::LevelProgressBarComponent() {
  // The bar's own Initialize can deactivate its node, so the search has to reach inactive children
  // for the bar to be found and shown again.
  if (progressBarComponent.TryGet() == nullptr)
    progressBarComponent = GetComponentInChildren<Pellion::LevelProgressBarComponent>(true);
  return progressBarComponent.TryGet();
}

void GameplayOverlay::Initialize(const std::shared_ptr<const LevelPreset>& preset) {
  // Has to come first: Progress() below reads puzzle_, and an empty one would start the bar at 0.
  puzzle_ = Hud::Find<PuzzleController>().get();
  if (auto* label = HintLabel(); label != nullptr && preset) label->Initialize(preset->HintText());
  if (auto* bar = LevelProgressBarComponent()) bar->Initialize(Progress(), "");
  if (auto* label = debugIDLabel.TryGet()) label->GetNode().SetActive(false);
}

float GameplayOverlay::Progress() const {
  const auto* puzzle = puzzle_.TryGet();
  const auto* data = puzzle != nullptr ? puzzle->Data() : nullptr;
  if (data == nullptr) return 0;
  const auto total = static_cast<float>(data->Preset().GetTriangles().size());
  if (total <= 0) return 0;
  // With 40 triangles and 30 left this is (40 - 30) / 40 = 0.25.
  return (total - static_cast<float>(data->TrianglesLeftToComplete())) / total;
}

// The sender is matched by address with the puzzle's data, not with its controller. Data() may be
// null, so a null sender is refused explicitly; otherwise two nulls would match.
bool GameplayOverlay::IsOwnPuzzle(const void* sender) const {
  const auto* puzzle = puzzle_.TryGet();
  return puzzle != nullptr && sender != nullptr && sender == puzzle->Data();
}

void GameplayOverlay::OnTriangleComplete(const PuzzleTriangleCompleteEvent& event) {
  if (!IsOwnPuzzle(event.sender)) return;
  if (auto* bar = LevelProgressBarComponent()) bar->SetValue(Progress(), false, "", false);
}

void GameplayOverlay::OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  if (!IsOwnPuzzle(event.sender)) return;
  if (auto* bar = LevelProgressBarComponent()) bar->AccentProgressBar();
}

void GameplayOverlay::OnPuzzleComplete(const PuzzleCompleteEvent& event) {
  // Here the event carries the controller itself. Without the null test, an event with no puzzle
  // would equal an empty puzzle_ and lock the overlay.
  if (event.puzzle == nullptr || event.puzzle != puzzle_.TryGet()) return;
  if (auto* group = raycaster.TryGet()) {
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

}  // namespace Quarnel::Pellion
