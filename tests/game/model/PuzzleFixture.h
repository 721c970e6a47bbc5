#pragma once
// Small boards for the rules' tests: a preset built in code, a bus that records what the puzzle
// publishes, and services and a save record that count what they are asked.
#include "data/puzzle/PuzzlePreset.h"
#include "foundation/events/EventBus.h"
#include "gameplay/model/Puzzle.h"
#include "save/PuzzleSaveData.h"
#include "save/SaveFiles.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Quarnel::Pellion::testing {

class PresetBuilder {
 public:
  explicit PresetBuilder(int segments = 1) {
    for (int s = 0; s < segments; ++s) preset_->segmentsBounds.emplace_back(0.1F * static_cast<float>(s), 0, 1, 1);
  }
  PresetBuilder& Vertex(float x, float y) {
    preset_->vertices.emplace_back(glm::vec2(x, y), static_cast<int>(preset_->vertices.size()));
    return *this;
  }
  // A required line of `segment`, listed at both ends.
  PresetBuilder& Line(int a, int b, int segment = 0) {
    preset_->vertices[static_cast<std::size_t>(a)].TryAddConnection(b, segment);
    preset_->vertices[static_cast<std::size_t>(b)].TryAddConnection(a, segment);
    return *this;
  }
  PresetBuilder& Triangle(int a, int b, int c, int segment = 0, bool opensOnStart = false,
                          bool opensAfterNeighbour = false) {
    PuzzlePresetTriangle t(PuzzleTriangleVertex(a), PuzzleTriangleVertex(b), PuzzleTriangleVertex(c), glm::vec4(1),
                           segment);
    t.isOpensOnStart = opensOnStart;
    t.isOpensAfterNeighbour = opensAfterNeighbour;
    preset_->triangles.push_back(t);
    return *this;
  }
  // A triangle and its three edges as required lines.
  PresetBuilder& FilledTriangle(int a, int b, int c, int segment = 0, bool opensAfterNeighbour = false) {
    Line(a, b, segment).Line(b, c, segment).Line(c, a, segment);
    return Triangle(a, b, c, segment, false, opensAfterNeighbour);
  }
  PresetBuilder& AutoLine(int a, int b) {
    preset_->connectionsOnAvailable.emplace_back(a, b);
    return *this;
  }
  std::shared_ptr<PuzzlePreset> Build() { return preset_; }

 private:
  std::shared_ptr<PuzzlePreset> preset_ = std::make_shared<PuzzlePreset>();
};

// Records the rules' events on a bus in publishing order, as "Added 1-2", "Removed 1-2",
// "Triangle 0 last 1-2" and "Segment 0".
class EventRecorder {
 public:
  explicit EventRecorder(Foundation::IEventBus& bus);
  std::vector<std::string> events;
  std::vector<std::string> Take() { return std::exchange(events, {}); }

 private:
  void OnAdded(const PuzzleConnectionAddedEvent& e);
  void OnRemoved(const PuzzleConnectionRemovedEvent& e);
  void OnTriangle(const PuzzleTriangleCompleteEvent& e);
  void OnSegment(const PuzzleSegmentCompleteEvent& e);
};

class CountingServices : public PuzzleServices {
 public:
  bool undoStep = true;
  bool fastUndo = false;
  std::vector<std::string> calls;
  bool IsUndoStepAvailable() override { return undoStep; }
  bool IsFastUndoEnabled() override { return fastUndo; }
  void LogChunkStarted(const std::string& levelID, int number) override;
  void LogChunkCompleted(const std::string& levelID, int number, int undos, int doubleTapUndos, int deadlocks) override;
};

// Keeps each save of a level record as "segments/undos/double taps/deadlocks".
class RecordingSaver : public ISaver {
 public:
  std::vector<std::string> saves;
  void Save(const ISaveable& saveData, SavePriority priority) override;
  void Remove(const std::string& /*path*/) override {}
};

struct SavedLevel {
  std::shared_ptr<RecordingSaver> saver;
  std::shared_ptr<PuzzleSaveData> record;
};
SavedLevel MakeRecord(const std::string& levelID = "level");

// A puzzle wired to a recording bus and counting services.
struct PuzzleRig {
  explicit PuzzleRig(std::shared_ptr<PuzzlePreset> preset, std::string id = "level") : puzzle(std::move(preset), id) {
    puzzle.SetEventBus(&bus);
    puzzle.SetServices(&services);
  }
  bool Draw(int a, int b) { return puzzle.TryAddConnection(a, b, true, true); }
  PuzzleVertex& V(int index) { return puzzle.Vertices()[static_cast<std::size_t>(index)]; }

  Foundation::EventBus bus;
  EventRecorder recorder{bus};
  CountingServices services;
  Puzzle puzzle;
};

std::string Describe(const PuzzleConnection& line);

}  // namespace Quarnel::Pellion::testing

namespace Quarnel::Pellion {
// Lets test failures show lines as "a-b".
inline void PrintTo(const PuzzleConnection& line, std::ostream* out) { *out << testing::Describe(line); }
}  // namespace Quarnel::Pellion
