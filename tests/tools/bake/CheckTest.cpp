/*
 * Feeds small hand-made levels to the playability check and looks at the problems it reports. Grid
 * builds the mesh, Finish works out the required lines and bounds, and most broken cases then
 * spoil a finished level. A sound level must give an empty list, a broken one a problem with the
 * expected words. The last two tests call the crossing test and the settling of enclosed triangles
 * directly.
 */
#include "levels/Check.h"
#include "levels/Level.h"
#include "levels/Segment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bake {
namespace {

// A grid of cols x rows vertices `step` apart, split into triangles, all in segment 0.
Level Grid(int cols, int rows, double step) {
  Level level;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) level.vertices.push_back({-0.3 + i * step, -0.3 + j * step, {}});
  }
  for (int j = 0; j + 1 < rows; ++j) {
    for (int i = 0; i + 1 < cols; ++i) {
      // Vertices count row by row and the square is split along a-d. Grid(3, 2) gives triangles
      // (0, 1, 4), (0, 4, 3), (1, 2, 5) and (1, 5, 4).
      const int a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
      level.triangles.push_back({a, b, d, {1, 0, 0, 1}, 0});
      level.triangles.push_back({a, d, c, {0, 1, 0, 1}, 0});
    }
  }
  return level;
}

// Set the segments before calling this, as the required lines are grouped by segment.
Level Finish(Level level) {
  ComputeRequiredLines(level);
  ComputeBounds(level);
  return level;
}

// Two segments: the left square, then the right one.
Level TwoSquares() {
  Level level = Grid(3, 2, 0.2);
  level.triangles[2].segment = level.triangles[3].segment = 1;
  return Finish(level);
}

bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
  for (const auto& p : problems) {
    if (p.find(fragment) != std::string::npos) return true;
  }
  return false;
}

TEST(PlayabilityCheck, AcceptsSoundLevels) {
  EXPECT_EQ(CheckLevel(TwoSquares()), std::vector<std::string>{});
  EXPECT_EQ(CheckLevel(Finish(Grid(4, 3, 0.1))), std::vector<std::string>{});
}

TEST(PlayabilityCheck, NamesEachBrokenRule) {
  struct Case {
    const char* name;
    std::function<Level()> make;
    const char* expected;
  };
  // Changes made after Finish leave the required lines and bounds as they were unless the case
  // computes them again. Two cases only need size: Grid(5, 4) opens 20 vertices in one segment and
  // Grid(17, 17) has 289.
  const std::vector<Case> cases = {
      {"crossing lines",
       [] {
         Level l = TwoSquares();
         // Vertex 4 goes from x -0.1 to 0.3, past vertex 5 at 0.1, so the lines meet at (0, -0.2).
         l.vertices[4].x = 0.3;  // line 0-4 now crosses line 1-5
         return l;
       },
       "crosses"},
      {"line through a vertex",
       [] {
         Level l = TwoSquares();
         l.vertices[3].x = -0.2, l.vertices[3].y = -0.3;  // onto line 0-1
         return l;
       },
       "passes through vertex"},
      {"listed at one end",
       [] {
         Level l = TwoSquares();
         // The dropped partner still lists vertex 0.
         l.vertices[0].required[0].pop_back();
         return l;
       },
       "one end only"},
      {"not the earliest segment",
       [] {
         Level l = TwoSquares();
         // Line 1-4 is shared by both squares: listing it in segment 1 is too late.
         for (int v : {1, 4}) {
           // Moved at both ends, so that the line is late but not listed at one end only.
           auto& r = l.vertices[v].required;
           r.resize(2);
           std::erase(r[0], v == 1 ? 4 : 1);
           r[1].push_back(v == 1 ? 4 : 1);
         }
         return l;
       },
       "after its triangle's segment"},
      {"triangle filling elsewhere",
       [] {
         Level l = TwoSquares();
         // Its lines stay listed in segment 0, so it would be closed before the segment it now
         // claims.
         l.triangles[1].segment = 1;
         return l;
       },
       "fills in segment"},
      {"nothing for the player",
       [] {
         Level l = TwoSquares();
         for (auto& t : l.triangles) t.opensOnStart = t.segment == 1;
         return l;
       },
       "no line for the player"},
      {"too many open vertices", [] { return Finish(Grid(5, 4, 0.1)); }, "open vertices"},
      {"open vertices too close",
       [] {
         Level l = Finish(Grid(3, 3, 0.1));
         l.vertices[8].x = 0.5, l.vertices[8].y = 0.5;  // stretches the bounds, so the zoom drops
         // The vertices now span 0.8 instead of 0.2 each way, while the others stay 0.1 apart.
         ComputeBounds(l);
         return l;
       },
       "closer than"},
      {"beyond the camera",
       [] {
         Level l = TwoSquares();
         for (auto& v : l.vertices) v.x += 0.8;
         // Without new bounds the shifted vertices would lie outside the old ones, which is
         // another rule.
         ComputeBounds(l);
         return l;
       },
       "cannot reach"},
      {"bounds too small",
       [] {
         Level l = TwoSquares();
         l.segmentsBounds[0][2] = 0.1;
         return l;
       },
       "outside its padded bounds"},
      {"automatic line open too early",
       [] {
         // Line 4-5 is in segment 1, but both its ends are already open in segment 0.
         Level l = Grid(3, 2, 0.2);
         l.triangles[1].segment = l.triangles[3].segment = 1;
         l = Finish(l);
         l.autoLines.emplace_back(4, 5);
         return l;
       },
       "can be drawn before"},
      {"too many vertices", [] { return Finish(Grid(17, 17, 0.04)); }, "more than 256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = CheckLevel(c.make());
    // A case may break several rules at once; one matching problem is enough.
    EXPECT_TRUE(Mentions(problems, c.expected)) << (problems.empty() ? "no problem found" : problems[0]);
  }
}

TEST(PlayabilityCheck, CrossingTestCountsTouchingEndsAndIgnoresParallels) {
  EXPECT_TRUE(LinesCross(0, 0, 1, 1, 0, 1, 1, 0));
  EXPECT_TRUE(LinesCross(0, 0, 2, 0, 1, 0, 1, 1));   // ends on the other line
  EXPECT_FALSE(LinesCross(0, 0, 2, 0, 1, 0, 3, 0));  // collinear overlap: zero determinant
  // The second line would meet the first at x = 2, beyond its end at x = 1.
  EXPECT_FALSE(LinesCross(0, 0, 1, 0, 2, -1, 2, 1));
}

TEST(Segments, EnclosedTriangleMovesToTheSegmentOfItsLastLine) {
  // Triangle 8 (5, 6, 10) lies inside the grid: all three of its lines belong to its neighbours too.
  Level level = Grid(4, 3, 0.1);
  level.triangles[8].segment = 1;
  SettleEnclosedTriangles(level);
  // Must come before the required lines are computed, since it changes the segments they are
  // grouped by.
  EXPECT_EQ(level.triangles[8].segment, 0);
  ComputeRequiredLines(level);
  ComputeBounds(level);
  // Nothing is left in segment 1, so only one segment remains.
  EXPECT_EQ(level.segmentsBounds.size(), 1U);
  EXPECT_EQ(CheckLevel(level), std::vector<std::string>{});
}

}  // namespace
}  // namespace bake
