#pragma once
// The game's side of the driver: the running level's board as the player sees it, and a way into any
// level of the catalogue.
#include "GameHost.h"

#include <glm/vec2.hpp>

namespace drive {

class PlayBridge final : public GameBridge {
 public:
  // `screen` is the display's size in pixels: board answers are from its top left.
  explicit PlayBridge(glm::ivec2 screen) : screen_(screen) {}

  Json Board() override;
  // Raises DriveError for an id that the catalogue does not know, and "no game loaded" before the game has started.
  void Enter(const std::string& level) override;
  void SetAdvertising(const std::string& /*interstitial*/, const std::string& /*rewarded*/) override {}
  std::vector<platform::RecordedCall> TakeCalls() override { return {}; }

 private:
  glm::ivec2 screen_;
};

}  // namespace drive
