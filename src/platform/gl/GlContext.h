#pragma once
// An SDL window with an OpenGL ES 3.0 context. Hidden windows serve headless drawing through SDL's
// offscreen video driver.
#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace platform {

class GlContext {
 public:
  struct Options {
    std::string title = "Glintora";
    glm::ivec2 size{540, 1080};
    bool visible = false;
    bool resizable = false;
    int samples = 4;  // of the window's own framebuffer
  };
  // Throws std::runtime_error with one clear line when there is no display or no GL ES 3.0.
  explicit GlContext(const Options& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* Window() const { return window_; }
  void MakeCurrent() const;
  // The window's drawable size in pixels.
  glm::ivec2 DrawableSize() const;
  void Swap() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
