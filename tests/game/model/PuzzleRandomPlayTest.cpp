// Random play on random, solvable pictures: after every action the lists and the vertices agree, and
// at the end the level can still be finished.
#include "PuzzleFixture.h"
#include "data/puzzle/PuzzlePresetLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Quarnel::Pellion {
namespace {

using testing::PuzzleRig;

// A jittered grid cut into triangles along random diagonals; segments are bands of columns. Every
// triangle edge is a required line of the earliest segment that has it, so no two lines cross.
std::shared_ptr<PuzzlePreset> RandomPicture(std::mt19937& random) {
  // The order of the random draws is part of the picture: adding or moving one changes what a seed
  // produces. The standard distributions may also differ between library implementations, so a
  // failing seed is tied to the one it ran on.
  std::uniform_int_distribution<int> size(3, 6);
  const int columns = size(random);
  const int rows = size(random);
  // Capped at the number of cell columns, so that no band is empty: 3 columns of vertices make 2
  // columns of cells and at most 2 segments.
  const int segments = std::uniform_int_distribution<int>(1, std::min(3, columns - 1))(random);
  std::uniform_real_distribution<float> jitter(-0.08F, 0.08F);
  std::bernoulli_distribution coin(0.5);
  std::bernoulli_distribution sometimes(0.2);

  auto preset = std::make_shared<PuzzlePreset>();
  for (int s = 0; s < segments; ++s) preset->segmentsBounds.emplace_back(0, 0, 2, 2);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // Maps the grid onto -0.9 to 0.9 before the jitter. At the tightest, 6 vertices to a side,
      // the spacing is 1.8 / 5 = 0.36, and two opposite jitters take away 0.16 at most, so
      // neighbouring columns and rows keep their order.
      const glm::vec2 at{
          (-1.0F + (2.0F * static_cast<float>(x) / static_cast<float>(columns - 1))) * 0.9F + jitter(random),
          (-1.0F + (2.0F * static_cast<float>(y) / static_cast<float>(rows - 1))) * 0.9F + jitter(random)};
      preset->vertices.emplace_back(at, static_cast<int>(preset->vertices.size()));
    }
  }
  auto join = [&](int a, int b, int segment) {
    preset->vertices[static_cast<std::size_t>(a)].TryAddConnection(b, segment);
    preset->vertices[static_cast<std::size_t>(b)].TryAddConnection(a, segment);
  };
  for (int y = 0; y + 1 < rows; ++y) {
    for (int x = 0; x + 1 < columns; ++x) {
      // Integer division spreads the cell columns over the segments: with 5 columns and 3
      // segments, x = 0, 1, 2, 3 gives 0, 0, 1, 2. As x rises along a row, an edge shared by two
      // bands is joined with the lower segment first.
      const int segment = x * segments / (columns - 1);
      const int a = (y * columns) + x, b = a + 1, c = a + columns, d = c + 1;
      // Picks the cell's diagonal, a-d or b-c. Both triangles of the cell use the same one, so
      // they cover it without overlapping.
      const bool slash = coin(random);
      for (auto corners :
           {slash ? std::array{a, b, d} : std::array{a, b, c}, slash ? std::array{a, d, c} : std::array{b, d, c}}) {
        PuzzlePresetTriangle t(PuzzleTriangleVertex(corners[0]), PuzzleTriangleVertex(corners[1]),
                               PuzzleTriangleVertex(corners[2]), glm::vec4(1), segment);
        t.isOpensAfterNeighbour = sometimes(random);
        // True about once in 25 triangles. The second draw happens only when the first succeeds,
        // so the number of random values used varies.
        t.isOpensOnStart = sometimes(random) && sometimes(random);
        preset->triangles.push_back(t);
        join(corners[0], corners[1], segment);
        join(corners[1], corners[2], segment);
        join(corners[2], corners[0], segment);
        // The automatic line repeats an edge of the triangle, so it adds no crossing to the
        // picture.
        if (sometimes(random)) preset->connectionsOnAvailable.emplace_back(corners[0], corners[1]);
      }
    }
  }
  ValidatePuzzlePreset(*preset, "random picture");
  return preset;
}

// Every drawn line is in exactly one of the two lists (the accepted one may repeat it), once in the
// history, and joined at both ends; the triangle count matches the triangles.
void ExpectConsistent(const Puzzle& puzzle) {
  std::set<int> joined;
  for (const auto& vertex : puzzle.Vertices()) {
    const auto& partners = vertex.ActiveConnections();
    ASSERT_EQ(std::set<int>(partners.begin(), partners.end()).size(), partners.size()) << "vertex " << vertex.Index();
    // Wrong lines use up a vertex's connections just as accepted ones do, so together they may not
    // exceed what the picture requires of it.
    ASSERT_LE(static_cast<int>(partners.size()), vertex.PresetVertex().TotalRequiredConnectionsCount());
    for (int p : partners) {
      ASSERT_TRUE(puzzle.Vertices()[static_cast<std::size_t>(p)].ContainsActiveConnection(vertex)) << vertex.Index();
      // The ID does not depend on the direction, so a line met from both of its ends is stored
      // once.
      joined.insert(PuzzleConnection::GetID(vertex.Index(), p));
    }
  }
  std::set<int> wrong, accepted, history;
  for (const auto& line : puzzle.ActiveConnections()) ASSERT_TRUE(wrong.insert(line.ID()).second);
  for (const auto& line : puzzle.CompleteConnections()) accepted.insert(line.ID());
  for (const auto& line : puzzle.ConnectionsHistory()) ASSERT_TRUE(history.insert(line.ID()).second);
  std::set<int> drawn = accepted;
  // Starting from the accepted lines, an insert that fails here means the same line is also in the
  // wrong list. Afterwards drawn is the union of both lists and must equal what the vertices hold.
  for (int id : wrong) ASSERT_TRUE(drawn.insert(id).second) << "wrong and accepted: " << id;
  ASSERT_EQ(drawn, joined);
  ASSERT_EQ(history, joined);
  int left = 0;
  for (const auto& triangle : puzzle.Triangles()) {
    if (!triangle.IsCompleted()) {
      ++left;
      continue;
    }
    // A wrong line is not enough for a side: all three edges of a completed triangle must have
    // been accepted.
    for (int id : triangle.EdgeIDs()) ASSERT_TRUE(accepted.contains(id)) << "triangle " << triangle.Index();
  }
  ASSERT_EQ(left, puzzle.TrianglesLeftToComplete());
  ASSERT_LE(puzzle.LastCompleteSegmentIndex(), puzzle.CurrentSegment());
}

// One level being played, with the controller's undo, double tap and hint and its segment flow.
class Player {
 public:
  Player(std::shared_ptr<PuzzlePreset> preset, std::mt19937& random) : preset_(std::move(preset)), random_(random) {
    Reopen();
  }

  // Plays leaving the level and coming back: a new puzzle is built on the same preset and the same
  // save record. The two service switches are copied over because a new rig starts with their
  // defaults.
  void Reopen() {
    const bool undoStep = rig_ ? rig_->services.undoStep : true;
    const bool fastUndo = rig_ ? rig_->services.fastUndo : false;
    rig_ = std::make_unique<PuzzleRig>(preset_);
    rig_->services.undoStep = undoStep;
    rig_->services.fastUndo = fastUndo;
    // The record is attached first, so that Initialize runs with the saved progress in place.
    rig_->puzzle.AttachSave(record_);
    rig_->puzzle.Initialize();
    FollowSegments();
  }

  bool Finished() const {
    return Model().TrianglesLeftToComplete() == 0 && Model().LastCompleteSegmentIndex() == Model().CurrentSegment();
  }

  void RandomAction() {
    // Out of 100 rolls, 55 draw a line, 12 undo, 10 double tap, 8 take a hint, 3 reopen the level,
    // and 6 flip each of the two switches.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 55) {
      DrawSomething();
    } else if (roll < 67) {
      Undo();
    } else if (roll < 77) {
      DoubleTap(RandomVertex());
    } else if (roll < 85) {
      Hint();
    } else if (roll < 88) {
      Reopen();
    } else if (roll < 94) {
      rig_->services.undoStep = !rig_->services.undoStep;
    } else {
      rig_->services.fastUndo = !rig_->services.fastUndo;
    }
    FollowSegments();
  }

  // The player who knows the picture: takes back every wrong line and draws what is still needed.
  void Finish() {
    // The limit turns a puzzle that can't be finished into a failed check instead of an endless
    // loop.
    for (int round = 0; round < 1000 && !Finished(); ++round) {
      // A copy, because the removals below change the list that would otherwise be walked.
      const auto wrong = Model().ActiveConnections();
      for (const auto& line : wrong) rig_->puzzle.RemoveActiveConnection(line);
      bool drew = false;
      for (auto& vertex : rig_->puzzle.Vertices()) {
        if (!vertex.IsAvailable()) continue;
        for (const auto& entry : vertex.RequiredConnections()) {
          for (int p : entry) {
            // Skips a line already drawn from its other end or by a triangle that completed
            // earlier in this round.
            if (vertex.ContainsRequiredAvailableConnection(p) && !vertex.ContainsActiveConnection(p)) {
              // Draw stands first so that it still runs once drew is true; the other way round,
              // the short circuit would stop after one line per round.
              drew = rig_->Draw(vertex.Index(), p) || drew;
            }
          }
        }
      }
      const int segment = Model().CurrentSegment();
      FollowSegments();
      // Nothing removed, drawn or opened means that another round would change nothing either.
      if (!drew && wrong.empty() && segment == Model().CurrentSegment()) break;
    }
  }

  const Puzzle& Model() const { return rig_->puzzle; }
  int SegmentsReported() const { return record_->CompletedSegments(); }

 private:
  PuzzleVertex& RandomVertex() {
    auto& vertices = rig_->puzzle.Vertices();
    return vertices[std::uniform_int_distribution<std::size_t>(0, vertices.size() - 1)(random_)];
  }

  // About six times in ten it tries a line the picture needs. Otherwise, or when the vertex has
  // none to offer, it joins two random vertices, which may be the same one or cross another line,
  // so refusals are exercised too.
  void DrawSomething() {
    PuzzleVertex& a = RandomVertex();
    if (std::bernoulli_distribution(0.6)(random_) && a.IsAvailable()) {
      if (auto partner = a.TryGetRequiredAvailableConnection()) {
        rig_->Draw(a.Index(), *partner);
        return;
      }
    }
    rig_->Draw(a.Index(), RandomVertex().Index());
  }

  // An undo with nothing to take back is not counted. The counter goes up once per undo, however
  // many lines it removes.
  void Undo() {
    const auto lines = rig_->puzzle.GetUndoConnections();
    if (lines.empty()) return;
    rig_->puzzle.IncreaseSegmentUndosCount();
    for (const auto& line : lines) rig_->puzzle.RemoveActiveConnection(line);
  }

  void DoubleTap(const PuzzleVertex& vertex) {
    const auto lines = rig_->puzzle.GetVertexActiveConnections(vertex);
    for (const auto& line : lines) rig_->puzzle.RemoveActiveConnection(line);
    if (!lines.empty()) rig_->puzzle.IncreaseSegmentDoubleTapUndosCount();
  }

  void Hint() {
    // Both lists are taken before the board changes, so they describe the same position. Removals
    // come first, since a wrong line could block one that the hint adds.
    const auto remove = rig_->puzzle.GetHintConnectionsToRemove();
    const auto add = rig_->puzzle.GetHintConnectionsToAdd();
    for (const auto& line : remove) rig_->puzzle.RemoveActiveConnection(line);
    // Passes false for both flags where Draw passes true; the two completeness checks then run
    // once, after the last line.
    for (const auto& line : add) rig_->puzzle.TryAddConnection(line.IndexA(), line.IndexB(), false, false);
    rig_->puzzle.CheckTrianglesCompleteness();
    rig_->puzzle.CheckSegmentCompleteness();
  }

  // The controller opens the next segment once a completed one is reported and triangles are left.
  void FollowSegments() {
    // A loop, because a segment whose triangles open on start can be complete as soon as it opens.
    while (Model().LastCompleteSegmentIndex() == Model().CurrentSegment() && Model().TrianglesLeftToComplete() > 0 &&
           Model().CurrentSegment() < Model().SegmentsCount() - 1) {
      rig_->puzzle.TryOpenNextSegment();
    }
  }

  std::shared_ptr<PuzzlePreset> preset_;
  // Shared with the code that built the picture and not owned here, so the generator must outlive
  // the player.
  std::mt19937& random_;
  std::shared_ptr<PuzzleSaveData> record_ = testing::MakeRecord().record;
  std::unique_ptr<PuzzleRig> rig_;
};

TEST(PuzzleRandomPlay, ListsStayConsistentAndTheLevelCanAlwaysBeFinished) {
  int finishedWhilePlaying = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // One generator makes the picture and then drives the play, so a seed fixes both.
    Player player(RandomPicture(random), random);
    for (int step = 0; step < 400 && !player.Finished(); ++step) {
      player.RandomAction();
      ExpectConsistent(player.Model());
      // Without this the loop would keep playing on a board already found inconsistent.
      if (::testing::Test::HasFatalFailure()) FAIL() << "after step " << step;
    }
    if (player.Finished()) ++finishedWhilePlaying;
    player.Finish();
    ExpectConsistent(player.Model());
    EXPECT_TRUE(player.Finished()) << "triangles left " << player.Model().TrianglesLeftToComplete() << ", segment "
                                   << player.Model().CurrentSegment() << " of " << player.Model().SegmentsCount();
    // The record outlives the reopened puzzles, so this also shows that no segment is lost or
    // reported twice across them.
    EXPECT_EQ(player.SegmentsReported(), player.Model().SegmentsCount());
  }
  // The random player finishes some levels by itself, so the whole flow is exercised too.
  EXPECT_GT(finishedWhilePlaying, 0);
}

}  // namespace
}  // namespace Quarnel::Pellion
