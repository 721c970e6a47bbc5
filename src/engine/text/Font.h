#pragma once
// Font faces read with FreeType and shaped with HarfBuzz, and the library of the game's faces.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class GlyphAtlas;

// A font file that is missing or unreadable. The message names the file.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShapedGlyph {
  std::uint32_t glyph = 0;    // index in the face
  std::uint32_t cluster = 0;  // byte offset in the shaped text of the character it came from
  float advance = 0;          // pixels
  float offsetX = 0;
  float offsetY = 0;
};

struct LineMetrics {
  float ascent = 0;   // pixels above the baseline
  float descent = 0;  // pixels below it (positive)
  float height = 0;   // baseline to baseline
};

class FontFace {
 public:
  FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, std::uint32_t id);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  std::uint32_t Id() const { return id_; }
  // Shapes UTF-8 text at a size in whole pixels.
  std::vector<ShapedGlyph> Shape(std::string_view text, int pixelSize);
  LineMetrics Metrics(int pixelSize);
  // Renders one glyph's coverage at a size: rows from the top, with its placement from the pen.
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the left edge
    int top = 0;   // from the baseline up to the top edge
    std::vector<std::uint8_t> coverage;
  };
  Bitmap Render(std::uint32_t glyph, int pixelSize);

 private:
  void SetSize(int pixelSize);

  FT_FaceRec_* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  std::uint32_t id_;
  int size_ = 0;
};

// The game's faces by role: "Regular", "Bold" and "Icons" (whose ligatures turn icon names into icons).
// A face may also be named by its file in the folder ("NotoSansThai-Regular.ttf"): it is read on first
// use and kept, so that a language in another script needs only its face named in the localization
// settings and copied beside the others.
class FontLibrary {
 public:
  // Reads every face from the folder; throws FontError naming the first file that is missing.
  explicit FontLibrary(const std::filesystem::path& folder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face for a role or a file; an unknown role, and a file that cannot be read (said once in the
  // log), get "Regular".
  FontFace& Face(std::string_view role);
  GlyphAtlas& Atlas() { return *atlas_; }

  static constexpr std::string_view Files[][2] = {
      {"Regular", "Manrope-Regular.ttf"}, {"Bold", "Manrope-Bold.ttf"}, {"Icons", "MaterialIcons-Regular.ttf"}};

 private:
  static bool IsFileName(std::string_view name);

  FT_LibraryRec_* library_ = nullptr;
  std::filesystem::path folder_;
  std::uint32_t nextId_ = 1;
  std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
  // The files that could not be read, said once.
  std::set<std::string, std::less<>> unreadable_;
  std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace engine
