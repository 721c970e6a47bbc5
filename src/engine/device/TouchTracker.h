#pragma once
// Turns raw finger events into one frame's touches: each event in order (moves of one finger within a
// frame merged into one), and every finger still held without news reported as Stationary.
#include "engine/device/Input.h"

#include <map>
#include <vector>

namespace engine {

class TouchTracker {
 public:
  void Down(int id, glm::vec2 position);
  void Move(int id, glm::vec2 position);
  void Up(int id, glm::vec2 position);
  void Cancel(int id);
  // Fingers on the screen now.
  bool AnyDown() const { return !fingers_.empty(); }
  // This frame's touches; the events are consumed.
  std::vector<Touch> Frame();

 private:
  void Push(int id, TouchPhase phase, glm::vec2 position);

  std::map<int, glm::vec2> fingers_;   // held fingers and their latest positions
  std::map<int, glm::vec2> reported_;  // the positions last reported, for deltas
  std::vector<Touch> events_;
};

}  // namespace engine
