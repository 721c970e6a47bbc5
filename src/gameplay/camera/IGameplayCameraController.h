#pragma once
// The board's camera as the rest of the game reaches it: the input pans and zooms through it, the hints
// and the off-screen pointer ask what it shows, the zoom buttons and the tutorial drive it, and the
// segment centring blocks it while it moves.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace Quarnel::Pellion {

class IGameplayCameraController {
 public:
  virtual ~IGameplayCameraController() = default;

  // Every zoom assignment, with the clamped zoom.
  virtual engine::Signal<float>& OnZoomUpdated() = 0;
  // When the block count leaves or returns to 0.
  virtual engine::Signal<bool>& OnBlockChanged() = 0;
  virtual engine::Node& Transform() = 0;
  virtual glm::vec2 PositionOffset() const = 0;
  virtual void SetPositionOffset(glm::vec2 offset) = 0;
  virtual float OrthographicSize() const = 0;
  virtual float Aspect() const = 0;
  virtual float Zoom() const = 0;
  virtual void SetZoom(float zoom) = 0;
  virtual float MaxZoom() const = 0;
  virtual void SetMaxZoom(float maxZoom) = 0;
  virtual bool IsBlocked() const = 0;
  virtual glm::vec2 ScreenToWorldPoint(glm::vec2 screen) const = 0;
  virtual glm::vec2 WorldToScreenPoint(glm::vec2 world) const = 0;
  virtual void SetScreenSpaceBounds(const engine::Bounds& pixels) = 0;
  virtual engine::Bounds GetWorldViewBounds() const = 0;
  virtual void MoveDeltaScreenSpace(glm::vec2 pixels) = 0;
  virtual void ZoomDelta(float delta) = 0;
  virtual void OffsetZoom(float offset) = 0;
  virtual void RequestBlock() = 0;
  virtual void RequestUnblock() = 0;
  // Completes on the first frame the camera is not blocked, or when the token or the camera's own life
  // ends; never with an error.
  virtual engine::Task<> WaitForUnblock(engine::CancellationToken token) = 0;
};

}  // namespace Quarnel::Pellion
