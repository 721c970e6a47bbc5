#pragma once
// The game's window: a portrait screen that keeps the shape it started with. A resized window scales
// the screen to the largest such rectangle that fits, centred, drawn at the window's full pixel
// resolution so that it stays sharp on high-density displays. Touches and the mouse arrive in screen
// pixels from the bottom left.
//
// Frames are drawn with 4x multisampling into a target of the screen's size and resolved into the
// window, so that edges are antialiased whatever multisampling the window system offers. A frame that
// only clears is cleared straight into the window.
//
// The mouse counts as present only while no finger is in use, so that a touch screen on a laptop is
// not read twice. Ctrl and a left-button drag make a two-finger pinch about the point pressed: dragging
// right or up spreads the fingers (zooms in), left or down brings them together (zooms out).
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/device/RenderDevice.h"
#include "engine/device/TouchTracker.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

class GlContext;
class GlRenderer;
class OffscreenTarget;

class DesktopWindow final : public engine::Input, public engine::Display, public engine::RenderDevice {
 public:
  struct Options {
    std::string title = "Glintora";
    glm::ivec2 size{0};  // in window points; 0 fits a 1:2 portrait window to the display
    std::filesystem::path shaderRoot;
  };
  // Throws std::runtime_error with one clear line when there is no display or no GL ES 3.0.
  explicit DesktopWindow(const Options& options);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  engine::InputFrame Poll() override;

  glm::ivec2 Size() const override { return ScreenRect().size; }
  float Dpi() const override;
  engine::PixelRect SafeArea() const override { return {{0, 0}, Size()}; }
  bool Visible() const override { return visible_; }

  // The last frame drawn, as the window shows it, top row first. Empty before the first frame.
  engine::Image Screenshot() const;

 protected:
  std::uint32_t Draw(const engine::DrawList& list) override;

 private:
  // The screen inside the drawable, in drawable pixels from the bottom left.
  engine::PixelRect ScreenRect() const;
  // A point in window coordinates (top left, points) in screen pixels (bottom left).
  glm::vec2 ToScreen(glm::vec2 window) const;
  void HandleMouseEvent(const SDL_Event& event, bool& clicked);
  void HandleMouseButton(bool down, int button, glm::vec2 position);
  void HandleMouseMotion(glm::vec2 position);

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<OffscreenTarget> target_;  // the screen, multisampled
  std::optional<glm::vec4> clearedTo_;       // the last frame's one colour, when it was only cleared
  glm::ivec2 screenSize_{0};                 // the screen's size when it was
  float aspect_ = 0.5F;                      // width over height of the screen
  engine::TouchTracker touches_;
  engine::MouseState mouse_;
  bool mouseSeen_ = false;
  bool pinching_ = false;
  glm::vec2 pinchOrigin_{0};
  std::vector<SDL_Event> heldMouse_;  // the mouse's events for the next frame
  std::vector<engine::KeyEvent> keys_;
  bool visible_ = true;
};

}  // namespace platform
