/*
 * Connects segment events to a CameraCentring that works on the sibling controller's camera state.
 * Awake finds the camera and subscribes, OnSegmentOpened filters by puzzle and starts a movement,
 * and Update advances it each frame. Without a camera on the node, the centring is never created
 * and the handlers do nothing.
 */
#include "gameplay/camera/GameplayCameraAnimator.h"

#include "core/Director.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "foundation/events/EventBusExtension.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

void GameplayCameraAnimator::Awake() {
  auto* camera = GetNode().GetComponent<GameplayCameraController>();
  if (camera == nullptr) return;
  camera_ = engine::Ref<GameplayCameraController>(camera);
  cameraMemory_ = camera->weak_from_this().lock();
  centring_.emplace(camera->Camera());
  bus_ = Director::EventBus();
  if (bus_) EventBusExtension::SubscribeAssignable(*bus_, this, &GameplayCameraAnimator::OnSegmentOpened);
}

bool GameplayCameraAnimator::CameraAlive() const { return centring_ && static_cast<bool>(camera_); }

void GameplayCameraAnimator::Follow(PuzzleController& puzzle) {
  puzzle_ = engine::Ref<PuzzleController>(&puzzle);
  following_ = true;
}

void GameplayCameraAnimator::OnSegmentOpened(const PuzzleSegmentOpenedEvent& event) {
  if (!CameraAlive()) return;
  if (following_) {
    const PuzzleController* own = puzzle_.TryGet();
    // Once following, a puzzle that is gone or an event without a sender moves nothing; it does
    // not fall back to accepting every segment.
    if (own == nullptr || event.sender == nullptr || event.sender != own->Data()) return;
  }
  const glm::vec3 half = 0.5F * event.bounds.size;
  // Converts centre and size to corners: centre 0.2 and size 0.6 become -0.1 to 0.5.
  centring_->Start({event.bounds.center - half, event.bounds.center + half});
}

void GameplayCameraAnimator::Update() {
  if (CameraAlive()) centring_->Update(engine::Engine::Current().GetTime().Delta());
}

void GameplayCameraAnimator::OnDestroy() {
  if (bus_) EventBusExtension::UnsubscribeAssignable(*bus_, this, &GameplayCameraAnimator::OnSegmentOpened);
  bus_.reset();
  // Returns the block of an unfinished movement, which would otherwise keep the camera blocked
  // after this component is gone.
  if (CameraAlive()) centring_->Stop();
}

engine::Task<> GameplayCameraAnimator::WaitCentringCompletion(engine::CancellationToken token) {
  if (State() != AnimationState::Centring) co_return;
  auto linked = engine::CancellationTokenSource::CreateLinked({DestroyToken(), token});
  while (State() == AnimationState::Centring && !linked.IsCancellationRequested()) co_await engine::NextFrame();
  linked.Dispose();
}

}  // namespace Quarnel::Pellion
