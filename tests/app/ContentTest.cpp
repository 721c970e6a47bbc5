#include "app/Content.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Content, AMissingFolderShaderOrFontIsNamedInOneLine) {
  const auto share = app::FindShareDir();
  EXPECT_EQ(app::CheckContent(share), std::nullopt);
  EXPECT_EQ(app::CheckContent("/nonexistent/share"), "content folder /nonexistent/share is missing");

  const testkit::TempDir temp{"glintora-content"};
  const auto& dir = temp.Path();
  std::filesystem::create_directories(dir / "fonts");
  const auto noShader = app::CheckContent(dir);
  ASSERT_TRUE(noShader.has_value());
  EXPECT_TRUE(noShader->starts_with("shader ")) << *noShader;

  std::filesystem::copy(share / "shaders", dir / "shaders", std::filesystem::copy_options::recursive);
  std::filesystem::copy(share / "fonts/Manrope-Regular.ttf", dir / "fonts");
  EXPECT_EQ(app::CheckContent(dir), "font " + (dir / "fonts/Manrope-Bold.ttf").string() + " is missing");
}

}  // namespace
