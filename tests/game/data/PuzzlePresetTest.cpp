/*
 * Checks puzzle presets from the smallest part up: ids of undirected lines, the lines a vertex
 * needs in each segment, derived bounds and counts, and then parsing, validation and loading from
 * a file. Lines compare equal by id, and different lines can share one, so validation has to
 * refuse a preset in which that happens. The bad inputs are made by changing one spot in a valid
 * JSON text, which ties each message to its cause.
 */
#include "data/puzzle/PuzzlePreset.h"
#include "data/puzzle/PuzzlePresetLoader.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quarnel::Pellion {
namespace {

TEST(PuzzleConnection, IdIgnoresDirectionAndKeepsOnlyTheLowByteOfTheSmallerEnd) {
  // The larger end is multiplied by 65536 and the low byte of the smaller end is added: 5 * 65536
  // + 3 is 0x50003 in either direction.
  EXPECT_EQ(PuzzleConnection::GetID(3, 5), 0x50003);
  EXPECT_EQ(PuzzleConnection::GetID(5, 3), 0x50003);
  EXPECT_EQ(PuzzleConnection::GetID(0, 300), 300 * 65536);
  // 256 has a low byte of 0, so 256-300 gets the id of 0-300. 255 is the largest smaller end that
  // still fits whole.
  EXPECT_EQ(PuzzleConnection::GetID(256, 300), 300 * 65536);
  EXPECT_EQ(PuzzleConnection::GetID(255, 300), 300 * 65536 + 255);
  // 65535 in the upper half reaches the sign bit, so the id is a negative int, -65536. Code that
  // uses ids cannot take a negative one for an error.
  EXPECT_EQ(PuzzleConnection::GetID(0, 65535), static_cast<int>(0xFFFF0000U));

  const PuzzleConnection line(5, 3);
  EXPECT_EQ(line, PuzzleConnection(3, 5));
  // The ends keep the order they were given in, although equality ignores it.
  EXPECT_EQ(line.IndexA(), 5);
  EXPECT_TRUE(line.IsSame(3, 5));
  EXPECT_EQ(line.GetOther(5), 3);
  EXPECT_EQ(line.GetOther(3), 5);
  EXPECT_EQ(line.GetOther(4), -1);
  // Equality goes by the id, so these two different lines count as one. Presets holding both are
  // refused further down.
  EXPECT_EQ(PuzzleConnection(0, 300), PuzzleConnection(256, 300));
  std::unordered_set<PuzzleConnection> set{PuzzleConnection(1, 2)};
  // Found because the hash ignores direction just as equality does; if the two disagreed, the
  // reversed line would be missed.
  EXPECT_TRUE(set.contains(PuzzleConnection(2, 1)));
}

TEST(PuzzlePresetVertex, CountsPerSegmentAndKeepsALineInItsEarliestSegment) {
  PuzzlePresetVertex vertex({0.5F, 0.5F}, 0);
  vertex.TryAddConnection(1, 0);
  vertex.TryAddConnection(2, 1);
  vertex.TryAddConnection(3, 1);
  EXPECT_EQ(vertex.TotalRequiredConnectionsCount(), 3);
  EXPECT_EQ(vertex.GetRequiredConnectionsCount(0), 1);
  // A segment past the last one gives the total of 3, not 0.
  EXPECT_EQ(vertex.GetRequiredConnectionsCount(9), 3);
  EXPECT_TRUE(vertex.ContainsRequiredConnection(3));

  PuzzlePresetVertex early({0, 0}, 1);
  early.requiredConnections = {{7}};
  // 7 is already needed in segment 0, which is earlier than 2, so it stays there and is not added
  // again. The list still grows to three segments.
  early.TryAddConnection(7, 2);
  EXPECT_EQ(early.requiredConnections.size(), 3U);
  EXPECT_EQ(early.TotalRequiredConnectionsCount(), 1);
  EXPECT_TRUE(early.requiredConnections[0].Contains(7));

  PuzzlePresetVertex late({0, 0}, 2);
  late.requiredConnections = {{}, {}, {}, {7}};
  // Here the new segment is the earlier one, so 7 moves from segment 3 to 2 instead of being
  // listed in both.
  late.TryAddConnection(7, 2);
  EXPECT_TRUE(late.requiredConnections[2].Contains(7));
  EXPECT_FALSE(late.requiredConnections[3].Contains(7));

  late.RemoveRequiredConnection(7);
  EXPECT_EQ(late.TotalRequiredConnectionsCount(), 0);
}

TEST(PuzzlePreset, DefaultsRectAndSegmentCounts) {
  PuzzlePreset preset;
  EXPECT_EQ(preset.maxZoom, 4.0F);
  EXPECT_EQ(preset.importType, PuzzleImportType::SVG);
  EXPECT_EQ(preset.accuracyMultiplier, 1.0F);
  EXPECT_EQ(preset.totalBounds, glm::vec4(0.0F));

  // The four numbers are the centre and then the size: centre (0, 1) and size (2, 4) put the lower
  // corner at (0 - 1, 1 - 2), which is (-1, -1).
  preset.totalBounds = {0.0F, 1.0F, 2.0F, 4.0F};
  EXPECT_EQ(preset.TotalRect().min, glm::vec2(-1.0F, -1.0F));
  EXPECT_EQ(preset.TotalRect().size, glm::vec2(2.0F, 4.0F));

  preset.vertices = {PuzzlePresetVertex({0, 0}, 0), PuzzlePresetVertex({1, 0}, 1)};
  preset.vertices[0].requiredConnections = {{}, {1}};
  preset.vertices[1].requiredConnections = {{}, {0}};
  preset.triangles.emplace_back(PuzzleTriangleVertex(0), PuzzleTriangleVertex(1), PuzzleTriangleVertex(0), glm::vec4(1),
                                2);
  // Both vertices count in segment 0 even though their lists for it are empty. A triangle counts
  // in its own segment alone, so one in segment 2 gives 0, 0, 1.
  EXPECT_EQ(preset.GetVerticesCountInSegments(), (std::vector<int>{2, 2}));
  EXPECT_EQ(preset.GetTrianglesCountInSegments(), (std::vector<int>{0, 0, 1}));
}

// A small valid preset in which the three vertices list one another in segment 0. The cases
// further down search it for exact text, so a change of spacing or field order here breaks them.
constexpr const char* kTriangle = R"({
  "vertices": [
    {"index": 0, "position": [0, 0], "requiredConnections": [[1, 2]]},
    {"index": 1, "position": [1, 0], "requiredConnections": [[0, 2]]},
    {"index": 2, "position": [0, 1], "requiredConnections": [[0, 1]]}],
  "triangles": [{"A": 0, "B": 1, "C": 2, "color": [1, 0.5, 0, 1], "segmentIndex": 0, "isOpensAfterNeighbour": true,
                 "uvA": [0, 0], "uvB": [1, 0], "uvC": [0, 1]}],
  "connectionsOnAvailable": [{"indexA": 1, "indexB": 2}],
  "segmentsBounds": [[0.5, 0.5, 1, 1]], "totalBounds": [0.5, 0.5, 1, 1.5], "maxZoom": 3})";

TEST(PuzzlePresetLoader, ReadsTheJsonForm) {
  const PuzzlePreset preset = ParsePuzzlePreset(kTriangle, "puzzles/triangle.json");
  ASSERT_EQ(preset.vertices.size(), 3U);
  EXPECT_EQ(preset.vertices[1].position, glm::vec2(1, 0));
  EXPECT_EQ(preset.vertices[2].requiredConnections[0].list, (std::vector<int>{0, 1}));
  ASSERT_EQ(preset.triangles.size(), 1U);
  EXPECT_EQ(preset.triangles[0].C.index, 2);
  EXPECT_EQ(preset.triangles[0].color, glm::vec4(1, 0.5F, 0, 1));
  EXPECT_EQ(preset.triangles[0].uvB, glm::vec2(1, 0));
  EXPECT_TRUE(preset.triangles[0].isOpensAfterNeighbour);
  // The JSON leaves this flag out, and a missing flag reads as false.
  EXPECT_FALSE(preset.triangles[0].isOpensOnStart);
  EXPECT_EQ(preset.connectionsOnAvailable, (std::vector{PuzzleConnection(1, 2)}));
  EXPECT_EQ(preset.SegmentsCount(), 1);
  EXPECT_EQ(preset.totalBounds, glm::vec4(0.5F, 0.5F, 1, 1.5F));
  EXPECT_EQ(preset.maxZoom, 3.0F);
}

// Changes the first match alone. If the text is not found, the test fails but goes on with the
// input unchanged, because replacing at npos would throw.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(PuzzlePresetLoader, RefusesABadPresetWithAMessageNamingFileAndFault) {
  struct Case {
    std::string from, to, message;
  };
  // The vertex named is the one where the check fails, not always the one edited: cutting 2 from
  // vertex 1's list is reported at vertex 2, which still lists 1. 1e39 is a valid double but above
  // the float range of about 3.4e38, so it is refused as not finite.
  const std::vector<Case> cases = {
      {"{\"index\": 1,", "{\"index\": 4,", "vertex 1: index 4 differs from its position"},
      {"[[0, 2]]", "[[0, 2, 9]]", "vertex 1: lists vertex 9, which does not exist"},
      {"[[0, 2]]", "[[0, 2, 1]]", "vertex 1: lists itself"},
      {"[[0, 2]]", "[[0], [2]]", "vertex 1: needs lines in segment 1, but the preset has 1 segments"},
      {"[[0, 2]]", "[[0]]", "vertex 2: lists vertex 1 in segment 0, but vertex 1 does not list 2 there"},
      {"[[0, 1]]}]", "[[0, 1, 0]]}]", "vertex 2: lists vertex 0 more than once"},
      {"\"C\": 2", "\"C\": 3", "triangle 0: corner 3 does not exist"},
      {"\"C\": 2", "\"C\": 1", "triangle 0: has a repeated corner"},
      {"\"segmentIndex\": 0", "\"segmentIndex\": 1", "triangle 0: segment 1 does not exist"},
      {"\"indexB\": 2}", "\"indexB\": 2, \"id\": 7}", "differs from the id"},
      {"\"indexB\": 2}", "\"indexB\": 1}", "connectionsOnAvailable 0: joins a vertex to itself"},
      {"\"maxZoom\": 3", "\"maxZoom\": 1e300", "maxZoom: not a finite number"},
      {"\"position\": [1, 0]", "\"position\": [1e39, 0]", "vertex 1 position: not a finite number"},
      {"\"position\": [1, 0]", "\"position\": [1]", "vertex 1 position: expected 2 numbers"},
      {"\"segmentsBounds\"", "\"segmentBounds\"", "missing \"segmentsBounds\""},
      {"\"maxZoom\": 3}", "\"maxZoom\": 3", "not JSON"},
  };
  for (const auto& c : cases) {
    const std::string text = Replace(kTriangle, c.from, c.to);
    try {
      ParsePuzzlePreset(text, "puzzles/bad.json");
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const PuzzlePresetError& e) {
      const std::string what = e.what();
      // rfind from position 0 matches at the start alone, so the message has to begin with the
      // name passed to the parser.
      EXPECT_EQ(what.rfind("puzzles/bad.json: ", 0), 0U) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(PuzzlePresetLoader, RefusesLinesThatShareAnIdAndTooManyTriangles) {
  PuzzlePreset preset;
  // 302 vertices give indexes up to 301, enough for lines that reach 300 from both 0 and 256.
  for (int i = 0; i < 302; ++i) preset.vertices.emplace_back(glm::vec2(0.001F * static_cast<float>(i), 0.0F), i);
  preset.segmentsBounds = {glm::vec4(0, 0, 2, 2)};
  // Adds the line at both ends, since validation refuses a line that one of its vertices does not
  // list in the same segment.
  auto join = [&](int a, int b) {
    preset.vertices[static_cast<std::size_t>(a)].TryAddConnection(b, 0);
    preset.vertices[static_cast<std::size_t>(b)].TryAddConnection(a, 0);
  };
  join(0, 300);
  // Passing with the first line alone shows that the throw after the second join comes from the
  // shared id.
  ValidatePuzzlePreset(preset, "big");
  join(256, 300);
  EXPECT_THROW(
      {
        try {
          ValidatePuzzlePreset(preset, "big");
        } catch (const PuzzlePresetError& e) {
          EXPECT_NE(std::string(e.what()).find("the line 256-300 has the same id as the line 0-300"), std::string::npos)
              << e.what();
          // Thrown again after the message is checked, because EXPECT_THROW has to see the
          // exception itself.
          throw;
        }
      },
      PuzzlePresetError);

  PuzzlePreset many;
  many.vertices = {PuzzlePresetVertex({0, 0}, 0), PuzzlePresetVertex({1, 0}, 1), PuzzlePresetVertex({0, 1}, 2)};
  many.segmentsBounds = {glm::vec4(0)};
  // Exactly the limit is accepted and one more is refused. The triangles are identical copies, so
  // repeating one is not a fault in itself.
  many.triangles.assign(kMaxPresetTriangles, PuzzlePresetTriangle(PuzzleTriangleVertex(0), PuzzleTriangleVertex(1),
                                                                  PuzzleTriangleVertex(2), glm::vec4(1), 0));
  ValidatePuzzlePreset(many, "many");
  many.triangles.push_back(many.triangles.back());
  EXPECT_THROW(ValidatePuzzlePreset(many, "many"), PuzzlePresetError);
}

TEST(PuzzlePresetLoader, ReadsAFileAndNamesAMissingOne) {
  const testkit::TempDir temp{"glintora-preset-test"};
  const auto& dir = temp.Path();
  const auto file = dir / "triangle.json";
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the load.
  std::ofstream(file) << kTriangle;
  EXPECT_EQ(LoadPuzzlePreset(file).vertices.size(), 3U);
  // A missing file raises the same error type as a malformed one, so a caller can handle both with
  // one catch.
  try {
    LoadPuzzlePreset(dir / "missing.json");
    ADD_FAILURE();
  } catch (const PuzzlePresetError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.json: cannot be read"), std::string::npos);
  }
}

}  // namespace
}  // namespace Quarnel::Pellion
