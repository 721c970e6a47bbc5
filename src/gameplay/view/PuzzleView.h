#pragma once
// The board of the level being played: the picture's one triangle mesh, a line view per drawn line and
// a pooled vertex view per vertex of the open segment. The puzzle controller drives it and it hears no
// puzzle event itself. Positions are in the board's local space, which is the world's: the board sits
// at the origin with scale 1.
#include "gameplay/view/PuzzleLineView.h"
#include "gameplay/view/PuzzleTriangleHandler.h"
#include "gameplay/view/PuzzleTriangleViewVertex.h"
#include "gameplay/view/PuzzleTrianglesMeshController.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "data/puzzle/PuzzleConnection.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <vector>

namespace Quarnel::Pellion {

class PuzzlePreset;
class PuzzleTriangle;
class PuzzleVertex;

class PuzzleView final : public engine::Component {
 public:
  static constexpr int kPoolSize = 25;

  void SetVertexViewTemplate(engine::Template value) { vertexViewTemplate_ = std::move(value); }
  void SetLineViewTemplate(engine::Template value) { lineViewTemplate_ = std::move(value); }

  // Once per board: the pool (made by the first board of the run), the slots, the picture's mesh.
  void Initialize(std::span<PuzzleVertex> vertices, const PuzzlePreset& preset,
                  std::shared_ptr<engine::Texture> texture);

  void AddVertex(PuzzleVertex& vertex);
  // Every vertex view goes back to the pool. Raises OnVerticesReleased first when any was bound.
  void RealizeVertices();
  // Before the views of a segment go back to the pool: whoever holds one must let it go.
  engine::Signal<> OnVerticesReleased;

  bool TryGetVertex(glm::vec2 position, PuzzleVertexView*& view) const;
  bool TryGetVertex(int index, PuzzleVertexView*& view) const;
  bool TryGetVertexForConnection(glm::vec2 position, int currentIndex, PuzzleVertexView*& view) const;
  PuzzleVertexView* FindView(const PuzzleVertex& vertex) const;
  PuzzleVertexView* GetAvailableVertex() const;
  std::vector<PuzzleVertexView*> GetAvailableVertices() const;
  // The two vertices of the pulse hint, or empty.
  std::vector<PuzzleVertexView*> GetVerticesForConnectionInBounds(const engine::Bounds& bounds) const;
  PuzzleVertexView* GetClosestOutOfBoundsVertex(const engine::Bounds& bounds) const;
  PuzzleVertexView* GetFarthestOutOfBoundsVertex(const engine::Bounds& bounds) const;

  PuzzleLineView* AddLine(int id, glm::vec2 start, glm::vec2 end);
  PuzzleLineView* TryUpdateLine(int id, glm::vec2 start, glm::vec2 end);
  void RemoveLine(int id);
  // Takes the last line with this id off the board's list without destroying it; null when none.
  PuzzleLineView* RemoveLineFromTrack(int id);
  bool HasLine(int indexA, int indexB) const { return HasLine(GetLineID(indexA, indexB)); }
  bool HasLine(int id) const;
  static int GetLineID(int indexA, int indexB) { return PuzzleConnection::GetID(indexA, indexB); }
  static int GetLineID(const PuzzleVertexView* a, const PuzzleVertexView* b);
  static int GetActiveID() { return 0; }
  std::size_t LineCount() const { return lines_.size(); }

  void AddTriangle(int id, const PuzzleTriangleViewVertex& a, const PuzzleTriangleViewVertex& b,
                   const PuzzleTriangleViewVertex& c, glm::vec4 color);
  void FillTriangle(int triangleId, const PuzzleConnection& lastConnection);
  const std::vector<PuzzleTriangleHandler>& Triangles() const { return triangles_; }
  // At least one frame, then frames until no fill runs; completes normally when cancelled.
  engine::Task<> WaitTriangleAnimationComplete(engine::CancellationToken token);

  float ScaleMultiplier() const { return scaleMultiplier_; }
  void SetScaleMultiplier(float m);
  PuzzleTrianglesMeshController* TrianglesMesh() const { return meshController_.TryGet(); }
  void SetLinesVisibility(bool visible);
  engine::Node* VerticesRoot() const { return verticesRoot_.TryGet(); }
  engine::Node* LinesRoot() const { return linesRoot_.TryGet(); }

  // The run's shared pool of vertex views; null before the first board.
  static Foundation::Utils::SimpleObjectsPool<PuzzleVertexView>* Pool();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Slot = std::unique_ptr<Foundation::Utils::PoolableObjectContainer<PuzzleVertexView>>;
  PuzzleVertexView* SlotView(std::size_t index) const;
  PuzzleVertexView* OutOfBounds(const engine::Bounds& bounds, bool farthest) const;

  engine::Template vertexViewTemplate_;
  engine::Template lineViewTemplate_;
  std::vector<Slot> vertices_;
  std::vector<engine::Ref<PuzzleLineView>> lines_;
  std::vector<PuzzleTriangleHandler> triangles_;
  engine::Ref<engine::Node> verticesRoot_;
  engine::Ref<engine::Node> linesRoot_;
  engine::Ref<PuzzleTrianglesMeshController> meshController_;
  float scaleMultiplier_ = 1.0F;
};

}  // namespace Quarnel::Pellion
