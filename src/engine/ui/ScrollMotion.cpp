/*
 * Moves content inside a viewport by drag, wheel, glide and spring, and reports its normalized
 * position. Input calls compute a target, EdgeOffset tells how far that is from covering the
 * viewport, and the movement type decides how much of it is corrected. Moves go through MoveTo,
 * which reports at once. Update runs the motion between inputs and, during a drag, measures the
 * speed for the glide that follows. SetGeometry has to supply the rectangles before any of this is
 * meaningful.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Pulling content past its end moves it less and less, never more than the viewport.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55F / viewSize + 1)) * viewSize * (over < 0 ? -1.0F : 1.0F);
}

constexpr float kRestSpeed = 1;        // units per second below which the content stops
constexpr float kRestDistance = 0.5F;  // units from its end at which returning content lands

}  // namespace

// One step of a critically damped spring; the caller carries velocity from call to call, and decay
// approximates exp(-x).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001F, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step went past the target from either side; it then lands there with velocity 0.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

void ScrollMotion::SetGeometry(const Rect& viewport, const Rect& contentAtRest, glm::vec2 contentPivot) {
  viewport_ = viewport;
  content_ = contentAtRest;
  pivot_ = contentPivot;
}

Rect ScrollMotion::ContentBounds(glm::vec2 position) const {
  Rect bounds{content_.min + position, content_.size};
  // Content smaller than the viewport behaves as if it filled it, resting at its pivot.
  for (int axis = 0; axis < 2; ++axis) {
    // Viewport 400, content 300 and pivot 0.5: the excess of 100 moves min down by 50 and widens
    // the bounds to 400.
    float excess = viewport_.size[axis] - bounds.size[axis];
    if (excess > 0) {
      bounds.min[axis] -= excess * pivot_[axis];
      bounds.size[axis] = viewport_.size[axis];
    }
  }
  return bounds;
}

glm::vec2 ScrollMotion::EdgeOffset(glm::vec2 delta) const {
  glm::vec2 offset{0};
  if (settings.movement == MovementType::Unrestricted) return offset;
  // These bounds are never smaller than the viewport, so at most one end shows a gap. A min 30
  // above the viewport's gives -30.
  Rect bounds = ContentBounds(position_ + delta);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Enabled(axis)) continue;
    float lo = bounds.min[axis];
    float hi = lo + bounds.size[axis];
    if (lo > viewport_.min[axis]) {
      offset[axis] = viewport_.min[axis] - lo;
    } else if (hi < viewport_.Max()[axis]) {
      offset[axis] = viewport_.Max()[axis] - hi;
    }
  }
  return offset;
}

void ScrollMotion::BeginDrag(glm::vec2 pointer) {
  pointerStart_ = pointer;
  contentStart_ = position_;
  dragging_ = true;
  velocity_ = glm::vec2(0);
}

void ScrollMotion::Drag(glm::vec2 pointer) {
  if (!dragging_) return;
  // Measured from where the drag began, not step by step, so that a pull past the end is given
  // back as the finger returns.
  glm::vec2 target = contentStart_ + (pointer - pointerStart_);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Enabled(axis)) target[axis] = position_[axis];
  }
  glm::vec2 offset = EdgeOffset(target - position_);
  target += offset;
  if (settings.movement == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset is a correction, opposite to the pull: 100 too far in a viewport of 400 gives
      // -100, and subtracting about -48 leaves the content 48 past its end.
      if (offset[axis] != 0) target[axis] -= RubberDelta(offset[axis], viewport_.size[axis]);
    }
  }
  MoveTo(target);
}

void ScrollMotion::EndDrag() { dragging_ = false; }

void ScrollMotion::Wheel(glm::vec2 notches) {
  glm::vec2 delta{-notches.x, -notches.y};
  // A one-way view takes the wheel's other axis as its own.
  if (settings.vertical && !settings.horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (settings.horizontal && !settings.vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (delta == glm::vec2(0)) return;
  glm::vec2 target = position_ + delta * settings.wheelStep;
  // Elastic content may overshoot here; Update brings it back, more slowly because wheeled_ is
  // set.
  if (settings.movement == MovementType::Clamped) target += EdgeOffset(target - position_);
  wheeled_ = true;
  MoveTo(target);
}

void ScrollMotion::Update(float dt) {
  if (dt > 0 && !dragging_) {
    glm::vec2 offset = EdgeOffset(glm::vec2(0));
    glm::vec2 target = position_;
    if (offset != glm::vec2(0) || velocity_ != glm::vec2(0)) {
      for (int axis = 0; axis < 2; ++axis) {
        if (settings.movement == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          float smooth = settings.elasticity * (wheeled_ ? 3.0F : 1.0F);
          target[axis] = SmoothDamp(position_[axis], position_[axis] + offset[axis], speed, smooth, dt);
          if (std::abs(speed) < kRestSpeed) speed = 0;
          // The spring only approaches its end; land on it so that a list at rest stops reporting.
          if (speed == 0 && std::abs(position_[axis] + offset[axis] - target[axis]) < kRestDistance) {
            target[axis] = position_[axis] + offset[axis];
          }
          velocity_[axis] = speed;
        } else if (settings.inertia) {
          // The rate is the share of speed kept per second, so the decay does not depend on the
          // frame rate: 0.1 leaves a tenth after one second, in one step or sixty.
          velocity_[axis] *= std::pow(settings.decelerationRate, dt);
          if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
          target[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      if (settings.movement == MovementType::Clamped) target += EdgeOffset(target - position_);
      MoveTo(target);
    }
  }
  if (dragging_ && settings.inertia && dt > 0) {
    glm::vec2 measured = (position_ - previousPosition_) / dt;
    // Goes part of the way to the measured speed, a fifth at dt 0.02 and all of it from 0.1 up; a
    // finger that rests before lifting lets the glide die down.
    velocity_ += (measured - velocity_) * std::min(1.0F, dt * 10);
  }
  previousPosition_ = position_;
  wheeled_ = false;
  Report();
}

void ScrollMotion::MoveTo(glm::vec2 position, bool draggableAxesOnly) {
  for (int axis = 0; axis < 2; ++axis) {
    if (draggableAxesOnly && !Enabled(axis)) position[axis] = position_[axis];
  }
  if (position == position_) return;
  position_ = position;
  moved_ = true;
  Report();
}

void ScrollMotion::Report() {
  // The flag is not reset here, so after a first move a mere change of geometry is reported too,
  // by the call at the end of Update.
  if (!moved_) return;
  glm::vec2 normalized = NormalizedPosition();
  if (normalized == reported_) return;
  // Stored before the callback, so that a callback which moves the content is compared with the
  // new value.
  reported_ = normalized;
  if (changed_) changed_(normalized);
}

glm::vec2 ScrollMotion::NormalizedPosition() const {
  Rect bounds = ContentBounds(position_);
  glm::vec2 result{0};
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = bounds.size[axis] - viewport_.size[axis];
    if (hidden <= 0) {
      result[axis] = viewport_.min[axis] > bounds.min[axis] ? 1.0F : 0.0F;
    } else {
      // 0 is the left or bottom end, 1 the right or top: content of 1000 in a viewport of 400
      // hides 600, and a min 150 below the viewport's gives 0.25.
      result[axis] = (viewport_.min[axis] - bounds.min[axis]) / hidden;
    }
  }
  return result;
}

// Solves NormalizedPosition for the position. The value is not limited to 0 to 1, and during a
// drag the next Drag starts from contentStart_ again and overrides it on the axes it moves.
void ScrollMotion::SetNormalizedPosition(float value, int axis) {
  Rect bounds = ContentBounds(position_);
  float hidden = bounds.size[axis] - viewport_.size[axis];
  float wantedMin = viewport_.min[axis] - value * hidden;
  glm::vec2 target = position_;
  target[axis] += wantedMin - bounds.min[axis];
  if (std::abs(target[axis] - position_[axis]) <= 0.01F) return;
  velocity_[axis] = 0;
  // Code may set either axis, whichever way the player may drag.
  MoveTo(target, false);
}

void ScrollMotion::SetNormalizedPosition(glm::vec2 value) {
  // Each axis reports by itself, so a listener can first see the new x with the old y.
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

}  // namespace engine::ui
