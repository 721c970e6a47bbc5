/*
 * Keeps a level's board: the lines drawn, the lines accepted and the triangles they complete. A
 * line enters through TryAddConnection, which tests it, records it and then checks the triangles;
 * a completed triangle can open its neighbours, which add lines in turn, so these methods call
 * each other in a loop. Wrong lines that stay on the board are in activeConnections_, accepted
 * ones in completeConnections_, and drawn_ holds both for the crossing test. Events go out between
 * these steps, so a handler may call back in and change the lists.
 */
#include "gameplay/model/Puzzle.h"

#include "gameplay/model/LinesMathHelper.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Quarnel::Pellion {
namespace {

// Built on first use and shared by every puzzle that has been given no services of its own.
PuzzleServices& DefaultServices() {
  static PuzzleServices services;
  return services;
}

bool ShareAnEnd(const PuzzleConnection& x, const PuzzleConnection& y) {
  return x.IndexA() == y.IndexA() || x.IndexA() == y.IndexB() || x.IndexB() == y.IndexA() || x.IndexB() == y.IndexB();
}

}  // namespace

Puzzle::Puzzle(std::shared_ptr<const PuzzlePreset> preset, std::string id)
    : preset_(std::move(preset)), id_(std::move(id)), services_(&DefaultServices()) {
  // The list is filled only here. TrackWrongAttempt keeps a pointer to an element, which would
  // dangle if the list grew later.
  vertices_.reserve(preset_->vertices.size());
  for (const auto& vertex : preset_->vertices) {
    vertices_.emplace_back(vertex);
    // Runs parallel to vertices_. Lines carry vertex indices and look up both lists with them, so
    // a vertex's Index() must equal its place in the preset.
    positions_.push_back(vertex.position);
  }
  triangles_.reserve(preset_->triangles.size());
  for (std::size_t i = 0; i < preset_->triangles.size(); ++i) {
    triangles_.emplace_back(preset_->triangles[i], static_cast<int>(i));
  }
  for (const auto& line : preset_->connectionsOnAvailable) autoLineIds_.insert(line.ID());
  trianglesLeftToComplete_ = static_cast<int>(triangles_.size());
}

// Only the pointer is kept, so the services must outlive their use here. Null goes back to the
// shared defaults.
void Puzzle::SetServices(PuzzleServices* services) { services_ = services != nullptr ? services : &DefaultServices(); }

bool Puzzle::IsUndoStepAvailable() const { return services_->IsUndoStepAvailable(); }

bool Puzzle::TryAddConnection(int indexA, int indexB, bool checkTriangles, bool checkSegment) {
  const int count = static_cast<int>(vertices_.size());
  if (indexA < 0 || indexA >= count || indexB < 0 || indexB >= count) return false;
  return TryAddConnection(vertices_[static_cast<std::size_t>(indexA)], vertices_[static_cast<std::size_t>(indexB)],
                          checkTriangles, checkSegment);
}

// The order of the tests decides what counts as a mistake. A line from a vertex to itself, or one
// that either vertex refuses, returns false without a trace; a crossing line or one that isn't
// wanted is counted as a wrong attempt.
bool Puzzle::TryAddConnection(PuzzleVertex& vertexA, PuzzleVertex& vertexB, bool checkTriangles, bool checkSegment) {
  if (&vertexA == &vertexB) return false;
  const PuzzleConnection line(vertexA.Index(), vertexB.Index());
  if (!vertexA.CanAddConnection(vertexB) || !vertexB.CanAddConnection(vertexA)) return false;
  if (IsIntersectingExisting(line)) {
    TrackWrongAttempt(line);
    return false;
  }
  const bool undoStep = IsUndoStepAvailable();
  // A line listed in connectionsOnAvailable is accepted without asking the vertices whether they
  // require it.
  const bool accepted = autoLineIds_.contains(line.ID()) || IsConnectionRequiredAndAvailable(line);
  if (accepted) {
    lastIncorrectConnectionStart_ = nullptr;
    incorrectConnectionsAttempts_ = 0;
  } else {
    TrackWrongAttempt(line);
    // A wrong line is counted either way, but it stays on the board only when the undo step is
    // available.
    if (!undoStep) return false;
  }
  if (accepted) {
    Accept(line);
  } else {
    activeConnections_.push_back(line);
  }
  AddToHistory(line);
  const glm::vec2 p1 = vertexA.Position();
  const glm::vec2 p2 = vertexB.Position();
  // The corners of the bounding box are stored with the line, so that IsIntersectingExisting can
  // rule it out without working them out again.
  drawn_.push_back({line, glm::min(p1, p2), glm::max(p1, p2)});
  vertexA.TryAddConnection(vertexB);
  vertexB.TryAddConnection(vertexA);
  // The lists and both vertices already know the line here, so a handler that asks about the board
  // finds it complete.
  Publish(PuzzleConnectionAddedEvent{line});
  // The methods that open a triangle add its edges with both checks off and complete the triangle
  // themselves after the third edge. Otherwise each edge would start another walk over all
  // triangles from inside the current one.
  if (checkTriangles) CheckTrianglesCompleteness();
  if (checkSegment) CheckSegmentCompleteness();
  CheckIncorrectTrianglesForConnection(line);
  return true;
}

// Counts wrong attempts in a row by the line's IndexA vertex: attempts from 3, 3 and 5 give 1, 2
// and 1. An accepted line sets the count back to 0.
void Puzzle::TrackWrongAttempt(const PuzzleConnection& line) {
  PuzzleVertex* start = &vertices_[static_cast<std::size_t>(line.IndexA())];
  if (lastIncorrectConnectionStart_ == start) {
    ++incorrectConnectionsAttempts_;
  } else {
    lastIncorrectConnectionStart_ = start;
    incorrectConnectionsAttempts_ = 1;
  }
}

bool Puzzle::IsIntersectingExisting(const PuzzleConnection& line) const {
  const glm::vec2 p1 = positions_[static_cast<std::size_t>(line.IndexA())];
  const glm::vec2 p2 = positions_[static_cast<std::size_t>(line.IndexB())];
  const glm::vec2 low = glm::min(p1, p2);
  const glm::vec2 high = glm::max(p1, p2);
  // Every drawn line, wrong or accepted, once: the same answer as the wrong lines followed by the
  // accepted list, which may repeat a line.
  return std::ranges::any_of(drawn_, [&](const DrawnLine& drawn) {
    // A line already drawn counts as crossing. This must come before the shared end test, which
    // would let the repeat through.
    if (drawn.line.ID() == line.ID()) return true;
    // Lines that meet in a vertex touch there, and AreSegmentsIntersecting counts touching as
    // crossing, so no vertex could hold two lines without this exception.
    if (ShareAnEnd(line, drawn.line)) return false;
    if (high.x < drawn.low.x || drawn.high.x < low.x || high.y < drawn.low.y || drawn.high.y < low.y) return false;
    glm::vec2 point;
    return LinesMathHelper::AreSegmentsIntersecting(p1, p2, positions_[static_cast<std::size_t>(drawn.line.IndexA())],
                                                    positions_[static_cast<std::size_t>(drawn.line.IndexB())], point);
  });
}

void Puzzle::RemoveActiveConnection(const PuzzleConnection& connection) {
  // Goes backwards so that erasing an entry doesn't shift those still to be visited. A line that
  // isn't in activeConnections_ is left as it is.
  for (auto i = static_cast<std::ptrdiff_t>(activeConnections_.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<std::ptrdiff_t>(activeConnections_.size())) continue;  // a handler removed more
    if (activeConnections_[static_cast<std::size_t>(i)].ID() != connection.ID()) continue;
    activeConnections_.erase(activeConnections_.begin() + i);
    if (auto it = std::ranges::find(connectionsHistory_, connection); it != connectionsHistory_.end()) {
      connectionsHistory_.erase(it);
      // The id must go together with the history entry, or AddToHistory would skip the line when
      // it is drawn again.
      historyIds_.erase(connection.ID());
    }
    std::erase_if(drawn_, [&](const DrawnLine& d) { return d.line.ID() == connection.ID(); });
    if (IsConnectionValid(connection)) {
      auto& a = vertices_[static_cast<std::size_t>(connection.IndexA())];
      auto& b = vertices_[static_cast<std::size_t>(connection.IndexB())];
      a.RemoveActiveConnection(b);
      b.RemoveActiveConnection(a);
    }
    Publish(PuzzleConnectionRemovedEvent{connection});
  }
}

void Puzzle::CheckTrianglesCompleteness() {
  for (auto& triangle : triangles_) CheckTriangleCompleteness(triangle);
}

void Puzzle::CheckTriangleCompleteness(PuzzleTriangle& triangle) {
  if (triangle.IsCompleted()) return;
  auto& a = vertices_[static_cast<std::size_t>(triangle.A())];
  auto& b = vertices_[static_cast<std::size_t>(triangle.B())];
  auto& c = vertices_[static_cast<std::size_t>(triangle.C())];
  // A triangle that opens on start draws its own edges once its segment is reached: with
  // currentSegmentIndex_ at 1, those of segments 0 and 1 do.
  if (currentSegmentIndex_ >= triangle.Segment() && triangle.IsOpensOnStart()) {
    TryAddConnection(a, b, false, false);
    TryAddConnection(b, c, false, false);
    TryAddConnection(c, a, false, false);
  }
  // The lines' handlers may have completed it meanwhile.
  if (triangle.IsCompleted()) return;
  // Being drawn isn't enough: each edge must also be one that its vertex requires.
  if (a.ContainsRequiredAvailableAndActiveConnection(b) && b.ContainsRequiredAvailableAndActiveConnection(c) &&
      c.ContainsRequiredAvailableAndActiveConnection(a)) {
    CompleteTriangle(triangle);
  }
}

void Puzzle::CompleteTriangle(PuzzleTriangle& triangle) {
  if (triangle.IsCompleted()) return;
  // Set before anything else, because the events and the neighbour check below can lead back to
  // this triangle, and the guard above then stops them.
  triangle.SetIsCompleted(true);
  const std::array edges{PuzzleConnection(triangle.A(), triangle.B()), PuzzleConnection(triangle.B(), triangle.C()),
                         PuzzleConnection(triangle.C(), triangle.A())};
  auto isEdge = [&](const PuzzleConnection& line) { return triangle.ContainsConnection(line.ID()); };
  // A wrong edge becomes accepted; it is not removed from the board.
  std::erase_if(activeConnections_, isEdge);
  PuzzleConnection last = edges[0];
  // Searches from the newest line back, so the event names the edge drawn last. With the history
  // AB, CA, BC that is BC; with no edge in the history it is AB.
  if (auto it = std::ranges::find_if(connectionsHistory_.rbegin(), connectionsHistory_.rend(), isEdge);
      it != connectionsHistory_.rend()) {
    last = *it;
  }
  for (const auto& edge : edges) {
    // An edge shared with a triangle completed earlier is accepted a second time, so
    // completeConnections_ can hold it twice. The history takes it only once.
    Accept(edge);
    AddToHistory(edge);
  }
  // Lowered before the event, so a handler that reads the count no longer finds this triangle in
  // it.
  --trianglesLeftToComplete_;
  Publish(PuzzleTriangleCompleteEvent{&triangle, last});
  CheckTriangleNeighbours(triangle);
}

// Completing a neighbour calls this again for that neighbour, so one triangle can open a whole
// chain. The chain ends because a completed triangle is skipped.
void Puzzle::CheckTriangleNeighbours(const PuzzleTriangle& triangle) {
  if (!triangle.IsCompleted()) return;
  for (auto& other : triangles_) {
    if (&other == &triangle || other.IsCompleted() || !other.IsOpensAfterNeighbour() ||
        other.Segment() > currentSegmentIndex_ || !other.IsNeighbour(triangle)) {
      continue;
    }
    auto& a = vertices_[static_cast<std::size_t>(other.A())];
    auto& b = vertices_[static_cast<std::size_t>(other.B())];
    auto& c = vertices_[static_cast<std::size_t>(other.C())];
    TryAddConnection(a, b, false, false);
    TryAddConnection(b, c, false, false);
    TryAddConnection(c, a, false, false);
    // An edge that could not be drawn (a wrong line blocks it, or a count is used up) must not be recorded
    // as accepted, or it could never be drawn: the neighbour waits until all three edges are joined.
    if (a.ContainsActiveConnection(b) && b.ContainsActiveConnection(c) && c.ContainsActiveConnection(a)) {
      CompleteTriangle(other);
    }
  }
}

void Puzzle::CheckIncorrectTrianglesForConnection(const PuzzleConnection& line) {
  if (savePuzzleData_ == nullptr) return;
  const auto& a = vertices_[static_cast<std::size_t>(line.IndexA())];
  const auto& b = vertices_[static_cast<std::size_t>(line.IndexB())];
  // A third vertex joined to both ends closes a triangle with the new line. If 1-2 is drawn while
  // 3 is joined to both, 1-2-3 is looked at and counted as incorrect when any of its three edges
  // isn't required.
  for (int index : b.ActiveConnections()) {
    if (index == a.Index() || !a.ContainsActiveConnection(index)) continue;
    const auto& c = vertices_[static_cast<std::size_t>(index)];
    if (!a.ContainsRequiredAvailableConnection(b) || !b.ContainsRequiredAvailableConnection(c) ||
        !c.ContainsRequiredAvailableConnection(a)) {
      savePuzzleData_->IncreaseLevelTotalIncorrectTriangles();
    }
  }
}

bool Puzzle::ContainsComplete(const PuzzleConnection& line) const { return completeIds_.contains(line.ID()); }

// The list keeps the order and may repeat a line; the set of ids answers ContainsComplete without
// a search through it.
void Puzzle::Accept(const PuzzleConnection& line) {
  completeConnections_.push_back(line);
  completeIds_.insert(line.ID());
}

void Puzzle::AddToHistory(const PuzzleConnection& line) {
  if (historyIds_.insert(line.ID()).second) connectionsHistory_.push_back(line);
}

bool Puzzle::IsConnectionExists(const PuzzleVertex& vertexA, const PuzzleVertex& vertexB) const {
  return vertexA.ContainsActiveConnection(vertexB) && vertexB.ContainsActiveConnection(vertexA);
}

bool Puzzle::IsConnectionExists(int indexA, int indexB) const {
  const PuzzleConnection line(indexA, indexB);
  // The range test must stay first, since it guards the two vertex lookups after it.
  return IsConnectionValid(line) &&
         IsConnectionExists(vertices_[static_cast<std::size_t>(indexA)], vertices_[static_cast<std::size_t>(indexB)]);
}

bool Puzzle::IsConnectionRequiredAndAvailable(const PuzzleVertex& vertexA, const PuzzleVertex& vertexB) const {
  return vertexA.ContainsRequiredAvailableConnection(vertexB) && vertexB.ContainsRequiredAvailableConnection(vertexA);
}

bool Puzzle::IsConnectionRequiredAndAvailable(const PuzzleConnection& connection) const {
  return IsConnectionValid(connection) &&
         IsConnectionRequiredAndAvailable(vertices_[static_cast<std::size_t>(connection.IndexA())],
                                          vertices_[static_cast<std::size_t>(connection.IndexB())]);
}

bool Puzzle::IsConnectionValid(const PuzzleConnection& connection) const {
  const int count = static_cast<int>(vertices_.size());
  return connection.IndexA() >= 0 && connection.IndexA() < count && connection.IndexB() >= 0 &&
         connection.IndexB() < count;
}

bool Puzzle::IsConnectionInCompleteTriangle(int id) const {
  return std::ranges::any_of(triangles_,
                             [id](const PuzzleTriangle& t) { return t.IsCompleted() && t.ContainsConnection(id); });
}

bool Puzzle::ContainsIncorrectConnections() const {
  return std::ranges::any_of(activeConnections_, [this](const PuzzleConnection& line) {
    // An index out of range counts as incorrect, and testing it first keeps the lookup within the
    // list.
    return !IsConnectionValid(line) ||
           !vertices_[static_cast<std::size_t>(line.IndexA())].ContainsRequiredAvailableConnection(line.IndexB());
  });
}

// Returns copies, so a caller can remove these lines from the puzzle while walking over the
// result.
std::vector<PuzzleConnection> Puzzle::GetVertexActiveConnections(const PuzzleVertex& vertex) const {
  std::vector<PuzzleConnection> lines;
  for (const auto& line : activeConnections_) {
    if (line.ContainsVertex(vertex.Index())) lines.push_back(line);
  }
  return lines;
}

std::vector<PuzzleConnection> Puzzle::GetVertexIncorrectConnections(const PuzzleVertex& vertex) const {
  std::vector<PuzzleConnection> lines = GetVertexActiveConnections(vertex);
  // Drops the lines that the vertex requires, which leaves the wrong ones.
  std::erase_if(lines, [&](const PuzzleConnection& line) {
    return vertex.ContainsRequiredAvailableConnection(line.GetOther(vertex.Index()));
  });
  return lines;
}

// The first vertex is taken whatever its count, so null comes back only when there are no
// vertices. Ties go to the earlier one: counts of 0, 2 and 2 give the second vertex.
PuzzleVertex* Puzzle::GetVertexWithMostIncorrectConnections() {
  PuzzleVertex* best = nullptr;
  int most = 0;
  for (auto& vertex : vertices_) {
    const int count = vertex.IncorrectConnectionsCount();
    if (best == nullptr || count > most) {
      best = &vertex;
      most = count;
    }
  }
  return best;
}

// Takes the first match in list order and, unlike GetAvailableVertices, doesn't look at the
// current segment.
PuzzleVertex* Puzzle::GetAvailableVertex() {
  auto it = std::ranges::find_if(
      vertices_, [](const PuzzleVertex& v) { return v.IsAvailable() && v.CurrentConnectionsLeft() > 0; });
  return it == vertices_.end() ? nullptr : &*it;
}

std::vector<PuzzleVertex*> Puzzle::GetAvailableVertices() {
  std::vector<PuzzleVertex*> open;
  for (auto& vertex : vertices_) {
    if (vertex.IsAvailable() && vertex.CurrentConnectionsLeft() > 0 &&
        vertex.IsBelongsToSegment(currentSegmentIndex_)) {
      open.push_back(&vertex);
    }
  }
  return open;
}

// Like the three counters below, does nothing while no save data is set.
void Puzzle::IncreaseLevelTotalCompletedLinesErrors() {
  if (savePuzzleData_ != nullptr) savePuzzleData_->IncreaseLevelTotalCompletedLinesErrors();
}
void Puzzle::IncreaseLevelTotalWrongLinesErrors() {
  if (savePuzzleData_ != nullptr) savePuzzleData_->IncreaseLevelTotalWrongLinesErrors();
}
void Puzzle::IncreaseLevelTotalZoomsButton() {
  if (savePuzzleData_ != nullptr) savePuzzleData_->IncreaseLevelTotalZoomsButton();
}
void Puzzle::IncreaseLevelTotalZoomsFingers() {
  if (savePuzzleData_ != nullptr) savePuzzleData_->IncreaseLevelTotalZoomsFingers();
}

}  // namespace Quarnel::Pellion
