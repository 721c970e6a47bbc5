#include "RendererFixture.h"
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <utility>

namespace platform {
namespace {

using engine::TouchPhase;

// The desktop window on SDL's offscreen driver: real events, no display.
class DesktopWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Only pushed events: a real display would add its own pointer's.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    window = std::make_unique<DesktopWindow>(
        DesktopWindow::Options{.size = {100, 300}, .shaderRoot = testing_render::ShareDir() / "shaders"});
  }
  void TearDown() override {
    window.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
      event.motion = {.type = type, .which = 0, .x = x, .y = y};
    } else {
      event.button = {.type = type, .which = 0, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    Push(event);
  }

  std::unique_ptr<DesktopWindow> window;
};

TEST_F(DesktopWindowTest, KeepsItsPortraitShapeCentredWhenResized) {
  EXPECT_EQ(window->Size(), glm::ivec2(100, 300));
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 300);
  window->Poll();
  EXPECT_EQ(window->Size(), glm::ivec2(100, 300));
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 600);
  window->Poll();
  EXPECT_EQ(window->Size(), glm::ivec2(200, 600));
  // A finger at the middle of the window is at the middle of the screen, measured from the bottom left.
  Finger(SDL_FINGERDOWN, 0.5F, 0.25F);
  const auto frame = window->Poll();
  ASSERT_EQ(frame.touches.size(), 1U);
  EXPECT_EQ(frame.touches[0].position, glm::vec2(100, 450));
}

TEST_F(DesktopWindowTest, TheMouseIsPresentOnlyWhileNoFingerIsDown) {
  Mouse(SDL_MOUSEMOTION, 10, 290);
  auto frame = window->Poll();
  EXPECT_TRUE(frame.mouse.present);
  EXPECT_EQ(frame.mouse.position, glm::vec2(10, 10));
  Finger(SDL_FINGERDOWN, 0.5F, 0.5F);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 290);
  frame = window->Poll();
  EXPECT_FALSE(frame.mouse.present);
  EXPECT_EQ(frame.mouse.pressed, 0) << "no press reaches the game while a finger is down";
  Finger(SDL_FINGERUP, 0.5F, 0.5F);
  window->Poll();
  Mouse(SDL_MOUSEMOTION, 20, 290);
  EXPECT_TRUE(window->Poll().mouse.present);
}

// A press and the moves after it that arrive in one frame: the frame has the press where the button
// went down, and the next frame the move, so that a quick drag starts on what was pressed.
TEST_F(DesktopWindowTest, AQuickDragIsPressedWhereTheButtonWentDown) {
  Mouse(SDL_MOUSEMOTION, 10, 290);
  window->Poll();
  Mouse(SDL_MOUSEBUTTONDOWN, 20, 280);
  Mouse(SDL_MOUSEMOTION, 60, 200);
  Mouse(SDL_MOUSEMOTION, 80, 100);
  auto frame = window->Poll();
  EXPECT_TRUE(frame.mouse.Pressed(engine::MouseButton::Left));
  EXPECT_EQ(frame.mouse.position, glm::vec2(20, 20));
  frame = window->Poll();
  EXPECT_FALSE(frame.mouse.Pressed(engine::MouseButton::Left));
  EXPECT_TRUE(frame.mouse.Held(engine::MouseButton::Left));
  EXPECT_EQ(frame.mouse.position, glm::vec2(80, 200));
  // A click within one frame is pressed in one frame and released in the next.
  Mouse(SDL_MOUSEBUTTONUP, 80, 100);
  window->Poll();
  Mouse(SDL_MOUSEBUTTONDOWN, 80, 100);
  Mouse(SDL_MOUSEBUTTONUP, 80, 100);
  frame = window->Poll();
  EXPECT_TRUE(frame.mouse.Pressed(engine::MouseButton::Left));
  EXPECT_FALSE(frame.mouse.Released(engine::MouseButton::Left));
  frame = window->Poll();
  EXPECT_TRUE(frame.mouse.Released(engine::MouseButton::Left));
  EXPECT_FALSE(frame.mouse.Held(engine::MouseButton::Left));
}

TEST_F(DesktopWindowTest, CtrlDragMakesATwoFingerPinch) {
  SDL_SetModState(KMOD_LCTRL);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 150);
  auto frame = window->Poll();
  ASSERT_EQ(frame.touches.size(), 2U);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
  const auto spread = [&] { return glm::distance(frame.touches[0].position, frame.touches[1].position); };
  const auto middle = [&] { return (frame.touches[0].position + frame.touches[1].position) * 0.5F; };
  const float before = spread();
  // Right or up spreads the fingers and left or down brings them together, the farther the more, about
  // the point pressed; however far the drag goes, they never cross.
  int lastReach = 0;
  float last = before;
  for (const auto& [x, y] :
       {std::pair{70, 150}, {90, 150}, {50, 100}, {50, 150}, {30, 150}, {0, 150}, {50, 220}, {50, 290}, {100, 0}}) {
    Mouse(SDL_MOUSEMOTION, x, y);
    frame = window->Poll();
    ASSERT_EQ(frame.touches.size(), 2U);
    EXPECT_FALSE(frame.mouse.present);
    const int reach = (x - 50) + (150 - y);  // right and up, in pixels
    const float now = spread();
    EXPECT_EQ(now > last, reach > lastReach) << x << "," << y << ": " << now;
    EXPECT_EQ(now > before, reach > 0) << x << "," << y << ": " << now;
    EXPECT_GT(now, 0.5F) << x << "," << y;
    EXPECT_NEAR(middle().x, 50, 1e-3F);
    EXPECT_NEAR(middle().y, 150, 1e-3F);
    last = now;
    lastReach = reach;
  }
  SDL_SetModState(KMOD_NONE);
  Mouse(SDL_MOUSEBUTTONUP, 70, 150);
  frame = window->Poll();
  ASSERT_EQ(frame.touches.size(), 2U);
  EXPECT_EQ(frame.touches[1].phase, TouchPhase::Ended);
  EXPECT_TRUE(window->Poll().touches.empty());
}

TEST_F(DesktopWindowTest, AFrameOfClearsAloneShowsItsColourAndDrawingResumesAfterIt) {
  const glm::vec4 night{0, 0, 1, 1};
  engine::DrawList list;
  list.size = window->Size();
  list.passes.emplace_back().clearColor = glm::vec4(1, 1, 1, 1);
  list.passes.emplace_back().clearColor = night;
  const auto allOf = [](const engine::Image& image, glm::u8vec4 pixel) {
    for (int y = 0; y < image.size.y; ++y) {
      for (int x = 0; x < image.size.x; ++x) {
        if (image.At(x, y) != pixel) return false;
      }
    }
    return !image.rgba.empty();
  };
  ASSERT_TRUE(window->Submit(list));
  EXPECT_EQ(window->Stats().drawCalls, 0U);
  auto shot = window->Screenshot();
  EXPECT_EQ(shot.size, glm::ivec2(100, 300));
  EXPECT_TRUE(allOf(shot, {0, 0, 255, 255})) << "the last pass's clear";

  // A batch over the whole screen: the frame goes through the antialiased target.
  auto& pass = list.passes.back();
  pass.projection = glm::ortho(0.0F, 1.0F, 0.0F, 1.0F, -1.0F, 1.0F);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->SetColors(std::vector<glm::vec4>(6, glm::vec4(1, 0, 0, 1)));
  mesh->SetIndices({0, 1, 2, 3, 4, 5});
  pass.batches.push_back(engine::Batch::Of(mesh, {.shader = std::string(engine::shaders::UnlitColor)}, glm::mat4(1)));
  ASSERT_TRUE(window->Submit(list));
  EXPECT_EQ(window->Stats().drawCalls, 1U);
  EXPECT_TRUE(allOf(window->Screenshot(), {255, 0, 0, 255}));

  pass.batches.clear();
  pass.clearColor = glm::vec4(0, 1, 0, 1);
  ASSERT_TRUE(window->Submit(list));
  EXPECT_TRUE(allOf(window->Screenshot(), {0, 255, 0, 255})) << "not the frame before";
}

}  // namespace
}  // namespace platform
