/*
 * Converts levels and models to JSON and back, reads and writes files, and paints levels and
 * glyphs into RGBA images. PuzzleJson and LevelFromJson share key names, as do ModelJson and
 * ModelFromJson, so a renamed key has to change on both sides. The drawing functions paint into a
 * square of an Image that the caller has sized beforehand, and WritePng then stores it.
 */
#include "levels/Output.h"

#include "levels/Raster.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

using nlohmann::json;

namespace {

int LineId(int a, int b) { return ((std::max(a, b) & 0xFFFF) << 16) | (std::min(a, b) & 0xFF); }

}  // namespace

json PuzzleJson(const Level& level) {
  json vertices = json::array();
  for (std::size_t i = 0; i < level.vertices.size(); ++i) {
    const auto& v = level.vertices[i];
    json required = json::array();
    for (const auto& list : v.required) required.push_back(list);
    vertices.push_back({{"index", i}, {"position", {v.x, v.y}}, {"requiredConnections", required}});
  }
  json triangles = json::array();
  for (const auto& t : level.triangles) {
    json o = {{"A", t.a}, {"B", t.b}, {"C", t.c}, {"color", t.color}, {"segmentIndex", t.segment}};
    // The flags are written only when true; LevelFromJson takes a missing one as false.
    if (t.opensOnStart) o["isOpensOnStart"] = true;
    if (t.opensAfterNeighbour) o["isOpensAfterNeighbour"] = true;
    if (level.realistic) {
      o["uvA"] = t.uv[0];
      o["uvB"] = t.uv[1];
      o["uvC"] = t.uv[2];
    }
    triangles.push_back(o);
  }
  json lines = json::array();
  for (const auto& [a, b] : level.autoLines) lines.push_back({{"indexA", a}, {"indexB", b}, {"id", LineId(a, b)}});
  // Bounds are cut to four decimals, so 0.123456 becomes 0.1235, while vertex positions keep their
  // full value.
  auto round = [](double v) { return std::round(v * 1e4) / 1e4; };
  json bounds = json::array();
  for (const auto& b : level.segmentsBounds) bounds.push_back({round(b[0]), round(b[1]), round(b[2]), round(b[3])});
  json out = {{"vertices", vertices},
              {"triangles", triangles},
              {"connectionsOnAvailable", lines},
              {"segmentsBounds", bounds},
              {"totalBounds",
               {round(level.totalBounds[0]), round(level.totalBounds[1]), round(level.totalBounds[2]),
                round(level.totalBounds[3])}},
              {"maxZoom", level.maxZoom}};
  if (level.realistic) {
    out["isRealistic"] = true;
    out["texture"] = level.texture;
  }
  return out;
}

// Vertices, positions, triangles with their corners, colour and segment are mandatory, and at()
// throws when one is missing; the rest falls back to defaults. Stored vertex indices and line ids
// are not read: a vertex is known by its place in the array, which is what A, B and C refer to.
Level LevelFromJson(const json& j) {
  Level level;
  for (const auto& v : j.at("vertices")) {
    LevelVertex lv;
    lv.x = v.at("position").at(0).get<double>();
    lv.y = v.at("position").at(1).get<double>();
    if (v.contains("requiredConnections")) {
      for (const auto& list : v.at("requiredConnections")) lv.required.push_back(list.get<std::vector<int>>());
    }
    level.vertices.push_back(lv);
  }
  for (const auto& t : j.at("triangles")) {
    LevelTriangle lt;
    lt.a = t.at("A").get<int>(), lt.b = t.at("B").get<int>(), lt.c = t.at("C").get<int>();
    lt.color = t.at("color").get<std::array<double, 4>>();
    lt.segment = t.at("segmentIndex").get<int>();
    lt.opensOnStart = t.value("isOpensOnStart", false);
    lt.opensAfterNeighbour = t.value("isOpensAfterNeighbour", false);
    // uvA stands for all three: once it is present, a missing uvB or uvC throws.
    if (t.contains("uvA")) {
      lt.uv = {t.at("uvA").get<std::array<double, 2>>(), t.at("uvB").get<std::array<double, 2>>(),
               t.at("uvC").get<std::array<double, 2>>()};
    }
    level.triangles.push_back(lt);
  }
  if (j.contains("connectionsOnAvailable")) {
    for (const auto& c : j.at("connectionsOnAvailable")) {
      level.autoLines.emplace_back(c.at("indexA").get<int>(), c.at("indexB").get<int>());
    }
  }
  if (j.contains("segmentsBounds")) {
    for (const auto& b : j.at("segmentsBounds")) level.segmentsBounds.push_back(b.get<std::array<double, 4>>());
  }
  if (j.contains("totalBounds")) level.totalBounds = j.at("totalBounds").get<std::array<double, 4>>();
  level.maxZoom = j.value("maxZoom", 4.0);
  level.realistic = j.value("isRealistic", false);
  level.texture = j.value("texture", std::string());
  return level;
}

json ModelJson(const Model& m) {
  return {{"format", "glintora-model-1"},
          {"positions", m.positions},
          {"normals", m.normals},
          {"colors", m.colors},
          {"indices", m.indices}};
}

// Throws if one of the four arrays is absent. The format entry is not looked at here.
Model ModelFromJson(const json& j) {
  Model m;
  m.positions = j.at("positions").get<std::vector<double>>();
  m.normals = j.at("normals").get<std::vector<double>>();
  m.colors = j.at("colors").get<std::vector<std::uint8_t>>();
  m.indices = j.at("indices").get<std::vector<std::uint32_t>>();
  return m;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode hands the bytes over untranslated, which the byte comparison in WriteIfChanged
  // relies on in its own reading too.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Returning here leaves the file's modification time as it was.
    if (s.str() == bytes) return;
  }
  std::filesystem::create_directories(path.parent_path());
  // The new bytes go to a neighbour in the same directory, so the rename stays within it and path
  // is not opened for writing. The inner block closes the stream before the rename.
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error(path.string() + ": cannot write");
  }
  std::filesystem::rename(temporary, path);
}

// The square must lie inside the image: pixels are clipped to the square, not to the image.
// Triangles are painted in list order, so a later one covers an earlier one.
void DrawLevel(Image& image, int x0, int y0, int size, const Level& level) {
  // Level space -1..1 onto the square, y up.
  auto px = [&](double x) { return x0 + (x + 1) / 2 * size; };
  // Image rows run downwards, hence the flip: with y0 0 and size 200, level y 1 lands on row 0 and
  // y -1 on 200.
  auto py = [&](double y) { return y0 + (1 - y) / 2 * size; };
  for (const auto& t : level.triangles) {
    const double xs[3] = {px(level.vertices[t.a].x), px(level.vertices[t.b].x), px(level.vertices[t.c].x)};
    const double ys[3] = {py(level.vertices[t.a].y), py(level.vertices[t.b].y), py(level.vertices[t.c].y)};
    // Rows whose centre the triangle covers, half a pixel wider on both sides so that no seam shows
    // between triangles.
    ForEachRow({xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, y0, y0 + size - 1,
               [&](int y, double left, double right) {
                 const int c0 = std::max(x0, static_cast<int>(std::floor(left)));
                 // The last column is the one that right still reaches into: 10.2 gives 10, while
                 // exactly 10 gives 9.
                 const int c1 = std::min(x0 + size - 1, static_cast<int>(std::ceil(right)) - 1);
                 for (int x = c0; x <= c1; ++x) {
                   std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                   for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(t.color[k] * 255));
                   p[3] = 255;
                 }
               });
  }
}

// Goes over the target pixels and looks up the nearest glyph pixel for each, so enlarging leaves
// no holes. The square must lie inside the image.
void DrawGlyph(Image& image, int x0, int y0, int size, const Glyph& glyph) {
  // Same placement as the levels: the glyph's width spans level x -0.775 to 0.775.
  const double scale = 0.775 * size / 2 / (glyph.width / 2.0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Both centres coincide, and scale is target pixels per glyph pixel: a glyph 100 wide in a
      // square of 200 gets 1.55 and covers 155 columns.
      const double gx = (x + 0.5 - size / 2.0) / scale + glyph.width / 2.0;
      const double gy = (y + 0.5 - size / 2.0) / scale + glyph.height / 2.0;
      const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
      if (ix < 0 || iy < 0 || ix >= glyph.width || iy >= glyph.height) continue;
      const std::uint8_t* g = &glyph.rgba[(static_cast<std::size_t>(iy) * glyph.width + ix) * 4];
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y0 + y) * image.width + x0 + x) * 4];
      const int a = g[3];
      // Blends over what is already there: 200 at alpha 128 over 100 gives 150. The target's own
      // alpha stays as it was, so the background has to be filled in first.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>((g[k] * a + p[k] * (255 - a)) / 255);
    }
  }
}

void WritePng(const std::filesystem::path& path, const Image& image) {
  // A bare file name has an empty parent path, which is replaced by the current directory.
  std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  // The last argument is the row stride in bytes, so rgba must hold width * height * 4 bytes
  // without padding.
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    throw std::runtime_error(path.string() + ": cannot write the picture");
  }
}

void WritePng(const std::filesystem::path& path, const Glyph& glyph) {
  Image image{glyph.width, glyph.height, glyph.rgba};
  WritePng(path, image);
}

}  // namespace bake
