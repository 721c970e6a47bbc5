#include "RendererFixture.h"
#include "platform/desktop/ContentDir.h"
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
  return {};
}

TEST(StartupErrors, AMissingContentFolderShaderFolderOrFontIsNamedInOneLine) {
  EXPECT_NO_THROW(CheckContentDir(testing_render::ShareDir()));
  EXPECT_EQ(ErrorOf([] { CheckContentDir("/nonexistent/share"); }), "Content folder is missing: /nonexistent/share");

  const auto dir = std::filesystem::temp_directory_path() / ("glintora-content-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "fonts");
  EXPECT_NE(ErrorOf([&] { CheckContentDir(dir); }).find("Shader folder is missing"), std::string::npos);
  std::filesystem::copy(testing_render::ShareDir() / "shaders", dir / "shaders",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy(testing_render::ShareDir() / "fonts/Manrope-Regular.ttf", dir / "fonts");
  const auto missingFont = ErrorOf([&] { CheckContentDir(dir); });
  std::filesystem::remove_all(dir);
  EXPECT_EQ(missingFont, "Font file is missing: " + (dir / "fonts/Manrope-Bold.ttf").string());
  EXPECT_EQ(missingFont.find('\n'), std::string::npos);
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
