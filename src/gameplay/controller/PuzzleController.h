#pragma once
// Owns one level's puzzle on the gameplay scene: loads the preset and builds the rules, hands the board
// its vertices and triangles, turns the finger's drag into judged lines with sound, haptics and
// statistics, keeps the board in step with the rules' events, applies undo, double tap and hints, and
// leads from one completed segment to the next until the picture is complete.
//
// While one level replaces another both controllers live for a moment: each hears only its own
// puzzle's events. Points are in the board's local space.
#include "gameplay/controller/GameplayPuzzleServices.h"
#include "gameplay/input/PuzzleInputState.h"
#include "gameplay/model/Puzzle.h"
#include "gameplay/model/PuzzleEvents.h"

#include "data/LevelPreset.h"
#include "data/PuzzleResourcesManager.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Quarnel::Foundation {
class IEventBus;
}

namespace Quarnel::Pellion {

class PuzzleView;
class PuzzleVertexView;
class PuzzleLineView;

class PuzzleController final : public engine::Component {
 public:
  using AsyncOperationStatus = Foundation::Utils::AsyncOperationStatus;

  void SetView(PuzzleView* view);
  PuzzleView* View() const;
  PuzzleResourcesManager& Resources() { return resources_; }
  Puzzle* Data() const { return data_.get(); }
  int HintsUsed() const { return hintsUsed_; }
  int TrianglesLeft() const { return data_ ? data_->TrianglesLeftToComplete() : 0; }

  engine::Task<AsyncOperationStatus> Load(std::shared_ptr<const LevelPreset> levelPreset);
  void Initialize();

  // The finger's drag.
  void StartConnection(PuzzleVertexView* startVertex, glm::vec2 point);
  void UpdateConnection(PuzzleVertexView* startVertex, glm::vec2 point);
  void EndConnection();
  void EndConnection(PuzzleVertexView* startVertex, glm::vec2 point);
  void EndConnection(PuzzleVertexView* startVertex, int endVertexIndex);
  bool IsValidConnection(PuzzleVertexView* startVertex, int endVertexIndex, PuzzleVertexView*& endVertex) const;
  bool TryGetVertex(glm::vec2 point, PuzzleVertexView*& view) const;
  bool TryGetVertexForConnection(glm::vec2 point, int currentIndex, PuzzleVertexView*& view) const;
  void RemoveVertexActiveConnections(const PuzzleVertex& vertex);

  bool TryUndo();
  bool TryUseHint();

  bool IsDeadLocked() { return data_ && data_->IsDeadLocked(); }
  bool IsConnectionExists(const PuzzleVertex& a, const PuzzleVertex& b) const {
    return data_ && data_->IsConnectionExists(a, b);
  }
  bool IsConnectionRequiredAndAvailable(const PuzzleConnection& c) const {
    return data_ && data_->IsConnectionRequiredAndAvailable(c);
  }
  bool IsConnectionRequiredAndAvailable(const PuzzleVertex& a, const PuzzleVertex& b) const {
    return data_ && data_->IsConnectionRequiredAndAvailable(a, b);
  }
  bool IsConnectionInCompleteTriangle(int id) const { return data_ && data_->IsConnectionInCompleteTriangle(id); }
  bool ContainsIncorrectConnections() const { return data_ && data_->ContainsIncorrectConnections(); }
  PuzzleVertexView* GetAvailableVertex() const;
  std::vector<PuzzleVertexView*> GetAvailableVertices() const;
  std::vector<PuzzleVertexView*> GetVerticesForConnectionInBounds(const engine::Bounds& bounds) const;
  PuzzleVertexView* GetVertexWithMostIncorrectConnections() const;
  bool TryAddConnection(PuzzleVertex& a, PuzzleVertex& b) { return data_ && data_->TryAddConnection(a, b, true, true); }
  bool TryAddConnection(int a, int b) { return data_ && data_->TryAddConnection(a, b, true, true); }

  // Removes a wrong line from the rules and the board; listeners hear the removal twice. True when the
  // rules really removed it.
  bool RemoveActiveConnection(const PuzzleConnection& connection);

  // The handlers of the puzzle's events; each ignores another puzzle's.
  void OnConnectionAdded(const PuzzleConnectionAddedEvent& event);
  void OnTriangleComplete(const PuzzleTriangleCompleteEvent& event);
  void OnSegmentComplete(const PuzzleSegmentCompleteEvent& event);
  void OnSegmentOpened(const PuzzleSegmentOpenedEvent& event);
  void OnInputStateChanged(const PuzzleInputStateChangedEvent& event);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> CompleteSegmentAsync();
  template <class T>
  void Publish(const T& event) const;
  void Unwire();

  engine::Ref<PuzzleView> _view;
  engine::CancellationTokenSource objectCTS_;
  PuzzleResourcesManager resources_;
  GameplayPuzzleServices services_;
  std::unique_ptr<Puzzle> data_;
  std::shared_ptr<const LevelPreset> preset_;
  std::shared_ptr<Foundation::IEventBus> bus_;
  int hintsUsed_ = 0;
  bool wired_ = false;
};

}  // namespace Quarnel::Pellion
