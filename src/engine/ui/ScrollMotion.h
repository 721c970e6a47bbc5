#pragma once
// The motion of a scroll view's content inside its viewport, apart from any scene: drag, inertia,
// elastic or clamped ends and the mouse wheel. Positions are the content's offset (its anchored
// position) in the viewport's units; the viewport and the content's bounds at offset 0 are given
// as rectangles in the viewport's local space.
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>

namespace engine::ui {

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

struct ScrollSettings {
  bool horizontal = false;
  bool vertical = true;
  MovementType movement = MovementType::Elastic;
  float elasticity = 0.1F;  // seconds the content takes to spring back
  bool inertia = true;
  float decelerationRate = 0.135F;  // the share of the speed kept after one second
  float wheelStep = 100;            // units per wheel notch
};

class ScrollMotion {
 public:
  using Changed = std::function<void(glm::vec2 normalized)>;

  ScrollSettings settings;

  // The viewport, and the content's bounds while its offset is zero; `contentPivot` is where content
  // smaller than the viewport rests (1 on y: at the top).
  void SetGeometry(const Rect& viewport, const Rect& contentAtRest, glm::vec2 contentPivot);

  glm::vec2 Position() const { return position_; }
  // Takes a position set from outside (code moved the content itself): not a scroll, not reported.
  void Place(glm::vec2 position) { position_ = previousPosition_ = position; }
  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  bool Dragging() const { return dragging_; }

  // A pointer in the viewport's local space.
  void BeginDrag(glm::vec2 pointer);
  void Drag(glm::vec2 pointer);
  void EndDrag();
  // Notches since the last frame, y positive away from the player (which shows what lies above).
  void Wheel(glm::vec2 notches);
  // Advances inertia and the elastic return by `dt` seconds, then reports a change.
  void Update(float dt);

  // 0 at the left or bottom, 1 at the right or top.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(float value, int axis);
  void SetNormalizedPosition(glm::vec2 value);

  // Called with the normalized position whenever the content moved. Nothing is reported before the
  // first move: a layout that sizes the content is not a scroll.
  void SetOnChanged(Changed changed) { changed_ = std::move(changed); }

  // How far the content must move (per axis) to close any gap at the ends, were it moved by `delta`.
  glm::vec2 EdgeOffset(glm::vec2 delta) const;

 private:
  Rect ContentBounds(glm::vec2 position) const;
  bool Enabled(int axis) const { return axis == 0 ? settings.horizontal : settings.vertical; }
  void MoveTo(glm::vec2 position, bool draggableAxesOnly = true);
  void Report();

  Rect viewport_;
  Rect content_;
  glm::vec2 pivot_{0, 1};
  glm::vec2 position_{0};
  glm::vec2 velocity_{0};
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 previousPosition_{0};
  glm::vec2 reported_{-1};
  bool dragging_ = false;
  bool wheeled_ = false;
  bool moved_ = false;
  Changed changed_;
};

// A critically damped approach of `target`, as a spring that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine::ui
