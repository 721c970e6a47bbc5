#pragma once
// The rules of one level. They decide whether a drawn line is accepted, left on the board as a wrong
// line or refused; fill triangles whose three lines are drawn and let them complete their flagged
// neighbours; open the picture segment by segment and report each completed one; replay the saved
// progress; choose what undo and the hint change; detect deadlock; and count the level's statistics.
//
// Contracts:
// - Main thread only. Every event is published on the bus, once one is set, inside the call that
//   caused it.
// - Lines are compared by id. A drawn line (both vertices hold each other) is either accepted (in
//   CompleteConnections, which may name it more than once) or wrong (in ActiveConnections, only in
//   undo-step mode). Accepted lines never leave; wrong lines leave through RemoveActiveConnection or
//   become accepted when a triangle with that edge completes.
// - The player's input never raises an error: refusals return false.
#include "data/puzzle/PuzzlePreset.h"
#include "engine/async/Task.h"
#include "engine/scene/Signal.h"
#include "foundation/events/IEventBus.h"
#include "gameplay/model/PuzzleEvents.h"
#include "gameplay/model/PuzzleServices.h"
#include "gameplay/model/PuzzleTriangle.h"
#include "gameplay/model/PuzzleVertex.h"
#include "save/PuzzleSaveData.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quarnel::Pellion {

class Puzzle {
 public:
  Puzzle(std::shared_ptr<const PuzzlePreset> preset, std::string id);
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;

  // Both may be null; neither is owned, and both must outlive the puzzle or be reset first.
  void SetEventBus(Foundation::IEventBus* bus) { bus_ = bus; }
  void SetServices(PuzzleServices* services);

  const PuzzlePreset& Preset() const { return *preset_; }
  const std::string& ID() const { return id_; }
  std::vector<PuzzleVertex>& Vertices() { return vertices_; }
  const std::vector<PuzzleVertex>& Vertices() const { return vertices_; }
  std::vector<PuzzleTriangle>& Triangles() { return triangles_; }
  const std::vector<PuzzleTriangle>& Triangles() const { return triangles_; }
  const std::vector<PuzzleConnection>& CompleteConnections() const { return completeConnections_; }
  const std::vector<PuzzleConnection>& ActiveConnections() const { return activeConnections_; }
  const std::vector<PuzzleConnection>& ConnectionsHistory() const { return connectionsHistory_; }
  int TrianglesLeftToComplete() const { return trianglesLeftToComplete_; }
  const PuzzleVertex* LastIncorrectConnectionStart() const { return lastIncorrectConnectionStart_; }
  int IncorrectConnectionsAttempts() const { return incorrectConnectionsAttempts_; }

  // --- Lines and triangles ---

  // The line rule. The player's lines come with both checks on; the game's own drawing with both off.
  // A wrong line left on the board in undo-step mode returns true as well.
  bool TryAddConnection(PuzzleVertex& vertexA, PuzzleVertex& vertexB, bool checkTriangles, bool checkSegment);
  bool TryAddConnection(int indexA, int indexB, bool checkTriangles, bool checkSegment);
  // Removes a wrong line; anything else changes nothing and publishes nothing.
  void RemoveActiveConnection(const PuzzleConnection& connection);
  void CheckTrianglesCompleteness();

  bool IsConnectionExists(const PuzzleVertex& vertexA, const PuzzleVertex& vertexB) const;
  bool IsConnectionExists(int indexA, int indexB) const;
  bool IsConnectionRequiredAndAvailable(const PuzzleVertex& vertexA, const PuzzleVertex& vertexB) const;
  bool IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const;
  bool IsConnectionValid(const PuzzleConnection& connection) const;
  bool IsConnectionInCompleteTriangle(int id) const;
  // Judged from each wrong line's indexA end.
  bool ContainsIncorrectConnections() const;
  std::vector<PuzzleConnection> GetVertexActiveConnections(const PuzzleVertex& vertex) const;
  std::vector<PuzzleConnection> GetVertexIncorrectConnections(const PuzzleVertex& vertex) const;
  // The first on ties; null only without vertices.
  PuzzleVertex* GetVertexWithMostIncorrectConnections();
  PuzzleVertex* GetAvailableVertex();
  // Open vertices of the open segment that still need lines, in index order.
  std::vector<PuzzleVertex*> GetAvailableVertices();
  // Whether a new line would cross or equal a drawn one.
  bool IsIntersectingExisting(const PuzzleConnection& line) const;

  // --- Segments and saved progress ---

  int SegmentsCount() const { return preset_->SegmentsCount(); }
  int CurrentSegment() const { return currentSegmentIndex_; }
  int LastCompleteSegmentIndex() const { return lastCompleteSegmentIndex_; }
  bool IsInitialized() const { return isInitialized_; }
  bool IsComplete() const { return trianglesLeftToComplete_ == 0 && currentSegmentIndex_ == SegmentsCount() - 1; }
  const std::shared_ptr<PuzzleSaveData>& PuzzleSave() const { return savePuzzleData_; }

  // Attaches the level's record from the services. The puzzle must outlive the task.
  engine::Task<> Load();
  // Attaches a record directly (null detaches).
  void AttachSave(std::shared_ptr<PuzzleSaveData> record) { savePuzzleData_ = std::move(record); }
  // Opens segment 0, replays the saved segments, skips segments that need nothing more and announces the
  // open segment. Runs once.
  void Initialize();
  // After a completed segment was shown: opens and announces the next one.
  void TryOpenNextSegment();
  // Every open vertex is current-complete.
  bool IsSegmentComplete() const;
  // Reports a newly complete segment, or else runs the deadlock test.
  void CheckSegmentCompleteness();
  // True when no pair of the open segment's vertices that still need lines can be joined without
  // crossing; a true answer counts one deadlock.
  bool IsDeadLocked();

  std::vector<PuzzleConnection> GetUndoConnections() const;
  std::vector<PuzzleConnection> GetHintConnectionsToRemove() const;
  std::vector<PuzzleConnection> GetHintConnectionsToAdd() const;

  // Raised when a segment opens.
  engine::Signal<const PuzzleSegmentOpenedEvent&> OnSegmentOpened;

  // --- Statistics ---

  int TotalUndos() const { return totalUndos_; }
  int TotalDoubleTapUndos() const { return totalDoubleTapUndos_; }
  int TotalDeadlocks() const { return totalDeadlocks_; }
  int SegmentUndosCount() const { return segmentUndosCount_; }
  int SegmentDoubleTapUndosCount() const { return segmentDoubleTapUndosCount_; }
  int SegmentDeadlocksCount() const { return segmentDeadlocksCount_; }
  // One per undo that removed lines, however many.
  void IncreaseSegmentUndosCount() { ++segmentUndosCount_; }
  // One per double tap that removed at least one line.
  void IncreaseSegmentDoubleTapUndosCount() { ++segmentDoubleTapUndosCount_; }
  void IncreaseLevelTotalCompletedLinesErrors();
  void IncreaseLevelTotalWrongLinesErrors();
  void IncreaseLevelTotalZoomsButton();
  void IncreaseLevelTotalZoomsFingers();

 private:
  template <class T>
  void Publish(T event) {
    if constexpr (requires { event.sender; }) event.sender = this;
    if (bus_ != nullptr) bus_->Publish(event);
  }
  void TrackWrongAttempt(const PuzzleConnection& line);
  bool IsUndoStepAvailable() const;
  void CheckTriangleCompleteness(PuzzleTriangle& triangle);
  void CompleteTriangle(PuzzleTriangle& triangle);
  void CheckTriangleNeighbours(const PuzzleTriangle& triangle);
  void CheckIncorrectTrianglesForConnection(const PuzzleConnection& line);
  bool ContainsComplete(const PuzzleConnection& line) const;
  void Accept(const PuzzleConnection& line);
  void AddToHistory(const PuzzleConnection& line);

  void OpenNextSegment();
  void MessageSegmentOpened();
  void RestoreSave();
  void CompleteSegment();
  void ReportSegmentIfComplete();
  // The vertex with the most lines left in the open segments, the first on ties.
  const PuzzleVertex* HintVertex() const;

  std::shared_ptr<const PuzzlePreset> preset_;
  std::string id_;
  Foundation::IEventBus* bus_ = nullptr;
  PuzzleServices* services_;
  std::shared_ptr<PuzzleSaveData> savePuzzleData_;

  std::vector<PuzzleConnection> completeConnections_;
  std::vector<PuzzleConnection> activeConnections_;
  std::vector<PuzzleConnection> connectionsHistory_;
  // Every drawn line once with its bounding box, for the crossing test. A triangle completes only over
  // drawn lines, so this is exactly the lines whose vertices hold each other.
  struct DrawnLine {
    PuzzleConnection line;
    glm::vec2 low, high;
  };
  std::vector<DrawnLine> drawn_;
  // The ids of the accepted lines and of the history's lines.
  std::unordered_set<int> completeIds_;
  std::unordered_set<int> historyIds_;
  // The vertices' positions, for the crossing test.
  std::vector<glm::vec2> positions_;
  std::unordered_set<int> autoLineIds_;
  std::vector<PuzzleVertex> vertices_;
  std::vector<PuzzleTriangle> triangles_;

  int currentSegmentIndex_ = -1;
  int lastCompleteSegmentIndex_ = -1;
  bool isInitialized_ = false;
  // While saved progress is replayed, no segment is reported or counted.
  bool replaying_ = false;
  int trianglesLeftToComplete_ = 0;
  PuzzleVertex* lastIncorrectConnectionStart_ = nullptr;
  int incorrectConnectionsAttempts_ = 0;

  int totalUndos_ = 0;
  int totalDoubleTapUndos_ = 0;
  int totalDeadlocks_ = 0;
  int segmentUndosCount_ = 0;
  int segmentDoubleTapUndosCount_ = 0;
  int segmentDeadlocksCount_ = 0;
};

}  // namespace Quarnel::Pellion
