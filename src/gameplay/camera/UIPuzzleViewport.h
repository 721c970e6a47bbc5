#pragma once
// The UI rectangle in which the board shows. It tells the camera where on screen that rectangle is (again
// whenever its size changes), scales the board's vertices and lines by 1 / zoom so that they keep their
// size on screen, and keeps the puzzle input blocked while the camera is blocked. The board view and the
// input are reached through listeners, so a destroyed one is skipped.
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listener.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class GameplayCameraController;

struct PuzzleViewportTargets {
  engine::Listener<float> setScaleMultiplier;  // the board view's
  engine::Listener<> requestInputBlock;        // the puzzle input's, for every kind
  engine::Listener<> requestInputUnblock;
};

class UIPuzzleViewport final : public engine::Component {
 public:
  // Called once the level is loaded, before the puzzle starts. While the onboarding tutorial is not
  // complete the rectangle sits 200 canvas units lower (without an inventory it counts as complete).
  void Initialize(engine::Ref<GameplayCameraController> camera, PuzzleViewportTargets targets);

  // The rectangle in screen pixels (z 0), as the camera is given it; empty outside a canvas.
  engine::Bounds ScreenBounds() const;

 protected:
  void OnDestroy() override;

 private:
  void PushBounds();
  void OnZoomUpdated(float zoom);
  void OnBlockChanged(bool blocked);
  void StopListening();

  engine::Ref<GameplayCameraController> camera_;
  engine::Ref<engine::ui::RectTransform> rect_;
  PuzzleViewportTargets targets_;
  std::uint64_t dimensionsListener_ = 0;
};

}  // namespace Quarnel::Pellion
