#pragma once
// The two automatic hints for a stuck player, which cost no hint from the player's count: a dotted line
// shows a line that a vertex needs after too many wrong attempts from it in a row, and two joinable
// vertices pulse after a quiet spell (asked for by InactivityHandler). Both hear only their level.
#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace Quarnel::Foundation {
class IEventBus;
}

namespace Quarnel::Pellion {

class IGameplayCameraController;
class PuzzleController;
class PuzzleVertexView;

enum class HintsState : unsigned { None = 0, InactivityHint = 1, DottedLineHint = 2, All = 0xFFFF };

class HintsController final : public engine::Object {
 public:
  // Make with std::make_shared, then Subscribe.
  HintsController(PuzzleController* controller, std::shared_ptr<IGameplayCameraController> camera);
  void Subscribe();
  void Dispose();

  void TryShowPulseVertexHint();
  void TryStopPulseVertexHint();
  bool TryShowConnectionHint();

  bool Has(HintsState flag) const { return (state_ & static_cast<unsigned>(flag)) != 0; }
  int LineID() const { return lineID_; }

  void OnConnectionFailed(const PuzzleConnectionFailedEvent& event);
  void OnUndoPerformed(const PuzzleUndoPerformedEvent& event);
  void OnConnectionAdded(const PuzzleConnectionAddedEvent& event);
  void OnAnimationChanged(const std::string& name);

  // Whether a message comes from this hint's level.
  bool IsOwn(const Puzzle* sender) const;

 private:
  void Set(HintsState flag) { state_ |= static_cast<unsigned>(flag); }
  void Clear(HintsState flag) { state_ &= ~static_cast<unsigned>(flag); }
  void StopListening(PuzzleVertexView* view);

  engine::Ref<PuzzleController> controller_;
  std::shared_ptr<IGameplayCameraController> camera_;
  std::shared_ptr<Foundation::IEventBus> bus_;
  engine::Ref<PuzzleVertexView> vertexA_;
  engine::Ref<PuzzleVertexView> vertexB_;
  int lineID_ = -1;
  unsigned state_ = 0;
};

// Times the player's quiet spells: after `interval` seconds without an added line or an undo it asks
// for the pulse hint, once; a line or an undo restarts the count and stops the pulse.
class InactivityHandler final : public engine::Object {
 public:
  InactivityHandler(std::shared_ptr<HintsController> hints, float interval);
  void Subscribe();
  void Dispose();
  void OnTimerElapsed();
  float Timer() const { return timer_; }

  void OnUpdate();
  void OnConnectionAdded(const PuzzleConnectionAddedEvent& event);
  void OnUndoPerformed(const PuzzleUndoPerformedEvent& event);

 private:
  void Reset();

  float timer_ = 0.0F;
  float interval_;
  std::shared_ptr<HintsController> hints_;
  std::shared_ptr<Foundation::IEventBus> bus_;
};

}  // namespace Quarnel::Pellion
