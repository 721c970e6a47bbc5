#pragma once
// What the player did since the last frame, in screen pixels with the origin at the bottom left and y up.
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // movement since the last frame
  bool operator==(const Touch&) const = default;
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

struct MouseState {
  // False while fingers are in use, so that a touch screen on a laptop is not also read as a mouse.
  bool present = false;
  glm::vec2 position{0};
  std::uint8_t held = 0;      // bit per MouseButton
  std::uint8_t pressed = 0;   // went down this frame
  std::uint8_t released = 0;  // went up this frame
  glm::vec2 wheel{0};         // scroll since the last frame, in notches; y positive away from the player

  static constexpr std::uint8_t Bit(MouseButton b) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(b)); }
  bool Held(MouseButton b) const { return (held & Bit(b)) != 0; }
  bool Pressed(MouseButton b) const { return (pressed & Bit(b)) != 0; }
  bool Released(MouseButton b) const { return (released & Bit(b)) != 0; }
  bool operator==(const MouseState&) const = default;
};

// Keys the engine names; letters and digits keep their upper-case ASCII code.
enum class Key : std::uint16_t {
  Unknown = 0,
  Back = 1,  // Escape on a keyboard, the back button on a phone
  Enter = 2,
  Space = 3,
  Backspace = 4,
  Tab = 5,
  Left = 6,
  Right = 7,
  Up = 8,
  Down = 9,
  Plus = 10,
  Minus = 11,
  Digit0 = '0',
  A = 'A',
  Z = 'Z',
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool down = true;
  bool ctrl = false;
  bool shift = false;
  bool operator==(const KeyEvent&) const = default;
};

// One frame's worth of input.
struct InputFrame {
  std::vector<Touch> touches;  // every finger on the screen or lifted this frame
  MouseState mouse;
  std::vector<KeyEvent> keys;  // in order
  bool quitRequested = false;  // the window was closed
};

class Input {
 public:
  virtual ~Input() = default;
  // Gathers what happened since the last call; the frame loop calls it once at the start of a frame.
  virtual InputFrame Poll() = 0;
};

}  // namespace engine
