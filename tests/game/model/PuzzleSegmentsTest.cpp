/*
 * Plays small boards through opening, drawing, completion and reopening from a save, and checks
 * what the puzzle reports on the way. Apart from the Load test, each test builds a preset, puts it
 * in a PuzzleRig, attaches a save record where it needs one before Initialize, and then draws
 * lines by vertex index. Outcomes are mostly compared as lists of text, taken from the recorder,
 * the services and the saver, so their order is tested too. Completing a segment does not open the
 * next one: the tests call TryOpenNextSegment for that.
 */
#include "PuzzleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quarnel::Pellion {
namespace {

using testing::PresetBuilder;
using testing::PuzzleRig;
using Lines = std::vector<PuzzleConnection>;
using Strings = std::vector<std::string>;

// Three segments side by side: segment s is the triangle (3s, 3s+1, 3s+2) at x = 2s.
std::shared_ptr<PuzzlePreset> Strip(int segments = 3) {
  PresetBuilder board(segments);
  for (int s = 0; s < segments; ++s) {
    const auto x = static_cast<float>(2 * s);
    board.Vertex(x, 0).Vertex(x + 1, 0).Vertex(x, 1).FilledTriangle(3 * s, 3 * s + 1, 3 * s + 2, s);
  }
  return board.Build();
}

// Draws the three sides in a ring, so the line that closes the triangle is first+2 to first. For
// first = 0 that is 2-0, the line named in "Triangle 0 last 2-0".
void DrawTriangle(PuzzleRig& rig, int first) {
  rig.Draw(first, first + 1);
  rig.Draw(first + 1, first + 2);
  rig.Draw(first + 2, first);
}

// Turns each opening into one line of text, so that a test can check the number, order and bounds
// of the announcements together. It must outlive the puzzle's use of the signal, which is
// connected to its address.
struct Announcements {
  Strings seen;
  void OnOpened(const PuzzleSegmentOpenedEvent& e) {
    seen.push_back(fmt::format("opened {} at {} {} size {} {}", e.index, e.bounds.center.x, e.bounds.center.y,
                               e.bounds.size.x, e.bounds.size.y));
  }
};

// Gives the same record for every level ID except "broken", which fails.
struct InventoryServices : testing::CountingServices {
  std::shared_ptr<PuzzleSaveData> record;
  engine::Task<std::shared_ptr<PuzzleSaveData>> GetPuzzleSaveDataAsync(std::string levelID) override {
    // The co_return below makes this function a coroutine, so the exception goes to the task's
    // promise instead of leaving the call directly. The test then expects it in the task that Load
    // returns.
    if (levelID == "broken") throw std::runtime_error("inventory failed");
    co_return record;
  }
};

TEST(PuzzleSegments, LoadAttachesTheInventorysRecordAndPassesOnItsFailure) {
  InventoryServices services;
  services.record = testing::MakeRecord("forest-1").record;
  Puzzle puzzle(Strip(), "forest-1");
  puzzle.SetServices(&services);
  auto load = puzzle.Load();
  ASSERT_TRUE(load.IsSucceeded());
  // Both sides are shared pointers, so this checks that the puzzle holds the very same record, not
  // an equal copy.
  EXPECT_EQ(puzzle.PuzzleSave(), services.record);

  Puzzle broken(Strip(), "broken");
  broken.SetServices(&services);
  auto failed = broken.Load();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(PuzzleSegments, SegmentsOpenOneAfterAnotherAndAreReportedOnce) {
  PuzzleRig rig(Strip());
  auto [saver, record] = testing::MakeRecord();
  rig.puzzle.AttachSave(record);
  Announcements announcements;
  rig.puzzle.OnSegmentOpened.Connect(&announcements, &Announcements::OnOpened);
  rig.puzzle.Initialize();
  // The second call must change nothing: the checks below still find one announcement and one
  // service call.
  rig.puzzle.Initialize();
  EXPECT_EQ(announcements.seen, (Strings{"opened 0 at 0 0 size 1 1"}));
  EXPECT_EQ(rig.services.calls, (Strings{"chunk started level 1"}));
  EXPECT_TRUE(rig.V(0).IsAvailable());
  EXPECT_FALSE(rig.V(3).IsAvailable());

  DrawTriangle(rig, 0);
  // Drawing the last side has already completed the segment. This extra check must not report it
  // again, which is why "Segment 0" stands only once in the list below.
  rig.puzzle.CheckSegmentCompleteness();
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 0-1", "Added 1-2", "Added 2-0", "Triangle 0 last 2-0", "Segment 0"}));
  // One completion writes four times: the completed count, then each of three totals, which are
  // all zero here.
  EXPECT_EQ(saver->saves, (Strings{"1/0/0/0", "1/0/0/0", "1/0/0/0", "1/0/0/0"}));

  rig.services.calls.clear();
  rig.puzzle.TryOpenNextSegment();
  EXPECT_EQ(announcements.seen.back(), "opened 1 at 0.1 0 size 1 1");
  EXPECT_EQ(rig.services.calls, (Strings{"chunk started level 2"}));
  // Opened segments stay available: vertex 0 of segment 0 can still be used after segment 1 has
  // opened.
  EXPECT_TRUE(rig.V(0).IsAvailable());
  EXPECT_TRUE(rig.V(3).IsAvailable());
  EXPECT_EQ(rig.puzzle.CurrentSegment(), 1);
}

TEST(PuzzleSegments, StatisticsOfACompletedSegmentAreAddedAndStoredAfterTheCount) {
  PuzzleRig rig(Strip());
  auto [saver, record] = testing::MakeRecord();
  // An earlier total in the record shows that the segment's undos are added to it and do not
  // replace it: 5 + 2 = 7.
  record->SetTotalUndos(5);
  rig.puzzle.AttachSave(record);
  rig.puzzle.Initialize();
  EXPECT_EQ(rig.puzzle.TotalUndos(), 5);
  rig.Draw(0, 1);
  rig.Draw(1, 2);
  rig.puzzle.IncreaseSegmentUndosCount();
  rig.puzzle.IncreaseSegmentUndosCount();
  rig.puzzle.IncreaseSegmentDoubleTapUndosCount();
  rig.Draw(2, 0);
  // The count is saved first, then the three totals one at a time.
  EXPECT_EQ(saver->saves, (Strings{"1/5/0/0", "1/7/0/0", "1/7/1/0", "1/7/1/0"}));
  // The services get the segment's own counts, 2 undos and 1 double tap undo, not the running
  // total of 7. The segment number is one-based, so index 0 is reported as 1.
  EXPECT_EQ(rig.services.calls.back(), "chunk completed level 1 2 1 0");
  rig.puzzle.TryOpenNextSegment();
  // Opening the next segment clears the segment's counter but leaves the total, so the same 2
  // undos are not added a second time.
  EXPECT_EQ(rig.puzzle.SegmentUndosCount(), 0);
  EXPECT_EQ(rig.puzzle.TotalUndos(), 7);
}

TEST(PuzzleSegments, ReopeningReplaysTheSavedSegmentsWithoutReportingThem) {
  PuzzleRig rig(Strip());
  auto [saver, record] = testing::MakeRecord();
  record->SetCompletedSegments(2);
  record->SetTotalDeadlocks(3);
  rig.puzzle.AttachSave(record);
  Announcements announcements;
  rig.puzzle.OnSegmentOpened.Connect(&announcements, &Announcements::OnOpened);
  rig.puzzle.Initialize();

  EXPECT_EQ(rig.puzzle.CurrentSegment(), 2);
  EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 1);
  // The replay draws each triangle's lines from the lower to the higher index, so 1-2 closes
  // triangle 0, not 2-0 as with DrawTriangle. There is no "Segment" event for segments 0 and 1,
  // since they were reported when they were first completed.
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 0-1", "Added 0-2", "Added 1-2", "Triangle 0 last 1-2", "Added 3-4",
                                          "Added 3-5", "Added 4-5", "Triangle 1 last 4-5"}));
  EXPECT_EQ(announcements.seen.size(), 1U);
  // With a start position of 0, rfind can match only at the beginning of the text, so a result of
  // 0 means that it starts with "opened 2".
  EXPECT_EQ(announcements.seen[0].rfind("opened 2", 0), 0U);
  EXPECT_EQ(rig.services.calls, (Strings{"chunk started level 3"}));
  EXPECT_EQ(record->CompletedSegments(), 2);
  // Replaying must not write: the record already holds these two segments, and a save here would
  // count them again or touch the file for nothing.
  EXPECT_TRUE(saver->saves.empty());
  EXPECT_EQ(rig.puzzle.TotalDeadlocks(), 3);
}

// A record of every segment (or more) is a finished picture whose win was not yet recorded: it comes
// back whole and its last segment is reported, so that the win follows; nothing is reset.
TEST(PuzzleSegments, ARecordOfEverySegmentReopensTheFinishedPictureAndReportsIt) {
  // 3 is exactly the number of segments and 5 is beyond it. Both must end at the last valid index,
  // 2.
  for (const int saved : {3, 5}) {
    SCOPED_TRACE(saved);
    PuzzleRig rig(Strip(), "forest-3");
    auto [saver, record] = testing::MakeRecord();
    record->SetCompletedSegments(saved);
    rig.puzzle.AttachSave(record);
    rig.puzzle.Initialize();
    EXPECT_EQ(rig.puzzle.CurrentSegment(), 2);
    EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 0);
    const Strings events = rig.recorder.Take();
    // The two counts together show that the last segment is reported once and that no earlier one
    // is reported at all.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Segment 2"), 1);
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("Segment"); }), 1);
    EXPECT_EQ(rig.services.calls.front(), "chunk started forest-3 3");
  }
}

// Segment 1 needs nothing from the player: its one triangle is drawn by the game when it opens.
std::shared_ptr<PuzzlePreset> WithAFreeSegment(int segments) {
  auto preset = Strip(segments);
  // Strip adds one triangle per segment, so triangle 1 is the one of segment 1. The preset
  // therefore needs at least two segments.
  preset->triangles[1].isOpensOnStart = true;
  return preset;
}

TEST(PuzzleSegments, ASegmentCompleteWhenItOpensIsReported) {
  PuzzleRig rig(WithAFreeSegment(2));
  rig.puzzle.Initialize();
  DrawTriangle(rig, 0);
  rig.recorder.Take();
  rig.puzzle.TryOpenNextSegment();
  // Opening the segment draws its sides, which completes the triangle and then the segment, all
  // inside the one TryOpenNextSegment call.
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 3-4", "Added 4-5", "Added 5-3", "Triangle 1 last 5-3", "Segment 1"}));
  EXPECT_EQ(rig.puzzle.TrianglesLeftToComplete(), 0);
  // At the last segment a further opening changes nothing and reports nothing again.
  rig.puzzle.TryOpenNextSegment();
  EXPECT_TRUE(rig.recorder.events.empty());
}

TEST(PuzzleSegments, InitializationSkipsFinishedSegmentsAndReportsAFinishedLastOne) {
  {
    // Segment 1 is drawn by auto lines, whose segment checks must not report it during the replay.
    auto preset = Strip(3);
    // Segment 0 comes from the record and segment 1 completes itself on opening, so initialization
    // goes on to segment 2, the first that needs the player.
    preset->connectionsOnAvailable = {{3, 4}, {4, 5}, {5, 3}};
    PuzzleRig rig(preset);
    auto [saver, record] = testing::MakeRecord();
    record->SetCompletedSegments(1);
    rig.puzzle.AttachSave(record);
    rig.puzzle.Initialize();
    EXPECT_EQ(rig.puzzle.CurrentSegment(), 2);
    // The skipped segment is not added to the record: it stays at 1 although segment 2 is open.
    // The same replay would happen on the next start.
    EXPECT_EQ(record->CompletedSegments(), 1);
    for (const auto& e : rig.recorder.events) EXPECT_EQ(e.rfind("Segment", 0), std::string::npos) << e;
  }
  {
    // Here the segment that completes itself is also the last, so there is nothing to skip to. It
    // is reported and stored instead, and the count rises from 1 to 2.
    PuzzleRig rig(WithAFreeSegment(2));
    auto [saver, record] = testing::MakeRecord();
    record->SetCompletedSegments(1);
    rig.puzzle.AttachSave(record);
    rig.puzzle.Initialize();
    EXPECT_EQ(rig.recorder.events.back(), "Segment 1");
    EXPECT_EQ(record->CompletedSegments(), 2);
    EXPECT_EQ(rig.services.calls, (Strings{"chunk started level 2", "chunk completed level 2 0 0 0"}));
  }
}

TEST(PuzzleSegments, AutoLinesAreDrawnWhenBothEndsNeedThem) {
  PresetBuilder board(2);
  // Vertex 3 has lines only in segment 1, so in segment 0 it needs nothing.
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(1, 1).FilledTriangle(0, 1, 2).Line(1, 3, 1).Line(2, 3, 1);
  board.AutoLine(3, 1).AutoLine(1, 0);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 1-0"}));
  rig.Draw(1, 2);
  rig.Draw(2, 0);
  rig.recorder.Take();
  rig.puzzle.TryOpenNextSegment();
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 3-1"}));
}

TEST(PuzzleSegments, AWrongLineKeepsTheSegmentOpen) {
  PresetBuilder board;
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(1, 1).Line(0, 1).Line(2, 3).Line(0, 2).Line(1, 3);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  rig.Draw(0, 1);
  rig.Draw(2, 3);
  // The diagonal 0-3 is not among the four required lines.
  rig.Draw(0, 3);
  EXPECT_FALSE(rig.puzzle.IsSegmentComplete());
  rig.puzzle.RemoveActiveConnection(PuzzleConnection(0, 3));
  rig.Draw(0, 2);
  rig.recorder.Take();
  rig.Draw(1, 3);
  // Once the diagonal is gone, the fourth required line completes the segment. This board has no
  // triangles, so no "Triangle" event comes in between.
  EXPECT_EQ(rig.recorder.Take(), (Strings{"Added 1-3", "Segment 0"}));
}

TEST(PuzzleSegments, UndoTakesTheNewestWrongLineOrWithFastUndoEveryWrongLine) {
  // Two rows of four joined by vertical lines; the diagonals are wrong and do not cross each other.
  PresetBuilder board;
  for (int i = 0; i < 4; ++i) board.Vertex(static_cast<float>(i), 0);
  for (int i = 0; i < 4; ++i) board.Vertex(static_cast<float>(i), 2);
  // The required lines are 0-4, 1-5, 2-6 and 3-7, which makes 0-5, 1-6 and 2-7 wrong.
  for (int i = 0; i < 4; ++i) board.Line(i, i + 4);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  EXPECT_TRUE(rig.puzzle.GetUndoConnections().empty());
  rig.Draw(0, 5);
  rig.Draw(1, 6);
  rig.Draw(2, 7);
  EXPECT_EQ(rig.puzzle.ActiveConnections(), (Lines{{0, 5}, {1, 6}, {2, 7}}));
  EXPECT_EQ(rig.puzzle.GetUndoConnections(), (Lines{{2, 7}}));
  rig.services.fastUndo = true;
  // The list runs from newest to oldest. Asking for it removes nothing: the three lines are still
  // there after the call above.
  EXPECT_EQ(rig.puzzle.GetUndoConnections(), (Lines{{2, 7}, {1, 6}, {0, 5}}));
}

TEST(PuzzleSegments, HintRemovesTheBusiestVertexsWrongLinesAndDrawsItsLines) {
  // Vertex 0 needs 1, 2 and 3 now and 5 in segment 1; 4 is not its partner.
  PresetBuilder board(2);
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(-1, 0).Vertex(1, 1).Vertex(-3, -3);
  board.Line(0, 1).Line(0, 2).Line(0, 3).Line(1, 4).Line(2, 4).Line(0, 5, 1);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  rig.Draw(0, 4);
  // Vertices 0, 1 and 2 each need two more lines: the first of them is the hint's.
  EXPECT_EQ(rig.puzzle.GetHintConnectionsToRemove(), (Lines{{0, 4}, {0, 1}, {0, 2}, {0, 3}, {0, 5}}));
  // Unlike the removal list, this one leaves out 0-5, which belongs to a segment that is not open.
  EXPECT_EQ(rig.puzzle.GetHintConnectionsToAdd(), (Lines{{1, 0}, {2, 0}, {3, 0}}));
  rig.Draw(0, 1);
  EXPECT_EQ(rig.puzzle.GetHintConnectionsToRemove(), (Lines{{2, 0}, {2, 4}}));
  EXPECT_EQ(rig.puzzle.GetHintConnectionsToAdd(), (Lines{{0, 2}, {4, 2}}));
}

TEST(PuzzleSegments, HintOnAFinishedBoardIsTheFirstVertex) {
  PresetBuilder board;
  board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).FilledTriangle(0, 1, 2);
  PuzzleRig rig(board.Build());
  rig.puzzle.Initialize();
  DrawTriangle(rig, 0);
  EXPECT_TRUE(rig.puzzle.GetHintConnectionsToRemove().empty());
  // No vertex needs a line, so the tie goes to vertex 0. Its lines are offered although they are
  // already on the board.
  EXPECT_EQ(rig.puzzle.GetHintConnectionsToAdd(), (Lines{{1, 0}, {2, 0}}));
}

TEST(PuzzleSegments, DeadlockWhenNoPairOfOpenVerticesCanBeJoined) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> required;
    Lines drawn;
  };
  // Vertices: 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1), 4 (0.5,-1), 5 (0.5,1).
  const std::vector<Case> cases = {
      {"one vertex left", {{0, 1}, {0, 2}}, {{1, 2}}},
      {"the last pair's line is crossed", {{0, 1}, {4, 5}}, {{4, 5}}},
      {"the last pair is joined already", {{0, 1}, {0, 2}, {1, 3}}, {{2, 3}, {0, 1}}},
  };
  for (const auto& c : cases) {
    PresetBuilder board;
    board.Vertex(0, 0).Vertex(1, 0).Vertex(0, 1).Vertex(1, 1).Vertex(0.5F, -1).Vertex(0.5F, 1);
    for (auto [a, b] : c.required) board.Line(a, b);
    PuzzleRig rig(board.Build());
    rig.puzzle.Initialize();
    // A negative answer must leave the counter alone, unlike a positive one, so the order of these
    // checks matters.
    EXPECT_FALSE(rig.puzzle.IsDeadLocked()) << c.name;
    EXPECT_EQ(rig.puzzle.SegmentDeadlocksCount(), 0) << c.name;
    // In the third case 2-3 alone is no deadlock, because 0 and 1 can still be joined. Only the
    // second line brings it about, so the count below is 1 there too.
    for (const auto& line : c.drawn) EXPECT_TRUE(rig.Draw(line.IndexA(), line.IndexB())) << c.name;
    // The line's segment check counted one; each positive test counts again.
    EXPECT_EQ(rig.puzzle.SegmentDeadlocksCount(), 1) << c.name;
    EXPECT_TRUE(rig.puzzle.IsDeadLocked()) << c.name;
    EXPECT_EQ(rig.puzzle.SegmentDeadlocksCount(), 2) << c.name;
  }
}

}  // namespace
}  // namespace Quarnel::Pellion
