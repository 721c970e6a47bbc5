/*
 * Turns raw pointer input into receiver events, keeping one record per pointer id from Down until
 * Up or Cancel. Down fixes the press, click and drag receivers, Move feeds them and decides when a
 * press becomes a drag, and Release ends the sequence for both Up and Cancel. Scroll keeps no
 * state.
 */
#include "engine/ui/PointerRouter.h"

#include <glm/geometric.hpp>

namespace engine::ui {

namespace {

constexpr float kDragThresholdCentimetres = 0.25F;
constexpr float kDefaultDpi = 200;

HitEntry Nearest(const HitPath& hits, std::uint8_t kinds) {
  for (const auto& hit : hits) {
    if (hit.Alive() && (hit.receiver->PointerKinds() & kinds) != 0) return hit;
  }
  return {};
}

// Still alive and still taking these events (a button made non-interactable meanwhile takes none).
bool Takes(const HitEntry& hit, std::uint8_t kinds) {
  return hit.Alive() && (hit.receiver->PointerKinds() & kinds) != 0;
}

}  // namespace

// At 200 dpi this is 0.25 / 2.54 * 200, about 19.7 pixels; a dpi of zero or less uses the default.
float DragThresholdPixels(float dpi) { return kDragThresholdCentimetres / 2.54F * (dpi > 0 ? dpi : kDefaultDpi); }

void PointerRouter::Down(int pointerId, glm::vec2 position, const HitPath& hits) {
  // A repeated Down for a held id first ends the old press, so its receivers still get their
  // closing events.
  if (pointers_.contains(pointerId)) Cancel(pointerId);
  Pointer pointer;
  pointer.event.pointerId = pointerId;
  pointer.event.position = pointer.event.pressPosition = position;
  // The three may differ: a press can go to a button while the drag goes to a list around it.
  pointer.press = Nearest(hits, kPointerDown);
  pointer.click = Nearest(hits, kPointerClick);
  pointer.drag = Nearest(hits, kPointerDrag);
  auto& stored = pointers_[pointerId] = pointer;
  if (Takes(stored.drag, kPointerDrag)) stored.drag.receiver->OnPotentialDrag(stored.event);
  if (stored.press.Alive()) stored.press.receiver->OnPointerDown(stored.event);
}

void PointerRouter::Move(int pointerId, glm::vec2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  PointerEvent& e = pointer.event;
  if (position == e.position) return;
  e.delta = position - e.position;
  e.position = position;
  if (pointer.press.Alive()) pointer.press.receiver->OnPointerMove(e);
  if (!e.dragging) {
    if (glm::distance(position, e.pressPosition) < threshold_) return;
    e.dragging = true;
    // Passing the threshold rules out a click even when nothing takes the drag.
    pointer.clickable = false;
    if (!Takes(pointer.drag, kPointerDrag)) {
      // Forgetting the receiver keeps Release from sending an OnEndDrag that had no OnBeginDrag.
      pointer.drag = {};
      return;
    }
    pointer.drag.receiver->OnBeginDrag(e);
  }
  if (Takes(pointer.drag, kPointerDrag)) pointer.drag.receiver->OnDrag(e);
}

void PointerRouter::Up(int pointerId, glm::vec2 position, const HitPath& hits) {
  // The final position counts as a move first, so it can still start a drag. Handlers run there,
  // hence the lookup afterwards.
  Move(pointerId, position);
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer pointer = it->second;
  // The record is copied and erased before Release, so handlers called from it find the pointer
  // already gone.
  pointers_.erase(it);
  Release(pointer, &hits);
}

void PointerRouter::Cancel(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer pointer = it->second;
  pointers_.erase(it);
  Release(pointer, nullptr);
}

void PointerRouter::Release(Pointer& pointer, const HitPath* hits) {
  PointerEvent& e = pointer.event;
  e.delta = glm::vec2(0);
  if (pointer.press.Alive()) pointer.press.receiver->OnPointerUp(e);
  // A click needs a release over the receiver that was pressed. Cancel passes no hits, so it never
  // clicks.
  if (hits != nullptr && pointer.clickable && Takes(pointer.click, kPointerClick)) {
    HitEntry under = Nearest(*hits, kPointerClick);
    if (under.receiver == pointer.click.receiver) pointer.click.receiver->OnPointerClick(e);
  }
  // Only being alive is required, so a receiver that stopped taking drags midway still learns of
  // the end.
  if (e.dragging && pointer.drag.Alive()) pointer.drag.receiver->OnEndDrag(e);
}

void PointerRouter::Scroll(glm::vec2 position, glm::vec2 notches, const HitPath& hits) {
  HitEntry target = Nearest(hits, kPointerScroll);
  if (!target.Alive()) return;
  PointerEvent e;
  e.pointerId = -1;
  e.position = e.pressPosition = position;
  e.scroll = notches;
  target.receiver->OnScroll(e);
}

}  // namespace engine::ui
