#include "platform/desktop/DesktopWindow.h"

#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/OffscreenTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr int PinchA = 1 << 20;  // finger ids of the mouse's pinch, far from real ones
constexpr int PinchB = PinchA + 1;
constexpr glm::vec2 PinchSpread{40, 0};
// Pixels of drag that spread the two fingers by a factor of e.
constexpr float PinchScale = 100;

// Where the mouse's two fingers stand, `drag` pixels from the press: farther apart as the mouse goes
// right or up, closer together as it goes left or down, about the point pressed. Never crossing, so
// that a longer drag always zooms further the same way.
glm::vec2 PinchFinger(glm::vec2 origin, glm::vec2 drag, float side) {
  return origin + side * PinchSpread * std::exp((drag.x + drag.y) / PinchScale);
}

glm::ivec2 FitToDisplay() {
  SDL_Rect usable{0, 0, 1080, 2160};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::max(320, static_cast<int>(static_cast<float>(usable.h) * 0.9F));
  return {height / 2, height};
}

engine::Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<engine::Key>('A' + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<engine::Key>('0' + (code - SDLK_0));
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return engine::Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return engine::Key::Enter;
    case SDLK_SPACE:
      return engine::Key::Space;
    case SDLK_BACKSPACE:
      return engine::Key::Backspace;
    case SDLK_TAB:
      return engine::Key::Tab;
    case SDLK_LEFT:
      return engine::Key::Left;
    case SDLK_RIGHT:
      return engine::Key::Right;
    case SDLK_UP:
      return engine::Key::Up;
    case SDLK_DOWN:
      return engine::Key::Down;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return engine::Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return engine::Key::Minus;
    default:
      return engine::Key::Unknown;
  }
}

std::uint8_t ButtonBit(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return engine::MouseState::Bit(engine::MouseButton::Left);
    case SDL_BUTTON_RIGHT:
      return engine::MouseState::Bit(engine::MouseButton::Right);
    case SDL_BUTTON_MIDDLE:
      return engine::MouseState::Bit(engine::MouseButton::Middle);
    default:
      return 0;
  }
}

}  // namespace

DesktopWindow::DesktopWindow(const Options& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // SDL falls back to drawing nowhere when it finds no display; a window nobody sees is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the environment or a hint
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: set DISPLAY or WAYLAND_DISPLAY");
  }
  const glm::ivec2 size = options.size.x > 0 && options.size.y > 0 ? options.size : FitToDisplay();
  aspect_ = static_cast<float>(size.x) / static_cast<float>(size.y);
  context_ = std::make_unique<GlContext>(
      GlContext::Options{.title = options.title, .size = size, .visible = true, .resizable = true, .samples = 0});
  SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the context holds its own reference
  const glm::ivec2 smallest = glm::min(size, glm::ivec2(135, 270));
  SDL_SetWindowMinimumSize(context_->Window(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
  renderer_ = std::make_unique<GlRenderer>(options.shaderRoot);
}

DesktopWindow::~DesktopWindow() {
  context_->MakeCurrent();
  target_.reset();
  renderer_.reset();
  context_.reset();
}

engine::PixelRect DesktopWindow::ScreenRect() const {
  const glm::ivec2 drawable = context_->DrawableSize();
  glm::ivec2 size{drawable.x, static_cast<int>(std::lround(static_cast<float>(drawable.x) / aspect_))};
  if (size.y > drawable.y) size = {static_cast<int>(std::lround(static_cast<float>(drawable.y) * aspect_)), drawable.y};
  size = glm::max(size, glm::ivec2(1));
  return {(drawable - size) / 2, size};
}

glm::vec2 DesktopWindow::ToScreen(glm::vec2 window) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(context_->Window(), &width, &height);
  const glm::vec2 drawable = glm::vec2(context_->DrawableSize());
  const glm::vec2 scale = drawable / glm::vec2(std::max(width, 1), std::max(height, 1));
  const glm::vec2 pixels{window.x * scale.x, drawable.y - window.y * scale.y};
  return pixels - glm::vec2(ScreenRect().position);
}

float DesktopWindow::Dpi() const {
  float dpi = 0;
  const int display = std::max(SDL_GetWindowDisplayIndex(context_->Window()), 0);
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
  int width = 1;
  SDL_GetWindowSize(context_->Window(), &width, nullptr);
  return dpi * static_cast<float>(context_->DrawableSize().x) / static_cast<float>(std::max(width, 1));
}

engine::InputFrame DesktopWindow::Poll() {
  engine::InputFrame frame;
  mouse_.pressed = 0;
  mouse_.released = 0;
  mouse_.wheel = glm::vec2(0);
  bool clicked = false;
  for (const SDL_Event& held : std::exchange(heldMouse_, {})) HandleMouseEvent(held, clicked);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        frame.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED:
            visible_ = false;
            break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            visible_ = true;
            [[fallthrough]];
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Invalidate();
            break;
          case SDL_WINDOWEVENT_LEAVE:
            mouseSeen_ = false;
            break;
          default:
            break;
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(context_->Window(), &width, &height);
        const glm::vec2 position =
            ToScreen({event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)});
        const auto id = static_cast<int>(event.tfinger.fingerId & 0xFFFFF);
        if (event.type == SDL_FINGERDOWN) touches_.Down(id, position);
        if (event.type == SDL_FINGERMOTION) touches_.Move(id, position);
        if (event.type == SDL_FINGERUP) touches_.Up(id, position);
        break;
      }
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        HandleMouseEvent(event, clicked);
        break;
      case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
          mouse_.wheel += glm::vec2(event.wheel.preciseX, event.wheel.preciseY);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const auto key = KeyOf(event.key.keysym.sym);
        if (key != engine::Key::Unknown && event.key.repeat == 0) {
          keys_.push_back({key, event.type == SDL_KEYDOWN, (event.key.keysym.mod & KMOD_CTRL) != 0,
                           (event.key.keysym.mod & KMOD_SHIFT) != 0});
        }
        break;
      }
      default:
        break;
    }
  }
  frame.touches = touches_.Frame();
  frame.mouse = mouse_;
  frame.mouse.present = mouseSeen_ && !pinching_ && frame.touches.empty();
  if (!frame.mouse.present) frame.mouse.held = frame.mouse.pressed = frame.mouse.released = 0;
  frame.keys = std::move(keys_);
  keys_.clear();
  return frame;
}

// The mouse's events after a press or a release wait for the next frame. So a frame sees a press where
// the button went down (a quick drag from a star draws from that star, not from where the pointer got
// to by the frame's end), and a quick click is pressed in one frame and released in the next.
void DesktopWindow::HandleMouseEvent(const SDL_Event& event, bool& clicked) {
  const bool button = event.type != SDL_MOUSEMOTION;
  if ((button ? event.button.which : event.motion.which) == SDL_TOUCH_MOUSEID) return;
  if (clicked) {
    heldMouse_.push_back(event);
    return;
  }
  if (button) {
    HandleMouseButton(event.type == SDL_MOUSEBUTTONDOWN, event.button.button,
                      ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
    clicked = true;
  } else {
    HandleMouseMotion(ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
  }
}

void DesktopWindow::HandleMouseMotion(glm::vec2 position) {
  mouseSeen_ = true;
  mouse_.position = position;
  if (pinching_) {
    touches_.Move(PinchA, PinchFinger(pinchOrigin_, position - pinchOrigin_, 1));
    touches_.Move(PinchB, PinchFinger(pinchOrigin_, position - pinchOrigin_, -1));
  }
}

void DesktopWindow::HandleMouseButton(bool down, int button, glm::vec2 position) {
  mouseSeen_ = true;
  mouse_.position = position;
  const std::uint8_t bit = ButtonBit(button);
  if (down && button == SDL_BUTTON_LEFT && (SDL_GetModState() & KMOD_CTRL) != 0 && !touches_.AnyDown()) {
    pinching_ = true;
    pinchOrigin_ = position;
    touches_.Down(PinchA, PinchFinger(position, glm::vec2(0), 1));
    touches_.Down(PinchB, PinchFinger(position, glm::vec2(0), -1));
    return;
  }
  if (!down && button == SDL_BUTTON_LEFT && pinching_) {
    mouse_.position = position;
    touches_.Up(PinchA, PinchFinger(pinchOrigin_, position - pinchOrigin_, 1));
    touches_.Up(PinchB, PinchFinger(pinchOrigin_, position - pinchOrigin_, -1));
    pinching_ = false;
    return;
  }
  if (down) {
    mouse_.held |= bit;
    mouse_.pressed |= bit;
  } else {
    mouse_.held &= static_cast<std::uint8_t>(~bit);
    mouse_.released |= bit;
  }
}

namespace {

// The colour that a list of clears alone leaves on the screen, or nothing when the list draws anything
// or clears only part of the screen.
std::optional<glm::vec4> ClearedTo(const engine::DrawList& list) {
  glm::vec4 colour{0, 0, 0, 1};
  for (const auto& pass : list.passes) {
    if (!pass.batches.empty() || pass.viewport) return std::nullopt;
    if (pass.clearColor) colour = *pass.clearColor;
  }
  return colour;
}

}  // namespace

std::uint32_t DesktopWindow::Draw(const engine::DrawList& list) {
  context_->MakeCurrent();
  const engine::PixelRect screen = ScreenRect();
  const glm::ivec2 drawable = context_->DrawableSize();
  // The bars beside the screen take the colour of the first pass's clear.
  const glm::vec4 bars =
      !list.passes.empty() && list.passes.front().clearColor ? *list.passes.front().clearColor : glm::vec4(0, 0, 0, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.x, drawable.y);
  clearedTo_ = ClearedTo(list);
  if (clearedTo_) {
    // Nothing to antialias: the screen is one colour, cleared straight into the window. The first frame,
    // before the first scene is built, is such a frame, and costs no more than a bare window's.
    glClearColor(bars.r, bars.g, bars.b, bars.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.position.x, screen.position.y, screen.size.x, screen.size.y);
    glClearColor(clearedTo_->r, clearedTo_->g, clearedTo_->b, clearedTo_->a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    screenSize_ = screen.size;
    context_->Swap();
    return 0;
  }
  if (!target_ || target_->Size() != screen.size) target_ = std::make_unique<OffscreenTarget>(screen.size);
  // The screen's copy covers the window unless the window's shape differs: then only the bars need a clear.
  if (screen.size != drawable) {
    glClearColor(bars.r, bars.g, bars.b, bars.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  target_->Bind();
  const std::uint32_t calls = renderer_->Draw(list, screen.size, {{0, 0}, screen.size});
  target_->ResolveTo(0, screen.position);
  context_->Swap();
  return calls;
}

engine::Image DesktopWindow::Screenshot() const {
  if (clearedTo_) {
    engine::Image image;
    image.size = screenSize_;
    const glm::u8vec4 pixel{glm::round(glm::clamp(*clearedTo_, 0.0F, 1.0F) * 255.0F)};
    image.rgba.resize(static_cast<std::size_t>(image.size.x) * static_cast<std::size_t>(image.size.y) * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i] = pixel.r;
      image.rgba[i + 1] = pixel.g;
      image.rgba[i + 2] = pixel.b;
      image.rgba[i + 3] = pixel.a;
    }
    return image;
  }
  if (!target_) return {};
  context_->MakeCurrent();
  return target_->Read();
}

}  // namespace platform
