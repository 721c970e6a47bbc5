/*
 * Checks the text path with real font files: tags are parsed into spans, spans are laid out as
 * lines, placed glyphs and link regions, and a layout is turned into a mesh with the glyph atlas.
 * The fixture's tests share one font library, made before the first of them and released after the
 * last, so they share its atlas too. Expected widths are measured through the layout itself
 * instead of being written as constants. The test that adds a font file works on its own library
 * and a temporary folder.
 */
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

// The environment variable wins. Otherwise the folder is found from the running binary, so
// /x/bin/tests gives /x/share/glintora/fonts. canonical resolves the /proc/self/exe link first,
// since the parents of the link itself lie in /proc.
std::filesystem::path Fonts() {
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR")) return std::filesystem::path(dir) / "fonts";
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/glintora/fonts";
}

class TextLayoutTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { fonts = std::make_unique<FontLibrary>(Fonts()); }
  static void TearDownTestSuite() { fonts.reset(); }
  static TextLayout Lay(std::string_view text, const TextStyle& style, glm::vec2 box, float ppu = 1) {
    return LayoutText(*fonts, text, style, box, ppu);
  }
  // Measures one unwrapped line in a box too large to matter. Tests that pair it with a default
  // TextStyle count on that style's size being 40 as well.
  static float Width(std::string_view text, float size = 40) {
    return Lay(text, {.size = size, .wrap = false}, {10000, 1000}).extent.x;
  }
  static inline std::unique_ptr<FontLibrary> fonts;
};

TEST(RichText, ParsesColourSizeAndLinkTagsAndKeepsWhatIsNotATag) {
  const auto red = glm::vec4(1, 0, 0, 1);
  EXPECT_EQ(ParseRichText("plain"), (std::vector<TextSpan>{{"plain", {}, {}, {}}}));
  EXPECT_EQ(ParseRichText("a <color=#FF0000>b</color> c"),
            (std::vector<TextSpan>{{"a ", {}, {}, {}}, {"b", red, {}, {}}, {" c", {}, {}, {}}}));
  // A nested span inherits what is open around it: x keeps the size and link of T and adds a
  // colour. The last colour pair is alpha in hexadecimal, so 80 becomes 128 / 255.
  EXPECT_EQ(
      ParseRichText("<size=20><link=terms>T<color=#FF000080>x</color></link></size>"),
      (std::vector<TextSpan>{{"T", {}, 20.0F, "terms"}, {"x", glm::vec4(1, 0, 0, 128 / 255.0F), 20.0F, "terms"}}));
  // Not tags: an unknown one, a bad colour, a close with nothing open, an unclosed bracket.
  EXPECT_EQ(ParseRichText("<b>x</b> <color=red>y</size> 1 < 2"),
            (std::vector<TextSpan>{{"<b>x</b> <color=red>y</size> 1 < 2", {}, {}, {}}}));
  // Sizes that parse as numbers but cannot be drawn.
  for (const char* text : {"<size=nan>x</size>", "<size=inf>x</size>", "<size=-1>x</size>", "<size=0>x</size>"}) {
    // The refused opening tag leaves its closing tag with nothing to close, so the whole input
    // comes back as one plain span.
    EXPECT_EQ(ParseRichText(text), (std::vector<TextSpan>{{text, {}, {}, {}}})) << text;
  }
}

TEST(TextLayout, AMissingFontIsNamed) {
  try {
    FontLibrary missing("/nonexistent/fonts");
    FAIL() << "no error";
  } catch (const FontError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/fonts/Manrope-Regular.ttf"), std::string::npos);
  }
}

// A language in another script names its face's file in the fonts folder: read on first use and kept.
// A file that is not there is said once, and its texts fall back to the regular face.
TEST(TextLayout, AFaceNamedByItsFileIsReadOnFirstUse) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("glintora-faces-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The library throws when a regular font file is absent, so its folder must be filled before it
  // is constructed.
  for (const auto& [role, file] : FontLibrary::Files) std::filesystem::copy_file(Fonts() / file, dir / file);
  FontLibrary library(dir);
  std::filesystem::copy_file(Fonts() / "Manrope-Bold.ttf", dir / "Script-Regular.ttf");  // after the start
  FontFace& script = library.Face("Script-Regular.ttf");
  // Faces are compared by address: one that differs from Regular rules out the fallback, and the
  // same one twice shows that the face was kept.
  EXPECT_NE(&script, &library.Face("Regular"));
  EXPECT_EQ(&library.Face("Script-Regular.ttf"), &script);
  const auto laid = LayoutText(library, "Ab", {.font = "Script-Regular.ttf", .wrap = false}, {1000, 100}, 1);
  ASSERT_FALSE(laid.glyphs.empty());
  EXPECT_EQ(laid.glyphs.front().face, &script);
  // An absent file, a name with a path in it and a name with no file extension all get the regular
  // face. Only the first of them logs, as the single error below shows.
  for (const char* name : {"Missing-Regular.ttf", "../fonts/Manrope-Bold.ttf", "Sans"}) {
    EXPECT_EQ(&library.Face(name), &library.Face("Regular")) << name;
  }
  // Asking again for the absent file must not add a second error.
  EXPECT_EQ(&library.Face("Missing-Regular.ttf"), &library.Face("Regular"));
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("Missing-Regular.ttf"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyAWordLongerThanTheLine) {
  const float oneTwo = Width("one two");
  // Two units of slack keep rounding from pushing "two" off the first line, yet leave no room for
  // "three".
  const auto wrapped = Lay("one two three", {}, {oneTwo + 2, 1000});
  EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"one two", "three"}));
  EXPECT_TRUE(wrapped.fits);
  EXPECT_EQ(Lay("one\ntwo", {}, {1000, 1000}).lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Lay("one two", {.wrap = false}, {10, 1000}).lines.size(), 1U);

  // Height is ample here, so fits is false purely because a word had to be split.
  const auto broken = Lay("extraordinarily", {}, {Width("extra") + 2, 1000});
  EXPECT_GT(broken.lines.size(), 1U);
  EXPECT_FALSE(broken.fits);
}

TEST_F(TextLayoutTest, ACentredParagraphIsBalancedAndKeepsItsLineCount) {
  const std::string title = "Bring the scenes to life";
  // Greedy breaking fills the first line up to "to" and leaves "life" alone. Balancing has to move
  // at least one more word down without adding a third line.
  const glm::vec2 box{Width("Bring the scenes to") + 2, 1000};
  EXPECT_EQ(Lay(title, {}, box).lines, (std::vector<std::string>{"Bring the scenes to", "life"}))
      << "left-aligned text keeps greedy breaks";
  const auto centred = Lay(title, {.horizontal = HorizontalAlign::Center}, box);
  ASSERT_EQ(centred.lines.size(), 2U);
  // Joining the lines with one space gives the title back, so balancing neither lost nor repeated
  // a word.
  EXPECT_EQ(centred.lines[0] + " " + centred.lines[1], title);
  EXPECT_NE(centred.lines[1].find(' '), std::string::npos) << "no lonely last word: " << centred.lines[1];
  EXPECT_TRUE(centred.fits);
  // A box that holds it on one line, and a word that must be broken, are left as they are.
  EXPECT_EQ(Lay(title, {.horizontal = HorizontalAlign::Center}, {2000, 1000}).lines.size(), 1U);
  EXPECT_FALSE(Lay("extraordinarily", {.horizontal = HorizontalAlign::Center}, {Width("extra") + 2, 1000}).fits);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  const float width = Width("word");
  // Looks for the smallest pen x instead of taking the first glyph, so the result does not depend
  // on glyph order. The layout must hold at least one glyph.
  const auto leftmost = [](const TextLayout& layout) {
    return std::ranges::min(layout.glyphs, {}, [](const PlacedGlyph& g) { return g.pen.x; }).pen;
  };
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float x;  // expected left edge of the line
  };
  const Case cases[] = {{HorizontalAlign::Left, VerticalAlign::Top, 0},
                        {HorizontalAlign::Center, VerticalAlign::Middle, (400 - width) / 2},
                        {HorizontalAlign::Right, VerticalAlign::Bottom, 400 - width}};
  for (const auto& c : cases) {
    const auto layout = Lay("word", {.horizontal = c.horizontal, .vertical = c.vertical}, {400, 300});
    const auto pen = leftmost(layout);
    // One unit of tolerance covers pens being rounded to whole pixels.
    EXPECT_NEAR(pen.x, c.x, 1.0F);
    // The baseline sits about one ascent below the top, or one descent above the bottom.
    if (c.vertical == VerticalAlign::Top) EXPECT_NEAR(pen.y, 300 - 40, 8);
    // y grows upwards from the bottom of the box. The middle is at 150 and the baseline a little
    // under it, so 130 to 150 is accepted.
    if (c.vertical == VerticalAlign::Middle) EXPECT_NEAR(pen.y, 150 - 10, 10);
    if (c.vertical == VerticalAlign::Bottom) EXPECT_NEAR(pen.y, 10, 6);
  }
}

TEST_F(TextLayoutTest, BestFitShrinksBetweenItsBounds) {
  const TextStyle style{.bestFit = true, .minSize = 10, .maxSize = 60};
  const std::string text = "Every press answers at once";
  EXPECT_EQ(Lay(text, style, {2000, 200}).fontSize, 60) << "room to spare: the largest size";
  const auto shrunk = Lay(text, style, {300, 80});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.fontSize, 60);
  EXPECT_GT(shrunk.fontSize, 10);
  // Lays the text out at a fixed size one above the chosen one. Its failure to fit shows that best
  // fit did not stop shrinking too late.
  EXPECT_FALSE(Lay(text, {.size = shrunk.fontSize + 1}, {300, 80}).fits) << "one size up does not fit";
  // Not even the smallest size fits this box: the text stays at 10 and fits reports the failure.
  const auto tooSmall = Lay(text, style, {20, 5});
  EXPECT_EQ(tooSmall.fontSize, 10);
  EXPECT_FALSE(tooSmall.fits);
}

TEST_F(TextLayoutTest, ColoursSizesAndLinkRegionsFromTags) {
  const auto layout =
      Lay("Read <link=terms><color=#FF7526>the terms</color></link> now", {.color = glm::vec4(1)}, {2000, 200});
  ASSERT_EQ(layout.links.size(), 1U);
  const auto& link = layout.links[0];
  EXPECT_NEAR(link.size.x, Width("the terms"), 2.0F);
  EXPECT_EQ(layout.LinkAt(link.position + link.size * 0.5F), "terms");
  // Same height as the link but at the left edge, over "Read", so only x can rule it out.
  EXPECT_FALSE(layout.LinkAt({1, link.position.y + 1}));
  // Tagged glyphs are told apart by green: 0x75 is 117 / 255, about 0.46, while the style's white
  // has 1. The space yields no glyph, which leaves eight.
  const auto accent = std::ranges::count_if(layout.glyphs, [](const PlacedGlyph& g) { return g.color.g < 0.5F; });
  EXPECT_EQ(accent, 8) << "the eight letters of 'the terms'";

  // Pixel sizes are the style or tag size times the scale of 2: 40 gives 80 and 80 gives 160.
  const auto sized = Lay("a<size=80>b</size>", {.size = 40}, {2000, 200}, 2);
  ASSERT_EQ(sized.glyphs.size(), 2U);
  EXPECT_EQ(sized.glyphs[0].pixelSize, 80);
  EXPECT_EQ(sized.glyphs[1].pixelSize, 160);
}

TEST_F(TextLayoutTest, AHugeSizeDrawsAtTheLargestGlyph) {
  const auto layout = Lay("a<size=59526>b</size>", {.size = 40}, {2000, 200}, 2);
  ASSERT_EQ(layout.glyphs.size(), 2U);
  EXPECT_EQ(layout.glyphs[0].pixelSize, 80);
  // 59526 * 2 would ask for 119052 pixels, so the size is capped. The glyph is still drawn: two
  // quads of six indices make the 12 below.
  EXPECT_EQ(layout.glyphs[1].pixelSize, kMaxGlyphPixels);
  Mesh mesh;
  BuildTextMesh(layout, fonts->Atlas(), mesh);
  EXPECT_EQ(mesh.Indices().size(), 12U);
}

TEST_F(TextLayoutTest, GlyphsSitOnWholePixelsAtTheScreensScale) {
  for (const float ppu : {0.5F, 1.0F, 1.37F, 2.0F}) {
    const auto layout = Lay("Sharp text", {.size = 40, .horizontal = HorizontalAlign::Center}, {333, 100}, ppu);
    for (const auto& glyph : layout.glyphs) {
      // At 1.37 pixels per unit, size 40 comes to 54.8 pixels and is rounded to 55.
      EXPECT_EQ(glyph.pixelSize, static_cast<int>(std::lround(40 * ppu)));
      EXPECT_EQ(glyph.pen, glm::round(glyph.pen));
    }
    Mesh mesh;
    BuildTextMesh(layout, fonts->Atlas(), mesh);
    EXPECT_EQ(mesh.VertexCount(), 4 * layout.glyphs.size());
    for (const auto& p : mesh.Positions()) {
      // Mesh positions are in canvas units, so they are whole only after multiplying by the scale.
      // The tolerance absorbs the float error of going there and back.
      EXPECT_NEAR(p.x * ppu, std::round(p.x * ppu), 1e-3F);
      EXPECT_NEAR(p.y * ppu, std::round(p.y * ppu), 1e-3F);
    }
  }
  const auto& pixels = fonts->Atlas().AtlasTexture()->Pixels();
  EXPECT_TRUE(std::ranges::any_of(pixels, [](std::uint8_t v) { return v == 255; })) << "solid coverage";
}

TEST_F(TextLayoutTest, IconNamesBecomeOneIconGlyph) {
  // The four letters name one icon, so they give one glyph instead of four.
  const auto layout = Lay("star", {.font = "Icons"}, {400, 100});
  EXPECT_EQ(layout.glyphs.size(), 1U);
}

}  // namespace
}  // namespace engine
