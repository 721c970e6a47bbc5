/*
 * Checks that a desktop window with no usable video driver fails with an exception whose text is
 * one line fit to show a user.
 */
#include "RendererFixture.h"
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace platform {
namespace {

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  // An empty string means nothing was thrown; exceptions other than runtime_error pass through.
  return {};
}

TEST(StartupErrors, NoDisplayIsOneClearLine) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-display", SDL_HINT_OVERRIDE);
  const auto error = ErrorOf([] { DesktopWindow window({.shaderRoot = testing_render::ShareDir() / "shaders"}); });
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  EXPECT_TRUE(error.starts_with("no display: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace platform
