/*
 * Turns preset JSON into a PuzzlePreset in two passes. The first walks the document through a
 * Reader, whose accessors check the JSON type of a value before converting it, and fills the
 * preset field by field, with defaults for what is absent. The second, ValidatePuzzlePreset, runs
 * on the finished preset, because its rules relate vertices, triangles, lines and segments to one
 * another. Either pass stops at the first fault by throwing PuzzlePresetError, so a caller gets a
 * whole, checked preset or none. Loading from a file only adds reading the text and naming the
 * path.
 */
#include "data/puzzle/PuzzlePresetLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace Quarnel::Pellion {
namespace {

using nlohmann::json;

// Carries the source name and the field being read, so that every message names both.
class Reader {
 public:
  // Keeps a reference, not a copy, so the name must outlive the Reader; the functions below pass a
  // parameter that lasts for their whole call.
  explicit Reader(const std::string& name) : name_(name) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw PuzzlePresetError(fmt::format("{}: {}: {}", name_, where, what));
  }

  const json& Field(const json& object, const char* key, const std::string& where) const {
    if (!object.is_object()) Fail(where, "expected an object");
    auto it = object.find(key);
    if (it == object.end()) Fail(where, fmt::format("missing \"{}\"", key));
    return *it;
  }
  // Only an absent key counts as missing: a key present with null is returned, and the type check
  // that follows then fails.
  const json* Optional(const json& object, const char* key) const {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
  const json::array_t& Array(const json& value, const std::string& where) const {
    if (!value.is_array()) Fail(where, "expected an array");
    return value.get_ref<const json::array_t&>();
  }
  int Int(const json& value, const std::string& where) const {
    // A value written as 3.0 fails here, because the parser stores it as a floating-point number.
    if (!value.is_number_integer()) Fail(where, "expected an integer");
    const auto v = value.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(where, "integer out of range");
    return static_cast<int>(v);
  }
  float Float(const json& value, const std::string& where) const {
    if (!value.is_number()) Fail(where, "expected a number");
    const auto v = static_cast<float>(value.get<double>());
    // Tested after narrowing: 1e300 is finite as a double but becomes infinite as a float.
    if (!std::isfinite(v)) Fail(where, "not a finite number");
    return v;
  }
  bool Bool(const json& value, const std::string& where) const {
    if (!value.is_boolean()) Fail(where, "expected true or false");
    return value.get<bool>();
  }
  template <std::size_t N>
  std::array<float, N> Floats(const json& value, const std::string& where) const {
    if (!value.is_array() || value.size() != N) Fail(where, fmt::format("expected {} numbers", N));
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = Float(value[i], where);
    return out;
  }
  glm::vec2 Vec2(const json& value, const std::string& where) const {
    auto f = Floats<2>(value, where);
    return {f[0], f[1]};
  }
  glm::vec4 Vec4(const json& value, const std::string& where) const {
    auto f = Floats<4>(value, where);
    return {f[0], f[1], f[2], f[3]};
  }

 private:
  const std::string& name_;
};

// A missing index takes the array position, while a differing one is kept as read, so that
// validation can reject it. Partner numbers are not range-checked here, because the vertices after
// this one have not been read yet.
PuzzlePresetVertex ReadVertex(const Reader& r, const json& value, int position) {
  const std::string where = fmt::format("vertex {}", position);
  PuzzlePresetVertex vertex(r.Vec2(r.Field(value, "position", where), where + " position"), position);
  if (const json* index = r.Optional(value, "index")) vertex.index = r.Int(*index, where + " index");
  if (const json* lists = r.Optional(value, "requiredConnections")) {
    for (const auto& entry : r.Array(*lists, where + " requiredConnections")) {
      ListIntWrapper list;
      for (const auto& partner : r.Array(entry, where + " requiredConnections")) {
        list.Add(r.Int(partner, where + " requiredConnections"));
      }
      // Empty entries are kept, since an entry's place in the list is its segment: [[], [4]] needs
      // vertex 4 in segment 1, not in segment 0.
      vertex.requiredConnections.push_back(std::move(list));
    }
  }
  return vertex;
}

// The three corners and segmentIndex must be present; the rest falls back to a colour of all ones,
// zero texture coordinates and false flags.
PuzzlePresetTriangle ReadTriangle(const Reader& r, const json& value, int position) {
  const std::string where = fmt::format("triangle {}", position);
  auto corner = [&](const char* key) { return PuzzleTriangleVertex(r.Int(r.Field(value, key, where), where)); };
  PuzzlePresetTriangle triangle(corner("A"), corner("B"), corner("C"), glm::vec4(1.0F), 0);
  if (const json* color = r.Optional(value, "color")) triangle.color = r.Vec4(*color, where + " color");
  triangle.segmentIndex = r.Int(r.Field(value, "segmentIndex", where), where + " segmentIndex");
  if (const json* uv = r.Optional(value, "uvA")) triangle.uvA = r.Vec2(*uv, where + " uvA");
  if (const json* uv = r.Optional(value, "uvB")) triangle.uvB = r.Vec2(*uv, where + " uvB");
  if (const json* uv = r.Optional(value, "uvC")) triangle.uvC = r.Vec2(*uv, where + " uvC");
  if (const json* flag = r.Optional(value, "isOpensOnStart")) triangle.isOpensOnStart = r.Bool(*flag, where);
  if (const json* flag = r.Optional(value, "isOpensAfterNeighbour")) {
    triangle.isOpensAfterNeighbour = r.Bool(*flag, where);
  }
  return triangle;
}

// The id is computed from the ends, and a stored one only has to agree: ends 2 and 5 give 5 *
// 65536 + 2 = 327682, in either order.
PuzzleConnection ReadConnection(const Reader& r, const json& value, int position) {
  const std::string where = fmt::format("connectionsOnAvailable {}", position);
  PuzzleConnection line(r.Int(r.Field(value, "indexA", where), where), r.Int(r.Field(value, "indexB", where), where));
  if (const json* id = r.Optional(value, "id"); id != nullptr && r.Int(*id, where) != line.ID()) {
    r.Fail(where, fmt::format("id {} differs from the id {} of its ends", r.Int(*id, where), line.ID()));
  }
  return line;
}

PuzzlePreset Read(const Reader& r, const json& root) {
  if (!root.is_object()) r.Fail("preset", "expected an object");
  PuzzlePreset preset;
  int i = 0;
  for (const auto& v : r.Array(r.Field(root, "vertices", "preset"), "vertices")) {
    preset.vertices.push_back(ReadVertex(r, v, i++));
  }
  i = 0;
  for (const auto& t : r.Array(r.Field(root, "triangles", "preset"), "triangles")) {
    preset.triangles.push_back(ReadTriangle(r, t, i++));
  }
  i = 0;
  if (const json* lines = r.Optional(root, "connectionsOnAvailable")) {
    for (const auto& c : r.Array(*lines, "connectionsOnAvailable"))
      preset.connectionsOnAvailable.push_back(ReadConnection(r, c, i++));
  }
  for (const auto& b : r.Array(r.Field(root, "segmentsBounds", "preset"), "segmentsBounds")) {
    preset.segmentsBounds.push_back(r.Vec4(b, "segmentsBounds"));
  }
  if (const json* b = r.Optional(root, "totalBounds")) preset.totalBounds = r.Vec4(*b, "totalBounds");
  if (const json* z = r.Optional(root, "maxZoom")) preset.maxZoom = r.Float(*z, "maxZoom");
  if (const json* flag = r.Optional(root, "isRealistic")) preset.isRealistic = r.Bool(*flag, "isRealistic");
  if (const json* texture = r.Optional(root, "texture")) {
    if (!texture->is_string()) r.Fail("texture", "expected a string");
    preset.texture = texture->get<std::string>();
  }
  return preset;
}

void CheckFinite(const Reader& r, glm::vec4 v, const std::string& where) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.w)) {
    r.Fail(where, "not a finite number");
  }
}

}  // namespace

// Also accepts a preset that did not come from JSON, so it relies on nothing that the Reader has
// checked. The order of the checks matters: partner and corner numbers are proved to be in range
// before they index the vertex array or enter the line table.
void ValidatePuzzlePreset(const PuzzlePreset& preset, const std::string& name) {
  const Reader r(name);
  const int vertexCount = static_cast<int>(preset.vertices.size());
  const int segments = preset.SegmentsCount();
  if (static_cast<int>(preset.triangles.size()) > kMaxPresetTriangles) {
    r.Fail("triangles", fmt::format("{} triangles, more than {}", preset.triangles.size(), kMaxPresetTriangles));
  }
  for (int s = 0; s < segments; ++s)
    CheckFinite(r, preset.segmentsBounds[static_cast<std::size_t>(s)], fmt::format("segmentsBounds {}", s));
  CheckFinite(r, preset.totalBounds, "totalBounds");
  if (!std::isfinite(preset.maxZoom)) r.Fail("maxZoom", "not a finite number");

  // Every line once, by id, with its unordered ends: two different lines must not share an id.
  std::unordered_map<int, std::pair<int, int>> lines;
  // Ends are sorted first, so meeting a line again from its other end, or as a triangle's edge, is
  // no clash. A clash is two different pairs with one id: 300-0 and 300-256 both give 300 * 65536
  // + 0 = 19660800, as only the low byte of the smaller index is kept.
  auto addLine = [&](int a, int b, const std::string& where) {
    const std::pair ends{std::min(a, b), std::max(a, b)};
    auto [it, added] = lines.emplace(PuzzleConnection::GetID(a, b), ends);
    if (!added && it->second != ends) {
      r.Fail(where, fmt::format("the line {}-{} has the same id as the line {}-{}", ends.first, ends.second,
                                it->second.first, it->second.second));
    }
  };

  for (int i = 0; i < vertexCount; ++i) {
    const auto& vertex = preset.vertices[static_cast<std::size_t>(i)];
    const std::string where = fmt::format("vertex {}", i);
    if (vertex.index != i) r.Fail(where, fmt::format("index {} differs from its position", vertex.index));
    CheckFinite(r, glm::vec4(vertex.position, 0.0F, 0.0F), where + " position");
    for (int s = 0; s < static_cast<int>(vertex.requiredConnections.size()); ++s) {
      const auto& entry = vertex.requiredConnections[static_cast<std::size_t>(s)];
      // An empty entry beyond the last segment is accepted; only one that lists partners fails.
      if (!entry.Empty() && s >= segments) {
        r.Fail(where, fmt::format("needs lines in segment {}, but the preset has {} segments", s, segments));
      }
      for (int p : entry) {
        if (p < 0 || p >= vertexCount) r.Fail(where, fmt::format("lists vertex {}, which does not exist", p));
        if (p == i) r.Fail(where, "lists itself");
        // Counts over all entries of the vertex, so both [[4, 4]] and [[4], [4]] give 2 and fail.
        int listed = 0;
        for (const auto& other : vertex.requiredConnections)
          listed += static_cast<int>(std::ranges::count(other.list, p));
        if (listed > 1) r.Fail(where, fmt::format("lists vertex {} more than once", p));
        const auto& partner = preset.vertices[static_cast<std::size_t>(p)].requiredConnections;
        // The partner must list this vertex in the same entry s. The size test has to come first,
        // since the partner may have fewer entries than this vertex.
        if (static_cast<int>(partner.size()) <= s || !partner[static_cast<std::size_t>(s)].Contains(i)) {
          r.Fail(where, fmt::format("lists vertex {} in segment {}, but vertex {} does not list {} there", p, s, p, i));
        }
        addLine(i, p, where);
      }
    }
  }

  for (int t = 0; t < static_cast<int>(preset.triangles.size()); ++t) {
    const auto& triangle = preset.triangles[static_cast<std::size_t>(t)];
    const std::string where = fmt::format("triangle {}", t);
    for (int corner : {triangle.A.index, triangle.B.index, triangle.C.index}) {
      if (corner < 0 || corner >= vertexCount) r.Fail(where, fmt::format("corner {} does not exist", corner));
    }
    // Rules out edges from a vertex to itself before the three edges enter the line table.
    if (triangle.A.index == triangle.B.index || triangle.B.index == triangle.C.index ||
        triangle.C.index == triangle.A.index) {
      r.Fail(where, "has a repeated corner");
    }
    if (triangle.segmentIndex < 0 || triangle.segmentIndex >= segments) {
      r.Fail(where, fmt::format("segment {} does not exist ({} segments)", triangle.segmentIndex, segments));
    }
    CheckFinite(r, triangle.color, where + " color");
    CheckFinite(r, glm::vec4(triangle.uvA, triangle.uvB), where + " uv");
    CheckFinite(r, glm::vec4(triangle.uvC, 0.0F, 0.0F), where + " uv");
    // The edges join the line table too: an edge that is no required line must still not alias one.
    addLine(triangle.A.index, triangle.B.index, where);
    addLine(triangle.B.index, triangle.C.index, where);
    addLine(triangle.C.index, triangle.A.index, where);
  }

  // These lines need not appear in any vertex's requiredConnections; they only need existing,
  // different ends and an id that no other line uses.
  for (int c = 0; c < static_cast<int>(preset.connectionsOnAvailable.size()); ++c) {
    const auto& line = preset.connectionsOnAvailable[static_cast<std::size_t>(c)];
    const std::string where = fmt::format("connectionsOnAvailable {}", c);
    for (int end : {line.IndexA(), line.IndexB()}) {
      if (end < 0 || end >= vertexCount) r.Fail(where, fmt::format("vertex {} does not exist", end));
    }
    if (line.IndexA() == line.IndexB()) r.Fail(where, "joins a vertex to itself");
    if (line.ID() != PuzzleConnection::GetID(line.IndexA(), line.IndexB())) r.Fail(where, "id differs from its ends");
    addLine(line.IndexA(), line.IndexB(), where);
  }
}

// Only the parse itself sits in the try block: faults found by Read and by validation already are
// PuzzlePresetError and pass through with their own message. Fail does not return, so Read gets a
// fully parsed document.
PuzzlePreset ParsePuzzlePreset(std::string_view text, const std::string& name) {
  const Reader r(name);
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    r.Fail("not JSON", e.what());
  }
  PuzzlePreset preset = Read(r, root);
  ValidatePuzzlePreset(preset, name);
  return preset;
}

// An empty file opens normally and yields empty text, which the parser then reports as not JSON.
PuzzlePreset LoadPuzzlePreset(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PuzzlePresetError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw PuzzlePresetError(fmt::format("{}: cannot be read", file.string()));
  // Both temporaries last until the call returns, so the string_view and the name reference stay
  // valid during parsing.
  return ParsePuzzlePreset(text.str(), file.string());
}

}  // namespace Quarnel::Pellion
