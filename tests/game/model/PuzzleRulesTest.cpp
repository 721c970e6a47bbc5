/*
 * Checks the drawing rules on boards small enough to follow by hand: which lines are accepted,
 * kept as wrong or refused, and how triangles and segments complete. A test builds a preset, wires
 * it into a rig and calls Initialize before it draws. Results are read from the puzzle's lists and
 * from the recorded events, whose exact order is part of what is tested. Setup events are dropped
 * with Take where only the later ones matter.
 */
#include "PuzzleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quarnel::Pellion {
namespace {

using testing::PresetBuilder;
using testing::PuzzleRig;
using Lines = std::vector<PuzzleConnection>;

// 0 (0,0) - 1 (1,0) - 3 (1,1) - 2 (0,1): a square with its diagonal 1-2 required, the diagonal 0-3 not;
// 4 and 5 open only in segment 1; the auto line 0-3 counts whenever drawn (board "auto").
std::shared_ptr<PuzzlePreset> SquareBoard(bool withAutoLine) {
  PresetBuilder board(2);
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(1, 1).Vertex(3, 3).Vertex(3, 4);
  // In segment 0 vertices 0 and 3 need two lines apiece, and their third waits for segment 1. That
  // is why 3-1 and 3-2 exhaust vertex 3 in the table below. The board has no preset triangles, so
  // a draw sets off no cascade.
  board.Line(0, 1).Line(0, 2).Line(1, 2).Line(1, 3).Line(2, 3).Line(0, 4, 1).Line(4, 5, 1).Line(3, 5, 1);
  // Given as 3-0 while the table draws 0-3, so the direction of an automatic line must not matter.
  if (withAutoLine) board.AutoLine(3, 0);
  return board.Build();
}

TEST(PuzzleRules, LineRuleTable) {
  struct Case {
    const char* name;
    bool autoLine;
    bool undoStep;
    Lines before;  // drawn by the player first
    int a, b;
    bool result;
    const char* list;  // where the line ends up: "complete", "active" or "none"
    // The tracker follows wrong tries from one vertex. After a wrong 0-3, trying 2-1 starts again
    // at vertex 2 with one attempt, and an accepted line clears it. Tries that could not be drawn
    // at all, such as to a closed vertex, leave it alone.
    int trackerStart;  // -1: no tracked start
    int attempts;
  };
  const std::vector<Case> cases = {
      {"required: accepted", false, true, {}, 0, 1, true, "complete", -1, 0},
      {"unrequired, undo step on: wrong line", false, true, {}, 0, 3, true, "active", 0, 1},
      {"unrequired, undo step off: refused", false, false, {}, 0, 3, false, "none", 0, 1},
      {"auto line accepted unrequired", true, false, {}, 0, 3, true, "complete", -1, 0},
      {"same vertex: refused, untracked", false, true, {}, 1, 1, false, "none", -1, 0},
      {"already drawn: refused, untracked", false, true, {{0, 1}}, 1, 0, false, "complete", -1, 0},
      {"crosses an accepted line", false, true, {{1, 2}}, 0, 3, false, "none", 0, 1},
      {"crosses a wrong line", false, true, {{0, 3}}, 2, 1, false, "none", 2, 1},
      {"to an unopened vertex: refused, untracked", false, true, {}, 0, 4, false, "none", -1, 0},
      {"from an exhausted vertex: refused, untracked", false, true, {{3, 1}, {3, 2}}, 3, 0, false, "none", -1, 0},
      {"an accepted line resets the tracker", false, true, {{0, 3}}, 0, 1, true, "complete", -1, 0},
      {"wrong attempts from one vertex add up", false, false, {{0, 3}}, 0, 3, false, "none", 0, 2},
  };
  for (const auto& c : cases) {
    PuzzleRig rig(SquareBoard(c.autoLine));
    rig.services.undoStep = c.undoStep;
    rig.puzzle.Initialize();
    // These draws obey the row's undoStep too. In the last row it is off, so 0-3 is refused here
    // as well, and the tested draw makes the second attempt.
    for (const auto& line : c.before) rig.Draw(line.IndexA(), line.IndexB());
    rig.recorder.Take();
    const int leftA = rig.V(c.a).CurrentConnectionsLeft();

    EXPECT_EQ(rig.Draw(c.a, c.b), c.result) << c.name;
    // Lines compare equal in either direction: the row that draws 1-0 finds the 0-1 drawn before
    // it.
    const PuzzleConnection line(c.a, c.b);
    const bool complete = std::ranges::count(rig.puzzle.CompleteConnections(), line) > 0;
    const bool active = std::ranges::count(rig.puzzle.ActiveConnections(), line) > 0;
    EXPECT_EQ(std::string(complete ? "complete" : active ? "active" : "none"), c.list) << c.name;
    const auto* start = rig.puzzle.LastIncorrectConnectionStart();
    EXPECT_EQ(start != nullptr ? start->Index() : -1, c.trackerStart) << c.name;
    EXPECT_EQ(rig.puzzle.IncorrectConnectionsAttempts(), c.attempts) << c.name;
    if (c.result) {
      EXPECT_TRUE(rig.puzzle.IsConnectionExists(c.a, c.b)) << c.name;
      // A wrong line that stays on the board uses up a connection just like an accepted one.
      EXPECT_EQ(rig.V(c.a).CurrentConnectionsLeft(), leftA - 1) << c.name;
      EXPECT_EQ(rig.recorder.events.front(), "Added " + testing::Describe(line)) << c.name;
    } else {
      EXPECT_TRUE(rig.recorder.events.empty()) << c.name;
    }
  }
}

TEST(PuzzleRules, QueriesOnWrongLines) {
  PuzzleRig rig(SquareBoard(false));
  rig.puzzle.Initialize();
  EXPECT_FALSE(rig.puzzle.ContainsIncorrectConnections());
  rig.Draw(0, 1);
  rig.Draw(3, 0);
  EXPECT_TRUE(rig.puzzle.ContainsIncorrectConnections());
  EXPECT_EQ(rig.V(0).IncorrectConnectionsCount(), 1);
  // Vertex 0 has both of its lines for this segment, but one is wrong, so it does not count as
  // complete.
  EXPECT_FALSE(rig.V(0).IsCurrentComplete());
  EXPECT_EQ(rig.puzzle.GetVertexActiveConnections(rig.V(3)), (Lines{{3, 0}}));
  EXPECT_EQ(rig.puzzle.GetVertexIncorrectConnections(rig.V(0)), (Lines{{3, 0}}));
  // Vertices 0 and 3 hold one wrong line each; the tie goes to 0.
  EXPECT_EQ(rig.puzzle.GetVertexWithMostIncorrectConnections()->Index(), 0);
  EXPECT_FALSE(rig.puzzle.IsConnectionRequiredAndAvailable(PuzzleConnection(0, 3)));
  // There is no vertex 99: an unknown index gives false rather than an error.
  EXPECT_FALSE(rig.puzzle.IsConnectionRequiredAndAvailable(PuzzleConnection(0, 99)));
  EXPECT_TRUE(rig.puzzle.IsConnectionRequiredAndAvailable(rig.V(0), rig.V(1)));
  EXPECT_FALSE(rig.puzzle.IsConnectionRequiredAndAvailable(rig.V(0), rig.V(4)));  // segment 1 still closed
  // The line to 0 is already drawn, so the next one vertex 1 needs goes to 2.
  EXPECT_EQ(rig.V(1).TryGetRequiredAvailableConnection(), 2);
  EXPECT_EQ(rig.V(4).TryGetRequiredAvailableConnection(), std::nullopt);

  rig.recorder.Take();
  rig.puzzle.RemoveActiveConnection(PuzzleConnection(0, 1));  // accepted: stays, nothing published
  EXPECT_TRUE(rig.recorder.events.empty());
  EXPECT_TRUE(rig.puzzle.IsConnectionExists(0, 1));
  rig.puzzle.RemoveActiveConnection(PuzzleConnection(0, 3));
  EXPECT_EQ(rig.recorder.Take(), (std::vector<std::string>{"Removed 0-3"}));
  EXPECT_FALSE(rig.puzzle.IsConnectionExists(0, 3));
  EXPECT_EQ(rig.puzzle.ConnectionsHistory(), (Lines{{0, 1}}));
  // Two lines needed in segment 0, less the accepted 0-1; the removed wrong line has given its
  // connection back.
  EXPECT_EQ(rig.V(0).CurrentConnectionsLeft(), 1);
}

TEST(PuzzleRules, ThreeRequiredLinesFillATriangleOnceFromTheEdgeDrawnLast) {
  PresetBuilder board;
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).FilledTriangle(0, 1, 2);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  rig.Draw(0, 1);
  rig.Draw(2, 0);
  EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 1);
  rig.Draw(1, 2);
  EXPECT_EQ(rig.recorder.Take(),
            (std::vector<std::string>{"Added 0-1", "Added 2-0", "Added 1-2", "Triangle 0 last 1-2", "Segment 0"}));
  EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 0);
  EXPECT_TRUE(rig.puzzle.Triangles()[0].IsCompleted());
  EXPECT_TRUE(rig.puzzle.IsConnectionInCompleteTriangle(PuzzleConnection::GetID(2, 1)));
  // Checking again must publish nothing, since the triangle has already been reported.
  rig.puzzle.CheckTrianglesCompleteness();
  EXPECT_TRUE(rig.recorder.events.empty());
  EXPECT_TRUE(rig.puzzle.IsComplete());
}

// 0 (0,0), 1 (1,0), 2 (0.5,1), 3 (1.5,1), 4 (1,2): T0 = 0-1-2; T1 = 1-3-2 and T2 = 2-3-4 complete after
// a neighbour.
std::shared_ptr<PuzzlePreset> Fan() {
  PresetBuilder board;
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0.5F, 1).Vertex(1.5F, 1).Vertex(1, 2);
  // The edges 1-2 and 2-3 belong to two triangles each; a completed triangle reaches the next one
  // across them.
  board.FilledTriangle(0, 1, 2).FilledTriangle(1, 3, 2, 0, true).FilledTriangle(2, 3, 4, 0, true);
  return board.Build();
}

TEST(PuzzleRules, ACompletedTriangleCompletesItsFlaggedNeighboursDepthFirst) {
  PuzzleRig rig(Fan());
  rig.puzzle.Initialize();
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  rig.recorder.Take();
  rig.Draw(2, 0);
  EXPECT_EQ(rig.recorder.Take(), (std::vector<std::string>{"Added 2-0", "Triangle 0 last 2-0", "Added 1-3", "Added 3-2",
                                                           "Triangle 1 last 3-2", "Added 3-4", "Added 4-2",
                                                           "Triangle 2 last 4-2", "Segment 0"}));
  EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 0);
}

TEST(PuzzleRules, AWrongLineThatBlocksANeighboursEdgeDelaysThatNeighbour) {
  // The wrong line 1-4 uses up vertex 1 and crosses 2-3: the cascade from T0 can draw neither 1-3 nor 3-2.
  PuzzleRig rig(Fan());
  rig.puzzle.Initialize();
  // Vertex 1 needs three lines, to 0, 2 and 3. With 1-4 in one of those places, 0-1 and 1-2 fill
  // the rest, and none is left for 1-3.
  rig.Draw(1, 4);
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  rig.Draw(2, 0);
  EXPECT_TRUE(rig.puzzle.Triangles()[0].IsCompleted());
  EXPECT_FALSE(rig.puzzle.Triangles()[1].IsCompleted());
  EXPECT_EQ(std::ranges::count(rig.puzzle.CompleteConnections(), PuzzleConnection(3, 2)), 0);

  // Removing the line frees vertex 1 but does not resume the cascade: 1-3 is still undrawn, as the
  // next check shows. Completing T1 by hand then carries on to T2.
  rig.puzzle.RemoveActiveConnection(PuzzleConnection(1, 4));
  EXPECT_TRUE(rig.Draw(1, 3));
  rig.recorder.Take();
  EXPECT_TRUE(rig.Draw(3, 2));
  EXPECT_EQ(rig.recorder.Take(), (std::vector<std::string>{"Added 3-2", "Triangle 1 last 3-2", "Added 3-4", "Added 4-2",
                                                           "Triangle 2 last 4-2", "Segment 0"}));
}

TEST(PuzzleRules, AWrongEdgeOfACascadedTriangleBecomesAcceptedWithoutARemoval) {
  // T1 = 1-3-2 has the unrequired edge 2-3; 2 and 3 have a spare line each (to 4).
  PresetBuilder board;
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0.5F, 1).Vertex(1.5F, 1).Vertex(1, 3);
  // The spare lines leave room for the wrong one: vertex 2 needs three and gets 2-3, 1-2 and 2-0,
  // vertex 3 needs two and gets 2-3 and 1-3. Without them the vertices would be full too early.
  board.FilledTriangle(0, 1, 2).Line(1, 3).Line(2, 4).Line(3, 4).Triangle(1, 3, 2, 0, false, true);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  rig.Draw(2, 3);
  EXPECT_EQ(rig.puzzle.ActiveConnections(), (Lines{{2, 3}}));
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  rig.Draw(2, 0);
  EXPECT_TRUE(rig.puzzle.Triangles()[1].IsCompleted());
  EXPECT_TRUE(rig.puzzle.ActiveConnections().empty());
  EXPECT_EQ(std::ranges::count(rig.puzzle.CompleteConnections(), PuzzleConnection(2, 3)), 1);
  // Searching backwards from position 0 matches only at the start of the text, so this looks for
  // events that begin with "Removed".
  for (const auto& e : rig.recorder.events) EXPECT_EQ(e.rfind("Removed", 0), std::string::npos) << e;
}

TEST(PuzzleRules, OpensOnStartTrianglesAreDrawnWhenTheirSegmentOpens) {
  PresetBuilder board(2);
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(1, 1).FilledTriangle(0, 1, 2).FilledTriangle(1, 3, 2, 1);
  // Build returns the builder's own preset and not a copy, so this change is seen by the rig
  // below. FilledTriangle has no parameter for this flag.
  board.Build()->triangles[1].isOpensOnStart = true;
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  EXPECT_FALSE(rig.puzzle.Triangles()[1].IsCompleted());
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  rig.Draw(2, 0);
  rig.recorder.Take();
  // The side 1-2 was accepted in segment 0, so opening segment 1 draws just the other two sides
  // and completes the segment at once.
  rig.puzzle.TryOpenNextSegment();
  EXPECT_EQ(rig.recorder.Take(),
            (std::vector<std::string>{"Added 1-3", "Added 3-2", "Triangle 1 last 3-2", "Segment 1"}));
}

TEST(PuzzleRules, ClosedTrianglesWithAnUnrequiredSideAreCounted) {
  // 0-1 and 1-2 are required, 0-2 is not; 0 and 2 have a spare line each (to 3).
  PresetBuilder board;
  // No triangle is declared in the preset, so the count can come only from the lines drawn. The
  // spare lines to 3 leave 0 and 2 room for the wrong side.
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(-2, -2).Line(0, 1).Line(1, 2).Line(0, 3).Line(2, 3);
  PuzzleRig rig(board.Build());
  auto [saver, record] = testing::MakeRecord();
  rig.puzzle.AttachSave(record);
  rig.puzzle.Initialize();
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  EXPECT_EQ(record->TotalIncorrectTriangles(), 0);
  // With the undo step on by default, the unrequired 2-0 stays on the board and closes 0-1-2,
  // which raises the count from 0 to 1.
  rig.Draw(2, 0);
  EXPECT_EQ(record->TotalIncorrectTriangles(), 1);
}

}  // namespace
}  // namespace Quarnel::Pellion
