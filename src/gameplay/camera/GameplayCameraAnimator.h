#pragma once
// Centres and zooms the board's camera on every segment of its level's puzzle that opens
// (PuzzleSegmentOpenedEvent on the director's bus), blocking the camera, and through the viewport the
// input, while it moves. Lives on the camera's node beside GameplayCameraController.
#include "gameplay/camera/CameraCentring.h"
#include "gameplay/model/PuzzleEvents.h"

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>

namespace Quarnel::Foundation {
class IEventBus;
}

namespace Quarnel::Pellion {

class GameplayCameraController;
class PuzzleController;

class GameplayCameraAnimator final : public engine::Component {
 public:
  using AnimationState = CameraCentring::AnimationState;

  // From now on only this puzzle's segments move the camera: while the next level loads beside this one,
  // its segments are not this camera's. Until then every opened segment is centred.
  void Follow(PuzzleController& puzzle);
  void OnSegmentOpened(const PuzzleSegmentOpenedEvent& event);

  AnimationState State() const { return centring_ ? centring_->State() : AnimationState::None; }
  // Completes at once when nothing is centring, else on the first frame after the centring ends, or when
  // the token or this animator's life ends.
  engine::Task<> WaitCentringCompletion(engine::CancellationToken token);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CameraAlive() const;

  engine::Ref<GameplayCameraController> camera_;
  // The camera's memory, kept while the centring refers to its state.
  std::shared_ptr<engine::Object> cameraMemory_;
  std::optional<CameraCentring> centring_;
  std::shared_ptr<Foundation::IEventBus> bus_;
  engine::Ref<PuzzleController> puzzle_;
  bool following_ = false;
};

}  // namespace Quarnel::Pellion
