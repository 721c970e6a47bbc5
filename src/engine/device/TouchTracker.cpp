/*
 * Queues finger events as they arrive and turns them into touches with deltas when Frame is
 * called. The held positions follow each event at once, while the reported ones advance as Frame
 * hands touches out.
 */
#include "engine/device/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::Down(int id, glm::vec2 position) {
  if (fingers_.contains(id)) Up(id, fingers_[id]);  // a lost release: end the old touch first
  fingers_[id] = position;
  reported_[id] = position;
  Push(id, TouchPhase::Began, position);
}

void TouchTracker::Move(int id, glm::vec2 position) {
  if (!fingers_.contains(id)) return;
  fingers_[id] = position;
  Push(id, TouchPhase::Moved, position);
}

void TouchTracker::Up(int id, glm::vec2 position) {
  if (!fingers_.contains(id)) return;
  fingers_.erase(id);
  Push(id, TouchPhase::Ended, position);
}

void TouchTracker::Cancel(int id) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  const glm::vec2 position = found->second;
  fingers_.erase(found);
  Push(id, TouchPhase::Cancelled, position);
}

void TouchTracker::Push(int id, TouchPhase phase, glm::vec2 position) {
  // Merges only with the newest event, which keeps the order across fingers: moves of fingers 1,
  // 2, 1 stay three events.
  if (phase == TouchPhase::Moved && !events_.empty() && events_.back().id == id &&
      events_.back().phase == TouchPhase::Moved) {
    events_.back().position = position;
    return;
  }
  events_.push_back({id, phase, position, glm::vec2(0)});
}

std::vector<Touch> TouchTracker::Frame() {
  std::vector<Touch> touches = std::move(events_);
  events_.clear();
  for (auto& touch : touches) {
    auto& last = reported_[touch.id];
    // The base advances with each event: separate moves from x 10 to 12 and then to 15 give deltas
    // 2 and 3.
    touch.delta = touch.phase == TouchPhase::Began ? glm::vec2(0) : touch.position - last;
    last = touch.position;
  }
  for (const auto& [id, position] : fingers_) {
    const bool reported = std::ranges::any_of(touches, [id = id](const Touch& t) { return t.id == id; });
    if (!reported) touches.push_back({id, TouchPhase::Stationary, position, glm::vec2(0)});
  }
  // Lifted fingers are dropped only now, because the loop above still needed their last position
  // for the final delta.
  std::erase_if(reported_, [this](const auto& entry) { return !fingers_.contains(entry.first); });
  return touches;
}

}  // namespace engine
