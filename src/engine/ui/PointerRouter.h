#pragma once
// Who gets which pointer event. A press goes to the nearest receiver of presses above the element under
// the finger; a click follows when the finger lifts over the same click receiver without having dragged.
// Once the finger travels past the drag threshold it drags instead: the nearest drag receiver (a scroll
// view, say) takes the drag and the click is cancelled. The wheel goes to the nearest scroll receiver.
#include "engine/scene/Object.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0};       // screen pixels, y up
  glm::vec2 pressPosition{0};  // where the press began
  glm::vec2 delta{0};          // since the last event of this pointer
  glm::vec2 scroll{0};         // wheel notches (scroll events only)
  bool dragging = false;
};

enum PointerKinds : std::uint8_t {
  kPointerDown = 1,  // down and up
  kPointerClick = 2,
  kPointerDrag = 4,  // begin, drag and end
  kPointerScroll = 8,
};

class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  // The events it takes now (a non-interactable button takes none); a bit set of PointerKinds.
  virtual std::uint8_t PointerKinds() const = 0;
  // The finger went down over something that this receiver would drag, before any press is delivered:
  // a gliding list stops under it, as a phone's does.
  virtual void OnPotentialDrag(const PointerEvent& /*e*/) {}
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  // The finger that pressed this receiver moved, dragging or not: a receiver can tell when it left.
  virtual void OnPointerMove(const PointerEvent& /*e*/) {}
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& /*e*/) {}
  virtual void OnEndDrag(const PointerEvent& /*e*/) {}
  virtual void OnScroll(const PointerEvent& /*e*/) {}
};

// A receiver and the scene object that owns it; a receiver whose owner is gone is skipped.
struct HitEntry {
  Ref<Object> owner;
  PointerReceiver* receiver = nullptr;
  bool Alive() const { return receiver != nullptr && owner; }
};
// The receivers from the element under the pointer up to the root, nearest first. Empty when nothing
// is hit or when a blocking element without receivers is on top.
using HitPath = std::vector<HitEntry>;

// Physical: a quarter of a centimetre, with the default density when the screen reports none.
float DragThresholdPixels(float dpi);

class PointerRouter {
 public:
  explicit PointerRouter(float dragThresholdPixels) : threshold_(dragThresholdPixels) {}

  void Down(int pointerId, glm::vec2 position, const HitPath& hits);
  void Move(int pointerId, glm::vec2 position);
  // `hits` is what lies under the pointer where it lifts.
  void Up(int pointerId, glm::vec2 position, const HitPath& hits);
  // The pointer went away without lifting (the window lost it): ends a drag, never clicks.
  void Cancel(int pointerId);
  void Scroll(glm::vec2 position, glm::vec2 notches, const HitPath& hits);

  bool Pressed(int pointerId) const { return pointers_.contains(pointerId); }
  bool AnyPressed() const { return !pointers_.empty(); }

 private:
  struct Pointer {
    PointerEvent event;
    HitEntry press;
    HitEntry click;
    HitEntry drag;
    bool clickable = true;
  };
  void Release(Pointer& pointer, const HitPath* hits);

  float threshold_;
  std::unordered_map<int, Pointer> pointers_;
};

}  // namespace engine::ui
