/*
 * Runs the board: it borrows a view for each vertex from a pool, creates and tracks the line
 * views, and steps the triangles' fill handlers. Initialize must come first, as it makes the pool,
 * the vertex slots and the picture's mesh that AddVertex and AddTriangle need; without them those
 * two do nothing. Slots are found by vertex index, lines and triangles by id. RealizeVertices
 * hands the vertex views back, at the latest when the board is destroyed.
 */
#include "gameplay/view/PuzzleView.h"

#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleTrianglesMesh.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

namespace {
// Kept in the run's state and not in a view, so boards of the same run borrow from one pool.
struct VertexViewsPool {
  std::unique_ptr<Foundation::Utils::SimpleObjectsPool<PuzzleVertexView>> pool;
};

engine::Node* MakeRoot(engine::Node& board, const char* name) {
  auto* root = engine::Node::Create(name);
  root->SetParent(&board, false);
  root->SetLayer(board.Layer());
  root->SetLocalPosition(glm::vec3(0.0F));
  root->SetLocalScale(board.LossyScale());
  return root;
}
}  // namespace

// Null when there is no current run or no board has been initialized in it, so callers must check.
Foundation::Utils::SimpleObjectsPool<PuzzleVertexView>* PuzzleView::Pool() {
  auto* run = engine::RunState::TryCurrent();
  return run != nullptr ? run->Get<VertexViewsPool>().pool.get() : nullptr;
}

void PuzzleView::Awake() {
  linesRoot_ = MakeRoot(GetNode(), "Lines");
  verticesRoot_ = MakeRoot(GetNode(), "Vertices");
}

void PuzzleView::Initialize(std::span<PuzzleVertex> vertices, const PuzzlePreset& preset,
                            std::shared_ptr<engine::Texture> texture) {
  auto& shared = engine::RunState::Current().Get<VertexViewsPool>();
  // The first board of a run makes the pool from its own template; later ones find it ready.
  if (!shared.pool) {
    shared.pool =
        std::make_unique<Foundation::Utils::SimpleObjectsPool<PuzzleVertexView>>(vertexViewTemplate_, kPoolSize);
  }
  // Sized once. RealizeVertices empties the slots but keeps their number, so vertices can be added
  // again afterwards.
  if (vertices_.empty()) vertices_.resize(vertices.size());
  // A second call leaves the mesh alone, which CreateMesh would refuse to build twice.
  if (meshController_) return;
  auto* node = engine::Node::Create("PuzzleMesh");
  node->SetParent(&GetNode(), false);
  node->SetLayer(GetNode().Layer());
  node->SetLocalPosition(glm::vec3(0.0F));
  node->SetLocalScale(glm::vec3(1.0F));
  auto* mesh = node->AddComponent<PuzzleTrianglesMeshController>();
  const auto triangles = PuzzleTrianglesMesh::TrianglesOf(preset);
  mesh->CreateMesh(triangles, std::move(texture));
  meshController_ = mesh;
}

void PuzzleView::AddVertex(PuzzleVertex& vertex) {
  auto* pool = Pool();
  const auto index = static_cast<std::size_t>(vertex.Index());
  if (pool == nullptr || index >= vertices_.size()) return;
  auto borrowed = pool->GetObject();
  if (!borrowed) return;
  // The plain pointer is taken before the handle moves into its slot, where it stays until the
  // view is released.
  PuzzleVertexView* view = borrowed->Object();
  vertices_[index] = std::move(borrowed);
  view->Initialize(vertex);
  auto& node = view->GetNode();
  node.SetParent(verticesRoot_.TryGet(), true);
  // Position and scale are set after the change of parent, which keeps the world placement and
  // would otherwise leave the view where the pool had it.
  node.SetLocalPosition({vertex.Position(), 0.0F});
  node.SetLocalScale(glm::vec3(1.0F));
  // Must follow SetLocalScale above, because it writes the same scale and would be reset to 1.
  view->SetScaleMultiplier(scaleMultiplier_);
}

void PuzzleView::RealizeVertices() {
  // Sent before anything is released, so listeners can still let go of views that hold their
  // vertices. With no slot filled it is not sent, so a repeated call is silent.
  if (std::ranges::any_of(vertices_, [](const Slot& slot) { return slot != nullptr; })) OnVerticesReleased.Emit();
  for (auto& slot : vertices_) {
    if (!slot) continue;
    // The view drops its vertex before it goes back, or the vertex's signal would still reach it
    // in the pool.
    if (auto* view = slot->Object()) view->ClearData();
    slot->Dispose();
    slot.reset();
  }
}

PuzzleVertexView* PuzzleView::SlotView(std::size_t index) const {
  return index < vertices_.size() && vertices_[index] ? vertices_[index]->Object() : nullptr;
}

bool PuzzleView::TryGetVertex(glm::vec2 position, PuzzleVertexView*& view) const {
  view = nullptr;
  float best = 0.0F;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    auto* candidate = SlotView(i);
    float distance = 0.0F;
    if (candidate == nullptr || !candidate->IsTouched(position, distance)) continue;
    // Touch areas can overlap, so the nearest wins: with distances 0.2 and 0.1 the second is
    // taken. On a tie the lower index stays.
    if (view == nullptr || distance < best) {
      view = candidate;
      best = distance;
    }
  }
  return view != nullptr;
}

bool PuzzleView::TryGetVertex(int index, PuzzleVertexView*& view) const {
  view = index >= 0 ? SlotView(static_cast<std::size_t>(index)) : nullptr;
  return view != nullptr;
}

bool PuzzleView::TryGetVertexForConnection(glm::vec2 position, int currentIndex, PuzzleVertexView*& view) const {
  view = nullptr;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    auto* candidate = SlotView(i);
    float distance = 0.0F;
    if (candidate == nullptr || !candidate->IsTouched(position, distance)) continue;
    // Needs no null check, since IsTouched is false for a view without a vertex.
    const PuzzleVertex* vertex = candidate->Data();
    // Takes the first vertex that fits, not the nearest: one that cannot take a line from
    // currentIndex is passed over even when the finger is closer to it.
    if (vertex->ContainsRequiredAvailableConnection(currentIndex) && vertex->CanAddConnection(currentIndex)) {
      view = candidate;
      return true;
    }
  }
  return false;
}

PuzzleVertexView* PuzzleView::FindView(const PuzzleVertex& vertex) const {
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    // Compares addresses, so an equal copy of the vertex finds nothing.
    if (auto* view = SlotView(i); view != nullptr && view->Data() == &vertex) return view;
  }
  return nullptr;
}

std::vector<PuzzleVertexView*> PuzzleView::GetAvailableVertices() const {
  std::vector<PuzzleVertexView*> found;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    auto* view = SlotView(i);
    if (view != nullptr && view->Data() != nullptr && view->Data()->IsAvailable() && !view->Data()->IsCurrentComplete())
      found.push_back(view);
  }
  return found;
}

PuzzleVertexView* PuzzleView::GetAvailableVertex() const {
  const auto found = GetAvailableVertices();
  // The available vertex with the lowest index, as the list is built in slot order.
  return found.empty() ? nullptr : found.front();
}

std::vector<PuzzleVertexView*> PuzzleView::GetVerticesForConnectionInBounds(const engine::Bounds& bounds) const {
  const auto candidates = GetAvailableVertices();
  PuzzleVertexView* first = nullptr;
  for (auto* view : candidates) {
    const glm::vec2 p = view->Data()->Position();
    // Vertices lie in the plane z = 0, so bounds that do not include it contain none of them.
    if (p.x >= bounds.min.x && p.x <= bounds.max.x && p.y >= bounds.min.y && p.y <= bounds.max.y &&
        0.0F >= bounds.min.z && 0.0F <= bounds.max.z) {
      first = view;
      break;
    }
  }
  // With no available vertex inside the bounds, the search starts from the first available one
  // anywhere.
  if (first == nullptr) first = GetAvailableVertex();
  if (first == nullptr) return {};
  for (auto* view : candidates) {
    // Only the first vertex is matched to the bounds; its partner may lie outside them. If it has
    // no partner the result is empty, and no other start is tried.
    if (first->Data()->ContainsRequiredAvailableAndInactiveConnection(*view->Data())) return {first, view};
  }
  return {};
}

PuzzleVertexView* PuzzleView::OutOfBounds(const engine::Bounds& bounds, bool farthest) const {
  const glm::vec3 centre = bounds.Center();
  const glm::vec3 size = bounds.Size();
  PuzzleVertexView* best = nullptr;
  float bestM = 0.0F;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    auto* view = SlotView(i);
    if (view == nullptr || view->Data() == nullptr || view->Data()->CurrentConnectionsLeft() <= 0) continue;
    const glm::vec3 p = view->GetNode().Position();
    // How far the view lies beyond the nearest edges, on the worse axis. For bounds centred on 0
    // with size 4 by 2, a view at (3, 0.5) gives max(3 - 2, 0.5 - 1) = 1. Zero or less means
    // inside or on the edge.
    const float m = std::max(std::abs(p.x - centre.x) - (size.x / 2), std::abs(p.y - centre.y) - (size.y / 2));
    if (m <= 0.0F) continue;
    if (best == nullptr || (farthest ? m > bestM : m < bestM)) {
      best = view;
      bestM = m;
    }
  }
  return best;
}

PuzzleVertexView* PuzzleView::GetClosestOutOfBoundsVertex(const engine::Bounds& bounds) const {
  return OutOfBounds(bounds, false);
}

PuzzleVertexView* PuzzleView::GetFarthestOutOfBoundsVertex(const engine::Bounds& bounds) const {
  return OutOfBounds(bounds, true);
}

PuzzleLineView* PuzzleView::AddLine(int id, glm::vec2 start, glm::vec2 end) {
  // An id already on the board moves its line instead of adding a second one; either way the line
  // ends in its default highlight.
  PuzzleLineView* line = TryUpdateLine(id, start, end);
  if (line == nullptr) {
    line = lineViewTemplate_.Instantiate<PuzzleLineView>(linesRoot_.TryGet());
    if (line == nullptr) return nullptr;
    auto& node = line->GetNode();
    node.SetName(fmt::format("{0} {1}", node.Name(), id));
    node.SetLocalPosition(glm::vec3(0.0F));
    node.SetLocalScale(glm::vec3(1.0F));
    line->SetStartPosition(start);
    line->SetEndPosition(end);
    line->SetScaleMultiplier(scaleMultiplier_);
    line->SetID(id);
    lines_.emplace_back(line);
  }
  line->HighlightDefault();
  return line;
}

PuzzleLineView* PuzzleView::TryUpdateLine(int id, glm::vec2 start, glm::vec2 end) {
  for (const auto& ref : lines_) {
    auto* line = ref.TryGet();
    if (line == nullptr || line->ID() != id) continue;
    line->SetStartPosition(start);
    line->SetEndPosition(end);
    return line;
  }
  return nullptr;
}

void PuzzleView::RemoveLine(int id) {
  // Runs backwards so that erasing does not shift entries still to be visited. It removes each
  // line with this id and also clears out references whose line is already gone.
  for (auto i = lines_.size(); i-- > 0;) {
    auto* line = lines_[i].TryGet();
    if (line != nullptr && line->ID() != id) continue;
    if (line != nullptr) engine::Destroy(&line->GetNode());
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Stops tracking the line but leaves its node alive for the caller. From then on scale changes,
// HasLine and RemoveLine no longer reach it.
PuzzleLineView* PuzzleView::RemoveLineFromTrack(int id) {
  for (auto i = lines_.size(); i-- > 0;) {
    auto* line = lines_[i].TryGet();
    if (line == nullptr || line->ID() != id) continue;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    return line;
  }
  return nullptr;
}

bool PuzzleView::HasLine(int id) const {
  return std::ranges::any_of(lines_, [id](const auto& ref) {
    const auto* line = ref.TryGet();
    return line != nullptr && line->ID() == id;
  });
}

int PuzzleView::GetLineID(const PuzzleVertexView* a, const PuzzleVertexView* b) {
  // Returns 0 when either end has no vertex to take an index from.
  if (a == nullptr || b == nullptr || a->Data() == nullptr || b->Data() == nullptr) return 0;
  return GetLineID(a->Data()->Index(), b->Data()->Index());
}

void PuzzleView::AddTriangle(int id, const PuzzleTriangleViewVertex& a, const PuzzleTriangleViewVertex& b,
                             const PuzzleTriangleViewVertex& c, glm::vec4 /*color*/) {
  auto* mesh = meshController_.TryGet();
  if (mesh == nullptr || !mesh->HasMesh()) return;
  // The handler points into the controller's mesh, so it depends on that mesh staying in place.
  // The colour argument is not used: the mesh already has its colours from the preset.
  PuzzleTriangleHandler handler(mesh->Mesh());
  handler.SetID(id);
  handler.SetCorners(a, b, c);
  triangles_.push_back(handler);
}

void PuzzleView::FillTriangle(int triangleId, const PuzzleConnection& lastConnection) {
  const auto found = std::ranges::find(triangles_, triangleId, &PuzzleTriangleHandler::ID);
  // The sweep leads from IndexB, the end of the completing line. The waves below play at both ends
  // even when no triangle has this id.
  if (found != triangles_.end()) found->PlayFillAnimation(lastConnection.IndexB());
  PuzzleVertexView* view = nullptr;
  if (TryGetVertex(lastConnection.IndexA(), view)) view->HighlightWave();
  if (TryGetVertex(lastConnection.IndexB(), view)) view->HighlightWave();
}

engine::Task<> PuzzleView::WaitTriangleAnimationComplete(engine::CancellationToken token) {
  auto linked = engine::CancellationTokenSource::CreateLinked({DestroyToken(), token});
  while (!linked.IsCancellationRequested()) {
    // Checked before the frame is awaited, so the wait lasts at least one frame and ends one frame
    // after the check that finds nothing moving. Triangles not yet stepped do not count.
    // Cancelling, or destroying the board, ends the loop at its next check.
    const bool animating = std::ranges::any_of(triangles_, [](const PuzzleTriangleHandler& t) {
      return t.State() == PuzzleTriangleHandler::TriangleState::Animating;
    });
    co_await engine::NextFrame();
    if (!animating) break;
  }
  linked.Dispose();
}

void PuzzleView::SetScaleMultiplier(float m) {
  // Kept so that vertices and lines added later start at the same scale.
  scaleMultiplier_ = m;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    if (auto* view = SlotView(i)) view->SetScaleMultiplier(m);
  }
  for (const auto& ref : lines_) {
    if (auto* line = ref.TryGet()) line->SetScaleMultiplier(m);
  }
}

void PuzzleView::SetLinesVisibility(bool visible) {
  if (auto* root = linesRoot_.TryGet()) root->SetActive(visible);
}

void PuzzleView::Update() {
  for (auto& triangle : triangles_) triangle.Update();
}

void PuzzleView::OnDisable() {
  // One more step as the board is disabled: a triangle not yet stepped becomes full, while one in
  // mid-sweep gains only 0.05.
  for (auto& triangle : triangles_) triangle.Update();
}

void PuzzleView::OnDestroy() { RealizeVertices(); }

}  // namespace Quarnel::Pellion
