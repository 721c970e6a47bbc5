#pragma once
// Turns the player's touches (or the mouse) into the board's gestures: a press selects a vertex, a quick
// second press on it removes its wrong lines, a drag from a vertex draws a line, a drag elsewhere pans,
// and two fingers zoom. Each kind can be blocked by counted requests. It draws nothing itself: lines go
// through its level's puzzle controller, pan and zoom through the gameplay camera.
#include "gameplay/input/GesturePointerData.h"
#include "gameplay/input/PanGestureRecognizer.h"
#include "gameplay/input/PressGestureRecognizer.h"
#include "gameplay/input/PuzzleInputState.h"
#include "gameplay/input/ScaleGestureRecognizer.h"

#include "engine/device/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <initializer_list>
#include <map>

namespace engine::ui {
class RectTransform;
}

namespace Quarnel::Pellion {

class IGameplayCameraController;
class PuzzleController;
class PuzzleVertexView;

class PuzzleInput final : public engine::Component {
 public:
  static constexpr double kDoubleTapThreshold = 0.25;
  static constexpr int kMousePointer = 0x7FFFFFFE;

  PuzzleInput();

  PuzzleInputState State() const { return state_; }
  void SetIsInteractable(bool value) { isInteractable_ = value; }

  void RequestBlock() {
    RequestBlock(
        {PuzzleInputType::Connection, PuzzleInputType::DoubleTap, PuzzleInputType::Zoom, PuzzleInputType::Movement});
  }
  void RequestUnblock() {
    RequestUnblock(
        {PuzzleInputType::Connection, PuzzleInputType::DoubleTap, PuzzleInputType::Zoom, PuzzleInputType::Movement});
  }
  void RequestBlock(std::initializer_list<PuzzleInputType> kinds);
  void RequestUnblock(std::initializer_list<PuzzleInputType> kinds);
  bool IsBlocked(PuzzleInputType kind) const;
  // Whether a finger put down now at this screen point (pixels, y up) would reach the board with lines
  // allowed: nothing blocks them, the point is on the screen and no pop-up, overlay or button is over it.
  bool TakesLineAt(glm::vec2 screen) const;

  PressGestureRecognizer& PressRecognizer() { return press_; }
  PanGestureRecognizer& PanRecognizer() { return pan_; }
  ScaleGestureRecognizer& ScaleRecognizer() { return scale_; }

  // One frame of input: block validation, pointers, recognizers. Update feeds it the UI's last frame;
  // `realTime` is in seconds.
  void HandleFrame(const engine::InputFrame& frame, double realTime);

  // The level's controller: the one on this input's scene that the container knows, if any.
  PuzzleController* Controller();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetState(PuzzleInputState state);
  bool IsPressAvailable() const;
  bool IsPanAvailable() const;
  bool IsScaleAvailable() const;
  bool IsPositionValid(glm::vec2 screen) const;
  glm::vec2 BoardPoint(glm::vec2 screen);
  std::shared_ptr<IGameplayCameraController> Camera() const;
  PuzzleVertexView* HitTest(glm::vec2 screen);

  void ValidateBlocks();
  void HandleTouches(const std::vector<engine::Touch>& touches, double time);
  void HandleMouse(const engine::MouseState& mouse, double time);
  GesturePointerData& PointerFor(int id);
  void DropPointer(int id);

  void OnPress(PressGestureRecognizer& recognizer);
  void OnPan(PanGestureRecognizer& recognizer);
  void OnScale(ScaleGestureRecognizer& recognizer);
  void PressStart(glm::vec2 screen);
  void DoubleTapCheck(glm::vec2 screen);
  void PressEnd();
  void PanStart(glm::vec2 screen, glm::vec2 current);
  void PanUpdate(glm::vec2 screen, glm::vec2 delta);
  void DefaultConnectionUpdate(glm::vec2 point);
  void PanEnd(glm::vec2 screen);
  void ScaleStart();
  void ScaleEnd(float delta);
  // The board released its vertex views: the gesture in progress ends without being judged.
  void OnVerticesReleased();
  void ForgetVertices();
  PuzzleVertexView* Selected() const { return selectedVertex_.TryGet(); }
  PuzzleVertexView* LastTouched() const { return lastTouchedVertex_.TryGet(); }

  bool isInteractable_ = true;
  std::map<int, std::shared_ptr<GesturePointerData>> pointersLookup_;
  GesturePointers pointers_;
  std::array<int, 4> blockRequests_{};
  engine::Ref<PuzzleController> puzzle_;
  engine::Ref<engine::Object> listenedView_;
  engine::Ref<PuzzleVertexView> selectedVertex_;
  engine::Ref<PuzzleVertexView> lastTouchedVertex_;
  PuzzleInputState state_ = PuzzleInputState::None;
  double lastPressTime_ = -1e300;
  double now_ = 0.0;
  PressGestureRecognizer press_;
  PanGestureRecognizer pan_{0.05F};
  ScaleGestureRecognizer scale_{0.1F};
};

}  // namespace Quarnel::Pellion
