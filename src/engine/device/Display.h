#pragma once
// The screen the game draws on: its size in pixels, its density and the part that nothing covers.
#include <glm/vec2.hpp>

namespace engine {

struct PixelRect {
  glm::ivec2 position{0};  // bottom left
  glm::ivec2 size{0};
  bool operator==(const PixelRect&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;
  // The game's screen in pixels. On the desktop it keeps the portrait shape it started with and
  // scales with the window.
  virtual glm::ivec2 Size() const = 0;
  // Dots per inch; 0 when the device does not know.
  virtual float Dpi() const = 0;
  // The part of the screen that no notch or bar covers, in screen pixels.
  virtual PixelRect SafeArea() const = 0;
  // False while minimised or hidden: the frame loop then sleeps instead of drawing.
  virtual bool Visible() const = 0;
};

}  // namespace engine
