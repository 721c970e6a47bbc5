#pragma once
// The look in one table, keyed by style name: "default" is a calm night sky (deep indigo, soft white,
// thin pale lines, one warm accent), "dark" is the same near black. Unknown names read as "default".
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace engine::ui::kit {

// #RRGGBB, with an alpha.
constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
          static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

struct Theme {
  std::string name;
  glm::vec4 background;  // behind everything
  glm::vec4 card;        // rounded cards
  glm::vec4 cardRaised;  // a card on a card, secondary buttons
  glm::vec4 line;        // thin pale lines
  glm::vec4 text;
  glm::vec4 textMuted;
  glm::vec4 accent;    // the one warm colour: primary buttons, progress
  glm::vec4 onAccent;  // text on the accent
  glm::vec4 scrim;     // behind a pop-up
  // Canvas units (1080 x 2160).
  float margin = 64;
  float spacing = 32;
  float cornerRadius = 40;
  float lineWidth = 3;
  float buttonHeight = 140;
  float titleSize = 72;
  float bodySize = 44;
  float captionSize = 34;
  float buttonTextSize = 48;
  // One typeface: its bold face for titles and buttons, its regular face for the rest.
  std::string strongFace = "Bold";
  std::string bodyFace = "Regular";
  // Movement eases over 0.15 to 0.4 s; a press answers at once.
  float showSeconds = 0.3F;
  float hideSeconds = 0.2F;
  float pressedScale = 0.96F;
  float releaseSeconds = 0.15F;
};

const Theme& GetTheme(std::string_view style);

}  // namespace engine::ui::kit
