/*
 * Ties a UI rectangle to the gameplay camera in both directions. The rectangle's screen bounds are
 * pushed to the camera whenever its dimensions change, and the camera's zoom and block signals are
 * passed on to the callbacks in the targets. Initialize sets up these links and StopListening
 * undoes them, on destruction or before a new setup.
 */
#include "gameplay/camera/UIPuzzleViewport.h"

#include "core/Director.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include <utility>

namespace Quarnel::Pellion {

namespace {

constexpr float kOnboardingDrop = 200.0F;

bool OnboardingComplete() {
  const auto inventory = Director::Inventory();
  // Without an inventory, onboarding counts as complete and the rectangle is not lowered.
  return inventory == nullptr || inventory->Tutorial().IsComplete(TutorialType::Onboarding);
}

}  // namespace

void UIPuzzleViewport::Initialize(engine::Ref<GameplayCameraController> camera, PuzzleViewportTargets targets) {
  // Must run while camera_ and rect_ still refer to the old objects; otherwise their connections
  // would stay behind.
  StopListening();
  camera_ = std::move(camera);
  targets_ = std::move(targets);
  if (auto* c = camera_.TryGet()) {
    c->OnZoomUpdated().Connect(this, &UIPuzzleViewport::OnZoomUpdated);
    c->OnBlockChanged().Connect(this, &UIPuzzleViewport::OnBlockChanged);
  }
  auto& rect = engine::ui::RectTransform::Of(GetNode());
  rect_ = engine::Ref<engine::ui::RectTransform>(&rect);
  if (!OnboardingComplete()) {
    auto position = GetNode().LocalPosition();
    position.y -= kOnboardingDrop;
    GetNode().SetLocalPosition(position);
  }
  dimensionsListener_ = rect.DimensionsChanged.Add([this] { PushBounds(); });
  // The listener reports only later changes, so the starting bounds, including any drop applied
  // above, are pushed by hand.
  PushBounds();
}

engine::Bounds UIPuzzleViewport::ScreenBounds() const {
  const auto* rect = rect_.TryGet();
  const auto* canvas = GetNode().GetComponentInParent<engine::ui::Canvas>();
  // Empty bounds make PushBounds skip the push, so the camera keeps its last viewport.
  if (rect == nullptr || canvas == nullptr) return {};
  const auto local = rect->GetRect();
  const glm::vec2 a = canvas->LocalToScreen(*rect, local.min);
  const glm::vec2 b = canvas->LocalToScreen(*rect, local.Max());
  // Sorts the mapped corners per axis, so a mapping that flips an axis still yields a positive
  // size.
  return {{glm::min(a, b), 0.0F}, {glm::max(a, b), 0.0F}};
}

void UIPuzzleViewport::PushBounds() {
  auto* camera = camera_.TryGet();
  const engine::Bounds bounds = ScreenBounds();
  if (camera != nullptr && bounds.Size().x > 0.0F && bounds.Size().y > 0.0F) camera->SetScreenSpaceBounds(bounds);
}

// Zoom 2 gives a multiplier of 0.5. The camera clamps zoom to at least 1, so the divisor is not
// zero.
void UIPuzzleViewport::OnZoomUpdated(float zoom) { targets_.setScaleMultiplier(1.0F / zoom); }

void UIPuzzleViewport::OnBlockChanged(bool blocked) {
  if (blocked) {
    // The signal fires only when the count leaves or returns to 0, so overlapping camera blocks
    // become a single input request.
    targets_.requestInputBlock();
  } else {
    targets_.requestInputUnblock();
  }
}

void UIPuzzleViewport::StopListening() {
  if (auto* camera = camera_.TryGet()) {
    camera->OnZoomUpdated().Disconnect(this, &UIPuzzleViewport::OnZoomUpdated);
    camera->OnBlockChanged().Disconnect(this, &UIPuzzleViewport::OnBlockChanged);
  }
  if (auto* rect = rect_.TryGet(); rect != nullptr && dimensionsListener_ != 0) {
    rect->DimensionsChanged.Remove(dimensionsListener_);
  }
  // Zero marks that no listener is held, so a repeated call does not remove it twice.
  dimensionsListener_ = 0;
}

void UIPuzzleViewport::OnDestroy() { StopListening(); }

}  // namespace Quarnel::Pellion
